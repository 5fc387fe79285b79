#pragma once
// Two option buttons of a catalogue card that stand for the letter of one of its hidden fields.

#include <QString>

#include "framework/ui/ClasesQt.h"

class clsFichaCatalogo;

// The pair of options, each with its text and its letter.
struct clsOpcionesLetra {
    const char* textos[2];
    const char* letras[2];
};

// The row (object name `objeto`) of the two options `opcion` made; a click writes the option's
// letter into field `campo` of `ficha`. The caller places the row.
QWidget* fFilaOpcionesLetra(clsFichaCatalogo* ficha, const char* objeto, const clsOpcionesLetra& opciones, int campo,
                            QRadioButton* (&opcion)[2]);
// The option of `letra` ticked, the other not (neither for another letter).
void pMarcaOpcionLetra(QRadioButton* const (&opcion)[2], const clsOpcionesLetra& opciones, const QString& letra);
