#pragma once
// What the tests of the weighing and feed capture share: the handle of a farm's file of the
// cost fixture, an animal with its history line and census row (or exit line), a weighing row,
// a feed row, the shared masters (farms 01 and 02, breed, pens with their hoppers), and the
// rows of a file's tables as sorted texts.

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "clsAnfitrionPrueba.h"
#include "clsGranjaGastos.h"
#include "feeding/clsPiensos.h"
#include "platform/clsConexionBD.h"

// The handle of a farm's file: the session's for 01, else one of its own.
struct clsFicheroGranja {
    clsConexionBD propia;
    clsConexionBD* con = nullptr;
    clsFicheroGranja(clsGranjaGastos& g, const QString& farm);
};

struct clsAnimalPrueba {
    QString farm = QStringLiteral("01");
    QString codigo;
    QDate alta = QDate(2024, 1, 1);
    QDate baja;  // an exit line instead of a census row
    QString corral = QStringLiteral("C1");
    QString sexo = QStringLiteral("M");
    QString guia = QStringLiteral("G1");
    QString raza = QStringLiteral("R1");
    QString numAbre;
    QDate nacido = QDate(2023, 6, 1);
};

bool fAnimalPrueba(clsGranjaGastos& g, const clsAnimalPrueba& a);
bool fAnimalPrueba(clsGranjaGastos& g, const QString& codigo, const QString& corral = QStringLiteral("C1"),
                   const QDate& baja = {}, const QString& farm = QStringLiteral("01"));
bool fPienso(clsConexionBD& con, const QString& farm, const QString& codigo, const QDate& fecha, double acumulado,
             double pienso, const QString& corral);
// Farms 1 and 2, breed R1, pens C1 and C2 of hopper T1, C3 of T2, C4 of T3, C5 without one;
// hoppers T1, T2, T3 and T9 (a hopper of no pen).
bool fMaestrosCaptura();
// Every row of the tables of a file, "table: a|b|c", sorted.
QStringList fVolcadoTablas(clsConexionBD& con, const QStringList& tablas, const QString& prefijo = QString());
// What a capture test opens with: the Spanish locale, the cost fixture on the engine, the
// quantity format, the test host, the feeding windows registered and every access granted.
// The fixture's error, or empty.
QString fSesionCaptura(std::unique_ptr<clsGranjaGastos>& granja, MotorBD motor, clsAnfitrionPrueba& anfitrion);
// The working farm back to 01 and the tables emptied in the files of farms 01 and 02.
bool fVaciaGranjas(clsGranjaGastos& g, const QStringList& tablas);
// The same of farms 01 and 02 (the latter's lines marked "02 ").
QStringList fVolcadoGranjas(clsGranjaGastos& g, const QStringList& tablas);
// The capture's feed elements of the animals in pen C1 of a farm: the date of entry and the
// feed date as given (empty: none).
QVector<clsPiensos> fElementosPienso(const QStringList& codigos, const QString& fecha = QString(),
                                     const QString& alta = QStringLiteral("01/01/2024"),
                                     const QString& farm = QStringLiteral("01"));
// Every weighing code of farm 01's file in use (rows of animal "X", one a day from 02/01/2020,
// pen C1); the first row is of `primero` instead when given.
bool fOcupaCodigosPesada(const QString& primero = QString());
