#pragma once
// The rules of the generic master-table window that need no widgets: the filter built from
// the condition grid (an SQL condition with bound values and the same condition as a report
// selection formula), the list query with the filter, the record selection of a row from the
// table's key in the catalogue, and the column widths of the list.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

class clsConexionBD;

// The six operators of the condition grid, in their order.
QStringList fOperadoresGenerico();

// One field of the table listed: name, Jet type code and size (0 when the type has none).
struct clsCampoGenerico {
    QString nombre;
    int tipo = 10;
    int tamano = 0;
};

// One row of the condition grid: connector ("." the first, "Y" or "O"), field, operator, value.
struct clsCondicionGenerica {
    QString conector;
    QString campo;
    QString operador;
    QString valor;
};

// The filter of the conditions: the SQL condition with '?' marks, its values, and the
// report selection formula with its values written as literals.
struct clsFiltroGenerico {
    QString sql;
    QVariantList valores;
    QString formula;
    bool fVacio() const { return sql.isEmpty(); }
};

// A field name written "Año" stands for the column Anio.
QString pTraduceCampo(const QString& campo);
// True for the Jet types the filter takes as numbers, and as dates.
bool fEsTipoNumerico(int tipo);
bool fEsTipoFecha(int tipo);
bool fEsTipoTexto(int tipo);

// Builds the filter of the conditions up to the first row without connector. False when a
// condition cannot be used; `mensaje` then holds the text to show in a plain message box.
bool fCompilaFiltro(const QString& tabla, const QVector<clsCondicionGenerica>& condiciones,
                    const QVector<clsCampoGenerico>& campos, clsFiltroGenerico& filtro,
                    QString& mensaje);

// The list query: the criterion alone, or the criterion with the filter's condition after
// " where " (or " And " when the criterion has a WHERE). A criterion that groups its rows
// (GROUP BY) is read as a sub-query named after the table, so the condition can follow it.
QString fConsultaFiltrada(const QString& elCrite, const QString& tabla, const QString& condicion);

// The list query in code order, the same on every back-end: ordered by the table's key columns
// that the list shows (by its first column when it shows none of them). A query that gives
// its own ORDER BY keeps it.
QString fConsultaEnOrden(const QString& consulta, const QStringList& clave, const QVector<clsCampoGenerico>& campos);

// The key of a table in the catalogue Tablas (read on `empresas`), its columns in order;
// empty when the table has no row there or its key is blank.
QStringList fClaveTabla(clsConexionBD& empresas, const QString& tabla);
// The same in the session's companies file.
QStringList fClaveTabla(const QString& tabla);

// The record selection of a grid row (" Where A = 1 And B = 'x'"), from the key columns:
// for a new record each key column "Is NULL"; otherwise each key column's value in the row
// (`fila`: value by column name, compared without regard to case) written by its type.
// Empty when there is no key, or when the row holds a key column blank: the others alone could
// name another row. A key column the row does not hold is passed over.
QString pDameElCodigo(const QStringList& clave, const QVector<clsCampoGenerico>& campos,
                      const QHash<QString, QVariant>& fila, bool nuevo, clsConexionBD& literales);
// The same with the literals of `literales`, or of the shared tables' file when it is nullptr.
QString pDameElCodigo(const QStringList& clave, const QVector<clsCampoGenerico>& campos,
                      const QHash<QString, QVariant>& fila, bool nuevo, clsConexionBD* literales);
// The condition of one key column (" And A = 1"; "" when the row has no value of it written by type).
QString fCondicionClave(const QString& columna, const QVector<clsCampoGenerico>& campos,
                        const QHash<QString, QVariant>& fila, bool nuevo, clsConexionBD& literales);

// The message shown when a table has no key in the catalogue and so no record can be opened.
QString fMensajeSinClave(const QString& tabla);
// The message shown when the chosen row lacks a value in a column of its table's key.
QString fMensajeSinValorClave(const QString& tabla);

// Width in twips of a list column for a field of that name and size.
int fAnchoColumnaGenerico(const QString& nombre, int tamano);

// Size of a text column from its declared type ("VARCHAR(20) ..." gives 20); 0 when none.
int fTamanoDeclarado(const QString& declarado);
// The fields the criterion lists (names and Jet types from its record set, sizes from the
// table's declaration), in the criterion's order. Empty when the criterion does not run.
QVector<clsCampoGenerico> fCamposGenerico(clsConexionBD& con, clsConexionBD& empresas,
                                          const QString& elCrite, const QString& tabla);
// The same with the declarations read in the session's companies file.
QVector<clsCampoGenerico> fCamposGenerico(clsConexionBD& con, const QString& elCrite, const QString& tabla);
