/*
 * Turns the filter texts of three farm registers into a grid query with bound values and into a
 * report formula, then loads, identifies, deletes and prints their lines. The biocide functions
 * stand on their own, while the origin and destination functions share one body and take their
 * differences from the definition that fDef picks. During a load, callbacks write the cells of the
 * rows read, with master names cached for that load. A row's identification is rebuilt from its
 * cell texts, so writing and reading back a cell must change together. The working farm comes from
 * the global configuration.
 */
#include "registers/RegistrosCampo.h"

#include <QHash>
#include <QVector>
#include <vector>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/ColumnasModelo.h"
#include "framework/CondicionesConsulta.h"
#include "framework/FilasGrid.h"
#include "framework/TextosRepetidos.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "registers/ConsultaRegistros.h"
#include "platform/TextoFuente.h"

namespace {
// Read from the configuration at the moment of the call. The grid queries bind this value and the
// report formulas quote it, so both compare IdExp with the same trimmed text.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
using T = TipoFiltroRegistro;

// The name of a code in its master table (shared-tables file), the statement prepared once for
// the whole load; empty when the code is missing there.
QString fBuscaMaestro(const QString& sql, const QString& codigo) {
    // A failed read gives the same empty name as a missing code, so one unreadable name leaves a
    // blank in the grid and does not stop the load. fNombreMaestroRegistro is the one to use where
    // the two cases must be told apart.
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConTablas().fPrimeraFila(sql, {codigo}, fila, hay) || !hay) return QString();
    return fila.value(0).toString();
}

// The names of one master's codes over one load: each code looked up once, on its first row.
class clsNombresMaestro {
public:
    // The query must have exactly one placeholder, for the code, and give the wanted text in its
    // first column.
    explicit clsNombresMaestro(const QString& sql) : m_sql(sql) {}
    QString fNombre(const QString& codigo) {
        // An empty result is stored too, so a code missing from the master costs one query however
        // many lines carry it. The name is returned as a copy, which stays valid when later
        // insertions rearrange the table.
        auto i = m_nombres.constFind(codigo);
        if (i == m_nombres.constEnd()) i = m_nombres.insert(codigo, fBuscaMaestro(m_sql, codigo));
        return *i;
    }

private:
    QString m_sql;
    // Code to name. It lives as long as the object, which the refresh functions create anew for a
    // load, so a name changed in the master shows on the next refresh.
    QHash<QString, QString> m_nombres;
};

void pCabeceras(clsModeloReport& m, const QVector<clsColumnaModelo>& columnas) {
    m.pBorraColumnas();
    // the grid's units are pixels: 15 twips each; every column resizable by the user
    pPonColumnasModelo(m, columnas, 15);
}

// ---- biocides --------------------------------------------------------------------------------

const QVector<clsCampoFiltroRegistro> kFiltrosBio = {
    {RegProBio::Codigo, {"R.Codigo", T::Exacto}, "{RegProBio.Codigo}"},
    {RegProBio::Nombre, {"B.Descripcion", T::Contiene}, "{Biocida.Descripcion}"},
    {RegProBio::Finalidad, {"R.Finalidad", T::Contiene}, "{RegProBio.Finalidad}"},
    {RegProBio::Composicion, {"R.Composicion", T::Contiene}, "{RegProBio.Composicion}"},
};

// ---- origin and destination ------------------------------------------------------------------

// What the two twin registers differ in.
struct DefMovimiento {
    // In the query this table has the alias L and the joined master the alias M; the filter
    // columns below rely on both.
    QString tabla;          // OriMed, DestinoPro
    QString columnaTipo;    // Producto, TipoProd
    QString maestroTipo;    // the look-up of the product's (type's) description
    // Their order fixes the query's column numbers: Fecha, Orden, the type and Cantidad are 0 to
    // 3, so the first name here is column 4.
    QStringList columnas;   // the query's columns after Fecha, Orden, the type and Cantidad
    // The join serves the filter on M.CIF; the select list takes nothing from M, since the cells
    // get their names from the look-ups in celdas.
    QString union_;         // the master joined on the line's supplier (recipient)
    // The two date limits are not listed here: they are fields 0 and 1 of the filter and are
    // handled apart, as a pair.
    QVector<clsCampoFiltroRegistro> filtros;
    // There must be four captions plus one per entry of celdas, because their number is the column
    // count given to the load: 4 + 3 = 7 for OriMed, 4 + 2 = 6 for DestinoPro.
    QVector<clsColumnaModelo> cabeceras;
    // the cells after the quantity: a code with its name, and the master's CIF alone
    struct Celda {
        // Counted from 0 over the whole select list, not within columnas.
        int columna;       // the query's column of the code
        QString busqueda;  // its look-up
        bool conCodigo;    // the code, one blank, and the name
    };
    // In grid order: the first entry fills grid column 4, the next one column 5, and so on.
    QVector<Celda> celdas;
    QString listado, libro;  // the selection listing and the register book
};

// Built on first use and kept until the program ends, so callers may hold the reference. Query
// column 5, the supplier's code, feeds two cells: its code with the name, and its CIF. The
// supplier filter tests the line's own column in the query but the master's code in the report
// formula.
const DefMovimiento& fDefOriMed() {
    static const DefMovimiento d{
        S("OriMed"),
        S("Producto"),
        S("SELECT Descripcion FROM Producto WHERE Codigo = ?"),
        {S("Fabricante"), S("Proveedor")},
        S(" LEFT JOIN Proveedor M ON M.Codigo = L.Proveedor"),
        {{OriMed::Orden, {"L.Orden", T::Exacto}, "{OriMed.Orden}"},
         {OriMed::Producto, {"L.Producto"}, "{OriMed.Producto}"},
         {OriMed::Cantidad, {"L.Cantidad", T::Numero}, "{OriMed.Cantidad}"},
         {OriMed::Fabricante, {"L.Fabricante"}, "{OriMed.Fabricante}"},
         {OriMed::Proveedor, {"L.Proveedor"}, "{Proveedor.Codigo}"},
         {OriMed::CIF, {"M.CIF"}, "{Proveedor.CIF}"}},
        {{"Fecha", 200}, {"Orden", 190}, {"Producto", 400}, {"Cantidad", 190}, {"Fabricante", 400},
         {"Nombre Proveedor", 450}, {"CIF Proveedor", 300}},
        {{4, S("SELECT Descripcion FROM Fabricante WHERE Codigo = ?"), true},
         {5, S("SELECT Nombre FROM Proveedor WHERE Codigo = ?"), true},
         {5, S("SELECT CIF FROM Proveedor WHERE Codigo = ?"), false}},
        S("LSelOriMed"),
        S("LOriMed")};
    return d;
}

// With a single column after the quantity, both remaining cells start from query column 4, the
// recipient's code: one shows code and description, the other the CIF.
const DefMovimiento& fDefDesPro() {
    static const DefMovimiento d{
        S("DestinoPro"),
        S("TipoProd"),
        S("SELECT Descripcion FROM TipoProd WHERE Codigo = ?"),
        {S("Destinatario")},
        S(" LEFT JOIN Destinatario M ON M.Codigo = L.Destinatario"),
        {{DesPro::Orden, {"L.Orden", T::Exacto}, "{DestinoPro.Orden}"},
         {DesPro::TipoProd, {"L.TipoProd"}, "{DestinoPro.TipoProd}"},
         {DesPro::Cantidad, {"L.Cantidad", T::Numero}, "{DestinoPro.Cantidad}"},
         {DesPro::Destinatario, {"L.Destinatario"}, "{Destinatario.Codigo}"},
         {DesPro::CIF, {"M.CIF"}, "{Destinatario.CIF}"}},
        {{"Fecha", 200}, {"Orden", 190}, {"T. Producción", 400}, {"Producción Total", 190},
         {"Nombre Destinatario", 450}, {"Destinatario", 300}},
        {{4, S("SELECT Descripcion FROM Destinatario WHERE Codigo = ?"), true},
         {4, S("SELECT CIF FROM Destinatario WHERE Codigo = ?"), false}},
        S("LSelDestiPro"),
        S("LDestiPro")};
    return d;
}

// Any value other than OriMed selects the destination register, so a third register would need its
// own case here.
const DefMovimiento& fDef(RegistroMovimiento r) {
    return r == RegistroMovimiento::OriMed ? fDefOriMed() : fDefDesPro();
}

// Builds the text and its values side by side; the placeholders are matched by position, so a
// condition added to one must be added to the other at the same place.
void pCargaMovimiento(const DefMovimiento& d, const clsFiltroRegistroCampo& f, QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(gConFiches());
    const QString desde = f.campos.value(0).trimmed(), hasta = f.campos.value(1).trimmed();
    // The limits count as a pair: with one of them blank, no date condition is made from either.
    if (!desde.isEmpty() && !hasta.isEmpty()) c.pEntreFechas(S("L.Fecha"), desde, hasta);
    pCondicionesFiltrosRegistro(c, d.filtros, f.campos);
    c.pAnio(S("L.Fecha"), f.anio);
    c.pMes(S("L.Fecha"), f.mes);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    // For OriMed this gives L.Fecha, L.Orden, L.Producto, L.Cantidad, L.Fabricante, L.Proveedor,
    // columns 0 to 5, which the row callback of pRefrescaMovimiento reads by number.
    QString columnas = S("L.Fecha, L.Orden, L.") + d.columnaTipo + S(", L.Cantidad");
    for (const QString& col : d.columnas) columnas += S(", L.") + col;
    // Lines whose Orden is empty or null are left out, since a comparison with null is not true in
    // SQL. The joined conditions are attached directly after the farm test, so they have to bring
    // their own leading connector.
    sql = S("SELECT ") + columnas + S(" FROM ") + d.tabla + S(" L") + d.union_ +
          S(" WHERE L.Orden <> '' AND L.IdExp = ?") + condiciones + S(" ORDER BY L.Fecha, L.Orden, L.") + d.columnaTipo;
    // The farm goes first because its placeholder stands before those of the filter conditions.
    valores = QVariantList{fFarm()};
    valores += c.fValores();
}

// For OriMed the result has the form {OriMed.IdExp} = followed by the quoted farm. A formula has
// no bound values, so the farm has to be written into the text as a quoted literal.
QString fPruebaGranja(const QString& tabla) {
    return S("{") + tabla + S(".IdExp} = ") + fEntreComillas(fFarm());
}

// The code padded with blanks to four characters.
QString fRelleno(const QString& codigo) { return codigo.leftJustified(4, QLatin1Char(' ')); }

// The period comes first and the farm test second; both must hold for a line to enter the book.
QString fFormulaLibro(const QString& tabla, const QDate& desde, const QDate& hasta) {
    return fFormulaEntreFechas(S("{") + tabla + S(".Fecha}"), desde, hasta) + S(" And ") + fPruebaGranja(tabla);
}
}  // namespace

// ---- biocides --------------------------------------------------------------------------------

void pPonCabecerasRegProBio(clsModeloReport& m) {
    // The captions follow the order of the RegProBio column enum, whose values the load uses to
    // place the cells.
    pCabeceras(m, {{"Nº de Registro", 300}, {"Nombre Comercial", 400}, {"Finalidad", 400}, {"Composicion", 400}});
}

// Biocida is joined so that the filter on the commercial name can test B.Descripcion. The name
// itself is not selected; the load looks it up by code.
void pCargaRegProBio(const clsFiltroRegistroCampo& f, QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(gConFiches());
    pCondicionesFiltrosRegistro(c, kFiltrosBio, f.campos);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    sql = S("SELECT R.Codigo, R.Finalidad, R.Composicion FROM RegProBio R LEFT JOIN Biocida B ON B.Codigo = R.Codigo "
            "WHERE R.IdExp = ?") +
          condiciones + S(" ORDER BY R.Codigo, R.Finalidad, R.Composicion");
    valores = QVariantList{fFarm()};
    valores += c.fValores();
}

void pUneCriteriosRegProBio(const QStringList& criterios, QString& texto, bool formula) {
    pUneCriteriosRegistro(criterios, texto, formula, fPruebaGranja(S("RegProBio")));
}

QString pMontaFormulaRegProBio(const clsFiltroRegistroCampo& f) {
    QStringList criterios;
    pCriteriosFiltrosRegistro(criterios, kFiltrosBio, f.campos);
    QString formula;
    pUneCriteriosRegProBio(criterios, formula, true);
    return formula;
}

bool pRefrescaRegProBio(clsModeloReport& m, const clsFiltroRegistroCampo& f, int& n, QString& error,
                        const ProgresoCarga& progreso) {
    clsNombresMaestro biocidas(S("SELECT Descripcion FROM Biocida WHERE Codigo = ?"));
    // Both callbacks hold references to locals of this function and to its parameters, so they may
    // be used during this call but not kept after it. The first supplies the query and its values,
    // the second writes one row's cells.
    return fLeeLineasRegistro(m, RegProBio::NumColumnas, n, error, progreso,
                              [&f](QString& sql, QVariantList& valores) { pCargaRegProBio(f, sql, valores); },
                              [&](const clsLectorFilas& l, const clsModeloReport::Celdas& c) {
        c.pValor(RegProBio::CCodigo, l.fTexto(0));
        c.pValor(RegProBio::CNombre, biocidas.fNombre(l.fTexto(0)));
        c.pValor(RegProBio::CFinalidad, l.fTexto(1));
        c.pValor(RegProBio::CComposicion, l.fTexto(2));
    });
}

// The commercial name is not part of the identification: it belongs to the master and may be
// empty, while these three cells hold the line's own texts unchanged.
clsClaveRegProBio fClaveFilaRegProBio(const clsModeloReport& m, int fila) {
    return {m.fTexto(fila, RegProBio::CCodigo), m.fTexto(fila, RegProBio::CFinalidad),
            m.fTexto(fila, RegProBio::CComposicion)};
}

QString fElCodigoNuevoRegProBio() { return S(" WHERE FINALIDAD IS NULL"); }

// The text carries no farm test; it narrows the lines by their own three fields alone.
QString fElCodigoRegProBio(const clsClaveRegProBio& k) {
    return S(" Where RegProBio.Codigo = ") + fEntreComillas(k.codigo) + S("  And Finalidad = ") +
           fEntreComillas(k.finalidad) + S(" And Composicion = ") + fEntreComillas(k.composicion);
}

// Column names and values are paired by position, so the two lists must keep the same order and
// length.
bool fBorraRegProBio(const clsClaveRegProBio& k, int& error, QString& descripcion) {
    return fBorraLineasRegistro(S("RegProBio"), {S("Codigo"), S("Finalidad"), S("Composicion")},
                                {k.codigo, k.finalidad, k.composicion}, error, descripcion);
}

bool pImprimeSeleccionRegProBio(const clsFiltroRegistroCampo& f, const QString& titulo, QString& error,
                                const QString& rutaExporta) {
    return fImprimeSeleccionRegistro(S("LSelProBio"), pMontaFormulaRegProBio(f), titulo, error, rutaExporta);
}

bool pImprimeLibroRegProBio(QString& error, const QString& rutaExporta) {
    return fImprimeLibroRegistro(S("LProBio"), fPruebaGranja(S("RegProBio")), error, rutaExporta);
}

// ---- origin and destination ------------------------------------------------------------------

void pPonCabecerasMovimiento(RegistroMovimiento r, clsModeloReport& m) { pCabeceras(m, fDef(r).cabeceras); }

// The criteria are gathered in the order dates, filter fields, year, month, and are then joined
// behind the farm test.
QString pMontaFormulaMovimiento(RegistroMovimiento r, const clsFiltroRegistroCampo& f) {
    const DefMovimiento& d = fDef(r);
    QStringList criterios;
    const QString campoFecha = S("{") + d.tabla + S(".Fecha}");
    const QString desde = f.campos.value(0).trimmed(), hasta = f.campos.value(1).trimmed();
    if (!desde.isEmpty() && !hasta.isEmpty()) {
        const QDate a = fFechaDeTexto(desde), b = fFechaDeTexto(hasta);
        // When either limit cannot be read as a date, the criterion 1 = 0 makes the listing select
        // nothing, where dropping the limits would have listed the whole register.
        criterios << (a.isValid() && b.isValid() ? fFormulaEntreFechas(campoFecha, a, b) : S("1 = 0"));
    }
    pCriteriosFiltrosRegistro(criterios, d.filtros, f.campos);
    // For the destination register with year 2024 and month 3 the two criteria are
    // Year({DestinoPro.Fecha}) = 2024 and Month({DestinoPro.Fecha}) = 3. A month without a year
    // selects that month in every year.
    if (f.anio > 0) criterios << S("Year(") + campoFecha + S(") = ") + clsConexionBD::fNumeroSQL(f.anio);
    if (f.mes > 0) criterios << S("Month(") + campoFecha + S(") = ") + clsConexionBD::fNumeroSQL(f.mes);
    QString formula;
    pUneCriteriosRegistro(criterios, formula, true, fPruebaGranja(d.tabla));
    return formula;
}

bool pRefrescaMovimiento(RegistroMovimiento r, clsModeloReport& m, const clsFiltroRegistroCampo& f, int& n,
                         QString& error, const ProgresoCarga& progreso) {
    const DefMovimiento& d = fDef(r);
    clsTextosRepetidos textos;
    const QString blanco = S(" ");
    clsNombresMaestro tipos(d.maestroTipo);
    // One cache per entry of celdas, at the same index. The supplier's name and CIF need separate
    // ones, because the same code gives a different text in each.
    std::vector<clsNombresMaestro> maestros;
    for (const DefMovimiento::Celda& k : d.celdas) maestros.emplace_back(k.busqueda);
    return fLeeLineasRegistro(m, static_cast<int>(d.cabeceras.size()), n, error, progreso,
                              [&d, &f](QString& sql, QVariantList& valores) { pCargaMovimiento(d, f, sql, valores); },
                              [&](const clsLectorFilas& l, const clsModeloReport::Celdas& c) {
        // A line without a valid date gets an empty cell in place of a day.
        if (!textos.fPonDia(c, 0, l.fFecha(0)).isValid()) c.pValor(0, QString());
        c.pValor(1, l.fTextoComun(1));
        // The padding keeps the code within the first four characters, where fClaveFilaMovimiento
        // looks for it. Code 12 with the name Urea is written as 12, two padding blanks, the
        // separating blank and Urea; the first four characters, trimmed, give 12 again. This holds
        // for codes of up to four characters.
        if (l.fNulo(2)) c.pValor(2, QString());
        else c.pValor(2, fRelleno(l.fTexto(2)) + blanco + tipos.fNombre(l.fTexto(2)));
        // A missing quantity stays blank, so it cannot be mistaken for a recorded zero.
        if (l.fNulo(3)) c.pValor(3, QString());
        else textos.pPonNumero(c, 3, l.fNumero(3));
        int celda = 4;
        for (qsizetype i = 0; i < d.celdas.size(); ++i) {
            const DefMovimiento::Celda& k = d.celdas[i];
            // The cell number advances here as well, so later cells keep their columns: an OriMed
            // line without a supplier gets blanks in cells 5 and 6.
            if (l.fNulo(k.columna)) {
                c.pValor(celda++, QString());
                continue;
            }
            const QString codigo = l.fTexto(k.columna);
            const QString nombre = maestros[i].fNombre(codigo);
            // These codes are not padded, since the identification of a row is read from cells 0
            // to 2 alone. A code missing from its master shows as the code and a blank, or as an
            // empty cell where the name stands alone.
            c.pValor(celda++, k.conCodigo ? codigo + blanco + nombre : nombre);
        }
    });
}

clsClaveMovimiento fClaveFilaMovimiento(const clsModeloReport& m, int fila) {
    clsClaveMovimiento k;
    // The date is recovered from the displayed text, so the day format written by the load must
    // remain one that fFechaDeTexto can read.
    k.fecha = fFechaDeTexto(m.fTexto(fila, 0));
    k.orden = m.fTexto(fila, 1);
    // the code is the first four characters of its cell, without the padding
    k.codigo = m.fTexto(fila, 2).left(4).trimmed();
    return k;
}

// The type column's name comes from the definition: Producto for OriMed, TipoProd for DestinoPro.
// Here the date is written into the text as a literal, while the delete passes it as a value.
QString fElCodigoMovimiento(RegistroMovimiento r, const clsClaveMovimiento& k) {
    return S(" Where Fecha = ") + gConTablas().fFechaSQL(k.fecha) + S(" and Orden = ") + fEntreComillas(k.orden) +
           S(" And ") + fDef(r).columnaTipo + S(" = ") + fEntreComillas(k.codigo);
}

// The date goes over as a date and the other two as text, in the same order as the column names
// they belong to.
bool fBorraMovimiento(RegistroMovimiento r, const clsClaveMovimiento& k, int& error, QString& descripcion) {
    const DefMovimiento& d = fDef(r);
    return fBorraLineasRegistro(d.tabla, {S("Fecha"), S("Orden"), d.columnaTipo}, {k.fecha, k.orden, k.codigo}, error,
                                descripcion);
}

bool pImprimeSeleccionMovimiento(RegistroMovimiento r, const clsFiltroRegistroCampo& f, const QString& titulo,
                                 QString& error, const QString& rutaExporta) {
    return fImprimeSeleccionRegistro(fDef(r).listado, pMontaFormulaMovimiento(r, f), titulo, error, rutaExporta);
}

// The consultation's filters play no part in the book: the period and the working farm alone
// decide its lines.
bool pImprimeLibroMovimiento(RegistroMovimiento r, const QDate& desde, const QDate& hasta, QString& error,
                             const QString& rutaExporta) {
    const DefMovimiento& d = fDef(r);
    return fImprimeLibroRegistro(d.libro, fFormulaLibro(d.tabla, desde, hasta), error, rutaExporta);
}

QString fAyudaNombresBiocida() { return S("Select descripcion, codigo From Biocida"); }

QString fAyudaCIFProveedor() {
    return S("Select Codigo, CIF, Nombre, AbrePostal, Direccion, Numero, CodPos, SubCodPos, Localidad, Provincia, "
             "Telefono  From Proveedor");
}

QString fAyudaCIFDestinatario() { return S("Select CIF, Codigo, Descripcion From Destinatario"); }

QString fElCodigoNuevoMovimiento() { return S(" where FECHA IS NULL"); }

// Table and column names cannot be bound, so they are placed in the text as they come and must be
// names fixed by the program, not typed input. The code stays a bound value.
QString fConsultaNombreMaestro(const QString& tabla, const QString& columna) {
    return S("Select ") + columna + S(" From ") + tabla + S(" Where codigo = ?");
}

bool fNombreMaestroRegistro(const QString& consulta, const QString& codigo, QString& nombre, bool& hay,
                            clsErrorBD& error) {
    // Both results are reset before reading, so a failure or a missing code cannot leave the name
    // of an earlier call behind.
    nombre.clear();
    hay = false;
    QVector<QVariant> fila;
    if (!gConTablas().fPrimeraFila(consulta, {codigo}, fila, hay)) {
        // The read may have touched the flag before failing, so it is cleared again; the caller
        // then gets the error together with hay false.
        hay = false;
        error = fErrorConexion(gConTablas());
        return false;
    }
    // A row whose name is null still counts as found: hay stays true and the name is empty.
    if (hay && !fila.value(0).isNull()) nombre = fila.value(0).toString();
    return true;
}
