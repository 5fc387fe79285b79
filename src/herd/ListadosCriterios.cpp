/*
 * Turns the criteria a user fills in on the herd windows into three kinds of output: report
 * selection formulas, parameterised SQL, and printed or exported reports. A listing begins with
 * its table of criterion groups, whose numbers tie the window's fields to the conditions built
 * later, so the tables and the lists of group numbers further down must agree. The census,
 * entry/exit and pen reports filter the stored tables directly through their formula, while the
 * history report reads the session table TempGana, which has to be filled before it is printed.
 * The bulk remarks select animals by SQL, test the age in code and update inside one unit of work.
 * The selections built here are limited to the working farm, read from the configuration at each
 * call.
 */
#include "herd/ListadosCriterios.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <tuple>

#include "book/ColumnasHistorico.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "herd/ConsultaCenso.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"
#include "framework/CriteriosListado.h"

namespace {
// The condition of the group at Campo(k) on a report field (the group's own when empty).
QString fCondicion(const clsCriteriosListado& c, int k, const QString& campo = QString()) {
    // A group number with no group in c gives an empty condition, which adds nothing when the
    // callers join the pieces.
    const clsGrupoCriterio* g = c.fGrupoDe(k);
    if (!g) return QString();
    QString condicion;
    c.pFormulaCriterio(k, g->n, campo.isEmpty() ? g->campo : campo, condicion);
    return condicion;
}

// Read from the configuration at each call rather than kept, so a change of working farm reaches
// the next formula or query. Trimmed because the result is compared with IdExp.
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }
}  // namespace

// The value k is the field holding the group's mode, and its n value fields follow it, so the next
// group starts at k + n + 1. Breed has k = 0 and n = 4, takes fields 0 to 4, and origin starts at
// 5. The last group, 54 with n = 4, ends at field 58, which is why kCamposListadoCenso is 59.
// Changing an n or adding a group moves the numbers that the formula builders below use.
QVector<clsGrupoCriterio> fGruposListadoCenso() {
    using G = clsGrupoCriterio;
    const QString opciones = fOpcionesTDA();
    // Builds a group whose codes live in a master table. The same table name serves the existence
    // query, with the typed code as its one placeholder, and the help list, so the two can't point
    // to different tables.
    const auto maestro = [&](int k, const char* campo, const char* tabla, const char* nombre, const char* rotulo,
                             const char* noExiste) {
        return G{.k = k, .n = 4, .clase = G::TDA, .comprobacion = G::Maestro, .campo = S(campo),
                 .consulta = S("SELECT ") + S(nombre) + S(" FROM ") + S(tabla) + S(" WHERE Codigo = ?"),
                 .rotulo = S(rotulo), .noExiste = S(noExiste), .longitud = 4,
                 .ayuda = S("Select * From ") + S(tabla), .tablaAyuda = S(tabla), .tipoHelp = 2};
    };
    QVector<G> g;
    g << maestro(0, "{Ganado.Raza}", "Razas", "Nombre", "RAZA : ", "Raza no existe");
    g << maestro(5, "{Ganado.Procedencia}", "Procedencias", "Nombre", "PROCEDENCIA/DESTINO : ",
                 "Procedencia/Destino no existe");
    g << maestro(10, "{Ganado.CausaAlt}", "Causas", "Nombre", "CAUSA : ", "Causa no existe");
    g << maestro(15, "{Ganado.NumLote}", "Lotes", "Nombre", "LOTE : ", "Lote no existe");
    g << maestro(20, "{Ganado.ClavControl}", "Claves", "Nombre", "CLAVE DE CONTROL : ", "Clave de Control no existe");
    // The five master groups were added in steps of five, so k / 5 is their index: 0, 5, 10, 15
    // and 20 give 0 to 4. This holds only while they stay first in the list and in this order.
    for (int k : {0, 5, 10, 15, 20}) g[k / 5].opciones = opciones;
    g << G{.k = 25, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("{Ganado.FechaAlt}"), .longitud = 10};
    g << G{.k = 28, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("{Ganado.FechaNac}"), .longitud = 10};
    g << G{.k = 31, .n = 2, .clase = G::TD, .comprobacion = G::Censo, .campo = S("{Ganado.NumAbre}"),
           .consulta = S("SELECT NumAbre FROM Ganado WHERE NumAbre = ?"), .enTablas = false,
           .rotulo = S("Nº. ABREVIADO : "), .noExiste = S("Número Abreviado no existe"), .longitud = 20};
    g << G{.k = 34, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("{Ganado.Macho}"), .longitud = 1};
    // {@Edad} is a formula field of the report, not a column of Ganado. The age can therefore be
    // filtered by the report but not by SQL, and the SQL selections below leave group 36 out.
    g << G{.k = 36, .n = 4, .clase = G::TDA, .comprobacion = G::Numero, .campo = S("{@Edad}"), .longitud = 4,
           .opciones = opciones};
    g << G{.k = 41, .n = 4, .clase = G::TDA, .comprobacion = G::Censo, .campo = S("{Ganado.GuiaAlta}"),
           .consulta = S("SELECT GuiaAlta FROM Ganado WHERE GuiaAlta = ?"), .enTablas = false,
           .rotulo = S("GUIA DE ALTA : "), .noExiste = S("Guia de Alta no Exite"),
           .noExisteHasta = S("Guía de Alta no Exite"), .longitud = 20,
           .ayuda = S("Select GuiaAlta, FechaAlt From Ganado Where GuiaAlta <> '' Group by GuiaAlta, FechaAlt"),
           .tablaAyuda = S("Ganado"), .tipoHelp = 3, .opciones = opciones};
    g << G{.k = 46, .n = 2, .clase = G::TA, .comprobacion = G::Contiene, .campo = S("{Ganado.Observa}"),
           .longitud = 100};
    g << G{.k = 49, .n = 4, .clase = G::TDA, .comprobacion = G::Ninguna, .campo = S("{Ganado.SerieLote}"),
           .longitud = 30, .ayuda = S("Select SerieLote From Ganado Group by SerieLote"), .tablaAyuda = S("Ganado"),
           .tipoHelp = 3};
    G granja = maestro(54, "{Ganado.Granja}", "Granjas", "Descripcion", "GRNAJA : ", "Granja no existe");
    granja.hastaLibre = true;
    g << granja;
    return g;
}

// The pieces are joined with no separator, so each condition has to bring its own connector, and
// fFormulaFinal makes the joined text usable as a whole.
QString fFormulaListadoCenso(const clsCriteriosListado& c) {
    QString f;
    f += fCondicion(c, 0);
    // The codes typed once for group 5 are tested against two fields, the origin and the
    // destination, and the two conditions are joined as a pair. Group 10 does the same with the
    // entry and exit causes.
    f += clsCriteriosListado::fUneFormulaPar(fCondicion(c, 5), fCondicion(c, 5, S("{Ganado.Destino}")));
    f += clsCriteriosListado::fUneFormulaPar(fCondicion(c, 10), fCondicion(c, 10, S("{Ganado.CausaBaj}")));
    for (int k : {15, 36, 41, 49, 54, 20, 25, 28, 31, 34, 46}) f += fCondicion(c, k);
    return clsCriteriosListado::fFormulaFinal(f);
}

// The position of a caption is the order number that fCamposOrdenListadoCenso takes, so the two
// must be changed together.
QStringList fOrdenesListadoCenso() {
    return {S("Por Corral"),  S("Por Fecha de Alta"), S("Por Codigo"),    S("Por Fecha Nacimiento"),
            S("Por Edad"),    S("Por Nº Abreviado"),  S("Por Nº de Hoja"), S("Por Nº de Lote")};
}

QStringList fCamposOrdenListadoCenso(int orden) {
    // the census query's orders, but for the batch number's, which ends with the entry date
    if (orden == 7) return {S("{Ganado.SerieLote}"), S("{Ganado.Codigo}"), S("{Ganado.FechaAlt}")};
    return fCamposOrdenCenso(orden);
}

bool fImprimeListadoCenso(const QString& formula, int orden, bool graficos, QString& error,
                          const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LCenActuLis.RPT");
    informe.pExportaPDF(rutaExporta);
    const QStringList campos = fCamposOrdenListadoCenso(orden);
    QStringList tablas;
    QVector<int> sentidos;
    // The report takes tables, fields and directions as parallel lists, so one entry is added to
    // each for every sort field.
    for (int i = 0; i < campos.size(); ++i) {
        tablas << S("Ganado");
        sentidos << 0;
    }
    // the farms share one census table: the working farm's animals only
    const QString granja = S("{Ganado.IdExp} = ") + fEntreComillas(fGranja());
    // The brackets keep the farm condition over the whole formula. Without them, "A OR B AND farm"
    // would be read as "A OR (B AND farm)" and let through animals of other farms.
    informe.mFormula = formula.isEmpty() ? granja : S("(") + formula + S(") AND ") + granja;
    // The first two lists pair up by position: "Graficos", the fourth name, receives the fourth
    // value, "S" or "N". A name added to one list needs its value at the same place in the other.
    return informe.fnCRView(
        {S("Explotacion"), S("Titulo2"), S("Titulo"), S("Graficos")},
        {gConfiguracion().NombreExplotacion.trimmed(), QString(), QString(), graficos ? S("S") : S("N")}, error, tablas,
        campos, sentidos);
}

// ---- the history listing ----

namespace {
// TempGana: the exit line's columns, the first named "NumHoja".
const QVector<clsCampoTrabajo>& fTempGana() {
    // Built on the first call and kept, so the reference returned stays valid. Creating TempGana,
    // selecting its rows and inserting them all use this one list, which keeps the columns in the
    // same order in the three steps.
    static const QVector<clsCampoTrabajo> campos = fColumnasLineaHistorico("NumHoja", 4);
    return campos;
}
}  // namespace

// Uses the same numbering as the census groups up to field 48. From 49 on it differs: exit guide
// at 49, exit date at 54, destination at 57 and exit cause at 62. That last group ends at 66,
// hence the 67 fields. Here origin and destination, and the two causes, are separate groups, not
// one group tested on two columns.
QVector<clsGrupoCriterio> fGruposListadoHistorico() {
    using G = clsGrupoCriterio;
    const QString opciones = fOpcionesTDA();
    // a guide of the working farm's exit lines, its lookup the distinct values it shows
    const QString granja = fEntreComillas(fGranja());
    // Both the check and the help list look at exit lines (Alta_Baja = 'B'), so a guide found only
    // on entry lines is not offered. The help query is plain text with no bound values, so the
    // farm is written into it as a quoted literal.
    const auto guia = [&](int k, const char* columna, const char* rotulo, const char* noExiste,
                          const char* noExisteHasta, const char* ayuda) {
        G r = fGrupoFichero(k, 4, G::TDA, "HistGana", columna, "Alta_Baja = 'B' AND ", rotulo, noExiste, 20, noExisteHasta);
        r.ayuda = S("Select Distinct ") + S(ayuda) + S(" From HistGana Where Alta_Baja = 'B' And IdExp = ") + granja +
                  S(" And ") + S(columna) + S(" <> ''");
        r.tablaAyuda = S("Ganado");
        r.tipoHelp = 3;
        return r;
    };
    QVector<G> g;
    g << fGrupoMaestro(0, "HistGana.Raza", "Razas", "RAZA : ", "Raza no existe");
    g << fGrupoMaestro(5, "HistGana.Procedencia", "Procedencias", "PROCEDENCIA/DESTINO : ", "Procedencia/Destino no existe");
    g << fGrupoMaestro(10, "HistGana.CausaAlta", "Causas", "CAUSA : ", "Causa no existe");
    g << fGrupoMaestro(15, "HistGana.NumLote", "Lotes", "LOTE : ", "Lote no existe");
    g << fGrupoMaestro(20, "HistGana.ClavControl", "Claves", "CLAVE DE CONTROL : ", "Clave de Control no existe");
    // Runs while g holds just the five master groups. Groups added afterwards don't get the
    // options here; age and entry guide set them on their own.
    for (G& m : g) m.opciones = opciones;
    g << G{.k = 25, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("HistGana.FechaAlta"), .longitud = 10};
    g << G{.k = 28, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("HistGana.FecNac"), .longitud = 10};
    g << fGrupoFichero(31, 2, G::TD, "HistGana", "NumAbre", "", "Nº. ABREVIADO : ", "Número Abreviado no existe", 20);
    g << G{.k = 34, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("HistGana.Sexo"), .longitud = 1};
    g << G{.k = 36, .n = 4, .clase = G::TDA, .comprobacion = G::Numero, .campo = S("{@Edad}"), .longitud = 4,
           .opciones = opciones};
    G entrada = guia(41, "GuiaAlta", "GUIA DE ALTA : ", "Guia de Alta no Exite", "Guía de Alta no Exite",
                     "GuiaAlta, FechaAlta, CausaAlta, Procedencia");
    entrada.opciones = opciones;
    g << entrada;
    g << G{.k = 46, .n = 2, .clase = G::TA, .comprobacion = G::Contiene, .campo = S("HistGana.Observa"),
           .longitud = 100};
    g << guia(49, "GuiaBaja", "GUIA DE BAJA : ", "Guia de Baja no Exite", "Guía de Baja no Exite",
              "GuiaBaja, FechaBaja, CausaBaja, Destino");
    g << G{.k = 54, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("HistGana.FechaBaja"), .longitud = 10};
    g << fGrupoMaestro(57, "HistGana.Destino", "Procedencias", "PROCEDENCIA/DESTINO : ", "Procedencia/Destino no existe");
    g << fGrupoMaestro(62, "HistGana.CausaBaja", "Causas", "CAUSA : ", "Causa no existe");
    return g;
}

QString fSeleccionListadoHistorico(const clsCriteriosListado& c, MuertesHistorico muertes, QVariantList& valores) {
    // Each condition adds its values to `valores` as its placeholders are written, so the order of
    // this list is also the order of the values. Group 36 is missing because the age is a field of
    // the report; fFormulaListadoHistorico applies it when printing.
    const QString condiciones = c.fCondicionesGrupos({0, 5, 57, 10, 62, 15, 41, 49, 20, 25, 54, 28, 31, 34, 46}, valores);
    QString donde = clsCriteriosListado::fFormulaFinal(condiciones);
    // With no criteria the text is empty and the exit-line condition must start without AND. From
    // here on `donde` is never empty, so the later pieces can begin with " AND ".
    donde += donde.isEmpty() ? S("HistGana.Alta_Baja = 'B'") : S(" AND HistGana.Alta_Baja = 'B'");
    if (muertes == MuertesHistorico::Muertes) donde += S(" AND Causas.EsMuerte = 'S'");
    else if (muertes == MuertesHistorico::NoMuertes) donde += S(" AND Causas.EsMuerte = 'N'");
    donde += S(" AND HistGana.IdExp = ?");
    // Its placeholder is the last one in the statement, so the farm must be added after the values
    // of the criteria.
    valores << fGranja();
    QStringList columnas;
    for (const clsCampoTrabajo& campo : fTempGana()) columnas << S("HistGana.") + S(campo.nombre);
    return S("SELECT ") + columnas.join(S(", ")) +
           S(" FROM HistGana LEFT OUTER JOIN Causas ON Causas.Codigo = HistGana.CausaBaja WHERE ") + donde;
}

bool fLlenaTempGana(const clsCriteriosListado& c, MuertesHistorico muertes, bool& creada, QString& error) {
    // `creada` lets the caller tell the two failures apart: false means there is no table to work
    // with, true with a false result means that the table exists but the filling failed.
    creada = fCreaTablaSesion(S("TempGana"), fTempGana().data(), int(fTempGana().size()), error);
    if (!creada) return false;
    QVariantList valores;
    const QString seleccion = fSeleccionListadoHistorico(c, muertes, valores);
    return fInsertaTablaSesionConsulta(S("TempGana"), fTempGana().data(), int(fTempGana().size()), seleccion, valores,
                                       error);
}

// The other criteria were already applied when TempGana was filled, so just the age and the farm
// are left. Printing therefore depends on fLlenaTempGana having run with the same criteria.
QString fFormulaListadoHistorico(const clsCriteriosListado& c) {
    const QString granja = S("{TempGana.IdExp} = ") + fEntreComillas(fGranja());
    const QString edad = fCondicion(c, 36);
    if (edad.isEmpty()) return granja;
    // The condition starts with its own connector, which has nothing to join at the front of a
    // formula. mid(4) drops the first four characters and trimmed() removes any space left at the
    // ends.
    return (edad.mid(4) + S(" And ") + granja).trimmed();
}

QStringList fOrdenesListadoHistorico() {
    return {S("Por Fecha de Baja"), S("Por Fecha de Alta"), S("Por Codigo"),       S("Por Fecha Nacimiento"),
            S("Por Nº Abreviado"),  S("Por Edad"),          S("Por Guía de Alta"), S("Por Guía de Baja")};
}

// Row i holds the fields for caption i of fOrdenesListadoHistorico, for example row 5, "Por Edad",
// sorts by {@Edad} and then by code. Rows with two fields are padded with nullptr, which the loop
// skips.
QStringList fCamposOrdenListadoHistorico(int orden) {
    static const char* const campos[8][3] = {
        {"{TempGana.FechaBaja}", "{TempGana.codigo}", nullptr},
        {"{TempGana.FechaAlta}", "{TempGana.Codigo}", nullptr},
        {"{TempGana.Codigo}", "{TempGana.FechaAlta}", nullptr},
        {"{TempGana.FecNac}", "{TempGana.FechaAlta}", "{TempGana.Codigo}"},
        {"{TempGana.NumAbre}", "{TempGana.Codigo}", nullptr},
        {"{@Edad}", "{TempGana.Codigo}", nullptr},
        {"{TempGana.GuiaAlta}", "{TempGana.Codigo}", "{TempGana.FechaAlta}"},
        {"{TempGana.GuiaBaja}", "{TempGana.Codigo}", "{TempGana.FechaBaja}"}};
    QStringList r;
    // An order outside 0 to 7 falls back to sorting by code, which also keeps the index inside the
    // table.
    if (orden < 0 || orden > 7) orden = 2;
    for (const char* c : campos[orden])
        if (c) r << S(c);
    return r;
}

// Prints what TempGana holds and does not fill it. The table and direction lists are sized from
// the sort fields, since an order can have two or three of them.
bool fImprimeListadoHistorico(const clsCriteriosListado& c, int orden, const QString& titulo, bool graficos,
                              QString& error, const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LLisHist.RPT");
    informe.pExportaPDF(rutaExporta);
    const QStringList campos = fCamposOrdenListadoHistorico(orden);
    informe.mFormula = fFormulaListadoHistorico(c);
    return informe.fnCRView(
        {S("Explotacion"), S("Titulo2"), S("Titulo"), S("Graficos")},
        {gConfiguracion().NombreExplotacion.trimmed(), QString(), titulo, graficos ? S("S") : S("N")}, error,
        QStringList(campos.size(), S("TempGana")), campos, QVector<int>(campos.size(), 1));
}

// ---- the bulk remarks ----

QVector<clsGrupoCriterio> fGruposAnotaciones() {
    QVector<clsGrupoCriterio> g;
    // Taken by value because the copy is altered before it is added.
    for (clsGrupoCriterio grupo : fGruposListadoCenso()) {
        // Drops remarks (46), batch number (49) and farm (54). The last group left, 41 with four
        // values, ends at field 45, which gives the 46 of kCamposAnotaciones.
        if (grupo.k > 45) continue;
        // the short number and the entry guide are looked for in the working farm's census
        if (grupo.k == 31 || grupo.k == 41) {
            // The query now has two placeholders, the typed value and then the farm, and conGranja
            // marks the group accordingly. The two changes belong together.
            grupo.consulta += S(" AND IdExp = ?");
            grupo.conGranja = true;
        }
        // The help text is written again in full because the farm condition has to stand before
        // the Group by and can't just be appended.
        if (grupo.k == 41)
            grupo.ayuda = S("Select GuiaAlta, FechaAlt From Ganado Where GuiaAlta <> '' And IdExp = ") +
                          fEntreComillas(fGranja()) + S(" Group by GuiaAlta, FechaAlt");
        g << grupo;
    }
    return g;
}

namespace {
// The SQL condition of a group on a column of Ganado.
QString fCondicionSQL(const clsCriteriosListado& c, int k, const QString& columna, QVariantList& valores) {
    QString condicion;
    c.pCondicionCriterio(k, c.fGrupoDe(k)->n, columna, condicion, valores);
    return condicion;
}
}  // namespace

// Placeholders are matched to values by position alone, so a condition must be joined to the text
// in the same order in which it was built.
QString fSeleccionAnotaciones(const clsCriteriosListado& c, QVariantList& valores) {
    QString f = fCondicionSQL(c, 0, S("Ganado.Raza"), valores);
    for (const auto& [k, primera, segunda] :
         {std::tuple{5, "Ganado.Procedencia", "Ganado.Destino"}, std::tuple{10, "Ganado.CausaAlt", "Ganado.CausaBaj"}}) {
        // Built in its own statement so that its values enter `valores` before those of the second
        // column. C++ does not fix the order in which the arguments of one call are evaluated, so
        // with both calls inside fUneFormulaPar the values could end up swapped against their
        // placeholders.
        const QString a = fCondicionSQL(c, k, S(primera), valores);
        f += clsCriteriosListado::fUneFormulaPar(a, fCondicionSQL(c, k, S(segunda), valores));
    }
    const QPair<int, const char*> resto[] = {{15, "Ganado.NumLote"},  {41, "Ganado.GuiaAlta"},
                                             {20, "Ganado.ClavControl"}, {25, "Ganado.FechaAlt"},
                                             {28, "Ganado.FechaNac"}, {31, "Ganado.NumAbre"},
                                             {34, "Ganado.Macho"}};
    for (const auto& [k, columna] : resto) f += fCondicionSQL(c, k, S(columna), valores);
    QString donde = clsCriteriosListado::fFormulaFinal(f);
    donde += donde.isEmpty() ? S("Ganado.IdExp = ?") : S(" AND Ganado.IdExp = ?");
    // Added last, as its placeholder closes the WHERE.
    valores << fGranja();
    return S("SELECT Ganado.Codigo, Ganado.FechaNac, Ganado.Observa FROM Ganado WHERE ") + donde;
}

// Does in code what {@Edad} does in the report, since the SQL selection carries no age. Mode "D"
// is a range with both ends included: with 6 and 12 typed, 6 and 12 pass and 13 does not. Mode "A"
// passes an age equal to one of up to four typed values. Other modes set no limit.
bool fEdadAnotacion(const clsCriteriosListado& c, int meses) {
    const QString modo = c.fModo(36);
    const auto numero = [&](int i) {
        double v = 0;
        fNumeroTecleado(c.mCampo.value(i).trimmed(), v);
        return v;
    };
    if (modo == S("D")) return numero(37) <= meses && meses <= numero(38);
    if (modo != S("A")) return true;
    for (int i = 37; i <= 40; ++i) {
        // An empty box is no age. Skipping it keeps it from counting as 0 and matching animals
        // less than a month old.
        if (c.mCampo.value(i).trimmed().isEmpty()) continue;
        if (numero(i) == meses) return true;
    }
    return false;
}

// SinCoincidencias means that the selection returned no rows. If it returns rows but the age or
// the missing birth dates rule them all out, the result is Hecha with `anotados` at 0, so a caller
// should look at both.
ResultadoAnotacion fInsertaAnotaciones(const clsCriteriosListado& c, const QString& texto, const QDate& hoy,
                                       const std::function<void(int, int)>& progreso, int& anotados,
                                       QString& error) {
    anotados = 0;
    const QString nota = texto.trimmed();
    const QString granja = fGranja();
    clsConexionBD& con = gConFiches();
    // Opened before the reads, so the choice of animals and the updates that follow belong to the
    // same unit of work.
    UnidadTrabajo unidad(con);
    const auto falla = [&](const QString& detalle) {
        // The text is stored before the rollback, which uses the same connection and could replace
        // its last error description.
        error = detalle;
        unidad.pAnula();
        return ResultadoAnotacion::Error;
    };
    if (!unidad.fValida()) return falla(con.fUltimaDescripcion());
    QVariantList valores;
    const QString seleccion = fSeleccionAnotaciones(c, valores);
    QVector<QVector<QVariant>> animales;
    long n = 0;
    if (!con.fDameMatriz(seleccion, valores, animales, n)) return falla(con.fUltimaDescripcion());
    if (animales.isEmpty()) {
        unidad.pAnula();
        return ResultadoAnotacion::SinCoincidencias;
    }
    // the dams of the farm (both remarks are long texts: a long remark takes the text as any other)
    QVector<QVector<QVariant>> madres;
    if (!con.fDameMatriz(S("SELECT Codigo FROM CabMadres WHERE IdExp = ?"), {granja}, madres, n))
        return falla(con.fUltimaDescripcion());
    // One query and a set replace a lookup in CabMadres for each animal. The codes are compared
    // exactly as stored, without trimming.
    QSet<QString> esMadre;
    for (const auto& m : madres) esMadre.insert(m.value(0).toString());
    // In SQL, joining text to a null can give null, so COALESCE turns a missing remark into an
    // empty one first. The placeholders are, in order, the note, the code and the farm, the same
    // for both updates. The farm is part of the condition so that an equal code on another farm is
    // left alone.
    const QString ganado = S("UPDATE Ganado SET Observa = ") +
                           fConcatenaSQL(con, {S("COALESCE(Observa, '')"), S("?")}) +
                           S(" WHERE Codigo = ? AND IdExp = ?");
    const QString madre = S("UPDATE CabMadres SET Observaciones = ") +
                          fConcatenaSQL(con, {S("COALESCE(Observaciones, '')"), S("?")}) +
                          S(" WHERE Codigo = ? AND IdExp = ?");
    const int total = static_cast<int>(animales.size());
    for (int i = 0; i < total; ++i) {
        const QVector<QVariant>& a = animales[i];
        const QString codigo = a.value(0).toString();
        const QDate nacido = a.value(1).toDate();
        // An animal without a code or a valid birth date is passed over even when no age was asked
        // for. It still counts in the progress, which measures animals handled, not animals
        // written.
        if (!codigo.trimmed().isEmpty() && nacido.isValid() &&
            fEdadAnotacion(c, static_cast<int>(fMesesEntre(hoy, nacido)))) {
            if (!con.fSentencia(ganado, {nota, codigo, granja})) return falla(con.fUltimaDescripcion());
            // The dam's card is written after her census row and in the same unit, so a failure
            // here also undoes the census remark.
            if (esMadre.contains(codigo) && !con.fSentencia(madre, {nota, codigo, granja}))
                return falla(con.fUltimaDescripcion());
            ++anotados;
        }
        if (progreso) progreso(i + 1, total);
    }
    if (!unidad.fConfirma()) {
        error = con.fUltimaDescripcion();
        // The count stands for stored remarks, so a failed commit sets it back to 0.
        anotados = 0;
        return ResultadoAnotacion::Error;
    }
    return ResultadoAnotacion::Hecha;
}

// Uses the census formula's conditions without groups 46, 49 and 54, which the remarks window
// doesn't have. The age goes in here as {@Edad}, while fInsertaAnotaciones tests it with
// fEdadAnotacion.
QString fFormulaAnotaciones(const clsCriteriosListado& c) {
    QString f;
    f += fCondicion(c, 0);
    f += clsCriteriosListado::fUneFormulaPar(fCondicion(c, 5), fCondicion(c, 5, S("{Ganado.Destino}")));
    f += clsCriteriosListado::fUneFormulaPar(fCondicion(c, 10), fCondicion(c, 10, S("{Ganado.CausaBaj}")));
    for (int k : {15, 36, 41, 20, 25, 28, 31, 34}) f += fCondicion(c, k);
    const QString granja = S("({Ganado.IdExp} = ") + fEntreComillas(fGranja()) + S(")");
    f = clsCriteriosListado::fFormulaFinal(f);
    return f.isEmpty() ? granja : f + S(" AND ") + granja;
}

bool fImprimeAnotaciones(const clsCriteriosListado& c, const QString& texto, QString& error,
                         const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LCenActu1.RPT");
    informe.pExportaPDF(rutaExporta);
    informe.mFormula = fFormulaAnotaciones(c);
    return informe.fnCRView({S("Explotacion"), S("Titulo2"), S("Observa"), S("Titulo")},
                            {gConfiguracion().NombreExplotacion.trimmed(), QString(), texto.trimmed(), QString()},
                            error, {S("Ganado"), S("Ganado")}, {S("{Ganado.Codigo}"), S("{Ganado.FechaAlt}")}, {1, 1});
}

// ---- the entry/exit and pen control listings ----

QString fFormulaAltaBaja(const clsCriteriosAltaBaja& c) {
    const QString rango = fFechaCrystal(fFechaDeTexto(c.desde)) + S(" TO ") + fFechaCrystal(fFechaDeTexto(c.hasta));
    // Only "****" lifts a criterion. An empty code is compared as it stands.
    const auto codigo = [](const QString& v) { return v.trimmed() != S("****"); };
    QString f;
    if (c.modo == S("A") || c.modo == S("B")) {
        const bool alta = c.modo == S("A");
        f = S("({HistGana.Alta_Baja} = ") + fEntreComillas(c.modo) +
            (alta ? S(" AND {HistGana.FechaAlta} IN ( ") : S(" AND {HistGana.FechaBaja} IN ( ")) + rango + S(")");
        if (codigo(c.causa))
            f += (alta ? S(" AND {HistGana.CausaAlta} = ") : S(" AND {HistGana.CausaBaja} = ")) + fEntreComillas(c.causa);
        if (codigo(c.procedencia))
            f += (alta ? S(" AND {HistGana.Procedencia} = ") : S(" AND {HistGana.Destino} = ")) +
                 fEntreComillas(c.procedencia);
        if (codigo(c.raza))
            f += (alta ? S(" AND  {HistGana.Raza} = ") : S(" AND {HistGana.Raza}  = ")) + fEntreComillas(c.raza);
    } else {
        // Without a single kind of movement, the range applies to the line's own date, and a cause
        // or origin code may match on either the entry or the exit side. The OR pairs need their
        // own brackets because AND binds tighter.
        f = S("({HistGana.Fecha} IN (") + rango + S(")");
        if (codigo(c.causa))
            f += S(" AND ({HistGana.CausaBaja} = ") + fEntreComillas(c.causa) + S(" OR {HistGana.CausaAlta} = ") +
                 fEntreComillas(c.causa) + S(")");
        if (codigo(c.procedencia))
            f += S(" AND ({HistGana.Destino} = ") + fEntreComillas(c.procedencia) +
                 S(" OR {HistGana.Procedencia} = ") + fEntreComillas(c.procedencia) + S(")");
        if (codigo(c.raza)) f += S(" AND ({HistGana.Raza}  = ") + fEntreComillas(c.raza) + S(")");
    }
    return f + S(") AND ({HistGana.IdExp} = ") + fEntreComillas(fGranja()) + S(")");
}

// Gives three fields for every mode, which fImprimeAltaBaja relies on when it passes three tables
// and three directions. Modes other than "B" sort by entry date first.
QStringList fCamposOrdenAltaBaja(const QString& modo) {
    if (modo == S("B")) return {S("{HistGana.FechaBaja}"), S("{HistGana.FechaAlta}"), S("{HistGana.Codigo}")};
    return {S("{HistGana.FechaAlta}"), S("{HistGana.FechaBaja}"), S("{HistGana.Codigo}")};
}

QString fFormulaCorrales(const QString& desde, const QString& hasta) {
    const QString primero = desde.trimmed() == S("****") ? S("''") : fEntreComillas(desde);
    // "ZZZZ" (or "****") is the last pen of all
    const bool todos = hasta.trimmed() == S("****") || hasta.trimmed() == S("ZZZZ");
    // From "C01" to "****" gives NumLote >= 'C01' AND NumLote <= 'zzzz'. Both bounds are included
    // and are compared as text, not as numbers.
    const QString ultimo = todos ? S("'zzzz'") : fEntreComillas(hasta);
    // a census row without exit may hold no guide at all
    return S("({Ganado.NumLote} >= ") + primero + S(" AND {Ganado.NumLote} <= ") + ultimo +
           S(" AND ({Ganado.GuiaBaja} = '' OR IsNull({Ganado.GuiaBaja}))) AND {Ganado.IdExp} = ") +
           fEntreComillas(fGranja());
}

void pTitularExplotacion(QString& titular, QString& explotacion) {
    // Cleared first, so a failed query or a farm without a row leaves both empty and not with the
    // caller's old text. No error is reported: the report is then printed with those headings
    // blank.
    titular.clear();
    explotacion.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    // Uses the companies connection, where the farm is found by its numeric or internal Id, so the
    // working farm's code is first converted with fIdExplotacion.
    if (!gConEmpresas().fDameMatriz(S("SELECT NombreTitular, Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                                    {fIdExplotacion(fGranja())}, m, n) ||
        m.isEmpty())
        return;
    titular = m[0].value(0).toString().trimmed();
    explotacion = m[0].value(1).toString().trimmed() + S("  ") + gConfiguracion().NombreExplotacion.trimmed();
}

bool fImprimeAltaBaja(const clsCriteriosAltaBaja& c, QString& error, const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LAltBaj.RPT");
    informe.pExportaPDF(rutaExporta);
    QString titular, explotacion;
    pTitularExplotacion(titular, explotacion);
    const QString control = c.modo == S("A") ? S("ALTAS") : (c.modo == S("B") ? S("BAJAS") : S("*****"));
    const QStringList campos = fCamposOrdenAltaBaja(c.modo);
    informe.mFormula = fFormulaAltaBaja(c);
    // Nine names and nine values are matched by position. The dates go in as typed, for the
    // heading, while the formula carries them converted, and "****" is printed as it is for a code
    // left open.
    return informe.fnCRView({S("Titular"), S("Explotacion"), S("Control"), S("FechaDesde"), S("FechaHasta"), S("Causa"),
                             S("Procedencia"), S("Razas"), S("Titulo")},
                            {titular, explotacion, control, c.desde, c.hasta, c.causa, c.procedencia, c.raza, c.titulo},
                            error, {S("HistGana"), S("HistGana"), S("HistGana")}, campos, {1, 1, 1});
}

bool fImprimeCorrales(const QString& desde, const QString& hasta, bool graficos, QString& error,
                      const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LLisLote.RPT");
    informe.pExportaPDF(rutaExporta);
    QString titular, explotacion;
    pTitularExplotacion(titular, explotacion);
    informe.mFormula = fFormulaCorrales(desde, hasta);
    // Passes no tables, sort fields or directions, unlike the other listings here, so no order is
    // set from the code.
    return informe.fnCRView({S("Titular"), S("Explotacion"), S("Graficos")},
                            {titular, explotacion, graficos ? S("S") : S("N")}, error);
}
