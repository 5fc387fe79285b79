#include "health/masters/ui/frmLaboratorios.h"

#include "health/masters/MaestrosSanidad.h"
#include "health/masters/ui/frmViaAdmin.h"

frmLaboratorios::frmLaboratorios(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmLaboratorios::fDefinicion() {
    // the route window's design on its own table
    clsDefFicha d = frmViaAdmin::fDefinicion();
    d.ventana = QStringLiteral("frmLaboratorios");
    d.caption = QStringLiteral("Laboratios");
    d.titulo = QStringLiteral("Mantenimiento de Laboratorios");
    d.comentario.clear();
    d.tabla = QStringLiteral("Laboratorios");
    d.listado = QStringLiteral("LLaboratorios");
    d.contexto = QStringLiteral("Mantenimiento Laboratorios");
    return d;
}

bool frmLaboratorios::fAntesDeBorrar() {
    return !fExisteMovMedicamento(QStringLiteral("Laboratorio"), fTexto(0),
                                  QStringLiteral("Laboratorio se encuentra dado de alta en ficha del medicamento "));
}
