#pragma once
// Procedures of other subsystems that the shell calls. Each subsystem sets its entries when the
// program starts; an entry left empty means that part of the program is not installed, and the
// commands that need it are not offered.

#include <QString>
#include <functional>

#include "schema/ActualizaEstructura.h"
#include "shell/PermisosMenu.h"

struct clsEnganches {
    // Database structure upgrade of the working farm's files, and the prescription tables.
    std::function<void()> pActualizaEstructura = ::pActualizaEstructura;
    std::function<void()> pCreaTablasRecetas;
    // Access prompts.
    std::function<bool()> fPideClaveAcceso = ::fPideClaveAcceso;
    std::function<bool()> fPideClaveAccesoFija = ::fPideClaveAccesoFija;
    // History restructuring run by the window shown at shut-down.
    std::function<void()> pRestructuraHistoricos;
    // Initial choice of data folder, farm and user; the values come back through the arguments.
    std::function<void(QString& caminoDatos, QString& explotacion, QString& usuario)>
        fEligeEmpresaInicial;
    // Login window, shown modally after the main window; false when the user cancels. Without
    // one the program starts on the farm of the configuration record.
    std::function<bool()> fLogin;
};

clsEnganches& gEnganches();
