#pragma once
// The selective certification listing (command 1185): sixteen criteria over the registered
// exit lines, the choice of every farm of the programme, the work table TempLisCert and the
// listing LLisCerti.

#include <functional>

#include "certification/ListadoCertificaciones.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"

class frmLisCerti : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit frmLisCerti(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    // The work table made and filled; false after its message (nothing is printed then).
    void pCreaTempLisCert(bool& ok);

    QCheckBox* chkTodas = nullptr;
    // Told once the work table is made, before it is filled (tests reach it meanwhile).
    std::function<void()> mAlCrearTabla;

protected:
    void pImprime() override;
};
