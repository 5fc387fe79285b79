#pragma once
// The dam parameters of the working farm (command 1157): the minimum age of a dam, the minimum
// interval between calvings, the current sanitation and premium dates, and the dates saved
// before. The window closes after every save attempt.

#include <QVector>

#include "breeding/ParametrosMadres.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsEnlaceRegistro.h"
#include "framework/ui/clsVentanaDatos.h"

class frmPropieMadres : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmPropieMadres(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int) override { return false; }
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override { return nullptr; }

    void pCargaParametrosMadres();
    void pGrabaParametrosMadres();
    void pBorraParametrosMadres();

    QComboBox* cmbSanea = nullptr;
    QComboBox* cmbPrima = nullptr;
    QPushButton* xpAyudaSanea = nullptr;
    QPushButton* XpAyudaPrima = nullptr;
    QVector<QPushButton*> cmbBoton;  // 0 Cancelar, 2 Aceptar, 3 Borrar (1 unused)

private:
    // The four fields tied to the parameters' named fields (read trimmed).
    clsEnlaceRegistro<clsParametrosMadres> fEnlaceParametros() const;
    // The pop-up calendar for a date field.
    void pCalendario(int campo);
};
