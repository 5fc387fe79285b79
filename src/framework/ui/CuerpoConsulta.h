#pragma once
// The body of the query windows: the task panel on the left (the actions and the panels they
// hold), and on its right the caption bar over the grid of the records found.

#include <QString>
#include <span>

class QBoxLayout;
class QGridLayout;
class QLineEdit;
class QLabel;
class QVBoxLayout;
class QWidget;
class clsReportControl;
class clsTaskPanel;
class clsVentanaDatos;

struct clsCuerpoConsulta {
    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    QVBoxLayout* derecha = nullptr;  // the caption bar and the grid, for what a window adds below
};

// Adds the body to `raiz` (stretching), with `titulo` in the caption bar.
clsCuerpoConsulta fCuerpoConsulta(QWidget* ventana, QBoxLayout* raiz, const QString& titulo);

// A filter's caption and its field (or its pair of fields, side by side) at a row and column of
// the filter panel's grid; the caption is the field's buddy.
void pPonFiltro(QGridLayout* rejilla, int fila, int columna, const QString& rotulo, QWidget* campo,
                QWidget* campo2 = nullptr);
// The date checks of a filter panel: a "from" date that is not empty must be a date (completed
// and written back); a "to" date left empty takes the "from" date, else it must be a date not
// before the "from". False with the message to show.
bool fVerificaFechaDesde(QLineEdit* desde, QString& mensaje);
bool fVerificaFechaHasta(QLineEdit* desde, QLineEdit* hasta, QString& mensaje);
// Completes the date of a field (written back); false when it is no date.
bool fCompletaFechaCampo(QLineEdit* campo);

// The lookup of a filter field: its query, table and help type (2 shared tables, 3 farm file).
struct clsAyudaFiltro {
    int campo;
    const char* consulta;
    const char* tabla;
    int tipo = 2;
};
// Sets the window's help variables for field `indice` when `ayudas` has it; false when not.
bool fPonAyudaFiltro(clsVentanaDatos& ventana, int indice, std::span<const clsAyudaFiltro> ayudas);

// A filter field checked against a shared table: the table, the caption before the name
// shown, the refusal.
struct clsCatalogoFiltro {
    int campo;
    const char* tabla;
    const char* prefijo;
    const char* mensaje;
};
const clsCatalogoFiltro* fCatalogoFiltro(int indice, std::span<const clsCatalogoFiltro> catalogos);
// The name of `codigo` in the shared table `tabla`; false when it has none.
bool fNombreCatalogo(const QString& tabla, const QString& codigo, QString& nombre);
