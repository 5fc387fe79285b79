#pragma once
// The mean per day over a period of a count read once a day: the query windows' "animals per
// day on the farm".

#include <QDate>
#include <QString>
#include <functional>
#include <span>

class clsConexionBD;

// A count of the day: a SELECT COUNT(*) bound with the day's end (the next day, so that a
// record of any time of the day counts) and, with `conElDia`, the day itself after it.
struct clsCuentaDia {
    const char* sql;
    bool conElDia;
};

// The mean from `desde` to `hasta`, both included, of the sum of `cuentas` read on `con` for
// each day; 0 for an empty period. `progreso` hears the days done and the days in all. False
// with the error's text.
bool fMediaPorDia(clsConexionBD& con, const QDate& desde, const QDate& hasta, std::span<const clsCuentaDia> cuentas,
                  double& media, QString& error, const std::function<void(int, int)>& progreso = {});
