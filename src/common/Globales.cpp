/*
 * Keeps the session in one object, built on first use, and hands out references into it, so a
 * caller gets the connection in force at the moment of its call. A handle that is not set is
 * answered with an unopened connection instead of a null pointer. Such a reference should not be
 * kept across a change of farm, because replacing the handle can destroy the connection behind it.
 * The remaining functions work out the program and data folders and find files in them.
 */
#include "common/Globales.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

clsSesion& gSesion() {
    static clsSesion sesion;
    return sesion;
}

// Assigning an empty set also blanks the stored paths. A connection that other code still holds
// through its shared pointer lives until that holder lets go.
void pLiberaSesion() {
    clsSesion& s = gSesion();
    s.otraExplotacion.reset();
    // the farm file's handles share one connection: it closes with the last of them
    s.con = clsConexionesExplotacion();
}

namespace {
// Answered while no farm is open: an unopened connection, so callers get a clean failure.
clsConexionBD& fSinConexion() {
    // Shared by all unset handles: opening it through one accessor would make the others look open
    // too.
    static clsConexionBD cerrada;
    return cerrada;
}
clsConexionBD& fDe(const std::shared_ptr<clsConexionBD>& p) { return p ? *p : fSinConexion(); }
}  // namespace

tConfiguracion& gConfiguracion() { return gSesion().configuracion; }
clsConexionBD& gConTablas() { return fDe(gSesion().con.tablas); }
clsConexionBD& gConFiches() { return fDe(gSesion().con.fiches); }
clsConexionBD& gConDatos() { return fDe(gSesion().con.datos); }
clsConexionBD& gConEmpresas() { return fDe(gSesion().con.empresas); }
clsConexionBD& gConFiches2() { return fDe(gSesion().con.fiches2); }
clsConexionBD& gConOtraExplotacion() { return fDe(gSesion().otraExplotacion); }

// The handles stay set after this, only closed. An unset one resolves to the unopened connection,
// which the test skips.
void pCierraConexionesSesion() {
    for (clsConexionBD* c : {&gConTablas(), &gConFiches(), &gConDatos(), &gConEmpresas()})
        if (c->fEstaAbierta()) c->pCierraBD();
}

bool fTablasAbiertas() { return gConTablas().fEstaAbierta(); }

clsConexionBD& fEmpresasOSesion(clsConexionBD* aparte) { return aparte ? *aparte : gConEmpresas(); }
std::shared_ptr<clsConexionBD>& gConFichesPtr() { return gSesion().con.fiches; }
std::shared_ptr<clsConexionBD>& gConFiches2Ptr() { return gSesion().con.fiches2; }
std::shared_ptr<clsConexionBD>& gConOtraExplotacionPtr() { return gSesion().otraExplotacion; }
const QString& gRutaTablas() { return gSesion().con.rutaTablas; }
const QString& gRutaFiches() { return gSesion().con.rutaFiches; }
const QString& gRutaEmpresas() { return gSesion().con.rutaEmpresas; }
const QString& gRutaFiches2() { return gSesion().con.rutaFiches2; }
const QString& gRutaDatos() { return gSesion().con.rutaDatos; }
QString& gRutaServidor() { return gSesion().rutaServidor; }
bool& gEsAccess() { return gSesion().esAccess; }
QString& gGrupoUsuario() { return gSesion().grupoUsuario; }

QString fCarpetaPrograma() {
    const QString entorno = qEnvironmentVariable("PRADOMAR_HOME");
    QString carpeta = !entorno.isEmpty() ? entorno
                                         : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt can return no location, and an empty path would stand for the current directory.
    if (carpeta.isEmpty()) carpeta = QDir::homePath() + QStringLiteral("/.pradomar");
    QDir().mkpath(carpeta);
    return QDir::cleanPath(carpeta);
}

QString fCarpetaDatos() {
    const QString camino = fCaminoDatosCompleto(gConfiguracion()).trimmed();
    // Leaves before the separators are touched, since cleanPath would collapse a double slash in a
    // server path.
    if (clsConexionBD::fEsRutaServidor(camino)) return camino;
    // folders written by older installations use the other separator
    QString r = camino;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(r);
}

QString fTituloPrograma() { return QStringLiteral("Pradomar"); }

// "07" passes; "7", "007" and "00" do not.
bool fCodigoExplotacionValido(const QString& codigo) {
    static const QRegularExpression dosCifras(QStringLiteral("^[0-9]{2}$"));
    return dosCifras.match(codigo).hasMatch() && codigo != QLatin1String("00");
}

// The exact name wins over one that differs in case: RazaFra.Qen finds razafra.qen only when no
// RazaFra.Qen exists. A server path is joined without looking at the disk.
QString fRutaEnCarpeta(const QString& carpeta, const QString& fichero) {
    if (clsConexionBD::fEsRutaServidor(carpeta)) return carpeta + QLatin1Char('/') + fichero;
    const QDir dir(carpeta);
    const QString exacta = dir.filePath(fichero);
    if (QFileInfo::exists(exacta)) return exacta;
    const QStringList entradas = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entradas)
        if (e.compare(fichero, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    // Nothing matches yet, so the name is given as asked and the caller can create the file under
    // it.
    return exacta;
}
