/*
 * Turns the rows of a condition grid into an SQL condition with bound values and a matching report
 * formula, and builds the queries of a table list around it. fClaveTabla and fCamposGenerico
 * supply the key and the fields that the other functions check names against. fConsultaFiltrada
 * has to run before fConsultaEnOrden, since a condition cannot follow an ORDER BY. pDameElCodigo
 * goes the other way, from a listed row to the WHERE text that names its record.
 */
#include "masters/Generico.h"

#include <QRegularExpression>

#include "framework/RutinasForm.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "schema/NombresColumnas.h"

// fOperadorSQL picks the operator by its position in this list, so the order of the texts is
// binding: moving one here changes what it means in SQL there.
QStringList fOperadoresGenerico() {
    return {QStringLiteral("Igual que..."),        QStringLiteral("Contiene..."),
            QStringLiteral("Mayor que..."),        QStringLiteral("Mayor o igual que..."),
            QStringLiteral("Menor que..."),        QStringLiteral("Menor o igual que...")};
}

// Runs before the field lookup in fCompilaFiltro, because fEsIdentificador admits ASCII letters
// only. The match is exact, so "año" passes through unchanged.
QString pTraduceCampo(const QString& campo) {
    return campo == QStringLiteral("Año") ? QStringLiteral("Anio") : campo;
}

// Yes/no fields count as numbers, as SiNo is the lower bound. The range test needs the codes of
// the numeric types to lie in one run, with no other type between SiNo and Doble.
bool fEsTipoNumerico(int tipo) { return tipo >= TipoJet::SiNo && tipo <= TipoJet::Doble; }
bool fEsTipoFecha(int tipo) { return tipo == TipoJet::Fecha; }
bool fEsTipoTexto(int tipo) { return tipo == TipoJet::Texto || tipo == TipoJet::Memo; }

namespace {

// Names cannot be bound as values are and go into the SQL unquoted, so they may hold only ASCII
// letters, digits and underscores, with no digit first. An empty name fails.
bool fEsIdentificador(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// SQL operator of an operator text; empty for a text that is none of the six.
QString fOperadorSQL(const QString& operador, bool& contiene) {
    contiene = false;
    const QStringList ops = fOperadoresGenerico();
    if (operador == ops[0]) return QStringLiteral(" = ");
    if (operador == ops[1] || operador.startsWith(QStringLiteral("Comienza"))) {
        contiene = true;
        return QStringLiteral(" LIKE ");
    }
    if (operador == ops[2]) return QStringLiteral(" > ");
    if (operador == ops[3]) return QStringLiteral(" >= ");
    if (operador == ops[4]) return QStringLiteral(" < ");
    if (operador == ops[5]) return QStringLiteral(" <= ");
    return QString();
}

// A literal of the report formula: the text between quotes, inner quotes doubled.
QString fLiteralFormula(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Parts joined with `separador`, in groups of 64 at most, so that the depth of the expression
// the database parses stays small however many conditions there are.
QString fUneAgrupado(const QStringList& partes, const QString& separador) {
    // With 200 parts this gives four bracketed groups of 64, 64, 64 and 8, joined once more. 5000
    // parts give 79 groups, still above 64, so the recursion gathers those into two. The order of
    // the parts is kept, which the '?' marks depend on.
    static constexpr int kGrupo = 64;
    if (partes.size() <= kGrupo) return partes.join(separador);
    QStringList grupos;
    for (int i = 0; i < partes.size(); i += kGrupo)
        grupos << QLatin1Char('(') + partes.mid(i, kGrupo).join(separador) + QLatin1Char(')');
    return fUneAgrupado(grupos, separador);
}

const clsCampoGenerico* fBuscaCampo(const QVector<clsCampoGenerico>& campos, const QString& nombre) {
    for (const clsCampoGenerico& c : campos)
        if (c.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

}  // namespace

// Each usable row adds a piece of SQL, one bound value and a piece of formula, so the three stay
// in step. On table T the rows ". Raza = 3", "Y Peso > 5" and "O Raza = 7" give T.Raza = ? AND
// T.Peso > ? OR T.Raza = ? with the values 3, 5 and 7. Success without conditions also gives an
// empty filter, so a caller has to go by the return value.
bool fCompilaFiltro(const QString& tabla, const QVector<clsCondicionGenerica>& condiciones,
                    const QVector<clsCampoGenerico>& campos, clsFiltroGenerico& filtro,
                    QString& mensaje) {
    filtro = clsFiltroGenerico();
    mensaje.clear();
    // This refusal alone leaves `mensaje` empty; the others go through `falla`.
    if (!fEsIdentificador(tabla)) return false;
    // the conditions joined by Y form groups; the groups are joined by O (Y binds first)
    QList<QStringList> grupos;
    auto falla = [&](const QString& texto) {
        mensaje = texto;
        filtro = clsFiltroGenerico();
        return false;
    };
    for (const clsCondicionGenerica& c : condiciones) {
        const QString conector = c.conector.trimmed();
        if (conector.isEmpty()) break;
        const QString nombre = pTraduceCampo(c.campo.trimmed());
        const clsCampoGenerico* campo = fBuscaCampo(campos, nombre);
        // a field of another table, or a name that is not a column, never reaches the SQL
        if (!campo || !fEsIdentificador(campo->nombre))
            return falla(QStringLiteral("El campo '") + c.campo.trimmed() +
                         QStringLiteral("' no es una columna de la tabla ") + tabla +
                         QStringLiteral(": no se aplica ningún filtro."));
        bool contiene = false;
        const QString op = fOperadorSQL(c.operador.trimmed(), contiene);
        // An unknown or blank operator leaves the row out without an error, but its field has
        // already been checked, so a wrong field name still refuses the whole filter.
        if (op.isEmpty()) continue;

        QString sqlValor, formulaValor;
        QVariant valor;
        if (fEsTipoTexto(campo->tipo)) {
            if (contiene) {
                valor = fPatronContiene(c.valor);
                sqlValor = QStringLiteral("? ESCAPE '\\'");
                formulaValor = fLiteralFormula(QLatin1Char('*') + c.valor + QLatin1Char('*'));
            } else {
                valor = c.valor;
                sqlValor = QStringLiteral("?");
                formulaValor = fLiteralFormula(c.valor);
            }
        } else if (fEsTipoNumerico(campo->tipo)) {
            if (contiene) {
                return falla(QStringLiteral("No puede usar el operador 'CONTIENE' con numeros "));
            }
            double n = 0;
            if (!fNumeroTecleado(c.valor, n))
                return falla(QStringLiteral("El valor '") + c.valor.trimmed() +
                             QStringLiteral("' no es un número válido para el campo ") + c.campo.trimmed() +
                             QStringLiteral(": no se aplica ningún filtro."));
            valor = n;
            sqlValor = QStringLiteral("?");
            formulaValor = clsConexionBD::fNumeroSQL(n);
        } else if (fEsTipoFecha(campo->tipo)) {
            QString texto = c.valor.trimmed();
            bool correcta = false;
            pValidaFecha(texto, correcta);
            // The date is read in day/month/year order only: 05/03/2020 is 5 March. An empty text
            // is refused below whatever the check says of it.
            const QDate fecha = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            if (texto.isEmpty() || !correcta || !fecha.isValid()) {
                return falla(QStringLiteral(" Formato de Fecha Incorrecto "));
            }
            if (contiene) {
                return falla(QStringLiteral("No puede usar el operador 'CONTIENE' con fechas "));
            }
            valor = QDateTime(fecha, QTime(0, 0));
            sqlValor = QStringLiteral("?");
            formulaValor = QLatin1Char(' ') + fFechaCrystal(fecha);
        } else {
            continue;  // a picture or binary field takes no condition
        }

        // Connector O opens a new group; anything else, the first row's "." included, joins the
        // current one with AND. The formula is written flat, without brackets, and relies on AND
        // binding before OR as the SQL does.
        const bool o = conector.compare(QStringLiteral("O"), Qt::CaseInsensitive) == 0;
        if (!filtro.formula.isEmpty()) filtro.formula += o ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
        if (grupos.isEmpty() || o) grupos.append(QStringList());
        const QString columna = tabla + QLatin1Char('.') + campo->nombre;
        // Both sides are lowered so that the match ignores case. sqlValor is cut after its '?' so
        // that LOWER wraps the mark alone: LOWER(T.Nombre) LIKE LOWER(?) ESCAPE '\'.
        if (fEsTipoTexto(campo->tipo) && contiene)
            grupos.last() << QStringLiteral("LOWER(") + columna + QStringLiteral(") LIKE LOWER(") + sqlValor.left(1) +
                                 QStringLiteral(")") + sqlValor.mid(1);
        else
            grupos.last() << columna + op + sqlValor;
        filtro.formula += QLatin1Char('{') + columna + QLatin1Char('}') + op + formulaValor;
        filtro.valores << valor;
    }
    QStringList o;
    for (const QStringList& y : grupos) o << fUneAgrupado(y, QStringLiteral(" AND "));
    filtro.sql = fUneAgrupado(o, QStringLiteral(" OR "));
    return true;
}

// Grouping is tested before WHERE because a grouped criterion may hold both, and an And added at
// its end would fall in the GROUP BY clause. The sub-query bears the table's name so that a
// condition such as T.Raza = ? still finds its column.
QString fConsultaFiltrada(const QString& elCrite, const QString& tabla, const QString& condicion) {
    if (condicion.isEmpty()) return elCrite;
    static const QRegularExpression agrupa(QStringLiteral("\\bGROUP\\s+BY\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression donde(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    if (agrupa.match(elCrite).hasMatch())
        return QStringLiteral("SELECT * FROM (") + elCrite + QStringLiteral(") AS ") + tabla +
               QStringLiteral(" WHERE ") + condicion;
    // the conditions go in brackets so that an "O" cannot reach past the criterion's own filter
    if (donde.match(elCrite).hasMatch())
        return elCrite + QStringLiteral(" And (") + condicion + QLatin1Char(')');
    return elCrite + QStringLiteral(" where ") + condicion;
}

// `campos` must be in the order of the query's select list, as fCamposGenerico gives it, because
// the result orders by position. With the key IdExp, Codigo and the fields Codigo, Nombre, IdExp
// the query ends in ORDER BY 3, 1. Without fields there are no positions to name, so the query
// comes back unchanged.
QString fConsultaEnOrden(const QString& consulta, const QStringList& clave, const QVector<clsCampoGenerico>& campos) {
    static const QRegularExpression ordena(QStringLiteral("\\bORDER\\s+BY\\b"), QRegularExpression::CaseInsensitiveOption);
    if (consulta.trimmed().isEmpty() || campos.isEmpty() || ordena.match(consulta).hasMatch()) return consulta;
    QStringList orden;
    for (const QString& c : clave)
        for (int i = 0; i < campos.size(); ++i)
            if (campos[i].nombre.compare(c, Qt::CaseInsensitive) == 0) {
                // by position: the list's own column, whatever the query names it
                orden << QString::number(i + 1);
                break;
            }
    if (orden.isEmpty()) orden << QStringLiteral("1");
    return consulta + QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
}

QStringList fClaveTabla(const QString& tabla) { return fClaveTabla(gConEmpresas(), tabla); }

QString pDameElCodigo(const QStringList& clave, const QVector<clsCampoGenerico>& campos,
                      const QHash<QString, QVariant>& fila, bool nuevo, clsConexionBD* literales) {
    return pDameElCodigo(clave, campos, fila, nuevo, literales ? *literales : gConTablas());
}

QVector<clsCampoGenerico> fCamposGenerico(clsConexionBD& con, const QString& elCrite, const QString& tabla) {
    return fCamposGenerico(con, gConEmpresas(), elCrite, tabla);
}

QStringList fClaveTabla(clsConexionBD& empresas, const QString& tabla) {
    QString pk;
    // A closed connection, a failed read and a table without a row all give an empty key, and the
    // caller cannot tell them apart.
    if (!empresas.fEstaAbierta()) return {};
    if (!empresas.fDameValor(QStringLiteral("Select PK from Tablas where Nombre = ?"), {tabla}, pk)) return {};
    QStringList clave;
    // The key is stored as names between semicolons: "IdExp; Codigo;" gives IdExp and Codigo, the
    // empty last piece being dropped.
    for (const QString& c : pk.split(QLatin1Char(';'))) {
        const QString t = c.trimmed();
        if (!t.isEmpty() && fEsIdentificador(t)) clave << t;
    }
    return clave;
}

namespace {
// The row's value of the column, compared without regard to case; nullptr when the row lacks it.
const QVariant* fValorDeFila(const QHash<QString, QVariant>& fila, const QString& columna) {
    // A plain hash lookup would be case-sensitive, hence the scan. The pointer returned holds only
    // while `fila` is unchanged.
    for (auto it = fila.cbegin(); it != fila.cend(); ++it)
        if (it.key().compare(columna, Qt::CaseInsensitive) == 0) return &it.value();
    return nullptr;
}
}  // namespace

// Each condition starts with the five characters " And ", which pDameElCodigo cuts from the first
// one with mid(5); a change to that prefix has to be made in both. Values are written as literals
// by the field's type, since the result is plain text with no bound values.
QString fCondicionClave(const QString& columna, const QVector<clsCampoGenerico>& campos,
                        const QHash<QString, QVariant>& fila, bool nuevo, clsConexionBD& literales) {
    if (nuevo) return QStringLiteral(" And ") + columna + QStringLiteral(" Is NULL ");
    const clsCampoGenerico* campo = fBuscaCampo(campos, columna);
    const QVariant* hay = fValorDeFila(fila, columna);
    // a blank key value names no row (a number would become 0, another row's key)
    if (!campo || !hay || hay->isNull()) return QString();
    const QVariant& valor = *hay;
    if (fEsTipoNumerico(campo->tipo))
        return QStringLiteral(" And ") + columna + QStringLiteral(" = ") + clsConexionBD::fNumeroSQL(valor.toDouble());
    if (fEsTipoFecha(campo->tipo)) {
        // A value that does not convert to a date with time is tried as a bare date at midnight.
        // The literal comes from `literales`, so the date takes the form of that connection.
        QDateTime f = valor.toDateTime();
        if (!f.isValid()) f = QDateTime(valor.toDate(), QTime(0, 0));
        if (!f.isValid()) return QString();
        return QStringLiteral(" And ") + columna + QStringLiteral(" = ") + literales.fFechaSQL(f);
    }
    if (fEsTipoTexto(campo->tipo))
        return QStringLiteral(" And ") + columna + QStringLiteral(" = ") + fEntreComillas(valor.toString());
    return QString();
}

QString pDameElCodigo(const QStringList& clave, const QVector<clsCampoGenerico>& campos,
                      const QHash<QString, QVariant>& fila, bool nuevo, clsConexionBD& literales) {
    QString texto;
    for (const QString& columna : clave) {
        const QString condicion = fCondicionClave(columna, campos, fila, nuevo, literales);
        // a key column the row holds blank would leave the others naming more rows than this
        // one, and its window would open on another; a key column the list does not hold is
        // passed over, as before (a medicine group's list shows the group, its window its rows)
        if (condicion.isEmpty()) {
            const QVariant* valor = fValorDeFila(fila, columna);
            if (valor && valor->isNull()) return QString();
        }
        texto += condicion;
    }
    if (texto.isEmpty()) return QString();
    return QStringLiteral(" Where ") + texto.mid(5);
}

QString fMensajeSinClave(const QString& tabla) {
    return QStringLiteral("La tabla ") + tabla +
           QStringLiteral(" no tiene clave en el catálogo de tablas: no se puede abrir su ficha.");
}

QString fMensajeSinValorClave(const QString& tabla) {
    return QStringLiteral("La fila elegida de la tabla ") + tabla +
           QStringLiteral(" no tiene valor en todas las columnas de su clave: no se puede abrir su ficha.");
}

// The factor falls as the size grows, so the width does not rise evenly: size 5 gives 150, 6 gives
// 90, 20 gives 300 and 21 gives 210. A DESCRIPCION of size 13 gets 780 instead of 195. Size 0
// gives width 0.
int fAnchoColumnaGenerico(const QString& nombre, int tamano) {
    int factor = 15;
    if (tamano <= 5) factor = 30;
    else if (tamano > 20) factor = 10;
    else if (tamano == 13 && nombre.compare(QStringLiteral("DESCRIPCION"), Qt::CaseInsensitive) == 0) factor = 60;
    return tamano * factor;
}

int fTamanoDeclarado(const QString& declarado) {
    static const QRegularExpression re(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = re.match(declarado);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Names and types come from the opened record set, sizes from the table's declaration, matched by
// lower-case name. A column that `tabla` does not declare, such as one from a join or an
// expression, finds no declared size and falls back on its type.
QVector<clsCampoGenerico> fCamposGenerico(clsConexionBD& con, clsConexionBD& empresas,
                                          const QString& elCrite, const QString& tabla) {
    QVector<clsCampoGenerico> campos;
    std::unique_ptr<clsTablaBD> registros;
    if (!fAbreTablaBDModo2(registros, con, empresas, elCrite, tabla) || !registros) return campos;
    QHash<QString, int> tamanos;
    for (const clsInfoCampo& c : con.fCampos(tabla)) tamanos.insert(c.nombre.toLower(), fTamanoDeclarado(c.tipoDeclarado));
    QStringList nombres;
    for (int i = 1; i <= registros->fNumCampos(); ++i) nombres << registros->fDameCampo(i).mNombreCampo();
    // the headings and the field list read alike on both back-ends
    nombres = fNombresColumnas(con, elCrite, nombres);
    for (int i = 1; i <= registros->fNumCampos(); ++i) {
        const clsCampoBD& c = registros->fDameCampo(i);
        clsCampoGenerico g;
        g.nombre = nombres.value(i - 1);
        g.tipo = c.mTipoCampo();
        g.tamano = tamanos.value(g.nombre.toLower(), 0);
        if (g.tamano == 0) {
            // the sizes Jet gives the types without a declared size
            static const QHash<int, int> jet = {{TipoJet::SiNo, 1},   {TipoJet::Byte, 1},   {TipoJet::Entero, 2},
                                                {TipoJet::Largo, 4},  {TipoJet::Moneda, 8}, {TipoJet::Simple, 4},
                                                {TipoJet::Doble, 8},  {TipoJet::Fecha, 8}};
            // Types missing from the map, text among them, stay at 0.
            g.tamano = jet.value(g.tipo, 0);
        }
        campos << g;
    }
    registros->pCierra();
    return campos;
}
