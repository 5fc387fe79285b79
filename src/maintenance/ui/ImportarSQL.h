#pragma once
// The copy of another installation into the server database (command 1196 on the server
// back-end): the folder of the other installation chosen in the folder tree, then its
// companies, shared tables and farm files copied as the user answers.

#include "maintenance/ui/VentanaImportacion.h"

class ImportarSQL : public clsVentanaImportacion {
    Q_OBJECT
public:
    explicit ImportarSQL(QWidget* parent = nullptr);
    // Runs the copy from that folder; false when the folder has no Empresas file.
    bool pImporta(const QString& carpeta);

protected:
    void pImportar() override;
};
