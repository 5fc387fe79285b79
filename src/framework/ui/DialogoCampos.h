#pragma once
// The small modal dialogs of a few typed fields over the row of "Aceptar" and "Cancelar": the
// fields told by a table (name, caption, text on opening, password, length), laid out as a form.

#include <QDialog>
#include <QString>
#include <QVector>
#include <functional>
#include <span>

#include "framework/ui/ClasesQt.h"

// The right-aligned row of "Aceptar" (`aceptar`, which runs `acepta`) and "Cancelar" (`cancelar`,
// which rejects the dialog), named cmdAceptar and cmdCancelar.
QHBoxLayout* fBotonesDialogo(QDialog* d, QPushButton*& aceptar, QPushButton*& cancelar,
                             const std::function<void()>& acepta);

// A field of the form: its object name (none when null), its caption, its text on opening,
// typed as a password, the most characters it takes (0: no limit) and whether it can be typed.
struct clsCampoFormulario {
    const char* nombre;
    const char* rotulo;
    QString valor;
    bool clave = false;
    int longitud = 0;
    bool activo = true;
};

class clsDialogoCampos : public QDialog {
    Q_OBJECT
public:
    QVector<QLineEdit*> Campo;  // in the table's order
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

protected:
    // The modal dialog named `nombre`, captioned `titulo`, its layout mRaiz still empty.
    clsDialogoCampos(QWidget* parent, const char* nombre, const QString& titulo);
    // The form of the fields added to mRaiz.
    void pPonCampos(std::span<const clsCampoFormulario> campos);
    // The row of the two buttons added to mRaiz; "Aceptar" runs `acepta`.
    void pPonBotones(const std::function<void()>& acepta);

    QVBoxLayout* mRaiz = nullptr;
};
