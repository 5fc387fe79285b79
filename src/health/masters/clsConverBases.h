#pragma once
// Number-base conversions on texts of digits (bases 2, 10 and 16), and the base-32 code of a
// hexadecimal digest that the veterinarians' fingerprint is made of.

#include <QString>
#include <QVariant>

class clsConverBases {
public:
    // The value of a hexadecimal text (0-9, A-F, a-f); any other character makes it 0.
    static double HexToDec(const QString& texto);
    // The hexadecimal digits of a whole number from 0 to 2147483647, capitals; 0 gives "0".
    static QString DecToHex(double valor);
    // The binary digits of a whole number, no leading zeros; 0 gives "0000".
    static QString DecToBin(double valor);
    // The value of a binary text; every character but "1" counts as 0.
    static double BinToDec(const QString& texto);
    // Each hexadecimal digit as four binary digits (a foreign character as "0000").
    static QString HexToBin(const QString& texto);
    // Groups of four binary digits from the left, each as one hexadecimal digit (a shorter last
    // group at its own value).
    static QString BinToHex(const QString& texto);
    // The number (text or number) written in `base` converted to `baseDeseada` (2, 10, 16): a
    // number for base 10, a text otherwise; the same number for equal bases; an invalid value
    // (the empty value) for a digit foreign to its base, its message in `error` (e.g. "Base 2 sólo
    // puede contener 0 y 1"; empty otherwise), or another pair.
    static QVariant Convertir(const QVariant& numero, int base, int baseDeseada, QString& error);
    // The base-32 code of a hexadecimal digest: "00" + its bits, in groups of five, each one
    // character of "0123456789ABCDEFGHJKMNPQRSTUVXYZ" (26 for a 32-digit digest).
    static QString fDameHuellaLegalia(const QString& hexadecimal);

    static constexpr const char* kAlfabeto = "0123456789ABCDEFGHJKMNPQRSTUVXYZ";

private:
    // Whether every digit belongs to `base` (any base but 2, 10 and 16 holds); else the
    // message that says which digits it takes.
    static bool fDigitosValidos(const QString& numero, int base, QString& mensaje);
};
