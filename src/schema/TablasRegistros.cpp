// Field registers of a farm (origin of means of production, destination of production,
// biocides, fertilisation) and the master tables they draw on (shared-tables file).

#include "schema/TablasRegistros.h"

#include "schema/DeclaracionTabla.h"

namespace {

// Declares the registers and the masters they draw on. This helper fixes what the masters share:
// the shared-tables file, the key Codigo and the quick field Descripcion, so the columns passed in
// must include both names. The registers are declared directly in the farm file and carry IdExp.
// Their code columns repeat the width of the master's Codigo, for example 4 for Producto and 20
// for Biocida, and the widths should change together.
clsTablaDecl fMaestro(const QString& nombre, const QVector<clsColumnaDecl>& columnas) {
    return fTabla(nombre, Fichero::Tablas, columnas, {"Codigo"}, QStringLiteral("Descripcion"));
}

}  // namespace

void pDeclaraTablasRegistros(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // Orden is in the key, so one product can be entered several times on a date as long as each
    // entry has its own Orden.
    tablas.append(fTabla(QStringLiteral("OriMed"), Explotacion,
                         {cF("Fecha"), cT("Orden", 20), cT("Producto", 4), cD("Cantidad"), cT("Fabricante", 4),
                          cT("Proveedor", 4), cT("IdExp", 3)},
                         {"Fecha", "Orden", "Producto", "IdExp"}, QStringLiteral("Producto")));
    tablas.append(fTabla(QStringLiteral("DestinoPro"), Explotacion,
                         {cF("Fecha"), cT("Orden", 20), cT("TipoProd", 4), cD("Cantidad"), cT("Destinatario", 4),
                          cT("IdExp", 3)},
                         {"Fecha", "Orden", "TipoProd", "IdExp"}, QStringLiteral("TipoProd")));
    // All four columns form the key, so a farm cannot hold the same line twice, and editing any
    // column changes the row's identity.
    tablas.append(fTabla(QStringLiteral("RegProBio"), Explotacion,
                         {cT("Codigo", 20), cT("Finalidad", 60), cT("Composicion", 60), cT("IdExp", 3)},
                         {"Codigo", "Finalidad", "Composicion", "IdExp"}, QStringLiteral("Codigo")));
    {
        // No key: two identical lines are allowed. The catalogue names the plot and crop as its
        // key and every column as its index fields.
        const QVector<clsColumnaDecl> c = {
            cT("Prov", 2),     cT("Mun", 3),     cT("Agre", 1),    cT("Zona", 1),       cT("Pol", 3),
            cT("Par", 5),      cT("Rec", 4),     cT("Cultivo", 60), cT("Secano", 7),    cD("Superficie"),
            cF("FechaSie"),    cT("Tiseao", 20), cD("Doseao"),     cF("Feseao"),        cT("Ticoao", 20),
            cD("Docoao"),      cF("Fecoao"),     cT("Tiseam", 10), cD("Doseam"),        cF("Feseam"),
            cT("Ticoam", 10),  cD("Docoam"),     cF("Fecoam"),     cT("IdExp", 3)};
        // Collects the index text from the columns themselves, so a column added above enters it
        // without further work. Each name gets a semicolon in front, giving ;Prov;Mun and so on to
        // ;IdExp.
        QString indice;
        for (const clsColumnaDecl& col : c) indice += QLatin1Char(';') + col.nombre;
        tablas.append(fTablaFila(QStringLiteral("RegFerti"), Explotacion, c, {}, QStringLiteral("F"),
                                 QStringLiteral("Prov;Mun;Agre;Zona;Pol;Par;Rec;Cultivo;FechaSie;IdExp"),
                                 QStringLiteral("Cultivo"), indice));
    }
    tablas.append(fMaestro(QStringLiteral("Producto"),
                           {cT("Codigo", 4), cT("Descripcion", 60), cT("Aditivo", 1), cT("NumAutorizacion", 30),
                            cT("Observaciones", 100).despues()}));
    tablas.append(fMaestro(QStringLiteral("Fabricante"), {cT("Codigo", 4), cT("Descripcion", 60)}));
    tablas.append(fMaestro(QStringLiteral("Destinatario"), {cT("Codigo", 4), cT("Descripcion", 60), cT("CIF", 11)}));
    tablas.append(fMaestro(QStringLiteral("TipoProd"), {cT("Codigo", 4), cT("Descripcion", 60)}));
    {
        // Kept in a local variable because its first rows have to be added before the declaration
        // is copied into the list.
        clsTablaDecl t = fMaestro(QStringLiteral("AbOrganico"), {cT("Codigo", 4), cT("Descripcion", 60)});
        // Each pair is code and description, matching the two columns above. Codes may have up to
        // four characters and must not repeat, since Codigo is the key.
        static const char* const filas[][2] = {
            {"EB", "Estiércol de Bovino"}, {"EO", "Estiércol de Ovino"},  {"EP", "Estiércol de Porcino"},
            {"PP", "Purines de Porcino"},  {"G", "Gallinaza"},            {"L", "Lodos de Depuradora"},
            {"C", "Compost de RSU"},       {"O", "Otros (Especificar)"}};
        // Turns each pair into one row of two values; the UTF-8 conversion keeps the accent in
        // Estiércol.
        for (const auto& f : filas) t.semillas.append({QString::fromUtf8(f[0]), QString::fromUtf8(f[1])});
        tablas.append(t);
    }
    tablas.append(fMaestro(QStringLiteral("Biocida"), {cT("Codigo", 20), cT("Descripcion", 60)}));
}
