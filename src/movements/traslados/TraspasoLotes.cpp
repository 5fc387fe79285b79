/*
 * Moves ticked animals from their pens to another pen of the same farm, and supplies the data
 * around that move: reading one animal or a whole pen, the printed list and the arguments for the
 * feed calls. The shared currency is a vector of tLineaTraspaso, whose marcada flag decides which
 * lines are moved, listed and counted. Reads and the move itself go through the gConFiches
 * connection, limited to the working farm; pen names come from gConTablas. The list goes through
 * the session table TempLotes, which is created and filled by separate functions.
 */
#include "movements/traslados/TraspasoLotes.h"

#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "herd/clsCorrales.h"
#include "masters/clsVisitaExplotacion.h"
#include "movements/traslados/ConsultaGuias.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
// An invalid date becomes empty text, so an animal with no birth date shows a blank.
QString fTexto(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
}  // namespace

// False has two meanings: with text in error the read failed, with error empty the farm has no
// such animal. In both cases linea is left untouched.
bool fLeeAnimalTraspaso(const QString& codigo, tLineaTraspaso& linea, QString& error) {
    error.clear();
    QVector<QVariant> fila;
    bool hay = false;
    clsConexionBD& f = gConFiches();
    if (!f.fPrimeraFila(S("SELECT FechaNac, Macho, Raza, NumLote FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                        {codigo.trimmed(), fExplo()}, fila, hay)) {
        error = fTextoErrorConexion(f);
        return false;
    }
    if (!hay) return false;
    linea.codigo = codigo.trimmed();
    linea.fechaNac = fTexto(fFechaDeValor(fila[0]));
    // Anything other than M, a null included, reads as HEMBRA.
    linea.sexo = fila[1].toString().trimmed() == QLatin1String("M") ? S("MACHO") : S("HEMBRA");
    linea.raza = fila[2].toString().trimmed();
    linea.loteOri = fila[3].toString().trimmed();
    linea.marcada = true;
    return true;
}

bool fCodigosLote(const QString& lote, QVector<QString>& codigos, QString& error) {
    codigos.clear();
    error.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    clsConexionBD& f = gConFiches();
    if (!f.fDameMatriz(S("SELECT Codigo FROM Ganado WHERE NumLote = ? AND IdExp = ?"), {lote.trimmed(), fExplo()}, m, n)) {
        // fDameMatriz also returns false when no row is found, so the error number separates an
        // empty pen (true, with no codes) from a failed read.
        if (f.fUltimoError() == 0) return true;  // no animal in the pen
        error = f.fUltimaDescripcion().isEmpty() ? S("Error en fichero de Ganado") : f.fUltimaDescripcion();
        return false;
    }
    for (const auto& fila : m) codigos << fila[0].toString();
    return true;
}

bool fNombreLote(const QString& lote, QString& nombre) {
    nombre.clear();
    if (lote.trimmed().isEmpty()) return false;
    return gConTablas().fDameValor(S("SELECT Nombre FROM Lotes WHERE Codigo = ?"), {lote.trimmed()}, nombre);
}

// All or nothing: the first animal that fails ends the loop, and the unit is confirmed only if
// every ticked line went through. With no line ticked it still confirms and returns true.
bool fTraspasaLotes(const QVector<tLineaTraspaso>& lineas, const QString& destinoDado, const QDate& fecha,
                    QString& error) {
    clsConexionBD& f = gConFiches();
    const QString destino = destinoDado.trimmed();
    error.clear();
    // Declared before unidad, so it is destroyed after it, as locals go in reverse order; swapping
    // the two would break that.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(f);
    if (!unidad.fValida()) {
        error = f.fUltimaDescripcion();
        return false;
    }
    // From here on failures use break, not return, so that the mark is always cleared at the end.
    pMarcaTransaccion(true);
    bool ok = true;
    for (const tLineaTraspaso& l : lineas) {
        if (!l.marcada) continue;
        // The entry guide picks out the current stay: an animal that came in under guide 100, left
        // and returned under 200 has only its 200 lines changed. COALESCE lets a null guide match
        // an empty one, which a plain = would not.
        const QString codigo = l.codigo.trimmed();
        // the census row, and the register-book lines of its current stay only
        if (!f.fEjecuta(S("UPDATE Ganado SET NumLote = ?, FechaLote = ? WHERE Codigo = ? AND IdExp = ?"),
                        {destino, fecha, codigo, fExplo()}) ||
            !f.fEjecuta(S("UPDATE HistGana SET NumLote = ?, FechaLote = ? WHERE Codigo = ? AND IdExp = ? AND "
                          "COALESCE(GuiaAlta, '') = COALESCE((SELECT g.GuiaAlta FROM Ganado g WHERE g.Codigo = ? AND "
                          "g.IdExp = ?), '')"),
                        {destino, fecha, codigo, fExplo(), codigo, fExplo()})) {
            error = S("Error al Actualizar el maestro en el código ") + codigo;
            ok = false;
            break;
        }
        clsCorrales corral;
        corral.mCodigo(codigo);
        corral.mLote(destino);
        corral.mFecAlta(fTexto(fecha));
        corral.mExplo(fExplo());
        clsAvisos avisos;
        // The pen change receives the unit's own connection. Its notices are passed on before the
        // result is tested, so those of a refused move are kept too.
        const bool movido = corral.fActuLote(destino, codigo, fTexto(fecha), f, avisos);
        for (const clsDialogo& d : avisos.fSuelta()) retenidos.fMuestra(d);  // held until the unit ends
        if (!movido) {
            ok = false;
            break;
        }
    }
    if (ok && !unidad.fConfirma()) {
        error = f.fUltimaDescripcion();
        ok = false;
    }
    pMarcaTransaccion(false);
    return ok;
}

namespace {
// The order and widths here must agree with the values and the left() cuts in fLlenaTempLotes;
// HEMBRA just fits the six characters of Sexo.
const clsCampoTrabajo kCamposTempLotes[] = {{"Codigo", TipoJet::Texto, 20},  {"Raza", TipoJet::Texto, 4},
                                            {"FechaNac", TipoJet::Texto, 10}, {"LoteOri", TipoJet::Texto, 4},
                                            {"Sexo", TipoJet::Texto, 6},      {"IdExp", TipoJet::Texto, 3}};
}  // namespace

bool pCreaTempLotes(QString& error) { return fCreaTablaSesion(S("TempLotes"), kCamposTempLotes, 6, error); }

bool fLlenaTempLotes(const QVector<tLineaTraspaso>& lineas, QString& error) {
    QVector<QVector<QVariant>> filas;
    for (const tLineaTraspaso& l : lineas)
        if (l.marcada)
            filas.append({l.codigo.trimmed().left(20), l.raza.left(4), l.fechaNac.left(10), l.loteOri.left(4),
                          l.sexo.left(6), fExplo()});
    return fInsertaTablaSesion(S("TempLotes"), kCamposTempLotes, 6, filas, error);
}

bool fImprimeTraspasoLotes(const QString& nombreDestino, const QString& fecha, QString& error,
                           const QString& rutaExporta) {
    pIniciaRecursosGuias();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LTrasLot.RPT");
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView({S("Explotacion"), S("LoteDesti"), S("Fecha")},
                            {gConfiguracion().NombreExplotacion.trimmed(), nombreDestino, fecha.trimmed()}, error);
}

// Works out the feed calls without making them. A whole pen gives one call, from the first line's
// pen. Otherwise there is one call per distinct origin pen, in order of first appearance, and
// aviso is set if there is at least one.
QVector<tLlamadaPiensos> fLlamadasPiensos(const QVector<tLineaTraspaso>& lineas, bool loteCompleto,
                                          const QString& destino, bool& aviso) {
    QVector<tLlamadaPiensos> r;
    aviso = false;
    int marcadas = 0;
    for (const tLineaTraspaso& l : lineas) marcadas += l.marcada ? 1 : 0;
    if (loteCompleto) {
        r.append({lineas.isEmpty() ? QString() : lineas.first().loteOri.trimmed(), destino.trimmed(), marcadas});
        return r;
    }
    QVector<QString> lotes;
    for (const tLineaTraspaso& l : lineas) {
        const QString lote = l.loteOri.trimmed();
        if (!lote.isEmpty() && !lotes.contains(lote)) lotes << lote;
    }
    if (lotes.isEmpty()) {
        r.append({QString(), destino.trimmed(), marcadas});
        return r;
    }
    aviso = true;
    // Only the last call carries the destination, and each carries the full ticked count, not its
    // own pen's share. Three ticked animals from pens 1 and 2 going to 7 give (1, empty, 3) and
    // (2, 7, 3).
    for (int i = 0; i < lotes.size(); ++i)
        r.append({lotes[i], i + 1 == lotes.size() ? destino.trimmed() : QString(), marcadas});
    return r;
}
