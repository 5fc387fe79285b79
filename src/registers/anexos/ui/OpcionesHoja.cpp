/*
 * Builds the radio buttons of a sheet's kinds and ties each one to the caller's callback.
 */
#include "registers/anexos/ui/OpcionesHoja.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "framework/ui/CabezaVentana.h"

QGroupBox* fGrupoOpcionesHoja(const QString& titulo, const QVector<clsOpcionHoja>& opciones, QWidget* padre,
                              QVector<QRadioButton*>& botones,
                              const std::function<void(const clsOpcionHoja&)>& alElegir) {
    auto* grupo = new QGroupBox(titulo, padre);
    auto* h = new QHBoxLayout(grupo);
    for (const clsOpcionHoja& o : opciones) {
        auto* r = fNombrado<QRadioButton>("RadioButton1", o.caption, grupo);
        r->setFocusPolicy(Qt::NoFocus);
        // The option is captured by copy, so a click still has it after the loop; clicked is not
        // emitted by setChecked, so code that checks a button must apply its value itself.
        QObject::connect(r, &QRadioButton::clicked, grupo, [alElegir, o] { alElegir(o); });
        botones << r;
        h->addWidget(r);
    }
    h->addStretch(1);
    return grupo;
}
