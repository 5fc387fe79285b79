#pragma once
// The few pieces of SQL text whose form depends on the back-end, for the queries that the
// windows build: the year and the month of a date, a date as dd/mm/yyyy text, texts joined, and the highest of the codes
// of a text column that hold digits only (the "highest + 1" numbering where codes may be
// texts). And the rule of the database function Meses, which both back-ends provide.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/EsquemaBD.h"
#include "platform/ValoresBD.h"

class clsConexionBD;

// SQL text of the year (a whole number) of the date expression `expresion`.
QString fAnioSQL(const clsConexionBD& con, const QString& expresion);
// SQL text of the month (a whole number, 1 to 12) of the date expression `expresion`.
QString fMesSQL(const clsConexionBD& con, const QString& expresion);
// SQL text of the date expression `expresion` as dd/mm/yyyy text (null for a null date).
QString fFechaTextoSQL(const clsConexionBD& con, const QString& expresion);
// SQL text of the last `n` characters of the text expression `expresion` (the whole text when
// it is shorter), compared without regard to case as the columns are.
QString fDerechaSQL(const clsConexionBD& con, const QString& expresion, int n);
// SQL text of the text expressions joined in order.
QString fConcatenaSQL(const clsConexionBD& con, const QStringList& expresiones);

// The highest value among the rows of `tabla` that `condicion` selects whose text column
// `campo` holds digits only (up to 18), read as a number; 0 when there is none. A code that is
// not a number takes no part. Outside a unit it only reads (a proposal, drawn again at the save).
bool fMayorNumerico(clsConexionBD& con, const QString& tabla, const QString& campo, const QString& condicion,
                    const QVariantList& valores, qint64& mayor);
// fSiguienteMayor (UnidadTrabajo.h) over those numeric codes only: inside the caller's unit,
// the highest + 1 (1 when there is none), with the same lock on PostgreSQL.
bool fSiguienteMayorNumerico(clsConexionBD& con, const QString& tabla, const QString& campo,
                             const QString& condicion, const QVariantList& valores, qint64& numero,
                             const QString& sqlBloqueo = QString(), const QVariantList& valoresBloqueo = {});

// SQL text of the column `columna` in a condition or an ordering that no index is to serve: on the embedded
// back-end the column under a unary plus (its collation kept), so a statement that also names the
// animal is led by the animal's index whatever the file's statistics; the column itself on the
// server, whose planner reads its own statistics.
QString fFueraDeIndiceSQL(const clsConexionBD& con, const QString& columna);
// The condition `condicion` on a column that a partial index is kept for (the entry lines'
// guide index over Alta_Baja = 'A'), written so that that index cannot serve the statement: on
// the server "(condicion) IS TRUE", the same rows, from which the planner proves no partial
// index's predicate (a farm file without statistics yet, just filled, otherwise has the server
// walk every entry line of the farm through that index for a statement that names the animals);
// as it stands on the embedded back-end, whose statements name the animal's index.
QString fSinIndiceParcialSQL(const clsConexionBD& con, const QString& condicion);

// fEsNombreSQL (EsquemaBD.h) and fMeses, the rule of the function Meses (ValoresBD.h), come with this header.

// SQL text of the whole days from the date expression `desde` to `hasta` (negative when
// `hasta` is earlier), the time of day left out.
QString fDiasEntreSQL(const clsConexionBD& con, const QString& desde, const QString& hasta);

// A list of texts bound as one value (a JSON array, fListaTextosJSON makes it), so that a
// statement over many animals keeps one text whatever their number: fListaTextosSQL gives the
// SQL of its rows, one text column named c compared as the text columns are (for "IN (...)" and
// "FROM (...) AS L"); the value bound where its one mark stands.
QString fListaTextosSQL(const clsConexionBD& con);
QString fListaTextosJSON(const QStringList& textos);
// The condition "`columna` is one of the list" (its one mark bound to fListaTextosJSON), in the
// form each planner serves from an index on the column.
QString fEnListaSQL(const clsConexionBD& con, const QString& columna);
// The mark of a value bound where the server cannot tell its type from the statement (in a
// SELECT list, a row of VALUES): CAST(? AS TEXT), CAST(? AS DOUBLE PRECISION) or
// CAST(? AS TIMESTAMP) on the server, and for a text compared with the text columns
// (Clave) their case-blind type, CAST(? AS citext); ? on the embedded back-end, where a cast
// would turn a date's text into a number.
enum class TipoMarca { Texto, Clave, Numero, Fecha };
QString fMarcaTipada(const clsConexionBD& con, TipoMarca tipo);
// An animal's code as the back-end compares codes: without regard to case (ASCII letters on
// the embedded back-end, every letter on the server).
QString fClaveCodigo(const QString& codigo, MotorBD motor);
