#pragma once
// The window of a declaration that goes with an exit to slaughter (the Annex XI declaration and
// the food-chain document), laid out in the frame of MarcoDeclaracion: the controls both hold
// by the same names (the first line grid with the delete button of the substance lines, the
// information caption and the answers both ask) and the yes/no pair of a field, whose choice
// applies the window's rule.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsParSiNo;
class clsRejillaLineas;

class clsVentanaDeclaracion : public clsVentanaDatos {
    Q_OBJECT
public:
    using clsVentanaDatos::clsVentanaDatos;

    clsRejillaLineas* elGrid = nullptr;
    QPushButton* cmdBorrarResiduos = nullptr;
    QLabel* lblInformacion = nullptr;
    clsParSiNo *optInformacion = nullptr, *optRevision = nullptr, *optAlteracion = nullptr,
               *optEnfermedades = nullptr, *optResiduos = nullptr;

protected:
    // The yes/no pair of field `campo`: its buttons pass through the window's event filter and
    // its choice through pRegla (the opened field takes the focus).
    clsParSiNo* fPar(int campo, QWidget* padre);
    // An answer's effect: the fields it opens or closes (foco: the opened one takes the focus).
    virtual void pRegla(clsParSiNo* par, bool foco) = 0;
};
