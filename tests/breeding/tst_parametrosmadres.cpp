// The dam parameters window opened by its menu command on both back-ends: an empty farm filled
// by leaving the fields, the save with its two histories, dates already saved refused, the
// numeric ages, the delete, the calendar buttons, and the save as one unit of work (a refused
// history insert, a process killed before the commit).

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "breeding/ParametrosMadres.h"
#include "breeding/ui/VentanasCria.h"
#include "breeding/ui/frmPropieMadres.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "framework/ui/GCalenda.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(const char* t) { return QDate::fromString(S(t), S("dd/MM/yyyy")); }
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

const char* const kTablas[] = {"ParamMadres", "HistFecSaneamientos", "HistFecPrimasMad"};

// Every row of the three tables, as texts.
QStringList fVolcado() {
    QStringList r;
    for (const char* t : kTablas)
        for (const QStringList& f : fFilasTexto(gConFiches(), S("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(S(t))))
            r << S(t) + S(": ") + f.join(S("|"));
    return r;
}

// The stored parameters of a farm and a date in each history.
void pParametros(const char* farm, const QDate& sanea, const QDate& prima) {
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ParamMadres (codigo, EdadMadre, FecSanea, FecPrima, EdadParto, IdExp) "
                                    "VALUES (?, 20, ?, ?, 12, ?)"),
                                  {S(farm), sanea, prima, S(farm)}));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistFecSaneamientos (codigo, Fecha, IdExp) VALUES (?, ?, ?)"),
                                  {S(farm), sanea, S(farm)}));
    QVERIFY(gConFiches().fEjecuta(S("INSERT INTO HistFecPrimasMad (codigo, Fecha, IdExp) VALUES (?, ?, ?)"),
                                  {S(farm), prima, S(farm)}));
}

QStringList fItems(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// The child process of the killed save: the parameters saved inside a unit that stays open.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("99"))) return 2;
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    clsParametrosMadres p{S("30"), S("05/05/2025"), S("06/06/2025"), S("11")};
    QString error;
    if (!fGrabaParametrosMadres(p, error)) return 5;
    QTextStream salida(stdout);
    salida << "retenido\n";
    salida.flush();
    QThread::msleep(60000);
    return 0;
}

}  // namespace

class tst_parametrosMadres : public QObject {
    Q_OBJECT
public:
    explicit tst_parametrosMadres(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    frmPropieMadres* fAbre() { return fAbreComando<frmPropieMadres>(m_anfitrion, 1157); }
    // Types into the focused field and leaves it forward.
    static void pTeclea(const QString& texto) {
        QWidget* w = QApplication::focusWidget();
        if (auto* c = qobject_cast<QLineEdit*>(w)) c->selectAll();
        if (!texto.isEmpty()) QTest::keyClicks(w, texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        QString error;
        m_datos = fCreaDatosMaestros(error, m_motor);
        QVERIFY2(m_datos, qPrintable(error));
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        gConfiguracion().Teclas(1) = 115;  // F4, the accept key the program sets at start
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasCria();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QLocale::setDefault(QLocale::c());
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() {
        for (const char* t : kTablas) QVERIFY2(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)), t);
    }
    void cleanup() {
        for (const char* t : {"HistFecSaneamientos", "HistFecPrimasMad"}) pQuitaRechazo(gConFiches(), S(t));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    // The main path: a farm without parameters opens empty; leaving the fields forward fills the
    // defaults; tabbing past the last asks and saves one row and a date in each history.
    void granjaVacia() {
        pParametros("98", D("01/01/2024"), D("02/02/2024"));
        clsMensajesGuion guion;
        QPointer<frmPropieMadres> f = fAbre();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Parámetros de Madres."));
        for (int i = 0; i < 4; ++i) QVERIFY(f->Campo[i]->text().isEmpty());
        QCOMPARE(f->cmbSanea->count(), 0);
        QCOMPARE(f->cmbPrima->count(), 0);
        QCOMPARE(f->cmbBoton[2]->text(), S("      Aceptar"));
        QTRY_COMPARE(QApplication::focusWidget(), f->Campo[0]);
        for (int i = 0; i < 3; ++i) pTeclea(QString());
        QCOMPARE(QApplication::focusWidget(), f->Campo[3]);
        QCOMPARE(f->Campo[0]->text(), S("24"));
        QCOMPARE(f->Campo[1]->text(), fHoy());
        QCOMPARE(f->Campo[2]->text(), fHoy());
        QVERIFY(guion.dialogos().isEmpty());
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        pTeclea(QString());
        QCOMPARE(guion.textos(), (QStringList{S("¿Conforme con los datos (S/N)?"), S("Proceso finalizado correctamente")}));
        QCOMPARE(guion.dialogos().last().titulo, S("ATENCIÓN"));
        QTRY_VERIFY(!f);
        const QString hoy = fHoy();
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT codigo, EdadMadre, FecSanea, FecPrima, EdadParto, IdExp FROM "
                                             "ParamMadres WHERE IdExp = '99'")),
                 (QVector<QStringList>{{S("99"), S("24"), hoy, hoy, S("10"), S("99")}}));
        for (const char* t : {"HistFecSaneamientos", "HistFecPrimasMad"})
            QCOMPARE(fFilasTexto(gConFiches(), S("SELECT codigo, Fecha, IdExp FROM %1 WHERE IdExp = '99'").arg(S(t))),
                     (QVector<QStringList>{{S("99"), hoy, S("99")}}));
        // the other farm's rows are untouched
        QCOMPARE(fCuentaFilas(gConFiches(), S("ParamMadres WHERE IdExp = '98'")), 1);
        // reopened: the stored values, and both dates already in their histories
        guion.pLimpia();
        QPointer<frmPropieMadres> g = fAbre();
        QVERIFY(g);
        QCOMPARE(g->Campo[0]->text(), S("24"));
        QCOMPARE(g->Campo[1]->text(), hoy);
        QCOMPARE(g->Campo[3]->text(), S("10"));
        QCOMPARE(fItems(g->cmbSanea), QStringList{hoy});
        const QStringList antes = fVolcado();
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(g->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Esta fecha de saneamiento ya ha sido introducida con anterioridad")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QTRY_VERIFY(!g);
        QCOMPARE(fVolcado(), antes);
    }

    // Typed values: a letter in an age, a bad date, a short date completed; a premium date
    // already in its history refused with the same message; new dates saved.
    void valores() {
        pParametros("99", D("01/01/2024"), D("02/02/2024"));
        clsMensajesGuion guion;
        QPointer<frmPropieMadres> f = fAbre();
        QVERIFY(f);
        QTRY_COMPARE(QApplication::focusWidget(), f->Campo[0]);
        // the age takes no letters from the keyboard; a pasted one is refused
        pTeclea(S("2a"));
        QCOMPARE(f->Campo[0]->text(), S("2"));
        f->Campo[0]->setFocus();
        f->Campo[0]->setText(S("2a"));
        guion.pEncola(Boton::Aceptar);
        QTest::keyClick(f->Campo[0], Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este dato debe ser Numérico")});
        QCOMPARE(QApplication::focusWidget(), f->Campo[0]);
        guion.pLimpia();
        pTeclea(S("30"));
        guion.pEncola(Boton::Aceptar);
        pTeclea(S("31/02/2025"));
        QCOMPARE(guion.textos(), QStringList{S("Formato de Fecha Incorrecto")});
        QCOMPARE(QApplication::focusWidget(), f->Campo[1]);
        guion.pLimpia();
        pTeclea(S("050525"));
        QCOMPARE(f->Campo[1]->text(), S("05/05/2025"));
        guion.pEncola(Boton::Aceptar);
        pTeclea(S("020224"));
        QCOMPARE(guion.textos(), QStringList{S("Esta fecha de saneamiento ya ha sido introducida con anterioridad")});
        QCOMPARE(QApplication::focusWidget(), f->Campo[2]);
        guion.pLimpia();
        pTeclea(S("060625"));
        QCOMPARE(QApplication::focusWidget(), f->Campo[3]);
        f->Campo[3]->setText(S("11"));
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(f->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("Proceso finalizado correctamente")});
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT EdadMadre, FecSanea, FecPrima, EdadParto FROM ParamMadres")),
                 (QVector<QStringList>{{S("30"), S("05/05/2025"), S("06/06/2025"), S("11")}}));
        // the lists: newest first, the newest selected
        QPointer<frmPropieMadres> g = fAbre();
        QVERIFY(g);
        QCOMPARE(fItems(g->cmbSanea), (QStringList{S("05/05/2025"), S("01/01/2024")}));
        QCOMPARE(fItems(g->cmbPrima), (QStringList{S("06/06/2025"), S("02/02/2024")}));
        QCOMPARE(g->cmbSanea->currentIndex(), 0);
        QCOMPARE(g->cmbPrima->currentIndex(), 0);
        QVERIFY(!g->cmbSanea->isEditable());
    }

    // The delete: No leaves every row; Yes removes the farm's rows of the three tables and leaves
    // the screen as it was.
    void borra() {
        pParametros("99", D("01/01/2024"), D("02/02/2024"));
        pParametros("98", D("01/01/2024"), D("02/02/2024"));
        clsMensajesGuion guion;
        QPointer<frmPropieMadres> f = fAbre();
        QVERIFY(f);
        const QStringList antes = fVolcado();
        guion.pEncola(Boton::No);
        QTest::mouseClick(f->cmbBoton[3], Qt::LeftButton);
        QCOMPARE(guion.textos(), QStringList{S("¿Está Vd. seguro de borrar esta fichas de propiedades (S/N)?")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));
        QCOMPARE(fVolcado(), antes);
        guion.pLimpia();
        guion.pEncola(Boton::Si);
        QTest::mouseClick(f->cmbBoton[3], Qt::LeftButton);
        QCOMPARE(guion.dialogos().size(), 1);
        for (const char* t : kTablas) {
            QCOMPARE(fCuentaFilas(gConFiches(), S("%1 WHERE IdExp = '99'").arg(S(t))), 0);
            QCOMPARE(fCuentaFilas(gConFiches(), S("%1 WHERE IdExp = '98'").arg(S(t))), 1);
        }
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[0]->text(), S("20"));
        QCOMPARE(f->Campo[1]->text(), S("01/01/2024"));
        QCOMPARE(fItems(f->cmbSanea), QStringList{S("01/01/2024")});
        // Cancelar closes without writing
        QTest::mouseClick(f->cmbBoton[0], Qt::LeftButton);
        QTRY_VERIFY(!f);
        QCOMPARE(fCuentaFilas(gConFiches(), S("ParamMadres")), 1);
    }

    // The calendar buttons: the day picked goes into its date field, which takes the focus.
    void calendario() {
        QPointer<frmPropieMadres> f = fAbre();
        QVERIFY(f);
        for (const auto& [boton, campo] : {QPair<QPushButton*, int>{f->xpAyudaSanea, 1}, {f->XpAyudaPrima, 2}}) {
            QTest::mouseClick(boton, Qt::LeftButton);
            GCalenda* c = fVentanaAbierta<GCalenda>();
            QVERIFY(c);
            QCOMPARE(c->ElCalen->selectedDate(), QDate::currentDate());
            c->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(c));
            QTRY_VERIFY(c->isAncestorOf(QApplication::focusWidget()));
            c->ElCalen->setSelectedDate(QDate(2025, 3, 10 + campo));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!c->isVisible());
            QCOMPARE(f->Campo[campo]->text(), QDate(2025, 3, 10 + campo).toString(S("dd/MM/yyyy")));
            QTRY_COMPARE(QApplication::focusWidget(), f->Campo[campo]);
        }
    }

    // A refused step of a save (a history insert) or a delete (the premium history's): the rows
    // deleted before it are back, nothing added, the step's message shown as an error after the
    // delete's question; the save's window closes, the delete's stays open.
    void todoONada_data() {
        QTest::addColumn<int>("boton");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("paso");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("grabar") << 2 << S("HistFecSaneamientos") << S("INSERT")
                                << S("Ocurrió un error en la Actualización del Hist. Saneamiento") << true;
        QTest::newRow("borrar") << 3 << S("HistFecPrimasMad") << S("DELETE")
                                << S("Ocurrió un error en el borrado de la ficha HistFecPrimasMad") << false;
    }
    void todoONada() {
        QFETCH(int, boton);
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        QFETCH(QString, paso);
        QFETCH(bool, cierra);
        pParametros("99", D("01/01/2024"), D("02/02/2024"));
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), tabla, evento));
        clsMensajesGuion guion;
        QPointer<frmPropieMadres> f = fAbre();
        QVERIFY(f);
        f->Campo[1]->setText(S("05/05/2025"));
        f->Campo[2]->setText(S("06/06/2025"));
        const int pregunta = boton == 3 ? 1 : 0;
        if (pregunta) guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        QTest::mouseClick(f->cmbBoton[boton], Qt::LeftButton);
        QCOMPARE(guion.dialogos().size(), pregunta + 1);
        const clsDialogo& d = guion.dialogos()[pregunta];
        QCOMPARE(d.titulo, S("ERROR"));
        QCOMPARE(d.icono, Icono::Error);
        const QStringList lineas = d.mensaje.split(S("\n"));
        QCOMPARE(lineas.size(), 2);
        QVERIFY2(lineas[0].startsWith(S("Error ")) && lineas[0].size() > 6, qPrintable(lineas[0]));
        QCOMPARE(lineas[1], paso);
        if (cierra) QTRY_VERIFY(!f);
        else QVERIFY(f && f->isVisible());
        QCOMPARE(fVolcado(), antes);
    }

    // A process killed in the middle of a parameters save leaves every row as it was.
    void procesoMatado() {
        pParametros("99", D("01/01/2024"), D("02/02/2024"));
        const QStringList antes = fVolcado();
        QVERIFY(fMataEscritorRetenido(m_datos->fCarpeta()));
        UnidadTrabajo unidad(gConFiches());
        QVERIFY(unidad.fValida());
        QCOMPARE(fVolcado(), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_parametrosMadres>(argc, argv);
}

#include "tst_parametrosmadres.moc"
