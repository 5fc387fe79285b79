#include "schema/NombresColumnas.h"

#include <QRegularExpression>

#include "platform/clsConexionBD.h"
#include "schema/Esquema.h"

namespace {

// The words of a text that may name a column or a table, in order (quoted texts left out).
QStringList fPalabras(const QString& texto) {
    static const QRegularExpression palabra(QStringLiteral("'(?:[^']|'')*'|[A-Za-z_][A-Za-z0-9_]*"));
    QStringList r;
    for (auto it = palabra.globalMatch(texto); it.hasNext();) {
        const QString p = it.next().captured(0);
        if (!p.startsWith(QLatin1Char('\''))) r << p;
    }
    return r;
}

// The select list of a query (between its first SELECT and the FROM at its own depth) and the
// rest of it.
void pPartes(const QString& consulta, QString& lista, QString& resto) {
    static const QRegularExpression seleccion(QStringLiteral("\\bselect\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression desde(QStringLiteral("\\bfrom\\b"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch s = seleccion.match(consulta);
    const int inicio = s.hasMatch() ? s.capturedEnd() : 0;
    int nivel = 0;
    for (int i = inicio; i < consulta.size(); ++i) {
        const QChar c = consulta.at(i);
        if (c == QLatin1Char('(')) ++nivel;
        else if (c == QLatin1Char(')')) --nivel;
        else if (nivel == 0 && (c == QLatin1Char('f') || c == QLatin1Char('F'))) {
            const QRegularExpressionMatch d = desde.match(consulta, i, QRegularExpression::NormalMatch,
                                                          QRegularExpression::AnchorAtOffsetMatchOption);
            if (d.hasMatch() && (i == 0 || !consulta.at(i - 1).isLetterOrNumber())) {
                lista = consulta.mid(inicio, i - inicio);
                resto = consulta.mid(i);
                return;
            }
        }
    }
    lista = consulta.mid(inicio);
    resto.clear();
}

}  // namespace

QStringList fNombresColumnas(const clsConexionBD& con, const QString& consulta, const QStringList& nombres) {
    if (con.fMotor() != MotorBD::PostgreSQL) return nombres;
    QString lista, resto;
    pPartes(consulta, lista, resto);
    const QStringList escritos = fPalabras(lista);
    QStringList alias;
    for (int i = 1; i < escritos.size(); ++i)
        if (escritos[i - 1].compare(QLatin1String("as"), Qt::CaseInsensitive) == 0) alias << escritos[i];
    QVector<const clsTablaDecl*> tablas;
    for (const QString& p : fPalabras(resto))
        if (const clsTablaDecl* t = fTablaDeclarada(p); t && !tablas.contains(t)) tablas << t;
    auto escrito = [](const QStringList& palabras, const QString& n) {
        for (const QString& p : palabras)
            if (p.compare(n, Qt::CaseInsensitive) == 0) return p;
        return QString();
    };
    QStringList r;
    r.reserve(nombres.size());
    for (const QString& n : nombres) {
        // an alias as written; a column of the query's tables as declared; else a name the
        // select list writes, as written
        QString nombre = escrito(alias, n);
        for (const clsTablaDecl* t : std::as_const(tablas)) {
            if (!nombre.isEmpty()) break;
            if (const clsColumnaDecl* c = t->fColumna(n)) nombre = c->nombre;
        }
        if (nombre.isEmpty()) nombre = escrito(escritos, n);
        r << (nombre.isEmpty() ? n : nombre);
    }
    return r;
}
