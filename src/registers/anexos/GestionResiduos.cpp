/*
 * Describes two separate sheets as data for the shared sheet functions: the hand-overs of medicine
 * waste and the exits of by-products. Each has its own table, master table, reports and header
 * namespace, and shares no state with the other. Their enums use the same names with different
 * meanings, so each builder aliases its own namespace as H, and an index from one must not be used
 * with the other. Each description is built on the first request and then stays unchanged.
 */
#include "registers/anexos/GestionResiduos.h"
#include "platform/TextoFuente.h"

namespace {

clsDefHojaAnexo fResiduos() {
    namespace H = HojaResiduos;
    clsDefHojaAnexo d;
    d.tabla = S("ResiMedico");
    d.columnasGrid = {S("ResiMedico.Id"), S("ResiMedico.Fecha"), S("ResiMedico.Gestor || ' ' || GestorResi.Nombre"),
                      S("ResiMedico.Observaciones")};
    // Keeps a hand-over in the grid even when its manager's code is not found in GestorResi.
    d.uniones = S(" LEFT OUTER JOIN GestorResi ON ResiMedico.Gestor = GestorResi.Codigo ");
    // Ending on Id gives rows with the same date and manager a settled order, so they do not
    // change places from one load to the next.
    d.ordenGrid = S(" Order By ResiMedico.Fecha, ResiMedico.Gestor, GestorResi.Nombre, ResiMedico.Id");
    d.ventanaConsulta = S("frmConsGestionResi");
    d.captionConsulta = S("Consultas de Hoja de Gestión de Residuos de Medicamentos");
    d.tituloConsulta = S("Hoja de Gestión de Residuos de Medicamentos");
    d.accionAnexo = S("Imprimir ANEXO IX HOJA DE GESTIÓN DE RESIDUOS DE MEDICAMENTOS");
    // The manager is filter 2 and the remarks filter 3, as in HojaResiduos. The second date has no
    // caption of its own, because the first one's names the pair.
    d.filtros = {{S("Fecha de Retirada..:"), 10, FiltroHoja::Fecha},
                 {QString(), 10, FiltroHoja::Fecha},
                 {S("Gestor de Residuos/Punto de recogida.:"), 4, FiltroHoja::Maestro,
                  {S("Select * From GestorResi "), S("GestorResi"), 2,
                   S("SELECT Nombre FROM GestorResi WHERE Codigo = ?"), S("Gestor no Existe"), S("Gestor..: ")}},
                 {S("Observaciones.....:"), 32767, FiltroHoja::Texto}};
    // The date entry gives no comparison kind: pMontaSQL and pMontaFormula both treat a negative
    // index as the date range and move on before they look at the kind.
    d.condiciones = {{H::FObservaciones, S("Observaciones"), CondicionHoja::Contiene},
                     {H::FGestor, S("Gestor"), CondicionHoja::Igual},
                     {-1, S("Fecha")}};
    // Taken after condiciones is complete, so that grid and listing pick the same rows.
    d.formula = d.condiciones;
    // These four entries must match the four selected columns one for one; a column added to one
    // list alone would shift the values under the wrong captions.
    d.columnas = {{S("Id"), 0, CeldaHoja::Texto},
                  {S("Fecha Recogida"), 100, CeldaHoja::Fecha},
                  {S("Gestor de Residuos / Punto de Venta Autorizado"), 400, CeldaHoja::Texto},
                  {S("Observaciones/Albarán"), 400, CeldaHoja::Texto}};
    // the manager's order sorts by the manager's name first
    d.ordenes = {{S("Fecha de Recogida"), {S("{ResiMedico.Fecha}"), S("{GestorResi.Nombre}")}},
                 {S("Gestor de Residuos"), {S("{GestorResi.Nombre}"), S("{ResiMedico.Fecha}")}},
                 {S("Observacion"), {S("{ResiMedico.Observaciones}"), S("{ResiMedico.Fecha}"), S("{GestorResi.Nombre}")}}};
    d.listado = S("LSelGestionResiduos");
    d.anexo = S("LHojaGestionResi");
    d.ventanaFicha = S("frmMantGestionResiduos");
    d.captionFicha = S("Gestión de Residuos de Medicamentos");
    d.tituloFicha = S("Mantenimiento de Gestión de Residuos de Medicamentos");
    d.subtituloFicha = S("Introduzca los diferentes Datos");
    d.alto = 3825;
    d.ancho = 5715;
    // Made apart from the list because it needs a flag set on it. The list below copies it, so
    // variasLineas must be set before d.campos is filled; set later, it would not reach the sheet.
    clsCampoHoja observaciones{S("Observaciones"), S("Observaciones...:"), 0, ReglaCampoHoja::Ninguna};
    observaciones.variasLineas = true;
    d.campos = {{S("Id"), S("Id......................:"), 0, ReglaCampoHoja::Ninguna},
                {S("Fecha"), S("Fecha Recogida:"), 10, ReglaCampoHoja::Fecha},
                {S("Gestor"), S("Gestor o Punto...:"), 4, ReglaCampoHoja::Maestro,
                 {S("Select * From GestorResi "), S("GestorResi"), 3,
                  S("SELECT Nombre FROM GestorResi WHERE Codigo = ?"), S("Gestor de Residuos Incorrecto")},
                 S("lblGestor")},
                observaciones};
    // The tab order is given as field indices, here 1, 2, 3, 0: the entry starts at the date and
    // reaches the Id last, although the Id is the first field in the list.
    d.ordenTab = {H::CFecha, H::CGestor, H::CObservaciones, H::CId};
    d.preguntaBorrar = true;
    // A yes to the delete question deletes and closes the window, and a no leaves it open, unlike
    // CierraSiempre in the by-products sheet.
    d.trasBorrar = TrasBorrarHoja::Cierra;
    return d;
}

// Builds the by-products sheet in the same way as fResiduos, but with a quantity column and with
// the default tab order, as ordenTab is not set here.
clsDefHojaAnexo fSubproductos() {
    namespace H = HojaSubproductos;
    clsDefHojaAnexo d;
    d.tabla = S("SaliSubProd");
    // The third column joins code and name with the || notation, which fExpresionGrid turns into
    // the back-end's own expression. The table name stands before each column because the joined
    // tables may hold columns of the same name.
    d.columnasGrid = {S("SaliSubProd.Id"), S("SaliSubProd.Fecha"),
                      S("SaliSubProd.Naturaleza || ' ' || NaturalezaSalidas.Nombre"), S("SaliSubProd.Cantidad"),
                      S("SaliSubProd.Documento")};
    d.uniones = S(" LEFT JOIN NaturalezaSalidas ON SaliSubProd.Naturaleza = NaturalezaSalidas.Codigo ");
    // Sorts by the name of the nature, not by its code, within a day; Id settles the order of rows
    // that are equal in both.
    d.ordenGrid = S(" Order By SaliSubProd.Fecha, NaturalezaSalidas.Nombre, SaliSubProd.Id");
    d.ventanaConsulta = S("frmConsSalidaSubpro");
    d.captionConsulta = S("Consultas Salidas de Subproductos no Destinados al Consumo Humano (Excepto Cadáveres)");
    d.tituloConsulta = S("Salidas de Subproductos no Destinados al Consumo Humano");
    d.accionAnexo =
        S("Imprimir ANEXO XIII HOJA DE SALIDAS DE SUBPRODUCTOS NO DESTINADOS AL CONSUMO HUMANO (EXCEPTO CADÁVERES)");
    d.filtros = {{S("Fec Salida D/H..:"), 10, FiltroHoja::Fecha},
                 {QString(), 10, FiltroHoja::Fecha},
                 {S("Naturaleza.:"), 4, FiltroHoja::Maestro,
                  {S("Select Codigo,Nombre From NaturalezaSalidas "), S("NaturalezaSalidas"), 3,
                   S("SELECT Nombre FROM NaturalezaSalidas WHERE Codigo = ?"), S("Código de naturaleza no Existe"),
                   S("Naturaleza..: ")}},
                 {S("Documento..:"), 20, FiltroHoja::Texto}};
    // The order of the conditions is free, since each one carries its filter's index: the document
    // comes first here although it is filter 3 and the nature filter 2.
    d.condiciones = {{H::FDocumento, S("Documento"), CondicionHoja::Contiene},
                     {H::FNaturaleza, S("Naturaleza"), CondicionHoja::Igual},
                     {-1, S("Fecha")}};
    d.formula = d.condiciones;
    // Cantidad makes the quantity right-aligned, shown with three decimals and sorted as a number;
    // as Texto it would sort by its characters, with 10 before 9.
    d.columnas = {{S("Id"), 0, CeldaHoja::Texto},
                  {S("Fecha de Salida"), 100, CeldaHoja::Fecha},
                  {S("Naturaleza"), 400, CeldaHoja::Texto},
                  {S("Cantidad"), 100, CeldaHoja::Cantidad},
                  {S("Nº del Documento comercial"), 200, CeldaHoja::Texto}};
    // The braces are part of the report's field name. fTablaDeCampo takes the table from inside
    // them, so sorting by the joined name passes NaturalezaSalidas to the report and not
    // SaliSubProd.
    d.ordenes = {{S("Fecha de Salida"), {S("{SaliSubProd.Fecha}"), S("{NaturalezaSalidas.Nombre}")}},
                 {S("Naturaleza"), {S("{NaturalezaSalidas.Nombre}"), S("{SaliSubProd.Fecha}")}},
                 {S("Documento"),
                  {S("{SaliSubProd.Documento}"), S("{SaliSubProd.Fecha}"), S("{NaturalezaSalidas.Nombre}")}}};
    d.listado = S("LSelSaliProd");
    d.anexo = S("LHojaSaliSubProd");
    d.ventanaFicha = S("frmSaliSubProd");
    d.captionFicha = S("Salida de Subroductos no Destinados al Consumo");
    d.tituloFicha = S("Mantenimiento de Salida de Subproductos");
    d.subtituloFicha = S("Introduzca las diferentes salidas");
    d.alto = 3600;
    d.ancho = 5715;
    // The order must follow the C indices of HojaSubproductos, where CNaturaleza is 2 and
    // CDocumento 4.
    d.campos = {{S("Id"), S("Id......................:"), 0, ReglaCampoHoja::Ninguna},
                {S("Fecha"), S("Fecha...............:"), 10, ReglaCampoHoja::Fecha},
                {S("Naturaleza"), S("Naturaleza.........:"), 4, ReglaCampoHoja::Maestro,
                 {S("Select Codigo,Nombre From NaturalezaSalidas "), S("NaturalezaSalidas"), 3,
                  S("SELECT Nombre FROM NaturalezaSalidas WHERE Codigo = ?"), S("Naturaleza incorrecta")},
                 S("lblProduc")},
                {S("Cantidad"), S("Cantidad............:"), 0, ReglaCampoHoja::Numero},
                {S("Documento"), S("Documento......:"), 20, ReglaCampoHoja::Obligatorio}};
    d.preguntaBorrar = true;
    // every action but the help closes the window: the delete whatever the answer, the cancel
    d.trasBorrar = TrasBorrarHoja::CierraSiempre;
    d.cancelarCierra = true;
    return d;
}
}  // namespace

const clsDefHojaAnexo& fHojaResiduos() {
    // Callers receive a reference to this one object, not a copy, so nothing is rebuilt when a
    // window opens again.
    static const clsDefHojaAnexo d = fResiduos();
    return d;
}

const clsDefHojaAnexo& fHojaSubproductos() {
    // A second static, independent of the one above: asking for one sheet does not build the
    // other.
    static const clsDefHojaAnexo d = fSubproductos();
    return d;
}
