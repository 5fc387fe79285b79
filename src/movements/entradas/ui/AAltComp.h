#pragma once
// The older entry window: one guide of the working farm typed in the header, one line per
// animal checked field by field and kept in a grid (newest line first), the save of the lines
// into the census through the entry save (the guide's earlier batches' totals added), and the
// prints after it.

#include <QVector>
#include <functional>
#include <memory>

#include "economics/RegistrosGastos.h"
#include "exchange/clsM90.h"
#include "movements/entradas/ComprobacionLector.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/entradas/GrabaAltas.h"
#include "movements/entradas/ui/LineasAlta.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QPagedPaintDevice;
class clsReportControl;

class AAltComp : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit AAltComp(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    bool fCaretAlFinal(int Index) const override { return Index == 13; }

    void pAnadeLineaAlta();
    void pBorraLinea();
    // The entry-cost item of the task panel: the guide first, then the cost step of the
    // working farm with classification 0.
    void pGastosEntrada();
    // The reader-file item: the picker, then the check of the lines against the chosen file.
    void pVerificacionM90();
    bool pCompruebaFicheroM90(const QString& fichero);

    const QVector<tLineaAlta>& fLineas() const { return m_lineas; }
    QString fTexto(int i) const;
    void pPonTexto(int i, const QString& t);

    clsColeccion<clsGastosComunes> mGastos;
    clsColeccion<clsM90> mLector;
    // The device the reader-file listing prints on (the printer when unset).
    std::function<QPagedPaintDevice*()> fImpresoraLector;
    tListadoLector mListadoLector;

    QCheckBox* SSCheckValidLin = nullptr;
    QCheckBox* chkHistor = nullptr;
    QCheckBox* chkDocCompra = nullptr;
    QCheckBox* chkPesada = nullptr;
    QRadioButton* optOrdena0 = nullptr;
    QRadioButton* optOrdena1 = nullptr;
    QRadioButton* optPesos0 = nullptr;
    QRadioButton* optPesos1 = nullptr;
    QPushButton* BotonDesel = nullptr;
    QPushButton* tareaM90 = nullptr;
    QPushButton* tareaGastos = nullptr;
    clsReportControl* Grid = nullptr;
    QLabel* CampoLabel2 = nullptr;
    QLabel* CampoLabel3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblImporte = nullptr;
    QLabel* LabelMachos = nullptr;
    QLabel* LabelHembras = nullptr;
    QLabel* LabelTotal = nullptr;
    QProgressBar* Progreso = nullptr;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    void pGraba();
    void pVerificaCrotal(bool& Ack);
    bool fEdadYLimites();
    void pRellenaGrid();
    void pAjustaPeso();
    void pVacia();
    void pImprime(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas);
    void pFalla(const QString& mensaje, bool& Ack);
    void pCuentas();
    double fNumero(int i) const;
    void pPonNumero(int i, double v, const QString& formato);

    QVector<tLineaAlta> m_lineas;
    int m_machos = 0, m_hembras = 0;
    double m_importe = 0;
    clsCamposNumero m_numeros;
    std::unique_ptr<QPagedPaintDevice> m_impresora;
};
