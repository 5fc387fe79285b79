#pragma once
// The library's transaction mark: told when the process-wide transaction flag changes.

class clsTransaccionBD {
public:
    void mEnTransaccion(bool valor);
    static bool fMarcada();
};
