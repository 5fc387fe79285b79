#pragma once
// The look-ups the windows run while a code is typed: whether a catalogue table holds a code,
// a column of the row of a code, and whether the farm file's census or history holds an animal,
// a guide or a batch. Table and column names are the program's own, never typed text (a name
// that is not a plain identifier finds nothing); the typed values are bound.

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class clsConexionBD;
class clsTablaBD;

// Opens the rows of `tabla` on `con` that a record window walks: those of its record selection
// `elCodigo` (" Where ...", as the window was opened; empty for every row). As fAbreTablaBD.
bool fAbreFilasTabla(std::unique_ptr<clsTablaBD>& registros, clsConexionBD& con, const QString& tabla,
                     const QString& elCodigo);

// Whether `tabla` on `con` holds a row whose `columna` is `valor`.
bool fExisteCodigo(clsConexionBD& con, const QString& tabla, const QVariant& valor,
                   const QString& columna = QStringLiteral("Codigo"));

// The value of `columna` in the row of `tabla` on `con` whose `clave` is `codigo` (the first one
// read): false when there is no such row or the read failed. The text form gives "" for a null.
bool fValorDeCodigo(clsConexionBD& con, const QString& tabla, const QString& columna, const QVariant& codigo,
                    QVariant& valor, const QString& clave = QStringLiteral("Codigo"));
bool fValorDeCodigo(clsConexionBD& con, const QString& tabla, const QString& columna, const QVariant& codigo,
                    QString& valor, const QString& clave = QStringLiteral("Codigo"));

// Whether the shared tables' file's `tabla` holds a row whose `columna` is `valor`.
bool fExisteEnCatalogo(const QString& tabla, const QVariant& valor, const QString& columna = QStringLiteral("Codigo"));
// The same told apart from a failed read: `hay` whether the row is there; false with the
// database's reason in `error` when the table could not be read.
bool fHayEnCatalogo(const QString& tabla, const QVariant& valor, const QString& columna, bool& hay, QString& error);
// The value of a column of a code's row in the shared tables' file (the catalogues: medicines,
// suppliers, veterinarians ...), as fValorDeCodigo.
bool fValorCatalogo(const QString& tabla, const QString& columna, const QVariant& codigo, QVariant& valor,
                    const QString& clave = QStringLiteral("Codigo"));
bool fValorCatalogo(const QString& tabla, const QString& columna, const QVariant& codigo, QString& valor,
                    const QString& clave = QStringLiteral("Codigo"));

// The record selection that opens an animal's census card on its row of the farm.
QString fSeleccionCenso(const QString& codigo, const QString& idExp);

// The codes of a catalogue table with one more column of theirs (the name), as the table gives
// them or ordered by code; none when the read failed (`ok` false then, when given).
QVector<QPair<QString, QString>> fListaCodigos(clsConexionBD& con, const QString& tabla, bool ordenados = false,
                                               const QString& columna = QStringLiteral("Nombre"), bool* ok = nullptr);
// The same of a table of the shared tables' file.
QVector<QPair<QString, QString>> fListaCatalogo(const QString& tabla, bool ordenados = false,
                                                const QString& columna = QStringLiteral("Nombre"), bool* ok = nullptr);

// A row of a table of the farm file (the history HistGana unless told) looked for by one column.
struct tBuscaFicheros {
    QString columna = QStringLiteral("Codigo");  // Codigo, GuiaAlta, SerieLote ...
    QVariant valor;
    QString idExp;          // the farm; empty for the rows of every farm
    QString altaBaja;       // history only: "A" an entry line, "B" an exit line, empty either
    bool contiene = false;  // the column holds the text anywhere, whatever its case
    QString tabla = QStringLiteral("HistGana");
};
// Whether the farm file holds such a row.
bool fExisteEnFicheros(const tBuscaFicheros& b);
// Whether the farm's census holds an animal whose `columna` is `valor`.
bool fEnCenso(const QString& idExp, const QVariant& valor, const QString& columna = QStringLiteral("Codigo"));
