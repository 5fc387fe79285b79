#include "health/masters/ui/frmNaturaleza.h"

#include "framework/RutinasForm.h"
#include "health/masters/MaestrosSanidad.h"

frmNaturaleza::frmNaturaleza(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmNaturaleza::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmNaturaleza"), QStringLiteral("Naturaleza de productos"),
                  QStringLiteral("Mantenimiento de Naturalezas"),
                  QStringLiteral("Introduzca los Datos de las Naturalezas"), QStringLiteral("Naturaleza"),
                  QStringLiteral("LNaturaleza"), QStringLiteral("Mantenimiento naturaleza"), 3000, 5250);
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 4)
             << fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Descripción.......:"), 35, true, true);
    // the duplicate test only when the code is left forward
    d.mensajeDuplicado = QStringLiteral("Este codigo ya existe");
    d.cierraTrasBorrar = true;
    return d;
}

bool frmNaturaleza::fAntesDeBorrar() {
    return !fExisteMovMedicamento(QStringLiteral("Naturaleza"), fTexto(0),
                                  QStringLiteral("Código de naturaleza se encuentra dado de alta en ficha del medicamento "));
}

void frmNaturaleza::pCarga() {
    clsFichaCatalogo::pCarga();
    // the window's own frame: the new-entry mark is never set
    Tag = fSinBit(Tag, EstadoTag::Alta);
}
