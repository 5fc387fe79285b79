// The imputers of the cost and income items: entry costs shared out among the animals of an
// entry, per-day rates frozen into an animal's rows when it leaves, the mass imputations over
// the animals that left in a period, and the initial costs of a selection.

#include <QFileInfo>
#include <QHash>
#include <memory>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/GranjasGastos.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

void pError(clsAvisos& avisos, const QString& mensaje) { avisos.pAnade(mensaje, S("ERROR"), Icono::Error); }

// ---- per-day items of costs and incomes: one engine, two tables ----

struct clsClaseDiaria {
    const char* conceptos;      // concept table whose rates are frozen
    const char* imputaciones;   // the animals' rows
    const char* errorGrabar;    // a statement failed
    const char* errorAsignar;   // unexpected failure of the mass insert
    const char* errorEliminar;  // unexpected failure of the mass delete
};

const clsClaseDiaria kGastosDia = {"GastoVariable", "ImpGastVari", "Ocurrió un error al insertar los gastos variables",
                                   "Ocurrió un error en la asiganción de gastos Animal/día",
                                   "Ocurrió un error en la eliminación de gastos Animal/día"};
const clsClaseDiaria kIngresosDia = {"IngresoConstante", "ImpIngresoConstante",
                                     "Ocurrió un error al insertar los Ingresos Constantes",
                                     "Ocurrió un error en la asiganción de Ingresos Animal/día",
                                     "Ocurrió un error en la eliminación de Ingresos Animal/día"};

using ItemsDiarios = QVector<QPair<QString, double>>;

// Deletes the animal's rows and inserts one per item, in one unit.
bool fGrabaImputacionesAnimal(const clsClaseDiaria& c, const QString& numIden, const ItemsDiarios& items,
                              clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    const QString animal = numIden.trimmed(), farm = fExplotacionGastos();
    UnidadTrabajo u(con);
    // the statements stay prepared for the next animal that leaves
    bool ok = u.fValida() && con.fSentencia(S("DELETE FROM ") + S(c.imputaciones) + S(" WHERE NumIden = ? AND IdExp = ?"),
                                                    {animal, farm});
    if (ok && gTrasBorrarImputaciones()) gTrasBorrarImputaciones()();
    const QString insercion =
        S("INSERT INTO ") + S(c.imputaciones) + S(" (NumIden, Codigo, Importe, IdExp) VALUES (?, ?, ?, ?)");
    for (int i = 0; ok && i < items.size(); ++i)
        ok = con.fSentencia(insercion, {animal, items[i].first, items[i].second, farm});
    if (ok) ok = u.fConfirma();
    if (!ok) {
        u.pAnula();
        pError(avisos, S(c.errorGrabar));
    }
    return ok;
}

bool fImputaDiaria(const clsClaseDiaria& c, const QString& numIden, const QString& fecIni, const QString& fecFin,
                   bool& bError, clsAvisos& avisos) {
    bError = false;
    const clsTasasDiarias t = fTasasDiariasActuales(S(c.conceptos), fecIni, fecFin);
    if (!t.ok) {
        bError = true;
        pError(avisos, S(c.errorGrabar));
        return false;
    }
    if (t.valor == 0) return false;
    bError = !fGrabaImputacionesAnimal(c, numIden, t.items, avisos);
    return !bError;
}

// The exit lines of the working farm from d to h, both days included (whatever the time).
const char* const kBajasPeriodo =
    " FROM HistGana WHERE IdExp = ? AND Alta_Baja = 'B' AND FechaBaja >= ? AND FechaBaja < ?";

struct clsMasiva {
    QString imputaciones;
    QString conceptos;       // concept whose rate becomes the amount (empty: none)
    bool conFecha = false;   // rows dated with the exit line's exit date
    QString errorBorrar, errorInsertar, errorInesperado;
};

bool fPeriodo(const QString& d, const QString& h, QVariantList& valores) {
    const QDate desde = fFechaGastos(d), hasta = fFechaGastos(h);
    if (!desde.isValid() || !hasta.isValid()) return false;
    valores = {fExplotacionGastos(), desde, hasta.addDays(1)};
    return true;
}

void pAvisoInesperado(clsAvisos& avisos, const QString& mensaje) {
    avisos.pAnade(mensaje, S("Atención"), Icono::Error, S("El proceso se abortará"));
}

// Removes (and with insertar gives again) the concept's rows of every animal that left in the
// period, in a unit of its own.
bool fMasiva(const clsMasiva& m, bool insertar, const QString& d, const QString& h, double importe,
             const QString& codigo, bool& bError, clsAvisos& avisos) {
    bError = true;
    QVariantList periodo;
    if (!fPeriodo(d, h, periodo)) {
        pAvisoInesperado(avisos, m.errorInesperado);
        return false;
    }
    clsConexionBD& con = gConFiches();
    UnidadTrabajo u(con);
    if (!u.fValida()) {
        pAvisoInesperado(avisos, m.errorInesperado);
        return false;
    }
    pMarcaTransaccion(true);
    auto falla = [&](const QString& mensaje) {
        u.pAnula();
        pMarcaTransaccion(false);
        pError(avisos, mensaje);
        return false;
    };
    QVariantList v = {fExplotacionGastos(), codigo};
    v += periodo;
    if (!con.fEjecuta(S("DELETE FROM ") + m.imputaciones + S(" WHERE IdExp = ? AND Codigo = ? AND NumIden IN (SELECT Codigo") +
                          S(kBajasPeriodo) + S(")"),
                      v))
        return falla(m.errorBorrar);
    if (gTrasBorrarImputaciones()) gTrasBorrarImputaciones()();
    if (insertar) {
        // one row per animal (and exit date where the rows are dated), however many exit lines
        // (the bound values typed, so the server knows what they are in a select list)
        const QString valores = S("CAST(? AS VARCHAR(4)), CAST(? AS DOUBLE PRECISION)");
        const QString sql =
            m.conFecha
                ? S("INSERT INTO ") + m.imputaciones + S(" (NumIden, Codigo, Importe, Fecha, IdExp) SELECT B.Codigo, ") +
                      valores + S(", B.FechaBaja, B.IdExp FROM (SELECT DISTINCT Codigo, FechaBaja, IdExp") +
                      S(kBajasPeriodo) + S(") B")
                : S("INSERT INTO ") + m.imputaciones + S(" (NumIden, Codigo, Importe, IdExp) SELECT B.Codigo, ") +
                      valores + S(", B.IdExp FROM (SELECT DISTINCT Codigo, IdExp") + S(kBajasPeriodo) + S(") B");
        QVariantList vi = {codigo, importe};
        vi += periodo;
        if (!con.fEjecuta(sql, vi)) return falla(m.errorInsertar);
        if (!m.conceptos.isEmpty() &&
            !con.fEjecuta(S("UPDATE ") + m.conceptos + S(" SET Importe = ? WHERE Codigo = ? AND IdExp = ?"),
                          {importe, codigo, fExplotacionGastos()}))
            return falla(m.errorInsertar);
    }
    const bool confirmado = u.fConfirma();
    pMarcaTransaccion(false);
    if (!confirmado) {
        pAvisoInesperado(avisos, m.errorInesperado);
        return false;
    }
    bError = false;
    avisos.pAnade(S("El proceso se realizó con exito"), S("Atención"), Icono::Informacion);
    return true;
}

clsMasiva fMasivaDiaria(const clsClaseDiaria& c, bool insertar) {
    return {S(c.imputaciones), S(c.conceptos), false, S(c.errorGrabar), S(c.errorGrabar),
            S(insertar ? c.errorAsignar : c.errorEliminar)};
}

const clsClaseDiaria& fClaseDiaria(clsDiarioEstancia::Clase clase) {
    return clase == clsDiarioEstancia::Clase::Ingreso ? kIngresosDia : kGastosDia;
}

}  // namespace

std::function<void()>& gTrasBorrarImputaciones() {
    static std::function<void()> enganche;
    return enganche;
}

// ---- entry costs ----

bool clsGastosComunes::fImputaGastos(const clsColeccion<clsGastosComunes>& miColeccion) {
    m_error = 0;
    m_descripcion.clear();
    if (miColeccion.isEmpty()) return true;
    if (iTotAni == 0) return false;
    // nothing is written when the imputation fails, and the imputer's own values stay as they were
    const double antesImpor = dImpor;
    const QString antesNumIden = mNumIden, antesCodigo = mCodigo, antesObser = mObser, antesIdExp = mIdExp;
    const auto falla = [&] {
        dImpor = antesImpor;
        mNumIden = antesNumIden;
        mCodigo = antesCodigo;
        mObser = antesObser;
        mIdExp = antesIdExp;
        return false;
    };
    UnidadTrabajo u(gConFiches());
    if (!u.fValida()) return falla();
    clsGranjasImputacion granjas;
    // the two statements stay prepared on each farm's connection
    for (const clsGastosComunes& r : miColeccion) {
        // a farm without a file is told after the rollback
        clsConexionBD* con = granjas.fConexion(r.mIdExp, &m_avisos);
        if (!con) return falla();
        dImpor = r.dImpor / iTotAni;
        mNumIden = r.mNumIden;
        mCodigo = r.mCodigo;
        mObser = r.mObser;
        mIdExp = r.mIdExp.trimmed().isEmpty() ? fExplotacionGastos() : r.mIdExp.trimmed();
        const bool ok =
            con->fEjecutaEnCache(S("UPDATE ImpGastComun SET Importe = ?, Observaciones = ? WHERE NumIden = ? AND codigo = ? "
                                   "AND IdExp = ?"),
                                 {dImpor, mObser, mNumIden, mCodigo, mIdExp}) &&
            (con->fFilasAfectadas() > 0 ||
             con->fEjecutaEnCache(S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) VALUES (?, ?, ?, "
                                    "?, ?)"),
                                  {mNumIden, mCodigo, dImpor, mObser, mIdExp}));
        if (!ok) {
            m_error = con->fUltimoError() ? con->fUltimoError() : ErrorBD::Desconocido;
            m_descripcion = con->fUltimaDescripcion();
            return falla();
        }
    }
    return u.fConfirma() || falla();
}

// ---- per-day costs and incomes ----

bool clsDiarioEstancia::fImputa() {
    return fImputaDiaria(fClaseDiaria(m_clase), mNumIden, mFecIni, mFecFin, bError, m_avisos);
}

bool clsDiarioEstancia::fImputaItems(const ItemsDiarios& items) {
    bError = !fGrabaImputacionesAnimal(fClaseDiaria(m_clase), mNumIden, items, m_avisos);
    return !bError;
}

bool clsDiarioEstancia::fInserMasivo(const QString& d, const QString& h, double importe, const QString& codigo) {
    return fMasiva(fMasivaDiaria(fClaseDiaria(m_clase), true), true, d, h, importe, codigo, bError, m_avisos);
}

bool clsDiarioEstancia::fDeleteMasivo(const QString& d, const QString& h, const QString& codigo) {
    return fMasiva(fMasivaDiaria(fClaseDiaria(m_clase), false), false, d, h, 0, codigo, bError, m_avisos);
}

// ---- by-date incomes ----

bool clsIngresosFecha::fInserIngresoMasivo(const QString& d, const QString& h, double importe, const QString& codigo) {
    bool error = false;
    return fMasiva({S("ImporteIngresosFecha"), QString(), true, S("Ocurrió un error al insertar los Ingresos temporal"),
                    S("Ocurrió un error al insertar los Ingresos temporales"),
                    S("Ocurrió un error en la asiganción de Ingresos por Animal")},
                   true, d, h, importe, codigo, error, m_avisos);
}

bool clsIngresosFecha::fDeleteIngresoMasivo(const QString& d, const QString& h, const QString& codigo) {
    bool error = false;
    return fMasiva({S("ImporteIngresosFecha"), QString(), true, S("Ocurrió un error al insertar los Importes temporales"),
                    S("Ocurrió un error al insertar los Importes temporales"),
                    S("Ocurrió un error en la eliminación de Ingresos por Animal")},
                   false, d, h, 0, codigo, error, m_avisos);
}

// ---- initial costs ----

bool clsGastosIni::fImpGasIni(const clsColeccion<clsGastosIni>& mCollecion) {
    if (mCollecion.isEmpty()) return true;
    clsConexionBD& con = gConFiches();
    UnidadTrabajo u(con);
    if (!u.fValida()) return false;
    const int n = mCollecion.size();
    const QString farm = fExplotacionGastos();
    for (const clsGastosIni& r : mCollecion) {
        dImporC = r.dImporC / n;
        dImporT = r.dImporT / n;
        mNumIden = r.mNumIden.trimmed();
        for (const char* tabla : {"Ganado", "HistGana", "CLineGan"})
            if (!con.fEjecuta(S("UPDATE ") + S(tabla) + S(" SET PrecioCompra = ?, Transporte = ? WHERE Codigo = ? AND IdExp = ?"),
                              {dImporC, dImporT, mNumIden, farm}))
                return false;
    }
    return u.fConfirma();
}

clsErrorBD fAnulaConError(UnidadTrabajo& unidad, clsConexionBD& con) {
    const clsErrorBD error{con.fUltimoError() ? con.fUltimoError() : ErrorBD::Desconocido, con.fUltimaDescripcion()};
    unidad.pAnula();
    return error;
}

bool fImputaDiariosEstancia(const QString& codigo, const QString& fecIni, const QString& fecFin, clsAvisos& avisos) {
    clsGastoVariable gasto;
    clsIngresoConst ingreso;
    const std::initializer_list<clsDiarioEstancia*> diarios = {&gasto, &ingreso};
    for (clsDiarioEstancia* d : diarios) {
        d->mNumIden = codigo;
        d->mFecIni = fecIni;
        d->mFecFin = fecFin;
        d->fImputa();
    }
    for (clsDiarioEstancia* d : diarios) avisos.pAnade(d->fAvisos());
    return !gasto.bError && !ingreso.bError;
}
