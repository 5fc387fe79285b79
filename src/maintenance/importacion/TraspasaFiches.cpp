/*
 * Builds the new farm file of one farm out of another installation's file and logs what happens on
 * the way. pTraspasaFiches counts the source through the shared farm connection, then fills a
 * temporary file through a connection of its own. The tables come first, then the copied rows, and
 * last the entry lines and pen periods, which are made from the copied and cleared census. Only
 * once that connection is closed are the book counters updated and the file renamed to its final
 * name. A failure that ends the transfer leaves through fTermina, which logs its text and returns
 * it in the result.
 */
#include "maintenance/importacion/TraspasaFiches.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "book/ValoresHistorico.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "herd/clsCorrales.h"
#include "maintenance/ContadoresLibro.h"
#include "maintenance/importacion/OrigenInstalacion.h"
#include "platform/RegistroFijo.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"
#include "schema/OperacionesEsquema.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {
const QChar CR(QLatin1Char('\r'));

// Each field gives its offset and its length. They follow one another without gaps up to 147 + 2 =
// 149, which has to stay equal to kLongitud. The names are the keys that fRegistro fills in, so a
// field renamed here must be renamed there too.
const tDisposicionFija& fDisposicionLog() {
    static const tDisposicionFija d = {
        {S("Explotacion"), tTipoCampoFijo::Texto, 0, 2},  {S("Ganado"), tTipoCampoFijo::Texto, 2, 5},
        {S("Machos"), tTipoCampoFijo::Texto, 7, 5},       {S("Hembras"), tTipoCampoFijo::Texto, 12, 5},
        {S("Primas"), tTipoCampoFijo::Texto, 17, 5},      {S("Sacrificio"), tTipoCampoFijo::Texto, 22, 5},
        {S("Fecha"), tTipoCampoFijo::Texto, 27, 10},      {S("Hora"), tTipoCampoFijo::Texto, 37, 10},
        {S("Texto"), tTipoCampoFijo::Texto, 47, 100},     {S("Fin"), tTipoCampoFijo::Texto, 147, 2}};
    return d;
}
// Indexed by the `campo` of pPonCuenta, so the order is fixed: 0 is Ganado and 4 is Sacrificio.
const char* const kCampos[5] = {"Ganado", "Machos", "Hembras", "Primas", "Sacrificio"};

QString fRutaLog() {
    const QString f = fFicheroPrograma(S("Fiches.Q5s"));
    return f.isEmpty() ? QDir(fCarpetaPrograma()).filePath(S("Fiches.Q5s")) : f;
}
// The census card's attributes an entry line of the new book takes, by the census's names.
const QStringList& fDeLaFicha() {
    // The order counts twice: pTraspasaFiches selects the census columns in it, and binds their
    // values in it to the INSERT of fSqlLineaEntrada. Single columns are looked up by name, not by
    // a fixed position.
    static const QStringList columnas = {S("Codigo"),   S("FechaAlt"),  S("CausaAlt"),    S("Procedencia"), S("GuiaAlta"),
                                         S("Raza"),     S("Destino"),   S("GuiaBaja"),    S("NumLote"),     S("FechaLote"),
                                         S("Observa"),  S("ClavControl"), S("NumAbre"),   S("FechaNac"),    S("Macho"),
                                         S("FechaBaj"), S("CausaBaj")};
    return columnas;
}
// An entry line of the new book from a census card, on sheet 1, the rest empty: bound first the
// card's attributes in the order of fDeLaFicha, then the line's day (the entry date), its
// register number, the book's farm number and the farm.
const QString& fSqlLineaEntrada() {
    static const QString sql = [] {
        clsCopiaAnimal c = clsCopiaAnimal::fVacia(TablaAnimal::Historico);
        for (const QString& columna : fDeLaFicha())
            c.fPon(fColumnaAnimalEn(TablaAnimal::Censo, columna, TablaAnimal::Historico), S("?"));
        for (const char* propia : {"Fecha", "NumRegis", "Explotacion", "IdExp"}) c.fPon(S(propia), S("?"));
        c.fPon(S("NumHoja"), S("1")).fPon(S("Alta_Baja"), S("'A'"));
        for (const char* cero : {"NumUltHoj", "NumLinea", "Machos", "Hembras"}) c.fPon(S(cero), S("0"));
        return S("INSERT INTO HistGana (%1) VALUES (%2)").arg(c.fDestino(), c.fValoresMarcados());
    }();
    return sql;
}
// What a census card of another installation keeps of it: its certification, purchase, parents,
// associations, origin, gains and working breed and type start again empty (the certification
// not yet asked for), each at its type's empty value.
const QString& fSqlLimpiaCenso() {
    static const QString sql = [] {
        static const char* const limpias[] = {"CausaCerti", "FecCerti", "NumReg", "PesoCompra", "PrecioCompra",
                                              "TotalPeso", "TotalImpor", "CodMadre", "Transporte", "CodPadre",
                                              "NumLidia", "CodAsoc1", "CodAsoc2", "ExplotaOrigen", "Ganancia",
                                              "PesoSalida", "RazaTrabajo", "TipoAnimal"};
        // The empty value is found by the column's position, as the names and the expressions run
        // in parallel, so every name in `limpias` has to be a census column.
        const clsCopiaAnimal vacia = clsCopiaAnimal::fVacia(TablaAnimal::Censo);
        QStringList sets;
        for (const char* c : limpias) {
            const qsizetype i = fPosicionColumna(vacia.fColumnasDestino(), S(c));
            sets << S(c) + S(" = ") + vacia.fExpresiones().value(i);
            // seCertifica takes a fixed 'N' and not an empty expression, so it stays out of
            // `limpias` and is added once, next to NumReg.
            if (qstrcmp(c, "NumReg") == 0) sets << S("seCertifica = 'N'");
        }
        // There is no WHERE: every row of Ganado is cleared, which suits only the new file, where
        // the table holds just the copied census. None of the cleared columns is in fDeLaFicha, so
        // the entry lines made afterwards lose nothing.
        return S("UPDATE Ganado SET ") + sets.join(S(", "));
    }();
    return sql;
}

}  // namespace

clsLogFiches::clsLogFiches(const QString& explotacion) : m_explotacion(explotacion) {}

// Pads with zeros to five characters: 37 becomes "00037", and 123456 is cut to "12345". The count
// stays in the buffer and goes into each later record until it is set again. An index outside 0 to
// 4 is ignored.
void clsLogFiches::pPonCuenta(int campo, long cuenta) {
    if (campo < 0 || campo > 4) return;
    m_cuentas[campo] = QStringLiteral("%1").arg(cuenta, 5, 10, QLatin1Char('0')).left(5);
}

QByteArray clsLogFiches::fRegistro(const QString& texto) const {
    const QDateTime ahora = fAhoraImportacion();
    QVariantMap v{{S("Explotacion"), m_explotacion},
                  {S("Fecha"), ahora.date().toString(S("dd/MM/yyyy"))},
                  {S("Hora"), ahora.time().toString(S("HH:mm:ss"))},
                  {S("Texto"), texto.left(100)},
                  {S("Fin"), S("\r\n")}};
    for (int i = 0; i < 5; ++i) v.insert(S(kCampos[i]), m_cuentas[i]);
    return fEmpaquetaRegistro(fDisposicionLog(), v, kLongitud);
}

bool clsLogFiches::pEscribeLogFiches(const QString& texto) {
    QFile f(fRutaLog());
    // ReadWrite creates a missing file and keeps the contents of an existing one, where WriteOnly
    // alone would empty it. Append would not allow writing over a cut record.
    if (!f.open(QIODevice::ReadWrite)) return false;
    // after the last whole record: a cut record is written over
    const qint64 n = f.size() / kLongitud;
    // With a file of 310 bytes n is 2, and writing starts at byte 298, over the 12 bytes of the
    // cut record.
    if (!f.seek(n * kLongitud)) return false;
    const QByteArray r = fRegistro(texto);
    const bool ok = f.write(r) == r.size() && f.flush();
    if (ok) ++m_escritos;
    return ok;
}

namespace {
// The event text of a failure: the database's text, the context and the source file.
QString fEvento(const QString& descripcion, const char* contexto, const QString& fichero) {
    return descripcion + S(contexto) + fichero;
}

// Every farm table of the schema, empty, in a new file: one transaction, so the file is
// written once rather than at every table.
bool fCreaFicheroExplotacion(clsConexionBD& con, QString& error) {
    UnidadTrabajo unidad(con);
    bool ok = unidad.fValida();
    for (const clsTablaDecl& t : fTablasDeclaradas()) {
        if (!ok) break;
        if (t.fichero != Fichero::Explotacion && t.fichero != Fichero::Trabajo) continue;
        ok = fCreaTabla(con, t);
    }
    if (ok && unidad.fConfirma()) return true;
    error = con.fUltimaDescripcion();
    return false;
}

// A false answer without an error code means that no value came back. That counts as success with
// 0, since an empty text converts to 0; `ok` ends false only when the connection reports an error.
long fCuenta(clsConexionBD& con, const QString& sql, bool& ok) {
    QString v;
    ok = con.fDameValor(sql, v) || con.fUltimoError() == 0;
    return v.toLong();
}

// The journal has to go with its file: SQLite could take one left behind for the journal of a new
// file of the same name and roll it back into it. Removing a file that is missing just fails, and
// the answer is not used.
void pQuitaFichero(const QString& ruta) {
    QFile::remove(ruta);
    QFile::remove(ruta + S("-journal"));
}
}  // namespace

tResultadoFiches pTraspasaFiches(clsOrigenInstalacion& origen, const QString& nn,
                                 const std::function<void(int, int)>& animales) {
    tResultadoFiches r;
    clsLogFiches log(nn);
    const QString base = S("Fiches") + nn;
    const QString fichero = origen.fFichero(base);
    const QString mostrado = fichero.isEmpty() ? QDir(origen.fCarpeta()).filePath(base + S(".mdb")) : fichero;
    // Returns a copy of `r` with the notices gathered so far, so an early exit is a single return
    // statement. `traspasada` is still false on this path.
    const auto fTermina = [&](const QString& texto) {
        r.error = texto;
        log.pEscribeLogFiches(texto);
        return r;
    };
    if (fichero.isEmpty()) log.pEscribeLogFiches(S("No existe el fichero ") + mostrado);

    // 3, 4. The source's counts.
    QString rutaOrigen, error;
    // Only text for the log. The queries that run are further down and name the attached file by
    // its alias.
    const QString consulta = S("Select Count(*) From ") + mostrado + S(".Ganado");
    if (fichero.isEmpty() || !origen.fPrepara(base, rutaOrigen, error))
        return fTermina(consulta + S("Hubo error en el fichero de ganado"));
    {
        clsConexionBD& sesion = gConFiches();
        clsAdjuntoLectura fuente(sesion, rutaOrigen);
        if (!fuente.fValido()) return fTermina(consulta + S("Hubo error en el fichero de ganado"));
        const QString a = fuente.fAlias();
        bool ok = false;
        const long censo = fCuenta(sesion, S("SELECT Count(*) FROM %1.Ganado").arg(a), ok);
        if (!ok) return fTermina(consulta + S("Hubo error en el fichero de ganado"));
        log.pPonCuenta(0, censo);
        struct Cuenta {
            int campo;
            const char* sql;
            const char* contexto;
        };
        static const Cuenta cuentas[] = {
            {1, "SELECT Count(*) FROM %1.Ganado WHERE Macho = 'M'", ". Consultando Ganado Machos. fichero "},
            {2, "SELECT Count(*) FROM %1.Ganado WHERE Macho = 'H'", ". Consultando Ganado Hembras. fichero "},
            {3, "SELECT Count(*) FROM %1.HistPrimaGana", ". Consultando HistPrimaGana. fichero "},
            {4, "SELECT Count(*) FROM %1.HistSacriGana", ". Consultando HistsacriGana. fichero "}};
        // Unlike the census count above, a count that fails here does not end the transfer: the
        // failure is logged, its place in the record stays unset and the next count is tried.
        for (const Cuenta& c : cuentas) {
            const long n = fCuenta(sesion, S(c.sql).arg(a), ok);
            if (ok) log.pPonCuenta(c.campo, n);
            else log.pEscribeLogFiches(fEvento(sesion.fUltimaDescripcion(), c.contexto, mostrado));
        }
    }

    // 5. The destination: never over a file that is there.
    const QString datos = fCarpetaDatos();
    const QString destino = fRutaDatos(datos, base + S(".db"));
    if (QFileInfo::exists(destino)) {
        r.avisos.pAnade(S("Ya existe la base de datos Fiches") + nn + S(".") + CR + S("Esta base de datos no se traspasará"),
                        S("ERROR"), Icono::Error);
        return fTermina(S("Ya existe la base de datos Fiches") + nn + S(". Esta base de datos no se traspasará"));
    }
    const QString temporal = QDir(datos).filePath(base + S(".db.importando"));
    pQuitaFichero(temporal);  // left by a transfer that did not end

    // 6, 7, 8, 9. The new file, on a connection of its own; what a pen period refuses is told
    // once the file's unit has ended.
    long machos = 0, hembras = 0, lineas = 0;
    clsAvisos periodos;
    {
        clsConexionBD nueva;
        if (!nueva.fCreaBD(temporal)) {
            const QString t = fEvento(nueva.fUltimaDescripcion(), ". Creando conexión . fichero ", mostrado);
            pQuitaFichero(temporal);
            return fTermina(t);
        }
        QString fallo;
        // Always answers false, so a step can be written as `step || fFalla(...)`. The description
        // is taken at once, before a later statement on the connection can replace it. `fallo`
        // cannot stay empty after a call, as the context is part of it.
        const auto fFalla = [&](const char* contexto) {
            fallo = fEvento(nueva.fUltimaDescripcion(), contexto, mostrado);
            return false;
        };
        bool ok = fCreaFicheroExplotacion(nueva, error) || (fallo = fEvento(error, ". Copiando Base de datos. fichero ", mostrado), false);
        if (ok) {
            // Attached before the unit opens and, being declared first, destroyed after it, so the
            // source is neither attached nor detached inside the unit's transaction.
            clsAdjuntoLectura fuente(nueva, rutaOrigen);
            ok = fuente.fValido() || fFalla(". Creando conexión . fichero ");
            const QString a = fuente.fAlias(), e = nueva.mEsquema();
            UnidadTrabajo unidad(nueva);
            ok = ok && (unidad.fValida() || fFalla(". Creando conexión . fichero "));
            // Copies only the columns both sides have: one that the source lacks is left to the
            // new table's default, and one that only the source has is dropped. With no column in
            // common the table is skipped, and that counts as success.
            const auto fCopia = [&](const char* tabla, const char* contexto) {
                const QStringList columnas = fColumnasComunes(nueva, e, a, S(tabla));
                if (columnas.isEmpty()) return true;
                const QString lista = columnas.join(S(", "));
                // an older file without the farm's code: its rows are the farm's
                if (!columnas.contains(S("IdExp"), Qt::CaseInsensitive))
                    return nueva.fEjecuta(S("INSERT INTO %1.%3 (%4, IdExp) SELECT %4, ? FROM %2.%3").arg(e, a, S(tabla), lista),
                                          {nn}) ||
                           fFalla(contexto);
                return nueva.fEjecuta(S("INSERT INTO %1.%3 (%4) SELECT %4 FROM %2.%3").arg(e, a, S(tabla), lista)) ||
                       fFalla(contexto);
            };
            ok = ok && fCopia("Ganado", ". Insertando datos Ganado. fichero ");
            ok = ok && (nueva.fEjecuta(fSqlLimpiaCenso()) || fFalla(". Updateando datos Ganado . fichero "));
            ok = ok && fCopia("HistPrimaGana", ". Insertando datos HistPrimaGana. fichero ");
            ok = ok && fCopia("HistSacriGana", ". Insertando datos HistSacriGana. fichero ");
            // the register book from the census: one entry line per animal on sheet 1
            QVector<QVector<QVariant>> censo;
            if (ok) {
                long todas = 0;
                // The rowid order decides the register numbers: the first card read gets 1. A
                // false answer without an error is an empty census and not a failure; the loop
                // below then makes no turn.
                ok = nueva.fDameMatriz(S("SELECT ") + fDeLaFicha().join(S(", ")) + S(" FROM Ganado ORDER BY rowid"), censo,
                                       todas) ||
                     nueva.fUltimoError() == 0 || fFalla(". Abriendo HistGana. fichero ");
            }
            const QString& insercion = fSqlLineaEntrada();
            const qsizetype kCodigo = fPosicionColumna(fDeLaFicha(), S("Codigo")),
                            kAlta = fPosicionColumna(fDeLaFicha(), S("FechaAlt")),
                            kLote = fPosicionColumna(fDeLaFicha(), S("NumLote"));
            const QString explotacion = QString::number(nn.toInt());
            const int total = int(censo.size());
            clsCorrales corral;
            corral.mExplo(nn);
            QSet<QString> vistos;
            vistos.reserve(total);
            for (int i = 0; ok && i < total; ++i) {
                const QVector<QVariant>& g = censo[i];
                QVariantList v(g.cbegin(), g.cend());
                // The last four values of the line. For the third card of farm "03" they are its
                // entry date once more, 3, "3" and "03": the book's farm number drops the leading
                // zero and IdExp keeps it.
                v << g[kAlta] << double(i + 1) << explotacion << nn;
                ok = nueva.fEjecutaEnCache(insercion, v) || fFalla(". Abriendo HistGana. fichero ");
                if (!ok) break;
                const QString codigo = g[kCodigo].toString().trimmed(), lote = g[kLote].toString().trimmed();
                const QString alta = fTextoFecha(fFechaDeValor(g[kAlta]));
                corral.mCodigo(codigo);
                corral.mLote(lote);
                corral.mFecAlta(alta);
                // the new file holds no period: an animal's first one opens straight away, a
                // code met again in the census goes the whole way
                bool hecho = false;
                // The code was trimmed above, so "A1 " and "A1" count as the same animal and the
                // second one takes this branch.
                if (vistos.contains(codigo))
                    hecho = corral.fActuLote(lote, codigo, alta, nueva, periodos);
                else {
                    vistos.insert(codigo);
                    hecho = corral.fAbrePrimerLote(lote, codigo, alta, nueva, periodos);
                }
                ok = hecho || fFalla(". Abriendo Corrales. fichero ");
                if (animales) animales(i + 1, total);
            }
            // 10. What the counters become, counted on the new file.
            if (ok && !fCuentaCensoPorSexo(nueva, nn, machos, hembras)) fFalla(". Error Buscando Machos Fiches");
            ok = ok && fallo.isEmpty();
            if (ok && !fCuentaLineasDesdeHoja(nueva, nn, 1, lineas)) fFalla(". No hay hojas mayor que la Nº 1, Fiches");
            ok = ok && fallo.isEmpty();
            r.animales = total;
            // The copied rows, the entry lines and the pen periods are confirmed together or
            // undone together; only the empty tables were confirmed earlier, in a unit of their
            // own.
            ok = ok && (unidad.fConfirma() || fFalla(". Grabando base de datos. fichero "));
            if (!ok) unidad.pAnula();
        }
        // Closed explicitly because the file is removed or renamed next, and Windows refuses both
        // while SQLite holds it open. The unit and the attachment have already ended with the
        // block above.
        nueva.pCierraBD();
        r.avisos.pAnade(periodos);
        if (!ok) {
            pQuitaFichero(temporal);
            return fTermina(fallo);
        }
    }
    r.lineas = lineas;

    // The counters of the farm, one unit, once the file is complete; then the file into place.
    const tContadoresLibro c = fCalculaContadoresLibro(1, lineas);
    QString texto = S("Regenerado los contdores sin errores, Fiches") + nn;
    {
        clsConexionBD& con = gConEmpresas();
        UnidadTrabajo unidad(con);
        bool ok = unidad.fValida() &&
                  con.fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = 1, TotalMachos = ?, TotalHembras = ? "
                                 "WHERE Id = ?"),
                               {double(machos), double(hembras), QString::number(nn.toInt())});
        const QString regenera =
            S("Error en fichero de Ganado Fichero ") + nn + CR + S("Deberá regenerar los contadores manualmente");
        if (!ok) {
            r.avisos.pAnade(regenera, S("ERROR"), Icono::Error);
            log.pEscribeLogFiches(S("Updateando Explotaciones Nº de Hoja, Fiches") + nn);
        }
        clsConexionBD& t = gConTablas();
        // Tried only when Explotaciones was updated, and the unit is confirmed only when both
        // updates went through. Otherwise it is undone and the text for the log changes, but the
        // function goes on: the finished file is still put into place and the user is told to
        // regenerate the counters by hand.
        const bool hojas = ok && t.fEjecuta(S("UPDATE %1 SET UltHoja = ?, NumLinea = ?, NumOrden = ?, NumMachos = 0, "
                                              "NumHembras = 0 WHERE Explotacion = ?")
                                                .arg(fTablaCalificada(t, S("ContadorHojas"))),
                                            {double(c.ultHoja), double(c.ultimaLinea), double(c.orden), nn});
        if (ok && !hojas) r.avisos.pAnade(S("No se ha podido actualizar los contadores de Hojas"), S("ERROR"), Icono::Error);
        if (hojas && !unidad.fConfirma()) ok = false;
        if (!ok || !hojas) {
            unidad.pAnula();
            r.avisos.pAnade(regenera, S("ERROR"), Icono::Error);
            texto = S("Updateando contadores Nº de Hoja, Fiches") + nn;
        }
    }
    log.pEscribeLogFiches(texto);
    // QFile::rename does not write over an existing file, so a destination that has appeared since
    // the check above makes this fail and is kept.
    if (!QFile::rename(temporal, destino)) {
        pQuitaFichero(temporal);
        return fTermina(S("No se ha podido dejar en su sitio la base de datos Fiches") + nn);
    }
    r.traspasada = true;
    log.pEscribeLogFiches(texto);
    return r;
}
