/*
 * Describes the incidents sheet as data: one function fills in the table, filters, grid columns,
 * listing orders, templates and record fields, and the public accessor hands out the single copy.
 * The consultation and the record window read their layout and rules from that copy, so a change
 * here can alter both. Much of it is linked by position: conditions point into the filter list,
 * the record's options point at a record field, and the enums of HojaIncidencias must keep the
 * order of the lists they index.
 */
#include "registers/anexos/Incidencias.h"
#include "platform/TextoFuente.h"

namespace {

clsDefHojaAnexo fDefinicion() {
    namespace H = HojaIncidencias;
    clsDefHojaAnexo d;
    d.tabla = S("Incidencias");
    // The order matches d.columnas one to one: the third name, Incidencia, fills the third grid
    // column, whose Clase cells show the kind's text instead of its letter.
    d.columnasGrid = {S("Id"), S("Fecha"), S("Incidencia"), S("NumAnimales"), S("CodAnte"), S("CodActu"),
                      S("Documento")};
    d.ordenGrid = S(" Order By Fecha, Incidencia ");
    d.ventanaConsulta = S("frmConsIncidencias");
    d.captionConsulta = S("Consultas de Hoja de Incidencias");
    d.tituloConsulta = S("Hoja de Incidencias");
    d.accionAnexo = S("Imprimir ANEXO VI HOJA DE INCIDENCIAS");
    // Positions follow the enum from FDesde to FDocumento; a filter inserted here needs its enum
    // entry at the same place, or the conditions below read another field.
    d.filtros = {{S("Fecha Incidencia (D/H)"), 10, FiltroHoja::Fecha},
                 {QString(), 10, FiltroHoja::Fecha},
                 {S("Incidencia...:"), 250, FiltroHoja::Texto},
                 {S("Código Anterior..:"), 20, FiltroHoja::CodigoAlta},
                 {S("Código Actual..:"), 20, FiltroHoja::CodigoAlta},
                 {S("Documento.....:"), 20, FiltroHoja::Texto}};
    // the field "Incidencia...:" filters the kind column by the letter typed
    d.condiciones = {{H::FIncidencia, S("Incidencia"), CondicionHoja::IgualLetra},
                     {H::FCodAnte, S("CodAnte"), CondicionHoja::Contiene},
                     {H::FCodActu, S("CodActu"), CondicionHoja::Contiene},
                     {H::FDocumento, S("Documento"), CondicionHoja::Igual},
                     {-1, S("Fecha")}};
    // The listing has its own conditions: 12 typed as the document selects documents that contain
    // 12 here, while the grid asks for one equal to it.
    d.formula = {{H::FDocumento, S("Documento"), CondicionHoja::Contiene},
                 {H::FIncidencia, S("Incidencia"), CondicionHoja::IgualLetra},
                 {H::FCodAnte, S("CodAnte"), CondicionHoja::Contiene},
                 {H::FCodActu, S("CodActu"), CondicionHoja::Contiene},
                 {-1, S("Fecha")}};
    d.columnaOpcion = S("Incidencia");
    d.tituloOpciones = S("  Incidencia  ");
    d.opciones = {{S(" Modificación de datos del animal"), S("a")}, {S("Reidentifiación"), S("b")},
                  {S("Todas"), QString()}};
    d.columnas = {{S("Id"), 0, CeldaHoja::Texto},
                  {S("Fecha"), 100, CeldaHoja::Fecha},
                  {S("Descripción de la Incidencia"), 400, CeldaHoja::Clase},
                  {S("Nº Animales"), 100, CeldaHoja::Entero},
                  {S("Código de Iden. Anterior"), 200, CeldaHoja::Texto},
                  {S("Código de Iden. Actual"), 200, CeldaHoja::Texto},
                  {S("Nº Documento"), 200, CeldaHoja::Texto}};
    // Only 'a' is listed; 'b' and whatever else the column holds get claseOtra, so a third kind
    // needs its own pair here.
    d.clases = {{S("a"), S("Modificación de datos del animal")}};
    d.claseOtra = S("Reidentificación");
    d.ordenes = {{S("Fecha"), {S("{Incidencias.Fecha}")}},
                 {S("Nº Animales"), {S("{Incidencias.NumAnimales}"), S("{Incidencias.Fecha}")}},
                 {S("Cod Anterior"), {S("{Incidencias.CodAnte}"), S("{Incidencias.Fecha}")}},
                 {S("Cod Actual"), {S("{Incidencias.CodActu}"), S("{Incidencias.Fecha}")}},
                 {S("Documento"), {S("{Incidencias.Documento}"), S("{Incidencias.Fecha}")}}};
    d.listado = S("LSelIncidencias");
    d.anexo = S("LHojaIncidenicas");
    // rows saved with an empty kind count as data changes
    d.reparacion = S("Update Incidencias Set Incidencia = 'a' Where Incidencia = ''");
    d.prefijoCodigo = S("Código..: ");
    d.mensajeCodigoFiltro = S("Código no Existe");
    d.ventanaFicha = S("frmIncidencias");
    d.captionFicha = S("Incidencias");
    d.tituloFicha = S("Mantenimiento de Incidencias");
    d.subtituloFicha = S("Introduzca las diferentes incidencias");
    d.alto = 4500;
    d.ancho = 8160;
    d.campos = {{S("Id"), S("Id......................:"), 0, ReglaCampoHoja::Ninguna},
                {S("Fecha"), S("Fecha...............:"), 10, ReglaCampoHoja::Fecha},
                {S("Incidencia"), QString(), 1, ReglaCampoHoja::Ninguna},
                {S("NumAnimales"), S("Nº de Animales..:"), 0, ReglaCampoHoja::Numero},
                {S("CodAnte"), S("Código Anterior.:"), 20, ReglaCampoHoja::CodigoHistorico},
                {S("CodActu"), S("Código Actual....:"), 20, ReglaCampoHoja::CodigoHistorico},
                {S("Documento"), S("Docuemtno.......:"), 20, ReglaCampoHoja::Obligatorio}};
    // CIncidencia is 2, so the kind column must stay third in d.campos: the record's options write
    // their letter into that position.
    d.campoOpcion = H::CIncidencia;
    d.opcionesFicha = {{S(" Modificación de datos del animal"), S("a")}, {S("Reidentifiación"), S("b")}};
    d.mensajeCodigoFicha = S("Nº de Crotal No existe");
    d.preguntaBorrar = true;
    d.trasBorrar = TrasBorrarHoja::NuevaEntrada;
    return d;
}
}  // namespace

const clsDefHojaAnexo& fHojaIncidencias() {
    // Built on the first call and kept until the program ends, so windows may hold the reference.
    static const clsDefHojaAnexo d = fDefinicion();
    return d;
}
