/*
 * Handles the fertilisation register: its grid, its filters, the key of a line, saving, deleting
 * and printing. One filter structure feeds both pCargaRegFerti, which builds the grid's query, and
 * pMontaFormulaRegFerti, which builds the listing's formula, and both walk kFiltros. Column
 * positions are shared by the SELECT, the grid and the line key, so the tables at the top must
 * keep the order of the RegFerti constants. The general work is left to the ConsultaRegistros
 * functions; what is added here is the table, its columns and the working farm.
 */
#include "registers/RegistroFertilizacion.h"

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/FilasGrid.h"
#include "framework/TextosRepetidos.h"
#include "masters/Comprobaciones.h"
#include "masters/Fichas.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "registers/ConsultaRegistros.h"
#include "platform/TextoFuente.h"

namespace {
// Read afresh at each call and trimmed, so a change of working farm takes effect at once.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

using T = TipoFiltroRegistro;
// The filter fields other than the sowing dates, in the order their criteria are added, with
// the columns they test.
struct FiltroCampo {
    int campo;
    clsFiltroRegistro filtro;
};
// Entries without a kind take Texto, the default of clsFiltroRegistro. A new filter added here
// reaches the query and the formula together.
const FiltroCampo kFiltros[] = {
    {RegFerti::Prov, {"Prov"}},         {RegFerti::Mun, {"Mun"}},
    {RegFerti::Agre, {"Agre"}},         {RegFerti::Zona, {"Zona"}},
    {RegFerti::Pol, {"Pol"}},           {RegFerti::Par, {"Par"}},
    {RegFerti::Rec, {"Rec"}},           {RegFerti::Cultivo, {"Cultivo"}},
    {RegFerti::Secano, {"Secano"}},     {RegFerti::Superficie, {"Superficie", T::Numero}},
    {RegFerti::Tiseao, {"Tiseao"}},     {RegFerti::Doseao, {"Doseao", T::Numero}},
    {RegFerti::Feseao, {"Feseao", T::Fecha}}, {RegFerti::Ticoao, {"Ticoao"}},
    {RegFerti::Docoao, {"Docoao", T::Numero}}, {RegFerti::Fecoao, {"Fecoao", T::Fecha}},
    {RegFerti::Tiseam, {"Tiseam"}},     {RegFerti::Doseam, {"Doseam", T::Numero}},
    {RegFerti::Feseam, {"Feseam", T::Fecha}}, {RegFerti::Ticoam, {"Ticoam"}},
    {RegFerti::Docoam, {"Docoam", T::Numero}}, {RegFerti::Fecoam, {"Fecoam", T::Fecha}},
};

// The position is the column number of the grid and of the SELECT. Moving a name without its
// RegFerti constant would show values under the wrong heading and read them as the wrong type.
const char* const kColumnas[RegFerti::NumColumnas] = {
    "Prov",   "Mun",    "Agre",   "Zona",   "Pol",    "Par",    "Rec",    "Cultivo",
    "Secano", "Superficie", "FechaSie", "Tiseao", "Doseao", "Feseao", "Ticoao", "Docoao",
    "Fecoao", "Tiseam", "Doseam", "Feseam", "Ticoam", "Docoam", "Fecoam"};

// Doses are aligned to the right and written as numbers; a column left out here would be loaded as
// plain text.
bool fEsDosis(int c) {
    return c == RegFerti::CDoseao || c == RegFerti::CDocoao || c == RegFerti::CDoseam || c == RegFerti::CDocoam;
}
bool fEsFecha(int c) {
    return c == RegFerti::CFechaSie || c == RegFerti::CFeseao || c == RegFerti::CFecoao || c == RegFerti::CFeseam ||
           c == RegFerti::CFecoam;
}

// Same order as the texts that fClaveFilaRegFerti collects from the grid, since fBorraRegFerti
// pairs names and texts by position.
const QStringList kClave = {S("Prov"), S("Mun"), S("Agre"), S("Zona"), S("Pol"), S("Par"), S("Rec"), S("Cultivo")};
}  // namespace

void pPonCabecerasRegFerti(clsModeloReport& m) {
    // Clearing first lets the headings be set again on the same model without doubling the
    // columns.
    m.pBorraColumnas();
    static const char* const captions[RegFerti::NumColumnas] = {
        "Prov", "Mun", "Agre", "Zona", "Pol", "Par", "Rec", "Cultivo", "Secano / Regadio", "Sup. Cultivada",
        "Fecha Siembra", "AO S Tipo", "AO S Dosis Aplicada", "AO S Fecha Aplicación", "AO C Tipo",
        "AO C Dosis Aplicada", "AO C Fecha Aplicación", "AM S Tipo", "AM S Dosis Aplicada", "AM S Fecha Aplicación",
        "AM C Tipo", "AM C Dosis Aplicada", "AM C Fecha Aplicación"};
    for (int c = 0; c < RegFerti::NumColumnas; ++c) {
        // the grid's units are pixels: 15 twips each
        const int ancho = c < RegFerti::CCultivo ? 50 : c == RegFerti::CCultivo ? 200 : 190;
        m.fAnadeColumna(S(captions[c]), ancho * 15, false,
                        fEsDosis(c) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

namespace {
// The criteria of the filters as bound conditions, in the window's order.
void pCondicionesRegFerti(clsCondicionesConsulta& c, const clsFiltroRegFerti& f) {
    const QString desde = f.campos.value(RegFerti::FechaDesde).trimmed();
    const QString hasta = f.campos.value(RegFerti::FechaHasta).trimmed();
    // The sowing range needs both ends; with one of them blank it is not applied at all.
    // pMontaFormulaRegFerti uses the same rule.
    if (!desde.isEmpty() && !hasta.isEmpty()) c.pEntreFechas(S("FechaSie"), desde, hasta);
    for (const FiltroCampo& k : kFiltros) pCondicionFiltroRegistro(c, k.filtro, f.campos.value(k.campo));
    c.pAnio(S("FechaSie"), f.anio);
    c.pMes(S("FechaSie"), f.mes);
}
}  // namespace

void pCargaRegFerti(const clsFiltroRegFerti& f, QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(gConFiches());
    pCondicionesRegFerti(c, f);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    QStringList columnas;
    for (const char* col : kColumnas) columnas << S(col);
    // The columns are listed by name and in kColumnas order because the loader reads them by
    // position. Rows with an empty or null Cultivo are left out, as a comparison with null is not
    // true.
    sql = S("SELECT ") + columnas.join(S(", ")) + S(" FROM RegFerti WHERE Cultivo <> '' AND IdExp = ?") + condiciones +
          S(" ORDER BY FechaSie, Cultivo");
    // The farm's mark stands before those of the conditions, so its value must come first.
    valores = QVariantList{fFarm()};
    valores += c.fValores();
}

void pUneCriteriosRegFerti(const QStringList& criterios, QString& texto, bool formula) {
    // Gives the farm test of this register to the shared joiner, which uses it just when formula
    // is true.
    pUneCriteriosRegistro(criterios, texto, formula, S("{RegFerti.IdExp} = ") + fEntreComillas(fFarm()));
}

QString pMontaFormulaRegFerti(const clsFiltroRegFerti& f) {
    QStringList criterios;
    const QString desde = f.campos.value(RegFerti::FechaDesde).trimmed();
    const QString hasta = f.campos.value(RegFerti::FechaHasta).trimmed();
    if (!desde.isEmpty() && !hasta.isEmpty()) {
        const QDate d = fFechaDeTexto(desde), h = fFechaDeTexto(hasta);
        // If either end is not a date the term is never true, so the listing comes out empty
        // instead of covering all dates.
        criterios << (d.isValid() && h.isValid() ? fFormulaEntreFechas(S("{RegFerti.FechaSie}"), d, h) : S("1 = 0"));
    }
    // Unfilled filters give empty terms here; the joiner drops them, so they need no test.
    for (const FiltroCampo& k : kFiltros)
        criterios << fFormulaFiltroRegistro(S("RegFerti"), k.filtro, f.campos.value(k.campo));
    // Zero means no year or month chosen. The order is dates, fields, year and month, as in
    // pCondicionesRegFerti.
    if (f.anio > 0) criterios << S("Year({RegFerti.FechaSie}) = ") + clsConexionBD::fNumeroSQL(f.anio);
    if (f.mes > 0) criterios << S("Month({RegFerti.FechaSie}) = ") + clsConexionBD::fNumeroSQL(f.mes);
    QString formula;
    pUneCriteriosRegFerti(criterios, formula, true);
    return formula;
}

bool fCargaRegFerti(clsModeloReport& m, const clsFiltroRegFerti& f, int& n, QString& error,
                    const std::function<void(int, int)>& progreso) {
    const QString secano = S("SECANO"), regadio = S("REGADIO");
    // the days and the numbers repeat down the register: each text is made once
    clsTextosRepetidos textos;
    // the label counts the rows the query returned
    return fLeeLineasRegistro(m, RegFerti::NumColumnas, n, error, progreso,
                              [&f](QString& sql, QVariantList& valores) { pCargaRegFerti(f, sql, valores); },
                              [&](const clsLectorFilas& l, const clsModeloReport::Celdas& c) {
        for (int col = 0; col < RegFerti::NumColumnas; ++col) {
            // Nulls are dealt with before the typed reads, so an absent number or day shows as a
            // blank cell and not as a value.
            if (l.fNulo(col)) {
                c.pValor(col, QString());
            } else if (col == RegFerti::CSecano) {
                // Exactly "S" reads as dry land; another text, even an empty one, reads as
                // irrigated.
                c.pValor(col, l.fTextoComun(col).trimmed() == QLatin1String("S") ? secano : regadio);
            } else if (col == RegFerti::CSuperficie) {
                c.pValor(col, textos.fNumero(l.fNumero(col)));
            } else if (fEsDosis(col)) {
                textos.pPonNumero(c, col, l.fNumero(col));
            } else if (fEsFecha(col)) {
                // The day is written by the call itself; when it turns out invalid, the cell is
                // set to blank.
                if (!textos.fPonDia(c, col, l.fFecha(col)).isValid()) c.pValor(col, QString());
            } else {
                c.pValor(col, l.fTextoComun(col));
            }
        }
    });
}

clsClaveRegFerti fClaveFilaRegFerti(const clsModeloReport& m, int fila) {
    clsClaveRegFerti k;
    // Collects eight texts, CProv to CCultivo, as positions 0 to 7. The other key functions rely
    // on that order and on these constants being consecutive.
    for (int c = RegFerti::CProv; c <= RegFerti::CCultivo; ++c) k.textos << m.fTexto(fila, c);
    // Taken from the cell's value and not its shown text, so the date does not depend on the
    // display format.
    k.fechaSie = m.fValor(fila, RegFerti::CFechaSie).toDate();
    return k;
}

// Picks lines without a sowing date. It starts with WHERE because fAbreLineasRegistro adds its
// farm condition with And.
QString fElCodigoNuevoRegFerti() { return S(" WHERE FECHASIE IS NULL"); }

QString fElCodigoRegFerti(const clsClaveRegFerti& clave) {
    static const char* const uniones[] = {" and Prov = ", " And Mun = ",  " And Agre = ", " And Zona = ",
                                          " And Pol = ",  " And Par = ",  " And Rec = ",  " And Cultivo = "};
    // Written with literals and not marks, because the condition travels as one text to the
    // functions that open or save the line.
    QString s = S(" Where Fechasie = ") + gConTablas().fFechaSQL(clave.fechaSie);
    // Joins uniones[i] to text i, so both follow the order Prov to Cultivo. A missing text is
    // compared as an empty one.
    for (int i = 0; i < 8; ++i) s += S(uniones[i]) + fEntreComillas(clave.textos.value(i));
    return s;
}

bool fBorraRegFerti(const clsClaveRegFerti& clave, int& error, QString& descripcion) {
    // The date goes first to match the column list below. As a QDate it makes fBorraLineasRegistro
    // take the whole day, and lines that share the day and all eight texts are deleted together.
    QVariantList v{clave.fechaSie};
    for (int i = 0; i < kClave.size(); ++i) v << clave.textos.value(i);
    return fBorraLineasRegistro(S("RegFerti"), QStringList{S("FechaSie")} + kClave, v, error, descripcion);
}

bool fAbreLineasRegistro(std::unique_ptr<clsTablaBD>& registros, const QString& tabla, const QString& elCodigo,
                         clsErrorBD& error) {
    // elCodigo must already hold a WHERE, as the two functions above give it; the farm is added
    // here, so callers do not include it.
    if (fAbreFilasTabla(registros, gConFiches(), tabla, elCodigo + S(" And IdExp = ") + fEntreComillas(fFarm())))
        return true;
    // An object that was created holds its own error; without one, the reason has to come from the
    // connection.
    error = registros ? clsErrorBD::fCon(registros->fUltimoError(), registros->fUltimaDescripcion())
                      : fErrorConexion(gConFiches());
    return false;
}

// Serves any farm table, not just RegFerti: the caller names the table, and the farm comes from
// fFarm().
bool fGuardaLineaRegistro(const QString& tabla, const QString& elCodigo, bool nuevo, const QStringList& columnas,
                          const QVariantList& valores, int& error, QString& descripcion) {
    // a line turned into a new one replaces nothing
    return fGuardaFichaExplotacion(gConFiches(), tabla, nuevo ? QString() : elCodigo, fFarm(), columnas, valores, error,
                                   descripcion);
}

bool fImprimeSeleccionRegFerti(const clsFiltroRegFerti& f, const QString& titulo, QString& error,
                               const QString& rutaExporta) {
    // Prints with the formula built from the same filter as the grid, so the listing follows the
    // fields as they stand in f.
    return fImprimeSeleccionRegistro(S("LSelFerti"), pMontaFormulaRegFerti(f), titulo, error, rutaExporta);
}

bool fImprimeLibroRegFerti(const QDate& desde, const QDate& hasta, QString& error, const QString& rutaExporta) {
    // The book does not go through pUneCriteriosRegFerti, so the farm test is added by hand;
    // without it the lines of other farms would be printed. The last day is included: up to
    // 31/12/2024 becomes < 1 January 2025.
    return fImprimeLibroRegistro(S("LFerti"),
                                 fFormulaEntreFechas(S("{RegFerti.FechaSie}"), desde, hasta) +
                                     S(" And {RegFerti.IdExp} = ") + fEntreComillas(fFarm()),
                                 error, rutaExporta);
}
