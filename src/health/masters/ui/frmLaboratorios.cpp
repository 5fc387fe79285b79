/*
 * Builds a catalogue window from a definition looked up by name, and lets the base class delete a
 * record only when no medicine holds the code of field 0.
 */
#include "health/masters/ui/frmLaboratorios.h"

#include "health/masters/MaestrosSanidad.h"
#include "health/masters/ui/CatalogosSanidad.h"

frmLaboratorios::frmLaboratorios(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmLaboratorios::fDefinicion() { return fDefinicionSanidad("frmLaboratorios"); }

bool frmLaboratorios::fAntesDeBorrar() {
    return !fExisteMovMedicamento(QStringLiteral("Laboratorio"), fTexto(0),
                                  QStringLiteral("Laboratorio se encuentra dado de alta en ficha del medicamento "));
}
