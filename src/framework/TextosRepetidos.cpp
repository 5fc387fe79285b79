#include "framework/TextosRepetidos.h"

#include "framework/RutinasForm.h"
#include "common/NumeroGeneral.h"

const QString& clsTextosRepetidos::fDia(const QDate& d) {
    return m_dias.fTexto(d.toJulianDay(), [&d] { return d.toString(QStringLiteral("dd/MM/yyyy")); });
}

const QString& clsTextosRepetidos::fEntero(qint64 n) {
    return m_enteros.fTexto(n, [n] { return QString::number(n); });
}

const QString& clsTextosRepetidos::fNumero(double n) {
    return m_numeros.fTexto(n, [n] { return fNumeroGeneral(n); });
}

const QString& clsTextosRepetidos::fConFormato(double n) {
    return m_formateados.fTexto(n, [this, n] { return fFormatoNumero(n, m_formato); });
}

QDate clsTextosRepetidos::fPonDia(const clsModeloReport::Celdas& fila, int celda, const QDate& d) {
    if (d.isValid()) {
        fila.pValor(celda, d);
        fila.pTexto(celda, fDia(d));
    }
    return d;
}

void clsTextosRepetidos::pPonEntero(const clsModeloReport::Celdas& fila, int celda, int n) {
    fila.pValor(celda, n);
    fila.pTexto(celda, fEntero(n));
}

void clsTextosRepetidos::pPonNumero(const clsModeloReport::Celdas& fila, int celda, double n) {
    fila.pValor(celda, n);
    fila.pTexto(celda, fNumero(n));
}

void clsTextosRepetidos::pPonConFormato(const clsModeloReport::Celdas& fila, int celda, double n) {
    fila.pValor(celda, n);
    fila.pTexto(celda, fConFormato(n));
}
