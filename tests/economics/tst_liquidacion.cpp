// The settlement of a fattening lot through its window (command 1269), on both back-ends: the
// lots offered, the entry and exit blocks and their rules (days per group, the carcass weight
// taken from the net weight with its tooltip, groups split by price, prices through the yield,
// a lot without entry lines, rounded totals, the dead animals' weight), the costs of the
// animals that left and of the dead ones, the incomes and the profit with their colours, the
// option "Excluir Temporales", the same grid twice, the export read back from the workbook
// with its heights, widths and colours, nothing written, and the printed grid against its
// stored pages.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "RutasPrueba.h"
#include "VolcadoBD.h"
#include "clsAnfitrionPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/clsLiquida.h"
#include "economics/ui/VentanasEconomia.h"
#include "economics/ui/frmConsLiquidaciones.h"
#include "platform/LibroCalculo.h"
#include "platform/clsExcell.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(int d, int m, int y = 2024) { return QDate(y, m, d); }

const char* const kTablasPrueba[] = {"Piensos", "GrupoGastos", "SubGrupoGastos", "GastoComun", "GastoVariable",
                                     "GastoExtraordinario", "IngresosFecha", "IngresoConstante", "ImpGastComun",
                                     "ImpGastVari", "ImpGastExtra", "ImporteIngresosFecha"};

// The first row at or after `desde` whose cell in `columna` holds the text (-1 none).
int fFila(const clsModeloReport& m, int columna, const QString& texto, int desde = 0) {
    for (int f = desde; f < m.fNumFilas(); ++f)
        if (m.fTexto(f, columna) == texto) return f;
    return -1;
}
int fFondo(const clsModeloReport& m, int f, int c) { return fNumeroColor(m.fEstiloCelda(f, c).fondo); }
int fTinta(const clsModeloReport& m, int f, int c) {
    const QColor t = m.fEstiloCelda(f, c).texto;
    return t.isValid() ? fNumeroColor(t) : -1;
}
// The whole grid as text, a line per row with its cells' looks.
QString fRejilla(const clsModeloReport& m) {
    QString t;
    for (int f = 0; f < m.fNumFilas(); ++f) {
        QStringList celdas;
        for (int c = 0; c < 15; ++c) {
            const clsEstiloCelda e = m.fEstiloCelda(f, c);
            celdas << m.fTexto(f, c) + (e.negrita ? S("*") : QString()) +
                          (e.fondo.isValid() ? S("#") + QString::number(fNumeroColor(e.fondo)) : QString()) +
                          (e.texto.isValid() ? S("!") + QString::number(fNumeroColor(e.texto)) : QString());
        }
        t += celdas.join(S("|")) + QLatin1Char('\n');
    }
    return t;
}
}  // namespace

class tst_liquidacion : public QObject {
    Q_OBJECT
public:
    explicit tst_liquidacion(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> g;
    clsAnfitrionPrueba m_anfitrion;
    int m_hoja = 0;
    QStringList m_abiertos;  // workbooks the viewer was asked to open

    bool fInserta(const char* tabla, const QVariantMap& columnas, clsConexionBD& con = gConFiches()) {
        if (fInsertaFila(con, S(tabla), {}, columnas)) return true;
        qWarning() << tabla << con.fUltimaDescripcion();
        return false;
    }
    // An entry line of the lot.
    bool fEntrada(const char* codigo, const char* lote, const QDate& alta, double peso, double precio,
                  const char* sexo = "M", const char* raza = "R1") {
        return fInserta("HistGana", {{S("NumHoja"), ++m_hoja}, {S("NumRegis"), 1}, {S("Codigo"), S(codigo)},
                                     {S("IdExp"), S("01")}, {S("Alta_Baja"), S("A")}, {S("FechaAlta"), alta},
                                     {S("PesoCompra"), peso}, {S("PrecioCompra"), precio}, {S("Sexo"), S(sexo)},
                                     {S("RazaTrabajo"), S(raza)}, {S("SerieLote"), S(lote)}, {S("GuiaAlta"), S("GA")}});
    }
    // An exit line (cause V9 a sale, M9 a death, Z9 missing) with its exit weights when given.
    bool fSalida(const char* codigo, const char* lote, const QDate& alta, const QDate& baja, const char* causa,
                 const QVariant& vivo = {}, const QVariant& canal = {}, const QVariant& precio = {},
                 const QVariant& precioC = {}, double peso = 0) {
        const QString guia = S("GB") + S(codigo);
        if (!fInserta("HistGana", {{S("NumHoja"), ++m_hoja}, {S("NumRegis"), 2}, {S("Codigo"), S(codigo)},
                                   {S("IdExp"), S("01")}, {S("Alta_Baja"), S("B")}, {S("FechaAlta"), alta},
                                   {S("FechaBaja"), baja}, {S("CausaBaja"), S(causa)}, {S("PesoCompra"), peso},
                                   {S("SerieLote"), S(lote)}, {S("GuiaAlta"), S("GA")}, {S("GuiaBaja"), guia}}))
            return false;
        if (!vivo.isValid()) return true;
        return fInserta("PesosSalida", {{S("Codigo"), S(codigo)}, {S("GuiaBaja"), guia}, {S("IdExp"), S("01")},
                                        {S("PesoVivo"), vivo}, {S("PesoCanal"), canal}, {S("PrecioKilo"), precio},
                                        {S("PrecioKiloC"), precioC}});
    }
    bool fPienso(const char* codigo, const QDate& fecha, double kilos) {
        return fInserta("Piensos", {{S("IdExp"), S("01")}, {S("CodAnimal"), S(codigo)}, {S("Fecha"), fecha},
                                    {S("Pienso"), kilos}});
    }
    bool fImputa(const char* tabla, const char* animal, const char* codigo, double importe, const QDate& fecha = {}) {
        QVariantMap v = {{S("NumIden"), S(animal)}, {S("Codigo"), S(codigo)}, {S("Importe"), importe}, {S("IdExp"), S("01")}};
        if (fecha.isValid()) v.insert(S("Fecha"), fecha);
        return fInserta(tabla, v);
    }
    bool fConcepto(const char* tabla, const char* codigo, const char* nombre, const char* grupo, const QVariantMap& mas = {}) {
        QVariantMap v = {{S("Codigo"), S(codigo)}, {S("Nombre"), S(nombre)}, {S("IdExp"), S("01")},
                         {S("Grupo"), S(grupo)}, {S("Liquidacion"), S("S")}};
        for (auto it = mas.begin(); it != mas.end(); ++it) v.insert(it.key(), it.value());
        return fInserta(tabla, v);
    }

    // The cost structure: entry costs, a per-day cost marked excluded and a temporary by-date
    // cost in one subgroup; by-date incomes in another.
    void pEstructura() {
        QVERIFY(fInserta("GrupoGastos", {{S("Codigo"), S("0001")}, {S("Descripcion"), S("COSTES")}, {S("Orden"), S("01")},
                                         {S("IdExp"), S("01")}, {S("GastoIngreso"), S("G")}}));
        QVERIFY(fInserta("SubGrupoGastos", {{S("Codigo"), S("0001")}, {S("SubCodigo"), S("0001")},
                                            {S("Descripcion"), S("CEBO")}, {S("Orden"), S("01")},
                                            {S("IdExp"), S("01")}, {S("SeObtiene"), S("N")}}));
        QVERIFY(fInserta("GrupoGastos", {{S("Codigo"), S("0002")}, {S("Descripcion"), S("VENTAS")}, {S("Orden"), S("02")},
                                         {S("IdExp"), S("01")}, {S("GastoIngreso"), S("I")}}));
        QVERIFY(fInserta("SubGrupoGastos", {{S("Codigo"), S("0002")}, {S("SubCodigo"), S("0002")},
                                            {S("Descripcion"), S("AYUDAS")}, {S("Orden"), S("01")},
                                            {S("IdExp"), S("01")}, {S("SeObtiene"), S("N")}}));
        QVERIFY(fConcepto("GastoComun", "0001", "VETERINARIO", "0001"));
        QVERIFY(fConcepto("GastoVariable", "0001", "CAMA", "0001", {{S("Importe"), 0.5}, {S("Excluye"), S("S")}}));
        QVERIFY(fConcepto("GastoExtraordinario", "0001", "REPARTO", "0001", {{S("Temporal"), S("S")}}));
        QVERIFY(fConcepto("IngresosFecha", "0001", "PRIMA", "0002"));
    }

    // The fixture lot L1: two entry groups (09/01 one animal, 10/01 seven), three exit dates
    // with four exit groups, a death with three feed rows, an exit whose cause is missing, costs
    // of every kind and incomes below them.
    void pLoteL1() {
        pEstructura();
        QVERIFY(fEntrada("A3", "L1", D(9, 1), 210, 400));
        for (const char* a : {"A1", "A2", "B1", "B2", "C1", "D1", "X1"}) QVERIFY(fEntrada(a, "L1", D(10, 1), 200, 350));
        // 02/04: 83 + 83 + 84 = 250 days over 3 animals, a live price only
        QVERIFY(fSalida("A1", "L1", D(10, 1), D(2, 4), "V9", 500.0, 290.0, 2.0, QVariant()));
        QVERIFY(fSalida("A2", "L1", D(10, 1), D(2, 4), "V9", 500.0, 290.0, 2.0, QVariant()));
        QVERIFY(fSalida("A3", "L1", D(9, 1), D(2, 4), "V9", 500.0, 290.0, 2.0, QVariant()));
        // 15/05 at two prices: one without carcass weight
        QVERIFY(fSalida("B1", "L1", D(10, 1), D(15, 5), "V9", 600.0, QVariant(), 2.0, QVariant()));
        QVERIFY(fSalida("B2", "L1", D(10, 1), D(15, 5), "V9", 600.0, 350.0, 2.5, QVariant()));
        // 20/05: a carcass price only
        QVERIFY(fSalida("C1", "L1", D(10, 1), D(20, 5), "V9", 550.0, 320.0, QVariant(), 4.0));
        // a death with 3 feed rows and its entry weight 200; an exit whose cause is missing
        QVERIFY(fSalida("D1", "L1", D(10, 1), D(1, 3), "M9", {}, {}, {}, {}, 200));
        QVERIFY(fSalida("X1", "L1", D(10, 1), D(1, 3), "Z9"));
        for (int i = 1; i <= 3; ++i) QVERIFY(fPienso("D1", D(i, 2), 10));
        for (const char* a : {"A1", "A2", "A3", "B1", "B2", "C1"}) {
            QVERIFY(fPienso(a, D(1, 2), 100));
            QVERIFY(fImputa("ImpGastComun", a, "0001", 50));
            QVERIFY(fImputa("ImpGastVari", a, "0001", 0.5));
            QVERIFY(fImputa("ImpGastExtra", a, "0001", 20, D(1, 3)));
            QVERIFY(fImputa("ImporteIngresosFecha", a, "0001", 30, D(1, 3)));
        }
        QVERIFY(fImputa("ImpGastComun", "D1", "0001", 40));
        QVERIFY(fImputa("ImpGastVari", "D1", "0001", 1.0));
    }

    frmConsLiquidaciones* fAbre() { return fAbreComando<frmConsLiquidaciones>(m_anfitrion, 1269); }
    // The lot chosen from the list with the keyboard, then "Mostrar Datos".
    void pLiquida(frmConsLiquidaciones* w, const QString& lote, bool excluye = false) {
        const int i = w->cmbLote->findText(lote);
        QVERIFY2(i >= 0, qPrintable(lote));
        w->cmbLote->setFocus();
        while (w->cmbLote->currentIndex() != i) {
            const int antes = w->cmbLote->currentIndex();
            QTest::keyClick(w->cmbLote, antes < i ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(w->cmbLote->currentIndex() != antes);
        }
        if (w->chkExcluye->isChecked() != excluye) QTest::mouseClick(w->chkExcluye, Qt::LeftButton);
        QCOMPARE(w->chkExcluye->isChecked(), excluye);
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(2), Qt::LeftButton);
    }
    clsModeloReport& fGrid(frmConsLiquidaciones* w) { return *w->elGrid->fModelo(); }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        g = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(g->fValida(), qPrintable(g->fError()));
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasEconomia();
        clsExcell::pInstalaVisor([this](const QString& ruta) {
            m_abiertos << ruta;
            return true;
        });
    }
    void init() {
        QVERIFY(g->fVacia());
        for (const char* t : kTablasPrueba) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo IN ('V9', 'M9', 'Z9')")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM RazaTra WHERE Codigo IN ('R1', 'R2')")));
        QVERIFY(fInserta("Causas", {{S("Codigo"), S("V9")}, {S("Nombre"), S("VENTA")}, {S("EsMuerte"), S("N")}}, gConTablas()));
        QVERIFY(fInserta("Causas", {{S("Codigo"), S("M9")}, {S("Nombre"), S("MUERTE")}, {S("EsMuerte"), S("S")}}, gConTablas()));
        QVERIFY(fInserta("RazaTra", {{S("Codigo"), S("R1")}, {S("Nombre"), S("CHAROLESA")}}, gConTablas()));
        gSesion().formatoCantidad = S("###,###,##0.00");
        gSesion().formatoImporte = S("###,###,##0.00");
        gSesion().formatoPrecio = S("###,##0.000");
        m_abiertos.clear();
    }
    void cleanup() {
        pCierraVentanas<frmConsLiquidaciones>(m_anfitrion);
        for (const QString& ruta : std::as_const(m_abiertos)) QFile::remove(ruta);
    }
    void cleanupTestCase() {
        clsExcell::pInstalaVisor({});
        pInstalaAnfitrion(nullptr);
        g.reset();
        pCierraSesionPrueba();
    }

    // The lots with an exit alive, none empty; no lot chosen empties the grid.
    void lotes() {
        clsMensajesGuion guion;
        QVERIFY(fEntrada("A1", "L1", D(1, 1), 200, 100));
        QVERIFY(fSalida("A1", "L1", D(1, 1), D(1, 3), "V9"));
        QVERIFY(fEntrada("A2", "L4", D(1, 1), 200, 100));
        QVERIFY(fSalida("A2", "L4", D(1, 1), D(1, 3), "M9"));
        QVERIFY(fSalida("A5", "", D(1, 1), D(1, 3), "V9"));
        QVERIFY(fSalida("A6", "L5", D(1, 1), D(1, 3), "Z9"));
        QPointer<frmConsLiquidaciones> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->xpMenuSupKlimo1->fNumBotones(), 4);
        QCOMPARE(w->cmbLote->count(), 1);
        QCOMPARE(w->cmbLote->itemText(0), S("L1"));
        QCOMPARE(w->cmbLote->currentText(), QString());
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(2), Qt::LeftButton);
        QCOMPARE(fGrid(w).fNumFilas(), 0);
        // the export of an empty grid does nothing
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QVERIFY(!w->fLibro());
        // a run, then "Eliminar Datos" empties the grid, "Salir" closes
        pLiquida(w, S("L1"));
        QVERIFY(fGrid(w).fNumFilas() > 10);
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(1), Qt::LeftButton);
        QCOMPARE(fGrid(w).fNumFilas(), 0);
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(0), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w || !w->isVisible());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The entry and exit blocks and the physical summaries of the fixture lot.
    void fisicos() {
        clsMensajesGuion guion;
        pLoteL1();
        QPointer<frmConsLiquidaciones> w = fAbre();
        QVERIFY(w);
        pLiquida(w, S("L1"));
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("; "))));
        const clsModeloReport& m = fGrid(w);
        const clsLiquida* l = w->fLiquidacion();
        QVERIFY(l);
        // the entry header on the fourth row
        QCOMPARE(m.fTexto(3, 12), S("PESO BRUTO SOLO SACRIFICADOS"));
        QCOMPARE(fFondo(m, 3, 12), ColorLiquida::VerdeClaro);
        QCOMPARE(fFondo(m, 3, 1), ColorLiquida::GrisPlata);
        // two entry groups: 09/01 (1 animal), 10/01 (7: 5 left alive, 1 died, 1 of a missing cause)
        QCOMPARE(m.fTexto(4, 2), S("09/01/2024"));
        QCOMPARE(m.fTexto(5, 2), S("10/01/2024"));
        QCOMPARE(m.fTexto(5, 3), S("7"));
        QCOMPARE(m.fTexto(5, 6), S("1"));
        QCOMPARE(m.fTexto(5, 7), S("5"));
        QCOMPARE(m.fTexto(5, 8), S("2.450,00€"));
        QCOMPARE(m.fTexto(5, 10), S("Macho"));
        QCOMPARE(m.fTexto(5, 11), S("CHAROLESA"));
        QCOMPARE(fFondo(m, 5, 6), ColorLiquida::Amarillo);
        QCOMPARE(l->iNumAnimales, 8);
        QCOMPARE(l->iMuertos, 1);
        QCOMPARE(l->iSacrificados, 6);
        QCOMPARE(m.fTexto(6, 3), S("8"));
        QCOMPARE(m.fTexto(6, 12), S("1.210,00"));
        QCOMPARE(m.fTexto(7, 11), S("Peso UD Sacri"));
        // the exit groups: 02/04, 15/05 at 2 and at 2,5, 20/05
        const int cabecera = fFila(m, 2, S("FECHA SALIDA"));
        QVERIFY(cabecera > 0);
        const int g1 = cabecera + 1;
        QCOMPARE(m.fTexto(g1, 2), S("02/04/2024"));
        QCOMPARE(m.fTexto(g1, 4), S("3"));
        QCOMPARE(m.fTexto(g1, 10), S("83"));
        QCOMPARE(m.fTexto(g1 + 1, 2), S("15/05/2024"));
        QCOMPARE(m.fTexto(g1 + 2, 2), S("15/05/2024"));
        // without carcass weight: the net weight, red, with its tooltip
        QCOMPARE(m.fTexto(g1 + 1, 9), S("588,00"));
        QCOMPARE(fTinta(m, g1 + 1, 9), ColorLiquida::Rojo);
        QCOMPARE(fTinta(m, g1 + 2, 9), -1);
        // a carcass price only: the live price through the yield, the live amount plain
        const int c1 = g1 + 3;
        QCOMPARE(m.fTexto(c1, 8), S("59,37"));
        QCOMPARE(m.fTexto(c1, 11), S("2,37"));
        QCOMPARE(m.fTexto(c1, 12), S("1277,43"));
        QCOMPARE(m.fTexto(c1, 14), S("1.280,00"));
        // dDiasCebo: the plain mean of the groups' figures
        const double dias = (83 + 126 + 126 + 131) / 4.0;
        QCOMPARE(l->dDiasCebo, dias);
        QCOMPARE(l->dPesoCanal, 870 + 588.0 + 350 + 320);
        QCOMPARE(m.fTexto(c1 + 1, 4), S("6"));
        // the dead animal's entry weight once beside its three feed rows
        const int kr = fFila(m, 1, S("KILOS REPUESTO"));
        QCOMPARE(m.fTexto(kr, 6), S("P. MUERTOS"));
        QCOMPARE(m.fTexto(kr, 7), S("200,00"));
        const int kp = fFila(m, 1, S("KILOS PIENSO"));
        QCOMPARE(m.fTexto(kp, 7), S("30,00"));
        QCOMPARE(m.fTexto(kp, 5), S("600,00"));
        QCOMPARE(fTinta(m, kp, 5), ColorLiquida::Rojo);
        QCOMPARE(m.fTexto(fFila(m, 1, S("MUERTOS")), 5), S("12,50%"));
        QCOMPARE(m.fTexto(fFila(m, 1, S("DIAS CEBO")), 4), S("117"));
        // GMD and I.C. from the kilos gained
        // net 0,98 x 3.250 less the 1.210 entry kilos of those that left alive: 600 / 1.975 = 0,30
        QCOMPARE(l->dKilosRepuesto, 1975.0);
        QCOMPARE(m.fTexto(fFila(m, 1, S("I.C.")), 4), S("0,30"));
        // the carcass tooltip over the red cell, none over another
        clsReportControl* grid = w->elGrid;
        grid->scrollTo(m.fIndiceDe(g1 + 1, 9));
        QTest::mouseMove(grid->viewport(), grid->visualRect(m.fIndiceDe(g1 + 1, 9)).center());
        QCOMPARE(grid->viewport()->toolTip(), S("No se ha introducido el peso canal, se tomará el peso en vida."));
        QTest::mouseMove(grid->viewport(), grid->visualRect(m.fIndiceDe(g1 + 2, 9)).center());
        QCOMPARE(grid->viewport()->toolTip(), QString());
    }

    // Three entry rows of 100.004 kg total 300,00: the totals add the figures shown.
    void totalesRedondeados() {
        clsMensajesGuion guion;
        for (int i = 1; i <= 3; ++i) {
            const QByteArray c = "R" + QByteArray::number(i);
            QVERIFY(fEntrada(c.constData(), "L3", D(i, 1), 100.004, 10));
        }
        QVERIFY(fSalida("R1", "L3", D(1, 1), D(1, 3), "V9", 300.0, 150.0, 2.0, QVariant()));
        QPointer<frmConsLiquidaciones> w = fAbre();
        pLiquida(w, S("L3"));
        const clsModeloReport& m = fGrid(w);
        QCOMPARE(m.fTexto(7, 4), S("300,00"));
        QCOMPARE(m.fTexto(7, 3), S("3"));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Exits alive without entry lines of the lot: the message, no summary of animals, the unit
    // cells that divide by the animals left alive empty or 0, the profit per animal 0 in green.
    void sinEntradas() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        pEstructura();
        QVERIFY(fEntrada("A1", "LX", D(1, 1), 200, 100));
        QVERIFY(fSalida("A1", "L2", D(1, 1), D(1, 3), "V9", 400.0, 220.0, 2.0, QVariant()));
        QVERIFY(fImputa("ImpGastComun", "A1", "0001", 50));
        QPointer<frmConsLiquidaciones> w = fAbre();
        pLiquida(w, S("L2"));
        QCOMPARE(guion.textos(), QStringList{S("Ocurrió un error en la búsqueda de datos de entrada")});
        QCOMPARE(guion.dialogos().first().titulo, S("Atención"));
        const clsModeloReport& m = fGrid(w);
        // the exit header right after the entry header
        QCOMPARE(m.fTexto(4, 2), S("FECHA SALIDA"));
        QCOMPARE(fFila(m, 1, S("Nº ANIMALES")), -1);
        QCOMPARE(m.fTexto(fFila(m, 1, S("PESO ENTRADA")), 4), QString());
        QCOMPARE(m.fTexto(fFila(m, 1, S("PESO CANAL")), 4), QString());
        QCOMPARE(w->fLiquidacion()->dPesoNetoUniB, 0.0);
        QCOMPARE(w->fLiquidacion()->dGMD, 0.0);
        // costs and incomes: the unit cells 0, the profit per animal 0 in green
        const int costes = fFila(m, 1, S("TOTAL COSTES"));
        QCOMPARE(m.fTexto(costes, 5), S("0,00"));
        QCOMPARE(m.fTexto(costes, 7), S("50,00€"));
        const int ingresos = fFila(m, 1, S("TOTAL INGRESOS"));
        QCOMPARE(m.fTexto(ingresos, 5), S("0,00€"));
        QCOMPARE(m.fTexto(ingresos, 6), S("0,00€"));
        QCOMPARE(fFondo(m, ingresos, 6), ColorLiquida::Verde);
        QCOMPARE(fFila(m, 1, S("COSTE BAJAS")), -1);
    }

    // Costs of the animals that left and of the dead one, the incomes and a loss in red.
    void economicos() {
        clsMensajesGuion guion;
        pLoteL1();
        QPointer<frmConsLiquidaciones> w = fAbre();
        pLiquida(w, S("L1"));
        QVERIFY(guion.dialogos().isEmpty());
        const clsModeloReport& m = fGrid(w);
        const int produccion = fFila(m, 1, S("COSTE PRODUCCIÓN"));
        QVERIFY(produccion > 0);
        QCOMPARE(fFondo(m, produccion, 1), ColorLiquida::GrisPlata);
        // unticked: the per-day concept marked excluded is left out, the temporary one stays
        QCOMPARE(fFila(m, 1, S("CAMA")), -1);
        QVERIFY(fFila(m, 1, S("REPARTO")) > produccion);
        // entry 6 x 50 + by-date 6 x 20 for the 6 animals that left alive
        const int bajas = fFila(m, 1, S("COSTE BAJAS"));
        QVERIFY(bajas > produccion);
        QCOMPARE(m.fTexto(bajas - 1, 7), S("420,00€"));
        QCOMPARE(m.fTexto(bajas - 1, 5), S("70,00€"));
        // the dead animal's own costs
        QCOMPARE(m.fTexto(bajas + 2, 7), S("40,00€"));
        QCOMPARE(m.fTexto(bajas + 2, 5), S("40,00€"));
        const int total = fFila(m, 1, S("TOTAL COSTES"));
        QCOMPARE(m.fTexto(total, 7), S("460,00€"));
        QCOMPARE(m.fTexto(total, 5), S("76,67€"));
        // the incomes 6 x 30 = 180, a loss of 280
        const int ingresos = fFila(m, 1, S("TOTAL INGRESOS"));
        QCOMPARE(m.fTexto(ingresos, 7), S("180,00€"));
        QCOMPARE(m.fTexto(ingresos, 8), S("-280,00€"));
        QCOMPARE(fFondo(m, ingresos, 6), ColorLiquida::Rojo);
        QCOMPARE(fFondo(m, ingresos, 8), ColorLiquida::Rojo);
        const int bruto = fFila(m, 1, S("BENEFICIO KG REPUESTO BRUTO"));
        const int canal = fFila(m, 1, S("BENEFICIO KG REPUESTO CANAL"));
        QCOMPARE(fFondo(m, bruto, 6), ColorLiquida::Rojo);
        QCOMPARE(fFondo(m, canal, 6), ColorLiquida::Rojo);
        // the two percentages are equal; cell 5 is the profit per kilo times the animals
        QCOMPARE(m.fTexto(bruto, 6), m.fTexto(canal, 6));
        QCOMPARE(m.fTexto(bruto, 6), S("-60,87 %"));
        // 2040 gross kilos gained: -280 / 2040 per kilo, times the 6 animals
        QCOMPARE(m.fTexto(bruto, 4), S("-0,14 €"));
        QCOMPARE(m.fTexto(bruto, 5), S("-0,82 €"));
        const int ultima = m.fNumFilas() - 1;
        QCOMPARE(m.fTexto(ultima, 1), S("DIFERENCIAS GASTOS-INGRESOS"));
        QCOMPARE(m.fTexto(ultima, 3), S("-280,00€"));
        for (int f : {ultima - 1, ultima})
            for (int c = 1; c <= 3; ++c) QCOMPARE(fFondo(m, f, c), ColorLiquida::Rojo);
        // ticked: the temporary by-date cost goes and the excluded per-day one comes
        pLiquida(w, S("L1"), true);
        QCOMPARE(fFila(m, 1, S("REPARTO")), -1);
        // the mean rate over the mean stay of the groups, 116,5 days taken as 116 (halves to
        // even), for 6 animals; the dead one's own rate over its own 51 days
        const int cama = fFila(m, 1, S("CAMA"));
        QVERIFY(cama > 0 && cama < fFila(m, 1, S("COSTE BAJAS")));
        QCOMPARE(m.fTexto(cama, 7), S("348,00€"));
        const int camaBaja = fFila(m, 1, S("CAMA"), cama + 1);
        QVERIFY(camaBaja > fFila(m, 1, S("COSTE BAJAS")));
        QCOMPARE(m.fTexto(camaBaja, 7), S("51,00€"));
    }

    // An animal that came back, sold from L1 and later from L2, a by-date cost and a by-date
    // income in each stay: each lot's settlement counts its own stay's.
    void vueltaDosLotes_data() {
        QTest::addColumn<QString>("lote");
        QTest::addColumn<QString>("coste");
        QTest::addColumn<QString>("ingreso");
        QTest::newRow("first stay") << S("L1") << S("20,00€") << S("30,00€");
        QTest::newRow("second stay") << S("L2") << S("35,00€") << S("45,00€");
    }
    void vueltaDosLotes() {
        QFETCH(QString, lote);
        QFETCH(QString, coste);
        QFETCH(QString, ingreso);
        clsMensajesGuion guion;
        pEstructura();
        QVERIFY(fEntrada("R1", "L1", D(10, 1), 200, 350));
        QVERIFY(fSalida("R1", "L1", D(10, 1), D(1, 3), "V9", 500.0, 290.0, 2.0, QVariant()));
        QVERIFY(fEntrada("R1", "L2", D(1, 4), 300, 450));
        QVERIFY(fSalida("R1", "L2", D(1, 4), D(1, 6), "V9"));
        QVERIFY(fImputa("ImpGastExtra", "R1", "0001", 20, D(1, 2)));
        QVERIFY(fImputa("ImporteIngresosFecha", "R1", "0001", 30, D(1, 2)));
        QVERIFY(fImputa("ImpGastExtra", "R1", "0001", 35, D(15, 4)));
        QVERIFY(fImputa("ImporteIngresosFecha", "R1", "0001", 45, D(15, 4)));
        QPointer<frmConsLiquidaciones> w = fAbre();
        pLiquida(w, lote);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        const clsModeloReport& m = fGrid(w);
        const int reparto = fFila(m, 1, S("REPARTO")), prima = fFila(m, 1, S("PRIMA"));
        QVERIFY(reparto > 0 && prima > reparto);
        QCOMPARE(m.fTexto(reparto, 7), coste);
        QCOMPARE(m.fTexto(prima, 7), ingreso);
    }

    // The same lot twice gives the same grid; neither a run nor an export writes anything.
    void repetidaSinEscribir() {
        clsMensajesGuion guion;
        pLoteL1();
        const QString fiches = fVolcadoConexion(gConFiches()), tablas = fVolcadoConexion(gConTablas());
        QPointer<frmConsLiquidaciones> w = fAbre();
        pLiquida(w, S("L1"));
        const QString primera = fRejilla(fGrid(w));
        pLiquida(w, S("L1"));
        QCOMPARE(fRejilla(fGrid(w)), primera);
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QCOMPARE(m_abiertos.size(), 1);
        QCOMPARE(fVolcadoConexion(gConFiches()), fiches);
        QCOMPARE(fVolcadoConexion(gConTablas()), tablas);
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The export: every grid cell at row + 1, column + 1 as number, date or text, the heights,
    // widths and colours asked of the writer.
    void exporta() {
        clsMensajesGuion guion;
        pLoteL1();
        QPointer<frmConsLiquidaciones> w = fAbre();
        pLiquida(w, S("L1"));
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QVERIFY(guion.dialogos().isEmpty());
        const clsExcell* x = w->fLibro();
        QVERIFY(x && !x->fRuta().isEmpty());
        QCOMPARE(m_abiertos, QStringList{x->fRuta()});
        QString error;
        auto libro = clsLibroCalculo::fAbre(x->fRuta(), &error);
        QVERIFY2(libro, qPrintable(error));
        QCOMPARE(libro->fHojas(), QStringList{S("Hoja1")});
        const clsModeloReport& m = fGrid(w);
        for (int r = 0; r < m.fNumFilas(); ++r)
            for (int c = 0; c < 15; ++c) {
                QString t = m.fTexto(r, c);
                if (t.contains(QLatin1Char('%'))) t.replace(QLatin1Char(','), QLatin1Char('.'));
                const QVariant v = libro->fCelda(r + 1, c + 1);
                double n = 0;
                const QString donde = QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(t);
                if (t.trimmed().isEmpty()) QVERIFY2(!v.isValid() || v.toString().isEmpty(), qPrintable(donde));
                else if (fNumeroTecleado(t, n)) QVERIFY2(v.typeId() == QMetaType::Double && v.toDouble() == n, qPrintable(donde));
                else if (QDate::fromString(t, S("dd/MM/yyyy")).isValid())
                    QVERIFY2(v.toDate() == QDate::fromString(t, S("dd/MM/yyyy")), qPrintable(donde));
                else QVERIFY2(v.toString() == t, qPrintable(donde));
            }
        QVERIFY(!libro->fCelda(4, 1).isValid() || libro->fCelda(4, 1).toString().isEmpty());
        const int salida = fFila(m, 2, S("FECHA SALIDA"));
        QCOMPARE(x->fAltoFila(4), 40.0);
        QCOMPARE(x->fAltoFila(salida + 1), 30.0);
        QCOMPARE(x->fAnchoColumna(2), 34.0);
        QCOMPARE(x->fCeldaMostrada(4, 2)->colorFondo, qint64(0xC0C0C0));
        QCOMPARE(x->fCeldaMostrada(4, 13)->colorFondo, qint64(0xCCFFCC));
        QVERIFY(x->fCeldaMostrada(4, 2)->negrita);
        // the single word "TOTAL" (grid column 3, two rows from the end): no height, no width
        const int total = m.fNumFilas() - 2;
        QCOMPARE(m.fTexto(total, 3), S("TOTAL"));
        QCOMPARE(x->fAltoFila(total + 1), 0.0);
        QCOMPARE(x->fAnchoColumna(4), 0.0);
        // alignments as coded (1 left, 2 centre, 3 right): none centred, left 0 left, centred 1 right
        QCOMPARE(x->fCeldaMostrada(4, 2)->alineado, 2);
        const int tc = fFila(m, 1, S("TOTAL COSTES"));
        QCOMPARE(x->fCeldaMostrada(tc + 1, 2)->alineado, 1);
        QCOMPARE(x->fCeldaMostrada(m.fNumFilas(), 2)->alineado, 3);
        // a red text goes as FF0000
        const int kp = fFila(m, 1, S("KILOS PIENSO"));
        QCOMPARE(x->fCeldaMostrada(kp + 1, 6)->colorTexto, qint64(0xFF0000));
        QFile::remove(x->fRuta());
    }

    // A workbook that cannot be opened: the error names the file, which stays.
    void exportaSinVisor() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        pLoteL1();
        clsExcell::pInstalaVisor([](const QString&) { return false; });
        QPointer<frmConsLiquidaciones> w = fAbre();
        pLiquida(w, S("L1"));
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        clsExcell::pInstalaVisor([this](const QString& ruta) {
            m_abiertos << ruta;
            return true;
        });
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        const QString ruta = w->fLibro()->fRuta();
        QVERIFY(guion.textos().first().contains(QDir::toNativeSeparators(ruta)));
        QVERIFY(QFile::exists(ruta));
        QFile::remove(ruta);
    }

    // The grid of the fixture lot printed: each page's text and the page count as stored.
    void paginas() {
        clsMensajesGuion guion;
        pLoteL1();
        QPointer<frmConsLiquidaciones> w = fAbre();
        pLiquida(w, S("L1"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("liquidacion.pdf"));
        int paginas = 0;
        {
            QPdfWriter escritor(pdf);
            escritor.setPageSize(QPageSize(QPageSize::A4));
            escritor.setPageOrientation(QPageLayout::Landscape);
            paginas = w->elGrid->fPinta(escritor);
        }
        QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), paginas);
        const QString texto = clsFicherosInforme::fTextoPdf(pdf);
        const QString referencia = fRutaPrueba(S("economics/referencias/liquidacion.txt"));
        if (qEnvironmentVariableIsSet("PRADOMAR_REGENERA")) {
            QFile f(referencia);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(texto.toUtf8());
        }
        QFile f(referencia);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(referencia));
        const QStringList esperadas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\f'));
        const QStringList hechas = texto.split(QLatin1Char('\f'));
        QCOMPARE(hechas.size(), esperadas.size());
        for (int p = 0; p < hechas.size(); ++p) QCOMPARE(hechas[p], esperadas[p]);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_liquidacion t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_liquidacion.moc"
