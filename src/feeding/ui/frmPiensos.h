#pragma once
// The pen feed capture dialogs of the capture window: feed for one pen (frmPiensos, which
// also changes an existing entry) and feed with a weighing of the selection (frmPiensoPesadas).
// The kilos typed are divided equally among the animals counted at the feed date. Each opens
// as a new window that is not modal, keeps its own copy of the collections, saves in one unit
// of work, may open the feed-type breakdown after its commit, and closes itself.

#include <QVector>

#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPiensos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

// What both dialogs share: the date and amount fields with their checks, the pen and total
// labels, the feed-type box.
class clsDialogoPiensos : public clsVentanaDatos {
    Q_OBJECT
public:
    clsDialogoPiensos(const QString& nombre, const QString& cabecera, const QStringList& etiquetas, int enGrupo);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The date accepted: the labels follow it (the lack of animals told only as the field is left).
    virtual void pFechaAceptada(bool avisa) { (void)avisa; }
    // "Corral: " code " | " name of the first element's pen.
    void pPonCorral(const QString& corral);
    void pPonTotal(int n);

    QLabel* lblLote = nullptr;
    QLabel* lblTotal = nullptr;
    QCheckBox* chkTipo = nullptr;
    QVector<clsPiensos> mColeccion;
    QString mModo;
    QString mLote;
    clsCriterioCaptura mCriterio;
};

class frmPiensos : public clsDialogoPiensos {
    Q_OBJECT
public:
    frmPiensos();
    static frmPiensos* pPrepara(const QVector<clsPiensos>& mColet, bool bModificado, const QString& mAltaBaja,
                                const QString& mLote, const clsCriterioCaptura& mQuery);
    void LPBoton(int Index) override;
    void pFechaAceptada(bool avisa) override;
    // The divisor of the entry at the date of field 0: the elements (modification, no mode), or
    // the pen's animals present (none told with avisa); -1 after its message.
    int fCuentaAnimales(bool avisa);

    bool bModificado = false;
    bool mRetro = false;
};

class frmPiensoPesadas : public clsDialogoPiensos {
    Q_OBJECT
public:
    frmPiensoPesadas();
    static frmPiensoPesadas* pPrepara(const QVector<clsPiensos>& mColet, const QVector<clsPesadas>& mColet2,
                                      const QString& mAltaBaja, const QString& mLote, const clsCriterioCaptura& mQuery);
    void LPBoton(int Index) override;
    void pFechaAceptada(bool avisa) override;
    // The animals present at the date of field 0 in the selection; false after its message.
    bool fPresentes(QStringList& codigos, bool avisa);

    QVector<clsPesadas> mPesadas;
};

// What the feed dialogs share: the feed-type box ("  Introducción del Tipo de Pienso", ticked),
// the question whether to replace an entry of that date (true: Yes), the completion message and
// the lack of animals.
QCheckBox* fCasillaTipoPienso(QWidget* padre);
bool fPreguntaReemplazoPiensos();
void pMensajeCorrecto();
void pAvisoSinAnimales();
// The bulk insert of a feed entry of the working farm, asking first when the animals already
// have an entry of that date (No: nothing written).
enum class GrabacionPiensos { Escrita, Rechazada, Fallida };
GrabacionPiensos fGrabaEntradaPiensos(const QVector<clsPiensos>& elementos, bool bBorraImportePienso, bool esRetro);
