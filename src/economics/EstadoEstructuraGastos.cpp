// The cost-structure statement of the calculator: one animal's lines, a lot's rows in a report
// grid (the cost-structure query's layout or the settlement's), the lot's total rows, and the
// economic statement of one animal by kind of cost.

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "economics/EstructuraGastos.h"
#include "economics/clsConsulGastos.h"
#include "framework/RutinasForm.h"
#include "platform/clsConexionBD.h"
#include "platform/TiposBD.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// SQL's SUM gives null when it has no non-null value to add, and that counts here as zero.
double fNumero(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// A loader's failure, kept for the window.
void pError(clsAvisos& avisos, const QString& mensaje) { avisos.pAnade(mensaje, S("Error"), Icono::Error); }

// What the statement reads of each kind of concept.
struct clsClaseEstado {
    // Repeats the entry's position in kClases, which the code reaches by int(clase) and not by
    // searching for this value.
    ClaseConcepto clase;
    const char* conceptos;
    const char* imputaciones;
    bool diaria;                 // daily rates: times the days
    bool fechada;                // dated items: each counts under the stay its date falls in
    const char* exclusion;       // the concept's mark that mExcuye acts on
    const char* excluyeCon;      // the mExcuye that leaves the marked concepts out
    bool liquidacionUnAnimal;    // the one-animal statement also requires Liquidacion 'S'
    const char* mensaje;
};

// Indexed by the numeric value of ClaseConcepto, so the rows must stay in the enum's order: a row
// moved or inserted out of place would pair a kind with another kind's tables, flags and message.
const clsClaseEstado kClases[kNumClasesConcepto] = {
    {ClaseConcepto::Entrada, "GastoComun", "ImpGastComun", false, false, nullptr, nullptr, false,
     "Ocurrió un error en la carga de gastos de Entrada"},
    {ClaseConcepto::AnimalDia, "GastoVariable", "ImpGastVari", true, false, "Excluye", "N", false,
     "Ocurrió un error en la carga de gastos Animal/Día"},
    {ClaseConcepto::Fecha, "GastoExtraordinario", "ImpGastExtra", false, true, "Temporal", "S", false,
     "Ocurrió un error en la carga de gastos por Fecha"},
    {ClaseConcepto::IngresoFecha, "IngresosFecha", "ImporteIngresosFecha", false, true, "Temporal", "S", false,
     "Ocurrió un error en la carga de Ingreos por Fecha"},
    {ClaseConcepto::IngresoDia, "IngresoConstante", "ImpIngresoConstante", true, false, "Excluye", "N", true,
     "Ocurrió un error en la carga de Ingresos Animal/Día"},
};

// The condition that leaves out the concepts mExcuye excludes ("" none).
QString fExclusion(const clsClaseEstado& k, const QString& mExcuye) {
    // With mExcuye "N" the per-day kinds give " AND (C.Excluye IS NULL OR C.Excluye <> 'S')",
    // while the dated kinds, which react to "S", give nothing. The IS NULL arm keeps the concepts
    // whose mark was not filled in, because in SQL a null compared with 'S' is not true. The text
    // starts with AND, so it must follow an existing condition, and the concept table must carry
    // the alias C.
    if (!k.exclusion || mExcuye.trimmed() != QLatin1String(k.excluyeCon)) return {};
    return S(" AND (C.") + S(k.exclusion) + S(" IS NULL OR C.") + S(k.exclusion) + S(" <> 'S')");
}

// The stay condition of a dated kind's item (its date `fecha`) on the selection's row Hist.
QString fCondicionFechada(const clsClaseEstado& k, const QString& fecha) {
    // Starts with AND and speaks of the alias Hist, so it fits just in a query that joins the
    // selection under that name and already has a condition before it.
    return k.fechada ? S(" AND ") + fEstanciaSeleccion(fecha) : QString();
}

// A computed amount of a subgroup: its caption and fixed code by SeObtiene.
struct clsCalculado {
    // The first character is what the switches on computed amounts test, so the codes must differ
    // in that character.
    const char* seObtiene;
    const char* detalle;
    const char* codigo;
};
// A new row here also needs its own case in the switches of pCargaImportesCalculados and of both
// fCalculado overrides: their default arm takes what they do not name, which today is F, the
// carriage of the feed.
const clsCalculado kCalculados[] = {
    {"A", "IMPORTE DE COMPRA", "Alta"},           {"B", "IMPORTE DE BAJA", "Baja"},
    {"P", "IMPORTE DE PIENSO", "Imoprte Pienso"}, {"E", "IMPORTE PORTE DE ENTRADA", "Portes Alta"},
    {"F", "IMPORTE PORTE DE PIENSO", "Portes Pienso"},
};
const clsCalculado* fCalculado(const QString& seObtiene) {
    for (const clsCalculado& c : kCalculados)
        if (seObtiene == QLatin1String(c.seObtiene)) return &c;
    // An unknown code gives null, and the callers then add no line and no notice. "N" is not in
    // the table either, since the loaders handle it before coming here.
    return nullptr;
}

// ---- the grid's rows ----

const QColor kGris(227, 227, 227), kAzul(52, 103, 146), kBlanco(255, 255, 255), kVerde(115, 158, 56),
    kRojo(255, 0, 0), kNegro(0, 0, 0), kLiquidacion(235, 237, 237);

// An unset colour is an invalid QColor, which pFila takes as no style of that sort.
struct clsCelda {
    QString texto;
    QColor fondo, color;
    bool negrita = false;
    Qt::Alignment alineacion = {};
    QVariant valor;  // the amount of an amount cell (else the text)
};

// Appends one row from cells given in column order. The values and the shown texts go in as two
// parallel lists, and the styles can be set just afterwards, because they need the index of the
// row that fAnadeFila returns.
void pFila(clsModeloReport& m, const QVector<clsCelda>& celdas) {
    QVector<QVariant> valores;
    QVector<QString> textos;
    for (const clsCelda& c : celdas) {
        // An amount goes into the model as a number beside its formatted text, so code reading the
        // value back does not have to parse the text.
        valores << (c.valor.isValid() ? c.valor : QVariant(c.texto));
        textos << c.texto;
    }
    const int f = m.fAnadeFila(valores, textos);
    for (int i = 0; i < celdas.size(); ++i) {
        const clsCelda& c = celdas[i];
        // A cell with no background, colour, bold or alignment gets no style entry at all.
        if (!c.fondo.isValid() && !c.color.isValid() && !c.negrita && !c.alineacion) continue;
        clsEstiloCelda e;
        e.negrita = c.negrita;
        e.fondo = c.fondo;
        e.texto = c.color;
        e.alineacion = c.alineacion;
        m.pEstiloCelda(f, i, e);
    }
}

constexpr Qt::Alignment kIzquierda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDerecha = Qt::AlignRight | Qt::AlignVCenter;

// A heading row (an empty heading on white: the separator).
void pCabecera(clsModeloReport& m, const QString& mString, const QString& texto, const QColor& fondo) {
    // Column 0 carries mString in the rows of this five-column layout, separators included, so
    // each row can be tied to its lot caption.
    QVector<clsCelda> c(5);
    c[0].texto = mString;
    c[1].texto = texto;
    c[1].negrita = true;
    c[1].color = kAzul;
    for (clsCelda& x : c) x.fondo = fondo;
    pFila(m, c);
}
void pSeparador(clsModeloReport& m, const QString& mString) { pCabecera(m, mString, QString(), kBlanco); }

// A total row: the caption in column 3, bold blue on grey, the amount in column 4.
void pFilaTotal(clsModeloReport& m, const QString& mString, const QString& caption, const QVariant& importe,
                const QColor& color, bool negrita) {
    // The layout is fixed at five cells: 0 the lot caption, 1 and 2 left blank and unstyled in a
    // total row, 3 the caption, 4 the amount.
    QVector<clsCelda> c(5);
    c[0].texto = mString;
    c[3].texto = caption;
    c[3].negrita = true;
    c[3].color = kAzul;
    c[3].fondo = kGris;
    // An invalid QVariant means a row with a caption and no amount, as in the title of the lot
    // totals. It is not the same as 0, which would be printed as an amount.
    if (importe.isValid()) {
        c[4].texto = fTextoImporte(importe.toDouble());
        c[4].valor = importe.toDouble();
    }
    c[4].fondo = kGris;
    c[4].negrita = negrita;
    c[4].color = color;
    c[4].alineacion = kDerecha;
    pFila(m, c);
}

}  // namespace

// ---- one animal ----

bool clsConsulGastos::fCargaConceptosAnimal(ClaseConcepto clase, const clsFilaEstructura& fila, const QString& numIden,
                                            clsColeccion<clsEstructuraGastos>& lineas) {
    // Sums what was imputed to the animal per concept of this subgroup and appends one line per
    // concept. A per-day kind with nothing imputed there falls back to the rates held in the
    // concepts themselves. On failure it leaves a notice and returns false, and lines added before
    // the failure stay in the collection.
    const clsClaseEstado& k = kClases[int(clase)];
    const QString farm = fExplotacionGastos(), excl = fExclusion(k, mExcuye);
    const QString liq = k.liquidacionUnAnimal ? S(" AND C.Liquidacion = 'S'") : QString();
    // Multiplies the daily kinds: when the stay counts 40 days, a summed rate of 0.25 becomes a
    // line of 10.00. The other kinds are multiplied by 1.
    const double dias = fDiasEstancia(mFecIni, mFecFin);
    const auto fLee = [&](const QString& sql, const QVariantList& valores, bool& hay) {
        hay = false;
        QSqlQuery* q = gConFiches().fSentencia(sql, valores);
        if (!q) return false;
        bool ok = true;
        while (q->next()) {
            // Set before the null test, so a row that is then skipped still counts as found and
            // keeps the fallback below from running.
            hay = true;
            if (q->value(0).isNull() || q->value(1).isNull() || q->value(2).isNull()) continue;
            clsEstructuraGastos l;
            l.mCodDetalle = q->value(0).toString();
            l.dImpor = q->value(1).toDouble() * (k.diaria ? dias : 1.0);
            l.mDetalle = q->value(2).toString();
            l.mNumIden = numIden;
            l.mGrupo = fila.grupo;
            l.mSubGrupo = fila.subGrupo;
            l.mIdExp = farm;
            // the kind is part of the key: an entry cost and a per-day cost of one code are both listed
            const QString clave =
                fClaveCompuesta({l.mGrupo, l.mSubGrupo, QString::number(int(clase)), l.mCodDetalle, l.mNumIden});
            // A refused line makes the whole read fail. The loop is left with break and not
            // return, so the query is still finished on this path.
            if (!lineas.fAnade(l, clave)) {
                ok = false;
                break;
            }
        }
        q->finish();
        return ok;
    };
    bool hay = false;
    // a dated item of an animal that came back counts under the stay it falls in, the one
    // entered on mFecIni
    const QDate ini = fFechaGastos(mFecIni);
    // Without a valid entry date no stay condition is added, and a dated kind then sums the
    // animal's items on the farm whatever their date.
    const bool estancia = k.fechada && ini.isValid();
    // Values are bound by position, so they follow the order of the placeholders in the text:
    // animal, farm and subgroup first, then the three of the stay condition, which is appended
    // after them.
    QVariantList valores = {numIden, farm, fila.subGrupo};
    if (estancia) valores << farm << ini << ini.addDays(1);
    const QString imputadas = S("SELECT C.Codigo, SUM(I.Importe), C.Nombre FROM ") + S(k.imputaciones) +
                              S(" I INNER JOIN ") + S(k.conceptos) +
                              S(" C ON C.Codigo = I.Codigo AND C.IdExp = I.IdExp "
                                "WHERE I.NumIden = ? AND I.IdExp = ? AND C.Grupo = ?") +
                              (estancia ? S(" AND ") + fEstanciaAnimal(S("I.NumIden"), S("I.Fecha")) : QString()) + liq +
                              excl + S(" GROUP BY C.Codigo, C.Nombre ORDER BY C.Codigo");
    bool ok = fLee(imputadas, valores, hay);
    // Decided per kind and subgroup: one imputed row in the subgroup is enough to set aside the
    // concepts' own rates there. With no row, a concept with a rate of 0.30 over 100 days gives
    // 30.00. Unlike the query above, which asks for Liquidacion 'S' just in the kind flagged
    // liquidacionUnAnimal, this one requires it in both daily kinds.
    if (ok && k.diaria && !hay)
        ok = fLee(S("SELECT C.Codigo, C.Importe, C.Nombre FROM ") + S(k.conceptos) +
                      S(" C WHERE C.IdExp = ? AND C.Grupo = ? AND C.Liquidacion = 'S'") + excl + S(" ORDER BY C.Codigo"),
                  {farm, fila.subGrupo}, hay);
    if (!ok) pError(S(k.mensaje));
    return ok;
}

void clsConsulGastos::pCargaImportesCalculados(const clsFilaEstructura& fila, const QString& tipo,
                                               const QString& numIden, clsColeccion<clsEstructuraGastos>& lineas) {
    // Adds at most one line, for a subgroup whose amount comes from the calculator's own value
    // functions and not from concepts.
    const clsCalculado* c = fCalculado(fila.seObtiene);
    if (!c) return;
    // The value functions report a failure through m_error and not through their result, so an
    // error left by an earlier call must be cleared first or it would be taken for this one's.
    m_error.clear();
    double importe = 0;
    switch (c->seObtiene[0]) {
    case 'A': importe = fValorCompra(); break;
    case 'B': importe = fValorVenta(); break;
    case 'P': importe = fValorPienso(); break;
    case 'E': importe = fValorTransp(); break;
    default: importe = fValorTranspPienso(); break;
    }
    if (!m_error.isEmpty()) {
        pError(S("Ocurrió un error en la carga de gastos Compra"));
        return;
    }
    // Zero adds no line, which is how a subgroup without that amount stays out of the statement. A
    // negative amount does pass.
    if (importe == 0) return;
    clsEstructuraGastos l;
    l.mCodDetalle = S(c->codigo);
    l.mDetalle = S(c->detalle);
    l.dImpor = importe;
    l.mNumIden = numIden;
    l.mGrupo = fila.grupo;
    l.mSubGrupo = fila.subGrupo;
    l.mTipo = tipo;
    l.mIdExp = fExplotacionGastos();
    // The "C" stands where the concept lines put the number of their kind, so a computed amount
    // and a concept with the same code in one subgroup get different keys and are both accepted.
    if (!lineas.fAnade(l, fClaveCompuesta({l.mGrupo, l.mSubGrupo, S("C"), l.mCodDetalle, l.mNumIden})))
        pError(S("Ocurrió un error en la carga de gastos Compra"));
}

// Walks the structure twice, costs (G) and then incomes (I), and gathers the lines of one animal
// in that order. Subgroups marked "N" take their lines from the concepts of the five kinds, the
// others from a computed amount.
clsColeccion<clsEstructuraGastos> clsConsulGastos::fLineasEstructura(const QString& mNumIden, int* filasEstructura) {
    clsColeccion<clsEstructuraGastos> lineas;
    if (filasEstructura) *filasEstructura = 0;
    const QString animal = mNumIden.trimmed();
    for (const char* tipo : {"G", "I"}) {
        const clsEstructuraLeida e = fLeeEstructura(S(tipo));
        if (!e.ok) {
            // The failure is noted and the other block is still loaded, so the result may hold
            // costs without incomes or the reverse.
            pError(S("Ocurrió un error en la carga de la estructura de gastos"));
            continue;
        }
        // Counts rows of the structure, not lines produced. That lets the caller tell a farm
        // without a structure from an animal for which the structure yields nothing.
        if (filasEstructura) *filasEstructura += int(e.filas.size());
        for (const clsFilaEstructura& f : e.filas) {
            if (f.seObtiene == QLatin1String("N")) {
                // Remembers where the new lines start, so the loop after the five kinds sets mTipo
                // on just the lines this subgroup added.
                const int antes = lineas.size();
                // The result is ignored on purpose of the flow: a kind that fails has already left
                // its notice, and the remaining kinds are still tried.
                for (int k = 0; k < kNumClasesConcepto; ++k) fCargaConceptosAnimal(ClaseConcepto(k), f, animal, lineas);
                // every line takes its group's kind, whatever the kind of its concept
                for (int i = antes; i < lineas.size(); ++i) lineas[i].mTipo = S(tipo);
            } else {
                pCargaImportesCalculados(f, S(tipo), animal, lineas);
            }
        }
    }
    return lineas;
}

// The leading :: is needed, because inside the class the plain name finds this member, which hides
// the two-argument helper.
void clsConsulGastos::pError(const QString& mensaje) { ::pError(m_avisos, mensaje); }

// Same lines as fLineasEstructura, plus an explanatory notice when there are none. The count of
// structure rows chooses between the two texts.
clsColeccion<clsEstructuraGastos> clsConsulGastos::fLineasEstadoActual(const QString& mNumIden) {
    int filas = 0;
    clsColeccion<clsEstructuraGastos> lineas = fLineasEstructura(mNumIden, &filas);
    if (lineas.isEmpty())
        // nothing to state: the user is told why rather than left with a link that does nothing
        m_avisos.pAnade(filas == 0 ? S("La explotación no tiene estructura de gastos")
                                   : S("La estructura de gastos no da ningún gasto ni ingreso para el animal ") +
                                         mNumIden.trimmed(),
                        S("ATENCIÓN"), Icono::Informacion,
                        filas == 0 ? S("El balance económico de un animal se calcula sobre los grupos y subgrupos de la "
                                       "estructura de gastos de la explotación (Estructura de Gastos).")
                                   : S("Sus gastos e ingresos se cuentan en los subgrupos de la estructura que los "
                                       "obtienen (Estructura de Gastos)."));
    return lineas;
}

void clsConsulGastos::pEstadoActualEstructuraGastos(const clsColeccion<clsEstructuraGastos>& lineas,
                                                    const QString& mNumIden) {
    clsPeticionVentana p;
    p.ventana = S("frmEstadoGastosEstructurados");
    QObject* o = clsRegistroVentanas::fCrea(p);
    // The object is handed the lines only if it offers the expected interface; an object of
    // another type is deleted here so it does not leak. If fCrea gives null, the cast yields null
    // and the delete does nothing.
    if (auto* v = dynamic_cast<IVentanaEstadoGastos*>(o)) v->pPreparaEstructura(lineas, lTotDias, mNumIden.trimmed());
    else delete o;
}

// ---- a lot ----

void clsConsulGastos::pCabeceraLote(const QString& tipo) {
    // Called before each row and not at the start of the block, so a block without rows gets no
    // heading. The flag lets one heading through per block, and pEstadoMasiva lowers it again when
    // it moves to the next kind.
    if (m_cabeceraEscrita || bEsLiquidacion || !melGrid) return;
    m_cabeceraEscrita = true;
    pCabecera(*melGrid, m_mString, tipo == QLatin1String("G") ? S("    GASTOS") : S("    INGRESOS"), kGris);
}

// Adds one amount to the totals and, if there is a grid, writes its row. The totals come first so
// that they are also right when no grid is attached. Two levels are kept: the block totals, which
// pEstadoMasiva sets to zero for each statement, and dTotGastos and dTotIngre, which keep growing
// across statements until pPonTotalLote shows them.
void clsConsulGastos::pFilaLote(const QString& tipo, const QString& descGrupo, const QString& descSub,
                                const QString& detalle, double importe) {
    if (tipo == QLatin1String("G")) {
        m_bloqueGastos += importe;
        dTotGastos += importe;
    } else {
        m_bloqueIngresos += importe;
        dTotIngre += importe;
    }
    if (!melGrid) return;
    clsModeloReport& m = *melGrid;
    if (bEsLiquidacion) {
        // Cell 7 is written below, so the row needs at least eight cells even if the model reports
        // fewer columns.
        const int ancho = qMax(8, int(m.fColumnas().size()));
        QVector<clsCelda> c(ancho);
        c[1].texto = detalle;
        // An amount of 250.00 for 10 animals puts 25.00 in cell 5 and 250.00 in cell 7. With no
        // animals the share is 0 and the division is skipped.
        const double porAnimal = iTotAnimales != 0 ? importe / iTotAnimales : 0.0;
        c[5].texto = fTextoImporte(porAnimal) + S("€");
        c[5].valor = porAnimal;
        c[7].texto = fTextoImporte(importe) + S("€");
        c[7].valor = importe;
        for (int i = 1; i <= 7; ++i) c[i].fondo = kLiquidacion;
        pFila(m, c);
        return;
    }
    // Must come before the row is added, since the heading is itself a row appended to the same
    // grid.
    pCabeceraLote(tipo);
    QVector<clsCelda> c(5);
    c[0].texto = m_mString;
    c[1].texto = descGrupo;
    c[2].texto = descSub;
    c[3].texto = detalle;
    for (int i = 1; i <= 3; ++i) c[i].alineacion = kIzquierda;
    c[4].texto = fTextoImporte(importe);
    c[4].valor = importe;
    c[4].fondo = kGris;
    c[4].alineacion = kDerecha;
    pFila(m, c);
}

// A kind's concepts of a selection: per subgroup of the structure, each concept's code, its
// amount (or average daily rate) and name, in code order.
struct clsConceptoEstadoLote {
    QString codigo, nombre;
    double valor = 0;
};
using ConceptosEstadoLote = QHash<QString, QVector<clsConceptoEstadoLote>>;

// What one lot statement reads: the structure of each kind, each kind's concepts and each
// computed amount. A kind that cannot be read is said once per statement, when first needed.
class clsFuenteEstado {
public:
    virtual ~clsFuenteEstado() = default;
    virtual const clsEstructuraLeida& fEstructura(int kind) = 0;  // 1 costs, 2 incomes
    // False when the kind cannot be read.
    virtual bool fConceptos(int k, const ConceptosEstadoLote*& imputados, const ConceptosEstadoLote*& propios) = 0;
    // False when the amount cannot be read.
    virtual bool fCalculado(char seObtiene, double& importe) = 0;
};

namespace {
// Expects the columns in a fixed order: subgroup, code, amount, count, name. With `media` the
// amount is divided by the count, so 12.00 over 40 imputed rows is a daily rate of 0.30, and a
// count of 0 gives 0. Rows without code, amount or name are passed over.
bool fLeeConceptosLote(const QString& sql, const QVariantList& valores, bool media, ConceptosEstadoLote& destino) {
    QSqlQuery* q = gConFiches().fSentencia(sql, valores);
    if (!q) return false;
    while (q->next()) {
        if (q->value(1).isNull() || q->value(2).isNull() || q->value(4).isNull()) continue;
        const double n = q->value(3).toDouble();
        clsConceptoEstadoLote c;
        c.codigo = q->value(1).toString();
        c.valor = media ? (n != 0 ? q->value(2).toDouble() / n : 0.0) : q->value(2).toDouble();
        c.nombre = q->value(4).toString();
        // The subgroup is upper-cased here and again in pCargaConceptosLote, so the two match
        // whatever the case stored. Appending keeps the order of the query, so its ORDER BY fixes
        // the order of the rows shown.
        destino[q->value(0).toString().toUpper()].append(c);
    }
    q->finish();
    return true;
}

// The concepts' own rates of a per-day kind: one query, whatever the selection.
QString fSQLPropios(const clsClaseEstado& c, const QString& excl) {
    // The constant 1 fills the place of the count, so the same reader serves this query and the
    // summed ones.
    return S("SELECT C.Grupo, C.Codigo, C.Importe, 1, C.Nombre FROM ") + S(c.conceptos) +
           S(" C WHERE C.IdExp = ? AND C.Liquidacion = 'S'") + excl + S(" ORDER BY C.Grupo, C.Codigo");
}

// The statement of one selection: every figure read for it, each kind once.
class clsFuenteSeleccion final : public clsFuenteEstado {
public:
    // Keeps references to the calculator and the selection, so both must outlive the source. It is
    // meant for the length of one statement.
    clsFuenteSeleccion(clsConsulGastos& calc, const clsSeleccionGastos& s) : m_calc(calc), m_s(s) {}
    const clsEstructuraLeida& fEstructura(int kind) override {
        // The member is overwritten by the next call, so the reference returned for the costs must
        // be finished with before the incomes are asked for.
        m_estructura = fLeeEstructura(kind == 1 ? S("G") : S("I"));
        return m_estructura;
    }
    bool fConceptos(int k, const ConceptosEstadoLote*& imputados, const ConceptosEstadoLote*& propios) override {
        imputados = &m_imputados[k];
        propios = &m_propios[k];
        // A kind is asked for once per "N" subgroup, but the query covers all subgroups at once.
        // The first call reads and the later ones answer from memory, failures included, so
        // neither the query nor its notice is repeated.
        if (m_leidos[k]) return !m_fallidos[k];
        m_leidos[k] = true;
        const clsClaseEstado& c = kClases[k];
        const QString farm = fExplotacionGastos(), excl = fExclusion(c, m_calc.mExcuye);
        // Bound by position in the order of the text: the selection's subquery, the farm, then the
        // condition from mAuxExt. Moving a piece of the statement means moving its values too.
        QVariantList valores = m_s.fValores();
        valores << farm;
        valores += m_s.fValoresCondicion();
        QString sql = S("SELECT C.Grupo, C.Codigo, SUM(I.Importe), COUNT(I.Importe), C.Nombre FROM ") +
                      S(c.imputaciones) + S(" I");
        // The stay condition names Hist, so it is added together with the join that provides that
        // alias. An empty selection has neither.
        if (!m_s.fVacia())
            sql += S(" LEFT JOIN (") + m_s.mCriteAux() + S(") Hist ON Hist.Codigo = I.NumIden AND Hist.IdExp = I.IdExp") +
                   fCondicionFechada(c, S("I.Fecha"));
        sql += S(" INNER JOIN ") + S(c.conceptos) + S(" C ON C.Codigo = I.Codigo AND C.IdExp = I.IdExp"
                                                     " WHERE I.IdExp = ? AND C.Liquidacion = 'S'") +
               excl + m_s.mAuxExt() + S(" GROUP BY C.Grupo, C.Codigo, C.Nombre ORDER BY C.Grupo, C.Codigo");
        bool ok = fLeeConceptosLote(sql, valores, c.diaria, m_imputados[k]);
        // The concepts' own rates are read for the daily kinds alone and kept apart, because
        // whether they apply is decided later for each subgroup.
        if (ok && c.diaria) ok = fLeeConceptosLote(fSQLPropios(c, excl), {farm}, false, m_propios[k]);
        if (!ok) {
            m_fallidos[k] = true;
            // a kind that cannot be read is said, so a statement short of it never looks whole
            pError(m_calc.fAvisos(), S(c.mensaje));
        }
        return ok;
    }
    bool fCalculado(char seObtiene, double& importe) override {
        switch (seObtiene) {
        case 'A': importe = m_calc.fValorCompra(true, m_s); break;
        case 'B': importe = m_calc.fValorVenta(true, m_s); break;
        case 'P': importe = m_calc.fValorPienso(true, m_s); break;
        case 'E': importe = m_calc.fValorTransp(true, m_s); break;
        default: importe = m_calc.fValorTranspPienso(true, m_s); break;
        }
        // Success is judged by the error text and not by the amount, as 0 is a valid result.
        // pCargaImportesCalculadosLote clears m_error just before this call.
        return m_calc.fUltimoError().isEmpty();
    }

private:
    clsConsulGastos& m_calc;
    const clsSeleccionGastos& m_s;
    clsEstructuraLeida m_estructura;
    ConceptosEstadoLote m_imputados[kNumClasesConcepto], m_propios[kNumClasesConcepto];
    bool m_leidos[kNumClasesConcepto] = {};
    bool m_fallidos[kNumClasesConcepto] = {};
};

// Whether a date read back is the day `dia` at midnight: what the bound day equals.
bool fEsDia(const QVariant& v, const QDate& dia) {
    // A null date or an invalid day matches nothing, so figures without an entry date are left out
    // of the statements that filter by it.
    if (v.isNull() || !dia.isValid()) return false;
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate() == dia;
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        // The time must be midnight too: the same day at 08:30 does not match.
        return t.date() == dia && t.time() == QTime(0, 0);
    }
    default: {
        char texto[20];
        // A date that comes back as another type is compared as text with what fTextoFechaBD
        // writes for midnight, so the same day written in another format does not match.
        const int n = fTextoFechaBD(dia, QTime(0, 0), texto);
        return v.toString() == QString::fromLatin1(texto, n);
    }
    }
}
}  // namespace

// ---- the figures of many selections ----

struct clsFigurasLotes::Datos {
    // Position 0 holds the costs and 1 the incomes, while the statement numbers them 1 and 2;
    // clsFuenteFiguras::fEstructura converts.
    clsEstructuraLeida estructura[2];
    // per kind and group, the imputed concepts; per kind the concepts' own rates
    QHash<QString, ConceptosEstadoLote> imputados[kNumClasesConcepto];
    ConceptosEstadoLote propios[kNumClasesConcepto];
    // Failures are recorded while reading and reported later, by the statement that needs the
    // kind.
    bool fallidos[kNumClasesConcepto] = {};
    // the computed amounts per group: purchase and transport, and the sale, by the entry date
    // they were read with (a statement takes those of its own entry day); feed and its carriage
    struct Alta {
        QVariant fecha;
        double compra = 0, transporte = 0;
    };
    struct Venta {
        QVariant fecha;
        double vivo = 0, canal = 0;
    };
    QHash<QString, QVector<Alta>> altas;
    QHash<QString, QVector<Venta>> ventas;
    // The first of the pair is the cost of the feed and the second its carriage. No date is kept,
    // since these are not chosen by entry day.
    QHash<QString, QPair<double, double>> piensos;
    bool altasFallidas = false, ventasFallidas = false, piensosFallidos = false;
};

clsFigurasLotes::clsFigurasLotes() : d(std::make_unique<Datos>()) {}
// Defined here, where Datos is complete: the owning pointer needs the full type to destroy it.
clsFigurasLotes::~clsFigurasLotes() = default;

// Reads the figures of many groups with one query per kind or amount, instead of one set per
// selection. `claves` are SQL expressions used both as columns and in GROUP BY; their values go to
// fGrupo, which answers the name of the group, or an empty text to drop the row. Several key
// values may lead to one group, so the code below has to merge rows.
void clsFigurasLotes::pLee(const clsSeleccionGastos& todas, const QStringList& claves, const FnGrupo& fGrupo,
                           const QString& mExcuye) {
    // Starts from empty data, so nothing of an earlier read remains. A clsFuenteFiguras still
    // referring to the old data would be left dangling.
    d = std::make_unique<Datos>();
    const QString farm = fExplotacionGastos();
    d->estructura[0] = fLeeEstructura(S("G"));
    d->estructura[1] = fLeeEstructura(S("I"));
    // The structure is scanned first to learn which figures it uses, and queries for figures it
    // does not mention are not run.
    bool conceptos = false;
    QSet<char> calculos;
    for (const clsEstructuraLeida& e : d->estructura)
        for (const clsFilaEstructura& f : e.filas) {
            if (f.seObtiene == QLatin1String("N")) conceptos = true;
            else if (const clsCalculado* c = fCalculado(f.seObtiene)) calculos.insert(c->seObtiene[0]);
        }
    const int n = int(claves.size());
    const QString grupos = claves.join(S(", "));
    // These values fit a text with the placeholders in this order: the selection's subquery, the
    // farm, the mAuxExt condition. The queries below are laid out that way so they can share the
    // list.
    QVariantList valores = todas.fValores();
    valores << farm;
    valores += todas.fValoresCondicion();
    // Runs a query whose first columns are the keys, handing each row to `fila` with its group
    // (rows of no group passed over).
    const auto fLeeCon = [&](const QString& sql, const QVariantList& valores, const auto& fila) {
        QSqlQuery* q = gConFiches().fSentencia(sql, valores);
        if (!q) return false;
        QVariantList v;
        while (q->next()) {
            v.clear();
            for (int i = 0; i < n; ++i) v << q->value(i);
            // The row is identified by its first n columns, so each query must begin with the keys
            // in the order of `claves`; its figures start at column n.
            const QString g = fGrupo(v);
            if (!g.isEmpty()) fila(*q, g);
        }
        q->finish();
        return true;
    };
    const auto fLee = [&](const QString& sql, const auto& fila) { return fLeeCon(sql, valores, fila); };
    // the selection drives every read: each of its animals' rows found by the animal's code
    const QString hist = S(" FROM (") + todas.mCriteAux() + S(") Hist CROSS JOIN ");

    if (conceptos)
        for (int k = 0; k < kNumClasesConcepto; ++k) {
            const clsClaseEstado& c = kClases[k];
            const QString excl = fExclusion(c, mExcuye);
            // summed per group and imputed code first (each animal's lines found by its code),
            // the concept (its subgroup, name and marks) looked up once per sum; in code order
            // over every group, so each group's concepts come in code order however many rows
            // its key gathers
            QStringList columnas;
            // The keys are renamed K0, K1 and so on inside the subquery, so the outer SELECT can
            // name them whatever expression each key is.
            for (int i = 0; i < n; ++i) columnas << S("X.K%1").arg(i);
            QStringList alias;
            for (int i = 0; i < n; ++i) alias << claves.at(i) + S(" AS K%1").arg(i);
            const QString sql = S("SELECT ") + columnas.join(S(", ")) +
                                S(", C.Grupo, C.Codigo, X.Suma, X.Cuenta, C.Nombre FROM (SELECT ") + alias.join(S(", ")) +
                                S(", I.Codigo AS Concepto, SUM(I.Importe) AS Suma, COUNT(I.Importe) AS Cuenta") + hist +
                                S(c.imputaciones) +
                                S(" I WHERE I.NumIden = Hist.Codigo AND I.IdExp = Hist.IdExp AND I.IdExp = ?") +
                                fCondicionFechada(c, S("I.Fecha")) +
                                todas.mAuxExt() + S(" GROUP BY ") + grupos + S(", I.Codigo) X INNER JOIN ") + S(c.conceptos) +
                                S(" C ON C.Codigo = X.Concepto AND C.IdExp = ? WHERE C.Liquidacion = 'S'") + excl +
                                S(" ORDER BY C.Grupo, C.Codigo");
            // Sum and count are kept apart until the last row, because averages cannot be merged.
            // With 10.00 over 20 rows and 30.00 over 30 rows the rate is 40.00 / 50 = 0.80, not
            // the 0.75 that averaging 0.50 and 1.00 would give.
            struct Suma {
                double suma = 0, cuenta = 0;
            };
            QHash<QString, QHash<QString, int>> posiciones;  // group -> subgroup + code + name -> index
            QHash<QString, QHash<QString, QVector<Suma>>> sumas;
            // The extra farm at the end is for the concept join, which lies outside the subquery
            // and so comes last in the text.
            bool ok = fLeeCon(sql, valores + QVariantList{farm}, [&](const QSqlQuery& q, const QString& g) {
                if (q.value(n + 1).isNull() || q.value(n + 2).isNull() || q.value(n + 4).isNull()) return;
                // After the n keys come the subgroup (n), the code (n + 1), the sum (n + 2), the
                // count (n + 3) and the name (n + 4).
                const QString sub = q.value(n).toString().toUpper();
                clsConceptoEstadoLote x;
                x.codigo = q.value(n + 1).toString();
                x.nombre = q.value(n + 4).toString();
                // This list and `s` run in parallel: whatever is appended to one must be appended
                // to the other, as one index serves both.
                QVector<clsConceptoEstadoLote>& lista = d->imputados[k][g][sub];
                QVector<Suma>& s = sumas[g][sub];
                // The separator character keeps different pairs apart: without it, code "1" with
                // name "2A" and code "12" with name "A" would give the same key.
                const QString clave = sub + QChar(0x1f) + x.codigo + QChar(0x1f) + x.nombre;
                auto p = posiciones[g].constFind(clave);
                if (p == posiciones[g].constEnd()) {
                    p = posiciones[g].insert(clave, int(lista.size()));
                    lista.append(x);
                    s.append(Suma());
                }
                s[*p].suma += q.value(n + 2).toDouble();
                s[*p].cuenta += q.value(n + 3).toDouble();
            });
            for (auto g = sumas.cbegin(); g != sumas.cend(); ++g)
                for (auto sub = g->cbegin(); sub != g->cend(); ++sub) {
                    QVector<clsConceptoEstadoLote>& lista = d->imputados[k][g.key()][sub.key()];
                    for (int i = 0; i < lista.size(); ++i) {
                        const Suma& s = sub.value()[i];
                        // The final value, set once the rows are merged: the average rate for a
                        // daily kind, the plain sum for the others.
                        lista[i].valor = c.diaria ? (s.cuenta != 0 ? s.suma / s.cuenta : 0.0) : s.suma;
                    }
                }
            // Read once per kind, not per group: the rates belong to the farm's concepts, so the
            // groups share them.
            if (ok && c.diaria) ok = fLeeConceptosLote(fSQLPropios(c, excl), {farm}, false, d->propios[k]);
            d->fallidos[k] = !ok;
        }

    // One query brings both purchase and transport, so it runs if the structure uses either. The
    // entry date is part of the grouping, so a statement can later pick the amounts of its own
    // entry day.
    if (calculos.contains('A') || calculos.contains('E'))
        d->altasFallidas = !fLee(S("SELECT ") + grupos + S(", H.FechaAlta, SUM(H.PrecioCompra), SUM(H.Transporte)") + hist +
                                     S("HistGana H WHERE H.Codigo = Hist.Codigo AND H.IdExp = Hist.IdExp"
                                       " AND H.Alta_Baja = Hist.Alta_Baja AND H.IdExp = ?") +
                                     todas.mAuxExt() + S(" GROUP BY ") + grupos + S(", H.FechaAlta"),
                                 [&](const QSqlQuery& q, const QString& g) {
                                     // Appended without merging, so a group may hold several
                                     // entries for one date; fCalculado adds up those that match.
                                     d->altas[g].append({q.value(n), fNumero(q.value(n + 1)), fNumero(q.value(n + 2))});
                                 });
    // Live and carcass amounts are summed separately, because the choice between them is made
    // later on the totals of the statement. The exit guide in the join ties each weighing to the
    // exit it belongs to.
    if (calculos.contains('B'))
        d->ventasFallidas =
            !fLee(S("SELECT ") + grupos + S(", Hist.FechaAlta, SUM(P.PrecioKilo * P.PesoVivo), SUM(P.PrecioKiloC * P.PesoCanal)") +
                      hist +
                      S("PesosSalida P WHERE P.Codigo = Hist.Codigo AND P.IdExp = Hist.IdExp AND P.GuiaBaja = Hist.GuiaBaja"
                        " AND P.IdExp = ? AND Hist.Alta_Baja = 'B'") +
                      todas.mAuxExt() + S(" GROUP BY ") + grupos + S(", Hist.FechaAlta"),
                  [&](const QSqlQuery& q, const QString& g) {
                      d->ventas[g].append({q.value(n), fNumero(q.value(n + 1)), fNumero(q.value(n + 2))});
                  });
    if (calculos.contains('P') || calculos.contains('F'))
        d->piensosFallidos = !fLee(S("SELECT ") + grupos + S(", SUM(D.CosteKilos), SUM(D.CostePortes)") + hist +
                                       S("DatosTipoPienso D WHERE D.CodAnimal = Hist.Codigo AND D.idExp = Hist.IdExp AND D.idExp = ? AND ") +
                                       fEstanciaSeleccion(S("D.Fecha")) +
                                       todas.mAuxExt() + S(" GROUP BY ") + grupos,
                                   [&](const QSqlQuery& q, const QString& g) {
                                       // Added to the pair and not assigned, since several key
                                       // values can fall in the same group.
                                       QPair<double, double>& p = d->piensos[g];
                                       p.first += fNumero(q.value(n));
                                       p.second += fNumero(q.value(n + 1));
                                   });
}

namespace {
// One group's statement from the figures read beforehand.
class clsFuenteFiguras final : public clsFuenteEstado {
public:
    // Refers to the figures and the notices without copying them, so both must outlive the source.
    // The entry day is fixed here, once, from the text received.
    clsFuenteFiguras(const clsFigurasLotes::Datos& d, const QString& grupo, const QString& fecIni, clsAvisos& avisos)
        : m_d(d), m_grupo(grupo), m_ini(fFechaGastos(fecIni)), m_avisos(avisos) {}
    const clsEstructuraLeida& fEstructura(int kind) override { return m_d.estructura[kind == 1 ? 0 : 1]; }
    bool fConceptos(int k, const ConceptosEstadoLote*& imputados, const ConceptosEstadoLote*& propios) override {
        // Stands in for a group with nothing imputed, so the caller gets a valid empty table and
        // can go on to the concepts' own rates.
        static const ConceptosEstadoLote vacio;
        if (m_d.fallidos[k]) {
            // The failure belongs to the figures shared by the groups, but the notice is given
            // once per source, that is, once in each statement that asks for the kind.
            if (!m_dichos[k]) pError(m_avisos, S(kClases[k].mensaje));
            m_dichos[k] = true;
            return false;
        }
        const auto it = m_d.imputados[k].constFind(m_grupo);
        imputados = it != m_d.imputados[k].constEnd() ? &*it : &vacio;
        propios = &m_d.propios[k];
        return true;
    }
    bool fCalculado(char seObtiene, double& importe) override {
        importe = 0;
        switch (seObtiene) {
        case 'A':
        case 'E':
            // Without a valid entry day no amount can match, so the answer is 0 and counts as
            // read, even if the query had failed.
            if (!m_ini.isValid()) return true;
            if (m_d.altasFallidas) return false;
            for (const auto& a : m_d.altas.value(m_grupo))
                if (fEsDia(a.fecha, m_ini)) importe += seObtiene == 'A' ? a.compra : a.transporte;
            return true;
        case 'B': {
            if (!m_ini.isValid()) return true;
            if (m_d.ventasFallidas) return false;
            // Both totals are gathered over the matching entries before choosing. With 900.00 live
            // and 1200.00 carcass the result is 1200.00; the live amount is used when the carcass
            // total is 0.
            double vivo = 0, canal = 0;
            for (const auto& v : m_d.ventas.value(m_grupo))
                if (fEsDia(v.fecha, m_ini)) {
                    vivo += v.vivo;
                    canal += v.canal;
                }
            importe = canal != 0 ? canal : vivo;
            return true;
        }
        // Covers P and F. The whole amount of the group is taken, with no filter by entry day.
        default: {
            if (m_d.piensosFallidos) return false;
            const QPair<double, double> p = m_d.piensos.value(m_grupo);
            importe = seObtiene == 'P' ? p.first : p.second;
            return true;
        }
        }
    }

private:
    const clsFigurasLotes::Datos& m_d;
    QString m_grupo;
    QDate m_ini;
    clsAvisos& m_avisos;
    bool m_dichos[kNumClasesConcepto] = {};
};
}  // namespace

// Reads the database for this one selection. Both overloads differ just in the source they build
// and share pEstadoMasiva for the rest.
void clsConsulGastos::pEstadoActualEstructuraGastosMasiva(const clsSeleccionGastos& seleccion, const QString& mString,
                                                          qint16& iIni) {
    clsFuenteSeleccion fuente(*this, seleccion);
    pEstadoMasiva(fuente, mString, iIni);
}

// Runs on figures that pLee has already gathered. mFecIni must be set to the entry date of the
// group before the call, because the source takes its entry day from it when it is built.
void clsConsulGastos::pEstadoActualEstructuraGastosMasiva(const clsFigurasLotes& figuras, const QString& grupo,
                                                          const QString& mString, qint16& iIni) {
    clsFuenteFiguras fuente(*figuras.d, grupo, mFecIni, m_avisos);
    pEstadoMasiva(fuente, mString, iIni);
}

void clsConsulGastos::pCargaConceptosLote(ClaseConcepto clase, clsFuenteEstado& fuente, const clsFilaEstructura& f,
                                          const QString& tipo, double dias) {
    const int k = int(clase);
    const ConceptosEstadoLote *imputados = nullptr, *propios = nullptr;
    // Nothing to add here: the source has already given the notice for the kind.
    if (!fuente.fConceptos(k, imputados, propios)) return;
    const clsClaseEstado& c = kClases[k];
    const QString sub = f.subGrupo.toUpper();
    const auto it = imputados->constFind(sub);
    // The sums of these kinds already cover the whole selection, so they go to the grid without
    // multiplying by days or animals.
    if (!c.diaria) {
        if (it != imputados->constEnd())
            for (const clsConceptoEstadoLote& x : *it) pFilaLote(tipo, f.descGrupo, f.descSubGrupo, x.nombre, x.valor);
        return;
    }
    // Imputed averages replace the concepts' own rates for the whole subgroup; the two are not
    // mixed. The second arm returns a temporary, so the expression yields a vector of its own,
    // which the const reference keeps alive through the loop.
    const QVector<clsConceptoEstadoLote>& tasas =
        it != imputados->constEnd() && !it->isEmpty() ? *it : propios->value(sub);
    // A rate is per animal and day: 0.30 over 100 days for 20 animals gives 600.00.
    for (const clsConceptoEstadoLote& x : tasas)
        pFilaLote(tipo, f.descGrupo, f.descSubGrupo, x.nombre, x.valor * dias * iTotAnimales);
}

void clsConsulGastos::pCargaImportesCalculadosLote(clsFuenteEstado& fuente, const clsFilaEstructura& f,
                                                   const QString& tipo) {
    const clsCalculado* c = fCalculado(f.seObtiene);
    if (!c) return;
    // Cleared before asking, because a source that works through the calculator judges its success
    // by the error text.
    m_error.clear();
    double importe = 0;
    if (!fuente.fCalculado(c->seObtiene[0], importe)) pError(S("Ocurrió un error en la carga de gastos Compra"));
    else if (importe != 0) pFilaLote(tipo, f.descGrupo, f.descSubGrupo, S(c->detalle), importe);
}

void clsConsulGastos::pPonTotalesEstructura(int kind) {
    const double bloque = kind == 1 ? m_bloqueGastos : m_bloqueIngresos;
    // A block that sums to 0 gets neither total row nor separator, whether it had no rows or its
    // rows cancel out.
    if (bEsLiquidacion || !melGrid || bloque == 0) return;
    pFilaTotal(*melGrid, m_mString, kind == 1 ? S(" Total Gastos.......") : S(" Total Ingresos......."), bloque, kAzul,
               true);
    pSeparador(*melGrid, m_mString);
}

// Writes one statement: for each block it walks the structure, lets the loaders add rows through
// pFilaLote, and closes with the totals. It works the same for both sources, which differ in where
// the figures come from.
void clsConsulGastos::pEstadoMasiva(clsFuenteEstado& fuente, const QString& mString, qint16& iIni) {
    m_mString = mString;
    m_bloqueGastos = m_bloqueIngresos = 0;
    // The parameter is passed by reference, so the caller sees 0 turned into 1.
    if (iIni == 0) iIni = 1;
    // A settlement does a single block, costs for 1 and incomes for 2. Outside a settlement, 1
    // runs both blocks and 2 the incomes alone.
    const int hasta = bEsLiquidacion && iIni != 2 ? 1 : 2;
    // A settlement uses the days already held in lTotDias, while the query works them out from the
    // entry and end dates, so the right ones must be set before the call.
    const double dias = bEsLiquidacion ? double(lTotDias) : double(fDiasEstancia(mFecIni, mFecFin));

    for (int kind = iIni; kind <= hasta; ++kind) {
        const QString tipo = kind == 1 ? S("G") : S("I");
        m_cabeceraEscrita = false;
        const clsEstructuraLeida& e = fuente.fEstructura(kind);
        if (!e.ok) pError(S("Ocurrió un error en la carga de la estructura de gastos"));
        for (const clsFilaEstructura& f : e.filas) {
            if (f.seObtiene == QLatin1String("N")) {
                // All five kinds are tried in both blocks: the block of the subgroup, and not the
                // kind of the concept, decides whether an amount counts as cost or income.
                for (int k = 0; k < kNumClasesConcepto; ++k) pCargaConceptosLote(ClaseConcepto(k), fuente, f, tipo, dias);
            } else {
                pCargaImportesCalculadosLote(fuente, f, tipo);
            }
        }
        pPonTotalesEstructura(kind);
    }
    if (!bEsLiquidacion && melGrid) {
        // Incomes of 1200.00 against costs of 1500.00 give -300.00 in red. A balance of exactly 0
        // is red as well, since green needs more than 0.
        const double saldo = m_bloqueIngresos - m_bloqueGastos;
        pFilaTotal(*melGrid, m_mString, S(" Total "), saldo, saldo > 0 ? kVerde : kRojo, true);
        pSeparador(*melGrid, m_mString);
    }
}

// Closes a lot with the totals accumulated over its statements. It must come after them, as it
// uses the caption the last one left in m_mString, and it does not reset the totals.
void clsConsulGastos::pPonTotalLote(const QString& mLote) {
    if (bEsLiquidacion || !melGrid) return;
    clsModeloReport& m = *melGrid;
    pSeparador(m, m_mString);
    pSeparador(m, m_mString);
    pFilaTotal(m, m_mString, S(" Totales de Nº de Lote ") + mLote, QVariant(), QColor(), false);
    pFilaTotal(m, m_mString, S(" Total Gastos "), dTotGastos, kNegro, true);
    pFilaTotal(m, m_mString, S(" Total Ingresos "), dTotIngre, kNegro, true);
    const double saldo = dTotIngre - dTotGastos;
    pFilaTotal(m, m_mString, S(" Total "), saldo, saldo > 0 ? kVerde : kRojo, true);
    pSeparador(m, m_mString);
}

// ---- "Estado de Gasto Actual" ----

clsDatosEstadoGastos clsConsulGastos::fDatosEstadoActual() {
    // Cleared once, before the first value function, so that pEstadoActual can test a single text
    // after they have run.
    m_error.clear();
    clsDatosEstadoGastos d;
    d.compra = fValorCompra();
    d.transporte = fValorTransp();
    d.entrada = fValorGastComun();
    // The history flag chooses which function works out the daily costs; the other amounts use the
    // same function in both cases.
    d.diarios = bEsHistor ? fValorGastVariHistor() : fValorGastVari();
    d.fecha = fValorGastExtra();
    d.venta = fValorVenta();
    for (const clsGastosComunes& g : m_entrada) d.comunes.append({g.mCodigo, g.dImpor, QString()});
    for (const clsGastoVariable& g : m_diarios) d.variables.append({g.mCodigo, g.dImpor, QString()});
    // Just these items carry their date; the two lists above pass an empty text in its place.
    for (const clsGastosExtras& g : m_fecha) d.extras.append({g.mCodigo, g.dImpor, g.mFecha});
    d.lTotDias = lTotDias;
    d.mNumIden = mCodigo.trimmed();
    return d;
}

void clsConsulGastos::pEstadoActual() {
    const clsDatosEstadoGastos d = fDatosEstadoActual();
    // The figures are not shown if an error was recorded: a notice takes the place of the window.
    if (!m_error.isEmpty()) {
        m_avisos.pAnade(m_error, S("ERROR"), Icono::Error);
        return;
    }
    // With nothing to show, no window opens and no notice is given, unlike fLineasEstadoActual,
    // which explains an empty result.
    if (d.fTodoCero()) return;
    clsPeticionVentana p;
    p.ventana = S("frmEstadoGastos");
    QObject* o = clsRegistroVentanas::fCrea(p);
    if (auto* v = dynamic_cast<IVentanaEstadoGastos*>(o)) v->pPreparaEstado(d);
    else delete o;
}
