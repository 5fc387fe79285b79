#pragma once
// The animal's card opened from a row of a cost window.

#include <QString>

class QWidget;

// "Ir Ficha Crotal": the history card of the animal `codigo`, on its own; nothing for no code.
void pIrFichaCrotal(const QString& codigo);
// A double click on an animal's row: its history card when `historico`, else its census card,
// over `llamante`.
void pAbreFichaAnimal(const QString& codigo, bool historico, QWidget* llamante);
