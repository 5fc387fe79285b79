#pragma once
// What a source of outside tables (an older installation's Access file read through
// clsOrigenTablas) gives, written into a staging SQLite file: a table only when its name equals
// a table declared in the schema, and in it only the columns whose names equal declared ones,
// each typed as declared (the declared name and its capitals), without keys or indexes. So no
// name that comes from the file ever reaches SQL, and the staged file can be read like the
// file of a rebuilt installation.

#include <QString>
#include <QStringList>

class clsOrigenTablas;

struct tConversionOrigen {
    QStringList tablas;           // the declared tables staged
    QStringList tablasOmitidas;   // the source's tables not declared
    QStringList columnasOmitidas; // "table.column" of the source not declared
    long filas = 0;
    QString error;                // when false: what went wrong
};

// Creates `rutaDestino` (it must not exist) and writes what `origen` gives into it, in one
// transaction. False, with the file removed, when a table cannot be read or written.
bool fConvierteOrigen(clsOrigenTablas& origen, const QString& rutaDestino, tConversionOrigen& resultado);
