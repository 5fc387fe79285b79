#pragma once
// The import of a regional census workbook (command 1196 on the embedded back-end for a farm of
// region "2"): a workbook chosen in the folder tree and file list is read and checked whole, then
// its animals are added to the census and the register book of their farms, one farm at a time.

#include "framework/ui/ClasesQt.h"
#include "maintenance/ui/VentanaImportacion.h"

class ImportarCyL : public clsVentanaOcupada {
    Q_OBJECT
public:
    explicit ImportarCyL(QWidget* parent = nullptr);

    void pCarga() override;
    // Imports the workbook at that path.
    void pImporta(const QString& ruta);

    QProgressBar* Progreso = nullptr;
};
