/*
 * Takes a copy of the installation and opens a farm's connections on it, closing the previous ones
 * first.
 */
#include "clsCarpetaPrueba.h"

#include "schema/Esquema.h"

clsCarpetaPrueba::clsCarpetaPrueba(MotorBD motor) : m_datos(motor) {
    m_valida = m_datos.fInstala() && fAbreExplotacion();
}

clsCarpetaPrueba::~clsCarpetaPrueba() { pCierra(); }

bool clsCarpetaPrueba::fAbreExplotacion(const QString& codigo) {
    pCierra();
    if (!m_ficheros.fAbre(m_datos.fCarpeta(), codigo)) return false;
    pFijaConexionesEsquema(m_ficheros.fConexiones());
    return true;
}

void clsCarpetaPrueba::pCierra() {
    // Withdrawn before closing, so the schema code is not left with closed connections.
    pFijaConexionesEsquema(clsConexionesEsquema());
    m_ficheros.pCierra();
}
