#pragma once
// What the three dam listings share on the criteria-window base: the fixed size, the buttons
// "Cancelar", "Aceptar" and "Ayuda", the life-status options chkVida, the label NomGen and the
// print under the wait pointer.

#include <QPointer>

#include "breeding/ListadosMadres.h"
#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"

class clsVentanaListadoMadres : public clsVentanaCriterios {
    Q_OBJECT
public:
    clsVentanaListadoMadres(const QString& nombre, QVector<clsGrupoCriterio> grupos, int campos, int alto,
                            QWidget* parent = nullptr);

    void pCarga() override;
    // The life status chosen ("Todas" when the window has no options).
    VidaMadres fVida() const;
    // The window's selection formula with the criteria as they stand (after their checks).
    virtual QString fFormula() const = 0;

    // chkVida(0) "En Vida", chkVida(1) "Baja", chkVida(2) "Todas"; nullptr if the window has none.
    QRadioButton* chkVida[3] = {};

protected:
    // The window's own print with the formula given.
    virtual void pImprimeFormula(const QString& formula) = 0;
    void pImprime() override;
    // The options chkVida into `fila` ("Baja" only when asked), "Todas" chosen.
    void pOpcionesVida(QBoxLayout* fila, bool conBaja);
    // The rows of the dam groups and of the entry guide and associated codes (Campo(0) to
    // Campo(33)), in their tab order.
    static QVector<clsFilaCriterio> fFilasAsociados();
    // The hints of the dam listings: "T/D/A" and "(T/D)"; the yes/no groups carry theirs in
    // their captions.
    QString fPistaGrupo(clsGrupoCriterio::Clase clase) const override;
    // NomGen, then the row of buttons under the fields.
    void pPie(QVBoxLayout* raiz);
    // The frame the window is shown in keeps the window's size: a maximise is undone.
    void showEvent(QShowEvent* ev) override;

private:
    int m_alto;
    QPointer<QWidget> m_marcoFijo;
};
