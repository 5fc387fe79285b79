#pragma once
// The feed purchases sheet's windows: the consultation frmConsCompras (command 1222) and the
// record window frmCompras, both the annex windows on the sheet's description.

#include "registers/anexos/ui/clsConsultaAnexo.h"
#include "registers/anexos/ui/clsFichaAnexo.h"

class frmConsCompras : public clsConsultaAnexo {
    Q_OBJECT
public:
    explicit frmConsCompras(QWidget* parent = nullptr);
};

class frmCompras : public clsFichaAnexo {
    Q_OBJECT
public:
    explicit frmCompras(QWidget* parent = nullptr);
};
