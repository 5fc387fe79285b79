#pragma once
// The pieces the consultation windows of the field registers build their selection from: one
// filter field per column of the register, compared as the column's kind of value (a text as
// it stands, a number or a date as a value of its column: a text that is neither selects no
// line), added both to the grid's bound query and to the listing's selection formula in the
// same order.

#include <QDate>
#include <QString>
#include <QStringList>

class clsCondicionesConsulta;

// How a filter field's text compares with its column.
enum class TipoFiltroRegistro { Texto, Numero, Fecha };

struct clsFiltroRegistro {
    const char* columna;
    TipoFiltroRegistro tipo = TipoFiltroRegistro::Texto;
};

// Adds the condition of a filter field whose text, trimmed, is not empty (nothing otherwise).
void pCondicionFiltroRegistro(clsCondicionesConsulta& c, const clsFiltroRegistro& f, const QString& texto);
// The formula term of the same filter on the report field {tabla.columna}; empty for an empty text.
QString fFormulaFiltroRegistro(const QString& tabla, const clsFiltroRegistro& f, const QString& texto);
// The formula term of a date column from one day to another, both included.
QString fFormulaEntreFechas(const QString& campo, const QDate& desde, const QDate& hasta);
// Joins the criteria with " And "; for a formula it starts from the farm test.
void pUneCriteriosRegistro(const QStringList& criterios, QString& texto, bool formula, const QString& pruebaGranja);
