#include "masters/ui/frmMonedas.h"

#include "masters/ui/CatalogosSimples.h"

frmMonedas::frmMonedas(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmMonedas::fDefinicion() {
    clsDefFicha d = fDefinicionSimple("frmMonedas");
    d.ordenTab = {0, 2, 1};  // the symbol before the name
    return d;
}
