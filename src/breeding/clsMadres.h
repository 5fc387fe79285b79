#pragma once
// The dam record class: links a calf to its dam and keeps the dam card of a breeding female.
// A caller creates one object, sets the text properties an operation needs, calls it and drops
// the object. Dates held in the properties are texts dd/mm/yyyy. The statements address the
// file and rows of the farm mIdExp (empty: the working farm). Every writing operation is one
// unit of work on that farm's connection: a savepoint inside the caller's unit, else its own;
// when it fails its rows are as they were and it answers false. (Inside the caller's unit the
// embedded files need no savepoint for writes of one statement each, which a refusal leaves as
// they were; and a batch that undoes its whole unit on a refusal takes none: see
// clsMadresConocidas.) Questions are put by the checks,
// which write nothing, through the asking interface the caller passes in. The object shows
// nothing: its error texts are kept in order for the caller to show (title "ERROR") once the
// operation has ended (pSueltaErrores).

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

#include "platform/clsConexionBD.h"

class IPreguntas;

// The rows of a farm's dam file that a batch over its census looks for animal after animal,
// read at once at the start of each of its units of work (while the unit holds the file, so
// that no other process adds to them). The dams step reads the dams with a card and those with
// a line of the given sanitation and premium dates; the calves step the calvings by dam and
// service date and the calf lines. The dam objects the batch drives look here in place of
// asking the file, and add what they write.
struct clsMadresConocidas {
    QDate fecSanea, fecPrima;
    QSet<QString> tarjetas, saneas, primas, partos, crias;
    // The statements the dam objects write with, kept prepared from animal to animal.
    struct clsSentencias {
        tSentenciaGuardada tarjeta, sanea, prima, ultimoParto, parto, cria;
    } sentencias;
    // Set by a batch that undoes its whole unit at the first animal refused or error told, and
    // does the unit again animal by animal: the dam objects then take no savepoints inside the
    // batch's unit, and one refused may leave part of her rows there for the batch to undo.
    bool deshaceLaUnidad = false;

    bool fCargaMadres(clsConexionBD& con, const QString& explotacion, const QDate& sanea, const QDate& prima);
    bool fCargaCrias(clsConexionBD& con, const QString& explotacion);
    void pVacia();
    static QString fClave(const QString& a, const QString& b) { return a + QLatin1Char('\x1f') + b; }
};

class clsMadres {
public:
    QString mRazaTrabajo, mTipoAnimal, mCodAsoc1, mCodAsoc2, mSerieLote;
    QString mCodHijo, mCodMadre, mFecAlta, mFecNac, mFecCubri;
    // The farm whose file and rows the operations address; empty: the working farm.
    QString mIdExp;

    // Date of the latest calf (dd/mm/yyyy) or empty; meses: months from it to mFecAlta (her age
    // when she has no calf).
    QString fFecultParto(int& meses);
    // Age in whole months at mFecAlta; 0 without a birth date.
    int fEdadMadre();
    bool fEsMadre();
    // Loads the farm's dam parameters.
    bool fMiraTramos();
    // The female may take a calf (asks when she is not a female, is too young or calved too
    // recently; a read that fails answers no, with its error).
    bool fCompruebaMadre(IPreguntas& preguntas);
    bool fAnadeMadres();
    bool fInsertMadresTramos();
    bool fDesAsignaMadre();
    bool fMiraSexo(IPreguntas& preguntas);
    bool fYaTieneMadre();
    // Her last-calving date brought up to date; false when it could not be read or written (the
    // date then stays as it was).
    bool pUtilFecUltParto();
    bool fActualizaMadre();
    // The error texts of the operations so far, in order, forgotten here.
    QStringList pSueltaErrores() { return std::exchange(m_errores, {}); }

    // The loaded parameters.
    int fEdadMinima() const { return m_edadMadre; }
    int fIntervaloMinimo() const { return m_edadParto; }
    const QDate& fFechaSaneamiento() const { return m_fecSanea; }
    const QDate& fFechaPrima() const { return m_fecPrima; }
    // The parameters another object loaded (fMiraTramos), taken by fInsertMadresTramos in place
    // of reading the farm's row again: a batch over the census reads them once.
    void pUsaTramos(const clsMadres& otra);
    // The birth date the census book holds for the dam, read by a batch for every female at once,
    // taken by fEdadMadre in place of reading it again.
    void pUsaNacimiento(const QDate& nacimiento);
    // The rows a batch knows (see clsMadresConocidas), looked at and added to in place of the
    // file's; not owned, it outlives the operation.
    void pUsaConocidas(clsMadresConocidas* conocidas) { m_conocidas = conocidas; }

private:
    clsConexionBD* fCon();
    QString fExplotacion() const;
    bool fConocidaFecha(bool prima) const;
    // No savepoints of her own: inside the unit of a batch that undoes it whole on a refusal.
    bool fSinPuntos(const clsConexionBD& con) const;
    bool fActualizaFecUltParto();
    // The card, with the sanitation and premium dates given (none: unset).
    bool fCreaMadre(const QDate& sanea = QDate(), const QDate& prima = QDate());
    bool fCreaMadreConFechas();
    bool fCreaPartoCria();
    void pAnadeFechaPrima();
    void pAnadeFechaSaneamiento();
    void pAnadeFechaLinea(bool prima);
    bool fLineaFecha(bool prima, bool& estaba);
    bool fEscribeLineaFecha(bool prima);
    void pError(const QString& texto) { m_errores << texto; }

    int m_edadMadre = 0;
    int m_edadParto = 0;
    bool m_tramosDados = false;
    bool m_nacimientoDado = false;
    clsMadresConocidas* m_conocidas = nullptr;
    QDate m_nacimiento;
    QDate m_fecSanea, m_fecPrima;
    std::shared_ptr<clsConexionBD> m_otra;
    QString m_codigoOtra;
    QStringList m_errores;
};
