// The lookup and prompt windows on real windows: the lookup list over a table (empty table,
// search with quotes and wildcards, pick, Esc), the fixed-option list and the calendar from
// the help action, the period prompt and the title prompt.

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsVentanaPrueba.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/GAyudaI2.h"
#include "framework/ui/GAyudaIn.h"
#include <QLabel>
#include "framework/ui/GCalenda.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/frmHelp.h"
#include "framework/ui/frmTitulo.h"
#include "platform/TiposBD.h"
#include "common/Globales.h"

namespace {

QString fCol(const char* n, int tipo, int tam = 0, MotorBD motor = MotorBD::SQLite) {
    return fDefinicionColumna(motor, QString::fromLatin1(n), tipo, tam);
}

frmHelp* fAyudaAbierta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<frmHelp*>(w); h && h->isVisible()) return h;
    return nullptr;
}

// Runs `accion` on the modal window that opens next.
void pAlAbrirModal(std::function<void(QWidget*)> accion) {
    QTimer::singleShot(0, [accion] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        accion(QApplication::activeModalWidget());
    });
}

QStringList fColumna(frmHelp* h, int columna) {
    QStringList r;
    for (int i = 0; i < h->linAyu->model()->rowCount(); ++i)
        r << h->linAyu->model()->index(i, columna).data().toString();
    return r;
}

}  // namespace

class tst_ayudas : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> datos;
    std::unique_ptr<clsMensajesGuion> msg;

    clsVentanaPrueba* fAbreVentana(const QString& sqlAyuda) {
        auto* v = new clsVentanaPrueba(QStringLiteral("frmPrueba"), gConFiches(), QStringLiteral("Prueba"),
                                       {QStringLiteral("Codigo"), QStringLiteral("Raza"), QStringLiteral("Sexo"),
                                        QStringLiteral("Fecha")});
        v->mCampoAyuda = 1;
        v->mSQLAyuda = sqlAyuda;
        v->mTablaAyuda = QStringLiteral("Razas");
        v->mCampoOpciones = 2;
        v->mOpciones = QStringLiteral("S/N|Desc|S|Si|N|No|");
        v->mCampoFecha = 3;
        v->ElCodigo = QStringLiteral(" WHERE CODIGO IS NULL ");
        v->pCarga();
        v->show();
        v->activateWindow();
        if (!QTest::qWaitForWindowActive(v)) qWarning("window not active");
        QTest::qWait(5);
        v->Campo[0]->setText(QStringLiteral("A1"));
        return v;
    }

private slots:
    void pPrepara(MotorBD motor) {
        msg.reset();
        datos.reset();
        datos = std::make_unique<clsDatosPrueba>(motor);
        QVERIFY2(datos->fValida(), qPrintable(datos->fError()));
        QVERIFY(datos->fCreaFicheros({QStringLiteral("99")}));
        QVERIFY(datos->fAbreSesion(QStringLiteral("99")));
        gConfiguracion().Teclas(1) = 115;
        QVERIFY(gConFiches().fEjecuta(QStringLiteral("CREATE TABLE Prueba (%1 NOT NULL, %2, %3, %4, PRIMARY KEY (Codigo))")
                                          .arg(fCol("Codigo", 10, 4, motor), fCol("Raza", 10, 4, motor),
                                               fCol("Sexo", 10, 1, motor), fCol("Fecha", 8, 0, motor))));
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("CREATE TABLE Razas (%1 NOT NULL, %2, PRIMARY KEY (Codigo))")
                                          .arg(fCol("Codigo", 10, 4, motor), fCol("Nombre", 10, 30, motor))));
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("CREATE TABLE Vacia (%1 NOT NULL, %2, PRIMARY KEY (Codigo))")
                                          .arg(fCol("Codigo", 10, 4, motor), fCol("Nombre", 10, 30, motor))));
        QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Razas VALUES ('R1', 'O''Brien'), ('R2', '100% pura'), "
                                                     "('R3', '100 puro'), ('R4', 'Otra_raza'), ('R5', 'Otraxraza')")));
        msg = std::make_unique<clsMensajesGuion>();
    }

    void init() { pPrepara(MotorBD::SQLite); }

    void cleanup() {
        QList<QPointer<QWidget>> ventanas;
        for (QWidget* w : QApplication::topLevelWidgets()) ventanas << w;
        for (const auto& w : ventanas) delete w.data();
        msg.reset();
        datos.reset();
        gParametrosAyuda.clear();
        gValorAyuda.clear();
        gEstadoAyuda = 0;
    }

    // A lookup over a table without rows does not open: it says the table is empty (a table
    // without record window offers none) and the field keeps the focus.
    void tablaVaciaNoAbre() {
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral("Vacia"));
        v->Campo[1]->setFocus();
        msg->pEncola(Boton::Aceptar);
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        QVERIFY(!fAyudaAbierta());
        QCOMPARE(msg->textos(), QStringList{QStringLiteral(" No existen registros en la Tabla Razas.")});
        QCOMPARE(msg->dialogos().first().botones, int(Boton::Aceptar));
        QCOMPARE(QApplication::focusWidget(), v->Campo[1]);
        // a query that fails opens nothing either, and does not call the table empty
        msg->pLimpia();
        v->mSQLAyuda = QStringLiteral("SELECT * FROM NoExiste");
        v->Campo[0]->setFocus();
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        QVERIFY(!fAyudaAbierta());
        QVERIFY(msg->textos().isEmpty());
    }

    // The typed text is searched as it stands: quotes, % and _ are no SQL and no wildcards.
    void busqueda_data() {
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        for (bool servidor : {false, true}) {
            const char* m = servidor ? "postgresql " : "sqlite ";
            QTest::newRow(QByteArray(m).append("comilla")) << servidor << QStringLiteral("'") << QStringList{QStringLiteral("R1")};
            QTest::newRow(QByteArray(m).append("comilla y OR")) << servidor << QStringLiteral("' OR '1'='1") << QStringList{};
            QTest::newRow(QByteArray(m).append("por ciento")) << servidor << QStringLiteral("%") << QStringList{QStringLiteral("R2")};
            QTest::newRow(QByteArray(m).append("subrayado")) << servidor << QStringLiteral("a_r") << QStringList{QStringLiteral("R4")};
            QTest::newRow(QByteArray(m).append("barra")) << servidor << QStringLiteral("\\") << QStringList{};
            QTest::newRow(QByteArray(m).append("mayusculas")) << servidor << QStringLiteral("PUR")
                                                             << QStringList{QStringLiteral("R2"), QStringLiteral("R3")};
            QTest::newRow(QByteArray(m).append("vacio")) << servidor << QString() << QStringList{"R1", "R2", "R3", "R4", "R5"};
        }
    }
    void busqueda() {
        QFETCH(bool, servidor);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        if (servidor) {
            if (!clsDatosPrueba::fHayServidor()) QSKIP("no PostgreSQL test server (PRADOMAR_TEST_PG not set)");
            pPrepara(MotorBD::PostgreSQL);
        }
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral("SELECT * FROM Razas ORDER BY Codigo"));
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        frmHelp* h = fAyudaAbierta();
        QVERIFY(h);
        QCOMPARE(h->fColumnaBusqueda().toLower(), QStringLiteral("nombre"));
        QTest::keyClicks(h->Campo, QStringLiteral("x"));
        QTest::keyClick(h->Campo, Qt::Key_Backspace);
        QTest::keyClicks(h->Campo, texto);
        QCOMPARE(fColumna(h, 0), codigos);
    }

    // The list's headings read as on the embedded files on both back-ends (the server folds
    // unquoted names): an alias as written, a column as its table declares it, in any case named.
    void encabezados_data() {
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QStringList>("encabezados");
        for (bool servidor : {false, true}) {
            const QByteArray m = servidor ? "postgresql " : "sqlite ";
            QTest::newRow(QByteArray(m).append("todas")) << servidor << QStringLiteral("SELECT * FROM Razas ORDER BY Codigo")
                                                         << QStringList{QStringLiteral("Codigo"), QStringLiteral("Nombre")};
            QTest::newRow(QByteArray(m).append("alias")) << servidor
                                                         << QStringLiteral("SELECT Nombre AS NombreRaza, Codigo FROM Razas")
                                                         << QStringList{QStringLiteral("NombreRaza"), QStringLiteral("Codigo")};
            QTest::newRow(QByteArray(m).append("una y todas"))
                << servidor << QStringLiteral("Select codigo,* From Razas Where Nombre <> 'x'")
                << QStringList{QStringLiteral("Codigo"), QStringLiteral("Codigo"), QStringLiteral("Nombre")};
        }
    }
    void encabezados() {
        QFETCH(bool, servidor);
        QFETCH(QString, consulta);
        QFETCH(QStringList, encabezados);
        if (servidor) {
            if (!clsDatosPrueba::fHayServidor()) QSKIP("no PostgreSQL test server (PRADOMAR_TEST_PG not set)");
            pPrepara(MotorBD::PostgreSQL);
        }
        clsVentanaPrueba* v = fAbreVentana(consulta);
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        frmHelp* h = fAyudaAbierta();
        QVERIFY(h);
        QStringList vistos;
        for (int c = 0; c < h->linAyu->model()->columnCount(); ++c)
            vistos << h->linAyu->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(vistos, encabezados);
    }

    // The list read once and narrowed as the user types keeps the rows, and their order, that the
    // search query over the same list keeps on the same engine: letters of either case, accented
    // and not, and rows whose searched column is empty.
    void mismasFilasQueLaConsulta_data() {
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<QString>("texto");
        for (bool servidor : {false, true})
            for (const char* t : {"ñ", "Ñ", "á", "ÁR", "a", "RA", "u", "zz", ""})
                QTest::newRow(QByteArray(servidor ? "postgresql " : "sqlite ").append(t).append('.'))
                    << servidor << QString::fromUtf8(t);
    }
    void mismasFilasQueLaConsulta() {
        QFETCH(bool, servidor);
        QFETCH(QString, texto);
        if (servidor) {
            if (!clsDatosPrueba::fHayServidor()) QSKIP("no PostgreSQL test server (PRADOMAR_TEST_PG not set)");
            pPrepara(MotorBD::PostgreSQL);
        }
        QVERIFY(gConTablas().fEjecuta(QString::fromUtf8("INSERT INTO Razas VALUES ('R6', 'Ñandú'), ('R7', 'ñu'), "
                                                        "('R8', NULL), ('R9', 'ÁREA'), ('RA', 'área'), ('RB', 'RAZA')")));
        const QString consulta = QStringLiteral("SELECT Nombre, Codigo FROM Razas ORDER BY Nombre DESC, Codigo");
        QVariantList valores;
        bool ok = false;
        QSqlQuery q = gConTablas().fConsulta(fConsultaConBusqueda(consulta, QStringLiteral("Nombre"), texto, valores), valores, ok);
        QVERIFY(ok);
        QStringList esperados;
        while (q.next()) esperados << q.value(1).toString();
        clsVentanaPrueba* v = fAbreVentana(consulta);
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        frmHelp* h = fAyudaAbierta();
        QVERIFY(h);
        // typed, and typed again after a wider text: the list narrows and widens back (keys with
        // their text, as a keyboard gives accented letters)
        for (const QChar c : QStringLiteral("x") + texto)
            QTest::sendKeyEvent(QTest::Click, h->Campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(h->Campo, Qt::Key_Home);
        QTest::keyClick(h->Campo, Qt::Key_Delete);
        QCOMPARE(fColumna(h, 1), esperados);
        QCOMPARE(h->fFilas(), esperados.size());
    }

    // A list of 60,000 rows opens and narrows while the user types (its speed: bench/bench_controles).
    void listaGrande() {
        QVERIFY(gConTablas().fEjecuta(QStringLiteral(
            "INSERT INTO Razas (Codigo, Nombre) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
            "SELECT printf('%04X', i), 'Poblacion ' || i FROM n")));
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral("Razas"));
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        frmHelp* h = fAyudaAbierta();
        QVERIFY(h);
        QCOMPARE(h->fFilas(), 60005);
        QTest::keyClicks(h->Campo, QStringLiteral("blacion 5999"));
        QCOMPARE(h->fFilas(), 11);
    }

    // Picking with Enter, moving with the arrows, and Esc.
    void eligeYEsc() {
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral("SELECT Nombre, Codigo FROM Razas ORDER BY Codigo"));
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        frmHelp* h = fAyudaAbierta();
        QVERIFY(h);
        QTRY_COMPARE(QApplication::focusWidget(), h->Campo);
        QCOMPARE(h->linAyu->currentIndex().row(), 0);
        QTest::keyClick(h->Campo, Qt::Key_Up);  // never above the first row
        QCOMPARE(h->linAyu->currentIndex().row(), 0);
        QTest::keyClick(h->Campo, Qt::Key_Down);
        QTest::keyClick(h->Campo, Qt::Key_Down);
        QCOMPARE(h->linAyu->currentIndex().row(), 2);
        // Enter with an empty search text does not pick
        QTest::keyClick(h->Campo, Qt::Key_Return);
        QVERIFY(fAyudaAbierta());
        QTest::keyClicks(h->Campo, QStringLiteral("Otra"));
        QTest::keyClick(h->Campo, Qt::Key_Down);
        QTest::keyClick(h->Campo, Qt::Key_Return);
        // the code column, even when it is not the first one
        QCOMPARE(v->Campo[1]->text(), QStringLiteral("R5"));
        QTRY_VERIFY(!fAyudaAbierta());

        // Esc leaves the field as it was
        v->activateWindow();
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        h = fAyudaAbierta();
        QVERIFY(h);
        QTest::keyClick(h->Campo, Qt::Key_Escape);
        QTRY_VERIFY(!fAyudaAbierta());
        QCOMPARE(v->Campo[1]->text(), QStringLiteral("R5"));
    }

    // The catalogue's quick-search column names the label and the column searched; Esc gives
    // the focus to the next field when the asking one is disabled.
    void columnaRapida() {
        QVERIFY(gConEmpresas().fEjecuta(QStringLiteral("CREATE TABLE Tablas (%1, %2)").arg(fCol("Nombre", 10, 50), fCol("CampoRapido", 10, 50))));
        QVERIFY(gConEmpresas().fEjecuta(QStringLiteral("INSERT INTO Tablas VALUES ('Razas', ' Codigo ')")));
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral("Razas"));
        v->Campo[1]->setFocus();
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        frmHelp* h = fAyudaAbierta();
        QVERIFY(h);
        QCOMPARE(h->Label1->text(), QStringLiteral("Codigo.....: "));
        QCOMPARE(h->fColumnaBusqueda(), QStringLiteral("Codigo"));
        QTest::keyClicks(h->Campo, QStringLiteral("3"));
        QCOMPARE(fColumna(h, 1), QStringList{QStringLiteral("100 puro")});
        v->Campo[1]->setEnabled(false);
        QTest::keyClick(h->Campo, Qt::Key_Escape);
        QTRY_VERIFY(!fAyudaAbierta());
        QTRY_COMPARE(QApplication::focusWidget(), v->Campo[2]);
    }

    // F1 in the consultation mode of a window named with a lowercase "f": the second
    // fixed-option list, modeless, with the code in gCodigoAyuda.
    void consulta() {
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral("Razas"));
        v->setObjectName(QStringLiteral("fConsulta"));
        v->DataMov[3]->setText(QStringLiteral("&Consulta"));
        v->Campo[1]->setFocus();  // a field with help: the help button is on
        gCampoAyuda = 1;
        v->Campo[1]->setText(QStringLiteral("x"));
        gParametrosAyuda = QStringLiteral("ALPHAClave|Descripción|M|Macho|H|Hembra|");
        QTest::keyClick(v->Campo[1], Qt::Key_F1);
        QCOMPARE(gCodigoAyuda, QStringLiteral("x"));
        QCOMPARE(v->Tag & 2, 2);
        GAyudaIn* lista = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<GAyudaIn*>(w); g && g->isVisible()) lista = g;
        QVERIFY(lista);
        QVERIFY(!fAyudaAbierta());
        QTest::keyClick(lista->Grid, Qt::Key_Down);
        QTest::keyClick(lista->Grid, Qt::Key_Return);
        QCOMPARE(gCodigoAyuda, QStringLiteral("H"));
        QCOMPARE(gEstadoAyuda, 2);
        QCOMPARE(v->Campo[1]->text(), QStringLiteral("x"));  // the window reads the code itself
    }

    // The fixed-option list from the help action: a pick, and a close without a choice.
    void opcionesFijas() {
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral("Razas"));
        v->Campo[2]->setFocus();
        QVERIFY(v->Boton[7]->isEnabled());
        QCOMPARE(v->TipoAyuda, QStringLiteral("ALPHA"));
        QStringList cabeceras, filas;
        pAlAbrirModal([&](QWidget* w) {
            auto* g = qobject_cast<GAyudaI2*>(w);
            QVERIFY(g);
            cabeceras << g->Grid->horizontalHeaderItem(0)->text() << g->Grid->horizontalHeaderItem(1)->text();
            for (int i = 0; i < g->Grid->rowCount(); ++i) filas << g->Grid->item(i, 0)->text() + g->Grid->item(i, 1)->text();
            QTest::keyClick(g->Grid, Qt::Key_Down);
            QTest::keyClick(g->Grid, Qt::Key_Return);
        });
        QTest::keyClick(v->Campo[2], Qt::Key_F1);
        QCOMPARE(cabeceras, (QStringList{QStringLiteral("S/N"), QStringLiteral("Desc")}));
        QCOMPARE(filas, (QStringList{QStringLiteral("SSi"), QStringLiteral("NNo")}));
        QCOMPARE(v->Campo[2]->text(), QStringLiteral("N"));
        QCOMPARE(gEstadoAyuda, 2);
        QTRY_COMPARE(QApplication::focusWidget(), v->Campo[2]);

        // Esc: the field keeps its value even though a value was picked before
        v->Campo[0]->setFocus();
        v->Campo[2]->setFocus();
        pAlAbrirModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        v->LPBoton(7);
        QCOMPARE(v->Campo[2]->text(), QStringLiteral("N"));
        v->Campo[2]->setText(QStringLiteral("S"));
        v->Campo[0]->setFocus();
        v->Campo[2]->setFocus();
        pAlAbrirModal([](QWidget* w) { w->close(); });
        v->LPBoton(7);
        QCOMPARE(v->Campo[2]->text(), QStringLiteral("S"));
    }

    // The calendar from the help action: starts on the field's date, a day picked goes back.
    void calendario() {
        clsVentanaPrueba* v = fAbreVentana(QStringLiteral("Razas"));
        v->Campo[3]->setText(QStringLiteral("15/03/2024"));
        v->Campo[3]->setFocus();
        QDate inicial;
        pAlAbrirModal([&](QWidget* w) {
            auto* c = qobject_cast<GCalenda*>(w);
            QVERIFY(c);
            QCOMPARE(c->windowTitle(), QStringLiteral("Calendario"));
            inicial = c->ElCalen->selectedDate();
            c->ElCalen->setSelectedDate(QDate(2024, 3, 20));
            emit c->ElCalen->activated(QDate(2024, 3, 20));
        });
        v->LPBoton(7);
        QCOMPARE(inicial, QDate(2024, 3, 15));
        QVERIFY(gParametrosAyuda.isEmpty());
        QCOMPARE(v->Campo[3]->text(), QStringLiteral("20/03/2024"));
    }

    // The period prompt: the month proposed, dates completed, empty fields refused.
    void periodo_data() {
        QTest::addColumn<QString>("anio");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::newRow("febrero bisiesto") << "2024" << "2" << "01/02/2024" << "29/02/2024";
        QTest::newRow("febrero") << "2023" << "2" << "01/02/2023" << "28/02/2023";
        // a century year is a leap year only when it divides by 400: the prompt never proposes a day that is none
        QTest::newRow("febrero 2100") << "2100" << "2" << "01/02/2100" << "28/02/2100";
        QTest::newRow("febrero 2000") << "2000" << "2" << "01/02/2000" << "29/02/2000";
        QTest::newRow("abril") << "2023" << "4" << "01/04/2023" << "30/04/2023";
        QTest::newRow("diciembre") << "2023" << "12" << "01/12/2023" << "31/12/2023";
        QTest::newRow("mes 13") << "2023" << "13" << "" << "";
        QTest::newRow("mes 0") << "2023" << "0" << "" << "";
    }
    void periodo() {
        QFETCH(QString, anio);
        QFETCH(QString, mes);
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        FFechas f;
        f.pPrepara(anio, mes);
        QCOMPARE(f.windowTitle(), QStringLiteral("Cálculo por periodos."));
        QCOMPARE(f.Campo[0]->text(), desde);
        QCOMPARE(f.Campo[1]->text(), hasta);
    }

    void periodoAceptar() {
        FFechas f;
        QString f1 = QStringLiteral("x"), f2 = QStringLiteral("x");
        pAlAbrirModal([&](QWidget* w) {
            auto* d = qobject_cast<FFechas*>(w);
            QVERIFY(d);
            d->Campo[0]->setText(QStringLiteral("1/2/2024"));
            d->Campo[1]->clear();
            msg->pEncola(Boton::Aceptar);
            d->Command1->click();
            QCOMPARE(msg->textos(), QStringList{QStringLiteral("El campo fecha no puede ser vacío")});
            QVERIFY(d->isVisible());
            d->Campo[1]->setText(QStringLiteral("31/02/2024"));
            msg->pEncola(Boton::Aceptar);
            d->Command1->click();
            QCOMPARE(msg->textos().last(), QStringLiteral("Este campo es una fecha"));
            d->Campo[1]->setText(QStringLiteral("abc"));
            msg->pEncola(Boton::Aceptar);
            d->Command1->click();
            QCOMPARE(msg->textos().last(), QStringLiteral("Fecha incorrecta"));
            d->Campo[1]->setText(QStringLiteral("29022024"));
            d->Command1->click();
        });
        f.DameFechas(QStringLiteral("2024"), QStringLiteral("2"), f1, f2);
        QCOMPARE(f1, QStringLiteral("01-02-2024"));
        QCOMPARE(f2, QStringLiteral("29-02-2024"));

        // closed without accepting: two empty dates
        FFechas g;
        pAlAbrirModal([](QWidget* w) { w->close(); });
        g.DameFechas(QStringLiteral("2024"), QStringLiteral("2"), f1, f2);
        QVERIFY(f1.isEmpty() && f2.isEmpty());
    }

    // Leaving the last date field forward accepts the prompt.
    void periodoUltimoCampo() {
        FFechas f;
        QString f1, f2;
        pAlAbrirModal([](QWidget* w) {
            auto* d = qobject_cast<FFechas*>(w);
            QTimer::singleShot(3000, d, &QDialog::reject);  // never hang the suite
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            d->Campo[1]->setFocus();
            QCOMPARE(QApplication::focusWidget(), d->Campo[1]);
            QTest::keyClick(d->Campo[1], Qt::Key_Return);
        });
        f.DameFechas(QStringLiteral("2023"), QStringLiteral("4"), f1, f2);
        QCOMPARE(f1, QStringLiteral("01-04-2023"));
        QCOMPARE(f2, QStringLiteral("30-04-2023"));
    }

    void titulo() {
        frmTitulo t;
        QCOMPARE(t.windowTitle(), QStringLiteral("Titulo"));
        pAlAbrirModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(t.pInicia(), QString());
        frmTitulo t2;
        pAlAbrirModal([](QWidget* w) {
            auto* d = qobject_cast<frmTitulo*>(w);
            QTest::keyClicks(d->txtTitulo, QStringLiteral("Censo de marzo"));
            QTest::keyClick(d->txtTitulo, Qt::Key_Escape);
        });
        QCOMPARE(t2.pInicia(), QStringLiteral("Censo de marzo"));
    }
};

QTEST_MAIN(tst_ayudas)
#include "tst_ayudas.moc"
