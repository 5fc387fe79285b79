// The cost queries driven offscreen from their commands on both back-ends: the imputed items
// of a kind (1271) summarised and in detail, grouped, with the removal of an item from the
// animals of a lot and its refusals; the cost structure lot by lot (1173) with its sub-groups,
// captions, counts and lot totals, and its print's page header and footer.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>
#include <cmath>
#include <functional>
#include <tuple>
#include <memory>

#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsFilasPrueba.h"
#include "platform/UnidadTrabajo.h"
#include <QTextStream>
#include <QThread>
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "common/Mensajes.h"
#include "economics/ConsultasGastos.h"
#include "economics/SeleccionGastos.h"
#include "platform/clsLectorFilas.h"
#include "economics/clsConsulGastos.h"
#include "economics/ui/VentanasEconomia.h"
#include "RutasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsLibroPrueba.h"
#include "economics/ui/frmConsGastos.h"
#include "economics/ui/frmConsModiGastos.h"
#include <QTableWidget>
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

QString fDia(const QDate& d) { return d.toString(S("dd/MM/yyyy")); }

int gHoja = 0;

// An animal's stay: its entry line, and its exit line when it left (else its census row).
struct clsEstancia {
    QString codigo;
    QDate alta = QDate(2024, 1, 10), baja;
    QString lote = S("S1"), corral = S("C1"), sexo = S("M"), razaTrabajo = S("T1"), causaBaja = S("CB");
};

bool fEstancia(const clsEstancia& e) {
    clsConexionBD& c = gConFiches();
    const QString ins = S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, "
                          "SerieLote, NumLote, Sexo, RazaTrabajo, CausaBaja, GuiaAlta, GuiaBaja) "
                          "VALUES (?, 1, ?, '01', ?, ?, ?, ?, ?, ?, ?, ?, 'GA', ?)");
    ++gHoja;
    if (!c.fEjecuta(ins, {gHoja, e.codigo, S("A"), e.alta, QVariant(), e.lote, e.corral, e.sexo, e.razaTrabajo,
                          QString(), QString()}))
        return false;
    if (!e.baja.isValid())
        return c.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, SerieLote) VALUES (?, ?, '01', ?, ?)"),
                          {e.codigo, e.codigo.right(4), e.alta, e.lote});
    ++gHoja;
    return c.fEjecuta(ins, {gHoja, e.codigo, S("B"), e.alta, e.baja, e.lote, e.corral, e.sexo, e.razaTrabajo,
                            e.causaBaja, S("GB") + e.codigo});
}

bool fEstancia(const char* codigo, const char* lote = "S1", const char* sexo = "M", QDate baja = QDate(),
               const char* causa = "CB", QDate alta = QDate(2024, 1, 10)) {
    clsEstancia e;
    e.codigo = S(codigo);
    e.lote = S(lote);
    e.sexo = S(sexo);
    e.baja = baja;
    e.causaBaja = S(causa);
    e.alta = alta;
    return fEstancia(e);
}

bool fImputa(const char* tabla, const char* animal, const char* codigo, double importe, QDate fecha = QDate()) {
    if (fecha.isValid())
        return gConFiches().fEjecuta(S("INSERT INTO ") + S(tabla) +
                                         S(" (NumIden, Codigo, Importe, Fecha, IdExp) VALUES (?, ?, ?, ?, '01')"),
                                     {S(animal), S(codigo), importe, fecha});
    return gConFiches().fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (NumIden, Codigo, Importe, IdExp) VALUES (?, ?, ?, '01')"),
                                 {S(animal), S(codigo), importe});
}

bool fMaestros() {
    clsConexionBD& t = gConTablas();
    for (const char* sql :
         {"DELETE FROM Lotes WHERE Codigo IN ('C1', 'C2')",
          "INSERT INTO Lotes (Codigo, Nombre) VALUES ('C1', 'CORRAL UNO'), ('C2', 'CORRAL DOS')",
          "DELETE FROM RazaTra WHERE Codigo IN ('T1', 'T2')",
          "INSERT INTO RazaTra (Codigo, Nombre) VALUES ('T1', 'CRUZADO'), ('T2', 'LIMUSIN')",
          "DELETE FROM Causas WHERE Codigo IN ('CB', 'CM')",
          "INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('CB', 'VENTA', 'N'), ('CM', 'MUERTE', 'S')"})
        if (!t.fEjecuta(S(sql))) return false;
    return true;
}

bool fConceptos() {
    clsConexionBD& c = gConFiches();
    return c.fEjecuta(S("DELETE FROM GastoComun")) && c.fEjecuta(S("DELETE FROM IngresoConstante")) &&
           c.fEjecuta(S("DELETE FROM GastoExtraordinario")) &&
           c.fEjecuta(S("INSERT INTO GastoComun (Codigo, Nombre, IdExp) VALUES ('0001', 'TRANSPORTE', '01')")) &&
           c.fEjecuta(S("INSERT INTO GastoExtraordinario (Codigo, Nombre, IdExp, Temporal) VALUES ('0002', 'VETERINARIO', "
                        "'01', 'N')")) &&
           c.fEjecuta(S("INSERT INTO IngresoConstante (Codigo, Nombre, Importe, IdExp, Liquidacion) VALUES ('0003', "
                        "'SUBVENCION', 1, '01', 'S')"));
}

// The records of the model in the order shown, as (cost label, amount text, group key).
QStringList fDatos(const clsModeloReport& m, int gasto, int importe) {
    QStringList r;
    for (int f = 0; f < m.fNumFilas(); ++f)
        if (!m.fTexto(f, gasto).isEmpty()) r << m.fTexto(f, importe);
    r.sort();
    return r;
}
int fCabeceras(const clsModeloReport& m, int gasto) {
    int n = 0;
    for (int f = 0; f < m.fNumFilas(); ++f) n += m.fTexto(f, gasto).isEmpty() ? 1 : 0;
    return n;
}
int fFila(const clsModeloReport& m, int col, const QString& texto) {
    for (int f = 0; f < m.fNumFilas(); ++f)
        if (m.fTexto(f, col) == texto) return f;
    return -1;
}

// The entry-cost imputations as text, sorted.
QStringList fVolcadoComun() {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT NumIden, Codigo, Importe, IdExp FROM ImpGastComun")))
        r << f.join(S("|"));
    r.sort();
    return r;
}

// The child: the removal of the first summary row held open inside an outer unit, until killed.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    gConfiguracion().DecimalesImporte = 2;
    clsModeloReport m;
    clsPeticionImputaciones p;
    int datos = 0, borradas = 0;
    QString error;
    if (!fLlenaImputaciones(p, m, datos, error) || datos == 0) return 3;
    int fila = 0;
    while (fila < m.fNumFilas() && fEsCabeceraImputacion(m, fila, true)) ++fila;
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    if (!fEliminaImputacion(p, m, fila, borradas, error) || borradas == 0) return 5;
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}

// The lot structure of every lot read in one pass into `m`, and its sub-groups.
bool fEstructuraUnaPasada(const QDate& hoy, clsModeloReport& m, int& subgrupos, QVector<clsSubgrupoLote>& filas,
                          QString& error) {
    pColumnasEstructuraLote(m);
    clsAvisos avisos;
    if (!fMuestraEstructuraLote(clsFiltroConsultaGastos(), m, subgrupos, error, avisos, hoy)) return false;
    // a kind of concept that could not be read
    if (!avisos.fVacio()) {
        error = avisos.fAvisos().first().mensaje;
        return false;
    }
    return fLeeSubgruposLote(clsFiltroConsultaGastos(), filas, error);
}

// The statement of one sub-group of the lot structure from its own selection and conditions,
// into a grid of its own.
void pEstadoSubgrupo(const clsSubgrupoLote& s, const QString& caption, const QDate& hoy, clsModeloReport& propio) {
    const QString consulta = S("SELECT H.Codigo, H.SerieLote, H.FechaAlta, H.Sexo, H.RazaTrabajo, H.IdExp, B.FechaBaja,"
                               " CASE WHEN B.Codigo IS NULL THEN 'A' ELSE 'B' END AS Alta_Baja, B.GuiaBaja"
                               " FROM HistGana H LEFT JOIN RazaTra T ON T.Codigo = H.RazaTrabajo") +
                             fUnionLineaBaja() +
                             S(" WHERE H.Alta_Baja = 'A' AND H.Codigo IS NOT NULL AND H.Codigo <> '' AND H.IdExp = ?");
    QString condicion = S(" and COALESCE(Hist.SerieLote, '') = ? and Hist.FechaAlta >= ? and Hist.FechaAlta < ?"
                          " and COALESCE(Hist.Sexo, '') = ? and COALESCE(Hist.RazaTrabajo, '') = ?");
    QVariantList vc = {s.lote, s.alta, s.alta.addDays(1), s.sexo, s.razaCodigo};
    if (s.baja.isValid()) {
        condicion += S(" and Hist.FechaBaja >= ? and Hist.FechaBaja < ?");
        vc << s.baja << s.baja.addDays(1);
    } else {
        condicion += S(" and Hist.FechaBaja IS NULL");
    }
    pColumnasEstructuraLote(propio);
    clsConsulGastos calc;
    calc.melGrid = &propio;
    calc.mFecIni = fDia(s.alta);
    calc.mFecFin = fDia(s.baja.isValid() ? s.baja : hoy);
    calc.iTotAnimales = s.animales;
    qint16 iIni = 0;
    calc.pEstadoActualEstructuraGastosMasiva(clsSeleccionGastos::fCompuesta(consulta, {S("01")}, condicion, vc), caption,
                                             iIni);
}

}  // namespace

class tst_consultagastos : public QObject {
    Q_OBJECT
public:
    explicit tst_consultagastos(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aperturaImputaciones();
    void imputacionesResumen();
    void criteriosBaja();
    void agrupaciones_data();
    void agrupaciones();
    void eliminaResumen();
    void estanciasFechadas();
    void eliminaRefusals();
    void eliminaIngresoDiario();
    void eliminaFallida();
    void abreFichas();
    void eliminaProcesoMatado();
    void estructuraLotes();
    void estructuraVacia();
    void estructuraConceptoIlegible();
    void lecturaFallida_data();
    void lecturaFallida();
    void estructuraImprime();
    void estructuraGolden();
    void estructuraUnaPasada();
    void estructuraVuelta();
    void criteriosCadaCampo();
    void filtrosTecleados_data();
    void filtrosTecleados();
    void beneficiosFiguras();
    void beneficiosAcumula();
    void beneficiosMismaSalida();
    void beneficiosBorraLinea();
    void beneficiosImprime();
    void cifrasUnaPasada_data();
    void cifrasUnaPasada();
    void cifrasEstanciaVuelta();

private:
    frmConsModiGastos* fModi() { return fAbreComando<frmConsModiGastos>(m_anfitrion, 1271); }
    frmConsGastosEstruc* fEstruc() { return fAbreComando<frmConsGastosEstruc>(m_anfitrion, 1173); }
    // The profit query has no command: opened from the registry under its name.
    frmConsGastos* fBenef() {
        auto* v = qobject_cast<frmConsGastos*>(fAbreVentanaRegistrada(S("frmConsGastos"), QString(), nullptr));
        if (v) {
            v->activateWindow();
            (void)QTest::qWaitForWindowActive(v);  // offscreen a window may never report itself active
        }
        return v;
    }
    static void pClicTarea(clsVentanaConsultaGastos* f, int grupo, int item) {
        QTest::mouseClick(f->TaskPanel->fWidgetItem(grupo, item), Qt::LeftButton);
    }
    // The cost structure of every kind: costs and incomes with the sub-groups given (their
    // VALUES rows), every concept in a sub-group and marked for the statement, a per-day cost
    // "CAMA" of 1,25 and a by-date income "AYUDA PAC".
    bool fEstructuraCompleta(const QString& subgrupos) {
        clsConexionBD& c = gConFiches();
        for (const char* sql :
             {"DELETE FROM GrupoGastos", "DELETE FROM SubGrupoGastos",
              "INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) VALUES "
              "('0001', 'COSTES', '01', '01', 'G'), ('0002', 'INGRESOS', '02', '01', 'I')",
              "UPDATE GastoComun SET Grupo = '0001', Liquidacion = 'S'",
              "UPDATE GastoExtraordinario SET Grupo = '0003', Liquidacion = 'S'",
              "UPDATE IngresoConstante SET Grupo = '0006', Liquidacion = 'S', Excluye = 'N'",
              "DELETE FROM IngresosFecha",
              "INSERT INTO IngresosFecha (Codigo, Nombre, IdExp, Grupo, Liquidacion, Temporal) VALUES "
              "('0004', 'AYUDA PAC', '01', '0006', 'S', 'N')"})
            if (!c.fEjecuta(S(sql))) return false;
        return c.fEjecuta(S("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) VALUES ") +
                          subgrupos) &&
               m_granja->fGastoVariable(S("0005"), 1.25, S("S")) &&
               c.fEjecuta(S("UPDATE GastoVariable SET Grupo = '0002', Nombre = 'CAMA', Excluye = 'N'"));
    }
    // A history animal with its sale (the exit weight's live kilos at 1 a kilo).
    bool fVendido(const char* codigo, double precio, double transporte, double venta) {
        return m_granja->fAnimal(S(codigo), QDate(2024, 1, 10), QDate(2024, 4, 19), precio, transporte, S("L1")) &&
               gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, IdExp, GuiaBaja, PesoVivo, PesoCanal, "
                                       "PrecioKilo, PrecioKiloC) VALUES (?, '01', ?, ?, 0, 1, 0)"),
                                     {S(codigo), S("GB") + S(codigo), venta});
    }
    // The grid's animal lines (code -> the texts of the row) and its totals row.
    static QHash<QString, QStringList> fLineas(frmConsGastos* f) {
        QHash<QString, QStringList> r;
        for (int i = 0; i < f->Grid->rowCount(); ++i)
            if (f->fTipoFila(i) == frmConsGastos::Animal) {
                QStringList l;
                for (int c = 0; c < 19; ++c) l << (f->Grid->item(i, c) ? f->Grid->item(i, c)->text() : QString());
                r.insert(l.first(), l);
            }
        return r;
    }
    static QString fTotal(frmConsGastos* f, int columna) {
        const int u = f->Grid->rowCount() - 1;
        if (u < 0 || f->fTipoFila(u) != frmConsGastos::Totales) return QString();
        return f->Grid->item(u, columna) ? f->Grid->item(u, columna)->text() : QString();
    }
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_consultagastos::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    QLocale::setDefault(QLocale(S("es_ES")));
    m_granja = std::make_unique<clsGranjaGastos>(m_motor);
    QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
    QVERIFY(fMaestros());
    gSesion().formatoImporte = S("###,###,##0.00");
    gConfiguracion().DecimalesImporte = 2;
    pInstalaAnfitrion(&m_anfitrion);
    pRegistraVentanasEconomia();
}

void tst_consultagastos::init() {
    gConfiguracion().Explotacion = S("01");
    QVERIFY(m_granja->fVacia());
    QVERIFY(fConceptos());
}

void tst_consultagastos::cleanup() {
    pCierraVentanas<frmConsModiGastos>(m_anfitrion);
    pCierraVentanas<frmConsGastosEstruc>(m_anfitrion);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window as it opens, the exit criteria switched, and a kind with no imputations.
void tst_consultagastos::aperturaImputaciones() {
    QVERIFY(fEstancia("ES1"));
    clsMensajesGuion guion;
    QPointer<frmConsModiGastos> f = fModi();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Consulta y Modificacion de Gastos e Ingresos"));
    QCOMPARE(f->lblTotal->text(), S("Total 0"));
    QVERIFY(f->optGasto[1]->isChecked() && f->optResumida->isChecked());
    QCOMPARE(f->cmbAgrupa->currentText(), S("Lote"));
    for (int i : {13, 14, 15, 16, 17}) QVERIFY(!f->Campo[i]->isEnabled());
    usuario::pClic(f->chkBenef);
    QCOMPARE(usuario::fFoco(), f->Campo[15]);
    f->Campo[13]->setText(S("CB"));
    f->cmbAnioB->setCurrentIndex(0);
    // cleared: the exit criteria emptied and back to every year
    usuario::pClic(f->chkBenef);
    QVERIFY(f->Campo[13]->text().isEmpty() && !f->Campo[13]->isEnabled());
    QCOMPARE(f->cmbAnioB->currentText(), S("Todos los Años"));
    // the pen's own message, the ear tag's second text
    f->Campo[4]->setFocus();
    usuario::pTeclea(S("ZZ"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos(), QStringList{S("Código de Corral no Existe")});
    guion.pLimpia();
    f->Campo[4]->clear();
    f->Campo[0]->setFocus();
    usuario::pTeclea(S("FR123"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().value(0).texto, S("Error en D.I.B"));
    f->Campo[0]->clear();
    guion.pLimpia();
    // no imputation of the kind: an empty grid
    f->TaskPanel->pPulsa(0, 1);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
    QCOMPARE(f->lblTotal->text(), S("Total  0"));
}

// Two animals of one lot with one item at different amounts: two summary rows under one
// header; in detail one row each; the dated kind keys on the item's date.
void tst_consultagastos::imputacionesResumen() {
    QVERIFY(fEstancia("ES1") && fEstancia("ES2") && fEstancia("ES3"));
    QVERIFY(fImputa("ImpGastComun", "ES1", "0001", 10) && fImputa("ImpGastComun", "ES2", "0001", 20) &&
            fImputa("ImpGastComun", "ES3", "0001", 20));
    QVERIFY(fImputa("ImpGastExtra", "ES1", "0002", 7, QDate(2024, 3, 5)));
    QPointer<frmConsModiGastos> f = fModi();
    f->TaskPanel->pPulsa(0, 1);
    const clsModeloReport& m = *f->elGrid->fModelo();
    QCOMPARE(fCabeceras(m, CeldaResumen::Gasto), 1);
    QCOMPARE(fDatos(m, CeldaResumen::Gasto, CeldaResumen::Importe), (QStringList{S("10,00"), S("40,00")}));
    const int cab = fFila(m, 1, S("0001 | TRANSPORTE"));
    QVERIFY(cab >= 0);
    QCOMPARE(m.fTexto(cab, CeldaResumen::Agrupado), S("S1     FECHA ALTA: 10/01/2024"));
    QVERIFY(m.fPrevia(cab).startsWith(S("Numero Animales: ")));
    QCOMPARE(m.fColumnas().at(CeldaResumen::Agrupado).caption, S("AGRUPADO LOTE"));
    QCOMPARE(f->lblTotal->text(), S("Total  2"));
    // in detail: one row per animal
    usuario::pClic(f->optDetallada);
    f->TaskPanel->pPulsa(0, 1);
    QCOMPARE(fDatos(m, CeldaDetalle::Gasto, CeldaDetalle::Importe), (QStringList{S("10,00"), S("20,00"), S("20,00")}));
    QCOMPARE(m.fTexto(fFila(m, CeldaDetalle::Codigo, S("ES1")), CeldaDetalle::FechaGasto), S("RELLENO"));
    // by-date costs: the key carries the item's date
    usuario::pClic(f->optGasto[0]);
    usuario::pClic(f->optResumida);
    f->TaskPanel->pPulsa(0, 1);
    QCOMPARE(m.fColumnas().at(CeldaResumen::Fecha).caption, S("FECHA GASTO"));
    const int fila = fFila(m, CeldaResumen::Gasto, S("0002 | VETERINARIO"));
    QCOMPARE(m.fTexto(fila, CeldaResumen::Agrupado), S("S1     FECHA GASTO: 05/03/2024"));
}

// The exit criteria act on the animal's exit line: the exit cause typed keeps the animal that
// left by it; the entry criteria on the entry line.
void tst_consultagastos::criteriosBaja() {
    QVERIFY(fEstancia("ES1") && fEstancia("ES2", "S1", "H", QDate(2024, 3, 1), "CM") &&
            fEstancia("ES3", "S1", "M", QDate(2024, 3, 1), "CB"));
    for (const char* a : {"ES1", "ES2", "ES3"}) QVERIFY(fImputa("ImpGastComun", a, "0001", 10));
    clsMensajesGuion guion;
    QPointer<frmConsModiGastos> f = fModi();
    usuario::pClic(f->optDetallada);
    usuario::pClic(f->chkBenef);
    f->Campo[13]->setFocus();
    usuario::pTeclea(S("cm"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[13]->text(), S("CM"));
    QVERIFY(guion.dialogos().isEmpty());
    f->TaskPanel->pPulsa(0, 1);
    const clsModeloReport& m = *f->elGrid->fModelo();
    QStringList codigos;
    for (int r = 0; r < m.fNumFilas(); ++r)
        if (!fEsCabeceraImputacion(m, r, false)) codigos << m.fTexto(r, CeldaDetalle::Codigo);
    QCOMPARE(codigos, QStringList{S("ES2")});
    // cleared: the exit cause goes, every animal again; the sex on the entry line
    usuario::pClic(f->chkBenef);
    usuario::pClic(f->chkMacho);
    f->TaskPanel->pPulsa(0, 1);
    codigos.clear();
    for (int r = 0; r < m.fNumFilas(); ++r)
        if (!fEsCabeceraImputacion(m, r, false)) codigos << m.fTexto(r, CeldaDetalle::Codigo);
    codigos.sort();
    QCOMPARE(codigos, (QStringList{S("ES1"), S("ES3")}));
}

void tst_consultagastos::agrupaciones_data() {
    QTest::addColumn<int>("agrupa");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("columna");
    QTest::newRow("Corral") << 3 << "CORRAL UNO     FECHA ALTA: 10/01/2024" << "AGRUPADO CORRAL";
    QTest::newRow("Raza Trabajo") << 4 << "CRUZADO     FECHA ALTA: 10/01/2024" << "AGRUPADO RAZA TRABAJO";
    QTest::newRow("Fecha Alta") << 1 << "10/01/2024     FECHA ALTA: 10/01/2024" << "AGRUPADO FECHA ALTA";
}
// The groups named after the pen's or the working breed's name, in both lists.
void tst_consultagastos::agrupaciones() {
    QFETCH(int, agrupa);
    QFETCH(QString, clave);
    QFETCH(QString, columna);
    QVERIFY(fEstancia("ES1"));
    QVERIFY(fImputa("ImpGastComun", "ES1", "0001", 10));
    QPointer<frmConsModiGastos> f = fModi();
    f->cmbAgrupa->setCurrentIndex(agrupa);
    for (QRadioButton* lista : {f->optResumida, f->optDetallada}) {
        usuario::pClic(lista);
        f->TaskPanel->pPulsa(0, 1);
        const clsModeloReport& m = *f->elGrid->fModelo();
        const int clave0 = int(m.fColumnas().size()) - 1;
        QCOMPARE(m.fColumnas().at(clave0).caption, columna);
        for (int r = 0; r < m.fNumFilas(); ++r) QCOMPARE(m.fTexto(r, clave0), clave);
    }
}

// A summary row of 100,00 over three animals of 33.333333 each: the three rows removed, the
// list shown again without them; another lot keeps its own.
void tst_consultagastos::eliminaResumen() {
    for (const char* a : {"ES1", "ES2", "ES3"}) QVERIFY(fEstancia(a));
    QVERIFY(fEstancia("OT1", "S2"));
    for (const char* a : {"ES1", "ES2", "ES3", "OT1"}) QVERIFY(fImputa("ImpGastComun", a, "0001", 100.0 / 3));
    clsMensajesGuion guion;
    QPointer<frmConsModiGastos> f = fModi();
    f->TaskPanel->pPulsa(0, 1);
    const clsModeloReport& m = *f->elGrid->fModelo();
    int fila = -1;
    for (int r = 0; r < m.fNumFilas(); ++r)
        if (m.fTexto(r, CeldaResumen::Lote) == QLatin1String("S1")) fila = r;
    QVERIFY(fila >= 0);
    QCOMPARE(m.fTexto(fila, CeldaResumen::Importe), S("100,00"));
    f->elGrid->pSeleccionaFila(fila);
    guion.pEncola(Boton::Si);
    f->TaskPanel->pPulsa(0, 2);
    QCOMPARE(guion.textos(), QStringList{S("Los Gastos seleccionados seran eliminados")});
    QCOMPARE(guion.dialogos().first().titulo, S("¿ELIMINAR?"));
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpGastComun")), 1);
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpGastComun WHERE NumIden = 'OT1'")), 1);
    QCOMPARE(fDatos(m, CeldaResumen::Gasto, CeldaResumen::Importe), QStringList{S("33,33")});
    // No: nothing removed
    f->elGrid->pSeleccionaFila(fFila(m, CeldaResumen::Lote, S("S2")));
    guion.pLimpia();
    guion.pEncola(Boton::No);
    f->TaskPanel->pPulsa(0, 2);
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpGastComun")), 1);
}

// An animal that came back has an entry line per stay: its by-date cost is listed under the lot
// of the stay its date falls in, not under every lot it stayed in, and removing the cost from
// the other lot leaves it.
void tst_consultagastos::estanciasFechadas() {
    clsEstancia primera;
    primera.codigo = S("ES1");
    primera.lote = S("L1");
    primera.baja = QDate(2024, 3, 1);
    QVERIFY(fEstancia(primera));
    QVERIFY(fEstancia("ES1", "L2", "M", QDate(), "CB", QDate(2024, 5, 1)));
    QVERIFY(fEstancia("OT1", "L1"));
    for (const char* a : {"ES1", "OT1"}) QVERIFY(fImputa("ImpGastExtra", a, "0002", 30, QDate(2024, 6, 1)));
    clsMensajesGuion guion;
    QPointer<frmConsModiGastos> f = fModi();
    QVERIFY(f);
    usuario::pClic(f->optGasto[0]);
    f->TaskPanel->pPulsa(0, 1);
    const clsModeloReport& m = *f->elGrid->fModelo();
    const auto fFilaLote = [&](const char* lote) { return fFila(m, CeldaResumen::Lote, S(lote)); };
    QVERIFY(fFilaLote("L1") >= 0 && fFilaLote("L2") >= 0);
    QCOMPARE(m.fTexto(fFilaLote("L1"), CeldaResumen::NumAnimales), S("1"));
    QCOMPARE(m.fTexto(fFilaLote("L1"), CeldaResumen::Importe), S("30,00"));
    QCOMPARE(m.fTexto(fFilaLote("L2"), CeldaResumen::NumAnimales), S("1"));
    // the animal by animal list: each animal once
    usuario::pClic(f->optDetallada);
    f->TaskPanel->pPulsa(0, 1);
    QStringList animales;
    for (int r = 0; r < m.fNumFilas(); ++r)
        if (!m.fTexto(r, CeldaDetalle::Gasto).isEmpty()) animales << m.fTexto(r, CeldaDetalle::Codigo);
    animales.sort();
    QCOMPARE(animales, (QStringList{S("ES1"), S("OT1")}));
    // removed from L1: the other animal's cost only
    usuario::pClic(f->optResumida);
    f->TaskPanel->pPulsa(0, 1);
    f->elGrid->pPliegaGrupos(false);
    f->elGrid->pSeleccionaFila(fFilaLote("L1"));
    guion.pEncola(Boton::Si);
    f->TaskPanel->pPulsa(0, 2);
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpGastExtra WHERE NumIden = 'OT1'")), 0);
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpGastExtra WHERE NumIden = 'ES1'")), 1);
}

// A focused block header and a focused group row are refused with their texts.
void tst_consultagastos::eliminaRefusals() {
    QVERIFY(fEstancia("ES1"));
    QVERIFY(fImputa("ImpGastComun", "ES1", "0001", 10));
    clsMensajesGuion guion;
    QPointer<frmConsModiGastos> f = fModi();
    f->TaskPanel->pPulsa(0, 1);
    const clsModeloReport& m = *f->elGrid->fModelo();
    f->elGrid->pPliegaGrupos(false);
    f->elGrid->pSeleccionaFila(fFila(m, 1, S("0001 | TRANSPORTE")));
    guion.pEncola(Boton::Aceptar);
    f->TaskPanel->pPulsa(0, 2);
    QCOMPARE(guion.textos(), QStringList{S("Ha seleccionado un Titulo de Gastos")});
    QCOMPARE(guion.dialogos().first().titulo, S("Error Seleccion"));
    // the group row
    guion.pLimpia();
    f->elGrid->setCurrentIndex(f->elGrid->model()->index(0, 0));
    guion.pEncola(Boton::Aceptar);
    f->TaskPanel->pPulsa(0, 2);
    QCOMPARE(guion.textos(), QStringList{S("Ha seleccionado una Cabecera")});
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpGastComun")), 1);
}

// "Ing. Animal/dia" lists and deletes on ImpIngresoConstante, from a detailed row: every
// animal of the lot holding that amount loses it.
void tst_consultagastos::eliminaIngresoDiario() {
    QVERIFY(fEstancia("ES1") && fEstancia("ES2"));
    QVERIFY(fImputa("ImpIngresoConstante", "ES1", "0003", 1.5) && fImputa("ImpIngresoConstante", "ES2", "0003", 1.5));
    QVERIFY(fImputa("ImpGastComun", "ES1", "0001", 1.5));
    clsMensajesGuion guion;
    QPointer<frmConsModiGastos> f = fModi();
    usuario::pClic(f->optGasto[4]);
    usuario::pClic(f->optDetallada);
    f->TaskPanel->pPulsa(0, 1);
    const clsModeloReport& m = *f->elGrid->fModelo();
    QCOMPARE(fDatos(m, CeldaDetalle::Gasto, CeldaDetalle::Importe), (QStringList{S("1,50"), S("1,50")}));
    f->elGrid->pSeleccionaFila(fFila(m, CeldaDetalle::Codigo, S("ES1")));
    guion.pEncola(Boton::Si);
    f->TaskPanel->pPulsa(0, 2);
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpIngresoConstante")), 0);
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpGastComun")), 1);
    QCOMPARE(m.fNumFilas(), 0);
}

// A delete the database refuses: its error shown, the table as it was.
void tst_consultagastos::eliminaFallida() {
    QVERIFY(fEstancia("ES1"));
    QVERIFY(fImputa("ImpGastComun", "ES1", "0001", 10));
    clsConexionBD& c = gConFiches();
    const bool pg = m_granja->fEsServidor();
    struct Quita {
        clsConexionBD& c;
        bool pg;
        ~Quita() { c.fEjecuta(QStringLiteral("DROP TRIGGER t_no_borra") + (pg ? QStringLiteral(" ON ImpGastComun") : QString())); }
    } quita{c, pg};
    if (pg) {
        QVERIFY(c.fEjecuta(S("CREATE OR REPLACE FUNCTION f_no_borra() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                             "'borrado rechazado'; END; $$ LANGUAGE plpgsql")));
        QVERIFY(c.fEjecuta(S("CREATE TRIGGER t_no_borra BEFORE DELETE ON ImpGastComun FOR EACH ROW EXECUTE FUNCTION "
                             "f_no_borra()")));
    } else {
        QVERIFY(c.fEjecuta(S("CREATE TRIGGER t_no_borra BEFORE DELETE ON ImpGastComun BEGIN SELECT RAISE(ABORT, "
                             "'borrado rechazado'); END")));
    }
    clsMensajesGuion guion;
    QPointer<frmConsModiGastos> f = fModi();
    f->TaskPanel->pPulsa(0, 1);
    const clsModeloReport& m = *f->elGrid->fModelo();
    f->elGrid->pPliegaGrupos(false);
    f->elGrid->pSeleccionaFila(fFila(m, CeldaResumen::Lote, S("S1")));
    guion.pEncola(Boton::Si);
    guion.pEncola(Boton::Aceptar);
    f->TaskPanel->pPulsa(0, 2);
    QCOMPARE(guion.dialogos().size(), 2);
    QVERIFY(guion.textos().at(1).contains(S("borrado rechazado")));
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM ImpGastComun")), 1);
}

// A double click on a detailed row opens the history card of an animal that left and the census
// card of one present, waiting for it; "Ir Ficha Crotal" the history card; nothing in the summary.
void tst_consultagastos::abreFichas() {
    QVERIFY(fEstancia("ES1") && fEstancia("ES2", "S1", "M", QDate(2024, 3, 1)));
    QVERIFY(fImputa("ImpGastComun", "ES1", "0001", 10) && fImputa("ImpGastComun", "ES2", "0001", 10));
    QList<clsPeticionVentana> pedidas;
    for (const char* v : {"frmHistor", "fGanado"})
        clsRegistroVentanas::pRegistra(S(v), [&pedidas](const clsPeticionVentana& p) -> QObject* {
            pedidas << p;
            return nullptr;
        });
    QPointer<frmConsModiGastos> f = fModi();
    const clsModeloReport& m = *f->elGrid->fModelo();
    const auto dobleClic = [&](int fila) {
        f->elGrid->pPliegaGrupos(false);
        const QModelIndex i = m.fIndiceDe(fila, 2);
        f->elGrid->scrollTo(i);
        const QRect r = f->elGrid->visualRect(i);
        QTest::mouseClick(f->elGrid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(f->elGrid->viewport(), Qt::LeftButton, {}, r.center());
    };
    f->TaskPanel->pPulsa(0, 1);
    dobleClic(fFila(m, CeldaResumen::Lote, S("S1")));
    QVERIFY(pedidas.isEmpty());
    usuario::pClic(f->optDetallada);
    f->TaskPanel->pPulsa(0, 1);
    dobleClic(fFila(m, CeldaDetalle::Codigo, S("ES2")));
    dobleClic(fFila(m, CeldaDetalle::Codigo, S("ES1")));
    QCOMPARE(pedidas.size(), 2);
    QCOMPARE(pedidas[0].ventana, S("frmHistor"));
    QCOMPARE(pedidas[0].ElCodigo, S(" and Codigo = 'ES2'"));
    QVERIFY(pedidas[0].leLlaman && pedidas[0].fForm == f);
    QCOMPARE(pedidas[1].ventana, S("fGanado"));
    QCOMPARE(pedidas[1].ElCodigo, S(" Where Codigo = 'ES1'"));
    f->TaskPanel->pPulsa(1, 9);
    QCOMPARE(pedidas.size(), 3);
    QCOMPARE(pedidas[2].ventana, S("frmHistor"));
    QCOMPARE(pedidas[2].ElCodigo, S(" and Codigo = 'ES1'"));
    QVERIFY(!pedidas[2].leLlaman);
    for (const char* v : {"frmHistor", "fGanado"}) clsRegistroVentanas::pQuita(S(v));
}

// A process killed before the removal's commit: the imputations as they were.
void tst_consultagastos::eliminaProcesoMatado() {
    QVERIFY(fEstancia("ES1") && fEstancia("ES2"));
    QVERIFY(fImputa("ImpGastComun", "ES1", "0001", 10) && fImputa("ImpGastComun", "ES2", "0001", 10));
    const QStringList antes = fVolcadoComun();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {S("--retiene"), m_granja->fDatos().fCarpeta()});
    QVERIFY2(fEsperaLinea(&p, "retenido"), qPrintable(QString::number(p.exitCode())));
    p.kill();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(fVolcadoComun(), antes);
}

// The lots and their sub-groups: present animals per sex, exits on two dates with their
// cause, one lot code on two entry dates, a cause missing from Causas.
void tst_consultagastos::estructuraLotes() {
    const QDate hoy = QDate::currentDate();
    const QDate alta = hoy.addDays(-30);
    QVERIFY(fEstancia("A1", "L1", "M", QDate(), "CB", alta) && fEstancia("A2", "L1", "M", QDate(), "CB", alta));
    QVERIFY(fEstancia("A3", "L1", "H", QDate(), "CB", alta));
    QVERIFY(fEstancia("B1", "L2", "M", QDate(2024, 5, 1)) && fEstancia("B2", "L2", "M", QDate(2024, 6, 1), "CM"));
    QVERIFY(fEstancia("B3", "L2", "M", QDate(2024, 6, 1), "CM"));
    QVERIFY(fEstancia("B4", "L2", "M", QDate(2024, 7, 1), "XX"));  // a cause Causas lacks
    QVERIFY(fEstancia("C1", "L2", "M", QDate(), "CB", QDate(2024, 2, 1)));
    clsMensajesGuion guion;
    QPointer<frmConsGastosEstruc> f = fEstruc();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Consulta  Gastos/Ingresos"));
    f->TaskPanel->pPulsa(0, 1);
    const clsModeloReport& m = *f->elGrid->fModelo();
    QStringList cabeceras, previas, fechas, totales;
    for (int r = 0; r < m.fNumFilas(); ++r) {
        const QString t = m.fTexto(r, 1);
        if (t.startsWith(S("Animales"))) {
            cabeceras << t;
            previas << m.fPrevia(r);
            fechas << m.fTexto(r, 2);
        }
        if (m.fTexto(r, 3).startsWith(S(" Totales de Nº de Lote "))) totales << m.fTexto(r, 3);
    }
    QCOMPARE(cabeceras, (QStringList{S("Animales en vida 1"), S("Animales en vida 2"), S("Animales VENTA 1"),
                                     S("Animales MUERTE 2"), S("Animales  1"), S("Animales en vida 1")}));
    QCOMPARE(previas.at(0), S(" De sexo HEMBRA y raza de trabajo .: CRUZADO con 30 días de cebo"));
    QCOMPARE(fechas.at(2), S("Fecha de VENTA 01/05/2024"));
    QCOMPARE(fechas.at(0), QString());
    // an exit whose cause is not found shows empty cause texts
    QCOMPARE(fechas.at(4), S("Fecha de  01/07/2024"));
    // two lots of L2 (two entry dates): two sets of totals, each with its lot code
    QCOMPARE(totales, (QStringList{S(" Totales de Nº de Lote L1"), S(" Totales de Nº de Lote L2"),
                                   S(" Totales de Nº de Lote L2")}));
    // the caption of L2 of 10/01/2024: 4 entries, one sale, two deaths, the unknown cause in neither
    const QString caption = S("Nº de Lote L2 con fecha de alta.: 10/01/2024 y un total de animales de entrada de .: 4 "
                              "sacrificacos 1 muertos 2 quedando vivos .: 1");
    QVERIFY(fFila(m, 0, caption) >= 0);
    QCOMPARE(f->lblTotal->text(), S("Total  6"));
    QVERIFY(guion.dialogos().isEmpty());
    // a criterion narrows the sub-groups, not the counts
    f->chkHembras->setChecked(true);
    f->TaskPanel->pPulsa(0, 1);
    QCOMPARE(f->lblTotal->text(), S("Total  1"));
    QVERIFY(m.fTexto(0, 0).endsWith(S("quedando vivos .: 3")));
}

// A kind of concept that cannot be read: the statements go on without it, and the window tells
// it once the run has ended (the statements themselves show nothing while they write the grid).
void tst_consultagastos::estructuraConceptoIlegible() {
    QVERIFY(fEstructuraCompleta(S("('0001', '0001', 'ENTRADA', '01', '01', 'N'), ('0001', '0003', 'FECHA', '02', '01', 'N')")));
    QVERIFY(fEstancia("A1", "L1", "M", QDate(2024, 5, 1)));
    QVERIFY(fImputa("ImpGastComun", "A1", "0001", 40));
    clsConexionBD& con = gConFiches();
    const auto fRenombra = [&](const char* de, const char* a) {
        return con.fEjecuta(S("ALTER TABLE ImpGastExtra RENAME COLUMN ") + S(de) + S(" TO ") + S(a));
    };
    QVERIFY(fRenombra("Importe", "ImporteX"));
    auto vuelve = qScopeGuard([&] { QVERIFY(fRenombra("ImporteX", "Importe")); });
    clsMensajesGuion guion;
    QPointer<frmConsGastosEstruc> f = fEstruc();
    QVERIFY(f);
    guion.pEncola(Boton::Aceptar);
    f->TaskPanel->pPulsa(0, 1);
    QCOMPARE(guion.textos(), QStringList{S("Ocurrió un error en la carga de gastos por Fecha")});
    QCOMPARE(guion.dialogos().first().titulo, S("Error"));
    QCOMPARE(guion.dialogos().first().icono, Icono::Error);
    // the entry costs are still stated
    const clsModeloReport& m = *f->elGrid->fModelo();
    QVERIFY(fFila(m, 2, S("ENTRADA")) >= 0);
    QCOMPARE(f->lblTotal->text(), S("Total  1"));
}

void tst_consultagastos::estructuraVacia() {
    clsMensajesGuion guion;
    QPointer<frmConsGastosEstruc> f = fEstruc();
    f->TaskPanel->pPulsa(0, 1);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
    QCOMPARE(f->lblTotal->text(), S("Total  0"));
    // clearing the switch keeps the exit criteria's texts
    usuario::pClic(f->chkBenef);
    f->Campo[13]->setText(S("CB"));
    usuario::pClic(f->chkBenef);
    QCOMPARE(f->Campo[13]->text(), S("CB"));
    QVERIFY(!f->Campo[13]->isEnabled());
}

// A search whose read fails says so, rather than an empty grid that reads as nothing matching
// or lot captions with counts and causes of nothing; once the read works again the same search
// finds the animals.
void tst_consultagastos::lecturaFallida_data() {
    QTest::addColumn<bool>("estructura");  // the lot structure, else the imputed costs
    QTest::addColumn<bool>("compartida");  // a column of the shared tables, else of the farm file
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");
    QTest::newRow("imputed costs: the history") << false << false << S("HistGana") << S("SerieLote");
    QTest::newRow("lot structure: the lot list") << true << false << S("HistGana") << S("SerieLote");
    QTest::newRow("lot structure: the lots' counts") << true << true << S("Causas") << S("EsMuerte");
    QTest::newRow("lot structure: the exit causes") << true << true << S("Causas") << S("Nombre");
}
void tst_consultagastos::lecturaFallida() {
    QFETCH(bool, estructura);
    QFETCH(bool, compartida);
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QVERIFY(fEstancia("ES1"));
    QVERIFY(fEstancia("ES2", "S1", "M", QDate(2024, 5, 1)));
    QVERIFY(gConFiches().fEjecuta(
        S("INSERT INTO ImpGastComun (NumIden, Codigo, IdExp, Importe) VALUES ('ES1', '0001', '01', 10)")));
    clsMensajesGuion guion;
    QPointer<clsVentanaConsultaGastos> f;
    if (estructura) f = fEstruc();
    else f = fModi();
    QVERIFY(f);
    clsConexionBD& con = compartida ? gConTablas() : gConFiches();
    const auto fRenombra = [&](const QString& de, const QString& a) {
        return con.fEjecuta(S("ALTER TABLE ") + tabla + S(" RENAME COLUMN ") + de + S(" TO ") + a);
    };
    QVERIFY(fRenombra(columna, columna + S("X")));
    {
        auto vuelve = qScopeGuard([&] { QVERIFY(fRenombra(columna + S("X"), columna)); });
        guion.pEncola(Boton::Aceptar);
        f->TaskPanel->pPulsa(0, 1);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!guion.textos().first().trimmed().isEmpty());
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
    }
    guion.pLimpia();
    f->TaskPanel->pPulsa(0, 1);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    QVERIFY(f->elGrid->fModelo()->fNumFilas() > 0);
}

// The print: the farm's name, the title and the date on every page, "Pág n de N" below.
void tst_consultagastos::estructuraImprime() {
    for (int i = 0; i < 40; ++i) QVERIFY(fEstancia(qPrintable(S("P%1").arg(i, 2, 10, QChar('0'))), qPrintable(S("L%1").arg(i))));
    gConfiguracion().NombreExplotacion = S("  GRANJA PRUEBA ");
    QPointer<frmConsGastosEstruc> f = fEstruc();
    f->TaskPanel->pPulsa(0, 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("estructura.pdf"));
    f->pImprimeEstructuraLote(pdf);
    QProcess p;
    p.start(S("pdftotext"), {S("-layout"), pdf, S("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList paginas = texto.split(QChar('\f'), Qt::SkipEmptyParts);
    QVERIFY(paginas.size() >= 2);
    const int n = int(texto.count(S("INFORME DE GASTOS E INGRESOS")));
    QCOMPARE(n, int(texto.count(S("GRANJA PRUEBA"))));
    QVERIFY(texto.contains(S("Fecha..: ") + fDia(QDate::currentDate())));
    QVERIFY(texto.contains(S("Pág 1 de %1").arg(n)));
    QVERIFY(texto.contains(S("Pág %1 de %1").arg(n)));
}

// A history animal sold for 1200 that cost 900; a census animal of 30 days at the marked
// per-day rates; a purchase price left null.
// The print of three lots with every kind of cost and income, page by page (today's date in
// the page header written as "dd/mm/aaaa").
void tst_consultagastos::estructuraGolden() {
    clsConexionBD& c = gConFiches();
    QVERIFY(fEstructuraCompleta(S("('0001', '0001', 'ENTRADA', '01', '01', 'N'), ('0001', '0002', 'DIARIOS', '02', '01', 'N'), "
                                  "('0001', '0003', 'FECHA', '03', '01', 'N'), ('0001', '0004', 'COMPRA', '04', '01', 'A'), "
                                  "('0002', '0005', 'VENTAS', '01', '01', 'B'), ('0002', '0006', 'AYUDAS', '02', '01', 'N')")));
    struct Lote {
        const char* lote;
        QDate baja;
        int animales;
    };
    const Lote lotes[] = {{"L1", QDate(2024, 4, 19), 3}, {"L2", QDate(2024, 5, 1), 2}, {"L3", QDate(2024, 3, 1), 2}};
    int n = 0;
    for (const Lote& l : lotes)
        for (int i = 0; i < l.animales; ++i, ++n) {
            const QString a = S("GL%1").arg(n, 2, 10, QChar('0'));
            QVERIFY(m_granja->fAnimal(a, QDate(2024, 1, 10), l.baja, 400 + n, 20, S(l.lote)));
            QVERIFY(c.fEjecuta(S("INSERT INTO PesosSalida (Codigo, IdExp, GuiaBaja, PesoVivo, PesoCanal, PrecioKilo, "
                                 "PrecioKiloC) VALUES (?, '01', ?, ?, 0, 2, 0)"),
                               {a, S("GB") + a, 300.0 + n}));
            const QByteArray b = a.toLatin1();
            QVERIFY(fImputa("ImpGastComun", b.constData(), "0001", 12.5 + n));
            QVERIFY(fImputa("ImpGastVari", b.constData(), "0005", 1.25));
            QVERIFY(fImputa("ImpGastExtra", b.constData(), "0002", 7 + n, QDate(2024, 2, 1)));
            QVERIFY(fImputa("ImporteIngresosFecha", b.constData(), "0004", 30, QDate(2024, 2, 15)));
            QVERIFY(fImputa("ImpIngresoConstante", b.constData(), "0003", 0.5));
        }
    gConfiguracion().NombreExplotacion = S("GRANJA PRUEBA");
    clsMensajesGuion guion;
    QPointer<frmConsGastosEstruc> f = fEstruc();
    pClicTarea(f, 0, 1);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("estructura.pdf"));
    f->pImprimeEstructuraLote(pdf);
    QString texto = clsFicherosInforme::fTextoPdf(pdf);
    texto.replace(fDia(QDate::currentDate()), S("dd/mm/aaaa"));
    QString error;
    QVERIFY2(fComparaPaginas(fRutaPrueba(S("economics/referencias/EstructuraLotes.txt")), texto,
                             clsFicherosInforme::fPaginasPdf(pdf), error),
             qPrintable(error));
    QVERIFY(c.fEjecuta(S("DELETE FROM GrupoGastos")) && c.fEjecuta(S("DELETE FROM SubGrupoGastos")));
}

// The structure of every lot read in one pass equals, sub-group by sub-group, the statement of
// that sub-group's own selection: lots with several sexes and working breeds, animals present
// and exits on several dates, a sub-group without per-day imputations (the farm's rates), one
// lot code on two entry dates, and every kind of cost, income and computed amount.
void tst_consultagastos::estructuraUnaPasada() {
    clsConexionBD& c = gConFiches();
    QVERIFY(fEstructuraCompleta(S("('0001', '0001', 'ENTRADA', '01', '01', 'N'), ('0001', '0002', 'DIARIOS', '02', '01', 'N'), "
                                  "('0001', '0003', 'FECHA', '03', '01', 'N'), ('0001', '0004', 'COMPRA', '04', '01', 'A'), "
                                  "('0001', '0007', 'PORTES', '05', '01', 'E'), ('0001', '0008', 'PIENSO', '06', '01', 'P'), "
                                  "('0001', '0009', 'PORTE PIENSO', '07', '01', 'F'), "
                                  "('0002', '0005', 'VENTAS', '01', '01', 'B'), ('0002', '0006', 'AYUDAS', '02', '01', 'N')")));
    QVERIFY(c.fEjecuta(S("INSERT INTO GastoComun (Codigo, Nombre, IdExp, Grupo, Liquidacion) "
                         "VALUES ('0009', 'SANEAMIENTO', '01', '0001', 'S')")));
    struct Animal {
        const char *codigo, *lote, *sexo, *raza;
        QDate alta, baja;
        const char* causa;
        bool diarios;  // per-day items imputed
    };
    const QDate a1(2024, 1, 10), a2(2024, 2, 20);
    const Animal animales[] = {
        {"U01", "L1", "M", "T1", a1, {}, "CB", true},         {"U02", "L1", "M", "T1", a1, {}, "CB", true},
        {"U03", "L1", "H", "T2", a1, {}, "CB", false},        {"U04", "L1", "H", "T2", a1, {2024, 5, 1}, "CB", true},
        {"U05", "L1", "H", "T2", a1, {2024, 5, 1}, "CM", true}, {"U06", "L1", "M", "T1", a1, {2024, 6, 1}, "CM", true},
        {"U07", "L1", "M", "T2", a1, {2024, 6, 1}, "XX", true}, {"U08", "L2", "M", "T1", a1, {2024, 4, 1}, "CB", true},
        {"U09", "L2", "M", "T1", a2, {2024, 4, 1}, "CB", true}, {"U10", "L2", "H", "T1", a2, {}, "CB", false},
    };
    int n = 0;
    for (const Animal& a : animales) {
        clsEstancia e;
        e.codigo = S(a.codigo);
        e.lote = S(a.lote);
        e.sexo = S(a.sexo);
        e.razaTrabajo = S(a.raza);
        e.alta = a.alta;
        e.baja = a.baja;
        e.causaBaja = S(a.causa);
        QVERIFY(fEstancia(e));
        ++n;
        QVERIFY(c.fEjecuta(S("UPDATE HistGana SET PrecioCompra = ?, Transporte = ? WHERE Codigo = ?"),
                           {400.0 + n / 3.0, 20.5 + n, e.codigo}));
        QVERIFY(c.fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, Kilos, CosteKilos, CostePortes) "
                             "VALUES ('01', ?, ?, 'P1', 100, ?, ?)"),
                           {e.codigo, QDate(2024, 3, 1), 30.0 + n, 2.5 * n}));
        if (a.baja.isValid())
            QVERIFY(c.fEjecuta(S("INSERT INTO PesosSalida (Codigo, IdExp, GuiaBaja, PesoVivo, PesoCanal, PrecioKilo, "
                                 "PrecioKiloC) VALUES (?, '01', ?, ?, ?, 2, ?)"),
                               {e.codigo, S("GB") + e.codigo, 300.0 + n, n % 2 ? 0.0 : 180.0 + n, n % 2 ? 0.0 : 3.5}));
        const QByteArray b = e.codigo.toLatin1();
        QVERIFY(fImputa("ImpGastComun", b.constData(), "0001", 100.0 / 3 + n));
        if (n % 2) QVERIFY(fImputa("ImpGastComun", b.constData(), "0009", 7.25));
        if (a.diarios) QVERIFY(fImputa("ImpGastVari", b.constData(), "0005", 1.0 + 0.25 * (n % 3)));
        QVERIFY(fImputa("ImpGastExtra", b.constData(), "0002", 7 + n, QDate(2024, 2, 1)));
        QVERIFY(fImputa("ImporteIngresosFecha", b.constData(), "0004", 30, QDate(2024, 2, 15)));
        QVERIFY(fImputa("ImpIngresoConstante", b.constData(), "0003", 0.5 + 0.1 * n));
    }
    const QDate hoy(2024, 6, 15);
    clsMensajesGuion guion;
    clsModeloReport m;
    int subgrupos = 0;
    QString error;
    QVector<clsSubgrupoLote> filas;
    QVERIFY2(fEstructuraUnaPasada(hoy, m, subgrupos, filas, error), qPrintable(error));
    QCOMPARE(subgrupos, int(filas.size()));
    QVERIFY(subgrupos >= 8);
    const auto celdas = [](const clsModeloReport& g, int r) {
        QStringList t;
        for (int col = 1; col < 5; ++col) t << g.fTexto(r, col) + S("|") + g.fValor(r, col).toString();
        return t.join(S(" ; "));
    };
    int r = 0, bloques = 0, filasComparadas = 0;
    for (const clsSubgrupoLote& s : filas) {
        while (r < m.fNumFilas() && !m.fTexto(r, 1).startsWith(S("Animales"))) ++r;
        QVERIFY(r < m.fNumFilas());
        const QString caption = m.fTexto(r, 0);
        ++r;
        clsModeloReport propio;
        pEstadoSubgrupo(s, caption, hoy, propio);
        QVERIFY(propio.fNumFilas() > 4);
        for (int i = 0; i < propio.fNumFilas(); ++i, ++r) {
            QVERIFY(r < m.fNumFilas());
            QCOMPARE(celdas(m, r), celdas(propio, i));
            ++filasComparadas;
        }
        ++bloques;
    }
    QCOMPARE(bloques, int(filas.size()));
    QVERIFY(filasComparadas > 8 * 10);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    QVERIFY(c.fEjecuta(S("DELETE FROM GrupoGastos")) && c.fEjecuta(S("DELETE FROM SubGrupoGastos")));
}

// An animal that came back: a stay in L1 and a later one in L2, each with a by-date cost, a
// by-date income and feed of its own; each stay's block counts its own, by both reads of the
// structure (every lot in one pass, and the statement of the stay's own selection).
void tst_consultagastos::estructuraVuelta() {
    clsConexionBD& c = gConFiches();
    QVERIFY(fEstructuraCompleta(S("('0001', '0003', 'FECHA', '01', '01', 'N'), ('0001', '0008', 'PIENSO', '02', '01', 'P'), "
                                  "('0002', '0006', 'AYUDAS', '01', '01', 'N')")));
    clsEstancia primera;
    primera.codigo = S("R1");
    primera.lote = S("L1");
    primera.baja = QDate(2024, 3, 1);
    QVERIFY(fEstancia(primera));
    QVERIFY(fEstancia("R1", "L2", "M", QDate(), "CB", QDate(2024, 5, 1)));
    struct Cifras {
        const char* lote;
        QDate dia;
        double coste, ingreso, pienso;
    };
    const Cifras estancias[] = {{"L1", QDate(2024, 2, 10), 11, 30, 5}, {"L2", QDate(2024, 5, 20), 22, 40, 7}};
    for (const Cifras& e : estancias) {
        QVERIFY(fImputa("ImpGastExtra", "R1", "0002", e.coste, e.dia));
        QVERIFY(fImputa("ImporteIngresosFecha", "R1", "0004", e.ingreso, e.dia));
        QVERIFY(c.fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, Kilos, CosteKilos, "
                             "CostePortes) VALUES ('01', 'R1', ?, 'P1', 10, ?, 0)"),
                           {e.dia, e.pienso}));
    }
    const QDate hoy(2024, 6, 15);
    clsMensajesGuion guion;
    clsModeloReport m;
    int subgrupos = 0;
    QString error;
    QVector<clsSubgrupoLote> filas;
    QVERIFY2(fEstructuraUnaPasada(hoy, m, subgrupos, filas, error), qPrintable(error));
    QCOMPARE(filas.size(), 2);
    // the amounts of a grid by lot (its caption in column 0) and line caption
    const auto fImportes = [](const clsModeloReport& g, QHash<QString, double>& r) {
        for (int i = 0; i < g.fNumFilas(); ++i)
            for (const char* lote : {"L1", "L2"})
                if (g.fTexto(i, 0).startsWith(S("Nº de Lote ") + S(lote) + S(" ")) && !g.fTexto(i, 3).isEmpty())
                    r.insert(S(lote) + S("|") + g.fTexto(i, 3), g.fValor(i, 4).toDouble());
    };
    QHash<QString, double> unaPasada, propias;
    fImportes(m, unaPasada);
    for (const clsSubgrupoLote& s : filas) {
        clsModeloReport propio;
        pEstadoSubgrupo(s, S("Nº de Lote ") + s.lote + S(" "), hoy, propio);
        fImportes(propio, propias);
    }
    for (const QHash<QString, double>* leidas : {&unaPasada, &propias})
        for (const Cifras& e : estancias) {
            const QString lote = S(e.lote) + S("|");
            QCOMPARE(leidas->value(lote + S("VETERINARIO"), -1), e.coste);
            QCOMPARE(leidas->value(lote + S("AYUDA PAC"), -1), e.ingreso);
            QCOMPARE(leidas->value(lote + S("IMPORTE DE PIENSO"), -1), e.pienso);
        }
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    QVERIFY(c.fEjecuta(S("DELETE FROM GrupoGastos")) && c.fEjecuta(S("DELETE FROM SubGrupoGastos")));
}

// Every criterion of the three panels on its own column: an animal that left (K1: its entry and
// exit lines) and one present (K2: its entry line and census row), alike in every criterion;
// each field filled with their value finds them, with another value finds none.
void tst_consultagastos::criteriosCadaCampo() {
    clsConexionBD& c = gConFiches();
    const QString linea = S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, NumAbre, "
                            "CausaAlta, Raza, NumLote, Procedencia, GuiaAlta, ClavControl, FecNac, Sexo, SerieLote, CausaBaja, "
                            "Destino, GuiaBaja) VALUES (?, 1, ?, '01', ?, ?, ?, 'AB1', 'CA', 'R1', 'C1', 'P1', 'GA1', 'KC', ?, "
                            "'H', 'L9', ?, ?, ?)");
    const QDate alta(2024, 1, 10), baja(2024, 4, 19), nacido(2023, 5, 5);
    QVERIFY(c.fEjecuta(linea, {1, S("K1"), S("A"), alta, QVariant(), nacido, QVariant(), QVariant(), QVariant()}));
    QVERIFY(c.fEjecuta(linea, {2, S("K1"), S("B"), alta, baja, nacido, S("CB"), S("D1"), S("GB1")}));
    QVERIFY(c.fEjecuta(linea, {3, S("K2"), S("A"), alta, QVariant(), nacido, QVariant(), QVariant(), QVariant()}));
    QVERIFY(c.fEjecuta(S("INSERT INTO Ganado (Codigo, IdExp, NumAbre, CausaAlt, Raza, NumLote, Procedencia, GuiaAlta, "
                         "ClavControl, FechaNac, FechaAlt, Macho, SerieLote) VALUES ('K2', '01', 'AB1', 'CA', 'R1', 'C1', "
                         "'P1', 'GA1', 'KC', ?, ?, 'H', 'L9')"),
                       {nacido, alta}));
    // a criterion: a text, a range of dates ("from-to"), or the sex, the years and months
    enum Que { Codigo, NumAbre, CausaAlta, Raza, Corral, Procedencia, GuiaAlta, ClavControl, Nac, Alta, SerieLote,
               CausaBaja, Destino, GuiaBaja, Baja, Sexo, Anio, Mes, AnioBaja, MesBaja };
    struct Criterio {
        Que que;
        const char *si, *no;
    };
    const auto fRellena = [](auto& filtro, const Criterio& k, bool si) {
        using A = clsFiltroAnimalGastos;
        A& f = filtro.animal;
        const QString v = S(si ? k.si : k.no);
        const auto fechas = [&](QDate A::*desde, QDate A::*hasta) {
            f.*desde = QDate::fromString(v.section(QChar('-'), 0, 0), S("dd/MM/yyyy"));
            f.*hasta = QDate::fromString(v.section(QChar('-'), 1, 1), S("dd/MM/yyyy"));
        };
        QString A::*const textos[] = {&A::codigo, &A::numAbre, &A::causaAlta, &A::raza, &A::corral, &A::procedencia,
                                      &A::guiaAlta, &A::clavControl};
        switch (k.que) {
        case Nac: fechas(&A::nacDesde, &A::nacHasta); break;
        case Alta: fechas(&A::altaDesde, &A::altaHasta); break;
        case Baja: fechas(&A::bajaDesde, &A::bajaHasta); break;
        case SerieLote: f.serieLote = v; break;
        case CausaBaja: f.causaBaja = v; break;
        case Destino: f.destino = v; break;
        case GuiaBaja: f.guiaBaja = v; break;
        case Sexo: f.sexo = v; break;
        case Anio: f.anio = v.toInt(); break;
        case Mes: f.mes = v.toInt(); break;
        case AnioBaja: f.anioBaja = v.toInt(); break;
        case MesBaja: f.mesBaja = v.toInt(); break;
        default: f.*textos[k.que] = v;
        }
    };
    const auto fCuenta = [&c](const QString& sql, const QVariantList& valores) {
        clsLectorFilas q(c, sql, valores);
        if (!q.fValida()) return -1;
        QSet<QString> codigos;
        while (q.fSiguiente()) codigos.insert(q.fTexto(0));
        return q.fError().isEmpty() ? int(codigos.size()) : -1;
    };
    const char* enero = "01/01/2024-31/01/2024";
    const char* febrero = "01/02/2024-29/02/2024";
    const char* nace = "01/05/2023-31/05/2023";
    const char* abril = "01/04/2024-30/04/2024";
    const Criterio comunes[] = {{NumAbre, "AB1", "ZZ"}, {CausaAlta, "CA", "ZZ"}, {Raza, "R1", "ZZ"},
                                {Corral, "C1", "ZZ"},   {Procedencia, "P1", "ZZ"}, {GuiaAlta, "GA1", "ZZ"},
                                {Sexo, "H", "M"},       {Anio, "2024", "2023"},   {Mes, "1", "2"},
                                {ClavControl, "KC", "ZZ"}, {Nac, nace, febrero},  {Alta, enero, febrero},
                                {SerieLote, "L9", "ZZ"}};
    const Criterio bajas[] = {{AnioBaja, "2024", "2023"}, {MesBaja, "4", "5"}};
    // each criterion filled with the animals' value, then with another: `cuenta` the animals the
    // filter finds, `esperado` how many the value should find
    const auto fComprueba = [&](const auto& base, const QVector<Criterio>& cs, const auto& cuenta,
                                const std::function<int(const Criterio&)>& esperado, const QString& que) {
        for (const Criterio& k : cs)
            for (const bool si : {true, false}) {
                auto f = base;
                fRellena(f, k, si);
                QVERIFY2(cuenta(f) == (si ? esperado(k) : 0), qPrintable(que + S(" criterio %1").arg(int(k.que))));
            }
    };
    const auto uno = [](const Criterio&) { return 1; };
    // the exit criteria, on the exit line
    const QVector<Criterio> salida = {{CausaBaja, "CB", "ZZ"}, {Destino, "D1", "ZZ"}, {Baja, abril, febrero},
                                      {GuiaBaja, "GB1", "ZZ"}, bajas[0],              bajas[1]};
    // the capture selection: the history's exit lines (K1), the census's entry lines (K2)
    for (const bool historico : {true, false}) {
        QVector<Criterio> cs(std::begin(comunes), std::end(comunes));
        cs << Criterio{Codigo, historico ? "K1" : "K2", "ZZ"};
        if (historico) cs << salida;
        clsFiltroGastos base;
        base.historico = historico;
        fComprueba(base, cs, [&](const clsFiltroGastos& f) {
            QString sql;
            QVariantList v;
            pSQLSeleccionGastos(f, c, S("01"), sql, v);
            return fCuenta(sql, v);
        }, uno, S("captura %1").arg(historico));
    }
    // the cost queries: the entry lines of both, the exit criteria on K1's exit line
    QVector<Criterio> cs(std::begin(comunes), std::end(comunes));
    cs << Criterio{Codigo, "K1", "ZZ"} << salida;
    fComprueba(clsFiltroConsultaGastos(), cs, [](const clsFiltroConsultaGastos& f) {
        QVector<clsSubgrupoLote> filas;
        QString error;
        if (!fLeeSubgruposLote(f, filas, error)) return -1;
        int animales = 0;
        for (const clsSubgrupoLote& x : filas) animales += x.animales;
        return animales;
    }, [](const Criterio& k) {
        return k.que == Codigo || k.que == CausaBaja || k.que == Destino || k.que == GuiaBaja || k.que == Baja ||
                       k.que == AnioBaja || k.que == MesBaja
                   ? 1
                   : 2;
    }, S("consulta"));
    // the profit query: the history's exit lines (K1), the census rows (K2)
    const auto fBeneficios = [&](const clsFiltroBeneficios& f) {
        QString sql;
        QVariantList v;
        pSQLBeneficios(f, c, S("01"), sql, v);
        return fCuenta(sql, v);
    };
    for (const bool historico : {true, false}) {
        QVector<Criterio> cs(std::begin(comunes), std::end(comunes));
        cs << Criterio{Codigo, historico ? "K1" : "K2", "ZZ"};
        if (historico) cs << salida;
        clsFiltroBeneficios base;
        base.historico = historico;
        fComprueba(base, cs, fBeneficios, uno, S("beneficio %1").arg(historico));
    }
    // the census profit query passes over the exit criteria
    clsFiltroBeneficios f;
    f.animal.causaBaja = S("ZZ");
    f.animal.anioBaja = 2023;
    QCOMPARE(fBeneficios(f), 1);
}

// Each criterion typed into its field of the two panels (the imputed costs query and the profit
// query, its exit criteria switched on): of two animals that left, unlike in every criterion,
// the one whose value is typed.
void tst_consultagastos::filtrosTecleados_data() {
    QTest::addColumn<bool>("beneficios");
    QTest::addColumn<QStringList>("tecleado");  // "field=text"
    struct Caso {
        const char* nombre;
        QStringList modi, benef;
    };
    const Caso casos[] = {
        {"código", {S("0=ES0000000002")}, {S("0=ES0000000002")}},
        {"número abreviado", {S("1=0002")}, {S("1=0002")}},
        {"causa de alta", {S("2=CX")}, {S("2=CX")}},
        {"raza", {S("3=R2")}, {S("3=R2")}},
        {"corral", {S("4=C2")}, {S("4=C2")}},
        {"procedencia", {S("5=P2")}, {S("5=P2")}},
        {"guía de alta", {S("6=GA2")}, {S("6=GA2")}},
        {"clave de control", {S("7=KX")}, {S("8=KX")}},
        {"fechas de nacimiento", {S("8=01/01/2022"), S("9=31/12/2022")}, {S("9=01/01/2022"), S("10=31/12/2022")}},
        {"fechas de alta", {S("10=01/02/2024"), S("11=29/02/2024")}, {S("11=01/02/2024"), S("12=29/02/2024")}},
        {"lote", {S("12=L8")}, {S("23=L8")}},
        {"causa de baja", {S("13=CM")}, {S("20=CM")}},
        {"destino", {S("14=D2")}, {S("19=D2")}},
        {"guía de baja", {S("15=GB2")}, {S("7=GB2")}},
        {"fechas de baja", {S("16=01/06/2024"), S("17=30/06/2024")}, {S("21=01/06/2024"), S("22=30/06/2024")}},
    };
    for (const Caso& c : casos) {
        QTest::newRow((S("costes: ") + S(c.nombre)).toUtf8().constData()) << false << c.modi;
        QTest::newRow((S("beneficios: ") + S(c.nombre)).toUtf8().constData()) << true << c.benef;
    }
}
void tst_consultagastos::filtrosTecleados() {
    QFETCH(bool, beneficios);
    QFETCH(QStringList, tecleado);
    clsConexionBD& c = gConFiches();
    clsConexionBD& t = gConTablas();
    for (const char* sql : {"DELETE FROM Causas WHERE Codigo IN ('CA', 'CX')", "DELETE FROM Razas WHERE Codigo IN ('R1', 'R2')",
                            "DELETE FROM Procedencias WHERE Codigo IN ('P1', 'P2', 'D1', 'D2')",
                            "DELETE FROM Claves WHERE Codigo IN ('KC', 'KX')",
                            "INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('CA', 'COMPRA', 'N'), ('CX', 'NACIDO', 'N')",
                            "INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'RETINTA'), ('R2', 'LIMUSIN')",
                            "INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'UNO'), ('P2', 'DOS'), ('D1', 'TRES'), "
                            "('D2', 'CUATRO')",
                            "INSERT INTO Claves (Codigo, Nombre) VALUES ('KC', 'CEBO'), ('KX', 'RECRIA')"})
        QVERIFY2(t.fEjecuta(S(sql)), qPrintable(t.fUltimaDescripcion()));
    const QString linea = S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, NumAbre, "
                            "CausaAlta, Raza, NumLote, Procedencia, GuiaAlta, ClavControl, FecNac, Sexo, SerieLote, CausaBaja, "
                            "Destino, GuiaBaja) VALUES (?, 1, ?, '01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'M', ?, ?, ?, ?)");
    // the two animals' lines: entry and exit, each exit line with the stay's entry data
    const QVariantList uno = {S("ES0000000001"), QDate(2024, 1, 10), QDate(2024, 4, 19), S("0001"), S("CA"), S("R1"),
                              S("C1"), S("P1"), S("GA1"), S("KC"), QDate(2023, 5, 5), S("L9"), S("CB"), S("D1"), S("GB1")};
    const QVariantList dos = {S("ES0000000002"), QDate(2024, 2, 10), QDate(2024, 6, 19), S("0002"), S("CX"), S("R2"),
                              S("C2"), S("P2"), S("GA2"), S("KX"), QDate(2022, 5, 5), S("L8"), S("CM"), S("D2"), S("GB2")};
    int hoja = 0;
    for (const QVariantList& a : {uno, dos}) {
        QVariantList alta = a, baja = a;
        alta.insert(1, S("A"));
        alta[3] = QVariant();
        for (int i : {13, 14, 15}) alta[i] = QVariant();
        baja.insert(1, S("B"));
        QVERIFY2(c.fEjecuta(linea, QVariantList{++hoja} + alta), qPrintable(c.fUltimaDescripcion()));
        QVERIFY2(c.fEjecuta(linea, QVariantList{++hoja} + baja), qPrintable(c.fUltimaDescripcion()));
        QVERIFY(fImputa("ImpGastComun", qPrintable(a[0].toString()), "0001", 10));
    }
    clsMensajesGuion guion;
    QPointer<clsVentanaConsultaGastos> f;
    if (beneficios) f = fBenef();
    else f = fModi();
    QVERIFY(f);
    if (!beneficios) usuario::pClic(qobject_cast<frmConsModiGastos*>(f.data())->optDetallada);
    usuario::pClic(f->chkBenef);
    // the animals listed
    const auto fListados = [&]() {
        QStringList codigos;
        if (beneficios) {
            pClicTarea(f, 0, 1);
            codigos = fLineas(qobject_cast<frmConsGastos*>(f.data())).keys();
        } else {
            f->TaskPanel->pPulsa(0, 1);
            const clsModeloReport& m = *f->elGrid->fModelo();
            for (int r = 0; r < m.fNumFilas(); ++r)
                if (!fEsCabeceraImputacion(m, r, false)) codigos << m.fTexto(r, CeldaDetalle::Codigo);
        }
        codigos.sort();
        return codigos;
    };
    QCOMPARE(fListados(), (QStringList{S("ES0000000001"), S("ES0000000002")}));
    if (beneficios) {
        // the profit query adds what it lists: shown anew
        pClicTarea(f, 0, 2);
    }
    for (const QString& campo : tecleado) {
        QLineEdit* e = f->Campo[campo.section(QLatin1Char('='), 0, 0).toInt()];
        QVERIFY(e->isEnabled());
        e->setFocus();
        e->selectAll();
        usuario::pTeclea(campo.section(QLatin1Char('='), 1));
        usuario::pTecla(Qt::Key_Tab);
    }
    QCOMPARE(fListados(), QStringList{S("ES0000000002")});
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" | "))));
    f->close();
}

void tst_consultagastos::beneficiosFiguras() {
    QVERIFY(fVendido("HV1", 800, 100, 1200));
    QVERIFY(m_granja->fAnimal(S("CE1"), QDate::currentDate().addDays(-30), QDate(), 0, 0, S("L1")));
    QVERIFY(m_granja->fAnimal(S("CE2"), QDate::currentDate().addDays(-30), QDate(), 0, 0, S("L1")));
    QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET PrecioCompra = NULL, Transporte = 35 WHERE Codigo = 'CE2'")));
    QVERIFY(m_granja->fGastoVariable(S("0001"), 2.0, S("S")));
    QVERIFY(m_granja->fGastoVariable(S("0002"), 5.0, S("N")));
    clsMensajesGuion guion;
    QPointer<frmConsGastos> f = fBenef();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Consulta  Gastos/Beneficios"));
    QCOMPARE(f->Grid->columnCount(), 19);
    QCOMPARE(f->Grid->horizontalHeaderItem(17)->text(), S("% Beneficio"));
    QVERIFY(!f->chkBenef->isChecked() && !f->Campo[7]->isEnabled());
    // the census
    pClicTarea(f, 0, 1);
    QHash<QString, QStringList> l = fLineas(f);
    QCOMPARE(l.size(), 2);
    QCOMPARE(l[S("CE1")].at(10), S("30"));
    QCOMPARE(l[S("CE1")].at(11), S("60,00"));
    QCOMPARE(l[S("CE1")].at(17), S("-100,00 %"));
    QCOMPARE(l[S("CE2")].at(6), S("35,00"));
    QCOMPARE(f->lblTotal->text(), S("Total  2"));
    // the history
    pClicTarea(f, 0, 2);
    usuario::pClic(f->chkBenef);
    QCOMPARE(usuario::fFoco(), f->Campo[7]);
    pClicTarea(f, 0, 1);
    l = fLineas(f);
    QCOMPARE(l.size(), 1);
    QCOMPARE(l[S("HV1")].at(6), S("900,00"));
    QCOMPARE(l[S("HV1")].at(15), S("1.200,00"));
    QCOMPARE(l[S("HV1")].at(18), S("300,00"));
    QCOMPARE(l[S("HV1")].at(17), S("25,00 %"));
    QCOMPARE(l[S("HV1")].at(4), S("19/04/2024"));
    QCOMPARE(l[S("HV1")].at(10), S("100"));
    QVERIFY(guion.dialogos().isEmpty());
}

// Two runs adding animals of 10, 20 and 30 %: the mean, the count; the same run again adds
// nothing; a run that finds nothing leaves the grid.
void tst_consultagastos::beneficiosAcumula() {
    QVERIFY(fVendido("HA1", 900, 0, 1000) && fVendido("HA2", 800, 0, 1000));
    QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET SerieLote = 'L2' WHERE Codigo = 'HA2'")));
    QVERIFY(fVendido("HA3", 700, 0, 1000));
    QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET SerieLote = 'L3' WHERE Codigo = 'HA3'")));
    QPointer<frmConsGastos> f = fBenef();
    usuario::pClic(f->chkBenef);
    f->Campo[23]->setText(S("L1"));
    pClicTarea(f, 0, 1);
    f->Campo[23]->setText(S("L2"));
    pClicTarea(f, 0, 1);
    QCOMPARE(fTotal(f, 17), S("15,00 %"));
    f->Campo[23]->clear();
    pClicTarea(f, 0, 1);
    QCOMPARE(fLineas(f).size(), 3);
    QCOMPARE(fTotal(f, 17), S("20,00 %"));
    QCOMPARE(fTotal(f, 18), S("600,00"));
    QCOMPARE(fTotal(f, 15), S("3.000,00"));
    QCOMPARE(f->lblTotal->text(), S("Total  3"));
    const int filas = f->Grid->rowCount();
    pClicTarea(f, 0, 1);
    QCOMPARE(f->Grid->rowCount(), filas);
    QCOMPARE(f->lblTotal->text(), S("Total  3"));
    f->Campo[23]->setText(S("NADA"));
    pClicTarea(f, 0, 1);
    QCOMPARE(f->Grid->rowCount(), filas);
    QCOMPARE(fTotal(f, 17), S("20,00 %"));
}

// An animal that left, came back and left again on the same day: its history line is the later
// stay's (its entry and its price), whichever order the two exit lines were written in.
void tst_consultagastos::beneficiosMismaSalida() {
    const QDate salida(2024, 3, 1);
    for (const bool primeroUltima : {true, false}) {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM CLineGan")));
        const auto estancia = [&](bool ultima) {
            return m_granja->fAnimal(S("HS1"), ultima ? salida : QDate(2024, 1, 10), salida, ultima ? 700 : 500, 0,
                                     S("L1"), ultima ? S("GB2") : S("GB1"));
        };
        QVERIFY(estancia(primeroUltima));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM CLineGan")));  // (one sale line a stay is no matter here)
        QVERIFY(estancia(!primeroUltima));
        clsFiltroBeneficios f;
        f.historico = true;
        QSet<QString> vistos;
        QVector<clsBeneficioAnimal> lineas;
        QString error;
        QVERIFY2(fLeeBeneficios(f, vistos, lineas, error, QDate(2024, 6, 15)), qPrintable(error));
        QCOMPARE(lineas.size(), 1);
        QCOMPARE(lineas.first().alta, salida);
        QCOMPARE(lineas.first().inicial, 700.0);
    }
}

// Deleting the line of an animal with by-date costs 50 from a total of 80 leaves 30; a
// separator row is not deleted; the last line gone leaves zeros.
void tst_consultagastos::beneficiosBorraLinea() {
    QVERIFY(fVendido("HB1", 0, 0, 0) && fVendido("HB2", 0, 0, 0));
    QVERIFY(fImputa("ImpGastExtra", "HB1", "0002", 50, QDate(2024, 2, 1)));
    QVERIFY(fImputa("ImpGastExtra", "HB2", "0002", 30, QDate(2024, 2, 1)));
    QPointer<frmConsGastos> f = fBenef();
    usuario::pClic(f->chkBenef);
    pClicTarea(f, 0, 1);
    QCOMPARE(fTotal(f, 13), S("80,00"));
    int fila = -1;
    for (int r = 0; r < f->Grid->rowCount(); ++r)
        if (f->Grid->item(r, 0) && f->Grid->item(r, 0)->text() == QLatin1String("HB1")) fila = r;
    QVERIFY(fila >= 0);
    // a separator row (the line's, one step down): nothing
    QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, f->Grid->visualItemRect(f->Grid->item(fila, 1)).center());
    QTest::keyClick(f->Grid, Qt::Key_Down);
    QCOMPARE(f->Grid->currentRow(), fila + 1);
    pClicTarea(f, 0, 3);
    QCOMPARE(fLineas(f).size(), 2);
    QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, f->Grid->visualItemRect(f->Grid->item(fila, 1)).center());
    pClicTarea(f, 0, 3);
    QCOMPARE(fLineas(f).size(), 1);
    QCOMPARE(fTotal(f, 13), S("30,00"));
    QCOMPARE(fTotal(f, 18), S("-30,00"));
    QCOMPARE(f->lblTotal->text(), S("Total  1"));
    fila = -1;
    for (int r = 0; r < f->Grid->rowCount(); ++r)
        if (f->fTipoFila(r) == frmConsGastos::Animal) fila = r;
    QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, f->Grid->visualItemRect(f->Grid->item(fila, 1)).center());
    pClicTarea(f, 0, 3);
    QCOMPARE(fTotal(f, 13), S("0,00"));
    QCOMPARE(fTotal(f, 17), S("0,00 %"));
    QCOMPARE(f->lblTotal->text(), S("Total  0"));
}

// LLlisBenef of 25 animals over the session's TempBenef, page by page.
void tst_consultagastos::beneficiosImprime() {
    for (int i = 0; i < 25; ++i)
        QVERIFY(fVendido(qPrintable(S("ES%1").arg(100 + i)), 500 + i, 10, 700 + 3 * i));
    gConfiguracion().NombreExplotacion = S("  GRANJA PRUEBA ");
    clsMensajesGuion guion;
    QPointer<frmConsGastos> f = fBenef();
    usuario::pClic(f->chkBenef);
    // nothing to print on an empty grid
    QVERIFY(!f->pImprimeBenef());
    pClicTarea(f, 0, 1);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(S("benef"));
    QVERIFY(f->pImprimeBenef(ruta));
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    QCOMPARE(m_granja->fCuenta(S("SELECT COUNT(*) FROM TempBenef")), 25);
    const QString texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
    QVERIFY(texto.contains(S("GRANJA PRUEBA")));
    QString error;
    QVERIFY2(fComparaPaginas(fRutaPrueba(S("economics/referencias/LLlisBenef.txt")), texto,
                             clsFicherosInforme::fPaginasPdf(ruta + S(".pdf")), error),
             qPrintable(error));
}

// The figures of many animals read in one pass against the calculator animal by animal: census
// and history animals, an animal that came back (two stays, two prices), an entry line stored
// at a time of day (the calculator's date never meets it), amounts left Null, sales by live
// and by carcass weight, feed, current rates marked and not, a code written in other letters,
// and another farm's rows on the same codes. Every figure of every stay, and the profit lines built on them.
void tst_consultagastos::cifrasUnaPasada_data() {
    QTest::addColumn<bool>("historico");
    QTest::addColumn<QString>("lote");
    QTest::newRow("census") << false << QString();
    QTest::newRow("history") << true << QString();
    QTest::newRow("history of one lot") << true << S("L2");
    QTest::newRow("census of one lot") << false << S("L2");
}

void tst_consultagastos::cifrasUnaPasada() {
    QFETCH(bool, historico);
    QFETCH(QString, lote);
    clsConexionBD& c = gConFiches();
    struct Estancia {
        const char *codigo, *lote;
        QDate alta, baja;
        double precio, transporte, vivo, canal;
    };
    const QDate hoy(2024, 6, 15);
    const Estancia estancias[] = {
        {"K01", "L1", {2024, 1, 10}, {}, 400.0 / 3, 20.1, 0, 0},
        {"K02", "L1", {2024, 1, 10}, {2024, 5, 1}, 350.25, 15.5, 301.7, 0},
        {"K03", "L2", {2024, 2, 20}, {2024, 5, 2}, 410, 0, 299.3, 181.4},
        {"K04", "L2", {2023, 3, 1}, {2023, 6, 1}, 200, 9, 250, 0},
        {"K04", "L2", {2024, 1, 10}, {}, 300, 11, 0, 0},
        {"K05", "L2", {2024, 1, 10}, {2024, 4, 1}, 500, 30, 280, 160},
        {"K06", "L1", {2024, 3, 3}, {2024, 3, 3}, 0, 0, 0, 0},
    };
    for (const Estancia& e : estancias) {
        QVERIFY(m_granja->fAnimal(S(e.codigo), e.alta, e.baja, e.precio, e.transporte, S(e.lote),
                                  S("GB") + S(e.codigo) + e.alta.toString(S("yy"))));
        if (e.vivo != 0)
            QVERIFY(c.fEjecuta(S("INSERT INTO PesosSalida (Codigo, IdExp, GuiaBaja, PesoVivo, PesoCanal, PrecioKilo, "
                                 "PrecioKiloC) VALUES (?, '01', ?, ?, ?, 1.9, 3.3)"),
                               {S(e.codigo), S("GB") + S(e.codigo) + e.alta.toString(S("yy")), e.vivo, e.canal}));
    }
    // K05's lines entered at half past eight
    QVERIFY(c.fEjecuta(S("UPDATE HistGana SET FechaAlta = ? WHERE Codigo = 'K05'"),
                       {QDateTime(QDate(2024, 1, 10), QTime(8, 30))}));
    int n = 0;
    for (const char* a : {"K01", "K02", "K03", "K04", "K05"}) {
        ++n;
        QVERIFY(fImputa("ImpGastComun", a, "0001", 100.0 / 3 + n));
        QVERIFY(fImputa("ImpGastComun", a, "0009", 0.1 * n));
        if (n != 1) QVERIFY(fImputa("ImpGastVari", a, "0005", 1.0 / 3 + 0.25 * n));
        QVERIFY(fImputa("ImpGastVari", a, "0006", 0.7));
        QVERIFY(fImputa("ImpGastExtra", a, "0002", 7.3 + n, QDate(2024, 2, 1)));
        QVERIFY(fImputa("ImpGastExtra", a, "0003", 0.15 * n, QDate(2024, 3, 1)));
        QVERIFY(c.fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, Kilos, CosteKilos, "
                             "CostePortes) VALUES ('01', ?, ?, 'P1', 100, ?, ?), ('01', ?, ?, 'P2', 50, ?, ?)"),
                           {S(a), QDate(2024, 3, 1), 30.1 + n, 2.5 * n, S(a), QDate(2024, 4, 1), 0.3, 1.1}));
        // the same codes on the other farm
        QVERIFY(c.fEjecuta(S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES (?, '0001', 999, '02')"),
                           {S(a)}));
        QVERIFY(c.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, PrecioCompra) "
                             "VALUES (?, 1, ?, '02', 'A', ?, 777)"),
                           {900 + n, S(a), QDate(2024, 1, 10)}));
    }
    // a code written in other letters is the same animal's
    QVERIFY(fImputa("ImpGastComun", "k03", "0007", 2.5));
    QVERIFY(fImputa("ImpGastExtra", "k04", "0007", 1.25, QDate(2024, 2, 1)));
    // K04's first stay has its own dated cost and feed
    QVERIFY(fImputa("ImpGastExtra", "K04", "0002", 4.4, QDate(2023, 4, 1)));
    QVERIFY(c.fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, Kilos, CosteKilos, "
                         "CostePortes) VALUES ('01', 'K04', ?, 'P1', 80, 24.2, 1.3)"),
                       {QDate(2023, 4, 1)}));
    // amounts left Null
    QVERIFY(c.fEjecuta(S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES ('K06', '0001', NULL, '01')")));
    QVERIFY(c.fEjecuta(S("INSERT INTO ImpGastVari (NumIden, Codigo, Importe, IdExp) VALUES ('K06', '0001', NULL, '01')")));
    QVERIFY(m_granja->fGastoVariable(S("0001"), 1.0 / 3, S("S")));
    QVERIFY(m_granja->fGastoVariable(S("0002"), 0.45, S("S")));
    QVERIFY(m_granja->fGastoVariable(S("0003"), 5.0, S("N")));

    // every stay, every figure, both ways; and a stay that is no stay
    clsSeleccionGastos seleccion;
    if (!lote.isEmpty())
        seleccion = clsSeleccionGastos::fDeConsulta("SELECT Codigo, SerieLote FROM HistGana WHERE IdExp = ?", {S("01")},
                                                    " and Hist.SerieLote = ?", {lote});
    clsCifrasAnimales cifras;
    QString error;
    QVERIFY2(cifras.fLee(seleccion, 127, error), qPrintable(error));
    QVector<std::tuple<QString, QString, QString>> casos;
    for (const Estancia& e : estancias)
        casos.append({S(e.codigo), fDia(e.alta), fDia(e.baja.isValid() ? e.baja : hoy)});
    casos.append({S("K02"), fDia(QDate(2024, 1, 11)), fDia(hoy)});
    casos.append({S("K02 "), QString(), fDia(hoy)});
    int conCifras = 0;
    for (const auto& [codigo, ini, fin] : casos) {
        const bool dentro = lote.isEmpty() || (codigo.trimmed() != S("K01") && codigo.trimmed() != S("K02") &&
                                                   codigo.trimmed() != S("K06"));
        clsConsulGastos g;
        g.mCodigo = codigo;
        g.mFecIni = ini;
        g.mFecFin = fin;
        const clsCifrasAnimal r = cifras.fCifras(codigo, ini, fin, historico);
        const double esperadas[] = {g.fValorCompra(), g.fValorTransp(), g.fValorGastComun(),
                                    historico ? g.fValorGastVariHistor() : g.fValorGastVari(),
                                    g.fValorGastExtra(), g.fValorVenta(), g.fValorPienso(), g.fValorTranspPienso()};
        const double leidas[] = {r.compra, r.transporte, r.comun, r.variable, r.extra, r.venta, r.pienso, r.portesPienso};
        QVERIFY(g.fUltimoError().isEmpty());
        for (int k = 0; k < 8; ++k) {
            const QString donde = codigo + S(" ") + ini + S(" figure ") + QString::number(k);
            // outside the selection only the farm's current rates count (they are no animal's)
            const bool cuenta = dentro || (k == 3 && !historico);
            QCOMPARE_EQ(qint64(std::llround(leidas[k] * 100)), qint64(std::llround((cuenta ? esperadas[k] : 0.0) * 100)));
            if (cuenta) QVERIFY2(leidas[k] == esperadas[k], qPrintable(donde));
            conCifras += leidas[k] != 0 ? 1 : 0;
        }
        QCOMPARE(r.dias, fDiasEstancia(ini, fin));
    }
    QVERIFY(conCifras > (lote.isEmpty() ? 40 : 20));

    // the profit lines against the calculator's, animal by animal
    clsFiltroBeneficios f;
    f.historico = historico;
    f.animal.serieLote = lote;
    QSet<QString> vistos;
    QVector<clsBeneficioAnimal> lineas;
    clsMensajesGuion guion;
    QVERIFY2(fLeeBeneficios(f, vistos, lineas, error, hoy), qPrintable(error));
    QVERIFY(lineas.size() >= (lote.isEmpty() ? 2 : 1));
    for (const clsBeneficioAnimal& b : lineas) {
        clsConsulGastos g;
        g.mCodigo = b.codigo;
        g.mFecIni = fDia(b.alta);
        g.bEsHistor = historico;
        g.mFecFin = historico ? fDia(b.baja) : fDia(hoy);
        const double comun = g.fValorGastComun(), diarios = historico ? g.fValorGastVariHistor() : g.fValorGastVari(),
                     extra = g.fValorGastExtra(), venta = g.fValorVenta();
        const double esperadas[] = {comun, diarios, extra, venta, g.fDameGastosTotales(comun, diarios, extra)};
        const double leidas[] = {b.comun, b.variable, b.extra, b.venta, b.coste};
        for (int k = 0; k < 5; ++k) QVERIFY2(leidas[k] == esperadas[k], qPrintable(b.codigo + QString::number(k)));
        QCOMPARE(b.dias, fDiasEstancia(g.mFecIni, g.mFecFin));
    }
    QVERIFY(guion.dialogos().isEmpty());
}

// An animal that came back: each of its dated costs and feed rows counts under the stay its date
// falls in (a day between the stays under the earlier one), in the calculator and in the figures
// read in one pass alike; with no entry day given, every stay's.
void tst_consultagastos::cifrasEstanciaVuelta() {
    clsConexionBD& c = gConFiches();
    const QDate primera(2023, 3, 1), segunda(2024, 1, 10);
    QVERIFY(m_granja->fAnimal(S("V1"), primera, QDate(2023, 6, 1), 200, 0, S("L1"), S("GV1")));
    QVERIFY(m_granja->fAnimal(S("V1"), segunda, QDate(), 300, 0, S("L1")));
    // the rows: date, the stay they belong to (0 the first, 1 the second), amount, carriage
    struct Fila {
        QDate fecha;
        int estancia;
        double importe, portes;
    };
    const Fila extras[] = {{{2023, 4, 1}, 0, 12.5, 0}, {{2023, 9, 1}, 0, 3.0, 0}, {{2024, 2, 1}, 1, 7.25, 0}};
    const Fila piensos[] = {{{2023, 5, 1}, 0, 40, 2}, {{2024, 3, 1}, 1, 60, 3}, {{2024, 4, 1}, 1, 0.5, 0.25}};
    for (const Fila& f : extras) QVERIFY(fImputa("ImpGastExtra", "V1", "0002", f.importe, f.fecha));
    for (const Fila& f : piensos)
        QVERIFY(c.fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, TipoPienso, Kilos, CosteKilos, "
                             "CostePortes) VALUES ('01', 'V1', ?, 'P1', 100, ?, ?)"),
                           {f.fecha, f.importe, f.portes}));
    // the stay asked for: its entry day, and which rows it takes (-1 every stay's, -2 none)
    const struct {
        QDate alta;
        int estancia;
    } casos[] = {{primera, 0}, {segunda, 1}, {QDate(), -1}, {QDate(2023, 3, 2), -2}};
    clsCifrasAnimales cifras;
    QString error;
    QVERIFY2(cifras.fLee(QStringList{S("V1")}, clsCifrasAnimales::Extra | clsCifrasAnimales::Pienso, error),
             qPrintable(error));
    for (const auto& caso : casos) {
        double extra = 0, pienso = 0, portes = 0;
        for (const Fila& f : extras)
            if (caso.estancia == -1 || f.estancia == caso.estancia) extra += f.importe;
        for (const Fila& f : piensos)
            if (caso.estancia == -1 || f.estancia == caso.estancia) {
                pienso += f.importe;
                portes += f.portes;
            }
        const QString ini = caso.alta.isValid() ? fDia(caso.alta) : QString();
        clsConsulGastos g;
        g.mCodigo = S("V1");
        g.mFecIni = ini;
        g.mFecFin = fDia(QDate(2024, 6, 15));
        const clsCifrasAnimal r = cifras.fCifras(S("V1"), ini, g.mFecFin, false);
        const double calculadas[][3] = {{g.fValorGastExtra(), g.fValorPienso(), g.fValorTranspPienso()},
                                        {r.extra, r.pienso, r.portesPienso}};
        QVERIFY(g.fUltimoError().isEmpty());
        for (const auto& v : calculadas) {
            QCOMPARE(v[0], extra);
            QCOMPARE(v[1], pienso);
            QCOMPARE(v[2], portes);
        }
        // the by-date items shown are the stay's
        int items = 0;
        for (const Fila& f : extras) items += caso.estancia == -1 || f.estancia == caso.estancia ? 1 : 0;
        QCOMPARE(g.fGastosFecha().size(), items);
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--retiene")) return fHijo(app.arguments());
    return fEjecutaEnMotores<tst_consultagastos>(argc, argv);
}

#include "tst_consultagastos.moc"
