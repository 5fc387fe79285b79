/*
 * Holds the behaviour common to the dam listings: a fixed size, the life-status options, the
 * criteria rows and the print. A derived window builds its layout with pOpcionesVida,
 * fFilasAsociados and pPie; on printing, pImprime asks it for fFormula and hands the text back to
 * its pImprimeFormula.
 */
#include "breeding/ui/clsVentanaListadoMadres.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "platform/TextoFuente.h"

namespace {
constexpr int kAncho = 7875;

// The wait pointer while a listing is made, the normal one after it, whatever happens.
struct clsPunteroEspera {
    // Qt keeps override cursors on a stack, so this push needs exactly one restore; the destructor
    // gives it even when the print leaves by an exception.
    clsPunteroEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~clsPunteroEspera() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

clsVentanaListadoMadres::clsVentanaListadoMadres(const QString& nombre, QVector<clsGrupoCriterio> grupos, int campos,
                                                 int alto, QWidget* parent)
    : clsVentanaCriterios(nombre, std::move(grupos), campos, parent), m_alto(alto) {
    // The limit is set twice, in the criteria and in the edit box, and the two must stay equal.
    // Campo[11] must exist, so campos has to be at least 12.
    mCriterios.mLongitud[11] = kLongitudNumAbreDesde;
    Campo[11]->setMaxLength(kLongitudNumAbreDesde);
}

void clsVentanaListadoMadres::pCarga() {
    pCargaFija(m_alto, kAncho);
}

void clsVentanaListadoMadres::showEvent(QShowEvent* ev) {
    clsVentanaCriterios::showEvent(ev);
    // the window is made before the main window puts it in its frame: the frame it is shown in
    // takes the window's size and keeps it
    QWidget* marco = fMarco();
    // Showing the window again in the same frame changes nothing; a new frame gets the size fixed
    // anew. The QPointer turns null if the old frame is destroyed, so a stale address is never
    // compared.
    if (marco == m_marcoFijo) return;
    m_marcoFijo = marco;
    pFijaTamanoForm(this, m_alto, kAncho);
    // QSize takes the width first, while pFijaTamanoForm above takes the height first.
    pFijaTamano(marco, QSize(fPixeles(kAncho), fPixeles(m_alto)));
}

QString clsVentanaListadoMadres::fPistaGrupo(clsGrupoCriterio::Clase clase) const {
    switch (clase) {
    case clsGrupoCriterio::TDA: return S("T/D/A");
    case clsGrupoCriterio::TD: return S("(T/D)");
    case clsGrupoCriterio::TA: return QString();
    }
    return QString();
}

VidaMadres clsVentanaListadoMadres::fVida() const {
    // The pointers are tested because a window may have no options, or no "Baja": with conBaja
    // false only places 0 and 2 are created and chkVida[1] stays null.
    if (chkVida[0] && chkVida[0]->isChecked()) return EnVida;
    if (chkVida[1] && chkVida[1]->isChecked()) return Baja;
    return Todas;
}

void clsVentanaListadoMadres::pOpcionesVida(QBoxLayout* fila, bool conBaja) {
    const char* textos[] = {"En Vida", "Baja", "Todas"};
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && !conBaja) continue;
        chkVida[i] = new QRadioButton(S(textos[i]), this);
        chkVida[i]->setObjectName(S("chkVida_") + QString::number(i));
        fila->addWidget(chkVida[i]);
    }
    chkVida[2]->setChecked(true);
}

QVector<clsFilaCriterio> clsVentanaListadoMadres::fFilasAsociados() {
    return {{0, "Raza.....................:"},  {5, "Procedencia.........:"}, {10, "Num. Abreviado....:"},
            {15, "Lote......................:"}, {26, "Guía de Alta..........:"}, {29, "Cod. Asociado......:"},
            {20, "Fecha Alta.............:"},    {23, "Fecha Nacimiento.:"}};
}

void clsVentanaListadoMadres::pPie(QVBoxLayout* raiz) {
    raiz->addWidget(NomGen);
    pPieBotones(raiz, S("      Aceptar"));
    Boton[0]->setText(S("      Cancelar"));
    Boton[7]->setText(S("      Ayuda"));
}

void clsVentanaListadoMadres::pImprime() {
    // Declared before the formula is built, so the wait pointer covers fFormula as well as the
    // print.
    clsPunteroEspera espera;
    pImprimeFormula(fFormula());
}
