/*
 * Spells a number in Spanish capitals, up to nine integer digits. fNumeroEnLetra splits the text
 * at the first point, keeps the digits of both parts and walks the integer ones from the highest
 * rank down, adding words from the tables; decimals are appended as figures. For example, 12.5
 * gives DOCE CON 50.
 */
#include "common/modConverNumLetra.h"

#include <QStringList>

namespace {
const char* const kUnidades[10] = {"", "uno ", "dos ", "tres ", "cuatro ", "cinco ", "seis ", "siete ", "ocho ", "nueve "};
// Used before mil and millones, where uno shortens to un.
const char* const kUnidadesGrupo[10] = {"", "un ", "dos ", "tres ", "cuatro ", "cinco ", "seis ", "siete ", "ocho ", "nueve "};
const char* const kDecenas[10] = {"", "diez ", "veinte ", "treinta ", "cuarenta ", "cincuenta ", "sesenta ", "setenta ", "ochenta ", "noventa "};
const char* const kDecenasY[10] = {"", "", "veinti", "treinta y ", "cuarenta y ", "cincuenta y ", "sesenta y ", "setenta y ", "ochenta y ", "noventa y "};
const char* const kDiez[6] = {"diez ", "once ", "doce ", "trece ", "catorce ", "quince "};
const char* const kCentenas[10] = {"", "ciento ", "doscientos ", "trescientos ", "cuatrocientos ", "quinientos ", "seiscientos ", "setecientos ", "ochocientos ", "novecientos "};

int fDigito(const QString& d, int rango) {  // digit of a rank counted from the right, 0 when none
    const qsizetype i = d.size() - rango;
    return i >= 0 && i < d.size() ? d.at(i).digitValue() : 0;
}
}  // namespace

QString fNumeroEnLetra(const QString& numero) {
    const QString texto = numero.trimmed();
    const qsizetype punto = texto.indexOf(QLatin1Char('.'));
    const QString parteEntera = punto < 0 ? texto : texto.left(punto);
    QString decimales = punto < 0 ? QString() : texto.mid(punto + 1);
    decimales.remove(QLatin1Char('.'));
    // One decimal means tenths: .5 becomes 50. Longer decimals are kept whole.
    if (decimales.size() == 1) decimales += QLatin1Char('0');

    QString digitos;
    // Drops the sign, blanks and commas, so 1,234 reads as 1234; the code test refuses digits of
    // other scripts, which isDigit accepts.
    for (QChar c : parteEntera)
        if (c.isDigit() && c.unicode() < 128) digitos += c;
    QString limpiosDec;
    for (QChar c : decimales)
        if (c.isDigit() && c.unicode() < 128) limpiosDec += c;
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
    const double valor = (digitos.isEmpty() ? QStringLiteral("0") : digitos)
                             .append(QLatin1Char('.'))
                             .append(limpiosDec.isEmpty() ? QStringLiteral("0") : limpiosDec)
                             .toDouble();
    // The ranks below go no further than nine digits; the value test also refuses 999999999.5.
    if (digitos.size() > 9 || valor > 999999999.0) return QString();

    QString r;
    for (int rango = int(digitos.size()); rango >= 1; --rango) {
        const int d = fDigito(digitos, rango);
        switch (rango) {
        case 3: case 6: case 9: {
            // Exactly one hundred: 100 is CIEN, 101 is CIENTO UNO.
            if (d == 1 && fDigito(digitos, rango - 1) == 0 && fDigito(digitos, rango - 2) == 0)
                r += QLatin1String("cien ");
            else
                r += QLatin1String(kCentenas[d]);
            break;
        }
        case 2: case 5: case 8: {
            const int u = fDigito(digitos, rango - 1);
            // 10 to 15 are single words said whole here; 16 to 19 leave the unit to the next rank:
            // dieci, then seis.
            if (d == 1)
                r += u <= 5 ? QLatin1String(kDiez[u]) : QLatin1String("dieci");
            else if (d >= 2)
                r += u == 0 ? QLatin1String(kDecenas[d]) : QLatin1String(kDecenasY[d]);
            break;
        }
        default: {  // 1, 4, 7
            const int t = fDigito(digitos, rango + 1);
            // The tens step has already said this unit: in 12, doce.
            const bool parDicho = t == 1 && d <= 5;
            if (d != 0 && !parDicho)
                r += QLatin1String(rango == 1 ? kUnidades[d] : kUnidadesGrupo[d]);
            // A digit other than 0 in ranks 4 to 6 calls for mil; 2000000 has none, so it is DOS
            // MILLONES.
            if (rango == 4 && (d != 0 || t != 0 || fDigito(digitos, 6) != 0)) r += QLatin1String("mil ");
            if (rango == 7) {
                // At least 1, since leading zeros were dropped. The three ranks decide together: 1
                // takes millón, 21 takes millones.
                const int millones = fDigito(digitos, 9) * 100 + t * 10 + d;
                r += millones == 1 ? QStringLiteral("millón ") : QStringLiteral("millones ");
            }
            break;
        }
        }
    }
    const QString signo = texto.startsWith(QLatin1Char('-')) ? QStringLiteral("menos ") : QString();
    if (!limpiosDec.isEmpty()) r = signo + r + QStringLiteral("con ") + limpiosDec;
    else r = signo + r;
    // The words bring their own trailing blank, so a result without decimals ends in one.
    return r.toUpper();
}
