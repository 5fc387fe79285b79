/*
 * Keeps certification batches as a header row in CabeCertiVald and animal rows in LineCertiVald,
 * tied by batch number and farm. A capture starts from fPropuestaLote, takes its animals' data
 * from fAnimalLote, and ends in pGrabaCertiLote, which replaces header and lines together inside
 * one unit of work and settles the final number there. fLeeLote brings a stored batch back into
 * the same structure. The look-ups answer a failed read like a missing row and tell the two apart
 * only through their error text.
 */
#include "certification/CertificacionLotes.h"

#include <QVariant>

#include "certification/RutinasCertificacion.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

// Read from the configuration at each call; the save and the delete take one copy at the start, so
// their statements share the same farm.
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
// Pads to at least five digits: 7 gives "00007", while 123456 keeps its six. The padding lets the
// ORDER BY NumLote of the list, a text order, agree with the numeric one up to 99999.
QString fNumeroLote(qint64 n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); }


// A typed number as stored: empty for an empty text.
QVariant fNumero(const QString& texto) {
    // An empty text becomes NULL and not 0, so that fLeeLote can show it empty again.
    if (texto.trimmed().isEmpty()) return QVariant();
    return fNumeroDeTexto(texto.trimmed());
}

}  // namespace

QString fPropuestaLote() {
    qint64 mayor = 0;
    // A failed read counts as no batches and proposes "00001". This is only a proposal, taken
    // without a lock; the save checks it again.
    if (!fMayorNumerico(gConFiches(), S("CabeCertiVald"), S("NumLote"), S("IdExp = ?"), {fExplo()}, mayor)) mayor = 0;
    return fNumeroLote(mayor + 1);
}

bool fExisteLote(const QString& numLote, QString* error) {
    clsConexionBD& con = gConFiches();
    if (con.fExiste(S("SELECT NumLote FROM CabeCertiVald WHERE NumLote = ? AND IdExp = ?"), {numLote.trimmed(), fExplo()}))
        return true;
    // False means absent or unreadable, and only the error text tells which. It is not cleared
    // here, so the caller has to pass it in empty.
    if (error && con.fUltimoError() != 0) *error = fTextoErrorConexion(con);
    return false;
}

QStringList fListaLotes(QString* error) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    clsConexionBD& con = gConFiches();
    // The three columns make up the item text, for example "00012-3- Fecha 05/03/2024", so headers
    // lacking one of them are left out, such as a batch saved without a valid date.
    if (!con.fDameMatriz(S("SELECT NumLote, NumHoja, Fecha FROM CabeCertiVald WHERE IdExp = ? AND NumLote IS NOT NULL "
                           "AND NumHoja IS NOT NULL AND Fecha IS NOT NULL ORDER BY NumLote"),
                         {fExplo()}, m, n)) {
        if (error) *error = fTextoErrorConexion(con);
        return {};
    }
    QStringList r;
    for (const QVector<QVariant>& f : m)
        r << f.value(0).toString().trimmed() + S("-") + f.value(1).toString().trimmed() + S("- Fecha ") +
                 fFechaDeValor(f.value(2)).toString(S("dd/MM/yyyy"));
    return r;
}

// The batch is reset first. When the header is read but its lines fail, the answer is false with
// the header fields already filled, so the content counts only after true.
bool fLeeLote(const QString& numLote, tLoteCerti& lote) {
    lote = tLoteCerti();
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!con.fDameMatriz(S("SELECT NumLote, MesEntrada, NumHoja, EdadMedia, Fecha, Observaciones FROM CabeCertiVald "
                           "WHERE NumLote = ? AND IdExp = ?"),
                         {numLote.trimmed(), fExplo()}, m, n) ||
        m.isEmpty())
        return false;
    const QVector<QVariant>& c = m.first();
    // The values go in by position, in the order of the fields of tLoteCerti. A null mean age
    // turns into an empty text rather than "0".
    lote = tLoteCerti{c.value(0).toString().trimmed(), c.value(1).toString(), c.value(2).toString(),
                      c.value(3).isNull() ? QString() : QString::number(c.value(3).toLongLong()),
                      fTextoFechaCerti(c.value(4)), c.value(5).toString(), {}};
    // c refers to a row inside m, so the header has to be copied out before this clear.
    m.clear();
    n = 0;
    // the lines in the order they were written
    const QString orden = con.fMotor() == MotorBD::SQLite ? S(" ORDER BY rowid") : S(" ORDER BY ctid");
    // A false answer with no error code is taken as a batch without lines, which is still a good
    // read.
    if (!con.fDameMatriz(S("SELECT NumIden, NumTramel, Procedencia, PesoMedio, PesoCanal, Muestra FROM LineCertiVald "
                           "WHERE NumLote = ? AND IdExp = ?") +
                             orden,
                         {lote.numLote, fExplo()}, m, n) &&
        con.fUltimoError() != 0)
        return false;
    const auto numero = [](const QVariant& v) {
        if (v.isNull()) return QString();
        return fNumeroLlano(v.toDouble());
    };
    for (const QVector<QVariant>& f : m) {
        // sexo and dias stay empty: the save writes no sex and the query above does not ask for
        // Dias.
        tLineaLote l;
        l.numIden = f.value(0).toString().trimmed();
        l.numTramel = f.value(1).toString().trimmed();
        l.procedencia = f.value(2).toString().trimmed();
        l.pesoMedio = numero(f.value(3));
        l.pesoCanal = numero(f.value(4));
        l.muestra = f.value(5).toString();
        lote.lineas.append(l);
    }
    return true;
}

// The census row wins over the history. False with an untouched error means the animal is in
// neither; false with a text means a read failed.
bool fAnimalLote(const QString& codigo, tAnimalLote& animal, QString* error) {
    animal = tAnimalLote();
    clsConexionBD& con = gConFiches();
    QVector<QVariant> f;
    bool hay = false;
    QDate alta, fin;
    QString sexo;
    const auto fallo = [&] {
        if (error) *error = fTextoErrorConexion(con);
        return false;
    };
    if (!con.fPrimeraFila(S("SELECT FechaAlt, Macho FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {codigo, fExplo()}, f,
                          hay))
        return fallo();
    if (hay) {
        alta = fFechaDeValor(f.value(0));
        sexo = f.value(1).toString().trimmed();
        // An animal still in the census has its days counted up to today.
        fin = QDate::currentDate();
    } else if (!con.fPrimeraFila(S("SELECT FechaAlta, Sexo, FechaBaja FROM HistGana WHERE Codigo = ? AND "
                                   "Alta_Baja = 'B' AND IdExp = ? ORDER BY FechaBaja DESC, NumRegis DESC"),
                                 {codigo, fExplo()}, f, hay)) {
        return fallo();
    } else if (hay) {
        // The sort by exit date and then NumRegis, both descending, puts the latest exit first, so
        // an animal that left twice is judged by its last stay.
        alta = fFechaDeValor(f.value(0));
        sexo = f.value(1).toString().trimmed();
        fin = fFechaDeValor(f.value(2));
    } else {
        return false;
    }
    // Just "M", in either case, is a male; any other value, an empty one included, gives HEMBRA.
    animal.sexo = sexo.compare(S("M"), Qt::CaseInsensitive) == 0 ? S("MACHO") : S("HEMBRA");
    // From 01/03/2024 to 31/03/2024 gives 30, as the first day is not counted. Without both dates
    // the text stays empty.
    animal.dias = alta.isValid() && fin.isValid() ? QString::number(alta.daysTo(fin)) : QString();
    return true;
}

namespace {
// A column name cannot be a bound value, so it is put into the text; the two wrappers below pass
// literals. The search looks at the CausaBaja kept in the line, as the save wrote it, and not at
// the animal's present state in HistGana.
QString fLoteConBaja(const char* columna, const QString& valor, QString* error) {
    QString lote;
    clsConexionBD& con = gConFiches();
    if (!con.fDameValor(S("SELECT NumLote FROM LineCertiVald WHERE %1 = ? AND IdExp = ? AND "
                          "CausaBaja IS NOT NULL AND CausaBaja <> ''")
                            .arg(QLatin1String(columna)),
                        {valor.trimmed(), fExplo()}, lote) &&
        con.fUltimoError() != 0 && error)
        *error = fTextoErrorConexion(con);
    return lote.trimmed();
}
}  // namespace

QString fLoteConBajaCodigo(const QString& codigo, QString* error) { return fLoteConBaja("NumIden", codigo, error); }

QString fLoteConBajaTramel(const QString& tramel, QString* error) { return fLoteConBaja("NumTramel", tramel, error); }

GrabaLote pGrabaCertiLote(tLoteCerti& lote, bool nuevo, bool propuesto, QString& error,
                          const std::function<void(int hechas, int total)>& progreso) {
    const QString farm = fExplo();
    clsConexionBD& con = gConFiches();
    error.clear();
    // Stands as the result when the unit of work cannot be opened.
    GrabaLote r = GrabaLote::Fallo;
    {
        UnidadTrabajo unidad(con);
        if (!unidad.fValida()) {
            error = fTextoErrorBD(ErrorBD::Bloqueado, con.fUltimaDescripcion());
        } else {
            // Has to be paired with the false call further down. The work sits in a lambda for
            // that reason: its many returns all pass through the rollback and the unmarking.
            pMarcaTransaccion(true);
            // Takes the reason from the connection right after the failed statement, before the
            // rollback runs.
            const auto falla = [&] {
                error = con.fUltimaDescripcion();
                if (error.isEmpty()) error = fTextoErrorBD(con.fUltimoError());
                return GrabaLote::Fallo;
            };
            const auto graba = [&]() -> GrabaLote {
                QString numero = lote.numLote.trimmed();
                if (nuevo) {
                    // under the unit's lock: the number another user saved meanwhile is drawn again
                    qint64 siguiente = 0;
                    // Drawn even when a typed number will be kept, because this call takes the
                    // lock that makes the check below reliable.
                    if (!fSiguienteMayorNumerico(con, S("CabeCertiVald"), S("NumLote"), S("IdExp = ?"), {farm},
                                                 siguiente))
                        return falla();
                    // With siguiente at 42: an empty number becomes "00042"; a free "00050" is
                    // kept; a taken "00041" becomes "00042" if it was proposed, and gives
                    // Existente if the user typed it.
                    if (numero.isEmpty()) {
                        numero = fNumeroLote(siguiente);
                    } else if (fExisteLote(numero)) {
                        if (!propuesto) return GrabaLote::Existente;
                        numero = fNumeroLote(siguiente);
                    }
                }
                // The batch is replaced, not merged: lines not present in lote.lineas are gone
                // after the save, so the caller has to hand over the complete list.
                if (!con.fEjecuta(S("DELETE FROM CabeCertiVald WHERE NumLote = ? AND IdExp = ?"), {numero, farm}) ||
                    !con.fEjecuta(S("DELETE FROM LineCertiVald WHERE NumLote = ? AND IdExp = ?"), {numero, farm}))
                    return falla();
                const QDate fecha = fFechaDeTexto(lote.fecha.trimmed());
                // NumRegis takes the number of lines. The mean age is rounded to a whole number,
                // 14.6 to 15, and an invalid date is stored as NULL.
                if (!con.fEjecuta(S("INSERT INTO CabeCertiVald (NumLote, MesEntrada, NumHoja, EdadMedia, Observaciones, "
                                    "NumRegis, Fecha, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                  {numero, lote.mesEntrada, lote.numHoja,
                                   lote.edadMedia.trimmed().isEmpty() ? QVariant() : QVariant(qRound64(fNumeroDeTexto(lote.edadMedia))),
                                   lote.observaciones, int(lote.lineas.size()),
                                   fecha.isValid() ? QVariant(fecha) : QVariant(), farm}))
                    return falla();
                const int total = int(lote.lineas.size());
                for (int i = 0; i < total; ++i) {
                    if (progreso) progreso(i, total);
                    const tLineaLote& l = lote.lineas[i];
                    QString causaAlta, causaBaja, fechaBaja;
                    QVector<QVariant> f;
                    bool hay = false;
                    if (!con.fPrimeraFila(S("SELECT CausaAlt FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                                          {l.numIden, farm}, f, hay))
                        return falla();
                    // An animal in the census gets its entry cause alone. One that has left gets
                    // both causes and the date of its latest exit. One found in neither table is
                    // still saved, with the three texts empty.
                    if (hay) {
                        causaAlta = f.value(0).toString().trimmed();
                    } else {
                        if (!con.fPrimeraFila(S("SELECT CausaAlta, CausaBaja, FechaBaja FROM HistGana WHERE Codigo = ? "
                                                "AND Alta_Baja = 'B' AND IdExp = ? ORDER BY FechaBaja DESC, NumRegis DESC"),
                                              {l.numIden, farm}, f, hay))
                            return falla();
                        if (hay) {
                            causaAlta = f.value(0).toString().trimmed();
                            causaBaja = f.value(1).toString().trimmed();
                            fechaBaja = fTextoFechaCerti(f.value(2));
                        }
                    }
                    if (!con.fSentencia(S("INSERT INTO LineCertiVald (NumLote, NumIden, NumTramel, Procedencia, "
                                          "PesoMedio, PesoCanal, Muestra, CausaAlta, CausaBaja, FechaBaja, Dias, IdExp) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                        {numero, l.numIden, l.numTramel, l.procedencia, fNumero(l.pesoMedio),
                                         fNumero(l.pesoCanal), l.muestra, causaAlta, causaBaja, fechaBaja,
                                         l.dias.trimmed().isEmpty() ? QVariant() : QVariant(l.dias.trimmed().toInt()),
                                         farm}))
                        return falla();
                }
                if (progreso) progreso(total, total);
                if (!unidad.fConfirma()) return falla();
                // Set only after the commit, so a failed save leaves the caller's number as it
                // was.
                lote.numLote = numero;
                return GrabaLote::Grabado;
            };
            r = graba();
            // Existente also ends here: nothing was written, but the unit opened for the check has
            // to be released.
            if (r != GrabaLote::Grabado) unidad.pAnula();
            pMarcaTransaccion(false);
        }
    }
    if (r == GrabaLote::Existente) error = S("Nº lote ya introducido");
    return r;
}

bool pBorraCertiLote(const QString& numLote, QString& error) {
    const QString farm = fExplo();
    clsConexionBD& con = gConFiches();
    error.clear();
    {
        UnidadTrabajo unidad(con);
        pMarcaTransaccion(unidad.fValida());
        // The chain stops at the first failure, so the commit is reached only when both deletes
        // went through.
        const bool ok = unidad.fValida() &&
                        con.fEjecuta(S("DELETE FROM CabeCertiVald WHERE NumLote = ? AND IdExp = ?"), {numLote.trimmed(), farm}) &&
                        con.fEjecuta(S("DELETE FROM LineCertiVald WHERE NumLote = ? AND IdExp = ?"), {numLote.trimmed(), farm}) &&
                        unidad.fConfirma();
        if (!ok) {
            error = con.fUltimaDescripcion();
            // An error code of 0 is reported as a lock, the case of a unit that could not be
            // opened. The text must not stay empty, because the function's answer is read from it.
            if (error.isEmpty()) error = fTextoErrorBD(con.fUltimoError() ? con.fUltimoError() : ErrorBD::Bloqueado);
            unidad.pAnula();
        }
        pMarcaTransaccion(false);
    }
    return error.isEmpty();
}

bool fImprimeLote(const QString& numLote, QString& error) {
    error.clear();
    QVector<QVector<QVariant>> m;
    long n = 1;
    // The headings are read before the report is touched, and a farm without a Parametros row is
    // treated like a failed read.
    if (!gConTablas().fDameMatriz(S("SELECT Titulo1, Titulo2 FROM Parametros WHERE Codigo = ?"), {fExplo()}, m, n) ||
        m.isEmpty()) {
        error = S("Error en el fichero de Parámetros");
        return false;
    }
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LCertiVald.RPT");
    // The report selects its own data through this formula, so it prints the batch as stored, not
    // as typed in a window.
    informe.mFormula = S("{CabeCertiVald.NumLote} = ") + fEntreComillas(numLote.trimmed()) +
                       S(" And {CabeCertiVald.IdExp} = ") + fEntreComillas(fExplo());
    // Names and values are paired by position: Encabezado1 takes Titulo1 and Encabezado2 takes
    // Titulo2.
    return informe.fnCRView({S("Encabezado1"), S("Encabezado2")},
                            {m[0].value(0).toString().trimmed(), m[0].value(1).toString().trimmed()}, error);
}
