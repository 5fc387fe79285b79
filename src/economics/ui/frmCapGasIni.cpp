/*
 * Takes one purchase amount and one transport amount for a whole collection of animals. pPrepara
 * lends the caller's collection to a local dialog; accepting copies both amounts into every record
 * and passes the collection to fImpGasIni, which stores them.
 */
#include "economics/ui/frmCapGasIni.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/TextoFuente.h"

frmCapGasIni::frmCapGasIni()
    : clsCapturaPesos(S("frmCapGasIni"), S("Modifique los importes de Gastos"),
                      {S("Importe de Compra.......:"), S("Importe de Transporte...:")}, 3120, 5880) {
    setWindowTitle(S("Captura Gastos Iniciales."));
    pPonTitulo(S("Imputación de Gastos iniciales"));
    pPonNotaSustituye();
    if (Boton.value(0)) Boton[0]->setText(S("      Cancelar"));
    if (Boton.value(2)) Boton[2]->setText(S("      Aceptar"));
    ElCodigo = S("NULL");
}

QString frmCapGasIni::fFormatoDe(int) const {
    // A session format of blanks counts as none and gives way to two decimals with grouping.
    const QString f = gSesion().formatoImporte;
    return f.trimmed().isEmpty() ? S("###,###,##0.00") : f;
}

bool frmCapGasIni::fCargaColeccion() {
    if (!m_coleccion || m_coleccion->isEmpty()) return false;
    const double compra = fValor(0), transporte = fValor(1);
    for (int i = 0; i < m_coleccion->size(); ++i) {
        (*m_coleccion)[i].dImporC = compra;
        (*m_coleccion)[i].dImporT = transporte;
    }
    return true;
}

void frmCapGasIni::LPBoton(int Index) {
    if (!fAceptaCaptura(Index, 2)) return;
    if (!fCargaColeccion()) return;  // no animal: the window stays
    clsGastosIni imputador;
    // A failed write leaves the dialog open with the typed amounts, so accepting again repeats the
    // whole step.
    if (!imputador.fImpGasIni(*m_coleccion)) {
        fMuestraMensaje(S("Ocurrió un error cargando los gasots iniciales"), S("ERROR"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    close();
}

void frmCapGasIni::pPrepara(clsColeccion<clsGastosIni>& mColet) {
    frmCapGasIni f;
    // The pointer is only borrowed, so it is set before the modal loop starts and dropped once it
    // ends.
    f.pInicia(&mColet);
    f.pMuestraModal();
    f.pInicia(nullptr);
}
