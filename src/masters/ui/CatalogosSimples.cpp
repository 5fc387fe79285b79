#include "masters/ui/CatalogosSimples.h"

#include <array>
#include <cstring>

namespace {

// A field of a plain catalogue: its column (null: none), caption, length and rules.
struct clsCampoSimple {
    const char* columna = nullptr;
    const char* etiqueta = nullptr;
    int max = 0;
    bool obligatorio = false;
    bool mayusculas = false;
};

// The rules a row may add to the window's defaults.
enum Regla : unsigned {
    CodigoObligatorio = 1u << 0,    // the code may not be left empty
    CodigoSiempre = 1u << 1,        // the duplicate check on every check
    SaltaDeshabilitados = 1u << 2,  // disabled fields pass unchecked
    FocoAlFallar = 1u << 3,         // a failed check on saving focuses the field
    ConDataMov = 1u << 4,           // after a delete the window stays for a new row
    SinBorrar = 1u << 5,            // no "Borrar" button
    DuplicadoSinTilde = 1u << 6,    // the duplicate message "Este codigo ya existe"
    TituloError = 1u << 7,          // failed checks titled "Error"
};

struct clsCatalogoSimple {
    const char* ventana;
    const char* caption;
    const char* titulo;
    const char* comentario;
    const char* tabla;
    const char* listado;
    const char* contexto;
    long alto;
    long ancho;
    std::array<clsCampoSimple, 3> campos;
    unsigned reglas;
};

constexpr unsigned kFichaLocal = FocoAlFallar | DuplicadoSinTilde | ConDataMov;

constexpr clsCatalogoSimple kCatalogos[] = {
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
     {{{"Codigo", "Código................:", 4}, {"Descripcion", "Descripcion.........:", 40, true}}}, ConDataMov},
    {"frmGranjas", "Granjas", "Mantenimiento de Granjas", "Introduzca los Datos de las Granjas", "Granjas",
     "LGranjas", "Mantenimiento Granjas", 3000, 5250,
     {{{"Codigo", "Código..............:", 4}, {"Descripcion", "Descripción.......:", 40, true, true}}}, kFichaLocal},
    {"fProvin", "Nombres de Provincias", "Mantenimiento de Provincias", "Introduzca los Datos de las Provincias",
     "Provin", "LProvincias", "Mantenimiento Provincias", 3000, 5250,
     {{{"Codigo", "Código...............:", 2}, {"Provincia", "Nombre.............:", 35, true, true}}}, kFichaLocal},
    {"fAbrePos", "Abreviaturas Postales", "Mantenimiento de Abreviaturas", "Introduzca Abreviaturas Postales",
     "AbrePost", "LAbrePost", "Mantenimiento Abreviaturas Postales", 3000, 5250,
     {{{"Codigo", "Código...............:", 2}, {"Descripcion", "Nombre.............:", 35, true, true}}},
     CodigoObligatorio | kFichaLocal},
    {"fPaises", "Nombres de Paises ", "Mantenimiento de Paises", "Introduzca los Datos de los Paises", "Paises",
     "LPaises", "Mantenimiento Paises", 3000, 5250,
     {{{"Codigo", "Código...............:", 2}, {"Nombre", "Nombre.............:", 35, true, true}}},
     CodigoObligatorio | kFichaLocal},
    {"frmFabricante", "Fabricantes", "Mantenimiento de Fabricantes", "Introduzca los Datos de los Fabricantes",
     "Fabricante", "LFabricante", "Mantenimiento Fabricantes", 3000, 5250,
     {{{"Codigo", "Código...............:", 4}, {"Descripcion", "Nombre.............:", 35, true, true}}},
     SaltaDeshabilitados | kFichaLocal},
    {"frmSacrif", "Líneas de Sacrificio", "Mantenimiento de Líneas de Sacrificio",
     "Introduzca los Datos de Líneas de Sacrificio", "Sacrificio", "LLinSacr", "Mantenimiento Lineas de Sacrificio",
     3000, 5250, {{{"Codigo", "Código..............:", 4}, {"Nombre", "Nombre.............:", 40, true, true}}},
     TituloError | kFichaLocal},
    {"frmDestinatario", "Destinatarios", "Mantenimiento de Destinatarios", "Introduzca los Datos de los Destinatarios",
     "Destinatario", "LDestinatario", "Mantenimiento Destinatarios", 3450, 5355,
     {{{"Codigo", "Código................:", 4}, {"Descripcion", "Nombre..............:", 40, true},
       {"CIF", "CIF / NIF ...........:", 10, true}}},
     CodigoSiempre | SaltaDeshabilitados | FocoAlFallar | TituloError | ConDataMov},
    {"frmMonedas", "Nombres de Monedas", "Mantenimiento de Monedas", "Introduzca los Datos de las Monedas", "Monedas",
     "LMonedas", "Mantenimiento Monedas", 3150, 5250,
     {{{"Codigo", "Código (I.S.O.)..:", 3}, {"Nombre", "Nombre.............:", 35, true, true},
       {"Simbolo", "Símbolo...:", 10, true, true}}},
     CodigoObligatorio | kFichaLocal},
    {"frmTipoProd", "Tipos de Producción", "Mantenimiento de producción", "Introduzca los Datos de la Producción",
     "TipoProd", "LTipoProd", "Mantenimiento Tipos de Produccion", 3000, 5250,
     {{{"Codigo", "Código...............:", 4}, {"Descripcion", "Nombre.............:", 35, true}}},
     CodigoSiempre | SaltaDeshabilitados | FocoAlFallar | TituloError | ConDataMov | SinBorrar},
};

QString S(const char* t) { return QString::fromUtf8(t); }

}  // namespace

clsDefFicha fDefinicionSimple(const char* ventana) {
    for (const clsCatalogoSimple& c : kCatalogos) {
        if (std::strcmp(c.ventana, ventana) != 0) continue;
        clsDefFicha d(S(c.ventana), S(c.caption), S(c.titulo), S(c.comentario), S(c.tabla), S(c.listado),
                      S(c.contexto), c.alto, c.ancho);
        for (const clsCampoSimple& f : c.campos)
            if (f.columna) d.campos << fDefCampo(S(f.columna), S(f.etiqueta), f.max, f.obligatorio, f.mayusculas);
        const auto tiene = [&](Regla r) { return (c.reglas & r) != 0; };
        if (tiene(CodigoObligatorio)) d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
        d.codigoSiempre = tiene(CodigoSiempre);
        d.saltaDeshabilitados = tiene(SaltaDeshabilitados);
        d.focoAlFallar = tiene(FocoAlFallar);
        d.conDataMov = tiene(ConDataMov);
        d.conBorrar = !tiene(SinBorrar);
        if (tiene(DuplicadoSinTilde)) d.mensajeDuplicado = S("Este codigo ya existe");
        if (tiene(TituloError)) d.tituloError = S("Error");
        return d;
    }
    return {};
}
