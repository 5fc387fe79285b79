#pragma once
// The movement document window "Movimiento de Animales": the header of a document of the
// working farm, its animals one by one from the census, the costs imputed to them up to the
// movement date, the batch value at a weight and price, the margins and the minimum sale
// price; save, delete, print and navigation over the farm's documents. Opened by the generic
// window of CabeSali on a document (or on none for a new one).

#include <QString>
#include <QStringList>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/traslados/MovimientosAnimales.h"

class frmSalida : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmSalida(QWidget* parent = nullptr);
    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool LPDataMov(int Index) override;
    bool fAyudaCampo(int Index) override;

    // cmdVer and cmdBorrar on the focused line.
    void pVerAnimal();
    void pBorraLinea();

    QTableWidget* elGrid = nullptr;
    QCheckBox* chkCodBarras = nullptr;
    QPushButton* cmdVer = nullptr;
    QLabel *lblRazaHijo = nullptr, *lblIniciales = nullptr, *lblComunes = nullptr, *lblVariables = nullptr,
           *lblExtra = nullptr, *lblTotal = nullptr, *lblPeso = nullptr, *lblPrecio = nullptr, *lblTotMargen = nullptr,
           *lblPrecMin = nullptr, *lblUni = nullptr, *lblMarTotal = nullptr;

    // Where the prints go (tests export them); empty: the preview.
    static QString& sRutaExporta();

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pConstruye();
    void pAnadeLinea();
    void pAnadeLineaMovimiento(const clsLineaMovimiento& l);
    // Adds (signo 1) or takes off (-1) the costs of one animal; false, after saying why, when
    // they cannot be read.
    bool fCostes(const QString& crotal, double signo);
    void pMuestraCostes();
    void pMargenesMovimiento();
    void pPrecioMinimoMovimiento();
    bool fGraba();
    void pImprime();
    clsLineaMovimiento fLineaDeFila(int fila) const;
    bool m_cargado = false;
    bool m_globo = false;
    bool m_propuesto = false;
    clsCostesMovimiento m_costes;
};

// The movement document window in the registry of record windows (the generic window of
// CabeSali opens it).
void pRegistraVentanaSalida();
