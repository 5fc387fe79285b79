/*
 * Takes a user from the fields of the login window to an open farm. fAceptaLogin drives the path:
 * field checks, connections opened beside those in force, the user check on them, the farm's row
 * and the configuration through pAbreExplotacionLogin, then the menu rights, the logo and the
 * session callback. The order matters, because the session's globals are replaced after the
 * password has matched and the farm's row has been read. The remaining functions read or fill
 * Usuarios and Explotaciones for the login and the users' window.
 */
#include "shell/Login.h"

#include <QDir>
#include <QFile>

#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "common/ClavesUsuario.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "shell/PermisosMenu.h"
#include "common/Rutinas.h"

namespace {
const QString kAtencion = QStringLiteral("ATENCIÓN");

void pAviso(clsAvisos& avisos, const QString& mensaje, int icono = Icono::Error, const QString& texto = QString()) {
    avisos.pAnade(mensaje, kAtencion, icono, texto);
}

// A function-local static is built on first use, so the callback can be installed whatever the
// order in which the statics of other source files are set up.
FnSesionCambiada& fSesionCambiada() {
    static FnSesionCambiada fn;
    return fn;
}

// Id of Explotaciones as stored: the number without leading zeros.
QString fIdExplotacion(const QString& codigo) { return QString::number(codigo.left(2).trimmed().toInt()); }
}  // namespace

ResultadoUsuario fCompruebaUsuario(clsConexionBD& empresas, const QString& login, const QString& clave,
                                   QString& nivel) {
    // Clears any earlier error, so that the number examined after the query belongs to this query;
    // a stale one would turn an unknown login into Error.
    empresas.pLimpiaError();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!empresas.fDameMatriz(QStringLiteral("SELECT Reserva2, Nivel FROM Usuarios WHERE Login = ?"), {login},
                              filas, n)) {
        // A false result is not a failure by itself: an error number makes it one, and without it
        // the login counts as unknown.
        return empresas.fUltimoError() != 0 ? ResultadoUsuario::Error : ResultadoUsuario::NoExiste;
    }
    if (filas.isEmpty()) return ResultadoUsuario::NoExiste;
    const QString guardada = filas.first().value(0).toString();
    if (clave.isEmpty() || !fVerificaClave(clave, guardada)) return ResultadoUsuario::ClaveIncorrecta;
    // Written on success alone, so a refused user leaves the caller's nivel as it was.
    nivel = filas.first().value(1).toString().trimmed();
    return ResultadoUsuario::Correcto;
}

bool fHayUsuarios(clsConexionBD& empresas, bool* error) {
    empresas.pLimpiaError();
    const bool hay = empresas.fExiste(QStringLiteral("SELECT Login FROM Usuarios"));
    // A closed connection counts as an error too. fCreaPrimerUsuario needs the difference between
    // an empty table and one that could not be read before it writes.
    if (error) *error = !empresas.fEstaAbierta() || empresas.fUltimoError() != 0;
    return hay;
}

QString fPrimerUsuario(clsConexionBD& empresas) {
    QString primero;
    // The query asks for no order, so the first user is whichever row the database returns first.
    empresas.fDameValor(QStringLiteral("SELECT Login FROM Usuarios"), primero);
    return primero;
}

bool fExisteUsuario(const QString& login) {
    return gConEmpresas().fExiste(QStringLiteral("Select Nombre FROM Usuarios WHERE Login = ?"), {login});
}

bool fUsuarioGuardado(const QString& login, const QString& resumenClave) {
    // Login and digest are matched in one row, which tells a saved new password from a row that
    // still holds the old one.
    return gConEmpresas().fExiste(QStringLiteral("SELECT Login FROM Usuarios WHERE Login = ? AND Reserva2 = ?"),
                                  {login, resumenClave});
}

void pRegistraTablaUsuarios(clsConexionBD& e) {
    // Both conditions are needed: a look-up that failed also finds nothing, and must not lead to
    // an insert.
    if (!e.fExiste(QStringLiteral("Select Nombre From Tablas Where Nombre = 'Usuarios'")) && e.fUltimoError() == 0)
        e.fEjecuta(QStringLiteral("INSERT INTO Tablas (Nombre, Fichero, PK, CampoRapido, CamposIndice) "
                                  "VALUES ('Usuarios', 'E', 'Login', 'Nombre', ';Login')"));
}

bool fAbreUsuariosSesion(clsTablaBD& tabla, const QString& elCodigo) {
    clsConexionBD& e = gConEmpresas();
    // The outcome of the registration is not passed on; the result tells just whether the table
    // opened.
    pRegistraTablaUsuarios(e);
    return fAbreUsuarios(tabla, e, elCodigo);
}

bool fAbreUsuarios(clsTablaBD& tabla, clsConexionBD& empresas, const QString& elCodigo) {
    // The table keeps the address of the connection, not a copy, so empresas has to outlive its
    // use of the table.
    tabla.mBaseDatos = &empresas;
    tabla.mBaseDatosEmpresas = &empresas;
    tabla.mTabla = QStringLiteral("Usuarios");
    tabla.mSQL = QStringLiteral("SELECT * FROM Usuarios ") + elCodigo;
    return tabla.fAbre();
}

bool fCreaPrimerUsuario(clsConexionBD& empresas, const QString& loginDado, const QString& clave,
                        const QString& confirmacion, clsAvisos& avisos) {
    // The login is trimmed before the empty test and is stored that way; the password is kept
    // exactly as typed.
    const QString login = loginDado.trimmed();
    auto error = [&avisos](const QString& m) {
        avisos.pAnade(m, QStringLiteral("ERROR"), Icono::Error);
        return false;
    };
    // the server's number told in its own words, as the message routine tells a bare number
    const auto errorBD = [&] { avisos.pAnadeErrorBD(clsErrorBD::fCon(empresas.fUltimoError(), QString())); };
    if (login.isEmpty() || clave.isEmpty()) return error(QStringLiteral("Este campo no puede ser vacío"));
    if (clave != confirmacion)
        return error(QStringLiteral("La confirmación del password no es incorrecta, vuelva a intentarlo."));
    bool fallo = false;
    // The second operand matters: an unreadable table also answers that there are no users, and
    // without it the insert would go ahead.
    if (fHayUsuarios(empresas, &fallo) || fallo) {
        if (fallo) errorBD();
        return false;  // somebody else made the first user meanwhile
    }
    const QString nivel = QStringLiteral("00");
    const QString resumen = fResumenClave(clave);
    // The login doubles as the name. The seal stored in Reserva is computed from the same login,
    // digest and level as the row holds, so a change to one of them must go into the seal as well.
    if (!empresas.fEjecuta(QStringLiteral("INSERT INTO Usuarios (Login, Nombre, Nivel, Reserva2, Reserva, Pais) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {login, login, nivel, resumen, fSelloUsuario(login, resumen, nivel),
                            QStringLiteral("ES")})) {
        errorBD();
        return false;
    }
    return true;
}

QStringList fListaExplotacionesLogin(clsConexionBD& empresas, bool& ok, clsAvisos& avisos) {
    QStringList lista;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    empresas.pLimpiaError();
    ok = empresas.fEstaAbierta() &&
         empresas.fDameMatriz(QStringLiteral("Select Id, Nombre From Explotaciones  "), filas, n);
    if (!ok) {
        pAviso(avisos, QStringLiteral("Error al intentar abrir la base de datos Empresas"), Icono::Error,
               QStringLiteral("Error al Cargar Base de Datos"));
        return lista;
    }
    // Pads the id to two digits, so id 7 named Norte becomes "07 Norte". fIdExplotacion later
    // reads the first two characters back as 7, a round trip that holds for ids up to 99.
    for (const auto& f : filas)
        lista << QStringLiteral("%1 %2").arg(f.value(0).toString().trimmed().toInt(), 2, 10, QLatin1Char('0'))
                     .arg(f.value(1).toString());
    return lista;
}

bool fCompruebaExplotacionLogin(clsConexionBD& empresas, const QString& elemento, clsAvisos& avisos) {
    // The name after the code plays no part: "07 Norte" is looked up as Id 7 whatever follows the
    // digits.
    if (empresas.fExiste(QStringLiteral("SELECT Nombre FROM Explotaciones WHERE Id = ?"), {fIdExplotacion(elemento)}))
        return true;
    pAviso(avisos, QStringLiteral("No se encuentra la empresa Seleccionada"));
    return false;
}

bool fValidaCampoLogin(int indice, const QString& texto, clsAvisos& avisos) {
    // Other indexes pass with any text. An empty password is therefore not refused here but later,
    // by fCompruebaUsuario, as a wrong one.
    if ((indice == 2 || indice == 3) && texto.trimmed().isEmpty()) {
        pAviso(avisos, QStringLiteral("Este campo es obligatorio."));
        return false;
    }
    return true;
}

// Until the farm's row has been read nothing of the session is touched, so the early return has
// nothing to undo. After that point the configuration and the connections are replaced and no
// further refusal follows.
void pAbreExplotacionLogin(const clsDatosLogin& d, clsConexionesExplotacion& nuevas, bool& ok, clsAvisos& avisos) {
    ok = false;
    const QString codigo = d.explotacion.left(2).trimmed();
    clsConexionBD& empresas = *nuevas.empresas;
    // The farm's row in the installation being opened: a read that fails (a server role
    // without rights on its schemas) stops here with the server's words.
    QString nombre;
    empresas.pLimpiaError();
    if (!empresas.fDameValor(QStringLiteral("SELECT Nombre FROM Explotaciones WHERE Id = ?"), {fIdExplotacion(codigo)},
                             nombre)) {
        if (empresas.fUltimoError() != 0)
            pAviso(avisos, QStringLiteral("No se pudo asignar la empresa seleccionada"), Icono::Error,
                   empresas.fUltimaDescripcion());
        else
            pAviso(avisos, QStringLiteral("No se encuentra la empresa Seleccionada"));
        return;
    }
    // The record is read again from the file and takes the session's fields.
    tConfiguracion& cfg = gConfiguracion();
    // Read into a separate record, so that a file that cannot be read leaves the configuration in
    // memory as the base for the fields set below.
    tConfiguracion leida;
    if (fLeeConfiguracion(fRutaConfiguracion(fCarpetaPrograma()), leida)) cfg = leida;
    pPonCaminoDatos(cfg, d.camino.trimmed());
    // The code keeps its leading zero here ("07"), while the queries on Explotaciones use the
    // plain number 7.
    cfg.Explotacion = codigo;
    cfg.NombreExplotacion = nombre;
    cfg.Ejercicio = d.ejercicio;
    cfg.Usuario = d.usuario;
    gSesion().otraExplotacion.reset();
    // nuevas is moved from here, so the caller must not use it once ok is true. The farm is linked
    // afterwards, with the new connections already handed over.
    pPonConexionesSesion(std::move(nuevas));
    pVinculaExplotacion();
    ok = true;
}

bool fAceptaLogin(const clsDatosLogin& d, int& campo, CamposLogin& campos, clsAvisos& avisos) {
    campo = -1;
    campos = CamposLogin::Nada;
    // The position in the array is the field number that fValidaCampoLogin expects; the empty slot
    // 1 keeps year, user and password at 2, 3 and 4.
    const QString textos[5] = {d.camino, QString(), d.ejercicio, d.usuario, d.clave};
    for (int i = 0; i <= 4; ++i)
        if (!fValidaCampoLogin(i, textos[i], avisos)) {
            // The first refused field ends the check, so the user gets one message and the focus
            // on that field.
            campo = i;
            return false;
        }

    // The installation being opened, beside the one in force: the user is checked in its own
    // Usuarios, never in those of the installation open before. Nothing of the session changes
    // until the user is in.
    const QString camino = d.camino.trimmed();
    clsConexionesExplotacion nuevas;
    // The folder is tested first, so no connection is tried for one that does not pass.
    if (!fCaminoDatosCabe(camino) || !fAbreExplotacionAparte(camino, d.explotacion.left(2), nuevas, avisos)) {
        pAviso(avisos, QStringLiteral("No se pudo asignar la empresa seleccionada"));
        return false;
    }
    clsConexionBD& empresas = *nuevas.empresas;
    QString nivel;
    switch (fCompruebaUsuario(empresas, d.usuario, d.clave, nivel)) {
    case ResultadoUsuario::NoExiste:
        pAviso(avisos, QStringLiteral("No existe Login de usuario"));
        campo = 3;
        campos = CamposLogin::BorraUsuarioYClave;
        return false;
    case ResultadoUsuario::ClaveIncorrecta:
        pAviso(avisos, QStringLiteral("Password incorrecto"));
        campo = 3;
        campos = CamposLogin::BorraUsuario;
        return false;
    case ResultadoUsuario::Error:
        avisos.pAnadeErrorBD(fErrorConexion(empresas));
        return false;
    case ResultadoUsuario::Correcto:
        break;
    }

    // Open the farm and record the session; the record is written back only when it opened.
    const tConfiguracion anterior = gConfiguracion();
    bool ok = false;
    pAbreExplotacionLogin(d, nuevas, ok, avisos);
    if (!ok) {
        // Puts back the copy taken before the call. The connections need no such step, since they
        // are handed over just on the way to ok.
        gConfiguracion() = anterior;
        return false;
    }
    // A record that cannot be written is told but does not refuse the login: the farm is already
    // open and the session goes on in memory.
    if (!fGrabaConfiguracion(fRutaConfiguracion(fCarpetaPrograma()), gConfiguracion()))
        pAviso(avisos, QStringLiteral("No se pudo asignar la empresa seleccionada"), Icono::Error,
               QStringLiteral("Al asignar el turno"));
    // Has to be set before the rights are loaded, because pCargaPermisosMenu reads the group and
    // may change it to "00".
    gGrupoUsuario() = nivel;
    pCargaPermisosMenu(true, avisos);

    pCopiaLogotipo(gConfiguracion().Explotacion.trimmed());
    // Comes last, so that the installed callback finds the new configuration, the group and the
    // logo in place.
    pAvisaSesionCambiada();
    return true;
}

void pCopiaLogotipo(const QString& codigo) {
    if (!fCodigoExplotacionValido(codigo)) return;  // the path is built only from a valid code
    const QString carpeta = fCarpetaPrograma();
    const QString logo = fRutaEnCarpeta(carpeta + QStringLiteral("/Logotipo"), codigo + QStringLiteral(".jpg"));
    if (!QFile::exists(logo)) return;
    const QString destino = carpeta + QStringLiteral("/Empresa.jpg");
    const QString temporal = destino + QStringLiteral(".nuevo");
    // QFile::copy does not overwrite, so a temporary file left by an interrupted run would make
    // the copy fail.
    QFile::remove(temporal);
    if (!QFile::copy(logo, temporal)) return;  // the picture in place stays when the copy fails
    // QFile::rename refuses an existing target. The old picture is therefore removed first, but
    // not before the new one has been copied in full.
    QFile::remove(destino);
    QFile::rename(temporal, destino);
}

QString fTextoRegion(const QString& comunidad, int& icono) {
    // Trimmed before comparing, so " 1 " is Extremadura with icon 103. An unknown region sets
    // icono to 0 instead of leaving an earlier number in it.
    const QString c = comunidad.trimmed();
    if (c == QLatin1String("0")) { icono = 102; return QStringLiteral("Castilla la Mancha"); }
    if (c == QLatin1String("1")) { icono = 103; return QStringLiteral("Extremadura"); }
    if (c == QLatin1String("2")) { icono = 101; return QStringLiteral("Castilla y León"); }
    icono = 0;
    return QString();
}

void pInstalaSesionCambiada(FnSesionCambiada fn) { fSesionCambiada() = std::move(fn); }
void pAvisaSesionCambiada() {
    // Without an installed callback the notice does nothing; calling an empty std::function would
    // throw.
    if (fSesionCambiada()) fSesionCambiada()();
}
