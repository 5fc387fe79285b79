#pragma once
// The conditions of the query windows. Each filter the user filled adds one condition to the
// window's SELECT, in the order the window adds them; every value is a bound parameter, so no
// typed text ever becomes SQL text. The conditions are joined behind the window's own farm
// condition the way the query windows join their condition lists: a leading blank, then
// " And " and the condition for each one (pUneCondiciones). Every condition filled applies,
// however many there are.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class clsConexionBD;

// The condition of a record window's filter on one of its columns, `tipo` the column's type
// (TipoBD): a text or memo column contains the typed text (without regard to case, the text's
// own '%', '_' and '\' taken literally), any other equals the typed value, bound. False when
// the text is no value of that type.
bool fCondicionFiltro(const QString& columna, int tipo, const QString& texto, QString& condicion,
                      QVariantList& valores);

class clsCondicionesConsulta {
public:
    // con: the connection the query runs on (its dialect writes the year and the month).
    explicit clsCondicionesConsulta(const clsConexionBD& con);

    // The day ages and months on the farm are counted to: today unless the caller sets it.
    QDate mHoy = QDate::currentDate();

    // `columna` equals the value; a null value or a text blank after trimming adds nothing
    // (the text is compared trimmed).
    void pIgual(const QString& columna, const QVariant& valor);
    // `columna` contains the text (LIKE ... ESCAPE '\', the text's own '%', '_' and '\' taken
    // literally, letters without regard to case); a text blank after trimming adds nothing.
    void pContiene(const QString& columna, const QString& texto);
    // `columna` lies between two days given as dd/mm/yyyy, both included (the whole of the last
    // day, whatever the time stored); nothing unless both are dates. fuera: the rows outside.
    void pEntreFechas(const QString& columna, const QString& desde, const QString& hasta, bool fuera = false);
    // The same between two days given as dates; nothing unless both are valid.
    void pEntreFechas(const QString& columna, const QDate& desde, const QDate& hasta, bool fuera = false);
    // The whole months Meses(columnaDesde, columnaHasta) lie between two numbers, both included;
    // an empty columnaHasta counts to mHoy (an age, the months on the farm). A row whose date is
    // Null gives no months and is left out.
    void pEntreMeses(const QString& columnaDesde, double minimo, double maximo,
                     const QString& columnaHasta = QString());
    // The year, or the month (1 to 12), of a date column; 0 adds nothing.
    void pAnio(const QString& columna, int anio);
    void pMes(const QString& columna, int mes);
    // A condition of the window's own, its '?' bound to the values in order.
    void pCondicion(const QString& condicion, const QVariantList& valores = {});

    // Joins the conditions into `unidas`: a leading blank, then " And " and each condition in
    // the order they were added (empty without conditions).
    void pUneCondiciones(QString& unidas) const;
    // The values of the joined text, in the order of its marks.
    const QVariantList& fValores() const { return m_valores; }
    int fNumero() const { return static_cast<int>(m_condiciones.size()); }
    const QStringList& fCondiciones() const { return m_condiciones; }
    void pLimpia();

private:
    const clsConexionBD& m_con;
    QStringList m_condiciones;
    QVariantList m_valores;
};
