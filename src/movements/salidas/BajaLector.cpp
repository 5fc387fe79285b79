/*
 * Turns ear-tag codes loaded from a reader into a provisional exit document. The read rows are
 * first cleared of animals already on a document, then the codes are checked against the census,
 * the treatment hook and the farm's month limits, and finally the accepted ones are written. The
 * writing happens in one unit of work that takes the exit counter first, so the number, the lines,
 * the census marks and the header are confirmed together. The reader file is archived only after
 * that confirmation, and its outcome is reported apart from the save.
 */
#include "common/Avisos.h"
#include "common/Preguntas.h"
#include "movements/salidas/BajaLector.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "exchange/FicherosLector.h"
#include "herd/TramosAltBaja.h"
#include "movements/salidas/LineaBaja.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }

void pAviso(clsAvisos& avisos, const QString& m) { avisos.pAnade(m, S("ATENCIÓN"), Icono::Aviso); }

// Text that is not a valid date becomes a null that still carries the date type, so the column is
// bound as an empty date and not as text.
QVariant fFechaBD(const QString& texto) {
    const QDate d = fFechaDeTexto(texto.trimmed());
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The document's line of a census animal: the reader's values bound in this order, the sex and
// breed the census row's.
const QString& fSqlLineaLector() {
    // The placeholders are filled by position: number, year, code, number again as GuiaBaja, date,
    // cause, destination, certification and remarks, then the code and farm that select the census
    // row. Adding or moving a "?" here means changing the value list in fEscribeLinea too.
    static const QString sql = fSqlLineaDocumentoCenso(
        {{S("NumProvi"), S("?")}, {S("Anio"), S("?")}, {S("Codigo"), S("?")}, {S("GuiaBaja"), S("?")},
         {S("FechaBaj"), S("?")}, {S("CausaBaj"), S("?")}, {S("Destino"), S("?")},
         {S("Sexo"), S("CASE WHEN TRIM(Macho) = 'M' THEN 'M' ELSE 'H' END")}, {S("Peso"), S("0")},
         {S("seCertifica"), S("?")}, {S("Observa"), S("?")}, {S("Situacion"), S("'P'")}, {S("Matadero"), S("''")},
         {S("NumSacrif"), S("''")}, {S("PtsKilo"), S("0")}});
    return sql;
}

// One accepted animal: its line, its dam card's remarks and its census marks. escrita false:
// the census row had gone, or (omitido) another document took the animal's stay since it was
// checked; nothing written then. False with the error text.
bool fEscribeLinea(const tDatosBajaLector& d, const QString& codigo, const QString& anio, bool certifica,
                   const tTramosAltBaja* tramos, bool& escrita, bool& omitido, QString& error) {
    escrita = omitido = false;
    clsConexionBD& f = gConFiches();
    const QString numero = d.numero.trimmed(), explo = fExplo();
    QVector<QVariant> censo;
    bool hay = false;
    if (!f.fPrimeraFila(S("SELECT Observa, FechaAlt, GuiaBaja FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                        {codigo, explo}, censo, hay)) {
        error = f.fUltimaDescripcion();
        return false;
    }
    // An animal missing from the census is not an error: the function returns true with escrita
    // still false, and the caller goes on to the next code.
    if (!hay) return true;
    // the census marks the document an animal is on; the unit holds the farm's exit counter, so
    // no other exit document is being written meanwhile
    const QString otra = censo.value(2).toString().trimmed();
    // An empty GuiaBaja, or one equal to this document's number, lets the animal through. With
    // number 121, an animal marked 120 is omitted and reported later.
    omitido = !otra.isEmpty() && otra != numero;
    if (omitido) return true;
    // certification: months on the farm up to the day of the generation
    QString certi = S("N");
    if (certifica) {
        // With a limit of 6 months, an animal on the farm for 4 gets N because 6 > 4, while one
        // with 6 or more gets S. A certifying destination without a limits row leaves the value
        // empty, since there is nothing to compare with.
        if (tramos)
            certi = tramos->fContaCerti() > fMesesEntre(QDate::currentDate(), fFechaDeValor(censo.value(1))) ? S("N")
                                                                                                                : S("S");
        else
            certi = QLatin1String("");
    }
    if (!f.fEjecutaEnCache(fSqlLineaLector(), {numero, anio, codigo, numero, fFechaBD(d.fecha), d.causa.trimmed(),
                                               d.destino.trimmed(), certi, d.observa, codigo, explo})) {
        error = f.fUltimaDescripcion();
        return false;
    }
    // The number of rows changed is not tested here, so an animal without a dam card does not stop
    // the document.
    if (!f.fEjecutaEnCache(S("UPDATE CabMadres SET Observaciones = ? WHERE Codigo = ? AND IdExp = ?"),
                           {d.observa, codigo, explo})) {
        error = f.fUltimaDescripcion();
        return false;
    }
    // The census mark differs from the line's value: a destination that does not certify gives an
    // empty mark here but N on the line. When it certifies without limits, the line is empty and
    // the mark is N.
    const QString marca = !certifica ? QLatin1String("") : certi == S("S") ? S("S") : S("N");
    const QString observa = fMezclaObservaciones(censo.value(0).toString().trimmed(), d.observa);
    // The census row was read just above, so an update that touches no row counts as a failure and
    // stops the whole document.
    if (!f.fEjecutaEnCache(S("UPDATE Ganado SET FechaBaj = ?, CausaBaj = ?, Destino = ?, GuiaBaja = ?, Observa = ?, "
                             "seCertifica = ? WHERE Codigo = ? AND IdExp = ?"),
                           {fFechaBD(d.fecha), d.causa.trimmed(), d.destino, numero, observa, marca, codigo, explo}) ||
        f.fFilasAfectadas() < 1) {
        error = S("Error al actualizar maestro de Ganado");
        return false;
    }
    escrita = true;
    return true;
}

// Writes the document header with zero totals and situation P, copying the farm's official code,
// holder and tax number. The farm data come from a different connection from the one the header is
// written on.
bool fEscribeCabecera(const tDatosBajaLector& d, const QString& anio) {
    QVector<QVariant> fila;
    bool hay = false;
    QString oficial, titular, cif;
    if (gConEmpresas().fPrimeraFila(S("SELECT Codigo_oficial, NombreResp, CIF_Titular FROM Explotaciones WHERE Id = ?"),
                                    {QString::number(fExplo().toInt())}, fila, hay) &&
        hay) {
        oficial = fila.value(0).toString().trimmed();
        titular = fila.value(1).toString().trimmed();
        cif = fila.value(2).toString().trimmed();
    }
    // a farm row that is not found leaves empty texts, never nulls (Explotacion is part of the key)
    for (QString* t : {&oficial, &titular, &cif})
        if (t->isNull()) *t = QLatin1String("");
    return gConFiches().fEjecuta(
        S("INSERT INTO CCabeGan (Matadero, Cliente, NumProvi, Anio, Explotacion, Fecha, LineaSacrif, NomTitular, "
          "CIF_Titular, Situacion, TotalBase, TotalIva, TotalFac, Causa, Destino, Observa, IdExp) "
          "VALUES ('', ?, ?, ?, ?, ?, '', ?, ?, 'P', 0, 0, 0, ?, ?, ?, ?)"),
        {d.cliente.trimmed(), d.numero.trimmed(), anio, oficial, fFechaBD(d.fecha), titular, cif, d.causa, d.destino,
         d.observa, fExplo()});
}

}  // namespace

// Returns a reference to one shared function object, so assigning to the result installs a step
// that runs just before the unit is confirmed. It is empty by default and is tested before being
// called.
std::function<void()>& sAntesDeConfirmarBajaLector() {
    static std::function<void()> f;
    return f;
}

QString fTextoLector() {
    // The file is created empty when it is missing, before the header text is read.
    const QString ruta = fCarpetaPrograma() + S("/Texto.txt");
    if (!QFile::exists(ruta)) {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly)) f.close();
    }
    const QString texto = fLeeCabezaTexto().trimmed();
    // The comparison is between texts, not numbers: an empty text, or one starting with a
    // character that sorts before 0 such as a hyphen, gives the default text.
    return texto < S("0") ? fTextoBajaDefecto() : texto;
}

bool fEsNumeroLector(const QString& numero) {
    // Eighteen digits is the longest run that fits a signed 64-bit integer whatever the digits
    // are, so the later toLongLong on the number can't overflow.
    static const QRegularExpression re(S("^[0-9]{1,18}$"));
    return re.match(numero.trimmed()).hasMatch();
}

bool fDestinoCertifica(const QString& destino) {
    QString s;
    gConTablas().fDameValor(S("SELECT seCertifica FROM Procedencias WHERE Codigo = ?"), {destino.trimmed()}, s);
    return s.trimmed() == S("S");
}

// Removes from filas the animals whose current stay already has a document line, with a notice,
// then returns true if at least one remaining code is in the census. Rows without a converted code
// are skipped in both passes and stay in the list.
bool fPreCompruebaBajaLector(QVector<tCodigoLeido>& filas, clsAvisos& avisos) {
    clsConexionBD& f = gConFiches();
    const QString explo = fExplo();
    // The loop runs backwards because rows are removed inside it: removing index 3 shifts only the
    // rows after it, which have already been visited.
    for (int i = filas.size() - 1; i >= 0; --i) {
        const QString conversion = filas[i].conversion.trimmed();
        if (conversion.isEmpty()) continue;
        QVector<QVariant> censo;
        bool hay = false;
        if (!f.fPrimeraFila(S("SELECT GuiaAlta FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {conversion, explo}, censo,
                            hay) ||
            !hay)
            continue;
        QVector<QVariant> linea;
        bool enGuia = false;
        // The line must carry the same GuiaAlta as the census row. An animal that left and came
        // back under another entry document is therefore not caught by the line of its earlier
        // stay.
        if (f.fPrimeraFila(S("SELECT NumProvi FROM CLineGan WHERE Codigo = ? AND GuiaAlta = ? AND IdExp = ?"),
                           {conversion, censo.value(0).toString(), explo}, linea, enGuia) &&
            enGuia) {
            pAviso(avisos, S("¡¡Codigo ") + conversion + S(" ya Introducido en la guia....") + linea.value(0).toString().trimmed() +
                   S("\r\nEste Registro se eliminará."));
            filas.remove(i);
        }
    }
    for (const tCodigoLeido& c : filas) {
        if (c.conversion.trimmed().isEmpty()) continue;
        if (f.fExiste(S("SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {c.conversion.trimmed(), explo}))
            return true;
    }
    pAviso(avisos, S("No existe ningún crotal en la Base de Datos"));
    return false;
}

namespace {
// What the checks of one document read once: the farm's age and stay bands and whether the
// destination certifies.
struct tReglasBajaLector {
    tTramosAltBaja tramos;
    bool conTramos = false;
    bool certifica = false;
};

tReglasBajaLector fReglasBajaLector(const tDatosBajaLector& d) {
    tReglasBajaLector r;
    r.conTramos = fLeeTramosAltBaja(fExplo(), r.tramos);
    // (only the bands use it)
    if (r.conTramos) r.certifica = fDestinoCertifica(d.destino);
    return r;
}

// Sets ok to false when the animal can't go on the document, and never sets it to true, so the
// caller must start it as true. The tests run from silent refusals to notices and then to the
// question, so the user is not asked about an animal already refused.
void pCompruebaCrotal(const QString& codigoLeido, const tDatosBajaLector& d, const tReglasBajaLector& reglas, bool& ok,
                      bool& fueraTramos, IPreguntas& preguntas, clsAvisos& avisos) {
    const QString codigo = codigoLeido.trimmed(), explo = fExplo();
    clsConexionBD& f = gConFiches();
    QVector<QVariant> fila;
    bool enDocumento = false;
    // An empty code or one already on this same document is refused without a notice.
    if (codigo.isEmpty() ||
        (f.fPrimeraFila(S("SELECT Codigo FROM CLineGan WHERE Codigo = ? AND TRIM(NumProvi) = ? AND IdExp = ?"),
                        {codigo, d.numero.trimmed(), explo}, fila, enDocumento) &&
         enDocumento)) {
        ok = false;
        return;
    }
    QVector<QVariant> censo;
    bool hay = false;
    if (!f.fPrimeraFila(S("SELECT Provisional, FechaNac, FechaAlt FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                        {codigo, explo}, censo, hay) ||
        !hay) {
        ok = false;
        return;
    }
    if (censo.value(0).toString().trimmed() == S("P")) {
        pAviso(avisos, S("Nº de ") + codigo + S(" en estado Provisional") + S("Actualice la entrada y vuelva a intentarlo"));
        ok = false;
        return;
    }
    // The treatment test depends on an optional hook; when none is installed the question is
    // skipped. Any answer other than yes refuses the animal.
    if (gEnganches().fTieneFechaSupresion && gEnganches().fTieneFechaSupresion(codigo, d.fecha.trimmed(), false) &&
        preguntas.fPregunta({S("NºCrotal ") + codigo + S(" en Tratamiento. Desea continuar (S/N)?"), S("ATENCIÓN"),
                             Icono::Aviso}) != Boton::Si) {
        ok = false;
        return;
    }
    // Breaking a limit does not refuse the animal. It only raises fueraTramos, which is shared by
    // the whole list and not lowered here, so one animal out of range marks the batch. Age and
    // stay are measured to the exit date, not to today.
    if (reglas.conTramos) {
        const tTramosAltBaja& tramos = reglas.tramos;
        const QDate salida = fFechaDeTexto(d.fecha.trimmed());
        const double edad = fMesesEntre(salida, fFechaDeValor(censo.value(1)));
        const double estancia = fMesesEntre(salida, fFechaDeValor(censo.value(2)));
        // each limit only where the farm's row gives it
        if ((!tramos.ContaBaja.isEmpty() && fSuperaMaximoBaja(tramos, edad)) || fBajoMinimoBaja(tramos, edad) ||
            fBajoRetencion(tramos, estancia) || (reglas.certifica && fBajoRetencionCerti(tramos, estancia)))
            fueraTramos = true;
    }
}
}  // namespace

// Returns the accepted codes, trimmed and in reading order. The caller should set fueraTramos to
// false beforehand, because it is only ever raised.
QStringList fCompruebaCrotalesBaja(const QStringList& codigos, const tDatosBajaLector& d, bool& fueraTramos,
                                   IPreguntas& preguntas, clsAvisos& avisos) {
    // The farm limits and the destination are read once for the list, not again for each animal.
    const tReglasBajaLector reglas = fReglasBajaLector(d);
    QStringList aceptados;
    QSet<QString> vistos;
    for (const QString& c : codigos) {
        // a code read twice is checked and asked about once
        const QString clave = c.trimmed().toUpper();
        // The comparison ignores case and outer spaces: "es01" and " ES01" count as one code, and
        // the first reading is the one kept.
        if (vistos.contains(clave)) continue;
        vistos.insert(clave);
        bool ok = true;
        pCompruebaCrotal(c, d, reglas, ok, fueraTramos, preguntas, avisos);
        if (ok) aceptados << c.trimmed();
    }
    return aceptados;
}

// Returns true once the document is confirmed, even if the file could not be archived. It may
// change d.numero, so the caller must take the final number from d or from resultado.
bool pGeneraBajaProvisionalLector(tDatosBajaLector& d, const QStringList& codigos, const QString& fichero,
                                  tResultadoBajaLector& resultado, clsAvisos& avisos) {
    resultado = tResultadoBajaLector();
    QString error, aviso;
    QStringList avisoOmitidos;
    {
        // The inner block ends the unit's life before the error notice and the file work below.
        UnidadTrabajo unidad(gConFiches());
        qint64 contador = 0;
        // The counter is taken before the number is looked up, so the answer still holds when the
        // lines are written.
        if (!fContadorEnUnidad(unidad, contador, S("Generación de Guias de Baja"), avisos)) return false;
        QString numero = d.numero.trimmed();
        // the number as it stands now that the counter is held
        QString situacion;
        const bool existe = gConFiches().fDameValor(
            S("SELECT Situacion FROM CCabeGan WHERE IdExp = ? AND TRIM(NumProvi) = ?"), {fExplo(), numero}, situacion);
        bool nueva = !existe;
        // A taken number has three outcomes. A proposed one is replaced and starts a new document,
        // a typed one in situation A is refused, and a typed one in another situation receives the
        // lines under its existing header.
        if (existe && d.propuesto) {
            // another user's document took the proposal meanwhile: the next free number
            numero = fRenumeraPropuesta(numero, contador, aviso);
            nueva = true;
        } else if (existe && situacion.trimmed() == S("A")) {
            unidad.pAnula();
            pAviso(avisos, S("Numero ya ha sido utilizado anteriormente.\rUtilice Otro....."));
            return false;
        }
        // The final number must be in d before the loop, because the line and header writers read
        // it from there.
        d.numero = numero;
        // The year is the last four characters of the date text, so "05/03/2024" gives "2024"; the
        // date must end in a four-digit year.
        const QString anio = d.fecha.trimmed().right(4).trimmed();
        const bool certifica = fDestinoCertifica(d.destino);
        tTramosAltBaja tramos;
        const bool conTramos = fLeeTramosAltBaja(fExplo(), tramos);
        int escritas = 0;
        QSet<QString> hechos;
        QStringList omitidos;
        for (const QString& c : codigos) {
            // a code read twice makes one line
            if (hechos.contains(c.trimmed().toUpper())) continue;
            hechos.insert(c.trimmed().toUpper());
            bool escrita = false, omitido = false;
            // A database error ends the loop. The writing steps after it test that error is empty,
            // so none of them runs and the unit is not confirmed.
            if (!fEscribeLinea(d, c.trimmed(), anio, certifica, conTramos ? &tramos : nullptr, escrita, omitido, error))
                break;
            if (escrita) ++escritas;
            if (omitido) omitidos << c.trimmed();
        }
        // The test covers only a new number; a document that already has its header may receive no
        // line. The unit is cancelled before the notices are given.
        if (error.isEmpty() && escritas == 0 && nueva) {
            // no animal left to write: no empty document is made
            unidad.pAnula();
            pAvisaOmitidos(omitidos, avisos);
            pAviso(avisos, S("No existe ningún crotal en la Base de Datos"));
            return false;
        }
        avisoOmitidos = omitidos;
        if (error.isEmpty() && nueva && !fEscribeCabecera(d, anio))
            error = S("Error al grabar la cabecera de la salida: ") + gConFiches().fUltimaDescripcion();
        // the counter only rises
        if (error.isEmpty() && numero.toLongLong() > contador) pSubeContadorBaja(numero, error);
        if (error.isEmpty() && sAntesDeConfirmarBajaLector()) sAntesDeConfirmarBajaLector()();
        if (error.isEmpty() && !unidad.fConfirma())
            error = S("Error al grabar la salida: ") + gConFiches().fUltimaDescripcion();
    }
    if (!error.isEmpty()) {
        avisos.pAnade(error, S("ERROR"), Icono::Error);
        return false;
    }
    // The result is filled in only after the unit is confirmed, so grabado is not set on the
    // failure paths above.
    resultado.grabado = true;
    resultado.numero = d.numero;
    pAvisaOmitidos(avisoOmitidos, avisos);
    if (!aviso.isEmpty()) pAviso(avisos, aviso);
    QString base;
    const QString carpeta = fCreaCarpetasLector(fExplo(), base);
    // The file is archived only when the farm's folder could be prepared, under a name made from
    // the final number and not from the one first proposed.
    resultado.archivado = !carpeta.isEmpty() &&
                          fArchivaFicheroLector(carpeta, fichero, S("FicBajas"),
                                                fNumero18(d.numero.trimmed().toLongLong()) + S(".M90"));
    return true;
}
