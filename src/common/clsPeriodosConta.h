#pragma once
// The companion program of the same maker (Net/PradomarNet.exe in the program folder): when it
// is installed some tasks are handed to it through the file Net/Turno.Q5.

#include <QString>

class clsPeriodosConta {
public:
    // False when the companion program is not installed, or on error (its message in `error`,
    // shown under "Atención"; empty otherwise). True when it is: the hand-off file has been
    // written and, when bEjecutaProgran is not 0, the program started.
    bool bExisteNet(int& bEjecutaProgran, QString& error);

    // The six lines of the hand-off file, in the Windows code page, each quoted and ended by
    // CR LF.
    static QByteArray fContenidoTurno(const QString& explotacion, const QString& nombre,
                                      const QString& ejercicio, const QString& caminoDatos,
                                      const QString& usuario, bool sqlServer);
};
