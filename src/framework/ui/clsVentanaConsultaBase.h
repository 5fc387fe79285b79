#pragma once
// The base the query windows stand on: the filter fields across the top, the task panel of
// actions on the left and the grid of the records found on its right, with the progress bar and
// the total of a load. A small table (clsDisenoConsulta) tells how its filter fields are left,
// how a refusal is shown, whether Esc asks before closing and whether every activation reloads;
// the panels it holds are built by the pieces of CuerpoConsulta.h.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <span>

#include "common/Mensajes.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/clsVentanaDatos.h"

class QShowEvent;

struct clsDisenoConsulta {
    // A filter field left forward (fAdelante) is checked as on accepting ("LostFocus"): a refusal
    // keeps the focus in it, and so does reaching the last stop; pTrasCampo follows an accepted
    // one. Off: a field is left as in every data window.
    bool verificaAlAvanzar = true;
    // pTrasCampo (a reload) runs before the focus is given back to the field; else after it.
    bool trasCampoPrimero = false;
    // Esc asks "¿Desea Salir (S/N)?" and closes the window's frame on yes.
    bool preguntaSalir = true;
    // Every showing and every activation of the window ask for pActivacion, once the events ran.
    bool avisaActivacion = false;
    // The message of a refusal (pFalla): its title, icon and button.
    const char* tituloFalla = "ERROR";
    int iconoFalla = Icono::Error;
    int botonFalla = Boton::Aceptar;
    // The grid's cells of the selection mark and of the code.
    int celdaMarca = 0;
    int celdaCodigo = 1;
};

class clsVentanaConsultaBase : public clsVentanaDatos {
    Q_OBJECT
public:
    clsVentanaConsultaBase(const QString& nombre, const clsDisenoConsulta& diseno, QWidget* parent = nullptr);

    void LPTecla(int tecla) override;
    // What an activation does (nothing unless a window says).
    virtual void pActivacion() {}
    // pActivacion once the pending events have run (asked once however often it is asked).
    void pPideActivacion();
    bool fCerrando() const { return mCerrando; }
    // The sex options: "M" Machos, "H" Hembra, "" Todos (and without the options).
    QString fSexoElegido() const;
    // "Seleccionar Todas" / "Deseleccionar Todas": the mark of every row with a code.
    void pMarcaTodas(bool marca);
    // The window `ventana` opened on the record selection `elCodigo`, this one waiting for it.
    void pAbreVentana(const QString& ventana, const QString& elCodigo);
    // The grid's rows ticked that have a code, in their order, and their codes (trimmed).
    QVector<int> fFilasMarcadas() const;
    QStringList fCodigosMarcados() const;

    clsTaskPanel* TaskPanel = nullptr;
    QLabel* captionTitle = nullptr;
    clsReportControl* elGrid = nullptr;
    QProgressBar* Progreso = nullptr;
    QLabel* lblTotal = nullptr;
    // The parts a query window has when it makes them: the sex options, the selection buttons,
    // the mean per day (its button and label), the listing details ("Título del Listado",
    // "Orden del Listado", "Listado con gráficos") and the panel that hosts them.
    QRadioButton* chkTodos = nullptr;
    QRadioButton* chkMacho = nullptr;
    QRadioButton* chkHembras = nullptr;
    QPushButton* cmdTodos = nullptr;
    QPushButton* cmdDesSelec = nullptr;
    QPushButton* XpGraphicalPButton1 = nullptr;
    QLabel* lblDias = nullptr;
    QWidget* panelDetalle = nullptr;
    QLineEdit* txtTitulo = nullptr;
    QComboBox* cmbOrden = nullptr;
    QCheckBox* chkGraficos = nullptr;
    // Prints go to this PDF file (without ".pdf") instead of the viewer when set.
    QString mRutaExporta;

protected:
    // The task panel emptied and its group of actions added anew; the group.
    int fNuevoGrupoAcciones();
    // The listing details ("Detales del Listado:" over panelDetalle) added to the task panel's
    // group `g`; the task panel's colours once its groups are added.
    void pPonGrupoDetalles(int g);
    void pColoresPanel();
    // The window's layout `raiz` and its filter panel "SSPanel1" (not yet added to it), with the
    // window's fields made, one a length in `longitudes`; the panel's grid.
    QGridLayout* fPonPanelFiltros(QVBoxLayout*& raiz, QWidget*& panel, std::span<const int> longitudes);
    // The task panel and the caption bar over the grid (titled `titulo`) added to `raiz`.
    clsCuerpoConsulta fPonCuerpo(QBoxLayout* raiz, const QString& titulo);
    // The label "Total 0" added to `capa` (at least `ancho` pixels wide when given).
    void pPonTotal(QWidget* padre, QBoxLayout* capa, int ancho = 0);
    // The start of LPVerifCampo: Ack true, the field (nullptr for none) with its text upper-cased.
    QLineEdit* fCampoVerificado(int Index, bool& Ack);
    // A typed date completed (written back to `fecha`); when it is no date, false after the
    // message `mensaje` under `titulo`.
    bool fFechaValida(QString& fecha, const char* mensaje, const char* titulo);
    // A refusal shown as the table says; Ack false.
    void pFalla(const QString& mensaje, bool& Ack, const QString& segundo = QString());
    // A "from" date: empty, or completed to a date. A "to" date: empty takes the "from" date, and
    // an empty "from" takes the "to" date (today first with `desdeHoy`; neither when not
    // `desdeTomaHasta`); it must be a date not before the "from". Refusals through pFalla.
    void pVerificaFechaDesde(QLineEdit* campo, bool& Ack);
    void pVerificaFechaHasta(QLineEdit* desde, QLineEdit* campo, bool desdeHoy, bool& Ack,
                             bool desdeTomaHasta = true);
    // A load's progress (done of total) on the bar, the pending events run.
    void pProgreso(int hecho, int total);
    // A grid load under the wait cursor, its progress (rows read, rows in all) on the bar.
    bool fCargaConProgreso(const std::function<bool(const std::function<void(int, int)>&)>& carga);
    // A read of the grid's rows under the wait cursor, its progress (rows read, rows in all) on
    // the bar, the bar back to 0 after it.
    bool fLeeConProgreso(const std::function<bool(const std::function<void(int, int)>&)>& lee);
    // Whether leaving Campo(i) for `ahora` goes forward: to a later field in the tab order.
    virtual bool fAdelante(int i, QWidget* ahora) const;
    // After a filter field accepted on the way forward (nothing here).
    virtual void pTrasCampo(int i) { (void)i; }
    void pSalidaDeCampo(int i, QWidget* ahora) override;
    void showEvent(QShowEvent* ev) override;
    void changeEvent(QEvent* ev) override;

    clsDisenoConsulta mDiseno;
    // Set once the window is closing: no activation is run any more.
    bool mCerrando = false;

private:
    bool m_pendiente = false;
    bool m_enlazada = false;
};
