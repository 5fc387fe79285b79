#pragma once
// The login of the program: the user checked against table Usuarios of the farms file, the
// first user of a new installation, the farm list of the login window and the opening of the
// chosen farm with the session recorded in the configuration record.

#include <QString>
#include <QStringList>
#include <functional>

class clsAvisos;
class clsConexionBD;
class clsTablaBD;

enum class ResultadoUsuario { Correcto, NoExiste, ClaveIncorrecta, Error };

// Looks the login up (bound value) and checks the password against the stored digest.
// nivel receives the user's menu group. An empty password never matches.
ResultadoUsuario fCompruebaUsuario(clsConexionBD& empresas, const QString& login, const QString& clave,
                                   QString& nivel);
// True when Usuarios has a row; error set when the table could not be read.
bool fHayUsuarios(clsConexionBD& empresas, bool* error = nullptr);
// The login of the first row of Usuarios ("" when it has none).
QString fPrimerUsuario(clsConexionBD& empresas);
// A user stored under that login (table Usuarios of the farms file).
bool fExisteUsuario(const QString& login);
// The user's row holds that password digest: its save went through.
bool fUsuarioGuardado(const QString& login, const QString& resumenClave);
// The users' window: table Usuarios in the tables' register of `empresas` (added when missing),
// and `tabla` opened on the users of the record selection `elCodigo` (" Where ...").
void pRegistraTablaUsuarios(clsConexionBD& empresas);
bool fAbreUsuarios(clsTablaBD& tabla, clsConexionBD& empresas, const QString& elCodigo);
// The same two in the session's farms file, in one step.
bool fAbreUsuariosSesion(clsTablaBD& tabla, const QString& elCodigo);
// Creates the first user of an installation whose Usuarios is empty: group "00", the password
// typed twice. Tells why in `avisos` when it refuses; false when nothing was written.
bool fCreaPrimerUsuario(clsConexionBD& empresas, const QString& login, const QString& clave,
                        const QString& confirmacion, clsAvisos& avisos);

// The farm list: "07 Name" per row of Explotaciones. ok false (and the message in `avisos`) on error.
QStringList fListaExplotacionesLogin(clsConexionBD& empresas, bool& ok, clsAvisos& avisos);
// The list item names an existing farm; otherwise "No se encuentra la empresa Seleccionada" in `avisos`.
bool fCompruebaExplotacionLogin(clsConexionBD& empresas, const QString& elemento, clsAvisos& avisos);

// Field checks of the login window: 0 data folder, 2 year, 3 user (blank refused with
// "Este campo es obligatorio.", in `avisos`), 4 password.
bool fValidaCampoLogin(int indice, const QString& texto, clsAvisos& avisos);

struct clsDatosLogin {
    QString camino;       // data folder
    QString explotacion;  // the farm list's text: code, a blank and the name
    QString ejercicio;
    QString usuario;
    QString clave;
};

// What the login window does with its fields after a refused accept.
enum class CamposLogin { Nada, BorraUsuarioYClave, BorraUsuario };

// Accept of the login window: checks the fields, then opens the installation and farm typed
// (data folder or server location) beside the one in force, checks the user and the password in
// that installation's Usuarios, reads the farm's row there, records the session in memory and in
// COMCTF32.CAB and loads the menu rights. True when the user is in; otherwise nothing of the
// session has changed, campo holds the field to focus (-1 none) and campos what to clear. Why it
// refused, and what the load of the menu rights had to tell, is given back in `avisos`, in order.
bool fAceptaLogin(const clsDatosLogin& d, int& campo, CamposLogin& campos, clsAvisos& avisos);
// The farm's row read on the connections `nuevas` (opened beside the session on d.camino); when
// it is there the session is recorded in the configuration record in memory and `nuevas` put in
// force. ok false, with the reason in `avisos` (the server's words for a failed read), otherwise.
void pAbreExplotacionLogin(const clsDatosLogin& d, struct clsConexionesExplotacion& nuevas, bool& ok,
                           clsAvisos& avisos);

// The farm's logo (Logotipo/<code>.jpg of the program folder) copied over Empresa.jpg.
void pCopiaLogotipo(const QString& codigo);

// Region of a farm for the status bar: text and icon number, empty for an unknown region.
QString fTextoRegion(const QString& comunidad, int& icono);

// Called after a login or a farm switch has replaced the session, so that the main window
// shows the new farm (caption, status bar, background, fonts). The main window installs it.
using FnSesionCambiada = std::function<void()>;
void pInstalaSesionCambiada(FnSesionCambiada fn);
void pAvisaSesionCambiada();
