#pragma once
// The columns of a grid's model told as a table: one row a column, in the order they show.

#include <span>

class clsModeloReport;

// A column: its caption, its width (in units the caller names), resizable, aligned on the right.
struct clsColumnaModelo {
    const char* caption;
    int ancho;
    bool redimensiona = true;
    bool derecha = false;
};

// The columns added to the model in their order, each unit of width `twips` twips wide.
void pPonColumnasModelo(clsModeloReport& m, std::span<const clsColumnaModelo> columnas, int twips = 1);
