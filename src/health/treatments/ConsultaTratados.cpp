/*
 * Finds the animals that had, or lacked, certain treatments, loads those treatments, prints them
 * and records new ones for ticked animals. Two queries are served: the treatment query
 * (pMontaCriterioTratamientos, then fCargaAnimalesTratados and the sheet and list prints) and the
 * treated animals query (pMontaCriterioTratados, then fCargaTratados and pImprimeTratados). Both
 * build a statement with its values in placeholder order and hand the pair to the reader, which
 * takes the columns by position. The capture checks everything first in pValidaCaptura and then
 * writes through the batch routine shared with the mass capture.
 */
#include "health/treatments/ConsultaTratados.h"

#include <QSet>
#include <unordered_map>

#include "book/ServiciosLibro.h"
#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "health/treatments/CapturaMasiva.h"
#include "herd/ConsultaHistorico.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/clsTratamientos.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

QString fCodigoNombre(const clsConexionBD& con, const char* codigo, const char* nombre) {
    return fConcatenaSQL(con, {S(codigo), S("' '"), S(nombre)});
}

// The entry line is the animal's latest on the farm: the stay in course of a census animal
// (one that came back has one entry line per stay, the earlier ones are no census line).
QString fUltimaEntrada(const char* linea) {
    // With entries in 2022 and 2024, the 2022 line has a later entry and falls out, and the 2024
    // line stays. Lines with the same entry date do not exclude each other. The one argument
    // replaces each %1 in the text, so the name given must be the one the outer query uses for its
    // history line.
    return S(" AND NOT EXISTS (SELECT 1 FROM HistGana E WHERE E.Codigo = %1.Codigo AND E.IdExp = %1.IdExp AND "
             "E.Alta_Baja = 'A' AND E.FechaAlta > %1.FechaAlta)")
        .arg(S(linea));
}

}  // namespace

// ---- the treatment query ----

void pCondicionesTratamiento(const tFiltroConsTratam& f, clsCondicionesConsulta& c) {
    // The conditions name the aliases T for Tratamientos and M for Medicamentos, so a statement
    // that takes them must join both tables under those names.
    const clsConexionBD& con = gConFiches();
    c.pEntreFechas(S("T.FechaTratamiento"), f.tratadoDesde, f.tratadoHasta);
    c.pIgual(S("T.NumReceta"), f.numReceta);
    c.pIgual(S("T.Medicamento"), f.medicamento);
    c.pIgual(S("T.Naturaleza"), f.naturaleza);
    c.pIgual(S("T.Proveedor"), f.proveedor);
    // 1 asks for treatments whose withdrawal period is still running on f.hoy, that day included,
    // and 2 for those already past it. Other values add no condition. Both sides are compared as
    // whole days. A treatment without a withdrawal date meets neither test.
    if (f.supresion == 1)
        c.pCondicion(S(" ") + fDiaColumna(con, S("T.FecSupresion")) + S(" >= ") + fDiaSQL(con) + S(" "), {f.hoy});
    else if (f.supresion == 2)
        c.pCondicion(S(" ") + fDiaColumna(con, S("T.FecSupresion")) + S(" < ") + fDiaSQL(con) + S(" "), {f.hoy});
    // 0 keeps preventive medicines and 1 the others; any other value takes both. Where M comes
    // from a LEFT JOIN, either condition also drops the treatments whose medicine has no row.
    if (f.medicacion == 0) c.pCondicion(S(" M.Preventivo = 'S' "));
    else if (f.medicacion == 1) c.pCondicion(S(" M.Preventivo = 'N' "));
}

namespace {
// The treatment filters joined as pUneCondiciones joins them, their values in `valores`.
QString fCondicionesTratamientoUnidas(const tFiltroConsTratam& f, QVariantList& valores) {
    clsCondicionesConsulta c(gConFiches());
    c.mHoy = f.hoy;
    pCondicionesTratamiento(f, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    valores = c.fValores();
    return condiciones;
}
}  // namespace

// The outer query picks history lines and an EXISTS on Tratamientos tests the treatments, so an
// animal with ten matching treatments still gives one row per stay. The census form wants the
// animal present in Ganado and its latest entry line. The history form reads the exit lines and
// ties the treatment date to the stay of each line.
void pMontaCriterioTratamientos(const tFiltroConsTratam& f, QString& sql, QVariantList& valores) {
    const clsConexionBD& con = gConFiches();
    // the animal filters are those of the mass capture
    clsFiltroTratMasivos m;
    m.animal = f.animal;
    // A value other than M or H counts as both sexes; passed on as it is, it would be compared
    // with the column and find nothing.
    m.sexo = f.sexo == S("M") || f.sexo == S("H") ? f.sexo : QString();
    m.anio = f.anioAlta;
    m.mes = f.mesAlta;
    m.anioB = f.anioBaja;
    m.mesB = f.mesBaja;
    // The animal and treatment conditions are gathered apart because they end in different places:
    // the first in the outer WHERE, the second inside the EXISTS, where T and M are known.
    clsCondicionesConsulta a(con);
    a.mHoy = f.hoy;
    pCondicionesTratMasivos(m, a);
    clsCondicionesConsulta tr(con);
    tr.mHoy = f.hoy;
    pCondicionesTratamiento(f, tr);
    QString animal, tratamiento;
    a.pUneCondiciones(animal);
    tr.pUneCondiciones(tratamiento);
    // Column 12, the last one, is the exit date of the line's own stay and is null while the
    // animal is present. fCargaAnimalesTratados takes the age from it and not from column 9, the
    // line's FechaBaja. The date is matched by entry date, so an earlier stay's exit does not end
    // the age of a later one.
    sql = S("SELECT DISTINCT HistGana.Codigo, HistGana.FecNac, HistGana.Sexo, ") +
          fCodigoNombre(con, "HistGana.Raza", "Razas.Nombre") +
          // an animal that came back has one line per stay: the age is to the exit of the line's
          // own stay; the census takes the line of the stay in course (the latest entry), the
          // history each stay that holds a matching treatment
          S(", HistGana.FechaAlta, HistGana.Procedencia, HistGana.CausaAlta, HistGana.GuiaAlta, HistGana.NumAbre, "
            "HistGana.FechaBaja, HistGana.NumUltHoj, HistGana.NumHoja, "
            "(SELECT MIN(B.FechaBaja) FROM HistGana B WHERE B.Codigo = HistGana.Codigo AND B.IdExp = HistGana.IdExp "
            "AND B.Alta_Baja = 'B' AND B.FechaAlta = HistGana.FechaAlta)"
            " FROM HistGana LEFT JOIN Razas ON HistGana.Raza = Razas.Codigo"
            " WHERE HistGana.Codigo <> '' AND HistGana.IdExp = ?") +
          (f.historico ? S(" AND HistGana.Alta_Baja = 'B'")
                       : S(" AND HistGana.Alta_Baja = 'A' AND EXISTS (SELECT 1 FROM Ganado G WHERE "
                           "G.Codigo = HistGana.Codigo AND G.IdExp = HistGana.IdExp)") +
                             fUltimaEntrada("HistGana")) +
          animal +
          S(" AND EXISTS (SELECT 1 FROM Tratamientos T INNER JOIN Medicamentos M ON M.Codigo = T.Medicamento "
            "WHERE T.NumIden = HistGana.Codigo") +
          (f.historico ? S(" AND ") + fCondicionEstancia(S("HistGana"), S("T.FechaTratamiento")) : QString()) +
          tratamiento + S(") ORDER BY HistGana.Codigo, HistGana.FechaAlta");
    // The farm's placeholder comes first in the text, then the animal filters, then those inside
    // the EXISTS. A condition moved in the statement needs its value moved here.
    valores = QVariantList{fExplotacionActual()} + a.fValores() + tr.fValores();
}

// Runs the statement in one read and turns each row into an animal of the grid. The age is counted
// at load time from the birth date, to the stay's exit if there is one and otherwise to f.hoy, so
// the caller's day decides it and not the clock.
bool fCargaAnimalesTratados(const tFiltroConsTratam& f, QVector<tAnimalTratado>& animales, QString& error,
                            const std::function<void(int, int)>& progreso) {
    animales.clear();
    QString sql;
    QVariantList valores;
    pMontaCriterioTratamientos(f, sql, valores);
    QVector<QVector<QVariant>> filas;
    long n = 0;
    clsConexionBD& con = gConFiches();
    if (!con.fDameMatriz(sql, valores, filas, n)) {
        error = con.fUltimaDescripcion();
        return false;
    }
    animales.reserve(filas.size());
    int hechas = 0;
    for (const auto& r : filas) {
        // The total is the rows plus one, so the bar does not reach its end within this loop: the
        // last of 40 rows reports 40 of 41.
        if (progreso) progreso(++hechas, int(filas.size()) + 1);
        if (r[0].isNull()) continue;
        tAnimalTratado a;
        a.codigo = r[0].toString();
        a.fecNac = fFechaDeValor(r[1]);
        a.sexo = r[2].isNull() ? QString() : (r[2].toString().trimmed() == QLatin1String("H") ? S("HEMBRA") : S("MACHO"));
        a.raza = r[3].toString();
        a.fechaAlta = fFechaDeValor(r[4]);
        const QDate baja = fFechaDeValor(r[12]);
        if (baja.isValid() && a.fecNac.isValid()) a.edad = fMeses(a.fecNac, baja);
        else if (a.fechaAlta.isValid() && a.fecNac.isValid()) a.edad = fMeses(a.fecNac, f.hoy);
        // Column 11 is NumHoja and column 10 is NumUltHoj. The second is kept just for the history
        // form; a census animal leaves hojaBaja unset and its print formula names a single sheet.
        a.hojaAlta = r[11];
        if (f.historico) a.hojaBaja = r[10];
        animales.append(a);
    }
    return true;
}

// Reads the treatments of one animal under the same treatment filters that selected it, so the
// detail agrees with the list. The withdrawal state is worked out by the database in the last
// column, with the same day comparison as the filter.
bool fCargaTratamientosAnimal(const QString& codigo, const tFiltroConsTratam& f, QVector<tTratamientoAnimal>& filas,
                              QString& error) {
    filas.clear();
    clsConexionBD& con = gConFiches();
    QVariantList valores;
    const QString condiciones = fCondicionesTratamientoUnidas(f, valores);
    const QString sql =
        S("SELECT DISTINCT T.FechaTratamiento, T.Medicamento, T.Naturaleza, T.Cantidad, T.NumReceta, T.NumHoja, "
          "M.Descripcion, N.Descripcion, CASE WHEN ") +
        fDiaColumna(con, S("T.FecSupresion")) + S(" >= ") + fDiaSQL(con) +
        S(" THEN 1 ELSE 0 END FROM Tratamientos T LEFT JOIN Medicamentos M ON M.Codigo = T.Medicamento "
          "LEFT JOIN Naturaleza N ON N.Codigo = T.Naturaleza WHERE T.NumIden = ?") +
        condiciones + S(" ORDER BY T.FechaTratamiento, T.Medicamento");
    QVector<QVector<QVariant>> r;
    long n = 0;
    // f.hoy goes first because the CASE in the column list holds the first placeholder of the
    // text; the animal's code and the filter values follow.
    if (!con.fDameMatriz(sql, QVariantList{f.hoy, codigo.trimmed()} + valores, r, n)) {
        error = con.fUltimaDescripcion();
        return false;
    }
    for (const auto& x : r) {
        tTratamientoAnimal t;
        t.fecha = fFechaDeValor(x[0]);
        t.medicamento = x[1].toString();
        // The joins to the names are LEFT JOINs, so a treatment whose nature or medicine row is
        // gone is still listed. The code stands in for the missing name.
        t.naturaleza = x[7].isNull() ? x[2].toString() : x[7].toString();
        t.producto = x[6].isNull() ? t.medicamento : x[6].toString();
        t.cantidad = x[3].toDouble();
        t.receta = x[4].toString();
        t.hoja = x[5];
        t.enSupresion = x[8].toInt() == 1;
        filas.append(t);
    }
    return true;
}

// ---- its prints ----

QString fFormulaHojasAnimal(const QVariant& hojaAlta, const QVariant& hojaBaja) {
    // Written with no decimals and no exponent, so a large sheet number keeps all its digits in
    // the formula. Sheets 12 and 15 give {HistGana.NumHoja}= 12 or {HistGana.NumHoja}= 15. A null
    // or blank second sheet adds nothing.
    QString r = S("{HistGana.NumHoja}= ") + QString::number(hojaAlta.toDouble(), 'f', 0);
    if (!hojaBaja.isNull() && !hojaBaja.toString().trimmed().isEmpty())
        r += S(" or {HistGana.NumHoja}= ") + QString::number(hojaBaja.toDouble(), 'f', 0);
    return r;
}

QString fHojasExplotacionGrid(const QVector<tAnimalTratado>& animales) {
    QStringList partes;
    for (const tAnimalTratado& a : animales) partes << fFormulaHojasAnimal(a.hojaAlta, a.hojaBaja);
    // The alternatives go in parentheses because more conditions may be added with And, which
    // would otherwise bind just to the last of them. With no animals the text is empty, which
    // pImprimeHojasExplotacion takes as nothing to print.
    return partes.isEmpty() ? QString() : S("(") + partes.join(S(" or ")) + S(")");
}

// Collects the sheet numbers of the matching treatments, animal by animal in the order given and
// by treatment date within each. A sheet shared by several treatments appears once for each of
// them. Treatments without a sheet are left out.
QVector<double> fHojasMedicacionTotales(const tFiltroConsTratam& f, const QStringList& codigos) {
    QVector<double> hojas;
    clsConexionBD& con = gConFiches();
    QVariantList valores;
    const QString condiciones = fCondicionesTratamientoUnidas(f, valores);
    const QString sql = S("SELECT T.NumHoja FROM Tratamientos T LEFT JOIN Medicamentos M ON M.Codigo = T.Medicamento "
                          "WHERE T.NumIden = ?") +
                        condiciones + S(" ORDER BY T.FechaTratamiento");
    // The statement is the same for each animal and just its first value changes; the filter
    // values are built once before the loop.
    for (const QString& codigo : codigos) {
        QVector<QVector<QVariant>> r;
        long n = 0;
        if (!con.fDameMatriz(sql, QVariantList{codigo.trimmed()} + valores, r, n)) break;
        for (const auto& x : r)
            if (!x[0].isNull()) hojas << x[0].toDouble();
    }
    return hojas;
}

bool pImprimeHojasExplotacion(const QString& formula, QString& error, const QString& rutaExporta) {
    // This false comes with no error text, so a caller can tell "nothing to print here" from a
    // failed report by looking at error.
    if (fDameComunidad().trimmed() == QLatin1String("2") || formula.trimmed().isEmpty()) return false;
    QString altaBaja;
    // The farm code is passed through a number, so 007 looks for Id 7. If no value is found
    // altaBaja stays empty and the LCensoSin report is taken.
    gConEmpresas().fDameValor(S("SELECT AltaBajaSN FROM Explotaciones WHERE Id = ?"),
                              {QString::number(fExplotacionActual().toInt())}, altaBaja);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + (altaBaja.trimmed() == QLatin1String("S") ? S("/LCenso.RPT") : S("/LCensoSin.RPT"));
    // the sheets are numbered per farm: the working farm's lines of those sheets
    informe.mFormula = S("(") + formula + S(") And {HistGana.IdExp} = ") + fEntreComillas(fExplotacionActual());
    // The export path is set before fnCRView, the call that produces the report.
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView({S("Comunidad"), S("Tipo")}, {fDameComunidad(), fDameFormatoLibro()}, error);
}

// The sheets are handed to the treatment class, which does the printing. True means that there
// were sheets to print; what went wrong on the way is told through avisos.
bool pImprimeHojasTratamiento(const QVector<double>& hojas, bool b20, bool bRegAni, clsAvisos& avisos) {
    if (hojas.isEmpty()) return false;
    clsTratamientos t;
    t.b20 = b20;
    t.bRegAni = bRegAni;
    t.mFormula = hojas;
    t.pImprimeLibro(QString(), QString(), avisos);
    return true;
}

QStringList fOrdenesListaTratamientos() {
    // The position of each label is the order number that pImprimeListaTratamientos receives, so
    // this list and its array of sort fields must keep the same order: 0 is the entry date, 4 the
    // abbreviated number.
    return {S("Fecha de Alta"), S("Código"), S("Fecha Nacimiento"), S("Edad"), S("Nº Abreviado")};
}

// Writes the filters on the Tratamientos columns in the report's formula language, where values go
// in as quoted text or date literals and not as bound values. Unfilled filters add no part, and
// with none filled the formula is empty. The date range needs both ends, as in the query.
QString fFormulaListaTratamientos(const tFiltroConsTratam& f) {
    const auto t = [](const QString& texto) { return texto.trimmed(); };
    QStringList partes;
    const QString hoy = fFechaCrystal(f.hoy);
    if (f.supresion == 1) partes << S("{Tratamientos.FecSupresion} >= ") + hoy;
    else if (f.supresion == 2) partes << S("{Tratamientos.FecSupresion} < ") + hoy;
    if (!t(f.proveedor).isEmpty()) partes << S("{Tratamientos.Proveedor} = ") + fEntreComillas(t(f.proveedor));
    if (f.tratadoDesde.isValid() && f.tratadoHasta.isValid())
        partes << S("({Tratamientos.FechaTratamiento} >= ") + fFechaCrystal(f.tratadoDesde) +
                      S(" And {Tratamientos.FechaTratamiento} <= ") + fFechaCrystal(f.tratadoHasta) + S(")");
    if (!t(f.numReceta).isEmpty()) partes << S("{Tratamientos.NumReceta} = ") + fEntreComillas(t(f.numReceta));
    if (!t(f.medicamento).isEmpty()) partes << S("{Tratamientos.Medicamento} = ") + fEntreComillas(t(f.medicamento));
    if (!t(f.naturaleza).isEmpty()) partes << S("{Tratamientos.Naturaleza} = ") + fEntreComillas(t(f.naturaleza));
    return partes.join(S(" And "));
}

// Copies the animals on screen into the work table TempTratam and lets the report read it from
// there, filtered by fFormulaListaTratamientos. Each animal costs one extra read for its entry and
// exit guides and dates, which the grid's rows do not hold in full. The table is filled before the
// report is opened, and an error on either side stops the print with its text in error.
bool pImprimeListaTratamientos(const tFiltroConsTratam& f, const QVector<tAnimalTratado>& animales, int orden,
                               QString& error, const QString& rutaExporta) {
    // The order of the fields is the order of the values appended below for each animal; a field
    // added here needs its value at the same position there.
    static const clsCampoTrabajo campos[] = {
        {"NumIden", TipoJet::Texto, 20},  {"FechaNac", TipoJet::Fecha, 0},  {"Sexo", TipoJet::Texto, 6},
        {"Raza", TipoJet::Texto, 50},     {"GuiaAlta", TipoJet::Texto, 20}, {"FechaAlta", TipoJet::Fecha, 0},
        {"GuiaBaja", TipoJet::Texto, 20}, {"FechaBaja", TipoJet::Fecha, 0}, {"Edad", TipoJet::Entero, 0},
        {"NumAbre", TipoJet::Texto, 4}};
    constexpr int n = int(sizeof(campos) / sizeof(campos[0]));
    clsConexionBD& con = gConFiches();
    // Both statements return the same four columns: entry date, entry guide, exit date and exit
    // guide. The census one fills the last two with NULL and an empty text, so the code below can
    // read either by position.
    const QString linea = f.historico
                              ? S("SELECT FechaAlta, GuiaAlta, FechaBaja, GuiaBaja FROM HistGana WHERE Codigo = ? "
                                  "AND Alta_Baja = 'B' ORDER BY FechaAlta")
                              : S("SELECT FechaAlta, GuiaAlta, NULL, '' FROM HistGana WHERE Codigo = ? "
                                  "AND Alta_Baja = 'A' ORDER BY FechaAlta");
    QVector<QVector<QVariant>> filas;
    filas.reserve(animales.size());
    for (const tAnimalTratado& a : animales) {
        QVector<QVariant> h;
        bool hay = false;
        if (!con.fPrimeraFila(linea, {a.codigo.trimmed()}, h, hay)) {
            error = con.fUltimaDescripcion();
            return false;
        }
        // An animal with no line found is still printed, with blank guides and dates.
        if (!hay) h = {QVariant(), QString(), QVariant(), QString()};
        const QString codigo = a.codigo.trimmed();
        // Dates that are not valid are stored as null. The abbreviated number is not read from the
        // database: it is the last four characters of the code, so ES001234567890 gives 7890,
        // which fits the field's width of 4.
        filas.append({codigo, a.fecNac.isValid() ? QVariant(a.fecNac) : QVariant(), a.sexo, a.raza.trimmed(),
                      h.value(1).toString(), fFechaDeValor(h.value(0)).isValid() ? QVariant(fFechaDeValor(h.value(0))) : QVariant(),
                      h.value(3).toString(),
                      fFechaDeValor(h.value(2)).isValid() ? QVariant(fFechaDeValor(h.value(2))) : QVariant(), a.edad,
                      codigo.right(4)});
    }
    if (!fLlenaTablaTrabajo(S("TempTratam"), campos, n, filas, error)) return false;
    static const char* const ordenes[] = {"{TempTratam.FechaAlta}", "{TempTratam.NumIden}", "{TempTratam.FechaNac}",
                                          "{TempTratam.Edad}", "{TempTratam.NumAbre}"};
    QString oficial, responsable;
    pOficialResponsable(oficial, responsable);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LLisTratam.RPT");
    informe.mFormula = fFormulaListaTratamientos(f);
    informe.pExportaPDF(rutaExporta);
    // The order is held between 0 and 4, so a value of -1 from a list with nothing selected sorts
    // by entry date and does not read outside the array.
    return informe.fnCRView({S("Explotcion"), S("CodigoExp"), S("Responsable")},
                            {gConfiguracion().NombreExplotacion.trimmed(), oficial, responsable}, error,
                            {S("TempTratam")}, {S(ordenes[qBound(0, orden, 4)])}, {1});
}

// ---- the treated animals query ----

namespace {
// The animal's filters as the history query takes them (every one but the ages, counted here).
clsFiltroHistorico fFiltroHistorico(const tFiltroTratados& f) {
    // Sex and the years and months of entry and exit are not copied here either.
    // pMontaCriterioTratados sets or adds them after the call, since they depend on the kind of
    // query.
    clsFiltroHistorico h;
    h.codigo = f.codigo;
    h.numAbre = f.numAbre;
    h.causaAlta = f.causaAlta;
    h.raza = f.raza;
    h.corral = f.corral;
    h.procedencia = f.procedencia;
    h.guiaAlta = f.guiaAlta;
    h.clavControl = f.clavControl;
    h.nacDesde = f.nacDesde;
    h.nacHasta = f.nacHasta;
    h.altaDesde = f.altaDesde;
    h.altaHasta = f.altaHasta;
    h.numLidia = f.numLidia;
    h.codAsoc1 = f.codAsoc1;
    h.codAsoc2 = f.codAsoc2;
    h.explotaOrigen = f.explotaOrigen;
    h.serieLote = f.serieLote;
    h.razaTrabajo = f.razaTrabajo;
    h.tipoAnimal = f.tipoAnimal;
    h.granja = f.granja;
    h.causaBaja = f.causaBaja;
    h.destino = f.destino;
    h.guiaBaja = f.guiaBaja;
    h.bajaDesde = f.bajaDesde;
    h.bajaHasta = f.bajaHasta;
    return h;
}
}  // namespace

// The kind in f.tipo decides the lines read: A the entry lines of animals present, B the exit
// lines, T entry lines whether or not the animal has left. The kind can be changed here, and the
// caller sees the change through f; the result tells whether an exit filter was the reason.
bool pMontaCriterioTratados(tFiltroTratados& f, QString& sql, QVariantList& valores) {
    const clsConexionBD& con = gConFiches();
    // Exit guide, cause, destination or a complete exit date range make sense just for animals
    // that have left. With any of them filled the query moves to the exit lines, whatever kind was
    // asked for. A range with one end empty does not count.
    const bool baja = !f.guiaBaja.trimmed().isEmpty() || !f.causaBaja.trimmed().isEmpty() ||
                      !f.destino.trimmed().isEmpty() || (f.bajaDesde.isValid() && f.bajaHasta.isValid());
    if (baja) f.tipo = QLatin1Char('B');
    // For kind T the line read is the entry line, so the exit date comes from the joined exit
    // line, null when there is none. The same expression serves as the last column and for the
    // exit year and month, which leave out the animals without an exit once they are set.
    const QString fechaBaja = f.tipo == QLatin1Char('T') ? S("Hist.FechaBaja") : S("HistGana.FechaBaja");
    // the animal filters are those of the history query, but for the age (counted to the exit
    // or to today by the kind) and the exit year and month of kind "T" (its exit line's)
    clsFiltroHistorico h = fFiltroHistorico(f);
    h.sexo = f.sexo == S("M") || f.sexo == S("H") ? f.sexo : QString();
    h.anio = f.anioAlta;
    h.mes = f.mesAlta;
    clsCondicionesConsulta c(con);
    c.mHoy = f.hoy;
    pCondicionesHistorico(h, c);
    // Both ages are needed, and kind T takes no age condition. For exit lines the months are
    // counted up to the line's exit date; for kind A no end column is given.
    if (f.tipo != QLatin1Char('T') && f.edadDesde && f.edadHasta)
        c.pEntreMeses(S("HistGana.FecNac"), *f.edadDesde, *f.edadHasta,
                      f.tipo == QLatin1Char('B') ? S("HistGana.FechaBaja") : QString());
    c.pAnio(fechaBaja, f.anioBaja);
    c.pMes(fechaBaja, f.mesBaja);
    // the treatment condition, always present
    clsCondicionesConsulta tr(con);
    if (f.medicacion == 0) tr.pCondicion(S(" M.Preventivo = 'S' "));
    else if (f.medicacion == 1) tr.pCondicion(S(" M.Preventivo = 'N' "));
    tr.pIgual(S("T.Medicamento"), f.medicamento.trimmed());
    tr.pEntreFechas(S("T.FechaTratamiento"), f.tratadoDesde, f.tratadoHasta);
    QString animal, tratamiento;
    c.pUneCondiciones(animal);
    tr.pUneCondiciones(tratamiento);
    // This text has to begin with FROM HistGana, because fCuerpo cuts the finished statement at
    // the first place where it finds it. No placeholder may stand before it in the column list:
    // fCargaTratados reuses the cut body with the same list of values.
    QString cuerpo = S(" FROM HistGana LEFT JOIN Razas ON HistGana.Raza = Razas.Codigo");
    // The exit line is matched by code, entry guide and farm, so it belongs to the same stay as
    // the entry line. The LEFT JOIN keeps the animals that are still on the farm.
    if (f.tipo == QLatin1Char('T'))
        cuerpo += S(" LEFT JOIN (SELECT Codigo, GuiaAlta, IdExp, FechaBaja FROM HistGana WHERE Alta_Baja = 'B') Hist"
                    " ON Hist.Codigo = HistGana.Codigo AND Hist.GuiaAlta = HistGana.GuiaAlta AND Hist.IdExp = HistGana.IdExp");
    cuerpo += S(" WHERE HistGana.IdExp = ? AND HistGana.Alta_Baja = ") +
              (f.tipo == QLatin1Char('B') ? S("'B'") : S("'A'"));
    if (f.tipo == QLatin1Char('A'))
        cuerpo += S(" AND EXISTS (SELECT 1 FROM Ganado WHERE Ganado.Codigo = HistGana.Codigo AND Ganado.IdExp = HistGana.IdExp)") +
                  fUltimaEntrada("HistGana");
    // With f.no the test is turned round as a whole. Asking for medicine 12 in May then gives the
    // animals without medicine 12 in May, including those treated with something else. With no
    // treatment filter filled it gives the animals with no treatment of a known medicine.
    cuerpo += animal + (f.no ? S(" AND NOT EXISTS") : S(" AND EXISTS")) +
              S(" (SELECT 1 FROM Tratamientos T INNER JOIN Medicamentos M ON T.Medicamento = M.Codigo "
                "WHERE T.NumIden = HistGana.Codigo") +
              tratamiento + S(")");
    sql = S("SELECT HistGana.Codigo, HistGana.FecNac, HistGana.Sexo, ") +
          fCodigoNombre(con, "HistGana.Raza", "Razas.Nombre") + S(", HistGana.FechaAlta, HistGana.NumAbre, ") +
          fechaBaja + cuerpo;
    // The farm, the animal filters and the treatment filters, in the order in which their
    // placeholders appear in the body.
    valores = QVariantList{fExplotacionActual()} + c.fValores() + tr.fValores();
    return baja;
}

namespace {
// The body of a statement built by pMontaCriterioTratados: from its FROM on.
QString fCuerpo(const QString& sql) { return sql.mid(sql.indexOf(QLatin1String(" FROM HistGana"))); }
}  // namespace

// Reads the animals first and, for the detailed form, their treatments in a second read that is
// shared out by code. One read for all animals avoids a query per row. f may come back with its
// kind changed by the criteria.
bool fCargaTratados(tFiltroTratados& f, bool detallada, QVector<tAnimalConsulta>& animales, QString& error) {
    animales.clear();
    QString sql;
    QVariantList valores;
    pMontaCriterioTratados(f, sql, valores);
    clsConexionBD& con = gConFiches();
    const QString macho = S("MACHO"), hembra = S("HEMBRA");
    const bool leidas = con.fLeeFilas(sql + S(" ORDER BY HistGana.Codigo, HistGana.FechaAlta"), valores,
                                      [&](const clsFilaLeida& r) {
        // Returning true from the callback keeps the read going, so a line without a code is
        // passed over and the rest still arrive.
        if (r.fNula(0)) return true;
        tAnimalConsulta a;
        a.codigo = r.fTexto(0);
        a.fecNac = r.fFecha(1);
        a.sexo = r.fNula(2) ? QString() : (r.fTexto(2).trimmed() == QLatin1String("H") ? hembra : macho);
        a.raza = r.fTexto(3);
        a.fechaAlta = r.fFecha(4);
        a.numAbre = r.fTexto(5);
        a.fechaBaja = r.fFecha(6);
        // The exit date in the row belongs to the line, or to its joined exit line for kind T.
        // When it is null the age runs to f.hoy.
        if (a.fecNac.isValid()) a.edad = fMeses(a.fecNac, a.fechaBaja.isValid() ? a.fechaBaja : f.hoy);
        animales.append(std::move(a));
        return true;
    });
    if (!leidas) {
        error = con.fUltimaDescripcion();
        return false;
    }
    // The second statement uses the first one's body as a subquery to choose the animals, with the
    // same values. The treatment filters act inside that subquery, so each animal chosen is listed
    // with all its treatments of known medicines and not just the ones that matched.
    if (!detallada || animales.isEmpty()) return true;
    // the treatments of every animal found, in one read ordered by animal
    const QString hijas = S("SELECT T.NumIden, M.Descripcion, T.FechaTratamiento, T.NumReceta FROM Tratamientos T "
                            "INNER JOIN Medicamentos M ON M.Codigo = T.Medicamento WHERE T.NumIden IN "
                            "(SELECT HistGana.Codigo") +
                          fCuerpo(sql) + S(") ORDER BY T.NumIden, T.FechaTratamiento, M.Descripcion");
    // The standard map keeps its elements in place when it grows, which matters here: lista points
    // into it while rows are being added.
    std::unordered_map<QString, QVector<tTratamientoTratado>> tratamientos;
    QString actual;
    QVector<tTratamientoTratado>* lista = nullptr;
    if (!con.fLeeFilas(hijas, valores, [&](const clsFilaLeida& x) {
            const QString codigo = x.fTexto(0);
            // The rows come sorted by animal, so the map is searched once per animal and not once
            // per treatment. The null test covers the first row, whose code could equal the empty
            // starting value of actual.
            if (!lista || codigo != actual) {
                actual = codigo;
                lista = &tratamientos[codigo];
            }
            lista->append({x.fTexto(1), x.fTexto(3), x.fFecha(2)});
            return true;
        })) {
        error = con.fUltimaDescripcion();
        return false;
    }
    // An animal with several stays has several rows, and each gets its own copy of the full list.
    // Those without treatments keep an empty one.
    for (tAnimalConsulta& a : animales)
        if (const auto it = tratamientos.find(a.codigo); it != tratamientos.end()) a.tratamientos = it->second;
    return true;
}

// The codes on screen go into a work table and the report takes its animals from there. The
// detailed and the summary reports have a table each, so the one filled must match the report
// chosen further down.
bool pImprimeTratados(bool detallada, const QStringList& codigos, const QString& titulo, clsAvisos& avisos,
                      const QString& rutaExporta) {
    static const clsCampoTrabajo campos[] = {{"Codigo", TipoJet::Texto, 20}};
    QVector<QVector<QVariant>> filas;
    for (const QString& c : codigos) filas.append({c.trimmed()});
    QString error;
    if (!fLlenaTablaTrabajo(detallada ? S("TempTratamientosCons") : S("TempCensoGana"), campos, 1, filas, error)) {
        avisos.pAnade(S("Ocurrió un error en la carga de Datos"), S("Atención"), Icono::Error);
        return false;
    }
    clsCrystal11 informe;
    informe.pExportaPDF(rutaExporta);
    // Shared by both reports: a failure becomes a notice for the caller, and the result goes
    // straight out as the function's own.
    const auto imprime = [&](const QStringList& nombres, const QVariantList& valores) {
        if (informe.fnCRView(nombres, valores, error)) return true;
        avisos.pAnade(fAvisoListado(error));
        return false;
    };
    const QString farm = gConfiguracion().NombreExplotacion.trimmed();
    if (!detallada) {
        informe.mListado = fCarpetaPrograma().trimmed() + S("/LCenActu_C.RPT");
        return imprime({S("Explotacion"), S("Titulo"), S("Titulo2"), S("Graficos")},
                       {farm, titulo + S(" (Resumido)"), S("."), S("S")});
    }
    QString oficial, responsable;
    pOficialResponsable(oficial, responsable);
    informe.mListado = fCarpetaPrograma().trimmed() + S("/LLisAnimalesTratados.RPT");
    return imprime({S("Explotcion"), S("CodigoExp"), S("Responsable"), S("Titulo")},
                   {farm, oficial, responsable, titulo});
}

// ---- the capture ----

bool pValidaCaptura(const QString& fecha, const QString& medicamento, const QVector<tAnimalCaptura>& animales,
                    clsAvisos& avisos) {
    // Each check ends the validation at its first refusal, so the user gets one notice at a time.
    const auto rechaza = [&avisos](const QString& mensaje, const QString& titulo, int icono, const QString& segundo) {
        avisos.pAnade(mensaje, titulo, icono, segundo);
        return false;
    };
    if (fecha.trimmed().isEmpty())
        return rechaza(S("Debe rellenar la fecha del tratamiento"), S("Atención"), Icono::Aviso, S("Introduzca la fecha"));
    if (medicamento.trimmed().isEmpty())
        return rechaza(S("Debe rellenar el tratamiento"), S("Atención"), Icono::Aviso, S("Introduzca el tratamiento"));
    // The blank date is refused earlier with its own message, so reaching this test with an
    // invalid date means text that is not a date.
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    if (!dia.isValid())
        return rechaza(S("Formato de Fecha no Válido"), S("ERROR"), Icono::Error, S("El proceso se abortará"));
    const QString segundo = S("El proceso se abortará ") + QLatin1Char('\r') +
                            S("Cambie la fecha de captura o desmarque los animales afectados");
    // only the ticked rows are checked: an unticked row's dates never stop the run
    for (const tAnimalCaptura& a : animales) {
        if (!a.marcado) continue;
        // The treatment day itself is allowed at both ends. For a treatment on 10/05/2024 a birth
        // on 10/05 passes and one on 11/05 stops the run; an exit on 10/05 passes and one on 09/05
        // stops it. Animals without the date in question pass.
        if (a.fecNac.isValid() && a.fecNac > dia)
            return rechaza(S("Existen fechas de nacimiento superiores a las fechas de medicación"), S("Atención"),
                           Icono::Aviso, segundo);
        if (a.fechaBaja.isValid() && a.fechaBaja < dia)
            return rechaza(S("Existen fechas de Baja inferiores a las fechas de medicación"), S("Atención"),
                           Icono::Aviso, segundo);
    }
    return true;
}

// Writes one unit of work per ticked animal, unlike the mass capture, which writes a whole batch
// in one. A refused animal therefore does not undo the others. The same treatment object serves
// the whole run, so what the dialog left in it is still there for the next animal. The dates are
// not checked here; pValidaCaptura does that.
bool fCapturaTratamientos(const QString& fecha, const QString& medicamento, const QVector<tAnimalCaptura>& animales,
                          const std::function<void(clsAvisos&)>& pAvisos) {
    const QString farm = fExplotacionActual();
    clsTratamientos t;
    t.mcodProd = medicamento.trimmed();
    t.mFecha = fecha.trimmed();
    clsAvisos avisos;
    // the notices so far, to the window between units
    const auto entrega = [&] {
        if (pAvisos && !avisos.fVacio()) pAvisos(avisos);
        avisos.fSuelta();
    };
    // the prescriptions the run has made: each later animal under one of them is counted in it
    QSet<QString> hechas;
    // Runs inside the animal's unit, after its prescription is written, and a false result undoes
    // that animal. A prescription just created needs no recount, nor does a number that this run
    // did not create. If the first animal creates prescription 50 and the second is saved under 50
    // too, the recount is made for the second. t is captured by reference, so the number read is
    // the one held at the time of the call.
    const auto cuenta = [&] { return t.fRecetaNueva() || !hechas.contains(t.mReceta) || t.fCuentaAnimalesReceta(farm); };
    for (const tAnimalCaptura& a : animales) {
        if (!a.marcado) continue;
        // When the dialog gives no data the run ends with a notice. The animals saved before it
        // remain, as their units are already committed.
        if (!t.fPideCantiRece(farm)) {
            avisos.pAnade(S("Proceso realizado con errores"), S("ATENCIÓN"), Icono::Error, S("El proceso se abortará"));
            entrega();
            return false;
        }
        // each animal saved with its prescription, the number the dialog made drawn again in
        // the save: another user's prescription is never joined (a refused row is told and
        // the run goes on)
        if (fEscribeLoteTratamientos(t, {a.codigo.trimmed()}, farm, true, avisos, {}, cuenta) && t.fRecetaNueva())
            hechas.insert(t.mReceta);
        // Called after the unit has closed, successful or not, so the window may show its messages
        // without holding a transaction open.
        entrega();
    }
    // Reached when every ticked animal has been tried, so this closing notice and the true result
    // also follow a run in which some animals were refused; their own notices have been delivered
    // by then.
    avisos.pAnade(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, S(" "));
    entrega();
    return true;
}
