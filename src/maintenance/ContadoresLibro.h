#pragma once
// The register-book counters of a farm recounted from a sheet on: the lines of the book from
// that sheet, where the book then ends (20 lines a sheet), and the write of the farm's counters
// in Explotaciones and ContadorHojas. The counter regeneration (command 1119) runs it whole;
// the pieces serve any repair that puts the counters back after the book changed.

#include <QString>

class IPreguntas;
class clsAvisos;
class clsConexionBD;

// Lines of the standard register book on one sheet.
constexpr long kLineasHojaLibro = 20;

// Where the book ends when `lineas` lines stand from sheet `hoja` on.
struct tContadoresLibro {
    double hoja = 1;     // first sheet regularised (Explotaciones.UltimoNumeroPagina)
    long lineas = 0;     // lines from that sheet on
    long hojas = 0;      // sheets those lines fill (rounded up)
    long ultimaLinea = kLineasHojaLibro;  // line of the last one on its sheet (20 on a full sheet or none)
    double ultHoja = 0;  // the book's last sheet: hoja - 1 + hojas
    double orden = 0;    // the last order number: 20 (hoja - 1) + lineas
};
tContadoresLibro fCalculaContadoresLibro(double hoja, long lineas);

// Census cards of the farm by sex, provisional cards ('P') left out. False when a count cannot
// be read (the counts not read stay 0).
bool fCuentaCensoPorSexo(clsConexionBD& fiches, const QString& idExp, long& machos, long& hembras);
// Register-book lines of the farm on sheet `hoja` or later; false when they cannot be counted.
bool fCuentaLineasDesdeHoja(clsConexionBD& fiches, const QString& idExp, double hoja, long& lineas);

// What the counters of the farm become.
struct tEscrituraContadores {
    tContadoresLibro libro;
    double machosCenso = 0, hembrasCenso = 0;  // Explotaciones.TotalMachos / TotalHembras
    double machosHoja = 0, hembrasHoja = 0;    // ContadorHojas.NumMachos / NumHembras
};
// Inside the caller's unit: the farm's Explotaciones row (first sheet, census totals), every
// ContadorHojas row of the farm (last sheet, line and order number, the totals carried into
// the sheet) and, from sheet 1, order number 1 for the line with the farm's lowest. False with
// the message to show when a write was refused or found no row; the caller rolls back.
bool fEscribeContadoresLibro(const QString& codigo, const tEscrituraContadores& e, QString& mensaje);

// The counter regeneration of the working farm from the three fields as typed (sheet, male
// and female totals of the previous sheet's last line): the checks, the question when the sheet
// was already updated (put through `preguntas`, before anything is written), the summary, the
// write in one unit and the end message, those told in `avisos` in order. True when the
// counters were written; the caller then runs the book generation of the farm's region.
bool pRegeneraContadores(const QString& hoja, const QString& machos, const QString& hembras, IPreguntas& preguntas,
                         clsAvisos& avisos);

// The checks of the three fields (0 the sheet, 1 males, 2 females) on their text: the message
// to show, empty when the field is right.
QString fErrorCampoContadores(int campo, const QString& texto);

// ---- the treatment book ----
// The sheet typed for the treatment book's counters (0 resets them): the message when it is
// refused (a negative sheet, or sheet × lines a sheet beyond the farm's treatment rows), empty
// when it is accepted.
QString fErrorHojaTratamientos(double hoja, int lineasHoja, long tratamientos);
// In one unit: every ContadorHojas row of the farm gets NumOrdenTrat = lines a sheet × sheet and
// NumHojaTrat = sheet. False when the update was refused or found no row (numero: the
// database's error number, 0 when it found no row).
bool fEscribeContadoresTratamientos(const QString& codigo, double hoja, int lineasHoja, long& numero,
                                    QString& descripcion);
