#pragma once
// The user and password of another installation, asked by the farm switch before it goes into a
// data folder or server location other than the one in force.

#include "framework/ui/DialogoCampos.h"

class frmEntradaInstalacion : public clsDialogoCampos {
    Q_OBJECT
public:
    // The fields, in Campo: the user and the password.
    enum : int { kUsuario, kClave };
    frmEntradaInstalacion(const QString& ubicacion, const QString& usuario, QWidget* parent = nullptr);
};
