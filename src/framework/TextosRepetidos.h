#pragma once
// The texts of the values that repeat down the rows of a long grid load (days, ages, sheet
// numbers, amounts in a format): each distinct value is written once per load, and the rows
// that show it share that text. A value is looked up against the last one first (rows in a run
// share it), then among those already made.

#include <QDate>
#include <QHash>
#include <QString>

#include "platform/clsModeloReport.h"

class clsTextosRepetidos {
public:
    explicit clsTextosRepetidos(const QString& formato = QString()) : m_formato(formato) {}

    // "dd/MM/yyyy" (the day must be valid).
    const QString& fDia(const QDate& d);
    // The whole number as it is written.
    const QString& fEntero(qint64 n);
    // A stored number as the grid shows it: the general format (fNumeroGeneral).
    const QString& fNumero(double n);
    // The number in this memo's format (fFormatoNumero).
    const QString& fConFormato(double n);

    // The same written into a cell of a new record of a bulk load, value and text. A day that
    // is not valid leaves the cell empty; the day is given back.
    QDate fPonDia(const clsModeloReport::Celdas& fila, int celda, const QDate& d);
    void pPonEntero(const clsModeloReport::Celdas& fila, int celda, int n);
    void pPonNumero(const clsModeloReport::Celdas& fila, int celda, double n);
    void pPonConFormato(const clsModeloReport::Celdas& fila, int celda, double n);

private:
    template <typename K>
    struct Memoria {
        bool hay = false;
        K ultimo{};
        QString texto;
        QHash<K, QString> hechos;
        template <typename F>
        const QString& fTexto(K k, F hace) {
            if (hay && ultimo == k) return texto;
            auto i = hechos.constFind(k);
            if (i == hechos.constEnd()) i = hechos.insert(k, hace());
            ultimo = k;
            hay = true;
            texto = i.value();
            return texto;
        }
    };
    QString m_formato;
    Memoria<qint64> m_dias, m_enteros;
    Memoria<double> m_numeros, m_formateados;
};
