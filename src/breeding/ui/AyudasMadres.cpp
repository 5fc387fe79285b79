#include "breeding/ui/AyudasMadres.h"

#include "common/Globales.h"
#include "platform/clsTablaBD.h"

clsAyudasMadres::clsAyudasMadres() : m_tablas(std::make_unique<clsTablaBD>()), m_fiches(std::make_unique<clsTablaBD>()) {
    m_tablas->mBaseDatos = &gConTablas();
    m_tablas->mBaseDatosEmpresas = &gConEmpresas();
    m_fiches->mBaseDatos = &gConFiches();
    m_fiches->mBaseDatosEmpresas = &gConEmpresas();
}

clsAyudasMadres::~clsAyudasMadres() = default;

clsTablaBD* clsAyudasMadres::fDeTipo(int tipoHelp) const { return tipoHelp == 2 ? m_tablas.get() : m_fiches.get(); }
