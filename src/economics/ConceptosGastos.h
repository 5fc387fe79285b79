#pragma once
// The farm's cost concepts as the cost windows list and save them: the entry-cost concepts
// (GastoComun) with one animal's stored amounts (ImpGastComun), and the per-day concepts
// (GastoVariable) with their rates. Reads and writes on the working farm's file.

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/ErroresBD.h"

// A concept and what is stored for it; `importe` and `observaciones` null when nothing is.
struct tConceptoGasto {
    QString codigo, nombre;
    QVariant importe, observaciones;
};

// The farm's entry-cost concepts in code order; with `animal` given, each with the amount and
// note stored for that animal. False when a read failed: the concepts read so far are kept
// (the amounts of the later ones null), with the farm connection's error in `error`.
bool fLeeGastosComunes(const QString& idExp, const QString* animal, QVector<tConceptoGasto>& conceptos,
                       clsErrorBD& error);
// The animal's entry-cost rows replaced by one per concept (its amount as a number, 0 too, and
// its note) in one unit; false with the error, the former rows kept.
bool fGrabaGastosComunesAnimal(const QString& idExp, const QString& animal, const QVector<tConceptoGasto>& lineas,
                               clsErrorBD& error);

// The codes and names of the farm's rows of a concepts table `tabla` (the program's own name) in
// code order; none when they could not be read.
QVector<QPair<QString, QString>> fConceptosGranja(const QString& tabla, const QString& idExp);
// The farm's per-day concepts in code order, each with its rate. False with the error when the
// read failed.
bool fLeeGastosVariables(const QString& idExp, QVector<tConceptoGasto>& conceptos, clsErrorBD& error);
// The rates of the per-day concepts (a number in `importe` each) saved in one unit; false after
// the error, no rate changed.
bool fGrabaTasasGastosVariables(const QString& idExp, const QVector<tConceptoGasto>& tasas, clsErrorBD& error);

// The entry and exit dates of the animal's exit line on the farm's history: false when it has
// none, either date is null or the read failed (`error` set then when the connection has an
// error number).
bool fFechasLineaBaja(const QString& codigo, const QString& idExp, QVariant& alta, QVariant& baja, bool& error);

// The description of the farm's cost group `codigo`, or of its subgroup `subcodigo`; false
// when there is none.
bool fDescripcionGrupoGastos(const QString& codigo, const QString& idExp, QVariant& descripcion);
bool fDescripcionSubGrupoGastos(const QString& subcodigo, const QString& idExp, QVariant& descripcion);
// The subgroup `subcodigo` of the farm with its group: the two descriptions and the group's
// code; false when the subgroup or its group is not there.
struct tSubgrupoGasto {
    QString descripcion, descripcionGrupo, grupo;
};
bool fSubgrupoConGrupo(const QString& subcodigo, const QString& idExp, tSubgrupoGasto& s);
// The highest order the farm's rows of the group table `tabla` hold (the number each order
// starts with; 0 when none, or when they could not be read).
double fMayorOrdenGastos(const QString& tabla, const QString& idExp);
// The name and subgroup of the farm's concept `codigo` in the concepts table `tabla`; false
// when it is not there.
bool fConceptoConGrupo(const QString& tabla, const QString& codigo, const QString& idExp, QString& nombre,
                       QString& grupo);
