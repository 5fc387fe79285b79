/*
 * Reads the text of a report formula into a tree of nodes, then either evaluates the tree or
 * compiles it into an SQL condition with bound values. fAnaliza runs Lector, which cuts the text
 * into symbols, and then Analizador, a recursive-descent parser that builds the nodes. fEvalua
 * walks the tree with the context's fields, parameters and formulas; Compilador writes SQL and
 * calls fEvalua for the parts that depend on no field. Errors travel as a text, where empty means
 * success. Chains of and, or, +, - and & are kept flat in the tree and cut into shallow groups in
 * the SQL, so that their length does not become depth.
 */
#include "platform/report/clsFormulaInforme.h"

#include "platform/DialectoSQL.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace {

// One symbol of the text. `posicion` counts from 1 and serves the error messages. A successful
// reading ends with one Fin symbol, which the parser never steps past, so its index stays within
// the vector.
struct Simbolo {
    enum Clase { Fin, Numero, Texto, Campo, Parametro, Formula, Nombre, Operador } clase = Fin;
    QString texto;   // operator, name, text literal; for Campo "tabla" and in texto2 the field
    QString texto2;
    double numero = 0;
    int posicion = 0;
};

}  // namespace
// moved as bytes when the symbols' vector grows
Q_DECLARE_TYPEINFO(Simbolo, Q_RELOCATABLE_TYPE);
namespace {

bool fEsLetraNombre(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Names of tables and fields that may appear in SQL text.
bool fNombreSQLValido(const QString& s) {
    // Narrower than fEsLetraNombre: a name with an accented letter can be read and evaluated, but
    // not compiled, because table and field names are written into the SQL as they stand instead
    // of being bound.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// The operators, each text made once and shared by every symbol that holds it.
const QString& fOperador(QChar c) {
    static const QString operadores = QStringLiteral("=<>+-*/&()[],");
    // `unos` follows the order of `operadores`, so the position of a character in one is its index
    // in the other.
    static const QVector<QString> unos = [] {
        QVector<QString> r;
        for (QChar o : operadores) r << QString(o);
        return r;
    }();
    static const QString nada;
    const qsizetype i = operadores.indexOf(c);
    return i < 0 ? nada : unos[i];
}

// One pass over the characters of the text: every symbol read where it stands, no copy of the
// rest of the text.
class Lector {
public:
    explicit Lector(const QString& t) : m_t(t) {}

    // Fills `salida` and returns true once the Fin symbol is in place. On an error it returns
    // false and the symbols read so far are of no use.
    bool fLee(QVector<Simbolo>& salida, QString& error) {
        const QChar* t = m_t.constData();
        const int n = int(m_t.size());
        // A guess of one symbol for every three characters, held to 65536 so that a huge text does
        // not claim memory at once: 300 characters reserve 102 places. The vector still grows when
        // the guess is short.
        salida.reserve(qMin(n / 3, 1 << 16) + 2);
        int i = 0;
        while (true) {
            while (i < n && t[i].isSpace()) ++i;
            // A comment runs to the end of its line; the loop then starts again, as blanks or
            // another comment may follow.
            if (i + 1 < n && t[i] == QLatin1Char('/') && t[i + 1] == QLatin1Char('/')) {
                while (i < n && t[i] != QLatin1Char('\n')) ++i;
                continue;
            }
            // The symbol is made in its place and filled afterwards. The reference holds because
            // nothing else is added before the next turn. At the end of the text it stays as made,
            // which is the Fin symbol.
            Simbolo& s = salida.emplace_back();
            s.posicion = i + 1;
            if (i >= n) return true;
            const QChar c = t[i];
            if (c == QLatin1Char('{')) {
                const int fin = int(m_t.indexOf(QLatin1Char('}'), i));
                if (fin < 0) { error = fError(i, QStringLiteral("falta la llave de cierre")); return false; }
                const QString dentro = m_t.mid(i + 1, fin - i - 1).trimmed();
                // {?name} is a parameter and {@name} a formula. Their names may hold blanks and
                // other signs, since they are only looked up and never written into SQL.
                if (dentro.startsWith(QLatin1Char('?')) || dentro.startsWith(QLatin1Char('@'))) {
                    s.clase = dentro.startsWith(QLatin1Char('?')) ? Simbolo::Parametro : Simbolo::Formula;
                    s.texto = dentro.mid(1).trimmed();
                    if (s.texto.isEmpty()) { error = fError(i, QStringLiteral("nombre vacío")); return false; }
                } else {
                    // Cut at the first dot: {Clientes.Nombre} gives the table Clientes and the
                    // field Nombre. A second dot would stay in the field part, where fSoloNombre
                    // refuses it.
                    const int punto = int(dentro.indexOf(QLatin1Char('.')));
                    s.clase = Simbolo::Campo;
                    s.texto = punto < 0 ? QString() : dentro.left(punto).trimmed();
                    s.texto2 = punto < 0 ? QString() : dentro.mid(punto + 1).trimmed();
                    if (s.texto.isEmpty() || s.texto2.isEmpty() || !fSoloNombre(s.texto) || !fSoloNombre(s.texto2)) {
                        error = fError(i, QStringLiteral("campo no válido {%1}").arg(dentro));
                        return false;
                    }
                }
                i = fin + 1;
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                // the runs between doubled quotes taken whole; an empty text stays a null one
                QString v;
                // `desde` is the first character not yet copied into `v`. In 'O''Brien' the
                // doubled quote copies "O'" and moves `desde` to the B; the closing quote then
                // leaves "Brien" to be added. Only the quote that opened the text closes it, so
                // "it's" needs no doubling.
                int j = i + 1, desde = j;
                bool cerrado = false;
                while (j < n) {
                    if (t[j] == c) {
                        if (j + 1 < n && t[j + 1] == c) {
                            // The length takes in the first quote of the pair, and the jump of two
                            // below leaves the second out.
                            v.append(t + desde, j + 1 - desde);
                            j += 2;
                            desde = j;
                            continue;
                        }
                        cerrado = true;
                        break;
                    }
                    ++j;
                }
                if (!cerrado) { error = fError(i, QStringLiteral("texto sin cerrar")); return false; }
                // a text without doubled quotes made at its size at once
                if (j > desde) {
                    if (v.isNull()) v = QString(t + desde, j - desde);
                    else v.append(t + desde, j - desde);
                }
                s.clase = Simbolo::Texto;
                s.texto = std::move(v);
                i = j + 1;
            } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && t[i + 1].isDigit())) {
                // Digits and dots are taken together and the conversion judges them, so 1.2.3 is
                // refused as one number. A sign is never part of it: minus is an operator that the
                // parser applies.
                int j = i;
                while (j < n && (t[j].isDigit() || t[j] == QLatin1Char('.'))) ++j;
                bool ok = false;
                s.numero = QStringView(t + i, j - i).toDouble(&ok);
                if (!ok) { error = fError(i, QStringLiteral("número no válido")); return false; }
                s.clase = Simbolo::Numero;
                i = j;
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                int j = i;
                while (j < n && fEsLetraNombre(t[j])) ++j;
                s.clase = Simbolo::Nombre;
                // Names are lowered here once, so that the parser and the evaluator can compare
                // keywords and functions without minding case.
                s.texto = QString(t + i, j - i).toLower();
                i = j;
            } else {
                // The pairs are tried before the single characters; otherwise <= would be read as
                // two operators, < and =.
                const QChar d = i + 1 < n ? t[i + 1] : QChar();
                if (c == QLatin1Char('<') && d == QLatin1Char('>')) {
                    static const QString distinto = QStringLiteral("<>");
                    s.texto = distinto;
                    i += 2;
                } else if (c == QLatin1Char('<') && d == QLatin1Char('=')) {
                    static const QString menorIgual = QStringLiteral("<=");
                    s.texto = menorIgual;
                    i += 2;
                } else if (c == QLatin1Char('>') && d == QLatin1Char('=')) {
                    static const QString mayorIgual = QStringLiteral(">=");
                    s.texto = mayorIgual;
                    i += 2;
                } else if (const QString& o = fOperador(c); !o.isEmpty()) {
                    s.texto = o;
                    ++i;
                } else {
                    error = fError(i, QStringLiteral("carácter no esperado '%1'").arg(c));
                    return false;
                }
                s.clase = Simbolo::Operador;
            }
        }
    }

    // `i` counts from 0, and the message shows it from 1.
    QString fError(int i, const QString& que) const {
        return QStringLiteral("Fórmula no válida (posición %1): %2").arg(i + 1).arg(que);
    }

private:
    // An empty name passes this test; the caller checks for that beforehand.
    static bool fSoloNombre(const QString& s) {
        for (QChar c : s)
            if (!fEsLetraNombre(c)) return false;
        return true;
    }
    const QString m_t;
};

// Builds the tree with one method for each level of precedence, from the loosest: If, or, and,
// not, comparison, the sums and &, the products, the sign, and the single value. Each method
// starts at the current symbol and leaves `m_i` on the first one it did not use. A null result
// means that the error is already recorded, and the callers hand it up at once.
class Analizador {
public:
    Analizador(QVector<Simbolo>& s, Lector& lector) : m_s(s), m_lector(lector) {}

    PNodoFormula fFormula(QString& error) {
        PNodoFormula n = fExpresion();
        // An expression may be complete while symbols remain, as in "1 2"; that is an error, not a
        // shorter formula.
        if (n && m_s[m_i].clase != Simbolo::Fin) fFalla(QStringLiteral("sobra texto al final"));
        if (!m_error.isEmpty()) { error = m_error; return nullptr; }
        return n;
    }

private:
    const Simbolo& fActual() const { return m_s[m_i]; }
    // `t` is `palabra`, character by character (the symbols' texts are short)
    static bool fIgual(const QString& t, const char* palabra) {
        const QChar* c = t.constData();
        const qsizetype n = t.size();
        qsizetype i = 0;
        for (; i < n && palabra[i]; ++i)
            if (c[i].unicode() != char16_t(uchar(palabra[i]))) return false;
        return i == n && !palabra[i];
    }
    bool fEsNombre(const char* palabra) const {
        return fActual().clase == Simbolo::Nombre && fIgual(fActual().texto, palabra);
    }
    bool fEsOp(const char* op) const { return fActual().clase == Simbolo::Operador && fIgual(fActual().texto, op); }
    void fFalla(const QString& que) {
        // Only the first error is kept, as it is the one nearest the cause. One is taken from the
        // position because fError adds it back.
        if (m_error.isEmpty()) m_error = m_lector.fError(fActual().posicion - 1, que);
    }
    bool fEspera(const char* op) {
        if (fEsOp(op)) { ++m_i; return true; }
        fFalla(QStringLiteral("se esperaba '%1'").arg(QLatin1String(op)));
        return false;
    }
    static PNodoFormula fBinario(const QString& op, PNodoFormula a, PNodoFormula b) {
        auto n = std::make_shared<NodoFormula>();
        n->tipo = NodoFormula::Binario;
        n->op = op;
        n->hijos.reserve(2);
        n->hijos.append(std::move(a));
        n->hijos.append(std::move(b));
        return n;
    }

    // One more level of nesting; false (with the error) past the limit.
    bool fEntra() {
        // Bounds the parser's recursion. The ways out through an error leave the count raised,
        // which does no harm: a null result ends the whole parse.
        if (++m_profundidad > clsFormulaInforme::kAnidamientoMaximo) {
            fFalla(QStringLiteral("fórmula demasiado anidada"));
            return false;
        }
        return true;
    }
    // A chain of one operator: one node with every operand, however long the chain.
    static PNodoFormula fCadena(const QString& op, QVector<PNodoFormula>& partes) {
        // An expression without the operator passes through as it is, so the levels of precedence
        // add no nodes of their own.
        if (partes.size() == 1) return partes.first();
        auto n = std::make_shared<NodoFormula>();
        n->tipo = NodoFormula::Binario;
        n->op = op;
        n->hijos = std::move(partes);
        return n;
    }

    // The way in for a whole formula, an argument, a parenthesis and the parts of an If. An If is
    // recognised only here, so inside a sum or a comparison it has to stand in parentheses.
    PNodoFormula fExpresion() {
        if (!fEntra()) return nullptr;
        PNodoFormula r;
        if (fEsNombre("if")) {
            ++m_i;
            PNodoFormula c = fExpresion();
            if (!c) return nullptr;
            if (!fEsNombre("then")) { fFalla(QStringLiteral("se esperaba Then")); return nullptr; }
            ++m_i;
            PNodoFormula a = fExpresion();
            if (!a) return nullptr;
            PNodoFormula b;
            if (fEsNombre("else")) {
                ++m_i;
                b = fExpresion();
                if (!b) return nullptr;
            } else {
                // Without an Else the third branch is a node with no value in it, so the If yields
                // null there and the node has three children in either case.
                b = std::make_shared<NodoFormula>();
            }
            r = std::make_shared<NodoFormula>();
            r->tipo = NodoFormula::Si;
            r->hijos = {c, a, b};
        } else {
            r = fO();
        }
        --m_profundidad;
        return r;
    }
    // The operands that `operando` reads, joined by the word `palabra` ("or", "and").
    PNodoFormula fCadenaDe(const char* palabra, PNodoFormula (Analizador::*operando)()) {
        PNodoFormula a = (this->*operando)();
        if (!a) return nullptr;
        QVector<PNodoFormula> partes{a};
        // "a or b or c" ends as one node with three operands, not as two nested ones; the
        // evaluator and fCadena of the compiler walk them in a loop.
        while (fEsNombre(palabra)) {
            ++m_i;
            PNodoFormula b = (this->*operando)();
            if (!b) return nullptr;
            partes.append(b);
        }
        return fCadena(QString::fromLatin1(palabra), partes);
    }
    PNodoFormula fO() { return fCadenaDe("or", &Analizador::fY); }
    PNodoFormula fY() { return fCadenaDe("and", &Analizador::fNo); }
    // A prefix operator ("not", "-") at the current symbol: its operand, read one level deeper by
    // `operando`, under a node of `tipo`.
    PNodoFormula fPrefijo(NodoFormula::Tipo tipo, PNodoFormula (Analizador::*operando)()) {
        ++m_i;
        // A run such as "not not not a" recurses without going through fExpresion, so each prefix
        // has to count as a level here.
        if (!fEntra()) return nullptr;
        PNodoFormula a = (this->*operando)();
        --m_profundidad;
        if (!a) return nullptr;
        auto n = std::make_shared<NodoFormula>();
        n->tipo = tipo;
        n->hijos = {a};
        return n;
    }
    PNodoFormula fNo() {
        // The operand is read at this same level, so "not a = b" negates the comparison and not
        // just a.
        if (fEsNombre("not")) return fPrefijo(NodoFormula::Negacion, &Analizador::fNo);
        return fComparacion();
    }
    PNodoFormula fComparacion() {
        PNodoFormula a = fSuma();
        if (!a) return nullptr;
        static const QStringList ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                        QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
        // One comparison at most is taken: in "a = b = c" the second = is left over and ends in an
        // error instead of comparing a truth value with c.
        if (fActual().clase == Simbolo::Operador && ops.contains(fActual().texto)) {
            const QString op = fActual().texto;
            ++m_i;
            PNodoFormula b = fSuma();
            if (!b) return nullptr;
            return fBinario(op, a, b);
        }
        bool niega = false;
        // Looks one symbol ahead: the `not` belongs to the comparison only when like or in comes
        // next. "a not in [1, 2]" becomes a negation over the plain in.
        if (fEsNombre("not") && m_i + 1 < m_s.size() && m_s[m_i + 1].clase == Simbolo::Nombre &&
            (m_s[m_i + 1].texto == QLatin1String("like") || m_s[m_i + 1].texto == QLatin1String("in"))) {
            niega = true;
            ++m_i;
        }
        PNodoFormula r;
        if (fEsNombre("like") || fEsNombre("startswith")) {
            // Which word it was has to be noted before stepping past it.
            const bool empieza = fEsNombre("startswith");
            ++m_i;
            PNodoFormula b = fSuma();
            if (!b) return nullptr;
            r = fBinario(empieza ? QStringLiteral("startswith") : QStringLiteral("like"), a, b);
        } else if (fEsNombre("in")) {
            ++m_i;
            PNodoFormula b = fConjunto();
            if (!b) return nullptr;
            r = fBinario(QStringLiteral("in"), a, b);
        } else {
            return a;
        }
        if (niega) {
            auto n = std::make_shared<NodoFormula>();
            n->tipo = NodoFormula::Negacion;
            n->hijos = {r};
            r = n;
        }
        return r;
    }
    // [a, b, c]  [a To b]  (a To b)
    PNodoFormula fConjunto() {
        const bool corchete = fEsOp("[");
        if (!corchete && !fEsOp("(")) { fFalla(QStringLiteral("se esperaba '[' o '(' tras In")); return nullptr; }
        ++m_i;
        auto n = std::make_shared<NodoFormula>();
        n->tipo = NodoFormula::Lista;
        PNodoFormula a = fSuma();
        if (!a) return nullptr;
        n->hijos.append(a);
        if (fEsNombre("to")) {
            ++m_i;
            PNodoFormula b = fSuma();
            if (!b) return nullptr;
            n->tipo = NodoFormula::Rango;
            n->hijos.append(b);
        } else {
            while (fEsOp(",")) {
                ++m_i;
                PNodoFormula b = fSuma();
                if (!b) return nullptr;
                n->hijos.append(b);
            }
        }
        if (!fEspera(corchete ? "]" : ")")) return nullptr;
        return n;
    }
    bool fEsOpSuma() const {
        const Simbolo& s = fActual();
        if (s.clase != Simbolo::Operador || s.texto.size() != 1) return false;
        const char16_t c = s.texto.front().unicode();
        return c == u'+' || c == u'-' || c == u'&';
    }
    // A literal standing alone as the operand of a chain (no * or / follows it): its value taken
    // and the symbol passed, with no node made for it.
    bool fLiteralSuelto(QVariant& valor) {
        const Simbolo& s = fActual();
        // The Fin symbol has nothing after it, so the index is held to the last symbol. In "a + 2
        // * 3" the 2 is followed by a product sign and is left for fProducto; taken alone here, it
        // would be added before it was multiplied.
        const Simbolo& siguiente = m_s[qMin(m_i + 1, int(m_s.size()) - 1)];
        if (siguiente.clase == Simbolo::Operador && (fIgual(siguiente.texto, "*") || fIgual(siguiente.texto, "/")))
            return false;
        // The text is moved, not copied, as the parser does not come back to a symbol it has
        // passed.
        if (s.clase == Simbolo::Texto) valor = std::move(m_s[m_i].texto);
        else if (s.clase == Simbolo::Numero) valor = s.numero;
        else if (s.clase == Simbolo::Nombre && (fIgual(s.texto, "true") || fIgual(s.texto, "false")))
            valor = fIgual(s.texto, "true");
        else return false;
        ++m_i;
        return true;
    }
    // An operand of a chain: a constant is kept as its value.
    static void pAnadeOperando(NodoFormula& serie, char op, PNodoFormula operando) {
        serie.ops.append(op);
        if (operando->tipo == NodoFormula::Constante) {
            serie.literales.append(std::move(operando->valor));
            serie.hijos.append(nullptr);
        } else {
            serie.literales.append(QVariant());
            serie.hijos.append(std::move(operando));
        }
    }
    // a + b - c & d ...: two operands make a Binario, a longer chain one Serie.
    PNodoFormula fSuma() {
        PNodoFormula a = fProducto();
        if (!a) return nullptr;
        if (!fEsOpSuma()) return a;
        const QString op1 = fActual().texto;
        ++m_i;
        PNodoFormula b = fProducto();
        if (!b) return nullptr;
        if (!fEsOpSuma()) return fBinario(op1, std::move(a), std::move(b));
        auto n = std::make_shared<NodoFormula>();
        // "a + 1 - b" is kept as the operators 0, + and -, the children a, null and b, and the
        // literals none, 1 and none. The first operator is a filler that is not read, as the walks
        // over the chain start from index 1. Nested nodes would make the recursion as deep as the
        // chain is long.
        n->tipo = NodoFormula::Serie;
        pAnadeOperando(*n, 0, std::move(a));
        pAnadeOperando(*n, op1.front().toLatin1(), std::move(b));
        while (fEsOpSuma()) {
            const char op = fActual().texto.front().toLatin1();
            ++m_i;
            QVariant literal;
            if (fLiteralSuelto(literal)) {
                n->ops.append(op);
                n->literales.append(std::move(literal));
                n->hijos.append(nullptr);
                continue;
            }
            PNodoFormula c = fProducto();
            if (!c) return nullptr;
            pAnadeOperando(*n, op, std::move(c));
        }
        return n;
    }
    PNodoFormula fProducto() {
        PNodoFormula a = fUnario();
        // Products group from the left: 12 / 3 * 2 is read as (12 / 3) * 2 and gives 8.
        while (a && (fEsOp("*") || fEsOp("/"))) {
            const QString op = fActual().texto;
            ++m_i;
            PNodoFormula b = fUnario();
            if (!b) return nullptr;
            a = fBinario(op, a, b);
        }
        return a;
    }
    PNodoFormula fUnario() {
        // The minus takes only the unary operand after it, so -a * b is read as (-a) * b.
        if (fEsOp("-")) return fPrefijo(NodoFormula::Menos, &Analizador::fUnario);
        // A plus sign makes no node, since it changes nothing, but it still counts as a level of
        // nesting because it recurses.
        if (fEsOp("+")) {
            ++m_i;
            if (!fEntra()) return nullptr;
            PNodoFormula a = fUnario();
            --m_profundidad;
            return a;
        }
        return fPrimario();
    }
    PNodoFormula fPrimario() {
        const Simbolo& s = fActual();
        // The node is left as made for the literals, which only set `valor`; the other cases set
        // `tipo` as well.
        auto n = std::make_shared<NodoFormula>();
        switch (s.clase) {
        case Simbolo::Numero:
            ++m_i;
            n->valor = s.numero;
            return n;
        case Simbolo::Texto:
            ++m_i;
            n->valor = s.texto;
            return n;
        case Simbolo::Campo:
            ++m_i;
            n->tipo = NodoFormula::Campo;
            n->tabla = s.texto;
            n->campo = s.texto2;
            return n;
        case Simbolo::Parametro:
            ++m_i;
            n->tipo = NodoFormula::Parametro;
            n->nombre = s.texto;
            return n;
        case Simbolo::Formula:
            ++m_i;
            n->tipo = NodoFormula::Formula;
            n->nombre = s.texto;
            return n;
        case Simbolo::Nombre: {
            if (s.texto == QLatin1String("true") || s.texto == QLatin1String("false")) {
                ++m_i;
                n->valor = (s.texto == QLatin1String("true"));
                return n;
            }
            // A keyword where a value should be, as in "a = and b", gets a message about the value
            // that is lacking instead of one about an unknown name.
            static const QStringList reservadas = {
                QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("not"), QStringLiteral("like"),
                QStringLiteral("in"), QStringLiteral("to"), QStringLiteral("then"), QStringLiteral("else"),
                QStringLiteral("if")};
            if (reservadas.contains(s.texto)) {
                fFalla(QStringLiteral("falta un valor antes de '%1'").arg(s.texto));
                return nullptr;
            }
            ++m_i;
            // The parentheses are optional for this name alone. Written with them it goes on to
            // the general path, where the table allows it no arguments.
            if (s.texto == QLatin1String("currentdate") && !fEsOp("(")) {
                // today's date, a name without arguments
                n->tipo = NodoFormula::Funcion;
                n->nombre = s.texto;
                return n;
            }
            if (!fEsOp("(")) { fFalla(QStringLiteral("nombre desconocido '%1'").arg(s.texto)); return nullptr; }
            ++m_i;
            n->tipo = NodoFormula::Funcion;
            n->nombre = s.texto;
            // An empty pair of parentheses is let through here; whether the function accepts it is
            // for fFuncionConocida to tell.
            if (!fEsOp(")")) {
                while (true) {
                    PNodoFormula a = fExpresion();
                    if (!a) return nullptr;
                    n->hijos.append(a);
                    if (fEsOp(",")) { ++m_i; continue; }
                    break;
                }
            }
            if (!fEspera(")")) return nullptr;
            if (!fFuncionConocida(n)) return nullptr;
            return n;
        }
        case Simbolo::Operador:
            if (s.texto == QLatin1String("(")) {
                ++m_i;
                PNodoFormula a = fExpresion();
                if (!a) return nullptr;
                if (!fEspera(")")) return nullptr;
                return a;
            }
            fFalla(QStringLiteral("falta un valor antes de '%1'").arg(s.texto));
            return nullptr;
        case Simbolo::Fin:
            fFalla(QStringLiteral("la fórmula termina antes de tiempo"));
            return nullptr;
        }
        return nullptr;
    }
    // Checks the name and the number of arguments against one table. fEvalua indexes the arguments
    // without checking, relying on these limits. A function added here also needs its branch in
    // fEvalua, which gives null for a name it does not treat, and one in fFuncion if it is to run
    // over fields in SQL.
    bool fFuncionConocida(const PNodoFormula& n) {
        struct Aridad { const char* nombre; int min, max; };
        static const Aridad funciones[] = {
            {"date", 1, 3}, {"datetime", 1, 6}, {"cdate", 1, 3}, {"right", 2, 2}, {"left", 2, 2},
            {"mid", 2, 3}, {"trim", 1, 1}, {"uppercase", 1, 1}, {"ucase", 1, 1}, {"lowercase", 1, 1},
            {"lcase", 1, 1}, {"length", 1, 1}, {"len", 1, 1}, {"year", 1, 1}, {"month", 1, 1},
            {"day", 1, 1}, {"isnull", 1, 1}, {"totext", 1, 2}, {"cstr", 1, 2}, {"round", 1, 2},
            {"abs", 1, 1}, {"tonumber", 1, 1}, {"val", 1, 1}, {"cdbl", 1, 1}, {"iif", 3, 3},
            {"meses", 2, 2}, {"currentdate", 0, 0}};
        for (const auto& f : funciones) {
            if (n->nombre == QLatin1String(f.nombre)) {
                const int k = n->hijos.size();
                if (k < f.min || k > f.max) {
                    fFalla(QStringLiteral("número de argumentos incorrecto en %1").arg(n->nombre));
                    return false;
                }
                // The limits of the table cannot leave a gap, so two arguments are refused apart:
                // date takes one value to convert, or a year, a month and a day.
                if (n->nombre == QLatin1String("date") && k == 2) {
                    fFalla(QStringLiteral("número de argumentos incorrecto en date"));
                    return false;
                }
                return true;
            }
        }
        fFalla(QStringLiteral("función desconocida '%1'").arg(n->nombre));
        return false;
    }

    QVector<Simbolo>& m_s;  // a literal's text is moved out of its symbol once read
    Lector& m_lector;
    int m_i = 0;
    int m_profundidad = 0;
    QString m_error;
};

// True counts as -1, the same value the compiled SQL uses. A null, or a text that is no number,
// counts as 0.
double fNumero(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    return v.toDouble();
}

QString fTexto(const QVariant& v) {
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // 12.0 reads "12" and 12.5 reads "12.50". The bound of 1e15 keeps whole values within what
        // a double holds exactly and qint64 can take; larger ones are written with two decimals.
        if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d, 'f', 2);
    }
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The time of day is left out of the text, so joining a moment to a text shows just its date.
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

// Gives a moment from a date, a date with time or a text, and an invalid one when nothing fits, so
// callers test isValid.
QDateTime fFechaDe(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy"}) {
        // The text is cut to the length of the format, which lets a tail go by: "05/03/2024
        // 0:00:00" is read by the last format from its first ten characters. The formats with a
        // time stand before the plain date; in the other order the hour would be lost.
        QDateTime d = QDateTime::fromString(s.left(QString::fromLatin1(f).size()), QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return QDateTime();
}

// One argument is a value to convert; more are year, month, day, hour, minute and second, those
// not given counting 0. `conHora` matters only in the first case, where date and cdate set the
// time to midnight.
QVariant fValorFecha(const QVector<QVariant>& a, bool conHora, QString& error) {
    if (a.size() == 1) {
        QDateTime d = fFechaDe(a[0]);
        if (!d.isValid()) { error = QStringLiteral("Fecha no válida en la fórmula"); return {}; }
        if (!conHora) d.setTime(QTime(0, 0));
        return d;
    }
    const int y = int(fNumero(a[0])), m = int(fNumero(a.value(1))), dd = int(fNumero(a.value(2)));
    QDate f(y, m, dd);
    QTime t(a.size() > 3 ? int(fNumero(a[3])) : 0, a.size() > 4 ? int(fNumero(a[4])) : 0,
            a.size() > 5 ? int(fNumero(a[5])) : 0);
    // QDate and QTime do not roll over, so date(2024, 2, 30) is an error and not the first of
    // March.
    if (!f.isValid() || !t.isValid()) {
        error = QStringLiteral("Fecha no válida en la fórmula: %1/%2/%3").arg(dd).arg(m).arg(y);
        return {};
    }
    return QDateTime(f, t);
}

// Whether the value can be worked out before the query runs: no field is reached, even through
// other formulas. Parameters count as constant. `prof` counts the formulas entered, not the depth
// of the tree; past 50, as in a cycle, the answer is false, and the compiler then goes into the
// formula and reports the cycle.
bool fEsConstante(const PNodoFormula& n, const clsContextoFormula& ctx, int prof = 0) {
    if (!n || prof > 50) return false;
    switch (n->tipo) {
    case NodoFormula::Campo: return false;
    case NodoFormula::Formula: {
        PNodoFormula f = ctx.formula ? ctx.formula(n->nombre) : nullptr;
        return f && fEsConstante(f, ctx, prof + 1);
    }
    case NodoFormula::Funcion:
        // isnull goes to the database even when its argument is constant.
        if (n->nombre == QLatin1String("isnull")) return false;
        break;
    default: break;
    }
    // (a literal of a chain has no node)
    for (const auto& h : n->hijos)
        if (h && !fEsConstante(h, ctx, prof)) return false;
    return true;
}

}  // namespace

namespace {
// Shared by the whole program. An invalid date, the initial state, means that the system's date is
// used.
QDate gHoyFijado;
}  // namespace

QDate clsFormulaInforme::fHoy() { return gHoyFijado.isValid() ? gHoyFijado : QDate::currentDate(); }

// An invalid date given here takes the fixed one away again.
void clsFormulaInforme::pFijaHoy(const QDate& hoy) { gHoyFijado = hoy; }

PNodoFormula clsFormulaInforme::fAnaliza(const QString& texto, QString& error) {
    error.clear();
    // A blank text gives a null tree and no error, so callers tell a failure by `error` and not by
    // the null. A text with only a comment is not blank, and fails as a formula that ends too
    // early.
    if (texto.trimmed().isEmpty()) return nullptr;
    Lector lector(texto);
    QVector<Simbolo> simbolos;
    if (!lector.fLee(simbolos, error)) return nullptr;
    Analizador a(simbolos, lector);
    return a.fFormula(error);
}

// Goes by the type and not the content: the text "12" is no number here, and neither is a Bool,
// which the callers that want it test for apart.
bool clsFormulaInforme::fEsNumero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Long:
        return true;
    default: return false;
    }
}

bool clsFormulaInforme::fEsFecha(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

bool clsFormulaInforme::fEsVerdad(const QVariant& v) {
    if (v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (fEsNumero(v)) return v.toDouble() != 0;
    const QString s = v.toString().trimmed();
    // Any text other than a blank one, 0 or false, in any case, is true; the text "no" is
    // therefore true as well.
    return !(s.isEmpty() || s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// Orders two values of any types and gives -1, 0 or 1. The kinds are tried in turn: null, date,
// number, text.
int clsFormulaInforme::fCompara(const QVariant& a, const QVariant& b) {
    // Null comes before each other value and equals another null. The comparison operators discard
    // nulls before they call this, so the rule is felt in the `in` lists and ranges.
    if (a.isNull() || b.isNull()) {
        if (a.isNull() && b.isNull()) return 0;
        return a.isNull() ? -1 : 1;
    }
    // One date is enough to try both as dates, so a date can meet the text "2024-03-05". If the
    // other side is no date, the next kinds are tried.
    if (fEsFecha(a) || fEsFecha(b)) {
        const QDateTime x = fFechaDe(a), y = fFechaDe(b);
        if (x.isValid() && y.isValid()) return x < y ? -1 : (x > y ? 1 : 0);
    }
    const bool na = fEsNumero(a) || a.typeId() == QMetaType::Bool;
    const bool nb = fEsNumero(b) || b.typeId() == QMetaType::Bool;
    // The number 10 against the text "9" compares as numbers and gives 1. Two texts, "10" and "9",
    // have no number between them, fall through to the text comparison and give -1.
    if (na || nb) {
        bool oka = true, okb = true;
        const double x = na ? fNumero(a) : a.toString().toDouble(&oka);
        const double y = nb ? fNumero(b) : b.toString().toDouble(&okb);
        if (oka && okb) return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int c = QString::compare(fTexto(a), fTexto(b), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The pattern has to cover the whole text, without regard to case: "ab*" accepts "ABC" but not
// "xab". Each other character is escaped, so a dot or a parenthesis in the pattern stands for
// itself.
bool clsFormulaInforme::fCumplePatron(const QString& texto, const QString& patron) {
    QString re;
    for (QChar c : patron) {
        if (c == QLatin1Char('*')) re += QStringLiteral(".*");
        else if (c == QLatin1Char('?')) re += QLatin1Char('.');
        else re += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression r(QRegularExpression::anchoredPattern(re),
                               QRegularExpression::CaseInsensitiveOption |
                                   QRegularExpression::DotMatchesEverythingOption);
    return r.match(texto).hasMatch();
}

namespace {

// The value of `a op b` for the comparison and arithmetic operators.
QVariant fOpera(const QString& op, const QVariant& a, const QVariant& b, QString& error) {
    using F = clsFormulaInforme;
    auto fCompara = &F::fCompara;
    auto fCumplePatron = &F::fCumplePatron;
    auto fEsFecha = &F::fEsFecha;
    auto fEsNumero = &F::fEsNumero;
    // A null on either side makes a comparison false, <> included, as a WHERE clause also rejects
    // a comparison with NULL.
    if (op == QLatin1String("=")) return !a.isNull() && !b.isNull() && fCompara(a, b) == 0;
    if (op == QLatin1String("<>")) return !a.isNull() && !b.isNull() && fCompara(a, b) != 0;
    if (op == QLatin1String("<")) return !a.isNull() && !b.isNull() && fCompara(a, b) < 0;
    if (op == QLatin1String("<=")) return !a.isNull() && !b.isNull() && fCompara(a, b) <= 0;
    if (op == QLatin1String(">")) return !a.isNull() && !b.isNull() && fCompara(a, b) > 0;
    if (op == QLatin1String(">=")) return !a.isNull() && !b.isNull() && fCompara(a, b) >= 0;
    if (op == QLatin1String("like")) return !a.isNull() && fCumplePatron(fTexto(a), fTexto(b));
    if (op == QLatin1String("startswith"))
        return !a.isNull() && fTexto(a).startsWith(fTexto(b), Qt::CaseInsensitive);
    if (op == QLatin1String("&")) return fTexto(a) + fTexto(b);
    if (op == QLatin1String("+")) {
        // A number added to a date is a count of days, cut to a whole one.
        if (fEsFecha(a) && fEsNumero(b)) return fFechaDe(a).addDays(qint64(fNumero(b)));
        // One number is enough to add: "5" + 3 gives 8, while "5" + "3" joins them into "53". A
        // text that is no number then counts as 0.
        if (fEsNumero(a) || fEsNumero(b) || a.typeId() == QMetaType::Bool) return fNumero(a) + fNumero(b);
        return fTexto(a) + fTexto(b);
    }
    if (op == QLatin1String("-")) {
        // Whole days between the two calendar dates, whatever their hours: 10/03 less 01/03 gives
        // 9.
        if (fEsFecha(a) && fEsFecha(b)) return double(fFechaDe(b).daysTo(fFechaDe(a)));
        if (fEsFecha(a)) return fFechaDe(a).addDays(-qint64(fNumero(b)));
        return fNumero(a) - fNumero(b);
    }
    if (op == QLatin1String("*")) return fNumero(a) * fNumero(b);
    if (op == QLatin1String("/")) {
        // The error stops the evaluation: the calls that follow return at once when they find it
        // set.
        if (fNumero(b) == 0) { error = QStringLiteral("División por cero en la fórmula"); return {}; }
        return fNumero(a) / fNumero(b);
    }
    return {};
}

}  // namespace

// Evaluates a node by recursion. `error` must come in empty, or the answer is null at once, which
// is also how a failure deep in the tree stops the rest. Once an error is set, the value returned
// means nothing. A null node gives a null value.
QVariant clsFormulaInforme::fEvalua(const PNodoFormula& n, const clsContextoFormula& ctx, QString& error) {
    if (!n) return {};
    if (!error.isEmpty()) return {};
    switch (n->tipo) {
    case NodoFormula::Constante: return n->valor;
    case NodoFormula::Campo: return ctx.campo ? ctx.campo(n->tabla, n->campo) : QVariant();
    case NodoFormula::Parametro: {
        bool ok = false;
        QVariant v = ctx.parametro ? ctx.parametro(n->nombre, ok) : QVariant();
        // The context reports through `ok` whether the parameter exists, so one that exists with a
        // null value is no error.
        if (!ok) error = QStringLiteral("El parámetro {?%1} no existe en el listado").arg(n->nombre);
        return v;
    }
    case NodoFormula::Formula: {
        PNodoFormula f = ctx.formula ? ctx.formula(n->nombre) : nullptr;
        if (!f) {
            error = QStringLiteral("La fórmula {@%1} no existe en el listado").arg(n->nombre);
            return {};
        }
        // the formulas being evaluated, outermost first: one that names itself on the way is a cycle
        thread_local QStringList enCurso;
        const QString clave = n->nombre.toLower();
        if (enCurso.contains(clave)) {
            error = QStringLiteral("La fórmula {@%1} se usa a sí misma").arg(n->nombre);
            return {};
        }
        // The list outlives the call, so each name added must be taken away again. Nothing returns
        // between the two lines, even when the formula fails. Names are lowered, so that {@Total}
        // and {@TOTAL} count as the same formula.
        enCurso.append(clave);
        QVariant v = fEvalua(f, ctx, error);
        enCurso.removeLast();
        return v;
    }
    case NodoFormula::Negacion: return !fEsVerdad(fEvalua(n->hijos[0], ctx, error));
    case NodoFormula::Menos: return -fNumero(fEvalua(n->hijos[0], ctx, error));
    case NodoFormula::Si:
        return fEsVerdad(fEvalua(n->hijos[0], ctx, error)) ? fEvalua(n->hijos[1], ctx, error)
                                                          : fEvalua(n->hijos[2], ctx, error);
    case NodoFormula::Lista:
    // Both kinds give a plain list of values; it is the `in` operator that looks at the node to
    // tell two limits from two members.
    case NodoFormula::Rango: {
        QVariantList l;
        for (const auto& h : n->hijos) l.append(fEvalua(h, ctx, error));
        return l;
    }
    case NodoFormula::Binario: {
        const QString& op = n->op;
        if (op == QLatin1String("and") || op == QLatin1String("or")) {
            // stops at the first operand that decides
            const bool y = op == QLatin1String("and");
            for (const auto& h : n->hijos)
                if (fEsVerdad(fEvalua(h, ctx, error)) != y) return !y;
            // No operand decided: all were true for an and, all were false for an or.
            return y;
        }
        const QVariant a = fEvalua(n->hijos[0], ctx, error);
        if (op == QLatin1String("in")) {
            const PNodoFormula& c = n->hijos[1];
            const QVariantList l = fEvalua(c, ctx, error).toList();
            // Both limits belong to the range, so 5 is in 1 To 5. Limits written the wrong way
            // round hold nothing.
            if (c->tipo == NodoFormula::Rango)
                return l.size() == 2 && fCompara(a, l[0]) >= 0 && fCompara(a, l[1]) <= 0;
            for (const QVariant& x : l)
                if (fCompara(a, x) == 0) return true;
            return false;
        }
        return fOpera(op, a, fEvalua(n->hijos[1], ctx, error), error);
    }
    case NodoFormula::Serie: {
        const auto operando = [&](int i) {
            return n->hijos[i] ? fEvalua(n->hijos[i], ctx, error) : n->literales[i];
        };
        QVariant a = operando(0);
        // Works from left to right with the result so far as the first operand: 10 - 4 - 3 goes
        // through 6 to 3. An error ends the loop.
        for (int i = 1; i < n->hijos.size() && error.isEmpty(); ++i)
            a = fOpera(fOperador(QLatin1Char(n->ops[i])), a, operando(i), error);
        return a;
    }
    case NodoFormula::Funcion: {
        const QString& f = n->nombre;
        // Treated before the arguments are evaluated, so that only the chosen branch is: iif({t.b}
        // = 0, 0, {t.a} / {t.b}) does not divide by zero.
        if (f == QLatin1String("iif"))
            return fEsVerdad(fEvalua(n->hijos[0], ctx, error)) ? fEvalua(n->hijos[1], ctx, error)
                                                              : fEvalua(n->hijos[2], ctx, error);
        QVector<QVariant> a;
        for (const auto& h : n->hijos) a.append(fEvalua(h, ctx, error));
        if (f == QLatin1String("date") || f == QLatin1String("cdate")) return fValorFecha(a, false, error);
        if (f == QLatin1String("datetime")) return fValorFecha(a, true, error);
        if (f == QLatin1String("isnull")) return a[0].isNull();
        if (f == QLatin1String("currentdate")) return QDateTime(clsFormulaInforme::fHoy(), QTime(0, 0));
        if (f == QLatin1String("meses")) {
            const QDate desde = fFechaDe(a[0]).date(), hasta = fFechaDe(a[1]).date();
            if (!desde.isValid() || !hasta.isValid()) return {};
            return double(fMeses(desde, hasta));
        }
        // Qt gives the whole text for a negative count, so the count is held at 0, which gives an
        // empty one.
        if (f == QLatin1String("right")) return fTexto(a[0]).right(qMax(0, int(fNumero(a[1]))));
        if (f == QLatin1String("left")) return fTexto(a[0]).left(qMax(0, int(fNumero(a[1]))));
        if (f == QLatin1String("mid")) {
            // Positions count from 1 in a formula and from 0 in Qt: mid("abcdef", 2, 3) starts at
            // index 1 and gives "bcd". A position below 1 is taken as 1.
            const int desde = qMax(1, int(fNumero(a[1])));
            return a.size() > 2 ? fTexto(a[0]).mid(desde - 1, qMax(0, int(fNumero(a[2]))))
                                : fTexto(a[0]).mid(desde - 1);
        }
        if (f == QLatin1String("trim")) return fTexto(a[0]).trimmed();
        if (f == QLatin1String("uppercase") || f == QLatin1String("ucase")) return fTexto(a[0]).toUpper();
        if (f == QLatin1String("lowercase") || f == QLatin1String("lcase")) return fTexto(a[0]).toLower();
        if (f == QLatin1String("length") || f == QLatin1String("len")) return double(fTexto(a[0]).size());
        if (f == QLatin1String("year") || f == QLatin1String("month") || f == QLatin1String("day")) {
            const QDate d = fFechaDe(a[0]).date();
            if (!d.isValid()) return {};
            return double(f == QLatin1String("year") ? d.year() : f == QLatin1String("month") ? d.month() : d.day());
        }
        if (f == QLatin1String("totext") || f == QLatin1String("cstr")) {
            // The second argument is the number of decimals, so totext(3.14159, 2) gives "3.14".
            // For anything but a number it is ignored.
            if (a.size() > 1 && fEsNumero(a[0])) return QString::number(fNumero(a[0]), 'f', int(fNumero(a[1])));
            return fTexto(a[0]);
        }
        if (f == QLatin1String("round")) {
            // Halves go away from zero. A negative count rounds to the left of the point:
            // round(127, -1) has p = 0.1, so 12.7 becomes 13 and the result is 130.
            const double p = std::pow(10.0, a.size() > 1 ? int(fNumero(a[1])) : 0);
            return std::round(fNumero(a[0]) * p) / p;
        }
        if (f == QLatin1String("abs")) return std::fabs(fNumero(a[0]));
        if (f == QLatin1String("tonumber") || f == QLatin1String("val") || f == QLatin1String("cdbl")) {
            if (fEsNumero(a[0])) return fNumero(a[0]);
            // A decimal comma is accepted, so "12,5" gives 12.5; a text that still cannot be read
            // gives 0.
            return fTexto(a[0]).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        }
        return {};
    }
    }
    return {};
}

namespace {

// Writes the SQL of a tree. Each ? in the text must have its value in `valores` at the same rank,
// so the parts have to be compiled in the order in which they appear in the text. C++ does not fix
// the order in which operands of + are evaluated, which is why parts that may bind values are
// first compiled into variables. After an error the methods return an empty text.
struct Compilador {
    MotorBD motor;
    const clsContextoFormula& ctx;
    QVariantList& valores;
    QString error;
    QStringList enCurso;  // the formula fields being compiled, outermost first

    // {@nombre} compiled by `como` (as a value or a condition); an error when the report has no
    // such formula or the formula names itself on the way.
    QString fFormula(const QString& nombre, QString (Compilador::*como)(const PNodoFormula&)) {
        PNodoFormula f = ctx.formula ? ctx.formula(nombre) : nullptr;
        if (!f) { error = QStringLiteral("La fórmula {@%1} no existe en el listado").arg(nombre); return {}; }
        if (enCurso.contains(nombre.toLower())) {
            error = QStringLiteral("La fórmula {@%1} se usa a sí misma").arg(nombre);
            return {};
        }
        enCurso.append(nombre.toLower());
        // The SQL of the formula is written in full where its name stands. `como` says whether
        // that place wants a value or a condition.
        const QString r = (this->*como)(f);
        enCurso.removeLast();
        return r;
    }

    // Literal and computed values reach the database by way of this list and not inside the SQL
    // text.
    QString fLigado(const QVariant& v) {
        switch (v.typeId()) {
        case QMetaType::QString:
            // an empty text ('') is a text, never bound as a null
            if (static_cast<const QString*>(v.constData())->isNull()) valores.append(QStringLiteral(""));
            else valores.append(v);
            break;
        // A Bool is bound as -1 or 0, the numbers that the CASE expressions below also give for
        // true and false.
        case QMetaType::Bool: valores.append(fValorParaBD(motor, v.toBool() ? -1 : 0)); break;
        case QMetaType::QDate: valores.append(fValorParaBD(motor, QDateTime(v.toDate(), QTime(0, 0)))); break;
        default: valores.append(fValorParaBD(motor, v));
        }
        return QStringLiteral("?");
    }

    // An operand of a chain as the server reads it: a bound value has no type there, so two side
    // by side ("? + ?", the first two operands of a chain or of each group pGrupo cuts a long
    // one into) leave the operator undecided. The value is bound with the type it has.
    QString fOperando(const QString& sql) const {
        // Looks at the last value bound, so it has to be called straight after the operand is
        // compiled. A text longer than a lone mark is a column or an expression and is left as it
        // is.
        if (motor != MotorBD::PostgreSQL || sql != QLatin1String("?") || valores.isEmpty()) return sql;
        switch (valores.last().typeId()) {
        case QMetaType::QString: return QStringLiteral("CAST(? AS TEXT)");
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong: return QStringLiteral("CAST(? AS DOUBLE PRECISION)");
        case QMetaType::QDateTime: return QStringLiteral("CAST(? AS TIMESTAMP)");
        default: return sql;
        }
    }

    QString fConstante(const PNodoFormula& n) {
        // A separate error text, as fEvalua needs an empty one to start. The whole part collapses
        // into one bound value: {?Anyo} + 1 is added here and sent as a single mark.
        QString e;
        QVariant v = clsFormulaInforme::fEvalua(n, ctx, e);
        if (!e.isEmpty()) { error = e; return {}; }
        return fLigado(v);
    }

    // A value expression.
    QString fValor(const PNodoFormula& n) {
        if (!error.isEmpty()) return {};
        if (n->tipo == NodoFormula::Constante) return fLigado(n->valor);  // a literal: its value as it stands
        // Asked before the tree is descended, so functions with no SQL form can still be used
        // where they depend on no field.
        if (fEsConstante(n, ctx)) return fConstante(n);
        return fValorInterno(n);
    }

    QString fValorInterno(const PNodoFormula& n) {
        switch (n->tipo) {
        case NodoFormula::Campo: {
            if (!fNombreSQLValido(n->tabla) || !fNombreSQLValido(n->campo)) {
                error = QStringLiteral("Nombre de campo no válido: {%1.%2}").arg(n->tabla, n->campo);
                return {};
            }
            QString tabla = n->tabla;
            // With a list of tables, the name must be among them and takes the spelling used
            // there, whatever the case in the formula. An empty list means that no such check is
            // made.
            if (!ctx.tablas.isEmpty()) {
                bool hallada = false;
                for (const QString& t : ctx.tablas)
                    if (t.compare(n->tabla, Qt::CaseInsensitive) == 0) { tabla = t; hallada = true; break; }
                if (!hallada) {
                    error = QStringLiteral("La tabla %1 no pertenece al listado").arg(n->tabla);
                    return {};
                }
            }
            return tabla + QLatin1Char('.') + n->campo;
        }
        case NodoFormula::Formula: return fFormula(n->nombre, &Compilador::fValor);
        case NodoFormula::Serie: return fSerie(n);
        case NodoFormula::Menos: return QStringLiteral("(-") + fValor(n->hijos[0]) + QLatin1Char(')');
        case NodoFormula::Binario: {
            const QString& op = n->op;
            static const QStringList logicos = {QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("="),
                                                QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral("<="),
                                                QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("like"),
                                                QStringLiteral("in"), QStringLiteral("startswith")};
            // A truth used as a value becomes a number, -1 for true and 0 for false, so it can be
            // compared or added like a Yes/No field.
            if (logicos.contains(op)) return QStringLiteral("(CASE WHEN ") + fCondicion(n) + QStringLiteral(" THEN -1 ELSE 0 END)");
            const QString a = fValor(n->hijos[0]);
            const QString b = fValor(n->hijos[1]);
            if (op == QLatin1String("&")) return QLatin1Char('(') + a + QStringLiteral(" || ") + b + QLatin1Char(')');
            if (op == QLatin1String("+")) {
                // SQL has separate signs for adding and joining, so the choice is made here from
                // the operands. The type of a column is not known at this point: a field counts as
                // no text, and + between two fields adds.
                const bool texto = fEsTexto(n->hijos[0]) || fEsTexto(n->hijos[1]);
                return QLatin1Char('(') + a + (texto ? QStringLiteral(" || ") : QStringLiteral(" + ")) + b + QLatin1Char(')');
            }
            return QLatin1Char('(') + a + QLatin1Char(' ') + op + QLatin1Char(' ') + b + QLatin1Char(')');
        }
        case NodoFormula::Negacion: return QStringLiteral("(CASE WHEN ") + fCondicion(n) + QStringLiteral(" THEN -1 ELSE 0 END)");
        case NodoFormula::Si: {
            // Condition, then, else: compiled in the order they are written, which keeps the bound
            // values in step.
            const QString c = fCondicion(n->hijos[0]);
            const QString a = fValor(n->hijos[1]);
            const QString b = fValor(n->hijos[2]);
            return QStringLiteral("(CASE WHEN ") + c + QStringLiteral(" THEN ") + a + QStringLiteral(" ELSE ") + b +
                   QStringLiteral(" END)");
        }
        case NodoFormula::Funcion: return fFuncion(n);
        default:
            error = QStringLiteral("Expresión no admitida en la fórmula de selección");
            return {};
        }
    }

    // The operands of a chain, balanced like the And and Or chains: a flat run of at most 64 in
    // each parenthesis, so that the expression the database parses stays shallow however long
    // the chain. Appended to `r`, so that the text is written once.
    static void pGrupo(const QStringList& partes, int desde, int hasta, const QString& sep, QString& r) {
        static constexpr int kGrupo = 64;
        const int total = hasta - desde;
        r += QLatin1Char('(');
        if (total <= kGrupo) {
            for (int i = desde; i < hasta; ++i) {
                if (i > desde) r += sep;
                r += partes[i];
            }
        } else {
            // `paso` grows by 64 until 64 groups are enough. With 200 operands it stays 64 and
            // makes groups of 64, 64, 64 and 8. With 5000 it becomes 4096 and makes two, of 4096
            // and 904, each cut again by the recursive call.
            int paso = kGrupo;
            while (paso * kGrupo < total) paso *= kGrupo;
            for (int i = desde; i < hasta; i += paso) {
                if (i > desde) r += sep;
                pGrupo(partes, i, qMin(hasta, i + paso), sep, r);
            }
        }
        r += QLatin1Char(')');
    }

    // a + b - c & d ... left to right, as the chain reads: & joins texts, + joins texts once
    // either side is one and adds numbers until then, - subtracts. A run of joins, or of sums
    // and differences (a - b taken as a + (0 - b)), is one balanced group; the group before a run
    // of the other kind is its first operand.
    QString fSerie(const PNodoFormula& n) {
        const QString sumas = QStringLiteral(" + "), uniones = QStringLiteral(" || ");
        // a literal operand has no node: its value is bound as it stands
        const auto valor = [&](int i) { return n->hijos[i] ? fValor(n->hijos[i]) : fLigado(n->literales[i]); };
        const auto esTexto = [&](int i) {
            return n->hijos[i] ? fEsTexto(n->hijos[i]) : n->literales[i].typeId() == QMetaType::QString;
        };
        QStringList partes;
        partes.reserve(n->hijos.size());
        // The first operand has no operator before it; it only settles whether the chain starts as
        // a text.
        partes << fOperando(valor(0));
        bool texto = esTexto(0);
        bool union_ = false;  // the kind of the run in hand
        int grupos = 0;
        for (int i = 1; i < n->hijos.size() && error.isEmpty(); ++i) {
            const char op = n->ops[i];
            const bool textoB = esTexto(i);
            bool une;
            // `texto` says whether the result so far is a text, and `une` whether this operator
            // joins. In {t.n} + 1 & 'x' + 2 the first + adds, the & joins, and the last + joins
            // too because its left side is now a text: ((t.n + ?) || ? || ?).
            if (op == '&') texto = une = true;
            else if (op == '+') une = texto = texto || textoB;
            else texto = une = false;
            QString b = fOperando(valor(i));
            // Subtraction cannot be regrouped, but addition can: a - b - c becomes a + (0 - b) +
            // (0 - c), which gives the same result wherever pGrupo puts its parentheses.
            if (op == '-') b = QStringLiteral("(0 - ") + b + QLatin1Char(')');
            // The first operator sets the kind of the run, so there is nothing to close before the
            // second.
            if (i > 1 && une != union_) {
                // the run so far becomes the first operand of the next
                if (++grupos > clsFormulaInforme::kAnidamientoMaximo) {
                    error = QStringLiteral("Fórmula no válida: fórmula demasiado anidada");
                    return {};
                }
                QString r = fGrupo(partes, union_ ? uniones : sumas);
                partes.clear();
                partes << r;
            }
            union_ = une;
            partes << b;
        }
        if (!error.isEmpty()) return {};
        return fGrupo(partes, union_ ? uniones : sumas);
    }
    // The operands joined by pGrupo into one text, written once into room made for it.
    static QString fGrupo(const QStringList& partes, const QString& sep) {
        // The size is added up first, so that a long chain is written without growing the text
        // again and again.
        qsizetype largo = 0;
        for (const QString& p : partes) largo += p.size() + sep.size();
        QString r;
        r.reserve(largo + partes.size() / 16 + 16);  // and the groups' parentheses
        pGrupo(partes, 0, int(partes.size()), sep, r);
        return r;
    }

    // Judges by the node alone whether an operand is a text: literals and parameters by the type
    // of their value, some functions by name, and & by its nature. Other nodes count as no text.
    bool fEsTexto(const PNodoFormula& n) {
        if (n->tipo == NodoFormula::Constante) return n->valor.typeId() == QMetaType::QString;
        if (n->tipo == NodoFormula::Funcion)
            return QStringList{QStringLiteral("right"), QStringLiteral("left"), QStringLiteral("mid"),
                               QStringLiteral("trim"), QStringLiteral("uppercase"), QStringLiteral("ucase"),
                               QStringLiteral("lowercase"), QStringLiteral("lcase"), QStringLiteral("totext"),
                               QStringLiteral("cstr")}
                .contains(n->nombre);
        if (n->tipo == NodoFormula::Binario && n->op == QLatin1String("&")) return true;
        if (n->tipo == NodoFormula::Parametro) {
            bool ok = false;
            return ctx.parametro && ctx.parametro(n->nombre, ok).typeId() == QMetaType::QString;
        }
        return false;
    }

    QString fFuncion(const PNodoFormula& n) {
        const QString& f = n->nombre;
        const bool pg = motor == MotorBD::PostgreSQL;
        // Arguments compiled in order, so that the bound values follow the marks.
        if (f == QLatin1String("iif")) {
            const QString c = fCondicion(n->hijos[0]);
            const QString a = fValor(n->hijos[1]);
            const QString b = fValor(n->hijos[2]);
            return QStringLiteral("(CASE WHEN ") + c + QStringLiteral(" THEN ") + a + QStringLiteral(" ELSE ") + b +
                   QStringLiteral(" END)");
        }
        // Each argument is compiled once and has to appear once, in the same order, in the SQL
        // below. Writing an argument twice would leave one mark more than there are values.
        QStringList args;
        for (const auto& h : n->hijos) args << fValor(h);
        auto arg = [&](int i) { return args.value(i); };
        if (f == QLatin1String("isnull")) return QStringLiteral("(CASE WHEN ") + arg(0) + QStringLiteral(" IS NULL THEN -1 ELSE 0 END)");
        // SQLite counts a negative start from the end, so substr('abcdef', -2) gives 'ef'. The
        // casts are there because a formula's number is usually bound as a double, while these
        // functions take whole counts.
        if (f == QLatin1String("right"))
            return pg ? QStringLiteral("right(") + arg(0) + QStringLiteral(", CAST(") + arg(1) + QStringLiteral(" AS INTEGER))")
                      : QStringLiteral("substr(") + arg(0) + QStringLiteral(", -CAST(") + arg(1) + QStringLiteral(" AS INTEGER))");
        if (f == QLatin1String("left"))
            return QStringLiteral("substr(") + arg(0) + QStringLiteral(", 1, CAST(") + arg(1) + QStringLiteral(" AS INTEGER))");
        if (f == QLatin1String("mid")) {
            // SQL counts positions from 1, as formulas do, so the start goes through unchanged.
            QString r = QStringLiteral("substr(") + arg(0) + QStringLiteral(", CAST(") + arg(1) + QStringLiteral(" AS INTEGER)");
            if (n->hijos.size() > 2) r += QStringLiteral(", CAST(") + arg(2) + QStringLiteral(" AS INTEGER)");
            return r + QLatin1Char(')');
        }
        if (f == QLatin1String("trim")) return QStringLiteral("trim(") + arg(0) + QLatin1Char(')');
        if (f == QLatin1String("uppercase") || f == QLatin1String("ucase")) return QStringLiteral("upper(") + arg(0) + QLatin1Char(')');
        if (f == QLatin1String("lowercase") || f == QLatin1String("lcase")) return QStringLiteral("lower(") + arg(0) + QLatin1Char(')');
        if (f == QLatin1String("length") || f == QLatin1String("len")) return QStringLiteral("length(") + arg(0) + QLatin1Char(')');
        if (f == QLatin1String("abs")) return QStringLiteral("abs(") + arg(0) + QLatin1Char(')');
        // the database function of both back-ends (fMeses)
        if (f == QLatin1String("meses")) return QStringLiteral("Meses(") + arg(0) + QStringLiteral(", ") + arg(1) + QLatin1Char(')');
        if (f == QLatin1String("year") || f == QLatin1String("month") || f == QLatin1String("day")) {
            if (pg) {
                const QString parte = f == QLatin1String("year") ? QStringLiteral("YEAR") : f == QLatin1String("month") ? QStringLiteral("MONTH") : QStringLiteral("DAY");
                return QStringLiteral("CAST(EXTRACT(") + parte + QStringLiteral(" FROM ") + arg(0) + QStringLiteral(") AS INTEGER)");
            }
            // strftime gives a text with leading zeros, such as 03; the cast makes it the number
            // 3, as EXTRACT does on the other server.
            const QString parte = f == QLatin1String("year") ? QStringLiteral("%Y") : f == QLatin1String("month") ? QStringLiteral("%m") : QStringLiteral("%d");
            return QStringLiteral("CAST(strftime('") + parte + QStringLiteral("', ") + arg(0) + QStringLiteral(") AS INTEGER)");
        }
        // Reached by functions such as totext or round when they depend on a field. Over constants
        // alone they have been evaluated before, in fValor.
        error = QStringLiteral("La función %1 no se puede usar sobre campos en la fórmula de selección").arg(f);
        return {};
    }

    // A text longer than any text field (255) can only meet a memo. The server compares a text
    // column without case by lowering both sides at every row, which for such a text costs its
    // whole length at every row: it is lowered once instead (a subquery the server runs once),
    // and the column's side row by row.
    static constexpr int kTextoCorto = 255;
    bool fTextoLargo(const PNodoFormula& n) {
        if (motor != MotorBD::PostgreSQL || !fEsConstante(n, ctx)) return false;
        QString e;
        const QVariant v = clsFormulaInforme::fEvalua(n, ctx, e);
        // A failed evaluation just answers no here; the same operand is compiled afterwards, and
        // its error is reported there.
        return e.isEmpty() && v.typeId() == QMetaType::QString && v.toString().size() > kTextoCorto;
    }
    static QString fSinCaso(const QString& sql, bool unaVez) {
        const QString l = QStringLiteral("lower(CAST(") + sql + QStringLiteral(" AS text))");
        return unaVez ? QStringLiteral("(SELECT ") + l + QLatin1Char(')') : l;
    }

    // Turns the formula's wildcards into those of SQL and escapes the characters that only SQL
    // treats as special: "50%*" becomes "50\%%", a literal percent sign followed by any text. Each
    // LIKE built from it has to name the backslash as its escape.
    static QString fPatronSQL(const QString& patron) {
        QString r;
        for (QChar c : patron) {
            if (c == QLatin1Char('*')) r += QLatin1Char('%');
            else if (c == QLatin1Char('?')) r += QLatin1Char('_');
            else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) { r += QLatin1Char('\\'); r += c; }
            else r += c;
        }
        return r;
    }

    // A condition (true or false).
    QString fCondicion(const PNodoFormula& n) {
        if (!error.isEmpty()) return {};
        // A condition that depends on no field is settled here and binds nothing. Not every
        // database takes a bare true or false as a condition, but a comparison such as (1 = 1) is
        // valid in both.
        if (fEsConstante(n, ctx)) {
            QString e;
            const bool v = clsFormulaInforme::fEsVerdad(clsFormulaInforme::fEvalua(n, ctx, e));
            if (!e.isEmpty()) { error = e; return {}; }
            return v ? QStringLiteral("(1 = 1)") : QStringLiteral("(1 = 0)");
        }
        return fCondicionInterna(n);
    }

    // The operands hijos[desde, hasta) of an And or Or chain. The SQL groups them by 64 at
    // most, so that the depth of the expression the database parses stays small however
    // long the chain (SQLite refuses an expression more than 1000 deep).
    QString fCadena(const PNodoFormula& n, int desde, int hasta) {
        static constexpr int kGrupo = 64;
        const QString sep = n->op == QLatin1String("and") ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
        const int total = hasta - desde;
        if (total <= kGrupo) {
            QString r(QLatin1Char('('));
            for (int i = desde; i < hasta && error.isEmpty(); ++i) {
                if (i > desde) r += sep;
                r += fCondicion(n->hijos[i]);
            }
            return r + QLatin1Char(')');
        }
        int paso = kGrupo;
        while (paso * kGrupo < total) paso *= kGrupo;
        QString r(QLatin1Char('('));
        for (int i = desde; i < hasta && error.isEmpty(); i += paso) {
            if (i > desde) r += sep;
            r += fCadena(n, i, qMin(hasta, i + paso));
        }
        return r + QLatin1Char(')');
    }

    QString fCondicionInterna(const PNodoFormula& n) {
        switch (n->tipo) {
        case NodoFormula::Negacion: return QStringLiteral("(NOT ") + fCondicion(n->hijos[0]) + QLatin1Char(')');
        // Here the formula is compiled as a condition, so a comparison inside it is written
        // directly and not wrapped in a CASE.
        case NodoFormula::Formula: return fFormula(n->nombre, &Compilador::fCondicion);
        case NodoFormula::Binario: {
            const QString& op = n->op;
            if (op == QLatin1String("and") || op == QLatin1String("or")) return fCadena(n, 0, n->hijos.size());
            if (op == QLatin1String("like") || op == QLatin1String("startswith")) {
                // The wildcards are translated before the query is sent, so the pattern must be
                // known by now; a pattern taken from a field cannot be.
                if (!fEsConstante(n->hijos[1], ctx)) { error = QStringLiteral("El patrón de Like debe ser un texto"); return {}; }
                QString e;
                QString patron = clsFormulaInforme::fEvalua(n->hijos[1], ctx, e).toString();
                if (!e.isEmpty()) { error = e; return {}; }
                patron = fPatronSQL(patron);
                if (op == QLatin1String("startswith")) patron += QLatin1Char('%');
                // The left side is compiled before the pattern is added to the list, as its marks
                // come first in the text.
                const QString a = fValor(n->hijos[0]);
                valores.append(patron);
                // PostgreSQL's LIKE minds the case, so a long pattern is compared with both sides
                // lowered, the pattern's side once. The shorter ones use ILIKE, and SQLite's own
                // LIKE ignores the case of the ASCII letters.
                if (motor == MotorBD::PostgreSQL && patron.size() > kTextoCorto)
                    return QLatin1Char('(') + fSinCaso(a, false) + QStringLiteral(" LIKE ") + fSinCaso(QStringLiteral("?"), true) +
                           QStringLiteral(" ESCAPE '\\')");
                return QLatin1Char('(') + a + (motor == MotorBD::PostgreSQL ? QStringLiteral(" ILIKE ? ESCAPE '\\')") : QStringLiteral(" LIKE ? ESCAPE '\\')"));
            }
            if (op == QLatin1String("in")) {
                const QString a = fValor(n->hijos[0]);
                const PNodoFormula& c = n->hijos[1];
                if (c->tipo == NodoFormula::Rango) {
                    const QString desde = fValor(c->hijos[0]);
                    const QString hasta = fValor(c->hijos[1]);
                    // BETWEEN takes in both limits, as the range does in fEvalua.
                    return QLatin1Char('(') + a + QStringLiteral(" BETWEEN ") + desde + QStringLiteral(" AND ") + hasta + QLatin1Char(')');
                }
                QStringList partes;
                for (const auto& h : c->hijos) partes << fValor(h);
                return QLatin1Char('(') + a + QStringLiteral(" IN (") + partes.join(QStringLiteral(", ")) + QStringLiteral("))");
            }
            static const QStringList comparaciones = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                                      QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
            if (comparaciones.contains(op)) {
                // One long side is enough to change the comparison. Both sides are then lowered,
                // the long one a single time and the other row by row, since comparing a lowered
                // text with one left as it was would lose matches.
                const bool largoA = fTextoLargo(n->hijos[0]), largoB = !largoA && fTextoLargo(n->hijos[1]);
                const QString a = fValor(n->hijos[0]);
                const QString b = fValor(n->hijos[1]);
                if (largoA || largoB)
                    return QLatin1Char('(') + fSinCaso(a, largoA) + QLatin1Char(' ') + op + QLatin1Char(' ') + fSinCaso(b, largoB) +
                           QLatin1Char(')');
                return QLatin1Char('(') + a + QLatin1Char(' ') + op + QLatin1Char(' ') + b + QLatin1Char(')');
            }
            // Arithmetic used as a condition: any result other than 0 is true. fValor gives just
            // the value, so the comparison is added here.
            return QLatin1Char('(') + fValor(n) + QStringLiteral(" <> 0)");
        }
        case NodoFormula::Funcion:
            // Tested directly as a condition, without the CASE that fFuncion writes when the
            // result is wanted as a number.
            if (n->nombre == QLatin1String("isnull")) return QLatin1Char('(') + fValor(n->hijos[0]) + QStringLiteral(" IS NULL)");
            return QLatin1Char('(') + fValor(n) + QStringLiteral(" <> 0)");
        case NodoFormula::Si:
        case NodoFormula::Serie:
            return QLatin1Char('(') + fValor(n) + QStringLiteral(" <> 0)");
        case NodoFormula::Campo:
            // A Yes/No field standing alone: True is -1.
            return QLatin1Char('(') + fValor(n) + QStringLiteral(" <> 0)");
        default:
            error = QStringLiteral("La fórmula de selección no es una condición");
            return {};
        }
    }
};

}  // namespace

// Gives the condition for a WHERE clause. A null tree succeeds with an empty `sql`, meaning no
// condition at all, so the caller must not write WHERE before it unasked.
bool clsFormulaInforme::fCompilaSQL(const PNodoFormula& nodo, MotorBD motor, const clsContextoFormula& ctx,
                                    QString& sql, QVariantList& valores, QString& error) {
    error.clear();
    sql.clear();
    if (!nodo) return true;
    // Values go into a list of their own first, so that a failed compilation leaves the caller's
    // list untouched. On success they are added after those already there, which suits a statement
    // whose earlier marks are already bound.
    QVariantList propios;
    Compilador c{motor, ctx, propios, {}, {}};
    QString r = c.fCondicion(nodo);
    if (!c.error.isEmpty()) { error = c.error; return false; }
    sql = r;
    valores.append(propios);
    return true;
}

// Adds to `campos` the fields the formula reads, as table.field, going into the formulas it names.
// The list is not cleared, so several formulas can be gathered into one. `profundidad` counts the
// formulas entered, and its limit is what ends a cycle, as no error is given here.
void clsFormulaInforme::pCamposUsados(const PNodoFormula& n, const clsContextoFormula& ctx, QStringList& campos,
                                      int profundidad) {
    if (!n || profundidad > 50) return;
    if (n->tipo == NodoFormula::Campo) {
        const QString c = n->tabla + QLatin1Char('.') + n->campo;
        bool ya = false;
        // {t.A} and {T.a} are the same field; the spelling met first stays.
        for (const QString& x : campos)
            if (x.compare(c, Qt::CaseInsensitive) == 0) { ya = true; break; }
        if (!ya) campos << c;
    } else if (n->tipo == NodoFormula::Formula && ctx.formula) {
        pCamposUsados(ctx.formula(n->nombre), ctx, campos, profundidad + 1);
    }
    // The literals of a chain are null children, and the test at the top lets them pass.
    for (const auto& h : n->hijos) pCamposUsados(h, ctx, campos, profundidad);
}
