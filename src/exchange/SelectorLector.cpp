/*
 * Finds the animals that short or full reads stand for, by comparing the ends of ear tags. The
 * farm's tags are held reversed and sorted, which turns "ends with" into "begins with" and lets a
 * binary search answer it. A load has to succeed before any search; each read is then matched
 * against that index, with a callback deciding between several tags, and the resulting lines are
 * reduced to distinct animals. The remaining functions take the date out of treatment file names
 * and check a grid's collection against the reads, without using the index.
 */
#include "exchange/SelectorLector.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <string_view>

#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/TextoFuente.h"

namespace {

// Capitals come first because they can change the length of a text; the index therefore stores the
// key's length apart from the tag's.
QString fInvertida(const QString& t) {
    QString r = t.toUpper();
    std::reverse(r.begin(), r.end());
    return r;
}

}  // namespace

void clsTerminacionesHistorico::pAnade(const QString& invertida, const QString& codigo) {
    // The entry is recorded before the texts are appended, while the block's size is still the
    // offset where the key will start.
    m_entradas.append({qint32(m_textos.size()), qint32(invertida.size()), qint32(codigo.size())});
    m_textos.append(reinterpret_cast<const char16_t*>(invertida.constData()), invertida.size());
    m_textos.append(reinterpret_cast<const char16_t*>(codigo.constData()), codigo.size());
}

bool clsTerminacionesHistorico::fCargaPropia(QString& error) {
    clsConexionBD& con = gConFiches();
    if (fCarga(con, gConfiguracion().Explotacion.trimmed())) return true;
    error = con.fUltimaDescripcion();
    return false;
}

// Reads the tags into one block, sorts small records in place of the texts, then drops repeats.
// After false the entries may be partial and unsorted, so the object must not be searched until a
// later load succeeds.
bool clsTerminacionesHistorico::fCarga(clsConexionBD& con, const QString& idExp) {
    m_textos.clear();
    m_entradas.clear();
    // each tag once: the repeats are dropped here, on the tags as compared
    clsLectorFilas l(con, S("SELECT Codigo FROM HistGana WHERE Alta_Baja = 'A' AND IdExp = ?"), {idExp});
    if (!l.fValida()) return false;
    if (l.fTotal() > 0) m_entradas.reserve(l.fTotal());
    m_textos.reserve(1 << 18);
    while (l.fSiguiente()) {
        const QByteArrayView bytes = l.fUtf8(0);
        bool ascii = true;
        // Below 0x80 each UTF-8 byte is one whole character, which is what allows the byte-by-byte
        // copy further down; other tags go through QString.
        for (const char b : bytes) ascii = ascii && static_cast<unsigned char>(b) < 0x80;
        if (!ascii) {
            const QString c = QString::fromUtf8(bytes).trimmed();
            if (!c.isEmpty()) pAnade(fInvertida(c), c);
            continue;
        }
        // a tag of plain letters and digits, trimmed and turned in place
        const QByteArrayView c = bytes.trimmed();
        const qsizetype n = c.size();
        if (n == 0) continue;
        m_entradas.append({qint32(m_textos.size()), qint32(n), qint32(n)});
        // Room for key and tag, both of `n` characters: "ab12" is stored as "21BA" followed by
        // "ab12". The pointer is taken after the resize, which may move the block.
        m_textos.resize(m_textos.size() + 2 * n);
        char16_t* clave = m_textos.data() + m_entradas.last().inicio;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t ch = char16_t(c[n - 1 - i]);
            clave[i] = ch >= 'a' && ch <= 'z' ? char16_t(ch - 'a' + 'A') : ch;
            clave[n + i] = char16_t(c[i]);
        }
    }
    // The loop also ends when reading fails, so the error is tested before a partial list could be
    // taken for the whole history.
    if (!l.fError().isEmpty()) return false;
    // Valid from here on because the block no longer grows; the sort moves entries, not texts.
    const char16_t* textos = m_textos.data();
    const auto clave = [textos](const Entrada& e) { return std::u16string_view(textos + e.inicio, size_t(e.largo)); };
    // Sorted by the first eight characters of each key as two numbers (in the keys' own order:
    // a shorter key's missing characters count as 0), the whole keys compared only when those
    // are equal, and the first read of a tag first among those compared equal.
    struct Orden {
        quint64 prefijo[2];
        qint32 indice;
    };
    QVector<Orden> orden(m_entradas.size());
    for (qint32 i = 0; i < m_entradas.size(); ++i) {
        const Entrada& e = m_entradas[i];
        Orden o{{0, 0}, i};
        // Packs four 16-bit characters into each number, the first in the highest bits: key "21BA"
        // gives 0x0032003100420041 and 0. Numeric order is thus the order of the characters.
        for (int k = 0; k < 8; ++k) o.prefijo[k / 4] = (o.prefijo[k / 4] << 16) | (k < e.largo ? textos[e.inicio + k] : 0);
        orden[i] = o;
    }
    std::sort(orden.begin(), orden.end(), [&](const Orden& a, const Orden& b) {
        if (a.prefijo[0] != b.prefijo[0]) return a.prefijo[0] < b.prefijo[0];
        if (a.prefijo[1] != b.prefijo[1]) return a.prefijo[1] < b.prefijo[1];
        const int r = clave(m_entradas[a.indice]).compare(clave(m_entradas[b.indice]));
        // std::sort does not keep the order of equal elements; the index does, so the spelling
        // read first is the one kept below.
        return r != 0 ? r < 0 : a.indice < b.indice;
    });
    QVector<Entrada> ordenadas;
    ordenadas.reserve(orden.size());
    for (const Orden& o : orden) {
        const Entrada& e = m_entradas[o.indice];
        // Equal keys are neighbours after the sort, so comparing with the last one kept is enough.
        // Texts of dropped entries stay in the block, which keeps the other offsets valid.
        if (ordenadas.isEmpty() || clave(ordenadas.last()) != clave(e)) ordenadas.append(e);
    }
    m_entradas = std::move(ordenadas);
    return true;
}

// Looks up the reversed ending as a prefix: for "234" it seeks "432", which finds the key "4321SE"
// of tag "ES1234". The default limit of 2 is enough to tell none, one and several apart. A blank
// ending matches every tag, so callers filter it out beforehand.
QStringList clsTerminacionesHistorico::fTerminanEn(const QString& final, int maximo) const {
    QStringList r;
    const QString invertida = fInvertida(final.trimmed());
    const std::u16string_view p(reinterpret_cast<const char16_t*>(invertida.constData()), size_t(invertida.size()));
    const char16_t* textos = m_textos.data();
    const auto clave = [textos](const Entrada& e) { return std::u16string_view(textos + e.inicio, size_t(e.largo)); };
    auto it = std::lower_bound(m_entradas.cbegin(), m_entradas.cend(), p,
                               [&](const Entrada& e, std::u16string_view v) { return clave(e) < v; });
    // Keys sharing a prefix lie together, so the walk ends at the first that differs.
    for (; it != m_entradas.cend() && clave(*it).substr(0, p.size()) == p && r.size() < maximo; ++it)
        r << QString(reinterpret_cast<const QChar*>(textos + it->inicio + it->largo), it->largoCodigo);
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
        // Leaving the picker without a choice returns the line unmatched, just as having no picker
        // does.
        if (!elige || !elige(l.leido, elegido)) return l;
        l.existe = true;
        l.codigo = elegido.trimmed();
    }
    // Reached with an empty code when the picker accepted but gave blank text. If no item of the
    // collection ends with the read, the line stays matched with an empty code.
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
        // A read left out here is not matched again, so the picker is not asked about it a second
        // time.
        if (!listados.contains(t)) {
            const tLecturaTerminal l = fEmparejaLectura(t, historia, coleccion, elige);
            // The set holds the animal, not the read: "1234" matched to "ES1234" stores the
            // latter, so a second "1234" is listed again while a later "ES1234" is left out.
            listados.insert(l.existe ? l.codigo : S("NO EXISTE"));
            lineas.append(l);
        }
        // Also told for reads left out, so the count ends at the number of codes in the file.
        if (avance) avance(++hechos);
    }
    return lineas;
}

QStringList fAnimalesEmparejados(const QVector<tLecturaTerminal>& lineas) {
    QStringList r;
    QSet<QString> vistos;
    for (const tLecturaTerminal& l : lineas) {
        // A line can be matched and still have no code, hence both tests.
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
    // In "Gxxxxyymmdd" the date starts at offset 5. A shorter name yields fewer than six
    // characters and is refused.
    yymmdd = nombre.mid(5, 6);
    if (yymmdd.size() != 6) return false;
    for (const QChar c : yymmdd)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    fecha = yymmdd.mid(4, 2) + QLatin1Char('/') + yymmdd.mid(2, 2) + QLatin1Char('/') + yymmdd.left(2);
    // The check gets a copy, so `fecha` keeps the dd/mm/yy text whatever the check does to its
    // argument.
    QString comprobada = fecha;
    bool correcto = false;
    pValidaFecha(comprobada, correcto);
    return correcto;
}

QString fConversionComprobacion(const QString& leido, const clsColeccion<clsM90>& coleccion) {
    const QString r = leido.trimmed();
    QString c;
    pCrotalPaisLetras(r, c);
    // The collection is searched when the conversion comes out blank. The blank-read test is
    // needed because every tag ends with an empty text.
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
        // Cleared first so that a mark from an earlier check does not survive; with no reads, all
        // items end up missing.
        m.bExiste = false;
        for (const QString& r : leidos)
            if (fLecturaDeCrotal(r, m.mNumIden)) {
                m.bExiste = true;
                break;
            }
        // Position, not index: if the second of three items is not found, the result is {2}.
        if (!m.bExiste) faltan << i + 1;
    }
    return faltan;
}
