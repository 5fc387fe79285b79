#include "economics/clsConsulGastos.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

#include "common/Globales.h"
#include "common/Mensajes.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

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

clsSeleccionGastos clsSeleccionGastos::fDeLote(const QString& lote, const QString& altaBaja) {
    clsSeleccionGastos s;
    s.m_consulta = S("SELECT Codigo, IdExp, Alta_Baja, FechaAlta, GuiaBaja, SerieLote FROM HistGana WHERE IdExp = ?");
    s.m_valores = {fExplotacionGastos()};
    if (!altaBaja.isEmpty()) {
        s.m_consulta += S(" AND Alta_Baja = ?");
        s.m_valores.append(altaBaja);
    }
    s.m_condicion = S(" and Hist.SerieLote = ?");
    s.m_valoresCondicion = {lote};
    return s;
}

QString fExplotacionGastos() { return gConfiguracion().Explotacion.trimmed(); }

QDate fFechaGastos(const QString& texto) {
    const QString t = texto.trimmed();
    QDate d = QDate::fromString(t, S("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, S("d/M/yyyy"));
    return d;
}

qint32 fDiasEstancia(const QString& fecIni, const QString& fecFin) {
    const QDate a = fFechaGastos(fecIni), b = fFechaGastos(fecFin);
    if (!a.isValid() || !b.isValid()) return 0;
    return static_cast<qint32>(std::llabs(a.daysTo(b)));
}

clsTasasDiarias fTasasDiariasActuales(const QString& tablaConceptos, const QString& fecIni, const QString& fecFin) {
    clsTasasDiarias r;
    // one read: the sum of the marked rates, and the items
    QString fallo;
    QSqlQuery* q = fLee(S("SELECT Codigo, Importe, Liquidacion FROM ") + tablaConceptos +
                                             S(" WHERE IdExp = ? ORDER BY Codigo"),
                                         {fExplotacionGastos()}, fallo);
    if (!q) {
        r.ok = false;
        r.error = fallo;
        return r;
    }
    double tasa = 0;
    QVector<QPair<QString, double>> items;
    while (q->next()) {
        const QVariant importe = q->value(1);
        if (q->value(2).toString() == QLatin1String("S") && !importe.isNull()) {
            r.hayTasa = true;
            tasa += importe.toDouble();
        }
        if (!importe.isNull() && importe.toDouble() != 0) items.append({q->value(0).toString(), importe.toDouble()});
    }
    q->finish();
    if (!r.hayTasa) return r;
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
        fValor(S("SELECT SUM(") + columna + S(") FROM DatosTipoPienso WHERE CodAnimal = ? AND idExp = ?"),
               {mCodigo.trimmed(), farm}, v);
        return v;
    }
    QString sql = S("SELECT SUM(D.") + columna + S(") FROM DatosTipoPienso D") +
                  fUnion(s, S("D.CodAnimal = Hist.Codigo AND D.idExp = Hist.IdExp")) + S(" WHERE D.idExp = ?");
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
    return fSumaConItems(
        S("SELECT codigo, Importe, Fecha FROM ImpGastExtra WHERE NumIden = ? AND IdExp = ? ORDER BY Fecha, codigo"),
        {animal, fExplotacionGastos()}, m_fecha, m_error, [&](const QSqlQuery& q, QString& clave) {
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

double clsConsulGastos::fTotalDicho(double total) {
    if (!m_error.isEmpty()) {
        fMuestraMensaje(m_error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return 0;
    }
    return total;
}
