#pragma once
// The labelling-aid inscriptions of the voluntary beef-labelling scheme, in the shared
// tables: a numbered header in CabeAyuPAC with the applicant of ParamPliego and the sent flag,
// and a line per animal in LineAyuPAC (its ear tag, its farm's official code and holder, the exit
// date and the exit's certificate registration). Here: the applicant's tax number, the
// generation over the farms (every farm read first, then header and lines in one unit), the
// inscriptions and their lines as the query lists them, the delete of an inscription or of one
// line, the import of the lines of another installation's inscription, and the administration's
// workbook, after which the inscription is marked sent.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include "platform/ErroresBD.h"

class clsOrigenTablas;

// The moment the inscriptions stamp on their header and the administration's file (tests fix
// it; an invalid moment: the real clock).
QDateTime fAhoraAyudas();
void pFijaRelojAyudas(const QDateTime& momento);

// ---- the applicant ----

// The tax number as it is stored: letters and digits, right-aligned in 10 characters.
QString fNifPliego(const QString& tecleado);
// True when another applicant row than `propio` (the stored tax number the window was opened
// on, "" for a new one) holds the tax number `tecleado` once formatted. False with `error` (when
// given) set to the reason when the applicants cannot be read.
bool fNifEnPliego(const QString& tecleado, const QString& propio, QString* error = nullptr);

// ---- the generation ----

struct tGeneracionAyudas {
    QDate desde, hasta;             // exit dates, both included
    bool todas = true;              // every farm, else the working farm
    QString condiciones;            // the criteria on HistGana as bound SQL (" AND (...)" each)
    QVariantList valores;
    std::function<void(int hechas, int total)> progresoGranjas;
    std::function<void(int hechas, int total, const QString& codigo)> progreso;
    std::function<void(const QString& farm)> granjaHecha;
    // out: the number written and its lines; the message of a stop or failure; the lines the
    // database refused (each skipped), shown after the commit
    QString numero;
    int lineas = 0;
    QString mensaje;
    QStringList rechazadas;
};
enum class ResultadoAyudas { Generada, SinDatos, Parada, Fallo };
// Reads the candidates of every farm, then numbers and writes the inscription in one unit.
// Parada: a farm without official code or holder, no farm, no applicant (nothing written).
ResultadoAyudas fGeneraAyudas(tGeneracionAyudas& g);

// ---- the query ----

struct tInscripcionAyuda {
    QString numero;
    QDate fecha;
    QString hora, nif, denominacion, enviado;
};
// Every inscription, by number.
// False with the shared tables' error.
bool fInscripcionesAyuda(QVector<tInscripcionAyuda>& inscripciones, clsErrorBD& error);

struct tLineaAyuda {
    QString granja;  // the farm's name (its official code when Explotaciones has none)
    int orden = 0;
    QString codigo, codRega, nif, numCerti;
    QDate fechaBaja;
};
// The lines of an inscription by official code and ear tag, each with its farm's name.
// False with the shared tables' error.
bool fLineasAyuda(const QString& numero, QVector<tLineaAyuda>& lineas, clsErrorBD& error);

// Header and lines of the inscription; one unit. False (nothing changed) on failure.
bool fBorraInscripcion(const QString& numero);
// One line of the inscription; one unit. The other lines keep their order numbers.
bool fQuitaLineaAyuda(const QString& numero, const QString& codigo);

// ---- the import ----

// The source: a file named Tablas.mdb or Tablas.db (letter case ignored).
bool fEsFicheroTablas(const QString& ruta);
// The refusals of the import.
QString fMensajeNoTablas();
QString fMensajeNoAbre(const QString& ruta);
// The reader of an older installation's .mdb: LectorAccess unless another is given (nullptr, with
// the refusal in `error`, for a file it cannot read).
using tLectorAyudas = std::function<std::unique_ptr<clsOrigenTablas>(const QString& ruta, QString& error)>;
void pPonLectorAyudas(const tLectorAyudas& lector);
// The inscription numbers of the source's LineAyuPAC. False with the message when the file
// does not open as a database or lacks the table and its columns.
bool fNumerosOrigenAyudas(const QString& ruta, QStringList& numeros, QString& error);
struct tImportacionAyudas {
    QString ruta, origen, destino;  // the source file, its inscription, ours
    std::function<void(int hechas, int total)> progreso;
    // out
    int copiadas = 0, saltadas = 0;
    QString error;
};
// Copies the source inscription's lines, in their order, into ours numbered on from our highest
// Orden; a line whose ear tag ours already holds is skipped. One unit.
bool fImportaAyudas(tImportacionAyudas& i);

// ---- the administration's file ----

// The workbook the administration's file is built from, in the program folder.
QString fRutaFicheroAdministracion();
enum class ResultadoFichero { Generado, SinCabecera, YaEnviada, Fallo };
// Writes the inscription's applicant and animals into the workbook at `ruta` (replaced whole),
// then marks it sent with `momento` in one unit. YaEnviada gives the date of the first sending
// in `mensaje`; the others their message.
ResultadoFichero fGeneraFicheroAdministracion(const QString& numero, const QString& ruta, const QDateTime& momento,
                                              QString& mensaje);
