#pragma once
// One field's check as the record cards write it (LPVerifCampo): Ack true at first; a refusal
// keeps its message, which shows once, under "ERROR", when the check is over (pMuestra).

#include <QString>

#include "framework/ui/ClasesQt.h"

class clsVentanaDatos;

// The fields 0 to `ultimo` of a window checked in order as on accepting ("Actua"): the place of
// the first refused (its refusal shown by its check), -1 when every one passes.
int fPrimerCampoRechazado(clsVentanaDatos& ventana, int ultimo);
// A field refused by its check: `mensaje` shown under "Error", Ack false.
void pRechazaCampo(const QString& mensaje, bool& Ack);

class clsVerificaCampo {
public:
    clsVerificaCampo(QLineEdit* campo, bool& ack);
    QLineEdit* fCampo() const { return m_campo; }
    void pFalla(const QString& mensaje);
    // The field's text upper-cased in place, returned trimmed.
    QString fMayus();
    // The refusal's message, when the check refused the field with one: true when it showed.
    bool pMuestra() const;

private:
    QLineEdit* m_campo;
    bool& m_ack;
    QString m_mensaje;
};
