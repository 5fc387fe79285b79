#pragma once
// A data folder for the treatment tests: the two-farm folder of the cost tests (farms 01, the
// working farm, and 02, each with every farm table), their rows in Explotaciones, and the master
// rows the treatments read: medicines, natures, suppliers and veterinarians.

#include <QString>
#include <QVariantList>
#include <memory>

#include "clsDatosPrueba.h"
#include "clsGranjaGastos.h"

class clsDatosTratamientos {
public:
    explicit clsDatosTratamientos(MotorBD motor);
    bool fValida() const { return m_valida; }
    QString fError() const { return m_error; }
    clsDatosPrueba& fDatos() { return m_granja->fDatos(); }

    // Empties the treatment, purchase and prescription tables of both farms and the history,
    // and puts back the master rows.
    bool fLimpia();
    // Number of rows a count query gives on the farm connection.
    static int fCuenta(const QString& sql, const QVariantList& valores = {});
    static QString fValor(const QString& sql, const QVariantList& valores = {});
    // The table of farm 02 on the farm connection ("f02.Tratamientos" on the server).
    static QString fTabla02(const QString& tabla);

private:
    std::unique_ptr<clsGranjaGastos> m_granja;
    QString m_error;
    bool m_valida = false;
};
