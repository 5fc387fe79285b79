#pragma once
// The rows of one query read in order, for the long lists the user waits on: on the embedded
// back-end straight from its library (texts and dates without a QVariant each), on the server
// through QtSql, its texts and dates then read from the driver's own result (the driver makes a
// date-time in the local zone of every date it hands on). The values are bound in order. The read ends with the reader (no read stays
// open on the connection).

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QVector>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "platform/SinCopia.h"

class clsConexionBD;
struct sqlite3_stmt;
struct pg_result;

class clsLectorFilas : private clsSinCopia {
public:
    clsLectorFilas(clsConexionBD& con, const QString& sql, const QVariantList& valores);
    ~clsLectorFilas();

    // False when the query could not run (fError).
    bool fValida() const { return m_valida; }
    QString fError() const { return m_error; }
    // The next row; false at the end, or after an error (fError not empty).
    bool fSiguiente();
    // The rows the query gives when the back-end tells it beforehand, else -1.
    int fTotal() const { return m_total; }

    // The columns of the current row.
    bool fNulo(int c) const;
    QString fTexto(int c) const;  // empty for Null
    // The same text, for a column whose values repeat down the rows (a breed, a lot): each
    // distinct text is made once and shared by the rows that hold it (no allocation per row).
    // Valid until the next read of that column.
    const QString& fTextoComun(int c) const;
    // The column's text as UTF-8 bytes, without a QString made (empty for Null); valid until the
    // next row or the next call.
    QByteArrayView fUtf8(int c) const;
    QDate fFecha(int c) const;    // invalid for Null or what is no date
    double fNumero(int c) const;  // 0 for Null
    QVariant fValor(int c) const;

private:
    QVariantList m_valores;  // bound without a copy: they live as long as the read
    sqlite3_stmt* m_stmt = nullptr;
    QSqlQuery m_q;
    // the server's whole result under m_q, and per column what is read from it without the
    // driver: a text, a day, or nothing (through the driver's value)
    enum class LecturaPg : char { Valor, Texto, Dia };
    pg_result* m_pg = nullptr;
    QVector<LecturaPg> m_lecturaPg;
    bool m_valida = false;
    int m_total = -1;
    QString m_error;
    // the texts already made, per column, up to kMaxComunes each (a column of all-different
    // values stops growing there), and the column's last one (rows in a run share it)
    static constexpr int kMaxComunes = 4096;
    struct Comunes {
        bool hayUltimo = false;  // texto is the text of `ultimo`
        QByteArray ultimo;
        QString texto;
        QHash<QByteArray, QString> hechos;
    };
    mutable QVector<Comunes> m_comunes;
    mutable QByteArray m_utf8;  // the server's text of fUtf8

    // the bytes of text column c of the current row from the server's result (false when the
    // column is not read that way); null for Null
    bool fBytesPg(int c, const char*& texto, int& bytes) const;
};
