// The fertilisation register on both back-ends: its record form (the checks of the plot
// reference, land, area, dates and the fertiliser triples, the key locked on a line, the save
// that replaces the line or, after F3, adds one, all or nothing against a refused insert and a
// process killed before its commit) and its consultation window (the date filters and their
// reloads, the organic fertiliser's check, the delete by the whole key, the year and month,
// quotes in a filter, lines without crop, the land shown, and the selection listing and the
// register book compared page by page with their references).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsLibroPrueba.h"
#include "RegistrosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/frmHelp.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "registers/RegistroFertilizacion.h"
#include "registers/ui/VentanasRegistros.h"
#include "registers/ui/frmConsRegFerti.h"
#include "registers/ui/frmMaestrosRegistros.h"
#include "registers/ui/frmRegFerti.h"
#include "platform/TextoFuente.h"

using registros::fClicFila;
using registros::fColumna;
using registros::fFilas;
using registros::pAccion;

namespace {
namespace F = RegFerti;

const QString kColumnas = S("Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo, Secano, Superficie, FechaSie, Tiseao, "
                            "Doseao, Feseao, Ticoao, Docoao, Fecoao, Tiseam, Doseam, Feseam, Ticoam, Docoam, Fecoam");

// A line of farm 99: plot, crop, land, area, sowing date and the organic type at sowing with its
// dose and date.
bool fLinea(const QString& prov, const QString& mun, const QString& par, const QString& cultivo, const QString& secano,
            double superficie, const QDate& siembra, const QString& tipo = QString(), double dosis = 0,
            const QDate& aplicada = QDate(), const QString& idExp = S("99")) {
    return gConFiches().fEjecuta(
        S("INSERT INTO RegFerti (Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo, Secano, Superficie, FechaSie, Tiseao, "
          "Doseao, Feseao, IdExp) VALUES (?, ?, '0', '0', '3', ?, '1', ?, ?, ?, ?, ?, ?, ?, ?)"),
        {prov, mun, par, cultivo, secano, superficie, siembra, tipo.isEmpty() ? QVariant() : QVariant(tipo),
         tipo.isEmpty() ? QVariant() : QVariant(dosis), aplicada.isValid() ? QVariant(aplicada) : QVariant(), idExp});
}

QVector<QStringList> fRegistro() {
    return fFilasTexto(gConFiches(), S("SELECT ") + kColumnas + S(", IdExp FROM RegFerti ORDER BY FechaSie, Cultivo, Par"));
}

// The child: the save of a changed line held open inside its unit until the process is killed.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 5;
    clsClaveRegFerti k{{S("24"), S("89"), S("0"), S("0"), S("3"), S("12"), S("1"), S("TRIGO")}, QDate(2010, 3, 1)};
    int error = 0;
    QString descripcion;
    if (!fGuardaLineaRegistro(S("RegFerti"), fElCodigoRegFerti(k), false,
                              {S("Prov"), S("Mun"), S("Par"), S("Cultivo"), S("FechaSie"), S("Superficie")},
                              {S("24"), S("89"), S("12"), S("TRIGO"), QDate(2010, 3, 1), 99.0}, error, descripcion))
        return 6;
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}
}  // namespace

class tst_registrofertilizacion : public QObject {
    Q_OBJECT
public:
    explicit tst_registrofertilizacion(MotorBD motor) : m_motor(motor) {}

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;
    QTemporaryDir m_salida;

    // The consultation of command 1101, once its first load lists `total` lines (nullptr when it
    // does not; -1: not waited for).
    frmConsRegFerti* fConsulta(int total = -1) { return registros::fConsulta<frmConsRegFerti>(m_anfitrion, 1101, total); }
    // The farm's one line (wheat on parcel 12, sown on 01/03/2010) and the consultation listing it.
    frmConsRegFerti* fConsultaDeUnaLinea() {
        if (!fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 1))) return nullptr;
        return fConsulta(1);
    }
    static frmRegFerti* fFicha() { return registros::fFicha<frmRegFerti>(); }
    static frmRegFerti* fFichaNueva(frmConsRegFerti* v) { return registros::fFichaNueva<frmRegFerti>(v); }
    static frmRegFerti* fFichaDeFila(frmConsRegFerti* v, int fila) { return registros::fFichaDeFila<frmRegFerti>(v, fila); }
    // The consultation made the active window again, as a click on it does.
    static void pActiva(frmConsRegFerti* v) {
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(S("es_ES")));
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        gConfiguracion().NombreExplotacion = S("GANADERÍA LOS ROBLES");
        gConfiguracion().Ejercicio = S("2010");
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Direccion_1 = 'CAMINO REAL 1', CodigoPostal = '24001', "
                                          "Localidad = 'LEÓN', Provincia = 'LEÓN', NombreResp = 'ANA PÉREZ GIL', "
                                          "CIF_Titular = 'B24111111' WHERE Id = '99'")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasRegistros();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() { QVERIFY(gConFiches().fEjecuta(S("DELETE FROM RegFerti"))); }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("RegFerti"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The consultation as it opens: caption, the task panel's items, the year and month lists,
    // the grid's columns, a line's cells (doses with their number, dates with their day), and a
    // double click on a row opening its record form.
    void ventana() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3.5, QDate(2010, 3, 1), S("EB"), 20000,
                       QDate(2010, 2, 20)));
        QPointer<frmConsRegFerti> v = fConsulta(1);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("Consultas de Registro de Fertilización."));
        const QStringList acciones = {S("Nuevo"), S("Modificar"), S("Borrar"), S("Imprimir"), S("Detales del Listado:"),
                                      QString(), S("Imprimir Libro Registro de Fertilización"), S("Salir")};
        QCOMPARE(v->TaskPanel->fNumItems(0), 8);
        QCOMPARE(v->TaskPanel->fCaptionGrupo(0), S("Acciones a realizar"));
        for (int i = 0; i < acciones.size(); ++i)
            if (!acciones[i].isEmpty()) QCOMPARE(v->TaskPanel->fTexto(0, i + 1), acciones[i]);
        QVERIFY(v->TaskPanel->fWidgetItem(0, 6)->isAncestorOf(v->txtTitulo) || v->TaskPanel->fWidgetItem(0, 6) == v->panelDetalle);
        const int anio = QDate::currentDate().year();
        QCOMPARE(v->CmbAnio->count(), anio + 1 - 2000 + 2);
        QCOMPARE(v->CmbAnio->itemText(0), S("2000"));
        QCOMPARE(v->CmbAnio->currentText(), S("Todos los Años"));
        QCOMPARE(v->CmbMes->count(), 13);
        QVERIFY(v->CmbMes->itemText(2).startsWith(S("03| ")));
        QCOMPARE(v->CmbMes->currentText(), S("Todos los Meses"));
        const auto& columnas = v->elGrid->fModelo()->fColumnas();
        QCOMPARE(columnas.size(), 23);
        QCOMPARE(columnas[F::CSecano].caption, S("Secano / Regadio"));
        QCOMPARE(columnas[F::CFecoam].caption, S("AM C Fecha Aplicación"));
        for (int c = 0; c < columnas.size(); ++c) {
            QVERIFY(!columnas[c].redimensionable);
            const bool dosis = c == F::CDoseao || c == F::CDocoao || c == F::CDoseam || c == F::CDocoam;
            QCOMPARE(bool(columnas[c].alineacion & Qt::AlignRight), dosis);
        }
        const clsModeloReport* m = v->elGrid->fModelo();
        QCOMPARE(m->fTexto(0, F::CSuperficie), S("3,5"));
        QCOMPARE(m->fValor(0, F::CDoseao).toDouble(), 20000.0);
        QCOMPARE(m->fValor(0, F::CFeseao).toDate(), QDate(2010, 2, 20));
        QCOMPARE(m->fTexto(0, F::CFechaSie), S("01/03/2010"));
        QCOMPARE(m->fTexto(0, F::CTicoao), QString());
        QVERIFY(usuario::fDobleClicEn(v->elGrid, m->fIndiceDe(0, F::CCultivo)));
        QPointer<frmRegFerti> f = fFicha();
        QVERIFY(f);
        QCOMPARE(f->Campo[7]->text(), S("TRIGO"));
        QCOMPARE(f->Campo[10]->text(), S("01/03/2010"));
        QVERIFY(!v->isEnabled());
        usuario::pClic(f->Boton[0]);
        QTRY_VERIFY(!f);
        QVERIFY(v->isEnabled());
        pAccion(v, 8);
        QTRY_VERIFY(!v || !v->isVisible());
    }

    // The record form's keys: letters refused by the numeric fields, Enter and Down forward, Up
    // back (not from the first field); F1 in the organic type lists the fertilisers and the
    // choice fills the field; F5 and F6 open the fertilisers' own window.
    void teclasFicha() {
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta();
        QVERIFY(v);
        QPointer<frmRegFerti> f = fFichaNueva(v);
        QVERIFY(f);
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTecla(Qt::Key_Up);
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        usuario::pTeclea(S("24"));
        usuario::pTecla(Qt::Key_Return);
        QCOMPARE(usuario::fFoco(), f->Campo[1]);
        usuario::pTecla(Qt::Key_Down);
        QCOMPARE(usuario::fFoco(), f->Campo[2]);
        usuario::pTecla(Qt::Key_Up);
        QCOMPARE(usuario::fFoco(), f->Campo[1]);
        usuario::pClic(f->Campo[9]);
        usuario::pTeclea(S("1a,5"));
        QCOMPARE(f->Campo[9]->text(), S("1,5"));
        // the organic type at sowing: its list and the choice
        usuario::pClic(f->Campo[11]);
        QVERIFY(f->Boton[7]->isEnabled());
        usuario::pTecla(Qt::Key_F1);
        QPointer<frmHelp> h = fVentanaAbierta<frmHelp>();
        QVERIFY(h);
        QVERIFY2(h->stQuery.contains(S("AbOrganico"), Qt::CaseInsensitive), qPrintable(h->stQuery));
        QCOMPARE(h->fFilas(), 8);
        QTest::keyClicks(h->Campo, S("Gall"));
        QTest::keyClick(h->Campo, Qt::Key_Return);
        QTRY_VERIFY(!h || !h->isVisible());
        QCOMPARE(f->Campo[11]->text(), S("G"));
        // F6 on the typed code opens its record; F5 a new one
        f->activateWindow();
        usuario::pClic(f->Campo[11]);
        usuario::pTecla(Qt::Key_F6);
        QPointer<frmAbOrganico> a = fVentanaAbierta<frmAbOrganico>();
        QVERIFY(a);
        QCOMPARE(a->Campo[0]->text(), S("G"));
        QCOMPARE(a->Campo[1]->text(), S("Gallinaza"));
        a->close();
        QTRY_VERIFY(f->isEnabled());
        f->activateWindow();
        // leaving the filled type forward puts the focus on its dose
        usuario::pClic(f->Campo[14]);
        QCOMPARE(usuario::fFoco(), f->Campo[12]);
        usuario::pClic(f->Campo[14]);
        QCOMPARE(usuario::fFoco(), f->Campo[14]);
        usuario::pTecla(Qt::Key_F5);
        a = fVentanaAbierta<frmAbOrganico>();
        QVERIFY(a);
        QVERIFY(fTieneBit(a->Tag, EstadoTag::Alta));
        a->close();
        QVERIFY(guion.dialogos().isEmpty());
        f->close();
        v->close();
    }

    // A new line typed as a user does: the empty province "0", the parcel's five digits, "r",
    // the six-digit date, a filled type with empty dose and date, and empty types locked.
    void lineaNueva() {
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta(0);
        QVERIFY(v);
        QPointer<frmRegFerti> f = fFichaNueva(v);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Ficha de Registro de Fertilización."));
        QVERIFY(!v->isEnabled());
        f->Campo[0]->setFocus();
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("0"));
        usuario::pTecleaCampos({S("89"), S("0"), S("0"), S("3"), S("12345"), S("7"), S("TRIGO")});
        QCOMPARE(f->Campo[5]->text(), S("12345"));
        usuario::pTeclea(S("r"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[8]->text(), S("R"));
        QCOMPARE(f->lblSecano->text(), S("REGADIO"));
        usuario::pTecleaCampos({S("2,5"), S("050310"), S("EB")});
        QCOMPARE(f->Campo[10]->text(), S("05/03/2010"));
        QCOMPARE(usuario::fFoco(), f->Campo[12]);
        usuario::pTecleaCampos({QString(), QString()});
        QCOMPARE(f->Campo[12]->text(), S("0"));
        QCOMPARE(f->Campo[13]->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
        // an empty type locks its dose and date
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(!f->Campo[15]->isEnabled() && !f->Campo[16]->isEnabled());
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(fRegistro(), (QVector<QStringList>{{S("0"), S("89"), S("0"), S("0"), S("3"), S("12345"), S("7"),
                                                     S("TRIGO"), S("R"), S("2.5"), S("05/03/2010"), S("EB"), S("0"),
                                                     QDate::currentDate().toString(S("dd/MM/yyyy")), QString(),
                                                     QString(), QString(), QString(), QString(), QString(), QString(),
                                                     QString(), QString(), S("99")}}));
        QVERIFY(v->isEnabled());
        // back in the consultation, the new line is listed
        pActiva(v);
        QTRY_COMPARE(v->lblTotal->text(), S("Total 1"));
        v->close();
    }

    void refusals_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("land") << 8 << S("X") << S("Este campo debe ser S = SECANO o R = REGADIO");
        QTest::newRow("no land") << 8 << QString() << S("Este dato es obligatorio");
        QTest::newRow("no crop") << 7 << QString() << S("Este dato es obligatorio");
        QTest::newRow("date") << 10 << S("011310") << S("Formato de Fecha no válido");
        QTest::newRow("plot") << 4 << S("3a") << S("Este dato debe ser numérico");
    }
    // A refused field keeps the focus.
    void refusals() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta();
        QVERIFY(v);
        QPointer<frmRegFerti> f = fFichaNueva(v);
        QVERIFY(f);
        f->Campo[campo]->setFocus();
        usuario::pTeclea(texto);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{mensaje});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(usuario::fFoco(), f->Campo[campo]);
        f->close();
        v->close();
    }

    // A changed area replaces the row; an emptied type stores its dose and date empty; the key
    // fields stay locked.
    void modificaLinea() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 1), S("EB"), 20,
                       QDate(2010, 2, 20)));
        QVERIFY(fLinea(S("24"), S("89"), S("13"), S("CEBADA"), S("S"), 4, QDate(2010, 3, 2)));
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta(2);
        QVERIFY(v);
        QPointer<frmRegFerti> f = fFichaDeFila(v, 0);
        QVERIFY(f);
        QCOMPARE(f->Campo[7]->text(), S("TRIGO"));
        QCOMPARE(f->lblSecano->text(), S("SECANO"));
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10}) QVERIFY(!f->Campo[i]->isEnabled());
        QVERIFY(f->Campo[12]->isEnabled());
        QVERIFY(!f->Campo[15]->isEnabled());
        f->Campo[9]->setFocus();
        f->Campo[9]->selectAll();
        usuario::pTeclea(S("7,25"));
        usuario::pTecla(Qt::Key_Tab);
        f->Campo[11]->setFocus();
        f->Campo[11]->selectAll();
        usuario::pTecla(Qt::Key_Delete);
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(!f->Campo[12]->isEnabled());
        QCOMPARE(f->Campo[12]->text(), QString());
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Cultivo, Superficie, Tiseao, Doseao, Feseao FROM RegFerti ORDER BY "
                                             "Cultivo")),
                 (QVector<QStringList>{{S("CEBADA"), S("4"), QString(), QString(), QString()},
                                       {S("TRIGO"), S("7.25"), QString(), QString(), QString()}}));
        QVERIFY(guion.dialogos().isEmpty());
        v->close();
    }

    // F3 on a loaded line turns the form into a new line: the save adds it, both lines stay.
    void nuevaConF3() {
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsultaDeUnaLinea();
        QVERIFY(v);
        QPointer<frmRegFerti> f = fFichaDeFila(v, 0);
        QVERIFY(f);
        QCOMPARE(usuario::fFoco(), f->Campo[8]);
        usuario::pTecla(Qt::Key_F3);
        QVERIFY(fTieneBit(f->Tag, EstadoTag::Alta));
        QVERIFY(f->Campo[0]->isEnabled());
        QCOMPARE(f->Campo[7]->text(), QString());
        usuario::pClic(f->Campo[0]);
        usuario::pTecleaCampos({S("24"), S("89"), S("0"), S("0"), S("3"), S("14"), S("1"), S("MAIZ"), S("R"), S("5")});
        // F4 at the sowing date: "¿Conforme con los datos (S/N)?" and the save
        usuario::pTeclea(S("10/04/2010"));
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_F4);
        QTRY_VERIFY(!f);
        QCOMPARE(guion.textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Cultivo, Par FROM RegFerti ORDER BY Cultivo")),
                 (QVector<QStringList>{{S("MAIZ"), S("14")}, {S("TRIGO"), S("12")}}));
        v->close();
    }

    // A refused insert of a changed line: the register as it was, the form open with the typing.
    void insercionRechazada() {
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsultaDeUnaLinea();
        const QVector<QStringList> antes = fRegistro();
        QVERIFY(v);
        QPointer<frmRegFerti> f = fFichaDeFila(v, 0);
        QVERIFY(f);
        QVERIFY(fRechazaEscrituras(gConFiches(), S("RegFerti"), S("INSERT")));
        usuario::pClic(f->Campo[9]);
        f->Campo[9]->selectAll();
        usuario::pTeclea(S("8"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[9]->text(), S("8"));
        QCOMPARE(fRegistro(), antes);
        f->close();
        v->close();
    }

    // A process killed while its save is open leaves the register as it was.
    void procesoMatado() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 1)));
        const QVector<QStringList> antes = fRegistro();
        QVERIFY(fMataEscritorRetenido(m_datos->fCarpeta()));
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fRegistro(), antes);
    }

    // From 01/03/2010 with an empty "to": leaving forward fills it and lists that day; leaving
    // the from-date reloads nothing; a "to" before the "from" is refused without a reload.
    void fechas() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 1)));
        QVERIFY(fLinea(S("24"), S("89"), S("13"), S("CEBADA"), S("S"), 3, QDate(2010, 3, 2)));
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta(2);
        QVERIFY(v);
        // the jump forward from the first field reloads
        v->Campo[F::FechaDesde]->setFocus();
        QVERIFY(fLinea(S("24"), S("89"), S("14"), S("AVENA"), S("S"), 3, QDate(2010, 3, 1)));
        usuario::pTeclea(S("010310"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->Campo[F::FechaDesde]->text(), S("01/03/2010"));
        QCOMPARE(fFilas(v), 2);
        QCOMPARE(v->lblTotal->text(), S("Total 2"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->Campo[F::FechaHasta]->text(), S("01/03/2010"));
        QCOMPARE(fColumna(v, F::CCultivo), (QStringList{S("AVENA"), S("TRIGO")}));
        QCOMPARE(v->lblTotal->text(), S("Total 2"));
        // a line of that day that a reload would show
        QVERIFY(fLinea(S("24"), S("89"), S("15"), S("MAIZ"), S("S"), 3, QDate(2010, 3, 1)));
        usuario::pTecla(Qt::Key_Up);
        QCOMPARE(usuario::fFoco(), v->Campo[F::FechaHasta]);
        usuario::pTeclea(S("280210"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Fecha desde debe ser menor o igual que fecha hasta")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fColumna(v, F::CCultivo), (QStringList{S("AVENA"), S("TRIGO")}));
        QCOMPARE(usuario::fFoco(), v->Campo[F::FechaHasta]);
        v->close();
    }

    void fechaMal_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("from") << int(F::FechaDesde) << S("011310");
        QTest::newRow("to") << int(F::FechaHasta) << S("321210");
        QTest::newRow("application date") << int(F::Feseao) << S("");
    }
    // A date filter that is no date is refused and keeps the focus; the grid is not reloaded. An
    // application-date filter takes any text (it selects by value: nothing for a text that is
    // no date).
    void fechaMal() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 1), S("EB"), 5,
                       QDate(2010, 2, 20)));
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta(1);
        QVERIFY(v);
        usuario::pClic(v->Campo[campo]);
        // a line that a reload would show
        QVERIFY(fLinea(S("24"), S("89"), S("13"), S("CEBADA"), S("S"), 3, QDate(2010, 3, 2)));
        if (campo == F::Feseao) {
            usuario::pTeclea(S("20/02/2010"));
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(fColumna(v, F::CCultivo), QStringList{S("TRIGO")});
            v->Campo[campo]->setFocus();
            v->Campo[campo]->selectAll();
            usuario::pTeclea(S("ayer"));
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(v->lblTotal->text(), S("Total 0"));
            QVERIFY(guion.dialogos().isEmpty());
        } else {
            usuario::pTeclea(texto);
            guion.pEncola(Boton::Aceptar);
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(guion.textos(), QStringList{S("Formato de Fecha no Válido")});
            QCOMPARE(usuario::fFoco(), v->Campo[campo]);
            QCOMPARE(fFilas(v), 1);
        }
        v->close();
    }

    // Filters: an unknown organic type, a quote matched literally, lines without crop, the land shown.
    void filtros() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("O'NEILL"), S("S"), 3, QDate(2010, 3, 1)));
        QVERIFY(fLinea(S("24"), S("89"), S("13"), S("CEBADA"), S("X"), 3, QDate(2010, 3, 2)));
        QVERIFY(fLinea(S("24"), S("89"), S("14"), QString(), S("S"), 3, QDate(2010, 3, 3)));
        for (const QVariant& cultivo : {QVariant(S("")), QVariant()})
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO RegFerti (Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo, Secano, "
                                            "FechaSie, IdExp) VALUES ('24', '89', '0', '0', '3', ?, '1', ?, 'S', ?, '99')"),
                                          {cultivo.isNull() ? S("17") : S("16"), cultivo, QDate(2010, 3, 4)}));
        QVERIFY(fLinea(S("24"), S("89"), S("15"), S("OTRA"), S("S"), 3, QDate(2010, 3, 3), QString(), 0, QDate(), S("05")));
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta(2);
        QVERIFY(v);
        QCOMPARE(fColumna(v, F::CSecano), (QStringList{S("SECANO"), S("REGADIO")}));
        v->Campo[F::Tiseao]->setFocus();
        usuario::pTeclea(S("ZZ"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Código de Abono Orgánico no Existe")});
        QCOMPARE(usuario::fFoco(), v->Campo[F::Tiseao]);
        {
            // a master that cannot be read is said as such, not as a code it lacks
            QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE AbOrganico RENAME TO AbOrganicoFuera")));
            const auto vuelve =
                qScopeGuard([] { gConTablas().fEjecuta(S("ALTER TABLE AbOrganicoFuera RENAME TO AbOrganico")); });
            guion.pLimpia();
            guion.pEncola(Boton::Aceptar);
            v->Campo[F::Tiseao]->selectAll();
            usuario::pTeclea(S("EB"));
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(guion.textos().size(), 1);
            QVERIFY(!guion.textos().first().trimmed().isEmpty());
            QVERIFY(guion.textos().first() != S("Código de Abono Orgánico no Existe"));
            QCOMPARE(usuario::fFoco(), v->Campo[F::Tiseao]);
        }
        v->Campo[F::Tiseao]->clear();
        v->Campo[F::Cultivo]->setFocus();
        usuario::pTeclea(S("o'neill"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(fColumna(v, F::CCultivo), QStringList{S("O'NEILL")});
        // a number filter compares the value; a text that is no number selects nothing
        v->Campo[F::Cultivo]->clear();
        v->Campo[F::Superficie]->setFocus();
        usuario::pTeclea(S("3"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(fFilas(v), 2);
        // with a comma for decimal mark, a point typed after a number becomes the mark; after a
        // text it stays
        const QLocale antes;
        QLocale::setDefault(QLocale(S("es_ES")));
        v->Campo[F::Superficie]->setFocus();
        v->Campo[F::Superficie]->selectAll();
        usuario::pTeclea(S("3.5"));
        const QString decimal = v->Campo[F::Superficie]->text();
        v->Campo[F::Cultivo]->setFocus();
        usuario::pTeclea(S("A.B"));
        const QString texto = v->Campo[F::Cultivo]->text();
        QLocale::setDefault(antes);
        QCOMPARE(decimal, S("3,5"));
        QCOMPARE(texto, S("A.B"));
        v->Campo[F::Cultivo]->clear();
        v->Campo[F::Superficie]->setFocus();
        v->Campo[F::Superficie]->setText(S("tres"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        v->close();
    }

    // The year alone waits for the next load; a month with every year takes that month of each.
    void anioMes() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 1)));
        QVERIFY(fLinea(S("24"), S("89"), S("13"), S("CEBADA"), S("S"), 3, QDate(2011, 3, 9)));
        QVERIFY(fLinea(S("24"), S("89"), S("14"), S("AVENA"), S("S"), 3, QDate(2011, 4, 9)));
        QPointer<frmConsRegFerti> v = fConsulta(3);
        QVERIFY(v);
        QVERIFY(usuario::fEligeConRaton(v->CmbMes, 2));
        QCOMPARE(fColumna(v, F::CCultivo), (QStringList{S("TRIGO"), S("CEBADA")}));
        QVERIFY(usuario::fEligeConRaton(v->CmbAnio, 11));
        QCOMPARE(v->CmbAnio->currentText(), S("2011"));
        QCOMPARE(fFilas(v), 2);
        v->Campo[F::Cultivo]->setFocus();
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(fColumna(v, F::CCultivo), QStringList{S("CEBADA")});
        v->close();
    }

    // "Borrar" names the line by province and municipality and deletes it by its whole key:
    // the lines that differ in the crop, the enclosure or the sowing day, and the same line of
    // another farm, stay. No keeps everything; with no rows it does nothing.
    void borra() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 1)));
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("CEBADA"), S("S"), 3, QDate(2010, 3, 1)));
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 2)));
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3, QDate(2010, 3, 1), QString(), 0, QDate(),
                       S("05")));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE RegFerti SET Rec = '2' WHERE Cultivo = 'TRIGO' AND IdExp = '99' AND "
                                        "FechaSie > ?"),
                                      {QDate(2010, 3, 1)}));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO RegFerti (Prov, Mun, Agre, Zona, Pol, Par, Rec, Cultivo, Secano, "
                                        "FechaSie, IdExp) VALUES ('24', '89', '0', '0', '3', '12', '3', 'TRIGO', 'S', ?, "
                                        "'99')"),
                                      {QDate(2010, 3, 1)}));
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta(4);
        QVERIFY(v);
        int fila = -1;
        for (int r = 0; r < fFilas(v); ++r)
            if (v->elGrid->fModelo()->fTexto(r, F::CCultivo) == S("TRIGO") && v->elGrid->fModelo()->fTexto(r, F::CRec) == S("1"))
                fila = r;
        QVERIFY(fila >= 0 && fClicFila(v, fila));
        guion.pEncola(Boton::No);
        pAccion(v, 3);
        QCOMPARE(fCuentaFilas(gConFiches(), S("RegFerti")), 5);
        guion.pEncola(Boton::Si);
        pAccion(v, 3);
        const clsDialogo& d = guion.dialogos().last();
        QCOMPARE(d.mensaje, S("¿  DESEA ELIMINAR EL ANIMAL: \r24, 89  ?"));
        QCOMPARE(d.titulo, S("ATENCIÓN"));
        QCOMPARE(d.texto, S("¿Eliminar Animal?"));
        QCOMPARE(d.botones, int(Boton::SiNo));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Cultivo, Rec, FechaSie, IdExp FROM RegFerti ORDER BY IdExp, FechaSie, "
                                             "Cultivo, Rec")),
                 (QVector<QStringList>{{S("TRIGO"), S("1"), S("01/03/2010"), S("05")},
                                       {S("CEBADA"), S("1"), S("01/03/2010"), S("99")},
                                       {S("TRIGO"), S("3"), S("01/03/2010"), S("99")},
                                       {S("TRIGO"), S("2"), S("02/03/2010"), S("99")}}));
        QCOMPARE(v->lblTotal->text(), S("Total 3"));
        QCOMPARE(guion.dialogos().size(), 2);
        // no rows: "Modificar" and "Borrar" do nothing
        usuario::pClic(v->Campo[F::Cultivo]);
        usuario::pTeclea(S("NADA"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(v->lblTotal->text(), S("Total 0"));
        pAccion(v, 2);
        pAccion(v, 3);
        QVERIFY(!fVentanaAbierta<frmRegFerti>());
        QCOMPARE(guion.dialogos().size(), 2);
        v->close();
    }

    // A delete the database refuses is shown and the line stays.
    void borradoRechazado() {
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsultaDeUnaLinea();
        QVERIFY(v);
        QVERIFY(fRechazaEscrituras(gConFiches(), S("RegFerti"), S("DELETE")));
        QVERIFY(fClicFila(v, 0));
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pAccion(v, 3);
        QCOMPARE(guion.dialogos().size(), 2);
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(fCuentaFilas(gConFiches(), S("RegFerti")), 1);
        QCOMPARE(v->lblTotal->text(), S("Total 1"));
        v->close();
    }

    // The selection listing without filters prints the farm's whole register; the book prints
    // the period of the prompt, and nothing when the prompt is closed.
    // A farm row that cannot be read stops the register book with the database's reason: no book
    // is printed with its holder and address blank.
    void libroSinDatosDeGranja() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3.5, QDate(2010, 3, 1)));
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta(1);
        QVERIFY(v);
        v->mRutaExporta = QDir(m_salida.path()).filePath(S("LFertiSinGranja"));
        const QString libro = v->mRutaExporta + S(".pdf");
        QFile::remove(libro);
        QVERIFY(gConEmpresas().fEjecuta(S("ALTER TABLE Explotaciones RENAME COLUMN Direccion_1 TO DireccionFuera")));
        const auto vuelve = qScopeGuard(
            [] { gConEmpresas().fEjecuta(S("ALTER TABLE Explotaciones RENAME COLUMN DireccionFuera TO Direccion_1")); });
        registros::pPeriodo(S("01/03/2010"), S("31/03/2010"), true);
        guion.pEncola(Boton::Aceptar);
        pAccion(v, 7);
        QVERIFY(!QFile::exists(libro));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(!guion.textos().first().trimmed().isEmpty());
        v->close();
    }

    void listados() {
        QVERIFY(fLinea(S("24"), S("89"), S("12"), S("TRIGO"), S("S"), 3.5, QDate(2010, 3, 1), S("EB"), 20000,
                       QDate(2010, 2, 20)));
        QVERIFY(fLinea(S("24"), S("89"), S("13"), S("CEBADA"), S("R"), 4, QDate(2010, 3, 2)));
        QVERIFY(fLinea(S("24"), S("90"), S("1"), S("AVENA"), S("S"), 1, QDate(2010, 5, 2)));
        QVERIFY(fLinea(S("24"), S("90"), S("2"), S("OTRA GRANJA"), S("S"), 1, QDate(2010, 3, 2), QString(), 0, QDate(),
                       S("05")));
        clsMensajesGuion guion;
        QPointer<frmConsRegFerti> v = fConsulta(3);
        QVERIFY(v);
        // (the keyboard of the tests types no "ñ")
        v->txtTitulo->setText(S("Campaña 2010"));
        v->mRutaExporta = QDir(m_salida.path()).filePath(S("LSelFerti"));
        pAccion(v, 4);
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("registers/impresos/LSelFerti.txt")),
                                 clsFicherosInforme::fTextoPdf(v->mRutaExporta + S(".pdf")), 1, error),
                 qPrintable(error + guion.textos().join(S(" | "))));
        // the book of March
        const auto fPeriodo = registros::pPeriodo;
        v->mRutaExporta = QDir(m_salida.path()).filePath(S("LFerti"));
        fPeriodo(S("01/03/2010"), S("31/03/2010"), true);
        pAccion(v, 7);
        const QString libro = v->mRutaExporta + S(".pdf");
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("registers/impresos/LFerti.txt")), clsFicherosInforme::fTextoPdf(libro), 1,
                                 error),
                 qPrintable(error + guion.textos().join(S(" | "))));
        QVERIFY(QFile::remove(libro));
        fPeriodo(QString(), QString(), false);
        pAccion(v, 7);
        QVERIFY(!QFile::exists(libro));
        v->close();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_registrofertilizacion>(argc, argv);
}

#include "tst_registrofertilizacion.moc"
