#pragma once
// What the certification capture by batch recorded about one animal of the working farm: its
// lines in LineCertiVald and the dates of their batches in CabeCertiVald. A caller creates one
// object, sets mCodigo, asks and drops it. A database error shows its message (title "ERROR")
// and the member answers false or an empty text.

#include <QString>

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

private:
    // The column of the animal's line as text; empty, its error shown, when it cannot be read (and
    // when there is no line, shown only with avisaSinFila).
    QString fValor(const QString& columna, const char* contexto, bool avisaSinFila);
    QString fFecha(bool conCausa, const char* contexto);
};
