/*
 * Finds, saves and deletes the HistGana line behind an animal's history card, along with the rows
 * of other tables that repeat its data. The position of a row in fCampos is also the position of
 * its text in the list a save receives, so that table drives the conversion from text to column.
 * fGraba and fBorra need the line as it was read, because its stored key, exit guide and entry
 * date find the rows even after the card's texts have changed. Their statements share one
 * UnidadTrabajo on gConFiches(), which counts only once fConfirma succeeds. The weighing functions
 * work on Pesadas in steps of their own.
 */
#include "herd/FichaHistorico.h"

#include <algorithm>
#include <cmath>

#include "breeding/clsMadres.h"
#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "feeding/clsPesadas.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "schema/ColumnasAnimal.h"
#include "platform/TextoFuente.h"

namespace FichaHistor {

namespace {

QString fFarm() { return gConfiguracion().Explotacion; }

constexpr int T = TipoBD::Texto, F = TipoBD::Fecha, D = TipoBD::Doble, M = TipoBD::Memo;

// Condition on one column of the line's key: a stored Null is matched as Null.
void pCondicion(QString& sql, QVariantList& valores, const char* columna, const QVariant& v) {
    // The first condition opens the WHERE and later ones join with AND, so the caller must start
    // with an empty text.
    sql += sql.isEmpty() ? S(" WHERE ") : S(" AND ");
    if (v.isNull() || !v.isValid()) {
        // In SQL a comparison with Null is never true, so "= ?" would miss the row. Nothing is
        // added to the values here, which keeps them in step with the placeholders.
        sql += S(columna) + S(" IS NULL");
    } else {
        sql += S(columna) + S(" = ?");
        valores << v;
    }
}

// Builds the condition from the values read, not from the card, so an update that changes Codigo,
// IdExp or NumHoja still finds its row. With numHoja 12, numRegis Null, and a farm and code
// present, it gives " WHERE NumHoja = ? AND NumRegis IS NULL AND IdExp = ? AND Codigo = ?" and
// three values.
QString fClave(const clsLineaLeida& l, QVariantList& valores) {
    QString w;
    pCondicion(w, valores, "NumHoja", l.numHoja);
    pCondicion(w, valores, "NumRegis", l.numRegis);
    pCondicion(w, valores, "IdExp", l.idExp);
    pCondicion(w, valores, "Codigo", l.codigo);
    return w;
}

// A blank text becomes a Null typed as double, so that an unfilled weight or price is stored as
// missing and not as 0.
QVariant fNumero(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QVariant(QMetaType::fromType<double>());
    return fValorNumero(t);
}

// A text that gives no valid date becomes a Null typed as a date; no error is reported from here,
// unlike the conversions that go through fValorDeTexto with its ok flag.
QVariant fFecha(const QString& texto) {
    const QDate d = fFechaDeTexto(texto);
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

// The columns a statement writes, each with its value, in order.
using tAsignaciones = QList<QPair<const char*, QVariant>>;

// Fills two parallel lists: the value at a position belongs to the name at the same position,
// which is what binds it to the right placeholder.
void pSepara(const tAsignaciones& columnas, QStringList& nombres, QVariantList& valores) {
    for (const auto& [columna, v] : columnas) {
        nombres << S(columna);
        valores << v;
    }
}

// UPDATE `tabla` SET each column to its value, on the rows of `donde` (" WHERE …", bound to `clave`).
bool fActualiza(clsConexionBD& con, const char* tabla, const tAsignaciones& columnas, const QString& donde,
                const QVariantList& clave) {
    QStringList nombres;
    QVariantList valores;
    pSepara(columnas, nombres, valores);
    // The SET placeholders come before those of the WHERE, so the column values must be bound
    // ahead of the key.
    return con.fEjecuta(S("UPDATE %1 SET %2").arg(S(tabla), fAsignacionesSql(nombres)) + donde, valores + clave);
}

}  // namespace

// Rows must stay in index order without gaps, since pActualizaHistoricoBaja takes a type with
// fCampos()[i] while fGraba reads the text by `indice`. A type of 0 marks a field that has no
// column. PesoCompra stands under both 24 and 33, which matters in fGraba, where the later row
// decides the stored value.
const QVector<clsCampo>& fCampos() {
    static const QVector<clsCampo> campos = {
        {0, "Numero Identificativo.:", "Codigo", T, -1},
        {1, "Nº Abreviado:", "NumAbre", T, -1},
        {2, "Fecha de Nacimiento.:", "FecNac", F, -1},
        {3, "Raza..........................:", "Raza", T, -1},
        {4, "Clave de Control........:", "ClavControl", T, -1},
        {5, "Fecha de Alta.:", "FechaAlta", F, 0},
        {6, "Num. Doc Sanitario....:", "GuiaAlta", T, 0},
        {7, "Causa.............:", "CausaAlta", T, 0},
        {8, "Procedencia...:", "Procedencia", T, 0},
        {9, "Fecha de Baja:", "FechaBaja", F, 3},
        {10, "Num. Doc Sanitario....:", "GuiaBaja", T, 3},
        {11, "Causa.............:", "CausaBaja", T, 3},
        {12, "Destino...........:", "Destino", T, 3},
        {13, "Número..........:", "NumLote", T, 1},
        {14, "Fecha Corral...:", "FechaLote", F, 1},
        {15, "Observaciones:", "Observa", M, -1},
        {16, "", "Sexo", T, -1},
        {17, "Num. Hoja Censo.:", "NumUltHoj", D, 0},
        {18, "Num. Hoja Censo.:", "NumHoja", D, 3},
        {19, "Certificado S/N).........:", "seCertifica", T, 3},
        {20, "Num. Com. Baj.:", "NumReg", T, 3},
        {21, "Fec. Comunica.:", "FecCerti", F, 3},
        {22, "Fec. Comuni......:", "", 0, -1},
        {23, "Num. Com. Alta.:", "", 0, -1},
        {24, "Peso Compra...:", "PesoCompra", D, 0},
        {25, "Importe Compra...:", "PrecioCompra", D, 0},
        {26, "Transporte......:", "Transporte", D, 0},
        {27, "Código de la Madre.............:", "CodMadre", T, 1},
        {28, "Código del Padre...:", "CodPadre", T, 1},
        {29, "Nº de Lidia................:", "NumLidia", T, -1},
        {30, "1º.......:", "CodAsoc1", T, -1},
        {31, "2º.......:", "CodAsoc2", T, -1},
        {32, "Código Explotación Origen..:", "ExplotaOrigen", T, 1},
        {33, "Peso Compra..................:", "PesoCompra", D, 2},
        {34, "Ganancia Media Diaria...:", "Ganancia", D, 2},
        {35, "Peso Final Estimado.......:", "PesoSalida", D, 2},
        {36, "Granja..:", "Granja", T, 0},
        {37, "Explotacion..:", "IdExp", T, 0},
        {38, "Lote.....:", "SerieLote", T, 0},
        {39, "Raza..:", "RazaTrabajo", T, -1},
        {40, "Tipo de Animal.:", "TipoAnimal", T, -1},
        {41, "Fecha.............:", "", 0, 4},
        {42, "Número...........:", "", 0, 4},
        {43, "Peso Canal.....:", "", 0, 4},
        {44, "Categoría........:", "", 0, 4},
        {45, "Peso Salida...:", "", 0, 4},
        {46, "Rendimiento..:", "", 0, 4},
        {47, "% de Oreo......:", "", 0, 4},
        {48, "Ganacia Media Diaria...:", "", 0, 2},
        {49, "Desviación..:", "", 0, 2},
        {50, "Fecha Estimada Baja...:", "", 0, 2},
        {51, "Fecha Pesada..:", "", 0, 2},
        {52, "Pesada...:", "", 0, 2},
    };
    return campos;
}

// The order is that of `pagina` in fCampos: 0 is the entry data and 4 the grading.
QStringList fPaginas() {
    return {S("Datos Alta"), S("Nacimiento / Lote"), S("Ganancias y Pesos"), S("Datos Baja"), S("Romaneo")};
}

bool fAbreRazas(std::unique_ptr<clsTablaBD>& razas) {
    return fAbreTablaBDModo2(razas, gConTablas(), gConEmpresas(), S("SELECT * FROM Razas"), S("Razas"));
}

// Both arguments are pieces of SQL, not plain values. A piece without WHERE is placed behind an
// existing condition, so it has to begin with its own AND. One that holds WHERE, in any case, is
// used as it comes, with no farm condition, no `guiaAltaCons` and no order added.
QString fConsulta(const QString& elCodigo, const QString& guiaAltaCons) {
    if (elCodigo.contains(S("WHERE"), Qt::CaseInsensitive)) return S("SELECT * FROM HistGana ") + elCodigo;
    const QString resto = elCodigo + S(" And IdExp = ") + fEntreComillas(fFarm()) + guiaAltaCons;
    // an animal that came back has a line for each stay: the card shows the latest, the later
    // written line first among lines of one day
    const QString baja = S("SELECT * FROM HistGana Where alta_Baja = 'B' ") + resto;
    // The exit lines are probed first with the same conditions; the entry lines serve only when
    // that probe finds nothing.
    if (gConFiches().fExiste(baja)) return baja + S(" ORDER BY FechaBaja DESC, NumRegis DESC");
    return S("SELECT * FROM HistGana Where alta_Baja = 'A' ") + resto + S(" ORDER BY FechaAlta DESC, NumRegis DESC");
}

bool fAbreFichaHistorico(std::unique_ptr<clsTablaBD>& tabla, const QString& elCodigo, const QString& guiaAltaCons,
                         clsErrorBD& error) {
    if (fAbreTablaBD(tabla, gConFiches(), gConEmpresas(), fConsulta(elCodigo, guiaAltaCons), S("HistGana"))) return true;
    error = tabla ? clsErrorBD::fCon(tabla->fUltimoError(), tabla->fUltimaDescripcion()) : clsErrorBD{};
    return false;
}

// Works in a fixed order: grading, dam link, dam card's remark, field check, shown line, entry
// line, exit document line. The early returns leave before fConfirma, so a step that fails or is
// refused also keeps the earlier ones from being accepted. The caller tells the two apart by the
// result: Error comes with a text in `error`, Rechazado with notices in `avisos`.
Resultado fGraba(clsGrabacion& g, QString& error, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    auto c = [&](int i) { return g.campos.value(i); };
    // Declared ahead of the unit because locals are destroyed in reverse order: the unit ends
    // first, and the notices are released after it.
    clsAvisosRetenidos retenidos(avisos);  // the steps' notices, handed back once the unit has ended
    UnidadTrabajo unidad(con);
    auto fallo = [&] {
        error = con.fUltimaDescripcion();
        return Resultado::Error;
    };
    if (!unidad.fValida()) return fallo();

    // the shown line: the card's own values, then every field with a column (a column named
    // again, in any case, keeps its place and takes the later value)
    tAsignaciones linea = {{"Fecha", fFecha(c(9))},         {"PesoCompra", fNumero(c(24))},
                           {"TotalPeso", fNumero(c(24))},   {"PrecioCompra", fNumero(c(25))},
                           {"TotalImpor", fNumero(c(25))},  {"Transporte", fNumero(c(26))},
                           {"CodPadre", c(28)},             {"NumLidia", c(29)},
                           {"CodAsoc1", c(30)},             {"CodAsoc2", c(31)},
                           {"ExplotaOrigen", c(32)},        {"Ganancia", fNumero(c(34))},
                           {"PesoSalida", fNumero(c(35))},  {"IdExp", fFarm()},
                           {"SerieLote", c(38)},            {"Granja", c(36)},
                           {"RazaTrabajo", c(39)},          {"TipoAnimal", c(40)}};
    auto columna = [&](const char* col) {
        return std::find_if(linea.begin(), linea.end(), [col](const auto& par) { return qstricmp(par.first, col) == 0; });
    };
    // Replaces the value in place when the column is already listed, so that one statement never
    // names a column twice. The comparison ignores case, as two spellings would still be the same
    // column.
    auto pon = [&](const char* col, const QVariant& v) {
        const auto hay = columna(col);
        if (hay == linea.end()) linea.append({col, v});
        else hay->second = v;
    };

    // the grading, a unit of its own inside this one
    g.romaneo.mCodigo = c(0);
    // Without a grading date only the code is refreshed, and the rest of g.romaneo goes on to
    // pGrabaRomaneo as the card held it.
    if (!c(41).trimmed().isEmpty()) {
        g.romaneo.mCategoria = c(44);
        g.romaneo.mNumero = c(42);
        g.romaneo.mFecha = c(41);
        g.romaneo.dPesoCanal = fValorNumero(c(43));
        g.romaneo.dOreo = fValorNumero(c(47));
        g.romaneo.dRendimiento = fValorNumero(c(46));
        g.romaneo.dPesoSalida = fValorNumero(c(45));
        // The hooks may be unset, and their step is then skipped. Notices from pDameRendimiento
        // are passed on but do not stop the save; only a false from pGrabaRomaneo does.
        if (gEnganches().pDameRendimiento) {
            clsAvisos rendimiento;
            gEnganches().pDameRendimiento(g.romaneo, rendimiento);
            retenidos.pAnade(rendimiento);
        }
    }
    if (gEnganches().pGrabaRomaneo) {
        clsAvisos romaneo;
        const bool grabado = gEnganches().pGrabaRomaneo(g.romaneo, romaneo);
        retenidos.pAnade(romaneo);
        if (!grabado) return Resultado::Rechazado;
    }

    // a new dam links the calf to her
    if (!c(27).trimmed().isEmpty() && c(27).trimmed() != g.linea.codMadre.trimmed()) {
        clsMadres madre;
        madre.mCodMadre = c(27).trimmed();
        madre.mCodHijo = c(0).trimmed();
        madre.mFecAlta = c(5);
        madre.mFecNac = c(2);
        madre.mCodAsoc1 = c(30);
        madre.mCodAsoc2 = c(31);
        madre.mSerieLote = c(38);
        madre.mRazaTrabajo = c(39);
        madre.mTipoAnimal = c(40);
        if (!madre.fAnadeMadres()) {
            for (const QString& e : madre.pSueltaErrores()) retenidos.pAnade(e, S("ERROR"), Icono::Error);
            return Resultado::Rechazado;
        }
    }
    pon("CodMadre", c(27));

    // The remark is looked up under the animal's own code, not its dam's: it belongs to the card
    // the animal has in CabMadres as a dam.
    if (!con.fEjecuta(S("UPDATE CabMadres SET Observaciones = ? WHERE Codigo = ? AND IdExp = ?"),
                      {c(15), c(0).trimmed(), fFarm()}))
        return fallo();

    // the standard save checks the fields again before it stores the line
    if (g.fVerificaActua && !g.fVerificaActua()) return Resultado::Rechazado;
    for (const clsCampo& campo : fCampos()) {
        // Skips the fields past 40 and the two below it without a column, 22 and 23.
        if (campo.indice > UltimoGrabado || !campo.tipo) continue;
        bool ok = true;
        // Runs in index order over the values set above, so the last field of a column wins. With
        // "250" in field 24 and "260" in field 33, PesoCompra is stored as 260, while TotalPeso,
        // which no field names, keeps 250. IdExp likewise ends with the text of field 37 in place
        // of the working farm.
        const QVariant v = fValorDeTexto(campo.tipo, c(campo.indice), &ok);
        if (!ok) {
            // The connection has no failure to describe at this point, so the message is made here
            // and names the column.
            error = S("Valor no válido para el campo ") + S(campo.columna);
            return Resultado::Error;
        }
        pon(campo.columna, v);
    }
    if (g.linea.nueva) {
        QStringList columnas;
        QVariantList fila;
        pSepara(linea, columnas, fila);
        if (!con.fEjecuta(fInsercionSql(S("HistGana"), columnas), fila)) return fallo();
    } else {
        QVariantList clave;
        const QString donde = fClave(g.linea, clave);
        if (!fActualiza(con, "HistGana", linea, donde, clave)) return fallo();
    }
    // Reads from the finished list, so the entry line and the exit document line receive the same
    // converted values as the shown line.
    auto v = [&](const char* col) {
        const auto hay = columna(col);
        return hay == linea.end() ? QVariant() : hay->second;
    };

    // the entry line repeats the entry data
    static const char* const kAlta[] = {"FechaAlta", "CausaAlta", "FecNac", "Raza", "Procedencia", "Fecha",
                                        "ClavControl", "GuiaAlta", "NumAbre", "PesoCompra", "PrecioCompra",
                                        "Transporte", "CodMadre", "NumLidia", "CodPadre", "CodAsoc1", "CodAsoc2",
                                        "ExplotaOrigen", "Ganancia", "PesoSalida", "RazaTrabajo", "TipoAnimal"};
    tAsignaciones alta;
    // Fecha is the one column that differs between the two lines: the shown line carries the exit
    // date and the entry line the entry date. For a stay from 01/03 to 10/09, the entry line gets
    // 01/03.
    for (const char* col : kAlta) alta.append({col, v(qstrcmp(col, "Fecha") == 0 ? "FechaAlta" : col)});
    QVariantList estancia;
    // The stay is looked up by the entry date as it was stored, because the card may hold a new
    // one that this update is about to write.
    const QString dondeAlta = fDondeAltaEstancia(con, c(0), fFarm(), g.linea.fechaAlta, estancia);
    if (!fActualiza(con, "HistGana", alta, dondeAlta, estancia)) return fallo();

    // the exit document line, found by the exit guide stored before
    static const char* const kSalida[][2] = {
        {"Raza", "Raza"}, {"FechaNac", "FecNac"}, {"FechaAlt", "FechaAlta"}, {"Procedencia", "Procedencia"},
        {"CausaAlt", "CausaAlta"}, {"FechaBaj", "FechaBaja"}, {"Destino", "Destino"}, {"CausaBaj", "CausaBaja"},
        {"ClavControl", "ClavControl"}, {"Observa", "Observa"}, {"NumLote", "NumLote"}, {"FechaLote", "FechaLote"},
        {"NumAbre", "NumAbre"}, {"GuiaAlta", "GuiaAlta"}, {"GuiaBaja", "GuiaBaja"}, {"CodAsoc1", "CodAsoc1"},
        {"CodAsoc2", "CodAsoc2"}, {"ExplotaOrigen", "ExplotaOrigen"}, {"Ganancia", "Ganancia"},
        {"PesoSalida", "PesoSalida"}, {"RazaTrabajo", "RazaTrabajo"}, {"TipoAnimal", "TipoAnimal"}};
    tAsignaciones salida;
    // Each pair gives the CLineGan column first and the HistGana column that feeds it second:
    // FechaNac, for instance, takes the value of FecNac.
    for (const auto& par : kSalida) salida.append({par[0], v(par[1])});
    // The new GuiaBaja is among the values being written, so the row has to be found by the old
    // one.
    if (!fActualiza(con, "CLineGan", salida, S(" WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                    {c(0), g.linea.guiaBaja, fFarm()}))
        return fallo();

    if (!unidad.fConfirma()) return fallo();
    return Resultado::Grabado;
}

// Takes the line as it was read and deletes by its stored values. The statements are chained, so
// the first failure skips the rest and fConfirma is not reached.
bool fBorra(const clsLineaLeida& linea, QString& error) {
    clsConexionBD& con = gConFiches();
    const QString codigo = linea.codigo.toString();
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        QVariantList estancia;
        ok = unidad.fValida() &&
             con.fEjecuta(S("DELETE FROM HistGana") + fDondeAltaEstancia(con, codigo, fFarm(), linea.fechaAlta, estancia),
                          estancia) &&
             con.fEjecuta(S("DELETE FROM CLineGan WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?"),
                          {codigo, linea.guiaBaja, fFarm()});
        if (ok && linea.alta_Baja.trimmed().toUpper() != S("A")) {
            // the entry line went with the first statement
            QVariantList clave;
            // An exit line is deleted by its full key, which leaves the exit lines of the animal's
            // other stays in place.
            const QString donde = fClave(linea, clave);
            ok = con.fEjecuta(S("DELETE FROM HistGana") + donde, clave);
        }
        ok = ok && unidad.fConfirma();
    }
    // The inner block has closed by now, so the unit has ended before the description is read.
    if (!ok) error = con.fUltimaDescripcion();
    return ok;
}

// The texts are converted before the unit is opened: one unusable date or number ends the call
// with `hecho` false and no statement run.
void pActualizaHistoricoBaja(const QStringList& campos, const QString& sexo, bool& hecho) {
    hecho = false;
    auto c = [&](int i) { return campos.value(i).trimmed(); };
    // Failures add up in `ok`, which stays false once a single field has failed, so one test after
    // the list covers all the conversions.
    auto valor = [&](int i, bool& ok) {
        bool bien = true;
        const QVariant v = fValorDeTexto(fCampos()[i].tipo, c(i), &bien);
        ok = ok && bien;
        return v;
    };
    bool ok = true;
    // Converted ahead of the list because it is used twice: as FechaBaja and, when field 9 is
    // filled, as Fecha. With no exit date, Fecha falls back to the entry date.
    const QVariant fechaBaja = valor(9, ok);
    const tAsignaciones columnas = {
        {"FechaAlta", valor(5, ok)},
        {"Fecha", c(9).isEmpty() ? valor(5, ok) : fechaBaja},
        {"CausaAlta", c(7)},
        {"Destino", c(12)},
        {"GuiaAlta", c(6)},
        {"FecNac", valor(2, ok)},
        {"Sexo", sexo.trimmed().toUpper() == S("MACHO") ? S("M") : S("H")},
        {"Raza", c(3)},
        {"FechaBaja", fechaBaja},
        {"CausaBaja", c(11)},
        {"Procedencia", c(8)},
        {"GuiaBaja", c(10)},
        {"NumLote", c(13)},
        {"FechaLote", valor(14, ok)},
        {"Observa", c(15)},
        {"CodMadre", c(27)},
        {"Transporte", valor(26, ok)},
        {"CodPadre", c(28)},
        {"NumLidia", c(29)},
        {"CodAsoc1", c(30)},
        {"CodAsoc2", c(31)},
        {"ExplotaOrigen", c(32)},
        {"Ganancia", valor(34, ok)},
        {"PesoSalida", valor(35, ok)},
        {"IdExp", fFarm()},
        {"Granja", c(36)},
        {"SerieLote", c(38)},
        {"RazaTrabajo", c(39)},
        {"TipoAnimal", c(40)}};
    if (!ok) return;
    clsConexionBD& con = gConFiches();
    UnidadTrabajo unidad(con);
    hecho = unidad.fValida() &&
            fActualiza(con, "HistGana", columnas, S(" WHERE Codigo = ? AND IdExp = ? AND Alta_Baja <> 'A'"),
                       {c(0), fFarm()}) &&
            unidad.fConfirma();
}

// A failed query gives an empty list, the same as an animal without weighings. Missing kilos show
// as an empty text, to keep them apart from a stored 0.
QVector<QStringList> fPesadas(const QString& codigo) {
    QVector<QStringList> r;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT IdExp, CodAnimal, Fecha, Kilos, Descripcion FROM Pesadas "
                                    "WHERE CodAnimal = ? AND IdExp = ?"),
                                  {codigo, fFarm()}, m, n))
        return r;
    for (const auto& f : m) {
        const QDate d = fFechaDeValor(f.value(2));
        r.append({f.value(0).toString(), f.value(1).toString(), d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(),
                  f.value(3).isNull() ? QString() : fNumeroLlano(f.value(3).toDouble()), f.value(4).toString()});
    }
    return r;
}

// Expects `fila` in the column order fPesadas returns. The code is drawn inside the same unit as
// the insert, so both are confirmed together or not at all.
void pGrabaPrimeraPesada(const QStringList& fila, const QString& lote, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    QString error;
    {
        UnidadTrabajo unidad(con);
        QString codigo;
        if (!unidad.fValida()) return;
        if (!clsPesadas::fDameCodPesada(con, codigo)) {
            error = con.fUltimaDescripcion();
        } else {
            // a weighing already stored for that day is refused by the key: the save stands
            if (con.fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                             {fila.value(0), fila.value(1), fFecha(fila.value(2)), fValorNumero(fila.value(3)),
                              fila.value(4), codigo, lote.trimmed().isEmpty() ? S("1Pes") : lote.trimmed()}))
                unidad.fConfirma();
            return;
        }
    }
    // Reached only when no code could be drawn, and placed after the block so that the notice is
    // raised once the unit has ended.
    clsPesadas::pAvisoCodPesada(error, avisos);
}

// Recognises the first weighing by "PRIMERA" anywhere in its description, in any case. Returns
// false when there is none or when it has no kilos.
bool fAlineaPrimeraPesada(const QString& codigo, const QString& pesoCompra) {
    clsConexionBD& con = gConFiches();
    const QString filtro = S(" WHERE IdExp = ? AND CodAnimal = ? AND UPPER(Descripcion) LIKE '%PRIMERA%'");
    QVariant kilos;
    if (!con.fDameValorV(S("SELECT Kilos FROM Pesadas") + filtro, {fFarm(), codigo}, kilos) || kilos.isNull())
        return false;
    const double compra = fValorNumero(pesoCompra);
    // Weights are compared with a tolerance because they are doubles: 250.0004 against 250 counts
    // as equal, 250.001 does not and is rewritten.
    if (std::fabs(kilos.toDouble() - compra) < 0.0005) return false;
    // The filter is the one used for reading, so each weighing that matches it takes the purchase
    // weight.
    return con.fEjecuta(S("UPDATE Pesadas SET Kilos = ?") + filtro, {compra, fFarm(), codigo});
}

}  // namespace FichaHistor
