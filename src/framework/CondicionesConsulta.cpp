/*
 * Collects query conditions as SQL text with '?' marks, and their values in a second list kept in
 * the same order. The filter methods skip an empty filter or pass their text to pCondicion, which
 * appends to both lists. The caller then joins the text with pUneCondiciones and binds fValores.
 * Column names go into the text as given, so they must come from the program and not from typed
 * input.
 */
#include "framework/CondicionesConsulta.h"

#include "framework/RutinasForm.h"
#include "platform/DialectoSQL.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

bool fCondicionFiltro(const QString& columna, int tipo, const QString& texto, QString& condicion,
                      QVariantList& valores) {
    if (tipo == TipoBD::Texto || tipo == TipoBD::Memo) {
        condicion = S("LOWER(") + columna + S(") LIKE LOWER(?) ESCAPE '\\'");
        valores = {fPatronContiene(texto)};
        return true;
    }
    bool ok = false;
    const QVariant v = fValorDeTexto(tipo, texto, &ok);
    // A null is refused too, because "= NULL" matches no row in SQL.
    if (!ok || v.isNull()) return false;
    condicion = columna + S(" = ?");
    valores = {v};
    return true;
}

// Only a reference is kept, so the connection must outlive this object.
clsCondicionesConsulta::clsCondicionesConsulta(const clsConexionBD& con) : m_con(con) {}

void clsCondicionesConsulta::pIgual(const QString& columna, const QVariant& valor) {
    if (valor.isNull()) return;
    if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString().trimmed();
        if (t.isEmpty()) return;
        pCondicion(S(" ") + columna + S(" = ? "), {t});
        return;
    }
    pCondicion(S(" ") + columna + S(" = ? "), {valor});
}

void clsCondicionesConsulta::pContiene(const QString& columna, const QString& texto) {
    if (texto.trimmed().isEmpty()) return;
    // without regard to case on both back-ends
    pCondicion(S(" LOWER(") + columna + S(") LIKE LOWER(?) ESCAPE '\\' "), {fPatronContiene(texto)});
}

void clsCondicionesConsulta::pEntreFechas(const QString& columna, const QString& desde, const QString& hasta,
                                          bool fuera) {
    pEntreFechas(columna, fFechaDeTexto(desde.trimmed()), fFechaDeTexto(hasta.trimmed()), fuera);
}

void clsCondicionesConsulta::pEntreFechas(const QString& columna, const QDate& desde, const QDate& hasta, bool fuera) {
    if (!desde.isValid() || !hasta.isValid()) return;
    // The end is the day after, excluded: 1 to 31 March becomes from 1 March to before 1 April, so
    // a row of 31 March at 18:00 counts.
    pCondicion(S(fuera ? " Not (" : " (") + columna + S(" >= ? And ") + columna + S(" < ?) "), {desde, hasta.addDays(1)});
}

void clsCondicionesConsulta::pEntreMeses(const QString& columnaDesde, double minimo, double maximo,
                                         const QString& columnaHasta) {
    QVariantList v;
    QString meses;
    if (columnaHasta.isEmpty()) {
        meses = S("Meses(") + columnaDesde + S(", ?)");
        // The Meses text appears twice in the condition, so the day is bound twice, each time
        // before its limit: day, 6, day, 12 for ages of 6 to 12 months.
        v << mHoy << minimo << mHoy << maximo;
    } else {
        meses = S("Meses(") + columnaDesde + S(", ") + columnaHasta + S(")");
        v << minimo << maximo;
    }
    pCondicion(S(" ") + meses + S(" >= ? And ") + meses + S(" <= ? "), v);
}

void clsCondicionesConsulta::pAnio(const QString& columna, int anio) {
    if (anio <= 0) return;
    pCondicion(S(" ") + fAnioSQL(m_con, columna) + S(" = ? "), {anio});
}

void clsCondicionesConsulta::pMes(const QString& columna, int mes) {
    if (mes <= 0) return;
    pCondicion(S(" ") + fMesSQL(m_con, columna) + S(" = ? "), {mes});
}

void clsCondicionesConsulta::pCondicion(const QString& condicion, const QVariantList& valores) {
    // A blank condition drops its values as well, or the later marks would take the wrong ones.
    if (condicion.trimmed().isEmpty()) return;
    m_condiciones << condicion;
    m_valores << valores;
}

void clsCondicionesConsulta::pUneCondiciones(QString& unidas) const {
    unidas.clear();
    if (m_condiciones.isEmpty()) return;
    unidas = S(" ");
    // Conditions are joined without brackets, so one that contains an Or must bring its own.
    for (const QString& c : m_condiciones) unidas += S(" And ") + c;
}

void clsCondicionesConsulta::pLimpia() {
    // Both lists are emptied together to stay in step; mHoy keeps its day.
    m_condiciones.clear();
    m_valores.clear();
}
