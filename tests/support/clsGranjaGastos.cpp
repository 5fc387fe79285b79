/*
 * Makes the cost tests' data folder in the constructor: files and installation first, then the
 * schema code on each farm's file, then the session on farm 01. The helpers afterwards write and
 * read through the session's connection, gConFiches(), so they need a fixture whose fValida() is
 * true. Work on another farm's file goes through a short-lived connection opened over the
 * session's. Tests can also plant a trigger that makes chosen inserts fail, and must take it away
 * again themselves.
 */
#include "clsGranjaGastos.h"

#include "common/Globales.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

clsGranjaGastos::clsGranjaGastos(MotorBD motor, const QStringList& granjas)
    : m_datos(std::make_unique<clsDatosPrueba>(motor)) {
    if (!m_datos->fValida()) {
        m_error = m_datos->fError();
        return;
    }
    if (!m_datos->fCreaFicheros(granjas) || !fCreaInstalacionSinAvisos(m_datos->fCarpeta())) {
        m_error = S("installation");
        return;
    }
    // Farm 01 is taken out wherever it stands and put last, so {01, 02} is upgraded as 02, 01, and
    // 01 is never done twice.
    QStringList orden = granjas;
    orden.removeAll(S("01"));
    orden << S("01");
    for (const QString& farm : orden) {
        clsFicherosExplotacion f;
        if (!f.fAbre(m_datos->fCarpeta(), farm)) {
            m_error = S("open ") + farm;
            return;
        }
        // The schema functions work on connections set globally. They are pointed at this farm's
        // files, then reset to an empty set before f closes, so they keep no closed connection.
        // The upgrade's result is held in a variable so that this clean-up also runs when it
        // fails.
        pFijaConexionesEsquema(f.fConexiones());
        pCreaTablasBase();
        const bool actualizada = fActualizaSinAvisos();
        pFijaConexionesEsquema(clsConexionesEsquema());
        f.pCierra();
        if (!actualizada) {
            m_error = S("upgrade ") + farm;
            return;
        }
    }
    if (!m_datos->fAbreSesion(S("01"))) {
        m_error = S("session");
        return;
    }
    gConfiguracion().DecimalesImporte = 2;
    gSesion().formatoImporte = S("###,###,##0.00");
    // The only place where m_valida can become true; each earlier return leaves it false with the
    // failed step in m_error.
    m_valida = gConFiches().fExisteTabla(S("ImpGastComun")) && gConFiches().fExisteTabla(S("HistGana"));
    if (!m_valida) m_error = S("tables missing");
}

// Stops at the first table that fails. Of farm 02 only ImpGastComun is emptied, and m_hoja is not
// reset, so sheet numbers go on rising from test to test.
bool clsGranjaGastos::fVacia() {
    const char* tablas[] = {"Ganado", "HistGana", "CLineGan", "PesosSalida", "DatosTipoPienso", "GastoComun",
                            "GastoVariable", "IngresoConstante", "ImpGastComun", "ImpGastVari", "ImpIngresoConstante",
                            "ImpGastExtra", "ImporteIngresosFecha"};
    for (const char* t : tablas)
        if (!gConFiches().fEjecuta(S("DELETE FROM ") + S(t))) return false;
    clsConexionBD otra;
    if (!otra.fAbreBDSobre(gConFiches(), m_datos->fRuta(S("Fiches02.db")))) return false;
    const bool ok = otra.fEjecuta(S("DELETE FROM ImpGastComun"));
    return ok;
}

bool clsGranjaGastos::fAnimal(const QString& codigo, const QDate& alta, const QDate& baja, double precio,
                              double transporte, const QString& lote, const QString& guiaBaja) {
    clsConexionBD& c = gConFiches();
    // One sheet per animal, with the entry as register 1 and the exit as register 2: the third
    // animal, if it has left, gets (3, 1) and (3, 2).
    ++m_hoja;
    if (!c.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, PrecioCompra, "
                      "Transporte, SerieLote, GuiaAlta) VALUES (?, 1, ?, '01', 'A', ?, ?, ?, ?, 'GA')"),
                    {m_hoja, codigo, alta, precio, transporte, lote}))
        return false;
    // No exit date means the animal is still here: it gets a census row and no exit or CLineGan
    // line.
    if (!baja.isValid())
        return c.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, PrecioCompra, transporte, SerieLote) "
                            "VALUES (?, ?, '01', ?, ?, ?, ?)"),
                          {codigo, codigo.right(4), alta, precio, transporte, lote});
    // Without a guide each animal gets its own, "GB" plus its code; pass the same guide to let
    // several animals leave together. Anio is '2024' whatever the exit date.
    const QString guia = guiaBaja.isEmpty() ? S("GB") + codigo : guiaBaja;
    return c.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, "
                        "PrecioCompra, Transporte, SerieLote, GuiaAlta, GuiaBaja) "
                        "VALUES (?, 2, ?, '01', 'B', ?, ?, ?, ?, ?, 'GA', ?)"),
                      {m_hoja, codigo, alta, baja, precio, transporte, lote, guia}) &&
           c.fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja, PrecioCompra, Transporte) "
                        "VALUES (?, '2024', ?, '01', ?, ?, ?)"),
                      {S("P") + codigo, codigo, guia, precio, transporte});
}

// A table name cannot be a bound value, so it is joined into the SQL; `tabla` must have these five
// columns.
bool clsGranjaGastos::fGastoVariable(const QString& codigo, double importe, const QString& liquidacion,
                                     const QString& tabla) {
    return gConFiches().fEjecuta(S("INSERT INTO ") + tabla +
                                     S(" (Codigo, Nombre, Importe, IdExp, Liquidacion) VALUES (?, ?, ?, '01', ?)"),
                                 {codigo, S("CONCEPTO ") + codigo, importe, liquidacion});
}

bool clsGranjaGastos::fGastoComun(const QString& codigo, const QString& nombre, const QString& farm) {
    return gConFiches().fEjecuta(S("INSERT INTO GastoComun (Codigo, Nombre, IdExp) VALUES (?, ?, ?)"),
                                 {codigo, nombre, farm});
}

// -1 tells a failed read from a count of 0.
int clsGranjaGastos::fCuenta(const QString& sql, const QVariantList& valores) {
    QVariant v;
    if (!gConFiches().fDameValorV(sql, valores, v)) return -1;
    return v.toInt();
}

double clsGranjaGastos::fSuma(const QString& sql, const QVariantList& valores) {
    QVariant v;
    if (!gConFiches().fDameValorV(sql, valores, v)) return -1;
    return v.toDouble();
}

int clsGranjaGastos::fCuentaEn(const QString& farm, const QString& sql, const QVariantList& valores) {
    clsConexionBD c;
    if (!c.fAbreBDSobre(gConFiches(), m_datos->fRuta(S("Fiches") + farm + S(".db")))) return -1;
    QVariant v;
    if (!c.fDameValorV(sql, valores, v)) return -1;
    return v.toInt();
}

// SQLite takes the condition in the trigger's WHEN. PostgreSQL needs a function, which tests it in
// an IF and returns NEW so that other rows go in. The name is fixed, so remove one trigger before
// making the next.
bool clsGranjaGastos::fDisparadorFallo(const QString& condicion, const QString& tabla) {
    clsConexionBD& c = gConFiches();
    if (!fEsServidor())
        return c.fEjecuta(S("CREATE TRIGGER falla BEFORE INSERT ON ") + tabla + S(" WHEN ") + condicion +
                          S(" BEGIN SELECT RAISE(ABORT, 'prueba'); END"));
    return c.fEjecuta(S("CREATE OR REPLACE FUNCTION falla() RETURNS trigger AS $$ BEGIN IF ") + condicion +
                      S(" THEN RAISE EXCEPTION 'prueba'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")) &&
           c.fEjecuta(S("CREATE TRIGGER falla BEFORE INSERT ON ") + tabla + S(" FOR EACH ROW EXECUTE FUNCTION falla()"));
}

// PostgreSQL's DROP TRIGGER must name the table. The function falla stays behind there, which the
// CREATE OR REPLACE above allows for.
bool clsGranjaGastos::fQuitaDisparador(const QString& tabla) {
    return gConFiches().fEjecuta(fEsServidor() ? S("DROP TRIGGER falla ON ") + tabla : S("DROP TRIGGER falla"));
}
