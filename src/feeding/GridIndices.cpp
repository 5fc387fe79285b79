/*
 * Fills a report grid's model with the weighings, feed entries or index rows of one view and
 * computes the cells the query does not bring. A fill sets the view's columns and groups, runs the
 * query of fDameCriterioPesadas and adds compact records, noting the kind of each in m_tipos,
 * whose positions must match the model's rows. The pCalcula methods read cells already written to
 * the model, so the order in which a record's cells are filled matters. The index views share one
 * layout, which the lot view shifts by three cells.
 */
#include "feeding/GridIndices.h"

#include <QColor>
#include <QHash>
#include <memory>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

constexpr Qt::Alignment kDerecha = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kIzquierda = Qt::AlignLeft | Qt::AlignVCenter;

// One column of a view. Its place in the list is its cell number, so the lists below must keep the
// order of the CeldaPesada, CeldaIndice and CeldaLote constants.
struct clsColumna {
    const char* caption;
    // pCargaColumnasGrid hands the model this width times 15, so 300 goes in as 4500, and a 0 also
    // marks the column as not visible.
    int ancho;  // pixels; 0 hidden
    bool numero;
};

// The columns of each view, in cell order.
QVector<clsColumna> fColumnas(int vista) {
    using namespace VistaPesadas;
    // Both views share the CeldaPesada positions, with other captions. Cell 3 is a text in the
    // weighing view and a right-aligned number in the feed view; the hidden columns at the end
    // only serve grouping.
    if (vista == Pesadas || vista == Piensos) {
        const bool p = vista == Piensos;
        return {{"Codigo", 300, false},
                {p ? "Fecha Piensos" : "Fecha Pesada", 200, false},
                {p ? "Acumulados" : "Kilos", 200, true},
                {p ? "Piensos" : "Descripcion", p ? 150 : 100, p},
                {"Sexo", 100, false},
                {"Raza", 300, false},
                {"Procedencia", 300, false},
                {"Causa", 300, false},
                {"Guia Alta", 200, false},
                {"Num. Corral", 0, false},
                {p ? "Fecha Piensos" : "Fecha Pesada", 0, false},
                {"Num Lote", 0, false}};
    }
    // The layout of the index views with Días, Peso and Consumo put in after the first cell. Every
    // later cell therefore sits at its CeldaIndice position plus 3 (G.M.D. 6 becomes 9, Num Lote
    // 12 becomes 15), which the fill relies on; a column added here alone would break that sum.
    if (vista == Lote)
        return {{"Fecha", 100, false},        {"Días", 40, true},           {"Peso", 60, true},
                {"Consumo", 60, true},        {"Peso Animales", 120, true}, {"Num. Animales", 80, true},
                {"Kilos Pienso", 100, true},  {"Acum. Pienso", 100, true},  {"I.T.", 70, true},
                {"G.M.D.", 100, true},        {"corral", 0, false},         {"Fecha", 0, false},
                {"CodAnimal", 0, false},      {"Cons.Med. Animal", 100, true}, {"Cons.Med. Corral", 100, true},
                {"Num Lote", 0, false}};
    return {{"Fecha", 100, false},
            {"Peso Animales", 120, true},
            {"Num. Animales", 80, true},
            {"Kilos Pienso", 100, true},
            {"Acum. Pienso", 100, true},
            {"I.T.", 70, true},
            {"G.M.D.", 100, true},
            {"corral", 0, false},
            {"Fecha", 0, false},
            {vista == Fecha ? "Fecha" : "CodAnimal", 0, false},
            {"Cons.Med. Animal", 100, true},
            {"Cons.Med. Corral", 100, true},
            {"Num Lote", 0, false}};
}

// The cells the records are grouped by, outermost first: the lot, then the pen, then the date or
// the group value, as far as the view goes. The lot view groups by lot alone.
QVector<int> fGrupos(int vista) {
    using namespace VistaPesadas;
    switch (vista) {
    case Pesadas:
    case Piensos:
        return {CeldaPesada::NumLote, CeldaPesada::Corral, CeldaPesada::FechaGrupo};
    case Indices:
    case Fecha:
        return {CeldaIndice::NumLote, CeldaIndice::Corral, CeldaIndice::Grupo};
    case Agrupado:
        return {CeldaIndice::NumLote, CeldaIndice::Corral};
    default:
        return {CeldaLote::NumLote};
    }
}

// A number in the general format: all its digits, the locale's decimal mark.
QString fGeneral(double v) { return fNumeroLlano(v); }

// Texts of numbers in one format, each made once per fill.
class clsTextosNumero {
public:
    // An empty format stands for the general one, with all the digits of the number.
    explicit clsTextosNumero(const QString& formato) : m_formato(formato) {}
    // The reference points into the cache, and a later call may clear or rehash it: use or copy
    // the text before asking for another.
    const QString& fTexto(double v) {
        auto i = m_hechos.constFind(v);
        if (i == m_hechos.constEnd()) {
            // Keeps the cache bounded when a long fill brings many different numbers; the texts
            // dropped are simply made again.
            if (m_hechos.size() > 100000) m_hechos.clear();
            i = m_hechos.insert(v, m_formato.isEmpty() ? fGeneral(v) : fFormatoNumero(v, m_formato));
        }
        return i.value();
    }
    // The number as shown, read back (rounded to the format's decimals).
    double fComoSeMuestra(double v) { return fValorNumero(fTexto(v)); }

private:
    QString m_formato;
    QHash<double, QString> m_hechos;
};

// An invalid date, such as one read from a null, gives an empty text.
QString fTextoFecha(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }

// The key under which a date group's totals are stored and looked up; both sides must build it
// here. Case does not count, and the pen is also trimmed, so " a1 " and "A1" meet. The separator
// keeps pen "A" with day 12 apart from pen "A1" with day 2.
QString fClaveTotal(const QString& corral, const QDate& fecha, const QString& lote) {
    return corral.trimmed().toUpper() + QChar(0x1F) + QString::number(fecha.toJulianDay()) + QChar(0x1F) +
           lote.toUpper();
}

}  // namespace

QColor fColorCalculado() { return QColor(255, 206, 125); }

int clsGridIndices::fNivelesAbiertos(int vista) {
    return vista == VistaPesadas::Indices || vista == VistaPesadas::Fecha ? 0 : 1;
}

void clsGridIndices::pCargaColumnasGrid(int vista) {
    m_vista = vista;
    // The record kinds go together with the records, or they would describe rows that no longer
    // exist.
    m_tipos.clear();
    m_modelo.pBorraColumnas();
    for (const clsColumna& c : fColumnas(vista))
        m_modelo.fAnadeColumna(S(c.caption), c.ancho * 15, c.ancho > 0, c.numero ? kDerecha : kIzquierda);
    // The groups name cells by number, so the columns must be in place first.
    m_modelo.pAgrupa(fGrupos(vista));
}

// For a record of 300 kilos on 31/01 whose nearest earlier weight is 270 on 01/01, the gain is 30
// over 30 days and the result 1. It needs the earlier records already in the model, with their
// kinds in m_tipos.
void clsGridIndices::pCalculaGMD(double& valor, int fila, const QString& fecha) const {
    const double peso = valor;
    valor = 0;
    const QDate dia = fFechaDeTexto(fecha);
    // The result is already 0 here, so a record without weight, the first of the grid or one
    // without a valid date leaves with 0.
    if (peso == 0 || fila <= 0 || !dia.isValid()) return;
    for (int k = fila - 1; k >= 0; --k) {
        // A label or summary closes the previous group, and a weight from beyond it belongs to
        // other animals' figures.
        if (m_tipos.value(k) != 'D') return;
        const double anterior = m_modelo.fValor(k, CeldaIndice::PesoAnimales).toDouble();
        // A record without weight is passed over and the search goes further back, so the days
        // then span the whole gap between the two weights.
        if (anterior == 0) continue;
        const QDate antes = fFechaDeTexto(m_modelo.fTexto(k, CeldaIndice::Fecha));
        if (!antes.isValid()) return;
        const qint64 dias = antes.daysTo(dia);
        // Two weights on the same day give no daily gain, and this also avoids the division by 0.
        if (dias == 0) return;
        clsTextosNumero importe(gSesion().formatoImporte);
        valor = importe.fComoSeMuestra((peso - anterior) / double(dias));
        return;
    }
}

// With 10 animals at 1.2 and 20 at 1.5 the result is (12 + 30) / 30 = 1.4. The summary's first
// cell and its lot must be written before the call, since both are read back from the model.
void clsGridIndices::pCalculaGMDResumen(double& valor, int fila) const {
    const double peso = valor;
    valor = 0;
    if (peso == 0 || fila < 1) return;
    const QString grupo = m_modelo.fTexto(fila, CeldaLote::NumLote);
    double suma = 0, animales = 0;
    // the lot's records above its label record
    for (int k = fila - 2; k >= 0; --k) {
        // The walk ends at the first record of another lot, so it counts on a lot's records
        // standing together; the comparison ignores case.
        if (m_modelo.fTexto(k, CeldaLote::NumLote).compare(grupo, Qt::CaseInsensitive) != 0) break;
        // Labels and summaries of the same lot are passed over, not taken as an end, so the mean
        // covers all of the lot's details above, unlike the search in pCalculaGMD.
        if (m_tipos.value(k) != 'D') continue;
        const double gmd = m_modelo.fValor(k, CeldaLote::GMD).toDouble();
        const double n = m_modelo.fValor(k, CeldaLote::NumAnimales).toDouble();
        // Such a record stays out of both sums; counting its animals alone would pull the mean
        // down.
        if (gmd == 0 || m_modelo.fValor(k, CeldaLote::PesoAnimales).toDouble() == 0) continue;
        suma += gmd * n;
        animales += n;
    }
    if (animales != 0) {
        valor = suma / animales;
        return;
    }
    // No detail had a usable figure, or their animals add up to 0. The days come from the text of
    // the summary's first cell: 90 kilos over 60 days give 1.5.
    const double dias = fValorNumero(m_modelo.fTexto(fila, CeldaLote::Fecha));
    valor = dias != 0 ? peso / dias : 0;
}

// Reads the Dias and Consumo cells of the record itself, so the fill must write them first. 450
// kilos of feed in 30 days give 15.
void clsGridIndices::pCalculaConsumoMedio(double& resultado, int fila) const {
    resultado = 0;
    if (fila <= 0) return;
    const double dias = m_modelo.fValor(fila, CeldaLote::Dias).toDouble();
    if (dias == 0) return;
    clsTextosNumero importe(gSesion().formatoImporte);
    resultado = importe.fComoSeMuestra(m_modelo.fValor(fila, CeldaLote::Consumo).toDouble() / dias);
}

bool clsGridIndices::pCargaGridIndices(const clsFiltroPesadas& f, QString& total, clsErrorBD& error,
                                       const std::function<void(int, int)>& progreso) {
    error = {};
    using namespace VistaPesadas;
    // The old records go before the query runs, so a failure later on cannot leave another view's
    // rows under the new columns.
    pCargaColumnasGrid(f.vista);
    clsConexionBD& con = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    QString sql;
    QVariantList valores;
    fDameCriterioPesadas(f, con, farm, sql, valores);
    // The single way out for a failed read: the half-filled model and m_tipos are emptied
    // together, the total says 0 and progreso gets the same closing (0, 0) as a good fill. An
    // error number of 0 becomes Desconocido, so that the caller still sees an error.
    const auto falla = [&](int numero, const QString& descripcion) {
        m_modelo.pDescarta();
        m_modelo.pBorraFilas();
        m_tipos.clear();
        total = S("Total 0 ");
        if (progreso) progreso(0, 0);
        error = clsErrorBD::fCon(numero ? numero : ErrorBD::Desconocido, descripcion);
        return false;
    };
    const bool movimientos = !fEsVistaIndice(f.vista);
    // the totals of every date group (weighing and feed views), read at once
    QHash<QString, QString> totales;
    // One grouped query replaces a query per date group. It must use the pen, date and lot by
    // which the records are keyed below, and the same farm, exit and stay conditions, or the
    // totals would not fit their groups.
    if (movimientos) {
        const bool pienso = f.vista == Piensos;
        const QString t = pienso ? S("Piensos") : S("Pesadas");
        // The pen is held in Cod in the feed table and in Lote in the weighing table.
        const QString corral = pienso ? S("TRIM(Piensos.Cod)") : S("TRIM(Pesadas.Lote)");
        // The weighing view has nothing cumulated; the constant 0 keeps the number of fields the
        // same for both.
        const QString sumas = pienso ? S("SUM(Piensos.Pienso), SUM(Piensos.Acumulado)") : S("SUM(Pesadas.Kilos), 0");
        clsLectorFilas q(con,
                         S("SELECT ") + corral + S(", ") + t + S(".Fecha, HistGana.SerieLote, COUNT(*), ") + sumas +
                             S(" FROM ") + t + S(" INNER JOIN HistGana ON HistGana.Codigo = ") + t +
                             S(".CodAnimal AND HistGana.IdExp = ") + t + S(".IdExp WHERE ") + t +
                             S(".IdExp = ? AND ") + fCondicionAltaBaja(S("HistGana.Alta_Baja"), !f.soloBajas) +
                             S(" AND ") + fCondicionEstancia(S("HistGana"), t + S(".Fecha")) +
                             S(" AND HistGana.SerieLote IS NOT NULL GROUP BY ") + corral + S(", ") + t +
                             S(".Fecha, HistGana.SerieLote"),
                         {farm});
        if (!q.fValida()) return falla(con.fUltimoError(), q.fError());
        while (q.fSiguiente()) {
            const QDate fecha = q.fFecha(1);
            // The text shown on the group row: the day, the number of records counted, and the
            // kilos or the feed with its cumulated figure.
            QString texto = fTextoFecha(fecha) + S("             Num. Animales: ") + fGeneral(q.fNumero(3));
            if (pienso)
                texto += S("           Pienso: ") + fGeneral(q.fNumero(4)) + S("          Acumulado: ") +
                         fGeneral(q.fNumero(5));
            else
                texto += S("       Kilos Totales: ") + fGeneral(q.fNumero(4));
            totales.insert(fClaveTotal(q.fTexto(0), fecha, q.fTexto(2)), texto);
        }
        if (!q.fError().isEmpty()) return falla(con.fUltimoError(), q.fError());
    }
    clsLectorFilas q(con, sql, valores);
    if (!q.fValida()) return falla(con.fUltimoError(), q.fError());
    // A negative count is taken as 0; the progress call below raises the total to the rows already
    // read when the count falls short.
    const int filas = qMax(0, q.fTotal());
    clsTextosNumero importe(gSesion().formatoImporte), general{QString()};
    QHash<qint64, QString> dias;
    const auto textoDia = [&dias](const QDate& d) -> QString {
        if (!d.isValid()) return QString();
        auto i = dias.constFind(d.toJulianDay());
        if (i == dias.constEnd()) i = dias.insert(d.toJulianDay(), fTextoFecha(d));
        return i.value();
    };
    // the records held compactly: numbers and days as such, their texts made when shown
    m_modelo.pCompacta(true);
    // The model calls the formats when a cell is shown, after this method has returned. Their
    // caches are therefore shared pointers captured by value; the local caches above would be gone
    // by then.
    const auto textosImporte = std::make_shared<clsTextosNumero>(gSesion().formatoImporte);
    const auto textosGeneral = std::make_shared<clsTextosNumero>(QString());
    const auto textosDia = std::make_shared<QHash<qint64, QString>>();
    const int fImporte = m_modelo.fFormato([textosImporte](const QVariant& v) { return textosImporte->fTexto(v.toDouble()); });
    const int fPlano = m_modelo.fFormato([textosGeneral](const QVariant& v) { return textosGeneral->fTexto(v.toDouble()); });
    const int fDia = m_modelo.fFormato([textosDia](const QVariant& v) {
        const QDate d = v.toDate();
        if (!d.isValid()) return QString();
        auto i = textosDia->constFind(d.toJulianDay());
        if (i == textosDia->constEnd()) i = textosDia->insert(d.toJulianDay(), fTextoFecha(d));
        return i.value();
    });
    // For a null number: the cell still holds a number but shows nothing.
    const int fVacio = m_modelo.fFormato([](const QVariant&) { return S(""); });
    const int color = m_modelo.fEstilo(clsEstiloCelda{false, fColorCalculado(), {}});
    const int negrita = m_modelo.fEstilo(clsEstiloCelda{true, QColor(), kIzquierda});
    const int izquierda = m_modelo.fEstilo(clsEstiloCelda{false, QColor(), kIzquierda});
    const QString macho = S("MACHO"), hembra = S("HEMBRA"), guion = S("-");
    m_modelo.pInicia();
    m_tipos.clear();
    int leidas = 0;
    QString ultimoCorral, ultimaSerie, ultimoTotal;
    QDate ultimaFecha;
    // the fill state of the lot view
    QDate primeraFecha;
    // Running figures of the entry lot in course. They live across records, are set back by each
    // summary and need the rows in the query's order.
    double pesoInicial = 0, ganancia = 0, consumo = 0;
    const bool lote = f.vista == Lote;
    // Added to a CeldaIndice position it gives the matching CeldaLote one: PesoAnimales 1 + 3 = 4.
    const int d = lote ? 3 : 0;  // the lot view's three cells after the first
    const bool conMedicamento = !f.medicamento.trimmed().isEmpty();
    // In the detailed view a medicine filter moves the lot from field 11 to field 12 of the query.
    const int campoSerie = f.vista == Indices && conMedicamento ? 12 : 11;
    const int ancho = movimientos ? CeldaPesada::Total : lote ? CeldaLote::Total : CeldaIndice::Total;
    while (q.fSiguiente()) {
        ++leidas;
        if (progreso && leidas % 2000 == 0) progreso(leidas, qMax(filas, leidas));
        // A row with a null first field counts for the progress but makes no record, so leidas can
        // be higher than the number of records.
        if (q.fNulo(0)) continue;
        if (movimientos) {
            const clsModeloReport::CeldasCompactas c = m_modelo.fNuevaFilaCompacta(ancho);
            // Each new record gets its kind at once; a row added without one would shift the kinds
            // of all that follow.
            m_tipos.append('D');
            c.pValor(CeldaPesada::Codigo, q.fTexto(0));
            const QDate fecha = q.fFecha(1);
            c.pValor(CeldaPesada::Fecha, fecha, fDia);
            c.pValor(CeldaPesada::Kilos, q.fNumero(2), q.fNulo(2) ? fVacio : fPlano);
            if (f.vista == Piensos) {
                c.pValor(CeldaPesada::Descripcion, q.fNumero(3), q.fNulo(3) ? fVacio : fImporte);
            } else {
                c.pValor(CeldaPesada::Descripcion, q.fNulo(3) ? S("") : q.fTextoComun(3));
            }
            // Only "H" gives HEMBRA; any other text that is not null shows as MACHO.
            if (!q.fNulo(4)) c.pValor(CeldaPesada::Sexo, q.fTextoComun(4).trimmed() == QLatin1String("H") ? hembra : macho);
            else c.pValor(CeldaPesada::Sexo, S(""));
            // From the breed to the entry guide the query's field numbers equal the cell numbers.
            for (int k = 5; k <= 8; ++k) c.pValor(k, q.fNulo(k) ? S("") : q.fTextoComun(k));
            const QString corral = q.fNulo(9) ? S("") : q.fTextoComun(9);
            c.pValor(CeldaPesada::Corral, corral);
            // A null lot stays a null QString. Qt's == takes null and empty as equal, so the
            // change test below compares isNull() as well.
            const QString serie = q.fNulo(10) ? QString() : q.fTextoComun(10);
            c.pValor(CeldaPesada::FechaGrupo, fecha);
            // rows of one pen, date and lot come together: their totals looked up once
            if (corral != ultimoCorral || fecha != ultimaFecha || serie != ultimaSerie ||
                serie.isNull() != ultimaSerie.isNull()) {
                ultimoCorral = corral;
                ultimaFecha = fecha;
                ultimaSerie = serie;
                // The totals query leaves null lots out, so there is nothing to look up for them.
                ultimoTotal = serie.isNull() ? QString() : totales.value(fClaveTotal(corral, fecha, serie));
            }
            const QString& totalFecha = ultimoTotal;
            // The cell holds the day as its value in both cases. With totals it shows their text,
            // without them the plain day.
            if (totalFecha.isEmpty()) c.pValor(CeldaPesada::FechaGrupo, fecha, fDia);
            else c.pTexto(CeldaPesada::FechaGrupo, totalFecha);
            c.pValor(CeldaPesada::NumLote, serie.isNull() ? S("") : serie);
            continue;
        }
        // an index view
        const bool porFecha = f.vista == Fecha;
        // The first field of the by-date view is not read as a date; its text goes into the first
        // cell as it comes.
        const QDate fecha0 = porFecha ? QDate() : q.fFecha(0);
        // The detailed and by-date queries mark a summary with "S" in field 10; the other two
        // carry no mark, and there the year of the reserved summary date tells it.
        const bool resumen = (f.vista == Indices || porFecha)
                                 ? q.fTexto(10).trimmed().compare(S("S"), Qt::CaseInsensitive) == 0
                                 : fecha0.year() == fFechaResumen().year();
        // Numbered like the query's fields 1 to 6, so slot 0 is not used and must not be read.
        double n[7];
        bool nulo[7];
        for (int k = 1; k <= 6; ++k) {
            n[k] = q.fNumero(k);
            nulo[k] = q.fNulo(k);
        }
        const QString corral = q.fNulo(7) ? S("") : q.fTextoComun(7);
        const QDate fecha8 = q.fFecha(8);
        QVariant grupoValor;
        QString grupoTexto;
        if (porFecha) {
            const QDate g = q.fFecha(9);
            grupoValor = g;
            grupoTexto = textoDia(g);
        } else {
            grupoTexto = q.fNulo(9) ? S("") : q.fTextoComun(9);
            grupoValor = grupoTexto;
        }
        // The grouped and lot views have no separate lot field: their group text, field 9, is the
        // lot.
        const QString serie = f.vista == Indices || porFecha ? (q.fNulo(campoSerie) ? S("") : q.fTextoComun(campoSerie))
                                                             : grupoTexto;
        const bool grupoOculto = f.vista == Agrupado || lote;
        // the group's value, shown as its text (a day as the day)
        const int formatoGrupo = porFecha ? fDia : 0;
        // The pen, the hidden date and the lot, alike in label, summary and detail. The dump in
        // ImprimeIndices.cpp recognises summaries by the hidden date.
        const auto comunes = [&](const clsModeloReport::CeldasCompactas& c) {
            c.pValor(CeldaIndice::Corral + d, corral);
            c.pValor(CeldaIndice::FechaOculta + d, fecha8, fDia);
            c.pValor(CeldaIndice::NumLote + (lote ? 3 : 0), serie);
        };
        if (resumen) {
            // A summary closes its entry lot; the next detail starts its days, weight and feed
            // anew.
            primeraFecha = QDate();
            pesoInicial = ganancia = consumo = 0;
            // the label record, in the summary's groups
            const clsModeloReport::CeldasCompactas l = m_modelo.fNuevaFilaCompacta(ancho);
            m_tipos.append('L');
            const auto rotulo = [&](int celda, const QString& texto) {
                l.pValor(celda, texto);
                l.pEstilo(celda, negrita);
            };
            l.pValor(0, S("Diferencia Fechas"));
            // The dump of the grouped view skips label records by finding "fecha" in this shown
            // text, so a new wording must keep that word.
            l.pTexto(0, S("Difer. Fechas"));
            l.pEstilo(0, negrita);
            for (int k = 1; k <= d; ++k) rotulo(k, guion);
            rotulo(CeldaIndice::PesoAnimales + d, S("Peso ganado por Animal"));
            rotulo(CeldaIndice::NumAnimales + d, S(""));
            rotulo(CeldaIndice::KilosPienso + d, S("Pienso por Animal"));
            rotulo(CeldaIndice::AcumPienso + d, S(""));
            rotulo(CeldaIndice::IT + d, S("I.T."));
            rotulo(CeldaIndice::GMD + d, S("G.M.D."));
            comunes(l);
            if (grupoOculto) l.pValor(CeldaIndice::Grupo + d, S(""));
            else l.pValor(CeldaIndice::Grupo + d, grupoValor, formatoGrupo);
            rotulo(CeldaIndice::ConsumoAnimal + d, S("Cons. Med. Animal"));
            rotulo(CeldaIndice::ConsumoCorral + d, S("Cons. Med. Corral"));
            // the summary record
            const int fila = m_modelo.fNumFilas();
            const clsModeloReport::CeldasCompactas c = m_modelo.fNuevaFilaCompacta(ancho);
            m_tipos.append('S');
            // the first cell's value is its text (what a double click reads)
            c.pValor(0, general.fTexto(n[4]));
            for (int k = 1; k <= d; ++k) {
                c.pValor(k, guion);
                c.pEstilo(k, izquierda);
            }
            const auto numero = [&](int celda, double v, bool calculado) {
                c.pValor(celda, v, fImporte);
                if (calculado) c.pEstilo(celda, color);
            };
            numero(CeldaIndice::PesoAnimales + d, n[1], false);
            c.pValor(CeldaIndice::NumAnimales + d, guion);
            c.pEstilo(CeldaIndice::NumAnimales + d, izquierda);
            numero(CeldaIndice::KilosPienso + d, n[3], false);
            c.pValor(CeldaIndice::AcumPienso + d, guion);
            c.pEstilo(CeldaIndice::AcumPienso + d, izquierda);
            numero(CeldaIndice::IT + d, n[5], true);
            comunes(c);
            // The lot view keeps its group value here, though its label has it blank: the dump
            // takes CodAnimal from the summary.
            if (f.vista == Agrupado) c.pValor(CeldaIndice::Grupo + d, S(""));
            else c.pValor(CeldaIndice::Grupo + d, grupoValor, formatoGrupo);
            const double diasResumen = n[4];
            if (lote) {
                double gmd = n[6];
                // Must come after the first cell and the lot are written, as the method reads both
                // from this record.
                pCalculaGMDResumen(gmd, fila);
                numero(CeldaLote::GMD, importe.fComoSeMuestra(gmd), true);
                // the feed per animal as shown, per day; empty for 0 days
                c.pEstilo(CeldaLote::ConsumoAnimal, color);
                if (diasResumen != 0) {
                    // The feed is rounded before the division, so the figure follows from the feed
                    // on screen: 250 over 100 days gives 2.5.
                    c.pValor(CeldaLote::ConsumoAnimal, importe.fComoSeMuestra(n[3]) / diasResumen, fImporte);
                } else {
                    c.pValor(CeldaLote::ConsumoAnimal, S(""));
                }
                c.pValor(CeldaLote::ConsumoCorral, guion);
                c.pEstilo(CeldaLote::ConsumoCorral, izquierda);
                continue;
            }
            // the weight gained and the feed per animal, per day
            numero(CeldaIndice::GMD, diasResumen != 0 ? importe.fComoSeMuestra(n[1] / diasResumen) : 0, true);
            c.pEstilo(CeldaIndice::ConsumoAnimal, color);
            if (diasResumen != 0) numero(CeldaIndice::ConsumoAnimal, n[3] / diasResumen, true);
            else c.pValor(CeldaIndice::ConsumoAnimal, S(""));
            if (diasResumen != 0) {
                // no animals: the value 0, shown as for one animal
                c.pValor(CeldaIndice::ConsumoCorral, n[2] * n[3] / diasResumen, fImporte);
                // Here the value stays 0 while the text shows 300 / 60 = 5.
                if (n[2] == 0) c.pTexto(CeldaIndice::ConsumoCorral, importe.fTexto(n[3] / diasResumen));
            } else {
                c.pValor(CeldaIndice::ConsumoCorral, S(""));
            }
            continue;
        }
        // a detail record
        const int fila = m_modelo.fNumFilas();
        const clsModeloReport::CeldasCompactas c = m_modelo.fNuevaFilaCompacta(ancho);
        m_tipos.append('D');
        c.pValor(0, porFecha ? q.fTexto(0) : textoDia(fecha0));
        const auto numero = [&](int celda, double v, bool calculado) {
            c.pValor(celda, v, fImporte);
            if (calculado) c.pEstilo(celda, color);
        };
        const auto plano = [&](int celda, double v, bool calculado) {
            c.pValor(celda, v, fPlano);
            if (calculado) c.pEstilo(celda, color);
        };
        // a null of the query shows nothing
        const auto campo = [&](int celda, int k, bool formato) {
            if (nulo[k]) c.pValor(celda, S(""));
            else if (formato) numero(celda, n[k], false);
            else plano(celda, n[k], false);
        };
        campo(CeldaIndice::PesoAnimales + d, 1, true);
        campo(CeldaIndice::NumAnimales + d, 2, false);
        campo(CeldaIndice::KilosPienso + d, 3, true);
        campo(CeldaIndice::AcumPienso + d, 4, false);
        comunes(c);
        // Comes down to the grouped view alone; the lot view needs the value in its CodAnimal
        // cell.
        if (grupoOculto && !lote) c.pValor(CeldaIndice::Grupo + d, S(""));
        else c.pValor(CeldaIndice::Grupo + d, grupoValor, formatoGrupo);
        if (lote) {
            // the days, weight and feed of the entry lot up to this row
            if (!primeraFecha.isValid()) primeraFecha = fecha0;
            const double diasLote = double(primeraFecha.daysTo(fecha0));
            if (n[1] != 0) {
                // The first weight other than 0 is the base of the gain; 0 means that none has
                // come yet.
                if (pesoInicial == 0) pesoInicial = n[1];
                ganancia = n[1] - pesoInicial;
            }
            // Feed adds up on every record, weighed or not, while the gain keeps its last value
            // until the next weight.
            consumo += n[3];
            plano(CeldaLote::Dias, diasLote, true);
            plano(CeldaLote::Peso, ganancia, true);
            plano(CeldaLote::Consumo, consumo, true);
            // With a first weight of 250, one of 300 now and 400 kilos of feed, the result is 400
            // / 50 = 8. A record without weight, or without gain, gets 0.
            numero(CeldaLote::IT, ganancia != 0 && n[1] != 0 ? consumo / ganancia : 0, false);
            numero(CeldaLote::GMD, diasLote != 0 && n[1] != 0 ? importe.fComoSeMuestra(ganancia / diasLote) : 0, false);
            double medio = 0;
            // Reads back the days and feed written just above.
            pCalculaConsumoMedio(medio, fila);
            numero(CeldaLote::ConsumoAnimal, medio, false);
            plano(CeldaLote::ConsumoCorral, 0, false);
            continue;
        }
        campo(CeldaIndice::IT, 5, true);
        double gmd = n[6];
        // In the grouped view field 6 goes in as the mean weight and comes back as the daily gain;
        // in the others the query brings the gain itself, which is only rounded.
        if (f.vista == Agrupado) pCalculaGMD(gmd, fila, textoDia(fecha0));
        else gmd = importe.fComoSeMuestra(gmd);
        numero(CeldaIndice::GMD, gmd, false);
        // the interval's feed per day
        numero(CeldaIndice::ConsumoAnimal, fila > 0 ? importe.fComoSeMuestra(n[5] * gmd) : 0, false);
        plano(CeldaIndice::ConsumoCorral, 0, false);
    }
    // The loop also ends when a read fails, so the error is looked at before the records are
    // accepted as complete.
    if (!q.fError().isEmpty()) return falla(con.fUltimoError(), q.fError());
    m_modelo.pPuebla();
    // 120 records in 8 groups give "Total 128 ".
    total = S("Total ") + QString::number(m_modelo.fNumFilas() + m_modelo.fNumGruposTodos()) + S(" ");
    if (progreso) progreso(0, 0);
    return true;
}
