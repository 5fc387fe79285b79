#pragma once
// The repair of the working farm's register book by addition: what is missing is added, nothing
// that is there is changed or deleted. The passes, each on the farm's own rows (IdExp):
//   1. every animal of a confirmed exit document (CCabeGan.Situacion 'A') has an entry and an
//      exit line in the history;
//   2. every card of the census (not provisional) has an entry line;
//   3. every animal whose history has an entry and no exit line has a census card;
//   4. every exit line has an entry line.
// Added lines are parked on the sheets 9000 (from exit documents and from the history) and 9001
// (entry lines made from census cards), line 15, order numbers 10000 on, until the book
// generation renumbers them; added cards are marked "A" (not provisional).
//
// A run is one unit of work on the farm connection (it holds the write lock); each addition
// stands alone inside it (the embedded back-end undoes a refused statement by itself, on the
// server each addition is a unit of its own), so an addition the database refuses is left out
// alone and its code comes back in `rechazados`. Any other failure undoes the whole run. The history regeneration window
// and the restructuring offered at shut-down both run it; it shows no dialog.

#include <QString>
#include <QStringList>
#include <functional>

struct clsPasesHistorico {
    bool documentos = true;  // pass 1
    bool censo = true;       // pass 2
    bool fichas = true;      // pass 3
    bool entradas = true;    // pass 4
    bool cuentaFichas = true;  // the added cards count among the additions
};

struct clsAvanceHistorico {
    int pase = 0;         // 1 to 4
    int fila = 0;         // rows of the pass looked at so far
    int filas = 0;        // rows of the pass
    QString codigo;       // the animal being looked at (empty at the start and the end of a pass)
    bool insertando = false;  // something was just added for it
    bool finPase = false;     // the pass is over
};

struct clsResultadoHistorico {
    int anadidos = 0;         // lines and (when counted) cards added
    QStringList rechazados;   // codes of the additions the database refused
    bool cancelado = false;   // stopped on request during pass 1; what was added is kept
    bool error = false;       // an unexpected failure: nothing of the run was kept
    QString descripcion;      // its text
};

// avance is called before each row (its answer false asks to stop: honoured during pass 1, the
// rows added before are kept), after each row and at the end of each pass.
clsResultadoHistorico fRegeneraHistorico(const clsPasesHistorico& pases,
                                         const std::function<bool(const clsAvanceHistorico&)>& avance);

// " 2": a count written as the end message writes it (a blank before a number not negative).
QString fCuentaConBlanco(int n);
