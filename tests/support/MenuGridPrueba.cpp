/*
 * Sends a context-menu event to the grid and lets a timer act as the user on whatever that event
 * opens.
 */
#include "MenuGridPrueba.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTimer>

#include "platform/ui/clsReportControl.h"

void pMenuGridConsulta(clsReportControl* grid, QString& menu, QString& entradas, QString& vista, int* paginas) {
    // The timer must start before the event is sent and stops once sendEvent returns, so only what
    // opens during that call is handled.
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
        // menu doubles as the mark that the pop-up was dealt with, so it must come in empty.
        // entradas is appended to, without separators.
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()); m && menu.isEmpty()) {
            menu = m->title();
            for (QAction* a : m->actions()) entradas += a->text();
            QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        } else if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            vista = d->windowTitle();
            if (auto* w = d->findChild<QPrintPreviewWidget*>(); w && paginas) *paginas = w->pageCount();
            // Closing the preview lets the call that opened it go on.
            d->reject();
        }
    });
    mira.start(10);
    QWidget* rejilla = grid->viewport();
    const QPoint punto = rejilla->rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, rejilla->mapToGlobal(punto));
    QApplication::sendEvent(rejilla, &clic);
    mira.stop();
}
