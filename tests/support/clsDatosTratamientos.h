#pragma once
// A data folder for the treatment tests: a first-start installation with two more farms, "01"
// (the working farm) and "02", each brought to the current layout, their rows in Explotaciones,
// and the session open on farm 01. The master rows the treatments read: medicines, natures,
// suppliers and veterinarians.

#include <QString>
#include <QVariantList>
#include <memory>

#include "clsDatosPrueba.h"

class clsDatosTratamientos {
public:
    explicit clsDatosTratamientos(MotorBD motor);
    bool fValida() const { return m_valida; }
    QString fError() const { return m_error; }
    clsDatosPrueba& fDatos() { return *m_datos; }

    // Empties the treatment, purchase and prescription tables of both farms and the history,
    // and puts back the master rows.
    bool fLimpia();
    // Number of rows a count query gives on the farm connection.
    static int fCuenta(const QString& sql, const QVariantList& valores = {});
    static QString fValor(const QString& sql, const QVariantList& valores = {});
    // The table of farm 02 on the farm connection ("f02.Tratamientos" on the server).
    static QString fTabla02(const QString& tabla);

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    QString m_error;
    bool m_valida = false;
};
