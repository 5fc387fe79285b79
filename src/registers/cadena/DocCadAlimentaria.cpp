/*
 * Keeps the food chain documents of the working farm: one CadAlimentaria row per number, date and
 * farm, with its substance lines in HistSustAnexo. In memory a document is its key plus texts by
 * column name; one column list drives the read, the UPDATE and the INSERT, and a pair of
 * converters turns texts into database values and back. Saving and deleting touch both tables
 * inside one unit of work, so they change together or not at all. Separate queries gather what a
 * new document can start from, and the print joins farm and responsible person data to a report.
 * Failures come back as false with the error argument filled.
 */
#include "registers/cadena/DocCadAlimentaria.h"

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "registers/LineasAnexo.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

// Stays outside the unnamed namespace because Q_INIT_RESOURCE cannot be used inside one.
static void pIniciaRecursosCadena() { Q_INIT_RESOURCE(cadena); }

namespace {

// Read from the configuration at each call, so a change of working farm takes effect at the next
// query.
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
QString fTextoFecha(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }

// The readers return this result directly as their own failure result.
bool fFalla(clsConexionBD& con, clsErrorCadena& error) { return fFallaAnexo(con, error); }
void fFallaUnidad(clsConexionBD& con, clsErrorCadena& error) { pFallaUnidadAnexo(con, error); }

// The year of a document's date text, as its lines store it.
QString fAnioDe(const QString& fecha) { return fecha.trimmed().right(4); }

// Gives the value to bind for a column. Blank text, and a date text that yields no valid date,
// become a typed NULL, so an unfilled field is stored as NULL and not as an empty string.
QVariant fValorColumna(const QString& columna, const QString& texto) {
    const QString t = texto.trimmed();
    if (fEsColumnaFecha(columna)) {
        const QDate d = fFechaDeTexto(t);
        return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
    }
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// The way back from the database: NULL becomes empty text and a date becomes dd/MM/yyyy, the form
// in which the document carries it.
QString fTextoColumna(const QString& columna, const QVariant& v) {
    if (v.isNull()) return QString();
    if (fEsColumnaFecha(columna)) return fTextoFecha(fFechaDeValor(v));
    return v.toString().trimmed();
}

// The highest "C" number + 1. False when it cannot be read (the connection's error).
bool fLeeSiguienteC(clsConexionBD& con, QString& numero) {
    QVector<QVariant> f;
    bool hay = false;
    // There is no farm or date condition, so the C numbers form one series across all farms. The
    // maximum is taken on text, which agrees with the numeric order because the digits are padded
    // to six places.
    if (!con.fPrimeraFila(S("SELECT MAX(NumRegistro) FROM CadAlimentaria WHERE NumRegistro LIKE 'C%'"), {}, f, hay))
        return false;
    const QString mayor = hay && !f[0].isNull() ? f[0].toString().trimmed() : QString();
    // The last six characters are the counter: "C000041" gives 41 + 1 and then "C000042". With no
    // C number stored MAX is NULL, and the series starts at "C000001".
    const qint64 siguiente = (mayor.isEmpty() ? 0 : mayor.right(6).toLongLong()) + 1;
    numero = S("C") + QStringLiteral("%1").arg(siguiente, 6, 10, QLatin1Char('0'));
    return true;
}

// The same inside the caller's unit, whose write lock on the farm file keeps other writers out
// until it ends.
bool fSiguienteNumeroC(clsConexionBD& con, QString& numero) {
    // The order matters: the lock has to be held before the maximum is read, otherwise two writers
    // could read the same one and take the same number. Outside a transaction it fails at once.
    return con.fEnTransaccion() && fBloqueaFichero(con, con.mEsquema()) && fLeeSiguienteC(con, numero);
}

}  // namespace

// The columns besides the key (Fecha, NumRegistro, IdExp), which each statement adds itself.
// Values are matched to columns by position in this list, so a column added here enters the read
// and both writes; if it holds a date, fEsColumnaFecha must know it too.
const QStringList& fColumnasCadAlimentaria() {
    static const QStringList c = {
        "Documento",     "Titular",      "Declaracion",   "PerExplotacion", "Informacion",     "Especie",
        "NumAnimales",   "EdadAprox",    "IndenIndividual", "IndenLotes",   "RelaCrotales",    "DNIRespon",
        "CargoRespon",   "TlfRespon",    "DocTraslado",   "Revision",       "EspecAnomalias",  "Tratamientos",
        "Supresion",     "ObsTratam",    "Tratamientos90", "Supresion90",   "ObsTratam90",     "SaludCorrecta",
        "EspecSalud",    "CondTransp",   "EspecTransp",   "Calificacion",   "Alteracion",      "EspecAlteracion",
        "Enfermedades",  "EspecDiagnostico", "Zoonosis",  "Residuos",       "Otros",           "EspecOtros",
        "Matadero",      "EspecMatadero", "Control",      "NombreVeter",    "DirecVeter",      "Arti33",
        "Extensivo",     "FechaSali",    "FechaRecep"};
    return c;
}

// Decides how both converters treat a column; a name not recognised here is handled as plain text.
bool fEsColumnaFecha(const QString& columna) {
    return columna.compare(S("FechaSali"), Qt::CaseInsensitive) == 0 ||
           columna.compare(S("FechaRecep"), Qt::CaseInsensitive) == 0 ||
           columna.compare(S("Fecha"), Qt::CaseInsensitive) == 0;
}

// The position in this list is the position of the programme's letter in the stored Control text.
// Inserting or reordering entries would change the meaning of documents already stored.
const QStringList& fProgramasControl() {
    static const QStringList p = {S("Tuberculosis Bovina"),   S("Brucelosis bovina"),      S("Brucelosis ovina/caprina"),
                                  S("Lengua Azul"),           S("EETs"),                   S("Infuencia Aviar"),
                                  S("Salmonelosis aviares"),  S("Enfermadad de Aujeszky"), S("Vigilancia serológica del porcino")};
    return p;
}

// Writes one letter per programme. A vector that is too short counts as unmarked from its end on:
// with only the first and third marked, the nine programmes give "SNSNNNNNN".
QString fComponeProgramas(const QVector<bool>& marcados) {
    QString control;
    for (int i = 0; i < fProgramasControl().size(); ++i) control += marcados.value(i) ? QLatin1Char('S') : QLatin1Char('N');
    return control;
}

// The reverse of fComponeProgramas. Only a capital S marks a programme, so an empty or short text
// leaves the remaining ones unmarked.
QVector<bool> fMarcaProgramas(const QString& control) {
    QVector<bool> marcados(fProgramasControl().size(), false);
    for (int i = 0; i < marcados.size(); ++i) marcados[i] = control.mid(i, 1) == QLatin1String("S");
    return marcados;
}

const QStringList& fEspeciesCadena() {
    static const QStringList e = {S("OTROS"), S("BOVINO"), S("OVINO"), S("CAPRINNO"), S("PORCINO")};
    return e;
}

// A true result means only that nothing failed; existe tells whether the document was found. When
// it was not, doc is left blank except for its number and date.
bool fLeeDocCadAlimentaria(const QString& numero, const QString& fecha, clsDocCadAlimentaria& doc, bool& existe,
                           clsErrorCadena& error) {
    existe = false;
    doc = clsDocCadAlimentaria();
    doc.numRegistro = numero.trimmed();
    doc.fecha = fecha.trimmed();
    clsConexionBD& con = gConFiches();
    const QDate dia = fFechaDeTexto(doc.fecha);
    // Without a number and a valid date there is no key to search for: this counts as not found,
    // not as an error.
    if (!dia.isValid() || doc.numRegistro.isEmpty()) return true;
    const QStringList& columnas = fColumnasCadAlimentaria();
    QVector<QVariant> f;
    if (!fPrimeraFilaAnexo(con,
                           S("SELECT ") + columnas.join(S(", ")) +
                               S(" FROM CadAlimentaria WHERE NumRegistro = ? AND Fecha = ? AND IdExp = ?"),
                           {doc.numRegistro, dia, fExplo()}, f, existe, error))
        return false;
    if (!existe) return true;
    // f[c] belongs to columnas[c] because the SELECT was built from this same list.
    for (int c = 0; c < columnas.size(); ++c) doc.valores.insert(columnas[c], fTextoColumna(columnas[c], f[c]));
    return fLeeSustanciasCadena(doc.numRegistro, doc.fecha, doc.sustancias, error);
}

// Each line is the pair substance, result, in ContHist order. The list is emptied first, so lines
// from an earlier read do not survive a failure.
bool fLeeSustanciasCadena(const QString& numero, const QString& fecha, QVector<QStringList>& lineas,
                          clsErrorCadena& error) {
    lineas.clear();
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT Sustancia, Resultado FROM HistSustAnexo WHERE NumProvi = ? AND FechBaj = ? "
                           "AND IdExp = ? ORDER BY ContHist"),
                         {numero.trimmed(), fFechaDeTexto(fecha.trimmed()), fExplo()}, m, n))
        return fFalla(con, error);
    for (const auto& f : m) lineas.append({f[0].toString(), f[1].toString()});
    return true;
}

// The farm code goes through toInt before it is compared with Id, so a code "0003" looks for "3".
// A NULL name counts as no name, and nombre is then left untouched.
bool fNombreResponsable(QString& nombre, bool& hay, clsErrorCadena& error) {
    QVector<QVariant> f;
    if (!fPrimeraFilaAnexo(gConEmpresas(), S("SELECT NombreResp FROM Explotaciones WHERE Id = ?"),
                           {QString::number(fExplo().toInt())}, f, hay, error))
        return false;
    hay = hay && !f[0].isNull();
    if (hay) nombre = f[0].toString().trimmed();
    return true;
}

// Takes the farm's document with the latest date and, among several of that date, the one with the
// highest number. The values come back keyed by column name.
bool fUltimoDocCadena(QHash<QString, QString>& valores, bool& hay, clsErrorCadena& error) {
    static const QStringList columnas = {S("Titular"),   S("Declaracion"),  S("Calificacion"), S("NombreVeter"),
                                         S("DirecVeter"), S("Documento"),   S("Medidas"),      S("EspecMedidas"),
                                         S("Control"),   S("DNIRespon"),    S("CargoRespon"),  S("TlfRespon")};
    return fPrimeraFilaAnexo(gConFiches(), columnas,
                             S(" FROM CadAlimentaria WHERE IdExp = ? ORDER BY Fecha DESC, NumRegistro DESC"),
                             {fExplo()}, valores, hay, error);
}

bool fPermanenciaSalida(const QString& numero, const QString& fecha, bool& permanecieron, clsErrorCadena& error) {
    // Starts as true, so an exit without animal lines counts as having met the stay.
    permanecieron = true;
    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT FechaAlt, FechaBaj FROM CLineGan WHERE NumProvi = ? AND FechaBaj = ? AND IdExp = ?"),
                         {numero.trimmed(), fFechaDeTexto(fecha.trimmed()), fExplo()}, m, n))
        return fFalla(con, error);
    for (const auto& f : m) {
        const QDate alta = fFechaDeValor(f[0]), baja = fFechaDeValor(f[1]);
        // One animal is enough to answer no: a missing entry or exit date, or fewer than 30 days
        // between them. Entry on 01/03 with exit on 30/03 is 29 days and fails; exit on 31/03 is
        // 30 and passes.
        if (!alta.isValid() || !baja.isValid() || alta.daysTo(baja) < 30) {
            permanecieron = false;
            break;
        }
    }
    return true;
}

bool fTratamientosSalida(const QString& numero, const QString& fecha, const QDate& hoy, bool& tratados,
                         clsErrorCadena& error) {
    tratados = false;
    // hoy minus the treatment's day below 30: from the day 29 days before on
    QVector<QVariant> f;
    // With hoy on 30/06 the treatments count from 01/06. Finding one row is the whole answer,
    // hence LIMIT 1 and tratados receiving the "row found" flag. The inner joins leave out a
    // treatment whose medicine, or that medicine's nature, is not in its table.
    return fPrimeraFilaAnexo(gConFiches(),
                             S("SELECT t.NumIden FROM Tratamientos t INNER JOIN Medicamentos m ON "
                               "m.Codigo = t.Medicamento INNER JOIN Naturaleza n ON n.Codigo = m.Naturaleza "
                               "WHERE t.IdExp = ? AND t.FechaTratamiento >= ? AND t.NumIden IN (SELECT Codigo "
                               "FROM CLineGan WHERE CLineGan.IdExp = t.IdExp AND NumProvi = ? AND FechaBaj = ?) "
                               "LIMIT 1"),
                             {fExplo(), hoy.addDays(-29), numero.trimmed(), fFechaDeTexto(fecha.trimmed())}, f,
                             tratados, error);
}

// The document's number can change here: a new document with a C number gets the next free one at
// the moment of saving, and the caller must go on with doc.numRegistro.
bool fGrabaDocCadAlimentaria(clsDocCadAlimentaria& doc, bool nuevo, clsErrorCadena& error) {
    clsConexionBD& con = gConFiches();
    const QString explo = fExplo();
    const QDate dia = fFechaDeTexto(doc.fecha.trimmed());
    QString numero = doc.numRegistro.trimmed();
    // Checked before the unit opens, as number and date are part of the key of both the header and
    // its lines.
    if (!dia.isValid() || numero.isEmpty()) {
        error = {3058, QString()};
        return false;
    }
    const QStringList& columnas = fColumnasCadAlimentaria();
    QVariantList valores;
    // Built in column order for both statements below; a column absent from doc.valores is stored
    // as NULL.
    for (const QString& c : columnas) valores << fValorColumna(c, doc.valores.value(c));
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        // Paired with the call that passes false at the end of the block. Nothing between them
        // returns early; a failed step only clears ok, which skips the steps after it.
        pMarcaTransaccion(true);
        ok = unidad.fValida();
        // The number shown to the user was read without a lock. If two windows both propose
        // C000042, the first to save takes it and the second is stored as C000043. Numbers that do
        // not start with C are kept as given.
        if (ok && nuevo && numero.startsWith(QLatin1Char('C'))) ok = fSiguienteNumeroC(con, numero);
        // Comes after the numbering because the lines carry the final number. Their year is the
        // end of the date text: "05/03/2024" gives "2024".
        if (ok)
            ok = fReemplazaLineasAnexo(con, S("HistSustAnexo"), {numero, dia, fAnioDe(doc.fecha), explo},
                                       {S("Sustancia"), S("Resultado")}, doc.sustancias);
        bool insertar = nuevo;
        if (ok && !nuevo) {
            QStringList asignaciones;
            for (const QString& c : columnas) asignaciones << c + S(" = ?");
            // The bound values follow the question marks: first the columns in list order, then
            // the three key values of the WHERE.
            ok = con.fEjecuta(S("UPDATE CadAlimentaria SET ") + asignaciones.join(S(", ")) +
                                  S(" WHERE NumRegistro = ? AND Fecha = ? AND IdExp = ?"),
                              valores + QVariantList{numero, dia, explo});
            // a document deleted meanwhile by another window is stored again, not lost
            insertar = ok && con.fFilasAfectadas() == 0;
        }
        if (ok && insertar) {
            // The three extra marks are for the key columns, which come first both in the
            // statement and in the bound values.
            const QStringList marcas(columnas.size() + 3, S("?"));
            ok = con.fEjecuta(S("INSERT INTO CadAlimentaria (Fecha, NumRegistro, IdExp, ") + columnas.join(S(", ")) +
                                  S(") VALUES (") + marcas.join(S(", ")) + S(")"),
                              QVariantList{dia, numero, explo} + valores);
        }
        // Reached with ok still true only if each earlier step succeeded; a failed confirmation
        // also makes the save fail.
        ok = ok && unidad.fConfirma();
        if (!ok) fFallaUnidad(con, error);
        pMarcaTransaccion(false);
    }
    // Handed back only after the confirmation, so a failed save leaves the caller's document with
    // the number it had.
    if (ok) doc.numRegistro = numero;
    return ok;
}

bool fBorraDocCadAlimentaria(const QString& numero, const QString& fecha, clsErrorCadena& error) {
    clsConexionBD& con = gConFiches();
    const QString explo = fExplo(), num = numero.trimmed();
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        pMarcaTransaccion(true);
        // The chain stops at the first failure, so the confirmation is reached only when both
        // lines and header were deleted. The count of deleted headers is not looked at: a document
        // already gone from CadAlimentaria is not an error here.
        ok = unidad.fValida() && fBorraLineasAnexo(con, S("HistSustAnexo"), {num, dia, QString(), explo}) &&
             con.fEjecuta(S("DELETE FROM CadAlimentaria WHERE NumRegistro = ? AND Fecha = ? AND IdExp = ?"),
                          {num, dia, explo}) &&
             unidad.fConfirma();
        if (!ok) fFallaUnidad(con, error);
        pMarcaTransaccion(false);
    }
    return ok;
}

// Rows come back as raw database values, unlike the texts of a read document, and callers depend
// on the column order of this SELECT.
bool fListaDocCadAlimentaria(QVector<QVector<QVariant>>& filas, clsErrorCadena& error) {
    clsConexionBD& con = gConFiches();
    long n = 0;
    if (!con.fDameMatriz(S("SELECT Fecha, NumRegistro, Documento, Titular, Declaracion, FechaSali, FechaRecep FROM "
                           "CadAlimentaria WHERE IdExp = ? ORDER BY Fecha, NumRegistro"),
                         {fExplo()}, filas, n))
        return fFalla(con, error);
    return true;
}

// Only a proposal: it is read without a lock and reserves nothing, and fGrabaDocCadAlimentaria
// works the number out again when it stores a new document.
bool fPropuestaNumeroC(QString& numero, clsErrorCadena& error) {
    clsConexionBD& con = gConFiches();
    return fLeeSiguienteC(con, numero) || fFalla(con, error);
}

bool fImprimeDocCadAlimentaria(const QString& numero, const QString& fecha, const QString& rutaExporta,
                               QString& error, QString& titulo) {
    // titulo is the heading for the message in error, so it changes with the step that may fail:
    // this one covers the farm data, "ERROR" the later steps.
    titulo = S("Atención");
    pIniciaRecursosCadena();
    const QString explo = fExplo(), num = numero.trimmed();
    QVector<QVariant> e;
    bool hayExplotacion = false;
    const bool leida = gConEmpresas().fPrimeraFila(
        S("SELECT NombreTitular, Nombre, CIF_Explotacion, Codigo_oficial, CIF_Titular, DireccionTitu, Direccion_1, "
          "TelfEmpre, Telefono_1 FROM Explotaciones WHERE Id = ?"),
        {QString::number(explo.toInt())}, e, hayExplotacion);
    // A failed read and a farm that is not there end in the same message, since the report cannot
    // be filled in either case.
    if (!leida || !hayExplotacion) {
        error = S("Ocurrió un error a la hora de obtener los datos de la Explotación");
        return false;
    }
    // the responsible person of the printed document
    QString sql = S("SELECT DNIRespon, CargoRespon, TlfRespon FROM CadAlimentaria WHERE NumRegistro = ? AND IdExp = ?");
    QVariantList valores{num, explo};
    const QDate dia = fFechaDeTexto(fecha.trimmed());
    // The date is optional: without a valid one, the responsible person is looked up by number and
    // farm alone.
    if (dia.isValid()) {
        sql += S(" AND Fecha = ?");
        valores << dia;
    }
    QVector<QVariant> d;
    bool hayResponsable = false;
    // a document whose responsible person cannot be read is not printed without them
    if (!gConFiches().fPrimeraFila(sql, valores, d, hayResponsable)) {
        error = gConFiches().fUltimaDescripcion();
        titulo = S("ERROR");
        return false;
    }
    // The index is the column's position in the SELECT. If no document row was found, the
    // responsible person's fields print empty.
    auto responsable = [&](int c) { return hayResponsable ? d[c].toString().trimmed() : QString(); };
    auto explotacion = [&](int c) { return e[c].toString().trimmed(); };
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LCadAlimen.RPT");
    // The report takes its selection as text, not as bound values, so number and farm have to be
    // quoted into the formula.
    informe.mFormula = S("{CadAlimentaria.NumRegistro} = ") + fEntreComillas(num) + S(" AND {CadAlimentaria.IdExp} = ") +
                       fEntreComillas(explo);
    informe.pExportaPDF(rutaExporta);
    titulo = S("ERROR");  // the report's own error
    // Names and values are paired by position, so both lists must change together. Nombre_Explo
    // comes from the configuration, not from the farm's row.
    return informe.fnCRView(
        {S("Nombre_Empre"), S("Nombre_Explo"), S("CIF_Empresa"), S("Rega_Explota"), S("DNI_Responsable"),
         S("Domicilio_Empresa"), S("Domicilio_Explotacion"), S("Cargo"), S("Tlf_Empre"), S("Tlf_Explotacion"),
         S("Tlf_Responsable"), S("Docum_Remo")},
        {explotacion(0), gConfiguracion().NombreExplotacion.trimmed(), explotacion(2), explotacion(3), responsable(0),
         explotacion(5), explotacion(6), responsable(1), explotacion(7), explotacion(8), responsable(2), QString()},
        error);
}

// Returns the condition as SQL text, so the date literal is written by the connection that will
// run it; the overload below uses the gConFiches connection.
QString fSeleccionDocCadAlimentaria(clsConexionBD& con, const QString& numero, const QDate& fecha) {
    return S(" Where NumRegistro = ") + fEntreComillas(numero) + S(" And Fecha = ") + con.fFechaSQL(fecha);
}

QString fSeleccionDocCadAlimentaria(const QString& numero, const QDate& fecha) {
    return fSeleccionDocCadAlimentaria(gConFiches(), numero, fecha);
}

// A comparison with Null is never true in SQL, so this condition selects no row and a new document
// starts from an empty result.
QString fSeleccionDocCadAlimentariaNuevo() { return S(" Where NumRegistro = '' And Fecha = Null "); }
