/*
 * Asks for data folder, farm, year, user and password, and closes as accepted only when
 * fAceptaLogin agrees. The first showing fills the fields from the configuration; after that,
 * leaving a field forwards checks it, and choosing or typing another folder switches the dialog to
 * that installation's connection. m_empresas and m_ubicacion change together and describe the
 * installation whose farms and users are in use. Two flags hold back the automatic checks:
 * m_llenando while the farm list is filled by code, m_validando while a check moves the focus or
 * shows messages.
 */
#include "shell/ui/PassUser.h"
#include "framework/ui/DialogosNucleo.h"
#include "platform/ui/DialogosFichero.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "schema/CreaInstalacion.h"
#include "shell/AperturaInstalacion.h"
#include "shell/Login.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "shell/ui/frmUsuarioInicial.h"
#include "framework/ui/CabezaVentana.h"

namespace {
const QString kAtencion = QStringLiteral("ATENCIÓN");
}

PassUser::PassUser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PassUser"));
    setWindowTitle(QStringLiteral("Introduzca Password"));
    setModal(true);
    auto* rejilla = new QGridLayout(this);
    auto* cabecera = new QLabel(QStringLiteral("Seleccione la Empresa y Usuario"), this);
    pNegrita(cabecera);
    rejilla->addWidget(cabecera, 0, 0, 1, 3);
    // A field's position is its number everywhere else: 0 folder, 2 year, 3 user, 4 password. The
    // login checks use the same numbers, so field 1 is kept hidden instead of closing the gap.
    for (int i = 0; i < 5; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtDatos%1").arg(i));
        t->installEventFilter(this);
        txtDatos.append(t);
    }
    txtDatos[1]->hide();  // not used
    txtDatos[2]->setMaxLength(4);
    txtDatos[3]->setMaxLength(20);
    txtDatos[4]->setEchoMode(QLineEdit::Password);
    cmbEmpresa = new QComboBox(this);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->installEventFilter(this);
    Command1 = new QPushButton(QStringLiteral("..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    SSCommand1 = new QPushButton(QStringLiteral("Aceptar"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand2 = new QPushButton(QStringLiteral("Cancelar"), this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    // Neither button may become the dialog's default merely by having the focus; eventFilter
    // decides what Enter does.
    SSCommand1->setAutoDefault(false);
    SSCommand1->installEventFilter(this);
    SSCommand2->setAutoDefault(false);

    rejilla->addWidget(new QLabel(QStringLiteral("B.B.D.D....:"), this), 1, 0);
    rejilla->addWidget(txtDatos[0], 1, 1);
    rejilla->addWidget(Command1, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Explotación:"), this), 2, 0);
    rejilla->addWidget(cmbEmpresa, 2, 1, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Ejercicio....:"), this), 3, 0);
    rejilla->addWidget(txtDatos[2], 3, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Usuario.....:"), this), 4, 0);
    rejilla->addWidget(txtDatos[3], 4, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("PassWord.:"), this), 5, 0);
    rejilla->addWidget(txtDatos[4], 5, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(SSCommand1);
    botones->addWidget(SSCommand2);
    rejilla->addLayout(botones, 6, 0, 1, 3);

    // Serves twice: it sets the tab order, and pCambioFoco compares positions in it to tell a move
    // forwards from one back. A new field must be put in its place here.
    m_orden = {txtDatos[0], Command1, cmbEmpresa, txtDatos[2], txtDatos[3], txtDatos[4], SSCommand1, SSCommand2};
    for (int i = 0; i + 1 < m_orden.size(); ++i) setTabOrder(m_orden[i], m_orden[i + 1]);

    connect(SSCommand1, &QPushButton::clicked, this, [this] { fAcepta(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        const QString fichero = fPideFicheroAbrir(this, QStringLiteral("Empresas"), QString(),
                                                  QStringLiteral("(Empresas.db) (Empresas.db)"), fCarpetaPrograma());
        // Just the folder of the chosen file matters. A cancelled choice arrives as an empty
        // folder, which pEligeCarpeta answers with a message.
        pEligeCarpeta(fichero.isEmpty() ? QString() : QFileInfo(fichero).absolutePath());
    });
    // Two signals because choosing the farm already shown changes no text: the second one still
    // has it checked.
    connect(cmbEmpresa, &QComboBox::currentTextChanged, this, [this] { pCompruebaExplotacion(); });
    connect(cmbEmpresa, qOverload<int>(&QComboBox::activated), this, [this] { pCompruebaExplotacion(); });
    connect(qApp, &QApplication::focusChanged, this, &PassUser::pCambioFoco);

    // The farms connection of the session, or one of this window on the configured folder.
    m_empresas = gSesion().con.empresas;
    m_ubicacion = fCarpetaDatos();
    // A failure is not shown yet: its text waits in m_errorUbicacion until the window is on screen
    // or the user accepts.
    if (!fConexionAbierta() && !fTextoEnBlanco(gConfiguracion().CaminoDatos))
        fAbreEmpresasUbicacion(m_ubicacion, m_empresas, m_errorUbicacion);
    // Kept as a function so it can be replaced; fAseguraUsuarios takes an empty one as a refusal.
    fPideUsuarioInicial = [this](clsConexionBD& con) {
        frmUsuarioInicial alta(con, this);
        return alta.exec() == QDialog::Accepted;
    };
}

PassUser::~PassUser() {
    // the focus leaves the fields while the dialog goes away: nothing is checked then
    disconnect(qApp, nullptr, this, nullptr);
}

bool PassUser::fConexionAbierta() const { return m_empresas && m_empresas->fEstaAbierta(); }

void PassUser::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (!m_activado) {
        m_activado = true;
        // Posted to the event loop so that the dialog is on screen before its first messages.
        // m_activado keeps a later hide and show from filling the fields again.
        QTimer::singleShot(0, this, &PassUser::pPrimeraActivacion);
    }
}

bool PassUser::fAseguraUsuarios() {
    // An installation without users gets its first user before anybody comes in.
    bool error = false;
    // The error flag separates a table that cannot be read from an empty one. Without it, a failed
    // reading would lead to creating a first user.
    if (fHayUsuarios(*m_empresas, &error)) return true;
    if (error) {
        // a table that cannot be read (a server role without rights) says so
        pMensajeErrorBD(m_empresas->fUltimoError(), QStringLiteral("Introducción de password de usuario"),
                        m_empresas->fUltimaDescripcion());
        return false;
    }
    fMuestraMensaje(QStringLiteral("Debe definir los usuarios de la aplicación"), kAtencion, Icono::Informacion,
                    QString(), QString(), Boton::Aceptar);
    // The users are counted again after the window is accepted, so its answer alone does not let
    // anybody in.
    return fPideUsuarioInicial && fPideUsuarioInicial(*m_empresas) && fHayUsuarios(*m_empresas);
}

// Fills the fields as far as the configuration allows. Each return leaves the dialog open with
// what has been filled so far, for the user to complete by hand.
void PassUser::pPrimeraActivacion() {
    m_activado = true;
    if (fTextoEnBlanco(gConfiguracion().CaminoDatos)) {
        fMuestraMensaje(QStringLiteral("Debe elegir el camino de la base de datos"), kAtencion, Icono::Informacion,
                        QString(), QString(), Boton::Aceptar);
        return;
    }
    txtDatos[0]->setText(fCaminoDatosCompleto(gConfiguracion()));
    if (!fConexionAbierta() || !m_empresas->fExisteTabla(QStringLiteral("Usuarios"))) {
        // nobody comes in without the users table: the user picks another folder
        pAvisaSinConexion(m_errorUbicacion);
        txtDatos[0]->setFocus();
        return;
    }
    tConfiguracion leida;
    // Read from disk again in case it changed since the start; if the reading fails, the
    // configuration in memory stays. The colour is set afterwards because this assignment would
    // overwrite it.
    if (fLeeConfiguracion(fRutaConfiguracion(fCarpetaPrograma()), leida)) gConfiguracion() = leida;
    gConfiguracion().ColorFondo = 14215660;
    const tConfiguracion& cfg = gConfiguracion();
    if (fTextoEnBlanco(cfg.Explotacion)) {
        fMuestraMensaje(QStringLiteral("No existe ninguna Empresa en turno"), kAtencion, Icono::Informacion,
                        QStringLiteral("Digite el camino de la Base de Datos"), QString(), Boton::Aceptar);
        return;
    }
    QString usuario = cfg.Usuario.trimmed();
    if (!fHayUsuarios(*m_empresas)) {
        if (!fAseguraUsuarios()) return;
        // In an installation that had no users, the one just created replaces the name remembered
        // in the record.
        usuario = fPrimerUsuario(*m_empresas).trimmed();
    }
    txtDatos[0]->setText(fCaminoDatosCompleto(cfg));
    pCargaExplotacionesLogin();
    m_llenando = true;
    // The text has to match an entry of the list, code, space and name, to be selected; otherwise
    // the selection stays where the loading left it. m_llenando keeps this from starting a check.
    cmbEmpresa->setCurrentText(cfg.Explotacion.trimmed() + QLatin1Char(' ') + cfg.NombreExplotacion.trimmed());
    m_llenando = false;
    txtDatos[2]->setText(cfg.Ejercicio.trimmed());
    txtDatos[3]->setText(usuario);
    txtDatos[4]->setFocus();
}

// The folder, index 0, never sets ok to false: a folder that fails to open has already been
// reported, and the focus may move on. The other fields get their verdict from fValidaCampoLogin.
void PassUser::pValidaCampoLogin(int index, bool& ok) {
    ok = true;
    if (index == 0) {
        if (!txtDatos[0]->text().trimmed().isEmpty()) {
            // another installation typed: its own farms and users
            if (txtDatos[0]->text().trimmed() != m_ubicacion) fAbreUbicacion(txtDatos[0]->text());
            pCargaExplotacionesLogin();
        } else {
            // An emptied folder field empties the whole form, password included. The connection
            // stays as it was.
            for (QLineEdit* t : std::as_const(txtDatos)) t->clear();
            m_llenando = true;
            cmbEmpresa->clear();
            m_llenando = false;
        }
        return;
    }
    if (index >= 1 && index < txtDatos.size()) {
        clsAvisos avisos;
        ok = fValidaCampoLogin(index, txtDatos[index]->text(), avisos);
        pMuestraAvisos(avisos);
    }
}

void PassUser::pCargaExplotacionesLogin() {
    // The farm shown is remembered before clearing and chosen again if the new list has it. With
    // nothing remembered, the first entry is taken.
    const QString recordado = cmbEmpresa->currentText();
    m_llenando = true;
    cmbEmpresa->clear();
    bool ok = false;
    if (m_empresas) {
        clsAvisos avisos;
        cmbEmpresa->addItems(fListaExplotacionesLogin(*m_empresas, ok, avisos));
        pMuestraAvisos(avisos);
        if (!recordado.trimmed().isEmpty()) cmbEmpresa->setCurrentText(recordado);
        else if (cmbEmpresa->count() > 0) cmbEmpresa->setCurrentIndex(0);
    }
    m_llenando = false;
}

void PassUser::pCompruebaExplotacion() {
    // Changes made by the program itself, a closed connection and an empty list are not checked.
    // The outcome is used for its notices alone and does not stop the user.
    if (m_llenando || !fConexionAbierta() || cmbEmpresa->currentText().trimmed().isEmpty()) return;
    clsAvisos avisos;
    fCompruebaExplotacionLogin(*m_empresas, cmbEmpresa->currentText(), avisos);
    pMuestraAvisos(avisos);
}

void PassUser::pEligeCarpeta(const QString& carpeta) {
    txtDatos[0]->setText(carpeta);
    if (carpeta.trimmed().isEmpty()) {
        fMuestraMensaje(QStringLiteral("Debe elegir el camino de la Base de Datos"), kAtencion, Icono::Error,
                        QString(), QString(), Boton::Aceptar);
        return;
    }
    fAbreUbicacion(carpeta);
}

void PassUser::pAvisaSinConexion(const QString& error) {
    fMuestraMensaje(QStringLiteral("No se pudo realizar la conexión a la base de datos"), kAtencion, Icono::Error,
                    error.isEmpty() ? QStringLiteral("Puede que no exista o esté dañada") : error, QString(),
                    Boton::Aceptar);
}

bool PassUser::fAbreUbicacion(const QString& texto) {
    const QString ubicacion = texto.trimmed();
    std::shared_ptr<clsConexionBD> nueva;
    QString error;
    // Opened into a local variable, so that a failure or a refusal leaves the dialog with its
    // former connection, location and list.
    EstadoUbicacion estado = fAbreEmpresasUbicacion(ubicacion, nueva, error);
    bool creada = false;
    if (estado == EstadoUbicacion::SinInstalacion) {
        // a new office: the installation made on the server's empty database, with its first user
        if (fMuestraMensaje(QStringLiteral("No existe ninguna instalación en ") + fTextoUbicacion(ubicacion), kAtencion,
                            Icono::Aviso, QStringLiteral("¿Desea crear la instalación en esta base de datos?"),
                            QString(), Boton::SiNo, Boton::No) != Boton::Si)
            return false;
        clsAvisos avisos;
        const bool hecha = fCreaInstalacion(ubicacion, avisos);
        pMuestraAvisos(avisos);
        if (!hecha) return false;
        creada = true;
        // The first attempt gave no usable connection, so the new installation is opened again and
        // goes through the same test as an existing one.
        estado = fAbreEmpresasUbicacion(ubicacion, nueva, error);
    }
    if (estado != EstadoUbicacion::Abierta) {
        pAvisaSinConexion(error);
        return false;
    }
    m_empresas = std::move(nueva);
    m_ubicacion = ubicacion;
    pCargaExplotacionesLogin();
    // True is returned even if the first user was not created, since the location did open;
    // fAcepta asks for that user again.
    if (creada && fAseguraUsuarios()) {
        txtDatos[3]->setText(fPrimerUsuario(*m_empresas).trimmed());
        txtDatos[4]->setFocus();
    }
    return true;
}

bool PassUser::fAcepta() {
    // the users asked for and checked are those of the installation typed, whether or not its
    // field was left
    m_validando = true;
    // An empty folder field, or one equal to the location in use, keeps the present connection;
    // other text is opened first, and if that fails the login is not tried.
    const bool otra = !txtDatos[0]->text().trimmed().isEmpty() && txtDatos[0]->text().trimmed() != m_ubicacion;
    const bool abierta = !otra || fAbreUbicacion(txtDatos[0]->text());
    m_validando = false;
    if (!abierta) return false;
    if (!fConexionAbierta()) {
        pAvisaSinConexion(m_errorUbicacion);
        return false;
    }
    if (!fAseguraUsuarios()) return false;
    clsDatosLogin d;
    d.camino = txtDatos[0]->text();
    d.explotacion = cmbEmpresa->currentText();
    d.ejercicio = txtDatos[2]->text();
    d.usuario = txtDatos[3]->text();
    d.clave = txtDatos[4]->text();
    // Stays -1 when no field is to blame; the range test below then leaves the focus alone.
    int campo = -1;
    CamposLogin borrar = CamposLogin::Nada;
    m_validando = true;  // the focus moves below are not the user's
    clsAvisos avisos;
    const bool dentro = fAceptaLogin(d, campo, borrar, avisos);
    pMuestraAvisos(avisos);
    if (!dentro) {
        // Every value but Nada clears the user, and BorraUsuarioYClave the password as well.
        if (borrar != CamposLogin::Nada) txtDatos[3]->clear();
        if (borrar == CamposLogin::BorraUsuarioYClave) txtDatos[4]->clear();
        if (campo >= 0 && campo < txtDatos.size()) txtDatos[campo]->setFocus();
        m_validando = false;
        return false;
    }
    m_validando = false;
    accept();
    return true;
}

// Receives every focus change of the application. When the focus comes from elsewhere, antes is
// null or no field of this dialog, its index is -1 and nothing is checked.
void PassUser::pCambioFoco(QWidget* antes, QWidget* ahora) {
    if (m_validando || m_llenando || !isVisible()) return;
    auto* campo = qobject_cast<QLineEdit*>(antes);
    const int indice = txtDatos.indexOf(campo);
    if (indice < 0) return;
    campo->setStyleSheet(QString());
    const int desde = int(m_orden.indexOf(antes));
    const int hacia = int(m_orden.indexOf(ahora));
    // From the year, position 3, to the user, position 4, is forwards and is checked; back to the
    // farm, position 2, is not. Focus lost to another program gives -1, also no advance. Cancelar
    // is excluded so that a wrong field does not hold back somebody leaving, and Command1 counts
    // from any field.
    const bool adelante = (hacia > desde && ahora != SSCommand2) || ahora == Command1;
    if (!adelante || ahora == SSCommand1) return;  // accept checks every field itself
    // Messages and the return of the focus cause further focus changes; the flag keeps them from
    // starting this check again.
    m_validando = true;
    bool ok = true;
    pValidaCampoLogin(indice, ok);
    if (ok && indice == 2) pCargaExplotacionesLogin();
    if (!ok) campo->setFocus();
    m_validando = false;
}

bool PassUser::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusIn) {
        // Delayed because the mouse click that gives the focus also places the cursor, which would
        // undo a selection made at once.
        if (auto* t = qobject_cast<QLineEdit*>(obj)) QTimer::singleShot(0, t, &QLineEdit::selectAll);
    } else if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const bool intro = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter on the accept button, and in the password (the last field), accepts
        if (obj == SSCommand1 || (obj == txtDatos[4] && intro)) {
            // Keys other than Enter go on to the button, so Space still presses it and the arrows
            // do not act as field moves.
            if (!intro) return false;
            SSCommand1->click();
            return true;
        }
        if (intro || k->key() == Qt::Key_Down) {
            // Enter and Down go to the next field, in the farm list too, where Down therefore does
            // not change the farm.
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            // In the first field the key is swallowed; otherwise the focus would go round to the
            // last button.
            if (obj != txtDatos[0]) focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(obj, ev);
}
