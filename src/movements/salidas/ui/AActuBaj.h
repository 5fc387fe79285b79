#pragma once
// The sale completion window "Factura de Venta. (Actualización de Salida de Ganado).": picks a
// provisional exit document of the working farm, takes its official sale data (header data,
// slaughter line, tax type, discount, exit guide, transport operator) and, per animal or for
// the whole document, weight, slaughter number, price per kilo and live weight; shows the
// costs of the animals, the minimum sale price and the margin; and saves the document as
// definitive under the guide.

#include <QString>

#include "framework/ui/ClasesQt.h"
#include "movements/salidas/ui/clsVentanaSalida.h"
#include "movements/salidas/VentaDefinitiva.h"

class clsCifrasAnimales;

class AActuBaj : public clsVentanaSalida {
    Q_OBJECT
public:
    explicit AActuBaj(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    // A click in the document list on this number (empty: the empty choice).
    void pEligeDocumento(const QString& numero);
    // The user ticks or unticks a row.
    void pMarcaFila(int fila, bool marcada);
    // A click on "Peso total.".
    void pClickPeso();

    QComboBox* CombGuia = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckPeso = nullptr;
    QProgressBar* Progreso = nullptr;
    QLabel *lblCausa = nullptr, *lblDestino = nullptr, *lblclien = nullptr, *lblMatadero = nullptr,
           *lblTipoImp = nullptr, *lblIden = nullptr, *lbl2Por = nullptr, *lblRecti = nullptr;
    QLabel *lblIniciales = nullptr, *lblComunes = nullptr, *lblVariables = nullptr, *lblExtra = nullptr,
           *lblPienso = nullptr, *lblTotal = nullptr;
    QLabel *lblPeso = nullptr, *lblPrecio = nullptr, *lblTotMargen = nullptr, *lblPrecMin = nullptr;
    QLabel *lblUni = nullptr, *lblMarTotal = nullptr;
    QLabel* Label3[3] = {};

    // The row being edited (-1: none).
    int fFilaEditada() const { return m_fila; }
    // Where the print goes (tests export it); empty: the report class decides.
    static QString& sRutaExporta();

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void pPrimeraActivacion() override;
    void pCuentas() override;
    // The row being edited follows the rows that move up.
    void pQuitaFila(int fila) override;

private:
    void pConstruye();
    // The grid's columns, headers and widths.
    void pPreparaGrid();
    // The links to the associated tables' windows.
    void pCreaPanelTablas(QVBoxLayout* lado);
    void pCargaLista();
    void pInicializaPantalla();
    void pLimpiaDocumento();
    // The animal fields, the weight mode, the name boxes, the counters and the panels emptied.
    void pVaciaPaneles();
    void pAnadeLineaGrid(const QVector<QVariant>& linea, const clsCifrasAnimales& cifras);
    void pMuestraGastos();
    void pDesmarcaLineas();
    void pCalculaPrecioMinimo();
    void pCalculaMargenes();
    void pMueveFila();
    // "Peso total." unticked (the animal fields as per animal) and closed to the user.
    void pQuitaPesoTotal();
    void pCargaFilaEnCampos(int fila);
    void pPonTexto(int fila, int col, const QString& t);
    bool fNombre(const QString& tabla, const QString& codigo, QString& nombre,
                 const QString& columna = QStringLiteral("Nombre"));
    clsVentaDefinitiva fVenta() const;
    // The panels one of the sale's routines works out over the sale as shown; the errors it
    // gave back are shown first.
    clsPanelesVenta fPanelesVenta(void (*calcula)(const clsVentaDefinitiva&, const QString&, double, clsPanelesVenta&,
                                                  clsAvisos&));

    bool m_cerrar = false;
    bool m_cargando = false;
    int m_fila = -1;
    double m_gastos[6] = {};
    QString m_ultimoPrecio = QStringLiteral("0");
};

void pRegistraVentanaActuBaj();
