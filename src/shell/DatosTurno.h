#pragma once
// What the window of the farm in turn shows of it besides its configuration: the official code
// of its row in the companies file and its head of cattle by sex.

#include <QString>

class clsConexionBD;

// The animals of the farm's file of that sex ("M" or "H"), as the count reads; false when it
// could not be read.
bool fCuentaAnimalesSexo(const QString& sexo, QString& cuenta);
