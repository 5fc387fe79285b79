/*
 * Turns rows of constant data into the clsDefFicha descriptions from which catalogue windows are
 * built. A window asks by its name; the search finds the row, and the one-row overload copies its
 * texts and sizes, adds its fields and translates its rule bits into settings. The search takes
 * the table as an argument, so the same code serves a table kept elsewhere, while the overload
 * with only a name uses the one below. Nothing here changes after start-up, and each call builds a
 * new description.
 */
#include "masters/ui/CatalogosSimples.h"
#include "platform/TextoFuente.h"

#include <cstring>

namespace {

using C = clsCatalogoSimple;

// The rules shared by most of the one-name catalogues below. Rows add their own with |: fPaises
// has CodigoObligatorio (1) on top of these three (8 + 64 + 16 = 88), which gives 89.
constexpr unsigned kFichaLocal = C::FocoAlFallar | C::DuplicadoSinTilde | C::ConDataMov;

// The values follow the member order of clsCatalogoSimple, so the height comes before the width:
// FCausas is 3540 high and 5250 wide. In a field the two flags after the length are obligatorio
// and mayusculas; seCertifica, with false and true, may be left empty but is in capitals. Flags
// left out are false, and field places left out have a null column. A row has room for four
// fields. frmDestinatario and frmTipoProd spell out their rules instead of using kFichaLocal
// because they do not take DuplicadoSinTilde.
constexpr clsCatalogoSimple kCatalogos[] = {
    {"FCausas", "Tabla de Causas", "Mantenimiento de Causas", "Introduzca las Causas Posibles", "Causas", "LCausas",
     "Mantenimiento Causas", 3540, 5250,
     {{{"Codigo", "Código..............:", 4}, {"Nombre", "Nombre.............:", 40, true},
       {"Abreviatura", "Abreviatura.......:", 15, true}}}, 0},
    {"fProcede", "Tabla de Procedencias/Destinos.", "Mantenimiento de Procedencias",
     "Introduzca Procedencias \\ Destinos", "Procedencias", "LProcede", "Mantenimiento Procedencias", 4245, 5250,
     {{{"Codigo", "Código..............:", 4}, {"Nombre", "Nombre.............:", 40, true},
       {"Abreviatura", "Abreviatura.......:", 15, true}, {"seCertifica", "Se Certifica......:", 1, false, true}}}, 0},
    {"FClaves", "Tabla de Claves", "Mantenimiento de Claves", "Introduzca los datos de los Claves", "Claves",
     "LClaves", "Mantenimiento Claves", 3285, 5250,
     {{{"Codigo", "Código..............:", 10}, {"Nombre", "Nombre.............:", 40, true},
       {"Abreviatura", "Abreviatura.......:", 15, true}}}, 0},
    {"frmTipAnimal", "Tipos de Animales", "Mantenimiento de Tipos de Animales", "Introduzca los datos de los Claves",
     "TipoAnimal", "LTipoAnimal", "Mantenimiento Tipos de Animales", 3285, 5250,
     {{{"Codigo", "Código..............:", 4}, {"Nombre", "Nombre.............:", 35, true},
       {"Abreviatura", "Abreviatura.......:", 12, true}}}, 0},
    {"frmTipoCanal", "Tipos de Canales", "Mantenimiento de Tipos de Canal", "Introduzca los datos de los Tipos de Canal",
     "TipoCanal", "LTipoCanal", "Mantenimiento Tipos de Canal", 3285, 5250,
     {{{"Codigo", "Código..............:", 4}, {"Nombre", "Nombre.............:", 40, true},
       {"Abreviatura", "Abreviatura.......:", 15, true}}}, 0},
    {"frmTipoProv", "Tipo de Proveedores", "Mantenimiento de Tipos de Proveedores", "Introduzca los diferentes datos",
     "TipoProv", "LTipoProv", "Mantenimiento Tipos de Proveedores", 3285, 5250,
     {{{"Codigo", "Código................:", 4}, {"Descripcion", "Descripcion.........:", 20, true}}}, C::ConDataMov},
    {"frmGranjas", "Granjas", "Mantenimiento de Granjas", "Introduzca los Datos de las Granjas", "Granjas",
     "LGranjas", "Mantenimiento Granjas", 3000, 5250,
     {{{"Codigo", "Código..............:", 4}, {"Descripcion", "Descripción.......:", 40, true, true}}}, kFichaLocal},
    {"fProvin", "Nombres de Provincias", "Mantenimiento de Provincias", "Introduzca los Datos de las Provincias",
     "Provin", "LProvincias", "Mantenimiento Provincias", 3000, 5250,
     {{{"Codigo", "Código...............:", 2}, {"Provincia", "Nombre.............:", 35, true, true}}}, kFichaLocal},
    {"fAbrePos", "Abreviaturas Postales", "Mantenimiento de Abreviaturas", "Introduzca Abreviaturas Postales",
     "AbrePost", "LAbrePost", "Mantenimiento Abreviaturas Postales", 3000, 5250,
     {{{"Codigo", "Código...............:", 2}, {"Descripcion", "Nombre.............:", 35, true, true}}},
     C::CodigoObligatorio | kFichaLocal},
    {"fPaises", "Nombres de Paises ", "Mantenimiento de Paises", "Introduzca los Datos de los Paises", "Paises",
     "LPaises", "Mantenimiento Paises", 3000, 5250,
     {{{"Codigo", "Código...............:", 2}, {"Nombre", "Nombre.............:", 35, true, true}}},
     C::CodigoObligatorio | kFichaLocal},
    {"frmFabricante", "Fabricantes", "Mantenimiento de Fabricantes", "Introduzca los Datos de los Fabricantes",
     "Fabricante", "LFabricante", "Mantenimiento Fabricantes", 3000, 5250,
     {{{"Codigo", "Código...............:", 4}, {"Descripcion", "Nombre.............:", 35, true, true}}},
     C::SaltaDeshabilitados | kFichaLocal},
    {"frmSacrif", "Líneas de Sacrificio", "Mantenimiento de Líneas de Sacrificio",
     "Introduzca los Datos de Líneas de Sacrificio", "Sacrificio", "LLinSacr", "Mantenimiento Lineas de Sacrificio",
     3000, 5250, {{{"Codigo", "Código..............:", 4}, {"Nombre", "Nombre.............:", 40, true, true}}},
     C::TituloError | kFichaLocal},
    {"frmDestinatario", "Destinatarios", "Mantenimiento de Destinatarios", "Introduzca los Datos de los Destinatarios",
     "Destinatario", "LDestinatario", "Mantenimiento Destinatarios", 3450, 5355,
     {{{"Codigo", "Código................:", 4}, {"Descripcion", "Nombre..............:", 40, true},
       {"CIF", "CIF / NIF ...........:", 10, true}}},
     C::CodigoSiempre | C::SaltaDeshabilitados | C::FocoAlFallar | C::TituloError | C::ConDataMov},
    {"frmMonedas", "Nombres de Monedas", "Mantenimiento de Monedas", "Introduzca los Datos de las Monedas", "Monedas",
     "LMonedas", "Mantenimiento Monedas", 3150, 5250,
     {{{"Codigo", "Código (I.S.O.)..:", 3}, {"Nombre", "Nombre.............:", 35, true, true},
       {"Simbolo", "Símbolo...:", 10, true, true}}},
     C::CodigoObligatorio | kFichaLocal},
    {"frmTipoProd", "Tipos de Producción", "Mantenimiento de producción", "Introduzca los Datos de la Producción",
     "TipoProd", "LTipoProd", "Mantenimiento Tipos de Produccion", 3000, 5250,
     {{{"Codigo", "Código...............:", 4}, {"Descripcion", "Nombre.............:", 35, true}}},
     C::CodigoSiempre | C::SaltaDeshabilitados | C::FocoAlFallar | C::TituloError | C::ConDataMov | C::SinBorrar},
};

}  // namespace

// Starts from the names and sizes of the row and then applies its rules, so the row must carry
// everything in which the window differs from the defaults of clsDefFicha.
clsDefFicha fDefinicionSimple(const clsCatalogoSimple& c) {
    clsDefFicha d(S(c.ventana), S(c.caption), S(c.titulo), S(c.comentario), S(c.tabla), S(c.listado),
                  S(c.contexto), c.alto, c.ancho);
    // An unused place has a null column and is skipped: the row of FCausas fills three of its four
    // places and yields three fields. The fields keep the order of the row, which matters to code
    // that addresses them by index.
    for (const clsCampoSimple& f : c.campos)
        if (f.columna) d.campos << fDefCampo(S(f.columna), S(f.etiqueta), f.max, f.obligatorio, f.mayusculas);
    // A rule holds when its bit is set in the row's mask. With 89, CodigoObligatorio (1) is on and
    // CodigoSiempre (2) is off.
    const auto tiene = [&](clsCatalogoSimple::Regla r) { return (c.reglas & r) != 0; };
    if (tiene(clsCatalogoSimple::CodigoObligatorio)) d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    // These settings are assigned both ways, so a missing bit turns them off whatever the default
    // of clsDefFicha is.
    d.codigoSiempre = tiene(clsCatalogoSimple::CodigoSiempre);
    d.saltaDeshabilitados = tiene(clsCatalogoSimple::SaltaDeshabilitados);
    d.focoAlFallar = tiene(clsCatalogoSimple::FocoAlFallar);
    d.conDataMov = tiene(clsCatalogoSimple::ConDataMov);
    // The bit is a negative one: a row that says nothing gets the delete button, and frmTipoProd,
    // which has SinBorrar, does not.
    d.conBorrar = !tiene(clsCatalogoSimple::SinBorrar);
    // From here on a rule only replaces a default when its bit is set; without it the message, the
    // title and the closing stay as clsDefFicha made them.
    if (tiene(clsCatalogoSimple::DuplicadoSinTilde)) d.mensajeDuplicado = S("Este codigo ya existe");
    if (tiene(clsCatalogoSimple::TituloError)) d.tituloError = S("Error");
    if (tiene(clsCatalogoSimple::CierraTrasBorrar)) d.cierraTrasBorrar = true;
    return d;
}

// Compares the names exactly, capitals included, so "fCausas" would not find "FCausas". The first
// match wins, which means that a second row with the same name would never be reached. Neither the
// name asked for nor that of a row may be null, as strcmp reads both.
clsDefFicha fDefinicionSimple(std::span<const clsCatalogoSimple> tabla, const char* ventana) {
    for (const clsCatalogoSimple& c : tabla)
        if (std::strcmp(c.ventana, ventana) == 0) return fDefinicionSimple(c);
    // A misspelt name gives no error here, only a default description without any field from a
    // row. When a window is renamed, its row and the name it asks for must change together.
    return {};
}

clsDefFicha fDefinicionSimple(const char* ventana) { return fDefinicionSimple(kCatalogos, ventana); }
