#pragma once
// The batch dialog ("Captura Cantidad/receta de tratamientos"): the quantity given to each
// animal, the prescription number and the purchase of one medicine on one treatment date, and,
// when a prescription is to be recorded, its veterinarian, dosage, observations, supplier,
// date, exceptional flag and packs. It writes nothing: its answers go back to its opener.

#include <QStringList>

#include "framework/ui/ClasesQt.h"
#include "health/ui/DialogoSanidad.h"

// The answers of one opening.
struct clsRespuestaPartida {
    double cantidad = 0, envase = 0;
    QString receta, colegiado, dps, observ, excep, fecFinTrat, fecAdq, codProv, fecRece, docum;
    bool recetaPropuesta = false;  // the number is the one the dialog made for "AUT"
};

class frmCapCantiRecNew : public clsDialogoSanidad {
    Q_OBJECT
public:
    explicit frmCapCantiRecNew(QWidget* parent = nullptr);

    // Shows the dialog modally for the medicine `mCodProduc` and copies the answers back; a
    // cancelled dialog gives an empty prescription number. The prescription date is written
    // only when the dialog has one.
    static void pPrepara(const QString& mCodProduc, double& cantidad, QString& receta, const QString& desProduc,
                         QString& colegiado, QString& dps, QString& observ, QString& excep, QString& fecFinTrat,
                         const QString& fecha, QString& fecAdq, QString& codProv, QString& fecRece, double& envase,
                         const QString& primeraFechaAlta, const QString& explotacion, QString& docum, bool& recetaPropuesta);
    // Loads the dialog for one batch without showing it (pPrepara does it; tests drive it shown).
    void pInicia(const QString& codProduc, const QString& desProduc, const QString& fecha, const QString& docum,
                 const QString& primeraFechaAlta, const QString& explotacion);

    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    // LPTecla is the dialog body's: Esc leaves without a batch, as the exit button does.
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return 11; }
    // Loads the stored prescription named in the number field.
    void pCargaReceta();

    QString mCodProduc;
    QComboBox* cbRecetas = nullptr;
    QComboBox* cmbColegiados = nullptr;
    QComboBox* cmbProveedor = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Generar Receta"
    QCheckBox* chkExcep = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lblAviso = nullptr;
    // Set by saving; a cancelled dialog leaves it unset.
    bool mGuardado = false;
    clsRespuestaPartida mRespuesta;

private:
    void pEligeDeLista(QComboBox* lista, int campo);
    void pSeleccionaEnLista(QComboBox* lista, int campo);
    void pGenerarReceta(bool marcado);
    bool fCompruebaFecha(int Index, const QString& superior, const QString& inferior);
    void pCierra();

    QString m_desProduc, m_fecha, m_primeraFechaAlta, m_explotacion;
    QString m_propuesta;  // the number made for "AUT", while the field holds it
};
