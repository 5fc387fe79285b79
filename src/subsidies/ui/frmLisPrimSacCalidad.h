#pragma once
// The selection of a quality-beef premium application: the slaughter-premium selection over the
// quality applications and their counter, with the certified filter, the most animals loaded,
// the certification column and the documents attached to the application.

#include "subsidies/ui/APrimSac.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class frmLisPrimSacCalidad : public APrimSac {
    Q_OBJECT
public:
    explicit frmLisPrimSacCalidad(QWidget* parent = nullptr);

    void pCarga() override;
    // The certified filter: "" all, "S" or "N".
    QString fCertificados() const;

    QRadioButton* optCert[3] = {};
    QCheckBox* chkBovSac = nullptr;
    QCheckBox* chkHojaAper = nullptr;
    QCheckBox* chkCertif = nullptr;
    QCheckBox* chkCopiaCert = nullptr;
    QCheckBox* chkCarCal = nullptr;
    QCheckBox* chkCertIndi = nullptr;
    QLineEdit* txtBovSac = nullptr;
    QLineEdit* txtHojaAper = nullptr;
    QLineEdit* txtCertif = nullptr;
    QLineEdit* txtCopiaCert = nullptr;
    QLineEdit* txtCarCal = nullptr;
    QLineEdit* txtCertIndi = nullptr;

protected:
    void pColumnasGrid() override;
    clsFiltroPrima fFiltro() const override;
    QString fTituloSinBanda(bool) const override { return QStringLiteral("ERROR"); }
    void pControlesPropios(QVBoxLayout* capa) override;
    QVector<int> fOrdenFinal() const override;

private:
    // A click on one of the two requests, or on a document: the state after it decides.
    void pSolicitud(bool sacrificio, bool marcada);
    void pDocumento(QCheckBox* caja, QLineEdit* espejo);
    void pPonCaja(QCheckBox* caja, bool marcada, bool habilitada);
};
