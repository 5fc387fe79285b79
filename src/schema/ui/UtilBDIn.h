#pragma once
// The one-time database utility: converts the files of the data folder of an older layout
// (see UtilidadesBD) after a warning, showing the file it works on and its progress.

#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

class UtilBDIn : public QDialog {
    Q_OBJECT
public:
    explicit UtilBDIn(QWidget* padre = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Descripcion = nullptr;
    QProgressBar* Progreso = nullptr;
    QFrame* SSPanel = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Boton[3] = {nullptr, nullptr, nullptr};

    // Runs the conversion (the Aceptar of the bottom bar); true when the closing panel is shown.
    bool fEjecuta();
};
