#pragma once
// The base of every data window: record windows, consultations and dialogs. A window is a
// QWidget meant to live as a child of the main window's MDI area. It exposes the members
// that the shared handlers (pBotonEstandar, pTeclaEstandar, pBotonesDatos, pSalidaCampo ...)
// act on, and the protocol procedures that a window overrides.

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <QWidget>

#include "framework/ui/ClasesQt.h"

class QAbstractButton;
class clsTablaBD;
class clsConexionBD;

class clsVentanaDatos : public QWidget {
    Q_OBJECT
public:
    // nombre: the window's name (FCausas, frmExplotacion ...), kept as its objectName.
    explicit clsVentanaDatos(const QString& nombre, QWidget* parent = nullptr);
    ~clsVentanaDatos() override;

    // ---- protocol ----
    // Load: the window opens its record set and calls pIniciaForm (or sizes itself).
    // Called once by whoever opens the window, after fForm, ElCodigo and leLlaman are set.
    virtual void pCarga() {}
    // Empties the fields for a new record and enables the code field.
    virtual void LPIniciaTodo();
    // Shows the current record (by default pCargaCampos over the window's record set).
    virtual void LPCargaDatos();
    // The toolbar command of an index (by default the standard one).
    virtual void LPBoton(int Index);
    // Checks Campo(Index) on an occasion "LostFocus", "Actua", "Carga" or "Verif"; sets Ack
    // False and shows its message when the value is wrong.
    virtual void LPVerifCampo(const QString& Tipo, int Index, bool& Ack);
    // Record navigation; false when the window has none.
    virtual bool LPDataMov(int Index);
    // Key-down of the window (a Windows key code); by default the standard key handler.
    virtual void LPTecla(int tecla);
    // List windows reload their list.
    virtual void pActualizaGrid() {}
    // Field entry: a window sets its help variables for the field (SQLAyuda, TablaAyuda,
    // TipoHelp, TipoAyuda and gParametrosAyuda, mTipoFiltro) and returns true when the field
    // has a lookup list.
    virtual bool fAyudaCampo(int Index);
    // The connection the lookup list of the focused field reads, when the window keeps one of its
    // own (nullptr: the one TipoHelp names).
    virtual clsConexionBD* fConexionAyuda() { return nullptr; }
    // A field whose caret goes after its text on entry (remarks); the others select their whole text.
    virtual bool fCaretAlFinal(int Index) const { (void)Index; return false; }
    // The filter of the navigation bar asks the user for a condition on the window's record
    // set (SQL text with '?' for the values); false when the user gives none. By default a
    // dialog of the window's fields and a value.
    virtual bool fPideFiltro(QString& condicion, QVariantList& valores);
    // The summary of the navigation bar (by default the number of records).
    virtual void pResumen();

    // The window's record set (nullptr without one) and its last field.
    virtual clsTablaBD* fTablaDatos() { return mTabla; }
    virtual int fUltimoCampo() const { return static_cast<int>(Campo.size()) - 1; }

    // ---- members the handlers reach ----
    QVector<QLineEdit*> Campo;
    QVector<QLabel*> Label;
    QVector<QAbstractButton*> Boton;    // 8 slots, nullptr where the window has no button
    QVector<QAbstractButton*> DataMov;  // 7 slots or empty
    QLineEdit* ElUltimo = nullptr;
    QWidget* Fondo = nullptr;
    QFrame* BarraSup = nullptr;
    QFrame* BarraInf = nullptr;

    bool PrimeraVez = true;
    bool leLlaman = false;
    QPointer<QWidget> fForm;
    QString ElCodigo;
    int Tag = 0;

    QString TipoAyuda;   // "" lookup list, "ALPHA", "CALENDAR"
    QString SQLAyuda;
    QString TablaAyuda;
    int TipoHelp = 2;
    QList<int> IndexAyu;
    QString NomListado;
    QString mTipoFiltro;  // key-filter type of the focused field: "N", "R" or ""
    // With an empty type the typed characters still pass the key filter (a point or comma typed
    // into a field holding a number becomes the decimal mark).
    bool mFiltroTipoVacio = false;

    clsTablaBD* mTabla = nullptr;

    // A record window opened from a field of another data window (F5, F6): the index of that
    // field in the opener, -1 otherwise. On closing, the opener comes back active with the
    // focus in the field, which takes the code of the row saved here, if one was.
    int mCampoLlamada = -1;
    QString mCodigoGrabado;
    // A save of the window's row: its code goes back to the calling field.
    void pRegistroGrabado(const QString& codigo) { mCodigoGrabado = codigo.trimmed(); }

    // Column of the window's table a field shows (empty for a field without column).
    QString fDataField(int i) const;
    void pPonDataField(int i, const QString& columna);

    // ---- building ----
    // Adds a field (it is put in Fondo's layout by the caller) and returns it.
    QLineEdit* fAnadeCampo(const QString& dataField = QString());
    // Makes the standard bars with the buttons of the given indexes and, when navegacion,
    // the seven navigation buttons; the fields go into Fondo, which the window fills.
    void pCreaBarras(const QList<int>& botones, bool navegacion);
    // Puts ElUltimo after the last field in the tab order (call after adding the fields).
    void pCierraCampos();
    // The fields in the order Tab goes through them, ElUltimo after the last (call after
    // pCierraCampos); a field's place in it tells whether the focus moved forward.
    void pOrdenCampos(const QVector<int>& campos);
    // The place of Campo(i) in the tab order: its index unless pOrdenCampos gave another order.
    int fPosicionTab(int i) const;
    // Index of a widget in Campo, -1 when it is none.
    int fIndiceCampo(const QWidget* w) const;
    // Campo(i)'s text, and a text put into it (none for an index the window has not).
    QString fT(int i) const;
    void pPon(int i, const QString& t);
    // The window as the user sees it: its MDI sub-window when it has one.
    QWidget* fMarco();
    // Puts the window in the MDI area of its opener (or of the main window) when there is one.
    void pColocaEnArea();
    // Shows the window, as a child of the main window's MDI area when there is one.
    void pMuestra();

    // The data window that has the focus, else the one active last.
    static clsVentanaDatos* fVentanaActiva();

    // The shared handlers the protocol's defaults hand on to (pBotonEstandar, pTeclaEstandar,
    // pBotonesDatos, pSalidaCampo ... of Formularios). Those routines act on this class, so they
    // fill the table when the program loads and the class reaches them through it.
    struct tRutinasEstandar {
        void (*pCargaCampos)(clsVentanaDatos*, clsTablaBD*, int) = nullptr;
        void (*pBotonEstandar)(clsVentanaDatos*, clsTablaBD*, int, int) = nullptr;
        void (*pBotonesDatos)(clsVentanaDatos*, clsTablaBD*, int) = nullptr;
        void (*pTeclaEstandar)(clsVentanaDatos*, int) = nullptr;
        void (*pDisponeBarraBotones)(clsVentanaDatos*) = nullptr;
        void (*pCierraForm)(clsVentanaDatos*) = nullptr;
        void (*pFocoPrimerCampo)(clsVentanaDatos*, int) = nullptr;
        void (*pSalidaCampo)(clsVentanaDatos*, int, QWidget*) = nullptr;
        void (*pCampoConAyuda)() = nullptr;
        void (*pCampoSinAyuda)() = nullptr;
    };
    static tRutinasEstandar& sRutinas();

signals:
    void cerrada();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    // The focus left Campo(i) for `ahora`: by default the shared field exit (the field is
    // checked when the focus moved forward).
    virtual void pSalidaDeCampo(int i, QWidget* ahora);
    // First activation: focus on the first enabled field.
    virtual void pPrimeraActivacion();

private:
    void pCambioFoco(QWidget* antes, QWidget* ahora);
    void pEntradaCampo(int i);
    // The field last entered: painted as the one in use until it is left.
    QPointer<QLineEdit> m_campoEnUso;
    QVector<QString> m_dataField;
    QVector<int> m_ordenCampos;
    bool m_cerrando = false;
};
