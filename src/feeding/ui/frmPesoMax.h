#pragma once
// The record window of the maximum admitted weight per head of a farm (PesoMaximo, shared
// tables), opened by the generic master-table window. The farm is stored as its two-character
// code; a row an older version stored as the farm's number ("7") is found as well.

#include "masters/ui/clsFichaCatalogo.h"

class frmPesoMax : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmPesoMax(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void LPBoton(int Index) override;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
};

// Registers the record windows of the weighings and feed subsystem and the dialogs its core
// classes open.
void pRegistraVentanasAlimentacion();
