#include "ConsultaRegistroPrueba.h"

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

void pRespondePeriodo(const QString& desde, const QString& hasta, bool acepta) {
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
