#pragma once
// The folders where the premium applications keep their files: PrimasMa and PrimasSa and their
// copies under CopiaPri, each with one subfolder per farm code. They live below the data folder;
// on the server back-end, whose data folder names a database, below the program folder. Every
// routine that makes, reads or removes them takes their place from here.

#include <QString>
#include <QStringList>

// The folder the premium folders hang from for the data folder `carpetaDatos`.
QString fBaseCarpetasPrimas(const QString& carpetaDatos);
// The premium folders of farm `codigo`, relative to that base, parents before their subfolders;
// with `premio` ("PrimasMa" or "PrimasSa") only that premium's.
QStringList fCarpetasPrimas(const QString& codigo, const QString& premio = QString());
// The farm's folder of one premium, as a full path ("PrimasSa" → <base>/PrimasSa/<codigo>).
QString fCarpetaPrimaExplotacion(const QString& carpetaDatos, const QString& premio, const QString& codigo);
// Makes the farm's premium folders that are missing (of one premium with `premio`); true when
// every one of them is there afterwards.
bool fCreaCarpetasPrimas(const QString& carpetaDatos, const QString& codigo, const QString& premio = QString());
