#include "schema/ActualizaAnimales.h"

#include "platform/UnidadTrabajo.h"
#include "schema/OperacionesEsquema.h"
#include "common/Avisos.h"
#include "platform/TextoFuente.h"

namespace {


// A table of the animal line and the file letter it is reached through (TempGana is a work
// table of the third farm connection).
struct TablaLinea {
    char fichero;
    const char* nombre;
};

// Adds the columns to each table that lacks the first of them; each table by itself, so that
// a table that already has one of the columns still gets the others.
void pAnadeGrupo(std::initializer_list<TablaLinea> tablas, const QVector<clsColumnaDecl>& columnas) {
    for (const TablaLinea& t : tablas) {
        const QString nombre = S(t.nombre);
        for (const clsColumnaDecl& c : columnas) {
            if (fFaltaColumna(t.fichero, nombre, c.nombre)) {
                fAnadeColumnasEn(t.fichero, nombre, columnas);
                break;
            }
        }
    }
}

QVector<clsColumnaDecl> fDeGanado(const QStringList& columnas) {
    return fColumnasDeclaradas(S("Ganado"), columnas);
}

constexpr char F_ = Fichero::Explotacion;
constexpr char F2_ = Fichero::Trabajo;

// Counters of the farm's treatment book: true when the farm's row of ContadorHojas and its
// treatments can be read. A farm without a counter row has no sheet locked yet, as the
// treatment book reads it: only a read that fails is an error.
bool fContadoresTratamiento() {
    clsConexionBD* t = fConexionFichero(Fichero::Tablas);
    clsConexionBD* f = fConexionFichero(F_);
    if (!t || !f || !fExisteTablaBD(*t, S("ContadorHojas")) || !fExisteTablaBD(*f, S("Tratamientos"))) return false;
    const QString codigo = fConexionesEsquema().codigoExplotacion;
    QVector<QVariant> fila;
    bool hay = false;
    QVariant n;
    return t->fPrimeraFila(S("SELECT Explotacion FROM %1 WHERE Explotacion = ?").arg(fTablaCalificada(*t, S("ContadorHojas"))),
                           {codigo}, fila, hay) &&
           f->fDameValorV(S("SELECT COUNT(*) FROM %1 WHERE IdExp = ?").arg(fTablaCalificada(*f, S("Tratamientos"))), {codigo},
                          n);
}

// 7. A prescriptions table of the older layout (with NumIden) is replaced by the current one;
// its rows are kept in RecetasAnterior.
void pRecetas() {
    clsConexionBD* f = fConexionFichero(F_);
    if (!f) return;
    if (fExisteTablaBD(*f, S("Recetas")) && fExisteColumnaBD(*f, S("Recetas"), S("NumIden"))) {
        QString copia = S("RecetasAnterior");
        for (int i = 2; fExisteTablaBD(*f, copia); ++i) copia = S("RecetasAnterior") + QString::number(i);
        UnidadTrabajo unidad(*f);
        if (!unidad.fValida()) return;
        bool ok = fEjecutaEsquema(*f, S("ALTER TABLE %1 RENAME TO %2")
                                          .arg(fTablaCalificada(*f, S("Recetas")), fIdentificador(copia)));
        f->pOlvidaEstructura();
        // The indexes keep their names under the renamed table: they are made again under
        // names of the copy, so that the new table can take its own.
        if (ok) {
            const QString prefijo = fNombreIndiceFisico(S("Recetas"), QString());
            for (const clsIndiceBD& i : fIndicesBD(*f, copia)) {
                if (!ok) break;
                if (i.nombreFisico.startsWith(QLatin1String("sqlite_autoindex"))) continue;
                const QString jet = i.nombre.startsWith(prefijo, Qt::CaseInsensitive) ? i.nombre.mid(prefijo.size())
                                                                                       : i.nombre;
                ok = fBorraIndice(*f, copia, i.nombre) &&
                     fCreaIndice(*f, copia, clsIndiceDecl{jet, i.campos, i.unico, false, {}});
            }
        }
        if (ok) ok = fCreaTabla(*f, *fTablaDeclarada(S("Recetas")));
        ok = fTerminaUnidad(unidad, ok);
        pOlvidaCacheEsquema();
        f->pOlvidaEstructura();
        if (!ok) return;
        if (clsConexionBD* e = fConexionFichero(Fichero::Empresas))
            fEjecutaEsquema(*e, S("DELETE FROM %1 WHERE lower(Nombre) = 'recetas'")
                                    .arg(fTablaCalificada(*e, S("Tablas"))));
    }
    fAseguraTabla(S("Recetas"));
}

}  // namespace

void pAnadeCamposGanancia() {
    fAseguraColumnas(S("Razas"), {S("GananciaM"), S("GananciaH"), S("PesoSalidaM"), S("PesoSalidaH")});
    fAseguraColumnas(S("RazaTra"), {S("GananciaM"), S("GananciaH"), S("PesoSalidaM"), S("PesoSalidaH")});
    pAnadeGrupo({{F_, "Ganado"}, {F_, "HistGana"}, {F_, "CLineGan"}, {F_, "TempOrden"}, {F2_, "TempGana"}},
                fDeGanado({S("Ganancia"), S("PesoSalida"), S("ExplotaOrigen"), S("ExplotaNacimiento")}));
}

void pAnadeCamposAsociacion() {
    const clsConexionBD* f = fConexionFichero(F_);
    if (!f || !fExisteTablaBD(*f, S("Ganado"))) return;
    const auto linea = {TablaLinea{F_, "Ganado"}, TablaLinea{F_, "HistGana"}, TablaLinea{F2_, "TempGana"},
                        TablaLinea{F_, "CLineGan"}, TablaLinea{F_, "TempOrden"}};
    pAnadeGrupo(linea, fDeGanado({S("CodAsoc1"), S("CodAsoc2")}));
    for (const char* grupo : {"Granja", "RazaTrabajo"}) {
        const QVector<clsColumnaDecl> cols = QString::fromLatin1(grupo) == QLatin1String("Granja")
                                                 ? fDeGanado({S("SerieLote"), S("Granja")})
                                                 : fDeGanado({S("RazaTrabajo"), S("TipoAnimal")});
        pAnadeGrupo(linea, cols);
        pAnadeGrupo({{F_, "CabMadres"}}, cols);
    }
}

void pAnadeCamposVarios(clsAvisos& avisos) {
    // 1. Quality-beef premium application counters.
    fAseguraTabla(S("ConExptesCarCal"));
    // 2 to 4. Fighting-herd number and sire on the animal line.
    pAnadeGrupo({{F_, "Ganado"}, {F_, "HistGana"}, {F_, "CLineGan"}, {F2_, "TempGana"}, {F_, "TempOrden"}},
                fDeGanado({S("NumLidia"), S("CodPadre")}));
    // 5. Book format of the farms.
    fAseguraColumnas(S("Explotaciones"), {S("FormatoLibro")});
    // 6. Veterinarians.
    fAseguraTabla(S("Veterinarios"));
    // 7, 8. Prescriptions.
    pRecetas();
    fAseguraColumnas(S("Recetas"), {S("FecCompra")});
    // 9. Backup log.
    fAseguraTabla(S("Copias"));
    // 10. Location and contact of the farms; the contact starts as a copy of the farm's own.
    if (fFaltaColumna(Fichero::Empresas, S("Explotaciones"), S("UbicacionA"))) {
        clsConexionBD* e = fConexionFichero(Fichero::Empresas);
        fAnadeColumnasEn(Fichero::Empresas, S("Explotaciones"),
                         fColumnasDeclaradas(S("Explotaciones"), {S("UbicacionA"), S("UbicacionB"), S("CoordX"),
                                                                  S("CoordY"), S("TelfEmpre"), S("NombreResp")}),
                         {S("UPDATE %1 SET TelfEmpre = Telefono_1, NombreResp = NombreTitular")
                              .arg(fTablaCalificada(*e, S("Explotaciones")))});
    }
    // 11. Treatment-book work table; the farm's treatment-book counters start again with it.
    if (clsConexionBD* f = fConexionFichero(F_); f && !fExisteTablaBD(*f, S("TempLibroTratam"))) {
        if (!fContadoresTratamiento()) {
            avisos.pAnade(S("Ocurrió un error al buscar Contadores de Hoja de Tratamientos"), S("ERROR"),
                          Icono::Error);
        } else if (fAseguraTabla(S("TempLibroTratam"))) {
            clsConexionBD* t = fConexionFichero(Fichero::Tablas);
            if (fExisteColumnaBD(*t, S("ContadorHojas"), S("NumOrdenTrat")))
                fEjecutaEsquema(*t, S("UPDATE %1 SET NumOrdenTrat = 0, NumHojaTrat = 0 WHERE Explotacion = ?")
                                        .arg(fTablaCalificada(*t, S("ContadorHojas"))),
                                {fConexionesEsquema().codigoExplotacion});
        }
    }
    // 12. Premium date of a dam, first its sanitation date.
    if (fFaltaColumna(F_, S("CabMadres"), S("FecPrima"))) {
        clsConexionBD* f = fConexionFichero(F_);
        fAnadeColumnasEn(F_, S("CabMadres"), {cF("FecPrima")},
                         {S("UPDATE %1 SET FecPrima = FecSane").arg(fTablaCalificada(*f, S("CabMadres")))});
    }
    // 13. Quick field of the postcodes.
    if (clsConexionBD* e = fConexionFichero(Fichero::Empresas); e && fExisteTablaBD(*e, S("Tablas")))
        fEjecutaEsquema(*e, S("UPDATE %1 SET CampoRapido = 'Poblacion' WHERE Nombre = 'CodPos' "
                              "AND CampoRapido = 'Descripcion'")
                                .arg(fTablaCalificada(*e, S("Tablas"))));
}
