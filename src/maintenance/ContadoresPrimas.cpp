/*
 * Creates the missing yearly counter rows for each pair of table and farm. The table and farm
 * lists are meant to be passed to fGeneraContadoresPrimas, which works through them inside one
 * unit: either all the missing rows are added or none.
 */
#include "maintenance/ContadoresPrimas.h"

#include <QRegularExpression>
#include <QVector>
#include <algorithm>

#include "common/Globales.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "schema/UtilidadesBD.h"
#include "platform/TextoFuente.h"

namespace {
// Stored as text in UltExpediente of new rows only; rows already there keep their value.
const QString kUltimoInicial = QStringLiteral("000000000000000000");
}  // namespace

QStringList fTablasContadoresPrimas() {
    return {S("ConExptesSacri"), S("ConExptesMa"), S("ConExptesCarCal")};
}

QStringList fExplotacionesContadoresPrimas() {
    QStringList codigos;
    if (gEsAccess()) {
        for (const QString& f : fFicherosExplotacion(fCarpetaDatos())) {
            // The two characters from position 6 of the file name are taken as the farm code;
            // names that give no valid code are skipped.
            const QString codigo = f.mid(6, 2);
            if (fCodigoExplotacionValido(codigo) && !codigos.contains(codigo)) codigos << codigo;
        }
        codigos.sort();
        return codigos;
    }
    QVector<QVector<QVariant>> m;
    long filas = 0;
    // A failed read gives an empty list, the same as having no farms.
    if (!gConEmpresas().fDameMatriz(S("SELECT Id FROM Explotaciones"), m, filas)) return codigos;
    QVector<int> numeros;
    for (const auto& fila : m) {
        bool ok = false;
        const int n = fila.value(0).toString().trimmed().toInt(&ok);
        // Keeps only numbers that fit a two-digit code: 7 becomes "07", while 120 or text that is
        // not a number is left out.
        if (ok && n >= 0 && n <= 99 && !numeros.contains(n)) numeros << n;
    }
    std::sort(numeros.begin(), numeros.end());
    for (int n : numeros) codigos << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return codigos;
}

// Can be run again for the same year: with 3 tables, 4 farms and 5 rows present, creadas is 7.
// Table names are joined into the SQL because they cannot be bound, so they must come from a fixed
// list such as fTablasContadoresPrimas.
bool fGeneraContadoresPrimas(const QStringList& tablas, const QStringList& explotaciones, const QString& anio,
                             const std::function<void(const QString&, const QString&, int, int)>& avance,
                             int& creadas, QString& error) {
    creadas = 0;
    error.clear();
    clsConexionBD& t = gConTablas();
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) {
        error = gConFiches().fUltimaDescripcion();
        return false;
    }
    for (const QString& tabla : tablas) {
        int hechas = 0;
        for (const QString& codigo : explotaciones) {
            QVector<QVariant> fila;
            bool hay = false;
            if (!t.fPrimeraFila(S("SELECT Explotacion FROM ") + tabla + S(" WHERE Explotacion = ? AND Anio = ?"),
                                {codigo, anio}, fila, hay) ||
                (!hay && !t.fSentencia(S("INSERT INTO ") + tabla + S(" (Explotacion, Anio, UltExpediente) VALUES (?, ?, ?)"),
                                       {codigo, anio, kUltimoInicial}))) {
                // The text is copied before the rollback, which could otherwise replace the
                // connection's last error.
                error = t.fUltimaDescripcion();
                unidad.pAnula();
                creadas = 0;
                return false;
            }
            if (!hay) ++creadas;
            // Counts farms within the current table, including those that already had their row,
            // and starts again with the next table.
            if (avance) avance(tabla, codigo, ++hechas, int(explotaciones.size()));
        }
    }
    if (!unidad.fConfirma()) {
        error = gConFiches().fUltimaDescripcion();
        creadas = 0;
        return false;
    }
    return true;
}
