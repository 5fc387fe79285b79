#pragma once
// "Captura Enfermedades": the modal dialog that asks, once per disease of a mass capture, for
// the symptoms, the measures adopted, the veterinarian and the kind of disease. It writes
// nothing: its answers go back to its opener.

#include "framework/ui/ClasesQt.h"
#include "health/ui/DialogoSanidad.h"

class frmCapEnfer : public clsDialogoSanidad {
    Q_OBJECT
public:
    explicit frmCapEnfer(QWidget* parent = nullptr);

    // Shows the dialog modally for the disease `nombreEnfermedad` and writes back the four
    // answers (all empty when it is cancelled or left with Esc).
    static void pPrepara(QString& sintoma, QString& medida, const QString& nombreEnfermedad, QString& colegiado,
                         QString& infeccion);
    // Loads the dialog for one disease without showing it.
    void pInicia(const QString& nombreEnfermedad);

    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    // LPTecla is the dialog body's: Esc cancels.
    int fUltimoCampo() const override { return 2; }

    QLabel* Label3 = nullptr;
    QComboBox* cmbColegiados = nullptr;
    QRadioButton* lblEnferme[3] = {};
    // The answers of the opening; empty until it is accepted.
    QString mSintoma, mMedida, mColegiado, mInfeccion;
};
