// The roll-back of a farm to a date and the restore of its safety copies, on both back-ends,
// driven through the window: the safety copy (the counters file byte for byte, the farm file
// as it stood), the book undone line by line against a model of the farm at the date (census,
// exit documents, entry costs, totals, counters), the dated rows of every register, the
// recount's edges, all or nothing (a refused delete, a process killed in the middle), another
// user's save while a roll-back is half-way (kept, once), and the restore panel: the list, the
// restore itself, a damaged copy, a missing counters file, a copy of another farm and a restore
// killed in the middle.

#include <QDataStream>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "common/Avisos.h"
#include "ProcesoHijo.h"
#include "VolcadoBD.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "herd/ui/ActCenso.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/frmLibroCyL.h"
#include "maintenance/EnganchesMantenimiento.h"
#include "maintenance/copias/RetrocesoLibro.h"
#include "maintenance/copias/ui/frmRetro.h"
#include "maintenance/ui/VentanasMantenimiento.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/Esquema.h"
#include "shell/EnganchesBase.h"
#include "shell/ui/RegistroAcceso.h"
#include "platform/TextoFuente.h"

namespace {

// The book of farm 03: 146 lines, one a day from 01/01/2025, 20 a sheet (sheet 8 holds 6).
// Entries of animal n but for the exits: line 100 (animal 8, guide GB0), 142 and 143 (animals
// 5 and 6, one document GB1) and 145 (animal 7, GB2).
constexpr int kLineas = 146;
QDate fDia(int n) { return QDate(2025, 1, 1).addDays(n - 1); }
QString fAnimal(int n) { return S("ES03%1").arg(n, 5, 10, QLatin1Char('0')); }
struct clsSalida {
    int linea, animal;
    const char* guia;
};
const clsSalida kSalidas[] = {{100, 8, "GB0"}, {142, 5, "GB1"}, {143, 6, "GB1"}, {145, 7, "GB2"}};
const clsSalida* fSalida(int linea) {
    for (const clsSalida& s : kSalidas)
        if (s.linea == linea) return &s;
    return nullptr;
}
QString fSexo(int animal) { return animal % 2 ? S("M") : S("H"); }

// What the farm holds when its book ends at line k.
struct clsModelo {
    QStringList censo, lineasDoc, documentos;
    int machos = 0, hembras = 0;
    // the running totals after each line
    QVector<QPair<int, int>> totales;
};
clsModelo fModelo(int k) {
    clsModelo m;
    QMap<QString, QString> censo;
    m.totales.resize(kLineas + 1);
    for (int n = 1; n <= kLineas; ++n) {
        if (const clsSalida* s = fSalida(n)) {
            censo.remove(fAnimal(s->animal));
            if (n <= k) {
                m.lineasDoc << S(s->guia) + S("|") + fAnimal(s->animal);
                if (!m.documentos.contains(S(s->guia))) m.documentos << S(s->guia);
            }
        } else {
            censo.insert(fAnimal(n), fSexo(n));
        }
        int mm = 0, hh = 0;
        for (const QString& x : censo) (x == S("M") ? mm : hh)++;
        m.totales[n] = {mm, hh};
        if (n == k) {
            m.censo = censo.keys();
            m.machos = mm;
            m.hembras = hh;
        }
    }
    if (k == 0) m.censo.clear();
    m.lineasDoc.sort();
    m.documentos.sort();
    return m;
}

QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList fColumna(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    con.fDameMatriz(sql, v, m, n);
    QStringList r;
    for (const auto& f : m) {
        QStringList celdas;
        for (const QVariant& c : f) celdas << c.toString().trimmed();
        r << celdas.join(S("|"));
    }
    return r;
}

// A row of a declared table: the values given, every other key or unique column filled with a
// value of its own.
bool fInsertaFila(clsConexionBD& con, const QString& tabla, QVector<QPair<QString, QVariant>> valores) {
    static int unico = 0;
    const clsTablaDecl* t = fTablaDeclarada(tabla);
    if (!t) return false;
    QStringList obligadas = t->clave;
    for (const clsIndiceDecl& i : t->indices)
        if (i.unico) obligadas << i.campos;
    for (QString c : obligadas) {
        c.remove(QLatin1Char('-'));
        bool dada = false;
        for (const auto& [nombre, v] : valores) dada |= nombre.compare(c, Qt::CaseInsensitive) == 0;
        const clsColumnaDecl* col = t->fColumna(c);
        if (dada || !col || col->tipo == TipoCampo::Contador) continue;
        ++unico;
        QVariant v;
        if (col->tipo == TipoCampo::Texto || col->tipo == TipoCampo::Memo) {
            QString texto = S("U%1").arg(unico);
            if (col->tamano > 0 && texto.size() > col->tamano) texto = texto.right(col->tamano);
            v = texto;
        }
        else if (col->tipo == TipoCampo::Fecha) v = QDate(2000, 1, 1).addDays(unico);
        else v = unico;
        valores.append({c, v});
    }
    QStringList columnas, marcas;
    QVariantList v;
    for (const auto& [nombre, valor] : valores) {
        columnas << nombre;
        marcas << S("?");
        v << valor;
    }
    const bool ok = con.fEjecuta(S("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, columnas.join(S(", ")), marcas.join(S(", "))), v);
    if (!ok) qWarning() << tabla << con.fUltimaDescripcion();
    return ok;
}

FilaExplotacion fFila(const QString& id, const QString& nombre, const QString& region) {
    return {{S("Id"), id}, {S("Codigo_oficial"), S("ES0700001")}, {S("Nombre"), nombre},
            {S("UltimoNumeroPagina"), 1.0}, {S("TotalMachos"), 0.0}, {S("TotalHembras"), 0.0},
            {S("Comunidad"), region}, {S("FormatoLibro"), S("C")}, {S("TipoLibro"), S("A")}};
}

// The book of the working farm as above, its census, exit documents, entry costs, totals and counters.
bool fLibroGranja(const QString& nn) {
    clsConexionBD& f = gConFiches();
    const clsModelo m = fModelo(kLineas);
    for (int n = 1; n <= kLineas; ++n) {
        const clsSalida* s = fSalida(n);
        const int animal = s ? s->animal : n;
        const QString guiaAlta = S("GA%1").arg(animal / 10);
        if (!f.fSentencia(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Fecha, FechaAlta, FechaBaja, Alta_Baja, "
                            "Sexo, GuiaAlta, GuiaBaja, IdExp, Explotacion, Machos, Hembras, NumUltHoj, Raza, FecNac, CausaAlta, "
                            "Procedencia, Observa, NumAbre) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '01', ?, 'C1', 'P1', ?, ?)"),
                          {double((n - 1) / 20 + 1), double((n - 1) % 20 + 1), double(n), fAnimal(animal), fDia(n),
                           fDia(s ? animal : n), s ? QVariant(fDia(n)) : QVariant(), s ? S("B") : S("A"), fSexo(animal),
                           guiaAlta, s ? S(s->guia) : S(""), nn, fIdExplotacion(nn), double(m.totales[n].first),
                           double(m.totales[n].second), double((animal - 1) / 20 + 1), QDate(2024, 6, 1),
                           S("linea %1").arg(n), fAnimal(animal)}))
            return false;
    }
    for (const QString& a : m.censo) {
        const int n = a.mid(4).toInt();
        if (!fInsertaFila(f, S("Ganado"), {{S("Codigo"), a}, {S("IdExp"), nn}, {S("Macho"), fSexo(n)}, {S("Provisional"), S("A")},
                                          {S("FechaAlt"), fDia(n)}, {S("NumAbre"), a}, {S("GuiaAlta"), S("GA%1").arg(n / 10)}}))
            return false;
    }
    for (const clsSalida& s : kSalidas) {
        if (!f.fExiste(S("SELECT NumProvi FROM CCabeGan WHERE NumProvi = ?"), {S(s.guia)}) &&
            !fInsertaFila(f, S("CCabeGan"), {{S("NumProvi"), S(s.guia)}, {S("Anio"), S("2025")}, {S("Explotacion"), fIdExplotacion(nn)},
                                             {S("Fecha"), fDia(s.linea)}, {S("IdExp"), nn}, {S("Situacion"), S("A")}}))
            return false;
        if (!fInsertaFila(f, S("CLineGan"), {{S("NumProvi"), S(s.guia)}, {S("Anio"), S("2025")}, {S("Codigo"), fAnimal(s.animal)},
                                             {S("IdExp"), nn}, {S("GuiaBaja"), S(s.guia)}, {S("Sexo"), fSexo(s.animal)},
                                             {S("FechaBaj"), fDia(s.linea)}}))
            return false;
    }
    // entry costs of two late entries and of an early one, undated for the registers' clean-up
    for (int n : {10, 141, 144})
        if (!fInsertaFila(f, S("ImpGastComun"), {{S("NumIden"), fAnimal(n)}, {S("IdExp"), nn}}) ||
            !fInsertaFila(f, S("ImpGastExtra"), {{S("NumIden"), fAnimal(n)}, {S("IdExp"), nn}, {S("Fecha"), QDate(2020, 1, 1)}}))
            return false;
    return gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = 1, TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                                   {double(m.machos), double(m.hembras), fIdExplotacion(nn)}) &&
           gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 8, NumLinea = 6, NumOrden = 146, NumMachos = 3, "
                                   "NumHembras = 4 WHERE Explotacion = ?"),
                                 {nn});
}

// The rolling-back process held after three lines: killed there (the crash test), or with
// `hastaSenal` until told to go on, 0 when it then committed.
int fRetrocesoHijo(const QString& carpeta, const QString& fecha, bool hastaSenal) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("03"))) return 2;
    clsRetroceso r;
    r.fecha = QDate::fromString(fecha, Qt::ISODate);
    bool retenido = false;
    r.progreso = [&retenido, hastaSenal](int hechos, int) {
        if (hechos != 3) return;
        if (hastaSenal) {
            retenido = fRetieneHastaSenal();
            return;
        }
        std::printf("retenido\n");
        std::fflush(stdout);
        QThread::msleep(60000);
    };
    const bool hecho = fRetrocedeExplotacion(r) == ResultadoRetroceso::Hecho;
    pCierraSesionPrueba();
    return hecho && retenido ? 0 : 1;
}

// Another user's save of one row of `tabla` dated `fecha` (column `columna`) in farm 03.
int fFilaHijo(const QString& carpeta, const QString& tabla, const QString& columna, const QString& fecha) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("03"))) return 2;
    clsConexionBD::sEsperaBloqueoMs = 120000;
    pDiceEspera();
    UnidadTrabajo unidad(gConFiches());
    const bool ok = unidad.fValida() &&
                    fInsertaFila(gConFiches(), tabla, {{columna, QDate::fromString(fecha, Qt::ISODate)}, {S("IdExp"), S("03")}}) &&
                    unidad.fConfirma();
    pCierraSesionPrueba();
    return ok ? 0 : 3;
}

// The restoring process of the crash test: held after the first statement.
int fRestauracionHijo(const QString& carpeta, const QString& fichero) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(carpeta, S("03"))) return 2;
    // a lock that holds the restore waits until the process is killed
    clsConexionBD::sEsperaBloqueoMs = 120000;
    clsRestauracionLibro r;
    r.fichero = fichero;
    int pasos = 0;
    r.avance = [&pasos] {
        if (++pasos != 3) return;
        std::printf("retenido\n");
        std::fflush(stdout);
        QThread::msleep(60000);
    };
    pRestauraCopiaLibro(r);
    return 1;
}

// A host that has another window open.
class clsAnfitrionOcupado : public clsAnfitrionPrueba {
public:
    int fVentanasActivas() const override { return 2; }
};

}  // namespace

class tst_retroceso : public QObject {
    Q_OBJECT
public:
    explicit tst_retroceso(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_plantilla, m_datos;
    clsAnfitrionPrueba m_anfitrion;

    bool fServidor() const { return m_motor == MotorBD::PostgreSQL; }
    QString fRuta(const QString& fichero) const { return m_datos->fRuta(fichero); }
    QString fCarpeta() const { return fCarpetaCopiasLibro(); }

    // The farm file and the two shared files.
    QMap<QString, QString> fVolcados() {
        QMap<QString, QString> r;
        for (const char* n : {"Fiches03.db", "Fiches05.db", "Tablas.db", "Empresas.db"})
            r.insert(S(n), fVolcadoBD(fRuta(S(n))));
        return r;
    }
    void pComparaVolcados(const QMap<QString, QString>& actual, const QMap<QString, QString>& esperado) {
        const QString diferencia = fDiferenciaVolcados(actual, esperado);
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    }
    QStringList fContadores(const QString& nn = S("03")) {
        return fColumna(gConEmpresas(), S("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras FROM Explotaciones WHERE Id = ?"),
                        {fIdExplotacion(nn)}) +
               fColumna(gConTablas(), S("SELECT UltHoja, NumLinea, NumOrden, NumMachos, NumHembras FROM ContadorHojas "
                                        "WHERE Explotacion = ?"),
                        {nn});
    }

    void pCierraVentanas() {
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
        ::pCierraVentanas<frmRetro>(m_anfitrion);
        ::pCierraVentanas<ActCenso>(m_anfitrion);
        ::pCierraVentanas<frmLibroCyL>(m_anfitrion);
    }
    frmRetro* fAbre() { return fAbreComando<frmRetro>(m_anfitrion, 1199); }
    // A child rolling farm 03 back to day 100 (held after three lines).
    void pArrancaRetroceso(QProcess& hijo) {
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(S("PRADOMAR_HOME"), fCarpetaPrograma());
        hijo.setProcessEnvironment(env);
        hijo.start(QCoreApplication::applicationFilePath(), {S("--retrocede"), m_datos->fCarpeta(), fDia(100).toString(Qt::ISODate)});
    }
    // On the server, once every session of a child killed has ended; true at once on the files.
    bool fSinSesionesHijo() {
        if (!fServidor()) return true;
        clsConexionBD vigia;
        if (!vigia.fAbreBD(fRuta(S("Empresas.db")))) return false;
        QString quedan = S("1");
        for (int i = 0; i < 600 && quedan != S("0"); ++i) {
            QTest::qWait(50);
            if (!vigia.fDameValor(S("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                                    "pid <> pg_backend_pid() AND backend_type = 'client backend'"),
                                  quedan))
                return false;
        }
        return quedan == S("0");
    }

    // The restore panel opened by " Restaurar", the newest copy of its list chosen by a click
    // (or left as the panel offers it) and "Restaurar" pressed, the dialogs answered by the
    // caller's script.
    frmRetro* fRestauraPrimera(bool clic = true) {
        frmRetro* f = fAbre();
        if (!f) return nullptr;
        QTest::mouseClick(f->ssBoton[2], Qt::LeftButton);
        QTreeWidgetItem* raiz = f->Lista->topLevelItem(0);
        if (!raiz || raiz->childCount() == 0) return nullptr;
        QTreeWidgetItem* nodo = raiz->child(0);
        if (clic) QTest::mouseClick(f->Lista->viewport(), Qt::LeftButton, {}, f->Lista->visualItemRect(nodo).center());
        if (f->Lista->currentItem() != nodo) return nullptr;
        QTest::mouseClick(f->ssComand[1], Qt::LeftButton);
        return f;
    }

    // The roll-back through the window: the date typed, then Tab to the end of the fields and
    // Yes to "¿Conforme con los Datos (S/N)?", or the button "Retroceder"; the dialogs' texts.
    QStringList fRetrocede(const QString& fecha, bool porBoton = false, QStringList* titulos = nullptr) {
        clsMensajesGuion guion;
        if (!porBoton) guion.pEncola(Boton::Si);
        guion.pRespondeSiempre(Boton::Aceptar);
        frmRetro* f = fAbre();
        if (!f) return {S("sin ventana")};
        f->Campo[0]->setFocus();
        QTest::keyClicks(f->Campo[0], fecha);
        if (porBoton) QTest::mouseClick(f->ssBoton[1], Qt::LeftButton);
        else QTest::keyClick(f->Campo[0], Qt::Key_Tab);
        if (titulos)
            for (const clsDialogo& d : guion.dialogos()) *titulos << d.titulo;
        return guion.textos();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(S("es_ES")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMantenimiento();
        pRegistraVentanasRebano();
        // farms 03 and 05 with their books, made once and copied for each test
        auto plantilla = std::make_unique<clsDatosPrueba>(m_motor);
        QVERIFY2(plantilla->fInstala(), qPrintable(plantilla->fError()));
        QVERIFY(plantilla->fAbreSesion(S("99")));
        clsAvisos avisos;
        QVERIFY(fCreaExplotacion(fFila(S("3"), S("Tres"), S("0")), S("03"), 1, 0, 0, avisos));
        QVERIFY(fCreaExplotacion(fFila(S("5"), S("Cinco"), S("0")), S("05"), 1, 0, 0, avisos));
        // each farm's file brought to the current layout, as a change of farm does
        for (const char* nn : {"05", "03"}) {
            QVERIFY(plantilla->fAbreSesion(S(nn)));
            QVERIFY(fActualizaSinAvisos());
            QVERIFY(fLibroGranja(S(nn)));
        }
        pCierraSesionPrueba();
        m_plantilla = std::move(plantilla);
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        m_plantilla.reset();
    }
    void init() {
        gEnganches() = clsEnganches();
        pInstalaEnganchesBase();
        pInstalaReaperturaExplotacion();
        pInstalaEnganchesMantenimiento();
        gRelojRetroceso() = [] { return QDateTime(QDate(2026, 12, 15), QTime(10, 30, 5)); };
        QVERIFY(m_plantilla);
        m_datos = std::make_unique<clsDatosPrueba>(m_motor);
        QVERIFY2(m_datos->fInstalaDesde(*m_plantilla), qPrintable(m_datos->fError()));
        QVERIFY(m_datos->fAbreSesion(S("03")));
        QDir(fCarpeta()).removeRecursively();
    }
    void cleanup() {
        pCierraVentanas();
        pCierraSesionPrueba();
        m_datos.reset();
        gRelojRetroceso() = [] { return QDateTime::currentDateTime(); };
    }

    // The safety copy: the counters file as the record the test builds, the farm file as it
    // stood (on the embedded back-end its very bytes); the copy stays after the run.
    void copiaDeSeguridad() {
        const QString granja = fVolcadoBD(fRuta(S("Fiches03.db")));
        const QByteArray bytes = fServidor() ? QByteArray() : fLee(fRuta(S("Fiches03.db")));
        const QStringList textos = fRetrocede(fDia(144).toString(S("dd/MM/yyyy")));
        QCOMPARE(textos, (QStringList{S("¿Conforme con los Datos (S/N)?"), S("Se Creará un copia de la base de datos a fecha actual"),
                                      S("Proceso Finalizado correctamente")}));
        const QString base = fCarpeta() + S("/fiches0315122026103005");
        QByteArray esperado;
        {
            QDataStream d(&esperado, QIODevice::WriteOnly);
            d.setByteOrder(QDataStream::LittleEndian);
            d.setFloatingPointPrecision(QDataStream::DoublePrecision);
            // UltimoNumeroPagina, TotalMachos, TotalHembras, UltHoja, NumLinea, NumOrden, NumMachos, NumHembras
            const clsModelo m = fModelo(kLineas);
            for (double v : {1.0, double(m.machos), double(m.hembras), 8.0, 6.0, 146.0, 3.0, 4.0}) d << v;
        }
        esperado.append("\r\n");
        QCOMPARE(esperado.size(), 66);
        QCOMPARE(fLee(base), esperado);
        if (fServidor()) {
            QProcess lista;
            lista.start(S("pg_restore"), {S("--list"), base + S(".dump")});
            QVERIFY(lista.waitForFinished(-1));
            QVERIFY(QString::fromUtf8(lista.readAllStandardOutput()).contains(S(" TABLE f03 histgana ")));
        } else {
            QCOMPARE(fVolcadoBD(base + S(".db")), granja);
            const QByteArray copia = fLee(base + S(".db"));
            QCOMPARE(copia.size(), bytes.size());
            QVERIFY2(copia == bytes, "the copy is not the farm file's bytes");
        }
        QCOMPARE(QDir(fCarpeta()).entryList(QDir::Files), (QStringList{S("fiches0315122026103005"),
                                                                         S("fiches0315122026103005") + (fServidor() ? S(".dump") : S(".db"))}));
    }

    // The book undone to line k against the model of the farm at line k.
    void deshaceHasta_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("hoja");
        QTest::addColumn<double>("linea");
        QTest::newRow("fecha de la última línea: nada que deshacer") << 146 << 8.0 << 6.0;
        QTest::newRow("línea 5 de la hoja 8: hoja 8 línea 4") << 144 << 8.0 << 4.0;
        QTest::newRow("una salida de un documento de dos: la cabecera queda") << 142 << 8.0 << 2.0;
        QTest::newRow("las dos salidas del documento: la cabecera se va") << 141 << 8.0 << 1.0;
        QTest::newRow("línea 1 de la hoja 8: hoja 7 línea 20") << 140 << 7.0 << 20.0;
        QTest::newRow("una salida más antigua") << 99 << 5.0 << 19.0;
        QTest::newRow("la última línea guardada en la hoja 1") << 20 << 1.0 << 20.0;
    }
    void deshaceHasta() {
        QFETCH(int, k);
        QFETCH(double, hoja);
        QFETCH(double, linea);
        const clsModelo m = fModelo(k);
        const QStringList textos = fRetrocede(fDia(k).toString(S("ddMMyyyy")), k % 2 == 0);
        QCOMPARE(textos.last(), S("Proceso Finalizado correctamente"));
        QVERIFY(!fVentanaAbierta<frmRetro>());
        // the book window of the region
        QVERIFY(fVentanaAbierta<ActCenso>());
        clsConexionBD& f = gConFiches();
        QCOMPARE(fColumna(f, S("SELECT count(*), max(NumRegis) FROM HistGana WHERE IdExp = '03'")),
                 QStringList{S("%1|%2").arg(k).arg(k)});
        QCOMPARE(fColumna(f, S("SELECT Codigo FROM Ganado WHERE IdExp = '03' ORDER BY Codigo")), m.censo);
        QCOMPARE(fColumna(f, S("SELECT NumProvi, Codigo FROM CLineGan WHERE IdExp = '03' ORDER BY NumProvi, Codigo")), m.lineasDoc);
        QCOMPARE(fColumna(f, S("SELECT NumProvi FROM CCabeGan WHERE IdExp = '03' ORDER BY NumProvi")), m.documentos);
        // the animals back in the census: definitive, as their entry line left them
        for (const clsSalida& s : kSalidas) {
            if (s.linea <= k) continue;
            QCOMPARE(fColumna(f, S("SELECT Provisional, Macho, NumHojCens, GuiaAlta, seCertifica FROM Ganado WHERE Codigo = ?"),
                              {fAnimal(s.animal)}),
                     QStringList{S("A|%1|1|GA0|N").arg(fSexo(s.animal))});
        }
        QStringList costes;
        for (int n : {10, 141, 144})
            if (n <= k) costes << fAnimal(n);
        QCOMPARE(fColumna(f, S("SELECT NumIden FROM ImpGastComun WHERE IdExp = '03' ORDER BY NumIden")), costes);
        QCOMPARE(fColumna(f, S("SELECT NumIden FROM ImpGastExtra WHERE IdExp = '03' ORDER BY NumIden")), costes);
        const double p = std::floor((k - 1) / 20.0) + 1;
        const QPair<int, int> arrastre = p > 1 ? m.totales[int(p - 1) * 20] : QPair<int, int>{0, 0};
        QCOMPARE(fContadores(), (QStringList{S("%1|%2|%3").arg(p).arg(m.machos).arg(m.hembras),
                                              S("%1|%2|%3|%4|%5").arg(hoja).arg(linea).arg(k).arg(arrastre.first).arg(arrastre.second)}));
        QCOMPARE(p, hoja);
        // the other farm untouched
        QCOMPARE(fColumna(gConTablas(), S("SELECT UltHoja, NumLinea, NumOrden FROM ContadorHojas WHERE Explotacion = '05'")),
                 QStringList{S("8|6|146")});
    }

    // Lines after the date undone a set of animals at a time: 1,200 late entries (more than one
    // block of animals) leave the census with their entry costs; a late entry that left again
    // leaves no census row and no document line; an animal of the book that left, came back
    // and left again is in the census once, as its newest entry line of the guide left it.
    void muchasLineasYVueltas() {
        clsConexionBD& f = gConFiches();
        const clsModelo m = fModelo(kLineas);
        int n = kLineas;
        const auto linea = [&](const QString& animal, bool salida, const QString& guiaBaja) {
            ++n;
            return f.fSentencia(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Fecha, FechaAlta, Alta_Baja, "
                                  "Sexo, GuiaAlta, GuiaBaja, IdExp, Explotacion, Raza, Observa, NumAbre) VALUES "
                                  "(?, ?, ?, ?, ?, ?, ?, 'M', 'GA0', ?, '03', ?, '01', ?, ?)"),
                                {double((n - 1) / 20 + 1), double((n - 1) % 20 + 1), double(n), animal, fDia(n), fDia(n),
                                 salida ? S("B") : S("A"), guiaBaja, fIdExplotacion(S("03")), S("linea %1").arg(n), animal});
        };
        UnidadTrabajo unidad(f);
        QVERIFY(unidad.fValida());
        // animal 9 of the book: out, back (line 148), out again
        QVERIFY(linea(fAnimal(9), true, S("GB9")));
        QVERIFY(linea(fAnimal(9), false, S("")));
        QVERIFY(linea(fAnimal(9), true, S("GB9")));
        QVERIFY(f.fEjecuta(S("DELETE FROM Ganado WHERE Codigo = ?"), {fAnimal(9)}));
        // a late entry that left again
        QVERIFY(linea(S("ESTARDE"), false, S("")));
        QVERIFY(linea(S("ESTARDE"), true, S("GB9")));
        for (const QString& a : {fAnimal(9), S("ESTARDE")})
            QVERIFY(fInsertaFila(f, S("CLineGan"), {{S("NumProvi"), S("GB9")}, {S("Anio"), S("2025")}, {S("Codigo"), a},
                                                    {S("IdExp"), S("03")}, {S("GuiaBaja"), S("GB9")}}));
        QStringList tardias;
        for (int i = 0; i < 1200; ++i) {
            const QString a = S("ESL%1").arg(i, 5, 10, QLatin1Char('0'));
            tardias << a;
            QVERIFY(linea(a, false, S("")));
            QVERIFY(fInsertaFila(f, S("Ganado"), {{S("Codigo"), a}, {S("IdExp"), S("03")}, {S("Macho"), S("M")},
                                                  {S("Provisional"), S("A")}, {S("NumAbre"), a}, {S("GuiaAlta"), S("GA0")}}));
            if (i % 499 == 0)
                QVERIFY(fInsertaFila(f, S("ImpGastComun"), {{S("NumIden"), a}, {S("IdExp"), S("03")}}));
        }
        QVERIFY(unidad.fConfirma());
        clsRetroceso r;
        r.fecha = fDia(kLineas);
        QCOMPARE(fRetrocedeExplotacion(r), ResultadoRetroceso::Hecho);
        QCOMPARE(r.lineas, n - kLineas);
        QCOMPARE(fColumna(f, S("SELECT Codigo FROM Ganado WHERE IdExp = '03' ORDER BY Codigo")), m.censo);
        QCOMPARE(fColumna(f, S("SELECT Observa, GuiaAlta, Provisional FROM Ganado WHERE Codigo = ?"), {fAnimal(9)}),
                 QStringList{S("linea 148|GA0|A")});
        QCOMPARE(fColumna(f, S("SELECT NumProvi, Codigo FROM CLineGan WHERE IdExp = '03' ORDER BY NumProvi, Codigo")), m.lineasDoc);
        QCOMPARE(fColumna(f, S("SELECT NumIden FROM ImpGastComun WHERE IdExp = '03' ORDER BY NumIden")),
                 (QStringList{fAnimal(10), fAnimal(141), fAnimal(144)}));
        QCOMPARE(fColumna(f, S("SELECT count(*) FROM HistGana WHERE IdExp = '03'")), QStringList{S("146")});
    }

    // Every dated register: of farm 03 the rows after the date go, those on the date and
    // another farm's stay; the lines of a later free movement document go with it.
    void tablasFechadas() {
        const QDate corte = fDia(144);
        clsConexionBD& f = gConFiches();
        QCOMPARE(fTablasFechadas().size(), 37);
        // a row on the date and one after it of farm 03, one after it of farm 05 in the same file
        const QVector<QPair<QString, QDate>> filas{{S("03"), corte}, {S("03"), corte.addDays(1)}, {S("05"), corte.addDays(1)}};
        for (const clsTablaFechada& t : fTablasFechadas()) {
            if (!t.fecha) continue;
            for (int i = 0; i < filas.size(); ++i) {
                QVector<QPair<QString, QVariant>> v{{S(t.fecha), filas[i].second}, {S("IdExp"), filas[i].first}};
                if (S(t.tabla) == S("CabeSali")) v.append({S("Codigo"), S("S%1").arg(i + 1)});
                QVERIFY2(fInsertaFila(f, S(t.tabla), v), t.tabla);
            }
        }
        for (int i = 0; i < filas.size(); ++i)
            QVERIFY(fInsertaFila(f, S("LinSali"), {{S("Codigo"), S("S%1").arg(i + 1)}, {S("IdExp"), filas[i].first}}));
        QCOMPARE(fRetrocede(corte.toString(S("dd/MM/yyyy")), true).last(), S("Proceso Finalizado correctamente"));
        for (const clsTablaFechada& t : fTablasFechadas()) {
            if (!t.fecha) {
                QCOMPARE(fColumna(f, S("SELECT IdExp, Codigo FROM LinSali ORDER BY IdExp, Codigo")), (QStringList{S("03|S1"), S("05|S3")}));
                continue;
            }
            const QString tabla = S(t.tabla), fecha = S(t.fecha);
            QCOMPARE(fColumna(f, S("SELECT count(*) FROM %1 WHERE IdExp = '03' AND %2 > ?").arg(tabla, fecha), {corte}), QStringList{S("0")});
            QCOMPARE(fColumna(f, S("SELECT count(*) FROM %1 WHERE IdExp = '03' AND %2 = ?").arg(tabla, fecha), {corte}), QStringList{S("1")});
            QCOMPARE(fColumna(f, S("SELECT count(*) FROM %1 WHERE IdExp = '05'").arg(tabla)), QStringList{S("1")});
        }
        // the entry costs of the entries kept stay
        QCOMPARE(fColumna(f, S("SELECT count(*) FROM ImpGastExtra WHERE IdExp = '03'")), QStringList{S("4")});
    }

    // A date before the first line, or the newest line kept on a repair's placeholder sheet:
    // nothing to count from; everything as it was.
    void sinLineaDeRecuento_data() {
        QTest::addColumn<bool>("provisional");
        QTest::newRow("fecha anterior al libro") << false;
        QTest::newRow("última línea guardada en la hoja 9000") << true;
    }
    void sinLineaDeRecuento() {
        QFETCH(bool, provisional);
        QString fecha = S("01/01/2024");
        if (provisional) {
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Fecha, Alta_Baja, Sexo, "
                                            "IdExp, Explotacion, Machos, Hembras) VALUES (9000, 15, 10000, 'ES0399999', ?, 'A', "
                                            "'M', '03', '3', 0, 0)"),
                                          {fDia(130)}));
            fecha = fDia(130).toString(S("dd/MM/yyyy"));
        }
        const QMap<QString, QString> antes = fVolcados();
        QStringList titulos;
        const QStringList textos = fRetrocede(fecha, true, &titulos);
        QCOMPARE(textos, (QStringList{S("Se Creará un copia de la base de datos a fecha actual"),
                                      S("Proceso Finalizado con errores, El Proceso se Abortó")}));
        QCOMPARE(titulos.last(), S("ERROR"));
        pComparaVolcados(fVolcados(), antes);
        QVERIFY(QFileInfo::exists(fCarpeta() + S("/fiches0315122026103005")));
        QVERIFY(fVentanaAbierta<ActCenso>());
    }

    // An empty date is today: nothing after it, the counters recounted; region "2" opens its book.
    void fechaVaciaYRegion2() {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '2' WHERE Id = '3'")));
        QCOMPARE(fRetrocede(QString(), true).last(), S("Proceso Finalizado correctamente"));
        QCOMPARE(fColumna(gConFiches(), S("SELECT count(*) FROM HistGana WHERE IdExp = '03'")), QStringList{S("146")});
        QCOMPARE(fContadores().value(1), S("8|6|146|%1|%2").arg(fModelo(140).machos).arg(fModelo(140).hembras));
        QVERIFY(fVentanaAbierta<frmLibroCyL>());
    }

    void fechaNoValida() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        frmRetro* f = fAbre();
        QVERIFY(f);
        f->Campo[0]->setFocus();
        QTest::keyClicks(f->Campo[0], S("31/02/2025"));
        QTest::keyClick(f->Campo[0], Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Formato de Fecha Inocorrecto")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Campo[0]));
        QVERIFY(!QFileInfo::exists(fCarpeta() + S("/fiches0315122026103005")));
    }

    // Esc asks before the window closes.
    void salidaConEsc() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::No);
        guion.pEncola(Boton::Si);
        frmRetro* f = fAbre();
        QVERIFY(f);
        f->Campo[0]->setFocus();
        QTest::keyClick(f->Campo[0], Qt::Key_Escape);
        QVERIFY(f->isVisible());
        QTest::keyClick(f->Campo[0], Qt::Key_Escape);
        QCOMPARE(guion.textos(), (QStringList{S("¿Desea Salir (S/N)?"), S("¿Desea Salir (S/N)?")}));
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QVERIFY(!f->isVisible());
    }

    void sinContadores() {
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '03'")));
        const QMap<QString, QString> antes = fVolcados();
        QCOMPARE(fRetrocede(fDia(100).toString(S("dd/MM/yyyy")), true),
                 QStringList{S("No existen Datos de contadores de esta Empresa")});
        QCOMPARE(fVolcados(), antes);
        QVERIFY(!QDir(fCarpeta()).exists() || QDir(fCarpeta()).isEmpty());
    }

    // No safety copy can be made (a file stands where its folder goes): nothing is done.
    void sinCopia() {
        {
            QFile x(fCarpeta());
            QVERIFY(x.open(QIODevice::WriteOnly));
        }
        const QMap<QString, QString> antes = fVolcados();
        const QStringList textos = fRetrocede(fDia(100).toString(S("dd/MM/yyyy")), true);
        QCOMPARE(textos, (QStringList{S("Se Creará un copia de la base de datos a fecha actual"),
                                      S("No se ha podido hacer la copia de seguridad en ") + QDir::toNativeSeparators(fCarpeta())}));
        QCOMPARE(fVolcados(), antes);
        QVERIFY(fVentanaAbierta<frmRetro>());
        QVERIFY(!fVentanaAbierta<ActCenso>());
    }

    void otrasPantallasAbiertas() {
        clsAnfitrionOcupado ocupado;
        pInstalaAnfitrion(&ocupado);
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        pEjecutaOpcion(1199);
        pInstalaAnfitrion(&m_anfitrion);
        QCOMPARE(guion.textos(), QStringList{S("Existen pantallas abiertas, no se puede ejecutar la opción")});
        QVERIFY(ocupado.ventanas.isEmpty());
    }

    // A delete refused by the file, and a process killed in the middle of the unit: every
    // table as it was, the safety copy there.
    void todoONada_data() {
        QTest::addColumn<bool>("matar");
        QTest::newRow("borrado rechazado") << false;
        QTest::newRow("proceso matado") << true;
    }
    void todoONada() {
        QFETCH(bool, matar);
        const QMap<QString, QString> antes = fVolcados();
        if (matar) {
            pCierraSesionPrueba();
            QProcess hijo;
            pArrancaRetroceso(hijo);
            QVERIFY(fEsperaLinea(&hijo, "retenido"));
            hijo.kill();
            hijo.waitForFinished();
            QVERIFY(m_datos->fAbreSesion(S("03")));
        } else {
            const QString tabla = S(fTablasFechadas().at(29).tabla);
            QVERIFY(fInsertaFila(gConFiches(), tabla, {{S(fTablasFechadas().at(29).fecha), fDia(120)}, {S("IdExp"), S("03")}}));
            const QMap<QString, QString> conFila = fVolcados();
            QVERIFY(fRechazaEscrituras(gConFiches(), tabla, S("DELETE")));
            const QStringList textos = fRetrocede(fDia(100).toString(S("dd/MM/yyyy")), true);
            QCOMPARE(textos.size(), 3);
            QVERIFY2(textos.at(1).contains(S("rechazado")), qPrintable(textos.at(1)));
            QCOMPARE(textos.at(2), S("Proceso Finalizado con errores, El Proceso se Abortó"));
            pQuitaRechazo(gConFiches(), tabla);
            pComparaVolcados(fVolcados(), conFila);
            QVERIFY(QFileInfo::exists(fCarpeta() + S("/fiches0315122026103005")));
            return;
        }
        pComparaVolcados(fVolcados(), antes);
        // the child's copy, named by its own clock: the counters file and the farm's copy
        const QStringList copia = QDir(fCarpeta()).entryList({S("fiches03*")}, QDir::Files);
        QCOMPARE(copia.size(), 2);
        QCOMPARE(QFileInfo(fCarpeta() + S("/") + copia.first()).size(), 66);
    }

    // The roll-back killed the moment its safety copy shows in the copies' folder (a farm file
    // large enough for the copy to take a while): the copy the restore panel then lists is
    // whole, and puts the farm back.
    void copiaMatadaAlEscribirse() {
        if (fServidor())
            QVERIFY(gConFiches().fEjecuta(S("CREATE TABLE relleno AS SELECT md5(random()::text) || repeat(md5(random()::text), "
                                            "4000) AS x FROM generate_series(1, 120)")));
        else
            QVERIFY(gConFiches().fEjecuta(S("CREATE TABLE Relleno AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                            "FROM n WHERE i < 64) SELECT randomblob(1048576) AS x FROM n")));
        pCierraSesionPrueba();
        const QRegularExpression copia(S("^fiches03[0-9]{14}\\.(db|dump)$"));
        const auto hayCopia = [&] {
            for (const QString& n : QDir(fCarpeta()).entryList(QDir::Files))
                if (copia.match(n).hasMatch()) return true;
            return false;
        };
        QProcess hijo;
        pArrancaRetroceso(hijo);
        QVERIFY(hijo.waitForStarted());
        bool vista = false;
        while (hijo.state() == QProcess::Running && !(vista = hayCopia())) QThread::usleep(200);
        hijo.kill();
        hijo.waitForFinished();
        QVERIFY(vista);
        QVERIFY(fSinSesionesHijo());
        QVERIFY(m_datos->fAbreSesion(S("03")));
        const QVector<clsCopiaLibro> lista = pCargaCopiasLibro();
        QCOMPARE(lista.size(), 1);
        clsRestauracionLibro r;
        r.fichero = lista.first().fichero;
        QCOMPARE(pRestauraCopiaLibro(r), ResultadoRestauracionLibro::Hecho);
        QString filas;
        QVERIFY(gConFiches().fDameValor(S("SELECT count(*) FROM Relleno"), filas));
        QCOMPARE(filas, fServidor() ? S("120") : S("64"));
    }

    // A row dated after the date saved by another user while a roll-back is half-way: the save
    // waits for the roll-back and its row is there afterwards, once; the roll-back's own rows
    // after the date are gone.
    void filaDuranteRetroceso() {
        const QString tabla = S(fTablasFechadas().at(29).tabla), columna = S(fTablasFechadas().at(29).fecha);
        QVERIFY(fInsertaFila(gConFiches(), tabla, {{columna, fDia(130)}, {S("IdExp"), S("03")}}));
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(S("PRADOMAR_HOME"), fCarpetaPrograma());
        hijo.setProcessEnvironment(env);
        hijo.start(QCoreApplication::applicationFilePath(), {S("--retiene"), m_datos->fCarpeta(), fDia(100).toString(Qt::ISODate)});
        QString error;
        QVERIFY2(fAltaDuranteReescritura(hijo, {S("--fila"), m_datos->fCarpeta(), tabla, columna, fDia(120).toString(Qt::ISODate)},
                                         gConFiches(), error),
                 qPrintable(error));
        const QString cuenta = S("SELECT COUNT(*) FROM %1 WHERE IdExp = '03' AND %2 = ?").arg(tabla, columna);
        QString n;
        QVERIFY(gConFiches().fDameValor(cuenta, {fDia(120)}, n));
        QCOMPARE(n, S("1"));
        QVERIFY(gConFiches().fDameValor(cuenta, {fDia(130)}, n));
        QCOMPARE(n, S("0"));
    }

    // The restore panel's list: newest first, the time when the name has it, nothing foreign.
    void listaDeCopias() {
        clsMensajesGuion guion;
        guion.pRespondeSiempre(Boton::Aceptar);
        {
            frmRetro* f = fAbre();
            QVERIFY(f);
            QTest::mouseClick(f->ssBoton[2], Qt::LeftButton);
            QVERIFY(f->ssRestaura->isVisible());
            QCOMPARE(f->ssRestaura->title(), S("RESTAURAR BASES DE DATOS"));
            QCOMPARE(f->Lista->topLevelItemCount(), 0);
            QTest::mouseClick(f->ssComand[1], Qt::LeftButton);
            QVERIFY(!f->ssRestaura->isVisible());
            pCierraVentanas();
        }
        QCOMPARE(fRetrocede(fDia(145).toString(S("dd/MM/yyyy")), true).last(), S("Proceso Finalizado correctamente"));
        gRelojRetroceso() = [] { return QDateTime(QDate(2026, 12, 15), QTime(17, 2, 0)); };
        QCOMPARE(fRetrocede(fDia(144).toString(S("dd/MM/yyyy")), true).last(), S("Proceso Finalizado correctamente"));
        pCierraVentanas();
        const QString ext = fServidor() ? S(".dump") : S(".db");
        for (const char* stray : {"Empresas15122026.db", "fiches7715122026.db", "fiches03151220261.db", "fiches0331022026.db"}) {
            QFile x(fCarpeta() + S("/") + S(stray));
            QVERIFY(x.open(QIODevice::WriteOnly));
        }
        {
            QFile x(fCarpeta() + S("/fiches0314122026") + ext);
            QVERIFY(x.open(QIODevice::WriteOnly));
        }
        frmRetro* f = fAbre();
        QVERIFY(f);
        QTest::mouseClick(f->ssBoton[2], Qt::LeftButton);
        QCOMPARE(f->Lista->topLevelItemCount(), 1);
        QTreeWidgetItem* raiz = f->Lista->topLevelItem(0);
        QCOMPARE(raiz->text(0), S("Bases de Datos a Restaurar"));
        QVERIFY(raiz->isExpanded());
        QStringList nodos;
        for (int i = 0; i < raiz->childCount(); ++i) nodos << raiz->child(i)->text(0);
        QCOMPARE(nodos, (QStringList{S("Fichero..: fiches03 Fecha 15/12/2026 17:02:00"), S("Fichero..: fiches03 Fecha 15/12/2026 10:30:05"),
                                     S("Fichero..: fiches03 Fecha 14/12/2026")}));
        // the root selected: "Restaurar" only hides the panel
        f->Lista->setCurrentItem(raiz);
        const QMap<QString, QString> antes = fVolcados();
        QTest::mouseClick(f->ssComand[1], Qt::LeftButton);
        QVERIFY(!f->ssRestaura->isVisible());
        QCOMPARE(fVolcados(), antes);
    }

    // A roll-back, then its copy put back through the panel: the farm's tables and its eight
    // counters as they were before; a missing counters file restores the tables alone.
    void restauraCopia_data() {
        QTest::addColumn<bool>("sinFicheroContadores");
        QTest::addColumn<bool>("clic");
        QTest::newRow("con contadores") << false << true;
        QTest::newRow("sin fichero de contadores") << true << true;
        QTest::newRow("la copia que el panel ofrece") << false << false;
    }
    void restauraCopia() {
        QFETCH(bool, sinFicheroContadores);
        QFETCH(bool, clic);
        const QMap<QString, QString> antes = fVolcados();
        QCOMPARE(fRetrocede(fDia(120).toString(S("dd/MM/yyyy")), true).last(), S("Proceso Finalizado correctamente"));
        pCierraVentanas();
        const QMap<QString, QString> despues = fVolcados();
        QVERIFY(despues != antes);
        if (sinFicheroContadores) QVERIFY(QFile::remove(fCarpeta() + S("/fiches0315122026103005")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        guion.pRespondeSiempre(Boton::Aceptar);
        frmRetro* f = fRestauraPrimera(clic);
        QVERIFY(f);
        QStringList esperados{S("Se sustituirán los datos actuales de la explotación 03 por los de la copia del 15/12/2026 10:30:05. "
                                "¿Desea continuar (S/N)?")};
        if (sinFicheroContadores)
            esperados << S("No existe Fichero de Datos Auxiliares\rDeberá restaurar los contadores y generar el Libro");
        esperados << S("Proceso Finalizado correctamente");
        QCOMPARE(guion.textos(), esperados);
        QVERIFY(!f->ssRestaura->isVisible());
        QMap<QString, QString> esperado = antes;
        if (sinFicheroContadores) {
            esperado[S("Tablas.db")] = despues.value(S("Tablas.db"));
            esperado[S("Empresas.db")] = despues.value(S("Empresas.db"));
        }
        pComparaVolcados(fVolcados(), esperado);
    }

    // A copy damaged after it was made: its message, nothing changed.
    void copiaDanada_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("copia cortada") << S("copia");
        QTest::newRow("fichero de contadores cortado") << S("contadores");
    }
    void copiaDanada() {
        QFETCH(QString, caso);
        QCOMPARE(fRetrocede(fDia(120).toString(S("dd/MM/yyyy")), true).last(), S("Proceso Finalizado correctamente"));
        pCierraVentanas();
        const QString base = fCarpeta() + S("/fiches0315122026103005");
        const QString ruta = caso == S("copia") ? base + (fServidor() ? S(".dump") : S(".db")) : base;
        const QByteArray contenido = fLee(ruta);
        {
            QFile x(ruta);
            QVERIFY(x.open(QIODevice::WriteOnly));
            x.write(contenido.left(contenido.size() / 2));
        }
        const QMap<QString, QString> antes = fVolcados();
        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        QVERIFY(fRestauraPrimera());
        QCOMPARE(guion.textos().size(), 2);
        QCOMPARE(guion.textos().at(1), S("La copia de seguridad de ") + QDir::toNativeSeparators(fCarpeta()) +
                                           S(" no es válida: ") + QFileInfo(ruta).fileName());
        QCOMPARE(fVolcados(), antes);
    }

    // A copy of farm 05 restored while working on farm 03 goes back to farm 05.
    void copiaDeOtraGranja() {
        const QMap<QString, QString> antes = fVolcados();
        QVERIFY(m_datos->fAbreSesion(S("05")));
        QCOMPARE(fRetrocede(fDia(110).toString(S("dd/MM/yyyy")), true).last(), S("Proceso Finalizado correctamente"));
        pCierraVentanas();
        QVERIFY(m_datos->fAbreSesion(S("03")));
        QVERIFY(fVolcadoBD(fRuta(S("Fiches05.db"))) != antes.value(S("Fiches05.db")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        guion.pRespondeSiempre(Boton::Aceptar);
        frmRetro* f = fRestauraPrimera();
        QVERIFY(f);
        QCOMPARE(f->Lista->topLevelItem(0)->child(0)->text(0), S("Fichero..: fiches05 Fecha 15/12/2026 10:30:05"));
        QCOMPARE(guion.textos().last(), S("Proceso Finalizado correctamente"));
        pComparaVolcados(fVolcados(), antes);
    }

    // A process killed in the middle of the restore: nothing changed. On the server the
    // restore's script is held at the counters by a lock of the test, the process killed there
    // (its tool goes with it), and the lock released afterwards.
    void restauracionInterrumpida() {
        QCOMPARE(fRetrocede(fDia(120).toString(S("dd/MM/yyyy")), true).last(), S("Proceso Finalizado correctamente"));
        pCierraVentanas();
        const QMap<QString, QString> antes = fVolcados();
        clsConexionBD bloqueo;
        if (fServidor()) {
            QVERIFY(bloqueo.fAbreBD(fRuta(S("Tablas.db"))));
            QVERIFY(bloqueo.fIniciaTransaccion());
            QVERIFY(bloqueo.fEjecuta(S("LOCK TABLE tablas.contadorhojas IN ACCESS EXCLUSIVE MODE")));
        }
        pCierraSesionPrueba();
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(),
                   {S("--restaura"), m_datos->fCarpeta(), S("fiches0315122026103005") + (fServidor() ? S(".dump") : S(".db"))});
        if (fServidor()) {
            // the restore waiting at the counters (seen in this farm's database only: other
            // tests may be waiting on the same server)
            clsConexionBD vigia;
            QVERIFY(vigia.fAbreBD(fRuta(S("Empresas.db"))));
            QString error;
            QVERIFY2(fEsperaBloqueos(vigia, QString(), 1, hijo, error), qPrintable(error));
        } else {
            QVERIFY(fEsperaLinea(&hijo, "retenido"));
        }
        hijo.kill();
        hijo.waitForFinished();
        if (fServidor()) {
            // the lock released: the server session of the tool killed finds no one to commit it
            QVERIFY(bloqueo.fAnulaTransaccion());
            bloqueo.pCierraBD();
            QVERIFY(fSinSesionesHijo());
        }
        QVERIFY(m_datos->fAbreSesion(S("03")));
        pComparaVolcados(fVolcados(), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--retrocede")) return fRetrocesoHijo(a.value(2), a.value(3), false);
    if (a.value(1) == QLatin1String("--retiene")) return fRetrocesoHijo(a.value(2), a.value(3), true);
    if (a.value(1) == QLatin1String("--fila")) return fFilaHijo(a.value(2), a.value(3), a.value(4), a.value(5));
    if (a.value(1) == QLatin1String("--restaura")) return fRestauracionHijo(a.value(2), a.value(3));
    return fEjecutaEnMotores<tst_retroceso>(argc, argv);
}

#include "tst_retroceso.moc"
