#pragma once
// The entry window of one period cost (frmMantGastoTemporal, GastosFecha) or period income
// (frmMantIngresoTemporal, IngresoFechaTemp), opened from the period list windows on a new row
// (no record number selected) or on one row: the concept fills its subgroup and group, an empty
// date is today, and the save numbers the row after the farm's highest record number in one unit
// of work (an edited row is stored again under a new number).

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

struct clsClaseTemporal;

class frmMantGastoTemporal : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmMantGastoTemporal(QWidget* parent = nullptr) : frmMantGastoTemporal(false, parent) {}

    QLabel* lblGasto = nullptr;
    QLabel* lblGrupo = nullptr;
    QLabel* lblSubGrupo = nullptr;

    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;

protected:
    frmMantGastoTemporal(bool ingresos, QWidget* parent);
    static clsDefFicha fDefinicion(bool ingresos);
    void pIniciaExtra() override;
    void pCargaExtra() override;

private:
    const clsClaseTemporal& m_clase;
    void pGuarda();
};

class frmMantIngresoTemporal : public frmMantGastoTemporal {
    Q_OBJECT
public:
    explicit frmMantIngresoTemporal(QWidget* parent = nullptr) : frmMantGastoTemporal(true, parent) {}
};
