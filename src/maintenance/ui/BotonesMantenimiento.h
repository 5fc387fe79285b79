#pragma once
// The button row of the maintenance windows that run one task: "Aceptar" as Boton(2) and
// "Cancelar" as Boton(0), each passed to the window's LPBoton.

#include <QString>

class QHBoxLayout;
class clsVentanaDatos;

QHBoxLayout* fBotonesAceptarCancelar(clsVentanaDatos* w, const QString& aceptar, const QString& cancelar);
