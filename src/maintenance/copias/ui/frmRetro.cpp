/*
 * Rolls the working farm back to a date and, from a second panel, puts a safety copy back. The
 * buttons and the end of the date entry both lead to pRetrocedeExplotacion, which starts the
 * roll-back or opens the panel; the panel's own button goes to pRestauraCopiaLibro. The work on
 * the data is done by free functions, two of them with the same names as methods here, while the
 * methods handle the questions, the controls and the messages. Both runs process events as they
 * go, so m_trabajando, set through pTrabajando, keeps a second run from starting and the window
 * from closing meanwhile.
 */
#include "maintenance/copias/ui/frmRetro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "maintenance/copias/RetrocesoLibro.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/Medidas.h"
#include "platform/TextoFuente.h"

namespace {
const QChar CR(QLatin1Char('\r'));
// The window's size (twips).
constexpr long kAlto = 5600, kAncho = 6900;

void pAviso(const QString& mensaje, const QString& titulo, int icono, const QString& texto = QString()) {
    fMuestraMensaje(mensaje, titulo, icono, texto, QString(), Boton::Aceptar);
}
}  // namespace

frmRetro::frmRetro(QWidget* parent) : clsVentanaDatos(S("frmRetro"), parent) {
    setWindowTitle(S("Retrodecer Bases de Datos."));
    auto* raiz = new QVBoxLayout(this);
    auto* lblAviso = new QLabel(S("¡¡ATENCIÓN!!. Este proceso actualizará la Base de Datos en curso a un periodo de tiempo inferor al "
                            "actual. Compruebe que está posicionado sobre la Empresa Actual. Si por algún motivo quisiera "
                            "deshacer los cambios una vez finalizado pulse al botón Restaurar a Fecha Actual y regenere "
                            "contadores."),
                          this);
    lblAviso->setObjectName(S("lblAviso"));
    lblAviso->setWordWrap(true);
    raiz->addWidget(lblAviso);

    auto* fecha = new QHBoxLayout;
    auto* etiqueta = fNombrado<QLabel>("Label1", S("Fecha de Retroceso..:"), this);
    fecha->addWidget(etiqueta);
    // The window's only field, reached everywhere else as Campo[0]. Its ten characters are those
    // of dd/MM/yyyy.
    QLineEdit* campo = fAnadeCampo();
    campo->setObjectName(S("Campo0"));
    campo->setMaxLength(10);
    campo->setFixedWidth(fPixeles(1400));
    fecha->addWidget(campo);
    fecha->addStretch();
    raiz->addLayout(fecha);

    ssProceso = fNombrado<QFrame>("ssProceso", this);
    ssProceso->setFrameShape(QFrame::StyledPanel);
    auto* proceso = new QVBoxLayout(ssProceso);
    proceso->addWidget(new QLabel(S("Procesando. Espere un momento....."), ssProceso));
    Proceso = fNombrado<QProgressBar>("Proceso", ssProceso);
    proceso->addWidget(Proceso);
    raiz->addWidget(ssProceso);

    ssRestaura = fNombrado<QGroupBox>("ssRestaura", S("RESTAURAR BASES DE DATOS"), this);
    auto* restaura = new QVBoxLayout(ssRestaura);
    Lista = fNombrado<QTreeWidget>("Lista", ssRestaura);
    Lista->setHeaderHidden(true);
    Lista->setColumnCount(1);
    // room for a few copies: the panel never shows as a bare title
    Lista->setMinimumHeight(fPixeles(1500));
    restaura->addWidget(Lista, 1);
    auto* comandos = new QHBoxLayout;
    comandos->addStretch();
    const char* const textosComando[2] = {"Salir", "Restaurar"};
    ssComand.resize(2);
    // This is the order on screen, "Restaurar" and then "Salir", while the index keeps its
    // meaning; the vector is sized beforehand because it is not filled from 0 up.
    for (int i : {1, 0}) {
        ssComand[i] = new QPushButton(S(textosComando[i]), ssRestaura);
        ssComand[i]->setObjectName(S("ssComand%1").arg(i));
        comandos->addWidget(ssComand[i]);
    }
    restaura->addLayout(comandos);
    raiz->addWidget(ssRestaura, 1);
    raiz->addStretch();

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const char* const textos[3] = {"Salir", "Retroceder", " Restaurar"};
    ssBoton.resize(3);
    // On screen: "Retroceder", " Restaurar", "Salir". The index, not the position, is what
    // pRetrocedeExplotacion receives.
    for (int i : {1, 2, 0}) {
        ssBoton[i] = new QPushButton(S(textos[i]), this);
        ssBoton[i]->setObjectName(S("ssBoton%1").arg(i));
        // A click leaves the focus in the date field, so pSalidaDeCampo does not run its check;
        // that is why pRetrocede validates the date itself.
        ssBoton[i]->setFocusPolicy(Qt::NoFocus);
        botones->addWidget(ssBoton[i]);
        connect(ssBoton[i], &QPushButton::clicked, this, [this, i] { pRetrocedeExplotacion(i); });
    }
    raiz->addLayout(botones);
    pCierraCampos();
    connect(ssComand[0], &QPushButton::clicked, this, [this] {
        if (!m_trabajando) ssRestaura->setVisible(false);
    });
    connect(ssComand[1], &QPushButton::clicked, this, &frmRetro::pRestauraCopiaLibro);
}

void frmRetro::pCarga() {
    resize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
    // Both panels start hidden: the first is shown by the progress of a roll-back, the second by
    // button 2.
    ssProceso->setVisible(false);
    ssRestaura->setVisible(false);
    // the end of the tab order, out of sight
    ElUltimo->move(-100, -100);
}

// An empty date is taken as today and written into the field. A false `Ack` makes pSalidaDeCampo
// bring the focus back; an index other than 0 is accepted unseen.
void frmRetro::LPVerifCampo(const QString&, int Index, bool& Ack) {
    Ack = true;
    if (Index != 0) return;
    QString texto = Campo[0]->text().trimmed();
    if (texto.isEmpty()) texto = QDate::currentDate().toString(S("dd/MM/yyyy"));
    bool correcto = false;
    pValidaFecha(texto, correcto);
    // The text has to pass pValidaFecha and also convert to a real date.
    if (!correcto || !fFechaDeTexto(texto).isValid()) {
        pAviso(S("Formato de Fecha Inocorrecto"), S("ERROR"), Icono::Error);
        Ack = false;
        return;
    }
    Campo[0]->setText(texto);
}

// Checks the date only when the focus moves forward inside the window, to ElUltimo or to a field
// not earlier in the tab order. Focus lost to nothing or to another window is ignored, so
// switching programs brings up no error. Reaching ElUltimo with a good date ends the entry: the
// user is asked, and a yes starts the roll-back.
void frmRetro::pSalidaDeCampo(int i, QWidget* ahora) {
    // the field disabled while a run goes on moves the focus without the user
    if (m_trabajando || i != 0 || !ahora || !isAncestorOf(ahora)) return;
    QLineEdit* campo = Campo[0];
    pColorCampo(campo);
    const bool alUltimo = ahora == ElUltimo;
    const int destino = fIndiceCampo(ahora);
    if (!alUltimo && !(destino >= 0 && fPosicionTab(destino) >= fPosicionTab(i))) return;
    bool ack = true;
    LPVerifCampo(S("LostFocus"), i, ack);
    if (!ack) {
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!alUltimo) return;
    // Given back before the question, so that after a no the user is in the date field and not on
    // the hidden end of the tab order.
    campo->setFocus(Qt::OtherFocusReason);
    if (fCajaMensaje(S("¿Conforme con los Datos (S/N)?"), Icono::Aviso, Boton::SiNo, S("Conforme")) == Boton::Si)
        pRetrocedeExplotacion(1);
}

void frmRetro::LPBoton(int Index) {
    // the keys of the standard handler reach only the exit (Esc)
    if (Index == 0) pRetrocedeExplotacion(0);
}

void frmRetro::pRetrocedeExplotacion(int indice) {
    if (m_trabajando) return;
    switch (indice) {
    case 0:
        if (QWidget* m = fMarco()) m->close();
        return;
    case 1:
        pRetrocede();
        return;
    case 2:
        // Read again at each opening, so a copy made by a roll-back since then is listed. The
        // panel is shown before pCabePanel because a layout leaves hidden widgets out of its size
        // hint.
        pCargaCopiasLibro();
        ssRestaura->setVisible(true);
        pCabePanel();
        return;
    default:
        return;
    }
}

void frmRetro::pTrabajando(bool si) {
    // Set before the field is disabled: disabling it moves the focus, and pSalidaDeCampo ignores
    // that move only if the flag is already true.
    m_trabajando = si;
    for (QPushButton* b : ssBoton) b->setEnabled(!si);
    for (QPushButton* b : ssComand) b->setEnabled(!si);
    Campo[0]->setEnabled(!si);
}

// Refuses a bad date or a farm without counters before announcing the copy, then runs with the
// controls locked. A result of SinContadores or SinCopia leaves the window open for another try;
// Abortado and Hecho both go on to close it.
void frmRetro::pRetrocede() {
    // the date as typed, or today (the button takes it without the field's check, but a date
    // that is none is refused all the same)
    QString texto = Campo[0]->text().trimmed();
    if (texto.isEmpty()) texto = QDate::currentDate().toString(S("dd/MM/yyyy"));
    bool correcto = false;
    pValidaFecha(texto, correcto);
    // An invalid date stands for both failures, text refused by pValidaFecha and text that does
    // not convert, so a single test covers them.
    const QDate fecha = correcto ? fFechaDeTexto(texto) : QDate();
    if (!fecha.isValid()) {
        pAviso(S("Formato de Fecha Inocorrecto"), S("ERROR"), Icono::Error);
        Campo[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    Campo[0]->setText(texto);
    clsContadoresRetroceso contadores;
    // Read only to learn whether the farm has counters; the values are not used here.
    // fRetrocedeExplotacion can still answer SinContadores, handled below with the same message.
    if (!fLeeContadoresRetroceso(gConfiguracion().Explotacion.trimmed(), contadores)) {
        pAviso(S("No existen Datos de contadores de esta Empresa"), S("ERROR"), Icono::Error);
        return;
    }
    pAviso(S("Se Creará un copia de la base de datos a fecha actual"), S("ATENCIÓN"), Icono::Informacion);

    clsRetroceso r;
    r.fecha = fecha;
    r.progreso = [this](int hechos, int total) {
        // Shown at the first call with work left: 0 of 8 shows the panel, while a lone 8 of 8
        // leaves it hidden.
        if (!ssProceso->isVisible() && hechos < total) ssProceso->setVisible(true);
        Proceso->setMaximum(qMax(1, total));
        Proceso->setValue(hechos);
        // the window is painted again; what the user does waits until the run ends
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    Proceso->setValue(0);
    pTrabajando(true);
    const ResultadoRetroceso resultado = fRetrocedeExplotacion(r);
    // Unlocked before the result is handled, since closeEvent tests the flag and the window is
    // closed below.
    pTrabajando(false);
    ssProceso->setVisible(false);
    switch (resultado) {
    case ResultadoRetroceso::SinContadores:
        pAviso(S("No existen Datos de contadores de esta Empresa"), S("ERROR"), Icono::Error);
        return;
    case ResultadoRetroceso::SinCopia:
        pAviso(S("No se ha podido hacer la copia de seguridad en ") + QDir::toNativeSeparators(fCarpetaCopiasLibro()),
               S("ERROR"), Icono::Error, r.error);
        return;
    // Leaves by break and not by return, so an aborted run also closes the window and asks for the
    // register book.
    case ResultadoRetroceso::Abortado:
        if (!r.error.isEmpty()) pAviso(r.error, S("ERROR"), Icono::Error);
        pAviso(S("Proceso Finalizado con errores, El Proceso se Abortó"), S("ERROR"), Icono::Error);
        break;
    case ResultadoRetroceso::Hecho:
        pAviso(S("Proceso Finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion);
        break;
    }
    // the window closes and the register book of the farm's region opens
    if (QWidget* m = fMarco()) m->close();
    if (gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(1138);
}

void frmRetro::pCabePanel() {
    // The window's frame in the main window was made to the window without the panel: it grows
    // to hold the list of copies and the panel's buttons, inside the main window's area.
    if (layout()) layout()->activate();
    QWidget* marco = fMarco();
    if (!marco || marco == this) {
        // Grows but never shrinks: a window of 400 x 300 with a hint of 380 x 350 becomes 400 x
        // 350. This branch is for a window with no separate frame around it.
        resize(size().expandedTo(sizeHint()));
        return;
    }
    marco->resize(marco->size().expandedTo(marco->sizeHint()));
    pAjustaAlArea(marco);
}

void frmRetro::pCargaCopiasLibro() {
    Lista->clear();
    // The `::` picks the free function, which the method of the same name would otherwise hide.
    const QVector<clsCopiaLibro> copias = ::pCargaCopiasLibro();
    // The tree stays empty, and "Restaurar" then finds no node and just hides the panel.
    if (copias.isEmpty()) return;
    auto* raiz = new QTreeWidgetItem(Lista, {S("Bases de Datos a Restaurar")});
    raiz->setData(0, Qt::UserRole, S("r1"));
    raiz->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
    for (const clsCopiaLibro& c : copias) {
        auto* nodo = new QTreeWidgetItem(raiz, {c.texto});
        // The "P" tells a copy from the root, whose key is "r1"; pRestauraCopiaLibro tests it and
        // strips it to get the file.
        nodo->setData(0, Qt::UserRole, S("P") + c.fichero);
        nodo->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    }
    raiz->setExpanded(true);
    // the newest copy is the one chosen until the user picks another
    Lista->setCurrentItem(raiz->child(0));
}

void frmRetro::pRestauraCopiaLibro() {
    if (m_trabajando) return;
    QTreeWidgetItem* nodo = Lista->currentItem();
    const QString clave = nodo ? nodo->data(0, Qt::UserRole).toString() : QString();
    // the root, or no node: only the panel goes
    if (!clave.startsWith(QLatin1Char('P'))) {
        ssRestaura->setVisible(false);
        return;
    }
    clsRestauracionLibro r;
    r.fichero = clave.mid(1);
    // The farm's code is the two characters after the first six of the file's text: "abcdef07"
    // gives "07". It is used only in the question.
    const QString farm = r.fichero.mid(6, 2);
    // The date shown is what follows " Fecha " in the node's text: "Copia Fecha 01/02/2024" gives
    // "01/02/2024". Any answer but yes leaves the panel open and the data as they are.
    if (fMuestraMensaje(S("Se sustituirán los datos actuales de la explotación ") + farm + S(" por los de la copia del ") +
                            nodo->text(0).section(S(" Fecha "), 1) + S(". ¿Desea continuar (S/N)?"),
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo, Boton::No) != Boton::Si)
        return;
    // Carries no figures: it only lets the window repaint, with the user's input held back until
    // the run ends.
    r.avance = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    pTrabajando(true);
    const ResultadoRestauracionLibro resultado = ::pRestauraCopiaLibro(r);
    pTrabajando(false);
    pMuestraAvisos(r.avisos);
    if (resultado == ResultadoRestauracionLibro::Hecho) {
        // Still a success, but one that leaves the user work to do, so this is said before the
        // closing message.
        if (r.sinContadores)
            fCajaMensaje(S("No existe Fichero de Datos Auxiliares") + CR + S("Deberá restaurar los contadores y generar el Libro"),
                         Icono::Informacion);
        pAviso(S("Proceso Finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion);
    } else {
        pAviso(r.error, S("ERROR"), Icono::Error);
    }
    // The panel goes after a failure too; to try again it is opened, and its list read, anew.
    ssRestaura->setVisible(false);
}

// The callbacks of a run use this window's widgets, so it has to outlive the run; the base gets
// the event only when the close is not refused.
void frmRetro::closeEvent(QCloseEvent* ev) {
    if (!fCierreRehusado(ev, m_trabajando)) clsVentanaDatos::closeEvent(ev);
}
