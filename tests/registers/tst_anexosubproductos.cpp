// The by-products sheet (annex XIII) on both back-ends, through the windows of command 1232 as a
// user drives them: the consultation (its columns, the natures' names joined and empty for a
// code without nature, the quantity in its format and sorted by its value, the nature and
// document filters), its prints (the list's formula and orders, the annex of a period, each
// compared page by page with its reference) and the record window (the farm's numbering, a
// quantity typed with decimals stored exactly and an empty one stored 0, an unknown nature
// refused, the window closing after its delete whatever the answer and after Esc on a blank
// entry, F1 on the nature keeping it open for the code chosen, F5 and F6 on the nature, the
// consultation reloaded with its filters when it closes).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QScopeGuard>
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
namespace H = HojaSubproductos;

bool fSalida(double id, const QDate& fecha, const QString& naturaleza, double cantidad, const QString& documento,
             const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO SaliSubProd (Id, Fecha, Naturaleza, Cantidad, Documento, IdExp) VALUES (?, ?, ?, ?, ?, ?)"),
        {id, fecha, naturaleza, cantidad, documento, idExp});
}
}  // namespace

class tst_anexosubproductos : public QObject {
    Q_OBJECT
public:
    explicit tst_anexosubproductos(MotorBD motor) : m_motor(motor) {}

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_salida;

    clsConsultaAnexo* fConsulta() { return registros::fConsulta<clsConsultaAnexo>(m_anfitrion, 1232); }
    clsFichaAnexo* fFichaNueva(QPointer<clsConsultaAnexo>& v) {
        v = fConsulta();
        return v ? registros::fFichaNueva<clsFichaAnexo>(v) : nullptr;
    }
    static void pRecarga(clsConsultaAnexo* v) {
        usuario::pClic(v->Campo[H::FDocumento]);
        usuario::pTecla(Qt::Key_Tab);
    }
    void pFilas() {
        QVERIFY(fSalida(1, QDate(2010, 2, 28), S("0001"), 100, S("DC-FEB")));
        QVERIFY(fSalida(2, QDate(2010, 3, 1), S("0002"), 12.5, S("DC-101")));
        QVERIFY(fSalida(3, QDate(2010, 3, 15), S("0001"), 1234.567, S("DC-102")));
        QVERIFY(fSalida(4, QDate(2010, 3, 31), S("0009"), 9, S("XDC-1")));
        QVERIFY(fSalida(5, QDate(2010, 4, 1), S("0002"), 3, S("DC-ABR")));
        QVERIFY(fSalida(9, QDate(2010, 3, 10), S("0001"), 7, S("OTRA"), S("05")));
    }

private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(registros::fAbreGranjaRegistros(m_motor, m_datos, error), qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasResiduos();
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM NaturalezaSalidas")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO NaturalezaSalidas (Codigo, Nombre, Abreviatura) VALUES ('0001', "
                                        "'PURINES Y ESTIÉRCOL', 'PUR'), ('0002', 'CAMAS USADAS', 'CAM')")));
    }
    void cleanupTestCase() { registros::pCierraGranjaRegistros(m_datos); }
    void init() { QVERIFY(gConFiches().fEjecuta(S("DELETE FROM SaliSubProd"))); }
    void cleanup() {
        registros::pCierraVentanasDatos();
    }

    // The window and its grid: the nature's code and name (empty without nature), the quantity
    // in its format, right-aligned and sorted by its value.
    void ventana() {
        pFilas();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(),
                 S("Consultas Salidas de Subproductos no Destinados al Consumo Humano (Excepto Cadáveres)"));
        QCOMPARE(v->TaskPanel->fTexto(0, 7), S("Imprimir ANEXO XIII HOJA DE SALIDAS DE SUBPRODUCTOS NO DESTINADOS AL "
                                               "CONSUMO HUMANO (EXCEPTO CADÁVERES)"));
        QStringList ordenes;
        for (int i = 0; i < v->cmbOrden->count(); ++i) ordenes << v->cmbOrden->itemText(i);
        QCOMPARE(ordenes, (QStringList{S("Fecha de Salida"), S("Naturaleza"), S("Documento")}));
        QStringList captions;
        for (const auto& c : v->elGrid->fModelo()->fColumnas()) captions << c.caption;
        QCOMPARE(captions, (QStringList{S("Id"), S("Fecha de Salida"), S("Naturaleza"), S("Cantidad"),
                                        S("Nº del Documento comercial")}));
        pRecarga(v);
        QCOMPARE(v->lblTotal->text(), S("Total 5"));
        QCOMPARE(registros::fColumna(v, 2), (QStringList{S("0001 PURINES Y ESTIÉRCOL"), S("0002 CAMAS USADAS"),
                                                        S("0001 PURINES Y ESTIÉRCOL"), QString(),
                                                        S("0002 CAMAS USADAS")}));
        QCOMPARE(registros::fColumna(v, 3),
                 (QStringList{S("100,000"), S("12,500"), S("1.234,567"), S("9,000"), S("3,000")}));
        QVERIFY(v->elGrid->fModelo()->fColumnas()[3].alineacion & Qt::AlignRight);
        QCOMPARE(v->elGrid->fModelo()->fValor(2, 3).toDouble(), 1234.567);
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("DC-FEB"), S("DC-101"), S("DC-102"), S("XDC-1"), S("DC-ABR")}));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // The nature filter (its name shown, an unknown one refused) and the document contained.
    void filtros() {
        pFilas();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        registros::pFiltra(v, H::FNaturaleza, S("0002"));
        QCOMPARE(v->Desc->text(), S("Naturaleza..: CAMAS USADAS"));
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("DC-101"), S("DC-ABR")}));
        usuario::pClic(v->Campo[H::FNaturaleza]);
        v->Campo[H::FNaturaleza]->selectAll();
        usuario::pTeclea(S("0077"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Código de naturaleza no Existe")});
        QCOMPARE(v->Desc->text(), QString());
        QCOMPARE(registros::fFilas(v), 2);
        registros::pFiltra(v, H::FNaturaleza, QString());
        registros::pFiltra(v, H::FDocumento, S("dc-1"));
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("DC-101"), S("DC-102"), S("XDC-1")}));
        QCOMPARE(guion.dialogos().size(), 1);
        v->close();
    }

    // Natures that cannot be read refuse the code with the database's reason, in the filter and
    // in the record window: never taken as a code the table lacks.
    void naturalezasQueNoSeLeen() {
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE NaturalezaSalidas RENAME TO NaturalezaFuera")));
        const auto vuelve = qScopeGuard([] { gConTablas().fEjecuta(S("ALTER TABLE NaturalezaFuera RENAME TO NaturalezaSalidas")); });
        guion.pRespondeSiempre(Boton::Aceptar);
        // the code typed and the field left: one message, the reason, the focus kept
        const auto rehusa = [&](QLineEdit* campo, const char* codigo, const char* noExiste) {
            guion.pLimpia();
            usuario::pClic(campo);
            campo->selectAll();
            usuario::pTeclea(S(codigo));
            usuario::pTecla(Qt::Key_Tab);
            return guion.textos().size() == 1 && !guion.textos().first().trimmed().isEmpty() &&
                   guion.textos().first() != S(noExiste) && usuario::fFoco() == campo;
        };
        QVERIFY2(rehusa(f->Campo[H::CNaturaleza], "0001", "Naturaleza incorrecta"), qPrintable(guion.textos().join(S(" | "))));
        f->close();
        QTRY_VERIFY(!f);
        QVERIFY2(rehusa(v->Campo[H::FNaturaleza], "0002", "Código de naturaleza no Existe"),
                 qPrintable(guion.textos().join(S(" | "))));
        v->close();
    }

    // The list (formula, orders, the page against its reference) and the annex of March.
    void impresos() {
        pFilas();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        v->txtTitulo->setText(S("Salidas 2010"));
        registros::pAccion(v, 4);
        QCOMPARE(informes.informes.size(), 1);
        const clsMotorInforme& m = informes.informes[0]->motor;
        QCOMPARE(m.mSeleccion, S(" {SaliSubProd.IdExp} = '99'"));
        QCOMPARE(m.mOrden.size(), 2);
        QCOMPARE(m.mOrden[0].ref, S("{SaliSubProd.Fecha}"));
        QCOMPARE(m.mOrden[1].ref, S("{NaturalezaSalidas.Nombre}"));
        QString error;
        QVERIFY2(registros::fListadoComo(informes, 0, m_salida.path(), S("registers/impresos/LSelSaliProd.txt"), error),
                 qPrintable(error));
        QVERIFY(usuario::fEligeConRaton(v->cmbOrden, 1));
        registros::pFiltra(v, H::FDocumento, S("dc"));
        registros::pFiltra(v, H::FNaturaleza, S("0001"));
        registros::pAccion(v, 4);
        const clsMotorInforme& m2 = informes.informes[1]->motor;
        QCOMPARE(m2.mOrden[0].ref, S("{NaturalezaSalidas.Nombre}"));
        QCOMPARE(m2.mOrden[1].ref, S("{SaliSubProd.Fecha}"));
        QCOMPARE(m2.mSeleccion, S("  {SaliSubProd.Documento} like '*DC*'  And  {SaliSubProd.Naturaleza} = '0001'  and "
                                  "{SaliSubProd.IdExp} = '99'"));
        // the annex of March
        QVERIFY2(registros::fAnexoMarzo(v, informes, 2, m_salida.path(), S("registers/impresos/LHojaSaliSubProd.txt"),
                                        {S("DC-101"), S("DC-102"), S("XDC-1")}, {S("DC-FEB"), S("DC-ABR"), S("OTRA")},
                                        error),
                 qPrintable(error));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // A new exit: the quantity typed with decimals stored exactly and shown in its format, the
    // window closing after the save and the consultation reloaded with its filters; then one
    // with the quantity left empty, stored 0.
    void nueva() {
        QVERIFY(fSalida(4, QDate(2009, 1, 1), S("0001"), 1, S("VIEJA")));
        QVERIFY(fSalida(40, QDate(2009, 1, 1), S("0001"), 1, S("OTRA"), S("05")));
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        registros::pFiltra(v, H::FNaturaleza, S("0002"));
        QCOMPARE(registros::fFilas(v), 0);
        QPointer<clsFichaAnexo> f = registros::fFichaNueva<clsFichaAnexo>(v);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Salida de Subroductos no Destinados al Consumo"));
        QCOMPARE(usuario::fFoco(), f->Campo[H::CFecha]);
        usuario::pTecleaCampos({S("050310"), S("0002")});
        QCOMPARE(f->lblNombre[H::CNaturaleza]->text(), S("CAMAS USADAS"));
        usuario::pTeclea(S("12a"));
        QCOMPARE(f->Campo[H::CCantidad]->text(), S("12"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[H::CCantidad]->text(), S("12,000"));
        f->Campo[H::CCantidad]->setFocus();
        f->Campo[H::CCantidad]->selectAll();
        usuario::pTeclea(S("1234,5678"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[H::CCantidad]->text(), S("1.234,5678"));
        usuario::pTeclea(S("DC-7"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Naturaleza, Documento FROM SaliSubProd WHERE IdExp = "
                                             "'99' AND Id = 5")),
                 (QVector<QStringList>{{S("5"), S("05/03/2010"), S("0002"), S("DC-7")}}));
        QVERIFY(fFilasPrueba(gConFiches(), S("SELECT Cantidad FROM SaliSubProd WHERE Id = 5")).value(0).value(0).toDouble() ==
                1234.5678);
        // the grid reloaded at once, with the nature filter kept
        QTRY_COMPARE(registros::fColumna(v, 4), QStringList{S("DC-7")});
        QCOMPARE(registros::fColumna(v, 3), QStringList{S("1.234,568")});
        // the quantity left empty
        v->activateWindow();
        f = registros::fFichaNueva<clsFichaAnexo>(v);
        QVERIFY(f);
        usuario::pTecleaCampos({S("060310"), S("0002"), QString()});
        QCOMPARE(f->Campo[H::CCantidad]->text(), S("0"));
        usuario::pTeclea(S("DC-8"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Cantidad, Documento FROM SaliSubProd WHERE IdExp = '99' AND "
                                             "Id = 6")),
                 (QVector<QStringList>{{S("6"), S("0"), S("DC-8")}}));
        QTRY_COMPARE(registros::fFilas(v), 2);
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    void reglas_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("unknown nature") << int(H::CNaturaleza) << S("0077") << S("Naturaleza incorrecta");
        QTest::newRow("no nature") << int(H::CNaturaleza) << QString() << S("Naturaleza incorrecta");
        QTest::newRow("no document") << int(H::CDocumento) << QString() << S("Este dato es obligatorio");
        QTest::newRow("date") << int(H::CFecha) << S("011310") << S("Formato de Fecha no Válido");
    }
    // A refused field: its message, the focus kept; the save stops there, the window open.
    void reglas() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        if (campo != H::CNaturaleza) f->Campo[H::CNaturaleza]->setText(S("0001"));
        if (campo != H::CDocumento) f->Campo[H::CDocumento]->setText(S("DOC"));
        f->Campo[campo]->setFocus();
        usuario::pTeclea(texto);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), f->Campo[campo]);
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos().size(), 2);
        QCOMPARE(guion.textos().last(), mensaje);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[campo]->text(), texto);
        QCOMPARE(fCuentaFilas(gConFiches(), S("SaliSubProd")), 0);
        f->close();
        v->close();
    }

    // "Borrar" answered no closes the window and keeps the row; yes deletes it and closes.
    void borra() {
        pFilas();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        pRecarga(v);
        QPointer<clsFichaAnexo> f = registros::fFichaDeFila<clsFichaAnexo>(v, 1);
        QVERIFY(f);
        QCOMPARE(f->Campo[H::CDocumento]->text(), S("DC-101"));
        QCOMPARE(f->Campo[H::CCantidad]->text(), S("12,500"));  // the field's format, as typed ones show
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(fCuentaFilas(gConFiches(), S("SaliSubProd")), 6);
        v->activateWindow();
        f = registros::fFichaDeFila<clsFichaAnexo>(v, 1);
        QVERIFY(f);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM SaliSubProd ORDER BY IdExp, Id")),
                 (QVector<QStringList>{{S("9")}, {S("1")}, {S("3")}, {S("4")}, {S("5")}}));
        QTRY_COMPARE(registros::fFilas(v), 4);
        v->close();
    }

    // Esc on a blank entry: the question, the two lines, and the window closes.
    void escBlanco() {
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Escape);
        QCOMPARE(guion.textos(), (QStringList{S("¿Desea Interrumpir el Alta (S/N)?"),
                                              S(" No existen registros en la Tabla consultada.\r Debe dar alguno de Alta.")}));
        QTRY_VERIFY(!f);
        QVERIFY(v->isEnabled());
        v->close();
    }

    // F1 on the nature lists the natures and the window stays open for the code chosen; F6 opens
    // the typed nature's own window, F5 a new one.
    void teclasNaturaleza() {
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[H::CNaturaleza]);
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        QVERIFY(h);
        QVERIFY2(h->stQuery.contains(S("NaturalezaSalidas"), Qt::CaseInsensitive), qPrintable(h->stQuery));
        QCOMPARE(h->fFilas(), 2);
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == h->Campo; }));
        QTest::keyClicks(h->Campo, S("CAMAS"));
        QTest::keyClick(h->Campo, Qt::Key_Return);
        QTRY_VERIFY(!h || !h->isVisible());
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[H::CNaturaleza]->text(), S("0002"));
        f->activateWindow();
        usuario::pClic(f->Campo[H::CNaturaleza]);
        usuario::pTecla(Qt::Key_F6);
        QPointer<frmNaturalezaSali> n = fVentanaAbierta<frmNaturalezaSali>();
        QVERIFY(n);
        QCOMPARE(n->Campo[1]->text(), S("CAMAS USADAS"));
        n->close();
        QTRY_VERIFY(f->isEnabled());
        f->activateWindow();
        usuario::pClic(f->Campo[H::CNaturaleza]);
        usuario::pTecla(Qt::Key_F5);
        n = fVentanaAbierta<frmNaturalezaSali>();
        QVERIFY(n);
        QVERIFY(fTieneBit(n->Tag, EstadoTag::Alta));
        n->close();
        QVERIFY(guion.dialogos().isEmpty());
        QTRY_VERIFY(f->isEnabled());
        f->close();
        v->close();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_anexosubproductos>(argc, argv);
}

#include "tst_anexosubproductos.moc"
