#include "framework/ui/CentraEnArea.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>

#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/ui/Medidas.h"

namespace {

// Waits for the window's first show inside a frame of the work area, then goes.
class clsCentraAlEntrar : public QObject {
public:
    clsCentraAlEntrar(clsVentanaDatos* f, const QSize& tamano) : QObject(f), m_ventana(f), m_tamano(tamano) {}

    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == m_ventana && ev->type() == QEvent::Show && fMarcoMdi(m_ventana)) {
            m_ventana->removeEventFilter(this);
            QMdiSubWindow* marco = fMarcoMdi(m_ventana);
            if (!marco->isMaximized() && !marco->isMinimized()) {
                if (m_tamano.isValid()) marco->resize(m_tamano);
                pCentraForm(m_ventana);
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<clsVentanaDatos> m_ventana;
    QSize m_tamano;
};

}  // namespace

void pCentraFormEnArea(clsVentanaDatos* f) {
    if (!f) return;
    pCentraForm(f);
    if (fMarcoMdi(f)) return;
    // the size it set for itself is the size of its frame, as for a window sized inside the area
    const QSize tamano = f->testAttribute(Qt::WA_Resized) ? f->size() : QSize();
    f->installEventFilter(new clsCentraAlEntrar(f, tamano));
}
