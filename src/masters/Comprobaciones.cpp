#include "masters/Comprobaciones.h"

#include <QRegularExpression>

#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"

namespace {
bool fEsNombre(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}
}  // namespace

bool fAbreFilasTabla(std::unique_ptr<clsTablaBD>& registros, clsConexionBD& con, const QString& tabla,
                     const QString& elCodigo) {
    if (!fEsNombre(tabla)) return false;
    return fAbreTablaBD(registros, con, gConEmpresas(), QStringLiteral("SELECT * FROM ") + tabla + QLatin1Char(' ') + elCodigo,
                        tabla);
}

bool fExisteCodigo(clsConexionBD& con, const QString& tabla, const QVariant& valor, const QString& columna) {
    if (!fEsNombre(tabla) || !fEsNombre(columna)) return false;
    return con.fExiste(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(columna, tabla), {valor});
}

bool fValorDeCodigo(clsConexionBD& con, const QString& tabla, const QString& columna, const QVariant& codigo,
                    QVariant& valor, const QString& clave) {
    if (!fEsNombre(tabla) || !fEsNombre(columna) || !fEsNombre(clave)) return false;
    return con.fDameValorV(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columna, tabla, clave), {codigo}, valor);
}

bool fValorDeCodigo(clsConexionBD& con, const QString& tabla, const QString& columna, const QVariant& codigo,
                    QString& valor, const QString& clave) {
    QVariant v;
    if (!fValorDeCodigo(con, tabla, columna, codigo, v, clave)) return false;
    valor = v.isNull() ? QString() : v.toString();
    return true;
}

bool fExisteEnCatalogo(const QString& tabla, const QVariant& valor, const QString& columna) {
    return fExisteCodigo(gConTablas(), tabla, valor, columna);
}

bool fHayEnCatalogo(const QString& tabla, const QVariant& valor, const QString& columna, bool& hay, QString& error) {
    hay = false;
    error.clear();
    if (!fEsNombre(tabla) || !fEsNombre(columna)) return true;
    clsConexionBD& con = gConTablas();
    QVector<QVariant> fila;
    if (con.fPrimeraFila(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(columna, tabla), {valor}, fila, hay))
        return true;
    hay = false;
    error = fTextoErrorConexion(con);
    return false;
}

bool fValorCatalogo(const QString& tabla, const QString& columna, const QVariant& codigo, QVariant& valor,
                    const QString& clave) {
    return fValorDeCodigo(gConTablas(), tabla, columna, codigo, valor, clave);
}

bool fValorCatalogo(const QString& tabla, const QString& columna, const QVariant& codigo, QString& valor,
                    const QString& clave) {
    return fValorDeCodigo(gConTablas(), tabla, columna, codigo, valor, clave);
}

QVector<QPair<QString, QString>> fListaCatalogo(const QString& tabla, bool ordenados, const QString& columna, bool* ok) {
    return fListaCodigos(gConTablas(), tabla, ordenados, columna, ok);
}

QVector<QPair<QString, QString>> fListaCodigos(clsConexionBD& con, const QString& tabla, bool ordenados,
                                               const QString& columna, bool* ok) {
    QVector<QPair<QString, QString>> lista;
    if (ok) *ok = false;
    if (!fEsNombre(tabla) || !fEsNombre(columna)) return lista;
    QString sql = QStringLiteral("SELECT Codigo, %1 FROM %2").arg(columna, tabla);
    if (ordenados) sql += QStringLiteral(" ORDER BY Codigo");
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!con.fDameMatriz(sql, filas, n)) return lista;
    if (ok) *ok = true;
    for (const auto& f : filas) lista.append({f.value(0).toString(), f.value(1).toString()});
    return lista;
}

bool fExisteEnFicheros(const tBuscaFicheros& b) {
    if (!fEsNombre(b.columna) || !fEsNombre(b.tabla)) return false;
    QString sql = b.contiene ? QStringLiteral("SELECT %1 FROM %2 WHERE LOWER(%1) LIKE LOWER(?) ESCAPE '\\'")
                             : QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?");
    sql = sql.arg(b.columna, b.tabla);
    QVariantList valores{b.contiene ? QVariant(fPatronContiene(b.valor.toString())) : b.valor};
    if (!b.altaBaja.isEmpty())
        sql += QStringLiteral(" AND ") +
               fCondicionAltaBaja(QStringLiteral("Alta_Baja"), b.altaBaja.trimmed().toUpper() == QLatin1String("A"));
    if (!b.idExp.isEmpty()) {
        sql += QStringLiteral(" AND IdExp = ?");
        valores << b.idExp;
    }
    return gConFiches().fExiste(sql, valores);
}

bool fEnCenso(const QString& idExp, const QVariant& valor, const QString& columna) {
    if (!fEsNombre(columna)) return false;
    return gConFiches().fExiste(QStringLiteral("SELECT %1 FROM Ganado WHERE %1 = ? AND IdExp = ?").arg(columna),
                                {valor, idExp});
}

QString fSeleccionCenso(const QString& codigo, const QString& idExp) {
    return QStringLiteral(" WHERE Codigo = ") + fEntreComillas(codigo) + QStringLiteral(" and IdExp = ") + fEntreComillas(idExp);
}
