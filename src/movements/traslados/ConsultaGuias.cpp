/*
 * Searches the farm's entry and exit guides, lists and counts their animals, and prints them. The
 * register book HistGana is the source, and fCondicionGuia with its two values, guide and farm,
 * selects a guide's lines for the counts, lists and cost report alike. fBuscaGuias builds the
 * nodes of both kinds and fills the work table that fImprimeListaGuias prints, so the search comes
 * first. A node's key goes out through fClave and returns as guide and kind through fGuiaDeClave.
 * The profit report reads all its figures at once, computes each animal's result and leaves the
 * rows in a table for fImprimeBeneficios.
 */
#include "movements/traslados/ConsultaGuias.h"

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/ConsultasGastos.h"
#include "economics/clsConsulGastos.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/salidas/clsBajas.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

// Q_INIT_RESOURCE may not be used inside a namespace, so this function stands outside the unnamed
// one below.
static void pIniciaRecursosGuiasQrc() { Q_INIT_RESOURCE(guias); }

void pIniciaRecursosGuias() {
    // The static local makes the registration run once, at the first call, however many prints ask
    // for it.
    static const bool iniciados = (pIniciaRecursosGuiasQrc(), true);
    Q_UNUSED(iniciados);
}

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
QString fTexto(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
// A second name for the same conversion: inside the members of tNodoGuia, the name fTexto finds
// the member without arguments and hides the free function.
QString fTextoFecha(const QDate& d) { return fTexto(d); }

// Answers the code itself when it is empty, has no row or cannot be read, so a list shows the code
// rather than a blank. The table name is joined into the statement, so it must be a literal of the
// program and never typed text.
QString fNombre(const char* tabla, const QString& codigo) {
    QString nombre;
    if (codigo.trimmed().isEmpty()) return codigo;
    if (gConTablas().fDameValor(S("SELECT Nombre FROM ") + S(tabla) + S(" WHERE Codigo = ?"), {codigo.trimmed()},
                                nombre))
        return nombre;
    return codigo;
}

// The guide condition of a kind on HistGana, with its values.
QString fCondicionGuia(QChar tipo) {
    // Starts with a space because callers put it straight after WHERE. It needs two values, the
    // guide and then the farm, ahead of those of conditions added later. Any kind other than 'A'
    // is taken as an exit.
    return tipo == QLatin1Char('A') ? S(" GuiaAlta = ? AND Alta_Baja = 'A' AND IdExp = ?")
                                    : S(" GuiaBaja = ? AND Alta_Baja = 'B' AND IdExp = ?");
}

// An empty sex counts all the guide's lines of that kind. A count that cannot be read comes back
// as 0.
double fCuenta(const QString& guia, QChar tipo, const QString& sexo) {
    QVariant v;
    const QString sql = S("SELECT COUNT(*) FROM HistGana WHERE") + fCondicionGuia(tipo) +
                        (sexo.isEmpty() ? QString() : S(" AND Sexo = ?"));
    QVariantList valores{guia, fExplo()};
    if (!sexo.isEmpty()) valores << sexo;
    return gConFiches().fDameValorV(sql, valores, v) ? v.toDouble() : 0;
}

}  // namespace

QString tNodoGuia::fClave() const {
    // Guide 123 of 05/03/2024 as an entry gives "GA123|05/03/2024". The kind and the date are part
    // of the key, so an entry and an exit with the same number, or one guide on two dates, stay
    // apart in the tree.
    return S("G") + tipo + (guia.trimmed() + S("|") + fTextoFecha(fecha)).trimmed();
}

QString tNodoGuia::fTexto() const { return guia.trimmed() + S(" Fecha ") + fTextoFecha(fecha).trimmed(); }

bool fGuiaDeClave(const QString& clave, QString& guia, QChar& tipo) {
    // Reads back what fClave wrote: in "GA123|05/03/2024" the bar is at position 5, so the guide
    // is the 3 characters from position 2, "123". A key without a bar is guide to its end. `tipo`
    // is written before it is checked, so the outputs count only when the answer is true.
    if (clave.size() < 3 || !clave.startsWith(QLatin1Char('G'))) return false;
    tipo = clave.at(1);
    if (tipo != QLatin1Char('A') && tipo != QLatin1Char('B')) return false;
    const int barra = clave.indexOf(QLatin1Char('|'), 2);
    guia = barra < 0 ? clave.mid(2) : clave.mid(2, barra - 2);
    return true;
}

QString tBusquedaGuias::fResumen() const {
    return S("Guias Totales ") + QString::number(altas.size() + bajas.size()) + S(" Altas ") +
           QString::number(altas.size()) + S(" Bajas ") + QString::number(bajas.size());
}

bool fBuscaGuias(tBusquedaGuias& b, const fnProgresoGuias& progreso) {
    // The results of an earlier search are cleared first, since the caller passes the same
    // structure for input and output.
    clsConexionBD& f = gConFiches();
    b.altas.clear();
    b.bajas.clear();
    b.errores.clear();
    b.guiaNoExiste = false;
    b.tipoGuia = QChar();
    bool ok = true;
    const QString guia = b.guia.trimmed();
    // the guide condition
    QString g;
    QVariantList vg;
    if (!guia.isEmpty()) {
        // An exit guide is tried first and wins over an entry guide of the same number. The
        // condition found here is added to both lists below.
        if (f.fExiste(S("SELECT Codigo FROM HistGana WHERE GuiaBaja = ? AND Alta_Baja = 'B' AND IdExp = ?"),
                      {guia, fExplo()})) {
            b.tipoGuia = QLatin1Char('B');
            g = S(" AND GuiaBaja = ? AND Alta_Baja = 'B'");
        } else if (f.fExiste(S("SELECT Codigo FROM HistGana WHERE GuiaAlta = ? AND Alta_Baja = 'A' AND IdExp = ?"),
                             {guia, fExplo()})) {
            b.tipoGuia = QLatin1Char('A');
            g = S(" AND GuiaAlta = ?");
        } else {
            b.guiaNoExiste = true;
        }
        vg << guia;
    }
    const QDate desde = fFechaDeTexto(b.desde.trimmed());
    const QDate hasta = fFechaDeTexto(b.hasta.trimmed());
    // The range applies only when both dates are valid; with just one, the search goes on as if
    // there were none. Both ends are included.
    const bool fechas = desde.isValid() && hasta.isValid();
    const auto lista = [&](QChar tipo, QVector<tNodoGuia>& nodos) {
        const bool alta = tipo == QLatin1Char('A');
        const QString cols = alta ? S("GuiaAlta, FechaAlta, CausaAlta, Procedencia")
                                  : S("GuiaBaja, FechaBaja, CausaBaja, Destino");
        const QString fecha = alta ? S("FechaAlta") : S("FechaBaja");
        QString sql = S("SELECT DISTINCT ") + cols + S(" FROM HistGana WHERE IdExp = ? AND Codigo IS NOT NULL AND "
                                                        "Codigo <> ''");
        QVariantList v{fExplo()};
        // The values must be added in the order of their placeholders: farm, the two dates, then
        // the guide. With a range, lines that have no date of the listed kind drop out, as a
        // comparison with NULL is not true.
        if (fechas) {
            sql += S(" AND ") + fecha + S(" >= ? AND ") + fecha + S(" <= ?");
            v << desde << hasta;
        }
        sql += g + S(" ORDER BY ") + fecha + S(", ") + (alta ? S("GuiaAlta") : S("GuiaBaja"));
        v << vg;
        QVector<QVector<QVariant>> m;
        long n = 0;
        // A false answer without an error number is taken as nothing to list. With one, the text
        // is kept and the result becomes false, but the other kind is still read, so part of the
        // search can be shown.
        if (!f.fDameMatriz(sql, v, m, n)) {
            if (f.fUltimoError() != 0) {
                b.errores << f.fUltimaDescripcion() + S("\r\nGuia");
                ok = false;
            }
            return;
        }
        for (int i = 0; i < m.size(); ++i) {
            tNodoGuia nodo;
            nodo.tipo = tipo;
            nodo.guia = m[i][0].toString();
            nodo.fecha = fFechaDeValor(m[i][1]);
            nodo.causa = fNombre("Causas", m[i][2].toString());
            nodo.desti = fNombre("Procedencias", m[i][3].toString());
            // Two more queries for each guide, so a long list takes time; the progress call
            // reports each finished node.
            nodo.machos = fCuenta(nodo.guia, tipo, S("M"));
            nodo.hembras = fCuenta(nodo.guia, tipo, S("H"));
            nodos << nodo;
            if (progreso) progreso(tipo, i + 1, m.size());
        }
    };
    // With dates both kinds are listed, even for a single guide: for an exit guide, the entries
    // list then shows the guides under which its animals had come in. Without dates only the
    // guide's own kind is listed, and without guide or dates nothing is.
    if (!b.guiaNoExiste && (fechas || b.tipoGuia == QLatin1Char('A'))) lista(QLatin1Char('A'), b.altas);
    if (!b.guiaNoExiste && (fechas || b.tipoGuia == QLatin1Char('B'))) lista(QLatin1Char('B'), b.bajas);
    // the work table of the list print
    static const clsCampoTrabajo campos[] = {{"AltaBaja", TipoJet::Texto, 1},   {"Guia", TipoJet::Texto, 20},
                                             {"Fecha", TipoJet::Texto, 10},     {"Causa", TipoJet::Texto, 50},
                                             {"Desti", TipoJet::Texto, 50},     {"TotMachos", TipoJet::Doble, 0},
                                             {"TotHembras", TipoJet::Doble, 0}};
    // The values follow the order of `campos`, and the texts are cut to the widths declared there.
    // The table is filled even when both lists are empty.
    QVector<QVector<QVariant>> filas;
    for (const auto* nodos : {&b.altas, &b.bajas})
        for (const tNodoGuia& n : *nodos)
            filas.append({QString(n.tipo), n.guia.left(20), fTexto(n.fecha), n.causa.left(50), n.desti.left(50),
                          n.machos, n.hembras});
    QString error;
    if (!fLlenaTablaTrabajo(S("TempGuias"), campos, 7, filas, error)) {
        b.errores << S("Error rellenando el temporal. Guia ") + guia;
        ok = false;
    }
    return ok;
}

bool fAnimalesGuia(const QString& guia, QChar tipo, QVector<tAnimalGuia>& r, QString& error) {
    r.clear();
    error.clear();
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo, FecNac, Sexo, Raza FROM HistGana WHERE") + fCondicionGuia(tipo) +
                                      S(" ORDER BY Codigo"),
                                  {guia.trimmed(), fExplo()}, m, n)) {
        const QString causa = gConFiches().fUltimaDescripcion().trimmed();
        error = S("No se pueden leer los animales de la guia ") + guia.trimmed() +
                (causa.isEmpty() ? QString() : S("\r\n") + causa);
        return false;
    }
    // Each breed name is looked up once per call. A breed without a name is stored as well, so it
    // is not asked for again; the animal then shows just its code.
    QHash<QString, QString> razas;
    for (const auto& fila : m) {
        tAnimalGuia a;
        a.codigo = fila[0].toString();
        a.fechaNac = fTexto(fFechaDeValor(fila[1]));
        const QString sexo = fila[2].toString().trimmed();
        // An empty sex stays empty, H gives HEMBRA and any other value gives MACHO.
        a.sexo = sexo.isEmpty() ? QString() : sexo == QLatin1String("H") ? S("HEMBRA") : S("MACHO");
        const QString raza = fila[3].toString().trimmed();
        if (!razas.contains(raza)) {
            QString nombre;
            gConTablas().fDameValor(S("SELECT Nombre FROM Razas WHERE Codigo = ?"), {raza}, nombre);
            razas.insert(raza, nombre);
        }
        a.raza = raza + S(" ") + razas.value(raza);
        r << a;
    }
    return true;
}

bool fLineaDeGuia(const QString& codigo, const QString& guia, QChar tipo) {
    const QString columna = tipo == QLatin1Char('A') ? S("GuiaAlta") : S("GuiaBaja");
    // found by the animal, never by walking the guide's lines
    clsConexionBD& f = gConFiches();
    return f.fExiste(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND ") +
                         fCondicionAltaBaja(S("Alta_Baja"), tipo == QLatin1Char('A')) + S(" AND ") +
                         fFueraDeIndiceSQL(f, columna) + S(" = ? AND IdExp = ?"),
                     {codigo.trimmed(), guia.trimmed(), fExplo()});
}

tCuentaGuia fCuentaGuia(const QString& guia, QChar tipo) {
    // Three separate counts: a line whose sex is neither M nor H is in the total but in neither of
    // the others, so the two need not add up to it.
    tCuentaGuia c;
    c.total = static_cast<int>(fCuenta(guia.trimmed(), tipo, QString()));
    c.machos = static_cast<int>(fCuenta(guia.trimmed(), tipo, S("M")));
    c.hembras = static_cast<int>(fCuenta(guia.trimmed(), tipo, S("H")));
    return c;
}

bool fReimprimeGuia(const QString& guiaDada, QChar tipo, QString& error, const QString& rutaExporta) {
    error.clear();
    const QString guia = guiaDada.trimmed();
    // A false result with an empty `error` means there was nothing to print: no guide was given
    // here, or no entry line could be had below. Exit guides are handed on to clsBajas.
    if (guia.isEmpty()) return false;
    if (tipo == QLatin1Char('B')) return clsBajas::pImprimeSalidaDefinitiva(guia, error, rutaExporta);
    const tCuentaGuia c = fCuentaGuia(guia, tipo);
    QVector<QVector<QVariant>> m;
    long n = 1;
    if (!gConFiches().fDameMatriz(S("SELECT FechaAlta, CausaAlta, Procedencia, Observa FROM HistGana WHERE") +
                                      fCondicionGuia(tipo) + S(" ORDER BY NumRegis"),
                                  {guia, fExplo()}, m, n) ||
        m.isEmpty())
        return false;
    tImpresoAlta d;
    // The totals cover the whole guide, while date, cause, origin and remarks are taken from its
    // first line by NumRegis.
    d.Total = c.total;
    d.Machos = QString::number(c.machos);
    d.Hembras = QString::number(c.hembras);
    d.Guia = guia;
    d.FechaAlt = fTexto(fFechaDeValor(m[0][0]));
    d.NombreCausa = fNombre("Causas", m[0][1].toString());
    d.NombreProcedencia = fNombre("Procedencias", m[0][2].toString());
    d.Observa = m[0][3].toString();
    d.PesoReal = 1;
    clsCrystal11 informe;
    informe.pExportaPDF(rutaExporta);
    return fImprimeDocumentoCompraGuia(informe, d, error);
}

bool fImprimeListaGuias(const QString& desde, const QString& hasta, QString& error, const QString& rutaExporta) {
    pIniciaRecursosGuias();
    clsCrystal11 informe;
    // The dates only make up the heading here. They do not select rows, so they should be those of
    // the search that filled the work table.
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LLisGuias.RPT");
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView(
        {S("Explotacion"), S("Tirulo")},
        {gConfiguracion().NombreExplotacion, S("Fechas de guias comprendidas entre ") + desde + S(" y ") + hasta},
        error);
}

QVector<tBeneficio> pInformeBeneficios(const QString& tabla, const QString& guiaDada, QChar tipo, QString& error) {
    QVector<tBeneficio> r;
    const QString guia = guiaDada.trimmed();
    error.clear();
    // a read that fails is said and nothing is listed: a report of zero costs would read as
    // figures
    const auto falla = [&](const QString& descripcion) {
        // Called only while `r` is still empty, so the caller gets no rows. The text is never left
        // empty, because fImprimeBeneficios recognises the failure by it.
        error = descripcion.isEmpty() ? S("No se pudieron leer los costes de la guía ") + guia : descripcion;
        return r;
    };
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (!gConFiches().fDameMatriz(S("SELECT Codigo, Raza, Sexo, FechaAlta, FechaBaja FROM HistGana WHERE") +
                                      fCondicionGuia(tipo) + S(" ORDER BY Codigo"),
                                  {guia, fExplo()}, m, n) &&
        gConFiches().fUltimoError() != 0)
        return falla(gConFiches().fUltimaDescripcion());
    const QString hoy = fTexto(QDate::currentDate());
    // every animal's figures read in one pass over the guide's animals
    clsCifrasAnimales cifras;
    QString fallo;
    if (!m.isEmpty() &&
        !cifras.fLee(clsSeleccionGastos::fCompuesta(S("SELECT Codigo FROM HistGana WHERE") + fCondicionGuia(tipo),
                                                    {guia, fExplo()}, QString(), {}),
                     clsCifrasAnimales::Compra | clsCifrasAnimales::Comun | clsCifrasAnimales::Diarios |
                         clsCifrasAnimales::DiariosHistor | clsCifrasAnimales::Extra | clsCifrasAnimales::Venta,
                     fallo))
        return falla(fallo);
    QHash<QString, QString> razas;
    for (const auto& fila : m) {
        tBeneficio b;
        b.codigo = fila[0].toString();
        const QString raza = fila[1].toString().trimmed();
        if (!razas.contains(raza)) razas.insert(raza, fNombre("Razas", raza));
        b.raza = razas.value(raza);
        b.sexo = fila[2].toString();
        b.fechaAlta = fTexto(fFechaDeValor(fila[3]));
        b.fechaBaja = fTexto(fFechaDeValor(fila[4]));
        // An animal still in the farm is costed up to today. `hoy` is taken once before the loop,
        // so all such rows end on the same date.
        const QString fin = b.fechaBaja.isEmpty() ? hoy : b.fechaBaja;
        const clsCifrasAnimal g = cifras.fCifras(b.codigo, b.fechaAlta, fin, !b.fechaBaja.isEmpty());
        b.costeInicial = g.transporte + g.compra;
        b.costeComun = g.comun;
        b.costeVari = g.variable;
        b.costeExtra = g.extra;
        b.impVenta = g.venta;
        b.diasExplota = g.dias;
        const double coste = b.costeInicial + b.costeComun + b.costeVari + b.costeExtra;
        b.totalBene = b.impVenta - coste;
        // The profit as a percentage of the sale: sold for 1000 with costs of 800 it is 100 - 80 =
        // 20, and with costs of 1200 it is -20. Without a sale it is set to -100, which also
        // avoids the division by zero.
        b.porcenBene = b.impVenta == 0 ? -100 : 100 - coste * 100 / b.impVenta;
        r << b;
    }
    QVector<QVector<QVariant>> filas;
    for (const tBeneficio& b : r)
        filas.append({b.codigo.left(20), b.raza.left(50), b.fechaAlta, b.fechaBaja, b.costeInicial, b.costeComun,
                      b.diasExplota, b.costeVari, b.costeExtra, b.impVenta, b.porcenBene, b.totalBene,
                      b.sexo.left(1)});
    // A failure here shows only in `error`; the computed rows are returned all the same.
    fLlenaTempBenef(filas, error, tabla);
    return r;
}

bool fImprimeBeneficios(const QString& guiaDada, QChar tipo, QString& error, const QString& rutaExporta) {
    pIniciaRecursosGuias();
    const QString guia = guiaDada.trimmed();
    const tCuentaGuia c = fCuentaGuia(guia, tipo);
    pInformeBeneficios(S("TempBenef"), guia, tipo, error);
    // Stops before the print when the rows could not be read or stored.
    if (!error.isEmpty()) return false;
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LLlisBenef.RPT");
    informe.pExportaPDF(rutaExporta);
    return informe.fnCRView({S("Total"), S("TotalMachos"), S("TotalHembras"), S("Explotacion"), S("Guia")},
                            {QString::number(c.total), QString::number(c.machos), QString::number(c.hembras),
                             gConfiguracion().NombreExplotacion.trimmed(), S("Nº Guia..: ") + guia},
                            error);
}

QString fSeleccionGuiaHistorico(QChar tipo, const QString& guia) {
    // Begins with " And" because it is meant to be joined to an existing condition. The guide goes
    // quoted in the text, as the answer is a plain string with no list of values beside it.
    return (tipo == QLatin1Char('A') ? S(" And GuiaAlta = ") : S(" And GuiaBAja = ")) + fEntreComillas(guia);
}
