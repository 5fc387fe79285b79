#pragma once
// Pieces shared by the reader-file windows: their frames, their pictures, the list of a reader
// folder's pending files, and the button bar whose tooltip shows once until the pointer leaves.

#include <QIcon>
#include <QStyle>
#include <functional>

#include "framework/ui/ClasesQt.h"

class clsVentanaDatos;
class xpMenuSupKlimo;

// A picture of the program's icon folder, else the program's own, else the style's.
QIcon fIconoLector(const QString& nombre, QStyle::StandardPixmap estandar);
// A one-column list "Ficheros" of the reader files.
QTreeWidget* fListaLector(QWidget* padre, const char* nombre, const QStringList& columnas);
// The pending files of one kind (treatments or the rest) of the folder: key the name, text the
// running number and the name; no row current, so nothing is read until the user picks one.
void pLlenaListaLector(QTreeWidget* lista, const QString& carpeta, bool tratamientos);
// The bar wired to the window: `pulsa` with the button's index; a button's text shown as a
// balloon once until the pointer leaves it.
void pConectaBarraLector(xpMenuSupKlimo* barra, QWidget* ventana, const std::function<void(int)>& pulsa);

// The body of a reader window: the window's `Fondo` filling its own layout (returned in
// `raiz`, for the buttons below), the heading in bold and the hint under it. The body's layout
// comes back; `negrita` receives the heading's font for the window's other bold labels.
QVBoxLayout* fCuerpoVentanaLector(clsVentanaDatos* v, const QString& titulo, const QString& ayuda,
                                  QVBoxLayout*& raiz, QFont* negrita = nullptr);
// The frame of a modal reader-file dialog: its name and caption, the bar on top with "Salir"
// (index 0) and the dialog's own action (index 1) wired to `pulsa`, and the row of its lists
// under the bar (returned).
QHBoxLayout* fMarcoDialogoLector(QDialog* d, const char* nombre, const QString& titulo, xpMenuSupKlimo*& barra,
                                 const QIcon& icono, const QString& accion, const std::function<void(int)>& pulsa);
// The codes of a file as the dialogs show them: the list `lCodigos` (the code read and its ear
// tag) over the label `TotalFic`, "Total Animales 0"; their layout comes back.
QVBoxLayout* fCodigosDialogoLector(QWidget* padre, QTreeWidget*& lCodigos, QLabel*& TotalFic);

// Runs `activa` when the window is activated: when it first shows, and each time it becomes the
// active window again after another window of the program was (inside the main window, another
// sub-window). Coming back from a dialog or message over it is no new activation. Runs once
// the events have, never inside another call of it.
void pAlActivar(clsVentanaDatos* v, const std::function<void()>& activa);

// The pair of buttons at the foot of a workbook window, the action (index 1) before the close
// (index 0), each named "cmbBoton_<i>" and wired to the window's LPBoton.
void pBotonesPie(clsVentanaDatos* v, QHBoxLayout* fila, QPushButton* (&cmbBoton)[2], const QString& cerrar,
                 const QString& accion);
