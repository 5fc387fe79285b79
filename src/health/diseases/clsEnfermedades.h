#pragma once
// One disease observation to be recorded for one or many animals of the working farm: the
// disease type and date, and the symptoms, measures, veterinarian and kind that the batch dialog
// asks once; then one MantEnferme row per animal. The object shows nothing: its error texts are
// kept in order for the caller to show (title "ERROR") once its unit has ended (pSueltaErrores).

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct clsSentenciasEnfermedad;

class clsEnfermedades {
public:
    // The window that created the object; nothing reads it.
    void setFForm(QObject* w) { m_form = w; }
    QString mInfeccion;  // "I" infectious, "P" parasitic, "N" other
    QString mNumIden;    // the animal (MantEnferme.Codigo)
    QString mFecha;      // the disease date, dd/mm/yyyy
    QString mCodEnf;     // TipEnfermedades.Codigo
    QString mSintoma;
    QString mMedida;
    QString mVeter;      // Veterinarios.Codigo

    // Opens the batch dialog for the disease (its name as heading) and keeps its answers; true
    // only when symptoms, measures and veterinarian were all given.
    bool fPideSintomaMedida();
    // Reads the disease name of mCodEnf for the dialog's heading; always true (a missing name
    // leaves it as it was).
    bool fDameDescripciones();
    // Writes the animal's row. False without a word when the farm already holds it (same
    // animal, type and date); false, keeping "No se pudo incluir el registro ...", when the row is
    // refused (another disease of the animal that day, say). The row is a unit of its own inside
    // the caller's, so a refusal undoes it alone.
    bool fAnadeEnfermedad();
    // The rows of `animales`, in order, each written as fAnadeEnfermedad writes mNumIden (the
    // same checks and error texts, a refused row undone alone), by blocks: the animals' rows of
    // that day read by one statement, the block's new rows written by one insert. An animal
    // that came earlier in the list is passed over like one the farm holds. Gives how many rows
    // were refused; `avance`, when given, after each block with the animals gone through.
    int fAnadeEnfermedades(const QStringList& animales, const std::function<void(int hechos)>& avance = {});
    // Whether the working farm already holds this animal's row of this disease type and date
    // (false, keeping its error, when the read fails).
    bool fMismoEnfermedad();
    // The error texts kept so far, in order, forgotten here.
    QStringList pSueltaErrores() { return std::exchange(m_errores, {}); }

    // After fAnadeEnfermedad: whether it failed because the row was refused (not repeated).
    bool fRechazada() const { return m_rechazada; }
    const QString& fNombreEnfermedad() const { return m_nombre; }

private:
    // The animals desde..hasta of a block; when the block's insert is refused the block is done
    // again one animal at a time, each a unit of its own. Gives the rows refused.
    static constexpr int kBloque = 500;
    int fAnadeBloque(const QStringList& animales, int desde, int hasta);
    // One animal as a block of one writes it, by one read of its row of that day and its
    // insert. No answer, with nothing written nor kept, when the read fails or no unit could
    // begin: the block's way then runs and tells why.
    std::optional<int> fAnadeUno(const QString& animal, const QVariant& fecha, const QString& farm);
    // "No se pudo incluir el registro ..." of that animal
    QString fTextoRechazo(const QString& animal) const;
    // the read and the insert of one animal, kept prepared from call to call
    std::shared_ptr<clsSentenciasEnfermedad> m_sentencias;
    QPointer<QObject> m_form;
    bool m_escrita = false;  // the last block of one wrote its row
    QString m_nombre;
    bool m_rechazada = false;
    QStringList m_errores;
    QString m_fechaLeida;
    QVariant m_fechaBD;
};
