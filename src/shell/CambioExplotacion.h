#pragma once
// The change of working farm while the program runs. The new farm is opened completely first;
// only then are the configuration record and the connections replaced, so a failure leaves
// the previous farm, folder and connections in force and writes nothing.

#include <QString>
#include <functional>

#include "common/tConfiguracion.h"

class clsAvisos;

// The structure upgrade run on the working farm's connections after a change of farm (what it
// has to tell added to the switch's notices). The upgrade module installs it.
using FnActualizaEstructura = std::function<void(clsAvisos& avisos)>;
void pInstalaActualizaEstructura(FnActualizaEstructura fn);

// Switches to farm `codigo` (its numeric value, written with two digits) of the data folder
// `carpeta`. `cfg` is the configuration record to keep for the new farm (the window's options
// already in it); its data folder, farm code and farm name are set here. Returns false with
// nothing changed when it refuses, and why in `avisos`; what the load of the menu rights had to
// tell is given back there too. The window shows them once it returns.
// A data folder or server location other than the one in force is another installation: the
// switch into it checks `usuario` and `clave` in that installation's Usuarios (refused with the
// login's messages) and the session then belongs to that user, with its menu group.
struct clsEntradaInstalacion {
    QString usuario, clave;
};
bool fCambiaExplotacion(const QString& carpeta, const QString& codigo, tConfiguracion cfg,
                        const QString& nombreExplotacion, clsAvisos& avisos,
                        const clsEntradaInstalacion* entrada = nullptr);
// True when `carpeta` names another installation than the data folder in force.
bool fEsOtraInstalacion(const QString& carpeta);

// The number formats of the session from the record's decimals.
void pFormatosNumericos(const tConfiguracion& cfg);
