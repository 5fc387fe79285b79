#pragma once
// The census query of the working farm: the filter panel turned into one SELECT over Ganado and
// its catalogues (every filled filter applies, every value bound), the rows of its grid, the
// bulk modification of one field of the ticked animals (one unit of work over the census, the
// history of each animal's current stay, the dam cards and the farm's totals), the work table
// of its print, the count by sex and breed, and the mean number of animals per day.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <iterator>
#include <span>

#include "herd/FiltroAnimal.h"

class clsCondicionesConsulta;
class clsConexionBD;
class clsModeloReport;
class UnidadTrabajo;
struct clsCampoTrabajo;

// The filter panel as the user left it: the animal filters, the weaning dates of the animal's
// line on its dam's card (both dates, or none) and a text held in the remarks.
struct clsFiltroCenso : clsFiltroAnimal {
    QDate desteteDesde, desteteHasta;
    QString observa;
    QDate hoy = QDate::currentDate();  // the day ages and months on the farm count to
};

// The conditions of the filter panel: the animal filters on the census, then the weaning dates
// and the remarks.
void pCondicionesCenso(const clsFiltroCenso& filtro, clsCondicionesConsulta& c);
// True when both weaning dates are given, so that the query asks for a calf line weaned between them.
bool fFiltraDestete(const clsFiltroCenso& filtro);

// The grid of the census query, one line a column in the grid's order: its heading, width,
// whether it resizes, how its cell is filled and the census column it shows (with the name of
// its catalogue row beside the code where one is named). The SELECT, the reading of its rows and
// the window's headings are all made from this table.
enum class CeldaLectura {
    Marca,   // the selection mark: no column
    Codigo,  // a text of its own in every row
    Texto,   // a text that repeats down the rows
    Dia,     // a date
    Sexo,    // "MACHO" or "HEMBRA"
    Edad,    // months from the birth date to the query's day (no column: the birth and entry days)
    Numero,  // a number
    Baja,    // the provisional-exit marker (".") when the column is not blank
};
struct clsColumnaGridCenso {
    const char* titulo;
    int ancho;
    bool redimensiona;
    CeldaLectura lectura;
    const char* columna = nullptr;   // the Ganado column
    // the catalogue's name column shown after the code (code + ' ' + name, empty when either is)
    const char* catalogo = nullptr;
};
inline constexpr clsColumnaGridCenso kGridCenso[] = {
    {"", 18, false, CeldaLectura::Marca},
    {"Codigo", 100, true, CeldaLectura::Codigo, "Codigo"},
    {"F. Nac", 70, true, CeldaLectura::Dia, "FechaNac"},
    {"Sexo", 50, true, CeldaLectura::Sexo, "Macho"},
    {"Raza", 150, true, CeldaLectura::Texto, "Raza", "Razas.Nombre"},
    {"F.Alta", 70, true, CeldaLectura::Dia, "FechaAlt"},
    {"Procedencia", 150, true, CeldaLectura::Texto, "Procedencia", "Procedencias.Nombre"},
    {"Causa", 100, true, CeldaLectura::Texto, "CausaAlt", "Causas.Nombre"},
    {"Guia Alta", 100, true, CeldaLectura::Texto, "GuiaAlta"},
    {"N. Abre", 50, true, CeldaLectura::Texto, "NumAbre"},
    {"Cod As.1", 50, true, CeldaLectura::Texto, "CodAsoc1"},
    {"Cod As.2", 50, true, CeldaLectura::Texto, "CodAsoc2"},
    {"Edad", 50, true, CeldaLectura::Edad},
    {"Hoja", 40, true, CeldaLectura::Numero, "NumHojCens"},
    {"Explot. Origen", 80, true, CeldaLectura::Texto, "ExplotaOrigen"},
    {"Lote", 120, true, CeldaLectura::Texto, "SerieLote"},
    {"Corral", 100, true, CeldaLectura::Texto, "NumLote", "Lotes.Nombre"},
    {"", 18, false, CeldaLectura::Baja, "GuiaBaja"},
};

// The grid's columns: those of kGridCenso, with each later attribute of the animal's line that
// the census query shows (schema/LineaAnimal), a census column read as its type, before the
// provisional-exit marker, which stays the last.
const QVector<clsColumnaGridCenso>& fGridCenso();

// The grid query: the columns of fGridCenso, in their order, of the working farm's census with
// the filter's conditions.
void pDameSQLCenso(const clsFiltroCenso& filtro, QString& sql, QVariantList& valores);

// The cells of a grid row by what they show: the position of its line in kGridCenso (and in
// fGridCenso, which begins with it).
namespace CeldaCenso {
constexpr int fDeColumna(const char* columna) {
    for (int i = 0; i < int(std::size(kGridCenso)); ++i) {
        const char* a = kGridCenso[i].columna;
        const char* b = columna;
        if (!a) continue;
        while (*a && *a == *b) ++a, ++b;
        if (*a == *b) return i;
    }
    return -1;
}
constexpr int fDeLectura(CeldaLectura lectura) {
    for (int i = 0; i < int(std::size(kGridCenso)); ++i)
        if (kGridCenso[i].lectura == lectura) return i;
    return -1;
}
constexpr int Marca = fDeLectura(CeldaLectura::Marca), Codigo = fDeColumna("Codigo"), FechaNac = fDeColumna("FechaNac"),
              Sexo = fDeColumna("Macho"), Raza = fDeColumna("Raza"), FechaAlta = fDeColumna("FechaAlt"),
              Edad = fDeLectura(CeldaLectura::Edad), Lote = fDeColumna("SerieLote"), Corral = fDeColumna("NumLote"),
              Propias = int(std::size(kGridCenso));
static_assert(fDeLectura(CeldaLectura::Baja) == Propias - 1, "the provisional-exit marker is the grid's last column");
// every cell of a row, the attributes of the line among the query's own; the marker the last
inline int fTotal() { return int(fGridCenso().size()); }
inline int fBajaProvisional() { return fTotal() - 1; }
}  // namespace CeldaCenso
// Reads the grid query and appends its rows to the model (ticked), as one load of the model.
// leidas: the rows read. False with the error's text (the model keeps what it had before).
bool fLeeGridCenso(const QString& sql, const QVariantList& valores, const QDate& hoy, clsModeloReport& modelo,
                   int& leidas, QString& error, const std::function<void(int, int)>& progreso = {});

// ---- bulk modification ----
// The entries of the list of changeable fields, in its order.
QStringList fEntradasCambioCenso();
// The lookup list of an entry's value ("" none) and its table.
QString fAyudaCambioCenso(int entrada, QString& tabla);
// The check of the value typed for an entry: upper-cased; the two dates completed (today when
// empty); the master codes looked up; the sex "M" or "H". False with the refusal.
bool fValidaCambioCenso(int entrada, QString& valor, QString& mensaje);
// The check of a bulk change's value (upper-cased by the caller) as both query windows make it:
// a date completed and validated (today when empty and hoySiVacia), a sex "M" or "H", a code
// that must stand in the table `maestro` ("" none). False with the refusal.
bool fValidaValorCambio(bool fecha, bool hoySiVacia, bool sexo, const QString& maestro, QString& valor,
                        QString& mensaje);
// Gives every animal of `codigos` (codes of the working farm's census) the value of the entry:
// its census row, the lines of its current stay in the history (the lines whose entry date is
// the census entry date; for the entry date also the entry line's date), its dam card, and for
// the sex the farm's male and female totals, all in one unit of work. False, with nothing
// written, after a failing statement; cuentaFallida tells a failing count of the census.
// `progreso` hears of each animal done.
bool fModificaCenso(int entrada, const QString& valor, const QStringList& codigos, bool& cuentaFallida,
                    QString& error, const std::function<void(int)>& progreso = {});
// The end of a bulk change of a query window: after a change of sex the farm's totals
// recounted from its census, then the unit confirmed. False with the error's text (the unit
// then undoes everything); cuentaFallida tells a failing count of the census.
bool fCierraCambioMasivo(UnidadTrabajo& unidad, clsConexionBD& con, const QString& farm, bool sexo,
                         bool& cuentaFallida, QString& error);
// The value of a bulk change as it is written: a date as a date, a sex trimmed and upper-cased,
// any other text upper-cased.
QVariant fValorCambioMasivo(bool fecha, bool sexo, const QString& valor);
// A bulk change of a query window in one unit of work on the working farm: `linea` writes the
// i-th of `total` lines (false at a failing statement), `progreso` hears of each line done,
// then fCierraCambioMasivo. False, with nothing written, after a failing statement.
bool fEjecutaCambioMasivo(int total, bool sexo,
                          const std::function<bool(clsConexionBD& con, const QString& farm, int i)>& linea,
                          bool& cuentaFallida, QString& error, const std::function<void(int)>& progreso);

// ---- printing ----
// (Re)makes the session's work table `tabla` (one column Codigo, text 20) with the codes, all
// or nothing; ok false on failure, with the error's text.
void pCreaTempCensoGana(const QString& tabla, bool& ok, const QStringList& codigos = {}, QString* error = nullptr);
// The session's work table `tabla` made anew with the rows `filas` of the `n` columns `campos`,
// all or nothing; ok false on failure, with the error's text.
void pLlenaTablaTemp(const QString& tabla, bool& ok, const clsCampoTrabajo* campos, int n,
                     const QVector<QVector<QVariant>>& filas, QString* error);
// The sort fields of a listing order (0 "Corral" ... 8 "Guía de Alta"), all on Ganado.
QStringList fOrdenesCenso();
QStringList fCamposOrdenCenso(int orden);
// A listing order of a herd listing: up to three fields of its table ("@Name" a formula of the
// report), the first ascending first.
using tOrdenListado = const char* [3];
// The order 2 of both listings, and that of an order out of range: by code.
constexpr int kOrdenCodigo = 2;
// The sort fields of the order `orden` of `ordenes` on `tabla`, as the report names them.
QStringList fCamposOrdenListado(const char* tabla, std::span<const tOrdenListado> ordenes, int orden);
// Prints the census listing of the codes in TempCensoGana: LCenActuCodB_C with bar codes, else
// LCenActu_C; the working farm's rows in the chosen order; with rutaExporta a PDF there.
bool fImprimeCenso(bool codigosBarras, int orden, const QString& titulo, bool graficos, QString& error,
                   const QString& rutaExporta = QString());
// A herd listing: the report `listado` of the program folder sorted by `campos` (all ascending,
// all on `tabla`) under `formula`, with the parameters `nombres` and their `valores`; with
// rutaExporta a PDF there.
bool fImprimeListadoGanado(const QString& listado, const QString& tabla, const QStringList& campos,
                           const QString& formula, const QStringList& nombres, const QVariantList& valores,
                           QString& error, const QString& rutaExporta);

// ---- summaries ----
// The count by sex and breed of the filter's animals (every animal counts, a breed missing
// from Razas too): the SELECT with its WHERE, without the grouping.
void pDameSQLSexoRaza(const clsFiltroCenso& filtro, QString& sql, QVariantList& valores);
struct clsCuentaSexoRaza {
    QString grupo;   // "MACHOS   n" or "HEMBRAS   n" (n the total of its sex)
    QString raza;    // breed code and name
    int cantidad = 0;
};
// The grouping of the count query (by sex and breed).
QString fGrupoSexoRaza();
// The rows of one count query (the criterion of pDameSQLSexoRaza, the animals of `sexo` "M" or
// "H", "" all of them, grouped by sex and breed), appended to `filas`, each with the total of
// that query in its group caption. False with the error's text.
bool fCuentaSexoRaza(const QString& criterio, const QVariantList& valores, const QString& sexo,
                     QVector<clsCuentaSexoRaza>& filas, QString& error);
// The mean number of animals present per day from `desde` to `hasta`, both included: for
// each day the census animals entered by then and the animals whose exit line shows them
// present that day. 0 for an empty period. False with the error's text.
bool fMediaAnimalesDia(const QDate& desde, const QDate& hasta, double& media, QString& error,
                       const std::function<void(int, int)>& progreso = {});
