/*
 * Converts between fixed-length byte records and maps of values, driven by a layout table. Packing
 * and unpacking walk the fields and their elements, and a switch on the field kind hands each
 * element to the public single-piece functions. Reads go through fTrozo, which fills up with zeros
 * past the end of the record, whereas writes that would not fit whole are dropped.
 * fDisposicionValida is not called by the other functions, so checking a layout is up to the
 * caller.
 */
#include "platform/RegistroFijo.h"

#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "platform/Cp1252.h"

namespace {

// The bytes of [desplazamiento, desplazamiento + ancho), zeros where the record ends.
QByteArray fTrozo(const QByteArray& registro, int desplazamiento, int ancho) {
    QByteArray trozo(ancho, '\0');
    if (desplazamiento < 0) return trozo;
    // In a 10-byte record, offset 8 with width 4 copies 2 bytes and leaves 2 zeros; offset 12
    // gives -2, clamped to 0, and copies nothing.
    const int disponibles = std::clamp(int(registro.size()) - desplazamiento, 0, ancho);
    if (disponibles > 0) std::memcpy(trozo.data(), registro.constData() + desplazamiento, disponibles);
    return trozo;
}

QVariant fLeeElemento(const QByteArray& registro, const tCampoFijo& campo, int desplazamiento) {
    switch (campo.tipo) {
    case tTipoCampoFijo::Texto: return fLeeTextoFijo(registro, desplazamiento, campo.ancho);
    case tTipoCampoFijo::Entero16: return int(fLeeEntero16(registro, desplazamiento));
    case tTipoCampoFijo::Doble: return fLeeDoble(registro, desplazamiento);
    }
    return {};
}

void pPonElemento(QByteArray& registro, const tCampoFijo& campo, int desplazamiento,
                  const QVariant& valor) {
    switch (campo.tipo) {
    case tTipoCampoFijo::Texto: pPonTextoFijo(registro, desplazamiento, campo.ancho, valor.toString()); break;
    case tTipoCampoFijo::Entero16: pPonEntero16(registro, desplazamiento, qint16(valor.toInt())); break;
    case tTipoCampoFijo::Doble: pPonDoble(registro, desplazamiento, valor.toDouble()); break;
    }
}

}  // namespace

bool fDisposicionValida(const tDisposicionFija& disposicion, int longitud) {
    QList<std::pair<int, int>> tramos;
    QSet<QString> nombres;
    for (const tCampoFijo& c : disposicion) {
        if (c.nombre.isEmpty() || nombres.contains(c.nombre)) return false;
        nombres.insert(c.nombre);
        if (c.ancho <= 0 || c.elementos <= 0 || c.desplazamiento < 0 || c.fFin() > longitud) return false;
        if (c.tipo == tTipoCampoFijo::Entero16 && c.ancho != 2) return false;
        if (c.tipo == tTipoCampoFijo::Doble && c.ancho != 8) return false;
        tramos.append({c.desplazamiento, c.fFin()});
    }
    // Once sorted by start, comparing neighbours is enough to find an overlap. Spans 0-10 and
    // 10-12 only touch and pass; 0-10 and 8-12 fail because 8 is below 10.
    std::sort(tramos.begin(), tramos.end());
    for (qsizetype i = 1; i < tramos.size(); ++i)
        if (tramos[i].first < tramos[i - 1].second) return false;
    return true;
}

QByteArray fEmpaquetaRegistro(const tDisposicionFija& disposicion, const QVariantMap& valores,
                              int longitud, char relleno) {
    QByteArray registro(longitud, relleno);
    for (const tCampoFijo& campo : disposicion) {
        if (campo.fFin() > longitud) continue;
        // A missing name yields an invalid QVariant, which converts to an empty text or 0. In the
        // same way lista.value(i) past the end of a short list leaves the remaining elements
        // blank, and surplus values are ignored.
        const QVariant valor = valores.value(campo.nombre);
        const QVariantList lista = campo.elementos > 1 ? valor.toList() : QVariantList{valor};
        for (int i = 0; i < campo.elementos; ++i)
            pPonElemento(registro, campo, campo.desplazamiento + i * campo.ancho, lista.value(i));
    }
    return registro;
}

QVariantMap fDesempaquetaRegistro(const tDisposicionFija& disposicion, const QByteArray& registro) {
    QVariantMap valores;
    for (const tCampoFijo& campo : disposicion) {
        // A single element is stored bare, not as a list of one, which matches what
        // fEmpaquetaRegistro expects.
        if (campo.elementos == 1) {
            valores.insert(campo.nombre, fLeeElemento(registro, campo, campo.desplazamiento));
            continue;
        }
        QVariantList lista;
        for (int i = 0; i < campo.elementos; ++i)
            lista.append(fLeeElemento(registro, campo, campo.desplazamiento + i * campo.ancho));
        valores.insert(campo.nombre, lista);
    }
    return valores;
}

QString fLeeTextoFijo(const QByteArray& registro, int desplazamiento, int ancho) {
    QByteArray trozo = fTrozo(registro, desplazamiento, ancho);
    // The NUL cut comes before the trimming, so spaces just ahead of the NUL go too: "AB", two
    // spaces, NUL and leftovers read as "AB".
    const qsizetype nulo = trozo.indexOf('\0');
    if (nulo >= 0) trozo.truncate(nulo);
    while (!trozo.isEmpty() && trozo.back() == ' ') trozo.chop(1);
    return fDeCp1252(trozo);
}

qint16 fLeeEntero16(const QByteArray& registro, int desplazamiento) {
    // Bytes 34 12 (hex) give 4660, and FF FF gives -1.
    return qFromLittleEndian<qint16>(fTrozo(registro, desplazamiento, 2).constData());
}

double fLeeDoble(const QByteArray& registro, int desplazamiento) {
    // The byte order is settled on an integer of the same size, and memcpy then moves the bits to
    // the double without breaking the aliasing rules.
    const quint64 bits = qFromLittleEndian<quint64>(fTrozo(registro, desplazamiento, 8).constData());
    double valor;
    std::memcpy(&valor, &bits, sizeof valor);
    return valor;
}

void pPonTextoFijo(QByteArray& registro, int desplazamiento, int ancho, const QString& valor) {
    if (desplazamiento < 0 || desplazamiento + ancho > registro.size()) return;
    // The cut is made after encoding, so ancho counts bytes of the record. "ABC" in width 5 gets
    // two spaces; the padding length cannot be negative after left().
    QByteArray bytes = fACp1252(valor).left(ancho);
    bytes.append(QByteArray(ancho - bytes.size(), ' '));
    std::memcpy(registro.data() + desplazamiento, bytes.constData(), ancho);
}

void pPonEntero16(QByteArray& registro, int desplazamiento, qint16 valor) {
    if (desplazamiento < 0 || desplazamiento + 2 > registro.size()) return;
    qToLittleEndian(valor, registro.data() + desplazamiento);
}

void pPonDoble(QByteArray& registro, int desplazamiento, double valor) {
    // The whole 8 bytes must fit, otherwise the record stays as it was and the caller gets no
    // signal.
    if (desplazamiento < 0 || desplazamiento + 8 > registro.size()) return;
    quint64 bits;
    std::memcpy(&bits, &valor, sizeof bits);
    qToLittleEndian(bits, registro.data() + desplazamiento);
}
