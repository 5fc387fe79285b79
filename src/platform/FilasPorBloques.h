#pragma once
// Many rows of one table written a block of rows a statement: for the saves that write a whole
// document at once on the server, where each statement is a round trip.

#include <QString>
#include <QVariantList>
#include <QVector>

#include "platform/DialectoSQL.h"

class clsConexionBD;

// The rows (each of `columnas` values) inserted in their order, one statement a block of rows;
// `cabecera` is the insert up to its values ("INSERT INTO t (a, b) VALUES "). False at the first
// refused block (its error on the connection). Each block's statement is kept prepared on the
// connection (its parameters bound by position; on the server as the library's own, fEjecutaBloque).
bool fInsertaFilasBloques(clsConexionBD& con, const QString& cabecera, int columnas, const QVector<QVariantList>& filas);

// The head of a one-row insert ("INSERT INTO t (a, b) VALUES (?, ?)") up to its values.
QString fCabeceraFilas(const QString& insercion);
// As above for a one-row insert whose row may hold constants beside its marks
// ("INSERT INTO t (a, b, c) VALUES (?, NULL, ?)"): that row repeated, each row of `filas` one
// value a mark.
bool fInsertaFilasBloques(clsConexionBD& con, const QString& insercion, const QVector<QVariantList>& filas);

// A list of `filas` rows of bound values as SQL text, "(VALUES (?, ?), (?, ?)) AS V": each row one
// mark a type of `tipos`, typed as fMarcaTipada types them; a statement names the list's columns
// V.column1, V.column2 … on both back-ends.
QString fListaValoresSQL(const clsConexionBD& con, const QVector<TipoMarca>& tipos, qsizetype filas);

// An update of `tabla` from such a list: `asignaciones` ("Importe = V.column5") set on each stored
// row that `condicion` finds for a row of the list, the table named %1 there
// ("%1.NumIden = V.column1 AND %1.IdExp = ?"). A statement's values are bound in that order:
// the marks of `asignaciones`, the list's rows, the marks of `condicion`. No two rows of one list
// may find the same stored row.
struct clsActualizacionLista {
    QString tabla, asignaciones, condicion;
    QVector<TipoMarca> tipos;
};
// The statement for a list of `filas` rows. On the server each row of the list finds its stored
// rows by a read of their own that the planner keeps apart (OFFSET 0), through the index that
// `condicion` bounds: joined as one, the list would be matched against the whole table.
QString fActualizaListaSQL(const clsConexionBD& con, const clsActualizacionLista& a, qsizetype filas);
// A read of `tabla` for such a list: `columnas` ("%1.Codigo, %1.Importe") of each stored row that
// `condicion` finds for a row of the list (the table named %1 in both), the list's values bound
// before the marks of `condicion`. Each row of the list looks its stored rows up through the
// index that `condicion` bounds: on the server by a read of its own that the planner keeps apart
// (OFFSET 0), whatever the statistics say of the table; on the embedded back-end with the list
// leading the join (CROSS JOIN).
QString fLeeListaSQL(const clsConexionBD& con, const QString& tabla, const QString& columnas, const QString& condicion,
                     const QVector<TipoMarca>& tipos, qsizetype filas);
// The rows of `filas` (each one value a type) written a block of rows a statement, in their order,
// each block's statement kept prepared (fEjecutaBloque); `antes` bound before each block's rows
// (the marks of the assignments), `despues` after them (those of the condition). False at the
// first refused block (its error on the connection); `afectadas` the stored rows changed (none
// after a refusal).
bool fActualizaFilasBloques(clsConexionBD& con, const clsActualizacionLista& a, const QVariantList& antes,
                            const QVector<QVariantList>& filas, const QVariantList& despues, qsizetype& afectadas);
