#pragma once
// The feed capture at a change of pen, modal: the feed entry of the pen the animals left and of
// the pen they joined, dated at the change and shared among the animals now in each, and the
// weighing of the joined pen's animals; saved in one unit of work.

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmPiensosTraspaso : public clsVentanaDatos {
    Q_OBJECT
public:
    frmPiensosTraspaso();
    // Counts the pens' census animals, fills the labels and shows the dialog modally (returns
    // when it has closed); with neither pen, says so and shows nothing.
    static void pPrepara(const QString& mOldLote, const QString& mNewLote, const QString& fecha, int numAni);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    QGroupBox* frameOrigen = nullptr;
    QGroupBox* frameDestino = nullptr;
    QGroupBox* Pesos = nullptr;
    QLabel* lblOrigen[2] = {nullptr, nullptr};
    QLabel* lblDestino[2] = {nullptr, nullptr};
    QLabel* lblTraspaso = nullptr;
    QLabel* lblPeso = nullptr;

    QString mOrigen, mDestino, mFecha, mMovidos;
    int mCuentaOrigen = 0, mCuentaDestino = 0;

private:
    void pMuestraModal();
};

// Installs the dialog as the feed capture that the pen transfer and the census card open.
void pInstalaPiensosTraspaso();
