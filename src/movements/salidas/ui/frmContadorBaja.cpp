#include "movements/salidas/ui/frmContadorBaja.h"

#include <QLineEdit>

#include "common/Globales.h"
#include "masters/Explotaciones.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "masters/Comprobaciones.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmContadorBaja::frmContadorBaja(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmContadorBaja::fDefinicion() {
    clsDefFicha d(S("frmContadorBaja"), S("Tabla de Contadores Salidas Provisionales"),
                  S("Mantenimiento de Contadores"), S("Introduzca los datos de los Contadores"), S("ContadorBaja"),
                  QString(), S("Tabla de Contadores Salidas Provisionales (Form Load)"), 3150, 4710);
    d.campos << fDefCampo(S("Explotacion"), S("Explotación.........:"), 2)
             << fDefCampo(S("Anio"), S("Año.....................:"), 4)
             << fDefCampo(S("UltGuiaBaj"), S("Ult. Expediente...:"), 0);
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    d.camposClave = 1;
    return d;
}

void frmContadorBaja::pCarga() {
    pRegistraTablaContadorBaja();
    clsFichaCatalogo::pCarga();
    // a farm without counter rows starts a new one
    if (!m_registros || !m_registros->fHayRegistros()) {
        Tag = fConBit(Tag, EstadoTag::Alta);
        LPIniciaTodo();
    }
}

void frmContadorBaja::pCargaExtra() { m_anio = fTexto(1).trimmed(); }

void frmContadorBaja::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    Q_UNUSED(Tipo);
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    if (Index == 0) {
        QString t = c->text().trimmed();
        if (t.isEmpty()) {
            pFalla(Tipo, Index, S("Este campo no puede ser vacio"), Ack);
            return;
        }
        if (!fTieneBit(Tag, EstadoTag::Alta)) return;
        t = t.toUpper();
        bool numero = false;
        const int id = t.toInt(&numero);
        if (numero) t = QString::number(id).rightJustified(2, QLatin1Char('0'));
        c->setText(t);
        if (!numero || !fExisteIdExplotacion(QString::number(id), QString::number(id)))
            pFalla(Tipo, Index, S("Esta Explotacion no existe"), Ack);
    } else if (Index == 1) {
        const double anio = fValorNumero(c->text().trimmed());
        if (anio < 2000 || anio > 2100) pFalla(Tipo, Index, S("Debe escribir un año correcto"), Ack);
    } else if (Index == 2) {
        const QString t = c->text().trimmed();
        c->setText(t.isEmpty() ? S("000000000000000000") : (S("000000000000000000") + t).right(18));
    }
}

void frmContadorBaja::LPBoton(int Index) {
    if (Index != 2) {
        clsFichaCatalogo::LPBoton(Index);
        return;
    }
    for (int i = 0; i <= 2; ++i) {
        bool ack = true;
        LPVerifCampo(S("Verif"), i, ack);
        if (!ack) return;
    }
    const bool nuevo = fTieneBit(Tag, EstadoTag::Alta);
    int error = 0;
    QString descripcion;
    const tContadorBaja c{fTexto(0).trimmed(), fTexto(1).trimmed(), fTexto(2).trimmed()};
    if (!fGuardaContadorBaja(c, nuevo, m_anio, error, descripcion)) {
        pMensajeErrorBD(error ? error : ErrorBD::Desconocido, windowTitle(), descripcion);
        return;
    }
    fMarco()->close();
}
