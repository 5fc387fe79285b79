/*
 * Receives the reads of a terminal and leaves them as pending reader files of the chosen farm.
 * pCarga sets m_sigue, and showEvent closes the window when it is false. pRecepcion takes one of
 * two ways: an Opticom download, or fEjecutaKermit followed by splitting the transfer file. That
 * file links the steps: pCarga wants it gone before a session starts, its presence after the
 * program has ended counts as data received, and it is deleted only after a good split. Both ways
 * end in pTerminaRecepcion.
 */
#include "exchange/ui/frmM90.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "common/AjustesInstalacion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "exchange/RecepcionTerminal.h"
#include "exchange/ui/VentanaLector.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

void pMensaje(const clsAvisoRecepcion& a) {
    // An empty message means there is nothing to tell, so callers can pass on the notice without
    // testing it.
    if (!a.mensaje.isEmpty()) fMuestraMensaje(a.mensaje, a.titulo, a.icono, QString(), QString(), Boton::Aceptar);
}
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }
const char* kPuerto = "Terminal/Puerto";
const char* kVelocidad = "Terminal/Velocidad";

}  // namespace

// Returns a reference to one value shared by all windows of this class, so assigning to the result
// changes the wait. The default of 120000 ms is two minutes.
int& frmM90::sEsperaMaxima() {
    static int ms = 120000;
    return ms;
}

frmM90::frmM90(QWidget* parent) : clsVentanaDatos(S("frmM90"), parent) { pConstruye(); }

void frmM90::pConstruye() {
    setWindowTitle(S("Comunicación con Terminal M90/PT 630"));
    QVBoxLayout* raiz = nullptr;
    auto* cuerpo = fCuerpoVentanaLector(this, S("Listado Control Ganado Alta y Baja"),
                                        S("Antes de pulsar el botón Recepción aseguresé de que el terminal M90 está en "
                                          "modo Comunicación.--> Opción 3.- COM"),
                                        raiz);
    auto* form = new QFormLayout;
    cbExplotacion = fNombrado<QComboBox>("cbExplotacion", Fondo);
    form->addRow(S("Explotación destino..:"), cbExplotacion);
    cbPuerto = fNombrado<QComboBox>("cbPuerto", Fondo);
    cbPuerto->setEditable(true);
    form->addRow(S("Puerto serie..:"), cbPuerto);
    cuerpo->addLayout(form);
    chkNew = fNombrado<QCheckBox>("chkNew", S("Nuevo Proceso de Incorporación"), Fondo);
    chLectorUniDisco = fNombrado<QCheckBox>("chLectorUniDisco", S("Mediante lector con enlace USB - Externo (Unidades de disco)"), Fondo);
    cuerpo->addWidget(chkNew);
    cuerpo->addWidget(chLectorUniDisco);
    // at most one of the two ways
    connect(chkNew, &QCheckBox::toggled, this, [this](bool on) {
        if (on) chLectorUniDisco->setChecked(false);
    });
    connect(chLectorUniDisco, &QCheckBox::toggled, this, [this](bool on) {
        if (on) chkNew->setChecked(false);
    });
    auto* botones = new QHBoxLayout;
    raiz->addLayout(botones);
    ssRecep = fNombrado<QPushButton>("ssRecep", S("Recepción"), this);
    // Only entry 0 gets a button; the other seven stay null and must be tested before use.
    // Boton::SiNo and the like still name the message buttons inside this class, because a name
    // before :: is never looked up as a variable.
    Boton = QVector<QAbstractButton*>(8, nullptr);
    Boton[0] = fNombrado<QPushButton>("cmbBoton0", S("Cancelar"), this);
    botones->addStretch(1);
    botones->addWidget(ssRecep);
    botones->addWidget(Boton[0]);
    connect(ssRecep, &QPushButton::clicked, this, [this] { pRecepcion(); });
    connect(Boton[0], &QPushButton::clicked, this, [this] { LPBoton(0); });
}

void frmM90::pCarga() {
    pIniciaForm(this, 3345, 5325);
    pFijaTamanoForm(this, 4185, 5325);
    m_sigue = true;
    const QString transferencia = fFicheroTransferencia();
    // A file still here comes from a reception that was not finished. Unless the user agrees to
    // delete it and the deletion works, m_sigue turns false and the window closes once shown.
    if (QFile::exists(transferencia)) {
        if (fMuestraMensaje(S("Existe un fichero anterior sin procesar. ¿DESEA BORRARLE AHORA Y CONTINUAR (S/N)?."),
                            S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si) {
            m_sigue = false;
            return;
        }
        QFile f(transferencia);
        if (!f.remove()) {
            pError(transferencia + S(": ") + f.errorString());
            m_sigue = false;
            return;
        }
    }
    QVector<QVector<QVariant>> filas;
    if (!fLeeExplotaciones(filas)) {
        m_sigue = false;
        pError(S("Error.- ") + S(" 3011") + S(" Ha ocurrido un error el proceso de comunicación de Datos.") +
               S("\r\n") + S("Este Proceso se Abortará."));
        return;
    }
    static const QRegularExpression dosCifras(S("^[0-9]{2}$"));
    QVector<QPair<int, QString>> granjas;
    for (const auto& f : filas) {
        // Codes are padded to two digits, so "7" becomes "07". A longer one such as "123" is not
        // shortened; it fails the pattern below and the farm is left out. The rest of the class
        // depends on this, since it takes the first two characters of the combo text as the farm
        // code.
        const QString codigo = f.value(0).toString().trimmed().rightJustified(2, QLatin1Char('0'));
        if (!dosCifras.match(codigo).hasMatch()) continue;
        granjas.append({codigo.toInt(), codigo + S(" ") + f.value(1).toString().trimmed()});
    }
    // the farms in the order of their number, whatever the column's type sorts by
    std::stable_sort(granjas.begin(), granjas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& g : granjas) cbExplotacion->addItem(g.second);
    const QString actual = gConfiguracion().Explotacion.trimmed().left(2);
    // The first farm is the choice when the working farm is not in the list.
    int elegida = 0;
    for (int i = 0; i < cbExplotacion->count(); ++i)
        if (cbExplotacion->itemText(i).left(2) == actual) {
            elegida = i;
            break;
        }
    cbExplotacion->setCurrentIndex(elegida);
    // the serial ports there are, and the one used last
    QSettings ajustes(fRutaAjustesInstalacion(), QSettings::IniFormat);
    const QString guardado = ajustes.value(S(kPuerto)).toString();
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts()) cbPuerto->addItem(p.systemLocation());
    // The port used last is offered even when it is not among those present now, for example with
    // its adapter unplugged.
    if (!guardado.isEmpty() && cbPuerto->findText(guardado) < 0) cbPuerto->addItem(guardado);
    if (!guardado.isEmpty()) cbPuerto->setCurrentText(guardado);
}

void frmM90::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    // The base class handles the event in either case. Closing is put off to the next turn of the
    // event loop, so that the window is not closed while it is still being shown.
    if (m_sigue) return;
    QPointer<QWidget> marco(fMarco());
    QTimer::singleShot(0, this, [marco] {
        if (marco) marco->close();
    });
}

void frmM90::LPBoton(int Index) {
    if (Index == 0) fMarco()->close();
}

// Returns true once the transfer program has ended or has been killed, which says nothing about
// whether data arrived; pRecepcion finds that out from the transfer file. False means that it
// could not be prepared or started, or that this window was destroyed during the wait.
bool frmM90::fEjecutaKermit() {
    const QString puerto = cbPuerto->currentText().trimmed();
    QSettings ajustes(fRutaAjustesInstalacion(), QSettings::IniFormat);
    const int velocidad = ajustes.value(S(kVelocidad), 9600).toInt();
    QString programa, error;
    QStringList argumentos;
    if (!fPreparaKermit(chkNew->isChecked(), puerto, velocidad, programa, argumentos, error)) {
        pError(error);
        return false;
    }
    // Reached only after fPreparaKermit has accepted the port, so a rejected one is not
    // remembered. The speed is written only when the settings have none, which puts the 9600 in
    // the file and leaves a value set there untouched.
    ajustes.setValue(S(kPuerto), puerto);
    if (!ajustes.contains(S(kVelocidad))) ajustes.setValue(S(kVelocidad), velocidad);
    ajustes.sync();
    auto* proceso = new QProcess(this);
    proceso->setWorkingDirectory(fCarpetaKermit());
    proceso->setProcessChannelMode(QProcess::ForwardedChannels);
    proceso->start(programa, argumentos);
    // Gives the program up to ten seconds to start. The process object is a child of the window,
    // so without deleteLater() each attempt would leave one behind until the window goes.
    if (!proceso->waitForStarted(10000)) {
        pError(programa + S(": ") + proceso->errorString());
        proceso->deleteLater();
        return false;
    }
    fMuestraMensaje(S("Pulse un tecla para continuar"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                    Boton::Aceptar);
    // the transfer file is read only once the program has ended: the window stays responsive
    // meanwhile, and a program that does not end is ended after a while
    if (proceso->state() != QProcess::NotRunning) {
        // The state is tested first because the program may have ended while the message was open.
        // Its finished signal would then be past, and this loop would run until the time limit.
        QEventLoop espera;
        connect(proceso, &QProcess::finished, &espera, &QEventLoop::quit);
        connect(proceso, &QProcess::errorOccurred, &espera, &QEventLoop::quit);
        QTimer limite;
        limite.setSingleShot(true);
        connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
        limite.start(sEsperaMaxima());
        // The loop below lets the window be closed and destroyed, and this pointer then turns
        // null. After the wait no member, nor proceso, which is a child of the window, may be
        // touched before that test.
        QPointer<frmM90> yo(this);
        // Stops a second press of "Recepción" from starting another transfer during the wait.
        setEnabled(false);
        espera.exec();
        // a window closed meanwhile has ended its program with it
        if (!yo) return false;
        setEnabled(true);
        if (proceso->state() != QProcess::NotRunning) {
            // Reached when the time limit ran out. Waiting up to five seconds after the kill lets
            // the process end before pRecepcion looks at its file.
            proceso->kill();
            proceso->waitForFinished(5000);
        }
    }
    proceso->deleteLater();
    return true;
}

void frmM90::pRecepcion() {
    // Taken at the start, so the farm stays the same throughout the reception: "07 Norte" gives
    // "07".
    const QString explotacion = cbExplotacion->currentText().left(2);
    if (chLectorUniDisco->isChecked()) {
        clsAvisoRecepcion aviso;
        const ResultadoOpticom r = pDescargaOpticom(explotacion, QDateTime::currentDateTime(), aviso);
        pMensaje(aviso);
        // Any other result leaves the window open for another try; the notice, if it has text, has
        // already been shown.
        if (r == ResultadoOpticom::Descargado) pTerminaRecepcion();
        return;
    }
    QPointer<frmM90> yo(this);
    // The order matters: the transfer runs first, and only then is the window tested for still
    // being there.
    if (!fEjecutaKermit() || !yo) return;
    const QString transferencia = fFicheroTransferencia();
    if (!QFile::exists(transferencia)) {
        pError(S("Proceso Concluido con errores"));
        return;
    }
    clsAvisoRecepcion aviso;
    if (!pDivideFicheroLector(transferencia, explotacion, aviso)) {
        // the transfer file stays for another try or for inspection
        pMensaje(aviso);
        return;
    }
    QFile f(transferencia);
    // Once split, the file must go, or the next opening would ask about it as unprocessed. A
    // failed deletion is reported but does not undo the reception.
    if (!f.remove()) pError(transferencia + S(": ") + f.errorString());
    fMuestraMensaje(S("Proceso Concluido Correctamente"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                    Boton::Aceptar);
    pTerminaRecepcion();
}

void frmM90::pTerminaRecepcion() {
    fMarco()->close();
    // The hook belongs to the program, not to this window, so calling it after close() uses no
    // member. Without a hook the window just closes.
    if (gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(1178);
}

void pRegistraVentanaM90() { pRegistraConCarga<frmM90>("frmM90"); }
