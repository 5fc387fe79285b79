#pragma once
// The calving window: one service of a dam (service, sire, type, expected calving, control,
// pregnant or empty, calving or abortion, the calves counted, breed and purity) and the calves
// born, one line each in a grid. Only the dam card opens it, for a new service (ElCodigo holds
// "NULL") or on the service of a row (laMadre, LaFecha); the card waits for it and its grid is
// reloaded when it closes.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

#include <QDate>
#include <memory>

class clsTablaBD;
class clsAyudasMadres;
namespace PartosMadre {
struct clsCria;
}

class frmPartos : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmPartos(QWidget* parent = nullptr);
    ~frmPartos() override;

    QString laMadre;
    QString LaFecha;  // the service date of the service shown (dd/mm/yyyy)

    void pCarga() override;
    void LPIniciaTodo() override {}
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int) override { return false; }
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override { return m_tabla.get(); }
    int fUltimoCampo() const override;

    // The calf fields enabled or disabled by the calving date.
    void pHabilitaCamposParto();
    // A calving needs a calf counted; the weaning date only with live or adopted calves.
    void pCompruebaAnimalesParto();
    // The sex and entry guide of the calf typed, from its entry line; false when it cannot.
    bool pCargaDatosCria();
    // The calf typed goes into the grid (a new line, or the line picked).
    void pPasaCriaGrid();
    // A row of the grid back into the calf fields, to be changed.
    void pEligeFila(int fila);
    // The state options: 0 empty, 1 pregnant. Picking "empty" clears the calving fields;
    // the load applies a stored state without clearing (`vacia` false).
    void pEstado(int Index, bool vacia = true);
    // The history card of the calf of the focused row.
    void pDetalle();
    // The calves of the grid, first to last.
    QVector<PartosMadre::clsCria> fCrias() const;
    bool fEditandoFila() const { return m_editando; }

    clsReportControl* Grid = nullptr;
    QRadioButton* optEstado[2] = {nullptr, nullptr};
    QPushButton* cmdDetalle = nullptr;
    QLabel* LabelTipo = nullptr;
    QLabel* lblRaza = nullptr;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;
    void closeEvent(QCloseEvent* ev) override;

private:
    void pCreaColumnasCrias();
    void pGraba();
    void pBorra();
    void pError(const QString& mensaje);

    std::unique_ptr<clsTablaBD> m_tabla;
    std::unique_ptr<clsAyudasMadres> m_ayudas;  // the look-up record sets
    bool m_editando = false;
    int m_filaEditada = -1;
    // The calving date of the stored service, as it was loaded.
    QDate m_partoGuardado;
};
