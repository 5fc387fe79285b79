#include "masters/ui/frmDestinatario.h"

frmDestinatario::frmDestinatario(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmDestinatario::fDefinicion() {
    clsDefFicha d;
    d.ventana = QStringLiteral("frmDestinatario");
    d.caption = QStringLiteral("Destinatarios");
    d.titulo = QStringLiteral("Mantenimiento de Destinatarios");
    d.comentario = QStringLiteral("Introduzca los Datos de los Destinatarios");
    d.tabla = QStringLiteral("Destinatario");
    d.listado = QStringLiteral("LDestinatario");
    d.contexto = QStringLiteral("Mantenimiento Destinatarios");
    d.alto = 3450;
    d.ancho = 5355;
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código................:"), 4);
    d.campos << fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Nombre..............:"), 40, true, false);
    d.campos << fDefCampo(QStringLiteral("CIF"), QStringLiteral("CIF / NIF ...........:"), 10, true, false);
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.tituloError = QStringLiteral("Error");
    d.conDataMov = true;
    return d;
}
