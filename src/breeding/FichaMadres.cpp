/*
 * Reads, saves and deletes a dam's card together with the lists hanging from it: premium dates,
 * sanitation dates and services. The field table of fCampos ties each position of the card's
 * `campos` to a column, and fGraba walks it to build its statements. Card and date lists go
 * through gConDatos, census and services through gConFiches, names through gConTablas. Codes are
 * trimmed before they are bound, and rows are held to the current farm. Saving and deleting each
 * run in one unit of work and stop at the first statement that fails.
 */
#include "breeding/FichaMadres.h"

#include <QFileInfo>

#include "common/Globales.h"
#include "common/DBAccess.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "masters/Explotaciones.h"
#include "masters/Fichas.h"
#include "platform/TiposBD.h"
#include "platform/clsModeloReport.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "platform/TextoFuente.h"

namespace FichaMadres {

namespace {

// Read afresh at each call, so a change of the configured farm reaches the next query; fGraba
// takes it once, to keep a whole save on one farm.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
// A date as dd/mm/yyyy, written by hand: the locale's formatter costs most of a grid's load.
QString fDiaMesAnio(const QDate& d) {
    if (!d.isValid()) return QString();
    int y = 0, m = 0, dia = 0;
    d.getDate(&y, &m, &dia);
    // Years that do not fit four digits go to Qt's formatter, since the fixed array below has room
    // for exactly ten characters.
    if (y < 1 || y > 9999) return d.toString(S("dd/MM/yyyy"));
    // Each digit is cut out by division: for 1987, 1987 / 1000 is 1, 19 % 10 is 9, 198 % 10 is 8
    // and 1987 % 10 is 7. Day 5 gives '0' and '5'.
    const char16_t t[10] = {char16_t(u'0' + dia / 10), char16_t(u'0' + dia % 10), u'/',
                            char16_t(u'0' + m / 10),   char16_t(u'0' + m % 10),   u'/',
                            char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10),
                            char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
    // The length is passed because the array has no terminating zero.
    return QString(reinterpret_cast<const QChar*>(t), 10);
}
QString fTextoFecha(const QVariant& v) { return fDiaMesAnio(fFechaPuesta(fFechaDeValor(v))); }

constexpr int T = TipoBD::Texto, F = TipoBD::Fecha, M = TipoBD::Memo;

}  // namespace

// `indice` must equal the position in the card's `campos`, because fGraba reads the texts by it
// and also uses some positions as plain numbers (0, 2, 14, 16, 17, 19, 20). Entries 9 and 10 have
// type 0 and no column, so they are never saved. Moving a row means changing those numbers too.
const QVector<clsCampo>& fCampos() {
    static const QVector<clsCampo> campos = {
        {0, "Código Madre.:", "Codigo", T, 20},
        {1, "Fecha de Nacimiento..:", "FechaNac", F, 10},
        {2, "Número Abreviado.....:", "NumAbre", T, 10},
        {3, "Raza...............:", "Raza", T, 4},
        {4, "Fecha de Alta.:", "FecAlta", F, 10},
        {5, "Nº de Doc. Sanitario.......:", "DSOA", T, 20},
        {6, "Procedencia...:", "Procedencia", T, 4},
        {7, "Corral..............:", "Lote", T, 4},
        {8, "", "SaneamientoSN", T, 1},
        {9, "", "", 0, 10},
        {10, "", "", 0, 10},
        {11, "Sexo........................:", "Sexo", T, 2},
        {12, "Madres S/N...:", "MadeSN", T, 1},
        {13, "Fec. Ult. Parto o Fecha de de Nac en su defecto..:", "FecUltParto", F, 10},
        {14, "Observaciones", "Observaciones", M, 0},
        {15, "Fecha de Baja...........:", "FechaBaja", F, 10},
        {16, "Código 1..:", "CodAsoc1", T, 20},
        {17, "Código 2..:", "CodAsoc2", T, 20},
        {18, "Lote...........................:", "SerieLote", T, 18},
        {19, "Raza..:", "RazaTrabajo", T, 4},
        {20, "Tipo de Animal.:", "TipoAnimal", T, 4},
    };
    return campos;
}

// A blank code selects all the farm's cards instead of none. `valores` is replaced, and its order
// follows the question marks of the returned text.
QString fConsulta(const QString& madre, QVariantList& valores) {
    if (madre.trimmed().isEmpty()) {
        valores = {fFarm()};
        return S("Select * From CabMadres Where IdExp = ?");
    }
    valores = {madre.trimmed(), fFarm()};
    return S("Select * From CabMadres Where codigo = ? And IdExp = ?");
}

// On failure the error comes from the table object when one was created; without it there is
// nothing to ask, and an empty error goes back with the false.
bool fAbreFichaMadres(std::unique_ptr<clsTablaBD>& tabla, const QString& madre, clsErrorBD& error) {
    QVariantList valores;
    const QString sql = fConsulta(madre, valores);
    if (fAbreTablaBD(tabla, gConDatos(), gConEmpresas(), sql, S("CabMadres"), valores)) return true;
    error = tabla ? clsErrorBD::fCon(tabla->fUltimoError(), tabla->fUltimaDescripcion()) : clsErrorBD{};
    return false;
}

// Both lookups receive the addresses of the shared connections, so the tables borrow them and do
// not own them.
void pConectaAyudasMadres(clsTablaBD& tablas, clsTablaBD& fiches) {
    tablas.mBaseDatos = &gConTablas();
    tablas.mBaseDatosEmpresas = &gConEmpresas();
    fiches.mBaseDatos = &gConFiches();
    fiches.mBaseDatosEmpresas = &gConEmpresas();
}

namespace {
bool fLeeServicios(const QString& madre, clsModeloReport& rejilla);
}  // namespace

// The description is taken from gConFiches because that is the connection the services query runs
// on.
bool fCargaServicios(const QString& madre, clsModeloReport& rejilla, QString& error) {
    error.clear();
    if (fLeeServicios(madre, rejilla)) return true;
    error = gConFiches().fUltimaDescripcion();
    return false;
}

namespace {
// The outer join keeps a service whose type code has no row in TipoCubricion; its description then
// reads as null. The most recent service comes first.
bool fLeeServicios(const QString& madre, clsModeloReport& rejilla) {
    // the service types live in the shared-tables file, attached to the farm's connection; the
    // statement is kept prepared for the next load of the card. Each service is written in its
    // record's cells in place.
    return gConFiches().fLeeFilas(
        S("SELECT H.FecCubricion, H.TipoCubricion, T.Descripcion, H.FecControl, H.Estado, H.FecParto, H.Vivos, "
          "H.Muertos, H.Adoptados, H.Retirados, H.FecAborto FROM HistPartos H LEFT JOIN TipoCubricion T ON "
          "T.Codigo = H.TipoCubricion WHERE H.NumMadre = ? AND H.IdExp = ? ORDER BY H.FecCubricion DESC"),
        {madre.trimmed(), fFarm()}, [&rejilla](const clsFilaLeida& f) {
            // The ten cells do not line up with the query's columns: the service type takes two
            // columns, code and description, but one cell. From cell 2 on, a cell therefore reads
            // the column one higher, cell 5 (Vivos) reading column 6.
            const clsModeloReport::Celdas s = rejilla.fNuevaFila(10);
            // a date never written shows empty; the cell keeps the stored value, by which the
            // calving window finds its service
            auto fecha = [&](int celda, int columna) {
                const QDate d = f.fFecha(columna);
                if (!d.isValid()) return;
                s.valores[celda] = d;
                s.textos[celda] = fDiaMesAnio(fFechaPuesta(d));
            };
            fecha(0, 0);
            const QString descripcion = f.fTexto(2);
            // A type without a usable description shows its code, so the cell still tells which
            // service it was.
            s.textos[1] = descripcion.trimmed().isEmpty() ? f.fTexto(1) : descripcion;
            s.valores[1] = s.textos[1];
            fecha(2, 3);
            static const QString llena = S("Llena"), vacia = S("Vacía");
            const QString estado = f.fTexto(4).trimmed();
            // "S" in either case reads as Llena and any other text as Vacía; a blank state leaves
            // the cell empty, which keeps "not recorded" apart from "empty".
            if (!estado.isEmpty()) s.textos[3] = estado.compare(u"S", Qt::CaseInsensitive) == 0 ? llena : vacia;
            s.valores[3] = s.textos[3];
            fecha(4, 5);
            // the counts of a calving are small: their texts are shared
            static const QString cifras[] = {S("0"), S("1"), S("2"), S("3"), S("4"), S("5"), S("6"), S("7"), S("8"), S("9")};
            for (int c = 5; c <= 8; ++c) {
                // A null count leaves its cell without text, and fMediasPartos relies on that to
                // leave it out of the total.
                if (f.fNula(c + 1)) continue;
                const int n = static_cast<int>(f.fEntero(c + 1));
                s.valores[c] = n;
                // The range test guards the array index; a count such as 12 gets a text of its
                // own.
                s.textos[c] = n >= 0 && n <= 9 ? cifras[n] : QString::number(n);
            }
            // the abortion date sorts as its text
            s.textos[9] = fDiaMesAnio(fFechaPuesta(f.fFecha(10)));
            s.valores[9] = s.textos[9];
            return true;
        });
}
}  // namespace

// Expects the grid as fLeeServicios fills it, with the counts in cells 5 to 8. Gives four texts in
// that order, or an empty list without services, which also avoids dividing by zero.
QStringList fMediasPartos(const clsModeloReport& rejilla) {
    QStringList medias;
    const int filas = rejilla.fNumFilas();
    if (filas == 0) return medias;
    for (int c = 5; c <= 8; ++c) {
        qint64 total = 0;
        for (int r = 0; r < filas; ++r)
            if (!rejilla.fTexto(r, c).isEmpty()) total += rejilla.fValor(r, c).toInt();
        // Whole-number division drops the fraction: live calves of 1, 2 and 2 over three services
        // give 5 / 3 = 1. Services without a count still weigh in the divisor, so 2 and a blank
        // give 1.
        medias << QString::number(total / filas);
    }
    return medias;
}

void pFechas(const QString& madre, QStringList& primas, QStringList& saneamientos) {
    primas.clear();
    saneamientos.clear();
    const QString codigo = madre.trimmed(), farm = fFarm();
    // One statement fills both lists: the first column marks the source, 0 for premium and 1 for
    // sanitation. Sorting by columns 1 and 2 leaves each list with its oldest date first. The code
    // and farm are bound twice, once for each half of the union.
    gConDatos().fLeeFilas(S("SELECT 0, FecPrima FROM LinPrima WHERE Codigo = ? AND IdExp = ? UNION ALL "
                            "SELECT 1, FecSanea FROM LinSanea WHERE Codigo = ? AND IdExp = ? ORDER BY 1, 2"),
                          {codigo, farm, codigo, farm}, [&](const clsFilaLeida& f) {
                              const QString t = fDiaMesAnio(f.fFecha(1));
                              if (!t.isEmpty()) (f.fEntero(0) == 0 ? primas : saneamientos) << t;
                              return true;
                          });
}

// Fills `hay` and `nombre` of each entry in place, from its `tabla` and `codigo`. False when a
// table is not on the list or the read fails; an empty list is a success without a query.
bool fLeeNombres(QVector<clsNombre>& nombres) {
    static const QStringList tablas{S("Razas"), S("Procedencias"), S("Lotes"), S("RazaTra"), S("TipoAnimal")};
    if (nombres.isEmpty()) return true;
    // one statement for them all: a code that is not in its table reads as null
    QStringList columnas;
    QVariantList valores;
    for (clsNombre& n : nombres) {
        // A table name cannot be a bound parameter and goes into the text itself, so only the
        // names listed above are accepted.
        if (!tablas.contains(n.tabla)) return false;
        // COALESCE separates two cases: a code whose row has a null name gives an empty text and
        // counts as found, while a code without a row gives null and sets `hay` to false. The n-th
        // subquery answers the n-th entry.
        columnas << S("(SELECT COALESCE(Nombre, '') FROM %1 WHERE Codigo = ?)").arg(n.tabla);
        valores << n.codigo.trimmed();
    }
    // Set only when the row has really arrived, so a query that succeeds without delivering one
    // still returns false.
    bool leida = false;
    const bool ok = gConTablas().fLeeFilas(S("SELECT ") + columnas.join(S(", ")), valores, [&](const clsFilaLeida& f) {
        for (int i = 0; i < nombres.size(); ++i) {
            nombres[i].hay = !f.fNula(i);
            nombres[i].nombre = nombres[i].hay ? f.fTexto(i) : QString();
        }
        leida = true;
        return false;
    });
    return ok && leida;
}

bool fEnCenso(const QString& codigo) {
    return gConFiches().fExiste(S("SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {codigo.trimmed(), fFarm()});
}

bool fTieneFicha(const QString& codigo) {
    return gConDatos().fExiste(S("SELECT Codigo FROM CabMadres WHERE Codigo = ? AND IdExp = ?"),
                               {codigo.trimmed(), fFarm()});
}

// False covers both a failed read and a dam without a card, with `fecha` invalid in either case.
// True only says that the card was read; its date may still be invalid.
bool fFecUltPartoGuardada(const QString& codigo, QDate& fecha) {
    fecha = QDate();
    QVector<QVariant> fila;
    bool hay = false;
    if (!gConDatos().fPrimeraFila(S("SELECT FecUltParto FROM CabMadres WHERE Codigo = ? AND IdExp = ?"),
                                  {codigo.trimmed(), fFarm()}, fila, hay) ||
        !hay)
        return false;
    fecha = fFechaPuesta(fFechaDeValor(fila.value(0)));
    return true;
}

// `d` is reset first, so a false leaves no data of a previous animal in it. Names are looked up
// only for codes that are filled, and whether a lookup found its row is not reported.
bool fDatosCenso(const QString& codigo, clsDatosCenso& d) {
    d = clsDatosCenso();
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT FechaNac, Raza, FechaAlt, GuiaAlta, NumAbre, NumLote, Procedencia, Macho "
                                    "FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
                                  {codigo.trimmed(), fFarm()}, m, n) ||
        m.isEmpty())
        return false;
    const QVector<QVariant>& f = m.first();
    bool hay = false;
    d.fechaNac = fTextoFecha(f.value(0));
    d.raza = f.value(1).toString();
    if (!d.raza.isEmpty()) d.nombreRaza = fNombreMaestro(S("Razas"), d.raza, hay);
    d.fechaAlta = fTextoFecha(f.value(2));
    d.guiaAlta = f.value(3).toString();
    d.numAbre = f.value(4).toString();
    d.lote = f.value(5).toString();
    if (!d.lote.isEmpty()) d.nombreLote = fNombreMaestro(S("Lotes"), d.lote, hay);
    d.procedencia = f.value(6).toString();
    if (!d.procedencia.isEmpty()) d.nombreProcedencia = fNombreMaestro(S("Procedencias"), d.procedencia, hay);
    d.sexo = f.value(7).toString().trimmed();
    return true;
}

// An empty result means there is no picture to show: no usable code, no Imagenes folder or no
// file. Code "A12" gives A12.jpg in that folder.
QString fRutaImagen(const QString& codigo) {
    const QString c = codigo.trimmed();
    // The code becomes part of a file name as it stands, so one with a slash, a backslash or ".."
    // is refused to keep the path inside the folder.
    if (c.isEmpty() || c.contains(QLatin1Char('/')) || c.contains(QLatin1Char('\\')) || c.contains(S("..")))
        return QString();
    const QString carpeta = fRutaEnCarpeta(fCarpetaPrograma(), S("Imagenes"));
    if (!QFileInfo(carpeta).isDir()) return QString();
    const QString ruta = fRutaEnCarpeta(carpeta, c + S(".jpg"));
    return QFileInfo(ruta).isFile() ? ruta : QString();
}

// A failure is told through one of two outputs: `texto` holds a finished message for a bad field
// or a date that could not be written, `errorBD` the database's error for the other statements.
// Both are cleared first. `f.nueva` decides between insert and update, so it must match whether
// the card already exists.
bool fGraba(const clsFicha& f, QString& texto, clsErrorBD& errorBD) {
    texto.clear();
    errorBD = {};
    clsConexionBD& con = gConDatos();
    const QString farm = fFarm();
    const QString codigo = f.campos.value(0).trimmed();
    // the card's row: every field with a column but the exit date, which the card never writes
    QStringList columnas;
    QVariantList valores;
    for (const clsCampo& c : fCampos()) {
        // Skips the two entries without a column and the exit date, leaving 18 columns, to which
        // the farm is added after the loop.
        if (!c.tipo || c.indice == 15) continue;
        bool correcto = true;
        // Values are converted before the unit opens, so an unreadable one returns with nothing
        // written. The code uses its trimmed form, the same one the WHERE clauses below compare
        // with.
        const QVariant v = c.indice == 0 ? QVariant(codigo) : fValorDeTexto(c.tipo, f.campos.value(c.indice), &correcto);
        if (!correcto) {
            texto = S("Valor no válido para el campo ") + S(c.columna);
            return false;
        }
        columnas << S(c.columna);
        valores << v;
    }
    columnas << S("IdExp");
    valores << farm;

    // Remembers which kind of step failed, because the message is put together after the unit's
    // block has ended.
    enum class Fallo { Ninguno, BaseDatos, Prima, Saneamiento } fallo = Fallo::Ninguno;
    QString fechaFallida;
    int error = 0;
    QString descripcion;
    {
        UnidadTrabajo unidad(con);
        // Returns false so that it can follow `||` and turn `ok` false in the same expression. It
        // takes the connection whose statement failed, since the error must be read from that one
        // and not always from `con`.
        auto falla = [&](clsConexionBD& c) {
            fallo = Fallo::BaseDatos;
            error = c.fUltimoError();
            descripcion = c.fUltimaDescripcion();
            return false;
        };
        bool ok = unidad.fValida() || falla(con);
        // the card
        if (ok && f.nueva) {
            QStringList marcas;
            for (int i = 0; i < columnas.size(); ++i) marcas << S("?");
            ok = con.fEjecuta(S("INSERT INTO CabMadres (%1) VALUES (%2)").arg(columnas.join(S(", ")), marcas.join(S(", "))),
                              valores) ||
                 falla(con);
        } else if (ok) {
            QStringList pares;
            for (const QString& c : columnas) pares << c + S(" = ?");
            // The two key values go after the column values because the WHERE marks come last in
            // the text.
            ok = con.fEjecuta(S("UPDATE CabMadres SET %1 WHERE Codigo = ? AND IdExp = ?").arg(pares.join(S(", "))),
                              valores + QVariantList{codigo, farm}) ||
                 falla(con);
        }
        // her census row and every line of her history take her remarks and breeding codes
        clsConexionBD& fiches = gConFiches();
        // The order follows the SET list and then the key: remarks, the two associated codes,
        // working breed, animal type, code, farm. Both updates below share it, so their column
        // order has to change together.
        const QVariantList datos{f.campos.value(14), f.campos.value(16), f.campos.value(17), f.campos.value(19),
                                 f.campos.value(20), codigo, farm};
        ok = ok &&
             (fiches.fEjecuta(S("UPDATE Ganado SET Observa = ?, CodAsoc1 = ?, CodAsoc2 = ?, RazaTrabajo = ?, "
                                "TipoAnimal = ? WHERE Codigo = ? AND IdExp = ?"),
                              datos) ||
              falla(fiches));
        ok = ok &&
             (fiches.fEjecuta(S("UPDATE HistGana SET Observa = ?, CodAsoc1 = ?, CodAsoc2 = ?, RazaTrabajo = ?, "
                                "TipoAnimal = ? WHERE Codigo = ? AND IdExp = ?"),
                              datos) ||
              falla(fiches));
        // the flags, and both lists written whole
        ok = ok &&
             (con.fEjecuta(S("UPDATE CabMadres SET PrimaSN = ?, SaneamientoSN = ? WHERE Codigo = ? AND IdExp = ?"),
                           {f.primas.isEmpty() ? S("N") : S("S"), f.saneamientos.isEmpty() ? S("N") : S("S"), codigo,
                            farm}) ||
              falla(con));
        // The old lines go before the new ones are inserted, so a date taken off the list
        // disappears and one that stays is not written twice.
        ok = ok && (con.fEjecuta(S("DELETE FROM LinPrima WHERE Codigo = ? AND IdExp = ?"), {codigo, farm}) || falla(con));
        ok = ok && (con.fEjecuta(S("DELETE FROM LinSanea WHERE Codigo = ? AND IdExp = ?"), {codigo, farm}) || falla(con));
        const QString numAbre = f.campos.value(2);
        // a line per date of the list; the first that fails stops the save, named in its message
        const auto grabaFechas = [&](const QStringList& fechas, const QString& insercion, Fallo siFalla) {
            for (const QString& fecha : fechas) {
                // Also covers a failure before the lists: with `ok` already false nothing is
                // inserted, and the first failure keeps its place in `fallo`.
                if (!ok) return;
                // Both insert texts must keep the order code, short number, date, farm, because
                // this one list of values serves them both.
                if (!con.fEjecuta(insercion, {codigo, numAbre, fFechaDeTexto(fecha), farm})) {
                    ok = false;
                    fallo = siFalla;
                    fechaFallida = fecha;
                }
            }
        };
        grabaFechas(f.primas, S("INSERT INTO LinPrima (Codigo, NumAbre, FecPrima, IdExp) VALUES (?, ?, ?, ?)"),
                    Fallo::Prima);
        grabaFechas(f.saneamientos, S("INSERT INTO LinSanea (Codigo, NumAbre, FecSanea, IdExp) VALUES (?, ?, ?, ?)"),
                    Fallo::Saneamiento);
        // `ok` stays true when the confirmation fails, but `fallo` changes, and the result is
        // taken from `fallo` alone.
        if (ok && !unidad.fConfirma()) falla(con);
    }
    // Runs after the unit's block has closed, from the copies of the error taken at the moment of
    // the failure.
    switch (fallo) {
    case Fallo::Ninguno:
        return true;
    case Fallo::BaseDatos:
        errorBD = clsErrorBD::fCon(error, descripcion);
        return false;
    case Fallo::Prima:
        texto = S("Error al introducir La fecha de Prima ") + fechaFallida + S(". La Actualización no se llevará a cabo.");
        return false;
    case Fallo::Saneamiento:
        texto = S("Error al introducir La fecha de Saneamiento ") + fechaFallida +
                S(". La Actualización no se llevará a cabo.");
        return false;
    }
    return false;
}

// Removes the card and the lines that hang from it. The dam's own line as a calf, stored under
// CodHijo, stays, and so does her census row in Ganado.
bool fBorra(const QString& madre, QString& error) {
    error.clear();
    clsConexionBD& con = gConDatos();
    const QVariantList clave{madre.trimmed(), fFarm()};
    bool ok = false;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        // The card goes last, after its dependent lines. All five texts must take the code first
        // and the farm second, since they share `clave`.
        static const char* const kBorrados[] = {
            "DELETE FROM LinMadres WHERE Codigo = ? AND IdExp = ?", "DELETE FROM HistPartos WHERE NumMadre = ? AND IdExp = ?",
            "DELETE FROM LinPrima WHERE Codigo = ? AND IdExp = ?", "DELETE FROM LinSanea WHERE Codigo = ? AND IdExp = ?",
            "DELETE FROM CabMadres WHERE Codigo = ? AND IdExp = ?"};
        // Once a statement fails, `ok` short-circuits the rest, and the confirmation after the
        // loop is skipped as well.
        for (const char* sql : kBorrados) ok = ok && con.fEjecuta(S(sql), clave);
        ok = ok && unidad.fConfirma();
    }
    // The caller gets a fixed message whatever the failing statement was; the database's own
    // description is not passed on.
    if (!ok) error = S("Se ha producido un error al borrar la ficha de la madre. La actualización no se llevará a cabo");
    return ok;
}


// Lists the farm's census and not its dam cards, so animals without a card appear too. The farm is
// quoted into the text because the function returns only the text, with no list of values to bind.
QString fSqlAyudaMadres(const QString& idExp) {
    return QStringLiteral("SELECT * FROM Ganado  wHERE IdExp = ") + fEntreComillas(idExp);
}

// Both outputs keep what the caller put in them when the query fails or the farm has no row, so
// they need a starting value.
void pTitularExplotacion(const QString& idExp, QString& titular, QString& oficial) {
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (gConEmpresas().fDameMatriz(QStringLiteral("SELECT NombreTitular, Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                                   {fIdExplotacion(idExp)}, m, n) &&
        !m.isEmpty()) {
        titular = m[0].value(0).toString().trimmed();
        oficial = m[0].value(1).toString().trimmed();
    }
}

}  // namespace FichaMadres
