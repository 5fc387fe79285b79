#pragma once
// The body that the mass capture windows (treatments, diseases) share: the filter panel over the
// working farm's census or history, the grid of the animals gathered, each marked or not, the
// total and the progress of a fill, the side menu, the tree and the calendar of the capture's
// date. Each window adds its own tree, menu entries and run.

#include <QDate>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
#include <span>

#include "framework/ui/ClasesQt.h"
#include "health/treatments/CapturaMasiva.h"

class clsVentanaDatos;
struct clsCatalogoFiltro;

// The animal filters of a panel's fields, in the order the mass capture lays them out (code,
// abbreviated number, entry cause, breed, pen, origin, entry guide, exit cause, control key,
// birth dates, entry dates, destination, exit dates, exit guide), the series in `campoSerie`.
clsFiltroAnimalTrat fFiltroAnimalDeCampos(const QVector<QLineEdit*>& campo, int campoSerie);
// The catalogue fields among those filters (entry and exit causes, breed, pen, origin, control
// key, exit destination), each with its refusal when its code does not exist.
std::span<const clsCatalogoFiltro> fCatalogosCaptura();

// A table of the side menu's "Tablas Asociadas": its link and the menu command that opens it.
struct clsTablaAsociada {
    const char* texto;
    const char* icono;
    long comando;
};

// What a mass capture window's side menu runs: "Mostrar Datos", "Eliminar Todo" and "Iniciar
// Captura" of its group "Opciones"; its associated tables, the first of which reloads the tree
// (`recarga`) when the window it opens closes.
struct clsMenuCaptura {
    std::function<void()> muestra, vacia, captura, recarga;
    QVector<clsTablaAsociada> tablas;
};

struct clsPanelCapturaAnimales {
    clsVentanaDatos* ventana = nullptr;
    QWidget* SSPanel1 = nullptr;
    QGridLayout* rejilla = nullptr;  // row 5 from column 4 on is free for the window
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QComboBox* cmbAnioB = nullptr;
    QComboBox* cmbMesB = nullptr;
    QRadioButton* optTodos = nullptr;
    QRadioButton* optMachos = nullptr;
    QRadioButton* optHembras = nullptr;
    QCheckBox* chkHistor = nullptr;
    QLabel* lblTotal = nullptr;
    QProgressBar* Progreso = nullptr;
    QCalendarWidget* DatePicker1 = nullptr;
    QPushButton* btnHoy = nullptr;
    clsTaskPanel* LISTA = nullptr;
    clsReportControl* elGrid = nullptr;
    QTreeWidget* treLista = nullptr;
    QSet<QString> codigos;  // the codes in the grid
    clsMenuCaptura menu;

    // Builds the body into the window (its fields Campo(0) ... Campo(17) included), the
    // calendar framed by `rotuloFecha`; `fecha` follows the day chosen on it.
    void pConstruye(clsVentanaDatos& v, const QString& rotuloFecha, QString& fecha);
    // At opening: the year and month lists, "Todos", the exit filters disabled, today chosen.
    void pCarga();
    // The side menu emptied and its group "Opciones": "Mostrar Datos", "Eliminar Todo", "Iniciar
    // Captura", "Borrar Línea", "Salir"; then "Tablas Asociadas": the menu's tables and "Ir Ficha
    // Crotal". The menu is kept for pAccion.
    void pPonMenu(const clsMenuCaptura& menu);
    // A click on the side menu's link `posicion` of group `grupo`.
    void pAccion(int grupo, int posicion);
    // The grid's columns; with `conExplotacion` the farm column too, as the grouping column.
    void pPreparaGrid(bool conExplotacion);
    // "Datos del Histórico.:": the exit filters enabled or not (keeping their texts).
    void pHistorico(bool marcado);
    clsFiltroTratMasivos fFiltro() const;
    // The window's lookup of a catalogue filter field (entry and exit causes, breed, pen, origin,
    // key, exit destination); false for any other field.
    bool fPonAyudaCatalogo(int Index) const;
    // The checks of the filters; the entry-cause, breed, pen, origin and key fields against
    // `catalogos`; the short "FR" code refused under `tituloFR`.
    void pVerificaCampo(const QString& Tipo, int Index, bool& Ack, std::span<const clsCatalogoFiltro> catalogos,
                        const QString& tituloFR);
    // One statement form added to the grid: the animals not yet in it, marked; ages to `hoy`.
    void pCargaAnimales(FormaTratMasivos forma, const QString& explotacion, const QDate& hoy);
    void pBorraLin();
    void pVaciaGrid();
    void pCambiaMarca(int fila);
    // The history card of the focused row's animal.
    void pIrFicha();
    // A table of "Tablas Asociadas" opened through its menu command: when the window it opens
    // closes, `recarga` runs, so that the codes made there reach the window's tree.
    void pAbreTabla(long comando, std::function<void()> recarga);
    void pTotal();
    QVector<clsAnimalCaptura> fAnimales() const;
};
