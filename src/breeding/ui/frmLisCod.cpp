/*
 * Lays out the criteria for the dams above those for their calves and turns them, with the life
 * option, into the formula that is printed. The fields are addressed by fixed numbers, so each row
 * must be given the number its group has in fGruposLisCod(). When a premium or sanitation answer
 * is checked, the criteria are read from the window, passed through pPuertaFechasMadre and written
 * back before the focus moves.
 */
#include "breeding/ui/frmLisCod.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/RotuloNegrita.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
QLabel* fTitulo(QWidget* padre, const char* texto) {
    return fRotuloNegrita(S(texto), padre);
}
}  // namespace

frmLisCod::frmLisCod(QWidget* parent)
    : clsVentanaListadoMadres(S("frmLisCod"), fGruposLisCod(), kCamposLisCod, 8295, parent) {
    setWindowTitle(S("Listado de Madres/Crias"));
    QVBoxLayout* raiz = fCabecera(S("Listados Madres/Crias"));

    // a T/A group's label, mode and value into a row of its own
    const auto par = [this](QBoxLayout* fila, const char* rotulo, int k) {
        // Takes two neighbouring fields: with k = 52 the row holds the label, field 52 and field
        // 53, and both go to pFilaCampo in that order.
        fila->addWidget(new QLabel(S(rotulo), this));
        Campo[k]->setFixedWidth(fPixeles(400));
        fila->addWidget(Campo[k]);
        Campo[k + 1]->setFixedWidth(fPixeles(400));
        fila->addWidget(Campo[k + 1]);
        pFilaCampo(k);
        pFilaCampo(k + 1);
    };
    // the dam mark at the top right, first in the tab order
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    arriba->addWidget(fTitulo(this, "Datos de la Madre"));
    arriba->addStretch(1);
    par(arriba, "Madres   (T/A).......:", 56);

    auto* madre = new QGridLayout;
    madre->setVerticalSpacing(2);
    raiz->addLayout(madre);
    int fila = 0;
    pFilaCriterio(madre, fila++, S("Raza.....................:"), 0);
    pFilaCriterio(madre, fila++, S("Procedencia.........:"), 5);
    pFilaCriterio(madre, fila++, S("Num. Abreviado....:"), 10);
    pFilaCriterio(madre, fila++, S("Lote......................:"), 15);
    pFilaCriterio(madre, fila++, S("Guía de Alta..........:"), 49);
    pFilaCriterio(madre, fila++, S("Fecha Alta.............:"), 20);
    pFilaCriterio(madre, fila++, S("Fecha Nacimiento.:"), 23);
    // the dam premium and sanitation answers on the rows of their date groups, before them in
    // the tab order
    for (const auto& [k, rotulo, fechas, rotuloFechas] :
         {std::tuple{52, "Prima (T/A)...........:", 26, "Fec. Primas...........:"},
          std::tuple{54, "Saneado(T/A).......:", 29, "Fec Saneamiento...:"}}) {
        auto* respuesta = new QHBoxLayout;
        par(respuesta, rotulo, k);
        // The row number is not advanced here, because the answer goes into the same grid row from
        // column 5; the fila++ of the next statement moves on once for the pair.
        pFilaCriterio(madre, fila, S(rotuloFechas), fechas);
        madre->addLayout(respuesta, fila++, 5, 1, 2);
    }

    raiz->addWidget(fTitulo(this, "Datos de la Cría"));
    auto* cria = new QGridLayout;
    cria->setVerticalSpacing(2);
    raiz->addLayout(cria);
    fila = 0;
    pFilaCriterio(cria, fila++, S("Num. Abreviado....:"), 32);
    pFilaCriterio(cria, fila++, S("Raza.....................:"), 37);
    pFilaCriterio(cria, fila++, S("Fecha Nacimiento.:"), 42);
    pFilaCriterio(cria, fila++, S("Sexo (T/A)............:"), 45);
    pFilaCriterio(cria, fila++, S("Prima (T/A)...:"), 47);
    pOrdenCriterios();
    // the yes/no value fields show their options
    for (int i : {46, 48}) Campo[i]->setToolTip(fAyudaOpciones(S("S/N|DESCRIPCION|S|SI |N|NO|")));

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    pOpcionesVida(opciones, true);
    opciones->addStretch(1);
    chkGraficos = new QCheckBox(S("Listado con gráficos"), this);
    chkGraficos->setObjectName(S("chkGraficos"));
    opciones->addWidget(chkGraficos);
    pPie(raiz);
}

void frmLisCod::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Read before the base check, which could change the field's state; the range test keeps an
    // Index outside Campo from being used.
    const bool activo = Index >= 0 && Index < Campo.size() && Campo[Index]->isEnabled();
    clsVentanaListadoMadres::LPVerifCampo(Tipo, Index, Ack);
    // The date groups depend on fields 52 to 55. A refused answer, or a field that was disabled
    // before the check ran, must not open or close them.
    if (!activo || !Ack || (Index != 52 && Index != 53 && Index != 54 && Index != 55)) return;
    pLeeCriterios();
    // -1 stands for no focus request, so a number left by an earlier check cannot move the focus.
    mCriterios.mFoco = -1;
    pPuertaFechasMadre(mCriterios, Index, Tipo == S("LostFocus"));
    pAplicaCriterios();
    const int foco = mCriterios.mFoco;
    // Tested after pAplicaCriterios, so the state seen is the one the new answer leaves; a
    // disabled field would not take the focus.
    if (foco >= 0 && Campo[foco]->isEnabled()) Campo[foco]->setFocus(Qt::OtherFocusReason);
}

QString frmLisCod::fFormula() const { return fFormulaLisCod(mCriterios, fVida()); }

void frmLisCod::pImprimeFormula(const QString& formula) {
    fSacaListado(
        [&](QString& error) { return fImprimeLisCod(formula, chkGraficos->isChecked(), error, mRutaExporta); });
}
