#pragma once
// The backup of the installation while the program runs, for every farm or for one. What goes
// in: the database files of the data folder (every *.db but temporal.db, or Empresas.db,
// Tablas.db and every *NN.db; on the server a dump of the schemas empresas, tablas and every or
// that farm's schema), the breed-conversion file RazaFra.Qen, the data folder's workbooks, the
// reader tree Lector of the program folder (all, or Lector/NN) and its FicAltas/FicBajas reader
// files. The database files are one moment of the installation: the farms file and the
// shared-tables file are read-locked together while they are copied and while every farm file
// changed since its own copy is copied again, so no unit of work that writes them is half in
// the backup (the server's dump has its own snapshot).
// A failed copy leaves no folder behind and logs nothing; a complete one is logged in Copias.
// The folder of a backup killed while it wrote ("<name>.tmp") goes at the next backup into that
// place and at the next start; a running backup holds a lock beside its folder that keeps it.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "maintenance/copias/CopiaEnLinea.h"

struct clsPiezaCopia {
    QString origen;        // full path of the source (empty for the server's dump)
    QString nombre;        // its path inside the backup
    QString destino;       // "datos" or "programa"
    bool baseDatos = false;
    qint64 tamano = 0;
};

struct clsPlanCopia {
    QString ubicacion;      // the chosen location; the backups go into its CopiaSegVacuno
    QString explotacion;    // two digits, or empty for every farm
    bool servidor = false;
    QStringList esquemas;   // server: the schemas dumped
    QVector<clsPiezaCopia> piezas;
    qint64 tamano = 0;      // bytes to write (on the server, an estimate of the dump)
};

// The outcome of a backup: its folder and how long the shared-tables file was read-locked by it.
struct clsResultadoCopia {
    QString carpeta;
    qint64 msBloqueoTablas = 0;
};

// Free bytes at a location (fEspacioLibre); the tests put theirs in its place.
std::function<qint64(const QString& ruta)>& gEspacioLibreCopias();

// What a backup of the working installation into `ubicacion` copies: every farm (explotacion
// empty) or that one.
bool fPlanCopia(const QString& ubicacion, const QString& explotacion, clsPlanCopia& plan, clsErrorCopia& error);
// True when the location has room for it.
bool fHayEspacioCopia(const clsPlanCopia& plan);
// Makes the backup: the dated folder, written as "<name>.tmp", its manifest last, renamed when
// complete; then the row of Copias. `progreso` after each file (done, total).
bool fGeneraCopia(const clsPlanCopia& plan, const QString& usuario,
                  const std::function<void(int hechos, int total)>& progreso, clsResultadoCopia& resultado,
                  clsErrorCopia& error);

// Removes the unfinished backup folders ("<name>.tmp") of the CopiaSegVacuno folder `base` whose
// backup no longer runs; a finished backup is never touched. Returns how many went.
int fQuitaCopiasSinTerminar(const QString& base);
// The same in every CopiaSegVacuno folder this installation has made backups into (at start).
int fQuitaCopiasSinTerminar();

// The layout number of this program (the highest step of the structure upgrade).
int fNumeroEstructura();
// The two-digit farm codes of the farm database files in a list of file names.
QStringList fExplotacionesFicheros(const QStringList& nombres);
