// A slaughter-premium application saved and printed, on both back-ends: the rows the save writes
// from the grid (driven offscreen from command 1130), a second print of the same number, the
// listing question answered No, the papers of each region with their parameters and their text
// against the committed references, the farm's age bands on the form, the documents question,
// the annex table not built, the regional work table and the documentation dialog, the copy of
// the exchange file, and the save as one unit (a refused row, a process killed before its
// commit).
//
// The program re-invokes itself: tst_solicitudprimas --guarda <folder> <file number> saves three
// animals, stopping for good after the second ("animal 2").

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsInformePreparado.h"
#include "subsidies/PrimaCyL.h"
#include "subsidies/SolicitudPrimas.h"
#include "subsidies/ui/APrimSac.h"
#include "subsidies/ui/VentanasPrimas.h"
#include "subsidies/ui/frmCDPS.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }
QString fExp(int n) { return QString::number(n).rightJustified(18, QLatin1Char('0')); }

int gLinea = 0;
struct tSalida {
    const char* codigo;
    const char* nacimiento;
    const char* baja;
    double hojaBaja = 5;
    const char* guia = "GB-1";
    const char* destino = "D1";
    QVariant fechaLote = QVariant();
    QString observa = QString();
};
// An exit line of farm 99 (entered a year before its exit).
bool fSalida(const tSalida& s) {
    ++gLinea;
    const QDate baja = D(s.baja);
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, NumAbre, IdExp, Alta_Baja, Fecha, FechaAlta, "
          "CausaAlta, Procedencia, GuiaAlta, FechaBaja, CausaBaja, Destino, GuiaBaja, Sexo, Raza, FecNac, NumLote, "
          "FechaLote, Observa, Explotacion, Machos, Hembras) "
          "VALUES (?, ?, ?, ?, ?, '99', 'B', ?, ?, 'C1', 'D1', 'GA-1', ?, 'C1', ?, ?, 'M', '01', ?, 'L1', ?, ?, '99', 3, 0)"),
        {s.hojaBaja, gLinea, gLinea, S(s.codigo), S(s.codigo).right(4), baja, baja.addYears(-1), baja, S(s.destino),
         S(s.guia), D(s.nacimiento), s.fechaLote, s.observa});
}
bool fEntrada(const char* codigo, double hoja) {
    ++gLinea;
    return gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, Fecha, "
                                   "FechaAlta, Sexo, Explotacion, Machos, Hembras) "
                                   "VALUES (?, ?, ?, ?, '99', 'A', ?, ?, 'M', '99', 1, 0)"),
                                 {hoja, gLinea, gLinea, S(codigo), D("01/01/2019"), D("01/01/2019")});
}
bool fOperador(const char* guia, const char* codigo, const char* idExp = "99") {
    return gConFiches().fEjecuta(S("INSERT INTO DetOperador (Codigo, GuiaBaja, NumDocum, Fecha, IdExp) VALUES (?, ?, ?, ?, ?)"),
                                 {S(codigo), S(guia), S("DOC-") + S(codigo), D("02/06/2020"), S(idExp)});
}
// A saved row of an application (destination and band as given).
bool fFila(const QString& expediente, const char* codigo, const char* destino, const char* grupo, int edad,
           const char* guia, const char* idExp = "99") {
    return gConFiches().fEjecuta(S("INSERT INTO HistSacriGana (Expediente, Codigo, IdExp, Destino, Grupo, Edad, FecNac, "
                                   "FechaBaja, Peso, GuiaBaja, NumHoja, NumHojaBaja) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 1, 5)"),
                                 {expediente, S(codigo), S(idExp), S(destino), S(grupo), edad, D("01/01/2019"),
                                  D("01/06/2020"), S(guia)});
}

QVector<QStringList> fFilasSolicitud() {
    return fFilasTexto(gConFiches(), S("SELECT Codigo, Alta_Baja, NumHoja, NumHojaBaja, Edad, Grupo, Peso, Operador, "
                                       "FechaLote, Observa, FechaD, FechaH FROM HistSacriGana ORDER BY Codigo"));
}

// Answers the next input box: types `texto` into it and accepts, or cancels it when `acepta` is false.
// What it saw goes into the answer (shared, so a box that never comes leaves nothing dangling).
struct tRespuesta {
    int vistos = 0;
    QString propuesto;
};
void pRespondeEntrada(const QString& texto, bool acepta, std::shared_ptr<tRespuesta> r, int intentos = 500) {
    QTimer::singleShot(20, [=] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (intentos > 0) pRespondeEntrada(texto, acepta, r, intentos - 1);
            return;
        }
        ++r->vistos;
        r->propuesto = d->textValue();
        if (!acepta) {
            d->reject();
            return;
        }
        auto* campo = d->findChild<QLineEdit*>();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
        usuario::pClic(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
}

// Clicks "Aceptar" of the documentation dialog as soon as it shows, after `antes` has run on it.
void pAceptaCDPS(const std::function<void(frmCDPS*)>& antes = {}, int intentos = 500) {
    QTimer::singleShot(20, [=] {
        auto* d = qobject_cast<frmCDPS*>(QApplication::activeModalWidget());
        if (!d) {
            if (intentos > 0) pAceptaCDPS(antes, intentos - 1);
            return;
        }
        if (antes) antes(d);
        usuario::pClic(d->Boton[2]);
    });
}

// The child that saves three animals and stops for good after the second.
int fGuardaHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    QVector<clsAnimalSolicitud> animales{{S("ES01"), S("1")}, {S("ES02"), S("2")}, {S("ES03"), S("3")}};
    int escritas = 0, error = 0;
    QString descripcion;
    fGuardaSolicitudPrima(a.value(3), {D("01/01/2020"), D("31/12/2020")}, animales, escritas, error, descripcion,
                          [](int hechas, int) {
                              if (hechas != 2) return;
                              QTextStream salida(stdout);
                              salida << "animal 2\n";
                              salida.flush();
                              QThread::msleep(60000);
                          });
    return 3;
}
}  // namespace

class tst_solicitudprimas : public QObject {
    Q_OBJECT
public:
    explicit tst_solicitudprimas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    std::unique_ptr<clsPresentacionPrueba> m_informes;
    QTemporaryDir m_salida;

    static void pRegion(const char* comunidad) {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = ? WHERE Id = '99'"), {S(comunidad)}));
    }
    static void pBandas(int n) {
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM GrupoPrimaSacri")));
        const int limites[5][2] = {{1, 4}, {5, 6}, {8, 20}, {21, 30}, {31, 999}};
        for (int i = 0; i < n; ++i)
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, Descripcion, "
                                            "Abreviatura) VALUES ('99', ?, ?, ?, ?, ?)"),
                                          {QString::number(i + 1).rightJustified(2, QLatin1Char('0')), limites[i][0],
                                           limites[i][1], S("BANDA ") + QString::number(i + 1),
                                           S("B") + QString::number(i + 1)}));
    }
    QStringList fNombres() const {
        QStringList r;
        for (const auto& i : m_informes->informes) r << i->nombre;
        return r;
    }
    QString fParametro(int i, const char* nombre) const {
        return m_informes->informes.value(i) ? m_informes->informes[i]->motor.parametros.value(S(nombre)).toString()
                                             : S("<sin informe>");
    }
    int fIndice(const char* nombre, int desde = 0) const { return fNombres().indexOf(S(nombre), desde); }
    // Every listing kept, its pages in order, against the reference.
    void pComparaReferencia(const QString& nombre) {
        QString texto;
        int paginas = 0;
        for (int i = 0; i < m_informes->informes.size(); ++i) {
            int p = 0;
            const QString t = m_informes->fTexto(i, m_salida.path(), &p);
            QVERIFY2(p > 0, qPrintable(fNombres().value(i)));
            texto += (texto.isEmpty() ? QString() : S("\f")) + t;
            while (texto.endsWith(QLatin1Char('\f'))) texto.chop(1);
            paginas += p;
        }
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("subsidies/referencias/") + nombre + S(".txt")), texto, paginas, error),
                 qPrintable(error));
    }
    APrimSac* fAbre() { return fAbreComando<APrimSac>(m_anfitrion, 1130); }
    static void pPeriodo(APrimSac* w, const char* desde, const char* hasta) {
        w->Campo[CampoPrima::Fecha]->setText(S("D"));
        w->Campo[CampoPrima::Fecha + 1]->setEnabled(true);
        w->Campo[CampoPrima::Fecha + 2]->setEnabled(true);
        w->Campo[CampoPrima::Fecha + 1]->setText(S(desde));
        w->Campo[CampoPrima::Fecha + 2]->setText(S(hasta));
    }
    // Opens the window, loads 2020 with "Aceptar" and answers the listing question No.
    APrimSac* fCargada(clsMensajesGuion& guion) {
        APrimSac* w = fAbre();
        if (!w) return nullptr;
        pPeriodo(w, "01/01/2020", "31/12/2020");
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::No);
        usuario::pClic(w->Boton[2]);
        return w;
    }
    // "Imprimir" of the task panel, Yes to the listing question and `documentos` typed in the box.
    int pImprimir(APrimSac* w, clsMensajesGuion& guion, const QString& documentos, QString* propuesto = nullptr) {
        auto r = std::make_shared<tRespuesta>();
        guion.pEncola(Boton::Si);
        pRespondeEntrada(documentos, true, r);
        w->TaskPanel->pPulsa(0, 5);
        if (propuesto) *propuesto = r->propuesto;
        return r->vistos;
    }
    // The three animals of the save: ES01 6 months (band 2), with entry sheet 3, operator and pen
    // date; ES02 7 months (no band), no entry line, no operator, a quote in its remarks; ES03 an
    // exit in September.
    static void pTresAnimales() {
        QVERIFY(fEntrada("ES01", 3));
        QVERIFY(fSalida({"ES01", "01/12/2019", "01/06/2020", 5, "GB-1", "D1", QVariant(D("20/05/2020"))}));
        QVERIFY(fSalida({"ES02", "01/11/2019", "01/06/2020", 6, "GB-2", "D1", QVariant(), S("O'Brien \"dice\"")}));
        QVERIFY(fSalida({"ES03", "01/01/2020", "15/09/2020", 7, "GB-3"}));
        QVERIFY(fOperador("GB-1", "OP1"));
        // band 2 holds 7 months while the grid loads
        QVERIFY(gConTablas().fEjecuta(S("UPDATE GrupoPrimaSacri SET MesHasta = 7 WHERE Codigo = '02'")));
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '99'")));
        QVERIFY(gConEmpresas().fEjecuta(
            S("INSERT INTO Explotaciones (Id, Nombre, Comunidad, Localidad, Provincia, Direccion_1, Codigo_Oficial, "
              "CIF_Explotacion, NombreTitular, NombreResp, AltaBajaSN, FormatoLibro) VALUES ('99', 'LA NUEVE', '0', "
              "'Avila', 'avila', 'Calle Mayor 1', 'ES050990001', 'B05000099', 'JUAN NUEVE', 'ANA NUEVE', 'S', 'C')")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasPrimas();
        m_informes = std::make_unique<clsPresentacionPrueba>();
    }
    void cleanupTestCase() {
        m_informes.reset();
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() {
        gLinea = 0;
        for (const char* t : {"HistGana", "HistSacriGana", "DetOperador"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Razas")) && t.fEjecuta(S("DELETE FROM Procedencias")) &&
                t.fEjecuta(S("DELETE FROM Causas")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('01', 'Avileña')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, Ubicacion) VALUES ('D1', 'Matadero', 'E'), "
                             "('DU', 'Francia', 'U'), ('DT', 'Argelia', 'T')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Venta')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM GrupoRetencion")));
        QVERIFY(t.fEjecuta(S("INSERT INTO GrupoRetencion (Codigo, MesDesde, MesHasta, Retencion, Descripcion) VALUES "
                             "('01', 0, 999, 1, 'TODOS')")));
        pBandas(3);
        QVERIFY(t.fEjecuta(S("DELETE FROM ConExptesSacri")));
        QVERIFY(t.fEjecuta(S("INSERT INTO ConExptesSacri (Explotacion, Anio, UltExpediente) VALUES ('99', ?, ?)"),
                           {QString::number(QDate::currentDate().year()), fExp(0)}));
        pRegion("0");
        m_informes->informes.clear();
    }
    void cleanup() { pCierraVentanas<APrimSac>(m_anfitrion); }

    // ---- the save ----

    // Three grid animals, the period narrowed to June: two rows copied from their exit lines with
    // the application's own columns; "Imprimir" again writes only what is missing, prints all again.
    void guardaFilas() {
        pTresAnimales();
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion);
        QVERIFY(w);
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 3);
        QCOMPARE(w->Campo[CampoPrima::Expediente]->text(), fExp(1));
        QVERIFY(fFilasSolicitud().isEmpty());
        QVERIFY(gConTablas().fEjecuta(S("UPDATE GrupoPrimaSacri SET MesHasta = 6 WHERE Codigo = '02'")));
        // ES01 weighs 250, ES02 has an empty weight cell
        w->Grid->fModelo()->pPonValor(0, 7, 250.0, S("250"));
        w->Grid->fModelo()->pPonValor(1, 7, QVariant(), QString());
        w->Campo[CampoPrima::Fecha + 2]->setText(S("30/06/2020"));
        guion.pLimpia();
        QString propuesto;
        QCOMPARE(pImprimir(w, guion, S("3"), &propuesto), 1);
        QCOMPARE(propuesto, S("3"));
        QCOMPARE(guion.textos(), QStringList{S("¿Quiere listar los animales que tiene en pantalla?")});
        const QString hoy = QDate::currentDate().toString(S("dd/MM/yyyy"));
        const QVector<QStringList> esperadas{
            {"ES01", "B", "3", "5", "6", "02", "250", "OP1", "20/05/2020", "", "01/01/2020", "30/06/2020"},
            {"ES02", "B", "0", "6", "7", "", "0", "", "", "O'Brien \"dice\"", "01/01/2020", "30/06/2020"}};
        QCOMPARE(fFilasSolicitud(), esperadas);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT DISTINCT Expediente, Fecha, IdExp FROM HistSacriGana")),
                 (QVector<QStringList>{{fExp(1), hoy, "99"}}));
        QCOMPARE(w->Grid->fModelo()->fTexto(1, 7), S("0"));
        const QStringList impresos{"LSoliUnifPortada", "LisOfi03", "LisOfi03", "LPrimSac1", "LCenso"};
        QCOMPARE(fNombres(), impresos);

        // one row lost: "Imprimir" with the same number writes it again, and only it
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistSacriGana WHERE Codigo = 'ES02'")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGana SET Peso = 99")));
        m_informes->informes.clear();
        QCOMPARE(pImprimir(w, guion, S("3")), 1);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Peso FROM HistSacriGana ORDER BY Codigo")),
                 (QVector<QStringList>{{"ES01", "99"}, {"ES02", "0"}}));
        QCOMPARE(fNombres(), impresos);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesSacri")),
                 (QVector<QStringList>{{fExp(1)}}));
    }

    // No to the listing question after the accept's checks: nothing written or printed, the number used.
    void listarNo() {
        pTresAnimales();
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion);
        QVERIFY(w);
        QCOMPARE(guion.textos(), (QStringList{S("¿Conforme con los datos?"),
                                              S("¿Quiere listar los animales que tiene en pantalla?")}));
        QVERIFY(fFilasSolicitud().isEmpty());
        QVERIFY(m_informes->informes.isEmpty());
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesSacri")),
                 (QVector<QStringList>{{fExp(1)}}));
    }

    // Selector "T": every exit line whatever its date, FechaD and FechaH null, the current year.
    void todasLasFechas() {
        pTresAnimales();
        QVector<clsAnimalSolicitud> animales{{S("ES03"), S("1")}};
        int escritas = 0, error = 0;
        QString descripcion;
        clsPeriodoSolicitud periodo;
        periodo.todas = true;
        QVERIFY(fGuardaSolicitudPrima(fExp(4), periodo, animales, escritas, error, descripcion));
        QCOMPARE(escritas, 1);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FechaD, FechaH FROM HistSacriGana")),
                 (QVector<QStringList>{{"ES03", "", ""}}));
        QCOMPARE(fAnioSolicitud(QString()), QString::number(QDate::currentDate().year()));
    }

    // A refused third row, and a process killed before its commit: the table as it was, nothing printed.
    void todoONada() {
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fSalida({c, "01/12/2019", "01/06/2020"}));
        QVERIFY(fFila(fExp(8), "VIEJO", "D1", "01", 3, "G"));
        const QVector<QStringList> antes = fFilasTexto(gConFiches(), S("SELECT * FROM HistSacriGana ORDER BY Codigo"));
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistSacriGana"), S("INSERT"), S("NEW.Codigo = 'ES03'")));
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion);
        QVERIFY(w);
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 3);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 5);
        pQuitaRechazo(gConFiches(), S("HistSacriGana"));
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT * FROM HistSacriGana ORDER BY Codigo")), antes);
        QVERIFY(m_informes->informes.isEmpty());

        pCierraVentanas<APrimSac>(m_anfitrion);
        QObject padre;
        auto* p = new QProcess(&padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--guarda"), m_datos->fCarpeta(), fExp(9)});
        QVERIFY2(fEsperaLinea(p, "animal 2"), "the child did not reach its second animal");
        p->kill();
        p->waitForFinished(10000);
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT * FROM HistSacriGana ORDER BY Codigo")), antes);
    }

    // ---- the papers of each region ----

    void regiones_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("terceros");
        QTest::addColumn<QStringList>("impresos");
        QTest::newRow("región 0, terceros") << S("0") << true
            << QStringList{"LSoliUnifPortada", "LSoliUni2010", "LSoliUni2010", "LPrimSac2010", "LCenso"};
        QTest::newRow("región 0") << S("0") << false
            << QStringList{"LSoliUnifPortada", "LisOfi03", "LisOfi03", "LPrimSac1", "LCenso"};
        QTest::newRow("región 1") << S("1") << false << QStringList{"LPrSacEx", "LPrSacEx", "LPrSa1Ex", "LCenso"};
        QTest::newRow("región 2") << S("2") << false
            << QStringList{"LAnexoCDPS", "LAnexo2PS0", "LAnexo2PS0", "LAnexo2PS2"};
        QTest::newRow("región 7 como la 0") << S("7") << false
            << QStringList{"LSoliUnifPortada", "LisOfi03", "LisOfi03", "LPrimSac1", "LCenso"};
    }
    void regiones() {
        QFETCH(QString, region);
        QFETCH(bool, terceros);
        QFETCH(QStringList, impresos);
        pRegion(qPrintable(region));
        QVERIFY(fEntrada("ES01", 3));
        QVERIFY(fSalida({"ES01", "01/12/2019", "01/06/2020", 5, "GB-1", "DT"}));
        QVERIFY(fSalida({"ES02", "01/01/2019", "02/06/2020", 5, "GB-2", "DU"}));
        QVERIFY(fOperador("GB-1", "OP1"));
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion);
        QVERIFY(w);
        QCOMPARE(w->chkTerceros->isHidden(), region != QLatin1String("0"));
        if (terceros) usuario::pClic(w->chkTerceros);
        w->Campo[CampoPrima::Titulo]->setText(S("Primera"));
        if (region == QLatin1String("2")) pAceptaCDPS([](frmCDPS* d) {
            usuario::pClic(d->chkA);
            d->Campo[5]->setText(S("2020"));
        });
        const int vistos = region == QLatin1String("2") ? (guion.pEncola(Boton::Si), w->TaskPanel->pPulsa(0, 5), 0)
                                                       : pImprimir(w, guion, S("2"));
        QCOMPARE(vistos, region == QLatin1String("2") ? 0 : 1);
        QCOMPARE(fNombres(), impresos);
        if (region == QLatin1String("2")) {
            QCOMPARE(fParametro(0, "A"), S("S"));
            QCOMPARE(fParametro(1, "Cantidad1"), S("2"));
            QCOMPARE(fParametro(1, "Cantidad2"), S("1"));
            QCOMPARE(fParametro(2, "Ejemplar"), S("1"));
            QCOMPARE(fParametro(1, "Titular"), S("ANA NUEVE"));
        } else {
            const int portada = fIndice("LSoliUnifPortada");
            if (portada >= 0) {
                QCOMPARE(fParametro(portada, "Ejercicio"), S("2020"));
                QCOMPARE(fParametro(portada, "Poblacion"), S("Avila"));
                QCOMPARE(fParametro(portada, "Titular"), S("JUAN NUEVE"));
            }
            const int f = portada + 1;
            QCOMPARE(fParametro(f, "Ejemplar"), S("0"));
            QCOMPARE(fParametro(f + 1, "Ejemplar"), S("1"));
            QCOMPARE(fParametro(f + 1, "Cantidad6"), S("2"));
            QCOMPARE(fParametro(f, "Domicilio"), terceros ? S("Calle Mayor 1 Avila ( AVILA ) ") : QString());
            const int anexo = f + 2;
            QCOMPARE(fParametro(anexo, "Explotacion"), S("99  LA NUEVE"));
            QCOMPARE(fParametro(anexo, "Expediente"), fExp(1));
            QCOMPARE(fParametro(anexo, "Titulo"), S("Primera"));
            if (region != QLatin1String("1")) QCOMPARE(fParametro(anexo, "Tramo3"), S("BANDA 3"));
            QCOMPARE(fParametro(anexo + 1, "Tipo"), S("CEBO"));
        }
        pComparaReferencia(S("solicitud_region_") + region + (terceros ? S("_terceros") : QString()));
    }

    // The bands on the form: one (the others empty, counts "0"), none (no question), five (four named, no counts).
    void bandasDelFormulario_data() {
        QTest::addColumn<int>("bandas");
        QTest::addColumn<QStringList>("lineas");     // Linea1-Linea8
        QTest::addColumn<QStringList>("cantidades"); // Cantidad2-Cantidad5 and Cantidad7-Cantidad10
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("una") << 1 << QStringList{"BANDA 1", "", "", "", "B1", "", "", ""}
                             << QStringList{"1", "0", "0", "0", "1", "0", "0", "0"} << true;
        QTest::newRow("ninguna") << 0 << QStringList(8) << QStringList(8) << false;
        QTest::newRow("cinco") << 5 << QStringList{"BANDA 1", "BANDA 2", "BANDA 3", "BANDA 4", "B1", "B2", "B3", "B4"}
                               << QStringList(8) << true;
    }
    void bandasDelFormulario() {
        QFETCH(int, bandas);
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, cantidades);
        QFETCH(bool, pregunta);
        pBandas(bandas);
        QVERIFY(fFila(fExp(2), "ES01", "D1", "01", 3, "G"));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        int preguntas = 0;
        clsImpresionSolicitud s;
        s.expediente = fExp(2);
        s.desde = S("01/01/2020");
        s.hasta = S("31/12/2020");
        s.animales = S("1");
        s.pideDocumentos = [&](const QString&, QString& r) {
            ++preguntas;
            r = S("1");
            return true;
        };
        pImprimeSolicitudPrima(s);
        const int f = fIndice("LisOfi03");
        QVERIFY(f > 0);
        QCOMPARE(preguntas, pregunta ? 1 : 0);
        QStringList l, c;
        for (int i = 1; i <= 8; ++i) l << fParametro(f, qPrintable(S("Linea") + QString::number(i)));
        for (int i : {2, 3, 4, 5, 7, 8, 9, 10}) c << fParametro(f + 1, qPrintable(S("Cantidad") + QString::number(i)));
        QCOMPARE(l, lineas);
        QCOMPARE(c, cantidades);
        QCOMPARE(fParametro(f, "Cantidad1"), S("1"));
        QCOMPARE(fParametro(f + 1, "Cantidad6"), pregunta ? S("1") : QString());
    }

    // The documents question proposes the grid's count; what is typed goes on both copies, a cancel leaves them empty.
    void documentos_data() {
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("7") << true << S("7");
        QTest::newRow("cancelado") << false << QString();
    }
    void documentos() {
        QFETCH(bool, acepta);
        QFETCH(QString, esperado);
        pTresAnimales();
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion);
        QVERIFY(w);
        auto r = std::make_shared<tRespuesta>();
        guion.pEncola(Boton::Si);
        pRespondeEntrada(S("7"), acepta, r);
        w->TaskPanel->pPulsa(0, 5);
        QCOMPARE(r->vistos, 1);
        QCOMPARE(r->propuesto, S("3"));
        const int f = fIndice("LisOfi03");
        QCOMPARE(fParametro(f, "Cantidad6"), esperado);
        QCOMPARE(fParametro(f + 1, "Cantidad6"), esperado);
    }

    // No animal in the first three bands: the annex list is not built, the sheets still print.
    void anexoSinConstruir_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("impresos");
        QTest::newRow("región 0") << S("0") << QStringList{"LSoliUnifPortada", "LisOfi03", "LisOfi03", "LCenso"};
        QTest::newRow("región 1") << S("1") << QStringList{"LPrSacEx", "LPrSacEx", "LCenso"};
    }
    void anexoSinConstruir() {
        QFETCH(QString, region);
        QFETCH(QStringList, impresos);
        pRegion(qPrintable(region));
        QVERIFY(fFila(fExp(3), "ES01", "D1", "", 50, "G"));
        clsMensajesGuion guion;
        clsImpresionSolicitud s;
        s.expediente = fExp(3);
        s.hasta = S("31/12/2020");
        s.pideDocumentos = [](const QString&, QString& r) { return !(r = S("1")).isEmpty(); };
        guion.pEncola(Boton::Aceptar);
        pImprimeSolicitudPrima(s);
        QCOMPARE(guion.textos(), QStringList{S("No se ha podido generar el Listado de Solicitud de ayudas al Scrificio de Bovinos")});
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        QCOMPARE(fNombres(), impresos);
    }

    // ---- region 2 ----

    void temporalCyL_data() {
        QTest::addColumn<int>("bandas");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("tres grupos") << 3 << QStringList{"1:T1:OP1", "2:T3:OP3"};
        QTest::newRow("un grupo") << 1 << QStringList{"1:T1:OP1"};
        QTest::newRow("sin grupos") << 0 << QStringList{};
    }
    // Three exported animals, one without its operator row; another farm's rows of the number count nothing.
    void temporalCyL() {
        QFETCH(int, bandas);
        QFETCH(QStringList, filas);
        pRegion("2");
        pBandas(bandas);
        QVERIFY(fFila(fExp(5), "T1", "DT", "01", 3, "G1"));
        QVERIFY(fFila(fExp(5), "T2", "DT", "02", 6, "G2"));
        QVERIFY(fFila(fExp(5), "T3", "DT", "03", 10, "G3"));
        QVERIFY(fFila(fExp(5), "U1", "DU", "01", 3, "G1"));
        QVERIFY(fFila(fExp(5), "OTRA", "DT", "01", 3, "G1", "98"));
        QVERIFY(fOperador("G1", "OP1"));
        QVERIFY(fOperador("G3", "OP3"));
        QVERIFY(fOperador("G1", "OP8", "98"));
        bool ok = true;
        clsMensajesGuion guion;
        pGeneraTempCyL(fExp(5), S(""), ok);
        QVERIFY(ok);
        QStringList r;
        for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT NumReg, Codigo01, Operador FROM TempSacriCyL ORDER BY NumReg")))
            r << f.join(S(":"));
        QCOMPARE(r, filas);
        pImprimeAnexo2PS0(fExp(5), QString(), ok, 0, S("01/06/2020"));
        pImprimeAnexo2PS2(fExp(5), QString(), ok, 2, S("01/06/2020"));
        QCOMPARE(fNombres(), (QStringList{"LAnexo2PS0", "LAnexo2PS2"}));
        QCOMPARE(fParametro(0, "Cantidad1"), S("4"));
        QCOMPARE(fParametro(0, "Cantidad2"), S("1"));
        QCOMPARE(fParametro(0, "Linea3"), bandas >= 3 ? S("BANDA 3") : QString());
        QCOMPARE(fParametro(0, "Cantidad3"), bandas >= 1 ? S("1") : QString());
        QCOMPARE(fParametro(0, "Cantidad6"), bandas >= 1 ? S("1") : QString());
        QCOMPARE(fParametro(0, "Cantidad8"), bandas >= 3 ? S("1") : QString());
        QCOMPARE(fParametro(1, "Año"), S("2020"));
        QCOMPARE(guion.dialogos().size(), 0);
        // no animal to a third country: the table empty, the listing prints
        m_informes->informes.clear();
        pGeneraTempCyL(fExp(6), S(""), ok);
        QVERIFY(fFilasTexto(gConFiches2(), S("SELECT NumReg FROM TempSacriCyL")).isEmpty());
        pImprimeAnexo2PS2(fExp(6), QString(), ok, 2, S("01/06/2020"));
        QCOMPARE(fNombres(), QStringList{"LAnexo2PS2"});
    }

    // The documentation dialog: nothing ticked and a blank year; a count box ticked and unticked; chkC2 alone.
    void anexoDocumentacion() {
        {
            frmCDPS d;
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(d.Campo[5]->isEnabled());
            for (int i = 0; i < 5; ++i) QVERIFY(!d.Campo[i]->isEnabled());
            usuario::pClic(d.chkB);
            QCOMPARE(d.Campo[1]->text(), S("0"));
            QVERIFY(d.Campo[1]->isEnabled());
            QCOMPARE(usuario::fFoco(), d.Campo[1]);
            usuario::pTeclea(S("4"));
            QCOMPARE(d.Campo[1]->text(), S("4"));
            usuario::pClic(d.chkB);
            QCOMPARE(d.Campo[1]->text(), QString());
            QVERIFY(!d.Campo[1]->isEnabled());
            usuario::pClic(d.chkC);
            usuario::pClic(d.chkC2);
            QCOMPARE(d.mMarcas, (QStringList{"N", "N", "N", "N", "S", "S", "N"}));
            usuario::pClic(d.chkC2);
            QCOMPARE(d.mMarcas, (QStringList{"N", "N", "N", "N", "S", "N", "N"}));
            usuario::pClic(d.Boton[0]);
            QVERIFY(m_informes->informes.isEmpty());
        }
        frmCDPS d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        usuario::pClic(d.Boton[2]);
        QCOMPARE(fNombres(), QStringList{"LAnexoCDPS"});
        for (const char* m : {"A", "A2", "B", "B2", "C", "C2", "D"}) QCOMPARE(fParametro(0, m), S("N"));
        for (const char* c : {"NumA", "NumB", "NumB2", "NumC", "NumD"}) QCOMPARE(fParametro(0, c), QString());
        QCOMPARE(fParametro(0, "Año"), QString::number(QDate::currentDate().year()));
        QCOMPARE(fParametro(0, "Explotacion"), S("JUAN NUEVE"));
    }

    // ---- the exchange file ----

    void copiaFichero() {
        QVERIFY(fSalida({"ES01", "01/12/2019", "01/06/2020"}));
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        QVERIFY(w);
        pPeriodo(w, "01/01/2020", "31/12/2020");
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::No);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 1);
        QTemporaryDir intercambio;
        w->mCarpetas = QStringList{intercambio.path() + S("/")};
        const QString numero = w->Campo[CampoPrima::Expediente]->text();
        const QString nombre = S("SacriExpte") + numero + S(".Asc");
        const QString origen = QDir(m_datos->fCarpetaPrograma()).filePath(S("PrimasSa/99/") + nombre);
        QFile::remove(origen);

        w->Campo[CampoPrima::Expediente]->clear();
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 4);
        QCOMPARE(guion.textos(), QStringList{S("Debe seleccionar un Fichero con un Doble Click")});

        w->Campo[CampoPrima::Expediente]->setText(numero);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 4);
        QCOMPARE(guion.textos(), (QStringList{S("¿Quiere copiar el fichero generado?"), S("Este Fichero no está creado")}));
        QCOMPARE(guion.dialogos()[1].texto, S("Error en Disquette"));
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));

        QVERIFY(QDir().mkpath(QFileInfo(origen).path()));
        {
            QFile f(origen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("NUEVO\r\n");
        }
        const QString destino = intercambio.filePath(nombre);
        {
            QFile f(destino);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("VIEJO Y MAS LARGO\r\n");
        }
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 4);
        QCOMPARE(guion.textos(), (QStringList{S("¿Quiere copiar el fichero generado?"), S("La operación ha resultado satisfactoria")}));
        QFile f(destino);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("NUEVO\r\n"));
        QCOMPARE(QDir(intercambio.path()).entryList(QDir::Files), QStringList{nombre});

        // no exchange folder: refused, nothing written anywhere
        w->mCarpetas = QStringList(5);
        const QStringList antes = QDir::current().entryList(QDir::Files);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 4);
        QCOMPARE(guion.textos().value(1),
                 S("¡¡No se ha encontrado la ruta de acceso!!\rPor favor, compruebe y vuelva a intentarlo."));
        QCOMPARE(QDir::current().entryList(QDir::Files), antes);
        QFile::remove(origen);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--guarda")) return fGuardaHijo(a);
    return fEjecutaEnMotores<tst_solicitudprimas>(argc, argv);
}

#include "tst_solicitudprimas.moc"
