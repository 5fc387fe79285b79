#pragma once
// The animal's line as data: each attribute an animal carries from its census row (Ganado) to
// its register-book lines (HistGana, TempOrden, the listings' work tables) and to its exit
// documents' lines (CLineGan), with its column in each of those tables, and for an attribute
// added later its type, its place in the census query's grid and its filter. The tables'
// declarations take their animal columns from here (schema/TablasExplotacion, TablasTrabajo);
// the statements that copy an animal's row build on it through schema/ColumnasAnimal.

#include <QVector>

#include "schema/DeclaracionTabla.h"

// The tables of the animal's line, by the names their columns go under (TempOrden and the
// listings' work tables name them as HistGana).
enum class TablaAnimal { Censo, Historico, Documento };

// How the census and history queries filter on an attribute typed in their panel.
enum class FiltroAnimalColumna {
    Ninguno,
    Igual,     // the text typed (trimmed) matches the column
    Contiene,  // the text typed is held in the column
};

struct clsColumnaAnimal {
    const char* censo;      // Ganado; nullptr: not carried
    const char* historico;  // HistGana (and TempOrden, the listings' work tables)
    const char* documento;  // CLineGan
    // The attribute's type and size (a text's width), which every table carrying it declares
    // after its own columns, added to an existing file by the upgrade. 0: each table places the
    // column in its own declaration (the attributes the files have always had, each file's
    // layout as it stands).
    int tipo = 0;
    int tamano = 0;
    // The census query's grid shows it after its own columns: heading and width (nullptr: not shown).
    const char* titulo = nullptr;
    int ancho = 0;
    // The census query's panel filters on it: the field's caption and how.
    const char* rotulo = nullptr;
    FiltroAnimalColumna filtro = FiltroAnimalColumna::Ninguno;
    constexpr const char* fNombre(TablaAnimal t) const {
        return t == TablaAnimal::Censo ? censo : t == TablaAnimal::Historico ? historico : documento;
    }
};

// Every attribute, in the order the statements built from the list name them.
const QVector<clsColumnaAnimal>& fColumnasAnimal();

// The declared tables of the animal's line with the names their columns go under: Ganado,
// HistGana, CLineGan and the book's work copy TempOrden (as HistGana).
struct clsTablaLineaAnimal {
    const char* tabla;
    TablaAnimal nombres;
};
const QVector<clsTablaLineaAnimal>& fTablasLineaAnimal();

// Appends to a table's declared columns every attribute of `linea` with a type of its own that the
// table carries (named as `nombres` names it) and does not declare yet; each added by the upgrade.
void pDeclaraColumnasAnimal(QVector<clsColumnaDecl>& columnas, TablaAnimal nombres,
                            const QVector<clsColumnaAnimal>& linea = fColumnasAnimal());

// The attributes the census query's grid shows after its own columns, and those its panel
// filters on after its own filters, in the list's order.
QVector<clsColumnaAnimal> fColumnasAnimalGrid();
QVector<clsColumnaAnimal> fColumnasAnimalFiltro();
