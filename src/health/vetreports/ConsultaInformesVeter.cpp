/*
 * Reads the veterinary reports of the working farm and their animals, and deletes a report
 * together with the marks it left on its certificates. Every statement is limited to the farm code
 * taken from the configuration, because report numbers are looked up per farm. The two readers
 * empty their list first and return false only for a real database error, so an empty list with
 * true means there was nothing to read.
 */
#include "health/vetreports/ConsultaInformesVeter.h"

#include <QVariant>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
}  // namespace

QString tInformeVeter::fClave() const { return S("P") + numReg.trimmed(); }

QString tInformeVeter::fTexto() const { return fecha.toString(S("dd/MM/yyyy")) + S("-") + numReg; }

bool fInformesVeter(QVector<tInformeVeter>& informes) {
    informes.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    clsConexionBD& con = gConFiches();
    // A false from fDameMatriz is not enough to fail: only together with an error number does it
    // count as one, and otherwise the result is taken as empty.
    if (!con.fDameMatriz(S("SELECT Fecha, NumReg FROM CabeAltCertiVeter WHERE IdExp = ? ORDER BY Fecha, NumReg"),
                         {fExplo()}, m, n) &&
        con.fUltimoError() != 0)
        return false;
    for (const QVector<QVariant>& f : m) informes.append({fFechaDeValor(f.value(0)), f.value(1).toString()});
    return true;
}

bool fLineasInformeVeter(const QString& numero, QVector<tLineaInformeVeter>& lineas) {
    lineas.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    clsConexionBD& con = gConFiches();
    // The LEFT JOIN keeps the animals whose origin code has no row in Procedencias; an inner join
    // would drop them from the report.
    if (!con.fDameMatriz(S("SELECT L.FecCrea, L.RegCerti, L.Codigo, L.Guia, L.FecAltaBaj, L.DestiProce, L.Meses, "
                           "L.seCertifica, L.AltaBaja, P.Nombre FROM LineAltCertiVeter L LEFT JOIN Procedencias P ON "
                           "P.Codigo = L.DestiProce WHERE L.NumReg = ? AND L.IdExp = ? "
                           "ORDER BY L.AltaBaja, L.FecCrea, L.Codigo"),
                         {numero, fExplo()}, m, n) &&
        con.fUltimoError() != 0)
        return false;
    for (const QVector<QVariant>& f : m) {
        tLineaInformeVeter l;
        l.fecCrea = fFechaDeValor(f.value(0));
        l.regCerti = f.value(1).toString().trimmed();
        l.codigo = f.value(2).toString().trimmed();
        l.guia = f.value(3).toString().trimmed();
        // FecAltaBaj is kept as text in the report's lines, so it is parsed here, while FecCrea
        // arrives as a date value.
        l.fecAltaBaja = fFechaDeTexto(f.value(4).toString().trimmed());
        const QString nombre = f.value(9).isNull() ? QString() : f.value(9).toString().trimmed();
        // A missing row and a blank name both fall back to the code, so the column shows something
        // whenever a code is stored.
        l.procedencia = nombre.isEmpty() ? f.value(5).toString().trimmed() : nombre;
        l.meses = f.value(6).toDouble();
        l.seCertifica = f.value(7).toString().trimmed();
        l.altaBaja = f.value(8).toString().trimmed();
        lineas.append(l);
    }
    return true;
}

bool fBorraInformeVeter(const QString& numero, QString& error) {
    const QString farm = fExplo();
    // The && chain stops at the first statement that fails, and the false it returns makes the
    // whole unit fail. Clearing Veterinario is what lets the certificates be picked up again by a
    // later report, which takes those not marked 'S'.
    const bool ok = fEnUnidadMarcada(gConFiches(), [&](clsConexionBD& con) {
        // the lines and the marks only when the header went
        return con.fEjecuta(S("DELETE FROM CabeAltCertiVeter WHERE NumReg = ? AND IdExp = ?"), {numero, farm}) &&
               con.fEjecuta(S("DELETE FROM LineAltCertiVeter WHERE NumReg = ? AND IdExp = ?"), {numero, farm}) &&
               con.fEjecuta(S("UPDATE CabeBajCerti SET Veterinario = '', FecRegVeter = NULL, NumRegVeter = '' "
                              "WHERE NumRegVeter = ? AND IdExp = ?"),
                            {numero, farm}) &&
               con.fEjecuta(S("UPDATE CabeAltCerti SET Veterinario = '', FecRegVeter = NULL, NumRegVeter = '' "
                              "WHERE NumRegVeter = ? AND IdExp = ?"),
                            {numero, farm});
    });
    if (!ok) error = S("Error en el borrado de certificados");
    return ok;
}
