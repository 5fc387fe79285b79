/*
 * Exports a selection of history lines for the working farm into an existing workbook. The caller
 * first turns its criteria into SQL text plus bound values, and both travel in the same request
 * structure. The export then checks the workbook and its heading, runs the query, turns each row
 * into nine texts and hands all of them to the workbook writer in one call. Any step that fails
 * ends the run with its reason in the request's error field, and the count of lines stays at 0.
 */
#include "exchange/ExportaCenso.h"

#include <QDate>
#include <QFileInfo>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/AnadeLibro.h"
#include "platform/LibroCalculo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Used both as the least heading width and as the number of columns emptied; the rows built in
// fFilasExportaCenso must keep the same width.
constexpr int kColumnas = 9;

// A value that gives no valid date becomes an empty text, so its cell stays blank.
QString fDia(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

// The heading row names the nine columns the rows are written into.
bool fCabeceraValida(const QString& ruta, QString& error) {
    std::unique_ptr<clsLibroCalculo> libro = clsLibroCalculo::fAbre(ruta, &error);
    if (!libro) return false;
    // Holds the last non-blank heading, not how many there are: headings in columns 1 and 9 alone
    // give 9 and pass.
    int ultima = 0;
    for (int c = 1; c <= libro->fColumnas(); ++c)
        if (!libro->fTexto(1, c).trimmed().isEmpty()) ultima = c;
    if (ultima >= kColumnas) return true;
    error = S("El fichero ") + QFileInfo(ruta).fileName() + S(" no tiene nueve columnas en su primera fila");
    return false;
}

}  // namespace

QString fCondicionesExportaCenso(const clsCriteriosListado& c, bool altas, QVariantList& valores) {
    QString condiciones;
    for (int k : {0, 5, 10, 15, 20, 25, 39, 30, 36, 33}) {
        // the criteria of the other kind's movements put no condition
        if (altas && (k == 25 || k == 36)) continue;
        if (!altas && k == 39) continue;
        const clsGrupoCriterio* g = c.fGrupoDe(k);
        if (!g) continue;
        QString condicion;
        // Text and bound values grow together, so the placeholders keep the order of their values.
        c.pCondicionCriterio(k, g->n, g->campo, condicion, valores);
        condiciones += condicion;
    }
    return condiciones;
}

bool fFilasExportaCenso(const tExportaCenso& e, QVector<QVector<QVariant>>& filas, QString& error) {
    filas.clear();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    QString codigoOficial;
    // The farm code is looked up here as a number, so "07" becomes "7", while the history query
    // below binds it as the text "07".
    gConEmpresas().fDameValor(S("SELECT Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                              {QString::number(farm.toInt())}, codigoOficial);
    codigoOficial = codigoOficial.trimmed();

    QString sql = S("SELECT HistGana.Codigo, HistGana.Sexo, HistGana.Raza, Razas.Nombre, HistGana.FecNac, "
                    "Paises.Nombre, HistGana.GuiaAlta, HistGana.FechaAlta, HistGana.PesoCompra FROM HistGana ");
    // The inner join drops entries whose animal has no row in Ganado for the same farm.
    if (e.altas)
        sql += S("INNER JOIN Ganado ON Ganado.Codigo = HistGana.Codigo AND Ganado.IdExp = HistGana.IdExp ");
    sql += S("LEFT JOIN Razas ON Razas.Codigo = HistGana.Raza "
             "LEFT JOIN Paises ON Paises.Codigo = SUBSTR(HistGana.Codigo, 1, 2) "
             "WHERE HistGana.Codigo <> '' AND HistGana.IdExp = ? AND ") +
           fCondicionAltaBaja(S("HistGana.Alta_Baja"), e.altas);
    // Values must follow the placeholders in the SQL: farm, criteria, then sex.
    QVariantList valores{farm};
    sql += e.condiciones;
    valores << e.valores;
    if (!e.sexo.isEmpty()) {
        sql += S(" AND HistGana.Sexo = ?");
        valores << e.sexo;
    }
    sql += S(" ORDER BY HistGana.Codigo, HistGana.FechaAlta");

    clsConexionBD& con = gConFiches();
    QVector<QVector<QVariant>> leidas;
    long n = 0;
    // A false result with error code 0 is not a failure: the export goes on with no lines.
    if (!con.fDameMatriz(sql, valores, leidas, n) && con.fUltimoError() != 0) {
        error = con.fUltimaDescripcion();
        return false;
    }
    QString formato = gSesion().formatoCantidad;
    if (formato.isEmpty()) formato = S("###,##0");
    for (const QVector<QVariant>& f : leidas) {
        const QString codigo = f.value(0).toString().trimmed();
        if (codigo.isEmpty()) continue;
        // Without a matching name the code itself is shown; an animal "ES01..." with no country
        // row gives "ES".
        const QString raza = f.value(3).isNull() ? f.value(2).toString().trimmed() : f.value(3).toString().trimmed();
        const QString pais = f.value(5).isNull() ? codigo.left(2) : f.value(5).toString().trimmed();
        const bool hembra = f.value(1).toString().trimmed().toUpper() == S("H");
        filas.push_back({codigo, hembra ? S("HEMBRA") : S("MACHO"), raza, fDia(f.value(4)), pais, codigoOficial,
                         f.value(6).toString().trimmed(), fDia(f.value(7)),
                         fFormatoNumero(f.value(8).toDouble(), formato)});
    }
    return true;
}

bool fExportaCenso(tExportaCenso& e) {
    e.filas = 0;
    e.error.clear();
    // an .xls, a missing file or one this user may not replace: refused before the selection
    if (!fLibroAdmiteFilas(e.ruta, &e.error)) return false;
    if (!fCabeceraValida(e.ruta, e.error)) return false;
    QVector<QVector<QVariant>> filas;
    if (!fFilasExportaCenso(e, filas, e.error)) return false;
    const int total = int(filas.size());
    // one empty row, then the lines
    QVector<QVector<QVariant>> libro;
    libro.reserve(total + 1);
    libro.push_back({});
    for (int i = 0; i < total; ++i) {
        // The total has one step more for the write: 3 lines report 1/4 to 3/4, and 4/4 comes only
        // once the workbook is written.
        if (e.progreso) e.progreso(i + 1, total + 1);
        libro.push_back(std::move(filas[i]));
    }
    tOpcionesAnadeLibro opciones;
    if (!e.anadir) opciones.blanqueaColumnas = kColumnas;
    opciones.antesDeReemplazar = e.antesDeReemplazar;
    if (!fAnadeFilasLibro(e.ruta, libro, &e.error, opciones)) return false;
    if (e.progreso) e.progreso(total + 1, total + 1);
    e.filas = total;
    return true;
}
