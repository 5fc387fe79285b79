/*
 * Replaces the cost structure of other farms with the working farm's. The target's own handle
 * serves to create missing tables, read columns and give its schema name, while the DELETE and
 * INSERT statements run on the working farm's connection against that schema. This lets one unit
 * of work cover all the tables of a farm. A farm that fails is noted and the loop goes on, so
 * farms already confirmed stay copied.
 */
#include "economics/TraspasoEstructura.h"

#include <algorithm>

#include "common/Globales.h"
#include "economics/GranjasGastos.h"
#include "economics/clsConsulGastos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaMaestros.h"
#include "schema/Esquema.h"
#include "platform/TextoFuente.h"

namespace {

// The target's missing cost tables and columns, made on its own handle.
void pCreaTablasEn(clsConexionBD& destino, const QString& farm) {
    // pCreaTablasGastos takes no arguments and works on the connections fixed for the schema, so
    // they are pointed at the target for the call and then put back. Without the last step, later
    // schema work would go to the target farm.
    const clsConexionesEsquema previas = fConexionesEsquemaFijadas() ? fConexionesEsquema() : clsConexionesEsquema();
    clsConexionesEsquema c;
    c.fiches = &destino;
    c.tablas = &gConTablas();
    c.empresas = &gConEmpresas();
    c.codigoExplotacion = farm;
    c.carpetaDatos = fCarpetaDatos();
    c.rutaFiches = destino.mBaseDatos();
    c.esAccess = !clsConexionBD::fEsRutaServidor(destino.mBaseDatos());
    pFijaConexionesEsquema(c);
    pCreaTablasGastos();
    pFijaConexionesEsquema(previas);
}

// The columns of a structure table that both files have, the farm's code apart.
QStringList fColumnasComunes(clsConexionBD& destino, const QString& tabla) {
    // Names are matched without regard to case and returned as the working farm spells them, in
    // its order. A column found in only one of the files is left out of the copy. IdExp is skipped
    // because the INSERT supplies it with the target's code.
    QStringList columnas;
    const auto enDestino = destino.fCampos(tabla);
    for (const clsInfoCampo& c : gConFiches().fCampos(tabla)) {
        if (c.nombre.compare(S("IdExp"), Qt::CaseInsensitive) == 0) continue;
        const bool esta = std::any_of(enDestino.begin(), enDestino.end(), [&](const clsInfoCampo& d) {
            return d.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0;
        });
        if (esta) columnas << c.nombre;
    }
    return columnas;
}
}  // namespace

const QStringList& fTablasEstructura() {
    static const QStringList t = {S("GrupoGastos"),          S("SubGrupoGastos"), S("GastoComun"),
                                  S("GastoVariable"),        S("GastoExtraordinario"), S("IngresosFecha"),
                                  S("IngresoConstante")};
    return t;
}

// `ok` is also false when the query ran but no other farm is left to list.
QStringList fExplotacionesTraspaso(bool& ok) {
    QStringList lista;
    QVector<QVector<QVariant>> filas;
    long n = 0;
    ok = gConEmpresas().fDameMatriz(S("SELECT Id, Nombre FROM Explotaciones"), filas, n);
    if (!ok) return lista;
    const int propia = fExplotacionGastos().toInt();
    // Sorted by number, so 9 comes before 10. A code that is not a number sorts as 0 here and is
    // dropped below.
    std::sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) {
        return a.value(0).toString().trimmed().toInt() < b.value(0).toString().trimmed().toInt();
    });
    for (const auto& f : filas) {
        bool numero = false;
        const int codigo = f.value(0).toString().trimmed().toInt(&numero);
        if (!numero || codigo == propia) continue;
        // Code 3 is listed as "03 name", and fTraspasaEstructura reads the farm back from the
        // first two characters.
        lista << QStringLiteral("%1 %2").arg(codigo, 2, 10, QLatin1Char('0')).arg(f.value(1).toString().trimmed());
    }
    ok = !lista.isEmpty();
    return lista;
}

bool fTraspasaEstructura(const QStringList& destinos, QStringList& fallidas,
                         const std::function<void(const QString&, int)>& alPaso) {
    fallidas.clear();
    clsGranjasImputacion granjas;
    const QString origen = fExplotacionGastos();
    bool todas = true;
    for (const QString& d : destinos) {
        const QString farm = d.left(2);
        // The working farm is refused as a target, since the DELETE would remove the very rows the
        // INSERT is to read.
        clsConexionBD* destino = fCodigoExplotacionValido(farm) && farm != origen ? granjas.fConexion(farm, nullptr) : nullptr;
        if (!destino) {
            fallidas << farm;
            todas = false;
            continue;
        }
        // Must come before the columns are read, so that a table just created already shows its
        // columns.
        pCreaTablasEn(*destino, farm);
        // the statements, built before the unit so that no catalogue is read inside it
        QStringList sentencias;
        QVector<QVariantList> valores;
        const QString esquema = destino->mEsquema();
        bool ok = !esquema.isEmpty();
        for (const QString& t : fTablasEstructura()) {
            if (!ok) break;
            const QStringList columnas = fColumnasComunes(*destino, t);
            // A table with no shared columns fails the whole farm. Its two statements are still
            // added to the list but never run, because `ok` is false.
            ok = !columnas.isEmpty();
            const QString lista = columnas.join(S(", "));
            sentencias << S("DELETE FROM %1.%2 WHERE IdExp = ?").arg(esquema, t);
            valores << QVariantList{farm};
            // The first placeholder is the target's code, written as IdExp, and the second picks
            // the working farm's rows. With columns Codigo and Importe, the select part reads
            // SELECT Codigo, Importe, ? FROM the table.
            sentencias << S("INSERT INTO %1.%2 (%3, IdExp) SELECT %3, ? FROM %2 WHERE IdExp = ?").arg(esquema, t, lista);
            valores << QVariantList{farm, origen};
        }
        if (ok) {
            UnidadTrabajo unidad(gConFiches());
            ok = unidad.fValida();
            for (int i = 0; ok && i < sentencias.size(); ++i) {
                ok = gConFiches().fEjecuta(sentencias[i], valores[i]);
                // Each table gives two statements, so GrupoGastos reports 1 and 2 and the seventh
                // table 13 and 14. These steps are not confirmed yet and can still be rolled back.
                if (ok && alPaso) alPaso(farm, i + 1);
            }
            ok = ok && unidad.fConfirma();
            if (!ok) unidad.pAnula();
        }
        if (!ok) {
            fallidas << farm;
            todas = false;
        }
    }
    return todas;
}
