/*
 * Opens an animal's card as a registered window, frmHistor or fGanado, with a selection built from
 * its code; pIrFichaCrotal ignores an empty code and passes no calling window.
 */
#include "economics/ui/FichaAnimalGastos.h"

#include "framework/ui/CuerpoConsulta.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"

void pIrFichaCrotal(const QString& codigo) {
    if (!codigo.isEmpty()) fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistorico(codigo), nullptr);
}

void pAbreFichaAnimal(const QString& codigo, bool historico, QWidget* llamante) {
    if (historico)
        fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistorico(codigo), llamante);
    else
        fAbreVentanaRegistrada(S("fGanado"), fSeleccionDelCodigo(codigo), llamante);
}
