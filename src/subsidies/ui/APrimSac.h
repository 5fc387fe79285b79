#pragma once
// The selection of a slaughter-premium application ("Solicitud de Prima Especial por Sacrificio de
// Animales"): the criteria over the farm's exit lines, the grid of the animals that qualify with
// their totals, the entry and exit data of the focused animal, the removal and the addition of
// animals by ear tag, their carcass weights, and the application's file number. The quality-beef
// window frmLisPrimSacCalidad is this window over its own tables with a few controls more.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"
#include "subsidies/SeleccionPrimas.h"

class APrimSac : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit APrimSac(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;
    void LPCargaDatos() override;
    // Fills the grid from the criteria (emptied first); Resultado true when an animal was listed.
    void LPCargaDatos(bool& Resultado);

    // One criterion row as bound SQL (" AND (...)", its values added to `valores`).
    QString pMontaCriterio(int k, int n, const QString& columna, QVariantList& valores);
    // 0 removes the focused animal, 1 adds the animal of the ear-tag field, 2 opens the weight panel.
    void pAccionSeleccion(int accion);
    // Appends the exit line of the tag as a grid row and shows its entry and exit data; false when
    // the farm has no exit line with a date for it.
    void pAnadeLinea(const QString& crotal, bool& Resultado, int& contador);
    // The field tests of the criterion rows and their option lists.
    bool pValidaTipoCriterio(int Index, QString& mensaje);
    bool pValidaTipoFecha(int Index, QString& mensaje);
    bool pValidaCodigoCriterio(int Index, QString& mensaje);
    bool pValidaDesdeHasta(int Index, QString& mensaje);
    void pAyudaCriterio(int Index);

    const clsTablasPrima& fTablas() const { return m_tablas; }
    int fTotal(int i) const { return m_totales[i]; }
    QStringList fCodigosGrid() const;

    clsReportControl* Grid = nullptr;
    QLabel* Total[3] = {};
    QVector<QLabel*> Label2;
    QLabel* lblCausaAlt = nullptr;
    QLabel* lbProcedencia = nullptr;
    QLabel* lblCausaBaj = nullptr;
    QLabel* lblDestino = nullptr;
    QProgressBar* Progreso = nullptr;
    QCheckBox* chkTerceros = nullptr;
    QRadioButton* optOrden[2] = {};
    clsTaskPanel* TaskPanel = nullptr;
    QFrame* SSPanel = nullptr;
    // The five exchange folders of INTERFAC.CAB, read at load.
    QStringList mCarpetas;

protected:
    APrimSac(const clsTablasPrima& tablas, const QString& nombre, int campos, QWidget* parent);
    void pImprime() override {}
    QString fPreguntaImprimir() const override { return QString(); }
    // The grid's columns (the quality window adds "Se Certifica").
    virtual void pColumnasGrid();
    // What the load asks of the exit lines (the quality window's filter and limit).
    virtual clsFiltroPrima fFiltro() const { return {}; }
    // The title of the notice of a missing retention band, at load and when adding.
    virtual QString fTituloSinBanda(bool alAnadir) const;
    // The quality window's own controls: in the layout below the criteria before the grid, or
    // in the criteria's grid (its exit date's row has two columns free).
    virtual void pControlesPropios(class QVBoxLayout*, class QGridLayout*) {}
    // The tab order of the fields after the exit dates.
    virtual QVector<int> fOrdenFinal() const;
    // Quality beef: the six document flags saved on every row ("S"/"N") and the boxes' states
    // printed on the form, in the order BovSac, HojaAper, Certif, CopiaCert, CarCal, CertIndi.
    virtual QStringList fDocumentosSolicitud() const { return {}; }
    virtual QVector<bool> fCajasSolicitud() const { return {}; }

    void pConstruye(const QString& caption, const QString& cabecera);
    void pPonTotales();
    void pMuestraFila(int fila);
    void pLimpiaDatos();
    void pPulsaTarea(int grupo, int posicion);
    // Index 1: the grid's animals saved under the file number, then the region's papers.
    void pGuardaImprime();
    // Index 3: the application's exchange file copied to the first exchange folder.
    void pCopiaFichero();

    const clsTablasPrima& m_tablas;
    int m_totales[3] = {0, 0, 0};
    bool m_cargaDetenida = false;
};
