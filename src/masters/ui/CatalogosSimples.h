#pragma once
// The plain catalogue windows (a code and one or two names: keys, animal and carcass types,
// farms, provinces, countries, currencies ...), each told by one row of a table: its names,
// captions and size, its fields and its rules. A window's fDefinicion reads its row; the rows of
// masters' windows are here, another subsystem keeps its own table.

#include <array>
#include <span>

#include "masters/ui/clsFichaCatalogo.h"

// A field of a plain catalogue: its column (null: none), caption, length and rules.
struct clsCampoSimple {
    const char* columna = nullptr;
    const char* etiqueta = nullptr;
    int max = 0;
    bool obligatorio = false;
    bool mayusculas = false;
};

// A plain catalogue window: its names, captions, size (twips), fields and rules.
struct clsCatalogoSimple {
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
        CierraTrasBorrar = 1u << 8,     // the window closes after the delete's question
    };

    const char* ventana;
    const char* caption;
    const char* titulo;
    const char* comentario;  // null: none, as the listing below
    const char* tabla;
    const char* listado;
    const char* contexto;
    long alto;
    long ancho;
    std::array<clsCampoSimple, 4> campos;
    unsigned reglas;
};

// The description a row tells.
clsDefFicha fDefinicionSimple(const clsCatalogoSimple& fila);
// The description of window `ventana` (its class name) in `tabla`; empty when no row holds it.
clsDefFicha fDefinicionSimple(std::span<const clsCatalogoSimple> tabla, const char* ventana);
// The same among the plain catalogue windows of masters.
clsDefFicha fDefinicionSimple(const char* ventana);
