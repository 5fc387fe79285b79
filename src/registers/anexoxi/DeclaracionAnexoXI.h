#pragma once
// The Annex XI declaration of an exit document of the working farm: the data relating to the
// cattle sent to the slaughterhouse. A declaration is one HistAnexoXI row (farm file) keyed by
// the exit document's number, its exit date, the year of that date and the farm, with its
// treated animals in HistTrataAnexoXI and its analysed substances in HistSustAnexoXI. The line
// tables keep the exit date as dd/mm/yyyy text, the header as a date.
//
// A declaration is found by its number, exit date and farm: its year is written with the date's
// year, but a declaration that a definitive exit moved into another year keeps the year it was
// written with (clsAnexoXI), and is still the same declaration.
//
// What a declaration takes from the farm when it is opened (the firm and farm data, the person
// responsible of the farm's first declaration, the expedition date, the 30-day stay, the exit's
// animals and their treatments of the last 30 days), the removal of the treatment lines of
// animals no longer on the exit, the save and the delete (each one unit of work on the farm
// connection), the farm's list for the history and the print LAnexoXI. Every value reaches SQL
// bound.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include "registers/LineasAnexo.h"

class clsTablaBD;

// The header's columns that the declaration window edits (every one but the key).
const QStringList& fColumnasAnexoXI();
// The date columns among them.
bool fEsFechaAnexoXI(const QString& columna);
// The columns of a treatment line and of a substance line, in the order of the grids.
const QStringList& fColumnasTratamientoAnexoXI();
const QStringList& fColumnasSustanciaAnexoXI();

// The four-digit year of an exit date dd/mm/yyyy (empty when it is no date).
QString fAnioAnexoXI(const QString& fecha);

// ---- gathered when a declaration opens ----
// Section A from the working farm's row of Explotaciones: the firm is the farm itself. The
// composed address and telephones, each cut to its column's 50 characters.
struct clsEmpresaAnexoXI {
    QString nombre, cif, domicilio, telefonos, cea;
};
// hay false when the farm has no row.
bool fEmpresaAnexoXI(clsEmpresaAnexoXI& empresa, bool& hay, clsErrorAnexo& error);
// The person responsible of the farm's first declaration (by number, date and year, in that
// order): the columns RespExp, DNIRespExp, CargoRespExp, TlfRespExp and DocuTrasl that are not
// null. Empty when the farm has no declaration.
bool fResponsableAnexoXI(QHash<QString, QString>& valores, clsErrorAnexo& error);
// The date of the exit header of that number and date (dd/mm/yyyy); empty without a header.
bool fFechaExpedicionAnexoXI(const QString& numero, const QString& fecha, QString& fechaExp, clsErrorAnexo& error);

// One animal of an exit document.
struct clsAnimalAnexoXI {
    QString codigo;
    QDate fechaNac;
    QString sexo;  // "M" or "H" as stored
};
// The exit lines of that number, of that exit date (fecha empty: of every date), of the farm.
bool fAnimalesAnexoXI(const QString& numero, const QString& fecha, QVector<clsAnimalAnexoXI>& animales,
                      clsErrorAnexo& error);
// The six cells of an animal of section B: "BOVINO", "UNO", its whole months to `hoy`, "SI",
// "NO" and its ear tag.
QStringList fFilaAnimalAnexoXI(const clsAnimalAnexoXI& animal, const QDate& hoy);

// The treatments of the exit's animals given less than 30 days before `ahora` (its time of day
// counts), each with a medicine of the medicine table whose nature is in the natures table: ear
// tag, the medicine's description, its nature's description, treatment date and end of the
// withdrawal (dd/mm/yyyy).
bool fTratamientosRecientesAnexoXI(const QString& numero, const QString& fecha, const QDateTime& ahora,
                                   QVector<QStringList>& lineas, clsErrorAnexo& error);
// The nature's description of the first medicine (by code) whose description is `descripcion`.
bool fNaturalezaMedicamentoAnexoXI(const QString& descripcion, QString& naturaleza, bool& hay, clsErrorAnexo& error);
// True when the animal is on an exit line of that number of the farm (any exit date).
bool fAnimalEnSalidaAnexoXI(const QString& numero, const QString& codigo, bool& esta, clsErrorAnexo& error);

// Deletes, in a unit of its own, the treatment lines of the declaration whose animal has no
// exit line of that number and date any more.
bool fQuitaTratamientosAjenosAnexoXI(const QString& numero, const QString& fecha, clsErrorAnexo& error);

// Opens, for the declaration window, the header rows of that number and exit date of the farm
// `idExp` (as fAbreTablaBD: false when the read failed).
bool fAbreDeclaracionAnexoXI(std::unique_ptr<clsTablaBD>& tabla, const QString& numero, const QDate& baja,
                             const QString& idExp);

// ---- stored ----
// The stored lines of the declaration, in the order of their positions: treatments (the five
// cells of the grid, dates dd/mm/yyyy) and substances (substance, result).
bool fLeeLineasAnexoXI(const QString& numero, const QString& fecha, QVector<QStringList>& tratamientos,
                       QVector<QStringList>& sustancias, clsErrorAnexo& error);
bool fExisteAnexoXI(const QString& numero, const QString& fecha, bool& existe, clsErrorAnexo& error);

struct clsDeclaracionAnexoXI {
    QString numProvi;
    QString fechaBaja;                // dd/mm/yyyy
    QHash<QString, QString> valores;  // column -> text (dates dd/mm/yyyy, empty: no value)
    QVector<QStringList> tratamientos;
    QVector<QStringList> sustancias;
};
// Saves the declaration in one unit on the farm connection: its header deleted and written
// again, both line tables replaced in the order of the grids ("0000", "0001", ...), Anio the
// exit date's year, IdExp the working farm. False with the error and nothing written.
bool fGrabaAnexoXI(const clsDeclaracionAnexoXI& declaracion, clsErrorAnexo& error);
// Deletes the declaration's lines and header in one unit. False with the error, nothing deleted.
bool fBorraAnexoXI(const QString& numero, const QString& fecha, clsErrorAnexo& error);

// ---- history ----
// One declaration of the farm as the history lists it; the counts are of the exit lines of its
// number, whatever their exit date. After the declarations come the farm's exit documents that
// have none yet (`guardada` false; their exit date stands as the expedition date): the way to a
// document's first declaration.
struct clsFilaHistAnexoXI {
    QString numDocu;
    QDate fechExp;
    QString docuTrasl;
    QString numProvi;
    QDate fechBaj;
    int machos = 0;
    int hembras = 0;
    bool guardada = true;
};
bool fListaAnexoXI(QVector<clsFilaHistAnexoXI>& filas, clsErrorAnexo& error);

// ---- print ----
// Prints the working farm's declarations of that number (LAnexoXI with its parts LDatEnvio,
// LAniEnvio and LSustAnexoXI). rutaExporta not empty: a PDF there (without ".pdf"). False when
// nothing was printed (the report class has shown why).
bool fImprimeAnexoXI(const QString& numero, QString& error, const QString& rutaExporta);

// The selection of the declaration lines of provisional exit `numProvi` gone on `baja`.
QString fCriterioAnexoXI(const QString& numProvi, const QDate& baja);
// The lookup lists of the declaration: the exit's animals (code, slaughterhouse, year, weight) of
// the farm, and the medicines (description, code).
QString fAyudaAnimalesAnexoXI(const QString& numProvi, const QString& explotacion);
QString fAyudaMedicamentosAnexoXI();
