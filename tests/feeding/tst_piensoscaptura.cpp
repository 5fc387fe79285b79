// The feed dialogs of the capture window driven offscreen from command 1241, on both
// back-ends: feed for a pen (the pen's count at the date, a part of the pen, the caller's
// selection without tests, the replacement declined, "TickPieso"), feed with a weighing, the
// collective feed with one weight per animal, the hopper feed on one farm and on every farm (each
// in its own file), all or nothing over the farms' files and a process killed before its commit.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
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
#include "feeding/PiensosCaptura.h"
#include "feeding/ui/frmCapPesadas.h"
#include "feeding/ui/frmDatosTipoPienso.h"
#include "feeding/ui/frmPesoMax.h"
#include "feeding/ui/frmPiensos.h"
#include "feeding/ui/frmPiensosTolva.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

const QStringList kTablas = {"Ganado", "HistGana", "Pesadas", "Piensos", "Corrales", "DatosTipoPienso", "Compras"};

// (animal, acumulado, pienso) of a file's feed rows, by animal.
QVector<QVector<QVariant>> fPiensos(clsConexionBD& con) {
    QVector<QVector<QVariant>> filas;
    long n = 0;
    con.fDameMatriz(S("SELECT CodAnimal, Acumulado, Pienso, Cod, IdExp FROM Piensos ORDER BY CodAnimal"), {}, filas, n);
    return filas;
}

// The hopper delivery of every farm, held open before its commit (the child of procesoMatado).
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QVector<clsPiensos> elementos;
    for (const char* farm : {"01", "02"})
        elementos += fElementosPienso({S("K") + S(farm)}, S("01/03/2024"), S("01/01/2024"), S(farm));
    for (clsPiensos& e : elementos) e.dPienso = 50;
    QTextStream salida(stdout);
    clsErrorBD error;
    clsAvisos avisos;
    fEscribePiensosTolva(elementos, true, true, true, false, error, avisos, [&] {
        salida << "retenido\n";
        salida.flush();
        QThread::msleep(60000);
    });
    return 0;
}

}  // namespace

class tst_piensoscaptura : public QObject {
    Q_OBJECT
public:
    explicit tst_piensoscaptura(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void piensoCorral();
    void piensoCorralParte();
    void piensoSinModo();
    void tickPieso();
    void reemplazoRechazado();
    void piensoPesadas();
    void pesoPiensoIndividual();
    void pesoPiensoSinCodigos();
    void tolvaUnaGranja();
    void tolvaSinAnimales();
    void tolvaTodasGranjas();
    void tolvaTodoONada();
    void procesoMatado();
    void reemplazoEnBloque();

private:
    frmCapPesadas* fAbre() { return fAbreComando<frmCapPesadas>(m_anfitrion, 1241); }
    static void pMuestra(frmCapPesadas* f) { f->TaskPanel->pPulsa(0, 1); }
    // The command of the "Piensos" (item 4) or "Piensos y Pesadas" (item 5) task dialog.
    template <class T>
    T* fDialogo(frmCapPesadas* f, int item, int numero, clsMensajesGuion& guion) {
        guion.pEncola(numero);
        f->TaskPanel->pPulsa(0, item);
        QCoreApplication::processEvents();
        return fVentanaAbierta<T>();
    }
    // The same on the window's grid as shown, its feed-type box unticked.
    template <class T>
    T* fDialogoSinTipo(int item, int numero, clsMensajesGuion& guion) {
        frmCapPesadas* f = fAbre();
        if (!f) return nullptr;
        pMuestra(f);
        T* p = fDialogo<T>(f, item, numero, guion);
        if (p) p->chkTipo->setChecked(false);
        return p;
    }
    QStringList fVolcado() { return fVolcadoGranjas(*m_granja, kTablas); }
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_piensoscaptura::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    const QString error = fSesionCaptura(m_granja, m_motor, m_anfitrion);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(fMaestrosCaptura());
}

void tst_piensoscaptura::init() {
    QVERIFY(fVaciaGranjas(*m_granja, kTablas));
    QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Parametro WHERE Codigo = 'TickPieso'")));
}

void tst_piensoscaptura::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<clsDialogoPiensos*>(w) || qobject_cast<frmPiensosTolva*>(w) ||
            qobject_cast<frmPesoPiensoIndiv*>(w) || qobject_cast<frmDatosTipoPienso*>(w))
            w->close();
    pCierraVentanas<frmCapPesadas>(m_anfitrion);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 100 kilos for a pen of 3: every animal a third, with all its decimals, and a third of the
// accumulated kilos; the feed-type box unticked by the user gives the completion message.
void tst_piensoscaptura::piensoCorral() {
    for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    QPointer<frmPiensos> p = fDialogo<frmPiensos>(f, 4, 16, guion);
    QVERIFY(p);
    QCOMPARE(p->lblLote->text(), S("Corral: C1 | CORRAL UNO"));
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 3"));
    QVERIFY(p->chkTipo->isChecked());
    usuario::pClic(p->chkTipo);
    QVERIFY(!p->chkTipo->isChecked());
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 3"));
    usuario::pTeclea(S("50"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("100"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QCOMPARE(guion.textos().last(), S("El Proceso Termino Satisfactoriamente"));
    QTRY_VERIFY(!p);
    const auto filas = fPiensos(gConFiches());
    QCOMPARE(filas.size(), 3);
    for (const auto& r : filas) {
        QCOMPARE(r.value(1).toDouble(), 50.0 / 3);
        QCOMPARE(r.value(2).toDouble(), 100.0 / 3);
        QCOMPARE(r.value(3).toString(), S("C1"));
    }
}

// Two of a pen of five ticked, mode "Solo Altas": each of the two receives a fifth of the kilos,
// the pen's count at the date being the divisor.
void tst_piensoscaptura::piensoCorralParte() {
    for (int i = 1; i <= 5; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("ES0%1").arg(i)));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->optAltas);
    QCOMPARE(f->mModo, S("A"));
    pMuestra(f);
    clsModeloReport* m = f->elGrid->fModelo();
    for (int i = 2; i < 5; ++i) m->pPonValor(i, CeldaCaptura::Marca, false, S("0"));
    QPointer<frmPiensos> p = fDialogo<frmPiensos>(f, 4, 16, guion);
    QVERIFY(p);
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 2"));
    p->chkTipo->setChecked(false);
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[2]->setText(S("100"));
    guion.pEncola(Boton::Aceptar);
    p->LPBoton(2);
    QTRY_VERIFY(!p);
    const auto filas = fPiensos(gConFiches());
    QCOMPARE(filas.size(), 2);
    for (const auto& r : filas) QCOMPARE(r.value(2).toDouble(), 20.0);
}

// Without a mode the caller's selection is divided as it is, and an animal gone before the
// date still gets its row.
void tst_piensoscaptura::piensoSinModo() {
    QVERIFY(fAnimalPrueba(*m_granja, S("ES01")));
    QVERIFY(fAnimalPrueba(*m_granja, S("ES02"), S("C1"), D("15/02/2024")));
    const QVector<clsPiensos> c = fElementosPienso({S("ES01"), S("ES02")});
    clsMensajesGuion guion;
    QPointer<frmPiensos> p = frmPiensos::pPrepara(c, false, QString(), S("C1"), clsCriterioCaptura());
    QVERIFY(p);
    QCoreApplication::processEvents();
    p->chkTipo->setChecked(false);
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 2"));
    p->Campo[2]->setText(S("100"));
    guion.pEncola(Boton::Aceptar);
    p->LPBoton(2);
    QTRY_VERIFY(!p);
    const auto filas = fPiensos(gConFiches());
    QCOMPARE(filas.size(), 2);
    for (const auto& r : filas) QCOMPARE(r.value(2).toDouble(), 50.0);
}

void tst_piensoscaptura::tickPieso() {
    const QVector<clsPiensos> c = fElementosPienso({S("ES01")}, QString(), QString());
    QPointer<frmPiensos> p = frmPiensos::pPrepara(c, false, S("T"), S("C1"), clsCriterioCaptura());
    QVERIFY(p && p->chkTipo->isChecked());
    p->close();
    QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Parametro (Codigo) VALUES ('TickPieso')")));
    p = frmPiensos::pPrepara(c, false, S("T"), S("C1"), clsCriterioCaptura());
    QVERIFY(p && !p->chkTipo->isChecked());
    usuario::pClic(p->chkTipo);
    QVERIFY(p->chkTipo->isChecked());
}

// An entry already there and the replacement declined: nothing written, no completion message,
// the dialog closed.
void tst_piensoscaptura::reemplazoRechazado() {
    for (const char* c : {"ES01", "ES02"}) {
        QVERIFY(fAnimalPrueba(*m_granja, S(c)));
        QVERIFY(fPienso(gConFiches(), S("01"), S(c), D("01/03/2024"), 1, 7, S("C1")));
    }
    const QStringList antes = fVolcado();
    clsMensajesGuion guion;
    QPointer<frmPiensos> p = fDialogoSinTipo<frmPiensos>(4, 16, guion);
    QVERIFY(p);
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[2]->setText(S("100"));
    guion.pEncola(Boton::No);
    p->LPBoton(2);
    QCOMPARE(guion.dialogos().last().mensaje, S("Existe una Entrada de Piensos con esta misma Fecha y Animales"));
    QCOMPARE(guion.dialogos().last().texto, S("¿Desea Eliminarlo?"));
    QTRY_VERIFY(!p);
    QCOMPARE(fVolcado(), antes);
}

// Pens of 2 and 3 animals, 100 kilos and 1000 kilos weighed: 20 kilos and 200 kilos each, the
// weighing dated with the feed date under one code.
void tst_piensoscaptura::piensoPesadas() {
    for (const char* c : {"A1", "A2"}) QVERIFY(fAnimalPrueba(*m_granja, S(c), S("C1")));
    for (const char* c : {"B1", "B2", "B3"}) QVERIFY(fAnimalPrueba(*m_granja, S(c), S("C2")));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    QPointer<frmPiensoPesadas> p = fDialogo<frmPiensoPesadas>(f, 5, 9, guion);
    QVERIFY(p);
    usuario::pClic(p->chkTipo);
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(p->Campo[3]->text(), S("01/03/2024"));
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 5"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("100"));
    p->Campo[4]->setText(S("1000"));
    usuario::pClic(p->Boton[2]);
    QTRY_VERIFY(!p);
    QVERIFY2(guion.dialogos().size() == 1, qPrintable(guion.textos().join(S(" / "))));
    const auto filas = fPiensos(gConFiches());
    QCOMPARE(filas.size(), 5);
    for (const auto& r : filas) QCOMPARE(r.value(2).toDouble(), 20.0);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), COUNT(DISTINCT Cod), MIN(Fecha), MIN(Kilos), MAX(Kilos) FROM "
                                         "Pesadas")),
             (QVector<QStringList>{{"5", "1", "01/03/2024", "200", "200"}}));
}

// 90 kilos over 4 rows: 22.5 each whatever the weights; a never-weighed animal's first weighing
// and purchase weight; a 0 left gets no weighing. Then the same day again, the replacement
// declined: the weighings are written, the feed kept, the dialog closed.
void tst_piensoscaptura::pesoPiensoIndividual() {
    for (const char* c : {"N1", "N2", "N3", "N4"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    QPointer<frmPesoPiensoIndiv> p = fDialogo<frmPesoPiensoIndiv>(f, 5, 10, guion);
    QVERIFY(p);
    QCOMPARE(p->elGrid->rowCount(), 4);
    p->chkTipo->setChecked(false);
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("90"));
    usuario::pTecla(Qt::Key_Tab);  // into the grid, the first weight being edited
    for (const char* peso : {"300", "310,5", "320"}) {
        QWidget* editor = usuario::fFoco();
        QVERIFY(editor && p->elGrid->isAncestorOf(editor));
        if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
        usuario::pTeclea(S(peso));
        usuario::pTecla(Qt::Key_Return);
    }
    usuario::pClic(p->Boton[2]);
    QTRY_VERIFY(!p);
    QVERIFY2(guion.dialogos().size() == 1, qPrintable(guion.textos().join(S(" / "))));
    const auto filas = fPiensos(gConFiches());
    QCOMPARE(filas.size(), 4);
    for (const auto& r : filas) QCOMPARE(r.value(2).toDouble(), 22.5);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Kilos, Descripcion FROM Pesadas ORDER BY CodAnimal")),
             (QVector<QStringList>{{"N1", "300", "Primera Pesada"}, {"N2", "310.5", "Primera Pesada"},
                                   {"N3", "320", "Primera Pesada"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM Ganado WHERE Codigo IN ('N2', 'N4') ORDER BY Codigo")),
             (QVector<QStringList>{{"310.5"}, {"0"}}));
    // again on that day: No to the replacement
    p = fDialogo<frmPesoPiensoIndiv>(f, 5, 10, guion);
    QVERIFY(p);
    p->chkTipo->setChecked(false);
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[2]->setText(S("40"));
    p->elGrid->item(3, 1)->setText(S("280"));
    guion.pEncola(Boton::No);
    p->LPBoton(2);
    QCOMPARE(guion.dialogos().last().mensaje, S("Existe una Entrada de Piensos con esta misma Fecha y Animales"));
    QTRY_VERIFY(!p);
    for (const auto& r : fPiensos(gConFiches())) QCOMPARE(r.value(2).toDouble(), 22.5);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Kilos, Descripcion FROM Pesadas WHERE CodAnimal = 'N4'")),
             (QVector<QStringList>{{"280", "Primera Pesada"}}));
}

// Every weighing code of the file in use: the feed with individual weights says so as every
// other save of a weighing does, writes neither feed nor weighings and stays open.
void tst_piensoscaptura::pesoPiensoSinCodigos() {
    for (const char* c : {"N1", "N2"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    QVERIFY(fOcupaCodigosPesada());
    clsMensajesGuion guion;
    QPointer<frmPesoPiensoIndiv> p = fDialogoSinTipo<frmPesoPiensoIndiv>(5, 10, guion);
    QVERIFY(p);
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[2]->setText(S("40"));
    p->elGrid->item(0, 1)->setText(S("300"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QVERIFY(!guion.dialogos().isEmpty());
    QCOMPARE(guion.dialogos().last().mensaje, S("La explotación ha llegado al límite de 9.999 pesadas"));
    QVERIFY2(guion.dialogos().last().texto.contains(S("No se ha grabado nada.")),
             qPrintable(guion.dialogos().last().texto));
    QCOMPARE(fPiensos(gConFiches()).size(), 0);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Pesadas WHERE CodAnimal <> 'X'")),
             (QVector<QStringList>{{"0"}}));
    QVERIFY(p);
}

// One farm, 300 kilos and 120 left over 12 selected animals of the hopper's two pens: 25 and 10
// each, whatever the number the hopper query finds.
void tst_piensoscaptura::tolvaUnaGranja() {
    for (int i = 1; i <= 12; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("T%1").arg(i, 2, 10, QLatin1Char('0')), i <= 6 ? S("C1") : S("C2")));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    f->Campo[14]->setText(S("T1"));
    pMuestra(f);
    QCOMPARE(f->fNumAnimales(), 12);
    QPointer<frmPiensosTolva> p = fDialogo<frmPiensosTolva>(f, 4, 5, guion);
    QVERIFY(p);
    usuario::pClic(p->chkTipo);
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("120"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("300"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("t1"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(p->CampoLabel3->text(), S("TOLVA UNO"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QCOMPARE(guion.textos().last(), S("El Proceso Termino Satisfactoriamente"));
    QTRY_VERIFY(!p);
    const auto filas = fPiensos(gConFiches());
    QCOMPARE(filas.size(), 12);
    for (const auto& r : filas) {
        QCOMPARE(r.value(1).toDouble(), 10.0);
        QCOMPARE(r.value(2).toDouble(), 25.0);
    }
}

// A hopper that serves no pen with animals: the two messages, nothing written; an unknown one
// refused.
void tst_piensoscaptura::tolvaSinAnimales() {
    QVERIFY(fAnimalPrueba(*m_granja, S("ES01")));
    const QVector<clsPiensos> c = fElementosPienso({S("ES01")});
    clsMensajesGuion guion;
    QPointer<frmPiensosTolva> p = frmPiensosTolva::pPrepara(c, clsCriterioCaptura(), S("A"), false);
    QVERIFY(p);
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[2]->setText(S("300"));
    p->Campo[3]->setText(S("TX"));
    guion.pEncola(Boton::Aceptar);
    p->LPBoton(2);
    QCOMPARE(guion.textos(), QStringList{S("Tolva NO Existe")});
    p->Campo[3]->setText(S("T9"));
    guion.pEncolaVarias(2, Boton::Aceptar);
    p->LPBoton(2);
    QCOMPARE(guion.textos().mid(1), (QStringList{S("Atención, no existen animales para procesar con estas condiciones"),
                                                 S("Se produjo un Error en el Recuento de Animales")}));
    QVERIFY(p);
    QVERIFY(fPiensos(gConFiches()).isEmpty());
}

// Every farm, 300 kilos over 8 animals of farm 01 and 4 of farm 02: 25 each, in its own file.
void tst_piensoscaptura::tolvaTodasGranjas() {
    for (int i = 1; i <= 8; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("U%1").arg(i)));
    for (int i = 1; i <= 4; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("D%1").arg(i), S("C2"), {}, S("02")));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    f->Campo[14]->setText(S("T1"));
    f->chkGranja->setChecked(true);
    QCOMPARE(f->fNumAnimales(), 12);
    QPointer<frmPiensosTolva> p = fDialogo<frmPiensosTolva>(f, 4, 5, guion);
    QVERIFY(p && p->bTodasExplo);
    p->chkTipo->setChecked(false);
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[2]->setText(S("300"));
    p->Campo[3]->setText(S("T1"));
    guion.pEncola(Boton::Aceptar);
    p->LPBoton(2);
    QCOMPARE(guion.textos().last(), S("El Proceso Termino Satisfactoriamente"));
    QTRY_VERIFY(!p);
    const auto propias = fPiensos(gConFiches());
    QCOMPARE(propias.size(), 8);
    for (const auto& r : propias) QCOMPARE(r.value(2).toDouble(), 25.0);
    clsFicheroGranja otra(*m_granja, S("02"));
    const auto ajenas = fPiensos(*otra.con);
    QCOMPARE(ajenas.size(), 4);
    for (const auto& r : ajenas) {
        QCOMPARE(r.value(2).toDouble(), 25.0);
        QCOMPARE(r.value(4).toString(), S("02"));
    }
}

// The insert into farm 02's file refused: neither farm's file changes, the dialog stays open and
// the farm connection is back on the working farm.
void tst_piensoscaptura::tolvaTodoONada() {
    for (int i = 1; i <= 2; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("U%1").arg(i)));
    for (int i = 1; i <= 2; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("D%1").arg(i), S("C2"), {}, S("02")));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    f->Campo[14]->setText(S("T1"));
    f->chkGranja->setChecked(true);
    QPointer<frmPiensosTolva> p = fDialogo<frmPiensosTolva>(f, 4, 5, guion);
    QVERIFY(p);
    p->chkTipo->setChecked(false);
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[2]->setText(S("300"));
    p->Campo[3]->setText(S("T1"));
    const QStringList antes = fVolcado();
    {
        clsFicheroGranja otra(*m_granja, S("02"));
        QVERIFY(fRechazaEscrituras(*otra.con, S("Piensos"), S("INSERT"), S("NEW.CodAnimal = 'D2'")));
    }
    guion.pRespondeSiempre(Boton::Aceptar);
    p->LPBoton(2);
    {
        clsFicheroGranja otra(*m_granja, S("02"));
        pQuitaRechazo(*otra.con, S("Piensos"));
    }
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    QVERIFY(!guion.textos().contains(S("El Proceso Termino Satisfactoriamente")));
    QCOMPARE(fVolcado(), antes);
    QVERIFY(p);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Ganado")), (QVector<QStringList>{{"2"}}));
}

// A process killed with the rows of both farms written but not committed: both files as they were.
void tst_piensoscaptura::procesoMatado() {
    QVERIFY(fAnimalPrueba(*m_granja, S("K01")));
    QVERIFY(fAnimalPrueba(*m_granja, S("K02"), S("C1"), {}, S("02")));
    const QStringList antes = fVolcado();
    QVERIFY(fMataEscritorRetenido(m_granja->fDatos().fCarpeta()));
    UnidadTrabajo unidad(gConFiches());
    QVERIFY(unidad.fValida());
    QCOMPARE(fVolcado(), antes);
}

// A bulk insert that replaces: the rows of that date of the elements' animals go (feed and type
// shares), an animal twice keeps the last element only, other dates and animals stay.
void tst_piensoscaptura::reemplazoEnBloque() {
    for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    QVERIFY(fPienso(gConFiches(), S("01"), S("ES01"), D("01/03/2024"), 1, 7, S("C1")));
    QVERIFY(fPienso(gConFiches(), S("01"), S("ES01"), D("02/03/2024"), 1, 8, S("C1")));
    QVERIFY(fPienso(gConFiches(), S("01"), S("ES03"), D("01/03/2024"), 1, 9, S("C1")));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO DatosTipoPienso (IdExp, CodAnimal, Fecha, TipoPienso, Corral) VALUES "
                                    "('01', 'ES01', ?, 'P1', 'C1'), ('01', 'ES03', ?, 'P1', 'C1')"),
                                  {D("01/03/2024"), D("01/03/2024")}));
    QVector<clsPiensos> c = fElementosPienso({S("ES01"), S("ES02"), S("ES01")}, S("01/03/2024"));
    for (int i = 0; i < c.size(); ++i) c[i].dPienso = 10 + i;
    QString idExp, error;
    clsPiensos p;
    QVERIFY(p.pInsertaPiensosMasiva(c, true, true, idExp, false, error));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Fecha, Pienso FROM Piensos ORDER BY CodAnimal, Fecha")),
             (QVector<QStringList>{{"ES01", "01/03/2024", "12"},
                                   {"ES01", "02/03/2024", "8"},
                                   {"ES02", "01/03/2024", "11"},
                                   {"ES03", "01/03/2024", "9"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal FROM DatosTipoPienso")), (QVector<QStringList>{{"ES03"}}));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fHijo(args);
    return fEjecutaEnMotores<tst_piensoscaptura>(argc, argv);
}

#include "tst_piensoscaptura.moc"
