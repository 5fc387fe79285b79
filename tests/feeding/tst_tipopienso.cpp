// The feed types of a feed entry and the hoppers' consumption, on both back-ends: the
// breakdown dialog opened after a pen feed (shares, the purchase row, the kilos left, the
// maximum, a type of Tipo 'S', one type saved twice, a repeated animal), a save over every farm
// refused in farm 02 and killed before its commit, two processes numbering purchases at once;
// and the consumption window (command 1246) with its pens as child rows.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <QtTest>
#include <memory>

#include "ProcesoHijo.h"
#include "common/Avisos.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsCapturaPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "feeding/clsTipoPienso.h"
#include "feeding/ui/frmCapPesadas.h"
#include "feeding/ui/frmConsulTolvas.h"
#include "feeding/ui/frmDatosTipoPienso.h"
#include "feeding/ui/frmPesoMax.h"
#include "feeding/ui/frmPiensos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

const QStringList kTablas = {"Piensos", "DatosTipoPienso", "Compras"};

// Four dated feed rows of pen C1 of the working farm.
QVector<clsPiensos> fEntrada(int animales = 4, const QString& fecha = S("01/03/2024")) {
    QStringList codigos;
    for (int i = 1; i <= animales; ++i) codigos << S("ES0%1").arg(i);
    return fElementosPienso(codigos, fecha, QString());
}

// A save of the breakdown: its kilos, amounts, document and type.
clsGrabacionTipoPienso fGrabacion(const QVector<clsPiensos>& c, double kilos, const QString& docu,
                                  const QString& tipo = S("P1")) {
    clsGrabacionTipoPienso g;
    g.coleccion = c;
    g.kilos = kilos;
    g.importe = 50;
    g.portes = 8;
    g.docu = docu;
    g.tipo = tipo;
    g.fecha = c.isEmpty() ? QString() : c.first().mFecha;
    return g;
}

// The children: a feed-type save over both farms held open before its commit, and a writer of
// twenty breakdowns with documents.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QTextStream salida(stdout);
    if (a.value(1) == QLatin1String("--escritor")) {
        clsGrabacionTipoPienso g = fGrabacion(fEntrada(2), 100, S("DOC"));
        g.todas = true;
        g.modo = S("T");
        g.tolva = S("T1");
        g.animales = 3;
        QString error;
        int sinCargar = 0;
        clsAvisos avisos;
        fGrabaTipoPiensoExplotaciones(g, error, sinCargar, avisos, [&] {
            salida << "retenido\n";
            salida.flush();
            QThread::msleep(60000);
        });
        return 0;
    }
    const int primero = a.value(3).toInt();
    for (int i = 0; i < 20; ++i) {
        clsGrabacionTipoPienso g =
            fGrabacion(fEntrada(2, QDate(2024, 1, 1).addDays(primero + i).toString(S("dd/MM/yyyy"))), 10, S("DOC"));
        QString error;
        int sinCargar = 0;
        clsAvisos avisos;
        if (fGrabaTipoPiensoExplotaciones(g, error, sinCargar, avisos) != ResultadoTipoPienso::Correcto) return 6;
    }
    salida << "hecho\n";
    return 0;
}

}  // namespace

class tst_tipopienso : public QObject {
    Q_OBJECT
public:
    explicit tst_tipopienso(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void trasPiensoCorral();
    void kilosPorAsignar();
    void cantidadMaxima();
    void tipoSinCompra();
    void tipoDosVeces();
    void animalRepetido();
    void todasGranjasTodoONada();
    void contadorCompraFalla();
    void procesoMatado();
    void dosProcesos();
    void consumoTolvas();
    void consumoFechas();
    void consumoTolvaDesconocida();

private:
    frmDatosTipoPienso* fAbreDialogo(const QVector<clsPiensos>& c, double kilos) {
        frmDatosTipoPienso* d = frmDatosTipoPienso::pPrepara(c, kilos, c.first().mFecha, QString(),
                                                             clsCriterioCaptura(), false, QString(), 0);
        QCoreApplication::processEvents();  // its first activation
        return d;
    }
    // Types the fields 1 to 6 of a save as the user does (field 1 selected first).
    static void pTeclea(frmDatosTipoPienso* p, const QStringList& valores) {
        p->Campo[1]->setFocus();
        p->Campo[1]->selectAll();
        for (int i = 0; i < valores.size(); ++i) {
            if (auto* e = qobject_cast<QLineEdit*>(usuario::fFoco())) e->selectAll();
            usuario::pTeclea(valores[i]);
            usuario::pTecla(Qt::Key_Tab);
        }
    }
    QStringList fVolcado() { return fVolcadoGranjas(*m_granja, kTablas); }
    frmConsulTolvas* fAbreConsulta() { return fAbreComando<frmConsulTolvas>(m_anfitrion, 1246); }
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_tipopienso::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    const QString error = fSesionCaptura(m_granja, m_motor, m_anfitrion);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(fMaestrosCaptura());
    clsConexionBD& t = gConTablas();
    QVERIFY(t.fEjecuta(S("DELETE FROM TipoPienso WHERE Codigo IN ('P1', 'P2', 'PS')")));
    QVERIFY(t.fEjecuta(S("INSERT INTO TipoPienso (Codigo, Descripcion, Tipo) VALUES ('P1', 'pienso uno', 'N'), "
                         "('P2', 'PIENSO DOS', 'M'), ('PS', 'PIENSO SIN COMPRA', 'S')")));
    QVERIFY(t.fEjecuta(S("DELETE FROM Proveedor WHERE Codigo = 'PR1'")));
    QVERIFY(t.fEjecuta(S("INSERT INTO Proveedor (Codigo, Nombre) VALUES ('PR1', 'piensos del norte')")));
}

void tst_tipopienso::init() {
    QVERIFY(fVaciaGranjas(*m_granja, {S("Ganado"), S("HistGana"), S("Pesadas"), S("Piensos"), S("DatosTipoPienso"),
                                      S("Compras")}));
}

void tst_tipopienso::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmDatosTipoPienso*>(w) || qobject_cast<clsDialogoPiensos*>(w)) w->close();
    pCierraVentanas<frmCapPesadas>(m_anfitrion);
    pCierraVentanas<frmConsulTolvas>(m_anfitrion);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A pen feed of 100 kilos for 4 animals with the feed-type box ticked opens the breakdown on its
// kilos and date; 100 kilos of P1 at 50 with 8 of transport and a document: four rows of 25,
// 12.5 and 2 with the document number and its date in their columns, one purchase of 100 numbered
// 1 on the document date; the dialog closes with the completion message.
void tst_tipopienso::trasPiensoCorral() {
    for (int i = 1; i <= 4; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("ES0%1").arg(i)));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbreComando<frmCapPesadas>(m_anfitrion, 1241);
    QVERIFY(f);
    f->TaskPanel->pPulsa(0, 1);
    guion.pEncola(16);
    f->TaskPanel->pPulsa(0, 4);
    QCoreApplication::processEvents();
    QPointer<frmPiensos> p = fVentanaAbierta<frmPiensos>();
    QVERIFY(p && p->chkTipo->isChecked());
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[2]->setText(S("100"));
    usuario::pClic(p->Boton[2]);
    QTRY_VERIFY(!p);
    QCoreApplication::processEvents();
    QPointer<frmDatosTipoPienso> d = fVentanaAbierta<frmDatosTipoPienso>();
    QVERIFY(d);
    QVERIFY2(guion.dialogos().size() == 1, qPrintable(guion.textos().join(S(" / "))));
    QCOMPARE(d->Campo[0]->text(), S("01/03/2024"));
    QCOMPARE(d->Campo[1]->text(), S("100"));
    pTeclea(d, {S("100"), S("50"), S("8"), S("pr1"), S("P1"), S("ALB-778"), S("020324")});
    QCOMPARE(d->Campo[7]->text(), S("02/03/2024"));
    QCOMPARE(d->CampoLabel4->text(), S("PIENSOS DEL NORTE"));
    QCOMPARE(d->CampoLabel5->text(), S("PIENSO UNO"));
    QCOMPARE(d->Campo[2]->text(), S("50,00"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(d->Boton[2]);
    QCOMPARE(guion.textos().last(), S("El Proceso Termino Satisfactoriamente"));
    QTRY_VERIFY(!d);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), MIN(Kilos), MAX(Kilos), MIN(CosteKilos), MAX(CostePortes), "
                                         "MIN(TipoPienso), MIN(Corral), MIN(Documento), MIN(FechaDocu) FROM "
                                         "DatosTipoPienso")),
             (QVector<QStringList>{{"4", "25", "25", "12.5", "2", "P1", "C1", "ALB-778", "02/03/2024"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Producto, Cantidad, Documento, IdExp FROM Compras")),
             (QVector<QStringList>{{"1", "02/03/2024", "P1", "100", "ALB-778", "01"}}));
}

// 60 of 100 kilos: the dialog stays with 40, the amounts at 0 and the rest empty; then the 40:
// the completion message.
void tst_tipopienso::kilosPorAsignar() {
    clsMensajesGuion guion;
    QPointer<frmDatosTipoPienso> d = fAbreDialogo(fEntrada(), 100);
    pTeclea(d, {S("60"), S("30"), S("0"), S(""), S("P1"), S("")});
    usuario::pClic(d->Boton[2]);
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    QVERIFY(d);
    QCOMPARE(d->Campo[1]->text(), S("40"));
    QCOMPARE(d->Campo[2]->text(), S("0"));
    QCOMPARE(d->Campo[3]->text(), S("0"));
    for (int i = 4; i <= 7; ++i) QVERIFY(d->Campo[i]->text().isEmpty());
    QVERIFY(d->CampoLabel5->text().isEmpty());
    pTeclea(d, {S("40"), S("20"), S("0"), S(""), S("P2"), S("")});
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(d->Boton[2]);
    QCOMPARE(guion.textos(), QStringList{S("El Proceso Termino Satisfactoriamente")});
    QTRY_VERIFY(!d);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT TipoPienso, COUNT(*), SUM(Kilos) FROM DatosTipoPienso GROUP BY "
                                         "TipoPienso ORDER BY TipoPienso")),
             (QVector<QStringList>{{"P1", "4", "60"}, {"P2", "4", "40"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Compras")), (QVector<QStringList>{{"0"}}));
}

void tst_tipopienso::cantidadMaxima() {
    clsMensajesGuion guion;
    QPointer<frmDatosTipoPienso> d = fAbreDialogo(fEntrada(), 100);
    d->Campo[1]->setFocus();
    d->Campo[1]->selectAll();
    usuario::pTeclea(S("120"));
    guion.pEncola(Boton::Aceptar);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(guion.textos(), QStringList{S("Cantidad maxima de pienso: 100")});
    QCOMPARE(guion.dialogos().first().titulo, S("Error"));
    QCOMPARE(d->Campo[1]->text(), S("100"));
    // an unknown supplier and an empty feed type refused
    d->Campo[4]->setText(S("XX"));
    bool ack = true;
    guion.pEncola(Boton::Aceptar);
    d->LPVerifCampo(S("Actua"), 4, ack);
    QVERIFY(!ack);
    guion.pEncola(Boton::Aceptar);
    d->LPVerifCampo(S("Actua"), 5, ack);
    QCOMPARE(guion.textos().mid(1), (QStringList{S("Proveedor no existe"), S("El campo Tipo de Pienso es Obligatorio")}));
}

// A feed type whose Tipo is 'S': its rows, no purchase, the save done.
void tst_tipopienso::tipoSinCompra() {
    QString error;
    int sinCargar = 0;
    clsAvisos avisos;
    QCOMPARE(fGrabaTipoPiensoExplotaciones(fGrabacion(fEntrada(), 100, S("DOC"), S("PS")), error, sinCargar, avisos),
             ResultadoTipoPienso::Correcto);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM DatosTipoPienso")), (QVector<QStringList>{{"4"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Compras")), (QVector<QStringList>{{"0"}}));
}

// One type saved with 30 kilos and then 20, each with a document: the animals' rows hold 12.5
// each, and two purchases numbered one after the other. A reopened breakdown replaces them.
void tst_tipopienso::tipoDosVeces() {
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Compras (Id, Fecha, Producto, Cantidad, Documento, Proveedor, IdExp) "
                                    "VALUES (6, ?, 'P1', 5, 'OLD', '', '01')"),
                                  {D("01/02/2024")}));
    clsMensajesGuion guion;
    QPointer<frmDatosTipoPienso> d = fAbreDialogo(fEntrada(), 100);
    pTeclea(d, {S("30"), S("10"), S("0"), S(""), S("P1"), S("D1")});
    usuario::pClic(d->Boton[2]);
    pTeclea(d, {S("20"), S("10"), S("0"), S(""), S("P1"), S("D2")});
    usuario::pClic(d->Boton[2]);
    QVERIFY(d);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), MIN(Kilos), MAX(Kilos), MAX(CosteKilos) FROM DatosTipoPienso")),
             (QVector<QStringList>{{"4", "12.5", "12.5", "5"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Cantidad, Documento FROM Compras ORDER BY Id")),
             (QVector<QStringList>{{"6", "5", "OLD"}, {"7", "30", "D1"}, {"8", "20", "D2"}}));
    d->close();
    // the same entry broken down again
    QString error;
    int sinCargar = 0;
    clsAvisos avisos;
    QCOMPARE(fGrabaTipoPiensoExplotaciones(fGrabacion(fEntrada(), 100, QString(), S("P2")), error, sinCargar, avisos),
             ResultadoTipoPienso::Correcto);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT TipoPienso, COUNT(*), MIN(Kilos) FROM DatosTipoPienso GROUP BY "
                                         "TipoPienso")),
             (QVector<QStringList>{{"P2", "4", "25"}}));
}

// The same farm and animal twice in the entry: the message, nothing written, the dialog open.
void tst_tipopienso::animalRepetido() {
    QVector<clsPiensos> c = fEntrada(2);
    c << c.first();
    clsMensajesGuion guion;
    QPointer<frmDatosTipoPienso> d = fAbreDialogo(c, 90);
    pTeclea(d, {S("90"), S("10"), S("0"), S(""), S("P1"), S("D1")});
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(d->Boton[2]);
    QCOMPARE(guion.textos(), QStringList{S("Ocurrió un error cargando los Piensos iniciales")});
    QVERIFY(d);
    QCOMPARE(fVolcado(), QStringList());
}

// Every farm: the working farm's entry and farm 02's animals of the hopper; the insert into farm
// 02 refused leaves both farms as they were and keeps the dialog with its values.
void tst_tipopienso::todasGranjasTodoONada() {
    QVERIFY(fAnimalPrueba(*m_granja, S("F2"), S("C2"), {}, S("02")));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO DatosTipoPienso (idExp, CodAnimal, Fecha, Corral, TipoPienso, Proveedor, "
                                    "Kilos, CosteKilos, CostePortes, Documento) VALUES ('01', 'ES01', ?, 'C1', 'P2', '', "
                                    "9, 9, 9, '')"),
                                  {D("01/03/2024")}));
    clsMensajesGuion guion;
    QPointer<frmDatosTipoPienso> d = frmDatosTipoPienso::pPrepara(fEntrada(2), 90, S("01/03/2024"), S("T1"),
                                                                  clsCriterioCaptura(), true, S("T"), 3);
    QCoreApplication::processEvents();
    pTeclea(d, {S("90"), S("30"), S("3"), S(""), S("P1"), S("D1")});
    const QStringList antes = fVolcado();
    {
        clsFicheroGranja otra(*m_granja, S("02"));
        QVERIFY(fRechazaEscrituras(*otra.con, S("DatosTipoPienso"), S("INSERT")));
    }
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(d->Boton[2]);
    {
        clsFicheroGranja otra(*m_granja, S("02"));
        pQuitaRechazo(*otra.con, S("DatosTipoPienso"));
    }
    QCOMPARE(guion.textos(), QStringList{S("Se produjo un Error en el proceso TIPOS DE PIENSOS ")});
    QCOMPARE(fVolcado(), antes);
    QVERIFY(d);
    QCOMPARE(d->Campo[6]->text(), S("D1"));
    // and now it goes through: 30 kilos each in both farms, one purchase per farm
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(d->Boton[2]);
    QTRY_VERIFY(!d);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, TipoPienso, Kilos, CosteKilos FROM DatosTipoPienso ORDER BY "
                                         "CodAnimal")),
             (QVector<QStringList>{{"ES01", "P1", "30", "10"}, {"ES02", "P1", "30", "10"}}));
    clsFicheroGranja otra(*m_granja, S("02"));
    QCOMPARE(fFilasTexto(*otra.con, S("SELECT idExp, CodAnimal, Corral, Kilos FROM DatosTipoPienso")),
             (QVector<QStringList>{{"02", "F2", "C2", "30"}}));
    QCOMPARE(fFilasTexto(*otra.con, S("SELECT Id, Cantidad, IdExp FROM Compras")),
             (QVector<QStringList>{{"1", "90", "02"}}));
}

// A purchase whose number cannot be drawn: its message and the save's error, both once the unit
// has ended, nothing written and the dialog kept with its values.
void tst_tipopienso::contadorCompraFalla() {
    // a highest number that is not whole: no next one is drawn after it
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Compras (Id, Fecha, Producto, Cantidad, Documento, Proveedor, IdExp) "
                                    "VALUES (6.5, ?, 'P1', 5, 'OLD', '', '01')"),
                                  {D("01/02/2024")}));
    clsMensajesGuion guion;
    QPointer<frmDatosTipoPienso> d = fAbreDialogo(fEntrada(), 100);
    pTeclea(d, {S("30"), S("10"), S("0"), S(""), S("P1"), S("D1")});
    guion.pEncolaVarias(2, Boton::Aceptar);
    usuario::pClic(d->Boton[2]);
    QCOMPARE(guion.textos(), (QStringList{S("Ocurrió un error en la asignación del contador"),
                                          S("Se produjo un Error en el proceso TIPOS DE PIENSOS ")}));
    QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
    QCOMPARE(guion.dialogos()[0].texto, S("Consulte con su proveedor"));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM DatosTipoPienso")), (QVector<QStringList>{{"0"}}));
    QVERIFY(d);
    QCOMPARE(d->Campo[6]->text(), S("D1"));
    d->close();
}

void tst_tipopienso::procesoMatado() {
    QVERIFY(fAnimalPrueba(*m_granja, S("F2"), S("C2"), {}, S("02")));
    const QStringList antes = fVolcado();
    QVERIFY(fMataEscritorRetenido(m_granja->fDatos().fCarpeta()));
    UnidadTrabajo unidad(gConFiches());
    QVERIFY(unidad.fValida());
    QCOMPARE(fVolcado(), antes);
}

// Two processes breaking down entries with documents at once never share a purchase number.
void tst_tipopienso::dosProcesos() {
    QProcess a, b;
    for (QProcess* p : {&a, &b}) p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    a.start(QCoreApplication::applicationFilePath(), {S("--compras"), m_granja->fDatos().fCarpeta(), S("0")});
    b.start(QCoreApplication::applicationFilePath(), {S("--compras"), m_granja->fDatos().fCarpeta(), S("100")});
    QVERIFY(fEsperaLinea(&a, "hecho"));
    QVERIFY(fEsperaLinea(&b, "hecho"));
    QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), COUNT(DISTINCT Id), MIN(Id), MAX(Id) FROM Compras")),
             (QVector<QStringList>{{"40", "40", "1", "40"}}));
}

// Hopper T1 (pens C1 and C2) fed on 01/03 (1000 put in, 200 left) and 15/03 (800, 100); T2 fed
// once; T3 twice. March: T1 consumed 1,100.00 in 14 days, 78.57 a day, its pens under it; the
// message for T2, then T3.
void tst_tipopienso::consumoTolvas() {
    clsConexionBD& c = gConFiches();
    QVERIFY(fPienso(c, S("01"), S("A1"), D("01/03/2024"), 120, 600, S("C1")));
    QVERIFY(fPienso(c, S("01"), S("A2"), D("01/03/2024"), 80, 400, S("C2")));
    QVERIFY(fPienso(c, S("01"), S("A1"), D("15/03/2024"), 60, 500, S("C1")));
    QVERIFY(fPienso(c, S("01"), S("A2"), D("15/03/2024"), 40, 300, S("C2")));
    QVERIFY(fPienso(c, S("01"), S("A1"), D("20/04/2024"), 0, 999, S("C1")));  // out of the period
    QVERIFY(fPienso(c, S("01"), S("B1"), D("10/03/2024"), 10, 100, S("C3")));
    QVERIFY(fPienso(c, S("01"), S("C9"), D("02/03/2024"), 0, 300, S("C4")));
    QVERIFY(fPienso(c, S("01"), S("C9"), D("12/03/2024"), 50, 200, S("C4")));
    clsMensajesGuion guion;
    QPointer<frmConsulTolvas> f = fAbreConsulta();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Consulta Consumo Tolvas"));
    f->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("31/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(f->Boton[2]);
    QCOMPARE(guion.textos(), QStringList{S("Existe solo una introduccion de Pienso")});
    QCOMPARE(guion.dialogos().first().titulo, S("Imposible"));
    const clsModeloReport* m = f->elGrid->fModelo();
    QCOMPARE(m->fNumFilas(), 2);
    const QStringList t1{m->fTexto(0, 0), m->fTexto(0, 1), m->fTexto(0, 2), m->fTexto(0, 3), m->fTexto(0, 4),
                         m->fTexto(0, 5)};
    QCOMPARE(t1, (QStringList{S("T1|tolva uno"), S("15/03/2024"), S("14"), S("T1"), S("1.100,00"), S("78,57")}));
    QCOMPARE(m->fTexto(1, 3), S("T3"));
    QCOMPARE(m->fTexto(1, 4), S("250,00"));  // 300 + 0 - 50
    QCOMPARE(m->fNumHijas(0), 2);
    QCOMPARE(m->fTextoHija(0, 0, 6), S("C1|CORRAL UNO"));
    QCOMPARE(m->fTextoHija(0, 1, 6), S("C2|CORRAL DOS"));
    // in the grid: the hopper's group, its record, the pens under the record
    const QModelIndex registro = m->fIndiceDe(0, 0);
    QCOMPARE(m->rowCount(registro), 2);
    QCOMPARE(m->data(m->index(1, 6, registro)).toString(), S("C2|CORRAL DOS"));
    QCOMPARE(m->parent(m->index(1, 6, registro)), registro);
}

// The first entry is the earliest date, not the first text: 28/01 before 03/02; the days count
// from the date-from field. Empty dates take 1 January and today.
void tst_tipopienso::consumoFechas() {
    clsConexionBD& c = gConFiches();
    QVERIFY(fPienso(c, S("01"), S("A1"), D("03/02/2024"), 30, 500, S("C1")));
    QVERIFY(fPienso(c, S("01"), S("A1"), D("28/01/2024"), 100, 400, S("C1")));
    clsMensajesGuion guion;
    QPointer<frmConsulTolvas> f = fAbreConsulta();
    QVERIFY(f);
    f->Campo[0]->setText(S("15/01/2024"));
    f->Campo[1]->setText(S("31/03/2024"));
    f->Campo[2]->setText(S("t1"));
    f->LPBoton(2);
    QCOMPARE(f->CampoLabel2->text(), S("TOLVA UNO"));
    const clsModeloReport* m = f->elGrid->fModelo();
    QCOMPARE(m->fNumFilas(), 1);
    QCOMPARE(m->fTexto(0, 1), S("03/02/2024"));
    QCOMPARE(m->fTexto(0, 2), S("19"));
    QCOMPARE(m->fTexto(0, 4), S("470,00"));  // 400 + 100 - 30
    f->Campo[0]->clear();
    f->Campo[1]->clear();
    f->LPBoton(2);
    QCOMPARE(f->Campo[0]->text(), S("01/01/") + QString::number(QDate::currentDate().year()));
    QCOMPARE(f->Campo[1]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
}

void tst_tipopienso::consumoTolvaDesconocida() {
    QVERIFY(fPienso(gConFiches(), S("01"), S("A1"), D("01/03/2024"), 1, 1, S("C1")));
    QVERIFY(fPienso(gConFiches(), S("01"), S("A1"), D("02/03/2024"), 1, 1, S("C1")));
    clsMensajesGuion guion;
    QPointer<frmConsulTolvas> f = fAbreConsulta();
    QVERIFY(f);
    f->Campo[0]->setText(S("01/03/2024"));
    f->Campo[1]->setText(S("31/03/2024"));
    f->LPBoton(2);
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 1);
    f->Campo[2]->setText(S("TX"));
    guion.pEncola(Boton::Aceptar);
    f->LPBoton(2);
    QCOMPARE(guion.textos(), QStringList{S("Tolva NO Existe")});
    QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor") || args.value(1) == QLatin1String("--compras")) return fHijo(args);
    return fEjecutaEnMotores<tst_tipopienso>(argc, argv);
}

#include "tst_tipopienso.moc"
