#pragma once
// The yearly starting rows of the premium application counters (ConExptesSacri, ConExptesMa,
// ConExptesCarCal): for every farm without a row of the year, one with the last number
// "000000000000000000".

#include <QString>
#include <QStringList>
#include <functional>

// The farms the counters are made for: on the embedded back-end those with a farm file in the
// data folder (FichesNN, names matched without regard to case), on the server the farms of Explotaciones; in ascending order.
QStringList fExplotacionesContadoresPrimas();

// The three counter tables, in the order they are made.
QStringList fTablasContadoresPrimas();

// The missing rows of year `anio` of every table for every farm, all in one unit: a refused
// insert rolls every table back and gives false (error: the database's text). `avance` is called
// after each farm of each table (the table, the farm code, the farms done and their number).
// `creadas`: the rows written.
bool fGeneraContadoresPrimas(const QStringList& tablas, const QStringList& explotaciones, const QString& anio,
                             const std::function<void(const QString& tabla, const QString& codigo, int hechas,
                                                      int total)>& avance,
                             int& creadas, QString& error);
