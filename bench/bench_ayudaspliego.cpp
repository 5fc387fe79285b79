// Cost of the labelling-aid inscriptions on the embedded back-end, each beside a raw baseline in
// the same run:
// - a generation over five farms of 10,000 certified exits each (every farm read, then header and
//   50,000 lines in one unit, a savepoint per line), beside the same candidates read and the
//   header and lines written by raw prepared inserts in one transaction;
// - the administration's workbook of that inscription (two sheets, 50,000 animal rows) written
//   by fGeneraFicheroAdministracion and the sent mark, beside libxlsxwriter writing those cells.

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "GranjasBench.h"
#include "InformeRazon.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/UnidadTrabajo.h"
#include "subsidies/AyudasPliego.h"
#include "platform/TextoFuente.h"

namespace {

// Five farms of 10,000 give the 50,000 lines that BM_Generacion checks. The texts printed by main
// carry these figures as literals and do not follow a change here.
constexpr int kPorGranja = 10000, kGranjas = 5;

// Answers every dialogue with Aceptar, so a message raised during a run never waits for a user.
class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo&) override { return Boton::Aceptar; }
};

// Every entry line turned into a certified exit of 2020; the farms' codes and the applicant.
bool fPrepara() {
    // The farms are made once per process, however many benchmarks call this. hecha is set before
    // the work starts, so a failed attempt is not repeated: bien stays false and later calls
    // return that.
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    if (!fPreparaGranjasBench(kGranjas, kPorGranja, [] { return true; })) return false;
    for (int g = 1; g <= kGranjas; ++g) {
        if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_oficial = ?, CIF_Titular = '12345678-Z' WHERE "
                                       "Id = ?"),
                                     {S("ES%1").arg(g, 12, 10, QLatin1Char('0')), QString::number(g)}))
            return false;
        // Farm 1 is the session's own and is reached through gConFiches; the others are opened by
        // a visit. c refers to the visit's connection, so v must stay alive while c is used.
        clsVisitaExplotacion v;
        clsConexionBD& c = g == 1 ? gConFiches() : (v.fAbre(fGranjaBench(g)) ? v.fConexion() : gConFiches());
        // Gives each row what the candidates' query asks for: Alta_Baja 'B', a certificate number
        // that is not empty and an exit day, here the entry day, inside the period.
        if (!c.fEjecuta(S("UPDATE HistGana SET Alta_Baja = 'B', FechaBaja = FechaAlta, NumReg = '00009' WHERE IdExp = ?"),
                        {fGranjaBench(g)}))
            return false;
    }
    // Leaves a single applicant row. Its values are the same literals that BM_GeneracionCruda
    // writes, so a change here must be made there too.
    bien = gConTablas().fEjecuta(S("DELETE FROM ParamPliego")) &&
           gConTablas().fEjecuta(S("INSERT INTO ParamPliego (NIF, Denominacion, Fax, Telefono, EMail) VALUES "
                                   "('012345678Z', 'COOPERATIVA', '987111222', '987333444', 'a@b.es')"));
    return bien;
}

// Empties header and lines before a generation. The raw side writes number 00001 on each pass, so
// rows left behind would pile up under the same number.
void pVacia() {
    gConTablas().fEjecuta(S("DELETE FROM CabeAyuPAC"));
    gConTablas().fEjecuta(S("DELETE FROM LineAyuPAC"));
}

// The period reaches well beyond the fixture's exits, so none is left out by date.
tGeneracionAyudas fGeneracion() {
    tGeneracionAyudas g;
    g.desde = QDate(2019, 1, 1);
    g.hasta = QDate(2030, 12, 31);
    return g;
}

void BM_Generacion(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        // Built anew for each pass because the call also writes its results into it: the line
        // count, the message and the number.
        tGeneracionAyudas g = fGeneracion();
        estado.ResumeTiming();
        if (fGeneraAyudas(g) != ResultadoAyudas::Generada || g.lineas != kGranjas * kPorGranja)
            estado.SkipWithError(qPrintable(S("generation failed: ") + g.mensaje));
    }
}

void BM_GeneracionCruda(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    clsConexionBD& t = gConTablas();
    for (auto _ : estado) {
        estado.PauseTiming();
        pVacia();
        estado.ResumeTiming();
        struct tFila {
            QVariant codigo, fecha, certi;
        };
        // All the farms are read into memory before the write transaction opens; farm g goes to
        // position g - 1.
        QVector<QVector<tFila>> granjas(kGranjas);
        for (int g = 1; g <= kGranjas; ++g) {
            clsVisitaExplotacion v;
            clsConexionBD& c = g == 1 ? gConFiches() : (v.fAbre(fGranjaBench(g)) ? v.fConexion() : gConFiches());
            QSqlQuery q(c.fBaseQt());
            // The upper bound is exclusive: before 1 January 2031 is the same period as
            // fGeneracion's last day, 31 December 2030, whatever time of day a row carries.
            q.prepare(c.fCalifica(S("SELECT Codigo, FechaBaja, NumReg FROM HistGana WHERE Alta_Baja = 'B' AND NumReg "
                                    "<> '' AND FechaBaja >= ? AND FechaBaja < ? AND IdExp = ?")));
            q.addBindValue(S("2019-01-01 00:00:00"));
            q.addBindValue(S("2031-01-01 00:00:00"));
            q.addBindValue(fGranjaBench(g));
            q.exec();
            while (q.next()) granjas[g - 1].push_back({q.value(0), q.value(1), q.value(2)});
        }
        // One transaction for the 50,000 lines and their header; nothing is kept until fConfirma
        // at the end of the pass.
        UnidadTrabajo u(t);
        QSqlQuery lin(t.fBaseQt()), cab(t.fBaseQt());
        lin.prepare(t.fCalifica(S("INSERT INTO LineAyuPAC (NumReg, Orden, Codigo, CodRega, NIF, FechaBaja, NumCerti) "
                                  "VALUES ('00001', ?, ?, ?, '012345678Z', ?, ?)")));
        int orden = 0;
        for (int g = 0; g < kGranjas; ++g)
            for (const tFila& f : granjas[g]) {
                // The order number runs on across farms, so the second farm starts at 10,001.
                // Values are bound by position and must follow the order of the placeholders;
                // after exec, binding starts again from the first.
                lin.addBindValue(++orden);
                lin.addBindValue(f.codigo);
                // g counts from 0 here and from 1 in fPrepara, hence g + 1: the first farm gets
                // ES000000000001 in both.
                lin.addBindValue(S("ES%1").arg(g + 1, 12, 10, QLatin1Char('0')));
                lin.addBindValue(f.fecha);
                lin.addBindValue(f.certi);
                if (!lin.exec()) estado.SkipWithError("line failed");
            }
        cab.prepare(t.fCalifica(S("INSERT INTO CabeAyuPAC (NumReg, Fecha, Hora, NIF, Denominacion, Fax, Telefono, EMail, "
                                  "Enviado) VALUES ('00001', '2020-01-01 00:00:00', '10:00', '012345678Z', "
                                  "'COOPERATIVA', '987111222', '987333444', 'a@b.es', 'N')")));
        if (!cab.exec()) estado.SkipWithError("header failed");
        u.fConfirma();
    }
}

QString fRuta(const char* nombre) { return QDir(QDir::tempPath()).filePath(S("bench_ayudas_") + S(nombre)); }

void BM_Fichero(benchmark::State& estado) {
    if (!fPrepara()) return estado.SkipWithError("no data folder");
    // The inscription is generated once, before the loop and so outside the measured time; each
    // pass then writes the workbook of that same inscription.
    pVacia();
    tGeneracionAyudas g = fGeneracion();
    if (fGeneraAyudas(g) != ResultadoAyudas::Generada) return estado.SkipWithError("no inscription");
    const QString ruta = fRuta("fichero.xlsx");
    for (auto _ : estado) {
        estado.PauseTiming();
        // Writing the file also marks the inscription as sent, so the mark is taken back, untimed,
        // and each pass starts from the same state.
        gConTablas().fEjecuta(S("UPDATE CabeAyuPAC SET Enviado = 'N'"));
        estado.ResumeTiming();
        QString mensaje;
        if (fGeneraFicheroAdministracion(g.numero, ruta, QDateTime::currentDateTime(), mensaje) !=
            ResultadoFichero::Generado)
            estado.SkipWithError(qPrintable(mensaje));
    }
    QFile::remove(ruta);
}

// Needs neither fPrepara nor the database: its cells are constants or computed, so the baseline is
// the cost of the library alone.
void BM_FicheroCrudo(benchmark::State& estado) {
    const QString ruta = fRuta("crudo.xlsx");
    // The library takes a narrow file name, so the path is converted to the encoding the file
    // system expects.
    const QByteArray local = QFile::encodeName(ruta);
    for (auto _ : estado) {
        lxw_workbook* wb = workbook_new(local.constData());
        lxw_worksheet* p = workbook_add_worksheet(wb, "IDENTIFICACION PLIEGO");
        const char* cabeza[] = {"FECHA_ENVIO", "HORA", "NIF_CIF_P", "DENOMINACIÓN_P", "FAX_P", "TELEFONO_P", "EMAIL_P"};
        for (int c = 0; c < 7; ++c) worksheet_write_string(p, 0, lxw_col_t(c), cabeza[c], nullptr);
        lxw_worksheet* a = workbook_add_worksheet(wb, "DATOS ANIMALES");
        const char* columnas[] = {"NUMERO_ORDEN", "COD_CROTAL", "COD_REGA", "NIF_CIF_T"};
        for (int c = 0; c < 4; ++c) worksheet_write_string(a, 0, lxw_col_t(c), columnas[c], nullptr);
        // Row 0 holds the headings, so f serves both as the sheet row and as the order number,
        // from 1 to 50,000.
        for (int f = 1; f <= kGranjas * kPorGranja; ++f) {
            // The first argument cycles through 1 to 5: f = 7 gives 3, f = 10 gives 1.
            const QByteArray codigo = fCodigoBench(1 + f % kGranjas, f).toLatin1();
            worksheet_write_number(a, lxw_row_t(f), 0, f, nullptr);
            worksheet_write_string(a, lxw_row_t(f), 1, codigo.constData(), nullptr);
            worksheet_write_string(a, lxw_row_t(f), 2, "ES000000000001", nullptr);
            worksheet_write_string(a, lxw_row_t(f), 3, "012345678Z", nullptr);
        }
        // Closing is what assembles and writes the file and frees the workbook, so it belongs
        // inside the measured pass.
        if (workbook_close(wb) != LXW_NO_ERROR) estado.SkipWithError("workbook_close failed");
    }
    QFile::remove(ruta);
}

}  // namespace

BENCHMARK(BM_Generacion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneracionCruda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Fichero)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FicheroCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared before the run and installed by address, so it outlives every benchmark that may
    // raise a message.
    clsSinDialogos sin;
    pInstalaMensajes(&sin);
    benchmark::Initialize(&argc, argv);
    // Collects the times by benchmark name. The names given to fRazon below must match the
    // registered functions.
    clsInformeRazon informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("generation over 5 farms of 10,000 exits / raw prepared inserts: %.2fx\n",
                informe.fRazon("BM_Generacion", "BM_GeneracionCruda"));
    std::printf("administration's workbook of 50,000 animals / raw libxlsxwriter: %.2fx\n",
                informe.fRazon("BM_Fichero", "BM_FicheroCrudo"));
    fDatosGranjasBench().reset();  // the session and the data folder go before the application
    return 0;
}
