#pragma once
// Creation of database files: a new farm's file with its core tables, folders and counters
// (pCreaBaseExplotacion), and the first start on a data folder without databases
// (fCreaInstalacion: Empresas.db, Tablas.db and the default farm "99"). What went wrong (and what
// the upgrade run on the new files had to tell) is added to `avisos`, in the order it arose, for
// the caller to show once the call has ended.

#include <QString>
#include <memory>

#include "schema/Esquema.h"

class clsAvisos;
class clsConexionBD;

// The four handles of a farm's files over one physical connection: the farm file as main,
// the shared-tables file and the farms file attached to it.
struct clsFicherosExplotacion {
    std::shared_ptr<clsConexionBD> fiches, fiches2, tablas, empresas;
    QString codigo, carpetaDatos, rutaFiches;
    // Opens the files of farm `codigo` in the data folder. False when a file is missing or
    // cannot be opened.
    bool fAbre(const QString& carpetaDatos, const QString& codigo);
    void pCierra();
    clsConexionesEsquema fConexiones() const;
};

// Path of a file of the data folder (embedded files matched without regard to case; on the
// server the folder is the server path).
QString fRutaDatos(const QString& carpetaDatos, const QString& fichero);
QString fNombreFicheroExplotacion(const QString& codigo);  // "Fiches07.db"

// Creates an empty database file of that name in the data folder of fConexionesEsquema.
// `ok` becomes false when it could not be created (an existing file is not touched).
void pCreaBaseDatos(const QString& nombre, bool& ok, clsAvisos& avisos);
// Deletes the file when it exists; when it does not, `ok` becomes false.
void pBorraFicheroDatos(const QString& ruta, bool& ok);

// SQL text builders from a field list and a value list, "(a, b)" and "(1, 2)".
QString fSqlInsert(const QString& tabla, const QString& campos, const QString& valores);
QString fSqlUpdate(const QString& tabla, const QString& campos, const QString& valores);

// A new farm's file with its six core tables, its premium folders and its counter rows in the
// shared-tables file, then brought to the current layout (the upgrade run on the new file with the
// shared files of fConexionesEsquema, as its first opening would); then the upgrade of the working
// farm (when its connections are open).
// `ok` is false when the file was not created or a counter row was not written. The working
// farm's connections are not touched: the new file is built on a connection of its own.
void pCreaBaseExplotacion(const QString& codigo, bool& ok, clsAvisos& avisos, double ultimaPagina = 1,
                          double machos = 0, double hembras = 0);

// First start on a data folder: creates what is missing of Empresas.db, Tablas.db and the
// farm "99", runs the upgrade on them and leaves them closed. Files that are there are kept;
// a file that is not a database, or a folder that cannot be written, is reported and nothing
// is created. False on any failure, with the files this call created removed again.
bool fCreaInstalacion(const QString& carpetaDatos, clsAvisos& avisos);
