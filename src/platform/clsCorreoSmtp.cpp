/*
 * Checks a message completely, then hands it to libcurl as one MIME mail in a single blocking
 * call. fEnvia goes through server, recipients, subject, sender and attachments in that order, and
 * each refusal returns before a connection is tried. The same static checks are open to callers,
 * so a form can test its fields beforehand. The only state a send changes is m_errorClave, cleared
 * at its start and set again when the login is refused.
 */
#include "platform/clsCorreoSmtp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <memory>

#include "platform/ServidorRed.h"
#include "platform/TextoFuente.h"

namespace {

bool fTieneControl(const QString& t) { return fTieneCaracterControl(t); }

// The subject as encoded words of at most 45 bytes of UTF-8 each (a line of at most 76).
QByteArray fAsuntoCodificado(const QString& asunto) {
    bool ascii = true;
    for (const QChar c : asunto)
        if (c.unicode() >= 0x7F) ascii = false;
    // Plain ASCII travels unchanged, unless it holds "=?", which a mail reader could take for the
    // start of an encoded word. The 900 limit keeps the unfolded header under the 998 characters a
    // mail line may have.
    if (ascii && !asunto.contains(S("=?")) && asunto.size() <= 900) return asunto.toLatin1();
    QByteArray r;
    QByteArray trozo;
    const auto cierra = [&] {
        if (trozo.isEmpty()) return;
        // A line break followed by a space continues the header. Readers drop the space between
        // two encoded words, so the subject gains none.
        if (!r.isEmpty()) r += "\r\n ";
        // 45 bytes give 60 characters of base64, and the 12 around them make 72, within the 75
        // allowed for one encoded word.
        r += "=?UTF-8?B?" + trozo.toBase64() + "?=";
        trozo.clear();
    };
    for (int i = 0; i < asunto.size(); ++i) {
        QString caracter(asunto.at(i));
        // Both halves of a surrogate pair are converted together; one half alone has no valid
        // UTF-8.
        if (asunto.at(i).isHighSurrogate() && i + 1 < asunto.size()) caracter += asunto.at(++i);
        const QByteArray b = caracter.toUtf8();
        // The word is closed before the character that would overflow it, so no character is
        // split: with 44 bytes held, a two-byte "ñ" starts the next word.
        if (trozo.size() + b.size() > 45) cierra();
        trozo += b;
    }
    cierra();
    return r;
}

bool fEsLocal(const QString& host) {
    if (host.compare(S("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

// Owns all that one send allocates, so every return of fEnvia frees it. libcurl keeps only
// pointers to the two lists and the MIME tree, which therefore must live until the transfer ends.
struct tCurl {
    CURL* c = curl_easy_init();
    curl_slist* destinos = nullptr;
    curl_slist* cabeceras = nullptr;
    curl_mime* mime = nullptr;
    ~tCurl() {
        if (mime) curl_mime_free(mime);
        curl_slist_free_all(destinos);
        curl_slist_free_all(cabeceras);
        if (c) curl_easy_cleanup(c);
    }
};

// libcurl's own start, once per process.
void pIniciaCurl() {
    static const bool iniciada = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)iniciada;
}

}  // namespace

clsCorreoSmtp::clsCorreoSmtp(const QString& servidor, const QString& usuario, const QString& clave)
    : m_servidor(servidor.trimmed()), m_usuario(usuario), m_clave(clave) {}

bool clsCorreoSmtp::fServidor(const QString& servidor, QString* host, int* puerto) {
    return fHostPuerto(servidor, 587, host, puerto);
}

bool clsCorreoSmtp::fDestinatarios(const QString& texto, QStringList* direcciones) {
    // Tested on the whole text before it is split, because trimmed() would quietly remove a line
    // break at the end of an address.
    if (fTieneControl(texto)) return false;
    // A bare address with exactly one "@"; a form with a display name, such as "Ana <a@b>", is
    // refused.
    static const QRegularExpression direccion(S("^[^\\s@<>;,:\"()\\[\\]\\\\]+@[^\\s@<>;,:\"()\\[\\]\\\\]+$"));
    QStringList r;
    for (const QString& parte : texto.split(QLatin1Char(';'))) {
        const QString d = parte.trimmed();
        if (d.isEmpty()) continue;
        if (!direccion.match(d).hasMatch()) return false;
        r << d;
    }
    // Empty pieces are skipped, so "a@b;" gives one address, but a text of nothing but separators
    // is an error. The caller's list is left untouched on failure.
    if (r.isEmpty()) return false;
    if (direcciones) *direcciones = r;
    return true;
}

bool clsCorreoSmtp::fAsuntoValido(const QString& asunto) { return !fTieneControl(asunto); }

bool clsCorreoSmtp::fEnvia(const tMensajeCorreo& m, QString* error) const {
    m_errorClave = false;
    const auto falla = [&](const QString& t) {
        if (error) *error = t;
        return false;
    };
    QString host;
    int puerto = 0;
    if (!fServidor(m_servidor, &host, &puerto)) return falla(S("Servidor de correo incorrecto: ") + m_servidor);
    QStringList destinos;
    if (!fDestinatarios(m.destinatarios, &destinos) || !fAsuntoValido(m.asunto))
        return falla(S("Dirección de correo incorrecta"));
    QStringList remitente;
    // The sender passes through the recipients' parser, so "a@b;c@d" is well formed there and has
    // to be refused by its count.
    if (!fDestinatarios(m.remitente, &remitente) || remitente.size() != 1)
        return falla(S("Dirección de correo incorrecta"));

    // every attachment read first: one that cannot be read stops the send
    QList<QByteArray> datos;
    for (const QString& ruta : m.adjuntos) {
        QFile f(ruta);
        if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly))
            return falla(S("No se puede leer el fichero ") + ruta);
        datos << f.readAll();
        // readAll returns what it got even when reading breaks off, so only the error state tells
        // a cut file from a whole one.
        if (f.error() != QFileDevice::NoError) return falla(S("No se puede leer el fichero ") + ruta);
    }

    pIniciaCurl();
    tCurl k;
    if (!k.c) return falla(S("No se puede iniciar el envío de correo"));
    const bool tlsDirecto = puerto == 465;
    const bool local = fEsLocal(host);
    const QString hostUrl = host.contains(QLatin1Char(':')) ? S("[") + host + S("]") : host;
    const QByteArray url = ((tlsDirecto ? S("smtps://") : S("smtp://")) + hostUrl + S(":") + QString::number(puerto)).toUtf8();
    // Starts zeroed, so that a failure for which libcurl writes no detail reads as empty and the
    // general description is used below.
    char textoError[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(k.c, CURLOPT_URL, url.constData());
    curl_easy_setopt(k.c, CURLOPT_ERRORBUFFER, textoError);
    curl_easy_setopt(k.c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(k.c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(k.c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(k.c, CURLOPT_TIMEOUT, 600L);
    curl_easy_setopt(k.c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(k.c, CURLOPT_SSL_VERIFYHOST, 2L);
    // TLS or nothing, but to this machine itself
    curl_easy_setopt(k.c, CURLOPT_USE_SSL, local ? long(CURLUSESSL_TRY) : long(CURLUSESSL_ALL));
    const QByteArray usuario = m_usuario.toUtf8(), clave = m_clave.toUtf8();
    // With no user name set, no credentials are given to libcurl.
    if (!m_usuario.isEmpty()) {
        curl_easy_setopt(k.c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(k.c, CURLOPT_PASSWORD, clave.constData());
    }
    const QByteArray de = (S("<") + remitente.first() + S(">")).toUtf8();
    curl_easy_setopt(k.c, CURLOPT_MAIL_FROM, de.constData());
    for (const QString& d : destinos) k.destinos = curl_slist_append(k.destinos, (S("<") + d + S(">")).toUtf8().constData());
    // These are the addresses the server delivers to; the "To" header built below is only text for
    // the reader.
    curl_easy_setopt(k.c, CURLOPT_MAIL_RCPT, k.destinos);

    const QByteArray idMensaje = "<" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
                                 remitente.first().section(QLatin1Char('@'), 1).toUtf8() + ">";
    const QList<QByteArray> cabeceras = {
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + remitente.first().toUtf8(),
        "To: " + destinos.join(S(", ")).toUtf8(),
        "Subject: " + fAsuntoCodificado(m.asunto),
        "Message-ID: " + idMensaje,
    };
    for (const QByteArray& c : cabeceras) k.cabeceras = curl_slist_append(k.cabeceras, c.constData());
    curl_easy_setopt(k.c, CURLOPT_HTTPHEADER, k.cabeceras);

    k.mime = curl_mime_init(k.c);
    curl_mimepart* texto = curl_mime_addpart(k.mime);
    const QByteArray cuerpo = m.cuerpo.toUtf8();
    curl_mime_data(texto, cuerpo.constData(), size_t(cuerpo.size()));
    curl_mime_type(texto, "text/plain; charset=UTF-8");
    curl_mime_encoder(texto, "quoted-printable");
    for (int i = 0; i < m.adjuntos.size(); ++i) {
        curl_mimepart* p = curl_mime_addpart(k.mime);
        // The size is passed explicitly, so zero bytes inside a file do not cut it short. datos
        // runs parallel to m.adjuntos, index by index.
        curl_mime_data(p, datos[i].constData(), size_t(datos[i].size()));
        curl_mime_filename(p, QFileInfo(m.adjuntos[i]).fileName().toUtf8().constData());
        curl_mime_type(p, "application/octet-stream");
        curl_mime_encoder(p, "base64");
    }
    curl_easy_setopt(k.c, CURLOPT_MIMEPOST, k.mime);
    curl_easy_setopt(k.c, CURLOPT_UPLOAD, 1L);

    const CURLcode r = curl_easy_perform(k.c);
    if (r == CURLE_OK) return true;
    // Lets the caller ask for the password again instead of showing a general failure.
    m_errorClave = r == CURLE_LOGIN_DENIED;
    QString descripcion = QString::fromUtf8(textoError).trimmed();
    if (descripcion.isEmpty()) descripcion = QString::fromUtf8(curl_easy_strerror(r));
    return falla(descripcion);
}
