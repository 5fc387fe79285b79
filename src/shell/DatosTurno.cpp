#include "shell/DatosTurno.h"

#include "common/Globales.h"
#include "platform/clsConexionBD.h"

bool fCuentaAnimalesSexo(const QString& sexo, QString& cuenta) {
    return gConFiches().fDameValor(QStringLiteral("SELECT Count(Codigo) AS Cuenta FROM Ganado Where Macho = ?"), {sexo},
                                   cuenta);
}
