#pragma once
// Rules of the medicine and veterinarian master windows that need no widgets: the in-use tests
// of a medicine (the treatments of every farm), of a veterinarian (the prescriptions of every
// farm) and of a nature, route or laboratory (the medicines), the lines of a medicine group
// and the group's save and delete, each one unit of work.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/ErroresBD.h"

class clsTablaBD;

class clsConexionBD;

enum class UsoMaestro { Libre, EnUso, Error };

// Whether a treatment of any farm of the installation names the medicine: each farm read
// through its own handle (its file, or its schema on the server). `error` holds the failing
// read's description.
UsoMaestro fMedicamentoEnTratamientos(const QString& medicamento, QString& error);
// Whether a prescription of any farm names the veterinarian (Recetas.Colegiado).
UsoMaestro fVeterinarioEnRecetas(const QString& veterinario, QString& error);
// The same test on one farm's handle, as a table's column equal to a value.
UsoMaestro fUsoEnExplotacion(clsConexionBD& con, const QString& tabla, const QString& columna,
                             const QString& valor, QString& error);
// Whether a medicine names the code in `columna` (Naturaleza, Via, Laboratorio); `descripcion`
// receives that medicine's description.
UsoMaestro fMedicamentoQueNombra(const QString& columna, const QString& codigo, QString& descripcion,
                                 QString& error);


// What the treatment and prescription records take from a medicine: its description, nature,
// supplier, withdrawal days and the name of its route (null when it has none).
struct tDatosMedicamento {
    QString descripcion;
    QString naturaleza;
    QString proveedor;
    double diasEspera = 0;
    QVariant via;
};
// False when the medicine does not exist or the read failed.
bool fLeeMedicamento(const QString& codigo, tDatosMedicamento& m);

// The medicine groups' rows the group window walks (those of its record selection `elCodigo`,
// every row when empty) opened into `registros`; false with the back-end's error.
bool fAbreGruposMedicamentos(std::unique_ptr<clsTablaBD>& registros, const QString& elCodigo, clsErrorBD& error);

// One line of a medicine group: the medicine's code, description, nature ("code | name") and
// withdrawal days. False when the medicine, or its nature, does not exist.
struct clsLineaGrupoMed {
    QString codigo;
    QString descripcion;
    QString naturaleza;
    QVariant diasEspera;
};
bool fLineaGrupoMed(const QString& medicamento, clsLineaGrupoMed& linea);
// The lines of a stored group, one per member row in medicine order (a member whose medicine or
// nature is gone keeps its line, with what is left of it). False when the read fails, with its
// error.
bool fLineasGrupoMed(const QString& grupo, QVector<clsLineaGrupoMed>& lineas, clsErrorBD& error);

enum class ResultadoGrupoMed { Correcto, CodigoExiste, Error };
// Rewrites a group in one unit of work: its rows deleted and one row per medicine inserted in
// order. A new group (`nuevo`) whose code is stored is refused (CodigoExiste) with nothing
// written. On Error the Jet number and the back-end's text; nothing is changed.
ResultadoGrupoMed fGuardaGrupoMed(const QString& codigo, const QString& descripcion, const QStringList& medicamentos,
                                  bool nuevo, int& error, QString& descripcionError);
// Deletes every row of the group, in one unit of work.
bool fBorraGrupoMed(const QString& codigo, int& error, QString& descripcionError);
