#pragma once
// A stand-in for an older installation's Access file: tables held in memory with their Jet
// types and sizes and typed rows, as clsOrigenTablas gives them; or read from a SQLite file of
// a rebuilt installation, so that what is staged from it can be compared with the file itself.

#include <QString>
#include <QVector>

#include "platform/OrigenTablas.h"

class clsOrigenPrueba : public clsOrigenTablas {
public:
    struct Tabla {
        QString nombre;
        QVector<tColumnaOrigen> columnas;
        QVector<QVector<QVariant>> filas;
    };
    QVector<Tabla> tablas;

    // Every table of the SQLite file, its columns typed as their declared types say (Yes/No as
    // 0/-1, dates as QDateTime). False when it cannot be read.
    bool fLeeFichero(const QString& ruta);
    Tabla* fTabla(const QString& nombre);

    QStringList fTablas() override;
    QVector<tColumnaOrigen> fColumnas(const QString& tabla) override;
    bool fLeeFilas(const QString& tabla, const std::function<bool(const QVector<QVariant>&)>& porFila) override;
    QString fError() const override { return m_error; }

private:
    QString m_error;
};
