#pragma once
// The farms of the installation: the farm code and its files, the checks of the farm window
// that need no widgets, the save of a farm (a new farm with its file, counters and folders)
// and the deletion of a farm with everything that belongs to it.

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QAbstractItemModel;
class IPreguntas;
class clsAvisos;
class clsConexionBD;
struct clsErrorBD;
class clsTablaBD;

// Options of the farm window's fixed-option fields.
extern const char* const kOpcionesSexoExplotacion;      // field 34
extern const char* const kOpcionesCertificacion;        // field 16

// The farms of the farms file as stored, by their number: the Id and Nombre of each row.
// False when the read failed.
bool fLeeExplotaciones(QVector<QVector<QVariant>>& filas);

// ---- farm code ----
// The two-character code of a farm number ("7" and "07" give "07", "12" gives "12"); empty
// when the text is not a farm number from 1 to 99.
QString fCodigoFicheroExplotacion(const QString& id);
// The number as Explotaciones.Id keeps it ("07" gives "7").
QString fIdExplotacion(const QString& codigo);

// ---- farm files ----
// True when the data folder holds the database file of the farm (two-character code).
bool fExisteBaseExplotacion(const QString& codigo);
// True when every farm named in the column of the grid's rows has its file; otherwise the
// missing ones told once in `avisos` ("Las siguientes explotaciones no se encuentran: ...").
bool fExistenBasesExplotacion(const QAbstractItemModel& grid, int columna, clsAvisos& avisos);
bool fExistenBasesExplotacion(const QStringList& valores, clsAvisos& avisos);

// ---- saving ----
using FilaExplotacion = QVector<QPair<QString, QVariant>>;  // column, value

// A new farm: its Explotaciones row, its database file with the core tables, its counter rows
// and limits row in the shared-tables file and its premium folders; then the upgrade of the
// working farm. A failure at any step leaves nothing of it (no row, no counters, no file, no
// folder made here) and the working farm's connections untouched. `codigo`: two characters.
// The saves show nothing: a failure's notice is added to `avisos`, for the window to show.
bool fCreaExplotacion(const FilaExplotacion& fila, const QString& codigo, double ultimaPagina,
                      double machos, double hembras, clsAvisos& avisos);
// An existing farm: its row, then the farm unit of its census animals and dams on the
// working farm's file, in one transaction.
bool fModificaExplotacion(const QString& id, const FilaExplotacion& fila, const QString& granja, clsAvisos& avisos);

// ---- deletion ----
// Removes a premium folder (a path relative to the premium folders' base, such as "PrimasMa/07"):
// the files in it, then the folder. A folder that does not exist is left alone.
bool pBorraCarpeta(const QString& relativa);
// The farm row of Explotaciones (Id as stored, its official code for the question): asks,
// checks that it is not the working farm, asks again, and only then removes the row, the
// farm's counter rows, its premium folders and its database file. True when it was deleted.
// The two questions go through `preguntas` (before the unit opens), the notices into `avisos`.
bool pBorraExplotacion(const QString& id, const QString& codigoOficial, IPreguntas& preguntas, clsAvisos& avisos);

// ---- the farm rows the windows read ----
// The query of the farms' list: Id, official code, name, address, town, province and telephone.
QString fSqlListaExplotaciones();
// The rows of that query; false when it could not be read.
bool fLeeListaExplotaciones(QVector<QVector<QVariant>>& filas);
// Opens `tabla` on the farm's row of Explotaciones (`id` as stored), for the farm window.
bool fAbreFichaExplotacion(clsTablaBD& tabla, const QString& id);
// A farm row stored under either form of its number ("7" or "07").
bool fExisteIdExplotacion(const QString& id, const QString& codigo);
// A farm row with that official code.
bool fExisteCodigoOficial(const QString& codigoOficial);
// The name and official code of the farm `id`; false when there is no such row.
bool fNombreYCodigoOficial(int id, QString& nombre, QString& codigoOficial);
// The official code of the farm `id` in the companies file `empresas` (without it, the session's);
// false when there is no such row.
bool fCodigoOficialExplotacion(clsConexionBD& empresas, const QString& id, QString& codigoOficial);
bool fCodigoOficialExplotacion(const QString& id, QString& codigoOficial);
// The columns `columnas` (names of the program's own) of the farm `id`'s row in `empresas`;
// false when there is no such row or it could not be read.
bool fColumnasExplotacion(clsConexionBD& empresas, const QString& id, const QStringList& columnas, QVector<QVariant>& fila);
// The same in the session's companies file.
bool fColumnasExplotacion(const QString& id, const QStringList& columnas, QVector<QVariant>& fila);
// A farm row under `id` in `empresas`.
bool fExisteExplotacionEn(clsConexionBD& empresas, const QString& id);
// The same; a read that failed gives false with its error in `error` (none when the row is
// simply not there).
bool fExisteExplotacionEn(clsConexionBD& empresas, const QString& id, clsErrorBD& error);
// The name of the farm of file code `codigo`; false when there is no such row or it could not be read.
bool fNombreExplotacion(const QString& codigo, QString& nombre);
// The name of the farm row whose Id is `id` (bound as given; "" for a null name); false when there
// is no such row or it could not be read.
bool fNombreDeIdExplotacion(const QVariant& id, QString& nombre);
// Every farm's id and name as stored (the backup window's list); false with the error when it
// could not be read.
bool fIdsYNombresExplotaciones(QVector<QVector<QVariant>>& filas, clsErrorBD& error);
