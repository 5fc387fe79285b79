/*
 * Turns a farm's open history rows into numbered registrations. fGeneraExplotacion opens a unit of
 * work and calls fGeneraEnUnidad, which locks the farm's counter, reads the sorted rows and hands
 * them to fRecorre; that walk draws a number, inserts a header and writes the lines for each date.
 * The steps report through `ok` and collect their texts in clsAvisos instead of showing them.
 * fGeneracionColectiva repeats this farm by farm and prints after each commit, while
 * fRegeneraCertificaciones works the other way and rebuilds the history marks from stored lines.
 */
#include "certification/GeneraCertificados.h"

#include <QVariant>
#include <QVector>
#include <iterator>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/modConexiones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

const QChar CR(QLatin1Char('\r'));
const QString kAtencion = QStringLiteral("ATENCIÓN");
const QString kError = QStringLiteral("ERROR");

QString fDia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// A history row is open while FecCerti is null or CausaCerti empty.
const char* const kAbierta = "(FecCerti IS NULL OR CausaCerti IS NULL OR CausaCerti = '')";

struct tFilaAbierta {
    QDate fecha;      // FechaAlta of an entry, FechaBaja of an exit
    QString codigo, guia, destiProce;
    QDate fechaAlta;  // exits: the entry date
    QString seCertifica;
};

// Values are taken by position, so a query passed here must select date, code, guide and origin or
// destination in that order, and for exits also the entry date and the certified flag.
bool fLeeFilas(const QString& sql, const QVariantList& valores, bool salida, QVector<tFilaAbierta>& filas) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    clsConexionBD& con = gConFiches();
    // A false result with error code 0 means no rows, not a failure, so an empty history returns
    // true and leaves `filas` empty.
    if (!con.fDameMatriz(sql, valores, m, n) && con.fUltimoError() != 0) return false;
    filas.reserve(m.size());
    for (const QVector<QVariant>& f : m) {
        tFilaAbierta r;
        r.fecha = fFechaDeValor(f.value(0));
        r.codigo = f.value(1).toString();
        r.guia = f.value(2).toString();
        r.destiProce = f.value(3).toString();
        if (salida) {
            r.fechaAlta = fFechaDeValor(f.value(4));
            r.seCertifica = f.value(5).toString();
        }
        filas.append(r);
    }
    return true;
}

// `hay` tells whether the farm has any entry header, which the callers take as proof of its
// initial registration. The return value only tells whether the query ran.
bool fTieneCabeceraAlta(const QString& farm, bool& hay) {
    QVector<QVariant> fila;
    return gConFiches().fPrimeraFila(S("SELECT NumReg FROM CabeAltCerti WHERE IdExp = ?"), {farm}, fila, hay);
}

// Repite comes from a refused block and asks for the whole run again line by line; Fallo ends the
// run.
enum class Recorrido { Hecho, Fallo, Repite };

// One walk of rows: a header for each new date, a line for each row.
Recorrido fRecorre(const QVector<tFilaAbierta>& filas, const tTablasCerti& t, bool inicial, tGeneracionCerti& g,
                   QStringList& numeros, clsAvisos& avisos, int bloque) {
    // The rows must come sorted by date: a header opens whenever the date differs from the
    // previous row's, so unsorted rows would give one date several registrations. Rows of 01/03,
    // 01/03 and 02/03 give two headers, with two lines and one.
    QDate cabecera;
    QString numero;
    const int total = int(filas.size());
    QVector<tLineaCerti> lote;
    // the lines kept so far written (one by one with their own notices, or as a block)
    const auto escribe = [&]() {
        if (lote.isEmpty()) return Recorrido::Hecho;
        // Written one at a time, a failing line can be named in its notice, which a block cannot
        // do. This path never asks for a repeat.
        if (bloque == 1) {
            bool ok = true;
            for (const tLineaCerti& l : lote) {
                pGeneraLineasCerti(l, ok, g.farm, avisos);
                if (!ok) return Recorrido::Fallo;
            }
            lote.clear();
            return Recorrido::Hecho;
        }
        const EscrituraLinea r = fEscribeLineasCerti(lote, g.farm);
        lote.clear();
        // Lines already present count as done. Any other result asks for a repeat and adds no
        // notice, since the line by line run gives the precise one.
        return r == EscrituraLinea::Escrita || r == EscrituraLinea::Existente ? Recorrido::Hecho : Recorrido::Repite;
    };
    for (int i = 0; i < total; ++i) {
        const tFilaAbierta& f = filas[i];
        if (g.progreso) g.progreso(i, total);
        // The initial registration is dated today, so rows with different entry dates share a
        // header; the real entry date still goes into the line as fechaAltaBaja.
        const QDate fecha = inicial ? QDate::currentDate() : f.fecha;
        // A null date equals the starting value of `cabecera`, so the test on `i` is what gives
        // such a first row a header; pInsertaCabeceraCerti then refuses the date and the run
        // stops.
        if (i == 0 || fecha != cabecera) {
            // The pending lines carry the previous number, so they are written before a new header
            // is started.
            if (const Recorrido r = escribe(); r != Recorrido::Hecho) return r;
            cabecera = fecha;
            bool ok = true;
            fDameContadorCerti(numero, ok, g.farm, avisos);
            if (!ok) {
                avisos.pAnade(S("Error en Contadores. El Proceso se Abortará"), kError, Icono::Error);
                return Recorrido::Fallo;
            }
            pInsertaCabeceraCerti(cabecera, numero, t.cabecera, ok, g.farm, avisos);
            if (!ok) return Recorrido::Fallo;
            // Closes the farm's whole history as initial, with no filter on animal or kind. It has
            // to come before the lines, because it would overwrite the marks they leave on their
            // animals.
            if (inicial &&
                !gConFiches().fEjecuta(S("UPDATE HistGana SET CausaCerti = 'I', FecCerti = ?, NumReg = 'INI' "
                                         "WHERE IdExp = ?"),
                                       {cabecera, g.farm})) {
                avisos.pAnade(gConFiches().fUltimaDescripcion(), kAtencion, Icono::Error);
                return Recorrido::Fallo;
            }
            numeros << numero;
        }
        tLineaCerti l;
        l.tabla = t.lineas;
        l.fecha = cabecera;
        l.fechaAltaBaja = f.fecha;
        l.numReg = numero;
        l.codigo = f.codigo;
        l.guia = f.guia;
        l.destiProce = f.destiProce;
        l.tipo = t.tipo;
        // Exits take the months between entry and exit and the certified flag of the history, with
        // N for an empty flag. Entries carry no months and are set to N.
        if (t.tipo == QLatin1Char('B')) {
            l.meses = fMesesEntre(f.fecha, f.fechaAlta);
            l.seCertifica = f.seCertifica.isEmpty() ? S("N") : f.seCertifica;
        } else {
            l.seCertifica = S("N");
        }
        lote.append(l);
        // With blocks of 500, 1200 rows of one date go out as 500, 500 and, after the loop, 200.
        if (lote.size() >= bloque)
            if (const Recorrido r = escribe(); r != Recorrido::Hecho) return r;
    }
    if (const Recorrido r = escribe(); r != Recorrido::Hecho) return r;
    if (g.progreso && total > 0) g.progreso(total, total);
    return Recorrido::Hecho;
}

// The return value says whether to go on; `repite` tells fGeneraExplotacion whether the failure
// calls for a second attempt.
bool fRecorrido(Recorrido r, bool& repite) {
    repite = r == Recorrido::Repite;
    return r == Recorrido::Hecho;
}

// `bloque`: the lines written together; `repite` set when a block was refused (the run is to be
// done again line by line in a new unit).
ResultadoGeneracion fGeneraEnUnidad(tGeneracionCerti& g, clsAvisos& avisos, int bloque, bool& repite) {
    clsConexionBD& con = gConFiches();
    // The farm's counter row is locked first: a second run for the farm waits here and then
    // finds the rows of this one registered.
    QVector<QVector<QVariant>> contador;
    // Only the lock matters here and the value read is not used. A farm without a counter row is
    // stopped later, by fDameContadorCerti, when the first number is needed.
    if (!fLeeBloqueando(gConTablas(), S("SELECT UltCerti FROM ContaCerti WHERE Explotacion = ?"), {g.farm},
                        contador)) {
        avisos.pAnade(gConTablas().fUltimaDescripcion(), kAtencion, Icono::Error);
        return ResultadoGeneracion::Fallo;
    }
    bool hayAltas = false;
    if (!fTieneCabeceraAlta(g.farm, hayAltas)) {
        avisos.pAnade(con.fUltimaDescripcion(), kAtencion, Icono::Error);
        return ResultadoGeneracion::Fallo;
    }
    const tTablasCerti altas = fTablasCerti(QLatin1Char('A')), bajas = fTablasCerti(QLatin1Char('B'));
    // In the collective run a farm with nothing open is an ordinary case and passes without a
    // notice.
    const auto sinDatos = [&] {
        if (g.modo != ModoGeneracion::Colectiva)
            avisos.pAnade(S("No existen Datos para procesar"), kAtencion, Icono::Aviso);
        return ResultadoGeneracion::SinDatos;
    };
    // Takes the connection's last error, so it has to be called right after the failed read,
    // before any other statement.
    const auto fallo = [&] {
        avisos.pAnade(con.fUltimaDescripcion(), kAtencion, Icono::Error);
        return ResultadoGeneracion::Fallo;
    };

    if (g.modo == ModoGeneracion::Inicial) {
        // A second initial run would close the whole history as INI again, over the marks of later
        // registrations.
        if (hayAltas) {
            avisos.pAnade(S("Ya tiene generado registros Iniciales.") + CR + S("Desmarque esta Opción y acote por Fechas"),
                          kAtencion, Icono::Informacion);
            return ResultadoGeneracion::YaIniciales;
        }
        QVector<tFilaAbierta> filas;
        // The EXISTS limits the lines to animals still in Ganado for this farm. The others get no
        // line, yet their history is closed as INI by the update in fRecorre.
        if (!fLeeFilas(S("SELECT H.FechaAlta, H.Codigo, H.GuiaAlta, H.Procedencia FROM HistGana H "
                         "WHERE H.IdExp = ? AND H.Alta_Baja = 'A' AND EXISTS (SELECT G.Codigo FROM Ganado G "
                         "WHERE G.Codigo = H.Codigo AND G.IdExp = H.IdExp) ORDER BY H.Codigo, H.FechaAlta"),
                       {g.farm}, false, filas))
            return fallo();
        if (filas.isEmpty()) return sinDatos();
        if (!fRecorrido(fRecorre(filas, altas, true, g, g.altas, avisos, bloque), repite)) return ResultadoGeneracion::Fallo;
        return ResultadoGeneracion::Generado;
    }

    if (!hayAltas) {
        if (g.modo == ModoGeneracion::Colectiva)
            avisos.pAnade(S("No tiene generado registros Iniciales EXPLOTACION .") + g.farm + CR +
                              S("Marque esta Opción y vuelva a Generarlo"),
                          kAtencion, Icono::Error);
        else
            avisos.pAnade(S("No tiene generado registros Iniciales.") + CR + S("Marque esta Opción y vuelva a Generarlo"),
                          kAtencion, Icono::Error);
        return ResultadoGeneracion::SinIniciales;
    }
    QVector<tFilaAbierta> entradas, salidas;
    // Entries have no date bound in either mode, so one left open earlier is picked up by the next
    // run. DISTINCT folds rows equal in the four columns into one line.
    if (!fLeeFilas(S("SELECT DISTINCT FechaAlta, Codigo, GuiaAlta, Procedencia FROM HistGana "
                     "WHERE IdExp = ? AND Alta_Baja = 'A' AND ") +
                       S(kAbierta) + S(" ORDER BY FechaAlta, Codigo"),
                   {g.farm}, false, entradas))
        return fallo();
    if (!fRecorrido(fRecorre(entradas, altas, false, g, g.altas, avisos, bloque), repite))
        return ResultadoGeneracion::Fallo;
    QString sql = S("SELECT DISTINCT FechaBaja, Codigo, GuiaBaja, Destino, FechaAlta, seCertifica FROM HistGana "
                    "WHERE IdExp = ? AND Alta_Baja = 'B' AND ") +
                  S(kAbierta);
    QVariantList valores{g.farm};
    if (g.modo == ModoGeneracion::Ordinaria) {
        // both days included, whatever time a date carries
        sql += S(" AND FechaBaja >= ? AND FechaBaja < ?");
        // For 01/03 to 31/03 the values are 01/03 and 01/04. They are appended after the farm
        // because the placeholders stand in that order.
        valores << g.desde << g.hasta.addDays(1);
    }
    if (!fLeeFilas(sql + S(" ORDER BY FechaBaja, Codigo"), valores, true, salidas)) return fallo();
    if (!fRecorrido(fRecorre(salidas, bajas, false, g, g.bajas, avisos, bloque), repite))
        return ResultadoGeneracion::Fallo;
    // An empty list writes no header and draws no number, so this can wait until both walks are
    // over.
    if (entradas.isEmpty() && salidas.isEmpty()) return sinDatos();
    return ResultadoGeneracion::Generado;
}

}  // namespace

// Checks the locked counter row before raising it. Failures set `ok` to false but success leaves
// it untouched, so the caller must pass it in as true.
void fDameContadorCerti(QString& numero, bool& ok, const QString& farm, clsAvisos& avisos) {
    clsConexionBD& t = gConTablas();
    QVector<QVector<QVariant>> filas;
    if (!fLeeBloqueando(t, S("SELECT UltCerti FROM ContaCerti WHERE Explotacion = ?"), {farm}, filas)) {
        ok = false;
        avisos.pAnade(S("Contadores. ") + t.fUltimaDescripcion(), kError, Icono::Error);
        return;
    }
    if (filas.isEmpty()) {
        ok = false;
        avisos.pAnade(S("Contadores. Error al Asignar el Nº de Contador."), kError, Icono::Error);
        return;
    }
    // A blank counter is not taken as zero: the run stops, and its notice is the general one that
    // fRecorre adds.
    if (filas.first().value(0).toString().trimmed().isEmpty()) {
        ok = false;
        return;
    }
    qint64 n = 0;
    if (!fSiguienteNumero(t, S("ContaCerti"), S("UltCerti"), S("Explotacion = ?"), {farm}, n)) {
        ok = false;
        return;
    }
    // Pads to five digits, so 42 gives 00042. The width is a minimum: 123456 would come out whole,
    // with six.
    numero = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

void pInsertaCabeceraCerti(const QDate& fecha, const QString& numero, const QString& tabla, bool& ok,
                           const QString& farm, clsAvisos& avisos) {
    // A table name cannot be a bound value and goes into the SQL text, so just these two are
    // accepted. Any other fails without a notice.
    if (tabla != QLatin1String("CabeAltCerti") && tabla != QLatin1String("CabeBajCerti")) {
        ok = false;
        return;
    }
    clsConexionBD& con = gConFiches();
    const QString datos = S("Fecha.........: ") + fDia(fecha) + CR + S("Nº Registro...: ") + numero + CR;
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT NumReg FROM %1 WHERE Fecha = ? AND NumReg = ? AND IdExp = ?").arg(tabla),
                          {fecha, numero, farm}, fila, hay)) {
        ok = false;
        avisos.pAnade(tabla + S(" Error en el Proceso de Inserción de Cabeceras de Regsitros."), kError, Icono::Error);
        return;
    }
    if (hay) {
        ok = false;
        avisos.pAnade(S("El Registro...: ") + tabla + CR + datos + S("Ya Existe o ha sido Creado con anterioridad"),
                      kAtencion, Icono::Error);
        return;
    }
    // An invalid date fails before the insert is tried and shares its notice, where the date then
    // shows as empty.
    if (!fecha.isValid() ||
        !con.fSentencia(S("INSERT INTO %1 (Fecha, NumReg, FecCrea, IdExp) VALUES (?, ?, ?, ?)").arg(tabla),
                        {fecha, numero, QDate::currentDate(), farm})) {
        ok = false;
        avisos.pAnade(S("Error en la Inserción del Registro..: ") + tabla + CR + datos + S("Este Proceso se Abortará."),
                      kAtencion, Icono::Error);
    }
}

// Translates the result of one line into `ok` and a notice. `ok` is never set to true here, so it
// must enter as true.
void pGeneraLineasCerti(const tLineaCerti& linea, bool& ok, const QString& farm, clsAvisos& avisos) {
    switch (fEscribeLineaCerti(linea, farm)) {
    case EscrituraLinea::Existente:
    case EscrituraLinea::Escrita: return;
    case EscrituraLinea::Rechazada:
        ok = false;
        avisos.pAnade(S("Error en la Inserción del Registro..: ") + linea.tabla + CR + S("Fecha.........: ") +
                          fDia(linea.fecha) + CR + S("Nº Registro...: ") + linea.numReg + CR +
                          S("codigo........: ") + linea.codigo + CR + S("Este Proceso se Abortará."),
                      kAtencion, Icono::Error);
        return;
    case EscrituraLinea::Error:
        ok = false;
        avisos.pAnade(linea.tabla + S(" Error en el Proceso de Inserción de Lineas de Regsitros."), kError, Icono::Error);
        return;
    }
}

// Makes at most two attempts, the second with blocks of 1 if a block was refused. The number lists
// end empty unless the result is Generado, so numbers of a rolled back run cannot reach the print.
ResultadoGeneracion fGeneraExplotacion(tGeneracionCerti& g, clsAvisos& avisos) {
    g.altas.clear();
    g.bajas.clear();
    ResultadoGeneracion r = ResultadoGeneracion::Fallo;
    // Each attempt starts again from this copy, which keeps the caller's earlier notices and drops
    // those of a rolled back first attempt.
    const clsAvisos antes = avisos;
    // A block size of 500 gives attempts of 500 and 1. Zero or a negative size is raised to 1, and
    // then the loop ends after one attempt.
    for (const int bloque : {qMax(1, g.lineasPorBloque), 1}) {
        g.altas.clear();
        g.bajas.clear();
        avisos = antes;
        bool repite = false;
        clsConexionBD& con = gConFiches();
        // Declared inside the loop so that the first unit is destroyed before the second attempt
        // opens its own.
        UnidadTrabajo unidad(con);
        if (!unidad.fValida()) {
            avisos.pAnade(fTextoErrorBD(con.fUltimoError() ? con.fUltimoError() : ErrorBD::Bloqueado,
                                        con.fUltimaDescripcion()),
                          kAtencion, Icono::Error);
        } else {
            pMarcaTransaccion(true);
            r = fGeneraEnUnidad(g, avisos, bloque, repite);
            if (r == ResultadoGeneracion::Generado && !unidad.fConfirma()) {
                avisos.pAnade(con.fUltimaDescripcion(), kAtencion, Icono::Error);
                r = ResultadoGeneracion::Fallo;
            }
            // SinDatos and the refused modes roll back as well, which ends the lock taken on the
            // counter row.
            if (r != ResultadoGeneracion::Generado) unidad.pAnula();
            pMarcaTransaccion(false);
        }
        if (!repite || bloque == 1) break;
    }
    if (r != ResultadoGeneracion::Generado) {
        g.altas.clear();
        g.bajas.clear();
    }
    return r;
}

// And binds tighter than Or, so without the parentheses the farm condition would apply to the last
// number alone.
QString fFormulaGenerados(const QString& cabecera, const QStringList& numeros, const QString& farm) {
    if (numeros.isEmpty()) return QString();
    QStringList partes;
    for (const QString& n : numeros) partes << fFormulaNumero(cabecera, n);
    return S("(") + partes.join(S(" Or ")) + S(")") + fFormulaExplotacion(cabecera, farm);
}

// The registrations are already committed, so a failed print of the entries does not hold back the
// exits. A failure without an error text is left out of the list.
QStringList fImprimeGeneracion(const tGeneracionCerti& g, bool impresora) {
    QStringList errores;
    const auto imprime = [&](const char* cabecera, const QStringList& numeros, const char* tipo) {
        if (numeros.isEmpty()) return;
        QString error;
        if (!fImprimeCertificadoDe(fFormulaGenerados(S(cabecera), numeros, g.farm), S(tipo), g.farm, impresora, error) &&
            !error.isEmpty())
            errores << error;
    };
    imprime("CabeAltCerti", g.altas, "A");
    imprime("CabeBajCerti", g.bajas, "B");
    return errores;
}

// Stops at the first farm that fails, but the farms before it stay committed and printed;
// `c.generadas` names them.
bool fGeneracionColectiva(tColectivaCerti& c) {
    c.generadas.clear();
    c.ultimaConDatos = false;
    const auto avisa = [&](const QString& texto, const QString& titulo, int icono) {
        clsAvisos avisos;
        avisos.pAnade(texto, titulo, icono);
        if (c.pAvisos) c.pAvisos(avisos);
    };
    // Returns false so that a failure can be notified and ended in a single return statement.
    const auto error = [&](const QString& texto) {
        avisa(texto, kError, Icono::Error);
        return false;
    };
    // the farm's file joined, or its notice handed to the window
    const auto prepara = [&](clsGranjasUnidad& granjas, const QString& farm) {
        clsAvisos avisos;
        if (granjas.fPrepara({farm}, avisos)) return true;
        if (c.pAvisos) c.pAvisos(avisos);
        return false;
    };
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConTablas().fDameMatriz(S("SELECT Codigo FROM Parametros ORDER BY Codigo"), m, n) &&
        gConTablas().fUltimoError() != 0)
        return error(gConTablas().fUltimaDescripcion());
    if (m.isEmpty()) return error(S("No tiene ninguna explotación dada de alta en los parámetros"));
    // The farms of the programme, in the order of Parametros.
    QStringList farms;
    for (const QVector<QVariant>& f : m) {
        const QString codigo = f.value(0).toString().trimmed();
        bool numero = false;
        // The lookup uses the plain number while the list keeps the code as stored: 07 is searched
        // as 7 but stays 07 for IdExp. Codes that are not numbers are passed over.
        const int id = codigo.toInt(&numero);
        if (!numero) continue;
        QString certifica;
        if (gConEmpresas().fDameValor(S("SELECT CertificaSN FROM Explotaciones WHERE Id = ?"), {QString::number(id)},
                                      certifica) &&
            certifica.trimmed() == QLatin1String("S"))
            farms << codigo;
    }
    const int total = int(farms.size());
    if (c.progresoExplotaciones) c.progresoExplotaciones(0, total);

    // Check pass: every farm has its initial registration before any is generated.
    for (const QString& farm : farms) {
        clsGranjasUnidad granjas;
        if (!prepara(granjas, farm)) return false;
        clsConexionBD* con = granjas.fConexion(farm);
        QVector<QVariant> fila;
        bool hay = false;
        if (!con->fPrimeraFila(S("SELECT NumReg FROM CabeAltCerti WHERE IdExp = ?"), {farm}, fila, hay))
            return error(con->fUltimaDescripcion());
        // Found here, the gap stops the run before anything is written; fGeneraExplotacion would
        // meet it after earlier farms had been committed.
        if (!hay) {
            avisa(S("No tiene generado registros Iniciales EXPLOTACION .") + farm + CR +
                      S("Marque esta Opción y vuelva a Generarlo"),
                  kAtencion, Icono::Error);
            return false;
        }
    }

    // Generation pass: each farm in its own unit over its file, printed after its commit.
    int hechas = 0;
    for (const QString& farm : farms) {
        clsGranjasUnidad granjas;
        if (!prepara(granjas, farm)) return false;
        // Must come before the run, because fGeneraExplotacion works on whatever file gConFiches
        // addresses.
        granjas.fActiva(farm);
        tGeneracionCerti g;
        g.farm = farm;
        g.modo = ModoGeneracion::Colectiva;
        g.progreso = c.progreso;
        clsAvisos avisos;
        const ResultadoGeneracion r = fGeneraExplotacion(g, avisos);
        if (c.pAvisos && !avisos.fVacio()) c.pAvisos(avisos);
        // A farm with nothing open does not stop the run. Other results do, once their notices
        // have been handed over.
        if (r != ResultadoGeneracion::Generado && r != ResultadoGeneracion::SinDatos) return false;
        // Overwritten for each farm, so the closing notice depends on the last one: it is not
        // shown if farm 01 had rows and the last farm had none.
        c.ultimaConDatos = r == ResultadoGeneracion::Generado;
        if (c.ultimaConDatos) {
            c.generadas << farm;
            for (const QString& e : fImprimeGeneracion(g, c.impresora)) avisa(e, kError, Icono::Error);
        }
        if (c.progresoExplotaciones) c.progresoExplotaciones(++hechas, total);
    }
    if (c.ultimaConDatos) avisa(S("Proceso finalizado "), S("PROCESO FINALIZADO"), Icono::Informacion);
    return true;
}

// The steps share one unit, so a failure in any of them brings the old marks back. `error` stays
// empty on success and decides the outcome after the unit has ended.
bool fRegeneraCertificaciones(const QDate& fecha, clsAvisos& avisos, const ProgresoCerti& progreso) {
    const QString farm = gConfiguracion().Explotacion.trimmed();
    const QDate dia = fecha.isValid() ? fecha : QDate::currentDate();
    clsConexionBD& con = gConFiches();
    QString error;
    {
        UnidadTrabajo unidad(con);
        if (!unidad.fValida()) {
            error = fTextoErrorBD(con.fUltimoError() ? con.fUltimoError() : ErrorBD::Bloqueado, con.fUltimaDescripcion());
        } else {
            pMarcaTransaccion(true);
            // An animal with lines in several registrations takes its latest one.
            const auto marcaDesdeLineas = [&](bool entradas, const char* lineas) {
                const QString ultima = S("SELECT L.%1 FROM %2 L WHERE L.Codigo = HistGana.Codigo AND L.IdExp = ? "
                                         "ORDER BY L.Fecha DESC, L.NumReg DESC LIMIT 1");
                // The farm is bound four times: in the two subqueries, the update and the EXISTS.
                // That last test keeps out animals without lines, which would otherwise be marked
                // A with a null date and number.
                return con.fEjecuta(S("UPDATE HistGana SET CausaCerti = 'A', FecCerti = (") +
                                        ultima.arg(S("Fecha"), S(lineas)) + S("), NumReg = (") +
                                        ultima.arg(S("NumReg"), S(lineas)) +
                                        S(") WHERE IdExp = ? AND ") + fCondicionAltaBaja(S("Alta_Baja"), entradas) +
                                        S(" AND EXISTS (SELECT L.Codigo FROM %1 L WHERE L.Codigo = HistGana.Codigo AND "
                                          "L.IdExp = ?)")
                                            .arg(S(lineas)),
                                    {farm, farm, farm, farm});
            };
            // The order matters because later steps overwrite earlier ones: clear, close as INI,
            // then mark from the exit and entry lines. Closing as INI last would wipe the marks
            // just taken from the lines.
            const std::function<bool()> pasos[] = {
                [&] {
                    return con.fEjecuta(S("UPDATE HistGana SET CausaCerti = '', FecCerti = NULL, NumReg = '' "
                                          "WHERE IdExp = ?"),
                                        {farm});
                },
                [&] {
                    // The bound is the following day, so rows of `dia` that carry a time are
                    // included: for 31/12, everything before 01/01.
                    return con.fEjecuta(S("UPDATE HistGana SET CausaCerti = 'I', FecCerti = ?, NumReg = 'INI' "
                                          "WHERE IdExp = ? AND Fecha < ?"),
                                        {dia, farm, dia.addDays(1)});
                },
                [&] { return marcaDesdeLineas(false, "LineBajCerti"); },
                [&] { return marcaDesdeLineas(true, "LineAltCerti"); },
            };
            const int total = int(std::size(pasos));
            bool ok = true;
            for (int i = 0; ok && i < total; ++i) {
                if (progreso) progreso(i, total);
                ok = pasos[i]();
            }
            if (ok && progreso) progreso(total, total);
            if (!ok || !unidad.fConfirma()) {
                // Copied before pAnula so that the rollback cannot replace it. An empty text is
                // filled in, because an empty `error` means success below.
                error = con.fUltimaDescripcion();
                if (error.isEmpty()) error = fTextoErrorBD(con.fUltimoError());
                unidad.pAnula();
            }
            pMarcaTransaccion(false);
        }
    }
    if (!error.isEmpty()) {
        avisos.pAnade(error, kError, Icono::Error);
        return false;
    }
    avisos.pAnade(S("Proceso de regeneración efectuado satisfactoriamente"), kAtencion, Icono::Informacion);
    return true;
}
