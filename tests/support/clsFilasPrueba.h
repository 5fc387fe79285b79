#pragma once
// Reading stored rows back in a test, alike on both back-ends: every value as text (dates
// dd/mm/yyyy, numbers as plain numbers, nulls empty).

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVariantList>
#include <QVector>

class clsConexionBD;

// The rows of a query; one row "ERROR <text>" when it fails.
QVector<QStringList> fFilasTexto(clsConexionBD& con, const QString& sql, const QVariantList& valores = {});
// COUNT(*) of "FROM <desde>" (a table, with its WHERE when given).
int fCuentaFilas(clsConexionBD& con, const QString& desde, const QVariantList& valores = {});
// A row of `tabla` through `con`: the columns of `defecto` with those of `columnas` over them.
bool fInsertaFila(clsConexionBD& con, const QString& tabla, QVariantMap defecto, const QVariantMap& columnas = {});
