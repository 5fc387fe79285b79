#pragma once
// The animal criteria of a cost window's panel read from its fields by name: each window says
// in a small table where each criterion is typed.

#include <QVector>

#include "economics/CriteriosGastos.h"
#include "framework/ui/ClasesQt.h"

// The field of each animal criterion in a panel (-1: the panel has none); a range of dates is
// two fields, from and to.
struct clsCamposAnimalGastos {
    int codigo = -1, numAbre = -1, causaAlta = -1, raza = -1, corral = -1, procedencia = -1, guiaAlta = -1,
        clavControl = -1;
    int nac[2] = {-1, -1}, alta[2] = {-1, -1};
    int serieLote = -1, causaBaja = -1, destino = -1, guiaBaja = -1;
    int baja[2] = {-1, -1};
};

// The criteria as the user left them: the texts as typed, the dates read from their text, the
// sex given ("M", "H", "" every sex) and the years and months chosen in the lists.
clsFiltroAnimalGastos fFiltroAnimalGastos(const QVector<QLineEdit*>& campo, const clsCamposAnimalGastos& donde,
                                          const QString& sexo, const QComboBox* anio, const QComboBox* mes,
                                          const QComboBox* anioBaja, const QComboBox* mesBaja);
