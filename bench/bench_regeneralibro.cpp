// Cost of the rebuild of the register book from its first open sheet (pRegeneraLibro): 5,500
// lines on the open sheets of farm 99, written out of date order (4,500 entries, 500 exits of
// animals entered on the printed sheets before, 500 exits of animals entered on the open sheets),
// renumbered onto sheets of 20 with their running totals, the exits and 4,000 census cards
// pointed at their entry sheets; beside the same work by the sqlite3 C API alone (each statement
// the rebuild runs, one prepared insert a line, one transaction). With PRADOMAR_BENCH_PG the same
// book on a server beside the same statements by raw libpq. And how the rebuild grows with 10,000
// and 100,000 older animals on the printed sheets (CrecimientoBench.h).
// Before timing, the raw rebuild's book is compared, every column of every line and the census
// sheets, with the program's: a raw baseline that did other work would say nothing.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "CrecimientoBench.h"
#include "CrudoPg.h"
#include "CrudoSqlite.h"
#include "InformeRazon.h"
#include "LecturaCruda.h"
#include "SesionBench.h"
#include "common/Globales.h"
#include "maintenance/Regenera.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/ValoresBD.h"
#include "platform/clsConexionBD.h"
#include "schema/ColumnasAnimal.h"

namespace {

constexpr int kPrimera = 6001;  // the first open sheet (the grown animals' lines lie on sheets 1 to 5,000)
constexpr int kPrevias = 500;   // entries on the printed sheets just before it, each left on the open sheets
constexpr int kAltas = 4500;    // entries on the open sheets
constexpr int kSalen = 500;     // of them, left again on the open sheets (every ninth)
constexpr int kAbiertas = kAltas + kPrevias + kSalen;  // the open sheets' lines
constexpr double kPrimerOrden = 200001;                // the bench's first order number
constexpr double kMachos = 300, kHembras = 200;        // the totals carried into the first open sheet

QString fCodigo(int i) { return QStringLiteral("ES%1").arg(i, 12, 10, QLatin1Char('0')); }
QString fSexo(int i) { return i % 2 ? QStringLiteral("H") : QStringLiteral("M"); }
// The date of the j-th entry of the open sheets: out of the order they are written in.
QDate fAlta(int j) { return QDate(2024, 1, 1).addDays(j * 7919 % 300); }

const QString kInsercion = QStringLiteral(
    "INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, Fecha, FechaAlta, FechaBaja, GuiaAlta, "
    "GuiaBaja, IdExp, Explotacion, NumUltHoj, Machos, Hembras, NumAbre) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '99', "
    "'99', 0, 0, 0, ?)");

// Line `j` of the open sheets as the bench writes them: sheet, line and order number in the order
// written, its date out of that order.
bool fLineaAbierta(clsConexionBD& f, int j) {
    const auto fecha = [&](const QDate& d) { return d.isValid() ? fValorParaBD(f.fMotor(), d) : QVariant(); };
    QString codigo, ab = QStringLiteral("A"), sexo, guiaAlta, guiaBaja;
    QDate dia, alta, baja;
    if (j < kAltas) {
        codigo = fCodigo(kPrevias + j);
        sexo = fSexo(j);
        guiaAlta = QStringLiteral("GB%1").arg(j / 50);
        dia = alta = fAlta(j);
    } else if (j < kAltas + kPrevias) {  // an animal entered on the printed sheets
        const int k = j - kAltas;
        codigo = fCodigo(k);
        ab = QStringLiteral("B");
        sexo = fSexo(k);
        guiaAlta = QStringLiteral("GA");
        guiaBaja = QStringLiteral("GS1");
        alta = QDate(2023, 6, 1);
        dia = baja = QDate(2024, 11, 1).addDays(k % 30);
    } else {  // an animal entered on the open sheets
        const int a = 9 * (j - kAltas - kPrevias);
        codigo = fCodigo(kPrevias + a);
        ab = QStringLiteral("B");
        sexo = fSexo(a);
        guiaAlta = QStringLiteral("GB%1").arg(a / 50);
        guiaBaja = QStringLiteral("GS2");
        alta = fAlta(a);
        dia = baja = alta.addDays(40);
    }
    return f.fSentencia(kInsercion, {codigo, ab, kPrimera + j / 20, 1 + j % 20, kPrimerOrden + kPrevias + j, sexo,
                                     fecha(dia), fecha(alta), fecha(baja), guiaAlta, guiaBaja, codigo.right(10)});
}

// The open sheets written again as the bench first wrote them and the census cards' sheets at 0:
// each rebuild does the same work.
bool fReponeLibro() {
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    bool bien = unidad.fValida() &&
                f.fEjecuta(QStringLiteral("DELETE FROM HistGana WHERE IdExp = '99' AND NumHoja >= ?"), {kPrimera}) &&
                f.fEjecuta(QStringLiteral("UPDATE Ganado SET NumHojCens = 0 WHERE IdExp = '99' AND Codigo >= 'ES' AND "
                                          "Codigo < 'ET'"));
    for (int j = 0; bien && j < kAbiertas; ++j) bien = fLineaAbierta(f, j);
    bien = bien && unidad.fConfirma();
    if (!bien) std::fprintf(stderr, "book not written: %s\n", qPrintable(f.fUltimaDescripcion()));
    return bien;
}

// The bench's farm on the session's back-end: the printed sheets' entries, the census cards of the
// animals entered on the open sheets that did not leave, the farm's first open sheet and mixed book,
// the totals carried, and the open sheets.
bool fLlenaGranja() {
    clsConexionBD& f = gConFiches();
    {
        UnidadTrabajo unidad(f);
        bool bien = unidad.fValida();
        const QVariant previa = fValorParaBD(f.fMotor(), QDate(2023, 6, 1));
        for (int i = 0; bien && i < kPrevias; ++i)
            bien = f.fSentencia(kInsercion, {fCodigo(i), QStringLiteral("A"), kPrimera - kPrevias / 20 + i / 20,
                                             1 + i % 20, kPrimerOrden + i, fSexo(i), previa, previa, QVariant(),
                                             QStringLiteral("GA"), QString(), fCodigo(i).right(10)});
        const QString ficha = QStringLiteral("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaAlt, GuiaAlta, "
                                             "Provisional, NumHojCens) VALUES (?, ?, '99', ?, ?, ?, 'A', 0)");
        for (int j = 0; bien && j < kAltas; ++j)
            if (j % 9 != 0)
                bien = f.fSentencia(ficha, {fCodigo(kPrevias + j), fCodigo(kPrevias + j).right(10), fSexo(j),
                                            fValorParaBD(f.fMotor(), fAlta(j)), QStringLiteral("GB%1").arg(j / 50)});
        if (!bien || !unidad.fConfirma()) {
            std::fprintf(stderr, "farm not written: %s\n", qPrintable(f.fUltimaDescripcion()));
            return false;
        }
    }
    clsConexionBD& t = gConTablas();
    const bool contador =
        t.fExiste(QStringLiteral("SELECT Explotacion FROM ContadorHojas WHERE Explotacion = '99'")) ||
        t.fEjecuta(QStringLiteral("INSERT INTO ContadorHojas (Explotacion) VALUES ('99')"));
    return contador &&
           t.fEjecuta(QStringLiteral("UPDATE ContadorHojas SET NumMachos = ?, NumHembras = ? WHERE Explotacion = '99'"),
                      {kMachos, kHembras}) &&
           gConEmpresas().fEjecuta(
               QStringLiteral("UPDATE Explotaciones SET TipoLibro = 'A', UltimoNumeroPagina = ? WHERE Id = ?"),
               {kPrimera, fIdExplotacion(QStringLiteral("99"))}) &&
           fReponeLibro();
}

bool fPreparaSesion() {
    static int hecha = 0;
    if (!hecha) hecha = fSesionBench() && fLlenaGranja() ? 1 : -1;
    return hecha > 0;
}

// The open sheets as a rebuild leaves them: every line on its sheet of 20.
bool fComprueba() {
    QVariant n, ultima;
    return gConFiches().fDameValorV(QStringLiteral("SELECT COUNT(*) FROM HistGana WHERE IdExp = '99' AND NumHoja >= ?"),
                                    {kPrimera}, n) &&
           gConFiches().fDameValorV(QStringLiteral("SELECT MAX(NumHoja) FROM HistGana WHERE IdExp = '99'"), {}, ultima) &&
           n.toInt() == kAbiertas && ultima.toInt() == kPrimera + (kAbiertas - 1) / 20;
}

bool fRegenera() {
    QList<clsMensajeRegenera> mensajes;
    const bool hecho = pRegeneraLibro({}, mensajes) == ResultadoRegenera::Hecho;
    for (const clsMensajeRegenera& m : mensajes) std::fprintf(stderr, "%s %s\n", qPrintable(m.mensaje), qPrintable(m.texto));
    return hecho && mensajes.isEmpty();
}

// ---------------------------------------------------------------- the raw rebuild's shared parts

// The statements of the rebuild, as it runs them.
const char* const kPrimerOrdenSql = "SELECT NumRegis FROM HistGana WHERE IdExp = ? AND NumHoja >= ? ORDER BY NumHoja, NumRegis";
// the lines read by the open sheets' range and sorted (the date under a unary plus on the
// embedded back-end, so that its date index does not walk the whole book)
std::string fLineasSql(bool embebido) {
    return std::string(" FROM HistGana WHERE IdExp = ? AND NumHoja >= ? ORDER BY ") + (embebido ? "+" : "") +
           "Fecha, Alta_Baja, COALESCE(GuiaAlta, ''), COALESCE(GuiaBaja, ''), Codigo";
}
const char* const kBorraSql = "DELETE FROM HistGana WHERE IdExp = ? AND NumHoja >= ?";
// the entries before the open sheets of the exits' animals whose entry is not on them, the codes
// bound as one JSON list
std::string fAnterioresSql(bool embebido) {
    return std::string("SELECT Codigo, GuiaAlta, NumHoja FROM HistGana WHERE IdExp = ? AND Alta_Baja = 'A' AND NumHoja < ? "
                       "AND Codigo ") +
           (embebido ? "IN (SELECT value FROM json_each(?))"
                     : "= ANY (CAST(ARRAY(SELECT json_array_elements_text(CAST(? AS json))) AS citext[]))") +
           " ORDER BY NumHoja, NumRegis";
}

// The JSON list of the codes of the exits (their values in `codigos`, `clase` "B") without their
// entry in `hojaAlta` (key from `clave`); empty when none. Each code as written and trimmed.
template <typename Codigo, typename Clave>
std::string fSinAltaJson(size_t n, const std::vector<std::pair<std::string, std::string>>& sexoYClase,
                         const std::unordered_map<std::string, double>& hojaAlta, Codigo codigo, Clave clave) {
    clsListaJson json;
    std::unordered_map<std::string, bool> vistos;
    for (size_t i = 0; i < n; ++i) {
        if (sexoYClase[i].second != "B" || hojaAlta.count(clave(i))) continue;
        std::string c = codigo(i) ? codigo(i) : "";
        const size_t a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
        for (const std::string& v : {c, a == std::string::npos ? std::string() : c.substr(a, b - a + 1)}) {
            if (vistos.count(v)) continue;
            vistos[v] = true;
            json.pAnade(v);
        }
    }
    return json.fVacia() ? std::string() : json.fTexto();
}
const char* const kSalidaSql =
    "UPDATE HistGana SET NumUltHoj = ? WHERE IdExp = ? AND NumHoja = ? AND NumRegis = ? AND Codigo = ? AND Alta_Baja = 'B'";
const char* const kCensoSql =
    "UPDATE Ganado SET NumHojCens = (SELECT MIN(h.NumHoja) FROM HistGana h WHERE h.IdExp = ? AND h.Codigo = Ganado.Codigo "
    "AND h.GuiaAlta = Ganado.GuiaAlta) WHERE IdExp = ? AND Codigo IN (SELECT a.Codigo FROM HistGana a WHERE a.IdExp = ? "
    "AND a.Alta_Baja = 'A' AND a.NumHoja >= ?) AND EXISTS (SELECT 1 FROM HistGana h WHERE h.IdExp = ? AND h.Codigo = "
    "Ganado.Codigo AND h.GuiaAlta = Ganado.GuiaAlta)";

// The book line's columns and where the renumbered ones are.
struct tColumnasLibro {
    std::vector<std::string> nombres;
    int hoja = -1, linea = -1, regis = -1, machos = -1, hembras = -1, idExp = -1, codigo = -1, sexo = -1, altaBaja = -1,
        guiaAlta = -1, ultHoj = -1;
    std::string lista, marcas;  // "a, b, c" and "?, ?, ?"
};
const tColumnasLibro& fColumnasLibro() {
    static const tColumnasLibro c = [] {
        tColumnasLibro r;
        for (const QString& n : fColumnasDeclaradasAnimal(TablaAnimal::Historico)) r.nombres.push_back(n.toStdString());
        for (size_t i = 0; i < r.nombres.size(); ++i) {
            const auto es = [&](const char* n) { return strcasecmp(r.nombres[i].c_str(), n) == 0; };
            int* p = es("NumHoja") ? &r.hoja : es("NumLinea") ? &r.linea : es("NumRegis") ? &r.regis
                   : es("Machos") ? &r.machos : es("Hembras") ? &r.hembras : es("IdExp") ? &r.idExp
                   : es("Codigo") ? &r.codigo : es("Sexo") ? &r.sexo : es("Alta_Baja") ? &r.altaBaja
                   : es("GuiaAlta") ? &r.guiaAlta : es("NumUltHoj") ? &r.ultHoj : nullptr;
            if (p) *p = int(i);
            r.lista += (i ? ", " : "") + r.nombres[i];
            r.marcas += i ? ", ?" : "?";
        }
        return r;
    }();
    return c;
}

std::string fMayusculas(const char* t) {
    std::string s = t ? t : "";
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}
std::string fClave(const char* codigo, const char* guia) { return fMayusculas(codigo) + '\x1f' + fMayusculas(guia); }

// The new numbers of the open sheets' lines in the book's order, and the running totals after each.
struct tNumeros {
    double hoja, linea, regis, machos, hembras;
};
std::vector<tNumeros> fRenumera(const std::vector<std::pair<std::string, std::string>>& sexoYClase, double primera,
                                double orden, double machos, double hembras) {
    std::vector<tNumeros> r;
    r.reserve(sexoYClase.size());
    int linea = 0;
    double hoja = primera;
    for (const auto& [sexo, clase] : sexoYClase) {
        const int signo = clase == "A" ? 1 : -1;
        if (sexo == "M") machos += signo;
        else if (sexo == "H") hembras += signo;
        r.push_back({hoja, double(++linea), orden++, machos, hembras});
        if (linea == 20) {
            linea = 0;
            hoja += 1;
        }
    }
    return r;
}

// ---------------------------------------------------------------- raw rebuild, sqlite3 C API

struct clsSentenciaC {
    clsSentenciaC(sqlite3* db, const std::string& sql, std::string& error) : error(error) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK && error.empty()) error = sqlite3_errmsg(db);
    }
    ~clsSentenciaC() { sqlite3_finalize(s); }
    clsSentenciaC& t(int i, const std::string& v) {
        sqlite3_bind_text(s, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    clsSentenciaC& d(int i, double v) {
        sqlite3_bind_double(s, i, v);
        return *this;
    }
    bool fPaso() {
        const int r = sqlite3_step(s);
        if (r != SQLITE_ROW && r != SQLITE_DONE && error.empty()) error = sqlite3_errmsg(sqlite3_db_handle(s));
        return r == SQLITE_ROW;
    }
    bool fHecho() {
        const bool fila = fPaso();
        sqlite3_reset(s);
        return !fila && error.empty();
    }
    const char* texto(int c) { return reinterpret_cast<const char*>(sqlite3_column_text(s, c)); }
    sqlite3_stmt* s = nullptr;
    std::string& error;
};

bool fCrudoC(std::string& error) {
    const tColumnasLibro& col = fColumnasLibro();
    sqlite3* db = fSqliteDe(gConFiches());
    const std::string farm = "99", id = fIdExplotacion(QStringLiteral("99")).toStdString();
    double primera = 0;
    std::string tipo;
    {
        clsSentenciaC e(fSqliteDe(gConEmpresas()), "SELECT UltimoNumeroPagina, TipoLibro FROM Explotaciones WHERE Id = ?", error);
        if (!e.t(1, id).fPaso()) return false;
        primera = sqlite3_column_double(e.s, 0);
        tipo = fMayusculas(e.texto(1));
    }
    if (tipo == "M" || tipo == "H") {
        clsSentenciaC s(db, "SELECT Codigo FROM HistGana WHERE UPPER(COALESCE(Sexo, '')) <> ? AND IdExp = ?", error);
        s.t(1, tipo).t(2, farm).fPaso();
    }
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return (error = sqlite3_errmsg(db)), false;
    std::vector<std::vector<sqlite3_value*>> filas;
    const auto suelta = [&] {
        for (auto& f : filas)
            for (sqlite3_value* v : f) sqlite3_value_free(v);
    };
    const auto falla = [&] {
        suelta();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (error.empty()) error = sqlite3_errmsg(db);
        return false;
    };
    double orden = 0;
    {
        clsSentenciaC s(db, kPrimerOrdenSql, error);
        if (!s.t(1, farm).d(2, primera).fPaso()) return falla();
        orden = sqlite3_column_double(s.s, 0);
    }
    std::vector<std::pair<std::string, std::string>> sexoYClase;
    {
        clsSentenciaC s(db, "SELECT " + col.lista + fLineasSql(true), error);
        s.t(1, farm).d(2, primera);
        while (s.fPaso()) {
            std::vector<sqlite3_value*> f(col.nombres.size());
            for (size_t c = 0; c < f.size(); ++c) f[c] = sqlite3_value_dup(sqlite3_column_value(s.s, int(c)));
            sexoYClase.emplace_back(fMayusculas(s.texto(col.sexo)), fMayusculas(s.texto(col.altaBaja)));
            filas.push_back(std::move(f));
        }
        if (!error.empty()) return falla();
    }
    double machos = 0, hembras = 0;
    {
        clsSentenciaC s(fSqliteDe(gConTablas()), "SELECT NumMachos, NumHembras FROM ContadorHojas WHERE Explotacion = ?", error);
        if (s.t(1, farm).fPaso()) {
            machos = sqlite3_column_double(s.s, 0);
            hembras = sqlite3_column_double(s.s, 1);
        }
    }
    const std::vector<tNumeros> numeros = fRenumera(sexoYClase, primera, orden, machos, hembras);
    {
        clsSentenciaC s(db, kBorraSql, error);
        if (!s.t(1, farm).d(2, primera).fHecho()) return falla();
    }
    {
        clsSentenciaC s(db, "INSERT INTO HistGana (" + col.lista + ") VALUES (" + col.marcas + ")", error);
        for (size_t i = 0; i < filas.size() && error.empty(); ++i) {
            for (size_t c = 0; c < col.nombres.size(); ++c) sqlite3_bind_value(s.s, int(c) + 1, filas[i][c]);
            s.d(col.hoja + 1, numeros[i].hoja).d(col.linea + 1, numeros[i].linea).d(col.regis + 1, numeros[i].regis);
            s.d(col.machos + 1, numeros[i].machos).d(col.hembras + 1, numeros[i].hembras).t(col.idExp + 1, farm);
            s.fHecho();
        }
        if (!error.empty()) return falla();
    }
    // each animal's entry sheet: the open sheets in the book's order, then the sheets before them
    std::unordered_map<std::string, double> hojaAlta;
    for (size_t i = 0; i < filas.size(); ++i)
        if (sexoYClase[i].second == "A")
            hojaAlta.emplace(fClave(reinterpret_cast<const char*>(sqlite3_value_text(filas[i][col.codigo])),
                                    reinterpret_cast<const char*>(sqlite3_value_text(filas[i][col.guiaAlta]))),
                             numeros[i].hoja);
    const auto codigoC = [&](size_t i) { return reinterpret_cast<const char*>(sqlite3_value_text(filas[i][col.codigo])); };
    const std::string sinAlta = fSinAltaJson(filas.size(), sexoYClase, hojaAlta, codigoC, [&](size_t i) {
        return fClave(codigoC(i), reinterpret_cast<const char*>(sqlite3_value_text(filas[i][col.guiaAlta])));
    });
    if (!sinAlta.empty()) {
        clsSentenciaC s(db, fAnterioresSql(true), error);
        s.t(1, farm).d(2, primera).t(3, sinAlta);
        while (s.fPaso()) hojaAlta.emplace(fClave(s.texto(0), s.texto(1)), sqlite3_column_double(s.s, 2));
        if (!error.empty()) return falla();
    }
    {
        clsSentenciaC s(db, kSalidaSql, error);
        for (size_t i = 0; i < filas.size() && error.empty(); ++i) {
            if (sexoYClase[i].second != "B") continue;
            const char* codigo = reinterpret_cast<const char*>(sqlite3_value_text(filas[i][col.codigo]));
            const auto it = hojaAlta.find(
                fClave(codigo, reinterpret_cast<const char*>(sqlite3_value_text(filas[i][col.guiaAlta]))));
            if (it == hojaAlta.end() || sqlite3_value_double(filas[i][col.ultHoj]) == it->second) continue;
            s.d(1, it->second).t(2, farm).d(3, numeros[i].hoja).d(4, numeros[i].regis).t(5, codigo ? codigo : "").fHecho();
        }
        if (!error.empty()) return falla();
    }
    {
        clsSentenciaC s(db, kCensoSql, error);
        if (!s.t(1, farm).t(2, farm).t(3, farm).d(4, primera).t(5, farm).fHecho()) return falla();
    }
    suelta();
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return (error = sqlite3_errmsg(db)), false;
    return true;
}

bool fCrudoSqlite() {
    std::string error;
    const bool bien = fCrudoC(error);
    if (!bien) std::fprintf(stderr, "raw rebuild: %s\n", error.c_str());
    return bien;
}

// ---------------------------------------------------------------- raw rebuild, libpq

std::string fNumeroPg(double v) {
    char b[40];
    if (v == double(static_cast<long long>(v))) std::snprintf(b, sizeof b, "%lld", static_cast<long long>(v));
    else std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// A read on another connection of the session (its names qualified by it): the first row's values,
// empty (the server's message in `error`) when it failed or found none.
std::vector<std::optional<std::string>> fFilaPg(clsConexionBD& con, const char* sql, const std::string& valor,
                                                std::string& error) {
    const std::string texto = con.fCalifica(QString::fromUtf8(sql)).toStdString();
    const char* v[] = {valor.c_str()};
    PGresult* r = PQexecParams(fPgDe(con), texto.c_str(), 1, nullptr, v, nullptr, nullptr, 0);
    std::vector<std::optional<std::string>> fila;
    if (PQresultStatus(r) != PGRES_TUPLES_OK) error = PQerrorMessage(fPgDe(con));
    else if (PQntuples(r) > 0)
        for (int c = 0; c < PQnfields(r); ++c)
            fila.push_back(PQgetisnull(r, 0, c) ? std::nullopt : std::optional<std::string>(PQgetvalue(r, 0, c)));
    PQclear(r);
    return fila;
}

// The rebuild's statements by libpq inside the caller's transaction on the farm connection; false
// (the reason in `error`, or in the statements' first error) when one failed.
bool fCrudoLibpq(clsCrudoPg& pg, std::string& error) {
    const tColumnasLibro& col = fColumnasLibro();
    const std::string farm = "99", id = fIdExplotacion(QStringLiteral("99")).toStdString();
    const auto e = fFilaPg(gConEmpresas(), "SELECT UltimoNumeroPagina, TipoLibro FROM Explotaciones WHERE Id = $1", id, error);
    if (e.size() < 2 || !e[0]) {
        if (error.empty()) error = "no row of the farm in Explotaciones";
        return false;
    }
    const std::string primera = *e[0], tipo = fMayusculas(e[1] ? e[1]->c_str() : "");
    if (tipo == "M" || tipo == "H") {
        const int s = pg.fPrepara(fSqlPg("SELECT Codigo FROM HistGana WHERE UPPER(COALESCE(Sexo, '')) <> $1 AND IdExp = $2 "
                                         "LIMIT 1"));
        if (PGresult* r = pg.fLee(s, {tipo.c_str(), farm.c_str()})) PQclear(r);
    }
    const auto conDolares = [](std::string sql) {
        int n = 0;
        for (size_t p = sql.find('?'); p != std::string::npos; p = sql.find('?', p)) sql.replace(p, 1, "$" + std::to_string(++n));
        return sql;
    };
    double orden = 0;
    {
        const int s = pg.fPrepara(fSqlPg(conDolares(std::string(kPrimerOrdenSql) + " LIMIT 1").c_str()));
        PGresult* r = pg.fLee(s, {farm.c_str(), primera.c_str()});
        if (!r) return false;
        orden = PQntuples(r) ? std::atof(PQgetvalue(r, 0, 0)) : 0;
        PQclear(r);
    }
    const int lee = pg.fPrepara(fSqlPg(conDolares("SELECT " + col.lista + fLineasSql(false)).c_str()));
    PGresult* lineas = pg.fLee(lee, {farm.c_str(), primera.c_str()});
    if (!lineas) return false;
    const int n = PQntuples(lineas);
    std::vector<std::pair<std::string, std::string>> sexoYClase;
    for (int i = 0; i < n; ++i)
        sexoYClase.emplace_back(fMayusculas(PQgetvalue(lineas, i, col.sexo)), fMayusculas(PQgetvalue(lineas, i, col.altaBaja)));
    double machos = 0, hembras = 0;
    const auto t = fFilaPg(gConTablas(), "SELECT NumMachos, NumHembras FROM ContadorHojas WHERE Explotacion = $1", farm, error);
    if (t.size() >= 2) {
        machos = t[0] ? std::atof(t[0]->c_str()) : 0;
        hembras = t[1] ? std::atof(t[1]->c_str()) : 0;
    }
    const std::vector<tNumeros> numeros = fRenumera(sexoYClase, std::atof(primera.c_str()), orden, machos, hembras);
    pg.fPaso(pg.fPrepara(fSqlPg(conDolares(kBorraSql).c_str())), {farm.c_str(), primera.c_str()});
    const int inserta = pg.fPrepara(fSqlPg(conDolares("INSERT INTO HistGana (" + col.lista + ") VALUES (" + col.marcas + ")").c_str()));
    std::vector<const char*> v(col.nombres.size());
    for (int i = 0; pg.fBien() && i < n; ++i) {
        const std::string hoja = fNumeroPg(numeros[size_t(i)].hoja), linea = fNumeroPg(numeros[size_t(i)].linea),
                          regis = fNumeroPg(numeros[size_t(i)].regis), m = fNumeroPg(numeros[size_t(i)].machos),
                          h = fNumeroPg(numeros[size_t(i)].hembras);
        for (size_t c = 0; c < v.size(); ++c) v[c] = PQgetisnull(lineas, i, int(c)) ? nullptr : PQgetvalue(lineas, i, int(c));
        v[size_t(col.hoja)] = hoja.c_str();
        v[size_t(col.linea)] = linea.c_str();
        v[size_t(col.regis)] = regis.c_str();
        v[size_t(col.machos)] = m.c_str();
        v[size_t(col.hembras)] = h.c_str();
        v[size_t(col.idExp)] = farm.c_str();
        pg.fPaso(inserta, v);
    }
    std::unordered_map<std::string, double> hojaAlta;
    for (int i = 0; i < n; ++i)
        if (sexoYClase[size_t(i)].second == "A")
            hojaAlta.emplace(fClave(PQgetvalue(lineas, i, col.codigo), PQgetvalue(lineas, i, col.guiaAlta)),
                             numeros[size_t(i)].hoja);
    const auto codigoPg = [&](size_t i) { return PQgetvalue(lineas, int(i), col.codigo); };
    const std::string sinAlta = fSinAltaJson(size_t(n), sexoYClase, hojaAlta, codigoPg, [&](size_t i) {
        return fClave(codigoPg(i), PQgetvalue(lineas, int(i), col.guiaAlta));
    });
    if (!sinAlta.empty())
        if (PGresult* r = pg.fLee(pg.fPrepara(fSqlPg(conDolares(fAnterioresSql(false)).c_str())),
                                  {farm.c_str(), primera.c_str(), sinAlta.c_str()})) {
            for (int i = 0; i < PQntuples(r); ++i)
                hojaAlta.emplace(fClave(PQgetvalue(r, i, 0), PQgetvalue(r, i, 1)), std::atof(PQgetvalue(r, i, 2)));
            PQclear(r);
        }
    const int salida = pg.fPrepara(fSqlPg(conDolares(kSalidaSql).c_str()));
    for (int i = 0; pg.fBien() && i < n; ++i) {
        if (sexoYClase[size_t(i)].second != "B") continue;
        const auto it = hojaAlta.find(fClave(PQgetvalue(lineas, i, col.codigo), PQgetvalue(lineas, i, col.guiaAlta)));
        if (it == hojaAlta.end() || std::atof(PQgetvalue(lineas, i, col.ultHoj)) == it->second) continue;
        const std::string ult = fNumeroPg(it->second), hoja = fNumeroPg(numeros[size_t(i)].hoja),
                          regis = fNumeroPg(numeros[size_t(i)].regis);
        pg.fPaso(salida, {ult.c_str(), farm.c_str(), hoja.c_str(), regis.c_str(), PQgetvalue(lineas, i, col.codigo)});
    }
    PQclear(lineas);
    pg.fPaso(pg.fPrepara(fSqlPg(conDolares(kCensoSql).c_str())),
             {farm.c_str(), farm.c_str(), farm.c_str(), primera.c_str(), farm.c_str()});
    if (error.empty() && !pg.fBien()) error = pg.fError();
    return error.empty();
}

// The raw rebuild in a transaction of its own.
bool fCrudoServidor() {
    clsCrudoPg pg(fPgDe(gConFiches()));
    std::string error;
    const bool bien = pg.fEjecuta("BEGIN") && fCrudoLibpq(pg, error);
    pg.fEjecuta(bien ? "COMMIT" : "ROLLBACK");
    if (!bien) std::fprintf(stderr, "raw libpq rebuild: %s\n", error.c_str());
    return bien;
}

// ---------------------------------------------------------------- the benchmarks

void pMide(benchmark::State& estado, const std::function<bool()>& rebuild) {
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!fReponeLibro()) return estado.SkipWithError("book not written");
        estado.ResumeTiming();
        if (!rebuild()) return estado.SkipWithError("rebuild failed");
        estado.PauseTiming();
        if (!fComprueba()) return estado.SkipWithError("the open sheets are not as a rebuild leaves them");
        estado.ResumeTiming();
    }
}

void BM_RegeneraLibro(benchmark::State& estado) {
    if (!fPreparaSesion()) return estado.SkipWithError("no data folder");
    pMide(estado, fRegenera);
}

void BM_CrudoC(benchmark::State& estado) {
    if (!fPreparaSesion()) return estado.SkipWithError("no data folder");
    pMide(estado, fCrudoSqlite);
}

// The server's farm, its planner statistics gathered at once (the server gathers them by itself
// a while after a table fills; until then it may lead the census cards' look-up of their entry
// by the book's primary key, which is not led by the animal, and a rebuild takes seconds, on the
// program's side or the raw side, whichever runs then): both sides planned alike.
bool fPreparaServidor() {
    return fServidorLleno([] {
        return fLlenaGranja() && gConFiches().fEjecuta(QStringLiteral("ANALYZE Ganado")) &&
               gConFiches().fEjecuta(QStringLiteral("ANALYZE HistGana"));
    });
}

void BM_RegeneraLibroServidor(benchmark::State& estado) {
    if (!fPreparaServidor()) return estado.SkipWithError("no server data folder");
    pMide(estado, fRegenera);
}

void BM_CrudoPg(benchmark::State& estado) {
    if (!fPreparaServidor()) return estado.SkipWithError("no server data folder");
    std::string error;
    pCrudoPg(estado, [] { fReponeLibro(); }, [&](clsCrudoPg& pg) { fCrudoLibpq(pg, error); });
    if (!error.empty()) return estado.SkipWithError(error.c_str());
    if (!fComprueba()) estado.SkipWithError("the open sheets are not as a rebuild leaves them");
}

// Every column of the farm's book lines and the census cards' sheets, in order, as text.
QStringList fFotoLibro() {
    QStringList r;
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches().fDameMatriz(QStringLiteral("SELECT ") + QString::fromStdString(fColumnasLibro().lista) +
                                 QStringLiteral(" FROM HistGana WHERE IdExp = '99' ORDER BY NumHoja, NumRegis, Codigo"),
                             m, n);
    for (const auto& f : m) {
        QStringList c;
        for (const QVariant& v : f) c << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        r << c.join(QLatin1Char('|'));
    }
    m.clear();
    n = 0;
    gConFiches().fDameMatriz(QStringLiteral("SELECT Codigo, NumHojCens FROM Ganado WHERE IdExp = '99' ORDER BY Codigo"), m, n);
    for (const auto& f : m) r << f[0].toString() + QLatin1Char('|') + f[1].toString();
    return r;
}

// The raw rebuild leaves what the program leaves (printed; a difference is said on standard error).
bool fMismoLibro(const char* donde, const std::function<bool()>& crudo) {
    if (!fReponeLibro() || !fRegenera()) return false;
    const QStringList programa = fFotoLibro();
    if (!fReponeLibro() || !crudo()) return false;
    const QStringList raw = fFotoLibro();
    const bool igual = programa == raw;
    if (!igual)
        for (qsizetype i = 0; i < std::max(programa.size(), raw.size()); ++i)
            if (programa.value(i) != raw.value(i)) {
                std::fprintf(stderr, "%s: the raw rebuild differs at row %lld:\n  program %s\n  raw     %s\n", donde,
                             static_cast<long long>(i), qPrintable(programa.value(i)), qPrintable(raw.value(i)));
                break;
            }
    std::printf("%s: the raw rebuild leaves %s book and census as the program (%lld rows compared)\n", donde,
                igual ? "the same" : "ANOTHER", static_cast<long long>(programa.size()));
    return igual;
}

}  // namespace

BENCHMARK(BM_RegeneraLibro)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CrudoC)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    if (!fPreparaSesion() || !fMismoLibro("embedded", fCrudoSqlite)) return 1;
    // the rebuild's growth with older animals on the printed sheets (their lines numbered before the bench's)
    clsMedidaCrecida m;
    m.texto = "register book rebuild (5,500 lines on the open sheets)";
    m.prepara = fReponeLibro;
    m.programa = fRegenera;
    m.crudo = fCrudoSqlite;
    m.comprueba = fComprueba;
    m.primerRegistro = 1;
    pRegistraCrecimiento(fPreparaSesion, QStringLiteral("99"), m);
    // after the embedded back-end: the session moves to the server's farm
    if (fHayServidorBench()) {
        benchmark::RegisterBenchmark("BM_CompruebaServidor", [](benchmark::State& e) {
            for (auto _ : e)
                if (!fPreparaServidor() || !fMismoLibro("server", fCrudoServidor))
                    e.SkipWithError("the raw libpq rebuild differs");
        })->Iterations(1);
    }
    pRegistraServidor("BM_RegeneraLibroServidor", BM_RegeneraLibroServidor, BM_CrudoPg);
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe("BM_RegeneraLibro", "BM_CrudoC");
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime("register book rebuild (5,500 lines on the open sheets) / the same statements on the sqlite3 C API", 3.0);
    const double servidor = informe.fRazon("BM_RegeneraLibroServidor", "BM_CrudoPg");
    if (servidor > 0)
        std::printf("register book rebuild on the server / the same statements by raw libpq: %.2fx (target <= 4.0x)\n",
                    servidor);
    pImprimeCrecimiento();
    pCierraServidorBench();
    return 0;
}
