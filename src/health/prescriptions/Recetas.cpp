/*
 * Reads, saves and deletes one prescription of the working farm, keeping its ComprasMedica rows in
 * step. Both writes open a unit of work on the gConFiches() connection, run their statements in a
 * chain that stops at the first failure, and confirm as the last step. The save also settles the
 * final number inside that unit, because the one shown on the form may have been taken since.
 * Reads return their error separately, so that a missing row can be told from a failed query.
 */
#include "health/prescriptions/Recetas.h"

#include <QVector>

#include "health/prescriptions/Rutinas.h"
#include "health/treatments/FichaTratamiento.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/UnidadTrabajo.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

}  // namespace

bool fLeeReceta(const QString& numero, tReceta& r, clsErrorBD& error) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    error = {};
    if (numero.trimmed().isEmpty() ||
        !gConFiches().fDameMatriz(S("SELECT NumReceta, Fecha, Medicamento, Proveedor, Dps, Colegiado, Observaciones, "
                                    "Excepcional, Envases FROM Recetas WHERE NumReceta = ? AND IdExp = ?"),
                                  {numero.trimmed(), fExplotacionActual()}, filas, n) ||
        filas.isEmpty()) {
        error = fErrorConexion(gConFiches());
        return false;
    }
    const auto& f = filas[0];
    r.numero = fTexto(f[0]);
    r.fecha = fTextoDeFechaBD(f[1]);
    r.medicamento = fTexto(f[2]);
    r.proveedor = fTexto(f[3]);
    r.dps = fTexto(f[4]);
    r.colegiado = fTexto(f[5]);
    r.observaciones = fTexto(f[6]);
    r.excepcional = fTexto(f[7]);
    // Null packs are read as 0, not as the 1 that a new tReceta starts with.
    r.envases = f[8].isNull() ? 0 : f[8].toDouble();
    return true;
}

bool fExisteReceta(const QString& numero, clsErrorBD& error) {
    const bool hay = gConFiches().fExiste(S("SELECT NumReceta FROM Recetas WHERE NumReceta = ? AND IdExp = ?"),
                                          {numero.trimmed(), fExplotacionActual()});
    error = fErrorConexion(gConFiches());
    return hay;
}

// A false from fExiste can mean no row or a failed read; only the connection's error tells them
// apart. Callers that delete must stop on a false return and not take it as unused.
bool fRecetaUsada(const QString& numero, bool& usada, clsErrorBD& error) {
    clsConexionBD& f = gConFiches();
    const bool hay = f.fExiste(S("SELECT NumIden FROM Tratamientos WHERE NumReceta = ? AND IdExp = ?"),
                               {numero.trimmed(), fExplotacionActual()});
    error = fErrorConexion(f);
    if (!hay && f.fUltimoError() != ErrorBD::Ninguno) return false;
    usada = hay;
    return true;
}

// The lambda does the work and leaves `existe` and `sinNumero` behind, from which the code after
// it picks the outcome. `r` is changed only after the commit, so after a failed save the form
// still holds what the user entered.
GuardaReceta fGuardaReceta(tReceta& r, bool nueva, int& error, QString& descripcion) {
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    QString numero = r.numero.trimmed();
    const QVariant fecha = fFechaParaBD(r.fecha);
    bool existe = false, sinNumero = false;
    UnidadTrabajo unidad(f);
    const bool ok = [&] {
        if (!unidad.fValida()) return false;
        // a number the form made is the farm's next one by the time this unit writes
        if (nueva && r.propuesta) {
            // A copy is needed because fNumRecetaEnUnidad clears its output before it reads the
            // proposal; passing `numero` for both would empty it. If the proposal ends in .0007,
            // has been taken and is the farm's greatest, `numero` comes back ending in .0008, or
            // the next free one.
            const QString propuesto = numero;
            if (!fNumRecetaEnUnidad(f, S("Recetas"), farm, propuesto, numero)) {
                // A failure without a connection error means that no number could be formed, which
                // is reported apart from a failed read.
                sinNumero = f.fUltimoError() == ErrorBD::Ninguno;
                return false;
            }
        }
        // under the unit's lock: what another user saved meanwhile counts
        existe = f.fExiste(S("SELECT NumReceta FROM Recetas WHERE NumReceta = ? AND IdExp = ?"), {numero, farm});
        if (!existe && f.fUltimoError() != ErrorBD::Ninguno) return false;
        if (nueva && existe) return false;
        // The count is taken for the final number, so it has to come after any renumbering.
        clsTratamientos t;
        t.mReceta = numero;
        const int animales = t.fDameNumAni(farm);
        // Ten values in the order of the first ten placeholders of both the INSERT and the UPDATE;
        // number and farm are added at the end. The date appears twice, for FecCompra and for
        // Fecha.
        const QVariantList datos = {r.dps, r.observaciones, r.colegiado.trimmed(), r.excepcional, animales, fecha,
                                    r.medicamento.trimmed(), fecha, r.proveedor.trimmed(), r.envases};
        if (nueva) {
            if (!f.fEjecuta(S("INSERT INTO Recetas (Dps, Observaciones, Colegiado, Excepcional, NumAnimales, FecCompra, "
                              "Medicamento, Fecha, Proveedor, Envases, NumReceta, IdExp) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            datos + QVariantList{numero, farm})) {
                // another user's insert of the same number, committed while this one waited
                existe = f.fUltimoError() == ErrorBD::ClaveDuplicada;
                return false;
            }
        } else if (!existe ||
                   !f.fEjecuta(S("UPDATE Recetas SET Dps = ?, Observaciones = ?, Colegiado = ?, Excepcional = ?, "
                                 "NumAnimales = ?, FecCompra = ?, Medicamento = ?, Fecha = ?, Proveedor = ?, Envases = ? "
                                 "WHERE NumReceta = ? AND IdExp = ?"),
                               datos + QVariantList{numero, farm})) {
            return false;
        }
        // The old purchase rows go before the new one is written, so saving again does not pile
        // them up. The confirmation comes last: if either step fails, the prescription is not
        // stored without its purchase.
        return f.fEjecuta(S("DELETE FROM ComprasMedica WHERE Receta = ? AND IdExp = ?"), {numero, farm}) &&
               fNuevaCompraReceta(f, numero, fecha, r.medicamento.trimmed(), farm) && unidad.fConfirma();
    }();
    if (ok) {
        r.numero = numero;
        return GuardaReceta::Guardada;
    }
    // Reached both when the number was found beforehand and when the INSERT met a duplicate key,
    // so either way the user gets the same answer. The unit is undone here and `error` is left
    // untouched.
    if (nueva && existe) {
        unidad.pAnula();
        return GuardaReceta::YaExiste;
    }
    if (sinNumero) {
        unidad.pAnula();
        return GuardaReceta::SinNumero;
    }
    if (!nueva && !existe && f.fUltimoError() == ErrorBD::Ninguno) {
        // the stored prescription is gone: deleted by another user meanwhile
        unidad.pAnula();
        error = ErrorBD::RegistroBorrado;
        descripcion.clear();
        return GuardaReceta::Error;
    }
    // Whatever is left is a back-end failure, and fCierraUnidad fills in its number and text.
    fCierraUnidad(false, unidad, error, descripcion);
    return GuardaReceta::Error;
}

// Does not ask whether treatments name the prescription, unlike fBorraRecetasSinUso; a caller that
// must keep used ones asks fRecetaUsada first.
bool fBorraReceta(const QString& numero, int& error, QString& descripcion) {
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    UnidadTrabajo unidad(f);
    const bool ok = unidad.fValida() &&
                    f.fEjecuta(S("DELETE FROM Recetas WHERE NumReceta = ? AND IdExp = ?"), {numero.trimmed(), farm}) &&
                    f.fEjecuta(S("DELETE FROM ComprasMedica WHERE Receta = ? AND IdExp = ?"), {numero.trimmed(), farm}) &&
                    unidad.fConfirma();
    return fCierraUnidad(ok, unidad, error, descripcion);
}
