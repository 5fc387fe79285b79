#pragma once
// Many rows of one table inserted a block of rows a statement: for the saves that write a whole
// document at once on the server, where each statement is a round trip.

#include <QString>
#include <QVariantList>
#include <QVector>

class clsConexionBD;

// The rows (each of `columnas` values) inserted in their order, one statement a block of rows;
// `cabecera` is the insert up to its values ("INSERT INTO t (a, b) VALUES "). False at the first
// refused block (its error on the connection). Each block's statement is kept prepared on the
// connection (its parameters bound by position), as fEjecutaEnCache keeps it.
bool fInsertaFilasBloques(clsConexionBD& con, const QString& cabecera, int columnas, const QVector<QVariantList>& filas);

// The head of a one-row insert ("INSERT INTO t (a, b) VALUES (?, ?)") up to its values.
QString fCabeceraFilas(const QString& insercion);
