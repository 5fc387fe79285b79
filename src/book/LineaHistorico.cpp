#include "book/LineaHistorico.h"

#include <QHash>
#include <QVariantList>
#include <QVector>
#include <algorithm>
#include <QVarLengthArray>
#include <sqlite3.h>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "book/ValoresHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/CacheSentencias.h"
#include "platform/FilasPorBloques.h"
#include "platform/UnidadTrabajo.h"
#include "platform/ValoresBD.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {

// The insert of a line, one marker a column.
const QString& fSentenciaInsercion() {
    static const QString sentencia =
        S("INSERT INTO HistGana (%1) VALUES (%2)").arg(fColumnasLibro(), fMarcasSql(fColumnasDeclaradasAnimal(TablaAnimal::Historico).size()));
    return sentencia;
}

}  // namespace

namespace {

using L = tLineaHistorico;

// The line's own fields by book column, with a text's width as the line keeps it.
struct clsTextoLinea {
    const char* columna;
    QString L::*campo;
    int ancho;
};
constexpr clsTextoLinea kTextos[] = {
    {"Codigo", &L::Codigo, 20},       {"CausaAlta", &L::CausaAlta, 4},     {"Procedencia", &L::Procedencia, 4},
    {"GuiaAlta", &L::GuiaAlta, 18},   {"Sexo", &L::Sexo, 1},               {"Raza", &L::Raza, 4},
    {"CausaBaja", &L::CausaBaja, 4},  {"Destino", &L::Destino, 4},         {"GuiaBaja", &L::GuiaBaja, 18},
    {"NumLote", &L::NumLote, 4},      {"Observa", &L::Observa, 1000},      {"ClavControl", &L::ClavControl, 10},
    {"NumAbre", &L::NumAbre, 10},     {"CausaCerti", &L::CausaCerti, 1},   {"NumReg", &L::NumReg, 5},
    {"seCertifica", &L::seCertifica, 1}, {"CodMadre", &L::CodMadre, 20},   {"CodPadre", &L::CodPadre, 20},
    {"NumLidia", &L::NumLidia, 20},   {"CodAsoc1", &L::CodAsoc1, 20},      {"CodAsoc2", &L::CodAsoc2, 20},
    {"ExplotaOrigen", &L::ExplotaOrigen, 20}, {"ExplotaNacimiento", &L::ExplotaNacimiento, 20},
    {"IdExp", &L::IdExp, 3},          {"SerieLote", &L::SerieLote, 18},    {"Granja", &L::Granja, 4},
    {"RazaTrabajo", &L::RazaTrabajo, 4}, {"TipoAnimal", &L::TipoAnimal, 4}};
constexpr std::pair<const char*, QDate L::*> kFechas[] = {
    {"FechaAlta", &L::FechaAlta}, {"FecNac", &L::FecNac}, {"FechaBaja", &L::FechaBaja}, {"FechaLote", &L::FechaLote}};
constexpr std::pair<const char*, double L::*> kNumeros[] = {
    {"PesoCompra", &L::PesoCompra}, {"PrecioCompra", &L::PrecioCompra}, {"TotalPeso", &L::TotalPeso},
    {"TotalImpor", &L::TotalImpor}, {"Transporte", &L::Transporte},     {"Ganancia", &L::Ganancia},
    {"PesoSalida", &L::PesoSalida}};

}  // namespace

clsCampoLinea fCampoLinea(const QString& columna) {
    static const QHash<QString, clsCampoLinea> campos = [] {
        QHash<QString, clsCampoLinea> c;
        for (const clsTextoLinea& t : kTextos) {
            clsCampoLinea& campo = c[QString::fromLatin1(t.columna).toLower()];
            campo.texto = t.campo;
            campo.ancho = t.ancho;
        }
        for (const auto& [n, m] : kFechas) c[QString::fromLatin1(n).toLower()].fecha = m;
        for (const auto& [n, m] : kNumeros) c[QString::fromLatin1(n).toLower()].numero = m;
        // the later attributes of the animal's line, kept by their book column
        for (const clsColumnaAnimal& a : fColumnasAnimal()) {
            if (!a.historico || !a.tipo) continue;
            const QString n = QString::fromLatin1(a.historico);
            clsCampoLinea& campo = c[n.toLower()];
            if (campo.fHay()) continue;
            campo.otro = n;
            campo.tipo = a.tipo;
            campo.ancho = a.tamano;
        }
        return c;
    }();
    return campos.value(columna.toLower());
}

namespace {

// How the writer gives a book column its value: the line's field, or its own.
enum class ValorLinea {
    Campo,        // the line's field (a text cut to its width)
    Otro,         // a later attribute, from the line's `otros`
    Hoja,         // the sheet given to the line
    NumLinea,     // its place on the sheet
    Registro,     // the register number
    Explotacion,  // the farm's number
    IdExp,        // the farm's code
    AltaBaja,     // the kind of line
    FechaBaja,    // the exit date (exit lines only)
    Fecha,        // the line's day: the exit date of an exit line, else the entry date
    NumUltHoj,    // the sheet of the animal's entry
    Cero,         // the totals, worked out by the book's renumbering
    Certifica,    // the entry's certification texts (blank on an exit line)
    FecCerti,     // the entry's certification date (none on an exit line)
};
struct clsValorColumna {
    ValorLinea valor;
    clsCampoLinea campo;
};

// The book's declared columns in their order, each with how its value is given.
const QVector<clsValorColumna>& fValoresColumnas() {
    static const QVector<clsValorColumna> columnas = [] {
        const QHash<QString, ValorLinea> propias = {
            {S("numhoja"), ValorLinea::Hoja},          {S("numlinea"), ValorLinea::NumLinea},
            {S("numregis"), ValorLinea::Registro},     {S("explotacion"), ValorLinea::Explotacion},
            {S("idexp"), ValorLinea::IdExp},           {S("alta_baja"), ValorLinea::AltaBaja},
            {S("fechabaja"), ValorLinea::FechaBaja},   {S("fecha"), ValorLinea::Fecha},
            {S("numulthoj"), ValorLinea::NumUltHoj},   {S("machos"), ValorLinea::Cero},
            {S("hembras"), ValorLinea::Cero},          {S("causacerti"), ValorLinea::Certifica},
            {S("numreg"), ValorLinea::Certifica},      {S("feccerti"), ValorLinea::FecCerti}};
        QVector<clsValorColumna> c;
        for (const QString& columna : fColumnasDeclaradasAnimal(TablaAnimal::Historico)) {
            const clsCampoLinea campo = fCampoLinea(columna);
            const ValorLinea valor = propias.value(columna.toLower(), campo.otro.isEmpty() ? ValorLinea::Campo : ValorLinea::Otro);
            c.append({valor, campo});
        }
        return c;
    }();
    return columnas;
}

// The values of a line in the order of fColumnasLibro, handed one by one to `v`:
// v.texto(QString) (a null text is NULL), v.numero(double), v.fecha(QDate) (a null date is NULL).
template <class V>
void pValoresFila(const tLineaHistorico& l, double hoja, double linea, double registro, const QString& numeroExplotacion,
                  const QString& idExp, V& v) {
    const bool salida = l.FechaBaja.isValid();
    for (const clsValorColumna& c : fValoresColumnas()) {
        const clsCampoLinea& campo = c.campo;
        switch (c.valor) {
        case ValorLinea::Campo:
            if (campo.texto) v.texto(fTextoLinea(l.*campo.texto, campo.ancho));
            else if (campo.fecha) v.fecha(l.*campo.fecha);
            else if (campo.numero) v.numero(l.*campo.numero);
            else v.texto(QString());
            break;
        case ValorLinea::Otro: {
            const QVariant valor = l.otros.value(campo.otro);
            if (campo.tipo == TipoJet::Fecha) v.fecha(valor.toDate());
            else if (campo.tipo == TipoJet::Texto || campo.tipo == TipoJet::Memo)
                v.texto(fTextoLinea(valor.toString(), campo.ancho > 0 ? campo.ancho : int(valor.toString().size())));
            else v.numero(valor.toDouble());
            break;
        }
        case ValorLinea::Hoja: v.numero(hoja); break;
        case ValorLinea::NumLinea: v.numero(linea); break;
        case ValorLinea::Registro: v.numero(registro); break;
        case ValorLinea::Explotacion: v.texto(numeroExplotacion); break;
        case ValorLinea::IdExp: v.texto(idExp); break;
        case ValorLinea::AltaBaja: v.texto(fTextoLinea(l.AltaBaja, 1)); break;
        case ValorLinea::FechaBaja: v.fecha(salida ? l.FechaBaja : QDate()); break;
        case ValorLinea::Fecha: v.fecha(salida ? l.FechaBaja : l.FechaAlta); break;
        case ValorLinea::NumUltHoj: v.numero(l.NumUltHoj); break;
        case ValorLinea::Cero: v.numero(0.0); break;
        case ValorLinea::Certifica:
            v.texto(salida ? QStringLiteral("") : fTextoLinea(l.*campo.texto, campo.ancho));
            break;
        case ValorLinea::FecCerti: v.fecha(salida ? QDate() : fFechaDeTexto(fTextoLinea(l.FecCerti, 10))); break;
        }
    }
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
    v.valores.reserve(fValoresColumnas().size());
    pValoresFila(l, hoja, linea, registro, numeroExplotacion, idExp, v);
    return v.valores;
}

// The values bound by position straight into the embedded back-end's statement, in the forms
// the connection binds them (texts, dates as their stored text). A text of plain ASCII goes as
// its bytes, which the files keep as they are (UTF-8); any other as UTF-16, converted by the
// library. The texts are kept until the statement has run.
struct clsEnlaceSqlite {
    explicit clsEnlaceSqlite(sqlite3_stmt* s) : stmt(s), textos(fValoresColumnas().size()) {}
    sqlite3_stmt* stmt;
    int i = 0;
    bool bien = true;
    QVarLengthArray<QString, 64> textos;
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
    static const QString columnas = fColumnasDeclaradasAnimal(TablaAnimal::Historico).join(QStringLiteral(", "));
    return columnas;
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

namespace {
constexpr int kLineasRetenidas = 300;  // lines held on the server before they are written
}  // namespace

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
    if (m_agrupa && fiches.fMotor() == MotorBD::PostgreSQL) {
        // held, in their order, for one statement a block of each file's
        auto retenidas = std::find_if(m_retenidas.begin(), m_retenidas.end(),
                                      [&](const auto& r) { return r.first == &fiches; });
        if (retenidas == m_retenidas.end()) {
            m_retenidas.push_back({&fiches, {}});
            retenidas = m_retenidas.end() - 1;
        }
        if (retenidas->second.size() >= kLineasRetenidas && !fEscribeRetenidas(*retenidas, error)) return pAbandona();
        retenidas->second << fValoresFila(linea, hoja, numLinea, double(numero), libro->numero, codigo);
    } else if (!fInsertaLinea(fiches, registro->insercion, linea, hoja, numLinea, double(numero), codigo, libro->numero,
                              error)) {
        return pAbandona();
    }
    registro->ultimo = numero;
    libro->hoja = hoja;
    libro->linea = numLinea;
    libro->registro = double(numero);
    libro->escrito = true;
    ok = true;
}

bool clsLoteHistorico::fEscribeRetenidas(QPair<clsConexionBD*, QVector<QVariantList>>& retenidas, QString& error) {
    if (retenidas.second.isEmpty()) return true;
    clsConexionBD& fiches = *retenidas.first;
    const bool ok = fInsertaFilasBloques(fiches, fCabeceraFilas(fSentenciaInsercion()),
                                         int(retenidas.second.first().size()), retenidas.second);
    retenidas.second.clear();
    if (!ok) pFallaBD(fiches, error);
    return ok;
}

bool clsLoteHistorico::fEscribeRetenidas(QString& error) {
    for (auto& r : m_retenidas)
        if (!fEscribeRetenidas(r, error)) return false;
    return true;
}

bool clsLoteHistorico::fCierra(QString& error) {
    error.clear();
    if (m_fallido) return false;
    if (!fEscribeRetenidas(error)) {
        pAbandona();
        return false;
    }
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
    m_retenidas.clear();
    m_registros.clear();
    m_libros.clear();
    m_granjaLinea = {};
}
