#pragma once
// The frame both declarations that go with an exit to slaughter stand in (the Annex XI
// declaration and the food-chain document): the header with the exit's number and date, the
// hint to fill every field, the tab control of the pages with the row of buttons under it; and
// the pieces their pages share: a line grid with its delete button, the boxes of the two
// signatures, and the substance and result fields of the analysis lines. Each window tells
// the frame its captions, pages and buttons.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "framework/ui/ClasesQt.h"

class QTabWidget;
class clsRejillaLineas;
class clsVentanaDatos;

// A page of a declaration: its tab's title and what lays it out.
struct clsPaginaDeclaracion {
    QString titulo;
    std::function<void(QWidget*)> construye;
};

struct clsDefMarcoDeclaracion {
    QString nombre;                      // the tab control's object name
    QList<clsPaginaDeclaracion> paginas;
    QList<QPair<int, QString>> botones;  // Boton(index) and its caption, as fBotonesAnexo
    const bool* saltando = nullptr;      // while true, a change of page moves no focus
    std::function<void(int)> focoPagina; // the focus a page chosen by the user takes
};

// The header row: `texto`, the number's field, "Con Fecha:" and the date's field.
QHBoxLayout* fCabeceraDeclaracion(QWidget* padre, const QString& texto, QLineEdit* numero, QLineEdit* fecha);
// "Rellene todos los datos para su posterior impresion", in dark red.
QLabel* fPistaDeclaracion(QWidget* padre);
// The tab control with its pages, in `raiz`, and the row of buttons under it. A page chosen
// once the window has opened (and not by a jump of the window's own) gives the focus to the
// field `focoPagina` names.
QTabWidget* fPestanasDeclaracion(clsVentanaDatos* ventana, QVBoxLayout* raiz, const clsDefMarcoDeclaracion& def);
// A line grid of a page: named, its columns (widths in twips), `altoTwips` high, focused by a
// click only (the keys walk the entry fields).
clsRejillaLineas* fRejillaDeclaracion(QWidget* padre, const QString& nombre, const QStringList& columnas,
                                      const QVector<int>& anchos, int altoTwips);
// The button that deletes a grid's focused line: the picture "Borrar_16", out of the keys' walk.
QPushButton* fBotonBorrarLinea(QWidget* padre, const QString& nombre);
// The boxes of the signatures, side by side.
QHBoxLayout* fFirmasDeclaracion(QWidget* padre, const QStringList& textos);
// The substance field checked: a substance opens the result (empty, and focused when the field
// was left forwards); none closes it empty.
void pVerifSustancia(QLineEdit* sustancia, QLineEdit* resultado, bool saliendo);
