#pragma once
// The program's FTP client (libcurl): one session for the whole process, opened by fAbreInternet
// and fConectaFTP, used for put, get, delete, change and make directory, closed by pCierraFTP.
// Transfers are passive (EPSV, then PASV), on port 21 unless the server is given as
// "host:port"; TLS is asked for and used when the server offers it (its certificate verified),
// plain FTP is accepted otherwise. Remote names are relative to the current remote directory.
//
// The password: the caller may give one (kept for the session); else the one kept this session
// for that user and server; else the user's ~/.netrc (or $NETRC's file) when it is the user's
// own with no access for others; else it is asked through the prompt installed here, once per
// connection, and kept in memory for the session. A password the server refuses is forgotten.
// No password is logged, shown, written to a file or put into a URL.
//
// URLFtp.Cab, the FTP settings file of the program folder: three delimited items (address,
// user, password). The password is not kept there: a file that still holds one has it taken
// into this session's memory and is rewritten at once with the first two items.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// --- the session -------------------------------------------------------------------------

bool fAbreInternet();
// Logs in (closing a connection still open first). The server "host" or "host:port"; an empty
// password takes it from the sources above.
bool fConectaFTP(const QString& servidor, const QString& usuario, const QString& clave);
bool fCambiaDirectorioFTP(const QString& directorio);
// Binary transfer when `binario` reads as true ("True", "Verdadero", "1", "-1", "S"), text
// (ASCII) otherwise.
bool fSubeFicheroFTP(const QString& local, const QString& remoto, const QString& binario);
// The remote file into `local`, replacing it only once the whole file has come.
bool fBajaFicheroFTP(const QString& local, const QString& remoto);
bool fBorraFicheroFTP(const QString& remoto);
bool fCreaDirectorioFTP(const QString& directorio);
void pCierraFTP();
// Whether a connection is open.
bool fConectadoFTP();

// The last failure of the layer: libcurl's code (0 when it came from the layer itself), its
// description (never holding the password), and whether the way to the server failed (the
// connection lost, no answer) rather than the server refusing.
struct tErrorFTP {
    int codigo = 0;
    QString descripcion;
    bool transporte = false;
};
tErrorFTP fUltimoErrorFTP();

// How the layer tells its failures: `caja` is a plain message box (critical icon, no title),
// otherwise the "ERROR" dialog with the error icon. The program installs a sink that shows
// them (exchange's pInstalaAvisosFTP); without one, nothing is shown.
using FnAvisoFTP = std::function<void(const QString& mensaje, const QString& titulo, bool caja)>;
void pInstalaAvisoFTP(FnAvisoFTP fn);

// The password prompt, given the account's text ("user@host", no password): true and the
// password typed, false when the user declines. The shell installs a dialog with hidden input.
using FnPideClaveFTP = std::function<bool(const QString& cuenta, QString& clave)>;
void pInstalaPideClaveFTP(FnPideClaveFTP fn);
bool fHayPideClaveFTP();

// The session's memory of passwords: kept for a user on a server (as fConectaFTP is given
// them), and forgotten all at once.
void pGuardaClaveFTP(const QString& servidor, const QString& usuario, const QString& clave);
void pOlvidaClavesFTP();

// The host and port of "host[:port]" (21 when no port is given); false when it is not one.
bool fServidorFTP(const QString& servidor, QString* host, int* puerto);
// A remote name or directory the layer accepts: not empty, no control character (so that no
// command can ride in it).
bool fNombreRemotoValido(const QString& nombre);

// --- URLFtp.Cab ---------------------------------------------------------------------------

// The items of the file's text (Windows-1252): separated by commas or line breaks; an item in
// double quotes is taken without them and may hold commas and line breaks; blanks around an
// unquoted item are dropped. `finSegundo` (when given) gets the character offset where the
// second item ends (its closing quote included), -1 when there is none.
QStringList fItemsURLFtp(const QByteArray& contenido, int* finSegundo = nullptr);

struct tAjustesFTP {
    QString direccion;  // item 1
    QString usuario;    // item 2
};
enum class tLecturaURLFtp {
    Leido,             // the file read (a missing file reads as empty items)
    ClaveRetirada,     // it held a password: now in memory, the file rewritten without it
    FalloReescritura,  // it held a password, kept in memory, but the file could not be rewritten
    FalloLectura,      // the file is there but cannot be read
};
// Reads the file at `ruta`. A third item is kept in memory for (item 1, item 2) and the file
// rewritten at once with the first two items as they stood, ended by CR LF (the file replaced
// only when written whole).
tLecturaURLFtp fLeeURLFtp(const QString& ruta, tAjustesFTP& ajustes, QString& error);
