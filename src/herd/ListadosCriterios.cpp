#include "herd/ListadosCriterios.h"

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "herd/ConsultaCenso.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

// The condition of the group at Campo(k) on a report field (the group's own when empty).
QString fCondicion(const clsCriteriosListado& c, int k, const QString& campo = QString()) {
    const clsGrupoCriterio* g = c.fGrupoDe(k);
    if (!g) return QString();
    QString condicion;
    c.pFormulaCriterio(k, g->n, campo.isEmpty() ? g->campo : campo, condicion);
    return condicion;
}

QString fGranja() { return gConfiguracion().Explotacion.trimmed(); }

// The export options of a report object.
void pExporta(clsCrystal11& informe, const QString& rutaExporta) {
    if (rutaExporta.isEmpty()) return;
    informe.bExporta = true;
    informe.iFormato = 0;
    informe.mRuta = rutaExporta;
}
}  // namespace

QVector<clsGrupoCriterio> fGruposListadoCenso() {
    using G = clsGrupoCriterio;
    const QString opciones = S("T/A/D|DESCRIPCION|T|TODOS |A|ALGUNOS |D|DESDE|");
    const auto maestro = [&](int k, const char* campo, const char* tabla, const char* nombre, const char* rotulo,
                             const char* noExiste) {
        return G{.k = k, .n = 4, .clase = G::TDA, .comprobacion = G::Maestro, .campo = S(campo),
                 .consulta = S("SELECT ") + S(nombre) + S(" FROM ") + S(tabla) + S(" WHERE Codigo = ?"),
                 .rotulo = S(rotulo), .noExiste = S(noExiste), .longitud = 4,
                 .ayuda = S("Select * From ") + S(tabla), .tablaAyuda = S(tabla), .tipoHelp = 2};
    };
    QVector<G> g;
    g << maestro(0, "{Ganado.Raza}", "Razas", "Nombre", "RAZA : ", "Raza no existe");
    g << maestro(5, "{Ganado.Procedencia}", "Procedencias", "Nombre", "PROCEDENCIA/DESTINO : ",
                 "Procedencia/Destino no existe");
    g << maestro(10, "{Ganado.CausaAlt}", "Causas", "Nombre", "CAUSA : ", "Causa no existe");
    g << maestro(15, "{Ganado.NumLote}", "Lotes", "Nombre", "LOTE : ", "Lote no existe");
    g << maestro(20, "{Ganado.ClavControl}", "Claves", "Nombre", "CLAVE DE CONTROL : ", "Clave de Control no existe");
    for (int k : {0, 5, 10, 15, 20}) g[k / 5].opciones = opciones;
    g << G{.k = 25, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("{Ganado.FechaAlt}"), .longitud = 10};
    g << G{.k = 28, .n = 2, .clase = G::TD, .comprobacion = G::Fecha, .campo = S("{Ganado.FechaNac}"), .longitud = 10};
    g << G{.k = 31, .n = 2, .clase = G::TD, .comprobacion = G::Censo, .campo = S("{Ganado.NumAbre}"),
           .consulta = S("SELECT NumAbre FROM Ganado WHERE NumAbre = ?"), .enTablas = false,
           .rotulo = S("Nº. ABREVIADO : "), .noExiste = S("Número Abreviado no existe"), .longitud = 20};
    g << G{.k = 34, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("{Ganado.Macho}"), .longitud = 1};
    g << G{.k = 36, .n = 4, .clase = G::TDA, .comprobacion = G::Numero, .campo = S("{@Edad}"), .longitud = 4,
           .opciones = opciones};
    g << G{.k = 41, .n = 4, .clase = G::TDA, .comprobacion = G::Censo, .campo = S("{Ganado.GuiaAlta}"),
           .consulta = S("SELECT GuiaAlta FROM Ganado WHERE GuiaAlta = ?"), .enTablas = false,
           .rotulo = S("GUIA DE ALTA : "), .noExiste = S("Guia de Alta no Exite"),
           .noExisteHasta = S("Guía de Alta no Exite"), .longitud = 20,
           .ayuda = S("Select GuiaAlta, FechaAlt From Ganado Where GuiaAlta <> '' Group by GuiaAlta, FechaAlt"),
           .tablaAyuda = S("Ganado"), .tipoHelp = 3, .opciones = opciones};
    g << G{.k = 46, .n = 2, .clase = G::TA, .comprobacion = G::Contiene, .campo = S("{Ganado.Observa}"),
           .longitud = 100};
    g << G{.k = 49, .n = 4, .clase = G::TDA, .comprobacion = G::Ninguna, .campo = S("{Ganado.SerieLote}"),
           .longitud = 30, .ayuda = S("Select SerieLote From Ganado Group by SerieLote"), .tablaAyuda = S("Ganado"),
           .tipoHelp = 3};
    G granja = maestro(54, "{Ganado.Granja}", "Granjas", "Descripcion", "GRNAJA : ", "Granja no existe");
    granja.hastaLibre = true;
    g << granja;
    return g;
}

QString fFormulaListadoCenso(const clsCriteriosListado& c) {
    QString f;
    f += fCondicion(c, 0);
    f += clsCriteriosListado::fUneFormulaPar(fCondicion(c, 5), fCondicion(c, 5, S("{Ganado.Destino}")));
    f += clsCriteriosListado::fUneFormulaPar(fCondicion(c, 10), fCondicion(c, 10, S("{Ganado.CausaBaj}")));
    for (int k : {15, 36, 41, 49, 54, 20, 25, 28, 31, 34, 46}) f += fCondicion(c, k);
    return clsCriteriosListado::fFormulaFinal(f);
}

QStringList fOrdenesListadoCenso() {
    return {S("Por Corral"),  S("Por Fecha de Alta"), S("Por Codigo"),    S("Por Fecha Nacimiento"),
            S("Por Edad"),    S("Por Nº Abreviado"),  S("Por Nº de Hoja"), S("Por Nº de Lote")};
}

QStringList fCamposOrdenListadoCenso(int orden) {
    // the census query's orders, but for the batch number's, which ends with the entry date
    if (orden == 7) return {S("{Ganado.SerieLote}"), S("{Ganado.Codigo}"), S("{Ganado.FechaAlt}")};
    return fCamposOrdenCenso(orden);
}

bool fImprimeListadoCenso(const QString& formula, int orden, bool graficos, const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LCenActuLis.RPT");
    pExporta(informe, rutaExporta);
    const QStringList campos = fCamposOrdenListadoCenso(orden);
    QStringList tablas;
    QVector<int> sentidos;
    for (int i = 0; i < campos.size(); ++i) {
        tablas << S("Ganado");
        sentidos << 0;
    }
    // the farms share one census table: the working farm's animals only
    const QString granja = S("{Ganado.IdExp} = ") + fEntreComillas(fGranja());
    informe.mFormula = formula.isEmpty() ? granja : S("(") + formula + S(") AND ") + granja;
    return informe.fnCRView({S("Explotacion"), S("Titulo2"), S("Titulo"), S("Graficos")},
                            {gConfiguracion().NombreExplotacion.trimmed(), QString(), QString(),
                             graficos ? S("S") : S("N")},
                            tablas, campos, sentidos);
}

// ---- the entry/exit and pen control listings ----

QString fFormulaAltaBaja(const clsCriteriosAltaBaja& c) {
    const QString rango = fFechaCrystal(fFechaDeTexto(c.desde)) + S(" TO ") + fFechaCrystal(fFechaDeTexto(c.hasta));
    const auto codigo = [](const QString& v) { return v.trimmed() != S("****"); };
    QString f;
    if (c.modo == S("A") || c.modo == S("B")) {
        const bool alta = c.modo == S("A");
        f = S("({HistGana.Alta_Baja} = ") + fEntreComillas(c.modo) +
            (alta ? S(" AND {HistGana.FechaAlta} IN ( ") : S(" AND {HistGana.FechaBaja} IN ( ")) + rango + S(")");
        if (codigo(c.causa))
            f += (alta ? S(" AND {HistGana.CausaAlta} = ") : S(" AND {HistGana.CausaBaja} = ")) + fEntreComillas(c.causa);
        if (codigo(c.procedencia))
            f += (alta ? S(" AND {HistGana.Procedencia} = ") : S(" AND {HistGana.Destino} = ")) +
                 fEntreComillas(c.procedencia);
        if (codigo(c.raza))
            f += (alta ? S(" AND  {HistGana.Raza} = ") : S(" AND {HistGana.Raza}  = ")) + fEntreComillas(c.raza);
    } else {
        f = S("({HistGana.Fecha} IN (") + rango + S(")");
        if (codigo(c.causa))
            f += S(" AND ({HistGana.CausaBaja} = ") + fEntreComillas(c.causa) + S(" OR {HistGana.CausaAlta} = ") +
                 fEntreComillas(c.causa) + S(")");
        if (codigo(c.procedencia))
            f += S(" AND ({HistGana.Destino} = ") + fEntreComillas(c.procedencia) +
                 S(" OR {HistGana.Procedencia} = ") + fEntreComillas(c.procedencia) + S(")");
        if (codigo(c.raza)) f += S(" AND ({HistGana.Raza}  = ") + fEntreComillas(c.raza) + S(")");
    }
    return f + S(") AND ({HistGana.IdExp} = ") + fEntreComillas(fGranja()) + S(")");
}

QStringList fCamposOrdenAltaBaja(const QString& modo) {
    if (modo == S("B")) return {S("{HistGana.FechaBaja}"), S("{HistGana.FechaAlta}"), S("{HistGana.Codigo}")};
    return {S("{HistGana.FechaAlta}"), S("{HistGana.FechaBaja}"), S("{HistGana.Codigo}")};
}

QString fFormulaCorrales(const QString& desde, const QString& hasta) {
    const QString primero = desde.trimmed() == S("****") ? S("''") : fEntreComillas(desde);
    // "ZZZZ" (or "****") is the last pen of all
    const bool todos = hasta.trimmed() == S("****") || hasta.trimmed() == S("ZZZZ");
    const QString ultimo = todos ? S("'zzzz'") : fEntreComillas(hasta);
    // a census row without exit may hold no guide at all
    return S("({Ganado.NumLote} >= ") + primero + S(" AND {Ganado.NumLote} <= ") + ultimo +
           S(" AND ({Ganado.GuiaBaja} = '' OR IsNull({Ganado.GuiaBaja}))) AND {Ganado.IdExp} = ") +
           fEntreComillas(fGranja());
}

void pTitularExplotacion(QString& titular, QString& explotacion) {
    titular.clear();
    explotacion.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConEmpresas().fDameMatriz(S("SELECT NombreTitular, Codigo_oficial FROM Explotaciones WHERE Id = ?"),
                                    {fIdExplotacion(fGranja())}, m, n) ||
        m.isEmpty())
        return;
    titular = m[0].value(0).toString().trimmed();
    explotacion = m[0].value(1).toString().trimmed() + S("  ") + gConfiguracion().NombreExplotacion.trimmed();
}

bool fImprimeAltaBaja(const clsCriteriosAltaBaja& c, const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LAltBaj.RPT");
    pExporta(informe, rutaExporta);
    QString titular, explotacion;
    pTitularExplotacion(titular, explotacion);
    const QString control = c.modo == S("A") ? S("ALTAS") : (c.modo == S("B") ? S("BAJAS") : S("*****"));
    const QStringList campos = fCamposOrdenAltaBaja(c.modo);
    informe.mFormula = fFormulaAltaBaja(c);
    return informe.fnCRView({S("Titular"), S("Explotacion"), S("Control"), S("FechaDesde"), S("FechaHasta"),
                             S("Causa"), S("Procedencia"), S("Razas"), S("Titulo")},
                            {titular, explotacion, control, c.desde, c.hasta, c.causa, c.procedencia, c.raza, c.titulo},
                            {S("HistGana"), S("HistGana"), S("HistGana")}, campos, {1, 1, 1});
}

bool fImprimeCorrales(const QString& desde, const QString& hasta, bool graficos, const QString& rutaExporta) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LLisLote.RPT");
    pExporta(informe, rutaExporta);
    QString titular, explotacion;
    pTitularExplotacion(titular, explotacion);
    informe.mFormula = fFormulaCorrales(desde, hasta);
    return informe.fnCRView({S("Titular"), S("Explotacion"), S("Graficos")},
                            {titular, explotacion, graficos ? S("S") : S("N")});
}
