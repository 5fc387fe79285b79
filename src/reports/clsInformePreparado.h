#pragma once
// A listing ready to be shown: the engine with every setting of the call (parameters,
// selection, sort fields, table locations), its document (laid out page by page when it is
// painted) and the printer chosen.
// The viewer window holds it while it is open and lays it out again after a design change.

#include <QString>
#include <functional>

#include "platform/report/clsDocumentoInforme.h"
#include "platform/report/clsMotorInforme.h"

class clsInformePreparado {
public:
    clsMotorInforme motor;
    clsDocumentoInforme documento;
    QString impresora;      // device name of the printer chosen; empty: the current printer
    QString nombre;         // the listing's name ("LRazas")
    // Applies the call's formula overrides and the logo to a template read again.
    std::function<bool(clsPlantillaInforme&, QString&)> pAjustaPlantilla;

    // Reads the rows and counts the pages; the pages are laid out as they are shown or painted.
    bool fGenera(QString& error) { return motor.fPrepara(documento, error); }
    // Takes a changed template text: read, adjusted and laid out; on a fault the listing
    // keeps its former template and pages.
    bool fCambiaXml(const QString& xml, QString& error);
    QString fXml() const { return motor.plantilla ? motor.plantilla->mXml : QString(); }
};
