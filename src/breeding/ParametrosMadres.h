#pragma once
// The breeding-herd parameters of the working farm without their window: the farm's one row of
// ParamMadres (minimum dam age, minimum months between calvings, the current sanitation and
// premium dates) and the dated histories of both dates. A save replaces the row and adds both
// dates to their histories as one unit of work, a delete removes the farm's rows of the three
// tables as one; a failed step leaves every row as it was and gives back "Error " + number and
// the step's message, for the window to show titled "ERROR".

#include <QDate>
#include <QString>
#include <QStringList>

// The four fields as the window shows them (ages as stored, dates dd/mm/yyyy, empty when null).
struct clsParametrosMadres {
    QString edadMadre, fecSanea, fecPrima, edadParto;
};

// The farm's row (false when it has none or the read failed: the fields stay empty) and both
// histories, newest first, as dd/mm/yyyy.
bool fCargaParametrosMadres(clsParametrosMadres& p);
QStringList fHistorialParametros(bool prima);
// Whether the date already stands in the sanitation (or, prima, the premium) history of the farm.
bool fFechaEnHistorial(bool prima, const QDate& fecha);

// The row replaced and both dates added to their histories. The texts have been checked: the
// ages numeric, the dates valid and new to their histories.
bool fGrabaParametrosMadres(const clsParametrosMadres& p, QString& error);
// The farm's row and both histories removed.
bool fBorraParametrosMadres(QString& error);
