#pragma once
// The row of buttons at the foot of a window: pushed to the right, made in their order with their
// captions and object names (so the focus goes through them in that order).

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "framework/ui/ClasesQt.h"

class clsVentanaDatos;

struct clsBotonFila {
    QPushButton** boton;  // where the button made is kept
    QString texto;
    QString nombre;
};

// The row, not yet added to its window's layout; with `sinDefecto` no button takes Enter as the
// dialog's default.
QHBoxLayout* fFilaBotones(QWidget* padre, std::initializer_list<clsBotonFila> botones, bool sinDefecto);

// The foot row of a data window's standard buttons, added to `raiz`: Boton made 8 long, the
// buttons `creados` (their place and caption) made in that order and named "BotonN", laid out
// pushed right in the order `orden`, each running LPBoton(N).
void pFilaBotonesVentana(clsVentanaDatos& ventana, QBoxLayout* raiz,
                         std::initializer_list<std::pair<int, const char*>> creados, std::initializer_list<int> orden);

// One button of a data window: its caption, made in `padre` and laid into `fila`, running
// LPBoton(i); named `nombre` unless that is empty, out of the Tab order unless `foco` says
// otherwise. The caller keeps it.
QPushButton* fBotonVentana(clsVentanaDatos& ventana, QWidget* padre, QBoxLayout* fila, int i, const QString& texto,
                           const QString& nombre = QString(), Qt::FocusPolicy foco = Qt::NoFocus);

// A button of a window that runs one task: none while the task runs (`trabajando`), 0 closes the
// window's frame, `accion` runs `ejecuta`.
void pBotonTarea(clsVentanaDatos& ventana, int Index, bool trabajando, int accion, const std::function<void()>& ejecuta);

// The window's buttons `botones` (their place in Boton and caption) made over `padre` in that
// order, all named "Boton", out of the focus chain, added to `fila`, each running LPBoton(N).
void pBotonesSinFoco(clsVentanaDatos& ventana, QWidget* padre, QBoxLayout* fila,
                     std::initializer_list<std::pair<int, const char*>> botones);
