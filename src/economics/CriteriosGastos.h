#pragma once
// The criteria panel of the cost windows as conditions: the animal criteria every panel shares
// travel by name (`clsFiltroAnimalGastos`); each query describes in a table which criterion
// goes on which column, and one builder turns the filled ones into conditions of the shared
// condition builder, in the table's order, every value bound.

#include <QDate>
#include <QString>
#include <cstddef>

class clsCondicionesConsulta;

// The animal criteria of a cost panel as the user left them: a text filled (trimmed) matches
// its column exactly; a date range applies when both ends are dates; the years and months
// (0 every one) and the sex ("M" or "H"; anything else every sex) apply when given.
struct clsFiltroAnimalGastos {
    QString codigo, numAbre, causaAlta, raza;
    QString corral;  // the pen ("Corrales")
    QString procedencia, guiaAlta, clavControl;
    QDate nacDesde, nacHasta, altaDesde, altaHasta;
    QString serieLote;  // the lot ("Lote")
    QString causaBaja, destino, guiaBaja;
    QDate bajaDesde, bajaHasta;
    QString sexo;
    int anio = 0, mes = 0;          // entry year and month
    int anioBaja = 0, mesBaja = 0;  // exit year and month
};

// The kind of condition a criterion makes.
enum class TipoCriterio {
    Igual,     // the criterion's text equals the column
    Fechas,    // the column lies between the criterion's dates, both included
    Sexo,      // the panel's sex equals the column
    AnioAlta,  // the panel's entry year, entry month, exit year, exit month
    MesAlta,
    AnioBaja,
    MesBaja,
};

// One criterion of a query: its kind, its column and which of the filter's members it reads
// (a text, or the two ends of a range; none for the kinds that read no member). A query over
// two sources that name the column differently gives the other source's name too
// (`columnaOtra`, nullptr: the criterion does not apply there).
struct clsCriterioGastos {
    TipoCriterio tipo;
    const char* columna;
    const char* columnaOtra = nullptr;
    QString clsFiltroAnimalGastos::*texto = nullptr;
    QDate clsFiltroAnimalGastos::*desde = nullptr;
    QDate clsFiltroAnimalGastos::*hasta = nullptr;
};
// A text criterion, a range of dates, a criterion of the panel's sex, years or months.
constexpr clsCriterioGastos fCriterioIgual(QString clsFiltroAnimalGastos::*texto, const char* columna,
                                           const char* columnaOtra = nullptr) {
    return {TipoCriterio::Igual, columna, columnaOtra, texto};
}
constexpr clsCriterioGastos fCriterioFechas(QDate clsFiltroAnimalGastos::*desde, QDate clsFiltroAnimalGastos::*hasta,
                                            const char* columna, const char* columnaOtra = nullptr) {
    return {TipoCriterio::Fechas, columna, columnaOtra, nullptr, desde, hasta};
}
constexpr clsCriterioGastos fCriterio(TipoCriterio tipo, const char* columna, const char* columnaOtra = nullptr) {
    return {tipo, columna, columnaOtra};
}

// The first criteria of every panel, on the animal's entry line H (or the census row G): code,
// short number, entry cause, breed, pen, origin, entry guide.
extern const clsCriterioGastos kCriteriosLineaAlta[7];

// The filled criteria of `tabla` added to `c` in order, on `columna` (or on `columnaOtra`
// when `otra`).
void pCondicionesCriterios(const clsCriterioGastos* tabla, std::size_t n, const clsFiltroAnimalGastos& f,
                           clsCondicionesConsulta& c, bool otra = false);
template <std::size_t N>
void pCondicionesCriterios(const clsCriterioGastos (&tabla)[N], const clsFiltroAnimalGastos& f,
                           clsCondicionesConsulta& c, bool otra = false) {
    pCondicionesCriterios(tabla, N, f, c, otra);
}
