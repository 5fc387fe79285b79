#pragma once
// The dispatcher's host for window tests: it keeps the windows a command opens and shows them.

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
