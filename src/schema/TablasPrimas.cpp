// Subsidy tables: the labelling-aid inscriptions and their applicant (shared-tables file), the
// animals of a quality-beef premium application (farm file), and the age and retention groups of
// the premiums with their first rows.

#include "schema/TablasPrimas.h"

#include "schema/DeclaracionTabla.h"

namespace {

// Declares the subsidy tables and holds the first rows of the premium groups, whose accented texts
// pass through this helper to be read as UTF-8. The male, combined and retention groups carry
// their rows inside the declaration. The slaughter bands do not: they belong to each farm, so
// fBandasPrimaSacri hands them out separately for the code that writes them per farm. In every row
// the values stand in column order, so moving a column means moving its value in each row.
QString U(const char* t) { return QString::fromUtf8(t); }

}  // namespace

void pDeclaraTablasPrimas(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // Catalogue letter for the four group tables, which are all declared in the shared-tables
    // file.
    const QString T = QStringLiteral("T");
    // The NIF alone is the key, so an applicant has one row, shared by all farms that use this
    // file.
    tablas.append(fTabla(QStringLiteral("ParamPliego"), Tablas,
                         {cT("NIF", 10), cT("Denominacion", 50), cT("Fax", 20), cT("Telefono", 20), cT("EMail", 50)},
                         {"NIF"}, QStringLiteral("Denominacion")));
    // NumReg is text of five characters, so it sorts as text: 10 comes before 9 unless the numbers
    // are padded with zeros.
    tablas.append(fTabla(QStringLiteral("CabeAyuPAC"), Tablas,
                         {cT("NumReg", 5), cF("Fecha"), cT("Hora", 5), cT("NIF", 10), cT("Denominacion", 50),
                          cT("Fax", 9), cT("Telefono", 9), cT("EMail", 40), cT("Enviado", 1)},
                         {"NumReg"}, QStringLiteral("Fecha")));
    // Orden is not in the key, so an animal can appear only once in an inscription, whatever its
    // position. NumReg has the same type and width as in CabeAyuPAC; keep both alike so that lines
    // and headers still match.
    tablas.append(fTabla(QStringLiteral("LineAyuPAC"), Tablas,
                         {cT("NumReg", 5), cI("Orden"), cT("Codigo", 14), cT("CodRega", 14), cT("NIF", 10),
                          cF("FechaBaja"), cT("NumCerti", 5)},
                         {"NumReg", "Codigo"}, QStringLiteral("Codigo")));
    // The quick field is the animal: the table has no Nombre.
    tablas.append(fTabla(QStringLiteral("HistSacriGanaCalidad"), Explotacion,
                         {cT("Expediente", 18), cD("NumHoja"),       cD("NumHojaBaja"),   cF("FechaAlta"),
                          cT("CausaAlta", 4),   cT("Destino", 4),    cT("Codigo", 20),    cF("FecNac"),
                          cT("Sexo", 1),        cT("Raza", 4),       cT("Alta_Baja", 1),  cF("FechaBaja"),
                          cT("CausaBaja", 4),   cT("Procedencia", 4), cD("NumLinea"),     cD("NumRegis"),
                          cT("Explotacion", 5), cT("NumLote", 4),    cF("FechaLote"),     cT("Observa", 255),
                          cD("NumUltHoj"),      cF("Fecha"),         cD("Machos"),        cD("Hembras"),
                          cT("ClavControl", 10), cT("GuiaAlta", 18), cT("GuiaBaja", 18),  cT("NumAbre", 18),
                          cI("Edad"),           cT("Grupo", 2),      cF("FechaD"),        cF("FechaH"),
                          cD("Peso"),           cT("BovinoSac", 1),  cT("FotocLibro", 1), cT("CertiMata", 1),
                          cT("CopiaCerti", 1),  cT("CarneCalidad", 1), cT("IdentifIndiv", 1), cT("IdExp", 3)},
                         {"Expediente", "Codigo", "IdExp"}, QStringLiteral("Codigo")));

    // Age bands of the slaughter premium, one set per farm (Empresa); the rows of each farm are
    // written by the upgrade step that makes the table. The catalogue key names the farm too, so
    // that a band is chosen in its farm.
    tablas.append(fTablaFila(QStringLiteral("GrupoPrimaSacri"), Tablas,
                             {cT("Codigo", 2), cI("MesDesde"), cI("MesHasta"), cT("Descripcion", 150),
                              cT("Abreviatura", 100), cT("Empresa", 2).despues()},
                             {"Empresa", "Codigo"}, T, QStringLiteral("Empresa;Codigo"),
                             QStringLiteral("Descripcion"), QStringLiteral(";Empresa;Codigo")));
    {
        // Castrado separates bulls (N) from oxen (S). The age limits alone cannot do it, because
        // the bands of the two overlap.
        clsTablaDecl t = fTablaFila(QStringLiteral("GrupoPrimaMacho"), Tablas,
                                    {cT("Codigo", 2), cI("MesDesde"), cI("MesHasta"), cT("Descripcion", 150),
                                     cT("Abreviatura", 100), cT("Castrado", 1)},
                                    {"Codigo"}, T, QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                                    QStringLiteral("Codigo"));
        // Both month limits belong to the band, and 999 stands for no upper limit, as the texts
        // say. An ox of 19 months falls in 02 (7 to 19) and one of 20 months in 03 (20 to 999). A
        // bull of 19 months falls in 01, so a lookup must test Castrado as well as the age.
        t.semillas = {
            {U("01"), 7, 999, U("Corresponden a toros  que tienen como mínimo 7 meses de edad."),
             U("Toros  que tienen como mínimo 7 meses de edad."), U("N")},
            {U("02"), 7, 19, U("Corresponden a bueyes con una edad comprendida entre 7 y 19 meses(Primer Tramo)"),
             U("Bueyes con una edad comprendida entre 7 y 19 meses(Primer Tramo)"), U("S")},
            {U("03"), 20, 999, U("Corresponden a bueyes que tienen como mínimo 20 meses de edad(Segundo Tramo)"),
             U("Bueyes que tienen como mínimo 20 meses de edad(Segundo Tramo)"), U("S")}};
        // The list keeps a copy, so rows added to t after this call would not reach the
        // declaration.
        tablas.append(t);
    }
    {
        // Grupo1 to Grupo3 hold codes of GrupoPrimaMacho, with the same width of two. A code
        // changed there has to be changed here too.
        clsTablaDecl t = fTablaFila(QStringLiteral("GrupoPrimaMaTra"), Tablas,
                                    {cT("Codigo", 2), cT("Grupo1", 2), cT("Grupo2", 2), cT("Grupo3", 2),
                                     cT("Descripcion", 150)},
                                    {"Codigo"}, T, QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                                    QStringLiteral("Codigo"));
        // Row 01 joins bands 01 and 02, the bulls and the first-stage oxen; row 02 holds only band
        // 03, the second-stage oxen. Unused group places are still filled, so that the description
        // stays the fifth value.
        t.semillas = {{U("01"), U("01"), U("02"), U(""),
                       U("Toros  que tienen como mínimo 7 meses de edad y bueyes con una edad comprendida "
                         "entre 7 y 19 meses(Primer Tramo).")},
                      {U("02"), U("03"), U(""), U(""),
                       U("Bueyes que tienen como mínimo 20 meses de edad(Segundo Tramo).")}};
        tablas.append(t);
    }
    {
        // MesDesde and MesHasta are the age at slaughter in months, while Retencion is the number
        // of months the animal must have been kept.
        clsTablaDecl t = fTablaFila(QStringLiteral("GrupoRetencion"), Tablas,
                                    {cT("Codigo", 2), cI("MesDesde"), cI("MesHasta"), cI("Retencion"),
                                     cT("Descripcion", 254)},
                                    {"Codigo"}, T, QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                                    QStringLiteral("Codigo"));
        // An animal slaughtered at 2 months falls in row 01 (1 to 2) and needs 1 month of
        // retention; at 3 months it falls in row 02 (3 to 999) and needs 2. The text of row 01
        // describes both cases.
        t.semillas = {
            {U("01"), 1, 2, 1,
             U("Haber mantenido en su explotación los mismos animales que son objeto de solicitud durante un "
               "período de retención igual o mayor a 2 MESES, para los bovinos sacrificados con tres meses de "
               "edad o más, y a 1 MES para los sacrificados con menos de 3 meses.")},
            {U("02"), 3, 999, 2, U("")}};
        tablas.append(t);
    }
}

// Bands of the slaughter premium written for each farm when the table is made.
const QVector<QVariantList>& fBandasPrimaSacri() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each row has five values while GrupoPrimaSacri has six columns: Empresa is missing
    // and whoever writes the rows must supply it. The limits are inclusive, so an animal of 4
    // months is in 01 (1 to 4) and one of 5 months in 02 (5 to 6).
    static const QVector<QVariantList> bandas = {
        {U("01"), 1, 4, U("Corresponden a bovinos con más de 1 mes y menos de 5 meses."),
         U("Bovinos con más de 1 mes y menos de 5 meses.")},
        {U("02"), 5, 6, U("Corresponden a bovinos con al menos 5 meses y menos de 7 meses."),
         U("Bovinos con al menos 5 meses y menos de 7 meses.")},
        {U("03"), 8, 999, U("Corresponden a bovinos de 8 meses de edad o más."),
         U("Bovinos de 8 meses de edad o más.")}};
    // Every caller gets the same constant list; to add the farm to a row, copy the row first.
    return bandas;
}
