#pragma once
// What a user does at the keyboard and the mouse, for window tests: text typed into the widget
// that has the focus, keys sent to it, a combo's list opened and an item chosen by the arrow
// keys or by a click in its view, buttons, check boxes, fields and grid ticks clicked. Each
// step fails the running test when the widget it needs is not there (no focus, an item that
// is not in the list), so a test shows where the user would have been stuck.

#include <QString>
#include <QStringList>
#include <Qt>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QTableWidget;
class QWidget;

namespace usuario {

// The widget with the keyboard focus once what the program posted has run (nullptr when none:
// the caller's check fails).
QWidget* fFoco();
// The text typed into the focused widget, key by key.
void pTeclea(const QString& texto);
// Each text typed into the focused field, which is then left with Tab (an empty text: only the Tab).
void pTecleaCampos(const QStringList& textos);
// One key to the focused widget (Tab, Return, F5 ...).
void pTecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// A mouse click in the middle of a widget (a field, a button, a check box).
void pClic(QWidget* w);
// The mouse wheel turned `muescas` notches (positive: away from the user, up) with the pointer
// in the middle of a widget.
void pRueda(QWidget* w, int muescas);
// The list of the focused combo opened with Alt+Down, item `indice` reached with the arrow keys
// and taken with Return. False when the combo has not the focus or the item is not reached.
bool fEligeConTeclas(QComboBox* combo, int indice);
// The list of a combo opened as its arrow does and item `indice` clicked in its view.
bool fEligeConRaton(QComboBox* combo, int indice);
// A click, and a double click as a mouse makes it (a click, then the second press), on an item
// of a list, tree or grid. False when the item is not shown.
bool fClicEn(QAbstractItemView* vista, const QModelIndex& indice);
bool fDobleClicEn(QAbstractItemView* vista, const QModelIndex& indice);
// A click on the tick box of a grid cell.
bool fClicCasilla(QTableWidget* grid, int fila, int columna);
bool fClicCasilla(QAbstractItemView* vista, const QModelIndex& indice);

// Empty when the field shows its whole text; else what a user sees cut (the field, its text,
// its width and the width the text needs).
QString fTextoCortado(const QLineEdit* campo, int indice);

// While it lives, the key the program sets at every start for the user moving past the last
// field (F4: "¿Conforme con los datos (S/N)?" and the save), as a user meets it.
class clsTeclaFinal {
public:
    clsTeclaFinal();
    ~clsTeclaFinal();
    clsTeclaFinal(const clsTeclaFinal&) = delete;
    clsTeclaFinal& operator=(const clsTeclaFinal&) = delete;

private:
    int m_antes;
};

}  // namespace usuario
