#include "registers/ui/clsHistorialAnexo.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <QTreeWidget>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"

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

void clsHistorialAnexo::pAbreFichaHistorico(QTreeWidget* lista) {
    const QList<QTreeWidgetItem*> elegidos = lista->selectedItems();
    QTreeWidgetItem* item = elegidos.isEmpty() ? lista->currentItem() : elegidos.first();
    if (!item) return;
    clsPeticionVentana p;
    p.ventana = QStringLiteral("frmHistor");
    p.ElCodigo = QStringLiteral(" And Codigo = ") + fEntreComillas(item->text(0).trimmed());
    p.leLlaman = true;
    p.fForm = this;
    fAbreVentanaRegistrada(p);
}

QIcon clsHistorialAnexo::fIconoBarra(const QString& nombre) {
    const QIcon i = fCargaIcono(nombre);
    return i.isNull() ? fIconoRecurso(nombre) : i;
}
