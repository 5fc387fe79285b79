#pragma once
// The record windows of the shared tables of the waste and by-product sheets, opened by the
// generic window (commands 1230 and 1231) and by F5/F6 in a lookup field: the waste managers and
// authorised collection points (frmGestorPunto, GestorResi) and the natures of by-product exits
// (frmNaturalezaSali, NaturalezaSalidas).

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "masters/ui/clsFichaCatalogo.h"

class frmGestorPunto : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmGestorPunto(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void LPBoton(int Index) override;

    // 0 "Gestor de Residuos", 1 "Punto de Recogida Autorizado" (the column GestorPunto).
    QVector<QRadioButton*> RadioButton1;
    QCheckBox* chkClasico = nullptr;
    QCheckBox* chkBandas = nullptr;
    QCheckBox* chkInyecc = nullptr;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pColumnasExtra(QStringList& columnas, QVariantList& valores) override;
    void pIniciaExtra() override;
    void pCargaExtra() override;

private:
    void pColoca();
    bool m_codPosCambiado = false;
};

class frmNaturalezaSali : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmNaturalezaSali(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
};

// Registers the two windows.
void pRegistraMaestrosResiduos();
