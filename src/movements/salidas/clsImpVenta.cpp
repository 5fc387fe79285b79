/*
 * Spreads an animal's sale values over its exit line and its exit weights row. fAnadeImpVenta does
 * all its reading first (weights through clsPesos, then the exit line) and only afterwards opens
 * the unit of work for the two updates. Failures gather as texts in m_errores instead of being
 * shown on the spot. fAplicaImpVenta runs this for each item of a collection and moves those texts
 * to the notice list before going on or stopping.
 */
#include "movements/salidas/clsImpVenta.h"

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsColeccion.h"
#include "feeding/clsPesos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

bool clsImpVenta::fExisteLineaSalida() const {
    QVector<QVector<QVariant>> m;
    // The count goes in as the most rows wanted: one row is enough to know that a line exists.
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo FROM CLineGan WHERE Codigo = ? AND IdExp = ?"),
                                  {mCodigo, gConfiguracion().Explotacion.trimmed()}, m, n)) {
        m_errores << S("Ocurrió un error en la busqueda de CLineGan");  // counts as no line
        return false;
    }
    return !m.isEmpty();
}

bool clsImpVenta::fAnadeImpVenta(clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    const QString explo = gConfiguracion().Explotacion.trimmed();
    clsPesos pesos;
    pesos.mCodigo = mCodigo;
    pesos.mGuiaB = mGuiaB;
    m_canal = m_vivo = 0;
    if (!pesos.fDamePesos(avisos)) {
        m_errores << S("Ocurrió un error en la obtención de pesos");
        return false;
    }
    m_canal = pesos.dPesoCanal;
    m_vivo = pesos.dPesoVivo;
    // With a live value of 1000, weights of 250 carcass and 480 live give 1000 / 250 = 4 per kilo;
    // with no carcass weight, 1000 / 480 = 2.08. The final 1 keeps the division defined, and the
    // price is then the whole value.
    const double divisor = m_canal != 0 ? m_canal : m_vivo != 0 ? m_vivo : 1;
    const double precio = dImporVenta / divisor;
    // The farm condition and the values as the message shows them.
    const QString donde = S(" Where Codigo = ") + fEntreComillas(mCodigo) + S(" and GuiaBaja = ") +
                          fEntreComillas(mGuiaB) + S(" And IdExp = ") + fEntreComillas(explo);
    // Without a line the first update is skipped, but the exit weights row still gets its values.
    const bool hayLinea = fExisteLineaSalida();
    QString error;
    {
        // no dialog is open while the unit holds the write lock: a refusal is shown after the rollback
        UnidadTrabajo unidad(con);
        if (!unidad.fValida()) {
            error = con.fUltimaDescripcion();
        } else {
            bool ok = true;
            if (hayLinea &&
                !con.fEjecuta(S("UPDATE CLineGan SET Peso = ?, PtsKilo = ? WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                              {divisor, precio, mCodigo, mGuiaB, explo})) {
                ok = false;
                error = S("Ocurrió un error en la modificación de Importe en CLineGan ") + S("Update CLineGan Set Peso = ") +
                        clsConexionBD::fNumeroSQL(divisor) + S(", PtsKilo = ") + clsConexionBD::fNumeroSQL(precio) + donde;
            }
            if (ok && !con.fEjecuta(S("UPDATE PesosSalida SET PrecioKiloC = ?, PrecioKilo = ? WHERE Codigo = ? AND "
                                      "GuiaBaja = ? AND IdExp = ?"),
                                    {dImporVentaC, dImporVenta, mCodigo, mGuiaB, explo})) {
                ok = false;
                error = S("Ocurrió un error en la modificación de Importe en PesosSalida ") +
                        S("Update PesosSalida Set PrecioKiloC = ") + clsConexionBD::fNumeroSQL(dImporVentaC) +
                        S(", PrecioKilo = ") + clsConexionBD::fNumeroSQL(dImporVenta) + donde;
            }
            if (ok && !unidad.fConfirma()) {
                ok = false;
                error = con.fUltimaDescripcion();
            }
            // Success returns from inside the block; a failure falls out of it, so the unit is
            // already closed when the text is queued.
            if (ok) return true;
        }
    }
    m_errores << error;
    return false;
}

bool fAplicaImpVenta(clsColeccion<clsImpVenta>& coleccion, clsAvisos& avisos) {
    const auto fErrores = [&](const QStringList& errores) {
        for (const QString& e : errores) avisos.pAnade(e, S("ERROR"), Icono::Error);
    };
    for (int i = 0; i < coleccion.size(); ++i) {
        // A fresh object takes just the four inputs, so weights or errors held by the collection's
        // item play no part.
        clsImpVenta v;
        v.mCodigo = coleccion[i].mCodigo;
        v.mGuiaB = coleccion[i].mGuiaB;
        v.dImporVenta = coleccion[i].dImporVenta;
        v.dImporVentaC = coleccion[i].dImporVentaC;
        const bool ok = v.fAnadeImpVenta(avisos);
        // Emptied on success too, because a failed exit line read leaves a text although the
        // animal was written.
        fErrores(v.pSueltaErrores());
        if (!ok) {
            fErrores({S("Ocurrió un error cargando los gasots Venta")});
            return false;
        }
    }
    return true;
}
