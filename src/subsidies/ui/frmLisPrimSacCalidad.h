#pragma once
// The selection of a quality-beef premium application: the slaughter-premium selection over the
// quality applications and their counter, with the certified filter, the most animals loaded,
// the certification column and the documents attached to the application.

#include "framework/ui/ClasesQt.h"
#include "subsidies/ui/APrimSac.h"
#include "subsidies/ui/DocumentosAdjuntos.h"

// The six document boxes and their mirrors are the window's own (chkBovSac, txtBovSac ...).
class frmLisPrimSacCalidad : public APrimSac, public clsDocumentosAdjuntos {
    Q_OBJECT
public:
    explicit frmLisPrimSacCalidad(QWidget* parent = nullptr);

    void pCarga() override;
    // The certified filter: "" all, "S" or "N".
    QString fCertificados() const;

    QRadioButton* optCert[3] = {};

protected:
    void pColumnasGrid() override;
    clsFiltroPrima fFiltro() const override;
    QString fTituloSinBanda(bool) const override { return QStringLiteral("ERROR"); }
    void pControlesPropios(QVBoxLayout* capa, QGridLayout* criterios) override;
    QVector<int> fOrdenFinal() const override;
    QStringList fDocumentosSolicitud() const override;
    QVector<bool> fCajasSolicitud() const override;

private:
    void pPonCaja(QCheckBox* caja, bool marcada, bool habilitada);
};
