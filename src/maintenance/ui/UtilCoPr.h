#pragma once
// The premium application counters of the year (command 1204): on confirmation the starting
// row of each of the three counters for every farm that lacks one; the window closes after.

#include "framework/ui/ClasesQt.h"
#include "maintenance/ui/BotonesMantenimiento.h"

class UtilCoPr : public clsVentanaTarea {
    Q_OBJECT
public:
    explicit UtilCoPr(QWidget* parent = nullptr);

    void pCarga() override;
    // 0 closes; 2 asks, generates and closes.
    void LPBoton(int Index) override;
    // The three tables for the current year; false when the rows could not be written.
    bool pGeneraContadoresPrimas();

    QProgressBar* Progreso = nullptr;
    QLabel* Descripcion = nullptr;

private:
};
