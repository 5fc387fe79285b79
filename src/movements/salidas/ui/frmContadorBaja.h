#pragma once
// The exit counters window: the rows of ContadorBaja (shared tables), per farm and year the
// last provisional exit number issued. Opened from the exit window on the working farm's rows;
// a farm without rows opens it ready for a new one.

#include "masters/ui/clsFichaCatalogo.h"

class frmContadorBaja : public clsFichaCatalogo {
    Q_OBJECT
public:
    explicit frmContadorBaja(QWidget* parent = nullptr);
    static clsDefFicha fDefinicion();
    void pCarga() override;
    void LPBoton(int Index) override;

protected:
    void pVerificaPropio(const QString& Tipo, int Index, bool& Ack) override;
    void pCargaExtra() override;

private:
    QString m_anio;  // the year of the shown row
};
