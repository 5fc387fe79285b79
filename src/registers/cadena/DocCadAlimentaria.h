#pragma once
// The food-chain information document that goes with animals sent to slaughter: one row of
// CadAlimentaria (farm file) per document, keyed by its number, its date and the farm, with its
// analysis results in HistSustAnexo. A document belongs to an exit document (its provisional
// number and exit date) or, started from the history, carries a number "C" + six digits.
//
// The document is read, pre-filled for a new one from the farm, its latest document and the
// exit's lines and treatments, saved and deleted (each in one unit of work on the farm
// connection), listed for the history and printed (LCadAlimen). Every value reaches SQL bound.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "registers/LineasAnexo.h"

class clsConexionBD;

// A failed statement: its Jet number and the back-end's text, for pMensajeErrorBD.
using clsErrorCadena = clsErrorAnexo;

struct clsDocCadAlimentaria {
    QString numRegistro;              // the exit's provisional number, or "C" + six digits
    QString fecha;                    // dd/mm/yyyy
    QHash<QString, QString> valores;  // column -> text (dates dd/mm/yyyy, empty: no value)
    QVector<QStringList> sustancias;  // (substance, result), in the order of the grid
};

// The columns of a document that the window edits, in the order of its fields (every one but
// the key and the three older columns the window does not edit).
const QStringList& fColumnasCadAlimentaria();
// The date columns among them.
bool fEsColumnaFecha(const QString& columna);

// The nine control programmes of question 11, in the order of the characters of Control.
const QStringList& fProgramasControl();
// Control from the nine boxes: "S" for a ticked box, "N" otherwise, box 1 first.
QString fComponeProgramas(const QVector<bool>& marcados);
// The boxes from Control: box n ticked when character n is "S".
QVector<bool> fMarcaProgramas(const QString& control);

// The species of the document, in the order of its list; a new document takes "BOVINO".
const QStringList& fEspeciesCadena();

// Reads the working farm's document of that number and date (bound, with the farm): existe
// tells whether there is one. False on a database error.
bool fLeeDocCadAlimentaria(const QString& numero, const QString& fecha, clsDocCadAlimentaria& doc, bool& existe,
                           clsErrorCadena& error);
// The document's analysis lines (substance, result) in the order of their positions.
bool fLeeSustanciasCadena(const QString& numero, const QString& fecha, QVector<QStringList>& lineas,
                          clsErrorCadena& error);

// ---- pre-fill of a new document ----
// NombreResp of the working farm (Explotaciones.Id is the farm code without its leading zero).
bool fNombreResponsable(QString& nombre, bool& hay, clsErrorCadena& error);
// The farm's latest document (by date, newest first): the columns it gives that are not null
// (Titular, Declaracion, Calificacion, NombreVeter, DirecVeter, Documento, Medidas,
// EspecMedidas, Control, DNIRespon, CargoRespon, TlfRespon). hay false when the farm has none.
bool fUltimoDocCadena(QHash<QString, QString>& valores, bool& hay, clsErrorCadena& error);
// Question 1: true when every animal of the exit stayed 30 days or more on the farm (exit date
// minus entry date; a line without an entry date has not shown its stay); true without lines.
bool fPermanenciaSalida(const QString& numero, const QString& fecha, bool& permanecieron, clsErrorCadena& error);
// Question 3: true when an animal of the exit had a treatment less than 30 days before `hoy`
// (hoy minus the treatment date below 30) with a medicine of the medicines table that has a
// nature of the natures table.
bool fTratamientosSalida(const QString& numero, const QString& fecha, const QDate& hoy, bool& tratados,
                         clsErrorCadena& error);

// ---- save and delete ----
// Saves the document in one unit on the farm connection: its lines replaced (ContHist "0000",
// "0001", ... in order, Anio the year of its date), then its row inserted (nuevo) or updated,
// with IdExp the working farm. A new document numbered "C" draws its number again inside the
// unit (the farm's highest "C" + 1), so two windows never store one number twice: doc then
// holds the number stored. False with the error and nothing written.
bool fGrabaDocCadAlimentaria(clsDocCadAlimentaria& doc, bool nuevo, clsErrorCadena& error);
// Deletes the document's lines and its row in one unit. False with the error, nothing deleted.
bool fBorraDocCadAlimentaria(const QString& numero, const QString& fecha, clsErrorCadena& error);

// ---- history ----
// The working farm's documents: Fecha, NumRegistro, Documento, Titular, Declaracion,
// FechaSali, FechaRecep (dates as the back-end gives them).
bool fListaDocCadAlimentaria(QVector<QVector<QVariant>>& filas, clsErrorCadena& error);
// The "C" number of a new document: the highest "C" number of the table + 1 ("C000001" when
// there is none). A proposal: the save draws it again inside its unit.
bool fPropuestaNumeroC(QString& numero, clsErrorCadena& error);

// ---- print ----
// Prints the stored document of the working farm with that number (and that date when given):
// the farm's row of Explotaciones (the farms connection) and the document's responsible person
// fill the listing's parameters. Without the farm's row nothing is printed and `error` holds
// "Ocurrió un error a la hora de obtener los datos de la Explotación" under `titulo` "Atención";
// a responsible person that cannot be read gives the database's text under "ERROR" and nothing is
// printed without them; the report's own error comes under "ERROR" too. rutaExporta not empty: a
// PDF there (without ".pdf"). False when nothing was printed.
bool fImprimeDocCadAlimentaria(const QString& numero, const QString& fecha, const QString& rutaExporta,
                               QString& error, QString& titulo);

// The record selection of the document `numero` of `fecha` (its date written for `con`), and of
// a new document (no row).
QString fSeleccionDocCadAlimentaria(clsConexionBD& con, const QString& numero, const QDate& fecha);
// The same with its date written for the session's connection.
QString fSeleccionDocCadAlimentaria(const QString& numero, const QDate& fecha);
QString fSeleccionDocCadAlimentariaNuevo();
