#pragma once
// The codes a window takes from the hand-held terminal: its first two fields (the date and the
// farm the codes go to) must pass their check before the terminal's window opens.

#include <QString>
#include <QStringList>

class clsVentanaDatos;

// Checks fields 0 and 1 on leaving (the first refusal focused), then opens the terminal's window
// for files of `tipo`: `aceptado` says whether the user took its codes (`crotales`, read from
// `fichero`). False, and nothing asked, when the program has no terminal or a field refused.
bool fPideTerminal(clsVentanaDatos& ventana, const QString& tipo, QStringList& crotales, bool& aceptado,
                   QString& fichero);
