#pragma once
// "Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio" (command 1141): the working
// farm's slaughter-premium applications by file number and date, read again at every activation,
// the animals of the application clicked, and the bar that closes the window, prints the
// application again, copies its exchange file and deletes it. A double click on an animal opens
// its history card. frmConsPrimSacCalidad is this window over the quality-beef applications.

#include <QStringList>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/DialogosNucleo.h"
#include "registers/ui/clsHistorialAnimales.h"
#include "subsidies/HistoricoPrimas.h"

class xpMenuSupKlimo;

// The identification documents question of the slaughter-premium papers, proposing `propuesto`:
// false when cancelled.
bool fPideDocumentosPrima(QWidget* padre, const QString& propuesto, QString& respuesta);
// The documentation annex dialog of region 2's slaughter-premium papers, modal over `padre`.
void pAnexoDocumentacionPrima(QWidget* padre);
// What the slaughter-premium papers ask of the window printing them (the print and the reprint
// alike): the documents question and the annex over `padre`, and their notices shown as they arise.
template <class Papeles>
void pPreguntasPapelesPrima(QWidget* padre, Papeles& p) {
    p.pideDocumentos = [padre](const QString& propuesto, QString& respuesta) {
        return fPideDocumentosPrima(padre, propuesto, respuesta);
    };
    p.anexoDocumentacion = [padre] { pAnexoDocumentacionPrima(padre); };
    p.pAvisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
}

class CPrimSac : public clsHistorialFilas<clsExpedienteHistorico> {
    Q_OBJECT
public:
    explicit CPrimSac(QWidget* parent = nullptr);

    void pCarga() override;
    void LPCargaDatos() override;
    // 0 leave, 1 reprint, 2 copy, 3 delete.
    void LPBoton(int Index) override;
    // The device-error message of a failed copy.
    void LPDisquetError(int ErrNum, const QString& origen, const QString& descripcion = QString());
    // The bar's four buttons and the animal list's columns.
    void pPrepara();
    void pCargaAnimalesExpediente();

    QRadioButton* optOrden[2] = {};
    QComboBox* CmbFormato = nullptr;
    QCheckBox* chkTerceros = nullptr;
    // The five exchange folders of INTERFAC.CAB, read at load.
    QStringList mCarpetas;

protected:
    CPrimSac(const clsTablasPrima& tablas, const QString& nombre, const QString& caption, QWidget* parent);
    void pAjustaControles() override;
    // The reprint of the application of the row (after its question).
    virtual void pReimprime(const clsReimpresion& r);
    // The formats of CmbFormato and the one chosen at load.
    virtual void pFormatos();
    // The icon of the reprint question and the default answer of the copy and delete questions.
    virtual int fIconoReimpresion() const;
    virtual int fDefectoPreguntas() const { return 0; }

    const clsTablasPrima& m_tablas;

private:
    void pColumnasExpedientes();
    // The file number of the focused row; false when no row is selected.
    bool fExpedienteElegido(QString& expediente, QString& fecha) const;
    void pCopia();
    void pBorra();
};
