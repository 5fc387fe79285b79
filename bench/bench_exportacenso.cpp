// Cost of the census export on the embedded back-end: 50,000 exit lines of the farm exported by
// fExportaCenso into a workbook template (its heading only), beside libxlsxwriter writing the
// same 50,000 rows of nine text cells into a new workbook (ratio printed).

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

#include "InformeRazon.h"
#include "SesionBench.h"
#include "exchange/ExportaCenso.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

// Fills farm 99 with exit lines once, then times fExportaCenso writing them into a fresh copy of a
// small template, and libxlsxwriter alone writing as many rows of nine cells. Files live in the
// folder of fProgramaBench. File removal and copying stay outside the clock, while closing the
// workbook stays inside it. main prints the ratio of the two times and drops the session's
// connections before it ends.
constexpr int kLineas = 50000;

QString fAnimal(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }
QString fRuta(const char* nombre) { return QDir(fProgramaBench().path()).filePath(QString::fromLatin1(nombre)); }

// The first call does the inserts and later ones return its result, so a failure is remembered and
// not tried again.
bool fPreparada() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo u(f);
    QSqlQuery h(f.fBaseQt());
    h.prepare(QStringLiteral("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, "
                             "GuiaAlta, FechaBaja, GuiaBaja, Procedencia, CausaAlta, Sexo, Raza, FecNac, PesoCompra) "
                             "VALUES (1, ?, ?, '99', 'B', '2010-03-01 00:00:00', '2010-01-01 00:00:00', 'GA-1', "
                             "'2010-03-01 00:00:00', 'GB-1', 'P1', 'C1', ?, 'AA', '2009-01-01 00:00:00', 250.5)"));
    bien = true;
    // Stops at the first failed insert, and fConfirma is then not reached, so a partial load is
    // never confirmed.
    for (int i = 0; bien && i < kLineas; ++i) {
        // Values are added in placeholder order: NumRegis, Codigo, Sexo. exec starts the positions
        // again for the next row.
        h.addBindValue(double(i + 1));
        h.addBindValue(fAnimal(i));
        h.addBindValue(i % 2 ? QStringLiteral("M") : QStringLiteral("H"));
        bien = h.exec();
        if (!bien) std::fprintf(stderr, "%s\n", qPrintable(h.lastError().text()));
    }
    return bien && u.fConfirma();
}

bool fPlantilla(const QString& ruta) {
    lxw_workbook* libro = workbook_new(QFile::encodeName(ruta).constData());
    if (!libro) return false;
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "HOJA 1");
    const char* cabecera[] = {"CODIGO", "SEXO", "RAZA", "NACIMIENTO", "PAIS", "EXPLOTACION", "GUIA", "ALTA", "PESO"};
    for (int c = 0; c < 9; ++c) worksheet_write_string(hoja, 0, lxw_col_t(c), cabecera[c], nullptr);
    // libxlsxwriter writes the file and frees the workbook on closing, so only this result tells
    // whether the template exists on disk.
    return workbook_close(libro) == LXW_NO_ERROR;
}

void BM_ExportaCenso(benchmark::State& estado) {
    const QString plantilla = fRuta("plantilla.xlsx"), ruta = fRuta("censo.xlsx");
    if (!fPreparada() || !fPlantilla(plantilla)) {
        estado.SkipWithError("no data folder or template");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        // The export fills the file it is given, so each iteration needs an unfilled one. The
        // removal must come first because QFile::copy does not overwrite.
        QFile::remove(ruta);
        QFile::copy(plantilla, ruta);
        estado.ResumeTiming();
        tExportaCenso e;
        e.ruta = ruta;
        // The row count is checked as well as the result, so that an export of fewer lines does
        // not pass as a fast one.
        if (!fExportaCenso(e) || e.filas != kLineas) estado.SkipWithError(qPrintable(e.error));
    }
}

// The same cells written anew by the library alone.
void BM_EscribeCeldas(benchmark::State& estado) {
    const QString ruta = fRuta("nuevo.xlsx");
    QList<QByteArray> codigos;
    // Codes are built before the loop so that only the library's work is timed; being plain ASCII,
    // their Latin-1 bytes are also the UTF-8 the library expects.
    for (int i = 0; i < kLineas; ++i) codigos << fAnimal(i).toLatin1();
    const char* resto[] = {"ASTURIANA", "01/01/2009", "ESPAÑA", "ES123456789012", "GA-1", "01/01/2010", "251"};
    for (auto _ : estado) {
        estado.PauseTiming();
        QFile::remove(ruta);
        estado.ResumeTiming();
        lxw_workbook* libro = workbook_new(QFile::encodeName(ruta).constData());
        lxw_worksheet* hoja = workbook_add_worksheet(libro, "HOJA 1");
        for (int f = 0; f < kLineas; ++f) {
            // Rows count from 0, so the data starts on the third row of the sheet and ends at
            // index 50,001.
            const lxw_row_t fila = lxw_row_t(f + 2);
            worksheet_write_string(hoja, fila, 0, codigos[f].constData(), nullptr);
            // Odd rows are male, as in the lines fPreparada inserts. With the code and the seven
            // fixed texts this makes nine cells a row.
            worksheet_write_string(hoja, fila, 1, f % 2 ? "MACHO" : "HEMBRA", nullptr);
            for (int c = 0; c < 7; ++c) worksheet_write_string(hoja, fila, lxw_col_t(c + 2), resto[c], nullptr);
        }
        // Kept inside the timing, since the library assembles and writes the xlsx file here.
        if (workbook_close(libro) != LXW_NO_ERROR) estado.SkipWithError("workbook_close failed");
    }
}

}  // namespace

BENCHMARK(BM_ExportaCenso)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EscribeCeldas)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos mensajes;
    pInstalaMensajes(&mensajes);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("50,000 exit lines exported into a template / libxlsxwriter writing those cells: %.2fx\n",
                informe.fRazon("BM_ExportaCenso", "BM_EscribeCeldas"));
    // Replaces the session's connections with empty ones while the QCoreApplication still exists.
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
