#pragma once
// The definitive exit of a provisional exit document of the working farm: weights and prices
// into its lines and each animal's exit weights, the header closed with its totals, one
// register-book exit line per animal, its exit weighing, its pen period closed, its per-day
// costs and incomes imputed, its census row removed and the farm's totals recounted. The
// weights dialog is asked first; the rest is one unit of work, and the exit document prints
// after the commit.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class clsAvisos;
class clsAvisosRetenidos;
class clsConexionBD;
struct clsFilaCenso;

// The weights and prices of the batch asked before the exit (batch weight in and out, price
// per live kilo, carcass weight, price per carcass kilo, "last weighing" flag). The windows
// install the dialog; without one the values stay as given.
using fnPideDatosBaja = std::function<void(double& peso, double& precio, double& canal, double& precioCanal,
                                           bool& ultimaPesada)>;

class clsBajas {
public:
    QString mFecBaja;        // exit date, dd/mm/yyyy
    QString mNumBajas;       // document number
    qint16 iNumAni = 1;      // animals on the document
    double dPeso = 0;        // batch live weight (0: none)
    bool bPesoAnimal = false;  // every line keeps its own exit weight

    // True when the document became definitive (and printed); false with nothing changed. Its
    // notices, those of the steps below it and of the print included, come back in `avisos` in
    // the order they arose, for the window to show; it shows none itself.
    bool fBajaDefi(clsAvisos& avisos);

    // The print of a definitive exit document.
    static bool pImprimeSalidaDefinitiva(const QString& numero, QString& error, const QString& rutaExporta = QString());
    static QString fFormulaSalidaDefinitiva(const QString& numero);

    static fnPideDatosBaja& sPideDatos();
    // Where the print goes (tests export it); empty: the report class decides.
    static QString& sRutaExporta();

private:
    double m_precio = 0, m_canal = 0, m_precioCanal = 0;
    QString m_fechaDocumento;
    QString m_etiqueta;
    QHash<QString, double> m_pesosLinea;  // each line's exit weight by code, once the lines are filled
    bool pRellenaLineasBaja(QString& error, clsAvisosRetenidos& retenidos);
    bool pRellenaCabeceraBaja(QString& error);
    // `filas`: the document's census rows, as read at the start of the save (no step before
    // this one writes the census)
    bool pRellenaHistoricoBaja(const QVector<clsFilaCenso>& filas, QString& error, clsAvisosRetenidos& retenidos);
};

// Recounts the farm's males and females of the census into Explotaciones (inside the caller's
// unit). 0 done (also when the female count cannot be read: nothing updated), 1 the male count
// cannot be read ("Error en fichero de Ganado", nothing updated), 2 the update was refused.
// etiqueta names the step reached.
int pActualizaTotalesExplotacion(QString& error, QString& etiqueta);
// Runs `paso` over `codigos` a block of up to 400 at a time, with the block's `?, ?, …` for its
// IN list; false as soon as a block's step is.
bool fPorBloquesCodigos(const QStringList& codigos,
                        const std::function<bool(const QStringList& bloque, const QString& marcas)>& paso);
// Removes from the farm `idExp`'s census on `con` the rows of `codigos` (each compared as the
// census compares a code), a block of codes a statement, inside the caller's unit. False when a
// delete was refused or, with `todas`, when a code took no row away: `fallido` is then the first
// such code, as deleting them one by one in their order would find it.
bool fBorraCensoCodigos(clsConexionBD& con, const QString& idExp, const QStringList& codigos, bool todas,
                        QString& fallido);
// The definitive exit document LSaliAct for a selection formula, with the named parameter
// "Descuento".
bool fImprimeLSaliAct(const QString& formula, const QString& descuento, QString& error,
                      const QString& rutaExporta = QString());

// The lookup list of the exit window: the farm's census animals not gone, in code order.
QString fAyudaPresentesBaja(const QString& explotacion);
// The record selection of the exit counters of the farm.
QString fSeleccionContadorBaja(const QString& explotacion);
