#pragma once
// Opening the working farm's databases, the shared tables seen from the farm file, work
// tables and indexes built from field lists, direct statement execution and row locks.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"

class clsAvisos;

// Opens the connections of farm `codigo`. The new set is opened completely before it replaces
// the old one: on any failure the connections in force stay as they were, and why ("Código de
// Empresa no valido", "No se encuentran los ficheros de la empresa seleccionada.", the file that
// did not open) is added to `avisos` for the caller to show.
void fAbreBasesDatos(const QString& codigo, bool& correcto, clsAvisos& avisos);
// The same on a given data folder, without touching the session (used by the farm switch).
// A file of the three that cannot be written is named in `error` before any is opened.
bool fAbreConexionesExplotacion(const QString& carpetaDatos, const QString& codigo,
                                struct clsConexionesExplotacion& nuevas, QString* error = nullptr);
// fAbreBasesDatos in two steps: the farm's set opened on a given data folder beside the one in
// force (its checks and notices as fAbreBasesDatos gives them back), then put in force in the
// session (the server path and the back-end follow it; the caller links the shared tables).
bool fAbreExplotacionAparte(const QString& carpetaDatos, const QString& codigo,
                            struct clsConexionesExplotacion& nuevas, clsAvisos& avisos);
void pPonConexionesSesion(struct clsConexionesExplotacion&& nuevas);

// Shared tables seen from a farm file: the shared files are attached to the farm file's
// connection; these keep the farm file's view of them in place.
void pBorraVinculos(clsConexionBD& conexion);
void pVinculaTablasComunes(clsConexionBD& conexion);
bool pVinculaTabla(clsConexionBD& conexion, const QString& nombreLocal, const QString& cadenaConexion,
                   const QString& tablaOrigen);
// The link set of the farm file, run after the connections open.
void pVinculaExplotacion();

// Work tables are the session's own: each is made in the temporary schema of the connection it
// is given (clsConexionBD::fCreaTablaSesion) under its own name, filled and read there, and gone
// when that connection closes, so two users printing at once never see or clear each other's
// rows. The report engine reads such a table on the connection that made it, whatever its row
// in the catalogue says. A table of the same name left in a file stays hidden behind it.
// The lists hold field 1 at index 0; at most 50 fields are created.
// pCreaTablaTrabajo empties the session's table of that name when there is one (its columns
// stay as they are), else makes it; it reports nothing (the next statement on it fails).
void pCreaTablaTrabajo(const QString& tabla, clsConexionBD& conexion, const QStringList& nombres,
                       const QVector<int>& tipos, const QVector<int>& tamanos);
// The same table made anew with the lists' columns; false with the error on `conexion`.
bool fCreaTablaTrabajo(const QString& tabla, clsConexionBD& conexion, const QStringList& nombres,
                       const QVector<int>& tipos, const QVector<int>& tamanos);
// A fill of a work table is one unit of the session (UnidadTrabajo::SoloSesion): the rows are
// all written or none. fLlenaTablaSesion inserts `filas` (one value per column of `columnas`,
// in order); fLlenaTablaSesionConsulta inserts what `consulta` selects (one column per name of
// `columnas`, its values bound). False at the first refused statement, with the fill rolled
// back and the back-end's error in `numero` (Jet number) and `error` (its text).
bool fLlenaTablaSesion(clsConexionBD& conexion, const QString& tabla, const QStringList& columnas,
                       const QVector<QVector<QVariant>>& filas, int& numero, QString& error);
bool fLlenaTablaSesionConsulta(clsConexionBD& conexion, const QString& tabla, const QStringList& columnas,
                               const QString& consulta, const QVariantList& valores, int& numero,
                               QString& error);
// Connection codes: 0 gConTablas, 1 gConFiches, 2 gConDatos, 3 gConFiches2.
clsConexionBD& fConexionPorCodigo(int codigo);
bool pCreaClavePrimaria(const QString& tabla, const QStringList& campos, int conexion = 3);
bool pCreaIndice(const QString& tabla, const QStringList& campos, const QString& nombreIndice,
                 int conexion = 3);
void pCreaClavePrimariaSQL(const QString& tabla, const QStringList& campos, clsConexionBD& conexion);
// Name of an index in the database: index names are kept per table.
QString fNombreIndiceBD(const QString& tabla, const QString& indice);
// Drops the session's table of that name, or else the file's table; an unopened connection is
// opened on `ruta`.
void pBorraTabla(clsConexionBD& conexion, const QString& tabla, const QString& ruta);
void pBorraTablaConexion(clsConexionBD& conexion, const QString& tabla);
int fPruebaTabla(const QString& tabla);
void pBorraFilasUsuario(const QString& tabla);
bool fAbreTablaBD(std::unique_ptr<clsTablaBD>& registros, clsConexionBD& conexion,
                  clsConexionBD& conexionEmpresas, const QString& sql, const QString& tabla,
                  const QVariantList& valores = {});
bool fAbreTablaBDModo2(std::unique_ptr<clsTablaBD>& registros, clsConexionBD& conexion,
                       clsConexionBD& conexionEmpresas, const QString& sql, const QString& tabla,
                       const QVariantList& valores = {});
void pLeeLineaAlbaran(clsTablaBD& registros, const QString& anio, const QString& almacen,
                      const QString& albaran, const QString& moneda, const QString& nroLinea,
                      bool& encontrado);
void pLeeLineaPedido(clsTablaBD& registros, const QString& anio, const QString& oficina,
                     const QString& pedido, const QString& moneda, const QString& nroLinea,
                     bool& encontrado);

// Direct execution: 0 done, 1 failed, 2 locked by another user.
int fEjecutaSQL(const QString& sql, const QVariantList& valores = {});
int fEjecutaSQLTablas(const QString& sql, const QVariantList& valores = {});

// Report-formula and SQL text.
QString fFechaCrystal(const QDate& fecha);
QString fFechaCrystal2(const QDate& fecha);
QString fSqlIsNull(const QString& expresion);
QString fSqlRedondeo(const QString& expresion);
