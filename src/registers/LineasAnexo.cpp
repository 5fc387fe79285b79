/*
 * Stores the lines of a document by deleting what its key finds and inserting the new list in
 * order. Both overloads of fReemplazaLineasAnexo end in the one that takes variants, which checks
 * names, deletes and then inserts line by line. Results travel as a bool, and the error details
 * stay on the connection until fFallaAnexo or pFallaUnidadAnexo copies them, so call those before
 * using the connection again.
 */
#include "registers/LineasAnexo.h"

#include <QRegularExpression>

#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Names are joined into the SQL because they cannot be bound, so letters, digits and underscores
// are all they may hold.
bool fEsIdentificador(const QString& nombre) {
    static const QRegularExpression re(S("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nombre).hasMatch();
}

QString fCondicion(const clsClaveLineasAnexo& clave, QVariantList& valores) {
    // The values stand in the order of the marks below; change both together.
    valores = {clave.numProvi, clave.fechBaj, clave.idExp};
    return S(" WHERE NumProvi = ? AND FechBaj = ? AND IdExp = ?");
}

}  // namespace

bool fFallaAnexo(clsConexionBD& con, clsErrorAnexo& error) {
    error.numero = con.fUltimoError();
    error.descripcion = con.fUltimaDescripcion();
    // A failure is never reported with number 0, which clsErrorAnexo starts with.
    if (error.numero == 0) error.numero = -1;
    return false;
}

void pFallaUnidadAnexo(clsConexionBD& con, clsErrorAnexo& error) {
    fFallaAnexo(con, error);
    // The -1 set just above means the connection had no error of its own.
    if (error.numero == -1) error.numero = 3260;
}

bool fPrimeraFilaAnexo(clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<QVariant>& fila,
                       bool& hay, clsErrorAnexo& error) {
    // fFallaAnexo returns false, so the expression notes the error and gives the result at once.
    return con.fPrimeraFila(sql, valores, fila, hay) || fFallaAnexo(con, error);
}

bool fPrimeraFilaAnexo(clsConexionBD& con, const QStringList& columnas, const QString& resto,
                       const QVariantList& valores, QHash<QString, QString>& textos, bool& hay, clsErrorAnexo& error) {
    textos.clear();
    QVector<QVariant> f;
    const QString sql = QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + resto;
    if (!fPrimeraFilaAnexo(con, sql, valores, f, hay, error)) return false;
    // f is read just when there is a row. A null column gets no entry in textos, so it can be told
    // from an empty text with contains().
    for (int c = 0; hay && c < columnas.size(); ++c)
        if (!f[c].isNull()) textos.insert(columnas[c], f[c].toString().trimmed());
    return true;
}

// Padding with zeros makes text order match line order: 12 gives "0012", up to 9999.
QString fContHist(int posicion) { return QStringLiteral("%1").arg(posicion, 4, 10, QLatin1Char('0')); }

bool fBorraLineasAnexo(clsConexionBD& con, const QString& tabla, const clsClaveLineasAnexo& clave) {
    if (!fEsIdentificador(tabla)) return false;
    QVariantList valores;
    const QString donde = fCondicion(clave, valores);
    return con.fEjecuta(S("DELETE FROM ") + tabla + donde, valores);
}

bool fReemplazaLineasAnexo(clsConexionBD& con, const QString& tabla, const clsClaveLineasAnexo& clave,
                           const QStringList& columnas, const QVector<QStringList>& lineas) {
    QVector<QVariantList> valores;
    valores.reserve(lineas.size());
    for (const QStringList& l : lineas) {
        QVariantList v;
        for (int c = 0; c < columnas.size(); ++c) v << l.value(c);
        valores << v;
    }
    return fReemplazaLineasAnexo(con, tabla, clave, columnas, valores);
}

bool fReemplazaLineasAnexo(clsConexionBD& con, const QString& tabla, const clsClaveLineasAnexo& clave,
                           const QStringList& columnas, const QVector<QVariantList>& lineas) {
    if (!fEsIdentificador(tabla)) return false;
    // Checked before the delete, so a bad column name leaves the stored lines as they were.
    for (const QString& c : columnas)
        if (!fEsIdentificador(c)) return false;
    if (!fBorraLineasAnexo(con, tabla, clave)) return false;
    if (lineas.isEmpty()) return true;
    // Five marks more than the columns, for NumProvi, FechBaj, ContHist, Anio and IdExp: three
    // columns make eight marks.
    QStringList marcas(columnas.size() + 5, S("?"));
    const QString insercion = S("INSERT INTO ") + tabla + S(" (NumProvi, FechBaj, ContHist, Anio, ") +
                              (columnas.isEmpty() ? QString() : columnas.join(S(", ")) + S(", ")) + S("IdExp) VALUES (") +
                              marcas.join(S(", ")) + S(")");
    for (int i = 0; i < lineas.size(); ++i) {
        // Same order as the column list of the insert, with IdExp last.
        QVariantList valores{clave.numProvi, clave.fechBaj, fContHist(i), clave.anio};
        for (int c = 0; c < columnas.size(); ++c) valores << lineas[i].value(c);
        valores << clave.idExp;
        if (!con.fSentencia(insercion, valores)) return false;
    }
    return true;
}
