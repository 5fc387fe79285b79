/*
 * Loads the declared tables of a source into a new SQLite file, converting each value to its
 * declared type on the way. For each table it matches the columns, creates a reduced copy of the
 * declaration and streams the rows through one cached insert. A single unit of work spans all
 * tables, and `ok` decides whether it is confirmed or undone. The result is filled in as the work
 * goes on, so after a false return its lists and row count can describe rows that were undone.
 */
#include "schema/ConvierteOrigen.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "platform/OrigenTablas.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"

namespace {
// A source value as the declared type holds it.
QVariant fValorDeclarado(int tipo, const QVariant& v) {
    // A null stays null whatever the declared type; it never turns into 0 or an empty text.
    if (v.isNull() || !v.isValid()) return QVariant();
    switch (tipo) {
    case TipoJet::Texto:
    case TipoJet::Memo:
        // A date bound for a text column keeps only its day; the time is dropped.
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString();
    case TipoJet::Fecha: {
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return v.toDateTime();
        const QString s = v.toString().trimmed();
        // Text is tried first as a full timestamp, then by its first ten characters as
        // day/month/year at midnight: "05/03/2021 10:15" gives 5 March 2021, 00:00. Text in
        // neither form becomes null.
        QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!d.isValid()) d = QDateTime(QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case TipoJet::SiNo: {
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toUpper();
            // Jet stores true as -1. Empty text, "0" and "false" in any capitals give 0, any other
            // text -1.
            return s.isEmpty() || s == QLatin1String("0") || s == QLatin1String("FALSE") ? 0 : -1;
        }
        return v.toDouble() != 0 ? -1 : 0;
    }
    case TipoJet::Byte:
    case TipoJet::Entero:
    // Passing through a double cuts decimals off: 12.7 becomes 12.
    case TipoJet::Largo: return qint64(v.toDouble());
    case TipoJet::Binario:
    case TipoJet::VarBinario: return v.toByteArray();
    default: return v.toDouble();
    }
}
}  // namespace

bool fConvierteOrigen(clsOrigenTablas& origen, const QString& rutaDestino, tConversionOrigen& r) {
    r = tConversionOrigen();
    // This has to come before anything is created: the failure path at the end deletes
    // `rutaDestino`, which must by then be a file made here.
    if (QFileInfo::exists(rutaDestino)) {
        r.error = QStringLiteral("Ya existe el fichero ") + rutaDestino;
        return false;
    }
    bool ok = true;
    {
        // The inner block ends the connection's life before the file is removed; some systems
        // refuse to delete a file that is still open.
        clsConexionBD destino;
        if (!destino.fCreaBD(rutaDestino)) {
            r.error = destino.fUltimaDescripcion();
            return false;
        }
        UnidadTrabajo unidad(destino);
        ok = unidad.fValida();
        for (const QString& tabla : origen.fTablas()) {
            if (!ok) break;
            const clsTablaDecl* decl = fTablaDeclarada(tabla);
            // A second source table whose name differs only in capitals from one already staged
            // counts as omitted.
            if (!decl || r.tablas.contains(decl->nombre, Qt::CaseInsensitive)) {
                r.tablasOmitidas << tabla;
                continue;
            }
            // the source's columns that are declared, in the source's order
            const QVector<tColumnaOrigen> columnas = origen.fColumnas(tabla);
            QVector<int> posiciones;
            clsTablaDecl staged;
            staged.nombre = decl->nombre;
            staged.fichero = decl->fichero;
            for (int i = 0; i < columnas.size(); ++i) {
                const clsColumnaDecl* c = decl->fColumna(columnas[i].nombre);
                bool repetida = false;
                // Two source columns can match the same declaration, since its spelling is the one
                // compared; the first is kept.
                for (const clsColumnaDecl& ya : staged.columnas) repetida = repetida || (c && ya.nombre == c->nombre);
                if (!c || repetida) {
                    r.columnasOmitidas << tabla + QLatin1Char('.') + columnas[i].nombre;
                    continue;
                }
                // Only the staged copy changes type. The row conversion looks the column up in
                // `decl` again, so a Largo value is still cut to a whole number before it goes
                // into its Doble column.
                clsColumnaDecl copia = *c;
                // a counter of the source keeps its values
                if (copia.tipo == TipoJet::Largo) copia.tipo = TipoJet::Doble;
                staged.columnas << copia;
                posiciones << i;
            }
            // A declared table with no matching column is not created, and is listed as omitted
            // too.
            if (staged.columnas.isEmpty()) {
                r.tablasOmitidas << tabla;
                continue;
            }
            if (!fCreaTabla(destino, staged)) {
                r.error = destino.fUltimaDescripcion();
                ok = false;
                break;
            }
            QStringList nombres, marcas;
            for (const clsColumnaDecl& c : staged.columnas) {
                nombres << fIdentificador(c.nombre);
                marcas << QStringLiteral("?");
            }
            const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(fIdentificador(staged.nombre), nombres.join(QStringLiteral(", ")),
                                         marcas.join(QStringLiteral(", ")));
            QVariantList valores;
            const bool leida = origen.fLeeFilas(tabla, [&](const QVector<QVariant>& fila) {
                valores.clear();
                // Values follow the staged columns, hence the order of the markers. A row shorter
                // than expected gives an invalid value here, which is stored as null.
                for (int k = 0; k < posiciones.size(); ++k)
                    valores << fValorDeclarado(decl->fColumna(staged.columnas[k].nombre)->tipo, fila.value(posiciones[k]));
                if (!destino.fEjecutaEnCache(sql, valores)) {
                    r.error = destino.fUltimaDescripcion();
                    ok = false;
                    return false;
                }
                ++r.filas;
                return true;
            });
            if (!leida) {
                r.error = origen.fError();
                ok = false;
            }
            if (ok) r.tablas << staged.nombre;
        }
        if (ok && !unidad.fConfirma()) {
            r.error = destino.fUltimaDescripcion();
            ok = false;
        }
        // Undone before the connection closes, because the unit works on `destino`.
        if (!ok) unidad.pAnula();
        destino.pCierraBD();
    }
    if (!ok) QFile::remove(rutaDestino);
    return ok;
}
