/*
 * Estimates when the animals of one or more farms will reach their exit weight and lists them by
 * animal or by batch. fVerificaCampo checks and normalises the typed criteria, and
 * pDameCriteriosSalida turns them into an SQL condition with its values and a title.
 * pEstimaSalidaExplotaciones runs the resulting query farm by farm and hands it to a callback that
 * collects rows. The two pPrepara methods write the collected rows to a session table once the
 * whole tour has succeeded, and the print methods run afterwards on that table. The range of exit
 * dates is applied in code, since the date is computed and not stored.
 */
#include "movements/salidas/clsEstimaSalida.h"

#include <QHash>
#include <QMap>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "book/ServiciosLibro.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "reports/clsCrystal11.h"
#include "framework/CriteriosListado.h"
#include "platform/TextoFuente.h"

namespace {
QString fTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

using G = clsGrupoCriterioSalida;
// A row gives the index of the selector field, the first and last index of its values, the modes
// allowed, the column, the title, the length, the type, the lookup query, its label, the message
// when nothing is found and whether the lookup uses gConTablas. In {0, 1, 4, ...} field 0 holds
// the mode and fields 1 to 4 the values; mode D uses 1 and 2. A new group must also be added to
// kOrdenCriterios, or it is checked but filters nothing.
const QVector<G> kGrupos = {
    {0, 1, 4, "TDA", "Ganado.Raza", "Raza ", 4, G::Codigo, "SELECT Nombre FROM Razas WHERE Codigo = ?", "RAZA : ",
     "Raza no existe", true},
    {5, 6, 9, "TDA", "Ganado.Procedencia", "Procedencia ", 4, G::Codigo,
     "SELECT Nombre FROM Procedencias WHERE Codigo = ?", "PROCEDENCIA/DESTINO : ", "Procedencia/Destino no existe", true},
    {10, 11, 14, "TDA", "Ganado.CausaAlt", "Causa ", 4, G::Codigo, "SELECT Nombre FROM Causas WHERE Codigo = ?",
     "CAUSA : ", "Causa no existe", true},
    {15, 16, 19, "TDA", "Ganado.NumLote", "Corral ", 4, G::Codigo, "SELECT Nombre FROM Lotes WHERE Codigo = ?",
     "LOTE : ", "Corral no existe", true},
    {20, 21, 24, "TDA", "Ganado.ClavControl", "Clave de Control ", 4, G::Codigo,
     "SELECT Nombre FROM Claves WHERE Codigo = ?", "CLAVE DE CONTROL : ", "Clave de Control no existe", true},
    {25, 26, 27, "TD", "Ganado.FechaAlt", "Fecha de Alta ", 10, G::Fecha, "", "", "", false},
    {28, 29, 30, "TD", "Ganado.FechaNac", "Fecha de Nacimiento ", 10, G::Fecha, "", "", "", false},
    {31, 32, 33, "TD", "Ganado.NumAbre", "Nº Abreviado ", 20, G::Censo, "SELECT NumAbre FROM Ganado WHERE NumAbre = ?",
     "Nº. ABREVIADO : ", "Número Abreviado no existe", false},
    {34, 35, 35, "TA", "Ganado.Macho", "Sexo ", 1, G::Sexo, "", "", "", false},
    {36, 37, 40, "TDA", "", "", 4, G::Numero, "", "", "", false},
    {41, 42, 45, "TDA", "Ganado.GuiaAlta", "Guía de Alta ", 20, G::Censo,
     "SELECT GuiaAlta FROM Ganado WHERE GuiaAlta = ?", "GUIA DE ALTA : ", "Guia de Alta no Exite", false},
    {46, 47, 48, "TA", "Ganado.Observa", "", 100, G::Contiene, "", "", "", false},
    {51, 52, 55, "TDA", "Ganado.SerieLote", "Nº de lote ", 30, G::Texto, "", "", "", false},
    {56, 57, 60, "TDA", "Ganado.Granja", "Granja ", 4, G::Codigo, "SELECT Descripcion FROM Granjas WHERE Codigo = ?",
     "GRNAJA : ", "Granja no existe", true},
    {61, 62, 65, "TDA", "Ganado.RazaTrabajo", "Raza de Trabajo ", 4, G::Codigo,
     "SELECT Nombre FROM RazaTra WHERE Codigo = ?", "RAZA DE TRABAJO : ", "Raza de trabajo no existe", true},
};
// The order in which the groups enter the criteria and the title.
const int kOrdenCriterios[] = {0, 5, 10, 51, 56, 61, 15, 41, 20, 25, 28, 31, 34, 46};

// Returns null for an index that is not a selector, and pDameCriteriosSalida then skips it.
const G* fGrupoPorSelector(int selector) {
    for (const G& g : kGrupos)
        if (g.selector == selector) return &g;
    return nullptr;
}

// A LIKE pattern that finds the text anywhere, its own wildcards taken literally.
QString fPatronContiene(const QString& v) {
    // The text 50% becomes %50\%%, where the outer signs are wildcards and the inner one is
    // literal. It depends on the ESCAPE clause that pDameCondicionGrupo writes beside it; the
    // backslash is escaped too, or a typed one would alter the character after it.
    QString r;
    for (const QChar c : v) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) r += QLatin1Char('\\');
        r += c;
    }
    return QLatin1Char('%') + r + QLatin1Char('%');
}
}  // namespace

// From 200 to 500 kilos at 1.3 a day is 230.77 days, so 230. floor also rounds negative results
// down: an exit weight below the purchase weight gives a date before the entry. ganancia must not
// be zero, which pEstimaSalidaAnimal checks before calling.
qint64 fDiasEstimaSalida(double pesoCompra, double pesoSalida, double ganancia) {
    return static_cast<qint64>(std::floor((pesoSalida - pesoCompra) / ganancia));
}

// Months here are blocks of 30 days, rounded to the nearest: 100 days give 3. Under the default
// rounding mode halves go to the even number, so 45 days (1.5) and 75 days (2.5) both give 2. An
// invalid birth date gives 0, and fabs makes a date after hoy count as positive.
int fEdadMeses(const QDate& nacimiento, const QDate& hoy) {
    if (!nacimiento.isValid()) return 0;
    return static_cast<int>(std::nearbyint(std::fabs(static_cast<double>(nacimiento.daysTo(hoy))) / 30.0));
}

// Starts with each selector on T, which adds no condition, and enables just the selectors and the
// two exit dates. The value fields are enabled later by fAplicaSelector, once a mode is chosen.
clsCriteriosSalida::clsCriteriosSalida() {
    for (const G& g : kGrupos) {
        mActivo[g.selector] = true;
        mCampo[g.selector] = S("T");
    }
    mActivo[kFechaDesde] = mActivo[kFechaHasta] = true;
}

const QVector<clsGrupoCriterioSalida>& clsCriteriosSalida::fGrupos() { return kGrupos; }

// Accepts the selector's index or that of one of its values: 0 and 3 both lead to the first group.
// An index that belongs to no group gives null, which fVerificaCampo takes as nothing to check.
const clsGrupoCriterioSalida* clsCriteriosSalida::fGrupoDe(int indice) {
    for (const G& g : kGrupos)
        if (indice == g.selector || (indice >= g.primero && indice <= g.ultimo)) return &g;
    return nullptr;
}

QString clsCriteriosSalida::pListaCodigosSelector() {
    const QStringList partes = fOpcionesTDA().split(QLatin1Char('|'));
    QString r;
    for (int i = 2; i + 1 < partes.size(); i += 2) r += partes[i] + S("=") + partes[i + 1] + S(" / ");
    r.chop(2);
    return r;
}

// Falls back to the same default that fVerificaCampo writes into an empty field, so the range is
// usable even when the field was not verified. fHasta does the same with the last day of the year
// of mHoy.
QDate clsCriteriosSalida::fDesde() const {
    const QDate d = fFechaDeTexto(mCampo[kFechaDesde].trimmed());
    return d.isValid() ? d : QDate(1990, 1, 1);
}

QDate clsCriteriosSalida::fHasta() const {
    const QDate d = fFechaDeTexto(mCampo[kFechaHasta].trimmed());
    return d.isValid() ? d : QDate(mHoy.year(), 12, 31);
}

namespace {
// Parses t after pValidaFecha has had it by reference, so the date tested is the text as that call
// leaves it.
bool fFechaCriterio(QString& t) {
    bool bien = false;
    pValidaFecha(t, bien);
    return bien && fFechaDeTexto(t).isValid();
}
}  // namespace

// Rewrites the field in capitals before checking, which the later comparisons with T, D, A, M and
// H need. foco stays at -1 unless a check wants the focus moved to another field. Disabled fields
// and indexes out of range pass unchecked.
bool clsCriteriosSalida::fVerificaCampo(int indice, QString& mensaje, QString& nomGen, int& foco) {
    foco = -1;
    if (indice < 0 || indice >= kCampos || !mActivo[indice]) return true;
    QString& campo = mCampo[indice];
    campo = campo.toUpper();
    if (indice == kFechaDesde || indice == kFechaHasta) {
        if (campo.trimmed().isEmpty())
            campo = indice == kFechaDesde ? S("01/01/1990") : S("31/12/") + QString::number(mHoy.year());
        if (!fFechaCriterio(campo)) {
            mensaje = S("Formato de Fecha Invalido");
            return false;
        }
        // The two dates are compared when the later one is verified, so a change to the first date
        // alone is not checked against the second until then.
        if (indice == kFechaHasta && fFechaDeTexto(campo) < fFechaDeTexto(mCampo[kFechaDesde])) {
            mensaje = S("LA FECHA DESDE NO DESBE SER MAYOR QUE LA FECHA HASTA");
            return false;
        }
        return true;
    }
    const G* g = fGrupoDe(indice);
    if (!g) return true;
    if (indice == g->selector) {
        const QString modos = S(g->modos);
        if (modos == S("TDA")) return pVerificaSelectorTDA(*g, mensaje, foco);
        if (modos == S("TD")) return pVerificaSelectorTD(*g, mensaje, foco);
        return pVerificaSelectorTA(*g, mensaje, foco);
    }
    const QString modo = mCampo[g->selector].trimmed();
    // pos is the place within the group. In mode D place 0 is checked as a plain value and place 1
    // as the upper end; in mode A each place is a plain value; in mode T nothing is checked.
    const int pos = indice - g->primero;
    if (modo == S("D") && pos == 1) return pVerificaHastaGrupo(*g, mensaje, nomGen, foco);
    if (modo != S("A") && !(modo == S("D") && pos == 0)) return true;
    return pVerificaValorGrupo(*g, indice, mensaje, nomGen, foco);
}

// Enables the value fields that the mode uses and empties the others, so that no leftover value
// reaches the condition. For the group with values 1 to 4, D keeps 1 and 2 and clears 3 and 4, A
// enables the four, and T clears them and leaves the focus alone. An empty selector becomes T.
bool clsCriteriosSalida::fAplicaSelector(const clsGrupoCriterioSalida& g, const QString& error, QString& mensaje,
                                         int& foco) {
    QString& campo = mCampo[g.selector];
    if (campo.trimmed().isEmpty()) campo = S("T");
    campo = campo.trimmed();
    // The length test is needed because contains looks for substrings: TD would otherwise be
    // accepted by a group whose modes are TDA.
    if (campo.size() != 1 || !S(g.modos).contains(campo)) {
        mensaje = error;
        return false;
    }
    for (int i = g.primero; i <= g.ultimo; ++i) {
        const bool activo = campo == S("A") || (campo == S("D") && i <= g.primero + 1);
        if (!activo) mCampo[i].clear();
        mActivo[i] = activo;
    }
    if (campo != S("T")) foco = g.primero;
    return true;
}

bool clsCriteriosSalida::pVerificaSelectorTDA(const clsGrupoCriterioSalida& g, QString& mensaje, int& foco) {
    return fAplicaSelector(g, S("El campo debe ser T = Todos, D = Desde, A = Algunos"), mensaje, foco);
}

bool clsCriteriosSalida::pVerificaSelectorTD(const clsGrupoCriterioSalida& g, QString& mensaje, int& foco) {
    return fAplicaSelector(g, S("El campo debe ser T = Todos, D = Desde"), mensaje, foco);
}

bool clsCriteriosSalida::pVerificaSelectorTA(const clsGrupoCriterioSalida& g, QString& mensaje, int& foco) {
    return fAplicaSelector(g, S("El campo debe ser T = Todos, A = Algunos"), mensaje, foco);
}

// Checks one value by the type of its group and, for most types, leaves in nomGen the text that
// describes it. hasta marks the upper end of a range, which changes some messages and skips a few
// lookups. It changes no member itself, but campo is a reference into mCampo and a date check may
// rewrite it.
bool clsCriteriosSalida::fCompruebaValor(const clsGrupoCriterioSalida& g, QString& campo, bool hasta,
                                         QString& mensaje, QString& nomGen, int& foco) const {
    const auto fFalla = [&](const QString& m) {
        mensaje = m;
        return false;
    };
    switch (g.tipo) {
    case G::Codigo:
    case G::Censo: {
        // The upper ends of the Granja and Raza de Trabajo groups need not exist as codes: a range
        // may end at a value that is in no table.
        if (hasta && (g.selector == 51 || g.selector == 56 || g.selector == 61)) return true;
        clsConexionBD& con = g.enTablas ? gConTablas() : gConFiches();
        QVariant v;
        // A query that fails and one that brings a null both count as not found. For a code the
        // label shows the name read from the table; for a census value it shows what was typed, as
        // the query returns that same value.
        if (con.fDameValorV(S(g.consulta), {campo}, v) && !v.isNull()) {
            nomGen = S(g.rotulo) + (g.tipo == G::Censo ? campo : v.toString().trimmed());
            return true;
        }
        if (hasta && g.selector == 41) return fFalla(S("Guía de Alta no Exite"));
        return fFalla(S(g.noExiste));
    }
    case G::Fecha:
        if (!fFechaCriterio(campo)) {
            foco = g.selector;
            return fFalla(S("Formato de Fecha Invalido"));
        }
        return true;
    case G::Sexo:
        if (campo != S("M") && campo != S("H")) return fFalla(S("Solo puede se M --> Macho o H --> Hembra"));
        nomGen = campo == S("M") ? S("SEXO : MACHO") : S("SEXO : HEMBRA");
        return true;
    case G::Numero: {
        bool numero = false;
        campo.trimmed().toDouble(&numero);
        if (!numero) return fFalla(hasta ? S("¡Este campo debe ser numérico") : S("¡Este campo debe ser numérico!"));
        return true;
    }
    case G::Contiene:
        nomGen = S("CONTIENE : ") + campo;
        return true;
    case G::Texto:
        return true;
    }
    return true;
}

// An empty upper end takes the lower one, which turns the range into a single value; if that is
// empty as well it is filled with z, as in zzzz for length 4, which sorts after digits and
// capitals. Values other than dates compare as text: 9 to 10 is refused because 1 sorts before 9,
// while 09 to 10 passes.
bool clsCriteriosSalida::pVerificaHastaGrupo(const clsGrupoCriterioSalida& g, QString& mensaje, QString& nomGen,
                                             int& foco) {
    QString& campo = mCampo[g.primero + 1];
    if (campo.isEmpty()) {
        campo = mCampo[g.primero];
        if (campo.isEmpty()) campo = QString(g.longitud, QLatin1Char('z'));
    }
    if (!fCompruebaValor(g, campo, true, mensaje, nomGen, foco)) return false;
    const QString desde = mCampo[g.primero];
    if (g.tipo == G::Fecha) {
        if (fFechaDeTexto(campo) < fFechaDeTexto(desde)) {
            mensaje = S("La Fecha Hasta debe ser mayor al desde");
            return false;
        }
    } else if (campo < desde) {
        mensaje = S("El Campo Hasta debe ser mayor al desde");
        return false;
    }
    return true;
}

// Keeps the list of values without gaps, because pDameCondicionGrupo stops at the first empty one.
// The first value is compulsory; leaving a later one empty clears and disables those behind it.
bool clsCriteriosSalida::pVerificaValorGrupo(const clsGrupoCriterioSalida& g, int indice, QString& mensaje,
                                             QString& nomGen, int& foco) {
    QString& campo = mCampo[indice];
    const int pos = indice - g.primero;
    // Compares with the earlier fields only, so if two fields are made equal by editing the first,
    // the repetition shows when the second is verified.
    if (!campo.isEmpty())
        for (int i = g.primero; i < indice; ++i)
            if (mCampo[i] == campo) {
                mensaje = S("No puede digitar dos veces el mismo campo");
                return false;
            }
    if (campo.isEmpty()) {
        if (pos == 0) {
            mensaje = S("Debe digitar por lo menos un campo");
            return false;
        }
        for (int i = indice + 1; i <= g.ultimo; ++i) {
            mCampo[i].clear();
            mActivo[i] = false;
        }
        return true;
    }
    if (!fCompruebaValor(g, campo, false, mensaje, nomGen, foco)) return false;
    // Enables the next field again, since an earlier empty value may have disabled it. In mode D
    // the upper end is already enabled by the selector.
    if (mCampo[g.selector].trimmed() == S("A") && indice < g.ultimo) mActivo[indice + 1] = true;
    return true;
}

// Appends to valores in the same order as the question marks it writes, so the two must be changed
// together. Mode A with 01 and 02 on Ganado.Raza gives " AND (Ganado.Raza = ? OR Ganado.Raza = ?)"
// and two values. Mode T, a group without a column or an empty list gives an empty text and no
// values.
QString clsCriteriosSalida::pDameCondicionGrupo(const clsGrupoCriterioSalida& g, QVariantList& valores) const {
    const QString modo = mCampo[g.selector].trimmed();
    const QString c = S(g.columna);
    if (c.isEmpty()) return QString();
    const auto fValor = [&](const QString& t) -> QVariant {
        if (g.tipo == G::Fecha) return fFechaDeTexto(t.trimmed());
        return t.trimmed();
    };
    if (modo == S("A")) {
        QStringList partes;
        for (int i = g.primero; i <= g.ultimo; ++i) {
            const QString v = mCampo[i].trimmed();
            if (v.isEmpty()) break;
            if (g.tipo == G::Contiene) {
                // Column and pattern are both put in capitals, which makes the search ignore case.
                partes << S("UPPER(") + c + S(") LIKE ? ESCAPE '\\'");
                valores << fPatronContiene(v.toUpper());
            } else {
                partes << c + S(" = ?");
                valores << fValor(v);
            }
        }
        if (partes.isEmpty()) return QString();
        return S(" AND (") + partes.join(S(" OR ")) + S(")");
    }
    if (modo == S("D")) {
        if (g.tipo == G::Fecha) {
            const QDate d = fFechaDeTexto(mCampo[g.primero].trimmed()), h = fFechaDeTexto(mCampo[g.primero + 1].trimmed());
            if (!d.isValid() || !h.isValid()) return QString();
            // The upper limit is the following day with a strict comparison, so a column that also
            // holds a time still matches throughout the last day: up to 31/01 becomes before
            // 01/02.
            valores << d << h.addDays(1);
            return S(" AND (") + c + S(" >= ? AND ") + c + S(" < ?)");
        }
        valores << mCampo[g.primero].trimmed() << mCampo[g.primero + 1].trimmed();
        return S(" AND (") + c + S(" >= ? AND ") + c + S(" <= ?)");
    }
    return QString();
}

// Builds the condition and the title in one pass, so the values stay in step with the condition.
// The exit dates go into the title alone; pEstimaSalidaAnimal and pAgrupaIntegracion apply them to
// the computed date.
void clsCriteriosSalida::pDameCriteriosSalida(QString& criterio, QVariantList& valores, QString& titulo) const {
    titulo = S("Fecha de Salida desde ") + fDesde().toString(S("dd/MM/yyyy")) + S(" hasta ") +
             fHasta().toString(S("dd/MM/yyyy")) + QLatin1Char('\r');
    criterio.clear();
    valores.clear();
    for (const int selector : kOrdenCriterios) {
        const G* g = fGrupoPorSelector(selector);
        if (!g) continue;
        criterio += pDameCondicionGrupo(*g, valores);
        // A group with an empty title still filters, but the printed title does not mention it, as
        // with the search in Ganado.Observa.
        if (*g->titulo) {
            QString texto = S(g->titulo);
            titulo += fDescribeCriterio(mCampo, g->selector, g->ultimo, texto);
        }
    }
    // Drops the five characters of the leading " AND ", because pEstimaSalidaExplotaciones adds
    // its own before the condition.
    if (criterio.startsWith(S(" AND "))) criterio = criterio.mid(5);
}

// ---- the estimate ----

namespace {
// Names of the farms by their number (Explotaciones.Id holds "5" or "05").
struct clsDatosExplotacion {
    QString nombre, provincia, localidad, titular;
};
// Keys the farms by number, so 5 and 05 meet on the same entry and callers look up with
// farm.toInt(). If the table cannot be read the result is empty and the listings go on with blank
// names.
QHash<int, clsDatosExplotacion> fDatosExplotaciones() {
    QHash<int, clsDatosExplotacion> r;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (gConEmpresas().fDameMatriz(S("SELECT Id, Nombre, Provincia, Localidad, NombreTitular FROM Explotaciones"), {}, m,
                                   n))
        for (const auto& f : m)
            r.insert(f.value(0).toString().trimmed().toInt(),
                     {fTexto(f.value(1)), fTexto(f.value(2)), fTexto(f.value(3)), fTexto(f.value(4))});
    return r;
}

QString fClaveNumero(double v) { return QString::number(v, 'g', 15); }
}  // namespace

namespace {
// The order must match the row built in pRellenaEstimaSalida, since values are placed by position.
// Lote receives the name from the Lotes table, while NumLote receives the animal's SerieLote.
const clsCampoTrabajo kCamposEstima[] = {
    {"Explotacion", TipoJet::Texto, 3},  {"Codigo", TipoJet::Texto, 20},     {"NumAbre", TipoJet::Texto, 10},
    {"Raza", TipoJet::Texto, 30},        {"FechaNac", TipoJet::Fecha, 0},    {"FechaAlta", TipoJet::Fecha, 0},
    {"Procedencia", TipoJet::Texto, 30}, {"Causa", TipoJet::Texto, 30},      {"Lote", TipoJet::Texto, 30},
    {"Sexo", TipoJet::Texto, 1},         {"Fecha", TipoJet::Fecha, 0},       {"Dias", TipoJet::Doble, 0},
    {"NumLote", TipoJet::Texto, 20},     {"RazaTra", TipoJet::Texto, 30},    {"GuiaAlta", TipoJet::Texto, 20},
    {"NomExplotacion", TipoJet::Texto, 50}, {"NumAlta", TipoJet::Doble, 0}, {"Edad", TipoJet::Entero, 0},
    {"PEntrada", TipoJet::Doble, 0},     {"PAtual", TipoJet::Doble, 0},      {"PSalida", TipoJet::Doble, 0},
    {"Ganancia", TipoJet::Doble, 0}};
// The order must match the row appended in pAgrupaIntegracion, which also adds to TotalVivos by
// its position, 10. RazaTrabajo receives the name from TipoCanal, and Raza the one from RazaTra.
const clsCampoTrabajo kCamposIntegra[] = {
    {"RazaTrabajo", TipoJet::Texto, 30}, {"Provincia", TipoJet::Texto, 6},  {"Localidad", TipoJet::Texto, 30},
    {"Titular", TipoJet::Texto, 50},     {"Lote", TipoJet::Texto, 20},      {"FechaLote", TipoJet::Fecha, 0},
    {"TotalLote", TipoJet::Doble, 0},    {"PesoEntrada", TipoJet::Doble, 0}, {"Sexo", TipoJet::Texto, 1},
    {"Raza", TipoJet::Texto, 20},        {"TotalVivos", TipoJet::Doble, 0}, {"GMD", TipoJet::Doble, 0},
    {"PesoActu", TipoJet::Doble, 0},     {"FecSalida", TipoJet::Fecha, 0},  {"PesoSalida", TipoJet::Doble, 0},
    {"IdExp", TipoJet::Texto, 3}};
constexpr int kNumEstima = sizeof(kCamposEstima) / sizeof(kCamposEstima[0]);
constexpr int kNumIntegra = sizeof(kCamposIntegra) / sizeof(kCamposIntegra[0]);

QString fErrorTemporal(const QString& error) {
    return S("Ocurrió un error en la inserción del temporal.") + QLatin1Char('\r') + error;
}
}  // namespace

bool clsEstimaSalida::pCreaTempEstimaSalida(QString& error) {
    return fCreaTablaSesion(S("tempEstimaSalida"), kCamposEstima, kNumEstima, error);
}

bool clsEstimaSalida::pCreaTempSalidaIntegra(QString& error) {
    return fCreaTablaSesion(S("TempSalidaIntegra"), kCamposIntegra, kNumIntegra, error);
}

// consulta must end in a WHERE whose single question mark is the farm, because the criteria are
// added behind it with AND and agrupacion, the ordering or grouping, closes the text. The value
// list is rebuilt for each farm with the farm first. The callback must finish its reading before
// it returns, as visita ends with that turn of the loop. A false from it stops the tour.
bool clsEstimaSalida::pEstimaSalidaExplotaciones(const QString& consulta, const QString& agrupacion,
                                                 const FnExplotacion& porExplotacion, QString& error) {
    QString criterio, titulo;
    QVariantList valoresCriterio;
    mCriterios.pDameCriteriosSalida(criterio, valoresCriterio, titulo);
    QStringList farms;
    if (!fExplotacionesRecorrido(mTodas, false, farms, error)) return false;
    for (const QString& farm : farms) {
        clsVisitaExplotacion visita;
        if (!visita.fAbre(farm)) continue;  // a farm without its file is passed over
        QString sql = consulta;
        QVariantList valores{farm};
        if (!criterio.isEmpty()) {
            sql += S(" AND ") + criterio;
            valores += valoresCriterio;
        }
        sql += agrupacion;
        if (!porExplotacion(farm, visita.fConexion(), sql, valores, error)) return false;
    }
    return true;
}

namespace {
// What makes animals "entered together": the day of entry, the purchase and exit weights and the
// gain, each compared as its text of 15 significant digits, and the value of the grouping.
struct clsClaveAlta {
    qint64 dia = 0;
    quint64 compra = 0, salida = 0, ganancia = 0;
    qint64 numero = 0;  // months of age (Edad), day of birth (FNac)
    QString texto;      // guide (Guia) or batch (Lote), in capitals
    bool operator==(const clsClaveAlta& o) const {
        return dia == o.dia && compra == o.compra && salida == o.salida && ganancia == o.ganancia &&
               numero == o.numero && texto == o.texto;
    }
};
// Must cover the same fields as operator==: keys that compare equal have to give the same hash, or
// QHash would count one group as two.
size_t qHash(const clsClaveAlta& k, size_t semilla = 0) {
    return qHashMulti(semilla, k.dia, k.compra, k.salida, k.ganancia, k.numero, k.texto);
}

// A number as its text of 15 significant digits compares: the bits of the double nearest that
// text, so that two numbers with the same text give the same bits (a number with fewer digits,
// a whole number say, is its own).
class clsNumeroClave {
public:
    quint64 operator()(double v) {
        // NaN has many bit patterns, so one fixed pattern stands for them.
        if (std::isnan(v)) return 0x7ff8000000000000ULL;
        // A whole number below 1e15 has at most 15 digits, so its text gives back the same number
        // and the conversion can be skipped.
        if (std::fabs(v) < 1e15 && v == std::floor(v)) return fBits(v);
        const quint64 bits = fBits(v);
        // Keeps conversions already made, by the bits of the original, since the same weights and
        // gains come up again from animal to animal.
        const auto it = m_hechos.constFind(bits);
        if (it != m_hechos.constEnd()) return *it;
        char t[40];
        // Writes 15 significant digits and reads them back: 0.1 + 0.2 is written as 0.3 and
        // returns the bits of 0.3. The 40 characters are ample for sign, digits, point and
        // exponent.
        const auto fin = std::to_chars(t, t + sizeof t, v, std::chars_format::general, 15).ptr;
        double c = v;
        std::from_chars(t, fin, c);
        const quint64 r = fBits(c);
        m_hechos.insert(bits, r);
        return r;
    }

private:
    static quint64 fBits(double v) {
        quint64 b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
    QHash<quint64, quint64> m_hechos;
};

// Invalid dates share one value that no real day has, so undated animals group with each other and
// not with dated ones.
qint64 fDiaClave(const QDate& d) { return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min(); }

// One animal of the estimate query, read once.
struct clsAnimalEstima {  // in the order of the columns read
    QString codigo, numAbre, raza;
    QDate nacimiento, alta;
    QString procedencia, causa, lote, sexo, serie, razaTra, guia;
    double compra = 0, salida = 0, ganancia = 0;
};

// The key of "entered together" of an entry line or an animal under the chosen grouping.
class clsClaveGrupo {
public:
    // A grouping text not listed here, such as * or an empty one, leaves Ninguno: animals then
    // group by entry day, weights and gain alone.
    clsClaveGrupo(const QString& grupo, const QDate& hoy) : m_hoy(hoy) {
        if (grupo == QLatin1String("Guia")) m_grupo = Guia;
        else if (grupo == QLatin1String("Lote")) m_grupo = Lote;
        else if (grupo == QLatin1String("Edad")) m_grupo = Edad;
        else if (grupo == QLatin1String("FNac")) m_grupo = FNac;
    }
    // Entry lines and census animals must both get their key here, so that numbers, capitals and
    // age are treated alike and the lookup can match. Age is counted up to m_hoy on both sides. It
    // is not const because m_numero stores its conversions.
    clsClaveAlta operator()(const QDate& alta, double compra, double salida, double ganancia, const QString& guia,
                            const QString& lote, const QDate& nacimiento) {
        clsClaveAlta k;
        k.dia = fDiaClave(alta);
        k.compra = m_numero(compra);
        k.salida = m_numero(salida);
        k.ganancia = m_numero(ganancia);
        if (m_grupo == Guia) k.texto = guia.toUpper();
        else if (m_grupo == Lote) k.texto = lote.toUpper();
        else if (m_grupo == Edad) k.numero = fEdadMeses(nacimiento, m_hoy);
        else if (m_grupo == FNac) k.numero = fDiaClave(nacimiento);
        return k;
    }

private:
    enum { Guia, Lote, Edad, FNac, Ninguno } m_grupo = Ninguno;
    QDate m_hoy;
    clsNumeroClave m_numero;
};

// The animals that entered together, counted once per farm from its entry lines, by their key.
bool pCuentaAltasGrupo(clsConexionBD& con, const QString& farm, clsClaveGrupo& clave, QHash<clsClaveAlta, int>& altas,
                       QString& error) {
    // The count comes from the entry lines of the farm without the listing's criteria, so it gives
    // the size of the group as it entered and not the number of animals listed.
    clsLectorFilas h(con, S("SELECT FechaAlta, PesoCompra, PesoSalida, Ganancia, GuiaAlta, SerieLote, FecNac "
                            "FROM HistGana WHERE Alta_Baja = 'A' AND IdExp = ?"),
                     {farm});
    bool bien = h.fValida();
    while (bien && h.fSiguiente())
        ++altas[clave(h.fFecha(0), h.fNumero(1), h.fNumero(2), h.fNumero(3), h.fTextoComun(4).trimmed(),
                      h.fTextoComun(5).trimmed(), h.fFecha(6))];
    // The loop ends both at the last row and on a read error, so the error has to be looked at
    // afterwards; otherwise a partial count would pass as complete.
    if (!bien || !h.fError().isEmpty()) {
        error = S("No se pudo obtener los datos del historico de total de animales");
        return false;
    }
    return true;
}

// The estimated exit date of one animal; false when it has no gain, target weight or entry date,
// or when the date falls outside the dates asked for.
bool pEstimaSalidaAnimal(const clsAnimalEstima& a, const QDate& desde, const QDate& hasta, QDate& fecha) {
    // An entry on 1 March at 200 kilos, with a target of 500 and a gain of 1.5 a day, needs 200
    // days and gives 17 September. Both ends of the range are included.
    if (a.ganancia == 0 || a.salida == 0 || !a.alta.isValid()) return false;
    fecha = a.alta.addDays(fDiasEstimaSalida(a.compra, a.salida, a.ganancia));
    return fecha >= desde && fecha <= hasta;
}

// The listing's row of one animal, in the columns of tempEstimaSalida.
void pRellenaEstimaSalida(const QString& farm, const clsAnimalEstima& a, const QDate& fecha, const QDate& hoy,
                          const QString& nombreExplotacion, int numAlta, QVector<QVector<QVariant>>& filas) {
    // The present weight grows from the entry: 200 kilos after 100 days at 1.5 a day are 350. An
    // entry later than hoy counts as 0 days, so the weight does not fall below the purchase
    // weight.
    const double actual = a.compra + static_cast<double>(qMax<qint64>(0, a.alta.daysTo(hoy))) * a.ganancia;
    // The days column runs from the estimated exit to hoy, so it is positive once the date has
    // passed and negative before it: an exit ten days ahead stores -10. An unknown birth date is
    // stored as null.
    filas.append({farm, a.codigo, a.numAbre, a.raza, a.nacimiento.isValid() ? QVariant(a.nacimiento) : QVariant(),
                  a.alta, a.procedencia, a.causa, a.lote, a.sexo, fecha, static_cast<double>(fecha.daysTo(hoy)),
                  a.serie, a.razaTra, a.guia, nombreExplotacion, static_cast<double>(numAlta),
                  fEdadMeses(a.nacimiento, hoy), a.compra, actual, a.salida, a.ganancia});
}
}  // namespace

bool clsEstimaSalida::fEstimaSalidaExplotacion(clsConexionBD& con, const QString& farm,
                                               const QString& nombreExplotacion, const QString& sql,
                                               const QVariantList& valores, QVector<QVector<QVariant>>& filas,
                                               QString& error) const {
    const QDate hoy = mCriterios.mHoy, desde = mCriterios.fDesde(), hasta = mCriterios.fHasta();
    clsClaveGrupo clave(mGrupo, hoy);
    // the animals
    QVector<clsAnimalEstima> animales;
    {
        // Reads the animals in a block of its own, so this reader is finished before
        // pCuentaAltasGrupo opens another on the same connection. The column numbers follow the
        // SELECT in pPreparaListadoEstima.
        clsLectorFilas l(con, sql, valores);
        if (!l.fValida()) {
            error = l.fError();
            return false;
        }
        if (l.fTotal() > 0) animales.reserve(l.fTotal());
        while (l.fSiguiente()) {
            animales.append(clsAnimalEstima{l.fTexto(0).trimmed(), l.fTexto(1).trimmed(), l.fTextoComun(2).trimmed(),
                                            l.fFecha(3), l.fFecha(4), l.fTextoComun(5).trimmed(),
                                            l.fTextoComun(6).trimmed(), l.fTextoComun(7).trimmed(),
                                            l.fTextoComun(8).trimmed(), l.fTextoComun(9).trimmed(),
                                            l.fTextoComun(10).trimmed(), l.fTextoComun(11).trimmed(), l.fNumero(12),
                                            l.fNumero(13), l.fNumero(14)});
        }
        if (!l.fError().isEmpty()) {
            error = l.fError();
            return false;
        }
    }
    // (without a grouping the count is 0)
    QHash<clsClaveAlta, int> altas;
    if (!mGrupo.isEmpty() && !pCuentaAltasGrupo(con, farm, clave, altas, error)) return false;
    filas.reserve(filas.size() + animales.size());
    int hechas = 0;
    for (const clsAnimalEstima& a : animales) {
        // Progress advances before the date filter, so it also counts animals that are left out of
        // the listing.
        if (pProgreso) pProgreso(++hechas, animales.size());
        QDate fecha;
        if (!pEstimaSalidaAnimal(a, desde, hasta, fecha)) continue;
        const int numAlta =
            mGrupo.isEmpty()
                ? 0
                : altas.value(clave(a.alta, a.compra, a.salida, a.ganancia, a.guia, a.serie, a.nacimiento));
        pRellenaEstimaSalida(farm, a, fecha, hoy, nombreExplotacion, numAlta, filas);
    }
    return true;
}

// Sets mFilas to 0 first, so a failure does not leave the count of an earlier run. The LEFT JOINs
// keep animals whose codes are missing from the name tables, with a null name. Rows from the farms
// gather in filas and are inserted together at the end, so an error in one farm writes none.
bool clsEstimaSalida::pPreparaListadoEstima(QString& error) {
    mFilas = 0;
    const QHash<int, clsDatosExplotacion> datos = fDatosExplotaciones();
    QVector<QVector<QVariant>> filas;
    const QString consulta =
        S("SELECT Ganado.Codigo, Ganado.NumAbre, Razas.Nombre, Ganado.FechaNac, Ganado.FechaAlt, "
          "Procedencias.Nombre, Causas.Nombre, Lotes.Nombre, Ganado.Macho, Ganado.SerieLote, "
          "RazaTra.Nombre, Ganado.GuiaAlta, Ganado.PesoCompra, Ganado.PesoSalida, Ganado.Ganancia "
          "FROM Ganado LEFT JOIN Razas ON Razas.Codigo = Ganado.Raza "
          "LEFT JOIN Procedencias ON Procedencias.Codigo = Ganado.Procedencia "
          "LEFT JOIN Lotes ON Lotes.Codigo = Ganado.NumLote "
          "LEFT JOIN Causas ON Causas.Codigo = Ganado.CausaAlt "
          "LEFT JOIN RazaTra ON RazaTra.Codigo = Ganado.RazaTrabajo "
          "WHERE Ganado.Codigo IS NOT NULL AND Ganado.IdExp = ?");
    const bool ok = pEstimaSalidaExplotaciones(
        consulta, S(" ORDER BY Ganado.Codigo"),
        [&](const QString& farm, clsConexionBD& con, const QString& sql, const QVariantList& valores, QString& e) {
            return fEstimaSalidaExplotacion(con, farm, datos.value(farm.toInt()).nombre, sql, valores, filas, e);
        },
        error);
    if (!ok) return false;
    if (!fInsertaTablaSesion(S("tempEstimaSalida"), kCamposEstima, kNumEstima, filas, error)) {
        error = fErrorTemporal(error);
        return false;
    }
    mFilas = filas.size();
    return true;
}

// Turns one grouped census row into a row of the listing, or adds its animals to an existing one.
// Returns false when the row is left out, either because a needed column is null or because the
// exit falls outside the range. Column 5, the name of the working breed, may be null.
bool clsEstimaSalida::pAgrupaIntegracion(const QVector<QVariant>& r, const clsLoteIntegracion& lote,
                                         QHash<QString, int>& posicion, QVector<QVector<QVariant>>& filas) const {
    for (int c : {0, 1, 2, 3, 4, 6, 7, 8, 9})
        if (r.at(c).isNull()) return false;
    const QDate alta = fFechaDeValor(r.at(2));
    const double p = r.at(3).toDouble(), g = r.at(6).toDouble(), t = r.at(7).toDouble();
    // the estimate keeps its fraction of a day
    const QDateTime salida =
        QDateTime(alta, QTime(0, 0)).addMSecs(static_cast<qint64>(std::llround((t - p) / g * 86400000.0)));
    if (salida < QDateTime(mCriterios.fDesde(), QTime(0, 0)) || salida > QDateTime(mCriterios.fHasta(), QTime(0, 0)))
        return false;
    const QString carcasa = fTexto(r.at(0)), serie = fTexto(r.at(1)), sexo = fTexto(r.at(4)), raza = fTexto(r.at(5)),
                  idExp = fTexto(r.at(8));
    const int vivos = r.at(10).toInt();
    // QChar(1) separates the parts so that AB with C does not equal A with BC. Entry date and exit
    // weight are not in the key: rows that differ only in those add up in the first one found,
    // which keeps its own dates, weights and total.
    const QString clave = carcasa.toUpper() + QChar(1) + idExp + QChar(1) + serie.toUpper() + QChar(1) +
                          fClaveNumero(p) + QChar(1) + sexo.toUpper() + QChar(1) + raza.toUpper() + QChar(1) +
                          fClaveNumero(g);
    const auto it = posicion.constFind(clave);
    if (it != posicion.constEnd()) {
        filas[*it][10] = filas[*it][10].toDouble() + vivos;
        return true;
    }
    const double actual = p + static_cast<double>(qMax<qint64>(0, alta.daysTo(mCriterios.mHoy))) * g;
    // Looks up with the breed code in column 9 and not its name, because the entry lines of
    // HistGana are counted by that code.
    const int total = lote.altas.value(fClaveAltaIntegra(fTexto(r.at(9)), serie, alta, sexo, g, t));
    posicion.insert(clave, filas.size());
    filas.append({carcasa, lote.provincia, lote.localidad, lote.titular, serie, alta, static_cast<double>(total), p,
                  sexo, raza, static_cast<double>(vivos), g, actual, salida, t, idExp});
    return true;
}

// Used both to count the entry lines and to look them up, so a change here reaches both sides at
// once. Capitals and 15-digit numbers make equal values give equal text.
QString clsEstimaSalida::fClaveAltaIntegra(const QString& raza, const QString& lote, const QDate& fecha,
                                           const QString& sexo, double ganancia, double salida) {
    return raza.toUpper() + QChar(1) + lote.toUpper() + QChar(1) + fecha.toString(Qt::ISODate) + QChar(1) +
           sexo.toUpper() + QChar(1) + fClaveNumero(ganancia) + QChar(1) + fClaveNumero(salida);
}

bool clsEstimaSalida::pPreparaListadoIntegra(QString& error) {
    mFilas = 0;
    mOmitidas.clear();
    const QHash<int, clsDatosExplotacion> datos = fDatosExplotaciones();
    QVector<QVector<QVariant>> filas;
    // Lives across the whole tour together with filas, since it holds positions in that list; the
    // farm's IdExp inside the key keeps batches of different farms apart.
    QHash<QString, int> posicion;  // batch -> row
    const QString consulta =
        S("SELECT TipoCanal.Nombre, Ganado.SerieLote, Ganado.FechaAlt, Ganado.PesoCompra, Ganado.Macho, "
          "RazaTra.Nombre, Ganado.Ganancia, Ganado.PesoSalida, Ganado.IdExp, Ganado.RazaTrabajo, "
          "COUNT(*) FROM Ganado LEFT JOIN RazaTra ON RazaTra.Codigo = Ganado.RazaTrabajo "
          "LEFT JOIN TipoCanal ON TipoCanal.Codigo = RazaTra.TipoCanal "
          "WHERE Ganado.Ganancia <> 0 AND Ganado.IdExp = ?");
    // The ordering also decides which row a batch keeps: within one SerieLote the earliest entry
    // comes first, so it creates the row and later ones add their count to it.
    const QString agrupacion =
        S(" GROUP BY TipoCanal.Nombre, Ganado.SerieLote, Ganado.FechaAlt, Ganado.PesoCompra, Ganado.Macho, "
          "RazaTra.Nombre, Ganado.Ganancia, Ganado.PesoSalida, Ganado.IdExp, Ganado.RazaTrabajo "
          "ORDER BY Ganado.SerieLote, Ganado.FechaAlt, Ganado.PesoSalida, Ganado.PesoCompra");
    const bool ok = pEstimaSalidaExplotaciones(
        consulta, agrupacion,
        [&](const QString& farm, clsConexionBD& con, const QString& sql, const QVariantList& valores, QString& e) {
            QVector<QVector<QVariant>> lotes;
            long n = 0;
            if (!con.fDameMatriz(sql, valores, lotes, n)) {
                e = con.fUltimaDescripcion();
                return false;
            }
            const clsDatosExplotacion exp = datos.value(farm.toInt());
            clsLoteIntegracion lote{exp.provincia, exp.localidad, exp.titular, {}};
            QVector<QVector<QVariant>> h;
            long k = 0;
            if (con.fDameMatriz(S("SELECT RazaTrabajo, SerieLote, FechaAlta, Sexo, Ganancia, PesoSalida FROM HistGana "
                                  "WHERE Alta_Baja = 'A' AND IdExp = ?"),
                                {farm}, h, k))
                for (const auto& r : h)
                    ++lote.altas[fClaveAltaIntegra(fTexto(r.at(0)), fTexto(r.at(1)), fFechaDeValor(r.at(2)),
                                                   fTexto(r.at(3)), r.at(4).toDouble(), r.at(5).toDouble())];
            int hechas = 0;
            for (const auto& r : lotes) {
                // The total is the number of grouped rows and not of animals, as the query already
                // joins equal animals with COUNT(*).
                if (pProgreso) pProgreso(++hechas, lotes.size());
                pAgrupaIntegracion(r, lote, posicion, filas);
            }
            return true;
        },
        error);
    if (!ok) return false;
    if (!fInsertaTablaSesion(S("TempSalidaIntegra"), kCamposIntegra, kNumIntegra, filas, error)) {
        error = fErrorTemporal(error);
        return false;
    }
    mFilas = filas.size();
    return true;
}

// Gives two or three sort fields for a button, and buttons without a case of their own sort by the
// estimated date. A name in braces, such as {@Edad}, is a formula of the report and not a column
// of the table.
QStringList clsEstimaSalida::fOrdenEstima(int boton) {
    switch (boton) {
    case 0: return {S("Lote"), S("FechaAlta"), S("Codigo")};
    case 1: return {S("FechaAlta"), S("Codigo")};
    case 2: return {S("Codigo"), S("FechaAlta")};
    case 3: return {S("FechaNac"), S("FechaAlta"), S("Codigo")};
    case 4: return {S("{@Edad}"), S("Codigo")};
    case 5: return {S("NumAbre"), S("Codigo")};
    case 7: return {S("NumLote"), S("Codigo")};
    default: return {S("Fecha"), S("Codigo")};
    }
}

bool clsEstimaSalida::fImprimeEstima(int orden, bool soloTotales, QString& error, const QString& rutaExporta) const {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LEstimaSalida.RPT");
    informe.pExportaPDF(rutaExporta);
    // The * choice asks for counts without grouping the report, so it is sent as an empty group;
    // totals alone then make no sense and Totales goes as N.
    const QString grupo = mGrupo == S("*") ? QString() : mGrupo;
    // The order goes to the listing's three sort formulas (the work table is the session's own).
    const QStringList campos = fOrdenEstima(orden);
    QVariantList formulas;
    // The three sort formulas are filled even if the order has two fields: value(i) past the end
    // gives an empty text, sent as '' so that it does not affect the order. Button 1 gives
    // {tempEstimaSalida.FechaAlta}, {tempEstimaSalida.Codigo} and ''.
    for (int i = 0; i < 3; ++i) {
        const QString c = campos.value(i);
        formulas << (c.isEmpty() ? S("''") : c.startsWith(QLatin1Char('{')) ? c : S("{tempEstimaSalida.") + c + S("}"));
    }
    return informe.fnCRView({S("Grupo"), S("Totales")}, {grupo, soloTotales && !grupo.isEmpty() ? S("S") : S("N")},
                            error, {}, {}, {}, {S("Orden1"), S("Orden2"), S("Orden3")}, formulas);
}

bool clsEstimaSalida::fImprimeIntegra(QString& error, const QString& rutaExporta) const {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LEstimaSalidaIntegra.RPT");
    informe.pExportaPDF(rutaExporta);
    QString criterio, titulo;
    QVariantList valores;
    // Rebuilds the criteria for the title alone; the condition and its values are not used here
    // because the rows were filtered when the table was filled. The criteria should therefore not
    // change between preparing and printing.
    mCriterios.pDameCriteriosSalida(criterio, valores, titulo);
    const QString empresa = mTodas ? S("Todas las Explotaciones") : gConfiguracion().NombreExplotacion.trimmed();
    return informe.fnCRView({S("Empresa"), S("Titulo")}, {empresa, titulo}, error);
}
