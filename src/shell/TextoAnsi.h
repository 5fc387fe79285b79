#pragma once
// Text of the files shared with other programs, in the Windows ANSI code page (1252).

#include <QByteArray>
#include <QString>

QString fDeAnsi(const QByteArray& bytes);
// Characters outside the code page become "?".
QByteArray fAAnsi(const QString& texto);
