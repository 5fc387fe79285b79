#include "feeding/IndiceTransf.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "platform/TiposBD.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/TextoFuente.h"

namespace {

const QString kTabla = QStringLiteral("IndiceTransf");

// Rows written per statement batch of the fill (each batch a savepoint of the one unit).
constexpr int kLoteEscritura = 5000;

// The key of a pen and animal, and of a pen, animal and day: texts compared without regard to
// case, as the database compares them.
QString fClaveSerie(const QString& lote, const QString& animal) {
    return lote.toUpper() + QChar(0x1F) + animal.toUpper();
}

// One feed-conversion row: a day of a pen-and-animal series, the sums of its rows (the kilos
// weighed, the animals, the feed put in and the feed left).
struct clsIndiceTransf {
    QDate mFecha;
    double dKilos = 0, dAcumulado = 0, dPienso = 0;
    QString mCod;  // the animal
    double dAnimales = 0;
    // over the rows whose weight is not 0
    double pesoPesado = 0, animalesPesados = 0;
    QVector<int> filas;  // its detail rows
    double fPienso() const { return dAnimales ? dPienso / dAnimales : 0; }
    double fAcumulado() const { return dAnimales ? dAcumulado / dAnimales : 0; }
    double fPeso() const { return dAnimales ? dKilos / dAnimales : 0; }
    double fPesoPesado() const { return animalesPesados ? pesoPesado / animalesPesados : 0; }
};

struct clsSerie {
    QString lote, animal;
    QVector<clsIndiceTransf> dias;  // by date
};

// The weighing an animal comes into a pen with: its last weighed day in another pen before the
// first day of the series. A pen change made without a weighing in the new pen (a change of the
// census) would else leave the new pen's series without the weight its gain starts from.
struct clsLlegada {
    QDate fecha;
    double peso = 0;  // per animal
    bool fValida() const { return fecha.isValid(); }
};

// The detail rows grouped by pen and animal, each series' rows summed per day, the days in
// date order. The series in the order they first appear. With `llegada` (the rows are one
// series), the weighing the animal came into the pen with opens the series as a day of its own
// that has no row.
QVector<clsSerie> fSeries(const QVector<clsFilaIndice>& detalle, const clsLlegada& llegada = {}) {
    QVector<clsSerie> series;
    QHash<QString, int> dondeSerie;
    QVector<QHash<qint64, int>> dondeDia;
    for (int i = 0; i < detalle.size(); ++i) {
        const clsFilaIndice& f = detalle[i];
        if (f.resumen != QLatin1String("N")) continue;
        const QString clave = fClaveSerie(f.lote, f.codAnimal);
        auto s = dondeSerie.constFind(clave);
        if (s == dondeSerie.constEnd()) {
            s = dondeSerie.insert(clave, static_cast<int>(series.size()));
            series.append(clsSerie{f.lote, f.codAnimal, {}});
            dondeDia.append(QHash<qint64, int>());
        }
        clsSerie& serie = series[*s];
        QHash<qint64, int>& dias = dondeDia[*s];
        auto d = dias.constFind(f.fecha.toJulianDay());
        if (d == dias.constEnd()) {
            d = dias.insert(f.fecha.toJulianDay(), static_cast<int>(serie.dias.size()));
            clsIndiceTransf nuevo;
            nuevo.mFecha = f.fecha;
            nuevo.mCod = f.codAnimal;
            serie.dias.append(nuevo);
        }
        clsIndiceTransf& dia = serie.dias[*d];
        dia.dKilos += f.peso;
        dia.dAnimales += f.numAnimales;
        dia.dPienso += f.pienso;
        dia.dAcumulado += f.acumulado;
        if (f.peso != 0) {
            dia.pesoPesado += f.peso;
            dia.animalesPesados += f.numAnimales;
        }
        dia.filas.append(i);
    }
    for (clsSerie& s : series) {
        std::sort(s.dias.begin(), s.dias.end(),
                  [](const clsIndiceTransf& a, const clsIndiceTransf& b) { return a.mFecha < b.mFecha; });
        if (llegada.fValida() && !s.dias.isEmpty() && llegada.fecha < s.dias.first().mFecha) {
            clsIndiceTransf entrada;
            entrada.mFecha = llegada.fecha;
            entrada.mCod = s.animal;
            entrada.dKilos = entrada.pesoPesado = llegada.peso;
            entrada.dAnimales = entrada.animalesPesados = 1;
            s.dias.prepend(entrada);
        }
    }
    return series;
}

// Each row's interval: from the next older day of its pen and animal (feed-only days included)
// to its own day. The oldest day of a series keeps 0 and 0.
void pCalculaIntervalos(QVector<clsFilaIndice>& detalle, const clsLlegada& llegada = {}) {
    for (const clsSerie& s : fSeries(detalle, llegada)) {
        for (int i = 1; i < s.dias.size(); ++i) {
            const clsIndiceTransf& r = s.dias[i];
            const clsIndiceTransf& n = s.dias[i - 1];
            const double pienso = n.fPienso() + n.fAcumulado() - r.fAcumulado();
            const double ganancia = r.fPeso() - n.fPeso();
            const qint64 dias = n.mFecha.daysTo(r.mFecha);
            const double diaria = dias > 0 ? ganancia / double(dias) : 0;
            // from the weighing the animal came in with, the feed it ate is another pen's: the
            // interval has its gain but no index
            const bool llegada = n.filas.isEmpty();
            const double indice = ganancia != 0 && !llegada ? pienso / ganancia : 0;
            for (int fila : r.filas) {
                detalle[fila].evolucion = indice;
                detalle[fila].pesoMedio = diaria;
            }
        }
    }
}

// The gain of the summary written after the last row: two decimals, a half to the even digit.
double fRedondeoPar(double v) { return std::nearbyint(v * 100.0) / 100.0; }

QVariant fTextoONulo(const QString& t) { return t.isNull() ? QVariant() : QVariant(t); }

// The rows into the session's table, in batches, inside the caller's unit.
bool fEscribeFilas(clsConexionBD& con, const QVector<clsFilaIndice>& filas, const QString& farm, int& numero,
                   QString& error) {
    static const QStringList columnas = {"Lote",   "Fecha",     "Peso",      "NumAnimales", "Pienso",
                                         "Acumulado", "Evolucion", "IdExp", "PesoMedio",   "CodAnimal",
                                         "Resumen", "NumLote",   "Descripcion"};
    QVector<QVector<QVariant>> lote;
    lote.reserve(kLoteEscritura);
    for (int i = 0; i < filas.size(); ++i) {
        const clsFilaIndice& f = filas[i];
        lote.append({f.lote, f.fecha, f.peso, f.numAnimales, f.pienso, f.acumulado, f.evolucion, farm, f.pesoMedio,
                     f.codAnimal, f.resumen, fTextoONulo(f.numLote), fTextoONulo(f.descripcion)});
        if (lote.size() == kLoteEscritura || i + 1 == filas.size()) {
            if (!fLlenaTablaSesion(con, kTabla, columnas, lote, numero, error)) return false;
            lote.clear();
        }
    }
    return true;
}

// The conditions and values of the filter for the weighings or the feed entries of the farm
// whose animals' history lines pass it.
QString fCondicionesMovimientos(const clsFiltroPesadas& f, const clsConexionBD& con, const QString& farm,
                                bool pienso, QVariantList& valores) {
    const QString t = pienso ? S("Piensos") : S("Pesadas");
    const QString corral = pienso ? S("Piensos.Cod") : S("Pesadas.Lote");
    clsCondicionesConsulta c(con);
    c.pIgual(corral, f.corral.trimmed());
    c.pIgual(S("HistGana.SerieLote"), f.serieLote.trimmed());
    c.pIgual(S("HistGana.Codigo"), f.codigo.trimmed());
    c.pIgual(S("HistGana.GuiaAlta"), f.guiaAlta.trimmed());
    c.pIgual(S("HistGana.Raza"), f.raza.trimmed());
    c.pIgual(S("HistGana.Procedencia"), f.procedencia.trimmed());
    c.pEntreFechas(t + S(".Fecha"), f.desde, f.hasta);
    QString condiciones;
    c.pUneCondiciones(condiciones);
    valores += QVariantList{farm};
    valores += c.fValores();
    return S(" FROM ") + t + S(" INNER JOIN HistGana ON HistGana.Codigo = ") + t + S(".CodAnimal AND HistGana.IdExp = ") +
           t + S(".IdExp WHERE ") + t + S(".IdExp = ? AND ") + fCondicionAltaBaja(S("HistGana.Alta_Baja"), !f.soloBajas) +
           S(" AND ") + fCondicionEstancia(S("HistGana"), t + S(".Fecha")) + condiciones;
}

// The generation's one read: the weighings (kind 0: pen, date, animal, kilos, description) and
// the feed entries (kind 1: pen, date, animal, feed put in, feed left) of the filter, by animal
// and date (the order of both tables' keys), so that each animal's movements come together.
QString fLecturaMovimientos(const clsFiltroPesadas& f, const clsConexionBD& con, const QString& farm,
                            QVariantList& valores) {
    const auto rama = [&](bool pienso) {
        const QString t = pienso ? S("Piensos") : S("Pesadas");
        const QString corral = pienso ? S("Piensos.Cod") : S("Pesadas.Lote");
        const QString medidas = pienso ? S("NULL, NULL, Piensos.Pienso, Piensos.Acumulado")
                                       : S("Pesadas.Kilos, Pesadas.Descripcion, NULL, NULL");
        return S("SELECT ") + (pienso ? S("1") : S("0")) + S(", ") + corral + S(", ") + t + S(".Fecha, ") + t +
               S(".CodAnimal, ") + medidas + fCondicionesMovimientos(f, con, farm, pienso, valores);
    };
    const QString pesadas = rama(false);
    return pesadas + S(" UNION ALL ") + rama(true) + S(" ORDER BY 4, 3, 1");
}

void pAvisa(const std::function<void(int, int)>& progreso, int hecho, int total, bool fin = false) {
    if (progreso && hecho > 0 && (fin || hecho % 2000 == 0)) progreso(hecho, qMax(total, hecho));
}

// The feed entries of one pen, animal and day of a series, summed.
struct clsPienso {
    QString lote, animal;
    QDate fecha;
    double registros = 0, pienso = 0, acumulado = 0;
};

// The pen-and-animal series of one animal as read: its weighing rows (one per day and
// description), then its feed-only rows; its feed per day.
struct clsSerieLeida {
    QString clave;
    QVector<clsFilaIndice> filas;
    QVector<clsPienso> piensos;
};

// The summaries of one pen-and-animal series (pCalculaIndicesLote), the series opened by the
// weighing the animal came into the pen with when it has one.
void pCalculaIndicesSerie(const QVector<clsFilaIndice>& detalle, bool agrupado, const QDate& desde, const QDate& hasta,
                          const clsLlegada& llegada, QVector<clsFilaIndice>& resumenes);

// The generation, one animal at a time: the detail rows of each of its pen-and-animal series
// (one per day and description of the weighings, the feed of that day put on them, or a
// feed-only row), their interval indices and, outside the entry-lot view, the series' summary,
// written in batches as the read goes. What is held is one animal's movements and one batch.
class clsGeneracion {
public:
    clsGeneracion(clsConexionBD& con, const clsFiltroPesadas& f, const QString& farm)
        : m_con(con), m_f(f), m_farm(farm) {}

    bool fLee(QString& error, int& numero, const std::function<void(int, int)>& progreso) {
        QVariantList valores;
        clsLectorFilas q(m_con, fLecturaMovimientos(m_f, m_con, m_farm, valores), valores);
        if (!q.fValida()) {
            error = q.fError();
            return false;
        }
        int leidas = 0;
        const int total = q.fTotal();
        bool abierto = false;
        QString animal;
        while (q.fSiguiente()) {
            pAvisa(progreso, ++leidas, total);
            const QDate fecha = q.fFecha(2);
            if (!fecha.isValid()) continue;
            const QString codigo = q.fTexto(3);
            // the codes compare as the database compares them, without regard to case
            if (!abierto || codigo.compare(animal, Qt::CaseInsensitive) != 0) {
                if (!fCierraAnimal(error, numero)) return false;
                abierto = true;
                animal = codigo;
            }
            const QString& corral = q.fTextoComun(1);
            clsSerieLeida& serie = fSerie(corral.isNull() ? S("") : corral, codigo);
            if (q.fTexto(0) == QLatin1String("0")) pPesada(serie, q, corral, codigo, fecha);
            else pPiensoLeido(serie, q, corral, codigo, fecha);
        }
        if (!q.fError().isEmpty()) {
            error = q.fError();
            return false;
        }
        pAvisa(progreso, leidas, total, true);
        return fCierraAnimal(error, numero) && fVacia(error, numero);
    }

    QVector<clsFilaIndice>& fResumenes() { return m_resumenes; }

private:
    // The series of the pen among the open animal's, made when new.
    clsSerieLeida& fSerie(const QString& corral, const QString& animal) {
        const QString clave = fClaveSerie(corral, animal);
        for (int i = 0; i < m_abiertas; ++i)
            if (m_series[i].clave == clave) return m_series[i];
        if (m_abiertas == m_series.size()) m_series.append(clsSerieLeida());
        clsSerieLeida& s = m_series[m_abiertas++];
        s.clave = clave;
        return s;
    }

    static void pPesada(clsSerieLeida& serie, const clsLectorFilas& q, const QString& lote, const QString& animal,
                        const QDate& fecha) {
        const double kilos = q.fNumero(4);
        const QString descripcion = q.fNulo(5) ? QString() : q.fTextoComun(5);
        int donde = -1;
        for (int i = 0; i < serie.filas.size(); ++i) {
            const clsFilaIndice& e = serie.filas[i];
            if (e.fecha == fecha && e.descripcion.compare(descripcion, Qt::CaseInsensitive) == 0 &&
                e.descripcion.isNull() == descripcion.isNull())
                donde = i;
        }
        if (donde < 0) {
            clsFilaIndice nueva;
            nueva.lote = lote.isNull() ? S("") : lote;
            nueva.fecha = fecha;
            nueva.codAnimal = animal;
            nueva.descripcion = descripcion;
            donde = static_cast<int>(serie.filas.size());
            serie.filas.append(nueva);
        }
        serie.filas[donde].peso += kilos;
        serie.filas[donde].numAnimales += 1;
    }

    static void pPiensoLeido(clsSerieLeida& serie, const clsLectorFilas& q, const QString& lote,
                             const QString& animal, const QDate& fecha) {
        int donde = -1;
        for (int i = 0; i < serie.piensos.size() && donde < 0; ++i)
            if (serie.piensos[i].fecha == fecha) donde = i;
        if (donde < 0) {
            donde = static_cast<int>(serie.piensos.size());
            serie.piensos.append(clsPienso{lote.isNull() ? S("") : lote, animal, fecha});
        }
        clsPienso& e = serie.piensos[donde];
        e.registros += 1;
        e.pienso += q.fNumero(6);
        e.acumulado += q.fNumero(7);
    }

    // The animal read: in each of its series the feed put on its weighing days or as
    // feed-only rows, the intervals, and the summary; the rows into the batch.
    bool fCierraAnimal(QString& error, int& numero) {
        for (int k = 0; k < m_abiertas; ++k) {
            clsSerieLeida& s = m_series[k];
            const int pesadas = static_cast<int>(s.filas.size());
            for (const clsPienso& e : s.piensos) {
                bool puesto = false;
                // the weighing rows of that day take the feed; their count stays the weighings'
                for (int i = 0; i < pesadas; ++i)
                    if (s.filas[i].fecha == e.fecha) {
                        s.filas[i].pienso = e.pienso;
                        s.filas[i].acumulado = e.acumulado;
                        puesto = true;
                    }
                if (puesto) continue;
                clsFilaIndice solo;
                solo.lote = e.lote;
                solo.fecha = e.fecha;
                solo.numAnimales = e.registros;
                solo.pienso = e.pienso;
                solo.acumulado = e.acumulado;
                solo.codAnimal = e.animal;
                s.filas.append(solo);
            }
        }
        for (int k = 0; k < m_abiertas; ++k) {
            clsSerieLeida& s = m_series[k];
            const clsLlegada llegada = fLlegada(k);
            pCalculaIntervalos(s.filas, llegada);
            m_escritura += s.filas;
            if (m_f.vista != VistaPesadas::Lote)
                pCalculaIndicesSerie(s.filas, m_f.vista == VistaPesadas::Agrupado, m_f.fDesde(), m_f.fHasta(),
                                     llegada, m_escritura);
        }
        for (int k = 0; k < m_abiertas; ++k) {
            m_series[k].filas.clear();
            m_series[k].piensos.clear();
        }
        m_abiertas = 0;
        return m_escritura.size() < kLoteEscritura || fVacia(error, numero);
    }

    // The open animal's last weighed day, in a pen other than series k's, before series k's
    // first day: the weight the animal came into k's pen with.
    clsLlegada fLlegada(int k) const {
        clsLlegada r;
        const QVector<clsFilaIndice>& propias = m_series[k].filas;
        if (propias.isEmpty()) return r;
        QDate primero = propias.first().fecha;
        for (const clsFilaIndice& f : propias) primero = qMin(primero, f.fecha);
        for (int j = 0; j < m_abiertas; ++j) {
            if (j == k) continue;
            QMap<QDate, QPair<double, double>> pesados;  // day -> kilos, weighings
            for (const clsFilaIndice& f : m_series[j].filas)
                if (f.peso != 0 && f.fecha < primero) {
                    pesados[f.fecha].first += f.peso;
                    pesados[f.fecha].second += f.numAnimales;
                }
            if (pesados.isEmpty()) continue;
            const auto ultimo = std::prev(pesados.cend());
            if (r.fValida() && ultimo.key() <= r.fecha) continue;
            if (ultimo.value().second == 0) continue;
            r.fecha = ultimo.key();
            r.peso = ultimo.value().first / ultimo.value().second;
        }
        return r;
    }

    bool fVacia(QString& error, int& numero) {
        if (!fEscribeFilas(m_con, m_escritura, m_farm, numero, error)) return false;
        m_escritura.clear();
        return true;
    }

    clsConexionBD& m_con;
    const clsFiltroPesadas& m_f;
    const QString m_farm;
    QVector<clsSerieLeida> m_series;  // the open animal's are the first m_abiertas
    int m_abiertas = 0;
    QVector<clsFilaIndice> m_escritura, m_resumenes;
};

}  // namespace

const QStringList& fColumnasIndiceTransf() {
    static const QStringList c = {"Lote",        "Fecha",     "Peso",   "NumAnimales", "Pienso",   "Acumulado",
                                  "Evolucion",   "IdExp",     "PesoMedio", "CodAnimal", "Resumen", "NumLote",
                                  "Descripcion", "DiasD",     "PesoD",  "ConsumoD",    "ConsumoM", "GananciaM"};
    return c;
}

void pCreaTablaIndice(const QString& tabla, bool& ok) {
    clsConexionBD& con = gConFiches();
    if (con.fEsTablaSesion(tabla)) {
        if (!con.fEjecuta(S("DELETE FROM ") + tabla)) ok = false;
        return;
    }
    using namespace TipoJet;
    const QVector<int> tipos = {Texto, Fecha, Doble, Doble, Doble, Doble, Doble, Texto, Doble,
                                Texto, Texto, Texto, Texto, Doble, Doble, Doble, Doble, Doble};
    const QVector<int> tamanos = {4, 0, 0, 0, 0, 0, 0, 3, 0, 20, 1, 20, 50, 0, 0, 0, 0, 0};
    if (!fCreaTablaTrabajo(tabla, con, fColumnasIndiceTransf(), tipos, tamanos)) {
        ok = false;
        return;
    }
    // the detailed grid reads the rows animal by animal in this order, off the index, with no
    // sort of the whole table held in memory
    if (!pCreaIndice(tabla, {S("Lote"), S("CodAnimal")}, S("Orden"), 1)) ok = false;
}

void pCalculaIndicesLote(const QVector<clsFilaIndice>& detalle, bool agrupado, const QDate& desde,
                         const QDate& hasta, QVector<clsFilaIndice>& resumenes) {
    pCalculaIndicesSerie(detalle, agrupado, desde, hasta, {}, resumenes);
}

namespace {
void pCalculaIndicesSerie(const QVector<clsFilaIndice>& detalle, bool agrupado, const QDate& desde, const QDate& hasta,
                          const clsLlegada& llegada, QVector<clsFilaIndice>& resumenes) {
    const bool periodo = desde.isValid() && hasta.isValid();
    for (const clsSerie& s : fSeries(detalle, llegada)) {
        double peso = 0;  // of the pen's own rows (not the weighing the animal came in with)
        for (const clsIndiceTransf& d : s.dias)
            if (!d.filas.isEmpty()) peso += d.dKilos;
        if (peso == 0 || s.dias.isEmpty()) continue;
        const QDate fin = periodo ? hasta : s.dias.last().mFecha;
        const QDate inicio = periodo ? desde : s.dias.first().mFecha;
        // the last weighed day not after the end, the first day (weighed or not) not before the start
        int ultimo = -1, primero = -1;
        for (int i = 0; i < s.dias.size(); ++i) {
            if (s.dias[i].mFecha <= fin && s.dias[i].pesoPesado != 0) ultimo = i;
            if (primero < 0 && s.dias[i].mFecha >= inicio) primero = i;
        }
        double ganancia = 0, consumido = 0;
        qint64 dias = 0;
        if (ultimo >= 0 && primero >= 0) {
            const clsIndiceTransf& b = s.dias[ultimo];
            ganancia = b.fPesoPesado() - s.dias[primero].fPeso();
            dias = s.dias[primero].mFecha.daysTo(b.mFecha);
            // the weighing the animal came in with starts the gain and the days; the feed is
            // this pen's, from its first day of its own
            const int desde = s.dias[primero].filas.isEmpty() ? primero + 1 : primero;
            const clsIndiceTransf& a = s.dias[qMin(desde, int(s.dias.size()) - 1)];
            if (ultimo == desde) {
                consumido = a.fAcumulado() + a.fPienso();
            } else if (ultimo > desde) {
                consumido = a.fAcumulado() + a.fPienso() - b.fAcumulado();
                for (int i = desde + 1; i < ultimo; ++i) consumido += s.dias[i].fPienso();
            }
        }
        clsFilaIndice r;
        r.lote = s.lote;
        r.fecha = agrupado ? fFechaResumen() : (ultimo >= 0 ? s.dias[ultimo].mFecha : fin);
        r.peso = ganancia;
        r.numAnimales = agrupado ? 1 : 0;
        r.pienso = consumido;
        r.acumulado = double(dias);
        r.evolucion = ganancia != 0 ? consumido / ganancia : 0;
        r.codAnimal = s.animal;
        r.resumen = S("S");
        resumenes.append(r);
    }
}
}  // namespace

bool pCalculaIndicesSerieLote(clsConexionBD& con, const QString& farm, const clsFiltroPesadas& f,
                              QVector<clsFilaIndice>& resumenes, QString& error) {
    clsFiltroPesadas lotes = f;
    lotes.vista = VistaPesadas::Lote;
    QString sql;
    QVariantList valores;
    fDameCriterioPesadas(lotes, con, farm, sql, valores);
    // one date of a lot: its rows (one per description) taken together
    struct clsFecha {
        QString lote;
        QDate fecha;
        double peso = 0, pienso = 0, acumulado = 0;
    };
    QVector<clsFecha> fechas;
    {
        clsLectorFilas q(con, sql, valores);
        if (!q.fValida()) {
            error = q.fError();
            return false;
        }
        while (q.fSiguiente()) {
            const QDate fecha = q.fFecha(0);
            const QString lote = q.fTextoComun(9);
            const double peso = q.fNumero(1), pienso = q.fNumero(3), acumulado = q.fNumero(4);
            if (!fechas.isEmpty() && fechas.last().fecha == fecha &&
                fechas.last().lote.compare(lote, Qt::CaseInsensitive) == 0) {
                clsFecha& e = fechas.last();
                if (e.peso == 0) e.peso = peso;
                e.pienso = qMax(e.pienso, pienso);
                e.acumulado = qMax(e.acumulado, acumulado);
                continue;
            }
            fechas.append(clsFecha{lote, fecha, peso, pienso, acumulado});
        }
        if (!q.fError().isEmpty()) {
            error = q.fError();
            return false;
        }
    }
    if (fechas.isEmpty()) return true;
    // the first animal of each entry lot among the history lines of the kind
    QHash<QString, QString> animales;
    {
        clsLectorFilas q(con,
                         S("SELECT SerieLote, MIN(Codigo) FROM HistGana WHERE IdExp = ? AND ") +
                             fCondicionAltaBaja(S("Alta_Baja"), !f.soloBajas) +
                             S(" AND SerieLote IS NOT NULL GROUP BY SerieLote"),
                         {farm});
        if (!q.fValida()) {
            error = q.fError();
            return false;
        }
        while (q.fSiguiente()) animales.insert(q.fTexto(0).toUpper(), q.fTexto(1));
        if (!q.fError().isEmpty()) {
            error = q.fError();
            return false;
        }
    }
    QString actual = S("INI");
    QDate primera, ultima;
    double pesoInicial = 0, pesoFinal = 0, suma = 0, acumInicial = 0, piensoFinal = 0, acumFinal = 0;
    bool sinPeso = true;  // the lot has given no weight yet
    int contador = 0;
    const auto resumen = [&](bool ultimoDeTodos) {
        ++contador;
        double ganancia = pesoFinal - pesoInicial;
        if (ultimoDeTodos) ganancia = fRedondeoPar(ganancia);
        const double consumido = suma + acumInicial - (piensoFinal + acumFinal);
        clsFilaIndice r;
        r.lote = QString::number(contador).rightJustified(4, QLatin1Char('0'));
        r.fecha = fFechaResumen();
        r.peso = ganancia;
        r.numAnimales = 1;
        r.pienso = consumido;
        r.acumulado = double(primera.daysTo(ultima));
        r.evolucion = ganancia != 0 ? consumido / ganancia : 0;
        r.codAnimal = animales.value(actual.toUpper(), S(""));
        r.resumen = S("S");
        r.numLote = QString();
        resumenes.append(r);
    };
    for (const clsFecha& e : fechas) {
        if (actual == QLatin1String("INI") || e.lote.compare(actual, Qt::CaseInsensitive) != 0) {
            if (actual != QLatin1String("INI") && ultima != primera) resumen(false);
            suma = e.pienso;
            acumInicial = e.acumulado;
            sinPeso = e.peso == 0;
            if (!sinPeso) pesoInicial = pesoFinal = e.peso;
            else pesoInicial = pesoFinal = 0;
            primera = ultima = e.fecha;
            actual = e.lote;
            continue;
        }
        suma += e.pienso;
        if (e.peso != 0) {
            if (sinPeso) pesoInicial = e.peso;
            sinPeso = false;
            pesoFinal = e.peso;
        }
        ultima = e.fecha;
        piensoFinal = e.pienso;
        acumFinal = e.acumulado;
    }
    if (ultima != primera) resumen(true);
    return true;
}

bool pGeneraIndiceTransf(const clsFiltroPesadas& f, clsErrorBD& errorBD, const std::function<void(int, int)>& progreso) {
    errorBD = {};
    clsConexionBD& con = gConFiches();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    const auto falla = [&](int numero, const QString& descripcion) {
        // the table is left empty: its rows are all written or none
        con.fEjecuta(S("DELETE FROM ") + kTabla);
        if (progreso) progreso(0, 0);
        errorBD = clsErrorBD::fCon(numero ? numero : ErrorBD::Desconocido, descripcion);
        return false;
    };
    bool ok = true;
    pCreaTablaIndice(kTabla, ok);
    if (!ok) return falla(con.fUltimoError(), con.fUltimaDescripcion());
    UnidadTrabajo unidad(con, UnidadTrabajo::SoloSesion{});
    if (!unidad.fValida()) return falla(con.fUltimoError(), con.fUltimaDescripcion());
    clsGeneracion generacion(con, f, farm);
    QString error;
    int numero = 0;
    if (!generacion.fLee(error, numero, progreso)) {
        if (!numero) numero = con.fUltimoError();
        unidad.pAnula();
        return falla(numero, error);
    }
    QVector<clsFilaIndice>& resumenes = generacion.fResumenes();
    if (f.vista == VistaPesadas::Lote && !pCalculaIndicesSerieLote(con, farm, f, resumenes, error)) {
        numero = con.fUltimoError();
        unidad.pAnula();
        return falla(numero, error);
    }
    if (!fEscribeFilas(con, resumenes, farm, numero, error)) {
        unidad.pAnula();
        return falla(numero, error);
    }
    if (!unidad.fConfirma()) return falla(con.fUltimoError(), con.fUltimaDescripcion());
    if (progreso) progreso(0, 0);
    return true;
}
