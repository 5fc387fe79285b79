/*
 * Turns text into Code 39, Code 128 and EAN-13 barcodes, either as rectangles ready to paint or as
 * strings whose characters each stand for a symbol. The rectangle functions first lay the bars out
 * in modules from x = 0 and then scale them to the width of the box. For Code 128 the two steps
 * are chained: fTextoCode128 adds start, check and stop, and its result goes to
 * fRectangulosCode128. The EAN-13 and numeric Code 128 strings use character mappings of their
 * own, which that function does not read. Nothing is shared between calls except constant tables.
 */
#include "platform/report/CodigoBarras.h"

#include <QHash>

namespace {

// Each character: bar, space, bar, space, bar, space, bar, space, bar; '1' is a wide element.
const QHash<QChar, const char*>& fTabla() {
    static const QHash<QChar, const char*> t = {
        {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
        {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
        {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
        {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
        {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
        {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
        {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
        {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
        {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"}};
    return t;
}

// Width of a wide element in modules, a narrow one being 1. A character has three wide and six
// narrow elements, so it takes 15 modules.
constexpr double kAncha = 3.0;

}  // namespace

// Drops what Code 39 cannot encode instead of failing. The asterisk goes too, because it is the
// start and stop mark and would end the code early: "ab*1" gives "AB1".
QString fTextoCodigo39(const QString& texto) {
    QString r;
    for (const QChar c : texto.toUpper())
        if (c != QLatin1Char('*') && fTabla().contains(c)) r.append(c);
    return r;
}

// Returns position and width of the bars only, with the total width in `modulos`. "A" becomes
// "*A*", 3 x 15 modules plus 2 gaps, 47 in all. Empty text still gives the two asterisks.
QVector<QPair<double, double>> fBarrasCodigo39(const QString& texto, double& modulos) {
    QVector<QPair<double, double>> barras;
    const QString completo = QLatin1Char('*') + fTextoCodigo39(texto) + QLatin1Char('*');
    double x = 0;
    for (int i = 0; i < completo.size(); ++i) {
        if (i > 0) x += 1;  // the gap between characters
        // The filter above guarantees an entry for every character; for an unknown one value()
        // would give a null pointer, read just below.
        const char* p = fTabla().value(completo[i]);
        for (int k = 0; k < 9; ++k) {
            const double w = p[k] == '1' ? kAncha : 1.0;
            if (k % 2 == 0) barras.append({x, w});
            x += w;
        }
    }
    modulos = x;
    return barras;
}

// The bars fill the box from edge to edge, so the blank margin a scanner needs has to be left
// outside `caja`.
QVector<QRectF> fRectangulosCodigo39(const QString& texto, const QRectF& caja) {
    double modulos = 0;
    const auto barras = fBarrasCodigo39(texto, modulos);
    QVector<QRectF> r;
    if (modulos <= 0 || caja.width() <= 0) return r;
    const double k = caja.width() / modulos;
    for (const auto& b : barras) r.append(QRectF(caja.left() + b.first * k, caja.top(), b.second * k, caja.height()));
    return r;
}

// ---- Code 128 ----

namespace {

// The widths of bar, space, bar, space, bar, space (in modules) of each symbol value; the stop
// symbol (106) has a seventh element, the final bar.
const char* const kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

// Control symbols as characters of the encoded string. Less 105 they give the symbol values: 104
// start B, 105 start C, 99 and 100 the changes to C and B, 106 stop.
constexpr int kInicioB = 209;
constexpr int kInicioC = 210;
constexpr int kCambioC = 204;
constexpr int kCambioB = 205;
constexpr int kParada = 211;

// Inverse of fValorCode128. Values 0 to 94 map to 32 to 126, and 95 to 106 jump to 200 to 211, so
// 94 gives 126 and 95 gives 200.
QChar fCaracterCode128(int valor) { return QChar(valor < 95 ? valor + 32 : valor + 105); }

bool fSonDigitos(const QString& t, int desde, int cuantos) {
    if (desde + cuantos > t.size()) return false;
    for (int i = desde; i < desde + cuantos; ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

int fValorCode128(QChar c) {
    const int u = c.unicode();
    if (u >= 32 && u <= 126) return u - 32;
    if (u >= 200 && u <= 211) return u - 105;
    return -1;
}

// Set C packs two digits into a symbol, but changing set costs one, hence the minimum runs.
// "AB123456" gives start B, A, B, change to C, 12, 34, 56, then check value 26 and stop. One
// character outside the accepted ones makes the whole result empty.
QString fTextoCode128(const QString& texto) {
    if (texto.isEmpty()) return QString();
    for (const QChar c : texto) {
        const int u = c.unicode();
        if (!((u >= 32 && u <= 126) || u == 202 || u == 203)) return QString();
    }
    QString r;
    const int n = static_cast<int>(texto.size());
    bool enC = false;
    int i = 0;
    while (i < n) {
        if (!enC) {
            // a run of digits worth set C: four at the start or when exactly four remain, else six
            const int necesarios = (i == 0 || i + 4 == n) ? 4 : 6;
            if (fSonDigitos(texto, i, necesarios)) {
                r.append(QChar(i == 0 ? kInicioC : kCambioC));
                enC = true;
            } else if (i == 0) {
                r.append(QChar(kInicioB));
            }
        }
        if (enC) {
            if (fSonDigitos(texto, i, 2)) {
                r.append(fCaracterCode128(texto.mid(i, 2).toInt()));
                i += 2;
                continue;
            }
            // Fewer than two digits are left in the run, so the next character must go in set B:
            // "12345" is 12, 34, change to B, "5".
            r.append(QChar(kCambioB));
            enC = false;
        }
        r.append(texto[i]);
        ++i;
    }
    // The start symbol counts once and each later one by its position. At least one symbol follows
    // the start, so the loop always leaves the sum below 103.
    int suma = fValorCode128(r[0]);
    for (int k = 1; k < r.size(); ++k) suma = (suma + k * fValorCode128(r[k])) % 103;
    r.append(fCaracterCode128(suma));
    r.append(QChar(kParada));
    return r;
}

// Expects the output of fTextoCode128, not the plain text. A character with no symbol value
// empties the whole result, so no partial code is drawn.
QVector<QRectF> fRectangulosCode128(const QString& textoFuente, const QRectF& caja) {
    QVector<QPair<double, double>> barras;
    double x = 0;
    for (const QChar c : textoFuente) {
        const int v = fValorCode128(c);
        if (v < 0) return {};
        const char* p = kCode128[v];
        // Runs to the end of the pattern, not to a fixed six, so that the stop symbol gets its
        // final bar.
        for (int k = 0; p[k]; ++k) {
            const double w = p[k] - '0';
            if (k % 2 == 0) barras.append({x, w});
            x += w;
        }
    }
    QVector<QRectF> r;
    if (x <= 0 || caja.width() <= 0) return r;
    const double escala = caja.width() / x;
    for (const auto& b : barras)
        r.append(QRectF(caja.left() + b.first * escala, caja.top(), b.second * escala, caja.height()));
    return r;
}

namespace {

// The value of the digit at position i (from 0): 0 for a non-digit or past the end.
int fDigito(const QString& t, int i) {
    if (i < 0 || i >= t.size()) return 0;
    const ushort u = t[i].unicode();
    return (u >= '0' && u <= '9') ? int(u - '0') : 0;
}

}  // namespace

// Weights 1 and 3 alternate from the first digit. For 400638133393 the reduced products add up to
// 59, giving 1. The outer remainder turns 10 into 0.
int fDigitoControlEAN13(const QString& codigo) {
    int suma = 0;
    for (int i = 0; i < 12; ++i) suma += (fDigito(codigo, i) * (i % 2 == 0 ? 1 : 3)) % 10;
    return (10 - suma % 10) % 10;
}

// Padding on the left keeps the weights aligned with the check digit, so shorter codes validate
// too: "96385074" sums to 86 before its last digit, which must be 4.
void pValidaEAN13(const QString& codigo, bool& correcto) {
    correcto = false;
    if (codigo.isEmpty() || codigo.size() > 13) return;
    const QString t = codigo.rightJustified(13, QLatin1Char('0'));
    correcto = QString::number(fDigitoControlEAN13(t.left(12))) == codigo.right(1);
}

// Seventeen digits are read, so the weights start with 3 to leave the last one at 3, as in EAN-13.
QString fDigitoControl18(const QString& codigo, QString* error) {
    if (error) error->clear();
    int suma = 0;
    for (int i = 0; i < 17; ++i) suma += (fDigito(codigo, i) * (i % 2 == 0 ? 3 : 1)) % 10;
    return QString::number((10 - suma % 10) % 10);
}

// Appends the check digit to the caller's `codigo`, so a second call with the same string finds 13
// characters and returns empty; rejected input is left untouched. "400638133393" becomes
// "4006381333931" and returns "4AKGDSL*dddjdb+".
QString fTextoEAN13(QString& codigo) {
    if (codigo.size() != 12) return QString();
    for (const QChar c : codigo)
        if (c.unicode() < '0' || c.unicode() > '9') return QString();
    int total = 0;
    for (int i = 0; i < 12; ++i) total += fDigito(codigo, i) * (i % 2 == 1 ? 3 : 1);
    codigo.append(QString::number((10 - total % 10) % 10));
    // the sets of digits 3 to 7 by the first digit ('A' or 'B')
    static const char* const kParidad[10] = {"AAAAA", "ABABB", "ABBAB", "ABBBA", "BAABB",
                                             "BBAAB", "BBBAA", "BABAB", "BABBA", "BBABA"};
    const int primero = fDigito(codigo, 0);
    QString r;
    r.append(codigo[0]);
    r.append(QChar(65 + fDigito(codigo, 1)));
    // The first digit has no bars of its own; the choice of set here carries it. For 4 the pattern
    // is BAABB, so 0, 6, 3, 8, 1 become K, G, D, S, L.
    for (int i = 2; i < 7; ++i) r.append(QChar((kParidad[primero][i - 2] == 'A' ? 65 : 75) + fDigito(codigo, i)));
    r.append(QLatin1Char('*'));
    for (int i = 7; i < 13; ++i) r.append(QChar(97 + fDigito(codigo, i)));
    r.append(QLatin1Char('+'));
    return r;
}

// Every value is simply 32 plus itself, with 137, 134 and 138 as control characters, so
// fRectangulosCode128 would return nothing for this string.
QString fTextoCode128Numerico(const QString& digitos) {
    const QString t = digitos.trimmed();
    QString r;
    r.append(QChar(137));
    r.append(QChar(134));
    // Start C (105) and the symbol after it (102) both have weight 1, so the data pairs begin at
    // weight 2. "1234" adds 2 x 12 and 3 x 34 to 207, making 333 and check value 24.
    int suma = 105 + 102;
    int n = 0;
    for (int i = 0; i < t.size(); i += 2) {
        const int v = i + 1 < t.size() ? fDigito(t, i) * 10 + fDigito(t, i + 1) : fDigito(t, i);
        ++n;
        suma += (n + 1) * v;
        r.append(QChar(32 + v));
    }
    r.append(QChar(32 + suma % 103));
    r.append(QChar(138));
    return r;
}
