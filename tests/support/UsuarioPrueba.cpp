/*
 * Turns a user's typing and clicking into QTest events. Keys go to whatever widget has the focus,
 * which fFoco reads after running pending events, while clicks go to a given widget or to the
 * point where a view draws an item. The combo functions drive the popup list and take its closing
 * as the sign that the choice was made. Events posted by one step are handled before the next
 * reads the focus.
 */
#include "UsuarioPrueba.h"

#include <QLineEdit>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include "common/Globales.h"

namespace usuario {

// What the program posted before a key or a click comes first, as with the real input queue.
static void pAlDia() { QCoreApplication::processEvents(); }

QWidget* fFoco() {
    pAlDia();
    return QApplication::focusWidget();
}

void pTeclea(const QString& texto) {
    pAlDia();
    QWidget* w = fFoco();
    if (!w) {
        QTest::qFail("no widget has the focus to type into", __FILE__, __LINE__);
        return;
    }
    // each key goes where the focus is at that moment, as a keyboard sends it
    for (const QChar c : texto) {
        pAlDia();
        QWidget* aqui = fFoco();
        if (!aqui) return;
        QTest::keyClicks(aqui, QString(c));
    }
}

void pTecleaCampos(const QStringList& textos) {
    for (const QString& t : textos) {
        // An empty text types nothing, yet pTeclea still fails the test when no widget has the
        // focus.
        pTeclea(t);
        pTecla(Qt::Key_Tab);
    }
}

void pTecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
    pAlDia();
    QWidget* w = fFoco();
    if (!w) {
        QTest::qFail("no widget has the focus for the key", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(w, tecla, modificadores);
}

void pClic(QWidget* w) {
    pAlDia();
    if (!w) return;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void pRueda(QWidget* w, int muescas) {
    pAlDia();
    if (!w) return;
    const QPointF centro = QPointF(w->rect().center());
    // Qt counts a usual wheel notch as 120 in the vertical angle: 2 notches send 240, and -1 sends
    // -120, towards the user.
    QWheelEvent e(centro, QPointF(w->mapToGlobal(w->rect().center())), QPoint(), QPoint(0, 120 * muescas), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    pAlDia();
}

bool fEligeConTeclas(QComboBox* combo, int indice) {
    if (!combo || indice < 0 || indice >= combo->count()) return false;
    QWidget* foco = fFoco();
    // In an editable combo the focus is in its inner line edit, so a focused descendant counts as
    // the combo.
    if (foco != combo && !(foco && combo->isAncestorOf(foco))) return false;
    QTest::keyClick(foco, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* lista = combo->view();
    if (!QTest::qWaitFor([&] { return lista->isVisible(); })) return false;
    // the platform activates the list's window after showing it: not later, once it is closed
    (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == lista->window(); }, 1000);
    // Moves one row per key: from row 1 to item 3 takes two Downs. With no current row the index
    // is -1, so it begins with Down. The step limit ends the loop when the arrows cannot land on
    // the row, and the check after it then returns false.
    for (int paso = 0; paso <= combo->count() && lista->currentIndex().row() != indice; ++paso)
        QTest::keyClick(lista, lista->currentIndex().row() < indice ? Qt::Key_Down : Qt::Key_Up);
    if (lista->currentIndex().row() != indice) return false;
    QTest::keyClick(lista, Qt::Key_Return);
    return QTest::qWaitFor([&] { return !lista->isVisible(); });
}

bool fEligeConRaton(QComboBox* combo, int indice) {
    if (!combo || indice < 0 || indice >= combo->count()) return false;
    combo->showPopup();
    QAbstractItemView* lista = combo->view();
    if (!QTest::qWaitFor([&] { return lista->isVisible(); })) return false;
    // the list ignores a release that comes as fast as a double click after it opened
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The combo may show one column of a larger model under a root of its own, so the index is
    // built from both.
    const QModelIndex i = lista->model()->index(indice, combo->modelColumn(), lista->rootIndex());
    lista->scrollTo(i);
    // visualRect answers in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the view.
    const QPoint p = lista->visualRect(i).center();
    QTest::mouseMove(lista->viewport(), p);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    return QTest::qWaitFor([&] { return !lista->isVisible(); });
}

namespace {
// Scrolls first, because an item outside the visible area has no point to click. (-1, -1) stands
// for an item that cannot be reached; callers test only that x is negative.
QPoint fPuntoDe(QAbstractItemView* vista, const QModelIndex& indice) {
    if (!vista || !indice.isValid()) return QPoint(-1, -1);
    vista->scrollTo(indice);
    const QRect r = vista->visualRect(indice);
    return r.isValid() && vista->viewport()->rect().intersects(r) ? r.center() : QPoint(-1, -1);
}
}  // namespace

bool fClicEn(QAbstractItemView* vista, const QModelIndex& indice) {
    const QPoint p = fPuntoDe(vista, indice);
    if (p.x() < 0) return false;
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    return true;
}

bool fDobleClicEn(QAbstractItemView* vista, const QModelIndex& indice) {
    const QPoint p = fPuntoDe(vista, indice);
    if (p.x() < 0) return false;
    // the widget form of a double click is the second press alone
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    return true;
}

bool fClicCasilla(QAbstractItemView* vista, const QModelIndex& indice) {
    if (!vista || !indice.isValid()) return false;
    vista->scrollTo(indice);
    QStyleOptionViewItem opcion;
    opcion.initFrom(vista->viewport());
    opcion.rect = vista->visualRect(indice);
    // Without this feature flag the style reserves no room for a tick box and gives no rectangle
    // to click.
    opcion.features = QStyleOptionViewItem::HasCheckIndicator;
    opcion.checkState = static_cast<Qt::CheckState>(indice.data(Qt::CheckStateRole).toInt());
    const QRect casilla = vista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, vista);
    if (!casilla.isValid()) return false;
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, casilla.center());
    return true;
}

// The cell must hold an item before its index is used; the two-argument call then picks the view
// overload.
bool fClicCasilla(QTableWidget* grid, int fila, int columna) {
    return grid && grid->item(fila, columna) && fClicCasilla(grid, grid->model()->index(fila, columna));
}

// The old value is kept in the initializer list, before the body overwrites it, and the destructor
// puts it back, so nested objects restore in reverse order.
clsTeclaFinal::clsTeclaFinal() : m_antes(gConfiguracion().Teclas(1)) { gConfiguracion().Teclas(1) = 115; }
clsTeclaFinal::~clsTeclaFinal() { gConfiguracion().Teclas(1) = static_cast<qint16>(m_antes); }

QString fTextoCortado(const QLineEdit* campo, int indice) {
    // Adds 8 px to the measured text: one of 92 px needs 100, so a field 99 px wide is reported.
    const int ancho = campo->fontMetrics().horizontalAdvance(campo->text()) + 8;
    if (campo->width() >= ancho) return {};
    return QStringLiteral("field %1 \"%2\": %3 px wide for %4").arg(indice).arg(campo->text()).arg(campo->width()).arg(ancho);
}

}  // namespace usuario
