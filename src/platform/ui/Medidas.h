#pragma once
// Sizes that fit what the user has on screen: a child window inside its MDI area, the columns
// of a grid to their header and contents, the caption of a small picture button.

#include <QPointer>
#include <functional>
#include <QVector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QTableView;
class QAbstractItemView;
class QTreeView;
class QWidget;

// A window in an MDI area never stands larger than the area or out of it: it is shrunk to the
// area and moved inside it. A window whose design needs more room than the area has scrolls
// as a whole inside its frame (pDesplazaEnMarco), so that no control is ever cut and the
// frame's title and buttons stay in sight. Windows that are not MDI children are kept on
// their screen.
void pAjustaAlArea(QWidget* marco);

// The MDI frame that holds a window (through the scroll area of pDesplazaEnMarco when the
// window scrolls in it); nullptr for a window outside an MDI area.
QMdiSubWindow* fMarcoMdi(const QWidget* ventana);
// A child window of the main window is activated inside its area, which the window itself never
// hears of: `alActivarse` runs each time the window's frame becomes the active child (at once
// when it already is). `marco` keeps the frame followed across the window's showings.
void pSigueActivacion(QWidget* ventana, QPointer<QMdiSubWindow>& marco, const std::function<void()>& alActivarse);
// Puts the window of an MDI frame inside a scroll area in the same frame (once): the frame
// keeps the window's title and icon, and closing the frame closes the window first.
void pDesplazaEnMarco(QMdiSubWindow* marco);
// The frame closes when the window in it closes itself (its own Salir): no empty frame stays.
void pCierraMarcoConVentana(QMdiSubWindow* marco);

// The main window's arrangement 1: its child windows tiled horizontally, one above the other
// across the whole width (with many, in columns of such strips). Minimised and hidden windows
// stay as they are; a maximised one is restored first.
void pMosaicoHorizontal(QMdiArea* area);

// Each visible column as wide as its header and its contents (the first rows), at least
// `minimos[c]` pixels where given and at most `maximo`; longer texts are elided.
void pAjustaColumnas(QTableView* grid, const QVector<int>& minimos = {}, int maximo = 320);

// A grid never lower than `filas` data rows under its header (and its horizontal bar, where it
// may show one): its layout may shrink it no further.
void pMuestraFilas(QAbstractItemView* grid, int filas = 5);

// A list's columns at their own widths where they all fit its view; where they do not, each
// narrowed to what it shows (its header and its rows), never widened, so that the columns on
// the right are seen too.
void pCabenColumnas(QTreeView* grid);

// A field that holds an ear tag (or a farm's official code) is never narrower than a whole tag
// (16 characters: a Spanish tag has 14) in its font; it is marked with the property "crotal".
void pAnchoCrotal(QLineEdit* campo);

// A short field laid out by a layout (a date, a year, a quantity, a code: a length of at most
// 12) shows its whole value: a minimum width for that many digits in its font, kept when its
// window is placed if the window still fits (pCabenCamposCortos).
void pAnchoCorto(QLineEdit* campo);
// The widened fields of a window kept where the window still fits its work area. Where it would
// not, the pairs of fields side by side in a layout named "parCampos" (a range's from and to)
// are put one over the other, a column of the window's panel at a time, until it fits both
// wide and high; where even that does not fit (its captions would be cut, or the whole window
// scroll), and in a window of its own (it would grow with them), the fields are given back
// their former widths and the pairs stay side by side. Decided once for each field.
void pCabenCamposCortos(QWidget* ventana);
// A drop-down never narrower than its longest item with its frame and arrow, measured from its
// items as they are now (its own size hint may have been taken before it was filled). The
// window that holds it counts the new width in its minimum size at once, shown or not.
void pAnchoLista(QComboBox* lista);
// The width a field needs to show `caracteres` digits whole in its font and frame.
int fAnchoParaCaracteres(const QLineEdit* campo, int caracteres);
// A field never narrower than it needs to show `muestra` whole in its font and frame.
void pAnchoMuestra(QLineEdit* campo, const QString& muestra);

// A button shows its whole caption or only its picture, never a cut caption: when the text
// does not fit, a button with a picture keeps the picture (the caption becomes its tooltip and
// its mnemonic a shortcut) and one without a picture grows to its text.
void pCabeTexto(QAbstractButton* boton);
