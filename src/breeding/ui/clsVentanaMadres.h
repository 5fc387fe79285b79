#pragma once
// What the dam windows (suckler-cow maintenance, dam query) share: the filter fields checked as
// the focus moves forward through them, Esc asking before closing, a refusal shown and the field
// kept, the lookups of the master tables, and the groups of option buttons of their panels.

#include <QString>
#include <QStringList>
#include <QVector>

#include "common/Mensajes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/clsVentanaDatos.h"

class QLayout;
class QRadioButton;

// A framed row of option buttons named `nombre` added to `capa`, the last one chosen.
QVector<QRadioButton*> fOpciones(QWidget* padre, QLayout* capa, const char* nombre, const QStringList& textos);
// The place of the chosen button (the last when none is).
int fElegido(const QVector<QRadioButton*>& r);

class clsVentanaMadres : public clsVentanaDatos {
    Q_OBJECT
public:
    using clsVentanaDatos::clsVentanaDatos;

    // Esc asks "¿Desea Salir (S/N)?"; the other keys as every window.
    void LPTecla(int tecla) override;

protected:
    // A field left forward (to a later field or to the last stop) is checked; a refusal keeps
    // the focus in it, and so does reaching the last stop. Then pTrasCampo of an accepted one.
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    // After a field accepted on the way forward (nothing here).
    virtual void pTrasCampo(int) {}
    // The refusal shown with the button `m_botonFalla`; Ack false.
    void pFalla(const QString& mensaje, bool& Ack);
    int m_botonFalla = Boton::Aceptar;
};
