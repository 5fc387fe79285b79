#include "subsidies/ui/frmParamPliego.h"

#include <QLineEdit>

#include "subsidies/AyudasPliego.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmParamPliego::frmParamPliego(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmParamPliego::fDefinicion() {
    clsDefFicha d(S("frmParamPliego"), S("Pliego Etiquetado Facultativo Carne Vacuno"),
                  S("Mantenimiento de Parámetros."), S("Introduzca los datos de los Parámetros"), S("ParamPliego"),
                  QString(), S("Parametros Pliego"), 3870, 5895);
    // fax and telephone as the inscription's header holds them (9), the e-mail 40; the tax
    // number typed with its dots and hyphen, stored in 10
    d.campos << fDefCampo(S("NIF"), S("N.I.F./C.I.F.........:"), 20)
             << fDefCampo(S("Denominacion"), S("Denominación...:"), 40, true)
             << fDefCampo(S("Fax"), S("Fax....................:"), 9)
             << fDefCampo(S("Telefono"), S("Teléfono............:"), 9, true)
             << fDefCampo(S("EMail"), S("E-Mail.................:"), 40);
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    d.camposClave = 0;
    d.conBorrar = false;
    d.conDataMov = true;
    d.reemplaza = true;
    return d;
}

void frmParamPliego::pIniciaExtra() { m_propio.clear(); }

void frmParamPliego::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    if (Index != 0) return;
    const QString texto = fTexto(0).trimmed();
    if (texto.isEmpty()) {
        pFalla(Tipo, Index, S("Este campo no puede ser vacio"), Ack);
        return;
    }
    // the row loaded is the applicant's own
    if (Tipo == QLatin1String("Carga")) {
        m_propio = texto;
        return;
    }
    QString error;
    if (fNifEnPliego(texto, m_propio, &error)) {
        pFalla(Tipo, Index, S("NIF ya codificado en el Pliego"), Ack);
        return;
    }
    // applicants that cannot be read refuse the field with the reason: never taken as none
    if (!error.isEmpty()) {
        pFalla(Tipo, Index, error, Ack);
        return;
    }
    // stored formatted, whether the field was left or saved with F4
    pPonTexto(0, fNifPliego(texto));
}
