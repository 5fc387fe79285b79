/*
 * Turns the texts of filter fields into two selections that have to agree: bound conditions for a
 * grid's query and terms of a report's formula. Both sides parse numbers and dates with the same
 * helpers, so a text is accepted or refused alike on the two. The formula terms are then joined
 * behind the farm test and handed to the printing functions, which fill a clsCrystal11 with
 * template, formula and parameters. Deleting lines stands apart and runs in its own unit of work
 * on the farm file.
 */
#include "registers/ConsultaRegistros.h"

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

// Q_INIT_RESOURCE declares an outside function, so Qt needs it called from a function that is in
// no namespace; keep this one out of the block below.
static void pIniciaRecursosRegistros() { Q_INIT_RESOURCE(registros); }

namespace {

// The number or the day of a filter's text; false when it is neither.
bool fNumeroFiltro(const QString& texto, double& n) { return fNumeroTecleado(texto, n); }
// A text that pValidaFecha refuses leaves d null, and the validity of d is the result. The helper
// works on a copy because it takes the text by reference.
bool fFechaFiltro(const QString& texto, QDate& d) {
    QString t = texto;
    bool correcto = false;
    pValidaFecha(t, correcto);
    d = correcto ? fFechaDeTexto(t) : QDate();
    return d.isValid();
}
}  // namespace

void pCondicionFiltroRegistro(clsCondicionesConsulta& c, const clsFiltroRegistro& f, const QString& texto) {
    const QString col = QString::fromLatin1(f.columna);
    // Handled before the trim because blanks count here: a text of two spaces is compared as two
    // spaces, while for the other kinds it would mean an unfilled field.
    if (f.tipo == TipoFiltroRegistro::Exacto) {
        if (!texto.isEmpty()) c.pCondicion(S(" ") + col + S(" = ? "), {texto});
        return;
    }
    const QString t = texto.trimmed();
    if (t.isEmpty()) return;
    switch (f.tipo) {
    // Exacto has already returned above; it is listed so that the switch names all the kinds.
    case TipoFiltroRegistro::Exacto:
    case TipoFiltroRegistro::Texto:
        c.pIgual(col, t);
        return;
    case TipoFiltroRegistro::Contiene:
        c.pContiene(col, t);
        return;
    case TipoFiltroRegistro::Numero: {
        double n = 0;
        // A text that is no number adds a condition that is never true. Adding nothing would drop
        // the filter and show lines the user did not ask for.
        if (fNumeroFiltro(t, n)) c.pIgual(col, n);
        else c.pCondicion(S(" 1 = 0 "));
        return;
    }
    case TipoFiltroRegistro::Fecha: {
        QDate d;
        if (fFechaFiltro(t, d)) {
            // The parsed day goes back to text in one fixed format and serves as both ends of the
            // range.
            const QString dia = d.toString(S("dd/MM/yyyy"));
            c.pEntreFechas(col, dia, dia);
        } else {
            c.pCondicion(S(" 1 = 0 "));
        }
        return;
    }
    }
}

QString fFormulaEntreFechas(const QString& campo, const QDate& desde, const QDate& hasta) {
    // The upper end is the start of the following day, so times stored on the last day are
    // included: from 05/03/2024 to 05/03/2024 gives >= 5 March and < 6 March.
    return campo + S(" >= ") + fFechaCrystal(desde) + S(" And ") + campo + S(" < ") + fFechaCrystal(hasta.addDays(1));
}

QString fFormulaFiltroRegistro(const QString& tabla, const clsFiltroRegistro& f, const QString& texto) {
    return fFormulaFiltroCampo(S("{") + tabla + S(".") + QString::fromLatin1(f.columna) + S("}"), f, texto);
}

QString fFormulaFiltroCampo(const QString& campo, const clsFiltroRegistro& f, const QString& texto) {
    // Mirrors pCondicionFiltroRegistro kind by kind; a kind changed in one has to change in the
    // other, or the listing prints other lines than the grid shows.
    if (f.tipo == TipoFiltroRegistro::Exacto) return texto.isEmpty() ? QString() : campo + S(" = ") + fEntreComillas(texto);
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QString();
    switch (f.tipo) {
    case TipoFiltroRegistro::Exacto:
    case TipoFiltroRegistro::Texto:
        return campo + S(" = ") + fEntreComillas(t);
    case TipoFiltroRegistro::Contiene:
        // the engine's any-text wildcard on both sides
        return campo + S(" LIKE ") + fEntreComillas(S("*") + t + S("*"));
    case TipoFiltroRegistro::Numero: {
        double n = 0;
        if (!fNumeroFiltro(t, n)) return S("1 = 0");
        return campo + S(" = ") + clsConexionBD::fNumeroSQL(n);
    }
    case TipoFiltroRegistro::Fecha: {
        QDate d;
        if (!fFechaFiltro(t, d)) return S("1 = 0");
        return fFormulaEntreFechas(campo, d, d);
    }
    }
    return QString();
}

void pUneCriteriosRegistro(const QStringList& criterios, QString& texto, bool formula, const QString& pruebaGranja) {
    // The farm test goes in first, so a formula without criteria still keeps to one farm. For a
    // query text (formula false) pruebaGranja is ignored.
    texto = formula ? pruebaGranja : QString();
    for (const QString& c : criterios) {
        if (c.trimmed().isEmpty()) continue;
        // Tests the text built so far and not the position, because blank criteria are skipped:
        // test "g" with "a", "" and "b" gives "g And a And b", with no stray And.
        texto += texto.isEmpty() ? c : S(" And ") + c;
    }
}

void pCondicionesFiltrosRegistro(clsCondicionesConsulta& c, const QVector<clsCampoFiltroRegistro>& filtros,
                                 const QStringList& campos) {
    // value() gives an empty text for an index outside campos, which counts as an unfilled field
    // and adds nothing.
    for (const clsCampoFiltroRegistro& k : filtros) pCondicionFiltroRegistro(c, k.filtro, campos.value(k.campo));
}

void pCriteriosFiltrosRegistro(QStringList& criterios, const QVector<clsCampoFiltroRegistro>& filtros,
                               const QStringList& campos) {
    for (const clsCampoFiltroRegistro& k : filtros)
        criterios << fFormulaFiltroCampo(S(k.campoFormula), k.filtro, campos.value(k.campo));
}

bool fBorraLineasRegistro(const QString& tabla, const QStringList& columnas, const QVariantList& valores, int& error,
                          QString& descripcion) {
    error = 0;
    descripcion.clear();
    clsConexionBD& con = gConFiches();
    // Table and column names cannot be bound and go into the statement as they come, so callers
    // must pass fixed names; the values are bound. The farm's mark comes first, as does its value
    // in v.
    QString sql = S("DELETE FROM ") + tabla + S(" WHERE IdExp = ?");
    QVariantList v{gConfiguracion().Explotacion.trimmed()};
    for (int i = 0; i < columnas.size(); ++i) {
        const QVariant& valor = valores.value(i);
        // Just a value held as a QDate gets the day range, with two marks and two values; a
        // QDateTime would be compared for equality.
        if (valor.typeId() == QMetaType::QDate) {
            // the whole day, whatever the time stored
            sql += S(" AND ") + columnas[i] + S(" >= ? AND ") + columnas[i] + S(" < ?");
            v << valor.toDate() << valor.toDate().addDays(1);
        } else {
            sql += S(" AND ") + columnas[i] + S(" = ?");
            v << valor;
        }
    }
    UnidadTrabajo unidad(con);
    // The order matters: the delete needs a unit that began, and the commit is tried after a
    // delete that ran.
    if (!unidad.fValida() || !con.fEjecuta(sql, v) || !unidad.fConfirma()) {
        // The fallback number keeps a failure from returning with error 0 when the connection
        // reports none.
        error = con.fUltimoError() ? con.fUltimoError() : 3146;
        descripcion = con.fUltimaDescripcion();
        return false;
    }
    return true;
}

bool fImprimeSeleccionRegistro(const QString& plantilla, const QString& formula, const QString& titulo, QString& error,
                               const QString& rutaExporta) {
    pIniciaRecursosRegistros();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\") + plantilla + S(".RPT");
    informe.mFormula = formula;
    informe.pExportaPDF(rutaExporta);
    // Names and values are paired by position; the one title fills both title parameters.
    return informe.fnCRView({S("Explotacion"), S("Titulo2"), S("Titulo")},
                            {gConfiguracion().NombreExplotacion.trimmed(), titulo, titulo}, error);
}

bool fImprimeLibroRegistro(const QString& plantilla, const QString& formula, QString& error,
                           const QString& rutaExporta) {
    pIniciaRecursosRegistros();
    QVector<QVector<QVariant>> filas;
    long n = 1;
    clsCrystal11 informe;
    // a farm row that cannot be read stops the book with the reason: no book with its holder blank
    if (!gConEmpresas().fDameMatriz(S("SELECT Direccion_1, CodigoPostal, Localidad, Provincia, NombreResp, CIF_Titular "
                                      "FROM Explotaciones WHERE Id = ?"),
                                    {QString::number(gConfiguracion().Explotacion.trimmed().toInt())}, filas, n)) {
        error = fTextoErrorConexion(gConEmpresas());
        return false;
    }
    // Column c follows the order of the SELECT above. When the query ran but gave no row, the
    // texts are blank and the book is still printed.
    const auto dato = [&](int c) { return n > 0 && !filas.isEmpty() ? filas[0].value(c).toString().trimmed() : QString(); };
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\") + plantilla + S(".RPT");
    informe.mFormula = formula;
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView(
        {S("Ejercicio"), S("DirExplota"), S("CodPosExplota"), S("Poblacion"), S("Provincia"), S("Titular"), S("CIF"),
         S("Comunidad")},
        {gConfiguracion().Ejercicio.trimmed(), dato(0), dato(1), dato(2), dato(3), dato(4), dato(5), fDameComunidad()},
        error);
}
