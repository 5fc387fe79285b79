#pragma once
// Procedures of other subsystems that the shell calls. Each subsystem sets its entries when the
// program starts; an entry left empty means that part of the program is not installed, and the
// commands that need it are not offered.

#include <QString>
#include <QVariantList>
#include <functional>

struct clsEnganches {
    // Installation: creates Empresas, Tablas and the farm's file in the data folder.
    std::function<bool(const QString& carpetaDatos, const QString& explotacion)> fCreaInstalacion;
    // Database structure upgrade of the working farm's files, and the prescription tables.
    std::function<void()> pActualizaEstructura;
    std::function<void()> pCreaTablasRecetas;
    // Access prompts.
    std::function<bool()> fPideClaveAcceso;
    std::function<bool()> fPideClaveAccesoFija;
    // Report class: print or preview a report file with named parameters (names, values).
    std::function<void(const QString& fichero, const QStringList& nombres,
                       const QVariantList& valores)>
        pImprimeInforme;
    std::function<void()> pNuevoInforme;
    std::function<void()> pMuestraInforme;
    // History restructuring run by the window shown at shut-down.
    std::function<void()> pRestructuraHistoricos;
    // Initial choice of data folder, farm and user; the values come back through the arguments.
    std::function<void(QString& caminoDatos, QString& explotacion, QString& usuario)>
        fEligeEmpresaInicial;
    // Login window, shown modally after the main window; false when the user cancels.
    std::function<bool()> fLogin;
};

clsEnganches& gEnganches();
