#pragma once
// The pieces of the maintenance windows that run one task: their captions, their fixed size and
// their button row.

#include <QString>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class clsVentanaDatos;

// The button row: "Aceptar" as Boton(2) and "Cancelar" as Boton(0), each passed to the window's
// LPBoton.
QHBoxLayout* fBotonesAceptarCancelar(clsVentanaDatos* w, const QString& aceptar, const QString& cancelar);
// A caption named `nombre` added to `raiz`: bold for a heading, over several lines when `ajusta`.
QLabel* fRotuloTarea(QVBoxLayout* raiz, QWidget* padre, const QString& nombre, const QString& texto, bool negrita,
                     bool ajusta = false);
// The window at its size in twips, centred on its parent, the end of its tab order out of sight.
void pFijaVentanaTarea(clsVentanaDatos* w, long alto, long ancho);
