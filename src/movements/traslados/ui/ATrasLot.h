#pragma once
// The transfer between pens (command 1136): a destination pen and a date, a list of census
// animals built tag by tag, from a whole origin pen or from a reader file, and its save (one
// unit of work), the feed capture of the pens involved and the transfer list.

#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/traslados/TraspasoLotes.h"

class ATrasLot : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit ATrasLot(QWidget* parent = nullptr);

    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    // The line of fields 2 to 6 into the list (newest first); false when refused.
    bool pAnadeCrotalLista();
    // Whole origin pen mode on or off.
    void pModoLoteCompleto(bool activo);
    // Loads the animals of a reader file.
    void pCargaTerminal();
    // Removes the focused line after asking.
    void pQuitaLinea();
    // The list as it stands (row 0 first).
    QVector<tLineaTraspaso> fLineas() const;

    // The transfer list goes to this file (without extension) as PDF when set.
    QString mRutaExporta;

    QLabel* Label2[2] = {nullptr, nullptr};
    QLabel* Label3 = nullptr;
    QCheckBox* CheckLote = nullptr;
    QCheckBox* chkSupr = nullptr;
    QCheckBox* chkPiensos = nullptr;
    QPushButton* btnTerminal = nullptr;
    QPushButton* BotonDesel = nullptr;
    QProgressBar* Progreso = nullptr;
    QTableWidget* Grid = nullptr;

private:
    void pConstruye();
    void pGraba();
    bool fFalla(const QString& mensaje, bool& Ack);
    void pCompruebaLoteCompleto(bool& Ack);
    bool m_grabando = false;
};
