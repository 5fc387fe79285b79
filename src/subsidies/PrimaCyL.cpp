/*
 * Fills the work table TempSacriCyL with an application's exported animals and prints the two
 * annex papers, LAnexo2PS0 and LAnexo2PS2. The fill reads everything it needs from the shared
 * tables and the history before it opens its unit on the work table, and reports through `ok` and
 * `avisos`. The papers read the farm's data afresh, build parallel lists of names and values and
 * hand them to pImprimePapelPrima, which reports a failed print through the callback.
 */
#include "subsidies/PrimaCyL.h"

#include <QVariantList>
#include <QVector>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "subsidies/GeneraTemporal.h"
#include "subsidies/DatosSolicitud.h"

using namespace TemporalPrima;

namespace {
QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }

// The application's exported animals with their exit guide's operator row, in the farm's age
// range (bound values: file number, farm, lowest and highest month).
const char* const kExportados =
    " FROM HistSacriGana H INNER JOIN Procedencias P ON P.Codigo = H.Destino"
    " INNER JOIN DetOperador O ON O.GuiaBaja = H.GuiaBaja AND O.IdExp = H.IdExp"
    " WHERE H.Expediente = ? AND H.IdExp = ? AND P.Ubicacion = 'T' AND H.Edad >= ? AND H.Edad <= ?";

// The application's animals (of the group when given) whose destination lies where `ubicacion` says.
QString fCuenta(const QString& expediente, const QString& ubicacion, const QString* grupo) {
    // The values must be added in the order of the question marks, and the location's mark stands
    // in the join, ahead of the WHERE. For location U and group 1 they are U, file number, farm,
    // 1. Without a location there is no join, so animals whose destination is not in Procedencias
    // count too. A failed read gives "0".
    QString sql = S("SELECT COUNT(H.Codigo) FROM HistSacriGana H");
    QVariantList v;
    if (!ubicacion.isEmpty()) {
        sql += S(" INNER JOIN Procedencias P ON P.Codigo = H.Destino AND P.Ubicacion = ?");
        v << ubicacion;
    }
    sql += S(" WHERE H.Expediente = ? AND H.IdExp = ?");
    v << expediente.trimmed() << fGranja();
    if (grupo) {
        sql += S(" AND H.Grupo = ?");
        v << *grupo;
    }
    QString n;
    return gConFiches().fDameValor(sql, v, n) ? n : S("0");
}
}  // namespace

// `ok` is set to false by a failure and to true only by the confirmation at the end. The returns
// for missing groups, missing limits or no animals leave it as the caller passed it, with the
// table made but empty.
void pGeneraTempCyL(const QString& expedienteCampo, const QString& orden, bool& ok, clsAvisos& avisos) {
    const QString expediente = expedienteCampo.trimmed();
    clsGeneraTemporal g(S("TempSacriCyL"), ". Se produjo un error en la generación del temporal de Primas", avisos);
    // The names, types and sizes are matched by position, so a new column needs an entry in all
    // three lists and in the INSERT below.
    if (!g.fCrea({S("NumReg"), S("Codigo01"), S("FecNac01"), S("Peso"), S("NumDoc"), S("Fecha"), S("Operador"),
                  S("Grupo")},
                 {7, 10, 8, 7, 10, 8, 10, 10}, {0, 20, 0, 0, 30, 0, 4, 2}, ok))
        return;
    // the range runs from the first group's lowest month to the highest month of the last of
    // the first three groups the farm has
    QVector<QVector<QVariant>> grupos;
    long n = 3;
    if (!gConTablas().fDameMatriz(S("SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = ? "
                                    "ORDER BY Codigo"),
                                  {fGranja()}, grupos, n) &&
        gConTablas().fUltimoError() != 0) {
        g.fFalla(ok);
        return;
    }
    if (grupos.isEmpty() || grupos.first().value(1).isNull() || grupos.last().value(2).isNull()) return;
    // Only the outer limits count: groups of 1 to 7, 8 to 12 and 13 to 24 months give 1 to 24, and
    // the limits of the middle group are not looked at.
    const int desde = grupos.first().value(1).toInt(), hasta = grupos.last().value(2).toInt();
    QVector<QVector<QVariant>> filas;
    long leidas = 0;
    // The inner joins drop an animal without an operator row for its guide. One with two differing
    // operator rows gives two lines, since DISTINCT removes only identical ones. FechaBaja is not
    // stored; it is selected because a DISTINCT query sorts by columns it selects.
    if (!gConFiches().fDameMatriz(S("SELECT DISTINCT H.Codigo, H.FecNac, H.Peso, O.NumDocum, O.Fecha, O.Codigo, "
                                    "H.Grupo, H.FechaBaja") +
                                      S(kExportados) +
                                      (orden == QLatin1String("1") ? S(" ORDER BY H.FechaBaja, H.Codigo")
                                                                   : S(" ORDER BY H.Codigo, H.FechaBaja")),
                                  {expediente, fGranja(), desde, hasta}, filas, leidas) &&
        gConFiches().fUltimoError() != 0) {
        g.fFalla(ok);
        return;
    }
    if (filas.isEmpty()) return;
    UnidadTrabajo unidad(gConFiches2(), UnidadTrabajo::SoloSesion{});
    if (!unidad.fValida()) {
        g.fFalla(ok);
        return;
    }
    // A missing or invalid date is written as null.
    const auto fecha = [](const QVariant& v) {
        const QDate d = fFechaDeValor(v);
        return d.isValid() ? QVariant(d) : QVariant();
    };
    for (int k = 0; k < filas.size(); ++k) {
        const auto& f = filas[k];
        // NumReg is the table's key and numbers the rows from 1 in the order read, so it carries
        // the chosen sorting into the table. A null weight is stored as 0.
        if (!gConFiches2().fEjecutaEnCache(S("INSERT INTO TempSacriCyL (NumReg, Codigo01, FecNac01, Peso, NumDoc, Fecha, "
                                      "Operador, Grupo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                    {static_cast<double>(k + 1), f.value(0).toString().trimmed(), fecha(f.value(1)),
                                     f.value(2).isNull() ? 0.0 : f.value(2).toDouble(), f.value(3).toString(),
                                     fecha(f.value(4)), f.value(5).toString(), f.value(6).toString()})) {
            g.fFallaFila(ok);
            return;
        }
    }
    g.pConfirma(unidad, ok);
}

// The second and third parameters are not used, so `ok` comes back as it was given.
void pImprimeAnexo2PS0(const QString& expediente, const QString&, bool&, int copia, const QString& fecha,
                       const std::function<void(clsAvisos&)>& avisa) {
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    const QVector<clsGrupoSolicitud> grupos = fGruposSolicitud();
    QStringList n{S("Ejemplar"), S("Año"), S("Nif"), S("Explotacion"), S("Cantidad1"), S("Cantidad2")};
    QVariantList v{QString::number(copia), fAnioSolicitud(fecha), g.cifExplotacion, g.nombreTitular,
                   fCuenta(expediente, QString(), nullptr), fCuenta(expediente, S("U"), nullptr)};
    for (int b = 0; b < 3; ++b) {
        n << S("Linea") + QString::number(b + 1);
        v << (b < grupos.size() ? grupos[b].descripcion : QString());
    }
    const char* ubicaciones[] = {"U", "T"};
    for (int u = 0; u < 2; ++u)
        for (int b = 0; b < 3; ++b) {
            // Numbers run on from the two totals: U takes Cantidad3 to Cantidad5 and T takes
            // Cantidad6 to Cantidad8. A farm with two groups gets empty texts, not zeros, in
            // Cantidad5 and Cantidad8.
            n << S("Cantidad") + QString::number(3 + u * 3 + b);
            v << (b < grupos.size() ? fCuenta(expediente, S(ubicaciones[u]), &grupos[b].codigo) : QString());
        }
    for (const char* vacio : {"Nombre1", "Cif1", "Nombre2", "Cif2", "Nombre3", "Cif3", "Calidad"}) {
        n << S(vacio);
        v << QString();
    }
    n << S("Poblacion") << S("Titular");
    v << g.localidad << g.nombreResp;
    pImprimePapelPrima(S("LAnexo2PS0.RPT"), n, v, avisa);
}

// Uses only the copy number and the date, whose year it prints; the file number, the order and
// `ok` are ignored.
void pImprimeAnexo2PS2(const QString&, const QString&, bool&, int copia, const QString& fecha,
                       const std::function<void(clsAvisos&)>& avisa) {
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    pImprimePapelPrima(
        S("LAnexo2PS2.RPT"), {S("Ejemplar"), S("Año"), S("Nif"), S("Explotacion"), S("Poblacion"), S("Titular")},
        {QString::number(copia), fAnioSolicitud(fecha), g.cifExplotacion, g.nombreTitular, g.localidad, g.nombreResp},
        avisa);
}

// Name and value are paired by position, so both lists must have the same length and order.
void pImprimePapelPrima(const QString& plantilla, const QStringList& nombres, const QVariantList& valores,
                        const std::function<void(clsAvisos&)>& avisa, const QString& formula) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\") + plantilla;
    informe.mFormula = formula;
    QString error;
    // Stops here after a good print, and also after a failed one when no callback was given, in
    // which case the error text is dropped.
    if (informe.fnCRView(nombres, valores, error) || !avisa) return;
    clsAvisos avisos = fAvisoListado(error);
    avisa(avisos);
}
