#pragma once
// Repair and compaction of one database of the installation, on a connection of its own while
// the program runs (no connection of the session is closed, no file is copied over another):
// an embedded file is checked, its indexes rebuilt when the check finds something, and rebuilt
// in place (fReparaBD); a schema of the server is vacuumed with its statistics and reindexed.

#include <QString>
#include <QStringList>
#include <functional>

#include "maintenance/copias/CopiaEnLinea.h"

// The schemas of the server database that can be repaired (empresas, tablas and the farms').
bool fEsquemasReparables(QStringList& esquemas, clsErrorCopia& error);
// VACUUM (ANALYZE) of every table of the schema, then REINDEX SCHEMA.
bool fReparaEsquema(const QString& esquema, clsErrorCopia& error);
