#include "movements/traslados/TraspasoExplotaciones.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "breeding/CopiaMadres.h"
#include "common/modConexiones.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPesos.h"
#include "feeding/clsPiensos.h"
#include "book/LineaHistorico.h"
#include "book/ServiciosLibro.h"
#include "herd/clsCorrales.h"
#include "masters/Explotaciones.h"
#include "movements/salidas/LineaBaja.h"
#include "movements/salidas/VentaDefinitiva.h"
#include "movements/salidas/clsBajas.h"
#include "platform/FilasPorBloques.h"
#include "platform/UnidadTrabajo.h"
#include "registers/clsAnexoXI.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
QString fTexto(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
QVariant fFechaONulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

void pError(clsAvisosRetenidos& avisos, const QString& mensaje, const QString& texto = QString()) {
    avisos.pAnade(mensaje, S("ERROR"), Icono::Error, texto);
}

// A failure of the run: the message to show once the unit has rolled back; the notices of the
// run as they arise.
struct clsFallo {
    clsAvisosRetenidos& avisos;
    QString mensaje, texto;
    bool fPon(const QString& m, const QString& t = QString()) {
        if (mensaje.isEmpty()) {
            mensaje = m;
            texto = t;
        }
        return false;
    }
};

// The census row in the destination: the origin's row copied column for column (bound first, a
// number as a number), then the entry's own values bound in the order below; no exit, no
// certification.
struct clsAltaDestino {
    QString sql;
    QVector<const char*> copiadas;
    QVector<bool> numeros;
};
const clsAltaDestino& fAltaDestino() {
    static const clsAltaDestino a = [] {
        clsCopiaAnimal c(TablaAnimal::Censo, TablaAnimal::Censo);
        for (const char* propia :
             {"Codigo", "FechaAlt", "Procedencia", "CausaAlt", "GuiaAlta", "NumHojCens", "NumLote", "FechaLote", "IdExp"})
            c.fPon(S(propia), S("?"));
        c.fPon(S("FechaBaj"), S("NULL")).fPon(S("Destino"), S("''")).fPon(S("CausaBaj"), S("''")).fPon(S("GuiaBaja"), S("''"));
        c.fPon(S("seCertifica"), S("'N'")).fPon(S("CausaCerti"), S("''")).fPon(S("FecCerti"), S("NULL")).fPon(S("NumReg"), S("''"));
        c.fPon(S("Provisional"), S("'A'"));
        clsAltaDestino a;
        for (int i = 0; i < c.fCuenta(); ++i)
            if (const char* fuente = c.fFuente(i)) {
                a.copiadas << fuente;
                a.numeros << (fTipoColumnaAnimal(TablaAnimal::Censo, S(fuente)) == TipoJet::Doble);
            }
        a.sql = S("INSERT INTO Ganado (%1) VALUES (%2)").arg(c.fDestino(), c.fValoresMarcados());
        return a;
    }();
    return a;
}

// The male and female totals of the farm into its row of Explotaciones.
bool fRecuentaTotales(clsConexionBD& con, const QString& granja, clsFallo& fallo) {
    double machos = 0, hembras = 0;
    if (!fCuentaCenso(con, granja, machos, hembras))
        return fallo.fPon(S("Error en fichero de Ganado"), con.fUltimaDescripcion());
    clsConexionBD& e = gConEmpresas();
    if (!e.fEjecuta(S("UPDATE Explotaciones SET TotalMachos = ?, TotalHembras = ? WHERE Id = ?"),
                    {machos, hembras, fIdExplotacion(granja)}))
        return fallo.fPon(e.fUltimaDescripcion(), granja);
    return true;
}

// The codes (upper case) of `codigos`, one a line of `lineas`, that may have a weighing on their
// line's exit date: one read per block of codes. A row whose code is none of the block in
// upper case puts the whole block in.
bool fConPesadaEseDia(clsConexionBD& f, const QVector<clsFilaCenso>& lineas, const QStringList& codigos,
                      QSet<QString>& con) {
    constexpr int kBloque = 400;
    for (int i = 0; i < codigos.size(); i += kBloque) {
        const QStringList bloque = codigos.mid(i, kBloque);
        QSet<QString> pedidos;
        QVariantList fechas, valores;
        for (int k = i; k < i + bloque.size(); ++k) {
            const QVariant d = fFechaONulo(lineas[k].f("FechaBaj"));
            if (!d.isNull() && !fechas.contains(d)) fechas << d;
        }
        if (fechas.isEmpty()) continue;
        for (const QString& c : bloque) pedidos.insert(c.toUpper());
        valores << QVariantList(bloque.begin(), bloque.end()) << fechas;
        bool ajeno = false;
        if (!f.fLeeFilas(S("SELECT DISTINCT CodAnimal FROM Pesadas WHERE CodAnimal IN (%1) AND Fecha IN (%2)")
                             .arg(QStringList(bloque.size(), S("?")).join(QLatin1Char(',')),
                                  QStringList(fechas.size(), S("?")).join(QLatin1Char(','))),
                         valores, [&](const clsFilaLeida& fila) {
                             const QString c = fila.fTexto(0).toUpper();
                             if (pedidos.contains(c)) con.insert(c);
                             else ajeno = true;
                             return true;
                         }))
            return false;
        if (ajeno) con.unite(pedidos);
    }
    return true;
}

// The document's lines become definitive under the guide, with each animal's exit weights.
bool pRellenaLineasTraspaso(const tTraspaso& t, clsFallo& fallo) {
    clsConexionBD& f = gConFiches();
    const QString numero = t.NumProvi.trimmed(), guia = t.GuiaBaja.trimmed();
    QVector<clsFilaCenso> lineas;
    if (!fLeeFilasCenso(f, S("SELECT * FROM CLineGan WHERE NumProvi = ? AND IdExp = ? ORDER BY Codigo"), {numero, fExplo()},
                   lineas))
        return fallo.fPon(S("Error al Abrir el fichero de Ganado"));
    const int n = lineas.isEmpty() ? 1 : int(lineas.size());
    const double w = t.PesoTotal != 0 ? t.PesoTotal / n : 0;
    // the exit weights of every line at once when each animal comes once; else line by line
    QStringList todos;
    QSet<QString> vistos;
    bool unaVez = true;
    for (const clsFilaCenso& l : lineas) {
        const QString codigo = l.t("Codigo").trimmed();
        unaVez = unaVez && !codigo.isEmpty() && !vistos.contains(codigo.toUpper());
        vistos.insert(codigo.toUpper());
        todos << codigo;
    }
    const bool juntos = unaVez && clsPesos::fAnadePesosVarios(todos, guia, w, t.PrecioKilo);
    clsCodigosPesada codigos;  // the new weighings numbered in memory after one read of the largest code
    // with the weights written together, every animal's weighing of its exit day at once too
    bool pesadasJuntas = false;
    if (juntos && w != 0) {
        QVector<clsPesadas> pesadas;
        pesadas.reserve(lineas.size());
        for (const clsFilaCenso& l : lineas) pesadas << fPesadaBajaCenso(l, w);
        pesadasJuntas = clsPesadas::fPesadasDocumento(pesadas, S("Cambio de Explotacion"), codigos);
    }
    // the animals that may have a weighing on their exit day, found once (a superset)
    QSet<QString> conPesada;
    if (w != 0 && !pesadasJuntas && !fConPesadaEseDia(f, lineas, todos, conPesada)) return fallo.fPon(f.fUltimaDescripcion());
    for (const clsFilaCenso& l : lineas) {
        if (juntos && (w == 0 || pesadasJuntas)) break;  // nothing left animal by animal
        const QString codigo = l.t("Codigo").trimmed();
        clsPesos p;
        p.mCodigo = codigo;
        p.mGuiaB = guia;
        p.mNumsacri.clear();
        p.dPesoCanal = 0;
        p.dPesoVivo = w;
        p.dPrecioK = t.PrecioKilo;
        if (!juntos) {
            clsAvisos avisos;
            const bool pesado = p.fAnadePesos(avisos);
            fallo.avisos.pAnade(avisos);
            if (!pesado) return fallo.fPon(S("No se ha podido traspasar el animal"), codigo);
        }
        if (w != 0) {
            clsPesadas pesada;
            pesada.mFecAlta = fTexto(l.f("FechaAlt"));
            pesada.mGuiaAlta = l.t("GuiaAlta");
            QString lote = l.t("NumLote");
            bool hay = false;
            if (conPesada.contains(codigo.toUpper()) &&
                !f.fLeeFilas(S("SELECT CodAnimal FROM Pesadas WHERE CodAnimal = ? AND Fecha = ? AND IdExp = ? AND Lote = ?"),
                             {codigo, fFechaONulo(l.f("FechaBaj")), l.t("IdExp"), lote},
                             [&](const clsFilaLeida&) { return !(hay = true); }))
                return fallo.fPon(f.fUltimaDescripcion(), codigo);
            const QString fecha = fTexto(l.f("FechaBaj"));
            const bool ok = hay ? pesada.pModificaPesada(l.t("IdExp"), codigo, fecha, w, S("Cambio de Explotacion"), lote)
                                : pesada.pInsertaPesadaEnLote(codigos, l.t("IdExp"), codigo, fecha, w,
                                                              S("Cambio de Explotacion"), lote);
            if (!ok) return fallo.fPon(S("Se Produjo un error en la Insercion de Pesadas"), codigo);
        }
    }
    // Every line of the document (each with its code) at once: the same share of the weight and
    // the document's price on each, moved under the guide.
    if (!f.fEjecuta(S("UPDATE CLineGan SET Peso = ?, CausaBaj = ?, Destino = ?, GuiaBaja = ?, NumSacrif = '', "
                      "PtsKilo = ?, Situacion = 'A', seCertifica = 'N', IdExp = ?, NumProvi = ? "
                      "WHERE NumProvi = ? AND IdExp = ? AND Codigo IS NOT NULL"),
                    {w, t.CausaBaja.trimmed(), t.Destino.trimmed(), guia, t.PrecioKilo, fExplo(), guia, numero, fExplo()}))
        return fallo.fPon(f.fUltimaDescripcion(), S("Actualizando líneas de origen"));
    return true;
}

// The document's header becomes definitive under the guide with its totals; gives the
// transfer date.
bool pRellenaCabeceraTraspaso(const tTraspaso& t, double tasa, QDate& fecha, clsFallo& fallo) {
    clsConexionBD& f = gConFiches();
    const QString numero = t.NumProvi.trimmed();
    QVariant valor;
    if (!f.fDameValorV(S("SELECT Fecha FROM CCabeGan WHERE NumProvi = ? AND IdExp = ?"), {numero, fExplo()}, valor) ||
        !valor.isValid())
        return fallo.fPon(S("Error en Fichero de Cabeceras de Ganado"));
    fecha = fFechaDeValor(valor);
    const double base = t.PesoTotal * t.PrecioKilo;
    const double iva = base * tasa / 100;
    if (!f.fEjecuta(S("UPDATE CCabeGan SET Situacion = 'A', TipoImp = ?, TotalBase = ?, TotalIva = ?, TotalFac = ?, "
                      "TotPeso = ?, PtaKilo = ?, Causa = ?, Destino = ?, IdExp = ?, NumProvi = ? "
                      "WHERE NumProvi = ? AND IdExp = ?"),
                    {t.TipoImp.trimmed(), base, iva, base + iva, t.PesoTotal, t.PrecioKilo, t.CausaBaja.trimmed(),
                     t.Destino.trimmed(), fExplo(), t.GuiaBaja.trimmed(), numero, fExplo()}))
        return fallo.fPon(S("Error en Fichero de Cabeceras de Ganado"), f.fUltimaDescripcion());
    return true;
}

// The entry line of the animal in the destination's register book, numbered on its sheets.
bool pRellenaHistoricoTraspaso(clsGranjasUnidad& granjas, clsLoteHistorico& libro, const QString& destino,
                               tLineaHistorico& linea, clsFallo& fallo) {
    granjas.fActiva(destino);
    bool ok = false;
    QString error;
    libro.pRellena(linea, ok, error);
    granjas.fActiva(fExplo());
    if (!ok) pError(fallo.avisos, error);
    return ok;
}

// The codes of `codigos` that may have dam, calf or calving rows in the working farm (a superset:
// the others have none).
bool fConMadres(clsConexionBD& org, const QStringList& codigos, QSet<QString>& conMadres) {
    return fCodigosPresentes(org, S("CabMadres"), S("Codigo"), fExplo(), codigos, conMadres) &&
           fCodigosPresentes(org, S("LinMadres"), S("Codigo"), fExplo(), codigos, conMadres) &&
           fCodigosPresentes(org, S("LinMadres"), S("CodHijo"), fExplo(), codigos, conMadres) &&
           fCodigosPresentes(org, S("HistPartos"), S("NumMadre"), fExplo(), codigos, conMadres);
}

// What the document's reads found of one animal: none of its pen periods in the destination's
// file, none of its dam, calf or calving rows in the working farm, none of its weighings or feed
// rows in the destination.
struct tSinFilas {
    bool periodos, madres, pesadas, piensos;
    bool pesadasCopiadas, piensosCopiados;  // copied already with the document's
    bool periodoAbierto, periodoCerrado;     // its pen periods opened and closed with the document's
};

// The codes of the document (upper case) that are not in `presentes` and come once.
void fCodigosUnaVez(const QStringList& codigos, const QSet<QString>& presentes, QStringList& unaVez) {
    QHash<QString, int> veces;
    for (const QString& c : codigos) ++veces[c.toUpper()];
    for (const QString& c : codigos)
        if (!c.isEmpty() && veces.value(c.toUpper()) == 1 && !presentes.contains(c.toUpper())) unaVez << c;
}

// Moves one animal of the document (its census row of the working farm); `hoy` the day its
// pen period in the working farm closes. With `altas` its census row in the destination is held
// there for the caller to write, else written at once.
bool pTraspasaGanado(clsGranjasUnidad& granjas, clsLoteHistorico& libro, const tTraspaso& t, const QString& destino, const QDate& fecha,
                     const QString& hoy, const clsFilaCenso& g, const tSinFilas& sin, clsFallo& fallo,
                     QVector<QVariantList>* altas) {
    clsConexionBD& org = granjas.fPropia();
    clsConexionBD& dst = *granjas.fConexion(destino);
    const QString codigo = g.t("Codigo").trimmed();
    const QString corral = t.Corral.trimmed();
    const QString guia = t.GuiaBaja.trimmed();
    const QString dia = fTexto(fecha);

    // 1-2. the pen period in the destination opens on the destination pen and the transfer date
    if (!corral.isEmpty() && !sin.periodoAbierto) {
        clsCorrales c;
        c.mCodigo(codigo);
        c.mLote(corral);
        c.mFecAlta(dia);
        c.mExplo(destino);
        clsAvisos avisos;
        const bool abierto =
            sin.periodos ? c.fAbrePrimerLote(corral, codigo, dia, dst, avisos) : c.fActuLote(corral, codigo, dia, dst, avisos);
        fallo.avisos.pAnade(avisos);
        if (!abierto) return fallo.fPon(S("No se ha podido traspasar el animal"), codigo);
    }

    // 3. the exit line
    tLineaHistorico l = fLineaBajaCenso(g);
    l.Codigo = codigo;
    l.FechaBaja = fecha;
    l.CausaBaja = t.CausaBaja.trimmed();
    l.Destino = t.Destino.trimmed();
    l.GuiaBaja = t.GuiaBaja;
    l.IdExp = fExplo();

    // 4. the pen period in the working farm closes today
    if (!sin.periodoCerrado) {
        clsCorrales c;
        c.mCodigo(codigo);
        c.mLote(g.t("NumLote"));
        c.mExplo(fExplo());
        const QString desdeLote = fTexto(g.f("FechaLote"));
        c.mFecAlta(desdeLote);
        clsAvisos avisos;
        const bool cerrado = c.pBorraCorral(g.t("NumLote"), codigo, desdeLote, hoy, org, avisos);
        fallo.avisos.pAnade(avisos);
        if (!cerrado) return fallo.fPon(S("No se ha podido traspasar el animal"), codigo);
    }

    // 5. per-day costs and incomes of the stay up to the transfer
    if (clsAvisos avisos; !fImputaDiariosEstancia(codigo, fTexto(g.f("FechaAlt")), dia, avisos)) {
        fallo.avisos.pAnade(avisos);
        return fallo.fPon(S("Error al imputar los gastos e ingresos diarios de ") + codigo);
    }

    // 6. the exit line of the working farm
    bool ok = false;
    QString errorLibro;
    libro.pRellena(l, ok, errorLibro);
    if (!ok) {
        pError(fallo.avisos, errorLibro);
        return fallo.fPon(S("No se ha podido traspasar el animal"), codigo);
    }

    // 7. out of the working farm's census: with the document's other animals once all have passed

    // 8-9. the entry line in the destination
    tLineaHistorico e = l;
    e.FechaAlta = fecha;
    e.CausaAlta = t.CausaAlta.trimmed();
    e.Procedencia = t.Procedencia.trimmed();
    e.GuiaAlta = guia;
    e.AltaBaja = S("A");
    e.FechaBaja = QDate();
    e.CausaBaja.clear();
    e.Destino.clear();
    e.GuiaBaja.clear();
    e.NumLote = corral;
    e.FechaLote = fecha;
    e.Observa = g.t("Observa");
    e.NumUltHoj = 0;
    e.CausaCerti.clear();
    e.FecCerti.clear();
    e.NumReg.clear();
    e.IdExp = destino;
    e.NumHoja = 0;
    if (!pRellenaHistoricoTraspaso(granjas, libro, destino, e, fallo)) return fallo.fPon(S("No se ha podido traspasar el animal"), codigo);

    // 10. the census row in the destination, on the sheet of its entry line
    const clsAltaDestino& alta = fAltaDestino();
    QVariantList valores;
    valores.reserve(alta.copiadas.size() + 9);
    for (int i = 0; i < alta.copiadas.size(); ++i)
        valores << (alta.numeros[i] ? QVariant(g.d(alta.copiadas[i])) : g.c(alta.copiadas[i]));
    valores << codigo << fecha << t.Procedencia.trimmed() << t.CausaAlta.trimmed() << guia << e.NumHoja << corral << fecha
            << destino;
    if (altas) altas->append(valores);
    else if (!dst.fEjecutaEnCache(alta.sql, valores))
        return fallo.fPon(dst.fUltimaDescripcion(), codigo);

    // 11. dam, calf and calving records
    if (!sin.madres && !pCopiaMadresTraspaso(org, dst, codigo, fExplo(), destino))
        return fallo.fPon(S("Ocurrió un error en la inserción del histórico de partos del Crotal ") + codigo,
                          dst.fUltimaDescripcion().isEmpty() ? org.fUltimaDescripcion() : dst.fUltimaDescripcion());

    // 12-13. weighings and feed
    clsPesadas pesadas;
    pesadas.mIdExp = fExplo();
    pesadas.mCodAnimal = codigo;
    pesadas.mFecAlta = dia;
    pesadas.mGuiaAlta = guia;
    if (!sin.pesadasCopiadas) {
        clsAvisos avisosPesadas;
        const bool copiadas = pesadas.pTraspasaPesadasExp(org, dst, destino, avisosPesadas, sin.pesadas);
        fallo.avisos.pAnade(avisosPesadas);
        if (!copiadas) return fallo.fPon(S("No se ha podido traspasar el animal"), codigo);
    }
    clsPiensos piensos;
    piensos.mIdExp = fExplo();
    piensos.mCodAnimal = codigo;
    QString errorPiensos;
    if (!sin.piensosCopiados && !piensos.pTraspasaPiensosExp(org, dst, destino, errorPiensos, sin.piensos)) {
        fallo.avisos.pAnade(errorPiensos, S("Error"), Icono::Aviso, S("Consulte con su Proveedor"));
        return fallo.fPon(S("No se ha podido traspasar el animal"), codigo);
    }
    return true;
}

// Every animal's pen period in the working farm closed today at once, as pBorraCorral closes
// each; false with nothing changed (each animal then closes its own).
bool fCierraPeriodosOrigen(clsConexionBD& org, const QVector<clsFilaCenso>& censo, const QString& hoy) {
    QVector<clsCorrales::tPeriodo> periodos;
    for (const clsFilaCenso& g : censo)
        periodos.push_back({g.t("NumLote"), g.t("Codigo").trimmed(), fTexto(g.f("FechaLote"))});
    clsCorrales corrales;
    corrales.mExplo(fExplo());
    return corrales.fCierraPeriodos(periodos, hoy, org);
}

}  // namespace

QStringList fDocumentosTraspaso() {
    QStringList r;
    QVector<QVector<QVariant>> m;
    long n = 0;
    if (gConFiches().fDameMatriz(S("SELECT NumProvi FROM CCabeGan WHERE Situacion = 'P' AND IdExp = ? ORDER BY NumProvi"),
                                 {fExplo()}, m, n))
        for (const auto& f : m) r << f.value(0).toString();
    return r;
}

bool fLeeDocumentoTraspaso(const QString& numero, QString& causa, QString& destino, int& machos, int& hembras) {
    machos = hembras = 0;
    QVector<QVector<QVariant>> m;
    long n = 1;
    clsConexionBD& f = gConFiches();
    if (!f.fDameMatriz(S("SELECT Causa, Destino FROM CCabeGan WHERE NumProvi = ? AND Situacion = 'P' AND IdExp = ?"),
                       {numero.trimmed(), fExplo()}, m, n) ||
        m.isEmpty())
        return false;
    causa = m[0].value(0).toString();
    destino = m[0].value(1).toString();
    QVariant v;
    const QString cuenta = S("SELECT COUNT(*) FROM CLineGan WHERE NumProvi = ? AND Sexo = ? AND IdExp = ?");
    if (f.fDameValorV(cuenta, {numero.trimmed(), S("M"), fExplo()}, v)) machos = v.toInt();
    if (f.fDameValorV(cuenta, {numero.trimmed(), S("H"), fExplo()}, v)) hembras = v.toInt();
    return true;
}

QString fCompruebaDestinoTraspaso(QString& codigo, const QString& origen, int machos, int hembras, QString& nombre,
                                  QString& segundo) {
    segundo.clear();
    nombre.clear();
    const QString incorrecto = S("Código de Explotación Incorrecto");
    if (codigo.trimmed().isEmpty()) return incorrecto;
    bool numero = false;
    const int n = codigo.trimmed().toInt(&numero);
    if (!numero || n < 0) return incorrecto;
    codigo = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    if (codigo == fCodigoFicheroExplotacion(origen.trimmed()) || codigo == origen.trimmed())
        return S("Código de Explotación Inicial igual a Final");
    QVector<QVector<QVariant>> m;
    long filas = 1;
    if (!gConEmpresas().fDameMatriz(S("SELECT Codigo_oficial, Nombre, TipoLibro FROM Explotaciones WHERE Id = ?"),
                                    {QString::number(n)}, m, filas) ||
        m.isEmpty())
        return incorrecto;
    nombre = (m[0].value(0).toString().trimmed() + S(" ") + m[0].value(1).toString().trimmed()).toUpper();
    const QString libro = m[0].value(2).toString().trimmed().toUpper();
    if ((libro == QLatin1String("M") && hembras > 0) || (libro == QLatin1String("H") && machos > 0)) {
        segundo = S("Compruebe en el maestro el Sexo del mismo y cámbielo o bórrelo.");
        return S("Esta Guía contine Crotales con el Sexo Distinto al del Libro de la Explotación Destino.");
    }
    return QString();
}

bool fTraspasaExplotacion(const tTraspaso& t, clsAvisos& avisos, const std::function<void(int, int)>& progreso) {
    clsAvisosRetenidos retenidos(avisos);  // the notices of the steps below, in turn with its own
    const QString origen = fExplo();
    const QString destino = fCodigoFicheroExplotacion(t.Explotacion.trimmed());
    const QString numero = t.NumProvi.trimmed();
    if (destino.isEmpty()) {
        pError(retenidos, S("Código de Explotación Incorrecto"), t.Explotacion);
        return false;
    }
    if (destino == fCodigoFicheroExplotacion(origen)) {
        pError(retenidos, S("Código de Explotación Inicial igual a Final"));
        return false;
    }
    if (t.GuiaBaja.trimmed().isEmpty()) {
        pError(retenidos, S("El campo Guía no puede estar vacío"));
        return false;
    }

    // The tax rate, read before the unit: no tax type, no tax; a tax type that is not there is
    // said and charges none either.
    double tasa = 0;
    if (!t.TipoImp.trimmed().isEmpty()) {
        QVariant v;
        if (gConTablas().fDameValorV(S("SELECT Tipo FROM TipoImp WHERE Codigo = ?"), {t.TipoImp.trimmed()}, v) &&
            v.isValid())
            tasa = v.toDouble();
        else
            pError(retenidos, S("Error en fichero de Tipos de Impuestos"));
    }

    // The destination's file joins the working connection; checked before anything is written.
    clsGranjasUnidad granjas;
    if (clsAvisos destinoAvisos; !granjas.fPrepara({destino}, destinoAvisos)) {
        retenidos.pAnade(destinoAvisos);
        return false;
    }
    clsConexionBD& org = granjas.fPropia();
    clsConexionBD& dst = *granjas.fConexion(destino);
    if (!gConTablas().fExiste(S("SELECT Explotacion FROM ContadorHojas WHERE Explotacion = ?"), {destino})) {
        pError(retenidos, S("No existen Datos de contadores de esta Empresa"), S("Explotación ") + destino);
        return false;
    }
    QVector<clsFilaCenso> censo;
    if (!fLeeFilasCenso(org, S("SELECT * FROM Ganado WHERE GuiaBaja = ? AND IdExp = ? ORDER BY Codigo"), {numero, origen},
                   censo)) {
        pError(retenidos, S("Error al Abrir el fichero de Ganado"), org.fUltimaDescripcion());
        return false;
    }
    // the codes the destination's census may hold, found once; each of them looked up
    QStringList codigos;
    for (const clsFilaCenso& g : censo) codigos << g.t("Codigo").trimmed();
    QSet<QString> enDestino;
    if (!fCodigosPresentes(dst, S("Ganado"), destino, codigos, enDestino)) {
        pError(retenidos, S("Error al Abrir el fichero de Ganado"), dst.fUltimaDescripcion());
        return false;
    }
    for (const clsFilaCenso& g : censo) {
        if (!enDestino.contains(g.t("Codigo").trimmed().toUpper())) continue;
        QVector<QVariant> fila;
        bool hay = false;
        if (dst.fPrimeraFila(S("SELECT Codigo FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {g.t("Codigo").trimmed(), destino},
                             fila, hay) &&
            hay) {
            pError(retenidos, S("Crotal ya existente en el censo de la explotación ") + destino, g.t("Codigo").trimmed());
            return false;
        }
    }

    clsFallo fallo{retenidos};
    bool hecho = false;
    {
        UnidadTrabajo unidad(org);
        if (!unidad.fValida()) {
            fallo.fPon(org.fUltimaDescripcion());
        } else {
            pMarcaTransaccion(true);
            // the guide is checked again under the write lock: two runs never take one guide
            QDate fecha;
            QVariant dia;
            bool ok = !fGuiaBajaUsada(t.GuiaBaja) ||
                      fallo.fPon(S("Guía de Baja ya ha sido utilizado anteriormente."), S("Utilice Otro....."));
            // the document's food-chain declaration follows it to the guide
            ok = ok && (org.fDameValorV(S("SELECT Fecha FROM CCabeGan WHERE NumProvi = ? AND Situacion = 'P' AND IdExp = ?"),
                                        {numero, origen}, dia) ||
                        fallo.fPon(org.fUltimaDescripcion()));
            if (ok) {
                clsAnexoXI anexo;
                anexo.mNumAnexo = numero;
                anexo.mFecAnexo = fTexto(fFechaDeValor(dia));
                QString guia = t.GuiaBaja.trimmed(), fechaAnexo = anexo.mFecAnexo;
                QString error;
                ok = anexo.fActuBajaAnexo(guia, fechaAnexo, error);
                if (!ok) pError(retenidos, error);  // (shown once the unit has ended)
            }
            ok = ok && (pRellenaLineasTraspaso(t, fallo) || fallo.fPon(S("3.- Al rellenar las líneas ..: ")));
            ok = ok && pRellenaCabeceraTraspaso(t, tasa, fecha, fallo);
            // the animals with a pen period in the destination's file, found once
            QSet<QString> conPeriodos;
            if (ok && !t.Corral.trimmed().isEmpty())
                ok = fCodigosPresentes(dst, S("Corrales"), QString(), codigos, conPeriodos) ||
                     fallo.fPon(dst.fUltimaDescripcion());
            // those with dam, calf or calving rows in the working farm, and with weighings or feed
            // rows in the destination
            QSet<QString> conMadres, conPesadas, conPiensos;
            ok = ok && (fConMadres(org, codigos, conMadres) ||
                        fallo.fPon(org.fUltimaDescripcion()));
            ok = ok && ((fCodigosPresentes(dst, S("Pesadas"), S("CodAnimal"), destino, codigos, conPesadas) &&
                         fCodigosPresentes(dst, S("Piensos"), S("CodAnimal"), destino, codigos, conPiensos)) ||
                        fallo.fPon(dst.fUltimaDescripcion()));
            // the weighings and feed of the animals the destination holds none of, copied for the
            // whole document; those left out go with their animal
            QSet<QString> pesadasCopiadas, piensosCopiados;
            if (ok) {
                QStringList sinPesadas, sinPiensos;
                fCodigosUnaVez(codigos, conPesadas, sinPesadas);
                fCodigosUnaVez(codigos, conPiensos, sinPiensos);
                ok = (clsPesadas::fTraspasaPesadasDocumento(org, dst, origen, sinPesadas, destino, pesadasCopiadas) &&
                      clsPiensos::fTraspasaPiensosDocumento(org, dst, origen, sinPiensos, destino, piensosCopiados)) ||
                     fallo.fPon(S("No se ha podido traspasar el animal"));
            }
            // the books' counters of both farms taken once for the document, the per-day rates
            // once for the stays
            clsTasasRetenidas tasas;
            const QString hoy = fTexto(QDate::currentDate());  // the day the stays in the working farm end
            // the pen periods: those that open in the destination (animals with none there yet)
            // and those that close in the working farm, each set at once; else animal by animal
            QSet<QString> abiertos;
            if (ok) {
                QStringList sinPeriodos;
                fCodigosUnaVez(codigos, conPeriodos, sinPeriodos);
                clsCorrales enDestino;
                enDestino.mExplo(destino);
                if (enDestino.fAbrePrimerosLotes(t.Corral.trimmed(), sinPeriodos, fTexto(fecha), dst))
                    for (const QString& c : sinPeriodos) abiertos.insert(c.toUpper());
            }
            const bool cerrados = ok && fCierraPeriodosOrigen(org, censo, hoy);
            // The animals in turn, then the document's out of the working farm's census (each row
            // there to be taken) and the books' counters of both farms (taken once for the
            // document); `agrupa`: the books' lines and the destination's census rows held for
            // the server's blocks.
            const auto fPasada = [&](bool agrupa, clsFallo& f) {
                clsLoteHistorico libro;
                if (agrupa) libro.pAgrupaEnServidor();
                QVector<QVariantList> altas;
                QSet<QString> periodos = conPeriodos, pesadas = conPesadas, piensos = conPiensos;
                bool bien = true;
                for (int i = 0; bien && i < censo.size(); ++i) {
                    const QString codigo = censo[i].t("Codigo").trimmed().toUpper();
                    const tSinFilas sin{!periodos.contains(codigo), !conMadres.contains(codigo),
                                        !pesadas.contains(codigo), !piensos.contains(codigo),
                                        pesadasCopiadas.contains(codigo), piensosCopiados.contains(codigo),
                                        abiertos.contains(codigo), cerrados};
                    // a code twice in the document finds the rows of its first pass
                    for (QSet<QString>* c : {&periodos, &pesadas, &piensos}) c->insert(codigo);
                    bien = pTraspasaGanado(granjas, libro, t, destino, fecha, hoy, censo[i], sin, f, agrupa ? &altas : nullptr);
                    if (bien && progreso) progreso(i + 1, int(censo.size()));
                }
                if (bien && !fInsertaFilasBloques(dst, fAltaDestino().sql, altas)) bien = f.fPon(dst.fUltimaDescripcion());
                QString fallido;
                if (bien && !fBorraCensoCodigos(org, origen, codigos, true, fallido))
                    bien = f.fPon(S("Error al actualizar maestro de Ganado"), fallido);
                QString errorLibro;
                if (bien && !libro.fCierra(errorLibro)) {
                    pError(f.avisos, errorLibro);
                    bien = f.fPon(S("No se ha podido traspasar el animal"));
                }
                return bien;
            };
            // On the server the books' lines and the destination's census rows wait for the blocks
            // when no animal's own steps read or change the history or that census (its weighings
            // and feed went with the document's, it has no dam rows). A refusal of that pass is undone, its notices dropped, and the animals
            // pass again a line at a time: the refusal and the notices are then those of that way.
            bool agrupa = ok && org.fMotor() == MotorBD::PostgreSQL;
            for (const QString& c : codigos)
                agrupa = agrupa && pesadasCopiadas.contains(c.toUpper()) && piensosCopiados.contains(c.toUpper()) &&
                         !conMadres.contains(c.toUpper());
            bool pasados = false;
            if (agrupa) {
                clsAvisos primeros;
                {
                    UnidadTrabajo pasada(org);
                    clsAvisosRetenidos retenidosPasada(primeros);
                    clsFallo falloPasada{retenidosPasada};
                    pasados = pasada.fValida() && fPasada(true, falloPasada) && pasada.fConfirma();
                    if (!pasados) pasada.pAnula();
                }
                if (pasados) retenidos.pAnade(primeros);
            }
            ok = ok && (pasados || fPasada(false, fallo));
            ok = ok && fRecuentaTotales(org, origen, fallo) && fRecuentaTotales(dst, destino, fallo);
            hecho = ok && unidad.fConfirma();
            if (ok && !hecho) fallo.fPon(org.fUltimaDescripcion());
            pMarcaTransaccion(false);
        }
    }
    if (!hecho) {
        pError(retenidos, fallo.mensaje.isEmpty() ? S("Proceso finalizado con errores. La Actualización no se realizó") : fallo.mensaje,
               fallo.texto);
        return false;
    }
    return true;
}

bool fImprimeTraspaso(const QString& guia, QString& error, const QString& ruta) {
    return clsBajas::pImprimeSalidaDefinitiva(guia, error, ruta);
}
