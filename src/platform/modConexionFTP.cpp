#include "platform/modConexionFTP.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include "platform/Cp1252.h"
#include "platform/Netrc.h"
#include "platform/ServidorRed.h"
#include "platform/TextoFuente.h"

namespace {

// The one session of the process.
struct tSesionFTP {
    CURL* c = nullptr;       // the "internet handle": libcurl's handle, which keeps the connection
    bool conectado = false;
    QString host;            // as given (without brackets)
    int puerto = 21;
    QByteArray usuario, clave;
    QString entrada;         // the directory the login left us in (absolute), "" when unknown
    QString directorio;      // the current remote directory: relative to `entrada`, or absolute
    tErrorFTP ultimo;
};
tSesionFTP& fSesion() {
    static tSesionFTP s;
    return s;
}

FnAvisoFTP& fAviso() {
    static FnAvisoFTP fn;
    return fn;
}
FnPideClaveFTP& fPide() {
    static FnPideClaveFTP fn;
    return fn;
}
// "user@host:port" → password, for this session only
QHash<QString, QString>& fClaves() {
    static QHash<QString, QString> claves;
    return claves;
}

void pAvisa(const QString& mensaje, const QString& titulo = S("ERROR"), bool caja = false) {
    if (fAviso()) fAviso()(mensaje, titulo, caja);
}

bool fTieneControl(const QString& t) { return fTieneCaracterControl(t); }

QString fCuenta(const QString& servidor, const QString& usuario) {
    QString host;
    int puerto = 21;
    if (!fServidorFTP(servidor, &host, &puerto)) host = servidor.trimmed();
    return usuario + S("@") + host.toLower() + S(":") + QString::number(puerto);
}

void pIniciaCurl() {
    static const bool iniciada = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)iniciada;
}

// Errors of the way to the server rather than refusals by it.
bool fEsErrorDeTransporte(CURLcode r) {
    switch (r) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return true;
    default:
        return false;
    }
}

// The description of a failure, never holding the password.
QString fDescripcion(CURLcode r, const char* textoError) {
    QString d = textoError && *textoError ? QString::fromUtf8(textoError) : QString::fromUtf8(curl_easy_strerror(r));
    const tSesionFTP& s = fSesion();
    if (!s.clave.isEmpty()) d.replace(QString::fromUtf8(s.clave), S("****"));
    return d.trimmed();
}

void pPonError(int codigo, const QString& descripcion, bool transporte) {
    fSesion().ultimo = tErrorFTP{codigo, descripcion, transporte};
}

// "a/b" joined onto the current directory; absolute when it begins with "/".
QString fUne(const QString& directorio, const QString& nombre) {
    if (nombre.startsWith(QLatin1Char('/')) || directorio.isEmpty()) return nombre;
    return directorio.endsWith(QLatin1Char('/')) ? directorio + nombre : directorio + S("/") + nombre;
}

// The URL of a path (relative to the login directory, or absolute), each part escaped.
QByteArray fUrl(const QString& ruta, bool esDirectorio) {
    const tSesionFTP& s = fSesion();
    const QString hostUrl = s.host.contains(QLatin1Char(':')) ? S("[") + s.host + S("]") : s.host;
    QByteArray u = "ftp://" + hostUrl.toUtf8() + ":" + QByteArray::number(s.puerto) + "/";
    QString resto = ruta;
    if (resto.startsWith(QLatin1Char('/'))) {
        u += "%2F";
        while (resto.startsWith(QLatin1Char('/'))) resto.remove(0, 1);
    }
    QByteArrayList partes;
    for (const QString& p : resto.split(QLatin1Char('/'), Qt::SkipEmptyParts)) partes << QUrl::toPercentEncoding(p);
    u += partes.join('/');
    if (esDirectorio && !partes.isEmpty()) u += "/";
    return u;
}

// The absolute path of a remote path, as a command of the protocol names it.
QString fAbsoluta(const QString& ruta) {
    if (ruta.startsWith(QLatin1Char('/'))) return ruta;
    const QString e = fSesion().entrada.isEmpty() ? QString() : fSesion().entrada;
    if (e.isEmpty()) return ruta;
    return e.endsWith(QLatin1Char('/')) ? e + ruta : e + S("/") + ruta;
}

// One request on the session's handle: the common options set again on a handle that keeps its
// connection.
void pPreparaPeticion(const QByteArray& url, char* textoError) {
    tSesionFTP& s = fSesion();
    curl_easy_reset(s.c);
    curl_easy_setopt(s.c, CURLOPT_URL, url.constData());
    curl_easy_setopt(s.c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(s.c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(s.c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(s.c, CURLOPT_ERRORBUFFER, textoError);
    curl_easy_setopt(s.c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(s.c, CURLOPT_FTP_RESPONSE_TIMEOUT, 120L);
    // the password comes from here only: libcurl's own reading of ~/.netrc is off (the layer
    // reads it, refusing a file others may read)
    curl_easy_setopt(s.c, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    if (!s.usuario.isEmpty()) {
        curl_easy_setopt(s.c, CURLOPT_USERNAME, s.usuario.constData());
        curl_easy_setopt(s.c, CURLOPT_PASSWORD, s.clave.constData());
    }
    curl_easy_setopt(s.c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(s.c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(s.c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(s.c, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(s.c, CURLOPT_FTPPORT, nullptr);  // passive
}

CURLcode fEjecuta() { return curl_easy_perform(fSesion().c); }

// The session is there to be used; otherwise the failure is told with `titulo`'s form.
bool fHaySesion(QString& descripcion) {
    if (fSesion().c && fSesion().conectado) return true;
    descripcion = S("No hay conexión con el servidor FTP");
    pPonError(0, descripcion, false);
    return false;
}

bool fNombreAceptado(const QString& nombre, QString& descripcion) {
    if (fNombreRemotoValido(nombre)) return true;
    descripcion = S("Nombre de fichero remoto no válido");
    pPonError(0, descripcion, false);
    return false;
}

// A session is open and `nombre` is a remote name it takes; otherwise the reason is shown
// (after `operacion`, when given: "Ocurrió un error en <operacion> del archivo <nombre>") and false.
bool fPuedeUsar(const QString& nombre, const QString& operacion = QString()) {
    QString d;
    if (fHaySesion(d) && fNombreAceptado(nombre, d)) return true;
    if (operacion.isEmpty()) pAvisa(d);
    else pAvisa(S("Ocurrió un error en ") + operacion + S(" del archivo ") + nombre.simplified() + S("\r") + d + S(" ") + d);
    return false;
}

// A command of the protocol run alone (DELE, MKD): false with the description.
bool fOrden(const QByteArray& orden, QString& descripcion, CURLcode& r) {
    char textoError[CURL_ERROR_SIZE] = {};
    pPreparaPeticion(fUrl(QString(), true), textoError);
    curl_slist* lista = curl_slist_append(nullptr, orden.constData());
    curl_easy_setopt(fSesion().c, CURLOPT_QUOTE, lista);
    curl_easy_setopt(fSesion().c, CURLOPT_NOBODY, 1L);
    r = fEjecuta();
    curl_easy_setopt(fSesion().c, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(lista);
    if (r == CURLE_OK) return true;
    descripcion = fDescripcion(r, textoError);
    pPonError(int(r), descripcion, fEsErrorDeTransporte(r));
    return false;
}

size_t fLeeLocal(char* destino, size_t tamano, size_t n, void* datos) {
    auto* f = static_cast<QFile*>(datos);
    const qint64 leidos = f->read(destino, qint64(tamano * n));
    return leidos < 0 ? CURL_READFUNC_ABORT : size_t(leidos);
}

size_t fEscribeLocal(char* origen, size_t tamano, size_t n, void* datos) {
    auto* f = static_cast<QSaveFile*>(datos);
    const qint64 total = qint64(tamano * n);
    return f->write(origen, total) == total ? size_t(total) : 0;
}

bool fBinarioDe(const QString& texto) {
    const QString t = texto.trimmed().toLower();
    if (t == S("true") || t == S("verdadero") || t == S("s") || t == S("si") || t == S("sí") || t == S("yes")) return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v != 0;
}

}  // namespace

// --- the session ---------------------------------------------------------------------------

void pInstalaAvisoFTP(FnAvisoFTP fn) { fAviso() = std::move(fn); }
void pInstalaPideClaveFTP(FnPideClaveFTP fn) { fPide() = std::move(fn); }
bool fHayPideClaveFTP() { return bool(fPide()); }

void pGuardaClaveFTP(const QString& servidor, const QString& usuario, const QString& clave) {
    if (clave.isEmpty()) return;
    fClaves().insert(fCuenta(servidor, usuario), clave);
}
void pOlvidaClavesFTP() { fClaves().clear(); }

tErrorFTP fUltimoErrorFTP() { return fSesion().ultimo; }

bool fServidorFTP(const QString& servidor, QString* host, int* puerto) {
    return fHostPuerto(servidor, 21, host, puerto);
}

bool fNombreRemotoValido(const QString& nombre) { return !nombre.trimmed().isEmpty() && !fTieneControl(nombre); }

bool fAbreInternet() {
    pIniciaCurl();
    tSesionFTP& s = fSesion();
    if (s.c) curl_easy_cleanup(s.c);  // a handle opened before is not left behind
    s.conectado = false;
    s.c = curl_easy_init();
    if (!s.c) {
        pPonError(int(CURLE_FAILED_INIT), QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT)), false);
        pAvisa(S("Failed to initialize communications to transfer data") + S("\r\n") + s.ultimo.descripcion, QString(),
               true);
        return false;
    }
    return true;
}

bool fConectaFTP(const QString& servidor, const QString& usuario, const QString& clave) {
    tSesionFTP& s = fSesion();
    const auto falla = [&](int codigo, const QString& descripcion) {
        pPonError(codigo, descripcion, false);
        s.conectado = false;
        s.clave.clear();
        pAvisa(S("Ocurió un error en el intento de conexión con el servidor. Error: ") + QString::number(codigo));
        return false;
    };
    if (!s.c) return falla(0, S("No hay conexión con el servidor FTP"));
    if (s.conectado) {
        // a connection still open is closed before the new one (the handle renewed)
        curl_easy_cleanup(s.c);
        s.c = curl_easy_init();
        s.conectado = false;
        if (!s.c) return falla(int(CURLE_FAILED_INIT), QString());
    }
    QString host;
    int puerto = 21;
    if (!fServidorFTP(servidor, &host, &puerto)) return falla(int(CURLE_URL_MALFORMAT), S("Servidor FTP incorrecto"));
    if (fTieneControl(usuario) || fTieneControl(clave))
        return falla(int(CURLE_LOGIN_DENIED), S("Usuario o contraseña no válidos"));
    s.host = host;
    s.puerto = puerto;
    s.usuario = usuario.toUtf8();
    s.entrada.clear();
    s.directorio.clear();

    // the password: given, kept this session, the user's netrc, or asked
    const QString cuenta = fCuenta(servidor, usuario);
    QString usada = clave;
    bool guardar = !clave.isEmpty();
    if (usada.isEmpty() && !usuario.isEmpty()) {
        if (fClaves().contains(cuenta)) {
            usada = fClaves().value(cuenta);
        } else if (!fClaveNetrc(host, usuario, usada)) {
            usada.clear();
            const QString texto = usuario + S("@") + (host.contains(QLatin1Char(':')) ? S("[") + host + S("]") : host);
            if (!fPide() || !fPide()(texto, usada)) {
                // declined: nothing is tried
                pPonError(int(CURLE_LOGIN_DENIED), S("Contraseña no dada"), false);
                s.clave.clear();
                return false;
            }
            if (fTieneControl(usada)) return falla(int(CURLE_LOGIN_DENIED), S("Usuario o contraseña no válidos"));
            guardar = true;
        }
    }
    s.clave = usada.toUtf8();

    char textoError[CURL_ERROR_SIZE] = {};
    pPreparaPeticion(fUrl(QString(), true), textoError);
    curl_easy_setopt(s.c, CURLOPT_NOBODY, 1L);
    const CURLcode r = fEjecuta();
    if (r != CURLE_OK) {
        // a refused password is forgotten: the next connection asks again
        if (r == CURLE_LOGIN_DENIED) fClaves().remove(cuenta);
        const QString d = fDescripcion(r, textoError);
        falla(int(r), d);
        s.ultimo.descripcion = d;
        return false;
    }
    char* entrada = nullptr;
    if (curl_easy_getinfo(s.c, CURLINFO_FTP_ENTRY_PATH, &entrada) == CURLE_OK && entrada) s.entrada = QString::fromUtf8(entrada);
    if (guardar) fClaves().insert(cuenta, usada);
    s.conectado = true;
    pPonError(0, QString(), false);
    return true;
}

bool fCambiaDirectorioFTP(const QString& directorio) {
    if (!fPuedeUsar(directorio)) return false;
    tSesionFTP& s = fSesion();
    const QString nuevo = fUne(s.directorio, directorio.trimmed());
    char textoError[CURL_ERROR_SIZE] = {};
    pPreparaPeticion(fUrl(nuevo, true), textoError);
    curl_easy_setopt(s.c, CURLOPT_NOBODY, 1L);
    const CURLcode r = fEjecuta();
    if (r != CURLE_OK) {
        pPonError(int(r), fDescripcion(r, textoError), fEsErrorDeTransporte(r));
        return false;
    }
    s.directorio = nuevo;
    pPonError(0, QString(), false);
    return true;
}

bool fSubeFicheroFTP(const QString& local, const QString& remoto, const QString& binario) {
    if (!fPuedeUsar(remoto)) return false;
    tSesionFTP& s = fSesion();
    QFile f(local);
    if (!QFileInfo(local).isFile() || !f.open(QIODevice::ReadOnly)) {
        pPonError(0, S("No se puede leer el fichero ") + local, false);
        return false;
    }
    char textoError[CURL_ERROR_SIZE] = {};
    pPreparaPeticion(fUrl(fUne(s.directorio, remoto), false), textoError);
    curl_easy_setopt(s.c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(s.c, CURLOPT_READFUNCTION, fLeeLocal);
    curl_easy_setopt(s.c, CURLOPT_READDATA, &f);
    curl_easy_setopt(s.c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(f.size()));
    curl_easy_setopt(s.c, CURLOPT_TRANSFERTEXT, fBinarioDe(binario) ? 0L : 1L);
    const CURLcode r = fEjecuta();
    if (r != CURLE_OK) {
        pPonError(int(r), fDescripcion(r, textoError), fEsErrorDeTransporte(r));
        return false;
    }
    pPonError(0, QString(), false);
    return true;
}

bool fBajaFicheroFTP(const QString& local, const QString& remoto) {
    if (!fPuedeUsar(remoto, S("la descarga"))) return false;
    tSesionFTP& s = fSesion();
    // written beside its place and put there only once the whole file has come
    QSaveFile f(local);
    if (!f.open(QIODevice::WriteOnly)) {
        pPonError(0, S("No se puede escribir el fichero ") + local, false);
        return false;
    }
    char textoError[CURL_ERROR_SIZE] = {};
    pPreparaPeticion(fUrl(fUne(s.directorio, remoto), false), textoError);
    curl_easy_setopt(s.c, CURLOPT_WRITEFUNCTION, fEscribeLocal);
    curl_easy_setopt(s.c, CURLOPT_WRITEDATA, &f);
    const CURLcode r = fEjecuta();
    if (r != CURLE_OK) {
        f.cancelWriting();
        pPonError(int(r), fDescripcion(r, textoError), fEsErrorDeTransporte(r));
        return false;
    }
    if (!f.commit()) {
        pPonError(0, S("No se puede escribir el fichero ") + local, false);
        return false;
    }
    pPonError(0, QString(), false);
    return true;
}

bool fBorraFicheroFTP(const QString& remoto) {
    if (!fPuedeUsar(remoto, S("el borrado"))) return false;
    QString d;
    CURLcode r = CURLE_OK;
    if (!fOrden("DELE " + fAbsoluta(fUne(fSesion().directorio, remoto)).toUtf8(), d, r)) return false;
    pPonError(0, QString(), false);
    return true;
}

bool fCreaDirectorioFTP(const QString& directorio) {
    if (!fPuedeUsar(directorio)) return false;
    QString d;
    CURLcode r = CURLE_OK;
    if (!fOrden("MKD " + fAbsoluta(fUne(fSesion().directorio, directorio.trimmed())).toUtf8(), d, r)) return false;
    pPonError(0, QString(), false);
    return true;
}

void pCierraFTP() {
    tSesionFTP& s = fSesion();
    if (s.c) curl_easy_cleanup(s.c);
    s.c = nullptr;
    s.conectado = false;
    s.clave.fill('\0');
    s.clave.clear();
    s.directorio.clear();
    s.entrada.clear();
}

bool fConectadoFTP() { return fSesion().c && fSesion().conectado; }

// --- URLFtp.Cab -----------------------------------------------------------------------------

QStringList fItemsURLFtp(const QByteArray& contenido, int* finSegundo) {
    const QString t = fDeCp1252(contenido);
    QStringList items;
    if (finSegundo) *finSegundo = -1;
    int i = 0;
    const int n = int(t.size());
    const auto esBlanco = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const auto esFinLinea = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    while (i < n) {
        while (i < n && esBlanco(t.at(i))) ++i;
        if (i >= n) break;
        QString item;
        int fin = i;
        if (t.at(i) == QLatin1Char('"')) {
            const int cierre = int(t.indexOf(QLatin1Char('"'), i + 1));
            if (cierre < 0) {
                item = t.mid(i + 1);
                fin = n;
                i = n;
            } else {
                item = t.mid(i + 1, cierre - i - 1);
                fin = cierre + 1;
                i = cierre + 1;
            }
            // anything after the closing quote up to the separator is passed over
            while (i < n && t.at(i) != QLatin1Char(',') && !esFinLinea(t.at(i))) ++i;
        } else {
            const int inicio = i;
            while (i < n && t.at(i) != QLatin1Char(',') && !esFinLinea(t.at(i))) ++i;
            item = t.mid(inicio, i - inicio);
            while (!item.isEmpty() && esBlanco(item.back())) item.chop(1);
            fin = inicio + int(item.size());
        }
        items << item;
        if (items.size() == 2 && finSegundo) *finSegundo = fin;
        // the separator: a comma, or one line break (CR LF, LF or CR)
        if (i < n) {
            if (t.at(i) == QLatin1Char(',')) {
                ++i;
                if (i >= n) items << QString();
            } else if (t.at(i) == QLatin1Char('\r')) {
                ++i;
                if (i < n && t.at(i) == QLatin1Char('\n')) ++i;
            } else {
                ++i;
            }
        }
    }
    return items;
}

tLecturaURLFtp fLeeURLFtp(const QString& ruta, tAjustesFTP& ajustes, QString& error) {
    ajustes = tAjustesFTP();
    error.clear();
    QFile f(ruta);
    if (!f.exists()) return tLecturaURLFtp::Leido;
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return tLecturaURLFtp::FalloLectura;
    }
    const QByteArray contenido = f.readAll();
    f.close();
    int finSegundo = -1;
    const QStringList items = fItemsURLFtp(contenido, &finSegundo);
    ajustes.direccion = items.value(0).trimmed();
    ajustes.usuario = items.value(1).trimmed();
    QString clave = items.value(2);
    if (clave.isEmpty()) return tLecturaURLFtp::Leido;
    // the password goes to this session's memory and out of the file
    pGuardaClaveFTP(ajustes.direccion, ajustes.usuario, clave);
    clave.fill(QLatin1Char(' '));
    QString primeros = finSegundo < 0 ? QString() : fDeCp1252(contenido).left(finSegundo);
    primeros.replace(S("\r\n"), S("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')).replace(S("\n"), S("\r\n"));
    QSaveFile nuevo(ruta);
    if (!nuevo.open(QIODevice::WriteOnly)) {
        error = ruta;
        return tLecturaURLFtp::FalloReescritura;
    }
    const QByteArray bytes = fACp1252(primeros) + QByteArray("\r\n");
    if (nuevo.write(bytes) != bytes.size() || !nuevo.commit()) {
        error = ruta;
        return tLecturaURLFtp::FalloReescritura;
    }
    return tLecturaURLFtp::ClaveRetirada;
}
