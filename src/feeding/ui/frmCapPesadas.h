#pragma once
// The weighing and feed capture of many animals (command 1241): the filter panel, the grid of
// the animals found with one check box each, grouped by farm, and the task panel whose task
// dialogs open the capture dialogs with the ticked animals. The window writes nothing itself.

#include <QString>
#include <functional>

#include "common/clsColeccion.h"
#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPiensos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

struct clsDialogo;

class frmCapPesadas : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmCapPesadas(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // Task panel: group 0 "Acciones a realizar" (1 "Mostrar Datos" ... 7 "Salir"), group 1
    // "Tablas Asociadas" (1 "Corrales" ... 9 "Ir Ficha Crotal").
    void pAccion(int grupo, int posicion);
    // "Mostrar Datos": the grid filled for the working farm or, with "Toda la Granja", for
    // every farm. False after a failed query (its error shown, the grid empty).
    bool pMuestraDatos();
    // The command of a task dialog's button: 2 mass weighing, 4 individual weighings, 5 hopper
    // feed, 9 feed and weighings, 10 individual weights and feed, 16 pen feed.
    void pEjecutaNumero(int numero);
    // The task dialog of an item ("Dialog003", "Dialog002", "Dialog004"), its button acted on.
    void pDialogoTarea(const QString& nombre);
    // The dialog a name stands for when Dialogs.xml lacks it: the commands whose dialogs exist.
    clsDialogo fDialogoInterno(const QString& nombre) const;

    // The ticked animals as weighing objects (mass and individual weighing) and as feed
    // objects, keyed by farm and animal code; false when the grid is empty.
    bool pCargaColeccionPesadas(const QString& mLote);
    bool pCargaPesadas();
    bool pCargaColeccionPiensos(const QString& mLote);
    // The pen the ticked animals share, or empty after its message.
    QString pCompruebaLote();
    // The pen feed entry (command 16).
    void pEntradaCorral();
    // Removes the focused animal's line.
    void pBorraLin();
    void pMarcaTodas(bool marca);
    // A double-click on a record: the census card, or the history card of its exit.
    void pAbreAnimal(int fila);
    // "Ir Ficha Crotal": the history card of the focused animal of the working farm.
    void pIrFicha();
    // The number of animal records, and of ticked ones.
    int fNumAnimales() const;
    void pEscribeTotal();

    // The feed dialogs open through these when they exist (set by their own registration):
    // hopper feed (collection, criteria, mode of the last display, every farm), feed and
    // weighings (feed, weighings, mode, lot, criteria), individual weights and feed, pen feed
    // (collection, new entry, mode, pen, criteria).
    static std::function<void(const QVector<clsPiensos>&, const clsCriterioCaptura&, const QString&, bool)>
        pAbrePiensosTolva;
    static std::function<void(const QVector<clsPiensos>&, const QVector<clsPesadas>&, const QString&, const QString&,
                              const clsCriterioCaptura&)>
        pAbrePiensoPesadas;
    static std::function<void(const QVector<clsPesadas>&)> pAbrePesoPiensoIndiv;
    static std::function<void(const QVector<clsPiensos>&, bool, const QString&, const QString&,
                              const clsCriterioCaptura&)>
        pAbrePiensos;

    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QRadioButton* optMachos = nullptr;
    QRadioButton* optHembras = nullptr;
    QRadioButton* optAltas = nullptr;
    QRadioButton* optBajas = nullptr;
    QRadioButton* optTodos = nullptr;
    QCheckBox* chkGranja = nullptr;
    QLabel* lblTotal = nullptr;
    QProgressBar* Progreso = nullptr;
    QPushButton* cmdTodos = nullptr;
    QPushButton* cmdDesSelec = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    clsReportControl* elGrid = nullptr;

    // The state of the window.
    QString mModo = QStringLiteral("T");  // selection mode
    QString mModoMostrado;                 // the mode of the last display
    clsCriterioCaptura mCriterio;          // the criteria of the last display
    clsColeccion<clsPesadas> mColPesadas;
    clsColeccion<clsPiensos> mColPiensos;

private:
    void pConstruye();
    void pCreaPanelTareas();
    void pPreparaGrid();
    clsFiltroCaptura fFiltro() const;
    // The ticked animal records, in the order shown, and what the collections take of them.
    QVector<int> fFilasMarcadas() const;
    struct clsLineaMarcada {
        QString farm, codigo, corral, alta, guia;
    };
    QVector<clsLineaMarcada> fLineasMarcadas() const;
};

void pRegistraVentanasCaptura();
