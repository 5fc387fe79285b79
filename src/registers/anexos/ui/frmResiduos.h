#pragma once
// The medicine-waste sheet's windows (the consultation frmConsGestionResi, command 1229, and the
// record window frmMantGestionResiduos) and the by-products sheet's (frmConsSalidaSubpro,
// command 1232, and frmSaliSubProd): the annex windows on each sheet's description.

#include "registers/anexos/ui/clsConsultaAnexo.h"
#include "registers/anexos/ui/clsFichaAnexo.h"

class frmConsGestionResi : public clsConsultaAnexo {
    Q_OBJECT
public:
    explicit frmConsGestionResi(QWidget* parent = nullptr);
};

class frmMantGestionResiduos : public clsFichaAnexo {
    Q_OBJECT
public:
    explicit frmMantGestionResiduos(QWidget* parent = nullptr);
};

class frmConsSalidaSubpro : public clsConsultaAnexo {
    Q_OBJECT
public:
    explicit frmConsSalidaSubpro(QWidget* parent = nullptr);
};

class frmSaliSubProd : public clsFichaAnexo {
    Q_OBJECT
public:
    explicit frmSaliSubProd(QWidget* parent = nullptr);
};

// Registers the two consultations and the two master windows of the waste managers and of the
// natures of by-product exits.
void pRegistraVentanasResiduos();
