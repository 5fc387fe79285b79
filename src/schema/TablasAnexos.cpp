// Tables of the farm-book annex sheets, diseases, operators and field registers.

#include "schema/TablasAnexos.h"

// Appends the annex-sheet tables to the caller's list, one fTabla call per table, and leaves
// whatever the list already holds untouched. Tables of the Explotacion file carry IdExp inside
// their key, so rows of several farms can share one table without clashing; those of the Tablas
// file have no IdExp and are code lists common to all farms. The two kinds meet through columns of
// equal width, such as ResiMedico.Gestor and GestorResi.Codigo, both Text(4). No relation is
// declared between them, so widening a code means widening the columns that hold it too. No seed
// rows are attached here.
void pDeclaraTablasAnexos(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // Shared key of the tables whose rows are numbered entries of a day. Each table that uses it
    // must declare all three columns under exactly these names, and a change here alters the key
    // of every one of them.
    const QStringList claveId = {"Id", "Fecha", "IdExp"};
    tablas.append(fTabla(QStringLiteral("Compras"), Explotacion,
                         {cD("Id"), cF("Fecha"), cT("Producto", 4), cD("Cantidad"), cT("Documento", 20),
                          cT("Proveedor", 4), cT("IdExp", 3)},
                         claveId, QStringLiteral("Fecha")));
    tablas.append(fTabla(QStringLiteral("ComprasMedica"), Explotacion,
                         {cD("Id"), cF("Fecha"), cT("Receta", 60), cT("Medicamento", 4), cT("IdExp", 3)},
                         claveId, QStringLiteral("Fecha")));
    tablas.append(fTabla(QStringLiteral("Incidencias"), Explotacion,
                         {cD("Id"), cF("Fecha"), cT("Incidencia", 1), cD("NumAnimales"), cT("CodAnte", 20),
                          cT("CodActu", 20), cT("Documento", 40), cT("IdExp", 3)},
                         claveId, QStringLiteral("Fecha")));
    // Codigo is 20 wide here, unlike the Text(4) codes of the master tables. With Fecha and IdExp
    // in the key, one Codigo can have rows on many days, but two entries for the same Codigo, day
    // and farm collide.
    tablas.append(fTabla(QStringLiteral("MantEnferme"), Explotacion,
                         {cT("Codigo", 20), cF("Fecha"), cM("Sintomas"), cT("TipEnfermedad", 4),
                          cM("Medidas"), cT("Veterinario", 4), cT("Infeciosa", 1), cT("IdExp", 3)},
                         {"Codigo", "Fecha", "IdExp"}, QStringLiteral("Codigo")));
    tablas.append(fTabla(QStringLiteral("TipEnfermedades"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 60), cT("Abreviatura", 15)}, {"Codigo"},
                         QStringLiteral("Nombre")));
    // The quick field is the diagnosis: the table has no Codigo.
    tablas.append(fTabla(QStringLiteral("LibroEnfermedad"), Explotacion,
                         {cF("Fecha"), cI("NumAnimales"), cT("Diagnostico", 60), cM("Medidas"),
                          cT("Veterinario", 50), cT("NumColeg", 50), cT("IdExp", 3)},
                         {"Fecha", "Diagnostico", "IdExp"}, QStringLiteral("Diagnostico")));
    tablas.append(fTabla(QStringLiteral("GestorResi"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 50), cT("AbrePostal", 2), cT("Direccion", 50),
                          cT("Numero", 10), cT("CodPos", 12), cT("SubCodPos", 1), cT("Localidad", 50),
                          cT("Provincia", 50), cT("Telefono", 25), cT("GestorPunto", 1), cT("CIF", 11),
                          cT("Responsable", 50), cT("Email", 60), cT("Clasico", 1), cT("Bandas", 1),
                          cT("Inyeccion", 1)},
                         {"Codigo"}, QStringLiteral("Nombre")));
    // Gestor holds a GestorResi code. It stays outside the key, so the same entry can be moved to
    // another Gestor without changing its identity.
    tablas.append(fTabla(QStringLiteral("ResiMedico"), Explotacion,
                         {cD("Id"), cF("Fecha"), cT("Gestor", 4), cM("Observaciones"), cT("IdExp", 3)},
                         claveId, QStringLiteral("Fecha")));
    tablas.append(fTabla(QStringLiteral("NaturalezaSalidas"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 60), cT("Abreviatura", 15)}, {"Codigo"},
                         QStringLiteral("Nombre")));
    tablas.append(fTabla(QStringLiteral("SaliSubProd"), Explotacion,
                         {cD("Id"), cF("Fecha"), cT("Naturaleza", 4), cD("Cantidad"), cT("Documento", 20),
                          cT("IdExp", 3)},
                         claveId, QStringLiteral("Fecha")));
    tablas.append(fTabla(QStringLiteral("Operador"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 50), cT("AbrePostal", 2), cT("Direccion", 50),
                          cT("Numero", 10), cT("CodPos", 12), cT("SubCodPos", 1), cT("Localidad", 50),
                          cT("Provincia", 50), cT("Municipio", 50), cT("Telefono", 25), cT("CIF", 18),
                          cT("Pais", 2)},
                         {"Codigo"}, QStringLiteral("Nombre")));
    // Fecha and Hora are plain data, not key: an operator appears at most once per GuiaBaja and
    // farm, whatever the day or hour. Hora has room for five characters, as in "08:30".
    tablas.append(fTabla(QStringLiteral("DetOperador"), Explotacion,
                         {cT("Codigo", 4), cT("GuiaBaja", 20), cT("NumDocum", 30), cF("Fecha"),
                          cT("IdExp", 3), cT("Hora", 5)},
                         {"Codigo", "GuiaBaja", "IdExp"}, QStringLiteral("GuiaBaja")));
    // Two addresses live in one row: the general one, and a second one in the columns ending in
    // Ubi. The columns BN1 to BN5 and DN1 to DN5 are fixed slots beside the counts NumBalsas and
    // NumDepo; the declaration itself does not hold those counts to five, so code that walks the
    // slots by count needs its own bound.
    tablas.append(fTabla(QStringLiteral("CentrosApli"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 50), cT("AbrePostal", 2), cT("Direccion", 50),
                          cT("Numero", 10), cT("CodPos", 12), cT("SubCodPos", 1), cT("Localidad", 50),
                          cT("Provincia", 50), cT("Telefono", 25), cT("Parcela", 10),
                          cT("Poligono", 10), cT("Responsable", 50), cT("Email", 60),
                          cT("MunicipiUbi", 50), cT("CodPosUbi", 12), cT("SubCodPosUbi", 1),
                          cT("ProvinciaUbi", 50), cI("NumBalsas"), cD("BN1"), cD("BN2"), cD("BN3"),
                          cD("BN4"), cD("BN5"), cI("NumDepo"), cD("DN1"), cD("DN2"), cD("DN3"),
                          cD("DN4"), cD("DN5"), cT("Clasico", 1), cT("Bandas", 1), cT("Inyeccion", 1),
                          cT("CIF", 25)},
                         {"Codigo"}, QStringLiteral("Nombre")));
    // Numbering is per farm: Numero 1 can exist once for each IdExp. The parcel columns are
    // outside the key, so the same parcel may be entered under two numbers.
    tablas.append(fTabla(QStringLiteral("TiposDisponibilidad"), Explotacion,
                         {cI("Numero"), cT("Parcela", 10), cT("Poligono", 10), cT("Municipio", 50),
                          cT("Provincia", 50), cD("SAU"), cT("Tipo", 1), cT("PropiaCedi", 1),
                          cT("IdExp", 3), cT("CodPos", 12), cT("SubCodPos", 1)},
                         {"Numero", "IdExp"}, QStringLiteral("Numero")));
}
