/*
 * Imports a census workbook in two phases. fLeeLibroCyL reads the cells through clsLector, which
 * checks them and words the error, and resolves each row's farm and breed into a tLibroCyL without
 * writing anything. fImportaLibroCyL then takes that structure farm by farm, reads which codes are
 * already stored, and inserts the absent cards and entry lines through two prepared statements
 * inside one unit of work. It does not check lengths or dates again, so it relies on the reading
 * having returned true.
 */
#include "maintenance/ImportaCensoCyL.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <memory>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "common/modConexiones.h"
#include "platform/EnlaceSqlite.h"
#include "platform/LibroCalculo.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/Esquema.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {
const QChar CR(QLatin1Char('\r'));

// Rows and columns count from 1. kUltimaFila and kColumnas bound both the load of the sheet and
// what is read from it, so reading a further column means raising kColumnas too.
constexpr int kPrimeraFila = 14;
constexpr int kUltimaFila = 1000;
constexpr int kColumnas = 12;  // A to L

// Column number to letter: 1 gives "A", 11 gives "K". It holds for single-letter columns only, up
// to 26.
QString fColumna(int c) { return QString(QChar(u'A' + c - 1)); }

// The smaller declared size of a text column in the census and the history (0: no limit).
int fTamano(const char* ganado, const char* historico) {
    // Sizes are kept for the life of the program under the pair of names, such as
    // "CausaAlt|CausaAlta", because the same few pairs are asked for again on every row.
    static QHash<QString, int> leidos;
    const QString clave = S(ganado ? ganado : "") + QLatin1Char('|') + S(historico ? historico : "");
    if (const auto i = leidos.constFind(clave); i != leidos.constEnd()) return *i;
    int r = 0;
    for (const auto& [tabla, columna] : {std::pair{"Ganado", ganado}, std::pair{"HistGana", historico}}) {
        if (!columna) continue;
        const clsTablaDecl* t = fTablaDeclarada(S(tabla));
        const clsColumnaDecl* c = t ? t->fColumna(S(columna)) : nullptr;
        // r stays 0 until a first limit is found, then only goes down: sizes 20 and 15 give 15. A
        // column that is undeclared, not text or without a size sets no limit.
        if (c && c->tipo == TipoCampo::Texto && c->tamano > 0 && (r == 0 || c->tamano < r)) r = c->tamano;
    }
    leidos.insert(clave, r);
    return r;
}

// Reads cells of one sheet and words the error when one is unfit. It holds references only, so the
// workbook and the error must outlive it. Its checks return false with the error already filled,
// which lets callers chain them with || and stop at the first bad cell.
struct clsLector {
    const clsLibroCalculo& libro;
    tErrorCyL& error;

    QString fTexto(int f, int c) const { return libro.fTexto(f, c); }
    // Always returns false, so a check can fill the error and fail in one statement. Row 3, column
    // 2 reads "El dato de la fila 3, columna B, ...".
    bool fFalla(int f, int c, const QString& que) const {
        error.mensaje = S("El dato de la fila %1, columna %2, %3").arg(f).arg(fColumna(c), que);
        error.texto = S("No se ha importado nada");
        error.titulo = S("ERROR");
        return false;
    }
    // A text that must fit the columns it goes into.
    bool fCabe(int f, int c, const QString& valor, int tamano) const {
        // A text exactly as long as the limit passes; a limit of 0 means that no size was
        // declared.
        if (tamano > 0 && valor.size() > tamano)
            return fFalla(f, c, S("tiene más de %1 caracteres").arg(tamano));
        return true;
    }
    // The text is kept as the cell gives it, blanks included, and those blanks count towards the
    // length.
    bool fTextoCabe(int f, int c, QString& valor, const char* ganado, const char* historico) const {
        valor = fTexto(f, c);
        return fCabe(f, c, valor, fTamano(ganado, historico));
    }
    // A date: a date cell, or a text that reads as one.
    bool fFecha(int f, int c, QDate& fecha, bool obligada) const {
        const QVariant v = libro.fCelda(f, c);
        // Cleared first, so an optional blank cell leaves an invalid date, which fFechaBD later
        // turns into NULL.
        fecha = QDate();
        if (v.typeId() == QMetaType::QDate) fecha = v.toDate();
        else if (v.typeId() == QMetaType::QDateTime) fecha = v.toDateTime().date();
        else if (v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty()) {
            QString t = v.toString().trimmed();
            bool ok = false;
            pValidaFecha(t, ok);
            if (ok) fecha = QDate::fromString(t, S("dd/MM/yyyy"));
        } else if (!v.isValid() || v.toString().trimmed().isEmpty()) {
            // A blank cell is accepted only when the date is optional; a required one falls
            // through to the error below. So does a plain number cell, which matches none of these
            // branches.
            if (!obligada) return true;
        }
        if (!fecha.isValid()) return fFalla(f, c, S("no es una fecha válida"));
        return true;
    }
    // A blank cell counts as 0 and is no error, so the header's price and weight may be left
    // empty. Numeric cells are taken directly and texts go through fNumeroTecleado.
    bool fNumero(int f, int c, double& numero) const {
        const QVariant v = libro.fCelda(f, c);
        numero = 0;
        if (!v.isValid()) return true;
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            numero = v.toDouble();
            return true;
        }
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return true;
        if (!fNumeroTecleado(t, numero)) return fFalla(f, c, S("no es un número"));
        return true;
    }
};

bool fError(tErrorCyL& e, const QString& mensaje, const QString& texto, const QString& titulo) {
    e.mensaje = mensaje;
    e.texto = texto;
    e.titulo = titulo;
    return false;
}

// The codes of `filas` that the farm's table holds (upper case: codes compare without regard to
// case), read in blocks of codes.
bool fCodigosPresentes(clsConexionBD& con, const QString& tabla, const QString& idExp,
                       const QVector<const tFilaCyL*>& filas, QSet<QString>& presentes) {
    // Each statement binds at most 401 values, the farm and 400 codes, however many rows there
    // are: 987 rows are read as 400, 400 and 187. Codes are added to `presentes`, which is not
    // emptied here.
    constexpr int kBloque = 400;
    for (int i = 0; i < filas.size(); i += kBloque) {
        const int n = int(qMin<qsizetype>(kBloque, filas.size() - i));
        QVariantList valores{idExp};
        for (int j = 0; j < n; ++j) valores << filas[i + j]->codigo;
        QStringList marcas(n, S("?"));
        if (!con.fLeeFilas(S("SELECT Codigo FROM ") + tabla + S(" WHERE IdExp = ? AND Codigo IN (") +
                               marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                           valores, [&](const clsFilaLeida& f) {
                               presentes.insert(f.fTexto(0).toUpper());
                               return true;
                           }))
            return false;
    }
    return true;
}

// An insert statement kept prepared on the connection for a farm's rows: on the embedded
// back-end its statement, asked for again only when the connection's cache changed, the values
// bound straight into it (as the data layer's bulk inserts do).
struct clsInsercion {
    QString sql;
    sqlite3_stmt* stmt = nullptr;
    quint64 generacion = 0;

    bool fInserta(clsConexionBD& con, const QVariantList& valores, QString& error) {
        if (con.fMotor() != MotorBD::SQLite) {
            if (con.fSentencia(sql, valores)) return true;
            error = con.fUltimaDescripcion();
            return false;
        }
        // The generation tells whether the statement held still belongs to the connection's cache.
        // Using the old pointer after the cache changed could touch a finalized statement.
        if (!stmt || generacion != con.fGeneracionSentencias()) stmt = con.fSentenciaSqlite(sql, generacion);
        if (!stmt) {
            error = con.fUltimaDescripcion();
            return false;
        }
        bool enlazado = true;
        // SQLite numbers its parameters from 1, hence i + 1. The first value that cannot be bound
        // ends the loop, and the insert is then not executed.
        for (int i = 0; i < valores.size() && enlazado; ++i) enlazado = fEnlazaSqlite(stmt, i + 1, valores[i]);
        const int rc = enlazado ? sqlite3_step(stmt) : sqlite3_errcode(sqlite3_db_handle(stmt));
        // The error is taken before the reset below, while the statement and its connection still
        // hold the result of this step.
        if (rc != SQLITE_DONE) error = fErrorDeSqlite(stmt, rc).databaseText();
        // A statement that has been stepped must be reset before it can be bound again. Clearing
        // the bindings keeps one row's values from reaching the next.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    }
};

// A date is stored as that day at midnight; an invalid one, such as a blank birth date, is stored
// as NULL.
QVariant fFechaBD(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }
// The census card of a workbook's animal: the values bound in this order, the census sheet 1, the
// rest empty.
const QString& fSqlCenso() {
    static const QString sql = [] {
        clsCopiaAnimal c = clsCopiaAnimal::fVacia(TablaAnimal::Censo);
        // The value list in fImportaLibroCyL must follow these names one for one. SerieLote comes
        // before Granja here but after it in fSqlLibro, so the two lists cannot be copied from
        // each other.
        for (const char* propia : {"Codigo", "NumAbre", "FechaNac", "Macho", "Raza", "FechaAlt", "Procedencia", "CausaAlt",
                                   "GuiaAlta", "NumLote", "CodMadre", "PesoCompra", "TotalPeso", "PrecioCompra", "TotalImpor",
                                   "NumLidia", "IdExp", "ExplotaOrigen", "ExplotaNacimiento", "RazaTrabajo", "TipoAnimal",
                                   "SerieLote", "Granja"})
            c.fPon(S(propia), S("?"));
        c.fPon(S("NumHojCens"), S("1")).fPon(S("Provisional"), S("'A'"));
        return S("INSERT INTO Ganado (%1) VALUES (%2)").arg(c.fDestino(), c.fValoresMarcados());
    }();
    return sql;
}

// Its entry line in the book: the values bound in this order, the rest empty.
const QString& fSqlLibro() {
    static const QString sql = [] {
        clsCopiaAnimal c = clsCopiaAnimal::fVacia(TablaAnimal::Historico);
        for (const char* propia : {"NumHoja", "FechaAlta", "CausaAlta", "Procedencia", "GuiaAlta", "Codigo", "FecNac", "Sexo",
                                   "Raza", "NumLote", "NumRegis", "Explotacion", "Fecha", "NumAbre", "CodMadre", "PesoCompra",
                                   "TotalPeso", "PrecioCompra", "TotalImpor", "NumLidia", "IdExp", "ExplotaOrigen",
                                   "ExplotaNacimiento", "RazaTrabajo", "TipoAnimal", "Granja", "SerieLote"})
            c.fPon(S(propia), S("?"));
        // Written as literals, not bound, so they take no place in the caller's value list. The
        // zeros stand until the book is renumbered.
        for (const char* cero : {"NumUltHoj", "NumLinea", "Machos", "Hembras"}) c.fPon(S(cero), S("0"));
        c.fPon(S("Alta_Baja"), S("'A'"));
        return S("INSERT INTO HistGana (%1) VALUES (%2)").arg(c.fDestino(), c.fValoresMarcados());
    }();
    return sql;
}

}  // namespace

QString fBuscaRazaCyL(const QString& nombre, bool& correcto) {
    correcto = true;
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConTablas().fPrimeraFila(S("SELECT Codigo FROM Razas WHERE Nombre = ?"), {nombre}, fila, hay)) {
        correcto = false;
        return QString();
    }
    if (hay) return fila.value(0).toString().trimmed();
    // "0000" is given only when the breed table really holds it. Otherwise the empty result makes
    // fLeeLibroCyL pass the row over, and no card is written with a breed code that does not
    // exist.
    if (!gConTablas().fPrimeraFila(S("SELECT Codigo FROM Razas WHERE Codigo = ?"), {S("0000")}, fila, hay)) {
        correcto = false;
        return QString();
    }
    return hay ? S("0000") : QString();
}

void pBuscaExplotacionCEA(QString& nn, const QString& oficial, bool& encontrada) {
    encontrada = false;
    QVector<QVariant> fila;
    bool hay = false;
    // A failed read and an unknown code end the same way, with `encontrada` false.
    if (!gConEmpresas().fPrimeraFila(S("SELECT Id FROM Explotaciones WHERE Codigo_Oficial = ?"), {oficial}, fila, hay) ||
        !hay)
        return;
    encontrada = true;
    const QString id = fila.value(0).toString().trimmed();
    if (id.isEmpty()) return;  // a farm without its number leaves NN as it was
    bool numero = false;
    const int n = id.toInt(&numero);
    // Pads to two digits: 7 gives "07" and 12 stays "12". An Id that is not a whole number is kept
    // as text.
    nn = numero ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : id;
}

bool fLeeLibroCyL(const QString& ruta, tLibroCyL& libro, tErrorCyL& error) {
    // Both outputs start afresh, so nothing remains from an earlier workbook.
    libro = tLibroCyL();
    error = tErrorCyL();
    clsLibroCalculo::Limites limites;
    limites.filas = kUltimaFila;
    limites.columnas = kColumnas;
    QString texto;
    const std::unique_ptr<clsLibroCalculo> hoja = clsLibroCalculo::fAbre(ruta, &texto, limites);
    if (!hoja) return fError(error, texto, S("No se ha importado nada"), S("ERROR"));
    const clsLector l{*hoja, error};

    // The header sits in column B, rows 2 to 12. Only the entry date is required. The chain runs
    // down the sheet and stops at the first failure, so the topmost bad cell is the one reported.
    // Where census and history name a column differently, as with CausaAlt and CausaAlta, both
    // names are given to find the smaller size.
    tCabeceraCyL& c = libro.cabecera;
    if (!l.fTextoCabe(2, 2, c.granja, "Granja", "Granja") || !l.fFecha(3, 2, c.fechaAlta, true) ||
        !l.fTextoCabe(4, 2, c.serieLote, "SerieLote", "SerieLote") ||
        !l.fTextoCabe(5, 2, c.procedencia, "Procedencia", "Procedencia") ||
        !l.fTextoCabe(6, 2, c.causaAlta, "CausaAlt", "CausaAlta") ||
        !l.fTextoCabe(7, 2, c.guiaAlta, "GuiaAlta", "GuiaAlta") ||
        !l.fTextoCabe(8, 2, c.tipoAnimal, "TipoAnimal", "TipoAnimal") ||
        !l.fTextoCabe(9, 2, c.razaTrabajo, "RazaTrabajo", "RazaTrabajo") || !l.fNumero(10, 2, c.precio) ||
        !l.fNumero(11, 2, c.peso) || !l.fTextoCabe(12, 2, c.lote, "NumLote", "NumLote"))
        return false;

    // Each official code and each breed name is looked up once per workbook: 900 rows of one farm
    // and two breeds cost one farm search and two breed searches.
    QHash<QString, QString> explotaciones;  // official code → NN
    QHash<QString, QString> razas;          // breed name → code
    for (int f = kPrimeraFila; f <= kUltimaFila; ++f) {
        tFilaCyL r;
        r.fila = f;
        r.codigo = l.fTexto(f, 1).trimmed();
        // The code is trimmed first, so a cell with nothing but blanks also ends the list, and
        // rows below it are not read.
        if (r.codigo.isEmpty()) break;
        QString sexo;
        if (!l.fCabe(f, 1, r.codigo, fTamano("Codigo", "Codigo")) ||
            !l.fTextoCabe(f, 3, r.numLidia, "NumLidia", "NumLidia") ||
            !l.fTextoCabe(f, 4, r.codMadre, "CodMadre", "CodMadre") || !l.fFecha(f, 7, r.fechaNac, false) ||
            !l.fTextoCabe(f, 8, r.explotaNacimiento, "ExplotaNacimiento", "ExplotaNacimiento") ||
            !l.fTextoCabe(f, 9, r.explotaOrigen, "ExplotaOrigen", "ExplotaOrigen") ||
            !l.fTextoCabe(f, 12, r.guia, "GuiaAlta", "GuiaAlta"))
            return false;
        sexo = l.fTexto(f, 5);
        // Only the first letter counts, in either case: "macho" gives "M", and "v" becomes "V" and
        // then "H". A blank cell leaves the sex empty, and other letters pass as they are.
        r.sexo = sexo.left(1).toUpper();
        if (r.sexo == QLatin1String("V")) r.sexo = S("H");
        r.nombreRaza = l.fTexto(f, 6).trimmed();
        r.oficial = l.fTexto(f, 11).trimmed();

        // the farm of the official code, and its file
        if (!explotaciones.contains(r.oficial)) {
            // Empty on purpose: pBuscaExplotacionCEA leaves it untouched for a farm row without
            // its number, and the code is checked below before it is accepted.
            QString nn;
            bool encontrada = false;
            pBuscaExplotacionCEA(nn, r.oficial, encontrada);
            if (!encontrada)
                return fError(error,
                              S("Error en la búsquda de explotación") + CR +
                                  S("Select Id From Explotaciones Where Codigo_Oficial = ") + fEntreComillas(r.oficial),
                              S("El proceso se omitirá"), S("Atención"));
            const QString fichero = fRutaEnCarpeta(fCarpetaDatos(), S("Fiches") + nn + fExtensionBD());
            // A server path is not a file on disk, so the file test applies only to the embedded
            // back-end. The farm is settled before the breed, so an unknown farm stops the import
            // even on a row whose breed would have it passed over.
            if (!fCodigoExplotacionValido(nn) ||
                (!clsConexionBD::fEsRutaServidor(fichero) && !QFileInfo(fichero).isFile()))
                return fError(error, S("No se pudo conectar con la explotación ") + nn + S(" C.E.A...: ") + r.oficial,
                              S("El proceso se abortará"), S("Atención"));
            explotaciones.insert(r.oficial, nn);
        }
        r.codigoExplotacion = explotaciones.value(r.oficial);

        // the breed of the name, else "0000" when there is one
        if (!razas.contains(r.nombreRaza)) {
            bool correcto = true;
            const QString codigo = fBuscaRazaCyL(r.nombreRaza, correcto);
            if (!correcto)
                return fError(error, S("Este proceso se abortará"), gConTablas().fUltimaDescripcion(), S("ATENCIÓN"));
            razas.insert(r.nombreRaza, codigo);
        }
        r.raza = razas.value(r.nombreRaza);
        if (r.raza.isEmpty()) {
            // Keeps the sheet's own row number, so the user can find the row. The import goes on
            // without it.
            libro.sinRaza << f;
            continue;
        }
        // Added only once the breed is settled, so a farm whose rows are all passed over is not
        // listed and its file is not opened for writing.
        if (!libro.explotaciones.contains(r.codigoExplotacion)) libro.explotaciones << r.codigoExplotacion;
        libro.filas << r;
    }
    return true;
}

tResultadoCyL fImportaLibroCyL(const tLibroCyL& libro, const tAvanceCyL& avance) {
    tResultadoCyL res;
    const tCabeceraCyL& c = libro.cabecera;
    const int total = int(libro.filas.size());
    int hechas = 0;
    // Runs across farms and not per farm: if the first farm gets 10 lines, the next one starts at
    // 11.
    double numRegis = 0;  // the run's history lines
    bool parar = false;
    for (const QString& nn : libro.explotaciones) {
        if (parar) break;
        // These point into libro.filas, which is const here and outlives the loop, so the rows are
        // not copied.
        QVector<const tFilaCyL*> filas;
        for (const tFilaCyL& r : libro.filas)
            if (r.codigoExplotacion == nn) filas << &r;
        clsGranjasUnidad granjas;
        if (!granjas.fPrepara({nn}, res.avisos)) {
            res.fallidas << nn;
            // An empty text keeps `errores` in step with `fallidas`, one entry per farm; the
            // reason is left in res.avisos.
            res.errores << QString();
            continue;
        }
        clsConexionBD* con = granjas.fConexion(nn);
        const double regisAntes = numRegis;
        int fichas = 0, lineas = 0;
        bool ok = con != nullptr;
        QString error;
        {
            // The inner block ends the unit before the results are counted and before `granjas`,
            // whose connection it works on, is destroyed. Any path that clears ok leaves the block
            // without fConfirma.
            UnidadTrabajo unidad(granjas.fPropia());
            ok = ok && unidad.fValida();
            if (!ok) error = granjas.fPropia().fUltimaDescripcion();
            const bool contadores =
                ok && gConTablas().fExiste(S("SELECT Explotacion FROM ContadorHojas WHERE Explotacion = ?"), {nn});
            // Sheet 1 serves a farm whose book is empty or has no sheet above 0. With a highest
            // sheet of 37, every new line goes on 37.
            double hojaLibro = 1;
            if (ok && contadores) {
                QVariant v;
                if (!con->fDameValorV(S("SELECT MAX(NumHoja) FROM HistGana WHERE IdExp = ?"), {nn}, v)) {
                    ok = false;
                    error = con->fUltimaDescripcion();
                } else if (!v.isNull() && v.toDouble() > 0) {
                    hojaLibro = v.toDouble();
                }
            }
            // The number without its leading zero: farm "07" is written as "7" in Explotacion,
            // while IdExp takes "07".
            const QString explotacion = QString::number(nn.toInt());
            // the farm's codes already in its census and its book, among the workbook's
            QSet<QString> censo, libroFarm;
            if (ok && !fCodigosPresentes(*con, S("Ganado"), nn, filas, censo)) {
                ok = false;
                error = con->fUltimaDescripcion();
            }
            if (ok && contadores && !fCodigosPresentes(*con, S("HistGana"), nn, filas, libroFarm)) {
                ok = false;
                error = con->fUltimaDescripcion();
            }
            // Made anew for each farm, since a prepared statement belongs to one connection and
            // must not be carried over to the next farm's.
            clsInsercion insGanado{fSqlCenso()};
            clsInsercion insHistorico{fSqlLibro()};
            for (const tFilaCyL* r : filas) {
                if (!ok) break;
                // The last four characters of the code: "AB12345678" gives "5678". A shorter code
                // is taken whole.
                const QString numAbre = r->codigo.right(4);
                const bool enCenso = censo.contains(r->codigo.toUpper());
                const bool enLibro = libroFarm.contains(r->codigo.toUpper());
                if (!enCenso) {
                    if (!insGanado.fInserta(*con,
                            {r->codigo, numAbre, fFechaBD(r->fechaNac), r->sexo, r->raza, fFechaBD(c.fechaAlta),
                             c.procedencia, c.causaAlta, r->guia, c.lote, r->codMadre, c.peso, c.peso, c.precio, c.precio,
                             r->numLidia, nn, r->explotaOrigen, r->explotaNacimiento, c.razaTrabajo, c.tipoAnimal,
                             c.serieLote, c.granja},
                            error)) {
                        ok = false;
                        break;
                    }
                    ++fichas;
                    // A code repeated further down the workbook now counts as present, so the
                    // animal gets one card, with the data of its first row. The history set is
                    // kept up in the same way.
                    censo.insert(r->codigo.toUpper());
                }
                // Card and line are decided separately: an animal already in the census but not in
                // the book still gets its line, and the other way round.
                if (contadores && !enLibro) {
                    if (!insHistorico.fInserta(*con,
                            {hojaLibro, fFechaBD(c.fechaAlta), c.causaAlta, c.procedencia, r->guia, r->codigo,
                             fFechaBD(r->fechaNac), r->sexo, r->raza, c.lote, numRegis + 1, explotacion,
                             fFechaBD(c.fechaAlta), numAbre, r->codMadre, c.peso, c.peso, c.precio, c.precio, r->numLidia,
                             nn, r->explotaOrigen, r->explotaNacimiento, c.razaTrabajo, c.tipoAnimal, c.granja,
                             c.serieLote},
                            error)) {
                        ok = false;
                        break;
                    }
                    // Raised only after the insert succeeded, so skipped animals leave no gap in
                    // the order numbers.
                    ++numRegis;
                    ++lineas;
                    libroFarm.insert(r->codigo.toUpper());
                }
                // Rows that needed no writing count as done too, so the progress follows the
                // workbook and not the inserts.
                ++hechas;
                if (avance && !avance(nn, hechas, total)) {
                    ok = false;
                    parar = true;
                }
            }
            // The last point where the caller can stop this farm; once fConfirma succeeds its rows
            // stay. The -1 tells this call from the one after each row.
            if (ok && avance && !avance(nn, -1, total)) {
                ok = false;
                parar = true;
            }
            if (ok && !unidad.fConfirma()) {
                ok = false;
                error = granjas.fPropia().fUltimaDescripcion();
            }
            if (ok && !contadores) res.sinContadores << nn;
        }
        if (ok) {
            res.fichas += fichas;
            res.lineas += lineas;
            res.importadas << nn;
        } else {
            // The numbers of a farm that was not committed are given back. If it began after 10
            // and failed after 4 lines, the count returns from 14 to 10 and the next farm starts
            // at 11. A farm stopped by the caller is not listed as failed.
            numRegis = regisAntes;
            if (!parar) {
                res.fallidas << nn;
                res.errores << error;
            }
        }
    }
    return res;
}
