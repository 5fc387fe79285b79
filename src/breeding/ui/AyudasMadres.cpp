#include "breeding/ui/AyudasMadres.h"

#include "common/Globales.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/clsTablaBD.h"

clsAyudasMadres::clsAyudasMadres(int tipoFiches)
    : m_tipoFiches(tipoFiches), m_tablas(std::make_unique<clsTablaBD>()), m_fiches(std::make_unique<clsTablaBD>()) {
    m_tablas->mBaseDatos = &gConTablas();
    m_tablas->mBaseDatosEmpresas = &gConEmpresas();
    m_fiches->mBaseDatos = &gConFiches();
    m_fiches->mBaseDatosEmpresas = &gConEmpresas();
}

clsAyudasMadres::~clsAyudasMadres() = default;

clsTablaBD* clsAyudasMadres::fDeTipo(int tipoHelp) const {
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
        if (Index == 6 && barra.imprime) barra.imprime();
        else pBotonEstandar(v, barra.tabla, Index, barra.ultimo);
        return;
    }
}
