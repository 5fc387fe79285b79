/*
 * Answers questions about the register book and the census for the rest of the program: which
 * sexes a farm admits, where a tag lives, how many animals of a lot entered, remain or died, and
 * which codes a table already holds. Farm settings and totals go through gConEmpresas, animals and
 * book lines through gConFiches or the connection the caller passes. The three lot counts share
 * one list of bound values, so their SQL must keep its placeholders in that list's order. Most
 * failures come back as a false result or a message for the caller to show, and nothing here opens
 * or commits a unit.
 */
#include "book/ServiciosLibro.h"

#include <QFileInfo>
#include <QVector>

#include "common/Globales.h"
#include "book/ValoresHistorico.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"
#include "platform/TextoFuente.h"

namespace {

// A column of the working farm's row in Explotaciones; false when there is no row.
bool fDatoExplotacion(const char* columna, QString& valor) {
    // The configured code is first turned into the key form that Explotaciones.Id uses. The column
    // name is spliced into the SQL because an identifier cannot be bound, so pass only fixed names
    // here.
    const QString id = fIdExplotacion(gConfiguracion().Explotacion);
    return gConEmpresas().fDameValor(S("SELECT %1 FROM Explotaciones WHERE Id = ?").arg(S(columna)), {id}, valor);
}

// A failed read and a true count of none both return 0; only `ok` tells them apart.
int fCuenta(clsConexionBD& con, const QString& sql, const QVariantList& valores, bool& ok) {
    QVariant v;
    ok = con.fDameValorV(sql, valores, v);
    return ok ? v.toInt() : 0;
}

// The purchase weight of a column compared rounded to 2 decimals, on either back-end.
QString fPesoRedondeado(const clsConexionBD& con, const QString& columna) {
    // PostgreSQL has the two-argument round only for numeric, hence the casts. Both sides are
    // rounded, so a stored 312.504 matches a given 312.5.
    if (con.fMotor() == MotorBD::PostgreSQL)
        return S("round(CAST(%1 AS numeric), 2) = round(CAST(? AS numeric), 2)").arg(columna);
    // Like the other branch this holds exactly one placeholder, which callers count on when they
    // line up their values.
    return S("round(%1, 2) = round(?, 2)").arg(columna);
}

// The order here is that of the placeholders in the three lot queries, not that of the parameters:
// date first, and weight before gain. Changing one query's conditions means changing this list and
// the other two queries with it.
QVariantList fValoresPartida(const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                             const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra) {
    return {fFechaBD(fechaAlta), serieLote, idExp, razaTrabajo, sexo, pesoCompra, ganancia};
}

// The check digit of ten digits.
int fDigitoCCC(const QString& diez) {
    // Weights go by position from the left, so the text must already be ten characters long,
    // leading zeros included; a character that is not a digit adds 0. The result is 11 minus the
    // sum modulo 11, with two special cases: remainder 0 gives 0, and remainder 1 gives 10, of
    // which the first digit, 1, is kept.
    static const int pesos[10] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    int suma = 0;
    for (int i = 0; i < 10 && i < diez.size(); ++i) suma += qMax(0, diez.at(i).digitValue()) * pesos[i];
    const int resto = suma % 11;
    const int valor = resto == 0 ? 0 : 11 - resto;
    return QString::number(valor).at(0).digitValue();
}

}  // namespace

// Only a book of type M or H restricts the sex; with another type any value passes. In a
// restricted book a blank sex is refused too, as it differs from the letter required. `mensaje` is
// written only on refusal, so the caller must look at `correcto` first.
void pCompruebaSexoLibro(const QString& sexo, bool& correcto, QString& mensaje) {
    correcto = true;
    QString tipo;
    if (!fDatoExplotacion("TipoLibro", tipo)) {
        mensaje = S("Error al Averiguar el Tipo de Libro de la Explotación en turno");
        correcto = false;
        return;
    }
    tipo = tipo.trimmed().toUpper();
    const QString s = sexo.trimmed().toUpper();
    const QString cambie = QLatin1Char('\r') + S("Cambie el Sexo del Animal o Introduzca otro Crotal.");
    if (tipo == QLatin1String("M") && s != QLatin1String("M")) {
        correcto = false;
        mensaje = S("Esta explotación está diseñada solo para Machos") + cambie;
    } else if (tipo == QLatin1String("H") && s != QLatin1String("H")) {
        correcto = false;
        mensaje = S("Esta explotación está diseñada solo para Hembras") + cambie;
    }
}

// Empty text stands for format O as well as for a row that could not be read. The letters are
// compared in upper case only, and an unlisted value is returned as stored, blanks included.
QString fDameFormatoLibro() {
    QString formato;
    if (!fDatoExplotacion("FormatoLibro", formato)) return QString();
    const QString f = formato.trimmed();
    if (f == QLatin1String("R")) return S("REPRODCTOR");
    if (f == QLatin1String("N")) return S("NO REPRODCTOR");
    if (f == QLatin1String("C")) return S("CEBO");
    if (f == QLatin1String("O")) return QString();
    return formato;
}

// False covers both a failed read and a tag with no exit line, and `fecha` then keeps what the
// caller had in it. The search is by tag alone, whatever farm the line belongs to.
bool fDameFechaBajaHist(const QString& codigo, QDate& fecha) {
    QVector<QVector<QVariant>> filas;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT FechaBaja FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B'"), {codigo},
                                  filas, n) ||
        filas.isEmpty())
        return false;
    fecha = fFechaDeValor(filas[0].value(0));
    return true;
}

// Goes through the farms one at a time and stops at the first whose Ganado holds the tag under
// that farm's own code. An empty result with `error` filled is a failed read or, if `conMensaje`,
// a tag not found; without `conMensaje`, a tag not found leaves both empty.
QString fBuscaExplotacionCrotal(const QString& crotal, bool conMensaje, QString& error) {
    error.clear();
    QVector<QVector<QVariant>> ids;
    long n = 0;
    const bool lista = gConEmpresas().fDameMatriz(S("SELECT Id FROM Explotaciones"), ids, n);
    const bool servidor = gConFiches().fMotor() == MotorBD::PostgreSQL;
    // A farm whose file is there but cannot be read is not a farm without the tag: the search
    // ends with the error, as the tag may be in that farm.
    auto falla = [&error](const QString& descripcion) {
        error = descripcion;
        return QString();
    };
    for (int i = 0; lista && i < ids.size(); ++i) {
        const QVariant id = ids[i].value(0);
        if (id.isNull()) continue;
        // A farm's file only from a valid two-digit code.
        const QString codigo = fCodigoFicheroExplotacion(id.toString());
        if (!fCodigoExplotacionValido(codigo)) continue;
        const QString fichero = S("Fiches") + codigo + fExtensionBD();
        QVector<QVariant> fila;
        bool hay = false;
        if (servidor) {
            // Each farm file is a schema of the one database.
            const QString esquema = clsConexionBD::fEsquemaDeFichero(fichero);
            // The table is looked for first because selecting from one that does not exist would
            // be an error and end the whole search, while a farm with no Ganado is simply passed
            // over.
            bool existe = false;
            if (!gConFiches().fPrimeraFila(S("SELECT 1 FROM information_schema.tables WHERE table_schema = ? AND "
                                             "lower(table_name) = 'ganado'"),
                                           {esquema}, fila, existe))
                return falla(gConFiches().fUltimaDescripcion());
            if (!existe) continue;
            // The schema name cannot be bound, so it is spliced in; it derives from a code that
            // has passed fCodigoExplotacionValido above.
            if (!gConFiches().fPrimeraFila(S("SELECT Codigo FROM %1.Ganado WHERE Codigo = ? AND IdExp = ?").arg(esquema),
                                           {crotal, codigo}, fila, hay))
                return falla(gConFiches().fUltimaDescripcion());
        } else {
            const QString ruta = fRutaEnCarpeta(fCarpetaDatos(), fichero);
            if (!QFileInfo::exists(ruta)) continue;
            clsConexionBD con;
            if (!con.fAbreBD(ruta)) return falla(con.fUltimaDescripcion());
            const bool leida =
                con.fPrimeraFila(S("SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {crotal, codigo}, fila, hay);
            // Copied before the connection is closed, so closing cannot change the text. This
            // local hides the parameter of the same name, but `falla` captured the parameter and
            // still writes to the caller's.
            const QString error = con.fUltimaDescripcion();
            con.pCierraBD();
            if (!leida) return falla(error);
        }
        // Returns the Id as Explotaciones has it, trimmed, not the two-digit code used to name the
        // farm's file.
        if (hay) return id.toString().trimmed();
    }
    if (conMensaje) error = S("Nº crotal no existe");
    return QString();
}

// The first digit covers bank and branch, padded with 00 to ten digits, and the second the
// account. Bank 1234, branch 5678 and account 1234567890 give sums 231 and 280, remainders 0 and
// 5, hence 06. `calculado` is filled in either case; on a mismatch `resultado` is ** and `aviso`
// gives the computed pair.
void pDigitoControlCCC(const QString& banco, const QString& sucursal, const QString& cuenta,
                       const QString& digitos, QString& resultado, QString& calculado, QString& aviso) {
    aviso.clear();
    // A blank anywhere in the given digits makes them count as 00, so digits left blank agree only
    // when the computed pair is 00.
    const QString dados = digitos.contains(QLatin1Char(' ')) ? S("00") : digitos;
    resultado = S("**");
    calculado = QString::number(fDigitoCCC(S("00") + banco + sucursal)) + QString::number(fDigitoCCC(cuenta));
    resultado = calculado;
    if (calculado != dados) {
        resultado = S("**");
        aviso = S("El Dígito de control calculado es ") + calculado;
    }
}

// The unnamed text parameter is not used: entries are counted for the whole farm, while the census
// and death counts also filter by Granja. It stays so that the signature fits tCuentaPartida.
int fCuentaAltasPartida(clsConexionBD& con, const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                        const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                        const QString&, bool& ok) {
    return fCuenta(con,
                   S("SELECT count(*) FROM HistGana WHERE FechaAlta = ? AND SerieLote = ? AND IdExp = ? AND "
                     "RazaTrabajo = ? AND Sexo = ? AND %1 AND Ganancia = ? AND Alta_Baja = 'A'")
                       .arg(fPesoRedondeado(con, S("PesoCompra"))),
                   fValoresPartida(serieLote, fechaAlta, idExp, razaTrabajo, sexo, ganancia, pesoCompra), ok);
}

// Ganado names the same data differently from the book: FechaAlt for the entry date and Macho for
// the sex. `granja` is appended last because its placeholder closes the query.
int fCuentaCensoPartida(clsConexionBD& con, const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                        const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                        const QString& granja, bool& ok) {
    return fCuenta(con,
                   S("SELECT count(*) FROM Ganado WHERE FechaAlt = ? AND SerieLote = ? AND IdExp = ? AND "
                     "RazaTrabajo = ? AND Macho = ? AND %1 AND Ganancia = ? AND Granja = ?")
                       .arg(fPesoRedondeado(con, S("PesoCompra"))),
                   fValoresPartida(serieLote, fechaAlta, idExp, razaTrabajo, sexo, ganancia, pesoCompra) << granja, ok);
}

// The condition on Causas.EsMuerte drops exit lines whose cause is not in Causas, so the outer
// join acts as an inner one. A code repeated in Causas would count its lines more than once.
// Columns carry their table's name, as both tables have a Codigo.
int fCuentaMuertesPartida(clsConexionBD& con, const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                          const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                          const QString& granja, bool& ok) {
    return fCuenta(con,
                   S("SELECT count(*) FROM HistGana LEFT OUTER JOIN Causas ON Causas.Codigo = HistGana.CausaBaja "
                     "WHERE HistGana.FechaAlta = ? AND HistGana.SerieLote = ? AND HistGana.IdExp = ? AND "
                     "HistGana.RazaTrabajo = ? AND HistGana.Sexo = ? AND %1 AND HistGana.Ganancia = ? AND "
                     "HistGana.Alta_Baja = 'B' AND Causas.EsMuerte = 'S' AND HistGana.Granja = ?")
                       .arg(fPesoRedondeado(con, S("HistGana.PesoCompra"))),
                   fValoresPartida(serieLote, fechaAlta, idExp, razaTrabajo, sexo, ganancia, pesoCompra) << granja, ok);
}

namespace {
// A count of a lot's animals on the working farm's file (a failed read counts nothing).
using tCuentaPartida = int (*)(clsConexionBD&, const QString&, const QDate&, const QString&, const QString&,
                               const QString&, double, double, const QString&, bool&);
// `ok` is dropped here, so a caller that must tell a failed read from an empty lot has to use the
// overloads that take a connection.
int fCuentaEnFiches(tCuentaPartida cuenta, const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                    const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                    const QString& granja) {
    bool ok = true;
    return cuenta(gConFiches(), serieLote, fechaAlta, idExp, razaTrabajo, sexo, ganancia, pesoCompra, granja, ok);
}
}  // namespace

int fCuentaAltasPartida(const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                        const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                        const QString& granja) {
    // The name is overloaded; the parameter type tCuentaPartida selects the version with a
    // connection, so this does not call itself.
    return fCuentaEnFiches(fCuentaAltasPartida, serieLote, fechaAlta, idExp, razaTrabajo, sexo, ganancia, pesoCompra, granja);
}

int fCuentaCensoPartida(const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                        const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                        const QString& granja) {
    return fCuentaEnFiches(fCuentaCensoPartida, serieLote, fechaAlta, idExp, razaTrabajo, sexo, ganancia, pesoCompra, granja);
}

int fCuentaMuertesPartida(const QString& serieLote, const QDate& fechaAlta, const QString& idExp,
                          const QString& razaTrabajo, const QString& sexo, double ganancia, double pesoCompra,
                          const QString& granja) {
    return fCuentaEnFiches(fCuentaMuertesPartida, serieLote, fechaAlta, idExp, razaTrabajo, sexo, ganancia, pesoCompra,
                           granja);
}

// `texto` comes in as the criterion's name and goes out as the full phrase. Mode A lists the
// non-blank values from `primero` + 1 to `ultimo`; mode D takes the two values after `primero` as
// a range and ignores `ultimo`. Another mode returns empty and leaves `texto` as it was. With name
// Raza and fields A, X, blank, Y, the phrase names X and Y, each followed by a comma.
QString fDescribeCriterio(const QStringList& campos, int primero, int ultimo, QString& texto) {
    const QString modo = campos.value(primero).trimmed();
    if (modo == QLatin1String("A")) {
        texto = S("Algún/a ") + texto + QLatin1Char(' ');
        for (int i = primero + 1; i <= ultimo; ++i) {
            const QString v = campos.value(i).trimmed();
            if (!v.isEmpty()) texto += QLatin1Char(' ') + v + S(", ");
        }
    } else if (modo == QLatin1String("D")) {
        texto = S("Dese ") + texto + QLatin1Char(' ') + campos.value(primero + 1).trimmed() + S(" hasta ") +
                campos.value(primero + 2).trimmed();
    } else {
        return QString();
    }
    texto += QLatin1Char('\r');
    return texto;
}

bool fCodigosPresentes(clsConexionBD& con, const QString& tabla, const QString& idExp, const QStringList& codigos,
                       QSet<QString>& presentes) {
    return fCodigosPresentes(con, tabla, S("Codigo"), idExp, codigos, presentes);
}

// Adds the codes found, in upper case, to `presentes` without clearing it, so calls can
// accumulate; look codes up in upper case. On false, codes from earlier blocks remain in the set.
// An empty list runs no query and returns true.
bool fCodigosPresentes(clsConexionBD& con, const QString& tabla, const QString& columna, const QString& idExp,
                       const QStringList& codigos, QSet<QString>& presentes) {
    // Limits the placeholders of one statement: 950 codes go as 400, 400 and 150.
    constexpr int kBloque = 400;
    for (int i = 0; i < codigos.size(); i += kBloque) {
        const QStringList bloque = codigos.mid(i, kBloque);
        QSet<QString> pedidos;
        QVariantList valores;
        // The farm goes first because its placeholder precedes the IN list. An empty `idExp` drops
        // the condition and searches all farms.
        if (!idExp.isEmpty()) valores << idExp;
        for (const QString& c : bloque) {
            pedidos.insert(c.toUpper());
            valores << c;
        }
        bool ajeno = false;
        const QStringList marcas(bloque.size(), QStringLiteral("?"));
        if (!con.fLeeFilas(S("SELECT DISTINCT ") + columna + S(" FROM ") + tabla + S(" WHERE ") +
                               (idExp.isEmpty() ? QString() : S("IdExp = ? AND ")) + columna + S(" IN (") +
                               marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                           valores, [&](const clsFilaLeida& f) {
                               const QString c = f.fTexto(0).toUpper();
                               if (pedidos.contains(c)) presentes.insert(c);
                               else ajeno = true;
                               return true;
                           }))
            return false;
        // The database matched a code that differs from those asked by more than letter case, so
        // which one it answers for is unknown. The whole block is then taken as present: the set
        // may hold a code the table lacks, but does not miss one it matched.
        if (ajeno) presentes.unite(pedidos);
    }
    return true;
}

// Both sexes are counted in one statement, so the two figures belong to the same moment. A row
// whose Provisional is null is left out, since a comparison with null is not true. `machos` and
// `hembras` change only on success.
bool fCuentaCenso(clsConexionBD& con, const QString& granja, double& machos, double& hembras) {
    QVector<QVariant> fila;
    bool hay = false;
    // each sex counted off its own range of the census index of the animals counted (the key's
    // Codigo is never null: every row counts)
    const QString cuenta = S("(SELECT COUNT(*) FROM Ganado WHERE IdExp = ? AND Macho = '%1' AND Provisional <> 'P')");
    if (!con.fPrimeraFila(S("SELECT ") + cuenta.arg(QLatin1Char('M')) + S(", ") + cuenta.arg(QLatin1Char('H')),
                          {granja, granja}, fila, hay) ||
        !hay)
        return false;
    machos = fila.value(0).toDouble();
    hembras = fila.value(1).toDouble();
    return true;
}

// Counts through `con` but stores the totals through gConEmpresas, after the count has succeeded,
// so a failed count leaves the old totals. When the count fails, `mensaje` is a fixed text and
// `texto` the database's description; when the update fails, the description is in `mensaje` and
// `texto` is empty.
bool fRecuentaExplotacion(clsConexionBD& con, const QString& granja, QString& mensaje, QString& texto) {
    double machos = 0, hembras = 0;
    if (!fCuentaCenso(con, granja, machos, hembras)) {
        mensaje = S("Error en fichero de Ganado");
        texto = con.fUltimaDescripcion();
        return false;
    }
    clsConexionBD& empresas = gConEmpresas();
    if (!empresas.fEjecuta(S("UPDATE Explotaciones SET TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                           {machos, hembras, fIdExplotacion(granja)})) {
        mensaje = empresas.fUltimaDescripcion();
        texto.clear();
        return false;
    }
    // An UPDATE that matches no row still succeeds, so only the affected rows reveal that the farm
    // is missing.
    if (empresas.fFilasAfectadas() < 1) {
        mensaje = S("No Existe la Explotacion: ") + granja;
        texto = S("Error en fichero de Ganado");
        return false;
    }
    return true;
}
