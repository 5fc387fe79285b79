/*
 * Turns one filter into a bound query for the grid and into a selection formula for the printed
 * listing, then loads the query's rows into the grid model. The ticked rows are read back as
 * treatment keys, which the delete and the mass change bind in their statements. Codes and names
 * share one cell, so the loading and the reading back must agree on the separator. Both writers
 * open a unit of work on the gConFiches connection, confirm it only after the last statement, and
 * pass the outcome to fCierraUnidad.
 */
#include "health/treatments/MaestroTratamientos.h"

#include <QSet>

#include "common/DBAccess.h"
#include "common/Rutinas.h"
#include "framework/ColumnasModelo.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "health/treatments/FichaTratamiento.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "common/Globales.h"
#include "platform/TextoFuente.h"

namespace {

namespace C = CeldaTratamiento;
// Joins a code to its name in one cell. fFilasMarcadas cuts at its first occurrence to get the
// medicine's code back, so a code must not contain it.
const QString kSeparador = S(" | ");

// A withdrawal date as the column takes it: null for none.
QVariant fValorFechaSupresion(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

}  // namespace

// Position ties each text to its CambioTratamiento value: counting from 0, text 5 is the purchase
// date, as FechaAdquisicion is in the enum. A column added to one must go in the same place in the
// other.
QStringList fTextosCambioTratamiento() {
    return {S("Medicamento"), S("FechaTratamiento"), S("Cantidad"), S("NumReceta"), S("FechaFinTrata"),
            S("Fecha Adquisición"), S("Naturaleza"), S("Proveedor")};
}

// The SQL text and the values are built together and must stay in step, as each mark is bound by
// position. fFormulaTratamientos expresses the same filter for the listing, so a condition changed
// here has to change there too, or grid and print will show different rows.
void pConsultaTratamientos(const tFiltroTratamientos& f, QString& sql, QVariantList& valores) {
    clsConexionBD& con = gConFiches();
    clsCondicionesConsulta c(con);
    c.pIgual(S("Tratamientos.NumIden"), f.numIden.trimmed());
    c.pEntreFechas(S("Tratamientos.FechaTratamiento"), f.desde, f.hasta);
    c.pIgual(S("Tratamientos.NumReceta"), f.receta.trimmed());
    c.pIgual(S("Tratamientos.Medicamento"), f.medicamento.trimmed());
    c.pIgual(S("Tratamientos.Naturaleza"), f.naturaleza.trimmed());
    c.pIgual(S("Tratamientos.Proveedor"), f.proveedor.trimmed());
    // Compares the last four characters of the identifier: ES0812345678 has 12, so SUBSTR starts
    // at 9 and gives 5678. One of four characters or fewer is compared whole. A typed text longer
    // than four therefore matches nothing.
    if (!f.abreviado.trimmed().isEmpty())
        c.pCondicion(S("(CASE WHEN LENGTH(Tratamientos.NumIden) > 4 THEN SUBSTR(Tratamientos.NumIden, "
                       "LENGTH(Tratamientos.NumIden) - 3) ELSE Tratamientos.NumIden END) = ?"),
                     {f.abreviado.trimmed()});
    c.pEntreFechas(S("HistGana.FechaAlta"), f.altaDesde, f.altaHasta);
    c.pEntreFechas(S("Tratamientos.FechaFintrata"), f.finDesde, f.finHasta);
    QString unidas;
    c.pUneCondiciones(unidas);
    // An animal with several entry lines joins once for each of them. DISTINCT folds those copies
    // into one row, which works because no HistGana column is selected; adding one could list a
    // treatment twice. The ORDER BY columns must stay in the select list, as PostgreSQL demands
    // with DISTINCT.
    sql = S("SELECT DISTINCT Tratamientos.NumIden, Tratamientos.Medicamento, Medicamentos.Descripcion, "
            "Tratamientos.FechaTratamiento, Tratamientos.DiasSupresion, Tratamientos.Naturaleza, Naturaleza.Descripcion, "
            "Tratamientos.Proveedor, Proveedor.Nombre, Tratamientos.Cantidad, Tratamientos.NumReceta, "
            "Tratamientos.FecSupresion "
            "FROM (((Tratamientos LEFT OUTER JOIN Medicamentos ON Medicamentos.Codigo = Tratamientos.Medicamento) "
            "LEFT OUTER JOIN Proveedor ON Proveedor.Codigo = Tratamientos.Proveedor) "
            "LEFT OUTER JOIN Naturaleza ON Naturaleza.Codigo = Tratamientos.Naturaleza) "
            "INNER JOIN HistGana ON HistGana.Codigo = Tratamientos.NumIden AND HistGana.IdExp = Tratamientos.IdExp "
            "WHERE Tratamientos.NumIden <> '' AND HistGana.Alta_Baja = 'A' AND Tratamientos.IdExp = ?") +
          unidas +
          S(" ORDER BY Tratamientos.FechaTratamiento, Tratamientos.NumIden, Tratamientos.Medicamento");
    // The farm goes first because its mark stands in the fixed text, ahead of the marks of the
    // joined conditions.
    valores = {fExplotacionActual()};
    valores += c.fValores();
}

// The columns are listed in the order of the CeldaTratamiento enum, whose Total equals their
// number. The loading and the reading back address cells by that enum, so a column moved here
// alone would show its data under the wrong title.
void pColumnasTratamientos(clsModeloReport& m) {
    // widths in twips
    static constexpr clsColumnaModelo kColumnas[] = {
        {"", 82, false},      {"Nº Identific.", 200},        {"Medicamento", 300}, {"F. Tratamiento", 200},
        {"Días Sup.", 200, true, true}, {"Naturaleza", 300}, {"Proveedor", 300},   {"Cantidad", 100, true, true},
        {"Nº Receta", 100},   {"F. Supresion", 200}};
    m.pBorraColumnas();
    pPonColumnasModelo(m, kColumnas);
    m.pColumnaCasilla(C::Marca);
}

bool fCargaTratamientos(clsModeloReport& m, const tFiltroTratamientos& filtro, int& n, QString& error,
                        const std::function<void(int, int)>& progreso) {
    QVector<QVector<QVariant>> filas;
    if (!fFilasConsultaGrid(m, n, [&](QString& sql, QVariantList& v) { pConsultaTratamientos(filtro, sql, v); }, filas,
                            error))
        return false;
    const auto codigoNombre = [](const QVariant& codigo, const QVariant& nombre) {
        return codigo.toString().trimmed() + kSeparador + nombre.toString().trimmed();
    };
    m.pInicia();
    const int total = int(filas.size());
    for (const auto& r : filas) {
        // Stops the whole load, not just this row. The query's NumIden <> '' already leaves null
        // identifiers out, since a comparison with null is not true.
        if (r[0].isNull()) break;
        const clsModeloReport::Celdas c = m.fNuevaFila(C::Total);
        // Rows start ticked, so a delete or mass change fed from fFilasMarcadas takes the whole
        // list except what has been unticked.
        c.pValor(C::Marca, true);
        c.pValor(C::NumIden, r[0].toString().trimmed());
        c.pValor(C::Medicamento, codigoNombre(r[1], r[2]));
        const QDate fecha = fFechaDeTexto(fTextoDeFechaBD(r[3]));
        // The cell keeps a real date beside its text, because fFilasMarcadas reads it with toDate
        // and the writers bind it as part of the row's key.
        c.pValor(C::Fecha, fecha);
        c.pTexto(C::Fecha, fecha.toString(S("dd/MM/yyyy")));
        // The value is cut to whole days while the text keeps what is stored: 12.5 gives value 12
        // and text 12.5. Null days give value 0 and a blank text, so only the text tells them from
        // a stored 0.
        c.pValor(C::Dias, qint64(r[4].toDouble()));
        c.pTexto(C::Dias, r[4].isNull() ? QString() : QString::number(r[4].toDouble()));
        c.pValor(C::Naturaleza, codigoNombre(r[5], r[6]));
        c.pValor(C::Proveedor, codigoNombre(r[7], r[8]));
        c.pValor(C::Cantidad, r[9].toDouble());
        c.pTexto(C::Cantidad, fFormatoNumero(r[9].toDouble(), S("###,##0.####")));
        c.pValor(C::Receta, r[10].toString().trimmed());
        const QDate supresion = fFechaDeTexto(fTextoDeFechaBD(r[11]));
        c.pValor(C::Supresion, supresion);
        c.pTexto(C::Supresion, supresion.isValid() ? supresion.toString(S("dd/MM/yyyy")) : QString());
        ++n;
        if (progreso && n % 500 == 0) progreso(n, total);
    }
    m.pPuebla();
    return true;
}

QVector<tFilaTratamiento> fFilasMarcadas(const clsModeloReport& m) {
    QVector<tFilaTratamiento> r;
    for (int i = 0; i < m.fNumFilas(); ++i) {
        if (!m.fValor(i, C::Marca).toBool()) continue;
        tFilaTratamiento f;
        f.numIden = m.fValor(i, C::NumIden).toString();
        const QString medicamento = m.fValor(i, C::Medicamento).toString();
        // With "0012 | Name" the separator is at 4 and left(4) gives 0012. Without a separator
        // indexOf gives -1, and left then returns the whole text.
        f.medicamento = medicamento.left(medicamento.indexOf(kSeparador)).trimmed();
        f.fecha = m.fValor(i, C::Fecha).toDate();
        f.receta = m.fValor(i, C::Receta).toString();
        r << f;
    }
    return r;
}

QString fFormulaTratamientos(const tFiltroTratamientos& f) {
    QStringList c;
    const auto igual = [&](const char* campo, const QString& v) {
        if (!v.trimmed().isEmpty()) c << S(campo) + S(" = ") + fEntreComillas(v.trimmed());
    };
    // A range with only one valid end adds no condition at all, rather than an open-ended one.
    const auto rango = [&](const char* campo, const QDate& d, const QDate& h) {
        if (d.isValid() && h.isValid())
            c << S("( %1 >= %2 And %1 <= %3 )").arg(S(campo), fFechaCrystal(d), fFechaCrystal(h));
    };
    // the working farm's rows, once per treatment (its entry line)
    c << S("{Tratamientos.IdExp} = ") + fEntreComillas(fExplotacionActual()) << S("{HistGana.Alta_Baja} = 'A'");
    igual("{Tratamientos.NumIden}", f.numIden);
    rango("{Tratamientos.FechaTratamiento}", f.desde, f.hasta);
    igual("{Tratamientos.NumReceta}", f.receta);
    igual("{Tratamientos.Medicamento}", f.medicamento);
    igual("{Tratamientos.Naturaleza}", f.naturaleza);
    igual("{Tratamientos.Proveedor}", f.proveedor);
    if (!f.abreviado.trimmed().isEmpty())
        c << S("Right({Tratamientos.NumIden},4) = ") + fEntreComillas(f.abreviado.trimmed());
    rango("{Tratamientos.FechaFintrata}", f.finDesde, f.finHasta);
    rango("{HistGana.FechaAlta}", f.altaDesde, f.altaHasta);
    return c.join(S(" And "));
}

bool fBorraTratamientos(const QVector<tFilaTratamiento>& filas, int& error, QString& descripcion) {
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    UnidadTrabajo unidad(f);
    const bool ok = [&] {
        if (!unidad.fValida()) return false;
        QSet<QString> recetas;
        QStringList orden;
        // All the rows go before any prescription is recounted. If three treatments name a
        // prescription and two are ticked, it is recounted once, with one left. The set compares
        // in upper case, so r12 and R12 count as one, and the list keeps the spelling met first.
        for (const tFilaTratamiento& r : filas) {
            if (!f.fEjecuta(S("DELETE FROM Tratamientos WHERE NumIden = ? AND FechaTratamiento = ? AND Medicamento = ? "
                              "AND IdExp = ?"),
                            {r.numIden.trimmed(), r.fecha, r.medicamento.trimmed(), farm}))
                return false;
            const QString receta = r.receta.trimmed();
            if (!receta.isEmpty() && !recetas.contains(receta.toUpper())) {
                recetas.insert(receta.toUpper());
                orden << receta;
            }
        }
        // each prescription keeps the count of the treatments still naming it, or goes
        for (const QString& receta : orden) {
            if (!fRecuentaReceta(f, receta, farm)) return false;
        }
        return unidad.fConfirma();
    }();
    return fCierraUnidad(ok, unidad, error, descripcion);
}

bool fCambioMasivoTratamientos(CambioTratamiento columna, const QString& valor, const QVector<tFilaTratamiento>& filas,
                               int& error, QString& descripcion) {
    clsConexionBD& f = gConFiches();
    const QString farm = fExplotacionActual();
    const QString clave = S(" WHERE NumIden = ? AND Medicamento = ? AND FechaTratamiento = ? AND IdExp = ?");
    // the typed value as the column holds it
    QVariant nuevo;
    QString sql;
    QVariantList antes;
    double espera = 0;  // the new medicine's waiting days
    // Prepares, before the unit opens, the statement and the values common to all rows. Values
    // worked out per row are added in the loop below, so each SET list must keep its marks in that
    // order: common values, withdrawal date, key.
    switch (columna) {
    case CambioTratamiento::Medicamento: {
        // the new medicine's waiting days, and the withdrawal date that follows from them
        QVariant dias;
        if (!gConTablas().fDameValorV(S("SELECT DiasEspera FROM Medicamentos WHERE Codigo = ?"), {valor.trimmed()}, dias)) {
            error = gConTablas().fUltimoError();
            descripcion = gConTablas().fUltimaDescripcion();
            return false;
        }
        espera = dias.isNull() ? 0.0 : dias.toDouble();
        // each row's withdrawal date, by the rule, from its own treatment date (bound below)
        sql = S("UPDATE Tratamientos SET Medicamento = ?, DiasSupresion = ?, FecSupresion = ?") + clave;
        antes = {valor.trimmed(), espera};
        break;
    }
    case CambioTratamiento::FechaTratamiento:
        nuevo = fFechaParaBD(valor);
        // each row's withdrawal date, by the rule, from its own waiting days (bound below)
        sql = S("UPDATE Tratamientos SET FechaTratamiento = ?, FecSupresion = ?") + clave;
        antes = {nuevo};
        break;
    // No statement is prepared here: this change writes Recetas and ComprasMedica, not the
    // treatments, and has its own branch inside the unit.
    case CambioTratamiento::FechaAdquisicion: break;
    default: {
        // one column set to the typed value: a number, a date or a code
        const struct {
            CambioTratamiento cambio;
            const char* columna;
            char tipo;
        } kColumnas[] = {{CambioTratamiento::Cantidad, "Cantidad", 'N'},
                         {CambioTratamiento::NumReceta, "NumReceta", 'T'},
                         {CambioTratamiento::FechaFinTrata, "FechaFintrata", 'F'},
                         {CambioTratamiento::Naturaleza, "Naturaleza", 'T'},
                         {CambioTratamiento::Proveedor, "Proveedor", 'T'}};
        // A column name cannot be bound as a value, so it comes from this fixed table and only the
        // typed value is bound. A new single-column change needs an entry here; without one the
        // statement stays empty.
        for (const auto& k : kColumnas) {
            if (k.cambio != columna) continue;
            sql = S("UPDATE Tratamientos SET %1 = ?").arg(S(k.columna)) + clave;
            double numero = 0;
            if (k.tipo == 'N') fNumeroTecleado(valor, numero);
            antes = {k.tipo == 'N' ? QVariant(numero) : k.tipo == 'F' ? fFechaParaBD(valor) : QVariant(valor.trimmed())};
        }
        break;
    }
    }
    UnidadTrabajo unidad(f);
    const bool ok = [&] {
        if (!unidad.fValida()) return false;
        if (columna == CambioTratamiento::FechaAdquisicion) {
            // each prescription once: its date, and its one purchase row made again
            const QVariant fecha = fFechaParaBD(valor);
            QSet<QString> hechas;
            for (const tFilaTratamiento& r : filas) {
                const QString receta = r.receta.trimmed();
                if (receta.isEmpty() || hechas.contains(receta.toUpper())) continue;
                hechas.insert(receta.toUpper());
                // The old purchase rows must go before the new one is made, or the delete would
                // take that one as well. The medicine passed on is that of the first ticked row
                // naming the prescription.
                if (!f.fEjecuta(S("UPDATE Recetas SET FecCompra = ? WHERE NumReceta = ? AND IdExp = ?"), {fecha, receta, farm}) ||
                    !f.fEjecuta(S("DELETE FROM ComprasMedica WHERE Receta = ? AND IdExp = ?"), {receta, farm}) ||
                    !fNuevaCompraReceta(f, receta, fecha, r.medicamento.trimmed(), farm))
                    return false;
            }
            return unidad.fConfirma();
        }
        for (const tFilaTratamiento& r : filas) {
            const QVariantList claveFila{r.numIden.trimmed(), r.medicamento.trimmed(), r.fecha, farm};
            QVariantList v = antes;
            if (columna == CambioTratamiento::Medicamento) {
                v << fValorFechaSupresion(fFechaSupresion(r.fecha, espera));
            } else if (columna == CambioTratamiento::FechaTratamiento) {
                QVariant dias;
                // The days are read under the old date, before the update changes that part of the
                // key. When no row is found without a database error, the work goes on with null
                // days, which count as 0.
                if (!f.fDameValorV(S("SELECT DiasSupresion FROM Tratamientos") + clave, claveFila, dias) &&
                    f.fUltimoError() != ErrorBD::Ninguno)
                    return false;
                v << fValorFechaSupresion(fFechaSupresion(nuevo.toDate(), dias.toDouble()));
            }
            // For a new medicine the seven marks take code, days and withdrawal date, then the
            // four key values. The key holds the old medicine and date, so after either changes,
            // the same list no longer finds its rows and must be read again.
            if (!f.fEjecuta(sql, v + claveFila)) return false;
        }
        return unidad.fConfirma();
    }();
    return fCierraUnidad(ok, unidad, error, descripcion);
}
