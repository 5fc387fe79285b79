// The history query window driven offscreen from its command on both back-ends: the opening
// grid, the filter fields as they are typed and left (refusals, completed dates, the "Not" of
// the exit dates, deaths, the carcass grading, kept rows, every condition at once) and the
// history card opened on a line.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "herd/ConsultaHistorico.h"
#include "herd/ui/VentanasConsultas.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmConsHist.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "shell/Comandos.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

int gRegistro = 0;

// The entry and exit lines of one stay of an animal of the working farm; `columnas` replaces
// the defaults of the exit line (and adds columns).
bool fSalida(const QString& codigo, const QVariantMap& columnas = {}) {
    QVariantMap c{{S("Codigo"), codigo},
                  {S("NumAbre"), codigo.right(4)},
                  {S("IdExp"), gConfiguracion().Explotacion.trimmed()},
                  {S("Sexo"), S("M")},
                  {S("Raza"), S("AA")},
                  {S("FecNac"), D("15/05/2022")},
                  {S("FechaAlta"), D("10/03/2024")},
                  {S("FechaBaja"), D("10/05/2024")},
                  {S("NumLote"), S("LA")},
                  {S("CausaAlta"), S("C1")},
                  {S("CausaBaja"), S("C2")},
                  {S("Procedencia"), S("P1")},
                  {S("Destino"), S("P2")},
                  {S("GuiaAlta"), S("GA1")},
                  {S("GuiaBaja"), S("GB1")}};
    for (auto it = columnas.begin(); it != columnas.end(); ++it) c[it.key()] = it.value();
    bool ok = true;
    for (const char* ab : {"A", "B"}) {
        QVariantMap l = c;
        l[S("Alta_Baja")] = S(ab);
        l[S("NumHoja")] = 1;
        l[S("NumLinea")] = 1;
        l[S("NumRegis")] = ++gRegistro;
        l[S("Fecha")] = QByteArray(ab) == "A" ? c[S("FechaAlta")] : c[S("FechaBaja")];
        QStringList nombres, marcas;
        QVariantList valores;
        for (auto it = l.begin(); it != l.end(); ++it) {
            nombres << it.key();
            marcas << S("?");
            valores << it.value();
        }
        ok = ok && gConFiches().fEjecuta(S("INSERT INTO HistGana (") + nombres.join(S(", ")) + S(") VALUES (") +
                                             marcas.join(S(", ")) + S(")"),
                                         valores);
    }
    return ok;
}

// The codes of the grid, with their repetitions, sorted.
QStringList fCodigosGrid(frmConsHist* w) {
    const clsModeloReport* m = w->elGrid->fModelo();
    QStringList r;
    for (int f = 0; f < m->fNumFilas(); ++f)
        if (!m->fTexto(f, CeldaHist::Codigo).isEmpty()) r << m->fTexto(f, CeldaHist::Codigo);
    std::sort(r.begin(), r.end());
    return r;
}

int fFilaDe(frmConsHist* w, const QString& codigo) {
    const clsModeloReport* m = w->elGrid->fModelo();
    for (int f = 0; f < m->fNumFilas(); ++f)
        if (m->fTexto(f, CeldaHist::Codigo) == codigo) return f;
    return -1;
}

// Types into a field as a user does and leaves it with Tab.
void pTeclea(frmConsHist* w, int campo, const QString& texto) {
    QLineEdit* c = w->Campo[campo];
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, texto);
    QTest::keyClick(c, Qt::Key_Tab);
}
}  // namespace

class tst_consultahistorico : public QObject {
    Q_OBJECT
public:
    explicit tst_consultahistorico(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    frmConsHist* fAbre() { return fAbreComando<frmConsHist>(m_anfitrion, 1153); }
    frmConsHist* fAbreConTodo() {
        frmConsHist* w = fAbre();
        if (w) QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        return w;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        const QVector<QPair<const char*, QStringList>> maestros = {
            {"Causas", {S("C1"), S("C2"), S("CM")}}, {"Razas", {S("AA"), S("AB")}},   {"Lotes", {S("LA"), S("LB")}},
            {"Procedencias", {S("P1"), S("P2")}},    {"Claves", {S("K1"), S("K2")}},  {"TipoAnimal", {S("T1"), S("T2")}},
            {"RazaTra", {S("RT1"), S("RT2")}}};
        for (const auto& [tabla, codigos] : maestros)
            for (const QString& c : codigos) {
                QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {c}));
                QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ") + S(tabla) + S(" (Codigo, Nombre) VALUES (?, ?)"),
                                              {c, S(tabla).toUpper() + S(" ") + c}));
            }
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Causas SET EsMuerte = CASE WHEN Codigo = 'CM' THEN 'S' ELSE 'N' END")));
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasConsultas();
        pRegistraVentanasRebano();
    }
    void init() {
        for (const char* t : {"Ganado", "HistGana", "Romaneo"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        gRegistro = 0;
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
        // the cards left open, gathered first: deleting one takes its frame with it
        QList<QPointer<QWidget>> fichas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("frmHistor")) fichas << w;
        for (const QPointer<QWidget>& w : fichas)
            if (w) {
                w->close();
                delete w.data();
            }
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Opening: no query, one blank row; "Todos" lists the working farm's exit lines, ticked,
    // with their 23 cells; a graded exit shows yield and category, one without "0,00".
    void apertura() {
        QVERIFY(fSalida(S("ES0000000001")));
        QVERIFY(fSalida(S("ES0000000002"), {{S("Sexo"), S("H")}}));
        QVERIFY(fSalida(S("ES0000000003"), {{S("IdExp"), S("98")}}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Romaneo (Codigo, IdExp, Rendimiento, Categoria) "
                                        "VALUES ('ES0000000001', ?, 58.5, 'U3')"),
                                      {gConfiguracion().Explotacion.trimmed()}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consultas de Historico."));
        QCOMPARE(w->captionTitle->text(), S("Historico de Ganado"));
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 1);
        QCOMPARE(w->lblTotal->text(), S("Total 0"));
        QCOMPARE(w->cmdCambio->count(), 18);
        QCOMPARE(w->cmbOrden->count(), 12);
        QCOMPARE(w->cmbOrden->currentText(), S("Codigo"));
        QCOMPARE(w->CmbAnio->currentText(), S("Todos los Años"));
        QCOMPARE(w->cmbMesBaj->currentText(), S("Todos los Meses"));
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES0000000001"), S("ES0000000002")}));
        QCOMPARE(w->lblTotal->text(), S("Total 2"));
        const clsModeloReport* m = w->elGrid->fModelo();
        const int a = fFilaDe(w, S("ES0000000001")), b = fFilaDe(w, S("ES0000000002"));
        QVERIFY(m->fValor(a, CeldaHist::Marca).toBool());
        const QStringList celdas = {S("ES0000000001"), S("15/05/2022"), S("MACHO"), S("AA RAZAS AA"), S("10/03/2024"),
                                    S("P1 PROCEDENCIAS P1"), S("C1 CAUSAS C1"), S("GA1"), S("0001"), S("23"),
                                    S("10/05/2024"), S("P2 PROCEDENCIAS P2"), S("C2 CAUSAS C2"), S("GB1")};
        for (int c = 0; c < celdas.size(); ++c) QCOMPARE(m->fTexto(a, c + 1), celdas[c]);
        QCOMPARE(m->fTexto(a, CeldaHist::HojaBaja), S("1"));
        QCOMPARE(m->fTexto(a, CeldaHist::Rendimiento), S("58,50"));
        QCOMPARE(m->fTexto(a, CeldaHist::Categoria), S("U3"));
        QCOMPARE(m->fTexto(b, CeldaHist::Sexo), S("HEMBRA"));
        QCOMPARE(m->fTexto(b, CeldaHist::Rendimiento), S("0,00"));
        QCOMPARE(m->fTexto(b, CeldaHist::Categoria), QString());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The code: "FR" short refused before any lookup, part of an exit code accepted, a code of
    // no exit refused; an empty "to" exit date with an empty "from" makes both today; a
    // non-number in an age or months field refused.
    void campos() {
        const QDate hoy = QDate::currentDate();
        QVERIFY(fSalida(S("ES0123456789")));
        QVERIFY(fSalida(S("ES0000000009"), {{S("FechaBaja"), hoy}}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 0, S("fr12345"));
        QCOMPARE(guion.textos(), QStringList{S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar")});
        QCOMPARE(guion.dialogos().value(0).titulo, S("ATENCIÓN"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[0]));
        guion.pLimpia();
        pTeclea(w, 0, S("2345"));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0123456789")});
        guion.pEncola(Boton::Aceptar);
        pTeclea(w, 0, S("ES99"));
        QCOMPARE(guion.textos(), QStringList{S("Código no exite")});
        pTeclea(w, 0, QString());
        guion.pLimpia();

        QTest::mouseClick(w->Campo[10], Qt::LeftButton);
        QTest::keyClick(w->Campo[10], Qt::Key_Tab);
        const QString dia = hoy.toString(S("dd/MM/yyyy"));
        QCOMPARE(w->Campo[9]->text(), dia);
        QCOMPARE(w->Campo[10]->text(), dia);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES0000000009")});
        QVERIFY(guion.dialogos().isEmpty());

        for (int campo : {23, 24, 28, 29}) {
            guion.pLimpia();
            guion.pEncola(Boton::Aceptar);
            pTeclea(w, campo, S("diez"));
            QCOMPARE(guion.textos(), QStringList{S("¡Este campo debe ser numérico!")});
            w->Campo[campo]->clear();
        }
    }

    // "Not" with both exit dates lists the lines outside; "Muertes" the exits whose cause is a
    // death, a cause missing from Causas only under "Todos"; the exit year and month.
    void fechasYMuertes() {
        QVERIFY(fSalida(S("ES01"), {{S("FechaBaja"), D("10/01/2024")}, {S("CausaBaja"), S("CM")}}));
        QVERIFY(fSalida(S("ES02"), {{S("FechaBaja"), D("10/02/2024")}}));
        QVERIFY(fSalida(S("ES03"), {{S("FechaBaja"), D("10/03/2024")}, {S("CausaBaja"), S("ZZ")}}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w).size(), 3);
        pTeclea(w, 9, S("010224"));
        pTeclea(w, 10, S("290224"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES02")});
        QTest::mouseClick(w->chNotFecBaja, Qt::LeftButton);
        pTeclea(w, 10, S("29/02/2024"));
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES03")}));
        QTest::mouseClick(w->chNotFecBaja, Qt::LeftButton);
        pTeclea(w, 9, QString());
        pTeclea(w, 10, QString());
        w->Campo[9]->clear();
        w->Campo[10]->clear();
        QTest::mouseClick(w->rdoMuertes[1], Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES01")});
        QTest::mouseClick(w->rdoMuertes[2], Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES02")});
        QTest::mouseClick(w->rdoMuertes[0], Qt::LeftButton);
        QCOMPARE(fCodigosGrid(w).size(), 3);
        QTest::mouseClick(w->cmbMesBaj->lineEdit(), Qt::LeftButton);
        w->cmbMesBaj->lineEdit()->selectAll();
        QTest::keyClicks(w->cmbMesBaj->lineEdit(), S("03"));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES03")});
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("; "))));
    }

    // Every filter at once (21 and more conditions): only the line meeting all of them; each
    // other line misses one.
    void todasLasCondiciones() {
        const QVariantMap base{{S("NumAbre"), S("7700")},    {S("ClavControl"), S("K1")},  {S("NumLidia"), S("L9")},
                               {S("CodAsoc1"), S("X1Y")},    {S("CodAsoc2"), S("Z2W")},    {S("ExplotaOrigen"), S("ES123")},
                               {S("SerieLote"), S("S1")},    {S("RazaTrabajo"), S("RT1")}, {S("TipoAnimal"), S("T1")},
                               {S("Granja"), S("G1")}};
        const QVector<QPair<const char*, QVariant>> fallos = {
            {"NumAbre", S("7701")},    {"CausaAlta", S("C2")},        {"Raza", S("AB")},
            {"NumLote", S("LB")},      {"Procedencia", S("P2")},      {"GuiaAlta", S("GA2")},
            {"ClavControl", S("K2")},  {"FecNac", D("15/01/2022")},   {"FechaAlta", D("25/03/2024")},
            {"CausaBaja", S("C1")},    {"Destino", S("P1")},          {"FechaBaja", D("20/05/2024")},
            {"GuiaBaja", S("GB2")},    {"NumLidia", S("L8")},         {"CodAsoc1", S("XXY")},
            {"CodAsoc2", S("ZZW")},    {"ExplotaOrigen", S("ES999")}, {"SerieLote", S("S2")},
            {"Granja", S("G2")},       {"RazaTrabajo", S("RT2")},     {"TipoAnimal", S("T2")},
            {"Sexo", S("H")}};
        QVERIFY(fSalida(S("ES7700000000"), base));
        for (int i = 0; i < fallos.size(); ++i) {
            QVariantMap c = base;
            c[S(fallos[i].first)] = fallos[i].second;
            QVERIFY2(fSalida(QStringLiteral("ES77000000%1").arg(i + 1, 2, 10, QLatin1Char('0')), c), fallos[i].first);
        }
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbreConTodo();
        QVERIFY(w);
        QCOMPARE(fCodigosGrid(w).size(), fallos.size() + 1);
        const QVector<QPair<int, const char*>> filtro = {
            {0, "ES77"},  {1, "7700"},   {2, "C1"},     {3, "AA"},     {4, "LA"},     {5, "P1"},   {6, "GA1"},
            {8, "K1"},    {16, "010522"}, {17, "310522"}, {14, "010324"}, {15, "150324"}, {12, "C2"}, {13, "P2"},
            {9, "010524"}, {10, "150524"}, {11, "GB1"},  {18, "L9"},    {19, "1"},     {20, "2"},   {21, "123"},
            {22, "S1"},   {23, "23"},    {24, "24"},    {25, "G1"},    {26, "RT1"},   {27, "T1"},  {28, "1"},
            {29, "2"}};
        for (const auto& [campo, texto] : filtro) pTeclea(w, campo, S(texto));
        QTest::mouseClick(w->chkMacho, Qt::LeftButton);
        QTest::mouseClick(w->rdoMuertes[2], Qt::LeftButton);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S("; "))));
        QCOMPARE(fCodigosGrid(w), QStringList{S("ES7700000000")});
        QCOMPARE(w->lblTotal->text(), S("Total 1"));
    }

    // Kept rows pile up; a double click opens the history card on that exit line with this
    // window disabled meanwhile; Esc asks first.
    void filasYFicha() {
        QVERIFY(fSalida(S("ES01")));
        QVERIFY(fSalida(S("ES02"), {{S("Raza"), S("AB")}, {S("GuiaBaja"), S("GB'2")}}));
        clsMensajesGuion guion;
        QPointer<frmConsHist> w = fAbre();
        QVERIFY(w);
        QTest::mouseClick(w->chkTodos, Qt::LeftButton);
        QTest::mouseClick(w->chkMantaner, Qt::LeftButton);
        pTeclea(w, 3, S("AB"));
        QCOMPARE(fCodigosGrid(w), (QStringList{S("ES01"), S("ES02"), S("ES02")}));
        QCOMPARE(w->lblTotal->text(), S("Total 3"));

        const QPoint p =
            w->elGrid->visualRect(w->elGrid->fModelo()->fIndiceDe(fFilaDe(w, S("ES02")), CeldaHist::Codigo)).center();
        QTest::mouseClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->elGrid->viewport(), Qt::LeftButton, {}, p);
        QWidget* ficha = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->inherits("frmHistor") && t->isVisible()) ficha = t;
        for (auto& v : m_anfitrion.ventanas)
            if (auto* t = qobject_cast<QWidget*>(v.data()); t && t->inherits("frmHistor")) ficha = t;
        QVERIFY(ficha);
        auto* historia = qobject_cast<clsVentanaDatos*>(ficha);
        QVERIFY(historia);
        QCOMPARE(historia->ElCodigo, S(" And Codigo = 'ES02' and GuiaBaja = 'GB''2'"));
        QVERIFY(historia->leLlaman);
        QCOMPARE(historia->fForm.data(), static_cast<QWidget*>(w.data()));
        QVERIFY(!w->isEnabled());
        QCOMPARE(historia->Campo[0]->text(), S("ES02"));
        ficha->close();
        QTRY_VERIFY(w->isEnabled());

        guion.pLimpia();
        guion.pEncola(Boton::No);
        QTest::keyClick(w->Campo[0], Qt::Key_Escape);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Salir (S/N)?")});
        QVERIFY(w && w->isVisible());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_consultahistorico>(argc, argv);
}

#include "tst_consultahistorico.moc"
