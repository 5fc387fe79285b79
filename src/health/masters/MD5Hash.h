#pragma once
// MD5 digests of a file or a byte block through Qt's cryptographic hash, as 32 hexadecimal
// digits in capitals. An error is kept with its number, source and description (the numbers
// the digest service has always given); a missing file is no error: its digest is "".

#include <QByteArray>
#include <QString>

class MD5Hash {
public:
    // The error numbers.
    static constexpr quint32 kErrorBloque = 0x8004c312;      // a block cannot be read or hashed
    static constexpr quint32 kErrorNoExiste = 0x8004c342;    // the file does not exist (kept inside)

    // The digest of the file's content, read in blocks of 16384 bytes; "" when the file does
    // not exist (no error) or cannot be read (error kErrorBloque).
    QString HashFile(const QString& ruta);
    // The digest of the whole array.
    QString HashBytes(const QByteArray& bytes);

    quint32 fNumeroError() const { return m_numero; }
    QString fOrigenError() const { return m_origen; }
    QString fDescripcionError() const { return m_descripcion; }

    static constexpr int kBloque = 16384;

private:
    void pError(quint32 numero, const QString& origen, const QString& descripcion);
    quint32 m_numero = 0;
    QString m_origen;
    QString m_descripcion;
};
