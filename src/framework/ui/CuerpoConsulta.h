#pragma once
// The body of the query windows: the task panel on the left (the actions and the panels they
// hold), and on its right the caption bar over the grid of the records found.

#include <QString>

class QBoxLayout;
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
