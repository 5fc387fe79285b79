// The month calendar classes and the balloon tooltip class.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "framework/clsDayInfoCol.h"
#include "framework/ui/clsCalendar.h"
#include "framework/ui/xpKlimoToolTip.h"

namespace {
// Centre of cell n (0 to 41) in twips.
QPoint fCelda(const clsCalendar& c, int n) {
    return QPoint(150 + (n % 7) * (c.fAnchoCelda() + 60) + c.fAnchoCelda() / 2,
                  c.fArribaRejilla() + (n / 7) * (c.fAltoCelda() + 60) + c.fAltoCelda() / 2);
}
QStringList fSeleccion(clsCalendar& c) {
    QStringList r;
    for (const clsDayInfo& d : c.SelectedDays()) r << d.DateTime().toString(QStringLiteral("d"));
    r.sort();
    return r;
}
void pClic(clsCalendar& c, int n, bool shift = false, bool ctrl = false, int boton = 1) {
    const QPoint p = fCelda(c, n);
    c.pPulsacion(boton, shift, ctrl, p.x(), p.y());
}
}  // namespace

class tst_calendario : public QObject {
    Q_OBJECT

private slots:
    void diaYColeccion() {
        clsDayInfo d;
        d.Selected(true);
        QCOMPARE(d.BackColor(), 0x9D6058L);
        QCOMPARE(d.ForeColor(), 0xFFFFFFL);
        QCOMPARE(d.RectColor(), 0xFF0000L);
        d.Selected(false);
        QCOMPARE(d.BackColor(), 0xFFFFFFL);
        QCOMPARE(d.ForeColor(), 0L);

        clsDayInfoCol c;
        clsDayInfo* a = c.Add(QDate(2024, 3, 1), true, 1, 2, 3, true);
        QVERIFY(a);
        QCOMPARE(a->BackColor(), 0xFF0000L);  // a selected day added takes these two colours
        QCOMPARE(a->ForeColor(), 0xFFFFFFL);
        QCOMPARE(a->RectColor(), 3L);
        QVERIFY(!c.Add(QDate(2024, 3, 1), false, 0, 0, 0, false));  // key already present
        c.Add(QDate(2024, 3, 2), false, 0, 0, 0, false);
        QCOMPARE(c.Count(), 2);
        QCOMPARE(clsDayInfoCol::FormatKey(QDate(2024, 3, 2)), QStringLiteral("02/03/2024"));
        QVERIFY(c.Exists(QStringLiteral("02/03/2024")));
        QCOMPARE(c.Item(2)->DateTime(), QDate(2024, 3, 2));
        QVERIFY(!c.Item(3));
        QVERIFY(c.Remove(1));
        QCOMPARE(c.Item(1)->DateTime(), QDate(2024, 3, 2));
        c.Clear();
        QCOMPARE(c.Count(), 0);
    }

    void disposicion_data() {
        QTest::addColumn<int>("anio");
        QTest::addColumn<int>("mes");
        QTest::addColumn<int>("desplazamiento");
        QTest::newRow("empieza en lunes") << 2024 << 1 << 0;
        QTest::newRow("31 dias desde domingo") << 2023 << 10 << 6;
    }
    void disposicion() {
        QFETCH(int, anio);
        QFETCH(int, mes);
        QFETCH(int, desplazamiento);
        clsCalendar c;
        c.ShownYear(anio);
        c.ShownMonth(mes);
        QCOMPARE(c.fDesplazamiento(), desplazamiento);
        QCOMPARE(c.fAnchoCelda(), 300);
        QCOMPARE(c.fAltoCelda(), 225);
        QCOMPARE(c.fArribaRejilla(), 585);
        QCOMPARE(c.MonthDataCol().Count(), QDate(anio, mes, 1).daysInMonth());
        QCOMPARE(c.CellFromPoint(150, 585), 1);
        QCOMPARE(c.CellFromPoint(149, 585), -1);
        QCOMPARE(c.CellFromPoint(150 + 300 + 30, 600), 1);  // the gap right of a cell counts for it
        QCOMPARE(c.CellFromPoint(150 + 7 * 360, 600), -1);
        QCOMPARE(c.CellFromPoint(2600, 585 + 5 * 285 + 100), 42);
        QCOMPARE(c.CellFromPoint(150, 585 + 6 * 285), -1);
        // drawing works on any surface in twips
        QImage imagen(200, 160, QImage::Format_RGB32);
        QPainter p(&imagen);
        p.scale(1.0 / 15, 1.0 / 15);
        c.pDibuja(p);
    }

    void clics() {
        clsCalendar c;
        c.ShownYear(2023);
        c.ShownMonth(10);  // 1 October 2023 is a Sunday: day d is in cell 5 + d
        QSignalSpy eventos(&c, &clsCalendar::DateClicked);
        pClic(c, 0);  // a blank cell
        pClic(c, 40);
        pClic(c, 10, false, false, 2);  // the right button
        QCOMPARE(eventos.count(), 0);
        pClic(c, 5 + 20);
        QCOMPARE(fSeleccion(c), QStringList{"20"});
        QCOMPARE(eventos.count(), 1);
        QCOMPARE(eventos[0][0].toInt(), 26);
        QCOMPARE(eventos[0][1].toDate(), QDate(2023, 10, 20));
        QVERIFY(c.MonthDataCol().Item(QStringLiteral("20/10/2023"))->Selected());
        pClic(c, 5 + 5, true);  // Shift: the range from the 20th back to the 5th
        QCOMPARE(c.SelectedDays().Count(), 16);
        pClic(c, 5 + 7, false, true);  // Ctrl on a selected day unselects it
        QCOMPARE(c.SelectedDays().Count(), 15);
        QVERIFY(!c.SelectedDays().Exists(QStringLiteral("07/10/2023")));
        pClic(c, 5 + 28, false, true);
        QCOMPARE(c.SelectedDays().Count(), 16);
        pClic(c, 5 + 1, true, true);  // both held: nothing changes, the event is raised
        QCOMPARE(c.SelectedDays().Count(), 16);
        QCOMPARE(eventos.count(), 5);
        c.MultiSelect(false);
        pClic(c, 5 + 3, true);
        QCOMPARE(fSeleccion(c), QStringList{"3"});
        c.ShownMonth(11);  // a new month empties the selection
        QCOMPARE(c.SelectedDays().Count(), 0);
        c.SelectDay(QDate(2023, 10, 3));  // another month: ignored
        QCOMPARE(c.SelectedDays().Count(), 0);
        QVERIFY(!c.UnSelectDay(QDate(2023, 10, 3)));
        // Shift with a selection but no anchor in this month takes only the day clicked
        c.SelectDay(QDate(2023, 11, 2));
        pClic(c, 2 + 9, true);  // 1 November 2023 is a Wednesday (cell 2)
        QCOMPARE(fSeleccion(c), QStringList{"10"});
    }

    void tooltip() {
        QPushButton boton(QStringLiteral("Nuevo"));
        xpKlimoToolTip t;
        QCOMPARE(t.Duracion(), 5000L);
        t.Terminar();  // before any Iniciar: nothing
        QVERIFY(!t.fVentana());
        // a title with icon 0 is shown by Iniciar, not by a let
        t.setTitulo(QStringLiteral("Klimo "));
        t.setTexto(QStringLiteral("Alta de animales"));
        t.Iniciar(&boton);
        QVERIFY(t.fVentana());
        QVERIFY(!t.fEsGlobo());
        QCOMPARE(t.fTituloMostrado(), QStringLiteral("Klimo "));
        const QColor sistema = t.fColorFondoMostrado();
        t.setTitulo(QStringLiteral("Otro"));  // icon 0: not sent
        QCOMPARE(t.fTituloMostrado(), QStringLiteral("Klimo "));
        t.setIcono(1);
        QCOMPARE(t.fTituloMostrado(), QStringLiteral("Otro"));
        t.setTexto(QStringLiteral("Nuevo texto"));
        QCOMPARE(t.fTextoMostrado(), QStringLiteral("Nuevo texto"));
        // colours left at 0 kept the system's; a let of 0 on a live window is black
        QVERIFY(sistema.isValid());
        t.setColorFondo(0xE1FFFF);
        QCOMPARE(t.fColorFondoMostrado(), QColor(0xFF, 0xFF, 0xE1));
        t.setColorFuente(0);
        QCOMPARE(t.fColorTextoMostrado(), QColor(Qt::black));
        // style and duration wait for the next Iniciar
        t.setEstilo(1);
        t.setDuracion(800);
        QVERIFY(!t.fEsGlobo());
        QCOMPARE(t.fDuracionActiva(), 5000);
        t.Iniciar(&boton);
        QVERIFY(t.fEsGlobo());
        QCOMPARE(t.fDuracionActiva(), 800);
        t.pMuestra();
        QVERIFY(t.fVentana()->isVisible());
        t.Terminar();
        t.Terminar();
        QVERIFY(!t.fVentana());
    }
};

QTEST_MAIN(tst_calendario)
#include "tst_calendario.moc"
