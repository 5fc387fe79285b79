#pragma once
// Entry by purchase from a workbook: the layout of the purchase sheet (header cells B7-B12,
// one animal a row from row 14 until the first empty column A, row 1000 at most), read and
// checked whole before any line reaches the entry window; and the lookups the import makes.

#include <QString>
#include <QVector>

struct tCabeceraLibroAltas {
    QString Guia;         // B7
    QString TipoAnimal;   // B8
    QString RazaTrabajo;  // B9
    double Precio = 0;    // B10
    double PesoTotal = 0; // B11
    QString Lote;         // B12
};

struct tFilaLibroAltas {
    int Fila = 0;
    QString Codigo;         // A
    QString CodMadre;       // D
    QString Sexo;           // E, in capitals: MACHO, HEMBRA or VACA
    QString NombreRaza;     // F
    QString FechaNac;       // G, dd/mm/yyyy (empty when the cell is)
    QString ExplotaOrigen;  // I
    QString CodigoOficial;  // K
    QString Guia;           // L
};

inline constexpr int kPrimeraFilaAltas = 14;
inline constexpr int kUltimaFilaAltas = 1000;

// Reads the first sheet of the workbook. False when the file is no workbook that can be read
// or a cell does not hold what it must (a birth date that is no date, an unknown sex, a price
// or weight that is no number): `motivo` then names the file, or the cell and its content.
bool fLeeLibroAltas(const QString& ruta, tCabeceraLibroAltas& cabecera, QVector<tFilaLibroAltas>& filas,
                    QString& motivo);

// Lookups of the import (values bound). fCodigoRazaPorNombre: the breed code of a name ("" when
// none; ok false when the lookup failed). fExplotacionPorCodigoOficial: the two-digit farm of
// an official code ("" when none or failed).
QString fCodigoRazaPorNombre(const QString& nombre, bool& ok);
bool fExisteRaza(const QString& codigo);
QString fExplotacionPorCodigoOficial(const QString& codigoOficial);
// The message shown when no farm has the official code: the search that found none, as asked.
QString fErrorExplotacionPorCodigoOficial(const QString& codigoOficial);
// Whether an ear tag is in the census of the farm connection (any farm code).
bool fCrotalEnCenso(const QString& codigo);

// The lookup list of the farms (`Explotaciones`) of the holding `granja` (quoted into the text).
QString fAyudaExplotacionesGranja(const QString& granja);
