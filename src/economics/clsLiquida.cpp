/*
 * Builds the settlement of one lot as rows appended to a report grid: entries, exits, summaries,
 * costs, incomes and profit. pLiquida runs the blocks in order, and they pass figures on through
 * the object's members: the entry and exit blocks add up animals and weights, the summaries derive
 * gains and ratios, and the money blocks divide by all of these. Drawing always works on the last
 * row, so a block adds a row, writes its cells and then styles them. Costs and incomes come from a
 * clsConsulGastos prepared by fCalculadora, and database errors are collected in m_avisos.
 */
#include "economics/clsLiquida.h"

#include <QLocale>
#include <QSqlQuery>
#include <cmath>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "economics/clsConsulGastos.h"
#include "framework/RutinasForm.h"
#include "platform/DialectoSQL.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// Column 0 stays blank in the rows written here; the texts use columns 1 to 14, the exit block
// being the widest.
constexpr int kColumnas = 15;

QString fCantidad(double v) { return fFormatoNumero(v, gSesion().formatoCantidad); }
QString fImporte(double v) { return fFormatoNumero(v, gSesion().formatoImporte); }
QString fPrecio(double v) { return fFormatoNumero(v, gSesion().formatoPrecio); }
QString fEuros(double v) { return fImporte(v) + S("€"); }
// The number as plain text, with the installation's decimal mark and no pattern.
QString fPlano(double v) {
    QLocale l;
    // Without group separators and with up to 15 significant digits, 1234.5 comes out as "1234.5"
    // or "1234,5", depending on the default locale.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}
double V(const QString& texto) { return fValorNumero(texto); }
double fRedondeado(double v) {
    pRedondea(v, 2);
    return v;
}
// A whole number, halves to the even one.
qint32 fEnteroPar(double v) { return static_cast<qint32>(std::nearbyint(v)); }

// The text of a cell of the last row.
void pCelda(clsModeloReport& grid, int columna, const QString& texto) {
    // The row must have been added beforehand: with an empty grid the index would be -1.
    grid.pPonValor(grid.fNumFilas() - 1, columna, texto, texto);
}
// The style is read, changed in one field and written back, so a colour or bold set earlier on the
// cell survives.
void pAlinea(clsModeloReport& grid, int columna, Qt::Alignment a) {
    const int f = grid.fNumFilas() - 1;
    clsEstiloCelda e = grid.fEstiloCelda(f, columna);
    e.alineacion = a | Qt::AlignVCenter;
    grid.pEstiloCelda(f, columna, e);
}
void pIzquierda(clsModeloReport& grid, int columna) { pAlinea(grid, columna, Qt::AlignLeft); }
void pCentrada(clsModeloReport& grid, int columna) { pAlinea(grid, columna, Qt::AlignHCenter); }

// The error of the farm connection's last statement, kept.
void pErrorConsulta(clsAvisos& avisos) {
    // Reads the connection's last error, so it has to be called before another statement runs on
    // gConFiches.
    clsConexionBD& c = gConFiches();
    avisos.pAnadeErrorBD({c.fUltimoError() ? c.fUltimoError() : ErrorBD::Desconocido, c.fUltimaDescripcion()});
}

// The lot's exit lines of the working farm whose cause is (or is not) a death.
const char* const kSalidasLote =
    " FROM HistGana H WHERE H.IdExp = ? AND H.SerieLote = ? AND H.Alta_Baja = 'B'"
    " AND H.CausaBaja IN (SELECT K.Codigo FROM Causas K WHERE K.EsMuerte = ?)";

// Their feed rows: the lines first, each one's rows through the feed table's key (the
// embedded back-end takes the tables in this order).
const char* const kPiensosLote =
    " FROM HistGana H CROSS JOIN Piensos P"
    " WHERE H.IdExp = ? AND H.SerieLote = ? AND H.Alta_Baja = 'B'"
    " AND H.CausaBaja IN (SELECT K.Codigo FROM Causas K WHERE K.EsMuerte = ?)"
    " AND P.IdExp = H.IdExp AND P.CodAnimal = H.Codigo";

// One figure of a query (0 when null); false when it could not run.
bool fSumaUna(const QString& sql, const QVariantList& valores, QVector<double>& figuras) {
    // The caller sizes `figuras` to the number of columns selected. A failed query leaves it
    // untouched, whereas a query with no row fills it with zeros.
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConFiches().fPrimeraFila(sql, valores, fila, hay)) return false;
    for (int i = 0; i < figuras.size(); ++i) figuras[i] = hay && !fila.value(i).isNull() ? fila.value(i).toDouble() : 0.0;
    return true;
}
}  // namespace

// Red sits in the low byte, then green, then blue: 16512 is 128 + 64 * 256, so it gives red 128,
// green 64 and blue 0.
QColor fColorLiquida(int n) { return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }
// The inverse of fColorLiquida; the alpha channel is lost.
int fNumeroColor(const QColor& c) { return c.red() + c.green() * 256 + c.blue() * 65536; }

// The conditions match those of kSalidasLote, so the calculator works on the same exit lines that
// are counted here. `muertes` picks the deaths or the other exits, and the values must keep the
// order of the question marks.
clsSeleccionGastos clsLiquida::fSeleccion(const QString& lote, bool muertes) {
    return clsSeleccionGastos::fDeConsulta(
        "SELECT H.Codigo, H.SerieLote, H.FechaAlta, H.IdExp, H.Alta_Baja, H.GuiaBaja FROM HistGana H"
        " WHERE H.IdExp = ? AND H.SerieLote = ? AND H.Alta_Baja = 'B'"
        " AND H.CausaBaja IN (SELECT K.Codigo FROM Causas K WHERE K.EsMuerte = ?)",
        {fExplotacionGastos(), lote, muertes ? S("S") : S("N")}, " and Hist.SerieLote = ?", {lote});
}

// ---- the grid ----

void clsLiquida::pAnadeFilaLiquida(clsModeloReport& grid, int n) {
    // The cells start as empty strings, so a block needs to write only the columns it uses; an n
    // of 0 or less adds nothing.
    const QVector<QVariant> vacia(kColumnas, QVariant(QString()));
    for (int i = 0; i < n; ++i) grid.fAnadeFila(vacia);
}

namespace {
// Cells desde..hasta of the last row, each one's looks changed by `cambia`.
template <typename F>
void pCambiaCeldas(clsModeloReport& grid, int desde, int hasta, F cambia) {
    // Both ends of the range are included. Only what `cambia` touches changes, so background, text
    // colour and bold can be applied in separate calls.
    const int f = grid.fNumFilas() - 1;
    for (int c = desde; c <= hasta; ++c) {
        clsEstiloCelda e = grid.fEstiloCelda(f, c);
        cambia(e);
        grid.pEstiloCelda(f, c, e);
    }
}
}  // namespace

// Only desde..hasta turns bold; a cell may be written outside it, as the animal count in column 3
// of the entry totals, where the range is 4 to 12.
void clsLiquida::pFilaNegrita(clsModeloReport& grid, const QVector<QPair<int, QString>>& celdas, int desde, int hasta) {
    pAnadeFilaLiquida(grid, 1);
    for (const auto& c : celdas) pCelda(grid, c.first, c.second);
    pNegritaCeldas(grid, desde, hasta);
}

void clsLiquida::pNegritaCeldas(clsModeloReport& grid, int desde, int hasta) {
    pCambiaCeldas(grid, desde, hasta, [](clsEstiloCelda& e) { e.negrita = true; });
}

void clsLiquida::pColorFondoCeldas(clsModeloReport& grid, int desde, int hasta, int color) {
    pCambiaCeldas(grid, desde, hasta, [color](clsEstiloCelda& e) { e.fondo = fColorLiquida(color); });
}

void clsLiquida::pColorTextoCeldas(clsModeloReport& grid, int desde, int hasta, int color) {
    pCambiaCeldas(grid, desde, hasta, [color](clsEstiloCelda& e) { e.texto = fColorLiquida(color); });
}

// Of the `filas` rows added only the last gets the titles, so the 4 asked for by the entry header
// mean three blank rows above it. textos[i] goes to column i + 1, and `hasta` limits the grey and
// the bold but not the texts.
void clsLiquida::pCabecera(clsModeloReport& grid, int filas, const QStringList& textos, int hasta) {
    pAnadeFilaLiquida(grid, filas);
    pColorFondoCeldas(grid, 1, hasta, ColorLiquida::GrisPlata);
    for (int i = 0; i < textos.size(); ++i) pCelda(grid, i + 1, textos[i]);
    pNegritaCeldas(grid, 1, hasta);
}

void clsLiquida::pCabeceraEntrada(clsModeloReport& grid) {
    // A separate clsLiquida serves only to reach the drawing methods; no totals of a running
    // settlement change.
    clsLiquida l;
    l.pCabecera(grid, 4,
                {S("LOTE"), S("FECHA ENTRADA"), S("ANIMALES"), S("PESO BRUTO"), S("PESO UNITARIO"), S("MUERTOS"),
                 S("SACRIFICADOS"), S("COSTE COMPRA"), S("X ANIMAL"), S("SEXO"), S("RAZA"),
                 S("PESO BRUTO SOLO SACRIFICADOS")},
                11);
    // The twelfth title lies beyond the header's `hasta` of 11, so it gets its own background here
    // and stays without bold.
    l.pColorFondoCeldas(grid, 12, 12, ColorLiquida::VerdeClaro);
}

void clsLiquida::pCabeceraSalida(clsModeloReport& grid) {
    clsLiquida l;
    l.pCabecera(grid, 1,
                {S("LOTE"), S("FECHA SALIDA"), S("ALBARAN"), S("ANIMALES"), S("PESO BRUTO"), S("PESO NETO"),
                 S("PESO NETO UNITARIO"), S("REND."), S("PESO CANAL"), S("DIAS TOTALES"), S("€/KG PESO SALIDA"),
                 S("€ TOTALES SALIDA"), S("€/KG PESO CANAL"), S("€ TOTALES CANAL")},
                14);
}

// The order matters: the exit block divides by the iSacrificados of the entry block, pPonResumen3
// needs the gain and feed left by pPonResumen2, pIngresos subtracts the dTotCostes of pCostes, and
// the last block compares the figures per kilo of both. The entry and exit totals are added with
// += and not cleared here, so an object whose totals start at zero is needed for each lot.
void clsLiquida::pLiquida(clsModeloReport& grid, const QString& lote) {
    pCabeceraEntrada(grid);
    pDameDatosCompra(grid, lote);
    pCabeceraSalida(grid);
    pDameDatosSalidas(grid, lote);
    pPonResumen1(grid);
    pPonResumen2(grid, lote);
    pPonResumen3(grid, lote);
    pKilosRepuesto(grid, lote);
    pCostes(grid, lote);
    pIngresos(grid, lote);
    pDamePoncenBeneficio(grid, lote);
}

// ---- the entry block ----

void clsLiquida::pDameDatosCompra(clsModeloReport& grid, const QString& lote) {
    const QString farm = fExplotacionGastos();
    // Exits are counted per animal, entry date and entry guide before being joined, so an entry
    // line meets one row at most and COUNT(*) and the weight sums aren't multiplied. `muerte` goes
    // straight into the SQL text and must stay one of the literals passed below.
    const auto fCuenta = [](const char* muerte) {
        return S("SELECT X.Codigo, X.FechaAlta, X.GuiaAlta, X.IdExp, COUNT(*) AS N FROM HistGana X"
                 " WHERE X.IdExp = ? AND X.Alta_Baja = 'B'"
                 " AND X.CausaBaja IN (SELECT KX.Codigo FROM Causas KX WHERE KX.EsMuerte = '") +
               S(muerte) + S("') GROUP BY X.Codigo, X.FechaAlta, X.GuiaAlta, X.IdExp");
    };
    // The join also compares entry guide and date, so an animal that came back has its exit
    // matched with the entry of the same stay.
    const auto fUne = [](const char* alias) {
        const QString a = S(alias);
        return S(" ON ") + a + S(".Codigo = H.Codigo AND ") + a + S(".IdExp = H.IdExp AND ") + a +
               S(".GuiaAlta = H.GuiaAlta AND ") + a + S(".FechaAlta = H.FechaAlta");
    };
    // groups in one order on both back-ends (no breed last)
    const QString sql =
        S("SELECT H.SerieLote, H.FechaAlta, COUNT(*), SUM(H.PesoCompra), SUM(H.PrecioCompra), H.Sexo, R.Nombre,"
          " SUM(B.N), SUM(M.N) FROM HistGana H LEFT JOIN RazaTra R ON R.Codigo = H.RazaTrabajo LEFT JOIN (") +
        fCuenta("N") + S(") B") + fUne("B") + S(" LEFT JOIN (") + fCuenta("S") + S(") M") + fUne("M") +
        S(" WHERE H.IdExp = ? AND H.SerieLote = ? AND H.Alta_Baja = 'A'"
          " GROUP BY H.SerieLote, H.FechaAlta, H.Sexo, R.Nombre"
          " ORDER BY H.FechaAlta, H.Sexo, COALESCE(R.Nombre, '')");
    const auto fFalla = [this] {
        m_avisos.pAnade(S("Ocurrió un error en la búsqueda de datos de entrada"), S("Atención"), Icono::Error);
    };
    // The first two farms belong to the two counting subqueries, which come before the main WHERE
    // in the text; the last two values are that WHERE's farm and lot.
    QSqlQuery* q = gConFiches().fSentencia(sql, {farm, farm, farm, lote});
    if (!q) {
        fFalla();
        return;
    }
    while (q->next()) {
        const auto nulo = [&](int i) { return q->value(i).isNull(); };
        const auto d = [&](int i) { return q->value(i).toDouble(); };
        const double animales = d(2);
        pAnadeFilaLiquida(grid, 1);
        if (!nulo(0)) pCelda(grid, 1, q->value(0).toString());
        const QDate alta = fFechaDeValor(q->value(1));
        if (alta.isValid()) pCelda(grid, 2, alta.toString(S("dd/MM/yyyy")));
        pCelda(grid, 3, fPlano(animales));
        // A null weight leaves both cells blank instead of showing 0; otherwise 3000 over 10
        // animals shows a unit weight of 300.
        if (!nulo(3)) {
            pCelda(grid, 4, fCantidad(d(3)));
            if (animales != 0) pCelda(grid, 5, fCantidad(fRedondeado(d(3) / animales)));
        }
        // Query and grid differ in order: field 8 counts the deaths and goes to column 6, field 7
        // counts the other exits and goes to column 7.
        if (!nulo(8)) pCelda(grid, 6, fPlano(d(8)));
        if (!nulo(7)) pCelda(grid, 7, fPlano(d(7)));
        if (!nulo(4)) {
            const double coste = fRedondeado(d(4));
            pCelda(grid, 8, fEuros(coste));
            if (animales != 0) pCelda(grid, 9, fEuros(coste / animales));
        }
        pCelda(grid, 10, q->value(5).toString() == QLatin1String("H") ? S("Hembra") : S("Macho"));
        if (!nulo(6)) pCelda(grid, 11, q->value(6).toString());
        // The entry weight isn't split by outcome, so the average stands in for it: 3000 over 10
        // animals, with 8 slaughtered, gives 2400.
        if (!nulo(7) && !nulo(3) && animales != 0) pCelda(grid, 12, fImporte(d(7) * (d(3) / animales)));
        pColorFondoCeldas(grid, 1, 12, ColorLiquida::GrisClaro);
        // Has to follow the grey, which would otherwise cover the yellow of the deaths.
        pColorFondoCeldas(grid, 6, 6, ColorLiquida::Amarillo);
        const int f = grid.fNumFilas() - 1;
        // The totals are read back from the cell texts, so they add up to the figures as
        // displayed. This ties them to the formats above: fValorNumero receives column 8 with its
        // euro sign.
        iNumAnimales += static_cast<qint32>(V(grid.fTexto(f, 3)));
        iMuertos += static_cast<qint32>(V(grid.fTexto(f, 6)));
        iSacrificados += static_cast<qint32>(V(grid.fTexto(f, 7)));
        dPesoEntrada += V(grid.fTexto(f, 4));
        dConteCompra += V(grid.fTexto(f, 8));
        dPesoSacri += V(grid.fTexto(f, 12));
    }
    q->finish();
    // a lot without entry lines cannot give its per-animal figures
    if (iNumAnimales == 0) {
        fFalla();
        return;
    }
    // iNumAnimales can't be 0 from here on, which this division and the one in the totals row rely
    // on.
    dPesoUnitario = fRedondeado(dPesoEntrada / iNumAnimales);
    pFilaNegrita(grid,
                 {{3, fPlano(iNumAnimales)}, {4, fCantidad(dPesoEntrada)}, {5, fCantidad(dPesoUnitario)},
                  {6, fPlano(iMuertos)}, {7, fPlano(iSacrificados)}, {8, fEuros(dConteCompra)},
                  {9, fEuros(dConteCompra / iNumAnimales)}, {12, fCantidad(dPesoSacri)}},
                 4, 12);
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 11, S("Peso UD Sacri"));
    pCelda(grid, 5, fEuros(0));
    // With nobody slaughtered the average has no divisor and the cell stays blank.
    if (iSacrificados != 0) pCelda(grid, 12, fCantidad(dPesoSacri / iSacrificados));
    pNegritaCeldas(grid, 12, 12);
    pAnadeFilaLiquida(grid, 1);
}

// ---- the exit block ----

void clsLiquida::pDameDatosSalidas(clsModeloReport& grid, const QString& lote) {
    clsConexionBD& con = gConFiches();
    // one rule on both back-ends: the exit weights and prices of each exit line
    const QString sql =
        S("SELECT H.SerieLote, H.FechaBaja, COUNT(*), SUM(P.PesoVivo), SUM(P.PesoCanal), SUM(") +
        fDiasEntreSQL(con, S("H.FechaAlta"), S("H.FechaBaja")) +
        S("), SUM(P.PrecioKilo), SUM(P.PrecioKiloC) FROM HistGana H"
          " LEFT JOIN PesosSalida P ON P.Codigo = H.Codigo AND P.GuiaBaja = H.GuiaBaja AND P.IdExp = H.IdExp"
          " WHERE H.IdExp = ? AND H.SerieLote = ? AND H.Alta_Baja = 'B'"
          " AND H.CausaBaja IN (SELECT K.Codigo FROM Causas K WHERE K.EsMuerte = 'N')"
          " GROUP BY H.SerieLote, H.FechaBaja, P.PrecioKilo, P.PrecioKiloC"
          " ORDER BY H.FechaBaja, COALESCE(P.PrecioKilo, -1), COALESCE(P.PrecioKiloC, -1)");
    // Counts the rows written, the divisor for the averages after the loop.
    int grupos = 0;
    QSqlQuery* q = con.fSentencia(sql, {fExplotacionGastos(), lote});
    // A failed query is noted but doesn't end the method: the loop is skipped and the totals row
    // is still written.
    if (!q) pErrorConsulta(m_avisos);
    while (q && q->next()) {
        const auto nulo = [&](int i) { return q->value(i).isNull(); };
        const auto d = [&](int i) { return q->value(i).toDouble(); };
        const double animales = d(2);
        const QDate baja = fFechaDeValor(q->value(1));
        const bool hayBruto = !nulo(3);
        // The net weight is 98% of the live weight: 6000 becomes 5880. With a null live weight
        // this is 0, and the net texts stay empty.
        const double neto = d(3) * 0.98;
        QString tFecha = baja.isValid() ? baja.toString(S("dd/MM/yyyy")) : QString();
        QString tBruto, tNeto, tNetoUni, tRend, tCanal, tDias, tPrecio, tPrecioC, tEuros, tEurosC;
        if (hayBruto) {
            tBruto = fCantidad(d(3));
            tNeto = fCantidad(neto);
            if (animales != 0) tNetoUni = fCantidad(fRedondeado(neto / animales));
            // The yield is carcass over net weight, not over gross: 3234 / 5880 * 100 = 55.
            if (!nulo(4) && neto != 0) tRend = fCantidad(fRedondeado(d(4) / neto * 100));
        }
        if (!nulo(4)) tCanal = fCantidad(d(4));
        // The query adds up the days of all the animals in the group, so dividing by their number
        // gives the average stay.
        if (!nulo(5)) tDias = animales != 0 ? fFormatoNumero(d(5) / animales, S("#,###,##0")) : fPlano(d(5));
        const bool hayPrecio = !nulo(6) && animales != 0, hayPrecioC = !nulo(7) && animales != 0;
        // Both prices are grouping keys, so their sums only repeat one price: ten animals at 2.50
        // add up to 25, and 25 / 10 is 2.50 again.
        const double precio = hayPrecio ? d(6) / animales : 0, precioC = hayPrecioC ? d(7) / animales : 0;
        if (hayPrecio) tPrecio = fPrecio(precio);
        if (hayPrecioC) tPrecioC = fPrecio(precioC);
        // 1. no carcass weight: the net weight, in red
        bool rojo = false;
        if (V(tCanal) == 0) {
            // The yield was worked out before this replacement, so it stays blank or zero and
            // isn't computed from the net weight.
            tCanal = tNeto;
            rojo = true;
        }
        // 2, 3. the amounts
        if (hayPrecio) tEuros = fImporte(V(tNeto) * precio);
        // The amount uses the carcass text as it stands after step 1, which may be the net weight.
        if (hayPrecioC) tEurosC = fImporte(V(tCanal) * precioC);
        // 4. only a carcass price: the live price through the yield
        if (V(tPrecio) == 0 && V(tPrecioC) != 0) {
            // At 4.00 per carcass kilo and a yield of 55 the live price is 2.20. With 5880 net the
            // amount is 12936, the same as 3234 of carcass at 4.00.
            tPrecio = fImporte(V(tPrecioC) * V(tRend) / 100);
            tEuros = fPlano(V(tNeto) * V(tPrecio));
        }
        // 5. only a live price: the carcass price through the yield
        if (V(tPrecioC) == 0 && V(tPrecio) != 0) {
            // The reverse of step 4: 2.20 / 0.55 gives 4.00. Without a yield there is nothing to
            // divide by and the price text stays as it was. Steps 4 and 5 can't both act on one
            // row, since they ask for opposite states of the carcass price.
            if (V(tRend) != 0) tPrecioC = fImporte(V(tPrecio) / (V(tRend) / 100));
            tEurosC = fImporte(V(tCanal) * V(tPrecioC));
        }
        pAnadeFilaLiquida(grid, 1);
        // The order of this list is the order of columns 1 to 14. The third, the delivery note, is
        // left blank because a row groups exits by date and price, not by document.
        const QString textos[] = {nulo(0) ? QString() : q->value(0).toString(),
                                  tFecha,
                                  QString(),
                                  fPlano(animales),
                                  tBruto,
                                  tNeto,
                                  tNetoUni,
                                  tRend,
                                  tCanal,
                                  tDias,
                                  tPrecio,
                                  tEuros,
                                  tPrecioC,
                                  tEurosC};
        for (int i = 0; i < 14; ++i) pCelda(grid, i + 1, textos[i]);
        // Marks a carcass weight that is really the net weight.
        if (rojo) pColorTextoCeldas(grid, 9, 9, ColorLiquida::Rojo);
        pColorFondoCeldas(grid, 1, 14, ColorLiquida::GrisClaro);
        pColorFondoCeldas(grid, 8, 8, ColorLiquida::Amarillo);
        // As in the entry block, the sums come from the texts shown, including the prices and
        // amounts completed in steps 1 to 5.
        dPesoBrutoB += V(tBruto);
        dPesoNetoB += V(tNeto);
        dRendimiento += V(tRend);
        dPesoCanal += V(tCanal);
        dDiasCebo += V(tDias);
        dPrecioKiloSalida += V(tPrecio);
        dEurosSalida += V(tEuros);
        dPrecioKiloCanal += V(tPrecioC);
        dEurosCanal += V(tEurosC);
        ++grupos;
    }
    if (q) q->finish();
    if (grupos != 0) {
        // Plain averages over the rows, whatever their number of animals: rows of 100 and 120 days
        // give 110. Weights and amounts remain sums.
        dDiasCebo /= grupos;
        dRendimiento /= grupos;
        dPrecioKiloSalida /= grupos;
        dPrecioKiloCanal /= grupos;
    }
    // The divisor is the slaughtered count of the entry block, not the animals of the rows above.
    if (iSacrificados != 0) dPesoNetoUniB = dPesoNetoB / iSacrificados;
    dPesoNetoUniB = fRedondeado(dPesoNetoUniB);
    dRendimiento = fRedondeado(dRendimiento);
    pFilaNegrita(grid,
                 {{4, fPlano(iSacrificados)}, {5, fCantidad(dPesoBrutoB)}, {6, fCantidad(dPesoNetoB)},
                  {7, fCantidad(dPesoNetoUniB)}, {8, fImporte(dRendimiento)}, {9, fCantidad(dPesoCanal)},
                  {10, fImporte(dDiasCebo)}, {11, fImporte(dPrecioKiloSalida)}, {12, fImporte(dEurosSalida)},
                  {13, fImporte(dPrecioKiloCanal)}, {14, fImporte(dEurosCanal)}},
                 4, 14);
    pAnadeFilaLiquida(grid, 1);
}

// ---- the summaries ----

void clsLiquida::pPonResumen1(clsModeloReport& grid) {
    // Without entry animals the block is left out, as the death percentage divides by them.
    if (iNumAnimales == 0) return;
    const auto fFila = [&](const char* titulo, const QString& figura) {
        pAnadeFilaLiquida(grid, 1);
        pCelda(grid, 1, S(titulo));
        pIzquierda(grid, 1);
        pCelda(grid, 4, figura);
        pColorFondoCeldas(grid, 1, 5, ColorLiquida::GrisClaro);
    };
    fFila("Nº ANIMALES", fPlano(iNumAnimales));
    fFila("MUERTOS", fPlano(iMuertos));
    // Goes into the row that fFila has just added, so it must come before the next fFila: 5 deaths
    // among 200 animals give 2.5%.
    pCelda(grid, 5, fImporte(iMuertos * 100.0 / iNumAnimales) + S("%"));
    pNegritaCeldas(grid, 5, 5);
    fFila("SACRIFICADOS", fPlano(iSacrificados));
    fFila("RENDIMIENTO", fPlano(dRendimiento) + S("%"));
    pNegritaCeldas(grid, 4, 4);
}

// Besides drawing, this computes dKilosRepuesto and loads the feed, which the later blocks read.
// Skipping it would leave them with stale or initial figures.
void clsLiquida::pPonResumen2(clsModeloReport& grid, const QString& lote) {
    pAnadeFilaLiquida(grid, 1);
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 4, S("UNITARIO"));
    pCelda(grid, 5, S("TOTAL"));
    pColorFondoCeldas(grid, 4, 5, ColorLiquida::GrisPlata);
    const auto fFila = [&](const char* titulo, const QString& unidad, const QString& total) {
        pAnadeFilaLiquida(grid, 1);
        pCelda(grid, 1, S(titulo));
        pIzquierda(grid, 1);
        pCelda(grid, 4, unidad);
        pCelda(grid, 5, total);
        pColorFondoCeldas(grid, 1, 5, ColorLiquida::GrisClaro);
    };
    // Adds a note to the right of the last row, so it's called straight after the row it belongs
    // to; a figure of 0 adds nothing.
    const auto fMuertos = [&](double figura) {
        if (figura == 0) return;
        pCelda(grid, 6, S("P. MUERTOS"));
        pIzquierda(grid, 6);
        pCelda(grid, 7, fCantidad(figura));
        pColorFondoCeldas(grid, 6, 7, ColorLiquida::Amarillo);
    };
    const bool hay = iSacrificados != 0;
    fFila("PESO ENTRADA", hay ? fCantidad(dPesoSacri / iSacrificados) : QString(), fCantidad(dPesoSacri));
    fFila("PESO S. NETO", fPlano(dPesoNetoUniB), fImporte(dPesoNetoB));
    // The total is animal-days: an average of 110 for 50 slaughtered animals gives 5500.
    fFila("DIAS CEBO", fFormatoNumero(dDiasCebo, S("###,##0")), fFormatoNumero(dDiasCebo * iSacrificados, S("###,##0")));
    // Has to run before the two fMuertos calls, which show the figures it loads.
    fDameValores_de_Muertos(lote);
    // The gain is net exit weight minus the estimated entry weight of the slaughtered animals:
    // 5880 - 3000 = 2880, or 288 each for 10 animals.
    dKilosRepuesto = dPesoNetoB - dPesoSacri;
    dKilosRepuestoUni = hay ? dPesoNetoUniB - dPesoSacri / iSacrificados : 0.0;
    fFila("KILOS REPUESTO", fCantidad(dKilosRepuestoUni), fCantidad(dKilosRepuesto));
    fMuertos(dPesoMuertos);
    fDameKilos_de_Pienso(lote);
    fFila("KILOS PIENSO", fCantidad(dKilosPinesoUni), fCantidad(dKilosPineso));
    // Replaces the grey that fFila has just put on these two cells.
    pColorFondoCeldas(grid, 4, 5, ColorLiquida::Amarillo);
    pColorTextoCeldas(grid, 4, 5, ColorLiquida::Rojo);
    fMuertos(dPinesoMuertos);
    fFila("PESO CANAL", hay ? fCantidad(dPesoCanal / iSacrificados) : QString(), fCantidad(dPesoCanal));
    pAnadeFilaLiquida(grid, 1);
}

// The figures are cleared first, so a failed query leaves zeros and not those of an earlier call.
void clsLiquida::fDameValores_de_Muertos(const QString& lote) {
    dPesoMuertos = dPinesoMuertos = 0;
    // each dead animal's entry weight once; its feed row by row
    QVector<double> f(2);
    // Two separate subqueries, because joining the feed would repeat the entry weight: an animal
    // of 200 with three feed rows would add 600. The three values are given twice, once for each
    // subquery.
    if (!fSumaUna(S("SELECT (SELECT SUM(H.PesoCompra)") + S(kSalidasLote) + S("), (SELECT SUM(P.Pienso)") +
                      S(kPiensosLote) + S(")"),
                  {fExplotacionGastos(), lote, S("S"), fExplotacionGastos(), lote, S("S")}, f)) {
        pErrorConsulta(m_avisos);
        return;
    }
    dPesoMuertos = f[0];
    dPinesoMuertos = f[1];
}

void clsLiquida::pSumaGastos(const QString&) {}

// Covers the exits that aren't deaths; the feed of the dead animals is kept apart in
// dPinesoMuertos. If the query fails both figures stay at 0.
void clsLiquida::fDameKilos_de_Pienso(const QString& lote) {
    dKilosPineso = dKilosPinesoUni = 0;
    QVector<double> f(1);
    if (!fSumaUna(S("SELECT SUM(P.Pienso)") + S(kPiensosLote),
                  {fExplotacionGastos(), lote, S("N")}, f)) {
        pErrorConsulta(m_avisos);
        return;
    }
    dKilosPineso = f[0];
    if (iSacrificados != 0) dKilosPinesoUni = dKilosPineso / iSacrificados;
}

// Daily gain is the total gain over the animal-days: 2880 / (240 * 10) = 1.2. The conversion index
// is feed over gain: 14400 / 2880 = 5. Both pass through fImporte and back, so the members hold
// the value at the precision of the amount format; a zero divisor leaves 0.
void clsLiquida::pDameGMD_IC() {
    dGMD = dIC = 0;
    if (dDiasCebo != 0 && iSacrificados != 0) dGMD = V(fImporte(dKilosRepuesto / (dDiasCebo * iSacrificados)));
    if (dKilosRepuesto != 0) dIC = V(fImporte(dKilosPineso / dKilosRepuesto));
}

void clsLiquida::pPonResumen3(clsModeloReport& grid, const QString&) {
    const auto fFila = [&](const char* titulo, double figura, bool negrita) {
        pAnadeFilaLiquida(grid, 1);
        pCelda(grid, 1, S(titulo));
        pIzquierda(grid, 1);
        pCelda(grid, 4, fCantidad(figura));
        pColorFondoCeldas(grid, 1, 5, ColorLiquida::GrisClaro);
        if (negrita) pNegritaCeldas(grid, 1, 5);
    };
    fFila("KG PIENSO", dKilosPineso, false);
    // Runs between the rows because the two that follow show its results.
    pDameGMD_IC();
    fFila("GMD", dGMD, true);
    fFila("I.C.", dIC, true);
    pAnadeFilaLiquida(grid, 1);
}

void clsLiquida::pKilosRepuesto(clsModeloReport& grid, const QString&) {
    pAnadeFilaLiquida(grid, 1);
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 4, S("BRUTOS"));
    pCelda(grid, 5, S("NETOS"));
    pColorFondoCeldas(grid, 4, 5, ColorLiquida::GrisPlata);
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 1, S("K. REPUESTOS"));
    pIzquierda(grid, 1);
    // The gross gain starts from the live weight and the net one from the 98%: with 6000 out and
    // 3000 in, 3000 against 2880.
    pCelda(grid, 4, fCantidad(dPesoBrutoB - dPesoSacri));
    pCelda(grid, 5, fCantidad(dKilosRepuesto));
    pNegritaCeldas(grid, 5, 5);
    pColorFondoCeldas(grid, 1, 5, ColorLiquida::GrisClaro);
    pAnadeFilaLiquida(grid, 1);
}

// ---- costs, incomes and profit ----

void clsLiquida::pCabeceraImportes(clsModeloReport& grid, const char* titulo) {
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 1, S(titulo));
    pCelda(grid, 5, S("UNITARIO"));
    pCelda(grid, 7, S("TOTAL"));
    pColorFondoCeldas(grid, 1, 7, ColorLiquida::GrisPlata);
    pNegritaCeldas(grid, 1, 7);
}

clsConsulGastos clsLiquida::fCalculadora(clsModeloReport& grid) const {
    // The calculator keeps a pointer to the grid, which must outlive it. Its animals and days are
    // those of the slaughtered, and the callers overwrite them for the deaths or add weights for
    // the incomes.
    clsConsulGastos c;
    c.mExcuye = mLiquida;
    c.melGrid = &grid;
    c.iTotAnimales = iSacrificados;
    c.bEsLiquidacion = true;
    c.lTotDias = fEnteroPar(dDiasCebo);
    c.dTotGastos = 0;
    c.dTotIngre = 0;
    return c;
}

// Stores the two results through its reference parameters, where pDamePoncenBeneficio later finds
// them. Kilos of 0 give 0 per kilo: 2100 over a gross gain of 3000 is 0.70, while with no carcass
// weight the second figure is 0.
void clsLiquida::pPorKilo(clsModeloReport& grid, const char* tituloRepuesto, const char* tituloCanal, double importe,
                          double& porRepuesto, double& porCanal) {
    porRepuesto = porCanal = 0;
    const double repuesto = dPesoBrutoB - dPesoSacri;
    if (repuesto != 0) porRepuesto = importe / repuesto;
    if (dPesoCanal != 0) porCanal = importe / dPesoCanal;
    const auto fFila = [&](const char* titulo, double figura, int color) {
        pAnadeFilaLiquida(grid, 1);
        // The second row takes the texts; the first stays as a blank separator.
        pAnadeFilaLiquida(grid, 1);
        pCelda(grid, 1, S(titulo));
        pIzquierda(grid, 1);
        pCelda(grid, 5, fEuros(figura));
        pColorFondoCeldas(grid, 1, 5, color);
        pNegritaCeldas(grid, 1, 5);
    };
    fFila(tituloRepuesto, porRepuesto, ColorLiquida::GrisClaro);
    fFila(tituloCanal, porCanal, ColorLiquida::GrisPlata);
    pAnadeFilaLiquida(grid, 1);
}

// Days add up over the dead animals, so the caller divides by their number. A failed query gives 0
// and isn't noted.
qint32 clsLiquida::fDameDiasMuertos(const QString& lote) {
    QVector<double> f(1);
    if (!fSumaUna(S("SELECT SUM(") + fDiasEntreSQL(gConFiches(), S("H.FechaAlta"), S("H.FechaBaja")) + S(")") +
                      S(kSalidasLote),
                  {fExplotacionGastos(), lote, S("S")}, f))
        return 0;
    return static_cast<qint32>(f[0]);
}

// One calculator runs twice, first over the slaughtered animals and then, if there are any, over
// the deaths. Its running total is copied to dTotCostes between the two runs, because the second
// starts again from 0.
void clsLiquida::pCostes(clsModeloReport& grid, const QString& lote) {
    pCabeceraImportes(grid, "COSTE PRODUCCIÓN");
    clsConsulGastos c = fCalculadora(grid);
    // This part number goes with dTotGastos; pIngresos passes 2 and reads dTotIngre.
    qint16 parte = 0;
    c.pEstadoActualEstructuraGastosMasiva(fSeleccion(lote, false), QString(), parte);
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 5, iSacrificados != 0 ? fEuros(c.dTotGastos / iSacrificados) : fCantidad(0));
    pCelda(grid, 7, fEuros(c.dTotGastos));
    pNegritaCeldas(grid, 1, 7);
    // Must be saved before the deaths branch clears the calculator's total.
    dTotCostes = c.dTotGastos;
    if (iMuertos != 0) {
        c.dTotGastos = 0;
        pCabeceraImportes(grid, "COSTE BAJAS");
        c.iTotAnimales = iMuertos;
        c.bEsLiquidacion = true;
        // The average stay of the dead animals replaces that of the slaughtered: 130 days over 4
        // deaths is 32.5, which rounds to 32.
        c.lTotDias = fEnteroPar(double(fDameDiasMuertos(lote)) / iMuertos);
        parte = 0;
        c.pEstadoActualEstructuraGastosMasiva(fSeleccion(lote, true), QString(), parte);
        pAnadeFilaLiquida(grid, 1);
        pCelda(grid, 5, fEuros(c.dTotGastos / iMuertos));
        pCelda(grid, 7, fEuros(c.dTotGastos));
        pNegritaCeldas(grid, 1, 7);
        dTotCostes += c.dTotGastos;
    }
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 1, S("TOTAL COSTES"));
    pIzquierda(grid, 1);
    // The slaughtered animals carry the cost of the deaths too: 20000 plus 1000 over 50 animals is
    // 420 each.
    pCelda(grid, 5, iSacrificados != 0 ? fEuros(dTotCostes / iSacrificados) : fCantidad(0));
    pCelda(grid, 7, fEuros(dTotCostes));
    pNegritaCeldas(grid, 1, 7);

    pPorKilo(grid, "COSTE K. REPUESTO BRUTO", "COSTE K. CANAL", dTotCostes, dCosteKgRepuesto, dCosteKgCanal);
    // Taken once at the end, as both runs used the same calculator.
    m_avisos.pAnade(c.fAvisos());
}

// Needs pCostes to have run, since the profit is what dTotCostes leaves of the incomes.
void clsLiquida::pIngresos(clsModeloReport& grid, const QString& lote) {
    pAnadeFilaLiquida(grid, 1);
    pCabeceraImportes(grid, "INGRESOS PRODUCCIÓN");
    clsConsulGastos c = fCalculadora(grid);
    // The income run is also given the carcass and net weights, which the cost runs don't set.
    c.dPesoCanal = dPesoCanal;
    c.dPesoVida = dPesoNetoB;
    qint16 parte = 2;
    c.pEstadoActualEstructuraGastosMasiva(fSeleccion(lote, false), QString(), parte);
    m_avisos.pAnade(c.fAvisos());
    dTotIngresos = c.dTotIngre;
    dBeneficioTotal = dTotIngresos - dTotCostes;
    // With nobody slaughtered the profit per animal is 0, although the total can still be
    // negative.
    dBeneficioAnimal = iSacrificados != 0 ? dBeneficioTotal / iSacrificados : 0.0;
    // A result of exactly 0 counts as green.
    const auto fSigno = [](double v) { return v >= 0 ? ColorLiquida::Verde : ColorLiquida::Rojo; };
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 1, S("TOTAL INGRESOS"));
    pIzquierda(grid, 1);
    pCelda(grid, 5, fEuros(iSacrificados != 0 ? dTotIngresos / iSacrificados : 0.0));
    // Profit sits beside the income it comes from: column 6 per animal next to 5, column 8 in
    // total next to 7.
    pCelda(grid, 6, fEuros(dBeneficioAnimal));
    pCelda(grid, 7, fEuros(dTotIngresos));
    pCelda(grid, 8, fEuros(dBeneficioTotal));
    pColorFondoCeldas(grid, 6, 6, fSigno(dBeneficioAnimal));
    pColorFondoCeldas(grid, 8, 8, fSigno(dBeneficioTotal));
    pNegritaCeldas(grid, 1, 8);

    // The same divisors as for the costs, so income and cost per kilo can be compared directly.
    pPorKilo(grid, "INGRESO K. REPUESTO BRUTO", "INGRESO K. CANAL", dTotIngresos, dIngresoKgRepuesto, dIngresoKgCanal);
}

void clsLiquida::pDamePoncenBeneficio(clsModeloReport& grid, const QString&) {
    const auto fSigno = [](double v) { return v >= 0 ? ColorLiquida::Verde : ColorLiquida::Rojo; };
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 4, S("UNITARIO"));
    pCelda(grid, 5, S("TOTAL"));
    pCelda(grid, 6, S("% BENEFICIO"));
    pColorFondoCeldas(grid, 4, 5, ColorLiquida::GrisPlata);
    pNegritaCeldas(grid, 1, 7);
    dPorcenBeneficioRepuesto = dPorcenBeneficioCanal = 0;
    // The margin is measured on the cost: an income of 0.84 against a cost of 0.70 is 20%. A cost
    // of 0 shows 0% because there is no base to compare with.
    if (dCosteKgRepuesto != 0) dPorcenBeneficioRepuesto = (dIngresoKgRepuesto / dCosteKgRepuesto - 1) * 100;
    if (dCosteKgCanal != 0) dPorcenBeneficioCanal = (dIngresoKgCanal / dCosteKgCanal - 1) * 100;
    const auto fFila = [&](const char* titulo, double ingreso, double coste, double porcentaje) {
        pAnadeFilaLiquida(grid, 1);
        pCelda(grid, 1, S(titulo));
        pIzquierda(grid, 1);
        pCelda(grid, 4, fImporte(ingreso - coste) + S(" €"));
        pCelda(grid, 5, fImporte((ingreso - coste) * iSacrificados) + S(" €"));
        pCelda(grid, 6, fImporte(porcentaje) + S(" %"));
        pColorFondoCeldas(grid, 1, 5, ColorLiquida::GrisClaro);
        // The sign colour follows the percentage, so a zero cost shows green here even when there
        // is income.
        pColorFondoCeldas(grid, 6, 6, fSigno(porcentaje));
        pNegritaCeldas(grid, 1, 1);
        pNegritaCeldas(grid, 6, 6);
    };
    fFila("BENEFICIO KG REPUESTO BRUTO", dIngresoKgRepuesto, dCosteKgRepuesto, dPorcenBeneficioRepuesto);
    fFila("BENEFICIO KG REPUESTO CANAL", dIngresoKgCanal, dCosteKgCanal, dPorcenBeneficioCanal);
    pAnadeFilaLiquida(grid, 2);
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 2, S("UNITARIO"));
    pCelda(grid, 3, S("TOTAL"));
    pCentrada(grid, 1);
    pCentrada(grid, 2);
    // Title and figures take their colour from the profit per animal, which has the sign of the
    // total whenever there are slaughtered animals and is green when there are none.
    pColorFondoCeldas(grid, 1, 3, fSigno(dBeneficioAnimal));
    pAnadeFilaLiquida(grid, 1);
    pCelda(grid, 1, S("DIFERENCIAS GASTOS-INGRESOS"));
    pCelda(grid, 2, fEuros(dBeneficioAnimal));
    pCelda(grid, 3, fEuros(dBeneficioTotal));
    pCentrada(grid, 1);
    pCentrada(grid, 2);
    pColorFondoCeldas(grid, 1, 3, fSigno(dBeneficioAnimal));
}

// Grouping lists a lot once however many exits it has, and one exit that isn't a death is enough.
// The condition on Causas drops exits with no matching cause despite the LEFT JOIN. A failed query
// gives an empty list, the same as a farm with nothing to settle.
QStringList fLotesLiquidables(const QString& idExp) {
    QStringList lotes;
    QSqlQuery* q = gConFiches().fSentencia(
        QStringLiteral("SELECT HistGana.SerieLote FROM HistGana LEFT JOIN Causas ON Causas.Codigo = HistGana.CausaBaja"
                       " WHERE HistGana.Alta_Baja = 'B' AND HistGana.IdExp = ? AND Causas.EsMuerte = 'N'"
                       " GROUP BY HistGana.SerieLote ORDER BY HistGana.SerieLote"),
        {idExp});
    if (!q) return lotes;
    while (q->next()) lotes << q->value(0).toString();
    q->finish();
    return lotes;
}
