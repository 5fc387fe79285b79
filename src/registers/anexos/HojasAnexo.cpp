/*
 * Runs the annex sheets from their definitions: the same functions load the grid, print, save,
 * number and delete for whichever sheet they are given. A filter travels two ways, into SQL for
 * the grid and into a report formula for the listing, so a change to how one reads the filter must
 * be made in the other. The rows come from gConFiches and are narrowed to the current farm, while
 * master names come from gConTablas and the farm's official code from gConEmpresas. Writes go
 * through a unit of work that has to be confirmed, and a failure comes back as an error number
 * with its text.
 */
#include "registers/anexos/HojasAnexo.h"

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/FilasGrid.h"
#include "framework/RutinasForm.h"
#include "framework/TextosRepetidos.h"
#include "masters/Explotaciones.h"
#include "masters/Fichas.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "reports/clsCrystal11.h"
#include "registers/ConsultaRegistros.h"
#include "platform/TextoFuente.h"

// Stays outside any namespace because Q_INIT_RESOURCE declares a function of the global namespace;
// inside the unnamed one it would not link.
static void pIniciaRecursosAnexos() { Q_INIT_RESOURCE(anexos); }

namespace {
// Read afresh at each call, so the next query follows a change of the configured farm.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// The error of a failed statement or unit (3146 when the back-end gave none).
bool fFalla(clsConexionBD& con, int& error, QString& descripcion) {
    error = con.fUltimoError() ? con.fUltimoError() : 3146;
    descripcion = con.fUltimaDescripcion();
    // The result is false in every case, which lets a failing function fill in the error and leave
    // in one statement.
    return false;
}

// value gives an empty text for an index the filter does not hold, so a filter with too few texts
// counts as not filled in.
QString fTextoFiltro(const clsFiltroHoja& f, int campo) { return f.campos.value(campo).trimmed(); }

// The report literal of a filter's text.
QString fLiteralFormula(const QString& texto) { return fEntreComillas(texto); }

// A grid column's SQL: "a || ' ' || b" is the texts joined in the back-end's own way (each
// part a text on PostgreSQL).
QString fExpresionGrid(const clsConexionBD& con, const QString& columna) {
    if (!columna.contains(S("||"))) return columna;
    QStringList partes;
    // "Compras.Producto || ' ' || TipoPienso.Descripcion" becomes three parts: the code, the
    // quoted blank and the name. The trim takes the blanks around each part but leaves the one
    // between the quotes.
    for (const QString& p : columna.split(S("||"))) partes << p.trimmed();
    return fConcatenaSQL(con, partes);
}

// The table of a sort field "{Tabla.Columna}".
QString fTablaDeCampo(const QString& campo, const QString& porDefecto) {
    // For "{TipoPienso.Descripcion}" the dot is at 11, so mid(1, 10) gives TipoPienso. Without an
    // opening brace, or with nothing between brace and dot, the default table is returned.
    const qsizetype punto = campo.indexOf(QLatin1Char('.'));
    return campo.startsWith(QLatin1Char('{')) && punto > 1 ? campo.mid(1, punto - 1) : porDefecto;
}
}  // namespace

// Clears the model's columns first, so it can be called again on the same model without doubling
// them.
void pPonColumnasHoja(const clsDefHojaAnexo& d, clsModeloReport& m) {
    m.pBorraColumnas();
    for (int c = 0; c < d.columnas.size(); ++c) {
        const clsColumnaHoja& k = d.columnas[c];
        const bool numero = k.tipo == CeldaHoja::Entero || k.tipo == CeldaHoja::Cantidad;
        const Qt::Alignment a = numero ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        // the Id's column is never seen nor resized; the grid's units are 15 twips
        m.fAnadeColumna(k.caption, k.ancho * 15, c != 0, a);
    }
}

// Builds the grid's query from table, joins, conditions and order, with its values in a separate
// list. Conditions whose filter is blank are left out, so an empty filter gives all the farm's
// rows.
void pMontaSQL(const clsDefHojaAnexo& d, const clsFiltroHoja& f, QString& sql, QVariantList& valores) {
    clsConexionBD& con = gConFiches();
    clsCondicionesConsulta c(con);
    for (const clsCondicionHoja& k : d.condiciones) {
        // Both dates are needed: with only one filled in, no date condition is added.
        if (k.campo < 0) {
            const QString desde = fTextoFiltro(f, 0), hasta = fTextoFiltro(f, 1);
            if (!desde.isEmpty() && !hasta.isEmpty()) c.pEntreFechas(d.tabla + S(".") + k.columna, desde, hasta);
            continue;
        }
        const QString t = fTextoFiltro(f, k.campo);
        if (t.isEmpty()) continue;
        const QString col = d.tabla + S(".") + k.columna;
        switch (k.tipo) {
        case CondicionHoja::Contiene:
            c.pContiene(col, t);
            break;
        case CondicionHoja::Igual:
            c.pIgual(col, t);
            break;
        // Both sides are put in lower case, so an "A" typed in the filter also finds rows stored
        // as "a".
        case CondicionHoja::IgualLetra:
            c.pCondicion(S(" LOWER(") + col + S(") = ? "), {t.toLower()});
            break;
        }
    }
    // A negative option means none was chosen. An index past the end yields a default entry, and
    // an empty value adds no condition, which suits an option that stands for all rows.
    const QString opcion = f.opcion >= 0 ? d.opciones.value(f.opcion).valor : QString();
    if (!opcion.isEmpty()) c.pIgual(d.tabla + S(".") + d.columnaOpcion, opcion);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    QStringList columnas;
    for (const QString& k : d.columnasGrid) columnas << fExpresionGrid(con, k);
    // The farm test stands in every query, so there is a Where even when no filter is filled and
    // the joined conditions can follow it directly.
    sql = S("SELECT ") + columnas.join(S(", ")) + S(" FROM ") + d.tabla + d.uniones + S(" Where ") + d.tabla +
          S(".IdExp = ?") + condiciones + d.ordenGrid;
    // The values must follow the order of the question marks: the farm's comes first in the text,
    // then those of the conditions.
    valores = QVariantList{fFarm()};
    valores += c.fValores();
}

// Reads the sheet's rows into the model. fLeeLineasRegistro is given two callbacks, one that
// supplies the query and one that turns each row into cells; both capture the locals by reference
// and are of use only during this call. n receives the row count.
bool fCargaHoja(const clsDefHojaAnexo& d, clsModeloReport& m, const clsFiltroHoja& f, int& n, int& error,
                QString& descripcion, const std::function<void(int, int)>& progreso) {
    error = 0;
    descripcion.clear();
    // Made once, outside the row callback, so that one formatter of each kind serves the whole
    // load: whole numbers for Entero and three decimals for Cantidad.
    clsTextosRepetidos textos, animales(S("#,##0")), cantidades(S("#,###,##0.000"));
    const int ancho = static_cast<int>(d.columnas.size());
    QString fallo;
    const bool ok = fLeeLineasRegistro(m, ancho, n, fallo, progreso,
                                       [&d, &f](QString& sql, QVariantList& valores) { pMontaSQL(d, f, sql, valores); },
                                       [&](const clsLectorFilas& l, const clsModeloReport::Celdas& c) {
        for (int col = 0; col < ancho; ++col) {
            if (col == 0) {
                // the hidden Id: its value, its text the value's own
                c.pValor(0, l.fNumero(0));
                continue;
            }
            // a kind that is not one of the sheet's, Null too, shows the other kind's text
            if (l.fNulo(col) && d.columnas[col].tipo != CeldaHoja::Clase) {
                // A Null is left blank and does not reach the readers below, so a missing quantity
                // is not mistaken for a zero.
                c.pValor(col, QString());
                continue;
            }
            switch (d.columnas[col].tipo) {
            case CeldaHoja::Fecha:
                // A stored value that gives no valid date also ends as a blank cell.
                if (!textos.fPonDia(c, col, l.fFecha(col)).isValid()) c.pValor(col, QString());
                break;
            case CeldaHoja::Entero:
                // shown and sorted by its text
                c.pValor(col, animales.fConFormato(l.fNumero(col)));
                break;
            case CeldaHoja::Cantidad:
                // shown formatted, sorted by the number
                cantidades.pPonConFormato(c, col, l.fNumero(col));
                break;
            case CeldaHoja::Clase: {
                // Null is treated as an empty text, so it can match a kind whose value is empty
                // before it falls back to claseOtra.
                const QString v = l.fNulo(col) ? QString() : l.fTextoComun(col).trimmed();
                // Starts at the fallback text and moves only on a match. The loop does not stop
                // there, so if two kinds had the same value the later text would show.
                const QString* texto = &d.claseOtra;
                for (const auto& [valor, t] : d.clases)
                    if (valor == v) texto = &t;
                c.pValor(col, *texto);
                break;
            }
            case CeldaHoja::Texto:
                // codes and documents mostly differ from row to row
                c.pValor(col, l.fTexto(col).trimmed());
                break;
            }
        }
    });
    // The count is put back to 0, so rows read before the failure are not reported. The reader's
    // own message goes first, and the connection's is used when there is none.
    if (!ok) {
        n = 0;
        error = gConFiches().fUltimoError() ? gConFiches().fUltimoError() : 3146;
        descripcion = fallo.isEmpty() ? gConFiches().fUltimaDescripcion() : fallo;
    }
    return ok;
}

// The report's counterpart of pMontaSQL: it walks d.formula and writes the filter's texts into the
// formula as quoted literals, since there are no bound values here.
QString pMontaFormula(const clsDefHojaAnexo& d, const clsFiltroHoja& f) {
    QStringList terminos;
    const QString campo = S("{") + d.tabla + S(".");
    for (const clsCondicionHoja& k : d.formula) {
        if (k.campo < 0) {
            const QDate desde = fFechaDeTexto(fTextoFiltro(f, 0)), hasta = fFechaDeTexto(fTextoFiltro(f, 1));
            // A text that is not a valid date counts as missing, and the whole range is then left
            // out.
            if (desde.isValid() && hasta.isValid())
                terminos << S(" ") + campo + k.columna + S("} >= ") + fFechaCrystal(desde) + S(" And ") + campo +
                                k.columna + S("} <= ") + fFechaCrystal(hasta);
            continue;
        }
        const QString t = fTextoFiltro(f, k.campo);
        if (t.isEmpty()) continue;
        switch (k.tipo) {
        case CondicionHoja::Contiene:
            terminos << S(" ") + campo + k.columna + S("} like ") + fLiteralFormula(S("*") + t + S("*")) + S(" ");
            break;
        case CondicionHoja::Igual:
            terminos << S(" ") + campo + k.columna + S("} = ") + fLiteralFormula(t) + S(" ");
            break;
        case CondicionHoja::IgualLetra:
            terminos << S(" ") + campo + k.columna + S("} = ") + fLiteralFormula(t.toLower()) + S(" ");
            break;
        }
    }
    // a blank, " And " before each term, the farm; the first five characters dropped
    QString formula = S(" ");
    for (const QString& t : terminos) formula += S(" And ") + t;
    formula += S(" and ") + campo + S("IdExp} = ") + fEntreComillas(fFarm());
    // The formula starts with a blank plus " And ", or " and " when no filter is filled. Those six
    // characters are "  And " and dropping five leaves one blank before the first term, so both
    // cases give a formula that begins with a field.
    return formula.mid(5);
}

// Selects the farm's rows from desde to hasta, both days included. The dates are not checked here,
// so the caller must pass valid ones, and the sheet's table needs the columns IdExp and Fecha.
QString fFormulaAnexoHoja(const clsDefHojaAnexo& d, const QDate& desde, const QDate& hasta) {
    const QString campo = S("{") + d.tabla + S(".");
    return S(" ") + campo + S("IdExp} = ") + fEntreComillas(fFarm()) + S(" And (") + campo + S("Fecha}>=") +
           fFechaCrystal(desde) + S(" AND ") + campo + S("Fecha}<=") + fFechaCrystal(hasta) + S(")");
}

// Builds the condition that finds a grid row in the table again, from the cells at 0 and 1. It
// needs the stored values there, not their shown texts. The farm is not part of it; fBorraFilaHoja
// adds that itself.
QString fElCodigoFilaHoja(const clsModeloReport& m, int fila) {
    const double id = m.fValor(fila, 0).toDouble();
    const QDate fecha = m.fValor(fila, 1).toDate();
    return S(" Where Id = ") + clsConexionBD::fNumeroSQL(id) + S(" and  Fecha = ") + gConFiches().fFechaSQL(fecha);
}

// Meets no row inserted by fGuardaFilaHoja, which gives each new one an Id.
QString fElCodigoNuevoHoja() { return S(" Where Id IS NULL"); }

namespace {
clsCrystal11 fInforme(const QString& nombre, const QString& rutaExporta) {
    // Registers the compiled-in resources before the report is made, as a library's resources may
    // otherwise not be linked in or registered.
    pIniciaRecursosAnexos();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\") + nombre + S(".RPT");
    informe.pExportaPDF(rutaExporta);
    return informe;
}
}  // namespace

bool fImprimeListadoHoja(const clsDefHojaAnexo& d, const clsFiltroHoja& f, int orden, const QString& titulo,
                         QString& error, const QString& rutaExporta) {
    clsCrystal11 informe = fInforme(d.listado, rutaExporta);
    informe.mFormula = pMontaFormula(d, f);
    QStringList tablas, campos;
    QVector<int> sentidos;
    // An order number outside the list gives an entry without fields, so the report is run with no
    // sort of its own. The three lists grow together, one item for each field.
    for (const QString& c : d.ordenes.value(orden).campos) {
        // the table each sort field names ({Tabla.Campo}), else the sheet's
        tablas << fTablaDeCampo(c, d.tabla);
        campos << c;
        sentidos << 1;
    }
    // Names and values are paired by position; the same title fills both Titulo2 and Titulo.
    return informe.fnCRView({S("Explotacion"), S("Titulo2"), S("Titulo")},
                            {gConfiguracion().NombreExplotacion.trimmed(), titulo, titulo}, error, tablas, campos,
                            sentidos);
}

bool fImprimeAnexoHoja(const clsDefHojaAnexo& d, const QDate& desde, const QDate& hasta, QString& error,
                       const QString& rutaExporta) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    QString codigo;
    clsCrystal11 informe = fInforme(d.anexo, rutaExporta);
    // a farm row that cannot be read stops the sheet with the reason: no sheet without its code
    if (!gConEmpresas().fDameMatriz(S("Select Codigo_oficial FROM Explotaciones WHERE Id= ?"),
                                    {fIdExplotacion(fFarm())}, filas, n)) {
        error = fTextoErrorConexion(gConEmpresas());
        return false;
    }
    // Only a failed read stops the printing. When the query works but finds no farm row, the code
    // stays empty and the sheet is still printed.
    if (n > 0 && !filas.isEmpty()) codigo = filas[0].value(0).toString().trimmed();
    // the period stands in the formula on both back-ends
    informe.mFormula = fFormulaAnexoHoja(d, desde, hasta);
    return informe.fnCRView({S("CodExplotacion"), S("Comunidad")}, {codigo, fDameComunidad()}, error);
}

// Inserts or updates one row, with the numbering and the write inside the same unit of work.
// Contador tells the caller that the number could not be obtained, Error that any other step
// failed. id is filled in only for a new row; on an edit it keeps the caller's value.
GuardaHoja fGuardaFilaHoja(const clsDefHojaAnexo& d, bool nuevo, const QString& elCodigo, const QStringList& columnas,
                           const QVariantList& valores, qint64& id, int& error, QString& descripcion) {
    error = 0;
    descripcion.clear();
    clsConexionBD& con = gConFiches();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        fFalla(con, error, descripcion);
        return GuardaHoja::Error;
    }
    QStringList cols = columnas;
    QVariantList vals = valores;
    if (nuevo) {
        // The number is sought among this farm's rows alone, so two farms can have the same Id,
        // and a condition on Id needs the farm beside it.
        if (!fSiguienteMayor(con, d.tabla, S("Id"), S("IdExp = ?"), {fFarm()}, id)) {
            fFalla(con, error, descripcion);
            return GuardaHoja::Contador;
        }
        // The window may or may not pass the Id. A value it passed is replaced by the new number;
        // otherwise name and value are added to both lists, which must stay the same length.
        const qsizetype i = cols.indexOf(S("Id"));
        if (i >= 0) vals[i] = double(id);
        else {
            cols << S("Id");
            vals << double(id);
        }
    }
    // An empty code marks the row as new; for an edit the code is the condition that finds the
    // existing row.
    if (!fGuardaFichaExplotacion(con, d.tabla, nuevo ? QString() : elCodigo, fFarm(), cols, vals, error, descripcion))
        return GuardaHoja::Error;
    // The work counts as done only once confirmed, so a failure here is reported as an error even
    // though the write itself succeeded.
    if (!unidad.fConfirma()) {
        fFalla(con, error, descripcion);
        return GuardaHoja::Error;
    }
    return GuardaHoja::Bien;
}

// elCodigo must be a whole " Where ..." text, such as fElCodigoFilaHoja gives, because the farm
// test is joined to it with And. An empty one gives a statement the back-end rejects, not a delete
// of the whole table.
bool fBorraFilaHoja(const clsDefHojaAnexo& d, const QString& elCodigo, int& error, QString& descripcion) {
    error = 0;
    descripcion.clear();
    clsConexionBD& con = gConFiches();
    UnidadTrabajo unidad(con);
    // The || chain stops at the first failure, so nothing is confirmed unless the delete has run.
    if (!unidad.fValida() || !con.fEjecuta(S("Delete From ") + d.tabla + S(" ") + elCodigo + S(" And IdExp = ?"), {fFarm()}) ||
        !unidad.fConfirma())
        return fFalla(con, error, descripcion);
    return true;
}

bool fReparaHoja(const clsDefHojaAnexo& d, int& error, QString& descripcion) {
    error = 0;
    descripcion.clear();
    // A sheet with no repair statement succeeds without opening a unit of work.
    if (d.reparacion.isEmpty()) return true;
    clsConexionBD& con = gConFiches();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida() || !con.fEjecuta(d.reparacion) || !unidad.fConfirma()) return fFalla(con, error, descripcion);
    return true;
}

// Looks up a master row's name by its code. False means either that the code was not found or that
// the query failed; only the failure writes to error, which is not cleared here, so the caller
// should pass it empty. It may also be null.
bool fNombreMaestroHoja(const clsMaestroHoja& m, const QString& codigo, QString& nombre, QString* error) {
    nombre.clear();
    clsConexionBD& con = gConTablas();
    const bool hay = con.fDameValor(m.sqlNombre, {codigo}, nombre);
    if (!hay && con.fUltimoError() != 0 && error) *error = fTextoErrorConexion(con);
    nombre = nombre.trimmed();
    return hay;
}

bool fCodigoEnHistorico(const QString& codigo, bool entradas) {
    // The 'A' is written into the text and not bound, so both forms have the same two question
    // marks and the one value list, code and then farm, fits either.
    return gConFiches().fExiste(S("SELECT Codigo FROM HistGana WHERE Codigo = ?") +
                                    (entradas ? S(" and Alta_Baja = 'A'") : QString()) + S(" and IdExp = ?"),
                                {codigo, fFarm()});
}

QString fConsultaCodigosHistorico(const QString& columnas) {
    // The farm is quoted into the text because the function returns only a query, with no list for
    // values. columnas is inserted as it stands and must be a valid column list.
    return S("Select ") + columnas + S(" From HistGana Where Alta_Baja = 'A' And IdExp = ") + fEntreComillas(fFarm());
}
