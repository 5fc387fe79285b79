/*
 * Finds animals by the last characters of their code with a single query on the farm connection,
 * and turns each row into a candidate ready to show. The list is emptied at the start and again
 * after a read error, so a caller never gets a partial one.
 */
#include "herd/EleccionCrotal.h"

#include <QSqlError>
#include <QSqlQuery>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

bool fCandidatosCrotal(const QString& terminacion, const QDate& hoy, QVector<clsCandidatoCrotal>& filas,
                       QString& error) {
    filas.clear();
    // An empty ending would match every animal of the farm; it gives no candidates and counts as
    // success.
    if (terminacion.isEmpty()) return true;
    clsConexionBD& con = gConFiches();
    // the ending compared as text on both back-ends (one has no right())
    const QString sql =
        S("SELECT Ganado.Codigo, Ganado.FechaNac, Ganado.Macho, Ganado.FechaAlt, Ganado.Raza, Razas.Nombre "
          "FROM Ganado LEFT JOIN Razas ON Razas.Codigo = Ganado.Raza "
          "WHERE LENGTH(Ganado.Codigo) >= ? AND SUBSTR(Ganado.Codigo, LENGTH(Ganado.Codigo) - ? + 1) = ? "
          "AND Ganado.IdExp = ?");
    // The length is bound twice: for the minimum length, which keeps the start position at 1 or
    // more, and for the start itself. With a code of 14 characters and an ending of 4, the
    // comparison starts at 14 - 4 + 1 = 11.
    const int n = int(terminacion.length());
    QSqlQuery* q = con.fSentencia(sql, {n, n, terminacion, gConfiguracion().Explotacion.trimmed()});
    if (!q) {
        error = con.fUltimaDescripcion();
        return false;
    }
    while (q->next()) {
        clsCandidatoCrotal c;
        c.codigo = q->value(0).toString().trimmed();
        c.fechaNac = fFechaDeValor(q->value(1));
        const QString sexo = q->value(2).toString().trimmed();
        c.sexo = sexo == S("M") ? S("MACHO") : sexo == S("H") ? S("HEMBRA") : sexo;
        c.fechaAlta = fFechaDeValor(q->value(3));
        const QString raza = q->value(4).toString().trimmed();
        if (!raza.isEmpty()) c.raza = raza + S(" ") + q->value(5).toString().trimmed();
        if (c.fechaNac.isValid()) c.edad = int(fMesesEntre(hoy, c.fechaNac));
        filas.append(c);
    }
    // next() returns false both at the end of the rows and on a failure, so only the query's last
    // error tells them apart.
    const bool roto = q->lastError().isValid();
    if (roto) error = q->lastError().text();
    q->finish();
    if (roto) filas.clear();
    return !roto;
}
