#pragma once
// "Cruce de partidas": the reader's entry files of a range of days checked against the history,
// and the listing of what was found.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class frmFechas : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmFechas(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;
    // The cross-check of the button "Aceptar".
    void pAceptar();

    QProgressBar* Progreso = nullptr;
    // Set: the listing is written to this path (without extension) as PDF instead of shown.
    QString mRutaExporta;
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pImprimeCruce();
};
