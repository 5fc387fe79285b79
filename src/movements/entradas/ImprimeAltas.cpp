/*
 * Prepares and launches the printed output of a purchase entry. The listing works in two steps:
 * fLlenaLinGanTemp1 first fills the work table, then fImprimeListadoAltas selects its rows by
 * guide, so both must receive the same guide. The two document functions need no work table and
 * select census rows directly. All three prints pass the report a list of names and a list of
 * values matched by position, partly taken from the configuration of the current farm.
 */
#include "movements/entradas/ImprimeAltas.h"

#include <algorithm>

#include <QDate>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stays outside the unnamed one
// below.
static void pIniciaRecursosEntradas() { Q_INIT_RESOURCE(entradas); }

namespace {

void pIniciaRecursos() {
    // The static initialiser runs the registration once, however many reports are printed.
    static const bool iniciados = (pIniciaRecursosEntradas(), true);
    Q_UNUSED(iniciados);
}

// Age in months at entry, or 0 when either date does not parse as dd/MM/yyyy.
double fEdad(const tLineaAlta& l, const QDate& alta) {
    const QDate nacimiento = QDate::fromString(l.FechaNac.trimmed(), S("dd/MM/yyyy"));
    return nacimiento.isValid() && alta.isValid() ? fMesesEntre(alta, nacimiento) : 0;
}

// Whatever is not MACHO, an empty sex included, prints as H.
QString fSexo(const tLineaAlta& l) { return l.Sexo.trimmed().toUpper() == QLatin1String("MACHO") ? S("M") : S("H"); }

QString fTitular() {
    QString titular;
    // Passing through a number drops the leading zero of the farm code: "07" is looked up as "7".
    const QString id = QString::number(gConfiguracion().Explotacion.trimmed().toInt());
    if (!gConEmpresas().fDameValor(S("SELECT NombreTitular FROM Explotaciones WHERE Id = ?"), {id}, titular))
        return QString();
    return titular.trimmed();
}

// Names and fValores pair up by position, so a change in one list needs the same change in the
// other. PesoReal goes last and only for the document.
QStringList fNombres(bool documento) {
    QStringList n{S("Total"), S("TotalMachos"), S("TotalHembras"), S("Explota"), S("Titular"), S("Guia"),
                  S("FechaAlt"), S("Causa"), S("Procedencia"), S("Observa")};
    if (documento) n << S("PesoReal");
    return n;
}

QVariantList fValores(const tImpresoAlta& d, bool documento) {
    QVariantList v{QString::number(d.Total), d.Machos, d.Hembras, gConfiguracion().NombreExplotacion.trimmed(),
                   fTitular(), d.Guia.trimmed(), d.FechaAlt.trimmed(), d.NombreCausa.trimmed(),
                   d.NombreProcedencia.trimmed(), d.Observa.trimmed()};
    if (documento) v << d.PesoReal;
    return v;
}

}  // namespace

int fLlenaLinGanTemp1(const QVector<tLineaAlta>& lineas, const QString& guia, const QString& fechaAlt,
                      clsErrorBD& errorBD) {
    errorBD = {};
    clsConexionBD& con = gConFiches2();
    using namespace TipoJet;
    // The session's own table always has this layout: emptied, not rebuilt.
    const QStringList columnas{S("NumProvi"), S("Anio"), S("Codigo1"), S("Edad1"), S("Sexo1"), S("Codigo2"),
                               S("Edad2"), S("Sexo2")};
    pCreaTablaTrabajo(S("LinGanTemp1"), con, columnas, {Texto, Texto, Texto, Doble, Texto, Texto, Doble, Texto},
                      {20, 4, 20, 1, 1, 20, 1, 1});
    pCreaClavePrimaria(S("LinGanTemp1"), {S("NumProvi"), S("Anio"), S("Codigo1"), S("Codigo2")});
    const QDate alta = QDate::fromString(fechaAlt.trimmed(), S("dd/MM/yyyy"));
    // The year is the last four characters of the date: "05/03/2024" gives "2024".
    const QString anio = fechaAlt.trimmed().right(4);
    // The listing shows its rows in ear-tag order: the pairs are made in that order, so each
    // row holds two neighbouring animals and the odd one ends the list.
    QVector<const tLineaAlta*> orden;
    // Only pointers are sorted, leaving the caller's list in its order; they stay valid because
    // the list is not changed meanwhile.
    for (const tLineaAlta& l : lineas) orden << &l;
    // Tags compare as text, so "10" comes before "9"; equal tags keep their list order.
    std::stable_sort(orden.begin(), orden.end(), [](const tLineaAlta* x, const tLineaAlta* y) {
        return x->Codigo.trimmed() < y->Codigo.trimmed();
    });
    QVector<QVector<QVariant>> filas;
    int total = 0;
    // Five animals make three rows, the last with one animal, and a total of 5, since the total
    // counts animals and not rows.
    for (int i = 0; i < orden.size(); i += 2) {
        const tLineaAlta& a = *orden[i];
        QVector<QVariant> v{guia.trimmed(), anio, a.Codigo.trimmed(), fEdad(a, alta), fSexo(a)};
        if (i + 1 < orden.size()) {
            const tLineaAlta& b = *orden[i + 1];
            v << b.Codigo.trimmed() << fEdad(b, alta) << fSexo(b);
            total += 2;
        } else {
            // These strings are empty but not null: Codigo2 belongs to the primary key, which does
            // not admit nulls.
            v << QString(QLatin1String("")) << 0.0 << QString(QLatin1String(""));
            total += 1;
        }
        filas << v;
    }
    int numero = 0;
    QString error;
    if (!fLlenaTablaSesion(con, S("LinGanTemp1"), columnas, filas, numero, error)) {
        errorBD = clsErrorBD::fCon(numero, error);
        return -1;
    }
    return total;
}

bool fImprimeListadoAltas(clsCrystal11& informe, const tImpresoAlta& datos, QString& error) {
    pIniciaRecursos();
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LAltaComp.RPT");
    // The guide is trimmed just as when the rows were written; otherwise the selection could miss
    // them.
    informe.mFormula = S("({LinganTemp1.NumProvi} = ") + fEntreComillas(datos.Guia.trimmed()) + S(")");
    return informe.fnCRView(fNombres(false), fValores(datos, false), error);
}

bool fImprimeDocumentoCompra(clsCrystal11& informe, const tImpresoAlta& datos, QString& error) {
    pIniciaRecursos();
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LDocuComp.RPT");
    // PorGuia chooses between guide and batch series. Either way the current farm is also
    // required, which keeps out another farm's animals with the same guide or series.
    informe.mFormula = (datos.PorGuia ? S("({Ganado.GuiaAlta} = ") + fEntreComillas(datos.Guia.trimmed())
                                      : S("({Ganado.SerieLote} = ") + fEntreComillas(datos.SerieLote.trimmed())) +
                       S(") And ({Ganado.IdExp} = ") + fEntreComillas(gConfiguracion().Explotacion.trimmed()) + S(")");
    return informe.fnCRView(fNombres(true), fValores(datos, true), error);
}

// Ignores PorGuia and SerieLote: it selects by guide and current farm, the same rows
// fImprimeDocumentoCompra takes when PorGuia is true.
bool fImprimeDocumentoCompraGuia(clsCrystal11& informe, const tImpresoAlta& datos, QString& error) {
    pIniciaRecursos();
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LDocuComp.RPT");
    informe.mFormula = S("({Ganado.GuiaAlta} = ") + fEntreComillas(datos.Guia.trimmed()) + S(") And {Ganado.IdExp} = ") +
                       fEntreComillas(gConfiguracion().Explotacion.trimmed());
    return informe.fnCRView(fNombres(true), fValores(datos, true), error);
}
