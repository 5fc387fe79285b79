// Cost of a farm's transfer in the import of another installation: a source farm file of
// 50,000 census animals copied into a new farm file built by the schema, its register book
// restarted (a line and a pen period per animal) and its counters recounted, beside the same
// rows written by raw prepared statements of the sqlite3 library into a copy of an empty farm
// file, in one transaction, and beside the same with the census columns the transfer starts afresh
// and its counts; and beside the whole transfer done the plain way: the new file made by the
// schema's statements under a name of its own, the rows, counts and pen periods, the farm's
// counters in the shared files, the log's records and the file renamed into place. The ratios
// are printed.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Avisos.h"
#include "InformeRazon.h"
#include "SesionBench.h"
#include "maintenance/importacion/ImportaInstalacion.h"
#include "maintenance/importacion/TraspasaFiches.h"
#include "masters/Explotaciones.h"

namespace {

constexpr int kAnimales = 50000;

QString fOrigen() { return QDir(fProgramaBench().path()).filePath(QStringLiteral("origen")); }
QString fVacio() { return QDir(fProgramaBench().path()).filePath(QStringLiteral("vacio.db")); }
QString fDestino() { return QDir(fCarpetaDatos()).filePath(QStringLiteral("Fiches03.db")); }

bool fPrepara() {
    static bool hecho = false, bien = false;
    if (hecho) return bien;
    hecho = true;
    static clsSinDialogos sin;
    pInstalaMensajes(&sin);
    if (!fSesionBench()) return false;
    const FilaExplotacion fila = {{QStringLiteral("Id"), QStringLiteral("3")}, {QStringLiteral("Nombre"), QStringLiteral("TRES")}};
    clsAvisos avisos;
    if (!fCreaExplotacion(fila, QStringLiteral("03"), 1, 0, 0, avisos)) return false;
    // the source: the farm's file with its census, moved into a folder of its own
    QDir().mkpath(fOrigen());
    const QString fuente = QDir(fOrigen()).filePath(QStringLiteral("Fiches03.db"));
    if (!QFile::copy(fDestino(), fVacio()) || !QFile::rename(fDestino(), fuente)) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(fuente).constData(), &db) != SQLITE_OK) return false;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Ganado (Codigo, IdExp, Macho, Provisional, FechaAlt, CausaAlt, Procedencia, NumLote, "
                       "FechaNac, Raza, NumAbre, PesoCompra) VALUES (?, '03', ?, 'A', '2024-03-05 00:00:00', 'C', 'P1', ?, "
                       "'2023-06-15 00:00:00', '0100', ?, 250)",
                       -1, &s, nullptr);
    for (int i = 0; i < kAnimales; ++i) {
        const QByteArray c = QStringLiteral("ES03%1").arg(i, 10, 10, QLatin1Char('0')).toLatin1();
        const QByteArray lote = QByteArray("L") + QByteArray::number(i % 40);
        sqlite3_bind_text(s, 1, c.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, i % 2 ? "H" : "M", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, lote.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, c.right(4).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    bien = true;
    return bien;
}

void BM_TraspasaFiches(benchmark::State& estado) {
    if (!fPrepara()) {
        estado.SkipWithError("no data folder");
        return;
    }
    clsOrigenInstalacion origen(fOrigen());
    for (auto _ : estado) {
        estado.PauseTiming();
        QFile::remove(fDestino());
        estado.ResumeTiming();
        const tResultadoFiches r = pTraspasaFiches(origen, QStringLiteral("03"));
        if (!r.traspasada || r.lineas != kAnimales) estado.SkipWithError("transfer");
    }
}

// One record of the transfer's log: the farm, the day and time, the five counts, the text, CR LF.
QByteArray fRegistroLog(const char* texto) {
    char r[160];
    const QDateTime ahora = QDateTime::currentDateTime();
    const int n = std::snprintf(r, sizeof r, "%-2s%-25s%-10s%-8s%-100.100s\r\n", "03", "500000250000250000000000000",
                                qPrintable(ahora.date().toString(QStringLiteral("dd/MM/yyyy"))),
                                qPrintable(ahora.time().toString(QStringLiteral("HH:mm:ss"))), texto);
    return QByteArray(r, n).leftJustified(149, ' ', true);
}

// The same rows by raw prepared statements into a copy of an empty farm file: the census read
// from the source and written, a line and a pen period per animal. `mismas`: also the census
// columns the transfer starts afresh, as it stores them, and the counts it makes of the source
// and of the new file (the census by sex, the lines), so that the file holds the same rows.
// `todo`: the whole transfer the plain way, what `mismas` does and also the new file made by the
// schema's statements (the empty farm file's, read beforehand) under a name of its own, the two
// other tables copied, the farm's counters written in the shared files in a transaction of their
// own, two records appended to a log file and the file renamed into place.
void pInsercionesDirectas(benchmark::State& estado, bool mismas, bool todo = false) {
    if (!fPrepara()) {
        estado.SkipWithError("no data folder");
        return;
    }
    const QString destino = QDir(fProgramaBench().path()).filePath(QStringLiteral("directo.db"));
    const QString temporal = destino + QStringLiteral(".importando");
    const QString log = QDir(fProgramaBench().path()).filePath(QStringLiteral("directo.log"));
    const QByteArray fuente = QFile::encodeName(QDir(fOrigen()).filePath(QStringLiteral("Fiches03.db")));
    std::vector<std::string> esquema;  // the empty farm file's statements, in their order
    {
        sqlite3* vacio = nullptr;
        sqlite3_open_v2(QFile::encodeName(fVacio()).constData(), &vacio, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(vacio, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) esquema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        sqlite3_close(vacio);
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        QFile::remove(destino);
        QFile::remove(temporal);
        if (!todo) QFile::copy(fVacio(), destino);
        estado.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(todo ? temporal : destino).constData(), &db);
        if (todo) {
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            for (const std::string& sql : esquema)
                if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                    estado.SkipWithError(sqlite3_errmsg(db));
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        const QByteArray adjunta = "ATTACH DATABASE '" + fuente + "' AS origen";
        sqlite3_exec(db, adjunta.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS Corrales (Codigo TEXT, Lote TEXT, FecAlta TEXT, FecBaja TEXT, IdExp TEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "INSERT INTO Ganado SELECT * FROM origen.Ganado", nullptr, nullptr, nullptr);
        if (mismas) {
            for (const char* cuenta : {"SELECT Count(*) FROM origen.Ganado", "SELECT Count(*) FROM origen.Ganado WHERE Macho = 'M'",
                                       "SELECT Count(*) FROM origen.Ganado WHERE Macho = 'H'",
                                       "SELECT Count(*) FROM origen.HistPrimaGana", "SELECT Count(*) FROM origen.HistSacriGana"})
                sqlite3_exec(db, cuenta, nullptr, nullptr, nullptr);
            sqlite3_exec(db,
                         "UPDATE Ganado SET CausaCerti = '', FecCerti = NULL, NumReg = '', seCertifica = 'N', PesoCompra = 0, "
                         "PrecioCompra = 0, TotalPeso = 0, TotalImpor = 0, CodMadre = '', Transporte = 0, CodPadre = '', "
                         "NumLidia = '', CodAsoc1 = '', CodAsoc2 = '', ExplotaOrigen = '', Ganancia = 0, PesoSalida = 0, "
                         "RazaTrabajo = '', TipoAnimal = ''",
                         nullptr, nullptr, nullptr);
        }
        if (todo)
            for (const char* copia : {"INSERT INTO HistPrimaGana SELECT * FROM origen.HistPrimaGana",
                                      "INSERT INTO HistSacriGana SELECT * FROM origen.HistSacriGana"})
                sqlite3_exec(db, copia, nullptr, nullptr, nullptr);
        sqlite3_stmt* lee = nullptr;
        sqlite3_stmt* hist = nullptr;
        sqlite3_stmt* corral = nullptr;
        sqlite3_prepare_v2(db, "SELECT Codigo, FechaAlt, NumLote, Macho FROM Ganado ORDER BY rowid", -1, &lee, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, FechaAlta, Fecha, NumLote, Sexo, "
                           "Alta_Baja, Explotacion, IdExp) VALUES (1, 0, ?, ?, ?, ?, ?, ?, 'A', '3', '03')",
                           -1, &hist, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES (?, ?, ?, '03')", -1, &corral,
                           nullptr);
        int n = 0;
        while (sqlite3_step(lee) == SQLITE_ROW) {
            sqlite3_bind_int(hist, 1, ++n);
            sqlite3_bind_text(hist, 2, reinterpret_cast<const char*>(sqlite3_column_text(lee, 0)), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(hist, 3, reinterpret_cast<const char*>(sqlite3_column_text(lee, 1)), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(hist, 4, reinterpret_cast<const char*>(sqlite3_column_text(lee, 1)), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(hist, 5, reinterpret_cast<const char*>(sqlite3_column_text(lee, 2)), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(hist, 6, reinterpret_cast<const char*>(sqlite3_column_text(lee, 3)), -1, SQLITE_TRANSIENT);
            sqlite3_step(hist);
            sqlite3_reset(hist);
            for (int k = 0; k < 3; ++k)
                sqlite3_bind_text(corral, k + 1, reinterpret_cast<const char*>(sqlite3_column_text(lee, k == 0 ? 0 : k == 1 ? 2 : 1)),
                                  -1, SQLITE_TRANSIENT);
            sqlite3_step(corral);
            sqlite3_reset(corral);
        }
        sqlite3_finalize(lee);
        sqlite3_finalize(hist);
        sqlite3_finalize(corral);
        // the counts of the new file: the census by sex, the lines
        int machos = 0, hembras = 0, lineas = 0;
        if (mismas) {
            sqlite3_stmt* c = nullptr;
            sqlite3_prepare_v2(db, "SELECT Macho, Count(*) FROM Ganado WHERE IdExp = '03' GROUP BY Macho", -1, &c, nullptr);
            while (sqlite3_step(c) == SQLITE_ROW)
                (std::string(reinterpret_cast<const char*>(sqlite3_column_text(c, 0))) == "M" ? machos : hembras) =
                    sqlite3_column_int(c, 1);
            sqlite3_finalize(c);
            sqlite3_prepare_v2(db, "SELECT Count(*) FROM HistGana WHERE IdExp = '03' AND NumHoja >= 1", -1, &c, nullptr);
            if (sqlite3_step(c) == SQLITE_ROW) lineas = sqlite3_column_int(c, 0);
            sqlite3_finalize(c);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (todo) {
            // the farm's counters in the shared files, then the log and the file into place
            sqlite3* compartidos = nullptr;
            sqlite3_open(QFile::encodeName(QDir(fCarpetaDatos()).filePath(QStringLiteral("Empresas.db"))).constData(),
                         &compartidos);
            const QByteArray tablas = "ATTACH '" + QFile::encodeName(QDir(fCarpetaDatos()).filePath(QStringLiteral("Tablas.db"))) +
                                      "' AS t";
            sqlite3_exec(compartidos, tablas.constData(), nullptr, nullptr, nullptr);
            sqlite3_busy_timeout(compartidos, 5000);
            // the sheet counters of a book of `lineas` lines from sheet 1, 20 lines a sheet
            const int hojas = lineas > 0 ? 1 + (lineas - 1) / 20 : 1, ultima = lineas > 0 ? 1 + (lineas - 1) % 20 : 0;
            const std::string explotaciones = "UPDATE Explotaciones SET UltimoNumeroPagina = 1, TotalMachos = " +
                                              std::to_string(machos) + ", TotalHembras = " + std::to_string(hembras) +
                                              " WHERE Id = '3'",
                              contadores = "UPDATE t.ContadorHojas SET UltHoja = " + std::to_string(hojas) +
                                           ", NumLinea = " + std::to_string(ultima) + ", NumOrden = " +
                                           std::to_string(lineas) +
                                           ", NumMachos = 0, NumHembras = 0 WHERE Explotacion = '03'";
            bool bien = sqlite3_exec(compartidos, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_exec(compartidos, explotaciones.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_exec(compartidos, contadores.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_exec(compartidos, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            if (!bien) estado.SkipWithError(sqlite3_errmsg(compartidos));
            sqlite3_close(compartidos);
            for (int k = 0; k < 2; ++k) {
                QFile f(log);
                const QByteArray r = fRegistroLog("Regenerado los contdores sin errores, Fiches03");
                if (!f.open(QIODevice::ReadWrite) || !f.seek(f.size() / 149 * 149) || f.write(r) != r.size() ||
                    !f.flush())
                    estado.SkipWithError("log");
                if (k == 0 && !QFile::rename(temporal, destino)) estado.SkipWithError("rename");
            }
        }
        if (n != kAnimales) estado.SkipWithError("raw");
    }
}

void BM_InsercionesDirectas(benchmark::State& estado) { pInsercionesDirectas(estado, false); }
void BM_InsercionesMismasFilas(benchmark::State& estado) { pInsercionesDirectas(estado, true); }
void BM_TraspasoCrudo(benchmark::State& estado) { pInsercionesDirectas(estado, true, true); }

}  // namespace

BENCHMARK(BM_TraspasaFiches)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_InsercionesDirectas)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_InsercionesMismasFilas)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TraspasoCrudo)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double r = informe.fRazon("BM_TraspasaFiches", "BM_InsercionesDirectas");
    if (r > 0)
        std::printf("farm transfer of %d animals against the first raw baseline, prepared inserts (no census columns "
                    "started afresh, no counts): %.2fx\n",
                    kAnimales, r);
    const double m = informe.fRazon("BM_TraspasaFiches", "BM_InsercionesMismasFilas");
    if (m > 0)
        std::printf("farm transfer of %d animals against the same rows and counts by raw statements (into a copy of "
                    "an empty file: no schema made, no counters, log or rename): %.2fx\n",
                    kAnimales, m);
    const double t = informe.fRazon("BM_TraspasaFiches", "BM_TraspasoCrudo");
    if (t > 0)
        std::printf("farm transfer of %d animals against the whole transfer the plain way (the file made by the "
                    "schema's statements, the rows, counts, counters, log and rename): %.2fx (target <= 3.0x)\n",
                    kAnimales, t);
    benchmark::Shutdown();
    return 0;
}
