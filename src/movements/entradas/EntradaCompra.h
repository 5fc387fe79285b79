#pragma once
// Entry by purchase: the look-ups the entry window's checks make (all values bound).

#include <QString>

#include "masters/Fichas.h"  // fNombreMaestro

// The next batch series of the farm unit on the entry date: unit + "/" + dd-mm-yy + "/" +
// (the highest of that prefix in the history + 1) as "0000".
QString fSiguienteSerieLote(const QString& granja, const QString& fechaAlta);
// The farm unit of a farm (Explotaciones.Id written without leading zeros); false when the
// farm is not in the farms file.
bool fGranjaDeExplotacion(const QString& explotacion, QString& granja);
// Whether the ear tag stands in the census of that farm.
bool fCrotalEnCensoDe(const QString& codigo, const QString& explotacion);
// Daily gain and final weight for the sex: from the working breed when it has a gain for that
// sex, else from the breed. False (0 and 0) when neither has a row; any sex but MACHO/HEMBRA
// gives nothing.
bool fGananciaRaza(const QString& sexo, const QString& razaTrabajo, const QString& raza, double& ganancia,
                   double& pesoFinal);
