#pragma once
// The body of the query windows: the task panel on the left (the actions and the panels they
// hold), and on its right the caption bar over the grid of the records found.

#include <QString>

class QBoxLayout;
class QGridLayout;
class QLineEdit;
class QLabel;
class QVBoxLayout;
class QWidget;
class clsReportControl;
class clsTaskPanel;

struct clsCuerpoConsulta {
    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    QVBoxLayout* derecha = nullptr;  // the caption bar and the grid, for what a window adds below
};

// Adds the body to `raiz` (stretching), with `titulo` in the caption bar.
clsCuerpoConsulta fCuerpoConsulta(QWidget* ventana, QBoxLayout* raiz, const QString& titulo);

// The panel "panelDetalle" of a task panel: the caption "Título del Listado" over the listing's
// title field `txtTitulo`.
QWidget* fPanelTitulo(QWidget* ventana, QLineEdit*& txtTitulo);

// A filter's caption and its field (or its pair of fields, side by side) at a row and column of
// the filter panel's grid; the caption is the field's buddy.
void pPonFiltro(QGridLayout* rejilla, int fila, int columna, const QString& rotulo, QWidget* campo,
                QWidget* campo2 = nullptr);
// The date checks of a filter panel: a "from" date that is not empty must be a date (completed
// and written back); a "to" date left empty takes the "from" date, else it must be a date not
// before the "from". False with the message to show.
bool fVerificaFechaDesde(QLineEdit* desde, QString& mensaje);
bool fVerificaFechaHasta(QLineEdit* desde, QLineEdit* hasta, QString& mensaje);
