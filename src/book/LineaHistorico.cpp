#include "book/LineaHistorico.h"

#include <QHash>
#include <QVariantList>
#include <QVector>
#include <algorithm>
#include <array>
#include <sqlite3.h>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "book/ValoresHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/CacheSentencias.h"
#include "platform/UnidadTrabajo.h"
#include "platform/ValoresBD.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

constexpr int kNumColumnas = 49;

// The insert of a line, one marker a column.
const QString& fSentenciaInsercion() {
    static const QString sentencia = [] {
        QString marcas;
        for (int i = 0; i < kNumColumnas; ++i) marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
        return S("INSERT INTO HistGana (%1) VALUES (%2)").arg(fColumnasLibro(), marcas);
    }();
    return sentencia;
}

}  // namespace

clsCampoLinea fCampoLinea(const QString& columna) {
    using L = tLineaHistorico;
    static const QHash<QString, clsCampoLinea> campos = [] {
        QHash<QString, clsCampoLinea> c;
        const std::pair<const char*, QString L::*> textos[] = {
            {"Codigo", &L::Codigo},         {"CausaAlta", &L::CausaAlta},     {"Procedencia", &L::Procedencia},
            {"GuiaAlta", &L::GuiaAlta},     {"Sexo", &L::Sexo},               {"Raza", &L::Raza},
            {"CausaBaja", &L::CausaBaja},   {"Destino", &L::Destino},         {"GuiaBaja", &L::GuiaBaja},
            {"NumLote", &L::NumLote},       {"Observa", &L::Observa},         {"ClavControl", &L::ClavControl},
            {"NumAbre", &L::NumAbre},       {"CausaCerti", &L::CausaCerti},   {"NumReg", &L::NumReg},
            {"seCertifica", &L::seCertifica}, {"CodMadre", &L::CodMadre},     {"CodPadre", &L::CodPadre},
            {"NumLidia", &L::NumLidia},     {"CodAsoc1", &L::CodAsoc1},       {"CodAsoc2", &L::CodAsoc2},
            {"ExplotaOrigen", &L::ExplotaOrigen}, {"ExplotaNacimiento", &L::ExplotaNacimiento},
            {"IdExp", &L::IdExp},           {"SerieLote", &L::SerieLote},     {"Granja", &L::Granja},
            {"RazaTrabajo", &L::RazaTrabajo}, {"TipoAnimal", &L::TipoAnimal}};
        for (const auto& [n, m] : textos) c[QString::fromLatin1(n).toLower()].texto = m;
        const std::pair<const char*, QDate L::*> fechas[] = {
            {"FechaAlta", &L::FechaAlta}, {"FecNac", &L::FecNac}, {"FechaBaja", &L::FechaBaja}, {"FechaLote", &L::FechaLote}};
        for (const auto& [n, m] : fechas) c[QString::fromLatin1(n).toLower()].fecha = m;
        const std::pair<const char*, double L::*> numeros[] = {
            {"PesoCompra", &L::PesoCompra}, {"PrecioCompra", &L::PrecioCompra}, {"TotalPeso", &L::TotalPeso},
            {"TotalImpor", &L::TotalImpor}, {"Transporte", &L::Transporte},     {"Ganancia", &L::Ganancia},
            {"PesoSalida", &L::PesoSalida}};
        for (const auto& [n, m] : numeros) c[QString::fromLatin1(n).toLower()].numero = m;
        return c;
    }();
    return campos.value(columna.toLower());
}

namespace {

// The values of a line in the order of fColumnasLibro, handed one by one to `v`:
// v.texto(QString) (a null text is NULL), v.numero(double), v.fecha(QDate) (a null date is NULL).
template <class V>
void pValoresFila(const tLineaHistorico& l, double hoja, double linea, double registro, const QString& numeroExplotacion,
                  const QString& idExp, V& v) {
    const bool salida = l.FechaBaja.isValid();
    v.numero(hoja);
    v.fecha(l.FechaAlta);
    v.texto(fTextoLinea(l.CausaAlta, 4));
    v.texto(fTextoLinea(l.Destino, 4));
    v.texto(fTextoLinea(l.Codigo, 20));
    v.fecha(l.FecNac);
    v.texto(fTextoLinea(l.Sexo, 1));
    v.texto(fTextoLinea(l.Raza, 4));
    v.texto(fTextoLinea(l.AltaBaja, 1));
    v.fecha(salida ? l.FechaBaja : QDate());
    v.texto(fTextoLinea(l.CausaBaja, 4));
    v.texto(fTextoLinea(l.Procedencia, 4));
    v.numero(linea);
    v.numero(registro);
    v.texto(numeroExplotacion);
    v.texto(fTextoLinea(l.NumLote, 4));
    v.fecha(l.FechaLote);
    v.texto(fTextoLinea(l.Observa, 1000));
    v.numero(l.NumUltHoj);
    v.fecha(salida ? l.FechaBaja : l.FechaAlta);
    v.numero(0.0);
    v.numero(0.0);
    v.texto(fTextoLinea(l.ClavControl, 10));
    v.texto(fTextoLinea(l.GuiaAlta, 18));
    v.texto(fTextoLinea(l.GuiaBaja, 18));
    v.texto(fTextoLinea(l.NumAbre, 10));
    v.texto(salida ? QStringLiteral("") : fTextoLinea(l.CausaCerti, 1));
    v.fecha(salida ? QDate() : fFechaDeTexto(fTextoLinea(l.FecCerti, 10)));
    v.texto(salida ? QStringLiteral("") : fTextoLinea(l.NumReg, 5));
    v.texto(fTextoLinea(l.seCertifica, 1));
    v.numero(l.PesoCompra);
    v.numero(l.PrecioCompra);
    v.numero(l.TotalPeso);
    v.numero(l.TotalImpor);
    v.texto(fTextoLinea(l.CodMadre, 20));
    v.numero(l.Transporte);
    v.texto(fTextoLinea(l.NumLidia, 20));
    v.texto(fTextoLinea(l.CodPadre, 20));
    v.texto(fTextoLinea(l.CodAsoc1, 20));
    v.texto(fTextoLinea(l.CodAsoc2, 20));
    v.numero(l.Ganancia);
    v.numero(l.PesoSalida);
    v.texto(fTextoLinea(l.ExplotaOrigen, 20));
    v.texto(fTextoLinea(l.ExplotaNacimiento, 20));
    v.texto(idExp);
    v.texto(fTextoLinea(l.SerieLote, 18));
    v.texto(fTextoLinea(l.Granja, 4));
    v.texto(fTextoLinea(l.RazaTrabajo, 4));
    v.texto(fTextoLinea(l.TipoAnimal, 4));
}

// The values as a list, for the connection's own statements.
struct clsListaValores {
    QVariantList valores;
    void texto(const QString& t) { valores.append(t); }
    void numero(double n) { valores.append(n); }
    void fecha(const QDate& d) { valores.append(fFechaBD(d)); }
};

QVariantList fValoresFila(const tLineaHistorico& l, double hoja, double linea, double registro,
                          const QString& numeroExplotacion, const QString& idExp) {
    clsListaValores v;
    v.valores.reserve(kNumColumnas);
    pValoresFila(l, hoja, linea, registro, numeroExplotacion, idExp, v);
    return v.valores;
}

// The values bound by position straight into the embedded back-end's statement, in the forms
// the connection binds them (texts, dates as their stored text). A text of plain ASCII goes as
// its bytes, which the files keep as they are (UTF-8); any other as UTF-16, converted by the
// library. The texts are kept until the statement has run.
struct clsEnlaceSqlite {
    explicit clsEnlaceSqlite(sqlite3_stmt* s) : stmt(s) {}
    sqlite3_stmt* stmt;
    int i = 0;
    bool bien = true;
    std::array<QString, kNumColumnas> textos;
    char bytes[2048];  // the ASCII texts of the line, one after another
    int usados = 0;
    void texto(QString t) {
        const int n = ++i;
        if (t.isNull()) {
            bien = bien && sqlite3_bind_null(stmt, n) == SQLITE_OK;
            return;
        }
        const qsizetype largo = t.size();
        if (largo <= qsizetype(sizeof bytes) - usados) {
            const QChar* c = t.constData();
            char* destino = bytes + usados;
            qsizetype k = 0;
            while (k < largo && c[k].unicode() < 0x80) {
                destino[k] = char(c[k].unicode());
                ++k;
            }
            if (k == largo) {
                usados += int(largo);
                bien = bien && sqlite3_bind_text(stmt, n, destino, int(largo), SQLITE_STATIC) == SQLITE_OK;
                return;
            }
        }
        QString& guardado = textos[n - 1];
        guardado = std::move(t);
        bien = bien && sqlite3_bind_text16(stmt, n, guardado.constData(), int(guardado.size() * 2), SQLITE_STATIC) ==
                           SQLITE_OK;
    }
    void numero(double v) {
        const int n = ++i;
        bien = bien && sqlite3_bind_double(stmt, n, v) == SQLITE_OK;
    }
    void fecha(const QDate& d) {
        const int n = ++i;
        char texto[20];
        const int largo = d.isValid() ? fTextoFechaBD(d, QTime(0, 0), texto) : 0;
        bien = bien && (largo ? sqlite3_bind_text(stmt, n, texto, largo, SQLITE_TRANSIENT)
                              : sqlite3_bind_null(stmt, n)) == SQLITE_OK;
    }
};

}  // namespace

QString fColumnasLibro() {
    return QStringLiteral(
        "NumHoja, FechaAlta, CausaAlta, Destino, Codigo, FecNac, Sexo, Raza, Alta_Baja, FechaBaja, "
        "CausaBaja, Procedencia, NumLinea, NumRegis, Explotacion, NumLote, FechaLote, Observa, "
        "NumUltHoj, Fecha, Machos, Hembras, ClavControl, GuiaAlta, GuiaBaja, NumAbre, CausaCerti, "
        "FecCerti, NumReg, seCertifica, PesoCompra, PrecioCompra, TotalPeso, TotalImpor, CodMadre, "
        "Transporte, NumLidia, CodPadre, CodAsoc1, CodAsoc2, Ganancia, PesoSalida, ExplotaOrigen, "
        "ExplotaNacimiento, IdExp, SerieLote, Granja, RazaTrabajo, TipoAnimal");
}

namespace {

// The farm whose book a line goes to: the one it names, else the working farm.
QString fCodigoLibro(const tLineaHistorico& linea) {
    QString codigo = fCodigoFicheroExplotacion(fTextoLinea(linea.IdExp, 3));
    if (codigo.isEmpty()) codigo = fCodigoFicheroExplotacion(gConfiguracion().Explotacion.trimmed());
    return codigo;
}

void pFallaBD(const clsConexionBD& con, QString& error) {
    error = S("Error al insertar el histórico") + QLatin1Char('\r') + con.fUltimaDescripcion();
}

void pSinContadores(const clsConexionBD& con, QString& error) {
    if (con.fUltimoError() == ErrorBD::Bloqueado) return pFallaBD(con, error);
    error = S("No existen Datos de contadores de esta Empresa");
}

// The highest register number of the whole file. Writers of one file take their turn: on
// SQLite the unit's write lock holds the file; on the server the history stays locked until
// the unit ends, so the number stays the highest until the lines are committed. The book
// first, then the farm's counters: two writers never wait for each other in a circle.
bool fLeeRegistro(clsConexionBD& fiches, qint64& ultimo, QString& error) {
    qint64 siguiente = 0;
    if (!fSiguienteMayor(fiches, S("HistGana"), S("NumRegis"), QString(), {}, siguiente)) {
        pSinContadores(fiches, error);
        return false;
    }
    ultimo = siguiente - 1;
    return true;
}

// The farm's book counters, as the counter primitive reads and writes them.
const QStringList& fCamposHoja() {
    static const QStringList campos{S("UltHoja"), S("NumOrden"), S("NumLinea")};
    return campos;
}

// The farm's last sheet and line, locked until the unit ends.
bool fLeeHoja(clsConexionBD& tablas, const QString& codigo, double& hoja, double& numLinea, QString& error) {
    QVector<QVariant> fila;
    if (codigo.isEmpty() || !fLeeContador(tablas, S("ContadorHojas"), fCamposHoja(), S("Explotacion = ?"), {codigo}, fila) ||
        fila.isEmpty()) {
        pSinContadores(tablas, error);
        return false;
    }
    hoja = fila.value(0).toDouble();
    numLinea = fila.value(2).toDouble();
    return true;
}

// The place of the next line after (hoja, numLinea): a full sheet (exactly 20 lines) sends
// it to the next sheet.
void pSiguienteLinea(double& hoja, double& numLinea) {
    if (numLinea == kLineasPorHoja) {
        hoja += 1;
        numLinea = 1;
    } else {
        numLinea += 1;
    }
}

bool fEscribeContadores(clsConexionBD& tablas, const QString& codigo, double registro, double hoja, double numLinea,
                        QString& error) {
    if (fPonContador(tablas, S("ContadorHojas"), fCamposHoja(), S("Explotacion = ?"), {codigo}, {hoja, registro, numLinea}))
        return true;
    if (tablas.fUltimoError() == ErrorBD::Bloqueado) {
        pFallaBD(tablas, error);
        return false;
    }
    const QString sentencia = S("UPDATE ContadorHojas SET NumOrden = %1, UltHoja = %2, NumLinea = %3 WHERE Explotacion = '%4'")
                                  .arg(clsConexionBD::fNumeroSQL(registro), clsConexionBD::fNumeroSQL(hoja),
                                       clsConexionBD::fNumeroSQL(numLinea), codigo);
    error = S("Error al modificar los contadores de hojas") + QLatin1Char('\r') + S("Módulo GPRellenaHist") +
            QLatin1Char('\r') + sentencia;
    return false;
}

// `numero` is the farm's number (fIdExplotacion of `codigo`).
bool fInsertaLinea(clsConexionBD& fiches, tSentenciaGuardada& insercion, const tLineaHistorico& linea, double hoja,
                   double numLinea, double registro, const QString& codigo, const QString& numero, QString& error) {
    if (fiches.fMotor() == MotorBD::SQLite) {
        if (!insercion.stmt || insercion.generacion != fiches.fGeneracionSentencias())
            insercion.stmt = fiches.fSentenciaSqlite(fSentenciaInsercion(), insercion.generacion);
        if (insercion.stmt) {
            const ReinicioSqlite reinicio{insercion.stmt};
            clsEnlaceSqlite v{insercion.stmt};
            pValoresFila(linea, hoja, numLinea, registro, numero, codigo, v);
            if (v.bien && sqlite3_step(insercion.stmt) == SQLITE_DONE) return true;
        }
        // refused: the line once more through the connection's own path, which notes the error
        insercion.stmt = nullptr;
    }
    if (fiches.fEjecutaEnCache(fSentenciaInsercion(), fValoresFila(linea, hoja, numLinea, registro, numero, codigo)))
        return true;
    pFallaBD(fiches, error);
    return false;
}

}  // namespace

namespace {

void pRellenaHist(tLineaHistorico& linea, QString& error) {
    clsConexionBD& fiches = gConFiches();
    clsConexionBD& tablas = gConTablas();
    const QString codigo = fCodigoLibro(linea);

    // A unit of its own (a savepoint inside the caller's): a refusal below leaves nothing.
    clsMensajesRetenidos retenidos;  // notices from below shown after the commit or rollback
    UnidadTrabajo unidad(fiches);
    if (!unidad.fValida()) return pFallaBD(fiches, error);

    qint64 ultimo = 0;
    double hoja = 0, numLinea = 0;
    if (!fLeeRegistro(fiches, ultimo, error) || !fLeeHoja(tablas, codigo, hoja, numLinea, error)) return;
    const double registro = double(ultimo + 1);
    pSiguienteLinea(hoja, numLinea);
    linea.NumHoja = hoja;

    // The counters first, then the line.
    if (!fEscribeContadores(tablas, codigo, registro, hoja, numLinea, error)) return;
    tSentenciaGuardada insercion;
    if (!fInsertaLinea(fiches, insercion, linea, hoja, numLinea, registro, codigo, fIdExplotacion(codigo), error)) return;
    if (!unidad.fConfirma()) return pFallaBD(fiches, error);
}

}  // namespace

void GPRellenaHist(tLineaHistorico& linea, bool& ok, QString& error) {
    error.clear();
    pRellenaHist(linea, error);
    ok = error.isEmpty();
}

clsLoteHistorico::~clsLoteHistorico() = default;

void clsLoteHistorico::pRellena(tLineaHistorico& linea, bool& ok, QString& error) {
    error.clear();
    ok = !m_fallido;
    if (m_fallido) return;
    ok = false;
    clsConexionBD& fiches = gConFiches();
    clsConexionBD& tablas = gConTablas();
    // the farm of the line, worked out again only when the line names another than the last
    const QString& granja = gConfiguracion().Explotacion;
    if (m_granjaLinea.codigo.isNull() || linea.IdExp != m_granjaLinea.idExp || granja != m_granjaLinea.granja)
        m_granjaLinea = {linea.IdExp, granja, fCodigoLibro(linea)};
    const QString& codigo = m_granjaLinea.codigo;

    auto registro = std::find_if(m_registros.begin(), m_registros.end(),
                                 [&](const tRegistro& r) { return r.fiches == &fiches; });
    if (registro == m_registros.end()) {
        tRegistro nuevo{&fiches, 0, {}};
        if (!fLeeRegistro(fiches, nuevo.ultimo, error)) return pAbandona();
        m_registros.push_back(nuevo);
        registro = m_registros.end() - 1;
    }
    auto libro = std::find_if(m_libros.begin(), m_libros.end(),
                              [&](const tLibro& l) { return l.tablas == &tablas && l.codigo == codigo; });
    if (libro == m_libros.end()) {
        tLibro nuevo{&tablas, codigo, fIdExplotacion(codigo), 0, 0, 0, false};
        if (!fLeeHoja(tablas, codigo, nuevo.hoja, nuevo.linea, error)) return pAbandona();
        m_libros.push_back(nuevo);
        libro = m_libros.end() - 1;
    }

    double hoja = libro->hoja, numLinea = libro->linea;
    pSiguienteLinea(hoja, numLinea);
    linea.NumHoja = hoja;
    const qint64 numero = registro->ultimo + 1;
    if (!fInsertaLinea(fiches, registro->insercion, linea, hoja, numLinea, double(numero), codigo, libro->numero, error))
        return pAbandona();
    registro->ultimo = numero;
    libro->hoja = hoja;
    libro->linea = numLinea;
    libro->registro = double(numero);
    libro->escrito = true;
    ok = true;
}

bool clsLoteHistorico::fCierra(QString& error) {
    error.clear();
    if (m_fallido) return false;
    for (tLibro& l : m_libros) {
        if (!l.escrito) continue;
        if (!fEscribeContadores(*l.tablas, l.codigo, l.registro, l.hoja, l.linea, error)) {
            pAbandona();
            return false;
        }
        l.escrito = false;
    }
    return true;
}

void clsLoteHistorico::pAbandona() {
    m_fallido = true;
    m_registros.clear();
    m_libros.clear();
    m_granjaLinea = {};
}
