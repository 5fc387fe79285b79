#pragma once
// The one way a window runs a listing, printed, previewed or exported by the report object or by
// the core routine that prepares it: the routine gives its error back and, once it has ended, the
// window shows it titled "ERROR" (none when the routine failed without one).

#include <QString>
#include <functional>

// The listing `listado` run; false when it failed, its error shown.
bool fSacaListado(const std::function<bool(QString& error)>& listado);
