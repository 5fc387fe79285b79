// The short criteria of a query panel (a date, a year, a code) shown whole: each gets room for
// its whole value; a panel that so widened no longer fits the work area puts its pairs of
// fields one over the other, and where even that does not fit gives the fields back their
// former widths, so its captions are never cut and the window never scrolls for it.

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "framework/ui/CuerpoConsulta.h"
#include "platform/ui/Medidas.h"

class tst_anchocampos : public QObject {
    Q_OBJECT

    // A window in an MDI area of 1000 pixels with `columnas` date criteria "desde/hasta" in one
    // row, each pair under a caption.
    struct clsPrueba {
        QMainWindow principal;
        QMdiArea* area = nullptr;
        QWidget* ventana = nullptr;
        QList<QLineEdit*> campos;
        QList<QLabel*> rotulos;
        QList<int> antes;
    };

    void pMonta(clsPrueba& p, int columnas) {
        p.area = new QMdiArea(&p.principal);
        p.principal.setCentralWidget(p.area);
        p.principal.resize(1000, 600);
        p.principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.principal));
        p.ventana = new QWidget;
        auto* rejilla = new QGridLayout(p.ventana);
        for (int i = 0; i < columnas; ++i) {
            auto* desde = new QLineEdit(p.ventana);
            auto* hasta = new QLineEdit(p.ventana);
            desde->setMaxLength(10);
            hasta->setMaxLength(10);
            p.antes << desde->minimumWidth() << hasta->minimumWidth();
            pPonFiltro(rejilla, 0, 2 * i, QStringLiteral("Fecha Alta D/H.:"), desde, hasta);
            p.campos << desde << hasta;
        }
        p.rotulos = p.ventana->findChildren<QLabel*>();
        QMdiSubWindow* sub = p.area->addSubWindow(p.ventana);
        pCabenCamposCortos(p.ventana);
        sub->show();
        sub->resize(sub->sizeHint().boundedTo(p.area->viewport()->size()));
        QTest::qWait(20);
    }

private slots:
    void cabeEntero() {
        clsPrueba p;
        pMonta(p, 2);
        for (QLineEdit* c : p.campos) {
            QVERIFY2(c->width() >= fAnchoParaCaracteres(c, 10), qPrintable(QString::number(c->width())));
            c->setText(QStringLiteral("05/12/2026"));
            QVERIFY(c->fontMetrics().horizontalAdvance(c->text()) < c->contentsRect().width());
        }
    }

    // Pairs too wide side by side for the area, narrow enough one over the other: the "to" of
    // some goes under its "from", the dates keep their whole width, no field lies over another
    // and the window fits the area.
    void apiladosSiNoCaben() {
        clsPrueba p;
        pMonta(p, 5);
        QMdiSubWindow* sub = fMarcoMdi(p.ventana);
        QVERIFY(sub);
        // placed as the program places a window: whole inside the area, without scrolling
        pAjustaAlArea(sub);
        QTest::qWait(20);
        QCOMPARE(sub->widget(), p.ventana);
        QVERIFY(QRect(QPoint(0, 0), p.area->viewport()->size()).contains(sub->geometry()));
        // only the pairs the width needs go one over the other; the others stay side by side
        int apilados = 0;
        for (int i = 0; i < p.campos.size(); i += 2) {
            QLineEdit* desde = p.campos[i];
            QLineEdit* hasta = p.campos[i + 1];
            if (hasta->x() == desde->x()) {
                QVERIFY(hasta->y() >= desde->y() + desde->height());
                ++apilados;
            } else {
                QCOMPARE(hasta->y(), desde->y());
                QVERIFY(hasta->x() >= desde->x() + desde->width());
            }
        }
        QVERIFY(apilados > 0 && apilados < 5);
        for (QLineEdit* c : p.campos) {
            QVERIFY2(c->width() >= fAnchoParaCaracteres(c, 10), qPrintable(QString::number(c->width())));
            QVERIFY(!c->property("anchoCortoDevuelto").toBool());
            for (QLineEdit* otro : p.campos)
                if (otro != c) QVERIFY(!c->geometry().intersects(otro->geometry()));
        }
        for (QLabel* l : p.rotulos) QVERIFY(l->width() >= l->minimumSizeHint().width());
    }

    void demasiadosVuelvenAtras() {
        clsPrueba p;
        pMonta(p, 8);
        for (int i = 0; i < p.campos.size(); ++i) QCOMPARE(p.campos[i]->minimumWidth(), p.antes[i]);
    }

    // A window of its own (not in the work area) keeps its fields: it would grow with them.
    void ventanaPropiaSinCambio() {
        QWidget ventana;
        auto* rejilla = new QGridLayout(&ventana);
        auto* fecha = new QLineEdit(&ventana);
        fecha->setMaxLength(10);
        auto* nombre = new QLineEdit(&ventana);
        nombre->setMaxLength(40);
        const int antes = fecha->minimumWidth();
        pPonFiltro(rejilla, 0, 0, QStringLiteral("Fecha..:"), fecha, nombre);
        pCabenCamposCortos(&ventana);
        QCOMPARE(fecha->minimumWidth(), antes);
        QCOMPARE(nombre->minimumWidth(), antes);
    }
};

QTEST_MAIN(tst_anchocampos)
#include "tst_anchocampos.moc"
