/*
 * Switches a day between selected and plain by rewriting its three colours each time, so colours
 * set earlier are lost.
 */
#include "framework/clsDayInfo.h"

void clsDayInfo::Selected(bool v) {
    m_seleccionado = v;
    if (v) {
        m_colorFondo = 0x9D6058;
        m_colorTexto = 0xFFFFFF;
        m_colorMarco = 0xFF0000;
    } else {
        m_colorFondo = 0xFFFFFF;
        m_colorTexto = 0;
        m_colorMarco = 0xFFFFFF;
    }
}
