/*
 * Saves the feed and the weighing that go with moving animals from one pen to another. The two
 * query functions give the window a pen's head count and whether it already has feed on a date;
 * fGrabaPiensosTraspaso then writes the origin entry, the destination entry and the destination's
 * weighing in one unit. Rows go to the animals that Ganado places in each pen at the time of the
 * save, so the pen changes must already be stored there.
 */
#include "feeding/PiensosTraspaso.h"

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "feeding/clsPesadas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

bool fGrabaEntrada(clsConexionBD& con, const clsEntradaPiensos& e) {
    // A blank pen is a success with nothing written, so a transfer can have an entry for just one
    // of its ends.
    if (e.corral.trimmed().isEmpty()) return true;
    const QString corral = e.corral.trimmed();
    if (e.borrar &&
        !con.fEjecuta(S("DELETE FROM Piensos WHERE Cod = ? AND Fecha = ? AND IdExp = ?"), {corral, e.fecha, fFarm()}))
        return false;
    // A divisor of 0 or less is taken as 1, which avoids dividing by zero. 90 kilos with divisor
    // 30 gives 3 to each animal.
    const int divisor = e.divisor > 0 ? e.divisor : 1;
    // The check for an existing row goes by animal and date, whatever the pen, whereas the delete
    // above goes by pen. An animal with feed that day under another pen therefore keeps that row
    // and gets no second one.
    return con.fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                          "SELECT G.IdExp, G.Codigo, ?, ?, ?, G.NumLote FROM Ganado G WHERE G.NumLote = ? AND G.IdExp = ? "
                          "AND NOT EXISTS (SELECT 1 FROM Piensos P WHERE P.IdExp = G.IdExp AND P.CodAnimal = G.Codigo "
                          "AND P.Fecha = ?)"),
                        {e.fecha, e.acumulado / divisor, e.pienso / divisor, corral, fFarm(), e.fecha});
}
}  // namespace

bool fCuentaCensoCorral(const QString& corral, int& numero, QString& error) {
    numero = 0;
    error.clear();
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConFiches().fPrimeraFila(S("SELECT COUNT(*) FROM Ganado WHERE NumLote = ? AND IdExp = ?"),
                                   {corral.trimmed(), fFarm()}, fila, hay)) {
        error = fTextoErrorConexion(gConFiches());
        return false;
    }
    numero = fila.value(0).toInt();
    return true;
}

bool fExisteEntradaPiensos(const QString& corral, const QDate& fecha, bool& existe, QString& error) {
    existe = false;
    error.clear();
    QVector<QVariant> fila;
    if (gConFiches().fPrimeraFila(S("SELECT Cod FROM Piensos WHERE Cod = ? AND Fecha = ? AND IdExp = ? AND Cod <> ''"),
                                  {corral.trimmed(), fecha, fFarm()}, fila, existe))
        return true;
    // The call fills `existe` directly, so it is set back to false in case the failed read had
    // changed it.
    existe = false;
    error = fTextoErrorConexion(gConFiches());
    return false;
}

ResultadoTraspaso fGrabaPiensosTraspaso(const clsGrabacionTraspaso& g, QString& error) {
    error.clear();
    clsConexionBD& con = gConFiches();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        error = con.fUltimaDescripcion();
        return ResultadoTraspaso::FallanPiensos;
    }
    // The origin goes first: when it replaces, its delete removes that day's rows under the old
    // pen, including those of animals now in the destination, and the destination insert can then
    // give them theirs.
    if (!fGrabaEntrada(con, g.origen) || !fGrabaEntrada(con, g.destino)) {
        error = con.fUltimaDescripcion();
        return ResultadoTraspaso::FallanPiensos;
    }
    const QString destino = g.destino.corral.trimmed();
    // both weights left at 0 are no weighing: 0 kilos would read in the indices as the pen
    // losing its whole weight
    if (!destino.isEmpty() && (g.pesoMovidos != 0 || g.pesoDestino != 0)) {
        const int divisor = g.destino.divisor > 0 ? g.destino.divisor : 1;
        // Every animal of the pen gets the same average: 1200 kilos moved plus 2800 already there,
        // with divisor 10, gives 400.
        const double medio = (g.pesoMovidos + g.pesoDestino) / divisor;
        QString codigo;
        // One code is drawn inside the unit and shared by all the rows of this weighing.
        if (!clsPesadas::fDameCodPesada(con, codigo)) {
            error = clsPesadas::fErrorCodPesada(con);
            return ResultadoTraspaso::FallanPesadas;
        }
        // an animal already weighed in the pen that day (an earlier change into it the same day)
        // keeps that weighing: a second row of the same key would refuse the whole save
        if (!con.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                            "SELECT G.IdExp, G.Codigo, ?, ?, 'Pesada Cambio Corral', ?, G.NumLote FROM Ganado G "
                            "WHERE G.NumLote = ? AND G.IdExp = ? AND NOT EXISTS (SELECT 1 FROM Pesadas P WHERE "
                            "P.IdExp = G.IdExp AND P.CodAnimal = G.Codigo AND P.Fecha = ? AND P.Lote = G.NumLote)"),
                          {g.fechaCambio, medio, codigo, destino, fFarm(), g.fechaCambio})) {
            error = con.fUltimaDescripcion();
            return ResultadoTraspaso::FallanPesadas;
        }
    }
    // A failed commit is reported as FallanPiensos even when a weighing was part of the save;
    // `error` holds the connection's text.
    if (!unidad.fConfirma()) {
        error = con.fUltimaDescripcion();
        return ResultadoTraspaso::FallanPiensos;
    }
    return ResultadoTraspaso::Correcto;
}
