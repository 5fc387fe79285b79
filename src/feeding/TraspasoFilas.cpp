#include "feeding/TraspasoFilas.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>

#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"

bool fTraspasaFilasAnimal(clsConexionBD& origen, clsConexionBD& destino, const QString& tabla,
                          const QStringList& columnas, const QString& tipos, const QList<int>& clave,
                          const QString& idExp, const QString& animal, const QString& idExpDestino) {
    UnidadTrabajo unidad(destino);
    if (!unidad.fValida()) return false;
    // the statements stay prepared on the connection, animal after animal
    QVector<QVector<QVariant>> filas;
    QSqlQuery* lectura = origen.fSentencia(QStringLiteral("SELECT %1 FROM %2 WHERE CodAnimal = ? AND IdExp = ? ORDER BY Fecha")
                                               .arg(columnas.join(QStringLiteral(", ")), tabla),
                                           {animal, idExp});
    if (!lectura) return false;
    while (lectura->next()) {
        QVector<QVariant> f;
        for (int i = 0; i < columnas.size(); ++i) f << lectura->value(i);
        filas << f;
    }
    lectura->finish();
    QStringList condicion, marcas;
    for (int c : clave) condicion << columnas.at(c) + QStringLiteral(" = ?");
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    const QString existe = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                               .arg(columnas.first(), tabla, condicion.join(QStringLiteral(" AND ")));
    const QString inserta = QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marcas.join(QStringLiteral(", ")));
    for (const auto& f : filas) {
        QVariantList valores;
        bool completa = true;
        for (int i = 0; i < columnas.size(); ++i) {
            const QChar tipo = tipos.at(i);
            QVariant v;
            if (tipo == QLatin1Char('F')) {
                const QDate d = fFechaDeValor(f.value(i));
                if (d.isValid()) v = d;
            } else if (tipo == QLatin1Char('D')) {
                v = f.value(i).toDouble();
            } else {
                v = f.value(i).isNull() ? QString() : f.value(i).toString();
            }
            if (clave.contains(i) && (v.isNull() || v.toString().isEmpty())) completa = false;
            valores << v;
        }
        if (!completa) continue;
        valores[0] = idExpDestino;
        valores[1] = animal;
        QVariantList claveDestino;
        for (int c : clave) claveDestino << valores.at(c);
        bool existeFila = false;
        if (!destino.fLeeFilas(existe, claveDestino, [&](const clsFilaLeida&) { return !(existeFila = true); }))
            return false;
        if (!existeFila && !destino.fEjecutaEnCache(inserta, valores)) return false;
    }
    return unidad.fConfirma();
}
