#include "framework/MediaDia.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include "platform/clsConexionBD.h"

bool fMediaPorDia(clsConexionBD& con, const QDate& desde, const QDate& hasta, std::span<const clsCuentaDia> cuentas,
                  double& media, QString& error, const std::function<void(int, int)>& progreso) {
    media = 0;
    if (!desde.isValid() || !hasta.isValid() || hasta < desde) return true;
    const int dias = int(desde.daysTo(hasta)) + 1;
    QStringList textos;
    for (const clsCuentaDia& c : cuentas) textos << QString::fromUtf8(c.sql);
    double suma = 0;
    int contados = 0;
    for (QDate dia = desde; dia <= hasta; dia = dia.addDays(1)) {
        for (size_t i = 0; i < cuentas.size(); ++i) {
            QVector<QVariant> fila;
            bool hay = false;
            const QVariantList valores =
                cuentas[i].conElDia ? QVariantList{dia.addDays(1), dia} : QVariantList{dia.addDays(1)};
            if (!con.fPrimeraFila(textos[qsizetype(i)], valores, fila, hay)) {
                error = con.fUltimaDescripcion();
                return false;
            }
            suma += hay ? fila.value(0).toDouble() : 0;
        }
        ++contados;
        if (progreso) progreso(contados, dias);
    }
    media = contados ? suma / contados : 0;
    return true;
}
