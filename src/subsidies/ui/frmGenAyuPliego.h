#pragma once
// The generation of a labelling-aid inscription (command 1188): the exit dates, with a calendar
// each, five criteria and the sex over the farms' history, every farm or the working one; the
// inscription written in one unit of work.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"
#include "subsidies/AyudasPliego.h"

constexpr int kCamposAyudas = 29;
QVector<clsGrupoCriterio> fGruposAyudas();

class frmGenAyuPliego : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit frmGenAyuPliego(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    QCheckBox* chkMasiva = nullptr;
    // "Certificados", "No Certificados", "Todos": offered, the selection always takes the exits
    // of a certificate registration
    QRadioButton* chkCerti[3] = {};
    QProgressBar* ProgreEmpre = nullptr;
    QProgressBar* Progreso = nullptr;
    QLabel* lblExplota = nullptr;
    QLabel* lblCodigo = nullptr;
    // The last generation.
    tGeneracionAyudas mUltima;

protected:
    void pImprime() override;
    QString fPreguntaImprimir() const override;

private:
    // both bars at their end after a generation that was written, back at 0 otherwise; the
    // farm and code shown cleared
    void pLimpiaProgreso(bool hecho = false);
};
