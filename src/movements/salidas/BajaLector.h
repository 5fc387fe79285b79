#pragma once
// The provisional exit document made from an exit reader file of the received-files window:
// the animals of the file checked one by one (questions asked before anything is written),
// then lines, census marks, dam remarks, header and counter written in one unit of work, and
// the reader file filed in FicBajas under the document's number once the unit is committed.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "exchange/FicherosRecibidos.h"

class clsAvisos;
class IPreguntas;

// The data of the exit panel.
struct tDatosBajaLector {
    QString numero;    // Campo(0): 1 to 18 digits
    QString fecha;     // Campo(1): dd/mm/yyyy
    QString causa;     // Campo(2)
    QString destino;   // Campo(3)
    QString cliente;   // Campo(4)
    QString texto;     // Campo(5)
    QString observa;   // Campo(6)
    bool propuesto = false;  // the number is the counter's proposal (drawn again in the unit)
};

// The remembered text of the panel: record 1 of Texto.txt (made empty when missing), or the
// default declaration text when the stored text, trimmed, compares below "0".
QString fTextoLector();

// A number the panel accepts: 1 to 18 digits (it names the filed reader file).
bool fEsNumeroLector(const QString& numero);

// Whether exits to the destination certify (its seCertifica "S").
bool fDestinoCertifica(const QString& destino);
// The pre-check of "Incorporar", from the last row up: a row whose animal is already on an exit
// line of its stay is removed with its notice. True when a remaining row has a census row;
// else "No existe ningún crotal en la Base de Datos". The notices in `avisos`, in order.
bool fPreCompruebaBajaLector(QVector<tCodigoLeido>& filas, clsAvisos& avisos);

// The checks of the codes of a file (the conversions), in their order, before the generation: a
// code is refused when it is already on this document, not in the census, its entry provisional,
// or its withdrawal not accepted; a code read twice is checked (and asked about) once. An animal
// outside the farm's age and stay bands (read once, with the destination's certification) sets
// `fueraTramos` and is still accepted. The accepted codes, trimmed. The withdrawal is asked
// through `preguntas`; a refusal's notice goes to `avisos`.
QStringList fCompruebaCrotalesBaja(const QStringList& codigos, const tDatosBajaLector& d, bool& fueraTramos,
                                   IPreguntas& preguntas, clsAvisos& avisos);

struct tResultadoBajaLector {
    bool grabado = false;
    QString numero;      // the document's number as written
    bool archivado = false;
};

// The generation over the accepted codes: one unit (lines with the census marks and the dam
// remarks, the header of a new document, the counter raised to the number); then the reader
// file `fichero` of the farm's reader folder is filed as FicBajas/<number in 18 digits>.M90.
// A number taken meanwhile by another user's document (a proposal) gives the next free one,
// told after the commit. False with nothing written and the file pending. The error, or the
// notices of the animals passed over and of the new number, in `avisos` for the window to show.
bool pGeneraBajaProvisionalLector(tDatosBajaLector& d, const QStringList& codigos, const QString& fichero,
                                  tResultadoBajaLector& resultado, clsAvisos& avisos);

// Run right before the generation's unit is committed (tests hold a writer there).
std::function<void()>& sAntesDeConfirmarBajaLector();
