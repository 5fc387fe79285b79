#pragma once
// The selection of the animals of a slaughter-premium application (and of its quality-beef twin):
// the criterion groups of the window, the farm's age groups and the retention bands, the load of
// the exit lines that qualify, the checks of an animal added by its ear tag, the application's
// file number drawn from the per-farm, per-year counter, and the register-book sheets of an
// application. No widgets: the windows APrimSac and frmLisPrimSacCalidad sit on these.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "framework/CriteriosListado.h"
#include "platform/ErroresBD.h"

// The tables one kind of application works on.
struct clsTablasPrima {
    QString historia;  // the animals of the saved applications
    QString contador;  // the last file number per farm and year
    bool calidad = false;
};
const clsTablasPrima& fPrimaSacrificio();  // HistSacriGana, ConExptesSacri
const clsTablasPrima& fPrimaCalidad();     // HistSacriGanaCalidad, ConExptesCarCal

// The fields of the selection windows.
namespace CampoPrima {
constexpr int Raza = 0;        // mode, then four breed codes
constexpr int Destino = 5;     // mode, then four destinations
constexpr int Fecha = 10;      // mode (T/D), then the exit dates from and to
constexpr int Titulo = 13;
constexpr int Expediente = 14;
constexpr int Crotal = 15;
constexpr int Causa = 16;      // mode, then four exit causes
constexpr int Peso = 21;       // the carcass weight of the weight panel
constexpr int Animales = 22;   // quality beef: how many animals the load lists at most
}  // namespace CampoPrima
constexpr int kCamposPrimaSacrificio = 22;
constexpr int kCamposPrimaCalidad = 23;

// The criterion groups: breed, destination and cause (T/D/A of four codes) and the exit date
// (T/D; an empty date is today).
QVector<clsGrupoCriterio> fGruposPrima();

// An age group of the farm (GrupoPrimaSacri) or a retention band (GrupoRetencion): whole months
// of age at exit, both ends included; a band also the months of stay it requires.
struct clsBandaPrima {
    QString codigo;
    int desde = 0;
    int hasta = 0;
    int retencion = 0;
};

// Whether a farm (`empresa`, as typed in the group's window) already has the age group `codigo`.
bool fExisteGrupoPrimaSacri(const QString& codigo, const QString& empresa);

// The retention bands and the working farm's age groups, read once for a load.
struct clsBandasPrima {
    QVector<clsBandaPrima> retencion;
    QVector<clsBandaPrima> grupos;
    // False with the database's text when a table cannot be read.
    bool fLee(QString& error);
    // The first band or group that holds the age; nullptr for none.
    const clsBandaPrima* fRetencion(int edad) const;
    const clsBandaPrima* fGrupo(int edad) const;
};

// Whole months from one date to the other as an integer (0 for a missing date).
int fMesesPrima(const QDate& fin, const QDate& inicio);

// A listed animal: the grid's row.
struct clsAnimalPrima {
    QString codigo;
    QString numAbre;
    QString raza;
    QString nombreRaza;  // upper case; empty for a breed without its row
    int edad = 0;
    QString sexo;
    QDate fecNac;
    QString seCertifica;  // quality beef: upper case
};

enum class CargaPrima {
    Listados,   // at least one animal listed
    SinFilas,   // no exit line meets the criteria ("No existen Cabezas de Ganado ...")
    NingunApto, // exit lines, but none that qualifies
    SinBanda,   // an age without retention band: nothing listed
    Error       // a read failed (error holds the text)
};

struct clsFiltroPrima {
    QString seCertifica;  // "" every line, "S" or "N" only those lines (quality beef)
    int limite = 0;       // most animals listed (0 no limit)
};

// The load: the working farm's exit lines that meet the criteria and are in no saved
// application of the kind, by ear tag; an animal is listed when its stay reaches the retention
// of the band of its age and its age falls in an age group of the farm. `avance` is told of the
// rows examined (hechas, total). Error with the back-end's error.
CargaPrima fCargaPrima(const clsTablasPrima& tablas, const clsCriteriosListado& criterios, const clsFiltroPrima& filtro,
                       QVector<clsAnimalPrima>& animales, clsErrorBD& error,
                       const std::function<void(int hechas, int total)>& avance = {});

// The exit line of an animal of the farm (with an exit date): what an added animal's grid row and
// the entry and exit frames show.
struct clsLineaBajaPrima {
    QString codigo, numAbre, raza, sexo;
    QDate fecNac, fechaAlta, fechaBaja;
    QString causaAlta, procedencia, guiaAlta, causaBaja, destino, guiaBaja;
    QString seCertifica;
    int edad = 0;      // months from birth to exit
    int estancia = 0;  // months from entry to exit
};
// False when the farm has no exit line with a date for the code.
bool fLineaBajaPrima(const QString& codigo, clsLineaBajaPrima& linea);

enum class AnadePrima { Correcto, YaElegido, NoEnHistorico, EnPrimas, SinBaja, SinBanda, Estancia, SinGrupo, Error };
// The checks of an animal added by its ear tag, in order, against the codes already in the
// grid; on Correcto `linea` holds its exit line. `mensaje` is the refusal's own line.
AnadePrima fCompruebaAnadirPrima(const clsTablasPrima& tablas, const QString& crotal, const QStringList& elegidos,
                                 clsLineaBajaPrima& linea, QString& mensaje);

enum class ExpedientePrima {
    Correcto,    // the field holds a free number (drawn, or typed and padded to 18 digits)
    SinContador, // no counter row for the farm and the year
    Usado,       // the typed number is in a saved application
    NoNumerico,  // the typed number is not made of digits
    Error        // the database refused (error holds its Jet number; 3260 a lock that lasted)
};
// The file number of the field: an empty one draws the next free number of the farm and the
// current year in one unit of work (the counter row read locked, numbers already used skipped,
// the counter written); a typed one is checked and padded.
ExpedientePrima fVerificaExpedientePrima(const clsTablasPrima& tablas, QString& expediente, int& error,
                                         QString& descripcion);

// The report selection of the register-book sheets of an application: the entry and exit sheets
// of its animals, each sheet once; the formula is left as it was when the application has none.
void pFormulaHojasExpediente(const clsTablasPrima& tablas, QString& formula, const QString& expediente);
