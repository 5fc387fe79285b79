/*
 * Asks for confirmation, runs the chosen history passes and reports what they added. pCarga stores
 * the answer in mConfirmado and pPrimeraActivacion acts on it, closing the window or leaving it
 * ready. The button calls LPRegenera, whose progress callback pumps events, so clicks and keys
 * still arrive during a run. m_trabajando keeps those from starting a second run or closing the
 * window, and m_cancelar carries an Esc from LPTecla to the callback.
 */
#include "maintenance/ui/AregHist.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "maintenance/RegeneraHistorico.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "maintenance/ui/MensajesHistorico.h"
#include "platform/TextoFuente.h"

namespace {
// The window: its name, caption and the size it keeps (twips).
const clsDisenoTarea kDiseno{"AregHist", "Regeneración de Histórico.......", 3195, 4920};
}  // namespace

AregHist::AregHist(QWidget* parent) : clsVentanaTarea(kDiseno, parent) {
    fRotuloTarea(mRaiz, this, S("lblTitulo"), S("REGENERACION DE HISTÓRICO"), true)->setAlignment(Qt::AlignCenter);
    auto* casillas = new QHBoxLayout;
    const char* const textos[3] = {"CLineGan", "Ganado", "Histórico"};
    // The order of the boxes matters: LPRegenera reads them by index, 0 for the documents, 1 for
    // the census and 2 for the history.
    for (int i = 0; i < 3; ++i) {
        CheckBox1[i] = new QCheckBox(S(textos[i]), this);
        CheckBox1[i]->setObjectName(S("CheckBox1_%1").arg(i));
        casillas->addWidget(CheckBox1[i]);
    }
    mRaiz->addLayout(casillas);
    Progreso = new QProgressBar(this);
    Progreso->setObjectName(S("Progreso"));
    mRaiz->addWidget(Progreso);
    lblDescrip = new QLabel(S("Codigo...:"), this);
    lblDescrip->setObjectName(S("lblDescrip"));
    mRaiz->addWidget(lblDescrip);
    mRaiz->addStretch();
    QPushButton* SSCommand2 = nullptr;  // "Salir"
    // The row fills both button pointers, so the connects below have to come after it.
    mRaiz->addLayout(fFilaBotones(
        this, {{&SSCommand1, S("Regenerar"), S("SSCommand1")}, {&SSCommand2, S("Salir"), S("SSCommand2")}}, false));
    pCierraCampos();
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        // LPRegenera processes events while it works, so a second click can land here in mid-run;
        // without this test it would nest another run inside the first.
        if (m_trabajando) return;
        LPRegenera();
        // Reached whatever the outcome; the close is accepted because LPRegenera has put
        // m_trabajando back to false.
        pCierra();
    });
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        if (!m_trabajando) pCierra();
    });
}

void AregHist::pCarga() {
    clsVentanaTarea::pCarga();
    // every pass offered at once
    for (QCheckBox* c : CheckBox1) c->setChecked(true);
    Progreso->setVisible(false);
    mConfirmado = fMuestraMensaje(S("Está apunto de iniciar una proceso que puediese variar los datos del histórico\r"
                                    "Aseguresé de que realmente ha elegido esta opción"),
                                  S("ERROR"), Icono::Error, S("Si no fuese así pulse (NO)."), QString(), Boton::SiNo) ==
                  Boton::Si;
}

void AregHist::pPrimeraActivacion() {
    if (!mConfirmado) {
        // The close waits for the next turn of the event loop, so the window is not closed from
        // inside its own activation.
        QTimer::singleShot(0, this, [this] { pCierra(); });
        return;
    }
    SSCommand1->setFocus();
}

void AregHist::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        // The run holds the farm's files: it stops at its next step, keeps what it did, and the
        // question is asked once its unit has ended (see LPRegenera).
        if (m_trabajando && Progreso->isVisible()) m_cancelar = true;
        return;
    }
    clsVentanaTarea::LPTecla(tecla);
}

void AregHist::LPRegenera() {
    clsPasesHistorico pases;
    pases.documentos = CheckBox1[0]->isChecked();
    pases.censo = CheckBox1[1]->isChecked();
    // One box drives two passes: the third sets both fichas and entradas.
    pases.fichas = pases.entradas = CheckBox1[2]->isChecked();
    m_trabajando = true;
    // An Esc left over from before must not stop the new run at its first notice.
    m_cancelar = false;
    Progreso->setValue(0);
    Progreso->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A repeat uses the same pases, so boxes changed while events were being processed do not
    // alter a run already begun.
    const auto regenera = [&] {
        return fRegeneraHistorico(pases, [this](const clsAvanceHistorico& a) {
        // A notice with row 0, no code and no end mark opens a pass and rescales the bar. With 0
        // rows the range becomes 0 to 1, because Qt shows a range of 0 to 0 as a busy bar. A
        // notice with a code moves the bar; an end notice without one only lets events through.
        if (a.fila == 0 && a.codigo.isEmpty() && !a.finPase) {
            Progreso->setRange(0, qMax(1, a.filas));
            Progreso->setValue(0);
        } else if (!a.codigo.isEmpty()) {
            lblDescrip->setText(S("Código....: ") + a.codigo + (a.insertando ? S("   Insertando...") : QString()));
            Progreso->setValue(a.fila);
        }
        QCoreApplication::processEvents();
        // False asks the run to stop, which happens only in pass 1 with Esc pressed; in other
        // passes m_cancelar has no effect here.
        return !(a.pase == 1 && m_cancelar);
        });
    };
    clsResultadoHistorico r = regenera();
    // Esc during the documents' pass: asked now, outside the run's unit; "No" goes on with a new
    // run over what the stopped one left (the books it already wrote are not written again).
    int anadidos = r.anadidos;
    QStringList rechazados = r.rechazados;
    while (r.cancelado && !r.error && m_cancelar) {
        // Lowered before the repeat, or the new run would stop again at its first notice of pass
        // 1.
        m_cancelar = false;
        // Override cursors stack, so each set needs its restore: the arrow returns for the
        // question and the wait cursor is set again before the answer is looked at, which leaves
        // one to restore on both ways out.
        QApplication::restoreOverrideCursor();
        const bool cancela = fMuestraMensaje(S("¿Desea cancelar el proceso?"), S("ERROR"), Icono::Informacion, QString(),
                                             QString(), Boton::SiNo) == Boton::Si;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Leaves r.cancelado true, so below the bar is hidden, the refusals are shown and the
        // total is not.
        if (cancela) break;
        r = regenera();
        anadidos += r.anadidos;
        rechazados += r.rechazados;
    }
    m_cancelar = false;
    r.anadidos = anadidos;
    r.rechazados = rechazados;
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, !r.error && !r.cancelado);
    if (r.cancelado) Progreso->setVisible(false);
    // Held until here, so the window also refuses to close while the stop question is open.
    m_trabajando = false;
    if (r.error) {
        pMuestraErrorHistorico(r.descripcion);
        return;
    }
    pMuestraRechazosHistorico(r.rechazados);
    if (r.cancelado) return;
    fMuestraMensaje(S("Se han incuido un total de ") + fCuentaConBlanco(r.anadidos) + S(" crotales en el historico."),
                    S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}
