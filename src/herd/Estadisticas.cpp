/*
 * Compares the entries and exits of HistGana in two years over a range of months, by an optional
 * grouping column and an optional detail column. fGeneraEstadistica counts with SQL and builds the
 * rows in memory, fLlenaTempEsta copies them to the work table TempEsta, and fImprimeEstadistica
 * runs the listing, so they are called in that order. The same period goes to the first and the
 * last, which keeps title and figures together. The texts of the grouping list serve as labels, as
 * column names in the SQL and as keys to the master tables.
 */
#include "herd/Estadisticas.h"

#include <QHash>
#include <QVariant>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"
#include "framework/CriteriosListado.h"

namespace {
// The master table of a grouping or detail column ("" none).
QString fTablaDe(const QString& columna) {
    // Origin and destination share one master table, and so do the two causes. Any other text,
    // "Sin Grupo" included, gives no table, and then no name is looked up.
    if (columna == S("Raza")) return S("Razas");
    if (columna == S("Procedencia") || columna == S("Destino")) return S("Procedencias");
    if (columna == S("CausaBaja") || columna == S("CausaAlta")) return S("Causas");
    return QString();
}

// TempEsta: the codes, their names, the twelve months of entries and of exits, the year.
QVector<clsCampoTrabajo> fCamposTempEsta() {
    // The generated names are static because the fields receive constData() pointers into them,
    // which must stay valid after this function returns. They are filled on the first call only.
    static QVector<QByteArray> nombres;
    QVector<clsCampoTrabajo> c = {{"Grupo", TipoJet::Texto, 6},
                                  {"DescripcionG", TipoJet::Texto, 45},
                                  {"Detalle", TipoJet::Texto, 6},
                                  {"DescripcionD", TipoJet::Texto, 45}};
    if (nombres.isEmpty()) {
        // Gives AltasActu01 to AltasActu12, then BajasActu01 to BajasActu12. With the four texts
        // before and the year after, that makes 29 fields, the order in which fLlenaTempEsta lays
        // out its values.
        for (const char* k : {"AltasActu", "BajasActu"})
            for (int m = 1; m <= 12; ++m) nombres << QByteArray(k) + QByteArray::number(m).rightJustified(2, '0');
    }
    for (const QByteArray& n : nombres) c.push_back({n.constData(), TipoJet::Doble, 0});
    c.push_back({"Anio", TipoJet::Texto, 4});
    return c;
}
}  // namespace

// Describes the criteria groups of the filter. The k of each group is the number by which
// fGeneraEstadistica asks for its condition, so a change here has to be made in that list too.
QVector<clsGrupoCriterio> fGruposEstadistica() {
    using G = clsGrupoCriterio;
    const QString tda = fOpcionesTDA();
    // Builds a group checked against a master table: the typed code is looked up by `consulta`,
    // and `noExiste` is the text for a code that is not there. Only the groups with `opciones`
    // true carry the option list; the others leave it empty.
    const auto maestro = [&](int k, const char* columna, const char* tabla, const char* rotulo, const char* noExiste,
                             bool opciones) {
        return G{.k = k, .n = 4, .clase = G::TDA, .comprobacion = G::Maestro, .campo = S("HistGana.") + S(columna),
                 .consulta = S("SELECT Nombre FROM ") + S(tabla) + S(" WHERE Codigo = ?"), .rotulo = S(rotulo),
                 .noExiste = S(noExiste), .longitud = 4, .ayuda = S("Select * From ") + S(tabla),
                 .tablaAyuda = S(tabla), .tipoHelp = 2, .opciones = opciones ? tda : QString()};
    };
    QVector<G> g;
    g << maestro(0, "Raza", "Razas", "RAZA : ", "Raza no existe", true);
    g << maestro(5, "Procedencia", "Procedencias", "PROCEDENCIA/DESTINO : ", "Procedencia/Destino no existe", true);
    g << maestro(10, "CausaAlta", "Causas", "CAUSA : ", "Causa no existe", true);
    g << maestro(15, "Destino", "Procedencias", "PROCEDENCIA/DESTINO : ", "Procedencia/Destino no existe", false);
    g << maestro(20, "CausaBaja", "Causas", "CAUSA : ", "Causa no existe", false);
    g << G{.k = 25, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("HistGana.Sexo"), .longitud = 1,
           .opciones = S("T/A|DESCRIPCION|T|TODOS |A|ALGUNOS |")};
    return g;
}

// The position is the value of `agrupacion` in the period, and the first five texts are real
// columns of HistGana, appended to "HistGana." when the query is built. Rewording one breaks the
// SQL and the lookup in fTablaDe; reordering them changes what a stored position means.
QStringList fAgrupacionesEstadistica() {
    return {S("Raza"), S("Procedencia"), S("Destino"), S("CausaBaja"), S("CausaAlta"), S("Sin Grupo")};
}

// Leaves out the column already used for grouping, so it cannot be chosen twice. Grouping 1
// (Procedencia) leaves Raza, Destino, CausaBaja, CausaAlta and "Sin Grupo". Positions therefore
// shift with the grouping, which is why the detail travels as text and not as a number. Position 5
// or one out of range keeps all six.
QStringList fDetallesEstadistica(int agrupacion) {
    QStringList d = fAgrupacionesEstadistica();
    if (agrupacion >= 0 && agrupacion < 5) d.removeAt(agrupacion);
    return d;
}

// Months count from 1 in the period and from 0 in this list, so users of it subtract one.
QStringList fMesesEstadistica() {
    return {S("Enero"), S("Febrero"), S("Marzo"),     S("Abril"),   S("Mayo"),      S("Junio"),
            S("Julio"), S("Agosto"),  S("Septiembre"), S("Octubre"), S("Noviembre"), S("Diciembre")};
}

// Makes three kinds of rows in turn: counts by month, totals by group and one grand total. All
// three take their conditions from `filtro`, so they cover the same lines. A false return can
// leave rows already added in `filas`; use them only after true.
bool fGeneraEstadistica(const clsCriteriosListado& c, const clsPeriodoEstadistica& p,
                        QVector<clsFilaEstadistica>& filas, QString& error) {
    filas.clear();
    clsConexionBD& con = gConFiches();
    // the criteria, in this order: breed, origin, destination, entry cause, exit cause, sex
    QVariantList valoresCriterios;
    // Has to come before any call of `filtro`, which copies both the condition text and the values
    // filled in here.
    const QString criterios = c.fCondicionesGrupos({0, 5, 15, 10, 20, 25}, valoresCriterios);
    const QStringList agrupaciones = fAgrupacionesEstadistica();
    const QString grupo = agrupaciones.value(p.agrupacion, S("Sin Grupo"));
    const QString columnaG = grupo == S("Sin Grupo") ? QString() : S("HistGana.") + grupo;
    // The detail goes into the SQL text as a column name and cannot be bound, so it must be one of
    // the texts of fDetallesEstadistica.
    const QString columnaD = p.detalle == S("Sin Grupo") || p.detalle.isEmpty() ? QString() : S("HistGana.") + p.detalle;
    const QString tablaG = fTablaDe(grupo), tablaD = fTablaDe(p.detalle);
    const QString granja = gConfiguracion().Explotacion.trimmed();

    // the names of the codes, each read once
    QHash<QString, QString> nombres;
    // A failed name lookup does not stop the count: it is noted here and turns the result to false
    // once all the rows are made.
    bool nombresOk = true;
    const auto nombre = [&](const QString& tabla, const QString& codigo) -> QString {
        if (tabla.isEmpty() || codigo.isEmpty()) return QString();
        // The table is part of the key because two masters can use the same code: "Razas|01" and
        // "Causas|01" are different names.
        const QString clave = tabla + QLatin1Char('|') + codigo;
        const auto hay = nombres.constFind(clave);
        if (hay != nombres.constEnd()) return *hay;
        QVariant v;
        // A false result without an error only means that the code is not in the master; its name
        // stays empty and is remembered like any other.
        if (!gConTablas().fDameValorV(S("SELECT Nombre FROM ") + tabla + S(" WHERE Codigo = ?"), {codigo}, v) &&
            gConTablas().fUltimoError() != 0)
            nombresOk = false;
        const QString n = v.isNull() ? QString() : v.toString();
        nombres.insert(clave, n);
        return n;
    };
    const auto nombreG = [&](const QString& g) { return columnaG.isEmpty() ? S("Sin Grupo") : nombre(tablaG, g); };
    const auto nombreD = [&](const QString& d) { return columnaD.isEmpty() ? S("Sin Detalle") : nombre(tablaD, d); };

    // The lines of a kind and year: F(kind, year) and its values.
    const auto filtro = [&](bool alta, int anio, QVariantList& valores) {
        const QString fecha = alta ? S("HistGana.FechaAlta") : S("HistGana.FechaBaja");
        // The values follow the order of the placeholders below: first month, last month, year,
        // criteria, farm. Entries are dated by FechaAlta and exits by FechaBaja, so a stay can
        // count in two different years. The range lies within one year: months 11 to 2 would match
        // nothing.
        valores = {p.mesDesde, p.mesHasta, anio};
        valores << valoresCriterios << granja;
        return S(" WHERE ") + fMesSQL(con, fecha) + S(" >= ? AND ") + fMesSQL(con, fecha) + S(" <= ? AND ") +
               fCondicionAltaBaja(S("HistGana.Alta_Baja"), alta) + S(" AND ") + fAnioSQL(con, fecha) + S(" = ?") + criterios +
               S(" AND HistGana.IdExp = ?");
    };
    const auto lee = [&](const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& m) {
        long n = 0;
        m.clear();
        if (con.fDameMatriz(sql, valores, m, n)) return true;
        // An empty result also comes back as false; only the error number separates it from a
        // failure.
        if (con.fUltimoError() == 0) return true;  // no rows
        error = con.fUltimaDescripcion();
        return false;
    };
    const int anios[2] = {p.anio1, p.anio2};

    // 1. month rows
    QHash<QString, int> lugar;  // group|detail|year -> row
    // Each year is read twice, entries and then exits, and both land in the same row through
    // `lugar`. Four entries and two exits of breed "01" in March give one row with altas[2] = 4
    // and bajas[2] = 2.
    for (int a = 0; a < 2; ++a)
        for (bool alta : {true, false}) {
            QVariantList valores;
            const QString donde = filtro(alta, anios[a], valores);
            const QString mes = fMesSQL(con, alta ? S("HistGana.FechaAlta") : S("HistGana.FechaBaja"));
            QStringList columnas;
            if (!columnaG.isEmpty()) columnas << columnaG;
            if (!columnaD.isEmpty()) columnas << columnaD;
            columnas << mes;
            const QString lista = columnas.join(S(", "));
            QVector<QVector<QVariant>> m;
            if (!lee(S("SELECT COUNT(*), ") + lista + S(" FROM HistGana") + donde + S(" GROUP BY ") + lista +
                         S(" ORDER BY ") + lista,
                     valores, m))
                return false;
            for (const QVector<QVariant>& f : m) {
                // The count is in column 0; group and detail take a place only when chosen, so the
                // month is in column 1, 2 or 3.
                int i = 1;
                const QString g = columnaG.isEmpty() ? QString() : f.value(i++).toString().trimmed();
                const QString d = columnaD.isEmpty() ? QString() : f.value(i++).toString().trimmed();
                const int numMes = f.value(i).toInt();
                // Keeps the index numMes - 1 within the twelve places; a null month reads as 0 and
                // is dropped.
                if (numMes < 1 || numMes > 12) continue;
                const QString anio = QString::number(anios[a]);
                const QString clave = g + QLatin1Char('|') + d + QLatin1Char('|') + anio;
                // Rows are kept by position and not by pointer, since adding to `filas` can move
                // them. Codes are trimmed before the key is made, so a null and a blank code share
                // a row, and the counts are added rather than assigned.
                int r = lugar.value(clave, -1);
                if (r < 0) {
                    clsFilaEstadistica nueva;
                    nueva.grupo = g;
                    nueva.descripcionG = nombreG(g);
                    nueva.detalle = d;
                    nueva.descripcionD = nombreD(d);
                    nueva.anio = anio;
                    r = static_cast<int>(filas.size());
                    filas << nueva;
                    lugar.insert(clave, r);
                }
                (alta ? filas[r].altas : filas[r].bajas)[numMes - 1] += f.value(0).toDouble();
            }
        }
    // 2. group totals over the month range
    QHash<QString, int> totales;  // "ZZ" + group|year -> row
    // A total is a row of its own per group and year, with its figure in the first month's place
    // and the detail left empty. Two entries in January and three in February give altas[0] = 5.
    for (int a = 0; a < 2; ++a)
        for (bool alta : {true, false}) {
            QVariantList valores;
            const QString donde = filtro(alta, anios[a], valores);
            QVector<QVector<QVariant>> m;
            const QString sql = columnaG.isEmpty()
                                    ? S("SELECT COUNT(*) FROM HistGana") + donde
                                    : S("SELECT COUNT(*), ") + columnaG + S(" FROM HistGana") + donde + S(" GROUP BY ") +
                                          columnaG + S(" ORDER BY ") + columnaG;
            if (!lee(sql, valores, m)) return false;
            for (const QVector<QVariant>& f : m) {
                const double n = f.value(0).toDouble();
                // Without GROUP BY, COUNT(*) returns a row even when nothing matches, and that
                // would make an empty total.
                if (columnaG.isEmpty() && n == 0) continue;  // no lines: nothing to total
                const QString g = columnaG.isEmpty() ? QString() : f.value(1).toString().trimmed();
                const QString anio = QString::number(anios[a]);
                const QString clave = S("ZZ") + g + QLatin1Char('|') + anio;
                int r = totales.value(clave, -1);
                if (r < 0) {
                    clsFilaEstadistica nueva;
                    // The prefix sets totals apart from month rows. With a code of four characters
                    // it fills exactly the six of the field Grupo: "ZZ" + "0012".
                    nueva.grupo = S("ZZ") + g;
                    nueva.descripcionG = nombreG(g);
                    nueva.descripcionD = nombreD(QString());
                    nueva.anio = anio;
                    r = static_cast<int>(filas.size());
                    filas << nueva;
                    totales.insert(clave, r);
                }
                (alta ? filas[r].altas : filas[r].bajas)[0] += n;
            }
        }
    // 3. the grand total: the first year in the third month, the second in the second
    clsFilaEstadistica total;
    // One row carries both years, so its own year does not tell which figure is which; the place
    // does. With 30 entries in the first year and 25 in the second, altas[2] = 30 and altas[1] =
    // 25. It is added even when all its figures are 0.
    total.grupo = S("ZZZ");
    total.anio = QString::number(p.anio1);
    for (int a = 0; a < 2; ++a)
        for (bool alta : {true, false}) {
            QVariantList valores;
            const QString donde = filtro(alta, anios[a], valores);
            QVector<QVector<QVariant>> m;
            if (!lee(S("SELECT COUNT(*) FROM HistGana") + donde, valores, m)) return false;
            const double n = m.isEmpty() ? 0.0 : m.first().value(0).toDouble();
            (alta ? total.altas : total.bajas)[a == 0 ? 2 : 1] += n;
        }
    filas << total;
    if (!nombresOk) {
        error = gConTablas().fUltimaDescripcion();
        return false;
    }
    return true;
}

bool fLlenaTempEsta(const QVector<clsFilaEstadistica>& filas, QString& error) {
    const QVector<clsCampoTrabajo> campos = fCamposTempEsta();
    QVector<QVector<QVariant>> valores;
    valores.reserve(filas.size());
    for (const clsFilaEstadistica& f : filas) {
        // Texts are cut to the widths declared in fCamposTempEsta; the order of the values must
        // match that list field by field.
        QVector<QVariant> v = {f.grupo.left(6), f.descripcionG.left(45), f.detalle.left(6), f.descripcionD.left(45)};
        for (double a : f.altas) v << a;
        for (double b : f.bajas) v << b;
        v << f.anio;
        valores << v;
    }
    return fLlenaTablaTrabajo(S("TempEsta"), campos.constData(), static_cast<int>(campos.size()), valores, error);
}

// Names the second year before the first: years 2022 and 2023, months 1 to 3, by Raza with detail
// Destino, give "2023 contra 2022 y meses desde Enero a Marzo" after the grouping. A month outside
// 1 to 12 leaves its name blank.
QString fTituloEstadistica(const clsPeriodoEstadistica& p) {
    const QStringList meses = fMesesEstadistica();
    const QString g = fAgrupacionesEstadistica().value(p.agrupacion), d = p.detalle;
    const QString r = QString::number(p.anio2) + S(" contra ") + QString::number(p.anio1) + S(" y meses desde ") +
                      meses.value(p.mesDesde - 1) + S(" a ") + meses.value(p.mesHasta - 1);
    const bool conGrupo = g != S("Sin Grupo"), conDetalle = d != S("Sin Grupo") && !d.isEmpty();
    if (conGrupo && conDetalle) return S("Agrupado por ") + g + S(" y detallado por ") + d + S(". Años comparados  ") + r;
    if (conGrupo) return S("Agrupado por ") + g + S(" sin Detalle. Años comparados  ") + r;
    if (conDetalle) return S("Sin Grupo y detallado por ") + d + S(". Años comparados  ") + r;
    return S("Sin Grupo. Años comparados  ") + r;
}

bool fImprimeEstadistica(const clsPeriodoEstadistica& p, QString& error, const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LEstadis.RPT");
    informe.pExportaPDF(rutaExporta);
    // Names and values are paired by position, so both lists must change together. The rows are
    // not passed here; this call only sends the farm's name, the title and the years.
    return informe.fnCRView({S("Explotacion"), S("Titulo"), S("AnioActu"), S("AnioAnte")},
                            {gConfiguracion().NombreExplotacion.trimmed(), fTituloEstadistica(p),
                             QString::number(p.anio1), QString::number(p.anio2)},
                            error, {}, {}, {});
}
