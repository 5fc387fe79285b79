/*
 * Returns a frame to its normal state and fixed size whenever it enters one of the forbidden
 * window states. The filter belongs to the frame it watches.
 */
#include "framework/ui/TamanoFijo.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Lives on the frame, gone with it.
class clsTamanoFijo : public QObject {
public:
    clsTamanoFijo(QWidget* marco, const QSize& tamano, Qt::WindowStates prohibidos)
        : QObject(marco), m_tamano(tamano), m_prohibidos(prohibidos) {}

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::WindowStateChange) return false;
        auto* marco = qobject_cast<QWidget*>(obj);
        // The change caused by showNormal also comes through here, but no longer matches the
        // forbidden states, so the correction does not repeat itself.
        if (!marco || !(marco->windowState() & m_prohibidos)) return false;
        QPointer<QWidget> m(marco);
        const QSize tamano = m_tamano;
        // Put off to the event loop so that the current state change is fully handled before it is
        // undone.
        QTimer::singleShot(0, marco, [m, tamano] {
            if (!m) return;
            m->showNormal();
            m->resize(tamano);
        });
        return false;
    }

private:
    QSize m_tamano;
    Qt::WindowStates m_prohibidos;
};

}  // namespace

void pFijaTamano(QWidget* marco, const QSize& tamano, Qt::WindowStates prohibidos) {
    if (!marco) return;
    marco->installEventFilter(new clsTamanoFijo(marco, tamano, prohibidos));
}
