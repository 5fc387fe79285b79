#pragma once
// A number as its plain text, the way a person types it: the locale's decimal mark, no thousands
// marks, all its digits up to 15 (33,33; 250; 1,5). A field reads it back as the same number.

#include <QString>

QString fNumeroLlano(double valor);
