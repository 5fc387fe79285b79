#pragma once
// The pieces every record window of a single row draws the same way: the window's ground
// `Fondo` with its two headings (the title in bold and the note under it), and the row of
// buttons of the form protocol, each calling the window's LPBoton with its number.

#include <QList>
#include <QPair>
#include <QString>

class QBoxLayout;
class QVBoxLayout;
class clsVentanaDatos;

// Makes the window's Fondo with the title and the note; returns Fondo's layout.
QVBoxLayout* fFondoConTitulos(clsVentanaDatos* v, const QString& titulo, const QString& comentario);
// Adds the buttons (number, caption) to `capa`, into the window's Boton slots; the help button
// (7) starts disabled.
void pBotonesFicha(clsVentanaDatos* v, QBoxLayout* capa, const QList<QPair<int, QString>>& botones);
