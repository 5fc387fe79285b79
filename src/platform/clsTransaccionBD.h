#pragma once
// The library's transaction mark: the process-wide transaction flag. It is on while an
// outermost unit of work is open on any connection (counted by the data layer) or while the
// program marked it by hand (mEnTransaccion).

class clsTransaccionBD {
public:
    void mEnTransaccion(bool valor);
    static bool fMarcada();
    // Told by the data layer when an outermost transaction begins and when it ends.
    static void pAbierta();
    static void pCerrada();
};
