#pragma once
// The lines of the documents that go with an exit to slaughter (the food-chain document's
// analysis results, the Annex XI declaration's treatments and substances): each line table is
// keyed by the document's number, exit date, line position ContHist, year and farm. A save
// replaces the document's lines as a whole: the stored ones go, and the lines are written again
// in their order, "0000" for the first, then "0001", ... The routines begin no unit of their own:
// they run inside the caller's, so its rollback undoes them.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class clsConexionBD;

// A failed statement of a document's save, read or delete: its Jet number and the back-end's
// text, for pMensajeErrorBD.
struct clsErrorAnexo {
    long numero = 0;
    QString descripcion;
};
// Notes the connection's last error in `error` (-1 when it has none) and returns false.
bool fFallaAnexo(clsConexionBD& con, clsErrorAnexo& error);
// A unit of work that did not begin or commit: the connection's error, a lock when it has none.
void pFallaUnidadAnexo(clsConexionBD& con, clsErrorAnexo& error);
// The first row of a document's read on `con`: true when the query ran, `hay` whether it gave a
// row (its columns in `fila`); false, with the connection's error in `error`, when it did not.
bool fPrimeraFilaAnexo(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<QVariant>& fila,
                       bool& hay, clsErrorAnexo& error);
// The same for `SELECT columnas` followed by `resto` (its FROM, WHERE and ORDER BY): the row's
// columns that are not null, trimmed, by their names in `textos`.
bool fPrimeraFilaAnexo(clsConexionBD& con, const QStringList& columnas, const QString& resto,
                       const QVariantList& valores, QHash<QString, QString>& textos, bool& hay, clsErrorAnexo& error);

// The key of one document's lines: its number, exit date and farm find them (whatever year they
// were written with); anio is the year the lines are written with. fechBaj is bound as given: a
// date for a table that keeps the exit date as a date, a dd/mm/yyyy text for one that keeps it
// as text.
struct clsClaveLineasAnexo {
    QString numProvi;
    QVariant fechBaj;
    QString anio;
    QString idExp;
};

// Deletes the document's lines of `tabla`. False on a database error (the connection's).
bool fBorraLineasAnexo(clsConexionBD& con, const QString& tabla, const clsClaveLineasAnexo& clave);

// Deletes the document's lines and writes `lineas` in order, each line's values going to
// `columnas` (named columns; a line shorter than the columns leaves the rest empty). False on a
// database error, after which the caller's unit must be rolled back.
bool fReemplazaLineasAnexo(clsConexionBD& con, const QString& tabla, const clsClaveLineasAnexo& clave,
                           const QStringList& columnas, const QVector<QStringList>& lineas);
// The same with the values bound as given (a date column takes a date, a null stays null).
bool fReemplazaLineasAnexo(clsConexionBD& con, const QString& tabla, const clsClaveLineasAnexo& clave,
                           const QStringList& columnas, const QVector<QVariantList>& lineas);

// The line position as stored: 0 is "0000".
QString fContHist(int posicion);
