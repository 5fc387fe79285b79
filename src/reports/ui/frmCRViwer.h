#pragma once
// "Visor de Listados": the preview of a listing's pages with zoom, page navigation, print
// and export ("Vista Previa"), and the template's text for editing ("Vista Diseño", only
// when the configuration's DisenoInformes is "S"), saved to the program folder.

#include <QDialog>
#include <memory>

#include "framework/ui/ClasesQt.h"

class QAbstractScrollArea;
class QTabWidget;
class QToolBar;
class clsDocumentoInforme;
class clsInformePreparado;
class clsVistaPaginas;

class frmCRViwer : public QDialog {
    Q_OBJECT
public:
    explicit frmCRViwer(QWidget* parent = nullptr);
    ~frmCRViwer() override;

    // Set by the opener before showing the window.
    std::shared_ptr<clsInformePreparado> CRREport;
    QString mNameRpt;  // template path; empty for a new report

    // Loads the report into the preview (the window's load step).
    void pCarga();

    int pDanObjeto(int Section) const;

    // Reached by the tests.
    QTabWidget* TabControl1 = nullptr;
    clsVistaPaginas* CRViwer1 = nullptr;
    QPlainTextEdit* CRDesignerCtrl111 = nullptr;
    QLabel* lblNombre = nullptr;
    QPushButton* cmbGuardar = nullptr;
    QLabel* lblPagina = nullptr;
    bool fDisenoCargado() const { return m_disenoCargado; }
    // Saves the design text; a new report asks for its name through `nombreNuevo` when set
    // (tests), else with a dialog. True when saved.
    bool fGuarda(const QString& nombreNuevo = QString());
    QString fRutaGuardada() const { return m_rutaGuardada; }

    bool fExportaPdf(const QString& ruta);
    bool fExportaXlsx(const QString& ruta);

    // The view of the pages (its scroll bars tell where the preview stands).
    QAbstractScrollArea* fVistaPaginas() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void pCambiaPestana(int indice);
    void pImprime();
    void pExporta(bool excel);
    // The document saved at `ruta` by `guarda` (PDF or spreadsheet); its error shown.
    bool fExporta(bool (clsDocumentoInforme::*guarda)(const QString&, QString&) const, const QString& ruta);
    void pActualizaPagina();
    void pPreparaImpresora();
    void pAlPrincipio();

    std::unique_ptr<QPrinter> m_impresora;
    bool m_disenoCargado = false;
    bool m_primeraActivacion = false;
    bool m_cargado = false;
    bool m_alPrincipio = false;  // the preview stays at the top of page 1 until the user moves
    bool m_vistaConectada = false;
    QString m_rutaGuardada;
    QString m_xmlMostrado;
};
