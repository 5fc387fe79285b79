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
#include <QVector>
#include <functional>

#include "framework/ui/ClasesQt.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "registers/ui/clsHistorialAnexo.h"

class clsFichaRegistro;

// What a register consultation does with its lines, given by the register's own routines.
struct clsAccionesRegistro {
    // The grid's load from the filters: its lines (n), the error's text on failure, the progress
    // (rows read, rows in all).
    std::function<bool(clsModeloReport& modelo, int& n, QString& error, const std::function<void(int, int)>& progreso)>
        carga;
    // The record form (not loaded, not shown) and its selection for a new line or a row's line.
    std::function<clsFichaRegistro*()> ficha;
    std::function<QString()> elCodigoNuevo;
    std::function<QString(int fila)> elCodigoFila;
    // The delete of a row's line after the question (none: "Borrar" opens the record form on the
    // focused row, which deletes it).
    std::function<bool(int fila, int& error, QString& descripcion)> borraFila;
    // "Imprimir": the listing of the selection.
    std::function<void()> imprimeSeleccion;
    // The window's own action (7): the register book of the period asked with the period
    // prompt (a prompt closed without one prints nothing), or the book with no period.
    std::function<void(const QDate& desde, const QDate& hasta)> libroPeriodo;
    std::function<void()> libro;
    // Leaving this filter forward reloads nothing (-1: none).
    int campoSinRecarga = -1;
    // The lookups of the filter fields: the list's query over a shared table.
    struct clsAyuda {
        int campo;
        QString consulta, tabla;
    };
    QVector<clsAyuda> ayudas;
};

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
    // The lookup of a filter field from mAcciones.ayudas (none for another field).
    bool fAyudaCampo(int Index) override;

    // The task panel's items by position (1 first).
    void pAccion(int posicion);
    // Empties and reloads the grid (through mAcciones.carga unless a window says otherwise).
    virtual void pRefresca();
    // Opens the record form on a grid row (-1: a new line).
    void pAbreFicha(int fila);
    // The grid's focused row, -1 when the grid has none.
    int fFilaFocal() const;

    QWidget* SSPanel1 = nullptr;
    QGridLayout* mRejillaFiltros = nullptr;
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;

protected:
    // The register's routines (the delete's question names the row's first two cells).
    clsAccionesRegistro mAcciones;
    // A register whose grid rows give the key of their line (`clave`): a row's selection and its
    // delete through the key.
    template <class Clave, class Codigo, class Borra>
    void pAccionesPorClave(Clave clave, Codigo elCodigo, Borra borra) {
        mAcciones.elCodigoFila = [this, clave, elCodigo](int fila) { return elCodigo(clave(*elGrid->fModelo(), fila)); };
        mAcciones.borraFila = [this, clave, borra](int fila, int& error, QString& descripcion) {
            return borra(clave(*elGrid->fModelo(), fila), error, descripcion);
        };
    }
    // The field checks of the window; the frame upper-cases the text first.
    virtual void pVerificaFiltro(const QString& Tipo, int Index, bool& Ack) = 0;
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
    // Leaving a filter forward reloads, but the one mAcciones names; without a month list, the
    // title box counts as the way forward, else the month list.
    bool fAdelante(int i, QWidget* ahora) const override;
    void pTrasCampo(int i) override;
    void pPrimeraActivacion() override;

private:
    void pConstruye(const QString& titulo, int campos);
    void pBorra();
    QString m_accion;
    bool m_listo = false;
};
