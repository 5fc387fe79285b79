/*
 * Lists the live animals grouped by purchase batch. fLeeExistencias chooses the farms, and
 * fLeeGranja runs the SELECT of pDameSQLExistencias for each and appends a record per batch, with
 * a header record where the holder changes. pPonTotales has to run once the whole read is over,
 * because it adds up the Vivos cells already in the vector. Printing is a separate path:
 * fRellenaTempExistencias fills TempExistencias, then fImprimeExistencias runs the report over it.
 * The indexes of CeldaExistencias tie the parts together, as grid columns, record cells and work
 * table fields all stand in that order.
 */
#include "herd/Existencias.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "book/ServiciosLibro.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {
namespace C = CeldaExistencias;

// A number as its plain text, with the decimal comma (33,33; 250; 1,5).
QString fTextoLlano(double v) {
    // Fifteen significant digits hide the binary tail of a value (17 digits would show 33.33 as
    // 33.329999999999998), and 'g' drops trailing zeros. A value under 0.0001 comes out in
    // exponent form, 0.00005 as "5e-05".
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// The session's quantity format, or two decimals with thousands groups when the session has none.
QString fFormatoCantidad() {
    const QString f = gSesion().formatoCantidad;
    return f.isEmpty() ? S("###,###,##0.00") : f;
}

// pRedondea changes its argument in place; this takes a copy and returns it, so that a rounding
// can stand inside an expression.
double fRedondeo2(double v) {
    pRedondea(v, 2);
    return v;
}

// The purchase weight rounded to 2 decimals in the dialect of `con`.
QString fPesoRedondeadoSQL(const clsConexionBD& con) {
    // PostgreSQL has the two-argument round only for numeric, hence the cast. The same text goes
    // into the SELECT list, the GROUP BY and the ORDER BY, and it must stay identical in the three
    // for the grouping to be accepted.
    return con.fMotor() == MotorBD::PostgreSQL ? S("round(CAST(Ganado.PesoCompra AS numeric), 2)")
                                               : S("round(Ganado.PesoCompra, 2)");
}

// The columns read, in the order they are read.
enum Leida { TipoCanal, Provincia, Localidad, Titular, SerieLote, FechaAlt, PesoCompra, Macho, NombreRaza, Ganancia,
             // The positions follow the SELECT of pDameSQLExistencias: its eleven batch columns
             // are 0 to 10, COUNT(*) is 11, and IdExp, RazaTrabajo and Granja are 12 to 14. A
             // column added there without its name here shifts every later read.
             PesoSalida, Cuenta, IdExp, RazaTrabajo, Granja };
}  // namespace

// One entry per CeldaExistencias index, in the same order. A missing entry would still compile and
// leave a null caption at the end. The five columns of width 0 hold the farm and totals texts.
const clsColumnaExistencias kColumnasExistencias[CeldaExistencias::Total] = {
    {"Provincia", 0, false, false},        {"Localidad", 0, false, false},   {"Explotación", 0, false, false},
    {"Nº de Lote", 120, true, false},      {"Fecha de entrada", 90, true, false}, {"Nº ", 50, true, true},
    {"% Bajas", 60, true, true},           {"Nº", 50, true, true},          {"Peso Entrada", 80, true, true},
    {"Sexo", 50, true, false},             {"Raza Trabajo", 120, true, false}, {"Vivos", 50, true, true},
    {"GMD", 80, true, true},               {"Peso Actu.", 80, true, true},  {"Fecha Salida", 60, true, false},
    {"Peso Sali", 100, true, true},        {"Granja", 0, false, false},     {"Total por Granja", 0, false, false},
};

// The position in this list is the value of filtro.orden. The switch of pDameSQLExistencias, the
// sorts of fLeeGranja and the fields of fCampoOrdenExistencias count in the same way, so an entry
// can move only if all of them move with it.
QStringList fOrdenesExistencias() {
    return {S("Nº de Lote"), S("Fecha de Entrada"), S("Peso de Entrada"), S("Raza de Trabajo"),
            S("G.M.D"),      S("Peso Actual"),      S("Fecha Salida"),    S("Peso Salida")};
}

// Adds conditions but no joins: the carcass type is asked of RazaTra, so a statement that uses
// these conditions must join that table, as pDameSQLExistencias does.
void pCondicionesExistencias(const clsFiltroExistencias& filtro, clsCondicionesConsulta& c) {
    const clsFiltroExistencias& f = filtro;
    c.pIgual(S("Ganado.Codigo"), f.codigo);
    c.pIgual(S("Ganado.Raza"), f.raza);
    c.pIgual(S("Ganado.NumLote"), f.lote);
    c.pIgual(S("Ganado.Procedencia"), f.procedencia);
    c.pIgual(S("Ganado.GuiaAlta"), f.guiaAlta);
    c.pIgual(S("Ganado.ClavControl"), f.clavControl);
    c.pEntreFechas(S("Ganado.FechaNac"), f.nacDesde, f.nacHasta);
    c.pEntreFechas(S("Ganado.FechaAlt"), f.altaDesde, f.altaHasta);
    c.pIgual(S("Ganado.SerieLote"), f.serieLote);
    c.pIgual(S("Ganado.Granja"), f.granja);
    c.pIgual(S("Ganado.RazaTrabajo"), f.razaTrabajo);
    c.pIgual(S("Ganado.TipoAnimal"), f.tipoAnimal);
    // the carcass type is the animal's working breed's: the census row holds none
    c.pIgual(S("RazaTra.TipoCanal"), f.tipoCanal);
    // Empty means both sexes. Without this test an empty text would be bound and the query would
    // ask for Macho = ''.
    if (!filtro.sexo.isEmpty()) c.pCondicion(S("Ganado.Macho = ?"), {filtro.sexo});
    c.pAnio(S("Ganado.FechaAlt"), filtro.anio);
    c.pMes(S("Ganado.FechaAlt"), filtro.mes);
}

// Builds the text and its bound values side by side. The placeholders stand only in the WHERE, so
// the values taken from the conditions are already in the right order. WHERE 1 = 1 gives the
// joined conditions something to follow and keeps the statement valid when the panel is empty.
void pDameSQLExistencias(const clsFiltroExistencias& filtro, const clsConexionBD& con, const QString& granja,
                         QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(con);
    pCondicionesExistencias(filtro, c);
    // The farm goes in after the panel's conditions. With every farm asked for, fLeeExistencias
    // passes an empty text here, since each farm is then read through its own connection.
    if (!granja.isEmpty()) c.pCondicion(S("Ganado.IdExp = ?"), {granja});
    QString unidas;
    c.pUneCondiciones(unidas);
    valores = c.fValores();
    const QString peso = fPesoRedondeadoSQL(con);
    // the batch's columns and those that follow from them
    const QStringList grupo = {S("TipoCanal.Nombre"), S("Explotaciones.Provincia"), S("Explotaciones.Localidad"),
                               S("Explotaciones.NombreTitular"), S("Ganado.SerieLote"), S("Ganado.FechaAlt"), peso,
                               S("Ganado.Macho"), S("RazaTra.Nombre"), S("Ganado.Ganancia"), S("Ganado.PesoSalida")};
    // These are not shown as batch columns but still split the groups: 10 animals in one unit and
    // 5 in another, alike in all else, give two records. The counts of fLeeGranja need the three
    // values to find the same batch again.
    const QStringList despues = {S("Ganado.IdExp"), S("Ganado.RazaTrabajo"), S("Ganado.Granja")};
    // the farm code compared as a number: "01" and "1" are one farm
    sql = S("SELECT ") + grupo.join(S(", ")) + S(", COUNT(*), ") + despues.join(S(", ")) +
          S(" FROM Ganado LEFT JOIN RazaTra ON RazaTra.Codigo = Ganado.RazaTrabajo"
            " LEFT JOIN Explotaciones ON ltrim(trim(Explotaciones.Id), '0') = ltrim(trim(Ganado.IdExp), '0')"
            " LEFT JOIN TipoCanal ON TipoCanal.Codigo = RazaTra.TipoCanal WHERE 1 = 1") +
          unidas.replace(S(" And "), S(" AND ")) + S(" GROUP BY ") + grupo.join(S(", ")) + S(", ") +
          despues.join(S(", "));
    // equal batches keep one order: the farm, the unit, the batch
    const QString resto = S(", Ganado.IdExp, Ganado.Granja, Ganado.SerieLote, Ganado.FechaAlt");
    switch (filtro.orden) {
    case 0: sql += S(" ORDER BY Ganado.SerieLote") + resto; break;
    case 1: sql += S(" ORDER BY Ganado.FechaAlt") + resto; break;
    case 2: sql += S(" ORDER BY ") + peso + resto; break;
    case 3: sql += S(" ORDER BY RazaTra.Nombre") + resto; break;
    case 4: sql += S(" ORDER BY Ganado.Ganancia") + resto; break;
    case 7: sql += S(" ORDER BY Ganado.PesoSalida") + resto; break;
    // The estimated weight and the exit date do not exist as columns, so the rows come by farm and
    // batch. fLeeGranja then sorts them with a stable sort, which keeps this order between equal
    // estimates.
    case 5:
    case 6: sql += S(" ORDER BY Ganado.IdExp, Ganado.Granja, Ganado.SerieLote, Ganado.FechaAlt"); break;
    // Any other position, such as -1, adds no ORDER BY and the database decides the order.
    default: break;
    }
}

// A gain of 0, which is also what a null column reads as, would make fFechaSalidaPartida divide by
// zero. With 0.001, a hundred days add only 0.1 to the weight.
double fGananciaEstimacion(double ganancia) { return ganancia == 0 ? 0.001 : ganancia; }

// Rounds the purchase weight first, adds the days times the gain and rounds again: 250.456 bought
// 30 days ago at 1.2 a day gives 250.46 + 36 = 286.46. When either date is invalid the days count
// as 0 and the rounded purchase weight comes back.
double fPesoActualPartida(double pesoCompra, double ganancia, const QDate& fechaAlta, const QDate& hoy) {
    const double dias = fechaAlta.isValid() && hoy.isValid() ? double(fechaAlta.daysTo(hoy)) : 0.0;
    return fRedondeo2(fRedondeo2(pesoCompra) + dias * fGananciaEstimacion(ganancia));
}

// Days needed are the weight still to gain divided by the daily gain, cut down to whole days: from
// 200 to 500 at 1.2 a day is 300 / 1.2 = 250 days after entry; at 1.3 it is 230.77, so 230 days.
QDate fFechaSalidaPartida(double pesoCompra, double pesoSalida, double ganancia, const QDate& fechaAlta) {
    if (!fechaAlta.isValid()) return QDate();
    // the day the date falls in (a division that should be whole is not cut a day short)
    const double dias = std::floor((pesoSalida - fRedondeo2(pesoCompra)) / fGananciaEstimacion(ganancia) + 1e-9);
    // beyond the calendar's years the date stays unknown
    if (!std::isfinite(dias) || std::fabs(dias) > 3.0e6) return QDate();
    // The test above must come before this cast, because converting an infinite or huge double to
    // an integer is undefined in C++. Its limit of 3.0e6 days already spans some 8,200 years.
    return fechaAlta.addDays(static_cast<qint64>(dias));
}

namespace {
// The batches of one farm read on `con`, appended as records. False with the error's text.
bool fLeeGranja(clsConexionBD& con, const clsFiltroExistencias& filtro, const QString& granja,
                QVector<clsFilaExistencias>& filas, QString& error,
                const std::function<void(int, int)>& progreso) {
    QString sql;
    QVariantList valores;
    pDameSQLExistencias(filtro, con, granja, sql, valores);
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!con.fDameMatriz(sql, valores, m, n)) {
        // fDameMatriz also returns false when nothing was found, and only the error number tells
        // the two apart. A farm with no batches is a success and adds no records.
        if (con.fUltimoError() == 0) return true;  // no rows
        error = con.fUltimaDescripcion();
        return false;
    }
    // Keeps a row together with its two estimates, so that a sort moves the three at once and the
    // estimates are worked out a single time.
    struct Partida {
        QVector<QVariant> fila;
        double pesoActu;
        QDate salida;
    };
    QVector<Partida> partidas;
    partidas.reserve(m.size());
    for (auto& f : m) {
        const QDate alta = fFechaDeValor(f.value(FechaAlt));
        const double peso = f.value(PesoCompra).toDouble(), gmd = f.value(Ganancia).toDouble();
        partidas.push_back({f, fPesoActualPartida(peso, gmd, alta, filtro.hoy),
                            fFechaSalidaPartida(peso, f.value(PesoSalida).toDouble(), gmd, alta)});
    }
    // the orders by the estimates, worked out from the batch's values
    if (filtro.orden == 5)
        std::stable_sort(partidas.begin(), partidas.end(),
                         [](const Partida& a, const Partida& b) { return a.pesoActu < b.pesoActu; });
    else if (filtro.orden == 6)
        std::stable_sort(partidas.begin(), partidas.end(),
                         [](const Partida& a, const Partida& b) { return a.salida < b.salida; });
    const int total = static_cast<int>(partidas.size());
    for (int i = 0; i < total; ++i) {
        const QVector<QVariant>& f = partidas[i].fila;
        const QString provincia = f.value(Provincia).toString(), localidad = f.value(Localidad).toString(),
                      titular = f.value(Titular).toString();
        // a farm header before the first batch and wherever the holder changes (the record
        // before a new batch is always a batch)
        if (filas.isEmpty() || filas.last().valores[C::Explotacion].toString() != titular) {
            // filas runs on from one farm to the next, so a farm whose holder is the same as that
            // of the last record continues under the existing header.
            clsFilaExistencias cab;
            cab.cabecera = true;
            cab.provincia = provincia;
            // Writes the value and the text together. pPonTotales later takes the holder from
            // valores and the start of the "Granja" text from textos.
            const auto pon = [&](int c, const QString& v) {
                cab.valores[c] = v;
                cab.textos[c] = v;
            };
            pon(C::Provincia, provincia);
            pon(C::Localidad, localidad);
            pon(C::Explotacion, titular);
            // Stays empty until pPonTotales writes the holder and the number of animals here.
            pon(C::Granja, QString());
            pon(C::TotalGranja, S("."));
            filas << cab;
        }
        const QString serie = f.value(SerieLote).toString(), sexo = f.value(Macho).toString(),
                      idExp = f.value(IdExp).toString(), raza = f.value(RazaTrabajo).toString(),
                      unidad = f.value(Granja).toString();
        const QDate alta = fFechaDeValor(f.value(FechaAlt));
        // The weight is rounded as the SELECT grouped it, so that the counts below look for the
        // batch by the same figure.
        const double peso = fRedondeo2(f.value(PesoCompra).toDouble()), gmd = f.value(Ganancia).toDouble();
        bool ok = true;
        // The three counts share ok, and the later ones are skipped after a failure. That way the
        // connection still holds the description of the failing count when it is copied into
        // error.
        const int altas = fCuentaAltasPartida(con, serie, alta, idExp, raza, sexo, gmd, peso, unidad, ok);
        int vivos = 0, muertes = 0;
        if (ok) vivos = fCuentaCensoPartida(con, serie, alta, idExp, raza, sexo, gmd, peso, unidad, ok);
        if (ok) muertes = fCuentaMuertesPartida(con, serie, alta, idExp, raza, sexo, gmd, peso, unidad, ok);
        if (!ok) {
            error = con.fUltimaDescripcion();
            return false;
        }
        // Deaths over entries: 1 of 30 gives 3.333..., stored as 3.33. A batch with no counted
        // entries gets 0 instead of a division by zero.
        double porcentaje = altas > 0 ? double(muertes) * 100.0 / double(altas) : 0.0;
        pRedondea(porcentaje, 2);
        const double pesoSalida = f.value(PesoSalida).toDouble();
        clsFilaExistencias r;
        r.provincia = provincia;
        r.roja = pesoSalida == 0;
        // valores keeps the typed value, which the totals add up and the work table converts;
        // textos keeps what the grid shows.
        const auto pon = [&](int c, const QVariant& v, const QString& texto) {
            r.valores[c] = v;
            r.textos[c] = texto;
        };
        const auto ponTexto = [&](int c, const QString& v) { pon(c, v, v); };
        ponTexto(C::Provincia, provincia);
        ponTexto(C::Localidad, localidad);
        ponTexto(C::Explotacion, titular);
        ponTexto(C::Lote, serie);
        pon(C::FechaAlta, alta, alta.toString(S("dd/MM/yyyy")));
        pon(C::Altas, altas, QString::number(altas));
        pon(C::PorcenBajas, porcentaje, fTextoLlano(porcentaje));
        pon(C::Bajas, muertes, QString::number(muertes));
        pon(C::PesoEntrada, peso, fFormatoNumero(peso, fFormatoCantidad()));
        ponTexto(C::Sexo, sexo);
        ponTexto(C::RazaTrabajo, f.value(NombreRaza).toString());
        pon(C::Vivos, vivos, QString::number(vivos));
        pon(C::GMD, gmd, fTextoLlano(gmd));
        pon(C::PesoActu, partidas[i].pesoActu, fTextoLlano(partidas[i].pesoActu));
        // An unknown exit date gives an empty text and an invalid date, which
        // fRellenaTempExistencias stores as null.
        pon(C::FechaSalida, partidas[i].salida, partidas[i].salida.toString(S("dd/MM/yyyy")));
        pon(C::PesoSalida, pesoSalida, fTextoLlano(pesoSalida));
        ponTexto(C::Granja, QString());
        // Holds the plain province, and keeps it after pPonTotales has replaced the Provincia cell
        // with the zone's line.
        ponTexto(C::TotalGranja, provincia);
        filas << r;
        if (progreso) progreso(i + 1, total);
    }
    return true;
}
}  // namespace

bool fLeeExistencias(const clsFiltroExistencias& filtro, QVector<clsFilaExistencias>& filas, QString& error,
                     const std::function<void(int, int)>& progreso) {
    const QString actual = gConfiguracion().Explotacion.trimmed();
    // Reading every farm needs SQL Server. On another engine the choice is ignored and the working
    // farm alone is read through the shared connection, with its code as a condition.
    if (!filtro.todas || !fEsSqlServer()) return fLeeGranja(gConFiches(), filtro, actual, filas, error, progreso);
    QStringList granjas;
    if (!fExplotacionesRecorrido(true, true, granjas, error)) return false;
    for (const QString& g : granjas) {
        // Declared inside the loop, so the visit to one farm ends before the next is opened.
        clsVisitaExplotacion visita;
        if (!visita.fAbre(g)) {
            // A farm on the list with no database is passed over. One that has a database but
            // cannot be opened stops the read, as the zone totals would otherwise be short without
            // notice.
            if (!fExisteBaseExplotacion(g)) continue;
            error = S("No se puede abrir la explotación ") + g;
            return false;
        }
        // each batch read and counted in its own farm
        if (!fLeeGranja(visita.fConexion(), filtro, QString(), filas, error, progreso)) return false;
    }
    return true;
}

// Works only on the records in memory. The "Granja" text of a header is built on what the cell
// already holds, so a second run over the same records would lengthen it.
void pPonTotales(QVector<clsFilaExistencias>& filas) {
    if (filas.isEmpty()) return;
    // the farms: each header and the batches after it
    for (int i = 0; i < filas.size(); ++i) {
        if (!filas[i].cabecera) continue;
        long suma = 0;
        // Adds up to the next header: header, 12, 8, header, 5 gives 20 for the first farm and 5
        // for the second.
        for (int j = i + 1; j < filas.size() && !filas[j].cabecera; ++j) suma += filas[j].valores[C::Vivos].toLongLong();
        clsFilaExistencias& cab = filas[i];
        const QString titular = cab.valores[C::Explotacion].toString(), numero = QString::number(suma);
        cab.previa = cab.provincia + QString(33, QLatin1Char(' ')) + cab.valores[C::Localidad].toString() +
                     QString(24, QLatin1Char(' ')) + titular + QString(10, QLatin1Char(' ')) +
                     S("                           Nº DE ANIMALES  ") + S(" ") + numero;
        const QString granja = cab.textos[C::Granja] + S("   ") + titular + S(" Nº DE ANIMALES     ") + numero;
        cab.valores[C::Granja] = granja;
        cab.textos[C::Granja] = granja;
    }
    // the zones: every row of a province
    QHash<QString, long> zonas;
    for (const clsFilaExistencias& f : filas)
        if (!f.cabecera) zonas[f.provincia] += f.valores[C::Vivos].toLongLong();
    // The sums must be complete before this loop, because every row shows its whole zone: farms of
    // 20 and 5 animals in one province both show 25. The key is the provincia field, which stays
    // as read while the cell is overwritten.
    for (clsFilaExistencias& f : filas) {
        const QString zona = S("CEBADEROS DE ") + f.provincia + S("                       TOTAL ANIMALES ZONA ") +
                             QString::number(zonas.value(f.provincia));
        f.valores[C::Provincia] = zona;
        f.textos[C::Provincia] = zona;
    }
}

// ---- printing ----

namespace {
// Field n of the table takes cell n of a record. The size matters for text fields only, where it
// is the length a value is cut to.
const clsCampoTrabajo kTempExistencias[] = {
    {"Provincia", TipoJet::Texto, 100}, {"Localidad", TipoJet::Texto, 100}, {"Explotacion", TipoJet::Texto, 100},
    {"NumLote", TipoJet::Texto, 30},    {"FechaEnt", TipoJet::Fecha, 0},    {"TotEnt", TipoJet::Entero, 0},
    {"PorcenBajas", TipoJet::Doble, 0}, {"TotBajas", TipoJet::Entero, 0},   {"PesoEnt", TipoJet::Doble, 0},
    {"Sexo", TipoJet::Texto, 1},        {"Raza", TipoJet::Texto, 30},       {"Vivos", TipoJet::Doble, 0},
    {"GMD", TipoJet::Doble, 0},         {"PesoActu", TipoJet::Doble, 0},    {"FecSali", TipoJet::Fecha, 0},
    {"PesoSali", TipoJet::Doble, 0},    {"Granja", TipoJet::Texto, 150},    {"TotGranja", TipoJet::Texto, 30}};
constexpr int kCamposTempExistencias = int(sizeof(kTempExistencias) / sizeof(kTempExistencias[0]));
// Stops the build when the fields and the cells differ in number. Two fields swapped would pass it
// unnoticed.
static_assert(kCamposTempExistencias == CeldaExistencias::Total);
}  // namespace

bool fRellenaTempExistencias(const QVector<QVector<QVariant>>& lotes, QString& error) {
    QVector<QVector<QVariant>> filas;
    filas.reserve(lotes.size());
    for (const QVector<QVariant>& l : lotes) {
        QVector<QVariant> f(kCamposTempExistencias);
        for (int c = 0; c < kCamposTempExistencias; ++c) {
            // A row shorter than the table yields an invalid value here, which becomes an empty
            // text, a 0 or a null date.
            const QVariant v = l.value(c);
            switch (kTempExistencias[c].tipo) {
            case TipoJet::Texto: {
                QString t = v.toString();
                // Only the first four cells, province to batch number, lose their outer spaces.
                if (c <= C::Lote) t = t.trimmed();
                // Cut to the field's size so that the insert is not refused for length: a breed
                // name of 40 characters keeps its first 30.
                f[c] = t.left(kTempExistencias[c].tamano);
                break;
            }
            case TipoJet::Fecha: f[c] = v.toDate().isValid() ? QVariant(v.toDate()) : QVariant(); break;
            case TipoJet::Entero: f[c] = v.toInt(); break;
            default: f[c] = v.toDouble(); break;
            }
        }
        filas << f;
    }
    // All the rows are converted before the table is touched.
    return fLlenaTablaTrabajo(S("TempExistencias"), kTempExistencias, kCamposTempExistencias, filas, error);
}

QString fCampoOrdenExistencias(int orden) {
    static const char* const campos[8] = {"{TempExistencias.NumLote}", "{TempExistencias.FechaEnt}",
                                          "{TempExistencias.PesoEnt}", "{TempExistencias.Raza}",
                                          "{TempExistencias.GMD}",     "{TempExistencias.PesoActu}",
                                          "{TempExistencias.FecSali}", "{TempExistencias.PesoSali}"};
    // A position outside the list gives an empty text, which fImprimeExistencias takes as no
    // sorting.
    return orden >= 0 && orden < 8 ? S(campos[orden]) : QString();
}

// Prints whatever TempExistencias holds at that moment, so fRellenaTempExistencias must have
// succeeded first.
bool fImprimeExistencias(const QString& titulo, int orden, QString& error, const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LExistencias.rpt");
    informe.pExportaPDF(rutaExporta);
    const QString campo = fCampoOrdenExistencias(orden);
    // The last three lists go together: each has one entry when there is a sort field, and all are
    // empty when there is none.
    return informe.fnCRView(
        {S("Titulo")}, {titulo.trimmed()}, error, campo.isEmpty() ? QStringList() : QStringList{S("TempExistencias")},
        campo.isEmpty() ? QStringList() : QStringList{campo}, campo.isEmpty() ? QVector<int>() : QVector<int>{1});
}
