#pragma once
// The about window: the program's name and version.

#include <QDialog>

#include "framework/ui/ClasesQt.h"

class frmAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit frmAcercaDe(QWidget* parent = nullptr);
    QLabel* lblVersion = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
