#pragma once
// Pieces the windows of the documents that go with an exit to slaughter share: their pages
// (a tab whose contents scroll down when they do not fit the window), their wrapped captions,
// their row of buttons, and where a control stands in the walk of the keys.

#include <QList>
#include <QPair>
#include <QString>

#include "framework/ui/ClasesQt.h"

class QTabWidget;
class clsVentanaDatos;

// A page of the tab control, titled; `contenido` receives the widget to lay the page out on.
QWidget* fPaginaAnexo(QTabWidget* tab, const QString& titulo, QWidget*& contenido);
// The column a page is laid out in, headed by its bold title.
QVBoxLayout* fColumnaAnexo(QWidget* pagina, const QString& titulo);
// A caption that wraps, bold when asked.
QLabel* fEtiquetaAnexo(const QString& texto, QWidget* padre, bool negrita = false);
// True when `hacia` comes after `desde` in the focus chain of `ventana` (the keys' walk).
bool fAdelanteEnCadena(const QWidget* ventana, const QWidget* desde, const QWidget* hacia);
// The row of the window's buttons, right-aligned: each (index, caption) becomes Boton[index],
// out of the keys' walk, its click the window's LPBoton(index).
QHBoxLayout* fBotonesAnexo(clsVentanaDatos* ventana, const QList<QPair<int, QString>>& textos);
// The first control of a page of the tab control that the keys reach (shown, enabled); null
// when it has none.
QWidget* fPrimerControlPagina(QTabWidget* tab, int pagina);
// Leaving field i of the window for `ahora`: towards a field (or out of the window) the
// standard exit of a field; towards another control of the window (an answer, a box, a
// multi-line field) the field is checked when that control lies further on in the keys' walk,
// and keeps the focus when it fails. soloColor: the field only takes its colour back (a jump
// across pages, which checks the field itself).
void pSalidaCampoAnexo(clsVentanaDatos* ventana, int i, QWidget* ahora, bool soloColor);
