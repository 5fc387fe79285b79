#pragma once
// The breeding records of an animal copied into another farm's file: its dam card, its calves'
// lines, its own line as a calf and its services and calvings, each row only when the
// destination does not hold it yet. A transfer copies them for each animal it moves; the calving
// window for a calf that has left for another farm. Both handles address files of the one
// connection, so the caller's unit covers the copy.

#include <QString>
#include <QStringList>

class clsConexionBD;

// Copies the rows of `tabla` whose `filtro` column is `valor` from the origin farm's file into
// the destination's under its farm code, leaving the rows whose key (`clave`, with the farm)
// the destination holds; `nulas` are written as Null. False when a statement failed.
bool fCopiaFilas(clsConexionBD& org, clsConexionBD& dst, const QString& tabla, const QStringList& columnas,
                 const QString& filtro, const QString& valor, const QStringList& clave, const QString& idOrg,
                 const QString& idDst, const QStringList& nulas = {});

// The dam records of the animal (its dam card, its calves, its own calf line, its services and
// calvings) into the destination farm, each row once. Inside the caller's unit.
bool pCopiaMadresTraspaso(clsConexionBD& org, clsConexionBD& dst, const QString& codigo, const QString& idOrg,
                          const QString& idDst);

// The copy of a calving: the destination first loses the animal's old calf line (whatever its
// dam there), then takes the records as pCopiaMadresTraspaso copies them. A unit of its own
// inside the caller's: when a statement fails nothing of the copy stays, the caller's unit goes
// on, and `error` holds the failing statement's description.
bool fCopiaMadreExplotacion(clsConexionBD& org, clsConexionBD& dst, const QString& codigo, const QString& idOrg,
                            const QString& idDst, QString& error);
