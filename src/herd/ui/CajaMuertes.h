#pragma once
// The deaths choice of the history listings: "Muertes", "No Muertes" and "Todos" (chosen at
// first), the buttons named rdoMuertes_0..2.

#include <QRadioButton>

#include "framework/ui/ClasesQt.h"

QGroupBox* fCajaMuertes(QWidget* padre, QRadioButton* (&rdoMuertes)[3]);

// The choice in the listing's own terms (an enum with Muertes, NoMuertes and Todos).
template <class Muertes>
Muertes fMuertesElegidas(QRadioButton* const (&rdoMuertes)[3]) {
    if (rdoMuertes[0]->isChecked()) return Muertes::Muertes;
    if (rdoMuertes[1]->isChecked()) return Muertes::NoMuertes;
    return Muertes::Todos;
}
