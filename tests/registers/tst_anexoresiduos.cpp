// The medicine-waste sheet (annex IX) on both back-ends, through the windows of command 1229 as
// a user drives them: the consultation (its caption, items, orders and columns; the managers'
// names joined, empty for a code without manager; the manager filter with its name and its
// refusal; the remarks contained, a percent sign matched as itself), its prints (the list's
// formula and orders, the annex of a period, both compared page by page with their
// references) and the record window (the farm's numbering, the remarks of several lines that
// keep Enter, empty remarks, an unknown manager refused with the typing kept, the delete
// answered no and yes, F5 and F6 on the manager).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "RegistrosPrueba.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "framework/ui/frmHelp.h"
#include "masters/ui/VentanasMaestros.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "registers/anexos/GestionResiduos.h"
#include "registers/anexos/ui/frmResiduos.h"
#include "registers/anexos/ui/clsConsultaAnexo.h"
#include "registers/anexos/ui/clsFichaAnexo.h"
#include "registers/ui/frmMaestrosResiduos.h"
#include "reports/clsInformePreparado.h"
#include "platform/TextoFuente.h"

namespace {
namespace H = HojaResiduos;

bool fEntrega(double id, const QDate& fecha, const QString& gestor, const QString& observaciones,
              const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO ResiMedico (Id, Fecha, Gestor, Observaciones, IdExp) VALUES (?, ?, ?, ?, ?)"),
        {id, fecha, gestor, observaciones, idExp});
}
QVector<QStringList> fHoja() {
    return fFilasTexto(gConFiches(),
                       S("SELECT Id, Fecha, Gestor, Observaciones, IdExp FROM ResiMedico ORDER BY IdExp, Id"));
}
}  // namespace

class tst_anexoresiduos : public QObject {
    Q_OBJECT
public:
    explicit tst_anexoresiduos(MotorBD motor) : m_motor(motor) {}

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_salida;

    clsConsultaAnexo* fConsulta() { return registros::fConsulta<clsConsultaAnexo>(m_anfitrion, 1229); }
    clsFichaAnexo* fFichaNueva(QPointer<clsConsultaAnexo>& v) {
        v = fConsulta();
        return v ? registros::fFichaNueva<clsFichaAnexo>(v) : nullptr;
    }
    // The grid reloaded as a user does: the remarks filter left forward.
    static void pRecarga(clsConsultaAnexo* v) {
        usuario::pClic(v->Campo[H::FObservaciones]);
        usuario::pTecla(Qt::Key_Tab);
    }
    // Farm 99 around March 2010, a code without manager, and farm 05.
    void pFilas() {
        QVERIFY(fEntrega(1, QDate(2010, 2, 28), S("0001"), S("ALB-FEB")));
        QVERIFY(fEntrega(2, QDate(2010, 3, 1), S("0002"), S("Albarán 101")));
        QVERIFY(fEntrega(3, QDate(2010, 3, 15), S("0001"), S("Albarán 102 al 100%")));
        QVERIFY(fEntrega(4, QDate(2010, 3, 31), S("0009"), S("ALB-X")));
        QVERIFY(fEntrega(5, QDate(2010, 4, 1), S("0002"), S("ABR")));
        QVERIFY(fEntrega(9, QDate(2010, 3, 10), S("0001"), S("OTRA"), S("05")));
    }

private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(registros::fAbreGranjaRegistros(m_motor, m_datos, error), qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasResiduos();
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM GestorResi")));
        QVERIFY(gConTablas().fEjecuta(
            S("INSERT INTO GestorResi (Codigo, Nombre, CIF, GestorPunto) VALUES ('0001', 'RECOGIDAS DEL NORTE', "
              "'B24000001', 'S'), ('0002', 'PUNTO SUR DE RECOGIDA DE ENVASES', 'B24000002', 'N')")));
    }
    void cleanupTestCase() { registros::pCierraGranjaRegistros(m_datos); }
    void init() { QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ResiMedico"))); }
    void cleanup() {
        registros::pCierraVentanasDatos();
    }

    // The window as it opens and its grid: the farm's rows by date, the manager's code and
    // name (empty without manager), the remarks; a double click opens the row, and closing the
    // record window reloads nothing.
    void ventana() {
        pFilas();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("Consultas de Hoja de Gestión de Residuos de Medicamentos"));
        QCOMPARE(v->TaskPanel->fTexto(0, 7), S("Imprimir ANEXO IX HOJA DE GESTIÓN DE RESIDUOS DE MEDICAMENTOS"));
        QStringList ordenes;
        for (int i = 0; i < v->cmbOrden->count(); ++i) ordenes << v->cmbOrden->itemText(i);
        QCOMPARE(ordenes, (QStringList{S("Fecha de Recogida"), S("Gestor de Residuos"), S("Observacion")}));
        QStringList captions;
        for (const auto& c : v->elGrid->fModelo()->fColumnas()) captions << c.caption;
        QCOMPARE(captions, (QStringList{S("Id"), S("Fecha Recogida"), S("Gestor de Residuos / Punto de Venta Autorizado"),
                                        S("Observaciones/Albarán")}));
        QVERIFY(!v->elGrid->fModelo()->fColumnas()[0].redimensionable);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        pRecarga(v);
        QCOMPARE(v->lblTotal->text(), S("Total 5"));
        QCOMPARE(registros::fColumna(v, 1), (QStringList{S("28/02/2010"), S("01/03/2010"), S("15/03/2010"),
                                                        S("31/03/2010"), S("01/04/2010")}));
        QCOMPARE(registros::fColumna(v, 2),
                 (QStringList{S("0001 RECOGIDAS DEL NORTE"), S("0002 PUNTO SUR DE RECOGIDA DE ENVASES"),
                              S("0001 RECOGIDAS DEL NORTE"), QString(), S("0002 PUNTO SUR DE RECOGIDA DE ENVASES")}));
        QCOMPARE(registros::fColumna(v, 3), (QStringList{S("ALB-FEB"), S("Albarán 101"), S("Albarán 102 al 100%"),
                                                        S("ALB-X"), S("ABR")}));
        QVERIFY(usuario::fDobleClicEn(v->elGrid, v->elGrid->fModelo()->fIndiceDe(1, 3)));
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Gestión de Residuos de Medicamentos"));
        QCOMPARE(f->Campo[H::CFecha]->text(), S("01/03/2010"));
        QCOMPARE(f->lblNombre[H::CGestor]->text(), S("PUNTO SUR DE RECOGIDA DE ENVASES"));
        QCOMPARE(f->txtNota[H::CObservaciones]->toPlainText(), S("Albarán 101"));
        QVERIFY(!v->isEnabled());
        // a change saved: the consultation shows it at once
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        usuario::pClic(f->txtNota[H::CObservaciones]->viewport());
        usuario::pTecla(Qt::Key_End, Qt::ControlModifier);
        usuario::pTeclea(S(" bis"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QVERIFY(v->isEnabled());
        QTRY_COMPARE(registros::fColumna(v, 3).value(1), S("Albarán 101 bis"));
        QCOMPARE(fHoja().value(2).value(3), S("Albarán 101 bis"));
        QCOMPARE(v->lblTotal->text(), S("Total 5"));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // The manager filter: its name shown, an unknown one refused and the grid kept; the remarks
    // contained, a percent sign and a quote matched as themselves.
    void filtros() {
        pFilas();
        QVERIFY(fEntrega(6, QDate(2010, 3, 20), S("0002"), S("D'1")));
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        registros::pFiltra(v, H::FGestor, S("0001"));
        QCOMPARE(v->Desc->text(), S("Gestor..: RECOGIDAS DEL NORTE"));
        QCOMPARE(registros::fColumna(v, 3), (QStringList{S("ALB-FEB"), S("Albarán 102 al 100%")}));
        usuario::pClic(v->Campo[H::FGestor]);
        v->Campo[H::FGestor]->selectAll();
        usuario::pTeclea(S("0077"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Gestor no Existe")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), v->Campo[H::FGestor]);
        QCOMPARE(v->Desc->text(), QString());
        QCOMPARE(registros::fFilas(v), 2);
        registros::pFiltra(v, H::FGestor, QString());
        registros::pFiltra(v, H::FObservaciones, S("%"));
        QCOMPARE(registros::fColumna(v, 3), QStringList{S("Albarán 102 al 100%")});
        registros::pFiltra(v, H::FObservaciones, S("albar"));
        QCOMPARE(registros::fColumna(v, 3), (QStringList{S("Albarán 101"), S("Albarán 102 al 100%")}));
        registros::pFiltra(v, H::FObservaciones, S("D'1"));
        QCOMPARE(registros::fColumna(v, 3), QStringList{S("D'1")});
        registros::pFiltra(v, H::FObservaciones, S("_"));
        QCOMPARE(registros::fFilas(v), 0);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        // a period and a manager together
        registros::pFiltra(v, H::FObservaciones, QString());
        usuario::pClic(v->Campo[H::FDesde]);
        usuario::pTecleaCampos({S("010310"), S("310310")});
        registros::pFiltra(v, H::FGestor, S("0002"));
        QCOMPARE(registros::fColumna(v, 3), (QStringList{S("Albarán 101"), S("D'1")}));
        QCOMPARE(guion.dialogos().size(), 1);
        v->close();
    }

    // The list: the formula of the filters, the orders with the manager's name (its order by
    // name first), the page compared with its reference.
    void listado() {
        pFilas();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        v->txtTitulo->setText(S("Primer trimestre"));
        registros::pAccion(v, 4);
        QCOMPARE(informes.informes.size(), 1);
        const clsMotorInforme& m = informes.informes[0]->motor;
        QCOMPARE(m.mSeleccion, S(" {ResiMedico.IdExp} = '99'"));
        QCOMPARE(m.parametros.value(S("Titulo")).toString(), S("Primer trimestre"));
        QCOMPARE(m.mOrden.size(), 2);
        QCOMPARE(m.mOrden[0].ref, S("{ResiMedico.Fecha}"));
        QCOMPARE(m.mOrden[1].ref, S("{GestorResi.Nombre}"));
        QString error;
        QVERIFY2(registros::fListadoComo(informes, 0, m_salida.path(), S("registers/impresos/LSelGestionResiduos.txt"),
                                         error),
                 qPrintable(error));
        QVERIFY(usuario::fEligeConRaton(v->cmbOrden, 1));
        registros::pAccion(v, 4);
        const clsMotorInforme& m2 = informes.informes[1]->motor;
        QCOMPARE(m2.mOrden.size(), 2);
        QCOMPARE(m2.mOrden[0].ref, S("{GestorResi.Nombre}"));
        QCOMPARE(m2.mOrden[1].ref, S("{ResiMedico.Fecha}"));
        const QString texto = informes.fTexto(1, m_salida.path());
        QVERIFY2(texto.indexOf(S("PUNTO SUR")) < texto.indexOf(S("RECOGIDAS DEL NORTE")), qPrintable(texto));
        QVERIFY(usuario::fEligeConRaton(v->cmbOrden, 2));
        registros::pFiltra(v, H::FObservaciones, S("albar"));
        registros::pFiltra(v, H::FGestor, S("0001"));
        registros::pAccion(v, 4);
        const clsMotorInforme& m3 = informes.informes[2]->motor;
        QCOMPARE(m3.mOrden[0].ref, S("{ResiMedico.Observaciones}"));
        QCOMPARE(m3.mSeleccion, S("  {ResiMedico.Observaciones} like '*ALBAR*'  And  {ResiMedico.Gestor} = '0001'  "
                                  "and {ResiMedico.IdExp} = '99'"));
        const QString t3 = informes.fTexto(2, m_salida.path());
        QVERIFY2(t3.contains(S("Albarán 102")) && !t3.contains(S("Albarán 101")), qPrintable(t3));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // The annex of March: the official code and region, the rows of both bounds only, the page
    // compared with its reference.
    void anexo() {
        pFilas();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        QString error;
        QVERIFY2(registros::fAnexoMarzo(v, informes, 0, m_salida.path(), S("registers/impresos/LHojaGestionResi.txt"),
                                        {S("Albarán 101"), S("Albarán 102"), S("ALB-X")},
                                        {S("ALB-FEB"), S("ABR"), S("OTRA")}, error),
                 qPrintable(error));
        const clsMotorInforme& m = informes.informes[0]->motor;
        QCOMPARE(m.parametros.value(S("CodExplotacion")).toString(), S("ES240890000123"));
        QCOMPARE(m.parametros.value(S("Comunidad")).toString(), S("7"));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // A new hand-over typed as a user does: the date, the manager (its name shown), remarks of
    // two lines (Enter stays in them), Tab out of them asks to save; the farm's next Id. Then
    // one with empty remarks.
    void nueva() {
        QVERIFY(fEntrega(7, QDate(2009, 1, 1), S("0001"), S("VIEJA")));
        QVERIFY(fEntrega(40, QDate(2009, 1, 1), S("0001"), S("OTRA"), S("05")));
        usuario::clsTeclaFinal teclaFinal;
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        QCOMPARE(usuario::fFoco(), f->Campo[H::CFecha]);
        usuario::pTecleaCampos({S("050310"), S("0002")});
        QCOMPARE(f->Campo[H::CFecha]->text(), S("05/03/2010"));
        QCOMPARE(f->lblNombre[H::CGestor]->text(), S("PUNTO SUR DE RECOGIDA DE ENVASES"));
        QCOMPARE(usuario::fFoco(), f->txtNota[H::CObservaciones]);
        QVERIFY(!f->Boton[7]->isEnabled());
        usuario::pTeclea(S("Albaran 7"));
        usuario::pTecla(Qt::Key_Return);
        usuario::pTeclea(S("Envases vacios"));
        usuario::pTecla(Qt::Key_Up);
        usuario::pTecla(Qt::Key_Down);
        QCOMPARE(usuario::fFoco(), f->txtNota[H::CObservaciones]);
        QCOMPARE(f->Campo[H::CObservaciones]->text(), S("Albaran 7\nEnvases vacios"));
        QVERIFY(guion.dialogos().isEmpty());
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_Tab);
        QTRY_VERIFY2(!f, qPrintable(guion.textos().join(S(" | "))));
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Gestor, Observaciones FROM ResiMedico WHERE IdExp = "
                                             "'99' AND Id = 8")),
                 (QVector<QStringList>{{S("8"), S("05/03/2010"), S("0002"), S("Albaran 7\nEnvases vacios")}}));
        // empty remarks, today's date
        v->activateWindow();
        registros::pAccion(v, 1);
        f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        usuario::pTecleaCampos({QString(), S("0001")});
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Gestor, Observaciones FROM ResiMedico WHERE IdExp = "
                                             "'99' AND Id = 9")),
                 (QVector<QStringList>{{S("9"), QDate::currentDate().toString(S("dd/MM/yyyy")), S("0001"), QString()}}));
        QCOMPARE(guion.dialogos().size(), 1);
        v->close();
    }

    void gestorIncorrecto_data() {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("unknown") << S("0077");
        QTest::newRow("empty") << QString();
    }
    // An unknown or empty manager: the message on leaving it and on saving, the typing kept,
    // nothing stored.
    void gestorIncorrecto() {
        QFETCH(QString, codigo);
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        usuario::pTecleaCampos({S("050310")});
        usuario::pTeclea(codigo);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Gestor de Residuos Incorrecto")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), f->Campo[H::CGestor]);
        f->txtNota[H::CObservaciones]->setPlainText(S("NOTA"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos().size(), 2);
        QCOMPARE(guion.textos().last(), S("Gestor de Residuos Incorrecto"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[H::CGestor]->text(), codigo);
        QCOMPARE(f->Campo[H::CFecha]->text(), S("05/03/2010"));
        QCOMPARE(f->txtNota[H::CObservaciones]->toPlainText(), S("NOTA"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("ResiMedico")), 0);
        f->close();
        v->close();
    }

    // "Borrar": no keeps the window on the row; yes deletes it (only it) and closes.
    void borra() {
        pFilas();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        registros::pFiltra(v, H::FGestor, S("0002"));
        QPointer<clsFichaAnexo> f = registros::fFichaDeFila<clsFichaAnexo>(v, 0);
        QVERIFY(f);
        QCOMPARE(f->Campo[H::CFecha]->text(), S("01/03/2010"));
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(fCuentaFilas(gConFiches(), S("ResiMedico")), 6);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM ResiMedico ORDER BY IdExp, Id")),
                 (QVector<QStringList>{{S("9")}, {S("1")}, {S("3")}, {S("4")}, {S("5")}}));
        v->close();
    }

    // F1 lists the managers and the choice fills the field; F6 opens the typed manager's own
    // window, or offers a new one for a code not there (the code carried into it); F5 a new one.
    void teclasGestor() {
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[H::CGestor]);
        QVERIFY(f->Boton[7]->isEnabled());
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        QVERIFY(h);
        QVERIFY2(h->stQuery.contains(S("GestorResi"), Qt::CaseInsensitive), qPrintable(h->stQuery));
        QCOMPARE(h->fFilas(), 2);
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == h->Campo; }));
        QTest::keyClicks(h->Campo, S("PUNTO"));
        QTest::keyClick(h->Campo, Qt::Key_Return);
        QTRY_VERIFY(!h || !h->isVisible());
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[H::CGestor]->text(), S("0002"));
        f->activateWindow();
        usuario::pClic(f->Campo[H::CGestor]);
        usuario::pTecla(Qt::Key_F6);
        QPointer<frmGestorPunto> g = fVentanaAbierta<frmGestorPunto>();
        QVERIFY(g);
        QCOMPARE(g->Campo[1]->text(), S("PUNTO SUR DE RECOGIDA DE ENVASES"));
        QVERIFY(g->RadioButton1[1]->isChecked());
        g->close();
        QTRY_VERIFY(f->isEnabled());
        f->activateWindow();
        usuario::pClic(f->Campo[H::CGestor]);
        f->Campo[H::CGestor]->selectAll();
        usuario::pTeclea(S("0077"));
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_F6);
        QCOMPARE(guion.textos(), QStringList{S("El código no existe. ¿Desea crear uno nuevo?")});
        g = fVentanaAbierta<frmGestorPunto>();
        QVERIFY(g);
        QVERIFY(fTieneBit(g->Tag, EstadoTag::Alta));
        QCOMPARE(g->Campo[0]->text(), S("0077"));
        g->close();
        QTRY_VERIFY(f->isEnabled());
        f->activateWindow();
        usuario::pClic(f->Campo[H::CGestor]);
        usuario::pTecla(Qt::Key_F5);
        g = fVentanaAbierta<frmGestorPunto>();
        QVERIFY(g);
        QVERIFY(fTieneBit(g->Tag, EstadoTag::Alta));
        g->close();
        f->close();
        v->close();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_anexoresiduos>(argc, argv);
}

#include "tst_anexoresiduos.moc"
