#pragma once
// The exit line of a census animal as the exits write it: a census row read by column name,
// and the register-book line that carries its stay over (the exit's own date, cause,
// destination and guide are the caller's).

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <memory>

#include "book/LineaHistorico.h"
#include "feeding/clsPesadas.h"
#include "schema/ColumnasAnimal.h"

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

// The copy of a row of a table of the animal's line (read by name) into a book line: every animal
// column the table and the book both carry, save those named in `fuera` (the table's names),
// resolved once.
class clsCopiaALinea {
public:
    clsCopiaALinea(TablaAnimal de, const QStringList& fuera);
    // The row's columns the copy reads, comma-separated.
    QString fColumnas() const;
    // `fila` reads a column by name: t (text), f (date), d (number).
    template <class Fila>
    void pCopia(const Fila& fila, tLineaHistorico& l) const {
        for (const Paso& p : m_pasos) {
            if (p.campo.texto) l.*p.campo.texto = fila.t(p.columna);
            else if (p.campo.fecha) l.*p.campo.fecha = fila.f(p.columna);
            else if (p.campo.numero) l.*p.campo.numero = fila.d(p.columna);
            else if (p.campo.tipo == TipoJet::Fecha) l.otros.insert(p.campo.otro, fila.f(p.columna));
            else if (p.campo.tipo == TipoJet::Texto || p.campo.tipo == TipoJet::Memo)
                l.otros.insert(p.campo.otro, fila.t(p.columna));
            else l.otros.insert(p.campo.otro, fila.d(p.columna));
        }
    }

private:
    struct Paso {
        const char* columna;  // the row's
        clsCampoLinea campo;
    };
    QVector<Paso> m_pasos;
};

// The exit document's line of a census animal, an INSERT … SELECT from its census row (bound last:
// the code and the farm): the census columns copied, the entry's certification left out, the
// `propias` (column, SQL expression) given in this order.
QString fSqlLineaDocumentoCenso(const QList<std::pair<QString, QString>>& propias);

// The rows of a query; false when it did not run.
bool fLeeFilasCenso(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<clsFilaCenso>& filas);

// The exit line of the animal of a census row: its stay's entry data, pen, weights and codes.
tLineaHistorico fLineaBajaCenso(const clsFilaCenso& g);
// The weighing of the animal's exit day (its farm, code, exit date and pen; its entry date and
// guide), of `kilos`.
clsPesadas fPesadaBajaCenso(const clsFilaCenso& g, double kilos);
