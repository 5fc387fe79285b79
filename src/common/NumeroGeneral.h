#pragma once
// A stored number written in the general format, for a grid cell or a field that shows it as it
// is: up to 15 significant digits, no thousands marks, the installation's decimal mark (2.5 is
// "2,5"), so that the text reads back as the same number when a person types it again.

#include <QString>

QString fNumeroGeneral(double valor);
