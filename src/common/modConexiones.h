#pragma once
// Working on another farm's file for a while: gConFiches addresses that farm and a record
// set is opened on its rows of a table; pReconectaExplotacion returns to the working farm.

#include <QString>
#include <memory>

#include "platform/clsTablaBD.h"

bool fConectaExplotacion(const QString& codigo, const QString& tabla, bool& correcto,
                         std::unique_ptr<clsTablaBD>& registros);
void pReconectaExplotacion(const QString& tabla, bool& correcto, std::unique_ptr<clsTablaBD>& registros);
