#pragma once
// The certification batches of the working farm: one header per batch (CabeCertiVald: number,
// month of entry, sheet, mean age, date, remarks, number of lines) and one line per animal
// (LineCertiVald: ear tag, Tramel number, weights, origin, sample, days, and the entry and exit
// causes looked up at the save). The numbering, the look-ups of the capture window, the save and
// the delete (each one unit of work) and the print of a batch.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// One line as the capture window holds it: the texts of its eight columns.
struct tLineaLote {
    QString numIden, numTramel, sexo, pesoMedio, procedencia, pesoCanal, muestra, dias;
};

struct tLoteCerti {
    QString numLote, mesEntrada, numHoja, edadMedia, fecha, observaciones;  // fecha dd/mm/yyyy
    QVector<tLineaLote> lineas;
};

// The number proposed for a new batch: the farm's highest numeric NumLote + 1 ("00001" first).
QString fPropuestaLote();
// Each look-up below sets `error` (when given) to the database's reason when its read fails, and
// answers as for no row; the window refuses the field (or says the list) with that reason.
bool fExisteLote(const QString& numLote, QString* error = nullptr);
// The items of the batch list, by number: number + "-" + sheet + "- Fecha " + dd/mm/yyyy
// (headers with a number, a sheet and a date).
QStringList fListaLotes(QString* error = nullptr);
// The stored batch (its lines in stored order); false when it has no header.
bool fLeeLote(const QString& numLote, tLoteCerti& lote);

// What the window shows of an animal at its ear tag: from the census (days to today) or from
// its exit row (days to its exit); false when the farm has neither.
struct tAnimalLote {
    QString sexo;  // "MACHO" or "HEMBRA"
    QString dias;
};
bool fAnimalLote(const QString& codigo, tAnimalLote& animal, QString* error = nullptr);
// The batch of a line of the farm with an exit cause for the animal (or for the Tramel
// number); empty when there is none.
QString fLoteConBajaCodigo(const QString& codigo, QString* error = nullptr);
QString fLoteConBajaTramel(const QString& tramel, QString* error = nullptr);

enum class GrabaLote {
    Grabado,
    Existente,  // a typed number of a new batch that the farm already has: nothing written
    Fallo       // rolled back
};
// Saves the batch in one unit: the stored batch of that number replaced (a new batch: a
// proposed number taken meanwhile is drawn again, `lote.numLote` gets it). `progreso` counts the lines.
// Not saved, `error` says why ("Nº lote ya introducido", or the database's reason), for the window
// to show titled "ERROR".
GrabaLote pGrabaCertiLote(tLoteCerti& lote, bool nuevo, bool propuesto, QString& error,
                          const std::function<void(int hechas, int total)>& progreso = {});
// Deletes the batch in one unit; false (with its error in `error`, shown so) when it could not.
bool pBorraCertiLote(const QString& numLote, QString& error);
// Prints (previews) the batch: LCertiVald with the farm's headings; false with "Error en el
// fichero de Parámetros" in `error` when the headings cannot be read (false with `error` empty:
// the preview has said why).
bool fImprimeLote(const QString& numLote, QString& error);
