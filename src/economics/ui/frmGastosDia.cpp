/*
 * Shows the farm's per-day cost concepts in an editable grid of code, name and amount, and saves
 * them either as charges to a set of animals or as the farm's rates. The shared dialog builds the
 * grid and the buttons, and its pCarga fills the rows. The save button ends any open edit and then
 * calls pGuarda, where the two windows differ. fPrepara and fMuestra load the grid before running
 * the dialog, because pGuarda reads everything back from its cells.
 */
#include "economics/ui/frmGastosDia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "economics/ConceptosGastos.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "economics/ui/clsRejillaGastos.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/RotuloNegrita.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

clsVentanaGastosDia::clsVentanaGastosDia(const QString& nombre, const QString& titulo, const QString& cabecera,
                                         const QString& textoGuardar, int altoTwips, int anchoTwips, QWidget* padre)
    : QDialog(padre) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    setModal(true);
    // Sizes arrive in twips, at 15 to the pixel: 10485 by 6585 becomes 699 by 439.
    setFixedSize(anchoTwips / 15, altoTwips / 15);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fRotuloNegrita(cabecera, this));
    v->addWidget(new QLabel(S("Modifique los importes de Gastos  (Gasto por Día)"), this));
    m_rejilla = new clsRejillaGastos({}, {}, {2}, {}, this);
    m_rejilla->setObjectName(S("elGrid"));
    pPreparaGrid();
    v->addWidget(m_rejilla, 1);
    // The button text also selects the style: "Aceptar" gives both buttons padded captions, and
    // any other text is used as it comes.
    const bool captura = textoGuardar == S("Aceptar");
    v->addLayout(fFilaBotones(this,
                              {{&m_salir, captura ? S("      Cancelar") : S("Cancelar"), S("Boton0")},
                               {&m_guardar, captura ? S("      Aceptar") : textoGuardar, S("Boton2")}},
                              true));
    connect(m_salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_guardar, &QPushButton::clicked, this, [this] {
        // Has to come before pGuarda, which reads the cells: an amount still in the cell editor
        // would otherwise be missed.
        m_rejilla->pConfirmaEdicion();
        pGuarda();
    });
    connect(m_rejilla, &clsRejillaGastos::escape, this, &QDialog::reject);
}

void clsVentanaGastosDia::pPreparaGrid() {
    m_rejilla->pFijaColumnas({S("Código"), S("Nombre"), S("Importe")}, {800, 3800, 1200});
}

// With conTasas false every amount starts at zero; with true it shows the stored rate, and a null
// rate stays blank so as not to look like a zero.
void clsVentanaGastosDia::pCarga(bool conTasas) {
    pPreparaGrid();
    QVector<tConceptoGasto> conceptos;
    clsErrorBD error;
    const bool ok = fLeeGastosVariables(fExplotacionGastos(), conceptos, error);
    for (const tConceptoGasto& c : conceptos) {
        QString importe = clsRejillaGastos::fFormatoImporte(0);
        if (conTasas) importe = c.importe.isNull() ? QString() : clsRejillaGastos::fFormatoImporte(c.importe.toDouble());
        m_rejilla->pAnadeFila({c.codigo, c.nombre, importe});
    }
    // Reported after the loop, so the concepts that were read are already in the grid.
    if (!ok) pMensajeErrorBD(error);
    if (m_rejilla->rowCount() > 0) m_rejilla->setCurrentCell(0, 2);
    m_rejilla->setFocus();
}

// ---- capture for the selected animals ----

frmCapGastVariables::frmCapGastVariables(QWidget* padre)
    : clsVentanaGastosDia(S("frmCapGastVariables"), S("Captura Gastos Variablas"),
                          S("Consulta/Modificación Gastos Variables"), S("Aceptar"), 6585, 10485, padre) {}

void frmCapGastVariables::fPrepara(clsColeccion<clsGastoVariable>& miCollection) {
    m_animales = miCollection;
    pCarga(false);
    exec();
}

// Charges the same grid amounts to each animal in turn. A failure sets errores and the loop goes
// on, so one animal does not hold back the rest.
void frmCapGastVariables::pGuarda() {
    if (m_rejilla->rowCount() == 0) {
        accept();
        return;
    }
    bool errores = false;
    for (const clsGastoVariable& animal : m_animales) {
        const QString codigo = animal.mNumIden.trimmed();
        QVariant alta, baja;
        // no exit line: the animal is still in the census
        if (!fFechasLineaBaja(codigo, fExplotacionGastos(), alta, baja, errores)) continue;
        clsColeccion<clsGastoVariable> items;
        for (int f = 0; f < m_rejilla->rowCount(); ++f) {
            // A blank amount is written back as 0 and then skipped like any zero. With amounts 0,
            // blank and 1.5, only the third reaches items.
            if (m_rejilla->fTexto(f, 2).trimmed().isEmpty()) m_rejilla->pPonTexto(f, 2, S("0"));
            const double importe = m_rejilla->fImporte(f, 2);
            if (importe == 0) continue;
            clsGastoVariable g;
            g.mCodigo = m_rejilla->fTexto(f, 0);
            g.dImpor = importe;
            items.fAnade(g, g.mCodigo);
        }
        // With no amount other than zero there is nothing to charge, and fImputaMasiva is not
        // called.
        if (items.isEmpty()) continue;
        clsGastoVariable imputador;
        imputador.mNumIden = codigo;
        if (!imputador.fImputaMasiva(items)) errores = true;
        pMuestraAvisos(imputador.fAvisos());
    }
    if (errores)
        fMuestraMensaje(S("Proceso finalizado con errores"), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    else
        fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    // The window closes after errors too; the message is the only sign of them.
    accept();
}

// ---- view of the farm's rates ----

frmConsGastVariables::frmConsGastVariables(QWidget* padre)
    : clsVentanaGastosDia(S("frmConsGastVariables"), S("Gastos Animal/Día"), S("Consulta/Modificación Gastos Animal/Día"),
                          S("Guardar"), 4095, 6270, padre) {}

// Returns the dialog's result: accepted once the rates are saved, rejected on cancel or Esc.
int frmConsGastVariables::fMuestra() {
    pCarga(true);
    return exec();
}

void frmConsGastVariables::pGuarda() {
    QVector<tConceptoGasto> tasas;
    // Every row is sent, changed or not, with its code and amount; the name is left empty.
    for (int f = 0; f < m_rejilla->rowCount(); ++f) tasas.append({m_rejilla->fTexto(f, 0), QString(), m_rejilla->fImporte(f, 2), {}});
    clsErrorBD error;
    if (!fGrabaTasasGastosVariables(fExplotacionGastos(), tasas, error)) {
        pMensajeErrorBD(error);
        return;  // no rate changed; the window stays open
    }
    accept();
}
