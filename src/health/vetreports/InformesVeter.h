#pragma once
// The veterinary service reports: the registration certificates of entries and exits of a farm
// that no report has covered yet are copied into a new numbered report (CabeAltCertiVeter, its
// animals in LineAltCertiVeter, 'A' from entries and 'B' from exits) and marked as reported
// (Veterinario 'S', NumRegVeter, FecRegVeter); then the report is printed (LInfVeter).
//
// Each farm is one unit of work over its own file (a handle of its own, never by pointing
// gConFiches elsewhere) and its counter row ContaCerti.UltCerVeter of the shared file: the number
// is drawn inside the unit, first, so two users never draw one number, the second finds the
// certificates the first took already marked, and a farm with nothing to report uses none.
// Messages wait until the unit has ended; the print follows the commit.

#include <QDate>
#include <QPair>
#include <QString>
#include <QVector>
#include <functional>

class clsConexionBD;
class clsAvisos;

// Progress of a walk: done of total.
using ProgresoVeter = std::function<void(int hechas, int total)>;

struct tGeneracionVeter {
    bool masiva = false;   // every farm of Parametros, every unreported certificate
    QDate desde, hasta;    // otherwise the working farm's certificates dated in the range, both days
    bool impresora = false;
    ProgresoVeter progresoExplotaciones, progreso;
    // The run's notices as they arise, between farms (no unit open): the window shows them there.
    std::function<void(clsAvisos&)> pAvisos;
    // Set by the run: the reports made, farm and number, in order.
    QVector<QPair<QString, QString>> hechos;
};

enum class ResultadoVeter {
    Hecho,        // committed, its number in `numero`
    SinDatos,     // nothing to report: rolled back, no number used
    SinContador,  // the farm has no usable counter: rolled back
    Fallo         // a statement failed or the file did not open: rolled back
};

// The run: the farms of Parametros (the working farm alone outside the collective mode) that
// take part in the certification (Explotaciones.CertificaSN 'S'), each in its own unit, each
// report printed after its commit. False when the list was empty or a failure ended the run
// (the farms done stay committed); the messages have gone to g.pAvisos.
bool fGeneraInformesVeter(tGeneracionVeter& g);

// One farm's report in one unit; its messages in `avisos`, for after it. No print.
ResultadoVeter fGeneraInformeExplotacion(const QString& farm, const tGeneracionVeter& g, QString& numero,
                                         clsAvisos& avisos);

// Inside the caller's unit: the farm's next report number, five digits, drawn from
// ContaCerti.UltCerVeter (an empty counter counts as 0). `correcto` false with the counter's
// message kept in `avisos` when the farm has no counter row or its value is not a number, and
// with the database's own text when a statement failed.
void fDameContadorVeter(QString& numero, bool& correcto, const QString& explotacion, clsAvisos& avisos);

// Prints one report of a farm (previewed, or straight to the printer) with the headings of
// Parametros and Explotaciones; false with "Error en el fichero de Parámetros", "Error en el
// fichero de Explotaciones" or the report's own error in `avisos`.
bool pImprimeInformeVeter(const QString& numero, const QString& explotacion, bool impresora, clsAvisos& avisos);
