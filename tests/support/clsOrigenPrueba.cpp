/*
 * Serves source tables from memory through the clsOrigenTablas calls. A test fills tablas itself
 * or has fLeeFichero append to it from a SQLite file; the overrides then answer from that vector
 * alone. Name lookups go through fTabla, and a failure leaves its reason in m_error, which a later
 * success does not clear.
 */
#include "clsOrigenPrueba.h"

#include <QSqlQuery>

#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"

bool clsOrigenPrueba::fLeeFichero(const QString& ruta) {
    clsConexionBD c;
    if (!c.fAbreBD(ruta)) {
        m_error = c.fUltimaDescripcion();
        return false;
    }
    for (const QString& t : c.fTablas()) {
        if (t.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;
        Tabla tabla;
        tabla.nombre = t;
        for (const clsInfoCampo& f : c.fCampos(t)) {
            int tipo = fTipoJetDeDeclarado(MotorBD::SQLite, f.tipoDeclarado);
            int tamano = 0;
            const int abre = f.tipoDeclarado.indexOf(QLatin1Char('('));
            // The size is the number in brackets: VARCHAR(20) gives "20)" after the bracket, then
            // "20", then 20. A type with no brackets keeps 0, and so does one like DECIMAL(10,2),
            // since "10,2" is not an integer.
            if (abre > 0) tamano = f.tipoDeclarado.mid(abre + 1).section(QLatin1Char(')'), 0, 0).toInt();
            tabla.columnas.append({f.nombre, tipo, tamano});
        }
        bool ok = false;
        QSqlQuery q = c.fConsulta(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t), {}, ok);
        while (ok && q.next()) {
            QVector<QVariant> fila;
            // Values are matched to columnas by position, so fCampos and SELECT * must give the
            // columns in the same order.
            for (int i = 0; i < tabla.columnas.size(); ++i) {
                const QVariant v = q.value(i);
                if (v.isNull()) fila << QVariant();
                else if (tabla.columnas[i].tipoJet == TipoJet::Fecha) fila << QVariant(fFechaDeValor(v).startOfDay());
                else if (tabla.columnas[i].tipoJet == TipoJet::Texto || tabla.columnas[i].tipoJet == TipoJet::Memo)
                    fila << QVariant(v.toString());
                else fila << v;
            }
            tabla.filas << fila;
        }
        tablas << tabla;
    }
    return true;
}

// The pointer goes into tablas itself, so a test can edit the table through it, but adding or
// removing tables may leave it dangling.
clsOrigenPrueba::Tabla* clsOrigenPrueba::fTabla(const QString& nombre) {
    for (Tabla& t : tablas)
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QStringList clsOrigenPrueba::fTablas() {
    QStringList r;
    for (const Tabla& t : tablas) r << t.nombre;
    return r;
}

QVector<tColumnaOrigen> clsOrigenPrueba::fColumnas(const QString& tabla) {
    Tabla* t = fTabla(tabla);
    return t ? t->columnas : QVector<tColumnaOrigen>();
}

bool clsOrigenPrueba::fLeeFilas(const QString& tabla, const std::function<bool(const QVector<QVariant>&)>& porFila) {
    Tabla* t = fTabla(tabla);
    if (!t) {
        m_error = QStringLiteral("No existe la tabla ") + tabla;
        return false;
    }
    // A callback that returns false ends the reading early, which still counts as success.
    for (const QVector<QVariant>& f : t->filas)
        if (!porFila(f)) break;
    return true;
}
