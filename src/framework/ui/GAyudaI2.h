#pragma once
// The fixed-option list: a two-column grid of codes and descriptions read from
// gParametrosAyuda ("ALPHA" + pairs ended by "|", the first pair the headings). The code
// picked goes to gValorAyuda and gEstadoAyuda becomes 2; Esc closes without a pick.

#include <QDialog>

#include "framework/ui/ClasesQt.h"

class GAyudaI2 : public QDialog {
    Q_OBJECT
public:
    explicit GAyudaI2(QWidget* parent = nullptr);
    QTableWidget* Grid = nullptr;

protected:
    // Where the pick goes.
    virtual void pPonEleccion(const QString& codigo);
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

private:
    void pElige();
};
