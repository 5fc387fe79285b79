/*
 * Builds the window from a definition looked up by name, refuses to delete a nature that a
 * medicine still holds, and adjusts the state bits in Tag once the base class has loaded.
 */
#include "health/masters/ui/frmNaturaleza.h"

#include "framework/RutinasForm.h"
#include "health/masters/MaestrosSanidad.h"
#include "health/masters/ui/CatalogosSanidad.h"

frmNaturaleza::frmNaturaleza(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmNaturaleza::fDefinicion() { return fDefinicionSanidad("frmNaturaleza"); }

bool frmNaturaleza::fAntesDeBorrar() {
    return !fExisteMovMedicamento(QStringLiteral("Naturaleza"), fTexto(0),
                                  QStringLiteral("Código de naturaleza se encuentra dado de alta en ficha del medicamento "));
}

void frmNaturaleza::pCarga() {
    // The base load must run first: the bit is cleared on the Tag it leaves behind, and clearing
    // it earlier would not undo a mark set during that load.
    clsFichaCatalogo::pCarga();
    // the window's own frame: the new-entry mark is never set
    Tag = fSinBit(Tag, EstadoTag::Alta);
}
