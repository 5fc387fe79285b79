// The incidents sheet (annex VI) on both back-ends, through the windows of command 1224 as a
// user drives them: the consultation (the repair of empty kinds on opening, the date filters
// and when they reload, the code and document filters with quotes and wildcards typed, the
// kind options and the kind letter, "Total 0" for nothing found), its prints (the list's
// formula, parameters and orders; the annex of a period with the farm's official code; both
// compared page by page with their references) and the record window (the farm's numbering,
// today for an empty date, the kind options, the field rules, Esc on a blank entry, the delete
// answered no and yes), and all-or-nothing: a refused insert, a process killed before its
// commit, two processes numbering at once.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QContextMenuEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

#include "MenuGridPrueba.h"
#include "ProcesoHijo.h"
#include "RegistrosPrueba.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "clsMensajesGuion.h"
#include "shell/ui/clsMensajesQt.h"
#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/frmHelp.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "registers/anexos/Incidencias.h"
#include "registers/anexos/ui/VentanasAnexos.h"
#include "registers/anexos/ui/clsConsultaAnexo.h"
#include "registers/anexos/ui/clsFichaAnexo.h"
#include "reports/clsInformePreparado.h"
#include "platform/TextoFuente.h"

namespace {
namespace H = HojaIncidencias;

// An incident of a farm.
bool fIncidencia(double id, const QDate& fecha, const QVariant& clase, double animales, const QString& ante,
                 const QString& actu, const QString& documento, const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(S("INSERT INTO Incidencias (Id, Fecha, Incidencia, NumAnimales, CodAnte, CodActu, "
                                   "Documento, IdExp) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                 {id, fecha, clase, animales, ante, actu, documento, idExp});
}
// A history line of farm 99: an entry ('A') or an exit ('B') line of a code.
bool fLineaHistorico(const QString& codigo, const QString& altaBaja, int numero) {
    return gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, IdExp, Codigo, Alta_Baja, FechaAlta) "
                                   "VALUES (1, ?, '99', ?, ?, ?)"),
                                 {numero, codigo, altaBaja, QDate(2009, 1, 1)});
}
QVector<QStringList> fHoja() {
    return fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Incidencia, NumAnimales, CodAnte, CodActu, Documento, IdExp "
                                       "FROM Incidencias ORDER BY IdExp, Id"));
}

// The child: "--escritor carpeta modo": "retiene" holds a new row's save open inside an outer
// unit until killed; "numera" waits for a byte on its input, then saves one new row.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    const QStringList columnas = {S("Id"), S("Fecha"), S("Incidencia"), S("NumAnimales"), S("Documento")};
    const QVariantList valores = {QVariant(), QDate(2010, 3, 5), S("a"), 1.0, S("D")};
    qint64 id = 0;
    int error = 0;
    QString descripcion;
    if (a.value(3) == QLatin1String("retiene")) {
        UnidadTrabajo unidad(gConFiches());
        if (!unidad.fValida()) return 5;
        if (fGuardaFilaHoja(fHojaIncidencias(), true, QString(), columnas, valores, id, error, descripcion) !=
            GuardaHoja::Bien)
            return 6;
        return fRetieneHijo();
    }
    if (!fEsperaSalidaHijo()) return 4;
    const bool ok =
        fGuardaFilaHoja(fHojaIncidencias(), true, QString(), columnas, valores, id, error, descripcion) == GuardaHoja::Bien;
    pCierraSesionPrueba();
    return ok ? 0 : 1;
}
}  // namespace

class tst_incidencias : public QObject {
    Q_OBJECT
public:
    explicit tst_incidencias(MotorBD motor) : m_motor(motor) {}

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_salida;

    clsConsultaAnexo* fConsulta() {
        clsConsultaAnexo* v = fAbreComando<clsConsultaAnexo>(m_anfitrion, 1224);
        if (v) QTest::qWait(0);
        return v;
    }
    // The consultation opened and, from its "Nuevo", a blank entry.
    clsFichaAnexo* fFichaNueva(QPointer<clsConsultaAnexo>& v) {
        v = fConsulta();
        if (!v) return nullptr;
        registros::pAccion(v, 1);
        return registros::fFicha<clsFichaAnexo>();
    }
    static int fFilas(clsConsultaAnexo* v) { return registros::fFilas(v); }
    // The look-up of the focused code field (F1): its one row chosen by its start typed.
    static bool fEligeEnAyuda(const QString& inicio, QString& consulta) {
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        if (!h || h->fFilas() != 1) return false;
        consulta = h->stQuery;
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == h->Campo; })) return false;
        QTest::keyClicks(h->Campo, inicio);
        QTest::keyClick(h->Campo, Qt::Key_Return);
        return QTest::qWaitFor([&] { return !h || !h->isVisible(); });
    }
    // The grid reloaded as a user does: the document field left forward.
    static void pRecarga(clsConsultaAnexo* v) {
        usuario::pClic(v->Campo[H::FDocumento]);
        usuario::pTecla(Qt::Key_Tab);
    }
    static void pFiltra(clsConsultaAnexo* v, int campo, const QString& texto) { registros::pFiltra(v, campo, texto); }
    // The rows of the fixture: farm 99 in March 2010 around a month's bounds, and farm 05.
    void pFilasMarzo() {
        QVERIFY(fIncidencia(1, QDate(2010, 2, 28), S("a"), 1, S("ES01"), S("ES02"), S("FEB")));
        QVERIFY(fIncidencia(2, QDate(2010, 3, 1), S("a"), 2, S("ES03"), S("ES04"), S("D1")));
        QVERIFY(fIncidencia(3, QDate(2010, 3, 15), S("b"), 1200, S("ES05"), S("ES06"), S("XD1X")));
        QVERIFY(fIncidencia(4, QDate(2010, 3, 31), S("b"), 3, S("ES07"), S("ES08"), S("D'1")));
        QVERIFY(fIncidencia(5, QDate(2010, 4, 1), S("a"), 1, S("ES09"), S("ES10"), S("ABR")));
        QVERIFY(fIncidencia(9, QDate(2010, 3, 10), S("a"), 1, S("ES11"), S("ES12"), S("OTRA"), S("05")));
    }

private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(registros::fAbreGranjaRegistros(m_motor, m_datos, error), qPrintable(error));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasAnexos();
    }
    void cleanupTestCase() { registros::pCierraGranjaRegistros(m_datos); }
    void init() {
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Incidencias")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM HistGana")));
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("Incidencias"));
        registros::pCierraVentanasDatos();
    }

    // The window as it opens: the repair of empty kinds (Null left), the caption, the task
    // panel's items, the order list, the columns, an empty grid and "Total 0" until a filter
    // reloads it; the rows' cells; a double click opens the record window on its row.
    void ventana() {
        QVERIFY(fIncidencia(1, QDate(2010, 3, 1), S(""), 2, S("ES03"), S("ES04"), S("D1")));
        QVERIFY(fIncidencia(2, QDate(2010, 3, 2), QVariant(), 1, S("ES05"), S("ES06"), S("D2")));
        QVERIFY(fIncidencia(3, QDate(2010, 3, 3), S("b"), 1200, S("ES07"), S("ES08"), S("D3")));
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Incidencia FROM Incidencias ORDER BY Id")),
                 (QVector<QStringList>{{S("1"), S("a")}, {S("2"), QString()}, {S("3"), S("b")}}));
        QCOMPARE(v->windowTitle(), S("Consultas de Hoja de Incidencias"));
        const QStringList acciones = {S("Nuevo"), S("Modificar"), S("Borrar"), S("Imprimir"), S("Detales del Listado:"),
                                      QString(), S("Imprimir ANEXO VI HOJA DE INCIDENCIAS"), S("Salir")};
        QCOMPARE(v->TaskPanel->fNumItems(0), 8);
        for (int i = 0; i < acciones.size(); ++i)
            if (!acciones[i].isEmpty()) QCOMPARE(v->TaskPanel->fTexto(0, i + 1), acciones[i]);
        QStringList ordenes;
        for (int i = 0; i < v->cmbOrden->count(); ++i) ordenes << v->cmbOrden->itemText(i);
        QCOMPARE(ordenes, (QStringList{S("Fecha"), S("Nº Animales"), S("Cod Anterior"), S("Cod Actual"), S("Documento")}));
        QStringList captions;
        for (const auto& c : v->elGrid->fModelo()->fColumnas()) captions << c.caption;
        QCOMPARE(captions, (QStringList{S("Id"), S("Fecha"), S("Descripción de la Incidencia"), S("Nº Animales"),
                                        S("Código de Iden. Anterior"), S("Código de Iden. Actual"), S("Nº Documento")}));
        QVERIFY(!v->elGrid->fModelo()->fColumnas()[0].redimensionable);
        QCOMPARE(v->RadioButton1.size(), 3);
        for (QRadioButton* r : v->RadioButton1) QVERIFY(!r->isChecked());
        QCOMPARE(fFilas(v), 0);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        pRecarga(v);
        QCOMPARE(v->lblTotal->text(), S("Total 3"));
        QCOMPARE(registros::fColumna(v, 2), (QStringList{S("Modificación de datos del animal"), S("Reidentificación"),
                                              S("Reidentificación")}));
        QCOMPARE(registros::fColumna(v, 1), (QStringList{S("01/03/2010"), S("02/03/2010"), S("03/03/2010")}));
        QCOMPARE(registros::fColumna(v, 3), (QStringList{S("2"), S("1"), S("1.200")}));
        QVERIFY(v->elGrid->fModelo()->fColumnas()[3].alineacion & Qt::AlignRight);
        QCOMPARE(v->elGrid->fModelo()->fValor(0, 1).toDate(), QDate(2010, 3, 1));
        // the record window on the third row: its kind option, and the consultation waiting
        QVERIFY(usuario::fDobleClicEn(v->elGrid, v->elGrid->fModelo()->fIndiceDe(2, 4)));
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Incidencias"));
        QCOMPARE(f->Campo[H::CDocumento]->text(), S("D3"));
        QCOMPARE(f->Campo[H::CFecha]->text(), S("03/03/2010"));
        QVERIFY(f->RadioButton1[1]->isChecked());
        QVERIFY(!f->Campo[H::CFecha]->isEnabled());
        QVERIFY(!v->isEnabled());
        usuario::pClic(f->Boton[0]);
        QTRY_VERIFY(!f);
        QVERIFY(v->isEnabled());
        // a record window's close reloads nothing here
        QCOMPARE(v->lblTotal->text(), S("Total 3"));
        registros::pAccion(v, 8);
        QTRY_VERIFY(!v || !v->isVisible());
    }

    // The dates: "050310" completed; the date from left reloads nothing; the empty date to takes
    // it and the grid shows that day; a date to before the from is refused and the grid stays; a
    // date that is none is refused.
    void fechas() {
        pFilasMarzo();
        QVERIFY(fIncidencia(8, QDate(2010, 3, 5), S("a"), 1, S("ES21"), S("ES22"), S("D05")));
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        usuario::pClic(v->Campo[H::FDesde]);
        usuario::pTeclea(S("050310"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->Campo[H::FDesde]->text(), S("05/03/2010"));
        QCOMPARE(fFilas(v), 0);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        QCOMPARE(usuario::fFoco(), v->Campo[H::FHasta]);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->Campo[H::FHasta]->text(), S("05/03/2010"));
        QCOMPARE(registros::fColumna(v, 6), QStringList{S("D05")});
        QCOMPARE(v->lblTotal->text(), S("Total 1"));
        // a date to before the from
        usuario::pClic(v->Campo[H::FHasta]);
        v->Campo[H::FHasta]->selectAll();
        usuario::pTeclea(S("010310"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), v->Campo[H::FHasta]);
        QCOMPARE(registros::fColumna(v, 6), QStringList{S("D05")});
        // a date that is none
        v->Campo[H::FHasta]->clear();
        usuario::pClic(v->Campo[H::FDesde]);
        v->Campo[H::FDesde]->selectAll();
        usuario::pTeclea(S("011310"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos().last(), S("Formato de Fecha no Válido"));
        QCOMPARE(usuario::fFoco(), v->Campo[H::FDesde]);
        QCOMPARE(registros::fColumna(v, 6), QStringList{S("D05")});
        // the whole of March
        v->Campo[H::FDesde]->selectAll();
        usuario::pTeclea(S("010310"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->Campo[H::FDesde]->text(), S("01/03/2010"));
        usuario::pTeclea(S("310310"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(registros::fColumna(v, 6), (QStringList{S("D1"), S("D05"), S("XD1X"), S("D'1")}));
        QCOMPARE(guion.dialogos().size(), 2);
        v->close();
    }

    // The filters: nothing found; a code without an entry line; the document exact in the grid,
    // a quote and a percent sign matched as themselves; the kind letter; the kind options.
    void filtros() {
        pFilasMarzo();
        QVERIFY(fIncidencia(6, QDate(2010, 3, 20), S("a"), 1, S("ES%1"), S("ES13"), S("D%")));
        QVERIFY(fIncidencia(7, QDate(2010, 3, 21), S("a"), 1, S("ESX1"), S("ES14"), S("DX")));
        for (const char* c : {"ES%1", "ES05", "ES07"}) QVERIFY(fLineaHistorico(S(c), S("A"), 0));
        QVERIFY(fLineaHistorico(S("ESB1"), S("B"), 1));
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        pFiltra(v, H::FDocumento, S("NADA"));
        QCOMPARE(fFilas(v), 0);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        // "Modificar" and "Borrar" with an empty grid do nothing
        registros::pAccion(v, 2);
        registros::pAccion(v, 3);
        QVERIFY(!fVentanaAbierta<clsFichaAnexo>());
        // the document typed: only that exact document
        pFiltra(v, H::FDocumento, S("d1"));
        QCOMPARE(registros::fColumna(v, 6), QStringList{S("D1")});
        pFiltra(v, H::FDocumento, S("D'1"));
        QCOMPARE(registros::fColumna(v, 6), QStringList{S("D'1")});
        pFiltra(v, H::FDocumento, S("D%"));
        QCOMPARE(registros::fColumna(v, 6), QStringList{S("D%")});
        pFiltra(v, H::FDocumento, QString());
        QCOMPARE(v->lblTotal->text(), S("Total 7"));
        // a code with an exit line only
        usuario::pClic(v->Campo[H::FCodAnte]);
        usuario::pTeclea(S("esb1"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Código no Existe")});
        QCOMPARE(usuario::fFoco(), v->Campo[H::FCodAnte]);
        QCOMPARE(v->Desc->text(), QString());
        QCOMPARE(v->lblTotal->text(), S("Total 7"));
        // a percent sign in a contains-filter
        v->Campo[H::FCodAnte]->selectAll();
        usuario::pTeclea(S("ES%1"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->Desc->text(), S("Código..: ES%1"));
        QCOMPARE(registros::fColumna(v, 4), QStringList{S("ES%1")});
        pFiltra(v, H::FCodAnte, QString());
        // the kind letter, whatever its case
        pFiltra(v, H::FIncidencia, S("b"));
        QCOMPARE(v->Campo[H::FIncidencia]->text(), S("B"));
        QCOMPARE(registros::fColumna(v, 6), (QStringList{S("XD1X"), S("D'1")}));
        pFiltra(v, H::FIncidencia, QString());
        // the options: each click reloads
        usuario::pClic(v->RadioButton1[1]);
        QCOMPARE(registros::fColumna(v, 6), (QStringList{S("XD1X"), S("D'1")}));
        usuario::pClic(v->RadioButton1[0]);
        QCOMPARE(registros::fColumna(v, 6), (QStringList{S("FEB"), S("D1"), S("D%"), S("DX"), S("ABR")}));
        usuario::pClic(v->RadioButton1[2]);
        QCOMPARE(fFilas(v), 7);
        QCOMPARE(guion.dialogos().size(), 1);
        v->close();
    }

    // A reload the database refuses: the error shown, an empty grid and "Total 0".
    void recargaFallida() {
        pFilasMarzo();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        pRecarga(v);
        QCOMPARE(v->lblTotal->text(), S("Total 5"));
        QVERIFY(gConFiches().fEjecuta(S("ALTER TABLE Incidencias RENAME TO IncidenciasAparte")));
        guion.pEncola(Boton::Aceptar);
        pRecarga(v);
        const bool vuelta = gConFiches().fEjecuta(S("ALTER TABLE IncidenciasAparte RENAME TO Incidencias"));
        QVERIFY(vuelta);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fFilas(v), 0);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        v->close();
    }

    // F1 in a code field lists the farm's animals with an entry line, in the record window and
    // in the filter, and the choice fills the field.
    void ayudas() {
        QVERIFY(fLineaHistorico(S("ESA1"), S("A"), 1));
        QVERIFY(fLineaHistorico(S("ESB1"), S("B"), 2));
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        usuario::pClic(v->Campo[H::FCodActu]);
        QString consulta;
        QVERIFY(fEligeEnAyuda(S("ESA"), consulta));
        QVERIFY2(consulta.contains(S("HistGana")) && consulta.contains(S("'99'")), qPrintable(consulta));
        QCOMPARE(v->Campo[H::FCodActu]->text(), S("ESA1"));
        v->activateWindow();
        registros::pAccion(v, 1);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        usuario::pClic(f->Campo[H::CCodAnte]);
        QVERIFY(f->Boton[7]->isEnabled());
        QVERIFY(fEligeEnAyuda(S("ESA"), consulta));
        QCOMPARE(f->Campo[H::CCodAnte]->text(), S("ESA1"));
        QVERIFY(guion.dialogos().isEmpty());
        f->close();
        v->close();
    }

    // A right click on the grid: the menu "Impresión" with "Imprimir Report", which previews
    // the grid titled with the listing's title.
    void menuImpresion() {
        pFilasMarzo();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        pRecarga(v);
        v->txtTitulo->setText(S("Marzo"));
        QString menu, entradas, vista;
        pMenuGridConsulta(v->elGrid, menu, entradas, vista);
        QCOMPARE(menu, S("Impresión"));
        QCOMPARE(entradas, S("Imprimir Report"));
        QCOMPARE(vista, S("Vista previa"));
        QCOMPARE(v->elGrid->mTitulo, S("Marzo"));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // The list print: the formula of no filter, the parameters, the order chosen, the document
    // contained (the grid's exact match aside), the kind option that does not reach it; the
    // page compared with its reference.
    void listado() {
        pFilasMarzo();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        v->txtTitulo->setText(S("Marzo 2010"));
        registros::pAccion(v, 4);
        QCOMPARE(informes.informes.size(), 1);
        const clsMotorInforme& m = informes.informes[0]->motor;
        QCOMPARE(m.mSeleccion, S(" {Incidencias.IdExp} = '99'"));
        QCOMPARE(m.parametros.value(S("Explotacion")).toString(), S("GANADERÍA LOS ROBLES"));
        QCOMPARE(m.parametros.value(S("Titulo")).toString(), S("Marzo 2010"));
        QCOMPARE(m.parametros.value(S("Titulo2")).toString(), S("Marzo 2010"));
        QCOMPARE(m.mOrden.size(), 1);
        QCOMPARE(m.mOrden[0].ref, S("{Incidencias.Fecha}"));
        QString error;
        QVERIFY2(registros::fListadoComo(informes, 0, m_salida.path(), S("registers/impresos/LSelIncidencias.txt"),
                                         error),
                 qPrintable(error));
        // the order "Cod Anterior"
        QVERIFY(usuario::fEligeConRaton(v->cmbOrden, 2));
        registros::pAccion(v, 4);
        const clsMotorInforme& m2 = informes.informes[1]->motor;
        QCOMPARE(m2.mOrden.size(), 2);
        QCOMPARE(m2.mOrden[0].ref, S("{Incidencias.CodAnte}"));
        QCOMPARE(m2.mOrden[1].ref, S("{Incidencias.Fecha}"));
        QVERIFY(m2.mOrden[0].ascendente);
        // the document contained, in the list; exact in the grid; option "Reidentifiación"
        pFiltra(v, H::FDocumento, S("d1"));
        usuario::pClic(v->RadioButton1[1]);
        QCOMPARE(fFilas(v), 0);
        registros::pAccion(v, 4);
        const clsMotorInforme& m3 = informes.informes[2]->motor;
        QCOMPARE(m3.mSeleccion, S("  {Incidencias.Documento} like '*D1*'  and {Incidencias.IdExp} = '99'"));
        const QString texto = informes.fTexto(2, m_salida.path());
        QVERIFY2(texto.contains(S("XD1X")) && texto.contains(S("D1")) && !texto.contains(S("FEB")), qPrintable(texto));
        // (pdftotext writes the "fi" of the texts as one ligature)
        QVERIFY2(texto.contains(S("datos del animal")) && texto.contains(S("Reidenti")), qPrintable(texto));
        // a quote typed stays inside its literal
        pFiltra(v, H::FDocumento, S("D'1"));
        registros::pAccion(v, 4);
        QCOMPARE(informes.informes[3]->motor.mSeleccion,
                 S("  {Incidencias.Documento} like '*D''1*'  and {Incidencias.IdExp} = '99'"));
        QVERIFY(informes.fTexto(3, m_salida.path()).contains(S("D'1")));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // The annex of March: the official code and the region, the rows of both bounds and no
    // other, the page compared with its reference; the prompt closed prints nothing.
    void anexo() {
        pFilasMarzo();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        QString error;
        QVERIFY2(registros::fAnexoMarzo(v, informes, 0, m_salida.path(), S("registers/impresos/LHojaIncidenicas.txt"),
                                        {S("D1"), S("XD1X"), S("D'1")}, {S("FEB"), S("ABR"), S("OTRA")}, error),
                 qPrintable(error));
        const clsMotorInforme& m = informes.informes[0]->motor;
        QCOMPARE(m.parametros.value(S("CodExplotacion")).toString(), S("ES240890000123"));
        QCOMPARE(m.parametros.value(S("Comunidad")).toString(), S("7"));
        QVERIFY(!m.bSustituyeOrden);
        registros::pPeriodo(QString(), QString(), false);
        registros::pAccion(v, 7);
        QCOMPARE(informes.informes.size(), 1);
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // A farm row that cannot be read stops the annex with the database's reason: no sheet is
    // printed without the farm's official code.
    void anexoSinDatosDeGranja() {
        pFilasMarzo();
        clsMensajesGuion guion;
        clsPresentacionPrueba informes;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        QVERIFY(gConEmpresas().fEjecuta(S("ALTER TABLE Explotaciones RENAME COLUMN Codigo_oficial TO CodigoFuera")));
        const auto vuelve = qScopeGuard(
            [] { gConEmpresas().fEjecuta(S("ALTER TABLE Explotaciones RENAME COLUMN CodigoFuera TO Codigo_oficial")); });
        guion.pEncola(Boton::Aceptar);
        registros::pPeriodo(S("01/03/2010"), S("31/03/2010"), true);
        registros::pAccion(v, 7);
        QCOMPARE(informes.informes.size(), 0);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!guion.textos().first().trimmed().isEmpty());
        v->close();
    }

    // New rows: the farm's first gets Id 1, the next the farm's highest + 1 whatever the dates
    // and the other farm's rows; an empty date is today; no kind chosen is 'a', the second
    // option 'b'; the number in its format; a code with an exit line only passes here.
    void nuevas() {
        QVERIFY(fIncidencia(50, QDate(2010, 1, 1), S("a"), 1, S("X"), S("Y"), S("OTRA"), S("05")));
        QVERIFY(fLineaHistorico(S("ESB1"), S("B"), 1));
        QVERIFY(fLineaHistorico(S("ESA1"), S("A"), 2));
        usuario::clsTeclaFinal teclaFinal;
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        QVERIFY(fTieneBit(f->Tag, EstadoTag::Alta));
        QVERIFY(f->RadioButton1[0]->isChecked());
        QCOMPARE(f->Campo[H::CIncidencia]->text(), S("a"));
        QCOMPARE(usuario::fFoco(), f->Campo[H::CFecha]);
        usuario::pTecleaCampos({QString(), S("1a2"), S("esb1"), S("esa1")});
        QCOMPARE(f->Campo[H::CFecha]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
        QCOMPARE(f->Campo[H::CNumAnimales]->text(), S("12,000"));
        QCOMPARE(f->Campo[H::CCodAnte]->text(), S("ESB1"));
        // the last field left: "¿Conforme con los datos (S/N)?" and the save
        guion.pEncola(Boton::Si);
        usuario::pTecleaCampos({S("DOC 1")});
        QTRY_VERIFY2(!f, qPrintable(guion.textos().join(S(" | "))));
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        // the consultation lists it at once (the other farm's row is not its own)
        QTRY_COMPARE(v->lblTotal->text(), S("Total 1"));
        QCOMPARE(registros::fColumna(v, 6), QStringList{S("DOC 1")});
        QCOMPARE(fHoja(), (QVector<QStringList>{
                              {S("50"), S("01/01/2010"), S("a"), S("1"), S("X"), S("Y"), S("OTRA"), S("05")},
                              {S("1"), QDate::currentDate().toString(S("dd/MM/yyyy")), S("a"), S("12"), S("ESB1"),
                               S("ESA1"), S("DOC 1"), S("99")}}));
        // an earlier row of a higher number: the next is 8
        QVERIFY(fIncidencia(7, QDate(2009, 1, 1), S("a"), 1, QString(), QString(), S("VIEJA")));
        v->activateWindow();
        registros::pAccion(v, 1);
        f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        usuario::pClic(f->RadioButton1[1]);
        QCOMPARE(f->Campo[H::CIncidencia]->text(), S("b"));
        usuario::pClic(f->Campo[H::CFecha]);
        usuario::pTecleaCampos({S("050310"), QString(), QString(), QString()});
        usuario::pTeclea(S("DOC 2"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id, Fecha, Incidencia, NumAnimales, CodAnte, Documento FROM "
                                             "Incidencias WHERE IdExp = '99' AND Id = 8")),
                 (QVector<QStringList>{{S("8"), S("05/03/2010"), S("b"), S("0"), QString(), S("DOC 2")}}));
        v->close();
    }

    void reglas_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("date") << int(H::CFecha) << S("011310") << S("Formato de Fecha no Válido");
        QTest::newRow("number") << int(H::CNumAnimales) << S("1,2,3") << S("Este valor debe ser numérico");
        QTest::newRow("unknown code") << int(H::CCodAnte) << S("ESZZ") << S("Nº de Crotal No existe");
        QTest::newRow("current code") << int(H::CCodActu) << S("ESZZ") << S("Nº de Crotal No existe");
        QTest::newRow("no document") << int(H::CDocumento) << QString() << S("Este dato es obligatorio");
    }
    // A refused field of a re-identification: its message, the focus kept, the entry as typed,
    // and only that field painted as the one in use; the save stops there too.
    void reglas() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        usuario::pClic(f->RadioButton1[1]);
        QCOMPARE(f->Campo[H::CIncidencia]->text(), S("b"));
        f->Campo[campo]->setFocus();
        usuario::pTeclea(texto);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), f->Campo[campo]);
        QCOMPARE(f->Campo[campo]->text(), texto.toUpper());
        const QColor normal = QColor::fromRgb(fColorRGB(gConfiguracion().ColorFondoCampo));
        QList<int> pintados;
        for (int i = 0; i < f->Campo.size(); ++i)
            if (f->Campo[i]->isVisible() && f->Campo[i]->palette().color(QPalette::Base) != normal) pintados << i;
        QCOMPARE(pintados, QList<int>{campo});
        // the save: the same refusal, nothing stored, the window open
        if (campo != H::CDocumento) {
            f->Campo[H::CDocumento]->setText(S("DOC"));
            f->Campo[campo]->setFocus();
        }
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.textos().size(), 2);
        QCOMPARE(guion.textos().last(), mensaje);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[campo]->text(), texto.toUpper());
        QCOMPARE(fCuentaFilas(gConFiches(), S("Incidencias")), 0);
        f->close();
        v->close();
    }

    // A re-identification whose current code is refused through the program's own message box:
    // once the box is closed the keys and the focus colours are both in that field; the document
    // field the Tab went to is not left painted as the one in use.
    void reidentificacionRechazada() {
        clsMensajesQt cajas;
        struct Repone {
            IMensajes* antes = fMensajesInstalados();
            ~Repone() { pInstalaMensajes(antes); }
        } repone;
        pInstalaMensajes(&cajas);
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        usuario::pClic(f->RadioButton1[1]);
        usuario::pClic(f->Campo[H::CCodActu]);
        QTRY_COMPARE(usuario::fFoco(), f->Campo[H::CCodActu]);
        usuario::pTeclea(S("ESZZ"));
        bool vista = false;
        QString texto;
        {
            const auto responde = fRespondeModal<QMessageBox>(
                [&texto](QMessageBox* c) {
                    texto = c->text();
                    if (!c->buttons().isEmpty()) c->buttons().first()->click();
                },
                &vista);
            usuario::pTecla(Qt::Key_Tab);
        }
        QVERIFY(vista);
        QCOMPARE(texto, S("Nº de Crotal No existe"));
        // the window manager gives the window back its activation
        f->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->window()));
        QTRY_COMPARE(usuario::fFoco(), f->Campo[H::CCodActu]);
        const QColor normal = QColor::fromRgb(fColorRGB(gConfiguracion().ColorFondoCampo));
        QList<int> pintados;
        for (int i = 0; i < f->Campo.size(); ++i)
            if (f->Campo[i]->isVisible() && f->Campo[i]->palette().color(QPalette::Base) != normal) pintados << i;
        QCOMPARE(pintados, QList<int>{H::CCodActu});
        // the refused code selected, for the user to type the right one over it
        QCOMPARE(f->Campo[H::CCodActu]->selectedText(), S("ESZZ"));
        f->close();
        v->close();
    }

    // Esc on a blank entry: the question, then the two lines, and the entry stays.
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
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QVERIFY(f && f->isVisible());
        QVERIFY(fTieneBit(f->Tag, EstadoTag::Alta));
        f->close();
        v->close();
    }

    // "Borrar" on a row: the question; no stays on the row, yes deletes it (only it) and shows
    // a blank new entry.
    void borra() {
        pFilasMarzo();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v = fConsulta();
        QVERIFY(v);
        pFiltra(v, H::FDocumento, S("D1"));
        QVERIFY(usuario::fClicEn(v->elGrid, v->elGrid->fModelo()->fIndiceDe(0, 1)));
        registros::pAccion(v, 3);
        QPointer<clsFichaAnexo> f = registros::fFicha<clsFichaAnexo>();
        QVERIFY(f);
        guion.pEncola(Boton::No);
        usuario::pClic(f->Boton[3]);
        QCOMPARE(guion.textos(), QStringList{S("¿Desea Borrar esta Ficha (S/N)?")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(guion.dialogos().first().botones, int(Boton::SiNo));
        QCOMPARE(f->Campo[H::CDocumento]->text(), S("D1"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("Incidencias")), 6);
        guion.pEncola(Boton::Si);
        usuario::pClic(f->Boton[3]);
        QVERIFY(f && f->isVisible());
        QVERIFY(fTieneBit(f->Tag, EstadoTag::Alta));
        QCOMPARE(f->Campo[H::CDocumento]->text(), QString());
        QCOMPARE(f->Campo[H::CIncidencia]->text(), S("a"));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM Incidencias ORDER BY IdExp, Id")),
                 (QVector<QStringList>{{S("9")}, {S("1")}, {S("3")}, {S("4")}, {S("5")}}));
        f->close();
        v->close();
    }

    // A refused insert: the sheet as it was, the window open with the typing, and no number
    // used (the next save gets 1).
    void insercionRechazada() {
        QVERIFY(fIncidencia(4, QDate(2010, 3, 1), S("a"), 1, S("X"), S("Y"), S("OTRA"), S("05")));
        const QVector<QStringList> antes = fHoja();
        clsMensajesGuion guion;
        QPointer<clsConsultaAnexo> v;
        QPointer<clsFichaAnexo> f = fFichaNueva(v);
        QVERIFY(v && f);
        QVERIFY(fRechazaEscrituras(gConFiches(), S("Incidencias"), S("INSERT")));
        usuario::pClic(f->Campo[H::CDocumento]);
        usuario::pTeclea(S("DOC"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[H::CDocumento]->text(), S("DOC"));
        QCOMPARE(f->Campo[H::CId]->text(), QString());
        QCOMPARE(fHoja(), antes);
        pQuitaRechazo(gConFiches(), S("Incidencias"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM Incidencias WHERE IdExp = '99'")),
                 QVector<QStringList>{{S("1")}});
        v->close();
    }

    // A process killed while its save is open leaves the sheet as it was.
    void procesoMatado() {
        QVERIFY(fIncidencia(1, QDate(2010, 3, 1), S("a"), 1, S("X"), S("Y"), S("D1")));
        // the number the killed save drew is free again
        registros::pHojaTrasMatar(m_datos->fCarpeta(), fHoja, fHojaIncidencias(), {S("Fecha"), S("Documento")},
                                  {QDate(2010, 3, 2), S("D2")}, 2);
    }

    // Two processes adding an incident of the farm at once get 1 and 2.
    void dosProcesos() {
        QString error;
        QVERIFY2(fEscritoresALaVez(m_datos->fCarpeta(), {S("numera"), S("numera")}, error), qPrintable(error));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Id FROM Incidencias WHERE IdExp = '99' ORDER BY Id")),
                 (QVector<QStringList>{{S("1")}, {S("2")}}));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_incidencias>(argc, argv);
}

#include "tst_incidencias.moc"
