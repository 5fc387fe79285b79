/*
 * Collects the options of a report run and carries it out from the window. The base class receives
 * pGeneraInformeVeter as its action; that method checks the dates, fills a tGeneracionVeter with
 * the options and the callbacks, and hands it to fGeneraInformesVeter, which reports back through
 * those callbacks until it returns. pTrabajando brackets the run and shows the two bars, and
 * m_trabajando turns away a second start. A complete run closes the window; one that returns false
 * leaves it open with its options in place.
 */
#include "health/vetreports/ui/frmGenCerVeter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "certification/ui/CuerpoCertificados.h"
#include "common/Avisos.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/VerificaCampo.h"
#include "health/vetreports/InformesVeter.h"
#include "masters/ui/PiezasFicha.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
// The window keeps this size (twips).
constexpr long kAlto = 4275, kAncho = 5370;
}  // namespace

frmGenCerVeter::frmGenCerVeter(QWidget* parent)
    : clsVentanaGeneracion(S("frmGenCerVeter"), 1, [this] { pGeneraInformeVeter(); }, parent) {
    pConstruye();
}

void frmGenCerVeter::pConstruye() {
    setWindowTitle(S("Generación Informe Veterinario"));
    QVBoxLayout* fondo = fFondoConTitulos(this, S("Program de Certificación de Carne"), S("Generación Informe Veterinario"));
    // the fixed size holds the fields, the options and both progress bars
    layout()->setContentsMargins(0, 0, 0, 0);
    fondo->setContentsMargins(8, 6, 8, 6);
    fondo->setSpacing(4);
    auto* fechas = new QGroupBox(Fondo);
    auto* f = new QVBoxLayout(fechas);
    f->setContentsMargins(8, 4, 8, 4);
    f->addWidget(new QLabel(S("Fecha de Acotación (D/H)...:"), fechas));
    auto* desdeHasta = new QHBoxLayout;
    // The fields are made in order, from date first, because the run reads Campo[0] as the start
    // and Campo[1] as the end of the range. Ten characters hold a date such as 31/12/2024.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setParent(fechas);
        c->setMaxLength(10);
        c->setObjectName(S("Campo%1").arg(i));
        c->setFixedWidth(fPixeles(1400));
        desdeHasta->addWidget(c);
    }
    desdeHasta->addStretch();
    f->addLayout(desdeHasta);
    chkMasiva = fNombrado<QCheckBox>("chkMasiva", S("Marque Esta Casilla para Generación Colectiva"), fechas);
    // Click focus keeps the box out of the Tab order, as with the two output options below; Tab
    // does not stop on them.
    chkMasiva->setFocusPolicy(Qt::ClickFocus);
    f->addWidget(chkMasiva);
    fondo->addWidget(fechas);

    auto* salida = new QGroupBox(S("Salida de Informe "), Fondo);
    auto* s = new QHBoxLayout(salida);
    s->setContentsMargins(8, 2, 8, 2);
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(i == 0 ? S("Impresora") : S("Pantalla"), salida);
        Option1[i]->setObjectName(S("Option1_%1").arg(i));
        Option1[i]->setFocusPolicy(Qt::ClickFocus);
        s->addWidget(Option1[i]);
    }
    fondo->addWidget(salida);

    ProgreEmpre = fNombrado<QProgressBar>("ProgreEmpre", Fondo);
    Progreso = fNombrado<QProgressBar>("Progreso", Fondo);
    for (QProgressBar* b : {ProgreEmpre, Progreso}) {
        b->setTextVisible(false);
        b->setFixedHeight(12);
    }
    fondo->addWidget(ProgreEmpre);
    fondo->addWidget(Progreso);
    fondo->addStretch();

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    pBotonesFicha(this, botones, {{2, S("&Aceptar")}, {0, S("&Cancelar")}});
    fondo->addLayout(botones);
    pCierraCampos();
    // Connected last, when the date fields the handler clears and disables already exist.
    connect(chkMasiva, &QCheckBox::toggled, this, &frmGenCerVeter::pCambiaMasiva);
}

void frmGenCerVeter::pCarga() {
    setFixedSize(fPixeles(kAncho), fPixeles(kAlto));
    // Screen is the default output, so nothing goes to the printer unless the user picks it.
    Option1[1]->setChecked(true);
    ProgreEmpre->setVisible(false);
    Progreso->setVisible(false);
    // the end of the tab order, out of sight
    ElUltimo->move(-100, -100);
}

void frmGenCerVeter::pCambiaMasiva(bool marcada) {
    // The dates are cleared on both changes: a collective run does not use them, and going back to
    // a single farm starts with empty fields. They are enabled before the focus is set, since a
    // disabled field cannot take it.
    for (int i = 0; i < 2; ++i) {
        Campo[i]->clear();
        Campo[i]->setEnabled(!marcada);
    }
    if (!marcada) Campo[0]->setFocus(Qt::OtherFocusReason);
}

void frmGenCerVeter::pTrabajando(bool si) {
    clsVentanaGeneracion::pTrabajando(si);
    // Both bars go back to 0 at the start and at the end of a run, before they are shown, so a new
    // run never opens with the last one's progress.
    ProgreEmpre->setValue(0);
    Progreso->setValue(0);
    ProgreEmpre->setVisible(si);
    Progreso->setVisible(si);
}

void frmGenCerVeter::pGeneraInformeVeter() {
    if (m_trabajando) return;
    tGeneracionVeter g;
    g.masiva = chkMasiva->isChecked();
    if (!g.masiva) {
        // A negative result means no field was refused; 0 is a valid index, hence the >= 0. The
        // refused field gets the focus and no run starts.
        if (const int rechazado = fPrimerCampoRechazado(*this, 1); rechazado >= 0) {
            Campo[rechazado]->setFocus(Qt::OtherFocusReason);
            return;
        }
        g.desde = fFechaDeTexto(Campo[0]->text());
        g.hasta = fFechaDeTexto(Campo[1]->text());
    }
    g.impresora = Option1[0]->isChecked();
    // The callbacks capture this window and g is a local, so both must outlive the call below;
    // they do, because the run has ended when it returns.
    g.progreso = [this](int hechas, int total) { pAvanza(Progreso, hechas, total); };
    g.progresoExplotaciones = [this](int hechas, int total) { pAvanza(ProgreEmpre, hechas, total); };
    g.pAvisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
    pTrabajando(true);
    const bool completa = fGeneraInformesVeter(g);
    // The working state is lifted before the window may close, and also after a failed run, so
    // that the user can try again.
    pTrabajando(false);
    if (completa)
        if (QWidget* m = fMarco()) m->close();
}

