/*
 * Computes MD5 digests over a running state. MD5Update gathers bytes in m_buffer and hands each
 * full 64-byte block to pBloque, which mixes it into m_estado; MD5Final pads through the same path
 * and GetValues prints the state. The two Digest methods run that sequence from MD5Init, so one
 * object can be reused for them.
 */
#include "health/masters/clsMD5.h"

#include <QFile>

#include "platform/Cp1252.h"

namespace {

// Entry i is added in step i of pBloque, and kGiros gives that step's rotation; changing either
// changes the digests.
constexpr uint32_t kSeno[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kGiros[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// Works on copies because LongLeftRotate overwrites both of its arguments.
uint32_t fGira(uint32_t v, int bits) {
    int32_t valor = static_cast<int32_t>(v);
    int32_t b = bits;
    return static_cast<uint32_t>(clsMD5::LongLeftRotate(valor, b));
}

}  // namespace

int32_t clsMD5::LongLeftRotate(int32_t& valor, int32_t& bits) {
    bits = ((bits % 32) + 32) % 32;
    const uint32_t u = static_cast<uint32_t>(valor);
    // Zero is set apart because shifting a 32-bit value by 32 is undefined. Unsigned shifts fill
    // with zeros: 0x80000001 rotated by 1 gives 0x00000003.
    const uint32_t r = bits == 0 ? u : ((u << bits) | (u >> (32 - bits)));
    valor = static_cast<int32_t>(r);
    return valor;
}

void clsMD5::MD5Init() {
    m_cuenta = 0;
    m_estado[0] = 0x67452301;
    m_estado[1] = 0xefcdab89;
    m_estado[2] = 0x98badcfe;
    m_estado[3] = 0x10325476;
}

void clsMD5::pBloque(const unsigned char* bloque) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = static_cast<uint32_t>(bloque[i * 4]) | (static_cast<uint32_t>(bloque[i * 4 + 1]) << 8) |
               (static_cast<uint32_t>(bloque[i * 4 + 2]) << 16) | (static_cast<uint32_t>(bloque[i * 4 + 3]) << 24);
    uint32_t a = m_estado[0], b = m_estado[1], c = m_estado[2], d = m_estado[3];
    // Four rounds of 16 steps, each with its own mixing function and its own order of the words:
    // step 17 reads word (5 * 17 + 1) % 16 = 6.
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t t = d;
        d = c;
        c = b;
        b = b + fGira(a + f + kSeno[i] + x[g], kGiros[i]);
        a = t;
    }
    m_estado[0] += a;
    m_estado[1] += b;
    m_estado[2] += c;
    m_estado[3] += d;
}

// A count outside the array is clamped. An incomplete block waits in m_buffer for the next call,
// so how the message is split does not change the digest.
void clsMD5::MD5Update(qint64 cuantos, const QByteArray& bytes) {
    cuantos = qBound<qint64>(0, cuantos, bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qint64 i = 0; i < cuantos; ++i) {
        m_buffer[m_cuenta % 64] = p[i];
        ++m_cuenta;
        if (m_cuenta % 64 == 0) pBloque(m_buffer);
    }
}

void clsMD5::MD5Final() {
    // Taken before the padding, since MD5Update counts the padding bytes too.
    const quint64 bits = m_cuenta * 8;
    const int resto = static_cast<int>(m_cuenta % 64);
    // Leaves room for the eight length bytes at the end of a block: with 3 bytes pending, 53 + 8
    // complete 64; with 60 pending, 60 + 8 run on to 128.
    const int relleno = resto < 56 ? 56 - resto : 120 - resto;
    QByteArray cola(relleno, '\0');
    cola[0] = static_cast<char>(0x80);
    for (int i = 0; i < 8; ++i) cola.append(static_cast<char>((bits >> (8 * i)) & 0xff));
    MD5Update(cola.size(), cola);
}

QString clsMD5::GetValues() const {
    QString r;
    for (uint32_t w : m_estado)
        for (int i = 0; i < 4; ++i) r += QStringLiteral("%1").arg((w >> (8 * i)) & 0xff, 2, 16, QLatin1Char('0'));
    return r.toUpper();
}

QString clsMD5::DigestStrToHexStr(const QString& texto) {
    MD5Init();
    const QByteArray bytes = fACp1252(texto);
    MD5Update(bytes.size(), bytes);
    MD5Final();
    return GetValues();
}

QString clsMD5::DigestFileToHexStr(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    MD5Init();
    for (;;) {
        const QByteArray bloque = f.read(64);
        // An empty read means either the end of the file or a failure; the error state tells them
        // apart, so a partial digest is not returned.
        if (bloque.isEmpty()) {
            if (f.error() != QFileDevice::NoError) return QString();
            break;
        }
        MD5Update(bloque.size(), bloque);
    }
    MD5Final();
    return GetValues();
}
