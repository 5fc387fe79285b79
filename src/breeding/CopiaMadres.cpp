/*
 * Carries an animal's breeding rows from one farm's file to another's, table by table. fCopiaFilas
 * builds its statements from the column lists it is given, and pCopiaMadresTraspaso calls it four
 * times, stopping at the first copy that fails. fCopiaMadreExplotacion wraps those copies in a
 * unit on the destination, after removing the animal's line as a calf there. Rows already held are
 * left as they are, so a repeated copy adds nothing and updates nothing.
 */
#include "breeding/CopiaMadres.h"

#include <QVariant>
#include <QVector>

#include "feeding/TraspasoFilas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

bool fCopiaFilas(clsConexionBD& org, clsConexionBD& dst, const QString& tabla, const QStringList& columnas,
                 const QString& filtro, const QString& valor, const QStringList& clave, const QString& idOrg,
                 const QString& idDst, const QStringList& nulas) {
    // the statements stay prepared on the connection, animal after animal
    QVector<QVector<QVariant>> filas;
    if (!fLeeFilasPreparadas(org, S("SELECT %1 FROM %2 WHERE %3 = ? AND IdExp = ?").arg(columnas.join(S(", ")), tabla, filtro),
                             {valor, idOrg}, int(columnas.size()), filas))
        return false;
    // The column list and the marks must run in the same order: the copied columns, the Null ones,
    // then the farm. Two columns and one Null column give "?, ?, NULL, ?", bound to the two values
    // and idDst.
    QStringList condicion, todas = columnas, marcas;
    for (const QString& c : clave) condicion << c + S(" = ?");
    todas << nulas << S("IdExp");
    for (int i = 0; i < columnas.size(); ++i) marcas << S("?");
    for (int i = 0; i < nulas.size(); ++i) marcas << S("NULL");
    marcas << S("?");
    const QString existe = S("SELECT %1 FROM %2 WHERE %3 AND IdExp = ?").arg(clave.first(), tabla, condicion.join(S(" AND ")));
    const QString inserta = S("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, todas.join(S(", ")), marcas.join(S(", ")));
    for (const auto& f : filas) {
        QVariantList k;
        // Each name in `clave` must also stand in `columnas`; otherwise indexOf gives -1, the key
        // value is null, and the equality never finds the held row.
        for (const QString& c : clave) k << f.value(columnas.indexOf(c));
        k << idDst;
        QVector<QVariant> fila;
        bool hay = false;
        if (!dst.fPrimeraFila(existe, k, fila, hay)) return false;
        if (hay) continue;
        QVariantList v(f.begin(), f.end());
        v << idDst;
        if (!dst.fSentencia(inserta, v)) return false;
    }
    return true;
}

bool pCopiaMadresTraspaso(clsConexionBD& org, clsConexionBD& dst, const QString& codigo, const QString& idOrg,
                          const QString& idDst) {
    const QStringList lineas{S("Codigo"), S("CodHijo"), S("FecNac"), S("Sexo"), S("PrimaSN"), S("DSOA"), S("Raza"),
                             S("PesoNac"), S("Pureza"), S("FecDestete"), S("PesoDestete")};
    // FechaBaja goes in as Null, so the card arrives without an exit date. LinMadres is read
    // twice, by dam and by calf, under one key, so a row found both ways is inserted once.
    return fCopiaFilas(org, dst, S("CabMadres"),
                       {S("Codigo"), S("FechaNac"), S("SaneamientoSN"), S("FecSane"), S("Raza"), S("PrimaSN"),
                        S("FecAlta"), S("DSOA"), S("Procedencia"), S("Lote"), S("NumAbre"), S("Sexo"), S("MadeSN"),
                        S("FecUltParto"), S("Observaciones"), S("FecPrima"), S("CodAsoc1"), S("CodAsoc2"),
                        S("SerieLote"), S("Granja"), S("RazaTrabajo"), S("TipoAnimal")},
                       S("Codigo"), codigo, {S("Codigo")}, idOrg, idDst, {S("FechaBaja")}) &&
           fCopiaFilas(org, dst, S("LinMadres"), lineas, S("Codigo"), codigo, {S("Codigo"), S("CodHijo")}, idOrg, idDst) &&
           fCopiaFilas(org, dst, S("LinMadres"), lineas, S("CodHijo"), codigo, {S("Codigo"), S("CodHijo")}, idOrg, idDst) &&
           fCopiaFilas(org, dst, S("HistPartos"),
                       {S("NumMadre"), S("FecCubricion"), S("TipoCubricion"), S("FecParto"), S("Macho"), S("FecControl"),
                        S("Estado"), S("FecAborto"), S("Vivos"), S("Muertos"), S("Adoptados"), S("Retirados"),
                        S("FecPrevParto"), S("Raza"), S("Pureza")},
                       S("NumMadre"), codigo, {S("NumMadre"), S("FecCubricion")}, idOrg, idDst);
}

bool fCopiaMadreExplotacion(clsConexionBD& org, clsConexionBD& dst, const QString& codigo, const QString& idOrg,
                            const QString& idDst, QString& error) {
    error.clear();
    UnidadTrabajo unidad(dst);
    // The delete has to come first: the copy's key is dam plus calf, so an old line under another
    // dam would not count as held and the calf would end with two lines.
    bool ok = unidad.fValida() &&
              dst.fEjecuta(S("DELETE FROM LinMadres WHERE CodHijo = ? AND IdExp = ?"), {codigo, idDst}) &&
              pCopiaMadresTraspaso(org, dst, codigo, idOrg, idDst) && unidad.fConfirma();
    if (!ok) {
        // The destination's description wins and the origin's serves when that is empty; it is
        // taken before the rollback runs.
        error = dst.fUltimaDescripcion().isEmpty() ? org.fUltimaDescripcion() : dst.fUltimaDescripcion();
        unidad.pAnula();
    }
    return ok;
}
