#pragma once
// Procedures of one subsystem that another calls. Each subsystem sets its entries when the
// program starts (the shell's pInstalaEnganchesBase the upgrade and the access prompts); an entry
// left empty means that part of the program is not installed, and the commands that need it are
// not offered. The entries use plain types only, so this header includes no subsystem.

#include <QString>
#include <functional>

struct clsEnganches {
    // Database structure upgrade of the working farm's files, and the prescription tables.
    std::function<void()> pActualizaEstructura;
    std::function<void()> pCreaTablasRecetas;
    // Access prompts.
    std::function<bool()> fPideClaveAcceso;
    std::function<bool()> fPideClaveAccesoFija;
    // History restructuring run by the window shown at shut-down.
    std::function<void()> pRestructuraHistoricos;
    // Initial choice of data folder, farm and user; the values come back through the arguments.
    std::function<void(QString& caminoDatos, QString& explotacion, QString& usuario)>
        fEligeEmpresaInicial;
    // Login window, shown modally after the main window; false when the user cancels. Without
    // one the program starts on the farm of the configuration record.
    std::function<bool()> fLogin;

    // Costs and incomes (economics): the cost windows of one animal that the animal cards open.
    // Cost-structure statement of an animal over a period (left empty: not installed yet).
    std::function<void(const QString& codigo, const QString& fecIni, const QString& fecFin, const QString& guiaAlta)>
        pEstadoActualEstructuraGastos;
    // By-date costs of an animal; consulta: shown only (left empty: not installed yet).
    std::function<void(const QString& codigo, bool consulta)> frmConsGastExtra;
    // Entry costs of an animal of a farm.
    std::function<void(const QString& codigo, const QString& idExp)> frmConsGastComunes;
    // The farm's per-day cost rates.
    std::function<void()> frmConsGastVariables;
};

clsEnganches& gEnganches();
