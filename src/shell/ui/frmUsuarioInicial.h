#pragma once
// The first user of a new installation: its login and its password typed twice. Its group is
// "00" (every menu). Accepted only when the user was written.

#include "framework/ui/DialogoCampos.h"

class clsConexionBD;

class frmUsuarioInicial : public clsDialogoCampos {
    Q_OBJECT
public:
    // The fields, in Campo: the login, the level (shown, never typed), the password twice.
    enum : int { kLogin, kNivel, kClave, kConfirma };
    frmUsuarioInicial(clsConexionBD& empresas, QWidget* parent = nullptr);

    bool fAcepta();

private:
    clsConexionBD& m_empresas;
};
