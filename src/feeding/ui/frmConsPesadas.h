#pragma once
// The weighing and feed consultation (command 1242): the filter panel, six views (the farm's
// weighings, its feed entries, and the fattening indices per animal, per date, per pen and per
// entry lot over the session's work table IndiceTransf), the task panel ("General": show the
// data, leave, print the indices; "Pesadas" and "Piensos": the corrections of a whole entry or
// of one animal of it, and the capture dialogs in modification mode) and the result grid.

#include <QString>

#include "common/clsColeccion.h"
#include "feeding/ConsultaPesadas.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPiensos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsGridIndices;
struct clsEntradaPesadas;

class frmConsPesadas : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmConsPesadas(QWidget* parent = nullptr);
    ~frmConsPesadas() override;

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;
    bool fCaretAlFinal(int Index) const override { return Index == 0; }

    // The task panel's item of a group (0 "General", 1 "Pesadas", 2 "Piensos") and position.
    void pAccion(int grupo, int posicion);
    // "Mostrar Datos".
    void pMuestraDatos();
    // The view of the option buttons, and the choice of one by the user.
    int fVista() const;
    void pEligeVista(int vista);
    // The grid filled for the filter and view as they stand (the work table as it is).
    // The index table made again for the filter; its error shown.
    void pGeneraIndices();
    void pCargaGridIndices();
    // "Imprimir Indices Transformacion": the grouped or entry-lot grid copied and printed.
    void pImprimeIndices();
    // The groups "Pesadas" and "Piensos" hidden.
    void pOcultaGruposTaskPanel();
    // A double click on a record: the census card of the animal of its first cell.
    void pAbreFicha(int fila);
    clsFiltroPesadas fFiltro() const;
    // The weighings and the feed rows of a pen and day of the working farm, as the objects the
    // capture dialogs modify, into mColPesadas / mColPiensos (emptied first); true when there is
    // at least one. A failed read shows its error and answers false.
    bool pCargaColeccionPesadas(const QString& mLote, const QDate& mFecha);
    bool pCargaColeccionPiensos(const QString& mLote, const QDate& mFecha);

    QLabel* captionTitle = nullptr;
    QLabel* Desc = nullptr;
    QLabel* DescMed = nullptr;
    QLabel* lblTotal = nullptr;
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QRadioButton* chkMacho = nullptr;
    QRadioButton* chkHembras = nullptr;
    QRadioButton* chkTodos = nullptr;
    QRadioButton* optPesada = nullptr;
    QRadioButton* optPienso = nullptr;
    QRadioButton* optIndices = nullptr;
    QRadioButton* optFecha = nullptr;
    QRadioButton* optAgrupado = nullptr;
    QRadioButton* optLote = nullptr;
    QCheckBox* chkPesada = nullptr;
    QProgressBar* Progreso = nullptr;
    clsTaskPanel* TaskPanel = nullptr;
    clsReportControl* elGrid = nullptr;
    // The labels of the kilos, feed and accumulated fields.
    QLabel* lblKilos = nullptr;
    QLabel* lblPiensos = nullptr;
    QLabel* lblAcumulados = nullptr;

    // The exit flag: "B" with "Solor Bajas" ticked, "A" otherwise.
    QString mAltaBaja = QStringLiteral("A");
    // The index prints go to this PDF (path without extension) when set.
    QString mRutaExporta;
    // The objects of a modification, until the capture dialog has taken its own copy.
    clsColeccion<clsPesadas> mColPesadas;
    clsColeccion<clsPiensos> mColPiensos;

private:
    void pConstruye();
    // The task panel on the left, the title bar and the grid on its right taking what is left of
    // the width and of the height below the filter panel (the layouts keep it so on resize).
    void pColocaControles(QVBoxLayout* raiz);
    void pCargaTaskPanel();
    void pProgreso(int hecho, int total);
    void pCorreccion(int grupo, int posicion);
    // The entry of the selected record of the weighing or feed view; false when there is none.
    bool fEntradaSeleccionada(clsEntradaPesadas& e) const;
    clsGridIndices* m_indices = nullptr;
};

void pRegistraConsultaPesadas();
