#pragma once
// Fixed-length records (the configuration record, reader records, hand-held exchange
// lines) packed and unpacked from a layout table.
//
// Every field has a kind, an offset, the width of one element in bytes and a number of
// elements (1 for a plain field; more for an array, whose elements follow one another).
// - Texto: Windows-1252, left-aligned; written padded with spaces and cut to the width;
//   read up to the first NUL byte, with the trailing spaces removed.
// - Entero16: 16-bit signed integer, little-endian (width 2).
// - Doble: 64-bit IEEE 754 number, little-endian (width 8).
// Values travel in a QVariantMap keyed by field name: QString, int or double, and a
// QVariantList of those for an array.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

enum class tTipoCampoFijo { Texto, Entero16, Doble };

struct tCampoFijo {
    QString nombre;
    tTipoCampoFijo tipo = tTipoCampoFijo::Texto;
    int desplazamiento = 0;  // from the start of the record
    int ancho = 0;           // bytes of one element
    int elementos = 1;       // > 1 for an array
    int fBytes() const { return ancho * elementos; }
    int fFin() const { return desplazamiento + fBytes(); }
};

using tDisposicionFija = QList<tCampoFijo>;

// True when every field lies inside a record of `longitud` bytes, no two fields overlap,
// the names are unique and the numeric fields have their natural width.
bool fDisposicionValida(const tDisposicionFija& disposicion, int longitud);

// A record of `longitud` bytes. A field missing from `valores` is written blank (spaces
// for a text, 0 for a number); bytes that no field covers take `relleno`.
QByteArray fEmpaquetaRegistro(const tDisposicionFija& disposicion, const QVariantMap& valores,
                              int longitud, char relleno = ' ');

// The values of the fields of `registro`. Bytes beyond the end of a short record read as
// zeros (an empty text, the number 0).
QVariantMap fDesempaquetaRegistro(const tDisposicionFija& disposicion, const QByteArray& registro);

// The single pieces, for callers that walk a record by hand.
QString fLeeTextoFijo(const QByteArray& registro, int desplazamiento, int ancho);
qint16 fLeeEntero16(const QByteArray& registro, int desplazamiento);
double fLeeDoble(const QByteArray& registro, int desplazamiento);
void pPonTextoFijo(QByteArray& registro, int desplazamiento, int ancho, const QString& valor);
void pPonEntero16(QByteArray& registro, int desplazamiento, qint16 valor);
void pPonDoble(QByteArray& registro, int desplazamiento, double valor);
