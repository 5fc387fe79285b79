#include "herd/ConsultaHistorico.h"

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/FilasGrid.h"
#include "framework/RutinasForm.h"
#include "framework/TextosRepetidos.h"
#include "herd/ConsultaCenso.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsModeloReport.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {
QString fCodigoNombre(const clsConexionBD& con, const char* codigo, const char* nombre) {
    return fConcatenaSQL(con, {S(codigo), S("' '"), S(nombre)});
}

QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// ---- the changeable fields ----
struct CambioHist {
    const char* entrada;
    const char* historico;
    const char* lineaSalida;  // the column of CLineGan
    const char* maestro;      // the value must be a code of this table ("" none)
    const char* tablaAyuda;   // lookup list of the value on this table ("" none)
    enum Clase { Texto, Fecha, Sexo } clase;
};
const CambioHist kCambios[] = {
    {"ClavControl", "ClavControl", "ClavControl", "Claves", "Claves", CambioHist::Texto},
    {"Raza", "Raza", "Raza", "Razas", "Razas", CambioHist::Texto},
    {"GuiaAlta", "GuiaAlta", "GuiaAlta", "", "", CambioHist::Texto},
    {"CausaAlta", "CausaAlta", "CausaAlt", "Causas", "Causas", CambioHist::Texto},
    {"Procedencia", "Procedencia", "Procedencia", "Procedencias", "Procedencias", CambioHist::Texto},
    {"Observa", "Observa", "Observa", "", "", CambioHist::Texto},
    {"Corral", "NumLote", "NumLote", "Lotes", "Lotes", CambioHist::Texto},
    {"FechaLote", "FechaLote", "FechaLote", "", "", CambioHist::Fecha},
    {"Sexo", "Sexo", "Sexo", "", "", CambioHist::Sexo},
    {"FechaAlta", "FechaAlta", "FechaAlt", "", "", CambioHist::Fecha},
    {"FechaBaja", "FechaBaja", "FechaBaj", "", "", CambioHist::Fecha},
    {"CausaBaja", "CausaBaja", "CausaBaj", "", "Causas", CambioHist::Texto},
    {"Destino", "Destino", "Destino", "", "Procedencias", CambioHist::Texto},
    {"GuiaBaja", "GuiaBaja", "GuiaBaja", "", "", CambioHist::Texto},
    {"FecNac", "FecNac", "FechaNac", "", "", CambioHist::Fecha},
    {"Nº de Lote", "SerieLote", "SerieLote", "", "", CambioHist::Texto},
    {"Raza de Trabajo", "RazaTrabajo", "RazaTrabajo", "", "RazaTra", CambioHist::Texto},
    {"Tipo de Animal", "TipoAnimal", "TipoAnimal", "", "TipoAnimal", CambioHist::Texto},
};
constexpr int kNumCambios = int(sizeof(kCambios) / sizeof(kCambios[0]));
constexpr int kCambioFechaLote = 7, kCambioFechaAlta = 9, kCambioFechaBaja = 10;
}  // namespace

void pCondicionesHistorico(const clsFiltroHistorico& f, clsCondicionesConsulta& c) {
    pCondicionesAnimal(f, kColumnasHistorico, c);
    c.pIgual(S("HistGana.CausaBaja"), f.causaBaja);
    c.pIgual(S("HistGana.Destino"), f.destino);
    c.pEntreFechas(S("HistGana.FechaBaja"), f.bajaDesde, f.bajaHasta, f.notFecBaja);
    c.pIgual(S("HistGana.GuiaBaja"), f.guiaBaja);
    c.pAnio(S("HistGana.FechaBaja"), f.anioBaja);
    c.pMes(S("HistGana.FechaBaja"), f.mesBaja);
    if (f.muertes == S("S") || f.muertes == S("N")) c.pCondicion(S(" CausaBaja.EsMuerte = ? "), {f.muertes});
}

void pDameSQLHistorico(const clsFiltroHistorico& filtro, QString& sql, QVariantList& valores) {
    const clsConexionBD& con = gConFiches();
    const QString condiciones =
        fUneCondicionesGanado([&](clsCondicionesConsulta& c) { pCondicionesHistorico(filtro, c); }, valores);
    sql = S("SELECT HistGana.Codigo, HistGana.FecNac, HistGana.Sexo, ") +
          fCodigoNombre(con, "HistGana.Raza", "Razas.Nombre") + S(", HistGana.FechaAlta, ") +
          fCodigoNombre(con, "HistGana.Procedencia", "Procedencias.Nombre") + S(", ") +
          fCodigoNombre(con, "HistGana.CausaAlta", "Causas.Nombre") +
          S(", HistGana.GuiaAlta, HistGana.NumAbre, HistGana.FechaBaja, ") +
          fCodigoNombre(con, "HistGana.Destino", "Destino.Nombre") + S(", ") +
          fCodigoNombre(con, "HistGana.CausaBaja", "CausaBaja.Nombre") +
          S(", HistGana.GuiaBaja, HistGana.CodAsoc1, HistGana.CodAsoc2, HistGana.NumUltHoj, HistGana.NumHoja, "
            "HistGana.ExplotaOrigen, HistGana.SerieLote, Romaneo.Rendimiento, Romaneo.Categoria"
            " FROM HistGana LEFT JOIN Razas ON HistGana.Raza = Razas.Codigo"
            " LEFT JOIN Procedencias ON HistGana.Procedencia = Procedencias.Codigo"
            " LEFT JOIN Causas ON HistGana.CausaAlta = Causas.Codigo"
            " LEFT JOIN Causas CausaBaja ON HistGana.CausaBaja = CausaBaja.Codigo"
            " LEFT JOIN Procedencias Destino ON HistGana.Destino = Destino.Codigo"
            " LEFT JOIN Romaneo ON Romaneo.Codigo = HistGana.Codigo AND HistGana.IdExp = Romaneo.IdExp"
            " WHERE HistGana.Codigo <> '' AND HistGana.Alta_Baja = 'B' AND HistGana.IdExp = ?") +
          condiciones;
}

bool fLeeGridHistorico(const QString& sql, const QVariantList& valores, clsModeloReport& modelo, int& leidas,
                       QString& error, const std::function<void(int, int)>& progreso) {
    const QString macho = S("MACHO"), hembra = S("HEMBRA");
    // the texts that repeat down the rows are made once
    clsTextosRepetidos textos(S("#,##0.00"));
    return fLeeFilasGrid(gConFiches(), sql, valores, modelo, CeldaHist::Total, CeldaHist::Marca, false, leidas, error,
                         progreso, [&](const clsLectorFilas& q, const clsModeloReport::Celdas& fila) {
        // a text cell's text is its value's
        const auto texto = [&fila](int celda, const QString& s) { fila.pValor(celda, s); };
        const auto hoja = [&](int celda, int columna) {
            if (!q.fNulo(columna)) textos.pPonNumero(fila, celda, q.fNumero(columna));
        };
        texto(CeldaHist::Codigo, q.fTexto(0));
        const QDate nacido = textos.fPonDia(fila, CeldaHist::FecNac, q.fFecha(1));
        texto(CeldaHist::Sexo,
              q.fNulo(2) ? QString() : (q.fTextoComun(2).trimmed() == QLatin1String("H") ? hembra : macho));
        texto(CeldaHist::Raza, q.fTextoComun(3));
        textos.fPonDia(fila, CeldaHist::FechaAlta, q.fFecha(4));
        for (int c = 6; c <= 9; ++c) texto(c, q.fTextoComun(c - 1));
        const QDate baja = textos.fPonDia(fila, CeldaHist::FechaBaja, q.fFecha(9));
        textos.pPonEntero(fila, CeldaHist::Edad, nacido.isValid() && baja.isValid() ? fMeses(nacido, baja) : 0);
        for (int c = 12; c <= 16; ++c) texto(c, q.fTextoComun(c - 2));
        hoja(CeldaHist::HojaAlta, 15);
        hoja(CeldaHist::HojaBaja, 16);
        texto(19, q.fTextoComun(17));
        texto(20, q.fTextoComun(18));
        textos.pPonConFormato(fila, CeldaHist::Rendimiento, q.fNumero(19));
        texto(CeldaHist::Categoria, q.fTextoComun(20));
    });
}

QStringList fEntradasCambioHistorico() {
    QStringList r;
    for (const CambioHist& c : kCambios) r << S(c.entrada);
    return r;
}

QStringList fOrdenesHistorico() {
    return {S("Lote"),          S("Fecha de Alta"), S("Codigo"),      S("F. Nacimiento"),
            S("Edad"),          S("Nº Abreviado"),  S("Fecha de Baja"), S("Hoja de Alta"),
            S("Hoja de Baja"),  S("Nº de Lote"),    S("Guía de Alta"), S("Guía de Baja")};
}

// ---- bulk change ----

QString fAyudaCambioHistorico(int entrada, QString& tabla) {
    tabla.clear();
    if (entrada < 0 || entrada >= kNumCambios || !*kCambios[entrada].tablaAyuda) return QString();
    tabla = S(kCambios[entrada].tablaAyuda);
    return S("Select * From ") + tabla;
}

bool fEsFechaCambioHistorico(int entrada) {
    return entrada >= 0 && entrada < kNumCambios && kCambios[entrada].clase == CambioHist::Fecha;
}

bool fValidaCambioHistorico(int entrada, QString& valor, QString& mensaje) {
    valor = valor.toUpper();
    if (entrada < 0 || entrada >= kNumCambios) return true;
    const CambioHist& c = kCambios[entrada];
    return fValidaValorCambio(c.clase == CambioHist::Fecha, entrada == kCambioFechaLote, c.clase == CambioHist::Sexo,
                              S(c.maestro), valor, mensaje);
}

void pCampoCLineGan(int Index, QString& columna) {
    if (Index >= 0 && Index < kNumCambios) columna = S(kCambios[Index].lineaSalida);
}

bool fModificaHistorico(int entrada, const QString& valor, const QVector<clsLineaCambioHist>& lineas,
                        bool& cuentaFallida, QString& error, const std::function<void(int)>& progreso) {
    cuentaFallida = false;
    error.clear();
    if (entrada < 0 || entrada >= kNumCambios) return false;
    const CambioHist& c = kCambios[entrada];
    const QVariant v = fValorCambioMasivo(c.clase == CambioHist::Fecha, c.clase == CambioHist::Sexo, valor);
    // The lines of the row's stay: those of its entry date (any time of that day).
    const QString estancia = S(" WHERE Codigo = ? AND IdExp = ? AND FechaAlta >= ? AND FechaAlta < ?");
    QString historico = S("UPDATE HistGana SET ") + S(c.historico) + S(" = ?") + estancia;
    if (entrada == kCambioFechaBaja) historico += S(" AND Alta_Baja = 'B'");
    const QString fechaLinea = S("UPDATE HistGana SET Fecha = ?") + estancia +
                               (entrada == kCambioFechaAlta ? S(" AND Alta_Baja = 'A'") : S(" AND Alta_Baja = 'B'"));
    QString columna;
    pCampoCLineGan(entrada, columna);
    const QString salida = S("UPDATE CLineGan SET ") + columna + S(" = ? WHERE Codigo = ? AND GuiaBaja = ? AND IdExp = ?");
    return fEjecutaCambioMasivo(
        int(lineas.size()), c.clase == CambioHist::Sexo,
        [&](clsConexionBD& con, const QString& farm, int i) {
            const clsLineaCambioHist& l = lineas[i];
            const QVariantList donde{l.codigo, farm, l.fechaAlta, l.fechaAlta.addDays(1)};
            // the line date first: its stay is found through the entry date before it changes
            if ((entrada == kCambioFechaAlta || entrada == kCambioFechaBaja) &&
                !con.fSentencia(fechaLinea, QVariantList{v} + donde))
                return false;
            return con.fSentencia(historico, QVariantList{v} + donde) &&
                   con.fSentencia(salida, {v, l.codigo, l.guiaBaja, farm});
        },
        cuentaFallida, error, progreso);
}

// ---- printing ----

void pCreaTempCensoHist(const QString& tabla, bool& ok, const QVector<QPair<QString, QString>>& lineas,
                        QString* error) {
    static const clsCampoTrabajo campos[] = {{"Codigo", TipoJet::Texto, 20}, {"Guia", TipoJet::Texto, 20}};
    QVector<QVector<QVariant>> filas;
    filas.reserve(lineas.size());
    for (const auto& l : lineas) filas.append({l.first, l.second});
    pLlenaTablaTemp(tabla, ok, campos, 2, filas, error);
}

QStringList fCamposOrdenHistorico(int orden) {
    static const tOrdenListado ordenes[] = {
        {"NumLote", "FechaAlta", "Codigo"},  {"FechaAlta", "codigo"},           {"Codigo", "FechaAlta"},
        {"FecNac", "FechaAlta", "Codigo"},   {"@Edad", "Codigo"},               {"NumAbre", "Codigo"},
        {"FechaBaja", "Codigo"},             {"NumUltHoj", "codigo", "FechaAlta"}, {"NumHoja", "codigo", "FechaAlta"},
        {"SerieLote", "Codigo"},             {"GuiaAlta", "Codigo", "FechaAlta"}, {"GuiaBaja", "Codigo", "FechaBaja"}};
    return fCamposOrdenListado("HistGana", ordenes, orden);
}

QString fFormulaHistorico() {
    return (S("{HistGana.IdExp} = ") + fEntreComillas(fFarm()) + S(" And {HistGana.Alta_Baja} = 'B'")).trimmed();
}

bool fImprimeHistorico(bool codigosBarras, int orden, const QString& titulo, bool graficos, QString& error,
                       const QString& rutaExporta) {
    return fImprimeListadoGanado(
        codigosBarras ? S("\\LCenHistCodBar_C.RPT") : S("\\LCenHist_C.RPT"), S("HistGana"),
        fCamposOrdenHistorico(orden), fFormulaHistorico(), {S("Explotacion"), S("Titulo"), S("Graficos")},
        {gConfiguracion().NombreExplotacion.trimmed(), titulo, graficos ? S("S") : S("N")}, error, rutaExporta);
}
