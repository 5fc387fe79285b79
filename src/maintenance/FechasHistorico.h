#pragma once
// The dates of the working farm's register-book lines: the exit lines entered after they left
// (the check), and the date of each line (Fecha) set back to its entry date on an entry line or
// to its exit date on an exit line (the repair). Lines with a date missing are left alone.

#include <QString>
#include <QVector>

struct clsFechaErronea {
    QString codigo, fechaAlta, fechaBaja;  // dates dd/mm/yyyy
};

// The exit lines whose entry date is later than their exit date. False when the read fails, with
// the back-end's text in `error` (no list then: a history that cannot be read is not a sound one).
bool fFechasAltaMayorBaja(QVector<clsFechaErronea>& filas, QString& error);

// The entry and exit lines whose date differs from their entry or exit date. False when a count
// cannot be read, with the back-end's text in `error` (both counts 0 then, which is not "nothing
// to repair").
bool fCuentaFechasHistorico(long& altas, long& bajas, QString& error);

// Both repairs in one unit: entry lines take Fecha = FechaAlta and lose FechaBaja, exit lines take
// Fecha = FechaBaja. False (nothing changed, the text in `error`) when either is refused.
bool fRegeneraFechasHistorico(QString& error);
