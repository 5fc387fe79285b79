#pragma once
// The master tables of the shared-tables file, the catalogue Tablas and the few farm tables the
// catalogue windows touch, made in a fresh data folder with the column types and sizes of the
// program, and the session opened on farm 07.

#include <QString>
#include <memory>

#include "clsDatosPrueba.h"

// A data folder with the tables, or nullptr (with the reason in error).
std::unique_ptr<clsDatosPrueba> fCreaDatosMaestros(QString& error, MotorBD motor = MotorBD::SQLite);
