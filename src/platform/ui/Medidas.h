#pragma once
// Sizes that fit what the user has on screen: a child window inside its MDI area, the columns
// of a grid to their header and contents, the caption of a small picture button.

#include <QVector>

class QAbstractButton;
class QTableView;
class QWidget;

// A window in an MDI area never stands larger than the area or out of it: it is shrunk to the
// area (not below its minimum size; the area then scrolls) and moved inside it. Windows that
// are not MDI children are kept on their screen.
void pAjustaAlArea(QWidget* marco);

// Each visible column as wide as its header and its contents (the first rows), at least
// `minimos[c]` pixels where given and at most `maximo`; longer texts are elided.
void pAjustaColumnas(QTableView* grid, const QVector<int>& minimos = {}, int maximo = 320);

// A button shows its whole caption or only its picture, never a cut caption: when the text
// does not fit, a button with a picture keeps the picture (the caption becomes its tooltip and
// its mnemonic a shortcut) and one without a picture grows to its text.
void pCabeTexto(QAbstractButton* boton);
