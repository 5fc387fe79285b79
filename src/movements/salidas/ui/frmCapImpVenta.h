#pragma once
// The sale amounts of exited animals: a live value and a carcass value typed once and written
// to every animal of the caller's collection, animal by animal. Modal; shown by pPrepara.

#include "common/clsColeccion.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "movements/salidas/clsImpVenta.h"

class frmCapImpVenta : public clsCapturaPesos {
    Q_OBJECT
public:
    frmCapImpVenta();
    // Keeps the collection while the dialog is shown modally, then drops it.
    static void pPrepara(clsColeccion<clsImpVenta>& coleccion);
    void pInicia(clsColeccion<clsImpVenta>* coleccion);
    // Both values into every item; false when a field is not a number.
    bool fCargaColeccion();
    void LPBoton(int Index) override;
    void LPIniciaTodo() override {}

private:
    clsColeccion<clsImpVenta>* m_coleccion = nullptr;
};
