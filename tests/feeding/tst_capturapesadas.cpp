// The weighing and feed capture of many animals driven offscreen from command 1241, on both
// back-ends: the state on opening, the filter checks and their messages, the working farm and
// every farm, the exit lines and the pen-stay form, the task dialogs' commands, the mass
// weighing dialog (the share, the animals present, the refusals) and the individual weighing
// dialog (first weighing, update, new row, each farm in its own file), all or nothing, a
// process killed before its commit and two processes weighing at once.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProcess>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QtTest>
#include <memory>

#include "common/Avisos.h"
#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsCapturaPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "clsPreguntasPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "feeding/ui/frmCapPesadas.h"
#include "feeding/ui/frmPesadas.h"
#include "feeding/ui/frmPesoMax.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

const QStringList kTablas = {QStringLiteral("Ganado"), QStringLiteral("HistGana"), QStringLiteral("Pesadas"),
                              QStringLiteral("Piensos"), QStringLiteral("Corrales")};

// The kilos of every weighing of the working farm's file.
QVector<double> fKilos() {
    QVector<QVector<QVariant>> filas;
    long n = 0;
    QVector<double> r;
    if (!gConFiches().fDameMatriz(QStringLiteral("SELECT Kilos FROM Pesadas"), {}, filas, n)) return {-1};
    for (const auto& f : filas) r << f.value(0).toDouble();
    return r;
}


bool fPesada(clsConexionBD& con, const QString& farm, const QString& codigo, const QDate& fecha, double kilos,
             const QString& lote, const QString& descripcion, const QString& cod = S("0001")) {
    return con.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                          "(?, ?, ?, ?, ?, ?, ?)"),
                        {farm, codigo, fecha, kilos, descripcion, cod, lote});
}

// An animal of farm 01 with two stays: the first from `alta1` to `baja1`, the second from
// `alta2`, ended on `baja2` or still in the census.
bool fDosEstancias(clsGranjaGastos& g, const QString& codigo, const char* alta1, const char* baja1, const char* alta2,
                   const char* baja2 = "") {
    clsAnimalPrueba a;
    a.codigo = codigo;
    a.alta = D(alta1);
    a.baja = D(baja1);
    if (!fAnimalPrueba(g, a)) return false;
    a.alta = D(alta2);
    a.baja = *baja2 ? D(baja2) : QDate();
    return fAnimalPrueba(g, a);
}

bool fMaestros() {
    clsConexionBD& e = gConEmpresas();
    clsConexionBD& t = gConTablas();
    return e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2', '01', '02')")) &&
           e.fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('1', 'GRANJA UNO'), ('2', 'GRANJA DOS')")) &&
           t.fEjecuta(S("DELETE FROM Razas WHERE Codigo = 'R1'")) &&
           t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'RETINTA')")) &&
           t.fEjecuta(S("DELETE FROM Lotes WHERE Codigo IN ('C1', 'C2')")) &&
           t.fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre, Tolva) VALUES ('C1', 'CORRAL UNO', 'T1'), "
                        "('C2', 'CORRAL DOS', '')")) &&
           t.fEjecuta(S("DELETE FROM Tolvas WHERE Codigo = 'T1'")) &&
           t.fEjecuta(S("INSERT INTO Tolvas (Codigo, Descripcion) VALUES ('T1', 'TOLVA UNO')"));
}

// The child processes: a save held open before its commit, and a writer of bulk weighings.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    QTextStream salida(stdout);
    if (a.value(1) == QLatin1String("--escritor")) {
        UnidadTrabajo unidad(gConFiches());
        if (!unidad.fValida()) return 4;
        clsPesadas e;
        e.mIdExp = S("01");
        e.mCodAnimal = S("ES01");
        e.mLote = S("C1");
        QString error;
        clsAvisos avisos;
        if (!fGrabaPesadasIndividuales({e}, {444}, S("01/03/2024"), error, avisos)) return 5;
        salida << "retenido\n";
        salida.flush();
        QThread::msleep(60000);
        return 0;
    }
    // --pesa folder first: twenty bulk weighings of the four animals, one date each
    const int primero = a.value(3).toInt();
    for (int i = 0; i < 20; ++i) {
        QVector<clsPesadas> v;
        for (const char* c : {"ES01", "ES02", "ES03", "ES04"}) {
            clsPesadas p;
            p.mIdExp = S("01");
            p.mCodAnimal = S(c);
            p.mFecha = QDate(2024, 1, 1).addDays(primero + i).toString(S("dd/MM/yyyy"));
            p.dKilos = 100;
            p.mLote = S("C1");
            v << p;
        }
        clsPesadas pesada;
        clsPreguntasPrueba preguntas;  // no weighing of those days is there: nothing is asked
        clsAvisos avisos;
        if (!pesada.pInsertaPesadaMasiva(v, preguntas, avisos)) return 6;
    }
    salida << "hecho\n";
    return 0;
}

}  // namespace

class tst_capturapesadas : public QObject {
    Q_OBJECT
public:
    explicit tst_capturapesadas(MotorBD motor) : m_motor(motor) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void apertura();
    void filtroCodigo();
    void filtroLiteral();
    void camposFecha();
    void camposMaestros();
    void todaLaGranja();
    void soloBajas();
    void altasVuelta();
    void estanciaCorral();
    void compruebaCorral();
    void numerosTarea();
    void pesadaMasiva_data();
    void pesadaMasiva();
    void pesadaMasivaPresentes();
    void pesadaMasivaParte_data();
    void pesadaMasivaParte();
    void pesadaMasivaRechazos();
    void pesadaMasivaModifica();
    void pesadaIndividual();
    void pesadaIndividualTodoONada();
    void pesadaIndividualSinCodigos_data();
    void pesadaIndividualSinCodigos();
    void procesoMatado();
    void dosProcesos();

private:
    frmCapPesadas* fAbre() { return fAbreComando<frmCapPesadas>(m_anfitrion, 1241); }
    // Shows the data of the window's filter as the task panel's first item does.
    static void pMuestra(frmCapPesadas* f) { f->TaskPanel->pPulsa(0, 1); }
    static QStringList fCodigos(frmCapPesadas* f) {
        QStringList r;
        const clsModeloReport* m = f->elGrid->fModelo();
        for (int i = 0; i < m->fNumFilas(); ++i) r << m->fTexto(i, CeldaCaptura::Codigo);
        return r;
    }
    QStringList fVolcado() { return fVolcadoGranjas(*m_granja, kTablas); }
    // Opens the mass weighing dialog from "Pesos" on the window's grid.
    frmPesadas* fAbreMasiva(frmCapPesadas* f, clsMensajesGuion& guion) {
        guion.pEncola(2);
        f->TaskPanel->pPulsa(0, 3);
        QCoreApplication::processEvents();  // its first activation
        return fVentanaAbierta<frmPesadas>();
    }
    // Opens the individual weighing dialog ("Pesos", its command 4) on the window's grid as shown.
    frmPesadaIndiv* fAbreIndividual(clsMensajesGuion& guion) {
        frmCapPesadas* f = fAbre();
        if (!f) return nullptr;
        pMuestra(f);
        guion.pEncola(4);
        f->TaskPanel->pPulsa(0, 3);
        QCoreApplication::processEvents();
        return fVentanaAbierta<frmPesadaIndiv>();
    }
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
};

void tst_capturapesadas::initTestCase() {
    if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
    const QString error = fSesionCaptura(m_granja, m_motor, m_anfitrion);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(fMaestros());
}

void tst_capturapesadas::init() {
    QVERIFY(fVaciaGranjas(*m_granja, kTablas));
}

void tst_capturapesadas::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmPesadas*>(w) || qobject_cast<frmPesadaIndiv*>(w)) w->close();
    pCierraVentanas<frmCapPesadas>(m_anfitrion);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_capturapesadas::apertura() {
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), S("Captura de Pesadas y Piensos Masivas"));
    QCOMPARE(f->lblTotal->text(), S("Total 0"));
    QVERIFY(f->optTodos->isChecked());
    QCOMPARE(f->optTodos->text(), S("Todos"));
    QCOMPARE(f->mModo, S("T"));
    QCOMPARE(f->CmbAnio->currentText(), S("Todos los Años"));
    QCOMPARE(f->CmbMes->currentText(), S("Todos los Meses"));
    QVERIFY(!f->chkGranja->isChecked());
    QCOMPARE(f->TaskPanel->fCaptionGrupo(0), S("Acciones a realizar"));
    QCOMPARE(f->TaskPanel->fTexto(1, 9), S("Ir Ficha Crotal"));
    QVERIFY(!f->TaskPanel->fTexto(0, 3).isEmpty());
    // "Pesos" on an empty grid does nothing
    f->TaskPanel->pPulsa(0, 3);
    QVERIFY(guion.dialogos().isEmpty());
    QVERIFY(!fVentanaAbierta<frmPesadas>());
}

// The code as typed by the user: every code containing it; the short number left empty takes
// the code's last four characters and filters too.
void tst_capturapesadas::filtroCodigo() {
    for (const char* c : {"ES0100001", "XES01Y", "FR999"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    f->Campo[0]->setFocus();
    usuario::pTeclea(S("es01"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[0]->text(), S("ES01"));
    QCOMPARE(usuario::fFoco(), f->Campo[1]);
    f->Campo[1]->clear();
    pMuestra(f);
    QCOMPARE(fCodigos(f), (QStringList{"ES0100001", "XES01Y"}));
    QCOMPARE(f->lblTotal->text(), S("Total 2 "));
    // the load done, its bar shows its end beside the total, never "0 %"
    QVERIFY(f->Progreso->isVisible());
    QCOMPARE(f->Progreso->value(), f->Progreso->maximum());
    QVERIFY(f->Progreso->value() > f->Progreso->minimum());
    // leaving the short number empty
    f->Campo[0]->setFocus();
    f->Campo[0]->selectAll();
    usuario::pTeclea(S("ES0100001"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(f->Campo[1]->text(), S("0001"));
    pMuestra(f);
    QCOMPARE(fCodigos(f), QStringList{"ES0100001"});
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_capturapesadas::filtroLiteral() {
    for (const char* c : {"ES'01", "ES%02", "ES_03", "ESX04"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    const QList<QPair<QString, QStringList>> casos = {
        {S("'"), {"ES'01"}}, {S("%"), {"ES%02"}}, {S("_"), {"ES_03"}}, {S("ES"), {"ES%02", "ES'01", "ESX04", "ES_03"}}};
    for (const auto& c : casos) {
        f->Campo[0]->setText(c.first);
        pMuestra(f);
        QStringList hallados = fCodigos(f);
        QStringList esperados = c.second;
        hallados.sort();
        esperados.sort();
        QCOMPARE(hallados, esperados);
    }
}

void tst_capturapesadas::camposFecha() {
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    for (int desde : {9, 11, 15}) {
        bool ack = false;
        f->Campo[desde]->setText(S("010324"));
        f->LPVerifCampo(S("LostFocus"), desde, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[desde]->text(), S("01/03/2024"));
        f->Campo[desde + 1]->clear();
        f->LPVerifCampo(S("LostFocus"), desde + 1, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[desde + 1]->text(), S("01/03/2024"));
        f->Campo[desde + 1]->setText(S("01/02/2024"));
        guion.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), desde + 1, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.dialogos().last().mensaje, S("Fecha desde debe ser menor o igual que fecha hasta"));
        QCOMPARE(guion.dialogos().last().titulo, S("Error"));
        f->Campo[desde]->setText(S("32/13/2024"));
        guion.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), desde, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.dialogos().last().mensaje, S("Formato de Fecha no Válido"));
        f->Campo[desde]->clear();
        f->Campo[desde + 1]->clear();
    }
}

void tst_capturapesadas::camposMaestros() {
    QVERIFY(fAnimalPrueba(*m_granja, S("ES01")));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    struct Caso {
        int campo;
        const char* bueno;
        const char* mensaje;
    };
    const Caso casos[] = {{3, "r1", "Código de Raza no Existe"},
                          {4, "c1", "Código de Corral no Existe"},
                          {6, "g1", "Guia de Alta no exite"}};
    for (const Caso& c : casos) {
        bool ack = false;
        f->Campo[c.campo]->setText(S(c.bueno));
        f->LPVerifCampo(S("LostFocus"), c.campo, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[c.campo]->text(), S(c.bueno).toUpper());
        f->Campo[c.campo]->setText(S("ZZ"));
        guion.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), c.campo, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.dialogos().last().mensaje, S(c.mensaje));
        QCOMPARE(guion.dialogos().last().titulo, S("Error"));
        QCOMPARE(guion.dialogos().last().icono, int(Icono::Error));
        f->Campo[c.campo]->clear();
    }
    // the breed, pen and hopper narrow the list
    QVERIFY(fAnimalPrueba(*m_granja, S("ES02"), S("C2")));
    f->Campo[14]->setText(S("T1"));
    pMuestra(f);
    QCOMPARE(fCodigos(f), QStringList{"ES01"});
    QCOMPARE(f->elGrid->fModelo()->fTexto(0, CeldaCaptura::Corral), S("C1 CORRAL UNO"));
    QCOMPARE(f->elGrid->fModelo()->fTexto(0, CeldaCaptura::Raza), S("R1 RETINTA"));
    QCOMPARE(f->elGrid->fModelo()->fTexto(0, CeldaCaptura::Sexo), S("MACHO"));
}

// "Toda la Granja": the animals of every farm, one present in both files listed once, under
// the first farm.
void tst_capturapesadas::todaLaGranja() {
    QVERIFY(fAnimalPrueba(*m_granja, S("ES01")));
    QVERIFY(fAnimalPrueba(*m_granja, S("ES01"), S("C1"), {}, S("02")));
    QVERIFY(fAnimalPrueba(*m_granja, S("ES02"), S("C1"), {}, S("02")));
    // a farm made in the farm window and never opened is read with the others
    if (!fExisteBaseExplotacion(S("03"))) {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);  // the working farm's own upgrade may tell of its counters
        clsAvisos avisos;
        QVERIFY(fCreaExplotacion({{S("Id"), S("3")}, {S("Nombre"), S("NUNCA ABIERTA")}}, S("03"), 1, 0, 0, avisos));
    }
    clsMensajesGuion sinAvisos;  // a farm that cannot be read would be told here
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    QCOMPARE(fCodigos(f), QStringList{"ES01"});
    usuario::pClic(f->chkGranja);
    QVERIFY(f->chkGranja->isChecked());
    const clsModeloReport* m = f->elGrid->fModelo();
    QCOMPARE(m->fNumFilas(), 2);
    QCOMPARE(m->fTexto(0, CeldaCaptura::Codigo), S("ES01"));
    QCOMPARE(m->fTexto(0, CeldaCaptura::Explotacion), S("01"));
    QCOMPARE(m->fTexto(1, CeldaCaptura::Codigo), S("ES02"));
    QCOMPARE(m->fTexto(1, CeldaCaptura::Explotacion), S("02"));
    QCOMPARE(m->fNumGrupos(), 2);
    QCOMPARE(f->lblTotal->text(), S("Total 2 "));
}

void tst_capturapesadas::soloBajas() {
    QVERIFY(fDosEstancias(*m_granja, S("ES05"), "01/01/2023", "01/06/2023", "01/01/2024", "01/06/2024"));
    QVERIFY(fAnimalPrueba(*m_granja, S("ES06")));
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->optBajas);
    QCOMPARE(f->mModo, S("B"));
    pMuestra(f);
    const clsModeloReport* m = f->elGrid->fModelo();
    QCOMPARE(fCodigos(f), (QStringList{"ES05", "ES05"}));
    QCOMPARE(m->fTexto(0, CeldaCaptura::FechaAlta), S("01/01/2023"));
    QCOMPARE(m->fTexto(1, CeldaCaptura::FechaAlta), S("01/01/2024"));
    usuario::pClic(f->optAltas);
    pMuestra(f);
    QCOMPARE(fCodigos(f), QStringList{"ES06"});
    usuario::pClic(f->optTodos);
    pMuestra(f);
    QCOMPARE(fCodigos(f), (QStringList{"ES05", "ES05", "ES06"}));
}

// "Solo Altas" with an animal back in the census: listed once, by its stay in course; the pen
// count of the pen feed entry counts it once too ("Todos" keeps a line per stay).
void tst_capturapesadas::altasVuelta() {
    QVERIFY(fDosEstancias(*m_granja, S("ES07"), "01/01/2023", "01/06/2023", "01/01/2024"));
    QVERIFY(fAnimalPrueba(*m_granja, S("ES06")));
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->optAltas);
    pMuestra(f);
    QCOMPARE(fCodigos(f), (QStringList{"ES06", "ES07"}));
    QCOMPARE(f->elGrid->fModelo()->fTexto(1, CeldaCaptura::FechaAlta), S("01/01/2024"));
    int n = 0;
    clsErrorBD error;
    QVERIFY(fCuentaCorral(S("A"), S("C1"), n, error));
    QCOMPARE(n, 2);
    usuario::pClic(f->optTodos);
    pMuestra(f);
    QCOMPARE(fCodigos(f), (QStringList{"ES06", "ES07", "ES07"}));
}

// The pen-stay dates: the animals whose pen period covered the first day and whose stay had
// not ended by then; the second date changes nothing.
void tst_capturapesadas::estanciaCorral() {
    struct Caso {
        const char* codigo;
        const char* alta;
        const char* baja;     // of the pen period
        const char* salida;   // exit of the stay
        bool listado;
    };
    const Caso casos[] = {{"P1", "01/02/2024", "", "", true},
                          {"P2", "15/03/2024", "", "", false},
                          {"P3", "01/01/2024", "28/02/2024", "", false},
                          {"P4", "01/01/2024", "", "15/02/2024", false},
                          {"P5", "01/01/2024", "01/03/2024", "", true},
                          {"P6", "01/01/2024", "", "01/03/2024", false}};
    for (const Caso& c : casos) {
        clsAnimalPrueba a;
        a.codigo = S(c.codigo);
        a.baja = D(c.salida);
        QVERIFY(fAnimalPrueba(*m_granja, a));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Codigo, Lote, FecAlta, FecBaja, IdExp) VALUES "
                                        "(?, 'C2', ?, ?, '01')"),
                                      {a.codigo, D(c.alta), *c.baja ? QVariant(D(c.baja)) : QVariant()}));
    }
    // P7 in the pen on the day in its first stay, back in June: listed once, by the stay of the day
    QVERIFY(fDosEstancias(*m_granja, S("P7"), "01/01/2024", "15/05/2024", "01/06/2024"));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Codigo, Lote, FecAlta, FecBaja, IdExp) VALUES "
                                    "('P7', 'C2', ?, ?, '01'), ('P7', 'C1', ?, NULL, '01')"),
                                  {D("01/01/2024"), D("15/05/2024"), D("01/06/2024")}));
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    f->Campo[15]->setText(S("01/03/2024"));
    for (const char* hasta : {"31/03/2024", "01/03/2030"}) {
        f->Campo[16]->setText(S(hasta));
        pMuestra(f);
        QCOMPARE(fCodigos(f), (QStringList{"P1", "P5", "P7"}));
        QCOMPARE(f->elGrid->fModelo()->fTexto(2, CeldaCaptura::FechaAlta), S("01/01/2024"));
        QVERIFY(f->mCriterio.corral);
        // the pen shown is the period's
        QVERIFY2(f->elGrid->fModelo()->fTexto(0, CeldaCaptura::Corral).contains(S("CORRAL DOS")),
                 qPrintable(f->elGrid->fModelo()->fTexto(0, CeldaCaptura::Corral)));
    }
    // the criteria handed to the dialogs give the same animals
    QStringList presentes;
    QString error;
    QVERIFY2(fAnimalesPresentes(S("T"), D("01/05/2024"), f->mCriterio, presentes, error), qPrintable(error));
    QCOMPARE(presentes, (QStringList{"P1", "P5", "P7"}));
}

// The pen feed entry's pen check reads each ticked animal's first line of the book (its line
// numbers start again on every sheet); a pen that cannot be read stops with the error itself.
void tst_capturapesadas::compruebaCorral() {
    QVERIFY(fAnimalPrueba(*m_granja, S("ES01"), S("C1")));
    QVERIFY(fAnimalPrueba(*m_granja, S("ES02"), S("C1")));
    // ES02's first line is on sheet 1 at line 7; a later line, on sheet 2, is line 1 there
    QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET NumRegis = 7 WHERE Codigo = 'ES02'")));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, NumLote) "
                                    "VALUES (2, 1, 'ES02', '01', 'B', ?, 'C2')"),
                                  {D("01/01/2023")}));
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::Aceptar);
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    usuario::pClic(f->optAltas);
    pMuestra(f);
    QCOMPARE(fCodigos(f), (QStringList{"ES01", "ES02"}));
    // the pens unreadable: the column renamed in the farm's own table (other farms' files on the
    // connection hold tables of that name, which a renamed table would leave to answer)
    QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE HistGana RENAME COLUMN NumLote TO NumLoteAparte")));
    const QString corral = f->pCompruebaLote();
    QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE HistGana RENAME COLUMN NumLoteAparte TO NumLote")));
    QCOMPARE(corral, QString());
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
    QVERIFY(!guion.textos().first().trimmed().isEmpty());
    guion.pLimpia();
    QCOMPARE(f->pCompruebaLote(), S("C1"));
    QVERIFY(guion.dialogos().isEmpty());
}

void tst_capturapesadas::numerosTarea() {
    QVERIFY(fAnimalPrueba(*m_granja, S("ES01"), S("C1")));
    QVERIFY(fAnimalPrueba(*m_granja, S("ES02"), S("C2")));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    // the feed dialogs are offered
    QVERIFY(f->TaskPanel->fEnlaceHabilitado(0, 4));
    QVERIFY(f->TaskPanel->fEnlaceHabilitado(0, 5));
    QVERIFY(f->TaskPanel->fEnlaceHabilitado(0, 3));
    pMuestra(f);
    guion.pEncola(Boton::Aceptar);
    f->pEjecutaNumero(5);
    QCOMPARE(guion.dialogos().size(), 1);
    QCOMPARE(guion.dialogos().last().mensaje, S("Debe Rellenar el Campo Tolva"));
    QCOMPARE(guion.dialogos().last().titulo, S("Campo Tolva Vacio"));
    usuario::pClic(f->optAltas);
    guion.pEncola(Boton::Aceptar);
    f->pEjecutaNumero(16);
    QCOMPARE(guion.dialogos().size(), 2);
    QCOMPARE(guion.dialogos().last().mensaje, S("En su selección hay animales con distinto Corral"));
    QCOMPARE(guion.dialogos().last().titulo, S("Corral Diferente"));
    QCOMPARE(f->mModo, S("A"));
    QVERIFY(f->optAltas->isChecked());
    // the pressed "Pesos" with its answer Cancel opens nothing
    guion.pEncola(Boton::Cancelar);
    f->TaskPanel->pPulsa(0, 3);
    QCOMPARE(guion.dialogos().last().botonesPropios.size(), 2);
    // the feed task dialogs offer their commands
    for (const auto& [item, numeros] : {qMakePair(4, QList<int>{5, 16}), qMakePair(5, QList<int>{9, 10})}) {
        guion.pEncola(Boton::Cancelar);
        f->TaskPanel->pPulsa(0, item);
        QList<int> ofrecidos;
        for (const auto& b : guion.dialogos().last().botonesPropios) ofrecidos << b.first;
        QCOMPARE(ofrecidos, numeros);
    }
    QVERIFY(!fVentanaAbierta<frmPesadas>());
    // an animal's line taken off the grid
    f->elGrid->pSeleccionaFila(1);
    f->TaskPanel->pPulsa(0, 6);
    QCOMPARE(fCodigos(f), QStringList{"ES01"});
    QCOMPARE(f->lblTotal->text(), S("Total 1 "));
}

void tst_capturapesadas::pesadaMasiva_data() {
    QTest::addColumn<int>("animales");
    QTest::addColumn<double>("parte");
    QTest::newRow("cuatro") << 4 << 250.0;
    QTest::newRow("tres") << 3 << 1000.0 / 3;
}

// The total shared equally, with every decimal of the division, under one weighing code.
void tst_capturapesadas::pesadaMasiva() {
    QFETCH(int, animales);
    QFETCH(double, parte);
    for (int i = 1; i <= animales; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("ES0%1").arg(i)));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    QPointer<frmPesadas> p = fAbreMasiva(f, guion);
    QVERIFY(p);
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: %1").arg(animales));
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    usuario::pTeclea(S("1000"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QCOMPARE(guion.dialogos().last().mensaje, S("El Proceso Termino Satisfactoriamente"));
    QTRY_VERIFY(!p);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), COUNT(DISTINCT Cod) FROM Pesadas WHERE Fecha = ?"),
                         {D("01/03/2024")}),
             (QVector<QStringList>{{QString::number(animales), "1"}}));
    QVector<QVector<QVariant>> filas;
    long n = 0;
    QVERIFY(gConFiches().fDameMatriz(S("SELECT Kilos, Lote, Descripcion FROM Pesadas"), {}, filas, n));
    for (const auto& r : filas) {
        QCOMPARE(r.value(0).toDouble(), parte);
        QCOMPARE(r.value(1).toString(), S("C1"));
        QVERIFY(r.value(2).toString().isEmpty());
    }
}

// Modification mode: the kilos of a weighing already saved are shared again over the animals it
// names, on its own date; no new row, no new code.
void tst_capturapesadas::pesadaMasivaModifica() {
    QVector<clsPesadas> coleccion;
    for (int i = 1; i <= 2; ++i) {
        const QString c = S("ES0%1").arg(i);
        QVERIFY(fAnimalPrueba(*m_granja, c));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                        "VALUES ('01', ?, ?, 100, '', '0007', 'C1')"),
                                      {c, D("01/03/2024")}));
        clsPesadas e;
        e.mIdExp = S("01");
        e.mCodAnimal = c;
        e.mFecha = S("01/03/2024");
        e.mLote = S("C1");
        coleccion << e;
    }
    clsMensajesGuion guion;
    QPointer<frmPesadas> p = frmPesadas::pPrepara(coleccion, true, S("T"), S("C1"), clsCriterioCaptura(), false);
    QVERIFY(p);
    QCOMPARE(p->Campo[0]->text(), S("01/03/2024"));
    QVERIFY(!p->Campo[0]->isEnabled());
    p->Campo[1]->setFocus();
    usuario::pTeclea(S("501,5"));
    QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
    guion.pRespondeSiempre(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QCOMPARE(guion.textos(), (QStringList{S("El Proceso de PESADAS Termino Satisfactoriamente"),
                               S("El Proceso Termino Satisfactoriamente")}));
    QTRY_VERIFY(!p);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), COUNT(DISTINCT Cod), MIN(Cod) FROM Pesadas")),
             (QVector<QStringList>{{"2", "1", "0007"}}));
    for (double kilos : fKilos()) QCOMPARE(kilos, 501.5 / 2);
}

// Mode "Todos": five animals ticked, two of them gone before the date: three present, a third
// of the total each.
void tst_capturapesadas::pesadaMasivaPresentes() {
    for (int i = 1; i <= 3; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("ES0%1").arg(i)));
    for (int i = 4; i <= 5; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("ES0%1").arg(i), S("C1"), D("15/02/2024")));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    QCOMPARE(fCodigos(f).size(), 5);
    QPointer<frmPesadas> p = fAbreMasiva(f, guion);
    QVERIFY(p);
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 5"));
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 3"));
    usuario::pTeclea(S("900,5"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QTRY_VERIFY(!p);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal FROM Pesadas ORDER BY CodAnimal")),
             (QVector<QStringList>{{"ES01"}, {"ES02"}, {"ES03"}}));
    for (double kilos : fKilos()) QCOMPARE(kilos, 900.5 / 3);
}

// Three of five present animals ticked, and one ticked that left before the date: the total is
// shared among every animal present on the day (the unticked ones count, with no row of their
// own), the left one neither counts nor gets a row. Every column of every weighing after the
// save, and what the user is told; with a weighing of that day stored, replaced under its code
// or, refused, kept beside the new ones (in another pen) under a new code.
void tst_capturapesadas::pesadaMasivaParte_data() {
    QTest::addColumn<QStringList>("guardadas");  // the day's weighings stored before: animal|kilos|pen
    QTest::addColumn<int>("respuesta");          // to the question of the day's weighing
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QStringList>("avisos");
    const QString exito = S("El Proceso Termino Satisfactoriamente");
    const QString pregunta = S("Existe una Pesada con esta misma Fecha y Animales");
    QTest::newRow("nueva") << QStringList() << int(Boton::Aceptar)
                           << QStringList{S("01|ES01|01/03/2024|200.2||0001|C1"), S("01|ES03|01/03/2024|200.2||0001|C1"),
                                          S("01|ES05|01/03/2024|200.2||0001|C1")}
                           << QStringList{exito};
    QTest::newRow("reemplaza") << QStringList{S("ES03|90|C1"), S("ES02|95|C1")} << int(Boton::Si)
                               << QStringList{S("01|ES01|01/03/2024|200.2||0007|C1"),
                                              S("01|ES02|01/03/2024|95|antes|0007|C1"),
                                              S("01|ES03|01/03/2024|200.2||0007|C1"),
                                              S("01|ES05|01/03/2024|200.2||0007|C1")}
                               << QStringList{pregunta, exito};
    QTest::newRow("otroCorral") << QStringList{S("ES03|90|C2")} << int(Boton::No)
                                << QStringList{S("01|ES01|01/03/2024|200.2||0008|C1"),
                                               S("01|ES03|01/03/2024|200.2||0008|C1"),
                                               S("01|ES03|01/03/2024|90|antes|0007|C2"),
                                               S("01|ES05|01/03/2024|200.2||0008|C1")}
                                << QStringList{pregunta, exito};
}

void tst_capturapesadas::pesadaMasivaParte() {
    QFETCH(QStringList, guardadas);
    QFETCH(int, respuesta);
    QFETCH(QStringList, filas);
    QFETCH(QStringList, avisos);
    for (int i = 1; i <= 5; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("ES0%1").arg(i)));
    QVERIFY(fAnimalPrueba(*m_granja, S("ES06"), S("C1"), D("15/02/2024")));
    for (const QString& g : guardadas) {
        const QStringList c = g.split(QLatin1Char('|'));
        QVERIFY(fPesada(gConFiches(), S("01"), c[0], D("01/03/2024"), c[1].toDouble(), c[2], S("antes"), S("0007")));
    }
    const QStringList otras = {S("Ganado"), S("HistGana"), S("Piensos"), S("Corrales")};
    const QStringList antes = fVolcadoGranjas(*m_granja, otras);
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    QCOMPARE(fCodigos(f), (QStringList{S("ES01"), S("ES02"), S("ES03"), S("ES04"), S("ES05"), S("ES06")}));
    clsModeloReport* m = f->elGrid->fModelo();
    for (int fila : {1, 3}) m->pPonValor(fila, CeldaCaptura::Marca, false, S("0"));
    QPointer<frmPesadas> p = fAbreMasiva(f, guion);
    QVERIFY(p);
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 4"));
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);
    QCOMPARE(p->lblTotal->text(), S("Número Total de Animales: 5"));
    usuario::pTeclea(S("1001"));
    const qsizetype vistos = guion.dialogos().size();
    if (!guardadas.isEmpty()) guion.pEncola(respuesta);
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QTRY_VERIFY(!p);
    QCOMPARE(guion.textos().mid(vistos), avisos);
    QStringList escritas;
    for (const QStringList& r :
         fFilasTexto(gConFiches(), S("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas "
                                     "ORDER BY CodAnimal, Lote")))
        escritas << r.join(QLatin1Char('|'));
    QCOMPARE(escritas, filas);
    QCOMPARE(fVolcadoGranjas(*m_granja, otras), antes);
    clsFicheroGranja otra(*m_granja, S("02"));
    QCOMPARE(fCuentaFilas(*otra.con, S("Pesadas")), 0);
}

// "12a" refused as a total; a refused insert of the third animal writes no row and shows no
// success; the dialog stays open.
void tst_capturapesadas::pesadaMasivaRechazos() {
    for (int i = 1; i <= 4; ++i) QVERIFY(fAnimalPrueba(*m_granja, S("ES0%1").arg(i)));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    pMuestra(f);
    QPointer<frmPesadas> p = fAbreMasiva(f, guion);
    QVERIFY(p);
    p->Campo[0]->setText(S("01/03/2024"));
    p->Campo[1]->setFocus();
    usuario::pTeclea(S("12a"));  // the weight field lets digits and decimal marks through
    QCOMPARE(p->Campo[1]->text(), S("12"));
    p->Campo[1]->setText(S("12a"));  // pasted
    bool ack = true;
    guion.pEncola(Boton::Aceptar);
    p->LPVerifCampo(S("LostFocus"), 1, ack);
    QVERIFY(!ack);
    QCOMPARE(guion.dialogos().last().mensaje, S("Dato no numérico"));
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    p->Campo[1]->setText(S("1000"));
    const QStringList antes = fVolcado();
    QVERIFY(fRechazaEscrituras(gConFiches(), S("Pesadas"), S("INSERT"), S("NEW.CodAnimal = 'ES03'")));
    const int vistos = static_cast<int>(guion.dialogos().size());
    guion.pEncola(Boton::Aceptar);
    p->LPBoton(2);
    pQuitaRechazo(gConFiches(), S("Pesadas"));
    QCOMPARE(guion.dialogos().size(), vistos + 1);
    QCOMPARE(guion.dialogos().last().mensaje, S("Se Produjo un error en la Insercion de Pesadas"));
    QVERIFY(!guion.textos().contains(S("El Proceso Termino Satisfactoriamente")));
    QCOMPARE(fVolcado(), antes);
    QVERIFY(p);
}

// One weight per animal: a first weighing with its purchase weight, an update keeping the
// description, a new row for another date, nothing for a 0, and a farm-02 line in its file.
void tst_capturapesadas::pesadaIndividual() {
    for (const char* c : {"N1", "O1", "W1", "Z1"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    QVERIFY(fAnimalPrueba(*m_granja, S("F2"), S("C1"), {}, S("02")));
    QVERIFY(fPesada(gConFiches(), S("01"), S("W1"), D("01/03/2024"), 300, S("C1"), S("Primera Pesada"), S("0007")));
    QVERIFY(fPesada(gConFiches(), S("01"), S("O1"), D("01/01/2024"), 200, S("C1"), S("Primera Pesada"), S("0008")));
    clsMensajesGuion guion;
    QPointer<frmCapPesadas> f = fAbre();
    QVERIFY(f);
    f->chkGranja->setChecked(true);
    QCOMPARE(fCodigos(f), (QStringList{"N1", "O1", "W1", "Z1", "F2"}));
    guion.pEncola(4);
    f->TaskPanel->pPulsa(0, 3);
    QCoreApplication::processEvents();
    QPointer<frmPesadaIndiv> p = fVentanaAbierta<frmPesadaIndiv>();
    QVERIFY(p);
    QCOMPARE(p->elGrid->rowCount(), 5);
    QCOMPARE(p->elGrid->item(0, 0)->text(), S("N1"));
    QCOMPARE(p->elGrid->item(0, 1)->text(), S("0"));
    p->Campo[0]->setFocus();
    usuario::pTeclea(S("01/03/2024"));
    usuario::pTecla(Qt::Key_Tab);  // into the grid, the first weight being edited
    for (const char* peso : {"410.5", "300", "320"}) {
        QWidget* editor = usuario::fFoco();
        QVERIFY(editor && p->elGrid->isAncestorOf(editor));
        if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
        usuario::pTeclea(S(peso));
        usuario::pTecla(Qt::Key_Return);
    }
    usuario::pTecla(Qt::Key_Down);  // Z1 left at 0
    QTRY_COMPARE(p->elGrid->currentRow(), 4);
    if (auto* e = qobject_cast<QLineEdit*>(usuario::fFoco())) e->selectAll();
    usuario::pTeclea(S("250"));
    usuario::pTecla(Qt::Key_Return);  // the last row keeps the editing
    QCOMPARE(p->elGrid->currentRow(), 4);
    QCOMPARE(p->elGrid->item(0, 1)->text(), S("410,5"));
    usuario::pClic(p->Boton[2]);
    QTRY_VERIFY(!p);
    QVERIFY(guion.dialogos().size() == 1);
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT CodAnimal, Fecha, Kilos, Descripcion, Lote FROM Pesadas ORDER BY "
                                         "CodAnimal, Fecha")),
             (QVector<QStringList>{{"N1", "01/03/2024", "410.5", "Primera Pesada", "C1"},
                                   {"O1", "01/01/2024", "200", "Primera Pesada", "C1"},
                                   {"O1", "01/03/2024", "300", "", "C1"},
                                   {"W1", "01/03/2024", "320", "Primera Pesada", "C1"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM Ganado WHERE Codigo = 'N1'")),
             (QVector<QStringList>{{"410.5"}}));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT PesoCompra FROM HistGana WHERE Codigo = 'N1'")),
             (QVector<QStringList>{{"410.5"}}));
    clsFicheroGranja otra(*m_granja, S("02"));
    QCOMPARE(fFilasTexto(*otra.con, S("SELECT IdExp, CodAnimal, Kilos, Descripcion FROM Pesadas")),
             (QVector<QStringList>{{"02", "F2", "250", "Primera Pesada"}}));
    QCOMPARE(fFilasTexto(*otra.con, S("SELECT PesoCompra FROM Ganado WHERE Codigo = 'F2'")),
             (QVector<QStringList>{{"250"}}));
}

// A cell that holds no number, and a refused insert midway: nothing written, the dialog open.
void tst_capturapesadas::pesadaIndividualTodoONada() {
    for (const char* c : {"A1", "A2", "A3"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    clsMensajesGuion guion;
    QPointer<frmPesadaIndiv> p = fAbreIndividual(guion);
    QVERIFY(p);
    p->Campo[0]->setText(S("01/03/2024"));
    for (int i = 0; i < 3; ++i) p->elGrid->item(i, 1)->setText(QString::number(100 + i));
    p->elGrid->item(1, 1)->setText(S("12a"));
    const QStringList antes = fVolcado();
    guion.pEncola(Boton::Aceptar);
    p->LPBoton(2);
    QCOMPARE(guion.dialogos().last().mensaje, S("Dato no numérico"));
    QCOMPARE(fVolcado(), antes);
    p->elGrid->item(1, 1)->setText(S("101"));
    QVERIFY(fRechazaEscrituras(gConFiches(), S("Pesadas"), S("INSERT"), S("NEW.CodAnimal = 'A3'")));
    guion.pEncola(Boton::Aceptar);
    p->LPBoton(2);
    pQuitaRechazo(gConFiches(), S("Pesadas"));
    QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
    QCOMPARE(fVolcado(), antes);
    QVERIFY(p);
}

void tst_capturapesadas::pesadaIndividualSinCodigos_data() {
    QTest::addColumn<bool>("yaPesado");  // false: a first weighing; true: one of another date
    QTest::newRow("first weighing") << false;
    QTest::newRow("another date") << true;
}

// Every weighing code of the file in use: the individual weighing says so as every other save
// of a weighing does, writes nothing and stays open.
void tst_capturapesadas::pesadaIndividualSinCodigos() {
    QFETCH(bool, yaPesado);
    QVERIFY(fAnimalPrueba(*m_granja, S("A1")));
    QVERIFY(fOcupaCodigosPesada(yaPesado ? S("A1") : QString()));
    clsMensajesGuion guion;
    QPointer<frmPesadaIndiv> p = fAbreIndividual(guion);
    QVERIFY(p);
    p->Campo[0]->setText(S("01/03/2024"));
    p->elGrid->item(0, 1)->setText(S("410"));
    guion.pEncola(Boton::Aceptar);
    usuario::pClic(p->Boton[2]);
    QVERIFY(!guion.dialogos().isEmpty());
    const auto& aviso = guion.dialogos().last();
    QCOMPARE(aviso.mensaje, S("La explotación ha llegado al límite de 9.999 pesadas"));
    QVERIFY2(aviso.texto.contains(S("No se ha grabado nada.")), qPrintable(aviso.texto));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM Pesadas WHERE CodAnimal = 'A1'")),
             (QVector<QStringList>{{yaPesado ? S("1") : S("0")}}));
    QVERIFY(p);
}

// A process killed in the middle of an individual weighing leaves every table as it was.
void tst_capturapesadas::procesoMatado() {
    QVERIFY(fAnimalPrueba(*m_granja, S("ES01")));
    const QStringList antes = fVolcado();
    QVERIFY(fMataEscritorRetenido(m_granja->fDatos().fCarpeta()));
    UnidadTrabajo unidad(gConFiches());
    QVERIFY(unidad.fValida());
    QCOMPARE(fVolcado(), antes);
}

// Two processes writing bulk weighings at the same time never share a weighing code.
void tst_capturapesadas::dosProcesos() {
    for (const char* c : {"ES01", "ES02", "ES03", "ES04"}) QVERIFY(fAnimalPrueba(*m_granja, S(c)));
    QProcess a, b;
    for (QProcess* p : {&a, &b}) p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    a.start(QCoreApplication::applicationFilePath(), {S("--pesa"), m_granja->fDatos().fCarpeta(), S("0")});
    b.start(QCoreApplication::applicationFilePath(), {S("--pesa"), m_granja->fDatos().fCarpeta(), S("100")});
    QVERIFY(fEsperaLinea(&a, "hecho"));
    QVERIFY(fEsperaLinea(&b, "hecho"));
    QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*), COUNT(DISTINCT Cod) FROM Pesadas")),
             (QVector<QStringList>{{"160", "40"}}));
    // every code holds the four animals of one date
    QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM (SELECT Cod FROM Pesadas GROUP BY Cod HAVING "
                                          "COUNT(DISTINCT Fecha) > 1 OR COUNT(*) <> 4) x")),
             (QVector<QStringList>{{"0"}}));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor") || args.value(1) == QLatin1String("--pesa")) return fHijo(args);
    return fEjecutaEnMotores<tst_capturapesadas>(argc, argv);
}

#include "tst_capturapesadas.moc"
