// The widgets standing in for the control pack: the report grid (model, groups, check column,
// colours, sorting, print), the task panel and the picture button bar.

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/ui/xpMenuSupKlimo.h"

namespace {
void pRellena(clsReportControl& g) {
    g.fAnadeColumna(QStringLiteral("Explotacion"), 1500);
    g.fAnadeColumna(QStringLiteral("Codigo"), 3000);
    g.fAnadeColumna(QStringLiteral("Peso"), 1200, false, Qt::AlignRight | Qt::AlignVCenter);
    g.fAnadeFila({QStringLiteral("02"), QStringLiteral("ES0002"), 410.5}, {QStringLiteral("02"), QStringLiteral("ES0002"), QStringLiteral("410,50")});
    g.fAnadeFila({QStringLiteral("01"), QStringLiteral("ES0003"), 9.0});
    g.fAnadeFila({QStringLiteral("02"), QStringLiteral("ES0001"), 100.0});
}
}  // namespace

class tst_controles : public QObject {
    Q_OBJECT

private slots:
    // Compact records: every kind of value reads back as written, in a column whose texts and
    // days came first and whose numbers (which need all eight bytes) only later; the records
    // after a removed one, and the ones kept when a load is discarded, stay as they were.
    void compactasCadaValor() {
        clsModeloReport m;
        m.fAnadeColumna(QStringLiteral("Valor"), 1500);
        m.pCompacta(true);
        const QVector<QVariant> valores = {QStringLiteral("ES0001"), QDate(2024, 3, 5), QString(), QStringLiteral("ES0001"),
                                           -1234.5678, 0.1, QDate(1900, 1, 1), 1e300, QVariant(), QStringLiteral("último")};
        m.pInicia();
        for (const QVariant& v : valores) m.fNuevaFilaCompacta(1).pValor(0, v);
        m.pPuebla();
        const auto lee = [&m]() {
            QVector<QVariant> r;
            for (int i = 0; i < m.fNumFilas(); ++i) r << m.fValor(i, 0);
            return r;
        };
        QCOMPARE(lee(), valores);
        QCOMPARE(m.fTexto(4, 0), QVariant(-1234.5678).toString());
        m.pBorraFila(1);
        QVector<QVariant> quedan = valores;
        quedan.remove(1);
        QCOMPARE(lee(), quedan);
        m.pInicia();
        m.fNuevaFilaCompacta(1).pValor(0, 42.25);
        m.pDescarta();
        QCOMPARE(lee(), quedan);
    }

    // A compact column stores each cell it repeats once while it holds few different ones, then
    // numbers them in two bytes, then (too many to number) holds each record's cell loose: in
    // every shape each record reads back its value, text and looks, also the record being
    // written before the next one starts, and after a record is removed, a late cell is changed
    // or a load is discarded.
    void compactasRepetidasYSueltas_data() {
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("distintos");
        QTest::newRow("pocas repetidas") << 3000 << 7;
        QTest::newRow("mas de un byte") << 3000 << 1500;
        QTest::newRow("sueltas") << 80000 << 80000;
    }
    void compactasRepetidasYSueltas() {
        QFETCH(int, filas);
        QFETCH(int, distintos);
        clsModeloReport m;
        m.fAnadeColumna(QStringLiteral("Valor"), 1500);
        m.fAnadeColumna(QStringLiteral("Corral"), 1500);
        m.pCompacta(true);
        const int formato = m.fFormato([](const QVariant& v) { return QStringLiteral("<%1>").arg(v.toString()); });
        const int negrita = m.fEstilo(clsEstiloCelda{true, QColor(), {}, QColor()});
        // record i: its value by i % distintos, of three kinds; an own text and bold every few
        const auto valor = [&](int i) -> QVariant {
            const int v = i % distintos;
            if (v % 3 == 0) return QStringLiteral("ES%1").arg(v);
            if (v % 3 == 1) return QDate(2020, 1, 1).addDays(v);
            return v * 1.25 - 1e6;
        };
        const auto texto = [&](int i) {
            const int v = i % distintos;
            if (v % 5 == 0) return QStringLiteral("T%1").arg(v);
            if (v % 3 == 2) return QStringLiteral("<%1>").arg(valor(i).toString());
            return valor(i).toString();
        };
        m.pInicia();
        for (int i = 0; i < filas; ++i) {
            const clsModeloReport::CeldasCompactas c = m.fNuevaFilaCompacta(2);
            const int v = i % distintos;
            c.pValor(0, valor(i), v % 3 == 2 ? formato : 0);
            if (v % 5 == 0) c.pTexto(0, QStringLiteral("T%1").arg(v));
            if (v % 7 == 0) c.pEstilo(0, negrita);
            c.pValor(1, QStringLiteral("C%1").arg(i / 100));
            if (i % 1000 == 999) {
                QCOMPARE(m.fValor(i, 0), valor(i));
                QCOMPARE(m.fTexto(i, 0), texto(i));
            }
        }
        m.pPuebla();
        QCOMPARE(m.fNumFilas(), filas);
        const auto compruebaDesde = [&](int primera, int desplazada) {
            for (int r = primera; r < m.fNumFilas(); ++r) {
                const int i = r + desplazada;
                if (m.fValor(r, 0) != valor(i) || m.fTexto(r, 0) != texto(i) ||
                    m.fEstiloCelda(r, 0).negrita != (i % distintos % 7 == 0) ||
                    m.fTexto(r, 1) != QStringLiteral("C%1").arg(i / 100))
                    return r;
            }
            return -1;
        };
        QCOMPARE(compruebaDesde(0, 0), -1);
        // the groups of the second column, one per hundred records
        m.pAgrupa(1);
        QCOMPARE(m.fNumGrupos(), (filas + 99) / 100);
        m.pBorraFila(0);
        QCOMPARE(compruebaDesde(0, 1), -1);
        m.pPonValor(5, 0, 0.5, QStringLiteral("medio"));
        QCOMPARE(m.fValor(5, 0), QVariant(0.5));
        QCOMPARE(m.fTexto(5, 0), QStringLiteral("medio"));
        QCOMPARE(compruebaDesde(6, 1), -1);
        m.pInicia();
        m.fNuevaFilaCompacta(2).pValor(0, 42.25);
        m.pDescarta();
        QCOMPARE(m.fNumFilas(), filas - 1);
        QCOMPARE(compruebaDesde(6, 1), -1);
    }

    void columnasYFilas() {
        clsReportControl g;
        pRellena(g);
        clsModeloReport* m = g.fModelo();
        QCOMPARE(m->columnCount(), 3);
        QCOMPARE(g.columnWidth(1), 200);  // 3000 twips
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("410,50"));  // the text shown
        QCOMPARE(m->index(0, 2).data(Qt::UserRole).toDouble(), 410.5);         // and its value
        QCOMPARE(m->index(1, 2).data().toString(), QStringLiteral("9"));
        // sorting by a column's values: numbers as numbers
        m->pOrdena(2);
        QCOMPARE(m->fFilasOrdenadas(), (QVector<int>{1, 2, 0}));
        m->pOrdena(2, Qt::DescendingOrder);
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("ES0002"));
        // coloured rows
        m->pColorFila(1, QColor(255, 0, 0), Qt::white);
        QCOMPARE(m->fIndiceDe(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
        // a check column
        const int c = g.fAnadeColumna(QStringLiteral("Marca"), 300);
        m->pColumnaCasilla(c);
        QVERIFY(m->flags(m->fIndiceDe(0, c)) & Qt::ItemIsUserCheckable);
        QCOMPARE(m->fIndiceDe(0, c).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(m->setData(m->fIndiceDe(0, c), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(m->fValor(0, c).toBool());
    }

    // A column given too narrow still shows a whole ear tag and its whole heading, for rows
    // loaded at once and rows added later; it never narrows below the width it was given.
    void anchoDeContenido() {
        clsReportControl g;
        g.fAnadeColumna(QStringLiteral("Num. Identificativo"), 750);  // 50 px
        g.fAnadeColumna(QStringLiteral("Sx"), 3000);
        const QFontMetrics fm(g.font());
        QVERIFY(g.columnWidth(0) >= QFontMetrics(g.header()->font()).horizontalAdvance(QStringLiteral("Num. Identificativo")));
        QCOMPARE(g.columnWidth(1), 200);
        g.fAnadeFila({QStringLiteral("ES012345678901"), QStringLiteral("M")});
        QVERIFY(g.columnWidth(0) > fm.horizontalAdvance(QStringLiteral("ES012345678901")));
        QCOMPARE(g.columnWidth(1), 200);
        const int antes = g.columnWidth(0);
        clsModeloReport* m = g.fModelo();
        m->pInicia();
        m->fAnadeFila({QStringLiteral("ES0123456789012345"), QStringLiteral("H")});
        m->pPuebla();
        QVERIFY(g.columnWidth(0) > fm.horizontalAdvance(QStringLiteral("ES0123456789012345")));
        QVERIFY(g.columnWidth(0) > antes);
        // grouped (on one column or two, through the grid or its model), the first column's
        // records stand in by the branch marks and a step per level: the text has room where it
        // is drawn
        for (const QVector<int>& grupos : {QVector<int>{2}, QVector<int>{1, 2}}) {
            for (const bool enModelo : {false, true}) {
                clsReportControl agrupada;
                agrupada.fAnadeColumna(QStringLiteral("Codigo"), 1500);  // 100 px
                agrupada.fAnadeColumna(QStringLiteral("Lote"), 450);
                agrupada.fAnadeColumna(QStringLiteral("IdExp"), 450);
                if (enModelo) agrupada.fModelo()->pAgrupa(grupos);
                else agrupada.pAgrupa(grupos);
                clsModeloReport* a = agrupada.fModelo();
                a->pInicia();
                a->fAnadeFila({QStringLiteral("ES0604012345678"), QStringLiteral("L1"), QStringLiteral("01")});
                a->pPuebla();
                agrupada.expandAll();
                agrupada.resize(600, 300);
                agrupada.show();
                QVERIFY(QTest::qWaitForWindowExposed(&agrupada));
                QModelIndex hoja = agrupada.model()->index(0, 0);
                while (agrupada.model()->rowCount(hoja) > 0) hoja = agrupada.model()->index(0, 0, hoja);
                QCOMPARE(hoja.data().toString(), QStringLiteral("ES0604012345678"));
                const QRect celda = agrupada.visualRect(hoja);
                const QFontMetrics fa(agrupada.font());
                QVERIFY2(agrupada.columnWidth(0) - celda.left() >= fa.horizontalAdvance(QStringLiteral("ES0604012345678")) + 6,
                         qPrintable(QStringLiteral("%1 levels%2: the text drawn from %3 in a column %4 wide needs %5")
                                        .arg(grupos.size()).arg(enModelo ? QStringLiteral(" (model)") : QString())
                                        .arg(celda.left()).arg(agrupada.columnWidth(0))
                                        .arg(fa.horizontalAdvance(QStringLiteral("ES0604012345678")))));
            }
        }
    }

    void grupos() {
        clsReportControl g;
        pRellena(g);
        clsModeloReport* m = g.fModelo();
        m->pPieGrupo([m](const QVector<int>& filas) {
            double total = 0;
            for (int f : filas) total += m->fValor(f, 2).toDouble();
            return QStringLiteral("Total: %1").arg(total);
        });
        g.pAgrupa(0);
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Explotacion: 01"));
        QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("Explotacion: 02"));
        const QModelIndex dos = m->index(1, 0);
        QCOMPARE(m->rowCount(dos), 3);  // two records and the footer
        QCOMPARE(m->index(2, 0, dos).data().toString(), QStringLiteral("Total: 510.5"));
        QCOMPARE(m->fFilaDe(m->index(0, 0, dos)), 0);
        QCOMPARE(m->fFilaDe(dos), -1);
        g.pPliegaGrupos(true);
        QVERIFY(!g.isExpanded(dos));
        g.pPliegaGrupos(false);
        QVERIFY(g.isExpanded(dos));
        // sorting inside the groups
        m->pOrdena(1);
        QCOMPARE(m->index(0, 1, m->index(1, 0)).data().toString(), QStringLiteral("ES0001"));
        g.pSeleccionaFila(2);
        QCOMPARE(g.fFilaActual(), 2);
    }

    void imprime() {
        QTemporaryDir dir;
        clsReportControl g;
        pRellena(g);
        g.mTitulo = QStringLiteral("Listado de prueba");
        for (int i = 0; i < 200; ++i) g.fAnadeFila({QStringLiteral("03"), QStringLiteral("X%1").arg(i), i});
        const QString ruta = dir.filePath(QStringLiteral("grid.pdf"));
        int paginas = 0;
        {
            QPdfWriter pdf(ruta);
            paginas = g.fPinta(pdf);
        }
        QVERIFY(paginas > 1);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {ruta, QStringLiteral("-")});
        if (!p.waitForFinished(10000) || p.exitCode() != 0) QSKIP("pdftotext not available");
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(texto.contains(QStringLiteral("Listado de prueba")));
        QVERIFY(texto.contains(QStringLiteral("410,50")));
        QVERIFY(texto.contains(QStringLiteral("X199")));
        QCOMPARE(texto.count(QStringLiteral("Explotacion")), paginas);  // the heading on every page
    }

    // A model over the rows: 100,000 of them load, sort and group (its speed: bench/bench_controles).
    void muchasFilas() {
        clsReportControl g;
        g.fAnadeColumna(QStringLiteral("Lote"), 1000);
        g.fAnadeColumna(QStringLiteral("Codigo"), 2000);
        g.fAnadeColumna(QStringLiteral("Peso"), 1000);
        clsModeloReport* m = g.fModelo();
        m->pInicia();
        for (int i = 0; i < 100000; ++i)
            m->fAnadeFila({QString::number(i % 50), QStringLiteral("ES%1").arg(i, 10, 10, QLatin1Char('0')), double(i % 977)});
        g.pRedibuja();
        m->pOrdena(2);
        g.pAgrupa(0);
        g.resize(600, 400);
        g.show();
        QCOMPARE(m->rowCount(), 50);
        m->pColorFila(99999, Qt::yellow);
    }

    // Records written in place, dropped unseen or shown; a column added later, a record taken
    // away with the colours of the ones after it.
    void cargaEnSitio() {
        clsReportControl g;
        pRellena(g);
        clsModeloReport* m = g.fModelo();
        m->pInicia();
        clsModeloReport::Celdas f = m->fNuevaFila(3);
        f.valores[1] = QStringLiteral("ES0009");
        m->pDescarta();
        QCOMPARE(m->fNumFilas(), 3);
        QCOMPARE(m->rowCount(), 3);
        m->pInicia();
        f = m->fNuevaFila(3);
        f.valores[1] = QStringLiteral("ES0004");
        f.valores[2] = 7.25;
        f.textos[2] = QStringLiteral("7,25");
        m->pPuebla();
        QCOMPARE(m->rowCount(), 4);
        QCOMPARE(m->index(3, 1).data().toString(), QStringLiteral("ES0004"));  // the value's text
        QCOMPARE(m->index(3, 2).data().toString(), QStringLiteral("7,25"));
        const int c = g.fAnadeColumna(QStringLiteral("Otra"), 500);
        QCOMPARE(m->fTexto(0, 2), QStringLiteral("410,50"));
        QCOMPARE(m->fValor(3, 2).toDouble(), 7.25);
        QVERIFY(m->fValor(3, c).isNull());
        m->pColorFila(1, Qt::red);
        m->pColorFila(2, Qt::green);
        m->pBorraFila(1);
        QCOMPARE(m->fTexto(1, 1), QStringLiteral("ES0001"));
        QCOMPARE(m->fIndiceDe(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
        QVERIFY(!m->fIndiceDe(2, 0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m->fFila(2).textos.value(1), QStringLiteral("ES0004"));
    }

    // A cell's own looks: bold, back colour and alignment over its column's and its record's,
    // kept with its record when the records or the columns change.
    void estilosCelda() {
        clsReportControl g;
        pRellena(g);
        clsModeloReport* m = g.fModelo();
        const int negrita = m->fEstilo(clsEstiloCelda{true, QColor(), Qt::AlignLeft | Qt::AlignVCenter});
        QCOMPARE(m->fEstilo(clsEstiloCelda{true, QColor(), Qt::AlignLeft | Qt::AlignVCenter}), negrita);
        m->pColorFila(2, Qt::green);
        m->pEstiloCelda(2, 2, negrita);
        m->pEstiloCelda(1, 1, clsEstiloCelda{false, Qt::yellow, {}});
        const QModelIndex i = m->fIndiceDe(2, 2);
        QVERIFY(i.data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(i.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(i.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));  // the record's
        QCOMPARE(m->fIndiceDe(2, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(!m->fIndiceDe(2, 1).data(Qt::FontRole).isValid());
        QCOMPARE(m->fIndiceDe(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        // a new column and a record added in bulk keep the cells' looks in place
        g.fAnadeColumna(QStringLiteral("Otra"), 500);
        m->pInicia();
        const clsModeloReport::Celdas f = m->fNuevaFila(4);
        f.pValor(3, QStringLiteral("X"));
        f.pEstilo(3, negrita);
        m->pPuebla();
        QVERIFY(m->fEstiloCelda(2, 2).negrita);
        QVERIFY(m->fEstiloCelda(3, 3).negrita);
        QVERIFY(!m->fEstiloCelda(3, 2).negrita);
        m->pBorraFila(0);
        QCOMPARE(m->fEstiloCelda(0, 1).fondo, QColor(Qt::yellow));
        QVERIFY(m->fEstiloCelda(1, 2).negrita);
        m->pBorraFilas();
        QVERIFY(!m->fEstiloCelda(0, 1).fondo.isValid());
    }

    void panel() {
        clsTaskPanel p;
        QSignalSpy clics(&p, &clsTaskPanel::ItemClick);
        const int g = p.fAnadeGrupo(QStringLiteral("Acciones"), QStringLiteral("Acciones a realizar"));
        QCOMPARE(p.fAnadeEnlace(g, QStringLiteral("Nuevo")), 1);
        QCOMPARE(p.fAnadeTexto(g, QStringLiteral("Detalle")), 2);
        auto* detalle = new QLabel(QStringLiteral("titulo"));
        QCOMPARE(p.fAnadeControl(g, detalle), 3);
        QCOMPARE(p.fAnadeEnlace(g, QStringLiteral("Salir")), 4);
        p.pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
        QCOMPARE(detalle->palette().color(QPalette::Window), QColor(Qt::white));
        p.pPulsa(g, 4);
        p.pPulsa(g, 2);  // a text is no link
        QCOMPARE(clics.count(), 1);
        QCOMPARE(clics[0][1].toInt(), 4);
        QCOMPARE(p.fCaptionGrupo(g), QStringLiteral("Acciones a realizar"));
    }

    // A panel lower than its groups with their spacing closes them up before it scrolls: every
    // link whole in sight, each still a line of its text high; one high enough for them keeps
    // them where they stood, and so does a panel that grows again after closing up. Only one
    // lower than even the closed-up groups scrolls.
    void panelBajo() {
        clsTaskPanel p;
        const int acciones = p.fAnadeGrupo(QStringLiteral("Acciones"), QStringLiteral("Acciones a realizar"));
        for (int i = 1; i <= 12; ++i) p.fAnadeEnlace(acciones, QStringLiteral("Enlace %1").arg(i));
        p.fAnadeTexto(acciones, QStringLiteral("Detalle"));
        const int tablas = p.fAnadeGrupo(QStringLiteral("Tablas"), QStringLiteral("Tablas Asociadas"));
        p.fAnadeEnlace(tablas, QStringLiteral("Razas"));
        p.fAnadeEnlace(tablas, QStringLiteral("Salir"));
        QList<QToolButton*> enlaces;
        for (int i = 1; i <= 12; ++i) enlaces << qobject_cast<QToolButton*>(p.fWidgetItem(acciones, i));
        for (int i = 1; i <= 2; ++i) enlaces << qobject_cast<QToolButton*>(p.fWidgetItem(tablas, i));
        auto* desplaza = p.findChild<QScrollArea*>();
        QVERIFY(desplaza);
        const auto asienta = [&](int alto) {
            p.resize(260, alto);
            for (int i = 0; i < 8; ++i) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
            }
        };
        const auto posiciones = [&] {
            QList<QRect> r;
            for (QToolButton* b : enlaces) r << QRect(b->mapTo(desplaza->viewport(), QPoint(0, 0)), b->size());
            return r;
        };
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        asienta(1200);
        const QList<QRect> holgadas = posiciones();
        const int necesita = desplaza->widget()->minimumSizeHint().height();
        QVERIFY(holgadas.last().bottom() < necesita);
        // with their spacing the links stand apart
        QVERIFY2(holgadas[1].top() - holgadas[0].bottom() > 2, qPrintable(QStringLiteral("%1 after %2")
                                                                          .arg(holgadas[1].top()).arg(holgadas[0].bottom())));
        asienta(necesita);
        QCOMPARE(desplaza->verticalScrollBar()->maximum(), 0);
        QCOMPARE(posiciones(), holgadas);
        for (int alto : {necesita - 1, necesita * 4 / 5}) {
            asienta(alto);
            QCOMPARE(desplaza->verticalScrollBar()->maximum(), 0);
            for (QToolButton* b : enlaces) {
                const QRect r(b->mapTo(desplaza->viewport(), QPoint(0, 0)), b->size());
                QVERIFY2(desplaza->viewport()->rect().contains(r),
                         qPrintable(QStringLiteral("%1 at %2..%3 of %4 in a panel %5 high").arg(b->text())
                                        .arg(r.top()).arg(r.bottom()).arg(desplaza->viewport()->height()).arg(alto)));
                QVERIFY(b->height() >= b->fontMetrics().height());
            }
        }
        asienta(necesita / 3);
        QVERIFY(desplaza->verticalScrollBar()->maximum() > 0);
        asienta(1200);
        QCOMPARE(posiciones(), holgadas);
    }

    void barraBotones() {
        xpMenuSupKlimo barra;
        QSignalSpy pulsa(&barra, &xpMenuSupKlimo::PulsaBoton);
        QSignalSpy entra(&barra, &xpMenuSupKlimo::EntraBoton);
        QSignalSpy sale(&barra, &xpMenuSupKlimo::SaleBoton);
        barra.pAnadeBoton(QIcon(), QStringLiteral("Imprimir"), 1);
        barra.pAnadeBoton(QIcon(), QStringLiteral("Salir"), 0);
        QCOMPARE(barra.fNumBotones(), 2);
        barra.fBoton(1)->click();
        QCOMPARE(pulsa.count(), 1);
        QCOMPARE(pulsa[0][0].toInt(), 1);
        QEvent dentro(QEvent::Enter), fuera(QEvent::Leave);
        QCoreApplication::sendEvent(barra.fBoton(0), &dentro);
        QCoreApplication::sendEvent(barra.fBoton(0), &fuera);
        QCOMPARE(entra.count(), 1);
        QCOMPARE(entra[0][2].toString(), QStringLiteral("Salir"));
        QCOMPARE(sale.count(), 1);
    }
};

QTEST_MAIN(tst_controles)
#include "tst_controles.moc"
