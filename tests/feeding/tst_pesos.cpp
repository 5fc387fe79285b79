// Purchase and sale weights, their dialogs and the maximum weight per head, on both back-ends:
// the batch split, the sale-weight row kept or replaced in one unit, the first and last
// weighing, the days on the farm and the consultation figures; the capture dialogs offscreen
// with their refused text; the maximum weight through command 1128 and the generic window.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <QtTest>

#include "clsFilasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsMaestrosPrueba.h"
#include "UsuarioPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "feeding/clsPesos.h"
#include "platform/UnidadTrabajo.h"
#include "feeding/clsPesadas.h"
#include "feeding/ui/frmPesoMax.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }



// Runs the action on the window of that class once it is shown (the modal dialogs are driven
// from inside their own event loop); gives up after five seconds, closing what is open.
template <class T>
void pCuandoAbra(std::function<void(T*)> accion) {
    auto* reloj = new QTimer;
    auto intentos = std::make_shared<int>(0);
    QObject::connect(reloj, &QTimer::timeout, [reloj, intentos, accion] {
        T* f = fVentanaAbierta<T>();
        if (!f && ++*intentos < 500) return;
        reloj->stop();
        reloj->deleteLater();
        if (f) {
            QPointer<T> abierta(f);
            // the user's keys reach the dialog once it is the active window with its first field
            // focused
            (void)QTest::qWaitFor([f] { return f->isActiveWindow() && !f->PrimeraVez; });
            accion(f);
            if (abierta && abierta->isVisible()) abierta->close();  // a failed check left it open
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<T*>(w)) w->close();
        QFAIL("the dialog did not open");
    });
    reloj->start(10);
}

}  // namespace

class tst_pesos : public QObject {
    Q_OBJECT
public:
    explicit tst_pesos(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void reparto_data();
    void reparto();
    void anadePesos();
    void insercionRechazada();
    void pesosVarios_data();
    void pesosVarios();
    void pesosDocumento_data();
    void pesosDocumento();
    void pesadasDocumento_data();
    void pesadasDocumento();
    void pesadasDocumentoDiaOcupado_data();
    void pesadasDocumentoDiaOcupado();
    void lecturasYDias();
    void consulta();
    void capturaLote();
    void capturaLoteRechazada();
    void capturaLoteDiaOcupado();
    void capturaMasiva();
    void textoNoNumerico();
    void pesoMaximo_data();
    void pesoMaximo();
    void pesoMaximoIlegible();
    void ventanaPesoMaximo();

private:
    QString farm() const { return QString::fromLatin1(kExplotacionPrueba); }
    void pAnimal(const QString& codigo, const QString& guia = {}, const QDate& alta = {}, const QDate& baja = {});
    // ES01 to ES03 of guide GB1, in pen C1 from 01/01/2024 to 29/06/2024, stored and as the batch
    QVector<clsPesos> fLoteTres();
    // ES01 to ES05 of guide GB1 with weighings of each kind (and the file's largest code `mayor`),
    // for the document-wide writers beside the writers of one animal
    void pDocumentoCinco(const QString& mayor);
    QVector<QStringList> fVuelcaPesos();
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_pesos::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
        QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
    QString error;
    m_datos = fCreaDatosMaestros(error, m_motor);
    QVERIFY2(m_datos, qPrintable(error));
    QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    gSesion().formatoCantidad = S("###,###,##0.00");
    gSesion().formatoImporte = S("###,###,##0.00");
    // the catalogue row of the maximum weights names its key, as the program declares it
    QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Tablas SET PK = 'Explotacion' WHERE Nombre = 'PesoMaximo'")));
    pInstalaAnfitrion(&m_anfitrion);
    pRegistraVentanasMaestros();
    pRegistraVentanasAlimentacion();
    gEnganches().fPideClaveAcceso = [] { return true; };
}

void tst_pesos::cleanupTestCase() {
    pInstalaAnfitrion(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QLocale::setDefault(QLocale::c());
    m_datos.reset();
    pCierraSesionPrueba();
}

void tst_pesos::init() {
    gConfiguracion().Explotacion = farm();
    // a failed check may have left its unit open
    if (gConFiches().fEnTransaccion()) QVERIFY(gConFiches().fAnulaTransaccion());
    for (const char* t : {"Pesadas", "PesosSalida", "Ganado", "HistGana"})
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("DELETE FROM ") + S(t)));
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM PesoMaximo")));
}

void tst_pesos::pAnimal(const QString& codigo, const QString& guia, const QDate& alta, const QDate& baja) {
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, PesoCompra, FechaAlt) VALUES (?, ?, ?, 0, ?)"),
                                  {codigo, codigo.right(4), farm(), alta.isValid() ? QVariant(alta) : QVariant()}));
    if (!guia.isEmpty())
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, FechaAlta, "
                                        "FechaBaja, GuiaBaja, PesoCompra) VALUES (1, ?, ?, ?, 'B', ?, ?, ?, 300)"),
                                      {int(qHash(codigo) % 100000), farm(), codigo, alta, baja, guia}));
}

QVector<clsPesos> tst_pesos::fLoteTres() {
    QVector<clsPesos> lote;
    for (const char* c : {"ES01", "ES02", "ES03"}) {
        pAnimal(S(c), S("GB1"), D("01/01/2024"), D("29/06/2024"));
        clsPesos p;
        p.mCodigo = S(c);
        p.mGuiaB = S("GB1");
        p.mFecha = S("01/01/2024");
        p.mFechaBaja = S("29/06/2024");
        p.mCorral = S("C1");
        lote << p;
    }
    return lote;
}

void tst_pesos::reparto_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("parte");
    QTest::newRow("1000 entre tres") << 1000.0 << 3 << 333.333;
    QTest::newRow("8,25 entre cuatro: la mitad al par") << 8.25 << 4 << 2.062;
    QTest::newRow("8,75 entre cuatro: la mitad al par") << 8.75 << 4 << 2.188;
    QTest::newRow("nadie") << 10.0 << 0 << 0.0;
}

void tst_pesos::reparto() {
    QFETCH(double, total);
    QFETCH(int, n);
    QFETCH(double, parte);
    QCOMPARE(clsPesos::fReparte(total, n), parte);
}

// The weights of an exit: the sale row replaced, the purchase weight, the first and last
// weighing written, then brought to the new kilos keeping date, code and pen; zero weights
// leave the sale row; an empty guide writes none but the weighings; a weighing needing a date
// the caller left empty is not written, the rest stands.
void tst_pesos::anadePesos() {
    clsMensajesGuion mensajes;
    clsAvisos avisos;
    pAnimal(S("ES01"), S("GB1"), D("01/01/2024"), D("29/06/2024"));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, IdExp, "
                                    "PrecioKiloC) VALUES ('ES01', 'GB1', 1, 2, 3, 'S0', ?, 4)"),
                                  {farm()}));
    clsPesos p;
    p.mCodigo = S("ES01");
    p.mGuiaB = S("GB1");
    p.mFecha = S("01/01/2024");
    p.mFechaBaja = S("29/06/2024");
    p.mCorral = S("C1");
    QVERIFY(p.fAnadePesos(avisos));  // all zero: nothing
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC FROM PesosSalida")),
             (QVector<QStringList>{{"1", "2", "3", "S0", "4"}}));
    p.dPesoCanal = 270;
    p.dPesoVivo = 480;
    p.dPrecioK = 2.5;
    p.dPrecioKC = 4.1;
    p.mNumsacri = S("S1");
    p.dPesoCompra = 300;
    QVERIFY(p.fAnadePesos(avisos));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC FROM PesosSalida")),
             (QVector<QStringList>{{"270", "480", "2.5", "S1", "4.1"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM Ganado")), (QVector<QStringList>{{"300"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas ORDER BY Fecha")),
             (QVector<QStringList>{{"01/01/2024", "300", "Primera Pesada", "0001", "C1"},
                                   {"29/06/2024", "480", "Ultima Pesada", "0002", "C1"}}));
    p.dPesoCompra = 310;
    p.dPesoVivo = 490;
    p.mFecha = S("05/01/2024");
    p.mCorral = S("C9");
    QVERIFY(p.fAnadePesos(avisos));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas ORDER BY Fecha")),
             (QVector<QStringList>{{"01/01/2024", "310", "Primera Pesada", "0001", "C1"},
                                   {"29/06/2024", "490", "Ultima Pesada", "0002", "C1"}}));
    // an animal of the census: no guide, no sale row; no exit date, no last weighing
    pAnimal(S("ES02"));
    clsPesos q;
    q.mCodigo = S("ES02");
    q.mFecha = S("01/02/2024");
    q.dPesoCompra = 250;
    q.dPesoVivo = 400;
    QVERIFY(q.fAnadePesos(avisos));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM PesosSalida WHERE Codigo = 'ES02'")), (QVector<QStringList>{{"0"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Descripcion, Kilos FROM Pesadas WHERE CodAnimal = 'ES02'")),
             (QVector<QStringList>{{"Primera Pesada", "250"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM Ganado WHERE Codigo = 'ES02'")), (QVector<QStringList>{{"250"}}));
    QVERIFY(avisos.fVacio());
    QCOMPARE(mensajes.dialogos().size(), 0);
}

// A slaughter number longer than its column: the insert is refused and the old row stays.
void tst_pesos::insercionRechazada() {
    clsMensajesGuion mensajes;
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, IdExp, "
                                    "PrecioKiloC) VALUES ('ES01', 'GB1', 1, 2, 3, 'S0', ?, 4)"),
                                  {farm()}));
    clsPesos p;
    p.mCodigo = S("ES01");
    p.mGuiaB = S("GB1");
    p.dPesoVivo = 480;
    p.mNumsacri = QString(36, QLatin1Char('9'));
    clsAvisos avisos;
    QVERIFY(!p.fAnadePesos(avisos));
    QVERIFY(mensajes.dialogos().isEmpty());  // given back, not shown
    QCOMPARE(fTextosAvisos(avisos), QStringList{S("2º. Ocurrió un error en la insercion de pesos")});
    QCOMPARE(avisos.fAvisos().first().titulo, S("ERROR"));
    QCOMPARE(avisos.fAvisos().first().icono, int(Icono::Error));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoVivo, NumSacri FROM PesosSalida")), (QVector<QStringList>{{"2", "S0"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Pesadas")), (QVector<QStringList>{{"0"}}));
}

// The weights of many animals of one guide at once write what the weights of each animal one
// by one write: sale rows replaced (one under its code in other case), a row of another guide
// left, the last weighing brought to the kilos (dated, or dated and undated rows of one animal),
// nothing without weight or guide.
void tst_pesos::pesosVarios_data() {
    QTest::addColumn<QString>("guia");
    QTest::addColumn<double>("vivo");
    QTest::newRow("con peso") << S("GB1") << 480.0;
    QTest::newRow("sin peso") << S("GB1") << 0.0;
    QTest::newRow("sin guia") << QString() << 480.0;
}

void tst_pesos::pesosVarios() {
    QFETCH(QString, guia);
    QFETCH(double, vivo);
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    QVERIFY(f.fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, IdExp, "
                         "PrecioKiloC) VALUES ('ES01', 'GB1', 1, 2, 3, 'S0', ?, 4), ('es02', 'GB1', 1, 2, 3, 'S0', ?, 4), "
                         "('ES03', 'GB2', 1, 2, 3, 'S0', ?, 4)"),
                       {farm(), farm(), farm()}));
    QVERIFY(f.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                         "(?, 'ES01', ?, 300, 'Ultima Pesada', '0001', 'C1'), (?, 'ES03', ?, 310, 'Ultima Pesada', '0002', 'C1'), "
                         "(?, 'ES03', ?, 320, 'Otra', '0003', 'C1')"),
                       {farm(), D("01/05/2024"), farm(), D("02/05/2024"), farm(), D("03/05/2024")}));
    // on the embedded back-end an undated last weighing beside the dated one
    if (m_motor == MotorBD::SQLite)
        QVERIFY(f.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                             "(?, 'ES03', '', 330, 'Ultima Pesada', '0004', 'C2')"),
                           {farm()}));
    const QStringList codigos{S("ES01"), S("ES02"), S("ES03")};
    auto vuelca = [&] {
        return fFilasTexto(f, S("SELECT Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC, IdExp "
                                "FROM PesosSalida ORDER BY Codigo, GuiaBaja")) +
               fFilasTexto(f, S("SELECT CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas ORDER BY Cod"));
    };
    QVERIFY(f.fIniciaTransaccion());
    clsAvisos avisos;
    for (const QString& c : codigos) {
        clsPesos p;
        p.mCodigo = c;
        p.mGuiaB = guia;
        p.dPesoVivo = vivo;
        p.dPrecioK = 2.5;
        QVERIFY(p.fAnadePesos(avisos));
    }
    const QVector<QStringList> esperadas = vuelca();
    QVERIFY(f.fAnulaTransaccion());
    QVERIFY(esperadas != vuelca() || vivo == 0 || guia.isEmpty());
    QVERIFY(f.fIniciaTransaccion());
    QVERIFY(clsPesos::fAnadePesosVarios(codigos, guia, vivo, 2.5));
    QCOMPARE(vuelca(), esperadas);
    QVERIFY(f.fAnulaTransaccion());
    // outside a unit it writes nothing and says so
    QVERIFY(!clsPesos::fAnadePesosVarios(codigos, guia, vivo, 2.5));
    QVERIFY(avisos.fVacio());
    QCOMPARE(mensajes.dialogos().size(), 0);
}

void tst_pesos::pDocumentoCinco(const QString& mayor) {
    clsConexionBD& f = gConFiches();
    for (const char* c : {"ES01", "ES02", "ES03", "ES04", "ES05"}) pAnimal(S(c), S("GB1"), D("01/01/2024"), D("29/06/2024"));
    // a sale row already under the guide, and one of another guide
    QVERIFY(f.fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, IdExp, "
                         "PrecioKiloC) VALUES ('es01', 'GB1', 1, 2, 3, 'S0', ?, 4), ('ES02', 'GB2', 1, 2, 3, 'S0', ?, 4)"),
                       {farm(), farm()}));
    // ES01 a dated last weighing; ES02 none; ES03 a dated first one and a weighing of its exit
    // day of another kind; ES04 its first weighing on its exit day; ES05 a weighing of another
    // pen on its exit day
    QVERIFY(f.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                         "(?, 'ES01', ?, 300, 'Ultima Pesada', '0001', 'C1'), (?, 'ES03', ?, 250, 'Primera Pesada', '0002', 'C1'), "
                         "(?, 'ES03', ?, 320, 'Otra', '0003', 'C1'), (?, 'ES04', ?, 260, 'Primera Pesada', '0004', 'C1'), "
                         "(?, 'ES05', ?, 270, 'Otra', '0005', 'C2'), (?, 'OTRO', ?, 1, 'Otra', ?, 'C1')"),
                       {farm(), D("01/05/2024"), farm(), D("01/01/2024"), farm(), D("29/06/2024"), farm(), D("29/06/2024"),
                        farm(), D("29/06/2024"), farm(), D("02/01/2024"), mayor}));
    // on the embedded back-end ES05 also has an undated last weighing beside a dated one
    if (m_motor == MotorBD::SQLite)
        QVERIFY(f.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                             "(?, 'ES05', ?, 330, 'Ultima Pesada', '0006', 'C1'), (?, 'ES05', '', 331, 'Ultima Pesada', "
                             "'0007', 'C3')"),
                           {farm(), D("03/05/2024"), farm()}));
}

QVector<QStringList> tst_pesos::fVuelcaPesos() {
    clsConexionBD& f = gConFiches();
    return fFilasTexto(f, S("SELECT Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC, IdExp "
                            "FROM PesosSalida ORDER BY Codigo, GuiaBaja")) +
           fFilasTexto(f, S("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas "
                            "ORDER BY CodAnimal, Fecha, Lote, Cod")) +
           fFilasTexto(f, S("SELECT Codigo, PesoCompra FROM Ganado ORDER BY Codigo")) +
           fFilasTexto(f, S("SELECT Codigo, PesoCompra, GuiaBaja FROM HistGana ORDER BY Codigo"));
}

// The weights of a whole document at once write what fAnadePesos writes animal after animal:
// the sale rows replaced (one of them under its code in other case), each first and last
// weighing brought to the kilos or new under the next codes in the animals' order (also after a
// largest code of another shape or past the last code, each code read again), the purchase
// weights moved; an animal
// refused in the middle leaves the document to the writer of one animal, with nothing written.
void tst_pesos::pesosDocumento_data() {
    QTest::addColumn<QString>("mayor");
    QTest::addColumn<bool>("rechazo");
    QTest::newRow("codigos de cuatro cifras") << S("0009") << false;
    QTest::newRow("mayor codigo de otra forma") << S("12") << false;
    QTest::newRow("codigos agotados: el menor libre") << S("9999") << false;
    QTest::newRow("un animal rechazado") << S("0009") << true;
}

void tst_pesos::pesosDocumento() {
    QFETCH(QString, mayor);
    QFETCH(bool, rechazo);
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    pDocumentoCinco(mayor);
    QVector<clsPesos> animales;
    int i = 0;
    for (const char* c : {"ES01", "ES02", "ES03", "ES04", "ES05"}) {
        clsPesos p;
        p.mCodigo = S(c);
        p.mGuiaB = S("GB1");
        p.dPesoVivo = 400 + (i % 2) * 10;  // two values: a statement for each
        p.dPesoCanal = i == 1 ? 0 : 200;
        p.dPrecioK = 2.5;
        p.dPrecioKC = 3.5;
        p.mNumsacri = rechazo && i == 2 ? QString(40, QLatin1Char('X')) : S("S%1").arg(i);
        p.dPesoCompra = i >= 2 ? 250 + i : 0;
        p.mFecha = S("01/01/2024");
        p.mFechaBaja = S("29/06/2024");
        p.mCorral = i == 3 ? QString() : i == 2 ? S("C9") : S("C1");  // (ES03 has a weighing of its exit day in C1)
        animales << p;
        ++i;
    }
    const QVector<QStringList> antes = fVuelcaPesos();
    QVERIFY(f.fIniciaTransaccion());
    clsAvisos avisos;
    for (clsPesos& p : animales) p.fAnadePesos(avisos);
    const QVector<QStringList> esperadas = fVuelcaPesos();
    QVERIFY(f.fAnulaTransaccion());
    QCOMPARE(avisos.fVacio(), !rechazo);
    QVERIFY(esperadas != antes);
    QVERIFY(f.fIniciaTransaccion());
    QCOMPARE(clsPesos::fAnadePesosDocumento(animales), !rechazo);
    QCOMPARE(fVuelcaPesos(), rechazo ? antes : esperadas);
    QVERIFY(f.fAnulaTransaccion());
    // an animal twice, or no unit open: nothing written, the caller writes them one by one
    QVERIFY(!clsPesos::fAnadePesosDocumento(animales));
    QVERIFY(f.fIniciaTransaccion());
    QVERIFY(!clsPesos::fAnadePesosDocumento(animales + QVector<clsPesos>{animales.first()}));
    QCOMPARE(fVuelcaPesos(), antes);
    QVERIFY(f.fAnulaTransaccion());
    QCOMPARE(mensajes.dialogos().size(), 0);
}

// The exit weighings of a whole document at once write what fExistePesada and then
// pModificaPesada or pInsertaPesada write animal after animal: a stored weighing of that day and
// pen brought to the kilos (a first one keeps its description and moves the purchase weight,
// another kind becomes the last weighing), the others new under the next codes ("NO" for no
// pen, the codes read again as above), a refused one leaving the document to the writer of one
// animal with nothing written.
void tst_pesos::pesadasDocumento_data() { pesosDocumento_data(); }

void tst_pesos::pesadasDocumento() {
    QFETCH(QString, mayor);
    QFETCH(bool, rechazo);
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    pDocumentoCinco(mayor);
    QVector<clsPesadas> elementos;
    int i = 0;
    for (const char* c : {"ES01", "ES02", "ES03", "ES04", "ES05"}) {
        clsPesadas e;
        e.mIdExp = farm();
        e.mCodAnimal = S(c);
        e.mFecha = S("29/06/2024");
        e.dKilos = 400 + (i % 2) * 10;
        // the pen too long for its column: refused
        e.mLote = rechazo && i == 1 ? S("C1234") : i == 1 ? QString() : S("C1");
        e.mFecAlta = S("01/01/2024");
        e.mGuiaAlta = S("GA");
        elementos << e;
        ++i;
    }
    const QVector<QStringList> antes = fVuelcaPesos();
    QVERIFY(f.fIniciaTransaccion());
    bool todas = true;
    clsAvisos avisos;
    for (const clsPesadas& e : elementos) {
        clsPesadas pesada = e;
        QString lote = e.mLote;
        const bool hay = clsPesadas::fExistePesada(f, e.mCodAnimal, D("29/06/2024"), e.mIdExp, lote);
        todas = (hay ? pesada.pModificaPesada(e.mIdExp, e.mCodAnimal, e.mFecha, e.dKilos, S("Ultima Pesada"), lote)
                     : pesada.pInsertaPesada(e.mIdExp, e.mCodAnimal, e.mFecha, e.dKilos, S("Ultima Pesada"), lote, avisos)) &&
                todas;
    }
    const QVector<QStringList> esperadas = fVuelcaPesos();
    QVERIFY(f.fAnulaTransaccion());
    QCOMPARE(todas, !rechazo);
    QVERIFY(esperadas != antes);
    QVERIFY(f.fIniciaTransaccion());
    clsCodigosPesada codigos;
    QCOMPARE(clsPesadas::fPesadasDocumento(elementos, S("Ultima Pesada"), codigos), !rechazo);
    QCOMPARE(fVuelcaPesos(), rechazo ? antes : esperadas);
    QVERIFY(f.fAnulaTransaccion());
    QVERIFY(!clsPesadas::fPesadasDocumento(elementos, S("Ultima Pesada"), codigos));
    QVERIFY(f.fIniciaTransaccion());
    clsCodigosPesada otros;
    QVERIFY(!clsPesadas::fPesadasDocumento(elementos + QVector<clsPesadas>{elementos.last()}, S("Ultima Pesada"), otros));
    QCOMPARE(fVuelcaPesos(), antes);
    QVERIFY(f.fAnulaTransaccion());
    QCOMPARE(mensajes.dialogos().size(), 0);
}

// The rows a document's weighings leave where that day already holds some, column by column:
// a stored first or last weighing of the animal's farm, day and pen (its code in another case)
// keeps its description and takes the kilos, one of another kind is replaced, and a weighing of
// another pen, day or farm is left as it was while the animal gets a new one under the next
// code. A code that differs by a letter beyond ASCII is the same animal on the server only.
void tst_pesos::pesadasDocumentoDiaOcupado_data() {
    QTest::addColumn<QString>("descripcion");
    QTest::newRow("venta") << S("Ultima Pesada");
    QTest::newRow("traspaso") << S("Cambio de Explotacion");
}

void tst_pesos::pesadasDocumentoDiaOcupado() {
    QFETCH(QString, descripcion);
    clsMensajesGuion mensajes;
    clsConexionBD& f = gConFiches();
    const QString otra = S("02");
    for (const char* c : {"ES01", "ES02", "ES03", "ES04", "ES05", "ES06"}) pAnimal(S(c), S("GB1"), D("01/01/2024"), D("29/06/2024"));
    QVERIFY2(f.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                          "(?, 'es01', ?, 300, 'Primera Pesada', '0001', 'C1'), (?, 'ES02', ?, 310, 'Ultima Pesada', '0002', 'C1'), "
                          "(?, 'ES03', ?, 320, 'Otra', '0003', 'C1'), (?, 'ES04', ?, 330, 'Otra', '0004', 'C2'), "
                          "(?, 'ES05', ?, 340, 'Otra', '0005', 'C1'), (?, 'ES03', ?, 350, 'Otra', '0006', 'C1'), "
                          "(?, 'ES06', ?, 360, 'Otra', '0007', 'C2'), (?, 'ÑU08', ?, 370, 'Otra', '0008', 'C1')"),
                        {farm(), D("29/06/2024"), farm(), D("29/06/2024"), farm(), D("29/06/2024"), farm(), D("29/06/2024"),
                         farm(), D("28/06/2024"), otra, D("29/06/2024"), farm(), D("29/06/2024"), farm(), D("29/06/2024")}),
             qPrintable(f.fUltimaDescripcion()));
    QVector<clsPesadas> elementos;
    int i = 0;
    for (const char* c : {"ES01", "ES02", "ES03", "ES04", "ES05", "ES06", "ñu08"}) {
        clsPesadas e;
        e.mIdExp = farm();
        e.mCodAnimal = S(c);
        e.mFecha = S("29/06/2024");
        e.dKilos = 400 + (i % 2) * 10;  // two values
        e.mLote = i == 5 ? S("C2") : S("C1");
        e.mFecAlta = S("01/01/2024");
        e.mGuiaAlta = S("GA");
        elementos << e;
        ++i;
    }
    const bool servidor = m_motor == MotorBD::PostgreSQL;
    const QString fa = farm();
    QVector<QStringList> pesadas{{fa, S("es01"), S("29/06/2024"), S("400"), S("Primera Pesada"), S("0001"), S("C1")},
                                 {fa, S("ES02"), S("29/06/2024"), S("410"), S("Ultima Pesada"), S("0002"), S("C1")},
                                 {fa, S("ES03"), S("29/06/2024"), S("400"), descripcion, S("0003"), S("C1")},
                                 {fa, S("ES04"), S("29/06/2024"), S("330"), S("Otra"), S("0004"), S("C2")},
                                 {fa, S("ES05"), S("28/06/2024"), S("340"), S("Otra"), S("0005"), S("C1")},
                                 {otra, S("ES03"), S("29/06/2024"), S("350"), S("Otra"), S("0006"), S("C1")},
                                 {fa, S("ES06"), S("29/06/2024"), S("410"), descripcion, S("0007"), S("C2")},
                                 {fa, S("ÑU08"), S("29/06/2024"), servidor ? S("400") : S("370"),
                                  servidor ? descripcion : S("Otra"), S("0008"), S("C1")},
                                 {fa, S("ES04"), S("29/06/2024"), S("410"), descripcion, S("0009"), S("C1")},
                                 {fa, S("ES05"), S("29/06/2024"), S("400"), descripcion, S("0010"), S("C1")}};
    if (!servidor) pesadas << QStringList{fa, S("ñu08"), S("29/06/2024"), S("400"), descripcion, S("0011"), S("C1")};
    // the stored first weighing moved the purchase weight of ES01
    const QVector<QStringList> compras{{S("ES01"), S("400")}, {S("ES02"), S("0")}, {S("ES03"), S("0")},
                                       {S("ES04"), S("0")},   {S("ES05"), S("0")}, {S("ES06"), S("0")}};
    const auto vuelca = [&] {
        return fFilasTexto(f, S("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas ORDER BY Cod"));
    };
    const auto compra = [&] { return fFilasTexto(f, S("SELECT Codigo, PesoCompra FROM Ganado ORDER BY Codigo")); };
    QVERIFY(f.fIniciaTransaccion());
    clsCodigosPesada codigos;
    int ultima = -2;
    QVERIFY2(clsPesadas::fPesadasDocumento(elementos, descripcion, codigos, &ultima), qPrintable(f.fUltimaDescripcion()));
    QCOMPARE(vuelca(), pesadas);
    QCOMPARE(compra(), compras);
    QCOMPARE(ultima, servidor ? 4 : 6);  // the last element written as a new weighing
    QVERIFY(f.fAnulaTransaccion());
    QCOMPARE(mensajes.dialogos().size(), 0);
}

void tst_pesos::lecturasYDias() {
    clsMensajesGuion mensajes;
    clsAvisos avisos;
    pAnimal(S("ES01"), S("GB1"), D("29/06/2024"), D("01/01/2024"));
    pAnimal(S("ES02"), QString(), QDate::currentDate().addDays(-12));
    clsPesos p;
    p.mCodigo = S("ES01");
    p.mGuiaB = S("GB1");
    QVERIFY(p.fDamePesos(avisos));
    QCOMPARE(p.dPesoVivo, 0.0);
    QVERIFY(p.fPesosInicio(avisos));
    QCOMPARE(p.dPesoCompra, 300.0);
    QCOMPARE(p.fDiasExplotacion(avisos), 180.0);  // never negative
    clsPesos q;
    q.mCodigo = S("ES02");
    QCOMPARE(q.fDiasExplotacion(avisos), 12.0);
    q.mCodigo = S("ES99");
    QCOMPARE(q.fDiasExplotacion(avisos), 0.0);
    // the consultation gets the figures through the window's hook
    QList<double> vistos;
    const auto antes = gEnganches().pMuestraConsultaPesos;
    gEnganches().pMuestraConsultaPesos = [&](double a, double b, double c, double d) { vistos = {a, b, c, d}; };
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, IdExp) "
                                    "VALUES ('ES01', 'GB1', 270, 480, ?)"),
                                  {farm()}));
    QVERIFY(p.fMuestraEstado(avisos));
    gEnganches().pMuestraConsultaPesos = antes;
    QCOMPARE(vistos, (QList<double>{300, 270, 480, 180}));
    QVERIFY(avisos.fVacio());
}

void tst_pesos::consulta() {
    frmConsPesos f;
    f.dPCompra = 300;
    f.dVentaVivo = 480;
    f.dVentaCanal = 270;
    f.dDiasExp = 180;
    f.pCarga();
    QCOMPARE(f.lblEvovivo->text(), S("1,00"));
    QCOMPARE(f.lblPorcenVivo->text(), S("0,56 %"));
    QCOMPARE(f.lblEvoCanal->text(), S("-0,17"));
    QCOMPARE(f.lblCompra->text(), S("300,00"));
    QCOMPARE(f.lblDias->text(), S("180"));
    QCOMPARE(f.windowTitle(), S("Consulta de Pesos."));
    frmConsPesos g;
    g.dPCompra = 300;
    g.dVentaVivo = 480;
    g.pCarga();
    QCOMPARE(g.lblEvovivo->text(), S("0,00"));
    QCOMPARE(g.lblPorcenVivo->text(), S("0,00"));
    QCOMPARE(g.lblDias->text(), S("0"));
}

// Three animals with a purchase total of 1000: 333.333 each; the exit's prices and slaughter
// number stay; the batch in one unit.
void tst_pesos::capturaLote() {
    clsMensajesGuion mensajes;
    QVector<clsPesos> lote = fLoteTres();
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO PesosSalida (Codigo, GuiaBaja, PesoCanal, PesoVivo, PrecioKilo, NumSacri, IdExp, "
                                    "PrecioKiloC) VALUES ('ES01', 'GB1', 1, 2, 3.5, 'S7', ?, 4.5)"),
                                  {farm()}));
    bool visto = false;
    pCuandoAbra<frmCapPesos>([&](frmCapPesos* f) {
        visto = true;
        QVERIFY(f->Campo[1]->isEnabled());
        f->Campo[0]->setText(S("1000"));
        f->Campo[1]->setText(S("810"));
        f->Campo[2]->setText(S("1440,5"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPBoton(2);
    });
    frmCapPesos::pPrepara(lote, false);
    QVERIFY(visto);
    QCOMPARE(mensajes.textos(), QStringList{S("Proceso finalizado correctamente")});
    QCOMPARE(mensajes.dialogos().first().titulo, S("ATENCIÓN"));
    QCOMPARE(lote[0].dPesoCompra, 333.333);
    QCOMPARE(lote[2].dPesoVivo, 480.167);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT SUM(PesoCompra) FROM Ganado")).first().first().toDouble(), 999.999);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCanal, PesoVivo, PrecioKilo, NumSacri, PrecioKiloC FROM PesosSalida "
                                    "WHERE Codigo = 'ES01'")),
             (QVector<QStringList>{{"270", "480.167", "3.5", "S7", "4.5"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM PesosSalida")), (QVector<QStringList>{{"3"}}));
    // animals of the census: only the purchase weight can be typed
    pCuandoAbra<frmCapPesos>([&](frmCapPesos* f) {
        QVERIFY(!f->Campo[1]->isEnabled());
        QVERIFY(!f->Campo[2]->isEnabled());
        f->LPBoton(0);
    });
    frmCapPesos::pPrepara(lote, true);
}

// One animal of the batch whose last weighing cannot be written (another weighing of that day
// in its pen): the whole batch is undone, and the refusal is told once the files are free, then
// the batch's own error.
void tst_pesos::capturaLoteDiaOcupado() {
    clsMensajesGuion mensajes;
    QVector<clsPesos> lote = fLoteTres();
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                    "VALUES (?, 'ES02', ?, 470, 'Pesada', '0100', 'C1')"),
                                  {farm(), D("29/06/2024")}));
    bool visto = false;
    pCuandoAbra<frmCapPesos>([&](frmCapPesos* f) {
        visto = true;
        f->Campo[0]->setText(S("1000"));
        f->Campo[1]->setText(S("810"));
        f->Campo[2]->setText(S("1440,5"));
        mensajes.pEncolaVarias(2, Boton::Aceptar);
        f->LPBoton(2);
    });
    frmCapPesos::pPrepara(lote, false);
    QVERIFY(visto);
    QCOMPARE(mensajes.dialogos().size(), 2);
    QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
    QVERIFY(!mensajes.textos().first().trimmed().isEmpty());
    QCOMPARE(mensajes.textos().last(), S("Ocurrió un error cargando los Pesos"));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM PesosSalida")), (QVector<QStringList>{{"0"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT SUM(PesoCompra) FROM Ganado")), (QVector<QStringList>{{"0"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Descripcion FROM Pesadas")),
             (QVector<QStringList>{{"ES02", "Pesada"}}));
}

// A batch whose second animal cannot take its first weighing (no weighing code is left) stores
// nothing, the first animal's purchase weight and weighing neither; the refusal and the batch's
// failure are told in that order once the save's unit has closed.
void tst_pesos::capturaLoteRechazada() {
    {
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        for (int i = 1; i <= clsPesadas::kCodigosPesada; ++i)
            QVERIFY(gConFiches().fSentencia(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Cod, Lote, Descripcion) "
                                              "VALUES (?, ?, ?, 1, ?, 'C1', ?)"),
                                            {farm(), i == 1 ? S("ES01") : S("X"), D("01/01/2024").addDays(i),
                                             QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                                             i == 1 ? S("Primera Pesada") : S("Otra")}));
        QVERIFY(unidad.fConfirma());
    }
    QVector<clsPesos> lote;
    for (const char* c : {"ES01", "ES02"}) {
        pAnimal(S(c));
        clsPesos p;
        p.mCodigo = S(c);
        p.mFecha = S("01/01/2024");
        p.mCorral = S("C1");
        lote << p;
    }
    clsMensajesGuion mensajes;  // fails the test on a dialog shown while a unit is open
    pCuandoAbra<frmCapPesos>([&](frmCapPesos* f) {
        usuario::pClic(f->Campo[0]);
        usuario::pTeclea(S("1000"));
        mensajes.pEncola(Boton::Aceptar);
        mensajes.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
    });
    frmCapPesos::pPrepara(lote, true);
    QCOMPARE(mensajes.textos().size(), 2);
    QVERIFY2(mensajes.textos().first().contains(S("9.999")), qPrintable(mensajes.textos().first()));
    QCOMPARE(mensajes.textos().last(), S("Ocurrió un error cargando los Pesos"));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, PesoCompra FROM Ganado ORDER BY Codigo")),
             (QVector<QStringList>{{"ES01", "0"}, {"ES02", "0"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Kilos FROM Pesadas WHERE CodAnimal = 'ES01'")),
             (QVector<QStringList>{{"1"}}));
}

// The entry's weights prompt as a new installation shows it (formats without decimals): the
// breed's values proposed with the comma, a gain and a weight typed with decimals kept as typed;
// Esc and the exit button leave without accepting.
void tst_pesos::capturaMasiva() {
    const QString cantidad = gSesion().formatoCantidad;
    gSesion().formatoCantidad = S("###,##0");
    usuario::clsTeclaFinal teclaFinal;
    const struct {
        const char* caso;
        double peso, ganancia;
        bool ok;
    } casos[] = {{"salir", 0, 0, false}, {"esc", 550, 1.4, false}, {"teclas", 600.5, 1.45, true}};
    for (const auto& c : casos) {
        clsMensajesGuion mensajes;
        double peso = 550, ganancia = 1.4;
        bool ok = true;
        QString propuesta, mostrada;
        pCuandoAbra<frmCapMasivaPesos>([&](frmCapMasivaPesos* f) {
            propuesta = f->Campo[0]->text() + S("|") + f->Campo[1]->text();
            if (QLatin1String(c.caso) == QLatin1String("salir")) QTest::mouseClick(f->Boton[0], Qt::LeftButton);
            if (QLatin1String(c.caso) == QLatin1String("esc")) QTest::keyClick(f, Qt::Key_Escape);
            if (QLatin1String(c.caso) == QLatin1String("teclas")) {
                // the gain has the focus with its text selected: typing replaces it
                QWidget* foco = QApplication::focusWidget();
                QCOMPARE(foco, f->Campo[0]);
                QTest::keyClicks(foco, S("1,45"));
                QTest::keyClick(foco, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), f->Campo[1]);
                mostrada = f->Campo[0]->text();
                f->Campo[1]->selectAll();
                QTest::keyClicks(f->Campo[1], S("600,5"));
                mensajes.pEncola(Boton::Si);  // tabbing past the last field asks to save
                QTest::keyClick(f->Campo[1], Qt::Key_Tab);
            }
        });
        frmCapMasivaPesos::pPrepara(peso, ganancia, ok);
        QCOMPARE(propuesta, S("1,4|550"));
        QCOMPARE(peso, c.peso);
        QCOMPARE(ganancia, c.ganancia);
        QCOMPARE(ok, c.ok);
        if (c.ok) {
            QCOMPARE(mostrada, S("1,45"));
            QCOMPARE(mensajes.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        } else {
            QCOMPARE(mensajes.dialogos().size(), 0);
        }
    }
    gSesion().formatoCantidad = cantidad;
}

// "12a" pasted into a field: refused on saving, nothing written, the window stays open.
void tst_pesos::textoNoNumerico() {
    clsMensajesGuion mensajes;
    pAnimal(S("ES01"));
    QVector<clsPesos> lote(1);
    lote[0].mCodigo = S("ES01");
    lote[0].mFecha = S("01/01/2024");
    bool abierta = false;
    pCuandoAbra<frmCapPesos>([&](frmCapPesos* f) {
        f->Campo[0]->setText(S("12a"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        abierta = f->isVisible();
        f->LPBoton(0);
    });
    frmCapPesos::pPrepara(lote, true);
    QVERIFY(abierta);
    QCOMPARE(mensajes.textos(), QStringList{S("Dato no numérico")});
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM Ganado")), (QVector<QStringList>{{"0"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Pesadas")), (QVector<QStringList>{{"0"}}));
    double peso = 1, ganancia = 1;
    bool ok = false;
    pCuandoAbra<frmCapMasivaPesos>([&](frmCapMasivaPesos* f) {
        f->Campo[1]->setText(S("12a"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        abierta = f->isVisible();
        f->LPBoton(0);
    });
    frmCapMasivaPesos::pPrepara(peso, ganancia, ok);
    QVERIFY(abierta);
    QVERIFY(!ok);
    QCOMPARE(mensajes.textos().last(), S("Dato no numérico"));
}

void tst_pesos::pesoMaximo_data() {
    QTest::addColumn<QString>("guardada");  // Explotacion stored, empty: no row
    QTest::addColumn<double>("maximo");
    QTest::addColumn<double>("peso");
    QTest::addColumn<int>("cabezas");
    QTest::addColumn<double>("resultado");
    QTest::newRow("6500 en 10") << "99" << 600.0 << 6500.0 << 10 << 6250.0;
    QTest::newRow("igual al máximo") << "99" << 600.0 << 600.0 << 1 << 600.0;
    QTest::newRow("sin cabezas") << "99" << 600.0 << 1300.0 << 0 << 1300.0;
    QTest::newRow("700 en 1") << "99" << 600.0 << 700.0 << 1 << 650.0;
    QTest::newRow("sin máximo") << "" << 0.0 << 9000.0 << 1 << 9000.0;
    QTest::newRow("máximo 0") << "99" << 0.0 << 9000.0 << 1 << 9000.0;
    QTest::newRow("otra explotación") << "98" << 600.0 << 700.0 << 1 << 700.0;
}

void tst_pesos::pesoMaximo() {
    QFETCH(QString, guardada);
    QFETCH(double, maximo);
    QFETCH(double, peso);
    QFETCH(int, cabezas);
    QFETCH(double, resultado);
    if (!guardada.isEmpty())
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO PesoMaximo (Explotacion, PesoMax) VALUES (?, ?)"), {guardada, maximo}));
    clsMensajesGuion mensajes;
    clsAvisos avisos;
    QCOMPARE(fAjustaPesoMaximo(peso, cabezas, avisos), resultado);
    QVERIFY(avisos.fVacio());
}

// The maximum cannot be read: the weight comes back unchanged and the database's error is given
// back, once for each capping, with nothing shown.
void tst_pesos::pesoMaximoIlegible() {
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO PesoMaximo (Explotacion, PesoMax) VALUES ('99', 600)")));
    QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE PesoMaximo RENAME TO PesoMaximoAparte")));
    clsMensajesGuion mensajes;
    clsAvisos avisos;
    const double una = fAjustaPesoMaximo(700, 1, avisos);
    const double otra = fAjustaPesoMaximo(900, 1, avisos);
    QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE PesoMaximoAparte RENAME TO PesoMaximo")));
    QCOMPARE(una, 700.0);
    QCOMPARE(otra, 900.0);
    QVERIFY(mensajes.dialogos().isEmpty());
    QCOMPARE(avisos.fAvisos().size(), 2);
    for (const clsDialogo& d : avisos.fAvisos()) {
        QCOMPARE(d.titulo, S("ERROR"));
        QCOMPARE(d.icono, int(Icono::Error));
        QCOMPARE(d.botones, int(Boton::No));
        QVERIFY(!d.mensaje.trimmed().isEmpty());
    }
    // readable again: capped
    clsAvisos despues;
    QCOMPARE(fAjustaPesoMaximo(700, 1, despues), 650.0);
    QVERIFY(despues.fVacio());
}

// Command 1128 opens the generic window; "Nuevo", farm 7, 550, save: stored under "07", and
// the working farm 07 has that maximum; an older row stored as "7" counts too.
void tst_pesos::ventanaPesoMaximo() {
    clsMensajesGuion mensajes;
    m_anfitrion.ventanas.clear();
    pEjecutaOpcion(1128);
    QCOMPARE(m_anfitrion.ventanas.size(), 1);
    QPointer<frmGenerico> g = qobject_cast<frmGenerico*>(m_anfitrion.ventanas.first().data());
    QVERIFY(g);
    g->pAccion(1);
    QPointer<frmPesoMax> f = fVentanaAbierta<frmPesoMax>();
    QVERIFY(f);
    QCOMPARE(f->Tag, 128);
    // a farm that does not exist, a weight that is not a number
    f->Campo[0]->setText(S("5"));
    bool ack = true;
    mensajes.pEncola(Boton::Aceptar);
    f->LPVerifCampo(S("LostFocus"), 0, ack);
    QVERIFY(!ack);
    f->Campo[0]->setText(S("7"));
    f->LPVerifCampo(S("LostFocus"), 0, ack = true);
    QVERIFY(ack);
    QCOMPARE(f->Campo[1]->text(), S("GRANJA SIETE"));
    f->Campo[2]->setText(S("55x"));
    mensajes.pEncola(Boton::Aceptar);
    f->LPBoton(2);
    QVERIFY(f);
    f->Campo[2]->setText(S("550"));
    f->LPBoton(2);
    QTRY_VERIFY(!f);
    QCOMPARE(mensajes.textos(), (QStringList{S("Este código no existe"), S("El dato debe ser numérico")}));
    QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Explotacion, PesoMax FROM PesoMaximo")), (QVector<QStringList>{{"07", "550"}}));
    gConfiguracion().Explotacion = S("07");
    clsAvisos avisos;
    QCOMPARE(fAjustaPesoMaximo(600, 1, avisos), 575.0);
    // the same farm again: the code exists
    g->pAccion(1);
    f = fVentanaAbierta<frmPesoMax>();
    QVERIFY(f);
    f->Campo[0]->setText(S("07"));
    mensajes.pEncola(Boton::Aceptar);
    f->LPVerifCampo(S("LostFocus"), 0, ack = true);
    QVERIFY(!ack);
    QCOMPARE(mensajes.textos().last(), S("Este código ya existe"));
    f->close();
    QTRY_VERIFY(!f);
    g->close();
    // a row an older version stored as the farm's number
    QVERIFY(gConTablas().fEjecuta(S("DELETE FROM PesoMaximo")));
    QVERIFY(gConTablas().fEjecuta(S("INSERT INTO PesoMaximo (Explotacion, PesoMax) VALUES ('7', 500)")));
    QCOMPARE(fAjustaPesoMaximo(600, 1, avisos), 550.0);
    QVERIFY(avisos.fVacio());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_pesos t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_pesos.moc"
