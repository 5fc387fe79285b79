// The suckler-cow maintenance window driven offscreen from its command on both back-ends: the
// opening on every dam of the farm with the exit dates recomputed, the filter fields as they are
// typed and left (refusals, completions, reloads), every condition of the list at once, "Solo
// Calculo", the fertility index and the mean number of dams per day, the bulk sanitation date
// (its questions, a second run, all or nothing under a refused insert and a killed process),
// quotes and LIKE wildcards in the code, the print LNodrizas with its formula and orders, and
// the list read again as the dam card opened from it saves or deletes a dam.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsMensajesGuion.h"
#include "breeding/ConsultaMadres.h"
#include "breeding/ui/VentanasCria.h"
#include "breeding/ui/frmMadres.h"
#include "breeding/ui/frmMantMadres.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/CondicionesConsulta.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/report/clsFormulaInforme.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }
const QVariant kNulo = QVariant(QMetaType::fromType<QDate>());
const QDate kHoy = D("15/06/2024");

using Valores = QVector<QPair<QString, QVariant>>;

// A row of a table with its defaults, some columns given.
bool fInserta(const char* tabla, Valores columnas, const Valores& dados) {
    for (const auto& [c, v] : dados) {
        bool puesto = false;
        for (auto& [c2, v2] : columnas)
            if (c2 == c) {
                v2 = v;
                puesto = true;
            }
        if (!puesto) columnas.append({c, v});
    }
    QStringList nombres, marcas;
    QVariantList valores;
    for (const auto& [c, v] : columnas) {
        nombres << c;
        marcas << S("?");
        valores << v;
    }
    return gConFiches().fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (") + nombres.join(S(", ")) + S(") VALUES (") +
                                     marcas.join(S(", ")) + S(")"),
                                 valores);
}

// A dam card of farm 99 with her entry line in the history.
bool fMadre(const QString& codigo, const Valores& dados = {}) {
    const Valores base = {{S("Codigo"), codigo},          {S("FechaNac"), D("01/05/2015")}, {S("Sexo"), S("H")},
                          {S("Raza"), S("R1")},           {S("FecAlta"), D("10/03/2018")},  {S("Procedencia"), S("P1")},
                          {S("DSOA"), S("G1")},           {S("NumAbre"), S("0001")},        {S("Lote"), S("L1")},
                          {S("FecUltParto"), D("01/06/2020")}, {S("CodAsoc1"), S("A1")},    {S("CodAsoc2"), S("A2")},
                          {S("SerieLote"), S("S1")},      {S("RazaTrabajo"), S("RT")},      {S("TipoAnimal"), S("TA")},
                          {S("FechaBaja"), kNulo},        {S("SaneamientoSN"), S("N")},     {S("PrimaSN"), S("N")},
                          {S("MadeSN"), S("S")},          {S("IdExp"), S("99")}};
    if (!fInserta("CabMadres", base, dados)) return false;
    QString farm = S("99");
    for (const auto& [c, v] : dados)
        if (c == S("IdExp")) farm = v.toString();
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, Raza, NumHoja, NumLinea, NumRegis, IdExp, "
          "Fecha, Observa) VALUES (?, 'A', ?, ?, 'H', 'R1', 1, 1, 1, ?, ?, '')"),
        {codigo, D("10/03/2018"), D("01/05/2015"), farm, D("10/03/2018")});
}
// A service of a dam with its calving, and a calf of it.
bool fParto(const QString& madre, const Valores& dados = {}) {
    const Valores base = {{S("NumMadre"), madre},         {S("FecCubricion"), D("01/09/2019")},
                          {S("TipoCubricion"), S("01")},  {S("FecParto"), D("01/06/2020")},
                          {S("Macho"), S("TORO77")},      {S("FecControl"), D("20/11/2019")},
                          {S("Estado"), S("S")},          {S("FecAborto"), D("01/10/2019")},
                          {S("Vivos"), 1},                {S("Muertos"), 0},
                          {S("Adoptados"), 0},            {S("Retirados"), 0},
                          {S("IdExp"), S("99")}};
    return fInserta("HistPartos", base, dados);
}
bool fCria(const QString& madre, const QString& cria, const QDate& nacida) {
    return gConFiches().fEjecuta(S("INSERT INTO LinMadres (Codigo, CodHijo, FecNac, Sexo, IdExp) VALUES (?, ?, ?, 'M', '99')"),
                                 {madre, cria, nacida});
}
// A dam in the census: entered on `alta` (her card's entry date), left on `baja` when given.
bool fCenso(const QString& codigo, const QString& guia = S("GX"), const QDate& alta = D("10/03/2018"),
            const QVariant& baja = kNulo) {
    const bool ok = gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, FechaNac, Macho, FechaAlt, FechaBaj, GuiaAlta, "
                                            "SerieLote, IdExp, Observa, NumAbre) VALUES (?, ?, 'H', ?, ?, ?, 'SX', '99', '', '1')"),
                                          {codigo, D("01/05/2015"), alta, baja, guia});
    if (!ok) qWarning("%s", qPrintable(gConFiches().fUltimaDescripcion()));
    return ok;
}

QStringList fCodigosGrid(frmMantMadres* w) {
    QStringList r;
    const clsModeloReport* m = w->elGrid->fModelo();
    for (int f = 0; f < m->fNumFilas(); ++f) r << m->fTexto(f, CeldaNodriza::Codigo);
    return r;
}

// The grid rows of a filter, read as the window reads them.
QStringList fCodigosFiltro(const clsFiltroNodrizas& f, int* nacidos = nullptr) {
    QString sm, sc, error;
    QVariantList vm, vc;
    pDameSQLNodrizas(f, sm, vm, sc, vc);
    clsModeloReport m;
    for (int c = 0; c < CeldaNodriza::Total; ++c) m.fAnadeColumna(QString(), 100);
    if (!fLeeGridNodrizas(sm, vm, f.hoy, m, error)) {
        qWarning("%s", qPrintable(error));
        return {S("ERROR")};
    }
    if (nacidos && !fCuentaCrias(sc, vc, *nacidos, error)) qWarning("%s", qPrintable(error));
    QStringList r;
    for (int i = 0; i < m.fNumFilas(); ++i) r << m.fTexto(i, CeldaNodriza::Codigo);
    return r;
}

// The child of the killed bulk sanitation date: the dates written inside a unit held open.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    QString error;
    if (!fGeneraSaneamientos({{S("M1"), S("1")}, {S("M2"), S("2")}}, D("15/03/2024"), error)) return 5;
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}
}  // namespace

class tst_mantmadres : public QObject {
    Q_OBJECT
public:
    explicit tst_mantmadres(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_salida;

    frmMantMadres* fAbre() {
        auto* w = fAbreComando<frmMantMadres>(m_anfitrion, 1158);
        if (!w) return nullptr;
        // the first activation loads the grid
        if (!QTest::qWaitFor([w] { return !w->PrimeraVez; }, 5000)) return nullptr;
        w->mHoy = kHoy;
        return w;
    }
    // Types into a field as a user does (a click into it, the text, Tab).
    static void pTeclea(frmMantMadres* w, int campo, const QString& texto) {
        QLineEdit* c = w->Campo[campo];
        c->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c));
        c->selectAll();
        if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
        if (!texto.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    static QString fCelda(const QString& sql, const QVariantList& v = {}) {
        QString r;
        gConFiches().fDameValor(sql, v, r);
        return r;
    }
    QStringList fVolcado() {
        QStringList r;
        for (const char* t : {"CabMadres", "LinSanea"})
            for (const QStringList& f :
                 fFilasTexto(gConFiches(), S("SELECT Codigo, %1 FROM %2 ORDER BY 1, 2")
                                               .arg(S(t) == S("CabMadres") ? S("SaneamientoSN, FecSane") : S("FecSanea, NumAbre"),
                                                    S(t))))
                r << S(t) + S(": ") + f.join(S("|"));
        return r;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        const QVector<QPair<const char*, QStringList>> maestros = {
            {"Causas", {S("C1")}}, {"Razas", {S("R1"), S("R2")}}, {"Lotes", {S("L1"), S("L2")}},
            {"Procedencias", {S("P1"), S("P2")}}, {"Claves", {S("K1")}}};
        for (const auto& [tabla, codigos] : maestros)
            for (const QString& c : codigos) {
                QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c}));
                QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"),
                                              {c, S(tabla).toUpper() + S(" ") + c}));
            }
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasCria();
    }
    void init() {
        for (const char* t : {"Ganado", "HistGana", "CabMadres", "LinMadres", "HistPartos", "LinSanea", "LinPrima"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("LinSanea"));
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
        clsRegistroVentanas::pQuita(S("frmMadres"));
        pRegistraVentanasCria();
        clsFormulaInforme::pFijaHoy(QDate());
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Opening: every dam of the farm ticked, the lists on "every", the order "Codigo", the
    // exit date of a dam no longer in the census recomputed before the load.
    void apertura() {
        QVERIFY(fMadre(S("ES0000000002")));
        QVERIFY(fMadre(S("ES0000000001")));
        QVERIFY(fMadre(S("ES0000000009"), {{S("IdExp"), S("98")}}));
        QVERIFY(fCenso(S("ES0000000001")));
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Mantenimiento de Vacas Nodrizas"));
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES0000000001"), S("ES0000000002")}));
        QCOMPARE(w->fCodigosMarcados(), fCodigosGrid(w));
        QCOMPARE(w->lblTotal->text(), S("Total 2"));
        QCOMPARE(w->CmbAnio->currentText(), S("Todos los Años"));
        QCOMPARE(w->CmbMes->currentText(), S("Todos los Meses"));
        QCOMPARE(w->cmbOrden->currentText(), S("Codigo"));
        const clsModeloReport* m = w->elGrid->fModelo();
        QCOMPARE(m->fTexto(0, CeldaNodriza::Sexo), S("HEMBRA"));
        QCOMPARE(m->fTexto(0, CeldaNodriza::Raza), S("R1 RAZAS R1"));
        QCOMPARE(m->fTexto(0, CeldaNodriza::Procedencia), S("P1 PROCEDENCIAS P1"));
        QCOMPARE(m->fTexto(0, CeldaNodriza::Edad), QString::number(int(fMesesEntre(QDate::currentDate(), D("01/05/2015")))));
        // the dam that left the census takes her last calving as exit date
        QCOMPARE(m->fTexto(1, CeldaNodriza::FechaBaja), S("01/06/2020"));
        QCOMPARE(m->fTexto(0, CeldaNodriza::FechaBaja), QString());
        QCOMPARE(w->lblMadres->text(), S("Total Madres 2"));
        QCOMPARE(w->lblIndice->text(), S("Indice de Fertilidad....: 0,00"));
        // "Baja" then keeps the one that left
        QTest::mouseClick(w->chkVida[1], Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0000000002")});
        // Esc asks; No keeps the window
        guion.pEncola(Boton::No);
        QTest::keyClick(w->Campo[0], Qt::Key_Escape);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Salir (S/N)?")});
        QVERIFY(w && w->isVisible());
    }

    // The fields as they are left forward: the "FR" code refused without a reload, a code
    // without entry line, the short number from the code, the date pairs, the guide.
    void campos() {
        QVERIFY(fMadre(S("ES0123456789")));
        QVERIFY(fMadre(S("ES0000000002"), {{S("FecAlta"), D("15/03/2020")}}));
        QVERIFY(fCenso(S("ES0123456789"), S("GUIA1")));
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w).size(), 2);
        QVERIFY(fMadre(S("ES0000000003")));

        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 0, S("fr123"));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos()[0].mensaje, S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"));
        QCOMPARE(guion.dialogos()[0].titulo, S("ATENCIÓN"));
        QCOMPARE(guion.dialogos()[0].texto, S("Error en D.I.B"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[0]));
        QCOMPARE(fCodigosGrid(w).size(), 2);  // not reloaded

        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 0, S("NOHAY"));
        QCOMPARE(guion.textos(), QStringList{S("Código no exite")});
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[0]));

        guion.pLimpia();
        pTeclea(w, 0, S("es0123456789"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0123456789")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[1]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->Campo[1]->text(), S("6789"));
        w->Campo[0]->clear();
        w->Campo[1]->clear();

        // the "from" entry date alone does not reload; its "to" left empty takes it
        pTeclea(w, 0, QString());
        QCOMPARE(fCodigosGrid(w).size(), 3);
        // entering the field checks the one left (and reloads); leaving it does not reload
        QTest::mouseClick(w->Campo[11], Qt::LeftButton);
        QVERIFY(fMadre(S("ES0000000004"), {{S("FecAlta"), D("01/03/2020")}}));
        pTeclea(w, 11, S("010320"));
        QCOMPARE(w->Campo[11]->text(), S("01/03/2020"));
        QCOMPARE(fCodigosGrid(w).size(), 3);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[12]));
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 12, S("010220"));
        QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[12]));
        pTeclea(w, 12, QString());
        QCOMPARE(w->Campo[12]->text(), S("01/03/2020"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0000000004")});
        // a "to" date alone makes no condition
        w->Campo[11]->clear();
        pTeclea(w, 12, S("01/01/2000"));
        QCOMPARE(fCodigosGrid(w).size(), 4);
        w->Campo[12]->clear();

        guion.pLimpia();
        guion.pEncolaVarias(3, Boton::Aceptar);
        pTeclea(w, 6, S("NOGUIA"));
        w->Campo[6]->clear();
        pTeclea(w, 3, S("ZZ"));
        w->Campo[3]->clear();
        pTeclea(w, 28, S("NOLOTE"));
        QCOMPARE(guion.textos(),
                 (QStringList{S("Guia de Alta no exite"), S("Código de Raza no Existe"), S("Lote NO Existe")}));
        w->Campo[28]->clear();
        pTeclea(w, 6, S("guia1"));
        QCOMPARE(fCodigosGrid(w), QStringList());
        QCOMPARE(w->lblTotal->text(), S("Total 0"));
    }

    // Every condition of the list at once gives exactly the dam that meets them all: each
    // other dam fails one of them.
    void todasLasCondiciones() {
        struct Fallo {
            const char* tabla;
            const char* columna;
            QVariant valor;
        };
        const QVector<Fallo> fallos = {
            {"CabMadres", "Codigo", S("ESNO99")},        {"CabMadres", "NumAbre", S("0002")},
            {"CabMadres", "Raza", S("R2")},              {"CabMadres", "Lote", S("L2")},
            {"CabMadres", "Procedencia", S("P2")},       {"CabMadres", "DSOA", S("G2")},
            {"CabMadres", "FechaNac", D("01/05/2016")},  {"CabMadres", "FecAlta", D("10/04/2018")},
            {"CabMadres", "CodAsoc1", S("B1")},          {"CabMadres", "CodAsoc2", S("B2")},
            {"CabMadres", "SerieLote", S("S2")},         {"CabMadres", "RazaTrabajo", S("RX")},
            {"CabMadres", "TipoAnimal", S("TX")},        {"CabMadres", "FecUltParto", D("01/05/2015")},
            {"CabMadres", "Sexo", S("M")},               {"CabMadres", "FecAlta", D("10/03/2019")},
            {"CabMadres", "FechaBaja", D("01/01/2023")}, {"HistPartos", "FecCubricion", D("01/08/2019")},
            {"HistPartos", "FecAborto", D("01/11/2019")}, {"HistPartos", "FecControl", D("20/12/2019")},
            {"HistPartos", "FecParto", D("01/07/2020")}, {"HistPartos", "TipoCubricion", S("02")},
            {"HistPartos", "Macho", S("TORO88")},        {"HistPartos", "Vivos", 0},
            {"HistPartos", "Estado", S("N")},            {"HistPartos", "FecParto", kNulo},
        };
        QVERIFY(fMadre(S("ESOK01")));
        QVERIFY(fParto(S("ESOK01")));
        for (int i = 0; i < fallos.size(); ++i) {
            const QString codigo = S(fallos[i].columna) == S("Codigo") ? fallos[i].valor.toString()
                                                                        : S("ESOK") + QString::number(i + 10);
            const Valores uno = {{S(fallos[i].columna), fallos[i].valor}};
            QVERIFY(fMadre(codigo, S(fallos[i].tabla) == S("CabMadres") ? uno : Valores{}));
            QVERIFY(fParto(codigo, S(fallos[i].tabla) == S("HistPartos") ? uno : Valores{}));
        }
        // the month of entry: the same year, another month is already among them; another
        // year, the same month:
        clsFiltroNodrizas f;
        f.hoy = kHoy;
        f.codigo = S("SOK");
        f.numAbre = S("0001");
        f.raza = S("R1");
        f.lote = S("L1");
        f.procedencia = S("P1");
        f.dsoa = S("G1");
        f.nacDesde = QDate(2015, 1, 1);
        f.nacHasta = QDate(2015, 12, 31);
        f.altaDesde = QDate(2018, 3, 1);
        f.altaHasta = QDate(2018, 3, 31);
        f.codAsoc1 = S("A1");
        f.codAsoc2 = S("A2");
        f.serieLote = S("S1");
        f.razaTrabajo = S("RT");
        f.tipoAnimal = S("TA");
        f.cubricionDesde = f.cubricionHasta = QDate(2019, 9, 1);
        f.abortoDesde = f.abortoHasta = QDate(2019, 10, 1);
        f.controlDesde = f.controlHasta = QDate(2019, 11, 20);
        f.partoDesde = f.partoHasta = QDate(2020, 6, 1);
        f.tipoCubricion = S("01");
        f.macho = S("ORO7");
        f.crias = 1;
        f.sexo = S("H");
        f.anio = 2018;
        f.mes = 3;
        f.partos = 0;
        f.cubri = 0;
        f.vida = 0;
        f.tipo = 2;
        clsCondicionesConsulta c(gConFiches());
        pCondicionesNodrizas(f, c);
        QCOMPARE(c.fNumero(), 27);
        QCOMPARE(fCodigosFiltro(f), QStringList{S("ESOK01")});
        // without any filter every one of them
        QCOMPARE(fCodigosFiltro(clsFiltroNodrizas()).size(), fallos.size() + 1);
    }

    // The kinds of dam: a heifer without services, a served heifer without calves, a cow.
    void tipos() {
        QVERIFY(fMadre(S("NOVILLA")));
        QVERIFY(fMadre(S("GESTANTE")));
        QVERIFY(fParto(S("GESTANTE"), {{S("FecParto"), kNulo}}));
        QVERIFY(fMadre(S("VACA")));
        QVERIFY(fParto(S("VACA")));
        QVERIFY(fCria(S("VACA"), S("CRIA1"), D("01/06/2020")));
        clsFiltroNodrizas f;
        const QStringList esperadas[] = {{S("NOVILLA")}, {S("GESTANTE")}, {S("VACA")}};
        for (int t = 0; t < 3; ++t) {
            f.tipo = t;
            QCOMPARE(fCodigosFiltro(f), esperadas[t]);
        }
    }

    // "Solo Calculo" with both calving dates: the dams present in the period (a dam entered
    // after it is not, one that left before it is not, one that left in it is), and only the
    // calves of the period; several calvings of a dam make one row, each calf counted once.
    void soloCalculo() {
        QVERIFY(fMadre(S("A"), {{S("FecAlta"), D("01/01/2019")}}));
        QVERIFY(fParto(S("A"), {{S("FecCubricion"), D("01/09/2019")}, {S("FecParto"), D("01/06/2020")}}));
        QVERIFY(fParto(S("A"), {{S("FecCubricion"), D("01/09/2018")}, {S("FecParto"), D("01/06/2019")}}));
        QVERIFY(fCria(S("A"), S("A1"), D("01/06/2020")));
        QVERIFY(fCria(S("A"), S("A2"), D("01/06/2019")));
        QVERIFY(fMadre(S("B"), {{S("FecAlta"), D("01/02/2021")}}));
        QVERIFY(fMadre(S("C"), {{S("FecAlta"), D("01/01/2018")}, {S("FechaBaja"), D("01/06/2019")}}));
        QVERIFY(fMadre(S("D"), {{S("FecAlta"), D("01/01/2018")}, {S("FechaBaja"), D("01/05/2020")}}));
        QVERIFY(fParto(S("D"), {{S("FecCubricion"), D("01/08/2019")}, {S("FecParto"), D("02/02/2020")}}));
        QVERIFY(fCria(S("D"), S("D1"), D("02/02/2020")));
        QVERIFY(fCria(S("D"), S("D2"), D("02/02/2020")));
        // in the census with the same dates, so that the window's recompute keeps them
        QVERIFY(fCenso(S("A"), S("G"), D("01/01/2019")));
        QVERIFY(fCenso(S("B"), S("G"), D("01/02/2021")));
        QVERIFY(fCenso(S("C"), S("G"), D("01/01/2018"), D("01/06/2019")));
        QVERIFY(fCenso(S("D"), S("G"), D("01/01/2018"), D("01/05/2020")));
        clsFiltroNodrizas f;
        int nacidos = -1;
        QCOMPARE(fCodigosFiltro(f, &nacidos), (QStringList{S("A"), S("B"), S("C"), S("D")}));
        QCOMPARE(nacidos, 4);
        f.partoDesde = QDate(2020, 1, 1);
        f.partoHasta = QDate(2020, 12, 31);
        QCOMPARE(fCodigosFiltro(f, &nacidos), (QStringList{S("A"), S("D")}));
        QCOMPARE(nacidos, 3);
        f.soloCalculo = true;
        QCOMPARE(fCodigosFiltro(f, &nacidos), (QStringList{S("A"), S("D")}));
        QCOMPARE(nacidos, 3);
        f.partoDesde = QDate(2019, 1, 1);
        f.partoHasta = QDate(2019, 12, 31);
        QCOMPARE(fCodigosFiltro(f, &nacidos), (QStringList{S("A"), S("C"), S("D")}));
        QCOMPARE(nacidos, 1);
        // without both dates it changes nothing
        f.partoHasta = QDate();
        QCOMPARE(fCodigosFiltro(f).size(), 4);

        // in the window: the option reloads and the labels follow
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        pTeclea(w, 24, S("01/01/2020"));
        pTeclea(w, 25, S("31/12/2020"));
        QTest::mouseClick(w->chkCalc, Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), (QStringList{S("A"), S("D")}));
        QCOMPARE(w->lblNacidos->text(), S("Total Nacidos 3"));
        QCOMPARE(w->lblMadres->text(), S("Total Madres 2"));
        QCOMPARE(w->lblIndice->text(), S("Indice de Fertilidad....: 1,50"));
        QCOMPARE(w->lblDias->text(), S("0,00"));
    }

    // The fertility index: ten dams and seven calves, and an empty grid.
    void fertilidad() {
        QString indice, nacidos, madres;
        pTextosFertilidad(10, 7, indice, nacidos, madres);
        QCOMPARE(indice, S("Indice de Fertilidad....: 0,70"));
        QCOMPARE(nacidos, S("Total Nacidos 7"));
        QCOMPARE(madres, S("Total Madres 10"));
        pTextosFertilidad(0, 0, indice, nacidos, madres);
        QCOMPARE(indice, S("Indice de Fertilidad....: 0"));
        QCOMPARE(nacidos, S("Total Nacidos 0"));
        QCOMPARE(madres, S("Total Madres 0"));

        for (int i = 0; i < 10; ++i) QVERIFY(fMadre(S("M%1").arg(i)));
        for (int i = 0; i < 7; ++i) {
            QVERIFY(fParto(S("M%1").arg(i)));
            QVERIFY(fCria(S("M%1").arg(i), S("C%1").arg(i), D("01/06/2020")));
        }
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->lblIndice->text(), S("Indice de Fertilidad....: 0,70"));
        QCOMPARE(w->lblNacidos->text(), S("Total Nacidos 7"));
        QCOMPARE(w->lblMadres->text(), S("Total Madres 10"));
        // a filter that finds nobody: no division, every total 0
        pTeclea(w, 0, S("M1"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("M1")});
        w->Campo[0]->clear();
        QTest::mouseClick(w->chkHembras, Qt::LeftButton);
        QTest::mouseClick(w->chkMacho, Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), QStringList());
        QCOMPARE(w->lblIndice->text(), S("Indice de Fertilidad....: 0"));
        QCOMPARE(w->lblNacidos->text(), S("Total Nacidos 0"));
        QCOMPARE(w->lblMadres->text(), S("Total Madres 0"));
        QVERIFY(guion.dialogos().isEmpty());
        // the calves cannot be counted: the reason, and no index of 0
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w).size(), 10);
        QString sqlMadres, sqlCrias;
        QVariantList valoresMadres, valoresCrias;
        w->pDameCriteNodrizas(sqlMadres, valoresMadres, sqlCrias, valoresCrias);
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("ALTER TABLE LinMadres RENAME TO LinMadresFuera")));
        const auto vuelve = qScopeGuard([&c] { c.fEjecuta(S("ALTER TABLE LinMadresFuera RENAME TO LinMadres")); });
        guion.pEncola(Boton::Aceptar);
        w->pCalculaFertilidad(sqlCrias, valoresCrias);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(w->lblIndice->text(), S("Indice de Fertilidad....:"));
        QCOMPARE(w->lblNacidos->text(), S("Total Nacidos"));
        QCOMPARE(w->lblMadres->text(), S("Total Madres 10"));
    }

    // The mean number of dams per day: every card of the file, a dam counted on her exit day.
    void mediaDia() {
        QVERIFY(fMadre(S("M1"), {{S("FecAlta"), D("01/01/2024")}}));
        QVERIFY(fMadre(S("M2"), {{S("FecAlta"), D("02/03/2024")}}));
        QVERIFY(fMadre(S("M3"), {{S("FecAlta"), D("01/01/2024")}, {S("FechaBaja"), D("02/03/2024")}}));
        QVERIFY(fMadre(S("M4"), {{S("FecAlta"), D("01/01/2024")}, {S("FechaBaja"), D("01/03/2024")}}));
        QVERIFY(fMadre(S("M5"), {{S("FecAlta"), D("03/03/2024")}, {S("IdExp"), S("98")}}));
        QVERIFY(fCenso(S("M1"), S("G"), D("01/01/2024")));
        QVERIFY(fCenso(S("M2"), S("G"), D("02/03/2024")));
        QVERIFY(fCenso(S("M3"), S("G"), D("01/01/2024"), D("02/03/2024")));
        double media = 0;
        QString error;
        QVERIFY(fMediaMadresDia(D("02/03/2024"), D("02/03/2024"), media, error));
        QCOMPARE(media, 3.0);
        QVERIFY(fMediaMadresDia(D("01/03/2024"), D("03/03/2024"), media, error));
        QCOMPARE(media, 3.0);
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        // the exit dates recomputed at the opening: M3's from the census, M4 and M5 (not in
        // it) their last calving's
        w->pCalculaMediaMadres(S("02/03/2024"), S("02/03/2024"));
        QCOMPARE(w->lblDias->text(), S("3,00"));
        QVERIFY(guion.dialogos().isEmpty());
        // the cards cannot be counted: the reason is said, no mean shown
        clsConexionBD& c = gConFiches();
        QVERIFY(c.fEjecuta(S("ALTER TABLE CabMadres RENAME TO CabMadresFuera")));
        const auto vuelve = qScopeGuard([&c] { c.fEjecuta(S("ALTER TABLE CabMadresFuera RENAME TO CabMadres")); });
        guion.pEncola(Boton::Aceptar);
        w->pCalculaMediaMadres(S("02/03/2024"), S("02/03/2024"));
        QCOMPARE(w->lblDias->text(), S("0,00"));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!guion.dialogos().first().mensaje.trimmed().isEmpty());
    }

    // The bulk sanitation date through the detail panel: the question, the date's checks, two
    // ticked dams (one holding the row already), a second run, nothing ticked.
    void saneamientos() {
        QVERIFY(fMadre(S("M1"), {{S("NumAbre"), S("11")}, {S("FecSane"), D("01/01/2020")}}));
        QVERIFY(fMadre(S("M2"), {{S("NumAbre"), S("22")}}));
        QVERIFY(fMadre(S("M3"), {{S("NumAbre"), S("33")}}));
        for (const char* c : {"M1", "M2", "M3"}) QVERIFY(fCenso(S(c)));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES "
                                        "('M2', '22', ?, '99')"),
                                      {D("15/03/2024")}));
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w), (QStringList{S("M1"), S("M2"), S("M3")}));
        // M3 unticked with a click on its box
        {
            clsReportControl* g = w->elGrid;
            const QModelIndex i = g->fModelo()->fIndiceDe(2, CeldaNodriza::Marca);
            QVERIFY(i.isValid());
            QStyleOptionViewItem opt;
            opt.initFrom(g->viewport());
            opt.rect = g->visualRect(i);
            opt.features = QStyleOptionViewItem::HasCheckIndicator;
            const QRect caja = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, caja.center());
        }
        QCOMPARE(w->fCodigosMarcados(), (QStringList{S("M1"), S("M2")}));
        const QStringList antes = fVolcado();
        const QString fecSaneM2 = fFilasTexto(gConFiches(), S("SELECT FecSane FROM CabMadres WHERE Codigo = 'M2'")).value(0).value(0);

        guion.pEncola(Boton::No);
        QTest::mouseClick(w->btSaneamientos, Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("¿Está seguro de generar los saneamientos a los crotales seleccionados (S/N)?")});
        QCOMPARE(guion.dialogos()[0].titulo, S("Atención"));
        guion.pLimpia();
        guion.pEncolaVarias(2, Boton::Si);
        QTest::mouseClick(w->btSaneamientos, Qt::LeftButton);
        QCOMPARE(guion.textos().last(), S("Debe introducir una fecha de saneamiento"));
        guion.pLimpia();
        guion.pEncolaVarias(2, Boton::Si);
        w->teSaneamientos->setFocus();
        QTest::keyClicks(w->teSaneamientos, S("31/02/2024"));
        QTest::mouseClick(w->btSaneamientos, Qt::LeftButton);
        QCOMPARE(guion.textos().last(), S("Formato de fecha no válido"));
        QCOMPARE(fVolcado(), antes);

        guion.pLimpia();
        guion.pEncolaVarias(2, Boton::Si);
        w->teSaneamientos->clear();
        QTest::keyClicks(w->teSaneamientos, S("150324"));
        QTest::mouseClick(w->btSaneamientos, Qt::LeftButton);
        QCOMPARE(guion.textos().last(), S("Proceso finalizado correctamente"));
        QCOMPARE(w->teSaneamientos->text(), S("15/03/2024"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, SaneamientoSN, FecSane FROM CabMadres ORDER BY Codigo")),
                 (QVector<QStringList>{{S("M1"), S("S"), S("01/01/2020")}, {S("M2"), S("S"), fecSaneM2},
                                       {S("M3"), S("N"), fecSaneM2}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, NumAbre, FecSanea, IdExp FROM LinSanea ORDER BY Codigo")),
                 (QVector<QStringList>{{S("M1"), S("11"), S("15/03/2024"), S("99")},
                                       {S("M2"), S("22"), S("15/03/2024"), S("99")}}));
        // again: no second row
        const QStringList hecho = fVolcado();
        guion.pEncolaVarias(2, Boton::Si);
        QTest::mouseClick(w->btSaneamientos, Qt::LeftButton);
        QCOMPARE(fVolcado(), hecho);
        // nothing ticked: an empty unit, reported as done
        QTest::mouseClick(w->cmdDesSelec, Qt::LeftButton);
        QCOMPARE(w->fCodigosMarcados(), QStringList());
        guion.pLimpia();
        guion.pEncolaVarias(2, Boton::Si);
        w->teSaneamientos->clear();
        QTest::keyClicks(w->teSaneamientos, S("160324"));
        QTest::mouseClick(w->btSaneamientos, Qt::LeftButton);
        QCOMPARE(guion.textos().last(), S("Proceso finalizado correctamente"));
        QCOMPARE(fVolcado(), hecho);
        QTest::mouseClick(w->cmdTodos, Qt::LeftButton);
        QCOMPARE(w->fCodigosMarcados().size(), 3);
    }

    // The ticks as a user changes them: the boxes of M1 and M3 clicked (M3's twice more: off,
    // on, off), the date typed and the button clicked: the row of M2 alone.
    void saneamientoTicksConClics() {
        QVERIFY(fMadre(S("M1"), {{S("NumAbre"), S("11")}}));
        QVERIFY(fMadre(S("M2"), {{S("NumAbre"), S("22")}}));
        QVERIFY(fMadre(S("M3"), {{S("NumAbre"), S("33")}}));
        for (const char* c : {"M1", "M2", "M3"}) QVERIFY(fCenso(S(c)));
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w), (QStringList{S("M1"), S("M2"), S("M3")}));
        clsReportControl* g = w->elGrid;
        const auto clicCasilla = [&](int fila) {
            const QModelIndex i = g->fModelo()->fIndiceDe(fila, CeldaNodriza::Marca);
            QVERIFY(i.isValid());
            QStyleOptionViewItem opt;
            opt.initFrom(g->viewport());
            opt.rect = g->visualRect(i);
            opt.features = QStyleOptionViewItem::HasCheckIndicator;
            const QRect caja = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, caja.center());
        };
        clicCasilla(0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
        QCOMPARE(w->fCodigosMarcados(), (QStringList{S("M2"), S("M3")}));
        for (int vez = 0; vez < 3; ++vez) clicCasilla(2);
        QCOMPARE(w->fCodigosMarcados(), QStringList{S("M2")});
        QTest::mouseClick(w->teSaneamientos, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), S("150324"));
        guion.pEncolaVarias(2, Boton::Si);
        QTest::mouseClick(w->btSaneamientos, Qt::LeftButton);
        QCOMPARE(guion.textos().last(), S("Proceso finalizado correctamente"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, NumAbre, FecSanea FROM LinSanea ORDER BY Codigo")),
                 (QVector<QStringList>{{S("M2"), S("22"), S("15/03/2024")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, SaneamientoSN FROM CabMadres ORDER BY Codigo")),
                 (QVector<QStringList>{{S("M1"), S("N")}, {S("M2"), S("S")}, {S("M3"), S("N")}}));
    }

    // All or nothing: the third of five inserts refused leaves the flags and the rows as they
    // were (the error told after the roll-back); a process killed before its commit too.
    void todoONada() {
        for (int i = 1; i <= 5; ++i) QVERIFY(fMadre(S("M%1").arg(i), {{S("NumAbre"), QString::number(i)}}));
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("LinSanea"), S("INSERT"), S("NEW.Codigo = 'M3'")));
        QVector<QPair<QString, QString>> madres;
        for (int i = 1; i <= 5; ++i) madres.append({S("M%1").arg(i), QString::number(i)});
        QString error;
        QVERIFY(!fGeneraSaneamientos(madres, D("15/03/2024"), error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(fVolcado(), antes);
        // through the window: the error shown after the roll-back
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        guion.pEncolaVarias(2, Boton::Si);
        QTest::keyClicks(w->teSaneamientos, S("15/03/2024"));
        QTest::mouseClick(w->btSaneamientos, Qt::LeftButton);
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(fVolcado(), antes);
        pQuitaRechazo(gConFiches(), S("LinSanea"));
        QVERIFY(fMataEscritorRetenido(m_datos->fCarpeta()));
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), antes);
    }

    // A quote, "%" and "_" typed in the code match themselves.
    void comodines() {
        for (const char* c : {"ES'01", "ES%02", "ES_03", "ESX03", "ESXX04"}) QVERIFY(fMadre(S(c)));
        clsFiltroNodrizas f;
        const QVector<QPair<const char*, QStringList>> casos = {
            {"'", {S("ES'01")}}, {"%", {S("ES%02")}}, {"_", {S("ES_03")}}, {"X0", {S("ESX03"), S("ESXX04")}}};
        for (const auto& [texto, esperadas] : casos) {
            f.codigo = S(texto);
            QCOMPARE(fCodigosFiltro(f), esperadas);
        }
        // the print keeps the quote doubled in its literal
        f.codigo = S("ES'01");
        QCOMPARE(fFormulaConGranja(fFormulaNodrizas(f)), S("{CabMadres.Codigo} = 'ES''01' And {CabMadres.IdExp} = '99'"));
    }

    // The print: without filters the farm's condition alone; a code part lists every dam
    // containing it, the print only the dam whose code equals it; each order's sort fields;
    // the PDF's text and pages, the dam once however many calvings.
    void impresion() {
        clsFiltroNodrizas f;
        QCOMPARE(fFormulaConGranja(fFormulaNodrizas(f)), S("{CabMadres.IdExp} = '99'"));
        const QVector<QStringList> ordenes = {
            {S("{CabMadres.FecAlta}"), S("{CabMadres.Codigo}")},
            {S("{CabMadres.cODIGO}"), S("{CabMadres.FecAlta}")},
            {S("{CabMadres.FechaNac}"), S("{CabMadres.FecAlta}"), S("{CabMadres.Codigo}")},
            {S("{@Edad}"), S("{CabMadres.Codigo}")},
            {S("{CabMadres.NumAbre}"), S("{CabMadres.Codigo}")},
            {S("{CabMadres.CodAsoc1}"), S("{CabMadres.Codigo}")},
            {S("{CabMadres.CodAsoc2}"), S("{CabMadres.Codigo}")},
            {S("{CabMadres.FecUltParto}"), S("{CabMadres.Codigo}")}};
        QCOMPARE(fOrdenesNodrizas().size(), ordenes.size());
        for (int i = 0; i < ordenes.size(); ++i) QCOMPARE(fCamposOrdenNodrizas(i), ordenes[i]);

        QVERIFY(fMadre(S("ES01"), {{S("FecAlta"), D("05/05/2019")}}));
        QVERIFY(fMadre(S("ES011"), {{S("FecAlta"), D("01/01/2019")}}));
        QVERIFY(fMadre(S("ES02"), {{S("FecAlta"), D("01/01/2018")}}));
        QVERIFY(fParto(S("ES01")));
        QVERIFY(fParto(S("ES01"), {{S("FecCubricion"), D("01/09/2020")}, {S("FecParto"), D("01/06/2021")}}));
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        const QString ruta = QDir(m_salida.path()).filePath(S("nodrizas"));
        w->mRutaExporta = ruta;
        w->txtTitulo->setText(S("MI TITULO"));
        // by entry date
        w->cmbOrden->setCurrentIndex(0);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
        QVERIFY(guion.dialogos().isEmpty());
        QString texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(ruta + S(".pdf")), 1);
        QVERIFY(texto.contains(S("LISTADO DE VACAS NODRIZAS")));
        QVERIFY(texto.contains(S("MI TITULO")));
        QCOMPARE(texto.count(S("ES01 ")), 1);
        QVERIFY(texto.indexOf(S("ES02")) < texto.indexOf(S("ES011")));
        QVERIFY(texto.indexOf(S("ES011")) < texto.indexOf(S("ES01 ")));
        // by code
        w->cmbOrden->setCurrentIndex(1);
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
        texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
        QVERIFY(texto.indexOf(S("ES01 ")) < texto.indexOf(S("ES011")));
        QVERIFY(texto.indexOf(S("ES011")) < texto.indexOf(S("ES02")));
        // a part of a code: the grid every dam holding it, the print the dam of that code
        pTeclea(w, 0, S("ES01"));
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES011")}));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 4), Qt::LeftButton);
        texto = clsFicherosInforme::fTextoPdf(ruta + S(".pdf"));
        QVERIFY(texto.contains(S("ES01 ")));
        QVERIFY(!texto.contains(S("ES011")));
        QVERIFY(!texto.contains(S("ES02")));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The card: a double click on a row opens that dam's, "Nuevo" an empty one, "Modificar"
    // the focused row's; the window waits for it.
    void ficha() {
        QVERIFY(fMadre(S("ES01")));
        static clsPeticionVentana pedida;
        static int pedidas = 0;
        pedidas = 0;
        clsRegistroVentanas::pRegistra(S("frmMadres"), [](const clsPeticionVentana& p) -> QObject* {
            pedida = p;
            ++pedidas;
            return nullptr;
        });
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        const QPoint p = w->elGrid->visualRect(w->elGrid->fModelo()->fIndiceDe(0, CeldaNodriza::Codigo)).center();
        QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(pedidas, 1);
        QCOMPARE(pedida.ElCodigo, S("ES01"));
        QVERIFY(pedida.leLlaman);
        QCOMPARE(pedida.fForm.data(), static_cast<QObject*>(w.data()));
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);
        QCOMPARE(pedidas, 2);
        QCOMPARE(pedida.ElCodigo, QString());
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 2), Qt::LeftButton);
        QCOMPARE(pedidas, 3);
        QCOMPARE(pedida.ElCodigo, S("ES01"));
    }

    // The real card opened from the list: a dam typed in it and saved with F4 is in the list at
    // once, behind the card still open for the next dam; a dam deleted in it leaves the list.
    void fichaRefrescaLista() {
        QVERIFY(fMadre(S("ES01"), {{S("RazaTrabajo"), QString()}, {S("TipoAnimal"), QString()}}));
        QVERIFY(fCenso(S("ES02")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET Raza = 'R1' WHERE Codigo = 'ES02'")));
        auto cierra = qScopeGuard([] {
            for (QWidget* v : QApplication::topLevelWidgets())
                if (qobject_cast<frmMadres*>(v)) {
                    v->close();
                    delete v;
                }
        });
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO HistGana (Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, Raza, NumHoja, NumLinea, NumRegis, "
              "IdExp, Fecha, Observa) VALUES ('ES02', 'A', ?, ?, 'H', 'R1', 1, 2, 2, '99', ?, '')"),
            {D("10/03/2018"), D("01/05/2015"), D("10/03/2018")}));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ParamMadres")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, FecSanea, FecPrima, EdadParto, IdExp) "
                                        "VALUES ('99', 24, ?, ?, 10, '99')"),
                                      {D("01/01/2024"), D("01/02/2024")}));
        usuario::clsTeclaFinal f4;
        clsMensajesGuion guion;
        QPointer<frmMantMadres> w = fAbre();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES01")});
        // "Nuevo": the card for new dams, ES02 typed and saved
        QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 1), Qt::LeftButton);
        QPointer<frmMadres> ficha = fVentanaAbierta<frmMadres>();
        QVERIFY(ficha);
        ficha->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ficha));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(ficha->Campo[0]));
        usuario::pTeclea(S("es02"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(ficha->Campo[1]->text(), S("01/05/2015"));
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_F4);
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(fCelda(S("SELECT Codigo FROM CabMadres WHERE Codigo = 'ES02'")), S("ES02"));
        QVERIFY(ficha && ficha->isVisible());
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES02")}));
        QCOMPARE(w->lblTotal->text(), S("Total 2"));
        ficha->fMarco()->close();
        QTRY_VERIFY(w->isEnabled());

        // a double click on ES01's row, the card's delete button, Yes
        const QPoint p = w->elGrid->visualRect(w->elGrid->fModelo()->fIndiceDe(0, CeldaNodriza::Codigo)).center();
        QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        ficha = fVentanaAbierta<frmMadres>();
        QVERIFY(ficha);
        QCOMPARE(ficha->Campo[0]->text(), S("ES01"));
        QVERIFY(ficha->Boton.value(3));
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        usuario::pClic(ficha->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S(" ¿Desea Borrar esta Ficha ? ")});
        QTRY_VERIFY(!ficha || !ficha->isVisible());
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES02")});
        QCOMPARE(w->lblTotal->text(), S("Total 1"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_mantmadres>(argc, argv);
}

#include "tst_mantmadres.moc"
