#pragma once
// The exit line of a census animal as the exits write it: a census row read by column name,
// and the register-book line that carries its stay over (the exit's own date, cause,
// destination and guide are the caller's).

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <memory>

#include "book/LineaHistorico.h"

class clsConexionBD;

// The columns of one read, shared by its rows: their positions by name (compared in lower case;
// of two columns of one name, the last), each name the code asks for folded once.
class clsColumnasCenso {
public:
    explicit clsColumnasCenso(const QStringList& nombres);
    int fPosicion(const char* nombre) const;  // -1: no such column

private:
    QHash<QString, int> m_posiciones;
    mutable QHash<const char*, int> m_pedidas;  // by the address of the name asked for
};

// One row read by column name.
struct clsFilaCenso {
    std::shared_ptr<const clsColumnasCenso> columnas;
    QVector<QVariant> valores;
    QVariant c(const char* n) const {
        const int i = columnas ? columnas->fPosicion(n) : -1;
        return i < 0 ? QVariant() : valores.value(i);
    }
    QString t(const char* n) const {
        const QVariant v = c(n);
        return v.isNull() ? QString() : v.toString();
    }
    double d(const char* n) const { return c(n).toDouble(); }
    QDate f(const char* n) const;
};

// The rows of a query; false when it did not run.
bool fLeeFilasCenso(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<clsFilaCenso>& filas);

// The exit line of the animal of a census row: its stay's entry data, pen, weights and codes.
tLineaHistorico fLineaBajaCenso(const clsFilaCenso& g);
