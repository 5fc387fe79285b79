#pragma once
// What the certificate and communication queries build alike: the body of task panel, tree and
// grid with its total and its "loading" label, the grid's own print on a right click, and the
// add panel of an ear tag (labelled fields taken from the window's Campo, the sentinel, the
// cancel, accept and lookup buttons).

#include <QString>
#include <QStringList>
#include <functional>

#include "framework/ui/ClasesQt.h"

class clsVentanaDatos;

struct tCuerpoCerti {
    clsTaskPanel* panel = nullptr;
    QTreeWidget* arbol = nullptr;
    clsReportControl* grid = nullptr;
    QLabel* total = nullptr;
    QLabel* info = nullptr;
    QVBoxLayout* derecha = nullptr;  // the grid's column, for the panels under it
};
// The tree's node whose key (data of role Qt::UserRole) is `clave`; nullptr when none.
QTreeWidgetItem* fNodoCerti(QTreeWidget* arbol, const QString& clave);
// The body in the window's new layout; the tree `anchoArbol` twips wide.
tCuerpoCerti fCuerpoCerti(clsVentanaDatos* w, int anchoArbol, const QString& info);

// The add panel: one field per label appended to the window's Campo (named Campo<i>), the
// window's ElUltimo after them, Boton 2 and 0 under them and Boton 7 beside the first, each
// calling the window's LPBoton. `primera`: the grid row of the first field.
// Opens the card of an animal for the window: the history card when the farm has an exit line
// of it, else the census card.
void pAbreFichaCerti(clsVentanaDatos* w, const QString& codigo);

QGroupBox* fPanelAnadeCerti(clsVentanaDatos* w, const QStringList& etiquetas, int primera = 0);

// The date fields of the generation windows: an empty field becomes today and a typed date is
// completed; "Formato de Fecha Inocorrecto" for a bad date, and for the "to" field (1) "Fecha
// desde no debe ser mayor que fecha hasta" when the "from" field (0) is later (title "ERROR").
bool fVerificaFechaGeneracion(clsVentanaDatos* w, int Index);
// The field exit of the generation windows (fields 0 to `ultimo`): a field left forward is
// checked (LPVerifCampo "LostFocus") and keeps the focus when refused; reaching ElUltimo asks
// "¿Conforme con los Datos (S/N)?" and on Yes runs `genera`.
void pSalidaCampoGeneracion(clsVentanaDatos* w, int i, QWidget* ahora, int ultimo, const std::function<void()>& genera);
