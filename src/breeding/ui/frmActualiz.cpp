/*
 * Runs the dam-calf update from a small window with three options and a progress bar. The
 * "Actualizar" button copies the options into a clsActualizaMadres, which works synchronously and
 * reports back through a callback that repaints the window. While m_enMarcha is set, the buttons
 * and the closing of the window are refused; when the run ends, its errors and then its result are
 * shown and the window closes.
 */
#include "breeding/ui/frmActualiz.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "breeding/ActualizaMadres.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/RotuloNegrita.h"
#include "framework/ui/TamanoFijo.h"
#include "platform/TextoFuente.h"

namespace {
constexpr long kAlto = 4635, kAncho = 5055;
}  // namespace

frmActualiz::frmActualiz(QWidget* parent) : clsVentanaDatos(S("frmActualiz"), parent) {
    setWindowTitle(S("Actualización Madres-Crias"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fRotuloNegrita(S("Actualización de Fichero de Madres"), this, S("lblTitulo")));
    auto* texto = new QLabel(S("Este proceso creará las madres que no existen y que están comprendidas en los tramos "
                               "especificados. A su vez marcará a estas con las fechas de saneamiento y primas "
                               "establecidas"),
                             this);
    texto->setObjectName(S("lblTexto"));
    texto->setWordWrap(true);
    raiz->addWidget(texto);
    chkCria = fNombrado<QCheckBox>("chkCria", S("Incluir Crias"), this);
    chkRegenera = fNombrado<QCheckBox>("chkRegenera", S("Regenerar Fechas Ultimos Partos"), this);
    chkFecBajas = fNombrado<QCheckBox>("chkFecBajas", S("Regenerar Fechas de Bajas"), this);
    for (QCheckBox* c : {chkCria, chkRegenera, chkFecBajas}) raiz->addWidget(c, 0, Qt::AlignLeft);
    raiz->addStretch(1);
    lblProceso = fNombrado<QLabel>("lblProceso", this);
    raiz->addWidget(lblProceso);
    Progreso = fNombrado<QProgressBar>("Progreso", this);
    // A range of 0 to 0 would make Qt draw a busy bar, so an idle bar needs a maximum of at least
    // 1.
    Progreso->setRange(0, 1);
    Progreso->setValue(0);
    raiz->addWidget(Progreso);
    auto* botones = new QHBoxLayout;
    raiz->addLayout(botones);
    botones->addStretch(1);
    const char* const textos[] = {"Salir", "Actualizar"};
    for (int i = 0; i < 2; ++i) {
        ssBoton[i] = fNombrado<QPushButton>("ssBoton", S(textos[i]), this);
        botones->addWidget(ssBoton[i]);
        connect(ssBoton[i], &QPushButton::clicked, this, [this, i] { ssBoton_Click(i); });
    }
}

void frmActualiz::pCarga() {
    fMarco()->resize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
}

void frmActualiz::pPrimeraActivacion() {
    // The frame is fixed only when it is a separate widget around this one; a window that is its
    // own frame keeps the plain resize done in pCarga.
    if (fMarco() != this) pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)));
    PrimeraVez = false;
    ssBoton[1]->setFocus(Qt::OtherFocusReason);
}

void frmActualiz::closeEvent(QCloseEvent* ev) {
    // the run is not left half way by closing its window
    if (m_enMarcha) {
        ev->ignore();
        return;
    }
    clsVentanaDatos::closeEvent(ev);
}

void frmActualiz::ssBoton_Click(int Index) {
    if (m_enMarcha) return;
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 1) pActualiza();
}

void frmActualiz::pActualiza() {
    clsActualizaMadres trabajo;
    trabajo.mIncluirCrias = chkCria->isChecked();
    trabajo.mRegeneraPartos = chkRegenera->isChecked();
    trabajo.mRegeneraBajas = chkFecBajas->isChecked();
    QPointer<frmActualiz> yo(this);
    // The callback holds a QPointer, not the bare window, since events are processed during the
    // run and the window may be gone at a later call.
    trabajo.pProgreso = [yo](int valor, int maximo, const QString& codigo) {
        if (!yo) return;
        // Both values are clamped: a maximum of 0 becomes 1, and a value of 12 with a maximum of
        // 10 is set as 10, because QProgressBar ignores a value outside its range. The maximum
        // goes first so that the new value is judged against it.
        yo->Progreso->setMaximum(qMax(maximo, 1));
        yo->Progreso->setValue(qMin(valor, qMax(maximo, 1)));
        if (!codigo.isEmpty()) yo->lblProceso->setText(codigo);
        // the bar and the label are painted; what the user does waits for the end of the run
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // Set before fEjecuta, because the callback processes events inside it and a close arriving
    // there must find the flag raised.
    m_enMarcha = true;
    for (QPushButton* b : ssBoton) b->setEnabled(false);
    const bool correcto = trabajo.fEjecuta();
    // The errors are taken out and shown while the flag is still set, so closing stays refused
    // until this call returns.
    pMuestraErrores(trabajo.pSueltaErrores());
    m_enMarcha = false;
    if (!yo) return;
    for (QPushButton* b : ssBoton) b->setEnabled(true);
    pTerminaProgreso(Progreso, correcto);
    if (correcto)
        fMuestraMensaje(S("Proceso Concluido Correctamente."), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    else
        fMuestraMensaje(S("Proceso Abortado. Existen errores en el fichero principal."), S("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::Aceptar);
    // The pointer is tested again because the message box runs its own event loop, in which the
    // window may be destroyed. The window closes after a failed run too.
    if (yo) fMarco()->close();
}
