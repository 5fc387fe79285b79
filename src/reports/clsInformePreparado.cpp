/*
 * Tries a changed template text in three steps, load, adjust and prepare, each of which can stop
 * the change.
 */
#include "reports/clsInformePreparado.h"

bool clsInformePreparado::fCambiaXml(const QString& xml, QString& error) {
    auto nueva = std::make_shared<clsPlantillaInforme>();
    if (!nueva->fCarga(xml, error)) return false;
    if (pAjustaPlantilla && !pAjustaPlantilla(*nueva, error)) return false;
    auto anterior = motor.plantilla;
    motor.plantilla = nueva;
    clsDocumentoInforme doc;
    if (!motor.fPrepara(doc, error)) {
        motor.plantilla = anterior;
        return false;
    }
    // Assigned in place, so a view holding the address of documento keeps a valid pointer.
    documento = doc;
    return true;
}
