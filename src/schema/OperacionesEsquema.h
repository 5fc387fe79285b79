#pragma once
// Operations of the schema over a connection handle, the same on the embedded back-end
// (SQLite, where a handle may address an attached file) and on the server (PostgreSQL, one
// schema per file): existence tests without regard to case, creation of a declared table with
// its key, indexes, first rows and catalogue row, columns added with their first value, columns
// retyped (a rebuild of the table that keeps its rows), indexes named per table and key changes.
//
// Jet index names are per table; the database's are per file. An index is stored under
// fNombreIndiceFisico (the data layer's per-table name) and read back under its Jet name. The primary key of
// a table is its unique index "PrimaryKey" (its columns are NOT NULL when the table is created
// with it), so it can be rebuilt on either back-end like any other index.
//
// Every failing statement is written to the log (category "pradomar.esquema") with its SQL text
// and the back-end's error, and reported through the result.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "schema/AvisoEstructura.h"
#include "schema/Esquema.h"

class UnidadTrabajo;

Q_DECLARE_LOGGING_CATEGORY(lcEsquema)

struct clsColumnaBD {
    QString nombre;
    int tipo = TipoCampo::Texto;  // Jet type code read back from the definition
    int tamano = 0;               // Text size
    bool noNulo = false;
    QString tipoDeclarado;
};

struct clsIndiceBD {
    QString nombre;         // Jet name ("PrimaryKey")
    QString nombreFisico;   // name in the database
    QStringList campos;
    bool unico = false;
};

// Quoted identifier.
QString fIdentificador(const QString& nombre);
// The table's name qualified by the schema of the file the handle addresses.
QString fTablaCalificada(const clsConexionBD& con, const QString& tabla);
QString fNombreIndiceFisico(const QString& tabla, const QString& indice);
// The condition of a declared partial index (empty for an index of all the rows or none
// declared): an index made again, in a rebuilt or copied table, keeps the rows it held.
QString fCondicionIndice(const QString& tabla, const QString& indice);

// ---- reading the layout ----
// While an upgrade runs, what is read of the layout is kept until the next change made
// through these operations (a run reads every table's columns many times).
void pIniciaCacheEsquema();
void pTerminaCacheEsquema();
void pOlvidaCacheEsquema();  // after a rollback that undid a change of the layout

bool fExisteTablaBD(const clsConexionBD& con, const QString& tabla);
bool fExisteColumnaBD(const clsConexionBD& con, const QString& tabla, const QString& columna);
QVector<clsColumnaBD> fColumnasBD(const clsConexionBD& con, const QString& tabla);
bool fTipoColumnaBD(const clsConexionBD& con, const QString& tabla, const QString& columna,
                    int& tipo, int& tamano);
QVector<clsIndiceBD> fIndicesBD(const clsConexionBD& con, const QString& tabla);
bool fExisteIndiceBD(const clsConexionBD& con, const QString& tabla, const QString& indice);
// Fields of the named index (empty when there is none).
QStringList fCamposIndiceBD(const clsConexionBD& con, const QString& tabla, const QString& indice);
// Local tables of the handle's file (schema tables of the engine left out).
QStringList fTablasBD(const clsConexionBD& con);

// ---- changing the layout ----
// Runs one statement; a failure is logged and returns false.
bool fEjecutaEsquema(clsConexionBD& con, const QString& sql, const QVariantList& valores = {});
// Creates the table of the declaration with its key, indexes and first rows, all or nothing.
// An existing table of that name (any case) is left as it is and counts as success.
bool fCreaTabla(clsConexionBD& con, const clsTablaDecl& tabla);
bool fCreaIndice(clsConexionBD& con, const QString& tabla, const clsIndiceDecl& indice);
bool fBorraIndice(clsConexionBD& con, const QString& tabla, const QString& indice);
// Makes `campos` the primary key (index PrimaryKey) of the table, all or nothing.
bool fCambiaClave(clsConexionBD& con, const QString& tabla, const QStringList& campos);
// Adds the columns the table lacks and writes their first value into every existing row, all
// or nothing. Columns the table has already are left alone. `despues`: statements run in the
// same transaction after the first values, when at least one column was added.
bool fAnadeColumnas(clsConexionBD& con, const QString& tabla, const QVector<clsColumnaDecl>& columnas,
                    const QStringList& despues = {});
// Gives the column a new type and size, keeping every row: the table is rebuilt with the same
// columns, indexes and values. `expresion` converts the old value (default: a plain cast).
bool fCambiaTipoColumna(clsConexionBD& con, const QString& tabla, const QString& columna, int tipo,
                        int tamano, const QString& expresion = QString());
bool fBorraTablaBD(clsConexionBD& con, const QString& tabla);

// ---- the catalogue Tablas (farms file) ----
// Inserts the row when the catalogue has no row of that name; true when the row is there.
bool fInsertaFilaCatalogo(const clsFilaCatalogo& fila);
// Sets PK and CamposIndice of the row of that name (when there is one).
bool fActualizaClaveCatalogo(const QString& nombre, const QString& pk, const QString& camposIndice);

// ---- declared tables on the connections of fConexionesEsquema ----
// Creates the declared table on its file when it is missing, then its catalogue row when
// missing. True when the table exists afterwards. `comoCreada` builds the first layout.
bool fAseguraTabla(const QString& nombre, bool comoCreada = false);
// Adds those of the named declared columns that the table lacks (a missing table: nothing,
// false). With an empty list, every declared column.
bool fAseguraColumnas(const QString& tabla, const QStringList& columnas = {});
// Creates the declared indexes (all, or those named) that the table lacks.
bool fAseguraIndices(const QString& tabla, const QStringList& indices = {});
// The table exists on the file of that letter and lacks the column.
bool fFaltaColumna(char fichero, const QString& tabla, const QString& columna);
// Ends a unit of the upgrade by its outcome: committed when `ok`, else rolled back. True only
// when committed.
bool fTerminaUnidad(UnidadTrabajo& unidad, bool ok);
// fAnadeColumnas on the connection of a file letter; a missing table: nothing, false.
bool fAnadeColumnasEn(char fichero, const QString& tabla, const QVector<clsColumnaDecl>& columnas,
                      const QStringList& despues = {});
// Gives every row of the table the farm code in IdExp. The rows are looked at first, so a table
// whose rows all carry the code is only read.
bool fFijaCodigoExplotacion(clsConexionBD& con, const QString& tabla, const QString& codigo);
// Columns of a declared table, by name, for adding them to another table of the same line.
QVector<clsColumnaDecl> fColumnasDeclaradas(const QString& tabla, const QStringList& columnas);

// Codes of every farm of `Explotaciones`, written with two digits, in the order read. `leidos`
// (when given) tells a read that failed from a file without farms.
QStringList fCodigosExplotaciones(bool* leidos = nullptr);
