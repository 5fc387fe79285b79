#pragma once
// The restore of a backup, for every farm of it or for one. Nothing is replaced before every
// file the restore uses has been checked against the manifest (size and SHA-256), each database
// file read without writing (integrity check, the tables of its kind), the layout number found
// not above this program's and, on the server, the dump found to hold the schemas wanted.
// Every farm, embedded: the live files are first copied into the data folder's Restauracion
// with a marker naming them, then each is written in place from its copy in the backup (other
// processes see the old file or the new one); the marker and the copies go when all are done,
// and after a failure, or at the next start after a crash, the copies are written back.
// One farm: one unit of work puts the backup's farm file into the live one, table by table, and
// its counters into the farm's rows of Explotaciones and ContadorHojas, then its reader folder;
// nothing else changes.
// Server: the chosen schemas replaced by one script run as a single transaction.

#include <QString>
#include <QStringList>
#include <functional>

class clsAvisos;

class clsConexionBD;

#include "maintenance/copias/CopiaEnLinea.h"
#include "maintenance/copias/ManifiestoCopia.h"

// "La copia de seguridad de <folder> no es válida: <file>"
QString fTextoCopiaNoValida(const QString& carpeta, const QString& fichero);

// The files of the backup that the restore of `explotacion` (empty: every farm) uses: every
// one, or for one farm its database file (the dump on the server) and its reader folder.
QVector<clsFicheroCopia> fFicherosRestauracion(const clsManifiestoCopia& m, const QString& explotacion);

// Checks the backup in `carpeta` for the restore of `explotacion`: false with `fichero` the one
// at fault (the manifest when it is missing, foreign or newer than this program).
bool fVerificaCopia(const QString& carpeta, const QString& explotacion, clsManifiestoCopia& m, QString& fichero);

// Bytes the restore needs on the data folder's volume, and whether they are there.
bool fHayEspacioRestauracion(const QString& carpeta, const clsManifiestoCopia& m, const QString& explotacion);

// The restore of a checked backup (after the user agreed); `progreso` after each file. The
// session's working farm is opened again afterwards, as a change of farm opens it. What the
// farm's file told when it could not be joined is added to `avisos`, for the window to show
// before the restore's result.
bool fRestauraCopia(const QString& carpeta, const clsManifiestoCopia& m, const QString& explotacion,
                    const std::function<void(int hechos, int total)>& progreso, clsErrorCopia& error, clsAvisos& avisos);

// One farm of the embedded back-end: the farm file `rutaCopia` (a checked copy, attached for
// reading only) put into farm `codigo`'s file in one unit of work, every table of the live file
// replaced by the rows of the copy (the columns both have), and the counters, when given,
// written to the farm's rows of Explotaciones and ContadorHojas.
bool fRestauraExplotacion(const QString& rutaCopia, const QString& codigo, const clsContadoresExplotacion* contadores,
                          clsErrorCopia& error, clsAvisos& avisos);

// The same with what writes the counters inside the unit, after the tables (given the unit's
// connection and the schemas of the shared-tables and farms files; false stops the restore with
// nothing changed, the connection's error noted), and `avance` after each statement of the
// tables, so that a long restore can show its progress.
using fEscribeContadoresRestauracion =
    std::function<bool(clsConexionBD& con, const QString& esquemaTablas, const QString& esquemaEmpresas)>;
bool fRestauraExplotacionCon(const QString& rutaCopia, const QString& codigo, const fEscribeContadoresRestauracion& contadores,
                             const std::function<void()>& avance, clsErrorCopia& error, clsAvisos& avisos);

// Server: the schemas `esquemas` of the dump `volcado` (a checked one) put in place of the live
// ones by one script run as a single transaction, with the counters, when given, written to
// their farm's rows of Explotaciones and ContadorHojas in it; all or nothing.
bool fRestauraVolcado(const QString& volcado, const QStringList& esquemas, const clsContadoresExplotacion* contadores,
                      clsErrorCopia& error);

// The same with `sqlFinal` (statements ended by ";", empty for none) run after the schemas in
// the same transaction.
bool fRestauraVolcadoCon(const QString& volcado, const QStringList& esquemas, const QString& sqlFinal, clsErrorCopia& error);
// True when the dump holds a table of each schema (pg_restore's list of its entries).
bool fVolcadoTieneEsquemas(const QString& volcado, const QStringList& esquemas);
// The checks of a farm file copy: its integrity, and the table of a farm file in it; false with
// the reason in `resultado`.
bool fVerificaFicheroExplotacion(const QString& ruta, QString& resultado);

// At start: a restore of every farm that did not end is undone, and the copies and the lock a
// restore killed before or after its writes left go. 0 nothing to undo (or another process is
// still restoring), 1 the replaced files written back, 2 they could not be (error).
int fRecuperaRestauracion(const QString& carpetaDatos, QString& error);
// The same with what the user is to be told added to `avisos`, as the start calls it.
void pRecuperaRestauracion(const QString& carpetaDatos, clsAvisos& avisos);
