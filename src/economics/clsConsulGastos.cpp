#include "economics/clsConsulGastos.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsColeccion.h"
#include "platform/DialectoSQL.h"
#include "platform/clsConexionBD.h"
#include "platform/TiposBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/TextoFuente.h"

namespace {

// The first row of a query; ok false when it did not run.
bool fPrimeraFila(const QString& sql, const QVariantList& valores, QVariantList& fila, QString& error) {
    fila.clear();
    QSqlQuery* q = gConFiches().fSentencia(sql, valores);
    if (!q) {
        error = gConFiches().fUltimaDescripcion();
        return false;
    }
    if (q->next())
        for (int i = 0; i < q->record().count(); ++i) fila.append(q->value(i));
    q->finish();
    return true;
}

// A statement kept prepared for the next animal; nullptr with the error when it did not run.
QSqlQuery* fLee(const QString& sql, const QVariantList& valores, QString& error) {
    QSqlQuery* q = gConFiches().fSentencia(sql, valores);
    if (!q) error = gConFiches().fUltimaDescripcion();
    return q;
}

// The sum of an animal's rows (the amount in the second column) and, when it has any, its
// items: one per row other than 0, made by `item`, under the key it gives.
template <class T, class F>
double fSumaConItems(const QString& sql, const QVariantList& valores, clsColeccion<T>& destino, QString& error,
                     F item) {
    QString fallo;
    QSqlQuery* q = fLee(sql, valores, fallo);
    if (!q) {
        error = fallo;
        return 0;
    }
    double suma = 0;
    bool hay = false;
    clsColeccion<T> items;
    while (q->next()) {
        const QVariant importe = q->value(1);
        if (importe.isNull()) continue;
        hay = true;
        suma += importe.toDouble();
        if (importe.toDouble() == 0) continue;
        QString clave;
        const T g = item(*q, clave);
        items.fAnade(g, clave);
    }
    q->finish();
    if (hay) destino = items;
    return suma;
}

double fNumero(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// The derived table of a selection, joined on the given condition, with its values first.
QString fUnion(const clsSeleccionGastos& s, const QString& sobre) {
    return S(" INNER JOIN (") + s.mCriteAux() + S(") Hist ON ") + sobre;
}

}  // namespace

namespace {
// The entry lines S, found by `linea`, of the stay that the day `fecha` falls in.
QString fLineasEstancia(const QString& linea, const QString& fecha) {
    return S(" FROM HistGana S WHERE ") + linea + S(" AND S.Alta_Baja = 'A' AND ") + fCondicionEstancia(S("S"), fecha);
}

// A stay's entry line S, found by `linea`, that the day `fecha` falls in.
QString fEstanciaDe(const QString& linea, const QString& fecha) {
    return S("EXISTS (SELECT 1") + fLineasEstancia(linea, fecha) + S(")");
}

// The entry date of the stay that a dated row of an animal (its code `codigo` and date `fecha`,
// SQL expressions on a row of the farm's `idExp`) falls in; Null when it falls in none.
QString fAltaEstancia(const QString& codigo, const QString& idExp, const QString& fecha) {
    return S("(SELECT MIN(S.FechaAlta)") +
           fLineasEstancia(S("S.Codigo = ") + codigo + S(" AND S.IdExp = ") + idExp, fecha) + S(")");
}

// The condition (with its leading AND) that a dated row of the animal `codigo` falls in its stay
// entered on fecIni (dd/mm/yyyy), its values appended; none when fecIni is no date, and every
// stay's rows count.
QString fDeEstanciaDada(const QString& codigo, const QString& fecha, const QString& fecIni, QVariantList& valores) {
    const QDate ini = fFechaGastos(fecIni);
    if (!ini.isValid()) return QString();
    valores << fExplotacionGastos() << ini << ini.addDays(1);
    return S(" AND ") + fEstanciaAnimal(codigo, fecha);
}
}  // namespace

QString fEstanciaSeleccion(const QString& fecha) {
    // Hist may hold entry or exit lines: the stay is found by its entry line, which an exit line
    // shares its entry date with
    return fEstanciaDe(S("S.Codigo = Hist.Codigo AND S.IdExp = Hist.IdExp AND (COALESCE(S.FechaAlta, S.FechaAlta) = "
                         "Hist.FechaAlta OR (S.FechaAlta IS NULL AND Hist.FechaAlta IS NULL))"),
                       fecha);
}

QString fEstanciaAnimal(const QString& codigo, const QString& fecha) {
    return fEstanciaDe(S("S.Codigo = ") + codigo +
                           S(" AND S.IdExp = ? AND COALESCE(S.FechaAlta, S.FechaAlta) >= ?"
                             " AND COALESCE(S.FechaAlta, S.FechaAlta) < ?"),
                       fecha);
}

clsSeleccionGastos clsSeleccionGastos::fDeLote(const QString& lote, const QString& altaBaja) {
    clsSeleccionGastos s;
    s.m_consulta = S("SELECT Codigo, IdExp, Alta_Baja, FechaAlta, GuiaBaja, SerieLote FROM HistGana WHERE IdExp = ?");
    s.m_valores = {fExplotacionGastos()};
    if (!altaBaja.isEmpty()) s.m_consulta += S(" AND ") + fCondicionAltaBaja(S("Alta_Baja"), altaBaja.trimmed().toUpper() == S("A"));
    s.m_condicion = S(" and Hist.SerieLote = ?");
    s.m_valoresCondicion = {lote};
    return s;
}

// dd/mm/yyyy, then d/m/yyyy (the first read without a format parser)
QDate fFechaGastos(const QString& texto) { return fFechaDeTexto(texto); }

namespace {
qint32 fDiasEntre(const QDate& a, const QDate& b) {
    if (!a.isValid() || !b.isValid()) return 0;
    return static_cast<qint32>(std::llabs(a.daysTo(b)));
}
}  // namespace

qint32 fDiasEstancia(const QString& fecIni, const QString& fecFin) {
    return fDiasEntre(fFechaGastos(fecIni), fFechaGastos(fecFin));
}

namespace {

clsTasasRetenidas* gTasasRetenidas = nullptr;  // the innermost living one

}  // namespace

// The reads of the rates kept by the living clsTasasRetenidas.
struct clsLecturaTasas {
    static const QPair<clsTasasDiarias, double>* fLeidas(const QString& clave) {
        if (!gTasasRetenidas) return nullptr;
        const auto it = gTasasRetenidas->m_leidas.constFind(clave);
        return it == gTasasRetenidas->m_leidas.constEnd() ? nullptr : &*it;
    }
    static void pGuarda(const QString& clave, const clsTasasDiarias& r, double tasa) {
        if (gTasasRetenidas && r.ok) gTasasRetenidas->m_leidas.insert(clave, {r, tasa});
    }
};

clsTasasRetenidas::clsTasasRetenidas() : m_anterior(gTasasRetenidas) { gTasasRetenidas = this; }
clsTasasRetenidas::~clsTasasRetenidas() { gTasasRetenidas = m_anterior; }

namespace {

clsTasasDiarias fLeeTasasActuales(const QString& tablaConceptos, double& tasa);

// The farm's current rates of a concept table: the sum of those marked 'S' (hayTasa when there
// is one) and the items, in code order; the figure itself left to the stay.
clsTasasDiarias fTasasActuales(const QString& tablaConceptos, double& tasa) {
    const QString clave = tablaConceptos + QChar(0) + fExplotacionGastos();
    if (const auto* leidas = clsLecturaTasas::fLeidas(clave)) {
        tasa = leidas->second;
        return leidas->first;
    }
    const clsTasasDiarias r = fLeeTasasActuales(tablaConceptos, tasa);
    clsLecturaTasas::pGuarda(clave, r, tasa);
    return r;
}

clsTasasDiarias fLeeTasasActuales(const QString& tablaConceptos, double& tasa) {
    clsTasasDiarias r;
    tasa = 0;
    QString fallo;
    QSqlQuery* q = fLee(S("SELECT Codigo, Importe, Liquidacion FROM ") + tablaConceptos +
                            S(" WHERE IdExp = ? ORDER BY Codigo"),
                        {fExplotacionGastos()}, fallo);
    if (!q) {
        r.ok = false;
        r.error = fallo;
        return r;
    }
    while (q->next()) {
        const QVariant importe = q->value(1);
        if (q->value(2).toString() == QLatin1String("S") && !importe.isNull()) {
            r.hayTasa = true;
            tasa += importe.toDouble();
        }
        if (!importe.isNull() && importe.toDouble() != 0) r.items.append({q->value(0).toString(), importe.toDouble()});
    }
    q->finish();
    return r;
}

}  // namespace

clsTasasDiarias fTasasDiariasActuales(const QString& tablaConceptos, const QString& fecIni, const QString& fecFin) {
    double tasa = 0;
    clsTasasDiarias r = fTasasActuales(tablaConceptos, tasa);
    const QVector<QPair<QString, double>> items = r.items;
    r.items.clear();
    if (!r.ok || !r.hayTasa) return r;
    r.fechasValidas = fFechaGastos(fecIni).isValid() && fFechaGastos(fecFin).isValid();
    if (!r.fechasValidas) return r;
    r.dias = fDiasEstancia(fecIni, fecFin);
    r.valor = r.dias * tasa;
    r.items = items;
    return r;
}

bool clsConsulGastos::fValor(const QString& sql, const QVariantList& valores, double& valor) {
    QVariantList fila;
    valor = 0;
    if (!fPrimeraFila(sql, valores, fila, m_error)) return false;
    if (!fila.isEmpty()) valor = fNumero(fila.at(0));
    return true;
}

bool clsConsulGastos::fPrimeraLineaEstancia(const QString& columnas, QVariantList& fila) {
    fila.clear();
    const QDate ini = fFechaGastos(mFecIni);
    if (!ini.isValid()) return false;
    // the entry line comes before the exit line of the same stay, and so every time (the date
    // compared through an expression, so the animal's index is the one used even where a whole
    // entry shares the date)
    return fPrimeraFila(S("SELECT ") + columnas +
                            S(" FROM HistGana WHERE Codigo = ? AND IdExp = ? AND COALESCE(FechaAlta, FechaAlta) = ? "
                              "ORDER BY Alta_Baja, NumHoja, NumRegis"),
                        {mCodigo.trimmed(), fExplotacionGastos(), ini}, fila, m_error);
}

double clsConsulGastos::fSumaHistoria(const QString& columna, bool bEsMasivo, const clsSeleccionGastos& s) {
    double v = 0;
    const QString farm = fExplotacionGastos();
    if (!bEsMasivo || s.fVacia()) {
        QVariantList fila;
        if (fPrimeraLineaEstancia(columna, fila) && !fila.isEmpty()) v = fNumero(fila.at(0));
        return v;
    }
    QString sql = S("SELECT SUM(H.") + columna + S(") FROM HistGana H") +
                  fUnion(s, S("H.Codigo = Hist.Codigo AND H.IdExp = Hist.IdExp AND H.Alta_Baja = Hist.Alta_Baja")) +
                  S(" WHERE H.IdExp = ?");
    QVariantList valores = s.fValores();
    valores.append(farm);
    if (bEsLiquidacion) {
        sql += S(" AND H.Alta_Baja = 'B'");
    } else {
        const QDate ini = fFechaGastos(mFecIni);
        if (!ini.isValid()) return 0;
        sql += S(" AND H.FechaAlta = ?");
        valores.append(ini);
    }
    sql += s.mAuxExt();
    valores += s.fValoresCondicion();
    fValor(sql, valores, v);
    return v;
}

double clsConsulGastos::fSumaPienso(const QString& columna, bool bEsMasivo, const clsSeleccionGastos& s) {
    double v = 0;
    const QString farm = fExplotacionGastos();
    if (!bEsMasivo || s.fVacia()) {
        // the feed of the stay entered on mFecIni only
        QVariantList valores = {mCodigo.trimmed(), farm};
        const QString estancia = fDeEstanciaDada(S("D.CodAnimal"), S("D.Fecha"), mFecIni, valores);
        fValor(S("SELECT SUM(D.") + columna + S(") FROM DatosTipoPienso D WHERE D.CodAnimal = ? AND D.idExp = ?") +
                   estancia,
               valores, v);
        return v;
    }
    QString sql = S("SELECT SUM(D.") + columna + S(") FROM DatosTipoPienso D") +
                  fUnion(s, S("D.CodAnimal = Hist.Codigo AND D.idExp = Hist.IdExp AND ") + fEstanciaSeleccion(S("D.Fecha"))) +
                  S(" WHERE D.idExp = ?");
    QVariantList valores = s.fValores();
    valores.append(farm);
    if (bEsLiquidacion) sql += S(" AND Hist.Alta_Baja = 'B'");
    sql += s.mAuxExt();
    valores += s.fValoresCondicion();
    fValor(sql, valores, v);
    return v;
}

double clsConsulGastos::fValorCompra(bool bEsMasivo, const clsSeleccionGastos& s) {
    return fSumaHistoria(S("PrecioCompra"), bEsMasivo, s);
}
double clsConsulGastos::fValorTransp(bool bEsMasivo, const clsSeleccionGastos& s) {
    return fSumaHistoria(S("Transporte"), bEsMasivo, s);
}
double clsConsulGastos::fValorPienso(bool bEsMasivo, const clsSeleccionGastos& s) {
    return fSumaPienso(S("CosteKilos"), bEsMasivo, s);
}
double clsConsulGastos::fValorTranspPienso(bool bEsMasivo, const clsSeleccionGastos& s) {
    return fSumaPienso(S("CostePortes"), bEsMasivo, s);
}

// One rule on both back-ends: the prices of the exit-weight row (PesosSalida).
double clsConsulGastos::fValorVenta(bool bEsMasivo, const clsSeleccionGastos& s) {
    const QString farm = fExplotacionGastos();
    QString sql;
    QVariantList valores;
    bool medias = false;
    if (!bEsMasivo || s.fVacia()) {
        const QDate ini = fFechaGastos(mFecIni);
        if (!ini.isValid()) return 0;
        sql = S("SELECT P.PrecioKilo * P.PesoVivo, P.PrecioKiloC * P.PesoCanal FROM PesosSalida P "
                "INNER JOIN HistGana H ON H.Codigo = P.Codigo AND H.GuiaBaja = P.GuiaBaja AND H.IdExp = P.IdExp "
                "WHERE P.Codigo = ? AND P.IdExp = ? AND COALESCE(H.FechaAlta, H.FechaAlta) = ? ORDER BY H.Alta_Baja, H.NumHoja, H.NumRegis");
        valores = {mCodigo.trimmed(), farm, ini};
    } else {
        const QString sobre = S("P.Codigo = Hist.Codigo AND P.IdExp = Hist.IdExp AND P.GuiaBaja = Hist.GuiaBaja");
        valores = s.fValores();
        valores.append(farm);
        if (bEsLiquidacion) {
            medias = true;
            sql = S("SELECT AVG(P.PrecioKilo), AVG(P.PrecioKiloC) FROM PesosSalida P") + fUnion(s, sobre) +
                  S(" WHERE P.IdExp = ? AND Hist.Alta_Baja = 'B'");
        } else {
            const QDate ini = fFechaGastos(mFecIni);
            if (!ini.isValid()) return 0;
            sql = S("SELECT SUM(P.PrecioKilo * P.PesoVivo), SUM(P.PrecioKiloC * P.PesoCanal) FROM PesosSalida P") +
                  fUnion(s, sobre) + S(" WHERE P.IdExp = ? AND Hist.FechaAlta = ? AND Hist.Alta_Baja = 'B'");
            valores.append(ini);
        }
        sql += s.mAuxExt();
        valores += s.fValoresCondicion();
    }
    QVariantList fila;
    if (!fPrimeraFila(sql, valores, fila, m_error) || fila.size() < 2) return 0;
    double vivo = fNumero(fila.at(0)), canal = fNumero(fila.at(1));
    if (medias) {
        vivo *= dPesoVida;
        canal *= dPesoCanal;
    }
    return canal != 0 ? canal : vivo;
}

double clsConsulGastos::fValorGastComun() {
    const QString animal = mCodigo.trimmed(), farm = fExplotacionGastos();
    return fSumaConItems(
        S("SELECT codigo, Importe, Observaciones FROM ImpGastComun WHERE NumIden = ? AND IdExp = ? ORDER BY codigo"),
        {animal, farm}, m_entrada, m_error, [&](const QSqlQuery& q, QString& clave) {
            clsGastosComunes g;
            g.mNumIden = animal;
            g.mCodigo = q.value(0).toString();
            g.dImpor = q.value(1).toDouble();
            g.mObser = q.value(2).toString();
            g.mIdExp = farm;
            clave = g.mCodigo;
            return g;
        });
}

double clsConsulGastos::fPerDia(bool historia) {
    const clsTasasDiarias t = historia ? fTasasImputadas() : fTasasDiariasActuales(S("GastoVariable"), mFecIni, mFecFin);
    if (!t.ok) m_error = t.error;
    if (!t.ok || !t.hayTasa || !t.fechasValidas) return 0;
    lTotDias = t.dias;
    m_diarios.pVacia();
    for (const auto& [codigo, importe] : t.items) {
        clsGastoVariable g;
        g.mNumIden = mCodigo.trimmed();
        g.mCodigo = codigo;
        g.dImpor = importe;
        m_diarios.fAnade(g, g.mCodigo);
    }
    if (!m_diarios.isEmpty()) mExtCol = std::make_shared<const clsColeccion<clsGastoVariable>>(m_diarios);
    return t.valor;
}

clsTasasDiarias clsConsulGastos::fTasasImputadas() const {
    clsTasasDiarias r;
    QString fallo;
    QSqlQuery* q = fLee(S("SELECT codigo, Importe FROM ImpGastVari WHERE NumIden = ? AND IdExp = ? "
                                           "ORDER BY codigo"),
                                         {mCodigo.trimmed(), fExplotacionGastos()}, fallo);
    if (!q) {
        r.ok = false;
        r.error = fallo;
        return r;
    }
    double tasa = 0;
    while (q->next()) {
        if (q->value(1).isNull()) continue;
        r.hayTasa = true;
        tasa += q->value(1).toDouble();
        if (q->value(1).toDouble() != 0) r.items.append({q->value(0).toString(), q->value(1).toDouble()});
    }
    q->finish();
    r.fechasValidas = fFechaGastos(mFecIni).isValid() && fFechaGastos(mFecFin).isValid();
    r.dias = fDiasEstancia(mFecIni, mFecFin);
    r.valor = r.dias * tasa;
    return r;
}

double clsConsulGastos::fValorGastVari() { return fPerDia(false); }

double clsConsulGastos::fValorGastVariHistor() { return fPerDia(true); }

double clsConsulGastos::fValorGastExtra() {
    const QString animal = mCodigo.trimmed();
    // the items of the stay entered on mFecIni only
    QVariantList valores = {animal, fExplotacionGastos()};
    const QString estancia = fDeEstanciaDada(S("I.NumIden"), S("I.Fecha"), mFecIni, valores);
    return fSumaConItems(
        S("SELECT I.codigo, I.Importe, I.Fecha FROM ImpGastExtra I WHERE I.NumIden = ? AND I.IdExp = ?") + estancia +
            S(" ORDER BY I.Fecha, I.codigo"),
        valores, m_fecha, m_error, [&](const QSqlQuery& q, QString& clave) {
            clsGastosExtras g;
            g.mNumIden = animal;
            g.mCodigo = q.value(0).toString();
            g.dImpor = q.value(1).toDouble();
            const QVariant f = q.value(2);
            const QDate d = f.typeId() == QMetaType::QString ? QDate::fromString(f.toString().left(10), S("yyyy-MM-dd"))
                                                              : f.toDate();
            g.mFecha = d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
            clave = g.mCodigo + g.mFecha;
            return g;
        });
}

double clsConsulGastos::fDameGastosTotales() {
    m_error.clear();
    const double total = fValorCompra() + fValorTransp() + fValorGastComun() +
                         (bEsHistor ? fValorGastVariHistor() : fValorGastVari()) + fValorGastExtra();
    return fTotalDicho(total);
}

double clsConsulGastos::fDameGastosTotales(double entrada, double diarios, double fecha) {
    m_error.clear();
    // purchase and transport of the stay's first line in one read, as fValorCompra and
    // fValorTransp take them
    double compra = 0, transporte = 0;
    QVariantList fila;
    if (fPrimeraLineaEstancia(S("PrecioCompra, Transporte"), fila) && fila.size() == 2) {
        compra = fNumero(fila.at(0));
        transporte = fNumero(fila.at(1));
    }
    return fTotalDicho(compra + transporte + entrada + diarios + fecha);
}

double clsConsulGastos::fTotalDicho(double total) { return m_error.isEmpty() ? total : 0; }

// ---- the figures of many animals in one pass ----

struct clsCifrasAnimales::Datos {
    // the first line of each stay (purchase, transport) and the first exit weights of each stay
    // (live and carcass value), by code, with the entry day of their stay
    struct Linea {
        QDate alta;
        double a = 0, b = 0;
    };
    struct Estancias {
        Linea primera;         // the first stay read
        QVector<Linea> otras;  // an animal that came back
    };
    QHash<QString, Estancias> compra, venta;
    // an animal's rows summed in the calculator's order; `hay` when some amount is not Null
    struct Suma {
        double suma = 0;
        bool hay = false;
    };
    QHash<QString, Suma> comun, imputados;
    // the dated items and feed of each animal: every stay's, by code, and each stay's, by code
    // and the stay's entry day (fClaveEstancia)
    QHash<QString, Suma> extra, extraEstancia;
    QHash<QString, QPair<double, double>> pienso, piensoEstancia;
    bool hayTasa = false;  // the farm's current per-day rates
    double tasa = 0;
};

// The animals of a selection, read once: their codes bound to each read as one list (a JSON
// array), so the selection itself runs once whatever the kinds read.
struct clsListaAnimales {
    bool todos = true;  // every animal of the farm
    QString lista;      // the codes as a JSON array
};

clsCifrasAnimales::clsCifrasAnimales() : d(std::make_unique<Datos>()) {}
clsCifrasAnimales::~clsCifrasAnimales() = default;

namespace {

// The condition that keeps the rows of the listed animals, on the given code column.
QString fDeLosAnimales(const clsListaAnimales& a, const QString& columna) {
    if (a.todos) return QString();
    if (gConFiches().fMotor() == MotorBD::SQLite)
        return S(" AND ") + columna + S(" IN (SELECT value FROM json_each(?))");
    return S(" AND ") + columna + S(" IN (SELECT CAST(json_array_elements_text(CAST(? AS json)) AS citext))");
}

void pListaDe(const QStringList& codigos, clsListaAnimales& a) {
    a.todos = false;
    a.lista = fListaTextosJSON(codigos);
}

bool fListaAnimales(const clsSeleccionGastos& s, clsListaAnimales& a, QString& error) {
    a = clsListaAnimales();
    if (s.fVacia()) return true;
    a.todos = false;
    QVariantList valores = s.fValores() + s.fValoresCondicion();
    clsLectorFilas q(gConFiches(), S("SELECT DISTINCT Hist.Codigo FROM (") + s.mCriteAux() + S(") Hist WHERE 1 = 1") +
                                       s.mAuxExt(),
                     valores);
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    QStringList codigos;
    while (q.fSiguiente())
        if (!q.fNulo(0)) codigos.append(q.fTexto(0));
    if (!q.fError().isEmpty()) {
        error = q.fError();
        return false;
    }
    pListaDe(codigos, a);
    return true;
}

// The day of a stored date when it is that day's midnight as stored, the only value a date
// bound by the calculator equals; invalid otherwise.
QDate fDiaExacto(const clsLectorFilas& q, int c, MotorBD motor) {
    const QDate dia = q.fFecha(c);
    if (!dia.isValid()) return {};
    if (motor == MotorBD::SQLite) {
        // the stored text: the day's midnight as a bound date is written
        char texto[20];
        const int n = fTextoFechaBD(dia, QTime(0, 0), texto);
        return n && q.fTextoComun(c) == QLatin1String(texto, n) ? dia : QDate();
    }
    const QVariant v = q.fValor(c);
    if (v.typeId() == QMetaType::QDate) return dia;
    return v.toDateTime() == fValorParaBD(motor, QVariant(dia)).toDateTime() ? dia : QDate();
}

// Reads the rows of `sql` (farm first, then the selection's values), one call per row; false
// with the error.
template <class F>
bool fRecorre(const QString& sql, const clsListaAnimales& s, QString& error, F fila) {
    QVariantList valores = {fExplotacionGastos()};
    if (!s.todos) valores.append(s.lista);
    clsLectorFilas q(gConFiches(), sql, valores);
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    while (q.fSiguiente()) fila(q);
    if (!q.fError().isEmpty()) {
        error = q.fError();
        return false;
    }
    return true;
}

// The line kept as the first of its stay unless the stay has one already.
void pPrimeraDeEstancia(clsCifrasAnimales::Datos::Estancias& e, const clsCifrasAnimales::Datos::Linea& l) {
    if (!e.primera.alta.isValid()) {
        e.primera = l;
        return;
    }
    if (e.primera.alta == l.alta) return;
    for (const auto& o : e.otras)
        if (o.alta == l.alta) return;
    e.otras.append(l);
}

// The history lines of the animals in the calculator's order (with their exit weights when
// the sale is read): each stay's first line, by code and entry day, gives its purchase and
// transport, and its first line with exit weights its sale.
bool fLeePrimeras(const clsListaAnimales& s, bool compra, bool venta, QString& error, clsCifrasAnimales::Datos& d) {
    const MotorBD motor = gConFiches().fMotor();
    const QString sql =
        S("SELECT H.Codigo, H.FechaAlta, H.PrecioCompra, H.Transporte") +
        (venta ? S(", P.PrecioKilo * P.PesoVivo, P.PrecioKiloC * P.PesoCanal, P.Codigo FROM HistGana H"
                   " LEFT JOIN PesosSalida P ON P.Codigo = H.Codigo AND P.GuiaBaja = H.GuiaBaja AND P.IdExp = H.IdExp")
               : S(" FROM HistGana H")) +
        S(" WHERE H.IdExp = ?") + fDeLosAnimales(s, S("H.Codigo")) +
        S(" ORDER BY H.Codigo, H.Alta_Baja, H.NumHoja, H.NumRegis");
    QString anterior;
    QString clave;
    return fRecorre(sql, s, error, [&](const clsLectorFilas& q) {
        const QDate alta = fDiaExacto(q, 1, motor);
        if (!alta.isValid()) return;
        const QString& codigo = q.fTextoComun(0);
        if (clave.isNull() || codigo != anterior) {
            anterior = codigo;
            clave = fClaveCodigo(codigo, motor);
        }
        if (compra) pPrimeraDeEstancia(d.compra[clave], {alta, q.fNumero(2), q.fNumero(3)});
        if (venta && !q.fNulo(6)) pPrimeraDeEstancia(d.venta[clave], {alta, q.fNumero(4), q.fNumero(5)});
    });
}

// An animal's imputed amounts summed in the order of the rows.
bool fLeeSumas(const QString& sql, const clsListaAnimales& s, QString& error,
               QHash<QString, clsCifrasAnimales::Datos::Suma>& destino) {
    const MotorBD motor = gConFiches().fMotor();
    // the rows of one animal come together: its sum found once for the run
    QString anterior;
    clsCifrasAnimales::Datos::Suma* suma = nullptr;
    return fRecorre(sql, s, error, [&](const clsLectorFilas& q) {
        if (q.fNulo(1)) return;
        const QString& codigo = q.fTextoComun(0);
        if (!suma || codigo != anterior) {
            anterior = codigo;
            suma = &destino[fClaveCodigo(codigo, motor)];
        }
        suma->hay = true;
        suma->suma += q.fNumero(1);
    });
}

// The key of a stay: the animal's key and the day it entered.
QString fClaveEstancia(const QString& clave, const QDate& alta) {
    return fClaveCompuesta({clave, alta.toString(Qt::ISODate)});
}

// An animal's dated items in the calculator's order, each with the entry date of the stay it
// falls in: summed for the animal and for that stay (the stay's rows in the same order).
bool fLeeExtras(const clsListaAnimales& s, QString& error, clsCifrasAnimales::Datos& d) {
    const MotorBD motor = gConFiches().fMotor();
    QString anterior, clave;
    return fRecorre(S("SELECT I.NumIden, I.Importe, ") + fAltaEstancia(S("I.NumIden"), S("I.IdExp"), S("I.Fecha")) +
                        S(" FROM ImpGastExtra I WHERE I.IdExp = ?") + fDeLosAnimales(s, S("I.NumIden")) +
                        S(" ORDER BY I.NumIden, I.Fecha, I.codigo"),
                    s, error, [&](const clsLectorFilas& q) {
                        if (q.fNulo(1)) return;
                        const QString& codigo = q.fTextoComun(0);
                        if (clave.isNull() || codigo != anterior) {
                            anterior = codigo;
                            clave = fClaveCodigo(codigo, motor);
                        }
                        const double importe = q.fNumero(1);
                        clsCifrasAnimales::Datos::Suma& todas = d.extra[clave];
                        todas.hay = true;
                        todas.suma += importe;
                        const QDate alta = q.fFecha(2);
                        if (!alta.isValid()) return;
                        clsCifrasAnimales::Datos::Suma& suya = d.extraEstancia[fClaveEstancia(clave, alta)];
                        suya.hay = true;
                        suya.suma += importe;
                    });
}

// An animal's feed and feed carriage by stay (the stay each row's date falls in), and over all
// its stays.
bool fLeePiensos(const clsListaAnimales& s, QString& error, clsCifrasAnimales::Datos& d) {
    const MotorBD motor = gConFiches().fMotor();
    return fRecorre(S("SELECT X.CodAnimal, X.Alta, SUM(X.CosteKilos), SUM(X.CostePortes) FROM (SELECT D.CodAnimal, ") +
                        fAltaEstancia(S("D.CodAnimal"), S("D.idExp"), S("D.Fecha")) +
                        S(" AS Alta, D.CosteKilos, D.CostePortes FROM DatosTipoPienso D WHERE D.idExp = ?") +
                        fDeLosAnimales(s, S("D.CodAnimal")) + S(") X GROUP BY X.CodAnimal, X.Alta"),
                    s, error, [&](const clsLectorFilas& q) {
                        const QString clave = fClaveCodigo(q.fTexto(0), motor);
                        const QPair<double, double> p = {q.fNumero(2), q.fNumero(3)};
                        QPair<double, double>& todas = d.pienso[clave];
                        todas.first += p.first;
                        todas.second += p.second;
                        const QDate alta = q.fFecha(1);
                        if (!alta.isValid()) return;
                        QPair<double, double>& suya = d.piensoEstancia[fClaveEstancia(clave, alta)];
                        suya.first += p.first;
                        suya.second += p.second;
                    });
}

const clsCifrasAnimales::Datos::Linea* fDeLaEstancia(const QHash<QString, clsCifrasAnimales::Datos::Estancias>& h,
                                                     const QString& codigo, const QDate& alta) {
    const auto i = h.constFind(codigo);
    if (i == h.constEnd()) return nullptr;
    if (i->primera.alta == alta) return &i->primera;
    for (const auto& l : i->otras)
        if (l.alta == alta) return &l;
    return nullptr;
}

}  // namespace

bool clsCifrasAnimales::fLee(const clsSeleccionGastos& seleccion, int cifras, QString& error) {
    error.clear();
    clsListaAnimales s;
    return fListaAnimales(seleccion, s, error) && fLeeLista(s, cifras, error);
}

bool clsCifrasAnimales::fLee(const QStringList& codigos, int cifras, QString& error) {
    error.clear();
    clsListaAnimales s;
    pListaDe(codigos, s);
    return fLeeLista(s, cifras, error);
}

bool clsCifrasAnimales::fLeeLista(const clsListaAnimales& s, int cifras, QString& error) {
    d = std::make_unique<Datos>();
    if ((cifras & (Compra | Venta)) && !fLeePrimeras(s, cifras & Compra, cifras & Venta, error, *d)) return false;
    // the imputed amounts of each kind, every animal's rows in the calculator's order
    const struct {
        Cifra cifra;
        const char *tabla, *orden;
        QHash<QString, Datos::Suma>* destino;
    } sumas[] = {{Comun, "ImpGastComun", "I.codigo", &d->comun},
                 {DiariosHistor, "ImpGastVari", "I.codigo", &d->imputados}};
    for (const auto& k : sumas)
        if ((cifras & k.cifra) &&
            !fLeeSumas(S("SELECT I.NumIden, I.Importe FROM ") + S(k.tabla) + S(" I WHERE I.IdExp = ?") +
                           fDeLosAnimales(s, S("I.NumIden")) + S(" ORDER BY I.NumIden, ") + S(k.orden),
                       s, error, *k.destino))
            return false;
    if ((cifras & Extra) && !fLeeExtras(s, error, *d)) return false;
    if ((cifras & Pienso) && !fLeePiensos(s, error, *d)) return false;
    if ((cifras & Diarios) != 0) {
        const clsTasasDiarias t = fTasasActuales(S("GastoVariable"), d->tasa);
        if (!t.ok) {
            error = t.error;
            return false;
        }
        d->hayTasa = t.hayTasa;
    }
    return true;
}

clsCifrasAnimal clsCifrasAnimales::fCifras(const QString& codigo, const QString& fecIni, const QString& fecFin,
                                           bool historia) const {
    return fCifras(codigo, fFechaGastos(fecIni), fFechaGastos(fecFin), historia);
}

clsCifrasAnimal clsCifrasAnimales::fCifras(const QString& codigoDado, const QDate& altaDada, const QDate& finDado,
                                           bool historia) const {
    clsCifrasAnimal r;
    const QString codigo = fClaveCodigo(codigoDado.trimmed(), gConFiches().fMotor());
    // a day the calculator's text (dd/mm/yyyy) could not carry is no day
    const auto fDia = [](const QDate& d) { return d.isValid() && d.year() > 0 && d.year() <= 9999 ? d : QDate(); };
    const QDate alta = fDia(altaDada), fin = fDia(finDado);
    const bool fechas = alta.isValid() && fin.isValid();
    r.dias = fDiasEntre(alta, fin);
    if (alta.isValid()) {
        if (const auto* l = fDeLaEstancia(d->compra, codigo, alta)) {
            r.compra = l->a;
            r.transporte = l->b;
        }
        if (const auto* l = fDeLaEstancia(d->venta, codigo, alta)) r.venta = l->b != 0 ? l->b : l->a;
    }
    r.comun = d->comun.value(codigo).suma;
    // the dated items and feed of the stay entered on `alta`; with no day, of every stay
    const QString estancia = alta.isValid() ? fClaveEstancia(codigo, alta) : QString();
    r.extra = alta.isValid() ? d->extraEstancia.value(estancia).suma : d->extra.value(codigo).suma;
    if (historia) {
        const Datos::Suma t = d->imputados.value(codigo);
        if (t.hay && fechas) r.variable = r.dias * t.suma;
    } else if (d->hayTasa && fechas) {
        r.variable = r.dias * d->tasa;
    }
    const auto p = alta.isValid() ? d->piensoEstancia.value(estancia) : d->pienso.value(codigo);
    r.pienso = p.first;
    r.portesPienso = p.second;
    return r;
}
