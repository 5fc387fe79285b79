// The dam listings driven offscreen from their commands on both back-ends, on farm 07: the
// fields as they are typed and left (modes, values, ranges, dates, the dam short number typed as
// the end of an associated code, the yes/no answers, quotes), the formula of each window with
// its farm and life-status conditions, the dam premium opening and closing the premium dates,
// each window's layout, size, tab order, option lists, lengths and lookup lists, the logo of
// "Listado con gráficos", a damaged template refused, and each listing printed on a fixture
// that touches every group, with nothing written.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "UsuarioPrueba.h"
#include "VolcadoBD.h"
#include "breeding/ListadosMadres.h"
#include "breeding/ui/VentanasCria.h"
#include "breeding/ui/frmLisAsoc.h"
#include "breeding/ui/frmLisCod.h"
#include "breeding/ui/frmLisParto.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/ui/frmHelp.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }
const QDate kHoy = QDate::currentDate();
const QVariant kSinFecha = QVariant(QMetaType::fromType<QDate>());

// A row of `tabla` on the farm connection: the given columns over the defaults.
bool fInserta(const char* tabla, QVariantMap c, const QVariantMap& columnas) {
    return fInsertaFila(gConFiches(), S(tabla), std::move(c), columnas);
}

// A dam card of farm 07 (in the census unless told), born 01/05/2015, entered 10/03/2018.
bool fMadre(const QString& codigo, const QVariantMap& columnas = {}, bool censo = true) {
    const QVariantMap defecto{{S("Codigo"), codigo},           {S("IdExp"), S("07")},
                              {S("FechaNac"), D("01/05/2015")}, {S("Sexo"), S("H")},
                              {S("Raza"), S("01")},            {S("FecAlta"), D("10/03/2018")},
                              {S("DSOA"), S("G1")},            {S("NumAbre"), codigo.right(4)},
                              {S("Procedencia"), S("P1")},     {S("Lote"), S("L1")},
                              {S("MadeSN"), S("S")},           {S("PrimaSN"), S("N")},
                              {S("SaneamientoSN"), S("N")},    {S("FecUltParto"), D("01/05/2015")},
                              {S("FechaBaja"), kSinFecha},     {S("FecBaja"), kSinFecha}};
    QVariantMap c = defecto;
    for (auto it = columnas.begin(); it != columnas.end(); ++it) c[it.key()] = it.value();
    if (!fInserta("CabMadres", c, {})) return false;
    return !censo || fInserta("Ganado",
                              {{S("Codigo"), codigo},
                               {S("IdExp"), S("07")},
                               {S("Macho"), S("H")},
                               {S("FechaNac"), c.value(S("FechaNac"))},
                               {S("FechaAlt"), c.value(S("FecAlta"))},
                               {S("NumAbre"), codigo.right(4)},
                               {S("FechaBaj"), kSinFecha}},
                              {});
}

// A calving of a dam with one calf born that day; her last calving brought up to date.
bool fCria(const QString& madre, const QString& cria, const QDate& nacida, const char* sexo = "M",
           const char* prima = "N", const char* raza = "01") {
    return fInserta("HistPartos",
                    {{S("NumMadre"), madre}, {S("FecCubricion"), nacida.addDays(-280)}, {S("TipoCubricion"), S("01")},
                     {S("FecParto"), nacida}, {S("Estado"), S("S")}, {S("Vivos"), 1}, {S("IdExp"), S("07")}},
                    {}) &&
           fInserta("LinMadres",
                    {{S("Codigo"), madre}, {S("CodHijo"), cria}, {S("FecNac"), nacida}, {S("Sexo"), S(sexo)},
                     {S("PrimaSN"), S(prima)}, {S("Raza"), S(raza)}, {S("DSOA"), S("GC")}, {S("IdExp"), S("07")}},
                    {}) &&
           gConFiches().fEjecuta(S("UPDATE CabMadres SET FecUltParto = ? WHERE Codigo = ? AND FecUltParto < ?"),
                                 {nacida, madre, nacida});
}

// The associated codes of a dam.
bool fCodAsoc(const QString& madre, const QStringList& codigos) {
    QVariantMap c{{S("Codigo"), madre}, {S("IdExp"), S("07")}};
    for (int i = 0; i < codigos.size(); ++i) c[S("Codigo0") + QString::number(i + 1)] = codigos[i];
    return fInserta("CodAsoc", c, {});
}

// A premium or sanitation date of a dam, also her latest.
bool fFechaMadre(const char* tabla, const char* columna, const char* ultima, const QString& madre, const QDate& d) {
    return fInserta(tabla, {{S("Codigo"), madre}, {S(columna), d}, {S("IdExp"), S("07")}}, {}) &&
           gConFiches().fEjecuta(S("UPDATE CabMadres SET ") + S(ultima) + S(" = ? WHERE Codigo = ?"), {d, madre});
}

// Clicks an option where its mark is.
void pClicaOpcion(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Types into Campo(i) as a user does: a click into it, its text replaced, then Tab (or Enter).
void pTeclea(clsVentanaDatos* w, int i, const QString& texto, Qt::Key fin = Qt::Key_Tab) {
    QLineEdit* c = w->Campo[i];
    QTest::mouseClick(c, Qt::LeftButton);
    c->selectAll();
    if (c->hasSelectedText()) QTest::keyClick(c, Qt::Key_Delete);
    if (!texto.isEmpty()) QTest::keyClicks(c, texto);
    QTest::keyClick(c, fin);
}

void pTecleaTodo(clsVentanaDatos* w, const QStringList& tecleo) {
    for (const QString& t : tecleo) pTeclea(w, t.section(QLatin1Char('='), 0, 0).toInt(), t.section(QLatin1Char('='), 1));
}

// The fields runs a..b of each pair, in that order.
QVector<int> fTramos(std::initializer_list<std::pair<int, int>> tramos) {
    QVector<int> v;
    for (const auto& [a, b] : tramos)
        for (int i = a; i <= b; ++i) v << i;
    return v;
}

// The fields in the order Tab goes through them, from the first of the window's tab chain.
QVector<int> fOrdenTab(clsVentanaDatos* w) {
    QVector<int> orden;
    QWidget* primero = nullptr;
    for (QLineEdit* c : w->Campo)
        if (w->fPosicionTab(w->fIndiceCampo(c)) == 0) primero = c;
    for (QWidget* x = primero; x && x != w->ElUltimo && orden.size() <= w->Campo.size(); x = x->nextInFocusChain())
        if (const int i = w->fIndiceCampo(qobject_cast<QLineEdit*>(x)); i >= 0) orden << i;
    return orden;
}

// The images a PDF holds (pdfimages -list), -1 when it cannot be read.
int fImagenesPdf(const QString& ruta) {
    QProcess p;
    p.start(S("pdfimages"), {S("-list"), ruta});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
    // two heading lines, then one line per image
    return qMax(0, static_cast<int>(QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                     Qt::SkipEmptyParts).size()) - 2);
}

// Every file the session has open, dumped.
QMap<QString, QString> fVolcados() {
    return {{S("fiches"), fVolcadoConexion(gConFiches())},
            {S("tablas"), fVolcadoConexion(gConTablas())},
            {S("empresas"), fVolcadoConexion(gConEmpresas())}};
}
}  // namespace

class tst_listadosmadres : public QObject {
    Q_OBJECT
public:
    explicit tst_listadosmadres(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_salida;

    clsVentanaListadoMadres* fAbre(int comando) {
        return fAbreComando<clsVentanaListadoMadres>(m_anfitrion, comando);
    }
    // Prints as asked (`accion`) to a PDF; its text ("" when none was made).
    QString fImprime(clsVentanaListadoMadres* w, const char* nombre, const std::function<void()>& accion,
                     int* paginas = nullptr) {
        w->mRutaExporta = QDir(m_salida.path()).filePath(S(nombre));
        const QString pdf = w->mRutaExporta + S(".pdf");
        QFile::remove(pdf);
        accion();
        if (!QFile::exists(pdf)) return QString();
        if (paginas) *paginas = clsFicherosInforme::fPaginasPdf(pdf);
        return clsFicherosInforme::fTextoPdf(pdf);
    }
    QString fImprimeBoton(clsVentanaListadoMadres* w, const char* nombre, int* paginas = nullptr) {
        return fImprime(w, nombre, [w] { QTest::mouseClick(w->Boton[2], Qt::LeftButton); }, paginas);
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(fCreaBaseSinAvisos(S("07")));
        QVERIFY(m_datos->fAbreSesion(S("07")));
        QVERIFY(fActualizaSinAvisos());
        QVERIFY(m_datos->fAbreSesion(S("07")));
        gConfiguracion().NombreExplotacion = S("GRANJA SIETE");
        const QVector<QPair<const char*, QStringList>> maestros = {
            {"Razas", {S("01"), S("02"), S("05"), S("AA"), S("AB")}}, {"Lotes", {S("L1"), S("L2")}},
            {"Procedencias", {S("P1"), S("P2")}}};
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
        for (const char* t :
             {"Ganado", "HistGana", "CabMadres", "LinMadres", "HistPartos", "LinSanea", "LinPrima", "CodAsoc"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        // ES07000000A1: short number 00A1, associated codes ASOC0123 and X, guide G'1, a calf
        // CRIA00045678; ES07000000B2: short number 00B2
        QVERIFY(fMadre(S("ES07000000A1"), {{S("DSOA"), S("G'1")}}));
        QVERIFY(fCodAsoc(S("ES07000000A1"), {S("ASOC0123"), S("X")}));
        QVERIFY(fCria(S("ES07000000A1"), S("CRIA00045678"), D("01/06/2020")));
        QVERIFY(fMadre(S("ES07000000B2"), {{S("Raza"), S("02")}}));
    }
    void cleanup() { pCierraVentanas<clsVentanaListadoMadres>(m_anfitrion); }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Each command opens its own window, new each time: its caption, fields, options and
    // buttons, every mode field empty and enabled and every value disabled, the listing
    // windows' menu context.
    void apertura_data() {
        QTest::addColumn<int>("comando");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("campos");
        QTest::addColumn<QString>("vida");  // the life-status options
        QTest::newRow("madres y crias") << 1161 << S("Listado de Madres/Crias") << 58 << S("En Vida,Baja,Todas");
        QTest::newRow("codigos asociados") << 1162 << S("Listado de Códigos Asociados") << 34 << QString();
        QTest::newRow("sin parto") << 1163 << S("Listado de Madres con mas de 10 Meses sin Parir.") << 39
                                   << S("En Vida,Todas");
    }
    void apertura() {
        QFETCH(int, comando);
        QFETCH(QString, titulo);
        QFETCH(int, campos);
        QFETCH(QString, vida);
        gGrupoUsuario() = S("0300005");
        clsMensajesGuion guion;
        QPointer<clsVentanaListadoMadres> w = fAbre(comando);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), titulo);
        QCOMPARE(w->Campo.size(), campos);
        QCOMPARE(gGrupoUsuario(), S("0300580"));
        for (int i = 0; i < campos; ++i) {
            QVERIFY(w->mCriterios.fGrupoDe(i));
            QCOMPARE(w->Campo[i]->isEnabled(), w->mCriterios.fGrupoDe(i)->k == i);
            QCOMPARE(w->Campo[i]->text(), QString());
        }
        QCOMPARE(w->Campo[0]->toolTip(), S("T=TODOS  / A=ALGUNOS  / D=DESDE"));
        QCOMPARE(w->Campo[20]->toolTip(), S("T=TODOS  / D=DESDE"));
        QStringList opciones;
        for (QRadioButton* r : w->chkVida)
            if (r) opciones << r->text();
        QCOMPARE(opciones.join(S(",")), vida);
        if (!vida.isEmpty()) QVERIFY(w->chkVida[2]->isChecked());
        QCOMPARE(w->Boton[0]->text(), S("      Cancelar"));
        QCOMPARE(w->Boton[2]->text(), S("      Aceptar"));
        QCOMPARE(w->Boton[7]->text(), S("      Ayuda"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[0]));
        // a disabled field is accepted unchecked
        w->Campo[1]->setText(S("ZZ"));
        bool ack = false;
        w->LPVerifCampo(S("Verifi"), 1, ack);
        QVERIFY(ack);
        QCOMPARE(w->Campo[1]->text(), S("ZZ"));
        QVERIFY(guion.dialogos().isEmpty());
        // a second command, a second window
        QPointer<clsVentanaListadoMadres> otra = fAbre(comando);
        QVERIFY(otra && otra != w);
    }

    // The fields typed and left one after another in a window: the formula they make with the
    // life status chosen, or the refusal of the last one (one dialog titled "ERROR", the focus
    // kept); then what the fields and NomGen hold ("!i": Campo(i) disabled).
    void campos_data() {
        QTest::addColumn<int>("comando");
        QTest::addColumn<QStringList>("tecleo");  // field=text, in tab order
        QTest::addColumn<int>("vida");            // the option ticked (-1: as it opens)
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("despues");
        const QString g07 = S(" And {CAbMadres.IdExp} = '07'");
        QTest::newRow("todo") << 1161 << QStringList{} << -1 << QString() << S("{CAbMadres.IdExp} = '07'")
                              << QStringList{S("0=T"), S("56=T")};
        QTest::newRow("en vida con razas")
            << 1161 << QStringList{S("0=D"), S("1=01"), S("2=05")} << 0 << QString()
            << S("({CAbMadres.Raza}>='01' AND {CAbMadres.Raza}<='05') And {CAbMadres.IdExp} = '07' And "
                 "IsNull({CabMadres.FechaBaja})")
            << QStringList{S("NomGen=RAZA : RAZAS 05")};
        QTest::newRow("baja") << 1161 << QStringList{} << 1 << QString()
                              << S("{CAbMadres.IdExp} = '07' And Not isnull({CabMadres.FechaBaja})") << QStringList{};
        QTest::newRow("codigo asociado algunos")
            << 1162 << QStringList{S("29=A"), S("30=x"), S("31=")} << -1 << QString()
            << S("({CodAsoc.Codigo01} = 'X' Or {CodAsoc.Codigo02} = 'X' Or {CodAsoc.Codigo03} = 'X' Or "
                 "{CodAsoc.Codigo04} = 'X')  And {CodAsoc.IdExp} = '07'")
            << QStringList{S("30=X"), S("NomGen=Código : ES07000000A1"), S("!32")};
        QTest::newRow("codigo asociado desde")
            << 1163 << QStringList{S("29=D"), S("30=ASOC0123"), S("31=X")} << -1 << QString()
            << S("(({CodAsoc.Codigo01} >= 'ASOC0123' And {CodAsoc.Codigo01} <= 'X') Or ({CodAsoc.Codigo02} >= "
                 "'ASOC0123' And {CodAsoc.Codigo02} <= 'X') Or ({CodAsoc.Codigo03} >= 'ASOC0123' And "
                 "{CodAsoc.Codigo03} <= 'X') Or ({CodAsoc.Codigo04} >= 'ASOC0123' And {CodAsoc.Codigo04} <= 'X') ) "
                 "And {CabMadres.IdExp} = '07'")
            << QStringList{};
        QTest::newRow("sin parto en vida") << 1163 << QStringList{} << 0 << QString()
                                           << S("{CabMadres.IdExp} = '07' And IsNull({CabMadres.FechaBaja})")
                                           << QStringList{};
        QTest::newRow("sexo m") << 1161 << QStringList{S("45=A"), S("46=m")} << -1 << QString()
                                << S("({LinMadres.Sexo} ='M')") + g07
                                << QStringList{S("46=M"), S("NomGen=SEXO : MACHO")};
        QTest::newRow("sexo malo") << 1161 << QStringList{S("45=A"), S("46=X")} << -1
                                   << S("Solo puede se M --> Macho o H --> Hembra") << QString() << QStringList{};
        QTest::newRow("prima de cria mala") << 1161 << QStringList{S("47=A"), S("48=X")} << -1
                                            << S("Solo puede se S --> Sí o No --> No") << QString() << QStringList{};
        QTest::newRow("modo malo") << 1161 << QStringList{S("0=X")} << -1
                                   << S("El campo debe ser T = Todos, D = Desde, A = Algunos") << QString()
                                   << QStringList{};
        QTest::newRow("modo TD malo") << 1162 << QStringList{S("20=A")} << -1 << S("El campo debe ser T = Todos, D = Desde")
                                      << QString() << QStringList{};
        QTest::newRow("hasta vacio") << 1161 << QStringList{S("0=D"), S("1=AB"), S("2=")} << -1 << QString()
                                     << S("({CAbMadres.Raza}>='AB' AND {CAbMadres.Raza}<='AB')") + g07
                                     << QStringList{S("2=AB")};
        // the calf breed's "to" is not looked up, the dam breed's is
        QTest::newRow("raza de cria hasta") << 1161 << QStringList{S("37=D"), S("38=01"), S("39=ZZ")} << -1 << QString()
                                            << S("({LinMadres.Raza}>='01' AND {LinMadres.Raza}<='ZZ')") + g07
                                            << QStringList{S("39=ZZ"), S("NomGen=RAZA : RAZAS 01")};
        QTest::newRow("raza de madre hasta") << 1161 << QStringList{S("0=D"), S("1=01"), S("2=ZZ")} << -1
                                             << S("Raza no existe") << QString() << QStringList{};
        QTest::newRow("hasta menor") << 1161 << QStringList{S("0=D"), S("1=AB"), S("2=AA")} << -1
                                     << S("El Campo Hasta debe ser mayor al desde") << QString() << QStringList{};
        QTest::newRow("fechas por año, mes y dia")
            << 1161 << QStringList{S("20=D"), S("21=31/12/2020"), S("22=01/01/2021")} << -1 << QString()
            << S("({CabMadres.FecAlta}>=Datetime(Date(2020,12,31)) AND {CabMadres.FecAlta}<=Datetime(Date(2021,01,01)))") +
                   g07
            << QStringList{};
        QTest::newRow("fechas al reves") << 1162 << QStringList{S("23=D"), S("24=02/01/2021"), S("25=01/01/2021")} << -1
                                         << S("La Fecha Hasta debe ser mayor al desde") << QString() << QStringList{};
        QTest::newRow("fecha mala") << 1163 << QStringList{S("34=D"), S("35=01/01/2021"), S("36=31/02/2021")} << -1
                                    << S("Formato de Fecha Invalido") << QString() << QStringList{};
        QTest::newRow("fecha corta") << 1163 << QStringList{S("34=D"), S("35=010120"), S("36=")} << -1 << QString()
                                     << S("({CabMadres.FecUltParto}>=Datetime(Date(2020,01,01)) AND "
                                          "{CabMadres.FecUltParto}<=Datetime(Date(2020,01,01))) And "
                                          "{CabMadres.IdExp} = '07'")
                                     << QStringList{S("35=01/01/2020"), S("36=01/01/2020")};
        QTest::newRow("lote") << 1161 << QStringList{S("15=A"), S("16=99")} << -1 << S("Causa no existe") << QString()
                              << QStringList{};
        QTest::newRow("lote hasta") << 1162 << QStringList{S("15=D"), S("16=L1"), S("17=99")} << -1
                                    << S("Causa no existe") << QString() << QStringList{};
        QTest::newRow("procedencia") << 1163 << QStringList{S("5=A"), S("6=ZZ")} << -1
                                     << S("Procedencia/Destino no existe") << QString() << QStringList{};
        QTest::newRow("guia") << 1161 << QStringList{S("49=A"), S("50=NOHAY")} << -1 << S("Guia de alta no Existe")
                              << QString() << QStringList{};
        QTest::newRow("guia hasta") << 1162 << QStringList{S("26=D"), S("27=G1"), S("28=NOHAY")} << -1
                                    << S("Guia de alta no Existe") << QString() << QStringList{};
        QTest::newRow("codigo asociado falta") << 1162 << QStringList{S("29=A"), S("30=NOHAY")} << -1
                                               << S("código no Existe") << QString() << QStringList{};
        QTest::newRow("numero por codigo asociado")
            << 1161 << QStringList{S("10=A"), S("11=0123"), S("12=")} << -1 << QString()
            << S("({CabMadres.NumAbre} ='00A1')") + g07
            << QStringList{S("11=00A1"), S("NomGen=Código : ES07000000A1")};
        QTest::newRow("numero hasta por codigo asociado")
            << 1163 << QStringList{S("10=D"), S("11=00A1"), S("12=0123")} << -1 << QString()
            << S("({CabMadres.NumAbre}>='00A1' AND {CabMadres.NumAbre}<='00A1') And {CabMadres.IdExp} = '07'")
            << QStringList{S("12=00A1"), S("NomGen=Código : ES07000000A1")};
        QTest::newRow("numero propio") << 1162 << QStringList{S("10=A"), S("11=00b2"), S("12=")} << -1 << QString()
                                       << S("({CabMadres.NumAbre} ='00B2') And {CodAsoc.IdExp} = '07'")
                                       << QStringList{S("11=00B2"), S("NomGen=Código : ES07000000B2")};
        QTest::newRow("numero de nadie") << 1161 << QStringList{S("10=A"), S("11=9999")} << -1
                                         << S("Nº Abreviado no Existe") << QString() << QStringList{};
        QTest::newRow("numero de cria") << 1161 << QStringList{S("32=A"), S("33=5678"), S("34=")} << -1 << QString()
                                        << S("(right({LinMadres.CodHijo},4) ='5678')") + g07
                                        << QStringList{S("NomGen=Código : CRIA00045678")};
        QTest::newRow("numero de cria falta") << 1161 << QStringList{S("32=A"), S("33=0000")} << -1
                                              << S("Nº Abreviado no Existe") << QString() << QStringList{};
        QTest::newRow("prima no") << 1161 << QStringList{S("26=D"), S("27=01/01/2020"), S("28="), S("52=A"), S("53=N")}
                                  << -1 << QString() << S("({CabMadres.PrimaSN} ='N')") + g07
                                  << QStringList{S("NomGen=PRIMA : NO"), S("26=T"), S("!26"), S("27="), S("!27"),
                                                 S("28="), S("!28")};
        QTest::newRow("saneamiento no") << 1161 << QStringList{S("54=A"), S("55=N")} << -1 << QString()
                                        << S("({CabMadres.SaneamientoSN} ='N')") + g07
                                        << QStringList{S("NomGen=SANEAMIENTO: NO"), S("29=T"), S("!29"), S("!30")};
        QTest::newRow("madres si") << 1161 << QStringList{S("56=A"), S("57=S")} << -1 << QString()
                                   << S("({CabMadres.MadeSN} ='S')") + g07 << QStringList{S("NomGen=MADRES : SI")};
        QTest::newRow("madre si") << 1163 << QStringList{S("37=A"), S("38=s")} << -1 << QString()
                                  << S("({CabMadres.MadeSN} ='S') And {CabMadres.IdExp} = '07'")
                                  << QStringList{S("NomGen=MADRE : SI")};
        QTest::newRow("comilla") << 1161 << QStringList{S("49=A"), S("50=G'1"), S("51=")} << -1 << QString()
                                 << S("({CabMadres.DSOA} ='G''1')") + g07 << QStringList{S("NomGen=Guia : G'1")};
    }
    void campos() {
        QFETCH(int, comando);
        QFETCH(QStringList, tecleo);
        QFETCH(int, vida);
        QFETCH(QString, mensaje);
        QFETCH(QString, formula);
        QFETCH(QStringList, despues);
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<clsVentanaListadoMadres> w = fAbre(comando);
        QVERIFY(w);
        pTecleaTodo(w, tecleo);
        if (!mensaje.isEmpty()) {
            QCOMPARE(guion.textos(), QStringList{mensaje});
            QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
            const int ultimo = tecleo.last().section(QLatin1Char('='), 0, 0).toInt();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[ultimo]));
            return;
        }
        QCOMPARE(guion.textos(), QStringList());
        if (vida >= 0) pClicaOpcion(w->chkVida[vida]);
        const QString nomGen = w->NomGen->text();
        // the checks before printing pass and leave the fields as they are
        QVERIFY(w->fVerificaTodos());
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(w->fFormula(), formula);
        for (const QString& d : despues) {
            if (d.startsWith(QLatin1Char('!'))) {
                QVERIFY2(!w->Campo[d.mid(1).toInt()]->isEnabled(), qPrintable(d));
                continue;
            }
            const QString campo = d.section(QLatin1Char('='), 0, 0), valor = d.section(QLatin1Char('='), 1);
            if (campo == S("NomGen")) QCOMPARE(nomGen, valor);
            else QCOMPARE(w->Campo[campo.toInt()]->text(), valor);
        }
    }

    // "S" in the dam premium opens the premium-date group and moves the focus to its mode
    // field, emptied; the range typed there reaches the print, which the checks before it leave
    // as typed, and lists only the dam whose premium date is in it. "N" closes it again.
    void primaAbreFechas() {
        QVERIFY(fFechaMadre("LinPrima", "FecPrima", "FecPrima", S("ES07000000A1"), D("01/03/2020")));
        QVERIFY(fFechaMadre("LinPrima", "FecPrima", "FecPrima", S("ES07000000B2"), D("01/03/2022")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabMadres SET PrimaSN = 'S'")));
        clsMensajesGuion guion;
        QPointer<clsVentanaListadoMadres> w = fAbre(1161);
        QVERIFY(w);
        pTecleaTodo(w, {S("26=D"), S("27=010120"), S("28=311220")});
        pTeclea(w, 52, S("A"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[53]));
        pTeclea(w, 53, S("s"));
        QCOMPARE(w->NomGen->text(), S("PRIMA : SI"));
        // its mode to be typed again, the dates typed before still there
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[26]));
        QCOMPARE(w->Campo[26]->text(), QString());
        for (int i : {26, 27, 28}) QVERIFY(w->Campo[i]->isEnabled());
        QCOMPARE(w->Campo[27]->text(), S("01/01/2020"));
        QCOMPARE(w->Campo[28]->text(), S("31/12/2020"));
        QTest::keyClicks(w->Campo[26], S("d"));
        QTest::keyClick(w->Campo[26], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[27]));
        QTest::keyClick(w->Campo[27], Qt::Key_Tab);
        QTest::keyClick(w->Campo[28], Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList());
        int paginas = 0;
        const QString texto = fImprimeBoton(w, "primas", &paginas);
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(w->Campo[26]->text(), S("D"));
        QCOMPARE(w->fFormula(), S("({LinPrima.FecPrima}>=Datetime(Date(2020,01,01)) AND {LinPrima.FecPrima}<="
                                  "Datetime(Date(2020,12,31))) AND ({CabMadres.PrimaSN} ='S') And {CAbMadres.IdExp} = '07'"));
        QCOMPARE(paginas, 1);
        QVERIFY2(texto.contains(S("ES07000000A1")), qPrintable(texto));
        QVERIFY(!texto.contains(S("ES07000000B2")));
        // "N": the group closed, its range gone from the formula
        pTeclea(w, 53, S("N"));
        QCOMPARE(w->Campo[26]->text(), S("T"));
        QVERIFY(!w->Campo[26]->isEnabled() && !w->Campo[27]->isEnabled() && !w->Campo[28]->isEnabled());
        QCOMPARE(w->Campo[27]->text(), QString());
        // "T" in the premium opens it again
        pTeclea(w, 52, S("T"));
        QVERIFY(w->Campo[26]->isEnabled());
        QVERIFY(!w->Campo[27]->isEnabled());
    }

    // The dam and calf listing on a fixture that touches every group, printed from the Enter on
    // the last field and its question: the dam that meets every criterion with her calf, not the
    // other; nothing written.
    void impresionMadresCrias() {
        QVERIFY(fFechaMadre("LinPrima", "FecPrima", "FecPrima", S("ES07000000A1"), D("01/03/2020")));
        QVERIFY(fFechaMadre("LinSanea", "FecSanea", "FecSane", S("ES07000000A1"), D("01/04/2020")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabMadres SET PrimaSN = 'S', SaneamientoSN = 'S' WHERE Codigo = ?"),
                                      {S("ES07000000A1")}));
        QVERIFY(fCria(S("ES07000000B2"), S("CRIA00049999"), D("01/06/2020")));
        const QMap<QString, QString> antes = fVolcados();
        clsMensajesGuion guion;
        QPointer<clsVentanaListadoMadres> w = fAbre(1161);
        QVERIFY(w);
        pTecleaTodo(w, {S("56=A"), S("57=S"), S("0=A"), S("1=01"), S("2="), S("5=A"), S("6=P1"), S("7="), S("10=A"),
                        S("11=0123"), S("12="), S("15=D"), S("16=L1"), S("17=L1"), S("49=A"), S("50=G'1"), S("51="),
                        S("20=D"), S("21=01/01/2018"), S("22=31/12/2018"), S("23=D"), S("24=010515"), S("25="),
                        S("52=A"), S("53=S"), S("26=D"), S("27=010320"), S("28="), S("54=A"), S("55=S"), S("29=D"),
                        S("30=010420"), S("31="), S("32=A"), S("33=5678"), S("34="), S("37=D"), S("38=01"),
                        S("39=05"), S("42=D"), S("43=01/06/2020"), S("44="), S("45=A"), S("46=M"), S("47=A")});
        QCOMPARE(guion.textos(), QStringList());
        pClicaOpcion(w->chkVida[0]);
        guion.pEncola(Boton::Si);
        int paginas = 0;
        const QString texto = fImprime(w, "madres", [w] { pTeclea(w, 48, S("N"), Qt::Key_Return); }, &paginas);
        QCOMPARE(guion.textos(), QStringList{S("Desea Imprimir ? ")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(paginas, 1);
        for (const char* t : {"LISTADO DE MADRES", "GRANJA SIETE", "ES07000000A1", "CRIA00045678", "ASOC0123"})
            QVERIFY2(texto.contains(S(t)), t);
        QVERIFY(!texto.contains(S("ES07000000B2")));
        QVERIFY(!texto.contains(S("CRIA00049999")));
        QCOMPARE(fDiferenciaVolcados(fVolcados(), antes), QString());
    }

    // The associated-codes listing on every group: the dam whose codes meet them; a range lists
    // a dam when any of her four codes falls in it.
    void impresionCodigosAsociados() {
        QVERIFY(fCodAsoc(S("ES07000000B2"), {S("BBB"), QString(), QString(), S("MMM")}));
        QVERIFY(fMadre(S("ES07000000C3")));
        QVERIFY(fCodAsoc(S("ES07000000C3"), {S("ZZZ")}));
        const QMap<QString, QString> antes = fVolcados();
        clsMensajesGuion guion;
        QPointer<clsVentanaListadoMadres> w = fAbre(1162);
        QVERIFY(w);
        // by its fourth code only
        pTecleaTodo(w, {S("29=D"), S("30=MMM"), S("31=")});
        int paginas = 0;
        QString texto = fImprimeBoton(w, "asociados", &paginas);
        QCOMPARE(paginas, 1);
        QVERIFY2(texto.contains(S("ES07000000B2")) && texto.contains(S("MMM")), qPrintable(texto));
        QVERIFY(!texto.contains(S("ES07000000A1")) && !texto.contains(S("ES07000000C3")));
        // every group, the last field's Enter
        pTecleaTodo(w, {S("0=A"), S("1=01"), S("2="), S("5=D"), S("6=P1"), S("7=P1"), S("10=A"), S("11=00A1"),
                        S("12="), S("15=A"), S("16=L1"), S("17="), S("26=A"), S("27=G'1"), S("28="), S("29=A"),
                        S("30=X"), S("31="), S("20=D"), S("21=10/03/2018"), S("22="), S("23=D"), S("24=01/01/2015")});
        QCOMPARE(guion.textos(), QStringList());
        guion.pEncola(Boton::Si);
        texto = fImprime(w, "asociados2", [w] { pTeclea(w, 25, S("31/12/2015"), Qt::Key_Return); }, &paginas);
        QCOMPARE(guion.textos(), QStringList{S("Desea Imprimir ? ")});
        QCOMPARE(paginas, 1);
        for (const char* t : {"LISTADO DE CÓDIGOS ASOCIADOS", "ES07000000A1", "ASOC0123", "00A1"})
            QVERIFY2(texto.contains(S(t)), t);
        QVERIFY(!texto.contains(S("ES07000000B2")) && !texto.contains(S("ES07000000C3")));
        QCOMPARE(fDiferenciaVolcados(fVolcados(), antes), QString());
    }

    // The dams without calving: opening recomputes the exit dates (a dam gone from the census
    // takes one); "Todas" lists her, "En Vida" not; ten months since the last calving are
    // listed, nine not; every group typed; printing writes nothing.
    void impresionSinParto() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM LinMadres")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistPartos")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CabMadres SET FecUltParto = FechaNac")));
        QVERIFY(fCria(S("ES07000000A1"), S("CRIA00045678"), kHoy.addMonths(-10)));
        QVERIFY(fCria(S("ES07000000B2"), S("CRIA00049999"), kHoy.addMonths(-9)));
        QVERIFY(fMadre(S("ES07000000C3"), {{S("NumAbre"), S("00C3")}}, false));
        QVERIFY(fCria(S("ES07000000C3"), S("CRIA00041111"), kHoy.addMonths(-20)));
        clsMensajesGuion guion;
        QPointer<clsVentanaListadoMadres> w = fAbre(1163);
        QVERIFY(w);
        QVariant baja;
        QVERIFY(gConFiches().fDameValorV(S("SELECT FechaBaja FROM CabMadres WHERE Codigo = 'ES07000000C3'"), {}, baja));
        QCOMPARE(baja.toDate(), kHoy.addMonths(-20));
        const QMap<QString, QString> antes = fVolcados();
        int paginas = 0;
        QString texto = fImprimeBoton(w, "partos", &paginas);
        QCOMPARE(paginas, 1);
        QVERIFY2(texto.contains(S("LISTADO DE MADRES SIN PARTO")) && texto.contains(S("ES07000000A1")), qPrintable(texto));
        // the months counted to today
        QVERIFY(texto.contains(S("Meses sin parto a ") + kHoy.toString(S("dd/MM/yyyy"))));
        QVERIFY(!texto.contains(S("ES07000000B2")));
        QVERIFY(texto.contains(S("ES07000000C3")));
        pClicaOpcion(w->chkVida[0]);
        texto = fImprimeBoton(w, "partos2");
        QVERIFY(texto.contains(S("ES07000000A1")));
        QVERIFY(!texto.contains(S("ES07000000B2")) && !texto.contains(S("ES07000000C3")));
        // every group, the last field's Enter
        pTecleaTodo(w, {S("0=A"), S("1=01"), S("2="), S("5=A"), S("6=P1"), S("7="), S("10=A"), S("11=0123"),
                        S("12="), S("15=A"), S("16=L1"), S("17="), S("26=A"), S("27=G'1"), S("28="), S("29=A"),
                        S("30=ASOC0123"), S("31="), S("20=D"), S("21=10/03/2018"), S("22="), S("23=D"),
                        S("24=01/05/2015"), S("25="), S("34=D"), S("35=01/01/2000"),
                        S("36=") + kHoy.toString(S("dd/MM/yyyy")), S("37=A")});
        QCOMPARE(guion.textos(), QStringList());
        guion.pEncola(Boton::Si);
        texto = fImprime(w, "partos3", [w] { pTeclea(w, 38, S("S"), Qt::Key_Return); }, &paginas);
        QCOMPARE(guion.textos(), QStringList{S("Desea Imprimir ? ")});
        QCOMPARE(paginas, 1);
        QVERIFY2(texto.contains(S("ES07000000A1")), qPrintable(texto));
        QVERIFY(!texto.contains(S("ES07000000B2")) && !texto.contains(S("ES07000000C3")));
        QCOMPARE(fDiferenciaVolcados(fVolcados(), antes), QString());
    }

    // Each window as it is laid out: its title lines, headings, captions and hints, its fixed
    // size (kept when it is maximised), the order Tab takes through its fields, the option
    // lists its fields show and the length each field takes.
    void disposicion_data() {
        QTest::addColumn<int>("comando");
        QTest::addColumn<QStringList>("rotulos");  // every label but NomGen
        QTest::addColumn<int>("alto");             // twips
        QTest::addColumn<QVector<int>>("orden");
        QTest::addColumn<QStringList>("listas");   // list=fields showing it
        QTest::addColumn<QStringList>("longitudes");  // field=maximum length
        const QStringList madre = {S("Raza.....................:"), S("Procedencia.........:"),
                                   S("Num. Abreviado....:"),        S("Lote......................:"),
                                   S("Fecha Alta.............:"),   S("Fecha Nacimiento.:"),
                                   S("Guía de Alta..........:")};
        const QStringList cabecera = {S("Seleccione los criterios a Imprimir")};
        const auto pistas = [](int tda, int td) {
            return QStringList(tda, S("T/D/A")) + QStringList(td, S("(T/D)"));
        };
        const QStringList comunes = {S("0=1"), S("1=4"), S("4=4"), S("11=10"), S("12=4"), S("14=4"), S("21=10"),
                                     S("25=10"), S("27=18"), S("28=18")};
        QTest::newRow("madres y crias")
            << 1161
            << cabecera + madre + pistas(7, 5) +
                   QStringList{S("Listados Madres/Crias"), S("Datos de la Madre"), S("Datos de la Cría"),
                               S("Fec. Primas...........:"), S("Fec Saneamiento...:"), S("Num. Abreviado....:"),
                               S("Raza.....................:"), S("Fecha Nacimiento.:"), S("Sexo (T/A)............:"),
                               S("Prima (T/A)...:"), S("Prima (T/A)...........:"), S("Saneado(T/A).......:"),
                               S("Madres   (T/A).......:")}
            << 8295
            << fTramos({{56, 57}, {0, 19}, {49, 51}, {20, 25}, {52, 53}, {26, 28}, {54, 55}, {29, 44}, {45, 48}})
            << QStringList{S("TDA=0,5,10,15,32,37"), S("TD=20,23,26,29,42"), S("TA=45,47"), S("SN=46,48")}
            << QStringList{S("0=1"), S("1=4"), S("11=10"), S("12=4"), S("14=4"), S("21=10"), S("28=10"), S("33=20"),
                           S("36=20"), S("38=4"), S("46=1"), S("48=1"), S("50=18"), S("51=18"), S("53=1"), S("57=1")};
        QTest::newRow("codigos asociados")
            << 1162 << cabecera + madre + pistas(6, 2) + QStringList{S("Listados Varios de ganado"), S("Cod. Asociado......:")}
            << 6420 << fTramos({{0, 19}, {26, 33}, {20, 25}})
            << QStringList{S("TDA=0,5,10,15,26,29"), S("TD=20,23")} << comunes + QStringList{S("30=18"), S("33=18")};
        QTest::newRow("sin parto")
            << 1163
            << cabecera + madre + pistas(6, 3) +
                   QStringList{S("Listados Madres con más de 10 meses sin parir"), S("Cod. Asociado......:"),
                               S("Fec. Ult. Parto.......:"), S("Madres   (T/A).......:")}
            << 6840 << fTramos({{0, 19}, {26, 33}, {20, 25}, {34, 38}})
            << QStringList{S("TDA=0,5,10,15,26,29"), S("TD=20,23,34"), S("TA=37")}
            << comunes + QStringList{S("33=18"), S("36=10"), S("38=1")};
    }
    void disposicion() {
        QFETCH(int, comando);
        QFETCH(QStringList, rotulos);
        QFETCH(int, alto);
        QFETCH(QVector<int>, orden);
        QFETCH(QStringList, listas);
        QFETCH(QStringList, longitudes);
        QPointer<clsVentanaListadoMadres> w = fAbre(comando);
        QVERIFY(w);
        QStringList vistos;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l != w->NomGen) vistos << l->text();
        vistos.sort();
        rotulos.sort();
        QCOMPARE(vistos, rotulos);
        const QSize tamano(7875 / 15, alto / 15);
        QCOMPARE(w->size(), tamano);
        w->showMaximized();
        QTRY_VERIFY(!w->isMaximized());
        QTRY_COMPARE(w->size(), tamano);
        // in the main window's area, as the menu shows it: its frame keeps the size
        QMdiArea area;
        area.resize(1200, 900);
        area.show();
        QMdiSubWindow* marco = area.addSubWindow(w);
        w->show();
        QCOMPARE(w->fMarco(), static_cast<QWidget*>(marco));
        QCOMPARE(marco->size(), tamano);
        marco->showMaximized();
        QTRY_VERIFY(!marco->isMaximized());
        QTRY_COMPARE(marco->size(), tamano);
        QCOMPARE(fOrdenTab(w), orden);
        // the last in the tab order asks to print: Enter there on an empty window
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        pTeclea(w, orden.last(), QString(), Qt::Key_Return);
        QCOMPARE(guion.textos(), QStringList{S("Desea Imprimir ? ")});
        const QMap<QString, QString> textos = {{S("TDA"), S("T=TODOS  / A=ALGUNOS  / D=DESDE")},
                                               {S("TD"), S("T=TODOS  / D=DESDE")},
                                               {S("TA"), S("T=TODOS  / A=ALGUNOS")},
                                               {S("SN"), S("S=SI  / N=NO")}};
        QMap<int, QString> consejo;
        for (const QString& l : listas)
            for (const QString& i : l.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
                consejo[i.toInt()] = textos.value(l.section(QLatin1Char('='), 0, 0));
        for (int i = 0; i < w->Campo.size(); ++i)
            QVERIFY2(w->Campo[i]->toolTip() == consejo.value(i), qPrintable(QString::number(i)));
        for (const QString& l : longitudes) {
            const int i = l.section(QLatin1Char('='), 0, 0).toInt();
            QVERIFY2(w->Campo[i]->maxLength() == l.section(QLatin1Char('='), 1).toInt(), qPrintable(l));
        }
    }

    // The lengths limit what the user types; a text the check writes is kept whole: a dam short
    // number of ten characters copied into the shorter "to", and the short number that an
    // associated code stands for.
    void numerosLargos() {
        QVERIFY(fMadre(S("ES07000000D4"), {{S("NumAbre"), S("LARGO12345")}}, false));
        QVERIFY(fCodAsoc(S("ES07000000D4"), {S("ASOC9876")}));
        clsMensajesGuion guion;
        QPointer<clsVentanaListadoMadres> w = fAbre(1161);
        QVERIFY(w);
        pTeclea(w, 10, S("D"));
        QTest::keyClicks(w->Campo[11], S("LARGO123456789"));
        QCOMPARE(w->Campo[11]->text(), S("LARGO12345"));
        QTest::keyClick(w->Campo[11], Qt::Key_Tab);
        QTest::keyClicks(w->Campo[12], S("123456"));
        QCOMPARE(w->Campo[12]->text(), S("1234"));
        w->Campo[12]->selectAll();
        QTest::keyClick(w->Campo[12], Qt::Key_Delete);
        QTest::keyClick(w->Campo[12], Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(w->Campo[12]->text(), S("LARGO12345"));
        QCOMPARE(w->fFormula(), S("({CabMadres.NumAbre}>='LARGO12345' AND {CabMadres.NumAbre}<='LARGO12345') And "
                                  "{CAbMadres.IdExp} = '07'"));
        // the "to" typed as the end of her associated code
        pTeclea(w, 12, S("9876"));
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(w->Campo[12]->text(), S("LARGO12345"));
        QCOMPARE(w->NomGen->text(), S("Código : ES07000000D4"));
        QVERIFY(w->fVerificaTodos());
        QCOMPARE(w->Campo[12]->text(), S("LARGO12345"));
    }

    // The lookup lists, from the help key or the help button on the field that has the focus:
    // the breeds on the shared tables, the dams' and the calves' short numbers of the working
    // farm on the farm file; a pick fills the field; a date has no list and the button is off.
    void ayudas() {
        clsMensajesGuion guion;
        QPointer<clsVentanaListadoMadres> w = fAbre(1161);
        QVERIFY(w);
        QPointer<frmHelp> ayuda;
        // picks the row the search text leaves first, as Enter in the search box does
        const auto elige = [&](const char* busca) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ayuda->Campo));
            QTest::keyClicks(ayuda->Campo, S(busca));
            QTest::keyClick(ayuda->Campo, Qt::Key_Return);
            QTRY_VERIFY(!fVentanaAbierta<frmHelp>());
        };
        // the dams' short numbers from the help button: the short number picked, not the code
        pTeclea(w, 10, S("A"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[11]));
        QVERIFY(w->Boton[7]->isEnabled());
        w->Boton[7]->click();
        QTRY_VERIFY(ayuda = fVentanaAbierta<frmHelp>());
        QCOMPARE(ayuda->fFilas(), 2);
        elige("ES07000000B");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[11]));
        QCOMPARE(w->Campo[11]->text(), S("00B2"));
        QTest::keyClick(w->Campo[11], Qt::Key_Tab);
        QCOMPARE(w->NomGen->text(), S("Código : ES07000000B2"));
        // the calves' short numbers from the help key
        pTeclea(w, 32, S("A"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[33]));
        usuario::pTecla(Qt::Key_F1);
        QTRY_VERIFY(ayuda = fVentanaAbierta<frmHelp>());
        QCOMPARE(ayuda->fFilas(), 1);
        // the row double-clicked
        QVERIFY(usuario::fDobleClicEn(ayuda->linAyu, ayuda->linAyu->model()->index(0, 1)));
        QTRY_VERIFY(!fVentanaAbierta<frmHelp>());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[33]));
        QCOMPARE(w->Campo[33]->text(), S("5678"));
        QTest::keyClick(w->Campo[33], Qt::Key_Tab);
        QCOMPARE(w->NomGen->text(), S("Código : CRIA00045678"));
        // the breeds on the shared tables
        pTeclea(w, 37, S("A"));
        usuario::pTecla(Qt::Key_F1);
        QTRY_VERIFY(ayuda = fVentanaAbierta<frmHelp>());
        QVERIFY(ayuda->fFilas() >= 5);
        elige("RAZAS 05");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[38]));
        QCOMPARE(w->Campo[38]->text(), S("05"));
        QTest::keyClick(w->Campo[38], Qt::Key_Tab);
        QCOMPARE(w->NomGen->text(), S("RAZA : RAZAS 05"));
        QCOMPARE(w->fFormula(), S("({CabMadres.NumAbre} ='00B2') AND (right({LinMadres.CodHijo},4) ='5678') AND "
                                  "({LinMadres.Raza} ='05') And {CAbMadres.IdExp} = '07'"));
        // a date has no list
        pTeclea(w, 42, S("D"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[43]));
        QVERIFY(!w->Boton[7]->isEnabled());
        QCOMPARE(guion.textos(), QStringList());
    }

    // "Listado con gráficos" ticked prints the farm's logo in the heading, unticked not.
    void graficos() {
        QImage logo(200, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        QVERIFY(logo.save(QDir(fCarpetaPrograma()).filePath(S("Empresa.JPG")), "JPG"));
        clsMensajesGuion guion;
        QPointer<frmLisCod> w = qobject_cast<frmLisCod*>(fAbre(1161));
        QVERIFY(w);
        QVERIFY(!w->chkGraficos->isChecked());
        QVERIFY(!fImprimeBoton(w, "sin").isEmpty());
        QCOMPARE(fImagenesPdf(w->mRutaExporta + S(".pdf")), 0);
        QTest::mouseClick(w->chkGraficos, Qt::LeftButton, {}, QPoint(8, w->chkGraficos->height() / 2));
        QVERIFY(w->chkGraficos->isChecked());
        QVERIFY(!fImprimeBoton(w, "con").isEmpty());
        QCOMPARE(fImagenesPdf(w->mRutaExporta + S(".pdf")), 1);
        QCOMPARE(guion.textos(), QStringList());
        QFile::remove(QDir(fCarpetaPrograma()).filePath(S("Empresa.JPG")));
    }

    // A damaged template refuses the print with its message; the window stays open with its
    // criteria, the pointer back to normal, and the next print once it is mended goes out.
    void plantillaDanada() {
        const QString plantilla = QDir(fCarpetaPrograma()).filePath(S("LcodAso.xml"));
        {
            QFile f(plantilla);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<informe nombre=\"LcodAso\"><tabla");
        }
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<clsVentanaListadoMadres> w = fAbre(1162);
        QVERIFY(w);
        pTecleaTodo(w, {S("29=A"), S("30=X"), S("31=")});
        QVERIFY(fImprimeBoton(w, "danada").isEmpty());
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY2(guion.textos().first().contains(S("LcodAso"), Qt::CaseInsensitive), qPrintable(guion.textos().first()));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(w->isVisible());
        QCOMPARE(w->Campo[30]->text(), S("X"));
        QVERIFY(QFile::remove(plantilla));
        QVERIFY(fImprimeBoton(w, "sana").contains(S("ES07000000A1")));
    }

    // The lookups of the dam short numbers read the farm file (kind 4); the quote of a typed
    // value reaches the formula doubled and the print matches it literally.
    void ayudasYComillas() {
        QPointer<clsVentanaListadoMadres> w = fAbre(1161);
        QVERIFY(w);
        QCOMPARE(w->mCriterios.fGrupoDe(11)->ayuda, S("Select NumAbre, Codigo From CabMadres Where IdExp = '07'"));
        QCOMPARE(w->mCriterios.fGrupoDe(11)->tipoHelp, 4);
        QCOMPARE(w->mCriterios.fGrupoDe(33)->tipoHelp, 4);
        QPointer<clsVentanaListadoMadres> p = fAbre(1163);
        QVERIFY(p);
        QCOMPARE(p->mCriterios.fGrupoDe(11)->ayuda, S("Select NumAbre, Codigo From CabMadres  Where IdExp = '07'"));
        p->close();
        delete p;
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // the calf list's query runs on the farm file
        bool ok = false;
        QSqlQuery q = gConDatos().fConsulta(w->mCriterios.fGrupoDe(33)->ayuda, {}, ok);
        QVERIFY(ok && q.next());
        QCOMPARE(q.value(0).toString(), S("5678"));
        // G'1 listed, G1 not
        clsMensajesGuion guion;
        pTecleaTodo(w, {S("49=A"), S("50=G'1"), S("51=")});
        const QString texto = fImprimeBoton(w, "comilla");
        QVERIFY(texto.contains(S("ES07000000A1")));
        QVERIFY(!texto.contains(S("ES07000000B2")));
        QCOMPARE(guion.textos(), QStringList());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_listadosmadres>(argc, argv);
}

#include "tst_listadosmadres.moc"
