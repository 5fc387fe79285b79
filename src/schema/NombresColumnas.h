#pragma once
// The names of a result's columns as the embedded files give them. The server folds unquoted
// names to lower case, so a heading taken from a result there reads "codigo" where the embedded
// files read "Codigo": on the server each name becomes the alias the query writes for it, else
// the column's name as its table declares it (a column named in any case, the columns of a "*"),
// else the name as the select list writes it, else it stays as the result gives it. On the
// embedded files the names stay as they are.

#include <QString>
#include <QStringList>

class clsConexionBD;

QStringList fNombresColumnas(const clsConexionBD& con, const QString& consulta, const QStringList& nombres);
