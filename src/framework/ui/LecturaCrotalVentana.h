#pragma once
// The ear-tag readings of a window: the reading rules of common/LecturaCrotal, and the message
// they give back (the conversion file of the foreign breeds missing) shown as the message dialog
// under "ERROR" before the window goes on.

#include <QString>

// fLeeCrotalLector, its message shown.
bool fLeeCrotalVentana(QString& lectura, QString& codigo, QString& fechaNac, QString& sexo, QString& raza,
                       bool sinSuprimir, QString& resto);
// pDesglosaFechaSexoRaza, its message shown.
void pDesglosaFechaSexoRazaVentana(const QString& lectura, QString& fechaNac, QString& sexo, QString& raza,
                                   bool& correcto);
