#pragma once
// "Consulta de Recetas": the prescriptions of the working farm with the farm's treatments that
// name them, one row per medicine, treatment date and prescription; the record form for a new
// prescription or the row's, the listing LLisRecetas in the chosen order and the prescriptions
// LRecetas. No command opens it; it is registered by its name.

#include "health/ui/ConsultaSanidad.h"

struct tFiltroConsRecetas;

class frmConsRecetas : public clsConsultaSanidad {
    Q_OBJECT
public:
    explicit frmConsRecetas(QWidget* parent = nullptr);

    void pCarga() override;
    // The buttons, the keys and the checks of the fields are the query body's.
    bool fAyudaCampo(int Index) override;

    void pMuestraDatos();
    void pImprimeListado();
    void pImprimeRecetas();

    // The prescriptions go to this PDF file (without ".pdf") when it is set.
    QString mRutaRecetas;

    QComboBox* cmbOrden = nullptr;

private:
    tFiltroConsRecetas fFiltro() const;
};
