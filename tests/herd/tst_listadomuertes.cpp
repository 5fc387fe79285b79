// The exits listing over every farm driven offscreen from its command on both back-ends: the
// rows of farms 01 and 02 (never 99), the counts per entry guide of an origin in each farm, the
// death choice, the sex in words, an exit without master rows, the criteria in words, the
// checks of the origin farm and of a "to" breed, a farm without file, an unreadable file, the
// files left as they were, the session reading the working farm meanwhile, and the reference
// page.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "herd/ListadoMuertes.h"
#include "herd/ui/VentanasConsultas.h"
#include "herd/ui/frmLisMuertes.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

int gRegistro = 0;
// A register-book line of the working farm: an entry of guide `guia` from `origen`, or its exit
// with cause `causa`.
bool fLinea(const char* codigo, bool alta, const char* guia, const char* origen, const char* causa = "C1",
            const char* sexo = "M", const char* raza = "AA") {
    ++gRegistro;
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta, FechaBaja, Fecha, "
          "FecNac, Raza, Sexo, GuiaAlta, ExplotaOrigen, CausaBaja, GuiaBaja, SerieLote) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, "
          "?, ?, ?, ?, ?, ?, ?, 'S1')"),
        {gRegistro, gRegistro, S(codigo), gConfiguracion().Explotacion.trimmed(), alta ? S("A") : S("B"),
         D("01/02/2024"), alta ? QVariant() : QVariant(D("01/05/2024")), alta ? D("01/02/2024") : D("01/05/2024"),
         D("01/06/2023"), S(raza), S(sexo), S(guia), S(origen), alta ? S("") : S(causa), alta ? S("") : S("GB1")});
}

QByteArray fHuella(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
}  // namespace

class tst_listadomuertes : public QObject {
    Q_OBJECT
public:
    explicit tst_listadomuertes(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    QTemporaryDir m_salida;

    frmLisMuertes* fAbre() { return fAbreComando<frmLisMuertes>(m_anfitrion, 1220); }
    // Prints with "Aceptar", No to the title question; the PDF's text ("" none).
    QString fImprime(frmLisMuertes* w, clsMensajesGuion& guion, const char* nombre) {
        w->mRutaExporta = QDir(m_salida.path()).filePath(S(nombre));
        QFile::remove(w->mRutaExporta + S(".pdf"));
        guion.pEncola(Boton::No);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        const QString pdf = w->mRutaExporta + S(".pdf");
        return QFile::exists(pdf) ? clsFicherosInforme::fTextoPdf(pdf) : QString();
    }
    // TempMuertes, one line a row: origin, guide, code, sex, breed, cause, entered, listed.
    static QStringList fTempMuertes() {
        QStringList r;
        for (const QStringList& f :
             fFilasTexto(gConFiches2(), S("SELECT ExpOrigen, GuiaAlta, Codigo, Sexo, Raza, CausaBaja, NumAni, "
                                          "NumAniMuertos FROM TempMuertes ORDER BY Codigo")))
            r << f.join(S("|"));
        return r;
    }
    static void pTeclea(frmLisMuertes* w, int i, const char* texto) {
        QLineEdit* c = w->Campo[i];
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        QTest::keyClicks(c, S(texto));
        QTest::keyClick(c, Qt::Key_Tab);
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        for (const char* g : {"01", "02"}) {
            QVERIFY(fCreaBaseSinAvisos(S(g)));
            QVERIFY(m_datos->fAbreSesion(S(g)));
            QVERIFY(fActualizaSinAvisos());
        }
        QVERIFY(m_datos->fAbreSesion(S("99")));
        // farms 01, 02 and 03 (without a file of its own)
        for (const char* id : {"1", "2", "3"}) {
            QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = ?"), {S(id)}));
            QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES (?, ?)"),
                                            {S(id), S("GRANJA ") + S(id)}));
        }
        for (const char* t : {"Razas", "Causas"}) QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('AA', 'ASTURIANA')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('C1', 'MUERTE', 'S')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre, EsMuerte) VALUES ('C2', 'VENTA', 'N')")));
        QLocale::setDefault(QLocale(S("es_ES")));
        gConfiguracion().Teclas(1) = Tecla::F4;
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasConsultas();
        // farm 01: guide G0 from ES01 with one sale, guide G1 from ES01 (four entries) with three
        // deaths, the last guide of the farm; farm 02: guide G1 from ES01 (two entries), one
        // death; farm 99, the working farm: an exit that is never listed
        QVERIFY(m_datos->fAbreSesion(S("01")));
        QVERIFY(fLinea("ES0100", false, "G0", "ES01", "C2"));
        for (const char* c : {"ES0101", "ES0102", "ES0103", "ES0104"}) QVERIFY(fLinea(c, true, "G1", "ES01"));
        QVERIFY(fLinea("ES0101", false, "G1", "ES01"));
        QVERIFY(fLinea("ES0102", false, "G1", "ES01", "C1", ""));
        QVERIFY(fLinea("ES0103", false, "G1", "ES01", "C1", "H"));
        QVERIFY(m_datos->fAbreSesion(S("02")));
        for (const char* c : {"ES0201", "ES0202"}) QVERIFY(fLinea(c, true, "G1", "ES01"));
        QVERIFY(fLinea("ES0201", false, "G1", "ES01"));
        // an exit whose breed and cause have no master rows
        QVERIFY(fLinea("ES0299", false, "G7", "ES07", "ZZ", "M", "QQ"));
        QVERIFY(m_datos->fAbreSesion(S("99")));
        QVERIFY(fLinea("ES9901", false, "G1", "ES01"));
    }
    void cleanup() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::c());
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }

    // Every mode empty and "Todos": every exit of 01 and 02, the counts per guide of an origin
    // in each farm, the sex in words, the criteria in words; the farm files unchanged and the
    // session on the working farm throughout; the reference page.
    void todo() {
        const QString f01 = m_datos->fRuta(S("Fiches01.db")), f02 = m_datos->fRuta(S("Fiches02.db"));
        const QByteArray h01 = fHuella(f01), h02 = fHuella(f02);
        clsMensajesGuion guion;
        QPointer<frmLisMuertes> w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Listado de Bajas"));
        QVERIFY(w->rdoMuertes[2]->isChecked() && w->chkGraficos->isChecked() && w->Ordenacion[0]->isChecked());
        QStringList leidas, vistas;
        w->mAlLeerGranja = [&](const QString& g) {
            leidas << g;
            QVariant v;
            gConFiches().fDameValorV(S("SELECT Codigo FROM HistGana WHERE IdExp = '99'"), {}, v);
            vistas << v.toString();
            QCOMPARE(w->lblExplota->text(), S("Explotación ") + g);
        };
        const QString texto = fImprime(w, guion, "todo");
        QVERIFY2(!texto.isEmpty(), qPrintable(guion.textos().join(S("\n"))));
        QCOMPARE(guion.textos(), QStringList{S("Desea incluir un título en el listado (S/N)?")});
        QCOMPARE(leidas, (QStringList{S("01"), S("02"), S("03")}));
        QCOMPARE(vistas, (QStringList{S("ES9901"), S("ES9901"), S("ES9901")}));
        QCOMPARE(fTempMuertes(), (QStringList{
                                     S("ES01|G0|ES0100|MACHO|AA ASTURIANA|C2 VENTA|0|1"),
                                     S("ES01|G1|ES0101|MACHO|AA ASTURIANA|C1 MUERTE|4|3"),
                                     S("ES01|G1|ES0102|HEMBRA|AA ASTURIANA|C1 MUERTE|4|3"),
                                     S("ES01|G1|ES0103|HEMBRA|AA ASTURIANA|C1 MUERTE|4|3"),
                                     S("ES01|G1|ES0201|MACHO|AA ASTURIANA|C1 MUERTE|2|1"),
                                     S("ES07|G7|ES0299|MACHO|QQ |ZZ |0|1"),
                                 }));
        const QChar cr(13);
        QCOMPARE(fCriteriosMuertes(w->mCriterios), S("Todas las Explotaciones origen ") + cr + S("Todas las Razas ") + cr +
                                                       S("Todas las Causas de Baja ") + cr + S("Todas las Sexo ") + cr +
                                                       S("Todas las Guía de alta Todas las Fecha de alta "));
        if (m_motor == MotorBD::SQLite) {
            QCOMPARE(fHuella(f01), h01);
            QCOMPARE(fHuella(f02), h02);
        }
        QCOMPARE(gConfiguracion().Explotacion.trimmed(), S("99"));
        // every farm read, the farms' bar shows its end
        QVERIFY(w->ProgreEmpre->value() > 0);
        QCOMPARE(w->ProgreEmpre->value(), w->ProgreEmpre->maximum());
        QString error;
        if (m_motor == MotorBD::SQLite || !qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS"))
            QVERIFY2(fComparaPaginas(fRutaPrueba(S("herd/referencias/LMuertes.txt")), texto, 1, error),
                     qPrintable(error));
    }

    // "Muertes" lists the deaths alone, "No Muertes" the other exits (an exit without cause row
    // is neither); the criteria narrow every farm and are written in words.
    void muertesYCriterios() {
        clsMensajesGuion guion;
        QPointer<frmLisMuertes> w = fAbre();
        QVERIFY(w);
        QTest::mouseClick(w->rdoMuertes[0], Qt::LeftButton, {}, QPoint(8, w->rdoMuertes[0]->height() / 2));
        QVERIFY(!fImprime(w, guion, "muertes").isEmpty());
        QCOMPARE(fTempMuertes().size(), 4);
        QTest::mouseClick(w->rdoMuertes[1], Qt::LeftButton, {}, QPoint(8, w->rdoMuertes[1]->height() / 2));
        QVERIFY(!fImprime(w, guion, "nomuertes").isEmpty());
        QCOMPARE(fTempMuertes(), QStringList{S("ES01|G0|ES0100|MACHO|AA ASTURIANA|C2 VENTA|0|1")});
        QTest::mouseClick(w->rdoMuertes[2], Qt::LeftButton, {}, QPoint(8, w->rdoMuertes[2]->height() / 2));
        // the origin ES01 (an entry line of 01) and sex "H"
        pTeclea(w, 0, "A");
        pTeclea(w, 1, "es01");
        QCOMPARE(w->Campo[1]->text(), S("ES01"));
        guion.pLimpia();
        pTeclea(w, 20, "A");
        pTeclea(w, 21, "H");
        QCOMPARE(w->NomGen->text(), S("SEXO : HEMBRA"));
        QVERIFY(!fImprime(w, guion, "criterios").isEmpty());
        QCOMPARE(fTempMuertes(), QStringList{S("ES01|G1|ES0103|HEMBRA|AA ASTURIANA|C1 MUERTE|4|1")});
        const QChar cr(13);
        QCOMPARE(fCriteriosMuertes(w->mCriterios), S("Explotaciones origen  ó ES01") + cr + S("Todas las Razas ") + cr +
                                                       S("Todas las Causas de Baja ") + cr + S("Sexo  ó H") + cr +
                                                       S("Todas las Guía de alta Todas las Fecha de alta "));
    }

    // The checks: an origin on no entry line; a "to" breed with both empty becomes a run of "z"
    // and is refused; Enter on the last field asks and prints.
    void comprobaciones() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<frmLisMuertes> w = fAbre();
        QVERIFY(w);
        pTeclea(w, 0, "A");
        pTeclea(w, 1, "XX99");
        QCOMPARE(guion.textos(), QStringList{S("No existe esa Explotacion Origen")});
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Campo[1]));
        pTeclea(w, 1, "ES07");
        QCOMPARE(guion.textos().size(), 2);  // ES07 is no entry line's origin either
        pTeclea(w, 0, "T");
        guion.pLimpia();
        pTeclea(w, 5, "D");
        bool ack = true;
        w->LPVerifCampo(S("LostFocus"), 7, ack);
        QVERIFY(!ack);
        QCOMPARE(w->Campo[7]->text(), S("zzzz"));
        QCOMPARE(guion.textos(), QStringList{S("Raza no existe")});
        pTeclea(w, 5, "T");
        // the batch's "to" is not looked up; the entry dates are
        guion.pLimpia();
        pTeclea(w, 30, "D");
        pTeclea(w, 31, "S1");
        QCOMPARE(w->NomGen->text(), S("Nº DE LOTE : S1"));
        pTeclea(w, 32, "S9");
        QVERIFY(guion.dialogos().isEmpty());
        pTeclea(w, 27, "D");
        pTeclea(w, 28, "010224");
        pTeclea(w, 29, "010124");
        QCOMPARE(guion.textos(), QStringList{S("La Fecha Hasta debe ser mayor al desde")});
    }

    // A farm whose file cannot be read stops the run, named, with nothing printed; the working
    // farm stays the session's.
    void ficheroIlegible() {
        if (m_motor != MotorBD::SQLite) QSKIP("a farm file of the embedded back-end");
        const QString ruta = m_datos->fRuta(S("Fiches04.db"));
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('4', 'ROTA')")));
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        QPointer<frmLisMuertes> w = fAbre();
        QVERIFY(w);
        const QString texto = fImprime(w, guion, "ilegible");
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '4'")));
        QFile::remove(ruta);
        QCOMPARE(texto, QString());
        QCOMPARE(guion.textos().value(0), S("Ocurrió un error en la carga de Datos"));
        QVERIFY2(guion.dialogos().value(0).texto.contains(S("04")), qPrintable(guion.dialogos().value(0).texto));
        QCOMPARE(gConfiguracion().Explotacion.trimmed(), S("99"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_listadomuertes>(argc, argv);
}

#include "tst_listadomuertes.moc"
