/*
 * Copies the grouped or lot view of the index grid into the session table IndiceTransf and prints
 * the reports that read it. pVuelcaGridIndice turns the model's records into table rows and
 * replaces the table's content in one unit of work. The print functions do not fill the table:
 * they make sure it is in the company database's catalogue and then run a report with a filter and
 * sort fields, so the rows wanted must be there beforehand.
 */
#include "feeding/ImprimeIndices.h"

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/ConsultaPesadas.h"
#include "feeding/GridIndices.h"
#include "feeding/IndiceTransf.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

const QString kTabla = QStringLiteral("IndiceTransf");

// The figure a cell shows, read with the locale's marks ("1.234,50" is 1234.5; "-" is 0).
double fNumeroTexto(const clsModeloReport& m, int fila, int celda) { return fValorNumero(m.fTexto(fila, celda).trimmed()); }
// The figure a cell holds: its number, or the text it holds read as the cell shows it.
double fNumeroValor(const clsModeloReport& m, int fila, int celda) {
    // A cell filled from a null holds an empty text and not a number, so the type decides how it
    // is read.
    const QVariant v = m.fValor(fila, celda);
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return v.toDouble();
    default: return fValorNumero(v.toString().trimmed());
    }
}
// The reserved date marks summaries, and also the label records that the grid writes before them.
bool fEsResumen(const QVariant& v) { return fFechaDeValor(v) == fFechaResumen(); }
// A whole number written without decimals, any other with its own.
QString fTextoNumero(double v) { return QString::number(v, 'g', 15); }

// The row of the table in column order.
namespace Col {
// The rows are handed over with the column list of fColumnasIndiceTransf, matched by position: the
// order here must be the same, or values land in other columns.
enum : int { Lote, Fecha, Peso, NumAnimales, Pienso, Acumulado, Evolucion, IdExp, PesoMedio, CodAnimal, Resumen,
             NumLote, Descripcion, DiasD, PesoD, ConsumoD, ConsumoM, GananciaM, Total };
}

// A row with its figures at 0 and its farm set; the remaining columns stay null until the caller
// writes them.
QVector<QVariant> fFilaVacia(const QString& farm) {
    QVector<QVariant> f(Col::Total);
    for (int c : {Col::Peso, Col::NumAnimales, Col::Pienso, Col::Acumulado, Col::Evolucion, Col::PesoMedio, Col::DiasD,
                  Col::PesoD, Col::ConsumoD, Col::ConsumoM, Col::GananciaM})
        f[c] = 0.0;
    f[Col::IdExp] = farm;
    return f;
}

// The lot view's figures up to record `r` (days, weight, feed, mean consumption, daily gain), as
// its cells show them; no entry lot.
void pFigurasLote(QVector<QVariant>& f, const clsModeloReport& m, int r) {
    // On a summary record the days, weight and feed cells show "-", which is read as 0.
    f[Col::DiasD] = fNumeroTexto(m, r, CeldaLote::Dias);
    f[Col::PesoD] = fNumeroTexto(m, r, CeldaLote::Peso);
    f[Col::ConsumoD] = fNumeroTexto(m, r, CeldaLote::Consumo);
    f[Col::ConsumoM] = fNumeroTexto(m, r, CeldaLote::ConsumoAnimal);
    f[Col::GananciaM] = fNumeroTexto(m, r, CeldaLote::GMD);
    f[Col::NumLote] = QVariant();
}
}  // namespace

// Builds the rows from the grid alone, without touching the database. Figures read from the shown
// text go into the table rounded as the user sees them.
QVector<QVector<QVariant>> fFilasVolcadoIndice(const clsModeloReport& m, int vista, const QString& farm) {
    QVector<QVector<QVariant>> filas;
    const int n = m.fNumFilas();
    if (vista == VistaPesadas::Agrupado) {
        for (int r = 0; r < n; ++r) {
            const QString primera = m.fTexto(r, CeldaIndice::Fecha);
            // A label record, known by its "Difer. Fechas" text; it holds captions and no figures.
            if (primera.contains(QLatin1String("fecha"), Qt::CaseInsensitive)) continue;
            QVector<QVariant> f = fFilaVacia(farm);
            // In this view the Lote column takes the pen, which is what pImprimeIndice filters by.
            f[Col::Lote] = m.fTexto(r, CeldaIndice::Corral);
            const bool resumen = fEsResumen(m.fValor(r, CeldaIndice::FechaOculta));
            // The first cell of a summary shows days, not a date, so the reserved date is written
            // in its place.
            f[Col::Fecha] = resumen ? fFechaResumen() : QVariant(fFechaDeTexto(primera.trimmed()));
            f[Col::Peso] = fNumeroTexto(m, r, CeldaIndice::PesoAnimales);
            f[Col::NumAnimales] = fNumeroTexto(m, r, CeldaIndice::NumAnimales);
            f[Col::Pienso] = fNumeroTexto(m, r, CeldaIndice::KilosPienso);
            f[Col::Acumulado] = fNumeroTexto(m, r, CeldaIndice::AcumPienso);
            f[Col::Evolucion] = fNumeroTexto(m, r, CeldaIndice::IT);
            f[Col::PesoMedio] = fNumeroTexto(m, r, CeldaIndice::GMD);
            if (resumen) {
                // the summary's days, as its first cell shows them
                f[Col::CodAnimal] = fTextoNumero(fNumeroTexto(m, r, CeldaIndice::Fecha));
                f[Col::Resumen] = S("S");
            } else {
                f[Col::CodAnimal] = m.fTexto(r, CeldaIndice::NumLote);
                f[Col::Resumen] = S("N");
            }
            f[Col::NumLote] = m.fValor(r, CeldaIndice::NumLote).toString();
            filas << f;
        }
        return filas;
    }
    // The remaining views give no rows, and pVuelcaGridIndice then leaves the table empty.
    if (vista != VistaPesadas::Lote) return filas;
    for (int r = 0; r < n; ++r) {
        QVector<QVariant> f = fFilaVacia(farm);
        // Label and summary both carry the reserved date, but the label comes first, so this finds
        // the label and the figures are read from the record after it.
        if (fEsResumen(m.fValor(r, CeldaLote::FechaOculta))) {
            // a label record: the summary after it gives the row (a label with none after it, none)
            const int s = r + 1;
            if (s >= n) break;
            const QString dias = m.fTexto(s, CeldaLote::Fecha).trimmed();
            // A summary has its days in Lote, with 0 days written as "1"; the detail rows have "0"
            // there.
            f[Col::Lote] = dias == QLatin1String("0") ? S("1") : dias;
            f[Col::Fecha] = fFechaResumen();
            f[Col::Peso] = fNumeroTexto(m, s, CeldaLote::PesoAnimales);
            f[Col::Pienso] = fNumeroTexto(m, s, CeldaLote::KilosPienso);
            f[Col::Evolucion] = fNumeroTexto(m, s, CeldaLote::IT);
            f[Col::PesoMedio] = fNumeroTexto(m, s, CeldaLote::GMD);
            f[Col::CodAnimal] = m.fTexto(s, CeldaLote::CodAnimal);
            f[Col::Resumen] = S("S");
            pFigurasLote(f, m, s);
            filas << f;
            // Together with the loop's own step this passes over the summary, which would
            // otherwise be taken for another label.
            r = s;
            continue;
        }
        f[Col::Lote] = S("0");
        // Detail figures come from the values held in the cells, with all their decimals; only
        // those of pFigurasLote are taken as shown.
        f[Col::Fecha] = fFechaDeValor(m.fValor(r, CeldaLote::FechaOculta));
        f[Col::Peso] = fNumeroValor(m, r, CeldaLote::PesoAnimales);
        const double animales = fNumeroValor(m, r, CeldaLote::NumAnimales);
        f[Col::NumAnimales] = animales != 0 ? animales : 4.0;
        f[Col::Pienso] = fNumeroValor(m, r, CeldaLote::KilosPienso);
        f[Col::Acumulado] = fNumeroValor(m, r, CeldaLote::AcumPienso);
        f[Col::Evolucion] = fNumeroValor(m, r, CeldaLote::IT);
        f[Col::CodAnimal] = m.fTexto(r, CeldaLote::CodAnimal);
        f[Col::Resumen] = S("N");
        pFigurasLote(f, m, r);
        filas << f;
    }
    return filas;
}

bool pVuelcaGridIndice(const clsModeloReport& modelo, int vista, int& numero, QString& error,
                       const std::function<void()>& antesDeConfirmar) {
    clsConexionBD& con = gConFiches();
    numero = 0;
    error.clear();
    // Keeps a number and text already set by the fill, and takes the connection's last error when
    // there is none.
    const auto falla = [&]() {
        numero = numero ? numero : con.fUltimoError();
        if (error.isEmpty()) error = con.fUltimaDescripcion();
        return false;
    };
    // The table belongs to the session, so the first dump creates it and later ones reuse it.
    if (!con.fEsTablaSesion(kTabla)) {
        bool ok = true;
        pCreaTablaIndice(kTabla, ok);
        if (!ok) return falla();
    }
    const QVector<QVector<QVariant>> filas =
        fFilasVolcadoIndice(modelo, vista, gConfiguracion().Explotacion.trimmed());
    // Emptying and filling form one unit: if the fill fails, the deletion is annulled with it, and
    // the table is not left half written.
    UnidadTrabajo unidad(con, UnidadTrabajo::SoloSesion{});
    if (!unidad.fValida() || !con.fEjecuta(S("DELETE FROM ") + kTabla)) {
        unidad.pAnula();
        return falla();
    }
    // A grid without rows is no error: the fill is skipped and the empty table is confirmed.
    if (!filas.isEmpty() && !fLlenaTablaSesion(con, kTabla, fColumnasIndiceTransf(), filas, numero, error)) {
        unidad.pAnula();
        return falla();
    }
    // The caller's step runs with the new rows written but not yet confirmed.
    if (antesDeConfirmar) antesDeConfirmar();
    if (!unidad.fConfirma()) return falla();
    return true;
}

// Adds the table's catalogue entry the first time and does nothing when it is there. It works on
// the companies' connection, not on the farm one that holds the rows.
bool fAseguraCatalogoIndice(int& numero, QString& error) {
    clsConexionBD& e = gConEmpresas();
    if (e.fExiste(S("SELECT Nombre FROM Tablas WHERE Nombre = ?"), {kTabla})) return true;
    UnidadTrabajo unidad(e);
    // Each step runs only if the one before succeeded, so a failed insert is never confirmed.
    const bool ok = unidad.fValida() &&
                    e.fEjecuta(S("INSERT INTO Tablas (Nombre, Fichero, PK, CampoRapido, CamposIndice) VALUES "
                                 "('IndiceTransf', 'F', 'IdExp;Lote;Fecha', 'Fecha', ';IdExp;Lote;Fecha')")) &&
                    unidad.fConfirma();
    if (!ok) {
        numero = e.fUltimoError();
        error = e.fUltimaDescripcion();
        unidad.pAnula();
    }
    return ok;
}

namespace {
// Failures come back by two ways: errorBD for the catalogue entry, errorListado for the report
// itself. The caller must look at both when the answer is false.
bool fImprime(const QString& plantilla, const QString& formula, const QStringList& campos, const QVector<int>& sentidos,
              clsErrorBD& errorBD, QString& errorListado, const QString& rutaExporta) {
    errorBD = {};
    errorListado.clear();
    int numero = 0;
    QString error;
    if (!fAseguraCatalogoIndice(numero, error)) {
        errorBD = clsErrorBD::fCon(numero ? numero : ErrorBD::Desconocido, error);
        return false;
    }
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\") + plantilla + S(".rpt");
    informe.pExportaPDF(rutaExporta);
    informe.mFormula = formula.trimmed();
    QStringList tablas;
    // The report takes one table name per sort field, so the three lists must have the same
    // length.
    for (int i = 0; i < campos.size(); ++i) tablas << kTabla;
    return informe.fnCRView({S("Empresa")}, {gConfiguracion().NombreExplotacion.trimmed()}, errorListado, tablas,
                            campos, sentidos);
}
}  // namespace

bool pImprimeIndice(const QString& corral, clsErrorBD& error, QString& errorListado, const QString& rutaExporta) {
    // An empty pen means no filter, and the report takes all the rows of the table. Otherwise the
    // trimmed pen is compared with Lote, where the grouped dump writes it.
    const QString formula = corral.trimmed().isEmpty() ? QString() : S("{IndiceTransf.Lote} = ") + fEntreComillas(corral.trimmed());
    return fImprime(S("LIndice"), formula,
                    {S("{IndiceTransf.NumLote}"), S("{IndiceTransf.Lote}"), S("{IndiceTransf.Fecha}")}, {1, 1, 1},
                    error, errorListado, rutaExporta);
}

bool pImprimeIndiceLote(const QString& lote, clsErrorBD& error, QString& errorListado, const QString& rutaExporta) {
    const QString formula =
        lote.trimmed().isEmpty() ? QString() : S("{IndiceTransf.CodAnimal} = ") + fEntreComillas(lote.trimmed());
    return fImprime(S("LIndiceLote"), formula,
                    {S("{IndiceTransf.CodAnimal}"), S("{IndiceTransf.Fecha}"), S("{IndiceTransf.Descripcion}")},
                    {1, 1, 0}, error, errorListado, rutaExporta);
}
