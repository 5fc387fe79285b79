#pragma once
// The record window of the veterinarians (Veterinarios): the address completed from the
// postal code, the collegiate number, and the fingerprint code made from the code and the
// collegiate number (button "Obtención de Huella Digital"), kept in field 12 and shown as bars.
// A veterinarian that a prescription of any farm names is not deleted.

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class clsEtiquetaHuella;

class frmVeterinarios : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmVeterinarios(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();

    clsEtiquetaHuella* lblHuella = nullptr;
    QPushButton* PushButton1 = nullptr;
    // The fingerprint of the code and collegiate number into field 12 (the click of PushButton1).
    void pObtenHuella();

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    bool fAntesDeBorrar() override;
    void pIniciaExtra() override;

private:
    bool m_cambioCodPos = false;
};
