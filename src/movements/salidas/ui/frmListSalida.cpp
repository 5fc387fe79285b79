/*
 * Lets the user set criteria on a form and prints the exit estimate, or the integrations' batches,
 * from them. Campo and mEstima.mCriterios share one numbering: Campo[i] shows mCampo[i] and is
 * enabled by mActivo[i]. pCarga fills the form from the criteria. LPVerifCampo takes the typed
 * texts into the criteria, checks one field and writes the whole state back. Printing checks the
 * fields in index order, builds the temporary data, prepares the listing and only then prints it,
 * stopping at the first step that fails.
 */
#include "movements/salidas/ui/frmListSalida.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "movements/salidas/ui/frmConsPesosSalida.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

// selector is the index in Campo of the row's one-letter box. codigos is only the hint printed
// beside it; the fields that follow the box come from fGrupoDe.
struct Rotulo {
    int selector;
    const char* texto;
    const char* codigos;
};
// The order here is both the row order on screen and the tab order. Each selector must be one that
// fGrupoDe knows, because pConstruye uses the returned group directly. Fields 49 and 50 have no
// selector, so they are not listed and pConstruye places them itself.
const Rotulo kRotulos[] = {
    {0, "Raza.....................:", "(T/D/A)"},        {5, "Procedencia.........:", "(T/D/A)"},
    {10, "Causa...................:", "(T/D/A)"},       {15, "Corral....................:", "(T/D/A)"},
    {20, "Clave de Control....:", "(T/D/A)"},           {25, "Fecha Alta.............:", "(T/D)"},
    {28, "Fecha Nacimiento.:", "(T/D)"},                {31, "Num. Abreviado....:", "(T/D)"},
    {34, "Sexo.....................:", "(T/A)"},        {36, "Edad.....................:", "(T/D/A)"},
    {41, "Guía de Alta..........:", "(T/D/A)"},         {46, "Observaciones.....:", "(T/A)"},
    {51, "Nº de Lote.............:", "(T/D/A)"},        {56, "Granja....................:", "(T/D/A)"},
    {61, "Raza de Trabajo....:", "(T/D/A)"}};
}  // namespace

frmListSalida::frmListSalida(QWidget* parent) : clsVentanaDatos(S("frmListSalida"), parent) {
    NomListado = S("LEstimaSalida");
    pConstruye();
}

void frmListSalida::pConstruye() {
    setWindowTitle(S("Listado Estimacion Salida Ganado."));
    // laid out to fit a screen of 768 lines: tight rows, the generator's name beside the heading,
    // the progress beside the buttons
    auto* raiz = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    raiz->addLayout(cabecera);
    cabecera->addWidget(new QLabel(S("Seleccione los criterios a Imprimir"), this));
    cabecera->addStretch(1);
    // All the fields are made first, in index order, since the rows below pick them by number and
    // not in sequence of creation.
    for (int i = 0; i < clsCriteriosSalida::kCampos; ++i) fAnadeCampo();
    auto* rejilla = new QGridLayout;
    rejilla->setVerticalSpacing(2);
    raiz->addLayout(rejilla);
    int fila = 0;
    const QString ayuda = clsCriteriosSalida::pListaCodigosSelector();
    QWidget* anterior = nullptr;
    // Links each widget to the one passed before it; the first call only remembers its widget.
    // Calls must therefore follow the order in which the user should tab.
    const auto fOrden = [&](QWidget* w) {
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    };
    for (const Rotulo& r : kRotulos) {
        const clsGrupoCriterioSalida* g = clsCriteriosSalida::fGrupoDe(r.selector);
        rejilla->addWidget(new QLabel(S(r.texto), this), fila, 0);
        QLineEdit* sel = Campo[r.selector];
        sel->setMaxLength(1);
        sel->setFixedWidth(fPixeles(400));
        // The help on the codes goes only to groups that take all three modes, and only up to
        // selector 41; rows 51, 56 and 61 go without it.
        if (QString::fromLatin1(g->modos) == S("TDA") && r.selector <= 41) sel->setToolTip(ayuda);
        rejilla->addWidget(sel, fila, 1);
        rejilla->addWidget(new QLabel(S(r.codigos), this), fila, 2);
        fOrden(sel);
        for (int i = g->primero; i <= g->ultimo; ++i) {
            Campo[i]->setMaxLength(g->longitud);
            // The group's first field falls in column 3, the next in column 4, so the values line
            // up whatever their index.
            rejilla->addWidget(Campo[i], fila, 3 + i - g->primero);
            fOrden(Campo[i]);
        }
        ++fila;
        // The exit date range goes under Observaciones. That row is 11, so the dates take row 12
        // and the second step of fila leaves row 13 for Nº de Lote.
        if (r.selector == 46) {
            rejilla->addWidget(new QLabel(S("Fecha Estimacion Salida......:"), this), fila, 0);
            rejilla->addWidget(Campo[49], fila, 3);
            rejilla->addWidget(Campo[50], fila, 4);
            Campo[49]->setMaxLength(10);
            Campo[50]->setMaxLength(10);
            fOrden(Campo[49]);
            fOrden(Campo[50]);
            ++fila;
        }
    }
    NomGen = fNombrado<QLabel>("NomGen", this);
    cabecera->addWidget(NomGen);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    // the farms choice and the integrations' grouping share the first column
    auto* primera = new QVBoxLayout;
    opciones->addLayout(primera);
    chkTodas = new QCheckBox(S("Todas las Explotaciones"), this);
    primera->addWidget(chkTodas);
    frmOrden = new QGroupBox(S(" Ordenado Por "), this);
    auto* o = new QGridLayout(frmOrden);
    o->setVerticalSpacing(2);
    const char* ordenes[8] = {"Por Corral", "Por Fecha de Alta", "Por Codigo", "Por Fecha Nacimiento",
                              "Por Edad", "Por Nº Abreviado", "Por Fecha Salida", "Por Nº de Lote"};
    for (int i = 0; i < 8; ++i) {
        Option1[i] = new QRadioButton(S(ordenes[i]), frmOrden);
        o->addWidget(Option1[i], i / 2, i % 2);
    }
    Option1[0]->setChecked(true);
    opciones->addWidget(frmOrden);
    auto* frmAgrupa = new QGroupBox(S(" Agrupado por "), this);
    auto* a = new QGridLayout(frmAgrupa);
    a->setVerticalSpacing(2);
    CheckBox1 = new QCheckBox(S("Mostrar solo Totales"), frmAgrupa);
    a->addWidget(CheckBox1, 0, 0, 1, 2);
    const char* grupos[6] = {"Guia de Alta", "Nº de Lote", "Fecha de Alta", "Por Edad", "Por Fecha de Nacimiento",
                             "Sin Grupo"};
    // Each tag travels with its radio button as a property, and LPBoton copies the checked one
    // into mGrupo. No grouping is checked here, unlike the order, which starts at the first
    // option.
    const char* marcas[6] = {"Guia", "Lote", "FAlta", "Edad", "FNac", ""};
    for (int i = 0; i < 6; ++i) {
        rdoAgrupa[i] = new QRadioButton(S(grupos[i]), frmAgrupa);
        rdoAgrupa[i]->setProperty("tag", S(marcas[i]));
        a->addWidget(rdoAgrupa[i], 1 + i / 2, i % 2);
    }
    opciones->addWidget(frmAgrupa);
    auto* integra = new QGroupBox(S(" Para integraciones "), this);
    auto* ig = new QVBoxLayout(integra);
    chkIntegracion = new QCheckBox(S("Agrupado por Raza de Trabajo/Mes/Nº de Lote"), integra);
    ig->addWidget(chkIntegracion);
    primera->addWidget(integra);
    primera->addStretch(1);
    // The integrations' listing receives neither the order nor the totals option, so both boxes
    // are switched off while it is chosen.
    connect(chkIntegracion, &QCheckBox::toggled, this, [this, frmAgrupa](bool si) {
        frmOrden->setEnabled(!si);
        frmAgrupa->setEnabled(!si);
    });
    Proceso = fNombrado<QProgressBar>("Proceso", this);
    Proceso->setValue(0);
    auto* botones = new QHBoxLayout;
    raiz->addLayout(botones);
    botones->addWidget(Proceso, 1);
    // A button's position is the Index that LPBoton receives, hence eight places for three
    // buttons.
    Boton.resize(8);
    auto* salir = new QPushButton(S("Salir"), this);
    auto* imprimir = new QPushButton(S("Imprimir"), this);
    auto* ayudaBoton = new QPushButton(S("Ayuda"), this);
    Boton[0] = salir;
    Boton[2] = imprimir;
    Boton[7] = ayudaBoton;
    for (int i : {0, 2, 7}) {
        botones->addWidget(Boton[i]);
        connect(Boton[i], &QAbstractButton::clicked, this, [this, i] { LPBoton(i); });
    }
}

void frmListSalida::pCarga() {
    PrimeraVez = true;
    pAplicaEstado();
    fMarco()->resize(fPixeles(7920 * 2), fPixeles(9210));
    PrimeraVez = false;
}

void frmListSalida::pAplicaEstado() {
    clsCriteriosSalida& c = mEstima.mCriterios;
    for (int i = 0; i < clsCriteriosSalida::kCampos; ++i) {
        // A text that is already right is not set again, as setText would move the cursor to the
        // end and drop the undo history.
        if (Campo[i]->text() != c.mCampo[i]) Campo[i]->setText(c.mCampo[i]);
        Campo[i]->setEnabled(c.mActivo[i]);
    }
}

// A disabled field, or an index outside the criteria, is accepted without any check.
void frmListSalida::LPVerifCampo(const QString& /*Tipo*/, int Index, bool& Ack) {
    Ack = true;
    clsCriteriosSalida& c = mEstima.mCriterios;
    if (Index < 0 || Index >= clsCriteriosSalida::kCampos || !Campo[Index]->isEnabled()) return;
    // Every text is copied, not just the one checked, because pAplicaEstado writes them all back
    // and would otherwise undo what was typed elsewhere.
    for (int i = 0; i < clsCriteriosSalida::kCampos; ++i) c.mCampo[i] = Campo[i]->text();
    QString mensaje, nombre;
    int foco = -1;
    Ack = c.fVerificaCampo(Index, mensaje, nombre, foco);
    pAplicaEstado();
    if (!nombre.isEmpty()) NomGen->setText(nombre);
    if (!Ack) fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // Tested after pAplicaEstado, which has just brought the enabled states up to date with the
    // criteria.
    if (foco >= 0 && Campo[foco]->isEnabled()) Campo[foco]->setFocus();
}

void frmListSalida::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index != 2) {
        pBotonEstandar(this, nullptr, Index, 65);
        return;
    }
    // A check can change the criteria, so later fields are checked against the state left by
    // earlier ones. The first refusal stops the print with the focus on that field.
    for (int i = 0; i < clsCriteriosSalida::kCampos; ++i) {
        bool ack = true;
        LPVerifCampo(S("Verifi"), i, ack);
        if (!ack) {
            Campo[i]->setFocus();
            return;
        }
    }
    mEstima.mTodas = chkTodas->isChecked();
    // Stays "*" when no grouping is checked.
    mEstima.mGrupo = S("*");
    for (auto* b : rdoAgrupa)
        if (b->isChecked()) mEstima.mGrupo = b->property("tag").toString();
    mEstima.pProgreso = [this](int hecho, int total) {
        // One more than the total keeps the bar short of full until pTerminaProgreso: 400 of 400
        // shows as 400 of 401. With a total of 0 the maximum is 1, since 0 would turn the bar into
        // a busy indicator.
        Proceso->setMaximum(total + 1);
        Proceso->setValue(hecho);
        // Repaints every 200 animals; user input is held back so that a second click cannot start
        // another print halfway.
        if (hecho % 200 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool integra = chkIntegracion->isChecked();
    // The listing is prepared only if its temporary data was created; whichever step fails leaves
    // its text in error.
    const bool ok = integra ? mEstima.pCreaTempSalidaIntegra(error) && mEstima.pPreparaListadoIntegra(error)
                            : mEstima.pCreaTempEstimaSalida(error) && mEstima.pPreparaListadoEstima(error);
    // Restored before the outcome is looked at, so a message box never appears under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Proceso, ok);
    if (!ok) {
        fMuestraMensaje(error, S("Atención"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    if (integra) {
        fSacaListado([&](QString& error) { return mEstima.fImprimeIntegra(error, mRutaExporta); });
        return;
    }
    int orden = 0;
    // The position in Option1 is the order number handed to the print, so the labels and that
    // number must stay in step.
    for (int i = 0; i < 8; ++i)
        if (Option1[i]->isChecked()) orden = i;
    fSacaListado(
        [&](QString& error) { return mEstima.fImprimeEstima(orden, CheckBox1->isChecked(), error, mRutaExporta); });
}

void pRegistraVentanasEstimaSalida() {
    pRegistraConCarga<frmListSalida>("frmListSalida");
    pRegistraVentanasSalidasPesos();
}
