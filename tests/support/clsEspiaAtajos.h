#pragma once
// For access-key tests: installed as event filter on controls, notes which of them a shortcut
// (Alt and a letter) reached, whether more than one control claims it, and keeps the control
// from acting on it.

#include <QEvent>
#include <QObject>
#include <QShortcutEvent>

class clsEspiaAtajos : public QObject {
public:
    QObject* destino = nullptr;
    bool ambiguo = false;
    int veces = 0;

    void pOlvida() {
        destino = nullptr;
        ambiguo = false;
        veces = 0;
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::Shortcut) return false;
        destino = obj;
        ambiguo = ambiguo || static_cast<QShortcutEvent*>(ev)->isAmbiguous();
        ++veces;
        return true;
    }
};
