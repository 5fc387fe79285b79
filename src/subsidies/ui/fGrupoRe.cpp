/*
 * Describes the record window of the retention groups and adds one check to it. fDefinicion
 * supplies the table, texts and fields to the generic record window, which the constructor then
 * adjusts, and pVerificaPropio compares the two month limits.
 */
#include "subsidies/ui/fGrupoRe.h"

#include <QLabel>
#include <QLineEdit>

#include "common/Globales.h"
#include "subsidies/ui/fGrupoSa.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

fGrupoRe::fGrupoRe(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    if (auto* nota = findChild<QLabel*>(S("lblComentario"))) nota->setWordWrap(true);
    // the retention before the name: leaving it for the name is moving forward
    pOrdenCampos(fDef().ordenTab);
}

clsDefFicha fGrupoRe::fDefinicion() {
    clsDefFicha d(S("fGrupoRe"), S("Grupos de Edad en Primas por Sacrificio"), S("Grupos por Periodo de Retención"),
                  S("El periodo de retención se indica en meses. Use la cantidad 999 como límite máximo en Mes "
                    "Hasta.\nEl Nombre del primer grupo es el punto 4 de \"DECLARA:\" de la solicitud de ayuda "
                    "por sacrificio."),
                  S("GrupoRetencion"), S("LGruRete"), S("Grupos de Retención"), 4455, 6525);
    d.campos << fDefCampo(S("Codigo"), S("Código..:"), 2, true, true)
             << fDefCampo(S("MesDesde"), S("Mes Desde...:"), 0, true)
             << fDefCampo(S("MesHasta"), S("Mes Hasta...:"), 0, true)
             << fDefCampo(S("Descripcion"), S("Nombre"), 254)
             << fDefCampo(S("Retencion"), S("Retención..:"), 0, true);
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    // These are positions in d.campos, as are the indexes in pVerificaPropio, so inserting or
    // moving a field means updating both.
    d.ordenTab = {0, 1, 2, 4, 3};
    return d;
}

// The comparison waits for field 2, the upper month, when the lower one in field 1 can already be
// read.
void fGrupoRe::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    if (Index == 2 && !fMesHastaMayor(fTexto(1), fTexto(2))) pFalla(Tipo, Index, fMensajeMesHasta(), Ack);
}
