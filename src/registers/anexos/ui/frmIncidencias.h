#pragma once
// The incidents sheet's windows: the consultation frmConsIncidencias (command 1224) and the
// record window frmIncidencias, both the annex windows on the sheet's description.

#include "registers/anexos/ui/clsConsultaAnexo.h"
#include "registers/anexos/ui/clsFichaAnexo.h"

class frmConsIncidencias : public clsConsultaAnexo {
    Q_OBJECT
public:
    explicit frmConsIncidencias(QWidget* parent = nullptr);
};

class frmIncidencias : public clsFichaAnexo {
    Q_OBJECT
public:
    explicit frmIncidencias(QWidget* parent = nullptr);
};
