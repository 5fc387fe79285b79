// Tables of the master-table upgrade: medicine groups, supplier types, working breeds, animal,
// feed and carcass types in the shared-tables file, the carcass grading and the feed-type
// deliveries in the farm file. Catalogue rows are written as this upgrade has always written
// them (upper-case index texts, and 'T' for DatosTipoPienso although it lives in the farm file).

#include "schema/TablasMaestros.h"

namespace {

// Fills in the catalogue row of a declaration and returns it, so that a table can be listed with
// texts that differ from its real columns and file. The declarations below all pass through it:
// fTabla describes the table with an empty quick field, then the wrapper sets the catalogue texts.
// It works on its own copy of the declaration, so only the returned value carries the row.
clsTablaDecl fConCatalogo(clsTablaDecl t, const QString& fichero, const QString& pk,
                          const QString& rapido, const QString& indice) {
    // Taken from the declaration, so renaming a table renames its catalogue row too. The other
    // four texts are literals at each call and must be kept in step by hand.
    t.catalogo.nombre = t.nombre;
    t.catalogo.fichero = fichero;
    t.catalogo.pk = pk;
    t.catalogo.campoRapido = rapido;
    t.catalogo.camposIndice = indice;
    return t;
}

}  // namespace

void pDeclaraTablasMaestros(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // A group is a set of rows sharing Codigo, one per medicine: group 0001 with medicines 0007
    // and 0009 takes two rows.
    tablas.append(fConCatalogo(
        fTabla(QStringLiteral("GrupoMed"), Tablas,
               {cT("Codigo", 4), cT("Descripcion", 100), cT("CodMed", 4)}, {"Codigo", "CodMed"}, {}),
        "T", "Codigo;CodMed", "Codigo", ";CODIGO;CODMED"));
    tablas.append(fConCatalogo(
        fTabla(QStringLiteral("TipoProv"), Tablas, {cT("Codigo", 4), cT("Descripcion", 20)},
               {"Codigo"}, {}),
        "T", "Codigo", "Descripcion", ";Codigo"));
    tablas.append(fConCatalogo(
        fTabla(QStringLiteral("RazaTra"), Tablas,
               {cT("Codigo", 4), cT("Nombre", 35), cT("Abreviatura", 12),
                cD("GananciaM").despues(), cD("GananciaH").despues(), cD("PesoSalidaM").despues(),
                cD("PesoSalidaH").despues(), cT("TipoCanal", 4).despues()},
               {"Codigo"}, {}),
        "T", "Codigo", "Codigo", ";CODIGO"));
    tablas.append(fConCatalogo(
        fTabla(QStringLiteral("TipoAnimal"), Tablas,
               {cT("Codigo", 4), cT("Nombre", 35), cT("Abreviatura", 12)}, {"Codigo"}, {}),
        "T", "Codigo", "Codigo", ";CODIGO"));
    // Fecha is the quick field but not part of the key, so an animal has a single grading row in a
    // farm, whatever its date.
    tablas.append(fConCatalogo(
        fTabla(QStringLiteral("Romaneo"), Explotacion,
               {cT("Codigo", 20), cF("Fecha"), cT("Numero", 10), cD("Peso"), cD("Oreo"),
                cD("Rendimiento"), cT("Categoria", 20), cD("PesoSali"), cT("IdExp", 3)},
               {"Codigo", "IdExp"}, {}),
        "F", "Codigo;IdExp", "Fecha", ";Codigo;IdExp"));
    tablas.append(fConCatalogo(
        fTabla(QStringLiteral("TipoPienso"), Tablas,
               {cT("Codigo", 4), cT("Descripcion", 100), cT("Tipo", 1)}, {"Codigo"}, {}),
        "T", "Codigo", "Descripcion", ";CODIGO"));
    // Proveedor, Corral and Documento are outside the key. Two deliveries of one feed type to the
    // same animal on the same date collide, even when the supplier or document differs.
    tablas.append(fConCatalogo(
        fTabla(QStringLiteral("DatosTipoPienso"), Explotacion,
               {cT("idExp", 3), cT("CodAnimal", 20), cF("Fecha"), cT("Corral", 4),
                cT("TipoPienso", 4), cT("Proveedor", 4), cD("Kilos"), cD("CosteKilos"),
                cD("CostePortes"), cT("Documento", 20), cF("FechaDocu")},
               {"idExp", "CodAnimal", "Fecha", "TipoPienso"}, {}),
        "T", "idExp;CodAnimal;Fecha;TipoPienso", "CodAnimal", ";IDEXP;CODANIMAL;FECHA;TipoPienso"));
    tablas.append(fConCatalogo(
        fTabla(QStringLiteral("TipoCanal"), Tablas,
               {cT("Codigo", 4), cT("Nombre", 40), cT("Abreviatura", 15)}, {"Codigo"}, {}),
        "T", "Codigo", "Nombre", ";CODIGO"));
}
