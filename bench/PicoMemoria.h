#pragma once
// Peak resident memory of this process image in MB (VmHWM: unlike ru_maxrss it does not carry
// the parent's peak across fork and exec, so a child run measures only itself).

#include <QFile>

inline double fPicoMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}
