#pragma once
// The roll-back of the working farm to a date, and the restore of its safety copies.
//
// A roll-back keeps a safety copy first, in the folder CopiaLibro of the data folder (server:
// of the program folder): under the name K = "fiches" + farm + ddmmyyyy + hhmmss of the
// moment, the farm file as K.db (taken with the online backup, nothing closed) or, on the
// server, the farm's schema as K.dump, and the counters file K: the farm's eight register-book
// values as one 66-byte record. Then one unit of work on the farm connection (which holds the
// farms file and the shared-tables file too) undoes the register-book lines after the date,
// newest first, deletes the farm's dated rows after the date from the registers, recounts the
// counters from the lines kept and deletes the lines after the date; a failure anywhere leaves
// every table as it was. The safety copy stays whatever the outcome.
// The restore puts a chosen copy back: the copy checked, then the farm's tables and its eight
// counters in one unit (server: one script in a single transaction).

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/Avisos.h"

// The eight values of the counters file, in the record's order.
struct clsContadoresRetroceso {
    double ultimoNumeroPagina = 0, totalMachos = 0, totalHembras = 0;  // Explotaciones
    double ultHoja = 0, numLinea = 0, numOrden = 0, numMachos = 0, numHembras = 0;  // ContadorHojas
};

// The record: the eight values as IEEE-754 little-endian doubles, then CR LF (66 bytes).
QByteArray fRegistroContadores(const clsContadoresRetroceso& c);
// False when the bytes are not one whole record.
bool fLeeRegistroContadores(const QByteArray& registro, clsContadoresRetroceso& c);

inline QString fNombreCarpetaLibro() { return QStringLiteral("CopiaLibro"); }
// The folder of the safety copies: CopiaLibro of the data folder, or of the program folder on
// the server (not made here).
QString fCarpetaCopiasLibro();
// The base name of a copy of farm `codigo` (two digits) at `momento`.
QString fNombreCopiaLibro(const QString& codigo, const QDateTime& momento);
// The moment a roll-back names its copy by; the tests put theirs in its place.
std::function<QDateTime()>& gRelojRetroceso();

// The farm's eight values as they stand (its row of Explotaciones, the first of its
// ContadorHojas rows); false when either row is missing or a read fails.
bool fLeeContadoresRetroceso(const QString& codigo, clsContadoresRetroceso& c);
// Writes the counters file `nombre` in CopiaLibro (made when missing) through a file that
// replaces any of that name only when it is complete; false with the reason.
bool pGuardaContadores(const QString& nombre, const clsContadoresRetroceso& c, QString& error);

// The outcome of a roll-back.
enum class ResultadoRetroceso {
    Hecho,           // committed
    SinContadores,   // the farm has no Explotaciones or ContadorHojas row: nothing done
    SinCopia,        // the safety copy could not be made: nothing changed
    Abortado,        // the unit rolled back: nothing changed but the safety copy
};

struct clsRetroceso {
    QDate fecha;  // lines and rows dated after it are undone
    // After each line undone (done, total = lines + 1), and at the end.
    std::function<void(int hechos, int total)> progreso;
    // Out: the base path of the safety copy (in CopiaLibro), the database error that aborted
    // the run (empty for a failed recount) and the lines undone.
    QString copia, error;
    int lineas = 0;
};

// The whole roll-back of the working farm: the safety copy, then pBorraPosteriores.
ResultadoRetroceso fRetrocedeExplotacion(clsRetroceso& r);
// The roll-back proper inside the caller's unit (step by step as described above); false with
// `r.error` the database error, or empty when the recount found no line to count from.
bool pBorraPosteriores(clsRetroceso& r);
// The recount from the newest line kept: sheet, the totals carried into it, the farm's first
// open sheet. False when there is no line kept, it stands on a placeholder sheet, or the sheet
// before it has no lines (on sheet 1 the totals carried are 0 and 0).
bool pRecalculaContadores(const QDate& fecha, bool& correcto, QString& error);

// The farm tables with a date whose rows after the roll-back date go, with their date column,
// in the order of their deletion (the lines of free movement documents by their header's date,
// before it).
struct clsTablaFechada {
    const char* tabla;
    const char* fecha;
};
const QVector<clsTablaFechada>& fTablasFechadas();

// One safety copy in CopiaLibro.
struct clsCopiaLibro {
    QString fichero;   // "fiches0315122026103005.db"
    QString codigo;    // "03"
    QDateTime momento;
    bool conHora = false;
    QString texto;     // "Fichero..: fiches03 Fecha 15/12/2026 10:30:05"
};
// The copies of this back-end (.db embedded, .dump server) whose name is a safety copy's and
// whose farm the installation has, newest first; CopiaLibro is made when missing.
QVector<clsCopiaLibro> pCargaCopiasLibro();

// The outcome of a restore.
enum class ResultadoRestauracionLibro {
    Hecho,
    NoValida,      // the copy or its counters file is damaged: nothing changed
    Fallida,       // the restore failed: nothing changed
};
struct clsRestauracionLibro {
    QString fichero;            // the copy's file name in CopiaLibro
    std::function<void()> avance;
    bool sinContadores = false;  // out: the counters file was missing, the tables alone restored
    QString error;               // out: the message of a copy not valid or a failure
    clsAvisos avisos;            // out: what the farm's file told when it could not be joined, shown before the result
};
// The copy checked, then put back over its farm with its counters.
ResultadoRestauracionLibro pRestauraCopiaLibro(clsRestauracionLibro& r);
// The statements that write the counters of `c` back for farm `codigo` on the server.
QString pRestauraContadores(const QString& codigo, const clsContadoresRetroceso& c);
