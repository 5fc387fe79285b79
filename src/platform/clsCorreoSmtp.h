#pragma once
// One e-mail message sent by SMTP through libcurl: a text body and files attached (MIME), the
// subject encoded as UTF-8. The server is "host[:port]": port 465 speaks TLS from the start
// ("smtps"), any other port must switch to TLS (STARTTLS) before anything is sent, the server's
// certificate verified; only a server on this machine's loopback may be spoken to without TLS.
// The password is given by the caller and never logged, shown or stored here.

#include <QString>
#include <QStringList>
#include <functional>

struct tMensajeCorreo {
    QString remitente;
    QString destinatarios;  // addresses separated by ";"
    QString asunto;
    QString cuerpo;
    QStringList adjuntos;   // paths of the files, in order
};

class clsCorreoSmtp {
public:
    // servidor "host[:port]" (587 when no port is given).
    clsCorreoSmtp(const QString& servidor, const QString& usuario, const QString& clave);

    // Sends the message; false with *error (the server's or the library's description, or the
    // file that cannot be read) when nothing or not all was accepted. Every attachment is read
    // before anything is sent: one that cannot be read stops the send.
    bool fEnvia(const tMensajeCorreo& m, QString* error) const;
    // Whether the failure of the last fEnvia was the server refusing the login.
    bool fErrorDeClave() const { return m_errorClave; }

    // The recipients of a text ("a@b; c@d"): false when one is no address or the text holds a
    // control character (nothing may reach the protocol's commands or the headers).
    static bool fDestinatarios(const QString& texto, QStringList* direcciones);
    // A subject with no control character.
    static bool fAsuntoValido(const QString& asunto);
    // The host and port of "host[:port]"; false when it is not one.
    static bool fServidor(const QString& servidor, QString* host, int* puerto);

private:
    QString m_servidor, m_usuario, m_clave;
    mutable bool m_errorClave = false;
};
