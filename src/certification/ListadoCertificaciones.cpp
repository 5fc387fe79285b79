/*
 * Lists the exits that have a registration number, for the working farm or for every farm in the
 * programme. fGruposLisCerti defines the criteria; their keys then feed fCondicionesLisCerti,
 * which builds the SQL filter, and fFormulaLisCerti, which builds the one condition left to the
 * report. fCreaTempLisCert comes first, then fRellenaTempLisCert gathers the rows of each farm's
 * file into that session table, and fImprimeLisCerti opens the report.
 */
#include "certification/ListadoCertificaciones.h"

#include <QVariant>

#include "book/ColumnasHistorico.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "masters/GruposHistorico.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }

// TempLisCert: a first column never filled, then the exit line's columns.
const QVector<clsCampoTrabajo>& fTempLisCert() {
    // Built once, on first use. The creation, the SELECT and the insert all take their columns
    // from this list, which keeps them in step.
    static const QVector<clsCampoTrabajo> campos = fColumnasLineaHistorico("TempLisCert", 18);
    return campos;
}
}  // namespace

// The keys `k` are the link with fCondicionesLisCerti and fFormulaLisCerti, which refer to groups
// by number, so a key changed here must be changed there too.
QVector<clsGrupoCriterio> fGruposLisCerti() {
    using G = clsGrupoCriterio;
    const QString opciones = fOpcionesTDA();
    const QString granja = fEntreComillas(fExplo());
    // a guide of the farm's exit lines, its lookup grouped by the columns it shows
    const auto guia = [&](int k, const char* columna, const char* rotulo, const char* noExiste,
                          const char* noExisteHasta, const char* ayuda) {
        G r = fGrupoFichero(k, 4, G::TDA, "HistGana", columna, "Alta_Baja = 'B' AND ", rotulo, noExiste, 18, noExisteHasta);
        // Grouping by the shown columns lists a guide once and not once per animal: 30 exits with
        // the same guide, date, cause and destination give one row. The farm goes in as a quoted
        // literal because this query is kept as plain text.
        r.ayuda = S("Select ") + S(ayuda) + S(" From HistGana Where ") + S(columna) +
                  S(" <> '' And Alta_Baja = 'B' And IdExp = ") + granja + S(" Group By ") + S(ayuda);
        r.tablaAyuda = S("HistGana");
        r.tipoHelp = 3;
        return r;
    };
    const auto fecha = [&](int k, const char* columna) {
        return G{.k = k, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S(columna), .longitud = 10};
    };
    QVector<G> g = fGruposAltaHistorico(0, opciones);
    g << fGrupoMaestro(15, "HistGana.Destino", "Procedencias", "PROCEDENCIA/DESTINO : ", "Procedencia/Destino no existe");
    g << fGrupoMaestro(20, "HistGana.CausaBaja", "Causas", "CAUSA : ", "Causa no existe");
    g << G{.k = 25, .n = 4, .clase = G::TDA, .comprobacion = G::Ninguna, .campo = S("HistGana.NumReg"), .longitud = 5};
    // {@Edad} is a formula of the report, not a column of HistGana, so this group is absent from
    // the SQL conditions and goes through fFormulaLisCerti.
    g << G{.k = 30, .n = 4, .clase = G::TDA, .comprobacion = G::Numero, .campo = S("{@Edad}"), .longitud = 4};
    g << guia(35, "GuiaAlta", "GUIA DE ALTA : ", "Guia de Alta no Exite", "Guía de Alta no Exite",
              "GuiaAlta, FechaAlta, CausaAlta, Procedencia");
    g << guia(40, "GuiaBaja", "GUIA DE BAJA : ", "Guia de Baja no Exite", "Guía de Baja no Exite",
              "GuiaBaja, FechaBaja, CausaBaja, Destino");
    g << fecha(45, "HistGana.FechaAlta");
    g << fecha(48, "HistGana.FecNac");
    g << fGrupoFichero(51, 2, G::TD, "HistGana", "NumAbre", "", "Nº. ABREVIADO : ", "Número Abreviado no existe", 18);
    g << fecha(54, "HistGana.FechaBaja");
    g << fecha(57, "HistGana.FecCerti");
    g << G{.k = 60, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("HistGana.Sexo"), .longitud = 1};
    g << G{.k = 62, .n = 1, .clase = G::TA, .comprobacion = G::Ninguna, .campo = S("HistGana.seCertifica"),
           .longitud = 1};
    for (G& m : g)
        if (m.k == 30 || m.k == 35) m.opciones = opciones;
    return g;
}

// Spaces and case do not matter, so " n " is accepted as N. `nomGen` is left as it was on a
// refusal, and `mensaje` on success.
bool fCompruebaCertificado(const QString& valor, QString& mensaje, QString& nomGen) {
    const QString v = valor.trimmed().toUpper();
    // The length is tested as well because contains alone would also accept an empty text and SN.
    if (v.size() != 1 || !S("SN").contains(v)) {
        mensaje = S("Solo puede se S --> Certificado o N --> No Certificado");
        return false;
    }
    nomGen = v == S("S") ? S("CERTIFICADO : SI") : S("CERTIFICADO : NO");
    return true;
}

// The values go into `valores` for the placeholders of the returned text, so the caller must bind
// them in that order and add its own after them.
QString fCondicionesLisCerti(const clsCriteriosListado& c, QVariantList& valores) {
    // breed, origin, destination, entry cause, exit cause, entry guide, exit guide, number,
    // entry date, registration date, exit date, birth date, abbreviated number, sex, certified
    return c.fCondicionesGrupos({0, 5, 15, 10, 20, 35, 40, 25, 45, 57, 54, 48, 51, 60, 62}, valores);
}

QString fFormulaLisCerti(const clsCriteriosListado& c) {
    QString edad;
    c.pFormulaCriterio(30, 4, S("{@Edad}"), edad);
    return clsCriteriosListado::fFormulaFinal(edad);
}

bool fCreaTempLisCert(QString& error) {
    return fCreaTablaSesion(S("TempLisCert"), fTempLisCert().data(), int(fTempLisCert().size()), error);
}

// All farms are read before the single insert, so a farm that cannot be read ends in Error with
// nothing inserted. With FueraDePrograma, `error` carries the farm numbers and not a failure text.
ResultadoLisCerti fRellenaTempLisCert(const clsCriteriosListado& c, bool todas, QString& error,
                                      const std::function<void(const QString&)>& alLeerGranja) {
    QStringList codigos;
    {
        const QString sql = todas ? S("SELECT Codigo FROM Parametros ORDER BY Codigo")
                                  : S("SELECT Codigo FROM Parametros WHERE Codigo = ?");
        const bool ok = gConTablas().fLeeFilas(sql, todas ? QVariantList{} : QVariantList{fExplo()},
                                               [&](const clsFilaLeida& f) {
                                                   codigos << f.fTexto(0).trimmed();
                                                   return true;
                                               });
        if (!ok) {
            error = gConTablas().fUltimaDescripcion();
            return ResultadoLisCerti::Error;
        }
    }
    if (codigos.isEmpty()) return ResultadoLisCerti::SinParametros;

    QVariantList valores;
    QString donde = clsCriteriosListado::fFormulaFinal(fCondicionesLisCerti(c, valores));
    donde += donde.isEmpty() ? S("HistGana.Alta_Baja = 'B'") : S(" AND HistGana.Alta_Baja = 'B'");
    // The farm's placeholder stands last, so each farm can append its code to a copy of `valores`
    // and reuse the same SELECT.
    donde += S(" AND HistGana.NumReg IS NOT NULL AND HistGana.NumReg <> '' AND HistGana.IdExp = ?");
    QStringList columnas;
    // Starts at 1 to leave out the first column of the table. The prepend below puts a null in its
    // place; without it each value would land one column too early.
    for (int i = 1; i < int(fTempLisCert().size()); ++i) columnas << S("HistGana.") + S(fTempLisCert()[i].nombre);
    const QString seleccion = S("SELECT ") + columnas.join(S(", ")) + S(" FROM HistGana WHERE ") + donde;

    QVector<QVector<QVariant>> filas;
    QStringList fuera;
    for (const QString& codigo : codigos) {
        bool esNumero = false;
        const int numero = codigo.toInt(&esNumero);
        // Farms are addressed by two digits, so codes outside 1 to 99 are skipped, and 7 becomes
        // 07. Skipped codes are not added to `fuera`.
        if (!esNumero || numero <= 0 || numero > 99) continue;
        clsConexionBD& empresas = gConEmpresas();
        if (!empresas.fExiste(S("SELECT Id FROM Explotaciones WHERE CertificaSN = 'S' AND Id = ?"),
                              {QString::number(numero)})) {
            // a farms file that cannot be read is said, never taken as a farm out of the programme
            if (empresas.fUltimoError() != 0) {
                error = fTextoErrorConexion(empresas);
                return ResultadoLisCerti::Error;
            }
            fuera << QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
            continue;
        }
        const QString farm = QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
        if (alLeerGranja) alLeerGranja(farm);
        clsVisitaExplotacion visita;
        if (!visita.fAbre(farm)) {
            error = S("No se puede abrir el fichero de la explotación ") + farm;
            return ResultadoLisCerti::Error;
        }
        QVariantList v = valores;
        v << farm;
        QVector<QVector<QVariant>> m;
        long n = 0;
        // False without an error code means that no row of this farm matched, and the loop goes
        // on.
        if (!visita.fConexion().fDameMatriz(seleccion, v, m, n) && visita.fConexion().fUltimoError() != 0) {
            error = S("Explotación ") + farm + S(": ") + visita.fConexion().fUltimaDescripcion();
            return ResultadoLisCerti::Error;
        }
        for (QVector<QVariant>& f : m) {
            f.prepend(QVariant());
            filas.push_back(std::move(f));
        }
    }
    if (!fInsertaTablaSesion(S("TempLisCert"), fTempLisCert().data(), int(fTempLisCert().size()), filas, error))
        return ResultadoLisCerti::Error;
    // Needs every code read to be out of the programme. A farm that is in it but has no matching
    // rows gives Hecho with an empty table.
    if (fuera.size() == codigos.size()) {
        error = fuera.join(S(", "));
        return ResultadoLisCerti::FueraDePrograma;
    }
    return ResultadoLisCerti::Hecho;
}

// Expects TempLisCert to be filled already: the other criteria were applied in its SELECT, so the
// age condition is all that the report receives as a formula.
bool fImprimeLisCerti(const clsCriteriosListado& c, QString& error, const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LLisCerti.RPT");
    informe.pExportaPDF(rutaExporta);
    informe.mFormula = fFormulaLisCerti(c);
    return informe.fnCRView({S("Explotacion")}, {gConfiguracion().NombreExplotacion.trimmed()}, error, {}, {}, {});
}
