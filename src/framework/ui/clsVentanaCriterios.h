#pragma once
// The base of the criteria-listing windows: windows whose criteria are typed as groups of one
// mode field and its value fields (clsCriteriosListado), checked as the user leaves each field
// and turned into a report's selection formula or into bound SQL. A window gives its table of
// groups and the number of its fields, lays its rows out with pFilaCriterio, and writes its own
// print (pImprime); the checks, the enabling of the value fields, the focus, the lookup lists,
// the label NomGen, the print question on the last field and the menu context of the listing
// windows are done here.

#include <QString>
#include <QVector>

#include "framework/CriteriosListado.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

// One screen row of a criteria window: the label and the mode field of its group.
struct clsFilaCriterio {
    int k;
    const char* rotulo;
};

class clsVentanaCriterios : public clsVentanaDatos {
    Q_OBJECT
public:
    // campos: Campo(0) ... Campo(campos - 1), made here.
    clsVentanaCriterios(const QString& nombre, QVector<clsGrupoCriterio> grupos, int campos, QWidget* parent = nullptr);

    // Checks Campo(Index) (any occasion): the group's check; the refusal shown titled "ERROR".
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    // 0 closes, 2 checks every field and prints, the others the standard toolbar command.
    void LPBoton(int Index) override;
    // Entering a field: a value field of a group in mode "A" enables the next one; the group's
    // lookup list (value fields) or its fixed options (mode fields, when mOpcionesAlEntrar).
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return static_cast<int>(Campo.size()) - 1; }

    // Every field in index order checked as printing checks them; the first refused gets the
    // focus and false.
    bool fVerificaTodos();
    // The condition of the group at Campo(k) on a report field (its table's field when empty).
    QString fFormulaGrupo(int k, const QString& campo = QString()) const;
    // The window's texts into the criteria and the criteria's state back into the fields.
    void pLeeCriterios();
    void pAplicaCriterios();

    clsCriteriosListado mCriterios;
    QLabel* NomGen = nullptr;
    // The print goes to this file (".pdf" added) instead of the viewer when it is set.
    QString mRutaExporta;
    // The mode fields offer their fixed options on entering (the help button picks a code).
    bool mOpcionesAlEntrar = false;

protected:
    // The window's print, once every field passed its check.
    virtual void pImprime() = 0;
    // One screen row of a group: its label, the mode field, the hint of its kind and its value
    // fields, in the tab order given so far (pOrdenCriterios closes it).
    void pFilaCriterio(QGridLayout* rejilla, int fila, const QString& rotulo, int k);
    // The hint beside the mode field of a group of that kind ("(T/D/A)" ...); "" none.
    virtual QString fPistaGrupo(clsGrupoCriterio::Clase clase) const;
    // A grid under the window's layout with the rows, from top to bottom, in that tab order.
    QGridLayout* fRejillaCriterios(QVBoxLayout* raiz, const QVector<clsFilaCriterio>& filas);
    // The tab order of the rows laid out (every field of each group in turn, the free ones where
    // pFilaCampo put them); the last becomes the field whose Enter asks to print.
    void pOrdenCriterios();
    // A field of no group in the row order (a free field).
    void pFilaCampo(int i) { m_orden << i; }
    // The buttons "Cancelar" (0), the print button (2) and "Ayuda" (7) into a row.
    void pCreaBotones(QBoxLayout* fila, const QString& imprimir = QStringLiteral("Imprimir"));
    // The window's layout with its heading: the title line in bold over the second line.
    QVBoxLayout* fCabecera(const QString& titulo,
                           const QString& segunda = QStringLiteral("Seleccione los criterios a Imprimir"));
    // The heading, the criterion rows under it in that tab order (pOrdenCriterios) and NomGen.
    QVBoxLayout* fCabeceraCriterios(const QString& titulo, const QString& segunda,
                                    const QVector<clsFilaCriterio>& filas);
    // The buttons (pCreaBotones) in a row at the window's foot, to the right.
    void pPieBotones(QVBoxLayout* raiz, const QString& imprimir);
    // Load of a window of fixed size (twips): its fields' state (pIniciaCriterios), its size, centred.
    void pCargaFija(long alto, long ancho);
    // The box of the sort orders, one option each (Option1_<i>), `elegida` ticked.
    QGroupBox* fCajaOrdenes(const QStringList& ordenes, QRadioButton** opciones, int elegida);
    // The first ticked of n options; `defecto` when none is.
    static int fOpcionElegida(QRadioButton* const* opciones, int n, int defecto);
    // Load: the tooltips of the fixed option lists, the fields' state.
    void pIniciaCriterios();
    // Asked on Enter in the last field when its check passes ("Desea Imprimir ? "); empty: that
    // Enter moves on as in any field.
    virtual QString fPreguntaImprimir() const { return QStringLiteral("Desea Imprimir ? "); }

    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    // A mode field of the last group left forward while its values are still disabled: the
    // mode that opens them moves on into them, not to the end of the window.
    void pSalidaDeCampo(int i, QWidget* ahora) override;

private:
    void pContexto();
    QVector<int> m_orden;
    int m_ultimoTab = -1;
    bool m_conectada = false;
    bool m_verificando = false;
};
