/*
 * Writes the sale weights and prices of outgoing animals to PesosSalida, and carries the purchase
 * weight into HistGana and Ganado and both weights into the animal's first and last weighing in
 * Pesadas. fAnadePesos does this for one animal and reports its errors, while fAnadePesosDocumento
 * does it in blocks for a whole document inside the caller's unit. In both, a weight of zero means
 * there is nothing to write for it, so stored values stay. The reading methods look rows up by
 * mCodigo and mGuiaB, which must be set before the call, and by the configured farm. The free
 * functions at the end keep a farm's maximum weight, on the tables connection.
 */
#include "feeding/clsPesos.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <functional>
#include <QStringList>
#include <cmath>

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "feeding/clsPesadas.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"
#include "platform/TextoFuente.h"

namespace {

// Text that does not parse gives an invalid date, which the callers take as "no date" and not as
// an error.
QDate fFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

void pError(clsAvisos& avisos, const QString& texto) { avisos.pAnade(texto, QStringLiteral("ERROR"), Icono::Error); }

QString fFarm() { return gConfiguracion().Explotacion; }

// The values go in as farm, animal, date, kilos, description, code, pen. fAjustaPesada and the
// seven-value rows of fAnadePesosDocumento both depend on this order.
const char* const kInsertaPesada =
    "INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES (?, ?, ?, ?, ?, ?, ?)";

// The animal's weighing of that description brought to the kilos: the stored one keeps its
// date, code and pen; else a new one on `fecha` (none written without a date).
bool fAjustaPesada(clsConexionBD& con, const QString& animal, const QString& descripcion, double kilos,
                   const QString& fecha, const QString& corral) {
    // (kept prepared: an exit document runs them once per animal)
    bool fechada = false;  // the first such weighing has a date
    // Kept apart from `fechada` because a stored row without a date is not updated: it falls
    // through to the insert, as if there were none.
    bool hay = false;
    if (!con.fLeeFilas(S("SELECT Fecha FROM Pesadas WHERE CodAnimal = ? AND IdExp = ? AND Descripcion = ?"),
                       {animal, fFarm(), descripcion}, [&](const clsFilaLeida& f) {
                           hay = true;
                           fechada = f.fFecha(0).isValid();
                           // Stops after the first row, so that row alone decides between update
                           // and insert.
                           return false;
                       }))
        return false;
    // The update has no date in its condition, so it sets the kilos of every row of the animal
    // with that description, not just the one read.
    if (hay && fechada)
        return con.fEjecutaEnCache(S("UPDATE Pesadas SET Kilos = ? WHERE CodAnimal = ? AND IdExp = ? AND Descripcion = ?"),
                            {kilos, animal, fFarm(), descripcion});
    const QDate dia = fFecha(fecha);
    // A missing date is not a failure: answering true lets the caller's other writes stand.
    if (!dia.isValid()) return true;
    QString codigo;
    // The code can be drawn only while a unit is open on the connection, so callers must have
    // opened theirs before coming here.
    if (!clsPesadas::fDameCodPesada(con, codigo)) return false;
    return con.fEjecutaEnCache(S(kInsertaPesada),
                        {fFarm(), animal, dia, kilos, descripcion, codigo, corral.isNull() ? QStringLiteral("") : corral});
}

}  // namespace

// Share of each of `n` heads, to three decimals; no heads gives 0. The shares need not add up to
// the total: 100 among 3 gives 33.333 each, 99.999 together.
double clsPesos::fReparte(double total, int n) {
    if (n <= 0) return 0;
    // Scaled by 1000 so that rounding to a whole number keeps three decimals: 0.0625 for one head
    // becomes 62.5, rounds to 62 and returns 0.062.
    const double v = total / n * 1000.0;
    // halves to the even digit (the default rounding mode)
    return std::nearbyint(v) / 1000.0;
}

namespace {

// Run just before kInsertaPesos with the same animal, guide and farm, so that saving again
// replaces the row instead of adding a second one.
const char* const kBorraPesos = "DELETE FROM PesosSalida WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?";
const char* const kInsertaPesos =
    "INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC, IdExp) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
// Serves both as the text written and as the key by which the weighing is found again, so changing
// it would leave stored rows unmatched.
const char* const kUltimaPesada = "Ultima Pesada";

}  // namespace

namespace {

// The animals' weighings of that description as fAjustaPesada finds them: 1 every one dated,
// 0 none, -1 some of each (keyed by the code in upper case).
bool fLeeFechadas(clsConexionBD& con, const QString& farm, const QString& descripcion, const QStringList& animales,
                  QHash<QString, int>& fechadas) {
    return fPorBloquesPesadas(animales, [&](const QStringList& bloque, const QString& marcas) {
        QVariantList v{farm, descripcion};
        for (const QString& c : bloque) v << c;
        return con.fLeeFilas(S("SELECT CodAnimal, Fecha FROM Pesadas WHERE IdExp = ? AND Descripcion = ? AND CodAnimal IN (%1)")
                                 .arg(marcas),
                             v, [&](const clsFilaLeida& f) {
                                 // The first row sets 1 or 0 and a differing one turns it into -1,
                                 // which then stays, since neither 0 nor 1 equals it. Dated,
                                 // undated, dated gives 1, -1, -1. An animal without rows gets no
                                 // entry, and the caller reads that as 0.
                                 const int fechada = f.fFecha(1).isValid() ? 1 : 0;
                                 const QString clave = f.fTexto(0).toUpper();
                                 auto it = fechadas.find(clave);
                                 if (it == fechadas.end()) fechadas.insert(clave, fechada);
                                 else if (*it != fechada) *it = -1;
                                 return true;
                             });
    });
}

}  // namespace

// Gives all the codes the same guide, live weight and price. The limits of fAnadePesosDocumento
// apply: a unit must be open and no code may come twice.
bool clsPesos::fAnadePesosVarios(const QStringList& codigos, const QString& guia, double vivo, double precio) {
    QVector<clsPesos> animales;
    animales.reserve(codigos.size());
    for (const QString& c : codigos) {
        clsPesos p;
        p.mCodigo = c;
        p.mGuiaB = guia;
        p.dPesoVivo = vivo;
        p.dPrecioK = precio;
        animales << p;
    }
    return fAnadePesosDocumento(animales);
}

// Reads the state of the weighings first, then replaces the sale rows, sets the purchase weights
// and writes the weighings. `primeraNueva` receives the index of the first element that took, or
// may have taken, a new weighing code; it is -1 when there is none or when the call fails.
bool clsPesos::fAnadePesosDocumento(const QVector<clsPesos>& animales, int* primeraNueva) {
    int primera = -1;
    if (primeraNueva) *primeraNueva = -1;
    clsConexionBD& con = gConFiches();
    QStringList todos;
    for (const clsPesos& p : animales) todos << p.mCodigo;
    // Repeated codes are refused because the weighing states are keyed by upper-case code and read
    // once: two elements for one animal would both act on the same state.
    if (!con.fEnTransaccion() || !fCodigosUnaVez(todos)) return false;
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    const auto falla = [&] {
        unidad.pAnula();
        return false;
    };
    const QString farm = fFarm();
    const QString descripciones[2] = {S("Primera Pesada"), S(kUltimaPesada)};
    // the sale rows replaced, the purchase weights, and which animals' weighings are dated
    QMap<QString, QStringList> borrar;  // guide -> its animals' codes
    QVector<QVariantList> ventas;
    QVector<QPair<double, QString>> compras;
    // Index 0 is the purchase weight with the first weighing, index 1 the live weight with the
    // last one; descripciones, fechadas and kilos use the same indexes.
    QStringList conPeso[2];
    for (const clsPesos& p : animales) {
        // Without a carcass or live weight, or with a blank guide, the animal's stored sale row is
        // neither deleted nor rewritten.
        if ((p.dPesoCanal != 0 || p.dPesoVivo != 0) && !p.mGuiaB.trimmed().isEmpty()) {
            borrar[p.mGuiaB] << p.mCodigo;
            ventas << QVariantList{p.mCodigo, p.mGuiaB, p.dPesoCanal, p.dPesoVivo, p.dPrecioK,
                                   p.mNumsacri.isNull() ? QStringLiteral("") : p.mNumsacri, p.dPrecioKC, farm};
        }
        if (p.dPesoCompra != 0) compras << qMakePair(p.dPesoCompra, p.mCodigo), conPeso[0] << p.mCodigo;
        if (p.dPesoVivo != 0) conPeso[1] << p.mCodigo;
    }
    QHash<QString, int> fechadas[2];
    for (int d = 0; d < 2; ++d)
        if (!fLeeFechadas(con, farm, descripciones[d], conPeso[d], fechadas[d])) return falla();
    // The old rows must go before the insert below, or an animal sold again under the same guide
    // would end with two.
    for (auto g = borrar.cbegin(); g != borrar.cend(); ++g)
        if (!fPorBloquesPesadas(*g, [&](const QStringList& bloque, const QString& marcas) {
                QVariantList v{g.key(), farm};
                for (const QString& c : bloque) v << c;
                return con.fEjecutaEnCache(S("DELETE FROM PesosSalida WHERE GuiaBaja = ? AND IdExp = ? AND Codigo IN (%1)").arg(marcas), v);
            }))
            return falla();
    // The 8 is the number of values per row and must match both the column list and the order in
    // which `ventas` was filled.
    if (!fInsertaFilasBloques(con, S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, "
                              "PrecioKiloC, IdExp) VALUES "),
                       8, ventas) ||
        !fActualizaPorValor(con, S("UPDATE HistGana SET PesoCompra = ? WHERE IdExp = ? AND Codigo IN (%1)"), {farm}, compras) ||
        !fActualizaPorValor(con, S("UPDATE Ganado SET PesoCompra = ? WHERE IdExp = ? AND Codigo IN (%1)"), {farm}, compras))
        return falla();
    // each animal's first, then last weighing, the animals in turn: a dated one brought to the
    // kilos, else a new one numbered (held back, written before a code that is read again); an
    // animal with dated and undated ones as fAjustaPesada finds them, after the rows held back
    const QString inserta = fCabeceraFilas(S(kInsertaPesada));
    clsCodigosPesada codigos;
    QVector<QVariantList> nuevas;
    QVector<QPair<double, QString>> kilos[2];
    const auto escribeNuevas = [&] {
        const bool ok = fInsertaFilasBloques(con, inserta, 7, nuevas);
        nuevas.clear();
        return ok;
    };
    // The animals are the outer loop so that codes run animal by animal: if the largest stored is
    // 0041 and two animals need both weighings, the first gets 0042 and 0043, the second 0044 and
    // 0045.
    for (int i = 0; i < animales.size(); ++i)
        for (int d = 0; d < 2; ++d) {
            const clsPesos& p = animales[i];
            const double k = d == 0 ? p.dPesoCompra : p.dPesoVivo;
            if (k == 0) continue;
            const QString& fecha = d == 0 ? p.mFecha : p.mFechaBaja;
            const int estado = fechadas[d].value(p.mCodigo.toUpper(), 0);
            // A dated weighing takes no code and keeps its date; its new kilos wait for the block
            // update at the end.
            if (estado > 0) {
                kilos[d] << qMakePair(k, p.mCodigo);
                continue;
            }
            if (estado < 0) {
                if (primera < 0) primera = i;  // (it may take one)
                // The held-back rows go in first because fAjustaPesada draws its code from the
                // table: it would not see the codes they already hold and could give one of them
                // again.
                if (!escribeNuevas() || !fAjustaPesada(con, p.mCodigo, descripciones[d], k, fecha, p.mCorral)) return falla();
                // fAjustaPesada may have used a code this counter knows nothing of, so counting on
                // from memory could repeat it.
                codigos = clsCodigosPesada();  // the next code read again
                continue;
            }
            const QDate dia = fFecha(fecha);
            // As in fAjustaPesada, a new weighing without a valid date is passed over and the save
            // goes on.
            if (!dia.isValid()) continue;
            QString codigo;
            // When the next code will be read from the table, the held-back rows must already be
            // there, or the largest code found would be too low.
            if ((!codigos.fEnMemoria(con) && !escribeNuevas()) || !codigos.fSiguiente(con, codigo)) return falla();
            nuevas << QVariantList{farm, p.mCodigo, dia, k, descripciones[d], codigo,
                                   p.mCorral.isNull() ? QStringLiteral("") : p.mCorral};
            if (primera < 0) primera = i;
        }
    if (!escribeNuevas()) return falla();
    // The animals in kilos[d] received no new row of that description, so these updates touch just
    // the weighings that were stored before.
    for (int d = 0; d < 2; ++d)
        if (!fActualizaPorValor(con, S("UPDATE Pesadas SET Kilos = ? WHERE IdExp = ? AND Descripcion = ? AND CodAnimal IN (%1)"),
                                {farm, descripciones[d]}, kilos[d]))
            return falla();
    if (!unidad.fConfirma()) return false;
    // Set only once the unit is confirmed, so a failed call leaves the caller with -1.
    if (primeraNueva) *primeraNueva = primera;
    return true;
}

// Saves the weights of a whole lot, all or nothing: the outer unit is confirmed only if each
// animal's own fAnadePesos succeeded, and the loop stops at the first failure.
bool clsPesos::fGrabaReparto(const QVector<clsPesos>& lote, clsAvisos& avisos) {
    UnidadTrabajo unidad(gConFiches());
    bool ok = unidad.fValida();
    for (const clsPesos& p : lote) {
        if (!ok) break;
        clsPesos pesos;
        pesos.mCodigo = p.mCodigo.trimmed();
        pesos.mGuiaA = p.mGuiaA.trimmed();
        pesos.mGuiaB = p.mGuiaB.trimmed();
        // fAnadePesos deletes and reinserts the whole sale row, so the stored prices and mNumsacri
        // are loaded first or they would be lost. The new weights must be assigned after this
        // call, which resets the carcass and live weights.
        ok = pesos.fDamePesos(avisos);
        pesos.dPesoCanal = p.dPesoCanal;
        pesos.dPesoVivo = p.dPesoVivo;
        pesos.dPesoCompra = p.dPesoCompra;
        pesos.mFecha = p.mFecha;
        pesos.mFechaBaja = p.mFechaBaja;
        pesos.mCorral = p.mCorral;
        ok = ok && pesos.fAnadePesos(avisos);
    }
    return ok && unidad.fConfirma();
}

bool clsPesos::fAnadePesos(clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    // Filled inside the unit's block but shown after it, so the notice is added once the unit has
    // ended.
    QString mensaje;
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        if (ok && (dPesoCanal != 0 || dPesoVivo != 0) && !mGuiaB.trimmed().isEmpty()) {
            if (!con.fEjecutaEnCache(S(kBorraPesos), {mCodigo, mGuiaB, fFarm()})) {
                ok = false;
                mensaje = S("1º. Ocurrió un error en la insercion de pesos");
            } else if (!con.fEjecutaEnCache(S(kInsertaPesos),
                                     {mCodigo, mGuiaB, dPesoCanal, dPesoVivo, dPrecioK,
                                      mNumsacri.isNull() ? QStringLiteral("") : mNumsacri, dPrecioKC, fFarm()})) {
                ok = false;
                mensaje = S("2º. Ocurrió un error en la insercion de pesos");
            }
        }
        // Both updates go by animal and farm alone, so every history line of the animal in the
        // farm takes the new purchase weight, not just that of one stay.
        if (ok && dPesoCompra != 0) {
            if (!con.fEjecutaEnCache(S("UPDATE HistGana SET PesoCompra = ? WHERE Codigo = ? AND IdExp = ?"),
                              {dPesoCompra, mCodigo, fFarm()}) ||
                !con.fEjecutaEnCache(S("UPDATE Ganado SET PesoCompra = ? WHERE Codigo = ? AND IdExp = ?"),
                              {dPesoCompra, mCodigo, fFarm()})) {
                ok = false;
                mensaje = S("3º. Ocurrió un error en la Modificación Peso de Compra");
            }
            if (ok && !fAjustaPesada(con, mCodigo, S("Primera Pesada"), dPesoCompra, mFecha, mCorral)) {
                ok = false;
                mensaje = clsPesadas::fErrorCodPesada(con);
            }
        }
        // Does not depend on the guide: a live weight given with a blank guide writes no sale row
        // but still adjusts the last weighing.
        if (ok && dPesoVivo != 0 && !fAjustaPesada(con, mCodigo, S(kUltimaPesada), dPesoVivo, mFechaBaja, mCorral)) {
            ok = false;
            mensaje = clsPesadas::fErrorCodPesada(con);
        }
        ok = ok && unidad.fConfirma();
    }
    if (!mensaje.isEmpty()) pError(avisos, mensaje);
    return ok;
}

// Clears the fields before reading, so an animal without a sale row ends with zeros and true;
// false means the read failed. dPesoCompra is not touched, as fPesosInicio loads it.
bool clsPesos::fDamePesos(clsAvisos& avisos) {
    dPesoCanal = dPesoVivo = dPrecioK = dPrecioKC = 0;
    mNumsacri.clear();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC FROM PesosSalida "
                                    "WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                                  {mCodigo, mGuiaB, fFarm()}, filas, n)) {
        pError(avisos, S("Ocurrió un error en la bísqueda de Pesos"));
        return false;
    }
    if (filas.isEmpty()) return true;
    const QVector<QVariant>& f = filas.first();
    dPesoCanal = f.value(0).toDouble();
    dPesoVivo = f.value(1).toDouble();
    dPrecioK = f.value(2).toDouble();
    mNumsacri = f.value(3).toString();
    dPrecioKC = f.value(4).toDouble();
    return true;
}

// Takes the purchase weight from the history line of this exit guide; with no such line it is 0
// and the answer is still true.
bool clsPesos::fPesosInicio(clsAvisos& avisos) {
    dPesoCompra = 0;
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT PesoCompra FROM HistGana WHERE codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                                  {mCodigo, mGuiaB, fFarm()}, filas, n)) {
        pError(avisos, S("Ocurrió un error en la búsqueda de Pesos de compra"));
        return false;
    }
    if (!filas.isEmpty()) dPesoCompra = filas.first().value(0).toDouble();
    return true;
}

// With an exit guide, counts from entry to exit on the history line; without one, from the census
// entry date to today. In on 1 March and out on 31 March gives 30. A missing row or date gives 0,
// and so does a failed read, which also adds a notice.
double clsPesos::fDiasExplotacion(clsAvisos& avisos) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    const bool salida = !mGuiaB.trimmed().isEmpty();
    const bool ok = salida ? gConFiches().fDameMatriz(S("SELECT FechaAlta, FechaBaja FROM HistGana WHERE Codigo = ? AND "
                                                        "GuiaBaja = ? AND Alta_Baja = 'B' AND IdExp = ?"),
                                                      {mCodigo, mGuiaB, fFarm()}, filas, n)
                           : gConFiches().fDameMatriz(S("SELECT FechaAlt FROM ganado WHERE Codigo = ? AND IdExp = ?"),
                                                      {mCodigo, fFarm()}, filas, n);
    if (!ok) {
        pError(avisos, S("Ocurrió un error en la búsqueda de días en Explotación"));
        return 0;
    }
    if (filas.isEmpty()) return 0;
    const QDate alta = fFechaDeValor(filas.first().value(0));
    const QDate baja = salida ? fFechaDeValor(filas.first().value(1)) : QDate::currentDate();
    if (!alta.isValid() || !baja.isValid()) return 0;
    // The absolute value keeps the count positive when the two dates are stored in reverse order.
    return std::abs(static_cast<double>(alta.daysTo(baja)));
}

bool clsPesos::fMuestraEstado(clsAvisos& avisos) {
    // Both reads run before either result is tested, so that if both fail both notices are added.
    const bool pesos = fDamePesos(avisos);
    const bool inicio = fPesosInicio(avisos);
    if (!pesos || !inicio) return false;
    dDiasExplo = fDiasExplotacion(avisos);
    // The display hook is optional; without it the values are still loaded into the object.
    if (gEnganches().pMuestraConsultaPesos) gEnganches().pMuestraConsultaPesos(dPesoCompra, dPesoCanal, dPesoVivo, dDiasExplo);
    return true;
}

// Lowers a total weight whose average per head exceeds the farm's maximum, taking off half the
// excess rather than cutting to the maximum. For 6600 over 10 heads with a maximum of 600, the
// average 660 becomes 630 and the result is 6300. A failed read adds a notice and returns the
// weight unchanged.
double fAjustaPesoMaximo(double peso, int cabezas, clsAvisos& avisos) {
    const QString farm = gConfiguracion().Explotacion.trimmed();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    // the farm as its two-character code; a row stored as the farm's number counts too
    if (!gConTablas().fDameMatriz(S("SELECT PesoMax FROM PesoMaximo WHERE Explotacion = ? OR Explotacion = ? "
                                    "ORDER BY Explotacion"),
                                  {fCodigoFicheroExplotacion(farm).isEmpty() ? farm : fCodigoFicheroExplotacion(farm),
                                   fIdExplotacion(farm)},
                                  filas, n)) {
        avisos.pAnadeErrorBD(fErrorConexion(gConTablas()));
        return peso;
    }
    if (filas.isEmpty()) return peso;
    const double maximo = filas.first().value(0).toDouble();
    // A maximum of 0 counts as no limit, and testing the heads here avoids dividing by zero below.
    if (maximo == 0 || cabezas == 0) return peso;
    const double media = peso / cabezas;
    if (media - maximo > 0) return (media - (media - maximo) / 2) * cabezas;
    return peso;
}

// Looks under both the farm's code and its number, the two forms fAjustaPesoMaximo accepts, so a
// row stored either way is found.
bool fExistePesoMaximo(const QString& codigo, const QString& id) {
    return gConTablas().fExiste(QStringLiteral("SELECT Explotacion FROM PesoMaximo WHERE Explotacion = ? OR Explotacion = ?"),
                                {codigo, id});
}

bool fGuardaPesoMaximo(const QString& elCodigo, const QString& codigo, const QString& id, double peso, int& error,
                       QString& descripcion) {
    clsConexionBD& con = gConTablas();
    error = 0;
    descripcion.clear();
    UnidadTrabajo unidad(con);
    bool ok = unidad.fValida();
    if (ok && !elCodigo.trimmed().isEmpty())
        ok = con.fEjecuta(QStringLiteral("DELETE FROM PesoMaximo ") + elCodigo) &&
             con.fEjecuta(QStringLiteral("DELETE FROM PesoMaximo WHERE Explotacion = ? OR Explotacion = ?"), {codigo, id});
    // The new row is stored under `codigo`, never under `id`. It shares the unit with the deletes,
    // so if it is refused the earlier maximum remains.
    ok = ok && con.fEjecuta(QStringLiteral("INSERT INTO PesoMaximo (Explotacion, PesoMax) VALUES (?, ?)"), {codigo, peso});
    if (!ok) {
        // The error is copied out while the unit is still open, before ending it can run anything
        // else on the connection.
        error = con.fUltimoError();
        descripcion = con.fUltimaDescripcion();
    }
    return ok && unidad.fConfirma();
}
