// Medicines and suppliers (shared-tables file), the treatments of a farm with their work copy
// for the treatment book, vaccinations, diseases, laboratories, administration routes and
// medicine categories.

#include "schema/TablasTratamientos.h"

#include "schema/DeclaracionTabla.h"

namespace {

QVector<clsColumnaDecl> fColumnasTratamiento() {
    return {cT("NumIden", 20), cT("Medicamento", 4), cF("FechaTratamiento"), cD("DiasSupresion"),
            cT("Naturaleza", 4), cT("Proveedor", 4), cD("Cantidad"), cT("NumReceta", 60),
            // An older table gets the withdrawal end and the book numbers with "not yet numbered".
            cF("FecSupresion").despues(), cD("NumOrden").ini(999999999.0).despues(),
            cD("NumHoja").ini(99999999.0).despues(), cF("FechaFintrata").despues(), cT("IdExp", 3)};
}

const QStringList kClaveTratamiento = {"NumIden", "Medicamento", "FechaTratamiento", "IdExp"};

}  // namespace

void pDeclaraTablasTratamientos(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // Miligramos (milligrams per pack) and Categoria (a CategoriaMed code) are read by the
    // medicine window and the prescription queries; the older shared files brought them.
    tablas.append(fTabla(QStringLiteral("Medicamentos"), Tablas,
                         {cT("Codigo", 4), cT("Descripcion", 50), cD("DiasEspera"), cT("Proveedor", 4),
                          cT("Naturaleza", 4), cD("Administrar").despues(), cD("TotalEnvase").despues(),
                          cT("Preventivo", 1).despues(), cT("Laboratorio", 3).despues(),
                          cT("Via", 3).despues(), cD("Miligramos").despues(), cT("Categoria", 4).despues()},
                         {"Codigo"}, QStringLiteral("Descripcion")));
    tablas.append(fTabla(QStringLiteral("Naturaleza"), Tablas, {cT("Codigo", 4), cT("Descripcion", 50)},
                         {"Codigo"}, QStringLiteral("Descripcion")));
    tablas.append(fTabla(QStringLiteral("Proveedor"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 50), cT("AbrePostal", 2), cT("Direccion", 50),
                          cT("Numero", 10), cT("CodPos", 12), cT("SubCodPos", 1), cT("Localidad", 50),
                          cT("Provincia", 50), cT("Telefono", 25), cT("CIF", 11).despues(),
                          cT("Tipo", 4).despues(), cT("Movil", 12).despues(), cT("mail", 50).despues()},
                         {"Codigo"}, QStringLiteral("Nombre")));
    {
        clsTablaDecl t = fTabla(QStringLiteral("Tratamientos"), Explotacion, fColumnasTratamiento(),
                                kClaveTratamiento, QStringLiteral("NumIden"));
        t.indices.append(fIndice(QStringLiteral("NumReceta"), {QStringLiteral("NumReceta")}, true));
        tablas.append(t);
    }
    tablas.append(fTabla(QStringLiteral("TempTratamientos"), Explotacion, fColumnasTratamiento(),
                         kClaveTratamiento, QStringLiteral("NumIden")));
    tablas.append(fTabla(QStringLiteral("Enfermedades"), Tablas, {cT("Codigo", 2), cT("Descripcion", 50)},
                         {"Codigo"}, QStringLiteral("Descripcion")));
    tablas.append(fTabla(QStringLiteral("CabVacunaciones"), Explotacion, {cT("Articulo", 20), cT("IdExp", 3)},
                         {"Articulo", "IdExp"}, QStringLiteral("Articulo")));
    // The quick field is the article: the table has no Codigo.
    tablas.append(fTabla(QStringLiteral("LinVacunaciones"), Explotacion,
                         {cT("Articulo", 20), cT("NroLinea", 3), cT("Medicamento", 20), cT("Enfermedad", 2),
                          cF("FechaVacunacion1"), cF("FechaVacunacion2"), cF("FechaDesparasitado"),
                          cT("IdExp", 3)},
                         {"Articulo", "NroLinea", "IdExp"}, QStringLiteral("Articulo")));
    tablas.append(fTabla(QStringLiteral("Laboratorios"), Tablas, {cT("Codigo", 3), cT("Nombre", 150)},
                         {"Codigo"}, QStringLiteral("Nombre")));
    tablas.append(fTabla(QStringLiteral("ViasAdmin"), Tablas, {cT("Codigo", 3), cT("Nombre", 150)},
                         {"Codigo"}, QStringLiteral("Nombre")));
    // Articles of the billing side, with the bar codes the EAN numbering checks.
    tablas.append(fTabla(QStringLiteral("Articulos"), Tablas, {cT("codigo", 20), cT("CodBarras", 20)},
                         {"codigo"}, QString()));
    // Medicine categories: no list window shows them, so no catalogue row.
    tablas.append(fTabla(QStringLiteral("CategoriaMed"), Tablas, {cT("Codigo", 4), cT("Descripcion", 40)},
                         {"Codigo"}, QString()));
}
