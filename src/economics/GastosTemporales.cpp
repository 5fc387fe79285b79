/*
 * Lists, totals, stores and prints the dated amounts kept in two parallel tables, one for costs
 * and one for incomes. The clsClaseTemporal handed to most functions picks the table, its concept
 * table and the wording, so both kinds run through the same code. A filter becomes SQL in
 * pConsultaTemporales, and fCargaTemporales turns the result into grey subgroup headings and data
 * rows in the grid model. fVuelcaTempGastosTemp then copies only the data rows to a work table.
 * Saving goes through one unit of work, and the closing functions build SQL text for pickers and
 * for selecting a record.
 */
#include "economics/GastosTemporales.h"

#include <QColor>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {
namespace C = CeldaTemporal;

QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// Column order is a contract with fVuelcaTempGastosTemp, which appends its values by position. The
// text sizes 60 and 100 are the same limits it cuts the strings to, so change both together.
const clsCampoTrabajo kTempGastosTemp[] = {
    {"NumReg", TipoJet::Doble, 0},    {"Detalle", TipoJet::Texto, 60}, {"Fecha", TipoJet::Fecha, 0},
    {"Importe", TipoJet::Doble, 0},   {"Grupo", TipoJet::Texto, 100},  {"SubGrupo", TipoJet::Texto, 100},
    {"ImpSubG", TipoJet::Doble, 0},   {"ImpGrupo", TipoJet::Doble, 0},
};
constexpr int kCamposTemp = int(sizeof(kTempGastosTemp) / sizeof(kTempGastosTemp[0]));

const QString kImporteGrupo = S("                       Importe Total..........: ");
}  // namespace

// Both descriptors are built on the first call and live until the program ends, so callers may
// keep the reference.
const clsClaseTemporal& fClaseTemporal(bool ingresos) {
    static const clsClaseTemporal gastos{false, S("GastosFecha"), S("GastoExtraordinario"), S("GASTOS"),
                                         S("  Importe total de gastos...........")};
    static const clsClaseTemporal ingreso{true, S("IngresoFechaTemp"), S("IngresosFecha"), S("INGRESOS"),
                                          S("  Importe total de Ingresos...........")};
    return ingresos ? ingreso : gastos;
}

// Headings are added by position, and the loader writes its cells through the CeldaTemporal
// indexes, so a column added or moved here has to be matched there. A width of 300 units becomes
// 4500 twips.
void pColumnasTemporales(clsModeloReport& m) {
    m.pBorraColumnas();
    // the widths of the original grid's units, 15 twips each
    m.fAnadeColumna(S("NumReg"), 0, false);
    m.fAnadeColumna(S("Tipo de Gasto"), 300 * 15, true);
    m.fAnadeColumna(S("Fecha"), 90 * 15, true);
    m.fAnadeColumna(S("Importe"), 90 * 15, true, Qt::AlignRight | Qt::AlignVCenter);
    m.fAnadeColumna(S("Grupo"), 0, false);
    m.fAnadeColumna(S("SubGrupo"), 0, false);
    m.fAnadeColumna(S("Importe Sub Grupo"), 0, false);
    m.fAnadeColumna(S("Importe Grupo"), 0, false);
    m.fAnadeColumna(QString(), 400 * 15, false);
}

// The sums are window functions, worked out after the WHERE, so subgroup and group totals cover
// only the rows that pass the filter. Rows whose group is not in GrupoGastos drop out through the
// inner join, while a missing concept or subgroup still leaves the row listed. COALESCE is needed
// around the joined texts because || with a NULL gives NULL.
void pConsultaTemporales(const clsClaseTemporal& k, const clsFiltroTemporal& f, QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(gConFiches());
    c.pIgual(S("P.Codigo"), f.codigo.trimmed().toUpper());
    c.pEntreFechas(S("P.Fecha"), f.desde, f.hasta);
    c.pIgual(S("P.Grupo"), f.grupo.trimmed().toUpper());
    c.pIgual(S("P.SubGrupo"), f.subgrupo.trimmed().toUpper());
    // Applies to costs only, and a type other than F or V adds no condition. When it does apply,
    // rows without a matching concept disappear too, since C.TipoGasto is NULL for them.
    if (!k.ingresos && (f.tipo == QLatin1String("F") || f.tipo == QLatin1String("V")))
        c.pCondicion(S(" C.TipoGasto = ? "), {f.tipo});
    QString condiciones;
    c.pUneCondiciones(condiciones);
    // A row whose concept does not exist counts as 0 in the two window sums, though its own
    // P.Importe is still returned. With rows of 100 and 40 where the second has no concept, the
    // sum is 100.
    const QString existe = S("CASE WHEN C.Codigo IS NULL THEN 0 ELSE COALESCE(P.Importe, 0) END");
    sql = S("SELECT P.NumReg, CASE WHEN C.Codigo IS NULL THEN '' ELSE COALESCE(P.Codigo, '') || ' ' || "
            "COALESCE(C.Nombre, '') END, P.Fecha, P.Importe, "
            "COALESCE(P.Grupo, '') || ' ' || COALESCE(G.Descripcion, ''), "
            "COALESCE(P.SubGrupo, '') || ' ' || COALESCE(S.Descripcion, ''), "
            "SUM(") + existe + S(") OVER (PARTITION BY P.SubGrupo), SUM(") + existe +
          S(") OVER (PARTITION BY P.Grupo) FROM ") + k.tabla +
          S(" P INNER JOIN GrupoGastos G ON G.Codigo = P.Grupo AND G.IdExp = P.IdExp LEFT JOIN ") + k.conceptos +
          S(" C ON C.Codigo = P.Codigo AND C.IdExp = P.IdExp LEFT JOIN SubGrupoGastos S ON S.SubCodigo = P.SubGrupo "
            "AND S.IdExp = P.IdExp WHERE P.IdExp = ?") +
          condiciones + S(" ORDER BY P.Grupo, P.SubGrupo, P.Fecha, P.Codigo, P.NumReg");
    // The farm goes first because its placeholder precedes those of the added conditions.
    valores = QVariantList{fFarm()} + c.fValores();
}

// The query is opened before the model is touched, so if it cannot be opened the rows already
// loaded stay. `n` and `total` take in data rows only, not headings.
bool fCargaTemporales(clsModeloReport& m, const clsClaseTemporal& k, const clsFiltroTemporal& f, int& n,
                      double& total, QString& error, const std::function<void(int, int)>& progreso) {
    n = 0;
    total = 0;
    error.clear();
    QString sql;
    QVariantList valores;
    pConsultaTemporales(k, f, sql, valores);
    clsLectorFilas l(gConFiches(), sql, valores);
    if (!l.fValida()) {
        error = l.fError();
        return false;
    }
    m.pBorraFilas();
    m.pAgrupa(-1);
    m.pBorraPie();
    m.pInicia();
    const QString fmt2 = S("###,##0.00"), fmt3 = S("###,##0.000");
    const QString cabeceraSub = S("      SUB GRUPO DE ") + k.palabra + QLatin1Char(' ');
    const QString totalSub = S("       IMPORTE TOTAL DE ") + k.palabra + S(".....");
    const QColor gris(224, 224, 224);
    QString anterior;
    // Needed because the first subgroup may trim to an empty text, which would equal the initial
    // `anterior` and leave it without a heading.
    bool primera = true;
    // the same group's cell text for its rows, made once
    QString grupoValor, grupoTexto;
    double grupoTotal = 0;
    bool hayGrupo = false;
    int leidas = 0;
    const int previstas = l.fTotal();
    while (l.fSiguiente()) {
        const double numReg = l.fNumero(0);
        const QString& grupo = l.fTextoComun(4);
        const double tGrupo = l.fNumero(7);
        // Rows of one group arrive together, so the text with its formatted total is rebuilt only
        // when the group or its total changes.
        if (!hayGrupo || grupo != grupoValor || tGrupo != grupoTotal) {
            grupoValor = grupo;
            grupoTotal = tGrupo;
            grupoTexto = grupo + kImporteGrupo + fFormatoNumero(tGrupo, fmt2);
            hayGrupo = true;
        }
        const QString& sub = l.fTextoComun(5);
        const double tSub = l.fNumero(6);
        // the cells a heading row and a data row share: record number, group, subgroup, totals
        const auto fFila = [&]() {
            const clsModeloReport::Celdas c = m.fNuevaFila(C::Total);
            c.pValor(C::NumReg, numReg);
            c.pValor(C::Grupo, grupoValor);
            c.pTexto(C::Grupo, grupoTexto);
            c.pValor(C::SubGrupo, sub);
            c.pValor(C::ImpSubG, tSub);
            c.pTexto(C::ImpSubG, fFormatoNumero(tSub, fmt3));
            c.pValor(C::ImpGrupo, tGrupo);
            c.pTexto(C::ImpGrupo, fFormatoNumero(tGrupo, fmt3));
            return c;
        };
        // The SQL order by group and subgroup keeps equal subgroups adjacent, so comparing with
        // the previous one is enough to place the headings.
        if (primera || sub.trimmed() != anterior) {
            primera = false;
            anterior = sub.trimmed();
            // The heading gets no detail, date or amount, and its empty date text is what
            // fEsCabeceraTemporal later recognises.
            fFila();
            const int fila = m.fNumFilas() - 1;
            m.pColorFila(fila, gris);
            m.pPonPrevia(fila, cabeceraSub + sub + totalSub + fFormatoNumero(tSub, fmt2));
        }
        const double importe = l.fNumero(3);
        const QDate fecha = l.fFecha(2);
        const clsModeloReport::Celdas c = fFila();
        c.pValor(C::Detalle, l.fTexto(1));
        c.pValor(C::Fecha, fecha);
        c.pTexto(C::Fecha, fecha.isValid() ? fecha.toString(S("dd/MM/yyyy")) : QString());
        c.pValor(C::Importe, importe);
        c.pTexto(C::Importe, fFormatoNumero(importe, fmt2));
        total += importe;
        ++n;
        // `leidas` advances only when a callback was given. With 600 rows it reports at 256 and
        // 512, and the call after the loop reports 600 of 600.
        if (progreso && (++leidas % 256) == 0) progreso(leidas, previstas);
    }
    // The loop also ends when a read fails, so the error text tells a failure from the end of the
    // data. A partial load is discarded and both counters go back to 0.
    if (!l.fError().isEmpty()) {
        error = l.fError();
        m.pDescarta();
        n = 0;
        total = 0;
        return false;
    }
    m.pPuebla();
    if (progreso) progreso(leidas, leidas);
    return true;
}

void pPiesTemporales(clsModeloReport& m, const clsClaseTemporal& k, double total) {
    m.pPonPie(C::Detalle, k.pieConcepto);
    m.pPonPie(C::Importe, fFormatoNumero(total, S("###,##0.00")), Qt::AlignRight | Qt::AlignVCenter);
}

// Relies on data rows having a date text. An index outside the model gives false.
bool fEsCabeceraTemporal(const clsModeloReport& m, int fila) {
    return fila >= 0 && fila < m.fNumFilas() && m.fTexto(fila, C::Fecha).isEmpty();
}

// Gives the period's total, the animals with Alta_Baja 'B' in it, and the amount per animal and
// day. False means one of the two reads failed.
bool fCalculaPeriodo(const clsClaseTemporal& k, const QDate& desde, const QDate& hasta, clsCalculoPeriodo& r,
                     int& error, QString& descripcion) {
    r = clsCalculoPeriodo();
    error = 0;
    descripcion.clear();
    clsConexionBD& con = gConFiches();
    // The upper bound is the day after `hasta` and is compared with <, so entries with a time of
    // day on the last date still count.
    const QVariantList dias{fFarm(), desde, hasta.addDays(1)};
    QVariant total;
    if (!con.fDameValorV(S("SELECT SUM(Importe) FROM ") + k.tabla + S(" WHERE IdExp = ? AND Fecha >= ? AND Fecha < ?"),
                         dias, total)) {
        // 3146 stands in when the connection reports 0, so a failure never reaches the caller with
        // a zero code.
        error = con.fUltimoError() ? con.fUltimoError() : 3146;
        descripcion = con.fUltimaDescripcion();
        return false;
    }
    // SUM over no rows is NULL, taken here as 0.
    r.total = total.isNull() ? 0 : total.toDouble();
    QVariant animales;
    if (!con.fDameValorV(S("SELECT COUNT(*) FROM HistGana WHERE IdExp = ? AND Alta_Baja = 'B' AND FechaBaja >= ? AND "
                           "FechaBaja < ?"),
                         dias, animales)) {
        error = con.fUltimoError() ? con.fUltimoError() : 3146;
        descripcion = con.fUltimaDescripcion();
        return false;
    }
    r.animales = animales.toInt();
    // Avoids dividing by zero: the total is returned and the amount stays as the reset left it.
    if (r.animales == 0) return true;
    // daysTo gives the difference between the dates: 1 to 31 January is 30, so 3000 over 10
    // animals gives 10. Equal dates give 0, and then the amount is per animal only.
    const qint64 d = desde.daysTo(hasta);
    r.importe = d == 0 ? r.total / r.animales : r.total / r.animales / double(d);
    return true;
}

// An edit is a delete followed by an insert in the same unit of work, so a failed insert also
// brings the old row back. The row is stored under the number obtained here, returned in `numero`.
bool fGuardaTemporal(const clsClaseTemporal& k, const clsFilaTemporal& fila, bool edicion, const QString& elCodigo,
                     qint64& numero, bool& sinNumero, int& error, QString& descripcion) {
    numero = 0;
    sinNumero = false;
    error = 0;
    descripcion.clear();
    clsConexionBD& con = gConFiches();
    const QString farm = fFarm();
    UnidadTrabajo unidad(con);
    // The error is copied before the rollback, which could otherwise replace the connection's last
    // error.
    const auto falla = [&] {
        error = con.fUltimoError() ? con.fUltimoError() : 3146;
        descripcion = con.fUltimaDescripcion();
        unidad.pAnula();
        return false;
    };
    if (!unidad.fValida()) return falla();
    // `elCodigo` is a whole WHERE clause, as fSeleccionTemporal builds it, because the farm
    // condition is appended with AND. If it is blank nothing is deleted and the edit only inserts.
    if (edicion && !elCodigo.trimmed().isEmpty() &&
        !con.fEjecuta(S("DELETE FROM ") + k.tabla + QLatin1Char(' ') + elCodigo.trimmed() + S(" AND IdExp = ?"), {farm}))
        return falla();
    // Asked for after the delete, so the replaced row no longer counts. `sinNumero` lets the
    // caller tell this failure from the others.
    if (!fSiguienteMayor(con, k.tabla, S("NumReg"), S("IdExp = ?"), {farm}, numero)) {
        sinNumero = true;
        return falla();
    }
    if (!con.fEjecuta(S("INSERT INTO ") + k.tabla + S(" (Codigo, Fecha, Importe, IdExp, Grupo, SubGrupo, NumReg) "
                                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {fila.codigo, fila.fecha, fila.importe, farm, fila.grupo, fila.subgrupo, double(numero)}))
        return falla();
    if (!unidad.fConfirma()) return falla();
    return true;
}

// Follows the model's sorted order rather than the load order. Group and subgroup are taken as
// cell text, so the group carries its total caption, while amounts are taken as values.
bool fVuelcaTempGastosTemp(const clsModeloReport& m, QString& error) {
    QVector<QVector<QVariant>> filas;
    for (int f : m.fFilasOrdenadas()) {
        if (fEsCabeceraTemporal(m, f)) continue;
        filas.append({m.fValor(f, C::NumReg).toDouble(), m.fTexto(f, C::Detalle).left(60), m.fValor(f, C::Fecha),
                      m.fValor(f, C::Importe).toDouble(), m.fTexto(f, C::Grupo).left(100),
                      m.fTexto(f, C::SubGrupo).left(100), m.fValor(f, C::ImpSubG).toDouble(),
                      m.fValor(f, C::ImpGrupo).toDouble()});
    }
    return fLlenaTablaTrabajo(S("TempGastosTemp"), kTempGastosTemp, kCamposTemp, filas, error);
}

// Parameter names and values are two lists matched by position. The work table is not filled here;
// fVuelcaTempGastosTemp does that.
bool fImprimeGastosTemporales(const clsClaseTemporal& k, const QString& titulo, QString& error,
                              const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LInfGastosTemporales.RPT");
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView({S("Explotacion"), S("Titulo"), S("Cabecera")},
                            {gConfiguracion().NombreExplotacion.trimmed(), titulo,
                             k.ingresos ? S("INFORME DE INGRESOS") : S("INFORME DE GASTOS")},
                            error, {}, {}, {});
}

// Only concepts with Temporal 'S' are offered, the opposite of the 'N' that fLeeLineasFecha asks
// for. The farm is quoted into the text because only a string is returned, with no list of values
// to bind.
QString fAyudaConceptosTemporales(const clsClaseTemporal& k, const QString& explotacion) {
    return QStringLiteral("Select * From ") + k.conceptos + QStringLiteral(" Where Temporal = 'S' And IdExp = ") +
           fEntreComillas(explotacion);
}

QString fAyudaGruposTemporales(const QString& explotacion) {
    return QStringLiteral("Select * From GrupoGastos Where IdExp = ") + fEntreComillas(explotacion);
}

// Naming the code ahead of * makes it the first result column, whatever the table's own column
// order.
QString fAyudaSubgruposTemporales(const QString& explotacion) {
    return QStringLiteral("Select Subcodigo,* From SubGrupoGastos Where IdExp = ") + fEntreComillas(explotacion);
}

// Costs offer every concept of the farm, while incomes stay limited to Temporal 'S'.
QString fAyudaConceptosConsultaTemporales(const clsClaseTemporal& k, const QString& explotacion) {
    return QStringLiteral("Select * From ") + k.conceptos + QStringLiteral(" Where IdExp = ") + fEntreComillas(explotacion) +
           (k.ingresos ? QStringLiteral(" And Temporal = 'S'") : QString());
}

// The income condition can simply be appended because the base text already ends inside a WHERE.
// For costs the groups are not narrowed by kind.
QString fAyudaGruposConsultaTemporales(const clsClaseTemporal& k, const QString& explotacion) {
    return fAyudaGruposTemporales(explotacion) + (k.ingresos ? QStringLiteral(" And GastoIngreso = 'I'") : QString());
}

QString fAyudaSubgruposConsultaTemporales(const QString& explotacion) {
    return QStringLiteral("Select SubCodigo,* From SubGrupoGastos Where IdExp = ") + fEntreComillas(explotacion);
}

QString fSeleccionTemporal(double numReg, const QString& explotacion) {
    return QStringLiteral(" Where NumReg = ") + clsConexionBD::fNumeroSQL(numReg) + QStringLiteral(" And IdExp = ") +
           fEntreComillas(explotacion);
}

// Matches none of the rows fGuardaTemporal inserts, since each of them gets a number.
QString fSeleccionTemporalNueva() { return QStringLiteral(" Where NumReg IS NULL"); }
