#pragma once
// The exit window "Salidas por D.S.O.A.": builds or reopens a provisional exit document of the
// working farm (header, then the animals one by one, typed, read, looked up or imported from a
// workbook), checks every animal before it joins the grid, shows the counts and the costs so
// far, and saves, annuls, prints and (when allowed) makes the document definitive at once.

#include <QString>
#include <functional>

#include "framework/ui/ClasesQt.h"
#include "movements/salidas/ui/clsVentanaSalida.h"
#include "movements/salidas/SalidasProvisionales.h"

class ABajas : public clsVentanaSalida {
    Q_OBJECT
public:
    explicit ABajas(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    // The spreadsheet import of a workbook (the task panel asks for the file first).
    void pImportaExcelSalida(const QString& ruta);
    void pPideExcel();
    // The counters window on the working farm's rows.
    void pAbreContadores();
    // The food-chain document of the exit, when its box is ticked.
    void ImprimeAnexoXI(int edadMedia, int numAnimales);

    QComboBox* Pendientes = nullptr;
    QCheckBox *chkCon = nullptr, *chkCodBarras = nullptr, *chkBajaTotal = nullptr, *chkAnexoXI = nullptr;
    QLabel *lblHembras = nullptr, *lblMachos = nullptr, *lblTotal = nullptr, *lblEdad = nullptr, *lblCerti = nullptr;
    QLabel* lblNombre[4] = {};  // cause, destination, customer, breed or pen
    QLabel* lblGastos[6] = {};
    // The enlarged editor of the declaration text (a double click on its field opens it).
    QLineEdit* ExteNom = nullptr;

    // Where the prints go (tests export them); empty: the report class decides.
    static QString& sRutaExporta();
    // The file dialog of the import (tests answer it).
    static std::function<QString(QWidget*)>& sEligeLibro();

protected:
    // Back from a window it waited for (F5 on a field, the counters): the focus returns to the
    // field the user was in.
    void changeEvent(QEvent* ev) override;
    void pCuentas() override;
    // The row's costs leave the totals.
    void pQuitaFila(int fila) override;
    // The declaration head is kept whichever way its field is left.
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pConstruye();
    bool fCompruebaAnimal(const QString& Tipo, bool& Ack);
    void pAnadeAnimalSalida();
    void pCostes(const QString& codigo, const QString& fechaAlta, double signo);
    void pMuestraCostes();
    void pReabre(const QString& numero);
    void pLimpiaSalida(int desde);
    void pNuevaSalida();
    void pCargaPendientes();
    // The enlarged editor left: its text back in the field, stored as the farm's declaration head.
    void pCierraEditorTexto();
    QString fNombre(const QString& tabla, const QString& codigo, bool& existe);
    clsSalidaProvisional fDocumento() const;

    bool m_reabierta = false;
    bool m_propuesto = false;
    QString m_numeroNuevo;  // the new document's number accepted last in field 0
    bool m_excel = false;
    QString m_rutaExcel;
    double m_pesoExcel = 0;
    double m_gastos[6] = {};
    QString m_edad, m_certi;
    int m_campoVuelta = -1;
};

void pRegistraVentanasSalidas();
