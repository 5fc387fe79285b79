#pragma once
// The common parts of the windows that keep one record by hand (the manual maintenances of
// treatments, prescriptions and diseases): the bars and the head of the window, its fields, and
// opening it from another window.

#include <QString>
#include <span>

#include "framework/ui/ClasesQt.h"

class clsVentanaDatos;

// The bars with "Cancelar", "Aceptar", "Borrar" and "Ayuda" (buttons 0, 2, 3 and 7, each text
// after `sangria`), and in Fondo the bold title "Label1" over the line under it; returns Fondo's
// layout for the rest of the window.
QVBoxLayout* fCabeceraFicha(clsVentanaDatos& ventana, const QString& titulo, const QString& subtitulo,
                            const QString& sangria = QString());
// The window's fields, Campo0 onwards: one a column (empty: no column) and a maximum length.
void pAnadeCamposFicha(clsVentanaDatos& ventana, std::span<const char* const> columnas, std::span<const int> largos);
// An empty description label of Fondo under the object name `nombre`.
QLabel* fEtiquetaFicha(clsVentanaDatos& ventana, const char* nombre);
// A window made, called from `opener` (which it disables while open, when there is one), given
// its record by `pon`, loaded and shown.
template <class V, class F>
V* fAbreFicha(QWidget* opener, F&& pon) {
    auto* v = new V;
    v->fForm = opener;
    v->leLlaman = opener != nullptr;
    pon(*v);
    v->pCarga();
    v->pMuestra();
    return v;
}
