/*
 * Converts between UTF-16 text and Windows-1252 bytes with one 32-entry table for bytes 0x80 to
 * 0x9F: encoding searches it, decoding indexes it, and outside that block byte and character have
 * the same number.
 */
#include "platform/Cp1252.h"

#include <array>

namespace {

// Characters of bytes 0x80..0x9F; the undefined bytes keep their own number.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of one UTF-16 unit, or -1 when the code page has none.
int fByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // The euro sign 0x20AC is at index 0 and gives 0x80; 0x0081 is at index 1 and gives 0x81 back.
    for (std::size_t i = 0; i < kAltos.size(); ++i)
        if (kAltos[i] == c) return int(0x80 + i);
    return -1;
}

}  // namespace

QByteArray fACp1252(const QString& texto) {
    QByteArray salida;
    salida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A surrogate pair is consumed whole, hence one '?' for it; a lone surrogate goes on to
        // fByte, which has no byte for it, and becomes one '?' as well.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            salida.append('?');
            ++i;
            continue;
        }
        const int b = fByte(c.unicode());
        salida.append(b < 0 ? '?' : char(b));
    }
    return salida;
}

QString fDeCp1252(const QByteArray& bytes) {
    QString salida(bytes.size(), Qt::Uninitialized);
    QChar* p = salida.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        p[i] = (b >= 0x80 && b < 0xA0) ? QChar(kAltos[b - 0x80]) : QChar(b);
    }
    return salida;
}

bool fCabeEnCp1252(const QString& texto) {
    for (const QChar c : texto)
        if (fByte(c.unicode()) < 0) return false;
    return true;
}
