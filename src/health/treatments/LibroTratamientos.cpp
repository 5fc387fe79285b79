// The treatment book of clsTratamientos: its counters, the generation that renumbers the
// unlocked sheets, the lock of the completed sheets and the print.
//
// A generation is one unit of work on the farm connection, and so holds the farm file's write
// lock from its first read to its commit: every other writer of the farm's treatments (a new
// treatment, a change, a second generation; on the server also a unit of another farm that
// writes this farm's rows) waits for it, and nothing saved meanwhile can be lost by the
// renumbering below. It locks the farm's counter row too, so a second generation numbers from
// what the first left. The rows to renumber are read once, straight from Tratamientos: one
// statement gives each its order and sheet in the session's own TempLineasTrat (every book line,
// per batch or per animal, gets the next order number, and every 17 or 20 lines the next sheet),
// and one update writes the new numbers on the rows whose numbers changed: nothing else of a row
// is written, and no copy of the rows is made. A failure anywhere rolls all of it back.

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

static void pIniciaRecursosLibroTratamientos() { Q_INIT_RESOURCE(health); }

namespace {

// A failure told as the book's windows tell it.
void pError(clsAvisos& avisos, const QString& mensaje) { avisos.pAnade(mensaje, S("ERROR"), Icono::Error); }

// On the server, the planner's statistics of a work table just filled: without them it takes the
// session's table for an empty one and joins it row by row.
bool fEstadisticas(clsConexionBD& con, const QString& tabla) {
    return con.fMotor() != MotorBD::PostgreSQL || con.fEjecuta(S("ANALYZE ") + tabla);
}

// The most lines a generation numbers and a print lists.
constexpr long kMaxLineas = 1000000;
constexpr long kMaxImpresas = 500000;

// Each renumbered row's book line and the order and sheet it takes, worked out once per
// generation in the session's own table.
bool fCreaTempLineas(clsConexionBD& con) {
    using namespace TipoJet;
    return fCreaTablaTrabajo(S("TempLineasTrat"), con,
                             {S("NumIden"), S("Medicamento"), S("FechaTratamiento"), S("Linea"), S("NumOrden"),
                              S("NumHoja")},
                             {Texto, Texto, Fecha, Doble, Doble, Doble}, {20, 4, 0, 0, 0, 0});
}

// The columns that make a book line, in the order lines are numbered.
QString fColumnasLinea(bool porAnimal) {
    return porAnimal ? S("T.FechaTratamiento, T.NumIden, T.FechaFintrata, T.Medicamento, T.Naturaleza, T.Proveedor, "
                         "T.Cantidad, T.NumReceta, H.GuiaAlta, H.FechaAlta")
                     : S("T.FechaTratamiento, T.FechaFintrata, T.Medicamento, T.Naturaleza, T.Proveedor, T.Cantidad, "
                         "T.NumReceta, H.GuiaAlta, H.FechaAlta");
}

// Each row of the farm's unlocked sheets (past the sheet bound) that has an entry line, with the
// number of its book line (1 for the first): rows of one line share it. A row is taken with the
// entry line of the stay its treatment falls in, so that an animal that came back is one line,
// not one per stay. The treatments are read first and each one's entry lines found by the animal
// (CROSS JOIN keeps that order on the embedded files, whatever their statistics say).
QString fLineasNumeradas(bool porAnimal) {
    return S("SELECT T.NumIden AS NumIden, T.Medicamento AS Medicamento, T.FechaTratamiento AS FechaTratamiento, "
             "DENSE_RANK() OVER (ORDER BY %1) AS Linea "
             "FROM Tratamientos T CROSS JOIN HistGana H WHERE H.Codigo = T.NumIden AND H.Alta_Baja = 'A' "
             "AND H.IdExp = T.IdExp AND T.IdExp = ? AND T.NumHoja > ? AND %2")
        .arg(fColumnasLinea(porAnimal), fCondicionEstancia(S("H"), S("T.FechaTratamiento")));
}

}  // namespace

bool clsTratamientos::fDameDatos(clsAvisos& avisos) {
    m_numHoja = m_numOrden = 0;
    m_numRecord = 0;
    const QString farm = fExplotacionActual();
    QVector<QVariant> fila;
    bool hay = false;
    QVariant n;
    if (!gConTablas().fPrimeraFila(S("SELECT NumOrdenTrat, NumHojaTrat FROM ContadorHojas WHERE Explotacion = ?"), {farm},
                                   fila, hay) ||
        !gConFiches().fDameValorV(S("SELECT COUNT(*) FROM Tratamientos WHERE IdExp = ?"), {farm}, n)) {
        pError(avisos, S("Ocurrió un error al buscar Contadores de Hoja de Tratamientos"));
        return false;
    }
    // a farm without a counter row, or a Null counter, has nothing locked
    if (hay) {
        m_numOrden = fila.value(0).toDouble();
        m_numHoja = fila.value(1).toDouble();
    }
    m_numRecord = long(n.toLongLong());
    return true;
}

bool clsTratamientos::fGenera(clsAvisos& avisos) {
    // what an earlier run of this instance completed is no longer what the book holds: only the
    // sheets this run completes may be locked after it
    m_hojaActu = m_regisActu = 0;
    if (!fDameDatos(avisos)) return false;
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    const auto progreso = [this](long valor) {
        if (fForm) fForm(valor, 5);
    };
    progreso(0);
    // the work table is the session's own: made before the unit, so that it holds no lock
    if (!f.fEsTablaSesion(S("TempLineasTrat")) && !fCreaTempLineas(f)) {
        pError(avisos, S("Ocurrió un error al Borrar Tabla temporal de tratamientos"));
        return false;
    }
    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) {
        avisos.pAnadeErrorBD(fErrorConexion(f));
        return false;
    }
    // the counters again, under the lock: another generation or lock may have run meanwhile
    QVector<QVector<QVariant>> contador;
    if (!fLeeBloqueando(gConTablas(), S("SELECT NumOrdenTrat, NumHojaTrat FROM ContadorHojas WHERE Explotacion = ?"),
                        {farm}, contador)) {
        pError(avisos, S("Ocurrió un error al buscar Contadores de Hoja de Tratamientos"));
        return false;
    }
    m_numOrden = contador.isEmpty() ? 0 : contador[0].value(0).toDouble();
    m_numHoja = contador.isEmpty() ? 0 : contador[0].value(1).toDouble();
    // nothing locked takes every line, sheet 0 included
    const double bloqueada = m_numHoja == 0 ? -1 : m_numHoja;
    m_numHoja += 1;

    progreso(1);
    progreso(2);
    if (!fNumeraHojas(avisos, bloqueada)) return false;
    progreso(3);
    progreso(4);
    // the new order and sheet put on the rows whose numbers changed, in one statement (a row
    // whose book line is the same keeps its numbers, and nothing of it is written)
    if (!f.fEjecuta(S("UPDATE Tratamientos SET NumOrden = N.NumOrden, NumHoja = N.NumHoja FROM TempLineasTrat N "
                      "WHERE Tratamientos.IdExp = ? AND Tratamientos.NumHoja > ? "
                      "AND N.NumIden = Tratamientos.NumIden AND N.Medicamento = Tratamientos.Medicamento "
                      "AND N.FechaTratamiento = Tratamientos.FechaTratamiento "
                      "AND (COALESCE(Tratamientos.NumOrden, -1) <> COALESCE(N.NumOrden, -1) "
                      "OR COALESCE(Tratamientos.NumHoja, -1) <> COALESCE(N.NumHoja, -1))"),
                    {farm, bloqueada})) {
        pError(avisos, S("Ocurrió un error al Insertat Datos en Tratamientos"));
        return false;
    }
    if (!unidad.fConfirma()) {
        avisos.pAnadeErrorBD(fErrorConexion(f));
        return false;
    }
    progreso(5);
    progreso(0);
    return true;
}

bool clsTratamientos::fNumeraHojas(clsAvisos& avisos, double bloqueada) {
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    const int porHoja = b20 ? 20 : 17;
    // line i (from 1) takes order R0 + i on sheet S0 + (i - 1) div lines-a-sheet; a row that
    // would belong to several lines (entry lines of one animal on one day) takes the last
    const double orden0 = m_numOrden, hoja0 = m_numHoja;
    const QString numera =
        S("INSERT INTO TempLineasTrat (NumIden, Medicamento, FechaTratamiento, Linea, NumOrden, NumHoja) "
          "SELECT NumIden, Medicamento, FechaTratamiento, MAX(Linea), MAX(Linea) + CAST(? AS DOUBLE PRECISION), "
          "CAST(? AS DOUBLE PRECISION) + CAST((MAX(Linea) - 1) AS INTEGER) / CAST(? AS INTEGER) FROM (") +
        fLineasNumeradas(bRegAni) + S(") L WHERE Linea <= ? GROUP BY NumIden, Medicamento, FechaTratamiento");
    QVariant total;
    if (!f.fEjecuta(S("DELETE FROM TempLineasTrat")) ||
        !f.fEjecuta(numera, {orden0, hoja0, porHoja, farm, bloqueada, double(kMaxLineas)}) ||
        !fEstadisticas(f, S("TempLineasTrat")) || !f.fDameValorV(S("SELECT MAX(Linea) FROM TempLineasTrat"), {}, total)) {
        pError(avisos, S("1º Ocurrió un error al Calcular Numeros de registros"));
        return false;
    }
    // the lines past the most a generation numbers were left out above: the last line taken
    const long grupos = total.isNull() ? 0 : long(total.toLongLong());
    if (grupos == 0) return false;
    // the sheets completed: every full sheet that a following line closed
    const long completas = (grupos - 1) / porHoja;
    if (completas > 0) {
        m_hojaActu = hoja0 + double(completas) - 1;
        m_regisActu = orden0 + double(completas) * porHoja;
    }
    m_numOrden = orden0 + double(grupos);
    m_numHoja = hoja0 + double((grupos - 1) / porHoja);
    return true;
}

bool clsTratamientos::fActuConta(clsAvisos& avisos) {
    clsConexionBD& f = gConFiches();
    clsConexionBD& t = gConTablas();
    const QString farm = fExplotacionActual();
    UnidadTrabajo unidad(f);
    QVector<QVector<QVariant>> contador;
    const bool ok = [&] {
        if (!unidad.fValida() ||
            !fLeeBloqueando(t, S("SELECT NumOrdenTrat, NumHojaTrat FROM ContadorHojas WHERE Explotacion = ?"), {farm},
                            contador) ||
            contador.isEmpty())
            return false;
        // a lock taken meanwhile past these sheets stays: moving it back would open final sheets
        if (contador[0].value(0).toDouble() > m_regisActu || contador[0].value(1).toDouble() > m_hojaActu) return false;
        return t.fEjecuta(S("UPDATE ContadorHojas SET NumOrdenTrat = ?, NumHojaTrat = ? WHERE Explotacion = ?"),
                          {m_regisActu, m_hojaActu, farm}) &&
               t.fFilasAfectadas() == 1 && unidad.fConfirma();
    }();
    if (!ok) {
        unidad.pAnula();
        pError(avisos, S("Error al modificar los contadores"));
    }
    return ok;
}

void clsTratamientos::pCreaTempLibro(bool& ok) {
    using namespace TipoJet;
    ok = fCreaTablaTrabajo(S("TempLibroTratam"), gConFiches2(),
                           {S("NroOrden"), S("FecIni"), S("FecFin"), S("Producto"), S("Naturaleza"), S("Proveedor"),
                            S("Cantidad"), S("NumIden"), S("Receta"), S("NumHoja"), S("Total"), S("IdExp"), S("Documento")},
                           {Doble, Fecha, Fecha, Texto, Texto, Texto, Doble, Texto, Texto, Doble, Doble, Texto, Texto},
                           {0, 0, 0, 4, 4, 4, 0, 20, 60, 0, 0, 20, 30});
}

void clsTratamientos::fCargaTempLibro(const QString& desde, const QString& hasta, bool& ok) {
    pCreaTempLibro(ok);
    if (!ok) return;
    clsConexionBD& con = gConFiches2();
    const QString farm = fExplotacionActual();
    // the sheets listed: those of mFormula, else the range (both included)
    QString hojas;
    QVariantList valores{farm, farm};
    if (!mFormula.isEmpty()) {
        QStringList marcas;
        for (double h : mFormula) {
            marcas << S("?");
            valores << h;
        }
        hojas = S(" AND T.NumHoja IN (") + marcas.join(S(", ")) + QLatin1Char(')');
    } else {
        double d = 0, h = 0;
        if (!fNumeroTecleado(desde, d) || !fNumeroTecleado(hasta.trimmed().isEmpty() ? desde : hasta, h)) {
            ok = false;
            return;
        }
        hojas = S(" AND T.NumHoja >= ? AND T.NumHoja <= ?");
        valores << d << h;
    }
    // per batch a line of one animal shows the animal, a line of several their entry guide
    const QString identificacion =
        bRegAni ? S("T.NumIden") : S("CASE WHEN COUNT(*) = 1 THEN MIN(T.NumIden) ELSE H.GuiaAlta END");
    const QString agrupa = S("T.NumHoja, T.NumOrden, T.FechaTratamiento, T.FechaFintrata, T.Medicamento, T.Naturaleza, "
                             "T.Proveedor, T.Cantidad, T.NumReceta, H.GuiaAlta, H.FechaAlta") +
                           (bRegAni ? S(", T.NumIden") : QString()) + S(", T.IdExp, R.Documento");
    const QString consulta =
        S("SELECT T.NumOrden, T.FechaTratamiento, T.FechaFintrata, T.Medicamento, T.Naturaleza, T.Proveedor, T.Cantidad, ") +
        identificacion +
        S(", T.NumReceta, T.NumHoja, COUNT(*), T.IdExp, COALESCE(R.Documento, '') "
          "FROM (Tratamientos T INNER JOIN HistGana H ON H.Codigo = T.NumIden AND H.IdExp = T.IdExp AND H.Alta_Baja = 'A') "
          "LEFT JOIN Recetas R ON R.IdExp = T.IdExp AND R.NumReceta = T.NumReceta "
          "WHERE H.IdExp = ? AND T.IdExp = ? AND T.FechaTratamiento IS NOT NULL AND T.FechaFintrata IS NOT NULL "
          "AND H.FechaAlta IS NOT NULL AND ") +
        fCondicionEstancia(S("H"), S("T.FechaTratamiento")) + hojas + S(" GROUP BY ") + agrupa + S(" ORDER BY T.FechaTratamiento, T.NumHoja, T.NumOrden LIMIT ") +
        QString::number(kMaxImpresas);
    int numero = 0;
    QString error;
    ok = fLlenaTablaSesionConsulta(con, S("TempLibroTratam"),
                                   {S("NroOrden"), S("FecIni"), S("FecFin"), S("Producto"), S("Naturaleza"),
                                    S("Proveedor"), S("Cantidad"), S("NumIden"), S("Receta"), S("NumHoja"), S("Total"),
                                    S("IdExp"), S("Documento")},
                                   consulta, valores, numero, error);
}

void clsTratamientos::pImprimeLibro(const QString& desde, const QString& hasta, clsAvisos& avisos) {
    pIniciaRecursosLibroTratamientos();
    bool ok = false;
    fCargaTempLibro(desde, hasta, ok);
    if (!ok) {
        pError(avisos, S("Ocurrió un error en la carga del temporal"));
        return;
    }
    const QString farm = fExplotacionActual();
    QString oficial, nombre;
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (gConEmpresas().fDameMatriz(S("SELECT Codigo_oficial, Nombre FROM Explotaciones WHERE Id = ?"),
                                   {QString::number(farm.toInt())}, filas, n) &&
        !filas.isEmpty()) {
        oficial = filas[0].value(0).toString().trimmed();
        nombre = filas[0].value(1).toString().trimmed();
    }
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LLibroTratam.RPT");
    QString error;
    if (!informe.fnCRView({S("Comunidad"), S("CodExplota"), S("iRegis")},
                          {fDameComunidad(), oficial + QLatin1Char(' ') + nombre, b20 ? 20 : 17}, error))
        avisos.pAnade(fAvisoListado(error));
}
