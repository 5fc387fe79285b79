/*
 * Builds a field's yes/no pair and sends the user's choices to the window's pRegla; answers set by
 * the program do not trigger it.
 */
#include "registers/ui/clsVentanaDeclaracion.h"

#include <QRadioButton>

#include "registers/ui/clsParSiNo.h"

clsParSiNo* clsVentanaDeclaracion::fPar(int campo, QWidget* padre) {
    auto* par = new clsParSiNo(Campo[campo], padre);
    for (QRadioButton* b : {par->optSi, par->optNo}) b->installEventFilter(this);
    connect(par, &clsParSiNo::elegido, this, [this, par] { pRegla(par, true); });
    return par;
}
