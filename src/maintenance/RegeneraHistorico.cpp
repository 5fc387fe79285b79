#include "maintenance/RegeneraHistorico.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <QVector>

#include "common/Globales.h"
#include "masters/Explotaciones.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsLectorFilas.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "schema/ColumnasAnimal.h"

namespace {

// The animal's columns every source and both tables have under the same name, save those the
// passes name themselves (below) and the remark, which a regenerated line does not carry.
const QStringList& fColumnasComunes() {
    static const QStringList comunes = [] {
        const QStringList propias = {S("Codigo"),   S("Raza"),       S("Procedencia"), S("NumLote"),  S("FechaLote"),
                                     S("GuiaAlta"), S("NumAbre"),    S("ClavControl"), S("Destino"),  S("GuiaBaja"),
                                     S("CausaCerti"), S("FecCerti"), S("NumReg"),      S("seCertifica"), S("Observa")};
        QStringList l;
        for (const clsColumnaAnimal& c : fColumnasAnimal()) {
            if (!c.censo || !c.historico || !c.documento) continue;
            const QString n = S(c.censo);
            if (n.compare(S(c.historico), Qt::CaseInsensitive) != 0 || n.compare(S(c.documento), Qt::CaseInsensitive) != 0 ||
                fPosicionColumna(propias, n) >= 0)
                continue;
            l << n;
        }
        return l;
    }();
    return comunes;
}

// Every source (an exit-document line, a census card, a history line) is read into the same
// columns, in this order: those it names in its own way, the common ones, the history's own.
enum Col {
    cCodigo, cFechaAlta, cCausaAlta, cFecNac, cSexo, cRaza, cProcedencia, cNumLote, cFechaLote, cGuiaAlta,
    cNumAbre, cClavControl, cFechaBaja, cCausaBaja, cDestino, cGuiaBaja,
    cComunes  // the first of the common columns
};
const int cNumHoja = cComunes + int(fColumnasComunes().size()), cCausaCerti = cNumHoja + 1, cFecCerti = cNumHoja + 2,
          cNumReg = cNumHoja + 3, cSeCertifica = cNumHoja + 4, cTotal = cNumHoja + 5;

QString fComunes(const QString& alias) {
    QStringList l;
    for (const QString& c : fColumnasComunes()) l << alias + c;
    return l.join(S(", "));
}

// The select list of a source: its own names of the first columns (nullptr: none), then the
// common ones and its own names of the last five.
QString fLista(const QString& alias, const QVector<const char*>& primeras, const QVector<const char*>& ultimas) {
    QStringList l;
    for (const char* c : primeras) l << (c ? alias + S(c) : S("NULL"));
    l << fComunes(alias);
    for (const char* c : ultimas) l << (c ? alias + S(c) : S("NULL"));
    return l.join(S(", "));
}

QString fListaDocumento() {
    return fLista(S("L."),
                  {"Codigo", "FechaAlt", "CausaAlt", "FechaNac", "Sexo", "Raza", "Procedencia", "NumLote", "FechaLote",
                   "GuiaAlta", "NumAbre", "ClavControl", "FechaBaj", "CausaBaj", "Destino", "GuiaBaja"},
                  {nullptr, nullptr, nullptr, nullptr, nullptr});
}
QString fListaFicha() {
    return fLista(S("G."),
                  {"Codigo", "FechaAlt", "CausaAlt", "FechaNac", "Macho", "Raza", "Procedencia", "NumLote", "FechaLote",
                   "GuiaAlta", "NumAbre", "ClavControl", nullptr, nullptr, nullptr, nullptr},
                  {nullptr, nullptr, nullptr, nullptr, nullptr});
}
QString fListaHistorico() {
    return fLista(S("H."),
                  {"Codigo", "FechaAlta", "CausaAlta", "FecNac", "Sexo", "Raza", "Procedencia", "NumLote", "FechaLote",
                   "GuiaAlta", "NumAbre", "ClavControl", "FechaBaja", "CausaBaja", "Destino", "GuiaBaja"},
                  {"NumHoja", "CausaCerti", "FecCerti", "NumReg", "seCertifica"});
}

QString fClave(const QString& codigo) { return codigo.trimmed().toUpper(); }

QString fInsercion(const QString& tabla, const QStringList& columnas) {
    return S("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla, columnas.join(S(", ")), QStringList(columnas.size(), S("?")).join(S(", ")));
}

QStringList fColumnasLinea() {
    QStringList c = {S("NumHoja"),  S("NumLinea"),  S("NumRegis"), S("NumUltHoj"),   S("Machos"),    S("Hembras"),
                     S("Explotacion"), S("Alta_Baja"), S("Codigo"), S("FechaAlta"),  S("CausaAlta"), S("FecNac"),
                     S("Sexo"),     S("Raza"),      S("Procedencia"), S("NumLote"),  S("FechaLote"), S("GuiaAlta"),
                     S("NumAbre"),  S("ClavControl"), S("Fecha"),   S("FechaBaja"),  S("CausaBaja"), S("Destino"),
                     S("GuiaBaja")};
    c << fColumnasComunes();
    c << S("CausaCerti") << S("FecCerti") << S("NumReg") << S("seCertifica");
    return c;
}

QStringList fColumnasFicha() {
    QStringList c = {S("FechaAlt"), S("CausaAlt"),   S("Codigo"),     S("FechaNac"), S("Macho"),      S("Raza"),
                     S("Procedencia"), S("NumLote"), S("FechaLote"),  S("NumHojCens"), S("GuiaAlta"), S("NumAbre"),
                     S("ClavControl"), S("CausaCerti"), S("FecCerti"), S("NumReg"),   S("seCertifica")};
    c << fColumnasComunes();
    c << S("Provisional") << S("FechaBaj") << S("CausaBaj") << S("Destino") << S("GuiaBaja");
    return c;
}

class clsRegeneracion {
public:
    // `sinPuntos`: on the server, the additions without a savepoint each; the first one refused
    // ends the run with nothing kept, and fRehacer() tells it is to be run again with them.
    clsRegeneracion(const clsPasesHistorico& pases, const std::function<bool(const clsAvanceHistorico&)>& avance,
                    bool sinPuntos = false)
        : m_pases(pases), m_avance(avance), m_fiches(gConFiches()), m_sinPuntos(sinPuntos),
          m_farm(gConfiguracion().Explotacion), m_explotacion(fIdExplotacion(m_farm)),
          m_insertaLinea(fInsercion(S("HistGana"), fColumnasLinea())),
          m_insertaFicha(fInsercion(S("Ganado"), fColumnasFicha())) {}

    clsResultadoHistorico fEjecuta() {
        UnidadTrabajo unidad(m_fiches);
        if (!unidad.fValida()) return fFallo();
        bool ok = fCargaCertificaciones() && fCargaCodigos();
        if (ok && m_pases.documentos) ok = fPaseDocumentos();
        if (ok && !m_r.cancelado && m_pases.censo) ok = fPaseCenso();
        if (ok && !m_r.cancelado && m_pases.fichas) ok = fPaseFichas();
        if (ok && !m_r.cancelado && m_pases.entradas) ok = fPaseEntradas();
        if (!ok) {
            unidad.pAnula();
            return fFallo();
        }
        if (!unidad.fConfirma()) return fFallo();
        return m_r;
    }
    bool fRehacer() const { return m_refusada; }

private:
    const clsPasesHistorico& m_pases;
    const std::function<bool(const clsAvanceHistorico&)>& m_avance;
    clsConexionBD& m_fiches;
    const bool m_sinPuntos;
    bool m_refusada = false;  // an addition without its savepoint was refused: the run is undone
    const QString m_farm, m_explotacion, m_insertaLinea, m_insertaFicha;
    clsResultadoHistorico m_r;
    QString m_error;
    // Every code met, under two forms, with what was met under each: as the passes compare it
    // (trimmed, in capitals): whether it has an entry line, an exit line, a census card; and as
    // read, so that a pass whose query would find nothing is not run: whether a line certainly
    // of a kind (exactly "A", "B") has it, a line that may be of a kind (in another case, with
    // blanks), a card. An exact match is a match in any collation. A code that is already in
    // its compared form holds both in one entry.
    enum : quint16 {
        kAlta = 1, kBaja = 2, kFicha = 4,                                              // compared form
        kExactaA = 8, kExactaB = 16, kDudosaA = 32, kDudosaB = 64, kExactaFicha = 128  // form read
    };
    QHash<QString, quint16> m_codigos;
    // whether a line of a kind has no code
    bool m_nulaA = false, m_nulaB = false;
    bool m_hayCertificaAlta = true, m_hayCertificaBaja = true;

    void pMarca(const QString& codigo, quint16 marca) { m_codigos[codigo] |= marca; }
    bool fTiene(const QString& codigo, quint16 marca) const { return m_codigos.value(codigo) & marca; }

    void pAnotaLinea(bool alta, bool segura, const QString& codigo) {
        if (codigo.isNull()) (alta ? m_nulaA : m_nulaB) = true;
        else pMarca(codigo, segura ? (alta ? kExactaA : kExactaB) : (alta ? kDudosaA : kDudosaB));
    }
    // Whether every code read with one of the marks `de` also has one of `cubierta`.
    bool fCubiertas(quint16 de, quint16 cubierta) const {
        for (auto i = m_codigos.cbegin(); i != m_codigos.cend(); ++i)
            if ((i.value() & de) && !(i.value() & cubierta)) return false;
        return true;
    }
    // No entry line lacks both its exit line and its card: the query of pass 3 finds nothing.
    bool fFichasCompletas() const { return !m_nulaA && fCubiertas(kExactaA | kDudosaA, kExactaB | kExactaFicha); }
    // No exit line lacks its entry line: the query of pass 4 finds nothing.
    bool fEntradasCompletas() const { return !m_nulaB && fCubiertas(kExactaB | kDudosaB, kExactaA); }

    clsResultadoHistorico fFallo() {
        clsResultadoHistorico r;
        r.error = true;
        r.descripcion = m_error.isEmpty() ? m_fiches.fUltimaDescripcion() : m_error;
        return r;
    }

    bool fAvisa(int pase, int fila, int filas, const QString& codigo, bool insertando, bool fin = false) {
        if (!m_avance) return true;
        clsAvanceHistorico a;
        a.pase = pase;
        a.fila = fila;
        a.filas = filas;
        a.codigo = codigo;
        a.insertando = insertando;
        a.finPase = fin;
        return m_avance(a);
    }

    // Whether the farm has certifications of entries and of exits.
    bool fCargaCertificaciones() {
        QString n;
        if (!m_fiches.fDameValor(S("SELECT COUNT(*) FROM (SELECT 1 FROM LineAltCerti WHERE IdExp = ? LIMIT 1) C"), {m_farm}, n))
            return false;
        m_hayCertificaAlta = n.toLongLong() > 0;
        if (!m_fiches.fDameValor(S("SELECT COUNT(*) FROM (SELECT 1 FROM LineBajCerti WHERE IdExp = ? LIMIT 1) C"), {m_farm}, n))
            return false;
        m_hayCertificaBaja = n.toLongLong() > 0;
        return true;
    }

    bool fCargaCodigos() {
        // made to its size at once
        QString lineas, fichas;
        if (!m_fiches.fDameValor(S("SELECT COUNT(*) FROM HistGana WHERE IdExp = ?"), {m_farm}, lineas) ||
            !m_fiches.fDameValor(S("SELECT COUNT(*) FROM Ganado WHERE IdExp = ?"), {m_farm}, fichas))
            return false;
        m_codigos.reserve(lineas.toLongLong() + fichas.toLongLong());
        {
            clsLectorFilas l(m_fiches, S("SELECT Codigo, Alta_Baja FROM HistGana WHERE IdExp = ?"), {m_farm});
            if (!l.fValida()) return false;
            while (l.fSiguiente()) {
                const QString& tipo = l.fTextoComun(1);
                const QString ab = tipo.trimmed().toUpper();
                if (ab != QLatin1String("A") && ab != QLatin1String("B")) continue;
                const bool alta = ab == QLatin1String("A");
                const QString codigo = l.fNulo(0) ? QString() : l.fTexto(0);
                pMarca(fClave(codigo), alta ? kAlta : kBaja);
                pAnotaLinea(alta, tipo == ab, codigo);
            }
            if (!l.fError().isEmpty()) return false;
        }
        clsLectorFilas l(m_fiches, S("SELECT Codigo FROM Ganado WHERE IdExp = ?"), {m_farm});
        if (!l.fValida()) return false;
        while (l.fSiguiente()) {
            const QString codigo = l.fTexto(0);
            pMarca(fClave(codigo), kFicha);
            if (!l.fNulo(0)) pMarca(codigo, kExactaFicha);
        }
        return l.fError().isEmpty();
    }

    // The certification of the animal's entry (LineAltCerti) or exit (LineBajCerti) onto the line.
    bool fCertificacion(bool alta, const QString& codigo, QVariantList& v) {
        const QString sql = alta ? S("SELECT Fecha, NumReg, seCertifica FROM LineAltCerti WHERE Codigo = ? AND IdExp = ? "
                                     "ORDER BY Fecha, NumReg")
                                 : S("SELECT Fecha, NumReg, seCertifica FROM LineBajCerti WHERE Codigo = ? AND IdExp = ? "
                                     "ORDER BY Fecha, NumReg");
        // the first row, read through the connection's cached statement; none to read when the
        // farm has no certification of that kind
        QVector<QVariant> f;
        bool hay = false;
        if (alta ? m_hayCertificaAlta : m_hayCertificaBaja) {
            clsLectorFilas l(m_fiches, sql, {codigo, m_farm});
            if (!l.fValida()) {
                m_error = l.fError();
                return false;
            }
            hay = l.fSiguiente();
            if (hay) f = {l.fValor(0), l.fValor(1), l.fValor(2)};
            else if (!l.fError().isEmpty()) {
                m_error = l.fError();
                return false;
            }
        }
        const int base = v.size() - 4;  // CausaCerti, FecCerti, NumReg, seCertifica
        v[base] = QString();
        v[base + 1] = QVariant();
        v[base + 2] = QString();
        v[base + 3] = QString();
        if (!hay) return true;
        if (!f[0].isNull()) v[base + 1] = f[0];
        if (!f[1].isNull()) v[base + 2] = f[1];
        if (!alta && !f[2].isNull()) v[base + 3] = f[2];
        v[base] = alta ? S("A") : S("B");
        return true;
    }

    // Runs one addition alone, through the connection's cached statement: false (the code noted)
    // when the database refuses it, and nothing of it is kept. The embedded back-end undoes a
    // refused statement by itself and the run goes on; the server ends the whole transaction at
    // a refusal, so there each addition is a unit of its own, unless the run goes without them
    // (m_sinPuntos): then a refusal marks the run to be undone and done again with them.
    bool fAnade(const QString& sql, const QVariantList& valores, const QString& codigo) {
        if (m_fiches.fMotor() == MotorBD::SQLite) {
            if (m_fiches.fEjecutaEnCache(sql, valores)) return true;
            m_r.rechazados << codigo;
            return false;
        }
        if (m_sinPuntos) {
            if (m_fiches.fEjecutaEnCache(sql, valores)) return true;
            m_refusada = true;
            return false;
        }
        UnidadTrabajo una(m_fiches);
        if (una.fValida() && m_fiches.fEjecutaEnCache(sql, valores) && una.fConfirma()) return true;
        if (una.fValida()) una.pAnula();
        m_r.rechazados << codigo;
        return false;
    }

    // A placeholder line of the history made from a source row; false on an unexpected failure.
    bool fAnadeLinea(const QVector<QVariant>& s, bool alta, const char* hoja, bool& anadida) {
        const QString codigo = s[cCodigo].toString().trimmed();
        QVariantList v = {QString::fromLatin1(hoja).toDouble(), 15, 10000 + m_r.anadidos, 1, 1, 1, m_explotacion,
                          alta ? S("A") : S("B"), codigo};
        for (int c = cFechaAlta; c <= cClavControl; ++c) v << s[c];
        if (alta) v << s[cFechaAlta] << QVariant() << QString() << QString() << QString();
        else v << s[cFechaBaja] << s[cFechaBaja] << s[cCausaBaja] << s[cDestino] << s[cGuiaBaja];
        for (int c = cComunes; c < cNumHoja; ++c) v << s[c];
        v << QString() << QVariant() << QString() << QString();
        if (!fCertificacion(alta, codigo, v)) return false;
        anadida = fAnade(m_insertaLinea, v, codigo);
        if (anadida) {
            ++m_r.anadidos;
            pMarca(fClave(codigo), alta ? kAlta : kBaja);
        }
        return !m_refusada;
    }

    // The rows of a source, each in the columns of Col, read straight from the reader.
    bool fLee(const QString& sql, QVector<QVector<QVariant>>& filas) {
        clsLectorFilas l(m_fiches, sql, {m_farm});
        if (!l.fValida()) {
            m_error = l.fError();
            return false;
        }
        while (l.fSiguiente()) {
            QVector<QVariant> f(cTotal);
            for (int c = 0; c < cTotal; ++c) f[c] = l.fValor(c);
            filas.append(std::move(f));
        }
        m_error = l.fError();
        return m_error.isEmpty();
    }

    bool fPaseDocumentos() {
        // a stop asked at any call of this pass ends it before the next row
        return fRecorrePase(
            1,
            S("SELECT %1 FROM CLineGan L WHERE L.IdExp = ? AND EXISTS (SELECT 1 FROM CCabeGan C WHERE "
              "C.NumProvi = L.NumProvi AND C.Anio = L.Anio AND C.IdExp = L.IdExp AND C.Situacion = 'A') "
              "ORDER BY L.NumProvi, L.Anio, L.Codigo")
                .arg(fListaDocumento()),
            [&](const QVector<QVariant>& s, const QString& codigo, bool& alguna) {
                for (const bool alta : {true, false}) {
                    if (fTiene(fClave(codigo), alta ? kAlta : kBaja)) continue;
                    bool anadida = false;
                    if (!fAnadeLinea(s, alta, "9000", anadida)) return false;
                    alguna |= anadida;
                }
                return true;
            },
            true);
    }

    // Walks the rows `sql` reads (none when empty) with the pass's progress: each row's code
    // before and after its step, and whether the step added a line; a read or a step that fails
    // ends the regeneration. With `atiendeParada`, a stop asked at any call ends the pass before
    // the next row.
    bool fRecorrePase(int pase, const QString& sql,
                      const std::function<bool(const QVector<QVariant>&, const QString&, bool&)>& paso,
                      bool atiendeParada = false) {
        QVector<QVector<QVariant>> filas;
        if (!sql.isEmpty() && !fLee(sql, filas)) return false;
        const int n = filas.size();
        const auto fSigue = [&](int fila, const QString& codigo, bool insertando) {
            if (fAvisa(pase, fila, n, codigo, insertando) || !atiendeParada) return true;
            m_r.cancelado = true;
            return false;
        };
        if (!fSigue(0, QString(), false)) return true;
        for (int i = 0; i < n; ++i) {
            const QVector<QVariant>& s = filas[i];
            const QString codigo = s[cCodigo].toString().trimmed();
            if (!fSigue(i, codigo, false)) return true;
            bool anadida = false;
            if (!paso(s, codigo, anadida)) return false;
            if (!fSigue(i + 1, codigo, anadida)) return true;
        }
        fAvisa(pase, n, n, QString(), false, true);
        return true;
    }

    bool fPaseCenso() {
        // only the cards without an entry line are read; the check below also covers a code that
        // differs from its line's in blanks only
        const QString sql =
            S("SELECT %1 FROM Ganado G WHERE G.IdExp = ? AND (G.Provisional IS NULL OR G.Provisional <> 'P') "
              "AND NOT EXISTS (SELECT 1 FROM HistGana A WHERE A.IdExp = G.IdExp AND A.Codigo = G.Codigo AND "
              "A.Alta_Baja = 'A') ORDER BY G.Codigo")
                .arg(fListaFicha());
        return fRecorrePase(2, sql, [&](const QVector<QVariant>& s, const QString& codigo, bool& anadida) {
            return fTiene(fClave(codigo), kAlta) || fAnadeLinea(s, true, "9001", anadida);
        });
    }

    bool fPaseFichas() {
        const QString sql =
            fFichasCompletas()
                ? QString()
                : S("SELECT %1 FROM HistGana H WHERE H.IdExp = ? AND H.Alta_Baja = 'A' AND NOT EXISTS (SELECT 1 FROM "
                    "HistGana B WHERE B.IdExp = H.IdExp AND B.Codigo = H.Codigo AND B.Alta_Baja = 'B') "
                    "AND NOT EXISTS (SELECT 1 FROM Ganado G WHERE G.IdExp = H.IdExp AND G.Codigo = H.Codigo) "
                    "ORDER BY H.NumHoja, H.NumRegis")
                      .arg(fListaHistorico());
        return fRecorrePase(3, sql, [&](const QVector<QVariant>& s, const QString& codigo, bool& anadida) {
            if (fTiene(fClave(codigo), kFicha)) return true;
            QVariantList v = {s[cFechaAlta], s[cCausaAlta], codigo,   s[cFecNac],   s[cSexo],     s[cRaza],
                              s[cProcedencia], s[cNumLote], s[cFechaLote], s[cNumHoja], s[cGuiaAlta], s[cNumAbre],
                              s[cClavControl], s[cCausaCerti], s[cFecCerti], s[cNumReg], s[cSeCertifica]};
            for (int c = cComunes; c < cNumHoja; ++c) v << s[c];
            v << S("A") << QVariant() << QString() << QString() << QString();
            anadida = fAnade(m_insertaFicha, v, codigo);
            if (anadida) {
                pMarca(fClave(codigo), kFicha);
                if (!codigo.isNull()) pMarca(codigo, kExactaFicha);
                if (m_pases.cuentaFichas) ++m_r.anadidos;
            }
            return !m_refusada;
        });
    }

    bool fPaseEntradas() {
        const QString sql =
            fEntradasCompletas()
                ? QString()
                : S("SELECT %1 FROM HistGana H WHERE H.IdExp = ? AND H.Alta_Baja = 'B' AND NOT EXISTS (SELECT 1 FROM "
                    "HistGana A WHERE A.IdExp = H.IdExp AND A.Codigo = H.Codigo AND A.Alta_Baja = 'A') "
                    "ORDER BY H.NumHoja, H.NumRegis")
                      .arg(fListaHistorico());
        // the selected animals have no entry line: those this pass adds are the only ones to look at
        QSet<QString> hechas;
        return fRecorrePase(4, sql, [&](const QVector<QVariant>& s, const QString& codigo, bool& anadida) {
            const QString clave = fClave(codigo) + QLatin1Char('\x1f') + s[cGuiaAlta].toString().trimmed().toUpper() +
                                  QLatin1Char('\x1f') + s[cFechaAlta].toString();
            if (hechas.contains(clave)) return true;
            if (!fAnadeLinea(s, true, "9000", anadida)) return false;
            if (anadida) hechas.insert(clave);
            return true;
        });
    }
};

}  // namespace

clsResultadoHistorico fRegeneraHistorico(const clsPasesHistorico& pases,
                                         const std::function<bool(const clsAvanceHistorico&)>& avance) {
    // On the server a savepoint about each addition costs two more round trips an addition: the
    // run goes first without them, and only a run where one was refused is undone and done again
    // with them, which keeps the others and tells the refused ones.
    if (gConFiches().fMotor() == MotorBD::PostgreSQL) {
        clsRegeneracion rapida(pases, avance, true);
        const clsResultadoHistorico r = rapida.fEjecuta();
        if (!rapida.fRehacer()) return r;
    }
    clsRegeneracion r(pases, avance);
    return r.fEjecuta();
}

QString fCuentaConBlanco(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }
