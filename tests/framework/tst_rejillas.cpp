// The shared grid and actions-panel routines of the list windows.

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include "framework/ui/Formularios.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "common/Globales.h"

// Runs the grid, actions-panel, balloon and dialog-file routines on real widgets and reads the
// outcome back from those widgets. QTest calls the private slots in turn, and panelAcciones_data()
// feeds panelAcciones() one row at a time. Grids, windows and buttons are local to their slot, but
// the font settings in gConfiguracion() and the tooltip behind gToolTip() are not. The slots that
// use those two therefore tidy up before they return.
class tst_rejillas : public QObject {
    Q_OBJECT

private slots:
    // Lines of farms 02, 01, 02 whose ear tags sort third, first and second.
    void ordenaFilasGrid() {
        clsReportControl g;
        g.fAnadeColumna(QStringLiteral("Codigo"), 2000);
        g.fAnadeColumna(QStringLiteral("Explotacion"), 800);
        g.fAnadeFila({QStringLiteral("ES03"), QStringLiteral("02")});
        g.fAnadeFila({QStringLiteral("ES01"), QStringLiteral("01")});
        g.fAnadeFila({QStringLiteral("ES02"), QStringLiteral("02")});
        g.fModelo()->pOrdena(0, Qt::DescendingOrder);  // the grid's own order is cleared first
        // Column 1 is the main key and column 0 breaks ties: farm 01 puts ES01 first, then the two
        // rows of farm 02 follow as ES02 and ES03.
        pOrdenaFilasGrid(&g, 1, 0);
        clsModeloReport* m = g.fModelo();
        // -1 means that no column order is set; the descending order given above would show ES03,
        // ES02, ES01.
        QCOMPARE(m->fColumnaOrden(), -1);
        QStringList orden;
        for (int r = 0; r < m->rowCount(); ++r) orden << m->index(r, 0).data().toString();
        QCOMPARE(orden, (QStringList{"ES01", "ES02", "ES03"}));
        QCOMPARE(m->fValor(0, 1).toString(), QStringLiteral("01"));  // values rewritten as text

        clsReportControl vacia;
        vacia.fAnadeColumna(QStringLiteral("A"), 100);
        pOrdenaFilasGrid(&vacia, 0, 0);
        QCOMPARE(vacia.fModelo()->rowCount(), 0);
    }

    // The second column is the position of the exit item, which an extra item pushes from 7 to 8.
    void panelAcciones_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("salir");
        QTest::newRow("sin extra") << QString() << 7;
        QTest::newRow("con extra") << QStringLiteral("Exportar") << 8;
    }
    void panelAcciones() {
        QFETCH(QString, extra);
        QFETCH(int, salir);
        QWidget ventana;
        auto* panel = new clsTaskPanel(&ventana);
        auto* detalle = new QLabel(QStringLiteral("Título"), &ventana);
        // Neither the label nor the panel is passed to pCreaPanelAcciones, which gets only their
        // parent window, yet this same label has to end up as item 6.
        detalle->setObjectName(QStringLiteral("panelDetalle"));
        pCreaPanelAcciones(&ventana, extra);
        QCOMPARE(panel->fNumGrupos(), 1);
        QCOMPARE(panel->fCaptionGrupo(0), QStringLiteral("Acciones a realizar"));
        // Groups count from 0 but items from 1, so the number of items is also the position of the
        // last one.
        QCOMPARE(panel->fNumItems(0), salir);
        QCOMPARE(panel->fTexto(0, 1), QStringLiteral("Nuevo"));
        QCOMPARE(panel->fTexto(0, 4), QStringLiteral("Imprimir"));
        QCOMPARE(panel->fTexto(0, 5), QStringLiteral("Detales del Listado:"));
        QCOMPARE(panel->fWidgetItem(0, 6), detalle);
        QCOMPARE(panel->fTexto(0, salir), QStringLiteral("Salir"));
        // Without an extra item, position 7 already holds Salir, so this check applies to the
        // other row only.
        if (!extra.isEmpty()) QCOMPARE(panel->fTexto(0, 7), extra);
        QCOMPARE(detalle->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(207, 225, 248));
        // The spy records only signals emitted after it is created, so it has to come before the
        // press.
        QSignalSpy clics(panel, &clsTaskPanel::ItemClick);
        panel->pPulsa(0, salir);
        QCOMPARE(clics.count(), 1);
        QCOMPARE(clics[0][1].toInt(), salir);
    }

    // The balloon of the bars' buttons and the task-dialog definitions file.
    void globoYDialogos() {
        QPushButton boton(QStringLiteral("Nuevo"));
        pMuestraGlobo(&boton, QStringLiteral("Alta de animales"));
        xpKlimoToolTip& tip = gToolTip();
        QCOMPARE(tip.fControl(), &boton);
        QVERIFY(tip.fEsGlobo());
        QCOMPARE(tip.fTituloMostrado(), QStringLiteral("Klimo "));
        QCOMPARE(tip.fTextoMostrado(), QStringLiteral("Alta de animales"));
        QCOMPARE(tip.fColorFondoMostrado(), QColor(0xFF, 0xFF, 0xE1));
        // The tooltip is not local to this slot but the button is, so the balloon is ended before
        // the button is destroyed.
        tip.Terminar();

        QTemporaryDir programa;
        qputenv("PRADOMAR_HOME", programa.path().toUtf8());
        // The folder is still empty: a missing Dialogs.xml reads as an empty text.
        QCOMPARE(fLeeDialogosXml(), QString());
        QFile f(programa.filePath(QStringLiteral("Dialogs.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<Dialogos><Dialogo id=\"1\">Atención</Dialogo></Dialogos>");
        // Closing flushes the buffered bytes; without it the next read could find the file empty.
        f.close();
        QCOMPARE(fLeeDialogosXml(), QStringLiteral("<Dialogos><Dialogo id=\"1\">Atención</Dialogo></Dialogos>"));
    }

    void formateaGrid() {
        clsReportControl g;
        gConfiguracion().TamanoFuente = 0;
        pFormateaGrid(&g);
        QCOMPARE(g.font().family(), QStringLiteral("Calibri"));
        gConfiguracion().TamanoFuente = 11;
        gConfiguracion().Fuente = QStringLiteral("DejaVu Sans");
        gConfiguracion().Negrita = QStringLiteral("S");
        gConfiguracion().Cursiva = QStringLiteral("N");
        pFormateaGrid(&g);
        QCOMPARE(g.font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(g.font().pointSize(), 11);
        QVERIFY(g.font().bold());
        QVERIFY(!g.font().italic());
        // a family this machine does not have is not asked for: the grid keeps its own family,
        // with the record's size and style
        clsReportControl otra;
        gConfiguracion().Fuente = QStringLiteral("Fuente Que No Hay");
        gConfiguracion().TamanoFuente = 6;
        pFormateaGrid(&otra);
        QCOMPARE(otra.font().family(), QStringLiteral("Calibri"));
        QCOMPARE(otra.font().pointSize(), 6);
        QVERIFY(otra.font().bold());
        QCOMPARE(otra.header()->font().pointSize(), 6);
        // Grids formatted later in this process read the same record, so size, family and bold are
        // cleared again.
        gConfiguracion().TamanoFuente = 0;
        gConfiguracion().Fuente.clear();
        gConfiguracion().Negrita.clear();
    }
};

QTEST_MAIN(tst_rejillas)
#include "tst_rejillas.moc"
