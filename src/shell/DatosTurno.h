#pragma once
// What the shell's windows show of the data besides the configuration: the farm in turn's head
// of cattle by sex, and the day of the last copy of the data.

#include <QString>

class clsConexionBD;

// The animals of the farm's file of that sex ("M" or "H"), as the count reads; false when it
// could not be read.
bool fCuentaAnimalesSexo(const QString& sexo, QString& cuenta);
// The day of the last copy (table Copias of the shared file) as stored; false when none can be read.
bool fFechaUltimaCopia(QString& valor);
