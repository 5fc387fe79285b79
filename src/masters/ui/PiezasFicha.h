#pragma once
// The pieces every record window of a single row draws the same way: the window's ground
// `Fondo` with its two headings (the title in bold and the note under it), and the row of
// buttons of the form protocol, each calling the window's LPBoton with its number.

#include <QList>
#include <QPair>
#include <QString>

#include "framework/ui/ClasesQt.h"

class clsVentanaDatos;

// Makes the window's Fondo with the title and the note; returns Fondo's layout.
QVBoxLayout* fFondoConTitulos(clsVentanaDatos* v, const QString& titulo, const QString& comentario);
// Adds the buttons (number, caption) to `capa`, into the window's Boton slots; the help button
// (7) starts disabled.
void pBotonesFicha(clsVentanaDatos* v, QBoxLayout* capa, const QList<QPair<int, QString>>& botones);
// A field of several lines: the field stays the holder of the value (checks, load, save) and a
// note in its place shows and edits it, outside the fields' own key handling (Enter and the
// arrows edit the note's text, Tab leaves it). The note, named `nombre`, is the field's focus
// proxy; the caller lays it out.
QPlainTextEdit* fNotaDeCampo(QLineEdit* campo, QWidget* padre, const QString& nombre);
