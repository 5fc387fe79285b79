/*
 * Reads and changes the certificate registrations of the configured farm, for entries or for exits
 * ('B'), over the database that gConFiches returns. Reads that can report a failure put its reason
 * in an optional error string, which the two fRechazo checks turn into the refusal of a field.
 * Changes run in a unit of work, so the registration tables and the history rows in HistGana move
 * together or not at all. Most changes go through fAccionCerti, while the adding of an animal
 * opens its own unit, because it must also tell apart an add that writes no line. Notices are
 * gathered in clsAvisos or an error string for the window to show later.
 */
#include "certification/ConsultaCertificados.h"

#include <QHash>
#include <QVariant>
#include <functional>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

const QChar CR(QLatin1Char('\r'));
// Read from the configuration at each call. The deleting and updating actions take it once into a
// local, so all their statements work on the same farm.
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
// Any tipo other than 'B' is taken as an entry, the same test the queries below make.
QString fKind(QChar tipo) { return tipo == QLatin1Char('B') ? S("B") : S("A"); }
// The history lines of that kind, as a condition.
QString fLineasKind(QChar tipo) { return fCondicionAltaBaja(S("Alta_Baja"), tipo != QLatin1Char('B')); }

// The marks of the registration's history rows: its number and its day.
const char* const kMarcasDelRegistro = "NumReg = ? AND FecCerti >= ? AND FecCerti < ?";

// A read that failed: its reason for the caller, who refuses the field with it.
bool fFallaLectura(const clsConexionBD& con, QString* error) {
    if (error) *error = fTextoErrorConexion(con);
    return false;
}

// The first row of a read of the farm file (empty when it gave none); false, with its reason for
// the caller, when the read failed.
bool fPrimeraFilaFiches(const QString& sql, const QVariantList& valores, QVector<QVariant>& fila, QString* error) {
    // Emptied before the read, so a caller that reuses its vector never sees an old row after a
    // failure or an empty result.
    fila.clear();
    QVector<QVector<QVariant>> m;
    long n = 1;
    clsConexionBD& con = gConFiches();
    if (!con.fDameMatriz(sql, valores, m, n)) return fFallaLectura(con, error);
    if (!m.isEmpty()) fila = m.first();
    return true;
}

// Every row of a read of the farm file; false, with its reason for the caller, when the read failed.
bool fFilasFiches(const QString& sql, const QVariantList& valores, QVector<QVector<QVariant>>& m, QString* error) {
    long n = 0;
    clsConexionBD& con = gConFiches();
    // A false result counts as a failure only when the connection also holds an error code; with
    // code 0 the read is taken as done and the caller carries on with what m holds.
    if (!con.fDameMatriz(sql, valores, m, n) && con.fUltimoError() != 0) return fFallaLectura(con, error);
    return true;
}

}  // namespace

// fRegistroDeCodigo returns an empty string both for an animal without a registration and for a
// failed read, so the error text is looked at first. Otherwise a failed read would be accepted as
// an unregistered animal.
QString fRechazoYaRegistrado(QChar tipo, const QString& codigo) {
    QString error;
    const QString numero = fRegistroDeCodigo(tipo, codigo, nullptr, &error);
    if (!error.isEmpty()) return error;
    return numero.isEmpty() ? QString() : S("Este código ya ha sido Introducido en el Registro ") + numero;
}

QString fRechazoNumeroRegistro(QChar tipo, const QString& numero, bool deCabecera, QDate& fecha) {
    // Reset before the checks, so a refused number never leaves the date of an earlier one. A
    // number without rows is not refused: the result is empty and fecha stays invalid.
    fecha = QDate();
    if (numero.isEmpty()) return S("Este Dato es obligatorio");
    QString error;
    fecha = fFechaDeNumero(tipo, numero, deCabecera, &error);
    return error;
}

// The result of acciones decides the unit, so an action must return false as soon as one of its
// statements fails.
bool fEnUnidadCerti(const std::function<bool(clsConexionBD&)>& acciones) {
    return fEnUnidadMarcada(gConFiches(), acciones);
}

namespace {

// An action of the query window: its statements in one unit, `fallo` its error for the window.
bool fAccionCerti(const char* fallo, QString& error, const std::function<bool(clsConexionBD&)>& acciones) {
    const bool ok = fEnUnidadCerti(acciones);
    // The window gets this fixed text and not the database's description. On success error is left
    // as the caller passed it.
    if (!ok) error = S(fallo);
    return ok;
}

}  // namespace

// fRegistroDeClave takes this key apart again, so a change in the prefix, the separator or the
// date format must be made in both.
QString tRegistroCerti::fClave() const {
    return S("P") + numReg.trimmed() + S("-") + fecha.toString(S("dd/MM/yyyy"));
}

QString tRegistroCerti::fTexto() const { return fecha.toString(S("dd/MM/yyyy")) + S("-") + numReg.trimmed(); }

bool fRegistroDeClave(const QString& clave, tRegistroCerti& r) {
    r = tRegistroCerti();
    if (!clave.startsWith(QLatin1Char('P'))) return false;
    // The last hyphen is the separator, since the date has slashes and the number may hold hyphens
    // itself. In "P12-3-dd/MM/yyyy" it is at position 5, and the four characters from position 1
    // give the number "12-3".
    const int guion = int(clave.lastIndexOf(QLatin1Char('-')));
    // Covers a key without a hyphen (-1). A key with nothing between "P" and the hyphen passes
    // here but gives an empty number, which fValido then rejects.
    if (guion < 1) return false;
    r.numReg = clave.mid(1, guion - 1);
    r.fecha = fFechaCerti(clave.mid(guion + 1));
    return r.fValido();
}

bool fRegistrosCerti(QChar tipo, QVector<tRegistroCerti>& registros, QString* error) {
    registros.clear();
    QVector<QVector<QVariant>> m;
    if (!fFilasFiches(S("SELECT Fecha, NumReg FROM %1 WHERE IdExp = ? ORDER BY Fecha, NumReg")
                          .arg(fTablasCerti(tipo).cabecera),
                      {fExplo()}, m, error))
        return false;
    for (const QVector<QVariant>& f : m) registros.append({fFechaDeValor(f.value(0)), f.value(1).toString().trimmed()});
    return true;
}

// Selects by number and date together, because two registrations may share a number.
bool fLineasRegistroCerti(QChar tipo, const tRegistroCerti& r, QVector<tLineaConsultaCerti>& lineas, QString* error) {
    lineas.clear();
    QVector<QVector<QVariant>> m;
    if (!fFilasFiches(S("SELECT Fecha, NumReg, Codigo, Guia, FecAltaBaj, DestiProce, seCertifica FROM %1 "
                        "WHERE IdExp = ? AND NumReg = ? AND Fecha = ? ORDER BY Codigo")
                          .arg(fTablasCerti(tipo).lineas),
                      {fExplo(), r.numReg, r.fecha}, m, error))
        return false;
    // Names already looked up, by code: a registration with forty animals from two origins asks
    // Procedencias twice, not forty times.
    QHash<QString, QString> nombres;
    for (const QVector<QVariant>& f : m) {
        tLineaConsultaCerti l;
        l.fecha = fFechaDeValor(f.value(0));
        l.numReg = f.value(1).toString().trimmed();
        l.codigo = f.value(2).toString().trimmed();
        l.guia = f.value(3).toString().trimmed();
        l.fecAltaBaj = fFechaDeValor(f.value(4));
        const QString codigo = f.value(5).toString().trimmed();
        auto it = nombres.constFind(codigo);
        if (it == nombres.constEnd()) {
            QString nombre;
            // An empty code skips the query. A code that gives no name, for whatever reason, is
            // shown itself, so this look-up never makes the list fail.
            if (codigo.isEmpty() ||
                !gConTablas().fDameValor(S("SELECT Nombre FROM Procedencias WHERE Codigo = ?"), {codigo}, nombre))
                nombre = codigo;
            it = nombres.insert(codigo, nombre.trimmed());
        }
        l.procedencia = *it;
        l.seCertifica = f.value(6).toString().trimmed();
        lineas.append(l);
    }
    return true;
}

// For entries a history row of the farm is enough, whatever its Alta_Baja; exits need a row marked
// 'B'. On a failed read the answer is false, and only error tells it from an animal that is not
// there.
bool fEnHistoricoCerti(QChar tipo, const QString& codigo, QString* error) {
    clsConexionBD& con = gConFiches();
    QVector<QVariant> f;
    bool hay = false;
    if (!con.fPrimeraFila(tipo == QLatin1Char('B')
                              ? S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND IdExp = ? AND Alta_Baja = 'B'")
                              : S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND IdExp = ?"),
                          {codigo.trimmed(), fExplo()}, f, hay))
        return fFallaLectura(con, error);
    return hay;
}

// With several registrations the latest wins: by date, then by the highest number within that
// date. fecha is written only when a row is found, so the caller's value survives otherwise.
QString fRegistroDeCodigo(QChar tipo, const QString& codigo, QDate* fecha, QString* error) {
    QVector<QVariant> f;
    if (!fPrimeraFilaFiches(S("SELECT NumReg, Fecha FROM %1 WHERE Codigo = ? AND IdExp = ? ORDER BY Fecha DESC, "
                              "NumReg DESC")
                                .arg(fTablasCerti(tipo).lineas),
                            {codigo.trimmed(), fExplo()}, f, error) ||
        f.isEmpty())
        return QString();
    if (fecha) *fecha = fFechaDeValor(f.value(1));
    return f.value(0).toString().trimmed();
}

// A number shared by several registrations gives its earliest date: with rows on the 3rd and the
// 9th of a month the result is the 3rd. deCabecera chooses whether the headers or the lines are
// asked.
QDate fFechaDeNumero(QChar tipo, const QString& numero, bool deCabecera, QString* error) {
    const tTablasCerti t = fTablasCerti(tipo);
    QVector<QVariant> f;
    if (!fPrimeraFilaFiches(S("SELECT Fecha FROM %1 WHERE NumReg = ? AND IdExp = ? ORDER BY Fecha")
                                .arg(deCabecera ? t.cabecera : t.lineas),
                            {numero.trimmed(), fExplo()}, f, error) ||
        f.isEmpty())
        return QDate();
    return fFechaDeValor(f.value(0));
}

// An exit takes the flag of its latest exit row, an entry that of its earliest row, the same rows
// pAnadeCrotal builds the line from.
QString fCertificaHistorico(QChar tipo, const QString& codigo, QString* error) {
    QVector<QVariant> f;
    if (!fPrimeraFilaFiches(tipo == QLatin1Char('B')
                                ? S("SELECT seCertifica FROM HistGana WHERE Codigo = ? AND IdExp = ? AND Alta_Baja = 'B' "
                                    "ORDER BY FechaBaja DESC, NumRegis DESC")
                                : S("SELECT seCertifica FROM HistGana WHERE Codigo = ? AND IdExp = ? ORDER BY FechaAlta, NumRegis"),
                            {codigo.trimmed(), fExplo()}, f, error))
        return QString();
    // Without a row, value(0) gives an invalid QVariant and so an empty string.
    return f.value(0).toString().trimmed();
}

// Opens no unit of its own; fAnadeCrotalCerti calls it inside one. ok is only ever set to false
// here, so the caller must start it as true.
void pGrabaCabecera(QChar tipo, const QDate& fecha, const QString& numero, bool& ok, clsAvisos& avisos) {
    const QString cabecera = fTablasCerti(tipo).cabecera;
    clsConexionBD& con = gConFiches();
    QVector<QVariant> fila;
    bool hay = false;
    const bool leida = con.fPrimeraFila(S("SELECT NumReg FROM %1 WHERE NumReg = ? AND Fecha = ? AND IdExp = ?").arg(cabecera),
                                        {numero, fecha, fExplo()}, fila, hay);
    // An existing header is kept as it is and ok is untouched, which lets further animals be added
    // to the same registration.
    if (leida && hay) return;
    // The typed number is used as it stands: the generation's counter is neither read nor moved.
    if (!leida || !fecha.isValid() ||
        !con.fEjecuta(S("INSERT INTO %1 (Fecha, NumReg, FecCrea, Veterinario, NumRegVeter, FecRegVeter, IdExp) "
                        "VALUES (?, ?, ?, 'N', '', NULL, ?)")
                          .arg(cabecera),
                      {fecha, numero, QDate::currentDate(), fExplo()})) {
        ok = false;
        avisos.pAnade(S("Error en la Inserción de Numero de Registro") + CR + con.fUltimaDescripcion(), S("ERROR"),
                      Icono::Error);
    }
}

// Needs ok to be true on entry: it is not set to true here, and escrita takes its final value from
// it. Three outcomes come back: a line written (both true), nothing to write (ok true, escrita
// false) and a failure (ok false, with its notice in avisos).
void pAnadeCrotal(QChar tipo, const QString& codigo, const QDate& fecha, const QString& numero,
                  const QString& certifica, bool& escrita, bool& ok, clsAvisos& avisos) {
    escrita = false;
    clsConexionBD& con = gConFiches();
    QVector<QVariant> f;
    bool hay = false;
    const bool salida = tipo == QLatin1Char('B');
    const bool leida =
        salida ? con.fPrimeraFila(S("SELECT FechaBaja, GuiaBaja, Destino, FechaAlta FROM HistGana WHERE Codigo = ? "
                                    "AND IdExp = ? AND Alta_Baja = 'B' ORDER BY FechaBaja DESC, NumRegis DESC"),
                                  {codigo.trimmed(), fExplo()}, f, hay)
               : con.fPrimeraFila(S("SELECT FechaAlta, GuiaAlta, Procedencia FROM HistGana WHERE Codigo = ? AND IdExp = ? "
                                    "ORDER BY FechaAlta, NumRegis"),
                                  {codigo.trimmed(), fExplo()}, f, hay);
    if (!leida) {
        ok = false;
        avisos.pAnade(S("Error en la Inserción de Numero de Registro") + CR + con.fUltimaDescripcion(), S("ERROR"),
                      Icono::Error);
        return;
    }
    // Not an error: ok stays true, and the caller learns from escrita that nothing was written.
    // Only nulls stop the line; an empty guide or an empty origin still passes.
    if (!hay || f.value(0).isNull() || f.value(1).isNull() || f.value(2).isNull()) return;
    const QDate altaBaja = fFechaDeValor(f.value(0));
    // Only exits have a span to measure, between the exit date and the entry date of the same
    // history row; entries carry 0.
    const double meses = salida ? fMesesEntre(altaBaja, fFechaDeValor(f.value(3))) : 0;
    // Both dates travel as dd/MM/yyyy text. The certifica argument counts only for exits, as an
    // entry line is written with "N".
    pInsertaLineaCerti(fTablasCerti(tipo).lineas, fecha.toString(S("dd/MM/yyyy")), altaBaja.toString(S("dd/MM/yyyy")),
                       numero, codigo.trimmed(), f.value(1).toString(), f.value(2).toString(), meses, fKind(tipo),
                       salida ? certifica : S("N"), ok, avisos);
    escrita = ok;
}

AnadeCrotal fAnadeCrotalCerti(QChar tipo, const QString& codigo, const QDate& fecha, const QString& numero,
                              const QString& certifica, clsAvisos& avisos) {
    // Starts as a failure, so a unit that could not be opened needs no assignment of its own.
    AnadeCrotal r = AnadeCrotal::Fallo;
    {
        clsConexionBD& con = gConFiches();
        UnidadTrabajo unidad(con);
        if (!unidad.fValida()) {
            avisos.pAnade(fTextoErrorBD(ErrorBD::Bloqueado, con.fUltimaDescripcion()), S("ERROR"), Icono::Error);
        } else {
            // Set only once the unit is valid, and cleared below on every path that set it, after
            // the commit or the rollback.
            pMarcaTransaccion(true);
            bool ok = true, escrita = false;
            pGrabaCabecera(tipo, fecha, numero, ok, avisos);
            if (ok) pAnadeCrotal(tipo, codigo, fecha, numero, certifica, escrita, ok, avisos);
            if (!ok) {
                r = AnadeCrotal::Fallo;
            } else if (!escrita) {
                // an add that writes no line leaves no empty header either
                r = AnadeCrotal::SinLinea;
            } else if (!unidad.fConfirma()) {
                // Read before pAnula runs, so that the description is still that of the failed
                // commit.
                avisos.pAnade(con.fUltimaDescripcion(), S("ERROR"), Icono::Error);
                r = AnadeCrotal::Fallo;
            } else {
                r = AnadeCrotal::Anadido;
            }
            // One place undoes a failed statement, a failed commit and an add without a line,
            // whose header was already inserted.
            if (r != AnadeCrotal::Anadido) unidad.pAnula();
            pMarcaTransaccion(false);
        }
    }
    // Added after the block, when the unit is committed and closed, so success is announced only
    // for data that is stored. SinLinea adds no notice here; the caller knows it by the result.
    if (r == AnadeCrotal::Anadido) avisos.pAnade(S("Proceso Finalizado Sin Errores"), S("ATENCIÓN"), Icono::Informacion);
    return r;
}

// The && chain stops at the first statement that fails, and its false undoes the earlier ones. In
// the history rows the mark's cause, date and number are cleared, while seCertifica keeps its
// value. The mark's day is matched from r.fecha up to, but not including, the next day, so a time
// stored in FecCerti does not hide the row.
bool fBorraRegistroCerti(QChar tipo, const tRegistroCerti& r, QString& error) {
    const tTablasCerti t = fTablasCerti(tipo);
    const QString farm = fExplo();
    return fAccionCerti("Error en el borrado de certificados", error, [&](clsConexionBD& con) {
        return con.fEjecuta(S("DELETE FROM %1 WHERE NumReg = ? AND Fecha = ? AND IdExp = ?").arg(t.cabecera),
                            {r.numReg, r.fecha, farm}) &&
               con.fEjecuta(S("DELETE FROM %1 WHERE NumReg = ? AND Fecha = ? AND IdExp = ?").arg(t.lineas),
                            {r.numReg, r.fecha, farm}) &&
               con.fEjecuta(S("UPDATE HistGana SET CausaCerti = '', FecCerti = NULL, NumReg = '' "
                              "WHERE IdExp = ? AND ") +
                                fLineasKind(tipo) + S(" AND ") + S(kMarcasDelRegistro),
                            {farm, r.numReg, r.fecha, r.fecha.addDays(1)});
    });
}

// Touches only the lines and the history, so the header remains even when its last animal is
// removed.
bool fQuitaCrotalCerti(QChar tipo, const tRegistroCerti& r, const QString& codigo, QString& error) {
    const tTablasCerti t = fTablasCerti(tipo);
    const QString farm = fExplo();
    return fAccionCerti("Error en el borrado de certificados", error, [&](clsConexionBD& con) {
        return con.fEjecuta(S("DELETE FROM %1 WHERE NumReg = ? AND Fecha = ? AND Codigo = ? AND IdExp = ?").arg(t.lineas),
                            {r.numReg, r.fecha, codigo, farm}) &&
               con.fEjecuta(S("UPDATE HistGana SET CausaCerti = '', FecCerti = NULL, NumReg = '' "
                              "WHERE IdExp = ? AND ") +
                                fLineasKind(tipo) + S(" AND Codigo = ? AND ") + S(kMarcasDelRegistro),
                            {farm, codigo, r.numReg, r.fecha, r.fecha.addDays(1)});
    });
}

// An empty codigo means the whole registration. The flag goes to the lines, then to the history
// rows, then to the census for entries or to CLineGan for exits.
bool fCambiaCertificacion(QChar tipo, const tRegistroCerti& r, const QString& codigo, const QString& flag,
                          QString& error) {
    const tTablasCerti t = fTablasCerti(tipo);
    const QString farm = fExplo();
    const bool conCodigo = !codigo.trimmed().isEmpty();
    const QString yCodigo = conCodigo ? S(" AND Codigo = ?") : QString();
    // Takes the list by value and puts the code at its end, so the Codigo placeholder must come
    // after those of the values passed in.
    const auto conCod = [&](QVariantList v) {
        if (conCodigo) v << codigo.trimmed();
        return v;
    };
    return fAccionCerti("La Actualización no ha sido posible", error, [&](clsConexionBD& con) {
        if (!con.fEjecuta(S("UPDATE %1 SET seCertifica = ? WHERE IdExp = ? AND NumReg = ? AND Fecha = ?").arg(t.lineas) +
                              yCodigo,
                          conCod({flag, farm, r.numReg, r.fecha})) ||
            !con.fEjecuta(S("UPDATE HistGana SET seCertifica = ? WHERE IdExp = ? AND ") + fLineasKind(tipo) + S(" AND ") +
                              S(kMarcasDelRegistro) + yCodigo,
                          conCod({flag, farm, r.numReg, r.fecha, r.fecha.addDays(1)})))
            return false;
        // CLineGan is matched by farm and code alone, without number or date, so it is updated
        // only when one animal is given; for a whole exit registration the work ends here.
        if (tipo == QLatin1Char('B'))
            return !conCodigo || con.fEjecuta(S("UPDATE CLineGan SET seCertifica = ? WHERE IdExp = ? AND Codigo = ?"),
                                              {flag, farm, codigo.trimmed()});
        // the census animals of this registration
        return con.fEjecuta(S("UPDATE Ganado SET seCertifica = ? WHERE IdExp = ? AND NumReg = ?") + yCodigo +
                                S(" AND Codigo IN (SELECT L.Codigo FROM LineAltCerti L WHERE L.IdExp = ? AND "
                                  "L.NumReg = ? AND L.Fecha = ?)"),
                            [&] {
                                // The code's placeholder falls before those of the subquery, so
                                // the subquery's three values go in after it: seven values with a
                                // code, six without. The subquery is needed because Ganado is
                                // matched by number without a date, and another registration may
                                // have the same number.
                                QVariantList v = conCod({flag, farm, r.numReg});
                                v << farm << r.numReg << r.fecha;
                                return v;
                            }());
    });
}

// No number or date is used, so an animal found in two registrations of the kind has its lines
// changed in both. All the codes share one unit: if the second of three fails, the change of the
// first is undone too.
bool fCambiaCertificacionCodigos(QChar tipo, const QStringList& codigos, const QString& flag, QString& error) {
    const tTablasCerti t = fTablasCerti(tipo);
    const QString farm = fExplo();
    return fAccionCerti("La Actualización no ha sido posible", error, [&](clsConexionBD& con) {
        for (const QString& c : codigos) {
            const QString codigo = c.trimmed();
            if (!con.fEjecuta(S("UPDATE %1 SET seCertifica = ? WHERE IdExp = ? AND Codigo = ?").arg(t.lineas),
                              {flag, farm, codigo}) ||
                !con.fEjecuta(S("UPDATE HistGana SET seCertifica = ? WHERE IdExp = ? AND ") + fLineasKind(tipo) +
                                  S(" AND Codigo = ?"),
                              {flag, farm, codigo}) ||
                !con.fEjecuta(tipo == QLatin1Char('B') ? S("UPDATE CLineGan SET seCertifica = ? WHERE IdExp = ? AND Codigo = ?")
                                                       : S("UPDATE Ganado SET seCertifica = ? WHERE IdExp = ? AND Codigo = ?"),
                              {flag, farm, codigo}))
                return false;
        }
        return true;
    });
}

// Returned as one complete statement with no bound values, so the farm has to be written into the
// text as a quoted literal.
QString fSqlAyudaCerti(QChar tipo) {
    const QString farm = fEntreComillas(gConfiguracion().Explotacion.trimmed());
    return tipo == QLatin1Char('B')
               ? QStringLiteral("SELECT DISTINCT Codigo, FechaAlta, FecNac, FechaBaja FROM HistGana WHERE Alta_Baja = 'B' AND "
                                "IdExp = ") + farm
               : QStringLiteral("SELECT DISTINCT Codigo, FechaAlta, FecNac FROM HistGana WHERE IdExp = ") + farm;
}
