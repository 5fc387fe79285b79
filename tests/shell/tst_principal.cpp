// The main window: start-up on a new data folder, an unopenable farm, the caption, the status
// panes, the command bars, the background notice, the shut-down question, and a picture of the
// window at 1024 x 768.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolBar>

#include <sys/stat.h>

#include "clsDatosPrueba.h"
#include "clsEspiaAtajos.h"
#include "clsMensajesGuion.h"
#include "framework/ui/TeclasAcceso.h"
#include "platform/clsConexionBD.h"
#include "shell/Comandos.h"
#include "common/Enganches.h"
#include "shell/EnganchesBase.h"
#include "common/Globales.h"
#include "shell/Inicio.h"
#include "common/clsRegistroVentanas.h"
#include "common/ReparaConfiguracion.h"
#include "common/tConfiguracion.h"
#include "platform/UnidadTrabajo.h"
#include "platform/ui/Medidas.h"
#include "shell/ui/MPrincipal.h"
#include "shell/ui/Subsistemas.h"
#include "shell/ui/frmAcercaDe.h"
#include "shell/ui/frmBack.h"
#include "shell/ui/frmIniEmpre.h"
#include "schema/CreaInstalacion.h"
#include "maintenance/copias/HerramientasServidor.h"

namespace {

// Scripted dialogs that can also act when a given text appears.
class clsMensajesConAccion : public clsMensajesGuion {
public:
    QString alVer;
    std::function<void()> accion;
    int fMuestra(const clsDialogo& d) override {
        if (accion && d.mensaje == alVer) accion();
        return clsMensajesGuion::fMuestra(d);
    }
};

}  // namespace

class tst_Principal : public QObject {
    Q_OBJECT
    QTemporaryDir* m_programa = nullptr;
    QTemporaryDir m_plantilla;  // one new installation, copied for the tests that need one
    int m_actualizaciones = 0;
    bool m_abiertaAlActualizar = false;

    QString fCarpeta() const { return m_programa->path(); }

    void pEnganchesPrueba() {
        gEnganches() = clsEnganches();
        pInstalaEnganchesBase();
        const auto actualiza = gEnganches().pActualizaEstructura;
        gEnganches().pActualizaEstructura = [this, actualiza](clsAvisos& avisos) {
            ++m_actualizaciones;
            m_abiertaAlActualizar = gConFiches().fEstaAbierta() && gConTablas().fEstaAbierta() &&
                                    gConEmpresas().fEstaAbierta();
            actualiza(avisos);
        };
    }

    // A main window loaded on a new program folder.
    MPrincipal* fCargaNueva(clsMensajesGuion& mensajes) {
        Q_UNUSED(mensajes);
        auto* w = new MPrincipal;
        w->pCarga();
        return w;
    }

    // A start that opens no farm, every question answered No: the main window loaded and unloaded.
    static void pCargaSinExplotacion(clsMensajesGuion& mensajes) {
        mensajes.pRespondeSiempre(Boton::No);
        MPrincipal w;
        w.pCarga();
        QVERIFY(!w.BootOK);
        w.pDescargaSinPreguntar();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("PradomarPruebas"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_principal"));
        pRegistraVentanasShell();
        QVERIFY(fCreaInstalacionSinAvisos(m_plantilla.path()));
    }

    // A copy of the new installation in the program folder's BDatos, with the record on farm 99.
    void pInstalacionCopiada(const QString& carpeta) {
        QDir().mkpath(carpeta);
        for (const QString& f : QDir(m_plantilla.path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(m_plantilla.path() + QLatin1Char('/') + f, carpeta + QLatin1Char('/') + f));
    }
    // The record on farm `explotacion` in the data folder `datos`.
    void pRegistroEn(const QString& explotacion, const QString& datos) {
        tConfiguracion cfg = fConfiguracionEnBlanco();
        cfg.Explotacion = explotacion;
        pPonCaminoDatos(cfg, datos);
        QVERIFY(fGrabaConfiguracion(fRutaConfiguracion(fCarpeta()), cfg));
    }
    void pRegistroEn99() {
        pInstalacionCopiada(fCarpeta() + QStringLiteral("/BDatos"));
        tConfiguracion cfg = fConfiguracionEnBlanco();
        cfg.Explotacion = QStringLiteral("99");
        pPonCaminoDatos(cfg, fCarpeta() + QStringLiteral("/BDatos"));
        QVERIFY(fGrabaConfiguracion(fRutaConfiguracion(fCarpeta()), cfg));
    }
    void init() {
        m_programa = new QTemporaryDir;
        qputenv("PRADOMAR_HOME", m_programa->path().toUtf8());
        fPreparaFicheroMenu(fCarpeta());
        gConfiguracion() = fConfiguracionEnBlanco();
        gSesion().con = clsConexionesExplotacion();
        gSalirParaActualizar = false;
        m_actualizaciones = 0;
        m_abiertaAlActualizar = false;
        pEnganchesPrueba();
        QSettings(fTituloPrograma(), fTituloPrograma()).clear();
        QSettings(QStringLiteral("Pradomar"), fTituloPrograma()).clear();
    }
    void cleanup() {
        gSesion().con = clsConexionesExplotacion();
        delete m_programa;
    }

    // A new machine: the first start creates the installation on farm "99" in BDatos.
    void primeraVez() {
        clsMensajesGuion mensajes;
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        QVERIFY(mensajes.dialogos().isEmpty());
        QVERIFY(w->BootOK);
        const auto& cfg = gConfiguracion();
        QCOMPARE(cfg.Explotacion, QStringLiteral("99"));
        QCOMPARE(fCaminoDatosCompleto(cfg), fCarpeta() + QStringLiteral("/BDatos"));
        QVERIFY(QFile::exists(fCarpeta() + QStringLiteral("/BDatos/Fiches99.db")));
        QVERIFY(!QFile::exists(fCarpeta() + QStringLiteral("/primeravez")));
        QCOMPARE(m_actualizaciones, 1);
        QVERIFY(m_abiertaAlActualizar);
        // The record was written with the working farm.
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaConfiguracion(fCarpeta()), leida));
        QCOMPARE(leida.Explotacion, QStringLiteral("99"));
        QCOMPARE(leida.Teclas(1), qint16(115));
        // Caption: the farm's name from its row; the new farm has no unit or code yet.
        QCOMPARE(w->windowTitle(), QStringLiteral("Pradomar V.5.0.") + fRevisionPrograma() +
                                       QStringLiteral(" Explotación: EXPLOTACIÓN 99\"  "));
        // a farm renamed shows its new name as soon as the caption is set again
        QVERIFY(gConEmpresas().fEjecuta(QStringLiteral("Update Explotaciones set Nombre = 'LA DEHESA' where Id = '99'")));
        w->pPonTitulo();
        QCOMPARE(w->windowTitle(), QStringLiteral("Pradomar V.5.0.") + fRevisionPrograma() +
                                       QStringLiteral(" Explotación: LA DEHESA\"  "));
        QVERIFY(gConEmpresas().fEjecuta(QStringLiteral("Update Explotaciones set Nombre = 'EXPLOTACIÓN 99' where Id = '99'")));
        // Status panes.
        QCOMPARE(w->fDameIcono(100)->text(), QStringLiteral("Estelar Klimo, S.L."));
        QCOMPARE(w->fDameIcono(1)->text(),
                 QStringLiteral("Camino...: ") + fCarpeta() + QStringLiteral("/BDatos"));
        QCOMPARE(w->fDameIcono(2)->text(), QStringLiteral("Extremadura"));
        QVERIFY(w->fDameIcono(0));
        // Number formats with the record's decimals (none).
        QCOMPARE(gSesion().formatoImporte, QStringLiteral("###,###,##0"));
        // The second start keeps the installation; the caption shows the farm's unit and code.
        QVERIFY(gConEmpresas().fEjecuta(
            QStringLiteral("Update Explotaciones set Codigo_oficial = ?, Granja = ? where Id = '99'"),
            {QStringLiteral("ES450190000099"), QStringLiteral("N")}));
        if (!gConTablas().fExisteTabla(QStringLiteral("Granjas")))
            QVERIFY(gConTablas().fEjecuta(QStringLiteral("CREATE TABLE Granjas (Codigo TEXT, Descripcion TEXT)")));
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("Insert into Granjas (Codigo, Descripcion) values ('N', 'Norte')")));
        w->pDescargaSinPreguntar();
        w.reset();
        tConfiguracion cfg2;
        fLeeConfiguracion(fRutaConfiguracion(fCarpeta()), cfg2);
        cfg2.NombreExplotacion = QStringLiteral("EXPLOTACIÓN 99");
        QVERIFY(fGrabaConfiguracion(fRutaConfiguracion(fCarpeta()), cfg2));
        gSesion().con = clsConexionesExplotacion();
        std::unique_ptr<MPrincipal> otra(fCargaNueva(mensajes));
        QVERIFY(otra->BootOK);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(m_actualizaciones, 2);
        QCOMPARE(otra->windowTitle(), QStringLiteral("Pradomar V.5.0.") + fRevisionPrograma() +
                                          QStringLiteral(" Granja.: Norte  Explotación: EXPLOTACIÓN 99\"  ES450190000099"));
        otra->pDescargaSinPreguntar();
    }

    // The program's files are its user's alone: a new installation's folders 0700 and files 0600,
    // and an older one left with 0644/0755 narrowed at the start, told once in the log.
    void modosPrivados_data() {
        QTest::addColumn<bool>("antigua");
        QTest::addColumn<bool>("datosFuera");  // the data folder outside the program folder
        QTest::newRow("instalación nueva") << false << false;
        QTest::newRow("antigua con 0644/0755") << true << false;
        QTest::newRow("antigua, datos en otra carpeta") << true << true;
    }
    void modosPrivados() {
        QFETCH(bool, antigua);
        QFETCH(bool, datosFuera);
        QTemporaryDir fuera;
        const QString datos = datosFuera ? fuera.path() + QStringLiteral("/datos") : fCarpeta() + QStringLiteral("/BDatos");
        const auto fEntradas = [](const QString& raiz) {
            QStringList r{raiz};
            QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) r << it.next();
            return r;
        };
        QStringList raices{fCarpeta()};
        if (datosFuera) raices << datos;
        // the usual mask of a session: what the start makes must not depend on it
        ::umask(022);
        if (!antigua) {
            // the layout file as the program writes it, once its mask is set, before the load
            QVERIFY(QFile::setPermissions(fCarpeta() + QStringLiteral("/frmMenuPrin.xcb"),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        } else {
            pInstalacionCopiada(datos);
            pRegistroEn(QStringLiteral("99"), datos);
            QDir().mkpath(datos + QStringLiteral("/PrimasMa/99"));
            for (const QString& r : raices)
                for (const QString& e : fEntradas(r))
                    QVERIFY(::chmod(QFile::encodeName(e).constData(), QFileInfo(e).isDir() ? 0755 : 0644) == 0);
        }
        static int avisos = 0;
        avisos = 0;
        const QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
            if (QByteArray(c.category) == "pradomar.modos" && m.contains(QStringLiteral("reducidos a los del usuario"))) ++avisos;
        });
        clsMensajesGuion mensajes;
        for (int vez = 0; vez < 2; ++vez) {
            gSesion().con = clsConexionesExplotacion();
            MPrincipal w;
            w.pCarga();
            QVERIFY(w.BootOK);
            w.pDescargaSinPreguntar();
        }
        qInstallMessageHandler(anterior);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(avisos, antigua ? 1 : 0);  // the second start finds nothing to narrow
        QVERIFY(QFile::exists(datos + QStringLiteral("/Empresas.db")));
        int vistas = 0;
        for (const QString& r : raices)
            for (const QString& e : fEntradas(r)) {
                struct stat st;
                QVERIFY(::lstat(QFile::encodeName(e).constData(), &st) == 0);
                const int esperado = S_ISDIR(st.st_mode) ? 0700 : 0600;
                QVERIFY2(int(st.st_mode & 07777) == esperado,
                         qPrintable(e + QStringLiteral(": ") + QString::number(st.st_mode & 07777, 8)));
                ++vistas;
            }
        QVERIFY(vistas >= 6);  // the program folder, its record and layout, the data folder, its three files
    }

    // Under a window manager the main window is maximised by it (its title bar stays in sight),
    // unless the user left it smaller: then it opens as it was left.
    void ventanaMaximizada() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        w->Display();
        QVERIFY(w->isMaximized());
        w->pDescargaSinPreguntar();
        w.reset();
        {
            QSettings s(fTituloPrograma(), fTituloPrograma());
            s.setValue(QStringLiteral("Settings/MainLeft"), 40);
            s.setValue(QStringLiteral("Settings/MainTop"), 30);
            s.setValue(QStringLiteral("Settings/MainWidth"), 600);
            s.setValue(QStringLiteral("Settings/MainHeight"), 400);
        }
        gSesion().con = clsConexionesExplotacion();
        std::unique_ptr<MPrincipal> otra(fCargaNueva(mensajes));
        otra->Display();
        QVERIFY(!otra->isMaximized());
        QCOMPARE(otra->size(), QSize(600, 400));
        otra->pDescargaSinPreguntar();
    }

    // The farm in the record cannot be opened and the user does not retry.
    void explotacionQueNoAbre() {
        pInstalacionCopiada(fCarpeta() + QStringLiteral("/datos"));
        pRegistroEn(QStringLiteral("07"), fCarpeta() + QStringLiteral("/datos"));
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::No);
        MPrincipal w;
        w.pCarga();
        QVERIFY(!w.BootOK);
        QCOMPARE(m_actualizaciones, 0);  // no upgrade on a set that did not open
        QVERIFY(mensajes.textos().contains(QStringLiteral("No ha sido posible abrir la base de datos")));
        const clsDialogo& ultimo = mensajes.dialogos().last();
        QCOMPARE(ultimo.mensaje, QStringLiteral("No ha sido posible abrir la base de datos"));
        QCOMPARE(ultimo.texto, QStringLiteral("No se ha podido abrir la explotación 07. ¿Desea intentarlo de nuevo?"));
        QCOMPARE(ultimo.botones, Boton::SiNo);
        w.pDescargaSinPreguntar();
    }

    // After a farm that does not open, the farm choice window cancelled by a click on
    // "Cancelar" leaves the record as it was: data folder, farm and user.
    void eleccionCancelada() {
        const QString datos = fCarpeta() + QStringLiteral("/datos");
        pInstalacionCopiada(datos);
        {
            QFile f(datos + QStringLiteral("/Fiches99.db"));
            QVERIFY(f.open(QIODevice::ReadWrite) && f.resize(0));
        }
        tConfiguracion cfg = fConfiguracionEnBlanco();
        cfg.Explotacion = QStringLiteral("99");
        cfg.Usuario = QStringLiteral("ANA");
        pPonCaminoDatos(cfg, datos);
        QVERIFY(fGrabaConfiguracion(fRutaConfiguracion(fCarpeta()), cfg));
        gEnganches().fEligeEmpresaInicial = [](QString& camino, QString& explotacion, QString& usuario) {
            QString clave;
            frmIniEmpre::pPrepara(camino, explotacion, usuario, clave);
        };
        const auto fRegistro = [this] {
            QFile f(fRutaConfiguracion(fCarpeta()));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QByteArray alElegir;
        int ventanas = 0;
        QTimer cancela;
        connect(&cancela, &QTimer::timeout, this, [&] {
            auto* w = qobject_cast<frmIniEmpre*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible()) return;
            ++ventanas;
            alElegir = fRegistro();
            QTest::mouseClick(w->SSCommand2, Qt::LeftButton);
        });
        cancela.start(20);
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::No);
        MPrincipal w;
        w.pCarga();
        cancela.stop();
        QVERIFY(!w.BootOK);
        QCOMPARE(ventanas, 1);
        QVERIFY(!alElegir.isEmpty());
        QVERIFY(fRegistro() == alElegir);
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaConfiguracion(fCarpeta()), leida));
        QCOMPARE(leida.Explotacion, QStringLiteral("99"));
        QCOMPARE(leida.Usuario, QStringLiteral("ANA"));
        QCOMPARE(fCaminoDatosCompleto(leida), datos);
        QCOMPARE(mensajes.textos().last(), QStringLiteral("No ha sido posible abrir la base de datos"));
        w.pDescargaSinPreguntar();
    }

    // One of the three files of an installation with rows, emptied, overwritten with random
    // bytes, cut to half or made read-only (by its mode, which holds for every user, root too):
    // the start names the file, makes and changes nothing, runs no upgrade and never asks for a
    // first user.
    void ficheroDanado_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("dano");
        for (const char* f : {"Empresas.db", "Tablas.db", "Fiches99.db"})
            for (const auto& [nombre, d] : {std::pair{"vacío", 0}, std::pair{"al azar", 1}, std::pair{"cortado", 2},
                                            std::pair{"de solo lectura", 3}})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(f), QString::fromUtf8(nombre))))
                    << QString::fromLatin1(f) << d;
    }
    void ficheroDanado() {
        QFETCH(QString, fichero);
        QFETCH(int, dano);
        const QString datos = fCarpeta() + QStringLiteral("/datos");
        pInstalacionCopiada(datos);
        {
            clsConexionBD f;
            QVERIFY(f.fAbreBD(datos + QStringLiteral("/Fiches99.db")));
            clsConexionBD t, e;
            QVERIFY(t.fAbreBDSobre(f, datos + QStringLiteral("/Tablas.db")));
            QVERIFY(e.fAbreBDSobre(f, datos + QStringLiteral("/Empresas.db")));
            UnidadTrabajo u(f);
            for (int i = 0; i < 300; ++i) {
                QVERIFY(e.fEjecuta(QStringLiteral("INSERT INTO Usuarios (Login, Nombre, Nivel) VALUES (?, ?, '01')"),
                                   {QStringLiteral("U%1").arg(i), QStringLiteral("Usuario %1").arg(i)}));
                QVERIFY(t.fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo, Nombre) VALUES (?, ?)"),
                                   {QStringLiteral("R%1").arg(i), QStringLiteral("Raza %1").arg(i)}));
                QVERIFY(f.fEjecuta(QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, FechaAlt, IdExp) VALUES (?, ?, ?, '99')"),
                                   {QStringLiteral("G%1").arg(i), QStringLiteral("A%1").arg(i), QDate(2020, 1, 1).addDays(i)}));
            }
            QVERIFY(u.fConfirma());
        }
        const QString danado = datos + QLatin1Char('/') + fichero;
        {
            QFile f(danado);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 tamano = f.size();
            if (dano == 0) QVERIFY(f.resize(0));
            if (dano == 1) {
                QByteArray azar(int(tamano), '\0');
                for (char& c : azar) c = char(QRandomGenerator::global()->bounded(256));
                QVERIFY(f.seek(0));
                QCOMPARE(f.write(azar), tamano);
            }
            if (dano == 2) QVERIFY(f.resize(tamano / 2));
        }
        if (dano == 3)
            QVERIFY(QFile::setPermissions(danado, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QMap<QString, QByteArray> antes;
        for (const QString& n : QDir(datos).entryList(QDir::Files)) {
            QFile f(datos + QLatin1Char('/') + n);
            QVERIFY(f.open(QIODevice::ReadOnly));
            antes.insert(n, f.readAll());
        }
        pRegistroEn(QStringLiteral("99"), datos);
        clsMensajesGuion mensajes;
        pCargaSinExplotacion(mensajes);
        QCOMPARE(m_actualizaciones, 0);
        QVERIFY2(!mensajes.textos().filter(fichero).isEmpty(), qPrintable(mensajes.textos().join(QLatin1Char('|'))));
        QVERIFY(!mensajes.textos().contains(QStringLiteral("Debe definir los usuarios de la aplicación")));
        if (dano == 3)
            QVERIFY2(mensajes.textos().contains(QStringLiteral("El fichero ") + danado + QStringLiteral(" es de solo lectura")),
                     qPrintable(mensajes.textos().join(QLatin1Char('|'))));
        QCOMPARE(QDir(datos).entryList(QDir::Files), QStringList(antes.keys()));
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            QFile f(datos + QLatin1Char('/') + it.key());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll() == it.value(), qPrintable(it.key()));
        }
    }

    // A damaged record: the start mends it once, creates no folder from it, and a later start
    // that finds it intact does not write it.
    void registroDanado_data() {
        QTest::addColumn<int>("bytes");
        QTest::newRow("0 bytes") << 0;
        QTest::newRow("100 bytes") << 100;
        QTest::newRow("5000 al azar") << 5000;
        QTest::newRow("10 MB") << 10 * 1024 * 1024;
    }
    void registroDanado() {
        QFETCH(int, bytes);
        QRandomGenerator azar(uint(bytes) + 15);
        QByteArray basura(bytes, '\0');
        for (char& c : basura) c = char(azar.bounded(256));
        const QString ruta = fRutaConfiguracion(fCarpeta());
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(basura), qint64(bytes));
        }
        QTemporaryDir actual;
        const QString previa = QDir::currentPath();
        QDir::setCurrent(actual.path());
        const QStringList antes = QDir(fCarpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::No);
        for (int vez = 0; vez < 2; ++vez) {
            const QDateTime escrito = QFileInfo(ruta).lastModified();
            QTest::qWait(20);
            MPrincipal w;
            w.pCarga();
            w.pDescargaSinPreguntar();
            if (vez == 1) QCOMPARE(QFileInfo(ruta).lastModified(), escrito);  // intact: not written again
        }
        QDir::setCurrent(previa);
        QCOMPARE(QDir(actual.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QStringList despues = QDir(fCarpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        despues.removeAll(QStringLiteral("COMCTF32.CAB"));
        QStringList esperadas = antes;
        esperadas.removeAll(QStringLiteral("COMCTF32.CAB"));
        QCOMPARE(despues, esperadas);  // no data folder made from the record
        tConfiguracion leido;
        bool reparado = true;
        QVERIFY(fLeeConfiguracion(ruta, leido, reparado));
        QVERIFY(!reparado);
        const int avisos = int(mensajes.textos().filter(QStringLiteral("estaba dañado")).size());
        QCOMPARE(avisos, 1);
    }

    // A record cut short is told as damaged and written back whole; a damaged one that no one may
    // write is told so and left as it was (the notice does not claim it was mended on disk).
    void registroCortadoOSoloLectura_data() {
        QTest::addColumn<bool>("soloLectura");
        QTest::newRow("la mitad de un registro") << false;
        QTest::newRow("dañado, de solo lectura") << true;
    }
    void registroCortadoOSoloLectura() {
        QFETCH(bool, soloLectura);
        pRegistroEn99();
        const QString ruta = fRutaConfiguracion(fCarpeta());
        QByteArray mitad;
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadOnly));
            mitad = f.read(kLongitudConfiguracion / 2);
        }
        if (soloLectura) {
            // a whole record of random bytes
            QRandomGenerator azar(822);
            mitad = QByteArray(kLongitudConfiguracion, '\0');
            for (char& c : mitad) c = char(azar.bounded(256));
        }
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(mitad), qint64(mitad.size()));
        }
        if (soloLectura) QVERIFY(QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::No);
        {
            MPrincipal w;
            w.pCarga();
            w.pDescargaSinPreguntar();
        }
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QList<clsDialogo> avisos;
        for (const clsDialogo& d : mensajes.dialogos())
            if (d.mensaje.endsWith(QStringLiteral(" estaba dañado"))) avisos << d;
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos[0].texto.contains(QStringLiteral("no se ha podido escribir")), soloLectura);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ahora = f.readAll();
        if (soloLectura) {
            QCOMPARE(ahora, mitad);
        } else {
            QCOMPARE(ahora.size(), qint64(kLongitudConfiguracion));
            QCOMPARE(ahora.left(2), QByteArray("99"));
        }
    }

    // The farm opens at the first try and is gone at the second: "La Empresa definida no es
    // valida" then "Debe definir Empresa de trabajo", and the program does not start.
    void empresaNoValida() {
        const QString datos = fCarpeta() + QStringLiteral("/datos");
        pInstalacionCopiada(datos);
        tConfiguracion cfg = fConfiguracionEnBlanco();
        pPonCaminoDatos(cfg, datos);
        QVERIFY(fGrabaConfiguracion(fRutaConfiguracion(fCarpeta()), cfg));
        gEnganches().fEligeEmpresaInicial = [](QString&, QString& explotacion, QString&) {
            explotacion = QStringLiteral("99");
        };
        clsMensajesConAccion mensajes;
        mensajes.alVer = QStringLiteral("Elija la elección de empresa de Trabajo ");
        mensajes.accion = [datos] { QFile::remove(datos + QStringLiteral("/Fiches99.db")); };
        mensajes.pRespondeSiempre(Boton::Aceptar);
        MPrincipal w;
        w.pCarga();
        QVERIFY(!w.BootOK);
        const QStringList t = mensajes.textos();
        const int i = t.indexOf(QStringLiteral("La Empresa definida no es valida"));
        QVERIFY2(i >= 0, qPrintable(t.join(QLatin1Char('|'))));
        QCOMPARE(t.value(i + 1), QStringLiteral("Debe definir Empresa de trabajo"));
        QCOMPARE(mensajes.dialogos()[i].titulo, QStringLiteral("ERROR"));
        QCOMPARE(mensajes.dialogos()[i].icono, Icono::Error);
        QCOMPARE(mensajes.dialogos()[i + 1].titulo, QStringLiteral("ERROR"));
        QCOMPARE(m_actualizaciones, 0);
        w.pDescargaSinPreguntar();
    }

    // What the upgrade of the start has to tell is shown by the main window once the upgrade has
    // ended, as its dialog, in order, and the start goes on.
    void avisosDeLaActualizacion() {
        pRegistroEn99();
        const auto actualiza = gEnganches().pActualizaEstructura;
        gEnganches().pActualizaEstructura = [actualiza](clsAvisos& avisos) {
            actualiza(avisos);
            avisos.pAnadeCaja(QStringLiteral("Error al crear la tabla TipoProv"), Icono::Error);
            avisos.pAnade(QStringLiteral("Ocurrío un error en la creación de las nuevas tablas de Periodos"),
                          QStringLiteral("Atención"), Icono::Error);
        };
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::Aceptar);
        MPrincipal w;
        w.pCarga();
        QVERIFY(w.BootOK);
        QCOMPARE(mensajes.textos(), (QStringList{QStringLiteral("Error al crear la tabla TipoProv"),
                                                 QStringLiteral("Ocurrío un error en la creación de las nuevas tablas de Periodos")}));
        QVERIFY(mensajes.dialogos()[0].cajaSimple);
        QCOMPARE(mensajes.dialogos()[1].titulo, QStringLiteral("Atención"));
        QCOMPARE(mensajes.dialogos()[1].icono, Icono::Error);
        w.pDescargaSinPreguntar();
    }

    // On the server as on files: a start makes a new installation only in a database that holds
    // none of its schemas (the first start on an empty one), never again over one that is there:
    // a farm whose schema is gone is not made anew, and the start asks for another farm.
    void servidorSinRehacer() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: no server back-end to test");
        clsDatosPrueba vacia(MotorBD::PostgreSQL);
        qputenv("PRADOMAR_HOME", fCarpeta().toUtf8());
        QVERIFY2(vacia.fValida(), qPrintable(vacia.fError()));
        const auto fEsquemas = [&] {
            clsConexionBD base;
            QStringList esquemas;
            if (base.fAbreBD(vacia.fRuta(QStringLiteral("public.db")))) fEsquemasServidor(base, esquemas);
            return esquemas;
        };
        pRegistroEn(QStringLiteral("99"), vacia.fCarpeta());
        {
            clsMensajesGuion mensajes;
            MPrincipal w;
            w.pCarga();
            QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(QLatin1Char('|'))));
            QVERIFY(w.BootOK);
            QCOMPARE(gRutaFiches(), vacia.fRuta(QStringLiteral("Fiches99.db")));
            w.pDescargaSinPreguntar();
        }
        gSesion().con = clsConexionesExplotacion();
        QCOMPARE(fEsquemas(), (QStringList{QStringLiteral("empresas"), QStringLiteral("f99"), QStringLiteral("tablas")}));
        {
            clsConexionBD e;
            QVERIFY(e.fAbreBD(vacia.fRuta(QStringLiteral("Empresas.db"))));
            QVERIFY(e.fEjecuta(QStringLiteral("DROP SCHEMA f99 CASCADE")));
        }
        clsMensajesGuion mensajes;
        pCargaSinExplotacion(mensajes);
        QVERIFY2(mensajes.textos().contains(QStringLiteral("No ha sido posible abrir la base de datos")),
                 qPrintable(mensajes.textos().join(QLatin1Char('|'))));
        QCOMPARE(fEsquemas(), (QStringList{QStringLiteral("empresas"), QStringLiteral("tablas")}));
        gSesion().con = clsConexionesExplotacion();
    }

    void barrasDeComandos() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        QCOMPARE(w->menuBar()->actions().size(), 11);
        QCOMPARE(fSinTeclaAcceso(w->menuBar()->actions().first()->text()), QStringLiteral("Escritorio"));
        QVERIFY(!w->findChildren<QToolBar*>().isEmpty());
        // Every command of the layout has its action; only what is installed is enabled.
        for (long id : w->fDiseno().fComandos()) {
            QAction* a = w->fAccion(id);
            QVERIFY2(a, qPrintable(QString::number(id)));
            QCOMPARE(a->isEnabled(), fComandoDisponible(id));
        }
        QVERIFY(w->fAccion(1047)->isEnabled());
        QVERIFY(w->fAccion(1046)->isEnabled());
        QVERIFY(!w->fAccion(1077)->isEnabled());  // its window is not part of this program yet
        QVERIFY(!w->fAccion(1056)->isEnabled());  // nor the generic master-table window
        w->pDescargaSinPreguntar();
    }

    void ventanasActivas() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        w->show();
        w->pMuestraFondo();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->fVentanasActivas(), 1);  // the background window does not count
        auto* hija = new QWidget;
        w->pMuestraVentana(hija, true);
        QCOMPARE(w->fVentanasActivas(), 2);
        mensajes.pEncola(Boton::Aceptar);
        clsRegistroVentanas::pRegistra(QStringLiteral("frmConsExplota"),
                                       [](const clsPeticionVentana&) { return new QWidget; });
        pEjecutaOpcion(1053);
        QCOMPARE(mensajes.textos(),
                 QStringList{QStringLiteral("Existen pantallas abiertas, no se puede ejecutar la opción")});
        w->fAreaHijas()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w->fVentanasActivas(), 1);
        pEjecutaOpcion(1053);
        QCOMPARE(w->fAreaHijas()->subWindowList().size(), 1);
        clsRegistroVentanas::pQuita(QStringLiteral("frmConsExplota"));
        w->pDescargaSinPreguntar();
    }

    // The help text a command shows in the status bar while the menu passes over it is gone
    // once a command runs: the window it opens does not carry another command's text.
    void textoDeEstado() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        clsRegistroVentanas::pRegistra(QStringLiteral("frmConsExplota"),
                                       [](const clsPeticionVentana&) { return new QWidget; });
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        w->show();
        w->pMuestraFondo();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* panel = w->findChild<QLabel*>(QStringLiteral("Panel0"));
        QVERIFY(panel);
        QAction* otra = w->fAccion(1046);
        QVERIFY(otra->showStatusText(w.get()));
        QCOMPARE(panel->text(), otra->statusTip());
        QVERIFY(!panel->text().isEmpty());
        w->fAccion(1053)->trigger();
        QCOMPARE(w->fAreaHijas()->subWindowList().size(), 1);
        QCOMPARE(panel->text(), QString());
        clsRegistroVentanas::pQuita(QStringLiteral("frmConsExplota"));
        w->pDescargaSinPreguntar();
    }

    void avisoDeCopia() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        w->show();
        w->pMuestraFondo();
        QVERIFY(!w->fFondo()->fAviso());  // no backup yet
        QVERIFY(!w->fFondo()->isEnabled());
        QVERIFY2(gConTablas().fEjecuta(QStringLiteral("Insert into Copias (Fecha, Hora, Usuario) values (?, ?, ?)"),
                                       {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QStringLiteral("10:00"),
                                        QStringLiteral("ANA")}),
                 qPrintable(gConTablas().fUltimaDescripcion()));
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("Insert into Copias (Fecha, Hora, Usuario) values (?, ?, ?)"),
                                      {QDateTime(QDate(2023, 12, 31), QTime(0, 0)), QStringLiteral("09:00"),
                                       QStringLiteral("ANA")}));
        QVERIFY(w->fFondo()->pMuestraAviso());
        QLabel* texto = w->fFondo()->fAviso()->findChild<QLabel*>(QStringLiteral("TextoAviso"));
        QCOMPARE(texto->text(), QStringLiteral("Ultima copia generada 05/03/2024"));
        QCOMPARE(frmBack::fFicheroFondo(QStringLiteral("5")), QString());
        QCOMPARE(frmBack::fFicheroFondo(QStringLiteral("2")), QStringLiteral("FondoCyL.JPG"));
        w->pDescargaSinPreguntar();
    }

    void preguntaAlSalir() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        // Without the history restructuring the question would lead nowhere: none is asked.
        gEnganches().pRestructuraHistoricos = nullptr;
        {
            std::unique_ptr<MPrincipal> sin(fCargaNueva(mensajes));
            sin->show();
            QVERIFY(sin->close());
            QVERIFY(mensajes.dialogos().isEmpty());
        }
        gSesion().con = clsConexionesExplotacion();
        int restructuras = 0;
        gEnganches().pRestructuraHistoricos = [&] { ++restructuras; };
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        w->setGeometry(30, 40, 900, 700);
        w->show();
        mensajes.pEncola(Boton::No);
        QSignalSpy descargada(w.get(), &MPrincipal::descargada);
        QVERIFY(w->close());
        // the unload ends the program: it says so, and no connection of the session is left
        QCOMPARE(descargada.size(), 1);
        QVERIFY2(QSqlDatabase::connectionNames().isEmpty(), qPrintable(QSqlDatabase::connectionNames().join(QLatin1Char(' '))));
        QVERIFY(!gSesion().con.fiches && !gSesion().con.tablas && !gSesion().con.empresas && !gSesion().con.fiches2);
        QCOMPARE(mensajes.dialogos().size(), 1);
        const clsDialogo& d = mensajes.dialogos()[0];
        QCOMPARE(d.mensaje, QStringLiteral("¿Desea restructurar los históricos (S/N)?"));
        QCOMPARE(d.titulo, QStringLiteral("Atención"));
        QCOMPARE(d.icono, Icono::Aviso);
        QCOMPARE(d.texto, QStringLiteral("Regeneración de históricos"));
        QCOMPARE(d.botones, Boton::SiNo);
        QCOMPARE(d.botonDefecto, Boton::No);
        QVERIFY(!gConFiches().fEstaAbierta());
        QSettings s(fTituloPrograma(), fTituloPrograma());
        QCOMPARE(s.value(QStringLiteral("Settings/MainWidth")).toString(), QString::number(w->width()));
        QVERIFY(s.contains(QStringLiteral("Settings/MainLeft")));
        QVERIFY(QSettings(QStringLiteral("Pradomar"), fTituloPrograma()).contains(QStringLiteral("Layout/Estado")));
        QCOMPARE(restructuras, 0);

        // Yes runs the restructuring once, and the closing goes on.
        gSesion().con = clsConexionesExplotacion();
        {
            std::unique_ptr<MPrincipal> si(fCargaNueva(mensajes));
            si->show();
            mensajes.pLimpia();
            mensajes.pEncola(Boton::Si);
            QSignalSpy descargadaSi(si.get(), &MPrincipal::descargada);
            QVERIFY(si->close());
            QCOMPARE(restructuras, 1);
            QCOMPARE(descargadaSi.size(), 1);
        }

        // Leaving to download the updates asks nothing.
        gSesion().con = clsConexionesExplotacion();
        std::unique_ptr<MPrincipal> otra(fCargaNueva(mensajes));
        mensajes.pLimpia();
        gSalirParaActualizar = true;
        QVERIFY(otra->close());
        QVERIFY(mensajes.dialogos().isEmpty());
        gEnganches().pRestructuraHistoricos = nullptr;
    }

    // A child window larger than the work area is shrunk into it (a design that needs more room
    // scrolls inside its frame); the program's icon is on it.
    void hijaCabeEnElArea() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        QApplication::setWindowIcon(fIconoAplicacion());
        w->setGeometry(0, 0, 1024, 768);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* grande = new QWidget;
        grande->resize(1600, 1200);
        grande->setMinimumSize(300, 200);
        w->pMuestraVentana(grande, true);
        QMdiSubWindow* marco = w->fAreaHijas()->subWindowList().value(0);
        QVERIFY(marco);
        const QRect area(QPoint(0, 0), w->fAreaHijas()->viewport()->size());
        QVERIFY2(area.contains(marco->geometry()), qPrintable(QStringLiteral("%1x%2").arg(marco->width()).arg(marco->height())));
        QVERIFY(!marco->windowIcon().isNull());
        QCOMPARE(marco->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // a design wider than the area scrolls inside its frame, which stays in the area with
        // the window's title
        auto* minima = new QWidget;
        minima->setWindowTitle(QStringLiteral("Ancha"));
        minima->setMinimumSize(2000, 300);
        auto* salir = new QPushButton(QStringLiteral("&Salir"), minima);
        connect(salir, &QPushButton::clicked, minima, &QWidget::close);
        w->pMuestraVentana(minima, true);
        QMdiSubWindow* ancho = w->fAreaHijas()->subWindowList().value(1);
        QVERIFY2(area.contains(ancho->geometry()), qPrintable(QStringLiteral("%1x%2").arg(ancho->width()).arg(ancho->height())));
        QCOMPARE(fMarcoMdi(minima), ancho);
        QCOMPARE(ancho->windowTitle(), QStringLiteral("Ancha"));
        auto* desplaza = qobject_cast<QScrollArea*>(ancho->widget());
        QVERIFY(desplaza);
        QCOMPARE(desplaza->widget(), minima);
        QVERIFY(desplaza->horizontalScrollBar()->maximum() > 0);
        minima->setWindowTitle(QStringLiteral("Ancha 2"));
        QCOMPARE(ancho->windowTitle(), QStringLiteral("Ancha 2"));
        // the window's own Salir takes its frame with it, scrolled or not
        QPointer<QMdiSubWindow> marcoAncho = ancho;
        QTest::mouseClick(salir, Qt::LeftButton);
        QTRY_VERIFY(!marcoAncho || !marcoAncho->isVisible());
        auto* pequena = new QWidget;
        auto* salir2 = new QPushButton(QStringLiteral("&Salir"), pequena);
        connect(salir2, &QPushButton::clicked, pequena, &QWidget::close);
        w->pMuestraVentana(pequena, true);
        QPointer<QMdiSubWindow> marcoPequena = fMarcoMdi(pequena);
        QVERIFY(marcoPequena && marcoPequena->widget() == pequena);
        QTest::mouseClick(salir2, Qt::LeftButton);
        QTRY_VERIFY(!marcoPequena || !marcoPequena->isVisible());
        QCOMPARE(w->fAreaHijas()->subWindowList().size(), 1);
        w->pDescargaSinPreguntar();
    }

    // The record's font on the bars: its family when this machine has it, else the bars' own
    // family with the record's size; without a size the bars keep the desktop's font.
    void fuenteDeBarras() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        w->show();
        QToolBar* barra = w->findChild<QToolBar*>();
        QVERIFY(barra);
        const QFont menu = w->menuBar()->font();
        const QFont herramientas = barra->font();
        QStringList familias = QFontDatabase::families();
        QVERIFY(!familias.isEmpty());
        auto& cfg = gConfiguracion();
        cfg.Fuente = QStringLiteral("Fuente Que No Hay");
        cfg.TamanoFuente = 19;
        w->pMuestraSesion();
        QCOMPARE(w->menuBar()->font().family(), menu.family());
        QCOMPARE(w->menuBar()->font().pointSize(), 19);
        QCOMPARE(barra->font().pointSize(), 19);
        cfg.Fuente = familias.first();
        w->pMuestraSesion();
        QCOMPARE(w->menuBar()->font().pointSize(), 19);
        QCOMPARE(w->menuBar()->font().family(), familias.first());
        QCOMPARE(barra->font().pointSize(), 19);
        cfg.Fuente.clear();
        cfg.TamanoFuente = 0;
        w->pMuestraSesion();
        QCOMPARE(w->menuBar()->font(), menu);
        QCOMPARE(barra->font(), herramientas);
        w->pDescargaSinPreguntar();
    }

    void ventanasPequenas() {
        frmAcercaDe a;
        QCOMPARE(a.windowTitle(), QStringLiteral("Acerca de Pradomar"));
        QCOMPARE(a.lblVersion->text(), QStringLiteral("Pradomar V.5.0.") + fRevisionPrograma());
        QStringList textos;
        for (QLabel* l : a.findChildren<QLabel*>()) textos << l->text();
        QVERIFY(textos.contains(QStringLiteral("Estelar Klimo")));
        QVERIFY(textos.contains(QStringLiteral("Pradomar Versión para Tierrafin.")));
    }

    // The main window at 1024 x 768, kept as a picture in the build folder.
    void imagen1024x768() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        w->setGeometry(0, 0, 1024, 768);
        w->show();
        w->pMuestraFondo();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->statusBar()->show();
        QTest::qWait(50);
        QVERIFY(w->menuBar()->isVisible());
        QVERIFY(w->statusBar()->isVisible());
        QVERIFY(w->findChildren<QToolBar*>().first()->isVisible());
        // Every menu of the bar fits at this width (none is folded into the overflow button).
        const QList<QAction*> menus = w->menuBar()->actions();
        QVERIFY(w->menuBar()->actionGeometry(menus.last()).right() < 1024);
        QVERIFY(!w->menuBar()->actionGeometry(menus.last()).isEmpty());
        const QImage imagen = w->grab().toImage();
        QCOMPARE(imagen.size(), QSize(1024, 768));
        const QString ruta = QCoreApplication::applicationDirPath() + QStringLiteral("/MPrincipal_1024x768.png");
        QVERIFY(imagen.save(ruta));
        qInfo("picture: %s", qPrintable(ruta));
        w->pDescargaSinPreguntar();
    }

    // Every menu is reached by Alt and its letter and every entry of a menu by a letter of its
    // own; the tool bars' picture buttons are named; a window in the area gives its standard
    // buttons letters the menu bar does not use, each reaching its button; a control that keeps
    // a letter of the menu bar ("&Grabar" beside "&Gastos/Beneficios") takes the key while its
    // window has the focus, and no menu opens. (Last: from here on every window of this program
    // gets its keys.)
    void teclasDeAcceso() {
        clsMensajesGuion mensajes;
        pRegistroEn99();
        pInstalaTeclasAcceso();
        std::unique_ptr<MPrincipal> w(fCargaNueva(mensajes));
        w->show();
        w->pMuestraFondo();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        int entradas = 0;
        std::function<void(QWidget*, const QString&)> revisa = [&](QWidget* menu, const QString& donde) {
            QHash<QChar, QString> letras;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                ++entradas;
                const QString texto = fSinTeclaAcceso(a->text());
                const QChar c = fTeclaAcceso(a->text());
                QVERIFY2(!c.isNull(), qPrintable(donde + QStringLiteral(" > ") + texto));
                QVERIFY2(!letras.contains(c), qPrintable(QStringLiteral("%1: %2 and %3").arg(donde, letras.value(c), texto)));
                letras.insert(c, texto);
                if (a->menu()) revisa(a->menu(), donde + QStringLiteral(" > ") + texto);
            }
        };
        revisa(w->menuBar(), QStringLiteral("menu bar"));
        QVERIFY(entradas > 150);
        QAction* primero = w->menuBar()->actions().first();
        QTest::keyClick(w.get(), Qt::Key(fTeclaAcceso(primero->text()).unicode()), Qt::AltModifier);
        QTRY_VERIFY(primero->menu()->isVisible());
        primero->menu()->hide();

        int botones = 0;
        for (QToolBar* t : w->findChildren<QToolBar*>())
            for (QAction* a : t->actions()) {
                if (a->isSeparator()) continue;
                QWidget* b = t->widgetForAction(a);
                QVERIFY(b);
                QVERIFY(!b->accessibleName().isEmpty());
                QCOMPARE(b->accessibleName(), fSinTeclaAcceso(a->text()));
                ++botones;
            }
        QVERIFY(botones > 0);

        QSet<QChar> deLaBarra;
        for (QAction* a : w->menuBar()->actions()) deLaBarra.insert(fTeclaAcceso(a->text()));
        const QStringList textos = {"Aceptar", "Cancelar", "Salir", "Imprimir", "Nuevo", "Borrar", "Buscar", "Fichas"};
        auto* hija = new QWidget;
        auto* capa = new QHBoxLayout(hija);
        QList<QPushButton*> lista;
        for (const QString& t : textos) capa->addWidget(lista.emplace_back(new QPushButton(t, hija)));
        auto* marca = new QCheckBox(QStringLiteral("&Grabar"), hija);
        capa->addWidget(marca);
        w->pMuestraVentana(hija, true);
        QTRY_VERIFY(hija->isVisible());
        lista.first()->setFocus();
        QTRY_VERIFY(lista.first()->hasFocus());
        clsEspiaAtajos espia;
        w->menuBar()->installEventFilter(&espia);
        for (QPushButton* b : lista) b->installEventFilter(&espia);
        QWidget* propia = nullptr;  // a key the window takes from the menu bar
        pObservaTeclasVentana([&propia](QWidget* x) { propia = x; });
        for (int i = 0; i < lista.size(); ++i) {
            QPushButton* b = lista[i];
            QCOMPARE(fSinTeclaAcceso(b->text()), textos[i]);
            const QChar c = fTeclaAcceso(b->text());
            QVERIFY2(!c.isNull() && !deLaBarra.contains(c), qPrintable(b->text()));
            espia.pOlvida();
            propia = nullptr;
            QTest::keyClick(lista.first(), Qt::Key(c.unicode()), Qt::AltModifier);
            if (!espia.destino) QTRY_VERIFY(propia);  // the window's own key acts once the key is done with
            QVERIFY2((espia.destino ? espia.destino : propia) == b, qPrintable(b->text() + QLatin1Char(' ') + (espia.destino ? espia.destino->objectName() + QString::fromLatin1(espia.destino->metaObject()->className()) : QStringLiteral("-")) + QString::number(espia.veces)));
            QVERIFY(!espia.ambiguo);
            QVERIFY2(!w->menuBar()->activeAction(), qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("ninguna")));
        }
        QCOMPARE(fTeclaAcceso(marca->text()), QLatin1Char('G'));
        QVERIFY(deLaBarra.contains(QLatin1Char('G')));
        espia.pOlvida();
        QTest::keyClick(lista.first(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(propia == marca);
        QVERIFY(!espia.destino);
        pObservaTeclasVentana({});
        w->menuBar()->removeEventFilter(&espia);
        for (QPushButton* b : lista) b->removeEventFilter(&espia);
        // pressed for real: the box is ticked and "Gastos/Beneficios" stays shut
        QTest::keyClick(lista.first(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(marca->isChecked());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!w->menuBar()->activeAction());
        w->pDescargaSinPreguntar();
    }
};

QTEST_MAIN(tst_Principal)
#include "tst_principal.moc"
