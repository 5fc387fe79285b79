/*
 * Checks, loads, saves, annuls and prints provisional exit documents, and keeps the farm's exit
 * counter and declaration text. A document is a header in CCabeGan, its lines in CLineGan, an
 * optional carrier row in DetOperador, and marks on the census rows of its animals, which have to
 * change together. A number first goes through fCompruebaNumeroProvisional, which decides between
 * a new document and a reopened one; fGrabaSalidaProvisional then checks it again while its unit
 * is open. Printing is apart: fPreparaSalidaProvisional fills a session table and
 * fImprimeSalidaProvisional runs the report over it.
 */
#include "common/Avisos.h"
#include "common/Preguntas.h"
#include "movements/salidas/SalidasProvisionales.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/Cp1252.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "movements/salidas/LineaBaja.h"
#include "platform/TextoFuente.h"
#include "schema/TablasOpciones.h"

namespace {

// The farm code as the queries of this code bind it to IdExp and to the Explotacion key of the
// counter and text tables.
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }

// Text that is not a date gives a null that still has the date type, so the column is written as
// NULL instead of failing on an empty text.
QVariant fFechaBD(const QString& texto) {
    const QDate d = fFechaDeTexto(texto.trimmed());
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QString fTextoFecha(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

// The limit of 18 digits keeps toLongLong from overflowing: a qint64 holds any number of that
// length, but not every one of 19.
bool fEsEntero(const QString& t) {
    static const QRegularExpression re(S("^[0-9]{1,18}$"));
    return re.match(t).hasMatch();
}

// A refusal; a second line follows the first after a line break.
void pError(clsAvisos& avisos, const QString& m, const QString& segunda = QString()) {
    avisos.pAnade(segunda.isEmpty() ? m : m + S("\r\n") + segunda, S("ERROR"), Icono::Error);
}

// The farm's row of Explotaciones is selected by the farm code's numeric value.
QString fIdExplotaciones() { return QString::number(fExplo().toInt()); }

// Census release of the document's animals.
bool pAnulaSalidaProvisional(const QString& numero) {
    // The animals are found by the number in GuiaBaja, as pGrabaLineaBaja wrote it, and not
    // through the document's lines. The release therefore still works after fBorraDocumento has
    // deleted those lines.
    return gConFiches().fEjecuta(S("UPDATE Ganado SET FechaBaj = NULL, Destino = '', CausaBaj = '', GuiaBaja = '', "
                                   "seCertifica = 'N' WHERE GuiaBaja = ? AND IdExp = ?"),
                                 {numero.trimmed(), fExplo()});
}

// Lines first, then header; a failure in the first stops the second. It opens no unit of its own,
// so the caller must have one open to undo a half deletion.
bool fBorraDocumento(const QString& numero) {
    const QVariantList v = {numero.trimmed(), fExplo()};
    return gConFiches().fEjecuta(S("DELETE FROM CLineGan WHERE TRIM(NumProvi) = ? AND IdExp = ?"), v) &&
           gConFiches().fEjecuta(S("DELETE FROM CCabeGan WHERE TRIM(NumProvi) = ? AND IdExp = ?"), v);
}

// The document's line of a census animal: the document's own values bound in this order.
const QString& fSqlLineaDocumento() {
    // Built once and kept. The thirteen question marks here are bound by position in
    // pGrabaLineaBaja, followed by the code and the farm of the census row, so a column added or
    // moved here has to be added or moved there too. The last four columns have fixed values and
    // bind nothing.
    static const QString sql = fSqlLineaDocumentoCenso(
        {{S("NumProvi"), S("?")}, {S("Anio"), S("?")}, {S("Codigo"), S("?")}, {S("IdExp"), S("?")},
         {S("GuiaBaja"), S("?")}, {S("FechaBaj"), S("?")}, {S("CausaBaj"), S("?")}, {S("Destino"), S("?")},
         {S("Sexo"), S("?")}, {S("Raza"), S("?")}, {S("Peso"), S("?")}, {S("seCertifica"), S("?")},
         {S("Observa"), S("?")}, {S("Situacion"), S("'P'")}, {S("Matadero"), S("''")}, {S("NumSacrif"), S("''")},
         {S("PtsKilo"), S("0")}});
    return sql;
}

// One line of the document and the census marks of its animal. aviso: the animal was already
// on this document (skipped). False with the error text.
bool pGrabaLineaBaja(const clsSalidaProvisional& doc, const clsLineaSalida& l, const QString& anio, QString& aviso,
                 QString& error) {
    clsConexionBD& f = gConFiches();
    const QString codigo = l.codigo.trimmed();
    const QString numero = doc.numero.trimmed();
    // A reopened document has had its old lines deleted by now, so a hit means that the same code
    // came twice in the list being saved. It is reported through `aviso` and counts as success, so
    // the rest of the document goes on.
    if (f.fExiste(S("SELECT Codigo FROM CLineGan WHERE Codigo = ? AND TRIM(NumProvi) = ? AND IdExp = ?"),
                  {codigo, numero, fExplo()})) {
        aviso = codigo;
        return true;
    }
    QVector<QVector<QVariant>> censo;
    long n = 0;
    // Besides giving the remarks to merge, this read makes sure that the census row exists: the
    // INSERT … SELECT below takes its row from there and would insert nothing without it.
    if (!f.fDameMatriz(S("SELECT Observa FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {codigo, fExplo()}, censo, n = 0) ||
        censo.isEmpty()) {
        error = S("Error al Abrir el fichero de Ganado");
        return false;
    }
    // The panel's word is turned into the stored letter; whatever is not exactly MACHO is stored
    // as H. An empty weight is stored as 0.
    const QString sexo = l.sexo.trimmed() == S("MACHO") ? S("M") : S("H");
    const double peso = l.peso.trimmed().isEmpty() ? 0.0 : fNumeroDeTexto(l.peso.trimmed());
    if (!f.fEjecuta(fSqlLineaDocumento(), {numero, anio, codigo, fExplo(), numero, fFechaBD(doc.fecha), doc.causa.trimmed(),
                          doc.destino.trimmed(), sexo, l.raza.trimmed(), peso, l.certi.trimmed(), doc.observa,
                          codigo, fExplo()})) {
        error = S("Error al grabar la línea de ") + codigo;
        return false;
    }
    const QString mezcla = fMezclaObservaciones(censo[0][0].toString(), doc.observa);
    // An animal with no row in CabMadres changes nothing here and that is not an error, so the
    // affected rows are not looked at. The census update further down does require at least one
    // row.
    if (!f.fEjecuta(S("UPDATE CabMadres SET Observaciones = ? WHERE Codigo = ? AND IdExp = ?"),
                    {mezcla, codigo, fExplo()})) {
        error = S("Error al actualizar maestro de Ganado");
        return false;
    }
    // The number left in GuiaBaja is what ties the animal to the document: pAnulaSalidaProvisional
    // looks for it when the document is reopened or annulled.
    if (!f.fEjecuta(S("UPDATE Ganado SET FechaBaj = ?, CausaBaj = ?, Destino = ?, GuiaBaja = ?, Observa = ?, "
                      "seCertifica = ? WHERE Codigo = ? AND IdExp = ?"),
                    {fFechaBD(doc.fecha), doc.causa.trimmed(), doc.destino.trimmed(), numero, mezcla,
                     l.certi.trimmed(), codigo, fExplo()}) ||
        f.fFilasAfectadas() < 1) {
        error = S("Error al actualizar maestro de Ganado");
        return false;
    }
    return true;
}

// Writes the header with the farm's official code and holder copied into it, so the document keeps
// them as they were when saved. A farm that is not found does not stop the save. It reads
// doc.numero, so the final number must be set beforehand.
bool pGrabaCabeceraBaja(const clsSalidaProvisional& doc, const QString& anio) {
    QString oficial, titular, cif;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (gConEmpresas().fDameMatriz(S("SELECT Codigo_oficial FROM Explotaciones WHERE Id = ?"), {fIdExplotaciones()},
                                   m, n = 0) &&
        !m.isEmpty())
        oficial = m[0][0].toString().trimmed();
    // The matrix is reused, and emptied so that the holder cannot be taken from the previous read.
    m.clear();
    if (gConEmpresas().fDameMatriz(S("SELECT NombreTitular, CIF_Titular FROM Explotaciones WHERE Id = ?"),
                                   {fIdExplotaciones()}, m, n = 0) &&
        !m.isEmpty()) {
        // The cut to 35 characters comes before the trim, so the stored name may be shorter than
        // that but not longer.
        titular = m[0][0].toString().left(35).trimmed();
        cif = m[0][1].toString().trimmed();
    }
    // a farm row that is not found leaves empty texts, never nulls (Explotacion is part of the key)
    for (QString* t : {&oficial, &titular, &cif})
        if (t->isNull()) *t = QLatin1String("");
    return gConFiches().fEjecuta(
        S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, IdExp, Fecha, Causa, Destino, Cliente, Matadero, "
          "LineaSacrif, NomTitular, CIF_Titular, Situacion, TotalBase, TotalIva, TotalFac, Observa) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, 'P', 0, 0, 0, ?)"),
        {doc.numero.trimmed(), anio, oficial, fExplo(), fFechaBD(doc.fecha), doc.causa, doc.destino,
         doc.cliente.trimmed(), titular, cif, doc.observa.trimmed()});
}

// Replaces the document's carrier row: the old one is deleted before the new one is inserted,
// which leaves one for the number. With no carrier chosen it succeeds without touching the table.
bool fGrabaOperador(const clsSalidaProvisional& doc) {
    const QString codigo = fCodigoOperador(doc.operador);
    if (codigo.isEmpty()) return true;
    const QString numero = doc.numero.trimmed();
    return gConFiches().fEjecuta(S("DELETE FROM DetOperador WHERE GuiaBaja = ? AND IdExp = ?"), {numero, fExplo()}) &&
           gConFiches().fEjecuta(
               S("INSERT INTO DetOperador (Codigo, GuiaBaja, NumDocum, Fecha, IdExp, Hora) VALUES (?, ?, ?, ?, ?, ?)"),
               {codigo, numero, doc.dua, fFechaBD(doc.fechaExpedicion), fExplo(), doc.hora});
}

}  // namespace

// The caller tells two kinds of false apart by `error`: empty when the animal is not in the farm's
// census, filled when the read failed. `fila` is written on success alone, in the order of the
// SELECT: birth date, Macho, breed, pen, entry date, Provisional and entry guide.
bool fCensoLineaSalida(const QString& codigo, QVector<QVariant>& fila, QString& error) {
    error.clear();
    QVector<QVector<QVariant>> g;
    long n = 0;
    clsConexionBD& f = gConFiches();
    if (!f.fDameMatriz(S("SELECT FechaNac, Macho, Raza, NumLote, FechaAlt, Provisional, GuiaAlta FROM Ganado "
                         "WHERE Codigo = ? AND IdExp = ?"),
                       {codigo, fExplo()}, g, n) ||
        g.isEmpty()) {
        if (f.fUltimoError() != 0) error = fTextoErrorConexion(f);
        return false;
    }
    fila = g[0];
    return true;
}

// Finds the exit document that already holds the animal for its present stay. False with an empty
// `error` means that there is none; with text, that a read failed and nothing is known.
bool fSalidaProvisionalDelAnimal(const QString& codigo, QString& numProvi, QString& error) {
    error.clear();
    clsConexionBD& f = gConFiches();
    QString guiaAlta;
    if (!f.fDameValor(S("SELECT GuiaAlta FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {codigo, fExplo()}, guiaAlta) &&
        f.fUltimoError() != 0) {
        error = fTextoErrorConexion(f);
        return false;
    }
    QVector<QVector<QVariant>> otra;
    long n = 0;
    // Matching the entry guide limits the search to this stay. An animal that left under guide 10
    // and came back under guide 25 has an old line with GuiaAlta 10, which must not block its new
    // exit.
    if (!f.fDameMatriz(S("SELECT NumProvi FROM CLineGan WHERE Codigo = ? AND GuiaAlta = ? AND IdExp = ?"),
                       {codigo, guiaAlta, fExplo()}, otra, n) ||
        otra.isEmpty()) {
        if (f.fUltimoError() != 0) error = fTextoErrorConexion(f);
        return false;
    }
    numProvi = otra[0].value(0).toString();
    return true;
}

// Adds the row that describes ContadorBaja to the Tablas catalogue when it is not there. It can be
// run again: with the row present it neither inserts nor commits.
void pRegistraTablaContadorBaja() {
    clsConexionBD& e = gConEmpresas();
    UnidadTrabajo unidad(e);
    if (unidad.fValida() && !e.fExiste(S("SELECT Nombre FROM Tablas WHERE Nombre = 'ContadorBaja'")) &&
        e.fEjecuta(S("INSERT INTO Tablas (Nombre, Fichero, PK, CampoRapido, CamposIndice) VALUES "
                     "('ContadorBaja', 'T', 'Explotacion', 'Explotacion', 'Explotacion')")))
        unidad.fConfirma();
}

// Inserts or changes a counter row. The change looks the row up by `anioAnterior`, since the year
// itself may be what was edited: going from 2023 to 2024, the row is found by 2023 and gets 2024.
bool fGuardaContadorBaja(const tContadorBaja& c, bool nuevo, const QString& anioAnterior, int& error,
                         QString& descripcion) {
    clsConexionBD& con = gConTablas();
    error = 0;
    descripcion.clear();
    UnidadTrabajo unidad(con);
    const bool ok =
        unidad.fValida() &&
        (nuevo ? con.fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES (?, ?, ?)"),
                              {c.explotacion, c.anio, c.ultGuiaBaj})
               : con.fEjecuta(S("UPDATE ContadorBaja SET Anio = ?, UltGuiaBaj = ? WHERE Explotacion = ? AND Anio = ?"),
                              {c.anio, c.ultGuiaBaj, c.explotacion, anioAnterior}));
    if (!ok) {
        error = con.fUltimoError();
        descripcion = con.fUltimaDescripcion();
        return false;
    }
    return unidad.fConfirma();
}

// The highest counter among the farm's rows, or -1 when it has none. A blank counter reads as 0,
// so rows holding "000000000000000041" and "" give 41. Check `ok` before using the result, as a
// failed read may also give -1.
qint64 fContadorBajaBloqueado(bool& ok) {
    QVector<QVector<QVariant>> filas;
    ok = fLeeBloqueando(gConTablas(), S("SELECT UltGuiaBaj FROM ContadorBaja WHERE Explotacion = ?"), {fExplo()},
                        filas);
    qint64 c = -1;
    for (const auto& f : filas) c = qMax(c, f.value(0).toString().trimmed().toLongLong());
    return c;
}

// The first step of a save: it makes sure that the unit is open and reads the counter under lock.
// On false the notice has been added already and the caller has just to leave. A farm without
// counter rows (-1) is refused, while a counter of 0 is accepted.
bool fContadorEnUnidad(UnidadTrabajo& unidad, qint64& contador, const QString& contexto, clsAvisos& avisos) {
    Q_UNUSED(contexto);
    if (!unidad.fValida()) {
        avisos.pAnadeErrorBD(fErrorConexion(gConFiches()));
        return false;
    }
    bool ok = false;
    contador = fContadorBajaBloqueado(ok);
    if (!ok || contador < 0) {
        unidad.pAnula();
        pError(avisos, S("Debe Iniciar contadores de Baja"));
        return false;
    }
    return true;
}

// Writes the given number as it comes, in the farm's counter rows of whatever year; that it is a
// rise is up to the caller. With the counter at 41, fGrabaSalidaProvisional calls this for a typed
// 42 or a proposal renumbered to 45, but not for a typed 60. The number must be digits, since
// other text would be written as 0. `error` is set on failure and not cleared otherwise.
void pSubeContadorBaja(const QString& numero, QString& error) {
    if (!gConTablas().fEjecuta(S("UPDATE ContadorBaja SET UltGuiaBaj = ? WHERE Explotacion = ?"),
                               {fNumero18(numero.toLongLong()), fExplo()}))
        error = S("Error al Incrementar contadores de Bajas");
}

// Adds one notice for each animal passed over. fGrabaSalidaProvisional calls it after the commit,
// when the omission is a fact.
void pAvisaOmitidos(const QStringList& codigos, clsAvisos& avisos) {
    for (const QString& c : codigos)
        avisos.pAnade(S("¡¡¡ ATENCIÓN EL Nº ") + c + S(" YA HA SIDO INTRODUCIDO EN OTRA GUÍA PROVISONAL"), S("ATENCIÓN"),
                      Icono::Aviso, S("Este animal se omitirá"));
}

QString fRenumeraPropuesta(const QString& numero, qint64 contador, QString& aviso) {
    // The search starts above both the counter and the number that was taken. With the counter at
    // 41 and 45 taken it begins at 46, and gives 47 if 46 has a document too. A number that is not
    // all digits counts as 0 here.
    qint64 libre = qMax(contador, fEsEntero(numero) ? numero.toLongLong() : 0) + 1;
    while (fNumeroProvisionalUsado(fNumero18(libre))) ++libre;
    aviso = S("El número provisional ") + numero + S(" ya ha sido utilizado. Se grabará con el número ") + fNumero18(libre);
    return fNumero18(libre);
}

// Looks at the headers whatever their Situacion, so a true result does not say whether the
// document can still be reopened; fCompruebaNumeroProvisional asks about that first.
bool fNumeroProvisionalUsado(const QString& numero) {
    return gConFiches().fExiste(S("SELECT NumProvi FROM CCabeGan WHERE IdExp = ? AND TRIM(NumProvi) = ?"),
                                {fExplo(), numero.trimmed()});
}

// The templates of the exit documents, in the program's resources.
void pIniciaRecursosSalidas() { Q_INIT_RESOURCE(movements); }

// Pads with zeros on the left: 42 becomes "000000000000000042". At equal width, the order of the
// texts is the order of the numbers. A longer number is not cut.
QString fNumero18(qint64 numero) { return QString::number(numero).rightJustified(18, QLatin1Char('0')); }

// The farm's declaration text, or the default one when there is no row or it holds blanks alone. A
// stored text is returned as it is, with its outer spaces.
QString fTextoBaja() {
    QString texto;
    gConTablas().fDameValor(S("SELECT Descripcion FROM TextoBaja WHERE Explotacion = ?"), {fExplo()}, texto);
    return texto.trimmed().isEmpty() ? fTextoBajaDefecto() : texto;
}

// Keeps the text up to its first colon, colon included: "Declara que: los animales" gives "Declara
// que:". Without a colon the whole trimmed text is kept.
QString fCabezaTexto(const QString& texto) {
    const QString t = texto.trimmed();
    const int i = t.indexOf(QLatin1Char(':'));
    return i < 0 ? t : t.left(i + 1);
}

// Writes the head of the text as a fixed record of 255 bytes at the start of Texto.txt, creating
// the file when it is missing. The file is opened without truncating, so whatever follows that
// record stays.
bool fGuardaCabezaTexto(const QString& texto) {
    QFile f(fCarpetaPrograma() + S("/Texto.txt"));
    if (!f.open(QIODevice::ReadWrite)) return false;
    // The cut is made after the conversion to Cp1252, where a character takes one byte, so it
    // cannot split one.
    QByteArray registro = fACp1252(fCabezaTexto(texto)).left(255);
    // The spaces fill the record, 215 of them for a text of 40 bytes; otherwise the tail of a
    // longer text saved before would remain. fLeeCabezaTexto trims them off again.
    registro.append(QByteArray(255 - registro.size(), ' '));
    return f.seek(0) && f.write(registro) == 255;
}

QString fLeeCabezaTexto() {
    QFile f(fCarpetaPrograma() + S("/Texto.txt"));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return fDeCp1252(f.read(255)).trimmed();
}

// Replaces the farm's text by deleting and inserting, which serves whether or not there was a row.
// What is stored is the head that fCabezaTexto gives, not the whole text.
bool fGuardaTextoBaja(const QString& texto, clsErrorBD& error) {
    // The lambda closes the unit before the error is read below; an early false in the chain
    // leaves it unconfirmed.
    const bool ok = [&] {
        UnidadTrabajo unidad(gConFiches());
        return unidad.fValida() &&
               gConTablas().fEjecuta(S("DELETE FROM TextoBaja WHERE Explotacion = ?"), {fExplo()}) &&
               gConTablas().fEjecuta(S("INSERT INTO TextoBaja (Explotacion, Descripcion) VALUES (?, ?)"),
                                     {fExplo(), fCabezaTexto(texto)}) &&
               unidad.fConfirma();
    }();
    if (!ok) error = fErrorConexion(gConTablas());
    return ok;
}

// The document's remarks live in the animal's own after the mark "@-", and a later save replaces
// that tail. "Coja" with "Venta" gives "Coja", a line break and "@-Venta"; saving again with
// "Cebo" changes the tail to "@-Cebo". Without the mark, the remarks would pile up each time the
// document is reopened. Text after the first "@-" is lost, even if someone typed it by hand.
QString fMezclaObservaciones(const QString& censo, const QString& documento) {
    const int i = censo.indexOf(S("@-"));
    if (i >= 0) return censo.left(i) + S("@-") + documento;
    return censo + S("\r\n@-") + documento;
}

// The carrier's list item starts with its code, before the first bar: "07 | texto" gives "07". An
// empty item gives an empty code, which fGrabaOperador takes as no carrier.
QString fCodigoOperador(const QString& item) { return item.section(QLatin1Char('|'), 0, 0).trimmed(); }

// Recovers the carrier data of a saved document. The outputs are written when the document has a
// carrier that is still in Operador; otherwise they keep their values and the result is false.
bool pCargaOperadorGuia(const QString& guia, int& indice, QString& dua, QString& fecha, QString& hora) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo, NumDocum, Fecha, Hora FROM DetOperador WHERE GuiaBaja = ? AND "
                                    "IdExp = ?"),
                                  {guia.trimmed(), fExplo()}, m, n = 0) ||
        m.isEmpty())
        return false;
    QVector<QVector<QVariant>> ops;
    if (!gConTablas().fDameMatriz(S("SELECT Codigo FROM Operador ORDER BY Codigo"), {}, ops, n = 0)) return false;
    for (int i = 0; i < ops.size(); ++i) {
        if (ops[i].value(0).toString().trimmed() != m[0][0].toString().trimmed()) continue;
        // The position counts from 1 in code order, so the third carrier gives 3. The list that
        // uses it must be filled in that same order.
        indice = i + 1;
        dua = m[0][1].toString();
        fecha = fTextoFecha(m[0][2]);
        hora = m[0][3].toString();
        return true;
    }
    return false;
}

// Decides what the number in the panel means. With the counter at 41: an empty one is given 42 or
// the next free number; one with a header is reopened, unless its Situacion is 'A', which is
// refused; a typed 42 is treated like the proposal; a different one needs the user's yes.
// `propuesto` matters later, as the save may renumber a proposal but refuses a typed number that
// has been taken.
ResultadoNumero fCompruebaNumeroProvisional(QString& numero, bool& propuesto, IPreguntas& preguntas, clsAvisos& avisos,
                                            bool lector) {
    propuesto = false;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConTablas().fDameMatriz(S("SELECT UltGuiaBaj FROM ContadorBaja WHERE Explotacion = ? ORDER BY Anio"),
                                  {fExplo()}, m, n = 0) ||
        m.isEmpty()) {
        pError(avisos, S("Debe Iniciar contadores de Baja"));
        return ResultadoNumero::Falla;
    }
    const qint64 contador = m[0][0].toString().trimmed().toLongLong();
    QString valor = numero.trimmed();
    if (valor.isEmpty()) {
        // A proposal is always a new document: a number another user has taken meanwhile is
        // passed over, never opened as this user's (the save draws its number again in its unit).
        qint64 libre = contador + 1;
        while (fNumeroProvisionalUsado(fNumero18(libre))) ++libre;
        numero = fNumero18(libre);
        propuesto = true;
        return ResultadoNumero::Nueva;
    }
    // This must come before the general check below, which does not look at Situacion and would
    // reopen the document.
    if (gConFiches().fExiste(S("SELECT NumProvi FROM CCabeGan WHERE IdExp = ? AND TRIM(NumProvi) = ? AND Situacion = 'A'"),
                             {fExplo(), valor})) {
        if (lector)
            avisos.pAnade(S("Numero ya ha sido utilizado anteriormente.\rUtilice Otro....."), S("ATENCIÓN"), Icono::Aviso);
        else
            pError(avisos, S("Numero ya ha sido utilizado anteriormente."), S("Utilice Otro....."));
        return ResultadoNumero::Falla;
    }
    if (fNumeroProvisionalUsado(valor)) {
        numero = valor;
        propuesto = false;
        return ResultadoNumero::Reabre;
    }
    // The comparison is numeric, so "42" and its padded form are both recognised; the number is
    // then normalised to 18 digits and may be renumbered on saving.
    if (fEsEntero(valor) && valor.toLongLong() == contador + 1) {
        numero = fNumero18(contador + 1);
        propuesto = true;
        return ResultadoNumero::Nueva;
    }
    if (preguntas.fPregunta({S("El número provisional anterior es ") + fNumero18(contador) + S(" Desea dejar el digitado.?"),
                             S("ATENCIÓN"), Icono::Aviso, lector ? S("Información") : QString()}) != Boton::Si) {
        pError(avisos, S("El número provisional anterior es ") + fNumero18(contador));
        return ResultadoNumero::Falla;
    }
    // The accepted number is kept as typed, without padding, and need not be digits. `propuesto`
    // stays false, so the save will not swap it for another.
    numero = valor;
    return ResultadoNumero::Nueva;
}

// Rebuilds a saved document for the panel. It needs the header and at least one line; `doc` is not
// touched until both have been read, so a failure leaves the caller's data as they were.
bool pCargaSalidaProvisional(const QString& numero, clsSalidaProvisional& doc, clsAvisos& avisos) {
    QVector<QVector<QVariant>> cab, lin;
    long n = 0;
    const QVariantList v = {numero.trimmed(), fExplo()};
    if (!gConFiches().fDameMatriz(S("SELECT Fecha, Causa, Destino, Cliente, Observa FROM CCabeGan WHERE "
                                    "TRIM(NumProvi) = ? AND IdExp = ?"),
                                  v, cab, n = 0) ||
        cab.isEmpty() ||
        !gConFiches().fDameMatriz(S("SELECT Codigo, FechaAlt, FechaNac, Sexo, Raza, NumLote, seCertifica, Peso FROM "
                                    "CLineGan WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                                  v, lin, n = 0) ||
        lin.isEmpty()) {
        pError(avisos, S("Error al buscar en fichero de Cabecera de Ganado"));
        return false;
    }
    doc = clsSalidaProvisional();
    doc.numero = numero.trimmed();
    doc.fecha = fTextoFecha(cab[0][0]);
    doc.causa = cab[0][1].toString();
    doc.destino = cab[0][2].toString();
    doc.cliente = cab[0][3].toString();
    doc.observa = cab[0][4].toString();
    // This flag makes the save delete the stored document and write it anew under the same number.
    doc.reabierta = true;
    const QDate salida = fFechaDeTexto(doc.fecha);
    for (const auto& r : lin) {
        clsLineaSalida l;
        l.codigo = r[0].toString();
        l.fechaAlta = fTextoFecha(r[1]);
        l.fechaNac = fTextoFecha(r[2]);
        l.sexo = r[3].toString() == S("M") ? S("MACHO") : S("HEMBRA");
        l.raza = r[4].toString();
        l.corral = r[5].toString();
        const QDate nac = fFechaDeValor(r[2]);
        // The age is in whole months on the exit date, not today, so it does not change with the
        // day the document is opened. Without a birth date the field stays empty, and the save
        // counts it as 0 in the average.
        if (nac.isValid()) l.edad = QString::number(static_cast<int>(fMesesEntre(salida, nac)));
        const QString c = r[6].toString().trimmed();
        // Empty or N reads as not certified; another value reads as S.
        l.certi = (c == S("N") || c.isEmpty()) ? S("N") : S("S");
        // A null weight leaves the field empty, so that it is not shown as a weighed 0.
        if (!r[7].isNull()) l.peso = fFormatoCampo(r[7].toDouble(), gSesion().formatoCantidad);
        doc.lineas << l;
    }
    return true;
}

// The sum is kept as a double so that the division has decimals. In the default rounding mode
// halves go to the even number: ages 5 and 6 average 5.5 and give 6, while 4 and 5 average 4.5 and
// give 4. No ages give 0, which avoids dividing by zero.
int fEdadMedia(const QVector<int>& edades) {
    if (edades.isEmpty()) return 0;
    double suma = 0;
    for (int e : edades) suma += e;
    return static_cast<int>(std::nearbyint(suma / edades.size()));
}

// Saves a new or reopened document. The steps run in order while `error` is empty, and a failure
// skips the rest, the commit included. On success doc.numero holds the number really used, which
// may differ from the one proposed.
bool fGrabaSalidaProvisional(clsSalidaProvisional& doc, int& edadMedia, clsAvisos& avisos) {
    edadMedia = 0;
    QString error, avisoFinal;
    QStringList omitidos;
    {
        // The inner block ends the unit before the notices are added below.
        UnidadTrabajo unidad(gConFiches());
        qint64 contador = 0;
        if (!fContadorEnUnidad(unidad, contador, S("Selección de Albaranes"), avisos)) return false;
        QString numero = doc.numero.trimmed();
        if (doc.reabierta) {
            // The old document is taken away whole before it is written again. If the census marks
            // were not cleared, an animal removed from the list in the panel would go on marked as
            // leaving with this number.
            if (!fBorraDocumento(numero) ||
                !gConFiches().fEjecuta(S("DELETE FROM DetOperador WHERE GuiaBaja = ? AND IdExp = ?"), {numero, fExplo()}) ||
                !pAnulaSalidaProvisional(numero)) {
                unidad.pAnula();
                pError(avisos, S("Error en Fichero de Censo Actual, para Eliminación"));
                return false;
            }
            // A reopened document left without lines is thereby deleted: the removals above are
            // committed and no header is written. A new one without lines, just below, succeeds
            // with nothing written.
            if (doc.lineas.isEmpty()) return unidad.fConfirma();
        } else {
            if (doc.lineas.isEmpty()) return true;
            // The number was checked in the panel, but another user may have saved it since. A
            // typed number is refused, because the user chose it; a proposal moves to the next
            // free one, and the notice waits until the commit.
            if (fNumeroProvisionalUsado(numero)) {
                if (!doc.propuesto) {
                    unidad.pAnula();
                    pError(avisos, S("Numero ya ha sido utilizado anteriormente."), S("Utilice Otro....."));
                    return false;
                }
                numero = fRenumeraPropuesta(numero, contador, avisoFinal);
            }
            // The lines, header and carrier row read the number from `doc`, so it has to be final
            // before the first of them is written.
            doc.numero = numero;
        }
        // The last four characters of the date: "05/03/2024" gives "2024".
        const QString anio = doc.fecha.trimmed().right(4).trimmed();
        QVector<int> edades;
        for (const clsLineaSalida& l : doc.lineas) {
            edades << l.edad.trimmed().toInt();
            QString aviso;
            // False comes with `error` filled, which is what stops the header, counter, carrier
            // and commit after the loop.
            if (!pGrabaLineaBaja(doc, l, anio, aviso, error)) break;
            if (!aviso.isEmpty()) omitidos << aviso;
        }
        if (error.isEmpty() && !pGrabaCabeceraBaja(doc, anio))
            error = S("Error al grabar la cabecera de la salida: ") + gConFiches().fUltimaDescripcion();
        // The counter follows a number one above it, proposed or typed; others leave it.
        if (error.isEmpty() && !doc.reabierta && fEsEntero(numero) && numero.toLongLong() > contador &&
            (doc.propuesto || numero.toLongLong() == contador + 1))
            pSubeContadorBaja(numero, error);
        if (error.isEmpty() && !fGrabaOperador(doc)) error = S("Error al grabar el operador de transporte");
        if (error.isEmpty() && !unidad.fConfirma()) error = S("Error al grabar la salida: ") + gConFiches().fUltimaDescripcion();
        if (error.isEmpty()) edadMedia = fEdadMedia(edades);
    }
    if (!error.isEmpty()) {
        pError(avisos, error);
        return false;
    }
    // From here the document is committed, so what the user is told about omitted animals and a
    // changed number is already true.
    pAvisaOmitidos(omitidos, avisos);
    if (!avisoFinal.isEmpty()) avisos.pAnade(avisoFinal, S("ATENCIÓN"), Icono::Aviso);
    return true;
}

// Removes the document, releases its animals and deletes the rows filed under its number and date
// in HistSustAnexo and CadAlimentaria. `fecha` must be the document's date in readable form: text
// that is not a date is bound as null, which equals no row, and those two deletions would find
// nothing.
bool fAnulaDocumentoSalida(const QString& numero, const QString& fecha, clsAvisos& avisos) {
    UnidadTrabajo unidad(gConFiches());
    const QString n = numero.trimmed();
    bool ok = unidad.fValida() && fBorraDocumento(n);
    // This failure has its own message, so it is handled apart; the others share the database
    // error at the end.
    if (ok && !pAnulaSalidaProvisional(n)) {
        unidad.pAnula();
        pError(avisos, S("Error en Fichero de Censo Actual, para Eliminación"));
        return false;
    }
    ok = ok &&
         gConFiches().fEjecuta(S("DELETE FROM HistSustAnexo WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ?"),
                               {n, fFechaBD(fecha), fExplo()}) &&
         gConFiches().fEjecuta(S("DELETE FROM CadAlimentaria WHERE NumRegistro = ? AND Fecha = ? AND IdExp = ?"),
                               {n, fFechaBD(fecha), fExplo()}) &&
         unidad.fConfirma();
    if (!ok) avisos.pAnadeErrorBD(fErrorConexion(gConFiches()));
    return ok;
}

// The numbers of the documents in Situacion 'P', in text order. `recortados` chooses between
// trimmed numbers and the stored form. A failed read gives an empty list, just as having none
// does.
QStringList fSalidasPendientes(bool recortados) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    QStringList r;
    if (gConFiches().fDameMatriz(S("SELECT NumProvi FROM CCabeGan WHERE Situacion = 'P' AND IdExp = ? ORDER BY NumProvi"),
                                 {fExplo()}, m, n = 0))
        for (const auto& f : m) r << (recortados ? f.value(0).toString().trimmed() : f.value(0).toString());
    return r;
}

// `numero` is compared with the trimmed column and is not trimmed here, so it should come already
// trimmed, as fSalidasPendientes(true) gives it. The values come in the order of the SELECT.
bool fCabeceraSalidaProvisional(const QString& numero, QVector<QVariant>& fila) {
    QVector<QVector<QVariant>> cab;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT Fecha, Causa, Destino, Cliente, Matadero, Observa FROM CCabeGan "
                                    "WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                                  {numero, fExplo()}, cab, n) ||
        cab.isEmpty())
        return false;
    fila = cab[0];
    return true;
}

// The lines in code order, with values by position as in the SELECT: the code at 0, the weight at
// 5, the entry date at 7. The number should come trimmed here too.
bool fLineasSalidaProvisional(const QString& numero, QVector<QVector<QVariant>>& lineas) {
    long n = 0;
    return gConFiches().fDameMatriz(S("SELECT Codigo, FechaNac, Sexo, Raza, NumLote, Peso, seCertifica, FechaAlt "
                                      "FROM CLineGan WHERE TRIM(NumProvi) = ? AND IdExp = ? ORDER BY Codigo"),
                                    {numero, fExplo()}, lineas, n);
}

void pCreaTablaLinGanTemp(const QString& numero) {
    // The session's own table holds this print's rows alone and always has this layout: it is
    // emptied, never dropped (a table of that name left in the farm file stays as it is).
    Q_UNUSED(numero);
    clsConexionBD& t = gConFiches2();
    // The names, types and sizes are three parallel lists of eight; a new column needs its entry
    // in the same place of each, and in the filling by pRellenaLinGanTemp.
    pCreaTablaTrabajo(S("LinGanTemp"), t,
                      {S("NumProvi"), S("Anio"), S("Codigo1"), S("Sexo1"), S("Procedencia"), S("GuiaAlta"),
                       S("seCertifica"), S("IdExp")},
                      {TipoJet::Texto, TipoJet::Texto, TipoJet::Texto, TipoJet::Texto, TipoJet::Texto, TipoJet::Texto,
                       TipoJet::Texto, TipoJet::Texto},
                      {20, 4, 20, 1, 4, 18, 1, 3});
    pCreaClavePrimaria(S("LinGanTemp"), {S("NumProvi"), S("Anio"), S("Codigo1"), S("IdExp")});
}

// Copies the document's lines into the print table and counts them by sex. On failure it returns
// early with `lleno` unset and the error inside the result.
clsTotalesSalida pRellenaLinGanTemp(const QString& numero) {
    clsTotalesSalida tot;
    const QVariantList documento{numero.trimmed(), fExplo()};
    // The document's lines, read where the document is (the farm handle) into the session's table.
    if (!fLlenaTablaSesionConsulta(gConFiches(), S("LinGanTemp"),
                                   {S("NumProvi"), S("Anio"), S("Codigo1"), S("Sexo1"), S("Procedencia"), S("GuiaAlta"),
                                    S("seCertifica"), S("IdExp")},
                                   S("SELECT TRIM(NumProvi), Anio, TRIM(Codigo), Sexo, Procedencia, GuiaAlta, seCertifica, "
                                     "IdExp FROM CLineGan WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                                   documento, tot.error, tot.textoError))
        return tot;
    // Set once the copy has succeeded; preparing and printing both stop when it is missing.
    tot.lleno = true;
    QVector<QVariant> cuentas;
    bool hay = false;
    // The counts come from CLineGan itself. A line whose Sexo is neither M nor H counts in the
    // total alone, so the two sexes may add up to less. With no lines the sums are null and read
    // as 0.
    if (gConFiches().fPrimeraFila(S("SELECT COUNT(*), SUM(CASE WHEN Sexo = 'M' THEN 1 ELSE 0 END), "
                                    "SUM(CASE WHEN Sexo = 'H' THEN 1 ELSE 0 END) FROM CLineGan WHERE TRIM(NumProvi) = ? "
                                    "AND IdExp = ?"),
                                  documento, cuentas, hay) &&
        hay) {
        tot.total = cuentas.value(0).toInt();
        tot.machos = cuentas.value(1).toInt();
        tot.hembras = cuentas.value(2).toInt();
    }
    return tot;
}

QString fFormulaSalidaProvisional(const QString& numero) {
    // The number reaches the formula as a quoted text, whatever it holds.
    const QString n = fEntreComillas(numero.trimmed());
    // With PostgreSQL the report's selection also names the farm; with another engine the number
    // alone selects the rows.
    if (gConFiches2().fMotor() == MotorBD::PostgreSQL)
        return S("({LinGanTemp.NumProvi} = ") + n + S(") And ({LinGanTemp.IdExp} = ") + fEntreComillas(fExplo()) + S(")");
    return S("({LinGanTemp.NumProvi} = ") + n + S(") ");
}

// The steps before a print, in the order they need: create the table, fill it, then look up the
// holder. A holder that is not found adds an error notice, but the result keeps `lleno` and can
// still be printed, with an empty name.
clsTotalesSalida fPreparaSalidaProvisional(const QString& numero, clsAvisos& avisos) {
    pCreaTablaLinGanTemp(numero);
    clsTotalesSalida tot = pRellenaLinGanTemp(numero);
    if (!tot.lleno) {
        // nothing half filled is printed
        avisos.pAnadeErrorBD(clsErrorBD::fCon(tot.error, tot.textoError));
        return tot;
    }
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (gConEmpresas().fDameMatriz(S("SELECT NombreTitular FROM Explotaciones WHERE Id = ?"), {fIdExplotaciones()}, m,
                                   n) &&
        !m.isEmpty())
        tot.titular = m[0][0].toString().trimmed();
    else
        pError(avisos, S("Error al Buscar Nombre de Empresa"));
    return tot;
}

// Prints what fPreparaSalidaProvisional left in the session table, so that must have run for this
// same number. A result that was not filled returns false without setting `error`, since its
// notice was added during the preparation.
bool fImprimeSalidaProvisional(const QString& numero, const clsTotalesSalida& tot, const QString& texto,
                               const QString& observa, bool codigosBarras, QString& error, const QString& rutaExporta) {
    if (!tot.lleno) return false;
    pIniciaRecursosSalidas();
    const QString& titular = tot.titular;
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + (codigosBarras ? S("\\LSaliProCBarra.RPT") : S("\\LSaliPro.RPT"));
    informe.mFormula = fFormulaSalidaProvisional(numero);
    informe.pExportaPDF(rutaExporta);
    // Names and values are matched by position, so both lists must keep the same order. The
    // holder's name is put after the declaration text, with a space between them.
    return informe.fnCRView({S("Total"), S("TotalMachos"), S("TotalHembras"), S("Texto"), S("Observa")},
                            {tot.total, tot.machos, tot.hembras, texto + S(" ") + titular, observa}, error);
}
