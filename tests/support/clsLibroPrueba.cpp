/*
 * Sets up register-book data through the session's three connections: history and census in
 * gConFiches(), sheet counters in gConTablas(), farm settings in gConEmpresas(). The session must
 * therefore be open before a call, and the functions keep no state of their own. fVolcadoLibro
 * turns the same tables into one text, so a test can compare the book before and after an
 * operation, while fComparaPaginas checks printed pages against a stored file.
 */
#include "clsLibroPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "book/ValoresHistorico.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

// Only "B" makes an exit; any other value counts as an entry. The date goes to Fecha and to
// FechaBaja or FechaAlta, the other one getting an invalid QDate, so an exit line carries no entry
// date. Cause, origin and destination follow the same choice. Explotacion stays '99' even when
// idExp differs.
bool fInsertaLinea(const tLineaPrueba& l, const QString& idExp) {
    const bool salida = l.ab == QLatin1String("B");
    return gConFiches().fEjecuta(
        S("INSERT INTO HistGana (NumHoja, NumLinea, NumRegis, Codigo, Fecha, FechaAlta, FechaBaja, Alta_Baja, Sexo, "
          "GuiaAlta, GuiaBaja, IdExp, Explotacion, Machos, Hembras, NumUltHoj, Raza, FecNac, CausaAlta, CausaBaja, "
          "Procedencia, Destino) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '99', 0, 0, 7, '01', ?, ?, ?, ?, ?)"),
        {l.hoja, l.linea, l.registro, l.codigo, fFechaBD(l.fecha), fFechaBD(salida ? QDate() : l.fecha),
         fFechaBD(salida ? l.fecha : QDate()), l.ab, l.sexo, l.guiaAlta, l.guiaBaja, idExp,
         fFechaBD(QDate(2020, 1, 1)), salida ? S("") : S("C1"), salida ? S("V") : S(""), salida ? S("") : S("P1"),
         salida ? S("D1") : S("")});
}

bool fCensoPrueba(const QString& codigo, const QString& guia, double hoja) {
    return gConFiches().fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, GuiaAlta, NumHojCens, Macho) "
                                   "VALUES (?, ?, '99', ?, ?, 'M')"),
                                 {codigo, codigo.right(4), guia, hoja});
}

bool fAltasPrueba(int n, double hoja, double registro, const QDate& desde) {
    for (int i = 0; i < n; ++i) {
        tLineaPrueba l;
        l.codigo = S("ES%1").arg(i, 6, 10, QLatin1Char('0'));
        l.fecha = desde.addDays(i);
        l.hoja = hoja + i / 20;
        l.linea = i % 20 + 1;
        l.registro = registro + i;
        if (!fInsertaLinea(l)) return false;
    }
    return true;
}

// An UPDATE, so farm 99 must already have its row in Explotaciones; the same holds for
// ContadorHojas in the next function.
bool fLibroExplotacion(double ultimoNumeroPagina, const QString& tipoLibro, const QString& altaBajaSN) {
    return gConEmpresas().fEjecuta(
        S("UPDATE Explotaciones SET UltimoNumeroPagina = ?, TipoLibro = ?, AltaBajaSN = ? WHERE Id = '99'"),
        {ultimoNumeroPagina, tipoLibro, altaBajaSN});
}

bool fContadoresLibro(double ultHoja, double numLinea, double machos, double hembras) {
    return gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = ?, NumMachos = ?, NumHembras = ? "
                                   "WHERE Explotacion = '99'"),
                                 {ultHoja, numLinea, machos, hembras});
}

QVector<QVector<QVariant>> fFilasPrueba(clsConexionBD& con, const QString& sql, const QVariantList& v) {
    QVector<QVector<QVariant>> m;
    long n = 0;
    con.fDameMatriz(sql, v, m, n);
    return m;
}

// Each cell ends in a bar, each row in a line break and each query in "--", so a row cannot seem
// to belong to another table. The ORDER BY clauses keep storage order out of the text while their
// keys do not repeat.
QString fVolcadoLibro() {
    QString t;
    auto vuelca = [&](clsConexionBD& con, const char* sql) {
        for (const auto& fila : fFilasPrueba(con, S(sql))) {
            for (const QVariant& v : fila) t += v.toString() + QLatin1Char('|');
            t += QLatin1Char('\n');
        }
        t += S("--\n");
    };
    vuelca(gConFiches(), "SELECT NumHoja, NumLinea, NumRegis, Codigo, Alta_Baja, Machos, Hembras, NumUltHoj, IdExp "
                         "FROM HistGana ORDER BY IdExp, NumRegis");
    vuelca(gConFiches(), "SELECT NumHoja, NumRegis, Codigo FROM TempOrden ORDER BY IdExp, NumRegis");
    vuelca(gConFiches(), "SELECT Codigo, NumHojCens FROM Ganado ORDER BY Codigo");
    vuelca(gConTablas(), "SELECT UltHoja, NumLinea, NumMachos, NumHembras FROM ContadorHojas ORDER BY Explotacion");
    vuelca(gConEmpresas(), "SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'");
    return t;
}

bool fComparaPaginas(const QString& referencia, const QString& texto, int paginas, QString& error) {
    // Needs a non-zero number: unset or a word counts as 0. The file is written before it is read
    // back, so in this mode only the page count is really tested.
    if (qEnvironmentVariableIntValue("PRADOMAR_ESCRIBE_REFERENCIAS")) {
        QDir().mkpath(QFileInfo(referencia).absolutePath());
        QFile f(referencia);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(texto.toUtf8());
    }
    QFile f(referencia);
    if (!f.open(QIODevice::ReadOnly)) {
        error = S("no reference ") + referencia;
        return false;
    }
    // pdftotext ends each page with a form feed, so "a\fb\f" must give two pages and not three.
    // Skipping empty parts also drops a page with no text at all.
    const QStringList esperadas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    const QStringList hechas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Both sizes must equal `paginas` before the loop, which indexes both lists up to it.
    if (hechas.size() != paginas || esperadas.size() != paginas) {
        error = S("pages: printed %1, reference %2, expected %3").arg(hechas.size()).arg(esperadas.size()).arg(paginas);
        return false;
    }
    for (int i = 0; i < paginas; ++i)
        if (hechas[i] != esperadas[i]) {
            // The two page texts go in through one arg call, so a "%2" or "%3" printed on a page
            // is not taken for a placeholder.
            error = S("page %1 differs:\n%2\n--- reference:\n%3").arg(i + 1).arg(hechas[i], esperadas[i]);
            return false;
        }
    return true;
}
