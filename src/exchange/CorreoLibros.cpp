/*
 * Stores the mail account in the installation's settings and sends one message with it. Each send
 * reads the account again, so a saved change applies at once. The password is looked for in the
 * session's memory, then in netrc, and last through the installed prompt.
 */
#include "exchange/CorreoLibros.h"

#include <QHash>
#include <QSettings>

#include "common/AjustesInstalacion.h"
#include "platform/Netrc.h"
#include "platform/TextoFuente.h"

namespace {

FnPideClaveCorreo& fPide() {
    static FnPideClaveCorreo fn;
    return fn;
}
// user@host → password, for this session only
QHash<QString, QString>& fClaves() {
    static QHash<QString, QString> claves;
    return claves;
}

}  // namespace

// The null outputs ask the parsers for a yes or no only. A semicolon is refused because the sender
// must be one address, not a list.
bool tCuentaCorreo::fCompleta() const {
    return clsCorreoSmtp::fServidor(servidor, nullptr, nullptr) && clsCorreoSmtp::fDestinatarios(remitente, nullptr) &&
           !remitente.contains(QLatin1Char(';'));
}

tCuentaCorreo fLeeCuentaCorreo() {
    QSettings s(fRutaAjustesInstalacion(), QSettings::IniFormat);
    s.beginGroup(S("Correo"));
    return {s.value(S("Servidor")).toString().trimmed(), s.value(S("Remitente")).toString().trimmed(),
            s.value(S("Usuario")).toString().trimmed()};
}

bool fGuardaCuentaCorreo(const tCuentaCorreo& c) {
    QSettings s(fRutaAjustesInstalacion(), QSettings::IniFormat);
    s.beginGroup(S("Correo"));
    s.setValue(S("Servidor"), c.servidor.trimmed());
    s.setValue(S("Remitente"), c.remitente.trimmed());
    s.setValue(S("Usuario"), c.usuario.trimmed());
    s.endGroup();
    // The values are written out here, so that status() tells whether they reached the file.
    s.sync();
    return s.status() == QSettings::NoError;
}

void pInstalaPideClaveCorreo(FnPideClaveCorreo fn) { fPide() = std::move(fn); }
bool fHayPideClaveCorreo() { return bool(fPide()); }
void pOlvidaClavesCorreo() { fClaves().clear(); }

ResultadoCorreo fEnviaCorreo(tMensajeCorreo m, QString* error) {
    const tCuentaCorreo c = fLeeCuentaCorreo();
    QString host;
    clsCorreoSmtp::fServidor(c.servidor, &host, nullptr);
    const QString cuenta = c.usuario + S("@") + host;
    QString clave;
    // Without a user no password is looked for and the prompt never opens.
    if (!c.usuario.isEmpty()) {
        if (fClaves().contains(cuenta)) {
            clave = fClaves().value(cuenta);
        } else if (!fClaveNetrc(host, c.usuario, clave)) {
            if (!fPide() || !fPide()(cuenta, clave)) return ResultadoCorreo::Cancelado;
            fClaves().insert(cuenta, clave);
        }
    }
    m.remitente = c.remitente;
    clsCorreoSmtp smtp(c.servidor, c.usuario, clave);
    if (smtp.fEnvia(m, error)) return ResultadoCorreo::Enviado;
    // Only a refused password is forgotten; after any other failure the next send reuses it. One
    // that came from netrc was never kept here, so it is read again each time.
    if (smtp.fErrorDeClave()) fClaves().remove(cuenta);
    return ResultadoCorreo::Fallo;
}
