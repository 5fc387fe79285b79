#pragma once
// A text dump of one database file (or one schema of the server database): its tables with
// their columns and indexes, and every row, sorted, so that two dumps are equal when the files
// hold the same layout and the same data.

#include <QString>

class clsConexionBD;

// The dump of the file or server path `ruta`, opened on a connection of its own; a text that
// starts with "ERROR" when it cannot be opened.
QString fVolcadoBD(const QString& ruta);
// The dump of what a handle addresses, each table's name after `prefijo`.
QString fVolcadoConexion(clsConexionBD& con, const QString& prefijo = QString());
