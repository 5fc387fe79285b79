#pragma once
// The carcass grading of one animal: its row of Romaneo in the working farm (one per animal and
// farm), the yield worked out from the carcass kilos, the chilling loss and the live exit kilos,
// and the copy of the carcass kilos into the animal's sale-weight row. The save is one unit of
// work on the farm connection (a savepoint inside the caller's unit, else its own): when the new
// row cannot be stored the former grading stays.

#include "common/Enganches.h"

class clsConexionBD;

class clsRomaneo : public clsDatosRomaneo {
public:
    // dRendimiento from dPesoCanal, dOreo and dPesoSalida (0 without carcass or exit kilos).
    void pDameRendimiento();
    // Loads the grading of mCodigo (empty date when there is none). False after its message
    // when the read fails.
    bool pCargaRomaneo();
    // dPesoSalida from the animal's first sale-weight row (0 when none).
    void pDamePesoSalida();
    // Replaces the grading of mCodigo by the properties; an empty date or no carcass kilos
    // leaves the animal without a grading. False after its message when the unit failed, with
    // the former grading in place.
    bool pGrabaRomaneo();

    // The hooks through which the animal cards reach the grading.
    static void pInstalaEnganches();
};
