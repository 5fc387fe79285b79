#pragma once
// The history restructuring offered when the main window or the farm choice closes: shown
// modally, it runs at once the passes of the history regeneration over the working farm
// (exit documents, census, history entries without a card), ticks each pass as it ends and
// closes itself.

#include <QDialog>

#include "framework/ui/ClasesQt.h"

class frmRegenFinal : public QDialog {
    Q_OBJECT
public:
    explicit frmRegenFinal(QWidget* parent = nullptr);

    // The three passes; closes the window at the end.
    void pRegenera();

    QLabel* Image2[3] = {nullptr, nullptr, nullptr};
    QProgressBar* Progreso = nullptr;

protected:
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    bool m_activada = false;
    bool m_trabajando = false;
};
