/*
 * Runs field checks whose verdict travels back through an Ack reference. A check can refuse at
 * once with pRechazaCampo, or note the refusal in a clsVerificaCampo and let pMuestra show it at
 * the end.
 */
#include "framework/ui/VerificaCampo.h"

#include <QLineEdit>

#include "common/Mensajes.h"
#include "framework/ui/clsVentanaDatos.h"

void pRechazaCampo(const QString& mensaje, bool& Ack) {
    Ack = false;
    fMuestraMensaje(mensaje, QStringLiteral("Error"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

int fPrimerCampoRechazado(clsVentanaDatos& ventana, int ultimo) {
    for (int i = 0; i <= ultimo; ++i) {
        // Starts true for each field, so a check that leaves it alone counts as passed.
        bool ack = true;
        ventana.LPVerifCampo(QStringLiteral("Actua"), i, ack);
        if (!ack) return i;
    }
    return -1;
}

clsVerificaCampo::clsVerificaCampo(QLineEdit* campo, bool& ack) : m_campo(campo), m_ack(ack) { m_ack = true; }

void clsVerificaCampo::pFalla(const QString& mensaje) {
    m_ack = false;
    m_mensaje = mensaje;
}

// Only the returned copy is trimmed: " ab " leaves " AB " in the field and returns "AB".
QString clsVerificaCampo::fMayus() {
    m_campo->setText(m_campo->text().toUpper());
    return m_campo->text().trimmed();
}

bool clsVerificaCampo::pMuestra() const {
    if (m_ack || m_mensaje.isEmpty()) return false;
    fMuestraMensaje(m_mensaje, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    return true;
}
