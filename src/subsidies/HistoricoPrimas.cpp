/*
 * Lists, deletes and reprints the saved premium applications, whose rows are picked by the working
 * farm and, except in the list, by the file number. The list, the animals and the delete return
 * false with the back-end's error, whereas the reprints have no result and tell their failures
 * through r.pAvisos. A reprint prints the form first, then refills the annex work table, prints
 * the annex only if that fill succeeded, and ends with the register-book sheets where they apply.
 * The table and the quality flag come from the clsTablasPrima handed in, so one set of queries
 * serves both kinds of premium.
 */
#include "subsidies/HistoricoPrimas.h"

#include <QVariantList>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "subsidies/PrimaCyL.h"
#include "subsidies/SolicitudPrimas.h"
#include "subsidies/TemporalesPrimas.h"
#include "platform/TextoFuente.h"

namespace {
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }
QString fTexto(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }

// The rows of a query; an empty answer is no failure.
bool fLee(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& filas,
          int& error, QString& descripcion) {
    long n = 0;
    filas.clear();
    // A false answer with error number 0 means no rows, so it counts as a good read and `filas`
    // stays empty. Only a nonzero number is a failure, and only then are `error` and `descripcion`
    // written.
    if (con.fDameMatriz(sql, valores, filas, n) || con.fUltimoError() == 0) return true;
    error = con.fUltimoError();
    descripcion = con.fUltimaDescripcion();
    return false;
}

// A notice of the reprint, handed to the window at once.
void pAvisa(const clsReimpresion& r, clsAvisos& avisos) {
    if (r.pAvisos) r.pAvisos(avisos);
}

// The listing of the slaughter premiums left out, told with the title and icon given.
void pListadoOmitido(const clsReimpresion& r, const QString& titulo, int icono) {
    clsAvisos avisos;
    avisos.pAnade(S("El listado de Primas de Sacrificio se omitirá."), titulo, icono);
    pAvisa(r, avisos);
}

// The first distinct value of a date column of the application, as text ("" for none; a read
// that failed is told to the window).
QString fPrimeraFecha(const clsTablasPrima& tablas, const QString& columna, const QString& expediente,
                      const clsReimpresion& r) {
    QVector<QVector<QVariant>> filas;
    int error = 0;
    QString descripcion;
    // A column name cannot be a bound value, so it is joined into the text; the callers pass the
    // literals FechaD and FechaH. Nulls are left out and the dates sorted, so an application
    // holding several dates gives its earliest.
    if (!fLee(gConFiches(), S("SELECT DISTINCT ") + columna + S(" FROM ") + tablas.historia +
                                S(" WHERE Expediente = ? AND IdExp = ? AND ") + columna + S(" IS NOT NULL ORDER BY ") +
                                columna,
              {expediente, fGranja()}, filas, error, descripcion)) {
        clsAvisos avisos;
        avisos.pAnadeErrorBD(clsErrorBD::fCon(error, descripcion));
        pAvisa(r, avisos);
        return QString();
    }
    return filas.isEmpty() ? QString() : fTexto(fFechaDeValor(filas.first().value(0)));
}

// The animals of the application (every row of its number and the farm); "" after a failure.
QString fAnimales(const clsTablasPrima& tablas, const QString& expediente) {
    QString v;
    if (!gConFiches().fDameValor(S("SELECT COUNT(Codigo) FROM ") + tablas.historia +
                                     S(" WHERE Expediente = ? AND IdExp = ?"),
                                 {expediente, fGranja()}, v))
        return QString();
    return QString::number(v.toLongLong());
}

// Closes the brackets of the sheet selection. For sheets 3 and 5 the quality kind arrives as
// "({HistGana.NumHoja}=3 OR {HistGana.NumHoja}=5" and gets only " )", while the other kind arrives
// without any bracket and is wrapped whole. An empty selection stays empty, so no bare brackets
// are handed on.
QString fSeleccionHojas(const clsTablasPrima& tablas, const QString& expediente) {
    QString formula;
    pFormulaHojasHistorico(tablas, formula, expediente);
    if (tablas.calidad && !formula.isEmpty()) formula += S(" )");
    return formula.isEmpty() || tablas.calidad ? formula : S("(") + formula + S(")");
}
}  // namespace

// Joins two reads in memory: the distinct pairs of number and date, and the counts by number and
// sex. `filas` is filled only after both have succeeded, so a failure leaves it empty.
bool fListaExpedientesHistorico(const clsTablasPrima& tablas, QVector<clsExpedienteHistorico>& filas, int& error,
                                QString& descripcion) {
    filas.clear();
    const QString granja = fGranja();
    QVector<QVector<QVariant>> pares;
    if (!fLee(gConFiches(), S("SELECT DISTINCT Expediente, Fecha FROM ") + tablas.historia +
                                S(" WHERE IdExp = ? ORDER BY Fecha DESC, Expediente"),
              {granja}, pares, error, descripcion))
        return false;
    // the counts of every number, by sex, over all its rows
    QVector<QVector<QVariant>> cuentas;
    if (!fLee(gConFiches(), S("SELECT Expediente, Sexo, COUNT(*) FROM ") + tablas.historia +
                                S(" WHERE IdExp = ? AND Sexo IN ('M', 'H') GROUP BY Expediente, Sexo"),
              {granja}, cuentas, error, descripcion))
        return false;
    // Keyed by number alone, not by date. A number saved under two dates with 4 males and 3
    // females in all gives two list rows, each showing 4 and 3.
    QHash<QString, QPair<qint64, qint64>> porNumero;
    for (const auto& c : cuentas) {
        auto& par = porNumero[c.value(0).toString()];
        (c.value(1).toString() == QLatin1String("M") ? par.first : par.second) = c.value(2).toLongLong();
    }
    for (const auto& p : pares) {
        clsExpedienteHistorico e;
        e.expediente = p.value(0).toString();
        e.fecha = fFechaDeValor(p.value(1));
        // A number without rows of sex M or H is not in the hash and gets the default pair, 0 and
        // 0.
        const auto par = porNumero.value(e.expediente);
        e.machos = par.first;
        e.hembras = par.second;
        filas.append(e);
    }
    return true;
}

// `animales` is filled only once both the animals and the breeds have been read, so a failure of
// either returns an empty list. When sorted by date, animals of the same day follow their ear tag.
bool fAnimalesExpedienteHistorico(const clsTablasPrima& tablas, const QString& expediente, bool porFecha,
                                  QVector<clsAnimalHistorico>& animales, int& error, QString& descripcion) {
    animales.clear();
    QVector<QVector<QVariant>> filas;
    if (!fLee(gConFiches(), S("SELECT Codigo, FecNac, FechaBaja, Sexo, GuiaAlta, Raza FROM ") + tablas.historia +
                                S(" WHERE Expediente = ? AND IdExp = ? ORDER BY ") +
                                (porFecha ? S("FechaBaja, Codigo") : S("Codigo")),
              {expediente.trimmed(), fGranja()}, filas, error, descripcion))
        return false;
    QVector<QVector<QVariant>> razas;
    if (!fLee(gConTablas(), S("SELECT Codigo, Nombre FROM Razas"), {}, razas, error, descripcion)) return false;
    QHash<QString, QString> nombres;
    // Both sides of the lookup are trimmed and put in upper case, so a breed saved as "li " still
    // finds the code LI.
    for (const auto& r : razas) nombres.insert(r.value(0).toString().trimmed().toUpper(), r.value(1).toString());
    for (const auto& f : filas) {
        clsAnimalHistorico a;
        a.codigo = f.value(0).toString();
        a.fecNac = fFechaDeValor(f.value(1));
        a.fechaBaja = fFechaDeValor(f.value(2));
        a.sexo = f.value(3).toString();
        a.guia = f.value(4).toString();
        const QString raza = f.value(5).toString();
        a.raza = nombres.value(raza.trimmed().toUpper(), raza);
        animales.append(a);
    }
    return true;
}

// Builds the filter from two passes of the same query, first NumHoja and then NumHojaBaja. It
// works on a local text and assigns `formula` only at the end, which is what leaves the caller's
// text alone when there is nothing to select.
void pFormulaHojasHistorico(const clsTablasPrima& tablas, QString& formula, const QString& expediente) {
    // GROUP BY gives each sheet once, in rising order. The number goes through double to a whole
    // number, so 12.0 is written as 12 in the formula.
    const auto hojas = [&](const char* columna, QStringList& r) {
        QVector<QVector<QVariant>> filas;
        int error = 0;
        QString descripcion;
        if (!fLee(gConFiches(), S("SELECT ") + S(columna) + S(" FROM ") + tablas.historia +
                                    S(" WHERE Expediente = ? AND IdExp = ? GROUP BY ") + S(columna) + S(" ORDER BY ") +
                                    S(columna),
                  {expediente.trimmed(), fGranja()}, filas, error, descripcion))
            return false;
        for (const auto& f : filas) r << QString::number(static_cast<qint64>(f.value(0).toDouble()));
        return true;
    };
    QStringList altas, bajas;
    if (!hojas("NumHoja", altas)) return;
    const QString apertura = tablas.calidad ? S("({HistGana.NumHoja}=") : S("{HistGana.NumHoja}=");
    QString r;
    if (!altas.isEmpty()) r = apertura + altas.join(S(" OR {HistGana.NumHoja}="));
    // Without exit sheets, or when their read fails, the selection stands on the entry sheets
    // alone.
    if (!hojas("NumHojaBaja", bajas) || bajas.isEmpty()) {
        if (!r.isEmpty()) formula = r;
        return;
    }
    // The opening text is used once, by whichever list comes first, so the quality bracket is
    // never opened twice. Entry sheets 3 and 5 with exit sheet 7 give three comparisons joined by
    // OR; with no entry sheets, sheet 7 takes the opening text itself.
    r += (r.isEmpty() ? apertura : S(" Or {HistGana.NumHoja}=")) + bajas.join(S(" OR {HistGana.NumHoja}="));
    formula = r;
}

bool fBorraExpedienteHistorico(const clsTablasPrima& tablas, const QString& expediente, int& borradas, int& error,
                               QString& descripcion) {
    borradas = 0;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    bool ok = unidad.fValida();
    if (ok) {
        ok = f.fEjecuta(S("DELETE FROM ") + tablas.historia + S(" WHERE Expediente = ? AND IdExp = ?"),
                        {expediente.trimmed(), fGranja()});
        // Taken right after the delete, before the confirmation. It is put back to 0 below if the
        // unit is not confirmed, so the caller is never told of rows that are still there.
        borradas = ok ? f.fFilasAfectadas() : 0;
    }
    if (ok && unidad.fConfirma()) return true;
    borradas = 0;
    // The caller gets a nonzero number even when the connection holds none, for instance if the
    // unit could not be opened.
    error = f.fUltimoError() ? f.fUltimoError() : 3146;
    descripcion = f.fUltimaDescripcion();
    return false;
}

// Two settings steer the papers and are not tied to each other here: the region, read from the
// configuration, chooses the cover, the work table and whether sheets are printed; r.formato,
// chosen in the window, picks the templates and the copies.
void pReimprimeSacrificio(const clsReimpresion& r) {
    const QString expediente = r.expediente.trimmed();
    const clsTablasPrima& t = fPrimaSacrificio();
    const int region = static_cast<int>(fValorNumero(fDameComunidad()));
    const QString desde = fPrimeraFecha(t, S("FechaD"), expediente, r);
    const QString hasta = fPrimeraFecha(t, S("FechaH"), expediente, r);
    // The application's own end date sets the year; the list row's date stands in when there is
    // none. With no end date and a row of 15/03/2010 the form carries 2010.
    const QString referencia = hasta.isEmpty() ? r.fechaFila : hasta;
    const QString anio = fAnioSolicitud(referencia);
    const QString orden = r.porFecha ? S("1") : QString();
    // the farm's values as the first print gave them (holder, farm name), so that the reprinted
    // papers are the ones the application was filed with
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    const QVector<clsGrupoSolicitud> grupos = fGruposSolicitud();
    // The third-country choice counts in format 0 only; a tick left over from another format has
    // no effect.
    const bool terceros = r.formato == 0 && r.terceros;

    if (region == 0)
        pImprimeSolicitudPortada(anio, g, r.pAvisos);
    else if (region == 2 && r.anexoDocumentacion)
        r.anexoDocumentacion();
    const int copias = r.formato == 1 ? 4 : 2;
    // This paper takes the number of the copy, so it is called once for each, 0 and 1. The other
    // form is called once and handed the count, 4 copies for format 1 and 2 for format 0.
    if (r.formato == 2) {
        for (int copia = 0; copia < copias; ++copia) {
            bool ok = true;
            pImprimeAnexo2PS0(expediente, QString(), ok, copia, referencia, r.pAvisos);
        }
    } else {
        clsImpresionSolicitud s;
        s.expediente = expediente;
        s.terceros = terceros;
        s.animales = grupos.isEmpty() ? QString() : fAnimales(t, expediente);
        s.pideDocumentos = r.pideDocumentos;
        s.pAvisos = r.pAvisos;
        pImprimeFormularioSolicitud(s,
                                    r.formato == 1 ? S("LPrSacEx.RPT") : (terceros ? S("LSoliUni2010.RPT") : S("LisOfi03.RPT")),
                                    copias, anio, g, grupos);
    }
    bool ok = true;
    clsAvisos avisos;
    // The fill follows the region, not the format. `ok` goes in as true because a fill that finds
    // nothing to write can return without setting it, as pGeneraTempCyL does; the annex is then
    // still printed.
    if (region == 2)
        pGeneraTempCyL(expediente, orden, ok, avisos);
    else
        pGeneraTempSacri(expediente, orden, ok, avisos);
    // Handed over once the fill has returned, so its unit is closed before the window shows
    // anything.
    pAvisa(r, avisos);
    if (ok) {
        const int listados = r.formato == 1 ? 3 : 1;
        if (r.formato == 2) {
            for (int copia = 0; copia < listados; ++copia)
                pImprimeAnexo2PS2(expediente, orden, ok, copia, referencia, r.pAvisos);
        } else {
            clsImpresionSolicitud s;
            s.expediente = expediente;
            s.desde = desde;
            s.hasta = hasta;
            s.pAvisos = r.pAvisos;
            // The year is "0" without an end date, because fAnioSolicitud would turn an empty date
            // into the current year. The form above differs: it falls back on the list row's date.
            pImprimeAnexoSolicitud(s,
                                   r.formato == 1 ? S("LPrSa1Ex.RPT") : (terceros ? S("LPrimSac2010.RPT") : S("LPrimSac1.RPT")),
                                   listados, hasta.isEmpty() ? S("0") : fAnioSolicitud(hasta), r.formato == 0, g, grupos);
        }
    } else {
        pListadoOmitido(r, S("ATENCIÓN"), Icono::Aviso);
    }
    // Region 2 ends here, without the register-book sheets.
    if (region == 2) return;
    pImprimeHojasFormula(fSeleccionHojas(t, expediente), r.pAvisos);
}

// Follows the same order as the slaughter reprint but has a single set of templates and does not
// look at the region. The year comes from the list row's date, not from the application's end
// date.
void pReimprimeCalidad(const clsReimpresion& r) {
    const QString expediente = r.expediente.trimmed();
    const clsTablasPrima& t = fPrimaCalidad();
    const QString anio = fAnioSolicitud(r.fechaFila);
    const QString orden = r.porFecha ? S("1") : QString();
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    const QVector<clsGrupoSolicitud> grupos = fGruposSolicitud();
    // the documents are asked once, as the first copy is prepared
    const QVector<bool> adjuntos = r.pideAdjuntos ? r.pideAdjuntos() : QVector<bool>(6, false);
    QStringList marcas;
    // Without the callback, or past the end of a shorter answer, a document counts as not
    // attached: value(d) gives false and the mark is N.
    for (int d = 0; d < 6; ++d) marcas << (adjuntos.value(d) ? S("S") : S("N"));
    pImprimeFormularioCalidad(expediente, S("LSoliPrim2006.RPT"), anio,
                              grupos.isEmpty() ? QString() : fAnimales(t, expediente), marcas, g, grupos, r.pAvisos);
    bool ok = true;
    clsAvisos avisos;
    pGeneraTempSacriCalidad(expediente, orden, ok, avisos);
    pAvisa(r, avisos);
    if (ok) {
        clsImpresionSolicitud s;
        s.expediente = expediente;
        s.desde = fPrimeraFecha(t, S("FechaD"), expediente, r);
        s.hasta = fPrimeraFecha(t, S("FechaH"), expediente, r);
        s.pAvisos = r.pAvisos;
        // The annex goes out twice, as copies 0 and 1, both from the work table filled once above.
        for (int copia = 0; copia < 2; ++copia)
            pImprimeAnexoCalidad(s, S("LSoliPrim2006Anexo.RPT"), copia, anio, true, g, grupos);
    } else {
        pListadoOmitido(r, S("ERROR"), Icono::Error);
    }
    pImprimeHojasFormula(fSeleccionHojas(t, expediente), r.pAvisos);
}
