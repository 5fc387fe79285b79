#pragma once
// MD5 digests (RFC 1321) computed here, over a text or a file, given as 32 hexadecimal digits
// in capitals (the 16 bytes of the digest in the standard's order). One object computes one
// digest at a time: MD5Init, any number of MD5Update, MD5Final, then GetValues.

#include <QByteArray>
#include <QString>
#include <cstdint>

class clsMD5 {
public:
    clsMD5() { MD5Init(); }

    // The state words as decimal text of a signed 32-bit integer.
    QString RegisterA() const { return QString::number(static_cast<int32_t>(m_estado[0])); }
    QString RegisterB() const { return QString::number(static_cast<int32_t>(m_estado[1])); }
    QString RegisterC() const { return QString::number(static_cast<int32_t>(m_estado[2])); }
    QString RegisterD() const { return QString::number(static_cast<int32_t>(m_estado[3])); }

    // The digest of a text, one byte per character in Windows-1252 (a character the code page
    // lacks is digested as '?').
    QString DigestStrToHexStr(const QString& texto);
    // The digest of a file's whole content, read in blocks of 64 bytes; "" on any error (a
    // missing or unreadable file).
    QString DigestFileToHexStr(const QString& ruta);
    // The digest text of the current state words.
    QString GetValues() const;

    void MD5Init();
    // Adds the first `cuantos` bytes of `bytes` to the digest.
    void MD5Update(qint64 cuantos, const QByteArray& bytes);
    // Pads the message, appends its length in bits and digests the last block(s).
    void MD5Final();

    // Rotates `valor` left by `bits` modulo 32; `valor` becomes the result and `bits` its
    // remainder.
    static int32_t LongLeftRotate(int32_t& valor, int32_t& bits);

private:
    void pBloque(const unsigned char* bloque);
    uint32_t m_estado[4] = {0, 0, 0, 0};
    quint64 m_cuenta = 0;          // bytes digested so far
    unsigned char m_buffer[64] = {};
};
