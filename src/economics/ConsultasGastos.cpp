/*
 * Turns a filter on animals into SQL over the stay lines of HistGana, or over the census table
 * Ganado for profit, and turns the rows read into report rows. Three flows start from that filter:
 * the list of costs imputed to animals with the deletion of its rows, the cost structure by lot,
 * and the cost and profit of each animal. The criteria tables name columns through the aliases H,
 * B and G, so a query that uses them must declare those aliases. Values are bound and result
 * columns are read by position: SQL text, value list and column numbers have to change together.
 */
#include "economics/ConsultasGastos.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/EstructuraGastos.h"
#include "economics/clsConsulGastos.h"
#include "framework/CondicionesConsulta.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {
// An invalid date gives an empty text, so a missing exit or entry day shows as a blank and still
// works as part of a key.
QString fDia(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
// Falls back to a fixed text so that a failed operation never reports an empty error, which
// callers that test the text would take for success.
QString fErrorCon(const clsConexionBD& con) {
    const QString d = con.fUltimaDescripcion();
    return d.isEmpty() ? S("Error desconocido") : d;
}

// One class of imputed item: the table of its concepts, the table of the amounts stored per
// animal, and whether those amounts carry their own `Fecha`. The table names are pasted into the
// SQL as they stand, so they may only come from this fixed list.
struct clsClaseImputacion {
    const char* items;
    const char* imputaciones;
    bool fecha;
};
// Indexed by the numeric value of ClaseImputacion, so the rows must keep the order of that
// enumeration; a new class needs its row in the same position. The flag decides more than the
// layout: with it, an item is matched to a stay by its own day; without it, the entry day of the
// stay stands in.
const clsClaseImputacion kImputaciones[] = {
    {"GastoExtraordinario", "ImpGastExtra", true},  {"GastoComun", "ImpGastComun", false},
    {"GastoVariable", "ImpGastVari", false},         {"IngresosFecha", "ImporteIngresosFecha", true},
    {"IngresoConstante", "ImpIngresoConstante", false},
};
// A text bound as text, also when empty (a null text binds as NULL, which equals nothing).
QString fNoNulo(const QString& t) { return t.isNull() ? QString(QLatin1String("")) : t; }

// No range check: `k` must be a value that has a row in kImputaciones.
const clsClaseImputacion& fClase(ClaseImputacion k) { return kImputaciones[int(k)]; }

// One way of grouping the list: the caption shown, the column expression pasted into SELECT, GROUP
// BY and ORDER BY, and whether the value read is a date, which has to be formatted as a day and
// not taken as text.
struct clsAgrupa {
    const char* caption;
    const char* columna;
    bool fecha;
};
// Indexed by AgrupaImputacion, in its order. The columns under L and T exist only when
// pDameSqlGastos joins Lotes and RazaTra, so a new grouping on another master also needs its join
// there.
const clsAgrupa kAgrupa[] = {{"LOTE", "H.SerieLote", false},
                             {"FECHA ALTA", "H.FechaAlta", true},
                             {"GUIA ALTA", "H.GuiaAlta", false},
                             {"CORRAL", "L.Nombre", false},
                             {"RAZA TRABAJO", "T.Nombre", false}};

const QColor kFondoCabecera(224, 224, 224), kTextoCabecera(21, 66, 139), kTextoSubgrupo(61, 92, 129);

// The text of a grouping value or date of the list.
QString fTextoValor(const clsLectorFilas& q, int c, bool fecha) {
    // Texts are trimmed because the result becomes part of the group key: values that differ only
    // in outer blanks then fall under one heading.
    return fecha ? fDia(q.fFecha(c)) : q.fTexto(c).trimmed();
}

using A = clsFiltroAnimalGastos;
// after the entry line's first fields, the rest of the entry line H and the exit line B of the stay
const clsCriterioGastos kCriterios[] = {
    fCriterioIgual(&A::clavControl, "H.ClavControl"),
    fCriterioFechas(&A::nacDesde, &A::nacHasta, "H.FecNac"),
    fCriterioFechas(&A::altaDesde, &A::altaHasta, "H.FechaAlta"),
    fCriterio(TipoCriterio::Sexo, "H.Sexo"),
    fCriterioIgual(&A::serieLote, "H.SerieLote"),
    fCriterio(TipoCriterio::AnioAlta, "H.FechaAlta"),
    fCriterio(TipoCriterio::MesAlta, "H.FechaAlta"),
    fCriterioIgual(&A::causaBaja, "B.CausaBaja"),
    fCriterioIgual(&A::destino, "B.Destino"),
    fCriterioIgual(&A::guiaBaja, "B.GuiaBaja"),
    fCriterioFechas(&A::bajaDesde, &A::bajaHasta, "B.FechaBaja"),
    fCriterio(TipoCriterio::AnioBaja, "B.FechaBaja"),
    fCriterio(TipoCriterio::MesBaja, "B.FechaBaja"),
};
// the profit query, after the entry line's first fields: the history's columns, and the
// census's where it has the criterion
const clsCriterioGastos kCriteriosBeneficio[] = {
    fCriterioIgual(&A::clavControl, "H.ClavControl", "G.ClavControl"),
    fCriterioFechas(&A::nacDesde, &A::nacHasta, "H.FecNac", "G.FechaNac"),
    fCriterioFechas(&A::altaDesde, &A::altaHasta, "H.FechaAlta", "G.FechaAlt"),
    fCriterio(TipoCriterio::Sexo, "H.Sexo", "G.Macho"),
    fCriterioIgual(&A::serieLote, "H.SerieLote", "G.SerieLote"),
    fCriterio(TipoCriterio::AnioAlta, "H.FechaAlta", "G.FechaAlt"),
    fCriterio(TipoCriterio::MesAlta, "H.FechaAlta", "G.FechaAlt"),
    fCriterioIgual(&A::causaBaja, "H.CausaBaja"),
    fCriterioIgual(&A::destino, "H.Destino"),
    fCriterioIgual(&A::guiaBaja, "H.GuiaBaja"),
    fCriterioFechas(&A::bajaDesde, &A::bajaHasta, "H.FechaBaja"),
    fCriterio(TipoCriterio::AnioBaja, "H.FechaBaja"),
    fCriterio(TipoCriterio::MesBaja, "H.FechaBaja"),
};
}  // namespace

// Adds conditions and their values to `c` together, which keeps them in marker order. Some
// criteria look at the exit line B, so the query must include fUnionLineaBaja; a condition of
// equality or range on B also leaves out animals that have no exit line, since their B columns are
// null.
void pCondicionesConsultaGastos(const clsFiltroConsultaGastos& f, clsCondicionesConsulta& c) {
    pCondicionesCriterios(kCriteriosLineaAlta, f.animal, c);
    pCondicionesCriterios(kCriterios, f.animal, c);
}

// For queries whose entry line is aliased H. Being a LEFT JOIN, it keeps the animals still
// present, with the B columns null, and callers read a null exit as "not left". A second exit line
// for the same code, farm and entry date would repeat the entry row and so count its animal twice.
QString fUnionLineaBaja() {
    // the exit line of the same stay: an animal that came back has one exit line per stay; the
    // stay's date is compared through COALESCE so the line is looked up by the code's index,
    // never by the entry date's (which a whole lot shares)
    return S(" LEFT JOIN HistGana B ON B.Codigo = H.Codigo AND B.IdExp = H.IdExp AND B.Alta_Baja = 'B'"
             " AND COALESCE(B.FechaAlta, B.FechaAlta) = H.FechaAlta");
}

bool fImputacionConFecha(ClaseImputacion k) { return fClase(k).fecha; }
QString fTablaImputacion(ClaseImputacion k) { return S(fClase(k).imputaciones); }
QString fCaptionAgrupa(AgrupaImputacion a) { return S(kAgrupa[int(a)].caption); }

// Builds one of two statements, by lot and amount or by animal, whose columns fLlenaImputaciones
// reads by number. In both, the filter's conditions stand before the farm's marker, which is why
// the farm is appended last to `valores`.
void pDameSqlGastos(const clsPeticionImputaciones& p, const clsConexionBD& con, const QString& farm, QString& sql,
                    QVariantList& valores) {
    const clsClaseImputacion& k = fClase(p.clase);
    const clsAgrupa& a = kAgrupa[int(p.agrupa)];
    clsCondicionesConsulta c(con);
    pCondicionesConsultaGastos(p.filtro, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    const QString grupo = S(a.columna);
    // The day the list sorts by and puts in its headings: the item's own for dated classes, the
    // entry day of the stay for the others.
    const QString fecha = k.fecha ? S("I.Fecha") : S("H.FechaAlta");
    const QString imp = S(k.imputaciones), items = S(k.items);
    // the masters (one row a code) joined where the list shows or groups by their names
    QString maestros;
    // The detail always shows the breed's name, so it needs T whatever the grouping; the summary
    // needs it only when grouped by breed. Leaving out an unused join saves a lookup per entry
    // line.
    if (!p.resumida || p.agrupa == AgrupaImputacion::RazaTrabajo)
        maestros += S(" LEFT JOIN RazaTra T ON T.Codigo = H.RazaTrabajo");
    if (p.agrupa == AgrupaImputacion::Corral) maestros += S(" LEFT JOIN Lotes L ON L.Codigo = H.NumLote");
    // a dated item belongs to the stay it falls in: an animal that came back has an entry line
    // per stay, and its item is listed under that stay's lot only
    const QString where = S(" WHERE H.Codigo IS NOT NULL AND H.Codigo <> ''") + condiciones +
                          S(" AND H.IdExp = ? AND H.Alta_Baja = 'A'") +
                          (k.fecha ? S(" AND ") + fCondicionEstancia(S("H"), S("I.Fecha")) : QString());
    // I.Importe is among the grouping columns, so the amounts inside one summary row are equal and
    // the total divided by the count gives back the amount per animal, which fEliminaImputacion
    // relies on. Three animals at 12.50 and two at 10.00 in one lot give two rows, 3 with 37.50
    // and 2 with 20.00, not one row of 5.
    if (p.resumida) {
        sql = S("SELECT H.IdExp, COUNT(*), H.SerieLote, ") + fecha + S(", I.Codigo, C.Nombre, SUM(I.Importe), ") + grupo +
              // the entry lines drive the read: each one's exit line and masters looked up once,
              // then its items found by the animal's code
              S(" FROM HistGana H") + fUnionLineaBaja() + maestros + S(" CROSS JOIN ") + imp + S(" I INNER JOIN ") + items +
              S(" C ON C.Codigo = I.Codigo AND C.IdExp = I.IdExp") + where +
              S(" AND I.NumIden = H.Codigo AND I.IdExp = H.IdExp GROUP BY H.IdExp, H.SerieLote, ") + grupo + S(", ") + fecha +
              S(", I.Codigo, C.Nombre, I.Importe ORDER BY ") + grupo + S(", ") + fecha +
              S(", I.Codigo, C.Nombre, H.SerieLote, I.Importe");
    } else {
        // The undated classes select NULL in the place of I.Fecha so that the later columns keep
        // their numbers in both cases. The sort begins with group, day and concept, as the block
        // headings need rows of one block to be adjacent.
        sql = S("SELECT H.IdExp, H.Codigo, H.SerieLote, H.FechaAlta, H.Sexo, T.Nombre, ") +
              (k.fecha ? S("I.Fecha") : S("NULL")) + S(", I.Codigo, C.Nombre, I.Importe, ") + grupo +
              S(" FROM HistGana H") + maestros + S(" INNER JOIN ") + imp +
              S(" I ON I.NumIden = H.Codigo AND I.IdExp = H.IdExp INNER JOIN ") + items +
              S(" C ON C.Codigo = I.Codigo AND C.IdExp = I.IdExp") + fUnionLineaBaja() + where + S(" ORDER BY ") + grupo +
              S(", ") + fecha + S(", I.Codigo, C.Nombre, ") + (k.fecha ? S("I.Fecha, ") : QString()) + S("H.Codigo");
    }
    // The filter's values first and the farm after them, the order of the markers in the WHERE
    // text; fCondicionEstancia adds no value here.
    valores = c.fValores();
    valores << farm;
}

namespace {
// The group key's column, last of both layouts, captioned with the grouping chosen.
void pAgrupaGastos(const clsPeticionImputaciones& p, clsModeloReport& m) {
    // Width 0 and not visible: the column exists only to hold the key the model groups by, and its
    // caption is what the user sees as the name of the grouping.
    m.fAnadeColumna(S("AGRUPADO ") + fCaptionAgrupa(p.agrupa), 0, false);
}

// The order of the columns must match the CeldaResumen and CeldaDetalle positions that the rows
// are filled by. Farm and concept stay hidden, yet they must exist, since the deletion of a row
// reads them back.
void pCreaColumnasGastos(const clsPeticionImputaciones& p, clsModeloReport& m) {
    constexpr Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;
    constexpr Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;

    const bool conFecha = fImputacionConFecha(p.clase);
    m.pBorraColumnas();
    // A width of 0 makes the column hidden; the others are scaled by 15, so 300 becomes 4500.
    const auto col = [&](const char* caption, int ancho, Qt::Alignment al = Qt::AlignLeft | Qt::AlignVCenter) {
        m.fAnadeColumna(S(caption), ancho * 15, ancho > 0, al);
    };
    if (p.resumida) {
        col("IDEXP", 0);
        col("NUM ANIMALES", 300);
        col("LOTE", 300);
        col(conFecha ? "FECHA GASTO" : "FECHA ALTA", 150, centro);
        col("GASTO", 0);
        col("IMPORTE", 150, derecha);
    } else {
        col("IDEXP", 0);
        col("CODIGO", 300);
        col("LOTE", 140);
        col("FECHA ALTA", 100, centro);
        col("SEXO", 40, centro);
        col("RAZA TRABAJO", 120);
        // Kept with width 0 for undated classes, so that the columns after it have the same
        // position in both cases.
        col("FECHA GASTO", conFecha ? 100 : 0, centro);
        col("GASTO", 0);
        col("IMPORTE", 80, derecha);
    }
    pAgrupaGastos(p, m);
}
}  // namespace

// Empties the model, reads the query row by row and writes a heading row each time the group key
// or the concept changes, followed by the data rows. `datos` counts data rows only, not headings.
// False leaves the model without rows and `error` filled.
bool fLlenaImputaciones(const clsPeticionImputaciones& p, clsModeloReport& m, int& datos, QString& error,
                        const std::function<void(int, int)>& progreso) {
    datos = 0;
    error.clear();
    m.pBorraFilas();
    // Grouping is switched off while the columns are replaced and the rows added, and set again at
    // the end on the last column of the new layout, whose position differs between summary and
    // detail.
    m.pAgrupa(-1);
    pCreaColumnasGastos(p, m);
    clsConexionBD& con = gConFiches();
    QString sql;
    QVariantList valores;
    pDameSqlGastos(p, con, fExplotacionGastos(), sql, valores);
    clsLectorFilas q(con, sql, valores);
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    const bool conFecha = fImputacionConFecha(p.clase);
    const bool grupoFecha = kAgrupa[int(p.agrupa)].fecha;
    const int ancho = p.resumida ? CeldaResumen::Total : CeldaDetalle::Total;
    const int celdaGasto = p.resumida ? CeldaResumen::Gasto : CeldaDetalle::Gasto;
    // The key is the last cell of both layouts, as pAgrupaGastos adds its column last.
    const int celdaClave = ancho - 1;
    const QString rotuloFecha = conFecha ? S("     FECHA GASTO: ") : S("     FECHA ALTA: ");
    clsEstiloCelda negrita;
    negrita.negrita = true;
    negrita.fondo = kFondoCabecera;
    negrita.texto = kTextoCabecera;
    // a block header row: the cost label in bold, and in the summary the count of animals
    const auto pAnadeCabeceraGasto = [&](const QString& clave, const QString& gasto) {
        QVector<QVariant> v(ancho);
        v[1] = gasto;
        v[celdaClave] = clave;
        const int f = m.fAnadeFila(v);
        m.pColorFila(f, kFondoCabecera, kTextoCabecera);
        m.pEstiloCelda(f, 1, negrita);
        if (p.resumida) m.pPonPrevia(f, S("Numero Animales: ") + QString::number(q.fNumero(1), 'f', 0));
    };
    // a data row of the layout, from the row read
    const auto pAnadeLineaGasto = [&](const QDate& fecha, const QString& clave, const QString& gasto) {
        QVector<QVariant> v(ancho);
        QVector<QString> t(ancho);
        const auto texto = [&](int celda, int c) {
            if (!q.fNulo(c)) v[celda] = q.fTexto(c);
        };
        const auto dia = [&](int celda, const QDate& d) {
            if (d.isValid()) {
                v[celda] = d;
                t[celda] = fDia(d);
            }
        };
        const auto importe = [&](int celda, int c) {
            if (q.fNulo(c)) return;
            v[celda] = q.fNumero(c);
            t[celda] = fTextoImporte(q.fNumero(c));
        };
        texto(0, 0);
        if (p.resumida) {
            v[CeldaResumen::NumAnimales] = qint64(q.fNumero(1));
            texto(CeldaResumen::Lote, 2);
            dia(CeldaResumen::Fecha, fecha);
            importe(CeldaResumen::Importe, 6);
        } else {
            texto(CeldaDetalle::Codigo, 1);
            texto(CeldaDetalle::Lote, 2);
            dia(CeldaDetalle::FechaAlta, q.fFecha(3));
            texto(CeldaDetalle::Sexo, 4);
            texto(CeldaDetalle::RazaTrabajo, 5);
            if (conFecha) dia(CeldaDetalle::FechaGasto, fecha);
            else v[CeldaDetalle::FechaGasto] = S("RELLENO");
            importe(CeldaDetalle::Importe, 9);
        }
        v[celdaGasto] = gasto;
        v[celdaClave] = clave;
        // Cells without a text of their own show their value as text; only days and amounts get a
        // special format above.
        for (int c = 0; c < ancho; ++c)
            if (t[c].isNull()) t[c] = v[c].toString();
        m.fAnadeFila(v, t);
    };
    // No real key can equal this start value, since each key contains the date label; the first
    // row therefore always opens a heading.
    QString claveAnterior = S("O"), gastoAnterior = S("O");
    // A negative total from the reader is taken as 0. Progress runs to total + 1, so reading the
    // last row does not yet show as finished; only the call after the loop reaches the end.
    const int total = qMax(0, q.fTotal());
    int leidas = 0;
    while (q.fSiguiente()) {
        ++leidas;
        if (progreso && leidas % 500 == 0) progreso(leidas, total + 1);
        // Positions in the two SELECT lists of pDameSqlGastos: group value, day and concept code,
        // with the concept's name right after its code. In the undated detail the day is column 3,
        // the entry date, because column 6 is NULL there.
        const int cGrupo = p.resumida ? 7 : 10;
        const int cFecha = p.resumida ? 3 : (conFecha ? 6 : 3);
        const int cCodigo = p.resumida ? 4 : 7;
        const QDate fecha = q.fFecha(cFecha);
        // The key joins group value and day, so one lot with two dates gives two groups. A lot 15
        // with an entry on 01/02/2020 gives "15     FECHA ALTA: 01/02/2020".
        const QString clave = fTextoValor(q, cGrupo, grupoFecha) + rotuloFecha + fDia(fecha);
        const QString gasto = q.fTexto(cCodigo) + S(" | ") + q.fTexto(cCodigo + 1);
        // Only the previous row is compared, which is enough because the query sorts by group,
        // day, code and name.
        if (clave != claveAnterior || gasto != gastoAnterior) {
            pAnadeCabeceraGasto(clave, gasto);
            claveAnterior = clave;
            gastoAnterior = gasto;
        }
        pAnadeLineaGasto(fecha, clave, gasto);
        ++datos;
    }
    // The loop ends in the same way at the last row and at a failed read, so the error is looked
    // at afterwards. The rows already added are dropped, since a partial list would look complete.
    if (!q.fError().isEmpty()) {
        error = q.fError();
        m.pBorraFilas();
        datos = 0;
        return false;
    }
    if (progreso) progreso(total + 1, total + 1);
    m.pAgrupa(celdaClave);
    return true;
}

// Relies on the data rows always holding at least the " | " separator in the concept cell, while
// headings leave it empty.
bool fEsCabeceraImputacion(const clsModeloReport& m, int fila, bool resumida) {
    return m.fTexto(fila, resumida ? CeldaResumen::Gasto : CeldaDetalle::Gasto).trimmed().isEmpty();
}

// Rebuilds from the cells of row `fila` what the row stands for (concept, farm, lot, amount per
// animal and day) and deletes the stored items that match. The animal's code is not part of the
// match, so from a detail row too the deletion reaches the animals of that lot with the same
// concept, amount and day; `borradas` tells how many rows went. `p` must be the request the model
// was filled with, as it decides which cells are read.
bool fEliminaImputacion(const clsPeticionImputaciones& p, const clsModeloReport& m, int fila, int& borradas,
                        QString& error) {
    borradas = 0;
    error.clear();
    const bool conFecha = fImputacionConFecha(p.clase);
    const int celdaGasto = p.resumida ? CeldaResumen::Gasto : CeldaDetalle::Gasto;
    const int celdaImporte = p.resumida ? CeldaResumen::Importe : CeldaDetalle::Importe;
    const int celdaFecha = p.resumida ? CeldaResumen::Fecha : (conFecha ? CeldaDetalle::FechaGasto : CeldaDetalle::FechaAlta);
    // The cell holds code, separator and name; its first four characters are taken as the code, so
    // this relies on codes of four characters. Cells 0 and 2 are farm and lot in both layouts.
    const QString codigo = m.fTexto(fila, celdaGasto).left(4);
    const QString farm = m.fTexto(fila, 0).trimmed();
    const QString lote = m.fTexto(fila, 2).trimmed();
    double importe = m.fValor(fila, celdaImporte).toDouble();
    // The summary holds the total of the row's animals, while the table holds one amount per
    // animal. A count of 0 gives 0 and avoids the division.
    if (p.resumida) {
        const double n = m.fValor(fila, CeldaResumen::NumAnimales).toDouble();
        importe = n != 0 ? importe / n : 0.0;
    }
    const QDate dia = m.fValor(fila, celdaFecha).toDate();
    // the per-animal amount of a summary row is a quotient: compared rounded to the amount
    // decimals, as a half-unit range either side
    const int decimales = qMax<int>(0, gConfiguracion().DecimalesImporte);
    const double unidad = std::pow(10.0, -decimales);
    // With two decimals the unit is 0.01: a row of 3 animals and 37.50 gives 12.50, and stored
    // amounts from 12.495 up to, but not including, 12.505 match. Equality would fail on the
    // binary remainders of the division.
    const double redondeado = std::round(importe / unidad) * unidad;
    const QString tabla = fTablaImputacion(p.clase);
    QString sql = S("DELETE FROM ") + tabla +
                  S(" WHERE Codigo = ? AND IdExp = ? AND Importe >= ? AND Importe < ?"
                    " AND NumIden IN (SELECT H.Codigo FROM HistGana H WHERE H.IdExp = ? AND COALESCE(H.SerieLote, '') = ?");
    // An empty lot is bound as an empty text, never as null, so that it equals the COALESCE of
    // lines without a lot.
    QVariantList valores = {codigo, farm, redondeado - unidad / 2, redondeado + unidad / 2, farm, fNoNulo(lote)};
    // Undated items take their day from the stay, so the day is tested inside the subquery; dated
    // items are tested on their own Fecha outside it. Each branch closes the parenthesis opened
    // above and adds its two days last. The range from the day to the next one also matches dates
    // stored with a time.
    if (!conFecha) {
        sql += S(" AND H.FechaAlta >= ? AND H.FechaAlta < ?)");
        valores << dia << dia.addDays(1);
    } else {
        // the items that fall in a stay of the lot, as the list shows them
        sql += S(" AND H.Alta_Baja = 'A' AND ") + fCondicionEstancia(S("H"), tabla + S(".Fecha")) +
               S(") AND Fecha >= ? AND Fecha < ?");
        valores << dia << dia.addDays(1);
    }
    clsConexionBD& con = gConFiches();
    UnidadTrabajo u(con);
    if (!u.fValida()) {
        error = fErrorCon(con);
        return false;
    }
    const clsMarcaTransaccion marca(u.fEsExterior());
    // The affected rows are counted before the commit. On failure the error is taken before the
    // rollback, while the connection's last description is still that of the failed step, and
    // `borradas` returns to 0 because nothing was kept.
    bool ok = con.fEjecuta(sql, valores);
    if (ok) {
        borradas = con.fFilasAfectadas();
        ok = u.fConfirma();
    }
    if (!ok) {
        error = fErrorCon(con);
        borradas = 0;
        u.pAnula();
    }
    return ok;
}

// ---- cost structure by lot ----

namespace {
// FROM and WHERE shared by the list of sub-groups and by the query of their animals. Both must
// select the same entry lines, or the figures would not correspond to the counts shown, so a
// change in the selection belongs here. The farm's value goes last, as its marker does.
QString fFuenteLotes(const clsFiltroConsultaGastos& f, const clsConexionBD& con, QVariantList& valores) {
    clsCondicionesConsulta c(con);
    pCondicionesConsultaGastos(f, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    valores = c.fValores();
    valores << fExplotacionGastos();
    return S(" FROM HistGana H LEFT JOIN RazaTra T ON T.Codigo = H.RazaTrabajo") + fUnionLineaBaja() +
           S(" WHERE H.Alta_Baja = 'A' AND H.Codigo IS NOT NULL AND H.Codigo <> ''") + condiciones + S(" AND H.IdExp = ?");
}
}  // namespace

// One element per combination of lot, entry date, sex, working breed and exit date; animals
// without an exit line form their own sub-group with an invalid `baja`. The order by lot and entry
// date matters to fMuestraEstructuraLote, which closes a lot when these change. On failure `filas`
// is left empty.
bool fLeeSubgruposLote(const clsFiltroConsultaGastos& f, QVector<clsSubgrupoLote>& filas, QString& error) {
    filas.clear();
    error.clear();
    clsConexionBD& con = gConFiches();
    QVariantList valores;
    const QString fuente = fFuenteLotes(f, con, valores);
    const QString sql = S("SELECT COUNT(*), H.SerieLote, H.FechaAlta, H.Sexo, T.Nombre, H.RazaTrabajo, B.FechaBaja") +
                        fuente +
                        S(" GROUP BY H.SerieLote, H.FechaAlta, H.Sexo, T.Nombre, H.RazaTrabajo, B.FechaBaja"
                          " ORDER BY H.SerieLote, H.FechaAlta, H.Sexo, T.Nombre, H.RazaTrabajo, B.FechaBaja");
    clsLectorFilas q(con, sql, valores);
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    while (q.fSiguiente()) {
        clsSubgrupoLote s;
        s.animales = int(q.fNumero(0));
        s.lote = q.fTexto(1).trimmed();
        s.alta = q.fFecha(2);
        s.sexo = q.fTexto(3).trimmed();
        s.razaNombre = q.fTexto(4).trimmed();
        s.razaCodigo = q.fTexto(5).trimmed();
        s.baja = q.fFecha(6);
        filas.append(s);
    }
    if (!q.fError().isEmpty()) {
        error = q.fError();
        filas.clear();
        return false;
    }
    return true;
}

// Those alive are the entries less deaths and other exits, two counts that do not overlap: 50
// entered, 30 exits and 2 deaths leave 18.
QString fCaptionLote(const QString& lote, const QDate& alta, const clsCuentasLote& c) {
    return S("Nº de Lote ") + lote + S(" con fecha de alta.: ") + fDia(alta) +
           S(" y un total de animales de entrada de .: ") + QString::number(c.entradas) + S(" sacrificacos ") +
           QString::number(c.bajas) + S(" muertos ") + QString::number(c.muertes) + S(" quedando vivos .: ") +
           QString::number(c.entradas - c.muertes - c.bajas);
}

// H is female and any other sex that is not empty is written as male; an empty one is left out. A
// missing breed is stated instead of omitted.
QString fPreviaSubgrupo(const clsSubgrupoLote& s, qint32 dias) {
    QString t;
    if (!s.sexo.isEmpty()) t += S(" De sexo ") + (s.sexo == QLatin1String("H") ? S("HEMBRA") : S("MACHO"));
    t += s.razaNombre.isEmpty() ? S(" y sin raza de trabajo") : S(" y raza de trabajo .: ") + s.razaNombre;
    return t + S(" con ") + QString::number(dias) + S(" días de cebo");
}

// Five columns, the first hidden: it carries the lot's caption on each sub-group row. The rows of
// fMuestraEstructuraLote are built with five cells to match.
void pColumnasEstructuraLote(clsModeloReport& m) {
    m.pBorraColumnas();
    m.fAnadeColumna(QString(), 0, false);
    for (const char* c : {"GRUPO", "SUBGRUPO", "DETALLE"}) m.fAnadeColumna(S(c), (QString::fromUtf8(c) == QLatin1String("DETALLE") ? 300 : 250) * 15);
    m.fAnadeColumna(S("IMPORTE"), 100 * 15, true, Qt::AlignRight | Qt::AlignVCenter);
}

namespace {
// The keys the statement's groups are read by: the lot, entry day, sex, working breed and exit
// day of an animal's stay, its texts compared as the back-end compares them (on the server
// without regard to case).
struct clsClavesLote {
    // True only when the back-end compares texts without regard to case; the keys built here then
    // fold case as well, so that a row read by one statement is found under the key made from
    // another.
    bool pliega = false;
    QString fTexto(const QString& t) const { return pliega ? t.toLower() : t; }
    // The separator is a control character, so the end of the lot cannot run into the number after
    // it. Lot L7 entered on 01/01/2000 gives L7, the separator and 2451545. Using the day number
    // drops any time of day.
    QString fLote(const QString& lote, const QDate& alta) const {
        return fTexto(lote) + QChar(0x1f) + QString::number(alta.toJulianDay());
    }
    QString fBaja(const QString& lote, const QDate& alta, const QDate& baja) const {
        return fLote(lote, alta) + QChar(0x1f) + QString::number(baja.toJulianDay());
    }
    // Without an entry day the key is empty. An animal still present leaves the last part empty,
    // which keeps it apart from those that left. The parts follow the order of the grouping
    // columns given to figuras.pLee in fMuestraEstructuraLote.
    QString fSubgrupo(const QString& lote, const QDate& alta, const QString& sexo, const QString& raza,
                      const QDate& baja) const {
        if (!alta.isValid()) return {};
        return fLote(lote, alta) + QChar(0x1f) + fTexto(sexo) + QChar(0x1f) + fTexto(raza) + QChar(0x1f) +
               (baja.isValid() ? QString::number(baja.toJulianDay()) : QString());
    }
};

// The counts of the lots entered from `desde` to `hasta`, by lot and entry day.
bool fCuentasLotes(const clsClavesLote& claves, const QDate& desde, const QDate& hasta,
                   QHash<QString, clsCuentasLote>& cuentas, QString& error) {
    cuentas.clear();
    error.clear();
    clsConexionBD& con = gConFiches();
    // every line of the lots and entry days, whatever the farm; an exit whose cause is missing
    // from Causas is neither an exit nor a death
    const QString sql =
        S("SELECT COALESCE(H.SerieLote, ''), H.FechaAlta, SUM(CASE WHEN H.Alta_Baja = 'A' THEN 1 ELSE 0 END),"
          " SUM(CASE WHEN H.Alta_Baja = 'B' AND K.Codigo IS NOT NULL AND COALESCE(K.EsMuerte, '') <> 'S' THEN 1 ELSE 0 END),"
          " SUM(CASE WHEN H.Alta_Baja = 'B' AND K.EsMuerte = 'S' THEN 1 ELSE 0 END)"
          " FROM HistGana H LEFT JOIN Causas K ON K.Codigo = H.CausaBaja"
          " WHERE H.FechaAlta >= ? AND H.FechaAlta < ? GROUP BY COALESCE(H.SerieLote, ''), H.FechaAlta");
    clsLectorFilas q(con, sql, {desde, hasta.addDays(1)});
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    while (q.fSiguiente()) {
        const QDate alta = q.fFecha(1);
        if (!alta.isValid()) continue;
        // Added up and not assigned: rows the database returns apart can share a key here, when
        // lots differ only in case on a back-end that folds it or when entry dates differ only in
        // their time.
        clsCuentasLote& c = cuentas[claves.fLote(q.fTexto(0), alta)];
        c.entradas += int(q.fNumero(2));
        c.bajas += int(q.fNumero(3));
        c.muertes += int(q.fNumero(4));
    }
    if (!q.fError().isEmpty()) {
        error = q.fError();
        cuentas.clear();
        return false;
    }
    return true;
}

// The exit cause's name of the first exit line (by sheet and register) of each lot, entry day
// and exit day, of the lots entered from `desde` to `hasta`, whatever the farm. False with the
// error when they cannot be read.
bool fCausasBajas(const clsClavesLote& claves, const QDate& desde, const QDate& hasta, QHash<QString, QString>& causas,
                  QString& error) {
    // The inner join leaves out exits whose cause is not in Causas; their key is then absent and
    // the caption shows no cause name.
    causas.clear();
    clsLectorFilas q(gConFiches(),
                     S("SELECT COALESCE(H.SerieLote, ''), H.FechaAlta, H.FechaBaja, K.Nombre FROM HistGana H"
                       " INNER JOIN Causas K ON K.Codigo = H.CausaBaja"
                       " WHERE H.Alta_Baja = 'B' AND H.FechaAlta >= ? AND H.FechaAlta < ? AND H.FechaBaja IS NOT NULL"
                       " ORDER BY H.NumHoja, H.NumRegis"),
                     {desde, hasta.addDays(1)});
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    while (q.fSiguiente()) {
        const QDate alta = q.fFecha(1), baja = q.fFecha(2);
        if (!alta.isValid() || !baja.isValid()) continue;
        const QString clave = claves.fBaja(q.fTexto(0), alta, baja);
        // Rows come by sheet and register, so the first name stored for a key stays and later exit
        // lines with another cause do not replace it.
        if (!causas.contains(clave)) causas.insert(clave, q.fTexto(3).trimmed());
    }
    if (!q.fError().isEmpty()) {
        error = q.fError();
        causas.clear();
        return false;
    }
    return true;
}
}  // namespace


// Reads the sub-groups, then the figures, counts and causes of all of them in a few passes, and
// only then writes the rows, looking each value up by key. This avoids queries per sub-group. The
// model gets a heading row per sub-group, followed by what the calculator writes through
// `melGrid`, and a total at each change of lot. `hoy` closes the stay of animals still present.
bool fMuestraEstructuraLote(const clsFiltroConsultaGastos& f, clsModeloReport& m, int& subgrupos, QString& error,
                            clsAvisos& avisos, const QDate& hoy, const std::function<void(int, int)>& progreso) {
    subgrupos = 0;
    m.pBorraFilas();
    QVector<clsSubgrupoLote> filas;
    if (!fLeeSubgruposLote(f, filas, error)) return false;
    clsConexionBD& con = gConFiches();
    const clsClavesLote claves{con.fMotor() == MotorBD::PostgreSQL};
    QVariantList valores;
    const QString fuente = fFuenteLotes(f, con, valores);
    // the animals: the entry line's columns, the exit line's date and guide, and 'B' for an
    // animal that left ('A' for one present) as the line the calculator reads; every sub-group's
    // figures read in one pass, grouped by lot, entry day, sex, working breed and exit day
    const QString consulta = S("SELECT H.Codigo, H.SerieLote, H.FechaAlta, H.Sexo, H.RazaTrabajo, H.IdExp, B.FechaBaja,"
                               " CASE WHEN B.Codigo IS NULL THEN 'A' ELSE 'B' END AS Alta_Baja, B.GuiaBaja") +
                             fuente;
    clsFigurasLotes figuras;
    QDate desde, hasta;
    bool conBajas = false;
    // Finds the span of entry days that covers the sub-groups, so that one range query serves
    // them. With entries on 01/03 and 15/05, lots entered in between are read too even if the
    // filter left them out; their keys are simply not looked up. No valid entry day means no read
    // at all.
    for (const clsSubgrupoLote& s : filas) {
        if (s.animales <= 0 || !s.alta.isValid()) continue;
        if (!desde.isValid() || s.alta < desde) desde = s.alta;
        if (!hasta.isValid() || s.alta > hasta) hasta = s.alta;
        conBajas = conBajas || s.baja.isValid();
    }
    QHash<QString, clsCuentasLote> cuentas;
    QHash<QString, QString> causas;
    if (desde.isValid()) {
        // The statement's columns are addressed through the alias Hist. The list of grouping
        // expressions and the lambda go together: value 0 is the lot, 1 the entry day, 2 the sex,
        // 3 the breed and 4 the exit day.
        figuras.pLee(clsSeleccionGastos::fCompuesta(consulta, valores, QString(), {}),
                     {S("COALESCE(Hist.SerieLote, '')"), S("Hist.FechaAlta"), S("COALESCE(Hist.Sexo, '')"),
                      S("COALESCE(Hist.RazaTrabajo, '')"), S("Hist.FechaBaja")},
                     [&claves](const QVariantList& v) {
                         return claves.fSubgrupo(v.value(0).toString(), fFechaDeValor(v.value(1)), v.value(2).toString(),
                                                 v.value(3).toString(), fFechaDeValor(v.value(4)));
                     });
        // counts or causes that cannot be read would give the captions wrong figures and names:
        // the run stops with the error
        if (!fCuentasLotes(claves, desde, hasta, cuentas, error) ||
            (conBajas && !fCausasBajas(claves, desde, hasta, causas, error))) {
            if (error.trimmed().isEmpty()) error = S("No se han podido leer los lotes");
            return false;
        }
    }
    clsConsulGastos calc;
    calc.dTotGastos = calc.dTotIngre = 0;
    calc.melGrid = &m;
    clsEstiloCelda negrita;
    negrita.negrita = true;
    clsEstiloCelda azul = negrita;
    azul.texto = kTextoSubgrupo;
    QString claveAnterior, loteAnterior;
    bool primero = true;
    int hecho = 0;
    for (const clsSubgrupoLote& s : filas) {
        if (progreso) progreso(++hecho, int(filas.size()) + 1);
        if (s.animales <= 0) continue;
        const QString lote = fNoNulo(s.lote);
        const QString caption = fCaptionLote(s.lote, s.alta, s.alta.isValid() ? cuentas.value(claves.fLote(lote, s.alta)) : clsCuentasLote());
        const QString clave = s.lote + fDia(s.alta);
        // Lot and entry day together make the block: the same lot number entered on another day
        // gets its own total. The previous lot's total is written before the sums return to 0,
        // since it closes the figures gathered so far.
        if (clave != claveAnterior) {
            if (!primero) calc.pPonTotalLote(loteAnterior);
            primero = false;
            claveAnterior = clave;
            loteAnterior = s.lote;
            calc.dTotGastos = calc.dTotIngre = 0;
        }
        // The days run to the exit, or to `hoy` for animals still present; the calculator gets
        // this same end date below, so the days shown and the costs cover one period.
        const QString fin = s.baja.isValid() ? fDia(s.baja) : fDia(hoy);
        const qint32 dias = fDiasEstancia(fDia(s.alta), fin);
        QVector<QVariant> v(5);
        v[0] = caption;
        if (s.baja.isValid()) {
            // a sub-group whose exit line is not found shows empty cause texts
            const QString causa = s.alta.isValid() ? causas.value(claves.fBaja(lote, s.alta, s.baja)) : QString();
            v[1] = S("Animales ") + causa + S(" ") + QString::number(s.animales);
            v[2] = S("Fecha de ") + causa + S(" ") + fDia(s.baja);
        } else {
            v[1] = S("Animales en vida ") + QString::number(s.animales);
            v[2] = QString();
        }
        v[3] = QString();
        v[4] = QString();
        const int cab = m.fAnadeFila(v);
        m.pEstiloCelda(cab, 0, negrita);
        m.pEstiloCelda(cab, 1, azul);
        m.pEstiloCelda(cab, 2, azul);
        m.pPonPrevia(cab, fPreviaSubgrupo(s, dias));
        ++subgrupos;

        // The calculator keeps its state between sub-groups, so period and number of animals must
        // be set before each call. The key must be made from the same parts as in the read above,
        // with null texts turned into empty ones, or the figures would not be found.
        calc.mFecFin = fin;
        calc.mFecIni = fDia(s.alta);
        calc.iTotAnimales = s.animales;
        qint16 iIni = 0;
        calc.pEstadoActualEstructuraGastosMasiva(
            figuras, claves.fSubgrupo(lote, s.alta, fNoNulo(s.sexo), fNoNulo(s.razaCodigo), s.baja), caption, iIni);
    }
    // every lot's totals carry its own code
    if (!primero) calc.pPonTotalLote(loteAnterior);
    avisos.pAnade(calc.fAvisos());
    if (progreso) progreso(int(filas.size()) + 1, int(filas.size()) + 1);
    return true;
}

// ---- cost and profit per animal ----

namespace {
// The query's conditions: one per filled criterion, on the census's columns or the history's.
void pArmaConsulta(const clsFiltroBeneficios& f, clsCondicionesConsulta& c) {
    pCondicionesCriterios(kCriteriosLineaAlta, f.animal, c, !f.historico);
    pCondicionesCriterios(kCriteriosBeneficio, f.animal, c, !f.historico);
}
}  // namespace

// Both statements return the same seven columns in the same order (code, breed, sex, entry, exit,
// purchase price, transport), so fLeeBeneficios reads them by position without asking which ran.
// Here the farm's marker comes before the conditions, so its value goes first, the reverse of the
// cost list.
void pSQLBeneficios(const clsFiltroBeneficios& f, const clsConexionBD& con, const QString& farm, QString& sql,
                    QVariantList& valores) {
    const bool h = f.historico;
    clsCondicionesConsulta c(con);
    pArmaConsulta(f, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    if (h) {
        // the exit lines: the line of a stay that carries its exit date
        sql = S("SELECT H.Codigo, H.Raza, H.Sexo, H.FechaAlta, H.FechaBaja, H.PrecioCompra, H.Transporte"
                " FROM HistGana H LEFT JOIN Razas R ON R.Codigo = H.Raza"
                " WHERE H.Alta_Baja = 'B' AND H.IdExp = ?") +
              // an animal's latest exit line first (its first line is the one read): of two exits
              // on one day, the later stay's
              condiciones + S(" ORDER BY H.Codigo, (H.FechaBaja IS NULL), H.FechaBaja DESC, H.FechaAlta DESC, "
                              "H.NumHoja DESC, H.NumRegis DESC");
    } else {
        sql = S("SELECT G.Codigo, ") + fConcatenaSQL(con, {S("G.Raza"), S("' '"), S("R.Nombre")}) +
              S(", G.Macho, G.FechaAlt, G.FechaBaj, G.PrecioCompra, G.Transporte"
                " FROM Ganado G LEFT JOIN Razas R ON R.Codigo = G.Raza WHERE G.IdExp = ?") +
              condiciones + S(" ORDER BY G.Codigo");
    }
    valores = {farm};
    valores += c.fValores();
}

// The percentage is the margin on the sale: sold at 200 with a cost of 150 gives 50 and 25 %; with
// a cost of 250 it gives -50 and -25 %. A sale of 0 would divide by zero and is given as -100.
// `venta` and `coste` must be set before the call.
void pPonBeneficio(clsBeneficioAnimal& b) {
    b.beneficio = b.venta - b.coste;
    b.porcentaje = b.venta == 0 ? -100.0 : 100.0 - b.coste * 100.0 / b.venta;
}

// Adds one line per animal to `lineas`, which is not emptied here, and skips codes already in
// `vistos`; a caller that passes the same set to several calls gets each animal once, from the
// call that found it first. An error returns before any line is added.
bool fLeeBeneficios(const clsFiltroBeneficios& f, QSet<QString>& vistos, QVector<clsBeneficioAnimal>& lineas,
                    QString& error, const QDate& hoy, const std::function<void(int, int)>& progreso) {
    error.clear();
    clsConexionBD& con = gConFiches();
    QString sql;
    QVariantList valores;
    pSQLBeneficios(f, con, fExplotacionGastos(), sql, valores);
    QVector<QVector<QVariant>> filas;
    {
        clsLectorFilas q(con, sql, valores);
        if (!q.fValida()) {
            error = q.fError();
            return false;
        }
        while (q.fSiguiente()) {
            QVector<QVariant> v(7);
            for (int c = 0; c < 7; ++c) v[c] = q.fValor(c);
            filas.append(v);
        }
        if (!q.fError().isEmpty()) {
            error = q.fError();
            return false;
        }
    }
    // every animal's figures read in one pass over the animals read, one read per kind of figure
    clsCifrasAnimales cifras;
    // Daily costs have one kind for the history and another for the census; the remaining kinds
    // are common to both searches.
    const int clases = clsCifrasAnimales::Compra | clsCifrasAnimales::Comun | clsCifrasAnimales::Extra |
                       clsCifrasAnimales::Venta |
                       (f.historico ? clsCifrasAnimales::DiariosHistor : clsCifrasAnimales::Diarios);
    QStringList codigos;
    for (const QVector<QVariant>& v : filas)
        if (!v[0].isNull()) codigos.append(v[0].toString());
    if (!filas.isEmpty() && !cifras.fLee(codigos, clases, error)) return false;
    int hecho = 0;
    for (const QVector<QVariant>& v : filas) {
        if (progreso) progreso(++hecho, int(filas.size()));
        if (v[0].isNull()) continue;
        const QString codigo = v[0].toString().trimmed();
        // The query's order puts an animal's latest exit first, so keeping the first row seen is
        // what selects that stay; without the order an older one could be listed.
        if (codigo.isEmpty() || vistos.contains(codigo)) continue;
        vistos.insert(codigo);
        clsBeneficioAnimal b;  // every figure starts at 0
        b.codigo = codigo;
        b.raza = v[1].toString().trimmed();
        b.sexo = v[2].toString().trimmed();
        b.alta = v[3].toDate();
        b.baja = v[4].toDate();
        // Price and transport as the line itself holds them, null counted as 0. The total cost
        // below does not use this figure: it takes purchase and transport from the figures read.
        b.inicial = (v[5].isNull() ? 0.0 : v[5].toDouble()) + (v[6].isNull() ? 0.0 : v[6].toDouble());
        // Entry and end day select the stay to be costed: the exit day in the history, `hoy` for
        // an animal of the census.
        const clsCifrasAnimal c = cifras.fCifras(codigo, b.alta, f.historico ? b.baja : hoy, f.historico);
        b.dias = c.dias;
        b.comun = c.comun;
        b.variable = c.variable;
        b.extra = c.extra;
        b.venta = c.venta;
        // the calculator's total: the stay's purchase and transport, then its figures
        b.coste = c.compra + c.transporte + b.comun + b.variable + b.extra;
        pPonBeneficio(b);
        lineas.append(b);
    }
    return true;
}

// Each row of `filas` must bring its thirteen values in the order of this list, in which the
// percentage stands before the total profit and the sex comes last. The count passed on must
// follow the list if a field is added. Dates go in as texts of up to ten characters, the length of
// dd/MM/yyyy.
bool fLlenaTempBenef(const QVector<QVector<QVariant>>& filas, QString& error, const QString& tabla) {
    static const clsCampoTrabajo campos[] = {
        {"Codigo", TipoJet::Texto, 20},     {"Raza", TipoJet::Texto, 50},        {"FechaAlta", TipoJet::Texto, 10},
        {"FechaBaja", TipoJet::Texto, 10},  {"CosteInicial", TipoJet::Doble, 0}, {"CosteComun", TipoJet::Doble, 0},
        {"DiasExplota", TipoJet::Doble, 0}, {"CosteVari", TipoJet::Doble, 0},    {"CosteExtra", TipoJet::Doble, 0},
        {"ImpVenta", TipoJet::Doble, 0},    {"PorcenBene", TipoJet::Doble, 0},   {"TotalBene", TipoJet::Doble, 0},
        {"Sexo", TipoJet::Texto, 1}};
    return fLlenaTablaTrabajo(tabla, campos, 13, filas, error);
}
