/*
 * Lets the user pick a date and hands it back as text in gValorAyuda. The constructor takes its
 * starting date from gParametrosAyuda and then empties it, so that text must be written again
 * before each dialog is made. gEstadoAyuda goes to 0 on showing and to 2 on a pick, which tells a
 * choice from a plain close.
 */
#include "framework/ui/GCalenda.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPointer>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "common/Globales.h"
#include "framework/ui/CabezaVentana.h"

GCalenda::GCalenda(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GCalenda"));
    setWindowTitle(QStringLiteral("Calendario"));
    ElCalen = fNombrado<QCalendarWidget>("ElCalen", this);
    ElCalen->setFirstDayOfWeek(Qt::Monday);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(ElCalen);
    const tConfiguracion& c = gConfiguracion();
    QPalette p = ElCalen->palette();
    p.setColor(QPalette::Base, QColor::fromRgb(fColorRGB(c.ColorFondo)));
    p.setColor(QPalette::Highlight, QColor::fromRgb(fColorRGB(c.ColorResalte)));
    p.setColor(QPalette::Text, QColor::fromRgb(fColorRGB(c.ColorTextoEtiqueta)));
    ElCalen->setPalette(p);
    QDate fecha;
    // mid(8) skips the 8 letters of "CALENDAR" and leaves the date behind them; a text that cannot
    // be completed to a date starts the calendar on today.
    if (!fCompletaFecha(gParametrosAyuda.mid(8), fecha)) fecha = QDate::currentDate();
    gParametrosAyuda.clear();
    ElCalen->setSelectedDate(fecha);
    move(fPixeles(100), fPixeles(100));
    connect(ElCalen, &QCalendarWidget::clicked, this, &GCalenda::pElige);
    connect(ElCalen, &QCalendarWidget::activated, this, &GCalenda::pElige);
}

void GCalenda::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    unsetCursor();
    gEstadoAyuda = 0;
    ElCalen->setFocus(Qt::OtherFocusReason);
}

void GCalenda::pElige() {
    gValorAyuda = ElCalen->selectedDate().toString(QStringLiteral("dd/MM/yyyy"));
    gEstadoAyuda = 2;
    accept();
}

void pAbreCalendario(QWidget* padre, QLineEdit* destino) {
    gParametrosAyuda = QStringLiteral("CALENDAR") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    auto* calendario = new GCalenda(padre);
    calendario->setObjectName(QStringLiteral("Calendario"));
    // The dialog deletes itself on closing, since no pointer to it is kept once this function
    // returns.
    calendario->setAttribute(Qt::WA_DeleteOnClose);
    // The x set by the constructor stays; the y becomes 5000 twips below the top of the parent's
    // window.
    if (QWidget* principal = padre->window()) calendario->move(calendario->x(), principal->y() + fPixeles(5000));
    // The field may be destroyed while the calendar is open; the QPointer is then null and the
    // pick is dropped.
    QPointer<QLineEdit> campo(destino);
    QObject::connect(calendario, &QDialog::accepted, padre, [campo] {
        if (!campo) return;
        campo->setText(gValorAyuda);
        campo->activateWindow();
        campo->setFocus(Qt::OtherFocusReason);
    });
    calendario->open();
}
