/*
 * Turns a list of rows into a few multi-row statements and runs them in order through
 * fEjecutaBloque of the connection. Inserts repeat one row's text after a common head; updates
 * join the table to a VALUES list, whose SQL differs by back-end. Both writers cut the rows by the
 * same block size, flatten each block into one list of values bound by position, and stop at the
 * first refusal. Blocks already run are not undone here, so a caller that needs all or nothing
 * must hold its own transaction.
 */
#include "platform/FilasPorBloques.h"

#include <QStringList>
#include <algorithm>

#include "platform/clsConexionBD.h"

namespace {
// rows a statement: far under the parameters either back-end takes in one statement
constexpr qsizetype kFilasBloque = 400;

// Up to 40 columns a block has the full 400 rows; with 50 it has 16000 / 50 = 320. Past 16000
// columns the division gives 0, and the outer max keeps the callers' loops advancing. `columnas`
// must not be 0.
qsizetype fFilasPorBloque(qsizetype columnas) {
    return std::max<qsizetype>(1, std::min<qsizetype>(kFilasBloque, 16000 / columnas));
}
}  // namespace

namespace {
bool fInsertaBloques(clsConexionBD& con, const QString& cabecera, const QString& fila, int columnas,
                     const QVector<QVariantList>& filas) {
    // Keeps a zero out of the division in fFilasPorBloque; without columns only an empty list of
    // rows succeeds.
    if (columnas <= 0) return filas.isEmpty();
    const qsizetype porBloque = fFilasPorBloque(columnas);
    for (qsizetype i = 0; i < filas.size(); i += porBloque) {
        // 1000 rows of 3 columns go as 400, 400 and 200, so one call makes at most two different
        // statement texts.
        const qsizetype n = std::min<qsizetype>(porBloque, filas.size() - i);
        QVariantList valores;
        valores.reserve(n * columnas);
        // Appends the row's values one by one, not as a nested list; each row must hold exactly
        // `columnas` of them or the later ones shift.
        for (qsizetype k = i; k < i + n; ++k) valores << filas[k];
        if (!con.fEjecutaBloque(cabecera + QStringList(n, fila).join(QStringLiteral(", ")), valores)) return false;
    }
    return true;
}
}  // namespace

bool fInsertaFilasBloques(clsConexionBD& con, const QString& cabecera, int columnas, const QVector<QVariantList>& filas) {
    const QString fila = QStringLiteral("(") + QStringList(std::max(columnas, 0), QStringLiteral("?")).join(QStringLiteral(", ")) +
                         QStringLiteral(")");
    return fInsertaBloques(con, cabecera, fila, columnas, filas);
}

bool fInsertaFilasBloques(clsConexionBD& con, const QString& insercion, const QVector<QVariantList>& filas) {
    const QString cabecera = fCabeceraFilas(insercion);
    // The head's " VALUES " is as long as the text it replaces, whatever its case, so its size is
    // also where the row begins.
    const QString fila = insercion.mid(cabecera.size()).trimmed();
    // Every "?" in the row counts as a mark, even inside a quoted constant. An insert without "
    // VALUES " leaves the row empty, hence 0 columns.
    return fInsertaBloques(con, cabecera, fila, int(fila.count(QLatin1Char('?'))), filas);
}

QString fCabeceraFilas(const QString& insercion) {
    const qsizetype i = insercion.indexOf(QStringLiteral(" VALUES "), 0, Qt::CaseInsensitive);
    return i < 0 ? insercion : insercion.left(i) + QStringLiteral(" VALUES ");
}

// `filas` must be at least 1, since an empty VALUES list is not valid SQL; fActualizaFilasBloques
// builds no statement when there are no rows.
QString fListaValoresSQL(const clsConexionBD& con, const QVector<TipoMarca>& tipos, qsizetype filas) {
    QStringList marcas;
    for (TipoMarca t : tipos) marcas << fMarcaTipada(con, t);
    const QString fila = QStringLiteral("(") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
    return QStringLiteral("(VALUES ") + QStringList(filas, fila).join(QStringLiteral(", ")) + QStringLiteral(") AS V");
}

namespace {
// The server's read of each list row's stored rows, kept apart from the list: `seleccion` of the
// rows of `tabla` (named I) that `condicion` finds, as K.
QString fLecturaAparteSQL(const QString& tabla, const QString& seleccion, const QString& condicion) {
    // LATERAL lets `condicion` refer to the list's V columns from inside the subquery.
    return QStringLiteral(" CROSS JOIN LATERAL (SELECT ") + seleccion + QStringLiteral(" FROM ") + tabla +
           QStringLiteral(" I WHERE ") + condicion.arg(QLatin1Char('I')) + QStringLiteral(" OFFSET 0) AS K");
}
}  // namespace

QString fActualizaListaSQL(const clsConexionBD& con, const clsActualizacionLista& a, qsizetype filas) {
    const QString cabeza = QStringLiteral("UPDATE ") + a.tabla + QStringLiteral(" AS E SET ") + a.asignaciones +
                           QStringLiteral(" FROM ") + fListaValoresSQL(con, a.tipos, filas);
    if (con.fMotor() != MotorBD::PostgreSQL) return cabeza + QStringLiteral(" WHERE ") + a.condicion.arg(QLatin1Char('E'));
    // The ctid found by the inner read ties K back to the row being updated, within the same
    // statement.
    return cabeza + fLecturaAparteSQL(a.tabla, QStringLiteral("I.ctid AS fila"), a.condicion) +
           QStringLiteral(" WHERE E.ctid = K.fila");
}

QString fLeeListaSQL(const clsConexionBD& con, const QString& tabla, const QString& columnas, const QString& condicion,
                     const QVector<TipoMarca>& tipos, qsizetype filas) {
    const QString lista = fListaValoresSQL(con, tipos, filas);
    if (con.fMotor() != MotorBD::PostgreSQL)
        return QStringLiteral("SELECT ") + columnas.arg(QLatin1Char('I')) + QStringLiteral(" FROM ") + lista +
               QStringLiteral(" CROSS JOIN ") + tabla + QStringLiteral(" I WHERE ") + condicion.arg(QLatin1Char('I'));
    return QStringLiteral("SELECT K.* FROM ") + lista + fLecturaAparteSQL(tabla, columnas.arg(QLatin1Char('I')), condicion);
}

bool fActualizaFilasBloques(clsConexionBD& con, const clsActualizacionLista& a, const QVariantList& antes,
                            const QVector<QVariantList>& filas, const QVariantList& despues, qsizetype& afectadas) {
    afectadas = 0;
    if (a.tipos.isEmpty()) return filas.isEmpty();
    // Only the list's values count towards the block size; `antes` and `despues` are bound on top
    // of it, again in each block.
    const qsizetype porBloque = fFilasPorBloque(a.tipos.size());
    for (qsizetype i = 0; i < filas.size(); i += porBloque) {
        const qsizetype n = std::min<qsizetype>(porBloque, filas.size() - i);
        QVariantList valores = antes;
        valores.reserve(antes.size() + n * a.tipos.size() + despues.size());
        for (qsizetype k = i; k < i + n; ++k) valores << filas[k];
        valores << despues;
        if (!con.fEjecutaBloque(fActualizaListaSQL(con, a, n), valores)) {
            // Clears the sum of earlier blocks too, although their statements did run.
            afectadas = 0;
            return false;
        }
        afectadas += con.fFilasAfectadas();
    }
    return true;
}
