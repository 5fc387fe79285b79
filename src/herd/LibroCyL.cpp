/*
 * Turns the animal-by-animal history lines of a farm into numbered sheets in three passes: SQL
 * groups them into TempLibroCyL, regroups them into TempLibroCyLHojas, and pNumeraLibroCyL walks
 * the result in book order giving sheet, line, register and running balance. pGeneraLibroCyL wraps
 * these passes in one unit of work, so a failure undoes them together, and prints after the unit
 * has ended. pActualiza is a later, separate step: it depends on the iHojaFin that a numbering
 * left in the same object and moves the first open sheet forward. Notices gather in m_avisos
 * throughout and are handed to the window at fixed points.
 */
#include "herd/LibroCyL.h"

#include <QVector>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "herd/LibroExplotacion.h"
#include "masters/Explotaciones.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

const QChar CR = QLatin1Char('\r');
// Numbering starts a new sheet after this many lines, and the balance carried from a sheet is read
// back from its line with this number. The three uses must agree, or the carried balance is looked
// up on a line that does not close the sheet.
constexpr int kLineasCyL = 13;

// HistGana and ContadorHojas are keyed by this file code, while Explotaciones is keyed by
// fIdExplotacion of it; the two keys are not interchangeable in the queries below.
QString fCodigoTrabajo() { return fCodigoFicheroExplotacion(gConfiguracion().Explotacion.trimmed()); }
QString fDetalle(const clsConexionBD& c) {
    return CR + S("Error Nº..: ") + QString::number(c.fUltimoError()) + QLatin1Char(' ') + c.fUltimaDescripcion();
}

// One line of the regional book while it is numbered.
struct tLineaCyL {
    QVariant fecha;
    QString causaAlta, causaBaja, ab, alta, baja, guiaAlta, guiaBaja;
    double docs = 0, animales = 0;
};

// One order shared by the table's creation, both grouping inserts and the numbering insert. The
// type and size lists in pCreaTempLibroCyLHojas and the 15 placeholders follow it by position, so
// a new column has to be added in each of those places. The creation splits the text on a comma
// and a space, so that separator must stay.
const char* const kColumnasHojas =
    "Fecha, CausaAlta, CausaBaja, TotDocum, Alta_Baja, NumAnimales, Balance, NumHoja, NumReg, BalAnte, NumLinea, "
    "Alta, Baja, GuiaAlta, GuiaBaja";

}  // namespace

void clsLibroCyL::pError(const QString& mensaje, const QString& titulo, const QString& texto) {
    m_avisos.pAnade(mensaje, titulo, Icono::Error, texto);
}

// Returns 1 both after a read error and when no page number is stored; bAck is what tells the two
// apart.
int clsLibroCyL::fDameHoja(bool& bAck) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    bAck = gConEmpresas().fDameMatriz(S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"),
                                      {fIdExplotacion(fCodigoTrabajo())}, m, n);
    if (!bAck) {
        pError(S("Error en la obtención de hoja de censo actualizada"));
        return 1;
    }
    if (m.isEmpty() || m[0].value(0).isNull()) return 1;
    return m[0][0].toInt();
}

int clsLibroCyL::pDameBalance() {
    if (iHojaIni == 1) return 0;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT Machos FROM HistGana WHERE IdExp = ? AND NumHoja = ? AND NumLinea = ?"),
                                  {fCodigoTrabajo(), double(iHojaIni - 1), double(kLineasCyL)}, m, n) ||
        m.isEmpty()) {
        pError(S("Ocurió un error en la captura de balance"));
        return 0;
    }
    return qRound(m[0].value(0).toDouble());
}

// The work tables are made once and afterwards only emptied; the farm connection stays open.
bool clsLibroCyL::pCreaTempLibroCyL() {
    using namespace TipoJet;
    clsConexionBD& f = gConFiches();
    pCreaTablaTrabajo(S("TempLibroCyL"), f,
                      {S("Fecha"), S("CausaAlta"), S("CausaBaja"), S("GuiaAlta"), S("GuiaBaja"), S("Alta_Baja"),
                       S("NumAnimales"), S("Alta"), S("Baja")},
                      {Fecha, Texto, Texto, Texto, Texto, Texto, Doble, Texto, Texto}, {0, 50, 50, 20, 20, 1, 0, 4, 4});
    // The creation gives no result that is used here, so the table's presence afterwards decides
    // whether it succeeded.
    if (!f.fExisteTabla(S("TempLibroCyL"))) {
        pError(S("Ha ocurrido un error al General el Temporal del libro.") + fDetalle(f));
        return false;
    }
    return true;
}

bool clsLibroCyL::pCreaTempLibroCyLHojas() {
    using namespace TipoJet;
    clsConexionBD& f = gConFiches();
    // Asked before the creation, because afterwards the table exists in either case; the two
    // indexes are then made just for a new table.
    const bool existia = f.fExisteTabla(S("TempLibroCyLHojas"));
    pCreaTablaTrabajo(S("TempLibroCyLHojas"), f, QString::fromLatin1(kColumnasHojas).split(S(", ")),
                      {Fecha, Texto, Texto, Doble, Texto, Doble, Doble, Doble, Doble, Doble, Entero, Texto, Texto, Texto,
                       Texto},
                      {0, 50, 50, 0, 1, 0, 0, 0, 0, 0, 0, 4, 4, 20, 20});
    if (!f.fExisteTabla(S("TempLibroCyLHojas"))) {
        pError(S("Ha ocurrido un error al General el Temporal.") + fDetalle(f));
        return false;
    }
    if (!existia) {
        pCreaIndice(S("TempLibroCyLHojas"), {S("Fecha"), S("Alta_Baja"), S("CausaAlta"), S("CausaBaja")}, S("Busqueda"), 1);
        pCreaIndice(S("TempLibroCyLHojas"), {S("Fecha"), S("NumHoja"), S("NumReg")}, S("Hojas"), 1);
    }
    return true;
}

bool clsLibroCyL::pGeneraLibroCyL(int desde, const tVentanaLibroCyL& v, double hasta) {
    const bool silencio = bSoloRegenera || bEsPrima;
    // 0 becomes a number above the sheet range in use, so the SQL needs a single form of the
    // condition. The next test takes the same number as the sign of a generation without upper
    // sheet: hasta 20 leaves the history lines untouched.
    if (hasta == 0) hasta = 99999999;
    // A reprint or a past sheet only fills the work tables; a generation writes the book.
    const bool escribeLibro = !bSoloTemporal && iHojaIni == 0 && hasta >= 99999999;
    // A silent run skips buttons and status even when the window supplies them, and a window may
    // leave either call empty. Notices do not depend on silencio.
    auto boton = [&](int b, bool a) {
        if (!silencio && v.pBoton) v.pBoton(b, a);
    };
    auto estado = [&](const char* t) {
        if (!silencio && v.pEstado) v.pEstado(S(t));
    };
    // the notices kept so far, to the window
    auto entrega = [&] {
        if (v.pAvisos && !m_avisos.fVacio()) v.pAvisos(m_avisos);
    };
    boton(0, false);
    boton(1, false);
    estado("Creando el temporal");
    // The work tables are made before the unit opens. On failure button 1 is enabled again, since
    // nothing further down will run to do it.
    if (!pCreaTempLibroCyL() || !pCreaTempLibroCyLHojas()) {
        entrega();
        boton(1, true);
        return false;
    }
    clsConexionBD& f = gConFiches();
    const QString id = fCodigoTrabajo();
    bool completa = false, hayDatos = false;
    // pNumeraLibroCyL reports its progress through this pointer. The window belongs to the caller,
    // so the pointer is cleared as soon as the unit has ended.
    m_ventana = &v;
    {
        clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
        // Declared after retenidos and therefore destroyed before it: the unit commits or rolls
        // back first, and the held messages are released afterwards. Swapping the two declarations
        // would reverse that.
        UnidadTrabajo unidad(f);
        auto falla = [&]() {
            pError(S("Ha ocurrido un error al General el Libro.") + fDetalle(f), S("ERROR"), S("pGeneraLibroCyL"));
        };
        // The file lock is taken just for a run that writes the book; a reprint changes nothing
        // but the work tables.
        if (!unidad.fValida() || (escribeLibro && !fBloqueaFichero(f, f.mEsquema()))) {
            falla();
        } else {
            estado("Insertando en primer datos");
            // The brackets keep an OR inside mFormula from widening the farm and sheet conditions
            // before it. Its columns need the alias h, which both grouping queries give to
            // HistGana.
            const QString extra = mFormula.trimmed().isEmpty() ? QString() : S(" AND (") + mFormula + QLatin1Char(')');
            const QString rango = S("h.IdExp = ? AND h.NumHoja >= ? AND h.NumHoja <= ?") + extra;
            const QVariantList valores{id, double(desde), hasta};
            // Both work tables are emptied first, as they keep the rows of the previous run. The
            // LEFT JOIN keeps movements whose cause has no row in Causas, with an empty name, and
            // COALESCE puts null and empty guides in one group. Three animals that entered on one
            // day with the same cause and guide become one row with NumAnimales 3.
            bool ok = f.fEjecuta(S("DELETE FROM TempLibroCyL")) && f.fEjecuta(S("DELETE FROM TempLibroCyLHojas")) &&
                      f.fEjecuta(S("INSERT INTO TempLibroCyL (Fecha, CausaAlta, GuiaAlta, Alta_Baja, NumAnimales, Alta) "
                                   "SELECT h.FechaAlta, COALESCE(c.Nombre, ''), COALESCE(h.GuiaAlta, ''), 'A', COUNT(*), "
                                   "COALESCE(h.CausaAlta, '') FROM HistGana h LEFT JOIN Causas c ON c.Codigo = h.CausaAlta "
                                   "WHERE h.Alta_Baja = 'A' AND ") +
                                     rango +
                                     S(" GROUP BY h.FechaAlta, COALESCE(c.Nombre, ''), COALESCE(h.GuiaAlta, ''), "
                                       "COALESCE(h.CausaAlta, '')"),
                                 valores) &&
                      f.fEjecuta(S("INSERT INTO TempLibroCyL (Fecha, CausaBaja, GuiaBaja, Alta_Baja, NumAnimales, Baja) "
                                   "SELECT h.FechaBaja, COALESCE(c.Nombre, ''), COALESCE(h.GuiaBaja, ''), 'B', COUNT(*), "
                                   "COALESCE(h.CausaBaja, '') FROM HistGana h LEFT JOIN Causas c ON c.Codigo = h.CausaBaja "
                                   "WHERE h.Alta_Baja = 'B' AND ") +
                                     rango +
                                     S(" GROUP BY h.FechaBaja, COALESCE(c.Nombre, ''), COALESCE(h.GuiaBaja, ''), "
                                       "COALESCE(h.CausaBaja, '')"),
                                 valores);
            if (ok) {
                estado("Agupando Fechas y Guias");
                // The five zeros stand for Balance, NumHoja, NumReg, BalAnte and NumLinea, which
                // cannot be known until the rows are put in order; pNumeraLibroCyL rewrites the
                // rows with them. TotDocum counts the rows of the first table behind each line.
                ok = f.fEjecuta(S("INSERT INTO TempLibroCyLHojas (%1) SELECT Fecha, CausaAlta, '', COUNT(*), 'A', "
                                  "SUM(NumAnimales), 0, 0, 0, 0, 0, Alta, '', GuiaAlta, '' FROM TempLibroCyL WHERE "
                                  "Alta_Baja = 'A' GROUP BY Fecha, CausaAlta, Alta, GuiaAlta")
                                    .arg(QLatin1String(kColumnasHojas))) &&
                     f.fEjecuta(S("INSERT INTO TempLibroCyLHojas (%1) SELECT Fecha, '', CausaBaja, COUNT(*), 'B', "
                                  "SUM(NumAnimales), 0, 0, 0, 0, 0, '', Baja, '', GuiaBaja FROM TempLibroCyL WHERE "
                                  "Alta_Baja = 'B' GROUP BY Fecha, CausaBaja, Baja, GuiaBaja")
                                    .arg(QLatin1String(kColumnasHojas)));
            }
            if (!ok) {
                falla();
            } else if (!pNumeraLibroCyL(desde, hasta, escribeLibro, hayDatos) || !unidad.fConfirma()) {
                falla();
            } else {
                completa = true;
            }
        }
    }
    m_ventana = nullptr;
    entrega();
    // Printing waits until the unit has ended, so the report reads committed work tables. bEsPrima
    // wins over bSoloRegenera: with both set the listing is still printed.
    if (completa && hayDatos && !(bSoloRegenera && !bEsPrima)) pImprimeLibroCyL();
    // The second delivery covers notices raised by the listing. The collection is not emptied
    // here, so what remains in it after the first delivery is up to the window's call.
    entrega();
    boton(1, true);
    // the final update only after a completed generation of the book
    boton(2, escribeLibro ? completa && hayDatos : true);
    estado("Fin de proceso");
    return completa;
}

// False means a database failure that the caller must roll back. True with hayDatos false means a
// stop whose notice is already kept, reached before any history line was changed.
bool clsLibroCyL::pNumeraLibroCyL(int desde, double hasta, bool escribeLibro, bool& hayDatos) {
    clsConexionBD& f = gConFiches();
    const QString id = fCodigoTrabajo();
    hayDatos = false;
    // Book sex: a warning.
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConEmpresas().fDameMatriz(S("SELECT TipoLibro FROM Explotaciones WHERE Id = ?"), {fIdExplotacion(id)}, m, n) ||
        m.isEmpty()) {
        pError(S("Debe Definir el Sexo de la Explotación en su ficha correspondiente."), S("ERROR"),
               S("Elección Tipo Libro en Explotación"));
        return true;
    }
    const QString tipo = m[0].value(0).toString().trimmed().toUpper();
    if ((tipo == QLatin1String("M") || tipo == QLatin1String("H")) &&
        f.fExiste(S("SELECT Codigo FROM HistGana WHERE IdExp = ? AND Sexo <> ?"), {id, tipo}))
        pError(S("El libro contiene algún Código distinto a ") + (tipo == QLatin1String("M") ? S("Machos") : S("Hembras")) +
                   CR + S("Tenga en cuenta que este libro es erróneo."),
               S("LIBRO ERRÓNEO"));

    QVariant r0;
    // Register numbers go on from the lowest one in the open sheets. If sheet 7 began at register
    // 85, the first line numbered now gets 85 again and the closed sheets keep theirs.
    if (!f.fDameValorV(S("SELECT MIN(NumRegis) FROM HistGana WHERE IdExp = ? AND NumHoja >= ?"), {id, double(desde)}, r0) ||
        r0.isNull()) {
        pError(S("Error en Fichero de Histórico de Ganado") + CR + S("Hoja ") + QString::number(desde) + S(" sin Datos."),
               S("LIBRO ERRÓNEO"));
        return true;
    }
    double registro = r0.toDouble();

    int balance = 0;
    // A reprint takes its opening balance from the book itself. Otherwise it comes from the
    // counter row, read with a lock; the two columns are added because this book carries a single
    // balance, which pActualiza stores in NumMachos with NumHembras at 0.
    if (iHojaIni != 0) {
        balance = pDameBalance();
    } else {
        QVector<QVector<QVariant>> c;
        if (!fLeeBloqueando(gConTablas(), S("SELECT NumMachos, NumHembras FROM ContadorHojas WHERE Explotacion = ?"), {id},
                            c) ||
            c.isEmpty()) {
            pError(S("Debe comprobar los contadores de hojas"), S("ERROR"), S("EL PROCESO SE ABORTARÁ"));
            return true;
        }
        balance = qRound(c[0].value(0).toDouble() + c[0].value(1).toDouble());
    }

    // The lines in book order; equal ones in a fixed order of their other columns.
    QVector<QVector<QVariant>> filas;
    n = 0;
    if (!f.fDameMatriz(S("SELECT Fecha, CausaAlta, CausaBaja, Alta_Baja, NumAnimales, Alta, Baja, GuiaAlta, GuiaBaja, "
                         "TotDocum FROM TempLibroCyLHojas ORDER BY Fecha, Alta_Baja, GuiaAlta, GuiaBaja, Alta, Baja, "
                         "CausaAlta, CausaBaja"),
                       {}, filas, n))
        return false;
    const int maximo = int(filas.size()) + 1;
    auto progreso = [&](int valor) {
        if (!bEsPrima && m_ventana && m_ventana->pProgreso) m_ventana->pProgreso(valor, maximo);
    };
    progreso(0);
    // The rows are already in memory, so the table can be emptied and filled again with the same
    // lines in their numbered form.
    if (!f.fEjecuta(S("DELETE FROM TempLibroCyLHojas"))) return false;
    const QString insercion = S("INSERT INTO TempLibroCyLHojas (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                  .arg(QLatin1String(kColumnasHojas));
    int i = 0;
    double hoja = desde;
    int antes = balance;
    for (const auto& r : filas) {
        ++i;
        const QString ab = r[3].toString().trimmed();
        const int animales = qRound(r[4].toDouble());
        // NumAnimales is positive for exits too, so the sign comes from the kind of line. From a
        // balance of 40, an entry of 5 is stored with 40 before and 45 after, and an exit of 3
        // that follows with 45 and 42.
        balance += ab == QLatin1String("A") ? animales : -animales;
        if (!f.fEjecuta(insercion, {r[0], r[1], r[2], r[9], ab, double(animales), double(balance), hoja, registro,
                                    double(antes), i, r[5], r[6], r[7], r[8]}))
            return false;
        // Writes the line's sheet, number and balance into every history row of its group, one per
        // animal. The conditions use the same COALESCE as the grouping, so rows with a null cause
        // or guide are found again. New sheet numbers start at desde, so rows already updated do
        // not drop below the range that later lines search.
        if (escribeLibro) {
            const bool entrada = ab == QLatin1String("A");
            const QString donde =
                entrada ? S("FechaAlta = ? AND COALESCE(CausaAlta, '') = ? AND COALESCE(GuiaAlta, '') = ?")
                        : S("FechaBaja = ? AND COALESCE(CausaBaja, '') = ? AND COALESCE(GuiaBaja, '') = ?");
            // an entry's or an exit's kind written in the text (no new plan at each line); another kind bound
            const QString kind = ab.toUpper();
            const bool conocida = kind == QLatin1String("A") || kind == QLatin1String("B");
            QVariantList valores{hoja, i, double(balance), id, double(desde), hasta};
            // Values are bound by position: the kind's placeholder stands between the sheet range
            // and the conditions of donde, so its value has to be added at this point.
            if (!conocida) valores << ab;
            valores << r[0] << (entrada ? r[5] : r[6]) << (entrada ? r[7] : r[8]);
            if (!f.fEjecuta(S("UPDATE HistGana SET NumHoja = ?, NumLinea = ?, Machos = ? WHERE IdExp = ? AND "
                              "NumHoja >= ? AND NumHoja <= ? AND ") +
                                (conocida ? fCondicionAltaBaja(S("Alta_Baja"), kind == QLatin1String("A")) : S("Alta_Baja = ?")) +
                                S(" AND ") + donde,
                            valores))
                return false;
        }
        antes = balance;
        // Starting at sheet 7, 27 lines fill sheets 7 and 8 with 13 each and leave one on sheet 9.
        // The register number grows by one per line, not per animal, and does not restart with the
        // sheet.
        if (i == kLineasCyL) {
            i = 0;
            hoja += 1;
        }
        registro += 1;
        progreso(int(&r - filas.data()) + 1);
    }
    progreso(maximo);
    // When the last line fills its sheet, hoja has already moved on: 13 lines from sheet 7 give 8,
    // an empty sheet, and 14 lines give 8 as well.
    iHojaFin = int(hoja);
    if (escribeLibro &&
        !gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = ? WHERE Explotacion = ?"), {hoja, id}))
        return false;
    hayDatos = true;
    return true;
}

bool clsLibroCyL::pImprimeLibroCyL() {
    QString codigo;
    gConEmpresas().fDameValor(S("SELECT Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                              {fIdExplotacion(fCodigoTrabajo())}, codigo);
    pIniciaRecursosLibro();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("\\LLibroAltas_BajasCyL.RPT");
    informe.pExportaPDF(mRutaExporta);
    // The report's own reason is kept first, followed by the general notice.
    if (QString error; !informe.fnCRView({S("CodExplotacion")}, {codigo.trimmed()}, error)) {
        m_avisos.pAnade(fAvisoListado(error));
        pError(S("Ocurrió un error en la visualización del informe"));
        return false;
    }
    return true;
}

// Needs a numbering done before on this same object, since iHojaFin starts at 0 and a value below
// 1 is refused. A no to the first question disables button 2; a no to the second leaves it
// enabled, so the user can try again.
bool clsLibroCyL::pActualiza(const tVentanaLibroCyL& v, IPreguntas& preguntas) {
    auto boton2 = [&](bool a) {
        if (v.pBoton) v.pBoton(2, a);
    };
    if (preguntas.fPregunta({.mensaje = S("Desea Actualizar el Censo definitivamente (S/N)?"), .titulo = S("ATENCIÓN")}) !=
        Boton::Si) {
        boton2(false);
        return false;
    }
    if (preguntas.fPregunta(
            {.mensaje = S("Está seguro de la actulización definitiva. Recuerde que una vez actualizado no se puede cambiar"),
             .titulo = S("¡¡¡¡ ATENCIÓN !!!!")}) != Boton::Si)
        return false;
    clsConexionBD& f = gConFiches();
    const QString id = fCodigoTrabajo();
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(f);
    QVector<QVector<QVariant>> c;
    // The counter row is read for its lock and to make sure that it exists; its values are not
    // used.
    if (!unidad.fValida() ||
        !fLeeBloqueando(gConTablas(), S("SELECT NumLinea, UltHoja FROM ContadorHojas WHERE Explotacion = ?"), {id}, c) ||
        c.isEmpty() || iHojaFin < 1) {
        pError(S("Error en el fichero de contadores"));
        boton2(false);
        return false;
    }
    // The balance after the last line of the sheet before; none before the first sheet.
    QVector<QVector<QVariant>> m;
    long n = 0;
    double balance = 0;
    if (iHojaFin > 1) {
        if (!f.fDameMatriz(S("SELECT Machos FROM HistGana WHERE IdExp = ? AND NumHoja = ? AND NumLinea = ?"),
                           {id, double(iHojaFin - 1), double(kLineasCyL)}, m, n) ||
            m.isEmpty()) {
            pError(S("Ocurió un error en la actualización de caontadores de hoja"));
            return false;
        }
        balance = m[0].value(0).toDouble();
    }
    // The new page number is what fDameHoja returns from now on, and the balance is what the next
    // numbering starts from. They must change together: one without the other would start a sheet
    // with the balance of a different one.
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ? WHERE Id = ?"),
                                 {double(iHojaFin), fIdExplotacion(id)}) ||
        !gConTablas().fEjecuta(S("UPDATE ContadorHojas SET NumMachos = ?, NumHembras = 0 WHERE Explotacion = ?"),
                               {balance, id}) ||
        !unidad.fConfirma()) {
        pError(S("Ocurió un error en la actualización del libro"));
        return false;
    }
    boton2(false);
    return true;
}
