/*
 * Turns the filter of the weighing and feed window into the one SELECT of its view, with the
 * values to bind. The view picks one of two paths: weighings and feed entries joined to their
 * history lines, or the index work table joined to them, in detail or summed by group. Each path
 * collects its conditions in a clsCondicionesConsulta and joins them into a tail for the WHERE.
 * The text and the value list grow side by side, so a piece of SQL with a mark must be placed
 * where its value stands in the list.
 */
#include "feeding/ConsultaPesadas.h"

#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "platform/DialectoSQL.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// code, a blank and name, each part taken as empty when it is null
QString fCodigoNombre(const clsConexionBD& con, const char* codigo, const char* nombre) {
    // In standard SQL joining a null gives null, so without COALESCE a line whose breed has no row
    // in Razas would lose its code too. Code 12 without a name gives "12 ".
    return fConcatenaSQL(con, {S("COALESCE(%1, '')").arg(S(codigo)), S("' '"), S("COALESCE(%1, '')").arg(S(nombre))});
}

// A range of numbers, both given: from and to, both included.
void pEntreNumeros(clsCondicionesConsulta& c, const QString& columna, const std::optional<double>& desde,
                   const std::optional<double>& hasta) {
    // Zero is a real bound, since a field left unfilled is an empty optional: 0 to 250 keeps kilos
    // from 0 to 250, while 250 alone filters nothing.
    if (!desde || !hasta) return;
    c.pCondicion(S(" ") + columna + S(" >= ? And ") + columna + S(" <= ? "), {*desde, *hasta});
}

// The pen filter tests the history line's NumLote, while the query shows and orders by the pen
// stored with the weighing or feed entry. Only the ranges of the view's own table may be added,
// because the other table is not in its FROM.
void pCondicionesMovimientos(const clsFiltroPesadas& f, clsCondicionesConsulta& c) {
    const bool pienso = f.vista == VistaPesadas::Piensos;
    pCondicionesLineas(f, S("HistGana"), S("HistGana.NumLote"), c);
    c.pIgual(S("HistGana.SerieLote"), f.serieLote.trimmed());
    if (f.sexo == QLatin1String("M") || f.sexo == QLatin1String("H")) c.pCondicion(S(" HistGana.Sexo = ? "), {f.sexo});
    c.pAnio(S("HistGana.FechaAlta"), f.anio);
    c.pMes(S("HistGana.FechaAlta"), f.mes);
    if (pienso) {
        pEntreNumeros(c, S("Piensos.Acumulado"), f.acumuladoDesde, f.acumuladoHasta);
        pEntreNumeros(c, S("Piensos.Pienso"), f.piensoDesde, f.piensoHasta);
        c.pEntreFechas(S("Piensos.Fecha"), f.desde, f.hasta);
    } else {
        pEntreNumeros(c, S("Pesadas.Kilos"), f.kilosDesde, f.kilosHasta);
        c.pEntreFechas(S("Pesadas.Fecha"), f.desde, f.hasta);
    }
}

// Of the inherited history-line filters only the code and the pen count here, both compared as
// equal and against the index row itself.
void pCondicionesIndices(const clsFiltroPesadas& f, clsCondicionesConsulta& c) {
    c.pIgual(S("IndiceTransf.CodAnimal"), f.codigo.trimmed());
    c.pIgual(S("IndiceTransf.Lote"), f.corral.trimmed());
    c.pAnio(S("IndiceTransf.Fecha"), f.anio);
    c.pMes(S("IndiceTransf.Fecha"), f.mes);
    // The upper end is the day after, excluded, so a time on the last day still counts. 1 to 31
    // March becomes >= 1 March and < 1 April, or the summary date, which keeps the summary rows in
    // the result.
    if (f.fHayFechas())
        c.pCondicion(S(" ((IndiceTransf.Fecha >= ? And IndiceTransf.Fecha < ?) Or IndiceTransf.Fecha = ?) "),
                     {f.fDesde(), f.fHasta().addDays(1), fFechaResumen()});
    c.pIgual(S("HistGana.SerieLote"), f.serieLote.trimmed());
}

}  // namespace

void pCondicionesLineas(const clsFiltroLineasPesadas& f, const QString& linea, const QString& corral,
                        clsCondicionesConsulta& c) {
    using F = clsFiltroLineasPesadas;
    // Each pair ties a column to the filter field compared with it, so a further equality filter
    // on the history line is one more pair.
    static const std::pair<const char*, QString F::*> iguales[] = {
        {".Raza", &F::raza}, {".Procedencia", &F::procedencia}, {".GuiaAlta", &F::guiaAlta},
        {".ClavControl", &F::clavControl}};
    c.pContiene(linea + S(".Codigo"), f.codigo.trimmed());
    c.pIgual(corral, f.corral.trimmed());
    for (const auto& [columna, campo] : iguales) c.pIgual(linea + S(columna), (f.*campo).trimmed());
    c.pEntreFechas(linea + S(".FecNac"), f.nacDesde, f.nacHasta);
    c.pEntreFechas(linea + S(".FechaAlta"), f.altaDesde, f.altaHasta);
}

// Relies on the index views being numbered without gaps, 2 to 5. Any other number takes the
// weighing and feed path, where all but Piensos reads Pesadas.
bool fEsVistaIndice(int vista) { return vista >= VistaPesadas::Indices && vista <= VistaPesadas::Lote; }

bool clsFiltroPesadas::fHayFechas() const { return desde.isValid() && hasta.isValid(); }
QDate clsFiltroPesadas::fDesde() const { return desde; }
QDate clsFiltroPesadas::fHasta() const { return hasta; }

QDate fFechaResumen() { return QDate(9999, 12, 12); }

// The leading blank lets the result follow a complete WHERE condition directly, even with nothing
// filled. A blank condition ends the join: "a", "", "b" keeps only "a".
void fUneCondiciones(const QStringList& condiciones, QString& texto) {
    texto = S(" ");
    for (const QString& c : condiciones) {
        if (c.trimmed().isEmpty()) break;
        texto += S(" And ") + c;
    }
}

QString fCondicionesPesadas(const clsFiltroPesadas& f, const clsConexionBD& con, QVariantList& valores) {
    clsCondicionesConsulta c(con);
    if (fEsVistaIndice(f.vista))
        pCondicionesIndices(f, c);
    else
        pCondicionesMovimientos(f, c);
    QString texto;
    fUneCondiciones(c.fCondiciones(), texto);
    // Appended, not assigned: the caller may already hold values whose marks come earlier in the
    // statement.
    valores += c.fValores();
    return texto;
}

void fDameCriterioPesadas(const clsFiltroPesadas& f, const clsConexionBD& con, const QString& farm, QString& sql,
                          QVariantList& valores) {
    valores.clear();
    const int v = f.vista;
    if (!fEsVistaIndice(v)) {
        const bool pienso = v == VistaPesadas::Piensos;
        const QString t = pienso ? S("Piensos") : S("Pesadas");
        const QString medidas = pienso ? S("Piensos.Acumulado, Piensos.Pienso") : S("Pesadas.Kilos, Pesadas.Descripcion");
        const QString corral = pienso ? S("Piensos.Cod") : S("Pesadas.Lote");
        // The farm's mark comes before the filter's conditions in the WHERE, so its value must
        // enter the list first.
        valores << farm;
        const QString condiciones = fCondicionesPesadas(f, con, valores);
        // The left joins keep animals whose breed, origin or cause has no row of its own; the
        // inner join keeps only history lines with a weighing or feed entry in the same farm.
        sql = S("SELECT HistGana.Codigo, ") + t + S(".Fecha, ") + medidas + S(", HistGana.Sexo, ") +
              fCodigoNombre(con, "HistGana.Raza", "Razas.Nombre") + S(", ") +
              fCodigoNombre(con, "HistGana.Procedencia", "Procedencias.Nombre") + S(", ") +
              fCodigoNombre(con, "HistGana.CausaAlta", "Causas.Nombre") + S(", HistGana.GuiaAlta, ") + corral +
              S(", HistGana.SerieLote FROM HistGana LEFT JOIN Razas ON Razas.Codigo = HistGana.Raza"
                " LEFT JOIN Procedencias ON Procedencias.Codigo = HistGana.Procedencia"
                " LEFT JOIN Causas ON Causas.Codigo = HistGana.CausaAlta INNER JOIN ") +
              t + S(" ON ") + t + S(".CodAnimal = HistGana.Codigo AND ") + t +
              S(".IdExp = HistGana.IdExp WHERE HistGana.IdExp = ?") + condiciones +
              S(" And ") + fCondicionAltaBaja(S("HistGana.Alta_Baja"), !f.soloBajas) + S(" And ") +
              fCondicionEstancia(S("HistGana"), t + S(".Fecha")) + S(" ORDER BY ") + corral + S(", ") + t + S(".Fecha, HistGana.Codigo");
        return;
    }
    // the animals given the medicine (within the dates when both are filled) join first, once
    // each however many times they were given it, so that no row is counted twice
    QString tratamientos;
    const QString medicamento = f.medicamento.trimmed();
    const bool conMedicamento = !medicamento.isEmpty();
    if (conMedicamento) {
        tratamientos = S(" INNER JOIN (SELECT DISTINCT NumIden, Medicamento FROM Tratamientos WHERE Medicamento = ?");
        valores << medicamento;
        if (f.fHayFechas()) {
            // The whole treatment must fall within the dates: for 1 to 31 March, one from 28 March
            // to 2 April is left out, as is one with a null end date.
            tratamientos += S(" AND FechaTratamiento >= ? AND FechaFinTrata < ?");
            valores << f.fDesde() << f.fHasta().addDays(1);
        }
        tratamientos += S(") Tratamientos ON Tratamientos.NumIden = IndiceTransf.CodAnimal");
    }
    const QString condiciones = fCondicionesPesadas(f, con, valores);
    // This tail serves all four index views. The medicine join stands before the WHERE, which is
    // why its values were added before those of the conditions. The farm is matched through IdExp
    // in the join, not through a bound value.
    const QString desde = S(" FROM IndiceTransf INNER JOIN HistGana ON HistGana.Codigo = IndiceTransf.CodAnimal"
                            " AND HistGana.IdExp = IndiceTransf.IdExp") +
                          tratamientos + S(" WHERE IndiceTransf.CodAnimal <> '' And ") +
                          fCondicionAltaBaja(S("HistGana.Alta_Baja"), !f.soloBajas) + S(" And ") +
                          fCondicionEstancia(S("HistGana"), S("IndiceTransf.Fecha")) + condiciones;
    const QString medidas = S("IndiceTransf.Peso, IndiceTransf.NumAnimales, IndiceTransf.Pienso, "
                              "IndiceTransf.Acumulado, IndiceTransf.Evolucion, IndiceTransf.PesoMedio");
    if (v == VistaPesadas::Indices) {
        // With a medicine, its column enters before SerieLote and moves it from position 11 to 12,
        // counting from 0.
        sql = S("SELECT IndiceTransf.Fecha, ") + medidas +
              S(", IndiceTransf.Lote, IndiceTransf.Fecha AS Fecha2, IndiceTransf.CodAnimal, IndiceTransf.Resumen, ") +
              (conMedicamento ? S("Tratamientos.Medicamento, ") : QString()) + S("HistGana.SerieLote") + desde +
              S(" ORDER BY IndiceTransf.Lote, IndiceTransf.CodAnimal, IndiceTransf.Fecha, IndiceTransf.Resumen");
        return;
    }
    if (v == VistaPesadas::Fecha) {
        sql = S("SELECT IndiceTransf.CodAnimal, ") + medidas +
              S(", IndiceTransf.Lote, IndiceTransf.Fecha, IndiceTransf.Fecha AS Fecha2, IndiceTransf.Resumen, "
                "HistGana.SerieLote") +
              desde + S(" ORDER BY IndiceTransf.Lote, IndiceTransf.Fecha, IndiceTransf.CodAnimal, IndiceTransf.Resumen");
        return;
    }
    // A group whose animals add up to 0 gives null means instead of a division by zero.
    const QString animales = S("NULLIF(SUM(IndiceTransf.NumAnimales), 0)");
    // Means are weighted by animals: rows of 300 kilos for 1 animal and 700 for 2 give 1000 / 3 =
    // 333.33. The mean weight comes twice so that columns 0 to 6 keep the places they have in the
    // detailed view.
    const QString sumas = S("IndiceTransf.Fecha, SUM(IndiceTransf.Peso) / ") + animales +
                          S(", SUM(IndiceTransf.NumAnimales), SUM(IndiceTransf.Pienso) / ") + animales +
                          S(", MAX(IndiceTransf.Acumulado), SUM(IndiceTransf.Evolucion) / ") + animales +
                          S(", SUM(IndiceTransf.Peso) / ") + animales + S(", ");
    if (v == VistaPesadas::Agrupado) {
        sql = S("SELECT ") + sumas + S("IndiceTransf.Lote, IndiceTransf.Fecha AS Fecha2, HistGana.SerieLote") + desde +
              S(" GROUP BY IndiceTransf.Lote, IndiceTransf.Fecha, HistGana.SerieLote"
                " ORDER BY IndiceTransf.Lote, IndiceTransf.Fecha, HistGana.SerieLote");
        return;
    }
    // The eighth column fills the place the pen has in the view by pen. Rows without an entry lot
    // are left out, and each description of a lot and date makes its own row, those with an empty
    // or null one last.
    sql = S("SELECT ") + sumas + (conMedicamento ? S("HistGana.SerieLote AS SerieLote1") : S("'' AS SerieLote1")) +
          S(", IndiceTransf.Fecha AS Fecha2, HistGana.SerieLote") + desde +
          S(" And HistGana.SerieLote <> '' GROUP BY HistGana.SerieLote, IndiceTransf.Fecha, IndiceTransf.Descripcion"
            " ORDER BY HistGana.SerieLote, IndiceTransf.Fecha, COALESCE(IndiceTransf.Descripcion, '') DESC");
}
