/*
 * Builds the window from a definition looked up by name and allows a delete only when no medicine
 * holds the code of field 0 in its Via column.
 */
#include "health/masters/ui/frmViaAdmin.h"

#include "health/masters/MaestrosSanidad.h"
#include "health/masters/ui/CatalogosSanidad.h"

frmViaAdmin::frmViaAdmin(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmViaAdmin::fDefinicion() { return fDefinicionSanidad("frmViaAdmin"); }

bool frmViaAdmin::fAntesDeBorrar() {
    return !fExisteMovMedicamento(QStringLiteral("Via"), fTexto(0),
                                  QStringLiteral("Vía de Administración se encuentra dado de alta en ficha del medicamento "));
}
