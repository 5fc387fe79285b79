// Every window of the program on a screen of 1024 x 768 under a window manager: the main window
// of a first start, then each window that a command opens and each master table's record window
// that F5 opens. Each window lies inside the main window's work area (a dialog inside the
// screen), every visible control inside the window and inside the control that holds it, no
// button, label, tab or group caption is cut, no field or label is squashed below a line of its
// text, a drop-down is as wide as its longest item, and an ear-tag field has room for a whole tag; a window with a task panel is looked at
// again with its frame as narrow as it goes. The dialogs the windows open as they work are
// looked at the same way.
// Pictures of the ten largest windows go to the folder "ventanas_1024x768" beside the program.

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QAbstractSlider>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QAbstractSpinBox>
#include <QTableView>
#include <QTreeWidget>
#include <QScrollBar>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "clsEspiaAtajos.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "common/tConfiguracion.h"
#include "framework/RutinasForm.h"
#include "movements/salidas/ui/AActuBaj.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TeclasAcceso.h"
#include "framework/ui/clsVentanaDatos.h"
#include "masters/ui/frmConsExplota.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/ui/Medidas.h"
#include "movements/entradas/ui/frmAltaGranja.h"
#include "UsuarioPrueba.h"
#include "shell/Comandos.h"
#include "shell/Inicio.h"
#include "shell/TablaComandos.h"
#include "shell/ui/MPrincipal.h"
#include "shell/ui/clsMensajesQt.h"
#include "shell/ui/Subsistemas.h"
#include "platform/TextoFuente.h"

namespace {

// The screen, and the height a window manager's title bar takes from a maximised main window.
const QSize kPantalla(1024, 768);
const int kTituloGestor = 24;

// One rectangle inside another, with a pixel of slack.
bool fDentro(const QRect& interior, const QRect& exterior) { return exterior.adjusted(-1, -1, 1, 1).contains(interior); }

QString fNombre(const QWidget* w) {
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) n += QLatin1Char('(') + w->objectName() + QLatin1Char(')');
    return n;
}

QString fTextoVisible(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

// What a field given back its former width says when that width cuts its value.
const QString kDevuelto = QStringLiteral("given back a width that cuts its value");

// The width of a caption as drawn: its widest line.
int fAnchoTexto(const QFontMetrics& fm, const QString& texto) {
    int ancho = 0;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) ancho = qMax(ancho, fm.horizontalAdvance(linea));
    return ancho;
}

// The width a drop-down needs to show each of its items whole, with its frame and arrow: what a
// drop-down of the same font, style and items asks for when it adjusts to its contents.
int fAnchoListaEntera(const QComboBox* lista) {
    QComboBox medida;
    medida.setStyle(lista->style());
    medida.setFont(lista->font());
    medida.setEditable(lista->isEditable());
    medida.setIconSize(lista->iconSize());
    for (int i = 0; i < lista->count(); ++i) medida.addItem(lista->itemIcon(i), lista->itemText(i));
    medida.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return medida.minimumSizeHint().width();
}

// Controls inside a scrolled view (an item view's editors, a scroll area's contents) move with it:
// they are not laid out by the window. The view that holds `w`, or nullptr.
const QAbstractScrollArea* fVistaDesplazable(const QWidget* w, const QWidget* ventana) {
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
        if (auto* a = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); a && a->viewport() == p) return a;
    return nullptr;
}

// What is wrong with a window as shown: each problem a line.
QStringList fDefectos(QWidget* ventana) {
    QStringList d;
    const QRect todo = ventana->rect();
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || w->width() <= 1 || w->height() <= 1) continue;
        if (const QAbstractScrollArea* vista = fVistaDesplazable(w, ventana)) {
            // the bulk change of a query is seen whole in its task panel, without scrolling to it
            if (w->objectName() == QLatin1String("panelModif")) {
                const int abajo = w->mapTo(vista->viewport(), QPoint(0, w->height())).y();
                if (abajo > vista->viewport()->height() + 1)
                    d << S("%1 below the edge of %2 (%3 of %4 px)").arg(fNombre(w), fNombre(vista)).arg(abajo)
                             .arg(vista->viewport()->height());
            }
            // a view that never scrolls sideways must show its controls' whole width
            if (vista->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
            const int derecha = w->mapTo(vista->viewport(), QPoint(w->width(), 0)).x();
            if (derecha > vista->viewport()->width() + 1)
                d << S("%1 cut by %2 (%3 of %4 px)").arg(fNombre(w), fNombre(vista)).arg(derecha).arg(vista->viewport()->width());
            continue;
        }
        const QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
        if (!fDentro(r, todo)) {
            d << S("%1 out of the window (%2,%3 %4x%5 in %6x%7)")
                     .arg(fNombre(w)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                     .arg(todo.width()).arg(todo.height());
            continue;
        }
        if (QWidget* p = w->parentWidget(); p && !qobject_cast<QAbstractScrollArea*>(p) &&
                                            !fDentro(w->geometry(), p->rect()))
            d << S("%1 cut by %2").arg(fNombre(w), fNombre(p));
        const QFontMetrics fm(w->font());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString texto = fTextoVisible(b->text());
            if (texto.isEmpty()) continue;
            if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
            int necesita = fAnchoTexto(fm, texto) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) necesita += 16;
            else necesita += 8;
            if (b->width() < necesita) d << S("button \"%1\" cut (%2 of %3 px)").arg(texto).arg(b->width()).arg(necesita);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || fTextoVisible(l->text()).isEmpty() || l->textFormat() == Qt::RichText) continue;
            if (l->width() + 1 < l->minimumSizeHint().width())
                d << S("label \"%1\" cut (%2 of %3 px)").arg(l->text()).arg(l->width()).arg(l->minimumSizeHint().width());
            else if (l->height() + 1 < fm.height())
                d << S("label \"%1\" squashed (%2 of %3 px high)").arg(l->text()).arg(l->height()).arg(fm.height());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const QString titulo = fTextoVisible(g->title());
            if (!titulo.isEmpty() && g->width() < fm.horizontalAdvance(titulo) + 12)
                d << S("group \"%1\" cut").arg(titulo);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                const QRect pestana = t->tabRect(i);
                if (!fDentro(pestana, t->rect()) || pestana.width() < fm.horizontalAdvance(fTextoVisible(t->tabText(i))) + 8)
                    d << S("tab \"%1\" cut").arg(t->tabText(i));
            }
        } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
            // a drop-down shows its current text whole, and its items as they are chosen
            if (lista->count() == 0) continue;
            const int necesita = fAnchoListaEntera(lista);
            if (lista->width() + 1 < necesita) {
                QString larga;
                for (int i = 0; i < lista->count(); ++i)
                    if (fm.horizontalAdvance(lista->itemText(i)) > fm.horizontalAdvance(larga)) larga = lista->itemText(i);
                d << S("drop-down %1 cuts \"%2\" (%3 of %4 px)").arg(fNombre(lista), larga).arg(lista->width()).arg(necesita);
            }
        } else if (auto* c = qobject_cast<QLineEdit*>(w)) {
            const int necesita = fm.horizontalAdvance(S("ES0123456789012")) + 8;
            if (c->property("crotal").toBool() && c->width() < necesita)
                d << S("ear-tag field %1 too narrow (%2 of %3 px)").arg(fNombre(c)).arg(c->width()).arg(necesita);
            // a short criterion of a query (a date, a year, a code) shows its whole value
            if (c->maxLength() >= 1 && c->maxLength() <= 12 && c->minimumWidth() > 0 &&
                c->minimumWidth() >= fAnchoParaCaracteres(c, c->maxLength()) &&
                c->width() + 1 < fAnchoParaCaracteres(c, c->maxLength()))
                d << S("field %1 cuts its value (%2 of %3 px for %4 characters)").arg(fNombre(c)).arg(c->width())
                         .arg(fAnchoParaCaracteres(c, c->maxLength())).arg(c->maxLength());
            // one given back its former width because the window would not have fitted with it
            else if (c->property("anchoCortoDevuelto").toBool() && c->width() + 1 < fAnchoParaCaracteres(c, c->maxLength()))
                d << S("field %1 %2 (%3 of %4 px for %5 characters)").arg(fNombre(c), kDevuelto)
                         .arg(c->width()).arg(fAnchoParaCaracteres(c, c->maxLength())).arg(c->maxLength());
            // a field shows a whole line of its text
            if (c->height() + 1 < fm.height())
                d << S("field %1 squashed (%2 of %3 px high)").arg(fNombre(c)).arg(c->height()).arg(fm.height());
        }
    }
    return d;
}

// What the user reaches of a control without scrolling: its rectangle in the main window, cut by
// every widget that holds it (a scrolled view's viewport, the work area's viewport, the frame).
QRect fParteVisible(const QWidget* w, const QWidget* principal) {
    QRect r(w->mapTo(principal, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != principal; p = p->parentWidget())
        r &= QRect(p->mapTo(principal, QPoint(0, 0)), p->size());
    return r & principal->rect();
}

// A control the user clicks or types into (not a bar of a scrolled view, not a part of a grid).
bool fEsControl(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QHeaderView*>(w) || w->width() <= 1 || w->height() <= 1)
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

// The height of a data row of a grid: a table's rows, or a list's first row as its font and style draw it.
int fAltoFila(const QAbstractItemView* vista) {
    if (auto* t = qobject_cast<const QTableView*>(vista)) return t->verticalHeader()->defaultSectionSize();
    if (vista->model() && vista->model()->rowCount() > 0) return vista->sizeHintForRow(0);
    QTreeWidget medida;
    medida.setStyle(vista->style());
    medida.setFont(vista->font());
    medida.setIconSize(vista->iconSize());
    medida.addTopLevelItem(new QTreeWidgetItem(QStringList{S("Xy")}));
    return medida.sizeHintForRow(0);
}

// The layouts still asked for run before a window is looked at (on a loaded machine a short
// wait may end with some pending, and the window would be seen half laid out).
void pAsienta() {
    for (int i = 0; i < 8; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

struct clsImagen {
    QString nombre;
    QString clase;  // one picture a window class: the generic windows are one design
    QImage imagen;
};

}  // namespace

class tst_ventanas1024 : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;
    std::unique_ptr<MPrincipal> m_principal;
    std::unique_ptr<clsMensajesGuion> m_mensajes;
    QList<clsImagen> m_imagenes;
    QSet<QString> m_vistas;  // window classes already looked at

    QMdiArea* fArea() const { return m_principal->fAreaHijas(); }

    // The window as the user sees it (its MDI frame), checked and kept as a picture.
    void pMira(QWidget* marco, const QString& nombre, QStringList& defectos) {
        pAsienta();
        QWidget* ventana = marco;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(marco)) {
            const QRect area(QPoint(0, 0), fArea()->viewport()->size());
            if (!fDentro(sub->geometry(), area))
                defectos << S("frame %1x%2 at %3,%4 outside the work area %5x%6")
                                .arg(sub->width()).arg(sub->height()).arg(sub->x()).arg(sub->y())
                                .arg(area.width()).arg(area.height());
            ventana = sub->widget();
        } else if (!fDentro(marco->frameGeometry(), QRect(QPoint(0, 0), kPantalla))) {
            defectos << S("window %1x%2 at %3,%4 outside the screen")
                            .arg(marco->frameGeometry().width()).arg(marco->frameGeometry().height())
                            .arg(marco->frameGeometry().x()).arg(marco->frameGeometry().y());
        }
        if (!ventana) return;
        // a window whose design does not fit scrolls as a whole: its contents are then checked
        // inside the scrolled widget, and it is reported, since at this size none needs it
        if (auto* desplaza = qobject_cast<QScrollArea*>(ventana); desplaza && desplaza->widget()) {
            const QWidget* dentro = desplaza->widget();
            if (dentro->width() > desplaza->viewport()->width() || dentro->height() > desplaza->viewport()->height())
                defectos << S("scrolls: %1x%2 in %3x%4").arg(dentro->width()).arg(dentro->height())
                                .arg(desplaza->viewport()->width()).arg(desplaza->viewport()->height());
            ventana = desplaza->widget();
        }
        defectos << fDefectos(ventana);
        // a frame with a task panel narrowed as far as it goes: the panel keeps its links whole
        if (auto* sub = qobject_cast<QMdiSubWindow*>(marco); sub && !ventana->findChildren<clsTaskPanel*>().isEmpty()) {
            const QSize antes = sub->size();
            sub->resize(sub->minimumSizeHint().expandedTo(sub->minimumSize()).width(), antes.height());
            pAsienta();
            for (const QString& d : fDefectos(ventana))
                // a field given back its former width has no floor of its own: a frame the user
                // narrows squeezes it; the window as it opens is where it must show its value
                if (!d.contains(kDevuelto)) defectos << S("at the narrowest frame (%1 px): %2").arg(sub->width()).arg(d);
            sub->resize(antes);
            pAsienta();
        }
        m_imagenes.append({nombre, QString::fromLatin1(ventana->metaObject()->className()), marco->grab().toImage()});
    }

    // Every window that the program shows while `accion` runs (MDI children, windows on their
    // own and modal dialogs), checked, then closed.
    QStringList fAbreYMira(const QString& nombre, const std::function<void()>& accion) {
        QStringList defectos;
        const QList<QMdiSubWindow*> antes = fArea()->subWindowList();
        QList<QPointer<QWidget>> solas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) solas << w;
        // a modal dialog runs its own loop: it is looked at and closed from inside it
        QTimer modal;
        modal.setInterval(30);
        connect(&modal, &QTimer::timeout, this, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || solas.contains(m)) return;
            QTest::qWait(30);
            pMira(m, nombre, defectos);
            m->close();
        });
        modal.start();
        accion();
        QTest::qWait(60);
        modal.stop();
        for (QMdiSubWindow* s : fArea()->subWindowList()) {
            if (antes.contains(s) || !s->isVisible()) continue;
            pMira(s, nombre, defectos);
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || solas.contains(w) || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup)
                continue;
            pMira(w, nombre, defectos);
            w->close();
        }
        for (QMdiSubWindow* s : fArea()->subWindowList())
            if (!antes.contains(s)) s->close();
        QTest::qWait(20);
        return defectos;
    }

    // The windows open before a command runs: what it opens is told apart from them.
    struct clsAbiertas {
        QList<QMdiSubWindow*> hijas;
        QList<QPointer<QWidget>> solas;
    };
    clsAbiertas fAbiertas() const {
        clsAbiertas a{fArea()->subWindowList(), {}};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) a.solas << w;
        return a;
    }
    // A command run as the menu runs it; a modal dialog it opens is closed (only the windows of
    // the area count).
    void pEjecutaSinDialogos(long id, const clsAbiertas& antes) {
        QTimer modal;
        modal.setInterval(30);
        connect(&modal, &QTimer::timeout, this, [&antes] {
            if (QWidget* m = QApplication::activeModalWidget(); m && !antes.solas.contains(m)) m->close();
        });
        modal.start();
        pEjecutaOpcion(id);
        QTest::qWait(60);
    }
    // What was opened since `antes`, closed.
    void pCierraNuevas(const clsAbiertas& antes) {
        for (QMdiSubWindow* sub : fArea()->subWindowList())
            if (!antes.hijas.contains(sub)) sub->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !antes.solas.contains(w) && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
                w->close();
        QTest::qWait(20);
    }

    // No defect in what was looked at.
    void pSinDefectos(const QStringList& d) { QVERIFY2(d.isEmpty(), qPrintable(d.join(QLatin1Char('\n')))); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(S("PradomarPruebas"));
        QCoreApplication::setApplicationName(S("tst_ventanas1024"));
        QLocale::setDefault(QLocale(S("es_ES")));
        QVERIFY(m_programa.isValid());
        qputenv("PRADOMAR_HOME", m_programa.path().toUtf8());
        QSettings(fTituloPrograma(), fTituloPrograma()).clear();
        QSettings(S("Pradomar"), fTituloPrograma()).clear();
        fPreparaFicheroMenu(m_programa.path());
        gConfiguracion() = fConfiguracionEnBlanco();
        m_mensajes = std::make_unique<clsMensajesGuion>();
        // questions and notices of the windows as they open are answered No (or Aceptar)
        m_mensajes->pRespondeSiempre(Boton::No);
        pRegistraSubsistemas();
        gEnganches().fPideClaveAcceso = [] { return true; };
        gEnganches().fPideClaveAccesoFija = [] { return true; };
        // the first start: the installation on farm 99
        m_principal = std::make_unique<MPrincipal>();
        m_principal->pCarga();
        QVERIFY(m_principal->BootOK);
        gGrupoUsuario() = S("00");
        // maximised under a window manager whose title bar takes its height
        m_principal->showNormal();
        m_principal->setGeometry(QRect(QPoint(0, 0), kPantalla - QSize(0, kTituloGestor)));
        m_principal->pMuestraFondo();
        QVERIFY(QTest::qWaitForWindowExposed(m_principal.get()));
        // a provisional exit document, for the windows that work on one
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, Fecha, Situacion, Causa, "
                                        "Destino, IdExp) VALUES ('000000001', '2025', '99', '2025-05-10 00:00:00', "
                                        "'P', '01', '01', '99')")));
    }

    void cleanupTestCase() {
        // the ten largest windows, as pictures
        std::sort(m_imagenes.begin(), m_imagenes.end(), [](const clsImagen& a, const clsImagen& b) {
            return qint64(a.imagen.width()) * a.imagen.height() > qint64(b.imagen.width()) * b.imagen.height();
        });
        const QString carpeta = QCoreApplication::applicationDirPath() + S("/ventanas_1024x768");
        QDir(carpeta).removeRecursively();
        QDir().mkpath(carpeta);
        QSet<QString> clases;
        for (const clsImagen& i : std::as_const(m_imagenes)) {
            if (clases.size() == 10) break;
            if (clases.contains(i.clase)) continue;
            clases.insert(i.clase);
            // named by what opened it, and by the window's class where that is another window
            const QString nombre = i.nombre.endsWith(i.clase) ? i.nombre : i.nombre + QLatin1Char('_') + i.clase;
            i.imagen.save(carpeta + S("/%1_%2.png").arg(clases.size(), 2, 10, QLatin1Char('0')).arg(nombre));
        }
        qInfo("pictures: %s", qPrintable(carpeta));
        if (m_principal) m_principal->pDescargaSinPreguntar();
        m_principal.reset();
        m_mensajes.reset();
    }

    // The main window itself: its bars fit the screen's width.
    void principal() {
        QVERIFY(fDentro(m_principal->frameGeometry(), QRect(QPoint(0, 0), kPantalla)));
        const QStringList d = fDefectos(m_principal.get());
        QVERIFY2(d.isEmpty(), qPrintable(d.join(QLatin1Char('\n'))));
    }

    void comandos_data() {
        QTest::addColumn<long>("id");
        for (const clsDestinoComando& c : fTablaComandos()) {
            if (!fComandoDisponible(c.id)) continue;
            const bool ventana = c.tipo != TipoComando::Propio || c.id == 1046 || c.id == 1138 || c.id == 1154;
            if (!ventana) continue;
            const QString clase = c.tipo == TipoComando::Generico ? c.tabla : c.ventana;
            QTest::newRow(qPrintable(S("%1 %2").arg(c.id).arg(clase))) << c.id;
        }
    }
    void comandos() {
        QFETCH(long, id);
        const clsDestinoComando* c = fBuscaComando(id);
        QVERIFY(c);
        m_vistas.insert(c->ventana.toLower());
        const QString nombre = QString::number(id) + QLatin1Char('_') + (c->tipo == TipoComando::Generico ? c->tabla : c->ventana);
        pSinDefectos(fAbreYMira(nombre, [id] { pEjecutaOpcion(id); }));
    }

    // Every command's window, as the dispatcher opens it in the work area of a screen of 1024 x
    // 768: each visible, enabled control lies whole in the part of the main window the user sees,
    // without scrolling the work area, the window or a panel of it (only a grid's cells scroll),
    // and each visible grid shows at least five data rows.
    void alcance_data() { comandos_data(); }
    void alcance() {
        QFETCH(long, id);
        const clsAbiertas antes = fAbiertas();
        pEjecutaSinDialogos(id, antes);
        const auto cierra = qScopeGuard([&] { pCierraNuevas(antes); });
        QStringList defectos;
        int controles = 0;
        for (QMdiSubWindow* sub : fArea()->subWindowList()) {
            if (antes.hijas.contains(sub) || !sub->isVisible() || !sub->widget()) continue;
            pAsienta();
            for (QWidget* w : sub->widget()->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->isWindow() || !fEsControl(w)) continue;
                if (fVistaDesplazable(w, sub) && qobject_cast<const QAbstractItemView*>(fVistaDesplazable(w, sub))) continue;
                if (auto* vista = qobject_cast<QAbstractItemView*>(w); vista && !qobject_cast<QCalendarWidget*>(w->parentWidget())) {
                    const int fila = fAltoFila(vista);
                    if (vista->viewport()->height() < 5 * fila)
                        defectos << S("grid %1 shows %2 rows (%3 px for rows of %4)")
                                        .arg(fNombre(vista)).arg(double(vista->viewport()->height()) / fila, 0, 'f', 1)
                                        .arg(vista->viewport()->height()).arg(fila);
                }
                if (!w->isEnabled()) continue;
                ++controles;
                const QRect entero(w->mapTo(m_principal.get(), QPoint(0, 0)), w->size());
                const QRect visto = fParteVisible(w, m_principal.get());
                if (!visto.adjusted(-1, -1, 1, 1).contains(entero)) {
                    QString texto = w->property("text").toString();
                    if (auto* b = qobject_cast<QGroupBox*>(w->parentWidget()); b && texto.isEmpty()) texto = b->title();
                    defectos << S("%1 \"%2\" out of reach (%3,%4 %5x%6, seen %7x%8)")
                                    .arg(fNombre(w), fTextoVisible(texto)).arg(entero.x()).arg(entero.y())
                                    .arg(entero.width()).arg(entero.height()).arg(visto.width()).arg(visto.height());
                }
            }
        }
        if (controles == 0) QSKIP("no window in the work area");
        QVERIFY2(defectos.isEmpty(), qPrintable(defectos.join(QLatin1Char('\n'))));
    }

    // A window maximised in the work area puts its buttons in the menu bar's corners: every
    // menu of the bar is still seen in it, none pushed into the bar's overflow; restored, the
    // menus stand where they stood.
    void menusConHijaMaximizada() {
        QMenuBar* barra = m_principal->menuBar();
        QList<QAction*> menus;
        for (QAction* a : barra->actions())
            if (a->isVisible() && !a->isSeparator()) menus << a;
        QVERIFY(menus.size() > 5);
        QList<QRect> antes;
        for (QAction* a : menus) antes << barra->actionGeometry(a);
        pEjecutaOpcion(1146);
        QTest::qWait(60);
        QMdiSubWindow* sub = fArea()->activeSubWindow();
        QVERIFY(sub);
        const auto cierra = qScopeGuard([&] {
            for (QMdiSubWindow* s : fArea()->subWindowList()) s->close();
            QTest::qWait(20);
        });
        sub->showMaximized();
        QTest::qWait(30);
        pAsienta();
        QWidget* botones = barra->cornerWidget(Qt::TopRightCorner);
        QVERIFY2(botones && botones->isVisible(), "the maximised window's buttons are not in the menu bar");
        int derecha = barra->width();
        derecha = qMin(derecha, botones->geometry().left());
        int izquierda = 0;
        if (QWidget* icono = barra->cornerWidget(Qt::TopLeftCorner); icono && icono->isVisible())
            izquierda = icono->geometry().right();
        QStringList fuera;
        for (QAction* a : menus) {
            const QRect r = barra->actionGeometry(a);
            if (r.isEmpty() || r.left() < izquierda || r.right() > derecha)
                fuera << S("%1 (%2..%3 of %4..%5)").arg(fTextoVisible(a->text())).arg(r.left()).arg(r.right())
                             .arg(izquierda).arg(derecha);
        }
        QVERIFY2(fuera.isEmpty(), qPrintable(S("menus out of the bar: ") + fuera.join(S(", "))));
        sub->showNormal();
        QTest::qWait(30);
        pAsienta();
        for (int i = 0; i < menus.size(); ++i) QCOMPARE(barra->actionGeometry(menus[i]), antes[i]);
    }

    // The purchase window after its first lookup notice (a farm unit that does not exist), shown
    // by the real message dialog and answered with Return: every field keeps the size it opened with.
    void compraTrasElPrimerAviso() {
        const long id = 1250;
        clsMensajesQt reales;
        IMensajes* guion = fMensajesInstalados();
        pInstalaMensajes(&reales);
        const auto restaura = qScopeGuard([guion] { pInstalaMensajes(guion); });
        const clsAbiertas antes = fAbiertas();
        pEjecutaOpcion(id);
        QTest::qWait(60);
        const auto cierra = qScopeGuard([&] { pCierraNuevas(antes); });
        QMdiSubWindow* sub = fArea()->activeSubWindow();
        QVERIFY(sub && !antes.hijas.contains(sub));
        pAsienta();
        QHash<QLineEdit*, QRect> medidas;
        for (QLineEdit* c : sub->findChildren<QLineEdit*>())
            if (c->isVisible()) medidas.insert(c, c->geometry());
        QVERIFY(!medidas.isEmpty());
        QWidget* campo = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(campo) && sub->isAncestorOf(campo));
        int avisos = 0;
        QStringList textos;
        QTimer respuesta;  // the notice, seen and answered as the user does
        respuesta.setInterval(30);
        connect(&respuesta, &QTimer::timeout, this, [&] {
            if (QWidget* m = QApplication::activeModalWidget(); m && !antes.solas.contains(m)) {
                ++avisos;
                for (QLabel* l : m->findChildren<QLabel*>()) textos << l->text();
                QTest::keyClick(m, Qt::Key_Return);
            }
        });
        respuesta.start();
        QTest::keyClicks(campo, S("ZZ9"));
        QTest::keyClick(campo, Qt::Key_Tab);
        QTRY_VERIFY(avisos > 0);
        QVERIFY2(textos.contains(S("Código de Granja Incorrecta")), qPrintable(textos.join(QLatin1Char('|'))));
        QTest::qWait(100);
        respuesta.stop();
        pAsienta();
        QStringList cambiados;
        for (auto i = medidas.cbegin(); i != medidas.cend(); ++i)
            if (i.key()->isVisible() && i.key()->geometry().size() != i.value().size())
                cambiados << S("%1 %2x%3 -> %4x%5").arg(fNombre(i.key())).arg(i.value().width()).arg(i.value().height())
                                 .arg(i.key()->width()).arg(i.key()->height());
        QVERIFY2(cambiados.isEmpty(), qPrintable(cambiados.join(S(", "))));
    }

    // The purchase window beside its task panel: every field of the header and of the line,
    // holding a whole value of its kind (the longest guide a line holds), shows it whole.
    void compraCamposEnteros() {
        const clsAbiertas antes = fAbiertas();
        pEjecutaOpcion(1250);
        QTest::qWait(60);
        const auto cierra = qScopeGuard([&] { pCierraNuevas(antes); });
        frmAltaGranja* w = nullptr;
        for (frmAltaGranja* v : fArea()->findChildren<frmAltaGranja*>())
            if (!antes.hijas.contains(fMarcoMdi(v))) w = v;
        QVERIFY(w);
        pAsienta();
        const QList<QPair<int, QString>> valores = {
            {0, S("G001")},       {1, S("03/02/2025")},     {2, S("2025/0001")},  {3, S("0001")},
            {4, S("0001")},       {6, S("999.999,000")},    {7, S("9.999,99")},   {8, S("999.999,99")},
            {9, S("99.999,99")},  {10, S("ES041234567801")}, {11, S("15/03/2024")}, {12, S("HEMBRA")},
            {13, S("LIMU")},      {14, S("L001")},          {15, S("7801")},      {16, S("K001")},
            {17, S("120")},       {18, S("ES041234567899")}, {19, S("ES450000000001")},
            {20, S("ES45-2025-0000001A")}, {22, S("99")},    {23, S("T001")},      {24, S("RT01")}};
        QStringList cortados;
        for (const auto& [i, valor] : valores) {
            QLineEdit* campo = w->Campo[i];
            QVERIFY2(campo->isVisible(), qPrintable(QString::number(i)));
            campo->setText(valor);
            if (const QString c = usuario::fTextoCortado(campo, i); !c.isEmpty()) cortados << c;
        }
        // the names of the origin and the cause beside their codes
        for (const auto& [rotulo, nombre] : {std::pair{"origin", w->CampoLabel3}, std::pair{"cause", w->CampoLabel4}}) {
            nombre->setText(S("MERCADO CENTRAL"));
            if (nombre->width() < nombre->fontMetrics().horizontalAdvance(nombre->text()))
                cortados << S("the %1's name \"%2\": %3 px wide").arg(S(rotulo), nombre->text()).arg(nombre->width());
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        // and the window still in reach: nothing of it under the work area's edges
        const QRect marco = fMarcoMdi(w)->geometry();
        QVERIFY2(QRect(QPoint(0, 0), fArea()->viewport()->size()).contains(marco),
                 qPrintable(S("frame %1x%2 at %3,%4").arg(marco.width()).arg(marco.height()).arg(marco.x()).arg(marco.y())));
    }

    // A window that sizes and centres itself as it loads, opened by its command as the menu
    // opens it: its frame has the size it set (twips, as far as the area holds it) and is centred
    // in the work area (left = (area - width - 180) / 2, top = (area - height - 1500) / 2, in
    // twips; at the top when it does not fit), not at the area's top left where a new frame goes.
    void centradas_data() {
        QTest::addColumn<long>("id");
        QTest::addColumn<QSize>("diseno");  // width x height, twips
        QTest::newRow("1074 Aturno") << 1074L << QSize(6210, 7080);
        QTest::newRow("1116 frmCopia") << 1116L << QSize(4890, 4800);
        QTest::newRow("1211 ADatInte") << 1211L << QSize(8850, 4290);
        QTest::newRow("1157 frmPropieMadres") << 1157L << QSize(6390, 4035);
        QTest::newRow("1165 frmActualiz") << 1165L << QSize(5055, 4635);
        QTest::newRow("1053 frmConsExplota, wider than it would open") << 1053L << QSize(15200, 6630);
        QTest::newRow("1079 ABajas, taller than the area") << 1079L << QSize(13275, 9900);
    }
    void centradas() {
        QFETCH(long, id);
        QFETCH(QSize, diseno);
        const QList<QMdiSubWindow*> antes = fArea()->subWindowList();
        pEjecutaOpcion(id);
        QTest::qWait(60);
        QList<QMdiSubWindow*> nuevas;
        for (QMdiSubWindow* s : fArea()->subWindowList())
            if (!antes.contains(s) && s->isVisible()) nuevas << s;
        const auto cierra = qScopeGuard([&] {
            for (QMdiSubWindow* s : fArea()->subWindowList())
                if (!antes.contains(s)) s->close();
            QTest::qWait(20);
        });
        QCOMPARE(nuevas.size(), 1);
        pAsienta();
        const QRect g = nuevas.first()->geometry();
        const QSize area = fArea()->viewport()->size();
        const QSize propio = QSize(diseno.width() / 15, diseno.height() / 15).boundedTo(area);
        QVERIFY2(g.width() >= propio.width() && g.height() >= propio.height(),
                 qPrintable(S("frame %1x%2, its window set %3x%4").arg(g.width()).arg(g.height())
                                .arg(propio.width()).arg(propio.height())));
        const long ancho = long(area.width()) * 15;
        const long alto = qMin(gSesion().altoPrincipal, long(area.height()) * 15);
        const long w = long(g.width()) * 15, h = long(g.height()) * 15;
        const QPoint centro(int(qMax(0L, (ancho - w - 180) / 2) / 15),
                            (alto - h - 120) / 2 <= 0 ? 0 : int(qMax(0L, (alto - h - 1500) / 2) / 15));
        QVERIFY2((g.topLeft() - centro).manhattanLength() <= 2,
                 qPrintable(S("frame %1x%2 at %3,%4, centred at %5,%6 in %7x%8").arg(g.width()).arg(g.height())
                                .arg(g.x()).arg(g.y()).arg(centro.x()).arg(centro.y()).arg(area.width()).arg(area.height())));
    }

    // The farm window, which the farm list opens for a new farm.
    void fichaExplotacion() {
        m_vistas.insert(S("frmexplotacion"));
        const QStringList d = fAbreYMira(S("frmExplotacion"), [this] {
            pEjecutaOpcion(1053);
            QTest::qWait(30);
            const QList<frmConsExplota*> listas = fArea()->findChildren<frmConsExplota*>();
            QVERIFY(!listas.isEmpty());
            auto* nuevo = qobject_cast<QAbstractButton*>(listas.first()->TaskPanel->fWidgetItem(0, 1));
            QVERIFY(nuevo);
            QTest::mouseClick(nuevo, Qt::LeftButton);
            QTest::qWait(30);
            QVERIFY(listas.first()->fFicha());
        });
        pSinDefectos(d);
    }

    // The sale completion, filling the work area of a screen 768 high, shows five animals of its
    // grid without scrolling.
    void ventaCincoFilas() {
        pEjecutaOpcion(1134);
        QTest::qWait(30);
        const QList<AActuBaj*> ventanas = fArea()->findChildren<AActuBaj*>();
        QVERIFY(!ventanas.isEmpty());
        pAsienta();
        const QTableWidget* g = ventanas.first()->Grid;
        QVERIFY2(g->viewport()->height() >= 5 * g->verticalHeader()->defaultSectionSize(),
                 qPrintable(S("%1 px for rows of %2").arg(g->viewport()->height()).arg(g->verticalHeader()->defaultSectionSize())));
        for (QMdiSubWindow* sub : fArea()->subWindowList()) sub->close();
        pAsienta();
    }

    // A breed made through F5 from the entry window's breed field: the breed window comes in
    // front of the disabled entry window; saved, it closes, and the entry window is active
    // again with the new code in its breed field and the focus there.
    void razaNuevaDesdeLaEntrada() {
        pEjecutaOpcion(1250);
        QTest::qWait(30);
        const QList<clsVentanaDatos*> abiertas = fArea()->findChildren<clsVentanaDatos*>();
        clsVentanaDatos* entrada = nullptr;
        for (clsVentanaDatos* v : abiertas)
            if (v->objectName() == QLatin1String("frmAltaGranja")) entrada = v;
        QVERIFY(entrada);
        QMdiSubWindow* marcoEntrada = fMarcoMdi(entrada);
        QVERIFY(marcoEntrada);
        // the farm unit typed, then a click on the line's breed
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Granjas (Codigo, Descripcion) VALUES ('G1', 'NAVE 1')")));
        QTRY_COMPARE(QApplication::focusWidget(), entrada->Campo[0]);
        QTest::keyClicks(entrada->Campo[0], S("G1"));
        QLineEdit* raza = entrada->Campo[13];
        QTest::mouseClick(raza, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), raza);
        QTest::keyClick(raza, Qt::Key_F5);
        clsVentanaDatos* ficha = nullptr;
        for (clsVentanaDatos* v : fArea()->findChildren<clsVentanaDatos*>())
            if (v->objectName() == QLatin1String("Frazas")) ficha = v;
        QVERIFY(ficha);
        QPointer<clsVentanaDatos> vigilada(ficha);
        QVERIFY(!entrada->isEnabled());
        QTRY_COMPARE(fArea()->activeSubWindow(), fMarcoMdi(ficha));
        QCOMPARE(fArea()->subWindowList(QMdiArea::StackingOrder).last(), fMarcoMdi(ficha));
        QTRY_COMPARE(QApplication::focusWidget(), ficha->Campo[0]);
        QTest::keyClicks(ficha->Campo[0], S("R9"));
        QTest::keyClick(ficha->Campo[0], Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), S("RUBIA GALLEGA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), S("RG"));
        m_mensajes->pEncola(Boton::Si);  // "¿Conforme con los datos?"; the weights question gets No
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTRY_VERIFY2(!vigilada, qPrintable(m_mensajes->textos().join(QLatin1Char('|'))));
        QString nombre;
        QVERIFY(gConTablas().fDameValor(S("SELECT Nombre FROM Razas WHERE Codigo = 'R9'"), nombre));
        QCOMPARE(nombre, S("RUBIA GALLEGA"));
        QVERIFY(entrada->isEnabled());
        QTRY_COMPARE(fArea()->activeSubWindow(), marcoEntrada);
        QTRY_COMPARE(raza->text(), S("R9"));
        QTRY_COMPARE(QApplication::focusWidget(), raza);
        delete marcoEntrada;
    }

    // The register-book window's own Salir takes its frame with it.
    void salirDelLibro() {
        const int antes = int(fArea()->subWindowList().size());
        pEjecutaOpcion(1138);
        QTest::qWait(30);
        QCOMPARE(int(fArea()->subWindowList().size()), antes + 1);
        QPointer<QMdiSubWindow> marco = fArea()->subWindowList().last();
        QPushButton* salir = nullptr;
        for (QPushButton* b : marco->findChildren<QPushButton*>())
            if (fTextoVisible(b->text()) == QLatin1String("Salir")) salir = b;
        QVERIFY(salir);
        QTest::mouseClick(salir, Qt::LeftButton);
        QTRY_VERIFY(!marco || !marco->isVisible());
        QCOMPARE(int(fArea()->subWindowList().size()), antes);
    }

    // The record window of each master table, as F5 opens it from a field.
    void fichas_data() {
        QTest::addColumn<QString>("tabla");
        for (const auto& [tabla, ventana] : fMapaMantenimiento(true))
            if (fVentanaRegistrada(ventana)) QTest::newRow(qPrintable(tabla + QLatin1Char(' ') + ventana)) << tabla;
    }
    void fichas() {
        QFETCH(QString, tabla);
        m_vistas.insert(fVentanaDeTabla(tabla, true).toLower());
        const QStringList d = fAbreYMira(fVentanaDeTabla(tabla, true), [&tabla] {
            QString condicion;
            pAbreMantenimiento(tabla, condicion, nullptr, QString());
        });
        pSinDefectos(d);
    }

    // The dialogs the windows open as they work (a batch of a mass capture, the weights of an
    // entry line, the withdrawal list of an exit, the ear-tag picker...), each through the hook
    // its window calls, with the values a day gives them.
    void dialogos_data() {
        QTest::addColumn<int>("dialogo");
        const char* const nombres[] = {"fCapCantiRecNew", "pCapEnfer", "pCapMasivaPesos", "pMuesTratam",
                                       "pMuestraConsultaPesos", "frmEleccCrotal", "frmCapImpVenta"};
        for (int i = 0; i < int(std::size(nombres)); ++i) QTest::newRow(nombres[i]) << i;
    }
    void dialogos() {
        QFETCH(int, dialogo);
        const clsEnganches& e = gEnganches();
        const QString nombre = QString::fromLatin1(QTest::currentDataTag());
        const QStringList d = fAbreYMira(nombre, [&] {
            QString t1, t2, t3, t4, t5, t6, t7, t8, t9, t10;
            double n1 = 0, n2 = 0;
            bool ok = false;
            switch (dialogo) {
            case 0:
                QVERIFY(e.fCapCantiRecNew);
                e.fCapCantiRecNew(S("0001"), n1, t1, S("OXITETRACICLINA 20%"), t2, t3, t4, t5, t6, S("10/05/2025"), t7,
                                  t8, t9, n2, S("01/01/2025"), S("99"), t10, ok);
                break;
            case 1:
                QVERIFY(e.pCapEnfer);
                e.pCapEnfer(t1, t2, S("NEUMONÍA"), t3, t4);
                break;
            case 2:
                QVERIFY(e.pCapMasivaPesos);
                n1 = 550;
                n2 = 1.2;
                e.pCapMasivaPesos(n1, n2, ok);
                break;
            case 3:
                QVERIFY(e.pMuesTratam);
                e.pMuesTratam({{S("01/05/2025"), S("30/05/2025"), S("OXITETRACICLINA 20%"), S("ANTIBIÓTICO"),
                                S("000123")}});
                break;
            case 4:
                QVERIFY(e.pMuestraConsultaPesos);
                e.pMuestraConsultaPesos(210.5, 298.75, 540, 320);
                break;
            case 5:
                QVERIFY(e.frmEleccCrotal);
                e.frmEleccCrotal(S("0001"), t1, ok);
                break;
            case 6:
                QVERIFY(e.frmCapImpVenta);
                e.frmCapImpVenta({{S("ES060401234567"), S("000000001")}});
                break;
            }
        });
        pSinDefectos(d);
    }

    // The other registered windows (those that other windows open), each on its own as the
    // dispatcher shows a window.
    void otras_data() {
        QTest::addColumn<QString>("ventana");
        QStringList nombres = clsRegistroVentanas::fVentanas();
        nombres.sort();
        for (const QString& v : nombres)
            if (!m_vistas.contains(v)) QTest::newRow(qPrintable(v)) << v;
    }
    void otras() {
        QFETCH(QString, ventana);
        const QStringList d = fAbreYMira(ventana, [this, &ventana] {
            clsPeticionVentana p;
            p.ventana = ventana;
            p.ElCodigo = S(" WHERE CODIGO IS NULL");
            m_principal->pMuestraVentana(clsRegistroVentanas::fCrea(p), true);
        });
        pSinDefectos(d);
    }

    // Every window a command opens in the area, with the program's access keys: each letter a
    // control of it underlines, pressed with Alt where the focus is, reaches that control (its
    // shortcut, or the window's own key where the menu bar has the same letter) and never opens
    // a menu. Last: from here on the windows of this program carry their keys.
    void teclasDeLasVentanas() {
        pInstalaTeclasAcceso();
        QWidget* alcanzado = nullptr;
        pObservaTeclasVentana([&alcanzado](QWidget* w) { alcanzado = w; });
        auto restaura = qScopeGuard([] { pObservaTeclasVentana({}); });
        clsEspiaAtajos espia;  // the shortcuts Qt delivers: noted and kept from acting
        qApp->installEventFilter(&espia);
        auto quita = qScopeGuard([&espia] { qApp->removeEventFilter(&espia); });
        QStringList fallos;
        int probadas = 0;
        for (const clsDestinoComando& c : fTablaComandos()) {
            if (!fComandoDisponible(c.id) || c.tipo == TipoComando::Propio) continue;
            const clsAbiertas antes = fAbiertas();
            pEjecutaSinDialogos(c.id, antes);
            for (QMdiSubWindow* sub : fArea()->subWindowList()) {
                if (antes.hijas.contains(sub) || !sub->isVisible()) continue;
                pAsienta();
                // keys reach the active window only: the main window, as the user has it
                m_principal->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(m_principal.get()));
                fArea()->setActiveSubWindow(sub);
                for (char l : QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
                    const QChar letra = QLatin1Char(l);
                    QWidget* destino = fControlDeTecla(sub, letra);
                    if (!destino) continue;
                    QWidget* foco = QApplication::focusWidget();
                    if (!foco || !sub->isAncestorOf(foco)) {
                        sub->widget()->setFocus();
                        foco = QApplication::focusWidget();
                    }
                    if (!foco || !sub->isAncestorOf(foco)) foco = sub->widget();
                    alcanzado = nullptr;
                    espia.pOlvida();
                    QTest::keyClick(foco, Qt::Key(letra.unicode()), Qt::AltModifier);
                    QCoreApplication::processEvents();
                    QObject* llego = alcanzado ? alcanzado : espia.destino;
                    if (auto* accion = qobject_cast<QAction*>(llego); accion && accion->associatedObjects().contains(destino))
                        llego = destino;
                    const bool menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()) ||
                                      m_principal->menuBar()->activeAction();
                    if (menu) {
                        if (QWidget* p = QApplication::activePopupWidget()) p->close();
                        m_principal->menuBar()->setActiveAction(nullptr);
                    }
                    ++probadas;
                    // a disabled control keeps its letter: the key then does nothing
                    if (!destino->isEnabled() && !llego) llego = destino;
                    if (llego != destino || menu)
                        fallos << S("%1 %2: Alt+%3 of %4 \"%5\" reached %6%7")
                                      .arg(c.id)
                                      .arg(c.tipo == TipoComando::Generico ? c.tabla : c.ventana, letra,
                                           QString::fromLatin1(destino->metaObject()->className()),
                                           destino->property("text").toString(),
                                           llego ? QString::fromLatin1(llego->metaObject()->className()) + QLatin1Char(' ') +
                                                       llego->property("text").toString()
                                                 : S("nothing"),
                                           menu ? S(" and opened a menu") : QString());
                }
            }
            pCierraNuevas(antes);
        }
        QVERIFY(probadas > 100);
        for (const QString& f : std::as_const(fallos)) qWarning("%s", qPrintable(f));
        QVERIFY2(fallos.isEmpty(), qPrintable(S("%1 keys that did not reach their control (above)").arg(fallos.size())));
    }
};

// The offscreen platform is given a screen of 1024 x 768 without window frames (its own is
// 800 x 600); on a real display the display's screen is used as it is.
int main(int argc, char** argv) {
    QTemporaryDir carpeta;
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (carpeta.isValid() && (plataforma.isEmpty() || plataforma == "offscreen")) {
        QFile configuracion(carpeta.filePath(QStringLiteral("pantalla.json")));
        if (configuracion.open(QIODevice::WriteOnly)) {
            configuracion.write(QByteArrayLiteral(
                "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"Pantalla\", \"x\": 0, \"y\": 0, "
                "\"width\": 1024, \"height\": 768, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}"));
            configuracion.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuracion.fileName().toLocal8Bit());
        }
    }
    QApplication aplicacion(argc, argv);
    QTEST_DISABLE_KEYPAD_NAVIGATION
    tst_ventanas1024 prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_ventanas1024.moc"
