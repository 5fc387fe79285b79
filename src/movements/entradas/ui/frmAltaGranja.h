#pragma once
// The entry by purchase window: a header for the whole entry, one line per animal checked
// field by field and kept in a grid (newest line first), the save of the lines into the census,
// the prints after it, and the import of the lines from a purchase workbook.

#include "framework/ui/ClasesQt.h"
#include "movements/entradas/ui/VentanaAltas.h"

class frmAltaGranja : public clsVentanaAltas {
    Q_OBJECT
public:
    explicit frmAltaGranja(QWidget* parent = nullptr);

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

    // Asks for a breed code for a breed name that is not in the breeds table.
    std::function<QString(const QString& nombre, const QString& propuesta, bool& aceptado)> fPideCodigoRaza;

    // Task panel: "Imputación Gast. Entrada" (the entry costs of the lines, kept for the save).
    void pImputacionGastos();
    clsTaskPanel* TaskPanel = nullptr;
    // The links whose subsystems are installed (hooks) are enabled.
    void pHabilitaPanel();

    QCheckBox* chkCambio = nullptr;
    QLabel* CampoLabel4 = nullptr;

protected:
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    static double fPosicionTab(int campo);
    void pCreaPanel(QWidget* panelPesos);
    void pAccionPanel(int grupo, int item);
    void pGrabaAltas();
    void pVerificaCrotal(const QString& Tipo, bool& Ack);
    void pAjustaPeso();
    void pVacia();
    void pImprime(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas);

    bool m_validacion = true;
    int m_cambiando = -1;       // list position of the line being changed
    bool m_enImportacion = false;
};
