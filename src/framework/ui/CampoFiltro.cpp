/*
 * Fetches a filter field and normalises its text before a window's own check looks at it.
 */
#include "framework/ui/CampoFiltro.h"

#include <QApplication>
#include <QLineEdit>

#include "framework/ui/clsVentanaDatos.h"

QLineEdit* fCampoFiltro(clsVentanaDatos& ventana, const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = ventana.Campo.value(Index, nullptr);
    if (!c) return nullptr;
    // Pending events run before the text is read, so whatever they change in the field is
    // upper-cased too.
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    c->setText(c->text().toUpper());
    return c;
}
