#pragma once
// One prescription of the working farm kept by hand: the row read back for the record form,
// whether treatments use it, and its save and delete, each one unit of work on the farm
// connection together with the medicine purchase that goes with it.

#include <QString>

#include "platform/ErroresBD.h"

// What the record form holds (the date dd/mm/yyyy).
struct tReceta {
    QString numero, fecha, medicamento, proveedor, dps, colegiado, observaciones, excepcional;
    double envases = 1;
    bool propuesta = false;  // a new prescription's number as the form made it for "AUT"
};

// How a save ended.
enum class GuardaReceta { Guardada, YaExiste, SinNumero, Error };

// The prescription of that number in the working farm; false when there is none or on error (the
// farm connection's last error in `error`: none when the row is not there).
bool fLeeReceta(const QString& numero, tReceta& receta, clsErrorBD& error);
// Whether the working farm holds a prescription of that number; false too on error (then in
// `error`, which holds none otherwise).
bool fExisteReceta(const QString& numero, clsErrorBD& error);
// Whether a treatment of the working farm names the prescription; false with `usada` untouched
// and the error in `error` when the read failed.
bool fRecetaUsada(const QString& numero, bool& usada, clsErrorBD& error);

// Saves the prescription in one unit. A new one (`nueva`) is refused (YaExiste, nothing
// written) when the farm holds its number by the time the unit writes, unless the number is
// one the form made (`propuesta`): that one is drawn again under the unit's lock and, when
// another user saved it meanwhile, the next free one is stored and given back in
// `receta.numero` (SinNumero, nothing written, when none can be made). A stored one is
// rewritten from the form, keeping its document and taking the count of the treatments that
// name it. Either way its purchase rows are replaced by one, dated as the prescription and
// numbered after the farm's greatest purchase. Error with the back-end's error (Jet number and
// text); nothing is written then.
GuardaReceta fGuardaReceta(tReceta& receta, bool nueva, int& error, QString& descripcion);
// Deletes the prescription and its purchase rows in the working farm, in one unit.
bool fBorraReceta(const QString& numero, int& error, QString& descripcion);
