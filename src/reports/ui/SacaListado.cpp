/*
 * Runs a listing callback and, when it returns false, turns its error into the messages shown.
 */
#include "reports/ui/SacaListado.h"

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "reports/clsCrystal11.h"

bool fSacaListado(const std::function<bool(QString& error)>& listado) {
    QString error;
    if (listado(error)) return true;
    clsAvisos avisos = fAvisoListado(error);
    pMuestraAvisos(avisos);
    return false;
}
