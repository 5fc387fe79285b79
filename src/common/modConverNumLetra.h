#pragma once
// A number written in Spanish words, in capitals.

#include <QString>

// `numero`: digits with an optional "-" and a "." decimal point. Whole numbers end with a
// blank ("VEINTIUNO "); with decimals the digits follow "CON " as they are ("DOCE CON 50").
// Numbers beyond 999.999.999 either way give an empty text.
QString fNumeroEnLetra(const QString& numero);
