#pragma once
// The program's start-up on the configuration record and the data folder, step by step in the
// main window's order. The main window calls each step and shows what it reports; the farm
// choice in between is a window's.

#include <QString>

class clsAvisos;

// Reads COMCTF32.CAB into the session (a program folder without one is a new installation: its
// first-start marker is left), and sets the colours and the lookup key every start sets. True
// when the record was damaged and has been mended in memory; the mended record is then written
// back at once, and `escrito` says whether it could be. What this start makes is the user's
// alone (pModosPrivados).
bool fLeeRegistroArranque(bool& escrito);

// The first start (the marker: the default farm "99" in the program folder's BDatos), the undoing
// of a restore that did not end, and a new installation in a data folder that holds none of its
// files (a folder the record names is never made from it; on the server, a database without any
// of the installation's schemas). Then the record is written back. Why a new installation could not
// be made (and what its upgrade had to tell) is added to `avisos`.
void pPreparaDatosArranque(clsAvisos& avisos);

// The connections of the record's farm; false when it names none or they do not open (why
// added to `avisos`).
bool fAbreExplotacionArranque(clsAvisos& avisos);

// The initial farm choice's answer (folder, farm, user) kept in the record and written; a
// cancelled choice (no farm) leaves the record as it was.
void pGuardaEleccionArranque(const QString& camino, const QString& explotacion, const QString& usuario);

// The start once a farm opened: the default data folder when the record has none, the number
// formats, the connections again and, on a complete set, the structure upgrade. True when the
// farm's connections are open. What the upgrade had to tell is added to `avisos`.
bool fCompletaArranque(clsAvisos& avisos);

// The end of the load, after the command bars: the farm's logo for the report headers, the
// session's background colour and whether the data are embedded files.
void pTerminaArranque();
