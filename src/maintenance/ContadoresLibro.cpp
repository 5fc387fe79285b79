/*
 * Recounts where a farm's register book ends from a given sheet on and stores the result in the
 * farm's counters; the treatment book has a simpler counterpart. pRegeneraContadores drives the
 * register book: it checks the typed fields, asks when the sheet was already updated, counts
 * census and lines, computes the end of the book and only then writes. The counts come from
 * gConFiches, while the counters are written through gConEmpresas and gConTablas, with a
 * UnidadTrabajo opened around the writes. fEscribeContadoresLibro opens no unit itself, so its
 * caller must hold one and confirm it.
 */
#include "maintenance/ContadoresLibro.h"

#include <QVariant>
#include <QVector>
#include <cmath>

#include "common/Globales.h"
#include "common/Avisos.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "maintenance/RegeneraHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));

// A field read by its leading digits, as a whole number.
double fCifras(const QString& texto) { return std::trunc(fValorInicioTexto(texto)); }

// A number as the summary writes it: a blank before it unless it is negative.
QString fConBlanco(double n) { return fCuentaConBlanco(int(n)); }
// Up to 15 significant digits without trailing zeros, so sheet 12 held as a double is shown as
// "12".
QString fNumero(double n) { return QString::number(n, 'g', 15); }
}  // namespace

tContadoresLibro fCalculaContadoresLibro(double hoja, long lineas) {
    tContadoresLibro c;
    c.hoja = hoja;
    c.lineas = lineas;
    c.hojas = (lineas + kLineasHojaLibro - 1) / kLineasHojaLibro;
    c.ultimaLinea = lineas % kLineasHojaLibro == 0 ? kLineasHojaLibro : lineas % kLineasHojaLibro;
    c.ultHoja = hoja - 1 + double(c.hojas);
    c.orden = double(kLineasHojaLibro) * (hoja - 1) + double(lineas);
    return c;
}

// Provisional needs its own IS NULL test, because in SQL a null compared with <> 'P' is not true
// and those cards would drop out of the census. If only the second count fails, machos already
// holds its value, so the results are of use only when true is returned.
bool fCuentaCensoPorSexo(clsConexionBD& fiches, const QString& idExp, long& machos, long& hembras) {
    machos = hembras = 0;
    const QString sql = S("SELECT COUNT(*) FROM Ganado WHERE Macho = ? AND (Provisional IS NULL OR Provisional <> 'P') "
                          "AND IdExp = ?");
    QVariant m, h;
    if (!fiches.fDameValorV(sql, {S("M"), idExp}, m)) return false;
    machos = long(m.toLongLong());
    if (!fiches.fDameValorV(sql, {S("H"), idExp}, h)) return false;
    hembras = long(h.toLongLong());
    return true;
}

// No lines from that sheet on is a valid result: it returns true with lineas = 0.
bool fCuentaLineasDesdeHoja(clsConexionBD& fiches, const QString& idExp, double hoja, long& lineas) {
    lineas = 0;
    QVariant n;
    if (!fiches.fDameValorV(S("SELECT COUNT(*) FROM HistGana WHERE NumHoja >= ? AND IdExp = ?"), {hoja, idExp}, n))
        return false;
    lineas = long(n.toLongLong());
    return true;
}

// Stops at the first write that fails and fills `mensaje` on every false return;
// pRegeneraContadores relies on that to tell a refused write from a failed confirmation.
bool fEscribeContadoresLibro(const QString& codigo, const tEscrituraContadores& e, QString& mensaje) {
    clsConexionBD& emp = gConEmpresas();
    clsConexionBD& tab = gConTablas();
    clsConexionBD& fi = gConFiches();
    // Explotaciones is keyed by the number from fIdExplotacion, ContadorHojas by the code text. An
    // update that touches no row is not an SQL error, so the affected rows are checked as well.
    if (!emp.fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ?, TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                      {e.libro.hoja, e.machosCenso, e.hembrasCenso, fIdExplotacion(codigo)}) ||
        emp.fFilasAfectadas() < 1) {
        mensaje = S("No se ha podido actualizar los contadores del Explotaciones");
        return false;
    }
    if (!tab.fEjecuta(S("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = ?, NumOrden = ?, NumMachos = ?, NumHembras = ? "
                        "WHERE Explotacion = ?"),
                      {e.libro.ultHoja, double(e.libro.ultimaLinea), e.libro.orden, e.machosHoja, e.hembrasHoja, codigo}) ||
        tab.fFilasAfectadas() < 1) {
        mensaje = S("No se ha podido actualizar los contadores de Hojas");
        return false;
    }
    // Only a recount from sheet 1 touches the book itself. If the lowest NumRegis is 7, that line
    // becomes 1 and the others keep their numbers. When several lines share the lowest, ordering
    // by Codigo picks the first code. An empty book gives no row and is not an error.
    if (e.libro.hoja == 1) {
        QVector<QVariant> f;
        bool hay = false;
        if (!fi.fPrimeraFila(S("SELECT NumRegis, Codigo FROM HistGana WHERE IdExp = ? AND NumRegis = "
                               "(SELECT MIN(NumRegis) FROM HistGana WHERE IdExp = ?) ORDER BY Codigo"),
                             {codigo, codigo}, f, hay) ||
            (hay && !fi.fEjecuta(S("UPDATE HistGana SET NumRegis = 1 WHERE IdExp = ? AND NumRegis = ? AND Codigo = ?"),
                                 {codigo, f.value(0), f.value(1)}))) {
            mensaje = S("Error....") + fi.fUltimaDescripcion();
            return false;
        }
    }
    return true;
}

// The sheet must be at least 1, since fCalculaContadoresLibro works from hoja - 1, while 0 is a
// valid total for males or females. An unknown field number gives no message.
QString fErrorCampoContadores(int campo, const QString& texto) {
    const QString t = texto.trimmed();
    switch (campo) {
    case 0:
        if (t.isEmpty()) return S("Debe de Digitar un número de hoja por la cual regularizar");
        if (fCifras(t) < 1) return S("El número de hoja debe de ser mayor o igual a '1'");
        return QString();
    case 1:
        if (t.isEmpty() || fCifras(t) < 0) return S("Debe de Digitar un número de Machos para el recálculo");
        return QString();
    case 2:
        if (t.isEmpty() || fCifras(t) < 0) return S("Debe de Digitar un número de Hembras para el recálculo");
        return QString();
    default:
        return QString();
    }
}

// Each check returns before anything is written, and all of them except a declined question leave
// a notice in `avisos`. So false without a notice means that the user chose not to go on.
bool pRegeneraContadores(const QString& hoja, const QString& machos, const QString& hembras, IPreguntas& preguntas,
                         clsAvisos& avisos) {
    const auto pError = [&avisos](const QString& mensaje, const QString& texto = QString()) {
        avisos.pAnade(mensaje, S("ERROR"), Icono::Error, texto);
    };
    // In the order of the field numbers of fErrorCampoContadores; only the first wrong field is
    // reported.
    const QString textos[3] = {hoja, machos, hembras};
    for (int i = 0; i < 3; ++i) {
        const QString error = fErrorCampoContadores(i, textos[i]);
        if (!error.isEmpty()) {
            pError(error);
            return false;
        }
    }
    const double s = fCifras(hoja), m = fCifras(machos), h = fCifras(hembras);
    const QString codigo = gConfiguracion().Explotacion.trimmed();

    // 1. the last updated sheet
    QVariant ultima;
    if (!gConEmpresas().fDameValorV(S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"),
                                    {fIdExplotacion(codigo)}, ultima)) {
        pError(S("Ha Ocurrido un error al Abrir la Explotación......: ") + codigo + S(" No tiene definida ninguna hoja"),
               S("El Proceso se abortará"));
        return false;
    }
    // The query can succeed and still give no value; without this check a null would turn into
    // sheet 0 and the question below would never be asked.
    if (ultima.isNull() || ultima.toString().trimmed().isEmpty()) {
        pError(S("La Explotación......: ") + codigo + S(" No tiene definida ninguna hoja"), S("El Proceso se abortará"));
        return false;
    }
    // 2. a sheet already updated
    const double ultimaHoja = ultima.toDouble();
    // Only a sheet before the last updated one asks: with 12 stored, typing 11 asks, while 12 or
    // 13 goes straight on. Any answer other than yes stops here.
    if (s < ultimaHoja &&
        preguntas.fPregunta({S("Está intentado regenerar desde una hoja ya actualizada") +
                                 S("El último Nº de hoja actualizada es ") + fNumero(ultimaHoja),
                             S("¡¡ATENCIÓN!!"), Icono::Informacion, S("¿DESEA CONTINUAR (S/N)?")}) != Boton::Si)
        return false;
    // 3. the census
    long censoM = 0, censoH = 0;
    if (!fCuentaCensoPorSexo(gConFiches(), codigo, censoM, censoH)) {
        pError(S("Error en fichero de Ganado"));
        pError(S("El Proceso se ha realizado con errores"), S("Consulte con su Proveedor"));
        return false;
    }
    // 4. the lines from the sheet on
    long n = 0;
    if (!fCuentaLineasDesdeHoja(gConFiches(), codigo, s, n)) {
        pError(S("Error en el fichero de Histórico de ganado") + CR + S("Posibles causas....") + CR +
                   S("No tiene ningún animal en el histórico desde la pág. digitada"),
               S("El proceso se Abortará. Consulte con su proveedor"));
        return false;
    }
    // 5. and 6. where the book ends
    tEscrituraContadores e;
    e.libro = fCalculaContadoresLibro(s, n);
    // The census totals are the ones just counted and go to Explotaciones; the typed totals below
    // go to ContadorHojas. They are separate figures and need not agree.
    e.machosCenso = double(censoM);
    e.hembrasCenso = double(censoH);
    e.machosHoja = m;
    e.hembrasHoja = h;
    QString resumen = S("Censo actual.") + CR + S("Total Machos..... ") + fConBlanco(censoM) + CR +
                      S("Total Hembras.... ") + fConBlanco(censoH) + CR + S("Registros a Procesar..... ") +
                      QString::number(n) + CR + S("Nº de hojas que se crearán........ ") + fConBlanco(e.libro.hojas) +
                      CR + S("Nº de Orden Calculado...... ") + fConBlanco(e.libro.orden);
    // The last-sheet lines are added only when that sheet is partly filled: 45 lines show 5, while
    // 40 or none show nothing more.
    if (n % kLineasHojaLibro != 0)
        resumen += CR + S("Nº de lineas de la ultima hoja...") + fConBlanco(e.libro.ultimaLinea) + CR +
                   S("Nº de Línea calculada...........") + fConBlanco(e.libro.ultimaLinea);
    // Added before the write, so the summary stands among the notices even when the update then
    // fails.
    avisos.pAnade(resumen, S("ATENCIÓN"), Icono::Informacion);

    // 7. to 9. the counters, all or nothing
    QString mensaje;
    bool escrito = false;
    {
        // The inner block ends the unit's life before the outcome is reported. Confirmation is
        // tried only after all the writes have succeeded.
        UnidadTrabajo unidad(gConFiches());
        if (!unidad.fValida()) mensaje = S("Error....") + gConFiches().fUltimaDescripcion();
        else if (fEscribeContadoresLibro(codigo, e, mensaje) && unidad.fConfirma()) escrito = true;
        else if (mensaje.isEmpty()) mensaje = S("Error....") + gConFiches().fUltimaDescripcion();
    }
    // 10. the end
    if (!escrito) {
        pError(mensaje);
        pError(S("El Proceso se ha realizado con errores"), S("Consulte con su Proveedor"));
        return false;
    }
    avisos.pAnade(S("El Proceso se ha realizado sin errores") + CR +
                      S("Ahora debe generar el Listado de Actualización de Censo") + CR +
                      S("Tenga en cuenta que se empieza a realizar desde la Hoja que Vd. ha digitado"),
                  S("ATENCIÓN"), Icono::Informacion,
                  S("No intente hacer ningún movimiento sin antes haber realizado este listado."));
    return true;
}

// Only sheets completely covered by treatment rows are accepted: with 20 lines a sheet and 45
// rows, sheet 2 needs 40 and passes, sheet 3 needs 60 and is refused. Sheet 0 passes even with no
// rows.
QString fErrorHojaTratamientos(double hoja, int lineasHoja, long tratamientos) {
    if (hoja < 0 || (hoja != 0 && hoja * lineasHoja > double(tratamientos)))
        return S("No se puede asignar un nº de hoja superior a los registros existentes");
    return QString();
}

// Sheet 3 with 20 lines stores order number 60. When no row matches, numero stays 0 and only
// descripcion explains the failure, so callers must go by the return value and not by numero.
bool fEscribeContadoresTratamientos(const QString& codigo, double hoja, int lineasHoja, long& numero,
                                    QString& descripcion) {
    numero = 0;
    descripcion.clear();
    clsConexionBD& tab = gConTablas();
    UnidadTrabajo unidad(gConFiches());
    if (unidad.fValida() &&
        tab.fEjecuta(S("UPDATE ContadorHojas SET NumOrdenTrat = ?, NumHojaTrat = ? WHERE Explotacion = ?"),
                     {hoja * lineasHoja, hoja, codigo})) {
        if (tab.fFilasAfectadas() > 0 && unidad.fConfirma()) return true;
        if (tab.fFilasAfectadas() < 1) {
            descripcion = S("No existen Datos de contadores de esta Empresa");
            return false;
        }
    }
    // Reached when the unit could not start, the update failed or the confirmation failed. An
    // error on the updated connection comes first; otherwise number and text both come from the
    // unit's connection.
    numero = tab.fUltimoError() ? tab.fUltimoError() : gConFiches().fUltimoError();
    descripcion = tab.fUltimoError() ? tab.fUltimaDescripcion() : gConFiches().fUltimaDescripcion();
    return false;
}
