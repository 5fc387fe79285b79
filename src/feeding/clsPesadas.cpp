/*
 * Stores, corrects and copies the weighings of animals in the Pesadas table, and carries the kilos
 * of a first weighing on to the purchase weight in HistGana and Ganado. A save opens a
 * UnidadTrabajo or works in the caller's, draws a four-digit code where new rows need one, writes
 * the rows and confirms last, so that an early return leaves the unit unconfirmed. Codes come from
 * fDameCodPesada, which needs an open transaction; clsCodigosPesada remembers the last one per
 * connection to spare a query for each row. The description is more than text: the words PRIMERA
 * and ULTIMA in it change what is written.
 */
#include "feeding/clsPesadas.h"

#include <algorithm>

#include <QHash>
#include <QSet>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "feeding/TraspasoFilas.h"
#include "platform/DialectoSQL.h"
#include "platform/FilasPorBloques.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Text that is not such a date gives an invalid QDate, not an error: callers test isValid or bind
// it as null through fValorFecha.
QDate fFecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

QVariant fValorFecha(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// An empty text is stored as an empty text, never as a null.
QString T(const QString& texto) { return texto.isNull() ? QStringLiteral("") : texto; }

// Every value list bound to this text follows the same order, and the block inserts pass its
// column count, 7. A new column means changing this text, those lists and that number together.
const char* const kInserta =
    "INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) VALUES (?, ?, ?, ?, ?, ?, ?)";
// The same head for many rows a statement.
QString fCabeceraInserta() { return fCabeceraFilas(S(kInserta)); }

}  // namespace

// Finds the word anywhere and in either case, so "Primera pesada" counts. Such a weighing also
// sets the purchase weight, and its stored description survives a change of kilos.
bool clsPesadas::fEsPrimera(const QString& descripcion) { return descripcion.toUpper().contains(S("PRIMERA")); }

// A last weighing keeps its stored description in the same way, but leaves the purchase weight
// alone.
bool clsPesadas::fEsUltima(const QString& descripcion) { return descripcion.toUpper().contains(S("ULTIMA")); }

bool clsPesadas::fDameCodPesada(clsConexionBD& con, QString& codigo) {
    bool sigue = false;
    return fDameCodPesada(con, codigo, sigue);
}

// Gives the largest code plus one in four digits ("0041" leads to "0042", an empty table to
// "0001"), and once 9999 is taken the lowest free number. `sigue` tells the caller that it may go
// on counting from this code without asking the table. The code is only drawn here, not stored: it
// is the caller's until the unit ends, and two calls without an insert between them give the same
// one.
bool clsPesadas::fDameCodPesada(clsConexionBD& con, QString& codigo, bool& sigue) {
    codigo.clear();
    sigue = false;
    if (!con.fEnTransaccion()) return false;
    // the unit holds the farm file's write lock: no other writer draws a code until it ends
    if (!fBloqueaFichero(con, con.mEsquema())) return false;
    QVector<QVariant> mayor;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT MAX(Cod) FROM Pesadas"), {}, mayor, hay)) return false;
    const QString texto = mayor.value(0).toString();
    const int ultimo = texto.trimmed().toInt();
    if (ultimo < 9999) {
        // `sigue` needs the largest code to read back as the same four digits. "0041" does; "41"
        // does not, because "0042" sorts below it as text and would not become the new maximum.
        codigo = QStringLiteral("%1").arg(ultimo + 1, 4, 10, QLatin1Char('0'));
        // after a four-digit largest code (or none) the new one is the largest
        sigue = texto.isEmpty() || (texto.size() == 4 && texto == QStringLiteral("%1").arg(ultimo, 4, 10, QLatin1Char('0')));
        return true;
    }
    // every four-digit code was given: the lowest one not in use
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT DISTINCT Cod FROM Pesadas"), {}, filas, n)) return false;
    QSet<int> usados;
    // A code that is not a number counts as 0, outside the range searched, and so takes up no free
    // number.
    for (const auto& f : filas) usados.insert(f.value(0).toString().trimmed().toInt());
    for (int i = 1; i <= 9999; ++i)
        if (!usados.contains(i)) {
            codigo = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            return true;
        }
    // No number is free. The code stays empty and there is no database error, which is how the
    // callers tell this case from a failed read.
    return false;
}

// Tells whether `necesarios` codes are left, without reserving them. The codes above the largest
// are tried first, at the cost of one row; with 15 of those and 20 needed, the codes in use are
// counted to find the gaps as well. When the first test is enough, `libres` leaves the gaps out,
// so it is a lower figure than the real one. It is -1 when a read failed.
bool clsPesadas::fQuedanCodigos(clsConexionBD& con, int necesarios, int& libres) {
    libres = -1;
    QVector<QVariant> mayor;
    bool hay = false;
    if (!con.fPrimeraFila(S("SELECT MAX(Cod) FROM Pesadas"), {}, mayor, hay)) return false;
    // The bound keeps `libres` between 0 and kCodigosPesada, even if the stored maximum is
    // negative or beyond the limit.
    const int ultimo = qBound(0, mayor.value(0).toString().trimmed().toInt(), kCodigosPesada);
    libres = kCodigosPesada - ultimo;
    if (libres >= necesarios) return true;
    // the codes under the largest one that are not in use are given too
    QVector<QVector<QVariant>> filas;
    long n = 0;
    if (!con.fDameMatriz(S("SELECT DISTINCT Cod FROM Pesadas"), {}, filas, n)) {
        libres = -1;
        return false;
    }
    QSet<int> usados;
    for (const auto& f : filas) {
        const int c = f.value(0).toString().trimmed().toInt();
        // Codes outside the range would be subtracted below without having taken a usable number.
        if (c >= 1 && c <= kCodigosPesada) usados.insert(c);
    }
    libres = kCodigosPesada - int(usados.size());
    return libres >= necesarios;
}

namespace {
// Also serves as a mark: fAvisoSiSinCodigos knows the case by an error that starts with this text,
// so fErrorCodPesada has to put it first.
QString fLimiteCodigos() { return S("La explotación ha llegado al límite de 9.999 pesadas"); }
QString fDetalleSinCodigos(int libres, int necesarios) {
    return S("El código de pesada tiene cuatro cifras. Quedan %1 códigos libres y se necesitan %2. "
             "No se ha grabado nada.")
        .arg(qMax(0, libres))
        .arg(necesarios);
}
}  // namespace

void clsPesadas::pAvisoSinCodigos(int libres, int necesarios, clsAvisos& avisos) {
    avisos.pAnade(fLimiteCodigos(), S("ERROR"), Icono::Error, fDetalleSinCodigos(libres, necesarios));
}

// Call it right after the failed draw, before another statement on the connection, since it reads
// the last description kept there. An empty description is taken to mean that the codes have run
// out, so the result is not empty.
QString clsPesadas::fErrorCodPesada(const clsConexionBD& con) {
    const QString descripcion = con.fUltimaDescripcion();
    if (!descripcion.trimmed().isEmpty()) return descripcion;
    return fLimiteCodigos() + S(". ") + fDetalleSinCodigos(0, 1);
}

// With a valid entry date only the history line of that guide and date changes; without one, all
// the history lines of the animal on the farm do. Two tables are written and no unit is opened
// here, so the caller's unit has to keep them together.
bool clsPesadas::fActualizaPesoCompra(clsConexionBD& con, const QString& explotacion, const QString& animal,
                                      double kilos, const QDate& fecAlta, const QString& guiaAlta) {
    // kept prepared: a guide runs them once per animal. The animal's lines are found by its
    // code: on the embedded back-end the entry date is kept off its index (a guide's animals
    // share that day, and its index would read every line of the day for each animal).
    const QString fecha = fFueraDeIndiceSQL(con, S("FechaAlta"));
    bool ok = fecAlta.isValid()
                  ? con.fEjecutaEnCache(S("UPDATE HistGana SET PesoCompra = ? WHERE Codigo = ? AND IdExp = ? AND "
                                          "GuiaAlta = ? AND %1 = ?")
                                            .arg(fecha),
                                        {kilos, animal, explotacion, guiaAlta, fecAlta})
                  : con.fEjecutaEnCache(S("UPDATE HistGana SET PesoCompra = ? WHERE Codigo = ? AND IdExp = ?"),
                                        {kilos, animal, explotacion});
    return ok && con.fEjecutaEnCache(S("UPDATE Ganado SET PesoCompra = ? WHERE Codigo = ? AND IdExp = ?"),
                                     {kilos, animal, explotacion});
}

// An empty description and one that starts with the limit text both end in the notice about codes;
// anything else is shown as the database's own error.
void clsPesadas::pAvisoCodPesada(const QString& descripcion, clsAvisos& avisos) {
    // no error of the database: every code is in use
    if (descripcion.trimmed().isEmpty()) return pAvisoSinCodigos(0, 1, avisos);
    if (!fAvisoSiSinCodigos(descripcion, avisos)) avisos.pAnade(descripcion, S("Error"), Icono::Error);
}

// True means that the notice was given, so the caller adds none of its own.
bool clsPesadas::fAvisoSiSinCodigos(const QString& error, clsAvisos& avisos) {
    if (!error.startsWith(fLimiteCodigos())) return false;
    pAvisoSinCodigos(0, 1, avisos);
    return true;
}

// Looks for the whole key of farm, animal, date and pen. False covers both no such weighing and a
// failed read.
bool clsPesadas::fExistePesada(clsConexionBD& con, const QString& animal, const QVariant& fecha,
                               const QString& explotacion, const QString& lote) {
    QVector<QVariant> fila;
    bool hay = false;
    return con.fPrimeraFila(S("SELECT CodAnimal FROM Pesadas WHERE CodAnimal = ? AND Fecha = ? AND IdExp = ? AND Lote = ?"),
                            {animal, fecha, explotacion, lote}, fila, hay) &&
           hay;
}

// Writes one weighing under a new code. The code is drawn inside the unit that stores it, so the
// lock taken for the draw lasts until the row is confirmed. `lote` goes both ways: a blank pen
// comes back as "NO".
bool clsPesadas::pInsertaPesada(const QString& explotacion, const QString& animal, const QString& fecha, double kilos,
                                const QString& descripcion, QString& lote, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    // inside a caller's unit the caller tells the error (the connection keeps its description)
    const bool propia = !con.fEnTransaccion();
    QString codigo, error;
    {
        UnidadTrabajo unidad(con);
        if (!unidad.fValida()) return false;
        if (fDameCodPesada(con, codigo)) return fGrabaPesada(con, unidad, explotacion, animal, fecha, kilos,
                                                             descripcion, codigo, lote);
        // Copied while the unit is still open: undoing it at the end of this block could replace
        // the connection's last description.
        error = con.fUltimaDescripcion();
    }
    // the code could not be read: its error, once the unit is undone; nothing is inserted
    if (propia) pAvisoCodPesada(error, avisos);
    return false;
}

// The form for a loop over many animals: it opens no unit and gives no notice, and the caller
// passes the same `codigos` each time so that numbering goes on in memory. Without an open
// transaction it refuses before drawing a code. With `pesoCompra` false the purchase weight is
// left to the caller.
bool clsPesadas::pInsertaPesadaEnLote(clsCodigosPesada& codigos, const QString& explotacion, const QString& animal,
                                      const QString& fecha, double kilos, const QString& descripcion, QString& lote,
                                      bool pesoCompra) {
    clsConexionBD& con = gConFiches();
    QString codigo;
    return con.fEnTransaccion() && codigos.fSiguiente(con, codigo) &&
           fEscribePesada(con, explotacion, animal, fecha, kilos, descripcion, codigo, lote, pesoCompra);
}

// After "0041" on this connection the next call gives "0042" without a query. That holds only
// while the transaction that drew the first code is open, because its lock is what keeps other
// writers from taking the same numbers; the object should not serve a later one.
bool clsCodigosPesada::fSiguiente(clsConexionBD& con, QString& codigo) {
    auto u = std::find_if(m_ultimos.begin(), m_ultimos.end(), [&](const tUltimo& x) { return x.con == &con; });
    if (u != m_ultimos.end() && u->codigo > 0 && u->codigo < clsPesadas::kCodigosPesada) {
        codigo = QStringLiteral("%1").arg(++u->codigo, 4, 10, QLatin1Char('0'));
        return true;
    }
    bool sigue = false;
    if (!clsPesadas::fDameCodPesada(con, codigo, sigue)) return false;
    // 0 stands for "ask the table next time". A code that fills a gap is kept so, since the number
    // after it may be in use.
    const int dado = sigue ? codigo.toInt() : 0;
    if (u == m_ultimos.end()) m_ultimos.push_back({&con, dado});
    else u->codigo = dado;
    return true;
}

namespace {
constexpr int kBloque = 400;  // codes (or rows) a statement
// A stored weighing of a list's animal (the list's column %2, compared as the codes are: the
// stored code on the left) on the farm, date and pen bound in that order; the table named %1.
constexpr const char* kPesadaDeLista = "%1.IdExp = ? AND %1.CodAnimal = %2 AND %1.Fecha = ? AND %1.Lote = ?";
}  // namespace


// Codes that differ in case alone count as repeated, as they do in the upper-case keys of the
// methods that rely on this test. An empty list passes.
bool fCodigosUnaVez(const QStringList& codigos) {
    QSet<QString> vistos;
    for (const QString& c : codigos) {
        const QString clave = c.toUpper();
        if (vistos.contains(clave)) return false;
        vistos.insert(clave);
    }
    return true;
}

// With blocks of 400, 900 codes give three calls of 400, 400 and 100, each with its own "?, ?,
// ..." list. The first false stops the rest, and an empty list is true without a call.
bool fPorBloquesPesadas(const QStringList& codigos, const std::function<bool(const QStringList&, const QString&)>& paso) {
    for (int i = 0; i < codigos.size(); i += kBloque) {
        const QStringList bloque = codigos.mid(i, kBloque);
        if (!paso(bloque, QStringList(bloque.size(), QStringLiteral("?")).join(QStringLiteral(", ")))) return false;
    }
    return true;
}

// Animals with the same value share a statement: (350, A), (410, B), (350, C) runs one for 350
// with A and C, then one for 410 with B. `sql` takes the marks at %1 and must place its parameters
// as value, `fijos`, codes. `orden` keeps the order of first appearance, which the hash does not.
// No unit is opened, so undoing earlier blocks after a failure is up to the caller.
bool fActualizaPorValor(clsConexionBD& con, const QString& sql, const QVariantList& fijos,
                        const QVector<QPair<double, QString>>& valores) {
    QVector<double> orden;
    QHash<double, QStringList> codigos;
    for (const auto& [valor, codigo] : valores) {
        auto it = codigos.find(valor);
        if (it == codigos.end()) {
            orden << valor;
            it = codigos.insert(valor, {});
        }
        *it << codigo;
    }
    for (const double valor : orden)
        if (!fPorBloquesPesadas(codigos.value(valor), [&](const QStringList& bloque, const QString& marcas) {
                QVariantList v{valor};
                v << fijos;
                for (const QString& c : bloque) v << c;
                return con.fEjecutaEnCache(sql.arg(marcas), v);
            }))
            return false;
    return true;
}

// Brings the weighings of a whole document to the given kilos: it looks up the stored ones,
// inserts those missing under new codes, updates the others and then moves the purchase weights.
// It works inside the caller's transaction. `ultimaNueva` receives the index of the last element
// that got a new row, and stays -1 when there was none or the save failed.
bool clsPesadas::fPesadasDocumento(const QVector<clsPesadas>& elementos, const QString& descripcion,
                                   clsCodigosPesada& codigos, int* ultimaNueva) {
    int ultima = -1;
    if (ultimaNueva) *ultimaNueva = -1;
    clsConexionBD& con = gConFiches();
    QStringList animales;
    for (const clsPesadas& e : elementos) animales << e.mCodAnimal;
    // An animal may come once only: `guardadas` is keyed by the animal alone, so a second element
    // on another date or pen would be given the first one's answer.
    if (!con.fEnTransaccion() || !fCodigosUnaVez(animales)) return false;
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    const auto falla = [&] {
        unidad.pAnula();
        return false;
    };
    // the elements by farm, date and pen (as given: the data layer compares them)
    struct tGrupo {
        // Elements that share farm, date and pen, so that those three are bound once a statement
        // and only the animals vary.
        QString idExp, lote;
        QVariant fecha;
        QStringList animales;
        QVector<QPair<double, QString>> conserva, cambia;  // kilos of the stored weighings
    };
    QVector<tGrupo> grupos;
    QHash<QString, int> porClave;
    QVector<int> grupoDe(elementos.size());
    for (int i = 0; i < elementos.size(); ++i) {
        const clsPesadas& e = elementos[i];
        const QVariant fecha = fValorFecha(fFecha(e.mFecha));
        // The control characters keep the parts from running together. A null pen gets a mark of
        // its own, apart from an empty one, because the look-up below skips groups with a null
        // pen.
        const QString clave = e.mIdExp + QChar(0x1f) + fFecha(e.mFecha).toString(Qt::ISODate) + QChar(0x1f) +
                              (e.mLote.isNull() ? QString(QChar(0x1e)) : e.mLote);
        auto it = porClave.find(clave);
        if (it == porClave.end()) {
            it = porClave.insert(clave, int(grupos.size()));
            grupos.push_back({e.mIdExp, e.mLote, fecha, {}, {}, {}});
        }
        grupoDe[i] = *it;
        grupos[*it].animales << e.mCodAnimal;
    }
    // the stored weighing of each element (at most one: farm, animal, date and pen are its key),
    // each animal of the list looked up by the whole key whatever the file's statistics say
    QHash<QString, QString> guardadas;  // animal in upper case -> its description
    for (const tGrupo& g : grupos) {
        if (g.fecha.isNull() || g.lote.isNull()) continue;  // compared as null: none found
        if (!fPorBloquesPesadas(g.animales, [&](const QStringList& bloque, const QString&) {
                // The list's codes come first, then farm, date and pen in the order of
                // kPesadaDeLista. In its text %1 is replaced by itself, which leaves the table's
                // name to be filled in later.
                QVariantList v;
                for (const QString& c : bloque) v << c;
                v << g.idExp << g.fecha << g.lote;
                return con.fLeeFilas(fLeeListaSQL(con, S("Pesadas"), S("%1.CodAnimal, %1.Descripcion"),
                                                  S(kPesadaDeLista).arg(S("%1"), S("V.column1")),
                                                  {TipoMarca::Clave}, bloque.size()),
                                     v, [&](const clsFilaLeida& f) {
                                         guardadas.insert(f.fTexto(0).toUpper(), f.fTexto(1));
                                         return true;
                                     });
            }))
            return falla();
    }
    // each element's weighing: the stored one brought to the kilos (a first or last one keeps its
    // description), else a new one under the next code; new rows held back until a code is read
    QVector<QVariantList> nuevas;
    // Empties `nuevas` in either case: after a failure the whole unit is undone, and the rows are
    // of no more use.
    const auto escribeNuevas = [&] {
        const bool ok = fInsertaFilasBloques(con, fCabeceraInserta(), 7, nuevas);
        nuevas.clear();
        return ok;
    };
    QVector<int> compras;  // elements whose first weighing moves the purchase weight
    for (int i = 0; i < elementos.size(); ++i) {
        const clsPesadas& e = elementos[i];
        tGrupo& g = grupos[grupoDe[i]];
        const auto guardada = guardadas.constFind(e.mCodAnimal.toUpper());
        // No code is drawn for a stored weighing. Its stored description, not the document's,
        // decides whether the text is kept and whether the purchase weight moves.
        if (guardada != guardadas.constEnd()) {
            (fEsPrimera(*guardada) || fEsUltima(*guardada) ? g.conserva : g.cambia) << qMakePair(e.dKilos, e.mCodAnimal);
            if (fEsPrimera(*guardada)) compras << i;
            continue;
        }
        QString codigo;
        // If the next code has to be read from the table, the rows held back go in first.
        // Otherwise the table would not show the codes they carry, and the same one could be given
        // twice.
        if ((!codigos.fEnMemoria(con) && !escribeNuevas()) || !codigos.fSiguiente(con, codigo)) return falla();
        const QString lote = e.mLote.trimmed().isEmpty() ? QStringLiteral("NO") : e.mLote;
        nuevas << QVariantList{e.mIdExp, e.mCodAnimal, fValorFecha(fFecha(e.mFecha)), e.dKilos, T(descripcion), codigo, lote};
        ultima = i;
        if (fEsPrimera(descripcion)) compras << i;
    }
    if (!escribeNuevas()) return falla();
    // the stored weighings brought to their kilos, each found by its whole key as it was read
    const QVector<TipoMarca> tipos{TipoMarca::Numero, TipoMarca::Clave};  // kilos, animal
    // The two updates differ in the description alone: `conserva` leaves it, `cambia` binds the
    // document's text ahead of the list.
    const clsActualizacionLista conserva{S("Pesadas"), S("Kilos = V.column1"), S(kPesadaDeLista).arg(S("%1"), S("V.column2")),
                                         tipos};
    const clsActualizacionLista cambia{S("Pesadas"), S("Kilos = V.column1, Descripcion = ?"),
                                       S(kPesadaDeLista).arg(S("%1"), S("V.column2")), tipos};
    // Kilos first, animal second: they become V.column1 and V.column2 of the updates, in the order
    // of `tipos`.
    const auto filas = [](const QVector<QPair<double, QString>>& valores) {
        QVector<QVariantList> r;
        for (const auto& [kilos, animal] : valores) r << QVariantList{kilos, animal};
        return r;
    };
    for (const tGrupo& g : grupos) {
        const QVariantList clave{g.idExp, g.fecha, g.lote};
        qsizetype cambiadas = 0;
        if (!fActualizaFilasBloques(con, conserva, {}, filas(g.conserva), clave, cambiadas) ||
            !fActualizaFilasBloques(con, cambia, {T(descripcion)}, filas(g.cambia), clave, cambiadas))
            return falla();
    }
    // One at a time, since each animal brings its own guide and entry date. The list holds both
    // new first weighings and stored ones that got new kilos.
    for (const int i : compras) {
        const clsPesadas& e = elementos[i];
        if (!fActualizaPesoCompra(con, e.mIdExp, e.mCodAnimal, e.dKilos, fFecha(e.mFecAlta), e.mGuiaAlta)) return falla();
    }
    if (!unidad.fConfirma()) return false;
    if (ultimaNueva) *ultimaNueva = ultima;
    return true;
}

// True when fSiguiente would answer without reading the table. Both tests must stay alike, or
// fPesadasDocumento would hold rows back at the moment they have to be written.
bool clsCodigosPesada::fEnMemoria(const clsConexionBD& con) const {
    const auto u = std::find_if(m_ultimos.begin(), m_ultimos.end(), [&](const tUltimo& x) { return x.con == &con; });
    return u != m_ultimos.end() && u->codigo > 0 && u->codigo < clsPesadas::kCodigosPesada;
}

// Writes the row and, for a first weighing, the purchase weight; the caller confirms. The entry
// date and guide are taken from this object and not from the parameters, so they have to be those
// of `animal` before the call.
bool clsPesadas::fEscribePesada(clsConexionBD& con, const QString& explotacion, const QString& animal,
                                const QString& fecha, double kilos, const QString& descripcion, const QString& codigo,
                                QString& lote, bool pesoCompra) {
    // Changes the caller's own variable, which so learns the pen that was stored.
    if (lote.trimmed().isEmpty()) lote = QStringLiteral("NO");
    if (!con.fEjecutaEnCache(S(kInserta),
                             {explotacion, animal, fValorFecha(fFecha(fecha)), kilos, T(descripcion), codigo, lote}))
        return false;
    return !pesoCompra || !fEsPrimera(descripcion) ||
           fActualizaPesoCompra(con, explotacion, animal, kilos, fFecha(mFecAlta), mGuiaAlta);
}

bool clsPesadas::fGrabaPesada(clsConexionBD& con, UnidadTrabajo& unidad, const QString& explotacion,
                              const QString& animal, const QString& fecha, double kilos, const QString& descripcion,
                              const QString& codigo, QString& lote) {
    return fEscribePesada(con, explotacion, animal, fecha, kilos, descripcion, codigo, lote) && unidad.fConfirma();
}

// Changes the kilos of the weighing with that farm, animal, date and pen. The entry date and guide
// for the purchase weight come from this object, as in fEscribePesada.
bool clsPesadas::pModificaPesada(const QString& explotacion, const QString& animal, const QString& fecha, double kilos,
                                 const QString& descripcion, const QString& lote) {
    clsConexionBD& con = gConFiches();
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) return false;
    const QVariantList clave{explotacion, animal, fValorFecha(fFecha(fecha)), lote};
    // (kept prepared: an exit document runs them once per animal)
    QVector<QVariant> fila;
    bool hay = false;
    // Read before the update, which may overwrite the very description that decides between the
    // two statements and on the purchase weight.
    if (!con.fPrimeraFila(S("SELECT Descripcion FROM Pesadas WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ? AND Lote = ?"),
                          clave, fila, hay))
        return false;
    // A missing row counts as an empty description, neither first nor last.
    const QString guardada = hay ? fila.value(0).toString() : QString();
    const bool conserva = fEsPrimera(guardada) || fEsUltima(guardada);
    const bool ok = conserva ? con.fEjecutaEnCache(S("UPDATE Pesadas SET Kilos = ? WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ? "
                                              "AND Lote = ?"),
                                            QVariantList{kilos} + clave)
                             : con.fEjecutaEnCache(S("UPDATE Pesadas SET Kilos = ?, Descripcion = ? WHERE IdExp = ? AND "
                                              "CodAnimal = ? AND Fecha = ? AND Lote = ?"),
                                            QVariantList{kilos, T(descripcion)} + clave);
    if (!ok) return false;
    if (fEsPrimera(guardada) && !fActualizaPesoCompra(con, explotacion, animal, kilos, fFecha(mFecAlta), mGuiaAlta))
        return false;
    return unidad.fConfirma();
}

// False means a failed read; when nothing is found the answer is true with an empty code. Elements
// without a date are passed over.
bool clsPesadas::fPesadaExistente(const QVector<clsPesadas>& coleccion, QString& codigoHallado) {
    clsConexionBD& con = gConFiches();
    codigoHallado.clear();
    // A weighing of the same farm, animal and date (any pen) already stored: the first
    // element, in order, that finds one gives its code. Read once per farm and date, for the
    // animals of the list only (by the table's key, however many weighings the farm holds).
    QHash<QString, QStringList> porFecha;  // farm|date -> its animals
    // Gathers the animals first, so that the second loop can ask for all of them at once: 200
    // animals of one farm on one day take one query instead of 200.
    for (const clsPesadas& e : coleccion)
        if (!e.mFecha.trimmed().isEmpty())
            porFecha[e.mIdExp.toUpper() + QLatin1Char('|') + fFecha(e.mFecha).toString(Qt::ISODate)] << e.mCodAnimal;
    QHash<QString, QHash<QString, QString>> guardadas;  // farm|date -> animal -> code
    for (const clsPesadas& e : coleccion) {
        if (e.mFecha.trimmed().isEmpty()) continue;
        const QString clave = e.mIdExp.toUpper() + QLatin1Char('|') + fFecha(e.mFecha).toString(Qt::ISODate);
        if (!guardadas.contains(clave)) {
            // The entry exists from here on even if no row is found, so a farm and date without
            // weighings is not read again for its next animal.
            QHash<QString, QString>& animales = guardadas[clave];
            QStringList lista = porFecha.value(clave);
            lista.removeDuplicates();
            if (!con.fLeeFilas(S("SELECT CodAnimal, Cod FROM Pesadas WHERE %1 AND IdExp = ? AND Fecha = ?")
                                   .arg(fEnListaSQL(con, S("CodAnimal"))),
                               {fListaTextosJSON(lista), e.mIdExp, fValorFecha(fFecha(e.mFecha))},
                               [&animales](const clsFilaLeida& f) {
                                   // An animal may have weighings in several pens that day; the
                                   // first row read that holds a code gives it.
                                   QString& hueco = animales[f.fTexto(0).toUpper()];
                                   if (hueco.isEmpty()) hueco = f.fTexto(1);
                                   return true;
                               }))
                return false;
        }
        const QString cod = guardadas.value(clave).value(e.mCodAnimal.toUpper());
        if (!cod.isEmpty()) {
            codigoHallado = cod;
            return true;
        }
    }
    return true;
}

// Saves the list under a single code, all or none. With `borrar` and a found code of "0017", the
// rows with the same key are replaced and the new ones keep "0017"; without `borrar` a new code is
// drawn and nothing is deleted. `errorCodigo` is filled only when the code could not be had, which
// lets the caller tell that failure from the others.
bool clsPesadas::fGrabaPesadaMasiva(const QVector<clsPesadas>& coleccion, const QString& codigoHallado, bool borrar,
                                    QString& errorCodigo) {
    clsConexionBD& con = gConFiches();
    errorCodigo.clear();
    UnidadTrabajo unidad(con);
    QString codigo = codigoHallado;
    bool ok = unidad.fValida();
    if (ok && (!borrar || codigo.isEmpty()) && !fDameCodPesada(con, codigo)) {
        errorCodigo = fErrorCodPesada(con);
        return false;
    }
    if (!ok) return false;
    // every animal once: the rows replaced and written by blocks of animals, a statement a block
    QStringList animales;
    for (const clsPesadas& e : coleccion)
        if (!e.mFecha.trimmed().isEmpty()) animales << e.mCodAnimal;
    // A list with a repeated animal takes the row-by-row path below. There each deletion comes
    // just before its own insert, so with `borrar` a later element replaces an earlier one of the
    // same key; here the deletions all come first, and two such rows would meet in the insert.
    if (fCodigosUnaVez(animales)) {
        QVector<QVariantList> filas;
        // the rows replaced, by farm, date and pen
        QVector<QPair<QVariantList, QStringList>> claves;
        QHash<QString, int> porClave;
        for (const clsPesadas& e : coleccion) {
            if (e.mFecha.trimmed().isEmpty()) continue;
            const QVariant fecha = fValorFecha(fFecha(e.mFecha));
            filas << QVariantList{e.mIdExp, e.mCodAnimal, fecha, e.dKilos, T(e.mDescripcion), codigo, T(e.mLote)};
            if (!borrar) continue;
            const QString clave = e.mIdExp + QChar(0x1f) + fFecha(e.mFecha).toString(Qt::ISODate) + QChar(0x1f) + T(e.mLote);
            auto it = porClave.find(clave);
            if (it == porClave.end()) {
                it = porClave.insert(clave, int(claves.size()));
                claves.push_back({QVariantList{e.mIdExp, fecha, T(e.mLote)}, {}});
            }
            claves[*it].second << e.mCodAnimal;
        }
        // The deletions precede the inserts because the new rows carry the same farm, animal, date
        // and pen.
        for (const auto& [clave, codigos] : claves)
            if (!fPorBloquesPesadas(codigos, [&](const QStringList& bloque, const QString& marcas) {
                    QVariantList v = clave;
                    for (const QString& c : bloque) v << c;
                    return con.fEjecutaEnCache(
                        S("DELETE FROM Pesadas WHERE IdExp = ? AND Fecha = ? AND Lote = ? AND CodAnimal IN (%1)").arg(marcas), v);
                }))
                return false;
        if (!fInsertaFilasBloques(con, fCabeceraInserta(), 7, filas))
            return false;
        // Uses the entry date and guide of each element, not those of the object the method is
        // called on.
        for (const clsPesadas& e : coleccion)
            if (!e.mFecha.trimmed().isEmpty() && fEsPrimera(e.mDescripcion) &&
                !fActualizaPesoCompra(con, e.mIdExp, e.mCodAnimal, e.dKilos, fFecha(e.mFecAlta), e.mGuiaAlta))
                return false;
        return unidad.fConfirma();
    }
    // both statements stay prepared on the connection, row after row
    const QString inserta = S(kInserta);
    const QString borra = S("DELETE FROM Pesadas WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ? AND Lote = ?");
    for (const clsPesadas& e : coleccion) {
        if (e.mFecha.trimmed().isEmpty()) continue;
        const QVariant fecha = fValorFecha(fFecha(e.mFecha));
        // fSentencia gives a pointer to the statement, null when it could not run, hence the test
        // with `!`.
        if (borrar && !con.fSentencia(borra, {e.mIdExp, e.mCodAnimal, fecha, T(e.mLote)})) return false;
        if (!con.fSentencia(inserta, {e.mIdExp, e.mCodAnimal, fecha, e.dKilos, T(e.mDescripcion), codigo, T(e.mLote)}))
            return false;
        if (fEsPrimera(e.mDescripcion) &&
            !fActualizaPesoCompra(con, e.mIdExp, e.mCodAnimal, e.dKilos, fFecha(e.mFecAlta), e.mGuiaAlta))
            return false;
    }
    return unidad.fConfirma();
}

// With no code found nothing is asked. False does not cancel the save: it only means that no
// stored row is deleted and that the new rows get a code of their own.
bool clsPesadas::fPreguntaPesadaMasiva(const QString& codigoHallado, IPreguntas& preguntas) {
    return !codigoHallado.isEmpty() &&
           preguntas.fPregunta({S("Existe una Pesada con esta misma Fecha y Animales"), QStringLiteral("ERROR"),
                                Icono::Error, S("¿Desea Eliminarlo?")}) == Boton::Si;
}

bool clsPesadas::pInsertaPesadaMasiva(const QVector<clsPesadas>& coleccion, IPreguntas& preguntas, clsAvisos& avisos) {
    const auto falla = [&avisos] {
        avisos.pAnade(S("Se Produjo un error en la Insercion de Pesadas"), QStringLiteral("ERROR"), Icono::Error);
        return false;
    };
    // 1. The weighing of those animals and dates already stored, 2. the question, before the
    // unit begins, 3. the rows, all or none.
    QString codigoHallado;
    if (!fPesadaExistente(coleccion, codigoHallado)) return falla();
    // Asked with no unit open, so the file is not locked while the user makes up their mind.
    const bool borrar = fPreguntaPesadaMasiva(codigoHallado, preguntas);
    QString errorCodigo;
    if (fGrabaPesadaMasiva(coleccion, codigoHallado, borrar, errorCodigo)) return true;
    if (!errorCodigo.isEmpty()) {
        pAvisoCodPesada(errorCodigo, avisos);  // the code could not be read: its own error, nothing written
        return false;
    }
    return falla();
}

// Leaves this object as a copy of the last element, or as it was when the list is empty; the
// answer is true in both cases.
bool clsPesadas::fPesadas(const QVector<clsPesadas>& coleccion) {
    if (!coleccion.isEmpty()) *this = coleccion.last();
    return true;
}

// Changes the kilos of weighings already stored, all or none, and leaves their descriptions as
// they are. Either outcome ends in a notice, so the caller need not add one.
bool clsPesadas::pModificaPesadasMasiva(const QVector<clsPesadas>& coleccion, clsAvisos& avisos) {
    clsConexionBD& con = gConFiches();
    bool ok = false;
    int error = 0;
    QString descripcion;
    {
        UnidadTrabajo unidad(con);
        ok = unidad.fValida();
        for (const clsPesadas& e : coleccion) {
            if (!ok) break;
            const QDate fecha = fFecha(e.mFecha);
            const QDate alta = fFecha(e.mFecAlta);
            // Passed over without failing the rest: an unreadable date, or a weighing before the
            // animal's entry, such as one on 04/03/2024 for an entry on 05/03/2024. Without an
            // entry date there is nothing to compare.
            if (!fecha.isValid() || (alta.isValid() && fecha < alta)) continue;
            const QVariantList clave{e.mIdExp, e.mCodAnimal, fecha, T(e.mLote)};
            QVector<QVector<QVariant>> filas;
            long n = 1;
            // The update touches the kilos alone, so the description read after it is still the
            // stored one and can tell whether this is a first weighing.
            ok = con.fEjecuta(S("UPDATE Pesadas SET Kilos = ? WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ? AND Lote = ?"),
                              QVariantList{e.dKilos} + clave) &&
                 con.fDameMatriz(S("SELECT Descripcion FROM Pesadas WHERE IdExp = ? AND CodAnimal = ? AND Fecha = ? "
                                   "AND Lote = ?"),
                                 clave, filas, n) &&
                 (filas.isEmpty() || !fEsPrimera(filas.first().value(0).toString()) ||
                  fActualizaPesoCompra(con, e.mIdExp, e.mCodAnimal, e.dKilos, alta, e.mGuiaAlta));
        }
        // Taken before the unit ends, as undoing it could replace them. If only the confirmation
        // fails, `error` stays 0 and is reported as Desconocido.
        if (!ok) {
            error = con.fUltimoError();
            descripcion = con.fUltimaDescripcion();
        }
        ok = ok && unidad.fConfirma();
    }
    if (!ok) {
        avisos.pAnadeErrorBD(clsErrorBD::fCon(error ? error : ErrorBD::Desconocido, descripcion));
        return false;
    }
    avisos.pAnade(S("El Proceso de PESADAS Termino Satisfactoriamente"), QStringLiteral("CORRECTO"), Icono::Informacion);
    return true;
}

namespace {

// The columns of a weighing a transfer copies, their kinds and the key.
const QStringList& fColumnasTraspaso() {
    // In the table's own order, because the copy of one animal inserts by position without naming
    // the columns.
    static const QStringList c{S("IdExp"), S("CodAnimal"), S("Fecha"), S("Kilos"), S("Descripcion"), S("Cod"), S("Lote")};
    return c;
}
// One letter for each column above, in step with it: the F falls on Fecha and the D on Kilos.
const char* const kTiposTraspaso = "TTFDTTT";
// Farm, animal, date and pen. Cod is not among them: a copied weighing keeps the code it had, and
// that code plays no part in finding a row already there.
const QList<int> kClaveTraspaso{0, 1, 2, 6};

}  // namespace

// Copies the weighings of the animal and farm held in this object, which have to be set first. A
// failure is told here; when the caller has a transaction open on the destination, undoing it is
// the caller's part.
bool clsPesadas::pTraspasaPesadasExp(clsConexionBD& mConexOr, clsConexionBD& mConexDestino, const QString& mIdExpDestino,
                                     clsAvisos& avisos, bool destinoSinFilas) {
    const bool ok = fTraspasaFilasAnimal(mConexOr, mConexDestino, S("Pesadas"), fColumnasTraspaso(), S(kTiposTraspaso),
                                         kClaveTraspaso, mIdExp, mCodAnimal, mIdExpDestino, destinoSinFilas);
    if (!ok)
        avisos.pAnade(S("Ocurrió un error en el traspaso de Pesadas de una explotación a Otra"), QStringLiteral("Error"),
                      Icono::Aviso, S("Consulte con su Proveedor"));
    return ok;
}

// Gives no notice. After true, the animals missing from `copiados` still have to go through
// pTraspasaPesadasExp one by one.
bool clsPesadas::fTraspasaPesadasDocumento(clsConexionBD& origen, clsConexionBD& destino, const QString& idExp,
                                           const QStringList& animales, const QString& idExpDestino,
                                           QSet<QString>& copiados) {
    return fTraspasaFilasDocumento(origen, destino, S("Pesadas"), fColumnasTraspaso(), S(kTiposTraspaso), kClaveTraspaso,
                                   idExp, animales, idExpDestino, copiados);
}
