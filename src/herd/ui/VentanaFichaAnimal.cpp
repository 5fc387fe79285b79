/*
 * Routes the buttons and task-panel links of the animal cards: save, delete and print go to the
 * derived window's own methods, the links to the shared card body.
 */
#include "herd/ui/VentanaFichaAnimal.h"

#include "framework/ui/Formularios.h"
#include "herd/ui/CuerpoFichaAnimal.h"

clsVentanaFichaAnimal::clsVentanaFichaAnimal(const QString& nombre, const clsFormaFicha& forma, QWidget* parent)
    : clsVentanaDatos(nombre, parent), m_cuerpo(std::make_unique<clsCuerpoFicha>(Campo, forma)) {}

// Defaulted here, not in the header, because the unique_ptr needs the complete clsCuerpoFicha to
// delete it.
clsVentanaFichaAnimal::~clsVentanaFichaAnimal() = default;

void clsVentanaFichaAnimal::LPBoton(int Index) {
    switch (Index) {
    case 2:
        pGraba();
        return;
    case 3:
        pBorra();
        return;
    case 6:
        pImprime();
        return;
    case 0:
    case 7:
        pBotonEstandar(this, fTablaDatos(), Index, fUltimoCampo());
        return;
    default:
        return;
    }
}

void clsVentanaFichaAnimal::pAccionPanel(int grupo, int item) { m_cuerpo->pAccionPanel(this, grupo, item); }

void clsVentanaFichaAnimal::pGananciaReal() { m_cuerpo->pGananciaReal(); }
