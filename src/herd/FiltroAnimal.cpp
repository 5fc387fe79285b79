/*
 * Turns the animal filter of a query panel into SQL conditions for either the census or the
 * history. A clsColumnasAnimal says which table and column names apply, so one routine serves
 * both. pCondicionesAnimal adds the fixed filters to a clsCondicionesConsulta and ends with
 * pCondicionesLineaAnimal for the attributes listed in the schema. fUneCondicionesGanado wraps
 * that work, returning the joined text and the values to bind.
 */
#include "herd/FiltroAnimal.h"

#include "common/Globales.h"
#include "framework/CondicionesConsulta.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

// The census names no end column, so ages and months run to the query's day; the history counts
// them to FechaBaja.
const clsColumnasAnimal kColumnasCenso{"Ganado", "CausaAlt", "FechaNac", "FechaAlt", "Macho", "", false,
                                       TablaAnimal::Censo};
const clsColumnasAnimal kColumnasHistorico{"HistGana", "CausaAlta", "FecNac", "FechaAlta", "Sexo", "FechaBaja", true,
                                           TablaAnimal::Historico};

void pCondicionesAnimal(const clsFiltroAnimal& f, const clsColumnasAnimal& col, clsCondicionesConsulta& c) {
    const auto columna = [&](const char* nombre) { return S(col.tabla) + QLatin1Char('.') + S(nombre); };
    c.pContiene(columna("Codigo"), f.codigo);
    // Holds pointers into the filter, valid as long as `f` is, and takes the name of the entry
    // cause from `col`, since the two tables spell it differently.
    const std::pair<const char*, const QString*> iguales[] = {
        {"NumAbre", &f.numAbre},       {col.causaAlta, &f.causaAlta}, {"Raza", &f.raza},
        {"NumLote", &f.corral},        {"Procedencia", &f.procedencia}, {"GuiaAlta", &f.guiaAlta},
        {"ClavControl", &f.clavControl}};
    for (const auto& [nombre, valor] : iguales) c.pIgual(columna(nombre), *valor);
    c.pEntreFechas(columna(col.fechaNac), f.nacDesde, f.nacHasta);
    c.pEntreFechas(columna(col.fechaAlta), f.altaDesde, f.altaHasta);
    c.pIgual(columna("NumLidia"), f.numLidia);
    c.pContiene(columna("CodAsoc1"), f.codAsoc1);
    c.pContiene(columna("CodAsoc2"), f.codAsoc2);
    c.pContiene(columna("ExplotaOrigen"), f.explotaOrigen);
    if (col.serieContiene) c.pContiene(columna("SerieLote"), f.serieLote);
    else c.pIgual(columna("SerieLote"), f.serieLote);
    c.pIgual(columna("RazaTrabajo"), f.razaTrabajo);
    c.pIgual(columna("TipoAnimal"), f.tipoAnimal);
    c.pIgual(columna("Granja"), f.granja);
    // Tests the first character, so a table without an end column must give "" and not a null
    // pointer.
    const QString hasta = *col.hasta ? columna(col.hasta) : QString();
    // A range with only one end filled adds no condition.
    if (f.edadDesde && f.edadHasta) c.pEntreMeses(columna(col.fechaNac), *f.edadDesde, *f.edadHasta, hasta);
    if (f.mesesDesde && f.mesesHasta) c.pEntreMeses(columna(col.fechaAlta), *f.mesesDesde, *f.mesesHasta, hasta);
    if (f.sexo == S("M") || f.sexo == S("H")) c.pCondicion(S(" ") + columna(col.sexo) + S(" = ? "), {f.sexo});
    c.pAnio(columna(col.fechaAlta), f.anio);
    c.pMes(columna(col.fechaAlta), f.mes);
    pCondicionesLineaAnimal(f, col, c);
}

void pCondicionesLineaAnimal(const clsFiltroAnimal& f, const clsColumnasAnimal& col, clsCondicionesConsulta& c,
                             const QVector<clsColumnaAnimal>& linea) {
    // `f.columnas` is keyed by census column even when the history is queried; only the name put
    // in the SQL follows the table. Attributes with no name in this table, no text, or another
    // kind of filter are passed over.
    for (const clsColumnaAnimal& a : linea) {
        const char* nombre = a.fNombre(col.nombres);
        const QString valor = a.censo ? f.columnas.value(S(a.censo)) : QString();
        if (!nombre || valor.isEmpty()) continue;
        const QString columna = S(col.tabla) + QLatin1Char('.') + S(nombre);
        if (a.filtro == FiltroAnimalColumna::Contiene) c.pContiene(columna, valor);
        else if (a.filtro == FiltroAnimalColumna::Igual) c.pIgual(columna, valor);
    }
}

QString fUneCondicionesGanado(const std::function<void(clsCondicionesConsulta&)>& pon, QVariantList& valores) {
    clsCondicionesConsulta c(gConFiches());
    pon(c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    // The farm goes first, so the caller's query must have its farm placeholder ahead of these
    // conditions. Two conditions with values "X" and "M" give farm, "X", "M".
    valores = QVariantList{gConfiguracion().Explotacion.trimmed()} + c.fValores();
    return condiciones;
}
