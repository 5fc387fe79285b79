#pragma once
// The exits listing over every farm: the exit lines of the register book of each farm of the
// installation but "99" (each read through a handle of its own over its file) that meet the
// criteria typed, optionally only the deaths or only the other exits, with two counts per entry
// guide of an origin in a farm (the animals that entered with it, the exits listed of it),
// written into the session's own TempMuertes and printed by LMuertes.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "framework/CriteriosListado.h"

// Campo(0) ... Campo(32): origin farm, breed, origin or destination, exit cause (four values
// each), sex (one), entry guide (four), entry date (two), batch number (two).
constexpr int kCamposMuertes = 33;
QVector<clsGrupoCriterio> fGruposMuertes();

enum class MuertesListado { Muertes, NoMuertes, Todos };

// The check of an origin farm typed: it must stand on an entry line of some farm but "99".
// False with the refusal ("No existe esa Explotacion Origen").
bool fCompruebaOrigenMuertes(const QString& origen, QString& mensaje);

// The conditions of the criteria as bound SQL (" AND ..." each, in the listing's order), and
// the death choice.
QString fCondicionesMuertes(const clsCriteriosListado& c, MuertesListado muertes, QVariantList& valores);

// One row of TempMuertes.
struct clsFilaMuertes {
    QString expOrigen, guiaAlta;
    QDate fechaAlta;
    double numAni = 0;
    QString codigo;
    QDate fecNac;
    QString sexo, raza;
    QDate fechaBaja;
    QString causaBaja;
    double numAniMuertos = 0;
    QString guiaBaja;
    QString granja;  // the farm it was read in
};

// What the run reports as it goes: the farm being read (its place and the number of farms) and
// the rows of that farm done.
struct clsAvanceMuertes {
    std::function<void(const QString& granja, int lugar, int total)> granja;
    std::function<void(int hechas, int total)> filas;  // total 0: not known while reading
};
enum class ResultadoMuertes { Hecho, SinExplotaciones, Error };
// Reads every farm but "99" (a farm without file is skipped; a file that cannot be read stops
// the run, named in `error`) and fills `filas`.
ResultadoMuertes fLeeMuertes(const clsCriteriosListado& c, MuertesListado muertes, QVector<clsFilaMuertes>& filas,
                             QString& error, const clsAvanceMuertes& avance = {});
// Makes the session's TempMuertes anew with the rows, all or nothing.
bool fLlenaTempMuertes(const QVector<clsFilaMuertes>& filas, QString& error);

// The wording of one criterion group for the report: "Todas las " + label for "T", the label and
// " ó " + each value for "A", the label, " desde ", the first, " hasta ", the second for "D".
QString pDescribeCriterio(const clsCriteriosListado& c, const QString& etiqueta, int k, int n);
// The text of "Criterios": origin farms, breeds, exit causes, sex, entry guides, entry dates.
QString fCriteriosMuertes(const clsCriteriosListado& c);
// Prints LMuertes from TempMuertes; with rutaExporta a PDF there.
bool fImprimeMuertes(const QString& titulo, bool detallado, const QString& criterios, bool graficos, QString& error,
                     const QString& rutaExporta = QString());
