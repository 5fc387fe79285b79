#pragma once
// The pop-up menu of a query window's grid taken as a user does: the right button's click as the
// window system hands it over, the menu's entry chosen with the keys, and the print preview it
// opens read and closed.

#include <QString>

class clsReportControl;

// The menu's title and entries, its second entry taken, and the title of the print preview it
// opened (closed); `paginas` the preview's pages.
void pMenuGridConsulta(clsReportControl* grid, QString& menu, QString& entradas, QString& vista,
                       int* paginas = nullptr);
