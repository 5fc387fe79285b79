// A slaughter-premium application saved and printed, on both back-ends: the rows the save writes
// from the grid (driven offscreen from command 1130), a second print of the same number, the
// listing question answered No, the papers of each region with their parameters and their text
// against the committed references, the farm's age bands on the form, the documents question,
// the annex table not built, the regional work table and the documentation dialog, the copy of
// the exchange file, and the save as one unit (a refused row, a process killed before its
// commit). The quality-beef application's save, papers and copy as its twin; the histories of
// both kinds (commands 1141 and 1143): the list, the animals, the bar and its balloon, the reprint
// in each format (the bands by their codes, a farm "05", a print that fails), the copy, the delete
// and the attached-documents dialog.
//
// The program re-invokes itself: tst_solicitudprimas --guarda <folder> <file number> [calidad]
// saves three animals, stopping for good after the second ("animal 2").

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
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
#include "common/Avisos.h"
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
#include "subsidies/HistoricoPrimas.h"
#include "subsidies/ui/CPrimSac.h"
#include "subsidies/ui/frmConsPrimSacCalidad.h"
#include "subsidies/ui/frmLisPrimSacCalidad.h"
#include "masters/Fichas.h"
#include "masters/ui/ADatInte.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmHistor.h"
#include <QComboBox>
#include <QTreeWidget>
#include "platform/ui/xpMenuSupKlimo.h"
#include "framework/ui/xpKlimoToolTip.h"
#include <QToolButton>
#include "platform/TextoFuente.h"

namespace {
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

// A saved row of a quality-beef application.
bool fFilaCalidad(const QString& expediente, const char* codigo, const char* grupo, const char* sexo = "M",
                  const char* idExp = "99") {
    return gConFiches().fEjecuta(S("INSERT INTO HistSacriGanaCalidad (Expediente, Codigo, IdExp, Destino, Grupo, Edad, "
                                   "FecNac, FechaBaja, Peso, GuiaBaja, NumHoja, NumHojaBaja, Sexo, Fecha, Raza) "
                                   "VALUES (?, ?, ?, 'D1', ?, 3, ?, ?, 0, 'G', 1, 5, ?, ?, '01')"),
                                 {expediente, S(codigo), S(idExp), S(grupo), D("01/01/2019"), D("01/06/2020"), S(sexo),
                                  D("10/07/2020")});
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
    QVector<clsAnimalSolicitud> animales{{S("ES01"), 1.0}, {S("ES02"), 2.0}, {S("ES03"), 3.0}};
    int escritas = 0, error = 0;
    QString descripcion;
    const auto avance = [](int hechas, int) {
        if (hechas != 2) return;
        QTextStream salida(stdout);
        salida << "animal 2\n";
        salida.flush();
        QThread::msleep(60000);
    };
    if (a.value(4) == QLatin1String("calidad"))
        fGuardaSolicitudCalidad(a.value(3), {D("01/01/2020"), D("31/12/2020")}, QStringList(6, S("S")), animales,
                                escritas, error, descripcion, avance);
    else
        fGuardaSolicitudPrima(a.value(3), {D("01/01/2020"), D("31/12/2020")}, animales, escritas, error, descripcion,
                              avance);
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
    // The farm's first n bands (entered last to first with `alReves`).
    static void pBandas(int n, bool alReves = false) {
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM GrupoPrimaSacri")));
        const int limites[5][2] = {{1, 4}, {5, 6}, {8, 20}, {21, 30}, {31, 999}};
        for (int j = 0; j < n; ++j) {
            const int i = alReves ? n - 1 - j : j;
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, Descripcion, "
                                            "Abreviatura) VALUES ('99', ?, ?, ?, ?, ?)"),
                                          {QString::number(i + 1).rightJustified(2, QLatin1Char('0')), limites[i][0],
                                           limites[i][1], S("BANDA ") + QString::number(i + 1),
                                           S("B") + QString::number(i + 1)}));
        }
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
    frmLisPrimSacCalidad* fAbreCalidad() { return fAbreComando<frmLisPrimSacCalidad>(m_anfitrion, 1142); }
    static void pPeriodo(APrimSac* w, const char* desde, const char* hasta) {
        w->Campo[CampoPrima::Fecha]->setText(S("D"));
        w->Campo[CampoPrima::Fecha + 1]->setEnabled(true);
        w->Campo[CampoPrima::Fecha + 2]->setEnabled(true);
        w->Campo[CampoPrima::Fecha + 1]->setText(S(desde));
        w->Campo[CampoPrima::Fecha + 2]->setText(S(hasta));
    }
    // Opens the window (the quality-beef one with `calidad`), loads 2020 with "Aceptar" and
    // answers the listing question No.
    APrimSac* fCargada(clsMensajesGuion& guion, bool calidad = false) {
        APrimSac* w = calidad ? fAbreCalidad() : fAbre();
        if (!w) return nullptr;
        pPeriodo(w, "01/01/2020", "31/12/2020");
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::No);
        usuario::pClic(w->Boton[2]);
        return w;
    }
    // The action run with Yes to the question it asks first and `documentos` typed in the
    // documents box (cancelled unless `acepta`): how many boxes came, and what the box proposed.
    static int fConDocumentos(clsMensajesGuion& guion, const std::function<void()>& accion, const QString& documentos,
                              bool acepta, QString* propuesto) {
        auto r = std::make_shared<tRespuesta>();
        guion.pEncola(Boton::Si);
        pRespondeEntrada(documentos, acepta, r);
        accion();
        if (propuesto) *propuesto = r->propuesto;
        return r->vistos;
    }
    // "Imprimir" of the task panel, Yes to the listing question and the documents typed.
    static int pImprimir(APrimSac* w, clsMensajesGuion& guion, const QString& documentos,
                         QString* propuesto = nullptr, bool acepta = true) {
        return fConDocumentos(guion, [w] { w->TaskPanel->pPulsa(0, 5); }, documentos, acepta, propuesto);
    }
    // The three animals of the save: ES01 6 months (band 2), with entry sheet 3, operator and pen
    // date; ES02 7 months (no band), no entry line, no operator, a quote in its remarks; ES03 an
    // exit in September.
    // The documents question answered 7, or cancelled (and what each copy then prints).
    static void pCasosDocumentos() {
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("7") << true << S("7");
        QTest::newRow("cancelado") << false << QString();
    }
    // A file of the test written whole.
    static void pEscribe(const QString& ruta, const QByteArray& datos) {
        QVERIFY(QDir().mkpath(QFileInfo(ruta).path()));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(datos), datos.size());
    }
    // Where the farm's premium files go: the farm's PrimasSa folder below the data folder (below
    // the program folder on the server, whose data folder is a database).
    QString fFicheroPrima(const QString& nombre) const {
        const QString base = m_motor == MotorBD::PostgreSQL ? m_datos->fCarpetaPrograma() : m_datos->fCarpeta();
        return QDir(base).filePath(S("PrimasSa/99/") + nombre);
    }
    static QByteArray fLee(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
    }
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
        pRegistraVentanasRebano();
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
        for (const char* t : {"HistGana", "HistSacriGana", "HistSacriGanaCalidad", "DetOperador"})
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
        for (const char* c : {"ConExptesSacri", "ConExptesCarCal"}) {
            QVERIFY(t.fEjecuta(S("DELETE FROM ") + S(c)));
            QVERIFY(t.fEjecuta(S("INSERT INTO ") + S(c) + S(" (Explotacion, Anio, UltExpediente) VALUES ('99', ?, ?)"),
                               {QString::number(QDate::currentDate().year()), fExp(0)}));
        }
        pRegion("0");
        m_informes->informes.clear();
        frmPrimSacCalidadAdjunt::pReinicia();
    }
    void cleanup() {
        pCierraVentanas<APrimSac>(m_anfitrion);
        pCierraVentanas<CPrimSac>(m_anfitrion);
        pCierraVentanas<frmHistor>(m_anfitrion);
    }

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

    // The application as a user makes it: the period typed, "Aceptar" clicked, ES01's row reached
    // by a click on ES02 and the arrow key, the carcass weights of ES01 and ES02 typed with their
    // decimals, "Imprimir" clicked and the documents typed: the rows saved and the annex carry them.
    void guardaTecleado() {
        pTresAnimales();
        clsMensajesGuion guion;
        APrimSac* w = fAbre();
        QVERIFY(w);
        const auto teclea = [&](int campo, const char* fecha) {
            QVERIFY(w->Campo[campo]->isEnabled());
            usuario::pClic(w->Campo[campo]);
            QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[campo]));
            usuario::pTecla(Qt::Key_A, Qt::ControlModifier);
            usuario::pTeclea(S(fecha));
        };
        teclea(CampoPrima::Fecha + 1, "01/01/2020");
        usuario::pTecla(Qt::Key_Tab);
        teclea(CampoPrima::Fecha + 2, "31/12/2020");
        usuario::pTecla(Qt::Key_Tab);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::No);
        usuario::pClic(w->Boton[2]);
        clsModeloReport* m = w->Grid->fModelo();
        QCOMPARE(m->fNumFilas(), 3);
        // band 2 holds 6 months when the application is saved
        QVERIFY(gConTablas().fEjecuta(S("UPDATE GrupoPrimaSacri SET MesHasta = 6 WHERE Codigo = '02'")));
        // the application closes at the end of June, ES03's exit left out
        teclea(CampoPrima::Fecha + 2, "30/06/2020");
        QVERIFY(usuario::fClicEn(w->Grid, m->fIndiceDe(1, 0)));
        QCOMPARE(w->Campo[CampoPrima::Crotal]->text(), S("ES02"));
        usuario::pTecla(Qt::Key_Up);
        QCOMPARE(w->Campo[CampoPrima::Crotal]->text(), S("ES01"));
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        // the carcass weights typed with their decimals and thousands marks
        const auto pesa = [&](const char* peso) {
            guion.pEncola(Boton::Si);
            QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 3), Qt::LeftButton);
            QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[CampoPrima::Peso]));
            usuario::pTeclea(S(peso));
            usuario::pClic(w->Boton[4]);
        };
        // (a point typed in the weight is the decimal mark: the thousands come from the mask)
        pesa("1250,25");
        QCOMPARE(m->fTexto(0, 7), S("1.250,25"));
        QCOMPARE(m->fValor(0, 7).toDouble(), 1250.25);
        QVERIFY(usuario::fClicEn(w->Grid, m->fIndiceDe(1, 0)));
        QCOMPARE(w->Campo[CampoPrima::Crotal]->text(), S("ES02"));
        pesa("250,5");
        QCOMPARE(m->fTexto(1, 7), S("250,50"));
        QCOMPARE(fConDocumentos(guion, [w] { QTest::mouseClick(w->TaskPanel->fWidgetItem(0, 5), Qt::LeftButton); },
                                S("3"), true, nullptr),
                 1);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Peso FROM HistSacriGana ORDER BY Codigo")),
                 (QVector<QStringList>{{"ES01", "1250.25"}, {"ES02", "250.5"}}));
        QCOMPARE(fNombres().value(0), S("LSoliUnifPortada"));
        // the annex list prints the weight saved of the animal in a band (ES02 is in none)
        const int anexo = fIndice("LPrimSac1");
        QVERIFY(anexo >= 0);
        int paginas = 0;
        const QString texto = m_informes->fTexto(anexo, m_salida.path(), &paginas);
        QVERIFY2(texto.contains(S("ES01               01/12/2019   1.250,25")), qPrintable(texto));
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
        QVector<clsAnimalSolicitud> animales{{S("ES03"), 1.0}};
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

    // The row is the exit line copied column for column, whatever its values: nulls stay null,
    // empty texts empty, dates with a time become their day; the first exit line and the first
    // entry sheet by sheet and line; for both kinds of application.
    void copiaColumnaAColumna_data() {
        QTest::addColumn<bool>("calidad");
        QTest::newRow("sacrificio") << false;
        QTest::newRow("calidad") << true;
    }
    void copiaColumnaAColumna() {
        QFETCH(bool, calidad);
        clsConexionBD& f = gConFiches();
        const QString historia = calidad ? S("HistSacriGanaCalidad") : S("HistSacriGana");
        // ES05: entry lines on sheets 8 and 4 (4 counts), exit lines on sheets 9 and 7 (7 counts,
        // 9 is a later copy with other values); ES06: its only exit line mostly empty
        const auto linea = [&](double hoja, double num, const char* codigo, const char* ab, const QVariantList& resto) {
            QVariantList v{hoja, num, num, S(codigo), S(ab)};
            v << resto;
            return f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, IdExp, FechaAlta, "
                                "CausaAlta, Destino, FecNac, Sexo, Raza, FechaBaja, CausaBaja, Procedencia, Explotacion, "
                                "NumLote, FechaLote, Observa, NumUltHoj, Machos, Hembras, ClavControl, GuiaAlta, "
                                "GuiaBaja, NumAbre) VALUES (?, ?, ?, ?, ?, '99', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                "?, ?, ?, ?, ?, ?, ?)"),
                              v);
        };
        const QVariant nt{QMetaType(QMetaType::QString)}, nd{QMetaType(QMetaType::QDate)},
            nn{QMetaType(QMetaType::Double)};
        const QDateTime conHora(D("03/02/2020"), QTime(17, 45, 10));
        QVERIFY(linea(8, 1, "ES05", "A", {D("01/02/2019"), S("C1"), nt, D("01/01/2019"), S("M"), S("01"), nd, nt, S("D1"),
                                          S("99"), nt, nd, nt, nn, 1.0, 0.0, nt, S("GA"), nt, S("0005")}));
        QVERIFY(linea(4, 2, "ES05", "A", {D("01/02/2019"), S("C1"), nt, D("01/01/2019"), S("M"), S("01"), nd, nt, S("D1"),
                                          S("99"), nt, nd, nt, nn, 1.0, 0.0, nt, S("GA"), nt, S("0005")}));
        QVERIFY(linea(9, 1, "ES05", "B", {D("01/02/2019"), S("XX"), S("D9"), D("01/01/2019"), S("H"), S("02"),
                                          D("20/06/2020"), S("C9"), S("D9"), S("98"), S("L9"), D("01/05/2020"), S("otra"),
                                          2.0, 9.0, 9.0, S("K9"), S("GA"), S("GB-9"), S("0005")}));
        QVERIFY(linea(7, 3, "ES05", "B", {conHora, S("C1"), S(""), D("15/03/2019"), S("M"), S("01"), conHora.addDays(120),
                                          S("C1"), S(""), S("99"), S("L1"), conHora.addDays(10), S("a'b \"c\""), 6.5,
                                          1.0, 0.0, S("K1"), S("GA"), S("GB-1"), S("0005")}));
        QVERIFY(linea(7, 4, "ES06", "B", {nd, nt, nt, D("15/03/2019"), nt, nt, D("01/06/2020"), nt, nt, nt, nt, nd, nt,
                                          nn, nn, nn, nt, nt, nt, nt}));
        QVERIFY(fOperador("GB-1", "OP1"));
        QVector<clsAnimalSolicitud> animales{{S("ES05"), 321.5}, {S("ES06"), std::nullopt}};
        int escritas = 0, error = 0;
        QString descripcion;
        clsPeriodoSolicitud periodo;
        periodo.desde = D("01/01/2020");
        periodo.hasta = D("31/12/2020");
        QVERIFY2(calidad ? fGuardaSolicitudCalidad(fExp(6), periodo, {S("S"), S("N"), S("S"), S("N"), S("S"), S("N")},
                                                   animales, escritas, error, descripcion)
                         : fGuardaSolicitudPrima(fExp(6), periodo, animales, escritas, error, descripcion),
                 qPrintable(descripcion));
        QCOMPARE(escritas, 2);
        // every copied column the same as the exit line's (a null the same as a null)
        const QStringList copiadas{S("CausaAlta"), S("Destino"), S("Codigo"), S("Sexo"), S("Raza"), S("Alta_Baja"),
                                   S("CausaBaja"), S("Procedencia"), S("NumLinea"), S("NumRegis"), S("Explotacion"),
                                   S("NumLote"), S("Observa"), S("NumUltHoj"), S("Machos"), S("Hembras"),
                                   S("ClavControl"), S("GuiaAlta"), S("GuiaBaja"), S("NumAbre")};
        for (const QString& c : copiadas) {
            QVariant n;
            QVERIFY(f.fDameValorV(S("SELECT COUNT(*) FROM ") + historia + S(" s JOIN HistGana h ON h.Codigo = s.Codigo "
                                  "AND h.Alta_Baja = 'B' AND h.NumHoja = s.NumHojaBaja WHERE s.Expediente = ? AND "
                                  "((s.%1 IS NULL AND h.%1 IS NULL) OR s.%1 = h.%1)").arg(c),
                                  {fExp(6)}, n));
            QVERIFY2(n.toInt() == 2, qPrintable(c));
        }
        QCOMPARE(fFilasTexto(f, S("SELECT Codigo, NumHoja, NumHojaBaja, FechaAlta, FecNac, FechaBaja, FechaLote, Edad, Peso "
                                  "FROM ") + historia + S(" ORDER BY Codigo")),
                 (QVector<QStringList>{{"ES05", "4", "7", "03/02/2020", "15/03/2019", "02/06/2020", "13/02/2020", "14",
                                        "321.5"},
                                       {"ES06", "0", "7", "", "15/03/2019", "01/06/2020", "", "14", "0"}}));
        // no time is kept, and what is empty stays empty rather than null
        QVariant n;
        QVERIFY(f.fDameValorV(S("SELECT COUNT(*) FROM ") + historia + S(" WHERE Codigo = 'ES05' AND Destino = '' AND "
                              "Procedencia = '' AND FechaAlta = ? AND FechaBaja = ? AND FechaLote = ?"),
                              {D("03/02/2020"), D("02/06/2020"), D("13/02/2020")}, n));
        QCOMPARE(n.toInt(), 1);
        QVERIFY(f.fDameValorV(S("SELECT COUNT(*) FROM ") + historia + S(" WHERE Codigo = 'ES06' AND FechaAlta IS NULL AND "
                              "FechaLote IS NULL AND Destino IS NULL AND NumUltHoj IS NULL AND Observa IS NULL"),
                              {}, n));
        QCOMPARE(n.toInt(), 1);
        if (!calidad)
            QCOMPARE(fFilasTexto(f, S("SELECT Codigo, Operador FROM HistSacriGana ORDER BY Codigo")),
                     (QVector<QStringList>{{"ES05", "OP1"}, {"ES06", ""}}));
    }

    // A refused third row, and a process killed before its commit: the table as it was, nothing
    // printed; for both kinds of application.
    void todoONada_data() {
        QTest::addColumn<bool>("calidad");
        QTest::newRow("sacrificio") << false;
        QTest::newRow("carne de calidad") << true;
    }
    void todoONada() {
        QFETCH(bool, calidad);
        const QString tabla = calidad ? S("HistSacriGanaCalidad") : S("HistSacriGana");
        for (const char* c : {"ES01", "ES02", "ES03"}) QVERIFY(fSalida({c, "01/12/2019", "01/06/2020"}));
        QVERIFY(calidad ? fFilaCalidad(fExp(8), "VIEJO", "01") : fFila(fExp(8), "VIEJO", "D1", "01", 3, "G"));
        const QString todo = S("SELECT * FROM ") + tabla + S(" ORDER BY Codigo");
        const QVector<QStringList> antes = fFilasTexto(gConFiches(), todo);
        QVERIFY(fRechazaEscrituras(gConFiches(), tabla, S("INSERT"), S("NEW.Codigo = 'ES03'")));
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion, calidad);
        QVERIFY(w);
        QCOMPARE(w->fCodigosGrid(), (QStringList{"ES01", "ES02", "ES03"}));
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 5);
        pQuitaRechazo(gConFiches(), tabla);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QCOMPARE(fFilasTexto(gConFiches(), todo), antes);
        QVERIFY(m_informes->informes.isEmpty());

        pCierraVentanas<APrimSac>(m_anfitrion);
        QObject padre;
        auto* p = new QProcess(&padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumentos{S("--guarda"), m_datos->fCarpeta(), fExp(9)};
        if (calidad) argumentos << S("calidad");
        p->start(QCoreApplication::applicationFilePath(), argumentos);
        QVERIFY2(fEsperaLinea(p, "animal 2"), "the child did not reach its second animal");
        p->kill();
        p->waitForFinished(10000);
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        QCOMPARE(fFilasTexto(gConFiches(), todo), antes);
        QVERIFY(m_informes->informes.isEmpty());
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
    void documentos_data() { pCasosDocumentos(); }
    void documentos() {
        QFETCH(bool, acepta);
        QFETCH(QString, esperado);
        pTresAnimales();
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion);
        QVERIFY(w);
        QString propuesto;
        QCOMPARE(pImprimir(w, guion, S("7"), &propuesto, acepta), 1);
        QCOMPARE(propuesto, S("3"));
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
        // the notices reach the window between the prints, each group as it arises
        QList<clsDialogo> avisos;
        QStringList impresosAntes;
        s.pAvisos = [&](clsAvisos& a) {
            avisos += a.fSuelta();
            impresosAntes = fNombres();
        };
        pImprimeSolicitudPrima(s);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos[0].mensaje, S("No se ha podido generar el Listado de Solicitud de ayudas al Scrificio de Bovinos"));
        QCOMPARE(avisos[0].titulo, S("ERROR"));
        QCOMPARE(avisos[0].icono, Icono::Error);
        // told after the forms, before the sheets
        QCOMPARE(impresosAntes, impresos.mid(0, impresos.size() - 1));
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
        clsAvisos avisos;
        clsMensajesGuion guion;
        pGeneraTempCyL(fExp(5), S(""), ok, avisos);
        QVERIFY(ok);
        QStringList r;
        for (const QStringList& f : fFilasTexto(gConFiches2(), S("SELECT NumReg, Codigo01, Operador FROM TempSacriCyL ORDER BY NumReg")))
            r << f.join(S(":"));
        QCOMPARE(r, filas);
        // the papers print: no listing error handed on
        clsAvisos errores;
        const auto avisa = [&](clsAvisos& a) { errores.pAnade(a); };
        pImprimeAnexo2PS0(fExp(5), QString(), ok, 0, S("01/06/2020"), avisa);
        pImprimeAnexo2PS2(fExp(5), QString(), ok, 2, S("01/06/2020"), avisa);
        QVERIFY(errores.fVacio());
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
        pGeneraTempCyL(fExp(6), S(""), ok, avisos);
        QVERIFY(fFilasTexto(gConFiches2(), S("SELECT NumReg FROM TempSacriCyL")).isEmpty());
        pImprimeAnexo2PS2(fExp(6), QString(), ok, 2, S("01/06/2020"), avisa);
        QVERIFY(errores.fVacio());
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

    // The copy of both application windows, with the messages of each: without a number, without
    // the file, done over an older copy, without an exchange folder.
    void copiaFichero_data() {
        QTest::addColumn<bool>("calidad");
        QTest::addColumn<QString>("tituloSinNumero");
        QTest::addColumn<int>("iconoSinNumero");
        QTest::addColumn<QString>("textoSinNumero");
        QTest::addColumn<QString>("textoSinFichero");
        QTest::addColumn<QString>("textoHecho");
        QTest::newRow("sacrificio") << false << S("ATENCIÓN") << int(Icono::Aviso) << QString() << S("Error en Disquette")
                                    << QString();
        QTest::newRow("carne de calidad") << true << S("ERROR") << int(Icono::Error) << S("Disquette") << QString()
                                          << S(" ");
    }
    void copiaFichero() {
        QFETCH(bool, calidad);
        QFETCH(QString, tituloSinNumero);
        QFETCH(int, iconoSinNumero);
        QFETCH(QString, textoSinNumero);
        QFETCH(QString, textoSinFichero);
        QFETCH(QString, textoHecho);
        QVERIFY(fSalida({"ES01", "01/12/2019", "01/06/2020"}));
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion, calidad);
        QVERIFY(w);
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 1);
        QTemporaryDir intercambio;
        w->mCarpetas = QStringList{intercambio.path() + S("/")};
        const QString numero = w->Campo[CampoPrima::Expediente]->text();
        const QString nombre = S("SacriExpte") + numero + S(".Asc");
        const QString origen = fFicheroPrima(nombre);
        // the folder the installation made for the farm's applications
        if (m_motor == MotorBD::SQLite) QVERIFY(QFileInfo(QFileInfo(origen).path()).isDir());
        QFile::remove(origen);

        w->Campo[CampoPrima::Expediente]->clear();
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 4);
        QCOMPARE(guion.textos(), QStringList{S("Debe seleccionar un Fichero con un Doble Click")});
        QCOMPARE(guion.dialogos()[0].titulo, tituloSinNumero);
        QCOMPARE(guion.dialogos()[0].icono, iconoSinNumero);
        QCOMPARE(guion.dialogos()[0].texto, textoSinNumero);

        w->Campo[CampoPrima::Expediente]->setText(numero);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 4);
        QCOMPARE(guion.textos(), (QStringList{S("¿Quiere copiar el fichero generado?"), S("Este Fichero no está creado")}));
        QCOMPARE(guion.dialogos()[1].texto, textoSinFichero);
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));

        pEscribe(origen, "NUEVO\r\n");
        const QString destino = intercambio.filePath(nombre);
        pEscribe(destino, "VIEJO Y MAS LARGO\r\n");
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        w->TaskPanel->pPulsa(0, 4);
        QCOMPARE(guion.textos(), (QStringList{S("¿Quiere copiar el fichero generado?"), S("La operación ha resultado satisfactoria")}));
        QCOMPARE(guion.dialogos()[1].texto, textoHecho);
        QCOMPARE(fLee(destino), QByteArray("NUEVO\r\n"));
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

    // ---- the quality-beef application ----

private:
    static QString fParametros(const std::shared_ptr<clsInformePreparado>& i, const QStringList& nombres) {
        QStringList r;
        for (const QString& n : nombres) r << (i ? i->motor.parametros.value(n).toString() : S("<sin informe>"));
        return r.join(S("|"));
    }

private slots:

    // Three animals loaded for 2020, the application closed at the end of June, the slaughter
    // request and a certificate ticked: all three saved (ES03's exit in September too) with the
    // period typed and the same six flags; the papers of each region with the boxes as "1"/"0",
    // no documents question, both annex copies (region 0 with its cover; regions 1 and 2 on the
    // Extremadura forms, no cover).
    void guardaCalidad_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("impresos");
        const QStringList otras{"LPrSacEx", "LPrSacEx", "LPrSa1Ex", "LPrSa1Ex", "LCenso"};
        QTest::newRow("región 0") << S("0")
            << QStringList{"LSoliUnifPortada", "LSoliPrim2006", "LSoliPrim2006", "LSoliPrim2006Anexo",
                           "LSoliPrim2006Anexo", "LCenso"};
        QTest::newRow("región 1") << S("1") << otras;
        QTest::newRow("región 2") << S("2") << otras;
    }
    void guardaCalidad() {
        QFETCH(QString, region);
        QFETCH(QStringList, impresos);
        pRegion(qPrintable(region));
        pTresAnimales();
        clsMensajesGuion guion;
        auto* w = qobject_cast<frmLisPrimSacCalidad*>(fCargada(guion, true));
        QVERIFY(w);
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 3);
        QCOMPARE(guion.dialogos().value(0).icono, Icono::Aviso);
        QCOMPARE(guion.dialogos().value(1).botonDefecto, Boton::No);
        usuario::pClic(w->chkBovSac);
        usuario::pClic(w->chkCertif);
        w->Campo[CampoPrima::Fecha + 2]->setText(S("30/06/2020"));
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        auto r = std::make_shared<tRespuesta>();
        pRespondeEntrada(S("9"), true, r, 10);
        w->TaskPanel->pPulsa(0, 5);
        // the box would have come while the print ran; let the watcher run out before the next test
        QTest::qWait(400);
        QCOMPARE(guion.textos(), QStringList{S("¿Quiere listar los animales que tiene en pantalla?")});
        QCOMPARE(r->vistos, 0);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, FechaD, FechaH, BovinoSac, FotocLibro, CertiMata, CopiaCerti, "
                                             "CarneCalidad, IdentifIndiv, IdExp FROM HistSacriGanaCalidad ORDER BY Codigo")),
                 (QVector<QStringList>{{"ES01", "01/01/2020", "30/06/2020", "S", "N", "S", "N", "N", "N", "99"},
                                       {"ES02", "01/01/2020", "30/06/2020", "S", "N", "S", "N", "N", "N", "99"},
                                       {"ES03", "01/01/2020", "30/06/2020", "S", "N", "S", "N", "N", "N", "99"}}));
        QVERIFY(fFilasSolicitud().isEmpty());
        QCOMPARE(fNombres(), impresos);
        const auto& i = m_informes->informes;
        const int f = region == QLatin1String("0") ? 1 : 0;  // the first copy of the form
        const QStringList marcas{"BovSac", "FotLibro", "CertMata", "CopiaCert", "CarneCalidad", "IdenIndiv"};
        QCOMPARE(fParametros(i[f], marcas), S("1|0|1|0|0|0"));
        QCOMPARE(fParametros(i[f + 1], marcas), S("1|0|1|0|0|0"));
        QCOMPARE(fParametros(i[f + 1], {S("Ejemplar"), S("Cantidad1"), S("Cantidad3"), S("Cantidad4"), S("Cantidad6"),
                                        S("Explotacion"), S("Titular")}),
                 S("1|3|2|1||LA NUEVE|JUAN NUEVE"));
        QVERIFY(!i[f]->motor.parametros.contains(S("Domicilio")) || fParametro(f, "Domicilio").isEmpty());
        QCOMPARE(fParametros(i[f + 2], {S("Ejemplar"), S("Numero"), S("Explotacion"), S("Expediente"), S("FechaHasta"),
                                        S("Tramo1")}),
                 S("0|JUAN NUEVE|LA NUEVE|") + fExp(1) + S("|30/06/2020|"));
        QCOMPARE(fParametro(f + 3, "Ejemplar"), S("1"));
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT UltExpediente FROM ConExptesCarCal")),
                 (QVector<QStringList>{{fExp(1)}}));
        if (region != QLatin1String("2")) pComparaReferencia(S("calidad_region_") + region);
    }

    // A farm whose first three bands are not counted (an upper limit missing), its animal in the
    // fourth: the work table empty, both annex copies still print.
    void calidadSinBandas() {
        pBandas(4);
        QVERIFY(gConTablas().fEjecuta(S("UPDATE GrupoPrimaSacri SET MesHasta = NULL WHERE Codigo <> '04'")));
        QVERIFY(fSalida({"ES01", "01/01/2018", "01/06/2020"}));
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion, true);
        QVERIFY(w);
        QCOMPARE(w->fCodigosGrid(), QStringList{"ES01"});
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        w->TaskPanel->pPulsa(0, 5);
        QCOMPARE(guion.textos(), QStringList{S("¿Quiere listar los animales que tiene en pantalla?")});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Grupo FROM HistSacriGanaCalidad")),
                 (QVector<QStringList>{{"ES01", "04"}}));
        QCOMPARE(fNombres(), (QStringList{"LSoliUnifPortada", "LSoliPrim2006", "LSoliPrim2006", "LSoliPrim2006Anexo",
                                          "LSoliPrim2006Anexo", "LCenso"}));
        QVERIFY(fFilasTexto(gConFiches2(), S("SELECT NumReg FROM TempSacriCalidad")).isEmpty());
        QCOMPARE(fParametro(2, "Cantidad5"), S("1"));
    }

    // A farm without any band (its application saved before they went): the work table empty,
    // both annex copies still print, no question.
    void calidadSinNingunaBanda() {
        pBandas(0);
        QVERIFY(fFilaCalidad(fExp(3), "ES01", ""));
        clsMensajesGuion guion;
        clsImpresionSolicitud s;
        s.expediente = fExp(3);
        s.hasta = S("31/12/2020");
        s.animales = S("1");
        pImprimeSolicitudCalidad(s, QVector<bool>(6, false));
        QCOMPARE(guion.dialogos().size(), 0);
        QCOMPARE(fNombres(), (QStringList{"LSoliUnifPortada", "LSoliPrim2006", "LSoliPrim2006", "LSoliPrim2006Anexo",
                                          "LSoliPrim2006Anexo", "LCenso"}));
        QVERIFY(fFilasTexto(gConFiches2(), S("SELECT NumReg FROM TempSacriCalidad")).isEmpty());
    }

    // ---- the histories ----

private:
    template <class T>
    T* fHistorico(long comando) {
        auto* h = fAbreComando<T>(m_anfitrion, comando);
        QCoreApplication::processEvents();
        return h;
    }
    // A click on the row of the list that holds the file number and date.
    static bool fEligeFila(CPrimSac* h, const QString& expediente, const QString& fecha = QString()) {
        clsModeloReport* m = h->Lineas->fModelo();
        for (int i = 0; i < m->fNumFilas(); ++i)
            if (m->fTexto(i, 0) == expediente && (fecha.isEmpty() || m->fTexto(i, 1) == fecha))
                return usuario::fClicEn(h->Lineas, m->fIndiceDe(i, 0));
        return false;
    }
    static void pPulsa(CPrimSac* h, int boton) { usuario::pClic(h->xpMenuSupKlimo1->fBoton(boton)); }
    // The history of the command once it lists `filas` rows, with the row of the number clicked;
    // nullptr when it does not come to that.
    template <class T = CPrimSac>
    T* fHistoricoEnFila(long comando, const QString& expediente, int filas = 1) {
        T* h = fHistorico<T>(comando);
        if (!h || !QTest::qWaitFor([&] { return h->Lineas->fModelo()->fNumFilas() == filas; })) return nullptr;
        return fEligeFila(h, expediente) ? h : nullptr;
    }
    // "Lista de nuevo" on the bar, Yes to its question and the documents typed.
    static int pReimprime(CPrimSac* h, clsMensajesGuion& guion, const QString& documentos, bool acepta = true) {
        return fConDocumentos(guion, [h] { pPulsa(h, 1); }, documentos, acepta, nullptr);
    }

private slots:

    // No application: the message, and the window closes by itself.
    void historicoSinRegistros() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        QPointer<CPrimSac> h = fHistorico<CPrimSac>(1141);
        QVERIFY(h);
        QTRY_COMPARE(guion.textos(), QStringList{S("No existen registros para consultar")});
        QCOMPARE(guion.dialogos()[0].titulo, S("ERROR"));
        QTRY_VERIFY(!h || !h->isVisible());
    }

    // A number saved on two dates: two rows, each with the counts of all its rows; a click shows
    // the animals with the breed's name, "Ordenar por Fecha" orders them by exit; a double click
    // opens the animal's history card.
    void historicoLista() {
        QVERIFY(fFila(fExp(4), "ES02", "D1", "01", 3, "G"));
        QVERIFY(fFila(fExp(4), "ES01", "D1", "01", 3, "G"));
        QVERIFY(fFila(fExp(4), "ES03", "D1", "01", 3, "G"));
        QVERIFY(fFila(fExp(4), "OTRA", "D1", "01", 3, "G", "98"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGana SET Sexo = 'M', Raza = '01', Fecha = ?"), {D("01/07/2020")}));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGana SET Sexo = 'H', Raza = 'ZZ', Fecha = ?, FechaBaja = ? "
                                        "WHERE Codigo = 'ES03'"),
                                      {D("03/07/2020"), D("01/05/2020")}));
        clsMensajesGuion guion;
        CPrimSac* h = fHistorico<CPrimSac>(1141);
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), S("Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio"));
        QTRY_COMPARE(h->Lineas->fModelo()->fNumFilas(), 2);
        clsModeloReport* m = h->Lineas->fModelo();
        QCOMPARE((QStringList{m->fTexto(0, 0), m->fTexto(0, 1), m->fTexto(0, 2), m->fTexto(0, 3), m->fTexto(0, 4)}),
                 (QStringList{fExp(4), "03/07/2020", "2", "1", "3"}));
        QCOMPARE(m->fTexto(1, 1), S("01/07/2020"));
        QCOMPARE(m->fTexto(1, 4), S("3"));
        QVERIFY(h->optOrden[1]->isChecked());
        QVERIFY(fEligeFila(h, fExp(4), S("01/07/2020")));
        QCOMPARE(h->lLista->topLevelItemCount(), 3);
        QCOMPARE(h->lLista->topLevelItem(0)->text(0), S("ES01"));
        QCOMPARE(h->lLista->topLevelItem(0)->text(5), S("Avileña"));
        QCOMPARE(h->lLista->topLevelItem(2)->text(5), S("ZZ"));
        usuario::pClic(h->optOrden[0]);
        QVERIFY(fEligeFila(h, fExp(4), S("03/07/2020")));
        QCOMPARE(h->lLista->topLevelItem(0)->text(0), S("ES03"));
        QCOMPARE(guion.dialogos().size(), 0);
        QTreeWidget* l = h->lLista;
        const QRect celda = l->visualItemRect(l->topLevelItem(1));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, celda.center());
        QTRY_VERIFY(fVentanaAbierta<frmHistor>());
        QCOMPARE(fVentanaAbierta<frmHistor>()->ElCodigo, S(" And Codigo = 'ES01'"));
    }

    // The reprint in each format: the copies, the templates and the work table of the region.
    void reimpresion_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("formato");
        QTest::addColumn<QStringList>("impresos");
        QTest::newRow("Castilla-La Mancha") << S("0") << 0
            << QStringList{"LSoliUnifPortada", "LisOfi03", "LisOfi03", "LPrimSac1", "LCenso"};
        QTest::newRow("Junta de Extremadura") << S("1") << 1
            << QStringList{"LPrSacEx", "LPrSacEx", "LPrSacEx", "LPrSacEx", "LPrSa1Ex", "LPrSa1Ex", "LPrSa1Ex", "LCenso"};
        QTest::newRow("Castilla y León") << S("2") << 2
            << QStringList{"LAnexoCDPS", "LAnexo2PS0", "LAnexo2PS0", "LAnexo2PS2"};
    }
    void reimpresion() {
        QFETCH(QString, region);
        QFETCH(int, formato);
        QFETCH(QStringList, impresos);
        pRegion(qPrintable(region));
        QVERIFY(fFila(fExp(5), "ES01", "DT", "01", 3, "G1"));
        QVERIFY(fFila(fExp(5), "ES02", "DU", "02", 6, "G2"));
        QVERIFY(fOperador("G1", "OP1"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGana SET Fecha = ?, FechaD = ?, FechaH = ?, Sexo = 'M'"),
                                      {D("01/07/2020"), D("01/01/2020"), D("30/06/2020")}));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(5));
        QVERIFY(h);
        QCOMPARE(h->CmbFormato->currentIndex(), formato);
        QCOMPARE(h->chkTerceros->isHidden(), formato != 0);
        guion.pEncola(Boton::Si);
        guion.pRespondeSiempre(Boton::Aceptar);
        auto r = std::make_shared<tRespuesta>();
        if (region == QLatin1String("2"))
            pAceptaCDPS();
        else
            pRespondeEntrada(S("7"), true, r);
        pPulsa(h, 1);
        QCOMPARE(guion.textos().value(0), S("¿Quiere Listar el Expediente seleccionado?"));
        QCOMPARE(guion.dialogos()[0].icono, Icono::Informacion);
        QCOMPARE(fNombres(), impresos);
        if (formato == 2) {
            // the listing is the exported animal of TempSacriCyL; no register-book sheets
            QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT NumReg, Codigo01, Operador FROM TempSacriCyL")),
                     (QVector<QStringList>{{"1", "ES01", "OP1"}}));
            QCOMPARE(fParametro(1, "Ejemplar"), S("0"));
            QCOMPARE(fParametro(2, "Ejemplar"), S("1"));
            QCOMPARE(fParametro(1, "Año"), S("2020"));
            return;
        }
        QCOMPARE(r->vistos, 1);
        QCOMPARE(r->propuesto, S("2"));
        const int f = fIndice(formato == 1 ? "LPrSacEx" : "LisOfi03");
        const int copias = formato == 1 ? 4 : 2;
        for (int c = 0; c < copias; ++c) {
            QCOMPARE(fParametro(f + c, "Ejemplar"), QString::number(c));
            QCOMPARE(fParametro(f + c, "Cantidad6"), S("7"));
        }
        QCOMPARE(fParametro(f, "Titular"), S("JUAN NUEVE"));
        QCOMPARE(fParametro(f, "Explotacion"), S("LA NUEVE"));
        QCOMPARE(fParametro(f, "Cantidad1"), S("2"));
        const int l = f + copias;
        QCOMPARE(fParametro(l, "Explotacion"), S("99  LA NUEVE"));
        QCOMPARE(fParametro(l, "FechaDesde"), S("01/01/2020"));
        QCOMPARE(fParametro(l, "FechaHasta"), S("30/06/2020"));
        QCOMPARE(fParametro(l, "Año"), S("2020"));
        QCOMPARE(fParametro(l, "Titulo"), QString());
        QCOMPARE(fParametro(l, "Tramo1"), formato == 0 ? S("BANDA 1") : QString());
    }

    // The bands on the reprinted form: three (the fourth empty, its counts "0"), five (no counts);
    // without a period the year is the row's.
    void reimpresionBandas_data() {
        QTest::addColumn<int>("bandas");
        QTest::addColumn<QStringList>("valores");  // Linea4, Linea8, Cantidad2, Cantidad5, Cantidad10
        QTest::newRow("tres") << 3 << QStringList{"", "", "1", "0", "0"};
        QTest::newRow("cinco") << 5 << QStringList{"BANDA 4", "B4", "", "", ""};
    }
    void reimpresionBandas() {
        QFETCH(int, bandas);
        QFETCH(QStringList, valores);
        pBandas(bandas);
        QVERIFY(fFila(fExp(6), "ES01", "D1", "01", 3, "G"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGana SET FechaD = NULL, FechaH = NULL, Fecha = ?"),
                                      {D("01/07/2020")}));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(6));
        QVERIFY(h);
        QCOMPARE(pReimprime(h, guion, S("1")), 1);
        QCOMPARE(guion.dialogos().size(), 1);
        const int f = fIndice("LisOfi03");
        QVERIFY(f >= 0);
        QStringList v;
        for (const char* n : {"Linea4", "Linea8", "Cantidad2", "Cantidad5", "Cantidad10"}) v << fParametro(f, n);
        QCOMPARE(v, valores);
        QCOMPARE(fParametro(0, "Ejercicio"), S("2020"));
    }

    // The annex's work table cannot be filled on a reprint: its error, then the listing left out
    // as the window tells it (title "ATENCIÓN"), and the rest of the papers still printed.
    void reimpresionSinTemporal() {
        pBandas(3);
        QVERIFY(fFila(fExp(6), "ES01", "D1", "01", 3, "G"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGana SET Fecha = ?"), {D("01/07/2020")}));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(6));
        QVERIFY(h);
        QCOMPARE(pReimprime(h, guion, S("1")), 1);
        QCOMPARE(guion.dialogos().size(), 1);
        // the work table is there now: its rows are refused from here on
        QVERIFY(fRechazaEscrituras(gConFiches2(), S("TempSacri"), S("INSERT")));
        guion.pLimpia();
        guion.pRespondeSiempre(Boton::Aceptar);
        pReimprime(h, guion, S("1"));
        pQuitaRechazo(gConFiches2(), S("TempSacri"));
        const QList<clsDialogo>& d = guion.dialogos();
        QVERIFY2(d.size() >= 3, qPrintable(guion.textos().join(S(" | "))));
        QCOMPARE(d[1].mensaje, S("No se ha podido generar el temporal de sacrificio. Este listado se omitirá"));
        QCOMPARE(d[2].mensaje, S("El listado de Primas de Sacrificio se omitirá."));
        QCOMPARE(d[2].titulo, S("ATENCIÓN"));
        QCOMPARE(d[2].icono, Icono::Aviso);
    }

    // Bands entered last to first: the reprinted form, the annex and its work table take them by
    // their codes.
    void bandasPorCodigo() {
        pBandas(3, true);
        QVERIFY(fFila(fExp(17), "ES01", "D1", "01", 3, "G"));
        QVERIFY(fFila(fExp(17), "ES02", "D1", "03", 10, "G"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGana SET Fecha = ?"), {D("01/07/2020")}));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(17));
        QVERIFY(h);
        QCOMPARE(pReimprime(h, guion, S("2")), 1);
        const int f = fIndice("LisOfi03");
        QVERIFY(f >= 0);
        QStringList v;
        for (const char* n : {"Linea1", "Linea2", "Linea3", "Linea5", "Cantidad2", "Cantidad3", "Cantidad4"})
            v << fParametro(f, n);
        QCOMPARE(v, (QStringList{"BANDA 1", "BANDA 2", "BANDA 3", "B1", "1", "0", "1"}));
        QCOMPARE(fParametro(fIndice("LPrimSac1"), "Tramo1"), S("BANDA 1"));
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT Codigo01, Codigo03 FROM TempSacri ORDER BY NumReg")),
                 (QVector<QStringList>{{"ES01", "ES02"}}));
    }

    // The documents question: 7 typed on the first copy goes on every copy; cancelled, on none.
    void reimpresionDocumentos_data() { pCasosDocumentos(); }
    void reimpresionDocumentos() {
        QFETCH(bool, acepta);
        QFETCH(QString, esperado);
        pRegion("1");
        QVERIFY(fFila(fExp(7), "ES01", "D1", "01", 3, "G"));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(7));
        QVERIFY(h);
        guion.pRespondeSiempre(Boton::Aceptar);
        QCOMPARE(pReimprime(h, guion, S("7"), acepta), 1);
        for (int c = 0; c < 4; ++c) QCOMPARE(fParametro(c, "Cantidad6"), esperado);
    }

    // "Prima de Terceros Paises" ticked, then the format changed: hidden, neither the 2010
    // templates nor the address; back on format 0 it prints them.
    void reimpresionTerceros() {
        QVERIFY(fFila(fExp(8), "ES01", "D1", "01", 3, "G"));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(8));
        QVERIFY(h);
        QVERIFY(!h->chkTerceros->isHidden());
        usuario::pClic(h->chkTerceros);
        QVERIFY(usuario::fEligeConRaton(h->CmbFormato, 1));
        QVERIFY(h->chkTerceros->isHidden());
        guion.pRespondeSiempre(Boton::Si);
        QCOMPARE(pReimprime(h, guion, S("1")), 1);
        QVERIFY(!fNombres().contains(S("LSoliUni2010")) && !fNombres().contains(S("LPrimSac2010")));
        QCOMPARE(fParametro(fIndice("LPrSacEx"), "Domicilio"), QString());
        m_informes->informes.clear();
        QVERIFY(usuario::fEligeConRaton(h->CmbFormato, 0));
        QVERIFY(!h->chkTerceros->isHidden() && h->chkTerceros->isChecked());
        QCOMPARE(pReimprime(h, guion, S("1")), 1);
        QCOMPARE(fNombres(), (QStringList{"LSoliUnifPortada", "LSoliUni2010", "LSoliUni2010", "LPrimSac2010", "LCenso"}));
        QCOMPARE(fParametro(1, "Domicilio"), S("Calle Mayor 1 Avila ( AVILA ) "));
    }

    // The first print of a region-0 application and its reprint from the history, page by page.
    void reimpresionIgualImpresion() {
        QVERIFY(fEntrada("ES01", 3));
        QVERIFY(fSalida({"ES01", "01/12/2019", "01/06/2020", 5, "GB-1"}));
        QVERIFY(fSalida({"ES02", "01/01/2020", "02/06/2020", 6, "GB-2"}));
        clsMensajesGuion guion;
        APrimSac* w = fCargada(guion);
        QVERIFY(w);
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 2);
        guion.pLimpia();
        QCOMPARE(pImprimir(w, guion, S("2")), 1);
        const auto textos = [this] {
            QStringList r;
            for (int i = 0; i < m_informes->informes.size(); ++i) {
                int p = 0;
                r << m_informes->fTexto(i, m_salida.path(), &p) + S("#") + QString::number(p);
            }
            return r;
        };
        const QStringList impresos = fNombres();
        const QStringList primera = textos();
        QCOMPARE(impresos, (QStringList{"LSoliUnifPortada", "LisOfi03", "LisOfi03", "LPrimSac1", "LCenso"}));
        pCierraVentanas<APrimSac>(m_anfitrion);
        m_informes->informes.clear();
        CPrimSac* h = fHistoricoEnFila(1141, fExp(1));
        QVERIFY(h);
        guion.pLimpia();
        QCOMPARE(pReimprime(h, guion, S("2")), 1);
        QCOMPARE(fNombres(), impresos);
        const QStringList segunda = textos();
        for (int i = 0; i < primera.size(); ++i) QCOMPARE(segunda.value(i), primera[i]);
    }

    // Delete: No at the third question leaves everything; Yes three times removes the number of
    // this farm only. The quality history proposes No and removes only its own rows.
    void borraHistorico() {
        QVERIFY(fFila(fExp(9), "ES01", "D1", "01", 3, "G"));
        QVERIFY(fFila(fExp(9), "ES02", "D1", "01", 3, "G"));
        QVERIFY(fFila(fExp(10), "ES03", "D1", "01", 3, "G"));
        QVERIFY(fFila(fExp(9), "OTRA", "D1", "01", 3, "G", "98"));
        QVERIFY(fFilaCalidad(fExp(9), "ES01", "01"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGana SET Fecha = ?"), {D("01/07/2020")}));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(9), 2);
        QVERIFY(h);
        guion.pEncolaVarias(2, Boton::Si);
        guion.pEncola(Boton::No);
        pPulsa(h, 3);
        const QString tercera = S("¿Confirme la eliminación del Histórico de Primas de Sacrificio  el Expediente ") +
                                fExp(9) + S("?");
        QCOMPARE(guion.textos().value(2), tercera);
        QCOMPARE(guion.dialogos()[2].botonDefecto, 0);
        const QString cuenta = S("SELECT IdExp, COUNT(*) FROM HistSacriGana GROUP BY IdExp ORDER BY IdExp");
        QCOMPARE(fFilasTexto(gConFiches(), cuenta), (QVector<QStringList>{{"98", "1"}, {"99", "3"}}));
        QVERIFY(fEligeFila(h, fExp(9)));
        guion.pLimpia();
        guion.pEncolaVarias(3, Boton::Si);
        pPulsa(h, 3);
        QCOMPARE(guion.textos().size(), 3);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT IdExp, Expediente FROM HistSacriGana ORDER BY IdExp")),
                 (QVector<QStringList>{{"98", fExp(9)}, {"99", fExp(10)}}));
        QCOMPARE(h->Lineas->fModelo()->fNumFilas(), 1);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo FROM HistSacriGanaCalidad")), QVector<QStringList>{{"ES01"}});

        // the quality history: No proposed, only its own rows go
        QVERIFY(fFilaCalidad(fExp(9), "ES02", "01"));
        CPrimSac* c = fHistoricoEnFila<frmConsPrimSacCalidad>(1143, fExp(9));
        QVERIFY(c);
        QVERIFY(!c->findChild<QCheckBox*>(S("chkTerceros")));
        QCOMPARE(c->CmbFormato->count(), 1);
        guion.pLimpia();
        guion.pEncolaVarias(3, Boton::Si);
        guion.pRespondeSiempre(Boton::Aceptar);
        pPulsa(c, 3);
        QCOMPARE(guion.dialogos().size(), 4);
        for (int i = 0; i < 3; ++i) QCOMPARE(guion.dialogos()[i].botonDefecto, Boton::No);
        QCOMPARE(guion.textos().value(3), S("No existen registros para consultar"));
        QVERIFY(fFilasTexto(gConFiches(), S("SELECT Codigo FROM HistSacriGanaCalidad")).isEmpty());
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT COUNT(*) FROM HistSacriGana")), QVector<QStringList>{{"2"}});
    }

    // The documents dialog: the slaughter request and two documents ticked, then the quality
    // request: only the individual certificates can be ticked; the marks on both form copies;
    // nothing ticked prints six "N"; rows without a period print no dates.
    void reimpresionCalidad() {
        QVERIFY(fFilaCalidad(fExp(11), "ES01", "01"));
        QVERIFY(fFilaCalidad(fExp(11), "ES02", "02", "H"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGanaCalidad SET FechaD = ?, FechaH = ?"),
                                      {D("01/01/2020"), D("30/06/2020")}));
        clsMensajesGuion guion;
        CPrimSac* c = fHistoricoEnFila<frmConsPrimSacCalidad>(1143, fExp(11));
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), S("Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio Carne de Calidad"));
        bool visto = false;
        QTimer::singleShot(50, [&] {
            QTRY_VERIFY(frmPrimSacCalidadAdjunt::sAbierto);
            frmPrimSacCalidadAdjunt* d = frmPrimSacCalidadAdjunt::sAbierto;
            for (QCheckBox* x : {d->chkHojaAper, d->chkCertif, d->chkCopiaCert, d->chkCertIndi}) QVERIFY(!x->isEnabled());
            usuario::pClic(d->chkBovSac);
            usuario::pClic(d->chkHojaAper);
            usuario::pClic(d->chkCertif);
            QCOMPARE(d->txtCertif->text(), S("S"));
            usuario::pClic(d->chkCarCal);
            QVERIFY(!d->chkBovSac->isChecked() && !d->chkHojaAper->isChecked() && !d->chkCertif->isChecked());
            for (QCheckBox* x : {d->chkHojaAper, d->chkCertif, d->chkCopiaCert}) QVERIFY(!x->isEnabled());
            QVERIFY(d->chkCertIndi->isEnabled());
            usuario::pClic(d->chkCertIndi);
            visto = true;
            usuario::pClic(d->cmdAceptar);
        });
        guion.pEncola(Boton::Si);
        pPulsa(c, 1);
        QVERIFY(visto);
        QCOMPARE(guion.dialogos()[0].icono, Icono::Aviso);
        QCOMPARE(fNombres(), (QStringList{"LSoliPrim2006", "LSoliPrim2006", "LSoliPrim2006Anexo", "LSoliPrim2006Anexo",
                                          "LCenso"}));
        const QStringList marcas{"BovSac", "FotLibro", "CertMata", "CopiaCert", "CarneCalidad", "IdenIndiv"};
        const auto& i = m_informes->informes;
        QCOMPARE(fParametros(i[0], marcas), S("N|N|N|N|S|S"));
        QCOMPARE(fParametros(i[1], marcas), S("N|N|N|N|S|S"));
        QCOMPARE(fParametros(i[1], {S("Año"), S("Titular"), S("Explotacion"), S("Cantidad1"), S("Cantidad3"), S("Cantidad6")}),
                 S("2020|JUAN NUEVE|LA NUEVE|2|1|"));
        QCOMPARE(fParametros(i[3], {S("Ejemplar"), S("Numero"), S("FechaDesde"), S("FechaHasta"), S("Tramo1")}),
                 S("1|JUAN NUEVE|01/01/2020|30/06/2020|BANDA 1"));
        QCOMPARE(i[4]->motor.mSeleccion, S("({HistGana.NumHoja}=1 Or {HistGana.NumHoja}=5 ) And {HistGana.IdExp} = '99'"));

        // the dialog closed with Esc after a tick: the flags of the last "Aceptar"
        m_informes->informes.clear();
        QTimer::singleShot(50, [&] {
            QTRY_VERIFY(frmPrimSacCalidadAdjunt::sAbierto);
            frmPrimSacCalidadAdjunt* d = frmPrimSacCalidadAdjunt::sAbierto;
            usuario::pClic(d->chkBovSac);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        pPulsa(c, 1);
        QCOMPARE(fParametros(m_informes->informes.value(0), marcas), S("N|N|N|N|S|S"));
        QCOMPARE(fParametros(m_informes->informes.value(1), marcas), S("N|N|N|N|S|S"));

        // nothing ticked, rows without a period
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistSacriGanaCalidad SET FechaD = NULL, FechaH = NULL")));
        m_informes->informes.clear();
        QTimer::singleShot(50, [&] {
            QTRY_VERIFY(frmPrimSacCalidadAdjunt::sAbierto);
            frmPrimSacCalidadAdjunt* d = frmPrimSacCalidadAdjunt::sAbierto;
            usuario::pClic(d->chkCarCal);
            usuario::pClic(d->chkCarCal);
            usuario::pClic(d->cmdAceptar);
        });
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        pPulsa(c, 1);
        QCOMPARE(fParametros(m_informes->informes.value(0), marcas), S("N|N|N|N|N|N"));
        QCOMPARE(fParametros(m_informes->informes.value(1), marcas), S("N|N|N|N|N|N"));
        QCOMPARE(fParametro(2, "FechaDesde"), QString());
        QCOMPARE(fParametro(2, "FechaHasta"), QString());
    }

    // The bar: its four buttons; the balloon of a button as the pointer comes onto it, that of the
    // next one as it moves on, none once it has left the bar.
    void barraHistorico() {
        QVERIFY(fFila(fExp(13), "ES01", "D1", "01", 3, "G"));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(13));
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h->window()));
        xpMenuSupKlimo* barra = h->xpMenuSupKlimo1;
        QCOMPARE(barra->fNumBotones(), 4);
        xpKlimoToolTip& tip = gToolTip();
        tip.Terminar();
        QTest::mouseMove(h, QPoint(h->width() / 2, h->height() - 5));
        QTest::mouseMove(barra->fBoton(1));
        QTRY_COMPARE(tip.fControl(), static_cast<QWidget*>(barra->fBoton(1)));
        QCOMPARE(tip.Texto(), S("Lista de nuevo el Expediente seleccionado"));
        QVERIFY(tip.fVentana());
        QTest::mouseMove(barra->fBoton(3));
        QTRY_COMPARE(tip.fControl(), static_cast<QWidget*>(barra->fBoton(3)));
        QCOMPARE(tip.Texto(), S("Presione para borrar filas seleccionadas"));
        QTest::mouseMove(h, QPoint(h->width() / 2, h->height() - 5));
        QTRY_VERIFY(!tip.fVentana());
        QCOMPARE(guion.dialogos().size(), 0);
    }

    // Farm "05": the farms file's row is the one of Id "5" (not a row "05"), for the format, the
    // papers and the sheets' template.
    void granjaConCero() {
        clsConexionBD& e = gConEmpresas();
        QVERIFY(e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('5', '05')")));
        const QString columnas = S("INSERT INTO Explotaciones (Id, Nombre, Comunidad, Localidad, Codigo_Oficial, "
                                   "CIF_Explotacion, NombreTitular, NombreResp, AltaBajaSN) VALUES ");
        QVERIFY(e.fEjecuta(columnas + S("('5', 'LA CINCO', '0', 'Toledo', 'ES450050005', 'B45000005', 'PEDRO CINCO', "
                                        "'LUIS CINCO', 'N')")));
        QVERIFY(e.fEjecuta(columnas + S("('05', 'FALSA', '1', 'Ninguna', 'X', 'X', 'FALSO', 'FALSO', 'S')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, Descripcion, "
                                        "Abreviatura) VALUES ('05', '01', 1, 4, 'CINCO 1', 'C1')")));
        QVERIFY(fFila(fExp(14), "ES01", "D1", "01", 3, "G", "05"));
        QVERIFY(fFila(fExp(15), "ES02", "D1", "01", 3, "G"));
        const QString antes = gConfiguracion().Explotacion;
        gConfiguracion().Explotacion = S("05");
        const auto deja = qScopeGuard([&] {
            gConfiguracion().Explotacion = antes;
            e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('5', '05')"));
            gConTablas().fEjecuta(S("DELETE FROM GrupoPrimaSacri WHERE Empresa = '05'"));
        });
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(14));
        QVERIFY(h);
        QCOMPARE(h->CmbFormato->currentIndex(), 0);
        QCOMPARE(pReimprime(h, guion, S("1")), 1);
        QCOMPARE(fNombres(), (QStringList{"LSoliUnifPortada", "LisOfi03", "LisOfi03", "LPrimSac1", "LCensoSin"}));
        QCOMPARE(fParametro(0, "Titular"), S("PEDRO CINCO"));
        QCOMPARE(fParametro(1, "Explotacion"), S("LA CINCO"));
        QCOMPARE(fParametro(1, "Linea1"), S("CINCO 1"));
        QCOMPARE(fParametro(1, "Cantidad2"), S("1"));
        QCOMPARE(fParametro(3, "Explotacion"), S("5  LA CINCO"));
        QCOMPARE(fParametro(3, "Codigo"), S("ES450050005"));
        QVERIFY(m_informes->informes[4]->motor.mSeleccion.endsWith(S("And {HistGana.IdExp} = '05'")));
    }

    // A print that fails (a damaged template in the program folder) is shown naming the file, and
    // the reprint goes on with the sheets.
    void reimpresionConFallo() {
        QVERIFY(fFila(fExp(16), "ES01", "D1", "01", 3, "G"));
        const QString danada = QDir(m_datos->fCarpetaPrograma()).filePath(S("LPrimSac1.xml"));
        pEscribe(danada, "<informe nombre=\"LPrimSac1\"><banda");
        const auto quita = qScopeGuard([&] { QFile::remove(danada); });
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(16));
        QVERIFY(h);
        guion.pRespondeSiempre(Boton::Aceptar);
        QCOMPARE(pReimprime(h, guion, S("1")), 1);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QVERIFY2(guion.textos()[1].contains(S("LPrimSac1.xml")), qPrintable(guion.textos()[1]));
        QCOMPARE(fNombres(), (QStringList{"LSoliUnifPortada", "LisOfi03", "LisOfi03", "LCenso"}));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo FROM HistSacriGana")), QVector<QStringList>{{"ES01"}});
    }

    // The copy: no exchange folder, a target that cannot be replaced, a read-only one, then done.
    // A new installation: the exchange folder set in the exchange-folders window (command 1211)
    // is the one the application window and the history's copy use.
    void copiaConCarpetasGuardadas() {
        QFile::remove(fRutaInterfac(fCarpetaPrograma()));
        QFile::remove(fRutaInterfacDatos());
        QVERIFY(fFila(fExp(13), "ES01", "D1", "01", 3, "G"));
        const QString nombre = S("SacriExpte") + fExp(13) + S(".Asc");
        const QString origen = fFicheroPrima(nombre);
        pEscribe(origen, "NUEVO\r\n");
        QTemporaryDir intercambio;
        clsMensajesGuion guion;
        QPointer<ADatInte> d = new ADatInte;
        d->pCarga();
        d->show();
        d->Campo[0]->setFocus();
        QTest::keyClicks(d->Campo[0], intercambio.path() + S("/"));
        usuario::pClic(d->Boton[2]);
        QTRY_VERIFY(!d);
        APrimSac* w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->mCarpetas.value(0), intercambio.path() + S("/"));
        CPrimSac* h = fHistoricoEnFila(1141, fExp(13));
        QVERIFY(h);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pPulsa(h, 2);
        QCOMPARE(guion.textos().value(1), S("La operación ha resultado satisfactoria"));
        QCOMPARE(fLee(intercambio.filePath(nombre)), QByteArray("NUEVO\r\n"));
        QFile::remove(origen);
        QFile::remove(fRutaInterfacDatos());
    }

    void copiaHistorico() {
        QVERIFY(fFila(fExp(12), "ES01", "D1", "01", 3, "G"));
        clsMensajesGuion guion;
        CPrimSac* h = fHistoricoEnFila(1141, fExp(12));
        QVERIFY(h);
        const QString nombre = S("SacriExpte") + fExp(12) + S(".Asc");
        const QString origen = fFicheroPrima(nombre);
        pEscribe(origen, "NUEVO\r\n");
        const auto copia = [&] {
            guion.pLimpia();
            guion.pEncola(Boton::Si);
            guion.pEncola(Boton::Aceptar);
            pPulsa(h, 2);
            return guion.textos();
        };
        h->mCarpetas = QStringList(5);
        QStringList t = copia();
        QCOMPARE(t.value(0), S("¿Quiere copiar el Fichero seleccionado?"));
        QCOMPARE(t.value(1), S("¡¡No se ha encontrado la ruta de acceso!!\rPor favor, compruebe y vuelva a intentarlo."));
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QTemporaryDir intercambio;
        h->mCarpetas = QStringList{intercambio.path() + S("/")};
        // a target that cannot be replaced: a folder of its name, with a file inside
        QVERIFY(QDir(intercambio.path()).mkpath(nombre + S("/dentro")));
        t = copia();
        QCOMPARE(t.value(1), S("¡¡Error de acceso ala ruta o al archivo!!\rPor favor, compruebe y vuelva a intentarlo."));
        QVERIFY(!t.contains(S("La operación ha resultado satisfactoria")));
        QVERIFY(QDir(intercambio.filePath(nombre)).removeRecursively());
        // a read-only file of that name: refused and left as it was
        const QString destino = intercambio.filePath(nombre);
        pEscribe(destino, "VIEJO\r\n");
        QVERIFY(QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        t = copia();
        QCOMPARE(t.value(1), S("¡¡Error de acceso ala ruta o al archivo!!\rPor favor, compruebe y vuelva a intentarlo."));
        QCOMPARE(guion.dialogos()[1].titulo, S("ERROR"));
        QVERIFY(!t.contains(S("La operación ha resultado satisfactoria")));
        QCOMPARE(fLee(destino), QByteArray("VIEJO\r\n"));
        QCOMPARE(QDir(intercambio.path()).entryList(QDir::Files), QStringList{nombre});
        QVERIFY(QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        t = copia();
        QCOMPARE(t.value(1), S("La operación ha resultado satisfactoria"));
        QCOMPARE(fLee(intercambio.filePath(nombre)), QByteArray("NUEVO\r\n"));
        QFile::remove(origen);
        t = copia();
        QCOMPARE(t.value(1), S("Este Fichero no está creado"));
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
