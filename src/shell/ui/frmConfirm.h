#pragma once
// A message box of the program's own: message, icon, up to four buttons and an optional
// input box.

#include <QDialog>
#include <QVector>

#include "framework/ui/ClasesQt.h"

class frmConfirm : public QDialog {
    Q_OBJECT
public:
    explicit frmConfirm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;    // the message
    QLabel* Image1 = nullptr;    // the icon shown
    QLineEdit* Text1 = nullptr;  // the optional input box
    QLabel* Picture1 = nullptr;  // an icon taken from a program file
    QVector<QPushButton*> Command1;
    int BotonPulsado = 2;

    void pPreparaConfirmacion(const QString& mensaje, int botones, const QString& titulo, bool conTexto = false);
    // The icon of a program file in Picture1, or Picture1 hidden.
    void ExtraerIcono(const QString& programa, int indice);

protected:
    void keyPressEvent(QKeyEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;

private:
    void pPulsa(int i);
    QPoint m_arrastre;
};
