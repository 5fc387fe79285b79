#include "health/masters/ui/frmCategoriaMedica.h"

#include "health/masters/ui/frmViaAdmin.h"

frmCategoriaMedica::frmCategoriaMedica(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmCategoriaMedica::fDefinicion() {
    clsDefFicha d = frmViaAdmin::fDefinicion();
    d.ventana = QStringLiteral("frmCategoriaMedica");
    d.caption = QStringLiteral("Categorías Medicamento");
    d.titulo = QStringLiteral("Mantenimiento de Categorías Medicamento");
    d.comentario.clear();
    d.tabla = QStringLiteral("CategoriaMed");
    d.listado.clear();
    d.contexto = QStringLiteral("Mantenimiento Categorías");
    d.campos = {fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 4),
                fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Descripción........:"), 40, true)};
    // no free code: a category needs one typed
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    return d;
}
