#pragma once
// The check of the history dates (command 1201): the working farm's exit lines entered after
// they left, listed when the window opens and printed on request.

#include "framework/ui/ClasesQt.h"
#include "maintenance/ui/BotonesMantenimiento.h"

class frmCompFecha : public clsVentanaTarea {
    Q_OBJECT
public:
    explicit frmCompFecha(QWidget* parent = nullptr);

    void pCarga() override;
    // Fills the list.
    void pCompruebaFechas();
    // The list on the printer chosen in the print dialog.
    void pImprime();

    QTextEdit* Texto = nullptr;
    QPushButton* cmbBoton[2] = {nullptr, nullptr};  // 0 "Cancelar", 1 "Aceptar"
};
