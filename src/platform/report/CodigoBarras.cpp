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

constexpr double kAncha = 3.0;

}  // namespace

QString fTextoCodigo39(const QString& texto) {
    QString r;
    for (const QChar c : texto.toUpper())
        if (c != QLatin1Char('*') && fTabla().contains(c)) r.append(c);
    return r;
}

QVector<QPair<double, double>> fBarrasCodigo39(const QString& texto, double& modulos) {
    QVector<QPair<double, double>> barras;
    const QString completo = QLatin1Char('*') + fTextoCodigo39(texto) + QLatin1Char('*');
    double x = 0;
    for (int i = 0; i < completo.size(); ++i) {
        if (i > 0) x += 1;  // the gap between characters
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

QVector<QRectF> fRectangulosCodigo39(const QString& texto, const QRectF& caja) {
    double modulos = 0;
    const auto barras = fBarrasCodigo39(texto, modulos);
    QVector<QRectF> r;
    if (modulos <= 0 || caja.width() <= 0) return r;
    const double k = caja.width() / modulos;
    for (const auto& b : barras) r.append(QRectF(caja.left() + b.first * k, caja.top(), b.second * k, caja.height()));
    return r;
}
