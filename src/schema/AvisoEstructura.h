#pragma once
// The upgrade's progress notice. The core only says when work starts, how far it is and when
// it ends; the window frmNuevasTablas (schema/ui) installs itself as the receiver. Without a
// receiver the calls do nothing.

class IAvisoEstructura {
public:
    virtual ~IAvisoEstructura() = default;
    virtual void pMuestra() = 0;                    // a step is about to change the layout
    virtual void pAvanza(int paso, int total) = 0;  // between the steps of a run
    virtual void pCierra() = 0;
};

void pInstalaAvisoEstructura(IAvisoEstructura* aviso);  // not owned; nullptr removes it
void pMuestraAvisoEstructura();
void pAvanzaAvisoEstructura(int paso, int total);
void pCierraAvisoEstructura();
