/*
 * Describes the medicine and medicated feed purchases as data for the shared sheet functions, with
 * one joined master table, Medicamentos. The filters drive both the grid's query and the listing's
 * formula, through one set of conditions that refers to them by index. The finished description is
 * shared and const, so what the sheet does can be changed only where it is built.
 */
#include "registers/anexos/ComprasMedica.h"
#include "platform/TextoFuente.h"

namespace {

clsDefHojaAnexo fDefinicion() {
    namespace H = HojaComprasMedica;
    clsDefHojaAnexo d;
    d.tabla = S("ComprasMedica");
    // the joined text is Null, so shown empty, when the code names no medicine
    d.columnasGrid = {S("ComprasMedica.Id"), S("ComprasMedica.Fecha"), S("ComprasMedica.Receta"),
                      S("ComprasMedica.Medicamento || ' ' || Medicamentos.Descripcion")};
    // A purchase whose medicine code has no master row still appears, with only the joined text
    // missing. No blank is needed at the end, as pMontaSQL adds " Where " with its own.
    d.uniones = S(" LEFT JOIN Medicamentos ON ComprasMedica.Medicamento = Medicamentos.Codigo");
    d.ordenGrid = S(" Order By ComprasMedica.Fecha, ComprasMedica.Receta  ");
    d.ventanaConsulta = S("frmConsCompraMedica");
    d.captionConsulta = S("Consultas de Hoja de Medicamentos y Piensos Medicamentosos");
    d.tituloConsulta = d.captionConsulta;
    d.accionAnexo = S("Imprimir ANEXO VIII HOJA DE MEDICAMENTOS Y PIENSOS MEDICAMENTOS");
    // Each position here is an index of the header's enum: dates at 0 and 1, FReceta 2,
    // FMedicamento 3. A filter inserted in the middle shifts the ones behind it, so the enum must
    // change with it.
    d.filtros = {{S("Fec Compra  D/H..:"), 10, FiltroHoja::Fecha},
                 {QString(), 10, FiltroHoja::Fecha},
                 {S("Receta/Documento..:"), 20, FiltroHoja::Texto},
                 {S("Medicamento/Pienso..:"), 4, FiltroHoja::Maestro,
                  {S("Select * From medicamentos "), S("medicamentos"), 2,
                   S("SELECT Descripcion FROM Medicamentos WHERE Codigo = ?"), S("Código de Medicamento no Existe"),
                   S("Medicamento..: ")}}};
    // With "77" as the prescription and no other filter filled, only the first condition takes
    // effect: the grid looks for Receta containing 77 and the report for a like on *77*.
    d.condiciones = {{H::FReceta, S("Receta"), CondicionHoja::Contiene},
                     {H::FMedicamento, S("Medicamento"), CondicionHoja::Igual},
                     {-1, S("Fecha"), CondicionHoja::Igual}};
    d.formula = d.condiciones;
    d.columnas = {{S("Id"), 0, CeldaHoja::Texto},
                  {S("Fecha Compra"), 100, CeldaHoja::Fecha},
                  {S("Código de Receta/Documento Comercial"), 400, CeldaHoja::Texto},
                  {S("Medicamento o Piesno Medicamentoso"), 400, CeldaHoja::Texto}};
    // The position in this list is the order number that fImprimeListadoHoja receives, so 1 sorts
    // by medicine and then by date.
    d.ordenes = {{S("Fecha de Compra"), {S("{ComprasMedica.Fecha}"), S("{Medicamentos.Descripcion}")}},
                 {S("Medicamento"), {S("{Medicamentos.Descripcion}"), S("{ComprasMedica.Fecha}")}},
                 {S("receta"),
                  {S("{ComprasMedica.Receta}"), S("{ComprasMedica.Fecha}"), S("{Medicamentos.Descripcion}")}}};
    d.listado = S("LSelComprasMedi");
    d.anexo = S("LHojaMedica");
    d.ventanaFicha = S("frmComprasMedi");
    d.captionFicha = S("Compras de Medicamentos y  Pienso Medicamentoso");
    d.tituloFicha = S("Mantenimiento de Compras de Medicamento");
    d.subtituloFicha = S("Introduzca los diferentes Medicamentos");
    d.alto = 3255;
    d.ancho = 5715;
    // The fields follow the header's C indices, Id at 0 to Medicamento at 3, and must be kept in
    // that order.
    d.campos = {{S("Id"), S("Id......................:"), 0, ReglaCampoHoja::Ninguna},
                {S("Fecha"), S("Fecha...............:"), 10, ReglaCampoHoja::Fecha},
                {S("Receta"), S("Receta/Docum.:"), 60, ReglaCampoHoja::Ninguna},
                {S("Medicamento"), S("Medicamento...:"), 4, ReglaCampoHoja::Maestro,
                 {S("Select * From Medicamentos "), S("Medicamentos"), 3,
                  S("SELECT Descripcion FROM Medicamentos WHERE Codigo = ?"), S("Medicamento incorrecto")},
                 S("lblMedi")}};
    // the delete asks first, as the other sheets do; yes deletes and closes, no stays
    d.preguntaBorrar = true;
    d.trasBorrar = TrasBorrarHoja::Cierra;
    return d;
}
}  // namespace

const clsDefHojaAnexo& fHojaComprasMedica() {
    // The lambda-free local static runs fDefinicion a single time; later calls return the object
    // already built.
    static const clsDefHojaAnexo d = fDefinicion();
    return d;
}
