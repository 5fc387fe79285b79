/*
 * Saves or deletes one animal's card, each inside one unit of work on the connection of
 * gConFiches. fGrabaGanado runs Grabacion, which writes the book line, the exit document, the pen,
 * the census row, the dam, the totals and the first weighing in that order. fBorraGanado runs
 * Borrado, which winds the register book back, removes the census row and then clears the animal
 * from the other tables. A step that fails returns false before the unit is confirmed, and
 * messages are gathered for the caller instead of being shown in the middle of the unit. kColumnas
 * links the card's text fields to the census columns and drives the generated statements.
 */
#include "herd/FichaGanado.h"

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cmath>

#include "breeding/clsMadres.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsPeriodosConta.h"
#include "economics/RegistrosGastos.h"
#include "feeding/clsPesadas.h"
#include "herd/LibroCyL.h"
#include "book/LineaHistorico.h"
#include "book/ValoresHistorico.h"
#include "herd/clsCorrales.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {


// The Ganado column of each field of the card that shows one, in the card's order (the save
// writes them in this order).
using F = clsFichaGanado;
// PesoCompra stands here twice, for pesoCompra and for pesoCopia. pesoCompra must stay first,
// since pCamposEn takes the first field of a column; fGuardaCenso writes the typed weight again
// after its loop for the same reason.
const std::pair<tCampoFicha, const char*> kColumnas[] = {
    {&F::codigo, "Codigo"}, {&F::numAbre, "NumAbre"}, {&F::fechaNac, "FechaNac"}, {&F::raza, "Raza"},
    {&F::clavControl, "ClavControl"}, {&F::fechaAlt, "FechaAlt"}, {&F::guiaAlta, "GuiaAlta"},
    {&F::causaAlt, "CausaAlt"}, {&F::procedencia, "Procedencia"}, {&F::fechaBaj, "FechaBaj"},
    {&F::guiaBaja, "GuiaBaja"}, {&F::causaBaj, "CausaBaj"}, {&F::destino, "Destino"}, {&F::numLote, "NumLote"},
    {&F::fechaLote, "FechaLote"}, {&F::observa, "Observa"}, {&F::macho, "Macho"}, {&F::numHojCens, "NumHojCens"},
    {&F::provisional, "Provisional"}, {&F::seCertifica, "seCertifica"}, {&F::pesoCompra, "PesoCompra"},
    {&F::precioCompra, "PrecioCompra"}, {&F::codMadre, "CodMadre"}, {&F::transporte, "Transporte"},
    {&F::codPadre, "CodPadre"}, {&F::numLidia, "NumLidia"}, {&F::codAsoc1, "CodAsoc1"}, {&F::codAsoc2, "CodAsoc2"},
    {&F::explotaOrigen, "ExplotaOrigen"}, {&F::pesoCopia, "PesoCompra"}, {&F::ganancia, "Ganancia"},
    {&F::pesoSalida, "PesoSalida"}, {&F::explotaNacimiento, "ExplotaNacimiento"}, {&F::granja, "Granja"},
    {&F::idExp, "IdExp"}, {&F::serieLote, "SerieLote"}, {&F::razaTrabajo, "RazaTrabajo"},
    {&F::tipoAnimal, "TipoAnimal"}};

// The schema's type of a census column.
bool fEsFecha(const QString& c) { return fTipoColumnaAnimal(TablaAnimal::Censo, c) == TipoJet::Fecha; }
// Types come from the schema, so a column added to kColumnas needs none here. Whatever is neither
// a date nor a Doble is written as trimmed text.
bool fEsNumero(const QString& c) { return fTipoColumnaAnimal(TablaAnimal::Censo, c) == TipoJet::Doble; }

// A message kept until the unit has ended, handed back for the card to show.
clsDialogo fAviso(const QString& mensaje, const QString& titulo, const QString& texto, int icono) {
    return {.mensaje = mensaje, .titulo = titulo, .texto = texto, .icono = icono};
}
clsDialogo fError(const QString& m, const QString& texto = QString()) { return fAviso(m, S("ERROR"), texto, Icono::Error); }
// Reads the connection's last error at the time of the call, so it has to run before any other
// statement on that connection.
clsDialogo fErrorBD(clsConexionBD& con) {
    return fError(fTextoErrorBD(con.fUltimoError(), con.fUltimaDescripcion()));
}

QString fFarm() { return gConfiguracion().Explotacion; }
// Qt binds a null QString as SQL NULL and an empty one as ''. This turns the first into the
// second.
QString fNoNulo(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }
// The key of the Explotaciones table. The animal tables are searched with the configured code of
// fFarm instead, and the two must not be swapped in a query.
QString fIdFarm() { return fIdExplotacion(fFarm()); }

QVariant fFecha(const QString& t) { return fFechaBD(fFechaDeTexto(t.trimmed())); }
// An empty field counts as 0 here, while fValorColumna gives an empty number no value at all.
// Which of the two a statement uses decides whether the column is stored as 0 or left without a
// value.
double fNum(const QString& t) { return t.trimmed().isEmpty() ? 0.0 : fValorNumero(t.trimmed()); }

// A census column's value from a field's text.
QVariant fValorColumna(const QString& columna, const QString& texto) {
    const QString t = texto.trimmed();
    if (fEsFecha(columna)) return fFecha(t);
    if (fEsNumero(columna)) return t.isEmpty() ? QVariant() : QVariant(fValorNumero(t));
    return t;
}

// One save of one card. The card and the result are held by reference, so the object may not
// outlive the call of fGrabaGanado. The steps talk to each other through the result: fHistor
// leaves the sheet and the direct exit mark there for fEjecuta.
class Grabacion {
public:
    Grabacion(const clsFichaGanado& f, clsResultadoGanado& r) : f(f), r(r), con(gConFiches()) {}
    bool fEjecuta();
    QList<clsDialogo> avisos;

private:
    const clsFichaGanado& f;
    clsResultadoGanado& r;
    clsConexionBD& con;
    // a text column takes '' for an empty field, never NULL
    QString c(const QString& campo) const { return fNoNulo(campo.trimmed()); }
    // Keeps the message and always returns false, so that a step can report and give up in one
    // return statement.
    bool fFalla(const clsDialogo& a) {
        avisos << a;
        return false;
    }
    bool fHistor(const QString& altaBaja);
    bool pGeneraDocumentoSalida();
    bool pActualizaLineaSalida();
    bool pActualizaHistoricoAlta();
    bool fGuardaCenso();
    bool fPrimeraPesada();
    void pCamposEn(TablaAnimal tabla, const QList<std::pair<QString, QVariant>>& propias, QStringList& columnas,
                   QVariantList& valores, const QStringList& fuera = {}) const;
    QString fSexo() const;
};

// Builds a book line from the card and has GPRellenaHist write it, "A" for an entry and "B" for an
// exit. An exit also takes the animal out of the census, so after "B" there is no Ganado row left
// to update.
bool Grabacion::fHistor(const QString& altaBaja) {
    const bool baja = altaBaja == QLatin1String("B");
    tLineaHistorico l;
    l.Codigo = c(f.codigo);
    l.FechaAlta = fFechaDeTexto(c(f.fechaAlt));
    l.CausaAlta = c(f.causaAlt);
    l.Procedencia = c(f.procedencia);
    l.GuiaAlta = c(f.guiaAlta);
    l.Sexo = c(f.macho);
    l.FecNac = fFechaDeTexto(c(f.fechaNac));
    l.Raza = c(f.raza);
    l.AltaBaja = altaBaja;
    l.Destino = c(f.destino);
    l.GuiaBaja = c(f.guiaBaja);
    // The exit date is filled for an exit line only; an entry line keeps the field's initial value
    // even if the card shows a date.
    if (baja) l.FechaBaja = fFechaDeTexto(c(f.fechaBaj));
    l.CausaBaja = c(f.causaBaj);
    l.NumLote = c(f.numLote);
    // The certification goes in whole or not at all: a number without a date, or a date without a
    // number, leaves the three fields as they start.
    if (!c(f.numReg).isEmpty() && !c(f.fecCerti).isEmpty()) {
        l.CausaCerti = S("A");
        l.FecCerti = fTextoFecha(fFechaDeTexto(c(f.fecCerti)));
        l.NumReg = c(f.numReg);
    }
    l.ClavControl = c(f.clavControl);
    l.NumAbre = c(f.numAbre);
    l.Observa = c(f.observa);
    l.seCertifica = c(f.seCertifica);
    l.FechaLote = fFechaDeTexto(c(f.fechaLote));
    // Weight and price fill the line's totals as well, as fGuardaCenso does in the census row, so
    // that both records agree.
    l.PesoCompra = l.TotalPeso = fNum(c(f.pesoCompra));
    l.PrecioCompra = l.TotalImpor = fNum(c(f.precioCompra));
    l.CodMadre = c(f.codMadre);
    l.Transporte = fNum(c(f.transporte));
    l.CodPadre = c(f.codPadre);
    l.NumLidia = c(f.numLidia);
    l.CodAsoc1 = c(f.codAsoc1);
    l.CodAsoc2 = c(f.codAsoc2);
    l.ExplotaOrigen = c(f.explotaOrigen);
    l.ExplotaNacimiento = c(f.explotaNacimiento);
    l.Ganancia = fNum(c(f.ganancia));
    l.PesoSalida = fNum(c(f.pesoSalida));
    l.SerieLote = c(f.serieLote);
    l.IdExp = c(f.idExp);
    l.Granja = c(f.granja);
    l.RazaTrabajo = c(f.razaTrabajo);
    l.TipoAnimal = c(f.tipoAnimal);

    if (baja) {
        // the per-day costs and incomes of the stay are frozen before the animal leaves
        if (clsAvisos imputacion; !fImputaDiariosEstancia(c(f.codigo), c(f.fechaAlt), c(f.fechaBaj), imputacion)) {
            avisos << imputacion.fSuelta();  // the imputation's own notices first
            return fFalla(fError(S("Error el Módulo Histor\r") + con.fUltimaDescripcion()));
        }
    }
    bool ok = false;
    QString errorLibro;
    GPRellenaHist(l, ok, errorLibro);
    if (!ok) return fFalla(fError(errorLibro));
    // Nothing above sets NumHoja: it is read after the call, as the sheet the line went to.
    // fEjecuta writes it into a new animal's census row.
    r.hojaCenso = l.NumHoja;
    if (baja) {
        if (!con.fEjecuta(S("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {c(f.codigo), fFarm()}))
            return fFalla(fError(S("Error al actualizar maestro de Ganado")));
        // Tells fEjecuta to skip fGuardaCenso, which would find no row to update.
        r.bBajaDirecta = true;
    }
    return true;
}

// Makes sure the exit document has its heading before pActualizaLineaSalida adds the animal to it.
bool Grabacion::pGeneraDocumentoSalida() {
    // Several animals can leave under one document number. The first creates the heading and the
    // later ones use it as it stands, even if their date, cause or destination differ.
    if (con.fExiste(S("SELECT NumProvi FROM CCabeGan WHERE NumProvi = ? AND IdExp = ?"), {c(f.guiaBaja), fFarm()})) return true;
    // A farm record that cannot be read does not stop the exit: the official code, the holder and
    // the tax number then stay empty and are stored as ''.
    QString oficial;
    gConEmpresas().fDameValor(S("SELECT Codigo_oficial FROM Explotaciones WHERE Id = ?"), {fIdFarm()}, oficial);
    QVector<QVector<QVariant>> m;
    long n = 1;
    QString titular, cif;
    if (gConEmpresas().fDameMatriz(S("SELECT NombreTitular, CIF_Titular FROM Explotaciones WHERE Id = ?"), {fIdFarm()}, m,
                                   n) &&
        !m.isEmpty()) {
        titular = m[0][0].toString().trimmed();
        cif = m[0][1].toString().trimmed();
    }
    // The year is the last four characters of the date text, so 15/06/2021 gives 2021. The
    // animal's line takes its year in the same way, which keeps heading and line under one key.
    if (!con.fEjecuta(S("INSERT INTO CCabeGan (Matadero, NumProvi, Anio, Explotacion, Fecha, LineaSacrif, NomTitular, "
                        "CIF_Titular, Situacion, TotalBase, TotalIva, TotalFac, Causa, Destino, IdExp) VALUES "
                        "('', ?, ?, ?, ?, '', ?, ?, 'P', 0, 0, 0, ?, ?, ?)"),
                      {c(f.guiaBaja), c(f.fechaBaj).right(4).trimmed(), fNoNulo(oficial.trimmed()), fFecha(c(f.fechaBaj)), fNoNulo(titular),
                       fNoNulo(cif), c(f.causaBaj), c(f.destino),
                       fFarm()}))
        return fFalla(fErrorBD(con));
    return true;
}

// The card's fields under their columns in another table of the animal's line, each value as a
// line stores it (a text '' when empty, a number 0), save the columns `fuera`, then `propias` in
// place of or beside them.
void Grabacion::pCamposEn(TablaAnimal tabla, const QList<std::pair<QString, QVariant>>& propias, QStringList& columnas,
                          QVariantList& valores, const QStringList& fuera) const {
    // Puts a value in the place of an existing column or adds the pair at the end. The two lists
    // must stay equally long, since the statement is built from one and bound from the other.
    const auto pon = [&](const QString& columna, const QVariant& v) {
        const qsizetype i = fPosicionColumna(columnas, columna);
        if (i >= 0) valores[i] = v;
        else {
            columnas << columna;
            valores << v;
        }
    };
    for (const auto& [campo, censo] : kColumnas) {
        // An empty name means that the other table has no column for this field, which is then
        // left out.
        const QString columna = fColumnaAnimalEn(TablaAnimal::Censo, S(censo), tabla);
        // the first field of a column gives its value (the purchase weight's copy does not)
        if (columna.isEmpty() || columnas.contains(columna, Qt::CaseInsensitive) ||
            fuera.contains(columna, Qt::CaseInsensitive))
            continue;
        // The type of the census column decides the conversion, even though the value goes to
        // another table.
        const QString t = c(f.*campo);
        pon(columna, fEsFecha(S(censo)) ? fFecha(t) : fEsNumero(S(censo)) ? QVariant(fNum(t)) : QVariant(t));
    }
    // Last on purpose, so that the caller's values win over the card's: the entry line, for
    // example, gets an empty Destino whatever the card shows. The excluded columns are not checked
    // here.
    for (const auto& [columna, v] : propias) pon(columna, v);
}

// Reads the text of the sex list and not the macho field: " Macho " gives M, and any other text,
// an empty one included, gives H.
QString Grabacion::fSexo() const {
    return f.sexoCombo.trimmed().toUpper() == QLatin1String("MACHO") ? S("M") : S("H");
}

bool Grabacion::pActualizaLineaSalida() {
    // The same exit typed again on the card (the document's number retyped): the animal's line of
    // that document stays as it is, with what the exit windows wrote into it, and the save goes on.
    if (con.fExiste(S("SELECT Codigo FROM CLineGan WHERE NumProvi = ? AND Anio = ? AND Codigo = ? AND IdExp = ?"),
                    {c(f.guiaBaja), c(f.fechaBaj).right(4), c(f.codigo), fFarm()}))
        return true;
    QStringList columnas;
    QVariantList v;
    // Starts the animal's line with no slaughter data: the weight and price per kilo at 0, the
    // slaughterhouse and slaughter number empty. The census sheet is the one from before the edit,
    // dNumHojCensAnt.
    pCamposEn(TablaAnimal::Documento,
              {{S("Matadero"), S("")}, {S("NumProvi"), c(f.guiaBaja)}, {S("Anio"), c(f.fechaBaj).right(4)},
               {S("Peso"), 0.0}, {S("NumSacrif"), S("")}, {S("PtsKilo"), 0.0}, {S("Situacion"), S("P")},
               {S("Sexo"), fSexo()}, {S("NumHojCens"), f.dNumHojCensAnt}, {S("TotalPeso"), fNum(c(f.pesoCompra))},
               {S("TotalImpor"), fNum(c(f.precioCompra))}, {S("IdExp"), fFarm()}},
              columnas, v);
    if (!con.fEjecuta(fInsercionSql(S("CLineGan"), columnas), v)) return fFalla(fErrorBD(con));
    return true;
}

// Must run before fGuardaCenso: the book line is found by the entry date still stored in Ganado.
// If the user moves the entry from the 1st to the 5th, the line is searched with the 1st and then
// rewritten with the 5th.
bool Grabacion::pActualizaHistoricoAlta() {
    // the entry line takes the card as an entry: no exit, the code, tag and certification kept
    QStringList columnas;
    QVariantList v;
    pCamposEn(TablaAnimal::Historico,
              {{S("Fecha"), fFecha(c(f.fechaAlt))}, {S("Destino"), S("")}, {S("FechaBaja"), fFecha(QString())},
               {S("CausaBaja"), S("")}, {S("GuiaBaja"), S("")}, {S("Sexo"), fSexo()},
               {S("TotalPeso"), fNum(c(f.pesoCompra))}, {S("TotalImpor"), fNum(c(f.precioCompra))}, {S("IdExp"), fFarm()}},
              columnas, v, {S("Codigo"), S("NumAbre"), S("seCertifica")});
    QStringList sets;
    for (const QString& columna : columnas) sets << columna + S(" = ?");
    // the census row, not yet rewritten, holds the entry date of the stay the card shows
    QVariant entrada;
    // The read below also returns false when there is no row. Clearing the error first makes sure
    // that a number other than 0 belongs to this query.
    con.pLimpiaError();
    if (!con.fDameValorV(S("SELECT FechaAlt FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {c(f.codigo), fFarm()},
                         entrada) &&
        con.fUltimoError() != 0)
        return fFalla(fErrorBD(con));
    QVariantList estancia;
    // Returns the WHERE text and fills estancia with its values, which is why they are bound after
    // those of the SET list.
    const QString donde = fDondeAltaEstancia(con, c(f.codigo), fFarm(), entrada, estancia);
    if (!con.fEjecuta(S("UPDATE HistGana SET ") + sets.join(S(", ")) + donde, v + estancia))
        return fFalla(fErrorBD(con));
    // the animal's own dam card keeps the remarks
    if (!con.fEjecuta(S("UPDATE CabMadres SET Observaciones = ? WHERE Codigo = ? AND IdExp = ?"), {c(f.observa), c(f.codigo), fFarm()}))
        return fFalla(fErrorBD(con));
    return true;
}

// Collects the columns and values once and uses them for either statement: an INSERT for a new
// animal, an UPDATE for a known one.
bool Grabacion::fGuardaCenso() {
    QStringList columnas;
    QVariantList valores;
    // A column put twice keeps its first place and takes the later value. Without this the
    // statement would name PesoCompra twice and the database would refuse it. The search is
    // case-sensitive, so a column must be spelled the same way each time.
    auto pon = [&](const QString& col, const QVariant& v) {
        const int i = columnas.indexOf(col);
        if (i >= 0) {
            valores[i] = v;
        } else {
            columnas << col;
            valores << v;
        }
    };
    // certification marks
    if (!f.bNuevo && !f.mNumRegAnt.trimmed().isEmpty()) {
        // The marks are kept on the strength of the number the card had before, mNumRegAnt, and
        // not of the one typed now. A new animal, or one without an earlier number, has the three
        // columns emptied.
        pon(S("CausaCerti"), S("A"));
        pon(S("NumReg"), c(f.numReg));
        pon(S("FecCerti"), fFecha(c(f.fecCerti)));
    } else {
        pon(S("CausaCerti"), QString());
        pon(S("NumReg"), QString());
        pon(S("FecCerti"), QVariant());
    }
    pon(S("TotalPeso"), fNum(c(f.pesoCompra)));
    pon(S("TotalImpor"), fNum(c(f.precioCompra)));
    // every field with its column, in index order; then the purchase weight, price and transport
    // as typed numbers: the weight as typed rather than its two-decimal copy beside the gains, so
    // that the census row, its TotalPeso and the history line keep one weight
    for (const auto& [campo, columna] : kColumnas) pon(S(columna), fValorColumna(S(columna), f.*campo));
    // This overrides what the loop put for the three columns, and an empty field becomes 0 here
    // instead of no value.
    for (tCampoFicha campo : {&F::pesoCompra, &F::precioCompra, &F::transporte})
        pon(fColumnaGanado(campo), fNum(c(f.*campo)));
    // The card's own farm, or the working farm when the field is empty. It comes after the loop
    // because the loop has already put IdExp as typed.
    pon(S("IdExp"), c(f.idExp).isEmpty() ? fFarm() : c(f.idExp));
    if (f.bNuevo) {
        // an empty number keeps the column's first value
        QStringList cols;
        QVariantList vals;
        for (int i = 0; i < columnas.size(); ++i) {
            // Leaving the column out lets the table's default apply; naming it with no value would
            // store NULL.
            if (!valores[i].isValid() || valores[i].isNull()) continue;
            cols << columnas[i];
            vals << valores[i];
        }
        QStringList marcas;
        for (int i = 0; i < cols.size(); ++i) marcas << S("?");
        if (!con.fEjecuta(S("INSERT INTO Ganado (") + cols.join(S(", ")) + S(") VALUES (") + marcas.join(S(", ")) + S(")"),
                          vals))
            return fFalla(fErrorBD(con));
        return true;
    }
    QStringList sets;
    for (const QString& col : columnas) sets << col + S(" = ?");
    // The two values of the WHERE follow those of the SET list. Codigo is set and searched with
    // the same text, so this path cannot rename an animal.
    valores << c(f.codigo) << fFarm();
    if (!con.fEjecuta(S("UPDATE Ganado SET ") + sets.join(S(", ")) + S(" WHERE Codigo = ? AND IdExp = ?"), valores))
        return fFalla(fErrorBD(con));
    return true;
}

// Keeps the first weighing in step with the purchase weight. It does one of three things: nothing
// when the card handles no weighings, a new row for a first weighing, or a correction of the row
// whose description contains PRIMERA.
bool Grabacion::fPrimeraPesada() {
    if (!f.bHayPesadas) return true;
    if (f.bPrimeraPesada) {
        QString codigo;
        if (!clsPesadas::fDameCodPesada(con, codigo))
            return fFalla(fAviso(clsPesadas::fErrorCodPesada(con), S("Error"), QString(), Icono::Error));
        // An animal with no pen gets "1Pes" in its place, so Lote is not left empty.
        const QString lote = c(f.numLote).isEmpty() ? S("1Pes") : c(f.numLote);
        if (!con.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES "
                            "(?, ?, ?, ?, ?, ?, ?)"),
                          {f.pesIdExp.trimmed(), f.pesCodigo.trimmed(), fFecha(f.pesFecha), fNum(f.pesKilos),
                           f.pesDescripcion, codigo, lote}))
            return fFalla(fErrorBD(con));
        return true;
    }
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!con.fDameMatriz(S("SELECT Kilos FROM Pesadas WHERE IdExp = ? AND CodAnimal = ? AND UPPER(Descripcion) LIKE "
                           "'%PRIMERA%'"),
                         {f.pesIdExp.trimmed(), f.pesCodigo.trimmed()}, m, n))
        return fFalla(fErrorBD(con));
    // With no first weighing, or one that already has the purchase weight, nothing is written and
    // the card is not asked to reload its weighings.
    if (m.isEmpty() || m[0][0].toDouble() == fNum(c(f.pesoCompra))) return true;
    if (!con.fEjecuta(S("UPDATE Pesadas SET Kilos = ? WHERE IdExp = ? AND CodAnimal = ? AND UPPER(Descripcion) LIKE "
                        "'%PRIMERA%'"),
                      {fNum(c(f.pesoCompra)), fFarm(), c(f.codigo)}))
        return fFalla(fErrorBD(con));
    // Tells the caller that the weighings on the screen no longer match the table.
    r.bRecargaPesadas = true;
    return true;
}

// Runs the steps in an order they depend on: the book line gives the sheet, the entry line is
// found through the old census row, the census row is written next, and the totals are counted
// over the result. Any early return leaves the unit unconfirmed.
bool Grabacion::fEjecuta() {
    // Must stay declared before the unit. Locals are destroyed in reverse order, so the unit ends
    // first and the held notices are shown after it, with no transaction left open behind a
    // message.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return fFalla(fErrorBD(con));
    const QString farm = fFarm();
    // a new animal passed straight to the history gets its entry line
    if (f.bNuevo && f.bPasaHistorico && !fHistor(S("A"))) return false;
    // an exit typed on the card
    const QString documento = c(f.guiaBaja);
    if (f.bSalidaTecleada) {
        // A death or self-consumption has no document heading: it goes to the book as an exit and
        // leaves the census. Any other number gets a heading, and the animal stays in Ganado. Both
        // kinds then receive a line in CLineGan.
        if (fEsBajaDirecta(documento)) {
            if (!fHistor(S("B"))) return false;
        } else if (!pGeneraDocumentoSalida()) {
            return false;
        }
        if (!pActualizaLineaSalida()) return false;
    }
    // Without a document number nothing is touched. With one, the mark is copied to all of the
    // animal's document lines on this farm, whatever their number.
    if (!documento.isEmpty() &&
        !con.fEjecuta(S("UPDATE CLineGan SET seCertifica = ? WHERE Codigo = ? AND IdExp = ?"), {c(f.seCertifica), c(f.codigo), farm}))
        return fFalla(fErrorBD(con));
    // an animal already in the history: its entry lines follow the card
    if (!f.bNuevo && c(f.provisional) != QLatin1String("P")) {
        // An animal that is not provisional must have a line in the book. If it has none the whole
        // save is refused, before the pen or the census has been written.
        if (!con.fExiste(S("SELECT NumHoja FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {c(f.codigo), farm}))
            return fFalla(fAviso(S("El Crotal que desea modificar, no se encuentra en el fichero de Histórico."),
                                 S("ATENCIÓN"), QString(), Icono::Aviso));
        // Only checks that the farm's record is there; the page number is not used in this step.
        if (!gConEmpresas().fExiste(S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"), {fIdFarm()}))
            return fFalla(fError(S("Error en fichero de Explotaciones."), S("Póngase en contacto con su proveedor.")));
        if (!pActualizaHistoricoAlta()) return false;
    }
    // the pen period
    clsCorrales corrales;
    corrales.mCodigo(c(f.codigo));
    corrales.mLote(c(f.numLote));
    corrales.mFecAlta(c(f.fechaLote));
    corrales.mExplo(farm);
    clsAvisos avisos;
    const bool movido = corrales.fActuLote(c(f.numLote), c(f.codigo), c(f.fechaLote), con, avisos);
    for (const clsDialogo& d : avisos.fSuelta()) retenidos.fMuestra(d);  // held until the unit ends
    // No message is added here, because those of fActuLote were handed to retenidos just above and
    // will appear when the unit has ended.
    if (!movido) return false;
    // the census row (a death or self-consumption has left the census)
    if (!r.bBajaDirecta && !fGuardaCenso()) return false;
    // the dam
    const bool madreCambiada = c(f.codMadre) != f.mCodMadreAnt.trimmed();
    clsMadres madres;
    madres.mCodMadre = c(f.codMadre);
    madres.mCodHijo = c(f.codigo);
    madres.mFecAlta = c(f.fechaAlt);
    madres.mFecNac = c(f.fechaNac);
    madres.mCodAsoc1 = c(f.codAsoc1);
    madres.mCodAsoc2 = c(f.codAsoc2);
    madres.mSerieLote = c(f.serieLote);
    madres.mRazaTrabajo = c(f.razaTrabajo);
    madres.mTipoAnimal = c(f.tipoAnimal);
    // Passes on every error the dam object holds, which may be more than one, and gives the false
    // that ends the save.
    const auto fallaMadre = [&] {
        for (const QString& e : madres.pSueltaErrores()) fFalla(fError(e));
        return false;
    };
    // The calf is added only when the animal is new or its dam has changed, so saving the same
    // card again does not add it twice. The update that follows runs on each save, even with no
    // dam.
    if (!c(f.codMadre).isEmpty() && (madreCambiada || f.bNuevo) && !madres.fAnadeMadres()) return fallaMadre();
    if (!madres.fActualizaMadre()) return fallaMadre();
    // the new animal's sheet
    if (f.bNuevo && f.bPasaHistorico &&
        !con.fEjecuta(S("UPDATE Ganado SET NumHojCens = ? WHERE Codigo = ? AND Provisional <> 'P' AND IdExp = ?"),
                      {r.hojaCenso, c(f.codigo), farm}))
        return fFalla(fError(S("error en adaptación de Num. Hoja de censo")));
    // Has to come after the census row is written or deleted, and on the same connection, so that
    // the counts include this very change.
    QString mensaje;
    if (!fRecuentaTotalesGanado(mensaje)) return fFalla(fError(mensaje));
    if (!fPrimeraPesada()) return false;
    // Up to here nothing is final on this connection; a failing commit is reported like any other
    // failed step.
    if (!unidad.fConfirma()) return fFalla(fErrorBD(con));
    // the feed capture for a change of pen, after the commit
    if (f.bPiensos && c(f.numLote) != f.mNumLoteAnt.trimmed()) {
        r.loteNuevo = c(f.numLote);
        r.loteViejo = f.mNumLoteAnt.trimmed();
    }
    return true;
}

}  // namespace

// The first match by field, so both weight fields give PesoCompra. A field that is not in
// kColumnas gives an empty text.
QString fColumnaGanado(tCampoFicha campo) {
    for (const auto& [c, columna] : kColumnas)
        if (c == campo) return S(columna);
    return QString();
}

// The whole text must match once trimmed and put in capitals: " =muerte" is a direct exit, while
// "=MUERTE 2" is taken as a document number.
bool fEsBajaDirecta(const QString& documento) {
    const QString d = documento.trimmed().toUpper();
    return d == QLatin1String("=MUERTE") || d == QLatin1String("=AUTOCONS");
}

// Returns a warning only for a known animal whose sex has changed and whose sheet lies before the
// farm's last page. With a last page of 15, sheet 12 gives the warning and sheet 15 gives an empty
// text.
QString fAvisoSexoGanado(const clsFichaGanado& f) {
    if (f.bNuevo || f.macho.trimmed() == f.mMachoAnt.trimmed()) return QString();
    QString ultima;
    // If the last page cannot be read there is no warning, and the caller sees the same empty text
    // as when all is in order.
    if (!gConEmpresas().fDameValor(S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"), {fIdFarm()}, ultima))
        return QString();
    if (fNum(f.numHojCens) >= fValorNumero(ultima)) return QString();
    return S("Debe abrir el libro en la página ") + f.numHojCens +
           S(", ya que está modificando el sexo de un animal que se encuantra en una hoja ya actualizada.");
}

// The result is cleared at the start, since the steps read flags from it, and again after a
// failure, so that no sheet or pen of an undone save reaches the caller. The messages are copied
// last because clearing would lose them; they come back on success as well as on failure.
bool fGrabaGanado(const clsFichaGanado& f, clsResultadoGanado& r) {
    r = clsResultadoGanado();
    Grabacion g(f, r);
    const bool ok = g.fEjecuta();
    if (!ok) r = clsResultadoGanado();
    r.avisos = g.avisos;
    return ok;
}

// Counts the farm's males and females afresh instead of adding or subtracting one, so an earlier
// difference corrects itself. Provisional animals are left out. The counts come from one
// connection and are stored through another, in the farm's record.
bool fRecuentaTotalesGanado(QString& mensaje) {
    clsConexionBD& con = gConFiches();
    QVariant machos, hembras;
    if (!con.fDameValorV(S("SELECT COUNT(Codigo) FROM Ganado WHERE Macho = 'M' AND Provisional <> 'P' AND IdExp = ?"),
                         {fFarm()}, machos)) {
        mensaje = S("Error en fichero de Ganado");
        return false;
    }
    if (!con.fDameValorV(S("SELECT COUNT(Codigo) FROM Ganado WHERE Macho = 'H' AND Provisional <> 'P' AND IdExp = ?"),
                         {fFarm()}, hembras)) {
        mensaje = fTextoErrorBD(con.fUltimoError(), con.fUltimaDescripcion());
        return false;
    }
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                                 {machos.toDouble(), hembras.toDouble(), fIdFarm()})) {
        mensaje = fTextoErrorBD(gConEmpresas().fUltimoError(), gConEmpresas().fUltimaDescripcion());
        return false;
    }
    return true;
}

namespace {

// One deletion of one card. It works with three connections: con for the animal's tables, tablas
// for the sheet counters, and gConEmpresas for the farm's last page. The card and progreso are
// references and must live as long as the object.
class Borrado {
public:
    Borrado(const clsFichaGanado& f, const std::function<void(int, int)>& progreso)
        : f(f), progreso(progreso), con(gConFiches()), tablas(gConTablas()) {}
    clsResultadoBorrado fEjecuta();
    QList<clsDialogo> avisos;

private:
    const clsFichaGanado& f;
    const std::function<void(int, int)>& progreso;
    clsConexionBD& con;
    clsConexionBD& tablas;
    QString c(const QString& campo) const { return campo.trimmed(); }
    // 4. the book wound back by the animal's line; false when the delete ends here
    bool fRetrocedeLibro(clsResultadoBorrado& r, bool& soloCenso);
    bool fReconstruyeLibro(bool net, clsResultadoBorrado& r);
};

// Takes one line off the book's counters and removes the animal's lines. A false return ends the
// deletion, with the reason in avisos and in r.estado. A true return with soloCenso set means that
// the book had nothing of this animal and only the census row is to go.
bool Borrado::fRetrocedeLibro(clsResultadoBorrado& r, bool& soloCenso) {
    const QString farm = fFarm();
    QVector<QVector<QVariant>> lineas;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT NumHoja FROM HistGana WHERE Codigo = ? AND IdExp = ? ORDER BY NumHoja"), {c(f.codigo), farm},
                         lineas, n)) {
        avisos << fErrorBD(con);
        return false;
    }
    // With no book lines there is nothing to wind back, so the user is told and the counters stay
    // as they are.
    if (lineas.isEmpty()) {
        avisos << fAviso(S("El Crotal que desea borrar, no se encuentra en el fichero de Histórico.\rSe procederá a su "
                          "borrado sin decremento del balance."),
                        S("ATENCIÓN"), QString(), Icono::Aviso);
        soloCenso = true;
        return true;
    }
    // The lines come ordered by sheet, so this is the animal's earliest one.
    const double s = lineas.first()[0].toDouble();
    QVector<QVector<QVariant>> m;
    n = 1;
    if (!fLeeBloqueando(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = ?"), {fIdFarm()}, m) ||
        m.isEmpty()) {
        avisos << fError(S("Error en fichero de Explotaciones."), S("Póngase en contacto con su proveedor."));
        r.estado = ResultadoBorrado::Rechazado;
        return false;
    }
    const double u = m[0][0].toDouble();
    // an exit on the card leaves the counters alone
    if (fEsBajaDirecta(c(f.guiaBaja)) || f.bSalidaTecleada) return true;
    // Only an animal whose earliest line is on the last page can be taken out: with a last page of
    // 12, sheet 12 goes on and sheet 11 is refused.
    if (s < u) {
        avisos << fError(S("El registro que quiere borrar, se encuentra en una página ya actualizada.\rImposible poder "
                           "realizar algún cambio sobre este registro."),
                         S("Póngase en contacto con su proveedor"));
        r.estado = ResultadoBorrado::Rechazado;
        return false;
    }
    double p = u;
    // Set before the counters are read, so that each failing return below carries it. fEjecuta
    // replaces it once this method has succeeded.
    r.estado = ResultadoBorrado::RechazadoCierra;
    m.clear();
    if (!fLeeBloqueando(tablas, S("SELECT NumLinea, NumOrden, UltHoja FROM ContadorHojas WHERE Explotacion = ?"), {farm},
                        m) ||
        m.isEmpty()) {
        avisos << fError(S("Error 1-. No exsisten datos de contadores en esta Explotación "));
        return false;
    }
    // Without a line or order number there is nothing to count back from. The last sheet is not
    // tested and reads as 0 when null.
    if (m[0][0].isNull() || m[0][1].isNull()) {
        avisos << fError(S("Error 3.- Error en tabla de contadores"), S("Póngase en contacto con su proveedor"));
        return false;
    }
    double l = m[0][0].toDouble(), o = m[0][1].toDouble(), h = m[0][2].toDouble();
    if (l == 1) {
        // the book's last line opened its sheet: back to the end of the previous sheet, with the
        // totals carried into it
        l = kLineasPorHoja;
        h = h - 1;
        p = u - 1;
        if (p <= 0) p = 1;
        QVector<QVector<QVariant>> primera;
        long una = 1;
        if (con.fDameMatriz(S("SELECT Machos, Hembras, Sexo, Alta_Baja FROM HistGana WHERE NumHoja >= ? AND IdExp = ? "
                              "ORDER BY NumRegis"),
                            {p, farm}, primera, una) &&
            !primera.isEmpty() && !primera[0][2].isNull() && !primera[0][3].isNull()) {
            double machos = primera[0][0].toDouble(), hembras = primera[0][1].toDouble();
            const QString sexo = primera[0][2].toString().trimmed().toUpper();
            const QString ab = primera[0][3].toString().trimmed().toUpper();
            // The totals stored on a line already include that line. To get those carried into the
            // sheet its effect is undone: an entry of a male with 21 males gives 20, and an exit
            // adds one back.
            const int signo = ab == QLatin1String("A") ? -1 : ab == QLatin1String("B") ? 1 : 0;
            if (sexo == QLatin1String("M")) machos += signo;
            else if (sexo == QLatin1String("H")) hembras += signo;
            if (!tablas.fEjecuta(S("UPDATE ContadorHojas SET NumMachos = ?, NumHembras = ? WHERE Explotacion = ?"),
                                 {machos, hembras, farm})) {
                avisos << fError(S("Error 7.- No se ha podido actualizar total machos y hembras"));
                return false;
            }
        }
    } else {
        // Within a sheet only the line goes back, from 7 to 6 for example; the sheet and the page
        // stay.
        l = l - 1;
        if (p < 1) p = 1;
    }
    if (o == 1) {
        l = 0;
        o = 0;
        h = 1;
        p = 1;
    } else {
        o = o - 1;
    }
    if (!tablas.fEjecuta(S("UPDATE ContadorHojas SET NumLinea = ?, NumOrden = ?, UltHoja = ? WHERE Explotacion = ?"),
                         {l, o, h, farm})) {
        avisos << fError(S("Error 2.- No se han podido modificar el nº de linea y de Orden"),
                         S("Póngase en contacto con su proveedor"));
        return false;
    }
    if (!gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ? WHERE Id = ?"), {p, fIdFarm()})) {
        avisos << fError(S("Error en fichero de Explotaciones."), S("Póngase en contacto con su proveedor"));
        return false;
    }
    // the sheet of one of the animal's lines, its lines out, and the register number of the
    // sheet's first line given to another animal's line left there
    const double t = lineas.first()[0].toDouble();
    if (!con.fEjecuta(S("DELETE FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {c(f.codigo), farm})) {
        avisos << fErrorBD(con);
        return false;
    }
    QVector<QVector<QVariant>> otra;
    long una = 1;
    if (con.fDameMatriz(S("SELECT Codigo FROM HistGana WHERE NumHoja = ? AND IdExp = ? ORDER BY NumRegis"), {t, farm}, otra,
                        una) &&
        !otra.isEmpty()) {
        // A unit of its own for the renumbering alone. If it fails, this step is undone and a
        // notice is left, but the method still returns true and the deletion goes on.
        UnidadTrabajo paso(con);
        if (paso.fValida() &&
            con.fEjecuta(S("UPDATE HistGana SET NumRegis = ? WHERE Codigo = ? AND IdExp = ?"),
                         {t * kLineasPorHoja - 19, otra[0][0], farm}) &&
            paso.fConfirma()) {
        } else {
            paso.pAnula();
            avisos << fError(S("Error 5.- No se ha podido actualizar el nº de registro \rdel histórico."),
                             S("Póngase en contacto con su proveedor"));
        }
    }
    return true;
}

// Brings the rest of the book up to date after the deletion, in the way the region's code asks
// for. A code other than 0, 1 or 2 needs nothing and counts as done.
bool Borrado::fReconstruyeLibro(bool net, clsResultadoBorrado& r) {
    const QString region = fDameComunidad();
    if (region == QLatin1String("0") || region == QLatin1String("1")) {
        if (net) {
            if (!con.fEjecuta(S("DELETE FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {c(f.codigo), fFarm()})) {
                avisos << fErrorBD(con);
                return false;
            }
            // In this mode the book is not rebuilt here: the animal's lines are deleted and the
            // caller is told that a question is due.
            r.bPreguntaNet = true;
            return true;
        }
        // The rebuild is a hook that may not be installed; without it the deletion goes on and the
        // book is not regenerated.
        if (!gEnganches().pRegeneraLibro) return true;
        QList<QPair<QString, QString>> mensajes;
        const int resultado = gEnganches().pRegeneraLibro(progreso, mensajes);
        for (const auto& m : mensajes) avisos << fError(m.first, m.second);
        // Only a result of 2 stops the deletion. The messages are passed on whatever the result.
        return resultado != 2;
    }
    if (region == QLatin1String("2")) {
        // the regional book renumbered from its first open sheet, silently
        clsLibroCyL libro;
        libro.bSoloRegenera = true;
        bool ack = true;
        const int hoja = libro.fDameHoja(ack);
        // When fDameHoja clears ack the book is not generated at all, and the false returned makes
        // the whole deletion fail.
        const bool ok = ack && libro.pGeneraLibroCyL(hoja, {}, 0);
        // the book's notices were told as it ran, before the deletion's own
        avisos = libro.fAvisos().fSuelta() + avisos;
        return ok;
    }
    return true;
}

// Removes the animal in one unit. The book goes first, because its steps can still refuse the
// deletion; then the census row, the rebuilt book, the remaining tables and the totals. Each early
// return hands back the state reached so far.
clsResultadoBorrado Borrado::fEjecuta() {
    clsResultadoBorrado r;
    const QString farm = fFarm();
    int noEjecuta = 0;
    QString errorNet;
    // An error in this check is shown but does not stop the deletion, which goes on with the value
    // returned.
    const bool net = clsPeriodosConta().bExisteNet(noEjecuta, errorNet);
    if (!errorNet.isEmpty())
        avisos << fDialogoMensaje(errorNet, S("Atención"), Icono::Error, QString(), Boton::Aceptar);
    // the identifiers' table is not in every farm file
    const bool hayIdentificadores = con.fExisteTabla(S("NumIden"));
    // Declared before the unit, as in the save, so that it is destroyed after it and shows its
    // notices when the transaction is over.
    clsMensajesRetenidos retenidos;  // its notices shown after the commit or rollback
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        avisos << fErrorBD(con);
        return r;
    }
    bool soloCenso = false;
    // The book is wound back only for an animal that is not provisional, and only when net is
    // false; otherwise the deletion starts with the census row.
    if (c(f.provisional) != QLatin1String("P") && !net && !fRetrocedeLibro(r, soloCenso)) return r;
    if (!con.fEjecuta(S("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {c(f.codigo), farm})) {
        avisos << fErrorBD(con);
        return r;
    }
    // An animal unknown to the book ends here: the census row is gone, while the book, the other
    // tables and the farm's totals are left alone, as the notice told the user.
    if (soloCenso) {
        if (!unidad.fConfirma()) {
            avisos << fErrorBD(con);
            return r;
        }
        r.estado = ResultadoBorrado::SoloCenso;
        return r;
    }
    // The state to report if any step from here on fails; it becomes Borrado only after the
    // commit.
    r.estado = ResultadoBorrado::Rechazado;
    if (!fReconstruyeLibro(net, r)) return r;
    for (const char* sql : {"DELETE FROM CLineGan WHERE Codigo = ? AND IdExp = ?",
                            "DELETE FROM Corrales WHERE Codigo = ? AND IdExp = ?",
                            "DELETE FROM ImpGastComun WHERE NumIden = ? AND IdExp = ?",
                            "DELETE FROM NumIden WHERE NumIden = ? AND IdExp = ?"}) {
        // Looks for the table name together with FROM, because the ImpGastComun statement has a
        // column called NumIden and must run even when the NumIden table does not exist.
        if (!hayIdentificadores && QByteArray(sql).contains("FROM NumIden")) continue;
        // One call serves all the statements because each takes the code first and the farm
        // second; a new one must keep that order.
        if (!con.fEjecuta(S(sql), {c(f.codigo), farm})) {
            avisos << fErrorBD(con);
            return r;
        }
    }
    QString mensaje;
    // The census row is already deleted on this connection, so the counts no longer include the
    // animal.
    if (!fRecuentaTotalesGanado(mensaje)) {
        avisos << fError(mensaje);
        return r;
    }
    if (!unidad.fConfirma()) {
        avisos << fErrorBD(con);
        return r;
    }
    r.estado = ResultadoBorrado::Borrado;
    return r;
}

}  // namespace

// The messages are copied after fEjecuta has returned, when its unit has been confirmed or
// dropped, so the caller can show them freely.
clsResultadoBorrado fBorraGanado(const clsFichaGanado& f, const std::function<void(int, int)>& progreso) {
    Borrado b(f, progreso);
    clsResultadoBorrado r = b.fEjecuta();
    r.avisos = b.avisos;
    return r;
}

// Begins with a space and its own WHERE, so it can be joined straight onto a SELECT.
QString fSeleccionGanadoNuevo() { return QStringLiteral(" WHERE CODIGO IS NULL"); }

// elCodigo is a piece of SQL placed after the table name, not an animal's code. Only the first row
// is read. Names and values are added to the two lists in step, so the caller should pass them
// empty, and the names come in lower case. A failed query and an empty one both return false and
// leave the lists untouched.
bool fLeeFilaGanado(const QString& elCodigo, QVector<QVariant>& fila, QStringList& columnas) {
    bool ok = false;
    QSqlQuery q = gConFiches().fConsulta(QStringLiteral("SELECT * FROM Ganado ") + elCodigo, {}, ok);
    if (!ok || !q.next()) return false;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        columnas << r.fieldName(i).toLower();
        fila << r.value(i);
    }
    return true;
}

// Only headings in situation 'A' count as used. Those that pGeneraDocumentoSalida creates start as
// 'P', so a number just typed on a card is not reported.
bool fNumeroBajaUsado(const QString& numero, const QString& idExp) {
    return gConFiches().fExiste(
        QStringLiteral("SELECT NumProvi FROM CCabeGan WHERE NumProvi = ? AND Situacion = 'A' AND IdExp = ?"), {numero, idExp});
}

// The caller reads the cells by position: date at 2, kilos at 3, description at 4. There is no
// ORDER BY, so the rows come in whatever order the database gives.
bool fPesadasFicha(const QString& codigo, const QString& idExp, QVector<QVector<QVariant>>& filas) {
    long n = 0;
    return gConFiches().fDameMatriz(
        QStringLiteral("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion FROM Pesadas WHERE CodAnimal = ? AND IdExp = ?"),
        {codigo, idExp}, filas, n);
}

// The positions differ from those of fPesadasFicha: Cod comes second here, which moves the
// animal's code to 2 and the date to 3.
bool fPiensosFicha(const QString& codigo, const QString& idExp, QVector<QVector<QVariant>>& filas) {
    long n = 0;
    return gConFiches().fDameMatriz(
        QStringLiteral("SELECT IdExp, Cod, CodAnimal, Fecha, Acumulado, Pienso FROM Piensos WHERE CodAnimal = ? AND IdExp = ?"),
        {codigo, idExp}, filas, n);
}
