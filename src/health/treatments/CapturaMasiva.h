#pragma once
// The mass treatment capture: the animals gathered by the filter panel over the working farm's
// census or history (or one by one from a reader file), the medicine tree's nodes, and the run
// that records every ticked medicine for the marked animals: per medicine (and, on the server,
// per farm) the batch dialog first, then one unit of work with that batch's treatment rows and
// its prescription, committed before the next dialog opens.

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

class clsAvisos;
class clsTratamientos;

class clsCondicionesConsulta;
class clsModeloReport;

// The animal filters the mass capture and the treatment query share, by name: a text filled
// (trimmed) matches the column exactly; a date range applies when both ends are dates.
struct clsFiltroAnimalTrat {
    QString codigo, numAbre, causaAlta, raza, lote, procedencia, guiaAlta, causaBaja, clavControl;
    QDate nacDesde, nacHasta, altaDesde, altaHasta;
    QString destino;
    QDate bajaDesde, bajaHasta;
    QString guiaBaja, serieLote;
};

// The filter panel as the user left it.
struct clsFiltroTratMasivos {
    clsFiltroAnimalTrat animal;
    QString sexo;        // "M" Machos, "H" Hembras, "" Todos
    int anio = 0;        // entry year, 0 every year
    int mes = 0;         // entry month, 0 every month
    int anioB = 0;       // exit year
    int mesB = 0;        // exit month
    bool historico = false;  // "Datos del Histórico.:"
};

// Which lines the animal query reads: the census animals' entry lines, the exit lines of the
// history, or the entry lines of one farm for the animals of a reader file.
enum class FormaTratMasivos { Censo, Historico, Lector };

// The conditions of the filled filters, in the panel's order (code, abbreviated number, entry
// cause, breed, pen, origin, entry guide, control key, birth dates, entry dates, destination,
// exit cause, exit dates, exit guide, series, sex, entry year and month, exit year and month).
// Disabled filters count too: a filter keeps its text and its condition.
void pCondicionesTratMasivos(const clsFiltroTratMasivos& filtro, clsCondicionesConsulta& c);

// The animal query of one form over the history of farm `explotacion` (the working farm for
// the census and history forms), ordered by code and, in those two forms, each animal's latest
// stay first. Columns: code, birth date, sex, breed code and name, entry date, origin code and
// name, cause code and name, entry guide, abbreviated number, exit date, farm, and the exit date
// of the line's own stay (none for an animal present).
void pDameSQLTratMasivos(const clsFiltroTratMasivos& filtro, FormaTratMasivos forma, const QString& explotacion,
                         QString& sql, QVariantList& valores);

// The farm of a reader file's animal: on the server the farm whose history holds the animal on
// the treatment date (the stay rule of the treatment rows); the working farm when none holds it
// and always on the embedded back-end.
QString fExplotacionLector(const QString& codigo, const QString& fechaTratamiento);

// The cells of a grid row.
namespace CeldaTrat {
constexpr int Codigo = 0, FechaNac = 1, Sexo = 2, Raza = 3, FechaAlta = 4, Procedencia = 5, Causa = 6, GuiaAlta = 7,
              NumAbre = 8, Edad = 9, Marca = 10, IdExp = 11, Total = 12;
}
// The mark of a row: "." marked, ".." not.
inline QString fMarcado() { return QStringLiteral("."); }
inline QString fDesmarcado() { return QStringLiteral(".."); }

// Reads the animal query and appends to the model, marked, every animal whose code is not yet
// in `codigos` (which receives the new ones). The age: months from birth to the exit of the
// line's stay when it has one, to `hoy` when the animal has an entry date, else 0. False with the
// error number and text when the query fails (the model keeps what it had).
bool fLeeAnimalesTratamiento(const QString& sql, const QVariantList& valores, const QDate& hoy, clsModeloReport& modelo,
                             QSet<QString>& codigos, int& anadidas, long& numeroError, QString& error,
                             const std::function<void(int, int)>& progreso = {});

// The date of a reader file's code: characters 6 to 11 as yymmdd; empty when they are no date.
QString fFechaDeCodigoFichero(const QString& codigoFichero);

// ---- the medicine tree ----
struct clsNodoMedicamento {
    QString clave, texto, padre;  // padre empty: a root
    int imagen = 0;               // 1 group, 3 root, 4 supplier, 5 medicine, 6 nature, 7 days; 8 ticked
};
// The medicine tree in the order of its nodes: the groups with their members (each with its
// nature, supplier and withdrawal days), then the plain list of medicines. A medicine without
// nature or supplier row is left out. False after a database error, with the back-end's text in
// `error` (shown under "Atención") and the nodes read so far.
bool fLeeArbolMedicamentos(QVector<clsNodoMedicamento>& nodos, QString& error);
// The medicine of a member or medicine node: the four characters after its kind letter (a member
// key pads a shorter code with blanks).
inline QString fMedicamentoDeClave(const QString& clave) { return clave.mid(1, 4).trimmed(); }
// The medicines a run captures, in order, from the nodes in tree order with their ticks: each
// member of a ticked group (the members up to the next group), each ticked plain medicine.
QStringList fMedicamentosMarcados(const QVector<clsNodoMedicamento>& nodos);

// ---- the capture run ----
struct clsAnimalCaptura {
    QString codigo, fechaNac, explotacion;
    bool marcado = false;
};
struct clsCapturaMasiva {
    QString fecha;                          // treatment date, dd/mm/yyyy
    QVector<clsAnimalCaptura> animales;     // the grid's rows in order
    QStringList medicamentos;               // fMedicamentosMarcados
    bool historico = false;                 // treatments of history animals go to the working farm
    std::function<void()> alCapturar;       // at every medicine (the window focuses its code field)
    // The rows of the batch under way written so far, out of its animals: every 200, and once
    // the whole batch (its prescription too) is written, before its commit.
    std::function<void(int hechos, int total)> progreso;
    // The run's notices as they arise, for the window to show: after each batch's unit has ended
    // (its errors, a prescription renumbered), and the closing message.
    std::function<void(clsAvisos&)> pAvisos;
};

// The check before the run: a marked animal born after the treatment date refuses it (ok
// false, its message kept in `avisos`); an empty birth date passes. An empty date is told and
// not refused.
bool fCompruebaFechasNacimiento(const clsCapturaMasiva& captura, bool& ok, clsAvisos& avisos);
// One batch of a treatment capture: the treatment rows of `animales` and the prescription of
// farm `explotacion` (t's batch data), in one unit of work. A number the dialog made is drawn
// again under the unit's lock before any row names it: taken by another user meanwhile, the
// batch gets the next one (told after the commit) and never joins the other user's
// prescription. An animal already treated that day is passed over; any other refusal undoes
// the batch. `ademas`, when given, writes in the same unit after the prescription (false undoes
// the batch). The messages raised inside the unit are kept in `avisos`, in order, for the caller
// to show once it has ended. `progreso` every 200 animals and once the batch is written, before
// its commit.
bool fEscribeLoteTratamientos(clsTratamientos& t, const QStringList& animales, const QString& explotacion,
                              bool mismaExplotacion, clsAvisos& avisos, const std::function<void(int, int)>& progreso = {},
                              const std::function<bool()>& ademas = {});
// The run: every medicine in order; a cancelled batch dialog ends it silently, a refused row
// or prescription undoes that batch, hands its error to pAvisos and ends it; at the end "Proceso
// finalizado correctamente", or "Debe marcar un Medicamento" when nothing was captured.
// True when the run went through every medicine; false when it ended before (no date, no rows, a
// cancelled dialog, a failed batch) or captured nothing.
bool pIniciaCaptura(const clsCapturaMasiva& captura);
// One medicine: false when the run ends (the dialog gave no batch, or the batch failed: fallo).
bool fCapturaMedicamento(const clsCapturaMasiva& captura, const QString& medicamento, bool& empezada, bool& fallo);
