#pragma once
// A source of tables read from outside the program (an older installation's Access file): its
// tables, their columns with the Jet type and size, and their rows. The values of a row come
// typed: QString for texts and memos, double for numbers and currency, qint64 for integers,
// int 0/-1 for Yes/No, QDateTime for dates, a null QVariant for a null.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

struct tColumnaOrigen {
    QString nombre;
    int tipoJet = 0;  // Jet type code (TipoJet)
    int tamano = 0;
};

class clsOrigenTablas {
public:
    virtual ~clsOrigenTablas() = default;
    // The user tables of the source, in its own order.
    virtual QStringList fTablas() = 0;
    virtual QVector<tColumnaOrigen> fColumnas(const QString& tabla) = 0;
    // The rows of the table, one by one, values in the order of fColumnas; `porFila` false stops
    // the walk. False when the table cannot be read (fError).
    virtual bool fLeeFilas(const QString& tabla, const std::function<bool(const QVector<QVariant>&)>& porFila) = 0;
    virtual QString fError() const = 0;
};
