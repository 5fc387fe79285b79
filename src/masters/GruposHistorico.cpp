/*
 * Builds the list of criterion groups that selections over the history table work from, one
 * descriptor per group. Groups checked against a master table come from fGrupoMaestro, the guide
 * groups from a local lambda that looks a code up together with its farm, and the date groups are
 * written out in place. The first three are built apart by fGruposAltaHistorico, so that other
 * selections can reuse them at another offset.
 */
#include "masters/GruposHistorico.h"

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/TextoFuente.h"
#include "framework/CriteriosListado.h"

// `k` shifts the three groups together, each starting five fields after the one before.
QVector<clsGrupoCriterio> fGruposAltaHistorico(int k, const QString& opciones) {
    QVector<clsGrupoCriterio> g;
    g << fGrupoMaestro(k, "HistGana.Raza", "Razas", "RAZA : ", "Raza no existe");
    g << fGrupoMaestro(k + 5, "HistGana.Procedencia", "Procedencias", "PROCEDENCIA/DESTINO : ",
                       "Procedencia/Destino no existe");
    g << fGrupoMaestro(k + 10, "HistGana.CausaAlta", "Causas", "CAUSA : ", "Causa no existe");
    for (clsGrupoCriterio& m : g) m.opciones = opciones;
    return g;
}

QVector<clsGrupoCriterio> fGruposHistorico() {
    using G = clsGrupoCriterio;
    const QString opciones = fOpcionesTDA();
    // The farm goes into the help queries as a quoted literal read at the time of the call, so a
    // list built before a change of farm still offers the former farm's guides.
    const QString granja = fEntreComillas(gConfiguracion().Explotacion.trimmed());
    const auto maestro = [&](int k, const char* columna, const char* tabla, const char* rotulo, const char* noExiste) {
        G m = fGrupoMaestro(k, S(columna), S(tabla), S(rotulo), S(noExiste));
        m.opciones = opciones;
        return m;
    };
    const auto guia = [&](int k, const char* tabla, const char* columna, const char* rotulo, const char* noExiste,
                          const char* noExisteHasta, const QString& ayuda) {
        // A group takes n + 1 fields, the mode and its n values: the guide at 39 with n = 4 fills
        // 39 to 43, the last of the 44. The check query has two marks, the code first and the farm
        // second.
        return G{.k = k, .n = 4, .clase = G::TDA, .comprobacion = G::Censo,
                 .campo = S(tabla) + S(".") + S(columna),
                 .consulta = S("SELECT ") + S(columna) + S(" FROM ") + S(tabla) + S(" WHERE ") + S(columna) +
                             S(" = ? AND IdExp = ?"),
                 .enTablas = false, .conGranja = true, .rotulo = S(rotulo), .noExiste = S(noExiste),
                 .noExisteHasta = S(noExisteHasta), .longitud = 20, .ayuda = ayuda, .tablaAyuda = S(tabla),
                 .tipoHelp = 3, .opciones = opciones};
    };
    QVector<G> g = fGruposAltaHistorico(0, opciones);
    g << maestro(15, "HistGana.NumLote", "Lotes", "LOTE : ", "Lote no existe");
    g << guia(20, "HistGana", "GuiaAlta", "GUIA DE ALTA : ", "Guia de Alta no Exite", "Guía de Alta no Exite",
              S("Select Distinct GuiaAlta, FechaAlta From HistGana Where Alta_Baja = 'A' And GuiaAlta <> '' And IdExp = ") +
                  granja);
    g << guia(25, "HistGana", "GuiaBaja", "GUIA DE BAJA : ", "Guia de Baja no Exite", "Guía de Baja no Exite",
              S("Select Distinct GuiaBaja, FechaBaja From HistGana Where Alta_Baja = 'B' And GuiaAlta <> '' And IdExp = ") +
                  granja);
    g << G{.k = 30, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("HistGana.FechaAlta"), .longitud = 10};
    g << G{.k = 33, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("HistGana.FecNac"), .longitud = 10};
    g << G{.k = 36, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("HistGana.FechaBaja"), .longitud = 10};
    g << guia(39, "Ganado", "GuiaBaja", "GUIA PROVISIONAL : ", "Guia Provisional no Exite", "Guía provisional no Exite",
              S("Select Distinct GuiaBaja, FechaBaj From Ganado Where GuiaBaja <> '' And IdExp = ") + granja);
    return g;
}
