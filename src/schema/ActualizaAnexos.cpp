#include "schema/ActualizaAnexos.h"

#include "platform/UnidadTrabajo.h"
#include "schema/AvisoEstructura.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"

namespace {


QStringList fSinSignos(const QStringList& campos) {
    QStringList r;
    for (QString c : campos) {
        if (c.startsWith(QLatin1Char('+')) || c.startsWith(QLatin1Char('-'))) c = c.mid(1);
        r << c;
    }
    return r;
}

// Field names as the declaration of the table spells them (the server reads them back in
// lower case), for the key texts of the catalogue.
QStringList fComoDeclarados(const QString& tabla, const QStringList& campos) {
    const clsTablaDecl* d = fTablaDeclarada(tabla);
    QStringList r;
    for (const QString& c : campos) {
        const clsColumnaDecl* col = d ? d->fColumna(c) : nullptr;
        r << (col ? col->nombre : c);
    }
    return r;
}

bool fContiene(const QStringList& campos, const QString& campo) {
    return fSinSignos(campos).contains(campo, Qt::CaseInsensitive);
}

QString fIndiceCatalogo(const QStringList& campos) {
    QString r;
    for (const QString& c : campos) r += QLatin1Char(';') + c;
    return r;
}

// Calvings derived from the calves, once per farm file: the rows are written and the index
// FecNac, which marks that this was done, is made in the same transaction. Twins share one
// calving row (as a calf taken from the census does), a calving already recorded stays as it is
// and a calf without a birth date gives none: a calving is keyed on its dam and date, so any of
// these would make the whole insert fail at every start.
void pPartosDeCrias() {
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    if (!f || !fExisteTablaBD(*f, S("LinMadres")) || !fExisteTablaBD(*f, S("HistPartos"))) return;
    if (fExisteIndiceBD(*f, S("LinMadres"), S("FecNac"))) return;
    pMuestraAvisoEstructura();
    UnidadTrabajo unidad(*f);
    if (!unidad.fValida()) return;
    bool ok = fEjecutaEsquema(
        *f, S("INSERT INTO %1 (NumMadre, FecCubricion, TipoCubricion, FecParto, Macho, FecControl, Estado, "
              "Vivos, Muertos, Adoptados, Retirados, FecAborto, Raza, Pureza, FecPrevParto, IdExp) "
              "SELECT L.Codigo, %3, '01', L.FecNac, '', %4, 'S', 1, 0, 0, 0, NULL, min(L.Raza), 100, L.FecNac, "
              "L.IdExp FROM %2 L WHERE L.FecNac IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %1 P WHERE "
              "P.NumMadre = L.Codigo AND P.IdExp = L.IdExp AND (P.FecParto = L.FecNac OR P.FecCubricion = %3)) "
              "GROUP BY L.Codigo, L.FecNac, L.IdExp")
                .arg(fTablaCalificada(*f, S("HistPartos")), fTablaCalificada(*f, S("LinMadres")),
                     f->fSumaDias(S("L.FecNac"), -280), f->fSumaDias(S("L.FecNac"), -200)));
    if (ok) ok = fCreaIndice(*f, S("LinMadres"), clsIndiceDecl{S("FecNac"), {S("Codigo"), S("FecNac"), S("IdExp")}, false, false, {}});
    fTerminaUnidad(unidad, ok);
    pOlvidaCacheEsquema();
    f->pOlvidaEstructura();
}

}  // namespace

void pAnadeIdExpTablas() {
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    if (!f) return;
    const QString codigo = fConexionesEsquema().codigoExplotacion;
    const QStringList tablas = fTablasBD(*f);
    // 1. Farm code column, filled with the working farm's code.
    for (const QString& t : tablas) {
        if (fExisteColumnaBD(*f, t, S("IdExp"))) continue;
        clsColumnaDecl c = cT(S("IdExp"), 3).ini(codigo);
        fAnadeColumnas(*f, t, {c});
    }
    // 2. The farm code as the last field of every primary key.
    for (const QString& t : tablas) {
        const QStringList clave = fCamposIndiceBD(*f, t, S("PrimaryKey"));
        if (clave.isEmpty() || fContiene(clave, S("IdExp"))) continue;
        const QStringList nueva = fComoDeclarados(t, fSinSignos(clave)) << S("IdExp");
        const clsTablaDecl* d = fTablaDeclarada(t);
        if (fCambiaClave(*f, t, nueva))
            fActualizaClaveCatalogo(d ? d->nombre : t, nueva.join(QLatin1Char(';')), fIndiceCatalogo(nueva));
    }
    // 3. Calvings from calves.
    pPartosDeCrias();
}

void pActualizaEstructuraAnexos() {
    clsConexionBD* f = fConexionFichero(Fichero::Explotacion);
    clsConexionBD* e = fConexionFichero(Fichero::Empresas);
    // 1. Quick field of the suppliers.
    if (e && fExisteTablaBD(*e, S("Tablas")))
        fEjecutaEsquema(*e, S("UPDATE %1 SET CampoRapido = 'Nombre' WHERE Nombre = 'Proveedor' "
                              "AND CampoRapido = 'Descripcion'")
                                .arg(fTablaCalificada(*e, S("Tablas"))));
    // 2. Classification and capacity of the farms.
    if (fFaltaColumna(Fichero::Empresas, S("Explotaciones"), S("Clasifica")))
        fAseguraColumnas(S("Explotaciones"), {S("Clasifica"), S("TipoExplota"), S("Especie"), S("Plazas"),
                                              S("Excretas"), S("Almacenamiento"), S("CapacidadUni"),
                                              S("CapacidadTotal")});
    if (f) {
        // 3. History key with the animal code, and the book index (made whenever it is missing).
        const QStringList historia = {S("NumHoja"), S("NumRegis"), S("IdExp"), S("Codigo")};
        if (fExisteTablaBD(*f, S("HistGana"))) {
            if (!fContiene(fCamposIndiceBD(*f, S("HistGana"), S("PrimaryKey")), S("Codigo")) &&
                fCambiaClave(*f, S("HistGana"), historia))
                fActualizaClaveCatalogo(S("HistGana"), historia.join(QLatin1Char(';')), fIndiceCatalogo(historia));
            fAseguraIndices(S("HistGana"), {S("Libro")});
        }
        // 4. Census key without the control key.
        const QStringList censo = {S("Codigo"), S("NumAbre"), S("IdExp")};
        if (fExisteTablaBD(*f, S("Ganado")) &&
            fContiene(fCamposIndiceBD(*f, S("Ganado"), S("PrimaryKey")), S("ClavControl")) &&
            fCambiaClave(*f, S("Ganado"), censo))
            fActualizaClaveCatalogo(S("Ganado"), censo.join(QLatin1Char(';')), fIndiceCatalogo(censo));
    }
    // Second half: each table and column by itself, in this order.
    for (const char* t : {"Compras", "ComprasMedica", "Incidencias", "MantEnferme", "TipEnfermedades",
                          "LibroEnfermedad", "GestorResi", "ResiMedico", "NaturalezaSalidas", "SaliSubProd"})
        fAseguraTabla(S(t));
    fAseguraColumnas(S("Procedencias"), {S("Ubicacion")});
    fAseguraTabla(S("Operador"));
    fAseguraTabla(S("DetOperador"));
    fAseguraColumnas(S("HistSacriGana"), {S("Operador")});
    fAseguraTabla(S("CentrosApli"));
    fAseguraTabla(S("TiposDisponibilidad"));
    pCierraAvisoEstructura();
}
