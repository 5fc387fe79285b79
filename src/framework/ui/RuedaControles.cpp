/*
 * Keeps the wheel from changing combo boxes and spin boxes that lack the focus. A single event
 * filter on the application acts at two moments: when such a control is polished it loses its
 * wheel focus, and when the wheel turns over it a copy of the event goes to the nearest scroll
 * area above.
 */
#include "framework/ui/RuedaControles.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QWheelEvent>

namespace {

bool fEsControlValor(const QObject* o) {
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// The focus may sit in a child, such as the line edit of an editable combo box, so descendants
// count too.
bool fTieneFoco(const QWidget* w) {
    const QWidget* foco = QApplication::focusWidget();
    return w->hasFocus() || (foco && w->isAncestorOf(foco));
}

class clsFiltroRueda : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish && fEsControlValor(o)) {
            // the wheel no longer gives such a control the focus on its way past
            auto* w = static_cast<QWidget*>(o);
            // StrongFocus still lets Tab and a click give the focus.
            if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (e->type() != QEvent::Wheel || !fEsControlValor(o)) return false;
        auto* w = static_cast<QWidget*>(o);
        if (fTieneFoco(w)) return false;
        auto* rueda = static_cast<QWheelEvent*>(e);
        // the nearest area that scrolls takes the turn; with none, the turn is lost
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(p);
            if (!area) continue;
            QWidget* vista = area->viewport();
            // The copy needs its position in the viewport's own coordinates, not in those of the
            // control.
            const QPointF donde = vista->mapFromGlobal(rueda->globalPosition());
            QWheelEvent copia(donde, rueda->globalPosition(), rueda->pixelDelta(), rueda->angleDelta(), rueda->buttons(),
                              rueda->modifiers(), rueda->phase(), rueda->inverted(), rueda->source(),
                              rueda->pointingDevice());
            QCoreApplication::sendEvent(vista, &copia);
            break;
        }
        // Accepting and filtering the original keeps it from the control and from its parents,
        // which would otherwise scroll a second time.
        rueda->accept();
        return true;
    }
};

}  // namespace

void pInstalaRuedaControles() {
    static QPointer<clsFiltroRueda> filtro;
    // Later calls find the filter in place; the pointer goes null when the application object
    // deletes it.
    if (filtro || !qApp) return;
    filtro = new clsFiltroRueda;
    filtro->setParent(qApp);
    qApp->installEventFilter(filtro);
}
