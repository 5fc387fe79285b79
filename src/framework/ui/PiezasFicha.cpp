/*
 * Gives a label the look of a sunken box with a minimum width.
 */
#include "framework/ui/PiezasFicha.h"

#include <QLabel>

#include "framework/RutinasForm.h"

void pCajaHundida(QLabel* l, long ancho, bool recorta) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(fPixeles(ancho));
    // Ignored leaves the text's length out of the layout, while the minimum width still holds.
    if (recorta) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}
