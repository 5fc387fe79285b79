#pragma once
// The pen history of one animal: its periods in the pens of the working farm, the current
// pen's rows in red.

#include <QWidget>

#include "framework/ui/ClasesQt.h"

class frmVerCorral : public QWidget {
    Q_OBJECT
public:
    explicit frmVerCorral(QWidget* parent = nullptr);
    // Prepares the window for the animal `codigo` whose current pen is `lote`; an animal
    // without a register-book line leaves the window as it was.
    void pTomaCrie(const QString& codigo, const QString& lote);

    QTableWidget* fRejilla() const { return m_rejilla; }
    // The row scrolled to the top (the last row of the current pen), -1 when none.
    int fFilaArriba() const { return m_filaArriba; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Scrolls the last row of the current pen to the top.
    void pSubeFila();
    QTableWidget* m_rejilla = nullptr;
    int m_filaArriba = -1;
    bool m_activada = false;
};
