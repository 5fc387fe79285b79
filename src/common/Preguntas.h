#pragma once
// The questions a core routine must put to the user in the middle of its work (a yes or a no)
// go through this interface, passed in by the window that calls the routine: the core says what
// it asks and goes on by the answer; the window puts the question (framework/ui/DialogosNucleo:
// fPreguntasDialogo, through the program's message dialog). A question is never put while a
// unit of work is open: the routine asks before it opens its unit.

#include <QString>

#include "common/Mensajes.h"

struct clsPregunta {
    QString mensaje;              // the question
    QString titulo;
    int icono = Icono::Aviso;
    QString texto;                // smaller text under it
    int botonDefecto = 0;         // Boton::Si, Boton::No, or 0: the dialog's own
};

class IPreguntas {
public:
    virtual ~IPreguntas() = default;
    // The button the user pressed: Boton::Si, Boton::No, or 0 when the question could not be put.
    virtual int fPregunta(const clsPregunta& p) = 0;
};
