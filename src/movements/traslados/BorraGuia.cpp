/*
 * Undoes entry and exit guides in the farm's register book, for a whole guide or for one animal.
 * The two field checks settle the guide; pBorraGuiaAlta and pBorraGuiaBaja then either refuse or
 * pass their steps as a function to fEjecutaBorrado, which commits them or lets them roll back.
 * Both take the line counter back through fPasoLinea, delete the book lines after the rows that
 * depend on them, and end in fRecalculaContadores, which counts the lines that remain. A failure
 * travels in a clsFallo and becomes a message only after the unit has ended.
 */
#include "movements/traslados/BorraGuia.h"

#include <QDate>
#include <QVariant>
#include <QVector>
#include <functional>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/clsPeriodosConta.h"
#include "book/LineaHistorico.h"
#include "book/ServiciosLibro.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }

// The animal back into the census from its latest entry line (the guide's column is the text's
// %1): every column the line carries, the exit's left empty and the certification not given.
const QString& fSqlVuelveAlCenso() {
    // Built at the first call and kept. The multi-argument arg replaces its markers in one pass,
    // so the "%1" given as third value survives in the text; pBorraGuiaBaja replaces it later with
    // the expression for the guide column.
    static const QString sql = [] {
        clsCopiaAnimal c(TablaAnimal::Historico, TablaAnimal::Censo);
        c.fPon(S("Codigo"), S("TRIM(Codigo)"))
            .fPon(S("FechaBaj"), S("NULL"))
            .fPon(S("Destino"), S("''"))
            .fPon(S("CausaBaj"), S("''"))
            .fPon(S("GuiaBaja"), S("''"))
            .fPon(S("CausaCerti"), S("''"))
            .fPon(S("FecCerti"), S("NULL"))
            .fPon(S("NumReg"), S("''"))
            .fPon(S("seCertifica"), S("'N'"))
            .fPon(S("NumHojCens"), S("NumHoja"))
            .fPon(S("Provisional"), S("'A'"));
        // Takes the animal, its entry guide and the farm, in that order. When the animal has
        // several entry lines under the guide, the highest NumRegis wins, so one row at most is
        // inserted; with no entry line none is, and the caller detects that by the count of
        // affected rows.
        return S("INSERT INTO Ganado (%1) SELECT %2 FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'A' AND %3 = ? "
                 "AND IdExp = ? ORDER BY NumRegis DESC LIMIT 1")
            .arg(c.fDestino(), c.fOrigen(), S("%1"));
    }();
    return sql;
}

// The animal filter of the statements: " AND Codigo = ?" with its value when a code is given.
struct clsFiltro {
    // The condition starts with " AND" and is added after the other conditions of a statement, and
    // its value goes to the end of the list likewise, because placeholders are filled by position.
    // A blank code leaves both empty, and an empty `sql` is how the code recognises the undo of a
    // whole guide.
    QString sql;
    QVariantList valores;
    explicit clsFiltro(const QString& codigo) {
        if (!codigo.trimmed().isEmpty()) {
            sql = S(" AND Codigo = ?");
            valores << codigo.trimmed();
        }
    }
};

// False means only that the statement failed. No row is a success with an invalid QVariant, so
// callers must test the value as well as the result. An aggregate such as MIN over no lines gives
// a row holding NULL, which they catch with isNull().
bool fPrimero(clsConexionBD& con, const QString& sql, const QVariantList& v, QVariant& valor) {
    QVector<QVariant> fila;
    bool hay = false;
    if (!con.fPrimeraFila(sql, v, fila, hay)) return false;
    valor = hay ? fila.value(0) : QVariant();
    return true;
}

// The failure of an undo, shown once the unit has rolled back.
struct clsFallo {
    QString mensaje, titulo = S("ERROR"), texto;
    // Keeps the first message, since later failures are often consequences of it, and always
    // returns false so that a step can report and leave in one statement: return fallo.fPon(...).
    bool fPon(const QString& m, const QString& t = QString(), const QString& tit = S("ERROR")) {
        if (mensaje.isEmpty()) {
            mensaje = m;
            texto = t;
            titulo = tit;
        }
        return false;
    }
};

// One line undone: NumLinea one lower (0 becomes 20), NumOrden one lower; the sheet stays.
bool fPasoLinea(clsFallo& fallo) {
    clsConexionBD& t = gConTablas();
    if (!t.fSentencia(S("UPDATE ContadorHojas SET NumLinea = CASE WHEN NumLinea - 1 = 0 THEN 20 ELSE NumLinea - 1 END, "
                        "NumOrden = NumOrden - 1 WHERE Explotacion = ?"),
                      {fExplo()}) ||
        t.fFilasAfectadas() < 1)
        return fallo.fPon(S("No existen Datos de contadores de esta Empresa"), t.fUltimaDescripcion());
    return true;
}

// The counters of the farm after the lines of sheet F on were removed (entry: with the
// guide's males and females to take off the totals when no line is left).
bool fRecalculaContadores(double f, bool entrada, double mg, double hg, clsFallo& fallo) {
    // Must run after the book lines are deleted, because it counts the ones left. `f` is the
    // lowest sheet the undo touched, and `mg` and `hg` are used only for an entry.
    clsConexionBD& fi = gConFiches();
    clsConexionBD& t = gConTablas();
    clsConexionBD& e = gConEmpresas();
    const QString id = fIdExplotacion(fExplo());
    const QString errores = S("Proceso finalizado con errores. La Actualización no se realizó");
    // Region "2" restarts the page and sheet numbers at 1 and zeroes the carried males and
    // females. An entry takes its animals off the farm totals here; an exit leaves them alone,
    // because pBorraGuiaBaja has already added its animals one by one.
    if (fDameComunidad() == QLatin1String("2")) {
        const bool ok = (entrada ? e.fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = 1, TotalMachos = TotalMachos - ?, "
                                                "TotalHembras = TotalHembras - ? WHERE Id = ?"),
                                              {mg, hg, id})
                                 : e.fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = 1 WHERE Id = ?"), {id})) &&
                        t.fEjecuta(S("UPDATE ContadorHojas SET NumMachos = 0, NumHembras = 0, UltHoja = 1 WHERE Explotacion = ?"),
                                   {fExplo()}) &&
                        t.fFilasAfectadas() > 0;
        return ok || fallo.fPon(errores);
    }
    // the running totals carried into sheet F
    bool arrastre = false;
    // The carry is the running total on the last line of the sheet before `f`: for f = 7 the lines
    // of sheet 6 are read, latest first, and the first row gives both figures. For sheet 0 or 1
    // there is no earlier sheet, so the carry stays at zero.
    double machos = 0, hembras = 0;
    if (f != 0 && f != 1) {
        QVector<QVector<QVariant>> m;
        long n = 1;
        if (!fi.fDameMatriz(S("SELECT Machos, Hembras FROM HistGana WHERE NumHoja = ? AND IdExp = ? "
                              "ORDER BY Fecha DESC, NumRegis DESC"),
                            {f - 1, fExplo()}, m, n))
            return fallo.fPon(fi.fUltimaDescripcion());
        if (!m.isEmpty()) {
            arrastre = true;
            machos = m[0].value(0).toDouble();
            hembras = m[0].value(1).toDouble();
        }
    } else {
        // On the first sheet the flag says only that the farm still has some book line, which is
        // enough to recompute the totals from the census below.
        arrastre = fi.fExiste(S("SELECT Codigo FROM HistGana WHERE IdExp = ?"), {fExplo()});
    }
    QVariant c;
    if (!fi.fDameValorV(S("SELECT COUNT(*) FROM HistGana WHERE NumHoja >= ? AND IdExp = ?"), {f - 1, fExplo()}, c))
        return fallo.fPon(fi.fUltimaDescripcion());
    // The division is between integers and drops the remainder. With 20 lines a sheet, f = 7 and
    // 45 lines from sheet 6 on, the last sheet is 45 / 20 + 7 - 1 = 2 + 6 = 8.
    const double u = double(c.toLongLong() / kLineasPorHoja) + f - 1;
    // With a carry the farm totals are counted afresh from the census, so they replace whatever
    // the undo added before. The census rows must therefore already be deleted or restored when
    // this runs.
    if (arrastre) {
        double tm = 0, th = 0;
        if (!fCuentaCenso(fi, fExplo(), tm, th)) return fallo.fPon(fi.fUltimaDescripcion());
        if (!t.fEjecuta(S("UPDATE ContadorHojas SET NumMachos = ?, NumHembras = ?, UltHoja = ? WHERE Explotacion = ?"),
                        {machos, hembras, u, fExplo()}) ||
            !e.fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ?, TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                        {f, tm, th, id}))
            return fallo.fPon(errores);
        return true;
    }
    // Without a carry an exit undo cannot settle its counters, so it fails here and the earlier
    // steps roll back with it. An entry undo goes on, starts the carry at zero and lowers the farm
    // totals by the guide's own males and females.
    if (!entrada) return fallo.fPon(errores);
    if (!t.fEjecuta(S("UPDATE ContadorHojas SET NumMachos = 0, NumHembras = 0, UltHoja = ? WHERE Explotacion = ?"),
                    {u, fExplo()}) ||
        !e.fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ?, TotalMachos = TotalMachos - ?, "
                      "TotalHembras = TotalHembras - ? WHERE Id = ?"),
                    {f, mg, hg, id}))
        return fallo.fPon(errores);
    return true;
}

// Runs the undo in one unit; the message after the commit or the rollback.
bool fEjecutaBorrado(const std::function<bool(clsFallo&)>& paso, clsAvisos& avisos) {
    clsFallo fallo;
    bool hecho = false;
    {
        // The unit lives in this inner block so that it has ended, by commit or rollback, before
        // any message is added. A unit that could not start reports the connection's error and
        // `paso` is never run.
        UnidadTrabajo unidad(gConFiches());
        if (!unidad.fValida()) {
            fallo.fPon(gConFiches().fUltimaDescripcion());
        } else {
            pMarcaTransaccion(true);
            const bool ok = paso(fallo);
            // The commit is tried only when the step succeeded. If the commit itself fails, the
            // step has left no message, so the connection's description is taken on the next line.
            hecho = ok && unidad.fConfirma();
            if (ok && !hecho) fallo.fPon(gConFiches().fUltimaDescripcion());
            pMarcaTransaccion(false);
        }
    }
    if (!hecho) {
        avisos.pAnade(fallo.mensaje.isEmpty() ? S("Proceso finalizado con errores. La Actualización no se realizó")
                                              : fallo.mensaje,
                      fallo.titulo, Icono::Error, fallo.texto);
        return false;
    }
    // Region "2" gets no message on success, so there the caller has only the returned true to go
    // by.
    if (fDameComunidad() != QLatin1String("2"))
        avisos.pAnade(S("Proceso finalizado sin errores"), S("ATENCIÓN"), Icono::Informacion);
    return true;
}

// The guide of the animal's lines: its exit guide when it has an exit line, else the entry
// guide of any of its lines.
TipoGuiaBorrado fGuiaDelAnimal(const QString& codigo, QString& guia) {
    // What decides is whether a line was found, not whether its guide is filled: an exit line with
    // an empty guide text still answers Baja. When no line is found `guia` keeps its value. A
    // failed read is treated like a missing line and falls through to the next search.
    clsConexionBD& f = gConFiches();
    QVariant v;
    if (fPrimero(f, S("SELECT GuiaBaja FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B' AND IdExp = ?"),
                 {codigo.trimmed(), fExplo()}, v) &&
        v.isValid()) {
        guia = v.toString().trimmed();
        return TipoGuiaBorrado::Baja;
    }
    if (fPrimero(f, S("SELECT GuiaAlta FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {codigo.trimmed(), fExplo()}, v) &&
        v.isValid()) {
        guia = v.toString().trimmed();
        return TipoGuiaBorrado::Alta;
    }
    return TipoGuiaBorrado::Ninguna;
}

}  // namespace

QString fCompruebaGuiaBorrado(QString& guia, const QString& codigo, TipoGuiaBorrado& tipo) {
    // The caller's text is changed too, so the field ends up holding the upper-case guide the
    // searches use.
    guia = guia.toUpper();
    clsConexionBD& f = gConFiches();
    if (guia.trimmed().isEmpty()) {
        if (codigo.trimmed().isEmpty()) return S("Debe Indicar el Nº de Guía de Alta/Baja");
        QString g;
        if (fGuiaDelAnimal(codigo, g) == TipoGuiaBorrado::Ninguna) return S("Código No existe");
        guia = g;
        return QString();
    }
    // Exit guides are looked up first, and that order is what makes the exit win when a number
    // exists as both. The search is limited to the working farm, so a guide known only to another
    // farm is answered as not existing.
    if (f.fExiste(S("SELECT GuiaBaja FROM HistGana WHERE GuiaBaja = ? AND IdExp = ?"), {guia.trimmed(), fExplo()}))
        tipo = TipoGuiaBorrado::Baja;
    else if (f.fExiste(S("SELECT GuiaAlta FROM HistGana WHERE GuiaAlta = ? AND IdExp = ?"), {guia.trimmed(), fExplo()}))
        tipo = TipoGuiaBorrado::Alta;
    else {
        tipo = TipoGuiaBorrado::Ninguna;
        return S("Nº de Guia No existe");
    }
    return QString();
}

QString fCompruebaCodigoBorrado(QString& guia, const QString& codigo, TipoGuiaBorrado& tipo) {
    // An empty animal code is accepted and leaves the guide and its kind as they were, since the
    // undo is then for the whole guide.
    if (codigo.trimmed().isEmpty()) return QString();
    QString g;
    tipo = fGuiaDelAnimal(codigo.toUpper(), g);
    if (tipo == TipoGuiaBorrado::Ninguna) return S("Código No existe");
    guia = g;
    return QString();
}

bool pBorraGuiaAlta(const QString& guiaDada, const QString& codigo, clsAvisos& avisos) {
    const QString guia = guiaDada.trimmed();
    const clsFiltro filtro(codigo);
    clsConexionBD& f = gConFiches();
    // refused while an animal of the guide has left
    QVector<QVector<QVariant>> salidas;
    long n = 0;
    // With an animal code only that animal's exits block the undo; without one, the exit of one
    // animal blocks the whole guide. DISTINCT lists each exit guide once, so the message names
    // what has to be undone first, one per line.
    if (!f.fDameMatriz(S("SELECT DISTINCT GuiaBaja FROM HistGana WHERE GuiaAlta = ? AND GuiaBaja IS NOT NULL AND "
                         "GuiaBaja <> '' AND IdExp = ?") +
                           filtro.sql + S(" ORDER BY GuiaBaja"),
                       QVariantList{guia, fExplo()} + filtro.valores, salidas, n)) {
        avisos.pAnade(f.fUltimaDescripcion(), S("ERROR"), Icono::Error);
        return false;
    }
    if (!salidas.isEmpty()) {
        QString texto = S("Ciertos Crotales de ésta Guía de Alta están dados de baja en las siguientes Guías.:") + QChar(13);
        for (const auto& s : salidas) texto += s.value(0).toString().trimmed() + QChar(13);
        avisos.pAnade(texto, S("ATENCIÓN"), Icono::Informacion, S("Debe anular dichas Bajas para poder Anular el Alta."));
        return false;
    }
    return fEjecutaBorrado([&](clsFallo& fallo) {
        QVariant v;
        // The sheet has to be read before the lines are deleted, as afterwards nothing tells where
        // the counters must be recomputed from. NULL means that the guide has no lines, and the
        // undo stops.
        if (!fPrimero(f, S("SELECT MIN(NumHoja) FROM HistGana WHERE GuiaAlta = ? AND IdExp = ?"), {guia, fExplo()}, v))
            return fallo.fPon(f.fUltimaDescripcion());
        if (v.isNull()) return fallo.fPon(S("Ocurrió un error en la búsqueda de hojas de censo"));
        const double hoja = v.toDouble();
        QVariant mg, hg;
        // Males and females are also counted before the deletion. fRecalculaContadores takes them
        // off the farm totals in the cases where it does not recount the census. The filter
        // narrows them to the one animal when a code is given.
        const QString sexo = S("SELECT COUNT(*) FROM HistGana WHERE GuiaAlta = ? AND Sexo = ? AND IdExp = ?") + filtro.sql;
        if (!f.fDameValorV(sexo, QVariantList{guia, S("M"), fExplo()} + filtro.valores, mg) ||
            !f.fDameValorV(sexo, QVariantList{guia, S("H"), fExplo()} + filtro.valores, hg))
            return fallo.fPon(f.fUltimaDescripcion());
        QVector<QVector<QVariant>> lineas;
        long m = 0;
        if (!f.fDameMatriz(S("SELECT Codigo, FechaAlta FROM HistGana WHERE GuiaAlta = ? AND IdExp = ?") + filtro.sql +
                               S(" ORDER BY NumRegis"),
                           QVariantList{guia, fExplo()} + filtro.valores, lineas, m))
            return fallo.fPon(f.fUltimaDescripcion());
        if (lineas.isEmpty()) return fallo.fPon(S("Ocurrió un error en la búsqueda de hojas de censo"));
        for (const auto& l : lineas) {
            const QString animal = l.value(0).toString().trimmed();
            const QVariant alta = fFechaDeValor(l.value(1)).isValid() ? QVariant(fFechaDeValor(l.value(1))) : QVariant();
            // the census row, the undated imputations, and what is dated within this stay
            const struct {
                // `fecha` marks the statements with a third placeholder, the entry date. For an
                // animal that left in 2021 and came back on 10/03/2023, undoing the second entry
                // deletes its weighings from 10/03/2023 on and keeps those of the first stay.
                const char* sql;
                bool fecha;
            } borrados[] = {
                {"DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ?", false},
                {"DELETE FROM ImpGastComun WHERE NumIden = ? AND IdExp = ?", false},
                {"DELETE FROM ImpGastExtra WHERE NumIden = ? AND IdExp = ? AND Fecha >= ?", true},
                {"DELETE FROM ImpGastVari WHERE NumIden = ? AND IdExp = ?", false},
                {"DELETE FROM Pesadas WHERE CodAnimal = ? AND IdExp = ? AND Fecha >= ?", true},
                {"DELETE FROM Piensos WHERE CodAnimal = ? AND IdExp = ? AND Fecha >= ?", true},
                {"DELETE FROM Corrales WHERE Codigo = ? AND IdExp = ? AND FecAlta >= ?", true},
            };
            for (const auto& b : borrados) {
                QVariantList valores{animal, fExplo()};
                if (b.fecha) {
                    if (!alta.isValid()) continue;  // a stay without entry date keeps its dated rows
                    valores << alta;
                }
                if (!f.fSentencia(S(b.sql), valores)) return fallo.fPon(f.fUltimaDescripcion(), animal);
            }
            // One step back for each book line read, to match the lines that the DELETE after the
            // loop removes with the same conditions.
            if (!fPasoLinea(fallo)) return false;
        }
        if (!f.fEjecuta(S("DELETE FROM HistGana WHERE GuiaAlta = ? AND IdExp = ?") + filtro.sql,
                        QVariantList{guia, fExplo()} + filtro.valores))
            return fallo.fPon(f.fUltimaDescripcion());
        return fRecalculaContadores(hoja, true, mg.toDouble(), hg.toDouble(), fallo);
    }, avisos);
}

bool pBorraGuiaBaja(const QString& guiaDada, const QString& codigo, clsAvisos& avisos) {
    const QString guia = guiaDada.trimmed();
    const clsFiltro filtro(codigo);
    clsConexionBD& f = gConFiches();
    // refused while animals that left with the guide stand in another farm's census under it
    bool ok = false;
    for (const QString& otra : fExplotacionesRecorrido(true, true, ok)) {
        if (otra == fCodigoFicheroExplotacion(fExplo())) continue;
        clsVisitaExplotacion visita;
        if (!visita.fAbre(otra)) continue;
        // The exit guide of this farm is looked for as the entry guide of the other one, which is
        // how an animal moved between farms appears in the census there. Undoing the exit then
        // would leave the animal in two censuses at once.
        if (visita.fConexion().fExiste(S("SELECT Codigo FROM Ganado WHERE GuiaAlta = ? AND IdExp = ?") + filtro.sql,
                                       QVariantList{guia, otra} + filtro.valores)) {
            avisos.pAnade(S("Ciertos Crotales de ésta Guía de Baja están en el censo de la explotación ") + otra + S("."),
                          S("ATENCIÓN"), Icono::Informacion, S("Debe anular dicha Alta para poder Anular la Baja."));
            return false;
        }
    }
    // an animal's entry line is found by the animal, never by walking its guide's entries
    const QString guiaFueraDeIndice = fFueraDeIndiceSQL(f, S("GuiaAlta"));
    return fEjecutaBorrado([&](clsFallo& fallo) {
        QVector<QVector<QVariant>> lineas;
        long m = 0;
        // Read once and used by both loops below. Each exit line also carries the GuiaAlta of its
        // stay, which leads back to the right entry line when the animal has been in the farm more
        // than once.
        if (!f.fDameMatriz(S("SELECT Codigo, GuiaAlta, Sexo FROM HistGana WHERE GuiaBaja = ? AND Alta_Baja = 'B' AND IdExp = ?") +
                               filtro.sql + S(" ORDER BY NumRegis"),
                           QVariantList{guia, fExplo()} + filtro.valores, lineas, m))
            return fallo.fPon(S("Proceso finalizado con errores. La Actualización no se realizó"));
        // the stay's last and transfer weighings and the guide's exit weights
        for (const auto& l : lineas) {
            const QString animal = l.value(0).toString().trimmed();
            QVariant alta;
            if (!fPrimero(f, S("SELECT FechaAlta FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'A' AND %1 = ? AND IdExp = ?")
                                 .arg(guiaFueraDeIndice),
                          {animal, l.value(1).toString().trimmed(), fExplo()}, alta))
                return fallo.fPon(f.fUltimaDescripcion(), animal);
            const QDate desde = fFechaDeValor(alta);
            // Only weighings whose description contains one of the two texts go; the animal's
            // ordinary weighings stay. The entry date limits the deletion to this stay, and
            // without a valid date that limit is not added.
            QString sql = S("DELETE FROM Pesadas WHERE CodAnimal = ? AND IdExp = ? AND (Descripcion LIKE '%Ultima%' OR "
                            "Descripcion LIKE '%Cambio de Explotacion%')");
            QVariantList v{animal, fExplo()};
            if (desde.isValid()) {
                sql += S(" AND Fecha >= ?");
                v << desde;
            }
            if (!f.fSentencia(sql, v) ||
                !f.fSentencia(S("DELETE FROM PesosSalida WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"), {animal, guia, fExplo()}))
                return fallo.fPon(f.fUltimaDescripcion(), animal);
        }
        QVariant lineasDoc;
        // Counted before the document lines are deleted, because the count decides on the heading.
        // Undoing one animal of a document of five leaves the heading for the other four; with a
        // single line, or for the whole guide, the heading goes too.
        if (!f.fDameValorV(S("SELECT COUNT(*) FROM CLineGan WHERE GuiaBaja = ? AND IdExp = ?"), {guia, fExplo()}, lineasDoc))
            return fallo.fPon(f.fUltimaDescripcion());
        if ((filtro.sql.isEmpty() || lineasDoc.toInt() == 1) &&
            !f.fEjecuta(S("DELETE FROM CCabeGan WHERE NumProvi = ? AND IdExp = ?"), {guia, fExplo()}))
            return fallo.fPon(f.fUltimaDescripcion());
        if (!f.fEjecuta(S("DELETE FROM CLineGan WHERE GuiaBaja = ? AND IdExp = ?") + filtro.sql,
                        QVariantList{guia, fExplo()} + filtro.valores))
            return fallo.fPon(f.fUltimaDescripcion());
        QVariant v;
        if (!fPrimero(f, S("SELECT MIN(NumHoja) FROM HistGana WHERE GuiaBaja = ? AND Alta_Baja = 'B' AND IdExp = ?") + filtro.sql,
                      QVariantList{guia, fExplo()} + filtro.valores, v))
            return fallo.fPon(f.fUltimaDescripcion());
        // By now weighings and document rows may already be deleted. Failing here is still without
        // effect on the data, as the unit rolls back.
        if (v.isNull() || lineas.isEmpty())
            return fallo.fPon(S("Ocurrió un error en la búsqueda de hojas de censo"), QString(), S("ATENCIÓN"));
        const double hoja = v.toDouble();
        const QString id = fIdExplotacion(fExplo());
        // The order inside the loop matters: the census row is inserted first, since the pen
        // update reads NumLote and FechaLote from it to find the period to reopen. The exit lines
        // are deleted only after the loop.
        for (const auto& l : lineas) {
            const QString animal = l.value(0).toString().trimmed();
            const QString guiaAlta = l.value(1).toString().trimmed();
            const QString sexo = l.value(2).toString().trimmed();
            // Adds the animal back to the farm totals, and in region "2" this is the only update
            // they get. Elsewhere fRecalculaContadores later overwrites them with a recount. A sex
            // other than M or H adds to neither.
            if ((sexo == QLatin1String("M") || sexo == QLatin1String("H")) &&
                !gConEmpresas().fEjecuta(sexo == QLatin1String("M")
                                             ? S("UPDATE Explotaciones SET TotalMachos = TotalMachos + 1 WHERE Id = ?")
                                             : S("UPDATE Explotaciones SET TotalHembras = TotalHembras + 1 WHERE Id = ?"),
                                         {id}))
                return fallo.fPon(gConEmpresas().fUltimaDescripcion(), animal);
            // back into the census as its entry line left it
            if (!f.fSentencia(fSqlVuelveAlCenso().arg(guiaFueraDeIndice),
                              {animal, guiaAlta, fExplo()}) ||
                f.fFilasAfectadas() != 1)
                return fallo.fPon(S("Proceso finalizado con errores. La Actualización no se realizó"),
                                  f.fUltimaDescripcion().isEmpty() ? animal : f.fUltimaDescripcion() + S("\r") + animal);
            // the pen period the exit closed opens again
            if (!f.fSentencia(S("UPDATE Corrales SET FecBaja = NULL WHERE IdExp = ? AND Codigo = ? AND Lote = "
                                "(SELECT NumLote FROM Ganado WHERE Codigo = ? AND IdExp = ?) AND FecAlta = "
                                "(SELECT FechaLote FROM Ganado WHERE Codigo = ? AND IdExp = ?)"),
                              {fExplo(), animal, animal, fExplo(), animal, fExplo()}))
                return fallo.fPon(f.fUltimaDescripcion(), animal);
            if (!fPasoLinea(fallo)) return false;
        }
        // Only exit lines are removed. The entry lines stay, as the animals are in the farm again
        // and their entry remains in the book.
        if (!f.fEjecuta(S("DELETE FROM HistGana WHERE GuiaBaja = ? AND Alta_Baja = 'B' AND IdExp = ?") + filtro.sql,
                        QVariantList{guia, fExplo()} + filtro.valores))
            return fallo.fPon(f.fUltimaDescripcion());
        return fRecalculaContadores(hoja, false, 0, 0, fallo);
    }, avisos);
}

QString fVentanaLibroTrasBorrado(QString& error) {
    error.clear();
    const QString region = fDameComunidad();
    if (region == QLatin1String("2")) return S("frmLibroCyL");
    // In these regions the companion program is asked first, and when it has the farm no window of
    // this program is opened. Regions other than "0", "1" and "2" have no window here and get the
    // empty answer without an error.
    if (region == QLatin1String("0") || region == QLatin1String("1")) {
        int arranca = 1;
        clsPeriodosConta net;
        if (net.bExisteNet(arranca, error)) return QString();
        return S("ActCenso");
    }
    return QString();
}
