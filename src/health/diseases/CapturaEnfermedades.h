#pragma once
// The mass disease capture: the disease types of the tree, and the run that records every
// marked disease for the marked animals of the grid.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class clsAvisos;

// A node of the disease tree: the root "ri" or a disease "M" + code.
struct clsNodoEnfermedad {
    QString clave, texto;
    bool marcado = false;
};
// The disease types in the order the table gives them (a type with an empty code left out);
// false after a database error, with its text in `error` (never empty) and the root alone.
bool fLeeArbolEnfermedades(QVector<clsNodoEnfermedad>& nodos, QString& error);
// The disease of a node: its key without the kind letter.
inline QString fEnfermedadDeClave(const QString& clave) { return clave.mid(1); }

struct clsCapturaEnfermedades {
    QString fecha;          // the disease date, dd/mm/yyyy
    QStringList animales;   // the marked animals, in grid order
    int filas = 0;          // the grid's rows, marked or not
    QStringList enfermedades;  // the marked diseases, in tree order
    std::function<void()> alPedir;  // before every dialog (the window focuses its code field)
    // The rows of the disease under way written so far, out of its animals (every 200 and at the
    // end, before its commit).
    std::function<void(int hechos, int total)> progreso;
    // The run's notices as they arise, for the window to show: after each disease's unit has
    // ended (its error, the rows refused), and the closing message.
    std::function<void(clsAvisos&)> pAvisos;
};

// The run: per disease the batch dialog first, then one unit of work with its animals' rows,
// each row a unit of its own so that a refused row is undone alone (its message handed to
// pAvisos once the unit has ended) and the others go on. A dialog left without an answer ends the run silently,
// the diseases done before staying. At the end "Proceso finalizado correctamente", "Proceso
// finalizado con errores" when a row was refused, or "Debe marcar una Enfermedad".
// True when the run went through every marked disease (refused rows told, the others written);
// false when nothing was recorded to its end: no date, no rows, no disease marked, a dialog left
// without an answer or a unit that failed.
bool pIniciaCapturaEnfermedades(const clsCapturaEnfermedades& captura);
