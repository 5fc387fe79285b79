// The viewer window "Visor de Listados" driven offscreen: pages and navigation of the
// preview, the design tab (only with DisenoInformes "S", loaded once), a changed template
// laid out again, "Guardar cambios" into the program folder, and the exports.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "clsMensajesGuion.h"
#include "platform/clsConexionBD.h"
#include "reports/clsInformePreparado.h"
#include "reports/ui/clsPresentacionInformesQt.h"
#include "reports/ui/clsVistaPaginas.h"
#include "reports/ui/frmCRViwer.h"
#include "common/Globales.h"

namespace {

const char* kPlantilla = R"(<informe nombre="LVisor">
  <tabla nombre="Lineas"/>
  <orden campo="{Lineas.N}"/>
  <banda tipo="cabeceraPagina" alto="10"><texto x="0" y="0" ancho="100" alto="5">CABECERA VISOR</texto></banda>
  <banda tipo="detalle" alto="50"><campo x="0" y="0" ancho="40" alto="5" ref="{Lineas.N}"/></banda>
</informe>)";

}  // namespace

class tst_visor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void vistaPreviaYNavegacion();
    void muchasPaginas();
    void dentroDeLaPantalla();
    void zoomAlAbrir_data();
    void zoomAlAbrir();
    void disenoSoloConPermiso();
    void disenoCambiaYGuarda();
    void exporta();
    void presentacionQt();

private:
    std::shared_ptr<clsInformePreparado> fInforme(const QString& tabla = QStringLiteral("Lineas"));
    QTemporaryDir m_dir;
    clsConexionBD m_con;
};

void tst_visor::initTestCase() {
    QVERIFY(m_dir.isValid());
    qputenv("PRADOMAR_HOME", m_dir.filePath(QStringLiteral("programa")).toUtf8());
    QVERIFY(m_con.fCreaBD(m_dir.filePath(QStringLiteral("datos.db"))));
    QVERIFY(m_con.fEjecuta(QStringLiteral("CREATE TABLE Lineas (N INTEGER)")));
    for (int i = 1; i <= 12; ++i) QVERIFY(m_con.fEjecuta(QStringLiteral("INSERT INTO Lineas VALUES (?)"), {i}));
    QVERIFY(m_con.fEjecuta(QStringLiteral("CREATE TABLE Largas (N INTEGER)")));
    QVERIFY(m_con.fEjecuta(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 1000) "
                                          "INSERT INTO Largas SELECT n FROM s")));
}

// A long listing: the view paints the pages in sight only and keeps a few; the page shown is
// the one asked for, with its own lines.
void tst_visor::muchasPaginas() {
    frmCRViwer w;
    w.CRREport = fInforme(QStringLiteral("Largas"));
    QVERIFY(w.CRREport);
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.CRViwer1->pageCount(), 200);
    for (int pagina : {150, 151, 2, 200, 37}) {
        w.CRViwer1->setCurrentPage(pagina);
        QCOMPARE(w.CRViwer1->currentPage(), pagina);
        const QImage vista = w.CRViwer1->viewport()->grab().toImage();
        QVERIFY(w.CRViwer1->fPaginasPintadas() >= 1);
        QVERIFY(w.CRViwer1->fPaginasPintadas() <= 6);
        // the page's first line is drawn: dark pixels on the white page
        int oscuros = 0;
        for (int y = 0; y < vista.height(); ++y)
            for (int x = 0; x < vista.width(); ++x)
                if (qGray(vista.pixel(x, y)) < 60) ++oscuros;
        QVERIFY2(oscuros > 20, qPrintable(QString::number(oscuros)));
        QCOMPARE(w.lblPagina->text().trimmed(), QStringLiteral("Página %1 de 200").arg(pagina));
    }
    QCOMPARE(w.CRREport->documento.fTextoPaginas().at(36).section(QLatin1Char('\n'), 1, 1), QStringLiteral("181"));
}

// The viewer opens inside the screen whatever its size (the offscreen screen is smaller than
// the viewer's own size), so no page is cut at its right or foot; placed near the screen's edge
// it is brought back in; the page fits the window's width with nothing to scroll sideways.
void tst_visor::dentroDeLaPantalla() {
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint& donde : {QPoint(0, 0), QPoint(zona.right() - 50, zona.bottom() - 50)}) {
        frmCRViwer w;
        w.CRREport = fInforme();
        QVERIFY(w.CRREport);
        w.move(donde);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(20);
        QVERIFY2(zona.contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())
                                .arg(zona.width()).arg(zona.height())));
        QCOMPARE(w.fVistaPaginas()->horizontalScrollBar()->maximum(), 0);
    }
}

// The viewer opens at 100 %; a page wider than the window (an A4 across, the register book's
// sheet) opens as wide as the window, with nothing cut at the right.
void tst_visor::zoomAlAbrir_data() {
    QTest::addColumn<QSizeF>("pagina");  // mm
    QTest::addColumn<bool>("apaisado");
    QTest::addColumn<bool>("cien");
    QTest::newRow("estrecha al cien") << QSizeF(100, 150) << false << true;
    QTest::newRow("A4 vertical mas ancha") << QSizeF(210, 297) << false << false;
    QTest::newRow("A4 apaisada") << QSizeF(297, 210) << true << false;  // as a document across has it
}
void tst_visor::zoomAlAbrir() {
    QFETCH(QSizeF, pagina);
    QFETCH(bool, apaisado);
    QFETCH(bool, cien);
    frmCRViwer w;
    w.CRREport = fInforme();
    QVERIFY(w.CRREport);
    w.CRREport->documento.tamanoPagina = pagina;
    w.CRREport->documento.apaisado = apaisado;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(20);
    QAbstractScrollArea* vista = w.fVistaPaginas();
    QCOMPARE(vista->horizontalScrollBar()->maximum(), 0);
    // the page is drawn in its document's shape: across for a sheet across
    QCOMPARE(w.CRViwer1->fTamanoPaginaMm(), pagina);
    if (cien) QCOMPARE(w.CRViwer1->zoomFactor(), 1.0);
    else QVERIFY(w.CRViwer1->zoomFactor() < 1.0);
}

std::shared_ptr<clsInformePreparado> tst_visor::fInforme(const QString& tabla) {
    auto inf = std::make_shared<clsInformePreparado>();
    auto p = std::make_shared<clsPlantillaInforme>();
    QString error;
    if (!p->fCarga(QString::fromUtf8(kPlantilla).replace(QStringLiteral("Lineas"), tabla), error)) return nullptr;
    inf->nombre = QStringLiteral("LVisor");
    inf->motor.plantilla = p;
    inf->motor.fConexion = [this](const clsTablaInforme&, QString&) { return &m_con; };
    if (!inf->fGenera(error)) return nullptr;
    return inf;
}

void tst_visor::vistaPreviaYNavegacion() {
    frmCRViwer w;
    w.CRREport = fInforme();
    QVERIFY(w.CRREport);
    w.mNameRpt = QStringLiteral("C:\\Programa\\LVisor.RPT");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Visor de Listados"));
    QCOMPARE(w.TabControl1->tabText(0), QStringLiteral("Vista Previa"));
    QCOMPARE(w.TabControl1->tabText(1), QStringLiteral("Vista Diseño"));
    QCOMPARE(w.TabControl1->currentIndex(), 0);
    // Body 297 - 20 - 10 = 267 mm: five details of 50 mm a page, 12 lines: 3 pages.
    QCOMPARE(w.CRViwer1->pageCount(), 3);
    // it opens on page 1, at its top, as wide as the window; it stays there when the window
    // is maximised after it is shown
    QCOMPARE(w.CRViwer1->zoomMode(), clsVistaPaginas::CienOAncho);
    QCOMPARE(w.CRViwer1->currentPage(), 1);
    w.resize(900, 700);
    QTest::qWait(50);
    QAbstractScrollArea* vista = w.fVistaPaginas();
    QVERIFY(vista);
    QVERIFY(vista->verticalScrollBar()->maximum() > 0);
    QTRY_COMPARE(vista->verticalScrollBar()->value(), vista->verticalScrollBar()->minimum());
    QCOMPARE(w.lblPagina->text().trimmed(), QStringLiteral("Página 1 de 3"));
    QTest::keyClick(w.CRViwer1, Qt::Key_PageDown);
    w.CRViwer1->setCurrentPage(3);
    QCOMPARE(w.CRViwer1->currentPage(), 3);
}

void tst_visor::disenoSoloConPermiso() {
    gConfiguracion().DisenoInformes = QStringLiteral("N");
    frmCRViwer w;
    w.CRREport = fInforme();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.TabControl1->setCurrentIndex(1);
    QVERIFY(w.CRDesignerCtrl111->toPlainText().isEmpty());
    QVERIFY(!w.cmbGuardar->isEnabled());
    QVERIFY(!w.fDisenoCargado());
    QVERIFY(!w.fGuarda(QStringLiteral("LNada")));
}

void tst_visor::disenoCambiaYGuarda() {
    gConfiguracion().DisenoInformes = QStringLiteral("S");
    clsMensajesGuion msg;
    frmCRViwer w;
    w.CRREport = fInforme();
    w.mNameRpt = QStringLiteral("C:\\Programa\\LVisor.RPT");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.TabControl1->setCurrentIndex(1);
    QVERIFY(w.fDisenoCargado());
    QVERIFY(w.CRDesignerCtrl111->toPlainText().contains(QStringLiteral("CABECERA VISOR")));
    QCOMPARE(w.lblNombre->text(), QStringLiteral("Nombre del Listado...: C:\\Programa\\LVisor.RPT"));
    // Back and forth: loaded once, so the user's edits stay.
    QString xml = w.CRDesignerCtrl111->toPlainText();
    xml.replace(QStringLiteral("CABECERA VISOR"), QStringLiteral("CABECERA CAMBIADA"));
    xml.replace(QStringLiteral("alto=\"50\""), QStringLiteral("alto=\"100\""));
    w.CRDesignerCtrl111->setPlainText(xml);
    w.TabControl1->setCurrentIndex(0);
    QCOMPARE(w.CRViwer1->pageCount(), 6);  // two details a page now
    QVERIFY(w.CRREport->documento.fTextoPaginas().first().startsWith(QStringLiteral("CABECERA CAMBIADA")));
    w.TabControl1->setCurrentIndex(1);
    QCOMPARE(w.CRDesignerCtrl111->toPlainText(), xml);

    // A broken template is refused and the preview keeps its pages.
    w.CRDesignerCtrl111->setPlainText(xml + QStringLiteral("<basura"));
    msg.pEncola(Boton::Aceptar);
    w.TabControl1->setCurrentIndex(0);
    QCOMPARE(msg.dialogos().size(), 1);
    QCOMPARE(msg.dialogos().first().titulo, QStringLiteral("ERROR"));
    QCOMPARE(w.CRViwer1->pageCount(), 6);
    msg.pEncola(Boton::Aceptar);
    QVERIFY(!w.fGuarda());
    QCOMPARE(msg.dialogos().size(), 2);

    // "Guardar cambios" writes the program folder's LVisor.xml.
    w.TabControl1->setCurrentIndex(1);
    w.CRDesignerCtrl111->setPlainText(xml);
    QVERIFY(w.fGuarda());
    QCOMPARE(QFileInfo(w.fRutaGuardada()).fileName(), QStringLiteral("LVisor.xml"));
    QCOMPARE(QFileInfo(w.fRutaGuardada()).absolutePath(), QFileInfo(fCarpetaPrograma()).absoluteFilePath());
    QFile f(w.fRutaGuardada());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), xml);

    // A new report asks its name; a name that is not a plain name is refused.
    frmCRViwer nuevo;
    nuevo.CRREport = fInforme();
    nuevo.show();
    nuevo.TabControl1->setCurrentIndex(1);
    msg.pEncola(Boton::Aceptar);
    QVERIFY(!nuevo.fGuarda(QStringLiteral("../fuera")));
    QVERIFY(nuevo.fGuarda(QStringLiteral("LNuevo")));
    QVERIFY(QFileInfo::exists(fCarpetaPrograma() + QStringLiteral("/LNuevo.xml")));
    QCOMPARE(msg.pendientes(), 0);
}

void tst_visor::exporta() {
    frmCRViwer w;
    w.CRREport = fInforme();
    w.show();
    const QString pdf = m_dir.filePath(QStringLiteral("v.pdf"));
    QVERIFY(w.fExportaPdf(pdf));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(w.fExportaXlsx(m_dir.filePath(QStringLiteral("v.xlsx"))));
}

void tst_visor::presentacionQt() {
    clsPresentacionInformesQt pr;
    // A modeless viewer opens as a window of its own and goes when closed.
    QVERIFY(pr.fMuestra(fInforme(), QStringLiteral("LVisor.RPT"), false));
    frmCRViwer* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmCRViwer*>(t); v && v->isVisible()) w = v;
    QVERIFY(w);
    QCOMPARE(w->mNameRpt, QStringLiteral("LVisor.RPT"));
    QCOMPARE(w->CRViwer1->pageCount(), 3);
    QPointer<frmCRViwer> vigia(w);
    w->close();
    QTRY_VERIFY(vigia.isNull());

    // Printing without any printer installed is refused with the program's message.
    if (!pr.fImpresoras().isEmpty() || !pr.fImpresoraActual().isEmpty()) QSKIP("this machine has printers");
    QString error;
    QVERIFY(!pr.fImprime(fInforme()->documento, QString(), 1, error));
    QCOMPARE(error, QStringLiteral("No tiene ninguna impresora instalada."));
}

QTEST_MAIN(tst_visor)
#include "tst_visor.moc"
