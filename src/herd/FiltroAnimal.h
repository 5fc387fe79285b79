#pragma once
// The animal filters the census and history queries share (and the treated-animals query that
// stands on the history's): the fields by name as the user left them, and their conditions on
// the columns of the census (Ganado) or of the history (HistGana).

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "schema/LineaAnimal.h"

class clsCondicionesConsulta;

// A text filled (trimmed) matches its column exactly, but for those said to be held in it; a
// date range applies when both ends are dates, a range of months when both ends are numbers.
struct clsFiltroAnimal {
    QString codigo;  // held in the animal's code
    QString numAbre, causaAlta, raza, corral, procedencia, guiaAlta, clavControl;
    QDate nacDesde, nacHasta, altaDesde, altaHasta;
    QString numLidia;
    QString codAsoc1, codAsoc2, explotaOrigen;  // held in the column
    QString serieLote;                          // held in the column on the history
    QString razaTrabajo, tipoAnimal, granja;
    std::optional<double> edadDesde, edadHasta;    // the age in whole months
    std::optional<double> mesesDesde, mesesHasta;  // the whole months on the farm
    QString sexo;  // "M" Machos, "H" Hembras, "" Todos
    int anio = 0;  // the entry year, 0 every year
    int mes = 0;   // the entry month, 0 every month
    // The text typed for each later attribute of the animal's line that the panel filters on
    // (schema/LineaAnimal), by its census column.
    QHash<QString, QString> columnas;
};

// The columns the animal filters stand on, the census's or the history's: the table, the entry
// cause, the birth date, the entry date, the sex, and the column of the day ages and months on
// the farm count to ("" the query's day); whether the batch number is held in its column (else
// it matches exactly).
struct clsColumnasAnimal {
    const char *tabla, *causaAlta, *fechaNac, *fechaAlta, *sexo, *hasta;
    bool serieContiene;
    TablaAnimal nombres;  // the names the table's animal columns go under
};
extern const clsColumnasAnimal kColumnasCenso;
extern const clsColumnasAnimal kColumnasHistorico;

// The conditions of the animal filters on `col`, in this order: code, short number, entry cause,
// breed, pen, origin, entry guide, control key, birth dates, entry dates, "Lidia" number,
// associated codes, farm of origin, purchase batch, working breed, animal type, farm unit, age,
// months on the farm, sex, entry year and month, then the later attributes of the animal's line in
// the line's order. Each query adds its own behind them.
void pCondicionesAnimal(const clsFiltroAnimal& f, const clsColumnasAnimal& col, clsCondicionesConsulta& c);
// The conditions of the filtered attributes of `linea` (the line's, by default) that the filter
// gives a text, in the line's order, on `col` by its names: the last ones pCondicionesAnimal adds.
void pCondicionesLineaAnimal(const clsFiltroAnimal& f, const clsColumnasAnimal& col, clsCondicionesConsulta& c,
                             const QVector<clsColumnaAnimal>& linea = fColumnasAnimalFiltro());

// The conditions `pon` adds, united as the WHERE's tail: their text, and in `valores` the working
// farm then their values.
QString fUneCondicionesGanado(const std::function<void(clsCondicionesConsulta&)>& pon, QVariantList& valores);
