#pragma once
// The kind options of an annex sheet as its windows show them: a group box titled by the sheet,
// one radio button a kind in a row.

#include <QVector>
#include <functional>

#include "framework/ui/ClasesQt.h"
#include "registers/anexos/HojasAnexo.h"

// The group of `opciones` in `padre`: each button (named "RadioButton1", out of the tab order)
// appended to `botones` in the options' order; a click on one runs `alElegir` with its option.
QGroupBox* fGrupoOpcionesHoja(const QString& titulo, const QVector<clsOpcionHoja>& opciones, QWidget* padre,
                              QVector<QRadioButton*>& botones,
                              const std::function<void(const clsOpcionHoja&)>& alElegir);
