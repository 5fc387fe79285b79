#pragma once
// The generic master-table window in window tests: the window a menu command opens on its
// table, and a row of its list picked with a click, as a user picks it.

#include <QStringList>
#include <QTableWidget>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "masters/ui/frmGenerico.h"

inline frmGenerico* fAbreGenerico(clsAnfitrionPrueba& anfitrion, long comando) {
    return fAbreComando<frmGenerico>(anfitrion, comando, false);
}

// The list's row whose first columns hold these texts (trimmed), clicked; false when there is none.
inline bool fEligeFilaGenerico(frmGenerico* g, const QStringList& textos) {
    if (!g) return false;
    for (int r = 0; r < g->elGrid->rowCount(); ++r) {
        bool igual = true;
        for (int c = 0; c < textos.size(); ++c)
            igual = igual && g->elGrid->item(r, c) && g->elGrid->item(r, c)->text().trimmed() == textos[c];
        if (igual) return usuario::fClicEn(g->elGrid, g->elGrid->model()->index(r, 0));
    }
    return false;
}
