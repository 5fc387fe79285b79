/*
 * Ties a callback to one window's frame by listening to the whole area and filtering, with the
 * window itself as the connection's context.
 */
#include "framework/ui/ActivacionSubventana.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

bool fEnlazaActivacionSubventana(QWidget* ventana, std::function<void()> alActivar) {
    auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) return false;
    QPointer<QMdiSubWindow> marco(sub);
    QObject::connect(area, &QMdiArea::subWindowActivated, ventana,
                     [marco, alActivar = std::move(alActivar)](QMdiSubWindow* s) {
                         // The area signals every sub-window's activation, and sends null when
                         // none is active, so both cases are dropped here.
                         if (s && s == marco) alActivar();
                     });
    return true;
}
