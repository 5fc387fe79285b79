#pragma once
// "Maestro de Recetas" (command 1125): the prescriptions of the working farm found by the
// filters, with the totals of packs and milligrams and, on request, the treatments under each;
// the record form for a new or the focused prescription, the delete of the ticked ones that no
// treatment uses, the listing LLisRecetasNew, the prescriptions LRecetasNew, the grid's own
// print, and the average number of animals on the farm between the two dates.

#include "framework/ui/ClasesQt.h"
#include "health/ui/ConsultaSanidad.h"

struct tFiltroRecetas;

class frmConsRecetasIndv : public clsConsultaSanidad {
    Q_OBJECT
public:
    explicit frmConsRecetasIndv(QWidget* parent = nullptr);

    void pCarga() override;
    // The buttons, the keys, the checks and the lookups of the fields are the query body's,
    // told by this window's tables.

    void pMuestraRecetas();
    void pBorraMarcadas();
    void pImprimeListado();
    void pImprimeRecetas();
    void pCalculaMedia();
    // The record form on a grid row (-1: a new prescription).
    void pAbreFicha(int fila);
    // A double click on a grid cell: its prescription, or the animal of a treatment row.
    void pAbreFila(const QModelIndex& indice);

    // The prescriptions go to this PDF file (without ".pdf") instead of the printer when it is set.
    QString mRutaRecetas;

    QCheckBox* chkDetalle = nullptr;
    QPushButton* btCalculo = nullptr;
    QLabel* lblTotalExis = nullptr;

private:
    tFiltroRecetas fFiltro() const;
};
