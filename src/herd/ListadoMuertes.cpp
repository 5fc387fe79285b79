/*
 * Runs the exits listing in steps that the caller chains: the criteria become bound SQL
 * conditions, each farm's book is read through its own handle into one row vector, the rows
 * replace TempMuertes, and the report is printed from that table. The criteria groups set the
 * field positions that both the conditions and the report's wording rely on. Rows pass from step
 * to step in memory, so TempMuertes has to be filled before printing. Reading and filling report
 * failure through a result and an error text.
 */
#include "herd/ListadoMuertes.h"

#include <QHash>
#include <QVariant>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "masters/Explotaciones.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {
// Column order is a contract with fLlenaTempMuertes, which supplies its values by position. The
// text widths here are also the lengths it cuts to, so a width changed here has to be changed
// there too.
const clsCampoTrabajo kTempMuertes[] = {
    {"ExpOrigen", TipoJet::Texto, 20}, {"GuiaAlta", TipoJet::Texto, 18},      {"FechaAlta", TipoJet::Fecha, 0},
    {"NumAni", TipoJet::Doble, 0},     {"Codigo", TipoJet::Texto, 20},        {"FecNac", TipoJet::Fecha, 0},
    {"Sexo", TipoJet::Texto, 10},      {"Raza", TipoJet::Texto, 50},          {"FechaBaja", TipoJet::Fecha, 0},
    {"CausaBaja", TipoJet::Texto, 50}, {"NumAniMuertos", TipoJet::Doble, 0}, {"GuiaBaja", TipoJet::Texto, 20}};
constexpr int kCamposTempMuertes = int(sizeof(kTempMuertes) / sizeof(kTempMuertes[0]));
// Stops the build when a column is added or removed, a reminder that the positional rows of
// fLlenaTempMuertes must change with it.
static_assert(kCamposTempMuertes == 12);

// The key of an entry guide of an origin, as the database compares them (without regard to case).
QString fClaveGuia(const QVariant& guia, const QVariant& origen) {
    // Trimming and upper case make guides that differ only in padding or case share one key: guide
    // "ab12 " with origin "es01" gives "AB12|ES01". The bar keeps the two parts apart, so "A1"
    // with "2" and "A" with "12" stay different.
    return guia.toString().trimmed().toUpper() + QLatin1Char('|') + origen.toString().trimmed().toUpper();
}

// A missing date goes to the work table as a null value, not as an invalid QDate.
QVariant fFechaOVacia(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
}  // namespace

// Field k holds a group's mode and fields k+1 to k+n its values, so the next group starts at
// k+n+1: 0+4+1 = 5 for the breed. The last group, k = 30 with two values, ends at field 32, which
// gives the 33 of kCamposMuertes. Moving a group means changing the same numbers in
// fCondicionesMuertes and fCriteriosMuertes.
QVector<clsGrupoCriterio> fGruposMuertes() {
    using G = clsGrupoCriterio;
    // Shared shape of the groups checked against a master table: four codes of up to four
    // characters, looked up by Codigo, with the same table offered as help.
    const auto maestro = [&](int k, const char* columna, const char* tabla, const char* rotulo, const char* noExiste,
                             const char* noExisteHasta) {
        return G{.k = k, .n = 4, .clase = G::TDA, .comprobacion = G::Maestro, .campo = S("HistGana.") + S(columna),
                 .consulta = S("SELECT Nombre FROM ") + S(tabla) + S(" WHERE Codigo = ?"), .rotulo = S(rotulo),
                 .noExiste = S(noExiste), .noExisteHasta = S(noExisteHasta), .longitud = 4,
                 .ayuda = S("Select * From ") + S(tabla), .tablaAyuda = S(tabla), .tipoHelp = 2};
    };
    QVector<G> g;
    // the origin farms have a check of their own (the window's)
    g << G{.k = 0, .n = 4, .clase = G::TDA, .comprobacion = G::Ninguna, .campo = S("HistGana.ExplotaOrigen"),
           .longitud = 20};
    g << maestro(5, "Raza", "Razas", "RAZA : ", "Raza no existe", "Raza no existe");
    g << maestro(10, "Procedencia", "Procedencias", "PROCEDENCIA : ", "Procedencia/Destino no existe",
                 "Procedencia NO existe");
    g << maestro(15, "CausaBaja", "Causas", "CAUSA : ", "Causa no existe", "Causa no existe");
    g << G{.k = 20, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("HistGana.Sexo"), .longitud = 1};
    g << G{.k = 22, .n = 4, .clase = G::TDA, .comprobacion = G::Ninguna, .campo = S("HistGana.GuiaAlta"),
           .longitud = 20};
    g << G{.k = 27, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("HistGana.FechaAlta"),
           .longitud = 20};
    // The check query takes two values, the batch and the farm. The help query instead has the
    // working farm written into it when the groups are built, so a vector kept across a change of
    // farm would still list the former farm's batches.
    g << G{.k = 30, .n = 2, .clase = G::TDA, .comprobacion = G::Censo, .campo = S("HistGana.SerieLote"),
           .consulta = S("SELECT SerieLote FROM HistGana WHERE SerieLote = ? AND IdExp = ?"), .enTablas = false,
           .conGranja = true, .rotulo = S("Nº DE LOTE : "), .noExiste = S("Lote NO Existe"), .hastaLibre = true,
           .longitud = 20,
           .ayuda = S("Select SerieLote From HistGana where IdExp = ") +
                    fEntreComillas(gConfiguracion().Explotacion.trimmed()) +
                    S(" Group by SerieLote Order by SerieLote "),
           .tablaAyuda = S("HistGana"), .tipoHelp = 3};
    return g;
}

bool fCompruebaOrigenMuertes(const QString& origen, QString& mensaje) {
    bool ok = true;
    const QStringList granjas = fExplotacionesRecorrido(true, false, ok);
    if (ok && granjas.isEmpty()) {
        mensaje = S("No tiene ninguna explotación dada de alta ");
        return false;
    }
    for (const QString& g : granjas) {
        clsVisitaExplotacion visita;
        // A farm that cannot be opened is passed over here and the search goes on, whereas
        // fLeeMuertes ends its run in that case.
        if (!visita.fAbre(g)) continue;
        if (visita.fConexion().fExiste(
                S("SELECT ExplotaOrigen FROM HistGana WHERE Alta_Baja = 'A' AND ExplotaOrigen = ? AND IdExp = ?"),
                {origen.trimmed(), g}))
            return true;
    }
    mensaje = S("No existe esa Explotacion Origen");
    return false;
}

// The text names columns of HistGana and Causas, so it fits only a query that joins both. Values
// are collected for the placeholders in the order of the groups listed; the death choice adds
// none.
QString fCondicionesMuertes(const clsCriteriosListado& c, MuertesListado muertes, QVariantList& valores) {
    QString condiciones = c.fCondicionesGrupos({0, 5, 10, 20, 22, 27, 30, 15}, valores);
    if (muertes == MuertesListado::Muertes) condiciones += S(" AND Causas.EsMuerte = 'S'");
    else if (muertes == MuertesListado::NoMuertes) condiciones += S(" AND Causas.EsMuerte = 'N'");
    return condiciones;
}

namespace {
// The exits of one farm on its handle, appended. False with the error's text.
bool fLeeGranja(clsConexionBD& con, const QString& granja, const QString& condiciones, const QVariantList& valores,
                QVector<clsFilaMuertes>& filas, QString& error, const clsAvanceMuertes& avance) {
    // the entries of every guide and origin of the farm, read at once
    QHash<QString, double> entradas;
    {
        QVector<QVector<QVariant>> m;
        long n = 0;
        // A false return counts as a failure only when an error number is set; otherwise the farm
        // simply has no entries and the map stays empty.
        if (!con.fDameMatriz(S("SELECT GuiaAlta, ExplotaOrigen, COUNT(*) FROM HistGana WHERE Alta_Baja = 'A' AND "
                               "IdExp = ? GROUP BY GuiaAlta, ExplotaOrigen"),
                             {granja}, m, n) &&
            con.fUltimoError() != 0) {
            error = con.fUltimaDescripcion();
            return false;
        }
        // Adds instead of assigning, because the database may return groups that share one key
        // here: 10 entries under "G1" and 2 under "g1 " make 12.
        for (const auto& f : m) entradas[fClaveGuia(f.value(0), f.value(1))] += f.value(2).toDouble();
    }
    // The farm goes last because its placeholder follows those of the conditions in the query
    // below.
    QVariantList v = valores;
    v << granja;
    const int primera = static_cast<int>(filas.size());
    QHash<QString, double> listadas;
    int leidas = 0;
    // the rows read as the back-end holds them, one by one (no matrix of values in between)
    const bool bien = con.fLeeFilas(
        S("SELECT HistGana.ExplotaOrigen, HistGana.GuiaAlta, HistGana.FechaAlta, HistGana.Codigo, HistGana.FecNac, "
          "HistGana.Sexo, HistGana.Raza, Razas.Nombre, HistGana.FechaBaja, HistGana.CausaBaja, Causas.Nombre, "
          "HistGana.GuiaBaja FROM HistGana LEFT JOIN Razas ON Razas.Codigo = HistGana.Raza "
          "LEFT JOIN Causas ON Causas.Codigo = HistGana.CausaBaja WHERE HistGana.Alta_Baja = 'B'") +
            condiciones +
            S(" AND HistGana.IdExp = ? ORDER BY HistGana.ExplotaOrigen, HistGana.GuiaAlta, HistGana.Codigo, "
              "HistGana.FechaBaja"),
        v, [&](const clsFilaLeida& f) {
            clsFilaMuertes r;
            r.expOrigen = f.fTexto(0).trimmed();
            r.guiaAlta = f.fTexto(1).trimmed();
            const QString clave = r.guiaAlta.toUpper() + QLatin1Char('|') + r.expOrigen.toUpper();
            r.fechaAlta = f.fFecha(2);
            // Counts all entries of the guide and origin in this farm, whatever the criteria
            // typed; 0 when there are none.
            r.numAni = entradas.value(clave);
            r.codigo = f.fTexto(3).trimmed();
            r.fecNac = f.fFecha(4);
            r.sexo = f.fTexto(5).trimmed() == QLatin1String("M") ? S("MACHO") : S("HEMBRA");
            r.raza = f.fTexto(6) + QLatin1Char(' ') + f.fTexto(7);
            r.fechaBaja = f.fFecha(8);
            r.causaBaja = f.fTexto(9) + QLatin1Char(' ') + f.fTexto(10);
            r.guiaBaja = f.fTexto(11).trimmed();
            r.granja = granja;
            // The tally is complete only after the last row, so numAniMuertos is filled in by a
            // second pass. With three exits listed for a guide, all three rows end up with 3,
            // whether or not they are deaths.
            listadas[clave] += 1;
            filas.push_back(std::move(r));
            ++leidas;
            if (avance.filas) avance.filas(leidas, 0);
            return true;
        });
    if (!bien) {
        // Drops the rows this farm had added before failing and leaves those of earlier farms.
        filas.resize(primera);
        error = con.fUltimaDescripcion();
        return false;
    }
    // the exits listed of each guide of an origin in this farm
    for (int i = primera; i < filas.size(); ++i)
        filas[i].numAniMuertos = listadas.value(fClaveGuia(filas[i].guiaAlta, filas[i].expOrigen));
    return true;
}
}  // namespace

ResultadoMuertes fLeeMuertes(const clsCriteriosListado& c, MuertesListado muertes, QVector<clsFilaMuertes>& filas,
                             QString& error, const clsAvanceMuertes& avance) {
    filas.clear();
    QStringList granjas;
    if (!fExplotacionesRecorrido(true, false, granjas, error)) return ResultadoMuertes::Error;
    if (granjas.isEmpty()) return ResultadoMuertes::SinExplotaciones;
    QVariantList valores;
    // Built once for the whole run: fLeeGranja copies the values before adding its farm, so they
    // serve every farm unchanged.
    const QString condiciones = fCondicionesMuertes(c, muertes, valores);
    for (int i = 0; i < granjas.size(); ++i) {
        const QString& g = granjas[i];
        if (avance.granja) avance.granja(g, i + 1, static_cast<int>(granjas.size()));
        if (!fExisteBaseExplotacion(g)) continue;  // a farm without file is skipped
        clsVisitaExplotacion visita;
        if (!visita.fAbre(g)) {
            error = S("No se puede abrir el fichero de la explotación ") + g;
            return ResultadoMuertes::Error;
        }
        if (!fLeeGranja(visita.fConexion(), g, condiciones, valores, filas, error, avance)) {
            error = S("Explotación ") + g + S(": ") + error;
            return ResultadoMuertes::Error;
        }
    }
    return ResultadoMuertes::Hecho;
}

// Values follow the column order of kTempMuertes, with texts cut to its widths. The sex needs no
// cut, being MACHO or HEMBRA, and the row's farm is not stored.
bool fLlenaTempMuertes(const QVector<clsFilaMuertes>& filas, QString& error) {
    QVector<QVector<QVariant>> v;
    v.reserve(filas.size());
    for (const clsFilaMuertes& f : filas)
        v.push_back({f.expOrigen.left(20), f.guiaAlta.left(18), fFechaOVacia(f.fechaAlta), f.numAni, f.codigo.left(20),
                     fFechaOVacia(f.fecNac), f.sexo, f.raza.left(50), fFechaOVacia(f.fechaBaja), f.causaBaja.left(50),
                     f.numAniMuertos, f.guiaBaja.left(20)});
    return fLlenaTablaTrabajo(S("TempMuertes"), kTempMuertes, kCamposTempMuertes, v, error);
}

// Blank values are skipped together with their separator, so gaps between the typed fields do not
// show. Any mode other than "A" or "D" is worded as no restriction.
QString pDescribeCriterio(const clsCriteriosListado& c, const QString& etiqueta, int k, int n) {
    const QString modo = c.fModo(k);
    if (modo == S("A")) {
        QString t = etiqueta;
        for (int i = k + 1; i <= k + n; ++i) {
            const QString v = c.mCampo.value(i).trimmed();
            if (!v.isEmpty()) t += S(" ó ") + v;
        }
        return t;
    }
    if (modo == S("D"))
        return etiqueta + S(" desde ") + c.mCampo.value(k + 1).trimmed() + S(" hasta ") + c.mCampo.value(k + 2).trimmed();
    return S("Todas las ") + etiqueta;
}

// Each pair of numbers must repeat the k and n of its group in fGruposMuertes, or the text would
// describe other fields than those that filter.
QString fCriteriosMuertes(const clsCriteriosListado& c) {
    const QChar cr(13);
    return pDescribeCriterio(c, S("Explotaciones origen "), 0, 4) + cr + pDescribeCriterio(c, S("Razas "), 5, 4) + cr +
           pDescribeCriterio(c, S("Causas de Baja "), 15, 4) + cr + pDescribeCriterio(c, S("Sexo "), 20, 1) + cr +
           pDescribeCriterio(c, S("Guía de alta "), 22, 4) + pDescribeCriterio(c, S("Fecha de alta "), 27, 2);
}

bool fImprimeMuertes(const QString& titulo, bool detallado, const QString& criterios, bool graficos, QString& error,
                     const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LMuertes.RPT");
    informe.pExportaPDF(rutaExporta);
    // the report breaks its lines on line feeds, the criteria are separated by carriage returns
    QString lineas = criterios;
    lineas.replace(QChar(13), QChar(10));
    // Parameter names and values are paired by position, and the two switches travel as "S" or
    // "N".
    return informe.fnCRView({S("Titulo"), S("Detalles"), S("Criterios"), S("Graficos")},
                            {titulo, detallado ? S("S") : S("N"), lineas, graficos ? S("S") : S("N")}, error, {}, {},
                            {});
}
