#pragma once
// The row of buttons at the foot of a window: pushed to the right, made in their order with their
// captions and object names (so the focus goes through them in that order).

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

struct clsBotonFila {
    QPushButton** boton;  // where the button made is kept
    QString texto;
    QString nombre;
};

// The row, not yet added to its window's layout; with `sinDefecto` no button takes Enter as the
// dialog's default.
QHBoxLayout* fFilaBotones(QWidget* padre, std::initializer_list<clsBotonFila> botones, bool sinDefecto);
