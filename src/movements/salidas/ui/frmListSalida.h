#pragma once
// The exit estimate listing: the criteria on the census, the range of estimated exit dates,
// the farms, the order and the grouping of the animals entered together; or the batches for
// the integrations.

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/salidas/clsEstimaSalida.h"

class frmListSalida : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmListSalida(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    int fUltimoCampo() const override { return 65; }

    // The print goes to this file (".pdf" added) instead of the viewer when it is set.
    QString mRutaExporta;

    QCheckBox* chkTodas = nullptr;
    QRadioButton* Option1[8] = {};
    QRadioButton* rdoAgrupa[6] = {};
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* chkIntegracion = nullptr;
    QProgressBar* Proceso = nullptr;
    QLabel* NomGen = nullptr;
    QGroupBox* frmOrden = nullptr;
    clsEstimaSalida mEstima;

private:
    void pConstruye();
    void pAplicaEstado();
};

void pRegistraVentanasEstimaSalida();
