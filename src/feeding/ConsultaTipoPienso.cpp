/*
 * Reads the feed-type entries of the working farm into a grid grouped by date and feed type. The
 * fill makes two reads on one connection: first a grouped one that builds a totals line per date
 * and type, then the filtered entries, each of which looks up its line by the same key. The
 * columns are set up by a separate function, and the fill only replaces the rows. Either read
 * failing gives false with the error and a row count of 0.
 */
#include "feeding/ConsultaTipoPienso.h"

#include <QDate>
#include <QHash>

#include "common/Globales.h"
#include "framework/ColumnasModelo.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "framework/TextosRepetidos.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {
namespace C = CeldaTipoPienso;

// The fallback keeps amounts readable while the session has no format of its own.
QString fFormatoImporte() {
    return gSesion().formatoImporte.isEmpty() ? S("###,###,##0.00") : gSesion().formatoImporte;
}

// The key of a date and feed type in the totals.
QString fClave(const QDate& fecha, const QString& tipo) { return fecha.toString(Qt::ISODate) + QLatin1Char('|') + tipo; }
}  // namespace

// Joins without a leading " And ", and ends at the first empty text: "a", "b", "", "c" gives "a
// And b". A text of blanks is not empty here and is joined like the rest.
QString pUneCondiciones(const QStringList& condiciones) {
    QString unidas;
    for (const QString& c : condiciones) {
        if (c.isEmpty()) break;
        if (!unidas.isEmpty()) unidas += S(" And ");
        unidas += c;
    }
    return unidas;
}

void pDameSQLTipoPienso(const clsConexionBD& con, const tFiltroTipoPienso& f, QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(con);
    c.pContiene(S("DatosTipoPienso.CodAnimal"), f.codigo);
    // The lot belongs to the animal, not to the entry. Ganado is outer joined, so filtering by lot
    // also drops the entries whose animal has no row there.
    c.pIgual(S("Ganado.SerieLote"), f.lote.trimmed());
    c.pIgual(S("DatosTipoPienso.Corral"), f.corral.trimmed());
    c.pIgual(S("DatosTipoPienso.Documento"), f.documento.trimmed());
    c.pIgual(S("DatosTipoPienso.Proveedor"), f.proveedor.trimmed());
    c.pIgual(S("DatosTipoPienso.TipoPienso"), f.tipo.trimmed());
    c.pEntreFechas(S("DatosTipoPienso.Fecha"), f.fechaDesde, f.fechaHasta);
    c.pEntreFechas(S("DatosTipoPienso.FechaDocu"), f.docDesde, f.docHasta);
    QString unidas;
    c.pUneCondiciones(unidas);
    // The outer joins keep an entry whose supplier, feed type or animal is not found. Ganado is
    // matched on code and farm together, so the same code in another farm cannot repeat the entry.
    // The column order is fixed by the fill, which reads by position.
    sql = S("SELECT DatosTipoPienso.idExp, DatosTipoPienso.CodAnimal, DatosTipoPienso.Fecha, DatosTipoPienso.Corral, "
            "DatosTipoPienso.TipoPienso, TipoPienso.Descripcion, DatosTipoPienso.Proveedor, Proveedor.Nombre, "
            "DatosTipoPienso.Kilos, DatosTipoPienso.CosteKilos, DatosTipoPienso.CostePortes, "
            "DatosTipoPienso.Documento, DatosTipoPienso.FechaDocu, Ganado.SerieLote "
            "FROM ((DatosTipoPienso LEFT OUTER JOIN Proveedor ON Proveedor.Codigo = DatosTipoPienso.Proveedor) "
            "LEFT OUTER JOIN TipoPienso ON TipoPienso.Codigo = DatosTipoPienso.TipoPienso) "
            "LEFT OUTER JOIN Ganado ON Ganado.Codigo = DatosTipoPienso.CodAnimal AND Ganado.IdExp = DatosTipoPienso.idExp "
            "WHERE DatosTipoPienso.idExp = ?") +
          unidas + S(" ORDER BY DatosTipoPienso.Fecha DESC, DatosTipoPienso.TipoPienso, DatosTipoPienso.Corral");
    // Assigning discards whatever the caller's list held. The farm goes first because its mark
    // opens the WHERE, ahead of the filter's conditions.
    valores = {gConfiguracion().Explotacion};
    valores += c.fValores();
}

void pCreaColumnasTipoPienso(clsModeloReport& m) {
    m.pBorraColumnas();
    // the widths are those of the original grid (pixels of its own); ours are twips; a hidden
    // column cannot be widened
    static constexpr clsColumnaModelo kColumnas[C::Total] = {
        {"IdExp", 0, false},        {"Cod. Animal", 100},        {"Fecha", 100},
        {"Corral", 100},            {"Pienso", 100},             {"Proveedor", 100},
        {"Kilos", 100, true, true}, {"Importe Kilos", 100, true, true}, {"Importe Portes", 100, true, true},
        {"Documento", 100, true, true}, {"Fecha Documento", 100}, {"Animales: ", 0, false}};
    // The last argument turns the table's pixels into twips: 100 becomes 1500. The table's entries
    // must stay in the order of the CeldaTipoPienso positions, since nothing else ties a title to
    // its cell.
    pPonColumnasModelo(m, kColumnas, 15);
    // The second level groups by the hidden totals text, so each feed type of a date sits under
    // its own line of count, kilos and amounts.
    m.pAgrupa(QVector<int>{C::Fecha, C::Totales});
}

bool pPonTotalesTipoPienso(clsModeloReport& m, const tFiltroTipoPienso& filtro, int& filas, clsErrorBD& error,
                           const std::function<void(int, int)>& progreso) {
    filas = 0;
    m.pBorraFilas();
    clsConexionBD& con = gConFiches();
    const QString formato = fFormatoImporte();
    clsTextosRepetidos textos(formato);

    // the totals of every date and feed type of the farm, in one grouped read
    QHash<QString, QString> totales;
    {
        // The filter takes no part here: a group's line covers all the farm's entries of that date
        // and type, so it may say 40 while a filter by pen shows 10 of them. The block closes this
        // reader before the next query opens on the same connection.
        clsLectorFilas t(con,
                         S("SELECT Fecha, TipoPienso, COUNT(*), SUM(Kilos), SUM(CosteKilos), SUM(CostePortes) "
                           "FROM DatosTipoPienso WHERE idExp = ? GROUP BY Fecha, TipoPienso"),
                         {gConfiguracion().Explotacion});
        if (!t.fValida()) {
            error = clsErrorBD::fCon(gConFiches().fUltimoError(), t.fError());
            return false;
        }
        while (t.fSiguiente()) {
            // each text copied before the next is made (the memo gives its last one)
            QString linea = QString::number(qint64(t.fNumero(2))) + S("    Kilos: ") + textos.fConFormato(t.fNumero(3));
            linea += S("    Importe Kilos: ") + textos.fConFormato(t.fNumero(4));
            linea += S("    Importe Portes: ") + textos.fConFormato(t.fNumero(5));
            // The type is trimmed here and again in the fill; both must agree or the lookup finds
            // nothing. A key looks like "2024-03-05|12".
            totales.insert(fClave(t.fFecha(0), t.fTexto(1).trimmed()), linea);
        }
        // The loop also ends when a read breaks off midway, so only the error text tells that from
        // the last row.
        if (!t.fError().isEmpty()) {
            error = clsErrorBD::fCon(gConFiches().fUltimoError(), t.fError());
            return false;
        }
    }

    QString sql;
    QVariantList valores;
    pDameSQLTipoPienso(con, filtro, sql, valores);
    clsLectorFilas r(con, sql, valores);
    if (!r.fValida()) {
        error = clsErrorBD::fCon(gConFiches().fUltimoError(), r.fError());
        return false;
    }
    const int total = r.fTotal();
    // newest date first: the order set on the empty model, so that the fill sorts once
    m.pOrdena(C::Fecha, Qt::DescendingOrder);
    // From here on the fill must end in pPuebla or, on failure, in pDescarta.
    m.pInicia();
    const QString barra = S("|");
    while (r.fSiguiente()) {
        if (r.fNulo(0)) continue;
        const clsModeloReport::Celdas f = m.fNuevaFila(C::Total);
        f.pValor(C::Explotacion, r.fTextoComun(0));
        f.pValor(C::Animal, r.fTexto(1));
        const QDate fecha = textos.fPonDia(f, C::Fecha, r.fFecha(2));
        if (!r.fNulo(3)) f.pValor(C::Corral, r.fTextoComun(3));
        const QString tipo = r.fTexto(4).trimmed();
        // The bar is written even when the name is empty, so code and name can still be told
        // apart.
        f.pValor(C::Pienso, tipo + barra + r.fTexto(5).trimmed());
        f.pValor(C::Proveedor, r.fTexto(6).trimmed() + barra + r.fTexto(7).trimmed());
        // A null leaves the cell unset instead of showing it as 0.
        if (!r.fNulo(8)) textos.pPonConFormato(f, C::Kilos, r.fNumero(8));
        if (!r.fNulo(9)) textos.pPonConFormato(f, C::ImporteKilos, r.fNumero(9));
        // the transport amount as stored
        if (!r.fNulo(10)) {
            f.pValor(C::ImportePortes, r.fNumero(10));
            f.pTexto(C::ImportePortes, textos.fNumero(r.fNumero(10)));
        }
        if (!r.fNulo(11)) f.pValor(C::Documento, r.fTexto(11));
        textos.fPonDia(f, C::FechaDocumento, r.fFecha(12));
        // An entry added between the two reads may have no totals yet; value() then gives an empty
        // text.
        f.pValor(C::Totales, totales.value(fClave(fecha, tipo)));
        ++filas;
        // Reported every 1000 rows and only when the total is known: 2500 rows give calls at 1000
        // and 2000, then the closing one.
        if (progreso && total > 0 && filas % 1000 == 0) progreso(filas, total);
    }
    // Rows read before the failure are dropped and the count goes back to 0, so a partial list is
    // never taken for a full one.
    if (!r.fError().isEmpty()) {
        m.pDescarta();
        filas = 0;
        error = clsErrorBD::fCon(gConFiches().fUltimoError(), r.fError());
        return false;
    }
    m.pPuebla();
    // A negative total means the count was unknown, so the rows filled stand in for it and the
    // last call still reports completion.
    if (progreso) progreso(total < 0 ? filas : total, total < 0 ? filas : total);
    return true;
}

// Only the text is returned, with no marks, so it runs without values. It offers just the lots of
// animals that have feed-type entries.
QString fAyudaLotesTipoPienso() {
    return QStringLiteral("Select Distinct(SerieLote) From Ganado where SerieLote<>'' and Codigo in (Select CodAnimal "
                          "From DatosTipoPienso)");
}

// The comparison with '' drops null pens as well as empty ones.
QString fAyudaCorralesTipoPienso() { return QStringLiteral("Select Distinct(Corral) From DatosTipoPienso where Corral<>''"); }
