#include "certification/ui/frmGenCerti.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "certification/GeneraCertificados.h"
#include "certification/ui/CuerpoCertificados.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));
// The window keeps this size (twips).
constexpr long kAlto = 5325, kAncho = 5445;
}  // namespace

frmGenCerti::frmGenCerti(QWidget* parent)
    : clsVentanaGeneracion(S("frmGenCerti"), 2, [this] { pGeneraCertificados(); }, parent) {
    pConstruye();
}

void frmGenCerti::pConstruye() {
    setWindowTitle(S("Generación Programa de Certificación de Carne"));
    auto* raiz = new QVBoxLayout(this);
    auto* fechas = new QGroupBox(this);
    auto* r = new QGridLayout(fechas);
    for (int i = 0; i < 3; ++i) {
        fAnadeCampo()->setMaxLength(10);
        Campo[i]->setObjectName(S("Campo%1").arg(i));
        Campo[i]->setFixedWidth(fPixeles(1400));
    }
    r->addWidget(new QLabel(S("Fecha de Acotación (D/H)...:"), fechas), 0, 0, 1, 2);
    auto* desdeHasta = new QHBoxLayout;
    desdeHasta->addWidget(Campo[0]);
    desdeHasta->addWidget(Campo[1]);
    desdeHasta->addStretch();
    r->addLayout(desdeHasta, 1, 0, 1, 2);
    chkInicial = fNombrado<QCheckBox>("chkInicial", S("Marque esta casilla si es la primera vez que va a\ngenerar la Certificación"), fechas);
    chkMasiva = fNombrado<QCheckBox>("chkMasiva", S("Marque Esta Casilla para Generación Colectiva"), fechas);
    chkRegenera = fNombrado<QCheckBox>("chkRegenera", S("Regeneración de Certificados"), fechas);
    for (QCheckBox* c : {chkInicial, chkMasiva, chkRegenera}) c->setFocusPolicy(Qt::ClickFocus);
    r->addWidget(chkInicial, 2, 0, 1, 2);
    r->addWidget(chkMasiva, 3, 0, 1, 2);
    r->addWidget(chkRegenera, 4, 0, 1, 2);
    r->addWidget(new QLabel(S("Fecha Hasta de Regeneración"), fechas), 5, 0);
    r->addWidget(Campo[2], 5, 1);
    raiz->addWidget(fechas);

    auto* salida = new QGroupBox(S("Salida de Informe "), this);
    auto* s = new QHBoxLayout(salida);
    Option1[0] = fNombrado<QRadioButton>("Option1_0", S("Impresora"), salida);
    Option1[1] = fNombrado<QRadioButton>("Option1_1", S("Pantalla"), salida);
    s->addWidget(Option1[0]);
    s->addWidget(Option1[1]);
    raiz->addWidget(salida);

    Progreso = fNombrado<QProgressBar>("Progreso", this);
    Explota = fNombrado<QProgressBar>("Explota", this);
    raiz->addWidget(Progreso);
    raiz->addWidget(Explota);
    raiz->addStretch();

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    Boton[2] = fBotonVentana(*this, this, botones, 2, S("&Generar"), S("Boton2"));
    Boton[0] = fBotonVentana(*this, this, botones, 0, S("&Salir"), S("Boton0"));
    raiz->addLayout(botones);
    pCierraCampos();

    connect(chkInicial, &QCheckBox::toggled, this, &frmGenCerti::pCambiaInicial);
    connect(chkMasiva, &QCheckBox::toggled, this, &frmGenCerti::pCambiaMasiva);
    connect(chkRegenera, &QCheckBox::toggled, this, &frmGenCerti::pCambiaRegenera);
}

void frmGenCerti::pCarga() {
    setFixedSize(fPixeles(kAncho), fPixeles(kAlto));
    Option1[1]->setChecked(true);
    Campo[2]->setEnabled(false);
    Progreso->setVisible(false);
    Explota->setVisible(false);
    // the end of the tab order, out of sight
    ElUltimo->move(-100, -100);
}

void frmGenCerti::pCambiaInicial(bool marcada) {
    if (marcada) {
        Campo[0]->clear();
        Campo[1]->clear();
        Campo[0]->setEnabled(false);
        Campo[1]->setEnabled(false);
        chkMasiva->setChecked(false);
        return;
    }
    Campo[0]->setEnabled(true);
    Campo[1]->setEnabled(true);
    Campo[0]->setFocus(Qt::OtherFocusReason);
}

void frmGenCerti::pCambiaMasiva(bool marcada) {
    if (marcada) {
        chkInicial->setChecked(false);
        Campo[0]->clear();
        Campo[1]->clear();
        Campo[0]->setEnabled(false);
        Campo[1]->setEnabled(false);
        return;
    }
    if (!chkInicial->isChecked()) {
        Campo[0]->setEnabled(true);
        Campo[1]->setEnabled(true);
    }
}

void frmGenCerti::pCambiaRegenera(bool marcada) {
    if (!marcada) {
        Campo[2]->clear();
        Campo[2]->setEnabled(false);
        return;
    }
    fMuestraMensaje(S("¡¡¡ATENCIÓN!!!") + CR + S("Esta Opción Regenerá desde el Inicio Todas las Certificaciónes") + CR +
                        S("Compruebe que realmente desea dicha opción"),
                    S("ATENCIÓN"), Icono::Error, QString(), QString(), Boton::Aceptar);
    Campo[2]->setEnabled(true);
    Campo[2]->setFocus(Qt::OtherFocusReason);
}

void frmGenCerti::pGeneraCertificados() {
    if (m_trabajando) return;
    if (chkRegenera->isChecked()) return pRegeneraCertificaciones();
    if (chkMasiva->isChecked()) return pGeneracionColectiva();
    for (int i = 0; i < 3; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return;
    }
    tGeneracionCerti g;
    g.farm = gConfiguracion().Explotacion.trimmed();
    g.modo = chkInicial->isChecked() ? ModoGeneracion::Inicial : ModoGeneracion::Ordinaria;
    g.desde = fFechaDeTexto(Campo[0]->text());
    g.hasta = fFechaDeTexto(Campo[1]->text());
    g.progreso = [this](int hechas, int total) { pAvanza(Progreso, hechas, total); };
    pTrabajando(true);
    Progreso->setValue(0);
    Progreso->setVisible(true);
    clsAvisos avisos;
    const ResultadoGeneracion r = fGeneraExplotacion(g, avisos);
    pMuestraAvisos(avisos);
    Progreso->setVisible(false);
    pTrabajando(false);
    if (r != ResultadoGeneracion::Generado) return;
    fMuestraMensaje(S("Proceso finalizado Correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    if ((!g.altas.isEmpty() || !g.bajas.isEmpty()) &&
        fMuestraMensaje(S("¿Desea Imprimir el Imforme (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) == Boton::Si) {
        pMuestraErrores(fImprimeGeneracion(g, Option1[0]->isChecked()));
    }
    if (QWidget* m = fMarco()) m->close();
}

void frmGenCerti::pGeneracionColectiva() {
    tColectivaCerti c;
    c.impresora = Option1[0]->isChecked();
    c.progreso = [this](int hechas, int total) { pAvanza(Progreso, hechas, total); };
    c.progresoExplotaciones = [this](int hechas, int total) { pAvanza(Explota, hechas, total); };
    c.pAvisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
    pTrabajando(true);
    Explota->setValue(0);
    Explota->setVisible(true);
    Progreso->setVisible(true);
    const bool completa = fGeneracionColectiva(c);
    Explota->setVisible(false);
    Progreso->setVisible(false);
    pTrabajando(false);
    if (completa)
        if (QWidget* m = fMarco()) m->close();
}

void frmGenCerti::pRegeneraCertificaciones() {
    bool ack = true;
    LPVerifCampo(S("Actua"), 2, ack);
    if (!ack) return;
    pTrabajando(true);
    clsAvisos avisos;
    fRegeneraCertificaciones(fFechaDeTexto(Campo[2]->text()), avisos);
    pMuestraAvisos(avisos);
    pTrabajando(false);
}

