// The register-book windows offscreen, from their menu commands: generation (1138) driven by
// the mouse and by the keys from the generation to the final update; generation with the
// listing chosen, its preview closed and the final update on leaving; the listing dialog closed
// (nothing printed, no final update offered).

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "herd/ui/AConLiCe.h"
#include "herd/ui/ActCenso.h"
#include "herd/ui/frmConsCensoRetro.h"
#include "herd/ui/frmLibroCyL.h"
#include "herd/LibroExplotacion.h"
#include "herd/ui/VentanasRebano.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsInformePreparado.h"
#include "shell/Comandos.h"
#include "shell/IAnfitrionComandos.h"
#include "platform/TextoFuente.h"

namespace {

// The viewer: records the listings shown; closing it is returning at once.
class clsPresentacionPrueba : public IPresentacionInformes {
public:
    QStringList mostrados;
    QStringList fImpresoras() override { return {}; }
    QString fImpresoraActual() override { return QString(); }
    void pPonImpresoraActual(const QString&) override {}
    QString fPapelActual() override { return S("A4"); }
    bool fImprime(const clsDocumentoInforme&, const QString&, int, QString&) override { return true; }
    bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString&, bool) override {
        mostrados << informe->nombre;
        return true;
    }
    QString fPideFicheroListado() override { return QString(); }
};

}  // namespace

class tst_ventanalibro : public QObject {
    Q_OBJECT
public:
    explicit tst_ventanalibro(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    clsPresentacionPrueba m_presentacion;

    template <class T>
    T* fAbre(int comando) {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(comando);
        if (m_anfitrion.ventanas.size() != 1) return nullptr;
        return qobject_cast<T*>(m_anfitrion.ventanas.first().data());
    }
    QVariant fValor(clsConexionBD& con, const QString& sql) {
        QVariant v;
        con.fDameValorV(sql, {}, v);
        return v;
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pInstalaPresentacionInformes(&m_presentacion);
        pRegistraVentanasRebano();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pInstalaPresentacionInformes(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"HistGana", "TempOrden", "Ganado"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '0' WHERE Id = '99'")));
        m_presentacion.mostrados.clear();
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    void generacion_data() {
        QTest::addColumn<QString>("altaBaja");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("listado");
        QTest::newRow("original S") << S("S") << 100 << S("LCenso");
        QTest::newRow("original N") << S("N") << 100 << S("LCensoSin");
        QTest::newRow("informativo S") << S("S") << 101 << S("LCensoInf");
        QTest::newRow("informativo N") << S("N") << 101 << S("LCensoInfSin");
    }
    // Generate, list, close the preview, leave: Yes, Yes; the counters close sheet 7.
    void generacion() {
        QFETCH(QString, altaBaja);
        QFETCH(int, tipo);
        QFETCH(QString, listado);
        QVERIFY(fLibroExplotacion(7, S("A"), altaBaja));
        QVERIFY(fContadoresLibro(7, 3, 0, 0));
        QVERIFY(fAltasPrueba(120, 1, 1));
        QVERIFY(fAltasPrueba(20, 7, 121, QDate(2025, 1, 1)));
        clsMensajesGuion mensajes;
        QPointer<ActCenso> w = fAbre<ActCenso>(1138);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Generar Libro de la Explotación."));
        QCOMPARE(w->size(), QSize(325, 308));
        QCOMPARE(w->fHojaInicial(), 7.0);
        mensajes.pEncola(tipo);
        w->Boton[0]->click();
        QCOMPARE(mensajes.dialogos().value(0).mensaje, S("Elija tipo de Informa a listar"));
        QCOMPARE(mensajes.dialogos().value(0).titulo, S("INFORME A LISTAR"));
        QCOMPARE(m_presentacion.mostrados, QStringList{listado});
        QVERIFY(w->fGenerado());
        QVERIFY(w->isEnabled());
        // back from the preview the mark stays
        w->activateWindow();
        QApplication::processEvents();
        QVERIFY(w->fGenerado());
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Si);
        w->Boton[1]->click();
        QTRY_VERIFY(!w);
        QCOMPARE(mensajes.dialogos().value(1).mensaje, S("Desea Actualizar el Censo definitivamente. (s/n)?"));
        QCOMPARE(mensajes.dialogos().value(2).titulo, S("ATENCIÓN"));
        QCOMPARE(fValor(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'")).toDouble(), 8.0);
        QCOMPARE(fValor(gConTablas(), S("SELECT UltHoja FROM ContadorHojas WHERE Explotacion = '99'")).toDouble(), 7.0);
        QCOMPARE(fValor(gConTablas(), S("SELECT NumLinea FROM ContadorHojas WHERE Explotacion = '99'")).toDouble(), 20.0);
        QCOMPARE(fValor(gConTablas(), S("SELECT NumMachos FROM ContadorHojas WHERE Explotacion = '99'")).toDouble(), 20.0);
    }

    // A sheet closed by the final update stays as printed: after an exit dated among its lines
    // and a new generation through the window, its reprint reads as its first print did, and
    // the new listing starts at the first open sheet with the totals carried from the closed one.
    void hojaCerradaIntacta() {
        QVERIFY(fLibroExplotacion(1));
        QVERIFY(fContadoresLibro(1, 0, 0, 0));
        QVERIFY(fAltasPrueba(27, 1, 1));  // 20 lines fill sheet 1, 7 stay open on sheet 2
        QTemporaryDir salida;
        const QString primera = QDir(salida.path()).filePath(S("primera"));
        clsMensajesGuion mensajes;
        QPointer<ActCenso> w = fAbre<ActCenso>(1138);
        QVERIFY(w);
        // in the main window's area, as the program shows it: leaving closes its frame too
        QMdiArea area;
        area.addSubWindow(w)->show();
        area.show();
        w->mRutaExporta = primera;
        mensajes.pEncola(100);
        QTest::mouseClick(w->Boton[0], Qt::LeftButton);
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Si);
        QTest::mouseClick(w->Boton[1], Qt::LeftButton);
        QTRY_VERIFY(!w);
        QTRY_VERIFY(area.subWindowList().isEmpty());
        QCOMPARE(fValor(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'")).toDouble(), 2.0);
        const QStringList paginas = clsFicherosInforme::fTextoPdf(primera + S(".pdf")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(paginas.size(), 2);
        const auto hoja1 = [] {
            return fFilasPrueba(gConFiches(), S("SELECT NumLinea, NumRegis, Codigo, Machos, Hembras FROM HistGana "
                                                "WHERE NumHoja = 1 ORDER BY NumLinea"));
        };
        const auto cerrada = hoja1();
        QCOMPARE(cerrada.size(), 20);
        // the third animal leaves on 10/01/2024, among the closed sheet's dates
        QVERIFY(fInsertaLinea({S("ES000002"), QDate(2024, 1, 10), S("B"), S("M"), S("G1"), S("GS-1"), 2, 8, 28}));
        const QString segunda = QDir(salida.path()).filePath(S("segunda"));
        w = fAbre<ActCenso>(1138);
        QVERIFY(w);
        QCOMPARE(w->fHojaInicial(), 2.0);
        w->mRutaExporta = segunda;
        mensajes.pEncola(100);
        QTest::mouseClick(w->Boton[0], Qt::LeftButton);
        QVERIFY(w->fGenerado());
        w->close();
        QTRY_VERIFY(!w);
        QCOMPARE(hoja1(), cerrada);
        // the exit opens sheet 2 as its first line, with the 20 males carried less one
        const auto abierta = fFilasPrueba(gConFiches(), S("SELECT NumLinea, NumRegis, Codigo, Alta_Baja, Machos FROM HistGana "
                                                          "WHERE NumHoja = 2 ORDER BY NumLinea"));
        QCOMPARE(abierta.size(), 8);
        QCOMPARE(abierta[0][1].toDouble(), 21.0);
        QCOMPARE(abierta[0][2].toString(), S("ES000002"));
        QCOMPARE(abierta[0][3].toString(), S("B"));
        QCOMPARE(abierta[0][4].toDouble(), 19.0);
        QCOMPARE(abierta[7][2].toString(), S("ES000026"));
        QCOMPARE(abierta[7][4].toDouble(), 26.0);
        QCOMPARE(clsFicherosInforme::fTextoPdf(segunda + S(".pdf")).count(QLatin1Char('\f')), 1);
        // the closed sheet reprinted (1154) reads as printed before
        const QString reimpresa = QDir(salida.path()).filePath(S("reimpresa"));
        QPointer<AConLiCe> r = fAbre<AConLiCe>(1154);
        QVERIFY(r);
        r->mRutaExporta = reimpresa;
        r->Campo[0]->setFocus();
        r->Campo[0]->selectAll();
        QTest::keyClicks(r->Campo[0], S("1"));
        QTest::keyClick(r->Campo[0], Qt::Key_Tab);
        r->Campo[1]->selectAll();
        QTest::keyClicks(r->Campo[1], S("1"));
        QTest::keyClick(r->Campo[1], Qt::Key_Tab);
        mensajes.pEncola(100);
        QTest::mouseClick(r->Boton[2], Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(reimpresa + S(".pdf")));
        QCOMPARE(clsFicherosInforme::fTextoPdf(reimpresa + S(".pdf")), paginas[0] + QLatin1Char('\f'));
        QVERIFY2(mensajes.pendientes() == 0, qPrintable(mensajes.textos().join(S("|"))));
    }

    // The generation as a user runs it, with the mouse or with the buttons' keys: Generar, the
    // original listing, Salir and Yes to both questions close the full sheets.
    void generacionComoUsuario_data() {
        QTest::addColumn<bool>("raton");
        QTest::newRow("ratón") << true;
        QTest::newRow("teclas") << false;
    }
    void generacionComoUsuario() {
        QFETCH(bool, raton);
        QVERIFY(fLibroExplotacion(1, S("A"), S("S")));
        QVERIFY(fContadoresLibro(1, 0, 0, 0));
        QVERIFY(fAltasPrueba(45, 1, 1));
        clsMensajesGuion mensajes;
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1138);
        QCOMPARE(m_anfitrion.ventanas.size(), 1);
        QPointer<ActCenso> w = qobject_cast<ActCenso*>(m_anfitrion.ventanas.first().data());
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        mensajes.pEncola(100);
        if (raton) usuario::pClic(w->Boton[0]);
        else QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
        // a button's key clicks it as the mouse does, a moment later
        QTRY_COMPARE(mensajes.textos(), QStringList{S("Elija tipo de Informa a listar")});
        QCOMPARE(m_presentacion.mostrados, QStringList{S("LCenso")});
        QTRY_VERIFY(w->fGenerado());
        mensajes.pEncolaVarias(2, Boton::Si);
        if (raton) usuario::pClic(w->Boton[1]);
        else QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!w);
        QCOMPARE(mensajes.textos().value(1), S("Desea Actualizar el Censo definitivamente. (s/n)?"));
        QCOMPARE(mensajes.dialogos().size(), 3);
        // 45 lines from sheet 1: sheets 1 and 2 full and closed, sheet 3 open with its 5 lines
        QCOMPARE(fValor(gConTablas(), S("SELECT UltHoja FROM ContadorHojas WHERE Explotacion = '99'")).toDouble(), 3.0);
        QCOMPARE(fValor(gConTablas(), S("SELECT NumLinea FROM ContadorHojas WHERE Explotacion = '99'")).toDouble(), 5.0);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'")).toDouble(), 3.0);
    }

    // Closing the listing dialog prints nothing; leaving then asks nothing and updates nothing.
    void listadoCerrado() {
        QVERIFY(fLibroExplotacion(1));
        QVERIFY(fContadoresLibro(1, 0, 0, 0));
        QVERIFY(fAltasPrueba(25, 1, 1));
        clsMensajesGuion mensajes;
        QPointer<ActCenso> w = fAbre<ActCenso>(1138);
        QVERIFY(w);
        mensajes.pEncola(Boton::Cerrar);
        w->Boton[0]->click();
        QVERIFY(m_presentacion.mostrados.isEmpty());
        QVERIFY(!w->fGenerado());
        QVERIFY(w->Boton[1]->isEnabled());
        w->Boton[1]->click();
        QTRY_VERIFY(!w);
        QCOMPARE(mensajes.dialogos().size(), 1);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'")).toDouble(), 1.0);
    }

    // A No at the second question keeps the window open.
    void segundaPreguntaNo() {
        QVERIFY(fLibroExplotacion(1));
        QVERIFY(fAltasPrueba(25, 1, 1));
        clsMensajesGuion mensajes;
        QPointer<ActCenso> w = fAbre<ActCenso>(1138);
        QVERIFY(w);
        mensajes.pEncola(100);
        w->Boton[0]->click();
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::No);
        w->Boton[1]->click();
        QApplication::processEvents();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->Boton[1]->isEnabled());
        QCOMPARE(fValor(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'")).toDouble(), 1.0);
    }
    // Reprint (1154): the checks of the two sheets, then the listing of the range; the book and
    // its counters stay as they were.
    void reimpresion() {
        QVERIFY(fLibroExplotacion(3));
        QVERIFY(fAltasPrueba(45, 1, 1));
        clsMensajesGuion mensajes;
        QPointer<AConLiCe> w = fAbre<AConLiCe>(1154);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Histórico Hojas de Censo."));
        bool ok = true;
        w->Campo[0]->setText(S("5"));
        w->Campo[1]->setText(S("3"));
        mensajes.pEncola(Boton::Aceptar);
        w->LPVerifCampo(S("LostFocus"), 1, ok);
        QVERIFY(!ok);
        QCOMPARE(mensajes.textos().last(), S("La Hoja desde no puede ser mayor que la hoja Hasta"));
        w->Campo[0]->clear();
        ok = true;
        mensajes.pEncola(Boton::Aceptar);
        w->LPVerifCampo(S("LostFocus"), 0, ok);
        QVERIFY(!ok);
        QCOMPARE(w->Campo[0]->text(), S("0"));
        QCOMPARE(mensajes.textos().last(), S("¡¡Error!!. Esta Hoja no Existe"));
        // the print button: the listing of sheets 2 to 3
        const QString antes = fVolcadoLibro();
        w->Campo[0]->setText(S("2"));
        w->Campo[1]->setText(S("3"));
        mensajes.pEncola(101);
        w->LPBoton(2);
        QTRY_COMPARE(m_presentacion.mostrados, QStringList{S("LCensoInf")});
        QCOMPARE(fVolcadoLibro(), antes);
    }

    // Regional reprint (1154, region 2): the work tables of the range only.
    void reimpresionRegional() {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = '2' WHERE Id = '99'")));
        QVERIFY(fLibroExplotacion(1));
        QVERIFY(fContadoresLibro(1, 0, 0, 0));
        QVERIFY(fAltasPrueba(30, 1, 1));
        clsMensajesGuion mensajes;
        QPointer<frmLibroCyL> g = fAbre<frmLibroCyL>(1138);
        QVERIFY(g);
        QVERIFY(!g->Boton[2]->isEnabled());
        g->Boton[0]->click();
        QCOMPARE(m_presentacion.mostrados, QStringList{S("LLibroAltas_BajasCyL")});
        QVERIFY(g->Boton[2]->isEnabled());
        QVERIFY(!g->Boton[0]->isEnabled());
        g->close();
        const QString antes = fVolcadoLibro();
        QPointer<frmConLibCyL> w = fAbre<frmConLibCyL>(1154);
        QVERIFY(w);
        w->Campo[0]->setText(S("2"));
        w->Campo[1]->setText(S("2"));
        w->LPBoton(2);
        QCOMPARE(m_presentacion.mostrados.size(), 2);
        QVERIFY(w->Boton[2]->isEnabled());
        QCOMPARE(fVolcadoLibro(), antes);
        // the census at a past date lists its sheet through the regional book too, with no question
        QPointer<frmConsCensoRetro> c = fAbre<frmConsCensoRetro>(1147);
        QVERIFY(c);
        c->Campo[0]->setText(S("25/01/2024"));
        c->chkMuestra[1]->setChecked(true);
        c->LPBoton(2);
        QCOMPARE(m_presentacion.mostrados.size(), 3);
        QCOMPARE(m_presentacion.mostrados.last(), m_presentacion.mostrados.value(1));
        QVERIFY(c->Boton[0]->isEnabled());
        QCOMPARE(fVolcadoLibro(), antes);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S("|"))));
    }

    // Census at a past date (1147): between two movements, and before the year's first one.
    void censoRetroactivo() {
        QVERIFY(fLibroExplotacion(1));
        QVERIFY(fContadoresLibro(1, 0, 0, 0));
        QVERIFY(fAltasPrueba(25, 1, 1, QDate(2023, 12, 20)));
        {
            clsMensajesGuion sinDialogos;
            clsGeneraLibro g(1);
            QCOMPARE(g.fGenera(), clsGeneraLibro::Resultado::Generado);
        }
        clsMensajesGuion mensajes;
        QPointer<frmConsCensoRetro> w = fAbre<frmConsCensoRetro>(1147);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consulta de Censo Retroactivo."));
        // 20/12/2023 + 22 days: the 23rd line, on sheet 2
        w->Campo[0]->setText(S("11/01/2024"));
        mensajes.pEncola(Boton::Aceptar);
        w->LPBoton(2);
        QCOMPARE(mensajes.textos().value(0), S("Censo Actual a Fecha 11/01/2024\rNº de Hoja....: 2\rTotal Machos..: 23"
                                               "\rTotal Hembras.: 0"));
        // the totals are written with their thousands grouped, in the session's language
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET Machos = 1234, Hembras = 12345")));
        const QLocale antes;
        QLocale::setDefault(QLocale(S("es_ES")));
        mensajes.pLimpia();
        mensajes.pEncola(Boton::Aceptar);
        w->LPBoton(2);
        QLocale::setDefault(antes);
        QCOMPARE(mensajes.textos().value(0), S("Censo Actual a Fecha 11/01/2024\rNº de Hoja....: 2\rTotal Machos..: 1.234"
                                               "\rTotal Hembras.: 12.345"));
        // early January before the year's first movement: nothing to show
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana WHERE Fecha < ? AND Fecha >= ?"),
                                      {QDate(2024, 1, 3), QDate(2024, 1, 1)}));
        w->Campo[0]->setText(S("02/01/2024"));
        w->LPBoton(2);
        QCOMPARE(mensajes.dialogos().size(), 1);
        // the sheet of that date, listed
        w->Campo[0]->setText(S("11/01/2024"));
        w->chkMuestra[1]->setChecked(true);
        mensajes.pEncola(100);
        w->LPBoton(2);
        QCOMPARE(m_presentacion.mostrados, QStringList{S("LCenso")});
        // an invalid date
        w->Campo[0]->setText(S("45/13/2024"));
        bool ok = true;
        mensajes.pEncola(Boton::Aceptar);
        w->LPVerifCampo(S("LostFocus"), 0, ok);
        QVERIFY(!ok);
        QCOMPARE(mensajes.textos().last(), S("Formato de Fecha Inocorrecto"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ventanalibro>(argc, argv);
}

#include "tst_ventanalibro.moc"
