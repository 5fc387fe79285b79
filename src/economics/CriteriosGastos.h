#pragma once
// The criteria panel of the cost windows as conditions: each window describes its fields in a
// table (which field, which column, which kind of condition) and one builder turns the filled
// ones into conditions of the shared condition builder, in the table's order, every value
// bound.

#include <QString>
#include <QStringList>
#include <cstddef>

class clsCondicionesConsulta;

// The kind of condition a criterion makes.
enum class TipoCriterio {
    Igual,     // the field's text, trimmed, equals the column
    Fechas,    // the column lies between the dates of the field and the next one, both included
    Sexo,      // the panel's sex ("M" or "H"; anything else adds nothing) equals the column
    AnioAlta,  // the panel's entry year, entry month, exit year, exit month (0 adds nothing)
    MesAlta,
    AnioBaja,
    MesBaja,
};

// One criterion of a panel: its kind, its field (the first of a pair of dates; unused by the
// kinds that read no field) and its column. A query over two sources that name the column
// differently gives the other source's name too (`columnaOtra`, nullptr: the criterion does
// not apply there).
struct clsCriterioGastos {
    TipoCriterio tipo;
    int campo;
    const char* columna;
    const char* columnaOtra;
};

// What the user left in the panel.
struct clsValoresCriterios {
    const QStringList& campo;
    const QString& sexo;
    int anio, mes, anioBaja, mesBaja;
};
// Any of the panel's filters (they all carry these members) as the builder's values.
template <class F>
clsValoresCriterios fValoresCriterios(const F& f) {
    return {f.campo, f.sexo, f.anio, f.mes, f.anioBaja, f.mesBaja};
}

// The first fields of every panel, on the animal's entry line H (or the census row G): 0 code,
// 1 short number, 2 entry cause, 3 breed, 4 pen, 5 origin, 6 entry guide.
extern const clsCriterioGastos kCriteriosLineaAlta[7];

// The filled criteria of `tabla` added to `c` in order, on `columna` (or on `columnaOtra`
// when `otra`).
void pCondicionesCriterios(const clsCriterioGastos* tabla, std::size_t n, const clsValoresCriterios& v,
                           clsCondicionesConsulta& c, bool otra = false);
template <std::size_t N>
void pCondicionesCriterios(const clsCriterioGastos (&tabla)[N], const clsValoresCriterios& v,
                           clsCondicionesConsulta& c, bool otra = false) {
    pCondicionesCriterios(tabla, N, v, c, otra);
}
