/*
 * Turns the filters of the suckler-cow list and of the dam tree into two parallel forms: SQL
 * conditions with bound values for the screen, and text formulas for the printed reports. Filters
 * that behave alike in both forms sit in shared tables, which the two overloads of pCampos and
 * pOpcion walk; those that differ are added by hand in the pCondiciones and fFormula functions.
 * The pDameSQL functions wrap the conditions in complete statements, and the fLee functions read
 * the results by column position, so the two must change together. The print functions hand the
 * formula to fImprime after fFormulaConGranja has added the farm. The daily average of dams and
 * the recording of sanitations stand apart from the filters.
 */
#include "breeding/ConsultaMadres.h"

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/FilasGrid.h"
#include "framework/MediaDia.h"
#include "framework/RutinasForm.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

bool fLleno(const QString& t) { return !t.trimmed().isEmpty(); }

// The dam card with her premium and sanitation rows of the card's current dates, her services
// and calvings, and the calves born at each calving.
const char* const kUniones =
    " FROM (((CabMadres LEFT JOIN LinPrima ON CabMadres.Codigo = LinPrima.Codigo AND CabMadres.FecPrima = LinPrima.FecPrima"
    " AND CabMadres.IdExp = LinPrima.IdExp)"
    " LEFT JOIN LinSanea ON CabMadres.Codigo = LinSanea.Codigo AND CabMadres.FecSane = LinSanea.FecSanea"
    " AND CabMadres.IdExp = LinSanea.IdExp)"
    " LEFT JOIN HistPartos ON CabMadres.Codigo = HistPartos.NumMadre AND CabMadres.IdExp = HistPartos.IdExp)"
    " LEFT JOIN LinMadres ON HistPartos.FecParto = LinMadres.FecNac AND HistPartos.NumMadre = LinMadres.Codigo"
    " AND HistPartos.IdExp = LinMadres.IdExp";

// The last four characters of a code, as SQL.
QString fDerecha4(const QString& columna) {
    // A code of six characters starts at position 6 - 3 = 3 and yields characters 3 to 6. Codes of
    // four characters or fewer are compared whole.
    return S("(CASE WHEN LENGTH(") + columna + S(") > 4 THEN SUBSTR(") + columna + S(", LENGTH(") + columna +
           S(") - 3) ELSE ") + columna + S(" END)");
}

// The conditions of an option group's buttons, as SQL and as a print formula; "Todas" (past
// the table's end) adds none.
struct Opcion {
    // Both texts must express the same condition, because the screen takes this one and the print
    // takes the other. The position in the array is the number of the button, so reordering the
    // entries changes what each button selects.
    const char* sql;
    const char* formula;
};
// "Sin Crias", "Con Crias"
const Opcion kCrias[] = {{" CabMadres.FecUltParto = CabMadres.FechaNac ", "{CabMadres.FecUltParto} = {CabMadres.FechaNac}"},
                         {" CabMadres.FecUltParto <> CabMadres.FechaNac ", "{CabMadres.FecUltParto} <> {CabMadres.FechaNac}"}};
// "En Vida", "Baja"
const Opcion kVida[] = {{" CabMadres.FechaBaja Is Null ", "IsNull({CabMadres.FechaBaja})"},
                        {" CabMadres.FechaBaja Is Not Null ", "Not IsNull({CabMadres.FechaBaja})"}};
// "Llena", "Vacía"
const Opcion kCubri[] = {{" HistPartos.Estado = 'S' ", "{HistPartos.Estado} = 'S'"},
                         {" HistPartos.Estado <> 'S' ", "{HistPartos.Estado} <> 'S'"}};
// calvings with live, dead, adopted or removed calves
const Opcion kPartos[] = {{" HistPartos.Vivos <> 0 ", "{HistPartos.Vivos} <> 0"},
                          {" HistPartos.Muertos <> 0 ", "{HistPartos.Muertos} <> 0"},
                          {" HistPartos.Adoptados <> 0 ", "{HistPartos.Adoptados} <> 0"},
                          {" HistPartos.Retirados <> 0 ", "{HistPartos.Retirados} <> 0"}};
// The kind of dam: a heifer without any service, a served heifer without calves, a cow.
const Opcion kTipo[] = {
    {" NOT EXISTS (SELECT 1 FROM HistPartos h WHERE h.NumMadre = CabMadres.Codigo AND h.IdExp = CabMadres.IdExp) ",
     "IsNull({HistPartos.FecCubricion})"},
    {" HistPartos.FecCubricion Is Not Null AND NOT EXISTS (SELECT 1 FROM LinMadres l WHERE "
     "l.Codigo = CabMadres.Codigo AND l.IdExp = CabMadres.IdExp) ",
     "Not IsNull({HistPartos.FecCubricion}) And IsNull({LinMadres.Codigo})"},
    {" HistPartos.FecParto Is Not Null ", "Not IsNull({HistPartos.FecParto})"}};

template <int N>
void pOpcion(const Opcion (&opciones)[N], int elegida, clsCondicionesConsulta& c) {
    // The size of the table is the limit: with the two entries of kVida, 0 and 1 add a condition,
    // while 2 or a negative number adds nothing.
    if (elegida >= 0 && elegida < N) c.pCondicion(S(opciones[elegida].sql));
}

// A filter and the column it selects on: equal to its text, containing it, or (dates) between
// its two days.
enum class Forma { Igual, Contiene, Fechas };
template <class F>
struct CampoFiltro {
    // Decides which member pointers are used: `texto` for Igual and Contiene, `desde` and `hasta`
    // for Fechas. The unused ones stay null and must not be dereferenced, which is why entries are
    // made with the three helpers below.
    Forma forma;
    const char* columna;
    QString F::*texto = nullptr;
    QDate F::*desde = nullptr;
    QDate F::*hasta = nullptr;
};
template <class F>
constexpr CampoFiltro<F> fIgual(const char* columna, QString F::*texto) { return {Forma::Igual, columna, texto}; }
template <class F>
constexpr CampoFiltro<F> fContiene(const char* columna, QString F::*texto) { return {Forma::Contiene, columna, texto}; }
template <class F>
constexpr CampoFiltro<F> fFechas(const char* columna, QDate F::*desde, QDate F::*hasta) {
    // The null fills the place of `texto`, as the initialisers follow the order of the members.
    return {Forma::Fechas, columna, nullptr, desde, hasta};
}

// The screen's version of the walk; the overload for clsFormula reads the same tables, so a new
// entry reaches both the list and the print at once.
template <class F, int N>
void pCampos(const CampoFiltro<F> (&campos)[N], const F& f, clsCondicionesConsulta& c) {
    for (const CampoFiltro<F>& e : campos) {
        const QString columna = S(e.columna);
        if (e.forma == Forma::Igual) c.pIgual(columna, f.*e.texto);
        else if (e.forma == Forma::Contiene) c.pContiene(columna, f.*e.texto);
        else c.pEntreFechas(columna, f.*e.desde, f.*e.hasta);
    }
}

// The filters both the suckler-cow list and its print select on.
using N = clsFiltroNodrizas;
// The dam's code is not in this table because the list searches for it as contained text while the
// print wants it equal. The calving dates are also kept out, since fPeriodoCalculo can take them
// out of the filter.
const CampoFiltro<N> kCamposNodrizas[] = {
    fIgual("CabMadres.NumAbre", &N::numAbre),
    fIgual("CabMadres.Raza", &N::raza),
    fIgual("CabMadres.Procedencia", &N::procedencia),
    fIgual("CabMadres.DSOA", &N::dsoa),
    fFechas("CabMadres.FechaNac", &N::nacDesde, &N::nacHasta),
    fFechas("CabMadres.FecAlta", &N::altaDesde, &N::altaHasta),
    fIgual("CabMadres.CodAsoc1", &N::codAsoc1),
    fIgual("CabMadres.CodAsoc2", &N::codAsoc2),
    fIgual("CabMadres.SerieLote", &N::serieLote),
    fIgual("CabMadres.RazaTrabajo", &N::razaTrabajo),
    fIgual("CabMadres.TipoAnimal", &N::tipoAnimal),
    fFechas("HistPartos.FecCubricion", &N::cubricionDesde, &N::cubricionHasta),
    fFechas("HistPartos.FecAborto", &N::abortoDesde, &N::abortoHasta),
    fFechas("HistPartos.FecControl", &N::controlDesde, &N::controlHasta),
    fIgual("HistPartos.TipoCubricion", &N::tipoCubricion),
    fContiene("HistPartos.Macho", &N::macho),
};
// The filters both the dam tree and its prints select on.
using M = clsFiltroMadres;
// The weaning dates are handled apart from this table: the screen compares them with
// LinMadres.FecDestete and the print with LinMadres.FecNac.
const CampoFiltro<M> kCamposMadres[] = {
    fContiene("CabMadres.Codigo", &M::codigo),
    fFechas("CabMadres.FechaNac", &M::nacDesde, &M::nacHasta),
    fIgual("CabMadres.NumAbre", &M::numAbre),
    fIgual("CabMadres.Raza", &M::raza),
    fIgual("CabMadres.DSOA", &M::dsoa),
    fFechas("CabMadres.FecAlta", &M::altaDesde, &M::altaHasta),
    fIgual("CabMadres.Procedencia", &M::procedencia),
    fFechas("LinSanea.FecSanea", &M::saneaDesde, &M::saneaHasta),
    fFechas("LinPrima.FecPrima", &M::primaDesde, &M::primaHasta),
    fIgual("LinMadres.CodHijo", &M::codHijo),
    fIgual("LinMadres.Raza", &M::razaCria),
    fIgual("LinMadres.DSOA", &M::dsoaCria),
    fFechas("HistPartos.FecCubricion", &M::cubricionDesde, &M::cubricionHasta),
    fFechas("HistPartos.FecAborto", &M::abortoDesde, &M::abortoHasta),
    fFechas("HistPartos.FecControl", &M::controlDesde, &M::controlHasta),
    fFechas("HistPartos.FecParto", &M::partoDesde, &M::partoHasta),
    fIgual("HistPartos.TipoCubricion", &M::tipoCubricion),
    fContiene("HistPartos.Macho", &M::macho),
    fIgual("CabMadres.SerieLote", &M::serieLote),
    fIgual("CabMadres.RazaTrabajo", &M::razaTrabajo),
    fIgual("CabMadres.TipoAnimal", &M::tipoAnimal),
};

}  // namespace
// Declared outside the unnamed namespace because clsFormula calls it before its definition further
// down; a declaration inside would name a different, local function.
void pUneCondiciones(const QStringList& condiciones, QString& unidas);
namespace {
// ---- report formulas ----
// The conditions of a formula, joined as the prints want them: a blank, then " And " and each.
class clsFormula {
public:
    void pIgual(const QString& campo, const QString& valor) {
        // A value that is empty or only blanks adds no condition; otherwise it is compared without
        // its outer blanks.
        if (fLleno(valor)) m_partes << campo + S(" = ") + fEntreComillas(valor.trimmed());
    }
    void pContiene(const QString& campo, const QString& valor) {
        // The asterisks are the wildcards of the formula's Like. The value is not trimmed here, so
        // pCampos trims it before the call; a text of blanks would otherwise become a condition.
        if (!valor.isEmpty()) m_partes << campo + S(" Like ") + fEntreComillas(S("*") + valor + S("*"));
    }
    void pEntre(const QString& campo, const QDate& d, const QDate& h) {
        // Both days are needed: with only one of them valid the range adds nothing, not even a
        // one-sided limit.
        if (!d.isValid() || !h.isValid()) return;
        m_partes << S("(") + campo + S(" >= ") + fFechaCrystal(d) + S(" And ") + campo + S(" <= ") + fFechaCrystal(h) +
                        S(")");
    }
    // Takes the text as it is, without quoting or an emptiness test. A blank text would make
    // pUneCondiciones drop the parts that follow it.
    void pCondicion(const QString& texto) { m_partes << texto; }
    QString fTexto() const {
        QString r;
        pUneCondiciones(m_partes, r);
        return r;
    }

private:
    QStringList m_partes;
};

template <int N>
void pOpcion(const Opcion (&opciones)[N], int elegida, clsFormula& r) {
    // Inside this template N is the size of the table and hides the alias N of the suckler-cow
    // filter.
    if (elegida >= 0 && elegida < N) r.pCondicion(S(opciones[elegida].formula));
}
template <class F, int N>
void pCampos(const CampoFiltro<F> (&campos)[N], const F& f, clsFormula& r) {
    // The same table entries as on the screen, with the column put in braces as a report field:
    // CabMadres.Raza becomes {CabMadres.Raza}.
    for (const CampoFiltro<F>& e : campos) {
        const QString columna = S("{") + S(e.columna) + S("}");
        if (e.forma == Forma::Igual) r.pIgual(columna, f.*e.texto);
        else if (e.forma == Forma::Contiene) r.pContiene(columna, (f.*e.texto).trimmed());
        else r.pEntre(columna, f.*e.desde, f.*e.hasta);
    }
}

QString fFormatoImporte() {
    const QString f = gSesion().formatoImporte;
    // The session's format wins; the fixed one with two decimals serves only when the session has
    // none.
    return f.isEmpty() ? S("###,###,##0.00") : f;
}

// The sort fields of the dam listings: the order's fields on CabMadres, ascending.
bool fImprime(const QString& plantilla, const QString& formula, const QStringList& nombres, const QVariantList& valores,
              const QStringList& campos, QString& error, const QString& rutaExporta, const QStringList& formulas = {},
              const QVariantList& textos = {}) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\") + plantilla + S(".RPT");
    informe.pExportaPDF(rutaExporta);
    QStringList tablas;
    QVector<int> sentidos;
    // Table, field and direction are parallel lists, so one entry of each is added per sort field.
    // An empty `campos` leaves the three empty and asks for no sorting.
    for (int i = 0; i < campos.size(); ++i) {
        tablas << S("CabMadres");
        sentidos << 1;
    }
    informe.mFormula = formula;
    return informe.fnCRView(nombres, valores, error, tablas, campos, sentidos, formulas, textos);
}
}  // namespace

// ---- suckler-cow maintenance ----

void pUneCondiciones(const QStringList& condiciones, QString& unidas) {
    // The parts A and B give "  And A And B", and no parts give a single blank. The result can
    // thus follow a condition that is already there, and fFormulaConGranja relies on this
    // beginning.
    unidas = S(" ");
    for (const QString& c : condiciones) {
        // A blank entry ends the join instead of being skipped, so conditions placed after one are
        // left out.
        if (c.trimmed().isEmpty()) break;
        unidas += S(" And ") + c;
    }
}

// When this holds, the calving dates no longer select dams. They become the period of the
// fertility calculation, in which pDameSQLNodrizas looks for the dams present and the calves born.
bool fPeriodoCalculo(const clsFiltroNodrizas& f) {
    return f.soloCalculo && f.partoDesde.isValid() && f.partoHasta.isValid();
}

void pCondicionesNodrizas(const clsFiltroNodrizas& f, clsCondicionesConsulta& c) {
    c.mHoy = f.hoy;
    c.pContiene(S("CabMadres.Codigo"), f.codigo);
    c.pIgual(S("CabMadres.Lote"), f.lote);
    pCampos(kCamposNodrizas, f, c);
    // Other values, the empty one included, mean no condition on the sex.
    if (f.sexo == S("M") || f.sexo == S("H")) c.pCondicion(S(" CabMadres.Sexo = ? "), {f.sexo});
    c.pAnio(S("CabMadres.FecAlta"), f.anio);
    c.pMes(S("CabMadres.FecAlta"), f.mes);
    // Left out in calculation mode, because a dam that was present but did not calve in the period
    // must still count as a dam.
    if (!fPeriodoCalculo(f)) c.pEntreFechas(S("HistPartos.FecParto"), f.partoDesde, f.partoHasta);
    pOpcion(kCrias, f.crias, c);
    pOpcion(kPartos, f.partos, c);
    pOpcion(kCubri, f.cubri, c);
    pOpcion(kVida, f.vida, c);
    pOpcion(kTipo, f.tipo, c);
}

void pDameSQLNodrizas(const clsFiltroNodrizas& f, QString& sqlMadres, QVariantList& valoresMadres, QString& sqlCrias,
                      QVariantList& valoresCrias) {
    // One set of conditions feeds both statements, so the dams listed and the calves counted start
    // from the same filter.
    clsCondicionesConsulta c(gConFiches());
    pCondicionesNodrizas(f, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    const QString farm = fFarm();
    const QString base = S(" WHERE CabMadres.Codigo <> '' AND CabMadres.IdExp = ? ") + condiciones;

    // the dams present in the period: entered by its end, not left before its start
    QString presencia;
    QVariantList valoresPresencia, valoresParto;
    QString parto;
    if (fPeriodoCalculo(f)) {
        const QDate d = f.partoDesde, h = f.partoHasta;
        if (d.isValid() && h.isValid()) {
            // The day after the end is used with "<" so that an entry at any hour of the last day
            // counts. For 1 to 31 January a dam must have entered before 1 February and have no
            // exit, or one on 1 January or later.
            presencia = S(" AND CabMadres.FecAlta < ? AND (CabMadres.FechaBaja >= ? OR CabMadres.FechaBaja Is Null)");
            valoresPresencia = {h.addDays(1), d};
            parto = S(" AND HistPartos.FecParto >= ? AND HistPartos.FecParto < ?");
            valoresParto = {d, h.addDays(1)};
        }
    }
    // fLeeGridNodrizas reads these columns by position, 0 to 13, so a column added or moved here
    // has to be changed there too.
    const QString columnas = S("CabMadres.Codigo, CabMadres.FechaNac, CabMadres.Sexo, CabMadres.Raza, Razas.Nombre, "
                               "CabMadres.FecAlta, CabMadres.Procedencia, Procedencias.Nombre, CabMadres.DSOA, "
                               "CabMadres.NumAbre, CabMadres.FechaBaja, CabMadres.FecUltParto, CabMadres.CodAsoc1, "
                               "CabMadres.CodAsoc2");
    QString uniones = S(kUniones);
    // mid(6) cuts the leading " FROM " so that the joins can be put in parentheses and joined
    // further. Grouping by the same columns as are selected brings a dam with several calvings
    // down to one row.
    sqlMadres = S("SELECT ") + columnas + S(" FROM (") + uniones.mid(6) +
                S(") LEFT JOIN Razas ON Razas.Codigo = CabMadres.Raza"
                  " LEFT JOIN Procedencias ON Procedencias.Codigo = CabMadres.Procedencia") +
                base + presencia + S(" GROUP BY ") + columnas + S(" ORDER BY CabMadres.Codigo");
    // The values follow the order of the question marks: the farm first, then the filter, then the
    // dates of the period. The calf count has the same order with its own dates.
    valoresMadres = QVariantList{farm} + c.fValores() + valoresPresencia;
    sqlCrias = S("SELECT COUNT(LinMadres.Codigo)") + uniones + base + parto + S(" AND LinMadres.Codigo <> ''");
    valoresCrias = QVariantList{farm} + c.fValores() + valoresParto;
}

bool fLeeGridNodrizas(const QString& sql, const QVariantList& valores, const QDate& hoy, clsModeloReport& modelo,
                      QString& error, const std::function<void(int, int)>& progreso) {
    const QString macho = S("MACHO"), hembra = S("HEMBRA"), blanco = S(" ");
    const QString formato = S("dd/MM/yyyy");
    int leidas = 0;
    return fLeeFilasGrid(gConFiches(), sql, valores, modelo, CeldaNodriza::Total, CeldaNodriza::Marca, true, leidas,
                         error, progreso, [&](const clsLectorFilas& q, const clsModeloReport::Celdas& fila) {
        const auto texto = [&fila](int celda, const QString& s) { fila.pValor(celda, s); };
        const auto dia = [&](int celda, const QDate& d) {
            // The cell keeps the date itself as its value and the formatted day as its text; an
            // invalid date leaves both empty.
            fila.pValor(celda, d.isValid() ? QVariant(d) : QVariant());
            fila.pTexto(celda, d.isValid() ? d.toString(formato) : QString());
        };
        texto(CeldaNodriza::Codigo, q.fTexto(0));
        const QDate nacido = q.fFecha(1), alta = q.fFecha(5);
        dia(CeldaNodriza::FechaNac, nacido);
        // A null sex stays empty, "H" shows as HEMBRA, and any other stored value shows as MACHO.
        texto(CeldaNodriza::Sexo, q.fNulo(2) ? QString() : (q.fTextoComun(2).trimmed() == S("H") ? hembra : macho));
        // a code missing from its table shows alone, followed by a blank
        texto(CeldaNodriza::Raza, q.fNulo(3) ? QString() : q.fTextoComun(3).trimmed() + blanco + q.fTextoComun(4).trimmed());
        dia(CeldaNodriza::FechaAlta, alta);
        texto(CeldaNodriza::Procedencia,
              q.fNulo(6) ? QString() : q.fTextoComun(6).trimmed() + blanco + q.fTextoComun(7).trimmed());
        texto(CeldaNodriza::Guia, q.fTextoComun(8));
        texto(CeldaNodriza::NumAbre, q.fTextoComun(9));
        // The age in months up to `hoy`, cut to a whole number. It is 0 when either the birth or
        // the entry date is missing, although only the birth date enters the calculation.
        const int edad = nacido.isValid() && alta.isValid() ? int(fMesesEntre(hoy, nacido)) : 0;
        fila.pValor(CeldaNodriza::Edad, edad);
        fila.pTexto(CeldaNodriza::Edad, QString::number(edad));
        dia(CeldaNodriza::FechaBaja, q.fFecha(10));
        dia(CeldaNodriza::UltParto, q.fFecha(11));
        texto(CeldaNodriza::CodAsoc1, q.fTextoComun(12));
        texto(CeldaNodriza::CodAsoc2, q.fTextoComun(13));
    });
}

bool fCuentaCrias(const QString& sql, const QVariantList& valores, int& nacidos, QString& error) {
    nacidos = 0;
    QVector<QVariant> fila;
    bool hay = false;
    // A failed read returns false with the error, while a read that brings no row is a valid count
    // of 0.
    if (!gConFiches().fPrimeraFila(sql, valores, fila, hay)) {
        error = gConFiches().fUltimaDescripcion();
        return false;
    }
    nacidos = hay ? fila.value(0).toInt() : 0;
    return true;
}

void pTextosFertilidad(int madres, int nacidos, QString& indice, QString& textoNacidos, QString& textoMadres) {
    // Calves divided by dams: 45 calves from 50 dams give 0.9. The conversion to double avoids a
    // whole-number division, and the test keeps zero dams from being a divisor.
    indice = S("Indice de Fertilidad....: ") +
             (madres > 0 ? fFormatoNumero(double(nacidos) / madres, fFormatoImporte()) : S("0"));
    textoNacidos = S("Total Nacidos ") + QString::number(nacidos);
    textoMadres = S("Total Madres ") + QString::number(madres);
}

QString fFormulaNodrizas(const clsFiltroNodrizas& f) {
    clsFormula r;
    // the print takes the dam whose code equals the field
    r.pIgual(S("{CabMadres.Codigo}"), f.codigo);
    // From here on the parts mirror pCondicionesNodrizas, so a condition changed in one has to be
    // checked in the other, or the print and the list select different dams.
    pCampos(kCamposNodrizas, f, r);
    if (f.sexo == S("M") || f.sexo == S("H")) r.pIgual(S("{CabMadres.Sexo}"), f.sexo);
    if (f.anio > 0) r.pCondicion(S("Year({CabMadres.FecAlta}) = ") + QString::number(f.anio));
    if (f.mes > 0) r.pCondicion(S("Month({CabMadres.FecAlta}) = ") + QString::number(f.mes));
    // Follows the same rule as the list: in calculation mode the calving dates do not restrict the
    // dams.
    if (!fPeriodoCalculo(f)) r.pEntre(S("{HistPartos.FecParto}"), f.partoDesde, f.partoHasta);
    pOpcion(kCrias, f.crias, r);
    pOpcion(kPartos, f.partos, r);
    pOpcion(kCubri, f.cubri, r);
    pOpcion(kTipo, f.tipo, r);
    pOpcion(kVida, f.vida, r);
    return r.fTexto();
}

QStringList fOrdenesNodrizas() {
    // The position of each text is the `orden` that fCamposOrdenNodrizas expects, so both have to
    // be kept in the same sequence.
    return {S("Fecha de Alta"), S("Codigo"), S("F. Nacimiento"), S("Edad"), S("Nº Abreviado"), S("Cod Asoc 1º"),
            S("Cod Asoc 2º"), S("F. Ult. Parto")};
}

QStringList fCamposOrdenNodrizas(int orden) {
    switch (orden) {
    case 0: return {S("{CabMadres.FecAlta}"), S("{CabMadres.Codigo}")};
    case 2: return {S("{CabMadres.FechaNac}"), S("{CabMadres.FecAlta}"), S("{CabMadres.Codigo}")};
    case 3: return {S("{@Edad}"), S("{CabMadres.Codigo}")};
    case 4: return {S("{CabMadres.NumAbre}"), S("{CabMadres.Codigo}")};
    case 5: return {S("{CabMadres.CodAsoc1}"), S("{CabMadres.Codigo}")};
    case 6: return {S("{CabMadres.CodAsoc2}"), S("{CabMadres.Codigo}")};
    case 7: return {S("{CabMadres.FecUltParto}"), S("{CabMadres.Codigo}")};
    // Covers order 1, "Codigo", which has no case of its own, and also any number outside the
    // list.
    default: return {S("{CabMadres.cODIGO}"), S("{CabMadres.FecAlta}")};
    }
}

QString fFormulaConGranja(const QString& condiciones) {
    // The cut takes five characters. With no conditions the joined text is "  And
    // {CabMadres.IdExp} = ...", which leaves " {CabMadres.IdExp} = ..." for trimmed() to finish.
    // `condiciones` must therefore be empty or begin as pUneCondiciones leaves it; a bare formula
    // would lose its first characters.
    return (condiciones + S(" And {CabMadres.IdExp} = ") + fEntreComillas(fFarm())).mid(5).trimmed();
}

bool fImprimeNodrizas(const QString& condiciones, int orden, const QString& titulo, bool graficos, QString& error,
                      const QString& rutaExporta) {
    // the dam's line prints once however many calvings the joins bring: the template groups
    // the rows by the order's own fields, then by the dam
    QStringList campos = fCamposOrdenNodrizas(orden);
    QStringList claves;
    // Only the first two fields of the order become group keys. For order 2 these are the birth
    // and entry dates, while its third field, the code, still takes part in the sorting.
    for (int i = 0; i < 2; ++i) {
        const QString c = campos.value(i, S("{CabMadres.Codigo}"));
        // The age is a formula of the report and not a column, so the group key gets the
        // expression that computes it in place of its name.
        claves << (c == S("{@Edad}") ? S("Meses({CabMadres.FechaNac}, CurrentDate)") : c);
    }
    return fImprime(S("LNodrizas"), fFormulaConGranja(condiciones),
                    {S("Explotacion"), S("Titulo2"), S("Titulo"), S("Graficos")},
                    {gConfiguracion().NombreExplotacion.trimmed(), QString(), titulo, graficos ? S("S") : S("N")},
                    campos, error, rutaExporta, {S("Orden1"), S("Orden2")}, {claves[0], claves[1]});
}

bool fMediaMadresDia(const QDate& desde, const QDate& hasta, double& media, QString& error,
                     const std::function<void(int, int)>& progreso) {
    // the whole day: an entry at any time of it counts, an exit that day too
    static constexpr clsCuentaDia kCuentas[] = {
        {"SELECT COUNT(*) FROM CabMadres WHERE FecAlta < ? AND (FechaBaja >= ? OR FechaBaja Is Null)", true}};
    return fMediaPorDia(gConFiches(), desde, hasta, kCuentas, media, error, progreso);
}

bool fGeneraSaneamientos(const QVector<QPair<QString, QString>>& madres, const QDate& fecha, QString& error) {
    error.clear();
    clsConexionBD& con = gConFiches();
    const QString farm = fFarm();
    // Reads the connection's message at the moment of the failure, before another statement can
    // replace it.
    const auto falla = [&] {
        error = con.fUltimaDescripcion();
        return false;
    };
    // All the dams share this unit: a failure at any of them returns without confirming, so no
    // marks or rows are left for only part of the list.
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return falla();
    const QString marca = S("UPDATE CabMadres SET SaneamientoSN = 'S' WHERE Codigo = ? AND IdExp = ?");
    const QString existe =
        S("SELECT Codigo FROM LinSanea WHERE Codigo = ? AND FecSanea >= ? AND FecSanea < ? AND IdExp = ?");
    const QString inserta = S("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES (?, ?, ?, ?)");
    for (const auto& [codigo, numAbre] : madres) {
        // The mark is set even when the sanitation row already exists; only the insert below is
        // skipped in that case.
        if (!con.fSentencia(marca, {codigo, farm})) return falla();
        QVector<QVariant> fila;
        bool hay = false;
        // The range from `fecha` up to the next day also finds a row stored with a time of day. A
        // dam repeated in the list finds the row inserted on her first turn and gets no second
        // one.
        if (!con.fPrimeraFila(existe, {codigo, fecha, fecha.addDays(1), farm}, fila, hay)) return falla();
        if (hay) continue;
        if (!con.fSentencia(inserta, {codigo, numAbre, fecha, farm})) return falla();
    }
    return unidad.fConfirma() || falla();
}

// ---- dam query ----

void pCondicionesMadres(const clsFiltroMadres& f, clsCondicionesConsulta& c) {
    c.mHoy = f.hoy;
    pCampos(kCamposMadres, f, c);
    c.pEntreFechas(S("LinMadres.FecDestete"), f.desteteDesde, f.desteteHasta);
    // The typed ending is compared with the last four characters of the calf's code, so fewer than
    // four characters match only a code that is itself that short.
    c.pIgual(fDerecha4(S("LinMadres.CodHijo")), f.finCodHijo);
    // 0 stands for yes and 1 for no; any other number adds no condition. The premium below follows
    // the same pattern, and the sex, which is the calf's, takes 0 as "M" and 1 as "H".
    if (f.saneada == 0 || f.saneada == 1)
        c.pCondicion(S(" CabMadres.SaneamientoSN = ? "), {f.saneada == 0 ? S("S") : S("N")});
    if (f.prima == 0 || f.prima == 1) c.pCondicion(S(" CabMadres.PrimaSN = ? "), {f.prima == 0 ? S("S") : S("N")});
    if (f.sexo == 0 || f.sexo == 1) c.pCondicion(S(" LinMadres.Sexo = ? "), {f.sexo == 0 ? S("M") : S("H")});
    pOpcion(kCrias, f.crias, c);
    pOpcion(kVida, f.vida, c);
    pOpcion(kPartos, f.partos, c);
    pOpcion(kCubri, f.cubri, c);
    pOpcion(kTipo, f.tipo, c);
}

QString fFormulaMadres(const clsFiltroMadres& f) {
    clsFormula r;
    pCampos(kCamposMadres, f, r);
    // the calf dates select on the calves' birth dates in print
    r.pEntre(S("{LinMadres.FecNac}"), f.desteteDesde, f.desteteHasta);
    // The report's counterpart of fDerecha4.
    r.pIgual(S("Right({LinMadres.CodHijo},4)"), f.finCodHijo);
    if (f.saneada == 0 || f.saneada == 1) r.pIgual(S("{CabMadres.SaneamientoSN}"), f.saneada == 0 ? S("S") : S("N"));
    if (f.prima == 0 || f.prima == 1) r.pIgual(S("{CabMadres.PrimaSN}"), f.prima == 0 ? S("S") : S("N"));
    if (f.sexo == 0 || f.sexo == 1) r.pIgual(S("{LinMadres.Sexo}"), f.sexo == 0 ? S("M") : S("H"));
    pOpcion(kCrias, f.crias, r);
    pOpcion(kVida, f.vida, r);
    pOpcion(kPartos, f.partos, r);
    pOpcion(kCubri, f.cubri, r);
    pOpcion(kTipo, f.tipo, r);
    return r.fTexto();
}

bool fMesesSinParto(const clsFiltroMadres& f, double& desde, double& hasta) {
    // Both limits are needed. When one is missing the result is false and `desde` and `hasta` keep
    // the caller's values.
    if (!f.sinPartoDesde || !f.sinPartoHasta) return false;
    desde = *f.sinPartoDesde;
    hasta = *f.sinPartoHasta;
    return true;
}

void pDameSQLArbolMadres(const clsFiltroMadres& f, QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(gConFiches());
    pCondicionesMadres(f, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    const QString farm = fFarm();
    double desde = 0, hasta = 0;
    // Decides whether the statement has the two extra columns, 8 and 9. fLeeArbolMadres makes the
    // same test before reading them, so the two decisions must stay equal.
    const bool meses = fMesesSinParto(f, desde, hasta);
    // the dams the joined filter finds, each once, with her details, her census mark, her
    // latest calf and the birth date her latest history line holds (her age when she has no calf)
    sql = S("SELECT m.Codigo, m.FechaNac, m.Raza, r.Nombre, m.FecAlta, m.DSOA, m.FecUltParto, "
            "CASE WHEN EXISTS (SELECT 1 FROM Ganado g WHERE g.Codigo = m.Codigo AND g.IdExp = m.IdExp) THEN 1 ELSE 0 END") +
          (meses ? S(", (SELECT MAX(l.FecNac) FROM LinMadres l WHERE l.Codigo = m.Codigo AND l.IdExp = m.IdExp), "
                     "(SELECT h.FecNac FROM HistGana h WHERE h.Codigo = m.Codigo AND h.IdExp = m.IdExp "
                     "ORDER BY h.NumRegis DESC LIMIT 1)")
                 : QString()) +
          S(" FROM CabMadres m LEFT JOIN Razas r ON r.Codigo = m.Raza WHERE m.IdExp = ? AND m.Codigo IN "
            "(SELECT CabMadres.Codigo") +
          S(kUniones) + S(" WHERE CabMadres.Codigo <> '' AND CabMadres.IdExp = ? ") + condiciones +
          S(") ORDER BY m.Codigo");
    // The farm is bound twice, first for the outer query on the cards and then for the inner one,
    // whose filter values come after it.
    valores = QVariantList{farm, farm} + c.fValores();
}

bool fLeeArbolMadres(const clsFiltroMadres& f, QVector<clsMadreArbol>& madres, QString& error,
                     const std::function<void(int, int)>& progreso) {
    madres.clear();
    double desde = 0, hasta = 0;
    const bool meses = fMesesSinParto(f, desde, hasta);
    QString sql;
    QVariantList valores;
    pDameSQLArbolMadres(f, sql, valores);
    clsLectorFilas q(gConFiches(), sql, valores);
    if (!q.fValida()) {
        // On a false result the error is set; the check after the loop does the same for a read
        // that breaks off halfway, and the dams read until then remain in `madres`.
        error = q.fError();
        return false;
    }
    // A negative total is taken as 0, and the last progress call raises it to the rows read if it
    // was too low.
    const int total = qMax(0, q.fTotal());
    int leidas = 0;
    while (q.fSiguiente()) {
        ++leidas;
        // Reported every 200 rows. The rows are counted before the months test, so dams that are
        // then left out also move the progress forward.
        if (progreso && leidas % 200 == 0) progreso(leidas, total);
        if (meses) {
            // The latest calf's birth date comes first; without a calf, the dam's own birth date
            // from the history is used.
            const QDate ultima = q.fNulo(8) ? q.fFecha(9) : q.fFecha(8);
            // With limits 3 and 6, a dam whose last calf was born four months before `hoy` stays
            // and one at eight months is skipped. Without any date the months are 0, so she stays
            // only if the lower limit is 0 or less.
            const double n = ultima.isValid() ? fMesesEntre(f.hoy, ultima) : 0;
            if (n < desde || n > hasta) continue;
        }
        clsMadreArbol m;
        m.codigo = q.fTexto(0);
        m.fechaNac = q.fFecha(1);
        // The code only decides whether there is a breed; the text shown is the name from Razas,
        // column 3.
        m.raza = q.fNulo(2) ? QString() : q.fTextoComun(3);
        m.fechaAlta = q.fFecha(4);
        m.guia = q.fTexto(5);
        m.ultParto = q.fFecha(6);
        m.enCenso = q.fNumero(7) != 0;
        madres.append(m);
    }
    if (!q.fError().isEmpty()) {
        error = q.fError();
        return false;
    }
    if (progreso) progreso(leidas, qMax(total, leidas));
    return true;
}

bool fLeeCriasMadre(const clsFiltroMadres& f, const QString& madre, QVector<clsCriaMadre>& crias, QString& error) {
    crias.clear();
    clsCondicionesConsulta c(gConFiches());
    // The tree's own filter is applied again, so the calves shown under a dam are those that meet
    // it and not necessarily all of hers.
    pCondicionesMadres(f, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    const QString farm = fFarm();
    // DISTINCT is needed because the joins can repeat a calf, for instance through several
    // matching premium or sanitation rows.
    const QString sql =
        S("SELECT DISTINCT LinMadres.CodHijo, LinMadres.FecNac, LinMadres.Sexo, LinMadres.DSOA, RazaCria.Nombre, "
          "LinMadres.PesoNac, LinMadres.FecDestete, LinMadres.PesoDestete, "
          "CASE WHEN EXISTS (SELECT 1 FROM Ganado g WHERE g.Codigo = LinMadres.CodHijo AND g.IdExp = LinMadres.IdExp) "
          "THEN 1 ELSE 0 END FROM (") +
        S(kUniones).mid(6) + S(") LEFT JOIN Razas RazaCria ON RazaCria.Codigo = LinMadres.Raza") +
        S(" WHERE CabMadres.Codigo <> '' AND LinMadres.Codigo = ? ") + condiciones +
        S(" AND CabMadres.IdExp = ? ORDER BY LinMadres.FecNac DESC, LinMadres.CodHijo");
    // Here the farm's question mark stands after the conditions, unlike in the other statements,
    // so its value goes last.
    clsLectorFilas q(gConFiches(), sql, QVariantList{madre} + c.fValores() + QVariantList{farm});
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    while (q.fSiguiente()) {
        // A row without a calf code is not a calf to show.
        if (q.fNulo(0)) continue;
        clsCriaMadre r;
        r.codigo = q.fTexto(0);
        r.fechaNac = q.fFecha(1);
        r.sexo = q.fTexto(2);
        r.guia = q.fTexto(3);
        r.raza = q.fTexto(4);
        r.pesoNac = q.fNumero(5);
        r.fechaDestete = q.fFecha(6);
        r.pesoDestete = q.fNumero(7);
        r.enCenso = q.fNumero(8) != 0;
        crias.append(r);
    }
    // The loop ends both at the last row and on a failed read; the error text tells which, and the
    // calves already read stay in `crias`.
    if (!q.fError().isEmpty()) {
        error = q.fError();
        return false;
    }
    return true;
}

bool fImprimeMadres(int tipo, const clsFiltroMadres& f, QString& error, const QString& rutaExporta) {
    const QString formula = fFormulaConGranja(fFormulaMadres(f));
    // Type 1 prints the dam listing; every other number goes on to the calvings report.
    if (tipo == 1)
        return fImprime(S("LMadres"), formula, {S("Empresa"), S("Titulo"), S("Graficos")},
                        {gConfiguracion().NombreExplotacion.trimmed(), QString(), S("S")}, {S("{CAbMadres.Codigo}")},
                        error, rutaExporta);
    // The widest range, 0 to 9999 months, is passed when the filter does not give both limits,
    // since the report is handed the two values in any case.
    double desde = 0, hasta = 9999;
    if (!fMesesSinParto(f, desde, hasta)) {
        desde = 0;
        hasta = 9999;
    }
    return fImprime(S("LPartos"), formula, {S("Fecha"), S("EdadDesde"), S("EdadHasta"), S("Empresa")},
                    {QDate::currentDate().toString(S("dd/MM/yyyy")), desde, hasta, fFarm()}, {}, error, rutaExporta);
}

// The closing blank lets a selection be appended directly.
QString fAyudaCriasMadres() { return QStringLiteral("Select CodHijo, FecNac, Sexo, PrimaSN, DSOA, Raza From LinMadres "); }

QString fAyudaMachosPartos(const QString& explotacion) {
    // The comparison with the empty text also drops null males, because in SQL a null compared
    // with anything is not true.
    return QStringLiteral("Select Distinct Macho From HistPartos Where Macho <> '' And IdExp = ") + fEntreComillas(explotacion);
}
