#pragma once
// Stage 3 of the import of another installation, one farm at a time: its new farm file built
// by the schema (every farm table, empty) in a temporary file beside FichesNN.db, the census
// and premium tables copied from the source's FichesNN, the census cleared of what belongs to
// the old installation, the register book restarted with one entry line per animal present
// (sheet 1, order numbers 1 to n, its pen period opened), the book counters recounted and
// written in one unit once the file is complete, and the file renamed into place. A failure
// leaves no file and no counter changed; a destination that exists is never touched.
//
// What happened goes into the log Fiches.Q5s of the program folder: fixed records of 149
// bytes in Windows-1252, appended across farms and runs.

#include <QByteArray>
#include <QString>
#include <functional>

#include "common/Avisos.h"

class clsOrigenInstalacion;

// The record buffer of the log (one per farm): its code and counts as the transfer proceeds.
class clsLogFiches {
public:
    static constexpr int kLongitud = 149;
    explicit clsLogFiches(const QString& explotacion);
    // The counts of bytes 3-27 (a count above 99999 keeps its first five digits).
    void pPonCuenta(int campo, long cuenta);  // 0 census, 1 males, 2 females, 3 premium, 4 slaughter
    // Writes one record with the text, stamped with the moment, after the file's records.
    bool pEscribeLogFiches(const QString& texto);
    int fRegistrosEscritos() const { return m_escritos; }
    // The record as it would be written now (tests).
    QByteArray fRegistro(const QString& texto) const;

private:
    QString m_explotacion;
    QString m_cuentas[5];
    int m_escritos = 0;
};

// What the transfer of one farm did.
struct tResultadoFiches {
    bool traspasada = false;  // the file is in place
    long animales = 0, lineas = 0;
    QString error;            // the text of the event that ended it
    clsAvisos avisos;         // the notices for the user, in the order they arose, for the caller to show
};

// Transfers the farm NN from the source (which must hold FichesNN). `animales` is called after
// each history line (done, in all).
tResultadoFiches pTraspasaFiches(clsOrigenInstalacion& origen, const QString& explotacion,
                                 const std::function<void(int, int)>& animales = {});
