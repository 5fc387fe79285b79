#pragma once
// The farm window: one row of Explotaciones on four pages (farm, holder, responsible person,
// technical data), its lists and check boxes, its field checks, its save (a new farm gets its
// file, folders and counters) and its two prints.

#include <QString>
#include <memory>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/clsTablaBD.h"

class QTabWidget;

class frmExplotacion : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmExplotacion(QWidget* parent = nullptr);
    ~frmExplotacion() override;

    // Set by the opener before pCarga: the Id of the farm, empty for a new farm.
    QString laExplo;
    // The prints go to this file (".pdf" added) instead of the viewer when it is set.
    QString mRutaExporta;

    void pCarga() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override { return LaTabla.get(); }
    int fUltimoCampo() const override { return 43; }

    void pImprimeAnexoIA();
    void pImprimeFichaExplotacion();
    // Shows a page (0 farm, 1 holder, 2 responsible, 3 technical) and focuses its first control.
    void pMuestraPagina(int pagina);
    // The two-character code the code field gives (empty until it has been checked).
    QString fCodigoInterno() const { return m_codigo; }

    // Controls (public for the tests).
    QTabWidget* XpTab1 = nullptr;
    QComboBox* CmbFormato = nullptr;   // region
    QComboBox* cmbLibro = nullptr;     // book type
    QComboBox* cmbClasifica = nullptr;
    QComboBox* ComboBox1 = nullptr;    // type of holding
    QComboBox* cmbEspecie = nullptr;
    QCheckBox* chkCertifica = nullptr;  // field 16
    QCheckBox* chkListados = nullptr;   // field 15

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    void pPrimeraActivacion() override;
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    void pConstruye();
    void pCargaListas();
    void pFalla(int Index, const QString& mensaje, bool& Ack);
    bool fGranjaDeNueva();
    bool fImprime(const QString& listado);
    // A warning that refuses nothing, shown beside the field.

    std::unique_ptr<clsTablaBD> LaTabla;
    QString m_codigo;        // two-character code of a new farm
    bool m_cargando = false;  // the lists are set from the record, not chosen
};
