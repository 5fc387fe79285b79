/*
 * Renumbers the open sheets of a farm's register book, closes them for good, prints them and
 * answers questions about them. fGenera copies the open lines of HistGana in book order into
 * TempOrden with new sheet, line, register and sex totals, puts them back in place of the old
 * ones, and then refreshes the sheet references in exit lines and in the census. The numbering
 * itself is done by one SQL statement on PostgreSQL and by a row-by-row walk otherwise, and both
 * must give the same result. fActualizacionDefinitiva later moves the first open sheet forward and
 * stores the totals from which the next generation starts.
 */
#include "herd/LibroExplotacion.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "book/LineaHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "book/ServiciosLibro.h"
#include "platform/TextoFuente.h"

namespace {

const QChar CR = QLatin1Char('\r');

// A message for the window to show once the work has ended.
clsDialogo fAviso(const QString& mensaje, const QString& titulo, int icono) {
    return {.mensaje = mensaje, .titulo = titulo, .icono = icono};
}
clsDialogo fFalloGeneral() { return fAviso(S("Error al procesar las hojas de Censo. "), S("ERROR"), Icono::Error); }
// The database's error, as pMensajeErrorBD shows it.
clsDialogo fAvisoErrorBD(long numero, const QString& descripcion) {
    clsDialogo d = fAviso(fTextoErrorBD(numero, descripcion), S("ERROR"), Icono::Error);
    d.botones = Boton::No;
    return d;
}

// Key of HistGana, TempOrden, Ganado and ContadorHojas; Explotaciones is read with fIdExplotacion
// of this code instead.
QString fCodigoTrabajo() { return fCodigoFicheroExplotacion(gConfiguracion().Explotacion.trimmed()); }

// For numbers written into the text of a statement or a report formula, where they cannot be bound
// as values.
QString N(double v) { return clsConexionBD::fNumeroSQL(v); }

// The order of the lines in the book: date, entries before exits, entry guide joined with the
// ear tag, exit guide, ear tag; ties keep the order of their old register numbers. Texts
// compare without case and byte by byte on both back-ends, nulls first.
QString fOrdenLibro(MotorBD motor, const QString& a = QString()) {
    // PostgreSQL sorts nulls last by default and text by the database's collation, so both are
    // spelled out to match the NOCASE order of the other branch. A null guide or ear tag makes the
    // joined key null, which sorts first. The prefix `a` qualifies the columns: with h. the list
    // begins with h.Fecha.
    if (motor == MotorBD::PostgreSQL) {
        auto t = [&](const QString& e) { return S("lower((%1)::text) COLLATE \"C\" NULLS FIRST").arg(e); };
        return S("%1Fecha NULLS FIRST, %2, %3, %4, %5, %1NumRegis")
            .arg(a, t(a + S("Alta_Baja")), t(a + S("GuiaAlta || ") + a + S("Codigo")), t(a + S("GuiaBaja")),
                 t(a + S("Codigo")));
    }
    return S("%1Fecha, %1Alta_Baja COLLATE NOCASE, (%1GuiaAlta || %1Codigo) COLLATE NOCASE, "
             "%1GuiaBaja COLLATE NOCASE, %1Codigo COLLATE NOCASE, %1NumRegis")
        .arg(a);
}

QStringList fListaColumnas() {
    QStringList l = fColumnasLibro().split(QLatin1Char(','));
    // The names are compared exactly further on, so a space left beside a comma would keep a
    // column from being recognised and it would be copied with its old number.
    for (QString& c : l) c = c.trimmed();
    return l;
}

// The sex totals of one line: +1 for an entry of that sex, -1 for any other line of it.
void pSumaSexo(const QString& altaBaja, const QString& sexo, double& machos, double& hembras) {
    const double d = altaBaja.trimmed().toUpper() == QLatin1String("A") ? 1 : -1;
    const QString s = sexo.trimmed().toUpper();
    // A line whose sex is neither M nor H changes neither total, though it still takes up a line
    // and a register number.
    if (s == QLatin1String("M")) machos += d;
    else if (s == QLatin1String("H")) hembras += d;
}

}  // namespace

bool fLeeCabeceraLibro(tCabeceraLibro& c, QString& error) {
    error.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConEmpresas().fDameMatriz(
            S("SELECT UltimoNumeroPagina, TotalMachos, TotalHembras FROM Explotaciones WHERE Id = ?"),
            {fIdExplotacion(fCodigoTrabajo())}, m, n) ||
        m.isEmpty()) {
        error = S("Error en fichero de Explotaciones");
        return false;
    }
    // The header is filled just after a good read; on failure the caller's values stay as they
    // were.
    c.hoja = m[0].value(0).toDouble();
    c.totalMachos = m[0].value(1).toDouble();
    c.totalHembras = m[0].value(2).toDouble();
    return true;
}

// The farm code is taken once, here, so the whole generation works on the same farm even if the
// configuration changes later. The progress call may be empty.
clsGeneraLibro::clsGeneraLibro(double hojaInicial, tProgresoLibro progreso)
    : m_s0(hojaInicial), m_progreso(std::move(progreso)), m_idExp(fCodigoTrabajo()) {}

// The steps depend on their order: opening numbers and totals are read under the lock, the lines
// are numbered into TempOrden, the book's open sheets are replaced from it, and after that the
// sheet references are looked up in the renumbered book. A return before fConfirma leaves the unit
// unconfirmed.
clsGeneraLibro::Resultado clsGeneraLibro::fGenera() {
    m_avisos.clear();
    clsConexionBD& fiches = gConFiches();
    const QString id = fIdExplotacion(m_idExp);

    // The sex the book may hold: a warning, not a stop.
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConEmpresas().fDameMatriz(S("SELECT TipoLibro FROM Explotaciones WHERE Id = ?"), {id}, m, n) ||
        m.isEmpty()) {
        m_avisos << fAviso(S("Debe Definir el Sexo de la Explotación en su ficha correspondiente."),
               S("Elección Tipo Libro en Explotación"), Icono::Aviso);
        // Leaves before the unit opens, so the book is untouched.
        return Resultado::SinTipoLibro;
    }
    const QString tipo = m[0].value(0).toString().trimmed().toUpper();
    if (tipo == QLatin1String("M") || tipo == QLatin1String("H")) {
        if (fiches.fExiste(S("SELECT Codigo FROM HistGana WHERE IdExp = ? AND Sexo <> ?"), {m_idExp, tipo}))
            m_avisos << fAviso(S("El libro contiene algún Código distinto a ") +
                       (tipo == QLatin1String("M") ? S("Machos") : S("Hembras")) + CR +
                       S("Tenga en cuenta que este libro es erróneo."),
                   S("LIBRO ERRÓNEO"), Icono::Error);
    }

    // From here on one unit: nobody else writes the farm's book until it commits.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    // Declared after retenidos so that it is destroyed first: the commit or rollback is over
    // before the held messages are released.
    UnidadTrabajo unidad(fiches);
    if (!unidad.fValida()) {
        m_avisos << fAvisoErrorBD(fiches.fUltimoError(), fiches.fUltimaDescripcion());
        return Resultado::Fallo;
    }
    // Locked before the first register and the carried totals are read, because the numbering is
    // worked out from them and a line written in between would be missed.
    if (!fBloqueaFichero(fiches, fiches.mEsquema())) {
        m_avisos << fAvisoErrorBD(fiches.fUltimoError(), fiches.fUltimaDescripcion());
        return Resultado::Fallo;
    }

    // First register number of the open sheets.
    QVariant r0;
    if (!fiches.fDameValorV(S("SELECT MIN(NumRegis) FROM HistGana WHERE IdExp = ? AND NumHoja >= ?"),
                            {m_idExp, m_s0}, r0)) {
        m_avisos << fFalloGeneral();
        return Resultado::Fallo;
    }
    if (r0.isNull()) {
        m_avisos << fAviso(S("Error en Fichero de Histórico de Ganado") + CR + S("Hoja ") + N(m_s0) + S(" sin Datos."),
               S("LIBRO ERRÓNEO"), Icono::Error);
        return Resultado::SinDatos;
    }
    // The new numbering starts again at the lowest register of the open sheets. If they began at
    // 301, the first line in the new order gets 301, whichever animal it belongs to.
    m_r0 = r0.toDouble();

    // The totals carried into the first open sheet, the farm's counter row held meanwhile.
    QVector<QVector<QVariant>> contadores;
    // Without a counter row both totals start at 0 and the generation goes on; a row held by
    // another user stops it, since its totals may be about to change.
    m_machos = m_hembras = 0;
    if (fLeeBloqueando(gConTablas(), S("SELECT NumMachos, NumHembras FROM ContadorHojas WHERE Explotacion = ?"),
                       {m_idExp}, contadores) &&
        !contadores.isEmpty()) {
        m_machos = contadores[0].value(0).toDouble();
        m_hembras = contadores[0].value(1).toDouble();
    } else if (gConTablas().fUltimoError() == ErrorBD::Bloqueado) {
        m_avisos << fAvisoErrorBD(ErrorBD::Bloqueado, gConTablas().fUltimaDescripcion());
        return Resultado::Fallo;
    }

    // TempOrden may still hold the farm's rows from an earlier run, and they would be put into the
    // book along with the new ones. NumUltHoj goes back to 0 so that exit lines whose entry is not
    // found later do not keep an old sheet.
    if (!fiches.fEjecuta(S("DELETE FROM TempOrden WHERE IdExp = ?"), {m_idExp}) ||
        !fiches.fEjecuta(S("UPDATE HistGana SET NumUltHoj = 0 WHERE IdExp = ? AND NumHoja >= ?"), {m_idExp, m_s0})) {
        m_avisos << fFalloGeneral();
        return Resultado::Fallo;
    }

    // The server numbers the open sheets too, in one statement, rather than the whole book from its
    // first sheet: the sheets closed by a final update were printed and signed and keep their
    // numbers, and the final update closes sheets on both back-ends alike.
    const bool numerado = fiches.fMotor() == MotorBD::PostgreSQL ? GeneraLibroCCMSQL() : fNumeraRecorriendo();
    if (!numerado) {
        m_avisos << fFalloGeneral();
        return Resultado::Fallo;
    }
    // This step and the next keep their own notices, so no general one is added for them.
    if (!fReemplazaHojas()) return Resultado::Fallo;
    bool ok = false;
    pAsignaHojaEntrada(ok);
    if (!ok) return Resultado::Fallo;
    // The last sheet is counted after the lines are back in HistGana, and its update is part of
    // the same unit.
    if (!fRecuentaUltimaHoja(m_idExp) || !unidad.fConfirma()) {
        m_avisos << fFalloGeneral();
        return Resultado::Fallo;
    }
    if (m_progreso) m_progreso(0, 1, QString());
    return Resultado::Generado;
}

bool clsGeneraLibro::fNumeraRecorriendo() {
    clsConexionBD& fiches = gConFiches();
    const MotorBD motor = fiches.fMotor();
    const QStringList columnas = fListaColumnas();
    QString marcas;
    // One placeholder for each column of the book, in the same order as the insert's column list.
    for (int i = 0; i < columnas.size(); ++i) marcas += i ? S(", ?") : S("?");

    QVariant total;
    fiches.fDameValorV(S("SELECT COUNT(*) FROM HistGana WHERE IdExp = ? AND NumHoja >= ?"), {m_idExp, m_s0}, total);
    // At least 1, so the progress call is not given a maximum of 0.
    const int maximo = qMax(1, total.toInt());
    QVector<QVariant> primera;
    bool hay = false;
    // Tried before the copy starts, so that a work table that cannot be read gets its own message.
    if (!fiches.fPrimeraFila(S("SELECT COUNT(*) FROM TempOrden WHERE IdExp = ?"), {m_idExp}, primera, hay)) {
        m_avisos << fAviso(S("Ha ocurrido un error al abrir el temporal") + CR + S("Cosulte con su proveedor"),
               S("LIBRO ERRÓNEO"), Icono::Error);
        return false;
    }
    if (m_progreso) m_progreso(0, maximo, S("Procesando Temporal"));

    // The counter i is the line within the sheet and goes back to 0, while hechas counts the lines
    // of the whole run for the progress.
    int i = 0, hechas = 0;
    m_hoja = m_s0;
    m_registro = m_r0;
    // Each line read in the book's order is copied into the work table with its new numbering.
    const bool ok = fiches.fCopiaFilas(
        S("SELECT %1 FROM HistGana WHERE IdExp = ? AND NumHoja >= ? ORDER BY %2").arg(fColumnasLibro(), fOrdenLibro(motor)),
        {m_idExp, m_s0}, S("INSERT INTO TempOrden (%1) VALUES (%2)").arg(fColumnasLibro(), marcas),
        [&](clsFilaCopia& fila) {
            ++i;
            // RellenaTemp works on the current row through this member; it is cleared straight
            // after the call because the row belongs to the copy and must not be used outside this
            // function.
            m_fila = &fila;
            m_linea = i;
            bool bien = false;
            RellenaTemp(bien);
            m_fila = nullptr;
            if (!bien) return false;
            if (i == kLineasPorHoja) {
                i = 0;
                m_hoja += 1;
            }
            m_registro += 1;
            ++hechas;
            // Reported every 200 lines and at the last one, to keep the window's updates from
            // slowing the copy.
            if (m_progreso && (hechas % 200 == 0 || hechas == maximo))
                m_progreso(hechas, maximo, S("PROCENSANDO TEMPORAL ") + N(m_registro));
            return true;
        });
    return ok;
}

void clsGeneraLibro::RellenaTemp(bool& ok) {
    ok = false;
    if (!m_fila) return;
    // The positions are looked up once and kept for later rows. They rely on fColumnasLibro
    // holding these names and on the copied rows having that same column order.
    static const QStringList columnas = fListaColumnas();
    static const int cHoja = columnas.indexOf(S("NumHoja")), cLinea = columnas.indexOf(S("NumLinea")),
                     cRegis = columnas.indexOf(S("NumRegis")), cMachos = columnas.indexOf(S("Machos")),
                     cHembras = columnas.indexOf(S("Hembras")), cCodigo = columnas.indexOf(S("Codigo")),
                     cAltaBaja = columnas.indexOf(S("Alta_Baja")), cSexo = columnas.indexOf(S("Sexo"));
    clsConexionBD& fiches = gConFiches();
    // Run for each line in book order, so an animal with several open lines ends with the sheet of
    // its last one, as the single UPDATE in GeneraLibroCCMSQL gives.
    if (!fiches.fSentencia(S("UPDATE Ganado SET NumHojCens = ? WHERE Codigo = ? AND IdExp = ?"),
                           {m_hoja, m_fila->fTexto(cCodigo).trimmed(), m_idExp}))
        return;
    // Added before the totals are stored, so a line's totals include its own movement: with 20
    // males carried in, a first line that is a male entry stores 21.
    pSumaSexo(m_fila->fTexto(cAltaBaja), m_fila->fTexto(cSexo), m_machos, m_hembras);
    m_fila->pFijaNumero(cHoja, m_hoja);
    m_fila->pFijaNumero(cLinea, m_linea);
    m_fila->pFijaNumero(cRegis, m_registro);
    m_fila->pFijaNumero(cMachos, m_machos);
    m_fila->pFijaNumero(cHembras, m_hembras);
    ok = true;
}

// The same numbering as the walk, in one statement (window functions).
bool clsGeneraLibro::GeneraLibroCCMSQL() {
    clsConexionBD& fiches = gConFiches();
    if (m_progreso) m_progreso(0, 1, S("Procesando libro, espere un momento por favor......"));
    QStringList lista;
    for (const QString& c : fListaColumnas()) {
        if (c == QLatin1String("NumHoja")) lista << S("%1 + (x.n - 1) / %2").arg(N(m_s0)).arg(kLineasPorHoja);
        else if (c == QLatin1String("NumLinea")) lista << S("(x.n - 1) % %1 + 1").arg(kLineasPorHoja);
        else if (c == QLatin1String("NumRegis")) lista << S("%1 + x.n - 1").arg(N(m_r0));
        else if (c == QLatin1String("Machos")) lista << S("%1 + x.dm").arg(N(m_machos));
        else if (c == QLatin1String("Hembras")) lista << S("%1 + x.dh").arg(N(m_hembras));
        else lista << S("x.") + c;
    }
    // Running sum for one sex with the signs of pSumaSexo: +1 for an entry, -1 for any other kind,
    // 0 for the other sex. A change to one of the two has to be made in the other.
    auto delta = [](const char* sexo) {
        return S("SUM(CASE WHEN upper(trim(h.Sexo)) = '%1' THEN CASE WHEN upper(trim(h.Alta_Baja)) = 'A' THEN 1 "
                 "ELSE -1 END ELSE 0 END) OVER w")
            .arg(QLatin1String(sexo));
    };
    // The ROWS frame makes the sums advance line by line. The default frame of an ordered window
    // would give lines that tie in the order the same total, counting them together. The order
    // needs the prefix h. because HistGana has that alias inside the subquery.
    const QString sql =
        S("INSERT INTO TempOrden (%1) SELECT %2 FROM (SELECT h.*, ROW_NUMBER() OVER w AS n, %3 AS dm, %4 AS dh "
          "FROM HistGana h WHERE h.IdExp = ? AND h.NumHoja >= ? "
          "WINDOW w AS (ORDER BY %5 ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)) x")
            .arg(fColumnasLibro(), lista.join(S(", ")), delta("M"), delta("H"),
                 fOrdenLibro(fiches.fMotor(), S("h.")));
    if (!fiches.fEjecuta(sql, {m_idExp, m_s0})) return false;
    // Each census row of a code: the sheet of that code's last line in the new order.
    return fiches.fEjecuta(S("UPDATE Ganado SET NumHojCens = (SELECT t.NumHoja FROM TempOrden t WHERE t.IdExp = ? "
                             "AND t.Codigo = Ganado.Codigo ORDER BY t.NumRegis DESC LIMIT 1) WHERE IdExp = ? AND "
                             "EXISTS (SELECT 1 FROM TempOrden t WHERE t.IdExp = ? AND t.Codigo = Ganado.Codigo)"),
                           {m_idExp, m_idExp, m_idExp});
}

// Relies on TempOrden holding a copy of every open line, since the originals are deleted first.
// The DELETE uses the same farm and first sheet as the numbering queries; a wider condition here
// would remove lines that were not copied. If the insert fails, the unconfirmed unit brings the
// deleted lines back.
bool clsGeneraLibro::fReemplazaHojas() {
    clsConexionBD& fiches = gConFiches();
    if (!fiches.fEjecuta(S("DELETE FROM HistGana WHERE NumHoja >= ? AND IdExp = ?"), {m_s0, m_idExp})) {
        m_avisos << fAviso(S("Error en Fichero de Histórico de Ganado"), S("ATENCIÓN"), Icono::Error);
        return false;
    }
    if (!fiches.fEjecuta(S("INSERT INTO HistGana (%1) SELECT %1 FROM TempOrden WHERE IdExp = ?").arg(fColumnasLibro()),
                         {m_idExp})) {
        m_avisos << fFalloGeneral();
        return false;
    }
    return true;
}

void clsGeneraLibro::pAsignaHojaEntrada(bool& ok) {
    clsConexionBD& fiches = gConFiches();
    ok = false;
    if (m_progreso) m_progreso(0, 1, S("Cargando Datos"));
    // Exit lines of the open sheets: the sheet of the animal's entry on that guide, any sheet.
    if (!fiches.fEjecuta(S("UPDATE HistGana SET NumUltHoj = (SELECT MIN(e.NumHoja) FROM HistGana e WHERE "
                           "e.IdExp = HistGana.IdExp AND e.Codigo = HistGana.Codigo AND e.Alta_Baja = 'A' AND "
                           "e.GuiaAlta = HistGana.GuiaAlta) WHERE IdExp = ? AND NumHoja >= ? AND Alta_Baja = 'B' "
                           "AND EXISTS (SELECT 1 FROM HistGana e WHERE e.IdExp = HistGana.IdExp AND "
                           "e.Codigo = HistGana.Codigo AND e.Alta_Baja = 'A' AND e.GuiaAlta = HistGana.GuiaAlta)"),
                         {m_idExp, m_s0})) {
        m_avisos << fAviso(S("Error en Fichero de Historico"), S("ERROR"), Icono::Error);
        m_avisos << fFalloGeneral();
        return;
    }
    if (m_progreso) m_progreso(0, 1, S("Cargando Nº Hoja"));
    // Census animals that entered on the open sheets: the sheet of their line on that guide.
    if (!fAsignaHojaCenso(fiches, m_idExp, m_s0)) {
        m_avisos << fAviso(S("¡¡Error 2 Ejecuta.!!") + CR + S(" No se han podido modificar los Números de hoja ") + CR +
                   S("del censo actual. Vuelva a intentarlo"),
               S("ERROR"), Icono::Error);
        return;
    }
    ok = true;
}

// Uses the caller's connection and opens no unit, so the caller decides when the change is
// committed. The five values follow the placeholders in order: three farm codes, the first sheet
// and the farm code again. Animals without a line for their entry guide keep the sheet they had.
bool fAsignaHojaCenso(clsConexionBD& fiches, const QString& idExp, double primeraHoja) {
    return fiches.fEjecuta(S("UPDATE Ganado SET NumHojCens = (SELECT MIN(h.NumHoja) FROM HistGana h WHERE "
                             "h.IdExp = ? AND h.Codigo = Ganado.Codigo AND h.GuiaAlta = Ganado.GuiaAlta) "
                             "WHERE IdExp = ? AND Codigo IN (SELECT a.Codigo FROM HistGana a WHERE a.IdExp = ? AND "
                             "a.Alta_Baja = 'A' AND a.NumHoja >= ?) AND EXISTS (SELECT 1 FROM HistGana h WHERE "
                             "h.IdExp = ? AND h.Codigo = Ganado.Codigo AND h.GuiaAlta = Ganado.GuiaAlta)"),
                           {idExp, idExp, idExp, primeraHoja, idExp});
}

bool fRecuentaUltimaHoja(const QString& idExp) {
    clsConexionBD& fiches = gConFiches();
    QVariant menor, cuenta;
    double b = 1;
    // The book may begin at a later sheet than 1, so the count starts from the sheet before its
    // lowest one. Lines on sheet 0 do not set that start.
    if (fiches.fDameValorV(S("SELECT MIN(NumHoja) FROM HistGana WHERE IdExp = ? AND NumHoja <> 0"), {idExp}, menor) &&
        !menor.isNull())
        b = menor.toDouble() - 1;
    if (!fiches.fDameValorV(S("SELECT COUNT(*) FROM HistGana WHERE IdExp = ?"), {idExp}, cuenta)) return false;
    const qint64 n = cuenta.toLongLong();
    // Works out the last sheet from the number of lines, taking the earlier sheets as full. If the
    // book starts at sheet 5, b is 4: one line more than kLineasPorHoja gives 4 + 1 + 1 = 6, and
    // exactly kLineasPorHoja also gives 6, which the next line lowers to 5. An empty book gives 2,
    // lowered to 1.
    double ultima = b + double(n / kLineasPorHoja) + 1;
    if (n % kLineasPorHoja == 0 && ultima > 1) ultima -= 1;
    return gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = ? WHERE Explotacion = ?"), {ultima, idExp});
}

bool fActualizacionDefinitiva(QList<clsDialogo>& avisos) {
    avisos.clear();
    clsConexionBD& fiches = gConFiches();
    const QString idExp = fCodigoTrabajo();
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(fiches);
    if (!unidad.fValida()) {
        avisos << fAvisoErrorBD(fiches.fUltimoError(), fiches.fUltimaDescripcion());
        return false;
    }
    QVariant ultima;
    // A farm without lines has no highest sheet, so there is nothing to close and the update stops
    // here.
    if (!fiches.fDameValorV(S("SELECT MAX(NumHoja) FROM HistGana WHERE IdExp = ?"), {idExp}, ultima) ||
        ultima.isNull()) {
        avisos << fAviso(S("Error en el fichero de contadores"), S("ERROR"), Icono::Error);
        return false;
    }
    const double m = ultima.toDouble();
    QVariant linea;
    fiches.fDameValorV(S("SELECT MAX(NumLinea) FROM HistGana WHERE IdExp = ? AND NumHoja = ?"), {idExp, m}, linea);
    const double l = linea.toDouble();
    // First sheet that stays open. If sheet 8 is the last and is full, it becomes 9; if sheet 8
    // still has free lines, it stays 8 and will be numbered again.
    const double f = l == kLineasPorHoja ? m + 1 : m;
    QVector<QVector<QVariant>> totales;
    long n = 0;
    fiches.fDameMatriz(S("SELECT Machos, Hembras FROM HistGana WHERE IdExp = ? AND NumHoja = ? AND NumLinea = ?"),
                       {idExp, f - 1, double(kLineasPorHoja)}, totales, n);
    // Totals after the last line of the sheet before the first open one. When that is sheet 1, the
    // search for sheet 0 finds nothing and both start at 0.
    const double machos = totales.isEmpty() ? 0 : totales[0].value(0).toDouble();
    const double hembras = totales.isEmpty() ? 0 : totales[0].value(1).toDouble();
    // Explotaciones gets the first open sheet, whereas UltHoja gets the last sheet with lines; the
    // two differ by one when that sheet is full. The totals have to belong to the sheet before the
    // stored page number, so the updates are confirmed together.
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ? WHERE Id = ?"),
                                 {f, fIdExplotacion(idExp)}) ||
        !gConTablas().fEjecuta(S("UPDATE ContadorHojas SET NumMachos = ?, NumHembras = ?, UltHoja = ?, NumLinea = ? "
                                 "WHERE Explotacion = ?"),
                               {machos, hembras, m, l, idExp}) ||
        !unidad.fConfirma()) {
        avisos << fAviso(S("Error en el fichero de contadores"), S("ERROR"), Icono::Error);
        return false;
    }
    return true;
}

QString fPlantillaLibro(int tipoListado) {
    QString alta;
    gConEmpresas().fDameValor(S("SELECT AltaBajaSN FROM Explotaciones WHERE Id = ?"),
                              {fIdExplotacion(fCodigoTrabajo())}, alta);
    // Just an S in AltaBajaSN selects the templates without the Sin ending; an empty or different
    // value selects those with it. Independently of that, tipoListado 100 picks the names without
    // Inf.
    const bool separadas = alta.trimmed() == QLatin1String("S");
    const bool original = tipoListado == 100;
    return separadas ? (original ? S("LCenso") : S("LCensoInf")) : (original ? S("LCensoSin") : S("LCensoInfSin"));
}

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the unnamed
// ones.
static void pIniciaRecursosHerd() { Q_INIT_RESOURCE(herd); }
void pIniciaRecursosLibro() {
    // A local static is initialised on the first call and not again, so every print function can
    // call this freely. The comma expression runs the registration and gives the variable its
    // value.
    static const bool iniciados = (pIniciaRecursosHerd(), true);
    Q_UNUSED(iniciados);
}

namespace {
bool fImprimeListadoLibro(const QString& hojas, int tipoListado, QString& error, const QString& rutaExporta) {
    pIniciaRecursosLibro();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("\\") + fPlantillaLibro(tipoListado) + S(".RPT");
    const QString farm = S("({HistGana.IdExp} = %1)").arg(fEntreComillas(fCodigoTrabajo()));
    // The farm condition is always part of the formula, since HistGana holds the lines of more
    // than one farm. Without a sheet condition the whole book of the farm is listed.
    informe.mFormula = hojas.isEmpty() ? farm : hojas + S(" And ") + farm;
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView({S("Comunidad"), S("Tipo")}, {fDameComunidad(), fDameFormatoLibro()}, error);
}
}  // namespace

bool fImprimeLibro(double hojaInicial, int tipoListado, QString& error, const QString& rutaExporta) {
    return fImprimeListadoLibro(S("({HistGana.NumHoja} >= %1)").arg(N(hojaInicial)), tipoListado, error, rutaExporta);
}
bool fImprimeHojasLibro(double desde, double hasta, int tipoListado, QString& error, const QString& rutaExporta) {
    // A desde of 0 asks for the whole book, and hasta is then ignored. Both ends belong to the
    // range: 3 and 5 print three sheets.
    const QString hojas =
        desde == 0 ? QString() : S("({HistGana.NumHoja} >= %1 And {HistGana.NumHoja} <= %2)").arg(N(desde), N(hasta));
    return fImprimeListadoLibro(hojas, tipoListado, error, rutaExporta);
}
bool fImprimeHojaLibro(double hoja, int tipoListado, QString& error, const QString& rutaExporta) {
    return fImprimeListadoLibro(S("({HistGana.NumHoja} = %1)").arg(N(hoja)), tipoListado, error, rutaExporta);
}

// Joins the first open page, the number of open lines, their highest register and the sum of their
// sheets, as in 7|30|330|220. Comparing the texts taken at two moments shows whether lines were
// added, removed or moved to another sheet in a way that alters those figures.
QString fFirmaLibro(double hojaInicial) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    gConFiches().fDameMatriz(S("SELECT COUNT(*), MAX(NumRegis), SUM(NumHoja) FROM HistGana WHERE IdExp = ? AND NumHoja >= ?"),
                             {fCodigoTrabajo(), hojaInicial}, m, n);
    QString primera;
    gConEmpresas().fDameValor(S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"),
                              {fIdExplotacion(fCodigoTrabajo())}, primera);
    QString t = primera;
    // Without a result, value(0) gives an empty row and the text is the page number alone.
    for (const QVariant& v : m.value(0)) t += QLatin1Char('|') + v.toString();
    return t;
}

bool fExisteHojaLibro(double hoja) {
    return gConFiches().fExiste(S("SELECT NumHoja FROM HistGana WHERE IdExp = ? AND NumHoja = ?"), {fCodigoTrabajo(), hoja});
}

bool fCensoAFecha(const QDate& fecha, double& hoja, double& machos, double& hembras) {
    clsConexionBD& f = gConFiches();
    const QString id = fCodigoTrabajo();
    // The range runs from 1 January of the date's year up to, but not including, the following
    // day, so a stored time within the day still counts. For 15 March it ends before 16 March.
    const QDate enero(fecha.year(), 1, 1), despues = fecha.addDays(1);
    QVariant r;
    // Takes the highest register in the range as the state on that date, because each line stores
    // the totals after its own movement. When the year has no line up to the date the result is
    // false and the outputs stay unchanged.
    if (!f.fDameValorV(S("SELECT MAX(NumRegis) FROM HistGana WHERE IdExp = ? AND Fecha >= ? AND Fecha < ?"),
                       {id, enero, despues}, r) ||
        r.isNull())
        return false;
    QVector<QVector<QVariant>> m;
    long n = 0;
    // The dates are asked again so that a line of another year with the same register number is
    // not taken.
    if (!f.fDameMatriz(S("SELECT Machos, Hembras, NumHoja FROM HistGana WHERE IdExp = ? AND NumRegis = ? AND Fecha >= ? "
                         "AND Fecha < ?"),
                       {id, r, enero, despues}, m, n) ||
        m.isEmpty())
        return false;
    machos = m[0].value(0).toDouble();
    hembras = m[0].value(1).toDouble();
    hoja = m[0].value(2).toDouble();
    return true;
}
