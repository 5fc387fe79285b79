#pragma once
// The census animal card: one animal of the working farm's census (its row of Ganado), with
// its entry, pen and parents, weights and expected gain, exit and feed, the weighing and feed
// grids and the task panel of related windows. From the menu it opens empty for a new animal;
// other windows open it on an animal through ElCodigo.

#include <QVector>
#include <memory>

#include "framework/ui/ClasesQt.h"
#include "herd/FichaGanado.h"
#include "herd/ui/VentanaFichaAnimal.h"

class fGanado : public clsVentanaFichaAnimal {
    Q_OBJECT
public:
    explicit fGanado(QWidget* parent = nullptr);
    ~fGanado() override;

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    // the card's fields: Campo(0) ... Campo(46)
    static constexpr int kCamposGanado = 47;
    int fUltimoCampo() const override { return kCamposGanado - 1; }

    // The weighing typed in fields 35 and 36 goes into the grid.
    void LPCargaGrid();
    // The purchase weight offered as the first weighing.
    void pPesoCompraComoPrimera();
    // Grid buttons: remove the selected weighing, mark it as the first.
    void pBotLinea();
    void pSelPesada();

    QPushButton* btExplotacion[2] = {nullptr, nullptr};
    QCheckBox* chkPiensos = nullptr;
    clsReportControl* elGridPiensos = nullptr;
    clsTaskPanel* elPanel = nullptr;
    QProgressBar* Progreso = nullptr;

    bool bSalidaTecleada = false;
    bool bRecalculaGanancia = false;
    bool bAyudaCenso = false;
    bool bPrimeraPesada = false;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pConstruye();
    void pCreaPanel();
    void LPPreparaGrid();
    void LPPreparaGridPiensos();
    void BDatosGrid();
    void BDatosGridPiensos();
    void pFechaEstimada();
    void pValoresGanancia();
    bool fCompruebaSexo(const QString& titulo);
    bool fLeeFila(QVector<QVariant>& fila, QStringList& columnas);
    clsFichaGanado fFicha() const;
    int fOrden(QWidget* w) const;
    void pGraba() override;
    void pBorra() override;
    void pImprime() override;

    QVector<QWidget*> m_orden;  // the tab order
    QString m_codMadreAnt, m_machoAnt, m_numLoteAnt, m_numRegAnt;
    QString m_numeroCertificacion;  // the certification body's number shown in field 20
    double m_numHojCensAnt = 0;
    QPointer<QWidget> m_vuelta;  // a field the focus must go back to after a check
    bool m_sexoComprobado = false;
};
