#pragma once
// The window both animal cards stand on, the census card (fGanado) and the history card
// (frmHistor): the controls they both show, the card body they both call and the toolbar they
// both answer (save, delete, print, and the standard new and close).

#include <QString>
#include <QVector>
#include <memory>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class QTabWidget;
class clsCuerpoFicha;
struct clsFormaFicha;

class clsVentanaFichaAnimal : public clsVentanaDatos {
    Q_OBJECT
public:
    clsVentanaFichaAnimal(const QString& nombre, const clsFormaFicha& forma, QWidget* parent);
    ~clsVentanaFichaAnimal() override;

    void LPBoton(int Index) override;
    // A link of the task panel (group and item counted from 1).
    void pAccionPanel(int grupo, int item);

    // When set, the print goes to this PDF (path without extension) instead of the preview.
    QString mRutaExporta;

    QTabWidget* elTab = nullptr;
    QComboBox* CmbSexo = nullptr;
    clsReportControl* elGrid = nullptr;
    QPushButton* BotLinea = nullptr;
    QPushButton* SelPesada = nullptr;
    QLabel* lblEdad = nullptr;
    QLabel* lblDiasEstancia = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblRaza = nullptr;
    QLabel* lblClave = nullptr;
    QLabel* lblRazaTra = nullptr;
    QLabel* lblTipoAinimal = nullptr;
    QVector<QLabel*> Label1;  // descriptions 2..6: entry cause, origin, destination, exit cause, pen

protected:
    virtual void pGraba() = 0;
    virtual void pBorra() = 0;
    virtual void pImprime() = 0;
    void pGananciaReal();

    std::unique_ptr<clsCuerpoFicha> m_cuerpo;  // what both animal cards do alike
};
