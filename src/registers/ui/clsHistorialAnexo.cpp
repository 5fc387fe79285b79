#include "registers/ui/clsHistorialAnexo.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "common/Mensajes.h"

void clsHistorialAnexo::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    if (!m_enlazada) {
        // inside the main window the activation is the sub-window's
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            if (QMdiArea* area = sub->mdiArea()) {
                QPointer<QMdiSubWindow> marco(sub);
                connect(area, &QMdiArea::subWindowActivated, this, [this, marco](QMdiSubWindow* s) {
                    if (s && s == marco) pPideActivacion();
                });
                m_enlazada = true;
            }
    }
    pPideActivacion();
}

void clsHistorialAnexo::changeEvent(QEvent* ev) {
    clsVentanaDatos::changeEvent(ev);
    if (ev->type() == QEvent::ActivationChange && isActiveWindow()) pPideActivacion();
}

void clsHistorialAnexo::pPideActivacion() {
    if (m_pendiente || m_cerrando) return;
    m_pendiente = true;
    QPointer<clsHistorialAnexo> yo(this);
    QTimer::singleShot(0, this, [yo] {
        if (!yo) return;
        yo->m_pendiente = false;
        if (!yo->m_cerrando) yo->pActivacion();
    });
}

void clsHistorialAnexo::pSinRegistros() {
    m_cerrando = true;
    fMuestraMensaje(QStringLiteral("No existen registros para consultar"), QStringLiteral("ERROR"), Icono::Error,
                    QString(), QString(), Boton::Aceptar);
    QPointer<QWidget> marco(fMarco());
    QTimer::singleShot(0, this, [marco] {
        if (marco) marco->close();
    });
}
