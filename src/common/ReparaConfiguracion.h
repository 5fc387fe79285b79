#pragma once
// Reading the configuration record from a file that may be damaged. The bodies live beside the
// record's layout (tConfiguracion.cpp), which reads every record through them.

#include <QString>

struct tConfiguracion;

// fLeeConfiguracion, then every field checked against what it can hold (fReparaConfiguracion);
// reparado tells whether any had to take its blank-record value.
bool fLeeConfiguracion(const QString& rutaFichero, tConfiguracion& cfg, bool& reparado);
// Checks each field of a record read from disk: farm code two digits, year four digits, texts
// printable, the data folder blank, a server location or a whole path (a password in a server
// location is dropped), decimals 0-9, font size 0 or 6-72, colours RGB or a system colour, the
// "S"/"N" flags. A field that fails takes its blank-record value; true when any did.
bool fReparaConfiguracion(tConfiguracion& cfg);
