/*
 * Supplies the frame of the health dialogs: two captioned buttons, 0 and 2, and checks that run as
 * the focus moves along a chain of controls. The derived dialog hands over the chain once its
 * controls exist; from then on, focus changes are compared with it, and a forward move runs
 * LPVerifCampo on what was left. A refusal sends the focus back. Reaching ElUltimo from a control
 * that isn't a field gives the focus back and then sends a standard key.
 */
#include "health/ui/DialogoSanidad.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"

clsDialogoSanidad::clsDialogoSanidad(const QString& nombre, const QString& titulo, const QString& salir,
                                     const QString& aceptar, QWidget* parent)
    : clsVentanaDatos(nombre, parent) {
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog);
    pCreaBarras({0, 2}, false);
    // the bar draws its picture buttons' text in grey; these two carry their caption, in the
    // ordinary colour of a button that works
    for (int i : {0, 2}) {
        Boton[i]->setText(i == 0 ? salir : aceptar);
        QPalette p = Boton[i]->palette();
        const QPalette normal = QApplication::palette(Boton[i]);
        // A palette holds a separate colour for each state, so the three are copied one by one; a
        // disabled button keeps its disabled look.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::ButtonText, normal.color(g, QPalette::ButtonText));
        Boton[i]->setPalette(p);
    }
}

// Esc counts as pressing button 0 and doesn't reach the base class.
void clsDialogoSanidad::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        LPBoton(0);
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

// The order of orden serves both the Tab key and pCambioFoco, which compares positions in it. Call
// this once per dialog: a second call would connect pCambioFoco again, and the checks would run
// twice for one move.
void clsDialogoSanidad::pPonCadena(const QList<QWidget*>& orden, std::initializer_list<QWidget*> controles,
                                   const QList<QWidget*>& revisan, std::initializer_list<clsControlCampo> campoDeControl) {
    m_orden = orden;
    m_revisan = revisan;
    m_campoDeControl = campoDeControl;
    for (int i = 1; i < m_orden.size(); ++i) setTabOrder(m_orden[i - 1], m_orden[i]);
    for (QWidget* w : controles) w->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &clsDialogoSanidad::pCambioFoco);
}

bool clsDialogoSanidad::eventFilter(QObject* obj, QEvent* ev) {
    auto* w = qobject_cast<QWidget*>(obj);
    // Fields, whose index is 0 or more, are left to the base class; just the other controls of the
    // chain get the dialog's key handling. The event type is tested before the cast to QKeyEvent,
    // which depends on it.
    if (w && m_orden.contains(w) && fIndiceCampo(w) < 0 && ev->type() == QEvent::KeyPress &&
        fTeclaControlDialogo(this, w, static_cast<QKeyEvent*>(ev)))
        return true;
    return clsVentanaDatos::eventFilter(obj, ev);
}

void clsDialogoSanidad::pCambioFoco(QWidget* antes, QWidget* ahora) {
    // The signal covers the whole application. The new widget is null when the focus leaves the
    // application, and moves to other windows or during loading must not run checks.
    if (!ahora || !isAncestorOf(ahora) || m_cargando) return;
    const int desde = m_orden.indexOf(antes);
    const int hasta = m_orden.indexOf(ahora);
    // Only forward moves go on: from position 0 to 2 the control left is checked, from 2 back to 0
    // it isn't, so the user can return to correct something. A control outside the chain has
    // position -1 and stops here as well.
    if (desde < 0 || hasta <= desde) return;
    const int campo = fIndiceCampo(antes);
    if (campo >= 0) {
        if (!m_revisan.contains(ahora)) return;  // the dialog's own handling
        if (!Campo[campo]->isEnabled()) return;
        bool ack = true;
        // The check may run events that destroy the field; the QPointer then turns null and the
        // focus isn't touched.
        QPointer<QLineEdit> vuelta(Campo[campo]);
        LPVerifCampo(QStringLiteral("LostFocus"), campo, ack);
        if (vuelta && !ack) vuelta->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A control may stand for several fields. They are checked in the order given, and the first
    // refusal takes the focus back and skips the rest, including the final key.
    for (const clsControlCampo& c : m_campoDeControl) {
        if (antes != c.control) continue;
        bool ack = true;
        LPVerifCampo(QStringLiteral("LostFocus"), c.campo, ack);
        if (!ack) {
            c.control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (ahora == ElUltimo) {
        // The focus goes back before the key is sent, so the key acts with the last real control
        // focused and not ElUltimo.
        antes->setFocus(Qt::OtherFocusReason);
        pTeclaEstandar(this, gConfiguracion().Teclas(1));
    }
}
