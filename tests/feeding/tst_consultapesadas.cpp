// The weighing and feed consultation driven offscreen from command 1242, on both back-ends: the
// state on opening, the views and their fields, the filter checks and their messages, the
// index views rebuilding the session's work table, the double click, the index prints (the
// grid copied back as shown, pages compared with the references beside this test), and the
// corrections of weighings and feed entries (the spread over the animals left, the purchase
// rows of a whole feed entry, the modification dialogs), each all or nothing, also when the
// process is killed before its commit.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the references from the current output instead.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "MenuGridPrueba.h"
#include "ImportesPrueba.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsCapturaPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "feeding/CorreccionesPesadas.h"
#include "feeding/GridIndices.h"
#include "feeding/ImprimeIndices.h"
#include "feeding/IndiceTransf.h"
#include "feeding/ui/frmConsPesadas.h"
#include "feeding/ui/frmPesadas.h"
#include "feeding/ui/frmPesoMax.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/fGanado.h"
#include "feeding/ui/frmPiensos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/frmHelp.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

const QStringList kTablas = {QStringLiteral("Ganado"),  QStringLiteral("HistGana"),        QStringLiteral("Pesadas"),
                              QStringLiteral("Piensos"), QStringLiteral("DatosTipoPienso"), QStringLiteral("Compras"),
                              QStringLiteral("Tratamientos")};
const QStringList kCorregidas = {QStringLiteral("Pesadas"), QStringLiteral("Piensos"),
                                  QStringLiteral("DatosTipoPienso"), QStringLiteral("Compras")};

// An animal's history line in farm 01 (an entry line 'A' of a male entered on 01/01/2024 in entry
// lot L1 unless told).
bool fAnimal(const QString& codigo, const QString& corral = S("0001"), const QString& lote = S("L1"),
             const QString& sexo = S("M"), const QDate& alta = QDate(2024, 1, 1), const QString& altaBaja = S("A")) {
    static int registro = 0;
    ++registro;
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, FechaAlta, GuiaAlta, NumLote, "
          "SerieLote, Sexo, Raza, Procedencia, CausaAlta, FecNac, PesoCompra) VALUES (1, ?, ?, '01', ?, ?, ?, 'G1', ?, "
          "?, ?, 'R1', 'P1', 'C1', ?, 0)"),
        {registro, codigo, altaBaja, alta, alta, corral, lote, sexo, QDate(2023, 6, 1)});
}

bool fPesada(const QString& codigo, const QDate& fecha, double kilos, const QString& corral = S("0001")) {
    return gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                   "VALUES ('01', ?, ?, ?, 'PESADA', '0001', ?)"),
                                 {codigo, fecha, kilos, corral});
}

bool fPienso(const QString& codigo, const QDate& fecha, double pienso, double acumulado,
             const QString& corral = S("0001")) {
    return gConFiches().fEjecuta(S("INSERT INTO Piensos (IdExp, CodAnimal, Fecha, Acumulado, Pienso, Cod) "
                                   "VALUES ('01', ?, ?, ?, ?, ?)"),
                                 {codigo, fecha, acumulado, pienso, corral});
}

bool fTipo(const QString& codigo, const QDate& fecha, const QString& tipo, double kilos, double coste, double portes,
           const QString& documento, const QVariant& fechaDocu, const QString& corral = S("0001")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, Corral, TipoPienso, Proveedor, Kilos, CosteKilos, "
          "CostePortes, Documento, FechaDocu) VALUES ('01', ?, ?, ?, ?, 'PR1', ?, ?, ?, ?, ?)"),
        {codigo, fecha, corral, tipo, kilos, coste, portes, documento, fechaDocu});
}

bool fCompra(int id, const QDate& fecha, const QString& documento) {
    return gConFiches().fEjecuta(S("INSERT INTO Compras (Id, Fecha, Producto, Cantidad, Documento, Proveedor, IdExp) "
                                   "VALUES (?, ?, 'T1', 100, ?, 'PR1', '01')"),
                                 {id, fecha, documento});
}

// The fixture of the prints: pens 0001 (A and B) and 0002 (C), entry lot L1, weighed on 01/01
// and 31/01, fed on those days and on 15/01 (a feed-only entry).
bool fGranjaIndices() {
    for (const char* c : {"A", "B"})
        if (!fAnimal(S(c))) return false;
    if (!fAnimal(S("C"), S("0002"))) return false;
    const struct {
        const char* codigo;
        const char* corral;
        double k1, k2;
    } pesos[] = {{"A", "0001", 300, 330}, {"B", "0001", 280, 316}, {"C", "0002", 250, 274.5}};
    for (const auto& p : pesos) {
        if (!fPesada(S(p.codigo), D("01/01/2024"), p.k1, S(p.corral)) ||
            !fPesada(S(p.codigo), D("31/01/2024"), p.k2, S(p.corral)) ||
            !fPienso(S(p.codigo), D("01/01/2024"), 200, 50, S(p.corral)) ||
            !fPienso(S(p.codigo), D("15/01/2024"), 150, 40, S(p.corral)) ||
            !fPienso(S(p.codigo), D("31/01/2024"), 100, 20, S(p.corral)))
            return false;
    }
    return true;
}

// A feed entry of the four animals D1..D4 in pen 0001 on 10/02/2024: 25 kg and 100 left each
// (100 and 400 in all); feed types T1 (10 kg each) and T2 (15 kg each) of document DOC1 dated
// `fechaDocu` (none unless told); D1 weighed that day; the purchases of DOC1 on the feed date and
// on the next day.
bool fEntradaCuatro(const QVariant& fechaDocu = QVariant()) {
    const QDate dia = D("10/02/2024");
    for (const char* c : {"D1", "D2", "D3", "D4"}) {
        if (!fAnimal(S(c)) || !fPienso(S(c), dia, 25, 100) || !fTipo(S(c), dia, S("T1"), 10, 4, 1, S("DOC1"), fechaDocu) ||
            !fTipo(S(c), dia, S("T2"), 15, 6, 2, S("DOC1"), fechaDocu))
            return false;
    }
    return fPesada(S("D1"), dia, 400) && fCompra(1, dia, S("DOC1")) && fCompra(2, D("11/02/2024"), S("DOC1"));
}

QVector<double> fColumna(const QString& sql) {
    QVector<double> r;
    for (const QStringList& f : fFilasTexto(gConFiches(), sql)) r << f.value(0).toDouble();
    return r;
}

// Equal to a thousandth (the texts of fFilasTexto keep six significant digits).
bool fCasi(const QVector<double>& v, const QVector<double>& esperado) {
    if (v.size() != esperado.size()) return false;
    for (int i = 0; i < v.size(); ++i)
        if (qAbs(v[i] - esperado[i]) > 1e-3) return false;
    return true;
}

// A trigger that refuses any update of a table.
bool fDisparadorActualiza(bool servidor, const QString& tabla) {
    clsConexionBD& c = gConFiches();
    if (!servidor)
        return c.fEjecuta(S("CREATE TRIGGER falla BEFORE UPDATE ON ") + tabla +
                          S(" BEGIN SELECT RAISE(ABORT, 'prueba'); END"));
    return c.fEjecuta(S("CREATE OR REPLACE FUNCTION falla() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'prueba'; "
                        "END $$ LANGUAGE plpgsql")) &&
           c.fEjecuta(S("CREATE TRIGGER falla BEFORE UPDATE ON ") + tabla + S(" FOR EACH ROW EXECUTE FUNCTION falla()"));
}

// The child, its save held open before its commit: the removal of D4 from the four-animal
// entry, or ("volcado") the print copy of the grouped view.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    if (a.value(3) == QLatin1String("volcado")) {
        clsFiltroPesadas f;
        f.vista = VistaPesadas::Agrupado;
        clsModeloReport m;
        clsGridIndices grid(m);
        QString total;
        clsErrorBD errorBD;
        if (!pGeneraIndiceTransf(f, errorBD) || !grid.pCargaGridIndices(f, total, errorBD) || m.fNumFilas() == 0) return 4;
        int numero = 0;
        QString error;
        pVuelcaGridIndice(m, VistaPesadas::Agrupado, numero, error, [] { fRetieneHijo(); });
        return 3;
    }
    clsEntradaPesadas e{S("01"), S("0001"), D("10/02/2024"), S("D4")};
    clsFalloCorreccion fallo;
    fEliminaAnimalPiensos(e, fallo, [] { fRetieneHijo(); });
    return 3;
}

// The child: the window opened by its command on a system in Spanish, its month list printed.
int fHijoMeses(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    clsAnfitrionPrueba anfitrion;
    pInstalaAnfitrion(&anfitrion);
    pRegistraVentanasAlimentacion();
    auto* f = fAbreComando<frmConsPesadas>(anfitrion, 1242, false);
    if (!f) return 4;
    QTextStream salida(stdout);
    for (int i = 0; i < f->CmbMes->count(); ++i) salida << f->CmbMes->itemText(i) << '\n';
    salida.flush();
    delete f;
    pCierraSesionPrueba();
    return 0;
}

QString fCarpetaReferencias() { return fRutaPrueba(S("feeding/indices")); }

}  // namespace

class tst_consultapesadas : public QObject {
    Q_OBJECT
public:
    explicit tst_consultapesadas(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void apertura();
    void mesesDelSistema();
    void vistas();
    void celdasDeCadaVista();
    void camposCantidad();
    void filtrosSexoAnio();
    void camposMaestros();
    void ayudas();
    void teclas();
    void dobleClic();
    void menuImpresion();
    void imprimeOtrasVistas();
    void imprimeAgrupado();
    void imprimeLote();
    void volcadoMiles();
    void volcadoFallido();
    void generacionFallida();
    void quitaAnimalPiensos();
    void quitaUnicoAnimal();
    void eliminaEntradas_data();
    void eliminaEntradas();
    void gruposOtraVista();
    void respuestaNo();
    void modificaPesada();
    void kilosTecleados_data();
    void kilosTecleados();
    void piensoTecleado_data();
    void piensoTecleado();
    void todoONada();
    void procesoMatado_data();
    void procesoMatado();

private:
    frmConsPesadas* fAbre() { return fAbreComando<frmConsPesadas>(m_anfitrion, 1242); }
    // The window on the feed view with its data shown.
    frmConsPesadas* fAbrePiensos() {
        frmConsPesadas* f = fAbre();
        if (!f) return nullptr;
        usuario::pClic(f->optPienso);
        pPulsa(f, 0, 1);
        return f;
    }
    // A correction item of the selected animal's entry, both questions answered Yes.
    static void pCorrigeConSi(frmConsPesadas* f, clsMensajesGuion& guion, int grupo, int posicion) {
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Si);
        pPulsa(f, grupo, posicion);
    }
    static void pPulsa(frmConsPesadas* f, int grupo, int posicion) {
        QTest::mouseClick(f->TaskPanel->fWidgetItem(grupo, posicion), Qt::LeftButton);
    }
    // The grid's record of an animal (the weighing and feed views) clicked, its group opened
    // as the grid scrolls to it.
    static bool fSelecciona(frmConsPesadas* f, const QString& codigo) {
        const clsModeloReport* m = f->elGrid->fModelo();
        for (int r = 0; r < m->fNumFilas(); ++r)
            if (m->fTexto(r, CeldaPesada::Codigo) == codigo)
                return usuario::fClicEn(f->elGrid, m->fIndiceDe(r, 0)) && f->elGrid->fFilaActual() == r;
        return false;
    }
    // The text of a cell of an animal's record in the weighing and feed views.
    static QString fCeldaDe(frmConsPesadas* f, const QString& codigo, int celda) {
        const clsModeloReport* m = f->elGrid->fModelo();
        for (int r = 0; r < m->fNumFilas(); ++r)
            if (m->fTexto(r, CeldaPesada::Codigo) == codigo) return m->fTexto(r, celda);
        return S("<no row>");
    }
    QStringList fVolcado() { return fVolcadoTablas(gConFiches(), kCorregidas); }
    void pComparaConReferencia(const QString& pdf, const QString& nombre, int paginas);
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    bool fRechazaResumenes(clsConexionBD& c) const;
    QTemporaryDir m_salida;
};

void tst_consultapesadas::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    const QString error = fSesionCaptura(m_granja, m_motor, m_anfitrion);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    gSesion().formatoImporte = S("###,###,##0.00");
    gConfiguracion().NombreExplotacion = S("GRANJA DE PRUEBA");
    clsConexionBD& t = gConTablas();
    QVERIFY(t.fEjecuta(S("DELETE FROM Razas WHERE Codigo = 'R1'")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'retinta')")));
    QVERIFY(t.fEjecuta(S("DELETE FROM Lotes WHERE Codigo IN ('0001', '0002')")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre, Tolva) VALUES ('0001', 'CORRAL UNO', ''), "
                         "('0002', 'CORRAL DOS', '')")));
    QVERIFY(t.fEjecuta(S("DELETE FROM Razas WHERE Codigo = 'R2'")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('R2', 'cruce industrial charoles limusin')")));
    QVERIFY(t.fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = 'P1'")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'compra')")));
    QVERIFY(t.fEjecuta(S("DELETE FROM Claves WHERE Codigo = 'K1'")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Claves (Codigo, Nombre) VALUES ('K1', 'cebo')")));
    QVERIFY(t.fEjecuta(S("DELETE FROM Medicamentos WHERE Codigo = 'M1'")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion) VALUES ('M1', 'vacuna')")));
}

void tst_consultapesadas::init() { QVERIFY(fVaciaGranjas(*m_granja, kTablas)); }

void tst_consultapesadas::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmPesadas*>(w) || qobject_cast<frmPiensos*>(w)) w->close();
    pCierraVentanas<frmConsPesadas>(m_anfitrion);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_consultapesadas::pComparaConReferencia(const QString& pdf, const QString& nombre, int paginas) {
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    const QString texto = clsFicherosInforme::fTextoPdf(pdf);
    QVERIFY(!texto.isEmpty());
    const QString ruta = fCarpetaReferencias() + S("/") + nombre + S(".txt");
    if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
        QDir().mkpath(fCarpetaReferencias());
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
    }
    QFile f(ruta);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
    QCOMPARE(texto, QString::fromUtf8(f.readAll()));
    QCOMPARE(clsFicherosInforme::fPaginasPdf(pdf), paginas);
}

void tst_consultapesadas::apertura() {
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Consulta de Pesadas y Piensos"));
    QCOMPARE(f->captionTitle->text(), S("CONSULTA DE PESADAS"));
    QCOMPARE(f->lblTotal->text(), S("Total 0"));
    const int anio = QDate::currentDate().year();
    QCOMPARE(f->CmbAnio->count(), anio + 1 - 2000 + 2);
    QCOMPARE(f->CmbAnio->itemText(0), S("2000"));
    QCOMPARE(f->CmbAnio->itemText(f->CmbAnio->count() - 2), QString::number(anio + 1));
    QCOMPARE(f->CmbAnio->currentText(), S("Todos los Años"));
    QVERIFY(f->CmbMes->itemText(2).startsWith(S("03| ")));
    QVERIFY(f->CmbMes->itemText(2).size() > 4);
    QCOMPARE(f->CmbMes->currentText(), S("Todos los Meses"));
    QVERIFY(f->optPesada->isChecked());
    QVERIFY(f->chkTodos->isChecked());
    QVERIFY(!f->chkPesada->isChecked());
    QCOMPARE(f->chkPesada->text(), S("Solor Bajas"));
    QCOMPARE(f->mAltaBaja, S("A"));
    QCOMPARE(f->TaskPanel->fCaptionGrupo(0), S("General"));
    QVERIFY(f->TaskPanel->fGrupoVisible(0));
    QVERIFY(!f->TaskPanel->fGrupoVisible(1));
    QVERIFY(!f->TaskPanel->fGrupoVisible(2));
    // the three groups, their items in order, each with its picture
    const char* const grupos[3][4] = {
        {"General", "Mostrar Datos", "Salir", "Imprimir Indices Transformacion"},
        {"Pesadas", "Eliminar toda la Pesada", "Eliminar un Animal de la Pesada", "Modificar Pesada"},
        {"Piensos", "Eliminar toda la Introducción de Pienso", "Eliminar un Animal de la Introducción de Pienso",
         "Modificar Piensos"}};
    QCOMPARE(f->TaskPanel->fNumGrupos(), 3);
    for (int g = 0; g < 3; ++g) {
        QCOMPARE(f->TaskPanel->fCaptionGrupo(g), S(grupos[g][0]));
        QCOMPARE(f->TaskPanel->fNumItems(g), 3);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(f->TaskPanel->fTexto(g, i), S(grupos[g][i]));
            auto* b = qobject_cast<QAbstractButton*>(f->TaskPanel->fWidgetItem(g, i));
            QVERIFY2(b && !b->icon().isNull(), grupos[g][i]);
        }
    }
    // a second command opens a second window
    QPointer<frmConsPesadas> g = fAbre();
    QVERIFY(g && g != f);
    // the exit flag follows "Solor Bajas"
    usuario::pClic(f->chkPesada);
    QCOMPARE(f->mAltaBaja, S("B"));
    QVERIFY(guion.dialogos().isEmpty());
    // Esc asks, No keeps the window
    guion.pEncola(Boton::No);
    f->LPTecla(Tecla::Esc);
    QCOMPARE(guion.dialogos().last().mensaje, S("¿Desea Salir (S/N)?"));
    QCOMPARE(guion.dialogos().last().titulo, S("ATENCIÓN"));
    QVERIFY(f->isVisible());
}

// The month names are those of the system's language: on a system in Spanish the March item
// reads "03| marzo".
void tst_consultapesadas::mesesDelSistema() {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LC_ALL", "LC_TIME", "LANG"}) entorno.insert(S(v), S("es_ES.UTF-8"));
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {S("--meses"), m_granja->fDatos().fCarpeta()});
    QVERIFY(p.waitForFinished(-1));
    QCOMPARE(p.exitCode(), 0);
    const QStringList meses = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(meses.size(), 13);
    QCOMPARE(meses[0], S("01| enero"));
    QCOMPARE(meses[2], S("03| marzo"));
    QCOMPARE(meses[12], S("Todos los Meses"));
}

void tst_consultapesadas::vistas() {
    QVERIFY(fGranjaIndices());
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->Campo[13]);
    usuario::pTeclea(S("1"));
    usuario::pClic(f->optPienso);
    QCOMPARE(f->captionTitle->text(), S("Consulta de Piensos"));
    for (int i = 15; i <= 18; ++i) QVERIFY(f->Campo[i]->isEnabled());
    QVERIFY(!f->lblKilos->isEnabled() && f->lblPiensos->isEnabled() && f->lblAcumulados->isEnabled());
    for (int i = 13; i <= 14; ++i) {
        QVERIFY(!f->Campo[i]->isEnabled());
        QVERIFY(f->Campo[i]->text().isEmpty());
    }
    QCOMPARE(usuario::fFoco(), f->Campo[15]);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
    // "Mostrar Datos": the feed rows and the group "Piensos"
    pPulsa(f, 0, 1);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 9);
    // the bar, still on screen, shows the load done
    QVERIFY(f->Progreso->value() > 0);
    QCOMPARE(f->Progreso->value(), f->Progreso->maximum());
    QVERIFY(f->TaskPanel->fGrupoVisible(2));
    QVERIFY(!f->TaskPanel->fGrupoVisible(1));
    usuario::pClic(f->optPesada);
    QCOMPARE(f->captionTitle->text(), S("Consulta de Pesadas"));
    QVERIFY(f->Campo[13]->isEnabled() && !f->Campo[15]->isEnabled());
    QVERIFY(f->lblKilos->isEnabled() && !f->lblPiensos->isEnabled() && !f->lblAcumulados->isEnabled());
    QCOMPARE(usuario::fFoco(), f->Campo[13]);
    pPulsa(f, 0, 1);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 6);
    QVERIFY(f->TaskPanel->fGrupoVisible(1));
    QVERIFY(!f->TaskPanel->fGrupoVisible(2));
    QVERIFY(f->lblTotal->text().startsWith(S("Total ")));
    // an index view: the table rebuilt, the grid filled, both correction groups hidden, the
    // progress bar moving with the steps and at its end when they are done
    QSignalSpy progreso(f->Progreso, &QProgressBar::valueChanged);
    usuario::pClic(f->optAgrupado);
    QVERIFY(std::any_of(progreso.cbegin(), progreso.cend(), [](const QList<QVariant>& v) { return v.value(0).toInt() > 0; }));
    QCOMPARE(f->captionTitle->text(), S("Consulta Indices de Transformacion Agrupado"));
    QVERIFY(!f->TaskPanel->fGrupoVisible(1) && !f->TaskPanel->fGrupoVisible(2));
    QVERIFY(gConFiches().fEsTablaSesion(S("IndiceTransf")));
    QVERIFY(fCuentaFilas(gConFiches(), S("IndiceTransf WHERE Resumen = 'S'")) > 0);
    QVERIFY(f->elGrid->fModelo()->fNumFilas() > 0);
    QCOMPARE(f->Progreso->value(), f->Progreso->maximum());
    // the other index views and their titles
    const QList<QPair<QRadioButton*, const char*>> titulos = {
        {f->optIndices, "Consulta Indices de Transformacion Detallado"},
        {f->optFecha, "Consulta Indices de Transformacion Agrupado por Fecha"},
        {f->optLote, "Consulta Indices de Transformacion por Lotes"}};
    for (const auto& t : titulos) {
        usuario::pClic(t.first);
        QCOMPARE(f->captionTitle->text(), S(t.second));
        QVERIFY(f->elGrid->fModelo()->fNumFilas() > 0);
    }
    // the lot view rebuilds at every click: a weighing added shows at the next click
    const int antes = fCuentaFilas(gConFiches(), S("IndiceTransf"));
    QVERIFY(fPesada(S("A"), D("15/02/2024"), 350));
    usuario::pClic(f->optLote);
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf")), antes + 1);
    QVERIFY(guion.dialogos().isEmpty());
}

// Every view's grid, cell by cell (the value with its type, the text shown, the looks), the
// records in the order shown and the group rows, as the reference beside this test holds them.
void tst_consultapesadas::celdasDeCadaVista() {
    QVERIFY(fGranjaIndices());
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    QString volcado;
    QTextStream o(&volcado);
    const QList<QPair<QRadioButton*, const char*>> vistas = {{f->optPesada, "pesadas"}, {f->optPienso, "piensos"},
                                                             {f->optIndices, "detallado"}, {f->optFecha, "fecha"},
                                                             {f->optAgrupado, "agrupado"}, {f->optLote, "lote"}};
    for (const auto& [opcion, nombre] : vistas) {
        usuario::pClic(opcion);
        pPulsa(f, 0, 1);
        const clsModeloReport* m = f->elGrid->fModelo();
        o << "[" << nombre << "] " << m->fNumFilas() << " records, " << m->fNumGruposTodos() << " groups\n";
        for (int r = 0; r < m->fNumFilas(); ++r) {
            o << r << ":";
            for (int c = 0; c < m->fColumnas().size(); ++c) {
                const QVariant v = m->fValor(r, c);
                const clsEstiloCelda e = m->fEstiloCelda(r, c);
                o << " " << (v.isValid() ? v.typeName() : "-") << "=" << v.toString() << "|" << m->fTexto(r, c);
                if (e.negrita || e.fondo.isValid() || e.alineacion) o << "|" << e.negrita << e.fondo.name() << int(e.alineacion);
            }
            o << "\n";
        }
        QStringList orden;
        for (int r : m->fFilasOrdenadas()) orden << QString::number(r);
        o << "order " << orden.join(S(",")) << "\n";
        for (int g = 0; g < m->fNumGrupos(); ++g) o << "group " << m->fCaptionGrupo(g) << "\n";
    }
    o.flush();
    const QString ruta = fCarpetaReferencias() + S("/Celdas.txt");
    if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
        QFile w(ruta);
        QVERIFY(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        w.write(volcado.toUtf8());
    }
    QFile r(ruta);
    QVERIFY2(r.open(QIODevice::ReadOnly), qPrintable(ruta));
    const QStringList esperadas = QString::fromUtf8(r.readAll()).split(QLatin1Char('\n'));
    const QStringList lineas = volcado.split(QLatin1Char('\n'));
    for (int i = 0; i < qMin(lineas.size(), esperadas.size()); ++i) QCOMPARE(lineas[i], esperadas[i]);
    QCOMPARE(lineas.size(), esperadas.size());
    QVERIFY(guion.dialogos().isEmpty());
}

// The quantities typed and left with Tab: letters dropped; a "to" left empty takes the "from" and
// the other way round; a "to" below the "from" refused, keeping the focus; compared as numbers
// ("5" to "40" passes); a text that is no number refused; the kilos go into the query.
void tst_consultapesadas::camposCantidad() {
    QVERIFY(fAnimal(S("A")) && fPesada(S("A"), D("01/01/2024"), 30) && fPesada(S("A"), D("02/01/2024"), 3));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    const auto atras = [](int veces) {
        for (int i = 0; i < veces; ++i) usuario::pTecla(Qt::Key_Tab, Qt::ShiftModifier);
    };
    usuario::pClic(f->Campo[13]);
    usuario::pTeclea(S("4a0"));
    QCOMPARE(f->Campo[13]->text(), S("40"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(usuario::fFoco(), f->Campo[14]);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[14]->text(), S("40"));
    // both emptied, then the "to" alone typed
    atras(2);
    QCOMPARE(usuario::fFoco(), f->Campo[13]);
    usuario::pTecla(Qt::Key_Backspace);
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTecla(Qt::Key_Backspace);
    usuario::pTeclea(S("7"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[13]->text(), S("7"));
    QCOMPARE(f->Campo[14]->text(), S("7"));
    // 40 then 5
    atras(2);
    usuario::pTeclea(S("40"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("5"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().last().mensaje, S("Cantidad DESDE debe ser menor o igual que Cantidad HASTA"));
    QCOMPARE(guion.dialogos().last().titulo, S("Error"));
    QCOMPARE(usuario::fFoco(), f->Campo[14]);
    // 5 then 40: as numbers 5 is below 40 (as texts it would come after)
    atras(1);
    usuario::pTeclea(S("5"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("40"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(f->Campo[13]->text(), S("5"));
    QCOMPARE(f->Campo[14]->text(), S("40"));
    pPulsa(f, 0, 1);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 1);
    QCOMPARE(f->elGrid->fModelo()->fTexto(0, CeldaPesada::Codigo), S("A"));
    // marks that make no number
    usuario::pClic(f->Campo[13]);
    usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
    usuario::pTeclea(S("1,2,3"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().size(), 2);
    QCOMPARE(guion.dialogos().last().mensaje, S("Dato no numérico"));
    QCOMPARE(usuario::fFoco(), f->Campo[13]);
}

// The sex options, the year and month of entry (chosen with the keys and with the mouse) and
// "Solor Bajas" take effect at the next "Mostrar Datos".
void tst_consultapesadas::filtrosSexoAnio() {
    QVERIFY(fAnimal(S("A")) && fPesada(S("A"), D("01/02/2024"), 300));
    QVERIFY(fAnimal(S("H1"), S("0001"), S("L1"), S("H"), D("10/03/2025")) && fPesada(S("H1"), D("01/04/2025"), 200));
    QVERIFY(fAnimal(S("A"), S("0001"), S("L1"), S("M"), D("01/01/2024"), S("B")));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    const auto codigos = [&] {
        pPulsa(f, 0, 1);
        QStringList r;
        const clsModeloReport* m = f->elGrid->fModelo();
        for (int i = 0; i < m->fNumFilas(); ++i) r << m->fTexto(i, CeldaPesada::Codigo);
        r.sort();
        return r;
    };
    QCOMPARE(codigos(), (QStringList{S("A"), S("H1")}));
    usuario::pClic(f->chkHembras);
    QCOMPARE(codigos(), QStringList{S("H1")});
    usuario::pClic(f->chkMacho);
    QCOMPARE(codigos(), QStringList{S("A")});
    usuario::pClic(f->chkTodos);
    // the year 2025 by the keys
    usuario::pClic(f->CmbAnio);
    if (QApplication::activePopupWidget()) usuario::pTecla(Qt::Key_Escape);
    QVERIFY(usuario::fEligeConTeclas(f->CmbAnio, f->CmbAnio->findText(S("2025"))));
    QCOMPARE(codigos(), QStringList{S("H1")});
    QVERIFY(usuario::fEligeConRaton(f->CmbAnio, f->CmbAnio->count() - 1));
    // January by the mouse: nobody entered in January 2025, A in January 2024
    QVERIFY(usuario::fEligeConRaton(f->CmbMes, 0));
    QCOMPARE(codigos(), QStringList{S("A")});
    QVERIFY(usuario::fEligeConRaton(f->CmbMes, f->CmbMes->count() - 1));
    // only those that left: A's exit line
    usuario::pClic(f->chkPesada);
    QCOMPARE(codigos(), QStringList{S("A")});
    QVERIFY(guion.dialogos().isEmpty());
}

// The codes of the masters typed and left with Tab: the name shown, or the refusal (title
// "Error", the error icon) that empties the description and keeps the focus; the dates
// completed, a "to" before the "from" refused, a "to" with no "from" taken as it is.
void tst_consultapesadas::camposMaestros() {
    QVERIFY(fAnimal(S("A")));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    struct Caso {
        int campo;
        const char* bueno;
        const char* desc;
        const char* mensaje;
    };
    const Caso casos[] = {{3, "r1", "Raza..: RETINTA", "Código de Raza no Existe"},
                          {3, "r2", "Raza..: CRUCE INDUSTRIAL CHAR", "Código de Raza no Existe"},
                          {4, "0001", "Corral....: CORRAL UNO", "Código de Corral no Existe"},
                          {5, "p1", "Procedencia...: COMPRA", "Código de Procedencia no Existe"},
                          {6, "g1", "G1", "Guia de Alta no exite"},
                          {8, "k1", "Clave Control....: CEBO", "Clave no Existe"},
                          {20, "m1", "Medicamento....: VACUNA", "Medicamento NO Existe"}};
    for (const Caso& c : casos) {
        QLabel* desc = c.campo == 20 ? f->DescMed : f->Desc;
        QLineEdit* campo = f->Campo[c.campo];
        const int antes = guion.dialogos().size();
        usuario::pClic(campo);
        usuario::pTeclea(S(c.bueno));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.dialogos().size(), antes);
        QCOMPARE(campo->text(), S(c.bueno).toUpper());
        QCOMPARE(desc->text(), S(c.desc));
        // back to it (no check going back), a code that is not there
        usuario::pClic(campo);
        usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
        usuario::pTeclea(S("Z'Z"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.dialogos().size(), antes + 1);
        QCOMPARE(guion.dialogos().last().mensaje, S(c.mensaje));
        QCOMPARE(guion.dialogos().last().titulo, S("Error"));
        QCOMPARE(guion.dialogos().last().icono, int(Icono::Error));
        QVERIFY(desc->text().isEmpty());
        QCOMPARE(usuario::fFoco(), campo);
        // emptied, it passes
        usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
        usuario::pTecla(Qt::Key_Backspace);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.dialogos().size(), antes + 1);
    }
    // the dates: completed; a "to" before the "from"; a "to" left empty takes the "from"
    usuario::pClic(f->Campo[1]);
    usuario::pTeclea(S("010324"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[1]->text(), S("01/03/2024"));
    QCOMPARE(usuario::fFoco(), f->Campo[2]);
    usuario::pTeclea(S("01/02/2024"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().last().mensaje, S("Fecha desde debe ser menor o igual que fecha hasta"));
    QCOMPARE(usuario::fFoco(), f->Campo[2]);
    const int dialogos = guion.dialogos().size();
    usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
    usuario::pTecla(Qt::Key_Backspace);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[2]->text(), S("01/03/2024"));
    // a birth date that is no date
    usuario::pClic(f->Campo[9]);
    usuario::pTeclea(S("3x/99"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().size(), dialogos + 1);
    QCOMPARE(guion.dialogos().last().mensaje, S("Formato de Fecha no Válido"));
    QCOMPARE(usuario::fFoco(), f->Campo[9]);
    usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
    usuario::pTecla(Qt::Key_Backspace);
    // an entry "to" date with its "from" empty: taken as it is
    usuario::pClic(f->Campo[12]);
    usuario::pTeclea(S("010224"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.dialogos().size(), dialogos + 1);
    QCOMPARE(f->Campo[12]->text(), S("01/02/2024"));
    QVERIFY(f->Campo[11]->text().isEmpty());
    // the lookups: the farm file for the code and the entry lot, the shared tables for the rest
    QVERIFY(f->fAyudaCampo(0));
    QCOMPARE(f->TipoHelp, 3);
    QVERIFY(f->fAyudaCampo(19));
    QCOMPARE(f->TipoHelp, 3);
    QVERIFY(f->fAyudaCampo(20));
    QCOMPARE(f->TablaAyuda, S("Medicamentos"));
    QCOMPARE(f->TipoHelp, 2);
    QVERIFY(!f->fAyudaCampo(13));
    QCOMPARE(f->mTipoFiltro, S("N"));
    QVERIFY(!f->fAyudaCampo(1));
    QVERIFY(f->mTipoFiltro.isEmpty());
}

// F1 on a field with a lookup opens its list (the farm's history for the code and the entry
// lot, the shared tables for the rest); on a field without one, none.
void tst_consultapesadas::ayudas() {
    QVERIFY(fAnimal(S("A")));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    const QPair<int, const char*> ayudas[] = {{0, "HistGana"}, {3, "Razas"},     {4, "Lotes"},       {5, "Procedencias"},
                                              {8, "Claves"},   {19, "SerieLote"}, {20, "Medicamentos"}};
    for (const auto& [campo, tabla] : ayudas) {
        usuario::pClic(f->Campo[campo]);
        QCOMPARE(usuario::fFoco(), f->Campo[campo]);
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        QVERIFY2(h, tabla);
        QVERIFY2(h->stQuery.contains(S(tabla)), qPrintable(h->stQuery));
        h->close();
        delete h.data();
    }
    usuario::pClic(f->Campo[1]);
    usuario::pTecla(Qt::Key_F1);
    QVERIFY(!fVentanaAbierta<frmHelp>());
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("|"))));
}

// Enter and Down move forward as Tab does (the field checked), Up moves back except from the
// code; Esc answered Yes closes the window.
void tst_consultapesadas::teclas() {
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->Campo[0]);
    usuario::pTecla(Qt::Key_Up);
    QCOMPARE(usuario::fFoco(), f->Campo[0]);
    usuario::pTecla(Qt::Key_Return);
    QCOMPARE(usuario::fFoco(), f->Campo[1]);
    usuario::pTecla(Qt::Key_Down);
    QCOMPARE(usuario::fFoco(), f->Campo[2]);
    usuario::pTecla(Qt::Key_Down);
    QCOMPARE(usuario::fFoco(), f->Campo[3]);
    usuario::pTecla(Qt::Key_Up);
    QCOMPARE(usuario::fFoco(), f->Campo[2]);
    usuario::pTecla(Qt::Key_Down);
    usuario::pTeclea(S("zz"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Return);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().last().mensaje, S("Código de Raza no Existe"));
    QCOMPARE(usuario::fFoco(), f->Campo[3]);
    guion.pEncola(Boton::Si);
    usuario::pTecla(Qt::Key_Escape);
    QCOMPARE(guion.dialogos().last().mensaje, S("¿Desea Salir (S/N)?"));
    QTRY_VERIFY(!f || !f->isVisible());
}

void tst_consultapesadas::dobleClic() {
    QVERIFY(fAnimal(S("ES'01")) && fPesada(S("ES'01"), D("01/01/2024"), 300));
    static QVector<clsPeticionVentana> pedidas;
    pedidas.clear();
    clsRegistroVentanas::pRegistra(S("fGanado"), [](const clsPeticionVentana& p) -> QObject* {
        pedidas << p;
        return nullptr;
    });
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    pPulsa(f, 0, 1);
    f->elGrid->expandAll();
    const clsModeloReport* m = f->elGrid->fModelo();
    QVERIFY(usuario::fDobleClicEn(f->elGrid, m->fIndiceDe(0, 0)));
    QCOMPARE(pedidas.size(), 1);
    QCOMPARE(pedidas[0].ElCodigo, S(" Where Codigo = 'ES''01'"));
    QVERIFY(pedidas[0].leLlaman);
    QCOMPARE(pedidas[0].fForm.data(), static_cast<QObject*>(f.data()));
    // the census card itself, on the animal of the row double-clicked
    clsRegistroVentanas::pQuita(S("fGanado"));
    pRegistraVentanasRebano();
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = 'C1'")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'COMPRA')")));
    QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '1'")));
    QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre, TipoLibro) VALUES ('1', 'GRANJA', 'T')")));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, FechaAlt, FechaNac, Macho, CausaAlt, "
                                    "PesoCompra) VALUES ('ES0241', '0241', '01', ?, ?, 'M', 'C1', 0)"),
                                  {QDate(2024, 1, 1), QDate(2023, 6, 1)}));
    QVERIFY(fAnimal(S("ES0241")) && fPesada(S("ES0241"), D("01/01/2024"), 310));
    pPulsa(f, 0, 1);
    int fila = -1;
    for (int r = 0; r < m->fNumFilas(); ++r)
        if (m->fTexto(r, CeldaPesada::Codigo) == S("ES0241")) fila = r;
    QVERIFY(fila >= 0);
    QVERIFY(usuario::fDobleClicEn(f->elGrid, m->fIndiceDe(fila, 0)));
    QPointer<fGanado> ficha = fVentanaAbierta<fGanado>();
    QVERIFY2(ficha, qPrintable(guion.textos().join(S("|"))));
    QCOMPARE(ficha->Campo[0]->text().trimmed(), S("ES0241"));
    QVERIFY(guion.dialogos().isEmpty());
    ficha->close();
    delete ficha.data();
    clsRegistroVentanas::pQuita(S("fGanado"));
}

// A right click on the grid: the menu "Impresión" with its entry "Imprimir Report", taken with the
// keys, previews the grid as it shows.
void tst_consultapesadas::menuImpresion() {
    QVERIFY(fGranjaIndices());
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    pPulsa(f, 0, 1);
    QString menu, entradas, vista;
    int paginas = 0;
    pMenuGridConsulta(f->elGrid, menu, entradas, vista, &paginas);
    QCOMPARE(menu, S("Impresión"));
    QCOMPARE(entradas, S("Imprimir Report"));
    QCOMPARE(vista, S("Vista previa"));
    QVERIFY(paginas >= 1);
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_consultapesadas::imprimeOtrasVistas() {
    QVERIFY(fGranjaIndices());
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    const QString ruta = QDir(m_salida.path()).filePath(S("otras"));
    f->mRutaExporta = ruta;
    for (QRadioButton* o : {f->optPesada, f->optPienso, f->optIndices, f->optFecha}) {
        usuario::pClic(o);
        pPulsa(f, 0, 1);
        const int filas = fCuentaFilas(gConFiches(), S("IndiceTransf"));
        pPulsa(f, 0, 3);
        QVERIFY(!QFile::exists(ruta + S(".pdf")));
        QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf")), filas);
    }
    QVERIFY(guion.dialogos().isEmpty());
}

// The grouped view: the label records not copied, a row 'S' dated 12/12/9999 per pen, the pen
// typed prints that pen alone, "Empresa" the farm's name.
void tst_consultapesadas::imprimeAgrupado() {
    QVERIFY(fGranjaIndices());
    QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Tablas WHERE Nombre = 'IndiceTransf'")));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->optAgrupado);
    const clsModeloReport* m = f->elGrid->fModelo();
    int etiquetas = 0;
    for (int r = 0; r < m->fNumFilas(); ++r) etiquetas += m->fTexto(r, CeldaIndice::Fecha) == S("Difer. Fechas");
    QCOMPARE(etiquetas, 2);
    const QString ruta = QDir(m_salida.path()).filePath(S("LIndice"));
    f->mRutaExporta = ruta;
    pPulsa(f, 0, 3);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.dialogos().value(0).mensaje));
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf")), m->fNumFilas() - etiquetas);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Lote, Fecha, CodAnimal FROM IndiceTransf WHERE Resumen = 'S' ORDER BY Lote")),
             (QVector<QStringList>{{"0001", "12/12/9999", "30"}, {"0002", "12/12/9999", "30"}}));
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf WHERE CodAnimal LIKE '%echa%'")), 0);
    // the catalogue row put back
    QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT Fichero, PK, CampoRapido, CamposIndice FROM Tablas WHERE Nombre = "
                                           "'IndiceTransf'")),
             (QVector<QStringList>{{"F", "IdExp;Lote;Fecha", "Fecha", ";IdExp;Lote;Fecha"}}));
    pComparaConReferencia(ruta + S(".pdf"), S("LIndice"), 1);
    const QString texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
    QVERIFY(texto.contains(S("GRANJA DE PRUEBA")));
    QVERIFY(texto.contains(S("0002")));
    // pen 0001 typed: only that pen; the session's table read whatever the catalogue row says
    QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Tablas SET Fichero = 'T' WHERE Nombre = 'IndiceTransf'")));
    usuario::pClic(f->Campo[4]);
    usuario::pTeclea(S("0001"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Desc->text(), S("Corral....: CORRAL UNO"));
    pPulsa(f, 0, 3);
    const QString solo = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
    QVERIFY(solo.contains(S("0001")));
    QVERIFY(solo.contains(S("GRANJA DE PRUEBA")));
    QVERIFY(!solo.contains(S("0002")));
    QVERIFY(guion.dialogos().isEmpty());
    QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Tablas SET Fichero = 'F' WHERE Nombre = 'IndiceTransf'")));
}

// The entry-lot view: a label record and its summary become one row, the rest one row each.
void tst_consultapesadas::imprimeLote() {
    QVERIFY(fGranjaIndices());
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->optLote);
    const clsModeloReport* m = f->elGrid->fModelo();
    QVERIFY(m->fNumFilas() > 2);
    const QString ruta = QDir(m_salida.path()).filePath(S("LIndiceLote"));
    f->mRutaExporta = ruta;
    pPulsa(f, 0, 3);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.dialogos().value(0).mensaje));
    const int resumenes = fCuentaFilas(gConFiches(), S("IndiceTransf WHERE Resumen = 'S'"));
    QCOMPARE(resumenes, 1);
    QCOMPARE(fCuentaFilas(gConFiches(), S("IndiceTransf")), m->fNumFilas() - resumenes);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Fecha, NumLote FROM IndiceTransf WHERE Resumen = 'S'")),
             (QVector<QStringList>{{"L1", "12/12/9999", ""}}));
    pComparaConReferencia(ruta + S(".pdf"), S("LIndiceLote"), 1);
    // the entry lot typed: that lot alone (another lot, nothing of L1)
    usuario::pClic(f->Campo[19]);
    usuario::pTeclea(S("l1"));
    usuario::pTecla(Qt::Key_Tab);
    pPulsa(f, 0, 3);
    QVERIFY(clsFicherosInforme::fTextoPdf(ruta + S(".pdf")).contains(S("L1")));
    usuario::pClic(f->Campo[19]);
    usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
    usuario::pTeclea(S("L9"));
    usuario::pTecla(Qt::Key_Tab);
    pPulsa(f, 0, 3);
    QVERIFY(!clsFicherosInforme::fTextoPdf(ruta + S(".pdf")).contains(S("L1")));
    QVERIFY(guion.dialogos().isEmpty());
}

// Every figure is read as the grid shows it, thousands mark and all; a label record last in
// the lot grid writes nothing; an item read 0 animals counts 4.
void tst_consultapesadas::volcadoMiles() {
    clsModeloReport m;
    clsGridIndices grid(m);
    grid.pCargaColumnasGrid(VistaPesadas::Agrupado);
    m.pInicia();
    {
        const clsModeloReport::Celdas c = m.fNuevaFila(CeldaIndice::Total);
        c.pValor(CeldaIndice::Fecha, S("01/01/2024"));
        c.pValor(CeldaIndice::PesoAnimales, 1234.5);
        c.pTexto(CeldaIndice::PesoAnimales, S("1.234,50"));
        c.pValor(CeldaIndice::NumAnimales, 2.0);
        c.pTexto(CeldaIndice::IT, S("7,67"));
        c.pValor(CeldaIndice::Corral, S("0001"));
        c.pValor(CeldaIndice::FechaOculta, QDate(2024, 1, 1));
        c.pValor(CeldaIndice::NumLote, S("L1"));
    }
    m.pPuebla();
    const QVector<QVector<QVariant>> filas = fFilasVolcadoIndice(m, VistaPesadas::Agrupado, S("01"));
    QCOMPARE(filas.size(), 1);
    QCOMPARE(filas[0][2].toDouble(), 1234.5);
    QCOMPARE(filas[0][3].toDouble(), 2.0);
    QCOMPARE(filas[0][6].toDouble(), 7.67);
    QCOMPARE(filas[0][1].toDate(), QDate(2024, 1, 1));
    QCOMPARE(filas[0][9].toString(), S("L1"));
    QCOMPARE(filas[0][10].toString(), S("N"));
    QCOMPARE(filas[0][11].toString(), S("L1"));
    // and so it is stored
    int numero = 0;
    QString error;
    QVERIFY2(pVuelcaGridIndice(m, VistaPesadas::Agrupado, numero, error), qPrintable(error));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Lote, Peso, Evolucion, Resumen FROM IndiceTransf")),
             (QVector<QStringList>{{"0001", "1234.5", "7.67", "N"}}));
    // the lot view: a detail with 0 animals, then a label with nothing after it
    clsModeloReport l;
    clsGridIndices gl(l);
    gl.pCargaColumnasGrid(VistaPesadas::Lote);
    l.pInicia();
    {
        const clsModeloReport::Celdas c = l.fNuevaFila(CeldaLote::Total);
        c.pValor(CeldaLote::Fecha, S("01/01/2024"));
        c.pValor(CeldaLote::PesoAnimales, 300.0);
        c.pValor(CeldaLote::NumAnimales, 0.0);
        c.pValor(CeldaLote::Consumo, 1500.0);
        c.pTexto(CeldaLote::Consumo, S("1.500"));
        c.pValor(CeldaLote::FechaOculta, QDate(2024, 1, 1));
        c.pValor(CeldaLote::CodAnimal, S("L1"));
        const clsModeloReport::Celdas e = l.fNuevaFila(CeldaLote::Total);
        e.pValor(CeldaLote::Fecha, S("Diferencia Fechas"));
        e.pTexto(CeldaLote::Fecha, S("Difer. Fechas"));
        e.pValor(CeldaLote::FechaOculta, fFechaResumen());
    }
    l.pPuebla();
    const QVector<QVector<QVariant>> lote = fFilasVolcadoIndice(l, VistaPesadas::Lote, S("01"));
    QCOMPARE(lote.size(), 1);
    QCOMPARE(lote[0][0].toString(), S("0"));
    QCOMPARE(lote[0][3].toDouble(), 4.0);
    QCOMPARE(lote[0][15].toDouble(), 1500.0);
    QVERIFY(lote[0][11].isNull());
    // neither view: nothing
    QVERIFY(fFilasVolcadoIndice(l, VistaPesadas::Indices, S("01")).isEmpty());
}

// A refused insert of the copy: the error shown, nothing printed, the table as it was.
// The session's IndiceTransf refuses its summary rows ('prueba').
bool tst_consultapesadas::fRechazaResumenes(clsConexionBD& c) const {
    if (m_motor == MotorBD::SQLite)
        return c.fEjecuta(S("CREATE TEMP TRIGGER falla BEFORE INSERT ON IndiceTransf WHEN NEW.Resumen = 'S' "
                            "BEGIN SELECT RAISE(ABORT, 'prueba'); END"));
    return c.fEjecuta(S("CREATE OR REPLACE FUNCTION pg_temp.falla() RETURNS trigger AS $$ BEGIN IF NEW.Resumen = 'S' THEN "
                        "RAISE EXCEPTION 'prueba'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")) &&
           c.fEjecuta(S("CREATE TRIGGER falla BEFORE INSERT ON pg_temp.IndiceTransf FOR EACH ROW EXECUTE "
                        "FUNCTION pg_temp.falla()"));
}

// The index table that cannot be made again: the window shows the generation's error, once, and
// an empty grid.
void tst_consultapesadas::generacionFallida() {
    QVERIFY(fGranjaIndices());
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->optAgrupado);
    QVERIFY(guion.dialogos().isEmpty());
    clsConexionBD& c = gConFiches();
    QVERIFY(fRechazaResumenes(c));
    guion.pEncola(Boton::Aceptar);
    pPulsa(f, 0, 1);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
    QVERIFY2(guion.dialogos()[0].mensaje.contains(S("prueba")), qPrintable(guion.dialogos()[0].mensaje));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM IndiceTransf")), (QVector<QStringList>{{"0"}}));
    QVERIFY(c.fBorraTablaSesion(S("IndiceTransf")));
}

void tst_consultapesadas::volcadoFallido() {
    QVERIFY(fGranjaIndices());
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->optAgrupado);
    const QVector<QStringList> antes = fFilasTexto(gConFiches(), S("SELECT * FROM IndiceTransf ORDER BY Lote, Fecha, Resumen"));
    QVERIFY(!antes.isEmpty());
    clsConexionBD& c = gConFiches();
    QVERIFY(fRechazaResumenes(c));
    const QString ruta = QDir(m_salida.path()).filePath(S("fallido"));
    f->mRutaExporta = ruta;
    guion.pEncola(Boton::Aceptar);
    pPulsa(f, 0, 3);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
    QVERIFY2(guion.dialogos()[0].mensaje.contains(S("prueba")), qPrintable(guion.dialogos()[0].mensaje));
    QVERIFY(!QFile::exists(ruta + S(".pdf")));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT * FROM IndiceTransf ORDER BY Lote, Fecha, Resumen")), antes);
    QVERIFY(c.fBorraTablaSesion(S("IndiceTransf")));
}

// One animal out of a feed entry of four, through the window: its share of the feed, the stock
// and each feed type spread over the three left; the weighing of that day untouched.
void tst_consultapesadas::quitaAnimalPiensos() {
    QVERIFY(fEntradaCuatro());
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    // the work table of an index view, which no correction rebuilds
    usuario::pClic(f->optAgrupado);
    const QString indice = S("SELECT * FROM IndiceTransf ORDER BY Lote, Fecha, Resumen, CodAnimal");
    const QVector<QStringList> tabla = fFilasTexto(gConFiches(), indice);
    QVERIFY(!tabla.isEmpty());
    usuario::pClic(f->optPienso);
    pPulsa(f, 0, 1);
    QVERIFY(fSelecciona(f, S("D4")));
    pCorrigeConSi(f, guion, 2, 2);
    QCOMPARE(fFilasTexto(gConFiches(), indice), tabla);
    QCOMPARE(guion.dialogos().size(), 2);
    QCOMPARE(guion.dialogos()[0].mensaje, S("¿Esta seguro de querer eliminar este Animal de la Entrada de Pienso?"));
    QCOMPARE(guion.dialogos()[0].titulo, S("Eliminar Animal Entrada Piensos"));
    QCOMPARE(guion.dialogos()[0].texto, S("Cod Anim. D4 Corral: 0001 Fecha: 10/02/2024"));
    QCOMPARE(guion.dialogos()[1].mensaje, S("Esta acción puede acarrear cambios en el Indice de Transformación..."));
    QCOMPARE(guion.dialogos()[1].texto, S("¿Desea Continuar?"));
    QVERIFY(fCasi(fColumna(S("SELECT Pienso FROM Piensos ORDER BY CodAnimal")), {100.0 / 3, 100.0 / 3, 100.0 / 3}));
    QVERIFY(fCasi(fColumna(S("SELECT Acumulado FROM Piensos ORDER BY CodAnimal")), {400.0 / 3, 400.0 / 3, 400.0 / 3}));
    QVERIFY(fCasi(fColumna(S("SELECT Kilos FROM DatosTipoPienso ORDER BY TipoPienso, CodAnimal")),
                  {40.0 / 3, 40.0 / 3, 40.0 / 3, 20, 20, 20}));
    QVERIFY(fCasi(fColumna(S("SELECT CosteKilos FROM DatosTipoPienso ORDER BY TipoPienso, CodAnimal")),
                  {16.0 / 3, 16.0 / 3, 16.0 / 3, 8, 8, 8}));
    QVERIFY(fCasi(fColumna(S("SELECT CostePortes FROM DatosTipoPienso ORDER BY TipoPienso, CodAnimal")),
                  {4.0 / 3, 4.0 / 3, 4.0 / 3, 8.0 / 3, 8.0 / 3, 8.0 / 3}));
    QCOMPARE(fCuentaFilas(gConFiches(), S("Piensos WHERE CodAnimal = 'D4'")), 0);
    QCOMPARE(fCuentaFilas(gConFiches(), S("Pesadas")), 1);
    QCOMPARE(fCuentaFilas(gConFiches(), S("Compras")), 2);
    // the grid refilled without the animal
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 3);
}

void tst_consultapesadas::quitaUnicoAnimal() {
    const QDate dia = D("10/02/2024");
    QVERIFY(fAnimal(S("U1")) && fPienso(S("U1"), dia, 25, 100) && fTipo(S("U1"), dia, S("T1"), 10, 4, 1, S("D"), QVariant()));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbrePiensos();
    QVERIFY(f);
    QVERIFY(fSelecciona(f, S("U1")));
    pCorrigeConSi(f, guion, 2, 2);
    QCOMPARE(guion.dialogos().size(), 2);
    QCOMPARE(fCuentaFilas(gConFiches(), S("Piensos")), 0);
    QCOMPARE(fCuentaFilas(gConFiches(), S("DatosTipoPienso")), 0);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
}

void tst_consultapesadas::eliminaEntradas_data() {
    QTest::addColumn<QVariant>("fechaDocu");
    QTest::addColumn<QString>("queda");
    QTest::newRow("sin fecha de documento") << QVariant() << S("2 11/02/2024");
    QTest::newRow("con fecha de documento") << QVariant(D("11/02/2024")) << S("1 10/02/2024");
}

// A whole feed entry goes with its feed-type rows and the purchase of its document dated on the
// document's date, or on the feed date when its first feed-type row has none, and leaves the
// weighing of that pen and day; a whole weighing then leaves the feed of that pen and day; the
// other pen's entry stays.
void tst_consultapesadas::eliminaEntradas() {
    QFETCH(QVariant, fechaDocu);
    QFETCH(QString, queda);
    QVERIFY(fEntradaCuatro(fechaDocu));
    QVERIFY(fAnimal(S("E1"), S("0002")) && fPienso(S("E1"), D("10/02/2024"), 5, 5, S("0002")) &&
            fPesada(S("E1"), D("10/02/2024"), 200, S("0002")));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbrePiensos();
    QVERIFY(f);
    QVERIFY(fSelecciona(f, S("D2")));
    pCorrigeConSi(f, guion, 2, 1);
    QCOMPARE(guion.dialogos().size(), 2);
    QCOMPARE(guion.dialogos()[0].mensaje, S("¿Esta seguro de querer eliminar esta Entrada de Piensos por completo?"));
    QCOMPARE(guion.dialogos()[0].titulo, S("Eliminar Entrada Piensos"));
    QCOMPARE(guion.dialogos()[0].texto, S("Corral: 0001 Fecha: 10/02/2024"));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal FROM Piensos")), (QVector<QStringList>{{"E1"}}));
    QCOMPARE(fCuentaFilas(gConFiches(), S("DatosTipoPienso")), 0);
    const QVector<QStringList> compras = fFilasTexto(gConFiches(), S("SELECT Id, Fecha FROM Compras"));
    QCOMPARE(compras, (QVector<QStringList>{queda.split(QLatin1Char(' '))}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal FROM Pesadas ORDER BY CodAnimal")),
             (QVector<QStringList>{{"D1"}, {"E1"}}));
    // the whole weighing of D1's pen and day
    QVERIFY(fPienso(S("D1"), D("10/02/2024"), 25, 100));
    usuario::pClic(f->optPesada);
    pPulsa(f, 0, 1);
    QVERIFY(fSelecciona(f, S("D1")));
    pCorrigeConSi(f, guion, 1, 1);
    QCOMPARE(guion.dialogos()[2].texto, S("Pesada del Corral: 0001 con Fecha: 10/02/2024"));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal FROM Pesadas")), (QVector<QStringList>{{"E1"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal FROM Piensos ORDER BY CodAnimal")),
             (QVector<QStringList>{{"D1"}, {"E1"}}));
}

// No to the first question of each of the six items, or to the second of a deletion: nothing
// changes and no dialog opens.
void tst_consultapesadas::respuestaNo() {
    QVERIFY(fEntradaCuatro());
    const QStringList antes = fVolcado();
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    int preguntas = 0;
    for (int grupo : {1, 2}) {
        usuario::pClic(grupo == 1 ? f->optPesada : f->optPienso);
        pPulsa(f, 0, 1);
        QVERIFY(f->TaskPanel->fGrupoVisible(grupo));
        for (int item : {1, 2, 3}) {
            QVERIFY(fSelecciona(f, S("D1")));
            guion.pEncola(Boton::No);
            pPulsa(f, grupo, item);
            preguntas += 1;
            if (item == 3) continue;
            QVERIFY(fSelecciona(f, S("D1")));
            guion.pEncola(Boton::Si);
            guion.pEncola(Boton::No);
            pPulsa(f, grupo, item);
            preguntas += 2;
        }
    }
    QCoreApplication::processEvents();
    QCOMPARE(guion.dialogos().size(), preguntas);
    QVERIFY(!fVentanaAbierta<frmPesadas>() && !fVentanaAbierta<frmPiensos>());
    QCOMPARE(fVolcado(), antes);
    // a group row selected: nothing asked
    const QModelIndex grupoFila = f->elGrid->fModelo()->index(0, 0);
    QVERIFY(fSelecciona(f, S("D1")));
    usuario::pTecla(Qt::Key_Home);
    QCOMPARE(f->elGrid->currentIndex(), grupoFila);
    QCOMPARE(f->elGrid->fFilaActual(), -1);
    pPulsa(f, 2, 1);
    QCOMPARE(guion.dialogos().size(), preguntas);
}

// "Modificar Pesada": the dialog on the entry's animals with the date fixed; the new total
// shared over them. "Modificar Piensos" opens the feed dialog on the entry.
void tst_consultapesadas::modificaPesada() {
    const QDate dia = D("10/02/2024");
    for (const char* c : {"M1", "M2"}) QVERIFY(fAnimal(S(c)) && fPesada(S(c), dia, 100) && fPienso(S(c), dia, 10, 5));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbre();
    QVERIFY(f);
    pPulsa(f, 0, 1);
    QVERIFY(fSelecciona(f, S("M1")));
    guion.pEncola(Boton::Si);
    pPulsa(f, 1, 3);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos()[0].mensaje, S("¿Esta seguro de querer modificar esta Pesada?"));
    QCoreApplication::processEvents();
    QPointer<frmPesadas> d = fVentanaAbierta<frmPesadas>();
    QVERIFY(d);
    QVERIFY(!d->Campo[0]->isEnabled());
    QCOMPARE(d->Campo[0]->text(), S("10/02/2024"));
    QCOMPARE(d->mColeccion.size(), 2);
    QVERIFY(d->isActiveWindow() || QTest::qWaitForWindowActive(d));
    usuario::pClic(d->Campo[1]);
    usuario::pTeclea(S("500"));
    guion.pRespondeSiempre(Boton::Aceptar);
    usuario::pClic(d->Boton[2]);
    QCOMPARE(guion.dialogos().last().mensaje, S("El Proceso Termino Satisfactoriamente"));
    QVERIFY(fCasi(fColumna(S("SELECT Kilos FROM Pesadas ORDER BY CodAnimal")), {250, 250}));
    // the feed dialog in the feed view
    usuario::pClic(f->optPienso);
    pPulsa(f, 0, 1);
    QVERIFY(fSelecciona(f, S("M2")));
    const int dialogos = guion.dialogos().size();
    guion.pEncola(Boton::Si);
    pPulsa(f, 2, 3);
    QCOMPARE(guion.dialogos().size(), dialogos + 1);
    QCoreApplication::processEvents();
    QPointer<frmPiensos> p = fVentanaAbierta<frmPiensos>();
    QVERIFY(p);
    QVERIFY(p->bModificado);
    QVERIFY(!p->Campo[0]->isEnabled());
    QCOMPARE(p->mColeccion.size(), 2);
}

// The kilos typed for a weighing go to the file as typed and come back in the weighing view in
// the general number format.
void tst_consultapesadas::kilosTecleados_data() { importes::pTablaImportes(-1); }

void tst_consultapesadas::kilosTecleados() {
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f;
    QPointer<frmPesadas> d;
    importes::tVueltaImporte vuelta;
    vuelta.pAbre = [&] {
        QVERIFY(fAnimal(S("M1")) && fPesada(S("M1"), D("10/02/2024"), 100));
        f = fAbre();
        QVERIFY(f);
        pPulsa(f, 0, 1);
        QVERIFY(fSelecciona(f, S("M1")));
        guion.pEncola(Boton::Si);
        pPulsa(f, 1, 3);
        QCoreApplication::processEvents();
        d = fVentanaAbierta<frmPesadas>();
        QVERIFY(d);
        QVERIFY(d->isActiveWindow() || QTest::qWaitForWindowActive(d));
        usuario::pClic(d->Campo[1]);
    };
    vuelta.pGuarda = [&] {
        guion.pRespondeSiempre(Boton::Aceptar);
        usuario::pClic(d->Boton[2]);
        QCOMPARE(guion.textos().last(), S("El Proceso Termino Satisfactoriamente"));
    };
    vuelta.fGuardado = [] {
        return importes::fNumeroGuardado(gConFiches(), S("SELECT Kilos FROM Pesadas WHERE CodAnimal = 'M1'"));
    };
    vuelta.fMostrado = [&] {
        pPulsa(f, 0, 1);
        return fCeldaDe(f, S("M1"), CeldaPesada::Kilos);
    };
    importes::pCompruebaVuelta(vuelta);
}

// The feed kilos typed for a feed entry go to the file as typed and come back in the feed view in
// the amount format.
void tst_consultapesadas::piensoTecleado_data() { importes::pTablaImportes(2); }

void tst_consultapesadas::piensoTecleado() {
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f;
    QPointer<frmPiensos> p;
    importes::tVueltaImporte vuelta;
    vuelta.pAbre = [&] {
        QVERIFY(fAnimal(S("M1")) && fPienso(S("M1"), D("10/02/2024"), 10, 5));
        f = fAbrePiensos();
        QVERIFY(f);
        QVERIFY(fSelecciona(f, S("M1")));
        guion.pEncola(Boton::Si);
        pPulsa(f, 2, 3);
        QCoreApplication::processEvents();
        p = fVentanaAbierta<frmPiensos>();
        QVERIFY(p);
        QVERIFY(p->isActiveWindow() || QTest::qWaitForWindowActive(p));
        usuario::pClic(p->Campo[2]);
    };
    vuelta.pGuarda = [&] {
        guion.pRespondeSiempre(Boton::Aceptar);
        usuario::pClic(p->Boton[2]);
        QTRY_VERIFY2(!p || !p->isVisible(), qPrintable(guion.textos().join(S(" | "))));
    };
    vuelta.fGuardado = [] {
        return importes::fNumeroGuardado(gConFiches(), S("SELECT Pienso FROM Piensos WHERE CodAnimal = 'M1'"));
    };
    vuelta.fMostrado = [&] {
        pPulsa(f, 0, 1);
        return fCeldaDe(f, S("M1"), CeldaPesada::Descripcion);
    };
    importes::pCompruebaVuelta(vuelta);
}

// The items of a group whose view is no longer the chosen one do nothing, though the group still
// shows (the view changed after "Mostrar Datos"): "Modificar Piensos" and the other feed items in
// the weighing view, "Eliminar toda la Pesada" and the others in the feed view.
void tst_consultapesadas::gruposOtraVista() {
    QVERIFY(fEntradaCuatro());
    const QStringList antes = fVolcado();
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbrePiensos();
    QVERIFY(f);
    QVERIFY(fSelecciona(f, S("D1")));
    usuario::pClic(f->optPesada);
    QVERIFY(f->TaskPanel->fGrupoVisible(2));
    for (int item : {3, 2, 1}) pPulsa(f, 2, item);
    pPulsa(f, 0, 1);
    QVERIFY(fSelecciona(f, S("D1")));
    usuario::pClic(f->optPienso);
    QVERIFY(f->TaskPanel->fGrupoVisible(1));
    for (int item : {1, 2, 3}) pPulsa(f, 1, item);
    QCoreApplication::processEvents();
    QVERIFY(guion.dialogos().isEmpty());
    QVERIFY(!fVentanaAbierta<frmPesadas>() && !fVentanaAbierta<frmPiensos>());
    QCOMPARE(fVolcado(), antes);
}

// The spread's second update refused: the feed, feed types and purchases as they were.
void tst_consultapesadas::todoONada() {
    QVERIFY(fEntradaCuatro());
    const QStringList antes = fVolcado();
    QVERIFY(fDisparadorActualiza(m_motor == MotorBD::PostgreSQL, S("DatosTipoPienso")));
    clsMensajesGuion guion;
    QPointer<frmConsPesadas> f = fAbrePiensos();
    QVERIFY(f);
    QVERIFY(fSelecciona(f, S("D4")));
    guion.pEncola(Boton::Si);
    guion.pEncola(Boton::Si);
    guion.pEncola(Boton::Aceptar);
    pPulsa(f, 2, 2);
    QCOMPARE(guion.dialogos().size(), 3);
    QCOMPARE(guion.dialogos()[2].titulo, S("ERROR"));
    QVERIFY2(guion.dialogos()[2].mensaje.contains(S("prueba")), qPrintable(guion.dialogos()[2].mensaje));
    QVERIFY(gConFiches().fEjecuta(m_motor == MotorBD::PostgreSQL ? S("DROP TRIGGER falla ON DatosTipoPienso")
                                                                 : S("DROP TRIGGER falla")));
    QCOMPARE(fVolcado(), antes);
}

void tst_consultapesadas::procesoMatado_data() {
    QTest::addColumn<QString>("trabajo");
    QTest::newRow("reparto de un animal") << QString();
    QTest::newRow("copia para imprimir") << S("volcado");
}

// The process killed before its commit: the farm's tables and the catalogue as they were, no
// table left in the file (the print copy's table is the session's), and no lock left behind.
void tst_consultapesadas::procesoMatado() {
    QFETCH(QString, trabajo);
    QVERIFY(fEntradaCuatro() && fGranjaIndices());
    clsConexionBD& c = gConFiches();
    if (c.fEsTablaSesion(S("IndiceTransf"))) QVERIFY(c.fBorraTablaSesion(S("IndiceTransf")));
    const QStringList antes = fVolcado();
    const QVector<QStringList> catalogo = fFilasTexto(gConEmpresas(), S("SELECT * FROM Tablas ORDER BY Nombre"));
    const QStringList tablas = c.fTablas();
    QVERIFY(fMataEscritorRetenido(m_granja->fDatos().fCarpeta(), trabajo.isEmpty() ? QStringList() : QStringList{trabajo}));
    UnidadTrabajo unidad(c);
    QVERIFY(unidad.fValida());
    QCOMPARE(fVolcado(), antes);
    QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT * FROM Tablas ORDER BY Nombre")), catalogo);
    c.pOlvidaEstructura();
    QCOMPARE(c.fTablas(), tablas);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fHijo(args);
    if (args.value(1) == QLatin1String("--meses")) return fHijoMeses(args);
    return fEjecutaEnMotores<tst_consultapesadas>(argc, argv);
}

#include "tst_consultapesadas.moc"
