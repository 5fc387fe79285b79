#pragma once
// The comparative statistics of the working farm's register book: the entry and exit lines of
// two years counted month by month over a range of months, split by a grouping field and a
// detail field, under the criteria typed (breed, origin, entry cause, destination, exit cause,
// sex); the rows built in memory, written all or nothing into the session's own TempEsta
// (month rows, group totals "ZZ" + group, the grand total "ZZZ") and printed by LEstadis.

#include <QString>
#include <QStringList>
#include <QVector>

#include "framework/CriteriosListado.h"

// Campo(0) ... Campo(28): breed, origin, entry cause, destination, exit cause (four values
// each), sex (one), then the two years.
constexpr int kCamposEstadistica = 29;
QVector<clsGrupoCriterio> fGruposEstadistica();

// The entries of "Agrupación" and the entries of "Detalle" for a grouping position.
QStringList fAgrupacionesEstadistica();
QStringList fDetallesEstadistica(int agrupacion);
// The month names of "Mes Desde" and "Mes Hasta".
QStringList fMesesEstadistica();

// The period and the split.
struct clsPeriodoEstadistica {
    int anio1 = 0;      // the first year (the report's current year)
    int anio2 = 0;      // the compared year
    int mesDesde = 1;   // 1 ... 12
    int mesHasta = 12;
    int agrupacion = 0;  // position in fAgrupacionesEstadistica (5 "Sin Grupo")
    QString detalle;     // text of "Detalle" ("Sin Grupo" none)
};

// One row of TempEsta.
struct clsFilaEstadistica {
    QString grupo, descripcionG, detalle, descripcionD;
    double altas[12] = {};
    double bajas[12] = {};
    QString anio;
};

// Builds the rows: the month rows, the group totals and the grand total, in that order. False
// with the error's text after a failing query (the rows are then not to be written).
bool fGeneraEstadistica(const clsCriteriosListado& c, const clsPeriodoEstadistica& p,
                        QVector<clsFilaEstadistica>& filas, QString& error);
// Makes the session's TempEsta anew with the rows, all or nothing.
bool fLlenaTempEsta(const QVector<clsFilaEstadistica>& filas, QString& error);
// The report's "Titulo".
QString fTituloEstadistica(const clsPeriodoEstadistica& p);
// Prints LEstadis from TempEsta; with rutaExporta a PDF there.
bool fImprimeEstadistica(const clsPeriodoEstadistica& p, QString& error, const QString& rutaExporta = QString());
