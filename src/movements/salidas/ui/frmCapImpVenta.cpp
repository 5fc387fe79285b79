#include "movements/salidas/ui/frmCapImpVenta.h"

#include <QLineEdit>

#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "platform/TextoFuente.h"

frmCapImpVenta::frmCapImpVenta()
    : clsCapturaPesos(S("frmCapImpVenta"), S("Modifique los importes de Venta (Precio Kilo)"),
                      {S("Importe de Venta Vivo .:"), S("Importe Canal...............:")}, 3120, 5880) {
    setWindowTitle(S("Captura Importe de Venta"));
    pPonTitulo(S("Imputación de Importe de Venta"));
    pPonNotaSustituye();
    ElCodigo = S("NULL");
}

void frmCapImpVenta::pInicia(clsColeccion<clsImpVenta>* coleccion) { m_coleccion = coleccion; }

bool frmCapImpVenta::fCargaColeccion() {
    if (!m_coleccion) return true;
    double vivo = 0, canal = 0;
    bool ok = true;
    vivo = Campo[0]->text().trimmed().isEmpty() ? 0 : fNumeroDeTexto(Campo[0]->text().trimmed(), &ok);
    if (!ok) return false;
    canal = Campo[1]->text().trimmed().isEmpty() ? 0 : fNumeroDeTexto(Campo[1]->text().trimmed(), &ok);
    if (!ok) return false;
    for (int i = 0; i < m_coleccion->size(); ++i) {
        (*m_coleccion)[i].dImporVenta = vivo;
        (*m_coleccion)[i].dImporVentaC = canal;
    }
    return true;
}

void frmCapImpVenta::LPBoton(int Index) {
    if (!fAceptaCaptura(Index, 1)) return;
    if (!fCargaColeccion()) return;
    clsAvisos avisos;
    const bool aplicado = m_coleccion && fAplicaImpVenta(*m_coleccion, avisos);
    pMuestraAvisos(avisos);
    if (aplicado)
        fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    close();
}

void frmCapImpVenta::pPrepara(clsColeccion<clsImpVenta>& coleccion) {
    frmCapImpVenta f;
    f.pInicia(&coleccion);
    f.pMuestraModal();
    f.pInicia(nullptr);
}
