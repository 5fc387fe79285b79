/*
 * Turns a database into plain text, with the columns, indexes and rows of each table, so that two
 * databases can be compared as strings. Tables, indexes and rows are sorted because their order in
 * the database may vary; columns stay in the order fColumnasBD gives. fVolcadoBD opens a path and
 * dumps it, and fDiferenciaVolcados finds the first line where two sets of dumps part.
 */
#include "VolcadoBD.h"

#include <QStringList>
#include <algorithm>

#include "platform/clsConexionBD.h"
#include "schema/OperacionesEsquema.h"

QString fVolcadoConexion(clsConexionBD& con, const QString& prefijo) {
    QString r;
    QStringList tablas = fTablasBD(con);
    std::sort(tablas.begin(), tablas.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    for (const QString& t : tablas) {
        r += prefijo + t + QStringLiteral("\n");
        for (const clsColumnaBD& c : fColumnasBD(con, t))
            r += QStringLiteral("  ") + c.nombre + QLatin1Char(' ') + c.tipoDeclarado + QLatin1Char(' ') +
                 QString::number(c.tamano) + (c.noNulo ? QStringLiteral(" NN") : QString()) + QLatin1Char('\n');
        QStringList indices;
        for (const clsIndiceBD& i : fIndicesBD(con, t))
            indices << i.nombre + QLatin1Char('(') + i.campos.join(QLatin1Char(',')) + (i.unico ? QStringLiteral(") U") : QStringLiteral(")"));
        indices.sort();
        r += QStringLiteral("  idx ") + indices.join(QLatin1Char(' ')) + QLatin1Char('\n');
        QVector<QVector<QVariant>> m;
        long n = 0;
        con.fDameMatriz(QStringLiteral("SELECT * FROM ") + fTablaCalificada(con, t), m, n);
        QStringList filas;
        for (const auto& fila : m) {
            QStringList celdas;
            // A null is written as a mark of its own, so it does not read like an empty text.
            for (const QVariant& v : fila) celdas << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            filas << celdas.join(QLatin1Char('|'));
        }
        // The query sets no order, so rows are sorted as text: "10|x" comes before "2|x".
        filas.sort();
        r += filas.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return r;
}

QString fVolcadoBD(const QString& ruta) {
    clsConexionBD con;
    // A failed opening comes back as the dump itself, beginning with "ERROR ", so callers see it
    // as text.
    if (!con.fAbreBD(ruta)) return QStringLiteral("ERROR ") + con.fUltimaDescripcion();
    return fVolcadoConexion(con);
}

QString fDiferenciaVolcados(const QMap<QString, QString>& actual, const QMap<QString, QString>& esperado) {
    // QMap keeps its keys sorted, so the order of insertion does not matter here.
    if (actual.keys() != esperado.keys())
        return QStringList(actual.keys()).join(QLatin1Char(' ')) + QStringLiteral(" <> ") +
               QStringList(esperado.keys()).join(QLatin1Char(' '));
    for (auto it = esperado.constBegin(); it != esperado.constEnd(); ++it) {
        const QStringList a = actual.value(it.key()).split(QLatin1Char('\n')), e = it.value().split(QLatin1Char('\n'));
        for (int i = 0; i < qMax(a.size(), e.size()); ++i)
            if (a.value(i) != e.value(i)) return it.key() + QStringLiteral(": ") + a.value(i) + QStringLiteral(" <> ") + e.value(i);
    }
    return QString();
}
