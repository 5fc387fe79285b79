#include "exchange/SelectorLector.h"

#include <QDate>
#include <QSet>
#include <algorithm>

#include "common/LecturaCrotal.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QString fInvertida(const QString& t) {
    QString r = t.toUpper();
    std::reverse(r.begin(), r.end());
    return r;
}

}  // namespace

bool clsTerminacionesHistorico::fCarga(clsConexionBD& con, const QString& idExp) {
    m_invertidos.clear();
    // each tag once: the repeats are dropped here, on the tags as compared
    clsLectorFilas l(con, S("SELECT Codigo FROM HistGana WHERE Alta_Baja = 'A' AND IdExp = ?"), {idExp});
    if (!l.fValida()) return false;
    if (l.fTotal() > 0) m_invertidos.reserve(l.fTotal());
    while (l.fSiguiente()) {
        const QString c = l.fTexto(0).trimmed();
        if (!c.isEmpty()) m_invertidos.append({fInvertida(c), c});
    }
    if (!l.fError().isEmpty()) return false;
    std::sort(m_invertidos.begin(), m_invertidos.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    m_invertidos.erase(std::unique(m_invertidos.begin(), m_invertidos.end(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; }),
                       m_invertidos.end());
    return true;
}

QStringList clsTerminacionesHistorico::fTerminanEn(const QString& final, int maximo) const {
    QStringList r;
    const QString p = fInvertida(final.trimmed());
    auto it = std::lower_bound(m_invertidos.cbegin(), m_invertidos.cend(), p,
                               [](const auto& e, const QString& v) { return e.first < v; });
    for (; it != m_invertidos.cend() && it->first.startsWith(p) && r.size() < maximo; ++it) r << it->second;
    return r;
}

tLecturaTerminal fEmparejaLectura(const QString& leido, const clsTerminacionesHistorico& historia,
                                  const QStringList& coleccion, const fEligeCrotal& elige) {
    tLecturaTerminal l;
    l.leido = leido.trimmed();
    if (l.leido.isEmpty()) return l;
    QString convertido;
    pCrotalPaisLetras(l.leido, convertido);
    convertido = convertido.trimmed();
    const QStringList filas = historia.fTerminanEn(convertido.isEmpty() ? l.leido : convertido);
    if (filas.isEmpty()) return l;
    if (filas.size() == 1) {
        l.existe = true;
        l.codigo = convertido.isEmpty() ? filas.first() : convertido;
    } else {
        QString elegido;
        if (!elige || !elige(l.leido, elegido)) return l;
        l.existe = true;
        l.codigo = elegido.trimmed();
    }
    if (l.codigo.isEmpty()) {
        for (const QString& c : coleccion)
            if (c.endsWith(l.leido)) {
                l.codigo = c;
                break;
            }
    }
    return l;
}

QVector<tLecturaTerminal> fLineasTerminal(const QStringList& leidos, const clsTerminacionesHistorico& historia,
                                          const QStringList& coleccion, const fEligeCrotal& elige,
                                          const std::function<void(int hechos)>& avance) {
    QVector<tLecturaTerminal> lineas;
    QSet<QString> listados;  // the animal codes of the lines listed
    int hechos = 0;
    for (const QString& r : leidos) {
        const QString t = r.trimmed();
        if (!listados.contains(t)) {
            const tLecturaTerminal l = fEmparejaLectura(t, historia, coleccion, elige);
            listados.insert(l.existe ? l.codigo : S("NO EXISTE"));
            lineas.append(l);
        }
        if (avance) avance(++hechos);
    }
    return lineas;
}

QStringList fAnimalesEmparejados(const QVector<tLecturaTerminal>& lineas) {
    QStringList r;
    QSet<QString> vistos;
    for (const tLecturaTerminal& l : lineas) {
        if (!l.existe || l.codigo.isEmpty()) continue;
        const QString k = l.codigo.toUpper();
        if (vistos.contains(k)) continue;
        vistos.insert(k);
        r << l.codigo;
    }
    return r;
}

bool fFechaFicheroTratamiento(const QString& nombre, QString& yymmdd, QString& fecha) {
    if (!(nombre.startsWith(QLatin1Char('M'), Qt::CaseInsensitive) ||
          nombre.startsWith(QLatin1Char('G'), Qt::CaseInsensitive)))
        return false;
    yymmdd = nombre.mid(5, 6);
    if (yymmdd.size() != 6) return false;
    for (const QChar c : yymmdd)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    fecha = yymmdd.mid(4, 2) + QLatin1Char('/') + yymmdd.mid(2, 2) + QLatin1Char('/') + yymmdd.left(2);
    QString comprobada = fecha;
    bool correcto = false;
    pValidaFecha(comprobada, correcto);
    return correcto;
}

QString fConversionComprobacion(const QString& leido, const clsColeccion<clsM90>& coleccion) {
    const QString r = leido.trimmed();
    QString c;
    pCrotalPaisLetras(r, c);
    if (c.trimmed().isEmpty() && !r.isEmpty()) {
        for (const clsM90& m : coleccion)
            if (m.mNumIden.trimmed().endsWith(r)) return m.mNumIden;
    }
    return c;
}

QVector<int> fCompruebaColeccion(const QStringList& leidos, clsColeccion<clsM90>& coleccion) {
    QVector<int> faltan;
    for (int i = 0; i < coleccion.size(); ++i) {
        clsM90& m = coleccion[i];
        m.bExiste = false;
        for (const QString& r : leidos)
            if (fLecturaDeCrotal(r, m.mNumIden)) {
                m.bExiste = true;
                break;
            }
        if (!m.bExiste) faltan << i + 1;
    }
    return faltan;
}
