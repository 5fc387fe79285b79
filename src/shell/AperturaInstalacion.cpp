#include "shell/AperturaInstalacion.h"

#include <QFileInfo>

#include "common/Globales.h"
#include "maintenance/copias/HerramientasServidor.h"
#include "platform/clsConexionBD.h"

bool fServidorSinInstalacion(const QString& ubicacion) {
    // read through the database's own schema "public", which every new database has
    clsConexionBD base;
    if (!base.fAbreBD(fRutaEnCarpeta(ubicacion.trimmed(), QStringLiteral("public") + fExtensionBD()))) return false;
    QStringList esquemas;
    return fEsquemasServidor(base, esquemas) && esquemas.isEmpty();
}

EstadoUbicacion fAbreEmpresasUbicacion(const QString& ubicacionDada, std::shared_ptr<clsConexionBD>& empresas,
                                       QString& error) {
    error.clear();
    const QString ubicacion = ubicacionDada.trimmed();
    if (ubicacion.isEmpty()) return EstadoUbicacion::Error;
    const bool servidor = clsConexionBD::fEsRutaServidor(ubicacion);
    const QString ruta = fRutaEnCarpeta(ubicacion, QStringLiteral("Empresas") + fExtensionBD());
    // a folder without the file is not made into a database by the open
    if (!servidor && !QFileInfo(ruta).isFile()) return EstadoUbicacion::Error;
    auto nueva = std::make_shared<clsConexionBD>();
    if (nueva->fAbreBD(ruta)) {
        empresas = std::move(nueva);
        return EstadoUbicacion::Abierta;
    }
    error = nueva->fUltimaDescripcion();
    // the server answered and the schema is not there (a refused password, a server out of
    // reach or a role without rights are told as they are)
    if (servidor && error.startsWith(QStringLiteral("No existe la base de datos ")) && fServidorSinInstalacion(ubicacion))
        return EstadoUbicacion::SinInstalacion;
    return EstadoUbicacion::Error;
}

QString fTextoUbicacion(const QString& ubicacion) {
    return clsConexionBD::fEsRutaServidor(ubicacion) ? QStringLiteral("pgsql:") + fConexionHerramientas(ubicacion)
                                                     : ubicacion.trimmed();
}
