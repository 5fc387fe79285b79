#pragma once
// The import of another installation (command 1196 on the embedded back-end outside region
// "2"): the folder of the other installation chosen in the folder tree, its Empresas file
// chosen in the file list, then its farms, shared tables and farm files brought in by stages.

#include "maintenance/ui/VentanaImportacion.h"

class Importar : public clsVentanaImportacion {
    Q_OBJECT
public:
    explicit Importar(QWidget* parent = nullptr);
    // Runs the import from that folder with that file chosen; true when it ran to its end.
    bool pImporta(const QString& carpeta, const QString& fichero);

protected:
    void pImportar() override;
};
