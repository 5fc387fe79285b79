#pragma once
// One treatment being recorded and its writers: the treatment row of each animal
// (`Tratamientos`), the medicine purchase of each prescription and farm (`ComprasMedica`) and
// the prescription of the batch (`Recetas`), with the lookups the capture windows need, the
// withdrawal date of a treatment and the withdrawal check of an animal that is to leave.
//
// A capture run sets the medicine and the date, asks for the batch data (fPideCantiRece), then
// sets the animal and calls fAnadeTratam once per animal, and writes the prescription
// (pAnadeReceta). Each writing operation is one unit of work on the farm connection: a
// savepoint inside the caller's unit (a run holds one around its rows), its own otherwise;
// when it fails, its rows are as they were. Dates travel as dd/mm/yyyy texts. The object shows
// nothing: its notices are kept in order for the caller to show once its unit has ended
// (pSueltaAvisos), and a question it must put goes through the asking interface passed in.

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <utility>

#include "common/Avisos.h"

class IPreguntas;
struct clsSentenciasTratamiento;

class clsTratamientos {
public:
    // ---- properties ----
    double dEnvase = 0;          // packs of the prescription (Recetas.Envases)
    QString mNumIden;            // animal code (ear tag)
    QString mFecha;              // treatment date
    QString mFecRece;            // prescription date (Recetas.Fecha)
    QString mFecFin;             // reference day of fEsta_en_Periodo_Supre
    QString mFecAdq;             // purchase date of the medicine
    QString mDocum;              // purchase document (Recetas.Documento)
    QString mcodProd;            // medicine code
    const QString& mDesProduc() const { return m_desProduc; }
    QString mcodNatu;            // nature of the medicine
    const QString& mDesNatu() const { return m_desNatu; }
    QString mcodProv;            // supplier of the medicine
    const QString& mDesProv() const { return m_desProv; }
    QString mReceta;             // prescription number
    bool bRecetaPropuesta = false;  // mReceta was made by the batch dialog, not typed or chosen
    double dCanti = 0;           // quantity given to each animal
    QString mColegiado;          // veterinarian of the prescription
    QString mDps;                // dosage text
    QString mObserv;             // observations
    QString mExcep;              // exceptional prescription, 'S' or 'N'
    QString mFecFinTrat;         // end date of the treatment
    QString mPrimeraFechaAlta;   // limit of the batch dialog's search for the latest prescription

    // ---- the treatment book (LibroTratamientos.cpp) ----
    // The book is the farm's numbered register of treatments in sheets of 17 lines (20 with
    // b20); a line is a batch (the animals of one entry guide and entry date treated the same
    // day with the same medicine, nature, supplier, quantity, prescription and end date) or,
    // with bRegAni, one animal. Sheets up to the farm's locked sheet (ContadorHojas.NumHojaTrat)
    // are final; the rest is renumbered at every generation.
    bool b20 = false;            // sheets of 20 lines (17 otherwise)
    bool bRegAni = false;        // one line per animal (per batch otherwise)
    // Progress of the generation (steps done, steps in all); may be empty.
    std::function<void(long valor, long maximo)> fForm;
    // The sheets a print lists; empty: the range pImprimeLibro is given.
    QVector<double> mFormula;
    double dNumRegis() const { return m_numOrden; }    // order-number counter
    double dNumHoja() const { return m_numHoja; }      // sheet counter (the last locked after fDameDatos)
    long dNumRecord() const { return m_numRecord; }    // the working farm's treatment rows
    double dRegisActu() const { return m_regisActu; }  // last order of the last sheet a generation completed
    double dHojaActu() const { return m_hojaActu; }    // that sheet (0: none completed)

    // ---- operations ----
    // Reads the treatment book's counters of the working farm (ContadorHojas.NumOrdenTrat,
    // NumHojaTrat; 0 without a row or for a Null) and counts its treatment rows; false, with
    // "Ocurrió un error al buscar Contadores de Hoja de Tratamientos" in `avisos`, when a read
    // fails.
    bool fDameDatos(clsAvisos& avisos);
    // Renumbers the unlocked part of the book (every row after the locked sheet that has an
    // entry line), continuing the order numbers and sheets from the counters. One unit of work
    // that first locks the farm's counter row: two generations of a farm run one after the
    // other, and a failure leaves the treatments as they were. The counters are not written.
    // Shows nothing: a failure's notice is in `avisos`, for the caller once the unit has ended.
    bool fGenera(clsAvisos& avisos);
    // Locks the sheets the last generation of this instance completed (dHojaActu, dRegisActu)
    // in one unit on the locked counter row; never moves a counter back. False after "Error al
    // modificar los contadores" in `avisos`.
    bool fActuConta(clsAvisos& avisos);
    // Prints the book lines of the sheets desde..hasta (or of the sheets in mFormula); when the
    // lines cannot be gathered nothing is printed and the notice is in `avisos`.
    void pImprimeLibro(const QString& desde, const QString& hasta, clsAvisos& avisos);
    // Nature and supplier of the medicine mcodProd into mcodNatu and mcodProv.
    bool fDameNatuProv();
    // Descriptions of the medicine, its nature and the supplier; false on a database error
    // while reading the medicine or the nature.
    bool fDameDescripciones();
    // Withdrawal date (fFechaSupresion of mFecha and the medicine's waiting days) and waiting
    // days; true when the withdrawal date is on or after mFecFin. When the waiting days cannot be
    // read there is no answer (its message kept), the values untouched.
    std::optional<bool> fEsta_en_Periodo_Supre(QString& fechaSupresion, double& diasEspera);
    // True when the working farm already has the treatment of this animal, medicine and date
    // (false, its message kept, when the read fails).
    bool fMismoTratam();
    // Writes the treatment row of mNumIden and, for the first animal of the prescription in
    // the farm, the purchase row. On the server back-end, unless mismaExplotacion, the row goes
    // to the farm whose history holds the animal on the treatment date. True when written;
    // false without a message when that farm already has this animal, medicine and date, false
    // with its message kept when the row is refused.
    bool fAnadeTratam(bool mismaExplotacion);
    // The treatment rows of `animales`, in order, each written as fAnadeTratam writes mNumIden
    // (the same farm, checks and notices), by blocks: the checks of a block's animals read by
    // one statement per farm, its rows written by one insert per farm. An animal its farm
    // already has (or that came earlier in the list) is passed over; the animals of a block are
    // bound as one list, so a block runs the same few statements whatever its size. Stops at the first animal
    // refused, the rows before it kept: `hechos` is how many animals were gone through (all of
    // them when it gives true). `avance`, when given, after each block with that count.
    bool fAnadeTratamientos(const QStringList& animales, bool mismaExplotacion, int& hechos,
                            const std::function<void(int hechos)>& avance = {});
    // Opens the batch dialog for farm `explotacion`; true when it gave a prescription number
    // and a quantity other than 0.
    bool fPideCantiRece(const QString& explotacion);
    // True when mNumIden has a treatment whose withdrawal period runs on the exit date; with
    // `mostrar` the treatments are listed first. False, its message kept, when the read fails.
    bool fTieneFechaSupresion(const QString& fechaSalida, bool mostrar);
    // Treatment rows of mReceta in the farm; 0 when none or on error.
    int fDameNumAni(const QString& explotacion);
    // Inside the caller's unit, before any row names the prescription: a number the dialog made
    // (bRecetaPropuesta) is checked under the write lock on the farm's prescriptions and, when
    // another user saved it meanwhile, mReceta becomes the next free one; a typed or chosen
    // number stays. False when no number could be had (nothing shown: the caller tells it once
    // its unit has ended).
    bool fReservaReceta(const QString& explotacion);
    // Writes or refreshes the prescription row of mReceta in the farm. False when it could not
    // be stored (its message kept), so that a run rolls back.
    bool pAnadeReceta(const QString& explotacion);
    // True when the last pAnadeReceta inserted the prescription row (it was not there).
    bool fRecetaNueva() const { return m_recetaNueva; }
    // Sets NumAnimales of mReceta in the farm to its treatment rows there, inside the
    // caller's unit. False when the update is refused.
    bool fCuentaAnimalesReceta(const QString& explotacion);
    // Medicine and date of the first treatment of mReceta in the working farm.
    void pDamePoducFecTrat(bool& encontrado);
    // Deletes the treatment of mNumIden, mcodProd and mReceta and recounts or deletes the
    // prescription.
    void pBorraTratam(bool& hecho);
    // Latest prescription of the medicine dated on or before `fecha` in the farm; "AUT" when
    // there is none and the user, asked through `preguntas`, wants a number made; empty
    // otherwise (after a failed read, its message kept).
    QString fDameReceta(const QString& medicamento, const QString& fecha, const QString& explotacion,
                        IPreguntas& preguntas);
    // The farm whose history holds mNumIden on mFecha (server back-end); empty when none.
    QString fExplotacionDeEstancia();
    // The same for several animals on mFecha, by one statement: the farm of each animal that
    // has one, keyed by its code as fClaveCodigo gives it on the server. Without `todas`, an
    // installation whose only farm is the working one is not read (nothing is given).
    QHash<QString, QString> fExplotacionesDeEstancia(const QStringList& animales, bool todas);
    // True when the last fAnadeTratam wrote nothing because the row's farm already had that
    // treatment, not because a row was refused.
    bool fRepetido() const { return m_repetido; }
    // The notices kept so far, in order, forgotten here.
    clsAvisos pSueltaAvisos() { return std::exchange(m_avisos, {}); }

private:
    // An error under "ERROR", kept.
    void pAnotaError(const QString& mensaje);
    // Numbers the lines of the sheets past `bloqueada` on from the counters read.
    bool fNumeraHojas(clsAvisos& avisos, double bloqueada);
    void pCreaTempLibro(bool& ok);
    void fCargaTempLibro(const QString& desde, const QString& hasta, bool& ok);
    QString fDameFecCompra(const QString& receta, const QString& explotacion);
    // The animals of a block are checked and written in one savepoint; when one is refused the
    // block is done again one animal at a time, which stops there.
    static constexpr int kBloqueTratamientos = 500;
    bool fAnadeBloque(const QStringList& animales, int desde, int hasta, bool mismaExplotacion, int& hechos);
    // The medicine's nature, supplier and waiting days and the withdrawal date, read once per
    // run of fAnadeTratamientos; false with its notice in `avisos`.
    bool fLeeMedicamento(clsAvisos& avisos);
    // The medicine's figures read into the instance, and the withdrawal date they give.
    void pPonMedicamento(const QString& naturaleza, const QString& proveedor, double dias);
    // The values of a treatment row after its animal, in the insert's order.
    QVariantList fValoresFila(const QString& farm, const QVariant& fecha, const QVariant& fin) const;
    // One animal (mNumIden) written to that farm's tables as a block of one writes it, by one
    // read (its check, the purchase's and the medicine) and its insert. No answer, with
    // nothing written nor noted, when the read fails or no unit could begin: the block's way
    // then runs and tells why.
    std::optional<bool> fAnadeUno(const QString& farm, const QString& tratamientos, const QString& compras);

    QString m_desProduc, m_desNatu, m_desProv;
    double m_numHoja = 0, m_numOrden = 0, m_regisActu = 0, m_hojaActu = 0;
    long m_numRecord = 0;
    // the statements a run repeats for every animal, prepared once per instance
    std::shared_ptr<clsSentenciasTratamiento> m_sentencias;
    QStringList m_explotaciones;  // farms of the installation, read once
    bool m_explotacionesLeidas = false;
    bool m_repetido = false;
    bool m_medicamentoLeido = false;
    double m_diasEspera = 0;
    QSet<QString> m_comprasVistas;  // prescription and farm whose purchase row the run has seen
    bool m_recetaNueva = false;
    clsAvisos m_avisos;
};
