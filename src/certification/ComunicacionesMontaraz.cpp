/*
 * Turns movements of HistGana that have no line yet in LineCertiMontaraz into a numbered
 * communication: a header, a line per animal and a mark (FecCerti, NumReg) on the movement. The
 * kind letter steers it: A for entries, B for exits by destination, any other for deaths. The
 * caller gets its filter from fCondicionesComunicacion and passes it to fGeneraComunicacion;
 * fExportaComunicacion later writes the lines to a workbook and flags the header as sent. Deleting
 * a communication or one animal removes lines and marks together, which makes the animals eligible
 * again.
 */
#include "certification/ComunicacionesMontaraz.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include "certification/ConsultaCertificados.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/AnadeLibro.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
// An invalid date gives an empty text, so an export cell stays blank.
QString fDia(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
// The session's own format wins; the literal is the fallback when none is set.
QString fFormatoCantidad() {
    const QString f = gSesion().formatoCantidad;
    return f.isEmpty() ? S("###,##0") : f;
}
QVariant fFechaONula(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

}  // namespace

// Returns the SQL text and adds its bound values to valores. The two have to grow in step, as the
// placeholders are matched by position.
QString fCondicionesComunicacion(const clsCriteriosListado& c, QChar tipo, QVariantList& valores) {
    const bool alta = tipo == QLatin1Char('A');
    QString condiciones;
    for (int k : {0, 5, 10, 15, 20, 25, 39, 30, 33, 36}) {
        const clsGrupoCriterio* g = c.fGrupoDe(k);
        // A criterion the listing does not have is passed over.
        if (!g) continue;
        // the criteria of the other kind's movements put no condition
        if (alta && (k == 25 || k == 36)) continue;
        // Criterion 39 counts for entries only, the mirror of 25 and 36 above.
        if (!alta && k == 39) continue;
        QString columna = g->campo;
        // On exits, criteria 5 and 10 are turned to the exit side of the movement: destination and
        // exit cause in place of the group's own column.
        if (k == 5 && !alta) columna = S("HistGana.Destino");
        if (k == 10 && !alta) columna = S("HistGana.CausaBaja");
        QString condicion;
        c.pCondicionCriterio(k, g->n, columna, condicion, valores);
        condiciones += condicion;
    }
    return condiciones;
}

// Selects the pending movements and writes them as one communication in a single unit of work. The
// results go back through g; numero and lineas hold values only when the answer is Generada.
ResultadoComunicacion fGeneraComunicacion(tGeneracionComunicacion& g) {
    const QString farm = fExplo();
    const QChar tipo = g.tipo;
    const bool alta = tipo == QLatin1Char('A');
    g.numero.clear();
    g.lineas = 0;
    g.error.clear();

    QString codigoOficial;
    // The farm code passes through a number to drop leading zeros: "0007" looks for Id "7".
    gConEmpresas().fDameValor(S("SELECT Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                              {QString::number(farm.toInt())}, codigoOficial);
    codigoOficial = codigoOficial.trimmed();

    // The loop below reads these columns by position, 0 for the code up to 9 for the exit guide,
    // so a new column belongs at the end.
    QString sql = S("SELECT HistGana.Codigo, HistGana.Sexo, HistGana.Raza, Razas.Nombre, HistGana.FecNac, "
                    "HistGana.GuiaAlta, HistGana.FechaAlta, HistGana.PesoCompra, HistGana.FechaBaja, HistGana.GuiaBaja "
                    "FROM HistGana ");
    // Values are added in the order of their question marks: farm, the kind (exits and deaths
    // only), the caller's criteria, the sex. Moving a piece of the SQL means moving its value too.
    QVariantList valores;
    // The inner joins also filter: an entry counts only while the animal is in the census, and an
    // exit of kind B needs a destination known in Procedencias. Deaths get no such join.
    if (alta)
        sql += S("INNER JOIN Ganado ON Ganado.Codigo = HistGana.Codigo AND Ganado.IdExp = HistGana.IdExp ");
    else if (tipo == QLatin1Char('B'))
        sql += S("INNER JOIN Procedencias ON Procedencias.Codigo = HistGana.Destino ");
    // A left join, so an animal whose breed code is not in Razas still goes out; the line then
    // carries the code itself.
    sql += S("LEFT JOIN Razas ON Razas.Codigo = HistGana.Raza WHERE HistGana.Codigo <> '' AND HistGana.IdExp = ? AND ") +
           fCondicionAltaBaja(S("HistGana.Alta_Baja"), alta) + S(" ");
    valores << farm;
    if (tipo == QLatin1Char('B')) sql += S("AND Procedencias.seCertifica = 'N' ");
    // For an entry, a line of any kind rules the animal out. For exits and deaths only a line of
    // the same kind does: an animal already sent as A can still go as B.
    sql += S("AND NOT EXISTS (SELECT 1 FROM LineCertiMontaraz WHERE LineCertiMontaraz.Codigo = HistGana.Codigo AND "
             "LineCertiMontaraz.IdExp = HistGana.IdExp");
    if (!alta) {
        sql += S(" AND LineCertiMontaraz.AltaBaja = ?");
        valores << QString(tipo);
    }
    sql += S(")");
    // Joined on as it comes, so the caller's text has to bring its own leading AND.
    sql += g.condiciones;
    valores << g.valores;
    if (!g.sexo.isEmpty()) {
        sql += S(" AND HistGana.Sexo = ?");
        valores << g.sexo;
    }

    clsConexionBD& con = gConFiches();
    ResultadoComunicacion r = ResultadoComunicacion::Fallo;
    {
        UnidadTrabajo unidad(con);
        // This early return is possible because the transaction has not been marked yet; after the
        // mark the code goes through the lambda and the common ending.
        if (!unidad.fValida()) {
            g.error = fTextoErrorBD(ErrorBD::Bloqueado, con.fUltimaDescripcion());
            return r;
        }
        pMarcaTransaccion(true);
        const auto falla = [&] {
            g.error = con.fUltimaDescripcion();
            if (g.error.isEmpty()) g.error = fTextoErrorBD(con.fUltimoError());
            return ResultadoComunicacion::Fallo;
        };
        const auto genera = [&]() -> ResultadoComunicacion {
            // the number first: it locks the farm's communications, so a second writer selects
            // only what this one leaves
            qint64 siguiente = 0;
            if (!fSiguienteMayorNumerico(con, S("CabeCertiMontaraz"), S("NumRegistro"), S("IdExp = ?"), {farm},
                                         siguiente))
                return falla();
            QVector<QVector<QVariant>> filas;
            long n = 0;
            if (!con.fDameMatriz(sql, valores, filas, n) && con.fUltimoError() != 0) return falla();
            // Nothing has been written at this point, so the number drawn is not used up: it comes
            // from the stored headers and the next attempt gets it again.
            if (filas.isEmpty()) return ResultadoComunicacion::SinDatos;
            const QString numero = QStringLiteral("%1").arg(siguiente, 5, 10, QLatin1Char('0'));
            const QDate hoy = QDate::currentDate();
            // The header starts as not sent ('N'); the export changes it to 'S'.
            if (!con.fEjecuta(S("INSERT INTO CabeCertiMontaraz (Fecha, NumRegistro, AltaBaja, Enviado, IdExp) VALUES "
                                "(?, ?, ?, 'N', ?)"),
                              {hoy, numero, QString(tipo), farm}))
                return falla();
            // Entries carry no reason. The other two kinds get a fixed word.
            const QString motivo = alta ? QString() : tipo == QLatin1Char('B') ? S("DESCLAS") : S("MUERTE");
            const int total = int(filas.size());
            QSet<QString> escritos;
            for (int i = 0; i < total; ++i) {
                if (g.progreso) g.progreso(i, total);
                const QVector<QVariant>& f = filas[i];
                // Codes are compared in upper case. With five rows, two of them for one animal,
                // the progress runs to 5 while g.lineas ends at 4.
                const QString codigo = f.value(0).toString().trimmed();
                // an animal with two lines of the kind goes once
                if (escritos.contains(codigo.toUpper())) continue;
                escritos.insert(codigo.toUpper());
                // The line stores the sex as a digit: "1" for M, "2" for any other value.
                const QString sexo = f.value(1).toString().trimmed().toUpper() == S("M") ? S("1") : S("2");
                const QString raza = f.value(3).isNull() ? f.value(2).toString().trimmed() : f.value(3).toString().trimmed();
                // The line and the mark go together, or the whole communication fails. The exit
                // weight is a fixed 0 in the SQL, and entries leave exit date and exit guide
                // blank. The UPDATE marks the animal's rows of this kind under this farm, which
                // covers a second row skipped above.
                if (!con.fEjecutaEnCache(
                        S("INSERT INTO LineCertiMontaraz (Fecha, NumRegistro, Codigo, Guia, FecAlta, CodExplota, Sexo, "
                          "FechaNac, PesoEnt, FechaSalida, PesoSali, Motivo, Raza, AltaBaja, GuiaBaja, IdExp) VALUES "
                          "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)"),
                        {hoy, numero, codigo, f.value(5).toString().trimmed().left(20), fFechaONula(fFechaDeValor(f.value(6))),
                         codigoOficial.left(20), sexo, fFechaONula(fFechaDeValor(f.value(4))), f.value(7).toDouble(),
                         alta ? QVariant() : fFechaONula(fFechaDeValor(f.value(8))), motivo, raza.left(40), QString(tipo),
                         alta ? QString() : f.value(9).toString().trimmed().left(20), farm}) ||
                    !con.fEjecutaEnCache(S("UPDATE HistGana SET FecCerti = ?, NumReg = ? WHERE Codigo = ? AND IdExp = ? AND ") +
                                             fCondicionAltaBaja(S("Alta_Baja"), tipo == QLatin1Char('A')),
                                         {hoy, numero, codigo, farm}))
                    return falla();
                ++g.lineas;
            }
            if (g.progreso) g.progreso(total, total);
            g.numero = numero;
            return ResultadoComunicacion::Generada;
        };
        r = genera();
        // A failed commit turns the result into Fallo, so the number and count already set inside
        // the lambda are cleared below.
        if (r == ResultadoComunicacion::Generada && !unidad.fConfirma()) r = falla();
        if (r != ResultadoComunicacion::Generada) {
            // Also runs for SinDatos, where there is nothing to undo but the lock on the numbering
            // has to go.
            unidad.pAnula();
            if (r == ResultadoComunicacion::Fallo) {
                g.numero.clear();
                g.lineas = 0;
            }
        }
        pMarcaTransaccion(false);
    }
    return r;
}

bool fCabecerasComunicacion(QChar tipo, const QString& enviado, QVector<tCabeceraComunicacion>& cabeceras,
                            QString* error) {
    cabeceras.clear();
    QString sql = S("SELECT Fecha, NumRegistro, Enviado, AltaBaja FROM CabeCertiMontaraz WHERE AltaBaja = ? AND IdExp = ?");
    QVariantList v{QString(tipo), fExplo()};
    // An empty enviado lists sent and unsent headers alike.
    if (!enviado.isEmpty()) {
        sql += S(" AND Enviado = ?");
        v << enviado;
    }
    sql += S(" ORDER BY Fecha, NumRegistro");
    const bool ok = gConFiches().fLeeFilas(sql, v, [&](const clsFilaLeida& f) {
        tCabeceraComunicacion c;
        c.fecha = f.fFecha(0);
        c.numero = f.fTexto(1).trimmed();
        c.enviado = f.fTexto(2).trimmed();
        { const QString t = f.fTexto(3).trimmed(); c.tipo = t.isEmpty() ? QChar() : t.at(0); }
        cabeceras << c;
        return true;
    });
    // After a failure the list may hold the rows read before it, so it counts only when the answer
    // is true.
    if (!ok && error) *error = fTextoErrorConexion(gConFiches());
    return ok;
}

bool fLineasComunicacion(const QString& numero, QVector<tLineaComunicacion>& lineas, QString* error) {
    lineas.clear();
    const bool ok = gConFiches().fLeeFilas(
        S("SELECT Fecha, NumRegistro, Codigo, Guia, FecAlta, CodExplota, Sexo, FechaNac, PesoEnt, FechaSalida, PesoSali, "
          "Motivo, Raza, AltaBaja, GuiaBaja FROM LineCertiMontaraz WHERE NumRegistro = ? AND IdExp = ? ORDER BY Codigo"),
        {numero, fExplo()}, [&](const clsFilaLeida& f) {
            // Filled by position: the SELECT, these indexes and the fields of tLineaComunicacion
            // have to keep one order. Weights are read as text, and one that is not a number
            // becomes 0.
            lineas << tLineaComunicacion{f.fFecha(0), f.fTexto(1).trimmed(), f.fTexto(2).trimmed(),
                                         f.fTexto(3).trimmed(), f.fFecha(4), f.fTexto(5).trimmed(),
                                         f.fTexto(6).trimmed(), f.fFecha(7), f.fTexto(8).toDouble(),
                                         f.fFecha(9), f.fTexto(10).toDouble(), f.fTexto(11).trimmed(),
                                         f.fTexto(12).trimmed(), f.fTexto(13).trimmed(), f.fTexto(14).trimmed()};
            return true;
        });
    if (!ok && error) *error = fTextoErrorConexion(gConFiches());
    return ok;
}


bool fBorraComunicacion(const QString& numero) {
    const QString farm = fExplo();
    return fEnUnidadCerti([&](clsConexionBD& con) {
        QString tipo;
        // a kind that cannot be read deletes nothing: the marks of the wrong lines would be cleared
        if (!con.fDameValor(S("SELECT AltaBaja FROM CabeCertiMontaraz WHERE NumRegistro = ? AND IdExp = ?"),
                            {numero, farm}, tipo) &&
            con.fUltimoError() != 0)
            return false;
        // Chooses which side of HistGana has its marks cleared.
        const bool entradas = tipo.trimmed().toUpper() == S("A");
        // The order matters: the UPDATE finds its animals through LineCertiMontaraz, so the lines
        // go last. Deleted earlier, they would leave the subquery empty and the marks in place.
        return con.fEjecuta(S("DELETE FROM CabeCertiMontaraz WHERE NumRegistro = ? AND IdExp = ?"), {numero, farm}) &&
               con.fEjecuta(S("UPDATE HistGana SET CausaCerti = '', FecCerti = NULL, NumReg = '' WHERE IdExp = ? AND "
                              "NumReg = ? AND ") +
                                fCondicionAltaBaja(S("Alta_Baja"), entradas) +
                                S(" AND Codigo IN (SELECT Codigo FROM LineCertiMontaraz WHERE NumRegistro = ? AND IdExp = ?)"),
                            {farm, numero, numero, farm}) &&
               con.fEjecuta(S("DELETE FROM LineCertiMontaraz WHERE NumRegistro = ? AND IdExp = ?"), {numero, farm});
    });
}

// Takes one animal out and clears its mark. The match on NumReg keeps marks of other
// communications of the same animal. The header stays, even when its last line goes.
bool fQuitaCrotalComunicacion(const QString& numero, const QString& codigo) {
    const QString farm = fExplo();
    return fEnUnidadCerti([&](clsConexionBD& con) {
        return con.fEjecuta(S("DELETE FROM LineCertiMontaraz WHERE NumRegistro = ? AND Codigo = ? AND IdExp = ?"),
                            {numero, codigo, farm}) &&
               con.fEjecuta(S("UPDATE HistGana SET CausaCerti = '', FecCerti = NULL, NumReg = '' WHERE Codigo = ? AND "
                              "IdExp = ? AND NumReg = ?"),
                            {codigo, farm, numero});
    });
}

bool fFilasExportacion(const QString& numero, QVector<QVector<QVariant>>& filas, QString& error) {
    filas.clear();
    QHash<QString, QString> paises;
    // the countries unread would send every animal under its tag's letters
    if (!gConTablas().fLeeFilas(S("SELECT Codigo, Nombre FROM Paises"), {}, [&](const clsFilaLeida& f) {
            paises.insert(f.fTexto(0).trimmed().toUpper(), f.fTexto(1).trimmed());
            return true;
        })) {
        error = gConTablas().fUltimaDescripcion();
        // A failed read may come without a description; the caller still needs something to show.
        if (error.isEmpty()) error = S("No se pudo leer la tabla Paises");
        return false;
    }
    QVector<tLineaComunicacion> lineas;
    if (!fLineasComunicacion(numero, lineas)) {
        error = gConFiches().fUltimaDescripcion();
        return false;
    }
    const QString formato = fFormatoCantidad();
    for (const tLineaComunicacion& l : lineas) {
        // A line without a code has no animal to report and gives no row.
        if (l.codigo.isEmpty()) continue;
        const QString prefijo = l.codigo.left(2);
        // The first two characters of the code name the country: "ES0123" looks up "ES" and gives
        // its name from Paises, or "ES" itself when the table lacks it.
        const QString pais = paises.value(prefijo.toUpper(), prefijo);
        // Fourteen cells in the order of the sheet; the tenth is left empty on purpose of
        // position, so the cells after it keep their columns. Dates and weights go in already
        // formatted.
        filas.push_back({l.codigo, l.sexo, l.raza, fDia(l.fechaNac), pais, l.codExplota, l.guia, fDia(l.fecAlta),
                         fFormatoNumero(l.pesoEnt, formato), QString(), l.guiaBaja, fDia(l.fechaSalida),
                         fFormatoNumero(l.pesoSali, formato), l.motivo});
    }
    return true;
}

// Three steps in a fixed order: read the rows, write the workbook, flag the header. A failure in
// one keeps the next from running.
ResultadoExportacion fExportaComunicacion(const QString& numero, const QString& ruta, bool borra, QString& error) {
    QVector<QVector<QVariant>> filas;
    if (!fFilasExportacion(numero, filas, error)) return ResultadoExportacion::Fallo;
    // With no rows, neither the workbook nor the sent flag is touched.
    if (filas.isEmpty()) return ResultadoExportacion::SinLineas;
    tOpcionesAnadeLibro opciones;
    // Only on request is this sheet named to be emptied first.
    if (borra) opciones.vaciaAntes = S("HOJA 1");
    if (!fAnadeFilasLibro(ruta, filas, &error, opciones)) return ResultadoExportacion::Fallo;
    // sent only once the workbook holds every row
    const bool ok = fEnUnidadCerti([&](clsConexionBD& con) {
        return con.fEjecuta(S("UPDATE CabeCertiMontaraz SET Enviado = 'S' WHERE NumRegistro = ? AND IdExp = ?"),
                            {numero, fExplo()});
    });
    // The workbook is not undone here: its rows are already written when Fallo comes back, while
    // the header still counts as not sent.
    if (!ok) {
        error = gConFiches().fUltimaDescripcion();
        return ResultadoExportacion::Fallo;
    }
    return ResultadoExportacion::Exportada;
}
