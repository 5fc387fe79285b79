#pragma once
// The body the health query windows stand on (the prescriptions, the treatments and the
// diseases): the filter panel over the task panel and the grid of the rows found, the listing's
// title, the total and the progress of a search, the mass change of the ticked rows, the task
// panel's links each with its action, and the prints to a PDF file when a path is set.

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <span>
#include <vector>

#include "framework/ui/ClasesQt.h"
#include "platform/ErroresBD.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/clsVentanaDatos.h"

class clsModeloReport;

class clsConsultaSanidad : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit clsConsultaSanidad(const QString& nombre, QWidget* parent = nullptr);

    // The buttons of a query window: 0 closes its frame, 7 (the lookup) serves every field;
    // the others do nothing.
    void LPBoton(int Index) override;
    // The standard keys but F5 and F6, which open no record window from a query.
    void LPTecla(int tecla) override;
    // The checks of the table set by pPonComprobaciones: the field in upper case, the date
    // ranges, then a code not empty looked up in its shared table.
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    // The lookups of the table set by pPonComprobaciones.
    bool fAyudaCampo(int Index) override;

    // "Imprimir Report": the grid itself under the listing's title (the window's title when it
    // has none), to mRutaGrid when it is set, else to the printer the user chooses.
    void pImprimeGrid();

    // The listing goes to this PDF file (without ".pdf") and the grid's print to mRutaGrid
    // instead of the viewer and the printer when they are set.
    QString mRutaExporta;
    QString mRutaGrid;

    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    QLineEdit* txtTitulo = nullptr;    // the listing's title, in the panel "panelDetalle"
    QProgressBar* Progreso = nullptr;  // the progress and the total of a search
    QLabel* lblTotal = nullptr;
    QComboBox* cmdCambio = nullptr;    // the mass change: its column and "Iniciar"
    QPushButton* Command1 = nullptr;

protected:
    using fnProgreso = std::function<void(int hechas, int previstas)>;

    // Maximised, the focus in Campo(0).
    void pPrimeraActivacion() override;
    // The filter panel "SSPanel1" with the fields Campo0 onwards, one a length (0: unlimited),
    // each named by its number and placed with its caption by `criterios`.
    clsPanelCriterios fPonFiltros(std::span<const int> largos, std::span<const clsCriterioFiltro> criterios);
    // The task panel and the grid added to `raiz`, `titulo` in the caption bar; with
    // `conTitulo`, the panel "panelDetalle" with the listing's title. A click on a link runs
    // its action of the table set by pPonAcciones.
    void pPonCuerpo(QBoxLayout* raiz, const QString& titulo, bool conTitulo = true);
    // The progress bar "Progreso" and "Total 0" (lblTotal) at a row of the filter grid, side by
    // side, each over its number of columns.
    void pPonProgreso(QGridLayout* rejilla, int fila, int anchoProgreso, int anchoTotal);
    // The panel of the mass change (named `nombre`): "Modificación Masiva", the list of the
    // columns (cmdCambio, none chosen), the value's field Campo(campoValor) and "Iniciar"
    // (Command1), which runs `inicia`.
    QWidget* fPonCambio(const char* nombre, const QStringList& columnas, int campoValor, std::function<void()> inicia);
    // A double click on a row of the grid runs `abre` on it.
    void pAbreAlDobleClic(std::function<void(int)> abre);
    // The task panel cleared, with no actions.
    void pBorraPanel();
    // A link of the group `grupo` with the icon named `icono`, which runs `accion`; returns its
    // position.
    int fPonEnlace(int grupo, const QString& texto, const QString& icono, std::function<void()> accion);
    // The task panel cleared and its group "Acciones": "Nuevo" (`abre` on -1) and "Modificar"
    // (`abre` on the focused row), "Borrar" (`borra`) and "Imprimir" (`imprime`), then
    // "Detales del Listado:" over the listing's title and, with `panelCambio`, "Modificaciones
    // Masivas:" over it; returns the group for the window's own links.
    int fPonGrupoAcciones(std::function<void(int)> abre, std::function<void()> borra, std::function<void()> imprime,
                          QWidget* panelCambio = nullptr);
    // The filter's checks and lookups told by tables: the date ranges, each a "from" field in
    // `desdes` and the "to" field after it, the codes of `catalogos` and the lookups of `ayudas`.
    void pPonComprobaciones(std::initializer_list<int> desdes, std::span<const clsCatalogoFiltro> catalogos,
                            std::span<const clsAyudaFiltro> ayudas = {});
    // The grid's columns set by `columnas` on its model, then redrawn and formatted.
    void pPonColumnas(const std::function<void(clsModeloReport&)>& columnas);
    // The task panel's colours, then the window maximised; with a group, its link "Salir" first.
    void pCierraPanel(int grupoSalir = -1);
    // The grid emptied ("Eliminar Datos").
    void pVaciaGrid();
    // Closes the window's frame ("Salir").
    void pSalir();

    // Every field checked as on accepting ("Actua"); false at the first refused.
    bool fVerificaTodos();
    // A search into the grid: the wait cursor, the progress bar while `carga` runs (it gets the
    // count found, the error and the progress), the grid redrawn, "Total..: " with the count.
    // False with the error when the load failed.
    bool fBusca(const std::function<bool(int&, QString&, const fnProgreso&)>& carga, QString& error);
    // "¿  DESEA ELIMINAR LOS REGISTROS SELECCIONADOS (S/N)? " asked when the grid has rows; true
    // on yes.
    bool fConfirmaBorrado();
    // The mass change's value Campo(campoValor) not empty and accepted, and rows in the grid.
    bool fCambioListo(int campoValor);
    // The notice of a mass change made; the reminder to regenerate the book when it changed a
    // date the book reads.
    void pAvisoCambio(bool regenerarLibro);
    // "Proceso Finalizado", titled "ATENCIÓN".
    static void pAvisoFinalizado(const QString& texto = QStringLiteral("Proceso Finalizado"));
    // A refusal or an error, titled "ERROR".
    static void pError(const QString& mensaje);
    // The field a check works on (`Ack` true to begin with), nullptr when `Index` has none: on
    // "LostFocus" the pending events run first; its text is put in upper case.
    QLineEdit* fCampoConsulta(const QString& Tipo, int Index, bool& Ack);
    // The date ranges of the filter, each a "from" field in `desdes` and the "to" field after it:
    // a "from" must be a date, a "to" typed a date not before its "from". True when `Index` is
    // one of them, `Ack` false with the refusal shown when it is refused.
    bool fVerificaRango(int Index, std::initializer_list<int> desdes, bool& Ack);
    bool fVerificaRango(int Index, std::span<const int> desdes, bool& Ack);
    // A field refused by its check: the refusal shown, `Ack` false.
    static void pRechaza(bool& Ack, const QString& mensaje);
    // The work table of a print could not be filled: the error, and the print goes on.
    static void pErrorTemporal(const clsErrorBD& error);
    // The listing `plantilla` of the program folder under `formula`, to the PDF file `ruta`
    // (without ".pdf") when it is set, else previewed; its parameters and its order.
    static void pImprimeInforme(const QString& plantilla, const QString& formula, const QString& ruta,
                                const QStringList& nombres, const QVariantList& valores,
                                const QStringList& tablasOrden = {}, const QStringList& camposOrden = {},
                                const QVector<int>& tiposOrden = {});

    QWidget* m_panelDetalle = nullptr;

private:
    QHash<QPair<int, int>, std::function<void()>> m_acciones;  // by group and position
    std::vector<int> m_desdes;                                 // the tables of pPonComprobaciones
    std::span<const clsCatalogoFiltro> m_catalogos;
    std::span<const clsAyudaFiltro> m_ayudas;
};
