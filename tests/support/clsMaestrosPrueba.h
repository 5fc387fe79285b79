#pragma once
// A fresh data folder made by the program's first start (the real table declarations), with
// the few master tables that no declaration makes yet added as the windows use them, their
// catalogue rows, a second farm (Id 7) in Explotaciones, and the session opened on farm 99.

#include <QString>
#include <memory>

#include "clsDatosPrueba.h"

constexpr const char* kExplotacionPrueba = "99";

// A data folder with the tables, or nullptr (with the reason in error).
std::unique_ptr<clsDatosPrueba> fCreaDatosMaestros(QString& error, MotorBD motor = MotorBD::SQLite);
