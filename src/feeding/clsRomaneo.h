#pragma once
// The carcass grading of one animal: its row of Romaneo in the working farm (one per animal and
// farm), the yield worked out from the carcass kilos, the chilling loss and the live exit kilos,
// and the copy of the carcass kilos into the animal's sale-weight row. The save is one unit of
// work on the farm connection (a savepoint inside the caller's unit, else its own): when the new
// row cannot be stored the former grading stays.

#include <functional>
#include <memory>

#include "common/Enganches.h"

class clsAvisos;
class clsConexionBD;
struct clsSentenciasRomaneo;

class clsRomaneo : public clsDatosRomaneo {
public:
    // Every routine that can fail adds its message (title "ATENCIÓN", or "ERROR" for an import)
    // to the `avisos` given, for the window to show once it has ended.
    // dRendimiento from dPesoCanal, dOreo and dPesoSalida (0 without carcass or exit kilos, and
    // when the yield is no number).
    void pDameRendimiento(clsAvisos& avisos);
    // Loads the grading of mCodigo (empty date when there is none). False when the read fails.
    bool pCargaRomaneo(clsAvisos& avisos);
    // dPesoSalida from the animal's first sale-weight row (0 when none).
    void pDamePesoSalida();
    // Replaces the grading of mCodigo by the properties; an empty date or no carcass kilos
    // leaves the animal without a grading. False when the unit failed, with the former grading
    // in place.
    bool pGrabaRomaneo(clsAvisos& avisos);
    // Imports the grading workbook `mfichero` sent by the slaughterhouse (its first sheet: the
    // date in B2, the total live kilos in B7, one animal a row from row 13 on), every animal
    // with the chilling loss `dIndice`; mGuiaBaja, when set, is every animal's exit guide. The
    // whole sheet is one unit of work: an error leaves every grading as it was. The notice of
    // the rows read, or the error, is added to `avisos`. An empty name does nothing. False on an
    // error. `antesDeConfirmar` runs inside the unit, after the last row, before its commit.
    bool pInserta_Fichero_Romaneo(const QString& mfichero, double dIndice, clsAvisos& avisos,
                                  const std::function<void()>& antesDeConfirmar = {});

    // The hooks through which the animal cards reach the grading.
    static void pInstalaEnganches();

private:
    // pGrabaRomaneo's unit, without its message: the exit guide found when none is set, then
    // fGrabaConGuia.
    bool fGraba(clsAvisos& avisos);
    // The statements of the save, inside the caller's unit, with mGuiaBaja as it stands.
    bool fGrabaConGuia(clsAvisos& avisos);
    // those statements, kept prepared from row to row of an import
    std::shared_ptr<clsSentenciasRomaneo> m_sentencias;
};
