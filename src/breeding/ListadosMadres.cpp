/*
 * Builds the criteria groups of three dam listings, checks the values typed into them, turns them
 * into a report formula and prints the report. For each listing a fGruposLis function lays out the
 * numbered fields, a fFormulaLis function joins the conditions of those groups with the working
 * farm's, and a fImprimeLis function hands the finished formula to the report. The group numbers
 * tie these steps together: one used in a formula must be one that listing's groups define, or it
 * adds no condition. Lookups read the farm's data file, and the working farm comes from the shared
 * configuration.
 */
#include "breeding/ListadosMadres.h"

#include <QDate>
#include <tuple>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/DialectoSQL.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"
#include "framework/CriteriosListado.h"

namespace {
using G = clsGrupoCriterio;

// Read anew at each call, so the checks and formulas follow the current working farm. Help queries
// are different: they hold the farm's code as text from the moment their group was built.
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }

const char* kListaTD = "T/D|DESCRIPCION|T|TODOS |D|DESDE|";
const char* kListaTA = "T/A|DESCRIPCION|T|TODOS |A|ALGUNOS|";

// The first row of a lookup on the farm file; false when it gives none or fails (a lookup that
// fails counts as a value not found).
bool fPrimera(const QString& sql, const QVariantList& valores, QVector<QVariant>& fila) {
    bool hay = false;
    // Requiring a non-empty row lets the callers read fila[0] without a test of their own.
    return gConDatos().fPrimeraFila(sql, valores, fila, hay) && hay && !fila.isEmpty();
}

// A T/D/A group of a shared master table.
G fMaestro(int k, const char* campo, const char* tabla, const char* rotulo, const char* noExiste) {
    G g = fGrupoMaestro(k, S(campo), S(tabla), S(rotulo), S(noExiste));
    g.opciones = fOpcionesTDA();
    return g;
}

G fFecha(int k, const char* campo) {
    return G{.k = k, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S(campo), .longitud = 10,
             .opciones = S(kListaTD)};
}

// The dam short number group: the value may be typed as the end of an associated code. Its
// values take four characters but the first, which takes kLongitudNumAbreDesde.
G fNumAbreMadre(const char* antesDeWhere) {
    // antesDeWhere supplies the blank between the table name and "Where"; with an empty text the
    // two words would run together and the help query would not parse.
    G g{.k = 10, .n = 4, .clase = G::TDA, .campo = S("{CabMadres.NumAbre}"), .longitud = 4,
        .ayuda = S("Select NumAbre, Codigo From CabMadres") + S(antesDeWhere) + S("Where IdExp = ") +
                 fEntreComillas(fGranja()),
        .tablaAyuda = S("CabMadres"), .tipoHelp = 4, .opciones = fOpcionesTDA()};
    // valor is passed by reference and may come back changed: an associated code's ending is
    // replaced by the dam's short number, which is what {CabMadres.NumAbre} is compared with.
    g.propia = [](QString& valor, bool, QString& nomGen, QString& mensaje) {
        QString madre;
        if (!fBuscaNumAbreMadre(valor, madre)) {
            mensaje = S("Nº Abreviado no Existe");
            return false;
        }
        nomGen = S("Código : ") + madre;
        return true;
    };
    return g;
}

// The entry guide of the dam cards (two values); `lista`: its mode field shows the T/D/A options.
G fGuia(int k, bool lista) {
    return G{.k = k, .n = 2, .clase = G::TDA, .comprobacion = G::Censo, .campo = S("{CabMadres.DSOA}"),
             .consulta = S("SELECT DSOA FROM CabMadres WHERE DSOA = ? AND IdExp = ?"), .enTablas = false,
             .conGranja = true, .rotulo = S("Guia : "), .noExiste = S("Guia de alta no Existe"), .longitud = 18,
             .opciones = lista ? fOpcionesTDA() : QString()};
}

// A yes/no answer of one value: `NomGen` by "S"; `comprueba`: only "S" or "N" pass.
G fSiNo(int k, const char* campo, const char* si, const char* no, bool comprueba, bool lista) {
    G g{.k = k, .n = 1, .clase = G::TA, .campo = S(campo), .longitud = 1};
    if (lista) g.opciones = S(kListaTA);
    // The lambda outlives this call, so it keeps its own copies of both texts instead of
    // references to locals.
    const QString textoSi = S(si), textoNo = S(no);
    g.propia = [textoSi, textoNo, comprueba](QString& valor, bool, QString& nomGen, QString& mensaje) {
        const QString v = valor.trimmed();
        if (comprueba && v != S("S") && v != S("N")) {
            mensaje = S("Solo puede se S --> Sí o No --> No");
            return false;
        }
        // Without comprueba, whatever is not a capital "S", a blank included, shows the "no" text
        // and passes.
        nomGen = v == S("S") ? textoSi : textoNo;
        return true;
    };
    return g;
}

// The groups the three listings share on Campo(0) to Campo(25).
QVector<G> fGruposComunes(const char* antesDeWhere) {
    // A group at k keeps its mode in field k and its values in k+1 to k+n. The dates at 20 with
    // two values thus fill 20 to 22, and the next group starts at 23. A new group must not overlap
    // its neighbours.
    QVector<G> g;
    g << fMaestro(0, "{CAbMadres.Raza}", "Razas", "RAZA : ", "Raza no existe");
    g << fMaestro(5, "{CabMadres.Procedencia}", "Procedencias", "PROCEDENCIA/DESTINO : ",
                  "Procedencia/Destino no existe");
    g << fNumAbreMadre(antesDeWhere);
    g << fMaestro(15, "{CabMadres.Lote}", "Lotes", "LOTE : ", "Causa no existe");
    g << fFecha(20, "{CabMadres.FecAlta}");
    g << fFecha(23, "{CabMadres.FechaNac}");
    return g;
}

// The associated-code group: a row of CodAsoc of the farm holding the value in any code column.
G fCodigoAsociado() {
    // campo stays empty on purpose: fCondiciones recognises this group by that and builds its
    // condition over four columns. Giving it a field would send it down the one-column path.
    G g{.k = 29, .n = 4, .clase = G::TDA, .longitud = 18, .opciones = fOpcionesTDA()};
    g.propia = [](QString& valor, bool, QString& nomGen, QString& mensaje) {
        const QString v = valor.trimmed();
        QVector<QVariant> fila;
        if (!fPrimera(S("SELECT Codigo FROM CodAsoc WHERE IdExp = ? AND (Codigo01 = ? OR Codigo02 = ? OR "
                        "Codigo03 = ? OR Codigo04 = ?) ORDER BY Codigo"),
                      {fGranja(), v, v, v, v}, fila)) {
            mensaje = S("código no Existe");
            return false;
        }
        // Only the dam's code is shown; valor stays as typed, since the formula compares the
        // associated code itself.
        nomGen = S("Código : ") + fila[0].toString().trimmed();
        return true;
    };
    return g;
}

// The condition of one group, or an empty text when the listing has no group at k.
QString fCondicion(const clsCriteriosListado& c, int k) {
    const G* g = c.fGrupoDe(k);
    if (!g) return QString();
    QString condicion;
    c.pFormulaCriterio(k, g->n, g->campo, condicion);
    return condicion;
}

// Joins the conditions of the listed groups in the order given. A number means nothing without its
// listing: 26 is the premium date in fGruposLisCod but the entry guide in the other two.
QString fCondiciones(const clsCriteriosListado& c, std::initializer_list<int> grupos) {
    QString f;
    // the group without a report field is the associated codes', over their four columns
    for (int k : grupos) {
        const G* g = c.fGrupoDe(k);
        f += g && g->campo.isEmpty() ? fFormulaCodigosAsociados(c, k) : fCondicion(c, k);
    }
    return f;
}

// Limits the listing by leaving date. With conBaja false, Baja adds no condition, so dams with and
// without a leaving date both stay in.
QString fVida(VidaMadres vida, bool conBaja) {
    if (vida == EnVida) return S(" And IsNull({CabMadres.FechaBaja}) ");
    if (vida == Baja && conBaja) return S(" And Not isnull({CabMadres.FechaBaja})");
    return QString();
}

// Common path of the three prints. nombres and valores are parallel lists, so both must keep the
// same length and order.
bool fImprime(const char* plantilla, const QString& formula, const QStringList& nombres, const QVariantList& valores,
              bool ordenPorMadre, QString& error, const QString& rutaExporta) {
    clsCrystal11 informe;
    // Nothing is put between folder and template, so each template name brings its own leading
    // backslash.
    informe.mListado = fCarpetaPrograma().trimmed() + S(plantilla);
    informe.pExportaPDF(rutaExporta);
    informe.mFormula = formula;
    QStringList tablas, campos;
    QVector<int> sentidos;
    // The three sort lists run in parallel, one entry per sort field; without ordenPorMadre they
    // go out empty.
    if (ordenPorMadre) {
        tablas << S("CAbMadres");
        campos << S("{CAbMadres.Codigo}");
        sentidos << 1;
    }
    return informe.fnCRView(nombres, valores, error, tablas, campos, sentidos, {}, {});
}
}  // namespace

// Resolves a typed number to a dam, trying the endings of associated codes before the short
// numbers. If "1234" ends an associated code of a dam whose short number is "0567", valor becomes
// "0567" and madre her code. On failure both arguments are left as they were.
bool fBuscaNumAbreMadre(QString& valor, QString& madre) {
    const QString v = valor.trimmed(), granja = fGranja();
    if (v.isEmpty()) return false;
    clsConexionBD& con = gConDatos();
    QStringList fin;
    // One comparison per code column, each with its own placeholder, so v is bound four times
    // after the farm. The parentheses around the joined Or keep the farm condition over all four.
    for (const char* c : {"Codigo01", "Codigo02", "Codigo03", "Codigo04"})
        fin << fDerechaSQL(con, S("CodAsoc.") + S(c), 4) + S(" = ?");
    QVector<QVariant> fila;
    if (fPrimera(S("SELECT CodAsoc.Codigo, CabMadres.NumAbre FROM CodAsoc LEFT JOIN CabMadres ON CabMadres.Codigo = "
                   "CodAsoc.Codigo AND CabMadres.IdExp = CodAsoc.IdExp WHERE CodAsoc.IdExp = ? AND (") +
                     fin.join(S(" OR ")) + S(") ORDER BY CodAsoc.Codigo"),
                 {granja, v, v, v, v}, fila)) {
        // the code's dam must have a card with a short number, which stands for the code typed
        const QString numero = fila.value(1).toString().trimmed();
        // The left join also returns codes whose dam has no card, with a null number. Such a match
        // ends the search here, without trying v as a short number.
        if (numero.isEmpty()) return false;
        madre = fila[0].toString().trimmed();
        valor = numero;
        return true;
    }
    // Reached only when no associated code matched, or when that lookup failed.
    if (!fPrimera(S("SELECT Codigo FROM CabMadres WHERE NumAbre = ? AND IdExp = ? ORDER BY Codigo"), {v, granja}, fila))
        return false;
    madre = fila[0].toString().trimmed();
    return true;
}

// Fields 0 to 25 are the common ones; the listing's own run from 26 to 57. The numbers 26, 29 and
// 52 to 55 are also written into pPuertaFechasMadre and must change together with it.
QVector<clsGrupoCriterio> fGruposLisCod() {
    QVector<G> g = fGruposComunes(" ");
    g << fFecha(26, "{LinPrima.FecPrima}");
    g << fFecha(29, "{LinSanea.FecSanea}");
    // Calves are chosen by the last four characters of their code, both in the report field and in
    // the help query, so a code ending in 0042 is asked for as 0042.
    G cria{.k = 32, .n = 4, .clase = G::TDA, .campo = S("right({LinMadres.CodHijo},4)"), .longitud = 20,
           .ayuda = S("Select ") + fDerechaSQL(gConDatos(), S("CodHijo"), 4) +
                    S(" as NumAbre, CodHijo From LinMadres Where IdExp = ") + fEntreComillas(fGranja()),
           .tablaAyuda = S("LinMadres"), .tipoHelp = 4, .opciones = fOpcionesTDA()};
    cria.propia = [](QString& valor, bool, QString& nomGen, QString& mensaje) {
        QVector<QVariant> fila;
        if (!fPrimera(S("SELECT CodHijo FROM LinMadres WHERE IdExp = ? AND ") +
                          fDerechaSQL(gConDatos(), S("CodHijo"), 4) + S(" = ? ORDER BY CodHijo"),
                      {fGranja(), valor.trimmed()}, fila)) {
            mensaje = S("Nº Abreviado no Existe");
            return false;
        }
        // Several calves may share an ending; the code shown is the first in code order, while the
        // condition takes in all of them.
        nomGen = S("Código : ") + fila[0].toString().trimmed();
        return true;
    };
    g << cria;
    // the calf breed's "to" is not looked up, unlike the dam's
    G razaCria = fMaestro(37, "{LinMadres.Raza}", "Razas", "RAZA : ", "Raza no existe");
    razaCria.hastaLibre = true;
    g << razaCria;
    g << fFecha(42, "{LinMadres.FecNac}");
    g << G{.k = 45, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("{LinMadres.Sexo}"), .longitud = 1,
           .opciones = S(kListaTA)};
    g << fSiNo(47, "{LinMadres.PrimaSN}", "PRIMA : SI", "PRIMA : NO", true, true);
    g << fGuia(49, false);
    g << fSiNo(52, "{CabMadres.PrimaSN}", "PRIMA : SI", "PRIMA : NO", false, false);
    g << fSiNo(54, "{CabMadres.SaneamientoSN}", "SANEAMIENTO : SI", "SANEAMIENTO: NO", false, false);
    g << fSiNo(56, "{CabMadres.MadeSN}", "MADRES : SI", "MADRES : NO", false, false);
    return g;
}

QVector<clsGrupoCriterio> fGruposLisAsoc() {
    QVector<G> g = fGruposComunes(" ");
    g << fGuia(26, true);
    g << fCodigoAsociado();
    return g;
}

QVector<clsGrupoCriterio> fGruposLisParto() {
    QVector<G> g = fGruposComunes("  ");
    g << fGuia(26, true);
    g << fCodigoAsociado();
    // Starts at 34 because the associated codes before it fill 29 to 33, the mode and four values.
    g << fFecha(34, "{CabMadres.FecUltParto}");
    g << fSiNo(37, "{CabMadres.MadeSN}", "MADRE : SI", "MADRE : NO", false, true);
    return g;
}

// Keeps the premium dates (26) and sanitation dates (29) in step with the yes/no groups at 52 and
// 54. i is the field that has just changed or been left; other fields do nothing. Dates are open
// when the yes/no mode is "T" or the answer is "S". An answer of "N" in 53 sets 26 to "T", empties
// 27 and 28 and disables all three.
void pPuertaFechasMadre(clsCriteriosListado& c, int i, bool alSalir) {
    // the date group at k: its mode field enabled, its values as its mode wants them
    const auto abre = [&c](int k) {
        c.mActivo[k] = true;
        const bool desde = c.fModo(k).toUpper() == S("D");
        // The two dates count only in mode "D"; otherwise they are emptied as well as disabled, so
        // no hidden date stays behind.
        for (int j = k + 1; j <= k + 2; ++j) {
            c.mActivo[j] = desde;
            if (!desde) c.mCampo[j].clear();
        }
    };
    const auto cierra = [&c](int k) {
        c.mCampo[k] = S("T");
        c.mActivo[k] = false;
        for (int j = k + 1; j <= k + 2; ++j) {
            c.mCampo[j].clear();
            c.mActivo[j] = false;
        }
    };
    for (const auto& [modo, respuesta, fechas] : {std::tuple{52, 53, 26}, std::tuple{54, 55, 29}}) {
        if (i == modo && c.fModo(modo) == S("T")) abre(fechas);
        if (i != respuesta) continue;
        if (c.mCampo[respuesta].trimmed() != S("S")) {
            cierra(fechas);
        } else if (alSalir) {
            // the mode to be typed again, the dates typed before kept for it
            c.mCampo[fechas].clear();
            for (int j = fechas; j <= fechas + 2; ++j) c.mActivo[j] = true;
            c.mFoco = fechas;
        } else {
            abre(fechas);
        }
    }
}

// The associated code may stand in any of four columns, so one criterion becomes alternatives over
// all of them. Mode "A" with two values typed gives eight comparisons; other modes than "A" and
// "D" give no condition.
QString fFormulaCodigosAsociados(const clsCriteriosListado& c, int k) {
    static const char* const kColumnas[] = {"{CodAsoc.Codigo01}", "{CodAsoc.Codigo02}", "{CodAsoc.Codigo03}",
                                            "{CodAsoc.Codigo04}"};
    const QString modo = c.fModo(k);
    if (modo == S("A")) {
        QString f;
        for (int i = k + 1; i <= k + 4; ++i) {
            const QString v = c.mCampo.value(i).trimmed();
            // Skipped so that an unfilled box does not match rows with an empty code; if all four
            // are blank, the listing is not limited.
            if (v.isEmpty()) continue;
            for (const char* columna : kColumnas) f += S(columna) + S(" = ") + fEntreComillas(v) + S(" Or ");
        }
        if (f.isEmpty()) return QString();
        // Drops the last " Or ", which is four characters long.
        f.chop(4);
        return S(" And (") + f + S(") ");
    }
    if (modo == S("D")) {
        const QString desde = fEntreComillas(c.mCampo.value(k + 1).trimmed());
        const QString hasta = fEntreComillas(c.mCampo.value(k + 2).trimmed());
        QStringList pares;
        // Both limits are tested on the same column. For 100 to 200, a row with 300 in one column
        // and 050 in another must not pass by meeting one limit in each.
        for (const char* columna : kColumnas)
            pares << S(columna) + S(" >= ") + desde + S(" And ") + S(columna) + S(" <= ") + hasta;
        return S(" And ((") + pares.join(S(") Or (")) + S(") )");
    }
    return QString();
}

// The farm condition is added whatever the criteria, so leaving every group at "T" still lists one
// farm only.
QString fFormulaLisCod(const clsCriteriosListado& c, VidaMadres vida) {
    QString f = fCondiciones(c, {0, 5, 15, 20, 23, 10, 26, 29, 32, 37, 42, 45, 52, 54, 47, 56, 49});
    f += S(" And {CAbMadres.IdExp} = ") + fEntreComillas(fGranja());
    f += fVida(vida, true);
    return clsCriteriosListado::fFormulaFinal(f);
}

// Filters the farm on CodAsoc, the table of the associated codes, not on the dam cards as the
// other two listings do.
QString fFormulaLisAsoc(const clsCriteriosListado& c) {
    QString f = fCondiciones(c, {0, 5, 15, 20, 23, 10, 29, 26});
    f += S(" And {CodAsoc.IdExp} = ") + fEntreComillas(fGranja());
    return clsCriteriosListado::fFormulaFinal(f);
}

// vida goes through fVida without the leaving case, so only EnVida narrows this listing.
QString fFormulaLisParto(const clsCriteriosListado& c, VidaMadres vida) {
    QString f = fCondiciones(c, {0, 5, 15, 20, 23, 34, 10, 29, 37, 26});
    f += S(" And {CabMadres.IdExp} = ") + fEntreComillas(fGranja());
    f += fVida(vida, false);
    return clsCriteriosListado::fFormulaFinal(f);
}

bool fImprimeLisCod(const QString& formula, bool graficos, QString& error, const QString& rutaExporta) {
    return fImprime("\\LMadres.RPT", formula, {S("Empresa"), S("Titulo"), S("Graficos")},
                    {gConfiguracion().NombreExplotacion.trimmed(), QString(), graficos ? S("S") : S("N")}, true, error,
                    rutaExporta);
}

bool fImprimeLisAsoc(const QString& formula, QString& error, const QString& rutaExporta) {
    return fImprime("\\LcodAso.RPT", formula, {}, {}, true, error, rutaExporta);
}

bool fImprimeLisParto(const QString& formula, QString& error, const QString& rutaExporta) {
    // The date goes as ready text and the two ages as numbers, in the order of the names; no sort
    // by dam is asked for here.
    return fImprime("\\LPartos.RPT", formula, {S("Fecha"), S("EdadDesde"), S("EdadHasta")},
                    {QDate::currentDate().toString(S("dd/MM/yyyy")), 10, 9999}, false, error, rutaExporta);
}
