#pragma once
// The by-date items of the capture windows: by-date costs (concepts GastoExtraordinario, items
// ImpGastExtra) and by-date incomes (concepts IngresosFecha, items ImporteIngresosFecha) of the
// working farm. An item is one row per animal, concept, date and farm.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

enum class ClaseFecha { Gastos, Ingresos };

// One item to write: the animal, the concept, the full amount of its line and the line's date
// text (dd/mm/yyyy or empty).
struct clsItemFecha {
    QString animal, concepto;
    double importe = 0;
    QString fecha;
};

// The date an item is stored with: its own when it has one (whatever its amount); today for an
// amount other than 0 without date. False for an amount of 0 without date: such an item is not
// stored (the date is part of the item's key and cannot be empty).
bool fDiaItemFecha(double importe, const QString& fecha, const QDate& hoy, QDate& dia);

// The lines a window shows: with `consulta` the stored items of the animal (code, name, amount,
// date; only those whose concept exists, and for incomes only concepts with Temporal 'N'),
// else every concept of the farm with Temporal 'N' (code, name, 0, no date). False with the
// database's description; the lines read so far stay.
struct clsLineaFecha {
    QString codigo, nombre;
    double importe = 0;
    bool importeNulo = false;
    QString fecha;
};
bool fLeeLineasFecha(ClaseFecha clase, bool consulta, const QString& animal, QVector<clsLineaFecha>& lineas,
                     QString& error);

// Writes the items in one unit of work: each item's amount divided by `divisor` (1 for one
// animal, the number of animals for a selection) goes into the item of its animal, concept,
// date and farm, updated when it exists, inserted otherwise. An empty list or a divisor of 0
// writes nothing. False with the database's description, nothing written.
bool fGrabaItemsFecha(ClaseFecha clase, const QVector<clsItemFecha>& items, int divisor, const QDate& hoy,
                      QString& error);

// "Borrar Linea": removes the animal's items of the concept; with a date and an amount of 0,
// only the item of that date. False with the database's description.
bool fBorraLineaFecha(ClaseFecha clase, const QString& animal, const QString& concepto, double importe,
                      const QString& fecha, QString& error);
