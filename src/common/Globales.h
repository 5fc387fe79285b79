#pragma once
// The session of the program: the configuration record, the connections and paths of the
// working farm and the few process-wide values. The global names of the program are
// accessors into one session object, so a change of farm replaces them all at once.

#include <QString>
#include <memory>

#include "platform/clsConexionBD.h"
#include "common/tConfiguracion.h"

struct clsConexionesExplotacion {
    std::shared_ptr<clsConexionBD> tablas, fiches, datos, empresas, fiches2;
    QString rutaTablas, rutaFiches, rutaEmpresas, rutaFiches2, rutaDatos;
};

struct clsSesion {
    tConfiguracion configuracion;
    clsConexionesExplotacion con;
    std::shared_ptr<clsConexionBD> otraExplotacion;
    QString rutaServidor;
    bool esAccess = false;  // true when the farm data are embedded files
    QString grupoUsuario;
    QString formatoPrecio, formatoImporte, formatoCantidad;
    long altoPrincipal = 0, anchoPrincipal = 0;  // twips
};

clsSesion& gSesion();
// Releases every connection of the session (the farm's, the other farm's): the program calls
// it after its last window and before the application object ends, so that no connection
// outlives the database drivers.
void pLiberaSesion();
// Closes the session's open connections (the shared tables, the farm, its data and the farms
// file), the main window's last step.
void pCierraConexionesSesion();
// Whether the session's shared tables' file is open.
bool fTablasAbiertas();
// `aparte` (a farms file opened beside the session's), or the session's own farms file.
clsConexionBD& fEmpresasOSesion(clsConexionBD* aparte);

tConfiguracion& gConfiguracion();
clsConexionBD& gConTablas();
clsConexionBD& gConFiches();
clsConexionBD& gConDatos();
clsConexionBD& gConEmpresas();
clsConexionBD& gConFiches2();
clsConexionBD& gConOtraExplotacion();
std::shared_ptr<clsConexionBD>& gConFichesPtr();
std::shared_ptr<clsConexionBD>& gConFiches2Ptr();
std::shared_ptr<clsConexionBD>& gConOtraExplotacionPtr();
const QString& gRutaTablas();
const QString& gRutaFiches();
const QString& gRutaEmpresas();
const QString& gRutaFiches2();
const QString& gRutaDatos();
QString& gRutaServidor();
bool& gEsAccess();
QString& gGrupoUsuario();

// The program folder (writable): PRADOMAR_HOME, or the user's application data folder.
QString fCarpetaPrograma();
// The data folder: the configuration's CaminoDatos, trimmed, in full.
QString fCarpetaDatos();
QString fTituloPrograma();
// Extension of the embedded database files.
inline QString fExtensionBD() { return QStringLiteral(".db"); }
// True for a valid two-digit farm code ("00" is not a farm).
bool fCodigoExplotacionValido(const QString& codigo);
// Path of a file in the data folder, matched without regard to case when it exists.
QString fRutaEnCarpeta(const QString& carpeta, const QString& fichero);
