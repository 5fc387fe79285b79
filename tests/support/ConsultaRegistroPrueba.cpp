/*
 * Plays the user on a query window and its grid: clicks, cell texts, and answers to the dialogs
 * and popups that open. Those answers run from timers, because a modal dialog or menu holds the
 * calling code until it closes.
 */
#include "ConsultaRegistroPrueba.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

#include "UsuarioPrueba.h"
#include "framework/ui/FFechas.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"

void pAccionConsulta(clsConsultaRegistro* v, int posicion) {
    QTest::mouseClick(v->TaskPanel->fWidgetItem(0, posicion), Qt::LeftButton);
}

bool fClicFilaConsulta(clsConsultaRegistro* v, int fila, int columna) {
    return usuario::fClicEn(v->elGrid, v->elGrid->fModelo()->fIndiceDe(fila, columna));
}

QStringList fColumnaConsulta(clsConsultaRegistro* v, int columna) {
    QStringList r;
    const clsModeloReport* m = v->elGrid->fModelo();
    for (int f = 0; f < m->fNumFilas(); ++f) r << m->fTexto(f, columna);
    return r;
}

// Call it before the action that opens the dialog: the answer is only queued here and runs once,
// on a later event loop pass. If no FFechas is visible by then, nothing is answered.
void pRespondePeriodo(const QString& desde, const QString& hasta, bool acepta) {
    // Captured by value, since the function has returned by the time this runs.
    QTimer::singleShot(0, [=] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FFechas*>(w); d && d->isVisible()) {
                if (!acepta) {
                    d->reject();
                    return;
                }
                d->Campo[0]->setText(desde);
                d->Campo[1]->setText(hasta);
                d->Command1->click();
            }
    });
}

void pMenuGridConsulta(clsReportControl* grid, QString& menu, QString& entradas, QString& vista, int* paginas) {
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
        // An empty menu means the popup is still unanswered, so callers must pass it in empty.
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()); m && menu.isEmpty()) {
            menu = m->title();
            for (QAction* a : m->actions()) entradas += a->text();
            QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        } else if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            vista = d->windowTitle();
            if (auto* w = d->findChild<QPrintPreviewWidget*>(); w && paginas) *paginas = w->pageCount();
            d->reject();
        }
    });
    // Polling starts before the event is sent, as ticks can only arrive from an event loop running
    // inside sendEvent; the captured references stay valid meanwhile.
    mira.start(10);
    QWidget* rejilla = grid->viewport();
    const QPoint punto = rejilla->rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, rejilla->mapToGlobal(punto));
    QApplication::sendEvent(rejilla, &clic);
    mira.stop();
}
