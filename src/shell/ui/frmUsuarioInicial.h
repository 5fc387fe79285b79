#pragma once
// The first user of a new installation: its login and its password typed twice. Its group is
// "00" (every menu). Accepted only when the user was written.

#include <QDialog>

class QLineEdit;
class QPushButton;
class clsConexionBD;

class frmUsuarioInicial : public QDialog {
    Q_OBJECT
public:
    frmUsuarioInicial(clsConexionBD& empresas, QWidget* parent = nullptr);

    QLineEdit* txtLogin = nullptr;
    QLineEdit* txtClave = nullptr;
    QLineEdit* txtConfirma = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;

    bool fAcepta();

private:
    clsConexionBD& m_empresas;
};
