#pragma once
// The body the health record windows stand on (the prescription, the treatment and the disease
// kept by hand): the caption lines of their fields with the names the codes take, the checks
// they share (a date, a number, a medicine, a code's name), the fixed window opened over its
// caller, the check of every field before a save, and the refusals shown.

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "framework/ui/ClasesQt.h"
#include "platform/ErroresBD.h"
#include "framework/ui/clsEnlaceRegistro.h"
#include "framework/ui/clsVentanaDatos.h"

struct tDatosMedicamento;

class clsFichaSanidad : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit clsFichaSanidad(const QString& nombre, QWidget* parent = nullptr);
    // The prescription number that could not be made (the user types one), and the number a
    // save kept in place of the one proposed on screen (after its commit).
    static void pMuestraSinNumReceta();
    static void pMuestraRecetaRenumerada(const QString& propuesto, const QString& numero);

    // The record is the window's own (no table behind the standard buttons) unless it says so.
    clsTablaBD* fTablaDatos() override { return nullptr; }
    // 0 closes, 2 saves and 3 deletes a stored record (the routines set by pPonBotones), 7 opens
    // the lookup of the focused field.
    void LPBoton(int Index) override;
    // The lookups of the table set by pPonAyudas; a number field of it opens the numbers' filter.
    bool fAyudaCampo(int Index) override;

    bool bEsIni = false;
    QLabel* lblProducto = nullptr;  // the names of the codes typed
    QLabel* lblNaturaleza = nullptr;
    QLabel* lblProveedor = nullptr;
    QLabel* lblVeter = nullptr;
    QCheckBox* chkExcep = nullptr;  // "Excepcional"

    // A date of the treatment's course: empty takes the treatment's date `tratamiento`; false,
    // the refusal shown, when it is no date, or when it falls after the treatment (`posterior`)
    // or before it (without), refused with `mensaje`; else completed in place. The dialog of a
    // treatment's quantities checks its dates so too.
    static bool fFechaTratamiento(QLineEdit* c, const QString& tratamiento, bool posterior, const QString& mensaje);

protected:
    // The record's save and delete, run by the buttons 2 and 3.
    void pPonBotones(std::function<void()> guarda, std::function<void()> borra);
    // The fields of the codes of the shared tables (-1: none), each looked up in its table.
    struct clsCodigosFicha {
        int medicamento = -1;
        int naturaleza = -1;
        int proveedor = -1;
        int veterinario = -1;
    };
    // The lookups of the code fields, and the number fields.
    void pPonAyudas(const clsCodigosFicha& codigos, std::initializer_list<int> numeros);
    // The record deleted by `borra` once `pregunta` (titled `titulo`) is answered yes: the
    // database's error shown under `contexto`, else the window closed.
    void pBorraFicha(const QString& pregunta, const QString& titulo, const QString& contexto,
                     const std::function<bool(int& error, QString& descripcion)>& borra);

    bool m_nueva = true;  // a new record, which has nothing to delete

    // A new record: its key fields `claves` open, every field and the names `nombres` cleared,
    // "Excepcional" unmarked.
    void pIniciaFicha(std::initializer_list<int> claves, std::initializer_list<QLabel*> nombres);
    // A stored record: its key fields `claves` locked, `r` read by `lee` and put in the window by
    // `enlace`; false, the read's error shown (when it gave one), when the read failed.
    template <class R>
    bool fCargaFicha(std::initializer_list<int> claves, R& r, const std::function<bool(R&, clsErrorBD&)>& lee,
                     const clsEnlaceRegistro<R>& enlace) {
        m_nueva = false;
        pAbreClaves(claves, false);
        if (clsErrorBD error; !lee(r, error)) {
            pErrorLectura(error);
            return false;
        }
        enlace.pPonEnVentana(r);
        return true;
    }
    // The fields of a record loaded checked as on loading ("Carga"), which fills the names of
    // their codes; with `conDato`, only the fields tied to a column.
    void pVerificaCarga(bool conDato);

    // A line of the record: its caption, its field (or a label) and the label beside it that
    // names the code typed.
    struct clsLineaFicha {
        const char* rotulo;
        QWidget* campo;
        QLabel* descripcion = nullptr;
    };
    // The lines added to `rejilla` from row `fila` on; with `ancha`, a field without a label
    // beside it takes the label's column too. Returns the next row.
    int fPonLineas(QGridLayout* rejilla, int fila, std::initializer_list<clsLineaFicha> lineas, bool ancha = false);
    // "Excepcional" (chkExcep) at row `fila` of `rejilla`; returns the next row.
    int fPonExcepcional(QGridLayout* rejilla, int fila);
    // The lines' grid closed (the names' column stretching) and added to `raiz`.
    static void pCierraLineas(QVBoxLayout* raiz, QGridLayout* rejilla);
    // The record's body closed: the lines' grid closed into `raiz` above a stretch, the field
    // behind "Excepcional" (`excepcional`) hidden, the fields' tab order `orden` set.
    void pCierraFicha(QVBoxLayout* raiz, QGridLayout* rejilla, int excepcional, const QVector<int>& orden);
    // The window of a fixed size (in twips) centred, its caller disabled while it is open.
    void pPonTamano(long ancho, long alto);
    // A read of the record that failed for the database: its error shown (none: nothing shown).
    static void pErrorLectura(const clsErrorBD& error);
    // The field that `Tipo` checks, nullptr when there is none or it is disabled (but on
    // loading, "Carga", which fills the names of a stored record).
    QLineEdit* fCampoFicha(const QString& Tipo, int Index) const;
    // A date field: empty takes today; false when it is no date, else completed in place.
    static bool fFechaFicha(QLineEdit* c);
    // A number field: empty takes `vacio`; false when it is no number, else `v` in `formato`.
    static bool fNumeroFicha(QLineEdit* c, const QString& vacio, const QString& formato, double& v);
    // The medicine `codigo` read and its description in lblProducto; false with the refusal.
    bool fMedicamentoFicha(const QString& codigo, tDatosMedicamento& med, QString& mensaje);
    // The `columna` of the shared table's row `codigo` in `etiqueta`; false when there is no
    // such row (the label cleared with `borra`).
    static bool fNombreFicha(const QString& tabla, const QString& columna, const QString& codigo, QLabel* etiqueta,
                             bool borra);
    // Every field checked as on accepting ("Actua"); the first refused takes the focus.
    bool fVerificaFicha();
    // Closes the window's frame.
    void pCierra();
    // A refusal, titled "ERROR".
    static void pRechazo(const QString& mensaje);

private:
    void pAbreClaves(std::initializer_list<int> claves, bool abiertas);
    std::function<void()> m_guarda, m_borra;
    clsCodigosFicha m_codigos;
    std::vector<int> m_numeros;
};
