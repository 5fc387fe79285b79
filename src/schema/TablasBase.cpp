// The base tables of the farms file and the shared-tables file: the catalogue, the farms, the
// companies, users and menu rights, the per-farm counters and the master tables that every
// installation brings from its first start. Sizes follow the fields of the windows that keep
// them; where no window fixes a size, the size is the one the columns that refer to them need
// (a breed code is Text(4) because `Ganado.Raza` is, a cause code Text(4) because
// `Ganado.CausaAlt` is, a slaughterhouse code Text(3) because `CLineGan.Matadero` is).

#include "schema/TablasBase.h"

namespace {

// Builds the declarations of the tables the program needs from its first start, together with the
// rows some of them begin with. Three local functions turn constant UTF-8 arrays into seed rows,
// and pDeclaraTablasBase attaches them to Provin, Paises and Monedas; the default farm and its
// company are seeded inline. Tables needing no adjustment go straight into the caller's list,
// while the others are held in a local variable, completed and then appended. A last pass marks
// everything added here as base, so new declarations belong before that pass.
QVector<QVariantList> fProvincias() {
    // Spanish provinces by their INE codes.
    static const char* const provincias[][2] = {
        {"01", "ALAVA"}, {"02", "ALBACETE"}, {"03", "ALICANTE"}, {"04", "ALMERIA"},
        {"05", "AVILA"}, {"06", "BADAJOZ"}, {"07", "BALEARES"}, {"08", "BARCELONA"},
        {"09", "BURGOS"}, {"10", "CACERES"}, {"11", "CADIZ"}, {"12", "CASTELLON"},
        {"13", "CIUDAD REAL"}, {"14", "CORDOBA"}, {"15", "A CORUÑA"}, {"16", "CUENCA"},
        {"17", "GIRONA"}, {"18", "GRANADA"}, {"19", "GUADALAJARA"}, {"20", "GUIPUZCOA"},
        {"21", "HUELVA"}, {"22", "HUESCA"}, {"23", "JAEN"}, {"24", "LEON"},
        {"25", "LLEIDA"}, {"26", "LA RIOJA"}, {"27", "LUGO"}, {"28", "MADRID"},
        {"29", "MALAGA"}, {"30", "MURCIA"}, {"31", "NAVARRA"}, {"32", "OURENSE"},
        {"33", "ASTURIAS"}, {"34", "PALENCIA"}, {"35", "LAS PALMAS"}, {"36", "PONTEVEDRA"},
        {"37", "SALAMANCA"}, {"38", "SANTA CRUZ DE TENERIFE"}, {"39", "CANTABRIA"},
        {"40", "SEGOVIA"}, {"41", "SEVILLA"}, {"42", "SORIA"}, {"43", "TARRAGONA"},
        {"44", "TERUEL"}, {"45", "TOLEDO"}, {"46", "VALENCIA"}, {"47", "VALLADOLID"},
        {"48", "VIZCAYA"}, {"49", "ZAMORA"}, {"50", "ZARAGOZA"}, {"51", "CEUTA"},
        {"52", "MELILLA"}};
    QVector<QVariantList> filas;
    // The literals are UTF-8, and fromUtf8 is what keeps "A CORUÑA" at eight characters; read as
    // Latin-1, the two bytes of the Ñ would become two wrong letters. Codes stay text so that "01"
    // keeps its leading zero.
    for (const auto& p : provincias)
        filas.append({QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
    return filas;
}

// Each pair becomes one row of Paises in the order Codigo, Nombre. Codigo is the whole key there,
// so a country may be listed only once, and a name added here must fit the 35 characters of that
// column.
QVector<QVariantList> fPaises() {
    // Countries by their ISO 3166-1 alpha-2 codes: the European Union, the rest of Europe and
    // the usual trading partners of a Spanish cattle farm.
    static const char* const paises[][2] = {
        {"ES", "ESPAÑA"}, {"AT", "AUSTRIA"}, {"BE", "BELGICA"}, {"BG", "BULGARIA"},
        {"CY", "CHIPRE"}, {"CZ", "REPUBLICA CHECA"}, {"DE", "ALEMANIA"}, {"DK", "DINAMARCA"},
        {"EE", "ESTONIA"}, {"FI", "FINLANDIA"}, {"FR", "FRANCIA"}, {"GR", "GRECIA"},
        {"HR", "CROACIA"}, {"HU", "HUNGRIA"}, {"IE", "IRLANDA"}, {"IT", "ITALIA"},
        {"LT", "LITUANIA"}, {"LU", "LUXEMBURGO"}, {"LV", "LETONIA"}, {"MT", "MALTA"},
        {"NL", "PAISES BAJOS"}, {"PL", "POLONIA"}, {"PT", "PORTUGAL"}, {"RO", "RUMANIA"},
        {"SE", "SUECIA"}, {"SI", "ESLOVENIA"}, {"SK", "ESLOVAQUIA"}, {"AD", "ANDORRA"},
        {"AL", "ALBANIA"}, {"BA", "BOSNIA Y HERZEGOVINA"}, {"BY", "BIELORRUSIA"},
        {"CH", "SUIZA"}, {"GB", "REINO UNIDO"}, {"IS", "ISLANDIA"}, {"LI", "LIECHTENSTEIN"},
        {"MC", "MONACO"}, {"MD", "MOLDAVIA"}, {"ME", "MONTENEGRO"}, {"MK", "MACEDONIA DEL NORTE"},
        {"NO", "NORUEGA"}, {"RS", "SERBIA"}, {"RU", "RUSIA"}, {"SM", "SAN MARINO"},
        {"TR", "TURQUIA"}, {"UA", "UCRANIA"}, {"VA", "CIUDAD DEL VATICANO"}, {"GI", "GIBRALTAR"},
        {"MA", "MARRUECOS"}, {"DZ", "ARGELIA"}, {"TN", "TUNEZ"}, {"LY", "LIBIA"},
        {"EG", "EGIPTO"}, {"LB", "LIBANO"}, {"IL", "ISRAEL"}, {"JO", "JORDANIA"},
        {"SA", "ARABIA SAUDI"}, {"AE", "EMIRATOS ARABES UNIDOS"}, {"IQ", "IRAK"},
        {"IR", "IRAN"}, {"KZ", "KAZAJISTAN"}, {"CN", "CHINA"}, {"JP", "JAPON"},
        {"KR", "COREA DEL SUR"}, {"IN", "INDIA"}, {"US", "ESTADOS UNIDOS"}, {"CA", "CANADA"},
        {"MX", "MEXICO"}, {"AR", "ARGENTINA"}, {"BR", "BRASIL"}, {"UY", "URUGUAY"},
        {"PY", "PARAGUAY"}, {"CL", "CHILE"}, {"CO", "COLOMBIA"}, {"VE", "VENEZUELA"},
        {"PE", "PERU"}, {"EC", "ECUADOR"}, {"BO", "BOLIVIA"}, {"CU", "CUBA"},
        {"AU", "AUSTRALIA"}, {"NZ", "NUEVA ZELANDA"}, {"ZA", "SUDAFRICA"}, {"SN", "SENEGAL"},
        {"MR", "MAURITANIA"}};
    QVector<QVariantList> filas;
    for (const auto& p : paises) filas.append({QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
    return filas;
}

// Each triple fills Codigo, Nombre and Simbolo of Monedas. Only the code identifies a currency:
// "KR" serves as symbol for SEK, DKK and NOK alike, so a lookup by symbol would be ambiguous. CHF
// simply repeats its code as its symbol.
QVector<QVariantList> fMonedas() {
    // ISO 4217 codes of the currencies of those countries that a farm invoices in.
    static const char* const monedas[][3] = {
        {"EUR", "EURO", "€"}, {"USD", "DOLAR ESTADOUNIDENSE", "$"}, {"GBP", "LIBRA ESTERLINA", "£"},
        {"CHF", "FRANCO SUIZO", "CHF"}, {"MAD", "DIRHAM MARROQUI", "DH"},
        {"DZD", "DINAR ARGELINO", "DA"}, {"TRY", "LIRA TURCA", "TL"},
        {"PLN", "ZLOTY POLACO", "ZL"}, {"RON", "LEU RUMANO", "LEI"},
        {"HUF", "FORINTO HUNGARO", "FT"}, {"CZK", "CORONA CHECA", "KC"},
        {"SEK", "CORONA SUECA", "KR"}, {"DKK", "CORONA DANESA", "KR"},
        {"NOK", "CORONA NORUEGA", "KR"}, {"JPY", "YEN JAPONES", "¥"}};
    QVector<QVariantList> filas;
    for (const auto& m : monedas)
        filas.append({QString::fromUtf8(m[0]), QString::fromUtf8(m[1]), QString::fromUtf8(m[2])});
    return filas;
}

}  // namespace

// Declares the farms-file tables first, then the per-farm counters and the masters of the
// shared-tables file. The using-directive brings the file names into scope, which makes one word
// mean two things: the string "Tablas" names the catalogue table, which lives in Empresas, while
// the bare Tablas passed as second argument is the shared-tables file. The blocks in braces only
// limit the scope of each local t.
void pDeclaraTablasBase(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // Remembers where this group starts, because the list may already hold tables of other groups.
    // With 10 tables on entry, primera is 10 and the closing loop leaves entries 0 to 9 alone.
    const int primera = tablas.size();

    // ---- farms file ----
    {
        // The catalogue of tables. PK and CamposIndice hold key texts; the longest written is
        // the index text of RegFerti (156 characters).
        clsTablaDecl t = fTabla(QStringLiteral("Tablas"), Empresas,
                                {cT("Nombre", 20), cT("Fichero", 1), cT("PK", 255),
                                 cT("CampoRapido", 50), cT("CamposIndice", 255)},
                                {"Nombre"}, QStringLiteral("Nombre"));
        // Nombre allows 20 characters, which limits the name of any table to be entered in the
        // catalogue. TiposDisponibilidad, with 19, leaves one to spare; a longer name would need
        // this column widened first.
        tablas.append(t);
    }
    {
        // Id is Text(3), the same width as the IdExp columns that point to a farm from the farm
        // tables. Clasifica, TipoExplota and Especie keep code and description together in one
        // text, as in "01 Bovino", so code that wants only the number has to cut it off the front.
        clsTablaDecl t = fTabla(
            QStringLiteral("Explotaciones"), Empresas,
            {cT("Id", 3), cT("Codigo_oficial", 20), cT("Nombre", 60), cT("Direccion_1", 50),
             cT("Direccion_2", 50), cT("CodigoPostal", 5), cT("Localidad", 20), cT("Provincia", 20),
             cT("Telefono_1", 12), cT("Telefono_2", 12), cT("Fax", 12),
             cD("UltimoNumeroPagina"), cD("TotalMachos"), cD("TotalHembras"), cT("PassW1", 8),
             cT("PassW", 8), cT("NumeroProvisionalSalidas", 4), cT("CIF_Explotacion", 10),
             cT("NombreTitular", 50), cT("DireccionTitu", 50), cT("CPtitular", 5),
             cT("LocalildadTitu", 10), cT("ProvinciaTitu", 10), cT("CIF_Titular", 10),
             cT("Comunidad", 2).ini("00").despues(), cT("CertificaSN", 1).ini("N").despues(),
             cT("AltaBajaSN", 1).ini("S").despues(), cT("TipoLibro", 6).despues(),
             cT("FormatoLibro", 1).ini("O").despues(), cT("UbicacionA", 10).despues(),
             cT("UbicacionB", 10).despues(), cT("CoordX", 10).despues(),
             cT("CoordY", 10).despues(), cT("TelfEmpre", 15).despues(),
             cT("NombreResp", 50).despues(), cT("Clasifica", 50).ini("00 Otros").despues(),
             cT("TipoExplota", 50).ini("00 Otros").despues(),
             cT("Especie", 50).ini("01 Bovino").despues(), cD("Plazas").despues(),
             cD("Excretas").despues(), cT("Almacenamiento", 50).despues(),
             cD("CapacidadUni").despues(), cD("CapacidadTotal").despues(),
             cT("Granja", 4).despues()},
            {"Id"}, QStringLiteral("Nombre"));
        // The default farm of a new installation, as the farm window saves a new farm.
        t.columnasSemilla = QStringList{"Id", "Nombre", "UltimoNumeroPagina", "TotalMachos",
                                        "TotalHembras", "Comunidad", "CertificaSN", "AltaBajaSN",
                                        "TipoLibro", "FormatoLibro", "Clasifica", "TipoExplota",
                                        "Especie"};
        // The values pair with columnasSemilla by position, 13 names and 13 values, so inserting a
        // column means inserting its value at the same place in both lists. Some values differ on
        // purpose of use from the column's ini(): FormatoLibro starts as "C" here but has ini "O",
        // so changing the ini() does not change this farm.
        t.semillas = {{"99", QStringLiteral("EXPLOTACIÓN 99"), 1.0, 0.0, 0.0, "1", "N", "S", "A",
                       "C", "00 Otros", "00 Otros", "01 Bovino"}};
        tablas.append(t);
    }
    {
        // Companies: one row per farm file for the companion program. The server password of
        // the auxiliary connection is never written by this program.
        clsTablaDecl t = fTabla(
            QStringLiteral("Empresa"), Empresas,
            {cT("Codigo", 3), cT("Nombre", 40), cT("NIF", 20), cT("ProcesOpci17", 2),
             cT("BD", 100).despues(), cT("AuxServidor", 100).despues(), cT("AuxBD", 100).despues(),
             cT("AuxLogin", 50).despues(), cT("AuxPassword", 250).despues(),
             // the last EAN-13 body handed out for the company's articles
             cT("CaminoFic", 20).despues()},
            {"Codigo"}, QStringLiteral("Nombre"));
        // Only eight of the ten columns are seeded; ProcesOpci17 and CaminoFic are left out. The
        // company's code "99" repeats the Id of the default farm, and the AuxBD value "Fiches99"
        // ends in it as well, so the three have to be changed together.
        t.columnasSemilla = QStringList{"Codigo", "Nombre", "NIF", "BD", "AuxServidor", "AuxBD",
                                        "AuxLogin", "AuxPassword"};
        t.semillas = {{"99", QStringLiteral("EXPLOTACIÓN 99"), "", "Tablas", "", "Fiches99", "", ""}};
        tablas.append(t);
    }
    {
        // Users. Reserva2 keeps the stored form of the password, wide enough for a salted hash.
        tablas.append(fTabla(QStringLiteral("Usuarios"), Empresas,
                             {cT("Login", 20), cT("Nombre", 50), cT("NIF", 20), cT("AbrePostal", 2),
                              cT("Direccion", 50), cT("Numero", 10), cT("CodPostal", 12),
                              cT("Telefono", 25), cT("Nivel", 2), cT("Reserva2", 255),
                              cT("Reserva", 255), cM("MotBloqueo"), cD("RiesgoPermi"),
                              cD("DeudaPermi"), cT("Pais", 2)},
                             {"Login"}, QStringLiteral("Nombre")));
    }
    {
        // One row holds the rights of one menu entry in one company, as the key Empresa plus
        // ElMenu shows. The group columns are generated rather than written out, which gives 3 +
        // 25 = 28 columns in all.
        QVector<clsColumnaDecl> columnas = {cT("Empresa", 3), cT("ElMenu", 50), cT("MenuAnte", 50)};
        // The width of 2 with '0' as fill gives Grupo01 to Grupo25; g = 7 yields "Grupo07", not
        // "Grupo7". Code that builds these names must pad in the same way or it will not find the
        // first nine columns.
        for (int g = 1; g <= 25; ++g)
            columnas.append(cT(QStringLiteral("Grupo%1").arg(g, 2, 10, QLatin1Char('0')), 1));
        tablas.append(fTabla(QStringLiteral("Menu"), Empresas, columnas, {"Empresa", "ElMenu"},
                             QStringLiteral("ElMenu")));
    }

    // ---- shared-tables file: per-farm counters ----
    tablas.append(fTabla(QStringLiteral("ContadorHojas"), Tablas,
                         {cT("Explotacion", 2), cT("Anio", 4), cD("UltHoja"), cD("NumLinea"),
                          cD("NumOrden"), cD("NumOrdenProvi"), cD("NumMachos"), cD("NumHembras"),
                          cD("NumOrdenTrat").despues(), cD("NumHojaTrat").despues()},
                         {"Explotacion"}, QStringLiteral("Explotacion")));
    // Unlike ContadorHojas, whose key is Explotacion alone and which therefore keeps a single row
    // per farm with Anio as data, this table has Anio in its key. A farm gets one row per year,
    // and the last number of an earlier year stays readable.
    tablas.append(fTabla(QStringLiteral("ContadorBaja"), Tablas,
                         {cT("Explotacion", 2), cT("Anio", 4), cT("UltGuiaBaj", 18)},
                         {"Explotacion", "Anio"}, QStringLiteral("Explotacion")));
    // The counters are text, not numbers, so they must be converted before adding to them or
    // comparing them: as text, "10" sorts before "9". ContaCerti here is a column; the table of
    // the same name is declared next.
    tablas.append(fTabla(QStringLiteral("TramosAltBaja"), Tablas,
                         {cT("Explotacion", 2), cT("ContaAlta", 5), cT("ContaBaja", 5),
                          cT("ContaReten", 5).despues(), cT("ContaCerti", 5).ini("0").despues(),
                          cT("MesesMinBaja", 5).ini("0").despues(),
                          cT("MesesMinAlta", 5).ini("0").despues()},
                         {"Explotacion"}, QStringLiteral("Explotacion")));
    {
        // One row per farm. UltCerVeter begins as "00000", five zeros filling the whole width,
        // whereas the counters of TramosAltBaja begin as a plain "0"; the two forms are different
        // texts even though both stand for zero.
        clsTablaDecl t = fTabla(QStringLiteral("ContaCerti"), Tablas,
                                {cT("Explotacion", 2), cT("UltCerti", 5),
                                 cT("UltCerVeter", 5).ini("00000").despues()},
                                {"Explotacion"}, QStringLiteral("Explotacion"));
        // The catalogue text is replaced after fTabla has built the entry and before the append.
        // The order matters, because append stores a copy of t and a later change to t would not
        // reach the list.
        t.catalogo.camposIndice = QStringLiteral("Explotacion");  // written without the ';'
        tablas.append(t);
    }
    // Two tables of identical structure, differing only in name. Their key includes Anio, so each
    // farm has its own UltExpediente for every year in each of them. A column added here appears
    // in both.
    for (const char* nombre : {"ConExptesSacri", "ConExptesMa"}) {
        clsTablaDecl t = fTabla(QString::fromLatin1(nombre), Tablas,
                                {cT("Explotacion", 5), cT("Anio", 4), cT("UltExpediente", 18)},
                                {"Explotacion", "Anio"}, QStringLiteral("Explotacion"));
        // fTabla was given Explotacion as quick field, and this empties it again in the catalogue
        // entry only; key and columns stay as declared. Code that reads the quick field from the
        // catalogue must be ready to find none for these two tables.
        t.catalogo.campoRapido.clear();
        tablas.append(t);
    }

    // ---- shared-tables file: masters ----
    tablas.append(fTabla(QStringLiteral("Causas"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 40), cT("Abreviatura", 15),
                          cT("EsMuerte", 1).ini("N").despues()},
                         {"Codigo"}, QStringLiteral("Nombre")));
    tablas.append(fTabla(QStringLiteral("Claves"), Tablas,
                         {cT("Codigo", 10), cT("Nombre", 40), cT("Abreviatura", 15)}, {"Codigo"},
                         QStringLiteral("Nombre")));
    // The last four columns are figures in pairs, one ending in M and one in H. They have no
    // ini(), so a breed entered with only its code and name carries no declared starting figure
    // for them.
    tablas.append(fTabla(QStringLiteral("Razas"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 35), cT("Abreviatura", 16),
                          cD("GananciaM").despues(), cD("GananciaH").despues(),
                          cD("PesoSalidaM").despues(), cD("PesoSalidaH").despues()},
                         {"Codigo"}, QStringLiteral("Nombre")));
    // Both later columns have a declared starting value, "N" for seCertifica and "E" for
    // Ubicacion, so a row that gives neither still has a defined answer in each.
    tablas.append(fTabla(QStringLiteral("Procedencias"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 40), cT("Abreviatura", 15),
                          cT("seCertifica", 1).ini("N").despues(),
                          cT("Ubicacion", 1).ini("E").despues()},
                         {"Codigo"}, QStringLiteral("Nombre")));
    tablas.append(fTabla(QStringLiteral("Lotes"), Tablas,
                         {cT("Codigo", 4), cT("Nombre", 40), cT("Abreviatura", 15),
                          cT("Tolva", 4).despues()},
                         {"Codigo"}, QStringLiteral("Nombre")));
    tablas.append(fTabla(QStringLiteral("Mataderos"), Tablas,
                         {cT("Codigo", 3), cT("Nombre", 50), cT("Direccion1", 50),
                          cT("Direccion2", 50), cT("Poblacion", 35), cT("Provincia", 35),
                          cT("Cif_Matadero", 20), cT("Responsable", 50), cT("NumIdenFisc", 20),
                          cT("NumRegistro", 20), cT("CEA", 20).despues()},
                         {"Codigo"}, QStringLiteral("Nombre")));
    tablas.append(fTabla(QStringLiteral("Sacrificio"), Tablas, {cT("Codigo", 4), cT("Nombre", 40)},
                         {"Codigo"}, QStringLiteral("Nombre")));
    tablas.append(fTabla(QStringLiteral("Clientes"), Tablas,
                         {cT("Codigo", 3), cT("Nombre", 100), cT("Direccion1", 35),
                          cT("Direccion2", 35), cT("C_Postal", 35), cT("Poblacion", 25),
                          cT("Provincia", 20), cT("Cif_Matadero", 20), cT("Responsable", 35),
                          cT("Idioma", 3), cT("Moneda", 3), cT("Pais", 35), cT("Email", 35),
                          cT("Telefono1", 25), cT("Telefono2", 25)},
                         {"Codigo"}, QStringLiteral("Nombre")));
    {
        clsTablaDecl t = fTabla(QStringLiteral("Paises"), Tablas, {cT("Codigo", 2), cT("Nombre", 35)},
                                {"Codigo"}, QStringLiteral("Nombre"));
        // No columnasSemilla is set for this table, nor for Provin and Monedas: their rows give
        // one value for each declared column, in the order of declaration. Adding or reordering
        // columns here therefore calls for the same change in the function that builds the rows.
        t.semillas = fPaises();
        tablas.append(t);
    }
    {
        // The name column is called Provincia rather than Nombre, and the quick field follows it.
        // Code that treats the masters alike cannot assume that a Nombre column exists.
        clsTablaDecl t = fTabla(QStringLiteral("Provin"), Tablas,
                                {cT("Codigo", 2), cT("Provincia", 35)}, {"Codigo"},
                                QStringLiteral("Provincia"));
        t.semillas = fProvincias();
        tablas.append(t);
    }
    // A postal code alone does not identify a row. Pais separates equal codes of different
    // countries, and SubCodPos, a single character, separates several places that share one code
    // within a country. All three are needed to fetch exactly one Poblacion.
    tablas.append(fTabla(QStringLiteral("CodPos"), Tablas,
                         {cT("Pais", 2), cT("Codigo", 12), cT("SubCodPos", 1), cT("Poblacion", 35),
                          cT("Provincia", 35)},
                         {"Pais", "Codigo", "SubCodPos"}, QStringLiteral("Poblacion")));
    tablas.append(fTabla(QStringLiteral("AbrePost"), Tablas,
                         {cT("Codigo", 2), cT("Descripcion", 35)}, {"Codigo"},
                         QStringLiteral("Descripcion")));
    {
        clsTablaDecl t = fTabla(QStringLiteral("Monedas"), Tablas,
                                {cT("Codigo", 3), cT("Nombre", 35), cT("Simbolo", 10)}, {"Codigo"},
                                QStringLiteral("Nombre"));
        t.semillas = fMonedas();
        tablas.append(t);
    }
    // The start date is part of the key, so a tax code keeps one row per period. If code "01"
    // changes its rate in July, a second "01" row with the July date joins the first. A search by
    // Codigo alone can return several rows; the one that applies has the latest FecIniVig not
    // after the date in question.
    tablas.append(fTabla(QStringLiteral("TipoImp"), Tablas,
                         {cT("Codigo", 2), cF("FecIniVig"), cT("Descripcion", 35),
                          cT("ClaseImp", 1), cD("Tipo"), cD("Recargo"), cD("Refraccion"),
                          cT("Deducible", 1)},
                         {"Codigo", "FecIniVig"}, QStringLiteral("Descripcion")));

    // Marks the tables from primera to the end of the list, which are exactly those appended
    // above. A table appended after this loop would stay unmarked.
    for (int i = primera; i < tablas.size(); ++i) tablas[i].base = true;
}
