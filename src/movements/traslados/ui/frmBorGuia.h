#pragma once
// Undoing an entry or exit guide (command 1200): the guide, or one animal of it, is taken
// back and the register-book window of the farm's region opens for the regeneration.

#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/traslados/BorraGuia.h"

class frmBorGuia : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmBorGuia(QWidget* parent = nullptr);
    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;

    // 0 "Salir", 1 undo of an entry guide, 2 undo of an exit guide.
    QVector<QPushButton*> ssBoton;
    void pBoton(int indice);

private:
    void pEstadoBotones(TipoGuiaBorrado tipo);
};
