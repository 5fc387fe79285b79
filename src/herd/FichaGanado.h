#pragma once
// The census animal card's rules without widgets: the columns of its fields, the figures it
// computes (estimated exit date, real daily gain), and its save and delete. The card hands its
// field texts and flags over in a clsFichaGanado; each save and each delete is one unit of
// work on the farm connection (farm file, shared counters and farm totals together): a
// failure at any step shows its message once the unit has been undone and leaves every row as
// it was. Questions are asked by the card before; what follows a commit (the feed capture,
// the book generation of the companion program) is handed back in the result.

#include "herd/GananciasAnimal.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "common/Mensajes.h"

// The card as the save and the delete read it: its fields' texts as shown, by name.
struct clsFichaGanado {
    QString codigo, numAbre, fechaNac, raza, clavControl, fechaAlt, guiaAlta, causaAlt, procedencia;
    QString fechaBaj, guiaBaja, causaBaj, destino, numLote, fechaLote, observa, macho, numHojCens;
    QString provisional, seCertifica;
    QString numReg, fecCerti;  // the entry communication's number and date (no column)
    QString pesoCompra, precioCompra, codMadre, transporte, codPadre, numLidia, codAsoc1, codAsoc2, explotaOrigen;
    QString pesoCopia;  // the purchase weight as the weights page shows it (PesoCompra)
    QString ganancia, pesoSalida, explotaNacimiento, granja, idExp, serieLote, razaTrabajo, tipoAnimal;
    QString sexoCombo;           // text of the sex combo
    bool bNuevo = false;         // new-record mode
    bool bSalidaTecleada = false;
    bool bPrimeraPesada = false;  // the purchase weight went into the grid as first weighing
    bool bPasaHistorico = false;  // new animal: Yes to passing it straight to the history
    bool bPiensos = false;        // the feed capture box is ticked
    // the census row as loaded
    QString mCodMadreAnt, mMachoAnt, mNumLoteAnt, mNumRegAnt;
    double dNumHojCensAnt = 0;
    // first row of the weighing grid
    bool bHayPesadas = false;
    QString pesIdExp, pesCodigo, pesFecha, pesKilos, pesDescripcion;
};

// A field of the card, and the Ganado column it shows ("" for one without).
using tCampoFicha = QString clsFichaGanado::*;
QString fColumnaGanado(tCampoFicha campo);

struct clsResultadoGanado {
    double hojaCenso = 0;          // sheet of the new animal's entry line
    bool bBajaDirecta = false;     // death or self-consumption: the census row is gone
    bool bRecargaPesadas = false;  // the stored first weighing took the purchase weight
    QString loteViejo, loteNuevo;  // a pen change for the feed capture (both empty: none)
    QList<clsDialogo> avisos;      // the save's messages, for the card to show in order
};

// A death or self-consumption marker in the exit document field.
bool fEsBajaDirecta(const QString& documento);

// The warning of a sex change of an animal on a sheet already printed, "" when none applies.
QString fAvisoSexoGanado(const clsFichaGanado& f);

// Saves the card. False when a step refused (nothing written); its messages, told once the unit
// has ended, in r.avisos for the card to show.
bool fGrabaGanado(const clsFichaGanado& f, clsResultadoGanado& r);

enum class ResultadoBorrado {
    Borrado,          // deleted; the card closes
    SoloCenso,        // only the census row was deleted; the card stays open
    Rechazado,        // refused before writing; the card stays open
    RechazadoCierra,  // refused; the card closes
};

struct clsResultadoBorrado {
    ResultadoBorrado estado = ResultadoBorrado::Rechazado;
    bool bPreguntaNet = false;  // the companion program is to be offered the book generation
    QList<clsDialogo> avisos;   // the delete's messages, for the card to show before anything else
};

// Deletes the animal of the card with its lines, pen periods, imputations and identifiers,
// winding the book back and rebuilding it. `progreso` follows the rebuild.
clsResultadoBorrado fBorraGanado(const clsFichaGanado& f, const std::function<void(int, int)>& progreso);


// The census row of the card's record selection `elCodigo` (" WHERE ..."): its values and its
// column names in lower case, in the table's order; false when there is none or the read failed.
bool fLeeFilaGanado(const QString& elCodigo, QVector<QVariant>& fila, QStringList& columnas);

// The record selection that opens the card on a new animal (no census row has a null code).
QString fSeleccionGanadoNuevo();

// Whether an exit document of that number already stands (situation "A") in the farm `idExp`.
bool fNumeroBajaUsado(const QString& numero, const QString& idExp);

// The animal's weighings in the farm `idExp` as the card's grid shows them: IdExp, CodAnimal,
// Fecha, Kilos, Descripcion. And its feed lines: IdExp, Cod, CodAnimal, Fecha, Acumulado, Pienso.
// False when the read failed.
bool fPesadasFicha(const QString& codigo, const QString& idExp, QVector<QVector<QVariant>>& filas);
bool fPiensosFicha(const QString& codigo, const QString& idExp, QVector<QVector<QVariant>>& filas);

// The farm totals of males and females in the census recounted into Explotaciones (inside the
// caller's unit). False with `mensaje` when a count or the update failed.
bool fRecuentaTotalesGanado(QString& mensaje);
