// Cost of the regional census workbook's import: 980 animal rows over three farms (census card
// and register-book line each, one unit per farm), read from the workbook and checked, beside
// the same rows written by raw prepared statements of the sqlite3 library, one transaction per
// farm file. Ratios printed: the whole import (reading included) and the writing alone.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <cstdio>

#include "common/Avisos.h"
#include "InformeRazon.h"
#include "SesionBench.h"
#include "maintenance/ImportaCensoCyL.h"
#include "masters/Explotaciones.h"

namespace {

// Times two routes from one generated workbook to the three farm files. A one-off setup creates
// the session, the farms and the workbook, and its outcome is remembered for all three benchmarks.
// Each iteration empties the census and book with the clock stopped, then either reads and
// imports, imports rows parsed earlier, or binds those parsed rows to raw statements. The parsed
// book is shared by the last two, so parsing stays out of their times. The main function divides
// the times by benchmark name once they have all run.
constexpr int kFilas = 980;
const char* const kGranjas[3] = {"01", "02", "03"};

// The path is kept in a static, so the workbook is written once and later calls return the same
// file. An empty path means it could not be written, and the next call would try again.
QString fLibro() {
    static QString ruta;
    if (!ruta.isEmpty()) return ruta;
    ruta = QDir(fProgramaBench().path()).filePath(QStringLiteral("censo.xlsx"));
    lxw_workbook* libro = workbook_new(QFile::encodeName(ruta).constData());
    lxw_worksheet* h = workbook_add_worksheet(libro, nullptr);
    lxw_format* fecha = workbook_add_format(libro);
    // A workbook stores a date as a plain serial number; this format is what marks the cell as a
    // date for a reader.
    format_set_num_format(fecha, "dd/mm/yyyy");
    lxw_datetime alta = {2024, 3, 5, 0, 0, 0}, nace = {2023, 6, 15, 0, 0, 0};
    // The index is the sheet row counted from 1, hence the f - 1 below: textos[2] goes to B2. The
    // null at 3 leaves B3 for the date written after the loop.
    const char* textos[] = {nullptr, nullptr, "GR1", nullptr, "SERIE1", "P1", "C", "GUIAB7", "T1", "R1"};
    for (int f = 2; f <= 9; ++f)
        if (textos[f]) worksheet_write_string(h, lxw_row_t(f - 1), 1, textos[f], nullptr);
    worksheet_write_datetime(h, 2, 1, &alta, fecha);
    worksheet_write_number(h, 9, 1, 250.5, nullptr);
    worksheet_write_number(h, 10, 1, 300, nullptr);
    worksheet_write_string(h, 11, 1, "L9", nullptr);
    for (int i = 0; i < kFilas; ++i) {
        // Animals start at zero-based row 13, sheet row 14, below the header cells in column B;
        // the last one is on row 993.
        const lxw_row_t f = lxw_row_t(13 + i);
        const QByteArray codigo = QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')).toLatin1();
        // Integer division splits the rows into consecutive blocks: i = 326 gives 978 / 980 = 0
        // and i = 327 gives 981 / 980 = 1, so the farms get 327, 327 and 326 animals.
        const QByteArray oficial = QByteArray("ES") + kGranjas[i * 3 / kFilas];
        worksheet_write_string(h, f, 0, codigo.constData(), nullptr);
        worksheet_write_string(h, f, 2, "LIDIA", nullptr);
        worksheet_write_string(h, f, 3, "MADRE", nullptr);
        worksheet_write_string(h, f, 4, i % 2 ? "MACHO" : "VACA", nullptr);
        worksheet_write_string(h, f, 5, "LIMUSINA", nullptr);
        worksheet_write_datetime(h, f, 6, &nace, fecha);
        worksheet_write_string(h, f, 7, "ESNAC", nullptr);
        worksheet_write_string(h, f, 8, "ESORI", nullptr);
        worksheet_write_string(h, f, 9, oficial.constData(), nullptr);
        worksheet_write_string(h, f, 10, oficial.constData(), nullptr);
        worksheet_write_string(h, f, 11, "GUIA", nullptr);
    }
    // Closing is what writes the file to disk, so a failure shows only here; the cleared path then
    // makes the setup return false.
    if (workbook_close(libro) != LXW_NO_ERROR) ruta.clear();
    return ruta;
}

// The flag is set before the work starts, so a failed setup is not repeated: later benchmarks get
// the same false and skip themselves.
bool fPrepara() {
    static bool hecho = false, bien = false;
    if (hecho) return bien;
    hecho = true;
    // Static because its address is handed over on the next line and must stay valid after this
    // function returns.
    static clsSinDialogos sin;
    pInstalaMensajes(&sin);
    if (!fSesionBench()) return false;
    for (const char* g : kGranjas) {
        const QString farm = QString::fromLatin1(g);
        // The official code has to match the workbook's farm columns: farm 01 is stored with Id 1
        // and code ES01, the text written in columns J and K.
        const FilaExplotacion fila = {{QStringLiteral("Id"), QString::number(farm.toInt())},
                                      {QStringLiteral("Codigo_oficial"), QStringLiteral("ES") + farm},
                                      {QStringLiteral("Nombre"), QStringLiteral("GRANJA ") + farm},
                                      {QStringLiteral("UltimoNumeroPagina"), 1.0}, {QStringLiteral("TotalMachos"), 0.0},
                                      {QStringLiteral("TotalHembras"), 0.0}, {QStringLiteral("Comunidad"), QStringLiteral("2")}};
        clsAvisos avisos;
        if (!fCreaExplotacion(fila, farm, 1, 0, 0, avisos)) return false;
    }
    // The breed carries the same name as the workbook's breed column.
    gConTablas().fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo, Nombre) VALUES ('0100', 'LIMUSINA')"));
    bien = !fLibro().isEmpty();
    return bien;
}

QString fFichero(const char* farm) {
    return QDir(fCarpetaDatos()).filePath(QStringLiteral("Fiches") + QString::fromLatin1(farm) + QStringLiteral(".db"));
}

// The farms' census and book emptied (outside the timing).
bool fVacia() {
    // Each iteration writes the same 980 codes, so rows left from the previous one would pile up
    // and change the cost. Only these two tables are cleared; the farms' counters are not touched.
    for (const char* g : kGranjas) {
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(fFichero(g)).constData(), &db) != SQLITE_OK) return false;
        const bool ok = sqlite3_exec(db, "DELETE FROM Ganado; DELETE FROM HistGana;", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        if (!ok) return false;
    }
    return true;
}

// Parsed on the first successful call and returned by reference afterwards. A failed read is tried
// again on the next call, and callers detect it by comparing the row count with kFilas.
const tLibroCyL& fLeido() {
    static tLibroCyL libro;
    static bool leido = false;
    if (!leido) {
        tErrorCyL e;
        leido = fLeeLibroCyL(fLibro(), libro, e);
    }
    return libro;
}

void BM_ImportaLibro(benchmark::State& estado) {
    if (!fPrepara()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("empty");
        estado.ResumeTiming();
        tLibroCyL l;
        tErrorCyL e;
        if (!fLeeLibroCyL(fLibro(), l, e)) estado.SkipWithError("read");
        const tResultadoCyL r = fImportaLibroCyL(l);
        // A partial import would look faster than it is, so any count other than 980 marks the run
        // as failed.
        if (r.lineas != kFilas) estado.SkipWithError("import");
    }
}

void BM_ImportaEscritura(benchmark::State& estado) {
    // The order matters: the setup runs first, and this first call to fLeido does the parsing
    // before the timed loop, which then gets the stored book.
    if (!fPrepara() || fLeido().filas.size() != kFilas) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("empty");
        estado.ResumeTiming();
        const tResultadoCyL r = fImportaLibroCyL(fLeido());
        if (r.lineas != kFilas) estado.SkipWithError("import");
    }
}

// The same rows by raw prepared inserts, one transaction per farm file.
void BM_InsercionesDirectas(benchmark::State& estado) {
    if (!fPrepara() || fLeido().filas.size() != kFilas) {
        estado.SkipWithError("no data folder");
        return;
    }
    const tLibroCyL& l = fLeido();
    const tCabeceraCyL& c = l.cabecera;
    // The zeros and colons are not format letters, so they pass through as they are: 5 March 2024
    // becomes 2024-03-05 00:00:00.
    const QByteArray alta = c.fechaAlta.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fVacia()) estado.SkipWithError("empty");
        estado.ResumeTiming();
        // Declared outside the farm loop, so the register number runs on across the files: with
        // 327 rows in the first farm, the second starts at 328.
        double regis = 0;
        for (const char* g : kGranjas) {
            sqlite3* db = nullptr;
            sqlite3_open(QFile::encodeName(fFichero(g)).constData(), &db);
            // Without an open transaction every insert would commit by itself, two commits per
            // animal.
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_stmt* ganado = nullptr;
            sqlite3_stmt* hist = nullptr;
            sqlite3_prepare_v2(db,
                               "INSERT INTO Ganado (Codigo, NumAbre, FechaNac, Macho, Raza, FechaAlt, Procedencia, "
                               "CausaAlt, GuiaAlta, NumHojCens, NumLote, Provisional, CodMadre, PesoCompra, TotalPeso, "
                               "PrecioCompra, TotalImpor, NumLidia, IdExp, ExplotaOrigen, ExplotaNacimiento, RazaTrabajo, "
                               "TipoAnimal, SerieLote, Granja) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 'A', ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?)",
                               -1, &ganado, nullptr);
            sqlite3_prepare_v2(db,
                               "INSERT INTO HistGana (NumHoja, NumLinea, FechaAlta, CausaAlta, Procedencia, GuiaAlta, "
                               "Codigo, FecNac, Sexo, Raza, Alta_Baja, NumLote, NumRegis, Explotacion, Fecha, NumAbre, "
                               "CodMadre, PesoCompra, TotalPeso, PrecioCompra, TotalImpor, NumLidia, IdExp, ExplotaOrigen, "
                               "ExplotaNacimiento, RazaTrabajo, TipoAnimal, Granja, SerieLote) VALUES (1, 0, ?, ?, ?, ?, ?, "
                               "?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                               -1, &hist, nullptr);
            for (const tFilaCyL& r : l.filas) {
                // The whole list is scanned once per farm, and rows of the other farms are passed
                // over.
                if (r.codigoExplotacion != QLatin1String(g)) continue;
                // The short number is the last four characters: ES0000000979 gives 0979.
                const QByteArray cod = r.codigo.toUtf8(), abre = r.codigo.right(4).toUtf8(),
                                 nace = r.fechaNac.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
                // Both inserts pick from this array by position, so a change of order here must be
                // carried into the index lists below. Entry 8 is the farm as 01, entry 15 the same
                // farm as 1.
                const QByteArray t[] = {r.sexo.toUtf8(), r.raza.toUtf8(), c.procedencia.toUtf8(), c.causaAlta.toUtf8(),
                                        r.guia.toUtf8(), c.lote.toUtf8(), r.codMadre.toUtf8(), r.numLidia.toUtf8(),
                                        QByteArray(g), r.explotaOrigen.toUtf8(), r.explotaNacimiento.toUtf8(),
                                        c.razaTrabajo.toUtf8(), c.tipoAnimal.toUtf8(), c.serieLote.toUtf8(),
                                        c.granja.toUtf8(), QByteArray::number(QByteArray(g).toInt())};
                auto txt = [](sqlite3_stmt* s, int i, const QByteArray& b) {
                    // SQLITE_STATIC makes the library keep the pointer without copying, so each
                    // buffer must live until its statement has been stepped; the arrays of this
                    // loop pass do.
                    sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_STATIC);
                };
                int k = 1;
                txt(ganado, k++, cod); txt(ganado, k++, abre); txt(ganado, k++, nace); txt(ganado, k++, t[0]);
                txt(ganado, k++, t[1]); txt(ganado, k++, alta); txt(ganado, k++, t[2]); txt(ganado, k++, t[3]);
                txt(ganado, k++, t[4]); txt(ganado, k++, t[5]); txt(ganado, k++, t[6]);
                // Weight and price are bound twice each, because the total columns get the same
                // value as the single ones.
                for (double v : {c.peso, c.peso, c.precio, c.precio}) sqlite3_bind_double(ganado, k++, v);
                for (int j : {7, 8, 9, 10, 11, 12, 13, 14}) txt(ganado, k++, t[j]);
                sqlite3_step(ganado);
                sqlite3_reset(ganado);
                k = 1;
                txt(hist, k++, alta); txt(hist, k++, t[3]); txt(hist, k++, t[2]); txt(hist, k++, t[4]);
                txt(hist, k++, cod); txt(hist, k++, nace); txt(hist, k++, t[0]); txt(hist, k++, t[1]);
                txt(hist, k++, t[5]);
                sqlite3_bind_double(hist, k++, ++regis);
                txt(hist, k++, t[15]); txt(hist, k++, alta); txt(hist, k++, abre); txt(hist, k++, t[6]);
                for (double v : {c.peso, c.peso, c.precio, c.precio}) sqlite3_bind_double(hist, k++, v);
                // Here 14 comes before 13, since HistGana lists Granja before SerieLote and Ganado
                // the other way round.
                for (int j : {7, 8, 9, 10, 11, 12, 14, 13}) txt(hist, k++, t[j]);
                sqlite3_step(hist);
                sqlite3_reset(hist);
            }
            // Statements are finalized before the close, because sqlite3_close refuses a
            // connection that still has some.
            sqlite3_finalize(ganado);
            sqlite3_finalize(hist);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
    }
}

}  // namespace

// The fixed count of five stops the library from choosing its own number of iterations, so all
// three benchmarks repeat the same work equally often.
BENCHMARK(BM_ImportaLibro)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportaEscritura)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InsercionesDirectas)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    // Ratios are looked up by the registered function names, so renaming a benchmark means
    // changing these strings too. A ratio that is not positive prints no line.
    const double todo = informe.fRazon("BM_ImportaLibro", "BM_InsercionesDirectas");
    const double escritura = informe.fRazon("BM_ImportaEscritura", "BM_InsercionesDirectas");
    if (todo > 0) std::printf("census workbook import, 980 rows over 3 farms, against raw inserts: %.2fx\n", todo);
    if (escritura > 0) std::printf("the writing alone against raw inserts: %.2fx\n", escritura);
    benchmark::Shutdown();
    return 0;
}
