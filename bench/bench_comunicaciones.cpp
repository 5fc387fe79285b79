// Cost of the communications for the certifying firm on the embedded back-end: a 10,000-animal
// entries communication written by fGeneraComunicacion in its one unit of work, beside the same
// header, lines and history marks written by raw prepared statements in one transaction; and
// 10,000 rows appended to a workbook of 50,000 rows by fAnadeFilasLibro, beside libxlsxwriter
// writing the 60,000 rows anew (ratios printed).

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

#include "InformeRazon.h"
#include "SesionBench.h"
#include "certification/ComunicacionesMontaraz.h"
#include "platform/AnadeLibro.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

// Three places have to agree on this count: the rows seeded, the codes made by fAnimal, and the
// line count BM_Comunicacion accepts as success.
constexpr int kAnimales = 10000;
constexpr int kFilasLibro = 50000;
constexpr int kFilasNuevas = 10000;

// The number is padded with zeros to twelve digits, so fAnimal(7) is ES000000000007. The last four
// digits, used below for NumAbre, run from 0000 to 9999 and so stay distinct for exactly 10,000
// animals.
QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }

// Both communication benchmarks call this, but only the first call seeds the farm. Later calls
// return the remembered result, so a failed preparation stays failed and is not tried again on
// half-written tables.
bool fPreparada() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    // The 20,000 inserts share one unit of work, and fConfirma is reached only when all of them
    // succeeded, because the && below stops at the first failure.
    UnidadTrabajo u(f);
    QSqlQuery h(f.fBaseQt()), g(f.fBaseQt());
    h.prepare(QStringLiteral("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, "
                             "GuiaAlta, Procedencia, CausaAlta, Sexo, Raza, FecNac, PesoCompra) VALUES (1, ?, ?, '99', "
                             "'A', '2010-01-01 00:00:00', '2010-01-01 00:00:00', 'GA-1', 'P1', 'C1', ?, 'AA', "
                             "'2009-01-01 00:00:00', 250.5)"));
    g.prepare(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, Macho, CausaAlt) VALUES (?, ?, '99', "
                             "'2010-01-01 00:00:00', ?, 'C1')"));
    bien = true;
    for (int i = 0; bien && i < kAnimales; ++i) {
        const QString sexo = i % 2 ? QStringLiteral("M") : QStringLiteral("H");
        // Values are bound by position, so these calls must follow the order of the question marks
        // in the two prepared statements.
        h.addBindValue(double(i + 1));
        h.addBindValue(fAnimal(i));
        h.addBindValue(sexo);
        g.addBindValue(fAnimal(i));
        g.addBindValue(fAnimal(i).right(4));
        g.addBindValue(sexo);
        // If the history insert fails, the census insert is not run and the loop ends, so the
        // second error text printed below is then empty.
        bien = h.exec() && g.exec();
        if (!bien) std::fprintf(stderr, "%s %s\n", qPrintable(h.lastError().text()), qPrintable(g.lastError().text()));
    }
    bien = bien && u.fConfirma();
    return bien;
}

// Takes the tables back to the state before a communication: no headers, no lines, and no date or
// number marked in the history. Both benchmarks call it before each pass, so one pass does not
// start from the marks left by the one before.
void pReabre() {
    clsConexionBD& f = gConFiches();
    f.fEjecuta(QStringLiteral("DELETE FROM CabeCertiMontaraz"));
    f.fEjecuta(QStringLiteral("DELETE FROM LineCertiMontaraz"));
    f.fEjecuta(QStringLiteral("UPDATE HistGana SET FecCerti = NULL, NumReg = NULL"));
}

void BM_Comunicacion(benchmark::State& estado) {
    if (!fPreparada()) {
        estado.SkipWithError("no data folder");
        return;
    }
    for (auto _ : estado) {
        // The reset is kept out of the measured time, since it rewrites all the history rows and
        // is not part of making a communication.
        estado.PauseTiming();
        pReabre();
        // Made anew in each pass, so that lineas holds the count of this pass alone. Type A goes
        // with the entry lines, the only kind that fPreparada seeds.
        tGeneracionComunicacion g;
        g.tipo = QLatin1Char('A');
        estado.ResumeTiming();
        // The line count is checked as well as the result, so a run that wrote fewer than 10,000
        // lines is reported as an error and not as a good time.
        if (fGeneraComunicacion(g) != ResultadoComunicacion::Generada || g.lineas != kAnimales)
            estado.SkipWithError("fGeneraComunicacion failed");
    }
}

void BM_ComunicacionDirecta(benchmark::State& estado) {
    if (!fPreparada()) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsConexionBD& f = gConFiches();
    for (auto _ : estado) {
        estado.PauseTiming();
        pReabre();
        estado.ResumeTiming();
        // Opened after the clock is running again, so that starting and confirming the transaction
        // count in the raw time too.
        UnidadTrabajo u(f);
        // The four queries work on one connection, and marca updates HistGana while sel is still
        // reading it. It sets just FecCerti and NumReg, which sel neither reads nor filters on.
        QSqlQuery sel(f.fBaseQt()), cab(f.fBaseQt()), lin(f.fBaseQt()), marca(f.fBaseQt());
        // The loop below reads these columns by position: 0 code, 1 sex, 2 breed name, 3 birth, 4
        // guide, 5 entry date, 6 weight. The LEFT JOIN keeps animals whose breed is not in Razas,
        // with a null name; an inner join would drop them and shorten the raw work.
        sel.exec(QStringLiteral("SELECT HistGana.Codigo, HistGana.Sexo, Razas.Nombre, HistGana.FecNac, HistGana.GuiaAlta, "
                                "HistGana.FechaAlta, HistGana.PesoCompra FROM HistGana INNER JOIN Ganado ON "
                                "Ganado.Codigo = HistGana.Codigo LEFT JOIN Razas ON Razas.Codigo = HistGana.Raza WHERE "
                                "HistGana.IdExp = '99' AND HistGana.Alta_Baja = 'A'"));
        // Taken once per pass, so the header, the lines and the marks carry the same date even if
        // midnight goes by meanwhile.
        const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        cab.prepare(QStringLiteral("INSERT INTO CabeCertiMontaraz (Fecha, NumRegistro, AltaBaja, Enviado, IdExp) VALUES "
                                   "(?, '00001', 'A', 'N', '99')"));
        cab.addBindValue(hoy);
        cab.exec();
        lin.prepare(QStringLiteral("INSERT INTO LineCertiMontaraz (Fecha, NumRegistro, Codigo, Guia, FecAlta, CodExplota, "
                                   "Sexo, FechaNac, PesoEnt, PesoSali, Motivo, Raza, AltaBaja, GuiaBaja, IdExp) VALUES "
                                   "(?, '00001', ?, ?, ?, '', ?, ?, ?, 0, '', ?, 'A', '', '99')"));
        marca.prepare(QStringLiteral("UPDATE HistGana SET FecCerti = ?, NumReg = '00001' WHERE Codigo = ? AND IdExp = "
                                     "'99' AND Alta_Baja = 'A'"));
        while (sel.next()) {
            lin.addBindValue(hoy);
            lin.addBindValue(sel.value(0));
            lin.addBindValue(sel.value(4));
            lin.addBindValue(sel.value(5));
            // The line stores sex as a digit: M becomes 1 and any other value 2.
            lin.addBindValue(sel.value(1).toString() == QLatin1String("M") ? QStringLiteral("1") : QStringLiteral("2"));
            lin.addBindValue(sel.value(3));
            lin.addBindValue(sel.value(6));
            lin.addBindValue(sel.value(2));
            marca.addBindValue(hoy);
            marca.addBindValue(sel.value(0));
            if (!lin.exec() || !marca.exec()) estado.SkipWithError("line failed");
        }
        u.fConfirma();
    }
}

QString fRutaLibro(const char* nombre) { return QDir(fProgramaBench().path()).filePath(QString::fromLatin1(nombre)); }

// Rows of fourteen texts, as the export writes them.
void pEscribeFila(lxw_worksheet* hoja, int f) {
    // Row f holds animal f, and row 0 is left for the heading, so callers start at 1. The bytes
    // are kept in a named variable because the call takes a bare pointer to them.
    const QByteArray codigo = fAnimal(f).toLatin1();
    worksheet_write_string(hoja, lxw_row_t(f), 0, codigo.constData(), nullptr);
    for (int c = 1; c < 14; ++c) worksheet_write_string(hoja, lxw_row_t(f), lxw_col_t(c), "01/02/2010", nullptr);
}

bool fLibroBase(const QString& ruta, int filas) {
    lxw_workbook* libro = workbook_new(QFile::encodeName(ruta).constData());
    if (!libro) return false;
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "HOJA 1");
    worksheet_write_string(hoja, 0, 0, "CODIGO", nullptr);
    for (int f = 1; f <= filas; ++f) pEscribeFila(hoja, f);
    // libxlsxwriter assembles the file and frees the workbook in workbook_close, so its result is
    // the one that tells whether the file was written, and libro must not be used afterwards.
    return workbook_close(libro) == LXW_NO_ERROR;
}

void BM_AnadeLibro(benchmark::State& estado) {
    const QString base = fRutaLibro("base.xlsx"), ruta = fRutaLibro("anade.xlsx");
    if (!fLibroBase(base, kFilasLibro)) {
        estado.SkipWithError("no workbook");
        return;
    }
    // The new rows are built once, before the timed loop, with the same fourteen texts that
    // pEscribeFila writes.
    QVector<QVector<QVariant>> filas;
    for (int f = 0; f < kFilasNuevas; ++f) {
        QVector<QVariant> fila{fAnimal(f)};
        for (int c = 1; c < 14; ++c) fila << QStringLiteral("01/02/2010");
        filas << fila;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        // QFile::copy does not overwrite an existing file, so the earlier result is removed first.
        // Without a fresh copy the second pass would append to 60,000 rows instead of 50,000.
        QFile::remove(ruta);
        QFile::copy(base, ruta);
        estado.ResumeTiming();
        QString error;
        if (!fAnadeFilasLibro(ruta, filas, &error)) estado.SkipWithError(qPrintable(error));
    }
}

void BM_EscribeLibro(benchmark::State& estado) {
    const QString ruta = fRutaLibro("nuevo.xlsx");
    for (auto _ : estado) {
        estado.PauseTiming();
        QFile::remove(ruta);
        estado.ResumeTiming();
        // Writes 50,000 + 10,000 rows, the size of the workbook that BM_AnadeLibro ends with.
        if (!fLibroBase(ruta, kFilasLibro + kFilasNuevas)) estado.SkipWithError("workbook_close failed");
    }
}

}  // namespace

// A fixed number of iterations keeps the library from calling a benchmark again to calibrate it,
// which for BM_AnadeLibro would mean building the 50,000-row base each time.
BENCHMARK(BM_Comunicacion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ComunicacionDirecta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AnadeLibro)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EscribeLibro)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Lives until the end of main, as its address is handed to pInstalaMensajes.
    clsSinDialogos mensajes;
    pInstalaMensajes(&mensajes);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("10,000-line communication / raw prepared statements: %.2fx\n",
                informe.fRazon("BM_Comunicacion", "BM_ComunicacionDirecta"));
    std::printf("10,000 rows appended to 50,000 / libxlsxwriter writing 60,000: %.2fx\n",
                informe.fRazon("BM_AnadeLibro", "BM_EscribeLibro"));
    // The session's connections are replaced by an empty set here, while the application object
    // still exists.
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
