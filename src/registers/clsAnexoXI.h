#pragma once
// The Annex XI declaration of an exit follows its document: while the exit is provisional the
// declaration's rows (HistAnexoXI, HistTrataAnexoXI, HistSustAnexoXI of the working farm) are
// keyed by the provisional number and date; when the exit becomes final they take the final
// guide number and date. The class begins no unit of its own: it runs inside the caller's, so
// the caller's rollback undoes whatever it moved.

#include <QString>

class clsAnexoXI {
public:
    QString mNumAnexo;   // the provisional number whose rows move
    QString mFecAnexo;   // the provisional exit date of those rows, dd/mm/yyyy
    QString mAnioAnexo;  // a year, kept; the operation does not use it

    // Moves the working farm's rows of (mNumAnexo, mFecAnexo) to (mNumGuia, mFecGuia): the
    // guide (trimmed) and the final date dd/mm/yyyy. Anio and ContHist keep their values.
    // True when the three statements ran (also when no row matched); false with the message to
    // show in `error` ("Ocurrió un error en la actualización de los anexos" / "Este no se
    // actualizará"), which the caller tells once its unit has ended.
    bool fActuBajaAnexo(QString& mNumGuia, QString& mFecGuia, QString& error);
};
