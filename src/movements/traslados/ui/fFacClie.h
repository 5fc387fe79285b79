#pragma once
// The customer document window "Entrada de Albaranes.....": one delivery note or invoice of
// the working farm for one customer, its free-text lines, the totals (discount, VAT,
// withholding), the numbering, save, delete and the LFactura preview. Opened by the invoice
// query, empty (mAnio and mAlba empty) or on a stored document.

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/traslados/FacturasClientes.h"

class fFacClie : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit fFacClie(QWidget* parent = nullptr);
    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return 11; }

    // A double click on a line, and BotonDesel on the selected one.
    void pEditaLinea(int fila);
    void pBorraLinea();
    void pCalculaTotales();

    QString mAnio, mAlba;
    QTableWidget* Grid = nullptr;
    QCheckBox *chkReten = nullptr, *chkLogo = nullptr;
    QPushButton* BotonDesel = nullptr;
    QLabel *DescClie = nullptr, *DescDirec = nullptr, *DescPobla = nullptr, *DescNIF = nullptr, *DescPostal = nullptr;

    // Where the preview goes (tests export it); empty: the preview.
    static QString& sRutaExporta();

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;

private:
    void pConstruye();
    void pPasaLineaGrid();
    void pMuestraBruto(const QString& formato);
    bool fGraba();
    int fLineas() const;
    bool m_activada = false;
    bool m_editando = false;
    bool m_propuesto = false;
};

void pRegistraVentanaFacClie();
