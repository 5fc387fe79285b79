#pragma once
// The capture of certification data by batch (command 1190): the batch header (number, month of
// entry, sheet, mean age, date, remarks), the animal lines typed one by one (ear tag, Tramel
// number, sex, mean weight, origin, carcass weight, sample, days) in a grid with the totals by
// sex, the list of the farm's saved batches, and the save, delete and print of the batch.

#include <QString>

#include "certification/CertificacionLotes.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmCertiVald : public clsVentanaDatos {
    Q_OBJECT
public:
    // The fields: the header's and then the line's, in tab order (the remarks are mObserva).
    enum : int {
        kLote = 0, kMes, kHoja, kEdad, kFecha,
        kCrotal, kTramel, kSexo, kPesoMedio, kProcedencia, kPesoCanal, kMuestra, kDias
    };

    explicit frmCertiVald(QWidget* parent = nullptr);

    void pCarga() override;
    // 0 "Cancelar", 1 "Borrar Certificación", 2 "Imprimir", 3 "Quitar Línea", 4 "Aceptar",
    // 7 "Ayuda".
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    void pImprime();

    // The whole window, or the line fields only.
    void pLimpiaCaptura(bool soloLinea);
    void pCargaComboLotes();
    void pCuentaTotalesLote();
    void pAnadeLineaLote();
    // Loads the batch of a list item.
    void pCargaLote(const QString& item);
    // The batch on screen.
    tLoteCerti fLote() const;

    QPlainTextEdit* mObserva = nullptr;
    QTableWidget* grdLineas = nullptr;
    QComboBox* cmbLotes = nullptr;
    QLabel* lblMachos = nullptr;
    QLabel* lblHembras = nullptr;
    QLabel* lblTotal = nullptr;
    QProgressBar* Progreso = nullptr;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pConstruye();
    // Position of a control in the tab order (-1 for none).
    int fPosicion(const QWidget* w) const;
    void pSalidaObserva(QWidget* ahora);
    void pFijaNumero(QLineEdit* c);
    void pGraba();
    void pBorra();
    QString m_pesoMedio, m_pesoCanal, m_procedencia;  // carried over to the next line
    bool m_propuesto = false;  // the batch number was numbered by the window
};
