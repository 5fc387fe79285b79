/*
 * Turns the user's filter into one bound SELECT and runs it twice over: once for the grid's model
 * and once for the work table behind the printed listing, so both take their rows from the same
 * conditions. A grid row leads back to its record through the key rebuilt from its cells, and the
 * ticked keys drive the mass delete and the mass change, which share one loop inside one unit of
 * work. The record window has its own open, save and delete here, and its open uses the same
 * four-part key of animal, date, disease and farm.
 */
#include "health/diseases/ConsultaEnfermedades.h"

#include "common/Mensajes.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/ColumnasModelo.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "health/treatments/FichaTratamiento.h"
#include "health/treatments/FicherosTratamiento.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/clsTablaBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {
namespace C = CeldaEnfermedad;
const QString kSeparador = S(" | ");

// The columns of tmpEnfermedades, as the query gives them.
const clsCampoTrabajo kTmpEnfermedades[] = {
    {"codigo", TipoJet::Texto, 20},    {"sexo", TipoJet::Texto, 1},      {"FechaAlta", TipoJet::Fecha, 0},
    {"FechaBaja", TipoJet::Fecha, 0},  {"Raza", TipoJet::Texto, 120},     {"Fecha", TipoJet::Fecha, 0},
    {"Sintomas", TipoJet::Memo, 0},    {"Enfermedad", TipoJet::Texto, 120}, {"Medidas", TipoJet::Memo, 0},
    {"Veterinario", TipoJet::Texto, 120},
};
// Ten columns, counted from the array itself. The SELECT of pMontaCriterioEnfermedades must give
// the same ten in the same order, so a column added to one has to be added to the other.
constexpr int kCamposTmp = int(sizeof(kTmpEnfermedades) / sizeof(kTmpEnfermedades[0]));

// The conditions of the filter, in the order the window gathers them.
void pCondiciones(const tFiltroEnfermedades& f, clsCondicionesConsulta& c) {
    using F = tFiltroEnfermedades;
    // the text filters: the column, the field, and whether the column holds the text anywhere
    struct Texto {
        const char* columna;
        // A pointer to member, so the static table below holds no filter of its own and serves
        // whichever `f` is passed.
        QString F::*campo;
        bool contiene;
    };
    // A new text filter needs one entry here. The prefixes are the aliases of the FROM in
    // pMontaCriterioEnfermedades: M the disease record, H the history line.
    static const Texto textos[] = {
        {"M.Codigo", &F::codigo, true},          {"M.TipEnfermedad", &F::tipo, false},
        {"M.Medidas", &F::medidas, true},        {"M.Sintomas", &F::sintomas, true},
        {"M.Veterinario", &F::veterinario, false}, {"H.NumAbre", &F::numAbre, false},
        {"H.CausaAlta", &F::causaAlta, false},   {"H.Raza", &F::raza, false},
        {"H.NumLote", &F::corral, false},        {"H.Procedencia", &F::procedencia, false},
        {"H.GuiaAlta", &F::guiaAlta, false},     {"H.ClavControl", &F::clavControl, false},
        {"H.CausaBaja", &F::causaBaja, false},   {"H.Destino", &F::destino, false},
        {"H.GuiaBaja", &F::guiaBaja, false},     {"H.NumLidia", &F::numLidia, false},
        {"H.CodAsoc1", &F::codAsoc1, true},      {"H.CodAsoc2", &F::codAsoc2, true},
        {"H.ExplotaOrigen", &F::explotaOrigen, true}, {"H.SerieLote", &F::serieLote, true},
        {"H.Granja", &F::granja, false},         {"H.RazaTrabajo", &F::razaTrabajo, false},
        {"H.TipoAnimal", &F::tipoAnimal, false}};
    for (const Texto& e : textos) {
        // Blank texts are handed on without a test here, unlike the options further down, which
        // are tested before they add a condition.
        const QString texto = (f.*e.campo).trimmed();
        if (e.contiene)
            c.pContiene(S(e.columna), texto);
        else
            c.pIgual(S(e.columna), texto);
    }
    // An empty choice must add no condition at all: even a comparison with an empty text would
    // drop the records whose Infeciosa is null.
    if (!f.infeciosa.isEmpty()) c.pCondicion(S(" M.Infeciosa = ? "), {f.infeciosa});
    c.pEntreFechas(S("M.Fecha"), f.fechaDesde, f.fechaHasta);
    c.pEntreFechas(S("H.FecNac"), f.nacDesde, f.nacHasta);
    c.pEntreFechas(S("H.FechaAlta"), f.altaDesde, f.altaHasta);
    c.pEntreFechas(S("H.FechaBaja"), f.bajaDesde, f.bajaHasta, f.notFecBaja);
    // the age at the exit, in whole months, on a line with an exit date (an entry line keeps the
    // column's default day): an animal without exit meets no age nor months on the farm
    const auto conBaja = [&] { c.pCondicion(S(" H.FechaBaja > ? "), {QDate(1900, 1, 1)}); };
    // The test is for presence, not for value, so 0 is a real bound: 0 to 6 months filters, while
    // a lone lower end adds nothing.
    if (f.edadDesde && f.edadHasta) {
        conBaja();
        c.pEntreMeses(S("H.FecNac"), *f.edadDesde, *f.edadHasta, S("H.FechaBaja"));
    }
    // The same count of months as for the age, but started at the entry date instead of the birth
    // date.
    if (f.estanciaDesde && f.estanciaHasta) {
        conBaja();
        c.pEntreMeses(S("H.FechaAlta"), *f.estanciaDesde, *f.estanciaHasta, S("H.FechaBaja"));
    }
    if (!f.sexo.isEmpty()) c.pCondicion(S(" H.Sexo = ? "), {f.sexo});
    // Year and month are separate conditions, so month 3 with year 0 keeps March of every year.
    c.pAnio(S("H.FechaAlta"), f.anioAlta);
    c.pMes(S("H.FechaAlta"), f.mesAlta);
    c.pAnio(S("H.FechaBaja"), f.anioBaja);
    c.pMes(S("H.FechaBaja"), f.mesBaja);
    // Causas comes in by a left join, so a history line whose CausaBaja finds no cause has a null
    // EsMuerte and meets neither "S" nor "N".
    if (!f.muerte.isEmpty()) c.pCondicion(S(" C.EsMuerte = ? "), {f.muerte});
}

// Names the columns without an alias, so the same text can follow a SELECT, an UPDATE or a DELETE
// on MantEnferme. The order of its marks is the order of fValoresClave, and the two must change
// together.
QString fCondicionClave() { return S(" WHERE Codigo = ? AND Fecha = ? AND TipEnfermedad = ? AND IdExp = ?"); }
QVariantList fValoresClave(const tClaveEnfermedad& k, const QString& farm) {
    return {k.codigo.trimmed(), k.fecha, k.tipo.trimmed(), farm};
}
}  // namespace

// Each text stands at the position of its value in CambioEnfermedad, for example 2 for
// Veterinario, with the empty item at 5 for Ninguno. A new column goes into both at the same
// place.
QStringList fTextosCambioEnfermedad() {
    return {S("TipEnfermedad"), S("Fecha"), S("Veterinario"), S("Medidas"), S("Sintomas"), QString()};
}

// A disease record can meet several history lines of its animal. The grouping folds them into one
// row with the latest entry and exit, as long as sex and breed agree. The filter acts on the lines
// before that: with exits on 10 February and 15 June and an exit range from January to March, the
// row shows 10 February.
void pMontaCriterioEnfermedades(const tFiltroEnfermedades& f, QString& sql, QVariantList& valores) {
    const clsConexionBD& con = gConFiches();
    clsCondicionesConsulta c(con);
    pCondiciones(f, c);
    QString unidas;
    // `unidas` is appended right after "M.IdExp = ?", so it has to continue a WHERE that is
    // already open.
    c.pUneCondiciones(unidas);
    // the latest exit date, none on entry lines (which keep the column's default day)
    sql = S("SELECT M.Codigo, H.Sexo, MAX(H.FechaAlta), MAX(CASE WHEN H.FechaBaja > ? THEN H.FechaBaja END), ") +
          fConcatenaSQL(con, {S("R.Codigo"), S("' '"), S("R.Nombre")}) +
          S(", M.Fecha, COALESCE(M.Sintomas, ''), ") + fConcatenaSQL(con, {S("M.TipEnfermedad"), S("' | '"), S("E.Nombre")}) +
          S(", COALESCE(M.Medidas, ''), V.Nombre "
            "FROM ((((MantEnferme M INNER JOIN HistGana H ON H.Codigo = M.Codigo AND H.IdExp = M.IdExp) "
            "LEFT JOIN TipEnfermedades E ON E.Codigo = M.TipEnfermedad) "
            "LEFT JOIN Veterinarios V ON V.Codigo = M.Veterinario) "
            "LEFT JOIN Causas C ON C.Codigo = H.CausaBaja) "
            "LEFT JOIN Razas R ON R.Codigo = H.Raza "
            "WHERE M.Codigo <> '' AND M.IdExp = ?") +
          unidas +
          S(" GROUP BY M.Codigo, H.Sexo, R.Codigo, R.Nombre, M.Fecha, M.Sintomas, M.TipEnfermedad, E.Nombre, "
            "M.Medidas, V.Nombre ORDER BY M.Fecha, M.Codigo");
    // Values go in the order of the marks in the text: the date of the CASE in the select list,
    // then the farm of the WHERE, then those of the filter. A mark added to the SELECT needs its
    // value at the matching place here.
    valores = QVariantList{QDate(1900, 1, 1), fExplotacionActual()} + c.fValores();
}

void pColumnasEnfermedades(clsModeloReport& m) {
    m.pBorraColumnas();
    // widths of the original grid, in its units of 15 twips
    static constexpr clsColumnaModelo kColumnas[C::Total] = {
        {"", 30, false},  {"Nº Identific.", 170}, {"Sexo.", 50},   {"F. Alta", 100},    {"F. Baja", 100},
        {"Raza", 300},    {"Fecha", 100},         {"Sintomatología", 400}, {"Enfermedad", 300}, {"Medidas", 400},
        {"Veterinario", 300}};
    // The array is sized by C::Total and read by position, so its entries must follow the
    // CeldaEnfermedad enum. One entry too many does not compile; one too few leaves the last
    // column default-built.
    pPonColumnasModelo(m, kColumnas, 15);
    m.pColumnaCasilla(C::Marca);
}

bool fCargaEnfermedades(clsModeloReport& m, const tFiltroEnfermedades& f, int& n, QString& error,
                        const std::function<void(int, int)>& progreso) {
    QVector<QVector<QVariant>> filas;
    if (!fFilasConsultaGrid(m, n, [&](QString& sql, QVariantList& v) { pMontaCriterioEnfermedades(f, sql, v); }, filas,
                            error))
        return false;
    // For the entry and exit dates: when no valid date comes out, the cell stays empty.
    const auto fecha = [](const QVariant& v) {
        const QDate d = fFechaPuesta(fFechaDeValor(v));
        return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
    };
    m.pInicia();
    const int total = int(filas.size());
    for (const auto& r : filas) {
        const clsModeloReport::Celdas c = m.fNuevaFila(C::Total);
        // Every row starts ticked, so a mass delete or change takes the whole grid unless the user
        // unticks rows first.
        c.pValor(C::Marca, true);
        const auto texto = [&](int celda, const QString& t) {
            c.pValor(celda, t);
            c.pTexto(celda, t);
        };
        texto(C::Codigo, r[0].toString().trimmed());
        texto(C::Sexo, r[1].toString().trimmed());
        texto(C::FechaAlta, fecha(r[2]));
        texto(C::FechaBaja, fecha(r[3]));
        texto(C::Raza, r[4].toString().trimmed());
        // This cell keeps the QDate itself as its value, unlike the other dates, because
        // fClaveFila reads it back with toDate(), and a dd/MM/yyyy text would not convert.
        const QDate dia = fFechaDeValor(r[5]);
        c.pValor(C::Fecha, dia);
        c.pTexto(C::Fecha, dia.isValid() ? dia.toString(S("dd/MM/yyyy")) : QString());
        texto(C::Sintomas, r[6].toString());
        // Holds the code, a bar and the name; fClaveFila takes the code back from the part before
        // the bar, so the format of this cell is part of the key.
        texto(C::Enfermedad, r[7].toString().trimmed());
        texto(C::Medidas, r[8].toString());
        texto(C::Veterinario, r[9].toString().trimmed());
        ++n;
        // Tells every 500th row. The expected count is one above the rows, so the progress does
        // not reach its end while the model is still to be populated: 1000 rows give 500 of 1001
        // and 1000 of 1001.
        if (progreso && n % 500 == 0) progreso(n, total + 1);
    }
    m.pPuebla();
    return true;
}

tClaveEnfermedad fClaveFila(const clsModeloReport& m, int fila) {
    tClaveEnfermedad k;
    // A row outside the grid gives an empty key, which fValida() rejects.
    if (fila < 0 || fila >= m.fNumFilas()) return k;
    k.codigo = m.fValor(fila, C::Codigo).toString().trimmed();
    k.fecha = m.fValor(fila, C::Fecha).toDate();
    const QString enfermedad = m.fValor(fila, C::Enfermedad).toString();
    // Cuts at the first bar: "03 | Mamitis" gives "03 ", trimmed to "03". Without a bar the whole
    // text is the code. A code containing a bar would be cut short.
    const int barra = enfermedad.indexOf(QLatin1Char('|'));
    k.tipo = (barra < 0 ? enfermedad : enfermedad.left(barra)).trimmed();
    return k;
}

QVector<tClaveEnfermedad> fEnfermedadesMarcadas(const clsModeloReport& m) {
    QVector<tClaveEnfermedad> r;
    for (int i = 0; i < m.fNumFilas(); ++i)
        if (m.fValor(i, C::Marca).toBool()) r << fClaveFila(m, i);
    return r;
}

namespace {
// `sql` run for each of the rows in one unit, with the values `antes` then the row's key;
// `paso` told after each. False with the error when one fails (nothing of it written).
bool fEjecutaPorClave(const QString& sql, const QVariantList& antes, const QVector<tClaveEnfermedad>& filas, int& error,
                      QString& descripcion, const std::function<void(int)>& paso) {
    clsConexionBD& f = gConFiches();
    // Read once, so that all the rows of the unit are written for the same farm.
    const QString farm = fExplotacionActual();
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    // Declared after `retenidos` and therefore destroyed before it, which keeps the unit's end
    // ahead of the release of the notices.
    UnidadTrabajo unidad(f);
    // Run at once as a lambda, so an early return leaves only the lambda and fCierraUnidad is
    // reached on each outcome. With no rows, no statement runs and the empty unit is confirmed.
    const bool ok = [&] {
        if (!unidad.fValida()) return false;
        int hechas = 0;
        for (const tClaveEnfermedad& k : filas) {
            // `antes` comes first because the marks of a SET stand before those of the WHERE.
            if (!f.fEjecuta(sql, antes + fValoresClave(k, farm))) return false;
            if (paso) paso(++hechas);
        }
        return unidad.fConfirma();
    }();
    return fCierraUnidad(ok, unidad, error, descripcion);
}
}  // namespace

bool fAbreFichaEnfermedad(std::unique_ptr<clsTablaBD>& registros, const tClaveEnfermedad& clave, const QString& idExp,
                          int& error, QString& descripcion) {
    QVariantList valores;
    const QString sql = fConsultaEnfermedad(clave, idExp, valores);
    if (fAbreTablaBD(registros, gConFiches(), gConEmpresas(), sql, S("MantEnferme"), valores)) return true;
    // `registros` can still be null when the opening fails; the error is then taken from the
    // connection.
    error = registros ? registros->fUltimoError() : gConFiches().fUltimoError();
    descripcion = registros ? registros->fUltimaDescripcion() : gConFiches().fUltimaDescripcion();
    return false;
}

bool fGrabaFichaEnfermedad(const std::function<bool()>& graba, int& error, QString& descripcion) {
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    // Cleared before anything can fail, since 0 on a false return is how the caller knows that
    // `graba` refused and has already told the user.
    error = 0;
    if (unidad.fValida()) {
        // Leaves without fConfirma, so whatever `graba` wrote before refusing is not committed.
        if (!graba()) return false;  // refused, and told so by the save itself
        if (unidad.fConfirma()) return true;
    }
    // Reached when the unit could not begin and when its commit was refused; in both cases the
    // connection holds the error.
    error = f.fUltimoError();
    descripcion = f.fUltimaDescripcion();
    return false;
}

bool fBorraFichaEnfermedad(clsTablaBD& registros, int& error, QString& descripcion) {
    clsConexionBD& f = gConFiches();
    UnidadTrabajo unidad(f);
    // The order matters: the row is deleted only inside a valid unit, and the commit is tried only
    // after the delete succeeded.
    if (unidad.fValida() && registros.fBorra() && unidad.fConfirma()) return true;
    // A record set with error 0 did not cause the failure, which then lies in the unit's start or
    // commit, so the connection is asked instead.
    error = registros.fUltimoError() ? registros.fUltimoError() : f.fUltimoError();
    descripcion = registros.fUltimoError() ? registros.fUltimaDescripcion() : f.fUltimaDescripcion();
    return false;
}

bool fBorraEnfermedades(const QVector<tClaveEnfermedad>& filas, int& error, QString& descripcion,
                        const std::function<void(int)>& paso) {
    return fEjecutaPorClave(S("DELETE FROM MantEnferme") + fCondicionClave(), {}, filas, error, descripcion, paso);
}

bool fCambioMasivoEnfermedades(CambioEnfermedad columna, const QString& valor, const QVector<tClaveEnfermedad>& filas,
                               int& error, QString& descripcion, const std::function<void(int)>& paso) {
    // the column from the fixed list, the value as the column holds it
    QString nombre;
    // Stays invalid until a case stores something writable, and that is what the check after the
    // switch looks at. An empty text is still a valid QVariant, so it passes and blanks the
    // column.
    QVariant nuevo;
    switch (columna) {
    case CambioEnfermedad::TipEnfermedad: nombre = S("TipEnfermedad"); nuevo = valor.trimmed(); break;
    case CambioEnfermedad::Fecha: {
        nombre = S("Fecha");
        const QDate d = fFechaDeTexto(valor);
        // A text that gives no valid date leaves `nuevo` unset, and the change is refused before
        // any row is touched.
        if (d.isValid()) nuevo = d;
        break;
    }
    case CambioEnfermedad::Veterinario: nombre = S("Veterinario"); nuevo = valor.trimmed(); break;
    case CambioEnfermedad::Medidas: nombre = S("Medidas"); nuevo = valor; break;
    case CambioEnfermedad::Sintomas: nombre = S("Sintomas"); nuevo = valor; break;
    case CambioEnfermedad::Ninguno: break;
    }
    // Catches both the empty item, which sets no name, and an unreadable date; both are told with
    // the same field error.
    if (nombre.isEmpty() || !nuevo.isValid()) {
        error = ErrorBD::CampoNoDefinido;
        descripcion = S("Campo no definido en la Base de Datos");
        return false;
    }
    // A bound mark cannot stand for a column name, so the name is joined into the text; it comes
    // from the literals of the switch, not from the user. A new disease or date alters the key
    // itself: the keys in `filas` no longer find their records afterwards, and a row refused by
    // the table's key undoes the whole change.
    return fEjecutaPorClave(S("UPDATE MantEnferme SET ") + nombre + S(" = ?") + fCondicionClave(), {nuevo}, filas, error,
                            descripcion, paso);
}

bool fImprimeListadoEnfermedades(const tFiltroEnfermedades& filtro, const QString& titulo, QString& error,
                                 const QString& rutaExporta) {
    QString sql;
    QVariantList valores;
    pMontaCriterioEnfermedades(filtro, sql, valores);
    // The work table has to be filled before the report is opened, as the report reads its lines
    // from there.
    if (!fLlenaTablaTrabajoConsulta(S("tmpEnfermedades"), kTmpEnfermedades, kCamposTmp, sql, valores, error)) return false;
    QString oficial, responsable;
    pOficialResponsable(oficial, responsable);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LLisEnferAni.RPT");
    informe.pExportaPDF(rutaExporta);
    // Names and values pair by position, four of each, so both lists must be kept in step.
    return informe.fnCRView({S("Explotcion"), S("CodigoExp"), S("Responsable"), S("Titulo")},
                            {QString(gConfiguracion().NombreExplotacion).trimmed(), oficial, responsable, titulo},
                            error);
}

QString fSeleccionEnfermedad(const tClaveEnfermedad& clave, const QString& idExp) {
    // A key without animal code or date belongs to a new record; the condition is then one that no
    // record with a code can meet.
    if (!clave.fValida()) return QStringLiteral(" WHERE CODIGO IS NULL");
    // The selection is kept as text, so its values are written in as quoted literals, and the date
    // in the form the connection gives. fConsultaEnfermedad is the counterpart with bound values.
    return QStringLiteral(" Where Codigo = ") + fEntreComillas(clave.codigo) + QStringLiteral(" and Fecha = ") +
           gConFiches().fFechaSQL(clave.fecha) + QStringLiteral(" And TipEnfermedad = ") + fEntreComillas(clave.tipo) +
           QStringLiteral(" and IdExp = ") + fEntreComillas(idExp);
}

QString fConsultaEnfermedad(const tClaveEnfermedad& clave, const QString& idExp, QVariantList& valores) {
    if (!clave.fValida()) {
        // This statement has no marks, so values left over from an earlier call must not go with
        // it.
        valores.clear();
        return QStringLiteral("SELECT * FROM MantEnferme WHERE Codigo IS NULL");
    }
    valores = fValoresClave(clave, idExp);
    return QStringLiteral("SELECT * FROM MantEnferme") + fCondicionClave();
}

// Gives the condition alone, with a leading space so that it can be joined straight after other
// text.
QString fSeleccionFichaCensoEnfermedades(const QString& codigo, const QString& explotacion) {
    return S(" Where codigo = ") + fEntreComillas(codigo) + S(" and IdExp = ") + fEntreComillas(explotacion);
}
