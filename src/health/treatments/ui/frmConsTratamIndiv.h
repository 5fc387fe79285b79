#pragma once
// "Maestro de Tratamientos (individual)" (command 1110): the treatments of the working farm
// found by the filters, one row each with a check box; the record form for a new treatment or
// the row under the cursor, the delete of the ticked rows, the mass change of one column, the
// listing LLisTratamAni and the grid's own print.

#include "health/ui/ConsultaSanidad.h"

struct tFiltroTratamientos;

class frmConsTratamIndiv : public clsConsultaSanidad {
    Q_OBJECT
public:
    explicit frmConsTratamIndiv(QWidget* parent = nullptr);

    void pCarga() override;
    // LPBoton and LPTecla are the query body's: 0 closes, 7 the lookup, the standard keys.
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    // "Mostrar Datos": the filters checked, then the grid filled.
    void pMuestraTratamientos();
    // "Borrar": the ticked rows.
    void pBorraMarcados();
    // "Iniciar": the mass change.
    void pCambioMasivoTratamientos();
    // "Imprimir": the listing.
    void pImprimeListadoTratamientos();
    // The record form on a grid row (-1: a new treatment).
    void pAbreFicha(int fila);
    void pMarcaTodos(bool marca);

private:
    tFiltroTratamientos fFiltro() const;
    QWidget* m_panelCambio = nullptr;
};
