#pragma once
// The copy of one animal's rows of a per-animal table (weighings, feed) into another farm's file
// when the animal is transferred, as one unit of work on the destination.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class clsConexionBD;

// The rows of `sql` for `valores` through the connection's prepared statement (kept prepared for
// the next animal), `columnas` values each; false when the statement could not run.
bool fLeeFilasPreparadas(clsConexionBD& con, const QString& sql, const QVariantList& valores, int columnas,
                         QVector<QVector<QVariant>>& filas);

// Copies the rows of `animal` of farm `idExp` in `tabla` from origen to destino under the farm
// idExpDestino. `columnas` in table order, beginning with IdExp, CodAnimal, Fecha; `tipos` one
// letter a column ('T' text, null as empty; 'D' number, null as 0; 'F' date); `clave` the
// columns that tell a row: a row with one of them empty is not copied, and a row whose key
// the destination holds is left alone. The rows go in by position. False when a statement
// failed (the destination is then as it was; inside a caller's unit, the caller undoes it).
// `destinoSinFilas`: the caller knows the destination holds no row of the animal, so only rows
// of the copy itself can share a key (looked up in the file only when two keys differ in case
// alone or not at all).
bool fTraspasaFilasAnimal(clsConexionBD& origen, clsConexionBD& destino, const QString& tabla,
                          const QStringList& columnas, const QString& tipos, const QList<int>& clave,
                          const QString& idExp, const QString& animal, const QString& idExpDestino,
                          bool destinoSinFilas = false);

// The same copy for many animals of a document at once: the rows of each animal of `animales`
// (codes the destination holds no row of, each once) go in by one statement per block of
// animals, with the values fTraspasaFilasAnimal would write. An animal with a row that copy
// would change on the way (a code in other case, a date not in the stored form, a value of
// another type) is left out, as is every animal when the statement is refused (the destination
// then as it was): the caller copies those one by one. `copiados` receives the animals copied,
// in upper case. Runs inside the caller's unit (outside one it copies nothing); false when a
// refused copy could not be undone, so that the caller's unit rolls back.
bool fTraspasaFilasDocumento(clsConexionBD& origen, clsConexionBD& destino, const QString& tabla,
                             const QStringList& columnas, const QString& tipos, const QList<int>& clave,
                             const QString& idExp, const QStringList& animales, const QString& idExpDestino,
                             QSet<QString>& copiados);
