/*
 * Turns the animal filter into one bound query, reads its rows into the grid's model and a hash by
 * code, and later gives back the codes still ticked. The query and the reader depend on each
 * other: the ORDER BY puts the wanted line of each animal first, and the reader keeps the first
 * row of each code and skips the rest. The reader also takes columns by position, so a change to
 * the SELECT list must be matched there. The model and the hash are filled together and emptied
 * together on failure.
 */
#include "economics/SeleccionGastos.h"

#include <QSet>

#include "common/Globales.h"
#include "economics/clsConsulGastos.h"
#include "framework/CondicionesConsulta.h"
#include "framework/TextosRepetidos.h"
#include "platform/DialectoSQL.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

// code + ' ' + name, Null when either is (the grid then shows nothing).
QString fCodigoNombre(const clsConexionBD& con, const char* codigo, const char* nombre) {
    return fConcatenaSQL(con, {S(codigo), S("' '"), S(nombre)});
}
}  // namespace

namespace {
using A = clsFiltroAnimalGastos;
// after the entry line's first fields
const clsCriterioGastos kCriterios[] = {
    fCriterioIgual(&A::clavControl, "H.ClavControl"),
    fCriterioFechas(&A::nacDesde, &A::nacHasta, "H.FecNac"),
    fCriterioFechas(&A::altaDesde, &A::altaHasta, "H.FechaAlta"),
    fCriterioIgual(&A::destino, "H.Destino"),
    fCriterioIgual(&A::causaBaja, "H.CausaBaja"),
    fCriterioFechas(&A::bajaDesde, &A::bajaHasta, "H.FechaBaja"),
    fCriterioIgual(&A::guiaBaja, "H.GuiaBaja"),
    fCriterioIgual(&A::serieLote, "H.SerieLote"),
    fCriterio(TipoCriterio::Sexo, "H.Sexo"),
    fCriterio(TipoCriterio::AnioAlta, "H.FechaAlta"),
    fCriterio(TipoCriterio::MesAlta, "H.FechaAlta"),
    fCriterio(TipoCriterio::AnioBaja, "H.FechaBaja"),
    fCriterio(TipoCriterio::MesBaja, "H.FechaBaja"),
};
}  // namespace

// Both criteria tables add to the same `c`, so the order of these calls is the order of the
// conditions. The day is set first, before any criterion is added.
void pCondicionesGastos(const clsFiltroGastos& f, clsCondicionesConsulta& c) {
    c.mHoy = f.hoy;
    pCondicionesCriterios(kCriteriosLineaAlta, f.animal, c);
    pCondicionesCriterios(kCriterios, f.animal, c);
}

void pSQLSeleccionGastos(const clsFiltroGastos& f, const clsConexionBD& con, const QString& farm, QString& sql,
                         QVariantList& valores) {
    clsCondicionesConsulta c(con);
    pCondicionesGastos(f, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    // History takes exit lines and does not look at Ganado, so an animal that left and came back
    // can be listed in both modes. Census needs an entry line and a Ganado row with the same code
    // and farm.
    const QString modo =
        f.historico ? S(" AND H.Alta_Baja = 'B'")
                    : S(" AND H.Alta_Baja = 'A' AND EXISTS (SELECT 1 FROM Ganado G WHERE G.Codigo = H.Codigo AND "
                        "G.IdExp = H.IdExp)");
    // the line the rule takes comes first among the animal's: the latest entry (census) or the
    // latest exit (history), lines without that date last
    const QString fecha = f.historico ? S("H.FechaBaja") : S("H.FechaAlta");
    // The left joins keep an animal whose breed, origin or cause has no match. In the ORDER BY,
    // the IS NULL test sorts dated lines ahead of undated ones, then the latest date wins, then
    // the highest NumRegis on a tie. With entries on 01/03/2020 and 05/06/2023, the 2023 line
    // comes first and is the one kept.
    sql = S("SELECT H.Codigo, H.FecNac, H.Sexo, ") + fCodigoNombre(con, "H.Raza", "R.Nombre") + S(", H.FechaAlta, ") +
          fCodigoNombre(con, "H.Procedencia", "P.Nombre") + S(", ") + fCodigoNombre(con, "H.CausaAlta", "K.Nombre") +
          S(", H.GuiaAlta, H.NumAbre, H.FechaBaja, H.GuiaBaja, H.NumLote"
            " FROM HistGana H LEFT JOIN Razas R ON R.Codigo = H.Raza"
            " LEFT JOIN Procedencias P ON P.Codigo = H.Procedencia"
            " LEFT JOIN Causas K ON K.Codigo = H.CausaAlta"
            " WHERE H.Codigo IS NOT NULL AND H.Codigo <> ''") +
          modo + condiciones + S(" AND H.IdExp = ? ORDER BY H.Codigo, (") + fecha + S(" IS NULL), ") + fecha +
          S(" DESC, H.NumRegis DESC");
    valores = c.fValores();
    // The farm's placeholder stands after the conditions in the text, so its value must be
    // appended after theirs.
    valores << farm;
}

bool fLlenaSeleccionGastos(const clsFiltroGastos& f, clsModeloReport& modelo, QHash<QString, clsLineaGastos>& lineas,
                           QString& error, const std::function<void(int, int)>& progreso) {
    modelo.pBorraFilas();
    lineas.clear();
    error.clear();
    clsConexionBD& con = gConFiches();
    QString sql;
    QVariantList valores;
    pSQLSeleccionGastos(f, con, fExplotacionGastos(), sql, valores);
    clsLectorFilas q(con, sql, valores);
    // At this point the model and the hash are already empty and pInicia has not run, so there is
    // nothing to discard.
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    // This counts rows, not animals, and a negative count is taken as 0. It only sizes the hash
    // and feeds the progress call.
    const int total = qMax(0, q.fTotal());
    const QString macho = S("MACHO"), hembra = S("HEMBRA"), marca = S("1");
    clsTextosRepetidos textos;
    lineas.reserve(total);
    modelo.pInicia();
    int leidas = 0;
    while (q.fSiguiente()) {
        // Counted before any row is skipped, so progress follows the rows read even when many
        // belong to animals already taken.
        ++leidas;
        if (progreso && leidas % 500 == 0) progreso(leidas, total);
        if (q.fNulo(0)) continue;
        const QString codigo = q.fTexto(0).trimmed();
        if (codigo.isEmpty() || lineas.contains(codigo)) continue;  // the animal's first line only
        const clsModeloReport::Celdas fila = modelo.fNuevaFila(CeldaGastos::Total);
        // The cell keeps the code as stored while the hash key is trimmed. Code that goes from a
        // cell to `lineas` must trim first, as fCodigosMarcados does.
        fila.pValor(CeldaGastos::Codigo, q.fTexto(0));
        const QDate nacido = textos.fPonDia(fila, CeldaGastos::FechaNac, q.fFecha(1));
        if (!q.fNulo(2)) {
            const QString sexo = q.fTextoComun(2).trimmed();
            // Only H gives HEMBRA, and other non-blank text gives MACHO. A Null or blank sex
            // leaves the cell unset.
            if (!sexo.isEmpty()) fila.pValor(CeldaGastos::Sexo, sexo == QLatin1String("H") ? hembra : macho);
        }
        fila.pValor(CeldaGastos::Raza, q.fTextoComun(3));
        const QDate alta = textos.fPonDia(fila, CeldaGastos::FechaAlta, q.fFecha(4));
        fila.pValor(CeldaGastos::Procedencia, q.fTextoComun(5));
        fila.pValor(CeldaGastos::Causa, q.fTextoComun(6));
        fila.pValor(CeldaGastos::GuiaAlta, q.fTextoComun(7));
        fila.pValor(CeldaGastos::NumAbre, q.fTexto(8));
        // The age runs from birth to the filter's day, not to the entry date, yet it is 0 unless
        // both birth and entry dates are valid.
        const int edad = nacido.isValid() && alta.isValid() ? fMeses(nacido, f.hoy) : 0;
        textos.pPonEntero(fila, CeldaGastos::Edad, edad);
        fila.pValor(CeldaGastos::Marca, true);
        // The tick has a value and a shown text. fCodigosMarcados reads the value, so the text
        // alone does not select a record.
        fila.pTexto(CeldaGastos::Marca, marca);
        const QDate baja = q.fFecha(9);
        // This insertion is also what marks the animal as seen for the `contains` test above.
        clsLineaGastos& linea = lineas[codigo];
        linea.guiaAlta = q.fTextoComun(7).trimmed();
        linea.guiaBaja = q.fTextoComun(10).trimmed();
        if (alta.isValid()) linea.fechaAlta = textos.fDia(alta);
        if (baja.isValid()) linea.fechaBaja = textos.fDia(baja);
        linea.corral = q.fTextoComun(11).trimmed();
    }
    // The loop ends the same way at the last row and on a read failure, so the error text tells
    // them apart. A partial list is dropped whole.
    if (!q.fError().isEmpty()) {
        error = q.fError();
        modelo.pDescarta();
        lineas.clear();
        return false;
    }
    modelo.pPuebla();
    // Keeps the final total from falling below the rows read: a count of 0 with 1200 rows read
    // reports 1200 of 1200.
    if (progreso) progreso(leidas, qMax(total, leidas));
    return true;
}

QStringList fCodigosMarcados(const clsModeloReport& m) {
    QStringList r;
    for (int fila : m.fFilasOrdenadas())
        if (m.fValor(fila, CeldaGastos::Marca).toBool()) {
            const QString codigo = m.fTexto(fila, CeldaGastos::Codigo).trimmed();
            if (!codigo.isEmpty()) r << codigo;
        }
    return r;
}
