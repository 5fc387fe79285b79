#pragma once
// One table's declaration as data: its columns (Jet type code and size), its key, its other
// indexes, its row in the catalogue `Tablas` and the file that holds it, with the constructors
// the groups of tables declare them by. Below the list of every table (Esquema) and the groups.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "platform/TiposBD.h"

// Jet type codes of the table builder, under the names the declarations use.
namespace TipoCampo {
constexpr int Booleano = TipoJet::SiNo;
constexpr int Entero = TipoJet::Entero;    // 16-bit integer
constexpr int Contador = TipoJet::Largo;   // Long, always an autoincrement counter
constexpr int Doble = TipoJet::Doble;
constexpr int Fecha = TipoJet::Fecha;
constexpr int Texto = TipoJet::Texto;
constexpr int Memo = TipoJet::Memo;
constexpr int Binario = TipoJet::VarBinario;  // VarBinary
}  // namespace TipoCampo

// Which file holds a table.
namespace Fichero {
constexpr char Explotacion = 'F';  // the farm file FichesNN (gConFiches)
constexpr char Tablas = 'T';       // the shared-tables file (gConTablas)
constexpr char Empresas = 'E';     // the farms file (gConEmpresas)
constexpr char Trabajo = '2';      // the farm file through gConFiches2 (exit work tables)
}  // namespace Fichero

struct clsColumnaDecl {
    QString nombre;
    int tipo = TipoCampo::Texto;
    int tamano = 0;
    // Value written into every existing row when the column is added to a table that has rows.
    QVariant valorInicial;
    // Not part of the table as first created: a later upgrade step appends it.
    bool anadidaDespues = false;
    // Type and size of the column as first created, when a later step retypes it (0: as declared).
    int tipoInicial = 0;
    int tamanoInicial = 0;

    clsColumnaDecl& ini(const QVariant& v) { valorInicial = v; return *this; }
    clsColumnaDecl& despues() { anadidaDespues = true; return *this; }
    clsColumnaDecl& antes(int tipo0, int tamano0) { tipoInicial = tipo0; tamanoInicial = tamano0; return *this; }
};

// Column constructors: cT("Codigo", 20), cD("Peso") ...
clsColumnaDecl cT(const QString& nombre, int tamano);  // Text(n), first value ''
clsColumnaDecl cM(const QString& nombre);              // Memo, first value ''
clsColumnaDecl cD(const QString& nombre);              // Double, first value 0
clsColumnaDecl cI(const QString& nombre);              // Integer, first value 0
clsColumnaDecl cF(const QString& nombre);              // Date, first value NULL
clsColumnaDecl cB(const QString& nombre);              // Yes/No, first value 0
clsColumnaDecl cL(const QString& nombre);              // Long counter
clsColumnaDecl cV(const QString& nombre);              // VarBinary

struct clsIndiceDecl {
    QString nombre;        // Jet index name ("PrimaryKey", "NumAbre" ...), unique per table
    // field names; a leading '-' marks a descending field. A field in parentheses is an
    // expression of the row (the program's own SQL text, as the statements write it): only a
    // condition on that same expression reads the index.
    QStringList campos;
    bool unico = false;
    bool anadidoDespues = false;  // made by a later upgrade step, not at first creation
    // A partial index: the condition of the rows it holds (the program's own SQL text), empty
    // for all. Only a query whose conditions include it can read the index, so it serves that
    // query alone and no planner takes it for another look-up.
    QString donde;
};

// One row of the catalogue `Tablas` (farms file): Nombre, Fichero, PK, CampoRapido, CamposIndice.
struct clsFilaCatalogo {
    QString nombre, fichero, pk, campoRapido, camposIndice;
    bool vacia() const { return nombre.isEmpty(); }
};

struct clsTablaDecl {
    QString nombre;
    char fichero = Fichero::Explotacion;
    QVector<clsColumnaDecl> columnas;
    QStringList clave;           // fields of the index PrimaryKey, in order
    QStringList claveInicial;    // key as first created, when a later step changes it
    QVector<clsIndiceDecl> indices;
    clsFilaCatalogo catalogo;    // empty when the table has no catalogue row
    // Rows written when the table is created (in the order of `columnasSemilla`, or of the
    // declared columns when that list is empty).
    QStringList columnasSemilla;
    QVector<QVariantList> semillas;
    // A base table: no upgrade step creates it; the first start does, and every upgrade run
    // makes it again when it is missing.
    bool base = false;

    const clsColumnaDecl* fColumna(const QString& nombre) const;
    // The declaration as first created (columns added later left out, initial types and key).
    clsTablaDecl fComoCreada() const;
};

// A declaration with its key and the catalogue row in the upgrade's usual form (see
// fFilaCatalogo); an empty quick field leaves the table without a catalogue row.
clsTablaDecl fTabla(const QString& nombre, char fichero, const QVector<clsColumnaDecl>& columnas,
                    const QStringList& clave, const QString& campoRapido);
// A plain index (Jet "neither primary nor unique").
clsIndiceDecl fIndice(const QString& nombre, const QStringList& campos, bool despues = false);

// Catalogue row in the form the upgrade writes it: the key joined by ';' and, as index
// fields, each key field preceded by ';'.
clsFilaCatalogo fFilaCatalogo(const QString& nombre, char fichero, const QStringList& clave,
                              const QString& campoRapido);
// The declaration with the catalogue row given field by field.
clsTablaDecl fTablaFila(const QString& nombre, char fichero, const QVector<clsColumnaDecl>& columnas,
                        const QStringList& clave, const QString& filaFichero, const QString& filaPK,
                        const QString& filaRapido, const QString& filaIndice);
