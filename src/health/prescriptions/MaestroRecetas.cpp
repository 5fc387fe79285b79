/*
 * Feeds a grid of prescriptions from the database and acts on the rows ticked in it. The filter
 * becomes bound SQL in pConsultaRecetas, fCargaRecetas runs it and fills a model whose columns
 * pColumnasRecetas has set, and fRecetasMarcadas reads the ticks back as numbers. Those numbers
 * are what the bulk delete and the work table take. Cells are addressed through the CeldaReceta
 * indexes throughout, so columns, rows and footer have to agree on that order. The farm code is
 * read from fExplotacionActual() at each call and not kept between calls.
 */
#include "health/prescriptions/MaestroRecetas.h"

#include <QDate>
#include <QHash>
#include <QVector>

#include "common/DBAccess.h"
#include "framework/ColumnasModelo.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "health/prescriptions/Recetas.h"
#include "health/treatments/FichaTratamiento.h"
#include "health/treatments/FicherosTratamiento.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

namespace C = CeldaReceta;
// Formats for the text of the cells and of the footer only; the sums are made on the unrounded
// values.
const QString kEnvases = S("#,##0");
const QString kMiligramos = S("#,##0.000");

// Null and blank text both come out as an empty string, so callers test for emptiness alone.
QString fTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

}  // namespace

// The farm is the first placeholder and the filter's conditions follow it in the text, so its
// value also goes first in `valores`. The CASE in the ORDER BY puts undated prescriptions first on
// either engine, as PostgreSQL would by default sort Nulls last and SQLite first.
void pConsultaRecetas(const tFiltroRecetas& f, clsConexionBD& con, QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(con);
    c.pContiene(S("R.NumReceta"), f.numero);
    c.pEntreFechas(S("R.Fecha"), f.desde, f.hasta);
    c.pIgual(S("R.Medicamento"), f.medicamento.trimmed());
    c.pContiene(S("R.Dps"), f.dps);
    // A condition on a column of M also leaves out the prescriptions whose medicine has no row:
    // the outer join gives them Null there, and a comparison with Null does not hold.
    c.pIgual(S("M.Naturaleza"), f.naturaleza.trimmed());
    c.pIgual(S("R.Proveedor"), f.proveedor.trimmed());
    c.pIgual(S("M.Laboratorio"), f.laboratorio.trimmed());
    c.pIgual(S("R.Colegiado"), f.colegiado.trimmed());
    c.pContiene(S("R.Observaciones"), f.observaciones);
    c.pIgual(S("M.Categoria"), f.categoria.trimmed());
    QString unidas;
    c.pUneCondiciones(unidas);
    // a prescription whose medicine the medicines table does not know is listed too
    sql = S("SELECT R.NumReceta, R.Fecha, M.Descripcion, R.Dps, V.Nombre, P.Nombre, R.Envases, M.Miligramos "
            "FROM ((Recetas R LEFT OUTER JOIN Medicamentos M ON M.Codigo = R.Medicamento) "
            "LEFT OUTER JOIN Veterinarios V ON V.Codigo = R.Colegiado) "
            "LEFT OUTER JOIN Proveedor P ON P.Codigo = R.Proveedor WHERE R.IdExp = ?") +
          unidas + S(" ORDER BY CASE WHEN R.Fecha IS NULL THEN 0 ELSE 1 END, R.Fecha, R.NumReceta");
    // Same order as the placeholders: the farm, then the values of the conditions as they were
    // added.
    valores = {fExplotacionActual()};
    valores += c.fValores();
}

// The ten entries follow the order of CeldaReceta; a column added or moved here needs the same
// change in the enum and in both cell lists of fCargaRecetas.
void pColumnasRecetas(clsModeloReport& m) {
    // widths in twips
    static constexpr clsColumnaModelo kColumnas[] = {
        {"", 82, false},         {"Nº Receta.", 100},          {"Fecha", 100},
        {"Medicamento", 300},    {"Dosificacion", 200},        {"Colegiado", 250},
        {"Proveedor", 250},      {"Nº envases", 80, true, true}, {"mg. X envase", 80, true, true},
        {"Total mg.", 80, true, true}};
    m.pBorraColumnas();
    pPonColumnasModelo(m, kColumnas);
    m.pColumnaCasilla(C::Marca);
}

bool fCargaRecetas(clsModeloReport& m, const tFiltroRecetas& filtro, bool detalle, int& n, double& envases,
                   double& miligramos, QString& error, const std::function<void(int, int)>& progreso) {
    // Results, rows and footer are cleared before the query, so a failed read does not leave the
    // figures of an earlier load on screen.
    n = 0;
    envases = 0;
    miligramos = 0;
    m.pBorraFilas();
    m.pBorraPie();
    clsConexionBD& con = gConFiches();
    const QString farm = fExplotacionActual();
    QString sql;
    QVariantList valores;
    pConsultaRecetas(filtro, con, sql, valores);
    QVector<QVector<QVariant>> filas;
    const auto falla = [&] {
        error = con.fUltimaDescripcion();
        return false;
    };
    if (!fFilasConsulta(sql, valores, filas, error)) return false;
    // the treatments of the farm by prescription (numbers compared without regard to case)
    QHash<QString, QVector<QVector<QVariant>>> tratamientos;
    // One read for the whole farm, grouped in memory, in place of a query per prescription. It is
    // skipped when there are no rows to hang treatments from.
    if (detalle && !filas.isEmpty()) {
        QVector<QVector<QVariant>> t;
        long todas = 0;
        // A false result without an error on the connection counts as a farm with no such
        // treatments, and the load goes on.
        if (!con.fDameMatriz(S("SELECT NumReceta, NumIden, FechaTratamiento, FecSupresion FROM Tratamientos "
                               "WHERE IdExp = ? AND NumReceta IS NOT NULL ORDER BY FechaTratamiento, NumIden"),
                             {farm}, t, todas) &&
            con.fUltimoError() != ErrorBD::Ninguno)
            return falla();
        // Keys are in upper case and the lookup below does the same, so a treatment naming "ab.1"
        // falls under prescription "AB.1". Appending keeps the date order of the query within each
        // prescription.
        for (const auto& r : t) tratamientos[fTexto(r[0]).toUpper()].append(r);
    }
    const int total = int(filas.size());
    // The total is one more than the rows, so the loop never reports the work as complete while
    // pPuebla is still to run. With 450 rows the calls are 0, 200 and 400 of 451.
    if (progreso) progreso(0, total + 1);
    m.pInicia();
    for (const auto& r : filas) {
        // Null packs or milligrams count as 0, which is also what a medicine without a row gives.
        // So 3 packs of 250 mg add 750 to the total, and 3 packs of an unknown medicine add 3
        // packs and 0 mg.
        const double packs = r[6].isNull() ? 0 : r[6].toDouble();
        const double mg = r[7].isNull() ? 0 : r[7].toDouble();
        const QString numero = fTexto(r[0]);
        const QDate fecha = fFechaDeTexto(fTextoDeFechaBD(r[1]));
        // The first list holds the values and the second the texts shown, cell by cell in
        // CeldaReceta order. The index returned is the parent that the treatment rows are attached
        // to.
        const int fila =
            m.fAnadeFila({true, numero, fecha.isValid() ? QVariant(fecha) : QVariant(), fTexto(r[2]), fTexto(r[3]),
                          fTexto(r[4]), fTexto(r[5]), packs, mg, packs * mg},
                         {QString(), numero, fecha.isValid() ? fecha.toString(S("dd/MM/yyyy")) : QString(), fTexto(r[2]),
                          fTexto(r[3]), fTexto(r[4]), fTexto(r[5]), fFormatoNumero(packs, kEnvases),
                          fFormatoNumero(mg, kMiligramos), fFormatoNumero(packs * mg, kMiligramos)});
        if (detalle) {
            for (const auto& t : tratamientos.value(numero.toUpper())) {
                // A treatment row borrows the columns of its parent: the NumIden goes under
                // Medicamento, the treatment date under Dps and the FecSupresion date under
                // Colegiado. The other cells stay empty, the number included.
                QVector<QVariant> v(C::Total);
                QVector<QString> textos(C::Total);
                v[C::Medicamento] = fTexto(t[1]);
                textos[C::Medicamento] = fTexto(t[1]);
                textos[C::Dps] = fTextoDeFechaBD(t[2]);
                textos[C::Colegiado] = fTextoDeFechaBD(t[3]);
                v[C::Dps] = textos[C::Dps];
                v[C::Colegiado] = textos[C::Colegiado];
                m.fAnadeHija(fila, v, textos);
            }
        }
        envases += packs;
        miligramos += packs * mg;
        ++n;
        if (progreso && n % 200 == 0) progreso(n, total + 1);
    }
    m.pPuebla();
    const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
    m.pPonPie(C::Envases, fFormatoNumero(envases, kEnvases), derecha);
    m.pPonPie(C::TotalMg, fFormatoNumero(miligramos, kMiligramos), derecha);
    return true;
}

// Rows without a number are passed over even when ticked, since the number is the key the delete
// and the work table use.
QStringList fRecetasMarcadas(const clsModeloReport& m) {
    QStringList r;
    for (int i = 0; i < m.fNumFilas(); ++i)
        if (m.fValor(i, C::Marca).toBool() && !m.fTexto(i, C::Numero).trimmed().isEmpty())
            r << m.fTexto(i, C::Numero).trimmed();
    return r;
}

// The use check and both deletes go through gConFiches(), the connection the unit is opened on.
// The lambda gives every failure one way out, through fCierraUnidad, which receives the result and
// fills in the error.
bool fBorraRecetasSinUso(const QStringList& numeros, int& borradas, int& error, QString& descripcion) {
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    borradas = 0;
    UnidadTrabajo unidad(f);
    const bool ok = [&] {
        if (!unidad.fValida()) return false;
        for (const QString& numero : numeros) {
            bool usada = false;
            if (clsErrorBD leida; !fRecetaUsada(numero, usada, leida)) return false;
            // A prescription in use is skipped, not an error: of three numbers with one in use,
            // two are deleted and `borradas` is 2.
            if (usada) continue;
            if (!f.fEjecuta(S("DELETE FROM Recetas WHERE NumReceta = ? AND IdExp = ?"), {numero, farm}) ||
                !f.fEjecuta(S("DELETE FROM ComprasMedica WHERE Receta = ? AND IdExp = ?"), {numero, farm}))
                return false;
            ++borradas;
        }
        return unidad.fConfirma();
    }();
    // The count may have advanced before the failure, but the unit was not confirmed, so none of
    // those deletes stand.
    if (!ok) borradas = 0;
    return fCierraUnidad(ok, unidad, error, descripcion);
}

// The error joins two sources: the number comes from gConFiches2() and the text from the fill
// itself. An empty list is passed on as a fill with no rows.
bool fLlenaTempRecetas(const QStringList& numeros, clsErrorBD& error) {
    static const clsCampoTrabajo campos[] = {{"Receta", TipoJet::Texto, 60}};
    QVector<QVector<QVariant>> filas;
    filas.reserve(numeros.size());
    for (const QString& n : numeros) filas.append({n});
    QString texto;
    error = {};
    if (fLlenaTablaTrabajo(S("TempRecetas"), campos, 1, filas, texto)) return true;
    error = clsErrorBD::fCon(gConFiches2().fUltimoError(), texto);
    return false;
}

// `columnas` goes into the statement as it is, so it must be a list of column names and not typed
// text. The farm code is converted to a number first, so "0012" looks for Id 12. The list always
// has `n` entries, and a failed read looks the same as a missing row.
QStringList fDatosExplotacion(const QString& columnas, int n) {
    QStringList r(n);
    QVector<QVector<QVariant>> filas;
    long uno = 1;
    if (gConEmpresas().fDameMatriz(S("SELECT ") + columnas + S(" FROM Explotaciones WHERE Id = ?"),
                                   {QString::number(fExplotacionActual().toInt())}, filas, uno) &&
        !filas.isEmpty())
        for (int i = 0; i < n; ++i) r[i] = fTexto(filas[0].value(i));
    return r;
}

// Of the filter, the number, medicine, nature and supplier take part, each only when not blank.
// With none of them the farm is tested on Recetas; with at least one, on Tratamientos like the
// conditions themselves.
QString fFormulaListadoRecetas(const tFiltroRecetas& f) {
    QStringList c;
    const auto igual = [&](const char* campo, const QString& v, const char* signo = " = ") {
        if (!v.trimmed().isEmpty()) c << S(" ") + S(campo) + S(signo) + fEntreComillas(v.trimmed());
    };
    igual("{Tratamientos.NumReceta}", f.numero);
    igual("{Tratamientos.Medicamento}", f.medicamento);
    igual("{Tratamientos.Naturaleza}", f.naturaleza);
    igual("{Tratamientos.Proveedor}", f.proveedor, "= ");
    const QString farm = fEntreComillas(fExplotacionActual());
    if (c.isEmpty()) return S("{Recetas.IdExp} = ") + farm;
    return (c.join(S(" And ")) + S(" And {Tratamientos.IdExp} = ") + farm).trimmed();
}

// The interval is applied after the running sum, so each balance includes the movements before
// `desde`. With 3 entries on day 1 and 1 exit on day 3, the balances are 3, 3 and 2; asking for
// days 2 to 3 gives a sum of 5 over 2 days, an average of 2.
bool fMediaAnimales(const QString& desde, const QString& hasta, qint64& dias, qint64& media, QString& error) {
    error.clear();
    clsConexionBD& con = gConFiches();
    const bool pg = con.fMotor() == MotorBD::PostgreSQL;
    // the farm's movements by day: entries less exits; every day from the first movement to
    // the last, each with the running sum of those differences
    const QString movimiento = S("CASE WHEN Alta_Baja = 'A' THEN FechaAlta ELSE FechaBaja END");
    // Both texts take farm, first day and last day in that order. PostgreSQL makes the calendar
    // with generate_series and SQLite with a recursive step of one day, whose `Ini IS NOT NULL`
    // keeps a farm without movements from starting it. Days without movements count as a
    // difference of 0.
    const QString sql =
        pg ? S("WITH B AS (SELECT CAST(%1 AS date) AS Fecha, SUM(CASE WHEN Alta_Baja = 'A' THEN 1 ELSE -1 END) AS Dif "
               "FROM HistGana WHERE IdExp = ? GROUP BY 1), "
               "C AS (SELECT CAST(G AS date) AS Fecha FROM (SELECT MIN(Fecha) AS Ini, MAX(Fecha) AS Fin FROM B) F, "
               "generate_series(F.Ini, F.Fin, INTERVAL '1 day') G), "
               "T AS (SELECT C.Fecha, SUM(COALESCE(B.Dif, 0)) OVER (ORDER BY C.Fecha ROWS UNBOUNDED PRECEDING) AS Balance "
               "FROM C LEFT JOIN B ON B.Fecha = C.Fecha) "
               "SELECT SUM(Balance), COUNT(*) FROM T WHERE Fecha >= CAST(? AS date) AND Fecha <= CAST(? AS date)")
                 .arg(movimiento)
           : S("WITH RECURSIVE B(Fecha, Dif) AS (SELECT date(%1), SUM(CASE WHEN Alta_Baja = 'A' THEN 1 ELSE -1 END) "
               "FROM HistGana WHERE IdExp = ? GROUP BY date(%1)), "
               "F(Ini, Fin) AS (SELECT MIN(Fecha), MAX(Fecha) FROM B), "
               "C(Fecha) AS (SELECT Ini FROM F WHERE Ini IS NOT NULL UNION ALL "
               "SELECT date(C.Fecha, '+1 day') FROM C, F WHERE C.Fecha < F.Fin), "
               "T(Fecha, Balance) AS (SELECT C.Fecha, SUM(COALESCE(B.Dif, 0)) OVER (ORDER BY C.Fecha ROWS UNBOUNDED "
               "PRECEDING) FROM C LEFT JOIN B ON B.Fecha = C.Fecha) "
               "SELECT SUM(Balance), COUNT(*) FROM T WHERE Fecha >= date(?) AND Fecha <= date(?)")
                 .arg(movimiento);
    QVector<QVector<QVariant>> filas;
    long n = 1;
    const QDate d = fFechaDeTexto(desde), h = fFechaDeTexto(hasta);
    // PostgreSQL gets a date value; SQLite gets yyyy-MM-dd text, a form its date() understands.
    const QVariant vd = pg ? QVariant(d) : QVariant(d.toString(S("yyyy-MM-dd")));
    const QVariant vh = pg ? QVariant(h) : QVariant(h.toString(S("yyyy-MM-dd")));
    if (!con.fDameMatriz(sql, {fExplotacionActual(), vd, vh}, filas, n) || filas.isEmpty()) {
        error = con.fUltimaDescripcion();
        return false;
    }
    dias = filas[0][1].toLongLong();
    // Tested before the division: with no days the divisor would be 0 and the sum Null. `error` is
    // still empty here, which tells this case from a failed read.
    if (dias == 0) return false;
    // the sum over the days, the fraction dropped as a division of whole numbers does
    media = filas[0][0].toLongLong() / dias;
    return true;
}
