#pragma once
// The rules of the windows that take the animals of a reader file: the codes read matched to
// the animals of the farm's history by their right-hand characters (the picker), and an entry
// grid's animals checked against a file's codes (the entry-grid check).

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <string>

#include "common/clsColeccion.h"
#include "exchange/clsM90.h"

class clsConexionBD;

// The distinct ear tags of one farm's entry lines in the history, searched by how they end.
// Loaded once for a file, so a file of thousands of reads costs one query.
class clsTerminacionesHistorico {
public:
    // The tags (trimmed, each once without regard to case) of the entry lines (Alta_Baja 'A')
    // of farm `idExp`. False when the read fails.
    bool fCarga(clsConexionBD& con, const QString& idExp);
    // The same of the working farm; false with the read's error text in `error`.
    bool fCargaPropia(QString& error);
    // The tags that end with `final` (compared without regard to case), at most `maximo`.
    QStringList fTerminanEn(const QString& final, int maximo = 2) const;
    int fNumero() const { return static_cast<int>(m_entradas.size()); }

private:
    // Every tag's two texts one after the other in one block: reversed and in capitals (the
    // key), then as stored; the entries sorted by their keys. No allocation per tag.
    struct Entrada {
        qint32 inicio = 0;  // the key's first character in the block; the tag follows it
        qint32 largo = 0;   // the key's characters
        qint32 largoCodigo = 0;
    };
    std::u16string m_textos;
    QVector<Entrada> m_entradas;
    void pAnade(const QString& invertida, const QString& codigo);
};

// One line of the picker's code list: the code as read and the animal it stands for.
struct tLecturaTerminal {
    QString leido;
    QString codigo;  // empty when not matched ("NO EXISTE")
    bool existe = false;
};

// The census picker asked when a read ends several tags: the code as read; the tag chosen and
// true, or false when left without a choice.
using fEligeCrotal = std::function<bool(const QString& leido, QString& elegido)>;

// Matches one code read. Its conversion with the country letters (pCrotalPaisLetras) is
// searched among the tags' endings; a read with no conversion (a short number) is searched as
// read. No tag: not matched. One: matched, to the conversion (or, without one, to that tag).
// Several: `elige` is asked with the code as read (not installed: not matched). A match that
// still has no tag takes the first of `coleccion` ending with the code read. A blank read
// stands for no animal.
tLecturaTerminal fEmparejaLectura(const QString& leido, const clsTerminacionesHistorico& historia,
                                  const QStringList& coleccion, const fEligeCrotal& elige);

// The lines of a file's codes in file order: each code matched, and a code left out when a line
// already listed has, as its animal, exactly the text read (a full tag read twice is listed
// once; two short reads of one animal twice). `avance` is told after every code.
QVector<tLecturaTerminal> fLineasTerminal(const QStringList& leidos, const clsTerminacionesHistorico& historia,
                                          const QStringList& coleccion, const fEligeCrotal& elige,
                                          const std::function<void(int hechos)>& avance = {});

// The matched animals of the lines, in order, each once (without regard to case).
QStringList fAnimalesEmparejados(const QVector<tLecturaTerminal>& lineas);

// The tree of treatment files: the treatment date of a file name beginning "M" or "G" from its
// characters 6 to 11 (yymmdd); false when they are no valid date.
bool fFechaFicheroTratamiento(const QString& nombre, QString& yymmdd, QString& fecha);

// The conversion a grid check shows beside a code read: its country letters, or, without any,
// the first animal of the collection that ends with the code.
QString fConversionComprobacion(const QString& leido, const clsColeccion<clsM90>& coleccion);

// The check of an entry grid's animals against a file's codes: every item's mark set when a
// code of the file stands for its animal (fLecturaDeCrotal), cleared otherwise; gives the
// positions (from 1) of the items not found, in collection order.
QVector<int> fCompruebaColeccion(const QStringList& leidos, clsColeccion<clsM90>& coleccion);
