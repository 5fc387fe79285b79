#pragma once
// The register-book line writer: every movement that reaches the farm register book ends in
// one new line of `HistGana`, numbered in the whole farm file and placed on the farm's current
// sheet (20 lines a sheet) through the farm's row of `ContadorHojas`.

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QPair>
#include <QVector>

#include "platform/SinCopia.h"
#include "platform/clsConexionBD.h"

// One register-book line as the callers fill it. Texts hold at most the width noted; a text
// never set (empty, or a control character first) is stored as an empty text. A null date is
// "no date".
struct tLineaHistorico {
    QString Codigo;             // 20
    QDate FechaAlta;
    QString CausaAlta;          // 4
    QString Procedencia;        // 4
    QString GuiaAlta;           // 18
    QDate FecNac;
    QString Sexo;               // 1: 'M' or 'H'
    QString Raza;               // 4
    QString AltaBaja;           // 1: 'A' entry line, 'B' exit line
    QDate FechaBaja;            // null: not an exit line
    QString CausaBaja;          // 4
    QString Destino;            // 4
    QString GuiaBaja;           // 18
    QString NumLote;            // 4
    QDate FechaLote;
    QString Explotacion;        // 5, not stored (the line's farm is)
    QString Observa;            // 1000
    double NumUltHoj = 0;       // exit line: the sheet of the animal's entry; 0 for entries
    double NumHoja = 0;         // out: the sheet given to the line
    QString ClavControl;        // 10
    QString NumAbre;            // 10
    QString CausaCerti;         // 1
    QString FecCerti;           // 10: dd/mm/yyyy or blank
    QString NumReg;             // 5
    QString seCertifica;        // 1: 'S' or 'N'
    double PesoCompra = 0;
    double PrecioCompra = 0;
    double TotalPeso = 0;
    double TotalImpor = 0;
    QString CodMadre;           // 20
    double Transporte = 0;
    QString CodPadre;           // 20
    QString NumLidia;           // 20
    QString CodAsoc1;           // 20
    QString CodAsoc2;           // 20
    QString ExplotaOrigen;      // 20
    QString ExplotaNacimiento;  // 20
    double Ganancia = 0;
    double PesoSalida = 0;
    QString IdExp;              // 3: the farm whose book the line goes to (blank: the working farm)
    QString SerieLote;          // 18
    QString Granja;             // 4
    QString RazaTrabajo;        // 4
    QString TipoAnimal;         // 4
    // The later attributes of the animal's line (schema/LineaAnimal) by their book column: a
    // text, a date or a number as the column's type; one not given is stored empty.
    QHash<QString, QVariant> otros;
};

// The field of a line that holds the book column `columna` (as HistGana names it): one of the
// three kinds set, the others null, with a text's width as the line keeps it; for a later
// attribute of the animal's line its book column in `otro` (its value in tLineaHistorico::otros)
// and its type. None for a column the writer fills itself (the sheet, line, register number,
// farm number, kind of line, day and totals) and for the certification date, which the line
// keeps as a text.
struct clsCampoLinea {
    QString tLineaHistorico::*texto = nullptr;
    QDate tLineaHistorico::*fecha = nullptr;
    double tLineaHistorico::*numero = nullptr;
    int ancho = 0;
    QString otro;
    int tipo = 0;
    bool fHay() const { return texto || fecha || numero || !otro.isEmpty(); }
};
clsCampoLinea fCampoLinea(const QString& columna);

// The columns of a book line (HistGana, and its work copy TempOrden) as the schema declares the
// book, comma-separated: the line writer's insert and the book's renumbering name them.
QString fColumnasLibro();

// Lines a sheet of the standard register book.
inline constexpr int kLineasPorHoja = 20;

// Writes one line into the register book of its farm (`linea.IdExp` when it is a farm code,
// otherwise the working farm) on gConFiches, advancing that farm's counters in ContadorHojas.
// Runs as a unit of its own inside the caller's unit (a savepoint), so a refusal at any step
// gives ok false with its message in `error` (for the caller to show, titled "ERROR") and leaves
// the line, the counters and the book as they were; the caller's unit decides the rest. `linea.NumHoja` receives the sheet of the line
// (also when it was not stored, once the counters were read).
void GPRellenaHist(tLineaHistorico& linea, bool& ok, QString& error);


// The line writer for a save that writes many lines in one unit (a guide, a transfer, an exit
// document): each file's highest register number and each farm's counters are read (and
// locked) once, at the first line that needs them, the lines numbered in memory as one call of
// GPRellenaHist per line would number them, and the counters written back once by fCierra,
// which the caller runs before its unit is committed. A refusal (ok false, its message in
// `error`; empty when the batch had been refused already) ends the batch: nothing more is written through it and the caller's unit is to be rolled
// back, which takes the lines written so far with it.
class clsLoteHistorico : private clsSinCopia {
public:
    clsLoteHistorico() = default;
    ~clsLoteHistorico();

    // On the server the lines are held, each file's apart, and written a block of lines a
    // statement (by fCierra at the latest), for a caller that reads none of them back before
    // fCierra: a refused block is told by fCierra. On the embedded back-end each line is written
    // at once, as without it.
    void pAgrupaEnServidor() { m_agrupa = true; }
    // As GPRellenaHist: the line into the book of its farm, `linea.NumHoja` its sheet.
    void pRellena(tLineaHistorico& linea, bool& ok, QString& error);
    // The counters of every farm written to, as the last line left them; false with the
    // message in `error` when they could not be written (false, `error` empty, when the batch
    // was refused before).
    bool fCierra(QString& error);

private:
    struct tRegistro {
        clsConexionBD* fiches;
        qint64 ultimo;  // the file's highest register number
        tSentenciaGuardada insercion;  // the insert of the lines into that file, kept from line to line
    };
    struct tLibro {
        clsConexionBD* tablas;
        QString codigo;
        QString numero;                // the farm's number, as the line stores it
        double registro, hoja, linea;  // the farm's counters as its last line leaves them
        bool escrito;                  // lines written since the counters were
    };
    void pAbandona();
    bool fEscribeRetenidas(QString& error);
    QVector<tRegistro> m_registros;
    bool m_agrupa = false;
    // the lines held, by file in the order the files were first written to
    QVector<QPair<clsConexionBD*, QVector<QVariantList>>> m_retenidas;
    bool fEscribeRetenidas(QPair<clsConexionBD*, QVector<QVariantList>>& retenidas, QString& error);
    QVector<tLibro> m_libros;
    struct tGranjaLinea {
        QString idExp, granja;  // the line's farm and the working farm
        QString codigo;         // the book they give
    } m_granjaLinea;
    bool m_fallido = false;
};
