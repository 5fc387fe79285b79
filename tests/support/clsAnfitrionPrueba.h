#pragma once
// The main window as the command dispatcher sees it, for window tests: the windows it was
// asked to show (shown at once), one window open; and the visible top-level window of a class.

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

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
};

template <class T>
T* fVentanaAbierta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) return v;
    return nullptr;
}
