#pragma once
// Formulas of the report engine: the record selection formula of a listing and the formula
// fields of a template, in the formula syntax the windows build:
//   {Tabla.Campo}  {?Parametro}  {@Formula}  'texto'  "texto"  12  12.5  True  False
//   =  <>  <  <=  >  >=  Like 'x*'  In [a, b]  In (a To b)  And  Or  Not  ( )
//   +  -  *  /  &   If c Then a Else b   IIf(c, a, b)
//   Date(a,m,d)  DateTime(a,m,d[,h,mi,s])  DateTime(Date(a,m,d))  Right  Left  Mid  Trim
//   UpperCase  LowerCase  Length  Year  Month  Day  IsNull  ToText  Round  Abs  ToNumber
//   Meses(desde, hasta) (whole months, fMeses)  CurrentDate
// Keywords and function names are read without regard to case.
//
// A formula is parsed into a tree. The tree is either evaluated over one record (formula
// fields, conditions computed by the engine) or compiled into a SQL condition in which every
// literal, parameter and constant part is a bound value: no text of the formula ever becomes
// SQL text except the validated names of tables and fields.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "platform/clsConexionBD.h"

struct NodoFormula {
    enum Tipo {
        Constante,   // valor
        Campo,       // tabla.campo
        Parametro,   // nombre
        Formula,     // nombre
        Binario,     // op, hijos[0], hijos[1]; "and" and "or" take two or more hijos
        Serie,       // operand 0 ops[1] operand 1 ops[2] operand 2 ... (+, -, & chains, left to right)
        Negacion,    // Not hijos[0]
        Menos,       // - hijos[0]
        Funcion,     // nombre (lower case), hijos = arguments
        Lista,       // [a, b, ...] for In
        Rango,       // (a To b) for In
        Si           // If hijos[0] Then hijos[1] Else hijos[2]
    };
    Tipo tipo = Constante;
    QVariant valor;        // Constante
    QString tabla, campo;  // Campo
    QString nombre;        // Parametro, Formula, Funcion
    QString op;            // Binario
    QVector<std::shared_ptr<NodoFormula>> hijos;
    // Serie: the operator before each operand ('+', '-' or '&'; ops[0] is 0) and the value of
    // every operand that is a literal, whose hijo is then null: a long chain of texts holds no
    // node per text.
    QByteArray ops;
    QVector<QVariant> literales;
};
using PNodoFormula = std::shared_ptr<NodoFormula>;

// What a formula reads while it is evaluated or compiled.
struct clsContextoFormula {
    // Value of {Tabla.Campo} in the current record (evaluation only).
    std::function<QVariant(const QString& tabla, const QString& campo)> campo;
    // Value of {?Nombre}; ok false when the report has no such parameter.
    std::function<QVariant(const QString& nombre, bool& ok)> parametro;
    // Tree of {@Nombre}; nullptr when the report has no such formula.
    std::function<PNodoFormula(const QString& nombre)> formula;
    // Table names a field may name (compared without regard to case); empty accepts any.
    QStringList tablas;
};

class clsFormulaInforme {
public:
    // Deepest nesting of parentheses, Not, signs, function arguments and If a formula may
    // have; a deeper one is refused ("fórmula demasiado anidada"). Chains of And, Or, +, -
    // and & of any length are not nesting.
    static constexpr int kAnidamientoMaximo = 200;

    // Parses `texto`; an empty or blank text gives nullptr with no error. On a syntax error
    // returns nullptr and puts a Spanish description in `error`.
    static PNodoFormula fAnaliza(const QString& texto, QString& error);

    // Evaluates the tree over the context; errors (unknown parameter, bad argument) in `error`.
    static QVariant fEvalua(const PNodoFormula& nodo, const clsContextoFormula& ctx, QString& error);

    // Compiles a condition into SQL text for `motor` with '?' marks, appending the bound
    // values to `valores`. False with `error` set when the tree uses something SQL cannot
    // take (a function of the engine only, an unknown table, a formula cycle).
    static bool fCompilaSQL(const PNodoFormula& nodo, MotorBD motor, const clsContextoFormula& ctx,
                            QString& sql, QVariantList& valores, QString& error);

    // The day CurrentDate gives: today, or the day fixed with pFijaHoy (a null date undoes it),
    // so that a listing printed on another day can be compared with its reference.
    static QDate fHoy();
    static void pFijaHoy(const QDate& hoy);

    // Value helpers shared with the engine.
    static bool fEsVerdad(const QVariant& v);
    static int fCompara(const QVariant& a, const QVariant& b);  // -1, 0, 1 (text without case)
    static bool fEsNumero(const QVariant& v);
    static bool fEsFecha(const QVariant& v);
    // Pattern of the program's own form ('*' any text, '?' one character), without regard to case.
    static bool fCumplePatron(const QString& texto, const QString& patron);
    // Every {Tabla.Campo} the tree reads, as "Tabla.Campo" (formula references followed).
    static void pCamposUsados(const PNodoFormula& nodo, const clsContextoFormula& ctx,
                              QStringList& campos, int profundidad = 0);
};
