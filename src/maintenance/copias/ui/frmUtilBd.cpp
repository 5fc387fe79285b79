/*
 * Repairs and compacts one database picked by the user. Where the data are on a server the choice
 * is a schema from a list, otherwise a file typed or found with the dialog; m_servidor, set on
 * load from the data folder, decides which controls are seen and which repair function runs. It
 * therefore has to be set before pRepara reads the choice. While a repair goes on, m_trabajando
 * blocks a second one and the closing of the window.
 */
#include "maintenance/copias/ui/frmUtilBd.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "maintenance/copias/CopiaEnLinea.h"
#include "maintenance/copias/ReparaBD.h"
#include "maintenance/copias/ui/clsVentanaCopias.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/TextoFuente.h"
#include "framework/ui/FilaBotones.h"

namespace {
}  // namespace

frmUtilBd::frmUtilBd(QWidget* parent) : clsVentanaDatos(S("frmUtilBd"), parent) {
    setWindowTitle(S("Reparación de Bases de Datos."));
    auto* raiz = new QVBoxLayout(this);
    pCabeceraCopias(raiz, this, S("Reparar B.B.D.D"), S("Seleccione la Base de Datos a Reparar"));
    auto* etiqueta = new QLabel(S("Elija la Bases de Datos a Reparar"), this);
    auto* fila = fFilaEleccion(this, raiz, etiqueta, S("txtDatos"), txtDatos, S("Command1"), Command1);
    cmbEsquema = new QComboBox(this);
    cmbEsquema->setObjectName(S("cmbEsquema"));
    // Goes in the row between the field and its button; both ways of choosing share the row, and
    // pCarga shows just one of them.
    fila->insertWidget(1, cmbEsquema, 1);
    raiz->addLayout(fila);
    connect(Command1, &QToolButton::clicked, this, [this] {
        const QString f = fPideFicheroAbrir(this, S("RepararBD"), S("Elija la Bases de Datos a Reparar"),
                                            S("Bases de datos (*.db)"), fCarpetaDatos());
        // Cancelling the dialog gives an empty name, and what was in the field stays.
        if (!f.isEmpty()) txtDatos->setText(QDir::toNativeSeparators(f));
    });
    raiz->addStretch();
    raiz->addLayout(fBotonesCopias(this, cmbBoton, S("Iniciar")));
    setMinimumWidth(fPixeles(5500));
}

void frmUtilBd::pCarga() {
    pCentraForm(this);
    m_servidor = clsConexionBD::fEsRutaServidor(fCarpetaDatos());
    txtDatos->setVisible(!m_servidor);
    Command1->setVisible(!m_servidor);
    cmbEsquema->setVisible(m_servidor);
    if (!m_servidor) return;
    QStringList esquemas;
    clsErrorCopia error;
    if (!fEsquemasReparables(esquemas, error))
        pMensajeErrorBD(error.numero, QString(), error.descripcion);
    // The blank entry comes first so that no schema is chosen by default; running with it brings
    // up the message that asks for a choice. It is added even when the schemas could not be read.
    cmbEsquema->addItem(QString());
    cmbEsquema->addItems(esquemas);
}

void frmUtilBd::LPBoton(int Index) { pBotonTarea(*this, Index, m_trabajando, 1, [this] { pRepara(); }); }

// Once the lock is set there is no return: a missing choice, a success and a failure all reach the
// last lines, which enable the buttons and clear the flag.
void frmUtilBd::pRepara() {
    if (m_trabajando) return;
    m_trabajando = true;
    for (QPushButton* b : cmbBoton) b->setEnabled(false);
    const QString elegido = m_servidor ? cmbEsquema->currentText().trimmed() : txtDatos->text().trimmed();
    if (elegido.isEmpty()) {
        fMuestraMensaje(S("debe elegir uno Base de Datos"), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    } else {
        clsErrorCopia error;
        QElapsedTimer reloj;
        reloj.start();
        // the window is painted again while the file is rebuilt
        const auto avance = [&reloj](PasoReparacion) {
            // At most one repaint every 100 ms: with steps at 40, 90 and 130 ms only the third
            // repaints, and the count starts again from there.
            if (reloj.elapsed() < 100) return;
            reloj.restart();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        // A bare file name is looked for in the data folder, while an absolute path stays as it
        // is. The schema repair takes no `avance`, so this callback does not repaint the window
        // during it.
        const bool hecha = m_servidor ? fReparaEsquema(elegido, error)
                                      : fReparaBD(QDir(fCarpetaDatos()).absoluteFilePath(QDir::fromNativeSeparators(elegido)), avance, error);
        if (hecha)
            fMuestraMensaje(S("Base de Datos Reparada y compactada"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                            Boton::Aceptar);
        else
            fMuestraMensaje(S("Error al reparar la base de datos"), S("ERROR"), Icono::Error, error.descripcion, QString(),
                            Boton::Aceptar);
    }
    for (QPushButton* b : cmbBoton) b->setEnabled(true);
    m_trabajando = false;
}

// The buttons are disabled during a repair, but a close can also come from the window's frame, so
// the flag is tested here too.
void frmUtilBd::closeEvent(QCloseEvent* ev) {
    if (!fCierreRehusado(ev, m_trabajando)) clsVentanaDatos::closeEvent(ev);
}

// Leaving the field only restores its colour; an empty choice is caught in pRepara.
void frmUtilBd::pSalidaDeCampo(int i, QWidget* ahora) {
    Q_UNUSED(ahora);
    if (i == 0) pColorCampo(txtDatos);
}
