#include "subsidies/TemporalesPrimas.h"

#include <QVariantList>
#include <functional>
#include <QVector>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

const char* const kPasosTramo[3] = {"3.- Primer Tramo", "4.- Segundo Tramo", "5.- Tercer Tramo "};

// One of the farm's first three age bands: it takes part only with both limits filled.
struct clsTramoPrima {
    bool cuenta = false;
    int desde = 0;
    int hasta = 0;
    qint64 animales = 0;
};

// The steps of one fill: the label of the step reached, and the failure that ends it.
class clsGeneraTemporal {
public:
    clsGeneraTemporal(const QString& tabla, const char* sufijoError) : m_tabla(tabla), m_sufijo(S(sufijoError)) {}

    QString paso = S("1.- Creación de Tabla");

    bool fFalla(bool& ok) {
        fMuestraMensaje(paso + m_sufijo, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        ok = false;
        return false;
    }

    // Steps 1 and 2: the session's table made anew (or emptied) and keyed on NumReg.
    bool fCrea(const QStringList& nombres, const QVector<int>& tipos, const QVector<int>& tamanos, bool& ok) {
        clsConexionBD& t = gConFiches2();
        pCreaTablaTrabajo(m_tabla, t, nombres, tipos, tamanos);
        if (!t.fEsTablaSesion(m_tabla)) return fFalla(ok);
        paso = S("2.- Creación de Indice");
        if (!pCreaClavePrimaria(m_tabla, {S("NumReg")}, 3)) return fFalla(ok);
        return true;
    }

    // Step 3: the farm's first three bands, each counted with the rows that `contar` gives.
    bool fTramos(clsTramoPrima (&tramos)[3], const std::function<bool(const clsTramoPrima&, qint64&)>& contar, bool& ok) {
        QVector<QVector<QVariant>> filas;
        long n = 3;
        if (!gConTablas().fDameMatriz(S("SELECT Codigo, MesDesde, MesHasta FROM GrupoPrimaSacri WHERE Empresa = ? "
                                        "ORDER BY Codigo"),
                                      {gConfiguracion().Explotacion.trimmed()}, filas, n) &&
            gConTablas().fUltimoError() != 0)
            return fFalla(ok);
        for (int i = 0; i < 3 && i < filas.size(); ++i) {
            const QVariant desde = filas[i].value(1), hasta = filas[i].value(2);
            if (desde.isNull() || hasta.isNull() || desde.toString().trimmed().isEmpty() ||
                hasta.toString().trimmed().isEmpty())
                continue;
            clsTramoPrima& t = tramos[i];
            t.cuenta = true;
            t.desde = desde.toInt();
            t.hasta = hasta.toInt();
            paso = S(kPasosTramo[i]);
            if (!contar(t, t.animales)) return fFalla(ok);
        }
        return true;
    }

    // Step 5: rows 1 to n with empty codes, null dates and no weight.
    bool fFilasVacias(qint64 n, const QString& insercion, const QVariantList& extra, bool& ok) {
        for (qint64 i = 1; i <= n; ++i) {
            QVariantList v{static_cast<double>(i)};
            v << extra;
            if (!gConFiches2().fEjecuta(insercion, v)) {
                fMuestraMensaje(S("No se ha podido generar el temporal de sacrificio. Este listado se omitirá"),
                                S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
                ok = false;
                return false;
            }
        }
        return true;
    }

    bool fActualiza(const QString& sql, const QVariantList& valores, bool& ok) {
        if (!gConFiches2().fEjecuta(sql, valores)) return fFalla(ok);
        return true;
    }

private:
    QString m_tabla;
    QString m_sufijo;
};

QVariant fFecha(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

QString fOrden(const QString& orden) {
    return orden == QLatin1String("1") ? S(" Order By FechaBaja") : S(" Order by Codigo");
}

// The distinct animals of an application (of an age band when `tramo` is given), in the order asked.
bool fAnimales(const QString& tabla, const QString& expediente, const clsTramoPrima* tramo, bool conPeso,
               const QString& orden, QVector<QVector<QVariant>>& filas) {
    QString sql = S("SELECT DISTINCT Codigo, FecNac, FechaBaja") + (conPeso ? S(", Peso") : QString()) + S(" FROM ") +
                  tabla + S(" WHERE Expediente = ? AND IdExp = ?");
    QVariantList v{expediente, gConfiguracion().Explotacion.trimmed()};
    if (tramo) {
        sql += S(" AND Edad >= ? AND Edad <= ?");
        v << tramo->desde << tramo->hasta;
    }
    long n = 0;
    return gConFiches().fDameMatriz(sql + fOrden(orden), v, filas, n) || gConFiches().fUltimoError() == 0;
}

bool fCuenta(const QString& sql, const QVariantList& valores, qint64& n) {
    QString v;
    if (!gConFiches().fDameValor(sql, valores, v)) return false;
    n = v.toLongLong();
    return true;
}
}  // namespace

void pGeneraTempSacri(const QString& expediente, const QString& orden, bool& ok) {
    clsGeneraTemporal g(S("TempSacri"), ". Se produjo un error en la generación del temporal de Primas");
    if (!g.fCrea({S("NumReg"), S("Codigo01"), S("FecNac01"), S("Codigo02"), S("FecNac02"), S("Peso"), S("Codigo03"),
                  S("FecNac03"), S("IdExp")},
                 {7, 10, 8, 10, 8, 7, 10, 8, 10}, {0, 20, 0, 20, 0, 0, 20, 0, 3}, ok))
        return;
    const QString granja = gConfiguracion().Explotacion.trimmed();
    clsTramoPrima tramos[3];
    if (!g.fTramos(
            tramos,
            [&](const clsTramoPrima& t, qint64& n) {
                return fCuenta(S("SELECT COUNT(*) FROM HistSacriGana WHERE Expediente = ? AND IdExp = ? AND Edad >= ? "
                                 "AND Edad <= ?"),
                               {expediente, granja, t.desde, t.hasta}, n);
            },
            ok))
        return;
    const bool region0 = fDameComunidad() == QLatin1String("0");
    qint64 filas = 0;
    for (const clsTramoPrima& t : tramos) filas = region0 ? qMax(filas, t.animales) : filas + t.animales;
    if (filas < 1) return;

    UnidadTrabajo unidad(gConFiches2(), UnidadTrabajo::SoloSesion{});
    if (!unidad.fValida()) {
        g.fFalla(ok);
        return;
    }
    if (!g.fFilasVacias(filas,
                        S("INSERT INTO TempSacri (NumReg, Codigo01, FecNac01, Codigo02, FecNac02, Peso, Codigo03, "
                          "FecNac03, IdExp) VALUES (?, '', NULL, '', NULL, 0, '', NULL, ?)"),
                        {granja}, ok))
        return;
    qint64 usadas = 0;  // rows filled so far, in the regions where the bands follow each other
    for (int b = 0; b < 3; ++b) {
        if (!tramos[b].cuenta || tramos[b].animales == 0) continue;
        QVector<QVector<QVariant>> animales;
        if (!fAnimales(S("HistSacriGana"), expediente, &tramos[b], b == 1, orden, animales)) {
            g.fFalla(ok);
            return;
        }
        // band 1 in the first columns; band 2 in the second with its weights; band 3 in the
        // third in region 0, elsewhere in the second after band 2, without weight
        const bool segunda = b == 1 || (b == 2 && !region0);
        const QString n = b == 0 ? S("01") : (segunda ? S("02") : S("03"));
        for (int j = 0; j < animales.size(); ++j) {
            const auto& a = animales[j];
            QString sql = S("UPDATE TempSacri SET Codigo") + n + S(" = ?, FecNac") + n + S(" = ?");
            QVariantList v{a.value(0).toString().trimmed(), fFecha(a.value(1))};
            if (segunda) {
                sql += S(", Peso = ?");
                v << (b == 1 ? a.value(3).toDouble() : 0.0);
            }
            sql += S(" WHERE NumReg = ?");
            v << static_cast<double>(region0 ? j + 1 : usadas + j + 1);
            if (!g.fActualiza(sql, v, ok)) return;
        }
        usadas += animales.size();
    }
    if (!unidad.fConfirma()) {
        g.fFalla(ok);
        return;
    }
    ok = true;
}

void pGeneraTempSacriCalidad(const QString& expediente, const QString& orden, bool& ok) {
    clsGeneraTemporal g(S("TempSacriCalidad"),
                        ". Se produjo un error en la generación del temporal de Primas de Carne de Calidad");
    if (!g.fCrea({S("NumReg"), S("Codigo"), S("FecNac"), S("Peso")}, {7, 10, 8, 7}, {0, 20, 0, 0}, ok)) return;
    const QString granja = gConfiguracion().Explotacion.trimmed();
    clsTramoPrima tramos[3];
    // every counted band holds the whole application, whatever the ages
    if (!g.fTramos(
            tramos,
            [&](const clsTramoPrima&, qint64& n) {
                return fCuenta(S("SELECT COUNT(*) FROM HistSacriGanaCalidad WHERE Expediente = ? AND IdExp = ?"),
                               {expediente, granja}, n);
            },
            ok))
        return;
    // each animal once, in every region
    qint64 filas = 0;
    for (const clsTramoPrima& t : tramos) filas = qMax(filas, t.animales);
    if (filas < 1) return;

    UnidadTrabajo unidad(gConFiches2(), UnidadTrabajo::SoloSesion{});
    if (!unidad.fValida()) {
        g.fFalla(ok);
        return;
    }
    if (!g.fFilasVacias(filas, S("INSERT INTO TempSacriCalidad (NumReg, Codigo, FecNac, Peso) VALUES (?, '', NULL, 0)"),
                        {}, ok))
        return;
    for (int b = 0; b < 3; ++b) {
        if (!tramos[b].cuenta) continue;
        QVector<QVector<QVariant>> animales;
        if (!fAnimales(S("HistSacriGanaCalidad"), expediente, nullptr, b == 1, orden, animales)) {
            g.fFalla(ok);
            return;
        }
        for (int j = 0; j < animales.size(); ++j) {
            const auto& a = animales[j];
            QString sql = S("UPDATE TempSacriCalidad SET Codigo = ?, FecNac = ?");
            QVariantList v{a.value(0).toString().trimmed(), fFecha(a.value(1))};
            if (b == 1) {
                sql += S(", Peso = ?");
                v << a.value(3).toDouble();
            }
            sql += S(" WHERE NumReg = ?");
            v << static_cast<double>(j + 1);
            if (!g.fActualiza(sql, v, ok)) return;
        }
    }
    if (!unidad.fConfirma()) {
        g.fFalla(ok);
        return;
    }
    ok = true;
}
