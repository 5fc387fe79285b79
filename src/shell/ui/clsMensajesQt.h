#pragma once
// The program's message dialog: a QMessageBox with the caption, icon, main text, smaller text,
// the firm's footer, the common buttons in Spanish, the custom buttons and the default button.

#include "common/Mensajes.h"

class QMessageBox;
class QAbstractButton;

class clsMensajesQt : public IMensajes {
public:
    // Returns the code of the button pressed, 0 when no dialog can be shown. Escape and the close
    // box press Cancel, or else Close, or else No, or else OK, the first of them that the dialog
    // has; with none of them, its only button when it has one; otherwise they do nothing.
    int fMuestra(const clsDialogo& d) override;

    // Names the objects the dialog is made of, for whoever drives it without a mouse.
    static constexpr const char* sNombrePie = "pieDialogo";
    static constexpr const char* sNombreIconoPie = "iconoPieDialogo";
    static constexpr const char* sPropiedadCodigo = "codigoBoton";
};
