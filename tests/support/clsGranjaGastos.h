#pragma once
// A data folder for the cost tests, made once per test program by the real schema code: farms
// 01 and 02 with every farm table, the session open on farm 01. pVacia empties the tables the
// tests fill; the helpers write animals, their lines and the cost items.

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "clsDatosPrueba.h"

class clsGranjaGastos {
public:
    // `granjas`: the farms made (farm 01 is always the session's).
    explicit clsGranjaGastos(MotorBD motor, const QStringList& granjas = {QStringLiteral("01"), QStringLiteral("02")});
    bool fValida() const { return m_valida; }
    QString fError() const { return m_error; }
    clsDatosPrueba& fDatos() { return *m_datos; }
    bool fEsServidor() const { return m_datos->fMotor() == MotorBD::PostgreSQL; }

    // Empties the animal and cost tables of both farms.
    bool fVacia();
    // An animal of farm 01: its entry line, and its exit line when it has left (else its census
    // row); with an exit, a CLineGan line.
    bool fAnimal(const QString& codigo, const QDate& alta, const QDate& baja = QDate(), double precio = 0,
                 double transporte = 0, const QString& lote = QString(), const QString& guiaBaja = QString());
    bool fGastoVariable(const QString& codigo, double importe, const QString& liquidacion,
                        const QString& tabla = QStringLiteral("GastoVariable"));
    bool fGastoComun(const QString& codigo, const QString& nombre, const QString& farm = QStringLiteral("01"));
    // Count and sum of a query's first column.
    int fCuenta(const QString& sql, const QVariantList& valores = {});
    double fSuma(const QString& sql, const QVariantList& valores = {});
    // Rows of another farm's file (its own connection).
    int fCuentaEn(const QString& farm, const QString& sql, const QVariantList& valores = {});

    // A test trigger on a table (ImpGastComun unless told): an insert whose row meets the
    // condition (on NEW) fails.
    bool fDisparadorFallo(const QString& condicion, const QString& tabla = QStringLiteral("ImpGastComun"));
    bool fQuitaDisparador(const QString& tabla = QStringLiteral("ImpGastComun"));

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    bool m_valida = false;
    QString m_error;
    int m_hoja = 0;
};
