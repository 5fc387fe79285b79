/*
 * Runs the main window's life from start-up to shut-down. pCarga reads the record, opens the farm
 * and builds the bars while the window is still hidden; Display shows it afterwards, maximised or
 * not by the flag the load left. A command chosen in a menu or bar leaves by its id through
 * pEjecutaOpcion, and the window it opens comes back through the host calls, to sit in the MDI
 * area or to float above it. closeEvent saves the arrangement, closes the children and then the
 * connections, and announces the end once. The maps of actions and panes are filled late, so
 * readers of a pane test for nullptr.
 */
#include "shell/ui/MPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QMetaEnum>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>

#include "platform/clsConexionBD.h"
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TeclasAcceso.h"
#include "shell/Comandos.h"
#include "common/ModosPrivados.h"
#include "common/ReparaConfiguracion.h"
#include "common/DBAccess.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "shell/Inicio.h"
#include "shell/Login.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/tConfiguracion.h"
#include "shell/Arranque.h"
#include "shell/ui/frmBack.h"
#include "platform/ui/Medidas.h"

namespace {

QString fRutaRegistro() { return fRutaConfiguracion(fCarpetaPrograma()); }

// A saved window this close to the whole work area was maximised (the window manager's frame
// and panels take the rest).
constexpr int kMargenMaximizada = 80;

// The user's settings: window position under the program's title, command-bar arrangement
// under "Pradomar" and the program's title.
QSettings fAjustesVentana() { return QSettings(fTituloPrograma(), fTituloPrograma()); }
QSettings fAjustesBarras() { return QSettings(QStringLiteral("Pradomar"), fTituloPrograma()); }

}  // namespace

MPrincipal::MPrincipal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MPrincipal"));
    setWindowTitle(fTituloPrograma());
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("AreaHijas"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    // Every menu of the bar fits on a screen 1024 pixels wide (with a maximised window's buttons
    // in its corners too).
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 3px 4px; }"));
    // eventFilter watches the bar from here on; the MDI area adds and removes corner widgets
    // without calling this class.
    menuBar()->installEventFilter(this);
    QFont fuenteMenu = menuBar()->font();
    // The bar's font loses one point when it is above 8: 10 becomes 9, while 8 stays. A font sized
    // in pixels reports -1 and is left alone.
    if (fuenteMenu.pointSizeF() > 8) fuenteMenu.setPointSizeF(fuenteMenu.pointSizeF() - 1);
    menuBar()->setFont(fuenteMenu);
    // The reduced font is kept as the starting point of pAplicaFuente, so that applying fonts
    // again does not take off another point.
    m_fuenteBarras = fuenteMenu;
    pInstalaAnfitrion(this);
}

// The events are watched, not consumed: each goes on to the base class, and the adjustment happens
// later from the event loop.
bool MPrincipal::eventFilter(QObject* o, QEvent* e) {
    // a maximised window of the area puts its icon and buttons into the bar's corners (and takes
    // them back when restored): the items narrow so that no menu goes into the overflow
    if (o == menuBar() && !m_ajustePendiente &&
        (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved || e->type() == QEvent::LayoutRequest ||
         e->type() == QEvent::Resize)) {
        // A maximised child causes a burst of events; the flag turns the burst into one
        // adjustment. The zero timer delays it until the corner widgets have finished changing,
        // and is tied to this window, so it does not fire after its destruction.
        m_ajustePendiente = true;
        QTimer::singleShot(0, this, [this] {
            m_ajustePendiente = false;
            pAjustaMenusAEsquinas();
        });
    }
    return QMainWindow::eventFilter(o, e);
}

void MPrincipal::pAjustaMenusAEsquinas() {
    QMenuBar* barra = menuBar();
    bool esquinas = false;
    // isVisibleTo asks about visibility relative to the bar, so a corner widget counts even while
    // the main window itself is still hidden.
    for (Qt::Corner c : {Qt::TopLeftCorner, Qt::TopRightCorner})
        if (QWidget* w = barra->cornerWidget(c); w && w->isVisibleTo(barra)) esquinas = true;
    // A new style sheet makes the bar ask for layout again, which comes back here through
    // eventFilter. Returning when nothing has changed ends that circle.
    if (esquinas == m_menusEstrechos) return;
    m_menusEstrechos = esquinas;
    barra->setStyleSheet(esquinas ? QStringLiteral("QMenuBar::item { padding: 3px 2px; }")
                                  : QStringLiteral("QMenuBar::item { padding: 3px 4px; }"));
}

// The registrations are withdrawn only if this window is still the host; if another has taken its
// place, that one's stay untouched.
MPrincipal::~MPrincipal() {
    if (fAnfitrion() == this) {
        pInstalaAnfitrion(nullptr);
        pInstalaSesionCambiada(nullptr);
    }
}

// May run before the panes or the background exist: a missing pane gives nullptr from the map and
// an empty m_fondo is skipped. pConstruyeEstado fills the panes with the same values when it
// creates them.
void MPrincipal::pMuestraSesion() {
    pPonTitulo();
    if (QLabel* p1 = m_paneles.value(1)) p1->setText(fTextoCamino(fCaminoDatosCompleto(gConfiguracion())));
    pMuestraComunidad(fDameComunidad());
    pAplicaFuente();
    if (m_fondo) m_fondo->pCarga(fDameComunidad());
}

// Repeats choice and opening until a farm opens or the user gives up. On return either abierta is
// true and seguir is true, or both are false, and pCarga then skips the completion of the
// start-up.
void MPrincipal::pEligeExplotacionInicial(bool& abierta, bool& seguir) {
    abierta = false;
    seguir = true;
    auto& cfg = gConfiguracion();
    for (;;) {
        // The initial farm choice: folder, farm and user (the login subsystem's window).
        if (gEnganches().fEligeEmpresaInicial) {
            // The window works on copies of the three values. It returns no result, so whatever
            // they hold afterwards is passed on to be saved, even when the user changed nothing.
            QString camino = fCaminoDatosCompleto(cfg), explotacion = cfg.Explotacion,
                    usuario = cfg.Usuario;
            gEnganches().fEligeEmpresaInicial(camino, explotacion, usuario);
            pGuardaEleccionArranque(camino, explotacion, usuario);
        }
        clsAvisos avisos;
        abierta = fAbreExplotacionArranque(avisos);
        pMuestraAvisos(avisos);
        if (abierta) {
            fMuestraMensaje(QStringLiteral("Elija la elección de empresa de Trabajo "),
                            QStringLiteral("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                            Boton::Aceptar);
            return;
        }
        const QString elegida = cfg.Explotacion.trimmed();
        if (fMuestraMensaje(QStringLiteral("No ha sido posible abrir la base de datos"),
                            QStringLiteral("ATENCIÓN"), Icono::Aviso,
                            (elegida.isEmpty() ? QString()
                                               : QStringLiteral("No se ha podido abrir la explotación ") + elegida +
                                                     QStringLiteral(". ")) +
                                QStringLiteral("¿Desea intentarlo de nuevo?"),
                            QString(), Boton::SiNo) != Boton::Si) {
            // Any answer other than Sí stops the loop and leaves BootOK as pCarga set it at its
            // beginning, false.
            seguir = false;
            return;
        }
    }
}

// The order matters: the record gives the farm to open, the open farm gives caption and region,
// and the bars come last. Bars and status bar are built even if no farm opened, so BootOK, not the
// presence of menus, tells whether the start succeeded.
void MPrincipal::pCarga() {
    BootOK = false;
    // 1. At the top left with the size of the screen: maximised by the window manager when
    // there is one, so that its title bar and the desktop's panels stay in sight.
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    // A first assumption for Display; pPreparaMenu works it out again from the saved size when
    // there is a primary screen.
    m_maximizada = true;

    // 3. The configuration record.
    bool escrito = true;
    // Two results: the return value says the record had to be repaired, and escrito whether the
    // repair reached the disk. They choose between the two explanations below.
    const bool reparado = fLeeRegistroArranque(escrito);
    if (reparado)
        fMuestraMensaje(QStringLiteral("El fichero de configuración ") + QDir::toNativeSeparators(fRutaRegistro()) +
                            QStringLiteral(" estaba dañado"),
                        QStringLiteral("ATENCIÓN"), Icono::Aviso,
                        escrito ? QStringLiteral("Los datos no válidos se han repuesto con sus valores por defecto.")
                                : QStringLiteral("Los datos no válidos se han repuesto con sus valores por defecto "
                                                 "para esta sesión, pero el fichero no se ha podido escribir: "
                                                 "seguirá dañado en el próximo arranque."),
                        QString(), Boton::Aceptar);

    // 4, 5. First start, a new installation, the record written.
    {
        clsAvisos avisos;
        pPreparaDatosArranque(avisos);
        pMuestraAvisos(avisos);
    }
    auto& cfg = gConfiguracion();

    // 6, 7. The working farm, or the initial farm choice.
    bool abierta = false;
    if (!fTextoEnBlanco(cfg.Explotacion)) {
        clsAvisos avisos;
        abierta = fAbreExplotacionArranque(avisos);
        pMuestraAvisos(avisos);
    }
    bool seguir = true;
    // The choice is offered both when the record names no farm and when the named one could not be
    // opened.
    if (!abierta) pEligeExplotacionInicial(abierta, seguir);

    if (seguir) {
        // 8, 9, 11. Default data folder, number formats, the connections again and the upgrade.
        clsAvisos avisos;
        // A failure here does not end the load: BootOK stays false, two messages explain it, and
        // the bars are still prepared.
        const bool ok = fCompletaArranque(avisos);
        pMuestraAvisos(avisos);
        // 10. Background picture.
        pCargaFondo();
        // 12.
        if (ok) {
            pPonTitulo();
            BootOK = true;
        } else {
            fMuestraMensaje(QStringLiteral("La Empresa definida no es valida"),
                            QStringLiteral("ERROR"), Icono::Error, QString(), QString(),
                            Boton::Aceptar);
            fMuestraMensaje(QStringLiteral("Debe definir Empresa de trabajo"),
                            QStringLiteral("ERROR"), Icono::Error, QString(), QString(),
                            Boton::Aceptar);
        }
    }

    // 14. Command bars, status bar and window position.
    booPrimeraVez = true;
    // Does its work just while booPrimeraVez is true and clears it at the end, so the flag has to
    // be raised before this call.
    pPreparaMenu();

    // 13, 15, 16. The logo, the session's background colour, embedded files or server.
    pTerminaArranque();
    // A hidden window receives its resize event when it is shown; the explicit call gives the
    // session its measures before that.
    pCalculaAreaTrabajo();
}

void MPrincipal::pPonTitulo() {
    const auto& cfg = gConfiguracion();
    // the name the farm's row holds now: a farm renamed in its window shows at once
    QString nombre = fNombreExplotacion(cfg.Explotacion);
    // The farm's row may give no name, for instance when there is no farm; the name kept in the
    // record then stands in.
    if (nombre.trimmed().isEmpty()) nombre = cfg.NombreExplotacion;
    setWindowTitle(fTituloPrincipal(fDameTextoGranja(cfg.Explotacion), nombre, fCodigoOficial(cfg.Explotacion)));
}

void MPrincipal::pCargaFondo() {
    const QString carpeta = fCarpetaPrograma();
    QPixmap fondo;
    const QString particular = fRutaEnCarpeta(carpeta, QStringLiteral("Particular.jpg"));
    if (QFileInfo(particular).isFile()) fondo.load(particular);
    // The test comes to a width under 700 pixels: 640 gives 9600 and takes the small picture, 1024
    // gives 15360 and takes the large one.
    const QString general = fRutaEnCarpeta(carpeta, width() * 15 < 10500
                                                        ? QStringLiteral("FondoPradomar640x480.jpg")
                                                        : QStringLiteral("FondoPradomar1024x740.jpg"));
    if (QFileInfo(general).isFile()) fondo.load(general);
    // A picture that fails to load leaves a null pixmap, and the area keeps the background it had.
    if (!fondo.isNull()) m_area->setBackground(QBrush(fondo));
}

void MPrincipal::Display() {
    // A short pause so that the splash and this window paint before the next long step.
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Maximising is for the first showing. If the window is already visible, show leaves its
    // present size alone, so a window the user has restored is not maximised again.
    if (m_maximizada && !isVisible()) showMaximized();
    else show();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void MPrincipal::pMuestraFondo() {
    // A child of the viewport, so it lies inside the area; lower then keeps it beneath the working
    // windows. It is made once, and again only if it has been destroyed, since the QPointer goes
    // null by itself.
    if (!m_fondo) m_fondo = new frmBack(m_area->viewport());
    m_fondo->pCarga(fDameComunidad());
    m_fondo->pAcomoda();
    m_fondo->show();
    m_fondo->lower();
    m_fondo->pMuestraAviso();
}

// ---- command bars ----

QIcon MPrincipal::fIcono(const QString& nombre) const {
    if (nombre.isEmpty()) return QIcon();
    // A name such as "std:SP_DialogSaveButton" is looked up in Qt's own enumeration and takes the
    // current style's picture. An unknown name gives an empty icon. Names without the prefix are
    // taken as an image path or resource.
    if (nombre.startsWith(QLatin1String("std:"))) {
        const QMetaEnum e = QMetaEnum::fromType<QStyle::StandardPixmap>();
        bool ok = false;
        const int valor = e.keyToValue(nombre.mid(4).toLatin1().constData(), &ok);
        return ok ? style()->standardIcon(QStyle::StandardPixmap(valor)) : QIcon();
    }
    return QIcon(nombre);
}

// Position first, then the bars, then their saved arrangement, then fonts and panes. The saved
// arrangement needs the bars to exist already, and the fonts are given to the menus and bars found
// at that moment.
void MPrincipal::pPreparaMenu() {
    if (!booPrimeraVez) return;
    // Window position from the user's settings, with the present one as default.
    {
        QSettings s = fAjustesVentana();
        s.beginGroup(QStringLiteral("Settings"));
        const QRect g = geometry();
        // The four values are stored as text and read through double, so "120.7" also works and
        // gives 120. Text that is no number gives 0, not the default, which serves only for a
        // missing key.
        const int left = int(s.value(QStringLiteral("MainLeft"), g.left()).toDouble());
        const int top = int(s.value(QStringLiteral("MainTop"), g.top()).toDouble());
        const int ancho = int(s.value(QStringLiteral("MainWidth"), g.width()).toDouble());
        const int alto = int(s.value(QStringLiteral("MainHeight"), g.height()).toDouble());
        setGeometry(left, top, ancho, alto);
        // a window left as large as the screen (maximised) opens maximised again
        if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
            const QRect zona = pantalla->availableGeometry();
            // With a work area of 1920 by 1040 the limits are 1840 and 960: a saved 1850 by 1000
            // opens maximised, 1800 by 1000 does not. Both measures must reach their limit.
            m_maximizada = ancho >= zona.width() - kMargenMaximizada && alto >= zona.height() - kMargenMaximizada;
        }
    }
    pConstruyeBarras();
    {
        QSettings s = fAjustesBarras();
        const QByteArray estado = s.value(QStringLiteral("Layout/Estado")).toByteArray();
        // restoreState recognises bars by their object names, which pConstruyeBarras takes from
        // the layout. Renaming a bar there loses its saved place. With nothing saved, the bars
        // stay in the order they were added.
        if (!estado.isEmpty()) restoreState(estado);
    }
    pAplicaFuente();
    pConstruyeEstado();
    booPrimeraVez = false;
}

// Reads the layout and builds menus first, hidden commands next and tool bars last. Since a
// command's action is made where it first appears, a menu's title and icon take precedence over
// those of a bar.
void MPrincipal::pConstruyeBarras() {
    m_acciones.clear();
    menuBar()->clear();
    for (QToolBar* t : findChildren<QToolBar*>()) {
        removeToolBar(t);
        t->deleteLater();
    }
    m_diseno = clsDisenoMenu();
    m_diseno.fLee(fRutaEnCarpeta(fCarpetaPrograma(), QStringLiteral("frmMenuPrin.xcb")));

    // One action for each id, shared by all the places that show it, so enabling or changing it in
    // one shows in the others. The title passed in counts only when the action is created.
    auto accion = [this](const clsElementoMenu& e, const QString& titulo) -> QAction* {
        if (QAction* a = m_acciones.value(e.id)) return a;
        auto* a = new QAction(fIcono(e.icono), titulo, this);
        a->setObjectName(QStringLiteral("cmd%1").arg(e.id));
        a->setData(qlonglong(e.id));
        a->setStatusTip(fSinTeclaAcceso(titulo));
        a->setEnabled(fComandoDisponible(e.id));
        // The id is copied for the slot because e may be the temporary entry of the tool-bar loop,
        // gone by the time the command is triggered.
        const long id = e.id;
        connect(a, &QAction::triggered, this, [this, id] {
            // the help text of the command passed over in the menu goes with the menu
            if (QLabel* p0 = m_paneles.value(0)) p0->clear();
            pEjecutaOpcion(id);
        });
        m_acciones.insert(e.id, a);
        return a;
    };
    // Every entry of a menu has a letter of its own: the layout's where it does not repeat, a
    // free one for the others. The menu bar leaves the windows' standard letters when it can.
    auto titulos = [](const QVector<clsElementoMenu>& elementos, const QSet<QChar>& reservadas) {
        QStringList t;
        for (const auto& e : elementos)
            if (e.tipo != clsElementoMenu::Separador) t << e.titulo;
        return fConTeclasAcceso(t, reservadas);
    };
    // A std::function because it calls itself for submenus, which a lambda held in an auto
    // variable cannot do by name. It captures locals by reference and must not outlive this
    // method.
    std::function<void(QMenu*, const QVector<clsElementoMenu>&)> llena =
        [&](QMenu* menu, const QVector<clsElementoMenu>& elementos) {
            const QStringList t = titulos(elementos, {});
            // Separators have no title in t, so n counts the other entries. For Abrir, separator,
            // Salir there are two titles, and Salir takes t[1] although it is the third entry.
            int n = 0;
            for (const auto& e : elementos) {
                if (e.tipo == clsElementoMenu::Separador) {
                    menu->addSeparator();
                } else if (e.tipo == clsElementoMenu::Submenu) {
                    QMenu* sub = menu->addMenu(fIcono(e.icono), t[n++]);
                    llena(sub, e.hijos);
                } else {
                    menu->addAction(accion(e, t[n++]));
                }
            }
        };
    QVector<clsElementoMenu> barra;
    for (const auto& m : m_diseno.menus)
        if (m.tipo == clsElementoMenu::Submenu) barra << m;
    // barra holds submenus alone, without separators, so here the title and the menu share the
    // same index. Other entries at the top level of the layout are not shown.
    const QStringList tBarra = titulos(barra, fTeclasReservadas());
    for (int i = 0; i < barra.size(); ++i) {
        QMenu* menu = menuBar()->addMenu(tBarra[i]);
        llena(menu, barra[i].hijos);
    }
    // Commands with a place but no menu entry: reachable by id, not shown.
    for (const auto& e : m_diseno.ocultos)
        if (e.tipo == clsElementoMenu::Comando) addAction(accion(e, e.titulo));
    for (const auto& b : m_diseno.barras) {
        QToolBar* t = addToolBar(b.titulo);
        t->setObjectName(b.nombre);
        t->setIconSize(QSize(24, 24));
        t->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (const auto& e : b.elementos) {
            if (e.tipo == clsElementoMenu::Separador) {
                t->addSeparator();
            } else if (e.tipo == clsElementoMenu::Comando) {
                clsElementoMenu completo = e;
                // A bar's entry may give just an id; title and icon are then looked up by that id
                // in the layout.
                if (completo.titulo.isEmpty()) completo.titulo = m_diseno.fTituloDe(e.id);
                if (completo.icono.isEmpty()) completo.icono = m_diseno.fIconoDe(e.id);
                QAction* a = accion(completo, completo.titulo);
                // The action may come from a menu that gave it no icon. The bar's picture is then
                // put on the shared action, so the menu shows it as well.
                if (a->icon().isNull() && !completo.icono.isEmpty()) a->setIcon(fIcono(completo.icono));
                t->addAction(a);
                // a picture-only button: a screen reader says its command
                if (QWidget* boton = t->widgetForAction(a)) boton->setAccessibleName(fSinTeclaAcceso(a->text()));
            }
        }
    }
}

void MPrincipal::pAplicaFuente() {
    // the record's font when it chooses one this machine has, else the bars' own
    QFont f = m_fuenteBarras;
    // f goes in as the bars' own font and may come back replaced; the result says whether the
    // record chose one.
    const bool propia = fFuenteConfiguracion(f);
    menuBar()->setFont(f);
    // An empty QFont withdraws an earlier choice, so menus and bars return to the inherited font
    // when the record no longer names one.
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setFont(propia ? f : QFont());
    for (QToolBar* t : findChildren<QToolBar*>()) t->setFont(propia ? f : QFont());
}

void MPrincipal::pConstruyeEstado() {
    QStatusBar* barra = statusBar();
    // Old panes leave the bar at once but are deleted later from the event loop; clearing the map
    // straight after keeps other methods from finding them.
    for (QLabel* l : std::as_const(m_paneles)) {
        barra->removeWidget(l);
        l->deleteLater();
    }
    m_paneles.clear();
    // Panes stand from left to right in the order of these calls: 100, 0, 1, 2. Stretch 1 lets
    // panes 0 and 1 share the spare width, while the others keep to their text.
    auto panel = [&](long id, const QString& texto, int estira) {
        auto* l = new QLabel(texto, barra);
        l->setObjectName(QStringLiteral("Panel%1").arg(id));
        barra->addWidget(l, estira);
        m_paneles.insert(id, l);
        return l;
    };
    QLabel* p100 = panel(100, QStringLiteral("Estelar Klimo, S.L."), 0);
    p100->setStyleSheet(QStringLiteral("color: rgb(64,100,176); background: rgb(245,245,245); "
                                       "font-weight: bold; padding: 0 6px;"));
    panel(0, QString(), 1);
    QLabel* p1 = panel(1, fTextoCamino(fCaminoDatosCompleto(gConfiguracion())), 1);
    p1->setStyleSheet(QStringLiteral("color: rgb(64,100,176); font-weight: bold;"));
    QLabel* p2 = panel(2, QString(), 0);
    p2->setStyleSheet(QStringLiteral("background: rgb(245,245,245); padding: 0 6px;"));
    pMuestraComunidad(fDameComunidad());
    barra->show();
}

void MPrincipal::pMuestraComunidad(const QString& region) {
    QLabel* p2 = m_paneles.value(2);
    if (!p2) return;
    p2->setText(fTextoComunidad(region));
}

QLabel* MPrincipal::fDameIcono(long idPanel) const { return m_paneles.value(idPanel); }

QAction* MPrincipal::fAccion(long id) const { return m_acciones.value(id); }

bool MPrincipal::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        // Handled here instead of by QMainWindow, whose temporary message would hide the panes
        // while it shows. An empty tip, sent when the pointer leaves an entry, clears pane 0.
        if (QLabel* p0 = m_paneles.value(0)) p0->setText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    // SinBarras may have changed while another window was in front, without any resize to bring
    // the measures up to date.
    if (e->type() == QEvent::WindowActivate) pCalculaAreaTrabajo();
    return QMainWindow::event(e);
}

void MPrincipal::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    pCalculaAreaTrabajo();
}

void MPrincipal::pCalculaAreaTrabajo() {
    // Measures are kept at 15 units a pixel. A window of 1024 by 768 gives 15360 wide and 11520 -
    // 700 = 10820 high; SinBarras 1 or 2 lowers the height to 10320, 3 or 4 the width to 14960.
    long alto = long(height()) * 15 - 700, ancho = long(width()) * 15;
    const int sinBarras = gConfiguracion().SinBarras;
    if (sinBarras == 1 || sinBarras == 2) alto -= 500;
    if (sinBarras == 3 || sinBarras == 4) ancho -= 400;
    gSesion().altoPrincipal = alto;
    gSesion().anchoPrincipal = ancho;
}

// ---- hosting the commands' windows ----

int MPrincipal::fVentanasActivas() const {
    // Child windows of the area are not top-level widgets, so they are counted in a second pass.
    // The main window counts too: visible with one open child, and both enabled, it gives 2.
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isEnabled() && w->windowType() != Qt::ToolTip &&
            w->windowType() != Qt::Popup && w->windowType() != Qt::SplashScreen)
            ++n;
    for (QMdiSubWindow* s : m_area->subWindowList())
        if (s->isVisible() && s->isEnabled()) ++n;
    return n;
}

void MPrincipal::pMuestraVentana(QObject* ventana, bool entregaBarras) {
    auto* w = qobject_cast<QWidget*>(ventana);
    // The host takes charge of the object it is handed: one that is no widget cannot be shown and
    // is disposed of.
    if (!w) {
        if (ventana) ventana->deleteLater();
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A dialog floats even when the caller offers it to the area. Changing a widget's parent hides
    // it, so show has to come after setParent.
    if (!entregaBarras || qobject_cast<QDialog*>(w)) {
        // Shown on its own, over the main window.
        w->setParent(this, Qt::Window);
        w->show();
        return;
    }
    // The frame takes the widget as its content, and both are deleted on closing, so callers
    // should not keep a plain pointer to it. The fitting to the area follows the showing.
    QMdiSubWindow* s = m_area->addSubWindow(w);
    s->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    s->show();
    pAjustaAlArea(s);
    m_area->setActiveSubWindow(s);
}

// Returns when the window has finished. A dialog waits in its own exec; any other widget is made
// modal to the application and waited for in a local event loop.
void MPrincipal::pMuestraModal(QObject* ventana) {
    auto* w = qobject_cast<QWidget*>(ventana);
    if (!w) {
        if (ventana) ventana->deleteLater();
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->setParent(this, d->windowFlags() | Qt::Dialog);
        d->exec();
        d->deleteLater();
        return;
    }
    w->setParent(this, Qt::Window);
    w->setWindowModality(Qt::ApplicationModal);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop espera;
    // The wait ends with the destruction of the window, not with its hiding. Deletion on close is
    // what brings that about; without it the loop would never end.
    connect(w, &QObject::destroyed, &espera, &QEventLoop::quit);
    w->show();
    espera.exec();
}

void MPrincipal::pActivaVentana(QObject* ventana) {
    auto* w = qobject_cast<QWidget*>(ventana);
    if (!w) return;
    for (QMdiSubWindow* s : m_area->subWindowList())
        if (s == fMarcoMdi(w)) {
            // Brings back a minimised child before activating it; a maximised one also returns to
            // its normal size.
            s->showNormal();
            m_area->setActiveSubWindow(s);
            return;
        }
    w->show();
    w->raise();
    w->activateWindow();
}

bool MPrincipal::fAbreEnShell(const QUrl& destino) { return QDesktopServices::openUrl(destino); }

bool MPrincipal::fEjecutaPrograma(const QString& programa) {
    // The whole text is the program's path, spaces included, with no arguments split from it. The
    // result tells that it started; nobody waits for its end.
    return QProcess::startDetached(programa, {});
}

void MPrincipal::pDescargaPrincipal() { close(); }

void MPrincipal::pAvisosDelComando(clsAvisos& avisos) { ::pMuestraAvisos(avisos); }

IPreguntas& MPrincipal::fPreguntas() { return fPreguntasDialogo(); }

// The flag skips the restructuring question alone; closeEvent still saves the settings and closes
// the connections.
void MPrincipal::pDescargaSinPreguntar() {
    m_sinPreguntar = true;
    close();
}

void MPrincipal::closeEvent(QCloseEvent* e) {
    // A window can be asked to close again after its unload, for instance when the application
    // quits. The second time it just accepts, so connections are not closed twice nor descargada
    // emitted again.
    if (m_descargada) {
        e->accept();
        return;
    }
    // 1. The history restructuring, unless leaving to download updates (or the program never
    // opened a farm: there is then nothing to restructure).
    if (!gSalirParaActualizar && !m_sinPreguntar && BootOK && fDeseaRestructurar(fPreguntasDialogo()))
        gEnganches().pRestructuraHistoricos();
    // 2. The command-bar arrangement.
    {
        QSettings s = fAjustesBarras();
        s.setValue(QStringLiteral("Layout/Estado"), saveState());
    }
    // 3. The window position, unless minimised.
    if (!isMinimized()) {
        QSettings s = fAjustesVentana();
        s.beginGroup(QStringLiteral("Settings"));
        // A maximised window gives its full size here, and that is what pPreparaMenu recognises at
        // the next start.
        const QRect g = geometry();
        s.setValue(QStringLiteral("MainLeft"), QString::number(g.left()));
        s.setValue(QStringLiteral("MainTop"), QString::number(g.top()));
        s.setValue(QStringLiteral("MainWidth"), QString::number(g.width()));
        s.setValue(QStringLiteral("MainHeight"), QString::number(g.height()));
    }
    // 5. The connections.
    m_area->closeAllSubWindows();
    // The connections go after the child windows, which may still need the databases while they
    // close.
    pCierraConexionesSesion();
    pLiberaSesion();
    // Set before the signal, so that a slot that closes the window again meets the early return.
    m_descargada = true;
    e->accept();
    emit descargada();
}
