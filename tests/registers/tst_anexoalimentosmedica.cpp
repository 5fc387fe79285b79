// The feed purchases sheet (annex VII, command 1222) and the medicine purchases sheet (annex
// VIII, command 1223) on both back-ends, through their windows as a user drives them: the
// consultations (the joined names, empty for a code without its row; the quantity in its
// format; the code filters with their names and refusals; the rows the feed and the treatment
// captures write), their prints (the list's formula and orders, the annexes of a period, each
// page compared with its reference), the record windows (the feed types offered and refused,
// the rules of every field, the save that reloads the feed consultation with its filters, the
// deletes and what follows each answer, a refused insert) and two processes numbering one
// farm's medicine purchases at once, one through the record window's save and one through the
// treatment capture.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ImportesPrueba.h"
#include "ProcesoHijo.h"
#include "RegistrosPrueba.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTratamientosPrueba.h"
#include "common/Globales.h"
#include "feeding/clsTipoPienso.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/frmHelp.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "registers/anexos/Compras.h"
#include "registers/anexos/ComprasMedica.h"
#include "registers/anexos/ui/VentanasAnexos.h"
#include "registers/anexos/ui/clsConsultaAnexo.h"
#include "registers/anexos/ui/clsFichaAnexo.h"
#include "reports/clsInformePreparado.h"
#include "platform/TextoFuente.h"

namespace {
namespace A = HojaCompras;
namespace M = HojaComprasMedica;

bool fCompra(double id, const QDate& fecha, const QString& producto, double cantidad, const QString& documento,
             const QString& proveedor, const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(S("INSERT INTO Compras (Id, Fecha, Producto, Cantidad, Documento, Proveedor, IdExp) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                 {id, fecha, producto, cantidad, documento, proveedor, idExp});
}
bool fCompraMedica(double id, const QDate& fecha, const QString& receta, const QString& medicamento,
                   const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO ComprasMedica (Id, Fecha, Receta, Medicamento, IdExp) VALUES (?, ?, ?, ?, ?)"),
        {id, fecha, receta, medicamento, idExp});
}
QVector<QStringList> fMedicas() {
    return fFilasTexto(gConFiches(),
                       S("SELECT Id, Fecha, Receta, Medicamento, IdExp FROM ComprasMedica ORDER BY IdExp, Id"));
}

// The child: "--escritor carpeta ficha|tratamiento": waits for a byte on its input, then adds
// five medicine purchases of farm 99, through the record window's save or the treatment capture;
// "retiene" holds one save open until killed.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    const auto guarda = [](int i) {
        qint64 id = 0;
        int error = 0;
        QString descripcion;
        return fGuardaFilaHoja(fHojaComprasMedica(), true, QString(), {S("Fecha"), S("Receta"), S("Medicamento")},
                               {QDate(2010, 3, 5), S("DOC %1").arg(i), S("M002")}, id, error,
                               descripcion) == GuardaHoja::Bien;
    };
    if (a.value(3) == QLatin1String("retiene")) {
        // the record window's save held open inside an outer unit
        UnidadTrabajo unidad(gConFiches());
        if (!unidad.fValida() || !guarda(0)) return 5;
        return fRetieneHijo();
    }
    if (!fEsperaSalidaHijo()) return 4;
    const bool ficha = a.value(3) == QLatin1String("ficha");
    bool ok = true;
    for (int i = 0; i < 5 && ok; ++i) {
        if (ficha) {
            ok = guarda(i);
        } else {
            clsTratamientos t = fCapturaPrueba(S("ES%1").arg(i), S("M001"), S("05/03/2010"), S("R%1").arg(i));
            ok = t.fAnadeTratam(true);
        }
    }
    pCierraSesionPrueba();
    return ok ? 0 : 1;
}
}  // namespace

class tst_anexoalimentosmedica : public QObject {
    Q_OBJECT
public:
    explicit tst_anexoalimentosmedica(MotorBD motor) : m_motor(motor) {}

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_salida;

    template <typename V>
    V* fConsulta(long comando) {
        return registros::fConsulta<V>(m_anfitrion, comando);
    }
    static void pFiltra(clsConsultaAnexo* v, int campo, const QString& texto) { registros::pFiltra(v, campo, texto); }
    // The grid reloaded as a user does: a text filter left forward as it is.
    static void pRecarga(clsConsultaAnexo* v, int campo) {
        usuario::pClic(v->Campo[campo]);
        usuario::pTecla(Qt::Key_Tab);
    }
    static QLabel* fNombre(QWidget* w, const char* nombre) { return w->findChild<QLabel*>(S(nombre)); }
    // The rows of farm 99 in March 2010 around the month's bounds, and one of farm 05.
    void pComprasMarzo() {
        QVERIFY(fCompra(1, QDate(2010, 2, 28), S("P001"), 5, S("FEB"), S("PR01")));
        QVERIFY(fCompra(2, QDate(2010, 3, 1), S("P003"), 1250.5, S("ALB-1"), S("PR01")));
        QVERIFY(fCompra(3, QDate(2010, 3, 15), S("P001"), 12, S("ALB-2"), S("PR02")));
        QVERIFY(fCompra(4, QDate(2010, 3, 31), S("ZZ01"), 0.125, S("ALB%3"), S("ZZ9")));
        QVERIFY(fCompra(5, QDate(2010, 4, 1), S("P003"), 7, S("ABR"), S("PR02")));
        QVERIFY(fCompra(9, QDate(2010, 3, 10), S("P001"), 1, S("OTRA"), S("PR01"), S("05")));
    }
    void pMedicasMarzo() {
        QVERIFY(fCompraMedica(1, QDate(2010, 2, 28), S("FEB"), S("M001")));
        QVERIFY(fCompraMedica(2, QDate(2010, 3, 1), S("REC-1"), S("M002")));
        QVERIFY(fCompraMedica(3, QDate(2010, 3, 15), S("REC-2"), S("M001")));
        QVERIFY(fCompraMedica(4, QDate(2010, 3, 31), QString(), S("ZZ01")));
        QVERIFY(fCompraMedica(5, QDate(2010, 4, 1), S("ABR"), S("M002")));
        QVERIFY(fCompraMedica(9, QDate(2010, 3, 10), S("OTRA"), S("M001"), S("05")));
    }

private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(registros::fAbreGranjaRegistros(m_motor, m_datos, error), qPrintable(error));
        clsConexionBD& t = gConTablas();
        for (const char* tabla : {"TipoPienso", "Proveedor", "Medicamentos"})
            QVERIFY(t.fEjecuta(S("DELETE FROM ") + S(tabla)));
        QVERIFY(t.fEjecuta(S("INSERT INTO TipoPienso (Codigo, Descripcion, Tipo) VALUES ('P001', 'HENO DE ALFALFA', 'N'), "
                             "('P002', 'PIENSO CON OXITETRACICLINA', 'S'), ('P003', 'CEBADA EN GRANO', 'N')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Proveedor (Codigo, Nombre) VALUES ('PR01', 'PIENSOS DEL NORTE'), "
                             "('PR02', 'FORRAJES O''SULLIVAN')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, Naturaleza, Proveedor, DiasEspera) VALUES "
                             "('M001', 'PENICILINA PROCAINA', 'N1', 'PR01', 10), "
                             "('M002', 'IVERMECTINA 1%', 'N2', 'PR02', 0)")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasAnexos();
    }
    void cleanupTestCase() { registros::pCierraGranjaRegistros(m_datos); }
    void init() {
        for (const char* tabla : {"Compras", "ComprasMedica", "Tratamientos", "DatosTipoPienso"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(tabla)));
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("ComprasMedica"));
        registros::pCierraVentanasDatos();
    }

    // The feed consultation as it opens and once loaded: its items, orders and columns; the
    // feed and supplier names joined to their codes, empty for codes without a row; the
    // quantity in its format, right-aligned and sorted by its number; the other farm left out.
    void alimentosVentana() {
        pComprasMarzo();
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1222);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("Consultas de Compras de Alimentos (Excepto Piensos Medicamentados)"));
        QCOMPARE(v->TaskPanel->fTexto(0, 7),
                 S("Imprimir ANEXO VII HOJA DE ALIMENTOS SUMINISTRADOS (EXCEPTO PIENSOS MEDICAMENTOS)"));
        QStringList ordenes;
        for (int i = 0; i < v->cmbOrden->count(); ++i) ordenes << v->cmbOrden->itemText(i);
        QCOMPARE(ordenes, (QStringList{S("Fecha de Compra"), S("Producto"), S("Documento"), S("Proveedor")}));
        QStringList captions;
        for (const auto& c : v->elGrid->fModelo()->fColumnas()) captions << c.caption;
        QCOMPARE(captions, (QStringList{S("Id"), S("Fecha Compra"), S("Naturaleza del alimneto"), S("Cantidad"),
                                        S("Nº del Documento comercial"), S("Proveedor")}));
        QVERIFY(!v->elGrid->fModelo()->fColumnas()[0].redimensionable);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        pRecarga(v, A::FDocumento);
        QCOMPARE(v->lblTotal->text(), S("Total 5"));
        QCOMPARE(registros::fColumna(v, 1), (QStringList{S("28/02/2010"), S("01/03/2010"), S("15/03/2010"),
                                                         S("31/03/2010"), S("01/04/2010")}));
        QCOMPARE(registros::fColumna(v, 2), (QStringList{S("P001 HENO DE ALFALFA"), S("P003 CEBADA EN GRANO"),
                                                         S("P001 HENO DE ALFALFA"), QString(), S("P003 CEBADA EN GRANO")}));
        QCOMPARE(registros::fColumna(v, 3),
                 (QStringList{S("5,000"), S("1.250,500"), S("12,000"), S("0,125"), S("7,000")}));
        QCOMPARE(registros::fColumna(v, 5), (QStringList{S("PR01 PIENSOS DEL NORTE"), S("PR01 PIENSOS DEL NORTE"),
                                                         S("PR02 FORRAJES O'SULLIVAN"), QString(),
                                                         S("PR02 FORRAJES O'SULLIVAN")}));
        QVERIFY(v->elGrid->fModelo()->fColumnas()[3].alineacion & Qt::AlignRight);
        QCOMPARE(v->elGrid->fModelo()->fValor(1, 3).toDouble(), 1250.5);
        // the record window of a row: its names shown beside the codes
        QVERIFY(usuario::fDobleClicEn(v->elGrid, v->elGrid->fModelo()->fIndiceDe(1, 2)));
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Compras de Alimentos (Excepto Pienso Medicamentoso)"));
        QCOMPARE(fNombre(f, "lblProduc")->text(), S("CEBADA EN GRANO"));
        QCOMPARE(fNombre(f, "lblProvee")->text(), S("PIENSOS DEL NORTE"));
        QVERIFY(!f->Campo[A::CFecha]->isEnabled());
        // an edit: the row rewritten, the consultation reloaded as the window closes
        usuario::pClic(f->Campo[A::CCantidad]);
        f->Campo[A::CCantidad]->selectAll();
        usuario::pTeclea(S("3,5"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Producto, Cantidad, Documento FROM Compras WHERE "
                                             "IdExp = '99' AND Id = 2")),
                 (QVector<QStringList>{{S("2"), S("01/03/2010"), S("P003"), S("3.5"), S("ALB-1")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Compras")), 6);
        QTRY_COMPARE(registros::fColumna(v, 3),
                     (QStringList{S("5,000"), S("3,500"), S("12,000"), S("0,125"), S("7,000")}));
        registros::pAccion(v, 8);
        QTRY_VERIFY(!v || !v->isVisible());
    }

    // A new purchase typed: the feed types offered are those not medicated; the medicated one
    // refused; "12" shown as 12,000 and stored 12; the save reloads the consultation with the
    // supplier filter it had; the next one numbered after the farm's highest, its decimals kept.
    void alimentosNueva() {
        pComprasMarzo();
        usuario::clsTeclaFinal teclaFinal;
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1222);
        QVERIFY(v);
        pFiltra(v, A::FProveedor, S("pr01"));
        QCOMPARE(v->Desc->text(), S("Proveedor..: PIENSOS DEL NORTE"));
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("FEB"), S("ALB-1")}));
        registros::pAccion(v, 1);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QCOMPARE(usuario::fFoco(), f->Campo[A::CFecha]);
        usuario::pTecleaCampos({S("200310")});
        // F1 in the product: the two feed types that are not medicated
        QCOMPARE(usuario::fFoco(), f->Campo[A::CProducto]);
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        QVERIFY(h);
        QCOMPARE(h->fFilas(), 2);
        QVERIFY2(h->stQuery.contains(S("Tipo <> 'S'")), qPrintable(h->stQuery));
        h->close();
        QTRY_VERIFY(!h || !h->isVisible());
        f->activateWindow();
        f->Campo[A::CProducto]->setFocus();
        // the medicated feed is refused, the focus kept
        usuario::pTeclea(S("p002"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Producto incorrecto")});
        QCOMPARE(usuario::fFoco(), f->Campo[A::CProducto]);
        QCOMPARE(fNombre(f, "lblProduc")->text(), QString());
        f->Campo[A::CProducto]->selectAll();
        usuario::pTecleaCampos({S("p003"), S("12"), S("ALB-9")});
        QCOMPARE(f->Campo[A::CProducto]->text(), S("P003"));
        QCOMPARE(fNombre(f, "lblProduc")->text(), S("CEBADA EN GRANO"));
        QCOMPARE(f->Campo[A::CCantidad]->text(), S("12,000"));
        guion.pEncola(Boton::Si);
        usuario::pTecleaCampos({S("pr01")});
        QTRY_VERIFY2(!f, qPrintable(guion.textos().join(S(" | "))));
        QCOMPARE(guion.textos().last(), S("¿Conforme con los datos (S/N)?"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Producto, Cantidad, Documento, Proveedor FROM Compras "
                                             "WHERE IdExp = '99' AND Id = 6")),
                 (QVector<QStringList>{{S("6"), S("20/03/2010"), S("P003"), S("12"), S("ALB-9"), S("PR01")}}));
        // the consultation reloaded at once, its filter kept
        QTRY_COMPARE(registros::fColumna(v, 4), (QStringList{S("FEB"), S("ALB-1"), S("ALB-9")}));
        QCOMPARE(registros::fColumna(v, 3), (QStringList{S("5,000"), S("1.250,500"), S("12,000")}));
        QCOMPARE(v->lblTotal->text(), S("Total 3"));
        // a quantity with decimals, stored as typed
        v->activateWindow();
        registros::pAccion(v, 1);
        f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        guion.pEncola(Boton::Si);
        usuario::pTecleaCampos({S("200310"), S("P001"), S("1234,567"), S("ALB-10"), S("PR02")});
        QTRY_VERIFY(!f);
        const auto cantidad = fFilasPrueba(gConFiches(), S("SELECT Cantidad FROM Compras WHERE IdExp = '99' AND Id = 7"));
        QCOMPARE(cantidad.size(), 1);
        QCOMPARE(cantidad[0].value(0).toDouble(), 1234.567);
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("FEB"), S("ALB-1"), S("ALB-9")}));
        v->close();
    }

    // A quantity typed into the purchase form goes to the file as typed and comes back in the
    // field's three decimals.
    void alimentosCantidad_data() { importes::pTablaImportes(3); }
    void alimentosCantidad() {
        usuario::clsTeclaFinal teclaFinal;
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f;
        importes::tVueltaImporte vuelta;
        vuelta.pAbre = [&] {
            v = fConsulta<clsConsultaAnexo>(1222);
            QVERIFY(v);
            f = registros::fFichaNueva<clsFichaAnexo>(v);
            QVERIFY(f);
            QCOMPARE(usuario::fFoco(), f->Campo[A::CFecha]);
            usuario::pTecleaCampos({S("200310"), S("p003")});
            QCOMPARE(usuario::fFoco(), f->Campo[A::CCantidad]);
        };
        vuelta.pGuarda = [&] {
            guion.pEncola(Boton::Si);
            usuario::pTecleaCampos({S("ALB-9"), S("pr01")});
            QTRY_VERIFY2(!f, qPrintable(guion.textos().join(S(" | "))));
        };
        vuelta.fGuardado = [] {
            return importes::fNumeroGuardado(gConFiches(), S("SELECT Cantidad FROM Compras WHERE IdExp = '99' AND "
                                                             "Documento = 'ALB-9'"));
        };
        vuelta.fMostrado = [&] {
            const int fila = registros::fColumna(v, 4).indexOf(S("ALB-9"));
            QPointer<clsFichaAnexo> otra = fila < 0 ? nullptr : registros::fFichaDeFila<clsFichaAnexo>(v, fila);
            return otra ? otra->Campo[A::CCantidad]->text() : S("<no record form>");
        };
        importes::pCompruebaVuelta(vuelta);
    }

    // A new row typed field after field in the feed and medicine windows: each field shows its
    // value whole (the date, a code, a quantity with thousands and decimals, a document), the
    // names beside the codes notwithstanding.
    void camposEnteros_data() {
        QTest::addColumn<long>("comando");
        QTest::addColumn<QStringList>("tecleado");
        QTest::newRow("feed") << 1222L
                              << QStringList{S("28/02/2010"), S("P003"), S("1234567,5"), S("ALB-2010-01"), S("PR01")};
        QTest::newRow("medicines") << 1223L << QStringList{S("28/02/2010"), S("REC-2010-01"), S("M002")};
    }
    void camposEnteros() {
        QFETCH(long, comando);
        QFETCH(QStringList, tecleado);
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(comando);
        QVERIFY(v);
        registros::pAccion(v, 1);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QCOMPARE(usuario::fFoco(), f->Campo[1]);
        usuario::pTecleaCampos(tecleado.mid(0, tecleado.size() - 1));
        usuario::pTeclea(tecleado.last());
        for (int i = 1; i <= tecleado.size(); ++i) {
            const QString cortado = usuario::fTextoCortado(f->Campo[i], i);
            QVERIFY2(cortado.isEmpty(), qPrintable(cortado));
        }
        usuario::pClic(f->Boton[0]);
        QTRY_VERIFY(!f || !f->isVisible());
        v->close();
    }
    void alimentosReglas_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("date") << int(A::CFecha) << S("011310") << S("Formato de Fecha no Válido");
        QTest::newRow("medicated feed") << int(A::CProducto) << S("P002") << S("Producto incorrecto");
        QTest::newRow("unknown feed") << int(A::CProducto) << S("ZZ01") << S("Producto incorrecto");
        QTest::newRow("no feed") << int(A::CProducto) << QString() << S("Producto incorrecto");
        QTest::newRow("quantity") << int(A::CCantidad) << S("1,2,3") << S("Este valor debe ser numérico");
        QTest::newRow("no document") << int(A::CDocumento) << QString() << S("Este dato es obligatorio");
        QTest::newRow("unknown supplier") << int(A::CProveedor) << S("ZZ9") << S("Código de Proveedor no Existe");
        QTest::newRow("no supplier") << int(A::CProveedor) << QString() << S("Código de Proveedor no Existe");
    }
    // A refused field: its message, the focus kept, the entry as typed; the save stops there
    // too and stores nothing.
    void alimentosReglas() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1222);
        QVERIFY(v);
        registros::pAccion(v, 1);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        const QStringList buenos = {QString(), S("10/03/2010"), S("P001"), S("1"), S("DOC"), S("PR01")};
        for (int i = A::CFecha; i < A::NumCampos; ++i) f->Campo[i]->setText(i == campo ? texto : buenos[i]);
        f->Campo[campo]->setFocus();
        f->Campo[campo]->selectAll();
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), f->Campo[campo]);
        QCOMPARE(f->Campo[campo]->text(), texto.toUpper());
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos().size(), 2);
        QCOMPARE(guion.textos().last(), mensaje);
        QVERIFY(f && f->isVisible());
        QCOMPARE(fCuentaFilas(gConFiches(), S("Compras")), 0);
        f->close();
        v->close();
    }

    // "Borrar" on a row: the question; no closes the window and keeps the row, yes deletes it
    // (only it); both reload the consultation.
    void alimentosBorra() {
        pComprasMarzo();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1222);
        QVERIFY(v);
        pFiltra(v, A::FDocumento, S("alb"));
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("ALB-1"), S("ALB-2"), S("ALB%3")}));
        QVERIFY(registros::fClicFila(v, 1));
        registros::pAccion(v, 3);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QCOMPARE(f->Campo[A::CDocumento]->text(), S("ALB-2"));
        // a row added meanwhile shows after the close
        QVERIFY(fCompra(20, QDate(2010, 3, 20), S("P001"), 2, S("ALB-20"), S("PR01")));
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Compras")), 7);
        QTRY_COMPARE(registros::fColumna(v, 4), (QStringList{S("ALB-1"), S("ALB-2"), S("ALB-20"), S("ALB%3")}));
        QVERIFY(v->isEnabled());
        QVERIFY(registros::fClicFila(v, 1));
        registros::pAccion(v, 3);
        f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM Compras ORDER BY IdExp, Id")),
                 (QVector<QStringList>{{S("9")}, {S("1")}, {S("2")}, {S("4")}, {S("5")}, {S("20")}}));
        QTRY_COMPARE(registros::fColumna(v, 4), (QStringList{S("ALB-1"), S("ALB-20"), S("ALB%3")}));
        v->close();
    }

    // The filters: the product filter takes a stored feed code and names it, refuses a code
    // that is no feed type; the supplier filter likewise; the document contains what is typed,
    // a percent sign as itself; the dates; a row of the feed capture is listed.
    void alimentosFiltros() {
        pComprasMarzo();
        {
            // the feed capture's purchase row of a document
            clsTipoPienso t;
            t.mIdExp = S("99");
            t.mCodAnimal = S("ES0001");
            t.mFecha = S("12/03/2010");
            t.dKilos = 300;
            t.mDocu = S("CAPTURA-1");
            t.mTipo = S("P003");
            t.mProveedor = S("PR02");
            clsTipoPienso todo;
            todo.dKilos = 300;
            UnidadTrabajo unidad(gConFiches());
            QVERIFY(unidad.fValida());
            bool sinContador = false;
            QVERIFY(todo.pInsertaTipoPienso({t}, S("99"), sinContador));
            QVERIFY(unidad.fConfirma());
        }
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1222);
        QVERIFY(v);
        pFiltra(v, A::FProducto, S("p003"));
        QCOMPARE(v->Campo[A::FProducto]->text(), S("P003"));
        QCOMPARE(v->Desc->text(), S("Producto..: CEBADA EN GRANO"));
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("ALB-1"), S("CAPTURA-1"), S("ABR")}));
        QCOMPARE(registros::fColumna(v, 3), (QStringList{S("1.250,500"), S("300,000"), S("7,000")}));
        // a code of no feed type
        usuario::pClic(v->Campo[A::FProducto]);
        v->Campo[A::FProducto]->selectAll();
        usuario::pTeclea(S("ZZ01"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Código de Producto no Existe")});
        QCOMPARE(usuario::fFoco(), v->Campo[A::FProducto]);
        QCOMPARE(v->Desc->text(), QString());
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("ALB-1"), S("CAPTURA-1"), S("ABR")}));
        pFiltra(v, A::FProducto, QString());
        // the supplier
        pFiltra(v, A::FProveedor, S("PR02"));
        QCOMPARE(v->Desc->text(), S("Proveedor..: FORRAJES O'SULLIVAN"));
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("CAPTURA-1"), S("ALB-2"), S("ABR")}));
        usuario::pClic(v->Campo[A::FProveedor]);
        v->Campo[A::FProveedor]->selectAll();
        usuario::pTeclea(S("ZZ9"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos().last(), S("Código de Proveedor no Existe"));
        v->Campo[A::FProveedor]->clear();
        // the document contained; a percent sign is itself
        pFiltra(v, A::FDocumento, S("b%"));
        QCOMPARE(registros::fColumna(v, 4), QStringList{S("ALB%3")});
        pFiltra(v, A::FDocumento, S("alb"));
        QCOMPARE(registros::fColumna(v, 4), (QStringList{S("ALB-1"), S("ALB-2"), S("ALB%3")}));
        // the dates of one day
        usuario::pClic(v->Campo[A::FDesde]);
        usuario::pTeclea(S("150310"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->Campo[A::FHasta]->text(), S("15/03/2010"));
        QCOMPARE(registros::fColumna(v, 4), QStringList{S("ALB-2")});
        QCOMPARE(guion.dialogos().size(), 2);
        v->close();
    }

    // The list print: the formula of no filter, the parameters and the default order, the page
    // compared with its reference; the order "Producto" sorts by the feed types' names; the
    // filters in the formula, a quote doubled.
    void alimentosListado() {
        pComprasMarzo();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1222);
        QVERIFY(v);
        v->txtTitulo->setText(S("Compras de 2010"));
        registros::pAccion(v, 4);
        QCOMPARE(informes.informes.size(), 1);
        const clsMotorInforme& m = informes.informes[0]->motor;
        QCOMPARE(m.mSeleccion, S(" {Compras.IdExp} = '99'"));
        QCOMPARE(m.parametros.value(S("Explotacion")).toString(), S("GANADERÍA LOS ROBLES"));
        QCOMPARE(m.parametros.value(S("Titulo")).toString(), S("Compras de 2010"));
        QCOMPARE(m.mOrden.size(), 2);
        QCOMPARE(m.mOrden[0].ref, S("{Compras.Fecha}"));
        QCOMPARE(m.mOrden[1].ref, S("{TipoPienso.Descripcion}"));
        int paginas = 0;
        QString error;
        const QString texto = informes.fTexto(0, m_salida.path(), &paginas);
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("registers/impresos/LSelCompras.txt")), texto, 1, error),
                 qPrintable(error));
        QCOMPARE(paginas, 1);
        // "Producto": the feed types' names, then the dates
        QVERIFY(usuario::fEligeConRaton(v->cmbOrden, 1));
        registros::pAccion(v, 4);
        const clsMotorInforme& m2 = informes.informes[1]->motor;
        QCOMPARE(m2.mOrden.size(), 2);
        QCOMPARE(m2.mOrden[0].ref, S("{TipoPienso.Descripcion}"));
        QCOMPARE(m2.mOrden[1].ref, S("{Compras.Fecha}"));
        const QString porProducto = informes.fTexto(1, m_salida.path());
        QStringList documentos;
        for (const QString& linea : porProducto.split(QLatin1Char('\n')))
            for (const char* d : {"FEB", "ALB-1", "ALB-2", "ABR"})
                if (linea.contains(S(d))) documentos << S(d);
        QCOMPARE(documentos, (QStringList{S("ALB-1"), S("ABR"), S("FEB"), S("ALB-2")}));
        // the filters
        pFiltra(v, A::FDocumento, S("o'b"));
        pFiltra(v, A::FProducto, S("P001"));
        registros::pAccion(v, 4);
        QCOMPARE(informes.informes[2]->motor.mSeleccion,
                 S("  {Compras.Documento} like '*O''B*'  And  {Compras.Producto} = 'P001'  and {Compras.IdExp} = '99'"));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // The annex of March: the official code and region, the rows of both bounds and no other,
    // compared with its reference.
    void alimentosAnexo() {
        pComprasMarzo();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1222);
        QVERIFY(v);
        QString error;
        QVERIFY2(registros::fAnexoMarzo(v, informes, 0, m_salida.path(), S("registers/impresos/LHojaAlimentos.txt"),
                                        {S("ALB-1"), S("ALB-2"), S("ALB%3")}, {S("FEB"), S("ABR"), S("OTRA")}, error),
                 qPrintable(error));
        const clsMotorInforme& m = informes.informes[0]->motor;
        QCOMPARE(m.parametros.value(S("CodExplotacion")).toString(), S("ES240890000123"));
        QCOMPARE(m.parametros.value(S("Comunidad")).toString(), S("7"));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // The medicine consultation and a new purchase: the columns, the medicine's name joined
    // (empty for an unknown code); a purchase without prescription saved, an unknown medicine
    // refused; no reload on closing.
    void medicaNueva() {
        pMedicasMarzo();
        usuario::clsTeclaFinal teclaFinal;
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1223);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("Consultas de Hoja de Medicamentos y Piensos Medicamentosos"));
        QCOMPARE(v->TaskPanel->fTexto(0, 7), S("Imprimir ANEXO VIII HOJA DE MEDICAMENTOS Y PIENSOS MEDICAMENTOS"));
        QStringList ordenes;
        for (int i = 0; i < v->cmbOrden->count(); ++i) ordenes << v->cmbOrden->itemText(i);
        QCOMPARE(ordenes, (QStringList{S("Fecha de Compra"), S("Medicamento"), S("receta")}));
        QStringList captions;
        for (const auto& c : v->elGrid->fModelo()->fColumnas()) captions << c.caption;
        QCOMPARE(captions, (QStringList{S("Id"), S("Fecha Compra"), S("Código de Receta/Documento Comercial"),
                                        S("Medicamento o Piesno Medicamentoso")}));
        pRecarga(v, M::FReceta);
        QCOMPARE(v->lblTotal->text(), S("Total 5"));
        QCOMPARE(registros::fColumna(v, 2), (QStringList{S("FEB"), S("REC-1"), S("REC-2"), QString(), S("ABR")}));
        QCOMPARE(registros::fColumna(v, 3), (QStringList{S("M001 PENICILINA PROCAINA"), S("M002 IVERMECTINA 1%"),
                                                         S("M001 PENICILINA PROCAINA"), QString(),
                                                         S("M002 IVERMECTINA 1%")}));
        registros::pAccion(v, 1);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Compras de Medicamentos y  Pienso Medicamentoso"));
        QCOMPARE(usuario::fFoco(), f->Campo[M::CFecha]);
        usuario::pTecleaCampos({S("020310"), QString()});
        // an unknown medicine
        usuario::pTeclea(S("zz01"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Medicamento incorrecto")});
        QCOMPARE(usuario::fFoco(), f->Campo[M::CMedicamento]);
        QCOMPARE(f->Campo[M::CMedicamento]->text(), S("ZZ01"));
        f->Campo[M::CMedicamento]->selectAll();
        usuario::pTeclea(S("m002"));
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(fNombre(f, "lblMedi")->text(), S("IVERMECTINA 1%"));
        QTRY_VERIFY(!f);
        QCOMPARE(guion.textos().last(), S("¿Conforme con los datos (S/N)?"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Receta, Medicamento FROM ComprasMedica WHERE IdExp = '99' "
                                             "AND Id = 6")),
                 (QVector<QStringList>{{S("6"), S("02/03/2010"), QString(), S("M002")}}));
        // shown at once, the filters as they were
        QTRY_COMPARE(v->lblTotal->text(), S("Total 6"));
        QCOMPARE(registros::fColumna(v, 1).count(S("02/03/2010")), 1);
        v->close();
    }

    // The medicine filter: a medicine of the table named after its prefix, an unknown one
    // refused; the prescription contained; a row of the treatment capture listed with its
    // prescription.
    void medicaFiltros() {
        pMedicasMarzo();
        {
            clsMensajesGuion silencio;
            clsTratamientos t = fCapturaPrueba(S("ES77"), S("M001"), S("12/03/2010"), S("RECETA-77"));
            QVERIFY(t.fAnadeTratam(true));
            QVERIFY2(silencio.dialogos().isEmpty(), qPrintable(silencio.textos().join(S(" | "))));
        }
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1223);
        QVERIFY(v);
        pFiltra(v, M::FMedicamento, S("m001"));
        QCOMPARE(v->Desc->text(), S("Medicamento..: PENICILINA PROCAINA"));
        QCOMPARE(registros::fColumna(v, 2), (QStringList{S("FEB"), S("RECETA-77"), S("REC-2")}));
        QCOMPARE(registros::fColumna(v, 1), (QStringList{S("28/02/2010"), S("12/03/2010"), S("15/03/2010")}));
        usuario::pClic(v->Campo[M::FMedicamento]);
        v->Campo[M::FMedicamento]->selectAll();
        usuario::pTeclea(S("ZZ01"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Código de Medicamento no Existe")});
        QCOMPARE(v->Desc->text(), QString());
        QCOMPARE(usuario::fFoco(), v->Campo[M::FMedicamento]);
        v->Campo[M::FMedicamento]->clear();
        pFiltra(v, M::FReceta, S("rec"));
        QCOMPARE(registros::fColumna(v, 2), (QStringList{S("REC-1"), S("RECETA-77"), S("REC-2")}));
        QCOMPARE(guion.dialogos().size(), 1);
        v->close();
    }

    // "Borrar" asks: no keeps the row and the window on it; yes deletes it (only it) and closes,
    // and the consultation, reloaded with its filters, no longer lists it.
    void medicaBorra() {
        pMedicasMarzo();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1223);
        QVERIFY(v);
        pFiltra(v, M::FReceta, S("rec"));
        QVERIFY(registros::fClicFila(v, 0));
        registros::pAccion(v, 3);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QCOMPARE(f->Campo[M::CReceta]->text(), S("REC-1"));
        QCOMPARE(fNombre(f, "lblMedi")->text(), S("IVERMECTINA 1%"));
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[M::CReceta]->text(), S("REC-1"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("ComprasMedica")), 6);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM ComprasMedica ORDER BY IdExp, Id")),
                 (QVector<QStringList>{{S("9")}, {S("1")}, {S("3")}, {S("4")}, {S("5")}}));
        QTRY_COMPARE(registros::fColumna(v, 2), QStringList{S("REC-2")});
        v->close();
    }

    // A refused insert: the sheet as it was, the window open with the typing; the next save
    // numbers as if nothing had been tried.
    void medicaInsercionRechazada() {
        pMedicasMarzo();
        const QVector<QStringList> antes = fMedicas();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1223);
        QVERIFY(v);
        registros::pAccion(v, 1);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QVERIFY(fRechazaEscrituras(gConFiches(), S("ComprasMedica"), S("INSERT")));
        f->Campo[M::CFecha]->setText(S("03/03/2010"));
        f->Campo[M::CMedicamento]->setText(S("M001"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[M::CMedicamento]->text(), S("M001"));
        QCOMPARE(fMedicas(), antes);
        pQuitaRechazo(gConFiches(), S("ComprasMedica"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Receta FROM ComprasMedica WHERE IdExp = '99' AND Id = 6")),
                 (QVector<QStringList>{{S("6"), QString()}}));
        v->close();
    }

    // A process killed while its save is open leaves the sheet as it was, and its number free.
    void medicaProcesoMatado() {
        pMedicasMarzo();
        registros::pHojaTrasMatar(m_datos->fCarpeta(), fMedicas, fHojaComprasMedica(),
                                  {S("Fecha"), S("Medicamento")}, {QDate(2010, 3, 2), S("M001")}, 6);
    }

    // The medicine list and annex: formula, orders and pages against their references.
    void medicaImpresos() {
        pMedicasMarzo();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta<clsConsultaAnexo>(1223);
        QVERIFY(v);
        v->txtTitulo->setText(S("Medicamentos 2010"));
        registros::pAccion(v, 4);
        QCOMPARE(informes.informes.size(), 1);
        const clsMotorInforme& m = informes.informes[0]->motor;
        QCOMPARE(m.mSeleccion, S(" {ComprasMedica.IdExp} = '99'"));
        QCOMPARE(m.mOrden.size(), 2);
        QCOMPARE(m.mOrden[1].ref, S("{Medicamentos.Descripcion}"));
        QString error;
        QVERIFY2(registros::fListadoComo(informes, 0, m_salida.path(), S("registers/impresos/LSelComprasMedi.txt"),
                                         error),
                 qPrintable(error));
        QVERIFY(usuario::fEligeConRaton(v->cmbOrden, 2));
        pFiltra(v, M::FMedicamento, S("M002"));
        registros::pAccion(v, 4);
        const clsMotorInforme& m2 = informes.informes[1]->motor;
        QCOMPARE(m2.mSeleccion, S("  {ComprasMedica.Medicamento} = 'M002'  and {ComprasMedica.IdExp} = '99'"));
        QCOMPARE(m2.mOrden.size(), 3);
        QCOMPARE(m2.mOrden[0].ref, S("{ComprasMedica.Receta}"));
        const QString texto2 = informes.fTexto(1, m_salida.path());
        QVERIFY(texto2.contains(S("REC-1")) && texto2.contains(S("ABR")) && !texto2.contains(S("REC-2")));
        // the annex of March
        QVERIFY2(registros::fAnexoMarzo(v, informes, 2, m_salida.path(), S("registers/impresos/LHojaMedica.txt"),
                                        {S("REC-1"), S("REC-2"), S("ZZ01")}, {S("FEB"), S("ABR"), S("OTRA")}, error),
                 qPrintable(error));
        QCOMPARE(informes.informes[2]->motor.parametros.value(S("CodExplotacion")).toString(), S("ES240890000123"));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // The record window's save and the treatment capture adding medicine purchases of one farm
    // at once, in two processes: every number given once.
    void medicaDosProcesos() {
        QString error;
        QVERIFY2(fEscritoresALaVez(m_datos->fCarpeta(), {S("ficha"), S("tratamiento")}, error), qPrintable(error));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM ComprasMedica WHERE IdExp = '99' ORDER BY Id")),
                 (QVector<QStringList>{{S("1")}, {S("2")}, {S("3")}, {S("4")}, {S("5")}, {S("6")}, {S("7")},
                                       {S("8")}, {S("9")}, {S("10")}}));
        QCOMPARE(fCuentaFilas(gConFiches(), S("ComprasMedica WHERE Receta LIKE 'R%'")), 5);
        QCOMPARE(fCuentaFilas(gConFiches(), S("ComprasMedica WHERE Receta LIKE 'DOC%'")), 5);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_anexoalimentosmedica>(argc, argv);
}

#include "tst_anexoalimentosmedica.moc"
