/*
 * Reads the working farm's provisional census rows and turns a guide's rows into definitive ones.
 * A caller lists the guides, loads one with its animals, may check the sexes or delete single
 * animals, and at last hands header and animals to pIncorporaProvisionales. That function reads
 * the guide's rows again and goes by them, so an animal that stopped being provisional after the
 * load is passed over. The SQL written here filters on the farm in gConfiguracion(), taken afresh
 * in each call, and runs on the shared connection gConFiches().
 */
#include "movements/entradas/IncorporaAltas.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "book/LineaHistorico.h"
#include "book/ServiciosLibro.h"
#include "herd/clsCorrales.h"
#include "movements/entradas/GrabaAltas.h"
#include "movements/salidas/LineaBaja.h"
#include "platform/UnidadTrabajo.h"
#include "platform/ValoresBD.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"
#include "platform/TextoFuente.h"

namespace {

QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }
// dd/mm/yyyy with its two-digit day and month (no other length is such a date); read by the
// layer's reader of the fixed form, with no format parser per animal.
QDate fFecha(const QString& texto) {
    const QString t = texto.trimmed();
    // The length is tested first: "1/2/2024" has 8 characters and gives an invalid date, while
    // "01/02/2024" has 10 and goes on to the reader.
    return t.size() == 10 ? fFechaDeTexto(t) : QDate();
}
// An empty or unreadable date becomes a null QVariant, so the column is written as NULL and a
// missing birth date does not stop the guide.
QVariant fFechaONulo(const QString& texto) {
    const QDate d = fFecha(texto);
    return d.isValid() ? QVariant(d) : QVariant();
}
// A date column of a read row as the window shows it: dd/mm/yyyy, or the text as stored when
// it is no date; "" for a null.
QString fTextoFecha(const clsFilaLeida& fila, int columna) {
    if (fila.fNula(columna)) return QString();
    const QDate d = fila.fFecha(columna);
    if (!d.isValid()) return fila.fTexto(columna).trimmed();
    // The hand writer below has room for four year digits, so a year outside 1 to 9999 goes
    // through Qt's formatter.
    if (d.year() < 1 || d.year() > 9999) return d.toString(S("dd/MM/yyyy"));
    // written by hand: a format's writer costs more than the rest of the animal's read
    QString texto(10, QLatin1Char('/'));
    QChar* c = texto.data();
    // Writes from the last place back to the first, which pads with zeros: the value 7 in two
    // places puts '7' in en[1], then '0' in en[0].
    auto cifras = [](QChar* en, int valor, int cuantas) {
        for (int k = cuantas - 1; k >= 0; --k, valor /= 10) en[k] = QLatin1Char(char('0' + valor % 10));
    };
    // The text starts as ten slashes and these calls fill places 0-1, 3-4 and 6-9, so the slashes
    // at 2 and 5 remain: 5 March 2024 gives 05/03/2024.
    cifras(c, d.day(), 2);
    cifras(c + 3, d.month(), 2);
    cifras(c + 6, d.year(), 4);
    return texto;
}

// A refusal as the window shows it.
void pError(clsAvisos& avisos, const QString& mensaje, const QString& texto = QString()) {
    avisos.pAnade(mensaje, S("ERROR"), Icono::Error, texto);
}

// The columns of a provisional row that its register-book line copies: every attribute of the
// animal's line but those the guide's header and the window give, the exit (none yet) and the
// certification (the entry starts uncertified).
const clsCopiaALinea& fCopiaLinea() {
    // Built on the first call and kept. Its column list also forms the SELECT in
    // pIncorporaProvisionales, so what is read and what is copied stay in step.
    static const clsCopiaALinea copia(
        TablaAnimal::Censo, {S("Codigo"), S("FechaNac"), S("Macho"), S("Raza"), S("FechaAlt"), S("Procedencia"),
                             S("CausaAlt"), S("GuiaAlta"), S("FechaBaj"), S("Observa"), S("NumLote"), S("CausaCerti"),
                             S("FecCerti"), S("NumReg"), S("seCertifica")});
    return copia;
}

}  // namespace

// A failed query gives an empty list, which the caller cannot tell from a farm with nothing
// pending.
QStringList fGuiasPendientes() {
    QStringList guias;
    bool ok = false;
    QSqlQuery q = gConFiches().fConsulta(
        S("SELECT DISTINCT GuiaAlta FROM Ganado WHERE Provisional = 'P' AND IdExp = ? ORDER BY GuiaAlta"), {fGranja()}, ok);
    while (ok && q.next()) guias << q.value(0).toString().trimmed();
    return guias;
}

bool fLeeGuiaProvisional(const QString& guia, tGuiaProvisional& cabecera, QVector<tAnimalProvisional>& animales,
                         QString& error) {
    if (fLeeGuiaProvisional(guia, cabecera, animales)) return true;
    // Taken straight after the failed read, with no other statement run on the shared connection
    // in between.
    error = gConFiches().fUltimaDescripcion();
    return false;
}

bool fLeeGuiaProvisional(const QString& guia, tGuiaProvisional& cabecera, QVector<tAnimalProvisional>& animales) {
    // Both results are reset before the query, so a guide without provisional rows comes back as
    // true with no animals and a header that holds just the guide.
    animales.clear();
    cabecera = tGuiaProvisional();
    cabecera.GuiaAlta = guia.trimmed();
    return gConFiches().fLeeFilas(
        S("SELECT Codigo, FechaNac, Macho, Raza, NumLote, ClavControl, FechaAlt, CausaAlt, Procedencia, Observa "
          "FROM Ganado WHERE GuiaAlta = ? AND Provisional = 'P' AND IdExp = ? ORDER BY Codigo"),
        {guia.trimmed(), fGranja()}, [&](const clsFilaLeida& q) {
            tAnimalProvisional a;
            a.Codigo = q.fTexto(0).trimmed();
            a.FechaNac = fTextoFecha(q, 1);
            // Anything but "M", a null or empty value included, is shown as HEMBRA.
            a.Sexo = q.fTexto(2).trimmed().toUpper() == QLatin1String("M") ? S("MACHO") : S("HEMBRA");
            a.Raza = q.fTexto(3).trimmed();
            a.NumLote = q.fTexto(4).trimmed();
            // "ES012345678901" gives "8901"; a code of four characters or fewer is taken whole.
            a.NumAbre = a.Codigo.right(4);
            a.ClavControl = q.fTexto(5).trimmed();
            // The list is still empty only on the first row, so the header comes from the lowest
            // ear tag in the ORDER BY; header values that differ in later rows are not looked at.
            if (animales.isEmpty()) {
                cabecera.FechaAlt = fTextoFecha(q, 6);
                cabecera.CausaAlt = q.fTexto(7).trimmed();
                cabecera.Procedencia = q.fTexto(8).trimmed();
                cabecera.Observa = q.fTexto(9);
            }
            animales << a;
            return true;
        });
}

// Stops at the first animal refused, so the message speaks of one animal even when several fail.
// An empty list passes.
bool pCompruebaSexoGuia(const QVector<tAnimalProvisional>& animales, QString& mensaje) {
    mensaje.clear();
    for (const tAnimalProvisional& a : animales) {
        bool correcto = true;
        QString texto;
        // The book check takes the one-letter form: "MACHO" gives "M" and "HEMBRA" gives "H".
        pCompruebaSexoLibro(a.Sexo.left(1), correcto, texto);
        if (correcto) continue;
        const QChar cr = QLatin1Char('\r');
        mensaje = texto + cr + S("El Crotal Nº..: ") + a.Codigo + cr + S("Sexo..........: ") + a.Sexo + cr +
                  S("No corresponde con el la apertura del libro") + cr + S("Corriga en el Maestro el sexo del animal.");
        return false;
    }
    return true;
}

// The 'P' condition keeps a definitive animal out of reach. Only a failed statement counts as a
// refusal: a code that matches no provisional row also returns true.
bool fAnulaProvisional(const QString& codigo, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    if (!con.fEjecuta(S("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ? AND Provisional = 'P'"),
                      {codigo.trimmed(), fGranja()})) {
        pError(avisos, con.fUltimaDescripcion(), codigo.trimmed());
        return false;
    }
    return true;
}

// For each animal the pen period comes first, then the book line, then the census row, which needs
// the sheet number the book line was given. The book batch is closed, the farm counted and the
// unit committed after the last animal.
bool pIncorporaProvisionales(const tGuiaProvisional& c, const QVector<tAnimalProvisional>& animales, clsAvisos& avisos,
                             const std::function<void(int)>& progreso) {
    clsConexionBD& con = gConFiches();
    const QString granja = fGranja();
    const QString guia = c.GuiaAlta.trimmed();
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    // Declared after `retenidos` on purpose: locals are destroyed in reverse order, so the unit is
    // over before the held notices are let go, and no dialog waits for the user with the unit
    // open.
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        pError(avisos, con.fUltimaDescripcion());
        return false;
    }
    // Way out for a step that fails inside the unit: undoes it first, then reports. An empty
    // message means the caller has already added its own notice.
    auto falla = [&](const QString& mensaje, const QString& texto = QString()) {
        unidad.pAnula();
        if (!mensaje.isEmpty()) pError(avisos, mensaje, texto);
        return false;
    };

    // The guide's provisional rows, read once: the columns their book lines copy.
    QVector<clsFilaCenso> leidas;
    if (!fLeeFilasCenso(con, S("SELECT Codigo, ") + fCopiaLinea().fColumnas() +
                                 S(" FROM Ganado WHERE GuiaAlta = ? AND Provisional = 'P' AND IdExp = ?"),
                        {guia, granja}, leidas))
        return falla(con.fUltimaDescripcion(), guia);
    // The hash points into `leidas`, so that vector must not grow or change while `filas` is in
    // use.
    QHash<QString, const clsFilaCenso*> filas;
    filas.reserve(leidas.size());
    for (const clsFilaCenso& f : leidas) filas.insert(f.t("Codigo").trimmed(), &f);

    const QDate hoy = QDate::currentDate();
    const QDate alta = fFecha(c.FechaAlt);
    const QString causa = c.CausaAlt.trimmed(), procedencia = c.Procedencia.trimmed(), observa = c.Observa.trimmed();
    // The two texts differ only in FechaLote, which is written just for an animal with a pen. The
    // closing 'P' condition makes the change happen once per row.
    const QString conLote =
        S("UPDATE Ganado SET FechaNac = ?, Macho = ?, Raza = ?, NumLote = ?, FechaLote = ?, GuiaAlta = ?, FechaAlt = ?, "
          "CausaAlt = ?, Procedencia = ?, Observa = ?, Provisional = 'A', seCertifica = 'N', CausaCerti = '', "
          "NumReg = '', FecCerti = NULL, NumHojCens = ? WHERE Codigo = ? AND IdExp = ? AND Provisional = 'P'");
    const QString sinLote =
        S("UPDATE Ganado SET FechaNac = ?, Macho = ?, Raza = ?, NumLote = ?, GuiaAlta = ?, FechaAlt = ?, "
          "CausaAlt = ?, Procedencia = ?, Observa = ?, Provisional = 'A', seCertifica = 'N', CausaCerti = '', "
          "NumReg = '', FecCerti = NULL, NumHojCens = ? WHERE Codigo = ? AND IdExp = ? AND Provisional = 'P'");

    // The animals with a pen and no period in the file yet, found once: their first period
    // opens with no look-up.
    QSet<QString> conPeriodos;
    {
        QStringList codigos;
        for (const tAnimalProvisional& a : animales)
            if (!a.NumLote.trimmed().isEmpty() && filas.contains(a.Codigo.trimmed())) codigos << a.Codigo.trimmed();
        if (!fCodigosPresentes(con, S("Corrales"), QString(), codigos, conPeriodos))
            return falla(con.fUltimaDescripcion(), guia);
    }

    int hechos = 0;
    clsLoteHistorico libro;  // the book's counters taken once for the guide
    clsCorrales corral;      // its statements kept from animal to animal
    corral.mExplo(granja);
    tSentenciaGuardada censoConLote, censoSinLote;
    for (const tAnimalProvisional& a : animales) {
        const QString codigo = a.Codigo.trimmed();
        const auto it = filas.constFind(codigo);
        if (it == filas.constEnd()) continue;  // no longer provisional in this guide: left as it is
        const QString sexo = a.Sexo.trimmed().toUpper() == QLatin1String("MACHO") ? S("M") : S("H");
        const QString lote = a.NumLote.trimmed();

        if (!lote.isEmpty()) {
            corral.mCodigo(codigo);
            corral.mLote(lote);
            corral.mFecAlta(c.FechaAlt.trimmed());
            // Compared in upper case. The code is added at once, so a second period for the same
            // animal in this run would go through fActuLote, not fAbrePrimerLote.
            const bool primero = !conPeriodos.contains(codigo.toUpper());
            conPeriodos.insert(codigo.toUpper());
            // This list hides the caller's `avisos` inside the block; `falla` still writes to the
            // caller's, as it captured that one.
            clsAvisos avisos;
            const bool abierto = primero ? corral.fAbrePrimerLote(lote, codigo, c.FechaAlt.trimmed(), con, avisos)
                                         : corral.fActuLote(lote, codigo, c.FechaAlt.trimmed(), con, avisos);
            for (const clsDialogo& d : avisos.fSuelta()) retenidos.fMuestra(d);  // held until the unit ends
            if (!abierto)
                return falla(con.fUltimaDescripcion().isEmpty() ? S("Error en el alta del corral") : con.fUltimaDescripcion(),
                             codigo);
        }
        tLineaHistorico h;
        // The copy goes first because the assignments below then set what the header and the
        // window decide.
        fCopiaLinea().pCopia(**it, h);
        h.Codigo = codigo;
        h.FechaAlta = alta;
        h.CausaAlta = causa;
        h.Procedencia = procedencia;
        h.GuiaAlta = guia;
        h.Sexo = sexo;
        h.FecNac = fFecha(a.FechaNac);
        h.Raza = a.Raza.trimmed();
        h.AltaBaja = S("A");
        h.NumLote = lote;
        if (!lote.isEmpty()) h.FechaLote = hoy;
        h.Observa = observa;
        h.seCertifica = S("N");
        h.NumUltHoj = 0;
        bool ok = false;
        QString errorLibro;
        // Completes the line from the batch's counters; the h.NumHoja bound to the census row
        // further down is read after this call.
        libro.pRellena(h, ok, errorLibro);
        if (!ok) {
            pError(avisos, errorLibro);
            return falla(QString());
        }
        // the census row made definitive with its sheet (a refusal undoes the line too)
        QVariantList v{fFechaONulo(a.FechaNac), sexo, a.Raza.trimmed(), lote};
        if (!lote.isEmpty()) v << hoy;
        v << guia << (alta.isValid() ? QVariant(alta) : QVariant()) << causa << procedencia << observa << h.NumHoja
          << codigo << granja;
        // Each text has its own cached statement. Exactly one row must change: an animal listed
        // twice finds its row already 'A' the second time, changes 0 rows and undoes the whole
        // guide.
        if (!con.fEjecutaEnCache(lote.isEmpty() ? sinLote : conLote, v, lote.isEmpty() ? censoSinLote : censoConLote) ||
            con.fFilasAfectadas() != 1)
            return falla(con.fUltimaDescripcion().isEmpty() ? S("Error en fichero de Ganado") : con.fUltimaDescripcion(),
                         codigo);
        // Skipped animals are not counted, so the last figure told can be lower than the size of
        // the list.
        ++hechos;
        if (progreso) progreso(hechos);
    }
    QString errorLibro;
    // Closes the batch after its last line and before the commit, so that a refusal here still
    // undoes every animal.
    if (!libro.fCierra(errorLibro)) {
        pError(avisos, errorLibro);
        return falla(QString());
    }

    QString mensaje, texto;
    // Counted inside the unit, after the rows became definitive, so the totals and the animals are
    // stored together or not at all.
    if (!fRecuentaExplotacion(con, granja, mensaje, texto)) return falla(mensaje, texto);
    if (!unidad.fConfirma()) {
        pError(avisos, con.fUltimaDescripcion());
        return false;
    }
    return true;
}
