/*
 * Converts text between Unicode and the single-byte 1252 code page in both directions, with one
 * shared table for the 32 byte values where that page differs from Latin-1.
 */
#include "shell/TextoAnsi.h"

namespace {
// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kAlto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString fDeAnsi(const QByteArray& bytes) {
    QString r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Outside 0x80..0x9F the byte value is the code point itself, so only this range needs the
        // table: byte 0x80 gives U+20AC.
        if (b >= 0x80 && b <= 0x9F)
            r.append(kAlto[b - 0x80] ? QChar(kAlto[b - 0x80]) : QChar(b));
        else
            r.append(QChar(b));
    }
    return r;
}

QByteArray fAAnsi(const QString& texto) {
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            r.append(static_cast<char>(u));
            continue;
        }
        char b = '?';
        // The index found gives the byte: U+0178 sits at 31, so 0x80 + 31 = 0x9F. The zero entries
        // match nothing here, because code points below 0x80 were handled above.
        for (int i = 0; i < 32; ++i)
            if (kAlto[i] == u) b = static_cast<char>(0x80 + i);
        r.append(b);
    }
    return r;
}
