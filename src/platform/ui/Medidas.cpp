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
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QStyleOptionViewItem>
#include <QBoxLayout>
#include <QGridLayout>
#include <QSet>
#include <algorithm>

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
        // a window not shown yet may still go into the work area (a window sized as it loads):
        // its short fields are decided when it shows
        if (marco->isVisible()) pCabenCamposCortos(marco);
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

void pMuestraFilas(QAbstractItemView* grid, int filas) {
    if (!grid) return;
    int fila = 0, cabecera = 0;
    if (auto* t = qobject_cast<QTableView*>(grid)) {
        fila = t->verticalHeader()->defaultSectionSize();
        if (!t->horizontalHeader()->isHidden()) cabecera = t->horizontalHeader()->sizeHint().height();
    } else {
        // a list's row: a line of text as the style draws an item of the view
        QStyleOptionViewItem o;
        o.initFrom(grid);
        o.font = grid->font();
        o.fontMetrics = QFontMetrics(o.font);
        o.features = QStyleOptionViewItem::HasDisplay;
        o.text = QStringLiteral("Xy");
        o.decorationSize = grid->iconSize();
        fila = grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), grid).height();
        if (auto* a = qobject_cast<QTreeView*>(grid); a && !a->isHeaderHidden()) cabecera = a->header()->sizeHint().height();
    }
    int alto = filas * fila + cabecera + 2 * grid->frameWidth();
    if (grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) alto += grid->horizontalScrollBar()->sizeHint().height();
    grid->setMinimumHeight(qMax(grid->minimumHeight(), alto));
    if (grid->maximumHeight() < alto) grid->setMaximumHeight(alto);
}

void pCabenColumnas(QTreeView* grid) {
    if (!grid || !grid->model()) return;
    QHeaderView* cabecera = grid->header();
    if (cabecera->length() <= grid->viewport()->width()) return;
    for (int c = 0; c < cabecera->count(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const int propio = qMax(cabecera->sectionSizeHint(c), static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(c));
        if (propio < grid->columnWidth(c)) grid->setColumnWidth(c, propio);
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

void pAnchoMuestra(QLineEdit* campo, const QString& muestra) {
    if (!campo) return;
    // measured as the field lays out its own text: its frame, its text margins, the two pixels
    // each side a line edit keeps beside the text, and room for the cursor after the last
    // character
    QStyleOptionFrame opcion;
    opcion.initFrom(campo);
    opcion.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, campo) : 0;
    const QMargins t = campo->textMargins(), c = campo->contentsMargins();
    const QSize texto(campo->fontMetrics().horizontalAdvance(muestra) + 6 + t.left() + t.right() + c.left() + c.right(),
                      campo->fontMetrics().height());
    const int ancho = campo->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, texto, campo).width();
    campo->setMinimumWidth(qMax(campo->minimumWidth(), ancho));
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

void pAnchoLista(QComboBox* lista) {
    if (!lista) return;
    const QFontMetrics fm = lista->fontMetrics();
    int ancho = 0;
    for (int i = 0; i < lista->count(); ++i) {
        int w = fm.boundingRect(lista->itemText(i)).width();
        if (!lista->itemIcon(i).isNull()) w += lista->iconSize().width() + 4;
        ancho = qMax(ancho, w);
    }
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    opcion.editable = lista->isEditable();
    opcion.frame = lista->hasFrame();
    const QSize contenido(ancho, qMax(fm.height(), 14) + 2);
    lista->setMinimumWidth(lista->style()->sizeFromContents(QStyle::CT_ComboBox, &opcion, contenido, lista).width());
    // the layouts that hold it measure it now, not at their next pass: a window not shown yet
    // (sized as it loads) needs the new width in its own minimum at once
    for (QWidget* w = lista->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) w->updateGeometry();
}

namespace {
// Every size the layouts of a window keep, measured again (a window not yet shown hears of no
// change in its children by itself).
void pMideDeNuevo(QWidget* ventana) {
    for (QLayout* l : ventana->findChildren<QLayout*>()) l->invalidate();
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (w->layout()) w->updateGeometry();
    ventana->layout()->invalidate();
}

// The window of `sub` inside its work area as it is now laid out: its frame no wider than the
// area (no higher either, with `alto`), as the frame is measured when it is placed there.
bool fCabeEn(QMdiSubWindow* sub, QWidget* ventana, bool alto) {
    pMideDeNuevo(ventana);
    ventana->updateGeometry();
    if (sub->layout()) sub->layout()->invalidate();
    const QSize minimo = sub->minimumSizeHint().expandedTo(sub->minimumSize());
    const QSize zona = sub->mdiArea()->viewport()->size();
    return minimo.width() <= zona.width() && (!alto || minimo.height() <= zona.height());
}

// The pairs side by side that hold one of `campos`, by the column of the grid that holds them
// (the widest column first).
QList<QList<QBoxLayout*>> fColumnasDePares(QWidget* ventana, const QList<QLineEdit*>& campos) {
    struct clsColumna {
        QGridLayout* rejilla;
        int columna;
        int ancho;
        QList<QBoxLayout*> pares;
    };
    QList<clsColumna> columnas;
    for (QBoxLayout* par : ventana->findChildren<QBoxLayout*>(QStringLiteral("parCampos"))) {
        if (par->direction() != QBoxLayout::LeftToRight) continue;
        bool tiene = false;
        for (QLineEdit* c : campos) tiene = tiene || par->indexOf(c) >= 0;
        auto* rejilla = qobject_cast<QGridLayout*>(par->parent());
        const int i = rejilla ? rejilla->indexOf(par) : -1;
        if (!tiene || i < 0) continue;
        int fila = 0, columna = 0, filas = 0, cols = 0;
        rejilla->getItemPosition(i, &fila, &columna, &filas, &cols);
        auto it = std::find_if(columnas.begin(), columnas.end(),
                               [&](const clsColumna& c) { return c.rejilla == rejilla && c.columna == columna; });
        if (it == columnas.end()) it = columnas.insert(columnas.end(), {rejilla, columna, 0, {}});
        it->ancho = qMax(it->ancho, par->minimumSize().width());
        it->pares << par;
    }
    std::stable_sort(columnas.begin(), columnas.end(),
                     [](const clsColumna& a, const clsColumna& b) { return a.ancho > b.ancho; });
    QList<QList<QBoxLayout*>> r;
    for (const clsColumna& c : columnas) r << c.pares;
    return r;
}

// The rows of their grids that the pairs take: a pair put one over the other makes its row a
// line higher, and two such pairs in one row cost no more than one.
int fFilasDePares(const QList<QBoxLayout*>& pares) {
    QSet<QPair<QGridLayout*, int>> filas;
    for (QBoxLayout* par : pares) {
        auto* rejilla = qobject_cast<QGridLayout*>(par->parent());
        int fila = 0, columna = 0, alto = 0, ancho = 0;
        rejilla->getItemPosition(rejilla->indexOf(par), &fila, &columna, &alto, &ancho);
        filas.insert({rejilla, fila});
    }
    return int(filas.size());
}

// A window too wide for its widened fields: the pairs of fields side by side (a range's from
// and to) put one over the other in whole columns of its panel, the fewest rows made higher
// that let the window fit the room it has (high as well as wide). False, with every pair back
// side by side, when it never fits.
bool fApilaPares(QMdiSubWindow* sub, QWidget* ventana, const QList<QLineEdit*>& campos) {
    const QList<QList<QBoxLayout*>> columnas = fColumnasDePares(ventana, campos);
    const auto fPon = [](const QList<QBoxLayout*>& pares, QBoxLayout::Direction d) {
        for (QBoxLayout* par : pares) par->setDirection(d);
    };
    // the choices of columns, the cheapest first (a panel has a handful of columns of pairs;
    // beyond eight only the widest eight are tried)
    const int n = qMin(int(columnas.size()), 8);
    QList<QPair<int, int>> eleccion;  // (rows made higher, the columns as bits)
    for (int bits = 1; bits < (1 << n); ++bits) {
        QList<QBoxLayout*> pares;
        for (int c = 0; c < n; ++c)
            if (bits & (1 << c)) pares << columnas[c];
        eleccion.append({fFilasDePares(pares) * 64 + int(pares.size()), bits});
    }
    std::stable_sort(eleccion.begin(), eleccion.end());
    for (const auto& [coste, bits] : std::as_const(eleccion)) {
        QList<QBoxLayout*> pares;
        for (int c = 0; c < n; ++c)
            if (bits & (1 << c)) pares << columnas[c];
        fPon(pares, QBoxLayout::TopToBottom);
        if (fCabeEn(sub, ventana, true)) return true;
        fPon(pares, QBoxLayout::LeftToRight);
    }
    return false;
}
}  // namespace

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
        devuelve = !fCabeEn(sub, ventana, false) && !fApilaPares(sub, ventana, campos);
    }
    for (QLineEdit* campo : campos) {
        if (devuelve) campo->setMinimumWidth(campo->property("anchoCortoAntes").toInt());
        // told for the fit checks: this field may cut its value
        campo->setProperty("anchoCortoDevuelto", devuelve);
        campo->setProperty("anchoCortoAntes", QVariant());
    }
    if (devuelve) pMideDeNuevo(ventana);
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
