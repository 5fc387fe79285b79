#pragma once
// The exit line of a census animal as the exits write it: a census row read by column name,
// and the register-book line that carries its stay over (the exit's own date, cause,
// destination and guide are the caller's).

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include "book/LineaHistorico.h"

class clsConexionBD;

// One row read by column name (names compared in lower case).
struct clsFilaCenso {
    QHash<QString, QVariant> v;
    QVariant c(const char* n) const { return v.value(QString::fromLatin1(n).toLower()); }
    QString t(const char* n) const { return c(n).isNull() ? QString() : c(n).toString(); }
    double d(const char* n) const { return c(n).toDouble(); }
    QDate f(const char* n) const;
};

// The rows of a query; false when it did not run.
bool fLeeFilasCenso(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<clsFilaCenso>& filas);

// The exit line of the animal of a census row: its stay's entry data, pen, weights and codes.
tLineaHistorico fLineaBajaCenso(const clsFilaCenso& g);
