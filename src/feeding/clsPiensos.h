#pragma once
// Feed per animal: one row of Piensos per animal and date with its share of the kilos put in
// and of the hopper stock, and the service that writes collections of them. The bulk writes
// are one unit of work each (a savepoint inside the caller's unit, else their own): a failure
// leaves no row of them and answers false with "Ocurrió un error en el Proceso de Piensos" in
// its `error`, for the window to show (titled "Error", pErrorPiensos in feeding/ui).

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class clsConexionBD;

class clsPiensos {
public:
    QString mFecBaja;
    QString mFecAlta;    // entry date of the stay, dd/mm/yyyy
    QString mGuiaAlta;
    QString mIdExp;
    QString mCodAnimal;
    QString mFecha;      // feed date, dd/mm/yyyy
    double dAcumulado = 0;
    double dPienso = 0;
    QString mCod;        // pen code, "NO" without pen

    // One row per dated element present on the farm at the feed date (every dated one when
    // esRetro). bBorrar first deletes the animal's row of that date (and, with
    // bBorraImportePienso, its feed-type cost rows). An empty idExp takes the first element's.
    // Inside a caller's unit `error` stays empty: the caller tells the failure.
    bool pInsertaPiensosMasiva(const QVector<clsPiensos>& coleccion, bool bBorrar, bool bBorraImportePienso,
                               QString& idExp, bool esRetro, QString& error);
    // Copies the elements' values into this object: it ends with the last one's (an empty
    // collection leaves it as it was).
    bool fPiensos(const QVector<clsPiensos>& coleccion);
    // The shares of the stored rows, and the feed-type cost rows and purchase of the entry removed.
    bool pModificaPiensosMasiva(const QVector<clsPiensos>& coleccion, QString& error);
    // True when a dated element already has a row with a pen code; false with `error` when a
    // read fails.
    bool pExistePiensos(const QVector<clsPiensos>& coleccion, QString& error);
    // Copies the feed rows of mCodAnimal of farm mIdExp from mConexOr to mConexDestino under the farm
    // mIdExpDestino, skipping the dates the destination holds. False when a statement fails, so
    // that the caller's unit rolls back, with the message in `error` for the caller to tell
    // (titled "Error", as pErrorPiensos shows it) once its unit has ended. `destinoSinFilas`:
    // the caller knows the destination holds no row of the animal.
    bool pTraspasaPiensosExp(clsConexionBD& mConexOr, clsConexionBD& mConexDestino, const QString& mIdExpDestino,
                             QString& error, bool destinoSinFilas = false);
    // The same for the animals of a document the destination holds no feed row of, at once
    // (fTraspasaFilasDocumento): `copiados` receives those copied, in upper case; the others are
    // left to pTraspasaPiensosExp. False when a refused copy could not be undone.
    static bool fTraspasaPiensosDocumento(clsConexionBD& origen, clsConexionBD& destino, const QString& idExp,
                                          const QStringList& animales, const QString& idExpDestino,
                                          QSet<QString>& copiados);

private:
    // The stays (animal in upper case | entry date) of the farm ended before the date.
    static bool fSalidosAntes(const QString& idExp, const QDate& fecha, QSet<QString>& salidos);
};
