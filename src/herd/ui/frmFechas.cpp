/*
 * Asks for two dates, runs the farm's entry files through the cross-check and prints what came
 * out. Both the button and the keyboard lead to pAceptar, but the keyboard paths ask for
 * confirmation first. pAceptar checks the fields, lists the files, creates the temporary table,
 * runs the check with a progress bar and ends in pImprimeCruce. Each step runs only if the one
 * before it succeeded.
 */
#include "herd/ui/frmFechas.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/frmTitulo.h"
#include "herd/CrucePartidas.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/Medidas.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "platform/TextoFuente.h"

namespace {
// Reads only the dd-MM-yyyy form that LPVerifCampo leaves in the fields; other text gives an
// invalid date.
QDate fDia(const QString& t) { return QDate::fromString(t.trimmed(), S("dd-MM-yyyy")); }
}  // namespace

frmFechas::frmFechas(QWidget* parent) : clsVentanaDatos(QStringLiteral("frmFechas"), parent) {
    setWindowTitle(S("Cruce de partidas"));
    auto* g = new QGridLayout(this);
    Fondo = new QWidget(this);
    g->addWidget(Fondo, 0, 0);
    auto* l = new QGridLayout(Fondo);
    const char* etiquetas[] = {"Fecha desde :", "Fecha Hasta :"};
    for (int i = 0; i < 2; ++i) {
        auto* e = new QLabel(S(etiquetas[i]), Fondo);
        Label.append(e);
        l->addWidget(e, i, 0);
        l->addWidget(fAnadeCampo(), i, 1);
    }
    Progreso = fNombrado<QProgressBar>("Progreso", Fondo);
    l->addWidget(Progreso, 2, 0, 1, 2);
    Command1 = fNombrado<QPushButton>("Command1", S("      Aceptar"), Fondo);
    l->addWidget(Command1, 3, 1);
    connect(Command1, &QPushButton::clicked, this, &frmFechas::pAceptar);
    pCierraCampos();
    // past the last date the window asks and runs the cross-check itself
    ElUltimo->setFocusPolicy(Qt::NoFocus);
}

bool frmFechas::eventFilter(QObject* obj, QEvent* ev) {
    // Keys that would leave the second date downwards are taken over here. The key is consumed
    // even when the date is wrong or the answer is no, so the focus stays in the field.
    if (obj == Campo.value(1) && ev->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(ev)->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
            bool ack = true;
            LPVerifCampo(S("LostFocus"), 1, ack);
            if (ack && fMuestraMensaje(S("¿CONFORME CON LOS DATOS (S/N)?"), S("¡¡¡ ATENCIÓN !!!"), Icono::Aviso,
                                       QString(), QString(), Boton::SiNo) == Boton::Si)
                pAceptar();
            return true;
        }
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

void frmFechas::pCarga() {
    fMarco()->resize(fPixeles(4920), fPixeles(2730));
    pCentraForm(this);
}

// The kind of check is ignored: both dates are required and tested alike on each call. An index
// other than 0 or 1 passes with Ack true.
void frmFechas::LPVerifCampo(const QString&, int Index, bool& Ack) {
    Ack = true;
    if (Index < 0 || Index > 1) return;
    QString t = Campo[Index]->text().trimmed();
    QString mensaje;
    bool ok = true;
    if (t.isEmpty()) {
        mensaje = S("El campo fecha no puede ser vacío");
    } else {
        // a date already shown dd-mm-yyyy is read back as it stands
        if (fDia(t).isValid()) t = fDia(t).toString(S("dd/MM/yyyy"));
        // The checks from here on work on the slash form, while the field shows dashes. A field
        // with 03-02-2025 becomes 03/02/2025 for the check and is written back as 03-02-2025, so
        // checking it twice changes nothing.
        pValidaFecha(t, ok);
        if (!ok) mensaje = S("Fecha incorrecta");
        else if (!fFechaDeTexto(t).isValid()) mensaje = S("Este campo es una fecha");
        else Campo[Index]->setText(fFechaDeTexto(t).toString(S("dd-MM-yyyy")));
    }
    if (!mensaje.isEmpty()) {
        Ack = false;
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    }
}

void frmFechas::LPTecla(int tecla) {
    // the accept key of the configuration asks first, then runs the cross-check
    if (tecla == gConfiguracion().Teclas(1)) {
        if (fMuestraMensaje(S("¿CONFORME CON LOS DATOS (S/N)?"), S("¡¡¡ ATENCIÓN !!!"), Icono::Aviso, QString(),
                            QString(), Boton::SiNo) == Boton::Si)
            pAceptar();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

void frmFechas::pAceptar() {
    // After this check both fields hold dd-MM-yyyy, the form fDia needs when the range is passed
    // on below.
    if (!fVerificaCamposConFoco(*this, 2)) return;
    const QStringList ficheros = fFicherosAltas(gConfiguracion().Explotacion);
    if (ficheros.isEmpty()) {
        fMuestraMensaje(S("No se encuentran ficheros de altas"), S("ATENCIÓN"), Icono::Informacion,
                        S("El proceso se abortará"), QString(), Boton::Aceptar);
        return;
    }
    QString error;
    if (!pCreaTempCruce(error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // The bar counts files, one step each. The empty list was turned away above; a maximum of 0
    // would turn the bar into a busy indicator.
    Progreso->setMaximum(static_cast<int>(ficheros.size()));
    Progreso->setValue(0);
    const bool ok = fCruzaFicheros(ficheros, fDia(Campo[0]->text()), fDia(Campo[1]->text()),
                                   [this](int n) {
                                       Progreso->setValue(n);
                                       // Lets the bar repaint during the long run. User input is
                                       // held back, so a second click on the button cannot start
                                       // another run inside this one.
                                       QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                   },
                                   error);
    if (!ok) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    fMuestraMensaje(S("¡¡¡PROCESO FINALIZADO!!!"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    // Reached only after a complete run, since the listing reports on its results.
    pImprimeCruce();
}

void frmFechas::pImprimeCruce() {
    QString titulo;
    frmTitulo::fPideTitulo(this, titulo);
    // The range is quoted from the fields as the user sees them, not from the parsed dates.
    const QString criterios =
        S("Fecha de Ficheros Comprendidas entre ") + Campo[0]->text() + S(" y ") + Campo[1]->text();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LCruceParti.RPT");
    informe.pExportaPDF(mRutaExporta);
    fSacaListado([&](QString& error) {
        // Names and values are matched by position, so the two lists must keep the same order and
        // length.
        return informe.fnCRView({S("Titulo"), S("Criterios")}, {titulo.trimmed(), criterios.trimmed()}, error);
    });
}
