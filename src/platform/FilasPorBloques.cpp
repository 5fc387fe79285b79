#include "platform/FilasPorBloques.h"

#include <QStringList>
#include <algorithm>

#include "platform/clsConexionBD.h"

namespace {
// rows a statement: far under the parameters either back-end takes in one statement
constexpr qsizetype kFilasBloque = 400;
}  // namespace

bool fInsertaFilasBloques(clsConexionBD& con, const QString& cabecera, int columnas, const QVector<QVariantList>& filas) {
    if (columnas <= 0) return filas.isEmpty();
    const qsizetype porBloque = std::max<qsizetype>(1, std::min<qsizetype>(kFilasBloque, 16000 / columnas));
    const QString fila = QStringLiteral("(") + QStringList(columnas, QStringLiteral("?")).join(QStringLiteral(", ")) +
                         QStringLiteral(")");
    for (qsizetype i = 0; i < filas.size(); i += porBloque) {
        const qsizetype n = std::min<qsizetype>(porBloque, filas.size() - i);
        QVariantList valores;
        valores.reserve(n * columnas);
        for (qsizetype k = i; k < i + n; ++k) valores << filas[k];
        if (!con.fEjecutaEnCache(cabecera + QStringList(n, fila).join(QStringLiteral(", ")), valores)) return false;
    }
    return true;
}

QString fCabeceraFilas(const QString& insercion) {
    const qsizetype i = insercion.indexOf(QStringLiteral(" VALUES "), 0, Qt::CaseInsensitive);
    return i < 0 ? insercion : insercion.left(i) + QStringLiteral(" VALUES ");
}
