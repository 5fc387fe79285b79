/*
 * Builds the widgets the reader-file windows and dialogs share, and decides when a window counts
 * as activated again. The builders hand widgets back through reference parameters and give them Qt
 * parents, so the caller deletes none of them. fMarcoDialogoLector relies on fIconoLector and
 * pConectaBarraLector for its bar. clsActivacion follows the window's own events, the
 * application's focus window and, inside an MDI area, the active sub-window; its requests all go
 * through pPide, which runs the caller's function from the event loop.
 */
#include "exchange/ui/VentanaLector.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#include "exchange/FicherosLector.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "framework/ui/CabezaVentana.h"

QIcon fIconoLector(const QString& nombre, QStyle::StandardPixmap estandar) {
    QIcon i = fCargaIcono(nombre);
    if (i.isNull()) i = fIconoRecurso(nombre);
    if (i.isNull()) i = QApplication::style()->standardIcon(estandar);
    return i;
}

QTreeWidget* fListaLector(QWidget* padre, const char* nombre, const QStringList& columnas) {
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setColumnCount(static_cast<int>(columnas.size()));
    l->setHeaderLabels(columnas);
    l->setRootIsDecorated(false);
    l->setSortingEnabled(false);
    return l;
}

void pLlenaListaLector(QTreeWidget* lista, const QString& carpeta, bool tratamientos) {
    // Clearing and refilling can move the current row. With the list's signals blocked, a dialog
    // listening to currentItemChanged does not open a file while the list is being rebuilt.
    const QSignalBlocker bloqueo(lista);
    lista->clear();
    const QIcon icono = fIconoLector(QStringLiteral("mdf_ndf_dbfiles"), QStyle::SP_FileIcon);
    int n = 0;
    for (const QString& f : fFicherosPendientes(carpeta, tratamientos)) {
        auto* it = new QTreeWidgetItem(lista, {QStringLiteral(" %1 %2").arg(++n).arg(f)});
        // The visible text carries the running number (second file "X": " 2 X"), so the bare name
        // needed to build a path is kept apart under UserRole.
        it->setData(0, Qt::UserRole, f);
        it->setIcon(0, icono);
    }
    lista->setCurrentItem(nullptr);
}

void pConectaBarraLector(xpMenuSupKlimo* barra, QWidget* ventana, const std::function<void(int)>& pulsa) {
    // The flag is shared by the enter and leave handlers and has to outlive this function, hence
    // the shared pointer held by both lambdas. True means that the next button entered may show
    // its balloon.
    auto globo = std::make_shared<bool>(true);
    QObject::connect(barra, &xpMenuSupKlimo::PulsaBoton, ventana, [pulsa](int i) { pulsa(i); });
    QObject::connect(barra, &xpMenuSupKlimo::EntraBoton, ventana, [globo](bool, QWidget* boton, const QString& texto) {
        if (!*globo) return;
        *globo = false;
        pMuestraGlobo(boton, texto);
    });
    QObject::connect(barra, &xpMenuSupKlimo::SaleBoton, ventana, [globo] {
        *globo = true;
        gToolTip().Terminar();
    });
}

QVBoxLayout* fCuerpoVentanaLector(clsVentanaDatos* v, const QString& titulo, const QString& ayuda,
                                  QVBoxLayout*& raiz, QFont* negrita) {
    // The window's own layout gives all spare height to Fondo, so whatever the caller later adds
    // to `raiz` stays at the foot.
    raiz = new QVBoxLayout(v);
    v->Fondo = new QWidget(v);
    raiz->addWidget(v->Fondo, 1);
    auto* cuerpo = new QVBoxLayout(v->Fondo);
    cuerpo->setContentsMargins(0, 0, 0, 0);
    auto* cabecera = new QLabel(titulo, v->Fondo);
    pNegrita(cabecera);
    if (negrita) *negrita = cabecera->font();
    cuerpo->addWidget(cabecera);
    auto* pista = new QLabel(ayuda, v->Fondo);
    pista->setWordWrap(true);
    cuerpo->addWidget(pista);
    return cuerpo;
}

QHBoxLayout* fMarcoDialogoLector(QDialog* d, const char* nombre, const QString& titulo, xpMenuSupKlimo*& barra,
                                 const QIcon& icono, const QString& accion, const std::function<void(int)>& pulsa) {
    d->setObjectName(QString::fromUtf8(nombre));
    d->setWindowTitle(titulo);
    d->setModal(true);
    d->resize(760, 480);
    auto* raiz = new QVBoxLayout(d);
    // `barra` refers to the caller's pointer, so the dialog already has its bar when the first
    // click reaches `pulsa`.
    barra = new xpMenuSupKlimo(d);
    barra->setObjectName(QStringLiteral("xpMenuSupKlimo1"));
    raiz->addWidget(barra);
    barra->pAnadeBoton(fIconoLector(QStringLiteral("132x16"), QStyle::SP_DialogCloseButton), QStringLiteral("Salir"), 0);
    barra->pAnadeBoton(icono, accion, 1);
    pConectaBarraLector(barra, d, pulsa);
    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    return cuerpo;
}

QVBoxLayout* fCodigosDialogoLector(QWidget* padre, QTreeWidget*& lCodigos, QLabel*& TotalFic) {
    // The layout has no parent yet and the caller must add it to one of its own; the widgets
    // already belong to `padre`.
    auto* capa = new QVBoxLayout;
    lCodigos = fListaLector(padre, "lCodigos", {QStringLiteral("Código leído"), QStringLiteral("Crotal")});
    capa->addWidget(lCodigos, 1);
    TotalFic = new QLabel(QStringLiteral("Total Animales 0"), padre);
    TotalFic->setObjectName(QStringLiteral("TotalFic"));
    capa->addWidget(TotalFic);
    return capa;
}

void pBotonesPie(clsVentanaDatos* v, QHBoxLayout* fila, QPushButton* (&cmbBoton)[2], const QString& cerrar,
                 const QString& accion) {
    const QString textos[] = {cerrar, accion};
    // The action is created and added first, which puts it before the close button in the row and
    // in the default tab order. The array position stays equal to the index given to LPBoton:
    // cmbBoton[0] is the close button although it is made second.
    for (int i : {1, 0}) {
        cmbBoton[i] = new QPushButton(textos[i], v->Fondo);
        cmbBoton[i]->setObjectName(QStringLiteral("cmbBoton_%1").arg(i));
        fila->addWidget(cmbBoton[i]);
        QObject::connect(cmbBoton[i], &QPushButton::clicked, v, [v, i] { v->LPBoton(i); });
    }
}

namespace {

// The activations of one window (see pAlActivar).
class clsActivacion : public QObject {
public:
    // The window is the parent, so the watcher and its connections end with it and nobody has to
    // keep a pointer to it.
    clsActivacion(clsVentanaDatos* v, std::function<void()> activa) : QObject(v), m_v(v), m_activa(std::move(activa)) {
        v->installEventFilter(this);
        // Notes in m_otra that another window of the program took the focus. A null window (no
        // window of the program has it), the window's own top level and any QDialog are passed
        // over, which is why closing a message does not count as coming back.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
            if (!w || !m_v) return;
            QWidget* propia = m_v->window();
            if (propia->windowHandle() == w) return;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->windowHandle() == w && !qobject_cast<QDialog*>(t)) m_otra = true;
        });
    }

protected:
    // Only observes: it returns false so that the window still handles its events. The first Show
    // always asks for a run. Later ActivationChange events ask for one only outside an MDI area
    // and after m_otra was set; inside an area subWindowActivated does that work.
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (o == m_v) {
            if (ev->type() == QEvent::Show) {
                pEnlazaArea();
                if (!m_vista) {
                    m_vista = true;
                    pPide();
                }
            } else if (ev->type() == QEvent::ActivationChange && m_v->isActiveWindow() && !m_marco && m_otra) {
                pPide();
            }
        }
        return false;
    }

private:
    // Tried at each Show, because the window may be put into its sub-window only after the watcher
    // was made. Once m_marco is set it returns at once, so the signal is not connected twice.
    void pEnlazaArea() {
        if (m_marco) return;
        auto* sub = qobject_cast<QMdiSubWindow*>(m_v->parentWidget());
        QMdiArea* area = sub ? sub->mdiArea() : nullptr;
        if (!area) return;
        m_marco = sub;
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
            if (!s) return;
            // With sub-windows A (this one) and B: activating B sets m_otra, activating A then
            // asks for a run and clears it, and a second activation of A with nothing in between
            // does nothing.
            if (s != m_marco) m_otra = true;
            else if (m_otra) pPide();
        });
    }
    void pPide() {
        m_otra = false;
        // Requests made while one is queued or running are dropped, so several events of one
        // activation give a single run and `activa` cannot re-enter itself through a dialog it
        // opens.
        if (m_pendiente || m_dentro) return;
        m_pendiente = true;
        QTimer::singleShot(0, this, [this] {
            m_pendiente = false;
            // Checked when the timer fires, since the window may have been hidden after the
            // request.
            if (!m_v || !m_v->isVisible()) return;
            m_dentro = true;
            m_activa();
            m_dentro = false;
            // Cleared again because `activa` may itself have brought up another window; that must
            // not count as the user leaving.
            m_otra = false;
        });
    }
    QPointer<clsVentanaDatos> m_v;
    QPointer<QMdiSubWindow> m_marco;
    std::function<void()> m_activa;
    bool m_vista = false, m_otra = false, m_pendiente = false, m_dentro = false;
};

}  // namespace

void pAlActivar(clsVentanaDatos* v, const std::function<void()>& activa) { new clsActivacion(v, activa); }
