#pragma once
// The questions the windows ask of the catalogue tables by code: whether a code is there, its
// name or another column of its row, the quick-search column of a lookup list, and the query a
// lookup list runs. The table and column names come from the program's own descriptions.

#include <QPair>
#include <QString>
#include <QVector>

class clsConexionBD;

// Whether the table `tabla` of `con` has a row under `codigo`.
bool fExisteCodigo(clsConexionBD& con, const QString& tabla, const QString& codigo);
// Whether the shared table `tabla` has a row under `codigo`.
bool fExisteCatalogo(const QString& tabla, const QString& codigo);
// The connection a lookup list of kind `tipo` reads: 1 the companies file, 2 the shared tables,
// 4 the farm's data file, any other the farm file.
clsConexionBD& fConexionAyuda(int tipo);
// Whether the lookup table `tabla` of a window whose lookups are of kind `tipo` (3 the farm file,
// any other the shared tables) has a row under `codigo`; false when that file is not open.
bool fExisteCodigoDeAyuda(int tipo, const QString& tabla, const QString& codigo);
// The name of `codigo` in the shared table `tabla`; false when it has none.
bool fNombreCatalogo(const QString& tabla, const QString& codigo, QString& nombre);
// The column `columna` of the row of `codigo` in the shared table `tabla` (empty when null);
// false when there is no such row.
bool fTextoCatalogo(const QString& tabla, const QString& columna, const QString& codigo, QString& texto);
// The quick-search column of the lookup list of `tabla` (the tables' register of the companies
// file); false when it names none.
bool fCampoRapido(const QString& tabla, QString& campo);
// The query of a lookup list: `ayuda` as it stands when it is a query, else every row of the
// table it names.
QString fConsultaAyuda(const QString& ayuda);
// The record selection of a window opened on a new row (no row has a null code).
QString fSeleccionSinRegistro();
// The record selection of the row of `codigo` (a value quoted into the text) for the
// maintenance window of `tabla`: added to the selection the farm's history rows already have.
QString fSeleccionCodigo(const QString& tabla, const QString& codigo);
// The record selection of the row of `codigo` (quoted into the text) of a card or maintenance
// window whose table holds the code once.
QString fSeleccionDelCodigo(const QString& codigo);
// The codes and names of the shared table `tabla` in code order; false when it could not be read.
bool fCodigosYNombres(const QString& tabla, QVector<QPair<QString, QString>>& filas);
// The same with the text of another column (`columna`) beside each code.
bool fCodigosYTextos(const QString& tabla, const QString& columna, QVector<QPair<QString, QString>>& filas);
