#pragma once
// The import of a regional census workbook: its header (B2 to B12) and its animal rows (from
// row 14 to row 1000 at most, up to the first row whose column A is empty) become census cards
// (Ganado) and register-book entry lines (HistGana) of the farms their column K names.
//
// The workbook is read and checked whole before anything is written: every farm named, its
// file, the dates, the numbers and the lengths of the texts. Then the rows of each farm, farms
// in the order the workbook first names them, are written in one unit of work on that farm's
// file: a farm is imported whole or not at all, and a second run adds only what is still
// missing (an animal already in the census gets only its missing line, one in both nothing).
// The new lines stand on the farm's highest sheet with line 0 and order numbers running over
// the whole run, until the counters are regenerated.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/Avisos.h"

// Header of the workbook.
struct tCabeceraCyL {
    QString granja;       // B2
    QDate fechaAlta;      // B3
    QString serieLote;    // B4
    QString procedencia;  // B5
    QString causaAlta;    // B6
    QString guiaAlta;     // B7 (read; each row's column L replaces it)
    QString tipoAnimal;   // B8
    QString razaTrabajo;  // B9
    double precio = 0;    // B10
    double peso = 0;      // B11
    QString lote;         // B12
};

// One animal row.
struct tFilaCyL {
    int fila = 0;
    QString codigo;           // A (trimmed)
    QString numLidia;         // C
    QString codMadre;         // D
    QString sexo;             // E: its first letter, "V" stored as "H"
    QString nombreRaza;       // F
    QString raza;             // the breed code of F ("0000" for a name not found)
    QDate fechaNac;           // G
    QString explotaNacimiento;  // H
    QString explotaOrigen;    // I
    QString oficial;          // K: the official code of the farm that receives the row
    QString guia;             // L (a blank cell is an empty guide: every row takes its own)
    QString codigoExplotacion;  // NN of that farm
};

// A workbook read and checked.
struct tLibroCyL {
    tCabeceraCyL cabecera;
    QVector<tFilaCyL> filas;     // the rows to import, in the workbook's order
    QStringList explotaciones;   // their farms (NN), in the order first named
    QVector<int> sinRaza;        // rows passed over: neither their breed nor "0000" exists
};

// The code of the breed of that name; "0000" when no breed has the name and the breed "0000"
// exists; empty when neither does. `correcto` false (and empty) when the breeds cannot be read.
QString fBuscaRazaCyL(const QString& nombre, bool& correcto);
// The farm of an official code (Explotaciones.Codigo_Oficial): `nn` its two-digit code and
// `encontrada` set; a farm row without its number leaves `nn` as it was.
void pBuscaExplotacionCEA(QString& nn, const QString& oficial, bool& encontrada);

// Reads and checks the workbook. False with the message (and its second text and title) when
// it cannot be imported; nothing is written in any case.
struct tErrorCyL {
    QString mensaje, texto, titulo = QStringLiteral("ERROR");
};
bool fLeeLibroCyL(const QString& ruta, tLibroCyL& libro, tErrorCyL& error);

// What a run did.
struct tResultadoCyL {
    int fichas = 0;               // census cards written
    int lineas = 0;               // history lines written
    QStringList importadas;       // farms whose unit was committed
    QStringList sinContadores;    // farms without counters: cards written, no lines
    QStringList fallidas;         // farms left as they were: a write was refused
    QStringList errores;          // the database's text, one per farm that failed
    clsAvisos avisos;             // what the run has to tell before the farms' results (a farm without its file)
};

// Called after each row (the farm, rows done, rows in all) and before each farm's commit
// (fila -1); an answer false stops the run there, that farm left as it was.
using tAvanceCyL = std::function<bool(const QString& explotacion, int hechas, int total)>;

// Writes the workbook read, one unit per farm.
tResultadoCyL fImportaLibroCyL(const tLibroCyL& libro, const tAvanceCyL& avance = {});
