/*
 * Holds the catalogue of menu commands: for each numeric id, what it opens or does, under which
 * title and behind which guard. Three small builders fill the rows, one for table listings, one
 * for named windows and one for commands that do their own work. The table is built on first use
 * and then stays unchanged, with a hash from id to row position built over it. A caller finds its
 * row by id and, for a table listing, passes that row on to get the SELECT text. Guards,
 * connections and single-instance marks are only recorded here; acting on them is left to whoever
 * reads the row.
 */
#include "shell/TablaComandos.h"

#include <QHash>

#include "common/Rutinas.h"

namespace {

// Builds the row of a table listing. It has no default arguments, so each row spells out all nine
// values in order. The two adjacent bools are easy to swap without a compiler complaint: the first
// limits the listing to one farm, the second asks for distinct rows. Row 1169 passes true, false
// and is filtered by farm; row 1248 passes false, true and drops repeated rows instead.
clsDestinoComando G(long id, const char* tabla, const QString& listado, ConexionComando conexion,
                    const QString& titulo, const char* columnas, bool deLaExplotacion,
                    bool distintas, GuardaComando guarda) {
    // Fields not assigned below, such as unicaInstancia, keep whatever clsDestinoComando gives a
    // new object. The same holds in the other two builders, so a field added to the class needs a
    // look at all three.
    clsDestinoComando c;
    c.id = id;
    c.tipo = TipoComando::Generico;
    // Listings share one window, so its name comes from a function and not from the row. What
    // tells one listing from another is the table, the columns and the title.
    c.ventana = fVentanaGenerica();
    // fromLatin1 takes each byte as one character, which suits the plain ASCII names of tables,
    // columns and windows. Titles have accents and therefore arrive as QString literals; a UTF-8
    // "ó" sent through here would turn into two wrong characters.
    c.tabla = QString::fromLatin1(tabla);
    c.listado = listado;
    // Tells which database holds the table. fCriterioGenerico does not put it in the SQL, so the
    // code that runs the query has to pick the connection from this field.
    c.conexion = conexion;
    c.titulo = titulo;
    // Goes into the SELECT as written, so it is either "*" or a comma-separated list of real
    // columns. An explicit list also fixes the order of the columns: row 1207 uses it to bring
    // Empresa to the front.
    c.columnas = QString::fromLatin1(columnas);
    // Set this only for a table that has an IdExp column, because fCriterioGenerico filters on
    // that name. The rows that set it all use the Fiches connection, but the reverse does not
    // hold: 1159 and 1174 are on Fiches and list every farm.
    c.deLaExplotacion = deLaExplotacion;
    c.distintas = distintas;
    c.guarda = guarda;
    return c;
}

// Builds the row of a command that opens a window of its own. Most rows need only the id, the
// window and the title. Since the single-instance mark comes last, a row that wants it must write
// the guard too, as 1075 does with GuardaComando::Ninguna. The table, column and connection fields
// are not assigned, so such a row is no input for fCriterioGenerico.
clsDestinoComando V(long id, const char* ventana, const QString& titulo,
                    GuardaComando guarda = GuardaComando::Ninguna, bool unica = false) {
    clsDestinoComando c;
    c.id = id;
    c.tipo = TipoComando::Ventana;
    // The window is named by text, so the compiler cannot check it. A renamed window must be
    // changed here by hand, or the row keeps pointing to the old name.
    c.ventana = QString::fromLatin1(ventana);
    c.titulo = titulo;
    c.guarda = guarda;
    // Independent of the guard. Row 1053 has both PantallasAbiertas and a single instance, 1199
    // has the same guard without the single instance, and 1076 is single with no guard.
    c.unicaInstancia = unica;
    return c;
}

// A command that does its own work; for a few the window it opens is named for the bars
// (the window that must exist for the command to be offered).
clsDestinoComando P(long id, GuardaComando guarda = GuardaComando::Ninguna,
                    const char* ventana = "") {
    // Neither title nor table is assigned for this kind of row. Code that shows a title or builds
    // a listing should look at tipo first and not count on those fields.
    clsDestinoComando c;
    c.id = id;
    c.tipo = TipoComando::Propio;
    c.guarda = guarda;
    // Left empty by most of these rows; 1046 and 1119 are the ones that name a window. An empty
    // name here means that the row ties the command to no window.
    c.ventana = QString::fromLatin1(ventana);
    return c;
}

// Builds the whole table by value, in the order written. Rows are grouped by kind and not sorted
// by id, and nothing depends on their order, because fBuscaComando works out the positions itself.
// To add a command, put one row anywhere in the list with an id not yet used. The id is the only
// key: titles do repeat, for example "Entrada por Compras." in both 1077 and 1250.
QVector<clsDestinoComando> fConstruyeTabla() {
    return {
    G(1042, "SACRIFICIO", QStringLiteral("LLinSacr"), ConexionComando::Tablas, QStringLiteral("Lineas de Sacrificio"), "*", false, false, GuardaComando::Ninguna),
    G(1043, "TipoImp", QStringLiteral("LTipImp"), ConexionComando::Tablas, QStringLiteral("Tipo de Impuestos"), "*", false, false, GuardaComando::Ninguna),
    G(1048, "Usuarios", QStringLiteral("LUsuario"), ConexionComando::Empresas, QStringLiteral("Usuarios"), "*", false, false, GuardaComando::Ninguna),
    G(1049, "Paises", QStringLiteral("LPaises"), ConexionComando::Tablas, QStringLiteral("Paises"), "*", false, false, GuardaComando::Ninguna),
    G(1050, "AbrePost", QStringLiteral("LabrePos"), ConexionComando::Tablas, QStringLiteral("Abreviaturas Postales"), "*", false, false, GuardaComando::Ninguna),
    G(1051, "Provin", QStringLiteral("LProvin"), ConexionComando::Tablas, QStringLiteral("Provincias"), "*", false, false, GuardaComando::Ninguna),
    G(1052, "CodPos", QStringLiteral("LCodPos"), ConexionComando::Tablas, QStringLiteral("Codigos Postales"), "*", false, false, GuardaComando::Ninguna),
    G(1054, "Clientes", QStringLiteral("LCliente"), ConexionComando::Tablas, QStringLiteral("Clientes"), "*", false, false, GuardaComando::ClaveAcceso),
    G(1055, "Mataderos", QStringLiteral("LMatader"), ConexionComando::Tablas, QStringLiteral("Mataderos"), "*", false, false, GuardaComando::Ninguna),
    G(1056, "Razas", QStringLiteral("LRazas"), ConexionComando::Tablas, QStringLiteral("Razas"), "*", false, false, GuardaComando::Ninguna),
    G(1057, "Lotes", QStringLiteral("LLotes"), ConexionComando::Tablas, QStringLiteral("Corrales"), "*", false, false, GuardaComando::Ninguna),
    G(1058, "Claves", QStringLiteral("LClaves"), ConexionComando::Tablas, QStringLiteral("Tipos de Claves"), "*", false, false, GuardaComando::Ninguna),
    G(1059, "Causas", QStringLiteral("LCausas"), ConexionComando::Tablas, QStringLiteral("Causas de Alta/Baja"), "*", false, false, GuardaComando::Ninguna),
    G(1060, "Procedencias", QStringLiteral("LProcede"), ConexionComando::Tablas, QStringLiteral("Procedencias/Destinos"), "*", false, false, GuardaComando::Ninguna),
    G(1061, "Proveedor", QStringLiteral("LProvee"), ConexionComando::Tablas, QStringLiteral("Proveedores"), "*", false, false, GuardaComando::Ninguna),
    G(1062, "Fabricante", QStringLiteral("LFabricante"), ConexionComando::Tablas, QStringLiteral("Fabricantes"), "*", false, false, GuardaComando::Ninguna),
    G(1063, "producto", QStringLiteral("LProduCondi"), ConexionComando::Tablas, QStringLiteral("Productos"), "*", false, false, GuardaComando::Ninguna),
    G(1095, "Destinatario", QStringLiteral("LDestinatario"), ConexionComando::Tablas, QStringLiteral("Destinatarios de la Produccion"), "*", false, false, GuardaComando::Ninguna),
    G(1096, "TipoProd", QStringLiteral("LTipoProd"), ConexionComando::Tablas, QStringLiteral("Tipos de Produccion"), "*", false, false, GuardaComando::Ninguna),
    G(1097, "Biocida", QStringLiteral("LBiocida"), ConexionComando::Tablas, QStringLiteral("Biocidas"), "*", false, false, GuardaComando::Ninguna),
    G(1127, "AbOrganico", QStringLiteral("LAbonoOrg"), ConexionComando::Tablas, QStringLiteral("Abonos Organicos"), "*", false, false, GuardaComando::Ninguna),
    G(1067, "TramosAltBaja", QStringLiteral("Ltramos"), ConexionComando::Tablas, QStringLiteral("Tramos de Verificacion"), "*", false, false, GuardaComando::Ninguna),
    G(1128, "PesoMaximo", QString(), ConexionComando::Tablas, QStringLiteral("Pesos Maximos"), "*", false, false, GuardaComando::Ninguna),
    G(1131, "GrupoRetencion", QStringLiteral("LGruRete"), ConexionComando::Tablas, QStringLiteral("Grupos Retencion de Sacrificio"), "*", false, false, GuardaComando::Ninguna),
    // every farm's groups, the farm in the first column: the farm column of the table is its last
    G(1207, "GrupoPrimaSacri", QStringLiteral("LGrupoSa"), ConexionComando::Tablas, QStringLiteral("Grupos Primas de Sacrificio"), "Empresa, Codigo, MesDesde, MesHasta, Descripcion, Abreviatura", false, false, GuardaComando::Ninguna),
    G(1084, "Medicamentos", QStringLiteral("LMedica"), ConexionComando::Tablas, QStringLiteral("Medicamentos"), "*", false, false, GuardaComando::Ninguna),
    G(1085, "naturaleza", QStringLiteral("LNaturaleza"), ConexionComando::Tablas, QStringLiteral("Naturaleza de Medicamentos"), "*", false, false, GuardaComando::Ninguna),
    G(1124, "Veterinarios", QStringLiteral("LVeter"), ConexionComando::Tablas, QStringLiteral("Veterinarios"), "*", false, false, GuardaComando::Ninguna),
    G(1159, "CodAsoc", QStringLiteral("LCodAso"), ConexionComando::Fiches, QStringLiteral("Codigo Asociados"), "*", false, false, GuardaComando::Ninguna),
    G(1169, "GastoComun", QStringLiteral("LGastoComun"), ConexionComando::Fiches, QStringLiteral("Gastos de entrada"), "*", true, false, GuardaComando::Ninguna),
    G(1170, "GastoVariable", QStringLiteral("LGastoVariable"), ConexionComando::Fiches, QStringLiteral("Gastos Constantes Animal/Dia"), "*", true, false, GuardaComando::Ninguna),
    G(1171, "GastoExtraordinario", QStringLiteral("LGastoExtra"), ConexionComando::Fiches, QStringLiteral("Gastos por fecha"), "*", true, false, GuardaComando::Ninguna),
    G(1174, "CabeSali", QString(), ConexionComando::Fiches, QStringLiteral("Salidas de Animales"), "*", false, false, GuardaComando::Ninguna),
    G(1184, "Parametros", QStringLiteral("LParametros"), ConexionComando::Tablas, QStringLiteral("Parametros para certificacion"), "*", false, false, GuardaComando::Ninguna),
    G(1187, "ParamPliego", QString(), ConexionComando::Tablas, QStringLiteral("Parametros para Pliegos de certificacion"), "*", false, false, GuardaComando::Ninguna),
    G(1225, "TipEnfermedades", QStringLiteral("LTipEnferme"), ConexionComando::Tablas, QStringLiteral("Tipo de Enfermedades"), "*", false, false, GuardaComando::Ninguna),
    G(1230, "GestorResi", QStringLiteral("LGestor"), ConexionComando::Tablas, QStringLiteral("Gestor de Residuos / Punto de Recogida Autorizada"), "*", false, false, GuardaComando::Ninguna),
    G(1231, "NaturalezaSalidas", QStringLiteral("LNatuSali"), ConexionComando::Tablas, QStringLiteral("Naturaleza Salida de Subproductos no Destinados a Consumo Humano"), "*", false, false, GuardaComando::Ninguna),
    G(1233, "Operador", QStringLiteral("LOperador"), ConexionComando::Tablas, QStringLiteral("Operadores Exportadores"), "*", false, false, GuardaComando::Ninguna),
    G(1239, "CentrosApli", QStringLiteral("LCentros"), ConexionComando::Tablas, QStringLiteral("Centros de Aplicacion de Deyecciones Ganaderas"), "Codigo, Nombre, Localidad, Provincia, Responsable", false, false, GuardaComando::Ninguna),
    // the plots listed are the working farm's, the only ones its record window opens and numbers
    G(1240, "TiposDisponibilidad", QStringLiteral("LAnexoIII"), ConexionComando::Fiches, QStringLiteral("Tipos de disponibilidad de superficie agricola"), "*", true, false, GuardaComando::Ninguna),
    G(1245, "Tolvas", QStringLiteral("LTolvas"), ConexionComando::Tablas, QStringLiteral("Tolvas"), "*", false, false, GuardaComando::Ninguna),
    G(1248, "GrupoMed", QStringLiteral("LGrupoMed"), ConexionComando::Tablas, QStringLiteral("Grupo de Medicamentos"), "Codigo, Descripcion", false, true, GuardaComando::Ninguna),
    G(1249, "Granjas", QStringLiteral("LGranjas"), ConexionComando::Tablas, QStringLiteral("Granjas de Animales"), "*", false, false, GuardaComando::Ninguna),
    G(1253, "TipoProv", QStringLiteral("LTipoProv"), ConexionComando::Tablas, QStringLiteral("Tipo de Proveedores"), "*", false, false, GuardaComando::Ninguna),
    G(1254, "RazaTra", QStringLiteral("LRazasTra"), ConexionComando::Tablas, QStringLiteral("Razas de Trabajo"), "*", false, false, GuardaComando::Ninguna),
    G(1255, "TipoAnimal", QStringLiteral("LTipoAnimal"), ConexionComando::Tablas, QStringLiteral("Tipo de Animales"), "*", false, false, GuardaComando::Ninguna),
    G(1257, "GrupoGastos", QStringLiteral("LGrupoGasto"), ConexionComando::Fiches, QStringLiteral("Grupos de Gastos"), "*", true, false, GuardaComando::Ninguna),
    G(1258, "SubGrupoGastos", QStringLiteral("LSubGrupoGasto"), ConexionComando::Fiches, QStringLiteral("Subgrupo de Gastos/Ingresos"), "*", true, false, GuardaComando::Ninguna),
    G(1259, "IngresosFecha", QStringLiteral("LIngreso"), ConexionComando::Fiches, QStringLiteral("Ingresos por fecha"), "*", true, false, GuardaComando::Ninguna),
    G(1261, "TipoPienso", QStringLiteral("LTipPienso"), ConexionComando::Tablas, QStringLiteral("Tipo de Piensos"), "*", false, false, GuardaComando::Ninguna),
    G(1263, "TipoCanal", QStringLiteral("LTipoCanal"), ConexionComando::Tablas, QStringLiteral("Tipo de Canales"), "*", false, false, GuardaComando::Ninguna),
    G(1280, "IngresoConstante", QStringLiteral("LIngresoC"), ConexionComando::Fiches, QStringLiteral("Ingresos Constantes Animal/Dia"), "*", true, false, GuardaComando::Ninguna),
    G(1284, "Laboratorios", QStringLiteral("LLaboratorios"), ConexionComando::Tablas, QStringLiteral("Laboratorios"), "*", false, false, GuardaComando::Ninguna),
    G(1285, "ViasAdmin", QStringLiteral("LViasAdmin"), ConexionComando::Tablas, QStringLiteral("Vias de administración del medicamento"), "*", false, false, GuardaComando::Ninguna),
    G(1295, "Monedas", QStringLiteral("LMonedas"), ConexionComando::Tablas, QStringLiteral("Monedas"), "*", false, false, GuardaComando::Ninguna),

    V(1181, "frmGenCerti", QStringLiteral("Generación Programa de Certificación de Carne")),
    V(1182, "frmConsCertAlt", QStringLiteral("Consulta de Certificados de Alta.")),
    V(1183, "frmConsCertBaj", QStringLiteral("Consulta de Certificados de Baja")),
    V(1185, "frmLisCerti", QStringLiteral("Listado Selectivo de Certificaciones")),
    V(1190, "frmCertiVald", QStringLiteral("Captura Certificación (Valdora).")),
    V(1191, "frmGenCerVeter", QStringLiteral("Generación Informe Veterinario")),
    V(1192, "frmConsVeter", QStringLiteral("Consulta de Informes a Veterinario")),
    V(1193, "frmOpenExcel", QStringLiteral("Apertura de Ficheros Excel")),
    V(1194, "frmCetiComunica", QStringLiteral("INSCRIPCIONES AUTOMATICAS")),
    V(1208, "frmExporExcel", QStringLiteral("Exportación datos a Excel")),
    V(1188, "frmGenAyuPliego", QStringLiteral("Generación Ayudas a la PAC.")),
    V(1189, "frmConsAyuPAC", QStringLiteral("Consultas Ayudas a la PAC")),
    V(1146, "frmConsCenso", QStringLiteral("Consultas de Censo Actual.")),
    V(1147, "frmConsCensoRetro", QStringLiteral("Consulta de Censo Retroactivo.")),
    V(1148, "frmConsGuias", QStringLiteral("Consultas de Guias")),
    V(1149, "frmConsCrotal", QStringLiteral("Consulta de Crotales")),
    V(1150, "AListGan", QStringLiteral("Listados Varios de Ganado.")),
    V(1151, "ALisHist", QStringLiteral("Listados Varios de Histórico de Ganado")),
    V(1152, "ALisEsta", QStringLiteral("Estadisticas Comparativas.")),
    V(1153, "frmConsHist", QStringLiteral("Consultas de Historico.")),
    V(1172, "frmCapGastExtra", QStringLiteral("Capturas de gastos, ingresos y pesos de entrada/salida")),
    V(1173, "frmConsGastosEstruc", QStringLiteral("Consulta  Gastos/Ingresos")),
    V(1130, "APrimSac", QStringLiteral("Solicitud de Prima Especial por Sacrificio de Animales")),
    V(1139, "ALisAlBa", QStringLiteral("Control Ganado Alta y Baja.")),
    V(1140, "ALisLote", QStringLiteral("Control Ganado por Corrales.")),
    V(1141, "CPrimSac", QStringLiteral("Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio")),
    V(1142, "frmLisPrimSacCalidad", QStringLiteral("Solicitud de Prima Especial por Sacrificio de Animales Carne de Calidad")),
    V(1143, "frmConsPrimSacCalidad", QStringLiteral("Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio Carne de Calidad")),
    V(1164, "frmConsMadres", QStringLiteral("Consulta de Madres")),
    V(1165, "frmActualiz", QStringLiteral("Actualización Madres-Crias")),
    V(1157, "frmPropieMadres", QStringLiteral("Parámetros de Madres.")),
    V(1158, "frmMantMadres", QStringLiteral("Mantenimiento de Vacas Nodrizas")),
    V(1161, "frmLisCod", QStringLiteral("Listado de Madres/Crias")),
    V(1162, "frmLisAsoc", QStringLiteral("Listado de Códigos Asociados")),
    V(1163, "frmLisParto", QStringLiteral("Listado de Madres con mas de 10 Meses sin Parir.")),
    V(1077, "AAltComp", QStringLiteral("Entrada por Compras.")),
    V(1078, "AActComp", QStringLiteral("Actuliazción de Compras/entradas....")),
    V(1136, "ATrasLot", QStringLiteral("Traspaso Entre Corrales")),
    V(1137, "ATrasExp", QStringLiteral("Traspaso entre Explotaciones.")),
    V(1079, "ABajas", QStringLiteral("Salidas por D.S.O.A.")),
    V(1133, "CHistAnexoXI", QStringLiteral("Historico Anexo XI")),
    V(1134, "AActuBaj", QStringLiteral("Factura de Venta. (Actualización de Salida de Ganado).")),
    V(1176, "frmAnota", QStringLiteral("Inserción Masivas de Observaciones.")),
    V(1177, "frmM90", QStringLiteral("Comunicación con Terminal M90/PT 630")),
    V(1178, "frmMuesM90", QStringLiteral("Ficheros Recepcionados.......")),
    V(1179, "frmBorRecuFic", QStringLiteral("Recuperación/Borrado de ficheros")),
    V(1098, "frmConsOriMedPro", QStringLiteral("Consultas de Origen de Medios para la Producción.")),
    V(1099, "frmConsDesPro", QStringLiteral("Consultas de Destino de la Produccion.")),
    V(1100, "frmConsRegProBio", QStringLiteral("Consultas de Registro de Productos Biocidas.")),
    V(1101, "frmConsRegFerti", QStringLiteral("Consultas de Registro de Fertilización.")),
    V(1086, "frmCapTratMasivos", QStringLiteral("Captura de tratamientos Masivos")),
    V(1110, "frmConsTratamIndiv", QStringLiteral("Maestro de Tratamientos (individual)")),
    V(1113, "frmListaLibroTra", QStringLiteral("Listar Libro Tratamientos")),
    V(1125, "frmConsRecetasIndv", QStringLiteral("Maestro de Recetas")),
    V(1144, "frmConstTratam", QStringLiteral("Consulta de Tratamientos")),
    V(1116, "frmCopia", QStringLiteral("Generar Copia de Seguridad.")),
    V(1117, "frmUtilBd", QStringLiteral("Reparación de Bases de Datos.")),
    V(1200, "frmBorGuia", QStringLiteral("Borrado de Guia Alta/Baja")),
    V(1201, "frmCompFecha", QStringLiteral("Comprobación de HistGana")),
    V(1202, "AregHist", QStringLiteral("Regeneración de Histórico.......")),
    V(1203, "frmRegFechasHist", QStringLiteral("Regeneración de Fechas en Histórico")),
    V(1204, "UtilCoPr", QStringLiteral("Generación de Contadores para Primas")),
    V(1205, "LibroCOK", QStringLiteral("Comprobación de la Corrección del Libro.")),
    V(1206, "frmMail", QStringLiteral("Envio E-mail.")),
    V(1241, "frmCapPesadas", QString()),
    V(1242, "frmConsPesadas", QStringLiteral("Consulta de Pesadas y Piensos")),
    V(1246, "frmConsulTolvas", QStringLiteral("Consulta Consumo Tolvas")),
    V(1256, "frmCapRomaneo", QStringLiteral("Captura automática de romaneo")),
    V(1262, "frmConsTipoPienso", QStringLiteral("Consulta de Imputación de Piensos")),
    V(1282, "frmEnlaceExpert", QStringLiteral("Enlace con Partonova")),
    V(1281, "frmConsTratamientos", QStringLiteral("Consulta de Tratamientos Administrados")),
    V(1226, "frmCapEnfMasivas", QStringLiteral("Captura de enfermedades Masivas")),
    V(1227, "frmConstEnfermedades", QStringLiteral("Consulta de Enfermedades")),
    V(1260, "frmConsEstructuraGastos", QStringLiteral("Estructura de Gastos")),
    V(1268, "frmTrasEstruc", QStringLiteral("Traspaso de Estructuras de Costes.")),
    V(1272, "frmConsGastosTemporales", QStringLiteral("Mantenimiento Gastos Temporales")),
    V(1273, "frmConsIngresosTemporales", QStringLiteral("Mantenimiento Ingresos Temporales")),
    V(1269, "frmConsLiquidaciones", QStringLiteral("Consulta de Liquidaciones")),
    V(1271, "frmConsModiGastos", QStringLiteral("Consulta y Modificacion de Gastos e Ingresos")),
    V(1216, "frmConsComunica", QStringLiteral("Consulta de Comunicaciones")),
    V(1218, "frmConsDocCadAlimen", QStringLiteral("Historico Documentos Cadena Alimentaria")),
    V(1222, "frmConsCompras", QStringLiteral("Consultas de Compras de Alimentos (Excepto Piensos Medicamentados)")),
    V(1223, "frmConsCompraMedica", QStringLiteral("Consultas de Hoja de Medicamentos y Piensos Medicamentosos")),
    V(1224, "frmConsIncidencias", QStringLiteral("Consultas de Hoja de Incidencias")),
    V(1229, "frmConsGestionResi", QStringLiteral("Consultas de Hoja de Gestión de Residuos de Medicamentos")),
    V(1232, "frmConsSalidaSubpro", QStringLiteral("Consultas Salidas de Subproductos no Destinados al Consumo Humano (Excepto Cadáveres)")),
    V(1212, "frmEnvioDatos", QStringLiteral("ENVIO DE DATOS")),
    V(1213, "frmRecibirDatos", QStringLiteral("RECIBIR DATOS")),
    V(1221, "frmFechas", QStringLiteral("Cruce de partidas")),
    V(1250, "frmAltaGranja", QStringLiteral("Entrada por Compras.")),
    V(1234, "frmListSalida", QStringLiteral("Listado Estimacion Salida Ganado.")),
    V(1247, "frmConsPesosSalida", QStringLiteral("Consulta de Pesos Salida")),
    V(1220, "frmLisMuertes", QStringLiteral("Listado de Bajas")),
    V(1270, "frmConsExistencias", QStringLiteral("Existencias por granjas")),
    V(1215, "frmGenComuMontaraz", QStringLiteral("Exportación datos a Excel")),
    V(1211, "ADatInte", QStringLiteral("Datos para Interfaces")),
    // Windows with a guard or a single instance.
    V(1053, "frmConsExplota", QStringLiteral("Maestro de Explotaciones"),
      GuardaComando::PantallasAbiertas, true),
    V(1074, "Aturno", QStringLiteral("Elección Empresa de Trabajo"),
      GuardaComando::PantallasAbiertas, true),
    V(1198, "frmRestau", QStringLiteral("Restauración de Copias de Seguridad"),
      GuardaComando::PantallasAbiertas, true),
    // the roll-back rewrites the census, the book and the registers under every open window
    V(1199, "frmRetro", QStringLiteral("Retrodecer Bases de Datos."), GuardaComando::PantallasAbiertas),
    V(1075, "fGanado", QString(), GuardaComando::Ninguna, true),
    V(1076, "frmHistor", QString(), GuardaComando::Ninguna, true),
    V(1112, "frmLibroTratam", QString(), GuardaComando::Net),
    V(1118, "frmRegContaLibroTra", QString(), GuardaComando::Net),
    V(1135, "frmConsFactura", QString(), GuardaComando::ClaveAcceso),

    // Commands with their own behaviour.
    P(1044), P(1045), P(1046, GuardaComando::Ninguna, "frmAcercaDe"), P(1047),
    P(1114), P(1115),
    P(1119, GuardaComando::Ninguna, "ARegConta"),
    P(1138), P(1154), P(1195), P(1196),
    P(1236), P(1237), P(1244), P(1278), P(1279),
    P(1286, GuardaComando::Net),
    P(1289, GuardaComando::ClaveAcceso), P(1293, GuardaComando::ClaveAcceso),
    P(1292, GuardaComando::ClaveAccesoFija),
    P(1287), P(1288), P(1291), P(1294),
    };
}

}  // namespace

// Gives the one shared table. The reference stays good until the program ends, and being const it
// cannot be grown or reordered, which is what lets fBuscaComando hand out pointers into it.
const QVector<clsDestinoComando>& fTablaComandos() {
    // A static local is filled on the first call and not at program start, so fVentanaGenerica is
    // not called before somebody asks for the table. Since C++11 two threads arriving together
    // still build it once.
    static const QVector<clsDestinoComando> tabla = fConstruyeTabla();
    return tabla;
}

// Finds the row of a command id, or nullptr when the table has none, so the caller must test the
// result before using it. The pointer leads into the shared table: it must not be deleted, and it
// may be kept for the life of the program. For 1048 the hash gives position 2, the third row,
// which is the Usuarios listing.
const clsDestinoComando* fBuscaComando(long id) {
    // The lambda is called on the spot and its result kept, so the table is walked only on the
    // first search. Later calls cost one hash lookup. It calls fTablaComandos itself, which makes
    // sure the rows exist before they are indexed, whichever function the program calls first.
    static const QHash<long, int> indice = [] {
        QHash<long, int> h;
        const auto& t = fTablaComandos();
        // The hash keeps positions and not copies of the rows. If an id were listed twice, the
        // earlier row would win and the later one could not be reached by id; a bare insert would
        // do the opposite, since QHash replaces the value of a key it already has.
        for (int i = 0; i < t.size(); ++i)
            if (!h.contains(t[i].id)) h.insert(t[i].id, i);
        return h;
    }();
    const auto it = indice.constFind(id);
    // The iterator yields the position, which is then used on the shared table. Taking the address
    // is sound because fTablaComandos returns a reference to the static vector; with a vector
    // returned by value the pointer would dangle at once.
    return it == indice.constEnd() ? nullptr : &fTablaComandos()[*it];
}

// Writes the SELECT of a listing row. Row 1248 gives "Select Distinct Codigo, Descripcion from
// GrupoMed", and row 1169 with farm 07 gives "Select * from GastoComun where IdExp = '07'". There
// is no order clause, so the order of the rows is up to the database.
QString fCriterioGenerico(const clsDestinoComando& c, const QString& explotacion) {
    QString sql = QStringLiteral("Select ");
    // Distinct works on the whole list of columns, not on the first one: two rows with the same
    // Codigo but different Descripcion both stay in the listing.
    if (c.distintas) sql += QStringLiteral("Distinct ");
    // Column list and table name are joined without quoting, so they have to come from the fixed
    // rows above and never from typed text. A table name with a blank or a reserved word would
    // need its own brackets in the row.
    sql += c.columnas + QStringLiteral(" from ") + c.tabla;
    // The farm code is a value, not a name, so it goes in as a quoted text literal. Rows without
    // the farm mark ignore explotacion altogether. With the mark, an empty code still adds the
    // condition and compares IdExp with an empty text; it does not widen the listing to every
    // farm.
    if (c.deLaExplotacion) sql += QStringLiteral(" where IdExp = ") + fEntreComillas(explotacion);
    return sql;
}
