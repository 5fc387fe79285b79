/*
 * Lays out a window of search criteria and keeps its groups in step with the kind of movement
 * chosen. The constructor builds the fixed part, a derived window adds its own controls and closes
 * the layout with pPieVentana, and pCarga sets the opening state. What is open or closed lives in
 * mCriterios: pLeeCriterios brings the boxes into it, pAbreGrupo changes it, and pAplicaCriterios
 * puts it back on screen, so the calls must keep that order.
 */
#include "masters/ui/clsVentanaHistorico.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "masters/GruposHistorico.h"
#include "masters/ui/FilasHistorico.h"
#include "platform/TextoFuente.h"

namespace {
constexpr long kAlto = 7515, kAncho = 7920;
}  // namespace

clsVentanaHistorico::clsVentanaHistorico(const QString& nombre, const QString& titulo, const QString& segunda,
                                         const QString& marcoTipos, const QStringList& tipos, QWidget* parent)
    : clsVentanaCriterios(nombre, fGruposHistorico(), kCamposHistorico, parent) {
    m_raiz = fCabecera(titulo, segunda);
    fRejillaCriterios(m_raiz, fFilasHistorico());
    pOrdenCriterios();
    m_raiz->addWidget(NomGen);

    auto* opciones = new QHBoxLayout;
    m_raiz->addLayout(opciones);
    auto* datos = new QGroupBox(marcoTipos, this);
    auto* d = new QHBoxLayout(datos);
    for (int i = 0; i < tipos.size(); ++i) {
        auto* o = new QRadioButton(tipos[i], datos);
        o->setObjectName(S("optAltasBajas_") + QString::number(i));
        d->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this] { pCambiaTipo(); });
        optAltasBajas << o;
    }
    optAltasBajas.first()->setChecked(true);
    opciones->addWidget(datos);
    auto* sexo = new QGroupBox(this);
    auto* s = new QHBoxLayout(sexo);
    const char* sexos[] = {"Machos", "Hembras", "Todos"};
    for (int i = 0; i < 3; ++i) {
        optSexo[i] = new QRadioButton(S(sexos[i]), sexo);
        optSexo[i]->setObjectName(S("optSexo_") + QString::number(i));
        s->addWidget(optSexo[i]);
    }
    optSexo[1]->setChecked(true);
    opciones->addWidget(sexo);
}

void clsVentanaHistorico::pPieVentana(const QString& imprimir) {
    Proceso = fNombrado<QProgressBar>("Proceso", this);
    Proceso->setValue(0);
    Proceso->setMaximumHeight(12);
    m_raiz->addWidget(Proceso);
    pPieBotones(m_raiz, imprimir);
}

void clsVentanaHistorico::pCarga() {
    PrimeraVez = true;
    pIniciaCriterios();
    // entries at opening: the exit guide and the exit date are closed
    pLeeCriterios();
    pAbreGrupo(25, 4, false);
    pAbreGrupo(36, 2, false);
    pAplicaCriterios();
    pFijaTamanoForm(this, kAlto, kAncho);
    pCentraForm(this);
    // Inside another frame the frame needs the fixed size too, in pixels; otherwise it could still
    // be stretched around the form.
    if (fMarco() != this) pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)));
}

// Covers n + 1 criteria, both ends included: k = 25 and n = 4 reach 25 to 29. The texts are
// cleared on opening as well as on closing, so no value of the other kind stays in the search.
void clsVentanaHistorico::pAbreGrupo(int k, int n, bool abierto) {
    for (int i = k; i <= k + n; ++i) {
        mCriterios.mCampo[i].clear();
        // the values open with their mode
        mCriterios.mActivo[i] = abierto && i == k;
    }
}

void clsVentanaHistorico::pCambiaTipo() {
    pLeeCriterios();
    const bool alta = optAltasBajas.first()->isChecked();
    pAbreGrupo(25, 4, !alta);
    pAbreGrupo(36, 2, !alta);
    pAbreGrupo(39, 4, alta);
    pAplicaCriterios();
    if (!alta) Campo[25]->setFocus(Qt::OtherFocusReason);
}

QString clsVentanaHistorico::fSexoElegido() const {
    return optSexo[0]->isChecked() ? S("M") : optSexo[1]->isChecked() ? S("H") : QString();
}

// Proceso is null until pPieVentana has run, so a run must start after it. The maximum is kept at
// 1 or more because a bar from 0 to 0 shows Qt's endless busy movement. User input is left out of
// the event round, so a click cannot start a second run inside the first.
std::function<void(int, int)> clsVentanaHistorico::fProgreso() {
    QPointer<clsVentanaHistorico> yo(this);
    return [this, yo](int hechas, int total) {
        if (!yo) return;
        Proceso->setMaximum(qMax(1, total));
        Proceso->setValue(hechas);
        if (hechas % 100 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}
