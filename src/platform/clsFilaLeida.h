#pragma once
// The row a walk of the data layer hands over (clsConexionBD::fLeeFilas, fCopiaFilas), its values
// read as the back-end holds them: on the embedded back-end straight from its own library,
// without a QVariant per value.

#include <QDate>
#include <QString>
#include <QVector>

class QSqlQuery;
struct sqlite3_stmt;

class clsFilaLeida {
public:
    bool fNula(int columna) const;
    QString fTexto(int columna) const;
    qint64 fEntero(int columna) const;
    // A number column as a double (0 for a null).
    double fNumero(int columna) const;
    // The day of a date column, as fFechaDeValor reads it.
    QDate fFecha(int columna) const;

protected:
    friend class clsConexionBD;
    sqlite3_stmt* m_lectura = nullptr;       // embedded back-end
    const QSqlQuery* m_consulta = nullptr;   // server
};

// The row fCopiaFilas is about to write: what was read, and the numbers put in its place.
class clsFilaCopia : public clsFilaLeida {
public:
    void pFijaNumero(int columna, double valor);

private:
    friend class clsConexionBD;
    QVector<char> m_fijada;
    QVector<double> m_numero;
};
