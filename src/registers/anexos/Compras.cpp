/*
 * Describes the feed purchases sheet as plain data, which the shared sheet functions read to
 * query, show, print and save its rows. fHojaCompras builds the description once and hands the
 * same const object to its callers. The lists inside depend on each other by position: the
 * condition indices point into the filter list, and the shown columns run in step with the
 * selected ones. Moving an entry in one list therefore means moving its partner too, along with
 * the enum in the header.
 */
#include "registers/anexos/Compras.h"
#include "platform/TextoFuente.h"

namespace {

// The unnamed namespace keeps this name local, so the function of the same name for the medicine
// sheet does not clash with it.
clsDefHojaAnexo fDefinicion() {
    namespace H = HojaCompras;
    clsDefHojaAnexo d;
    d.tabla = S("Compras");
    // the joined texts are Null, so shown empty, when the code names no row
    d.columnasGrid = {S("Compras.Id"), S("Compras.Fecha"), S("Compras.Producto || ' ' || TipoPienso.Descripcion"),
                      S("Compras.Cantidad"), S("Compras.Documento"), S("Compras.Proveedor || ' ' || Proveedor.Nombre")};
    // A LEFT JOIN keeps a purchase whose product or supplier code is not in its master table; an
    // inner join would drop it from the grid. The leading blank is needed because pMontaSQL puts
    // this text right behind the table name.
    d.uniones = S(" LEFT JOIN TipoPienso ON Compras.Producto = TipoPienso.Codigo LEFT JOIN Proveedor ON "
                  "Compras.Proveedor = Proveedor.Codigo");
    d.ordenGrid = S(" Order By Compras.Fecha, TipoPienso.Descripcion ");
    d.ventanaConsulta = S("frmConsCompras");
    d.captionConsulta = S("Consultas de Compras de Alimentos (Excepto Piensos Medicamentados)");
    d.tituloConsulta = d.captionConsulta;
    d.accionAnexo = S("Imprimir ANEXO VII HOJA DE ALIMENTOS SUMINISTRADOS (EXCEPTO PIENSOS MEDICAMENTOS)");
    // the products of the sheet are feed types, whatever their kind
    d.filtros = {{S("Fec Compra  D/H..:"), 10, FiltroHoja::Fecha},
                 {QString(), 10, FiltroHoja::Fecha},
                 {S("Producto...:"), 4, FiltroHoja::Maestro,
                  {S("Select Codigo,Descripcion From TipoPienso "), S("TipoPienso"), 3,
                   S("SELECT Descripcion FROM TipoPienso WHERE Codigo = ?"), S("Código de Producto no Existe"),
                   S("Producto..: ")}},
                 {S("Documento..:"), 20, FiltroHoja::Texto},
                 {S("Proveedor..:"), 4, FiltroHoja::Maestro,
                  {S("Select * From Proveedor "), S("Proveedor"), 3, S("SELECT Nombre FROM Proveedor WHERE Codigo = ?"),
                   S("Código de Proveedor no Existe"), S("Proveedor..: ")}}};
    // The first value is the index of the filter to read: FProducto is 2, the third filter. The -1
    // stands for the date range, which takes filters 0 and 1, so the two dates must stay first in
    // the list.
    d.condiciones = {{H::FDocumento, S("Documento"), CondicionHoja::Contiene},
                     {H::FProducto, S("Producto"), CondicionHoja::Igual},
                     {H::FProveedor, S("Proveedor"), CondicionHoja::Igual},
                     {-1, S("Fecha"), CondicionHoja::Igual}};
    // The printed listing selects by the same conditions as the grid. This is a copy, so an entry
    // added to condiciones after this line would not reach the report.
    d.formula = d.condiciones;
    // Six entries for the six selected columns, matched by index when a row is loaded. The Id must
    // stay first and the date second, because fElCodigoFilaHoja finds a row again by those two
    // cells.
    d.columnas = {{S("Id"), 0, CeldaHoja::Texto},
                  {S("Fecha Compra"), 100, CeldaHoja::Fecha},
                  {S("Naturaleza del alimneto"), 400, CeldaHoja::Texto},
                  {S("Cantidad"), 100, CeldaHoja::Cantidad},
                  {S("Nº del Documento comercial"), 200, CeldaHoja::Texto},
                  {S("Proveedor"), 400, CeldaHoja::Texto}};
    d.ordenes = {{S("Fecha de Compra"), {S("{Compras.Fecha}"), S("{TipoPienso.Descripcion}")}},
                 {S("Producto"), {S("{TipoPienso.Descripcion}"), S("{Compras.Fecha}")}},
                 {S("Documento"), {S("{Compras.Documento}"), S("{Compras.Fecha}"), S("{TipoPienso.Descripcion}")}},
                 {S("Proveedor"), {S("{Compras.Fecha}"), S("{Proveedor.Nombre}")}}};
    // Report names go without folder or extension; fInforme adds the program folder in front and
    // ".RPT" behind.
    d.listado = S("LSelCompras");
    d.anexo = S("LHojaAlimentos");
    d.ventanaFicha = S("frmCompras");
    d.captionFicha = S("Compras de Alimentos (Excepto Pienso Medicamentoso)");
    d.tituloFicha = S("Mantenimiento de Compras de Alimento");
    d.subtituloFicha = S("Introduzca los diferentes alimentos");
    d.alto = 4140;
    d.ancho = 5715;
    // the record window offers and takes only the feed types that are not medicated
    d.campos = {{S("Id"), S("Id......................:"), 0, ReglaCampoHoja::Ninguna},
                {S("Fecha"), S("Fecha...............:"), 10, ReglaCampoHoja::Fecha},
                {S("Producto"), S("Producto...........:"), 4, ReglaCampoHoja::Maestro,
                 {S("Select Codigo,Descripcion From TipoPienso Where Tipo <> 'S' "), S("TipoPienso"), 3,
                  S("SELECT Descripcion FROM TipoPienso WHERE Codigo = ? and Tipo <> 'S'"), S("Producto incorrecto")},
                 S("lblProduc")},
                {S("Cantidad"), S("Cantidad............:"), 0, ReglaCampoHoja::Numero},
                {S("Documento"), S("Documento......:"), 20, ReglaCampoHoja::Obligatorio},
                {S("Proveedor"), S("Proveedor.........:"), 4, ReglaCampoHoja::Maestro,
                 {S("Select * From Proveedor "), S("Proveedor"), 3, S("SELECT Nombre FROM proveedor WHERE Codigo = ?"),
                  S("Código de Proveedor no Existe")},
                 S("lblProvee")}};
    d.preguntaBorrar = true;
    d.trasBorrar = TrasBorrarHoja::CierraSiempre;
    return d;
}
}  // namespace

const clsDefHojaAnexo& fHojaCompras() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const clsDefHojaAnexo d = fDefinicion();
    return d;
}
