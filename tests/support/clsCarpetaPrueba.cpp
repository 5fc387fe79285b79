#include "clsCarpetaPrueba.h"

#include <QDir>

#include "schema/Esquema.h"

clsCarpetaPrueba::clsCarpetaPrueba() {
    m_valida = m_dir.isValid() && fCreaInstalacion(m_dir.path()) && fAbreExplotacion();
}

clsCarpetaPrueba::~clsCarpetaPrueba() { pCierra(); }

QString clsCarpetaPrueba::fRuta(const QString& fichero) const { return QDir(m_dir.path()).filePath(fichero); }

bool clsCarpetaPrueba::fAbreExplotacion(const QString& codigo) {
    pCierra();
    if (!m_ficheros.fAbre(m_dir.path(), codigo)) return false;
    pFijaConexionesEsquema(m_ficheros.fConexiones());
    return true;
}

void clsCarpetaPrueba::pCierra() {
    pFijaConexionesEsquema(clsConexionesEsquema());
    m_ficheros.pCierra();
}
