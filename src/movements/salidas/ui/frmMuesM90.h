#pragma once
// The received-files window "Ficheros Recepcionados......." (command 1178): the pending reader
// files of the working farm, the codes of the chosen one beside their ear tags, the census
// check with its report and printed listing, the document and census listings, and the exit
// panel that turns the file into a provisional exit document.

#include <QPagedPaintDevice>
#include <functional>
#include <memory>

#include "exchange/FicherosRecibidos.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmMuesM90 : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmMuesM90(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    bool fCaretAlFinal(int Index) const override { return Index == 6; }

    // Fills the list of pending files; false when the folder holds no reader file at all.
    bool pLlenaLista();
    // Shows the file of the list's item (its name).
    void pMuestraFichero(const QString& nombre);
    // The census listing of the order panel ("Imprimir").
    void pImprimeCenso();
    // "Generación" of the exit panel; "Cancelar" of the exit panel.
    void pGeneracion();
    void pCancelaBaja();
    // The grid's rows as read.
    QVector<tCodigoLeido> fFilasRejilla() const;

    // Prints go to PDF files beginning with this path when it is set (tests), else to the viewer.
    static QString& sRutaExporta();
    // The paged device of the check listing (the system printer unless set).
    static std::function<std::unique_ptr<QPagedPaintDevice>()>& sImpresora();

    QTreeWidget* LISTA = nullptr;
    QTableWidget* elGrid = nullptr;
    QLabel* TotalFic = nullptr;
    QWidget* ssInforma = nullptr;
    QTextEdit* Texto = nullptr;
    QGroupBox* OrdenLis = nullptr;
    QRadioButton* Option1[6] = {};
    QPushButton* xpImprime = nullptr;
    QWidget* ssBaja = nullptr;
    QPushButton* BotonBaja[2] = {};
    QCheckBox* chkCodBarras = nullptr;
    QLineEdit* ExteNom = nullptr;
    QLabel* lblNombre[3] = {};
    QString mFichero;  // the file shown
    bool mHayFicheros = false;

protected:
    void showEvent(QShowEvent* ev) override;
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pConstruye();
    void pMuestraPanel(QWidget* panel, bool mostrar);
    void pActualizaBotones();
    void pVaciaRejilla();
    void pSeleccionaPrimera();
    void pLimpiaBaja();
    QString fRutaExporta(const QString& listado) const;
    QString m_carpeta;
    QString m_numeroAceptado;  // the number the last check of Campo(0) accepted
    bool m_propuesto = false;
};

// Registers the window of command 1178.
void pRegistraVentanaMuesM90();
