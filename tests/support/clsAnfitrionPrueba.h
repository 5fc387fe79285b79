#pragma once
// The main window as the command dispatcher sees it, for window tests: the windows it was
// asked to show (shown at once), one window open; the visible top-level window of a class; and
// the window a command opens.

#include <QApplication>
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <QWidget>
#include <functional>

#include "common/Enganches.h"
#include "framework/ui/clsVentanaDatos.h"
#include "shell/Comandos.h"
#include "platform/ui/Medidas.h"
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "shell/IAnfitrionComandos.h"

class clsAnfitrionPrueba : public IAnfitrionComandos {
public:
    QList<QPointer<QObject>> ventanas;
    int fVentanasActivas() const override { return 1; }
    void pMuestraVentana(QObject* v, bool) override {
        ventanas << v;
        if (auto* w = qobject_cast<QWidget*>(v)) w->show();
    }
    void pMuestraModal(QObject* v) override { ventanas << v; }
    void pActivaVentana(QObject*) override {}
    bool fAbreEnShell(const QUrl&) override { return true; }
    bool fEjecutaPrograma(const QString&) override { return true; }
    void pDescargaPrincipal() override {}
    void pAvisosDelComando(clsAvisos& avisos) override { ::pMuestraAvisos(avisos); }
    IPreguntas& fPreguntas() override { return fPreguntasDialogo(); }
};

// The main window as the program has it: the windows a command shows become children of an
// MDI area, the new one active.
class clsAnfitrionArea : public clsAnfitrionPrueba {
public:
    QMdiArea area;
    void pMuestraVentana(QObject* v, bool) override {
        ventanas << v;
        auto* w = qobject_cast<QWidget*>(v);
        if (!w) return;
        QMdiSubWindow* s = area.addSubWindow(w);
        w->show();
        s->show();
        pAjustaAlArea(s);
        area.setActiveSubWindow(s);
    }
};

// A main window of 1000 x 700 pixels with an MDI area as its central widget, shown: the data
// windows opened with no area of their own become children of that area.
struct clsPrincipalConArea {
    QMainWindow principal;
    QMdiArea* area = new QMdiArea(&principal);
    clsPrincipalConArea() {
        principal.setCentralWidget(area);
        principal.resize(1000, 700);
        principal.show();
    }
};

template <class T>
T* fVentanaAbierta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) return v;
    return nullptr;
}

// Answers the modal window of class T from the event loop it runs: `responde` gets it once it
// shows; the answer is given while the returned timer lives. `*vista` tells it was seen.
template <class T, class F>
std::unique_ptr<QTimer> fRespondeModal(F responde, bool* vista) {
    auto t = std::make_unique<QTimer>();
    QTimer* crudo = t.get();
    *vista = false;
    QObject::connect(crudo, &QTimer::timeout, crudo, [crudo, responde, vista] {
        if (T* v = fVentanaAbierta<T>()) {
            crudo->stop();
            responde(v);
            *vista = true;
        }
    });
    crudo->start(0);
    return t;
}

// Runs a command as its menu option does and gives the window it showed (nullptr when it showed
// none of that class); `activa`: waits until the window is the active one.
template <class T>
T* fAbreComando(clsAnfitrionPrueba& anfitrion, long comando, bool activa = true) {
    anfitrion.ventanas.clear();
    pEjecutaOpcion(comando);
    auto* v = anfitrion.ventanas.isEmpty() ? nullptr : qobject_cast<T*>(anfitrion.ventanas.first().data());
    if (!v || !activa) return v;
    v->activateWindow();
    if (!QTest::qWaitForWindowActive(v)) qWarning("window not active");
    return v;
}

// Closes and deletes every top-level window of class T, and forgets the windows shown.
template <class T>
void pCierraVentanas(clsAnfitrionPrueba& anfitrion) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w)) {
            w->close();
            w->deleteLater();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    anfitrion.ventanas.clear();
}

// What `pulsa` opens through the menu dispatcher, each command stood in for by an empty data
// window shown at once (the last one returned, to be closed by the test); the commands sent
// are added to `comandos`. The dispatcher is put back afterwards.
inline QPointer<clsVentanaDatos> fVentanaDeComando(const std::function<void()>& pulsa, QList<long>& comandos) {
    const auto antes = gEnganches().pEjecutaOpcion;
    QPointer<clsVentanaDatos> abierta;
    gEnganches().pEjecutaOpcion = [&comandos, &abierta](long c) {
        comandos << c;
        abierta = new clsVentanaDatos(QStringLiteral("frmGenerico"));
        abierta->setAttribute(Qt::WA_DeleteOnClose);
        abierta->show();
    };
    pulsa();
    gEnganches().pEjecutaOpcion = antes;
    return abierta;
}
