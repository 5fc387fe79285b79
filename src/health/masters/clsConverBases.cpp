/*
 * Converts digit texts between bases 2, 10 and 16 and turns a hexadecimal digest into a base-32
 * code. Convertir checks the digits first and then picks a conversion for the pair of bases, while
 * fDameHuellaLegalia goes straight from hexadecimal to bits and from bits to characters. Nothing
 * is kept between calls.
 */
#include "health/masters/clsConverBases.h"

namespace {
int fDigitoHex(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
    return -1;
}
}  // namespace

// Walks from the last digit to the first with a weight that grows by 16: "1F" gives 15 + 1 * 16 =
// 31. An empty text gives 0.
double clsConverBases::HexToDec(const QString& texto) {
    double r = 0, peso = 1;
    for (int i = static_cast<int>(texto.size()) - 1; i >= 0; --i) {
        const int d = fDigitoHex(texto[i]);
        if (d < 0) return 0;
        r += d * peso;
        peso *= 16;
    }
    return r;
}

QString clsConverBases::DecToHex(double valor) {
    // The cast drops a fraction, so 10.9 gives "A"; zero and negatives both give "0".
    const qint64 v = static_cast<qint64>(valor);
    return v <= 0 ? QStringLiteral("0") : QString::number(v, 16).toUpper();
}

QString clsConverBases::DecToBin(double valor) {
    const qint64 v = static_cast<qint64>(valor);
    return v <= 0 ? QStringLiteral("0000") : QString::number(v, 2);
}

double clsConverBases::BinToDec(const QString& texto) {
    double r = 0, peso = 1;
    for (int i = static_cast<int>(texto.size()) - 1; i >= 0; --i) {
        if (texto[i] == QLatin1Char('1')) r += peso;
        peso *= 2;
    }
    return r;
}

QString clsConverBases::HexToBin(const QString& texto) {
    QString r;
    for (const QChar c : texto) {
        const int d = fDigitoHex(c);
        // The width of four keeps leading zeros, so each digit stays on its own four bits: "1F"
        // gives "00011111".
        r += d < 0 ? QStringLiteral("0000") : QStringLiteral("%1").arg(d, 4, 2, QLatin1Char('0'));
    }
    return r;
}

QString clsConverBases::BinToHex(const QString& texto) {
    QString r;
    for (int i = 0; i < texto.size(); i += 4)
        r += QString::number(static_cast<int>(BinToDec(texto.mid(i, 4))), 16).toUpper();
    return r;
}

// The message is set before the digits are looked at and cleared once they pass. An empty text has
// no foreign digit, so it passes too.
bool clsConverBases::fDigitosValidos(const QString& numero, int base, QString& mensaje) {
    QString validos;
    switch (base) {
    case 2:
        validos = QStringLiteral("01");
        mensaje = QStringLiteral("Base 2 sólo puede contener 0 y 1");
        break;
    case 10:
        validos = QStringLiteral("0123456789");
        mensaje = QStringLiteral("Base 10 sólo puede contener de '0' a '9'.");
        break;
    case 16:
        validos = QStringLiteral("0123456789ABCDEFabcdef");
        mensaje = QStringLiteral("La Base 16 sólo puede contener ") +
                  QStringLiteral(" de '0' a '9' y de 'A' a 'F' o de 'a' a 'f'.");
        break;
    default:
        return true;
    }
    for (const QChar c : numero)
        if (!validos.contains(c)) return false;
    mensaje.clear();
    return true;
}

QVariant clsConverBases::Convertir(const QVariant& numero, int base, int baseDeseada, QString& error) {
    const QString texto = numero.toString();
    // Tested before the equal-bases shortcut, so a foreign digit is refused there as well; in base
    // 10 a sign or a decimal point counts as one.
    if (!fDigitosValidos(texto, base, error)) return QVariant();
    if (base == baseDeseada) return numero;
    if (base == 2 && baseDeseada == 10) return BinToDec(texto);
    if (base == 2 && baseDeseada == 16) return BinToHex(texto);
    if (base == 10 && baseDeseada == 2) return DecToBin(texto.toDouble());
    if (base == 10 && baseDeseada == 16) return DecToHex(texto.toDouble());
    if (base == 16 && baseDeseada == 2) return HexToBin(texto);
    if (base == 16 && baseDeseada == 10) return HexToDec(texto);
    return QVariant();
}

// Five bits give 0 to 31, within the 32 characters of kAlfabeto. "D4" becomes "0011010100", groups
// 00110 and 10100, values 6 and 20, so "6M". The two leading zeros bring a digest's 128 bits to
// 130, exactly 26 groups.
QString clsConverBases::fDameHuellaLegalia(const QString& hexadecimal) {
    const QString bits = QStringLiteral("00") + HexToBin(hexadecimal);
    const QString alfabeto = QString::fromLatin1(kAlfabeto);
    QString r;
    // groups of five; a shorter last group counts at its own value
    for (int i = 0; i < bits.size(); i += 5) r += alfabeto[static_cast<int>(BinToDec(bits.mid(i, 5)))];
    return r;
}
