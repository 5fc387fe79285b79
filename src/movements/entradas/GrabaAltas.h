#pragma once
// Entry by purchase: the lines of an entry guide and their save into the census.
//
// A line is what the entry window's grid holds for one animal; the header is what holds for the
// whole entry. pGrabaAltas stores the lines (in list order: newest line first) as one unit of
// work over the working farm's file, the shared files and the file of every farm the lines
// name: each line's census row, dam link, first weighing, pen period and register-book line in
// its own farm, the totals of every farm counted once, the entry costs imputed once. A failure
// at any step leaves every file as it was.

#include <QString>
#include <QVector>
#include <functional>

#include "common/clsColeccion.h"
#include "economics/RegistrosGastos.h"

class clsAvisos;

struct tLineaAlta {
    QString Codigo;         // ear tag
    QString FechaNac;       // dd/mm/yyyy
    QString Sexo;           // "MACHO" or "HEMBRA"
    QString Raza;
    QString NumLote;        // pen
    QString NumAbre;
    QString ClavControl;
    double Edad = 0;        // months at the entry date
    QString CodMadre;
    QString ExplotaOrigen;
    double Ganancia = 0;
    double PesoSalida = 0;
    QString GuiaAlta;
    QString IdExp;          // the line's farm, two digits
    QString TipoAnimal;
    QString RazaTrabajo;
    QString Marca;          // set by the reader-file check on a line not read
};

struct tCabeceraAlta {
    QString Granja;
    QString FechaAlt;       // dd/mm/yyyy
    QString SerieLote;
    QString Procedencia;
    QString CausaAlt;
    QString Observa;
    double PesoTotal = 0;
    double Importe = 0;
    double Transporte = 0;
    bool Definitiva = false;     // "Incluir en el Histórico"
    bool PrimeraPesada = false;  // " Incluir Peso como Primera Pesada"
    // The older entry window's save: one guide of the working farm whose totals add those of
    // the guide's first entry line already in the book, and every census row of the guide
    // carries the combined totals.
    bool SumaGuia = false;
    QString MensajeHojaCenso = QStringLiteral("error en adaptación de Num. Hoja de censo");
};

// The values per head of a save of n animals.
struct tValoresAlta {
    double PesoCompra = 0, PrecioCompra = 0, TotalPeso = 0, TotalImpor = 0, Transporte = 0;
};
tValoresAlta fValoresAlta(const tCabeceraAlta& cabecera, int animales);

// A line that cannot be stored is refused before anything is written: no birth date
// ("La Fecha de Nacimiento es un campo Obligatorio"), a sex other than "MACHO"/"HEMBRA"
// ("Sexo Incorrecto"), no farm; the ear tag as second text. False with the message in `avisos`.
bool fCompruebaLineasAlta(const QVector<tLineaAlta>& lineas, clsAvisos& avisos);

// Saves the lines. `animales` is the window's total counter (N); `gastos` the entry-cost
// collection (its records carry each animal's farm); `progreso` is told the number of lines
// stored so far. True when everything was committed; false with nothing stored and the error of
// the failing step in `avisos`, for the window to show once the save has ended (a notice of a
// routine it calls is shown as the save ends). The session is back on the working farm either way.
bool pGrabaAltas(const tCabeceraAlta& cabecera, const QVector<tLineaAlta>& lineas, int animales,
                 const clsColeccion<clsGastosComunes>& gastos, clsAvisos& avisos,
                 const std::function<void(int)>& progreso = {});

// A farm code as the farm files are named: "7" is "07"; "" when the text is no farm code.
QString fCodigoGranjaAlta(const QString& texto);
