/*
 * Composes and sends one mail with the chosen workbooks attached, and edits the account it is sent
 * from. LPBoton starts fEnvia, which checks the typed fields, makes sure an account is there,
 * gathers the selected paths and hands the message over; the window then closes only when the
 * message went. The account dialog saves before it accepts, so fEnvia can go on after an accepted
 * dialog without testing the account again. The prompt for the password is a callback installed
 * when the window is registered.
 */
#include "exchange/ui/frmMail.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AjustesInstalacion.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "exchange/CarpetaLibros.h"
#include "exchange/CorreoLibros.h"
#include "exchange/ui/VentanaLector.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/TextoFuente.h"

namespace {
void pAviso(const QString& m) { fMuestraMensaje(m, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar); }
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }
}  // namespace

frmCuentaCorreo::frmCuentaCorreo(QWidget* parent) : clsDialogoCampos(parent, "frmCuentaCorreo", S("Cuenta de correo")) {
    const tCuentaCorreo c = fLeeCuentaCorreo();
    // The order must follow the enum kServidor, kRemitente, kUsuario, since pAcepta reads the
    // edited texts back from Campo by those positions.
    const clsCampoFormulario campos[] = {{"txtServidor", "Servidor (máquina:puerto)", c.servidor},
                                      {"txtRemitente", "Dirección del remitente", c.remitente},
                                      {"txtUsuario", "Usuario", c.usuario}};
    pPonCampos(campos);
    mRaiz->addWidget(new QLabel(S("La contraseña se toma de ~/.netrc o se pide al enviar; no se guarda."), this));
    pPonBotones([this] { pAcepta(); });
}

void frmCuentaCorreo::pAcepta() {
    const tCuentaCorreo c{Campo[kServidor]->text().trimmed(), Campo[kRemitente]->text().trimmed(),
                          Campo[kUsuario]->text().trimmed()};
    // An incomplete account leaves the dialog open with the texts as typed, and nothing has been
    // written yet.
    if (!c.fCompleta()) {
        pError(S("Cuenta de correo incompleta"));
        return;
    }
    if (!fGuardaCuentaCorreo(c)) {
        pError(S("No se puede escribir el fichero ") + QDir::toNativeSeparators(fRutaAjustesInstalacion()));
        return;
    }
    // Reached only with a complete account that was saved, which is what Accepted means to fCuenta
    // and, through it, to fEnvia.
    accept();
}

frmMail::frmMail(QWidget* parent) : clsVentanaDatos(S("frmMail"), parent) {
    setWindowTitle(S("Envio E-mail."));
    QVBoxLayout* raiz = nullptr;
    QVBoxLayout* cuerpo = fCuerpoVentanaLector(this, S("Envio E-mail."), QString(), raiz);
    const auto rotulo = [&](const char* t) { cuerpo->addWidget(new QLabel(S(t), Fondo)); };
    rotulo("Dirección de Correo Destino");
    txtDestino = new QLineEdit(Fondo);
    txtDestino->setObjectName(S("txtDestino"));
    cuerpo->addWidget(txtDestino);
    rotulo("Asunto");
    txtAsunto = new QLineEdit(Fondo);
    txtAsunto->setObjectName(S("txtAsunto"));
    cuerpo->addWidget(txtAsunto);
    rotulo("Mensaje");
    txtMensaje = new QPlainTextEdit(Fondo);
    txtMensaje->setObjectName(S("txtMensaje"));
    // Tab moves on to the next control; without this it would be typed into the message.
    txtMensaje->setTabChangesFocus(true);
    cuerpo->addWidget(txtMensaje, 1);
    auto* filaAdjuntos = new QHBoxLayout;
    filaAdjuntos->addWidget(new QLabel(S("Ficheros Adjuntos"), Fondo), 1);
    ssAdd = new QPushButton(S("+"), Fondo);
    ssAdd->setObjectName(S("ssAdd"));
    filaAdjuntos->addWidget(ssAdd);
    cuerpo->addLayout(filaAdjuntos);
    Lista = new QListWidget(Fondo);
    Lista->setObjectName(S("Lista"));
    // Each click toggles one entry, so several attachments can be chosen without holding a key.
    Lista->setSelectionMode(QAbstractItemView::MultiSelection);
    cuerpo->addWidget(Lista, 1);
    auto* botones = new QHBoxLayout;
    cmdCuenta = new QPushButton(S("Cuenta de correo"), Fondo);
    cmdCuenta->setObjectName(S("cmdCuenta"));
    botones->addWidget(cmdCuenta);
    botones->addStretch(1);
    pBotonesPie(this, botones, cmbBoton, S("Cerrar"), S("Enviar"));
    cuerpo->addLayout(botones);
    connect(ssAdd, &QPushButton::clicked, this, &frmMail::pAnade);
    connect(cmdCuenta, &QPushButton::clicked, this, [this] { fCuenta(); });
}

void frmMail::pCarga() {
    fMarco()->resize(fPixeles(6800), fPixeles(6400));
    pCentraForm(this);
    pLlenaLista();
}

// Rebuilds the list from the folder, which also drops the selection and the files added with
// pAnade. Entries hold full paths because fEnvia takes an entry's text as the attachment's path.
void frmMail::pLlenaLista() {
    Lista->clear();
    const QDir carpeta(fCarpetaLibros(true));
    for (const QString& n : fLibrosCarpeta()) Lista->addItem(carpeta.filePath(n));
}

void frmMail::pAnade() {
    const QString ruta = fPideFicheroAbrir(this, S("AdjuntoCorreo"), S("Ficheros Adjuntos"), S("Todos (*)"),
                                           fCarpetaLibros(true));
    if (ruta.isEmpty()) return;
    // the list's chosen entries are the attachments: an added file goes only once it is chosen
    Lista->addItem(ruta);
}

bool frmMail::fCuenta() {
    frmCuentaCorreo d(this);
    return d.exec() == QDialog::Accepted;
}

// The field checks come before the account dialog, so nobody is asked for an account while the
// recipient or the subject is still refused. False also covers a declined account dialog and a
// cancelled sending, and the window stays open then.
bool frmMail::fEnvia() {
    if (txtDestino->text().isEmpty()) {
        pAviso(S("Debe definir el destinatario"));
        return false;
    }
    // blanks are a subject
    if (txtAsunto->text().isEmpty()) {
        pAviso(S("Debe definir el asunto"));
        return false;
    }
    if (!clsCorreoSmtp::fDestinatarios(txtDestino->text(), nullptr) || !clsCorreoSmtp::fAsuntoValido(txtAsunto->text())) {
        pError(S("Dirección de correo incorrecta"));
        return false;
    }
    if (!fLeeCuentaCorreo().fCompleta() && !fCuenta()) return false;
    tMensajeCorreo m;
    m.destinatarios = txtDestino->text();
    m.asunto = txtAsunto->text();
    m.cuerpo = txtMensaje->toPlainText();
    for (int i = 0; i < Lista->count(); ++i)
        if (Lista->item(i)->isSelected() && !Lista->item(i)->text().isEmpty()) m.adjuntos << Lista->item(i)->text();
    QString error;
    // Override cursors stack in Qt, so this needs exactly one restore on the way out. The restore
    // comes before the message boxes below, which would otherwise appear under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoCorreo r = fEnviaCorreo(m, &error);
    QApplication::restoreOverrideCursor();
    // A cancelled sending ends quietly, unlike Fallo, which shows the error text.
    if (r == ResultadoCorreo::Cancelado) return false;
    if (r == ResultadoCorreo::Fallo) {
        // the window stays with what was typed and chosen
        pError(S("Error : ") + error);
        return false;
    }
    pAviso(S("Proceso Finalizado"));
    return true;
}

void frmMail::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 1 && fEnvia()) fMarco()->close();
}

void pRegistraVentanaMail() {
    pRegistraConCarga<frmMail>("frmMail");
    // A prompt already installed stays: registering the window again does not replace it.
    if (fHayPideClaveCorreo()) return;
    // On cancel the callback returns false and leaves clave untouched; an empty password that was
    // accepted returns true with an empty text.
    pInstalaPideClaveCorreo([](const QString& cuenta, QString& clave) {
        QInputDialog d(QApplication::activeWindow());
        d.setObjectName(S("dlgClaveCorreo"));
        d.setWindowTitle(S("Cuenta de correo"));
        d.setLabelText(S("Contraseña de ") + cuenta);
        d.setTextEchoMode(QLineEdit::Password);
        if (d.exec() != QDialog::Accepted) return false;
        clave = d.textValue();
        return true;
    });
}
