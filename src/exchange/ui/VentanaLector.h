#pragma once
// Pieces shared by the reader-file windows: their pictures, the list of a reader folder's
// pending files, and the button bar whose tooltip shows once until the pointer leaves.

#include <QIcon>
#include <QStyle>
#include <functional>

class QTreeWidget;
class QWidget;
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
