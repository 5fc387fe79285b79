#include "clsFilasPrueba.h"

#include <QDate>

#include "platform/clsConexionBD.h"

QVector<QStringList> fFilasTexto(clsConexionBD& con, const QString& sql, const QVariantList& valores) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!con.fDameMatriz(sql, valores, m, n)) return {{QStringLiteral("ERROR ") + con.fUltimaDescripcion()}};
    QVector<QStringList> r;
    for (const auto& f : m) {
        QStringList fila;
        for (const QVariant& x : f) {
            if (x.isNull()) fila << QString();
            // dates come back as timestamps from the server and as ISO text from the files
            else if (x.typeId() == QMetaType::QDateTime || x.typeId() == QMetaType::QDate ||
                     (x.typeId() == QMetaType::QString && x.toString().size() == 19 && fFechaDeValor(x).isValid()))
                fila << fFechaDeValor(x).toString(QStringLiteral("dd/MM/yyyy"));
            else if (x.typeId() == QMetaType::Double || x.typeId() == QMetaType::Int || x.typeId() == QMetaType::LongLong)
                fila << QString::number(x.toDouble());
            else fila << x.toString();
        }
        r << fila;
    }
    return r;
}

int fCuentaFilas(clsConexionBD& con, const QString& desde, const QVariantList& valores) {
    QVariant x;
    if (!con.fDameValorV(QStringLiteral("SELECT COUNT(*) FROM ") + desde, valores, x)) return -1;
    return x.toInt();
}

bool fInsertaFila(clsConexionBD& con, const QString& tabla, QVariantMap defecto, const QVariantMap& columnas) {
    for (auto it = columnas.begin(); it != columnas.end(); ++it) defecto[it.key()] = it.value();
    QStringList nombres, marcas;
    QVariantList valores;
    for (auto it = defecto.begin(); it != defecto.end(); ++it) {
        nombres << it.key();
        marcas << QStringLiteral("?");
        valores << it.value();
    }
    return con.fEjecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(QStringLiteral(", ")) +
                            QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"),
                        valores);
}
