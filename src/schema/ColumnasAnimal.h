#pragma once
// The statements over the animal's line (schema/LineaAnimal): the columns each of its tables
// declares (Esquema, each table's own types and sizes), an attribute's column in another table,
// and the copies of an animal's row from one table of the line into another. A statement that
// writes or copies an animal's row builds its column list from here, never by hand.

#include <QString>
#include <QStringList>
#include <QVector>

#include "schema/LineaAnimal.h"

// The table whose columns a TablaAnimal names: "Ganado", "HistGana", "CLineGan".
QString fTablaAnimal(TablaAnimal t);

// Every column the schema declares for the table, in its declared order.
QStringList fColumnasDeclaradasAnimal(TablaAnimal t);

// The column of table `a` that holds what column `nombre` of table `de` holds (names compared
// without regard to case); empty when `a` does not carry it or `nombre` is no animal column.
QString fColumnaAnimalEn(TablaAnimal de, const QString& nombre, TablaAnimal a);

// The Jet type code of an animal column as the schema declares it for its table (-1: unknown).
int fTipoColumnaAnimal(TablaAnimal t, const QString& nombre);

// A copy of an animal's row from a table of its line into another: every attribute both tables
// carry, column for column, save the columns given a value of their own with fPon (an SQL
// expression over the source row: a constant, a marker, a source column). The columns given
// their own value come after the copied ones, in the order of the fPon calls: the markers among
// them are bound in that order.
class clsCopiaAnimal {
public:
    clsCopiaAnimal(TablaAnimal de, TablaAnimal a);
    // A row with no source: every attribute of `a` at its type's empty value (a text '', a date
    // NULL, a number 0), each then given its own with fPon.
    static clsCopiaAnimal fVacia(TablaAnimal a);
    // The destination column takes `expresion` instead of its copy (or beside the copied ones).
    clsCopiaAnimal& fPon(const QString& destino, const QString& expresion);
    // Leaves the destination column out of the copy.
    clsCopiaAnimal& fSin(const QString& destino);
    // The destination's columns, comma-separated.
    QString fDestino() const;
    // The source expressions in the same order, each source column preceded by `alias`.
    QString fOrigen(const QString& alias = QString()) const;
    // The VALUES list of an insert that binds the copy: a marker for each copied column (its value
    // read from the source row by the caller, see fFuente), each other column's own expression.
    QString fValoresMarcados() const;
    // The source column of the i-th destination column when it is copied, nullptr otherwise.
    const char* fFuente(int i) const { return m_fuente.value(i); }
    // The pairs themselves: the destination column and its source column (or expression).
    const QStringList& fColumnasDestino() const { return m_destino; }
    const QStringList& fExpresiones() const { return m_origen; }
    int fCuenta() const { return int(m_destino.size()); }

private:
    QStringList m_destino, m_origen;
    QVector<const char*> m_fuente;  // the source column of a copied one, nullptr for the others
};

// The position of `nombre` in a list of column names compared without regard to case (-1: none).
qsizetype fPosicionColumna(const QStringList& columnas, const QString& nombre);
// "?, ?, …": one marker a column.
QString fMarcasSql(qsizetype n);
// INSERT INTO `tabla` (`columnas`) VALUES (?, …).
QString fInsercionSql(const QString& tabla, const QStringList& columnas);
// "a = ?, b = ?, …": the SET list of an update that binds each column in turn.
QString fAsignacionesSql(const QStringList& columnas);
