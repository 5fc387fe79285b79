#include "movements/salidas/ui/frmCapPesoPrecDSOA.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "platform/TextoFuente.h"

namespace {
QString fFormato(const QString& f, const char* defecto) { return f.isEmpty() ? S(defecto) : f; }
}  // namespace

frmCapPesoPrecDSOA::frmCapPesoPrecDSOA()
    : clsCapturaPesos(S("frmCapPesoPrecDSOA"), S("Introduzca el peso total de la partida y el precio kilo."),
                      {S("Peso de Salida.................................:"),
                       S("Precio Kilo.........................................:"),
                       S("Peso Canal........................................:"),
                       S("Precio Kilo.........................................:")},
                      4245, 6120) {
    setWindowTitle(S("Captura de pesos y precios de venta."));
    pPonTitulo(S("Imputación de peso y precio de venta"));
    if (auto* raiz = qobject_cast<QVBoxLayout*>(Fondo->layout())) {
        chkPesada = fNombrado<QCheckBox>("chkPesada", S("Incluir Pesos como \"Ultima Pesada\""), Fondo);
        raiz->insertWidget(raiz->count() - 1, chkPesada);
    }
    ElCodigo = S("NULL");
}

void frmCapPesoPrecDSOA::pInicia(double peso) {
    mPeso = peso;
    Campo[0]->setText(fFormatoCampo(peso, fFormatoDe(0)));
}

QString frmCapPesoPrecDSOA::fFormatoDe(int Index) const {
    // the weights in the quantity format, the prices per kilo in the price format
    if (Index == 1 || Index == 3) return fFormato(gSesion().formatoPrecio, "###,###,##0.000");
    return fFormato(gSesion().formatoCantidad, "###,###,##0.00");
}

void frmCapPesoPrecDSOA::LPBoton(int Index) {
    if (Index == 0) {
        mPeso = mPrecio = mCanal = mPrecioCanal = 0;
        mUltima = false;
        close();
        return;
    }
    if (Index != 2) return;
    if (!fVerificaCamposConsulta(*this, 4)) return;
    mPeso = fValor(0);
    mPrecio = fValor(1);
    mCanal = fValor(2);
    mPrecioCanal = fValor(3);
    mUltima = chkPesada->isChecked() && mPeso != 0;
    close();
}

void frmCapPesoPrecDSOA::pPrepara(double& peso, double& precio, double& canal, double& precioCanal,
                                  bool& ultimaPesada) {
    frmCapPesoPrecDSOA f;
    f.pInicia(peso);
    f.pMuestraModal();
    // Escape leaves the weight passed in and the rest at 0
    peso = f.mPeso;
    precio = f.mPrecio;
    canal = f.mCanal;
    precioCanal = f.mPrecioCanal;
    ultimaPesada = f.mUltima;
}
