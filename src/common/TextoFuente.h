#pragma once
// S("..."): a text written in the sources (UTF-8, accents and all) as a QString.

#include <QString>

inline QString S(const char* t) { return QString::fromUtf8(t); }
