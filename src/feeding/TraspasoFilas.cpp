#include "feeding/TraspasoFilas.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"

bool fLeeFilasPreparadas(clsConexionBD& con, const QString& sql, const QVariantList& valores, int columnas,
                         QVector<QVector<QVariant>>& filas) {
    QSqlQuery* lectura = con.fSentencia(sql, valores);
    if (!lectura) return false;
    while (lectura->next()) {
        QVector<QVariant> f;
        for (int i = 0; i < columnas; ++i) f << lectura->value(i);
        filas << f;
    }
    lectura->finish();
    return true;
}

bool fTraspasaFilasAnimal(clsConexionBD& origen, clsConexionBD& destino, const QString& tabla,
                          const QStringList& columnas, const QString& tipos, const QList<int>& clave,
                          const QString& idExp, const QString& animal, const QString& idExpDestino,
                          bool destinoSinFilas) {
    // a unit of its own unless the caller's is open (which undoes the whole on a refusal)
    std::optional<UnidadTrabajo> unidad;
    if (!destino.fEnTransaccion()) {
        unidad.emplace(destino);
        if (!unidad->fValida()) return false;
    }
    // the statements stay prepared on the connection, animal after animal
    QVector<QVector<QVariant>> filas;
    if (!fLeeFilasPreparadas(origen,
                             QStringLiteral("SELECT %1 FROM %2 WHERE CodAnimal = ? AND IdExp = ? ORDER BY Fecha")
                                 .arg(columnas.join(QStringLiteral(", ")), tabla),
                             {animal, idExp}, int(columnas.size()), filas))
        return false;
    QStringList condicion, marcas;
    for (int c : clave) condicion << columnas.at(c) + QStringLiteral(" = ?");
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    const QString existe = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                               .arg(columnas.first(), tabla, condicion.join(QStringLiteral(" AND ")));
    const QString inserta = QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marcas.join(QStringLiteral(", ")));
    QVector<QVariantList> copias;
    QSet<QString> claves;  // the keys of the copy in upper case
    bool repetidas = false;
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
        QString k;
        for (int c : clave) k += valores.at(c).toString().toUpper() + QChar(0);
        if (claves.contains(k)) repetidas = true;
        claves.insert(k);
        copias << valores;
    }
    const bool busca = !destinoSinFilas || repetidas;
    for (const QVariantList& valores : copias) {
        bool existeFila = false;
        if (busca) {
            QVariantList claveDestino;
            for (int c : clave) claveDestino << valores.at(c);
            if (!destino.fLeeFilas(existe, claveDestino, [&](const clsFilaLeida&) { return !(existeFila = true); }))
                return false;
        }
        if (!existeFila && !destino.fEjecutaEnCache(inserta, valores)) return false;
    }
    return !unidad || unidad->fConfirma();
}
