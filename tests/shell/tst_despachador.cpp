// The menu dispatcher: every command id leads to its window or master table, the guards, and
// every command has its place in the shipped layout file.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "clsMensajesGuion.h"
#include "platform/clsConexionBD.h"
#include "platform/report/clsPlantillaInforme.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsInformePreparado.h"
#include "shell/Comandos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "shell/IAnfitrionComandos.h"
#include "shell/Inicio.h"
#include "shell/TablaComandos.h"
#include "shell/clsDisenoMenu.h"
#include "common/clsRegistroVentanas.h"

namespace {

// One expected command. The lambdas in fFilas fill it by position as an aggregate, so the order of
// the fields is part of the contract: a new field in the middle shifts every value after it.
// initTestCase, destinos, lugares and tablaCompleta read the same rows, each using the fields it
// needs.
struct clsFila {
    // The kind decides which checks apply: destinos_data leaves out 'P' rows, and destinos
    // compares the table fields for 'G' rows alone.
    char tipo;  // 'G' master table, 'V' window, 'P' own behaviour
    long id;
    // titulo is the text of the menu entry, not of the window. menu is the whole path, its levels
    // joined with " > ". Both are compared with the shipped layout character by character.
    QString titulo, menu;  // caption and menu of the command (empty: none given)
    // conexion holds one letter that destinos turns into a connection: "T" is gConTablas(), "F" is
    // gConFiches() and anything else is gConEmpresas(). ventana is the name under which the window
    // is registered, and is empty for 'P' rows.
    QString tabla, criterio, listado, conexion, tituloVentana, ventana;
};

// Builds the whole list anew on each call, always in the same order. The data functions depend on
// that: they pass an index, and the test calls fFilas() again and picks the row by it. There are
// 56 'G', 98 'V' and 31 'P' rows, 185 in all, and tablaCompleta needs that total to equal the size
// of the command table.
QVector<clsFila> fFilas() {
    QVector<clsFila> v;
    // The menu comes last among the arguments here but fourth in the struct, so the two orders
    // must not be confused. For 1042 the row becomes 'G', 1042, the caption "Lineas de
    // Sacrificio", the menu "Fichas > Fichas Standard", then table, query, listing, "T" and title.
    auto G = [&](long id, const QString& cap, const QString& tabla, const QString& crit,
                 const QString& lst, const char* con, const QString& tit, const QString& menu) {
        // All master tables share the one window frmGenerico. What tells them apart is the request
        // it receives, which is why destinos compares its fields.
        v.append({'G', id, cap, menu, tabla, crit, lst, QString::fromLatin1(con), tit,
                  QStringLiteral("frmGenerico")});
    };
    // The four table fields stay empty because such a window gets no table, and destinos does not
    // look at them for this kind.
    auto V = [&](long id, const QString& cap, const QString& ventana, const QString& tit,
                 const QString& menu) {
        v.append({'V', id, cap, menu, {}, {}, {}, {}, tit, ventana});
    };
    // The empty ventana makes initTestCase register nothing for the row. What these commands do
    // depends on region, password, settings or open windows, so the tests further down name their
    // ids directly.
    auto P = [&](long id, const QString& cap, const QString& menu) {
        v.append({'P', id, cap, menu, {}, {}, {}, {}, {}, {}});
    };
    G(1042, QStringLiteral("Lineas de Sacrificio"), QStringLiteral("SACRIFICIO"), QStringLiteral("Select * from SACRIFICIO"), QStringLiteral("LLinSacr"), "T", QStringLiteral("Lineas de Sacrificio"), QStringLiteral("Fichas > Fichas Standard"));
    // Caption and window title differ by one letter here. They are checked against different
    // sources, the caption against the layout in lugares and the title against the request in
    // destinos, so neither can be copied from the other.
    G(1043, QStringLiteral("Tipos de Impuestos"), QStringLiteral("TipoImp"), QStringLiteral("Select * from TipoImp"), QStringLiteral("LTipImp"), "T", QStringLiteral("Tipo de Impuestos"), QStringLiteral("Fichas > Fichas Standard"));
    // The one row with "E", and so the one that reaches the last branch of the connection choice
    // in destinos.
    G(1048, QStringLiteral("Usuarios"), QStringLiteral("Usuarios"), QStringLiteral("Select * from Usuarios"), QStringLiteral("LUsuario"), "E", QStringLiteral("Usuarios"), QStringLiteral("Fichas > Fichas Standard"));
    G(1049, QStringLiteral("Paises"), QStringLiteral("Paises"), QStringLiteral("Select * from Paises"), QStringLiteral("LPaises"), "T", QStringLiteral("Paises"), QStringLiteral("Fichas > Fichas Standard"));
    G(1050, QStringLiteral("Abreviaturas Postales"), QStringLiteral("AbrePost"), QStringLiteral("Select * from AbrePost"), QStringLiteral("LabrePos"), "T", QStringLiteral("Abreviaturas Postales"), QStringLiteral("Fichas > Fichas Standard"));
    G(1051, QStringLiteral("Provincias"), QStringLiteral("Provin"), QStringLiteral("Select * from Provin"), QStringLiteral("LProvin"), "T", QStringLiteral("Provincias"), QStringLiteral("Fichas > Fichas Standard"));
    G(1052, QStringLiteral("Codigos Postales"), QStringLiteral("CodPos"), QStringLiteral("Select * from CodPos"), QStringLiteral("LCodPos"), "T", QStringLiteral("Codigos Postales"), QStringLiteral("Fichas > Fichas Standard"));
    // This command asks for the access password before it opens. destinos therefore installs a
    // prompt that accepts, and clavesDeAcceso runs the same id with one that first refuses.
    G(1054, QStringLiteral("Clientes"), QStringLiteral("Clientes"), QStringLiteral("Select * from Clientes"), QStringLiteral("LCliente"), "T", QStringLiteral("Clientes"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1055, QStringLiteral("Mataderos"), QStringLiteral("Mataderos"), QStringLiteral("Select * from Mataderos"), QStringLiteral("LMatader"), "T", QStringLiteral("Mataderos"), QStringLiteral("Fichas > Fichas Comunes"));
    // The ampersand marks the shortcut letter of the menu entry and belongs to the expected text:
    // lugares compares the caption as the layout stores it, without removing the mark.
    G(1056, QStringLiteral("&Razas"), QStringLiteral("Razas"), QStringLiteral("Select * from Razas"), QStringLiteral("LRazas"), "T", QStringLiteral("Razas"), QStringLiteral("Fichas > Fichas Comunes"));
    // Caption and title are different words here, "&Lotes" in the menu and "Corrales" on the
    // window.
    G(1057, QStringLiteral("&Lotes"), QStringLiteral("Lotes"), QStringLiteral("Select * from Lotes"), QStringLiteral("LLotes"), "T", QStringLiteral("Corrales"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1058, QStringLiteral("C&Laves"), QStringLiteral("Claves"), QStringLiteral("Select * from Claves"), QStringLiteral("LClaves"), "T", QStringLiteral("Tipos de Claves"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1059, QStringLiteral("&Causas"), QStringLiteral("Causas"), QStringLiteral("Select * from Causas"), QStringLiteral("LCausas"), "T", QStringLiteral("Causas de Alta/Baja"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1060, QStringLiteral("&Procedencias/Destinos"), QStringLiteral("Procedencias"), QStringLiteral("Select * from Procedencias"), QStringLiteral("LProcede"), "T", QStringLiteral("Procedencias/Destinos"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1061, QStringLiteral("Proveedores"), QStringLiteral("Proveedor"), QStringLiteral("Select * from Proveedor"), QStringLiteral("LProvee"), "T", QStringLiteral("Proveedores"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1062, QStringLiteral("Fabricantes"), QStringLiteral("Fabricante"), QStringLiteral("Select * from Fabricante"), QStringLiteral("LFabricante"), "T", QStringLiteral("Fabricantes"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1063, QStringLiteral("Productos"), QStringLiteral("producto"), QStringLiteral("Select * from producto"), QStringLiteral("LProduCondi"), "T", QStringLiteral("Productos"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1095, QStringLiteral("Destinatarios"), QStringLiteral("Destinatario"), QStringLiteral("Select * from Destinatario"), QStringLiteral("LDestinatario"), "T", QStringLiteral("Destinatarios de la Produccion"), QStringLiteral("Fichas > Fichas Comunes"));
    // The accent is in the caption and not in the title. Since both comparisons are exact, accents
    // have to follow the layout and the command table respectively.
    G(1096, QStringLiteral("Tipos de Producción"), QStringLiteral("TipoProd"), QStringLiteral("Select * from TipoProd"), QStringLiteral("LTipoProd"), "T", QStringLiteral("Tipos de Produccion"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1097, QStringLiteral("Biocidas"), QStringLiteral("Biocida"), QStringLiteral("Select * from Biocida"), QStringLiteral("LBiocida"), "T", QStringLiteral("Biocidas"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1127, QStringLiteral("Abonos Orgánicos"), QStringLiteral("AbOrganico"), QStringLiteral("Select * from AbOrganico"), QStringLiteral("LAbonoOrg"), "T", QStringLiteral("Abonos Organicos"), QStringLiteral("Fichas > Fichas Comunes"));
    G(1067, QStringLiteral("Tramos para meses de Altas y Bajas"), QStringLiteral("TramosAltBaja"), QStringLiteral("Select * from TramosAltBaja"), QStringLiteral("Ltramos"), "T", QStringLiteral("Tramos de Verificacion"), QStringLiteral("Fichas > Fichas Auxiliares"));
    // An empty listing name is an expectation too: destinos then needs NomListado to be empty.
    // 1174 and 1187 are the other rows like this.
    G(1128, QStringLiteral("Pesos de Venta/Compra Máximos Admitidos"), QStringLiteral("PesoMaximo"), QStringLiteral("Select * from PesoMaximo"), QStringLiteral(""), "T", QStringLiteral("Pesos Maximos"), QStringLiteral("Fichas > Fichas Auxiliares"));
    G(1131, QStringLiteral("Grupos por Periodo de Retención"), QStringLiteral("GrupoRetencion"), QStringLiteral("Select * from GrupoRetencion"), QStringLiteral("LGruRete"), "T", QStringLiteral("Grupos Retencion de Sacrificio"), QStringLiteral("Fichas > Fichas Auxiliares > Grupos para Primas"));
    // The query is compared as text, so the order of the columns, the spaces and the capitals all
    // count. A query that returns the same rows but is written differently fails.
    G(1207, QStringLiteral("Grupos para Primas por Sacrificio"), QStringLiteral("GrupoPrimaSacri"), QStringLiteral("Select Empresa, Codigo, MesDesde, MesHasta, Descripcion, Abreviatura from GrupoPrimaSacri"), QStringLiteral("LGrupoSa"), "T", QStringLiteral("Grupos Primas de Sacrificio"), QStringLiteral("Fichas > Fichas Auxiliares > Grupos para Primas"));
    G(1084, QStringLiteral("Tabla de Medicamentos"), QStringLiteral("Medicamentos"), QStringLiteral("Select * from Medicamentos"), QStringLiteral("LMedica"), "T", QStringLiteral("Medicamentos"), QStringLiteral("Tratamientos"));
    G(1085, QStringLiteral("Naturaleza"), QStringLiteral("naturaleza"), QStringLiteral("Select * from naturaleza"), QStringLiteral("LNaturaleza"), "T", QStringLiteral("Naturaleza de Medicamentos"), QStringLiteral("Tratamientos"));
    G(1124, QStringLiteral("Veterinarios"), QStringLiteral("Veterinarios"), QStringLiteral("Select * from Veterinarios"), QStringLiteral("LVeter"), "T", QStringLiteral("Veterinarios"), QStringLiteral("Tratamientos"));
    G(1159, QStringLiteral("Códigos Asociados"), QStringLiteral("CodAsoc"), QStringLiteral("Select * from CodAsoc"), QStringLiteral("LCodAso"), "F", QStringLiteral("Codigo Asociados"), QStringLiteral("Madres > Fichas"));
    // The '07' in this query is the working farm that initTestCase puts into
    // gConfiguracion().Explotacion. Change one and the other must follow, here and in the other
    // rows that filter by IdExp.
    G(1169, QStringLiteral("Gastos Comunes"), QStringLiteral("GastoComun"), QStringLiteral("Select * from GastoComun where IdExp = '07'"), QStringLiteral("LGastoComun"), "F", QStringLiteral("Gastos de entrada"), QStringLiteral("Gastos/Beneficios > Tablas de Gastos"));
    G(1170, QStringLiteral("Gastos Variables"), QStringLiteral("GastoVariable"), QStringLiteral("Select * from GastoVariable where IdExp = '07'"), QStringLiteral("LGastoVariable"), "F", QStringLiteral("Gastos Constantes Animal/Dia"), QStringLiteral("Gastos/Beneficios > Tablas de Gastos"));
    G(1171, QStringLiteral("Gastos Extraordinarios"), QStringLiteral("GastoExtraordinario"), QStringLiteral("Select * from GastoExtraordinario where IdExp = '07'"), QStringLiteral("LGastoExtra"), "F", QStringLiteral("Gastos por fecha"), QStringLiteral("Gastos/Beneficios > Tablas de Gastos"));
    G(1174, QStringLiteral("Movimiento de Animales"), QStringLiteral("CabeSali"), QStringLiteral("Select * from CabeSali"), QStringLiteral(""), "F", QStringLiteral("Salidas de Animales"), QStringLiteral("Gastos/Beneficios"));
    G(1184, QStringLiteral("Parámetros par inscripción Altas/Bajas"), QStringLiteral("Parametros"), QStringLiteral("Select * from Parametros"), QStringLiteral("LParametros"), "T", QStringLiteral("Parametros para certificacion"), QStringLiteral("Certificadora"));
    G(1187, QStringLiteral("Parámetros Pliego de etiquetado facultativo de carne de vauno"), QStringLiteral("ParamPliego"), QStringLiteral("Select * from ParamPliego"), QStringLiteral(""), "T", QStringLiteral("Parametros para Pliegos de certificacion"), QStringLiteral("Certificadora > Ayudas en el ambito de la PAC"));
    // From here on the 'G' rows carry no caption or menu. For them lugares does not compare texts;
    // it asks only that an entry found in the menus has some caption and some menu.
    G(1225, QStringLiteral(""), QStringLiteral("TipEnfermedades"), QStringLiteral("Select * from TipEnfermedades"), QStringLiteral("LTipEnferme"), "T", QStringLiteral("Tipo de Enfermedades"), QStringLiteral(""));
    G(1230, QStringLiteral(""), QStringLiteral("GestorResi"), QStringLiteral("Select * from GestorResi"), QStringLiteral("LGestor"), "T", QStringLiteral("Gestor de Residuos / Punto de Recogida Autorizada"), QStringLiteral(""));
    G(1231, QStringLiteral(""), QStringLiteral("NaturalezaSalidas"), QStringLiteral("Select * from NaturalezaSalidas"), QStringLiteral("LNatuSali"), "T", QStringLiteral("Naturaleza Salida de Subproductos no Destinados a Consumo Humano"), QStringLiteral(""));
    G(1233, QStringLiteral(""), QStringLiteral("Operador"), QStringLiteral("Select * from Operador"), QStringLiteral("LOperador"), "T", QStringLiteral("Operadores Exportadores"), QStringLiteral(""));
    G(1239, QStringLiteral(""), QStringLiteral("CentrosApli"), QStringLiteral("Select Codigo, Nombre, Localidad, Provincia, Responsable from CentrosApli"), QStringLiteral("LCentros"), "T", QStringLiteral("Centros de Aplicacion de Deyecciones Ganaderas"), QStringLiteral(""));
    G(1240, QStringLiteral(""), QStringLiteral("TiposDisponibilidad"), QStringLiteral("Select * from TiposDisponibilidad where IdExp = '07'"), QStringLiteral("LAnexoIII"), "F", QStringLiteral("Tipos de disponibilidad de superficie agricola"), QStringLiteral(""));
    G(1245, QStringLiteral(""), QStringLiteral("Tolvas"), QStringLiteral("Select * from Tolvas"), QStringLiteral("LTolvas"), "T", QStringLiteral("Tolvas"), QStringLiteral(""));
    G(1248, QStringLiteral(""), QStringLiteral("GrupoMed"), QStringLiteral("Select Distinct Codigo, Descripcion from GrupoMed"), QStringLiteral("LGrupoMed"), "T", QStringLiteral("Grupo de Medicamentos"), QStringLiteral(""));
    G(1249, QStringLiteral(""), QStringLiteral("Granjas"), QStringLiteral("Select * from Granjas"), QStringLiteral("LGranjas"), "T", QStringLiteral("Granjas de Animales"), QStringLiteral(""));
    G(1253, QStringLiteral(""), QStringLiteral("TipoProv"), QStringLiteral("Select * from TipoProv"), QStringLiteral("LTipoProv"), "T", QStringLiteral("Tipo de Proveedores"), QStringLiteral(""));
    G(1254, QStringLiteral(""), QStringLiteral("RazaTra"), QStringLiteral("Select * from RazaTra"), QStringLiteral("LRazasTra"), "T", QStringLiteral("Razas de Trabajo"), QStringLiteral(""));
    G(1255, QStringLiteral(""), QStringLiteral("TipoAnimal"), QStringLiteral("Select * from TipoAnimal"), QStringLiteral("LTipoAnimal"), "T", QStringLiteral("Tipo de Animales"), QStringLiteral(""));
    G(1257, QStringLiteral(""), QStringLiteral("GrupoGastos"), QStringLiteral("Select * from GrupoGastos where IdExp = '07'"), QStringLiteral("LGrupoGasto"), "F", QStringLiteral("Grupos de Gastos"), QStringLiteral(""));
    G(1258, QStringLiteral(""), QStringLiteral("SubGrupoGastos"), QStringLiteral("Select * from SubGrupoGastos where IdExp = '07'"), QStringLiteral("LSubGrupoGasto"), "F", QStringLiteral("Subgrupo de Gastos/Ingresos"), QStringLiteral(""));
    G(1259, QStringLiteral(""), QStringLiteral("IngresosFecha"), QStringLiteral("Select * from IngresosFecha where IdExp = '07'"), QStringLiteral("LIngreso"), "F", QStringLiteral("Ingresos por fecha"), QStringLiteral(""));
    G(1261, QStringLiteral(""), QStringLiteral("TipoPienso"), QStringLiteral("Select * from TipoPienso"), QStringLiteral("LTipPienso"), "T", QStringLiteral("Tipo de Piensos"), QStringLiteral(""));
    G(1263, QStringLiteral(""), QStringLiteral("TipoCanal"), QStringLiteral("Select * from TipoCanal"), QStringLiteral("LTipoCanal"), "T", QStringLiteral("Tipo de Canales"), QStringLiteral(""));
    G(1280, QStringLiteral(""), QStringLiteral("IngresoConstante"), QStringLiteral("Select * from IngresoConstante where IdExp = '07'"), QStringLiteral("LIngresoC"), "F", QStringLiteral("Ingresos Constantes Animal/Dia"), QStringLiteral(""));
    G(1284, QStringLiteral(""), QStringLiteral("Laboratorios"), QStringLiteral("Select * from Laboratorios"), QStringLiteral("LLaboratorios"), "T", QStringLiteral("Laboratorios"), QStringLiteral(""));
    G(1285, QStringLiteral(""), QStringLiteral("ViasAdmin"), QStringLiteral("Select * from ViasAdmin"), QStringLiteral("LViasAdmin"), "T", QStringLiteral("Vias de administración del medicamento"), QStringLiteral(""));
    G(1295, QStringLiteral(""), QStringLiteral("Monedas"), QStringLiteral("Select * from Monedas"), QStringLiteral("LMonedas"), "T", QStringLiteral("Monedas"), QStringLiteral(""));
    // Here the third argument is the registered window name. initTestCase registers a factory
    // under it, and destinos expects the request to carry the same name.
    V(1181, QStringLiteral("Generación Inscripciones Alta/Baja"), QStringLiteral("frmGenCerti"), QStringLiteral("Generación Programa de Certificación de Carne"), QStringLiteral("Certificadora"));
    V(1182, QStringLiteral("Consulta comunicaciones de Alta"), QStringLiteral("frmConsCertAlt"), QStringLiteral("Consulta de Certificados de Alta."), QStringLiteral("Certificadora"));
    V(1183, QStringLiteral("Consulta Comunicaciones de Baja"), QStringLiteral("frmConsCertBaj"), QStringLiteral("Consulta de Certificados de Baja"), QStringLiteral("Certificadora"));
    V(1185, QStringLiteral("Listado Selectivo de Certificaciones"), QStringLiteral("frmLisCerti"), QStringLiteral("Listado Selectivo de Certificaciones"), QStringLiteral("Certificadora"));
    V(1190, QStringLiteral("Captura certificaciones individuales"), QStringLiteral("frmCertiVald"), QStringLiteral("Captura Certificación (Valdora)."), QStringLiteral("Certificadora"));
    V(1191, QStringLiteral("Generación Informes Servicios Veterinarios"), QStringLiteral("frmGenCerVeter"), QStringLiteral("Generación Informe Veterinario"), QStringLiteral("Certificadora"));
    V(1192, QStringLiteral("Consulta Informe Servicios Veterinarios"), QStringLiteral("frmConsVeter"), QStringLiteral("Consulta de Informes a Veterinario"), QStringLiteral("Certificadora"));
    V(1193, QStringLiteral("Modelos Certificación Excel"), QStringLiteral("frmOpenExcel"), QStringLiteral("Apertura de Ficheros Excel"), QStringLiteral("Certificadora"));
    V(1194, QStringLiteral("Traspaso automático de Certificaciones"), QStringLiteral("frmCetiComunica"), QStringLiteral("INSCRIPCIONES AUTOMATICAS"), QStringLiteral("Certificadora"));
    V(1208, QStringLiteral("Exportar Datos a Excel"), QStringLiteral("frmExporExcel"), QStringLiteral("Exportación datos a Excel"), QStringLiteral("Certificadora"));
    V(1188, QStringLiteral("Generación de Ayudas"), QStringLiteral("frmGenAyuPliego"), QStringLiteral("Generación Ayudas a la PAC."), QStringLiteral("Certificadora > Ayudas en el ambito de la PAC"));
    V(1189, QStringLiteral("Consultas y Listados"), QStringLiteral("frmConsAyuPAC"), QStringLiteral("Consultas Ayudas a la PAC"), QStringLiteral("Certificadora > Ayudas en el ambito de la PAC"));
    V(1146, QStringLiteral("Consultas varias de Censo Actual"), QStringLiteral("frmConsCenso"), QStringLiteral("Consultas de Censo Actual."), QStringLiteral("Consultas y Listados"));
    V(1147, QStringLiteral("Consulta de Censo Retroactivo"), QStringLiteral("frmConsCensoRetro"), QStringLiteral("Consulta de Censo Retroactivo."), QStringLiteral("Consultas y Listados"));
    V(1148, QStringLiteral("Consulta de Guías"), QStringLiteral("frmConsGuias"), QStringLiteral("Consultas de Guias"), QStringLiteral("Consultas y Listados"));
    V(1149, QStringLiteral("Consulta de Crotales"), QStringLiteral("frmConsCrotal"), QStringLiteral("Consulta de Crotales"), QStringLiteral("Consultas y Listados"));
    V(1150, QStringLiteral("Listados Varios de Censo Actual"), QStringLiteral("AListGan"), QStringLiteral("Listados Varios de Ganado."), QStringLiteral("Consultas y Listados"));
    V(1151, QStringLiteral("Listados Varios de Histórico"), QStringLiteral("ALisHist"), QStringLiteral("Listados Varios de Histórico de Ganado"), QStringLiteral("Consultas y Listados"));
    V(1152, QStringLiteral("Estadísticas Comparativas"), QStringLiteral("ALisEsta"), QStringLiteral("Estadisticas Comparativas."), QStringLiteral("Consultas y Listados"));
    V(1153, QStringLiteral("Consulta histórico de Ganado"), QStringLiteral("frmConsHist"), QStringLiteral("Consultas de Historico."), QStringLiteral("Consultas y Listados"));
    V(1172, QStringLiteral("Captura de Gastos Masivos"), QStringLiteral("frmCapGastExtra"), QStringLiteral("Capturas de gastos, ingresos y pesos de entrada/salida"), QStringLiteral("Gastos/Beneficios"));
    V(1173, QStringLiteral("Consulta de Gastos/Beneficios"), QStringLiteral("frmConsGastosEstruc"), QStringLiteral("Consulta  Gastos/Ingresos"), QStringLiteral("Gastos/Beneficios"));
    V(1130, QStringLiteral("Prima de Sacrificio de Animales"), QStringLiteral("APrimSac"), QStringLiteral("Solicitud de Prima Especial por Sacrificio de Animales"), QStringLiteral("Gestión/Primas"));
    V(1139, QStringLiteral("Control de Ganado Alta y Baja"), QStringLiteral("ALisAlBa"), QStringLiteral("Control Ganado Alta y Baja."), QStringLiteral("Gestión/Primas"));
    V(1140, QStringLiteral("Control de Ganado por lotes"), QStringLiteral("ALisLote"), QStringLiteral("Control Ganado por Corrales."), QStringLiteral("Gestión/Primas"));
    V(1141, QStringLiteral("Histórico de Primas por Sacrificio de Animales"), QStringLiteral("CPrimSac"), QStringLiteral("Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio"), QStringLiteral("Gestión/Primas"));
    V(1142, QStringLiteral("Solicitud Prima de Carde de Calidad"), QStringLiteral("frmLisPrimSacCalidad"), QStringLiteral("Solicitud de Prima Especial por Sacrificio de Animales Carne de Calidad"), QStringLiteral("Gestión/Primas"));
    V(1143, QStringLiteral("Histórico de Solicitudes de Carne de Calidad"), QStringLiteral("frmConsPrimSacCalidad"), QStringLiteral("Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio Carne de Calidad"), QStringLiteral("Gestión/Primas"));
    V(1164, QStringLiteral("Consulta de Madres"), QStringLiteral("frmConsMadres"), QStringLiteral("Consulta de Madres"), QStringLiteral("Madres"));
    V(1165, QStringLiteral("Actualizar Datos"), QStringLiteral("frmActualiz"), QStringLiteral("Actualización Madres-Crias"), QStringLiteral("Madres"));
    V(1157, QStringLiteral("Parámetros"), QStringLiteral("frmPropieMadres"), QStringLiteral("Parámetros de Madres."), QStringLiteral("Madres > Fichas"));
    V(1158, QStringLiteral("Fichas de Madres"), QStringLiteral("frmMantMadres"), QStringLiteral("Mantenimiento de Vacas Nodrizas"), QStringLiteral("Madres > Fichas"));
    V(1161, QStringLiteral("Listado de Madres"), QStringLiteral("frmLisCod"), QStringLiteral("Listado de Madres/Crias"), QStringLiteral("Madres > Listados"));
    V(1162, QStringLiteral("Listado Códigos Asociados"), QStringLiteral("frmLisAsoc"), QStringLiteral("Listado de Códigos Asociados"), QStringLiteral("Madres > Listados"));
    V(1163, QStringLiteral("Listado de Madres sin Parto"), QStringLiteral("frmLisParto"), QStringLiteral("Listado de Madres con mas de 10 Meses sin Parir."), QStringLiteral("Madres > Listados"));
    // dosInstancias opens this command twice, and ventanaQueNoSeCrea swaps the factory of its
    // window for one that fails, so a new window name here has to be changed there as well.
    V(1077, QStringLiteral("Altas de Animales Masivas"), QStringLiteral("AAltComp"), QStringLiteral("Entrada por Compras."), QStringLiteral("Operativa Explotación"));
    V(1078, QStringLiteral("Actualizar Compras/Entradas"), QStringLiteral("AActComp"), QStringLiteral("Actuliazción de Compras/entradas...."), QStringLiteral("Operativa Explotación"));
    V(1136, QStringLiteral("Traspaso entre Lotes"), QStringLiteral("ATrasLot"), QStringLiteral("Traspaso Entre Corrales"), QStringLiteral("Operativa Explotación"));
    V(1137, QStringLiteral("Traspaso entre Explotaciones"), QStringLiteral("ATrasExp"), QStringLiteral("Traspaso entre Explotaciones."), QStringLiteral("Operativa Explotación"));
    V(1079, QStringLiteral("Bajas de Animales en la Explotación"), QStringLiteral("ABajas"), QStringLiteral("Salidas por D.S.O.A."), QStringLiteral("Operativa Explotación > Salidas"));
    V(1133, QStringLiteral("Histórico Anexo XI"), QStringLiteral("CHistAnexoXI"), QStringLiteral("Historico Anexo XI"), QStringLiteral("Operativa Explotación > Salidas"));
    V(1134, QStringLiteral("Actualizar Salida de Ganado"), QStringLiteral("AActuBaj"), QStringLiteral("Factura de Venta. (Actualización de Salida de Ganado)."), QStringLiteral("Operativa Explotación > Salidas"));
    V(1176, QStringLiteral("Inserción Masiva de Datos"), QStringLiteral("frmAnota"), QStringLiteral("Inserción Masivas de Observaciones."), QStringLiteral("Otros Procesos"));
    V(1177, QStringLiteral("Incorporación Datos de Terminal"), QStringLiteral("frmM90"), QStringLiteral("Comunicación con Terminal M90/PT 630"), QStringLiteral("Otros Procesos"));
    V(1178, QStringLiteral("Ver Ficheros sin Procesar"), QStringLiteral("frmMuesM90"), QStringLiteral("Ficheros Recepcionados......."), QStringLiteral("Otros Procesos"));
    V(1179, QStringLiteral("Restaurar Borrar ficheros de Terminal"), QStringLiteral("frmBorRecuFic"), QStringLiteral("Recuperación/Borrado de ficheros"), QStringLiteral("Otros Procesos"));
    V(1098, QStringLiteral("Origen de medios para la producción"), QStringLiteral("frmConsOriMedPro"), QStringLiteral("Consultas de Origen de Medios para la Producción."), QStringLiteral("Otros Procesos > Condicionalidad"));
    V(1099, QStringLiteral("Destino de la Producción"), QStringLiteral("frmConsDesPro"), QStringLiteral("Consultas de Destino de la Produccion."), QStringLiteral("Otros Procesos > Condicionalidad"));
    V(1100, QStringLiteral("Registro de productos biocidas"), QStringLiteral("frmConsRegProBio"), QStringLiteral("Consultas de Registro de Productos Biocidas."), QStringLiteral("Otros Procesos > Condicionalidad"));
    V(1101, QStringLiteral("Registro de Fertilización"), QStringLiteral("frmConsRegFerti"), QStringLiteral("Consultas de Registro de Fertilización."), QStringLiteral("Otros Procesos > Condicionalidad"));
    V(1086, QStringLiteral("Captura de Tratamientos Masivos"), QStringLiteral("frmCapTratMasivos"), QStringLiteral("Captura de tratamientos Masivos"), QStringLiteral("Tratamientos"));
    V(1110, QStringLiteral("Maestro de Tratamientos"), QStringLiteral("frmConsTratamIndiv"), QStringLiteral("Maestro de Tratamientos (individual)"), QStringLiteral("Tratamientos"));
    V(1113, QStringLiteral("Listar Libro de Tratamientos"), QStringLiteral("frmListaLibroTra"), QStringLiteral("Listar Libro Tratamientos"), QStringLiteral("Tratamientos"));
    V(1125, QStringLiteral("Consulta de Recetas"), QStringLiteral("frmConsRecetasIndv"), QStringLiteral("Maestro de Recetas"), QStringLiteral("Tratamientos"));
    V(1144, QStringLiteral("Consulta de Tratamientos"), QStringLiteral("frmConstTratam"), QStringLiteral("Consulta de Tratamientos"), QStringLiteral("Tratamientos"));
    V(1116, QStringLiteral("Generar Copias de Seguridad"), QStringLiteral("frmCopia"), QStringLiteral("Generar Copia de Seguridad."), QStringLiteral("Utilidades"));
    V(1117, QStringLiteral("Reparar y Compactar B.D."), QStringLiteral("frmUtilBd"), QStringLiteral("Reparación de Bases de Datos."), QStringLiteral("Utilidades"));
    V(1198, QStringLiteral("Restaurar Copia de Seguridad"), QStringLiteral("frmRestau"), QStringLiteral("Restauración de Copias de Seguridad"), QStringLiteral("Utilidades"));
    V(1199, QStringLiteral("Retroceder B.B.D.D."), QStringLiteral("frmRetro"), QStringLiteral("Retrodecer Bases de Datos."), QStringLiteral("Utilidades"));
    V(1200, QStringLiteral("Anulación Guias Alta/Baja"), QStringLiteral("frmBorGuia"), QStringLiteral("Borrado de Guia Alta/Baja"), QStringLiteral("Utilidades"));
    V(1201, QStringLiteral("Comprobación de F. de Alta con F. Baja"), QStringLiteral("frmCompFecha"), QStringLiteral("Comprobación de HistGana"), QStringLiteral("Utilidades"));
    V(1202, QStringLiteral("Regeneración del Histórico"), QStringLiteral("AregHist"), QStringLiteral("Regeneración de Histórico......."), QStringLiteral("Utilidades"));
    V(1203, QStringLiteral("Regenerar Fecha de Histórico"), QStringLiteral("frmRegFechasHist"), QStringLiteral("Regeneración de Fechas en Histórico"), QStringLiteral("Utilidades"));
    V(1204, QStringLiteral("Generación Contadores Solicitud Primas"), QStringLiteral("UtilCoPr"), QStringLiteral("Generación de Contadores para Primas"), QStringLiteral("Utilidades"));
    V(1205, QStringLiteral("Utilidad para comprobar que el Libro de Explotación está correcto"), QStringLiteral("LibroCOK"), QStringLiteral("Comprobación de la Corrección del Libro."), QStringLiteral("Utilidades"));
    V(1206, QStringLiteral("Envío de Correos"), QStringLiteral("frmMail"), QStringLiteral("Envio E-mail."), QStringLiteral("Utilidades"));
    V(1241, QStringLiteral(""), QStringLiteral("frmCapPesadas"), QStringLiteral(""), QStringLiteral(""));
    V(1242, QStringLiteral(""), QStringLiteral("frmConsPesadas"), QStringLiteral("Consulta de Pesadas y Piensos"), QStringLiteral(""));
    V(1246, QStringLiteral(""), QStringLiteral("frmConsulTolvas"), QStringLiteral("Consulta Consumo Tolvas"), QStringLiteral(""));
    V(1256, QStringLiteral(""), QStringLiteral("frmCapRomaneo"), QStringLiteral("Captura automática de romaneo"), QStringLiteral(""));
    V(1262, QStringLiteral(""), QStringLiteral("frmConsTipoPienso"), QStringLiteral("Consulta de Imputación de Piensos"), QStringLiteral(""));
    V(1282, QStringLiteral(""), QStringLiteral("frmEnlaceExpert"), QStringLiteral("Enlace con Partonova"), QStringLiteral(""));
    V(1281, QStringLiteral(""), QStringLiteral("frmConsTratamientos"), QStringLiteral("Consulta de Tratamientos Administrados"), QStringLiteral(""));
    V(1226, QStringLiteral(""), QStringLiteral("frmCapEnfMasivas"), QStringLiteral("Captura de enfermedades Masivas"), QStringLiteral(""));
    V(1227, QStringLiteral(""), QStringLiteral("frmConstEnfermedades"), QStringLiteral("Consulta de Enfermedades"), QStringLiteral(""));
    V(1260, QStringLiteral(""), QStringLiteral("frmConsEstructuraGastos"), QStringLiteral("Estructura de Gastos"), QStringLiteral(""));
    V(1268, QStringLiteral(""), QStringLiteral("frmTrasEstruc"), QStringLiteral("Traspaso de Estructuras de Costes."), QStringLiteral(""));
    V(1272, QStringLiteral(""), QStringLiteral("frmConsGastosTemporales"), QStringLiteral("Mantenimiento Gastos Temporales"), QStringLiteral(""));
    V(1273, QStringLiteral(""), QStringLiteral("frmConsIngresosTemporales"), QStringLiteral("Mantenimiento Ingresos Temporales"), QStringLiteral(""));
    V(1269, QStringLiteral(""), QStringLiteral("frmConsLiquidaciones"), QStringLiteral("Consulta de Liquidaciones"), QStringLiteral(""));
    V(1271, QStringLiteral(""), QStringLiteral("frmConsModiGastos"), QStringLiteral("Consulta y Modificacion de Gastos e Ingresos"), QStringLiteral(""));
    V(1216, QStringLiteral(""), QStringLiteral("frmConsComunica"), QStringLiteral("Consulta de Comunicaciones"), QStringLiteral(""));
    V(1218, QStringLiteral(""), QStringLiteral("frmConsDocCadAlimen"), QStringLiteral("Historico Documentos Cadena Alimentaria"), QStringLiteral(""));
    V(1222, QStringLiteral(""), QStringLiteral("frmConsCompras"), QStringLiteral("Consultas de Compras de Alimentos (Excepto Piensos Medicamentados)"), QStringLiteral(""));
    V(1223, QStringLiteral(""), QStringLiteral("frmConsCompraMedica"), QStringLiteral("Consultas de Hoja de Medicamentos y Piensos Medicamentosos"), QStringLiteral(""));
    V(1224, QStringLiteral(""), QStringLiteral("frmConsIncidencias"), QStringLiteral("Consultas de Hoja de Incidencias"), QStringLiteral(""));
    V(1229, QStringLiteral(""), QStringLiteral("frmConsGestionResi"), QStringLiteral("Consultas de Hoja de Gestión de Residuos de Medicamentos"), QStringLiteral(""));
    V(1232, QStringLiteral(""), QStringLiteral("frmConsSalidaSubpro"), QStringLiteral("Consultas Salidas de Subproductos no Destinados al Consumo Humano (Excepto Cadáveres)"), QStringLiteral(""));
    V(1212, QStringLiteral(""), QStringLiteral("frmEnvioDatos"), QStringLiteral("ENVIO DE DATOS"), QStringLiteral(""));
    V(1213, QStringLiteral(""), QStringLiteral("frmRecibirDatos"), QStringLiteral("RECIBIR DATOS"), QStringLiteral(""));
    V(1221, QStringLiteral(""), QStringLiteral("frmFechas"), QStringLiteral("Cruce de partidas"), QStringLiteral(""));
    V(1250, QStringLiteral(""), QStringLiteral("frmAltaGranja"), QStringLiteral("Entrada por Compras."), QStringLiteral(""));
    V(1234, QStringLiteral(""), QStringLiteral("frmListSalida"), QStringLiteral("Listado Estimacion Salida Ganado."), QStringLiteral(""));
    V(1247, QStringLiteral(""), QStringLiteral("frmConsPesosSalida"), QStringLiteral("Consulta de Pesos Salida"), QStringLiteral(""));
    V(1220, QStringLiteral(""), QStringLiteral("frmLisMuertes"), QStringLiteral("Listado de Bajas"), QStringLiteral(""));
    V(1270, QStringLiteral(""), QStringLiteral("frmConsExistencias"), QStringLiteral("Existencias por granjas"), QStringLiteral(""));
    V(1215, QStringLiteral(""), QStringLiteral("frmGenComuMontaraz"), QStringLiteral("Exportación datos a Excel"), QStringLiteral(""));
    V(1211, QStringLiteral(""), QStringLiteral("ADatInte"), QStringLiteral("Datos para Interfaces"), QStringLiteral(""));
    // The windows these commands open are not in the rows. They are listed by name in
    // initTestCase, and a command that gains a new window needs its name added there.
    P(1044, QStringLiteral("Descargar Actualizaciones"), QStringLiteral("Escritorio"));
    P(1045, QStringLiteral("Manual de Ayuda"), QStringLiteral("Escritorio"));
    P(1046, QStringLiteral("Acerca de"), QStringLiteral("Escritorio"));
    P(1047, QStringLiteral("Salir"), QStringLiteral("Escritorio"));
    P(1053, QStringLiteral("Maestros de Explotaciones"), QStringLiteral("Fichas"));
    P(1074, QStringLiteral("Definir Explotación Operativa"), QStringLiteral("Operativa Explotación"));
    P(1075, QStringLiteral("Maestro Control de Censo Ganado Vacuno"), QStringLiteral("Operativa Explotación"));
    P(1076, QStringLiteral("Maestro Control de Histórico de Ganado Vacuno"), QStringLiteral("Operativa Explotación"));
    P(1112, QStringLiteral("Generación/Actualización Libro Tratamientos"), QStringLiteral("Tratamientos"));
    P(1114, QStringLiteral("Calculadora"), QStringLiteral("Utilidades"));
    P(1115, QStringLiteral("Editor"), QStringLiteral("Utilidades"));
    P(1118, QStringLiteral("Regeneración Contadores Hojas Libro Tratamiento"), QStringLiteral("Utilidades"));
    P(1119, QStringLiteral("Regeneración de Contadores"), QStringLiteral("Utilidades"));
    P(1135, QStringLiteral("Creación de Albaranes y Facturas"), QStringLiteral("Operativa Explotación"));
    P(1138, QStringLiteral("Generar Libro de Explotación"), QStringLiteral("Gestión/Primas"));
    P(1154, QStringLiteral("Histórico Hojas de Censo"), QStringLiteral("Consultas y Listados"));
    P(1195, QStringLiteral("Actualizar Fichero de Razas"), QStringLiteral("Utilidades"));
    P(1196, QStringLiteral("Importar"), QStringLiteral("Utilidades"));
    P(1236, QStringLiteral(""), QStringLiteral(""));
    P(1237, QStringLiteral(""), QStringLiteral(""));
    P(1244, QStringLiteral(""), QStringLiteral(""));
    P(1278, QStringLiteral(""), QStringLiteral(""));
    P(1279, QStringLiteral(""), QStringLiteral(""));
    // This row and the seven after it are the ids that lugares allows to be missing from the
    // menus. A captionless command outside that group has to have a menu entry.
    P(1286, QStringLiteral(""), QStringLiteral(""));
    P(1289, QStringLiteral(""), QStringLiteral(""));
    P(1293, QStringLiteral(""), QStringLiteral(""));
    P(1292, QStringLiteral(""), QStringLiteral(""));
    P(1287, QStringLiteral(""), QStringLiteral(""));
    P(1288, QStringLiteral(""), QStringLiteral(""));
    P(1291, QStringLiteral(""), QStringLiteral(""));
    P(1294, QStringLiteral(""), QStringLiteral(""));
    return v;
}

// Stands in for the main window and only records what the dispatcher asks of it, so a test can
// check the calls without showing anything. init makes a new one before each test row, which means
// all lists start empty and all counters at zero.
class clsAnfitrionPrueba : public IAnfitrionComandos {
public:
    // The count the dispatcher sees as open windows. 1 stands for the main window alone;
    // pantallasAbiertas raises it to 2 to make commands refuse.
    int activas = 1;
    // Plain pointers that own nothing: the objects are children of m_padre. An entry stays in the
    // list after its window has been deleted, so from then on only the size of the list may be
    // used, not that element.
    QList<QObject*> mostradas;
    // Runs parallel to mostradas: entregas[i] is the flag that came with mostradas[i].
    QList<bool> entregas;
    // Modal windows are kept apart from the others, so a test can tell that 1046 opened its window
    // modally and not through pMuestraVentana.
    QList<QObject*> modales;
    // Windows that were already open and were brought forward in place of making a second one.
    QList<QObject*> activadas;
    // Receives web addresses and local files alike, because the manual of 1045 goes through the
    // same call as the download page.
    QList<QUrl> direcciones;
    // Counts requests to close the main window. Both 1047 and 1044 end in one, and
    // gSalirParaActualizar is what distinguishes them.
    int descargas = 0;

    int fVentanasActivas() const override { return activas; }
    void pMuestraVentana(QObject* v, bool entregaBarras) override {
        mostradas.append(v);
        entregas.append(entregaBarras);
    }
    void pMuestraModal(QObject* v) override { modales.append(v); }
    void pActivaVentana(QObject* v) override { activadas.append(v); }
    // Answers that the address was opened, so the command carries on along its success path while
    // no browser or viewer starts.
    bool fAbreEnShell(const QUrl& d) override {
        direcciones.append(d);
        return true;
    }
    // Reports success without starting a program, which keeps the test from launching anything on
    // the machine.
    bool fEjecutaPrograma(const QString&) override { return true; }
    void pDescargaPrincipal() override { ++descargas; }
    // An entry of 0 means that the notice came before the first window, 1 that it came after it.
    // netSinEnlace uses this to check the order.
    QList<int> ventanasAlAvisar;  // how many windows had been shown when each notice went out
    // The count is taken before the notices are shown, since it has to describe the moment they
    // went out. The notices then go to the free function, hence the leading ::, and end up as
    // dialogs that clsMensajesGuion answers and records.
    void pAvisosDelComando(clsAvisos& avisos) override {
        ventanasAlAvisar.append(mostradas.size());
        ::pMuestraAvisos(avisos);
    }
    IPreguntas& fPreguntas() override { return fPreguntasDialogo(); }
};

// Records the listings shown instead of opening the viewer.
class clsPresentacionPrueba : public IPresentacionInformes {
public:
    // Listing names in the order shown; comunidades grows in step with it, so equal positions
    // belong to the same listing.
    QStringList nombres;
    QVariantList comunidades;
    QStringList fImpresoras() override { return {}; }
    QString fImpresoraActual() override { return {}; }
    void pPonImpresoraActual(const QString&) override {}
    QString fPapelActual() override { return QStringLiteral("A4"); }
    // Claims success without printing.
    bool fImprime(const clsDocumentoInforme&, const QString&, int, QString&) override { return true; }
    // Copies the name and the "Comunidad" parameter out of the prepared report and lets the report
    // go, so the checks can run after the presentation has been uninstalled.
    bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString&, bool) override {
        nombres << informe->nombre;
        comunidades << informe->motor.parametros.value(QStringLiteral("Comunidad"));
        return true;
    }
    QString fPideFicheroListado() override { return {}; }
};

}  // namespace

class tst_Despachador : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;
    // Owned by the fixture, but alive only from init to cleanup. It is installed globally for just
    // that time.
    clsAnfitrionPrueba* m_anfitrion = nullptr;
    // A copy of each request that reached a factory made by pRegistra, in order. It shows what the
    // dispatcher asked for, while m_anfitrion shows what was done with the window. init empties
    // it, so a test can expect its own request at index 0.
    QList<clsPeticionVentana> m_peticiones;

    // Changes the region of farm 7, the row initTestCase inserts and the one that Explotacion "07"
    // refers to. The value stays in the database after the test, so a test that depends on the
    // region sets it first. A failed update marks the test as failed, but QVERIFY returns from
    // this helper only and the caller goes on.
    static void pPonComunidad(const QString& region) {
        QVERIFY(gConEmpresas().fEjecuta(QStringLiteral("Update Explotaciones set Comunidad = ? where Id = 7"),
                                        {region}));
    }
    QObject m_padre;  // owns the windows the factories make
    // Loaded once in initTestCase and only read afterwards, by lugares.
    clsDisenoMenu m_diseno;

    // Registers a factory that makes a plain QObject instead of the real window. The registry is
    // global and keeps the last factory given for a name, so calling this again restores a window
    // that a test has removed or replaced. The lambda holds this, so it must not be called once
    // the fixture is gone.
    void pRegistra(const QString& ventana) {
        clsRegistroVentanas::pRegistra(ventana, [this](const clsPeticionVentana& p) {
            m_peticiones.append(p);
            auto* o = new QObject(&m_padre);
            o->setObjectName(p.ventana);
            return o;
        });
    }

private slots:
    // Prepares what all the tests share: paths, connections, farm, layout and window factories. It
    // runs once, so whatever a test changes here has to be put back by that test; init resets only
    // the host, the requests, the hooks and the exit flag.
    void initTestCase() {
        // Sends the standard paths of Qt to test locations, so that settings written during the
        // run do not mix with those of the user. The organization and application names below
        // complete those paths and have to be set before settings are used.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("PradomarPruebas"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_despachador"));
        // Makes the temporary folder the program folder. netSinEnlace and listadosDeComunidad
        // later put files in it and expect the commands to find them there.
        qputenv("PRADOMAR_HOME", m_programa.path().toUtf8());
        // The tables and fiches connections are created but never opened. destinos compares only
        // their addresses, so it is enough that the three are separate objects; sharing one would
        // make the "T", "F" and "E" rows indistinguishable.
        gSesion().con.tablas = std::make_shared<clsConexionBD>();
        gSesion().con.fiches = std::make_shared<clsConexionBD>();
        gSesion().con.empresas = std::make_shared<clsConexionBD>();
        // The farms file: the working farm's region is read from it.
        QVERIFY(gSesion().con.empresas->fCreaBD(m_programa.path() + QStringLiteral("/Empresas.db")));
        // Only the two columns needed here: the key of the farm and its region, which is stored as
        // text.
        QVERIFY(gConEmpresas().fEjecuta(
            QStringLiteral("CREATE TABLE Explotaciones (Id INTEGER PRIMARY KEY, Comunidad TEXT)")));
        QVERIFY(gConEmpresas().fEjecuta(QStringLiteral("Insert into Explotaciones values (7, '0')")));
        // The farm is the text "07" in the configuration and the number 7 in the table. Queries
        // filtered by IdExp carry the text form.
        gConfiguracion().Explotacion = QStringLiteral("07");
        // Reads the layout the program ships, not a copy made for the test, so an edit to that
        // file is checked by lugares.
        QFile f(fRecursoMenu());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString error;
        // The error text from the reader becomes the failure message, which shows what is wrong in
        // the layout file instead of a bare false.
        QVERIFY2(m_diseno.fLeeDatos(f.readAll(), &error), qPrintable(error));
        // Registers every window named in the rows. frmGenerico comes up once for each of the 56
        // master tables, and registering it again just puts an equal factory in place.
        for (const auto& fila : fFilas())
            if (!fila.ventana.isEmpty()) pRegistra(fila.ventana);
        // Windows that belong to 'P' commands, whose rows have no window name. An unregistered
        // window makes its command unavailable, as destinos shows by removing one.
        for (const char* v : {"frmConsExplota", "Aturno", "fGanado", "frmHistor", "frmLibroTratam",
                              "frmRegContaLibroTra", "frmConsFactura", "ARegConta", "ActCenso",
                              "frmLibroCyL", "AConLiCe", "frmConLibCyL", "Importar", "ImportarCyL",
                              "ImportarSQL", "frmAcercaDe"})
            pRegistra(QString::fromLatin1(v));
    }

    // Gives up the session's connections while the temporary folder still exists. The folder is
    // deleted later with the fixture, and the database file inside it should no longer be held
    // open by then.
    void cleanupTestCase() { gSesion().con = clsConexionesExplotacion(); }

    // Runs before every data row, not just before every test function. The globals are reset here
    // and not at the end, so a test that returns early from a failed check leaves no hook, request
    // or exit flag to the next one.
    void init() {
        m_anfitrion = new clsAnfitrionPrueba;
        pInstalaAnfitrion(m_anfitrion);
        m_peticiones.clear();
        // Removes every hook, including the password prompts. A test that needs a prompt has to
        // install it after this point.
        gEnganches() = clsEnganches();
        gSalirParaActualizar = false;
    }
    // The host is uninstalled before it is deleted, so the global pointer never refers to a
    // destroyed object.
    void cleanup() {
        pInstalaAnfitrion(nullptr);
        delete m_anfitrion;
        qDeleteAll(m_padre.children());
    }

    // Each window and master-table command opens its target as a child of the main window.
    void destinos_data() {
        // The column holds an index because QFETCH needs a type known to the Qt meta-type system,
        // and clsFila is not declared as one.
        QTest::addColumn<int>("fila");
        const auto filas = fFilas();
        // Rows are named after the command id, so a failure names the command and a single one can
        // be run as destinos:1054. The index counts in the full list, skipped 'P' rows included,
        // because destinos looks it up there. This gives 154 rows, 56 and 98.
        for (int i = 0; i < filas.size(); ++i)
            if (filas[i].tipo != 'P') QTest::newRow(qPrintable(QString::number(filas[i].id))) << i;
    }
    void destinos() {
        QFETCH(int, fila);
        const clsFila f = fFilas()[fila];
        // Nothing is queued, so a command that raises a dialog on the way fails here.
        clsMensajesGuion mensajes;
        gEnganches().fPideClaveAcceso = [] { return true; };  // 1054 asks for it first
        pEjecutaOpcion(f.id);
        // Three things have to agree: one window shown, with the bars handed over to it, and one
        // factory called. A window that was made but not shown, or shown twice, fails one of the
        // counts.
        QCOMPARE(m_anfitrion->mostradas.size(), 1);
        QCOMPARE(m_anfitrion->entregas.value(0), true);
        QCOMPARE(m_peticiones.size(), 1);
        // Index 0 is valid because the size was checked just above; a failed QCOMPARE would
        // already have left the function.
        const clsPeticionVentana& p = m_peticiones[0];
        QCOMPARE(p.ventana, f.ventana);
        QCOMPARE(p.id, f.id);
        // Only master tables carry a table, query, listing and connection. For 1169 the request
        // has to hold GastoComun, the query with IdExp = '07', LGastoComun and the address of
        // gConFiches().
        if (f.tipo == 'G') {
            QCOMPARE(p.LaTabla, f.tabla);
            QCOMPARE(p.elCrite, f.criterio);
            QCOMPARE(p.NomListado, f.listado);
            QCOMPARE(p.mTitulo, f.tituloVentana);
            clsConexionBD* esperada = f.conexion == QLatin1String("T")   ? &gConTablas()
                                      : f.conexion == QLatin1String("F") ? &gConFiches()
                                                                         : &gConEmpresas();
            // Compares addresses: the window must get the very connection object of the session,
            // not another one to the same database.
            QCOMPARE(p.DBAux, esperada);
        }
        // A command is offered only while its window is registered. The factory is taken out, the
        // answer has to turn to false, and the factory is put back. Putting it back matters
        // because the registry outlives the row: without frmGenerico all the later master tables
        // would fail.
        QVERIFY(fComandoDisponible(f.id));
        clsRegistroVentanas::pQuita(f.ventana);
        QVERIFY(!fComandoDisponible(f.id));
        pRegistra(f.ventana);
    }

    // Every command has its place in the shipped layout: the command table's caption and menu where it
    // gives them, a caption of its own otherwise (or a hidden place when it opens nothing).
    void lugares_data() {
        // Takes all 185 rows, 'P' included, since every command needs a place whether or not it
        // opens a window.
        QTest::addColumn<int>("fila");
        const auto filas = fFilas();
        for (int i = 0; i < filas.size(); ++i)
            QTest::newRow(qPrintable(QString::number(filas[i].id))) << i;
    }
    void lugares() {
        QFETCH(int, fila);
        const clsFila f = fFilas()[fila];
        // Checks the id in the command table first and then in the layout, so the failure shows
        // which of the two lacks it. fComandos also contains hidden places; being reachable from
        // the menus is a separate question, settled below.
        QVERIFY(fBuscaComando(f.id));
        QVERIFY2(m_diseno.fComandos().contains(f.id), "the command has no place in the layout");
        // Three cases. With a caption, as 1042, caption and menu must match exactly. Without one
        // but present in the menus, both only have to be non-empty. Without one and absent from
        // the menus, the id must be in the short list at the end.
        if (!f.titulo.isEmpty()) {
            QCOMPARE(m_diseno.fTituloDe(f.id), f.titulo);
            QCOMPARE(m_diseno.fMenuDe(f.id), f.menu);
        } else if (m_diseno.fBuscaEnMenus(f.id)) {
            QVERIFY(!m_diseno.fTituloDe(f.id).isEmpty());
            QVERIFY(!m_diseno.fMenuDe(f.id).isEmpty());
        } else {
            // only the commands that do nothing visible are left out of the menus
            QVERIFY2(QList<long>({1286, 1287, 1288, 1289, 1291, 1292, 1293, 1294}).contains(f.id),
                     "a command that opens something has no menu entry");
        }
    }

    // Together with lugares this ties the two lists to each other. lugares finds each row in the
    // command table, and equal sizes then leave no room there for a command without a row. Adding
    // a command means adding a row above.
    void tablaCompleta() {
        QCOMPARE(fTablaComandos().size(), fFilas().size());
        int genericos = 0;
        for (const auto& c : fTablaComandos())
            if (c.tipo == TipoComando::Generico) ++genericos;
        // The number of 'G' rows in fFilas. A new master table changes this figure as well as the
        // list.
        QCOMPARE(genericos, 56);
    }

    void desconocidos_data() {
        QTest::addColumn<int>("id");
        // 1080 and 1210 are gaps between ids in use, which run from 1042 to 1295, while 0 and
        // 99999 lie outside that range. Both kinds must be ignored in the same way.
        QTest::newRow("1080") << 1080;
        QTest::newRow("0") << 0;
        QTest::newRow("1210") << 1210;
        QTest::newRow("99999") << 99999;
    }
    void desconocidos() {
        QFETCH(int, id);
        clsMensajesGuion mensajes;  // any dialog fails the test
        // An unknown id has to pass without any trace: no window, no modal window, no request to
        // close and no dialog, and it must not be offered as available either.
        pEjecutaOpcion(id);
        QVERIFY(m_anfitrion->mostradas.isEmpty());
        QVERIFY(m_anfitrion->modales.isEmpty());
        QCOMPARE(m_anfitrion->descargas, 0);
        QVERIFY(mensajes.dialogos().isEmpty());
        QVERIFY(!fComandoDisponible(id));
    }

    void pantallasAbiertas_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("1053") << 1053 << QStringLiteral("frmConsExplota");
        QTest::newRow("1074") << 1074 << QStringLiteral("Aturno");
    }
    // Follows one command through four calls: refused while another window is open, opened,
    // brought forward while it is still open, and opened anew after it was closed.
    void pantallasAbiertas() {
        QFETCH(int, id);
        QFETCH(QString, ventana);
        clsMensajesGuion mensajes;
        m_anfitrion->activas = 2;
        // The answer has to be queued before the command runs, because the dialog is answered
        // inside pEjecutaOpcion. One answer is queued, so a second dialog in the later calls would
        // fail the test.
        mensajes.pEncola(Boton::Aceptar);
        pEjecutaOpcion(id);
        QCOMPARE(mensajes.textos(),
                 QStringList{QStringLiteral("Existen pantallas abiertas, no se puede ejecutar la opción")});
        // Title, icon and buttons are part of what is expected: a plain warning with nothing to
        // choose, after which the command stops.
        QCOMPARE(mensajes.dialogos()[0].titulo, QStringLiteral("ATENCIÓN"));
        QCOMPARE(mensajes.dialogos()[0].icono, Icono::Aviso);
        QCOMPARE(mensajes.dialogos()[0].botones, Boton::Aceptar);
        QVERIFY(m_anfitrion->mostradas.isEmpty());

        // Only the main window (the background window is disabled): the window opens, once.
        m_anfitrion->activas = 1;
        // The same host is used on purpose for the following calls, so the sizes below are running
        // totals over the whole test.
        pEjecutaOpcion(id);
        QCOMPARE(m_anfitrion->mostradas.size(), 1);
        QCOMPARE(m_anfitrion->mostradas[0]->objectName(), ventana);
        // A second call must not make another window: mostradas stays at 1 and the window already
        // there appears in activadas. The pointer is compared, not the name, so a new window of
        // the same kind would not pass.
        pEjecutaOpcion(id);
        QCOMPARE(m_anfitrion->mostradas.size(), 1);
        QCOMPARE(m_anfitrion->activadas, QList<QObject*>{m_anfitrion->mostradas[0]});
        // Once it is closed, a new one opens.
        delete m_anfitrion->mostradas[0];
        // The old window is gone, so the dispatcher has to notice that and make a new one instead
        // of activating a deleted object. Only the size is checked, as the first entry no longer
        // points to anything.
        pEjecutaOpcion(id);
        QCOMPARE(m_anfitrion->mostradas.size(), 2);
    }

    // The opposite of pantallasAbiertas: this command may be open several times. Both windows live
    // until cleanup, so different addresses prove that they are two objects.
    void dosInstancias() {
        pEjecutaOpcion(1077);
        pEjecutaOpcion(1077);
        QCOMPARE(m_anfitrion->mostradas.size(), 2);
        QVERIFY(m_anfitrion->mostradas[0] != m_anfitrion->mostradas[1]);
        QCOMPARE(m_anfitrion->mostradas[1]->objectName(), QStringLiteral("AAltComp"));
    }

    void fichaCensoSinAnimal() {
        pEjecutaOpcion(1075);
        QCOMPARE(m_peticiones.size(), 1);
        QCOMPARE(m_peticiones[0].ventana, QStringLiteral("fGanado"));
        // Opened from the menu there is no animal to show, and the request carries a condition
        // that matches only records without a code. The leading space is part of the compared
        // text.
        QCOMPARE(m_peticiones[0].ElCodigo, QStringLiteral(" WHERE CODIGO IS NULL"));
    }

    // Lists how the region, and for 1196 also the kind of database, choose the window. With
    // Access, region 2 leads to ImportarCyL and region 0 to Importar; without Access, region 2
    // leads to ImportarSQL.
    void porComunidad_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("access");
        QTest::addColumn<QString>("ventana");  // empty: nothing opens
        QTest::addColumn<bool>("entrega");
        // Literals can be given for the QString columns because QtTest turns a const char* into a
        // QString when the row is built.
        QTest::newRow("1138 region 0") << 1138 << "0" << true << "ActCenso" << true;
        QTest::newRow("1138 region 1") << 1138 << "1" << true << "ActCenso" << true;
        QTest::newRow("1138 region 2") << 1138 << "2" << true << "frmLibroCyL" << true;
        // A region with no variant of its own opens nothing. The last column is not read for such
        // rows; it is there because each row needs a value for every column.
        QTest::newRow("1138 region 5") << 1138 << "5" << true << "" << true;
        QTest::newRow("1154 region 0") << 1154 << "0" << true << "AConLiCe" << true;
        QTest::newRow("1154 region 1") << 1154 << "1" << true << "AConLiCe" << true;
        QTest::newRow("1154 region 2") << 1154 << "2" << true << "frmConLibCyL" << true;
        QTest::newRow("1154 region 5") << 1154 << "5" << true << "" << true;
        QTest::newRow("1119 region 2") << 1119 << "2" << true << "ARegConta" << true;
        QTest::newRow("1119 region 0") << 1119 << "0" << true << "ARegConta" << true;
        // The import windows are the ones shown without handing over the bars, so entrega is false
        // in these three rows.
        QTest::newRow("1196 access region 2") << 1196 << "2" << true << "ImportarCyL" << false;
        QTest::newRow("1196 access region 0") << 1196 << "0" << true << "Importar" << false;
        QTest::newRow("1196 server region 2") << 1196 << "2" << false << "ImportarSQL" << false;
        // "No companion" means that there is no Net folder with the companion program under the
        // program folder. netSinEnlace creates one and has to remove it again for these rows to
        // hold.
        QTest::newRow("1112 no companion") << 1112 << "0" << true << "frmLibroTratam" << true;
        QTest::newRow("1118 no companion") << 1118 << "0" << true << "frmRegContaLibroTra" << true;
    }
    void porComunidad() {
        QFETCH(int, id);
        QFETCH(QString, region);
        QFETCH(bool, access);
        QFETCH(QString, ventana);
        QFETCH(bool, entrega);
        clsMensajesGuion mensajes;
        // The region and the database flag are set before the command, because the choice is made
        // while it runs.
        pPonComunidad(region);
        gEsAccess() = access;
        pEjecutaOpcion(id);
        if (ventana.isEmpty()) {
            QVERIFY(m_anfitrion->mostradas.isEmpty());
        } else {
            QCOMPARE(m_anfitrion->mostradas.size(), 1);
            QCOMPARE(m_anfitrion->mostradas[0]->objectName(), ventana);
            QCOMPARE(m_anfitrion->entregas[0], entrega);
        }
        // gEsAccess() gives access to a global that init does not reset, so the row with false
        // would otherwise carry over into later tests.
        gEsAccess() = true;
    }

    // The companion program is there but its hand-off file cannot be written: the main window
    // tells so before the accounting window opens all the same.
    void netSinEnlace() {
        const QString net = m_programa.path() + QStringLiteral("/Net");
        // Makes a folder where the hand-off file should go. A folder cannot be opened for writing
        // as a file, and the folder inside keeps it from being removed as an empty one, so the
        // write fails on any platform and without touching permissions.
        QVERIFY(QDir().mkpath(net + QStringLiteral("/Turno.Q5/dentro")));
        // An empty file is enough: it only has to exist for the companion to count as installed,
        // and the host would not start it anyway.
        QFile exe(net + QStringLiteral("/PradomarNet.exe"));
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.close();
        clsMensajesGuion mensajes;
        mensajes.pEncola(Boton::Aceptar);
        pPonComunidad(QStringLiteral("0"));
        pEjecutaOpcion(1119);
        QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Se produjo un error en la busqueda del enlace Net")});
        QCOMPARE(mensajes.dialogos().at(0).titulo, QStringLiteral("Atención"));
        QCOMPARE(mensajes.dialogos().at(0).icono, Icono::Error);
        // One entry with the value 0: a single notice went out, at a time when no window had been
        // shown. The reverse order would give 1 and fail, although the same dialog and the same
        // window would have appeared.
        QCOMPARE(m_anfitrion->ventanasAlAvisar, QList<int>{0});
        QCOMPARE(m_anfitrion->mostradas.size(), 1);
        QCOMPARE(m_anfitrion->mostradas[0]->objectName(), QStringLiteral("ARegConta"));
        // The program folder is shared by all the tests, so the companion has to go again. Left
        // behind, it would change what 1112, 1118 and 1119 do elsewhere.
        QVERIFY(QDir(net).removeRecursively());
    }

    // The commands behind a password. fija tells which of the two prompts the command uses, and an
    // empty ventana stands for a command that asks but shows no window.
    void clavesDeAcceso_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("fija");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("1054") << 1054 << false << "frmGenerico";
        QTest::newRow("1135") << 1135 << false << "frmConsFactura";
        QTest::newRow("1289") << 1289 << false << "";
        QTest::newRow("1293") << 1293 << false << "";
        QTest::newRow("1292") << 1292 << true << "";
    }
    void clavesDeAcceso() {
        QFETCH(int, id);
        QFETCH(bool, fija);
        QFETCH(QString, ventana);
        // Without the prompt the command is not offered.
        gEnganches().fPideClaveAcceso = nullptr;
        gEnganches().fPideClaveAccesoFija = nullptr;
        QVERIFY(!fComandoDisponible(id));
        // The prompt captures both variables by reference, so the test can change the answer later
        // without installing it again, and can count how often it was asked.
        int preguntas = 0;
        bool respuesta = false;
        auto prompt = [&] {
            ++preguntas;
            return respuesta;
        };
        // Only the prompt this command should use is installed and the other stays null. A command
        // tied to the wrong one would still count as unavailable in the next check.
        if (fija) gEnganches().fPideClaveAccesoFija = prompt;
        else gEnganches().fPideClaveAcceso = prompt;
        QVERIFY(fComandoDisponible(id));
        // With the password refused the command asks once and opens nothing.
        pEjecutaOpcion(id);
        QCOMPARE(preguntas, 1);
        QVERIFY(m_anfitrion->mostradas.isEmpty());
        respuesta = true;
        // The prompt has to come again on the second call, so the total goes from 1 to 2: the
        // earlier answer is not remembered. Now accepted, the command opens its window if it has
        // one.
        pEjecutaOpcion(id);
        QCOMPARE(preguntas, 2);
        QCOMPARE(m_anfitrion->mostradas.size(), ventana.isEmpty() ? 0 : 1);
        if (!ventana.isEmpty()) QCOMPARE(m_anfitrion->mostradas[0]->objectName(), ventana);
    }

    void descargarActualizaciones() {
        clsMensajesGuion mensajes;
        // Without an address the command is neither offered nor carried out, and calling it
        // directly must not close the program.
        pPonAjusteMenu(QStringLiteral("DireccionDescarga"), QString());
        QVERIFY(!fComandoDisponible(1044));
        pEjecutaOpcion(1044);
        QCOMPARE(m_anfitrion->descargas, 0);
        QVERIFY(!gSalirParaActualizar);

        // With an address set, the command hands it to the shell, raises gSalirParaActualizar and
        // asks the main window to close. The three checks below cover one effect each.
        pPonAjusteMenu(QStringLiteral("DireccionDescarga"),
                       QStringLiteral("https://descargas.example/NetFrameWork.exe"));
        QVERIFY(fComandoDisponible(1044));
        pEjecutaOpcion(1044);
        QCOMPARE(m_anfitrion->direcciones,
                 QList<QUrl>{QUrl(QStringLiteral("https://descargas.example/NetFrameWork.exe"))});
        QVERIFY(gSalirParaActualizar);
        QCOMPARE(m_anfitrion->descargas, 1);
        // Settings outlast the test and init does not touch them, so the address is emptied again.
        pPonAjusteMenu(QStringLiteral("DireccionDescarga"), QString());
    }

    // Runs several commands on one host, so each size is a total so far and the steps cannot be
    // reordered without changing the numbers.
    void escritorio() {
        pEjecutaOpcion(1047);
        QCOMPARE(m_anfitrion->descargas, 1);
        // Leaving by the menu closes the main window just as an update does, but must not raise
        // the flag that marks an exit for updating.
        QVERIFY(!gSalirParaActualizar);
        pEjecutaOpcion(1046);
        QCOMPARE(m_anfitrion->modales.size(), 1);
        QCOMPARE(m_anfitrion->modales[0]->objectName(), QStringLiteral("frmAcercaDe"));
        pEjecutaOpcion(1045);
        QCOMPARE(m_anfitrion->direcciones.size(), 1);
        // Only the end of the path is compared, because the folder in front of it depends on the
        // installation.
        QVERIFY(m_anfitrion->direcciones[0].toLocalFile().endsWith(QLatin1String("/Manual/manual.pdf")));
        // The regional web site only in region "2".
        pPonAjusteMenu(QStringLiteral("DireccionComunidad"), QStringLiteral("https://region.example/"));
        // In region "0" the command does nothing, so the count stays at 1, the manual opened
        // before. In region "2" the same command brings it to 2.
        pPonComunidad(QStringLiteral("0"));
        pEjecutaOpcion(1244);
        QCOMPARE(m_anfitrion->direcciones.size(), 1);
        pPonComunidad(QStringLiteral("2"));
        pEjecutaOpcion(1244);
        QCOMPARE(m_anfitrion->direcciones.size(), 2);
        QCOMPARE(m_anfitrion->direcciones[1], QUrl(QStringLiteral("https://region.example/")));
        // Cleared for the same reason as the download address: the setting would remain for later
        // tests.
        pPonAjusteMenu(QStringLiteral("DireccionComunidad"), QString());
    }

    // Covers a factory that returns null. The dispatcher has to report the failure in a dialog
    // naming the window, and must not pass the null on to the host.
    void ventanaQueNoSeCrea() {
        clsMensajesGuion mensajes;
        clsRegistroVentanas::pRegistra(QStringLiteral("AAltComp"),
                                       [](const clsPeticionVentana&) -> QObject* { return nullptr; });
        mensajes.pEncola(Boton::Aceptar);
        pEjecutaOpcion(1077);
        QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("No se puede crear la ventana AAltComp 91")});
        QCOMPARE(mensajes.dialogos()[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(mensajes.dialogos()[0].icono, Icono::Error);
        QVERIFY(m_anfitrion->mostradas.isEmpty());
        // Puts the normal factory back, as destinos and dosInstancias need this window and the
        // registry keeps whatever was registered last.
        pRegistra(QStringLiteral("AAltComp"));
    }

    // The region sheets print through the report class with the region as parameter "Comunidad";
    // they are offered once their templates are there.
    void listadosDeComunidad() {
        // Has to come before the templates are written, since their absence is what makes the two
        // commands unavailable. Nothing else in this class creates them.
        QVERIFY(!fComandoDisponible(1236));
        QVERIFY(!fComandoDisponible(1237));
        for (const char* nombre : {"LHojaControlOficial", "LHojaDiligencias"}) {
            // Starts from the blank template the report class produces, so the files follow its
            // current format without a copy being kept here.
            QString xml = clsPlantillaInforme::fXmlNuevo(QString::fromLatin1(nombre));
            // Declares the extra parameter by replacing text, right after "Empresa". The line has
            // to match the generated one exactly: if its wording changes, the replacement finds
            // nothing and the template is left without "Comunidad".
            xml.replace(QStringLiteral("<parametro nombre=\"Empresa\" tipo=\"texto\"/>"),
                        QStringLiteral("<parametro nombre=\"Empresa\" tipo=\"texto\"/>\n"
                                       "  <parametro nombre=\"Comunidad\" tipo=\"texto\"/>"));
            QFile f(m_programa.path() + QLatin1Char('/') + QString::fromLatin1(nombre) + QStringLiteral(".xml"));
            // The file object belongs to one turn of the loop, and its destructor closes and
            // flushes it. Both templates are therefore complete on disk before the commands are
            // checked again.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(xml.toUtf8());
        }
        QVERIFY(fComandoDisponible(1236));
        QVERIFY(fComandoDisponible(1237));
        clsPresentacionPrueba presentacion;
        // The presentation is a local object registered globally, so it is uninstalled right after
        // the two commands and before the comparisons. A failed QCOMPARE returns at once and would
        // otherwise leave the global pointing at a destroyed object.
        pInstalaPresentacionInformes(&presentacion);
        pPonComunidad(QStringLiteral("1"));
        pEjecutaOpcion(1236);
        gConfiguracion().FormatoAnterior = QStringLiteral("S");
        pEjecutaOpcion(1237);
        pInstalaPresentacionInformes(nullptr);
        QCOMPARE(presentacion.nombres, QStringList({QStringLiteral("LHojaControlOficial"),
                                                    QStringLiteral("LHojaDiligencias")}));
        // Both listings receive the region as text, "1", as it was set before the first of them.
        QCOMPARE(presentacion.comunidades, QVariantList({QStringLiteral("1"), QStringLiteral("1")}));
    }
};

// Runs with a QCoreApplication and no graphical interface. That is possible because the windows
// are plain QObjects here and the dialogs are answered from a script; a real widget could not be
// created. The .moc file is included below because the class with Q_OBJECT is declared in a source
// file.
QTEST_GUILESS_MAIN(tst_Despachador)
#include "tst_despachador.moc"
