#include "movements/salidas/VentaDefinitiva.h"

#include <QDate>
#include <array>
#include <optional>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "feeding/clsPesadas.h"
#include "feeding/clsPesos.h"
#include "framework/RutinasForm.h"
#include "book/LineaHistorico.h"
#include "herd/clsCorrales.h"
#include "movements/salidas/LineaBaja.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/clsBajas.h"
#include "platform/DialectoSQL.h"
#include "platform/FilasPorBloques.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsFilaLeida.h"
#include "registers/clsAnexoXI.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
QString fFecha(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
QString fFormato(const QString& f) { return f.trimmed().isEmpty() ? S("###,###,##0.00") : f; }
// A number rounded as a format shows it (its decimals after the point).
double fPorFormato(double valor, const QString& formato) {
    const QString f = fFormato(formato);
    const int punto = f.lastIndexOf(QLatin1Char('.'));
    pRedondea(valor, punto < 0 ? 0 : f.size() - punto - 1);
    return valor;
}
void pError(clsAvisosRetenidos& avisos, const QString& m, const QString& segundo = QString()) {
    avisos.pAnade(m, S("ERROR"), Icono::Error, segundo);
}

// The weight and mean price of the rows (per-animal mode): the running weight is capped
// after each row in a live sale; the price sum runs over the rows with a weight and is
// divided by every row. A failed read of the maximum adds its error for each row.
void pPesoYPrecio(const clsVentaDefinitiva& v, double& peso, double& precioMedio, clsAvisos& avisos) {
    peso = 0;
    double suma = 0;
    const bool vivo = !v.fMatadero();
    for (const clsFilaVenta& f : v.filas) {
        if (f.peso.trimmed().isEmpty()) continue;
        peso += fValorNumero(f.peso);
        if (vivo) peso = fAjustaPesoMaximo(peso, v.cabezas, avisos);
        suma += fValorNumero(f.precio.trimmed().isEmpty() ? S("0") : f.precio);
    }
    precioMedio = v.filas.isEmpty() ? 0 : suma / v.filas.size();
}

// A column of the animal's exit line.
struct clsLinea {
    // the key of a column name, in lower case, made once a name (found by the name's text)
    static const QString& fClave(const char* c) {
        thread_local QHash<QByteArray, QString> claves;
        auto i = claves.constFind(QByteArray::fromRawData(c, qsizetype(qstrlen(c))));
        if (i == claves.constEnd()) i = claves.insert(QByteArray(c), QString::fromLatin1(c).toLower());
        return *i;
    }
    QHash<QString, QVariant> v;
    QVariant x(const char* c) const { return v.value(fClave(c)); }
    QString t(const char* c) const { return x(c).toString(); }
    double d(const char* c) const { return x(c).toDouble(); }
    QDate f(const char* c) const { return fFechaDeValor(x(c)); }
};

class clsGrabacion {
public:
    clsGrabacion(const clsVentaDefinitiva& v, clsAvisosRetenidos& avisos) : m_v(v), m_avisos(avisos) {}
    clsResultadoVenta fGraba(const std::function<void(int, int)>& progreso, QString& aviso);

private:
    const clsVentaDefinitiva& m_v;
    clsAvisosRetenidos& m_avisos;  // its notices, in turn with those of the steps below
    clsResultadoVenta m_r;
    QString m_numero, m_guia;
    QDate m_fechaBaja;
    QString m_observaNueva;  // CR LF "#-" field 13
    bool pActualizaLineasVenta(int fila);
    bool pActualizaCabeceraVenta();
    // A line's weights and price, from the window's row and the stored line.
    // (the lines read once for the document keep the weight and price read: worked out once a row)
    void pPesosLinea(int fila, const clsLinea& l, double& peso, double& precio, double& vivo);
    void pPesosLineaLeida(const clsFilaVenta& g, const clsLinea& l, double& peso, double& precio, double& vivo) const;
    QVector<std::optional<std::array<double, 3>>> m_pesosFilas;  // by row, while the lines are in memory
    // Every animal's last weighing and exit weights written at once, as the lines one after
    // another write them (false, nothing written: the lines write their own).
    bool fPesosDocumento();
    // The line's last weighing (its farm, date, pen and stay) and its exit weights.
    clsPesadas fUltimaPesada(const clsLinea& l, const QString& codigo, double peso) const;
    clsPesos fPesosSalida(const clsFilaVenta& g, double peso, double precio, double vivo, const QString& lote) const;
    bool m_pesosJuntos = false;
    // Every line's pen period closed at once, as the lines one after another close them (false,
    // nothing changed: the lines close their own).
    bool fPeriodosDocumento();
    bool m_periodosJuntos = false;
    // Every completed line written at once, each with the values its turn writes, and under the
    // guide as the moves of the turns leave it (false, nothing changed: each line writes its own
    // at its turn).
    bool fLineasDocumento();
    bool m_lineasJuntas = false;
    clsLoteHistorico m_libro;  // the book's counters taken once for the document
    QStringList m_columnas;    // the columns of a document line, in lower case

    // The document's lines and its animals' census values, read once for the document when every
    // animal comes once with codes and numbers in plain ASCII (the engines' comparison of texts is
    // then the upper case); else each animal's are read at its turn.
    bool m_enMemoria = false;
    QHash<QString, clsLinea> m_lineas;          // by code in upper case
    QHash<QString, QVector<QVariant>> m_censo;  // NumHojCens, ClavControl, NumAbre, Observa, by code
    bool fLeeDocumento();
    bool fLinea(const QString& codigo, clsLinea& l);
    bool fCenso(const QString& codigo, QVector<QVariant>& censo, bool& enCenso);
    void pLineasMovidas(const QString& provisional);
    bool fVisible(const clsLinea& l) const;
    bool pObservaMadres(const QStringList& codigos);
};

bool fAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 127) return false;
    return true;
}
// TRIM of the engines: the spaces at both ends.
QString fSinEspacios(const QString& s) {
    int a = 0, b = int(s.size());
    while (a < b && s[a] == QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}
bool fIgualTexto(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool clsGrabacion::fVisible(const clsLinea& l) const {
    const QString provi = l.t("NumProvi");
    return fIgualTexto(provi, m_numero) || fIgualTexto(provi, m_guia);
}

bool clsGrabacion::fLeeDocumento() {
    m_enMemoria = false;
    m_lineas.clear();
    m_censo.clear();
    if (!fAscii(m_numero) || !fAscii(m_guia)) return true;
    QStringList codigos;
    QSet<QString> vistos;
    for (const clsFilaVenta& f : m_v.filas) {
        const QString c = f.codigo.trimmed();
        if (!fAscii(c) || vistos.contains(c.toUpper())) return true;
        vistos.insert(c.toUpper());
        codigos << c;
    }
    clsConexionBD& con = gConFiches();
    // every line the animals' reads could find, those the move to the guide brings in too
    QSqlQuery* q = con.fSentencia(S("SELECT * FROM CLineGan WHERE (TRIM(NumProvi) = ? OR TRIM(NumProvi) = ?) "
                                    "AND IdExp = ?"),
                                  {m_numero, m_guia, fExplo()});
    if (!q) return false;
    bool unaVez = true;
    while (unaVez && q->next()) {
        if (m_columnas.isEmpty()) {
            const QSqlRecord r = q->record();
            for (int i = 0; i < r.count(); ++i) m_columnas << r.fieldName(i).toLower();
        }
        clsLinea l;
        for (int i = 0; i < m_columnas.size(); ++i) l.v.insert(m_columnas[i], q->value(i));
        const QString c = l.t("Codigo");
        unaVez = fAscii(c) && fAscii(l.t("NumProvi")) && !m_lineas.contains(c.toUpper());
        m_lineas.insert(c.toUpper(), l);
    }
    q->finish();
    if (!unaVez) {
        m_lineas.clear();
        return true;
    }
    const bool leidos = fPorBloquesCodigos(codigos, [&](const QStringList& bloque, const QString& marcas) {
        QVariantList valores{fExplo()};
        for (const QString& c : bloque) valores << c;
        return con.fLeeFilas(
            S("SELECT Codigo, NumHojCens, ClavControl, NumAbre, Observa FROM Ganado WHERE IdExp = ? AND Codigo IN (%1)")
                .arg(marcas),
            valores, [&](const clsFilaLeida& f) {
                const QString c = f.fTexto(0);
                unaVez = unaVez && fAscii(c) && !m_censo.contains(c.toUpper());
                const auto texto = [&f](int i) { return f.fNula(i) ? QVariant() : QVariant(f.fTexto(i)); };
                m_censo.insert(c.toUpper(), {f.fNumero(1), texto(2), texto(3), texto(4)});
                return true;
            });
    });
    if (!leidos) return false;
    if (!unaVez) {
        m_lineas.clear();
        m_censo.clear();
        return true;
    }
    m_enMemoria = true;
    return true;
}

bool clsGrabacion::fLinea(const QString& codigo, clsLinea& l) {
    if (m_enMemoria) {
        const auto i = m_lineas.constFind(codigo.toUpper());
        if (i == m_lineas.constEnd() || !fVisible(*i)) return false;
        l = *i;
        return true;
    }
    clsConexionBD& con = gConFiches();
    bool hay = false;
    QSqlQuery* q = con.fSentencia(S("SELECT * FROM CLineGan WHERE (NumProvi = ? OR NumProvi = ?) AND Codigo = ? "
                                    "AND IdExp = ?"),
                                  {m_numero, m_guia, codigo, fExplo()});
    if (q && q->next()) {
        hay = true;
        if (m_columnas.isEmpty()) {  // the names once for the document's lines
            const QSqlRecord r = q->record();
            for (int i = 0; i < r.count(); ++i) m_columnas << r.fieldName(i).toLower();
        }
        for (int i = 0; i < m_columnas.size(); ++i) l.v.insert(m_columnas[i], q->value(i));
    }
    if (q) q->finish();
    return hay;
}

bool clsGrabacion::fCenso(const QString& codigo, QVector<QVariant>& censo, bool& enCenso) {
    if (!m_enMemoria)
        return gConFiches().fPrimeraFila(
            S("SELECT NumHojCens, ClavControl, NumAbre, Observa FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
            {codigo, fExplo()}, censo, enCenso);
    const auto i = m_censo.constFind(codigo.toUpper());
    enCenso = i != m_censo.constEnd();
    if (enCenso) censo = *i;
    return true;
}

// The remark onto the dam cards of the document's animals, a block of codes a statement.
bool clsGrabacion::pObservaMadres(const QStringList& codigos) {
    clsConexionBD& con = gConFiches();
    return fPorBloquesCodigos(codigos, [&](const QStringList& bloque, const QString& marcas) {
        QVariantList valores{m_observaNueva, fExplo()};
        for (const QString& c : bloque) valores << c;
        if (con.fEjecuta(S("UPDATE CabMadres SET Observaciones = Observaciones || ? WHERE IdExp = ? AND Codigo IN (%1)")
                             .arg(marcas),
                         valores))
            return true;
        pError(m_avisos, con.fUltimaDescripcion());
        return false;
    });
}

// The lines moved under the guide by the statement that moves them (TRIM(NumProvi) = provisional).
void clsGrabacion::pLineasMovidas(const QString& provisional) {
    for (clsLinea& l : m_lineas)
        if (fIgualTexto(fSinEspacios(l.t("NumProvi")), provisional)) l.v.insert(S("numprovi"), m_guia);
}

void clsGrabacion::pPesosLinea(int fila, const clsLinea& l, double& peso, double& precio, double& vivo) {
    if (!m_enMemoria) return pPesosLineaLeida(m_v.filas[fila], l, peso, precio, vivo);
    if (m_pesosFilas.size() != m_v.filas.size()) m_pesosFilas = QVector<std::optional<std::array<double, 3>>>(m_v.filas.size());
    auto& memo = m_pesosFilas[fila];
    if (!memo) {
        std::array<double, 3> a{};
        pPesosLineaLeida(m_v.filas[fila], l, a[0], a[1], a[2]);
        memo = a;
    }
    peso = (*memo)[0];
    precio = (*memo)[1];
    vivo = (*memo)[2];
}

void clsGrabacion::pPesosLineaLeida(const clsFilaVenta& g, const clsLinea& l, double& peso, double& precio,
                                    double& vivo) const {
    peso = l.d("Peso");
    precio = l.d("PtsKilo");
    vivo = 0;
    double numero = 0;
    if (m_v.pesoTotal) {
        if (m_v.cabezas != 0) {
            peso = fValorNumero(m_v.lblPeso) / m_v.cabezas;
            if (fNumeroTecleado(m_v.lblPrecio.trimmed(), numero) || m_v.lblPrecio.trimmed().isEmpty())
                precio = fValorNumero(m_v.lblPrecio);
            vivo = m_v.pesoVivo / m_v.cabezas;
        }
    } else {
        peso = fValorNumero(g.peso);
        // a price that is not a number keeps the line's price
        if (g.precio.trimmed().isEmpty() || fNumeroTecleado(g.precio.trimmed(), numero))
            precio = fValorNumero(g.precio);
        vivo = fValorNumero(g.pesoVivo);
    }
}

clsPesadas clsGrabacion::fUltimaPesada(const clsLinea& l, const QString& codigo, double peso) const {
    clsPesadas e;
    e.mFecAlta = fFecha(l.f("FechaAlt"));
    e.mGuiaAlta = l.t("GuiaAlta");
    e.mIdExp = l.t("IdExp");
    e.mCodAnimal = codigo;
    e.mFecha = fFecha(m_fechaBaja);
    e.dKilos = peso;
    e.mLote = l.t("NumLote");
    return e;
}

clsPesos clsGrabacion::fPesosSalida(const clsFilaVenta& g, double peso, double precio, double vivo,
                                    const QString& lote) const {
    clsPesos p;
    p.mCodigo = g.codigo.trimmed();
    p.mGuiaB = m_guia;
    p.mNumsacri = g.sacrificio.trimmed();
    p.dPesoCanal = peso;
    p.dPesoVivo = vivo;
    p.dPrecioK = precio;
    p.dPrecioKC = precio;
    p.mFechaBaja = fFecha(m_fechaBaja);
    p.mCorral = lote;
    return p;
}

// The last weighings first, then the exit weights, each for the whole document: the codes they
// draw come in the lines' order when no line's exit weights draw one before a later line's last
// weighing does; else both are undone and each line writes its own.
bool clsGrabacion::fPesosDocumento() {
    if (!m_enMemoria) return false;
    clsConexionBD& con = gConFiches();
    QVector<clsPesadas> pesadas;
    QVector<int> filaPesada;  // the line of each weighing
    QVector<clsPesos> pesos;
    for (int i = 0; i < m_v.filas.size(); ++i) {
        const clsFilaVenta& g = m_v.filas[i];
        const QString codigo = g.codigo.trimmed();
        clsLinea l;
        if (!fLinea(codigo, l)) return false;
        double peso = 0, precio = 0, vivo = 0;
        pPesosLinea(i, l, peso, precio, vivo);
        const QString lote = l.t("NumLote");
        if (m_v.ultimaPesada && peso != 0) {
            pesadas << fUltimaPesada(l, codigo, peso);
            filaPesada << i;
        }
        pesos << fPesosSalida(g, peso, precio, vivo, lote);
    }
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    clsCodigosPesada codigos;
    int ultimaPesada = -1, primerPeso = -1;
    if (!clsPesadas::fPesadasDocumento(pesadas, S("Ultima Pesada"), codigos, &ultimaPesada) ||
        !clsPesos::fAnadePesosDocumento(pesos, &primerPeso) ||
        (ultimaPesada >= 0 && primerPeso >= 0 && primerPeso < filaPesada[ultimaPesada])) {
        unidad.pAnula();
        return false;
    }
    return unidad.fConfirma();
}

bool clsGrabacion::fPeriodosDocumento() {
    if (!m_enMemoria) return false;
    QVector<clsCorrales::tPeriodo> periodos;
    for (const clsFilaVenta& g : m_v.filas) {
        const QString codigo = g.codigo.trimmed();
        clsLinea l;
        if (!fLinea(codigo, l)) return false;
        const QString lote = l.t("NumLote");
        if (!lote.trimmed().isEmpty()) periodos.push_back({lote.trimmed(), codigo, fFecha(l.f("FechaAlt"))});
    }
    clsCorrales corral;
    corral.mExplo(fExplo());
    return corral.fCierraPeriodos(periodos, fFecha(m_fechaBaja), gConFiches());
}

// The completed line's statement, its values in order: the document's (Matadero, FechaBaj, CausaBaj,
// Destino, GuiaBaja), the line's (Peso, PtsKilo, NumSacrif, seCertifica, Observa), then its key
// (NumProvi trimmed and as stored, the farm, the code). The one line is found through the code's
// index (the table's key is bounded by the number alone: the whole document walked at every
// animal where the planner has no statistics); the number as stored.
const char* const kLineaVenta = "Matadero = ?, FechaBaj = ?, Peso = %2, PtsKilo = %3, CausaBaj = ?, Destino = ?, GuiaBaja = ?, "
                                "NumSacrif = %4, Situacion = 'A', seCertifica = %5, Observa = %6";
const char* const kClaveLineaVenta = "TRIM(%1NumProvi) = %2 AND %3 = %4 AND %1IdExp = ? AND %1Codigo = %5";

bool clsGrabacion::fLineasDocumento() {
    if (!m_enMemoria) return false;
    clsConexionBD& con = gConFiches();
    QVector<QVariantList> filas;
    filas.reserve(m_v.filas.size());
    for (int i = 0; i < m_v.filas.size(); ++i) {
        const clsFilaVenta& g = m_v.filas[i];
        const QString codigo = g.codigo.trimmed();
        clsLinea l;
        if (!fLinea(codigo, l)) return false;
        double peso = 0, precio = 0, vivo = 0;
        pPesosLinea(i, l, peso, precio, vivo);
        filas << QVariantList{peso,          precio, g.sacrificio.trimmed(),      g.certi, l.t("Observa") + m_observaNueva,
                              l.t("NumProvi").trimmed(), l.t("NumProvi"), codigo};
    }
    const QVector<TipoMarca> tipos{TipoMarca::Numero, TipoMarca::Numero, TipoMarca::Texto, TipoMarca::Texto,
                                   TipoMarca::Texto,  TipoMarca::Clave,  TipoMarca::Clave, TipoMarca::Clave};
    const clsActualizacionLista a{
        S("CLineGan"),
        // each line under the guide at once: the moves of the lines' turns then find only the
        // document's lines left out of the grid
        S(kLineaVenta).arg(S("V.column1"), S("V.column2"), S("V.column3"), S("V.column4"), S("V.column5")) +
            S(", NumProvi = ?"),
        S(kClaveLineaVenta).arg(S("%1."), S("V.column6"), fFueraDeIndiceSQL(con, S("%1.NumProvi")), S("V.column7"),
                                S("V.column8")),
        tipos};
    // a savepoint: a refused block (or a line not found once) is undone and the lines write their own
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    qsizetype cambiadas = 0;
    if (!fActualizaFilasBloques(con, a,
                                {m_v.matadero.trimmed(), m_fechaBaja, m_v.causa.trimmed(), m_v.destino.trimmed(), m_guia,
                                 m_guia},
                                filas, {fExplo()}, cambiadas) ||
        cambiadas != filas.size()) {
        unidad.pAnula();
        return false;
    }
    return unidad.fConfirma();
}

bool clsGrabacion::pActualizaLineasVenta(int fila) {
    clsConexionBD& con = gConFiches();
    const clsFilaVenta& g = m_v.filas[fila];
    const QString codigo = g.codigo.trimmed();
    clsLinea l;
    if (!fLinea(codigo, l)) {
        pError(m_avisos, S("Error al Abrir el fichero de Ganado"));
        return false;
    }
    double peso = 0, precio = 0, vivo = 0;
    pPesosLinea(fila, l, peso, precio, vivo);
    const QString observa = l.t("Observa") + m_observaNueva;
    const QString lineaProvi = l.t("NumProvi").trimmed();
    // the dam card, when the animal has one (read once for the document, the cards take the remark
    // together once every animal is done)
    if (!m_enMemoria &&
        !con.fSentencia(S("UPDATE CabMadres SET Observaciones = Observaciones || ? WHERE Codigo = ? AND IdExp = ?"),
                        {m_observaNueva, codigo, fExplo()})) {
        pError(m_avisos, con.fUltimaDescripcion());
        return false;
    }
    m_r.base += peso * precio;
    // the register-book line from the completed line
    // the document line's animal columns; the census gives the tag, remark and sheet below
    static const clsCopiaALinea copia(TablaAnimal::Documento,
                                      {S("ClavControl"), S("Observa"), S("NumAbre"), S("CausaCerti"), S("NumReg"),
                                       S("seCertifica")});
    tLineaHistorico h;
    copia.pCopia(l, h);
    h.Codigo = codigo;
    h.AltaBaja = S("B");
    h.FechaBaja = m_fechaBaja;
    h.CausaBaja = m_v.causa.trimmed();
    h.Destino = m_v.destino.trimmed();
    h.GuiaBaja = m_guia;
    // last weighing
    const QString lote = l.t("NumLote");
    if (!m_pesosJuntos && m_v.ultimaPesada && peso != 0) {
        clsPesadas pesada = fUltimaPesada(l, codigo, peso);
        const bool existe = clsPesadas::fExistePesada(con, codigo, m_fechaBaja, pesada.mIdExp, lote);
        QString corral = lote;
        clsAvisos avisosPesada;
        const bool hecho = existe ? pesada.pModificaPesada(pesada.mIdExp, codigo, pesada.mFecha, peso,
                                                           S("Ultima Pesada"), corral)
                                  : pesada.pInsertaPesada(pesada.mIdExp, codigo, pesada.mFecha, peso,
                                                          S("Ultima Pesada"), corral, avisosPesada);
        m_avisos.pAnade(avisosPesada);
        if (!hecho) {
            pError(m_avisos, con.fUltimaDescripcion());
            return false;
        }
    }
    // pen period
    if (!m_periodosJuntos && !lote.trimmed().isEmpty()) {
        clsCorrales corral;
        corral.mCodigo(codigo);
        corral.mLote(lote.trimmed());
        corral.mFecAlta(fFecha(l.f("FechaAlt")));
        corral.mExplo(fExplo());
        clsAvisos avisos;
        const bool cerrado =
            corral.pBorraCorral(lote.trimmed(), codigo, fFecha(l.f("FechaAlt")), fFecha(m_fechaBaja), con, avisos);
        m_avisos.pAnade(avisos);
        if (!cerrado) return false;
    }
    // per-day costs and incomes of the stay
    if (clsAvisos avisos; !fImputaDiariosEstancia(codigo, fFecha(l.f("FechaAlt")), fFecha(m_fechaBaja), avisos)) {
        m_avisos.pAnade(avisos);
        pError(m_avisos, S("Error al imputar los gastos e ingresos diarios de ") + codigo);
        return false;
    }
    // exit weights
    if (!m_pesosJuntos) {
        clsPesos pesos = fPesosSalida(g, peso, precio, vivo, lote);
        clsAvisos avisosPesos;
        const bool pesados = pesos.fAnadePesos(avisosPesos);
        m_avisos.pAnade(avisosPesos);
        if (!pesados) return false;
    }
    // census values of the book line
    QVector<QVariant> censo;
    bool enCenso = false;
    if (!fCenso(codigo, censo, enCenso)) {
        pError(m_avisos, con.fUltimaDescripcion());
        return false;
    }
    h.seCertifica = g.certi;
    h.NumUltHoj = enCenso ? censo[0].toDouble() : 0;
    h.ClavControl = enCenso ? censo[1].toString() : QString();
    h.NumAbre = enCenso && !censo[2].isNull() ? censo[2].toString() : codigo.right(4);
    h.Observa = enCenso && !censo[3].isNull() ? censo[3].toString() + m_observaNueva : observa;
    bool ok = false;
    QString errorLibro;
    m_libro.pRellena(h, ok, errorLibro);
    if (!ok) {
        pError(m_avisos, errorLibro);
        return false;
    }
    // the completed line, then every line of the document under the guide
    if ((!m_lineasJuntas &&
         !con.fSentencia(S("UPDATE CLineGan SET ") +
                             S(kLineaVenta).arg(S("?"), S("?"), S("?"), S("?"), S("?")) + S(" WHERE ") +
                             S(kClaveLineaVenta).arg(QString(), S("?"), fFueraDeIndiceSQL(con, S("NumProvi")), S("?"), S("?")),
                         {m_v.matadero.trimmed(), m_fechaBaja, peso, precio, m_v.causa.trimmed(), m_v.destino.trimmed(),
                          m_guia, g.sacrificio.trimmed(), g.certi, observa, l.t("NumProvi").trimmed(), l.t("NumProvi"),
                          fExplo(), codigo})) ||
        // once the first animal moved them, the lines already carry the guide
        (lineaProvi != m_guia &&
         !con.fSentencia(S("UPDATE CLineGan SET NumProvi = ? WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                         {m_guia, lineaProvi, fExplo()}))) {
        pError(m_avisos, con.fUltimaDescripcion());
        return false;
    }
    if (lineaProvi != m_guia) pLineasMovidas(lineaProvi);
    // read once for the document, the census rows leave together once every animal is done
    if (!m_enMemoria && !con.fSentencia(S("DELETE FROM Ganado WHERE Codigo = ? AND IdExp = ?"), {codigo, fExplo()})) {
        pError(m_avisos, S("Error al actualizar maestro de Ganado"));
        return false;
    }
    return true;
}

bool clsGrabacion::pActualizaCabeceraVenta() {
    clsConexionBD& con = gConFiches();
    QVector<QVariant> cab;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT Observa FROM CCabeGan WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                          {m_numero, fExplo()}, cab, hay) ||
        !hay)
        return false;  // no message
    double totPeso = 0, ptaKilo = 0;
    if (m_v.pesoTotal) {
        totPeso = m_v.peso;
        ptaKilo = m_v.precio;
    } else {
        totPeso = fValorNumero(m_v.lblPeso);
        ptaKilo = fValorNumero(m_v.lblPrecio);
    }
    if (!con.fEjecuta(S("UPDATE CCabeGan SET Cliente = ?, Matadero = ?, Fecha = ?, LineaSacrif = ?, Situacion = 'A', "
                        "TotalBase = ?, TotalIva = ?, TotalFac = ?, Causa = ?, Destino = ?, TipoImp = ?, Observa = ?, "
                        "TotPeso = ?, PtaKilo = ?, NumProvi = ? WHERE TRIM(NumProvi) = ? AND IdExp = ?"),
                      {m_v.cliente.trimmed(), m_v.matadero.trimmed(), m_fechaBaja, m_v.lineaSacrificio.trimmed(), m_r.base,
                       m_r.iva, m_r.total, m_v.causa, m_v.destino, m_v.tipoImpuesto, cab[0].toString() + m_observaNueva,
                       totPeso, ptaKilo, m_guia, m_numero, fExplo()})) {
        pError(m_avisos, con.fUltimaDescripcion());
        return false;
    }
    return true;
}

clsResultadoVenta clsGrabacion::fGraba(const std::function<void(int, int)>& progreso, QString& aviso) {
    clsConexionBD& con = gConFiches();
    m_numero = m_v.numero.trimmed();
    m_guia = m_v.fGuia();
    m_fechaBaja = m_v.fechaBaja;
    m_observaNueva = S("\r\n#-") + m_v.observaciones;
    m_r.resultado = ResultadoVenta::Falla;
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        pError(m_avisos, con.fUltimaDescripcion());
        return m_r;
    }
    pMarcaTransaccion(true);
    struct Bandera {
        ~Bandera() { pMarcaTransaccion(false); }
    } bandera;
    if (!m_v.filas.isEmpty()) {
        // the guide is checked again under the write lock: two windows never complete under one guide
        if (fGuiaBajaUsada(m_guia)) {
            m_r.resultado = ResultadoVenta::GuiaUsada;
            return m_r;
        }
        QVariant fecha;
        if (!con.fDameValorV(S("SELECT Fecha FROM CCabeGan WHERE Situacion = 'P' AND TRIM(NumProvi) = ? AND IdExp = ?"),
                             {m_numero, fExplo()}, fecha)) {
            pError(m_avisos, con.fUltimaDescripcion());
            return m_r;
        }
        clsAnexoXI anexo;
        anexo.mFecAnexo = fFecha(fFechaDeValor(fecha));
        anexo.mNumAnexo = m_numero;
        QString guia = m_guia, fechaBaja = fFecha(m_fechaBaja);
        if (QString error; !anexo.fActuBajaAnexo(guia, fechaBaja, error)) {
            pError(m_avisos, error);  // (shown once the unit has ended)
            return m_r;
        }
        m_r.base = m_r.iva = m_r.total = 0;
        const int fallida = pCompruebaLineas(m_v);
        if (fallida >= 0) {
            m_r.resultado = ResultadoVenta::Lineas;
            m_r.filaFallida = fallida;
            return m_r;
        }
        if (!fLeeDocumento()) {
            pError(m_avisos, S("Error al Abrir el fichero de Ganado"));
            return m_r;
        }
        QStringList codigos;
        clsTasasRetenidas tasas;  // the per-day rates read once for the stays
        m_pesosJuntos = fPesosDocumento();
        m_periodosJuntos = fPeriodosDocumento();
        m_lineasJuntas = fLineasDocumento();
        m_libro.pAgrupaEnServidor();  // (no line is read back before fCierra)
        for (int i = 0; i < m_v.filas.size(); ++i) {
            if (!pActualizaLineasVenta(i)) return m_r;
            codigos << m_v.filas[i].codigo.trimmed();
            if (progreso) progreso(i + 1, m_v.filas.size());
        }
        if (m_enMemoria && !pObservaMadres(codigos)) return m_r;
        QString fallido;
        if (m_enMemoria && !fBorraCensoCodigos(con, fExplo(), codigos, false, fallido)) {
            pError(m_avisos, S("Error al actualizar maestro de Ganado"));
            return m_r;
        }
        QString errorLibro;
        if (!m_libro.fCierra(errorLibro)) {
            pError(m_avisos, errorLibro);
            return m_r;
        }
        // the invoice amounts
        QVariant tipo;
        double tasa = 0;
        if (gConTablas().fDameValorV(S("SELECT Tipo FROM TipoImp WHERE Codigo = ?"), {m_v.tipoImpuesto.trimmed()}, tipo) &&
            tipo.isValid())
            tasa = tipo.isNull() ? 0 : tipo.toDouble();
        if (m_v.pesoTotal) m_r.base = m_v.peso * m_v.precio;
        m_r.base -= m_v.descuento;
        m_r.iva = m_r.base * tasa / 100;
        m_r.total = m_r.base + m_r.iva;
        // the operator detail moves from the document number to the guide
        if (!con.fEjecuta(S("DELETE FROM DetOperador WHERE GuiaBaja = ? AND IdExp = ?"), {m_numero, fExplo()})) {
            pError(m_avisos, con.fUltimaDescripcion());
            return m_r;
        }
        if (!m_v.operador.trimmed().isEmpty()) {
            if (!con.fEjecuta(S("INSERT INTO DetOperador (Codigo, GuiaBaja, NumDocum, Fecha, IdExp, Hora) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                              {fCodigoOperador(m_v.operador), m_guia, m_v.dua,
                               m_v.fechaOperador.isValid() ? QVariant(m_v.fechaOperador) : QVariant(QMetaType(QMetaType::QDate)), fExplo(),
                               m_v.hora})) {
                pError(m_avisos, con.fUltimaDescripcion());
                return m_r;
            }
        }
        if (!pActualizaCabeceraVenta()) return m_r;
    }
    QString error, etiqueta;
    const int recuento = pActualizaTotalesExplotacion(error, etiqueta);
    if (recuento == 1) aviso = error;  // shown after the commit; the save goes on
    else if (recuento == 2) {
        pError(m_avisos, error);
        return m_r;
    }
    if (!unidad.fConfirma()) {
        pError(m_avisos, S("La actualización no ha sido posible (LPBoton) : ") + con.fUltimaDescripcion());
        return m_r;
    }
    m_r.resultado = ResultadoVenta::Hecha;
    return m_r;
}

}  // namespace

double fPesoMenosDos(double peso) { return peso - peso * 2 / 100; }

double fPesoRestituido(double pesoVenta, bool matadero) {
    if (!matadero) return pesoVenta;
    double p = pesoVenta + pesoVenta * 2.04 / 100;
    pRedondea(p, gConfiguracion().DecimalesCantidad);
    return p;
}

void pCalculaPrecioMinimo(const clsVentaDefinitiva& v, const QString& dosPorCiento, double costeTotal,
                          clsPanelesVenta& p, clsAvisos& avisos) {
    p.precioMinimo = 0;
    double r = 0, medio = 0;
    if (v.pesoTotal) {
        r = fValorNumero(dosPorCiento.trimmed().isEmpty() ? S("0") : dosPorCiento);
        if (!v.fMatadero()) r = fAjustaPesoMaximo(r, v.cabezas, avisos);
    } else {
        pPesoYPrecio(v, r, medio, avisos);
    }
    p.rectificado = r;
    p.precioMinimo = r != 0 ? fPorFormato(costeTotal / r, gSesion().formatoPrecio) : (v.pesoTotal ? 0 : medio);
}

void pCalculaMargenes(const clsVentaDefinitiva& v, const QString& dosPorCiento, double costeTotal,
                      clsPanelesVenta& p, clsAvisos& avisos) {
    if (v.filas.isEmpty()) return;
    p.rojo = false;
    double peso = 0, precio = 0;
    if (v.pesoTotal) {
        // the values typed, never rounded to a format
        peso = fValorNumero(dosPorCiento.trimmed().isEmpty() ? S("0") : dosPorCiento);
        if (!v.fMatadero()) peso = fAjustaPesoMaximo(peso, v.cabezas, avisos);
        precio = v.precio;
    } else {
        pPesoYPrecio(v, peso, precio, avisos);
    }
    p.rectificado = peso;
    p.peso = peso;
    p.precio = precio;
    p.total = peso * precio;
    p.rojo = p.total < costeTotal;
    p.margen = p.total - costeTotal;
    p.unitario = v.cabezas != 0 ? p.margen / v.cabezas : 0;
}

bool fGuiaBajaUsada(const QString& guia) {
    return gConFiches().fExiste(S("SELECT GuiaBaja FROM HistGana WHERE GuiaBaja = ? AND Alta_Baja = 'B' AND IdExp = ?"),
                                {guia.trimmed(), fExplo()});
}

int pCompruebaLineas(const clsVentaDefinitiva& v) {
    if (v.matadero.trimmed().isEmpty() || v.lineaSacrificio.trimmed().isEmpty()) return -1;
    for (int i = 0; i < v.filas.size(); ++i)
        if (v.filas[i].sacrificio.trimmed().isEmpty()) return i;
    return -1;
}

QString fFormulaVenta(const QString& guia) {
    return S("({CCAbeGan.NumProvi} = ") + fEntreComillas(guia.trimmed()) + S(") And ({CCAbeGan.IdExp} = ") +
           fEntreComillas(fExplo()) + S(")");
}

clsResultadoVenta fGrabaVenta(const clsVentaDefinitiva& v, const std::function<void(int, int)>& progreso,
                              const QString& rutaExporta) {
    QString aviso;
    clsAvisos avisos;
    clsResultadoVenta r;
    {
        clsAvisosRetenidos retenidos(avisos);  // the notices of the steps below, in turn with its own
        clsGrabacion g(v, retenidos);
        r = g.fGraba(progreso, aviso);
        // the messages of a refused save come once the unit is rolled back
        if (r.resultado == ResultadoVenta::GuiaUsada)
            pError(retenidos, S("Guía de Baja ya ha sido utilizado anteriormente."), S("Utilice Otro....."));
        else if (r.resultado == ResultadoVenta::Lineas)
            // the second line names what is missing and where
            pError(retenidos, S("Quedan datos por rellenar"),
                   S("Falta el Nº. Sacrificio del animal ") + v.filas.value(r.filaFallida).codigo.trimmed());
        if (r.resultado == ResultadoVenta::Hecha) {
            if (!aviso.isEmpty()) pError(retenidos, aviso);
            if (QString error;
                !fImprimeLSaliAct(fFormulaVenta(v.fGuia()), v.descuentoTecleado.trimmed(), error, rutaExporta))
                retenidos.pAnade(fAvisoListado(error));
        }
    }
    r.avisos = std::move(avisos);
    return r;
}

void pLeeCifrasDocumento(const QString& numProvi, const QString& idExp, clsCifrasAnimales& cifras) {
    QString fallo;
    cifras.fLee(clsSeleccionGastos::fDeConsulta("SELECT Codigo FROM CLineGan WHERE TRIM(NumProvi) = ? AND IdExp = ?",
                                                {numProvi, idExp}, "", {}),
                clsCifrasAnimales::Compra | clsCifrasAnimales::Comun | clsCifrasAnimales::Diarios |
                    clsCifrasAnimales::Extra | clsCifrasAnimales::Pienso,
                fallo);
}
