/*
 * Refills a history window's list of documents each time the window is activated, and closes the
 * window when there are none. pActivacion clears and loads through LPIniciaTodo and LPCargaDatos;
 * the loaded rows reach the grid through fLlenaDocumentos, which turns to pSinRegistros when it
 * gets none.
 */
#include "registers/ui/clsHistorialAnexo.h"

#include <QTreeWidget>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/CierreDiferido.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "masters/AyudasGanado.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"

clsDisenoConsulta clsHistorialAnexo::fDiseno() {
    clsDisenoConsulta d;
    d.verificaAlAvanzar = false;
    d.preguntaSalir = false;
    d.avisaActivacion = true;
    return d;
}

clsHistorialAnexo::clsHistorialAnexo(const QString& nombre, QWidget* parent, const clsDisenoConsulta& diseno)
    : clsVentanaConsultaBase(nombre, diseno, parent) {}

void clsHistorialAnexo::pActivacion() {
    // A closing window must not load again, or an empty list would bring its message up once more.
    if (fCerrando()) return;
    pMaximizaForm(this);
    pAjustaControles();
    LPIniciaTodo();
    LPCargaDatos();
}

void clsHistorialAnexo::pSinRegistros() {
    // Marked before the message is shown, since dismissing the box can activate the window again
    // while it waits to close.
    mCerrando = true;
    fMuestraMensaje(QStringLiteral("No existen registros para consultar"), QStringLiteral("ERROR"), Icono::Error,
                    QString(), QString(), Boton::Aceptar);
    pCierraEnSeguida(*this);
}

void clsHistorialAnexo::pAbreFichaHistorico(QTreeWidget* lista) {
    const QList<QTreeWidgetItem*> elegidos = lista->selectedItems();
    QTreeWidgetItem* item = elegidos.isEmpty() ? lista->currentItem() : elegidos.first();
    // An empty list has neither a selected nor a current item, and no card is opened.
    if (!item) return;
    clsPeticionVentana p;
    p.ventana = QStringLiteral("frmHistor");
    p.ElCodigo = fSeleccionFichaHistoricoAnimal(item->text(0).trimmed());
    p.leLlaman = true;
    p.fForm = this;
    fAbreVentanaRegistrada(p);
}

QIcon clsHistorialAnexo::fIconoBarra(const QString& nombre) {
    const QIcon i = fCargaIcono(nombre);
    return i.isNull() ? fIconoRecurso(nombre) : i;
}

bool clsHistorialAnexo::fLlenaDocumentos(clsReportControl* lista, const QVector<QPair<QVariantList, QStringList>>& filas) {
    if (filas.isEmpty()) {
        pSinRegistros();
        return false;
    }
    clsModeloReport* m = lista->fModelo();
    m->pInicia();
    // The old rows go first, as every activation fills the same grid again and would otherwise
    // repeat them.
    m->pBorraFilas();
    for (const auto& [valores, textos] : filas) m->fAnadeFila(valores, textos);
    m->pPuebla();
    return true;
}
