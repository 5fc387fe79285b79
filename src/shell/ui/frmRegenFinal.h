#pragma once
// The history restructuring window, shown modally at shut-down when the user asks for it.

#include <QDialog>

class QLabel;
class QPushButton;

class frmRegenFinal : public QDialog {
    Q_OBJECT
public:
    explicit frmRegenFinal(QWidget* parent = nullptr);
    QLabel* lblEstado = nullptr;
    QPushButton* cmdRegenera = nullptr;

private:
    void pRegenera();
};
