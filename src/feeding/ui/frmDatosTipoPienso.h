#pragma once
// The feed-type breakdown of a feed entry ("Captura de Tipos Piensos"): each save assigns part
// of the entry's kilos to one feed type with the amounts paid for it and its transport, spread
// over the entry's animals, and the dialog stays open with the kilos still to assign until
// none are left. Not modal; it keeps its own copy of the entry's rows.

#include <QVector>

#include "feeding/CapturaPesadas.h"
#include "feeding/clsPiensos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmDatosTipoPienso : public clsVentanaDatos {
    Q_OBJECT
public:
    frmDatosTipoPienso();
    // Opens a new dialog on a feed entry: its rows, its kilos, its date, and for a hopper entry
    // the hopper, the criteria and mode of its animals, every farm and the animals counted over
    // them (0: the entry's dated rows).
    static frmDatosTipoPienso* pPrepara(const QVector<clsPiensos>& coleccion, double kilos, const QString& fecha,
                                        const QString& tolva, const clsCriterioCaptura& criterio, bool todas,
                                        const QString& modo, int animales);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;

    QLabel* CampoLabel4 = nullptr;
    QLabel* CampoLabel5 = nullptr;

    QVector<clsPiensos> mColeccion;
    double mQuedan = 0;     // the kilos still to assign
    QString mFecha, mTolva, mModo;
    clsCriterioCaptura mCriterio;
    bool mTodas = false;
    int mAnimales = 0;
    bool mPrimera = true;
};
