/*
 * Swaps a finished file into place in an order meant to withstand a crash: contents synced first,
 * then the rename, then the folder.
 */
#include "platform/ReemplazoArchivo.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

bool fSincroniza(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool fReemplazaArchivo(const QString& temporal, const QString& destino, const std::function<void()>& antes) {
    if (QFileInfo::exists(destino)) QFile::setPermissions(temporal, QFile::permissions(destino));
    if (!fSincroniza(temporal)) return false;
    if (antes) antes();
    if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) return false;
    // The result is ignored because the destination has already been replaced by now.
    fSincroniza(QFileInfo(destino).absolutePath());
    return true;
}
