/*
 * Copies the tables one database lacks from another, and runs maintenance passes over the open
 * farm file. fCopiaTablasBD opens the source over the destination's connection, so that one INSERT
 * … SELECT can name tables of both, and hands each missing table to fCopiaTabla. The remaining
 * functions either wrap that copy or work on the connection fConexionFichero gives for the farm
 * file. Wherever tables are created or dropped, the connection is told to forget the structure it
 * remembers.
 */
#include "schema/CopiaTablasBD.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "platform/UnidadTrabajo.h"
#include "schema/OperacionesEsquema.h"
#include "common/Globales.h"
#include "platform/TextoFuente.h"

namespace {


// Names read from another database reach SQL text only when they are plain identifiers.
bool fNombreSeguro(const QString& nombre) {
    // At most 64 characters, starting with a letter or underscore: "Lote_2" passes, "2Lote" and
    // "Lote 2" do not.
    static const QRegularExpression re(S("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return re.match(nombre).hasMatch();
}

// Copies one table of `origen` into `destino`; false when it could not be copied.
bool fCopiaTabla(clsConexionBD& origen, clsConexionBD& destino, const QString& tabla, bool copiaFilas,
                 clsFilaCatalogo& fila) {
    clsTablaDecl d;
    d.nombre = tabla;
    d.fichero = Fichero::Explotacion;
    QStringList columnas;
    for (const clsColumnaBD& c : fColumnasBD(origen, tabla)) {
        // One unsuitable column name rejects the whole table, before anything has been created.
        if (!fNombreSeguro(c.nombre)) return false;
        clsColumnaDecl col;
        col.nombre = c.nombre;
        col.tipo = c.tipo;
        col.tamano = c.tamano;
        d.columnas.append(col);
        columnas << c.nombre;
    }
    if (d.columnas.isEmpty()) return false;
    for (const clsIndiceBD& i : fIndicesBD(origen, tabla)) {
        bool seguro = fNombreSeguro(i.nombre);
        // An index field may carry a '-' sign, as in "-Fecha". It is taken off for this check
        // only; the declaration keeps it.
        for (const QString& c : i.campos) seguro = seguro && fNombreSeguro(QString(c).remove(QLatin1Char('-')));
        if (!seguro) return false;
        // The index with this name becomes the table's key rather than an ordinary index.
        if (i.nombre.compare(S("PrimaryKey"), Qt::CaseInsensitive) == 0)
            d.clave = i.campos;
        else {
            clsIndiceDecl x = fIndice(i.nombre, i.campos);
            x.unico = i.unico;
            x.donde = fCondicionIndice(tabla, i.nombre);
            d.indices.append(x);
        }
    }
    UnidadTrabajo unidad(destino);
    if (!unidad.fValida()) return false;
    bool ok = fCreaTabla(destino, d);
    if (ok && copiaFilas) {
        const QString lista = columnas.join(S(", "));
        // Both places of %2 take the same list, so columns are paired by name and the source's own
        // column order does not matter.
        ok = fEjecutaEsquema(destino, S("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                                          .arg(fTablaCalificada(destino, tabla), lista,
                                               fTablaCalificada(origen, tabla)));
    }
    ok = fTerminaUnidad(unidad, ok);
    destino.pOlvidaEstructura();
    // `fila` is filled only when rows were copied and the table has a key; otherwise it stays
    // empty and the caller adds no catalogue row. The key fields go in without their '-' signs.
    if (ok && copiaFilas && !d.clave.isEmpty()) {
        QStringList clave = d.clave;
        for (QString& c : clave) c.remove(QLatin1Char('-'));
        fila = fFilaCatalogo(tabla, Fichero::Explotacion, clave, clave.first());
    }
    return ok;
}

}  // namespace

QStringList fCopiaTablasBD(const QString& origen, const QString& destino, bool copiaFilas, QStringList* errores) {
    QStringList copiadas;
    clsConexionBD dst;
    // The destination must open first, because the source is opened over it; closing runs in the
    // opposite order.
    if (!dst.fAbreBD(destino)) {
        if (errores) *errores << destino;
        return copiadas;
    }
    clsConexionBD src;
    if (!src.fAbreBDSobre(dst, origen)) {
        if (errores) *errores << origen;
        dst.pCierraBD();
        return copiadas;
    }
    const QStringList propias = fTablasBD(dst);
    for (const QString& tabla : fTablasBD(src)) {
        bool esta = false;
        for (const QString& p : propias) esta = esta || p.compare(tabla, Qt::CaseInsensitive) == 0;
        // A shared table is reached from the farm file already (a local copy would hide it).
        for (char comun : {Fichero::Tablas, Fichero::Empresas})
            if (clsConexionBD* c = fConexionFichero(comun)) esta = esta || fExisteTablaBD(*c, tabla);
        if (esta) continue;
        clsFilaCatalogo fila;
        // The table's name is checked before fCopiaTabla, which puts it into SQL.
        if (!fNombreSeguro(tabla) || !fCopiaTabla(src, dst, tabla, copiaFilas, fila)) {
            if (errores) *errores << tabla;
            continue;
        }
        copiadas << tabla;
        if (!fila.vacia()) fInsertaFilaCatalogo(fila);
    }
    src.pCierraBD();
    dst.pCierraBD();
    // The farm connection reads the new tables afresh.
    if (clsConexionBD* f = fConexionFichero(Fichero::Explotacion)) f->pOlvidaEstructura();
    return copiadas;
}

void pCopiaTablasBD(const QString& origen, const QString& destino, bool copiaFilas) {
    fCopiaTablasBD(origen, destino, copiaFilas);
}

void pIncorporaAuxiliar() {
    const clsConexionesEsquema& c = fConexionesEsquema();
    if (c.carpetaDatos.isEmpty() || c.rutaFiches.isEmpty()) return;
    const QString auxiliar = fRutaEnCarpeta(c.carpetaDatos, S("Auxiliar") + fExtensionBD());
    // A server path cannot be looked up on disk, so it goes straight to the copy. A local file
    // that is absent means there is nothing to merge.
    if (!clsConexionBD::fEsRutaServidor(auxiliar) && !QFileInfo::exists(auxiliar)) return;
    fCopiaTablasBD(auxiliar, c.rutaFiches, true);
}

void pQuitaSignosMas(QString& lista) { lista.remove(QLatin1Char('+')); }

bool fAsignaIdExpTablas(QString& error) {
    error.clear();
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    if (!f) return false;  // no farm file open: nothing done, nothing to tell
    const QString codigo = fConexionesEsquema().codigoExplotacion;
    QStringList fallidas;
    for (const QString& tabla : fTablasBD(*f)) {
        // Tables without the column are passed over and do not count as failed.
        if (!fExisteColumnaBD(*f, tabla, S("IdExp"))) continue;
        // Each table is changed by its own statement: after a failure the loop goes on, and the
        // tables already changed stay changed.
        if (!fEjecutaEsquema(*f, S("UPDATE %1 SET IdExp = ?").arg(fTablaCalificada(*f, tabla)), {codigo}))
            fallidas << tabla;
    }
    // a table that could not be changed is named
    if (fallidas.isEmpty()) return true;
    error = S("No se ha podido asignar la explotación en las tablas: ") + fallidas.join(S(", "));
    return false;
}

void pCreaTempOrden(bool marca) {
    Q_UNUSED(marca);
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    const clsTablaDecl* d = fTablaDeclarada(S("TempOrden"));
    if (!f || !d) return;
    // Dropped and made again in one transaction: a failure keeps the old table.
    UnidadTrabajo unidad(*f);
    if (!unidad.fValida()) return;
    bool ok = !fExisteTablaBD(*f, S("TempOrden")) || fBorraTablaBD(*f, S("TempOrden"));
    // Without this, the creation that follows could still go by the remembered structure of the
    // table just dropped.
    f->pOlvidaEstructura();
    if (ok) ok = fCreaTabla(*f, *d);
    fTerminaUnidad(unidad, ok);
    // Needed again once the unit has ended, since either the new table or the old one may now be
    // in place.
    f->pOlvidaEstructura();
}
