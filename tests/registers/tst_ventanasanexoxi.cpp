// The Annex XI windows driven offscreen on both back-ends, with an injected clock: what the
// declaration gathers when it opens (the 30-day stay, the animals, the recent treatments, the
// person responsible, stale and repeated treatment lines); its field rules, its lines typed and
// saved through the widgets, renumbered at every save; a declaration moved by a definitive exit;
// the history (command 1133): empty, two dates of one number, delete, a declaration whose
// expedition date was edited, the animal's history card; and all-or-nothing (a refused line and
// a process killed before its commit).

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QThread>
#include <QTreeWidget>
#include <QtTest>

#include "ProcesoHijo.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmHistor.h"
#include "platform/UnidadTrabajo.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "registers/anexoxi/DeclaracionAnexoXI.h"
#include "registers/anexoxi/ui/CHistAnexoXI.h"
#include "registers/anexoxi/ui/VentanasAnexoXI.h"
#include "registers/anexoxi/ui/frmAnexoXI.h"
#include "registers/clsAnexoXI.h"
#include "registers/ui/clsParSiNo.h"
#include "registers/ui/clsRejillaLineas.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

using F = frmAnexoXI;

// The moment of every test: the recent treatments are counted from it.
const QDateTime kAhora(QDate(2024, 5, 20), QTime(10, 0));
const QDate kBaja(2024, 5, 10);
const QString kFecha = QStringLiteral("10/05/2024");
const QString kNumero = QStringLiteral("000000000000000007");

// An exit line as the exit window writes it.
bool fLinea(const QString& numero, const QString& codigo, const QDate& alta, const QDate& baja = kBaja,
            const QString& sexo = QStringLiteral("M")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, FechaNac, FechaAlt, FechaBaj, Sexo, GuiaBaja) "
          "VALUES (?, ?, ?, '99', ?, ?, ?, ?, ?)"),
        {numero, QString::number(baja.year()), codigo, QDate(2022, 1, 15), alta, baja, sexo, numero});
}
bool fCabecera(const QString& numero, const QDate& fecha = kBaja) {
    return gConFiches().fEjecuta(S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, Fecha, Situacion, IdExp) "
                                   "VALUES (?, ?, '99', ?, 'P', '99')"),
                                 {numero, QString::number(fecha.year()), fecha});
}
bool fTratamiento(const QString& codigo, const QString& medicamento, const QDate& fecha) {
    return gConFiches().fEjecuta(S("INSERT INTO Tratamientos (NumIden, Medicamento, FechaTratamiento, FecSupresion, "
                                   "IdExp) VALUES (?, ?, ?, ?, '99')"),
                                 {codigo, medicamento, fecha, fecha.addDays(10)});
}

// A stored declaration of the farm.
clsDeclaracionAnexoXI fDeclaracion(const QString& numero, const QString& fecha, const QString& responsable) {
    clsDeclaracionAnexoXI d;
    d.numProvi = numero;
    d.fechaBaja = fecha;
    d.valores = {{S("RespExp"), responsable}, {S("DNIRespExp"), S("1") + responsable.left(1)},
                 {S("CargoRespExp"), S("GERENTE")}, {S("DocuTrasl"), S("GUIA")}, {S("NumDocu"), S("D-") + numero.right(2)},
                 {S("FechExp"), fecha}, {S("PermanUlt30Expl"), S("N")}, {S("InfoPropeAnt"), S("N")},
                 {S("Revi48Ant"), S("S")}, {S("LimpiezaPrevia"), S("N")}, {S("Alteraciones"), S("N")},
                 {S("EnfermInocuCarne"), S("N")}, {S("InvestResid"), S("S")}};
    return d;
}

void pElige(clsParSiNo* par, bool si) { QTest::mouseClick(si ? par->optSi : par->optNo, Qt::LeftButton); }

void pPagina(QTabWidget* tab, int pagina) {
    QTabBar* barra = tab->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

// Typed into a field after a click on it, and left with Tab.
void pTeclea(QLineEdit* campo, const QString& texto) {
    QTest::mouseClick(campo, Qt::LeftButton);
    campo->selectAll();
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Tab);
}

QWidget* fFoco() { return QApplication::focusWidget(); }

// Typed into the focused field, and left with Tab.
void pEscribe(const QString& texto) {
    QTest::keyClicks(fFoco(), texto);
    QTest::keyClick(fFoco(), Qt::Key_Tab);
}

const char* const kTablas[] = {"HistAnexoXI", "HistTrataAnexoXI", "HistSustAnexoXI"};

// The three tables of the declarations, row by row.
QStringList fVolcado() {
    QStringList v;
    for (const char* t : kTablas)
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT * FROM ") + S(t) + S(" ORDER BY 1, 2, 3, 4")))
            v << S(t) + S(": ") + f.join(S("|"));
    return v;
}

// The child: a declaration saved inside a unit that stays open until the process is killed.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    gConfiguracion().Explotacion = S("99");
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    clsDeclaracionAnexoXI d = fDeclaracion(a.value(3), kFecha, S("OTRA"));
    d.tratamientos = {{S("ES01"), S("PENICILINA"), S("ANTIBIÓTICO"), S("01/05/2024"), S("11/05/2024")}};
    d.sustancias = {{S("ZINC"), S("POSITIVO")}};
    clsErrorAnexo error;
    if (!fGrabaAnexoXI(d, error)) return 5;
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}

}  // namespace

class tst_ventanasanexoxi : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanasanexoxi(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_salida;

    // The declaration window on an exit's number and date, as the history opens it.
    F* fAbre(const QString& numero, const QString& fecha) {
        auto* v = new F;
        v->mNumProvi = numero;
        v->mFechaBaja = fecha;
        v->pColocaEnArea();
        v->pCarga();
        v->pMuestra();
        v->activateWindow();
        if (!QTest::qWaitForWindowActive(v)) qWarning("window not active");
        // the first activation loads the stored declaration
        if (!QTest::qWaitFor([v] { return !v->PrimeraVez; }, 5000)) qWarning("window not activated");
        return v;
    }
    CHistAnexoXI* fHistorial() {
        auto* h = fAbreComando<CHistAnexoXI>(m_anfitrion, 1133);
        QCoreApplication::processEvents();
        return h;
    }
    static int fFilaDe(clsModeloReport* m, const QString& fecha) {
        for (int i = 0; i < m->fNumFilas(); ++i)
            if (m->fTexto(i, 1) == fecha) return i;
        return -1;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasRebano();
        pRegistraVentanasAnexoXI();
        F::sAhora() = [] { return kAhora; };
        F::sRutaExporta() = QDir(m_salida.path()).filePath(S("anexo"));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Medicamentos")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Naturaleza")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('N1', 'ANTIBIÓTICO')")));
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO Medicamentos (Codigo, Descripcion, Naturaleza) VALUES ('M1', 'PENICILINA', 'N1')")));
        QVERIFY(gConEmpresas().fEjecuta(
            S("UPDATE Explotaciones SET Nombre = 'LOS ROBLES', CIF_Explotacion = 'B24111111', Direccion_1 = 'CAMINO "
              "REAL 1', Direccion_2 = 'NAVE 2', CodigoPostal = '24001', Localidad = 'LEÓN', Provincia = 'LEÓN', "
              "Telefono_1 = '987000001', Telefono_2 = '', Fax = '987000009', Codigo_oficial = 'ES240890000123' "
              "WHERE Id = '99'")));
    }
    void cleanupTestCase() {
        pCierraVentanas<clsVentanaDatos>(m_anfitrion);
        pInstalaAnfitrion(nullptr);
        F::sAhora() = nullptr;
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"CCabeGan", "CLineGan", "Tratamientos", "HistAnexoXI", "HistTrataAnexoXI",
                              "HistSustAnexoXI"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("HistSustAnexoXI"));
        pCierraVentanas<clsVentanaDatos>(m_anfitrion);
    }

    // ---- gathered when it opens ----

    void estancia_data() {
        QTest::addColumn<int>("dias");  // days from the entry to the exit; -1: an exit without lines
        QTest::addColumn<bool>("permanecieron");
        QTest::newRow("29 days") << 29 << false;
        QTest::newRow("30 days") << 30 << true;
        QTest::newRow("no lines") << -1 << true;
    }
    void estancia() {
        QFETCH(int, dias);
        QFETCH(bool, permanecieron);
        clsMensajesGuion mensajes;
        QVERIFY(fCabecera(kNumero));
        if (dias >= 0) QVERIFY(fLinea(kNumero, S("ES01"), kBaja.addDays(-dias)));
        F* v = fAbre(kNumero, kFecha);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("ANEXO XI"));
        QCOMPARE(v->optExplotacion->fEsSi(), permanecieron);
        QCOMPARE(v->optExplotacion->fEsNo(), !permanecieron);
        // NO opens the previous owner's question with SI; SI leaves it closed and empty
        QCOMPARE(v->optInformacion->isEnabled(), !permanecieron);
        QCOMPARE(v->optInformacion->fValor(), permanecieron ? QString() : S("S"));
        QCOMPARE(v->elGrid->fNumLineas(), dias >= 0 ? 1 : 0);
        QCOMPARE(v->lblAnimales->text(), S("Nº de animales..: ") + QString::number(dias >= 0 ? 1 : 0));
        // the farm is the firm; the expedition date is the exit's
        QCOMPARE(v->Campo[F::cNomEmp]->text(), S("LOS ROBLES"));
        QCOMPARE(v->Campo[F::cDomExpl]->text(), S("CAMINO REAL 1; NAVE 2 24001; LEÓN; LEÓN"));
        QCOMPARE(v->Campo[F::cTlfEmp]->text(), S("987000001 /  / 987000009"));
        QCOMPARE(v->Campo[F::cCEAExpl]->text(), S("ES240890000123"));
        QCOMPARE(v->Campo[F::cFechExp]->text(), kFecha);
        QCOMPARE(v->Campo[F::cNumProvi]->text(), kNumero);
        QCOMPARE(v->Campo[F::cFechBaj]->text(), kFecha);
        if (dias >= 0)
            QCOMPARE(v->elGrid->fLineas().first(),
                     (QStringList{S("BOVINO"), S("UNO"), S("28"), S("SI"), S("NO"), S("ES01")}));
        // the window opens on the person responsible
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cRespExp]));
        QCOMPARE(mensajes.dialogos().size(), 0);
    }

    // The treatments of the last 30 days counted from the clock, with a known medicine; stored
    // lines over them, once; a stored line of an animal gone from the exit deleted on opening;
    // the person responsible of the farm's first declaration.
    void tratamientosYGuardados() {
        clsMensajesGuion mensajes;
        QVERIFY(fCabecera(kNumero));
        QVERIFY(fLinea(kNumero, S("ES01"), QDate(2023, 1, 1)));
        QVERIFY(fLinea(kNumero, S("ES02"), QDate(2023, 1, 1), kBaja, S("H")));
        QVERIFY(fTratamiento(S("ES01"), S("M1"), QDate(2024, 4, 21)));  // 29 days and 10 hours before
        QVERIFY(fTratamiento(S("ES02"), S("M1"), QDate(2024, 4, 20)));  // 30 days and 10 hours before
        QVERIFY(fTratamiento(S("ES02"), S("M9"), QDate(2024, 5, 1)));   // a medicine not in the table
        clsErrorAnexo error;
        // the first declaration by number gives the person responsible, not the newest
        QVERIFY(fGrabaAnexoXI(fDeclaracion(S("000000000000000001"), S("01/01/2020"), S("PRIMERA")), error));
        QVERIFY(fGrabaAnexoXI(fDeclaracion(S("000000000000000005"), S("01/05/2024"), S("RECIENTE")), error));
        F* v = fAbre(kNumero, kFecha);
        QVERIFY(v);
        const QStringList reciente = {S("ES01"), S("PENICILINA"), S("ANTIBIÓTICO"), S("21/04/2024"), S("01/05/2024")};
        QCOMPARE(v->elGridEnviados->fLineas(), QVector<QStringList>{reciente});
        QCOMPARE(v->Campo[F::cRespExp]->text(), S("PRIMERA"));
        QCOMPARE(v->Campo[F::cDNIRespExp]->text(), S("1P"));
        QCOMPARE(v->Campo[F::cDocuTrasl]->text(), S("GUIA"));
        QVERIFY(!v->fGuardada());
        v->close();
        // stored: the gathered line in other case, an animal since removed from the exit
        clsDeclaracionAnexoXI d = fDeclaracion(kNumero, kFecha, S("ANA"));
        d.tratamientos = {{S("es01 "), S("penicilina"), S("antibiótico"), S("21/04/2024"), S("01/05/2024")},
                          {S("ES03"), S("PENICILINA"), S("ANTIBIÓTICO"), S("02/05/2024"), S("12/05/2024")},
                          {S("ES02"), S("OXITETRACICLINA"), S("ANTIBIÓTICO"), S("01/03/2024"), S("01/04/2024")}};
        d.sustancias = {{S("PLOMO"), S("NEGATIVO")}};
        QVERIFY(fGrabaAnexoXI(d, error));
        v = fAbre(kNumero, kFecha);
        QVERIFY(v->fGuardada());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT IdeAnimal FROM HistTrataAnexoXI ORDER BY ContHist")),
                 (QVector<QStringList>{{S("es01")}, {S("ES02")}}));
        QCOMPARE(v->elGridEnviados->fLineas(),
                 (QVector<QStringList>{reciente,
                                       {S("ES02"), S("OXITETRACICLINA"), S("ANTIBIÓTICO"), S("01/03/2024"), S("01/04/2024")}}));
        QCOMPARE(v->elGridResiduos->fLineas(), (QVector<QStringList>{{S("PLOMO"), S("NEGATIVO")}}));
        // the stored answers: the stay NO with its previous owner's NO
        QVERIFY(v->optExplotacion->fEsNo());
        QVERIFY(v->optInformacion->fEsNo());
        QVERIFY(v->optLimpieza->fEsNo());
        QCOMPARE(v->Campo[F::cRespExp]->text(), S("ANA"));
        QCOMPARE(mensajes.dialogos().size(), 0);
        // always a new entry: Esc asks about interrupting it, also on a stored declaration
        mensajes.pEncola(Boton::No);
        QTest::keyClick(v->Campo[F::cRespExp], Qt::Key_Escape);
        QCOMPARE(mensajes.textos(), QStringList{S("¿Desea Interrumpir el Alta (S/N)?")});
        QVERIFY(v->isVisible());
    }

    // A read that fails while gathering: its error shown once, the window opened with the rest.
    void errorAlRecoger() {
        clsMensajesGuion mensajes;
        QVERIFY(fLinea(kNumero, S("ES01"), kBaja.addDays(-5)));
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE CLineGan RENAME TO CLineGanFuera")));
        mensajes.pEncola(Boton::No);
        QPointer<F> v = fAbre(kNumero, kFecha);
        const bool devuelta = gConFiches().fEjecuta(S("ALTER TABLE CLineGanFuera RENAME TO CLineGan"));
        QVERIFY(devuelta);
        QVERIFY(v && v->isVisible());
        QCOMPARE(mensajes.dialogos().size(), 1);
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(v->Campo[F::cNomEmp]->text(), S("LOS ROBLES"));
        QCOMPARE(v->elGrid->fNumLineas(), 0);
        QVERIFY(v->optExplotacion->fEsSi());
    }

    // ---- the window ----

    // The main path through the widgets: the person responsible, a treatment line typed field
    // by field, a substance line, saved; "0000", "0001" in grid order; the first removed and
    // saved again: "0000" again.
    void tecleaYGraba() {
        clsMensajesGuion mensajes;
        QVERIFY(fCabecera(kNumero));
        QVERIFY(fLinea(kNumero, S("ES01"), QDate(2023, 1, 1)));
        QVERIFY(fLinea(kNumero, S("ES02"), QDate(2023, 1, 1)));
        F* v = fAbre(kNumero, kFecha);
        QVERIFY(v);
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cRespExp]));
        QTest::keyClicks(fFoco(), S("ANA PÉREZ"));
        QTest::keyClick(fFoco(), Qt::Key_Tab);
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cDNIRespExp]));
        QTest::keyClicks(fFoco(), S("12345678Z"));
        QTest::keyClick(fFoco(), Qt::Key_Return);
        QTest::keyClicks(fFoco(), S("GERENTE"));
        QTest::keyClick(fFoco(), Qt::Key_Tab);
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cTlfRespExp]));
        pPagina(v->SSTab, 1);
        QTest::mouseClick(v->Campo[F::cAnimal], Qt::LeftButton);
        for (const auto& [campo, texto] :
             QList<QPair<int, QString>>{{F::cAnimal, S("ES01")}, {F::cMedicamento, S("PENICILINA")}}) {
            QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[campo]));
            QTest::keyClicks(fFoco(), texto);
            QTest::keyClick(fFoco(), Qt::Key_Tab);
        }
        // the medicine's nature fills the substance; the focus goes on to the dates
        QCOMPARE(v->Campo[F::cSustPrincipal]->text(), S("ANTIBIÓTICO"));
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cFechaUltAdm]));
        QTest::keyClicks(fFoco(), S("01/05/2024"));
        QTest::keyClick(fFoco(), Qt::Key_Tab);
        QTest::keyClicks(fFoco(), S("11/05/2024"));
        QTest::keyClick(fFoco(), Qt::Key_Tab);
        QCOMPARE(v->elGridEnviados->fNumLineas(), 1);
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cAnimal]));
        // a second line left complete in the fields: the save adds it
        pTeclea(v->Campo[F::cAnimal], S("ES02"));
        pTeclea(v->Campo[F::cMedicamento], S("PENICILINA"));
        v->Campo[F::cFechaUltAdm]->setText(S("02/05/2024"));
        v->Campo[F::cFechaSupresion]->setText(S("12/05/2024"));
        pPagina(v->SSTab, 2);
        pTeclea(v->Campo[F::cSustancia], S("ZINC"));
        pTeclea(v->Campo[F::cResultado], S("0,2 PPM"));
        QCOMPARE(v->elGridResiduos->fLineas(), (QVector<QStringList>{{S("ZINC"), S("0,2 PPM")}}));
        // never saved: "Imprimir" does nothing
        QTest::mouseClick(v->Boton[6], Qt::LeftButton);
        QVERIFY(!QFile::exists(F::sRutaExporta() + S(".pdf")));
        QPointer<F> vigilada(v);
        mensajes.pEncola(Boton::No);
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        QCOMPARE(mensajes.textos(), QStringList{S("¿Desea Imprimir esta ficha?")});
        QTRY_VERIFY(!vigilada || !vigilada->isVisible());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT RespExp, DNIRespExp, CargoRespExp, Anio, IdExp, PermanUlt30Expl, "
                                             "InfoPropeAnt, Revi48Ant, Alteraciones, InvestResid FROM HistAnexoXI")),
                 (QVector<QStringList>{{S("ANA PÉREZ"), S("12345678Z"), S("GERENTE"), S("2024"), S("99"), S("S"),
                                        QString(), S("S"), S("N"), S("S")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT ContHist, IdeAnimal, FechBaj, FechaUltAdm FROM HistTrataAnexoXI "
                                             "ORDER BY ContHist")),
                 (QVector<QStringList>{{S("0000"), S("ES01"), kFecha, S("01/05/2024")},
                                       {S("0001"), S("ES02"), kFecha, S("02/05/2024")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT ContHist, Sustancia, Resultado FROM HistSustAnexoXI")),
                 (QVector<QStringList>{{S("0000"), S("ZINC"), S("0,2 PPM")}}));
        // opened again: the first line removed after its question, saved: the numbers start again
        v = fAbre(kNumero, kFecha);
        QCOMPARE(v->elGridEnviados->fNumLineas(), 2);
        v->elGridEnviados->pSeleccionaFila(0);
        mensajes.pEncola(Boton::Si);
        QTest::mouseClick(v->cmdBorrarEnviados, Qt::LeftButton);
        QCOMPARE(mensajes.dialogos().last().mensaje, S("¿Desea eliminar la fila seleccionada?"));
        QCOMPARE(mensajes.dialogos().last().titulo, S("ELIMINAR LINEA"));
        mensajes.pEncola(Boton::No);
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT ContHist, IdeAnimal FROM HistTrataAnexoXI")),
                 (QVector<QStringList>{{S("0000"), S("ES02")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistAnexoXI")), 1);
        QCOMPARE(mensajes.pendientes(), 0);
    }

    void reglas() {
        clsMensajesGuion mensajes;
        QVERIFY(fCabecera(kNumero));
        QVERIFY(fLinea(kNumero, S("ES01"), QDate(2023, 1, 1)));
        // an animal of this exit number on another date, one of another exit
        QVERIFY(fLinea(kNumero, S("ES09"), QDate(2022, 1, 1), QDate(2023, 5, 10)));
        QVERIFY(fLinea(S("000000000000000008"), S("ES05"), QDate(2023, 1, 1)));
        F* v = fAbre(kNumero, kFecha);
        QVERIFY(v);
        // the person responsible is required
        mensajes.pEncola(Boton::Aceptar);
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        QCOMPARE(mensajes.textos().last(), S("Responsable de la expedición es obligatorio"));
        QCOMPARE(mensajes.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistAnexoXI")), 0);
        v->Campo[F::cRespExp]->setText(S("ANA"));
        v->Campo[F::cDNIRespExp]->setText(S("1A"));
        v->Campo[F::cCargoRespExp]->setText(S("GERENTE"));
        // a health change answered SI asks for its text; NO closes the field and passes
        pPagina(v->SSTab, 2);
        QVERIFY(!v->Campo[F::cTipoAlteraciones]->isEnabled());
        pElige(v->optAlteracion, true);
        QVERIFY(v->Campo[F::cTipoAlteraciones]->isEnabled());
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cTipoAlteraciones]));
        mensajes.pEncola(Boton::Aceptar);
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        QCOMPARE(mensajes.textos().last(), S("Debe especificar alguna alteración relevante") + S("\r") +
                                               S("O desmarcar esta opción"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistAnexoXI")), 0);
        pElige(v->optAlteracion, false);
        QVERIFY(!v->Campo[F::cTipoAlteraciones]->isEnabled());
        // the animal of a treatment line: of this number (any date) or refused
        pPagina(v->SSTab, 1);
        mensajes.pEncola(Boton::Aceptar);
        pTeclea(v->Campo[F::cAnimal], S("ES05"));
        QCOMPARE(mensajes.textos().last(), S("Este código NO existe o no corresponde con este Nº provisional"));
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cAnimal]));
        pTeclea(v->Campo[F::cAnimal], S("ES09"));
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cMedicamento]));
        mensajes.pEncola(Boton::Aceptar);
        pTeclea(v->Campo[F::cMedicamento], S("ASPIRINA"));
        QCOMPARE(mensajes.textos().last(), S("Este código NO existe"));
        // the same line twice, in other case and with blanks: refused
        for (const QString& animal : {S("ES01"), S(" es01")}) {
            pTeclea(v->Campo[F::cAnimal], animal);
            QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cMedicamento]));
            pEscribe(animal == S("ES01") ? S("PENICILINA") : S("penicilina "));
            pEscribe(S("01/05/2024"));
            if (animal != S("ES01")) mensajes.pEncola(Boton::Aceptar);
            pEscribe(S("11/05/2024"));
        }
        QCOMPARE(mensajes.textos().last(),
                 S("¡¡Linea ya Introducido en la salida!!.") + S("\r") + S("Inserte otro de nuevo."));
        QCOMPARE(v->elGridEnviados->fNumLineas(), 1);
        // an incomplete entry line is not stored
        for (int i = F::cAnimal; i <= F::cFechaSupresion; ++i) v->Campo[i]->clear();
        pTeclea(v->Campo[F::cAnimal], S("ES09"));
        mensajes.pEncola(Boton::No);
        QPointer<F> vigilada(v);
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        QTRY_VERIFY(!vigilada || !vigilada->isVisible());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT IdeAnimal, Alteraciones FROM HistTrataAnexoXI, HistAnexoXI")),
                 (QVector<QStringList>{{S("ES01"), S("N")}}));
        QCOMPARE(mensajes.pendientes(), 0);
    }

    // After a definitive exit on 02/01/2011 of a provisional exit of 30/12/2010 the
    // declaration stands under the guide, opens with its lines, and a resave leaves one set.
    void salidaDefinitiva() {
        clsMensajesGuion mensajes;
        const QString provisional = S("000000000000000011"), guia = S("GUIA-2011-01");
        QVERIFY(fLinea(provisional, S("ES01"), QDate(2010, 1, 1), QDate(2010, 12, 30)));
        clsDeclaracionAnexoXI d = fDeclaracion(provisional, S("30/12/2010"), S("ANA"));
        d.tratamientos = {{S("ES01"), S("PENICILINA"), S("ANTIBIÓTICO"), S("20/12/2010"), S("30/12/2010")}};
        d.sustancias = {{S("ZINC"), S("NEGATIVO")}};
        clsErrorAnexo error;
        QVERIFY(fGrabaAnexoXI(d, error));
        // the exit line follows the guide as the definitive exit writes it
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CLineGan SET NumProvi = ?, FechaBaj = ?"), {guia, QDate(2011, 1, 2)}));
        clsAnexoXI anexo;
        anexo.mNumAnexo = provisional;
        anexo.mFecAnexo = S("30/12/2010");
        QString numero = guia, fecha = S("02/01/2011"), fallo;
        QVERIFY2(anexo.fActuBajaAnexo(numero, fecha, fallo), qPrintable(fallo));
        CHistAnexoXI* h = fHistorial();
        QVERIFY(h);
        clsModeloReport* m = h->Lineas->fModelo();
        QTRY_COMPARE(m->fNumFilas(), 1);
        QCOMPARE(m->fTexto(0, 6), guia);
        h->Lineas->pSeleccionaFila(0);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(2), Qt::LeftButton);
        F* v = fVentanaAbierta<F>();
        QVERIFY(v);
        QTRY_VERIFY(!v->PrimeraVez);
        QVERIFY(v->fGuardada());
        QCOMPARE(v->mFechaBaja, S("02/01/2011"));
        QCOMPARE(v->elGridEnviados->fNumLineas(), 1);
        QCOMPARE(v->elGridResiduos->fNumLineas(), 1);
        mensajes.pEncola(Boton::No);
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, FechBaj, Anio FROM HistTrataAnexoXI")),
                 (QVector<QStringList>{{guia, S("02/01/2011"), S("2011")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistSustAnexoXI")), 1);
        QCOMPARE(fCuentaFilas(gConFiches(), S("HistAnexoXI")), 1);
        QCOMPARE(mensajes.pendientes(), 0);
    }

    // ---- the history ----

    void historialVacio() {
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Aceptar);
        QPointer<CHistAnexoXI> h = fHistorial();
        QVERIFY(h);
        QTRY_VERIFY(!h || !h->isVisible());
        QCOMPARE(mensajes.textos(), QStringList{S("No existen registros para consultar")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
    }

    // A farm with an exit document and no declaration yet: the history offers the document;
    // print and delete say it has none; shown, it opens a new declaration gathered from the
    // exit, typed and saved through the window; the list then holds it as a declaration.
    void primeraDeclaracion() {
        clsMensajesGuion mensajes;
        QVERIFY(fCabecera(kNumero));
        QVERIFY(fLinea(kNumero, S("ES01"), QDate(2023, 1, 1)));
        QVERIFY(fLinea(kNumero, S("ES02"), QDate(2023, 1, 1), kBaja, S("H")));
        QPointer<CHistAnexoXI> h = fHistorial();
        QVERIFY(h);
        clsModeloReport* m = h->Lineas->fModelo();
        QTRY_COMPARE(m->fNumFilas(), 1);
        QVERIFY(h->isVisible());
        QCOMPARE(m->fTexto(0, 1), kFecha);
        QCOMPARE(m->fTexto(0, 5), S("2"));
        QCOMPARE(m->fTexto(0, 6), kNumero);
        h->Lineas->pSeleccionaFila(0);
        const QString aviso = S("Este documento de salida no tiene Anexo XI: muéstrelo para rellenarlo");
        for (int boton : {1, 3}) {
            mensajes.pEncola(Boton::Aceptar);
            QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(boton), Qt::LeftButton);
            QCOMPARE(mensajes.textos().last(), aviso);
        }
        QVERIFY(!QFile::exists(F::sRutaExporta() + S(".pdf")));
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(2), Qt::LeftButton);
        QPointer<F> v = fVentanaAbierta<F>();
        QVERIFY(v);
        QTRY_VERIFY(!v->PrimeraVez);
        QVERIFY(!v->fGuardada());
        QCOMPARE(v->Campo[F::cNumProvi]->text(), kNumero);
        QCOMPARE(v->elGrid->fNumLineas(), 2);
        QCOMPARE(fFoco(), static_cast<QWidget*>(v->Campo[F::cRespExp]));
        pEscribe(S("ANA PÉREZ"));
        pEscribe(S("12345678Z"));
        pEscribe(S("GERENTE"));
        mensajes.pEncola(Boton::No);
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        QTRY_VERIFY(!v || !v->isVisible());
        QCOMPARE(mensajes.textos().last(), S("¿Desea Imprimir esta ficha?"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, FechBaj, RespExp FROM HistAnexoXI")),
                 (QVector<QStringList>{{kNumero, kFecha, S("ANA PÉREZ")}}));
        // the history opened again: the document's declaration, and no document without one
        pCierraVentanas<clsVentanaDatos>(m_anfitrion);
        h = fHistorial();
        QVERIFY(h);
        m = h->Lineas->fModelo();
        QTRY_COMPARE(m->fNumFilas(), 1);
        h->Lineas->pSeleccionaFila(0);
        mensajes.pEncola(Boton::No);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QCOMPARE(mensajes.textos().last(), S("¿Quiere eliminar esta ficha del Anexo XI?"));
        QCOMPARE(mensajes.pendientes(), 0);
    }

    void historial() {
        clsMensajesGuion mensajes;
        QVERIFY(fLinea(kNumero, S("ES01"), QDate(2023, 1, 1)));
        QVERIFY(fLinea(kNumero, S("ES02"), QDate(2023, 1, 1), QDate(2023, 5, 10), S("H")));
        QVERIFY(fLinea(kNumero, S("ES03"), QDate(2023, 1, 1), kBaja, S("H")));
        clsErrorAnexo error;
        for (const QString& fecha : {S("10/05/2023"), kFecha}) {
            clsDeclaracionAnexoXI d = fDeclaracion(kNumero, fecha, S("ANA"));
            d.sustancias = {{S("ZINC"), fecha}};
            QVERIFY(fGrabaAnexoXI(d, error));
        }
        // the expedition date of the newer one edited
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistAnexoXI SET FechExp = ?, CalifExpl = 'T3' WHERE FechBaj = ?"),
                                      {QDate(2024, 5, 12), kBaja}));
        QPointer<CHistAnexoXI> h = fHistorial();
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), S("Historico Anexo XI"));
        QCOMPARE(h->xpMenuSupKlimo1->fNumBotones(), 4);
        clsModeloReport* m = h->Lineas->fModelo();
        QTRY_COMPARE(m->fNumFilas(), 2);
        QCOMPARE(m->fColumnas().size(), 7);
        // the counts are of the number, every date
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(m->fTexto(i, 3), S("1"));
            QCOMPARE(m->fTexto(i, 4), S("2"));
            QCOMPARE(m->fTexto(i, 5), S("3"));
            QCOMPARE(m->fTexto(i, 6), kNumero);
        }
        // no selected declaration: the bar's actions do nothing
        h->Lineas->setCurrentIndex(QModelIndex());
        for (int i : {1, 2, 3}) QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(i), Qt::LeftButton);
        QVERIFY(!fVentanaAbierta<F>());
        QCOMPARE(mensajes.dialogos().size(), 0);
        const int editada = fFilaDe(m, S("12/05/2024"));
        QVERIFY(editada >= 0);
        // a click shows the animals of the number, every date
        QTest::mouseClick(h->Lineas->viewport(), Qt::LeftButton, {},
                          h->Lineas->visualRect(m->index(editada, 0)).center());
        QCOMPARE(h->lLista->topLevelItemCount(), 3);
        QCOMPARE(h->lLista->topLevelItem(1)->text(0), S("ES02"));
        QCOMPARE(h->lLista->topLevelItem(1)->text(6), S("Hembra"));
        QCOMPARE(h->lLista->topLevelItem(0)->text(6), S("Macho"));
        // show: the declaration of its exit date, whatever its expedition date
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(2), Qt::LeftButton);
        QPointer<F> v = fVentanaAbierta<F>();
        QVERIFY(v);
        QTRY_VERIFY(!v->PrimeraVez);
        QVERIFY(v->fGuardada());
        QCOMPARE(v->Campo[F::cFechExp]->text(), S("12/05/2024"));
        QCOMPARE(v->Campo[F::cCalifExpl]->text(), S("T3"));
        QCOMPARE(v->elGridResiduos->fLineas(), (QVector<QStringList>{{S("ZINC"), kFecha}}));
        v->close();
        QTRY_VERIFY(!v || !v->isVisible());
        h->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h));
        // a double click on an animal opens its history card
        QTest::mouseClick(h->Lineas->viewport(), Qt::LeftButton, {},
                          h->Lineas->visualRect(m->index(fFilaDe(m, S("12/05/2024")), 0)).center());
        QTreeWidgetItem* animal = h->lLista->topLevelItem(0);
        QVERIFY(animal);
        const QPoint punto = h->lLista->visualItemRect(animal).center();
        QTest::mouseClick(h->lLista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(h->lLista->viewport(), Qt::LeftButton, {}, punto);
        QTRY_VERIFY(fVentanaAbierta<frmHistor>());
        fVentanaAbierta<frmHistor>()->close();
        QTRY_VERIFY(h->isEnabled());
        // delete: No changes nothing; Yes takes the three tables' rows of that date
        const QStringList antes = fVolcado();
        h->Lineas->pSeleccionaFila(fFilaDe(m, S("12/05/2024")));
        mensajes.pEncola(Boton::No);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QCOMPARE(mensajes.dialogos().last().mensaje, S("¿Quiere eliminar esta ficha del Anexo XI?"));
        QCOMPARE(mensajes.dialogos().last().texto, S("Eliminación de una Ficha"));
        QCOMPARE(mensajes.dialogos().last().botonDefecto, Boton::No);
        QCOMPARE(fVolcado(), antes);
        QCOMPARE(m->fNumFilas(), 2);
        h->Lineas->pSeleccionaFila(fFilaDe(m, S("12/05/2024")));
        mensajes.pEncola(Boton::Si);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QCOMPARE(m->fNumFilas(), 1);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FechBaj FROM HistAnexoXI")), (QVector<QStringList>{{S("10/05/2023")}}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT FechBaj FROM HistSustAnexoXI")),
                 (QVector<QStringList>{{S("10/05/2023")}}));
        // print: the declaration's PDF, its window not opened
        h->Lineas->pSeleccionaFila(0);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(1), Qt::LeftButton);
        QVERIFY(QFile::exists(F::sRutaExporta() + S(".pdf")));
        QVERIFY(!fVentanaAbierta<F>());
        // the last one deleted: the message, and the window closes
        h->Lineas->pSeleccionaFila(0);
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Aceptar);
        QTest::mouseClick(h->xpMenuSupKlimo1->fBoton(3), Qt::LeftButton);
        QCOMPARE(mensajes.textos().last(), S("No existen registros para consultar"));
        QTRY_VERIFY(!h || !h->isVisible());
        QCOMPARE(fVolcado(), QStringList());
        QCOMPARE(mensajes.pendientes(), 0);
    }

    // ---- all or nothing ----

    // The second substance line refused: the window's save leaves the three tables as they were,
    // shows the error and stays open.
    void grabacionRechazada() {
        clsMensajesGuion mensajes;
        QVERIFY(fLinea(kNumero, S("ES01"), QDate(2023, 1, 1)));
        clsDeclaracionAnexoXI d = fDeclaracion(kNumero, kFecha, S("ANA"));
        d.tratamientos = {{S("ES01"), S("PENICILINA"), S("ANTIBIÓTICO"), S("01/05/2024"), S("11/05/2024")}};
        d.sustancias = {{S("PLOMO"), S("NEGATIVO")}};
        clsErrorAnexo error;
        QVERIFY(fGrabaAnexoXI(d, error));
        const QStringList antes = fVolcado();
        F* v = fAbre(kNumero, kFecha);
        QVERIFY(v);
        v->Campo[F::cRespExp]->setText(S("ANA GIL"));
        pPagina(v->SSTab, 2);
        pTeclea(v->Campo[F::cSustancia], S("ZINC"));
        pTeclea(v->Campo[F::cResultado], S("POSITIVO"));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistSustAnexoXI"), S("INSERT"), S("NEW.ContHist = '0001'")));
        mensajes.pEncola(Boton::Aceptar);
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        pQuitaRechazo(gConFiches(), S("HistSustAnexoXI"));
        QCOMPARE(mensajes.dialogos().last().titulo, S("ERROR"));
        QVERIFY(v->isVisible());
        QCOMPARE(fVolcado(), antes);
        // the window's delete: asked, then the three tables' rows in one unit, and it closes
        mensajes.pEncola(Boton::Si);
        QPointer<F> vigilada(v);
        QTest::mouseClick(v->Boton[3], Qt::LeftButton);
        QCOMPARE(mensajes.dialogos().last().mensaje, S("¿Quiere eliminar esta ficha del Anexo XI?"));
        QCOMPARE(mensajes.dialogos().last().texto, S("Eliminación de un Expediene"));
        QTRY_VERIFY(!vigilada || !vigilada->isVisible());
        QCOMPARE(fVolcado(), QStringList());
        QCOMPARE(mensajes.pendientes(), 0);
    }

    void procesoMatado() {
        QVERIFY(fLinea(kNumero, S("ES01"), QDate(2023, 1, 1)));
        clsErrorAnexo error;
        QVERIFY(fGrabaAnexoXI(fDeclaracion(kNumero, kFecha, S("ANA")), error));
        const QStringList antes = fVolcado();
        QObject padre;
        auto* p = new QProcess(&padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--escritor"), m_datos->fCarpeta(), kNumero});
        QVERIFY(fEsperaLinea(p, "retenido"));
        p->kill();
        QVERIFY(p->waitForFinished(30000));
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_ventanasanexoxi>(argc, argv);
}

#include "tst_ventanasanexoxi.moc"
