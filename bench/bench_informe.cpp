// A listing of 5,000 rows (about 100 pages) laid out and written to PDF.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/clsConexionBD.h"
#include "platform/report/clsMotorInforme.h"

namespace {

const char* kPlantilla = R"(<informe nombre="LBench">
  <tabla nombre="Animales"/>
  <orden campo="{Animales.Codigo}"/>
  <banda tipo="cabeceraPagina" alto="15">
    <texto x="0" y="0" ancho="120" alto="6" negrita="si" tamano="12">LISTADO DE ANIMALES</texto>
    <linea x="0" y="12" ancho="190" alto="0"/>
  </banda>
  <banda tipo="detalle" alto="5">
    <campo x="0" y="0" ancho="35" alto="5" ref="{Animales.Codigo}"/>
    <campo x="40" y="0" ancho="15" alto="5" ref="{Animales.Raza}"/>
    <campo x="60" y="0" ancho="25" alto="5" ref="{Animales.Peso}" formato="#,##0.00" alineacion="derecha"/>
    <campo x="95" y="0" ancho="25" alto="5" ref="{Animales.FechaAlt}"/>
    <campo x="125" y="0" ancho="60" alto="5" ref="{Animales.Nombre}"/>
  </banda>
  <banda tipo="piePagina" alto="8">
    <pagina x="110" y="2" ancho="80" alto="5" alineacion="derecha">Página {pagina} de {paginas}</pagina>
  </banda>
</informe>)";

void BM_Listado5000Pdf(benchmark::State& state) {
    QTemporaryDir dir;
    clsConexionBD con;
    if (!con.fCreaBD(dir.filePath(QStringLiteral("Fiches01.db")))) {
        state.SkipWithError("no database");
        return;
    }
    con.fEjecuta(QStringLiteral("CREATE TABLE Animales (Codigo TEXT, Raza TEXT, Peso REAL, FechaAlt TEXT, Nombre TEXT)"));
    con.fIniciaTransaccion();
    for (int i = 0; i < 5000; ++i)
        con.fEjecuta(QStringLiteral("INSERT INTO Animales VALUES (?, ?, ?, ?, ?)"),
                     {QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')), QStringLiteral("%1").arg(i % 7, 2, 10, QLatin1Char('0')),
                      300.0 + i % 211, QStringLiteral("2024-01-%1 00:00:00").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                      QStringLiteral("Animal de prueba número %1").arg(i)});
    con.fConfirmaTransaccion();
    auto p = std::make_shared<clsPlantillaInforme>();
    QString error;
    p->fCarga(QString::fromUtf8(kPlantilla), error);
    long paginas = 0;
    for (auto _ : state) {
        clsMotorInforme m;
        m.plantilla = p;
        m.fConexion = [&](const clsTablaInforme&, QString&) { return &con; };
        clsDocumentoInforme doc;
        if (!m.fGenera(doc, error) || !doc.fGuardaPdf(dir.filePath(QStringLiteral("b.pdf")), error)) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        paginas += doc.fNumPaginas();
    }
    state.counters["paginas_por_segundo"] = benchmark::Counter(double(paginas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Listado5000Pdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
