#pragma once
// The mail account of the installation and the send of one message with workbooks attached.
// The account (server "host[:port]", sender address, user) is kept in Pradomar.ini under
// [Correo]; its password never is: it comes from ~/.netrc (mode 0600), else it is asked once a
// session through the prompt installed here and kept in memory only; a password the server
// refuses is forgotten, so the next send asks again.

#include <QString>
#include <functional>

#include "platform/clsCorreoSmtp.h"

struct tCuentaCorreo {
    QString servidor;   // "host[:port]"
    QString remitente;  // the sender's address
    QString usuario;    // the login (empty: the server takes mail without one)
    bool fCompleta() const;
};
tCuentaCorreo fLeeCuentaCorreo();
bool fGuardaCuentaCorreo(const tCuentaCorreo& c);

// The prompt: given the account's text (user@host, no password), true and the password typed.
using FnPideClaveCorreo = std::function<bool(const QString& cuenta, QString& clave)>;
void pInstalaPideClaveCorreo(FnPideClaveCorreo fn);
bool fHayPideClaveCorreo();

enum class ResultadoCorreo { Enviado, Cancelado, Fallo };
// Sends the message from the account (its sender taken as the message's). Cancelado: the
// password was not given. Fallo: *error is the description to show.
ResultadoCorreo fEnviaCorreo(tMensajeCorreo m, QString* error);
// Forgets the passwords kept this session.
void pOlvidaClavesCorreo();
