/*
 * Finds icons as files below the program folder or among the built-in resources, and gives a null
 * icon when the picture is missing.
 */
#include "framework/ui/IconosPrograma.h"

#include <QFile>
#include <QFileInfo>

#include "common/Globales.h"

QIcon fIconoPrograma(const QString& ruta) {
    QString relativa = ruta;
    // "\iconos\Nuevo.ico" turns into "iconos/Nuevo.ico", which is then split into the folder
    // "iconos" and the file "Nuevo.ico".
    relativa.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relativa.startsWith(QLatin1Char('/'))) relativa.remove(0, 1);
    QString carpeta = fCarpetaPrograma().trimmed();
    const int barra = relativa.lastIndexOf(QLatin1Char('/'));
    if (barra >= 0) {
        carpeta = fRutaEnCarpeta(carpeta, relativa.left(barra));
        relativa = relativa.mid(barra + 1);
    }
    const QString fichero = fRutaEnCarpeta(carpeta, relativa);
    if (!QFileInfo::exists(fichero)) return QIcon();
    return QIcon(fichero);
}

QIcon fCargaIcono(const QString& nombre) {
    return fIconoPrograma(QStringLiteral("\\iconos\\") + nombre + QStringLiteral(".ico"));
}

QIcon fIconoRecurso(const QString& nombre) {
    // The .ico wins over the .png; the empty ending comes last, for a name that already carries
    // its extension.
    for (const QString& ext : {QStringLiteral(".ico"), QStringLiteral(".png"), QString()}) {
        const QString ruta = QStringLiteral(":/iconos/") + nombre + ext;
        if (QFile::exists(ruta)) return QIcon(ruta);
    }
    return QIcon();
}
