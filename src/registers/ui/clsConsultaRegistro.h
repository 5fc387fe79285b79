#pragma once
// The consultation frame of the field registers: a panel of filter fields across the top, the
// task panel of actions on the left and the grid of the working farm's register lines on the
// right. Leaving a filter field forward checks it and reloads the grid; every activation of the
// window (its first showing, and again when a record form opened from here closes) reloads it.
// The actions by position: 1 new line, 2 modify and 3 delete the focused row, 4 print the
// selection, 5 and 6 nothing, 7 the window's own (the register book), 8 close. A window may
// reload only from its filters, and delete through its record form.

#include <QDate>
#include <QString>
#include <functional>

#include "registers/ui/clsHistorialAnexo.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class clsFichaRegistro;

class clsConsultaRegistro : public clsHistorialAnexo {
    Q_OBJECT
public:
    // campos: the number of filter fields; accion: the text of the window's own action (7).
    clsConsultaRegistro(const QString& nombre, const QString& caption, const QString& titulo, int campos,
                        const QString& accion, QWidget* parent = nullptr);

    void pCarga() override;
    void pActivacion() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    // The task panel's items by position (1 first).
    void pAccion(int posicion);
    // Empties and reloads the grid.
    virtual void pRefresca() = 0;
    // Opens the record form on a grid row (-1: a new line).
    void pAbreFicha(int fila);
    // The grid's focused row, -1 when the grid has none.
    int fFilaFocal() const;


    QWidget* SSPanel1 = nullptr;
    QGridLayout* mRejillaFiltros = nullptr;
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;

protected:
    // The record form for a new line or the line of a row (not loaded, not shown).
    virtual clsFichaRegistro* fNuevaFicha() = 0;
    virtual QString fElCodigoNuevo() const = 0;
    virtual QString fElCodigoFila(int fila) const = 0;
    // Deletes the line of a row after the question; the question's names are the row's first
    // two cells.
    virtual bool fBorraFila(int fila, int& error, QString& descripcion) = 0;
    virtual void pImprimeSeleccion() = 0;
    virtual void pAccionPropia() {}
    // The field checks of the window; the frame upper-cases the text first.
    virtual void pVerificaFiltro(const QString& Tipo, int Index, bool& Ack) = 0;
    // Leaving this field forward reloads nothing.
    virtual bool fSinRecarga(int Index) const { (void)Index; return false; }
    // Adds the year and month lists of the register's dates to the filter panel.
    void pAnadeAniosMeses(int fila, int columna, const QString& rotuloAnio = QStringLiteral("Año de Siembra"),
                          const QString& rotuloMes = QStringLiteral("Meses de Siembra"));
    // A filter field that, filled (trimmed), must be found by `sql` (one '?', the text) on the
    // shared-tables file, or is refused with `mensaje`.
    void pVerificaExiste(int Index, const QString& tabla, const QString& columna, const QString& mensaje, bool& Ack);
    // The register book's period from the prompt (the current year and month proposed); false
    // when the prompt was closed without one.
    bool fPidePeriodo(QDate& desde, QDate& hasta);
    // Every activation reloads the grid (false: only a filter, a month or a delete reloads it).
    bool mCargaAlActivar = true;
    // The grid loaded: the total, and the progress back to 0.
    void pFinCarga(bool ok, int n, const QString& error);
    // Leaving a filter forward reloads, unless fSinRecarga says not; without a month list, the
    // title box counts as the way forward, else the month list.
    bool fAdelante(int i, QWidget* ahora) const override;
    void pTrasCampo(int i) override;
    void pPrimeraActivacion() override;

    // "Borrar" opens the record form on the focused row, which deletes it (instead of the
    // question and the delete here).
    bool mBorraEnFicha = false;

private:
    void pConstruye(const QString& titulo, int campos);
    void pBorra();
    QString m_accion;
    bool m_listo = false;
};
