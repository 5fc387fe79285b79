// The mass treatment capture window driven offscreen from its command on both back-ends: the
// filters and their checks, the grid and its marks, the reader file of treated animals, the
// medicine tree, and the run with scripted batch dialogs (the batch per medicine and farm, the
// refusals, the cancelled dialog, the batch undone by a refused row) and the withdrawal it leaves;
// the windows of its medicine table stacked in the work area as the user goes through them.

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QProcess>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cstdio>

#include "ProcesoHijo.h"
#include "clsAnfitrionPrueba.h"
#include "clsDatosTratamientos.h"
#include "clsMensajesGuion.h"
#include "clsTratamientosPrueba.h"
#include "UsuarioPrueba.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/clsRegistroVentanas.h"
#include "framework/CondicionesConsulta.h"
#include "health/masters/ui/VentanasMaestrosSanidad.h"
#include "health/prescriptions/Rutinas.h"
#include "health/treatments/CapturaMasiva.h"
#include "health/treatments/ui/VentanasTratamientos.h"
#include "health/treatments/ui/frmCapCantiRecNew.h"
#include "health/treatments/ui/frmCapTratMasivos.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "movements/salidas/ui/ABajas.h"
#include "platform/UnidadTrabajo.h"
#include "shell/Comandos.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

using D = clsDatosTratamientos;

// The run of a child process: `n` animals of the census (by code, no window) and the medicines
// 0007 and 0008, the prescriptions named after `prefijo`. With `retener` the child prints
// "retenido" when the second batch has written its rows and its prescription, before its
// commit, and waits there.
clsCapturaMasiva fCapturaHijo(int n, bool retener, int desde = 1) {
    clsCapturaMasiva c;
    c.fecha = S("01/03/2024");
    for (int i = desde; i < desde + n; ++i) c.animales.append({S("ES%1").arg(i, 3, 10, QLatin1Char('0')), QString(), S("01"), true});
    c.medicamentos = {S("0007"), S("0008")};
    if (retener)
        c.progreso = [lote = 0](int hechos, int total) mutable {
            if (hechos == total && ++lote == 2) fRetieneHijo();
        };
    return c;
}

// The child processes: "--escritor carpeta" holds its second batch open until it is killed;
// "--capturador carpeta prefijo" runs a whole capture of its own once its session is open
// ("listo") and the parent says go (a line on its input), so that two of them start together.
// With the prefix "AUT" (then the first animal) every batch has its number made, and holds its
// unit a moment before the commit, so that the others make theirs from the same rows.
int fHijo(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    const bool retener = a.value(1) == QLatin1String("--escritor");
    if (!retener) {
        QTextStream salida(stdout);
        salida << "listo\n";
        salida.flush();
        QTextStream(stdin).readLine();
    }
    clsDialogoLotes lotes;
    if (a.value(3) == QLatin1String("AUT")) {
        // in a run of some seconds, round after round, each on animals of its own
        int rondas = 0;
        for (; fOtraRondaCarrera(rondas); ++rondas) {
            lotes.cola = {Lote{S("AUT"), S("V001")}, Lote{S("AUT"), S("V001")}};
            clsCapturaMasiva c = fCapturaHijo(30, false, a.value(4).toInt() + 10000 * rondas);
            c.progreso = [](int hechos, int total) {
                if (hechos == total) QThread::msleep(50);
            };
            pIniciaCaptura(c);
        }
        std::printf("rondas %d\n", rondas);
        std::fflush(stdout);
    } else {
        lotes.pLotes(2, retener ? S("K") : a.value(3));
        pIniciaCaptura(fCapturaHijo(retener ? 50 : 30, retener, a.value(3) == QLatin1String("B") ? 31 : 1));
    }
    pCierraSesionPrueba();
    return 0;
}

}  // namespace

class tst_captratmasivos : public QObject {
    Q_OBJECT
public:
    explicit tst_captratmasivos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<D> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    bool fServidor() const { return m_motor == MotorBD::PostgreSQL; }

    // An animal's entry line in a farm table (and its exit line); in the census when it has
    // none and the table is the working farm's.
    static void pAnimal(const QString& codigo, const QDate& alta, const QDate& nacido = QDate(), const QString& sexo = S("M"),
                        const QString& raza = S("R1"), const QDate& baja = QDate(), const QString& tabla = S("HistGana"),
                        const QString& farm = S("01"), const QString& lote = S("L1")) {
        clsConexionBD& f = gConFiches();
        const int n = D::fCuenta(S("SELECT COUNT(*) FROM ") + tabla);
        QVERIFY2(f.fEjecuta(S("INSERT INTO %1 (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, FecNac, Sexo, Raza, "
                              "GuiaAlta, SerieLote, NumAbre, IdExp) VALUES (1, ?, ?, 'A', ?, ?, ?, ?, 'GA1', ?, ?, ?)")
                                .arg(tabla),
                            {n + 1, codigo, alta, nacido.isValid() ? QVariant(nacido) : QVariant(QMetaType(QMetaType::QDate)),
                             sexo, raza, lote, codigo.right(4), farm}),
                 qPrintable(f.fUltimaDescripcion()));
        if (baja.isValid()) {
            QVERIFY(f.fEjecuta(S("INSERT INTO %1 (NumHoja, NumRegis, Codigo, Alta_Baja, FechaAlta, FechaBaja, FecNac, Sexo, "
                                 "Raza, GuiaAlta, GuiaBaja, IdExp) VALUES (1, ?, ?, 'B', ?, ?, ?, ?, ?, 'GA1', 'GB1', ?)")
                                   .arg(tabla),
                               {n + 2, codigo, alta, baja,
                                nacido.isValid() ? QVariant(nacido) : QVariant(QMetaType(QMetaType::QDate)), sexo, raza, farm}));
        } else if (tabla == QLatin1String("HistGana")) {
            QVERIFY2(f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, GuiaAlta, FechaAlt, FechaNac, Provisional, "
                                  "NumHojCens) VALUES (?, ?, ?, ?, ?, 'GA1', ?, ?, 'A', 1)"),
                                {codigo, codigo.right(4), farm, sexo, raza, alta, nacido.isValid() ? QVariant(nacido) : QVariant(QMetaType(QMetaType::QDate))}),
                     qPrintable(f.fUltimaDescripcion()));
        }
    }

    frmCapTratMasivos* fAbre() {
        pCierraVentanas<frmCapTratMasivos>(m_anfitrion);
        return fAbreComando<frmCapTratMasivos>(m_anfitrion, 1086, false);
    }
    // The window opened and made the active one, ready for the keyboard.
    QPointer<frmCapTratMasivos> fAbreActiva() {
        QPointer<frmCapTratMasivos> w = fAbre();
        if (!w) return w;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }
    static QStringList fCodigos(frmCapTratMasivos* w) {
        QStringList r;
        const clsModeloReport* m = w->m_panel.elGrid->fModelo();
        for (int f = 0; f < m->fNumFilas(); ++f) r << m->fTexto(f, CeldaTrat::Codigo);
        return r;
    }
    static int fFila(frmCapTratMasivos* w, const QString& codigo) {
        const clsModeloReport* m = w->m_panel.elGrid->fModelo();
        for (int f = 0; f < m->fNumFilas(); ++f)
            if (m->fTexto(f, CeldaTrat::Codigo) == codigo) return f;
        return -1;
    }
    // A double click on the row of an animal, as the mouse makes it.
    static void pDobleClic(frmCapTratMasivos* w, const QString& codigo) {
        w->m_panel.elGrid->expandAll();
        const int fila = fFila(w, codigo);
        QVERIFY2(fila >= 0, qPrintable(codigo));
        QVERIFY2(usuario::fDobleClicEn(w->m_panel.elGrid, w->m_panel.elGrid->fModelo()->fIndiceDe(fila, 0)), qPrintable(codigo));
    }
    // Clicks a side-menu entry as the user does.
    static void pMenu(frmCapTratMasivos* w, int grupo, int posicion) { w->m_panel.LISTA->pPulsa(grupo, posicion); }
    static void pMarcaNodo(frmCapTratMasivos* w, const QString& clave) {
        QTreeWidgetItem* item = w->fNodo(clave);
        QVERIFY2(item, qPrintable(clave));
        w->m_panel.treLista->scrollToItem(item);
        const QRect r = w->m_panel.treLista->visualItemRect(item);
        QTest::mouseClick(w->m_panel.treLista->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QStringList fMarcados(frmCapTratMasivos* w) {
        QStringList r;
        for (const clsNodoMedicamento& n : w->fNodos())
            if (n.imagen == 8) r << n.clave;
        return r;
    }
    static void pFecha(frmCapTratMasivos* w, const QDate& d) { w->m_panel.DatePicker1->setSelectedDate(d); }
    // The window with the census shown, 01/03/2024 chosen, `nodo` ticked, and "Iniciar Captura"
    // clicked with `n` batches answered and the end message acknowledged.
    QPointer<frmCapTratMasivos> fCaptura(clsMensajesGuion& guion, clsDialogoLotes& lotes, const QString& nodo, int n) {
        QPointer<frmCapTratMasivos> w = fAbre();
        if (!w) return w;
        pMenu(w, 0, 1);
        pFecha(w, QDate(2024, 3, 1));
        pMarcaNodo(w, nodo);
        lotes.pLotes(n);
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        return w;
    }

private slots:
    void initTestCase() {
        if (fServidor() && !clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: the server run is skipped");
        m_datos = std::make_unique<D>(m_motor);
        QVERIFY2(m_datos->fValida(), qPrintable(m_datos->fError()));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasMaestrosSanidad();
        pRegistraVentanasSalidas();
        pRegistraVentanasTratamientos();
        gEnganches().fCapCantiRecNew = nullptr;
        gEnganches().frmDatTerminal = nullptr;
    }
    void init() {
        QVERIFY2(m_datos->fLimpia(), qPrintable(m_datos->fError()));
        clsConexionBD& t = gConTablas();
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Ganado")));
        QVERIFY(t.fEjecuta(S("DELETE FROM GrupoMed")));
        QVERIFY(t.fEjecuta(S("DELETE FROM Razas WHERE Codigo IN ('R1', 'R2')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO Razas (Codigo, Nombre) VALUES ('R1', 'Raza uno'), ('R2', 'Raza dos')")));
        // three members of group 0003 and one without supplier; M001 in two groups
        QVERIFY(t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) VALUES "
                             "('0007', 'Siete', 3, 'P001', 'N001'), ('0008', 'Ocho', 4, 'P001', 'N001'), "
                             "('0009', 'Nueve', 1, 'P002', 'N002'), ('0010', 'Sin proveedor', 1, 'PNO', 'N002')")));
        QVERIFY(t.fEjecuta(S("INSERT INTO GrupoMed (Codigo, Descripcion, CodMed) VALUES ('0003', 'TRES', '0007'), "
                             "('0003', 'TRES', '0008'), ('0003', 'TRES', '0009'), ('0004', 'CUATRO', 'M001'), "
                             "('0005', 'CINCO', 'M001'), ('0005', 'CINCO', '0010')")));
    }
    void cleanup() { pCierraVentanas<frmCapTratMasivos>(m_anfitrion); }
    void cleanupTestCase() {
        pCierraVentanas<frmCapTratMasivos>(m_anfitrion);
        m_datos.reset();
        pCierraSesionPrueba();
    }

    // The window as it opens: today in the calendar, "Total 0", the exit filters disabled,
    // the lists on "every", the reader button off while no reader picker is installed.
    void apertura() {
        clsMensajesGuion guion;
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Formulario WHERE Codigo = 'frmConsFicTratam'")));
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        QVERIFY(!w->btMuestrFicTratam->isVisibleTo(w));
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Formulario (Codigo) VALUES ('frmConsFicTratam')")));
        w = fAbre();
        QVERIFY(gConEmpresas().fEjecuta(S("DELETE FROM Formulario WHERE Codigo = 'frmConsFicTratam'")));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Captura de tratamientos Masivos"));
        QCOMPARE(w->mFecha, QDate::currentDate().toString(S("dd/MM/yyyy")));
        // another day picked, then "Hoy"
        w->m_panel.DatePicker1->setSelectedDate(QDate(2024, 3, 1));
        QCOMPARE(w->mFecha, S("01/03/2024"));
        QCOMPARE(w->m_panel.btnHoy->text(), S("Hoy"));
        usuario::pClic(w->m_panel.btnHoy);
        QCOMPARE(w->mFecha, QDate::currentDate().toString(S("dd/MM/yyyy")));
        QCOMPARE(w->m_panel.lblTotal->text(), S("Total 0"));
        QVERIFY(!w->m_panel.chkHistor->isChecked());
        for (int i : {7, 13, 14, 15, 16}) QVERIFY(!w->Campo[i]->isEnabled());
        QCOMPARE(w->m_panel.CmbAnio->currentText(), S("Todos los Años"));
        QCOMPARE(w->m_panel.cmbMesB->currentText(), S("Todos los Meses"));
        QVERIFY(w->m_panel.CmbMes->itemText(2).startsWith(S("03| ")));
        QVERIFY(!w->btnTerminal->isEnabled());
        QVERIFY(w->m_panel.optTodos->isChecked());
        QVERIFY(w->btMuestrFicTratam->isVisibleTo(w));
        QVERIFY(QDir(fRutaEnCarpeta(fCarpetaPrograma(), S("FicTratam"))).exists());
        QVERIFY(!QDir(fRutaEnCarpeta(fCarpetaPrograma(), S("Iconos"))).exists(S("bmreport.bmp")));
        QCOMPARE(w->m_panel.LISTA->fTexto(0, 3), S("Iniciar Captura"));
        QCOMPARE(w->m_panel.LISTA->fTexto(1, 4), S("Ir Ficha Crotal"));
        // the grid's twelve columns, the farm's last
        QStringList columnas;
        const clsModeloReport* m = w->m_panel.elGrid->fModelo();
        for (int c = 0; c < m->columnCount(); ++c) columnas << m->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(columnas, (QStringList{S("Num. Identificativo"), S("F. Nac"), S("Sexo"), S("Raza"), S("F.Alta"),
                                        S("Procedencia"), S("Causa"), S("Guia Alta"), S("N. Abre"), S("Edad"), QString(),
                                        S("IdExp")}));
        QVERIFY(guion.dialogos().isEmpty());
        // "Salir"
        pMenu(w, 0, 5);
        QTRY_VERIFY(!w || !w->isVisible());
    }

    // The checks of the filters, typed and left forward with Tab as a user does.
    void filtros_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("desde");  // the first date of the pair, already there
        QTest::newRow("tag FR corto") << 0 << S("FR12345") << S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar") << QString();
        QTest::newRow("tag FR de 12, desconocido") << 0 << S("FR1234567890") << S("Código no exite") << QString();
        QTest::newRow("tag FR de 12, conocido") << 0 << S("FR0000000012") << QString() << QString();
        QTest::newRow("raza") << 3 << S("XX") << S("Código de Raza no Existe") << QString();
        QTest::newRow("raza buena") << 3 << S("r1") << QString() << QString();
        QTest::newRow("guia") << 6 << S("NOGUIA") << S("Guia de Alta no exite") << QString();
        QTest::newRow("guia buena") << 6 << S("GA1") << QString() << QString();
        QTest::newRow("lote") << 17 << S("NOLOTE") << S("Lote NO Existe") << QString();
        QTest::newRow("fecha") << 9 << S("45/13/2020") << S("Formato de Fecha no Válido") << QString();
        QTest::newRow("fecha hasta anterior") << 10 << S("31122019")
                                              << S("Fecha desde debe ser menor o igual que fecha hasta") << S("01/01/2020");
    }

    void filtros() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(QString, desde);
        pAnimal(S("FR0000000012"), QDate(2024, 1, 10), QDate(2023, 5, 1));
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbreActiva();
        QVERIFY(w);
        if (!desde.isEmpty()) w->Campo[campo - 1]->setText(desde);
        w->Campo[campo]->setFocus();
        QTRY_VERIFY(w->Campo[campo]->hasFocus());
        QTest::keyClicks(w->Campo[campo], texto);
        if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
        QTest::keyClick(w->Campo[campo], Qt::Key_Tab);
        if (mensaje.isEmpty()) {
            QVERIFY(guion.dialogos().isEmpty());
            QVERIFY(!w->Campo[campo]->hasFocus());
        } else {
            QCOMPARE(guion.textos(), QStringList{mensaje});
            QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
            QTRY_VERIFY(w->Campo[campo]->hasFocus());
        }
    }

    // The abbreviated number left empty takes the code's last four; an empty second birth
    // date takes the first, so the range is one day.
    void completados() {
        pAnimal(S("ES0123456789"), QDate(2024, 1, 10), QDate(2020, 1, 1));
        pAnimal(S("ES0000000002"), QDate(2024, 1, 10), QDate(2020, 1, 2));
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbreActiva();
        QVERIFY(w);
        usuario::pClic(w->Campo[0]);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[0]));
        usuario::pTeclea(S("es0123456789"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[0]->text(), S("ES0123456789"));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[1]));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[1]->text(), S("6789"));
        w->Campo[0]->clear();
        w->Campo[1]->clear();
        usuario::pClic(w->Campo[9]);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[9]));
        usuario::pTeclea(S("01012020"));
        usuario::pTecla(Qt::Key_Tab);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[10]));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[9]->text(), S("01/01/2020"));
        QCOMPARE(w->Campo[10]->text(), S("01/01/2020"));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES0123456789")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // "Machos" with a breed: both conditions after the farm's, the rows by code; March's
    // entry filters month 3; quotes and LIKE marks in a code match as typed.
    void condiciones() {
        pAnimal(S("ES03"), QDate(2024, 3, 5), QDate(2023, 1, 1), S("M"), S("R1"));
        pAnimal(S("ES01"), QDate(2024, 3, 6), QDate(2023, 1, 1), S("M"), S("R1"));
        pAnimal(S("ES02"), QDate(2024, 4, 6), QDate(2023, 1, 1), S("H"), S("R1"));
        pAnimal(S("ES04"), QDate(2024, 3, 6), QDate(2023, 1, 1), S("M"), S("R2"));
        pAnimal(S("ES'1"), QDate(2024, 3, 6), QDate(), S("H"), S("R2"));
        pAnimal(S("ES%1"), QDate(2024, 3, 6), QDate(), S("H"), S("R2"));
        pAnimal(S("ES_1"), QDate(2024, 3, 6), QDate(), S("H"), S("R2"));
        pAnimal(S("ESX1"), QDate(2024, 3, 6), QDate(), S("H"), S("R2"));
        pAnimal(S("ES05"), QDate(2023, 3, 6), QDate(2022, 1, 1), S("H"), S("R2"));
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        usuario::pClic(w->m_panel.optMachos);
        QVERIFY(w->m_panel.optMachos->isChecked());
        w->Campo[3]->setText(S("R1"));
        QString sql;
        QVariantList valores;
        pDameSQLTratMasivos(w->fFiltro(), FormaTratMasivos::Censo, QString(), sql, valores);
        QVERIFY2(sql.simplified().contains(S("HistGana.IdExp = ? And HistGana.Raza = ? And HistGana.Sexo = ? ORDER BY HistGana.Codigo")),
                 qPrintable(sql));
        QCOMPARE(valores, (QVariantList{S("01"), S("R1"), S("M")}));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), (QStringList{S("ES01"), S("ES03")}));
        // March's entry, the month named in the locale, chosen in its list: the breed's animals
        // that entered in March, of both sexes; then April's
        pMenu(w, 0, 2);
        usuario::pClic(w->m_panel.optTodos);
        QCOMPARE(w->m_panel.CmbMes->itemText(2), S("03| ") + QLocale::system().monthName(3));
        QVERIFY(usuario::fEligeConRaton(w->m_panel.CmbMes, 2));
        QCOMPARE(w->m_panel.CmbMes->currentIndex(), 2);
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), (QStringList{S("ES01"), S("ES03")}));
        pMenu(w, 0, 2);
        QVERIFY(usuario::fEligeConRaton(w->m_panel.CmbMes, 3));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES02")});
        w->Campo[3]->clear();
        QVERIFY(usuario::fEligeConRaton(w->m_panel.CmbMes, w->m_panel.CmbMes->count() - 1));
        for (const char* codigo : {"ES'1", "ES%1", "ES_1"}) {
            pMenu(w, 0, 2);
            w->Campo[0]->setText(S(codigo));
            pMenu(w, 0, 1);
            QCOMPARE(fCodigos(w), QStringList{S(codigo)});
        }
        // "Hembras", the breed and the entry year 2023 chosen in its list
        pMenu(w, 0, 2);
        w->Campo[0]->clear();
        usuario::pClic(w->m_panel.optHembras);
        w->Campo[3]->setText(S("R2"));
        QCOMPARE(w->m_panel.CmbAnio->itemText(0), S("2000"));
        QCOMPARE(w->m_panel.CmbAnio->itemText(w->m_panel.CmbAnio->count() - 2), QString::number(QDate::currentDate().year() + 1));
        QVERIFY(usuario::fEligeConRaton(w->m_panel.CmbAnio, w->m_panel.CmbAnio->findText(S("2023"))));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES05")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // An animal that came back: in the census its latest stay, aged to today (not to its earlier
    // stay's exit); in the history its latest stay, aged at that stay's exit.
    void edadPorEstancia() {
        const QDate hoy = QDate::currentDate();
        const QDate nacido(2019, 1, 15);
        pAnimal(S("ES04"), QDate(2020, 1, 1), nacido, S("M"), S("R1"), QDate(2020, 7, 20));
        pAnimal(S("ES04"), QDate(2021, 1, 1), nacido, S("M"), S("R1"), QDate(2021, 1, 20));
        pAnimal(S("ES04"), hoy.addMonths(-2), nacido, S("M"), S("R1"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET GuiaAlta = 'GA2' WHERE Codigo = 'ES04' AND FechaAlta = ?"),
                                      {hoy.addMonths(-2)}));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET GuiaAlta = 'GA2' WHERE Codigo = 'ES04'")));
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        const clsModeloReport* m = w->m_panel.elGrid->fModelo();
        for (const bool historico : {false, true}) {
            if (w->m_panel.chkHistor->isChecked() != historico) w->m_panel.chkHistor->click();
            pMenu(w, 0, 2);
            pMenu(w, 0, 1);
            QCOMPARE(fCodigos(w), QStringList{S("ES04")});
            const QDate alta = historico ? QDate(2021, 1, 1) : hoy.addMonths(-2);
            QCOMPARE(m->fTexto(0, CeldaTrat::FechaAlta), alta.toString(S("dd/MM/yyyy")));
            // whole months from 15/01/2019
            const int hastaHoy = (hoy.year() - 2019) * 12 + hoy.month() - 1 - (hoy.day() < 15 ? 1 : 0);
            QCOMPARE(m->fTexto(0, CeldaTrat::Edad), QString::number(historico ? 24 : hastaHoy));
        }
        QVERIFY(guion.dialogos().isEmpty());
    }

    // "Mostrar Datos" twice adds nothing, a wider filter only the new animals, marked; the
    // ages; the marks swapped by double clicks; "Borrar Línea"; "Eliminar Todo".
    void rejilla() {
        const QDate hoy = QDate::currentDate();
        pAnimal(S("ES01"), hoy.addMonths(-2), hoy.addMonths(-14), S("M"), S("R1"));
        pAnimal(S("ES02"), hoy.addMonths(-2), QDate(), S("H"), S("R2"));
        pAnimal(S("ES03"), QDate(2020, 1, 1), QDate(2019, 1, 15), S("M"), S("R1"), QDate(2020, 7, 20));
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        w->Campo[3]->setText(S("R1"));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES01")});
        pMenu(w, 0, 1);
        QCOMPARE(w->m_panel.lblTotal->text(), S("Total 1"));
        // a marked row: "." with its picture
        const clsModeloReport* m = w->m_panel.elGrid->fModelo();
        QCOMPARE(m->fTexto(0, CeldaTrat::Marca), S("."));
        QVERIFY(!m->data(m->fIndiceDe(0, CeldaTrat::Marca), Qt::DecorationRole).isNull());
        QCOMPARE(m->fTexto(0, CeldaTrat::Edad), S("14"));
        QCOMPARE(m->fTexto(0, CeldaTrat::Sexo), S("MACHO"));
        QCOMPARE(m->fTexto(0, CeldaTrat::Raza), S("R1 Raza uno"));
        QCOMPARE(m->fTexto(0, CeldaTrat::IdExp), S("01"));
        // unmark ES01, then widen the filter: ES02 comes marked, ES01 stays unmarked
        pDobleClic(w, S("ES01"));
        QCOMPARE(m->fTexto(fFila(w, S("ES01")), CeldaTrat::Marca), S(".."));
        QVERIFY(m->data(m->fIndiceDe(fFila(w, S("ES01")), CeldaTrat::Marca), Qt::DecorationRole).isNull());
        w->Campo[3]->clear();
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), (QStringList{S("ES01"), S("ES02")}));
        QCOMPARE(m->fTexto(fFila(w, S("ES02")), CeldaTrat::Marca), S("."));
        QCOMPARE(m->fTexto(fFila(w, S("ES02")), CeldaTrat::Edad), S("0"));
        QCOMPARE(m->fTexto(fFila(w, S("ES02")), CeldaTrat::Sexo), S("HEMBRA"));
        pDobleClic(w, S("ES01"));
        QCOMPARE(m->fTexto(fFila(w, S("ES01")), CeldaTrat::Marca), S("."));
        QVERIFY(!m->data(m->fIndiceDe(fFila(w, S("ES01")), CeldaTrat::Marca), Qt::DecorationRole).isNull());
        // the history: the animal that left, aged at its exit
        w->m_panel.chkHistor->click();
        QVERIFY(w->Campo[13]->isEnabled());
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w).size(), 3);
        QCOMPARE(m->fTexto(fFila(w, S("ES03")), CeldaTrat::Edad), S("18"));
        QCOMPARE(w->m_panel.lblTotal->text(), S("Total 3"));
        // "Ir Ficha Crotal" opens the history card of the focused animal; the tables go through
        // the menu dispatcher
        QString ficha;
        clsRegistroVentanas::pRegistra(S("frmHistor"), [&ficha](const clsPeticionVentana& p) -> QObject* {
            ficha = p.ElCodigo;
            return nullptr;
        });
        QList<long> comandos;
        gEnganches().pEjecutaOpcion = [&comandos](long c) { comandos << c; };
        QVERIFY(usuario::fClicEn(w->m_panel.elGrid, m->fIndiceDe(fFila(w, S("ES03")), 0)));
        pMenu(w, 1, 4);
        for (int p = 1; p <= 3; ++p) pMenu(w, 1, p);
        gEnganches().pEjecutaOpcion = nullptr;
        clsRegistroVentanas::pQuita(S("frmHistor"));
        QCOMPARE(ficha, S(" and Codigo = 'ES03'"));
        QCOMPARE(comandos, (QList<long>{1084, 1085, 1061}));
        // "Borrar Línea" on the focused record
        QVERIFY(usuario::fClicEn(w->m_panel.elGrid, m->fIndiceDe(fFila(w, S("ES02")), 0)));
        pMenu(w, 0, 4);
        QCOMPARE(fCodigos(w), (QStringList{S("ES01"), S("ES03")}));
        QCOMPARE(w->m_panel.lblTotal->text(), S("Total 2"));
        pMarcaNodo(w, S("MM001"));
        QCOMPARE(fMarcados(w), QStringList{S("MM001")});
        pMenu(w, 0, 2);
        QCOMPARE(w->m_panel.lblTotal->text(), S("Total 0"));
        QCOMPARE(w->m_panel.elGrid->fModelo()->fNumFilas(), 0);
        QVERIFY(fMarcados(w).isEmpty());
        QVERIFY(guion.dialogos().isEmpty());
    }

    // The history's filters: the switch enables them and takes the focus to the destination;
    // the exit guide is checked against the exit lines; the exit year and month filter the
    // exit lines, the lists chosen by the mouse; unticked, the filters are disabled again.
    void filtrosBaja() {
        pAnimal(S("ES03"), QDate(2020, 1, 1), QDate(2019, 1, 15), S("M"), S("R1"), QDate(2020, 7, 20));
        pAnimal(S("ES06"), QDate(2020, 1, 1), QDate(2019, 1, 15), S("H"), S("R1"), QDate(2021, 2, 10));
        pAnimal(S("ES07"), QDate(2020, 1, 1), QDate(2019, 1, 15));
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbreActiva();
        QVERIFY(w);
        usuario::pClic(w->m_panel.chkHistor);
        QVERIFY(w->m_panel.chkHistor->isChecked());
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[13]));
        for (int i : {7, 13, 14, 15, 16}) QVERIFY(w->Campo[i]->isEnabled());
        QVERIFY(w->m_panel.cmbAnioB->isEnabled() && w->m_panel.cmbMesB->isEnabled());
        usuario::pClic(w->Campo[16]);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[16]));
        usuario::pTeclea(S("noguia"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Guia de Alta no exite")});
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[16]));
        w->Campo[16]->selectAll();
        usuario::pTeclea(S("gb1"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos().size(), 1);
        QCOMPARE(w->Campo[16]->text(), S("GB1"));
        QVERIFY(usuario::fEligeConRaton(w->m_panel.cmbAnioB, w->m_panel.cmbAnioB->findText(S("2020"))));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES03")});
        pMenu(w, 0, 2);
        QVERIFY(usuario::fEligeConRaton(w->m_panel.cmbAnioB, w->m_panel.cmbAnioB->count() - 1));
        QVERIFY(usuario::fEligeConRaton(w->m_panel.cmbMesB, 1));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES06")});
        usuario::pClic(w->m_panel.chkHistor);
        for (int i : {7, 13, 14, 15, 16}) QVERIFY(!w->Campo[i]->isEnabled());
        QVERIFY(!w->m_panel.cmbAnioB->isEnabled() && !w->m_panel.cmbMesB->isEnabled());
        QCOMPARE(guion.textos().size(), 1);
    }

    // A failed animal query shows the database error and keeps the grid.
    void consultaFallida() {
        pAnimal(S("ES01"), QDate(2024, 1, 1));
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES01")});
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE Razas RENAME TO RazasFuera")));
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 1);
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE RazasFuera RENAME TO Razas")));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fCodigos(w), QStringList{S("ES01")});
    }

    // The medicine tree: a medicine of two groups under both and once in the plain list, a
    // medicine without supplier nowhere, and clicks on a member, a detail or a root change nothing.
    void arbol() {
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        QStringList claves;
        for (const clsNodoMedicamento& n : w->fNodos()) claves << n.clave;
        QCOMPARE(claves.first(), S("ti"));
        QVERIFY(claves.contains(S("G0003 TRES")));
        QVERIFY(claves.contains(S("TM0010004")));
        QVERIFY(claves.contains(S("TM0010005")));
        QCOMPARE(claves.count(S("MM001")), 1);
        for (const QString& c : claves) QVERIFY2(!c.startsWith(S("T0010")) && !c.startsWith(S("M0010")), qPrintable(c));
        QTreeWidgetItem* miembro = w->fNodo(S("T00070003"));
        QVERIFY(miembro);
        QCOMPARE(miembro->text(0), S("0007 Siete"));
        QCOMPARE(miembro->childCount(), 3);
        QCOMPARE(miembro->child(0)->text(0), S("Naturaleza..: Antibiótico"));
        QCOMPARE(miembro->child(1)->text(0), S("Proveedor..: Farmacia Norte"));
        QCOMPARE(miembro->child(2)->text(0), S("Dias de supresión..: 3"));
        QCOMPARE(w->fNodo(S("ri"))->text(0), S("Relacción de Medicamentos"));
        w->fNodo(S("G0003 TRES"))->setExpanded(true);
        miembro->setExpanded(true);
        pMarcaNodo(w, S("T00070003"));
        for (const QString& clave : {frmCapTratMasivos::fClave(miembro->child(0)), frmCapTratMasivos::fClave(miembro->child(2)),
                                     S("ti"), S("ri")})
            pMarcaNodo(w, clave);
        QVERIFY(fMarcados(w).isEmpty());
        pMarcaNodo(w, S("G0003 TRES"));
        pMarcaNodo(w, S("M0007"));
        QCOMPARE(fMarcados(w), (QStringList{S("G0003 TRES"), S("M0007")}));
        QCOMPARE(fMedicamentosMarcados(w->fNodos()), (QStringList{S("0007"), S("0008"), S("0009"), S("0007")}));
        pMarcaNodo(w, S("G0003 TRES"));
        QCOMPARE(fMarcados(w), QStringList{S("M0007")});
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A ticked group captures its members' own codes, whatever their length.
    void miembrosDeCodigoCorto_data() {
        QTest::addColumn<QString>("medicamento");
        QTest::addColumn<QString>("grupo");
        QTest::newRow("two characters") << S("12") << S("01");
        QTest::newRow("one character") << S("7") << S("0006");
        QTest::newRow("four characters") << S("0012") << S("1");
    }
    void miembrosDeCodigoCorto() {
        QFETCH(QString, medicamento);
        QFETCH(QString, grupo);
        clsConexionBD& t = gConTablas();
        QVERIFY(t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) "
                             "VALUES (?, 'Corto', 2, 'P001', 'N001')"),
                           {medicamento}));
        const auto borra = qScopeGuard([&] { t.fEjecuta(S("DELETE FROM Medicamentos WHERE Codigo = ?"), {medicamento}); });
        QVERIFY(t.fEjecuta(S("INSERT INTO GrupoMed (Codigo, Descripcion, CodMed) VALUES (?, 'CORTO', ?)"),
                           {grupo, medicamento}));
        QVector<clsNodoMedicamento> nodos;
        QString error;
        QVERIFY(fLeeArbolMedicamentos(nodos, error));
        QCOMPARE(error, QString());
        bool hay = false;
        for (clsNodoMedicamento& n : nodos)
            if (n.clave == S("G") + grupo + S(" CORTO")) {
                n.imagen = 8;
                hay = true;
            }
        QVERIFY(hay);
        QCOMPARE(fMedicamentosMarcados(nodos), QStringList{medicamento});
    }

    // "Medicamentos" of "Tablas Asociadas": a medicine made in the table it opens is in the tree
    // once that table closes, and what was ticked stays ticked.
    void tablaMedicamentos() {
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        pMarcaNodo(w, S("M0007"));
        QVERIFY(!w->fNodo(S("M0011")));
        QList<long> comandos;
        QPointer<clsVentanaDatos> tabla = fVentanaDeComando([&] { pMenu(w, 1, 1); }, comandos);
        QCOMPARE(comandos, QList<long>{1084});
        QVERIFY(tabla);
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) "
                                        "VALUES ('0011', 'Once', 2, 'P001', 'N001')")));
        tabla->close();
        QTRY_VERIFY(w->fNodo(S("M0011")));
        QCOMPARE(w->fNodo(S("M0011"))->text(0), S("0011 Once"));
        QCOMPARE(fMarcados(w), QStringList{S("M0007")});
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Medicamentos WHERE Codigo = '0011'")));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // In the main window's work area: the medicine list opened from "Tablas Asociadas", a new
    // medicine's card, F5 in its supplier field and the new supplier saved there. The card comes
    // back in front with the code in the field, and the list that waits for it just under it,
    // not behind the capture window.
    void proveedorDesdeLaTabla() {
        clsMensajesGuion guion;
        usuario::clsTeclaFinal f4;
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Proveedor WHERE Codigo = 'P777'")));
        clsAnfitrionArea principal;
        principal.area.resize(1000, 700);
        principal.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal.area));
        pInstalaAnfitrion(&principal);
        const auto ejecuta = gEnganches().pEjecutaOpcion;
        gEnganches().pEjecutaOpcion = [](long c) { pEjecutaOpcion(c); };
        auto vuelve = qScopeGuard([&] {
            gEnganches().pEjecutaOpcion = ejecuta;
            pInstalaAnfitrion(&m_anfitrion);
            principal.area.closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        QPointer<frmCapTratMasivos> w = fAbreComando<frmCapTratMasivos>(principal, 1086, false);
        QVERIFY(w);
        QMdiSubWindow* marcoCaptura = fMarcoMdi(w);
        QVERIFY(marcoCaptura);
        principal.ventanas.clear();
        pMenu(w, 1, 1);
        QCOMPARE(principal.ventanas.size(), 1);
        QPointer<frmGenerico> lista = qobject_cast<frmGenerico*>(principal.ventanas.first().data());
        QVERIFY(lista);
        QCOMPARE(lista->LaTabla, S("Medicamentos"));
        usuario::pClic(lista->mAcciones.value(1));
        auto fFicha = [&](const char* nombre) -> clsVentanaDatos* {
            for (QMdiSubWindow* s : principal.area.subWindowList())
                if (auto* d = qobject_cast<clsVentanaDatos*>(s->widget()); d && d->objectName() == QLatin1String(nombre))
                    return d;
            return nullptr;
        };
        QPointer<clsVentanaDatos> medicamento = fFicha("frmMedicamentos");
        QVERIFY(medicamento);
        QTRY_COMPARE(principal.area.activeSubWindow(), fMarcoMdi(medicamento));
        usuario::pClic(medicamento->Campo[3]);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(medicamento->Campo[3]));
        usuario::pTecla(Qt::Key_F5);
        QPointer<clsVentanaDatos> proveedor = fFicha("frmProveedores");
        QVERIFY(proveedor);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(proveedor->Campo[0]));
        usuario::pTeclea(S("P777"));
        for (const auto& [campo, texto] : {std::pair{1, "SUMINISTROS"}, std::pair{10, "B12345678"}}) {
            usuario::pClic(proveedor->Campo[campo]);
            QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(proveedor->Campo[campo]));
            usuario::pTeclea(S(texto));
        }
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_F4);
        QTRY_VERIFY2(!proveedor, qPrintable(guion.textos().join(S("|"))));
        QString nombre;
        QVERIFY(gConTablas().fDameValor(S("SELECT Nombre FROM Proveedor WHERE Codigo = 'P777'"), nombre));
        QCOMPARE(nombre, S("SUMINISTROS"));
        QTRY_COMPARE(medicamento->Campo[3]->text(), S("P777"));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(medicamento->Campo[3]));
        QCOMPARE(principal.area.activeSubWindow(), fMarcoMdi(medicamento));
        const QList<QMdiSubWindow*> pila = principal.area.subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(pila.size(), 3);
        QCOMPARE(pila.at(2), fMarcoMdi(medicamento));
        QCOMPARE(pila.at(1), fMarcoMdi(lista));
        QCOMPARE(pila.at(0), marcoCaptura);
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Proveedor WHERE Codigo = 'P777'")));
    }

    // A reader file: its animals (every other filter applied), its date and its medicine or
    // group ticked; a code without date keeps the date. On the server an animal that stood in
    // farm 02 on the treatment date comes with farm 02.
    void lector_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("nodo");
        QTest::newRow("medicamento") << S("M0007241215") << S("15/12/2024") << S("M0007");
        QTest::newRow("grupo") << S("G0003240301") << S("01/03/2024") << S("G0003 TRES");
        QTest::newRow("sin fecha") << S("M0007") << QString() << S("M0007");
    }
    void lector() {
        QFETCH(QString, fichero);
        QFETCH(QString, fecha);
        QFETCH(QString, nodo);
        pAnimal(S("ES01"), QDate(2024, 1, 1));
        pAnimal(S("ES02"), QDate(2024, 1, 1));
        pAnimal(S("ES09"), QDate(2024, 1, 1));
        if (fServidor()) {
            // in farm 01 during 2023, in farm 02 since 2024
            pAnimal(S("ES22"), QDate(2023, 1, 1), QDate(), S("M"), S("R1"), QDate(2023, 6, 1));
            pAnimal(S("ES22"), QDate(2024, 1, 1), QDate(), S("M"), S("R1"), QDate(), D::fTabla02(S("HistGana")), S("02"));
        }
        QStringList codigos{S("ES02"), S("ES01"), S("ES09"), S("ES77")};
        if (fServidor()) codigos << S("ES22");
        gEnganches().frmDatTerminal = [&codigos, fichero](QStringList& crotales, bool& ok, const QString& tipo,
                                                          QString& codigo) {
            QCOMPARE(tipo, S("Tratam"));
            crotales = codigos;
            codigo = fichero;
            ok = true;
        };
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        QVERIFY(w->btnTerminal->isEnabled());
        w->Campo[17]->setText(S("L1"));
        const QString antes = w->mFecha;
        if (fecha.isEmpty()) guion.pEncolaVarias(2, Boton::Aceptar);
        w->btnTerminal->click();
        gEnganches().frmDatTerminal = nullptr;
        QStringList esperados{S("ES01"), S("ES02"), S("ES09")};
        if (fServidor()) esperados << S("ES22");
        QStringList leidos = fCodigos(w);
        leidos.sort();
        QCOMPARE(leidos, esperados);
        QCOMPARE(w->Campo[0]->text(), QString());
        // the file read and each animal loaded, both bars show their end
        QCOMPARE(w->ProTerminal->maximum(), int(codigos.size()) + 1);
        QCOMPARE(w->ProTerminal->value(), w->ProTerminal->maximum());
        QVERIFY(w->m_panel.Progreso->value() > 0);
        QCOMPARE(w->m_panel.Progreso->value(), w->m_panel.Progreso->maximum());
        QCOMPARE(w->m_panel.lblTotal->text(), S("Total %1").arg(esperados.size()));
        if (fServidor()) QCOMPARE(w->m_panel.elGrid->fModelo()->fTexto(fFila(w, S("ES22")), CeldaTrat::IdExp), S("02"));
        if (fecha.isEmpty()) {
            QCOMPARE(w->mFecha, antes);
            QCOMPARE(guion.dialogos().size(), 2);
            QCOMPARE(guion.dialogos().first().mensaje, S("No se pudo cumplimentar el dato fecha de tratamiento"));
            QCOMPARE(guion.dialogos().first().titulo, S("Atención"));
            QCOMPARE(guion.dialogos().first().texto, S("Marque la fecha de la misma"));
        } else {
            QVERIFY(guion.dialogos().isEmpty());
            QCOMPARE(w->mFecha, fecha);
            QCOMPARE(w->m_panel.DatePicker1->selectedDate(), fFechaDeTexto(fecha));
        }
        QCOMPARE(fMarcados(w), QStringList{nodo});
        if (nodo == S("M0007")) QVERIFY(w->fNodo(nodo)->isExpanded());
    }

    // A refused code filter stops the reader button before the file is chosen.
    void lectorFiltroRechazado() {
        int elecciones = 0;
        gEnganches().frmDatTerminal = [&elecciones](QStringList&, bool& ok, const QString&, QString&) {
            ++elecciones;
            ok = false;
        };
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbreActiva();
        QVERIFY(w);
        w->Campo[0]->setText(S("FR123"));
        guion.pEncola(Boton::Aceptar);
        usuario::pClic(w->btnTerminal);
        gEnganches().frmDatTerminal = nullptr;
        QCOMPARE(guion.textos(), QStringList{S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar")});
        QCOMPARE(elecciones, 0);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[0]));
    }

    // The main path as a user goes through it, with the real batch dialog: the breed typed and
    // left with Tab, "Mostrar Datos", a medicine clicked in the tree, "Iniciar Captura", the
    // dialog answered with a prescription and a document and saved.
    void capturaConDialogo() {
        pAnimal(S("ES01"), QDate(2024, 1, 1), QDate(2023, 1, 1), S("M"), S("R1"));
        pAnimal(S("ES02"), QDate(2024, 1, 1), QDate(2023, 1, 1), S("M"), S("R2"));
        pRegistraVentanasTratamientos();
        gEnganches().fCapCantiRecNew = [previo = gEnganches().fCapCantiRecNew](
                                           const QString& med, double& cantidad, QString& receta, const QString& des,
                                           QString& colegiado, QString& dps, QString& obs, QString& excep, QString& fin,
                                           const QString& fecha, QString& adq, QString& prov, QString& fecRece,
                                           double& env, const QString& limite, const QString& farm, QString& docum,
                                           bool& propuesta) {
            auto* t = new QTimer;
            t->setInterval(10);
            QObject::connect(t, &QTimer::timeout, [t] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<frmCapCantiRecNew*>(w); d && d->isVisible()) {
                        t->stop();
                        t->deleteLater();
                        d->Campo[1]->setText(S("R-9"));
                        d->Campo[11]->setText(S("ALB-9"));
                        d->LPBoton(2);
                        return;
                    }
            });
            t->start();
            previo(med, cantidad, receta, des, colegiado, dps, obs, excep, fin, fecha, adq, prov, fecRece, env, limite, farm,
                   docum, propuesta);
        };
        clsMensajesGuion guion;
        QPointer<frmCapTratMasivos> w = fAbreActiva();
        QVERIFY(w);
        w->Campo[3]->setFocus();
        QTRY_VERIFY(w->Campo[3]->hasFocus());
        QTest::keyClicks(w->Campo[3], S("r1"));
        QTest::keyClick(w->Campo[3], Qt::Key_Tab);
        QCOMPARE(w->Campo[3]->text(), S("R1"));
        pMenu(w, 0, 1);
        QCOMPARE(fCodigos(w), QStringList{S("ES01")});
        pFecha(w, QDate(2024, 3, 1));
        pMarcaNodo(w, S("MM001"));
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        gEnganches().fCapCantiRecNew = nullptr;
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(D::fValor(S("SELECT NumReceta FROM Tratamientos WHERE NumIden = 'ES01' AND Medicamento = 'M001'")), S("R-9"));
        QCOMPARE(D::fValor(S("SELECT Cantidad FROM Tratamientos WHERE NumIden = 'ES01'")).toDouble(), 2.5);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'R-9'")), 1);
        // no veterinarian given: no prescription row
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 0);
    }

    // The checks before the run and the run's own refusals.
    void comprobaciones() {
        pAnimal(S("ES01"), QDate(2024, 1, 1), QDate(2024, 3, 2));
        pAnimal(S("ES02"), QDate(2024, 1, 1), QDate(2024, 3, 1));
        pAnimal(S("ES03"), QDate(2024, 1, 1));
        clsMensajesGuion guion;
        clsDialogoLotes lotes;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        pFecha(w, QDate(2024, 3, 1));
        pMarcaNodo(w, S("M0007"));
        // an empty grid: nothing at all
        pMenu(w, 0, 3);
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(lotes.abiertos.isEmpty());
        pMenu(w, 0, 1);
        // born a day after the treatment date
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(guion.textos(), QStringList{S("Existen fechas de nacimiento superiores a las fechas de medicación")});
        QCOMPARE(guion.dialogos().first().titulo, S("Atención"));
        QCOMPARE(guion.dialogos().first().texto,
                 S("El proceso se abortará ") + QChar(13) + S("Cambie la fecha de captura o desmarque los animales afectados"));
        QVERIFY(lotes.abiertos.isEmpty());
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 0);
        // unmarked it passes, as do the animal born that day and the one without birth date
        pDobleClic(w, S("ES01"));
        guion.pLimpia();
        lotes.pLotes(1);
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE Medicamento = '0007'")), 2);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumIden = 'ES01'")), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 1);
        // nothing ticked
        w->pDesmarcaArbol();
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(guion.textos(), QStringList{S("Debe marcar un Medicamento")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        // no date
        clsCapturaMasiva c;
        c.animales = w->fAnimales();
        c.medicamentos = {S("0007")};
        guion.pLimpia();
        bool ok = false;
        clsAvisos avisos;
        fCompruebaFechasNacimiento(c, ok, avisos);
        QVERIFY(ok);
        QStringList dados;
        c.pAvisos = [&dados](clsAvisos& a) {
            for (const clsDialogo& d : a.fSuelta()) dados << d.mensaje + S("|") + d.titulo;
        };
        QVERIFY(!pIniciaCaptura(c));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(avisos.fAvisos().size(), 1);
        QCOMPARE(avisos.fAvisos().first().mensaje, S("Debe elegir una Fecha de tratamiento"));
        QCOMPARE(dados, QStringList{S("Debe elegir una Fecha de tratamiento|ERROR")});
        QCOMPARE(lotes.abiertos.size(), 1);
    }

    // The run's order and batches: a ticked group gives one dialog per member in tree order,
    // then the plain medicine; the same medicine twice writes nothing the second time;
    // cancelling the second dialog of three keeps the first and says nothing.
    void ordenLotes() {
        pAnimal(S("ES01"), QDate(2024, 1, 1));
        pAnimal(S("ES02"), QDate(2024, 1, 1));
        clsMensajesGuion guion;
        clsDialogoLotes lotes;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        pMenu(w, 0, 1);
        pFecha(w, QDate(2024, 3, 1));
        pMarcaNodo(w, S("G0003 TRES"));
        pMarcaNodo(w, S("M0007"));
        lotes.pLotes(4);
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(lotes.abiertos, (QStringList{S("0007/01"), S("0008/01"), S("0009/01"), S("0007/01")}));
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 6);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumReceta = 'R4'")), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'R4'")), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica")), 3);
        QVERIFY(!lotes.bajoBloqueo);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 3);
        QCOMPARE(D::fValor(S("SELECT FecSupresion FROM Tratamientos WHERE NumIden = 'ES01' AND Medicamento = '0008'"))
                     .left(10),
                 S("2024-03-05"));
        // cancel the second of three
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Tratamientos")));
        QVERIFY(gConFiches().fEjecuta(S("DELETE FROM Recetas")));
        w->pDesmarcaArbol();
        pMarcaNodo(w, S("G0003 TRES"));
        lotes.abiertos.clear();
        lotes.cola = {Lote{S("C1"), S("V001")}, Lote{}};
        guion.pLimpia();
        pMenu(w, 0, 3);
        QCOMPARE(lotes.abiertos, (QStringList{S("0007/01"), S("0008/01")}));
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 2);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 1);
    }

    // The bar under the grid after "Iniciar Captura" is clicked: at its end once every medicine
    // is captured, back at 0 after a cancelled batch dialog or with no medicine ticked.
    void barraAlTerminar() {
        pAnimal(S("ES01"), QDate(2024, 1, 1));
        pAnimal(S("ES02"), QDate(2024, 1, 1));
        clsMensajesGuion guion;
        clsDialogoLotes lotes;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        QProgressBar* p = w->m_panel.Progreso;
        QWidget* iniciar = w->m_panel.LISTA->fWidgetItem(0, 3);
        QVERIFY(iniciar);
        usuario::pClic(w->m_panel.LISTA->fWidgetItem(0, 1));
        QCOMPARE(fCodigos(w).size(), 2);
        const auto barra = [p] { return S("%1 of %2").arg(p->value()).arg(p->maximum()); };
        const auto captura = [&](const QDate& fecha, QList<Lote> respuestas, const QString& final) {
            pFecha(w, fecha);
            lotes.cola = std::move(respuestas);
            guion.pLimpia();
            if (!final.isEmpty()) guion.pEncola(Boton::Aceptar);
            usuario::pClic(iniciar);
            QCOMPARE(guion.textos(), final.isEmpty() ? QStringList() : QStringList{final});
        };
        pMarcaNodo(w, S("M0007"));
        captura(QDate(2024, 3, 1), {Lote{S("R1"), S("V001")}}, S("Proceso finalizado correctamente"));
        QCOMPARE(barra(), S("2 of 2"));
        // the second medicine's dialog cancelled: the batch of the first in the tree stays
        pMarcaNodo(w, S("M0008"));
        captura(QDate(2024, 3, 2), {Lote{S("R2"), S("V001")}}, QString());
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE Medicamento = '0008'")), 2);
        QCOMPARE(barra(), S("0 of 2"));
        captura(QDate(2024, 3, 3), {Lote{S("R3"), S("V001")}, Lote{S("R4"), S("V001")}},
                S("Proceso finalizado correctamente"));
        QCOMPARE(barra(), S("2 of 2"));
        w->pDesmarcaArbol();
        captura(QDate(2024, 3, 4), {}, S("Debe marcar un Medicamento"));
        QCOMPARE(barra(), S("0 of 2"));
        QCOMPARE(lotes.abiertos.size(), 5);
    }

    // No animal marked: the embedded back-end still opens the dialog, the server none; no
    // rows; success.
    void ningunoMarcado() {
        pAnimal(S("ES01"), QDate(2024, 1, 1));
        clsMensajesGuion guion;
        clsDialogoLotes lotes;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        pMenu(w, 0, 1);
        pDobleClic(w, S("ES01"));
        pMarcaNodo(w, S("M0007"));
        lotes.pLotes(1);
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(lotes.abiertos.size(), fServidor() ? 0 : 1);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 0);
    }

    // On the server the marked animals of farms 02 and 01: the dialog for 01, then 02, and
    // each farm its own prescription.
    void variasExplotaciones() {
        if (!fServidor()) QSKIP("one farm per run on the embedded back-end");
        pAnimal(S("ES01"), QDate(2024, 1, 1));
        pAnimal(S("ES22"), QDate(2024, 1, 1), QDate(), S("M"), S("R1"), QDate(), D::fTabla02(S("HistGana")), S("02"));
        gEnganches().frmDatTerminal = [](QStringList& crotales, bool& ok, const QString&, QString& codigo) {
            crotales = {S("ES22"), S("ES01")};
            codigo = S("M0007240301");
            ok = true;
        };
        clsMensajesGuion guion;
        clsDialogoLotes lotes;
        QPointer<frmCapTratMasivos> w = fAbre();
        QVERIFY(w);
        w->btnTerminal->click();
        gEnganches().frmDatTerminal = nullptr;
        QCOMPARE(fCodigos(w).size(), 2);
        lotes.cola = {Lote{S("R01"), S("V001")}, Lote{S("R02"), S("V001")}};
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(lotes.abiertos, (QStringList{S("0007/01"), S("0007/02")}));
        QVERIFY(!lotes.bajoBloqueo);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas WHERE NumReceta = 'R01'")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ") + D::fTabla02(S("Recetas")) + S(" WHERE NumReceta = 'R02'")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ") + D::fTabla02(S("Tratamientos")) + S(" WHERE NumIden = 'ES22'")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumIden = 'ES01'")), 1);
        // each farm its purchase row, numbered in that farm
        QCOMPARE(D::fValor(S("SELECT Id FROM ") + D::fTabla02(S("ComprasMedica")) + S(" WHERE Receta = 'R02'")).toDouble(), 1.0);
        QCOMPARE(D::fValor(S("SELECT Id FROM ComprasMedica WHERE Receta = 'R01'")).toDouble(), 1.0);
        // the same capture again: both dialogs, nothing written twice, no error
        lotes.abiertos.clear();
        lotes.cola = {Lote{S("R01"), S("V001")}, Lote{S("R02"), S("V001")}};
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        pMenu(w, 0, 3);
        QCOMPARE(lotes.abiertos, (QStringList{S("0007/01"), S("0007/02")}));
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ") + D::fTabla02(S("Tratamientos"))), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 1);
        // the rows arranged in groups by farm (ES22 of farm 02 read first): a double click and
        // "Borrar Línea" reach the animal of the row clicked
        pDobleClic(w, S("ES01"));
        const clsModeloReport* m = w->m_panel.elGrid->fModelo();
        QCOMPARE(m->fTexto(fFila(w, S("ES01")), CeldaTrat::Marca), S(".."));
        QCOMPARE(m->fTexto(fFila(w, S("ES22")), CeldaTrat::Marca), S("."));
        QVERIFY(usuario::fClicEn(w->m_panel.elGrid, m->fIndiceDe(fFila(w, S("ES01")), 0)));
        pMenu(w, 0, 4);
        QCOMPARE(fCodigos(w), QStringList{S("ES22")});
    }

    // Captured on 01/03 with a medicine of 5 waiting days: the exit window holds the animal on
    // 06/03 ("Crotal en Tratamiento. Desea continuar (S/N)?") and lets it go on 07/03.
    void supresion() {
        pAnimal(S("ES01"), QDate(2024, 1, 1), QDate(2023, 1, 1));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET NumAbre = '0001', Macho = 'M', Raza = 'R1', Procedencia = '01', "
                                        "CausaAlt = '01', Provisional = 'A', NumHojCens = 1 WHERE Codigo = 'ES01'")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Causas WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('01', 'Venta')")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Procedencias WHERE Codigo = '01'")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre, seCertifica) VALUES ('01', 'Matadero', 'N')")));
        if (!gConTablas().fExiste(S("SELECT 1 FROM ContadorBaja WHERE Explotacion = '01'")))
            QVERIFY2(gConTablas().fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('01', '2024', '0')")),
                     qPrintable(gConTablas().fUltimaDescripcion()));
        {
            clsMensajesGuion guion;
            clsDialogoLotes lotes;
            QVERIFY(fCaptura(guion, lotes, S("MM005"), 1));
            QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE DiasSupresion = 5")), 1);
        }
        QVector<QStringList> listados;
        gEnganches().pMuesTratam = [&listados](const QVector<QStringList>& filas) { listados += filas; };
        for (const char* dia : {"06/03/2024", "07/03/2024"}) {
            clsMensajesGuion guion;
            pCierraVentanas<ABajas>(m_anfitrion);
            m_anfitrion.ventanas.clear();
            pEjecutaOpcion(1079);
            ABajas* v = fVentanaAbierta<ABajas>();
            QVERIFY(v);
            // the document typed as a user does: the number given by Tab, the day, cause and
            // destination, then the animal
            v->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(v));
            const auto foco = [v](int campo) { return usuario::fFoco() == v->Campo[campo]; };
            QTRY_VERIFY(foco(0));
            usuario::pTecla(Qt::Key_Tab);
            QTRY_VERIFY(foco(1));
            for (const auto& [campo, texto] : QList<QPair<int, QString>>{{1, S(dia)}, {2, S("01")}, {3, S("01")}}) {
                QVERIFY(foco(campo));
                usuario::pTeclea(texto);
                // from the destination on past the customer, the text and the observations
                for (int i = 0; i < (campo == 3 ? 4 : 1); ++i) usuario::pTecla(Qt::Key_Tab);
                QTRY_VERIFY2(foco(campo + 1), qPrintable(guion.textos().join(S(" / "))));
            }
            const bool retenido = QString::fromLatin1(dia) == QLatin1String("06/03/2024");
            if (retenido) guion.pEncola(Boton::No);
            usuario::pTeclea(S("ES01"));
            usuario::pTecla(Qt::Key_Tab);
            QCOMPARE(guion.textos(), retenido ? QStringList{S("Crotal en Tratamiento. Desea continuar (S/N)?")} : QStringList{});
            // held: the animal is refused; free: it is taken into the document's lines
            QTRY_COMPARE(v->Grid->rowCount(), retenido ? 0 : 1);
            pCierraVentanas<ABajas>(m_anfitrion);
        }
        gEnganches().pMuesTratam = nullptr;
        QCOMPARE(listados.size(), 1);
        QCOMPARE(listados.first().value(1), S("06/03/2024"));
    }

    // A row of the second medicine's batch refused (the 30th of its 50 treatment rows, its
    // purchase row, its prescription): that batch undone, its error shown after the unit, the
    // run ended without the success message; the earlier medicine's batch kept.
    void loteTodoONada_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("condicion");
        QTest::addColumn<QString>("mensaje");  // how the error begins (empty: the database's own text)
        QTest::newRow("fila 30 de 50") << S("Tratamientos") << S("NEW.NumIden = 'ES030' AND NEW.Medicamento = '0008'")
                                      << S("No se pudo incluir el registro ");
        QTest::newRow("compra") << S("ComprasMedica") << S("NEW.Receta = 'R2'") << QString();
        QTest::newRow("receta") << S("Recetas") << S("NEW.NumReceta = 'R2'") << S("No se pudo incluir el registro de Recetas");
    }
    void loteTodoONada() {
        QFETCH(QString, tabla);
        QFETCH(QString, condicion);
        QFETCH(QString, mensaje);
        for (int i = 1; i <= 50; ++i) pAnimal(S("ES%1").arg(i, 3, 10, QLatin1Char('0')), QDate(2024, 1, 1));
        clsConexionBD& f = gConFiches();
        QVERIFY2(fCreaRechazoPrueba(f, S("fallo_captura"), tabla, condicion), qPrintable(f.fUltimaDescripcion()));
        clsMensajesGuion guion;
        clsDialogoLotes lotes;
        const QPointer<frmCapTratMasivos> w = fCaptura(guion, lotes, S("G0003 TRES"), 3);
        QVERIFY(fQuitaRechazoPrueba(f, S("fallo_captura"), tabla));
        if (f.fMotor() == MotorBD::PostgreSQL) QVERIFY(f.fEjecuta(S("DROP FUNCTION fallo_captura()")));
        QVERIFY(w);
        QCOMPARE(lotes.abiertos, (QStringList{S("0007/01"), S("0008/01")}));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY2(guion.textos().first().startsWith(mensaje), qPrintable(guion.textos().first()));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE Medicamento = '0007'")), 50);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE Medicamento = '0008'")), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'R1'")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'R2'")), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 1);
        QVERIFY(!f.fEnTransaccion());
        // the failed batch leaves the bar at 0
        QCOMPARE(w->m_panel.Progreso->value(), 0);
    }

    // A process killed before the second batch's commit: that batch's treatment, purchase and
    // prescription rows are as before, the first medicine's kept.
    void procesoMatado() {
        QVERIFY(m_datos->fDatos().fCarpeta().size() > 0);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp, Medicamento, Colegiado, NumAnimales) "
                                        "VALUES ('ANTES', '01', '0008', 'V001', 1)")));
        QVERIFY(fMataEscritorRetenido(m_datos->fDatos().fCarpeta()));
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE Medicamento = '0007'")), 50);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE Medicamento = '0008'")), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 2);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas WHERE NumReceta = 'K2'")), 0);
    }

    // Two processes capturing into one farm at once: every row lands, and no purchase number
    // is drawn twice.
    void dosProcesos() {
        QProcess a, b;
        for (QProcess* p : {&a, &b}) p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        a.start(QCoreApplication::applicationFilePath(), {S("--capturador"), m_datos->fDatos().fCarpeta(), S("A")});
        b.start(QCoreApplication::applicationFilePath(), {S("--capturador"), m_datos->fDatos().fCarpeta(), S("B")});
        QVERIFY(fEsperaLinea(&a, "listo") && fEsperaLinea(&b, "listo"));
        for (QProcess* p : {&a, &b}) {
            p->write("\n");
            QVERIFY(p->waitForBytesWritten(5000));
        }
        QVERIFY(a.waitForFinished(120000) && b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 120);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica")), 4);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(DISTINCT Id) FROM ComprasMedica")), 4);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), 4);
    }

    // A number made on screen that another user saves before the batch does: the batch takes
    // the farm's next number, says which after its commit, and leaves the other prescription
    // and its purchase as they were.
    void numeroTomadoEntretanto() {
        for (int i = 1; i <= 3; ++i) pAnimal(S("ES%1").arg(i, 3, 10, QLatin1Char('0')), QDate(2024, 1, 1));
        clsMensajesGuion guion;
        clsDialogoLotes lotes;
        lotes.cola = {Lote{S("AUT"), S("V001")}};
        lotes.alProponer = [](const QString& numero) {
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Recetas (NumReceta, IdExp, Medicamento, Colegiado, NumAnimales) "
                                            "VALUES (?, '01', '0009', 'V002', 5)"),
                                          {numero}));
            QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ComprasMedica (Id, Receta, Medicamento, IdExp) "
                                            "VALUES (7, ?, '0009', '01')"),
                                          {numero}));
        };
        guion.pEncola(Boton::Aceptar);
        const QPointer<frmCapTratMasivos> w = fCaptura(guion, lotes, S("M0007"), 0);
        QVERIFY(w);
        QCOMPARE(lotes.propuestas, QStringList{S("Va.1234.24.0001")});
        QCOMPARE(guion.textos(), (QStringList{S("El Nº de receta Va.1234.24.0001 lo ha grabado otro usuario; la receta "
                                                "se ha grabado con el Nº Va.1234.24.0002"),
                                              S("Proceso finalizado correctamente")}));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumReceta = 'Va.1234.24.0002' "
                              "AND Medicamento = '0007'")),
                 3);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos WHERE NumReceta = 'Va.1234.24.0001'")), 0);
        QCOMPARE(D::fValor(S("SELECT Medicamento || '/' || Colegiado || '/' || CAST(NumAnimales AS INTEGER) FROM Recetas "
                             "WHERE NumReceta = 'Va.1234.24.0001'")),
                 S("0009/V002/5"));
        QCOMPARE(D::fValor(S("SELECT Medicamento || '/' || CAST(NumAnimales AS INTEGER) FROM Recetas "
                             "WHERE NumReceta = 'Va.1234.24.0002'")),
                 S("0007/3"));
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'Va.1234.24.0001'")), 1);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM ComprasMedica WHERE Receta = 'Va.1234.24.0002'")), 1);
    }

    // Two and four processes capturing with made numbers at once, each making its numbers from
    // the same rows: every batch has a prescription of its own with one purchase row, no
    // number twice, and no treatment under another batch's prescription (for some seconds when
    // PRADOMAR_CARRERA_SEGUNDOS asks).
    void variosProcesosNumerados_data() {
        QTest::addColumn<int>("procesos");
        QTest::newRow("2") << 2;
        QTest::newRow("4") << 4;
    }
    void variosProcesosNumerados() {
        QFETCH(int, procesos);
        std::vector<std::unique_ptr<QProcess>> hijos;
        for (int i = 0; i < procesos; ++i) {
            hijos.push_back(std::make_unique<QProcess>());
            QProcess* p = hijos.back().get();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {S("--capturador"), m_datos->fDatos().fCarpeta(), S("AUT"), QString::number(1 + 30 * i)});
        }
        for (auto& p : hijos) QVERIFY(fEsperaLinea(p.get(), "listo"));
        // each go written out at once: a write waits in its buffer while another process is waited for
        for (auto& p : hijos) {
            p->write("\n");
            QVERIFY(p->waitForBytesWritten(5000));
        }
        int lotes = 0;  // two batches a round
        for (auto& p : hijos) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            const int rondas = fNumeroImpreso(QString::fromUtf8(p->readAllStandardOutput()), S("rondas"));
            QVERIFY(rondas > 0);
            lotes += 2 * rondas;
        }
        qInfo() << "batches" << lotes;
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Tratamientos")), 30 * lotes);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas")), lotes);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(DISTINCT NumReceta) FROM Recetas")), lotes);
        // one purchase row per prescription, their numbers distinct
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas r WHERE (SELECT COUNT(*) FROM ComprasMedica c "
                              "WHERE c.Receta = r.NumReceta) <> 1")),
                 0);
        QCOMPARE(D::fCuenta(S("SELECT COUNT(DISTINCT Id) FROM ComprasMedica")), lotes);
        // each prescription is one batch: its 30 animals, one medicine, the medicine it names
        QCOMPARE(D::fCuenta(S("SELECT COUNT(*) FROM Recetas r WHERE CAST(r.NumAnimales AS INTEGER) <> 30 OR "
                              "(SELECT COUNT(*) FROM Tratamientos t WHERE t.NumReceta = r.NumReceta "
                              "AND t.Medicamento = r.Medicamento) <> 30")),
                 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor") || args.value(1) == QLatin1String("--capturador")) return fHijo(args);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    int r = 0;
    for (MotorBD motor : {MotorBD::SQLite, MotorBD::PostgreSQL}) {
        tst_captratmasivos t(motor);
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}
#include "tst_captratmasivos.moc"
