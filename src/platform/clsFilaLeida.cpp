/*
 * Reads the columns of the current row from a raw SQLite statement or, without one, from a
 * QSqlQuery. With neither, a column reads as null, empty or zero. Nothing here moves to another
 * row; that is left to whoever owns the source.
 */
#include "platform/clsFilaLeida.h"

#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include "platform/ValoresBD.h"

bool clsFilaLeida::fNula(int columna) const {
    if (m_lectura) return sqlite3_column_type(m_lectura, columna) == SQLITE_NULL;
    return !m_consulta || m_consulta->value(columna).isNull();
}

QString clsFilaLeida::fTexto(int columna) const {
    if (m_lectura) {
        // the files keep their texts as UTF-8: read so, without the library's own conversion
        const unsigned char* t = sqlite3_column_text(m_lectura, columna);
        if (!t) return QString();
        // The length is asked for after the text, since fetching the text may convert the value
        // and change its size. The bytes are copied because SQLite's pointer does not last.
        return QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(m_lectura, columna));
    }
    return m_consulta ? m_consulta->value(columna).toString() : QString();
}

qint64 clsFilaLeida::fEntero(int columna) const {
    if (m_lectura) return sqlite3_column_int64(m_lectura, columna);
    return m_consulta ? m_consulta->value(columna).toLongLong() : 0;
}

double clsFilaLeida::fNumero(int columna) const {
    if (m_lectura) return sqlite3_column_double(m_lectura, columna);
    return m_consulta ? m_consulta->value(columna).toDouble() : 0.0;
}

QDate clsFilaLeida::fFecha(int columna) const {
    if (!m_lectura) return m_consulta ? fFechaDeValor(m_consulta->value(columna)) : QDate();
    if (sqlite3_column_type(m_lectura, columna) != SQLITE_TEXT) return fFechaDeValor(QVariant(fTexto(columna)));
    // the stored form, yyyy-mm-dd and the time, read by hand; any other text as fFechaDeValor reads it
    const unsigned char* t = sqlite3_column_text(m_lectura, columna);
    const int n = sqlite3_column_bytes(m_lectura, columna);
    bool forma = false;
    // The length is tested first, so t[10] is read only when it exists: "2024-03-05 10:20" has its
    // space there.
    if (n >= 10 && (n == 10 || t[10] == ' ' || t[10] == 'T')) {
        const QDate d = fDiaDeTextoBD(t, n, forma);
        if (forma && d.isValid()) return d;
    }
    return fFechaDeValor(QVariant(fTexto(columna)));
}

void clsFilaCopia::pFijaNumero(int columna, double valor) {
    // A column out of range is ignored. Only m_fijada is measured, so m_numero must be at least as
    // long.
    if (columna < 0 || columna >= m_fijada.size()) return;
    m_fijada[columna] = 1;
    m_numero[columna] = valor;
}
