/*
 * Keeps group and others out of the program's files in two ways: a process-wide creation mask for
 * what is made later, and a recursive walk that takes those rights from what already exists.
 * pProtegeInstalacion sets the mask, walks one or two folder trees and logs a single total. An
 * entry that cannot be read or changed is passed over and not counted.
 */
#include "common/ModosPrivados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/clsConexionBD.h"

namespace {

Q_LOGGING_CATEGORY(lcModos, "pradomar.modos", QtInfoMsg)

constexpr mode_t kAjenos = S_IRWXG | S_IRWXO;

// One entry: its group and other bits taken when it is this user's and not a link.
bool fEstrechaEntrada(const QByteArray& ruta, bool& esCarpeta) {
    struct stat st;
    esCarpeta = false;
    // lstat looks at the link itself, so a link leaves with esCarpeta false and fEstrechaArbol
    // does not go down into it.
    if (::lstat(ruta.constData(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
    esCarpeta = S_ISDIR(st.st_mode);
    if (st.st_uid != ::geteuid() || (st.st_mode & kAjenos) == 0) return false;
    // 07777 drops the file-type bits that st_mode also carries; 0755 becomes 0700 and 0644 becomes
    // 0600.
    return ::chmod(ruta.constData(), st.st_mode & 07777 & ~kAjenos) == 0;
}

int fEstrechaArbol(const QString& ruta) {
    bool esCarpeta = false;
    int cambiados = fEstrechaEntrada(QFile::encodeName(ruta), esCarpeta) ? 1 : 0;
    // esCarpeta is set even for a folder left unchanged, so its contents are still visited.
    if (!esCarpeta) return cambiados;
    const QDir d(ruta);
    for (const QString& hijo : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        cambiados += fEstrechaArbol(d.filePath(hijo));
    return cambiados;
}

}  // namespace

void pModosPrivados() { ::umask(kAjenos); }

int fEstrechaModos(const QString& carpeta) {
    if (carpeta.isEmpty() || !QFileInfo::exists(carpeta)) return 0;
    return fEstrechaArbol(QDir::cleanPath(carpeta));
}

void pProtegeInstalacion(const QString& carpetaPrograma, const QString& carpetaDatos) {
    pModosPrivados();
    QStringList carpetas{carpetaPrograma};
    const QString datos = carpetaDatos.trimmed();
    if (!datos.isEmpty() && !clsConexionBD::fEsRutaServidor(datos)) {
        const QString programa = QDir::cleanPath(QFileInfo(carpetaPrograma).absoluteFilePath());
        // Both paths are made absolute and clean for the comparison, and the slash added below
        // keeps /x/prog2 from passing as a folder inside /x/prog.
        const QString absoluta = QDir::cleanPath(QFileInfo(datos).absoluteFilePath());
        // a data folder inside the program folder is narrowed with it
        if (absoluta != programa && !absoluta.startsWith(programa + QLatin1Char('/'))) carpetas << datos;
    }
    int cambiados = 0;
    QStringList nombres;
    for (const QString& c : carpetas) {
        cambiados += fEstrechaModos(c);
        nombres << QDir::toNativeSeparators(c);
    }
    if (cambiados > 0)
        qCInfo(lcModos).noquote() << QStringLiteral("Permisos de %1 ficheros y carpetas de %2 reducidos a los del "
                                                    "usuario (carpetas 0700, ficheros 0600)")
                                         .arg(cambiados)
                                         .arg(nombres.join(QStringLiteral(" y ")));
}
