/*
 * Reads, saves and deletes one treatment row of the working farm and keeps its prescription row
 * and medicine purchase in step with it. A save is one unit of work on the farm connection: the
 * old row goes out and the new one in before the purchase, the animal count and the prescription
 * left behind are settled, because the counts are taken from the treatment rows as they stand at
 * that moment. Any failing step returns false, and fCierraUnidad then collects the error and rolls
 * everything back. The two reads run without a unit and fill separate groups of fields in the same
 * form structure.
 */
#include "health/treatments/FichaTratamiento.h"

#include <QVector>

#include "health/prescriptions/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "common/Mensajes.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/TextoFuente.h"

namespace {

// A row the record form writes is not in the treatment book yet.
constexpr double kFueraDeLibro = 99999999;

// A Null column and a column of blanks both come out as an empty string, so the form cannot tell
// them apart.
QString fTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The number of treatment rows naming the prescription in the farm.
bool fCuentaReceta(clsConexionBD& f, const QString& receta, const QString& farm, qint64& n) {
    // The count travels in `n` so that the return value can report a failed read apart from a
    // count of zero, which leads callers to delete rows.
    QVariant v;
    if (!f.fDameValorV(S("SELECT COUNT(*) FROM Tratamientos WHERE NumReceta = ? AND IdExp = ?"), {receta, farm}, v))
        return false;
    n = v.toLongLong();
    return true;
}

}  // namespace

// Call it after the treatment rows have changed, since it counts what is there now. If three rows
// named the prescription and one has gone, NumAnimales becomes 2; if the only one has gone, the
// Recetas row is deleted. Rows are counted, so an animal treated twice under one prescription
// counts twice. A failed count returns before either statement, so a read error cannot delete the
// prescription.
bool fRecuentaReceta(clsConexionBD& f, const QString& receta, const QString& farm) {
    qint64 quedan = 0;
    if (!fCuentaReceta(f, receta, farm, quedan)) return false;
    return quedan > 0 ? f.fEjecuta(S("UPDATE Recetas SET NumAnimales = ? WHERE NumReceta = ? AND IdExp = ?"),
                                   {quedan, receta, farm})
                      : f.fEjecuta(S("DELETE FROM Recetas WHERE NumReceta = ? AND IdExp = ?"), {receta, farm});
}

bool fCierraUnidad(bool ok, UnidadTrabajo& unidad, int& error, QString& descripcion) {
    if (!ok) {
        // The error is copied before pAnula, because the rollback works on the same connection and
        // could replace its last error. On success `error` and `descripcion` keep whatever the
        // caller put in them.
        clsConexionBD& f = unidad.fConexion();
        error = f.fUltimoError();
        descripcion = f.fUltimaDescripcion();
        unidad.pAnula();
    }
    return ok;
}

bool fLeeFichaTratamiento(const tClaveTratamiento& clave, tFichaTratamiento& ficha, clsErrorBD& error) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    error = {};
    // The tests run left to right: an incomplete key skips the query, and `filas` is examined only
    // after a successful read, so filas[0] exists below.
    if (!clave.fValida() ||
        !gConFiches().fDameMatriz(S("SELECT NumIden, FechaTratamiento, Medicamento, Naturaleza, Proveedor, Cantidad, "
                                    "NumReceta, DiasSupresion, FecSupresion, FechaFintrata FROM Tratamientos "
                                    "WHERE NumIden = ? AND Medicamento = ? AND FechaTratamiento = ? AND IdExp = ?"),
                                  {clave.numIden.trimmed(), clave.medicamento.trimmed(), clave.fecha,
                                   fExplotacionActual()},
                                  filas, n) ||
        filas.isEmpty()) {
        error = fErrorConexion(gConFiches());
        return false;
    }
    // The indexes follow the column order of the SELECT, so a column added in the middle shifts
    // those after it. The prescription's other fields are not touched here; fLeeRecetaFicha fills
    // them.
    const auto& r = filas[0];
    ficha.numIden = fTexto(r[0]);
    ficha.fecha = fTextoDeFechaBD(r[1]);
    ficha.medicamento = fTexto(r[2]);
    ficha.naturaleza = fTexto(r[3]);
    ficha.proveedor = fTexto(r[4]);
    ficha.cantidad = r[5].toDouble();
    ficha.receta = fTexto(r[6]);
    ficha.diasSupresion = r[7].toDouble();
    ficha.fecSupresion = fTextoDeFechaBD(r[8]);
    ficha.fecFin = fTextoDeFechaBD(r[9]);
    return true;
}

bool fLeeRecetaFicha(const QString& receta, tFichaTratamiento& ficha) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    // A blank number returns false without a query. On every false return `ficha` is left as it
    // was, so values already in its prescription fields stay there.
    if (receta.trimmed().isEmpty() ||
        !gConFiches().fDameMatriz(S("SELECT Colegiado, Dps, Observaciones, Excepcional, FecCompra, Documento FROM Recetas "
                                    "WHERE NumReceta = ? AND IdExp = ?"),
                                  {receta.trimmed(), fExplotacionActual()}, filas, n) ||
        filas.isEmpty())
        return false;
    const auto& r = filas[0];
    ficha.colegiado = fTexto(r[0]);
    ficha.dps = fTexto(r[1]);
    ficha.observaciones = fTexto(r[2]);
    ficha.excepcional = fTexto(r[3]);
    ficha.fecAdquisicion = fTextoDeFechaBD(r[4]);
    ficha.documento = fTexto(r[5]);
    return true;
}

// Works on the window's text and leaves the rule to fFechaSupresion: "28/02/2023" with 10.7 days
// adds 10 whole days and gives "10/03/2023".
QString fFechaSupresionFicha(const QString& fecha, double dias) {
    const QDate d = fFechaSupresion(fFechaDeTexto(fecha), dias);
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

bool fGuardaFichaTratamiento(const tFichaTratamiento& ficha, const tClaveTratamiento& anterior,
                             const QString& recetaAnterior, int& error, QString& descripcion,
                             QString* recetaGuardada) {
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    QString receta = ficha.receta.trimmed();
    // An empty earlier number never makes `mismaReceta` true, even when the new number is empty
    // too, so such a save skips the steps meant for a kept prescription.
    const QString viejaReceta = recetaAnterior.trimmed();
    // the prescription whose columns the form shows: the one of the treatment corrected, kept
    const bool mismaReceta = !viejaReceta.isEmpty() && viejaReceta.compare(receta, Qt::CaseInsensitive) == 0;
    // It must be declared before the unit: locals are destroyed in reverse order, so this one
    // outlives the unit and its transaction.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(f);
    // The steps sit in a lambda so that each can leave with a plain return false while the
    // function keeps a single exit through fCierraUnidad.
    const bool ok = [&] {
        if (!unidad.fValida()) return false;
        // The number is settled before anything is written, because the statements below store and
        // look up `receta`. A number that was typed in, or that the corrected treatment already
        // had, is kept as it is.
        if (ficha.recetaPropuesta && !receta.isEmpty() && !mismaReceta) {
            const QString propuesta = receta;
            if (!fNumRecetaEnUnidad(f, S("Recetas"), farm, propuesta, receta)) return false;
        }
        // Deleting by the old key and inserting afresh lets a correction change the animal, the
        // medicine or the date, which form the key itself. An invalid `anterior` means a new
        // treatment, and nothing is deleted.
        if (anterior.fValida() &&
            !f.fEjecuta(S("DELETE FROM Tratamientos WHERE NumIden = ? AND Medicamento = ? AND FechaTratamiento = ? "
                          "AND IdExp = ?"),
                        {anterior.numIden.trimmed(), anterior.medicamento.trimmed(), anterior.fecha, farm}))
            return false;
        // the purchase of the corrected prescription is made again with the new date
        if (mismaReceta &&
            !f.fEjecuta(S("DELETE FROM ComprasMedica WHERE Receta = ? AND IdExp = ?"), {viejaReceta, farm}))
            return false;
        // the withdrawal date always follows from the date and the days shown
        if (!f.fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, DiasSupresion, Naturaleza, "
                          "Proveedor, Cantidad, NumReceta, FecSupresion, NumOrden, NumHoja, FechaFintrata, IdExp) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {ficha.numIden.trimmed(), ficha.medicamento.trimmed(), fFechaParaBD(ficha.fecha),
                         ficha.diasSupresion, ficha.naturaleza.trimmed(), ficha.proveedor.trimmed(), ficha.cantidad,
                         receta, fFechaParaBD(fFechaSupresionFicha(ficha.fecha, ficha.diasSupresion)), kFueraDeLibro,
                         kFueraDeLibro, fFechaParaBD(ficha.fecFin), farm}))
            return false;
        // one purchase per prescription and farm, numbered after the farm's greatest
        if (!f.fExiste(S("SELECT Id FROM ComprasMedica WHERE Receta = ? AND IdExp = ?"), {receta, farm})) {
            // fExiste gives false both when there is no row and when the query failed. The last
            // error separates the two, so a failed lookup ends the save instead of adding a
            // purchase.
            if (f.fUltimoError() != ErrorBD::Ninguno) return false;
            if (!fNuevaCompraReceta(f, receta, fFechaParaBD(ficha.fecAdquisicion), ficha.medicamento.trimmed(), farm))
                return false;
        }
        // Without a veterinarian no Recetas row is created or has its form columns updated,
        // although the treatment and its purchase are still written.
        const bool conVeterinario = !ficha.colegiado.trimmed().isEmpty();
        if (conVeterinario) {
            // Counted after the delete and the insert, so the row just saved is included: a
            // prescription with 3 treatments that gains this one gets 4, while correcting one of
            // its own 3 leaves 3.
            qint64 animales = 0;
            if (!fCuentaReceta(f, receta, farm, animales)) return false;
            if (animales != 0) {
                if (f.fExiste(S("SELECT NumReceta FROM Recetas WHERE NumReceta = ? AND IdExp = ?"), {receta, farm})) {
                    // another prescription the treatment joins keeps its own data: its count only
                    if (!mismaReceta) {
                        if (!f.fEjecuta(S("UPDATE Recetas SET NumAnimales = ? WHERE NumReceta = ? AND IdExp = ?"),
                                        {animales, receta, farm}))
                            return false;
                    }
                    // what the form does not show (medicine, date, supplier, packs) stays
                    else if (!f.fEjecuta(S("UPDATE Recetas SET NumAnimales = ?, Dps = ?, Observaciones = ?, Colegiado = ?, "
                                      "Excepcional = ?, Documento = ?, FecCompra = ? WHERE NumReceta = ? AND IdExp = ?"),
                                    {animales, ficha.dps, ficha.observaciones, ficha.colegiado.trimmed(),
                                     ficha.excepcional, ficha.documento, fFechaParaBD(ficha.fecAdquisicion), receta,
                                     farm}))
                        return false;
                } else {
                    // As with the purchase, the row is taken as absent only when the lookup left
                    // no error.
                    if (f.fUltimoError() != ErrorBD::Ninguno) return false;
                    // A new prescription takes its medicine, date and supplier from this treatment
                    // and starts with 0 packs; the updates above leave those four columns alone.
                    if (!f.fEjecuta(S("INSERT INTO Recetas (NumReceta, Dps, Observaciones, Colegiado, Excepcional, "
                                      "Documento, FecCompra, NumAnimales, IdExp, Medicamento, Fecha, Proveedor, Envases) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                                    {receta, ficha.dps, ficha.observaciones, ficha.colegiado.trimmed(), ficha.excepcional,
                                     ficha.documento, fFechaParaBD(ficha.fecAdquisicion), animales, farm,
                                     ficha.medicamento.trimmed(), fFechaParaBD(ficha.fecha), ficha.proveedor.trimmed()}))
                        return false;
                }
            }
        }
        // the prescription this treatment left: counted again, gone when no treatment names it,
        // and its purchase with it; while others name it, its purchase stays
        if (!viejaReceta.isEmpty() && (!mismaReceta || !conVeterinario)) {
            // Moving a treatment from prescription A to B, when A named two rows, leaves A with a
            // count of 1 and its purchase. If A named only this row, the count is 0 and both its
            // row and its purchase go.
            if (!fRecuentaReceta(f, viejaReceta, farm)) return false;
            // Counted again because fRecuentaReceta does not hand its number back. For a kept
            // prescription this is skipped, since its purchase was already made again above.
            qint64 quedan = 0;
            if (!mismaReceta && (!fCuentaReceta(f, viejaReceta, farm, quedan) ||
                                 (quedan == 0 && !f.fEjecuta(S("DELETE FROM ComprasMedica WHERE Receta = ? AND IdExp = ?"),
                                                             {viejaReceta, farm}))))
                return false;
        }
        // The commit is the last step and its result is the result of the save, so a failed commit
        // is reported like any failed statement.
        return unidad.fConfirma();
    }();
    // Given back only after the commit, so the caller does not receive a number that was rolled
    // back.
    if (ok && recetaGuardada) *recetaGuardada = receta;
    return fCierraUnidad(ok, unidad, error, descripcion);
}

bool fBorraFichaTratamiento(const tClaveTratamiento& clave, int& error, QString& descripcion) {
    clsConexionBD& f = gConFiches();
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(f);
    // The chain stops at the first failure, so the commit is reached only after the delete has
    // succeeded, and fCierraUnidad reads the error of the step that failed.
    const bool ok = unidad.fValida() &&
                    f.fEjecuta(S("DELETE FROM Tratamientos WHERE NumIden = ? AND Medicamento = ? AND FechaTratamiento = ? "
                                 "AND IdExp = ?"),
                               {clave.numIden.trimmed(), clave.medicamento.trimmed(), clave.fecha, fExplotacionActual()}) &&
                    unidad.fConfirma();
    return fCierraUnidad(ok, unidad, error, descripcion);
}
