#pragma once
// What the certification capture by batch recorded about one animal of the working farm: its
// lines in LineCertiVald and the dates of their batches in CabeCertiVald. A caller creates one
// object, sets mCodigo, asks and drops it. A database error is noted (fErrores, for the window
// to show each, titled "ERROR") and the member answers false or an empty text.

#include <QString>
#include <QStringList>
#include <utility>

class clsCertifica {
public:
    QString mCodigo;  // the animal's ear tag

    // The animal has a line in a batch of the working farm.
    bool fHayCertVald();
    // dd/mm/yyyy of the batch of its line without exit cause (entry) or with one (exit).
    QString fDameFechaAlta();
    QString fDameFechaBaja();
    // Values of its line.
    QString fDameNumTramel();
    QString fDameProcedencia();
    QString fDamePesoMedio();
    QString fDamePesoCanal();
    // The messages of the errors met by the questions asked since the last call, in order
    // (context, "\r", the database's text), handed over and forgotten.
    QStringList pSueltaErrores() { return std::exchange(m_errores, {}); }

private:
    // The column of the animal's line as text; empty, its error noted, when it cannot be read (and
    // when there is no line, noted only with avisaSinFila).
    QString fValor(const QString& columna, const char* contexto, bool avisaSinFila);
    QString fFecha(bool conCausa, const char* contexto);
    void pErrorConsulta(const char* contexto, const QString& descripcion);
    QStringList m_errores;
};
