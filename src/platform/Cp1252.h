#pragma once
// Windows-1252 ("ANSI") text, the code page of every file exchanged with the outside:
// the configuration record, INTERFAC.CAB, reader and hand-held files, RAZAS.PRN.
//
// Decoding never loses a byte: the five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number and
// encode back to the same byte, so any byte string survives decode + encode unchanged.
// Encoding turns every character that the code page cannot hold into '?' (one '?' per
// character, also for characters outside the basic plane).

#include <QByteArray>
#include <QString>

QByteArray fACp1252(const QString& texto);
QString fDeCp1252(const QByteArray& bytes);

// True when every character of the text has a place in the code page.
bool fCabeEnCp1252(const QString& texto);
