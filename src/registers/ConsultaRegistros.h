#pragma once
// The pieces the consultation windows of the field registers build their selection from: one
// filter field per column of the register, compared as the column's kind of value (a text as
// it stands, a number or a date as a value of its column: a text that is neither selects no
// line), added both to the grid's bound query and to the listing's selection formula in the
// same order.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <utility>

#include "common/Globales.h"
#include "framework/FilasGrid.h"

class clsCondicionesConsulta;

// How a filter field's text compares with its column.
// Texto: equal to the text trimmed; Exacto: equal to the text as typed (a text of blanks
// selects the lines of those blanks); Contiene: the column contains the text, its own '%', '_'
// and quotes taken literally.
enum class TipoFiltroRegistro { Texto, Numero, Fecha, Exacto, Contiene };

struct clsFiltroRegistro {
    const char* columna;
    TipoFiltroRegistro tipo = TipoFiltroRegistro::Texto;
};

// A filter field of a consultation: its index, its condition in the grid's query and the
// report field ("{Tabla.Columna}") of its formula term.
struct clsCampoFiltroRegistro {
    int campo;
    clsFiltroRegistro filtro;
    const char* campoFormula;
};

// Adds the condition of a filled filter field (nothing otherwise): filled is a text not empty
// after trimming, or for Exacto not empty at all.
void pCondicionFiltroRegistro(clsCondicionesConsulta& c, const clsFiltroRegistro& f, const QString& texto);
// The formula term of the same filter on the report field {tabla.columna}; empty for an empty text.
QString fFormulaFiltroRegistro(const QString& tabla, const clsFiltroRegistro& f, const QString& texto);
// The same on a report field given whole ("{Tabla.Columna}").
QString fFormulaFiltroCampo(const QString& campo, const clsFiltroRegistro& f, const QString& texto);
// The formula term of a date column from one day to another, both included.
QString fFormulaEntreFechas(const QString& campo, const QDate& desde, const QDate& hasta);
// Joins the criteria with " And "; for a formula it starts from the farm test.
void pUneCriteriosRegistro(const QStringList& criterios, QString& texto, bool formula, const QString& pruebaGranja);

// The filters of a register's consultation other than its dates, year and month: their
// conditions added to the query and their terms to the formula's criteria, in the table's order.
void pCondicionesFiltrosRegistro(clsCondicionesConsulta& c, const QVector<clsCampoFiltroRegistro>& filtros,
                                 const QStringList& campos);
void pCriteriosFiltrosRegistro(QStringList& criterios, const QVector<clsCampoFiltroRegistro>& filtros,
                               const QStringList& campos);
// Deletes, in one unit of work on the farm file, the working farm's lines of `tabla` whose
// columns equal the values (a date column: the whole day). False with the Jet error number
// and the back-end's text; nothing is changed then.
bool fBorraLineasRegistro(const QString& tabla, const QStringList& columnas, const QVariantList& valores, int& error,
                          QString& descripcion);
// A register's selection listing (the parameters "Explotacion", "Titulo2" and "Titulo") and its
// register book (the farm's eight parameters), from the program folder with that formula;
// rutaExporta (without ".pdf") writes a PDF instead of the preview. False with the error in `error`.
bool fImprimeSeleccionRegistro(const QString& plantilla, const QString& formula, const QString& titulo, QString& error,
                               const QString& rutaExporta);
bool fImprimeLibroRegistro(const QString& plantilla, const QString& formula, QString& error,
                           const QString& rutaExporta);

// A consultation's grid filled with the lines of a register or a sheet: emptied, then the query
// that `monta(sql, valores)` builds read on the farm file into `celdas` cells a row, each row
// written by `rellena` (as in fLeeFilasGrid). `n` counts the rows read; false with the error.
template <typename Monta, typename Rellena>
bool fLeeLineasRegistro(clsModeloReport& m, int celdas, int& n, QString& error,
                        const std::function<void(int, int)>& progreso, Monta&& monta, Rellena&& rellena) {
    n = 0;
    error.clear();
    QString sql;
    QVariantList valores;
    monta(sql, valores);
    m.pBorraFilas();
    return fLeeFilasGrid(gConFiches(), sql, valores, m, celdas, -1, false, n, error, progreso,
                         std::forward<Rellena>(rellena));
}
