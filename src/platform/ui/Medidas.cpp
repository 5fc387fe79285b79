#include "platform/ui/Medidas.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTableView>

namespace {

// The scroll area that holds a window too large for its frame's area. It stands for the window
// in the frame: the frame shows the window's title and icon, and a close of the frame is the
// window's close (which may refuse it).
class clsDesplazaVentana : public QScrollArea {
public:
    explicit clsDesplazaVentana(QWidget* ventana) {
        setObjectName(QStringLiteral("DesplazaVentana"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWindowTitle(ventana->windowTitle());
        setWindowIcon(ventana->windowIcon());
        setWidget(ventana);
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == widget()) {
            if (ev->type() == QEvent::WindowTitleChange) setWindowTitle(widget()->windowTitle());
            else if (ev->type() == QEvent::WindowIconChange) setWindowIcon(widget()->windowIcon());
        }
        return QScrollArea::eventFilter(obj, ev);
    }
    void closeEvent(QCloseEvent* ev) override {
        if (widget() && widget()->isVisible() && !widget()->close()) {
            ev->ignore();
            return;
        }
        QScrollArea::closeEvent(ev);
    }
};

// Closes its frame once the frame's window has closed itself.
class clsCierreMarco : public QObject {
public:
    explicit clsCierreMarco(QMdiSubWindow* marco) : QObject(marco), m_marco(marco) {}
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Close && m_marco) {
            QPointer<QMdiSubWindow> marco = m_marco;
            QPointer<QWidget> ventana = qobject_cast<QWidget*>(obj);
            // after the close has run: a window that refused it is still visible
            QTimer::singleShot(0, marco, [marco, ventana] {
                if (marco && marco->isVisible() && (!ventana || !ventana->isVisible())) marco->close();
            });
        }
        return false;
    }

private:
    QPointer<QMdiSubWindow> m_marco;
};

// The window an MDI frame holds (inside the scroll area when it scrolls).
QWidget* fVentanaDelMarco(QMdiSubWindow* marco) {
    QWidget* w = marco->widget();
    if (auto* d = dynamic_cast<clsDesplazaVentana*>(w)) return d->widget();
    return w;
}

}  // namespace

QMdiSubWindow* fMarcoMdi(const QWidget* ventana) {
    for (QWidget* p = ventana ? ventana->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub;
        if (p->isWindow()) return nullptr;
    }
    return nullptr;
}

void pSigueActivacion(QWidget* ventana, QPointer<QMdiSubWindow>& marco, const std::function<void()>& alActivarse) {
    QMdiSubWindow* nuevo = fMarcoMdi(ventana);
    if (!nuevo || nuevo == marco) return;
    if (marco) QObject::disconnect(marco, nullptr, ventana, nullptr);
    marco = nuevo;
    QObject::connect(nuevo, &QMdiSubWindow::windowStateChanged, ventana,
                     [alActivarse](Qt::WindowStates antes, Qt::WindowStates ahora) {
                         if (!(antes & Qt::WindowActive) && (ahora & Qt::WindowActive)) alActivarse();
                     });
    if (nuevo->windowState() & Qt::WindowActive) alActivarse();
}

void pDesplazaEnMarco(QMdiSubWindow* marco) {
    if (!marco || !marco->widget() || dynamic_cast<clsDesplazaVentana*>(marco->widget())) return;
    QWidget* ventana = marco->widget();
    const bool visible = ventana->isVisible();
    marco->setWidget(nullptr);
    marco->setWidget(new clsDesplazaVentana(ventana));
    marco->setMinimumSize(0, 0);  // the frame may now be smaller than the window
    if (visible) ventana->show();
    pCierraMarcoConVentana(marco);
}

void pCierraMarcoConVentana(QMdiSubWindow* marco) {
    if (!marco) return;
    QWidget* ventana = fVentanaDelMarco(marco);
    if (!ventana) return;
    clsCierreMarco* cierre = nullptr;
    for (QObject* o : marco->children())
        if ((cierre = dynamic_cast<clsCierreMarco*>(o))) break;
    if (!cierre) cierre = new clsCierreMarco(marco);
    ventana->removeEventFilter(cierre);
    ventana->installEventFilter(cierre);
}

void pAjustaAlArea(QWidget* marco) {
    if (!marco) return;
    QRect zona;
    auto* sub = qobject_cast<QMdiSubWindow*>(marco);
    if (sub && sub->mdiArea()) {
        if (sub->isMaximized() || sub->isMinimized()) return;
        zona = QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size());
        pCierraMarcoConVentana(sub);
        // short fields widened only where the window still fits, before it is measured
        if (sub->widget() && !qobject_cast<QScrollArea*>(sub->widget())) pCabenCamposCortos(sub->widget());
        // a design larger than the area scrolls inside its frame rather than past the area
        const QSize minimo = sub->minimumSizeHint().expandedTo(sub->minimumSize());
        if (!zona.isEmpty() && (minimo.width() > zona.width() || minimo.height() > zona.height()))
            pDesplazaEnMarco(sub);
    } else if (marco->isWindow()) {
        QScreen* pantalla = marco->screen() ? marco->screen() : QGuiApplication::primaryScreen();
        if (!pantalla) return;
        zona = pantalla->availableGeometry();
        pCabenCamposCortos(marco);
    } else {
        return;
    }
    if (zona.width() <= 0 || zona.height() <= 0) return;
    // a window of its own keeps its title bar and borders inside the screen too (known once a
    // window manager has framed it; nothing before)
    QSize borde(0, 0);
    if (!sub && marco->isWindow() && marco->isVisible())
        borde = (marco->frameGeometry().size() - marco->size()).expandedTo(QSize(0, 0));
    const QSize minimo = marco->minimumSizeHint().expandedTo(marco->minimumSize());
    QSize tam = marco->size().boundedTo(zona.size() - borde).expandedTo(minimo);
    if (tam != marco->size()) marco->resize(tam);
    QPoint p = marco->pos();
    if (p.x() + tam.width() + borde.width() > zona.right() + 1) p.setX(zona.right() + 1 - tam.width() - borde.width());
    if (p.y() + tam.height() + borde.height() > zona.bottom() + 1) p.setY(zona.bottom() + 1 - tam.height() - borde.height());
    p.setX(qMax(p.x(), zona.left()));
    p.setY(qMax(p.y(), zona.top()));
    if (p != marco->pos()) marco->move(p);
}

void pMosaicoHorizontal(QMdiArea* area) {
    if (!area) return;
    QList<QMdiSubWindow*> ventanas;
    for (QMdiSubWindow* s : area->subWindowList(QMdiArea::CreationOrder))
        if (s->isVisible() && !s->isMinimized()) ventanas << s;
    const int n = int(ventanas.size());
    const QSize zona = area->viewport()->size();
    if (n == 0 || zona.isEmpty()) return;
    // as many columns as the whole square root, the later columns taking the windows left over
    int columnas = 1;
    while ((columnas + 1) * (columnas + 1) <= n) ++columnas;
    int i = 0;
    for (int c = 0; c < columnas; ++c) {
        const int filas = n / columnas + (c >= columnas - n % columnas ? 1 : 0);
        const int x = zona.width() * c / columnas, ancho = zona.width() * (c + 1) / columnas - x;
        for (int f = 0; f < filas; ++f, ++i) {
            QMdiSubWindow* s = ventanas[i];
            if (s->isMaximized()) s->showNormal();
            const int y = zona.height() * f / filas;
            s->setGeometry(x, y, ancho, zona.height() * (f + 1) / filas - y);
        }
    }
}

void pAjustaColumnas(QTableView* grid, const QVector<int>& minimos, int maximo) {
    if (!grid || !grid->model()) return;
    QHeaderView* cabecera = grid->horizontalHeader();
    grid->setTextElideMode(Qt::ElideRight);
    cabecera->setResizeContentsPrecision(200);
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        int ancho = qMax(cabecera->sectionSizeHint(c), static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(c)) + 6;
        ancho = qMin(ancho, maximo);
        ancho = qMax(ancho, minimos.value(c, 0));
        grid->setColumnWidth(c, ancho);
    }
}

namespace {
int fAnchoTexto(const QLineEdit* campo, const QString& muestra, int holgura) {
    QStyleOptionFrame opcion;
    opcion.initFrom(campo);
    const QSize texto(campo->fontMetrics().horizontalAdvance(muestra), campo->fontMetrics().height());
    return campo->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, texto, campo).width() + holgura;
}
}  // namespace

void pAnchoCrotal(QLineEdit* campo) {
    if (!campo) return;
    campo->setProperty("crotal", true);
    campo->setMinimumWidth(qMax(campo->minimumWidth(), fAnchoTexto(campo, QStringLiteral("ES01234567890123"), 4)));
}

int fAnchoParaCaracteres(const QLineEdit* campo, int caracteres) {
    // ten characters are a date in these windows: its two slashes are narrower than digits
    if (caracteres == 10) return fAnchoTexto(campo, QStringLiteral("00/00/0000"), 1);
    return fAnchoTexto(campo, QString(caracteres, QLatin1Char('0')), 1);
}

void pAnchoCorto(QLineEdit* campo) {
    if (!campo) return;
    const int largo = campo->maxLength();
    if (largo < 1 || largo > 12) return;
    const int ancho = fAnchoParaCaracteres(campo, largo);
    if (campo->minimumWidth() >= ancho) return;
    campo->setProperty("anchoCortoAntes", campo->minimumWidth());
    campo->setMinimumWidth(ancho);
}

void pCabenCamposCortos(QWidget* ventana) {
    if (!ventana || !ventana->layout()) return;
    QList<QLineEdit*> campos;
    for (QLineEdit* campo : ventana->findChildren<QLineEdit*>())
        if (campo->property("anchoCortoAntes").isValid()) campos << campo;
    if (campos.isEmpty()) return;
    // only a child window of the work area keeps them: its frame keeps the size it is given,
    // where a window of its own would grow with its fields
    QMdiSubWindow* sub = fMarcoMdi(ventana);
    bool devuelve = !sub || !sub->mdiArea();
    if (!devuelve) {
        const int sitio = sub->mdiArea()->viewport()->width() -
                          2 * sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        ventana->layout()->invalidate();
        devuelve = ventana->layout()->minimumSize().width() > sitio;
    }
    for (QLineEdit* campo : campos) {
        if (devuelve) campo->setMinimumWidth(campo->property("anchoCortoAntes").toInt());
        // told for the fit checks: this field may cut its value
        campo->setProperty("anchoCortoDevuelto", devuelve);
        campo->setProperty("anchoCortoAntes", QVariant());
        if (!devuelve) continue;
        // the sizes the layouts keep, from the field up to the window, measured again (a
        // window not yet shown hears of no change in its children by itself)
        for (QWidget* w = campo; w; w = w->parentWidget()) {
            w->updateGeometry();
            if (w->layout()) w->layout()->invalidate();
            if (w == ventana) break;
        }
    }
}

void pCabeTexto(QAbstractButton* boton) {
    if (!boton) return;
    QString texto = boton->text();
    if (texto.isEmpty()) return;
    const QString limpio = QString(texto).remove(QLatin1Char('&'));
    const int margen = boton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, boton) * 2 + 4;
    const int icono = boton->icon().isNull() ? 0 : boton->iconSize().width() + 4;
    if (boton->fontMetrics().horizontalAdvance(limpio) + icono + margen <= boton->width()) return;
    if (!boton->icon().isNull()) {
        const QKeySequence tecla = QKeySequence::mnemonic(texto);
        boton->setText(QString());
        if (!tecla.isEmpty()) boton->setShortcut(tecla);
        if (boton->toolTip().isEmpty()) boton->setToolTip(limpio);
        boton->setAccessibleName(limpio);
        return;
    }
    boton->resize(qMax(boton->width(), boton->sizeHint().width()), boton->height());
}
