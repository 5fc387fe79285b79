/*
 * Gives the dam windows their two look-up record sets and a shared toolbar handler. FichaMadres
 * connects both sets on construction; the help button then picks one by the window's TipoHelp, and
 * the other buttons go to the window's callbacks or the standard handler.
 */
#include "breeding/ui/AyudasMadres.h"

#include "breeding/FichaMadres.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/clsTablaBD.h"

clsAyudasMadres::clsAyudasMadres(int tipoFiches)
    : m_tipoFiches(tipoFiches), m_tablas(std::make_unique<clsTablaBD>()), m_fiches(std::make_unique<clsTablaBD>()) {
    FichaMadres::pConectaAyudasMadres(*m_tablas, *m_fiches);
}

clsAyudasMadres::~clsAyudasMadres() = default;

clsTablaBD* clsAyudasMadres::fDeTipo(int tipoHelp) const {
    // Kind 2 is tested first, so it gives the shared set whatever m_tipoFiches holds.
    if (tipoHelp == 2) return m_tablas.get();
    return tipoHelp == m_tipoFiches ? m_fiches.get() : nullptr;
}

void pBotonMadres(clsVentanaDatos* v, const clsAyudasMadres* ayudas, int Index, const clsBarraMadres& barra) {
    switch (Index) {
    case 0:
        v->fMarco()->close();
        return;
    case 2:
        barra.graba();
        return;
    case 3:
        barra.borra();
        return;
    case 7:
        if (clsTablaBD* t = ayudas ? ayudas->fDeTipo(v->TipoHelp) : nullptr) pBotonEstandar(v, t, 7, barra.ultimo);
        return;
    default:
        // Without a print callback, button 6 goes to the standard handler like any unlisted index.
        if (Index == 6 && barra.imprime) barra.imprime();
        else pBotonEstandar(v, barra.tabla, Index, barra.ultimo);
        return;
    }
}
