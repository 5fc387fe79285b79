#pragma once
// The title prompt ("Titulo"): a free title for a listing.

#include <QDialog>

#include "framework/ui/ClasesQt.h"

class QTimer;

class frmTitulo : public QDialog {
    Q_OBJECT
public:
    explicit frmTitulo(QWidget* parent = nullptr);
    // Shows the prompt modally and returns the text typed (possibly empty), also after Esc.
    QString pInicia();
    // "Desea incluir un título en el listado (S/N)?": on Yes the prompt, its text in `titulo`;
    // false (titulo untouched) on No.
    static bool fPideTitulo(QWidget* parent, QString& titulo);

    QLineEdit* txtTitulo = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* ev) override;

private:
    QSize m_final;
    bool m_primera = true;
};
