#pragma once
// Purchase and sale weights of one animal: its row of PesosSalida for an exit guide, its
// purchase weight in the census and history, and its first and last weighing kept in line
// with them. fAnadePesos is one unit of work (a savepoint inside the caller's unit, else its
// own): a failed step leaves everything as it was. A read or step that fails adds its "ERROR"
// notice to the `avisos` given, for the caller to show once its unit has ended.

#include <QString>
#include <QStringList>
#include <QVector>

class clsAvisos;

class clsPesos {
public:
    double dDiasExplo = 0;
    QString mCodigo;
    QString mGuiaB;
    QString mGuiaA;
    QString mFecha;        // entry date, dd/mm/yyyy: the date of a new "Primera Pesada"
    QString mFechaBaja;    // exit date, dd/mm/yyyy: the date of a new "Ultima Pesada"
    QString mCorral;
    double dPesoCanal = 0;
    double dPesoVivo = 0;
    double dPrecioK = 0;
    double dPrecioKC = 0;
    QString mNumsacri;
    double dPesoCompra = 0;

    // Loads the weights and shows the consultation window; false (nothing shown, the reads'
    // notices in `avisos`) when a read failed.
    bool fMuestraEstado(clsAvisos& avisos);
    bool fDamePesos(clsAvisos& avisos);
    bool fAnadePesos(clsAvisos& avisos);
    // What fAnadePesos writes for each of many animals of one exit guide at once, with the same
    // live weight and price, no carcass weight, purchase weight or exit date: the animals' rows
    // of PesosSalida replaced (with a guide), their "Ultima Pesada" brought to the kilos. The codes differ in
    // upper case. Inside the caller's unit only; false with nothing written (the caller then
    // writes them one by one) when a statement was refused or no unit is open.
    static bool fAnadePesosVarios(const QStringList& codigos, const QString& guia, double vivo, double precio);
    // What fAnadePesos writes for each animal of a document, in one pass: the animals' weighings
    // read once, their rows written by blocks of codes (a statement per block and value), the new
    // weighings numbered in the order the animals come, as one fAnadePesos after another numbers
    // them. Inside the caller's unit only; false with nothing written (the caller then writes
    // them one by one through fAnadePesos, which tells each refusal) when no unit is open, two
    // animals share a code (in any case), an animal's weighing of one description reads both
    // dated and undated, or a statement was refused.
    // `primeraNueva` (when given) receives the first animal given a new weighing code (-1 none).
    static bool fAnadePesosDocumento(const QVector<clsPesos>& animales, int* primeraNueva = nullptr);
    bool fPesosInicio(clsAvisos& avisos);
    // Days on the farm: of the exit line of mGuiaB, or from the census entry to today.
    double fDiasExplotacion(clsAvisos& avisos);

    // total / n brought to 3 decimals, halves to the even digit (the batch split).
    static double fReparte(double total, int n);
    // The batch's weights stored in one unit: each animal's row (found by code and guides) read,
    // its three weights and its dates and pen taken from the batch, the row replaced keeping its
    // prices and slaughter number. False with nothing stored when one step failed (its refusal
    // in `avisos`).
    static bool fGrabaReparto(const QVector<clsPesos>& lote, clsAvisos& avisos);
};

// The maximum admitted weight per head of the working farm applied to a weight of `cabezas`
// heads: a mean above the maximum is moved halfway down to it. Without a maximum, or with 0
// heads, the weight comes back unchanged; a failed read adds the database error to `avisos` and
// gives the weight unchanged.
double fAjustaPesoMaximo(double peso, int cabezas, clsAvisos& avisos);

// The maximum weight rows of PesoMaximo, keyed by the farm under either of its two forms (the
// farm's file code and its number). Whether a row of `codigo` or `id` is there.
bool fExistePesoMaximo(const QString& codigo, const QString& id);
// Stores the farm's maximum in one unit: the shown row (`elCodigo`, its record selection, empty
// for a new row) and any row of the farm under its other form are replaced by (codigo, peso).
// False with the back-end's error number and text, nothing stored then.
bool fGuardaPesoMaximo(const QString& elCodigo, const QString& codigo, const QString& id, double peso, int& error,
                       QString& descripcion);
