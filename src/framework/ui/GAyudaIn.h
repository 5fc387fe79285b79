#pragma once
// The fixed-option list of the consultation mode: as GAyudaI2, the pick goes to gCodigoAyuda.

#include "framework/ui/GAyudaI2.h"

class GAyudaIn : public GAyudaI2 {
    Q_OBJECT
public:
    explicit GAyudaIn(QWidget* parent = nullptr);

protected:
    void pPonEleccion(const QString& codigo) override;
};
