/*
 * Matches a server text against one pattern to split it, and scans texts character by character
 * for control characters.
 */
#include "platform/ServidorRed.h"

#include <QRegularExpression>

bool fHostPuerto(const QString& servidor, int defecto, QString* host, int* puerto) {
    static const QRegularExpression forma(
        QStringLiteral("^([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:.]+\\])(?::(\\d{1,5}))?$"));
    const auto m = forma.match(servidor.trimmed());
    if (!m.hasMatch()) return false;
    QString h = m.captured(1);
    // "[::1]:21" gives "::1" and 21.
    if (h.startsWith(QLatin1Char('['))) h = h.mid(1, h.size() - 2);
    const int p = m.captured(2).isEmpty() ? defecto : m.captured(2).toInt();
    // Five digits can still exceed the range (99999); `defecto` passes the same check.
    if (p <= 0 || p > 65535) return false;
    // Written only on success; either pointer may be null.
    if (host) *host = h;
    if (puerto) *puerto = p;
    return true;
}

bool fTieneCaracterControl(const QString& texto) {
    for (const QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}
