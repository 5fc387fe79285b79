#pragma once
// Article bar codes: the next free EAN-13 code of the working farm's company.

#include <QString>

class clsAvisos;

// Draws the next EAN-13 code from the company's counter (Empresa.CaminoFic of the working
// farm's row, the 12-digit body of the last code given; "84" + farm + "00" + "000000" when
// empty): the body goes up by one until its code (body and check digit) is no article's bar
// code; the counter is written in the same unit. `ok` false, with the message in `avisos`, when
// the company row is missing (empty result) or the counter could not be written (the candidate
// is still given, the counter unchanged).
QString fSiguienteEAN(bool& ok, clsAvisos& avisos);
