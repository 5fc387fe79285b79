// The settlement of a lot of 100,000 animals (98,000 exits alive on three dates at two prices,
// 2,000 deaths, exit weights, 10 feed rows and 5 imputed concepts each: 3 entry costs and 2
// by-date incomes), the whole run into a report grid's model, beside the raw SQL sums of the
// same figures (sqlite3 C API). The ratio is printed, and the settlement's totals against the
// raw sums to the cent.

#include "SesionBench.h"

#include <cmath>

#include "common/Idioma.h"
#include "economics/clsLiquida.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// Animals are numbered 0 to 99,999 and that number alone decides their dates, weights, prices and
// fate, so the lot comes out the same on every run.
constexpr int kAnimales = 100000;
// Deaths take the lowest numbers: animal 1,999 dies and animal 2,000 is the first to leave alive.
constexpr int kMuertos = 2000;

// The lot L1 of farm 99: every animal entered on one of two dates; the first 2,000 died, the
// others left alive on one of three dates at one of two prices.
bool fPreparaLote() {
    // Nothing is written without an open session; the function then returns false.
    if (!fSesionBench()) return false;
    // the program's marks: the figures shown are read back with them
    pIdiomaEspanol();
    gSesion().formatoCantidad = gSesion().formatoImporte = S("###,###,##0.00");
    gSesion().formatoPrecio = S("###,##0.000");
    // The two causes are deleted before they are inserted, so rows already there under 'V' or 'M'
    // cannot clash. They go through the tables' connection, outside the transaction opened below
    // on the other one.
    bool ok = gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo IN ('V', 'M')")) &&
         gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('V', 'VENTA', 'N'), "
                                 "('M', 'MUERTE', 'S')"));
    clsConexionBD& c = gConFiches();
    // The transaction opens only if the causes were written. The prepared inserts further down run
    // on this same connection and so belong to it: about 1.8 million rows under a single commit.
    ok = ok && c.fIniciaTransaccion() &&
         c.fEjecuta(S("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) VALUES "
                      "('0001', 'COSTES', '01', '99', 'G'), ('0002', 'INGRESOS', '02', '99', 'I')")) &&
         c.fEjecuta(S("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) VALUES "
                      "('0001', '0001', 'ENTRADA', '01', '99', 'N'), ('0002', '0002', 'AYUDAS', '01', '99', 'N')"));
    // Pads to four digits, so concept 3 becomes "0003". The amounts inserted later are built with
    // the same pattern in fCodigo and must keep matching these codes.
    const auto fCodigoConcepto = [](int k) { return QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')); };
    for (int k = 1; ok && k <= 3; ++k)
        ok = c.fEjecuta(S("INSERT INTO GastoComun (Codigo, Nombre, IdExp, Grupo, Liquidacion) VALUES (?, 'E', '99', '0001', 'S')"),
                        {fCodigoConcepto(k)});
    // Income concepts reuse the codes 0001 and 0002 of the cost concepts; they live in another
    // table and under group 0002.
    for (int k = 1; ok && k <= 2; ++k)
        ok = c.fEjecuta(S("INSERT INTO IngresosFecha (Codigo, Nombre, IdExp, Grupo, Liquidacion, Temporal) "
                          "VALUES (?, 'I', '99', '0002', 'S', 'N')"),
                        {fCodigoConcepto(k)});
    const auto fPrepara = [](const QString& sql) {
        QSqlQuery q(gConFiches().fBaseQt());
        q.prepare(sql);
        return q;
    };
    const auto fAnimal = [](int i) { return QStringLiteral("ES%1").arg(i, 8, 10, QLatin1Char('0')); };
    const auto fCodigo = [](int k) { return QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')); };
    QSqlQuery alta = fPrepara(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, PesoCompra, "
                                "PrecioCompra, Sexo, SerieLote, GuiaAlta) VALUES (?, 1, ?, '99', 'A', ?, ?, ?, ?, 'L1', 'GA')"));
    // The exit line repeats the entry date and entry weight of the 'A' line. A sum over both lines
    // would count the weight twice, hence the Alta_Baja filter in the raw queries.
    QSqlQuery baja = fPrepara(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, "
                                "CausaBaja, PesoCompra, SerieLote, GuiaAlta, GuiaBaja) "
                                "VALUES (?, 2, ?, '99', 'B', ?, ?, ?, ?, 'L1', 'GA', 'GB')"));
    // The fixed 'GB' has to equal the GuiaBaja of the exit line, because the raw weight query
    // joins on it as well as on code and farm.
    QSqlQuery peso = fPrepara(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, IdExp, PesoVivo, PesoCanal, PrecioKilo) "
                                "VALUES (?, 'GB', '99', ?, ?, ?)"));
    QSqlQuery pienso = fPrepara(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Pienso) VALUES ('99', ?, ?, ?)"));
    QSqlQuery coste = fPrepara(S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES (?, ?, ?, '99')"));
    QSqlQuery ingreso = fPrepara(S("INSERT INTO ImporteIngresosFecha (NumIden, Codigo, Importe, Fecha, IdExp) "
                                   "VALUES (?, ?, ?, '2024-04-01 00:00:00', '99')"));
    // Values are bound by position, so the list must follow the order of the question marks. After
    // exec, addBindValue starts again at the first one, which lets the same prepared query serve
    // the next row.
    const auto fInserta = [](QSqlQuery& q, const QVariantList& valores) {
        for (const QVariant& x : valores) q.addBindValue(x);
        return q.exec();
    };
    const char* const altas[] = {"2024-01-01 00:00:00", "2024-01-15 00:00:00"};
    const char* const bajas[] = {"2024-05-01 00:00:00", "2024-05-20 00:00:00", "2024-06-10 00:00:00"};
    for (int a = 0; ok && a < kAnimales; ++a) {
        const QString animal = fAnimal(a);
        const QString fechaAlta = S(altas[a % 2]);
        const bool muerto = a < kMuertos;
        // Sheet numbers 2a and 2a+1 never repeat. Animal 2001 enters on 2024-01-15 at 246.0 with
        // price 490.0 and sex H, and leaves alive on 2024-05-01 through sheet 4003.
        ok = fInserta(alta, {2 * a, animal, fechaAlta, 240.0 + a % 7, 480.0 + a % 11, a % 3 ? S("M") : S("H")}) &&
             fInserta(baja, {2 * a + 1, animal, fechaAlta, muerto ? S("2024-03-01 00:00:00") : S(bajas[a % 3]),
                             muerto ? S("M") : S("V"), 240.0 + a % 7});
        // The dead get no exit weight. Animal 2001 gets 572 live, 331 carcass and price 2.25,
        // since its number is odd.
        if (ok && !muerto) ok = fInserta(peso, {animal, 560.0 + a % 13, 330.0 + a % 5, a % 2 ? 2.25 : 2.5});
        // Ten days from 1 to 10 February, later than both entry dates and earlier than any exit.
        // The amounts 30.5 to 39.5 add up to 350 per animal.
        for (int d = 0; ok && d < 10; ++d)
            ok = fInserta(pienso, {animal, QStringLiteral("2024-02-%1 00:00:00").arg(d + 1, 2, 10, QLatin1Char('0')),
                                   30.5 + d});
        // 10.25, 20.50 and 30.75 make 61.50 per animal, dead or alive: 6,150,000 for the lot.
        // These fractions are exact in binary, so the order of adding cannot move the total.
        for (int k = 1; ok && k <= 3; ++k) ok = fInserta(coste, {animal, fCodigo(k), 10.25 * k});
        // 40 and 80 for the exits alive only, which makes 98,000 x 120 = 11,760,000.
        for (int k = 1; ok && !muerto && k <= 2; ++k) ok = fInserta(ingreso, {animal, fCodigo(k), 40.0 * k});
    }
    return ok && c.fConfirmaTransaccion();
}

// BM_Liquidacion fills this by position from a braced list, so changing the order of the members
// means changing that list too. Counts are held as doubles to be compared in the same way as
// weights and amounts.
struct Figuras {
    double animales = 0, muertos = 0, sacrificados = 0, pesoEntrada = 0, pesoBruto = 0, pienso = 0, costes = 0,
           ingresos = 0;
};
// Each benchmark overwrites its own one per iteration; main compares what the last iterations
// left.
Figuras g_liquida, g_raw;

void BM_Liquidacion(benchmark::State& estado) {
    for (auto _ : estado) {
        clsModeloReport m;
        // The columns are added before pLiquida receives the model, and within the timed part, as
        // model and settlement are built anew in each iteration.
        for (int c = 0; c < 15; ++c) m.fAnadeColumna(QString(), 1200);
        clsLiquida l;
        l.mLiquida = S("N");
        l.pLiquida(m, S("L1"));
        g_liquida = {double(l.iNumAnimales), double(l.iMuertos), double(l.iSacrificados), l.dPesoEntrada,
                     l.dPesoBrutoB, l.dKilosPineso, l.fTotCostes(), l.fTotIngresos()};
        benchmark::DoNotOptimize(m.fNumFilas());
    }
}

// The raw sums: the entry lines' count and weight, the exits by cause, the exit weights and the
// feed of the exits alive, the entry costs of every exit and the incomes of the exits alive.
void BM_SumasDirectas(benchmark::State& estado) {
    // Opened once outside the timed loop and closed after it.
    sqlite3* db = fAbreDirecto();
    if (!db) {
        estado.SkipWithError("open failed");
        return;
    }
    // Prepares, steps once and finalizes, so the raw time includes compiling the SQL. A NULL sum
    // reads as 0; with no row, destino is left as it was.
    const auto fUna = [&](const char* sql, int columnas, double* destino) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < columnas; ++i) destino[i] = sqlite3_column_double(st, i);
        sqlite3_finalize(st);
    };
    for (auto _ : estado) {
        Figuras f;
        double dos[2] = {};
        fUna("SELECT COUNT(*), SUM(PesoCompra) FROM HistGana WHERE IdExp = '99' AND SerieLote = 'L1' AND Alta_Baja = 'A'",
             2, dos);
        f.animales = dos[0];
        f.pesoEntrada = dos[1];
        // A comparison yields 1 or 0 in SQLite, so each SUM counts the lines of one cause: 2,000
        // and 98,000 here.
        fUna("SELECT SUM(CausaBaja = 'M'), SUM(CausaBaja = 'V') FROM HistGana WHERE IdExp = '99' AND SerieLote = 'L1' "
             "AND Alta_Baja = 'B'",
             2, dos);
        f.muertos = dos[0];
        f.sacrificados = dos[1];
        fUna("SELECT SUM(P.PesoVivo) FROM HistGana H JOIN PesosSalida P ON P.Codigo = H.Codigo AND P.GuiaBaja = "
             "H.GuiaBaja AND P.IdExp = H.IdExp WHERE H.IdExp = '99' AND H.SerieLote = 'L1' AND H.Alta_Baja = 'B' "
             "AND H.CausaBaja = 'V'",
             1, &f.pesoBruto);
        fUna("SELECT SUM(P.Pienso) FROM HistGana H JOIN Piensos P ON P.CodAnimal = H.Codigo AND P.IdExp = H.IdExp "
             "WHERE H.IdExp = '99' AND H.SerieLote = 'L1' AND H.Alta_Baja = 'B' AND H.CausaBaja = 'V'",
             1, &f.pienso);
        // The dead count here too, so there is no filter by cause. The 'B' filter keeps one
        // history line per animal; joined to both lines, 6,150,000 would become 12,300,000.
        fUna("SELECT SUM(I.Importe) FROM ImpGastComun I JOIN HistGana H ON H.Codigo = I.NumIden AND H.IdExp = I.IdExp "
             "WHERE I.IdExp = '99' AND H.SerieLote = 'L1' AND H.Alta_Baja = 'B'",
             1, &f.costes);
        fUna("SELECT SUM(I.Importe) FROM ImporteIngresosFecha I JOIN HistGana H ON H.Codigo = I.NumIden AND "
             "H.IdExp = I.IdExp WHERE I.IdExp = '99' AND H.SerieLote = 'L1' AND H.Alta_Baja = 'B' AND H.CausaBaja = 'V'",
             1, &f.ingresos);
        g_raw = f;
        benchmark::DoNotOptimize(f.costes);
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_Liquidacion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SumasDirectas)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    const int r = fEjecutaRazon(argc, argv, fPreparaLote, "BM_Liquidacion", "BM_SumasDirectas",
                                "settlement of 100,000 animals / raw SQL sums", 3.0);
    // A non-zero result ends the program with that code, before the totals are compared.
    if (r != 0) return r;
    const std::pair<const char*, std::pair<double, double>> figuras[] = {
        {"animals", {g_liquida.animales, g_raw.animales}},
        {"deaths", {g_liquida.muertos, g_raw.muertos}},
        {"exits alive", {g_liquida.sacrificados, g_raw.sacrificados}},
        {"entry weight", {g_liquida.pesoEntrada, g_raw.pesoEntrada}},
        {"gross exit weight", {g_liquida.pesoBruto, g_raw.pesoBruto}},
        {"feed", {g_liquida.pienso, g_raw.pienso}},
        {"costs", {g_liquida.costes, g_raw.costes}},
        {"incomes", {g_liquida.ingresos, g_raw.ingresos}},
    };
    bool iguales = true;
    for (const auto& f : figuras) {
        // Both sides are rounded to whole cents before comparing. The result needs 64 bits: the
        // feed alone, 34,300,000.00, is 3,430,000,000 cents.
        const bool igual = std::llround(f.second.first * 100) == std::llround(f.second.second * 100);
        // The loop goes on after a difference, so the printout shows every figure that fails and
        // not just the first.
        iguales = iguales && igual;
        std::printf("%s: %.2f (raw %.2f)%s\n", f.first, f.second.first, f.second.second, igual ? "" : " DIFFERENT");
    }
    std::printf("totals %s\n", iguales ? "equal to the cent" : "DIFFERENT");
    // The exit code carries the verdict: 1 if any figure differs by a cent or more after rounding.
    return iguales ? 0 : 1;
}
