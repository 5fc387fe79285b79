// Cost of the hand-held send's census file on the embedded back-end: GANADO<NN>.DAT of 100,000
// animals written by fEscribeFicheroDat, beside a raw sqlite3 read of the same query whose
// columns are packed by hand into the same 122-byte records and written (ratio printed; both
// files compared byte for byte once).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstring>

#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "SesionBench.h"
#include "exchange/EnvioPDA.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {

// Both the expected record count of each write and the final size check in main depend on this
// number.
constexpr int kAnimales = 100000;

QString fRuta(const char* nombre) { return QDir(fProgramaBench().path()).filePath(QString::fromLatin1(nombre)); }

// Fills the table on the first call only. The outcome is remembered, so after a failure the later
// calls return false without trying again.
bool fPreparada() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!fSesionBench()) return false;
    clsConexionBD& f = gConFiches();
    UnidadTrabajo u(f);
    QSqlQuery q(f.fBaseQt());
    // Only the code, the number and the sex vary; the rest is fixed text, so all records have the
    // same fields filled.
    q.prepare(QStringLiteral("INSERT INTO Ganado (Codigo, IdExp, NumAbre, FechaNac, Macho, Raza, ClavControl, FechaAlt, "
                             "CausaAlt, Procedencia, NumLote, FechaLote, GuiaAlta, Provisional, CodMadre) "
                             "VALUES (?, '99', ?, '2009-01-20 00:00:00', ?, '0001', 'K1', '2009-03-02 00:00:00', 'C01', "
                             "'P01', '0007', '2009-03-02 00:00:00', 'GA-2009-0001', 'A', 'ES0000000001')"));
    bien = true;
    for (int i = 0; bien && i < kAnimales; ++i) {
        // Values are added in the order of the three marks. Executing the query starts the
        // positions again, so the next animal begins at the first mark.
        q.addBindValue(QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')));
        // Keeps the number to four digits at most: animal 12345 gets 2345.
        q.addBindValue(QString::number(i % 10000));
        q.addBindValue(i % 2 ? QStringLiteral("M") : QStringLiteral("H"));
        bien = q.exec();
        if (!bien) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    }
    return bien && u.fConfirma();
}

void BM_GanadoDat(benchmark::State& estado) {
    if (!fPreparada()) return estado.SkipWithError("no data folder");
    const tFicheroDat& f = fFicheroGanado();
    const QString sql = fConsultaDat(f);
    for (auto _ : estado) {
        tEnvioPDA e;
        long long n = 0;
        // Each pass writes the same file over again. The count is checked too, so a write that
        // ended well with too few animals is still an error.
        if (!fEscribeFicheroDat(gConFiches(), f, fRuta("GANADO99.DAT"), sql, {}, e, &n) || n != kAnimales)
            estado.SkipWithError("not written");
    }
}

// A text column into its field: blank-padded, cut; a date "yyyy-mm-dd" as dd/mm/yyyy.
inline void pCampo(char* r, const unsigned char* t, int n, int ancho, bool fecha) {
    if (!t) return;
    // The bytes are rearranged in place of parsing: 2009-01-20 00:00:00 becomes 20/01/2009 and the
    // time is dropped. This writes ten characters whatever the width, so a date field must be at
    // least that wide.
    if (fecha && n >= 10) {
        std::memcpy(r, t + 8, 2);
        r[2] = '/';
        std::memcpy(r + 3, t + 5, 2);
        r[5] = '/';
        std::memcpy(r + 6, t, 4);
        return;
    }
    std::memcpy(r, t, size_t(n < ancho ? n : ancho));
}

// The same query stepped by sqlite3 and the records packed by hand (ASCII data: no code page).
void BM_GanadoCrudo(benchmark::State& estado) {
    if (!fPreparada()) return estado.SkipWithError("no data folder");
    const tFicheroDat& f = fFicheroGanado();
    // Built from the same field description as the program's file, and outside the timed loop, as
    // in BM_GanadoDat.
    const QByteArray texto = gConFiches().fCalifica(fConsultaDat(f)).toUtf8();
    for (auto _ : estado) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(fSqliteDe(gConFiches()), texto.constData(), -1, &s, nullptr) != SQLITE_OK)
            return estado.SkipWithError("prepare");
        FILE* salida = std::fopen(QFile::encodeName(fRuta("CRUDO.DAT")).constData(), "wb");
        // 120 bytes of fields and the two of the line end.
        char r[122];
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::memset(r, ' ', sizeof r);
            int desplazamiento = 0;
            for (int c = 0; c < f.campos.size(); ++c) {
                pCampo(r + desplazamiento, sqlite3_column_text(s, c), sqlite3_column_bytes(s, c), f.campos[c].ancho,
                       f.campos[c].tipo == tCampoDat::Fecha);
                // Moves on by the full width even when the column was null or short, so the next
                // field keeps its place.
                desplazamiento += f.campos[c].ancho;
            }
            r[120] = '\r';
            r[121] = '\n';
            std::fwrite(r, 1, sizeof r, salida);
        }
        std::fclose(salida);
        sqlite3_finalize(s);
    }
}

// A file that cannot be opened reads as empty, which the size check in main then tells apart from
// a good one.
QByteArray fLee(const char* nombre) {
    QFile f(fRuta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

BENCHMARK(BM_GanadoDat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GanadoCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos mensajes;
    pInstalaMensajes(&mensajes);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const QByteArray programa = fLee("GANADO99.DAT"), crudo = fLee("CRUDO.DAT");
    // Equality alone would accept two missing files, both empty, so the size must also be 122 *
    // 100,000 = 12,200,000 bytes.
    std::printf("the two files: %lld bytes, %s\n", static_cast<long long>(programa.size()),
                programa == crudo && programa.size() == 122LL * kAnimales ? "equal" : "DIFFERENT");
    std::printf("GANADO<NN>.DAT of 100,000 animals / a raw sqlite3 read packing those bytes: %.2fx\n",
                informe.fRazon("BM_GanadoDat", "BM_GanadoCrudo"));
    // Puts an empty set of connections in the session while the QCoreApplication still exists,
    // instead of leaving the old ones to the end of the program.
    gSesion().con = clsConexionesExplotacion();
    return 0;
}
