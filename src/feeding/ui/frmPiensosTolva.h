#pragma once
// The hopper feed capture ("Captura de Piensos por Tolva"): one delivery into a hopper spread
// in equal shares over the selected animals that stood, at its date, in a pen the hopper
// serves, on the working farm or on every farm of the selection (each farm in its own file,
// all in one unit of work); the feed-type breakdown may follow.

#include <QVector>

#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPiensos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmPiensosTolva : public clsVentanaDatos {
    Q_OBJECT
public:
    frmPiensosTolva();
    static frmPiensosTolva* pPrepara(const QVector<clsPiensos>& m_Colecc, const clsCriterioCaptura& m_Crite,
                                     const QString& m_AltaB, bool b_TodasExplo);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;

    QLabel* CampoLabel3 = nullptr;
    QCheckBox* chkTipo = nullptr;
    QVector<clsPiensos> mColeccion;
    clsCriterioCaptura mCriterio;
    QString mModo;
    bool bTodasExplo = false;
    bool mRetro = false;

private:
    struct clsEntregaTolva fEntrega() const;
    void pGrabaUna();
    void pGrabaTodas();
};

// The collective feed with one weight per animal ("Captura de Pesadas Individuales"): the
// weights typed in the grid and the feed divided equally among its rows, in one unit of work
// over the farms of the animals.
class frmPesoPiensoIndiv : public clsVentanaDatos {
    Q_OBJECT
public:
    frmPesoPiensoIndiv();
    static frmPesoPiensoIndiv* pPrepara(const QVector<clsPesadas>& mColet);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;
    // Puts the weight cell of a row into editing (kept within the rows).
    void pEditaFila(int fila);

    QTableWidget* elGrid = nullptr;
    QCheckBox* chkTipo = nullptr;
    QVector<clsPesadas> mColeccion;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

// Sets the capture window's feed dialogs and registers the hopper consumption window.
void pRegistraVentanasPiensos();
