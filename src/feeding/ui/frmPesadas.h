#pragma once
// The weighing capture dialogs of a selection of animals: one date and one total shared among
// the animals present (frmPesadas), or one weight per animal (frmPesadaIndiv). Each opens as a
// new window that is not modal, keeps its own copy of the collection it was given, saves by
// itself and closes itself.

#include <QStyledItemDelegate>
#include <QVector>
#include <functional>

#include "feeding/CapturaPesadas.h"
#include "feeding/clsPesadas.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

// The history-line filters of the two weighing windows' panels: Campo(0), Campo(3) ... Campo(6)
// and Campo(8) ... Campo(12), which both lay out alike.
void pLeeFiltroLineas(const QVector<QLineEdit*>& campo, clsFiltroLineasPesadas& f);

class frmPesadas : public clsVentanaDatos {
    Q_OBJECT
public:
    frmPesadas();
    // Opens a new dialog on the elements: a new weighing of the animals of the capture window
    // (mode, criteria), or with bModificado a change of the kilos of the weighing they name.
    static frmPesadas* pPrepara(const QVector<clsPesadas>& mColet, bool bModificado, const QString& m_AltaBaja,
                                const QString& m_Lote, const clsCriterioCaptura& m_Query, bool b_FecCorral);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;
    bool fAyudaCampo(int Index) override;

    // The animals present on the date of field 0 (the elements themselves in modification
    // mode); false after its message.
    bool fPresentes(QStringList& codigos);

    QLabel* lblTotal = nullptr;
    QVector<clsPesadas> mColeccion;
    bool mModificado = false;
    QString mModo;
    QString mLote;
    clsCriterioCaptura mCriterio;

private:
    void pCuenta();
};

// The weight cells' editor: the point, the comma and the keypad's decimal key give the locale's
// decimal mark; Enter and Down move the editing to the next row, Up to the previous one.
class clsEditorPeso : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* editor, QEvent* event) override;
signals:
    // Editing is to move to another row (-1 up, +1 down).
    void mueve(int paso) const;
};

class frmPesadaIndiv : public clsVentanaDatos {
    Q_OBJECT
public:
    frmPesadaIndiv();
    static frmPesadaIndiv* pPrepara(const QVector<clsPesadas>& mColet);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    void LPTecla(int tecla) override;

    // Puts the weight cell of a row into editing (kept within the rows).
    void pEditaFila(int fila);

    QTableWidget* elGrid = nullptr;
    QVector<clsPesadas> mColeccion;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pLlenaGrid();
};

// The grid of one weight per animal of the weighing dialogs: "Cod. Animal" and an editable
// "Peso" ("0" at first) per element, its cells edited with clsEditorPeso (`mueve` moves the
// editing), a row's weight cell put into editing, and the weights read back (false after
// "Dato no numérico" on the first cell that holds no number, which is then edited).
QTableWidget* fRejillaPesos(QWidget* padre, const std::function<void(int)>& mueve);
void pLlenaRejillaPesos(QTableWidget* grid, const QVector<clsPesadas>& elementos);
void pEditaFilaPeso(QTableWidget* grid, int fila);
bool fLeePesos(QTableWidget* grid, const QVector<clsPesadas>& elementos, QVector<double>& kilos);
// The field that leads the focus into the grid (one pixel wide, its events seen by the window);
// the focus entering it (`ev` on `obj`) starts the editing of the grid's first row: true then,
// and the window's filter lets the event pass.
QLineEdit* fCampoPaso(clsVentanaDatos* v);
bool fEntraEnRejilla(QObject* obj, QEvent* ev, QLineEdit* paso, QTableWidget* grid);
