#pragma once
// The body the health capture dialogs stand on (the disease answers of a mass capture, a
// treatment batch's quantity and prescription): a dialog window of its own with its exit and
// accept buttons, Esc as the exit button, and a tab chain whose lists, options and boxes take
// the dialog keys. Moving forward along the chain checks the field left where the dialog's
// table says, and reaching the chain's end from a control is the accept key.

#include <QList>
#include <QString>
#include <initializer_list>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsDialogoSanidad : public clsVentanaDatos {
    Q_OBJECT
public:
    // The dialog `nombre` titled `titulo`, its buttons 0 and 2 captioned `salir` and `aceptar`.
    clsDialogoSanidad(const QString& nombre, const QString& titulo, const QString& salir, const QString& aceptar,
                      QWidget* parent = nullptr);

    // Esc leaves as the exit button does, without a question; the other keys are the standard ones.
    void LPTecla(int tecla) override;

protected:
    // The tab chain, ending in ElUltimo, set as the tab order; `controles` (its lists, options
    // and boxes) take the dialog keys. A field left forward for one of `revisan` is checked
    // ("LostFocus"; a disabled field is not), the focus back in it on a refusal; a control of
    // `campoDeControl` left forward checks that field, and keeps the focus on a refusal.
    struct clsControlCampo {
        QWidget* control;
        int campo;
    };
    void pPonCadena(const QList<QWidget*>& orden, std::initializer_list<QWidget*> controles,
                    const QList<QWidget*>& revisan, std::initializer_list<clsControlCampo> campoDeControl = {});

    bool eventFilter(QObject* obj, QEvent* ev) override;

    QList<QWidget*> m_orden;  // the tab chain
    bool m_cargando = false;  // while the dialog loads, moves of the focus are not looked at

private:
    void pCambioFoco(QWidget* antes, QWidget* ahora);
    QList<QWidget*> m_revisan;
    QList<clsControlCampo> m_campoDeControl;
};
