#include "common/ClavesUsuario.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <array>
#include <cfenv>
#include <cmath>

namespace {
const QString kPrefijo = QStringLiteral("PBKDF2-SHA256");
constexpr int kIteraciones = 60000;
constexpr int kLongitudSal = 16;
constexpr int kLongitudResumen = 32;
const QString kTextoSello = QStringLiteral("KLM");

QByteArray fDeriva(const QString& clave, const QByteArray& sal, int iteraciones) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, clave.toUtf8(), sal,
                                              iteraciones, kLongitudResumen);
}

// Parts of a stored form; false when the text is not one.
bool fPartes(const QString& texto, int& iteraciones, QByteArray& sal, QByteArray& resumen) {
    const QStringList p = texto.split(QLatin1Char('$'));
    if (p.size() != 4 || p.at(0) != kPrefijo) return false;
    bool ok = false;
    iteraciones = p.at(1).toInt(&ok);
    if (!ok || iteraciones < 1000 || iteraciones > 10000000) return false;
    auto sal64 = QByteArray::fromBase64Encoding(p.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    auto res64 = QByteArray::fromBase64Encoding(p.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sal64 || !res64 || sal64.decoded.size() < 8 || res64.decoded.size() != kLongitudResumen) return false;
    sal = sal64.decoded;
    resumen = res64.decoded;
    return true;
}

// Weights of the coding: one list of twelve per text.
constexpr std::array<std::array<double, 12>, 4> kPesos{{
    {1, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37},
    {13, 1, 29, 5, 37, 3, 23, 11, 31, 7, 19, 17},
    {31, 19, 1, 37, 7, 29, 3, 13, 17, 23, 5, 11},
    {41, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41},
}};

// Rounded to the nearest whole number, halves to the even one.
double fRedondeoPar(double x) {
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(modo);
    return r;
}
}  // namespace

QString fResumenClave(const QString& clave) {
    QByteArray sal(kLongitudSal, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sal.data()), kLongitudSal / 4);
    const QByteArray resumen = fDeriva(clave, sal, kIteraciones);
    return kPrefijo + QLatin1Char('$') + QString::number(kIteraciones) + QLatin1Char('$') +
           QString::fromLatin1(sal.toBase64()) + QLatin1Char('$') + QString::fromLatin1(resumen.toBase64());
}

bool fEsResumenClave(const QString& texto) {
    int it = 0;
    QByteArray s, r;
    return fPartes(texto, it, s, r);
}

bool fVerificaClave(const QString& clave, const QString& resumen) {
    int iteraciones = 0;
    QByteArray sal, guardado;
    if (!fPartes(resumen.trimmed(), iteraciones, sal, guardado)) return false;
    return fIgualesTiempoConstante(fDeriva(clave, sal, iteraciones), guardado);
}

bool fIgualesTiempoConstante(const QByteArray& a, const QByteArray& b) {
    const qsizetype n = std::max(a.size(), b.size());
    unsigned diferencia = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a.at(i)) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b.at(i)) : 0;
        diferencia |= unsigned(x ^ y);
    }
    return diferencia == 0;
}

void fCodificaClave(const QString& texto1, const QString& texto2, const QString& texto3,
                    const QString& texto4, QString& codigo) {
    std::array<double, 17> A{};  // A[1] to A[16]
    const std::array<const QString*, 4> textos{&texto1, &texto2, &texto3, &texto4};
    for (int t = 0; t < 4; ++t) A[t + 1] = textos[t]->size();
    for (int t = 0; t < 4; ++t) {
        const QString& s = *textos[t];
        for (qsizetype pos = 0; pos < s.size(); ++pos) {
            const double c = s.at(pos).unicode() * double(pos + 1);
            for (int j = 0; j < 12; ++j) A[5 + j] += c * kPesos[t][j];
        }
    }
    A[1] *= A[5];
    A[2] *= A[6];
    A[3] *= A[7];
    A[4] *= A[8];
    for (int i = 1; i <= 16; ++i)
        if (A[i] > 10000) A[i] = std::sqrt(A[i]);
    codigo.clear();
    for (int i = 1; i <= 8; ++i) {
        const double n = fRedondeoPar(A[i] * A[i + 8]);
        const int letra = int(std::fmod(n, 25.0));
        QChar ch(QLatin1Char(char('A' + letra)));
        const double m = fRedondeoPar(A[i] * A[17 - i]);
        if (std::fmod(m, 2.0) == 0) ch = ch.toLower();
        codigo.append(ch);
    }
}

QString fSelloUsuario(const QString& login, const QString& claveGuardada, const QString& nivel) {
    QString sello;
    fCodificaClave(login, claveGuardada, nivel, kTextoSello, sello);
    return sello;
}
