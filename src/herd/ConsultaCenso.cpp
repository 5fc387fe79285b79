/*
 * Queries, changes, prints and summarises the census of the working farm. One column list,
 * fGridCenso, serves both the SELECT that pDameSQLCenso builds and the reading in fLeeGridCenso,
 * which matches them by position. Bulk changes are described by the table kCambios: a value is
 * validated first, then written to the history, the census and sometimes the dams' table inside
 * one unit of work that is confirmed at the end or not at all. The printing helpers turn an
 * order's number into report fields, and the summaries reuse the conditions of the census query.
 */
#include "herd/ConsultaCenso.h"

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/FilasGrid.h"
#include "framework/MediaDia.h"
#include "book/ServiciosLibro.h"
#include "framework/TextosRepetidos.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "reports/clsCrystal11.h"
#include "schema/LineaAnimal.h"
#include "platform/TextoFuente.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// The FROM of the census query with its catalogues (one row per animal: the weaning dates are
// asked through their own subquery, pCondicionesCenso).
QString fDesdeCenso() {
    // The left joins keep an animal whose breed, origin, cause or pen is missing from its
    // catalogue. The text ends inside the WHERE, so whatever is appended must start with AND, and
    // the farm must be the first bound value.
    return S(" FROM Ganado LEFT JOIN Razas ON Razas.Codigo = Ganado.Raza"
             " LEFT JOIN Procedencias ON Procedencias.Codigo = Ganado.Procedencia"
             " LEFT JOIN Causas ON Causas.Codigo = Ganado.CausaAlt"
             " LEFT JOIN Lotes ON Lotes.Codigo = Ganado.NumLote WHERE Ganado.IdExp = ?");
}

// ---- the changeable fields ----
struct CambioCenso {
    // The label shown to the user, then the column that holds the same datum in Ganado, in
    // HistGana and in CabMadres; the names can differ, as Macho in the census is Sexo in the other
    // two.
    const char* entrada;
    const char* ganado;
    const char* historico;
    const char* madres;       // "" not written
    const char* maestro;      // the value must be a code of this table ("" none)
    const char* ayuda;        // lookup list of the value ("" none)
    const char* tablaAyuda;
    enum Clase { Texto, Fecha, Sexo } clase;
};
// The position in this table is the `entrada` that the functions below receive, so a new row in
// the middle shifts the ones after it. Column and table names are pasted into the SQL text and
// must stay constants here; the user's value is always bound. The last two rows offer a lookup
// list but name no master, so their value is not checked against it.
const CambioCenso kCambios[] = {
    {"ClavControl", "ClavControl", "ClavControl", "", "Claves", "Select * From Claves", "Claves", CambioCenso::Texto},
    {"Raza", "Raza", "Raza", "Raza", "Razas", "Select * From Razas", "Razas", CambioCenso::Texto},
    {"GuiaAlta", "GuiaAlta", "GuiaAlta", "DSOA", "", "", "", CambioCenso::Texto},
    {"CausaAlt", "CausaAlt", "CausaAlta", "", "Causas", "Select * From Causas", "Causas", CambioCenso::Texto},
    {"Procedencia", "Procedencia", "Procedencia", "Procedencia", "Procedencias", "Select * From Procedencias",
     "Procedencias", CambioCenso::Texto},
    {"Observa", "Observa", "Observa", "Observaciones", "", "", "", CambioCenso::Texto},
    {"Corral", "NumLote", "NumLote", "Lote", "Lotes", "Select * From Lotes", "Lotes", CambioCenso::Texto},
    {"Fecha Corral", "FechaLote", "FechaLote", "", "", "", "", CambioCenso::Fecha},
    {"Sexo", "Macho", "Sexo", "Sexo", "", "", "", CambioCenso::Sexo},
    {"FechaAlt", "FechaAlt", "FechaAlta", "FecAlta", "", "", "", CambioCenso::Fecha},
    {"Nº de Lote", "SerieLote", "SerieLote", "SerieLote", "", "", "", CambioCenso::Texto},
    {"Raza de Trabajo", "RazaTrabajo", "RazaTrabajo", "RazaTrabajo", "", "Select * From RazaTra", "RazaTra",
     CambioCenso::Texto},
    {"Tipo de Animal", "TipoAnimal", "TipoAnimal", "TipoAnimal", "", "Select * From TipoAnimal", "TipoAnimal",
     CambioCenso::Texto},
};
constexpr int kNumCambios = int(sizeof(kCambios) / sizeof(kCambios[0]));
// Must stay the position of the "FechaAlt" row, counted from 0: that change needs an extra
// statement in fModificaCenso.
constexpr int kCambioFechaAlta = 9;

// Runs parallel to the list in fCamposOrdenCenso: position 0, "Corral", sorts by NumLote there.
// Both must change together.
const QStringList kOrdenes = {S("Corral"), S("Fecha de Alta"), S("Codigo"), S("F. Nacimiento"), S("Edad"),
                              S("Nº Abreviado"), S("Nº Hoja"), S("Nº de Lote"), S("Guía de Alta")};
}  // namespace

// ---- the query ----

bool fFiltraDestete(const clsFiltroCenso& f) { return f.desteteDesde.isValid() && f.desteteHasta.isValid(); }

// The weaning range applies when both of its ends are valid; a single date is ignored. The upper
// end is compared as earlier than the following day, so with an end of 31/03 a weaning at 17:00
// that day still counts.
void pCondicionesCenso(const clsFiltroCenso& f, clsCondicionesConsulta& c) {
    // Set before the conditions are added, so that they find the query's reference day in place.
    c.mHoy = f.hoy;
    pCondicionesAnimal(f, kColumnasCenso, c);
    // A calf may stand under two dams (two calf lines): it is one animal of the census, shown
    // and counted once when either line's weaning date lies in the range.
    if (fFiltraDestete(f))
        c.pCondicion(S(" EXISTS (SELECT 1 FROM LinMadres WHERE LinMadres.CodHijo = Ganado.Codigo"
                       " AND LinMadres.IdExp = Ganado.IdExp AND LinMadres.FecDestete >= ?"
                       " AND LinMadres.FecDestete < ?) "),
                     {f.desteteDesde, f.desteteHasta.addDays(1)});
    c.pContiene(S("Ganado.Observa"), f.observa);
}

// Built on the first call and kept. The copy leaves out the last entry of kGridCenso, the animal's
// additional columns go in at that point, and the entry at Propias - 1 closes the list. The
// positions must agree with the cell numbers of CeldaCenso, which the reading compares against.
const QVector<clsColumnaGridCenso>& fGridCenso() {
    static const QVector<clsColumnaGridCenso> columnas = [] {
        QVector<clsColumnaGridCenso> c(std::begin(kGridCenso), std::end(kGridCenso) - 1);
        for (const clsColumnaAnimal& a : fColumnasAnimalGrid()) {
            // Dates are read as days, doubles and integers as numbers, and any other type as text.
            const CeldaLectura lectura = a.tipo == TipoJet::Fecha                               ? CeldaLectura::Dia
                                         : a.tipo == TipoJet::Doble || a.tipo == TipoJet::Entero ? CeldaLectura::Numero
                                                                                                 : CeldaLectura::Texto;
            c.append({a.titulo, a.ancho, true, lectura, a.censo});
        }
        c.append(kGridCenso[CeldaCenso::Propias - 1]);
        return c;
    }();
    return columnas;
}

// Columns follow the order of fGridCenso, and an entry without a database column adds nothing to
// the SELECT. fLeeGridCenso repeats that same count, so a change to what is skipped here must be
// made there too.
void pDameSQLCenso(const clsFiltroCenso& filtro, QString& sql, QVariantList& valores) {
    const clsConexionBD& con = gConFiches();
    const QString condiciones =
        fUneCondicionesGanado([&](clsCondicionesConsulta& c) { pCondicionesCenso(filtro, c); }, valores);
    QStringList columnas;
    for (const clsColumnaGridCenso& c : fGridCenso()) {
        if (!c.columna) continue;
        const QString columna = S("Ganado.") + S(c.columna);
        // A column with a catalogue comes back as one text, the code, a blank and the catalogue's
        // expression.
        columnas << (c.catalogo ? fConcatenaSQL(con, {columna, S("' '"), S(c.catalogo)}) : columna);
    }
    sql = S("SELECT ") + columnas.join(S(", ")) + fDesdeCenso() + condiciones;
}

bool fLeeGridCenso(const QString& sql, const QVariantList& valores, const QDate& hoy, clsModeloReport& modelo,
                   int& leidas, QString& error, const std::function<void(int, int)>& progreso) {
    const QString macho = S("MACHO"), hembra = S("HEMBRA"), baja = S(".");
    // each cell's column of the query's row, once
    struct clsLectura {
        int celda, columna;
        CeldaLectura lectura;
    };
    QVector<clsLectura> lecturas;
    int columna = 0;
    const QVector<clsColumnaGridCenso>& grid = fGridCenso();
    for (int celda = 0; celda < int(grid.size()); ++celda) {
        const clsColumnaGridCenso& c = grid[celda];
        // Works out where each cell finds its value. The query's column advances just for entries
        // that have one: if the second of three entries has none, the third cell reads query
        // column 1, not 2. A cell without a column gets -1, which its kind of reading must not
        // use, and a mark cell is left out of the reading.
        if (c.lectura != CeldaLectura::Marca) lecturas.append({celda, c.columna ? columna : -1, c.lectura});
        if (c.columna) ++columna;
    }
    // the texts that repeat down the rows are made once: the days, the ages, the sheet numbers
    clsTextosRepetidos textos;
    return fLeeFilasGrid(gConFiches(), sql, valores, modelo, CeldaCenso::fTotal(), CeldaCenso::Marca, false, leidas, error,
                         progreso, [&](const clsLectorFilas& q, const clsModeloReport::Celdas& fila) {
        // a text cell's text is its value's
        QDate nacido, alta;
        // Both dates start invalid on each row, so one animal's dates never carry over to the
        // next. The age cell uses them, and must therefore come after the two date cells in the
        // grid.
        for (const clsLectura& l : lecturas) {
            const int i = l.columna;
            switch (l.lectura) {
            case CeldaLectura::Codigo: fila.pValor(l.celda, q.fTexto(i)); break;
            case CeldaLectura::Texto: fila.pValor(l.celda, q.fTextoComun(i)); break;
            case CeldaLectura::Dia: {
                const QDate d = textos.fPonDia(fila, l.celda, q.fFecha(i));
                if (l.celda == CeldaCenso::FechaNac) nacido = d;
                else if (l.celda == CeldaCenso::FechaAlta) alta = d;
                break;
            }
            case CeldaLectura::Sexo:
                // A null sex stays blank, "H" is shown as HEMBRA and any other value as MACHO.
                fila.pValor(l.celda, q.fNulo(i) ? QString()
                                                 : (q.fTextoComun(i).trimmed() == QLatin1String("H") ? hembra : macho));
                break;
            case CeldaLectura::Edad:
                // The age is counted in months from birth to the day of the query. The entry date
                // takes no part in the sum, but without it, or without a birth date, the age is 0.
                textos.pPonEntero(fila, l.celda, nacido.isValid() && alta.isValid() ? fMeses(nacido, hoy) : 0);
                break;
            case CeldaLectura::Numero:
                // A null number leaves its cell unset, so it is not mistaken for a real 0.
                if (!q.fNulo(i)) textos.pPonNumero(fila, l.celda, q.fNumero(i));
                break;
            case CeldaLectura::Baja:
                // Whatever the column holds, the cell shows just a dot when it is not blank.
                fila.pValor(l.celda, q.fTextoComun(i).trimmed().isEmpty() ? QString() : baja);
                break;
            case CeldaLectura::Marca: break;
            }
        }
    });
}

// ---- bulk modification ----

QStringList fEntradasCambioCenso() {
    QStringList r;
    for (const CambioCenso& c : kCambios) r << S(c.entrada);
    return r;
}

QString fAyudaCambioCenso(int entrada, QString& tabla) {
    tabla.clear();
    // An entry out of range has neither list nor table; both come back empty.
    if (entrada < 0 || entrada >= kNumCambios) return QString();
    tabla = S(kCambios[entrada].tablaAyuda);
    return S(kCambios[entrada].ayuda);
}

bool fValidaCambioCenso(int entrada, QString& valor, QString& mensaje) {
    // The caller's text itself is changed to capitals, also when the entry is out of range; that
    // case returns true here and is refused by fModificaCenso.
    valor = valor.toUpper();
    if (entrada < 0 || entrada >= kNumCambios) return true;
    const CambioCenso& c = kCambios[entrada];
    // The date flag is passed twice on purpose: the second one makes an empty date mean today for
    // this census change.
    return fValidaValorCambio(c.clase == CambioCenso::Fecha, c.clase == CambioCenso::Fecha,
                              c.clase == CambioCenso::Sexo, S(c.maestro), valor, mensaje);
}

bool fValidaValorCambio(bool fecha, bool hoySiVacia, bool sexo, const QString& maestro, QString& valor,
                        QString& mensaje) {
    if (fecha) {
        // Written back into the caller's text, so the date that was checked is also the one that
        // will be saved.
        if (hoySiVacia && valor.trimmed().isEmpty()) valor = QDate::currentDate().toString(S("dd/MM/yyyy"));
        bool bien = false;
        pValidaFecha(valor, bien);
        // The text must pass both the validation and the conversion to a date, since the
        // conversion is what fValorCambioMasivo later binds.
        if (!bien || !fFechaDeTexto(valor).isValid()) {
            mensaje = S("Formato de Fecha Incorrecto");
            return false;
        }
        return true;
    }
    // only "M" and "H" for the sex
    if (sexo && valor.trimmed() != S("M") && valor.trimmed() != S("H")) {
        mensaje = S("Codigo Incorrecto");
        return false;
    }
    // With a master, an empty value is looked up like any other and refused unless such a code
    // exists. The table's name goes into the SQL as text, so it must come from a constant; the
    // code is bound.
    if (!maestro.isEmpty() &&
        !gConTablas().fExiste(S("SELECT Codigo FROM ") + maestro + S(" WHERE Codigo = ?"), {valor.trimmed()})) {
        mensaje = S("Codigo Incorrecto");
        return false;
    }
    return true;
}

bool fModificaCenso(int entrada, const QString& valor, const QStringList& codigos, bool& cuentaFallida, QString& error,
                    const std::function<void(int)>& progreso) {
    // Both outputs are cleared first. For an entry out of range the result is false with an empty
    // error, so the caller gets no text to show.
    cuentaFallida = false;
    error.clear();
    if (entrada < 0 || entrada >= kNumCambios) return false;
    const CambioCenso& c = kCambios[entrada];
    const QVariant v = fValorCambioMasivo(c.clase == CambioCenso::Fecha, c.clase == CambioCenso::Sexo, valor);
    // The lines of the animal's current stay: those of its census entry date.
    const QString estancia =
        S(" WHERE Codigo = ? AND IdExp = ? AND FechaAlta = (SELECT FechaAlt FROM Ganado WHERE Codigo = ? AND IdExp = ?)");
    // The stay condition takes code and farm twice, once for the history line and once for the
    // subquery on the census; hence the five values of these two statements.
    const QString historico = S("UPDATE HistGana SET ") + S(c.historico) + S(" = ?") + estancia;
    // Used for a change of entry date alone: the entry line, 'A', carries that date in Fecha as
    // well as in FechaAlta.
    const QString fechaEntrada = S("UPDATE HistGana SET Fecha = ?") + estancia + S(" AND Alta_Baja = 'A'");
    const QString censo = S("UPDATE Ganado SET ") + S(c.ganado) + S(" = ? WHERE Codigo = ? AND IdExp = ?");
    const QString madres = *c.madres ? S("UPDATE CabMadres SET ") + S(c.madres) + S(" = ? WHERE Codigo = ? AND IdExp = ?")
                                     : QString();
    return fEjecutaCambioMasivo(
        int(codigos.size()), c.clase == CambioCenso::Sexo,
        [&](clsConexionBD& con, const QString& farm, int i) {
            const QString& codigo = codigos[i];
            // the history first: its stay is found through the census entry date before it changes
            if (entrada == kCambioFechaAlta && !con.fSentencia(fechaEntrada, {v, codigo, farm, codigo, farm}))
                return false;
            // By now Fecha is done, and it had to be: this statement may change
            // HistGana.FechaAlta, after which the stay would no longer match. Moving an entry from
            // 01/03 to 05/03 thus goes Fecha, FechaAlta, and last Ganado.FechaAlt, on which the
            // other two rely to find 01/03. The first statement that fails stops the rest.
            return con.fSentencia(historico, {v, codigo, farm, codigo, farm}) &&
                   con.fSentencia(censo, {v, codigo, farm}) &&
                   (madres.isEmpty() || con.fSentencia(madres, {v, codigo, farm}));
        },
        cuentaFallida, error, progreso);
}

// Expects a value already validated: an unreadable date would become an invalid one here. Dates
// and sexes are trimmed; other texts are put in capitals but keep their blanks.
QVariant fValorCambioMasivo(bool fecha, bool sexo, const QString& valor) {
    return fecha ? QVariant(fFechaDeTexto(valor.trimmed()))
           : sexo ? QVariant(valor.trimmed().toUpper())
                  : QVariant(valor.toUpper());
}

// Runs `linea` once for each index from 0 to total - 1 in a single unit of work, so the change
// holds for the whole list or for none of it. `linea` returns false when a statement fails.
bool fEjecutaCambioMasivo(int total, bool sexo,
                          const std::function<bool(clsConexionBD& con, const QString& farm, int i)>& linea,
                          bool& cuentaFallida, QString& error, const std::function<void(int)>& progreso) {
    clsConexionBD& con = gConFiches();
    const QString farm = fFarm();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        error = con.fUltimaDescripcion();
        return false;
    }
    int hechas = 0;
    for (; hechas < total; ++hechas) {
        // Leaving the loop early keeps hechas below total, which is how the failure is recognised
        // after it.
        if (!linea(con, farm, hechas)) break;
        if (progreso) progreso(hechas + 1);
    }
    if (hechas < total) {
        // Returns without confirming the unit, so the lines already written are not kept. The
        // database's text is taken before the unit is destroyed.
        error = con.fUltimaDescripcion();
        return false;
    }
    // With an empty list the loop does nothing and the unit is still closed normally, including
    // the recount after a change of sex.
    return fCierraCambioMasivo(unidad, con, farm, sexo, cuentaFallida, error);
}

bool fCierraCambioMasivo(UnidadTrabajo& unidad, clsConexionBD& con, const QString& farm, bool sexo,
                         bool& cuentaFallida, QString& error) {
    // A change of sex alters the farm's counts, so they are redone inside the same unit: sexes and
    // counts are confirmed together or not at all.
    if (sexo) {
        QString mensaje, texto;
        if (!fRecuentaExplotacion(con, farm, mensaje, texto)) {
            // The kind of failure is told by comparing the message's text, so the wording here
            // must stay equal to the one fRecuentaExplotacion gives. On a match the detailed text
            // is returned as the error, otherwise the message itself. cuentaFallida is not touched
            // on other paths, so the caller must start it at false.
            cuentaFallida = mensaje == S("Error en fichero de Ganado");
            error = cuentaFallida ? texto : mensaje;
            return false;
        }
    }
    if (!unidad.fConfirma()) {
        error = con.fUltimaDescripcion();
        return false;
    }
    return true;
}

// ---- printing ----

void pCreaTempCensoGana(const QString& tabla, bool& ok, const QStringList& codigos, QString* error) {
    // One text column, with one row per code in the order given; a code that comes twice gives two
    // rows.
    static const clsCampoTrabajo campos[] = {{"Codigo", TipoJet::Texto, 20}};
    QVector<QVector<QVariant>> filas;
    filas.reserve(codigos.size());
    for (const QString& c : codigos) filas.append({c});
    pLlenaTablaTemp(tabla, ok, campos, 1, filas, error);
}

void pLlenaTablaTemp(const QString& tabla, bool& ok, const clsCampoTrabajo* campos, int n,
                     const QVector<QVector<QVariant>>& filas, QString* error) {
    QString e;
    if (!fLlenaTablaTrabajo(tabla, campos, n, filas, e)) {
        // ok is only ever lowered, never set to true, so the caller must start it at true and can
        // chain several fills before looking at it.
        ok = false;
        if (error) *error = e;
    }
}

QStringList fOrdenesCenso() { return kOrdenes; }

QStringList fCamposOrdenCenso(int orden) {
    // One row per entry of kOrdenes, in the same order. A leading @ marks a formula of the report
    // instead of a column of the table.
    static const tOrdenListado ordenes[] = {
        {"NumLote", "FechaAlt", "Codigo"}, {"FechaAlt", "Codigo"},     {"Codigo", "FechaAlt"},
        {"FechaNac", "FechaAlt", "Codigo"}, {"@Edad", "Codigo"},        {"NumAbre", "Codigo"},
        {"NumHojCens", "Codigo", "FechaAlt"}, {"SerieLote", "Codigo"}, {"GuiaAlta", "Codigo", "FechaAlt"}};
    return fCamposOrdenListado("Ganado", ordenes, orden);
}

QStringList fCamposOrdenListado(const char* tabla, std::span<const tOrdenListado> ordenes, int orden) {
    // An order out of range, negative included, falls back to the order by code, so kOrdenCodigo
    // must be a valid position in whatever list is passed.
    const tOrdenListado& elegido = ordenes[orden >= 0 && orden < int(ordenes.size()) ? orden : kOrdenCodigo];
    QStringList r;
    // Unused places of an order are null and skipped. For the census, order 4 gives {@Edad} and
    // {Ganado.Codigo}.
    for (const char* campo : elegido)
        if (campo) r << (*campo == '@' ? S("{%1}").arg(S(campo)) : S("{%1.%2}").arg(S(tabla), S(campo)));
    return r;
}

bool fImprimeCenso(bool codigosBarras, int orden, const QString& titulo, bool graficos, QString& error,
                   const QString& rutaExporta) {
    // The names and the values of the report's fields pair up by position: Titulo2 is sent empty
    // and Graficos as "S" or "N". The listing is limited by farm alone, not by the filter of the
    // census query.
    return fImprimeListadoGanado(
        codigosBarras ? S("\\LCenActuCodB_C.RPT") : S("\\LCenActu_C.RPT"), S("Ganado"), fCamposOrdenCenso(orden),
        (S("{Ganado.IdExp} = ") + fEntreComillas(fFarm())).trimmed(),
        {S("Explotacion"), S("Titulo2"), S("Titulo"), S("Graficos")},
        {gConfiguracion().NombreExplotacion.trimmed(), QString(), titulo, graficos ? S("S") : S("N")}, error,
        rutaExporta);
}

bool fImprimeListadoGanado(const QString& listado, const QString& tabla, const QStringList& campos,
                           const QString& formula, const QStringList& nombres, const QVariantList& valores,
                           QString& error, const QString& rutaExporta) {
    clsCrystal11 informe;
    // The name of the listing must bring its own leading backslash, as the folder is joined to it
    // directly.
    informe.mListado = fCarpetaPrograma().trimmed() + listado;
    informe.pExportaPDF(rutaExporta);
    QStringList tablas;
    QVector<int> sentidos;
    // The report takes three parallel lists, so the table and the direction are repeated for each
    // sort field.
    for (int i = 0; i < campos.size(); ++i) {
        tablas << tabla;
        sentidos << 0;
    }
    informe.mFormula = formula;
    return informe.fnCRView(nombres, valores, error, tablas, campos, sentidos);
}

// ---- summaries ----

void pDameSQLSexoRaza(const clsFiltroCenso& filtro, QString& sql, QVariantList& valores) {
    const clsConexionBD& con = gConFiches();
    // The conditions are those of the census query, so the summary counts the same animals as the
    // grid. The text is left without GROUP BY, which fCuentaSexoRaza adds after its own condition.
    const QString condiciones =
        fUneCondicionesGanado([&](clsCondicionesConsulta& c) { pCondicionesCenso(filtro, c); }, valores);
    // every animal counts: a breed missing from Razas shows its code alone
    sql = S("SELECT Ganado.Macho, ") +
          fConcatenaSQL(con, {S("Ganado.Raza"), S("' '"), S("COALESCE(Razas.Nombre, '')")}) +
          S(", COUNT(*)") + fDesdeCenso() + condiciones;
}

// The breed's name is grouped along with its code because the SELECT uses both outside the count.
QString fGrupoSexoRaza() { return S(" GROUP BY Ganado.Macho, Ganado.Raza, Razas.Nombre ORDER BY Ganado.Raza"); }

bool fCuentaSexoRaza(const QString& criterio, const QVariantList& valores, const QString& sexo,
                     QVector<clsCuentaSexoRaza>& filas, QString& error) {
    clsConexionBD& con = gConFiches();
    QString sql = criterio;
    QVariantList v = valores;
    // The condition on sex has to go in before the grouping, and its value last, after those of
    // the criterion. An empty sex counts both.
    if (!sexo.isEmpty()) {
        sql += S(" AND Ganado.Macho = ?");
        v << sexo;
    }
    sql += fGrupoSexoRaza();
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!con.fDameMatriz(sql, v, m, n)) {
        // The read also returns false when it finds no row; an error number of 0 tells that case
        // from a real failure.
        if (con.fUltimoError() == 0) return true;  // no row: no group for that sex
        error = con.fUltimaDescripcion();
        return false;
    }
    int total = 0;
    // A first pass adds up the total, because each row's group heading already carries it: breeds
    // with 3 and 4 males both get "MACHOS   7". The total covers the rows of this call, so it is
    // that of one sex when a sex was asked for.
    for (const auto& f : m) total += f.value(2).toInt();
    for (const auto& f : m) {
        clsCuentaSexoRaza r;
        r.grupo = (f.value(0).toString().trimmed() == S("M") ? S("MACHOS   ") : S("HEMBRAS   ")) + QString::number(total);
        r.raza = f.value(1).toString().trimmed();
        r.cantidad = f.value(2).toInt();
        // Rows are added to what the list already holds, so separate calls for each sex can fill
        // one list.
        filas.append(r);
    }
    return true;
}

bool fMediaAnimalesDia(const QDate& desde, const QDate& hasta, double& media, QString& error,
                       const std::function<void(int, int)>& progreso) {
    // The day as a whole: an entry made at any time of it counts that day.
    static constexpr clsCuentaDia kCuentas[] = {
        {"SELECT COUNT(*) FROM Ganado WHERE FechaAlt < ?", false},
        {"SELECT COUNT(*) FROM HistGana WHERE FechaAlta < ? AND FechaBaja >= ? AND Alta_Baja = 'B'", true}};
    // An animal present on a past day is now either still in the census or, if it has left, in an
    // exit line of the history; that is why two counts are needed. The flag is true on the query
    // that has a second date mark, the one for the exit.
    return fMediaPorDia(gConFiches(), desde, hasta, kCuentas, media, error, progreso);
}
