// The plans of the statements the saves run, on a farm grown to 100,000 animals: each save runs
// once on a small document while its statements are recorded (the entry guide, the incorporation
// of a provisional guide, the definitive exit, the sale completion, an exit document made from a
// reader file, the transfer, a movement document, a slaughter-premium application, the history
// regeneration, the register book's rebuild from its first open sheet, a mass treatment, a mass
// disease, a mass weighing, the by-date costs of a selection, the book's line writers, the
// roll-back). On the embedded back-end (no planner statistics,
// as in the users' files) each statement's plan is read afterwards (EXPLAIN QUERY PLAN); on the
// server every statement's plan is reported as it runs (the server's auto_explain, its notices
// read through libpq), with the statistics a server gathers by itself. A read of the whole census,
// history or exit documents' lines (a scan, and any sort over it), or on the embedded back-end a
// statement that names the animal but is led by another index of theirs (a walk of a whole guide,
// day or document for each animal), fails the test unless the statement is listed below with its
// reason.

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "book/LineaHistorico.h"
#include "breeding/PartosMadre.h"
#include "common/Avisos.h"
#include "DocumentosPrueba.h"
#include "clsTratamientosPrueba.h"
#include "GranjaCrecida.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Enganches.h"
#include "economics/GastosFecha.h"
#include "economics/RegistrosGastos.h"
#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "framework/ui/DialogosNucleo.h"
#include "health/diseases/CapturaEnfermedades.h"
#include "health/diseases/clsEnfermedades.h"
#include "health/treatments/CapturaMasiva.h"
#include "health/treatments/clsTratamientos.h"
#include "maintenance/Regenera.h"
#include "maintenance/RegeneraHistorico.h"
#include "maintenance/copias/RetrocesoLibro.h"
#include "movements/entradas/GrabaAltas.h"
#include "movements/entradas/IncorporaAltas.h"
#include "movements/salidas/BajaLector.h"
#include "movements/salidas/VentaDefinitiva.h"
#include "movements/salidas/clsBajas.h"
#include "movements/traslados/MovimientosAnimales.h"
#include "movements/traslados/TraspasoExplotaciones.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "subsidies/SolicitudPrimas.h"
#include "subsidies/TemporalesPrimas.h"

namespace {

constexpr int kGranja = 100000;  // the farm's older animals
constexpr int kDocumento = 20;   // the animals of each save
const QString kNumero = S("000000000000000001");

QString fCodigo(int i) { return fCodigoDocumentoPrueba(i); }

// The document of the test made definitive.
bool fBajaDocumento() { return fBajaDefinitivaPrueba(kNumero, kDocumento); }

// Statements whose plan may read the census, the history or the exit documents' lines whole,
// each with its reason.
struct clsExcepcion {
    const char* comienzo;  // the statement's text begins so (on the server after its PREPARE)
    const char* razon;
};
const std::vector<clsExcepcion> kExcepciones = {
    // the farm's male and female totals are the census counted after every movement: half the
    // census each, which the server reads in one pass (the embedded files count the entries of
    // their index of counted rows)
    {"SELECT (SELECT COUNT(*) FROM Ganado WHERE IdExp = ", "the farm's totals counted"},
    {"SELECT COUNT(*) FROM Ganado WHERE Macho = ", "the farm's totals counted"},
    // the history regeneration rebuilds the farm's history from its whole census: it counts and
    // reads the census and the history once each (one pass, never once per animal)
    {"SELECT COUNT(*) FROM Ganado WHERE IdExp = ", "the regeneration's count of the census"},
    {"SELECT COUNT(*) FROM HistGana WHERE IdExp = ", "the regeneration's count of the history"},
    {"SELECT Codigo FROM Ganado WHERE IdExp = ", "the regeneration's pass over the census"},
    {"SELECT Codigo, Alta_Baja FROM HistGana WHERE IdExp = ", "the regeneration's pass over the history"},
    {"SELECT G.Codigo, G.FechaAlt, G.CausaAlt, G.FechaNac, ", "the regeneration's cards without their entry line"},
    {"SELECT L.Codigo, L.FechaAlt, L.CausaAlt, L.FechaNac, ", "the regeneration's pass over the exit documents"},
    // the rebuild of a one-sex book warns when the book holds a line of the other sex anywhere,
    // printed sheets or open: it reads the farm's book until it finds one (once, never once a line)
    {"SELECT Codigo FROM HistGana WHERE UPPER(COALESCE(Sexo, '')) <> ", "a one-sex book's check for a line of the other sex"},
    // the mass weighing shares the weight among every animal present on the day: the farm's entry
    // lines read once (one pass, never once per animal)
    {"SELECT DISTINCT H.Codigo FROM HistGana H LEFT JOIN Lotes L ON L.Codigo = H.NumLote WHERE H.IdExp = ",
     "the animals present on the day of a mass weighing"},
};

bool fExceptuada(const QString& sql) {
    static const QRegularExpression preparada(S(R"(^PREPARE \w+ AS )"));
    const QString texto = QString(sql).remove(preparada);
    for (const clsExcepcion& e : kExcepciones)
        if (texto.startsWith(S(e.comienzo), Qt::CaseInsensitive)) return true;
    return false;
}

// The statements a connection runs while the object lives, each text once.
class clsGrabadora {
public:
    explicit clsGrabadora(sqlite3* db) : m_db(db) {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &clsGrabadora::fAnota, this);
    }
    ~clsGrabadora() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    const std::set<std::string>& fSentencias() const { return m_sentencias; }

private:
    static int fAnota(unsigned, void* yo, void* p, void* x) {
        const char* sql = static_cast<const char*>(x);
        if (sql && sql[0] == '-' && sql[1] == '-') return 0;  // a trigger's statement
        const char* texto = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
        if (texto) static_cast<clsGrabadora*>(yo)->m_sentencias.insert(texto);
        return 0;
    }
    sqlite3* m_db;
    std::set<std::string> m_sentencias;
};

sqlite3* fSqlite() { return *static_cast<sqlite3**>(gConFiches().fBaseQt().driver()->handle().data()); }
PGconn* fPg() { return *static_cast<PGconn**>(gConFiches().fBaseQt().driver()->handle().data()); }

// The plans the server runs while the object lives: each statement's text and plan.
class clsGrabadoraPg {
public:
    clsGrabadoraPg() : m_pg(fPg()) {
        m_anterior = PQsetNoticeReceiver(m_pg, &clsGrabadoraPg::fRecibe, this);
        pEjecuta("LOAD 'auto_explain'");
        pEjecuta("SET auto_explain.log_level = notice");
        pEjecuta("SET auto_explain.log_nested_statements = on");
        pEjecuta("SET auto_explain.log_min_duration = 0");
        // the plans come as notices, which the connection's own level may hold back
        PGresult* r = PQexec(m_pg, "SHOW client_min_messages");
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) m_nivel = PQgetvalue(r, 0, 0);
        PQclear(r);
        pEjecuta("SET client_min_messages = notice");
    }
    ~clsGrabadoraPg() {
        pEjecuta("SET auto_explain.log_min_duration = -1");
        pEjecuta(("SET client_min_messages = " + m_nivel).c_str());
        PQsetNoticeReceiver(m_pg, m_anterior, m_anteriorArg);
    }
    const QStringList& fPlanes() const { return m_planes; }
    bool fBien() const { return m_bien; }

private:
    void pEjecuta(const char* sql) {
        PGresult* r = PQexec(m_pg, sql);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            qWarning("%s: %s", sql, PQerrorMessage(m_pg));
            m_bien = false;
        }
        PQclear(r);
    }
    static void fRecibe(void* yo, const PGresult* r) {
        const char* m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        if (m && std::strstr(m, "Query Text:")) static_cast<clsGrabadoraPg*>(yo)->m_planes << QString::fromUtf8(m);
    }
    PGconn* m_pg;
    PQnoticeReceiver m_anterior = nullptr;
    void* m_anteriorArg = nullptr;
    QStringList m_planes;
    std::string m_nivel = "notice";
    bool m_bien = true;
};

// A server plan's statement text and what is wrong with its plan (empty when nothing).
QString fTextoPlanPg(const QString& plan) {
    const int i = plan.indexOf(S("Query Text:"));
    QString texto = plan.mid(i + 11).trimmed();
    return texto.left(texto.indexOf(QLatin1Char('\n')));
}
QString fFaltaPlanPg(const QString& plan) {
    static const QRegularExpression escaneo(S(R"(Seq Scan on (?:\w+\.)?(ganado|histgana|clinegan)\b.*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString falta;
    auto it = escaneo.globalMatch(plan);
    while (it.hasNext()) falta += S("  ") + it.next().captured(0).trimmed() + S("\n");
    return falta;
}

// The names a statement gives the census, the history and the exit documents' lines (the tables
// and their aliases).
QStringList fNombresTablas(const QString& sql) {
    static const QRegularExpression tabla(S(R"x((?:^|[\s.,("])(Ganado|HistGana|CLineGan)"?(?:\s+(?:AS\s+)?([A-Za-z_]\w*))?)x"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList palabras = {S("WHERE"), S("SET"), S("ON"), S("INNER"), S("LEFT"), S("JOIN"), S("ORDER"),
                                         S("GROUP"), S("VALUES"), S("SELECT"), S("AND"), S("OR"), S("LIMIT"), S("WHEN"),
                                         S("THEN"), S("UNION"), S("DEFAULT"), S("INDEXED"), S("NOT"), S("USING")};
    QStringList r;
    auto it = tabla.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        r << m.captured(1).toLower();
        const QString alias = m.captured(2);
        if (!alias.isEmpty() && !palabras.contains(alias, Qt::CaseInsensitive)) r << alias.toLower();
    }
    r.removeDuplicates();
    return r;
}

// What is wrong with a statement's plan on the embedded back-end (empty when nothing).
QString fFaltaPlan(sqlite3* db, const QString& sql) {
    const QStringList nombres = fNombresTablas(sql);
    if (nombres.isEmpty()) return {};
    sqlite3_stmt* plan = nullptr;
    const QByteArray texto = (S("EXPLAIN QUERY PLAN ") + sql).toUtf8();
    if (sqlite3_prepare_v2(db, texto.constData(), -1, &plan, nullptr) != SQLITE_OK) return {};  // a session table gone
    static const QRegularExpression paso(S(R"(^(SCAN|SEARCH) (\S+)(?: USING (?:COVERING )?INDEX (\S+))?(?: \((.*)\))?)"));
    static const QRegularExpression porAnimal(S(R"((?:^|[\s.(])Codigo\s*=\s*(?:\?|[:@$]\w+))"), QRegularExpression::CaseInsensitiveOption);
    QString falta;
    while (sqlite3_step(plan) == SQLITE_ROW) {
        const QString detalle = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        const auto m = paso.match(detalle);
        if (!m.hasMatch() || !nombres.contains(m.captured(2).toLower())) continue;
        if (m.captured(1) == QLatin1String("SCAN")) falta += S("  ") + detalle + S("\n");
        else if (porAnimal.match(sql).hasMatch() && !m.captured(4).contains(S("Codigo="), Qt::CaseInsensitive))
            falta += S("  ") + detalle + S(" (not by the animal)\n");
    }
    sqlite3_finalize(plan);
    return falta;
}

}  // namespace

class tst_planes : public QObject {
    Q_OBJECT
public:
    explicit tst_planes(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsMensajesGuion m_mensajes;

    // Fails unless each text of `esperadas` begins one of the statements (their numbered
    // parameters written as "?", a server's PREPARE left out, names without the schema that
    // qualifies them: another farm's tables): the document-wide statements a save is to run, their plans read.
    static void pCompruebaEsperadas(const char* nombre, const QStringList& sentencias, const QStringList& esperadas) {
        static const QRegularExpression calificado(S("\"?\\b\\w+\"?\\.(?=[A-Za-z_])"));
        for (const QString& e : esperadas) {
            bool hay = false;
            static const QRegularExpression numerados(S("[$:][0-9]+")), preparada(S("^PREPARE \\S+ AS "));
            for (const QString& s : sentencias)
                hay = hay || QString(s)
                                 .replace(numerados, S("?"))
                                 .replace(preparada, QString())
                                 .replace(calificado, QString())
                                 .simplified()
                                 .startsWith(QString(e).replace(calificado, QString()), Qt::CaseInsensitive);
            QVERIFY2(hay, qPrintable(S(nombre) + S(": not run: ") + e));
        }
    }

    // Runs the save while its statements are recorded; fails on any statement whose plan reads
    // the census or history whole, and unless every one of `esperadas` ran.
    void pCompruebaPlanes(const char* nombre, const std::function<bool()>& guarda, const QStringList& esperadas = {}) {
        if (m_motor == MotorBD::PostgreSQL) return pCompruebaPlanesPg(nombre, guarda, esperadas);
        std::set<std::string> sentencias;
        {
            clsGrabadora grabadora(fSqlite());
            m_mensajes.pLimpia();
            QVERIFY2(guarda(), qPrintable(S(nombre) + fDialogos()));
            sentencias = grabadora.fSentencias();
        }
        QVERIFY2(!sentencias.empty(), nombre);
        QString faltas;
        int leidas = 0;
        for (const std::string& s : sentencias) {
            const QString sql = QString::fromStdString(s);
            if (fExceptuada(sql)) continue;
            const QString falta = fFaltaPlan(fSqlite(), sql);
            ++leidas;
            if (!falta.isEmpty()) faltas += sql.left(300) + S("\n") + falta;
        }
        qInfo("%s: %d statements, %d plans read", nombre, int(sentencias.size()), leidas);
        QVERIFY2(faltas.isEmpty(), qPrintable(S(nombre) + S(":\n") + faltas));
        QStringList textos;
        for (const std::string& s : sentencias) textos << QString::fromStdString(s);
        pCompruebaEsperadas(nombre, textos, esperadas);
    }

    void pCompruebaPlanesPg(const char* nombre, const std::function<bool()>& guarda, const QStringList& esperadas) {
        QStringList planes;
        {
            clsGrabadoraPg grabadora;
            QVERIFY(grabadora.fBien());
            m_mensajes.pLimpia();
            QVERIFY2(guarda(), qPrintable(S(nombre) + fDialogos()));
            planes = grabadora.fPlanes();
        }
        QVERIFY2(!planes.isEmpty(), nombre);
        QString faltas;
        for (const QString& plan : planes) {
            const QString sql = fTextoPlanPg(plan);
            if (fExceptuada(sql)) continue;
            const QString falta = fFaltaPlanPg(plan);
            if (!falta.isEmpty() && !faltas.contains(sql.left(300))) faltas += sql.left(300) + S("\n") + falta;
        }
        qInfo("%s: %d plans on the server", nombre, int(planes.size()));
        QVERIFY2(faltas.isEmpty(), qPrintable(S(nombre) + S(":\n") + faltas));
        QStringList textos;
        for (const QString& plan : planes) textos << fTextoPlanPg(plan);
        pCompruebaEsperadas(nombre, textos, esperadas);
    }

    // The read of the stored weighings of the document's day, led by the list of its animals (on
    // the server each animal's row read apart from the list).
    QString fPesadasDelDia() const {
        return m_motor == MotorBD::PostgreSQL ? S("SELECT K.* FROM (VALUES (CAST(? AS citext))")
                                              : S("SELECT CodAnimal, Descripcion FROM (VALUES (?)");
    }
    // The weighings and exit weights of an exit document written for the whole document at once.
    QStringList fPesosDocumento() const {
        return {S("SELECT CodAnimal, Fecha FROM Pesadas WHERE IdExp = ? AND Descripcion = ? AND CodAnimal IN ("),
                fPesadasDelDia(),
                S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES (?, ?, ?, ?, ?, ?, ?), (")};
    }

    // What the save told the user (a failed save's reason).
    QString fDialogos() const {
        QString r;
        for (const clsDialogo& d : m_mensajes.dialogos()) r += S("\n  ") + d.mensaje + S(" ") + d.texto;
        return r;
    }

    // Farm 01 back to its grown animals: the rows of the saves (codes "ES...") go.
    void pLimpia() {
        clsConexionBD& f = gConFiches();
        for (const char* sql : {"DELETE FROM Ganado WHERE Codigo LIKE 'ES%'", "DELETE FROM HistGana WHERE Codigo LIKE 'ES%'",
                                "DELETE FROM CLineGan WHERE Codigo LIKE 'ES%'", "DELETE FROM CCabeGan", "DELETE FROM Corrales",
                                "DELETE FROM Pesadas", "DELETE FROM PesosSalida", "DELETE FROM ImpGastComun"})
            QVERIFY2(f.fEjecuta(S(sql)), sql);
    }

    // A provisional exit document of kDocumento census animals of farm 01, each with its entry
    // line under guide GA.
    void pDocumento() {
        pLimpia();
        clsConexionBD& f = gConFiches();
        UnidadTrabajo u(f);
        QVERIFY(f.fEjecuta(S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, IdExp, Fecha, Causa, Destino, Situacion) "
                             "VALUES (?, '2024', 'ES01', '01', ?, '01', '01', 'P')"),
                           {kNumero, QDate(2024, 5, 10)}));
        for (int i = 0; i < kDocumento; ++i) {
            const QString c = fCodigo(i);
            QVERIFY(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, FechaBaj, "
                                 "CausaBaj, Destino, GuiaBaja, GuiaAlta, Provisional, NumLote, FechaLote, NumHojCens) "
                                 "VALUES (?, ?, '01', 'M', '01', ?, ?, ?, '01', '01', ?, 'GA', 'A', 'L1', ?, 1)"),
                               {c, c.right(6), QDate(2022, 1, 1), QDate(2023, 6, 1), QDate(2024, 5, 10), kNumero,
                                QDate(2023, 6, 1)}));
            QVERIFY(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, "
                                 "GuiaAlta, IdExp, Sexo, NumAbre) VALUES (9000, 1, ?, ?, 'A', ?, ?, 'GA', '01', 'M', ?)"),
                               {500000 + i, c, QDate(2023, 6, 1), QDate(2023, 6, 1), c.right(6)}));
            QVERIFY(f.fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp, GuiaBaja, FechaBaj, FechaAlt, GuiaAlta, "
                                 "Peso, NumLote, Situacion, Sexo) VALUES (?, '2024', ?, '01', ?, ?, ?, 'GA', 0, 'L1', 'P', "
                                 "'M')"),
                               {kNumero, c, kNumero, QDate(2024, 5, 10), QDate(2023, 6, 1)}));
            QVERIFY(f.fEjecuta(S("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES (?, 'L1', ?, '01')"),
                               {c, QDate(2023, 6, 1)}));
        }
        QVERIFY(u.fConfirma());
    }

private slots:
    void initTestCase() {
        m_mensajes.pRespondeSiempre(Boton::Aceptar);
        pInstalaMensajes(&m_mensajes);
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        clsGranjaCrecida g;
        g.animales = kGranja;
        QVERIFY2(fCreceGranjaPrueba(gConFiches(), S("01"), g), qPrintable(gConFiches().fUltimaDescripcion()));
        // the server gathers its statistics by itself (autovacuum): here at once, so the plans
        // do not change while the test runs; the embedded files have none
        if (m_motor == MotorBD::PostgreSQL)
            for (const char* t : {"Ganado", "HistGana", "CLineGan"}) QVERIFY(gConFiches().fEjecuta(S("ANALYZE ") + S(t)));
        QVERIFY(m_granja->fGastoComun(S("GC1"), S("TRANSPORTE")));
        // the book's counters after the grown lines
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion IN ('01', '02')")));
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, NumMachos, "
              "NumHembras) VALUES ('01', '2024', 5600, 0, 110000, 0, 50000, 40000), ('02', '2024', 1, 0, 0, 0, 0, 0)")));
        clsConexionBD& e = gConEmpresas();
        QVERIFY(e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2')")));
        QVERIFY(e.fEjecuta(S("INSERT INTO Explotaciones (Id, Codigo_oficial, Nombre, TipoLibro, UltimoNumeroPagina, "
                             "TotalMachos, TotalHembras) VALUES ('1', 'ES01', 'UNO', 'A', 1, 50000, 40000), "
                             "('2', 'ES02', 'DOS', 'A', 1, 0, 0)")));
        clsBajas::sPideDatos() = [](double& p, double& pr, double&, double&, bool&) {
            p = 450.0 * kDocumento;
            pr = 2;
        };
        clsBajas::sRutaExporta() = m_granja->fDatos().fCarpeta() + S("/LSaliAct");
    }

    void cleanupTestCase() {
        m_granja.reset();
        pInstalaMensajes(nullptr);
    }

    void entradaDeGuia() {
        pLimpia();
        QVector<tLineaAlta> lineas;
        clsColeccion<clsGastosComunes> gastos;
        pLineasAltaPrueba(kDocumento, S("01"), 100, lineas, gastos);
        pCompruebaPlanes("entry guide",
                         [&] {
                             clsAvisos avisos;
                             return pGrabaAltas(fCabeceraAltaPrueba(kDocumento), lineas, kDocumento, gastos, avisos);
                         });
    }

    // A provisional guide GB of kDocumento census animals, nothing in the book, made definitive.
    void incorporacion() {
        pLimpia();
        clsConexionBD& f = gConFiches();
        {
            UnidadTrabajo u(f);
            for (int i = 0; i < kDocumento; ++i) {
                const QString c = fCodigo(i);
                QVERIFY(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, CausaAlt, "
                                     "Procedencia, GuiaAlta, Provisional, NumLote, PesoCompra, TotalPeso) "
                                     "VALUES (?, ?, '01', ?, '01', ?, ?, '01', '01', 'GB', 'P', 'L1', 250, 5000)"),
                                   {c, c.right(4), i % 2 ? S("H") : S("M"), QDate(2023, 6, 1), QDate(2024, 3, 5)}));
            }
            QVERIFY(u.fConfirma());
        }
        pCompruebaPlanes("incorporation", [] {
            tGuiaProvisional c;
            QVector<tAnimalProvisional> animales;
            clsAvisos avisos;
            return fLeeGuiaProvisional(S("GB"), c, animales) && animales.size() == kDocumento &&
                   pIncorporaProvisionales(c, animales, avisos);
        });
    }

    void salidaDefinitiva() {
        pDocumento();
        pCompruebaPlanes("definitive exit", &fBajaDocumento,
                         fPesosDocumento() << S("DELETE FROM PesosSalida WHERE GuiaBaja = ? AND IdExp = ? AND Codigo IN ("));
    }

    // The document's animals, gone out, put in a slaughter-premium application with its annex table.
    void solicitudPrima() {
        pDocumento();
        QVERIFY(fBajaDocumento());
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistSacriGana")));
        QVector<clsAnimalSolicitud> animales;
        for (int i = 0; i < kDocumento; ++i) animales.append({fCodigo(i), 300.0});
        clsPeriodoSolicitud periodo;
        periodo.desde = QDate(2024, 1, 1);
        periodo.hasta = QDate(2024, 12, 31);
        pCompruebaPlanes("premium application", [&] {
            int escritas = 0, error = 0;
            QString descripcion;
            bool ok = false;
            clsAvisos avisos;
            if (!fGuardaSolicitudPrima(S("000000000000000007"), periodo, animales, escritas, error, descripcion) ||
                escritas != kDocumento)
                return false;
            pGeneraTempSacri(S("000000000000000007"), QString(), ok, avisos);
            return true;
        });
    }

    void ventaDefinitiva() {
        pDocumento();
        const clsVentaDefinitiva v = fVentaPrueba(kNumero, S("G-VENTA"), kDocumento);
        const QString ruta = m_granja->fDatos().fCarpeta() + S("/LSaliAct");
        pCompruebaPlanes("sale completion", [&] { return fGrabaVenta(v, {}, ruta).resultado == ResultadoVenta::Hecha; },
                         {fPesosDocumento().first(), fPesosDocumento().last(),
                          S("DELETE FROM PesosSalida WHERE GuiaBaja = ? AND IdExp = ? AND Codigo IN ("),
                          S("UPDATE Corrales SET FecBaja = ? WHERE Lote = ? AND FecAlta = ? AND IdExp = ? AND Codigo IN ("),
                          // the completed lines, each with its own values, from one list a block
                          S("UPDATE CLineGan AS E SET Matadero = ?, FechaBaj = ?, Peso = V.column1, PtsKilo = V.column2")});
    }

    // A provisional exit document made from a reader file of kDocumento census animals: the
    // codes checked, then the document written.
    void documentoLector() {
        clsAvisos avisos;
        pLimpia();
        clsConexionBD& f = gConFiches();
        QStringList codigos;
        {
            UnidadTrabajo u(f);
            for (int i = 0; i < kDocumento; ++i) {
                codigos << fCodigo(i);
                QVERIFY(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, "
                                     "GuiaAlta, Provisional, NumLote, Observa) VALUES (?, ?, '01', 'M', '01', ?, ?, "
                                     "'GA', 'A', 'L1', 'obs')"),
                                   {codigos.last(), codigos.last().right(6), QDate(2022, 1, 1), QDate(2023, 6, 1)}));
            }
            QVERIFY(u.fConfirma());
        }
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ContadorBaja WHERE Explotacion = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('01', '2024', "
                                        "'000000000000000000')")));
        pCompruebaPlanes("exit document from a reader file", [&] {
            tDatosBajaLector d;
            d.numero = kNumero;
            d.fecha = S("10/05/2024");
            d.causa = d.destino = S("01");
            d.observa = S("lector");
            bool fuera = false;
            const QStringList aceptados = fCompruebaCrotalesBaja(codigos, d, fuera, fPreguntasDialogo(), avisos);
            tResultadoBajaLector r;
            return aceptados.size() == kDocumento && pGeneraBajaProvisionalLector(d, aceptados, S("B0001.M90"), r, avisos) &&
                   f.fExiste(S("SELECT 1 FROM CLineGan WHERE NumProvi = ? AND Situacion = 'P'"), {kNumero});
        });
    }

    void traspaso() {
        pDocumento();
        const tTraspaso t = fTraspasoPrueba(kNumero, kDocumento);
        pCompruebaPlanes(
            "transfer",
            [&] {
                clsAvisos avisos;
                return fTraspasaExplotacion(t, avisos);
            },
            {S("SELECT CodAnimal, Fecha FROM Pesadas WHERE IdExp = ? AND Descripcion = ? AND CodAnimal IN ("),
             fPesadasDelDia(),
             // the pen periods opened in the destination and closed in the working farm for the document
             S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, ?, ?), ("),
             S("UPDATE Corrales SET FecBaja = ? WHERE Lote = ? AND FecAlta = ? AND IdExp = ? AND Codigo IN (")});
    }

    // A movement document of kDocumento animals of the grown census, read with its animals' costs
    // as its window shows it and saved again.
    void documentoMovimiento() {
        clsConexionBD& f = gConFiches();
        {
            UnidadTrabajo u(f);
            QVERIFY(f.fEjecuta(S("DELETE FROM LinSali")) && f.fEjecuta(S("DELETE FROM CabeSali")));
            QVERIFY(f.fEjecuta(S("INSERT INTO CabeSali (Codigo, Fecha, Motivo, Peso, Precio, IdExp) VALUES "
                                 "('000001', ?, 'VENTA', 9000, 2.1, '01')"),
                               {QDate(2024, 9, 1)}));
            for (int i = 1; i <= kDocumento; ++i) {
                const QString codigo = S("FA%1").arg(1000000000000LL + i);  // a grown census animal
                QVERIFY(f.fEjecuta(S("INSERT INTO LinSali (Codigo, NumCodigo, FechaNac, Sexo, Edad, DSOA, Raza, NumAbre, "
                                     "Lote, IdExp) VALUES ('000001', ?, ?, 'M', 10, 'ES-G-1', '01', ?, '', '01')"),
                                   {codigo, QDate(2014, 1, 1), codigo.right(4)}));
            }
            QVERIFY(u.fConfirma());
        }
        clsDocumentoMovimiento d;
        pCompruebaPlanes("movement document", [&] {
            if (!fLeeMovimiento(S("000001"), d) || d.lineas.size() != kDocumento) return false;
            QStringList crotales;
            for (const clsLineaMovimiento& l : d.lineas) crotales << l.crotal;
            fCostesLineasMovimiento(crotales, d.fecha);
            clsAvisos avisos;
            return fGrabaMovimiento(d, false, false, avisos) == GrabaMovimiento::Grabado;
        });
    }

    // The history regenerated from the documents and the census: kDocumento census cards lack
    // their entry line.
    void regeneracionHistorico() {
        pLimpia();
        clsConexionBD& f = gConFiches();
        {
            UnidadTrabajo u(f);
            for (int i = 0; i < kDocumento; ++i) {
                const QString c = fCodigo(i);
                QVERIFY(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, CausaAlt, "
                                     "Procedencia, GuiaAlta, Provisional, NumLote, NumHojCens) VALUES (?, ?, '01', 'M', "
                                     "'01', ?, ?, '01', '01', 'GR', 'A', 'L1', 1)"),
                                   {c, c.right(4), QDate(2023, 6, 1), QDate(2024, 3, 5)}));
            }
            QVERIFY(u.fConfirma());
        }
        pCompruebaPlanes("history regeneration", [] {
            const clsResultadoHistorico r = fRegeneraHistorico(clsPasesHistorico(), {});
            return !r.error && r.anadidos >= kDocumento;
        });
        QVERIFY(f.fEjecuta(S("DELETE FROM HistGana WHERE NumHoja >= 9000 AND Codigo LIKE 'ES%'")));
    }

    // The register book rebuilt from its first open sheet, above the grown farm's printed sheets:
    // kDocumento entries of census animals and the exit of a grown animal entered on a printed
    // sheet, written out of date order; once in a mixed book, once in a book of males (whose check
    // for a line of the other sex reads the whole book).
    void regeneracionLibro() {
        pLimpia();
        clsConexionBD& f = gConFiches();
        const QString salido = fPresente(0);
        {
            UnidadTrabajo u(f);
            for (int i = 0; i < kDocumento; ++i) {
                const QString c = fCodigo(i);
                const QDate alta = QDate(2024, 3, 1).addDays(kDocumento - i);
                QVERIFY(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, GuiaAlta, Provisional, "
                                     "NumHojCens) VALUES (?, ?, '01', 'M', ?, 'GR', 'A', 0)"),
                                   {c, c.right(4), alta}));
                QVERIFY(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, Fecha, "
                                     "GuiaAlta, IdExp, Sexo, NumAbre) VALUES (?, ?, ?, ?, 'A', ?, ?, 'GR', '01', 'M', ?)"),
                                   {9000 + i / 20, 1 + i % 20, 500000 + i, c, alta, alta, c.right(4)}));
            }
            QVERIFY(f.fEjecuta(S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, FechaAlta, FechaBaja, "
                                 "Fecha, GuiaAlta, GuiaBaja, IdExp, Sexo, NumUltHoj) SELECT 9000, 20, 500100, Codigo, 'B', "
                                 "FechaAlta, ?, ?, GuiaAlta, 'GSR', IdExp, Sexo, 0 FROM HistGana WHERE IdExp = '01' AND "
                                 "Codigo = ? AND Alta_Baja = 'A'"),
                               {QDate(2024, 2, 1), QDate(2024, 2, 1), salido}));
            QVERIFY(u.fConfirma());
        }
        for (const char* tipo : {"A", "M"}) {
            QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = ?, UltimoNumeroPagina = 9000 WHERE Id = "
                                              "'1'"),
                                            {S(tipo)}));
            pCompruebaPlanes(tipo[0] == 'A' ? "register book rebuild" : "register book rebuild, book of males", [] {
                QList<clsMensajeRegenera> mensajes;
                return pRegeneraLibro({}, mensajes) == ResultadoRegenera::Hecho;
            });
            QVariant hoja;
            QVERIFY(f.fDameValorV(S("SELECT NumUltHoj FROM HistGana WHERE IdExp = '01' AND Codigo = ? AND Alta_Baja = 'B' "
                                    "AND NumHoja >= 9000"),
                                  {salido}, hoja));
            QVERIFY2(hoja.toDouble() > 0 && hoja.toDouble() < 9000, qPrintable(hoja.toString()));
        }
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A', UltimoNumeroPagina = 1 WHERE Id = '1'")));
        QVERIFY(f.fEjecuta(S("DELETE FROM HistGana WHERE IdExp = '01' AND NumHoja >= 9000")));
        pLimpia();
    }

    // A mass treatment of kDocumento animals of the grown census with one medicine (the batch
    // dialog answered: its prescription, quantity and vet).
    static void pMedicamentoPrueba() {
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM Medicamentos WHERE Codigo = '0001'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) VALUES "
                             "('0001', 'Uno', 10, 'P001', 'N001')")));
    }

    void capturaMasiva() {
        clsConexionBD& t = gConTablas();
        pMedicamentoPrueba();
        QVERIFY(t.fEjecuta(S("DELETE FROM Veterinarios WHERE Codigo = 'V001'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Veterinarios (Codigo, Nombre) VALUES ('V001', 'Vet')")));
        pRespondeLotesTratamientoPrueba();
        clsCapturaMasiva c;
        c.fecha = S("05/03/2024");
        for (int i = 1; i <= kDocumento; ++i) c.animales.append({S("FA%1").arg(1000000000000LL + i), S("01/01/2014"), S("01"), true});
        c.medicamentos << S("0001");
        for (const char* tabla : {"Tratamientos", "ComprasMedica", "Recetas"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(tabla)));
        pCompruebaPlanes("mass treatment", [&] {
            pIniciaCaptura(c);
            QVariant n;
            gConFiches().fDameValorV(S("SELECT COUNT(*) FROM Tratamientos"), {}, n);
            if (n.toInt() != kDocumento) qWarning() << "treatments" << n;
            return n.toInt() == kDocumento;
        });
        gEnganches().fCapCantiRecNew = nullptr;
        // the treatment book of those treatments numbered from the start
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET NumOrdenTrat = 0, NumHojaTrat = 0")));
        pCompruebaPlanes("treatment book", [] {
            clsTratamientos t;
            clsAvisos avisos;
            return t.fGenera(avisos) && t.dNumRegis() > 0;
        });
    }

    // The single treatment capture of animals of the grown census, one call an animal: three
    // inside the caller's unit (the first makes the prescription's purchase row), one in a unit
    // of its own, and one already treated.
    void capturaUnoAUno() {
        pMedicamentoPrueba();
        for (const char* tabla : {"Tratamientos", "ComprasMedica"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(tabla)));
        const auto animal = [](int i) { return S("FA%1").arg(1000000000000LL + i); };
        pCompruebaPlanes(
            "single treatment",
            [&] {
                clsTratamientos t = fCapturaPrueba(animal(1), S("0001"), S("05/03/2024"));
                bool ok = true;
                {
                    UnidadTrabajo u(gConFiches());
                    for (int i = 1; i <= 3; ++i) {
                        t.mNumIden = animal(i);
                        ok = t.fAnadeTratam(true) && ok;
                    }
                    ok = u.fConfirma() && ok;
                }
                t.mNumIden = animal(4);
                ok = t.fAnadeTratam(true) && ok;
                t.mNumIden = animal(2);
                ok = !t.fAnadeTratam(true) && t.fRepetido() && ok;
                QVariant n;
                gConFiches().fDameValorV(S("SELECT COUNT(*) FROM Tratamientos"), {}, n);
                return ok && n.toInt() == 4;
            },
            {S("SELECT CASE WHEN EXISTS (SELECT 1 FROM")});
    }

    // A mass disease of kDocumento animals of the grown census (the batch dialog answered).
    void capturaEnfermedades() {
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("DELETE FROM TipEnfermedades WHERE Codigo = 'E001'")));
        QVERIFY(t.fEjecuta(S("INSERT INTO TipEnfermedades (Codigo, Nombre) VALUES ('E001', 'Neumonía')")));
        gEnganches().pCapEnfer = [](QString& sintoma, QString& medida, const QString&, QString& veterinario,
                                    QString& clase) {
            sintoma = S("Tos");
            medida = S("Aislar");
            veterinario = S("V001");
            clase = S("N");
        };
        clsCapturaEnfermedades c;
        c.fecha = S("05/03/2024");
        for (int i = 1; i <= kDocumento; ++i) c.animales << S("FA%1").arg(1000000000000LL + i);
        c.filas = kDocumento;
        c.enfermedades << S("E001");
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM MantEnferme")));
        pCompruebaPlanes("mass disease", [&] {
            pIniciaCapturaEnfermedades(c);
            QVariant n;
            gConFiches().fDameValorV(S("SELECT COUNT(*) FROM MantEnferme"), {}, n);
            if (n.toInt() != kDocumento) qWarning() << "diseases" << n;
            return n.toInt() == kDocumento;
        });
        gEnganches().pCapEnfer = nullptr;
    }

    // A grown census animal still present (the grower's every tenth animal left).
    static QString fPresente(int i) { return S("FA%1").arg(1000000000000LL + 10 * i + 1); }

    // A mass weighing of kDocumento animals of the grown census, as its dialog saves it: the
    // animals present on the day read, the weight shared, the weighings written at once.
    void pesadaMasiva() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Pesadas")));
        QVector<clsPesadas> marcados;
        for (int i = 0; i < kDocumento; ++i) {
            clsPesadas p;
            p.mIdExp = S("01");
            p.mCodAnimal = fPresente(i);
            p.mLote = S("L1");
            marcados << p;
        }
        pCompruebaPlanes(
            "mass weighing",
            [&] {
            clsCriterioCaptura criterio;
            criterio.sql = S(" and H.Alta_Baja = ?");
            criterio.valores = {S("A")};
            const QDate dia(2024, 6, 1);
            QStringList presentes;
            QString error;
            if (!fAnimalesPresentes(S("A"), dia, criterio, presentes, error)) return false;
            QVector<clsPesadas> elementos = marcados;
            if (fRepartePesada(elementos, presentes, dia.toString(S("dd/MM/yyyy")), 900000) != kDocumento) return false;
            clsPesadas p;
            clsAvisos avisos;
            return p.fPesadas(elementos) && p.pInsertaPesadaMasiva(elementos, fPreguntasDialogo(), avisos);
        },
        // the day's weighings already stored looked up for the ticked animals only, not for the farm
        {S("SELECT CodAnimal, Cod FROM Pesadas WHERE CodAnimal ")});
    }

    // The by-date costs of kDocumento animals of the grown census saved from the selection
    // window twice: the first save adds the items, the second finds and rewrites them.
    void gastosPorFecha() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ImpGastExtra")));
        QVector<clsItemFecha> items;
        for (int i = 0; i < kDocumento; ++i)
            for (const char* concepto : {"0001", "0002"}) items.append({fPresente(i), S(concepto), 90, S("01/03/2024")});
        pCompruebaPlanes("by-date costs", [&] {
            QString error;
            for (int vez = 0; vez < 2; ++vez)
                if (!fGrabaItemsFecha(ClaseFecha::Gastos, items, kDocumento, QDate(2024, 6, 1), error)) {
                    qWarning() << "by-date costs:" << error;
                    return false;
                }
            QVariant n;
            gConFiches().fDameValorV(S("SELECT COUNT(*) FROM ImpGastExtra"), {}, n);
            if (n.toInt() != items.size()) qWarning() << "by-date costs" << n;
            return n.toInt() == items.size();
        });
    }

    // kDocumento entry lines written into the book of the grown farm one by one, then as a batch.
    void lineasLibro() {
        const auto linea = [](int i) { return fLineaAltaPrueba(fCodigo(i), QDate(2024, 1, 1), S("GL")); };
        pLimpia();
        pCompruebaPlanes("book line writer", [&] {
            UnidadTrabajo u(gConFiches());
            for (int i = 0; i < kDocumento; ++i) {
                tLineaHistorico l = linea(i);
                bool ok = false;
                QString error;
                GPRellenaHist(l, ok, error);
                if (!ok) return false;
            }
            return u.fConfirma();
        });
        pLimpia();
        pCompruebaPlanes("book batch writer", [&] {
            UnidadTrabajo u(gConFiches());
            clsLoteHistorico lote;
            for (int i = 0; i < kDocumento; ++i) {
                tLineaHistorico l = linea(i);
                bool ok = false;
                QString error;
                lote.pRellena(l, ok, error);
                if (!ok) return false;
            }
            QString error;
            return lote.fCierra(error) && u.fConfirma();
        });
        pLimpia();
    }

    // A calving of kDocumento new calves of a dam of the grown census, into the census with
    // their book lines and weaning weighings: written a statement a table.
    void parto() {
        PartosMadre::clsParto p;
        p.campos = QStringList{S("FA%1").arg(1000000000000LL + 1), S("22/03/2023"), S("TORO1"), S("01"), S("27/12/2023"),
                               QString(), S("28/12/2023"), QString::number(kDocumento), S("0"), S("0"), S("0"), S("01"),
                               S("100"), QString(), S("S")};
        p.nueva = true;
        for (int i = 0; i < kDocumento; ++i) {
            PartosMadre::clsCria c;
            c.codigo = S("CR%1").arg(100000 + i);
            c.sexo = i % 2 ? S("HEMBRA") : S("MACHO");
            c.dsoa = S("DS");
            c.pesoNac = 30;
            c.pesoDestete = 150 + i;
            p.crias << c;
        }
        const QString enLista = fEnListaSQL(gConFiches(), S("Codigo")).left(14);
        pCompruebaPlanes("calving", [&] {
            clsAvisos avisos;
            std::optional<QString> codigoPesada;
            return PartosMadre::fGrabaParto(p, true, avisos, codigoPesada);
        }, {S("UPDATE Ganado SET CodMadre = ? WHERE ") + enLista, S("UPDATE HistGana SET CodMadre = ? WHERE ") + enLista,
            S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES (?, ?, ?, ?, ?, ?, ?), (")});
    }

    // The single disease capture of animals of the grown census, one call an animal: two inside
    // the caller's unit, one in a unit of its own, one with that disease that day already.
    void capturaEnfermedadUnoAUno() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM MantEnferme")));
        const auto animal = [](int i) { return S("FA%1").arg(1000000000000LL + i); };
        pCompruebaPlanes(
            "single disease",
            [&] {
                clsEnfermedades e = fEnfermedadPrueba(S("E001"), S("05/03/2024"), S("N"));
                bool ok = true;
                {
                    UnidadTrabajo u(gConFiches());
                    for (int i = 1; i <= 2; ++i) {
                        e.mNumIden = animal(i);
                        ok = e.fAnadeEnfermedad() && ok;
                    }
                    ok = u.fConfirma() && ok;
                }
                e.mNumIden = animal(3);
                ok = e.fAnadeEnfermedad() && ok;
                e.mNumIden = animal(1);
                ok = !e.fAnadeEnfermedad() && !e.fRechazada() && ok;
                QVariant n;
                gConFiches().fDameValorV(S("SELECT COUNT(*) FROM MantEnferme"), {}, n);
                return ok && n.toInt() == 3;
            },
            {S("SELECT TipEnfermedad FROM")});
    }

    // Last: the lines after 2020 of farm 01 (an entry and an exit of a grown animal for each
    // animal of a document) undone.
    void retroceso() {
        pDocumento();
        pCompruebaPlanes("definitive exit", &fBajaDocumento,
                         fPesosDocumento() << S("DELETE FROM PesosSalida WHERE GuiaBaja = ? AND IdExp = ? AND Codigo IN ("));
        clsRetroceso r;
        r.fecha = QDate(2020, 1, 1);
        pCompruebaPlanes("roll-back", [&] {
            const bool hecho = fRetrocedeExplotacion(r) == ResultadoRetroceso::Hecho && r.lineas > 0;
            if (!hecho) qWarning() << "roll-back:" << r.error << r.lineas;
            return hecho;
        });
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);  // the exit documents print
    tst_planes embebido(MotorBD::SQLite);
    int r = QTest::qExec(&embebido, argc, argv);
    if (clsDatosPrueba::fHayServidor()) {
        tst_planes servidor(MotorBD::PostgreSQL);
        r |= QTest::qExec(&servidor, argc, argv);
    } else {
        qInfo("PostgreSQL: no test server (PRADOMAR_TEST_PG not set), the server run is skipped");
    }
    return r;
}

#include "tst_planes.moc"
