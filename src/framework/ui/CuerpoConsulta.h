#pragma once
// The body of the query windows: the task panel on the left (the actions and the panels they
// hold), and on its right the caption bar over the grid of the records found.

#include <QString>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

#include <QIcon>

#include "framework/ColumnasModelo.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/ui/ClasesQt.h"

class QObject;
class clsVentanaDatos;
struct clsPeticionVentana;

struct clsCuerpoConsulta {
    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    QVBoxLayout* derecha = nullptr;  // the caption bar and the grid, for what a window adds below
};

// Adds the body to `raiz` (stretching), with `titulo` in the caption bar.
clsCuerpoConsulta fCuerpoConsulta(QWidget* ventana, QBoxLayout* raiz, const QString& titulo);

// "Imprimir Report": the grid's own print with `titulo` as its header, to the PDF file `rutaPdf`
// when it is given, else to the printer the user chooses.
void pImprimeGridConsulta(clsReportControl* grid, const QString& titulo, const QString& rutaPdf, QWidget* padre);
// The grid's context menu `menu` with its one entry "Imprimir Report", which runs `imprime`.
void pMenuImprimirGrid(QWidget* ventana, clsReportControl* grid, std::function<void()> imprime,
                       const QString& menu = QStringLiteral("Imprimir"));

// The standard keys' buttons 0 and 7 of a query window (7 disabled), out of sight in the cell
// (fila, columna) of `rejilla`, and there too ElUltimo, a child of `filtros`, closing the fields.
void pBotonesOcultosConsulta(clsVentanaDatos* ventana, QGridLayout* rejilla, int fila, int columna, QWidget* filtros);

// "Seleccionar Todas" (`todos`) and "Deseleccionar Todas" (`ninguno`) added to `fila`, out of
// the tab chain.
void pBotonesMarca(QWidget* padre, QBoxLayout* fila, QPushButton*& todos, QPushButton*& ninguno);
// The same in a row of their own under the grid, then a stretch; what the window adds goes at
// its end.
QHBoxLayout* fBotonesMarca(QWidget* ventana, QPushButton*& todos, QPushButton*& ninguno);
// The window's help button (slot 7), disabled and out of sight: it only serves the lookups.
void pBotonAyudaOculto(clsVentanaDatos& ventana);
// The standard buttons of a query window: 0 closes its frame, 7 (the lookup) is the standard
// one over the fields up to `ultimo`; the others do nothing.
void pBotonConsulta(clsVentanaDatos& ventana, int Index, int ultimo);
// The standard keys of a query window but F5 and F6, which open no record window from it.
void pTeclaConsulta(clsVentanaDatos& ventana, int tecla);
// The first activation of a query window: maximised, the focus in Campo(campo).
void pPrimeraActivacionConsulta(clsVentanaDatos& ventana, int campo);
// Campo(0) to Campo(campos - 1) checked as on accepting ("Actua"); false at the first refused.
bool fVerificaCamposConsulta(clsVentanaDatos& ventana, int campos);
// The same from Campo(desde), the first field refused given the focus; `tipo` the occasion the
// fields are checked on.
bool fVerificaCamposConFoco(clsVentanaDatos& ventana, int campos, int desde = 0,
                            const QString& tipo = QStringLiteral("Actua"));
// A group of the task panel (its key and caption) with its links in order, each its text and
// picture; returns the group.
int fGrupoEnlaces(clsTaskPanel* panel, const QString& clave, const QString& titulo,
                  std::initializer_list<std::pair<const char*, QIcon>> enlaces);
// The task panel's colours once its groups are added, then the window maximised.
void pCierraPanelConsulta(clsVentanaDatos& ventana, clsTaskPanel* panel);
// Esc of a query window: asks "¿Desea Salir (S/N)?" and closes the window's frame on yes. True
// when `tecla` was Esc (handled), false for the window's other keys.
bool fTeclaSalida(clsVentanaDatos& ventana, int tecla);

// A window made by the registry and shown (a data window through `pMuestra`); nullptr when no
// factory is registered under the request's name.
QObject* fAbreVentanaRegistrada(const clsPeticionVentana& peticion);
// The same for a window name and its record selection; with `llamante`, that window waits for
// the one opened.
QObject* fAbreVentanaRegistrada(const QString& ventana, const QString& elCodigo, QWidget* llamante);

// The field a check works on, nullptr when `Index` has none: on "LostFocus" the pending
// events run first; its text is put in upper case.
QLineEdit* fCampoMayusculas(clsVentanaDatos& ventana, const QString& Tipo, int Index);
// The "Tablas Asociadas" group of the capture windows: positions 1 to 8 run the maintenance
// of their shared table; false for any other position.
bool fEjecutaTablaCaptura(int posicion);

// The panel "panelDetalle" of a task panel: the caption "Título del Listado" over the listing's
// title field `txtTitulo`.
QWidget* fPanelTitulo(QWidget* ventana, QLineEdit*& txtTitulo);
// The listing details added to the layout `capa` of `panel`: "Título del Listado" over its field
// `txtTitulo`, "Orden del Listado" over the list `cmbOrden`, and "Listado con gráficos" `chkGraficos`
// (not ticked).
void pPonDetallesListado(QWidget* panel, QBoxLayout* capa, QLineEdit*& txtTitulo, QComboBox*& cmbOrden,
                         QCheckBox*& chkGraficos);
// The grid's pop-up menu `menu` with "Imprimir Report": the grid itself previewed with the text
// of `titulo` as its header.
void pMenuImprimeGrid(QWidget* ventana, clsReportControl* grid, const QString& menu, QLineEdit* titulo);
// "Seleccionar Todas" / "Deseleccionar Todas": the mark (cell `celdaMarca`) of every row with a
// code (cell `celdaCodigo`).
void pMarcaFilas(clsReportControl* grid, int celdaMarca, int celdaCodigo, bool marca);
// The window's fields closed (pCierraCampos) and, added to `capa` out of sight, the lookup button
// (Boton[7], which F1 presses) and the last stop of the tab order.
void pCierraCamposConAyuda(clsVentanaDatos& ventana, QBoxLayout* capa);

// The filter panel "SSPanel1" of a query window and its grid, for pPonFiltro.
QGridLayout* fRejillaFiltros(QWidget* ventana, QWidget*& panel);
// The framed row of the sex options ("Machos", `hembras`, "Todos"; "Todos" first with
// `todosPrimero`), none chosen.
QWidget* fGrupoSexo(QWidget* padre, QRadioButton*& chkMacho, QRadioButton*& chkHembras, QRadioButton*& chkTodos,
                    bool todosPrimero, const char* hembras = "Hembra");
// The mean per day added to `capa`: its caption (returned), the button "..." that works it out
// and the label `lblDias` that shows it.
QLabel* fPonMediaDia(QWidget* padre, QBoxLayout* capa, QPushButton*& boton, QLabel*& lblDias);
// The lists of a filter panel (years, months) never narrower than their longest item ("Todos los
// Meses"), so that the chosen text shows whole; the room left goes alike to the field columns of
// its grid. A panel too wide for its screen then stacks its date pairs when the window shows
// (pCabenCamposCortos).
void pListasEnteras(QWidget* panel);
// The progress bar of a load added to `capa` (stretching by `estira`).
void pPonProgreso(QWidget* padre, QBoxLayout* capa, QProgressBar*& progreso, int estira = 0);
// The bar at `hecho` of `total` (no more than the total; a total of 0 counts as 1), painted at
// once; the user's keys wait until the work is done.
void pAvanzaProgreso(QProgressBar* progreso, int hecho, int total);
// A bar whose work is done shows its end while it stays on screen (until the next run starts it
// again at 0); one whose work failed goes back to 0.
void pTerminaProgreso(QProgressBar* progreso, bool hecho);

// A column of a query grid: its caption, its width in the units of the original grid, resizable,
// and aligned on the right.
using clsColumnaConsulta = clsColumnaModelo;
// The columns added to the grid, in their order, each unit of width `twips` wide (20 by default,
// so that a date or "HEMBRA" fits its cell in our wider font); the columns numbered in `derecha`
// are aligned on the right as well as those that say so.
void pPonColumnas(clsReportControl* grid, std::span<const clsColumnaConsulta> columnas, int twips = 20,
                  std::initializer_list<int> derecha = {});
// The query grid made: the columns, the mark's tick box in `celdaMarca`, one empty row and the
// common look.
void pPonCabeceraGrid(clsReportControl* grid, std::span<const clsColumnaConsulta> columnas, int celdaMarca);

// A filter's caption and its field (or its pair of fields, side by side) at a row and column of
// the filter panel's grid; the caption is the field's buddy.
void pPonFiltro(QGridLayout* rejilla, int fila, int columna, const QString& rotulo, QWidget* campo,
                QWidget* campo2 = nullptr);
// A criterion of a filter panel: its caption at a row and column of the grid, its field and the
// field beside it (a range's "to"; -1 without one).
struct clsCriterioFiltro {
    int fila;
    int columna;
    const char* rotulo;
    int campo;
    int campo2 = -1;
};
// The criteria panel "ctlFlatBtn1" of a query window and its grid, with the window's fields
// made, one a length in `longitudes` (0 leaves a field unlimited); `pPonCampos` places the
// fields with their captions through pPonFiltro, `fPonLista` a new list named `nombre`.
// `fPonFilaListas` makes a row of lists in one cell of the grid spanning `columnas` columns from
// `columna`, and `fPonLista` on that row adds a list with its caption to it: lists side by side
// there take their whole width without widening the grid's field columns (a dense panel would
// no longer fit its screen). `pPonEnFila` adds another control to such a row.
struct clsPanelCriterios {
    clsVentanaDatos* ventana = nullptr;
    QWidget* panel = nullptr;
    QGridLayout* rejilla = nullptr;
    void pPonCampos(std::span<const clsCriterioFiltro> criterios) const;
    QComboBox* fPonLista(int fila, int columna, const char* rotulo, const char* nombre) const;
    QHBoxLayout* fPonFilaListas(int fila, int columna, int columnas) const;
    QComboBox* fPonLista(QHBoxLayout* fila, const char* rotulo, const char* nombre) const;
    static void pPonEnFila(QHBoxLayout* fila, QWidget* control);
};
clsPanelCriterios fPanelCriterios(clsVentanaDatos& ventana, std::span<const int> longitudes);
// The date checks of a filter panel: a "from" date that is not empty must be a date (completed
// and written back); a "to" date left empty takes the "from" date, else it must be a date not
// before the "from". False with the message to show.
bool fVerificaFechaDesde(QLineEdit* desde, QString& mensaje);
bool fVerificaFechaHasta(QLineEdit* desde, QLineEdit* hasta, QString& mensaje);
// The same for the "from"/"to" pairs of a panel, named by the places of their "from" fields
// (each "to" is the field after its "from"): true when field `indice` is one of them, then
// checked, `mensaje` set when it is refused and left empty when it passes.
bool fFechaDePares(const QVector<QLineEdit*>& campos, int indice, std::initializer_list<int> desdes, QString& mensaje);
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
// Sets the window's help variables to the lookup `consulta` over `tabla` of help type `tipo`; true.
bool fPonAyuda(clsVentanaDatos& ventana, const QString& consulta, const QString& tabla, int tipo);

// A filter field checked against a shared table: the table, the caption before the name
// shown, the refusal.
struct clsCatalogoFiltro {
    int campo;
    const char* tabla;
    const char* prefijo;
    const char* mensaje;
};
const clsCatalogoFiltro* fCatalogoFiltro(int indice, std::span<const clsCatalogoFiltro> catalogos);
// fExisteCatalogo and fNombreCatalogo, the catalogue rows by code, are in framework/ConsultasCatalogo.h.
