#include "common/CarpetasPrimas.h"

#include <QDir>
#include <QFileInfo>

#include "common/Globales.h"
#include "platform/clsConexionBD.h"

QString fBaseCarpetasPrimas(const QString& carpetaDatos) {
    const QString datos = carpetaDatos.trimmed();
    return clsConexionBD::fEsRutaServidor(datos) ? fCarpetaPrograma() : datos;
}

QStringList fCarpetasPrimas(const QString& codigo, const QString& premio) {
    QStringList r;
    for (const QString& p : {QStringLiteral("PrimasMa"), QStringLiteral("PrimasSa")}) {
        if (!premio.isEmpty() && p.compare(premio, Qt::CaseInsensitive) != 0) continue;
        r << p << p + QLatin1Char('/') + codigo;
        if (!r.contains(QStringLiteral("CopiaPri"))) r << QStringLiteral("CopiaPri");
        r << QStringLiteral("CopiaPri/") + p << QStringLiteral("CopiaPri/") + p + QLatin1Char('/') + codigo;
    }
    return r;
}

QString fCarpetaPrimaExplotacion(const QString& carpetaDatos, const QString& premio, const QString& codigo) {
    return QDir(fBaseCarpetasPrimas(carpetaDatos)).filePath(premio + QLatin1Char('/') + codigo);
}

bool fCreaCarpetasPrimas(const QString& carpetaDatos, const QString& codigo, const QString& premio) {
    const QDir base(fBaseCarpetasPrimas(carpetaDatos));
    bool ok = true;
    for (const QString& c : fCarpetasPrimas(codigo, premio))
        if (!QDir().mkpath(base.filePath(c)) || !QFileInfo(base.filePath(c)).isDir()) ok = false;
    return ok;
}
