#pragma once
// The treatment book's counter regeneration (command 1118): the sheet typed becomes the last
// updated sheet of the working farm's treatment book and its last order number that sheet
// times the lines a sheet (20 or 17, as the box says when "Actualizar" is pressed).

#include <memory>

#include "framework/ui/ClasesQt.h"
#include "maintenance/ui/BotonesMantenimiento.h"

class clsTratamientos;

class frmRegContaLibroTra : public clsVentanaTarea {
    Q_OBJECT
public:
    explicit frmRegContaLibroTra(QWidget* parent = nullptr);
    ~frmRegContaLibroTra() override;

    void pCarga() override;
    // 2 checks and writes the counters, then closes; any other index closes.
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    QCheckBox* chk20 = nullptr;
    QCheckBox* chkAnimal = nullptr;
    long mNumRecord = 0;  // the farm's treatment rows, read at load

private:
    std::unique_ptr<clsTratamientos> m_tratamientos;
};
