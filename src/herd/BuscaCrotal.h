#pragma once
// Where an ear tag is or was: the census and the exit lines of every farm of the installation
// searched for a code containing the text typed, each farm read through a handle of its own
// (the session is never repointed, nothing is written), one block of text per farm found.

#include <QString>
#include <QStringList>
#include <functional>

// The options of the search: the census, the exit lines, or both.
namespace BuscaCrotal {
constexpr int Altas = 0, Bajas = 1, Ambas = 2;
}

struct clsBusquedaCrotal {
    QString texto;           // the blocks, one per farm and kind found
    bool hallado = false;    // some block was written
    QStringList ilegibles;   // the farms whose file is there but cannot be read
};

// Searches every farm (in code order, "99" included) for `codigo` (a part of the tag; empty:
// every animal): the first exit line of the farm with "Bajas" or "Ambas", the first census row
// with "Altas" or "Ambas". A farm without file is skipped. False with the error's text when
// the farms cannot be listed. `progreso` hears of each farm done (done, total).
bool fBuscaCrotalExplotaciones(const QString& codigo, int opcion, clsBusquedaCrotal& r, QString& error,
                               const std::function<void(int, int)>& progreso = {});
