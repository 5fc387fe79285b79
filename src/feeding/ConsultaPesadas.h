#pragma once
// The weighing and feed consultation's query: the filter of the window as a plain value (its
// fields, sex, year, month, the "Solor Bajas" kind and the view) and the one SELECT each of the
// six views runs, every typed value bound. The weighing and feed views read the farm's
// weighings or feed entries with their animals' history lines and names; the four index views
// read the session's fattening-index work table IndiceTransf (IndiceTransf.h) with the history
// lines of its animals.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

class clsCondicionesConsulta;

class clsConexionBD;

// The six views of the consultation, as its option buttons.
namespace VistaPesadas {
constexpr int Pesadas = 0;   // "Pesadas" (optPesada)
constexpr int Piensos = 1;   // "Piensos" (optPienso)
constexpr int Indices = 2;   // "Indice Transf. Det." (optIndices)
constexpr int Fecha = 3;     // "Indice Transf. Fecha" (optFecha)
constexpr int Agrupado = 4;  // "Indice Transf. Agrupado" (optAgrupado)
constexpr int Lote = 5;      // "Indice Transf. Lote" (optLote)
}  // namespace VistaPesadas

bool fEsVistaIndice(int vista);

// The filter panel of the consultation as the user left it.
// The history-line filters both weighing windows (the capture and the consultation) offer. A
// text blank adds nothing (texts are compared trimmed); a range adds nothing unless both ends
// are given.
struct clsFiltroLineasPesadas {
    QString codigo;  // the animal: held anywhere in the code (the index views: the code)
    QString raza, corral, procedencia, guiaAlta, clavControl;
    QDate nacDesde, nacHasta, altaDesde, altaHasta;
};

// The conditions of those filters on the history lines `linea` (an alias or a table name; the
// pen on `corral`, a column of its own).
void pCondicionesLineas(const clsFiltroLineasPesadas& f, const QString& linea, const QString& corral,
                        clsCondicionesConsulta& c);

struct clsFiltroPesadas : clsFiltroLineasPesadas {
    QDate desde, hasta;    // the weighing or feed dates
    QString serieLote;     // the entry lot
    QString medicamento;   // the index views: the animals treated with it
    std::optional<double> kilosDesde, kilosHasta;          // the weighing's kilos
    std::optional<double> piensoDesde, piensoHasta;        // the feed's kilos
    std::optional<double> acumuladoDesde, acumuladoHasta;  // the feed accumulated
    QString sexo;             // "M" Machos, "H" Hembras, "" Todos
    int anio = 0;             // 0 "Todos los Años"
    int mes = 0;              // 0 "Todos los Meses"
    bool soloBajas = false;   // chkPesada: the exit lines ('B') instead of the entry lines ('A')
    int vista = VistaPesadas::Pesadas;

    // Both weighing or feed dates filled (and dates): the date range applies.
    bool fHayFechas() const;
    QDate fDesde() const;
    QDate fHasta() const;
};

// The date the grouped and entry-lot summaries carry, which every date filter lets through.
QDate fFechaResumen();

// The conditions joined: a blank, then " And " and each condition in order, up to the first
// one that is blank after trimming.
void fUneCondiciones(const QStringList& condiciones, QString& texto);

// The conditions of the filter for its view, joined by fUneCondiciones (a single blank when no
// field is filled), their values appended to `valores` in the order of their marks.
QString fCondicionesPesadas(const clsFiltroPesadas& f, const clsConexionBD& con, QVariantList& valores);

// The SELECT of the filter's view for farm `farm` on `con` (its dialect), with its values in the
// order of their marks. Columns by view:
//  - Pesadas: animal code, date, kilos, description, sex, breed, origin, entry cause (each code,
//    a blank and the name), entry guide, the weighing's pen, entry lot; by pen and date.
//  - Piensos: the same with the accumulated and the feed kilos in place of kilos and
//    description, and the entry's pen; by pen and date.
//  - Indices: Fecha, Peso, NumAnimales, Pienso, Acumulado, Evolucion, PesoMedio, Lote, Fecha,
//    CodAnimal, Resumen, [the medicine,] SerieLote; by pen, animal, date and Resumen.
//  - Fecha: CodAnimal, Peso, NumAnimales, Pienso, Acumulado, Evolucion, PesoMedio, Lote, Fecha,
//    Fecha, Resumen, SerieLote; by pen, date, animal and Resumen.
//  - Agrupado: per pen, date and entry lot: Fecha, the mean weight, the animals, the feed per
//    animal, the largest Acumulado, the mean index, the mean weight, Lote, Fecha, SerieLote.
//  - Lote: per entry lot, date and description, the same with an empty text (with a medicine the
//    entry lot) as eighth column; by entry lot, date and description descending.
// With a medicine the index views keep only the animals given it (within the dates when both
// are filled).
void fDameCriterioPesadas(const clsFiltroPesadas& f, const clsConexionBD& con, const QString& farm, QString& sql,
                          QVariantList& valores);
