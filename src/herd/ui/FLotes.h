#pragma once
// The record window of the pens (shared table Lotes), with the feed hopper that serves each.

#include "masters/ui/clsFichaCatalogo.h"

class FLotes : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit FLotes(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void LPBoton(int Index) override;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
};
