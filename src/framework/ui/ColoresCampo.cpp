/*
 * Reads the configured colours at each call and writes them into the field's palette, so a changed
 * configuration shows the next time a field is coloured.
 */
#include "framework/ui/ColoresCampo.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "common/Globales.h"
#include "common/tConfiguracion.h"

namespace {
QColor fColor(double v) { return QColor::fromRgb(fColorRGB(v)); }

// Starts from the control's current palette so that its other roles are kept; a null control is
// ignored.
void pPonColores(QWidget* w, const QColor& fondo, const QColor& texto) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Text, texto);
    w->setPalette(p);
}
}  // namespace

void pColorCampo(QWidget* campo) {
    const tConfiguracion& c = gConfiguracion();
    pPonColores(campo, fColor(c.ColorFondoCampo), fColor(c.ColorTextoCampo));
}

void pColorFoco(QWidget* campo) {
    const tConfiguracion& c = gConfiguracion();
    pPonColores(campo, fColor(c.ColorFondoFoco), fColor(c.ColorTextoFoco));
}
