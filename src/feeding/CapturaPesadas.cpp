/*
 * Selects the animals to be weighed, shares a total weight among them and stores individual
 * weighings. pCargaAnimalesCaptura turns one filter into SQL, by pen stay or by book line, and
 * also yields a criterion with which fAnimalesPresentes repeats the selection later. fLlenaCaptura
 * runs that query farm by farm into the grid's model. Writing goes through fEscribeEnGranjas,
 * which opens one unit of work for the farms concerned and confirms it only when the writer
 * succeeded. Query values are positional throughout, so they must be appended in the order of
 * their marks.
 */
#include "feeding/CapturaPesadas.h"

#include <QHash>
#include <QSet>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/modConexiones.h"
#include "framework/CondicionesConsulta.h"
#include "framework/TextosRepetidos.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// code + ' ' + name, Null when either is (the grid then shows nothing).
QString fCodigoNombre(const clsConexionBD& con, const char* codigo, const char* nombre) {
    return fConcatenaSQL(con, {S(codigo), S("' '"), S(nombre)});
}

// The day a pen period without end counts as ending on.
const QDate kFinSinBaja(2050, 12, 31);

QDate fFecha(const QString& texto) { return fFechaDeTexto(texto.trimmed()); }

// "Solo Altas": the entry lines of the animals in the census, each animal's latest (one that
// came back has one entry line per stay; an earlier stay is no census line).
const char* const kAltasCenso =
    " AND H.Alta_Baja = 'A' AND EXISTS (SELECT 1 FROM Ganado G WHERE G.Codigo = H.Codigo AND G.IdExp = H.IdExp)"
    " AND NOT EXISTS (SELECT 1 FROM HistGana E WHERE E.Codigo = H.Codigo AND E.IdExp = H.IdExp AND"
    " E.Alta_Baja = 'A' AND E.FechaAlta > H.FechaAlta)";

// The pen-stay form: the entry lines of the animals whose pen period covers the day and whose
// stay had not ended by then. Its FROM and WHERE (without the farm and the filters), its values.
// The stay began on or before the day: an animal that came back later has a second entry line
// with no exit, which the pen period of the day would list again under the later stay.
QString fDesdeEstancia(const QDate& dia, QVariantList& valores) {
    // One value per mark, in the order of the text below. For 10 March the entry and the pen
    // period must begin before 11 March, so any hour of the 10th counts; a pen period ending on
    // the 10th still covers the day, while an exit dated the 10th already takes the animal out.
    valores << dia.addDays(1) << dia.addDays(1) << kFinSinBaja << dia << dia.addDays(1);
    return S(" FROM HistGana H INNER JOIN Corrales C ON C.Codigo = H.Codigo AND C.IdExp = H.IdExp"
             " LEFT JOIN Razas R ON R.Codigo = H.Raza"
             " LEFT JOIN Procedencias P ON P.Codigo = H.Procedencia"
             " LEFT JOIN Lotes L ON L.Codigo = C.Lote"
             " WHERE H.Alta_Baja = 'A' AND H.FechaAlta < ? AND C.FecAlta < ? AND COALESCE(C.FecBaja, ?) >= ?"
             " AND NOT EXISTS (SELECT 1 FROM HistGana B WHERE B.Codigo = H.Codigo AND B.IdExp = H.IdExp"
             " AND B.Alta_Baja = 'B' AND B.FechaAlta = H.FechaAlta AND B.FechaBaja < ?)");
}
}  // namespace

bool clsFiltroCaptura::fEstancia() const {
    // Both dates are needed: with only one of them the filter falls back to the book-line form.
    return estanciaDesde.isValid() && estanciaHasta.isValid();
}

void pCondicionesCaptura(const clsFiltroCaptura& f, clsCondicionesConsulta& c) {
    c.mHoy = f.hoy;
    // In the pen-stay form the lot filter looks at the pen period of the day, otherwise at the lot
    // written in the book line. The conditions name H and L, and C too in the pen-stay form, so a
    // query that takes them must have those aliases.
    pCondicionesLineas(f, S("H"), f.fEstancia() ? S("C.Lote") : S("H.NumLote"), c);
    c.pIgual(S("H.NumAbre"), f.numAbre.trimmed());
    c.pIgual(S("H.CausaAlta"), f.causaAlta.trimmed());
    c.pIgual(S("H.SerieLote"), f.serieLote.trimmed());
    c.pIgual(S("L.Tolva"), f.tolva.trimmed());
    // Only "M" and "H" filter; any other text lets both sexes through.
    if (f.sexo == QLatin1String("M") || f.sexo == QLatin1String("H")) c.pCondicion(S(" H.Sexo = ? "), {f.sexo});
    c.pAnio(S("H.FechaAlta"), f.anio);
    c.pMes(S("H.FechaAlta"), f.mes);
}

void pCargaAnimalesCaptura(const clsFiltroCaptura& f, const clsConexionBD& con, const QString& farm, QString& sql,
                           QVariantList& valores, clsCriterioCaptura& criterio) {
    clsCondicionesConsulta c(con);
    pCondicionesCaptura(f, c);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    // fLeeExplotacion reads these columns by position: 0 to 5 here, 6 the lot, then 7 to 9 from
    // demas. A column added or moved must be changed there as well.
    const QString columnas = S("H.Codigo, H.FecNac, H.Sexo, ") + fCodigoNombre(con, "H.Raza", "R.Nombre") +
                             S(", H.FechaAlta, ") + fCodigoNombre(con, "H.Procedencia", "P.Nombre");
    const QString demas = S(", H.GuiaAlta, H.NumAbre, H.IdExp");
    valores.clear();
    criterio = clsCriterioCaptura();
    if (f.fEstancia()) {
        const QDate dia = f.estanciaDesde;
        QVariantList estancia;
        const QString desde = fDesdeEstancia(dia, estancia);
        // Only the criterion drops the farm condition when the whole farm list is wanted; the
        // grid's own query below keeps it, because it is run once per farm.
        const QString granja = f.todaLaGranja ? QString() : S(" AND H.IdExp = ?");
        QVariantList conGranja = estancia;
        if (!f.todaLaGranja) conGranja << farm;
        // Two pen periods can cover the same day, for instance when an animal changes pen on it.
        // The grouping joins them into one row per book line, and MAX picks one lot text, as the
        // lot's name is not among the grouped columns.
        sql = S("SELECT ") + columnas + S(", MAX(") + fCodigoNombre(con, "H.NumLote", "L.Nombre") + S(")") + demas +
              desde + S(" AND H.IdExp = ?") + condiciones + S(" GROUP BY H.Codigo, H.FecNac, H.Sexo, H.Raza, R.Nombre, "
                                                            "H.FechaAlta, H.Procedencia, P.Nombre, H.GuiaAlta, "
                                                            "H.NumAbre, H.IdExp ORDER BY H.Codigo, H.FechaAlta");
        // Same order as the marks in the text: the stay's five values, the farm, then the filters.
        valores = estancia;
        valores << farm;
        valores += c.fValores();
        criterio.corral = true;
        // In this form the criterion is a complete SELECT of codes, flagged by corral; in the
        // other form it is only a run of conditions to append to a query.
        criterio.sql = S("SELECT DISTINCT H.Codigo") + desde + granja + condiciones;
        criterio.valores = conGranja + c.fValores();
        return;
    }
    QString modo;
    // "A" takes the latest entry line of animals in the census, "B" the exit lines, and anything
    // else, blank included, all the entry lines.
    const QString m = f.modo.trimmed().toUpper();
    if (m == QLatin1String("A"))
        modo = S(kAltasCenso);
    else if (m == QLatin1String("B"))
        modo = S(" AND H.Alta_Baja = 'B'");
    else
        modo = S(" AND H.Alta_Baja = 'A'");
    sql = S("SELECT DISTINCT ") + columnas + S(", ") + fCodigoNombre(con, "H.NumLote", "L.Nombre") + demas +
          S(" FROM HistGana H LEFT JOIN Razas R ON R.Codigo = H.Raza"
            " LEFT JOIN Procedencias P ON P.Codigo = H.Procedencia"
            " LEFT JOIN Lotes L ON L.Codigo = H.NumLote WHERE H.IdExp = ?") +
          modo + condiciones + S(" ORDER BY H.Codigo, H.FechaAlta");
    valores << farm;
    valores += c.fValores();
    // A fragment beginning with "and", to be added to a query that has H and L. It carries neither
    // the farm nor the census test; fAnimalesPresentes adds the farm and its own test for the day.
    criterio.sql = S(" and ") + fCondicionAltaBaja(S("H.Alta_Baja"), m != QLatin1String("B")) + condiciones;
    criterio.valores = c.fValores();
}

namespace {

// Appends the rows of one farm's query to the model being loaded; codes of `anteriores` (the
// earlier farms') are passed over, the farm's own go into `propios`.
bool fLeeExplotacion(clsConexionBD& con, const QString& sql, const QVariantList& valores, const QDate& hoy,
                     clsModeloReport& modelo, const QSet<QString>& anteriores, QSet<QString>& propios, QString& error,
                     const std::function<void(int, int)>& progreso) {
    clsLectorFilas q(con, sql, valores);
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    // A negative count is taken as 0, so the progress callback never gets a negative total.
    const int total = qMax(0, q.fTotal());
    const QString macho = S("MACHO"), hembra = S("HEMBRA"), marca = S("1");
    clsTextosRepetidos textos;
    int leidas = 0;
    while (q.fSiguiente()) {
        ++leidas;
        if (progreso && leidas % 500 == 0) progreso(leidas, total);
        if (q.fNulo(0)) continue;
        const QString codigo = q.fTexto(0);
        if (codigo.trimmed().isEmpty()) continue;
        const QString clave = codigo.trimmed().toUpper();
        // Only codes of earlier farms are skipped. A code repeated within this farm stays, since
        // an animal with two stays has a row for each. The comparison ignores case and outer
        // blanks, so "ab1 " equals "AB1".
        if (anteriores.contains(clave)) continue;
        propios.insert(clave);
        const clsModeloReport::Celdas fila = modelo.fNuevaFila(CeldaCaptura::Total);
        QVariant* v = fila.valores;
        QString* t = fila.textos;
        v[CeldaCaptura::Codigo] = codigo;
        const QDate nacido = textos.fPonDia(fila, CeldaCaptura::FechaNac, q.fFecha(1));
        // A null sex leaves the cell unset and a blank one gives an empty text; "H" reads as
        // HEMBRA and any other value as MACHO.
        if (!q.fNulo(2)) {
            const QString sexo = q.fTextoComun(2).trimmed();
            v[CeldaCaptura::Sexo] = sexo.isEmpty() ? QString() : sexo == QLatin1String("H") ? hembra : macho;
        }
        v[CeldaCaptura::Raza] = q.fTextoComun(3);
        const QDate alta = textos.fPonDia(fila, CeldaCaptura::FechaAlta, q.fFecha(4));
        v[CeldaCaptura::Procedencia] = q.fTextoComun(5);
        v[CeldaCaptura::Corral] = q.fTextoComun(6);
        v[CeldaCaptura::GuiaAlta] = q.fTextoComun(7);
        v[CeldaCaptura::NumAbre] = q.fTexto(8);
        // Age in months from birth to f.hoy, not to the entry date; it is 0 unless both the birth
        // and the entry date are valid.
        const int edad = nacido.isValid() && alta.isValid() ? fMeses(nacido, hoy) : 0;
        textos.pPonEntero(fila, CeldaCaptura::Edad, edad);
        v[CeldaCaptura::Marca] = true;
        t[CeldaCaptura::Marca] = marca;
        v[CeldaCaptura::Explotacion] = q.fTextoComun(9).trimmed();
    }
    // An error can also come up in the middle of reading, so the end of the loop does not by
    // itself mean that all the rows were read.
    if (!q.fError().isEmpty()) {
        error = q.fError();
        return false;
    }
    // Closes the progress at its end even when the total was unknown: with 0 announced and 320
    // read it reports 320 of 320.
    if (progreso) progreso(leidas, qMax(total, leidas));
    return true;
}

}  // namespace

bool fLlenaCaptura(const clsFiltroCaptura& f, clsModeloReport& modelo, clsCriterioCaptura& criterio, QString& error,
                   const std::function<void(int, int)>& progreso) {
    // Emptied before anything can fail, so an early return leaves no rows of the previous filter.
    modelo.pBorraFilas();
    error.clear();
    const QString actual = fFarm();
    QStringList farms;
    if (f.todaLaGranja) {
        if (!fExplotacionesRecorrido(true, true, farms, error)) return false;
        // the working farm is read even when the farms file does not list it
        if (!farms.contains(actual)) {
            farms << actual;
            // Sorted again because the order decides who keeps a repeated code: the first farm
            // read lists it and later ones pass over it.
            std::sort(farms.begin(), farms.end());
        }
    } else {
        farms << actual;
    }
    QString sql;
    QVariantList valores;
    // This call is only for the criterion, which always belongs to the working farm; its sql and
    // valores are not used. The loop builds a fresh query for each connection.
    pCargaAnimalesCaptura(f, gConFiches(), actual, sql, valores, criterio);
    QSet<QString> anteriores;
    // From here the load must end in pPuebla or pDescarta, whichever way the loop goes.
    modelo.pInicia();
    for (const QString& farm : farms) {
        clsVisitaExplotacion visita;
        clsConexionBD* con = nullptr;
        if (farm == actual) {
            con = &gConFiches();
        } else {
            if (!visita.fAbre(farm)) continue;  // a farm without a file has no animals to list
            con = &visita.fConexion();
        }
        QString s;
        QVariantList v;
        clsCriterioCaptura c;
        pCargaAnimalesCaptura(f, *con, farm, s, v, c);
        QSet<QString> propios;
        if (!fLeeExplotacion(*con, s, v, f.hoy, modelo, anteriores, propios, error, progreso)) {
            modelo.pDescarta();
            return false;
        }
        // Joined only after the farm is finished; doing it row by row would hide an animal's
        // second stay in its own farm.
        anteriores.unite(propios);
    }
    modelo.pPuebla();
    return true;
}

QString fCondicionModoFecha(const QString& modo, const QDate& fecha, QVariantList& valores) {
    const QString m = modo.trimmed().toUpper();
    if (m == QLatin1String("B")) {
        // The stay must cover the day. For 10 March an entry at any hour of the 10th counts and so
        // does an exit on the 10th, but an exit on the 9th does not.
        valores << fecha.addDays(1) << fecha;
        return S(" AND H.Alta_Baja = 'B' AND H.FechaAlta < ? AND H.FechaBaja >= ?");
    }
    if (m == QLatin1String("A")) {
        // The census test looks at Ganado as it is now, not as it was on the day, so an animal
        // that has since left is not found in this mode.
        valores << fecha.addDays(1);
        return S(" AND H.Alta_Baja = 'A' AND H.FechaAlta < ? AND EXISTS (SELECT 1 FROM Ganado G WHERE "
                 "G.Codigo = H.Codigo AND G.IdExp = H.IdExp)");
    }
    // Entry lines of animals present on the day: either the same stay, matched by its entry date,
    // ended on that day or later, or the animal is in the census now.
    valores << fecha.addDays(1) << fecha;
    return S(" AND H.Alta_Baja = 'A' AND H.FechaAlta < ? AND (EXISTS (SELECT 1 FROM HistGana B WHERE "
             "B.Codigo = H.Codigo AND B.IdExp = H.IdExp AND B.Alta_Baja = 'B' AND B.FechaAlta = "
             "H.FechaAlta AND B.FechaBaja >= ?) OR EXISTS (SELECT 1 FROM Ganado G WHERE G.Codigo = "
             "H.Codigo AND G.IdExp = H.IdExp))");
}

QString fCondicionCriterio(const clsCriterioCaptura& criterio, QVariantList& valores) {
    // Must be called just when its text is appended, so that these values follow those of the
    // conditions already in the query.
    valores += criterio.valores;
    if (!criterio.corral) return criterio.sql;
    // Inside the brackets H names the inner query's own table, so the two uses of the alias do not
    // clash.
    return S(" AND H.Codigo IN (") + criterio.sql + S(")");
}

bool fAnimalesPresentes(const QString& modo, const QDate& fecha, const clsCriterioCaptura& criterio,
                        QStringList& codigos, QString& error) {
    codigos.clear();
    clsConexionBD& con = gConFiches();
    QString sql;
    QVariantList valores;
    if (criterio.corral) {
        // The pen-stay criterion already holds its day and its farm condition, so modo and fecha
        // play no part here.
        sql = criterio.sql;
        valores = criterio.valores;
    } else {
        valores << fFarm();
        // (the values go in the order of their marks: one statement each)
        sql = S("SELECT DISTINCT H.Codigo FROM HistGana H LEFT JOIN Lotes L ON L.Codigo = H.NumLote "
                "WHERE H.IdExp = ?");
        sql += fCondicionModoFecha(modo, fecha, valores);
        sql += fCondicionCriterio(criterio, valores);
    }
    clsLectorFilas q(con, sql + S(" ORDER BY 1"), valores);
    if (!q.fValida()) {
        error = q.fError();
        return false;
    }
    while (q.fSiguiente())
        if (!q.fNulo(0)) codigos << q.fTexto(0);
    if (!q.fError().isEmpty()) {
        error = q.fError();
        // A partial list must not get out: fRepartePesada divides by its length, and a short list
        // would make the shares too large.
        codigos.clear();
        return false;
    }
    return true;
}

// Gives each animal present an equal share of total and returns how many elements got one. The
// divisor is the number present, not the number found: 1000 kilos for 4 present with 3 of them in
// elementos gives 250 to each of the 3, and returns 3.
int fRepartePesada(QVector<clsPesadas>& elementos, const QStringList& presentes, const QString& fecha, double total) {
    const QString actual = fFarm().toUpper();
    QHash<QString, int> porCodigo;
    for (int i = 0; i < elementos.size(); ++i) {
        // Cleared in every element, those of other farms included, so that a filled date marks the
        // ones that got a share in this call. With nobody present all of them stay without a date.
        elementos[i].mFecha.clear();
        if (elementos[i].mIdExp.trimmed().toUpper() != actual) continue;
        const QString c = elementos[i].mCodAnimal.trimmed().toUpper();
        // If a code appears in several elements, only the first receives the share.
        if (!porCodigo.contains(c)) porCodigo.insert(c, i);
    }
    const int n = static_cast<int>(presentes.size());
    if (n == 0) return 0;
    const double parte = total / n;
    int dados = 0;
    for (const QString& p : presentes) {
        const auto it = porCodigo.constFind(p.trimmed().toUpper());
        if (it == porCodigo.constEnd()) continue;
        clsPesadas& e = elementos[*it];
        // A code repeated in presentes is served once, though each repetition counts in the
        // divisor.
        if (!e.mFecha.isEmpty()) continue;
        e.mFecha = fecha;
        e.dKilos = parte;
        e.mDescripcion.clear();
        ++dados;
    }
    return dados;
}

bool fCorralAnimal(const QString& codigo, QString& corral, bool& hallado, clsErrorBD& error) {
    // No line for the animal is not an error: the result is true, with hallado false and corral
    // empty.
    corral.clear();
    QVector<QVariant> fila;
    hallado = false;
    // the first line of the book: the line numbers start again on every sheet
    if (!gConFiches().fPrimeraFila(
            S("SELECT NumLote FROM HistGana WHERE Codigo = ? AND IdExp = ? ORDER BY NumHoja, NumRegis"),
            {codigo.trimmed(), fFarm()}, fila, hallado)) {
        hallado = false;
        error = fErrorConexion(gConFiches());
        return false;
    }
    if (hallado) corral = fila.value(0).toString().trimmed();
    return true;
}

// Counts book lines, not animals: except in mode "A", which keeps to the latest entry line in the
// census, an animal with two stays in the pen counts twice.
bool fCuentaCorral(const QString& modo, const QString& corral, int& numero, clsErrorBD& error) {
    numero = 0;
    const QString m = modo.trimmed().toUpper();
    QString sql = S("SELECT COUNT(*) FROM HistGana H WHERE H.IdExp = ? AND H.NumLote = ?");
    if (m == QLatin1String("A"))
        sql += S(kAltasCenso);
    else if (m == QLatin1String("B"))
        sql += S(" AND H.Alta_Baja = 'B'");
    else
        sql += S(" AND H.Alta_Baja = 'A'");
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConFiches().fPrimeraFila(sql, {fFarm(), corral.trimmed()}, fila, hay)) {
        error = fErrorConexion(gConFiches());
        return false;
    }
    numero = fila.value(0).toInt();
    return true;
}

bool fEscribePesadasIndividuales(clsGranjasUnidad& granjas, const QVector<clsPesadas>& elementos,
                                 const QVector<double>& kilos, const QString& fecha, QString& error) {
    const QDate dia = fFecha(fecha);
    for (int i = 0; i < elementos.size(); ++i) {
        // Weights pair with elements by position; past the end of kilos the value is 0, so those
        // elements are skipped too.
        const double k = kilos.value(i);
        // a weight left at 0 is no weighing: 0 kilos would read in the indices as the animal
        // losing its whole weight (and, as a first weighing, set its purchase weight to 0)
        if (k == 0) continue;
        const clsPesadas& e = elementos[i];
        const QString farm = e.mIdExp.trimmed();
        const QString animal = e.mCodAnimal.trimmed();
        // Asked for at each element, since neighbouring rows may belong to different farms and
        // each must go to its own connection.
        clsConexionBD& con = granjas.fActiva(farm);
        bool pesado = false;
        QVector<QVariant> fila;
        if (!con.fPrimeraFila(S("SELECT Cod FROM Pesadas WHERE CodAnimal = ?"), {animal}, fila, pesado)) {
            error = con.fUltimaDescripcion();
            return false;
        }
        clsPesadas p;
        QString lote = e.mLote.trimmed();
        bool ok = false, existe = false;
        // inside the unit an insert leaves its error to this save: `error` below tells it
        clsAvisos avisos;
        // An animal with no weighing yet gets one described as "Primera Pesada", with its lot
        // passed on as it is, even empty.
        if (!pesado) {
            ok = p.pInsertaPesada(farm, animal, fecha, k, S("Primera Pesada"), lote, avisos);
        } else {
            // Set before the lookup, so that the search and the write use the same lot. Saving
            // twice for one animal, day and lot then changes the existing weighing instead of
            // adding another.
            if (lote.isEmpty()) lote = S("NO");
            if (!con.fPrimeraFila(S("SELECT Cod FROM Pesadas WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ? AND Lote = ?"),
                                  {farm, animal, dia, lote}, fila, existe)) {
                error = con.fUltimaDescripcion();
                return false;
            }
            ok = existe ? p.pModificaPesada(farm, animal, fecha, k, QString(), lote)
                        : p.pInsertaPesada(farm, animal, fecha, k, QString(), lote, avisos);
        }
        if (!ok) {
            // an insert refused without a database error drew no code: every code is in use
            error = existe ? con.fUltimaDescripcion() : clsPesadas::fErrorCodPesada(con);
            if (error.isEmpty()) error = S("Ocurrió un error en la captura de pesos ") + animal;
            // Stops at the first failure; weighings already written in this call are left to the
            // unit of work, which fEscribeEnGranjas does not confirm.
            return false;
        }
    }
    return true;
}

bool fGrabaPesadasIndividuales(const QVector<clsPesadas>& elementos, const QVector<double>& kilos, const QString& fecha,
                               QString& error, clsAvisos& avisos) {
    error.clear();
    // Only farms with some weight other than 0 take part. If all the weights are 0 the list stays
    // empty, and the result is true with nothing written.
    QStringList farms;
    for (int i = 0; i < elementos.size(); ++i)
        if (kilos.value(i) != 0) {
            const QString g = elementos[i].mIdExp.trimmed();
            if (!farms.contains(g)) farms << g;
        }
    return fEscribeEnGranjas(
        farms,
        [&](clsGranjasUnidad& granjas, QString& e) { return fEscribePesadasIndividuales(granjas, elementos, kilos, fecha, e); },
        error, avisos);
}

bool fEscribeEnGranjas(const QStringList& farms, const std::function<bool(clsGranjasUnidad&, QString&)>& escribe,
                       QString& error, clsAvisos& avisos, const std::function<void()>& antesDeConfirmar) {
    error.clear();
    if (farms.isEmpty()) return true;
    clsGranjasUnidad granjas;
    // A failed preparation returns with error empty; avisos is the only output it was given.
    if (!granjas.fPrepara(farms, avisos)) return false;
    // Declared after granjas, so it is destroyed first, while the connection it works on still
    // exists. Every return before fConfirma leaves the unit unconfirmed.
    UnidadTrabajo unidad(granjas.fPropia());
    if (!unidad.fValida()) {
        error = granjas.fPropia().fUltimaDescripcion();
        return false;
    }
    const bool ok = escribe(granjas, error);
    // Back to the working farm after a failure as well as a success, since the writer may have
    // left another farm active.
    granjas.fActiva(fFarm());
    if (!ok) {
        if (error.isEmpty()) error = granjas.fPropia().fUltimaDescripcion();
        return false;
    }
    // Runs once the writer has succeeded but before the confirmation, which can still fail; it
    // must not assume that the data is already final.
    if (antesDeConfirmar) antesDeConfirmar();
    if (!unidad.fConfirma()) {
        error = granjas.fPropia().fUltimaDescripcion();
        return false;
    }
    return true;
}
