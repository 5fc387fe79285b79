#pragma once
// The entry by purchase window: a header for the whole entry, one line per animal checked
// field by field and kept in a grid (newest line first), the save of the lines into the census,
// the prints after it, and the import of the lines from a purchase workbook.

#include <QHash>
#include <QPair>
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
class QTextEdit;
class clsReportControl;
class clsTaskPanel;
class QPagedPaintDevice;

class frmAltaGranja : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmAltaGranja(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    void LPModificar();
    void pAnadeLineaAlta();
    void pSiguienteSerieLote();
    // Fills the grid from a purchase workbook (asks for the file when `ruta` is empty).
    void pImportaExcelAltas(const QString& ruta = QString());
    // Removes the focused line (asks first).
    void pBorraLinea();
    // Starts changing the line of that list position.
    void pCambiaLinea(int posicion);

    // The lines, newest first, as the save takes them.
    const QVector<tLineaAlta>& fLineas() const { return m_lineas; }
    int fMachos() const { return m_machos; }
    int fHembras() const { return m_hembras; }
    QString fTexto(int i) const;
    void pPonTexto(int i, const QString& t);

    // Asks for a breed code for a breed name that is not in the breeds table.
    std::function<QString(const QString& nombre, const QString& propuesta, bool& aceptado)> fPideCodigoRaza;

    // The entry costs collected for the save.
    clsColeccion<clsGastosComunes> mGastos;
    // The reader items of the lines, made for each reader-file check.
    clsColeccion<clsM90> mLector;

    // Task panel: "Imputación Gast. Entrada" (the entry costs of the lines, kept for the save).
    void pImputacionGastos();
    // Task panel: "Verificación Mediante Ficheros M90" (the picker of the data exchange, then
    // the check of the file chosen).
    void pVerificacionM90();
    // The check of the lines against that reader file of the farm's reader folder; false when
    // the file does not exist.
    bool pCompruebaFicheroM90(const QString& fichero);
    // The device the reader-file listing is printed on (the system printer unless replaced).
    std::function<QPagedPaintDevice*()> fImpresoraLector;
    tListadoLector mListadoLector;
    clsTaskPanel* TaskPanel = nullptr;
    // The links whose subsystems are installed (hooks) are enabled.
    void pHabilitaPanel();

    QCheckBox* SSCheckValidLin = nullptr;
    QCheckBox* chkCambio = nullptr;
    QCheckBox* chkHistor = nullptr;
    QCheckBox* chkDocCompra = nullptr;
    QCheckBox* chkPesada = nullptr;
    QRadioButton* optOrdena0 = nullptr;
    QRadioButton* optOrdena1 = nullptr;
    QRadioButton* optPesos0 = nullptr;
    QRadioButton* optPesos1 = nullptr;
    QPushButton* BotonDesel = nullptr;
    clsReportControl* Grid = nullptr;
    QLabel* CampoLabel3 = nullptr;
    QLabel* CampoLabel4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LabelMachos = nullptr;
    QLabel* LabelHembras = nullptr;
    QLabel* LabelTotal = nullptr;
    QProgressBar* Progreso = nullptr;
    QTextEdit* Observa = nullptr;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    static double fPosicionTab(int campo);
    void pCreaPanel(QWidget* panelPesos);
    void pAccionPanel(int grupo, int item);
    void pGrabaAltas();
    void pVerificaCrotal(const QString& Tipo, bool& Ack);
    bool fEdadYLimites();
    void pRellenaGrid();
    void pAjustaPeso();
    void pVacia();
    void pImprime(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas);
    void pFalla(const QString& mensaje, bool& Ack);
    tLineaAlta fLineaDeCampos() const;
    double fNumero(int i) const;
    void pPonNumero(int i, double v, const QString& formato);

    QVector<tLineaAlta> m_lineas;
    int m_machos = 0, m_hembras = 0;
    bool m_validacion = true;
    int m_cambiando = -1;       // list position of the line being changed
    bool m_enImportacion = false;
    QString m_edadAceptada;  // the line (tag, birth date, farm, entry date) whose age was accepted
    clsCamposNumero m_numeros;  // number fields: text shown and its value
    std::unique_ptr<QPagedPaintDevice> m_impresora;
};
