#pragma once
// Progress window of the database upgrade: shown when a run starts changing the layout,
// advanced between the steps and closed at the end of the run. The window installs itself as
// the upgrade's notice receiver (pInstala) and stays hidden on a database that is current.

#include <QWidget>

#include "schema/AvisoEstructura.h"

class QLabel;
class QProgressBar;

class frmNuevasTablas : public QWidget, public IAvisoEstructura {
    Q_OBJECT
public:
    explicit frmNuevasTablas(QWidget* padre = nullptr);
    ~frmNuevasTablas() override;

    // The program's one window, created on first use and installed as the notice receiver.
    static frmNuevasTablas* pInstala(QWidget* padre = nullptr);

    void pMuestra() override;
    void pAvanza(int paso, int total) override;
    void pCierra() override;

    QLabel* Label1 = nullptr;
    QProgressBar* Animacion = nullptr;

private:
    void pRefresca();
};
