#pragma once
// S("..."): a text written in the sources (UTF-8, accents and all) as a QString.

#include <QString>

// A null pointer (an absent caption in a table) gives a null text.
inline QString S(const char* t) { return t ? QString::fromUtf8(t) : QString(); }
