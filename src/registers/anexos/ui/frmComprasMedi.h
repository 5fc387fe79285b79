#pragma once
// The medicine purchases sheet's windows: the consultation frmConsCompraMedica (command 1223)
// and the record window frmComprasMedi, both the annex windows on the sheet's description.

#include "registers/anexos/ui/clsConsultaAnexo.h"
#include "registers/anexos/ui/clsFichaAnexo.h"

class frmConsCompraMedica : public clsConsultaAnexo {
    Q_OBJECT
public:
    explicit frmConsCompraMedica(QWidget* parent = nullptr);
};

class frmComprasMedi : public clsFichaAnexo {
    Q_OBJECT
public:
    explicit frmComprasMedi(QWidget* parent = nullptr);
};
