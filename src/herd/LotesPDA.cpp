/*
 * Reads a pen-change file, checks its records and posts them all to one farm, or none.
 * pActualizaLotesPDA drives the work: fLeeCambiosLotePDA cuts the bytes into records,
 * fRegistroIncorrectoPDA looks for the first that cannot be posted, and fPostaCambiosLotePDA
 * writes them. Check and posting run in that order inside one unit of work on the farm's
 * connection. The posting relies on the check and does not repeat it. Messages are gathered on the
 * way and handed back once the unit has ended.
 */
#include "herd/LotesPDA.h"

#include <QFile>
#include <QFileInfo>

#include "book/ValoresHistorico.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "herd/clsCorrales.h"
#include "platform/RegistroFijo.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {


// The four fields below cover 38 bytes (20 + 4 + 10 + 4); the other two hold the line end, which
// no field reads.
constexpr int kLongitudRegistro = 40;

const tDisposicionFija& fDisposicion() {
    static const tDisposicionFija d{
        {S("Codigo"), tTipoCampoFijo::Texto, 0, 20},
        {S("Lote"), tTipoCampoFijo::Texto, 20, 4},
        {S("Fecha"), tTipoCampoFijo::Texto, 24, 10},
        {S("Otro"), tTipoCampoFijo::Texto, 34, 4},
    };
    return d;
}

// The rest of a file after its whole records is no record when it holds only line ends,
// blanks and end-of-file marks.
bool fRestoVacio(const QByteArray& resto) {
    for (char c : resto)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\x1A' && c != '\0') return false;
    return true;
}

QDate fDiaPDA(const QString& texto) {
    const QString t = texto.trimmed();
    // The length test insists on two-digit days and months: 1/2/2024 has 8 characters, so it gives
    // a null date and the record is refused.
    return t.size() == 10 ? QDate::fromString(t, S("dd/MM/yyyy")) : QDate();
}

clsDialogo fError(const QString& mensaje, const QString& texto = QString()) {
    return {.mensaje = mensaje, .titulo = S("ERROR"), .texto = texto, .icono = Icono::Error};
}

}  // namespace

QVector<clsCambioLotePDA> fLeeCambiosLotePDA(const QByteArray& datos) {
    QVector<clsCambioLotePDA> r;
    // With 85 bytes there are 2 whole records and a rest of 5 bytes: if those are blanks the
    // result is 2 records, otherwise 3, the last one short.
    const qsizetype enteros = datos.size() / kLongitudRegistro;
    const QByteArray resto = datos.mid(enteros * kLongitudRegistro);
    const qsizetype total = enteros + (fRestoVacio(resto) ? 0 : 1);
    r.reserve(total);
    for (qsizetype i = 0; i < total; ++i) {
        const QVariantMap v = fDesempaquetaRegistro(fDisposicion(), datos.mid(i * kLongitudRegistro, kLongitudRegistro));
        r.append({v.value(S("Codigo")).toString().trimmed(), v.value(S("Lote")).toString().trimmed(),
                  v.value(S("Fecha")).toString().trimmed()});
    }
    return r;
}

int fRegistroIncorrectoPDA(clsConexionBD& fiches, const QString& idExp, const QVector<clsCambioLotePDA>& registros) {
    const QString enCenso = S("SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?");
    const QString enHistorico = S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND IdExp = ?");
    const QString enLotes = S("SELECT Codigo FROM Lotes WHERE Codigo = ?");
    for (int i = 0; i < registros.size(); ++i) {
        const clsCambioLotePDA& r = registros[i];
        // Needs no query, so a record with an empty field or a bad date is refused before the
        // tables are read.
        if (r.codigo.isEmpty() || r.lote.isEmpty() || !fDiaPDA(r.fecha).isValid()) return i;
        QVector<QVariant> fila;
        bool hay = false;
        if (!gConTablas().fPrimeraFila(enLotes, {r.lote}, fila, hay)) return -2;
        if (!hay) return i;
        if (!fiches.fPrimeraFila(enCenso, {r.codigo, idExp}, fila, hay)) return -2;
        // An animal in the census is enough; the history is asked only for one that has left it.
        if (hay) continue;
        if (!fiches.fPrimeraFila(enHistorico, {r.codigo, idExp}, fila, hay)) return -2;
        if (!hay) return i;
    }
    return -1;
}

bool fPostaCambiosLotePDA(clsConexionBD& fiches, const QString& idExp, const QVector<clsCambioLotePDA>& registros,
                          const std::function<void(int hechos, int total, const QString& codigo)>& progreso,
                          clsAvisos& avisos) {
    const QString censo = S("UPDATE Ganado SET NumLote = ?, FechaLote = ? WHERE Codigo = ? AND IdExp = ?");
    const QString historico = S("UPDATE HistGana SET NumLote = ?, FechaLote = ? WHERE Codigo = ? AND IdExp = ?");
    const int total = int(registros.size());
    for (int i = 0; i < total; ++i) {
        const clsCambioLotePDA& r = registros[i];
        // Not tested here: the record must have passed fRegistroIncorrectoPDA.
        const QDate dia = fDiaPDA(r.fecha);
        const QString fecha = fTextoFecha(dia);
        const QVariantList valores{r.lote, fFechaBD(dia), r.codigo, idExp};
        // The check accepts an animal found in just one of the two tables, so either update may
        // match no row.
        if (!fiches.fEjecutaEnCache(censo, valores) || !fiches.fEjecutaEnCache(historico, valores)) return false;
        clsCorrales corral;
        corral.mCodigo(r.codigo);
        corral.mLote(r.lote);
        corral.mFecAlta(fecha);
        corral.mExplo(idExp);
        // Moves the animal's pen period along with its rows. With an open period in pen 3 since
        // 01/02/2024, a record for pen 5 on 10/03/2024 opens pen 5 on that day and closes pen 3
        // with the same date.
        if (!corral.fActuLote(r.lote, r.codigo, fecha, fiches, avisos)) return false;
        if (progreso) progreso(i + 1, total, r.codigo);
    }
    return true;
}

bool pActualizaLotesPDA(clsConexionBD& fiches, const QString& idExp, const QString& fichero, QList<clsDialogo>& avisos,
                        const std::function<void(int hechos, int total, const QString& codigo)>& progreso) {
    avisos.clear();
    const QString nombre = QFileInfo(fichero).fileName();
    QFile f(fichero);
    if (!f.exists()) return false;
    if (!f.open(QIODevice::ReadOnly)) {
        avisos << fError(S("Ocurrió un al Generar Cambio de Lotes"), nombre + S(": ") + f.errorString());
        return false;
    }
    const QVector<clsCambioLotePDA> registros = fLeeCambiosLotePDA(f.readAll());
    f.close();
    // A file without records counts as success, and leaving here means no unit is opened.
    if (registros.isEmpty()) return true;

    // Stays -1 if the unit cannot begin, so that case ends in the general error below and not in
    // the wrong-record message.
    int incorrecto = -1;
    bool hecho = false;
    QString descripcion;
    // what a pen period refuses inside the unit is told once it has ended, before the error
    clsAvisos periodos;
    {
        UnidadTrabajo unidad(fiches);
        if (unidad.fValida()) {
            // The mark is set and cleared in this same branch; a return placed between the two
            // calls would leave it set.
            pMarcaTransaccion(true);
            // checked under the unit's lock, so that nothing changes between the check and the posting
            incorrecto = fRegistroIncorrectoPDA(fiches, idExp, registros);
            // The && chain stops at the first failure. A -2 from the check also posts nothing, and
            // as it is below 0 it is told with the general error.
            hecho = incorrecto == -1 && fPostaCambiosLotePDA(fiches, idExp, registros, progreso, periodos) &&
                    unidad.fConfirma();
            if (!hecho) unidad.pAnula();
            pMarcaTransaccion(false);
        }
        if (!hecho) descripcion = fiches.fUltimaDescripcion();
    }
    avisos = periodos.fSuelta();
    if (incorrecto >= 0) {
        // The index counts from 0 and the message from 1, so index 2 is told as record 3.
        avisos << fError(S("Registro ") + QString::number(incorrecto + 1) + S(" de ") + nombre + S(" incorrecto"));
        return false;
    }
    if (!hecho) {
        avisos << fError(S("Ocurrió un al Generar Cambio de Lotes"), descripcion);
        return false;
    }
    // The changes are already committed at this point, so a file that cannot be deleted adds a
    // message but the result is still true.
    if (!f.remove()) avisos << fError(nombre + S(": ") + f.errorString());
    return true;
}

void pInstalaEnganchesLotesPDA() {
    gEnganches().pActualizaLotesPDA = [](clsConexionBD& fiches, const QString& idExp, const QString& fichero,
                                         QList<clsDialogo>& avisos,
                                         const std::function<void(int, int, const QString&)>& progreso) {
        return ::pActualizaLotesPDA(fiches, idExp, fichero, avisos, progreso);
    };
}
