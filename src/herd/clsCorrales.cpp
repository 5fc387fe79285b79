#include "herd/clsCorrales.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVector>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "book/ValoresHistorico.h"
#include "platform/FilasPorBloques.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"
#include "platform/TextoFuente.h"

namespace {

// The animal's latest period first: the greatest start, and among periods that started the same
// day (a change of pen on the day the animal entered the pen) the open one, then the one that
// closed last.
const char* const kUltimoPeriodo = " ORDER BY FecAlta DESC, CASE WHEN FecBaja IS NULL THEN 0 ELSE 1 END, FecBaja DESC";

// The refusal of a period's step, kept for the caller to show.
bool fRechazoPeriodo(clsAvisos& avisos, const QString& codigo, const QString& lote, const QString& fecha,
                     const QString& final) {
    const QChar cr(QLatin1Char('\r'));
    avisos.pAnade(S("El Crotal...........: ") + codigo + cr + S("Num Lote ...........: ") + lote + cr +
                      S("Con Fecha de Alta...: ") + fecha + cr + final,
                  S("ERROR"), Icono::Error);
    return false;
}

// Two dates as the callers write them are the same day (another spelling of a day is the same day).
bool fMismaFecha(const QString& a, const QString& b) {
    const QDate da = fFechaDeTexto(a), db = fFechaDeTexto(b);
    if (da.isValid() && db.isValid()) return da == db;
    return a.trimmed() == b.trimmed();
}

// A start or end date to bind: the date, or the text as given when it is not one (so that a
// wrong text is refused by the data layer rather than read as no date).
QVariant fFechaParametro(const QString& texto) {
    const QDate d = fFechaDeTexto(texto);
    if (d.isValid()) return fFechaBD(d);
    return texto.trimmed().isEmpty() ? fFechaBD(QDate()) : QVariant(texto.trimmed());
}

// Whether the period exists, read through the connection's statement cache (the loops of many
// animals run it once each).
bool fExistePeriodo(clsConexionBD& con, const QVariantList& valores) {
    bool hay = false;
    return con.fLeeFilas(S("SELECT Lote FROM Corrales WHERE Lote = ? AND Codigo = ? AND FecAlta = ? AND IdExp = ?"),
                         valores, [&](const clsFilaLeida&) { return !(hay = true); }) &&
           hay;
}

}  // namespace

QString clsCorrales::fDameLoteAnt(const QString& codigo, clsConexionBD& con) const {
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT Lote FROM Corrales WHERE Codigo = ?") + S(kUltimoPeriodo), {codigo}, fila, hay) ||
        !hay)
        return QString();
    return fila.value(0).toString().trimmed();
}

QString clsCorrales::fDameFechaAnt(const char* columna, const QString& codigo, clsConexionBD& con) const {
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT %1 FROM Corrales WHERE Codigo = ? AND IdExp = ?%2").arg(S(columna), S(kUltimoPeriodo)),
                          {codigo, m_explo}, fila, hay) ||
        !hay)
        return QString();
    return fTextoFecha(fFechaDeValor(fila.value(0)));
}

QString clsCorrales::fDameFecAnt(const QString& codigo, clsConexionBD& con) const {
    return fDameFechaAnt("FecAlta", codigo, con);
}

QString clsCorrales::fDameFinAnt(const QString& codigo, clsConexionBD& con) const {
    return fDameFechaAnt("FecBaja", codigo, con);
}

bool clsCorrales::pAnadeCorral(const QString& lote, const QString& codigo, const QString& fecAlta,
                               clsConexionBD& con, clsAvisos& avisos) {
    const QVariant fecha = fFechaParametro(fecAlta);
    if (fExistePeriodo(con, {lote, codigo, fecha, m_explo})) return true;
    if (con.fEjecutaEnCache(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, NULL, ?)"),
                            {lote, codigo, fecha, m_explo}))
        return true;
    return fRechazoPeriodo(avisos, codigo, lote, fecAlta, S("No se ha podido incluir en Dicho lote"));
}

bool clsCorrales::fAbrePrimerLote(const QString& lote, const QString& codigo, const QString& fecAlta,
                                  clsConexionBD& con, clsAvisos& avisos) {
    if (lote.trimmed().isEmpty()) return true;
    if (con.fEjecutaEnCache(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, NULL, ?)"),
                            {lote, codigo, fFechaParametro(fecAlta), m_explo}, m_abre))
        return true;
    return fRechazoPeriodo(avisos, codigo, lote, fecAlta, S("No se ha podido incluir en Dicho lote"));
}

bool clsCorrales::pBorraCorral(const QString& lote, const QString& codigo, const QString& fecAlta,
                               const QString& fecFin, clsConexionBD& con, clsAvisos& avisos) {
    if (fecAlta.trimmed().isEmpty()) return true;
    const QVariant inicio = fFechaParametro(fecAlta);
    // a period that does not exist is left as it is by the update itself
    if (con.fEjecutaEnCache(
            S("UPDATE Corrales SET FecBaja = ? WHERE Lote = ? AND Codigo = ? AND FecAlta = ? AND IdExp = ?"),
            {fFechaParametro(fecFin), lote, codigo, inicio, m_explo}))
        return true;
    return fRechazoPeriodo(avisos, codigo, lote, fecAlta, S("No se ha podido modificar"));
}

bool clsCorrales::fCierraPeriodos(const QVector<tPeriodo>& periodos, const QString& fecFin, clsConexionBD& con) const {
    const auto fecha = [](const QString& texto) { return texto.trimmed().isEmpty() || fFechaDeTexto(texto).isValid(); };
    if (!con.fEnTransaccion() || !fecha(fecFin)) return false;
    // the periods by pen and start, as pBorraCorral binds them
    QVector<QPair<QVariantList, QStringList>> grupos;
    QHash<QString, int> porClave;
    for (const tPeriodo& p : periodos) {
        if (p.fecAlta.trimmed().isEmpty()) continue;
        if (!fecha(p.fecAlta)) return false;
        const QVariant inicio = fFechaParametro(p.fecAlta);
        const QString clave = (p.lote.isNull() ? QString(QChar(0x1e)) : p.lote) + QChar(0x1f) +
                              fFechaDeTexto(p.fecAlta).toString(Qt::ISODate);
        auto it = porClave.find(clave);
        if (it == porClave.end()) {
            it = porClave.insert(clave, int(grupos.size()));
            grupos.push_back({QVariantList{fFechaParametro(fecFin), p.lote, inicio, m_explo}, {}});
        }
        grupos[*it].second << p.codigo;
    }
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    constexpr int kBloque = 400;
    for (const auto& [valores, codigos] : grupos)
        for (int i = 0; i < codigos.size(); i += kBloque) {
            const QStringList bloque = codigos.mid(i, kBloque);
            QVariantList v = valores;
            for (const QString& c : bloque) v << c;
            if (!con.fEjecutaEnCache(S("UPDATE Corrales SET FecBaja = ? WHERE Lote = ? AND FecAlta = ? AND IdExp = ? AND Codigo IN (%1)")
                                  .arg(QStringList(bloque.size(), S("?")).join(S(", "))),
                              v)) {
                unidad.pAnula();
                return false;
            }
        }
    return unidad.fConfirma();
}

bool clsCorrales::fAbrePrimerosLotes(const QString& lote, const QStringList& codigos, const QString& fecAlta,
                                     clsConexionBD& con) const {
    if (lote.trimmed().isEmpty() || codigos.isEmpty() || !con.fEnTransaccion()) return false;
    QVector<QVariantList> filas;
    filas.reserve(codigos.size());
    const QVariant fecha = fFechaParametro(fecAlta), sinFin(QMetaType(QMetaType::QDate));  // NULL, still open
    for (const QString& c : codigos) filas << QVariantList{lote, c, fecha, sinFin, m_explo};
    UnidadTrabajo unidad(con);
    if (!unidad.fValida() ||
        !fInsertaFilasBloques(con, S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES "), 5, filas)) {
        unidad.pAnula();
        return false;
    }
    return unidad.fConfirma();
}

bool clsCorrales::fActuLote(const QString& lote, const QString& codigo, const QString& fecAlta, clsConexionBD& con,
                            clsAvisos& avisos) {
    const QString nuevo = lote.trimmed();
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT Lote FROM Corrales WHERE Codigo = ?") + S(kUltimoPeriodo), {codigo}, fila, hay))
        hay = false;
    m_lote = hay ? fila.value(0).toString().trimmed() : QString();
    if (!hay) {
        // No period of the animal in the file (an animal that enters): nothing to close, and
        // the opening is one statement, so a refusal leaves nothing.
        m_fecAlta.clear();
        m_finAnt.clear();
        if (nuevo.isEmpty()) return true;
        return fAbrePrimerLote(lote, codigo, fecAlta, con, avisos);
    }
    // the start and end of its latest period in this farm, read together
    m_fecAlta.clear();
    m_finAnt.clear();
    if (con.fPrimeraFila(S("SELECT FecAlta, FecBaja FROM Corrales WHERE Codigo = ? AND IdExp = ?") + S(kUltimoPeriodo),
                         {codigo, m_explo}, fila, hay) &&
        hay) {
        m_fecAlta = fTextoFecha(fFechaDeValor(fila.value(0)));
        m_finAnt = fTextoFecha(fFechaDeValor(fila.value(1)));
    }
    if (m_lote.isEmpty() && nuevo.isEmpty()) return true;
    const bool cambia = !fMismaFecha(fecAlta, m_fecAlta) || nuevo != m_lote;

    const bool cerrado = !m_finAnt.isEmpty();
    if (!cambia || (cerrado && nuevo.isEmpty())) return true;
    // Opening and closing are one step: a refusal of either leaves both periods as they were.
    UnidadTrabajo unidad(con);
    if (!unidad.fValida() || !pAnadeCorral(lote, codigo, fecAlta, con, avisos)) return false;
    if (!cerrado && !pBorraCorral(m_lote, codigo, m_fecAlta, fecAlta, con, avisos)) return false;
    return unidad.fConfirma();
}

bool fPeriodosCorral(const QString& codigo, const QString& idExp, QVector<tPeriodoCorral>& periodos) {
    return fPeriodosCorral(codigo, idExp, periodos, gConFiches());
}

bool fPeriodosCorral(const QString& codigo, const QString& idExp, QVector<tPeriodoCorral>& periodos,
                     clsConexionBD& con) {
    periodos.clear();
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT Lote, FecAlta, FecBaja FROM Corrales WHERE Codigo = ? AND IdExp = ? "
                           "ORDER BY FecAlta, CASE WHEN FecBaja IS NULL THEN 1 ELSE 0 END, FecBaja"),
                         {codigo, idExp}, filas, n))
        return false;
    for (const QVector<QVariant>& f : filas)
        periodos.append({f.value(0).toString(), fFechaDeValor(f.value(1)), fFechaDeValor(f.value(2))});
    return true;
}
