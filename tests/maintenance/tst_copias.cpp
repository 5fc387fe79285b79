// Backups and restores on both back-ends, driven through their windows: a backup of every farm
// or of one (its files, companion files and reader tree, each database equal to its source, one
// row of Copias), no room and an unwritable location (nothing made, nothing logged), the
// backups taken while another process writes (each one moment of the files), the refusal of a
// damaged or foreign backup (nothing changed), the restore of one farm (its tables and counters,
// nothing else) and of every farm, a restore cut short by a crash and undone at the next start,
// a server restore that fails midway, and the password that reaches the server's tools.

#include <QProgressBar>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QSysInfo>
#include <QLockFile>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <memory>

#include "common/Avisos.h"
#include "ProcesoHijo.h"
#include "VolcadoBD.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/DBAccess.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/tConfiguracion.h"
#include "shell/Inicio.h"
#include "maintenance/EnganchesMantenimiento.h"
#include "maintenance/copias/CopiaSeguridad.h"
#include "maintenance/copias/ManifiestoCopia.h"
#include "maintenance/copias/RestauraCopia.h"
#include "maintenance/copias/ui/frmCopia.h"
#include "maintenance/copias/ui/frmRestau.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "masters/Explotaciones.h"
#include "masters/Fichas.h"
#include "platform/UnidadTrabajo.h"
#include "shell/EnganchesBase.h"
#include "shell/ui/RegistroAcceso.h"
#include "shell/ui/MPrincipal.h"
#include "platform/TextoFuente.h"

namespace {

bool fEscribe(const QString& ruta, const QByteArray& contenido) {
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files under a folder, as paths relative to it.
QStringList fArbol(const QString& carpeta) {
    QStringList r;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) r << QDir(carpeta).relativeFilePath(it.next());
    r.sort();
    return r;
}

FilaExplotacion fFila(const QString& id, const QString& nombre) {
    return {{S("Id"), id}, {S("Codigo_oficial"), S("ES0700001")}, {S("Nombre"), nombre},
            {S("UltimoNumeroPagina"), 1.0}, {S("TotalMachos"), 0.0}, {S("TotalHembras"), 0.0},
            {S("Comunidad"), S("1")}, {S("FormatoLibro"), S("C")}, {S("TipoLibro"), S("A")}};
}

// The rows of one table in a server dump (its COPY block).
QStringList fFilasVolcado(const QString& volcado, const QString& esquema, const QString& tabla) {
    QProcess p;
    p.start(S("pg_restore"), {S("--data-only"), S("--file=-"), S("--schema=") + esquema, S("--table=") + tabla, volcado});
    p.waitForFinished(-1);
    QStringList r;
    bool dentro = false;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (l.startsWith(S("COPY "))) dentro = true;
        else if (l == S("\\.")) dentro = false;
        else if (dentro) r << l;
    }
    return r;
}

// The writer of the snapshot test: units that each add a row to farm 01's file and raise a
// counter of the shared tables, one after another until it is killed.
int fEscritor(const QString& carpeta) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    clsConexionBD::sEsperaBloqueoMs = 200;
    if (!fAbreSesionHijo(carpeta, S("01"))) return 2;
    for (int i = 1;; ++i) {
        UnidadTrabajo unidad(gConFiches());
        if (unidad.fValida() && gConFiches().fEjecuta(S("INSERT INTO Prueba (n) VALUES (?)"), {i}) &&
            gConTablas().fEjecuta(S("UPDATE ContadorPrueba SET Valor = Valor + 1")) && unidad.fConfirma()) {
            std::printf("unidad\n");
            std::fflush(stdout);
        }
    }
}

// The children of the crash tests: a whole backup of every farm into `ubicacion` (or a restore
// of every farm from `copia`) between the lines "inicio" and "fin"; with `retenido` it holds
// after its first file, prints "retenido" and waits to be killed.
void pLinea(const char* texto) {
    std::printf("%s\n", texto);
    std::fflush(stdout);
}
std::function<void(int, int)> fRetenHijo(bool retenido) {
    if (!retenido) return {};
    return [](int hechos, int) {
        if (hechos != 1) return;
        pLinea("retenido");
        QThread::msleep(60000);
    };
}
int fCopiador(const QString& carpeta, const QString& ubicacion, bool retenido) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    clsPlanCopia plan;
    clsErrorCopia error;
    clsResultadoCopia r;
    if (!fPlanCopia(ubicacion, QString(), plan, error)) return 3;
    pLinea("inicio");
    if (!fGeneraCopia(plan, S("PRUEBA"), fRetenHijo(retenido), r, error)) return 4;
    pLinea("fin");
    return 0;
}
int fRestaurador(const QString& carpeta, const QString& copia, bool retenido) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    clsManifiestoCopia m;
    QString malo;
    if (!fVerificaCopia(copia, QString(), m, malo)) return 3;
    clsErrorCopia error;
    clsAvisos avisos;
    pLinea("inicio");
    if (!fRestauraCopia(copia, m, QString(), fRetenHijo(retenido), error, avisos)) return 4;
    pLinea("fin");
    return 0;
}

// A finished backup: its manifest and every file it names, of the size and digest it gives.
bool fCopiaEntera(const QString& carpeta, QString& razon) {
    clsManifiestoCopia m;
    if (!fLeeManifiesto(carpeta + S("/") + fNombreManifiesto(), m, razon)) return false;
    for (const clsFicheroCopia& f : m.ficheros) {
        const QString ruta = carpeta + S("/") + f.nombre;
        if (QFileInfo(ruta).size() != f.tamano || fSha256Fichero(ruta) != f.sha256) {
            razon = f.nombre;
            return false;
        }
    }
    return true;
}

// The restore of farm `codigo` from `copia` (the other user of the race: its script may wait
// for a lock of the test as long as it is held).
int fRestauradorGranja(const QString& carpeta, const QString& copia, const QString& codigo) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("99"))) return 2;
    clsConexionBD::sEsperaBloqueoMs = 120000;
    clsManifiestoCopia m;
    QString malo;
    if (!fVerificaCopia(copia, codigo, m, malo)) return 3;
    clsErrorCopia error;
    clsAvisos avisos;
    const bool hecho = fRestauraCopia(copia, m, codigo, {}, error, avisos);
    pCierraSesionPrueba();
    return hecho ? 0 : 4;
}
// A user of farm `codigo` whose session opened before the restore: once told, one save that
// adds animal `animal` to its census.
int fGuardaGranja(const QString& carpeta, const QString& codigo, const QString& animal) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, codigo)) return 2;
    clsConexionBD::sEsperaBloqueoMs = 120000;
    if (!fEsperaSalidaHijo()) return 3;
    UnidadTrabajo unidad(gConFiches());
    const bool ok = unidad.fValida() &&
                    gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho) VALUES (?, ?, ?, 'H')"),
                                          {animal, animal, codigo}) &&
                    unidad.fConfirma();
    pCierraSesionPrueba();
    return ok ? 0 : 4;
}

// The kills of the loops: how many (PRADOMAR_MUERTES_COPIA, small by default), and the moment
// of the k-th as a share of a whole run, spread evenly over it and a little beyond its end.
int fMuertes() {
    const int n = qEnvironmentVariableIntValue("PRADOMAR_MUERTES_COPIA");
    return n > 0 ? n : 6;
}
qint64 fMomentoMuerte(int k, qint64 duracionUs) {
    const double parte = std::fmod(0.5 + k * 0.6180339887498949, 1.0);
    return qint64(parte * 1.15 * double(duracionUs));
}

}  // namespace

class tst_copias : public QObject {
    Q_OBJECT
public:
    explicit tst_copias(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    std::unique_ptr<QTemporaryDir> m_ubicacion;
    clsAnfitrionPrueba m_anfitrion;

    bool fServidor() const { return m_motor == MotorBD::PostgreSQL; }
    QString fUbicacion() const { return m_ubicacion->path(); }
    QString fDatos() const { return m_datos->fCarpeta(); }
    QString fPrograma() const { return fCarpetaPrograma(); }
    QString fRuta(const QString& fichero) const { return m_datos->fRuta(fichero); }

    // A statement on farm `codigo`'s file, "%1" standing for its schema.
    bool fEnGranja(const QString& codigo, const QString& sql, const QVariantList& valores = {}) {
        if (fServidor()) return gConEmpresas().fEjecuta(sql.arg(S("f") + codigo), valores);
        clsConexionBD c;
        return c.fAbreBD(fRuta(S("Fiches") + codigo + S(".db"))) && c.fEjecuta(sql.arg(S("main")), valores);
    }
    // Two sets of dumps compared file by file, a difference shown by its first differing line.
    void pComparaVolcados(const QMap<QString, QString>& actual, const QMap<QString, QString>& esperado) {
        const QString diferencia = fDiferenciaVolcados(actual, esperado);
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    }
    QString fVolcadoGranja(const QString& codigo) { return fVolcadoBD(fRuta(S("Fiches") + codigo + S(".db"))); }
    // Every database of the installation, by file.
    QMap<QString, QString> fVolcados() {
        QMap<QString, QString> r;
        QStringList nombres{S("Empresas.db"), S("Tablas.db")};
        for (const char* c : {"01", "03", "99"}) nombres << S("Fiches%1.db").arg(S(c));
        if (!fServidor()) nombres << S("Extra03.db");
        for (const QString& n : nombres) r.insert(n, fVolcadoBD(fRuta(n)));
        return r;
    }
    // The counters of a farm: its row of Explotaciones and its rows of ContadorHojas.
    QString fContadores(const QString& codigo) {
        QVector<QVector<QVariant>> m;
        long n = 0;
        QString r;
        gConEmpresas().fDameMatriz(S("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras FROM Explotaciones WHERE Id = ?"),
                                   {fIdExplotacion(codigo)}, m, n);
        for (const auto& f : m) r += f.value(0).toString() + S("|") + f.value(1).toString() + S("|") + f.value(2).toString();
        gConTablas().fDameMatriz(S("SELECT Anio, UltHoja, NumLinea, NumOrden FROM ContadorHojas WHERE Explotacion = ? ORDER BY Anio"),
                                 {codigo}, m, n);
        for (const auto& f : m) r += S(";") + f.value(0).toString() + S("|") + f.value(1).toString() + S("|") + f.value(2).toString() + S("|") + f.value(3).toString();
        return r;
    }
    int fFilasCopias() {
        QString n;
        gConTablas().fDameValor(S("SELECT count(*) FROM Copias"), n);
        return n.toInt();
    }
    QStringList fCopiasHechas() {
        QDir d(fUbicacion() + S("/CopiaSegVacuno"));
        return d.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Companion files in the data folder and reader files in the program folder.
    void pAcompanantes() {
        if (!fServidor()) {
            QVERIFY(fEscribe(fRuta(S("RazaFra.Qen")), "CHA0010\r\n"));
            QVERIFY(fEscribe(fRuta(S("Hoja.xls")), "xls"));
            QVERIFY(fEscribe(fRuta(S("Libro.xlsx")), "xlsx"));
        } else {
            QVERIFY(fEscribe(fPrograma() + S("/RazaFra.Qen"), "CHA0010\r\n"));
        }
        QVERIFY(fEscribe(fPrograma() + S("/Lector/01/FicAltas/G1.M90"), "ES0123456789    \r\n"));
        QVERIFY(fEscribe(fPrograma() + S("/Lector/03/B7.M90"), "ES0333333333    \r\n"));
        QVERIFY(fEscribe(fPrograma() + S("/FicAltas/X.M90"), "ES0999999999    \r\n"));
        QVERIFY(fEscribe(fPrograma() + S("/FicBajas/Y.m90"), "ES0888888888    \r\n"));
    }

    template <class T>
    T* fAbre(long comando) {
        return fAbreComando<T>(m_anfitrion, comando);
    }
    void pCierraVentanas() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
    }
    // Types the location as a user does and leaves the field.
    void pTecleaUnidad(clsVentanaCopias* f, const QString& ubicacion) {
        f->Unidad->setFocus();
        f->Unidad->selectAll();
        QTest::keyClicks(f->Unidad, QDir::toNativeSeparators(ubicacion));
        QTest::keyClick(f->Unidad, Qt::Key_Tab);
    }
    // Chooses a farm of the list by typing its code.
    void pEligePorTeclas(QComboBox* c, const QString& codigo) {
        c->setFocus();
        QTest::keyClicks(c, codigo);
    }
    // Chooses an item of the list by a click on its view.
    void pEligePorClic(QComboBox* c, int indice) {
        c->showPopup();
        QAbstractItemView* vista = c->view();
        QTRY_VERIFY(vista->isVisible());
        const QRect r = vista->visualRect(c->model()->index(indice, 0));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!vista->isVisible());
    }

    // A backup through the window; gives its folder.
    QString fCopiaDesdeVentana(const QString& codigo = QString()) {
        clsMensajesGuion guion;
        guion.pEncolaVarias(2, Boton::Aceptar);
        frmCopia* f = fAbre<frmCopia>(1116);
        if (!f) return {};
        pTecleaUnidad(f, fUbicacion());
        if (!codigo.isEmpty()) pEligePorTeclas(f->cmbEmpre, codigo);
        QString barra;
        guion.pAlMostrar = [&](const clsDialogo& d) {
            if (d.mensaje == S("Copia generada") && f->Progreso->value() != f->Progreso->maximum())
                barra = S("%1 de %2").arg(f->Progreso->value()).arg(f->Progreso->maximum());
        };
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        guion.pAlMostrar = nullptr;
        if (!barra.isEmpty() || f->Progreso->value() != f->Progreso->maximum()) {
            qWarning() << "the bar behind the notice and after it:" << barra << f->Progreso->value();
            return {};
        }
        const QString carpeta = f->fUltimaCarpeta();
        if (guion.textos() != QStringList({S("Generando Copia de Seguridad"), S("Copia generada")})) {
            qWarning() << guion.textos() << (guion.dialogos().isEmpty() ? QString() : guion.dialogos().last().texto);
            return {};
        }
        pCierraVentanas();
        return carpeta;
    }
    // A backup through the core, as the window makes it.
    QString fCopia(const QString& codigo = QString()) {
        clsPlanCopia plan;
        clsErrorCopia error;
        clsResultadoCopia r;
        if (!fPlanCopia(fUbicacion(), codigo, plan, error) || !fGeneraCopia(plan, S("PRUEBA"), {}, r, error)) {
            qWarning() << error.numero << error.descripcion;
            return {};
        }
        return r.carpeta;
    }
    // The restore window on a backup folder, the farm item chosen; gives the dialogs' texts.
    QStringList fRestauraDesdeVentana(const QString& carpeta, int item, const QList<int>& respuestas) {
        clsMensajesGuion guion;
        for (int r : respuestas) guion.pEncola(r);
        frmRestau* f = fAbre<frmRestau>(1198);
        if (!f) return {S("sin ventana")};
        pTecleaUnidad(f, carpeta);
        if (item > 0) pEligePorClic(f->cmbEmpre, item);
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        pCierraVentanas();
        return guion.textos();
    }

    // The next start of the program on this data folder, farm 99; gives its dialogs' texts.
    // The start's undoing of an unfinished restore, as the start calls it: true when it had nothing to tell.
    bool fRecuperaSinAvisos() {
        clsAvisos avisos;
        gEnganches().pRecuperaRestauracion(fDatos(), avisos);
        return avisos.fVacio();
    }

    QStringList fArranca() {
        tConfiguracion cfg = fConfiguracionEnBlanco();
        pPonCaminoDatos(cfg, fDatos());
        cfg.Explotacion = S("99");
        if (!fGrabaConfiguracion(fRutaConfiguracion(fPrograma()), cfg)) return {S("sin configuración")};
        fPreparaFicheroMenu(fPrograma());
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        {
            MPrincipal w;
            w.pCarga();
            if (!w.BootOK) return {S("sin arranque")};
            w.pDescargaSinPreguntar();
        }
        pCierraSesionPrueba();
        pInstalaAnfitrion(&m_anfitrion);
        return guion.textos();
    }
    // Runs this program as a child with `argumentos`: killed `muerteUs` after it printed
    // "inicio" (after "retenido" when muerteUs < 0; never when it is the wait of a whole run,
    // which `duracionUs` then measures). False when it did not get there; `entera` says whether
    // it ran to its end.
    bool fHijo(const QStringList& argumentos, qint64 muerteUs, bool& entera, qint64* duracionUs = nullptr) {
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(), argumentos);
        if (!fEsperaLinea(&hijo, muerteUs < 0 ? "retenido" : "inicio")) return false;
        QElapsedTimer reloj;
        reloj.start();
        if (duracionUs) {
            if (!fEsperaLinea(&hijo, "fin")) return false;
            *duracionUs = reloj.nsecsElapsed() / 1000;
        } else if (muerteUs > 0) {
            QThread::usleep(quint64(muerteUs));
        }
        hijo.kill();
        hijo.waitForFinished(-1);
        entera = hijo.readAll().contains("fin") || hijo.exitStatus() == QProcess::NormalExit;
        // on the server, until every session of the child has ended (a commit sent before the
        // kill is then in, an unfinished transaction gone)
        if (fServidor()) {
            clsConexionBD c;
            if (!c.fAbreBD(fRuta(S("Empresas.db")))) return false;
            for (QString n;;) {
                if (!c.fDameValor(S("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                                    "pid <> pg_backend_pid() AND backend_type = 'client backend'"),
                                  n))
                    return false;
                if (n.toInt() == 0) break;
                QThread::msleep(20);
            }
        }
        return true;
    }
    // What the next start finds in the backups' place: no unfinished folder and no lock, and
    // every folder a whole backup (then removed, so the next round counts anew). Gives how
    // many whole ones there were.
    int fRevisaCopias(const QString& base) {
        int enteras = 0;
        for (const QString& e : QDir(base).entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString ruta = base + S("/") + e;
            QString razon;
            if (e.endsWith(S(".tmp")) || e.endsWith(S(".lock")) || !fCopiaEntera(ruta, razon)) {
                qWarning() << "left in the backups:" << e << razon;
                return -1;
            }
            QDir(ruta).removeRecursively();
            ++enteras;
        }
        return enteras;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
    }
    void cleanupTestCase() { pInstalaAnfitrion(nullptr); }
    void init() {
        gEnganches() = clsEnganches();
        pInstalaEnganchesBase();
        pInstalaReaperturaExplotacion();
        pInstalaEnganchesMantenimiento();
        gEspacioLibreCopias() = [](const QString& r) { return fEspacioLibre(r); };
        m_ubicacion = std::make_unique<QTemporaryDir>();
        m_datos = std::make_unique<clsDatosPrueba>(m_motor);
        QVERIFY2(m_datos->fInstala(), qPrintable(m_datos->fError()));
        QVERIFY(m_datos->fAbreSesion(S("99")));
        clsAvisos avisos;
        QVERIFY(fCreaExplotacion(fFila(S("1"), S("Uno")), S("01"), 1, 0, 0, avisos));
        QVERIFY(fCreaExplotacion(fFila(S("3"), S("Tres")), S("03"), 1, 0, 0, avisos));
        for (const char* c : {"01", "03"})
            for (int i = 0; i < 3; ++i)
                QVERIFY(fEnGranja(S(c), S("INSERT INTO %1.Ganado (Codigo, NumAbre, IdExp, Macho) VALUES (?, ?, ?, 'M')"),
                                  {S("ES%1%2").arg(S(c)).arg(i), S("A%1%2").arg(S(c)).arg(i), S(c)}));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 4, NumLinea = 7, NumOrden = 67 WHERE Explotacion = '03'")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = 3, TotalMachos = 12 WHERE Id = '3'")));
        if (!fServidor()) {
            // a second file of farm 03, and the report work file that no backup takes
            clsConexionBD c;
            QVERIFY(c.fCreaBD(fRuta(S("Extra03.db"))));
            QVERIFY(c.fEjecuta(S("CREATE TABLE Notas (Texto TEXT)")) && c.fEjecuta(S("INSERT INTO Notas VALUES ('tres')")));
            c.pCierraBD();
            QVERIFY(c.fCreaBD(fRuta(S("TEMPORAL.DB"))));
            c.pCierraBD();
        }
    }
    void cleanup() {
        pCierraVentanas();
        pCierraSesionPrueba();
        m_datos.reset();
        m_ubicacion.reset();
        gEspacioLibreCopias() = [](const QString& r) { return fEspacioLibre(r); };
    }

    void copiaDeTodas() {
        pAcompanantes();
        // the hand-held folders name another place: the backup does not start there
        QString error;
        QVERIFY(fGuardaInterfac(fRutaInterfacDatos(), {QDir::homePath(), QString(), QString(), QString(), QString()}, error));
        const QMap<QString, QString> antes = fVolcados();
        {
            frmCopia* f = fAbre<frmCopia>(1116);
            QVERIFY(f);
            // before the first backup: a folder "Copias" beside the data (beside the program's
            // folder on the server)
            const QString junto = fServidor() ? fPrograma() : fDatos();
            QCOMPARE(QDir::fromNativeSeparators(f->Unidad->text()), QFileInfo(junto).absolutePath() + S("/Copias"));
            QCOMPARE(f->cmbEmpre->itemText(0), S("TODAS LAS EXPLOTACIONES"));
            QVERIFY(f->cmbEmpre->findText(S("03 Tres")) > 0);
            pCierraVentanas();
        }
        const QString carpeta = fCopiaDesdeVentana();
        QVERIFY(!carpeta.isEmpty());
        QCOMPARE(fCopiasHechas(), QStringList{QFileInfo(carpeta).fileName()});
        // then both windows start where it went, the restore on the backup just made
        for (long comando : {1116L, 1198L}) {
            auto* f = fAbre<clsVentanaCopias>(comando);
            QVERIFY(f);
            QCOMPARE(QDir::fromNativeSeparators(f->Unidad->text()), fUbicacion());
            if (comando == 1198L) QVERIFY(f->cmbEmpre->count() > 0);
            pCierraVentanas();
        }
        QCOMPARE(fFilasCopias(), 1);
        QString usuario;
        QVERIFY(gConTablas().fDameValor(S("SELECT Usuario FROM Copias"), usuario));
        QCOMPARE(usuario, S("PRUEBA"));
        QStringList esperados{S("Copia.ini"), S("FicAltas/X.M90"), S("FicBajas/Y.m90"), S("Lector/01/FicAltas/G1.M90"),
                              S("Lector/03/B7.M90"), S("RazaFra.Qen")};
        if (fServidor()) {
            esperados << fNombreVolcado();
            const QString volcado = carpeta + S("/") + fNombreVolcado();
            QProcess lista;
            lista.start(S("pg_restore"), {S("--list"), volcado});
            QVERIFY(lista.waitForFinished(-1));
            const QString entradas = QString::fromUtf8(lista.readAllStandardOutput());
            for (const char* e : {"empresas", "tablas", "f01", "f03", "f99"})
                QVERIFY2(entradas.contains(S(" TABLE %1 ").arg(S(e))), e);
            QCOMPARE(fFilasVolcado(volcado, S("f03"), S("ganado")).size(), 3);
        } else {
            esperados << S("Empresas.db") << S("Tablas.db") << S("Fiches01.db") << S("Fiches03.db") << S("Fiches99.db")
                      << S("Extra03.db") << S("Hoja.xls") << S("Libro.xlsx");
            for (auto it = antes.constBegin(); it != antes.constEnd(); ++it)
                QCOMPARE(fVolcadoBD(carpeta + S("/") + it.key()), it.value());
        }
        esperados.sort();
        QCOMPARE(fArbol(carpeta), esperados);
        QCOMPARE(fLee(carpeta + S("/Lector/03/B7.M90")), QByteArray("ES0333333333    \r\n"));
        clsManifiestoCopia m;
        QVERIFY2(fLeeManifiesto(carpeta + S("/Copia.ini"), m, error), qPrintable(error));
        QCOMPARE(m.explotacion, QString());
        QCOMPARE(m.estructura, fNumeroEstructura());
        QCOMPARE(m.fExplotaciones(), (QStringList{S("01"), S("03"), S("99")}));
        QVERIFY(m.fContadores(S("03")));
        QCOMPARE(m.fContadores(S("03"))->totalMachos.toDouble(), 12.0);
        QCOMPARE(m.fContadores(S("03"))->contadorHojas.size(), 1);
        for (const clsFicheroCopia& f : m.ficheros) {
            QCOMPARE(f.tamano, QFileInfo(carpeta + S("/") + f.nombre).size());
            QCOMPARE(f.sha256, fSha256Fichero(carpeta + S("/") + f.nombre));
        }
    }

    void copiaDeUnaExplotacion_data() {
        QTest::addColumn<bool>("porClic");
        QTest::newRow("teclas") << false;
        QTest::newRow("clic") << true;
    }
    void copiaDeUnaExplotacion() {
        QFETCH(bool, porClic);
        pAcompanantes();
        clsMensajesGuion guion;
        guion.pEncolaVarias(2, Boton::Aceptar);
        frmCopia* f = fAbre<frmCopia>(1116);
        QVERIFY(f);
        pTecleaUnidad(f, fUbicacion());
        if (porClic) pEligePorClic(f->cmbEmpre, f->cmbEmpre->findText(S("03 Tres")));
        else pEligePorTeclas(f->cmbEmpre, S("03"));
        QCOMPARE(f->cmbEmpre->currentText(), S("03 Tres"));
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        QCOMPARE(guion.textos(), (QStringList{S("Generando Copia de Seguridad"), S("Copia generada")}));
        const QString carpeta = f->fUltimaCarpeta();
        pCierraVentanas();
        QStringList esperados{S("Copia.ini"), S("FicAltas/X.M90"), S("FicBajas/Y.m90"), S("Lector/03/B7.M90"), S("RazaFra.Qen")};
        if (fServidor()) {
            esperados << fNombreVolcado();
            clsManifiestoCopia m;
            QString error;
            QVERIFY(fLeeManifiesto(carpeta + S("/Copia.ini"), m, error));
            QCOMPARE(m.esquemas, (QStringList{S("empresas"), S("tablas"), S("f03")}));
            QVERIFY(fFilasVolcado(carpeta + S("/") + fNombreVolcado(), S("f01"), S("ganado")).isEmpty());
        } else {
            esperados << S("Empresas.db") << S("Tablas.db") << S("Fiches03.db") << S("Extra03.db") << S("Hoja.xls")
                      << S("Libro.xlsx");
        }
        esperados.sort();
        QCOMPARE(fArbol(carpeta), esperados);
        // a backup of one farm offers that farm alone
        frmRestau* r = fAbre<frmRestau>(1198);
        QVERIFY(r);
        pTecleaUnidad(r, fUbicacion());
        QCOMPARE(r->fCopia(), carpeta);
        QCOMPARE(r->cmbEmpre->count(), 1);
        QCOMPARE(r->cmbEmpre->itemText(0), S("03 TRES"));
    }

    void sinEspacio() {
        gEspacioLibreCopias() = [](const QString&) { return qint64(1000); };
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        frmCopia* f = fAbre<frmCopia>(1116);
        QVERIFY(f);
        pTecleaUnidad(f, fUbicacion());
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("No hay suficiente Espacio libre en el soporte especificado: \ro no se encuentra "
                                               "la ruta de generación de la copia. Contacte con su proveedor de Informatica ")});
        QCOMPARE(guion.dialogos().at(0).titulo, S("ATENCIÓN"));
        QVERIFY(f->cmbBoton[1]->isEnabled());
        QVERIFY(QDir(fUbicacion()).isEmpty());
        QCOMPARE(fFilasCopias(), 0);
    }

    void copiaQueFalla_data() {
        QTest::addColumn<bool>("ficheroRoto");
        QTest::newRow("ubicación no escribible") << false;
        if (m_motor == MotorBD::SQLite) QTest::newRow("fichero .db que no es base de datos") << true;
    }
    void copiaQueFalla() {
        QFETCH(bool, ficheroRoto);
        QString ubicacion = fUbicacion();
        if (ficheroRoto) {
            QVERIFY(fEscribe(fRuta(S("Roto.db")), "esto no es una base de datos"));
        } else {
            // a location below a plain file: no folder can be made there, not even by root
            QVERIFY(fEscribe(fUbicacion() + S("/fichero"), "x"));
            ubicacion = fUbicacion() + S("/fichero/copias");
        }
        clsMensajesGuion guion;
        guion.pEncolaVarias(2, Boton::Aceptar);
        frmCopia* f = fAbre<frmCopia>(1116);
        QVERIFY(f);
        pTecleaUnidad(f, ubicacion);
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        const QStringList textos = guion.textos();
        QVERIFY2(!textos.isEmpty() && textos.last().contains(S(" Error al generar la copia de seguridad")), qPrintable(textos.join(S(" / "))));
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QVERIFY(!textos.contains(S("Copia generada")));
        if (ficheroRoto) {
            QVERIFY(textos.last().contains(S("Roto.db")));
            QCOMPARE(fCopiasHechas(), QStringList());
        }
        QCOMPARE(fArbol(fUbicacion()), ficheroRoto ? QStringList() : QStringList{S("fichero")});
        QCOMPARE(fFilasCopias(), 0);
    }

    // Ten backups while another process runs units that each add a row to farm 01's file and
    // raise a counter of the shared tables: in each backup, rows = counter.
    void instantanea() {
        if (fServidor()) {
            QVERIFY(gConEmpresas().fEjecuta(S("CREATE TABLE f01.prueba (n integer)")));
            QVERIFY(gConEmpresas().fEjecuta(S("CREATE TABLE tablas.contadorprueba (valor integer)")));
        } else {
            QVERIFY(fEnGranja(S("01"), S("CREATE TABLE %1.Prueba (n INTEGER)")));
            QVERIFY(gConTablas().fEjecuta(S("CREATE TABLE ContadorPrueba (Valor INTEGER)")));
        }
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorPrueba (Valor) VALUES (0)")));
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(), {S("--escritor"), fDatos()});
        QVERIFY(fEsperaLinea(&hijo, "unidad"));
        QList<int> filas;
        for (int i = 0; i < 10; ++i) {
            // at least one more unit of the writer before each backup
            hijo.readAll();
            QVERIFY(fEsperaLinea(&hijo, "unidad"));
            const QString carpeta = fCopia();
            QVERIFY2(!carpeta.isEmpty(), qPrintable(S("backup %1").arg(i + 1)));
            int contadas = 0, contador = -1;
            if (fServidor()) {
                const QString volcado = carpeta + S("/") + fNombreVolcado();
                contadas = int(fFilasVolcado(volcado, S("f01"), S("prueba")).size());
                contador = fFilasVolcado(volcado, S("tablas"), S("contadorprueba")).value(0).toInt();
            } else {
                clsConexionBD f, t;
                QVERIFY(f.fAbreBD(carpeta + S("/Fiches01.db")) && t.fAbreBD(carpeta + S("/Tablas.db")));
                QString valor;
                QVERIFY(f.fDameValor(S("SELECT count(*) FROM Prueba"), valor));
                contadas = valor.toInt();
                QVERIFY(t.fDameValor(S("SELECT Valor FROM ContadorPrueba"), valor));
                contador = valor.toInt();
            }
            QCOMPARE(contadas, contador);
            filas << contadas;
        }
        hijo.kill();
        hijo.waitForFinished();
        QVERIFY(filas.first() > 0);
        QVERIFY(filas.last() > filas.first());
    }

    void copiaNoValida_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("fichero");
        if (m_motor == MotorBD::SQLite) {
            QTest::newRow("fichero cortado") << S("cortado") << S("Fiches03.db");
            QTest::newRow("un byte cambiado") << S("byte") << S("Fiches03.db");
            QTest::newRow("texto con nombre de base de datos") << S("texto") << S("Fiches03.db");
            QTest::newRow("base de datos de otra clase") << S("ajena") << S("Fiches03.db");
        } else {
            QTest::newRow("volcado cortado") << S("volcado") << fNombreVolcado();
        }
        QTest::newRow("sin manifiesto") << S("manifiesto") << S("Copia.ini");
        // a whole backup whose folder a kill left under its unfinished name
        QTest::newRow("carpeta sin terminar") << S("sin terminar") << S("Copia.ini");
        QTest::newRow("estructura posterior") << S("estructura") << S("Copia.ini");
    }
    void copiaNoValida() {
        QFETCH(QString, caso);
        QFETCH(QString, fichero);
        QString carpeta = fCopia();
        QVERIFY(!carpeta.isEmpty());
        const QString ruta = carpeta + S("/") + fichero;
        QByteArray contenido = fLee(ruta);
        // a file the manifest vouches for, though it is no farm file
        const auto pVouch = [&](const QByteArray& nuevo) {
            QVERIFY(fEscribe(ruta, nuevo));
            clsManifiestoCopia m;
            QString e;
            QVERIFY(fLeeManifiesto(carpeta + S("/Copia.ini"), m, e));
            for (clsFicheroCopia& f : m.ficheros)
                if (f.nombre == fichero) {
                    f.tamano = nuevo.size();
                    f.sha256 = fSha256Fichero(ruta);
                }
            QVERIFY(fGrabaManifiesto(carpeta + S("/Copia.ini"), m, e));
        };
        if (caso == S("cortado") || caso == S("volcado")) {
            QVERIFY(fEscribe(ruta, contenido.left(contenido.size() / 2)));
        } else if (caso == S("byte")) {
            contenido[contenido.size() / 2] = char(contenido[contenido.size() / 2] ^ 0x5a);
            QVERIFY(fEscribe(ruta, contenido));
        } else if (caso == S("texto")) {
            pVouch("Esto es un texto con nombre de base de datos\n");
        } else if (caso == S("ajena")) {
            QFile::remove(ruta);
            {
                clsConexionBD c;
                QVERIFY(c.fCreaBD(ruta) && c.fEjecuta(S("CREATE TABLE Otra (x TEXT)")));
            }
            pVouch(fLee(ruta));
        } else if (caso == S("manifiesto")) {
            QVERIFY(QFile::remove(ruta));
        } else if (caso == S("sin terminar")) {
            QVERIFY(QDir().rename(carpeta, carpeta + S(".tmp")));
            carpeta += S(".tmp");
        } else {
            QSettings s(ruta, QSettings::IniFormat);
            s.setValue(S("Copia/Estructura"), fNumeroEstructura() + 1);
        }
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 9 WHERE Explotacion = '03'")));
        const QMap<QString, QString> antes = fVolcados();
        const QStringList textos = fRestauraDesdeVentana(carpeta, 0, {Boton::Aceptar});
        QCOMPARE(textos, QStringList{fTextoCopiaNoValida(carpeta, fichero)});
        QCOMPARE(fVolcados(), antes);
    }

    void restauraUnaExplotacion_data() {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("otra explotación") << S("03");
        QTest::newRow("la explotación de trabajo") << S("99");
    }
    void restauraUnaExplotacion() {
        QFETCH(QString, codigo);
        const QString otra = codigo == S("03") ? S("01") : S("03");
        pAcompanantes();
        const QString granja = fVolcadoGranja(codigo), contadores = fContadores(codigo);
        const QString carpeta = fCopiaDesdeVentana();
        QVERIFY(!carpeta.isEmpty());
        // later files: the farm's reader folder is put back, what every farm shares is not
        const QString razas = fServidor() ? fPrograma() + S("/RazaFra.Qen") : fRuta(S("RazaFra.Qen"));
        QVERIFY(fEscribe(razas, "posterior"));
        QVERIFY(fEscribe(fPrograma() + S("/Lector/03/B7.M90"), "posterior"));
        // later work: in the farm restored, in another farm and a new user
        QVERIFY(fEnGranja(codigo, S("DELETE FROM %1.Ganado")));
        QVERIFY(fEnGranja(codigo, S("INSERT INTO %1.Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('NUEVO', 'NUEVO', ?, 'H')"), {codigo}));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 77, NumOrden = 1500 WHERE Explotacion = ?"), {codigo}));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 55 WHERE Id = ?"), {fIdExplotacion(codigo)}));
        QVERIFY(fEnGranja(otra, S("INSERT INTO %1.Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('DESPUES', 'DESPUES', ?, 'M')"), {otra}));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 88 WHERE Explotacion = ?"), {otra}));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Usuarios (Login, Nivel) VALUES ('LUIS', '01')")));
        const QString otraDespues = fVolcadoGranja(otra), contadoresOtra = fContadores(otra);

        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(2, Boton::Aceptar);
        frmRestau* f = fAbre<frmRestau>(1198);
        QVERIFY(f);
        pTecleaUnidad(f, fUbicacion());
        QCOMPARE(f->fCopia(), carpeta);
        QCOMPARE(f->cmbEmpre->itemText(0), S("**TODAS LAS EXPLOTACIONES**"));
        QVERIFY(f->cmbEmpre->findText(S("01 UNO")) > 0);
        pEligePorTeclas(f->cmbEmpre, codigo);
        QVERIFY(f->cmbEmpre->currentText().startsWith(codigo + S(" ")));
        QTest::mouseClick(f->cmbBoton[1], Qt::LeftButton);
        clsManifiestoCopia m;
        QString e;
        QVERIFY(fLeeManifiesto(carpeta + S("/Copia.ini"), m, e));
        QCOMPARE(guion.textos(), (QStringList{S("Se sustituirán los datos actuales por los de la copia del ") +
                                                  m.fecha.toString(S("dd/MM/yyyy HH:mm")) + S(". ¿Desea continuar (S/N)?"),
                                              S("Restaurando Copia de Seguridad"), S("Copia Restaurada")}));
        QCOMPARE(fVolcadoGranja(codigo), granja);
        QCOMPARE(fContadores(codigo), contadores);
        QCOMPARE(fVolcadoGranja(otra), otraDespues);
        QCOMPARE(fContadores(otra), contadoresOtra);
        QVERIFY(gConEmpresas().fExiste(S("SELECT Login FROM Usuarios WHERE Login = 'LUIS'")));
        QCOMPARE(fLee(razas), QByteArray("posterior"));
        QCOMPARE(fLee(fPrograma() + S("/Lector/03/B7.M90")),
                 codigo == S("03") ? QByteArray("ES0333333333    \r\n") : QByteArray("posterior"));
        // the session works on the restored files
        QVERIFY(gConFiches().fEstaAbierta());
        QString n;
        QVERIFY(gConFiches().fDameValor(S("SELECT count(*) FROM Ganado"), n));
    }

    // A user saves in a farm while its restore is half-way on the server (its script held at
    // the counters by a lock of the test, the farm's tables already replaced): the save waits
    // for the restore, and afterwards the farm holds the backup's rows and the save's, once;
    // what was saved before the restore went with it.
    void guardaDuranteRestauracion() {
        if (!fServidor()) QSKIP("embedded, the restore of one farm is one unit of its file, which holds every writer");
        const QString carpeta = fCopia();
        QVERIFY(!carpeta.isEmpty());
        QVERIFY(fEnGranja(S("03"), S("INSERT INTO %1.Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('ANTES', 'ANTES', '03', 'M')")));
        QProcess guarda;
        guarda.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        guarda.start(QCoreApplication::applicationFilePath(), {S("--guarda"), fDatos(), S("03"), S("OTRO")});
        QVERIFY(fEsperaLinea(&guarda, "listo"));
        clsConexionBD bloqueo;
        QVERIFY(bloqueo.fAbreBD(fRuta(S("Tablas.db"))));
        QVERIFY(bloqueo.fIniciaTransaccion());
        QVERIFY(bloqueo.fEjecuta(S("LOCK TABLE tablas.contadorhojas IN ACCESS EXCLUSIVE MODE")));
        QProcess restaura;
        restaura.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        restaura.start(QCoreApplication::applicationFilePath(), {S("--restaura-granja"), fDatos(), carpeta, S("03")});
        QString error;
        QVERIFY2(fEsperaBloqueos(gConEmpresas(), QString(), 1, restaura, error), qPrintable(error));
        guarda.write("x");
        QVERIFY(guarda.waitForBytesWritten(-1));
        QVERIFY2(fEsperaBloqueos(gConEmpresas(), S("advisory"), 1, guarda, error), qPrintable(error));
        QVERIFY(bloqueo.fAnulaTransaccion());
        for (QProcess* p : {&restaura, &guarda}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(fFilasTexto(gConEmpresas(), S("SELECT Codigo FROM f03.Ganado ORDER BY Codigo")),
                 (QVector<QStringList>{{S("ES030")}, {S("ES031")}, {S("ES032")}, {S("OTRO")}}));
    }

    // A farm's live file that does not open: the restore of that farm stops with its error, and
    // the join's notice is handed back for the window (nothing shown, nothing changed).
    void restauraSobreFicheroIlegible() {
        if (fServidor()) QSKIP("embedded: a farm's own file");
        const QString viva = fRuta(S("Fiches01.db")), aparte = viva + S(".aparte");
        QVERIFY(QFile::rename(viva, aparte));
        QVERIFY(fEscribe(viva, "esto no es una base de datos, sino texto suficiente para una cabecera"));
        clsMensajesGuion guion;
        clsErrorCopia error;
        clsAvisos avisos;
        const bool hecho = fRestauraExplotacion(aparte, S("01"), nullptr, error, avisos);
        const QByteArray queda = fLee(viva);
        QVERIFY(QFile::remove(viva) && QFile::rename(aparte, viva));
        QVERIFY(!hecho);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(error.descripcion, S("No Existe la Explotacion: 01"));
        QCOMPARE(fTextosAvisos(avisos), QStringList{S("No Existe la Explotacion: 01")});
        QCOMPARE(avisos.fAvisos().first().titulo, S("No se encontro explotación"));
        QCOMPARE(queda, QByteArray("esto no es una base de datos, sino texto suficiente para una cabecera"));
    }

    void restauraNoSeConfirma() {
        const QString carpeta = fCopia();
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 9 WHERE Explotacion = '03'")));
        const QMap<QString, QString> antes = fVolcados();
        const QStringList textos = fRestauraDesdeVentana(carpeta, 0, {Boton::No});
        QCOMPARE(textos.size(), 1);
        QVERIFY(textos.first().startsWith(S("Se sustituirán los datos actuales")));
        QCOMPARE(fVolcados(), antes);
    }

    void restauraTodas() {
        pAcompanantes();
        const QMap<QString, QString> antes = fVolcados();
        const QString carpeta = fCopia();
        QVERIFY(!carpeta.isEmpty());
        QVERIFY(fEnGranja(S("01"), S("INSERT INTO %1.Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('DESPUES', 'DESPUES', '01', 'M')")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 88")));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Usuarios (Login, Nivel) VALUES ('LUIS', '01')")));
        if (fServidor()) {
            QVERIFY(gConEmpresas().fEjecuta(S("CREATE TABLE f03.posterior (x integer)")));
        } else {
            QVERIFY(fEnGranja(S("03"), S("CREATE TABLE %1.Posterior (x INTEGER)")));
        }
        QVERIFY(fEscribe(fPrograma() + S("/Lector/03/B7.M90"), "cambiado"));
        QVERIFY(fEscribe(fPrograma() + S("/Lector/03/Nuevo.M90"), "posterior"));
        const QStringList textos = fRestauraDesdeVentana(carpeta, 0, {Boton::Si, Boton::Aceptar, Boton::Aceptar});
        QCOMPARE(textos.last(), S("Copia Restaurada"));
        QCOMPARE(fVolcados(), antes);
        QCOMPARE(fLee(fPrograma() + S("/Lector/03/B7.M90")), QByteArray("ES0333333333    \r\n"));
        QVERIFY(QFileInfo::exists(fPrograma() + S("/Lector/03/Nuevo.M90")));  // what the backup does not hold stays
        if (!fServidor()) QCOMPARE(fArbol(fDatos() + S("/Restauracion")), QStringList());
        QVERIFY(gConFiches().fEstaAbierta());
    }

    // A process restoring every farm is killed after its first file: the next start writes the
    // replaced files back and says so.
    void restauraInterrumpida() {
        if (fServidor()) QSKIP("the server restore is one transaction");
        const QString carpeta = fCopia();
        QVERIFY(!carpeta.isEmpty());
        QVERIFY(fEnGranja(S("01"), S("INSERT INTO %1.Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('DESPUES', 'DESPUES', '01', 'M')")));
        // a later user, its mark as every start leaves it
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Usuarios (Login, Nivel, Reserva) VALUES ('LUIS', '01', '')")));
        const QMap<QString, QString> antes = fVolcados();
        pCierraSesionPrueba();
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(), {S("--restaura"), fDatos(), carpeta, S("retenido")});
        QVERIFY(fEsperaLinea(&hijo, "retenido"));
        hijo.kill();
        hijo.waitForFinished();
        QVERIFY(QFileInfo::exists(fDatos() + S("/Restauracion/Restauracion.txt")));
        // the files are as the crash left them: the first one is the backup's
        QCOMPARE(fVolcadoBD(fRuta(S("Empresas.db"))), fVolcadoBD(carpeta + S("/Empresas.db")));

        // the next start
        QCOMPARE(fArranca().value(0), S("La restauración de la copia no terminó: las bases de datos quedan como estaban."));
        pComparaVolcados(fVolcados(), antes);
        QCOMPARE(fArbol(fDatos() + S("/Restauracion")), QStringList());
    }

    // What killed backups leave beside the folders, cleared by the next backup or start: a lock
    // left empty (with or without its folder), the lock's removal lock of a process gone (or
    // left empty); a backup under way keeps its folder and lock, and so does an empty lock just
    // made (a backup taking it now).
    void restosDeCopias() {
        const QString base = fUbicacion() + S("/CopiaSegVacuno");
        QVERIFY(QDir().mkpath(base));
        const auto pon = [&](const QString& nombre, const QByteArray& contenido, bool viejo) {
            const QString ruta = base + S("/") + nombre;
            QVERIFY(fEscribe(ruta, contenido));
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (viejo) QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        };
        QProcess muerto;
        muerto.start(S("/bin/true"));
        QVERIFY(muerto.waitForFinished());
        const QByteArray deMuerto = QByteArray::number(muerto.processId()) + "\nprueba\n" +
                                    QSysInfo::machineHostName().toUtf8() + "\n";
        pon(S("20260101-100000.tmp.lock"), QByteArray(), true);
        QVERIFY(fEscribe(base + S("/20260101-100001.tmp/Copia.ini"), "[Copia]\n"));
        pon(S("20260101-100001.tmp.lock"), QByteArray(), true);
        pon(S("20260101-100002.tmp.lock.rmlock"), deMuerto, true);
        pon(S("20260101-100003.tmp.lock.rmlock"), QByteArray(), true);
        pon(S("20260101-100005.tmp.lock"), QByteArray(), false);
        QVERIFY(QDir().mkpath(base + S("/20260101-100004.tmp")));
        QLockFile enCurso(base + S("/20260101-100004.tmp.lock"));
        enCurso.setStaleLockTime(0);
        QVERIFY(enCurso.tryLock(0));
        QCOMPARE(fQuitaCopiasSinTerminar(base), 1);
        QCOMPARE(QDir(base).entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{S("20260101-100004.tmp"), S("20260101-100004.tmp.lock"), S("20260101-100005.tmp.lock")}));
    }

    // Backups of every farm killed at points spread over a whole run, the first held after its
    // first file: after each, the next start (the real one after the first) leaves no
    // unfinished folder and no lock, and what is there is a whole backup.
    void copiaMatada() {
        pAcompanantes();
        const QString base = fUbicacion() + S("/CopiaSegVacuno");
        const QStringList argumentos{S("--copia"), fDatos(), fUbicacion()};
        pCierraSesionPrueba();
        bool entera = false;
        qint64 duracion = 0;
        QVERIFY(fHijo(argumentos, 0, entera, &duracion));
        QCOMPARE(fRevisaCopias(base), 1);
        QVERIFY(fHijo(argumentos + QStringList{S("retenido")}, -1, entera));
        QVERIFY(fCopiasHechas().filter(S(".tmp")).size() == 1);
        fArranca();
        QCOMPARE(fRevisaCopias(base), 0);
        int cortadas = 1, enteras = 0;
        for (int k = 1; k <= fMuertes(); ++k) {
            QVERIFY2(fHijo(argumentos, fMomentoMuerte(k, duracion), entera), qPrintable(S("kill %1").arg(k)));
            cortadas += !fCopiasHechas().filter(S(".tmp")).isEmpty();
            QVERIFY(fRecuperaSinAvisos());
            const int halladas = fRevisaCopias(base);
            QVERIFY2(halladas >= 0, qPrintable(S("kill %1").arg(k)));
            // a backup that ran to its end is there whole
            if (entera) QCOMPARE(halladas, 1);
            enteras += halladas;
        }
        qInfo("%d kills over a run of %lld us: %d left an unfinished folder, %d a whole backup", fMuertes() + 1, duracion,
              cortadas, enteras);
    }

    // Restores of every farm killed at points spread over a whole run, the first held after its
    // first file: after the next start (the real one after the first) no copy and no lock are
    // left in Restauracion, and the files are wholly those before or wholly those restored.
    void restauraMatada() {
        const QString copiaA = fCopia();
        QVERIFY(!copiaA.isEmpty());
        QVERIFY(fEnGranja(S("01"), S("INSERT INTO %1.Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('DESPUES', 'DESPUES', '01', 'M')")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 88")));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Usuarios (Login, Nivel, Reserva) VALUES ('LUIS', '01', '')")));
        const QString copiaB = fCopia();
        QVERIFY(!copiaB.isEmpty());
        pCierraSesionPrueba();
        bool entera = false;
        qint64 duracion = 0, otra = 0;
        // each state as its restore leaves it
        QVERIFY(fHijo({S("--restaura"), fDatos(), copiaA}, 0, entera, &duracion));
        const QMap<QString, QString> estadoA = fVolcados();
        QVERIFY(fHijo({S("--restaura"), fDatos(), copiaB}, 0, entera, &otra));
        const QMap<QString, QString> estadoB = fVolcados();
        QVERIFY(fDiferenciaVolcados(estadoA, estadoB) != QString());
        const QString restauracion = fDatos() + S("/Restauracion");
        bool enA = false;
        int hechas = 0;
        for (int k = 0; k <= fMuertes(); ++k) {
            const QString motivo = S("kill %1").arg(k);
            QStringList argumentos{S("--restaura"), fDatos(), enA ? copiaB : copiaA};
            if (k == 0) argumentos << S("retenido");
            QVERIFY2(fHijo(argumentos, k == 0 ? -1 : fMomentoMuerte(k, qMax(duracion, otra)), entera), qPrintable(motivo));
            if (k == 0) fArranca();
            else fRecuperaSinAvisos();
            QVERIFY2(fArbol(restauracion).isEmpty(), qPrintable(motivo + S(": ") + fArbol(restauracion).join(S(", "))));
            const QMap<QString, QString> ahora = fVolcados();
            const bool cambia = fDiferenciaVolcados(ahora, enA ? estadoB : estadoA).isEmpty();
            QVERIFY2(cambia || fDiferenciaVolcados(ahora, enA ? estadoA : estadoB).isEmpty(),
                     qPrintable(motivo + S(": ") + fDiferenciaVolcados(ahora, enA ? estadoA : estadoB)));
            if (entera) QVERIFY2(cambia, qPrintable(motivo));
            if (cambia) {
                enA = !enA;
                ++hechas;
            }
        }
        qInfo("%d kills over a run of %lld us: %d restores whole, the others undone", fMuertes() + 1, qMax(duracion, otra),
              hechas);
    }

    // A server restore that stops midway (a lock it cannot get) leaves the database as it was.
    void restauraServidorQueFalla() {
        if (!fServidor()) QSKIP("the server's own restore");
        const QString carpeta = fCopia();
        QVERIFY(!carpeta.isEmpty());
        QVERIFY(fEnGranja(S("01"), S("INSERT INTO %1.Ganado (Codigo, NumAbre, IdExp, Macho) VALUES ('DESPUES', 'DESPUES', '01', 'M')")));
        const QMap<QString, QString> antes = fVolcados();
        clsConexionBD otra;
        QVERIFY(otra.fAbreBD(fRuta(S("Tablas.db"))));
        QVERIFY(otra.fIniciaTransaccion());
        QVERIFY(otra.fEjecuta(S("LOCK TABLE tablas.contadorhojas IN ACCESS EXCLUSIVE MODE")));
        const int espera = clsConexionBD::sEsperaBloqueoMs;
        clsConexionBD::sEsperaBloqueoMs = 300;
        const QStringList textos = fRestauraDesdeVentana(carpeta, 0, {Boton::Si, Boton::Aceptar, Boton::Aceptar});
        clsConexionBD::sEsperaBloqueoMs = espera;
        otra.fAnulaTransaccion();
        otra.pCierraBD();
        QVERIFY2(textos.last().contains(S(" Error al generar la copia de seguridad")), qPrintable(textos.join(S(" / "))));
        QCOMPARE(fVolcados(), antes);
    }

    // A password asked at start reaches the dump as a file of its own, never as an argument.
    void credenciales() {
        if (!fServidor()) QSKIP("the server's tools");
        QTemporaryDir herramientas;
        const QString registro = herramientas.filePath(S("registro"));
        QVERIFY(fEscribe(herramientas.filePath(S("pg_dump")),
                         (S("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.args'\nstat -c %a \"$PGPASSFILE\" > '%1.modo'\n"
                            "cat \"$PGPASSFILE\" > '%1.contenido'\nprintf '%s' \"$PGPASSFILE\" > '%1.ruta'\n"
                            "exec %2 \"$@\"\n")
                              .arg(registro, QStandardPaths::findExecutable(S("pg_dump"))))
                             .toUtf8()));
        QFile::setPermissions(herramientas.filePath(S("pg_dump")), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
        const QByteArray camino = qgetenv("PATH");
        qputenv("PATH", herramientas.path().toUtf8() + ':' + camino);
        const QString clave = clsConexionBD::sClaveServidor;
        clsConexionBD::sClaveServidor = S("cl:ave\\secreta");
        const QString carpeta = fCopia();
        clsConexionBD::sClaveServidor = clave;
        qputenv("PATH", camino);
        QVERIFY(!carpeta.isEmpty());
        const QByteArray argumentos = fLee(registro + S(".args"));
        QVERIFY(argumentos.contains("--snapshot="));
        QVERIFY(!argumentos.contains("secreta"));
        QCOMPARE(fLee(registro + S(".modo")).trimmed(), QByteArray("600"));
        QCOMPARE(fLee(registro + S(".contenido")), QByteArray("*:*:*:*:cl\\:ave\\\\secreta\n"));
        const QString ruta = QString::fromUtf8(fLee(registro + S(".ruta")));
        QVERIFY(!ruta.isEmpty());
        QVERIFY(!QFileInfo::exists(ruta));
        QVERIFY(!QFileInfo::exists(QFileInfo(ruta).absolutePath()));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--escritor")) return fEscritor(a.value(2));
    const bool retenido = a.value(4) == QLatin1String("retenido");
    if (a.value(1) == QLatin1String("--restaura")) return fRestaurador(a.value(2), a.value(3), retenido);
    if (a.value(1) == QLatin1String("--copia")) return fCopiador(a.value(2), a.value(3), retenido);
    if (a.value(1) == QLatin1String("--restaura-granja")) return fRestauradorGranja(a.value(2), a.value(3), a.value(4));
    if (a.value(1) == QLatin1String("--guarda")) return fGuardaGranja(a.value(2), a.value(3), a.value(4));
    return fEjecutaEnMotores<tst_copias>(argc, argv);
}

#include "tst_copias.moc"
