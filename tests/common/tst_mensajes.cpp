// The message layer and units of work: the scripted dialogs fail a test that shows a dialog
// while a write unit is open on any connection (nested, or on another connection), and pass one
// shown after the commit or rollback; notices held by clsMensajesRetenidos inside a unit reach
// the user, in order, only once it has ended.

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "clsMensajesGuion.h"
#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
void pAviso(const char* texto) { fMuestraMensaje(S(texto), S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar); }
}  // namespace

class tst_mensajes : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    clsConexionBD m_a, m_b;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_a.fCreaBD(m_dir.filePath(S("a.db"))));
        QVERIFY(m_b.fCreaBD(m_dir.filePath(S("b.db"))));
        QVERIFY(m_a.fEjecuta(S("CREATE TABLE T (n INTEGER)")));
    }

    // Which units count as open: 0 none, 1 one write unit, 2 a savepoint inside one, 3 a unit on
    // the other connection, 4 a unit of the session's work tables only.
    void dialogoEnUnidad_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("falla");
        QTest::newRow("sin unidad") << 0 << false;
        QTest::newRow("unidad") << 1 << true;
        QTest::newRow("anidada") << 2 << true;
        QTest::newRow("otra conexion") << 3 << true;
        QTest::newRow("solo sesion") << 4 << false;
    }
    void dialogoEnUnidad() {
        QFETCH(int, caso);
        QFETCH(bool, falla);
        clsMensajesGuion guion;
        guion.pEncolaVarias(2, Boton::Aceptar);
        {
            std::unique_ptr<UnidadTrabajo> exterior, interior;
            if (caso == 1 || caso == 2) exterior = std::make_unique<UnidadTrabajo>(m_a);
            if (caso == 2) interior = std::make_unique<UnidadTrabajo>(m_a);
            if (caso == 3) exterior = std::make_unique<UnidadTrabajo>(m_b);
            if (caso == 4) exterior = std::make_unique<UnidadTrabajo>(m_a, UnidadTrabajo::SoloSesion{});
            QVERIFY(!exterior || exterior->fValida());
            QCOMPARE(UnidadTrabajo::fHayUnidadAbierta(), falla);
            if (falla) QEXPECT_FAIL("", "a dialog inside a unit fails the test", Continue);
            pAviso("dentro");
            QVERIFY(m_a.fEjecuta(S("INSERT INTO T (n) VALUES (1)")));
            if (interior) QVERIFY(interior->fConfirma());
            // a savepoint released leaves the unit around it open
            QCOMPARE(UnidadTrabajo::fHayUnidadAbierta(), falla);
            if (exterior) QVERIFY(exterior->fConfirma());
        }
        QVERIFY(!UnidadTrabajo::fHayUnidadAbierta());
        pAviso("después");
        QCOMPARE(guion.textos(), QStringList({S("dentro"), S("después")}));
    }

    // Notices gathered inside a unit are shown after its commit or its rollback, in order; a
    // question passes straight through (and is asked before a unit begins).
    void retenidosTrasLaUnidad_data() {
        QTest::addColumn<bool>("confirma");
        QTest::newRow("commit") << true;
        QTest::newRow("rollback") << false;
    }
    void retenidosTrasLaUnidad() {
        QFETCH(bool, confirma);
        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        guion.pEncolaVarias(2, Boton::Aceptar);
        QCOMPARE(fMuestraMensaje(S("¿Seguir?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo), Boton::Si);
        {
            clsMensajesRetenidos retenidos;
            {
                UnidadTrabajo unidad(m_a);
                QVERIFY(unidad.fValida());
                pAviso("primero");
                pAviso("segundo");
                QVERIFY(m_a.fEjecuta(S("INSERT INTO T (n) VALUES (2)")));
                QCOMPARE(guion.textos().size(), 1);
                if (confirma) QVERIFY(unidad.fConfirma());
            }
            QCOMPARE(guion.textos().size(), 1);
        }
        QCOMPARE(guion.textos(), QStringList({S("¿Seguir?"), S("primero"), S("segundo")}));
        QCOMPARE(guion.pendientes(), 0);
    }

    // Notices held for a window: those from below and the routine's own kept in the order they
    // arose, none shown, neither inside the unit nor after; a question still asked.
    void avisosParaLaVentana() {
        clsMensajesGuion guion;
        guion.pEncola(Boton::Si);
        guion.pEncola(Boton::Aceptar);
        clsAvisos avisos;
        avisos.pAnade(S("antes"), S("ERROR"), Icono::Error);
        {
            clsAvisosRetenidos retenidos(avisos);
            {
                UnidadTrabajo unidad(m_a);
                QVERIFY(unidad.fValida());
                pAviso("de abajo");
                retenidos.pAnade(S("propio"), S("ERROR"), Icono::Error, S("segundo"));
                pAviso("otra vez de abajo");
            }
            QCOMPARE(fMuestraMensaje(S("¿Seguir?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo),
                     Boton::Si);
            QCOMPARE(avisos.fAvisos().size(), 1);
        }
        pAviso("fuera");
        QStringList textos;
        for (const clsDialogo& d : avisos.fAvisos()) textos << d.mensaje + S("|") + d.titulo + S("|") + d.texto;
        QCOMPARE(textos, QStringList({S("antes|ERROR|"), S("de abajo|ATENCIÓN|"), S("propio|ERROR|segundo"),
                                      S("otra vez de abajo|ATENCIÓN|")}));
        QCOMPARE(guion.textos(), QStringList({S("¿Seguir?"), S("fuera")}));
    }

    // The listing-kind question: its own two buttons, the original listing proposed when the
    // question offers buttons, the answer given back; texts and title as passed.
    void tipoListado_data() {
        QTest::addColumn<int>("botones");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<int>("defecto");
        QTest::newRow("with buttons, informative") << int(Boton::Aceptar) << 101 << 100;
        QTest::newRow("with buttons, original") << int(Boton::Aceptar) << 100 << 100;
        QTest::newRow("no buttons") << 0 << 100 << 0;
    }
    void tipoListado() {
        QFETCH(int, botones);
        QFETCH(int, respuesta);
        QFETCH(int, defecto);
        clsMensajesGuion guion;
        guion.pEncola(respuesta);
        QCOMPARE(fEligeTipoListado(S("¿Qué listado?"), S("LISTADOS"), Icono::Aviso, S("detalle"), botones), respuesta);
        QCOMPARE(guion.dialogos().size(), 1);
        const clsDialogo& d = guion.dialogos().first();
        QCOMPARE(d.mensaje + S("|") + d.titulo + S("|") + d.texto, S("¿Qué listado?|LISTADOS|detalle"));
        QCOMPARE(d.icono, int(Icono::Propio));
        QCOMPARE(d.botones, botones);
        QCOMPARE(d.botonDefecto, defecto);
        QCOMPARE(d.botonesPropios, (QList<QPair<int, QString>>{{100, S("Listado Original")}, {101, S("Listado Informativo")}}));
        QVERIFY(!d.cajaSimple);
    }
};

QTEST_GUILESS_MAIN(tst_mensajes)
#include "tst_mensajes.moc"
