#pragma once
// The layout of the database files as data: one declaration per table with its columns
// (Jet type code and size), its key, its other indexes, its row in the catalogue `Tablas`
// and the file that holds it. The upgrade (ActualizaEstructura) and the creation of new
// files (CreaInstalacion) build every table from these declarations.
//
// To add a group of tables: write a pDeclaraTablas<Group> function (one .h/.cpp pair) that
// appends its declarations, call it from fTablasDeclaradas() in Esquema.cpp, and add the step
// that creates or alters them to the step list of ActualizaEstructura.cpp.

#include <QString>

#include "schema/DeclaracionTabla.h"

class clsConexionBD;

// Every declared table, in declaration order.
const QVector<clsTablaDecl>& fTablasDeclaradas();
// The declaration of a table (name compared without regard to case), or nullptr.
const clsTablaDecl* fTablaDeclarada(const QString& nombre);

// The connections the schema code works on: those of the session's working farm, unless a set
// has been given with pFijaConexionesEsquema (the first start, a new farm's file, tests);
// an empty set given goes back to the session's.
struct clsConexionesEsquema {
    clsConexionBD* fiches = nullptr;    // farm file
    clsConexionBD* fiches2 = nullptr;   // farm file, work tables of exits
    clsConexionBD* tablas = nullptr;    // shared-tables file
    clsConexionBD* empresas = nullptr;  // farms file
    QString codigoExplotacion;          // two-character code of the working farm
    QString carpetaDatos;               // the data folder
    QString rutaFiches;                 // full path of the working farm's file
    bool esAccess = true;               // the data live in embedded files
    bool fCompletas() const { return fiches && tablas && empresas; }
};

void pFijaConexionesEsquema(const clsConexionesEsquema& conexiones);
const clsConexionesEsquema& fConexionesEsquema();
// True when a set has been given (false: the session's connections are used).
bool fConexionesEsquemaFijadas();
// The connection of a file letter ('F', 'T', 'E'); nullptr when not set.
clsConexionBD* fConexionFichero(char fichero);
