#pragma once
// The rebuild of the working farm's standard register book (20 lines a sheet) from its first
// open sheet (Explotaciones.UltimoNumeroPagina) on: the lines of those sheets in date order
// get new order, line and sheet numbers and running male and female totals; each exit line
// then points at the sheet of its entry and each census animal entered on those sheets at
// its sheet. The counters of the book are not written.
//
// It runs on the farm connection as one unit (a savepoint inside the caller's unit, else its
// own): a failure leaves the book as it was. It shows no dialog: what it has to say comes back
// in `mensajes` for the caller to show once its unit has ended.

#include <QList>
#include <QString>
#include <functional>

struct clsMensajeRegenera {
    QString mensaje;
    QString texto;  // the dialog's second text
};

enum class ResultadoRegenera {
    Hecho,       // the book was rebuilt
    SinCambios,  // stopped before writing (its message says why); nothing changed
    Fallo        // a step failed; nothing changed, the caller's unit should be undone
};

// progreso(valor, maximo): the progress of each pass, called every 20 lines.
ResultadoRegenera pRegeneraLibro(const std::function<void(int valor, int maximo)>& progreso,
                                 QList<clsMensajeRegenera>& mensajes);
