#pragma once
// The initial costs of a selection of animals: a purchase amount and a transport amount typed
// for the whole selection, shared evenly among the animals and written into each animal's
// census row, history lines and exit-document lines in one unit of work
// (clsGastosIni::fImpGasIni). Modal; shown by pPrepara.

#include "common/clsColeccion.h"
#include "economics/RegistrosGastos.h"
#include "feeding/ui/frmPesosDialogos.h"

class frmCapGasIni : public clsCapturaPesos {
    Q_OBJECT
public:
    frmCapGasIni();
    // Keeps the collection while the dialog is shown modally, then drops it.
    static void pPrepara(clsColeccion<clsGastosIni>& mColet);
    void pInicia(clsColeccion<clsGastosIni>* coleccion) { m_coleccion = coleccion; }
    // Both amounts into every record; false when the collection has no record.
    bool fCargaColeccion();
    void LPBoton(int Index) override;
    void LPIniciaTodo() override {}
    QString fFormatoDe(int Index) const override;

private:
    clsColeccion<clsGastosIni>* m_coleccion = nullptr;
};
