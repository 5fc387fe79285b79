/*
 * Gathers, stores, lists and prints the slaughterhouse declaration of an exit document. The
 * opening reads fill it from the exit tables, the farm's row and recent treatments; fGrabaAnexoXI
 * then writes header and lines together, and the history puts stored declarations before exits
 * still without one. Readers return false for a failed read, while a missing row or an unreadable
 * date gives success with an empty result; saving and deleting refuse such a date. The three
 * writers share one pattern: open a unit, mark the transaction, chain the statements with &&,
 * confirm, and collect the error before the unit closes.
 */
#include "registers/anexoxi/DeclaracionAnexoXI.h"

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper has to stay outside the
// anonymous one below.
static void pIniciaRecursosAnexoXI() { Q_INIT_RESOURCE(anexoxi); }

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
// The line tables are searched by this exact text, so another format here would stop stored lines
// from being found. An invalid date becomes an empty string.
QString fTextoFecha(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
// Null and blank both come out as an empty string, so callers cannot tell them apart.
QString fTextoValor(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }
// A null that still carries the date type, so a missing date is bound as a date and not as an
// untyped value.
QVariant fFechaNula() { return QVariant(QMetaType(QMetaType::QDate)); }

// A date text as its column takes it: a date, or null.
QVariant fValorFecha(const QString& texto) {
    // Text that is no date is stored as null without an error; a caller that needs a real date has
    // to check it beforehand.
    const QDate d = fFechaDeTexto(texto.trimmed());
    return d.isValid() ? QVariant(d) : fFechaNula();
}

// The key of the declaration's lines: the exit date as the line tables keep it.
clsClaveLineasAnexo fClaveLineas(const QString& numero, const QDate& dia) {
    // For number 123 gone on 5 March 2024 the key is "123", "05/03/2024", "2024" and the farm. The
    // save and the delete both build it here, so they address the same lines.
    return {numero, fTextoFecha(dia), QString::number(dia.year()), fExplo()};
}

}  // namespace

const QStringList& fColumnasAnexoXI() {
    // fGrabaAnexoXI walks this list both for the column names and for the values of its INSERT, so
    // the order may change freely but each name must exist in HistAnexoXI.
    static const QStringList c = {
        S("NomEmp"),         S("CifEmp"),       S("DomEmp"),         S("TlfEmp"),          S("NomExpl"),
        S("CEAExpl"),        S("DomExpl"),      S("TlfExpl"),        S("RespExp"),         S("DNIRespExp"),
        S("CargoRespExp"),   S("TlfRespExp"),   S("DocuTrasl"),      S("NumDocu"),         S("FechExp"),
        S("PermanUlt30Expl"), S("InfoPropeAnt"), S("ObservDatosEnv"), S("Revi48Ant"),       S("Anomalias"),
        S("LimpiezaPrevia"), S("ObservAniEnv"), S("CalifExpl"),      S("Alteraciones"),    S("TipoAlteraciones"),
        S("EnfermInocuCarne"), S("Enfermedades"), S("InvestResid")};
    return c;
}

bool fEsFechaAnexoXI(const QString& columna) {
    // FechBaj belongs to the key and is not in fColumnasAnexoXI, yet it is recognised too, for
    // callers that ask about a key column. Case does not matter.
    return columna.compare(S("FechExp"), Qt::CaseInsensitive) == 0 ||
           columna.compare(S("FechBaj"), Qt::CaseInsensitive) == 0;
}

const QStringList& fColumnasTratamientoAnexoXI() {
    // The order is also the cell order: fLeeLineasAnexoXI and fGrabaAnexoXI treat cells 3 and 4 as
    // dates, so moving a column means changing both.
    static const QStringList c = {S("IdeAnimal"), S("NomComerMedic"), S("SustPrincipAct"), S("FechaUltAdm"),
                                  S("FechaSupresion")};
    return c;
}

const QStringList& fColumnasSustanciaAnexoXI() {
    // The save uses this list, but fLeeLineasAnexoXI names the same two columns in its own SELECT;
    // keep both in step.
    static const QStringList c = {S("Sustancia"), S("Resultado")};
    return c;
}

QString fAnioAnexoXI(const QString& fecha) {
    const QDate d = fFechaDeTexto(fecha.trimmed());
    // "05/03/2024" gives "2024"; the padding with zeros keeps four digits for years below 1000.
    return d.isValid() ? QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) : QString();
}

bool fEmpresaAnexoXI(clsEmpresaAnexoXI& empresa, bool& hay, clsErrorAnexo& error) {
    empresa = clsEmpresaAnexoXI();
    hay = false;
    QVector<QVariant> f;
    // The Id is compared as a number written back to text, so a configured farm "003" looks for
    // "3". The other tables are searched with the farm's text as configured.
    if (!fPrimeraFilaAnexo(gConEmpresas(),
                           S("SELECT Nombre, CIF_Explotacion, Direccion_1, Direccion_2, CodigoPostal, Localidad, "
                             "Provincia, Telefono_1, Telefono_2, Fax, Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                           {QString::number(fExplo().toInt())}, f, hay, error))
        return false;
    if (!hay) return true;
    auto t = [&](int c) { return fTextoValor(f[c]); };
    empresa.nombre = t(0).left(50);
    empresa.cif = t(1).left(20);
    // The separators stay when a part is blank: "Sol 3", no second line, "10001", "Villa" and
    // "Prov" give "Sol 3;  10001; Villa; Prov". The cut falls at the end, so the province is the
    // first part lost.
    empresa.domicilio = (t(2) + S("; ") + t(3) + S(" ") + t(4) + S("; ") + t(5) + S("; ") + t(6)).left(50);
    empresa.telefonos = (t(7) + S(" / ") + t(8) + S(" / ") + t(9)).left(50);
    empresa.cea = t(10).left(20);
    return true;
}

bool fResponsableAnexoXI(QHash<QString, QString>& valores, clsErrorAnexo& error) {
    static const QStringList columnas = {S("RespExp"), S("DNIRespExp"), S("CargoRespExp"), S("TlfRespExp"),
                                         S("DocuTrasl")};
    // Needed by the call but not handed on: a farm without an earlier declaration is no error
    // here.
    bool hay = false;
    return fPrimeraFilaAnexo(gConFiches(), columnas,
                             S(" FROM HistAnexoXI WHERE IdExp = ? ORDER BY NumProvi, FechBaj, Anio"), {fExplo()},
                             valores, hay, error);
}

bool fFechaExpedicionAnexoXI(const QString& numero, const QString& fecha, QString& fechaExp, clsErrorAnexo& error) {
    fechaExp.clear();
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    if (!dia.isValid()) return true;
    QVector<QVariant> f;
    bool hay = false;
    // The query asks for that very day, so in effect the answer tells whether the exit header
    // exists, with the date rewritten as dd/mm/yyyy.
    if (!fPrimeraFilaAnexo(gConFiches(), S("SELECT Fecha FROM CCabeGan WHERE NumProvi = ? AND Fecha = ? AND IdExp = ?"),
                           {numero.trimmed(), dia, fExplo()}, f, hay, error))
        return false;
    if (hay) fechaExp = fTextoFecha(fFechaDeValor(f[0]));
    return true;
}

bool fAnimalesAnexoXI(const QString& numero, const QString& fecha, QVector<clsAnimalAnexoXI>& animales,
                      clsErrorAnexo& error) {
    animales.clear();
    QString sql = S("SELECT Codigo, FechaNac, Sexo FROM CLineGan WHERE NumProvi = ? AND IdExp = ?");
    QVariantList valores{numero.trimmed(), fExplo()};
    // An empty date means no date filter, but a text that is no date returns no animals. Without
    // that distinction a mistyped date would bring in the animals of other exits under the same
    // number.
    if (!fecha.trimmed().isEmpty()) {
        const QDate dia = fFechaDeTexto(fecha.trimmed());
        if (!dia.isValid()) return true;
        sql += S(" AND FechaBaj = ?");
        valores << dia;
    }
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long n = 0;
    // The ordering is added last because the date condition, when there is one, must come before
    // it; the values were appended in the order of their markers.
    if (!con.fDameMatriz(sql + S(" ORDER BY Codigo"), valores, m, n)) return fFallaAnexo(con, error);
    animales.reserve(m.size());
    for (const auto& f : m) animales.append({fTextoValor(f[0]), fFechaDeValor(f[1]), fTextoValor(f[2])});
    return true;
}

QStringList fFilaAnimalAnexoXI(const clsAnimalAnexoXI& animal, const QDate& hoy) {
    // The cast drops any fraction, so an unfinished month does not count. An animal without a
    // birth date gets a blank cell instead of a zero.
    const QString meses =
        animal.fechaNac.isValid() ? QString::number(static_cast<long long>(fMesesEntre(hoy, animal.fechaNac))) : QString();
    return {S("BOVINO"), S("UNO"), meses, S("SI"), S("NO"), animal.codigo};
}

bool fTratamientosRecientesAnexoXI(const QString& numero, const QString& fecha, const QDateTime& ahora,
                                   QVector<QStringList>& lineas, clsErrorAnexo& error) {
    lineas.clear();
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    if (!dia.isValid()) return true;
    clsConexionBD& con = gConFiches();
    // the moment minus the treatment date below 30 days: a treatment after the moment 30 days back
    QVector<QVector<QVariant>> m;
    long n = 0;
    // With `ahora` at 31/03 10:00 the limit is 01/03 10:00: a treatment at 09:00 that day stays
    // out and one at 11:00 comes in. The exit date is bound as a date because CLineGan, unlike the
    // declaration's line tables, keeps it so.
    if (!con.fDameMatriz(S("SELECT t.NumIden, m.Descripcion, n.Descripcion, t.FechaTratamiento, t.FecSupresion "
                           "FROM Tratamientos t INNER JOIN Medicamentos m ON m.Codigo = t.Medicamento "
                           "INNER JOIN Naturaleza n ON n.Codigo = m.Naturaleza "
                           "WHERE t.IdExp = ? AND t.FechaTratamiento > ? AND t.NumIden IN "
                           "(SELECT c.Codigo FROM CLineGan c WHERE c.NumProvi = ? AND c.FechaBaj = ? AND c.IdExp = ?) "
                           "ORDER BY t.NumIden, t.FechaTratamiento, m.Descripcion"),
                         {fExplo(), ahora.addDays(-30), numero.trimmed(), dia, fExplo()}, m, n))
        return fFallaAnexo(con, error);
    lineas.reserve(m.size());
    for (const auto& f : m)
        lineas.append({fTextoValor(f[0]), fTextoValor(f[1]), fTextoValor(f[2]), fTextoFecha(fFechaDeValor(f[3])),
                       fTextoFecha(fFechaDeValor(f[4]))});
    return true;
}

bool fNaturalezaMedicamentoAnexoXI(const QString& descripcion, QString& naturaleza, bool& hay, clsErrorAnexo& error) {
    naturaleza.clear();
    hay = false;
    QVector<QVariant> f;
    bool leida = false;
    // The LEFT JOIN keeps a medicine whose nature is missing, so the first medicine by code
    // decides even then: the result is empty and the search does not go on to another of the same
    // description.
    if (!fPrimeraFilaAnexo(gConTablas(),
                           S("SELECT n.Descripcion FROM Medicamentos m LEFT JOIN Naturaleza n ON n.Codigo = m.Naturaleza "
                             "WHERE m.Descripcion = ? ORDER BY m.Codigo"),
                           {descripcion.trimmed()}, f, leida, error))
        return false;
    if (!leida) return true;
    naturaleza = fTextoValor(f[0]);
    // False both for an unknown medicine and for one without a nature description.
    hay = !naturaleza.isEmpty();
    return true;
}

bool fAnimalEnSalidaAnexoXI(const QString& numero, const QString& codigo, bool& esta, clsErrorAnexo& error) {
    QVector<QVariant> f;
    return fPrimeraFilaAnexo(gConFiches(),
                             S("SELECT Codigo FROM CLineGan WHERE Codigo = ? AND NumProvi = ? AND IdExp = ?"),
                             {codigo.trimmed(), numero.trimmed(), fExplo()}, f, esta, error);
}

bool fAbreDeclaracionAnexoXI(std::unique_ptr<clsTablaBD>& tabla, const QString& numero, const QDate& baja,
                             const QString& idExp) {
    // Number and farm are bound exactly as given, without the trimming done by the other
    // functions, and the farm comes from the caller instead of the configuration.
    return fAbreTablaBD(tabla, gConFiches(), gConEmpresas(),
                        S("SELECT * FROM HistAnexoXI WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ?"), S("HistAnexoXI"),
                        {numero, baja, idExp});
}

bool fQuitaTratamientosAjenosAnexoXI(const QString& numero, const QString& fecha, clsErrorAnexo& error) {
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    if (!dia.isValid()) return true;
    clsConexionBD& con = gConFiches();
    // The farm is read once, so the line table and the exit lines are compared for the same one.
    const QString num = numero.trimmed(), explo = fExplo();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        pMarcaTransaccion(true);
        // The same day is bound twice in different forms: as text for HistTrataAnexoXI and as a
        // date for CLineGan. If the exit has no lines left on that day, the subquery is empty and
        // the declaration loses its whole set of treatment lines.
        ok = unidad.fValida() &&
             con.fEjecuta(S("DELETE FROM HistTrataAnexoXI WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ? AND "
                            "IdeAnimal NOT IN (SELECT c.Codigo FROM CLineGan c WHERE c.NumProvi = ? AND "
                            "c.FechaBaj = ? AND c.IdExp = ?)"),
                          {num, fTextoFecha(dia), explo, num, dia, explo}) &&
             unidad.fConfirma();
        // The error is collected while the unit is still open, before leaving the block ends it
        // and the connection is used for something else.
        if (!ok) pFallaUnidadAnexo(con, error);
        pMarcaTransaccion(false);
    }
    return ok;
}

bool fLeeLineasAnexoXI(const QString& numero, const QString& fecha, QVector<QStringList>& tratamientos,
                       QVector<QStringList>& sustancias, clsErrorAnexo& error) {
    tratamientos.clear();
    sustancias.clear();
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    if (!dia.isValid()) return true;
    clsConexionBD& con = gConFiches();
    // Both line tables take the same three values, with the date as text; a date value would not
    // match what they store.
    const QVariantList clave{numero.trimmed(), fTextoFecha(dia), fExplo()};
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT ") + fColumnasTratamientoAnexoXI().join(S(", ")) +
                             S(" FROM HistTrataAnexoXI WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ? ORDER BY ContHist"),
                         clave, m, n))
        return fFallaAnexo(con, error);
    // The dates go through fFechaDeValor and back to text, so a stored value that is no date shows
    // as a blank cell.
    for (const auto& f : m)
        tratamientos.append({fTextoValor(f[0]), fTextoValor(f[1]), fTextoValor(f[2]), fTextoFecha(fFechaDeValor(f[3])),
                             fTextoFecha(fFechaDeValor(f[4]))});
    n = 0;
    if (!con.fDameMatriz(S("SELECT Sustancia, Resultado FROM HistSustAnexoXI WHERE NumProvi = ? AND FechBaj = ? AND "
                           "IdExp = ? ORDER BY ContHist"),
                         clave, m, n))
        return fFallaAnexo(con, error);
    for (const auto& f : m) sustancias.append({fTextoValor(f[0]), fTextoValor(f[1])});
    return true;
}

bool fExisteAnexoXI(const QString& numero, const QString& fecha, bool& existe, clsErrorAnexo& error) {
    existe = false;
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    // An unreadable date counts as "does not exist" and still returns true, so false is left for a
    // failed read.
    if (!dia.isValid()) return true;
    QVector<QVariant> f;
    return fPrimeraFilaAnexo(gConFiches(),
                             S("SELECT NumProvi FROM HistAnexoXI WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ?"),
                             {numero.trimmed(), dia, fExplo()}, f, existe, error);
}

bool fGrabaAnexoXI(const clsDeclaracionAnexoXI& declaracion, clsErrorAnexo& error) {
    clsConexionBD& con = gConFiches();
    const QString explo = fExplo(), numero = declaracion.numProvi.trimmed();
    const QDate dia = fFechaDeTexto(declaracion.fechaBaja.trimmed());
    // Checked before the unit opens, so a declaration without a usable key deletes nothing.
    if (!dia.isValid() || numero.isEmpty()) {
        error = {3058, QString()};
        return false;
    }
    const QStringList& columnas = fColumnasAnexoXI();
    // These four open the list in the order in which the INSERT names them: NumProvi, FechBaj,
    // Anio, IdExp. The loop then adds the rest in the order of `columnas`.
    QVariantList valores{numero, dia, fAnioAnexoXI(declaracion.fechaBaja), explo};
    for (const QString& c : columnas) {
        // A column missing from the hash reads as empty: a date column then gets null, a text
        // column an empty string.
        const QString t = declaracion.valores.value(c).trimmed();
        valores << (fEsFechaAnexoXI(c) ? fValorFecha(t) : QVariant(t));
    }
    QVector<QVariantList> tratamientos;
    tratamientos.reserve(declaracion.tratamientos.size());
    // value() returns an empty string past the end, so a row with fewer than five cells is saved
    // with blanks instead of reading out of range.
    for (const QStringList& l : declaracion.tratamientos)
        tratamientos.append({l.value(0).trimmed(), l.value(1).trimmed(), l.value(2).trimmed(), fValorFecha(l.value(3)),
                             fValorFecha(l.value(4))});
    QVector<QVariantList> sustancias;
    sustancias.reserve(declaracion.sustancias.size());
    for (const QStringList& l : declaracion.sustancias) sustancias.append({l.value(0).trimmed(), l.value(1).trimmed()});
    const clsClaveLineasAnexo clave = fClaveLineas(numero, dia);
    // One marker for each column plus the four of the key: 28 + 4 = 32, the number of entries in
    // `valores`.
    const QStringList marcas(columnas.size() + 4, S("?"));
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        pMarcaTransaccion(true);
        // The && chain stops at the first failure, so fConfirma is reached only when everything
        // before it worked. The header is deleted without looking at Anio: a declaration stored
        // under 2023 whose exit date is now in 2024 is replaced, not left beside a second row. The
        // old header must go before the new one with the same key is inserted.
        ok = unidad.fValida() &&
             con.fEjecuta(S("DELETE FROM HistAnexoXI WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ?"),
                          {numero, dia, explo}) &&
             fReemplazaLineasAnexo(con, S("HistTrataAnexoXI"), clave, fColumnasTratamientoAnexoXI(), tratamientos) &&
             fReemplazaLineasAnexo(con, S("HistSustAnexoXI"), clave, fColumnasSustanciaAnexoXI(), sustancias) &&
             con.fEjecuta(S("INSERT INTO HistAnexoXI (NumProvi, FechBaj, Anio, IdExp, ") + columnas.join(S(", ")) +
                              S(") VALUES (") + marcas.join(S(", ")) + S(")"),
                          valores) &&
             unidad.fConfirma();
        if (!ok) pFallaUnidadAnexo(con, error);
        pMarcaTransaccion(false);
    }
    return ok;
}

bool fBorraAnexoXI(const QString& numero, const QString& fecha, clsErrorAnexo& error) {
    clsConexionBD& con = gConFiches();
    const QString explo = fExplo(), num = numero.trimmed();
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    // Refused as an error, unlike in the readers: returning true would tell the caller that
    // something had been deleted.
    if (!dia.isValid()) {
        error = {3058, QString()};
        return false;
    }
    const clsClaveLineasAnexo clave = fClaveLineas(num, dia);
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        pMarcaTransaccion(true);
        // The lines go before their header, and the confirmation comes last, so a failure halfway
        // does not leave a header without its lines.
        ok = unidad.fValida() && fBorraLineasAnexo(con, S("HistTrataAnexoXI"), clave) &&
             fBorraLineasAnexo(con, S("HistSustAnexoXI"), clave) &&
             con.fEjecuta(S("DELETE FROM HistAnexoXI WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ?"),
                          {num, dia, explo}) &&
             unidad.fConfirma();
        if (!ok) pFallaUnidadAnexo(con, error);
        pMarcaTransaccion(false);
    }
    return ok;
}

bool fListaAnexoXI(QVector<clsFilaHistAnexoXI>& filas, clsErrorAnexo& error) {
    filas.clear();
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long n = 0;
    // the male and female exit lines of a document's number, whatever their exit date
    const auto cuentas = [](const char* numero, const char* granja) {
        // Adds two columns, males first and then females. They follow five columns in the first
        // query, so they are read at 5 and 6, and two in the second, read at 2 and 3. An animal
        // with another value in Sexo is in neither count.
        QString r;
        for (const char* sexo : {"M", "H"})
            r += S(", (SELECT COUNT(*) FROM CLineGan l WHERE l.NumProvi = %1 AND l.IdExp = %2 AND l.Sexo = '%3')")
                     .arg(S(numero), S(granja), S(sexo));
        return r;
    };
    if (!con.fDameMatriz(S("SELECT h.NumDocu, h.FechExp, h.DocuTrasl, h.NumProvi, h.FechBaj") +
                             cuentas("h.NumProvi", "h.IdExp") +
                             S(" FROM HistAnexoXI h WHERE h.IdExp = ? ORDER BY h.FechBaj, h.NumProvi"),
                         {fExplo()}, m, n))
        return fFallaAnexo(con, error);
    filas.reserve(m.size());
    for (const auto& f : m)
        filas.append({fTextoValor(f[0]), fFechaDeValor(f[1]), fTextoValor(f[2]), fTextoValor(f[3]), fFechaDeValor(f[4]),
                      f[5].toInt(), f[6].toInt()});
    // the exit documents without a declaration of their number and date
    m.clear();
    n = 0;
    // The number is trimmed because fGrabaAnexoXI stores it trimmed: an exit "123 " has to match
    // the declaration "123", or it would be listed again as undeclared. Exits without a number or
    // a date are left out, as the save would refuse them.
    if (!con.fDameMatriz(S("SELECT TRIM(c.NumProvi), c.Fecha") + cuentas("TRIM(c.NumProvi)", "c.IdExp") +
                             S(" FROM CCabeGan c WHERE c.IdExp = ? AND c.Fecha IS NOT NULL AND TRIM(c.NumProvi) <> '' AND "
                               "NOT EXISTS (SELECT 1 FROM HistAnexoXI h WHERE h.NumProvi = TRIM(c.NumProvi) AND "
                               "h.FechBaj = c.Fecha AND h.IdExp = c.IdExp) ORDER BY c.Fecha, c.NumProvi"),
                         {fExplo()}, m, n))
        return fFallaAnexo(con, error);
    for (const auto& f : m) {
        clsFilaHistAnexoXI salida;
        salida.numProvi = fTextoValor(f[0]);
        // One date fills both fields, since without a declaration there is no expedition date of
        // its own.
        salida.fechBaj = salida.fechExp = fFechaDeValor(f[1]);
        salida.machos = f[2].toInt();
        salida.hembras = f[3].toInt();
        // The default is true, so this has to be set for the caller to tell these rows from stored
        // declarations.
        salida.guardada = false;
        filas.append(salida);
    }
    return true;
}

bool fImprimeAnexoXI(const QString& numero, QString& error, const QString& rutaExporta) {
    // Registers the resources compiled in under "anexoxi" before the report runs; repeating it on
    // a later print does no harm.
    pIniciaRecursosAnexoXI();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LAnexoXI.RPT");
    // There is no date in the formula, so declarations that share the number on different exit
    // dates are printed together.
    informe.mFormula = S("{HistAnexoXI.numprovi} = ") + fEntreComillas(numero.trimmed()) +
                       S(" AND {HistAnexoXI.IdExp} = ") + fEntreComillas(fExplo());
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView({}, {}, error);
}

QString fCriterioAnexoXI(const QString& numProvi, const QDate& baja) {
    // The leading space lets the text follow a table name directly. The connection writes the
    // date, so the literal has the form its database expects.
    return S(" Where numprovi=") + fEntreComillas(numProvi) + S(" and fechbaj=") + gConFiches().fFechaSQL(baja);
}

QString fAyudaAnimalesAnexoXI(const QString& numProvi, const QString& explotacion) {
    // Without a date condition the list offers the animals of that number on whatever exit date,
    // the same reach as the check in fAnimalEnSalidaAnexoXI.
    return S("Select codigo,matadero,anio,peso from ClineGan where numProvi=") + fEntreComillas(numProvi) +
           S(" And IdExp = ") + fEntreComillas(explotacion);
}

QString fAyudaMedicamentosAnexoXI() { return S("Select Descripcion,codigo from Medicamentos"); }
