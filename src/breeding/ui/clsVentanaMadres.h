#pragma once
// What the dam windows (suckler-cow maintenance, dam query) share: the filter fields checked as
// the focus moves forward through them, Esc asking before closing, a refusal shown and the field
// kept, the lookups of the master tables, and the groups of option buttons of their panels.

#include <QString>
#include <QStringList>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"

class QLayout;

// A framed row of option buttons named `nombre` added to `capa`, the last one chosen.
QVector<QRadioButton*> fOpciones(QWidget* padre, QLayout* capa, const char* nombre, const QStringList& textos);
// The place of the chosen button (the last when none is).
int fElegido(const QVector<QRadioButton*>& r);

// Esc asks before closing; a filter field left forward is checked, a refusal shown (with the
// button `botonFalla`) and the field kept, then pTrasCampo of an accepted one.
class clsVentanaMadres : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    clsVentanaMadres(const QString& nombre, QWidget* parent, int botonFalla = Boton::Aceptar);
};
