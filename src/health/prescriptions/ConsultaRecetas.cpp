/*
 * Turns one filter into two forms, a bound SQL query for the grid and a text formula for the
 * printed listing, both limited to the working farm. The grid path builds the SQL, reads the rows,
 * and converts each into a row of values and a row of display texts. The select list, the row
 * indexes, the column table and the cell enum depend on each other by position and must change
 * together. The rest supplies the listing's sort orders and the texts of the lookup queries.
 */
#include "health/prescriptions/ConsultaRecetas.h"

#include <QDate>
#include <QVector>

#include "common/DBAccess.h"
#include "framework/ColumnasModelo.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "health/treatments/FicherosTratamiento.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/TextoFuente.h"

namespace {

namespace C = CeldaConsReceta;
const QString kSeparador = S(" | ");

// A null column and a blank one both come out as an empty text.
QString fTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

}  // namespace

void pConsultaConsRecetas(const tFiltroConsRecetas& f, clsConexionBD& con, QString& sql, QVariantList& valores) {
    clsCondicionesConsulta c(con);
    c.pIgual(S("T.NumIden"), f.numIden.trimmed());
    c.pEntreFechas(S("T.FechaTratamiento"), f.desde, f.hasta);
    c.pIgual(S("T.Medicamento"), f.medicamento.trimmed());
    c.pIgual(S("R.NumReceta"), f.numero.trimmed());
    c.pIgual(S("R.Colegiado"), f.colegiado.trimmed());
    c.pEntreFechas(S("R.FecCompra"), f.compraDesde, f.compraHasta);
    QString unidas;
    // The conditions are joined once all are added; the result is pasted straight after "R.IdExp =
    // ?", so it has to continue that WHERE.
    c.pUneCondiciones(unidas);
    // the farm's own treatments of each prescription; one row per medicine, day and prescription
    sql = S("SELECT T.Medicamento, M.Descripcion, T.FechaTratamiento, R.NumReceta, R.Dps, R.Observaciones, R.Colegiado, "
            "V.Nombre, R.Excepcional, R.NumAnimales, R.FecCompra "
            "FROM ((Recetas R INNER JOIN Tratamientos T ON T.NumReceta = R.NumReceta AND T.IdExp = R.IdExp) "
            "LEFT OUTER JOIN Medicamentos M ON M.Codigo = T.Medicamento) "
            "LEFT OUTER JOIN Veterinarios V ON V.Codigo = R.Colegiado WHERE R.IdExp = ?") +
          unidas +
          S(" GROUP BY T.Medicamento, M.Descripcion, T.FechaTratamiento, R.NumReceta, R.Dps, R.Observaciones, "
            "R.Colegiado, V.Nombre, R.Excepcional, R.NumAnimales, R.FecCompra "
            "ORDER BY T.Medicamento, T.FechaTratamiento, R.NumReceta");
    // The farm's placeholder comes first in the text, so its value must come before those of the
    // filter.
    valores = {fExplotacionActual()};
    valores += c.fValores();
}

void pColumnasConsRecetas(clsModeloReport& m) {
    // widths in twips
    static constexpr clsColumnaModelo kColumnas[] = {
        {"", 18 * 15, false}, {"Medicamento", 600}, {"F. Tratamiento", 200},         {"Nº Receta", 400},
        {"Dps", 100, true, true}, {"Observaciones", 400}, {"Colegiado", 700}, {"Nº Animales", 200, true, true},
        {"F. Adquisición", 200}};
    // The old columns are removed first, so that a second call does not add the nine again. Their
    // order is that of CeldaConsReceta, with the untitled icon column in front.
    m.pBorraColumnas();
    pPonColumnasModelo(m, kColumnas);
}

bool fCargaConsRecetas(clsModeloReport& m, const tFiltroConsRecetas& filtro, int& n, QString& error) {
    QVector<QVector<QVariant>> filas;
    // The SQL is built inside the callback; when the read fails, the function leaves before the
    // model is started or a row is added.
    if (!fFilasConsultaGrid(
            m, n, [&](QString& sql, QVariantList& v) { pConsultaConsRecetas(filtro, gConFiches(), sql, v); }, filas, error))
        return false;
    m.pInicia();
    for (const auto& r : filas) {
        // The indexes follow the select list: 2 treatment date, 4 Dps, 8 Excepcional, 9 animals,
        // 10 purchase date.
        const QDate fecha = fFechaDeTexto(fTextoDeFechaBD(r[2]));
        const QDate compra = fFechaDeTexto(fTextoDeFechaBD(r[10]));
        const QString dps = fTexto(r[4]);
        double valorDps = 0;
        // Dps is stored as text. One that reads as a number goes into the cell as a number, any
        // other as the text itself; the display text is the stored one in both cases.
        const bool numerico = fNumeroTecleado(dps, valorDps);
        const int excepcional = fTexto(r[8]).toUpper() == QLatin1String("S") ? 1 : 0;
        // The first list holds the values and the second the texts of the same nine cells. Dates
        // stay dates in the first and become dd/MM/yyyy in the second, and an invalid one leaves
        // both empty. A medicine "A1" without a record shows as "A1 | ".
        m.fAnadeFila({excepcional, fTexto(r[0]) + kSeparador + fTexto(r[1]), fecha.isValid() ? QVariant(fecha) : QVariant(),
                      fTexto(r[3]), numerico ? QVariant(valorDps) : QVariant(dps), fTexto(r[5]),
                      fTexto(r[6]) + kSeparador + fTexto(r[7]), r[9].isNull() ? QVariant() : QVariant(r[9].toLongLong()),
                      compra.isValid() ? QVariant(compra) : QVariant()},
                     {QString(), fTexto(r[0]) + kSeparador + fTexto(r[1]),
                      fecha.isValid() ? fecha.toString(S("dd/MM/yyyy")) : QString(), fTexto(r[3]), dps, fTexto(r[5]),
                      fTexto(r[6]) + kSeparador + fTexto(r[7]), r[9].isNull() ? QString() : QString::number(r[9].toLongLong()),
                      compra.isValid() ? compra.toString(S("dd/MM/yyyy")) : QString()});
        ++n;
    }
    m.pPuebla();
    return true;
}

QStringList fRecetasConsulta(const clsModeloReport& m) {
    QStringList r;
    for (int i = 0; i < m.fNumFilas(); ++i) r << m.fTexto(i, C::Numero);
    return r;
}

QString fFormulaConsRecetas(const tFiltroConsRecetas& f) {
    QStringList c;
    // Blank filter fields add no condition, and the others are trimmed and quoted into the text.
    const auto igual = [&](const char* campo, const QString& v) {
        if (!v.trimmed().isEmpty()) c << S(" ") + S(campo) + S("=") + fEntreComillas(v.trimmed());
    };
    igual("{Tratamientos.NumIden}", f.numIden);
    const QDate d = f.desde, h = f.hasta;
    if (d.isValid() && h.isValid())
        c << S(" ( {Tratamientos.FechaTratamiento} >= %1 And {Tratamientos.FechaTratamiento} <= %2)")
                 .arg(fFechaCrystal(d), fFechaCrystal(h));
    igual("{Tratamientos.Medicamento}", f.medicamento);
    igual("{Recetas.NumReceta}", f.numero);
    igual("{Recetas.Colegiado}", f.colegiado);
    const QString farm = fEntreComillas(fExplotacionActual());
    if (c.isEmpty()) return S("{Recetas.IdExp} = ") + farm;
    // Each condition starts with a blank, so the joined text is trimmed at the end. With only a
    // prescription number, the formula is that equality followed by the farm's.
    return (c.join(S(" And ")) + S(" And {Recetas.IdExp} = ") + farm).trimmed();
}

QStringList fOrdenesConsRecetas() {
    return {S("Nº Identificación"), S("Fecha Tratamiento"), S("Medicamento"), S("Nº de Receta"), S("Colegiado"),
            S("Fecha Adquisición ")};
}

void pOrdenConsRecetas(int orden, QString& tabla, QString& campo) {
    // Both arrays run parallel to fOrdenesConsRecetas: order 3, "Nº de Receta", gives recetas and
    // {recetas.NumReceta}. Orders 2 and 4 sort by the medicine's description and the
    // veterinarian's name, not by their codes.
    static const char* const tablas[] = {"Tratamientos", "Tratamientos", "medicamentos", "recetas", "Veterinarios",
                                         "recetas"};
    static const char* const campos[] = {"{Tratamientos.NumIden}", "{Tratamientos.FechaTratamiento}",
                                         "{medicamentos.Descripcion}", "{recetas.NumReceta}", "{Veterinarios.Nombre}",
                                         "{recetas.feccompra}"};
    // An order outside 0 to 5, such as the -1 of a list without a selection, falls back to the
    // first one.
    const int i = orden >= 0 && orden < 6 ? orden : 0;
    tabla = S(tablas[i]);
    campo = S(campos[i]);
}

QString fAyudaVeterinariosRecetas() { return S("Select codigo, Nombre From Veterinarios "); }

QString fAyudaMedicamentosRecetas() { return S("Select codigo, Descripcion From medicamentos "); }

QString fAyudaRecetasExplotacion(const QString& explotacion) {
    return S("Select NumReceta, Fecha From Recetas Where IdExp = ") + fEntreComillas(explotacion);
}

QString fSeleccionReceta(const QString& numero) {
    // Only a truly empty number takes the first branch; a number made of blanks is compared as
    // typed.
    return numero.isEmpty() ? S(" Where NumReceta IS NULL ") : S(" Where NumReceta = ") + fEntreComillas(numero);
}
