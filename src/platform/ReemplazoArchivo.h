#pragma once
// A file written whole beside its destination and then put in its place, so that a failure or
// the process dying half way leaves the old file as it was: the one sequence the workbook
// writers share.

#include <QString>
#include <functional>

// Flushes the file (or folder) at `ruta` to the disk; false when it cannot be opened or synced.
bool fSincroniza(const QString& ruta);

// The new file `temporal` put in the place of `destino`: given the old file's permissions when
// there is one, synced, `antes` run (when given), renamed over it and its folder synced. False
// when a step fails; the caller removes `temporal` then, and `destino` is untouched.
bool fReemplazaArchivo(const QString& temporal, const QString& destino, const std::function<void()>& antes);
