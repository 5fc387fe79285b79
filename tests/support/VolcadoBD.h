#pragma once
// A text dump of one database file (or one schema of the server database): its tables with
// their columns and indexes, and every row, sorted, so that two dumps are equal when the files
// hold the same layout and the same data.

#include <QMap>
#include <QString>

class clsConexionBD;

// The dump of the file or server path `ruta`, opened on a connection of its own; a text that
// starts with "ERROR" when it cannot be opened.
QString fVolcadoBD(const QString& ruta);
// The dump of what a handle addresses, each table's name after `prefijo`.
QString fVolcadoConexion(clsConexionBD& con, const QString& prefijo = QString());

// Two sets of dumps by name compared: empty when they are equal, else the first difference
// ("<name>: <line> <> <line>", or the names when they differ).
QString fDiferenciaVolcados(const QMap<QString, QString>& actual, const QMap<QString, QString>& esperado);
