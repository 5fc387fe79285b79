/*
 * Reads and stores the expense concepts of a farm, and the amounts an animal has under them,
 * through the shared connection gConFiches(). The list readers fill vectors of tConceptoGasto, and
 * the two saves run inside a UnidadTrabajo so that their lines are confirmed together. Functions
 * that take a clsErrorBD set it only when they fail. The lookups by code leave their results to
 * the caller's variables and return whether they found something.
 */
#include "economics/ConceptosGastos.h"

#include <QSqlQuery>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/RegistrosGastos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Loads the farm's concepts first and then, when an animal is given, looks up its amount for each
// one. A null animal means the plain list, with amounts and remarks left as invalid QVariants.
bool fLeeComunes(const QString& idExp, const QString* animal, QVector<tConceptoGasto>& conceptos) {
    conceptos.clear();
    clsConexionBD& con = gConFiches();
    bool ok = false;
    QSqlQuery q = con.fConsulta(S("SELECT Codigo, Nombre FROM GastoComun WHERE IdExp = ? ORDER BY Codigo"), {idExp}, ok);
    while (ok && q.next()) conceptos.append({q.value(0).toString(), q.value(1).toString(), QVariant(), QVariant()});
    if (!ok || !animal) return ok;
    for (tConceptoGasto& c : conceptos) {
        QSqlQuery r = con.fConsulta(
            S("SELECT Importe, Observaciones FROM ImpGastComun WHERE NumIden = ? AND codigo = ? AND IdExp = ?"),
            {*animal, c.codigo, idExp}, ok);
        // Stops at the first failed query. The list then holds all the concepts but only some of
        // the amounts, so it counts only when the function returns true.
        if (!ok) return false;
        // A concept without a row for this animal stays in the list with its amount unset, which
        // is different from an amount of 0.
        if (r.next()) {
            c.importe = r.value(0);
            c.observaciones = r.value(1);
        }
    }
    return true;
}

}  // namespace

bool fLeeGastosComunes(const QString& idExp, const QString* animal, QVector<tConceptoGasto>& conceptos,
                       clsErrorBD& error) {
    if (fLeeComunes(idExp, animal, conceptos)) return true;
    error = fErrorConexion(gConFiches());
    return false;
}

// Replaces the animal's whole set of lines: a concept missing from lineas loses its stored row,
// and an empty lineas leaves the animal with none.
bool fGrabaGastosComunesAnimal(const QString& idExp, const QString& animal, const QVector<tConceptoGasto>& lineas,
                               clsErrorBD& error) {
    clsConexionBD& con = gConFiches();
    UnidadTrabajo u(con);
    // The deletion runs only if the unit started. It comes before the inserts so that the old rows
    // do not mix with the new ones.
    bool ok = u.fValida() && con.fEjecuta(S("DELETE FROM ImpGastComun WHERE NumIden = ? AND IdExp = ?"), {animal, idExp});
    for (int f = 0; ok && f < lineas.size(); ++f)
        ok = con.fEjecuta(S("INSERT INTO ImpGastComun (NumIden, codigo, Importe, Observaciones, IdExp) VALUES (?, ?, ?, ?, ?)"),
                          {animal, lineas[f].codigo, lineas[f].importe, lineas[f].observaciones, idExp});
    if (ok) ok = u.fConfirma();
    // Failures in starting, deleting, inserting and confirming all end here.
    if (!ok) error = fAnulaConError(u, con);
    return ok;
}

// The table name is joined into the SQL because a name cannot be bound as a parameter; the table
// needs the columns Codigo, Nombre and IdExp. A failed query gives an empty list, like a farm
// without concepts.
QVector<QPair<QString, QString>> fConceptosGranja(const QString& tabla, const QString& idExp) {
    QVector<QPair<QString, QString>> lista;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (gConFiches().fDameMatriz(S("SELECT Codigo, Nombre FROM ") + tabla + S(" WHERE IdExp = ? ORDER BY Codigo"), {idExp},
                                 filas, n))
        for (const auto& f : filas) lista.append({f.value(0).toString(), f.value(1).toString()});
    return lista;
}

// The amount here belongs to the concept itself, not to an animal, so one query is enough. The
// remarks stay unset.
bool fLeeGastosVariables(const QString& idExp, QVector<tConceptoGasto>& conceptos, clsErrorBD& error) {
    conceptos.clear();
    bool ok = false;
    QSqlQuery q = gConFiches().fConsulta(
        S("SELECT Codigo, Nombre, Importe FROM GastoVariable WHERE IdExp = ? ORDER BY Codigo"), {idExp}, ok);
    while (ok && q.next()) conceptos.append({q.value(0).toString(), q.value(1).toString(), q.value(2), QVariant()});
    if (!ok) error = fErrorConexion(gConFiches());
    return ok;
}

// Only updates amounts. Unlike fGrabaGastosComunesAnimal it neither adds nor removes rows, so
// concepts missing from tasas keep their rate.
bool fGrabaTasasGastosVariables(const QString& idExp, const QVector<tConceptoGasto>& tasas, clsErrorBD& error) {
    clsConexionBD& con = gConFiches();
    UnidadTrabajo u(con);
    bool ok = u.fValida();
    for (int f = 0; ok && f < tasas.size(); ++f)
        ok = con.fEjecuta(S("UPDATE GastoVariable SET Importe = ? WHERE Codigo = ? AND IdExp = ?"),
                          {tasas[f].importe, tasas[f].codigo, idExp});
    if (ok) ok = u.fConfirma();
    if (!ok) error = fAnulaConError(u, con);
    return ok;
}

// Both dates must be present, or alta and baja stay untouched. error is only ever set to true, so
// the caller must clear it before the call.
bool fFechasLineaBaja(const QString& codigo, const QString& idExp, QVariant& alta, QVariant& baja, bool& error) {
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long filas = 1;
    if (!con.fDameMatriz(S("SELECT FechaAlta, FechaBaja FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B' AND IdExp = ?"),
                         {codigo, idExp}, m, filas)) {
        // A false result alone does not mean a failure; the connection's last error tells the two
        // cases apart.
        if (con.fUltimoError()) error = true;
        return false;
    }
    if (m.isEmpty() || m[0].size() < 2 || m[0][0].isNull() || m[0][1].isNull()) return false;
    alta = m[0][0];
    baja = m[0][1];
    return true;
}

bool fDescripcionGrupoGastos(const QString& codigo, const QString& idExp, QVariant& descripcion) {
    return gConFiches().fDameValorV(S("SELECT Descripcion FROM GrupoGastos WHERE Codigo = ? AND IdExp = ?"),
                                    {codigo, idExp}, descripcion);
}

bool fDescripcionSubGrupoGastos(const QString& subcodigo, const QString& idExp, QVariant& descripcion) {
    return gConFiches().fDameValorV(S("SELECT Descripcion FROM SubGrupoGastos WHERE SubCodigo = ? AND IdExp = ?"),
                                    {subcodigo, idExp}, descripcion);
}

// The inner join also asks for the group: a subgroup whose group does not exist on the same farm
// gives false and leaves s unchanged.
bool fSubgrupoConGrupo(const QString& subcodigo, const QString& idExp, tSubgrupoGasto& s) {
    QVector<QVariant> fila;
    bool hay = false;
    gConFiches().fPrimeraFila(S("SELECT S.Descripcion, G.Descripcion, G.Codigo FROM SubGrupoGastos S INNER JOIN GrupoGastos G "
                                "ON G.Codigo = S.Codigo AND G.IdExp = S.IdExp WHERE S.SubCodigo = ? AND S.IdExp = ?"),
                              {subcodigo, idExp}, fila, hay);
    if (!hay) return false;
    s = {fila.value(0).toString(), fila.value(1).toString(), fila.value(2).toString()};
    return true;
}

// Compares the numbers that fValorInicioTexto takes from the texts, since in text order "9" would
// come after "10". The search starts at 0, which is also the result for an empty table or a failed
// query.
double fMayorOrdenGastos(const QString& tabla, const QString& idExp) {
    QVector<QVector<QVariant>> filas;
    long n = 0;
    double mayor = 0;
    if (gConFiches().fDameMatriz(S("SELECT Orden FROM ") + tabla + S(" WHERE IdExp = ?"), {idExp}, filas, n))
        for (const auto& f : filas) mayor = qMax(mayor, fValorInicioTexto(f.value(0).toString()));
    return mayor;
}

// nombre and grupo change only when the row exists, so the caller's values survive a code that is
// not found.
bool fConceptoConGrupo(const QString& tabla, const QString& codigo, const QString& idExp, QString& nombre,
                       QString& grupo) {
    QVector<QVariant> fila;
    bool hay = false;
    gConFiches().fPrimeraFila(S("SELECT Nombre, Grupo FROM ") + tabla + S(" WHERE Codigo = ? AND IdExp = ?"),
                              {codigo, idExp}, fila, hay);
    if (!hay) return false;
    nombre = fila.value(0).toString();
    grupo = fila.value(1).toString();
    return true;
}
