#pragma once
// One treatment of one animal recorded or corrected by hand, with its prescription and its
// medicine purchase: the row read back for the record form, the names its fields show, and
// the save and the delete, each one unit of work on the farm connection.

#include <QDate>
#include <QString>

#include "platform/ErroresBD.h"
#include <QVariant>

class clsConexionBD;
class UnidadTrabajo;

// The key of a treatment of the working farm: animal, medicine and treatment date.
struct tClaveTratamiento {
    QString numIden;
    QString medicamento;
    QDate fecha;
    bool fValida() const { return !numIden.trimmed().isEmpty() && !medicamento.trimmed().isEmpty() && fecha.isValid(); }
};

// What the record form holds (dates as dd/mm/yyyy).
struct tFichaTratamiento {
    QString numIden, fecha, medicamento, naturaleza, proveedor;
    double cantidad = 0;
    QString receta;
    double diasSupresion = 0;
    QString fecSupresion;
    QString colegiado, dps, observaciones, excepcional, fecFin, fecAdquisicion, documento;
    bool recetaPropuesta = false;  // the prescription number is the one the form made
};

// The treatment row of that key in the working farm; false when there is none or on error (the
// farm connection's last error in `error`: none when the row is not there).
bool fLeeFichaTratamiento(const tClaveTratamiento& clave, tFichaTratamiento& ficha, clsErrorBD& error);
// The prescription's part of the form (veterinarian, dosage, observations, exceptional flag,
// purchase date and document) from its row in the working farm; false when there is none.
bool fLeeRecetaFicha(const QString& receta, tFichaTratamiento& ficha);

// The withdrawal date: the treatment date plus the whole days; empty when it is no date.
QString fFechaSupresionFicha(const QString& fecha, double dias);

// Saves the form in one unit. A correction (`anterior` valid) replaces that row; the new row
// always returns to the unlocked part of the treatment book (sheet and order 99999999). The
// purchase of the prescription is written when it has none (its Id the farm's greatest + 1);
// with a veterinarian the prescription row is made, or, for the corrected treatment's own
// prescription, its shown columns and its animal count brought up to date in place (any other
// existing prescription only gets its count). A prescription the correction left (another
// number, or no veterinarian any more) is recounted: its animal count set to the rows still
// naming it, or its row and its purchase deleted when none do. A number the form made
// (`recetaPropuesta`) is drawn again under the unit's lock first: when another user saved it
// meanwhile, the treatment takes the next free one, given in `recetaGuardada`, and never joins
// the other prescription. False with the back-end's error (Jet number and text; error 0 when
// no number could be made); nothing of it is then written.
bool fGuardaFichaTratamiento(const tFichaTratamiento& ficha, const tClaveTratamiento& anterior,
                             const QString& recetaAnterior, int& error, QString& descripcion,
                             QString* recetaGuardada = nullptr);
// Deletes the treatment row of that key in the working farm (its prescription and purchase are
// left as they are).
bool fBorraFichaTratamiento(const tClaveTratamiento& clave, int& error, QString& descripcion);

// Inside the caller's unit: the prescription's animal count set to the treatment rows of the
// farm still naming it, or its row deleted when none do.
bool fRecuentaReceta(clsConexionBD& f, const QString& receta, const QString& farm);
// The end of a unit of work: when `ok` is false, the connection's error (Jet number and text)
// is given back and the unit rolled back. Gives `ok`.
bool fCierraUnidad(bool ok, UnidadTrabajo& unidad, int& error, QString& descripcion);
