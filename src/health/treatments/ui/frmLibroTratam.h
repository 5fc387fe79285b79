#pragma once
// The treatment book's generation (command 1112, "Generación y Actualización Libro
// Tratamientos"): "Generar" renumbers the unlocked sheets of the working farm's book and offers
// to print them; "Aceptar" locks the sheets that generation completed.
//
// The listing of sheets (command 1113, "Listado Libro de Tratamientos"): the sheets from one
// number to another printed again.

#include <memory>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsTratamientos;

class frmLibroTratam : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmLibroTratam(QWidget* parent = nullptr);
    ~frmLibroTratam() override;

    void pCarga() override;
    // 0 closes, 2 generates ("Generar"), 1 locks ("Aceptar").
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;

    QCheckBox* chk20 = nullptr;
    QCheckBox* chkAnimal = nullptr;
    QProgressBar* Progreso = nullptr;
    QLabel* Label4 = nullptr;  // the last locked sheet
    QLabel* Label6 = nullptr;  // the farm's treatment rows
    clsTratamientos* fTratamientos() const { return m_tratamientos.get(); }

private:
    void pGenera();
    void pActualiza();
    void pMuestraContadores();
    std::unique_ptr<clsTratamientos> m_tratamientos;
};

class frmListaLibroTra : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmListaLibroTra(QWidget* parent = nullptr);
    ~frmListaLibroTra() override;

    void pCarga() override;
    // 0 closes, 2 prints the sheets typed.
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPTecla(int tecla) override;

    QCheckBox* chk20 = nullptr;
    QCheckBox* chkAnimal = nullptr;

private:
    std::unique_ptr<clsTratamientos> m_tratamientos;
};
