// The age groups of the farms and the retention bands of the slaughter premiums, their record
// windows opened from the generic window of commands 1207 and 1131 on both back-ends: the farm
// code padded and named, a farm nobody has, months "to" not above "from", a group code once per
// farm but a band code once, an edited group that leaves the other farms' groups alone, and both
// listings.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "GenericoPrueba.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsFilasPrueba.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "subsidies/ui/VentanasPrimas.h"
#include "subsidies/ui/fGrupoRe.h"
#include "subsidies/ui/fGrupoSa.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

// Takes its back-end through the constructor and keeps it in m_motor, so the same slots can run
// unchanged on either database. Every test works on the tables that init has just emptied and
// opens its windows inside m_anfitrion.
class tst_gruposprimas : public QObject {
    Q_OBJECT
public:
    explicit tst_gruposprimas(MotorBD motor) : m_motor(motor) {}

private:
    // Owns the databases of the test. It stays null until initTestCase has created them, and is
    // released there by cleanupTestCase once the windows over them are closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    MotorBD m_motor;

    // Reads the whole table as text in a fixed order of farm and code, so the expected lists don't
    // depend on the order of insertion. The columns come in the same order as fields 0 to 5 of the
    // record window.
    static QVector<QStringList> fGrupos() {
        return fFilasTexto(gConTablas(), S("SELECT Empresa, Codigo, MesDesde, MesHasta, Descripcion, Abreviatura FROM "
                                           "GrupoPrimaSacri ORDER BY Empresa, Codigo"));
    }

private slots:
    void initTestCase() {
        // A skip inside initTestCase makes Qt Test pass over every test of the class, so a machine
        // without the server reports skips and not failures. SQLite needs no server.
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QString error;
        m_datos = fCreaDatosMaestros(error, m_motor);
        QVERIFY2(m_datos, qPrintable(error));
        // The farm is stored as the number 5 with a lower-case name, while the windows must show
        // "05" and "GRANJA CINCO": the difference is what proves the padding and the capitals.
        QVERIFY(gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre) VALUES (5, 'granja cinco')")));
        gConfiguracion().NombreExplotacion = S("GRANJA NUEVE");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasPrimas();
        // Grants the access key at once, so that a window asking for it goes on without a prompt
        // that nobody would answer.
        gEnganches().fPideClaveAcceso = [] { return true; };
    }
    // The windows go before the databases they read, and the session is closed last. The host is
    // uninstalled first because it is a member of this object and must not stay registered after
    // it.
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        m_datos.reset();
        pCierraSesionPrueba();
    }
    void init() {
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM GrupoPrimaSacri")));
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM GrupoRetencion")));
    }
    // Qt Test runs this after a failed test too. A data window left open by a failure would
    // otherwise be there for the next test to find with fVentanaAbierta.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) w->close();
        // A window that deletes itself on closing does so through a deferred delete, which waits
        // for the event loop. Sending those events here destroys the windows before the next test
        // starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new group typed as a user does: "5" becomes farm "05" with its name in capitals.
    void grupoNuevo() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, 1207);
        QVERIFY(g);
        // In this window action 1 opens an empty record, 2 opens the chosen row for editing and 4
        // makes the listing.
        g->pAccion(1);
        // The guarded pointer turns null when the window is destroyed. That is how the later
        // QTRY_VERIFY(!f) knows that the save was accepted and closed the record.
        QPointer<fGrupoSa> f = fVentanaAbierta<fGrupoSa>();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Grupos de Edad en Primas por Sacrificio"));
        f->Campo[0]->setFocus();
        usuario::pTeclea(S("5"));
        // Padding and the name's lookup happen on leaving the field, so the Tab is part of what is
        // tested.
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("05"));
        QCOMPARE(f->Campo[6]->text(), S("GRANJA CINCO"));
        // The five values land in fields 1 to 5 by tab order alone: code, first month, last month,
        // description and abbreviation. A changed tab order would therefore store them in the
        // wrong columns.
        for (const char* t : {"01", "1", "4", "Bovinos de uno a cuatro meses", "De 1 a 4"}) {
            usuario::pTeclea(S(t));
            usuario::pTecla(Qt::Key_Tab);
        }
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fGrupos(), (QVector<QStringList>{{"05", "01", "1", "4", "Bovinos de uno a cuatro meses", "De 1 a 4"}}));
        QVERIFY(guion.dialogos().isEmpty());
        QTRY_COMPARE(g->elGrid->rowCount(), 1);
        // the list holds every farm's groups: the farm stands in its first column
        QCOMPARE(g->elGrid->horizontalHeaderItem(0)->text().toUpper(), S("EMPRESA"));
        QCOMPARE(g->elGrid->item(0, 0)->text(), S("05"));
        g->close();
    }

    // A farm nobody has empties the name and is refused; so is a group code the farm has.
    void granjaYCodigo() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, Descripcion, "
                                        "Abreviatura) VALUES ('05', '01', 1, 4, 'UNO', 'U')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, 1207);
        g->pAccion(1);
        QPointer<fGrupoSa> f = fVentanaAbierta<fGrupoSa>();
        QVERIFY(f);
        // A mark that the lookup has to remove: without it, an empty name after the refusal would
        // prove nothing, since the field starts empty.
        f->Campo[6]->setText(S("ANTES"));
        f->Campo[0]->setFocus();
        usuario::pTeclea(S("43"));
        // The answer has to be queued before the key is sent, because the message appears while
        // that key is still being handled.
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este código no existe")});
        QCOMPARE(guion.dialogos().last().titulo, S("ERROR"));
        QCOMPARE(f->Campo[6]->text(), QString());
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        // Focus stayed on the refused "43", so it is selected first; otherwise the "5" would be
        // typed next to it.
        f->Campo[0]->selectAll();
        usuario::pTeclea(S("5"));
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("01"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos().last(), S("Este código ya existe"));
        // the same code in another farm is a group of its own
        f->Campo[0]->setText(S("99"));
        f->Campo[1]->setText(S("01"));
        for (int i : {2, 3, 4, 5}) f->Campo[i]->setText(S("8"));
        // Replaces the 8 just written, so that the last month, 999, is above the first, 8, and the
        // month check has nothing to refuse.
        f->Campo[3]->setText(S("999"));
        f->LPBoton(2);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Empresa, Codigo FROM GrupoPrimaSacri ORDER BY Empresa")),
                 (QVector<QStringList>{{"05", "01"}, {"99", "01"}}));
        g->close();
    }

    void mesHastaIgualADesde_data() {
        QTest::addColumn<long>("comando");
        QTest::newRow("grupo") << 1207L;
        QTest::newRow("retención") << 1131L;
    }
    // "Mes Hasta" equal to "Mes Desde" is refused on saving, and nothing is stored.
    void mesHastaIgualADesde() {
        QFETCH(long, comando);
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, comando);
        QVERIFY(g);
        g->pAccion(1);
        // Both record windows are driven through their common base, so one body serves the two
        // commands.
        clsFichaCatalogo* f = comando == 1207 ? static_cast<clsFichaCatalogo*>(fVentanaAbierta<fGrupoSa>())
                                              : static_cast<clsFichaCatalogo*>(fVentanaAbierta<fGrupoRe>());
        QVERIFY(f);
        // Texts by field index. The group holds farm, code, first and last month, description,
        // abbreviation and farm name; the band holds code, first and last month, description and
        // retention. Both have 5 and 5 as their months.
        const QStringList textos = comando == 1207 ? QStringList{"05", "02", "5", "5", "CINCO", "C", ""}
                                                   : QStringList{"02", "5", "5", "TEXTO", "2"};
        for (int i = 0; i < textos.size(); ++i) f->Campo[i]->setText(textos[i]);
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("El Nº de Meses debe ser superior al Nº de Meses de Desde")});
        QCOMPARE(fCuentaFilas(gConTablas(), comando == 1207 ? S("GrupoPrimaSacri") : S("GrupoRetencion")), 0);
        // "Mes Hasta" is field 3 in the group and 2 in the band. The refused window is still open
        // with its values, so changing 5 to 6 is enough for the second save to store one row.
        f->Campo[comando == 1207 ? 3 : 2]->setText(S("6"));
        f->LPBoton(2);
        QCOMPARE(fCuentaFilas(gConTablas(), comando == 1207 ? S("GrupoPrimaSacri") : S("GrupoRetencion")), 1);
        g->close();
    }

    // A new band typed as a user does: the retention comes before the name, and is required.
    void bandaNueva() {
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, 1131);
        g->pAccion(1);
        QPointer<fGrupoRe> f = fVentanaAbierta<fGrupoRe>();
        QVERIFY(f);
        f->Campo[0]->setFocus();
        // After these three fields the focus must be on field 4, the retention, and after that on
        // field 3, the description: the tab order differs from the order of the indexes.
        for (const char* t : {"03", "3", "999"}) {
            usuario::pTeclea(S(t));
            usuario::pTecla(Qt::Key_Tab);
        }
        QCOMPARE(usuario::fFoco(), f->Campo[4]);
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este campo no puede ser vacio")});
        QCOMPARE(usuario::fFoco(), f->Campo[4]);
        usuario::pTeclea(S("2"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(usuario::fFoco(), f->Campo[3]);
        usuario::pTeclea(S("Haber mantenido los animales"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, MesDesde, MesHasta, Retencion, Descripcion FROM GrupoRetencion")),
                 (QVector<QStringList>{{"03", "3", "999", "2", "Haber mantenido los animales"}}));
        g->close();
    }

    // A band code is unique over the whole table.
    void bandaDuplicada() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoRetencion (Codigo, MesDesde, MesHasta, Retencion, Descripcion) "
                                        "VALUES ('01', 1, 2, 1, 'PRIMERA')")));
        clsMensajesGuion guion;
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, 1131);
        g->pAccion(1);
        QPointer<fGrupoRe> f = fVentanaAbierta<fGrupoRe>();
        QVERIFY(f);
        f->Campo[0]->setFocus();
        usuario::pTeclea(S("01"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), QStringList{S("Este código ya existe")});
        // the key refuses it on saving too, and nothing changes
        for (int i : {1, 2, 4}) f->Campo[i]->setText(S("3"));
        // With months 3 and 999 and a retention of 3, the other checks have no reason to refuse,
        // so the refusal that follows comes from the repeated code.
        f->Campo[2]->setText(S("999"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        // The refused save leaves the record open, and so the guarded pointer is still set.
        QVERIFY(f);
        QCOMPARE(fFilasTexto(gConTablas(), S("SELECT Codigo, Descripcion FROM GrupoRetencion")),
                 (QVector<QStringList>{{"01", "PRIMERA"}}));
        f->close();
        g->close();
    }

    // An edited group keeps its key fields shut; its save leaves the other farms' group of
    // that code as it was.
    void edicionDeUnaGranja() {
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, Descripcion, "
                                        "Abreviatura) VALUES ('05', '02', 5, 6, 'CINCO', 'C'), ('07', '02', 5, 7, "
                                        "'SIETE', 'S')")));
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, 1207);
        // The row is looked for by farm and code or, failing that, by code and first month. Both
        // farms have code 02 from month 5, so the check of Campo[0] below is what settles that
        // farm 05 was opened.
        QVERIFY(fEligeFilaGenerico(g, {S("05"), S("02")}) || fEligeFilaGenerico(g, {S("02"), S("5")}));
        g->pAccion(2);
        QPointer<fGrupoSa> f = fVentanaAbierta<fGrupoSa>();
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("05"));
        QVERIFY(!f->Campo[0]->isEnabled() && !f->Campo[1]->isEnabled());
        QCOMPARE(f->Campo[6]->text(), S("GRANJA CINCO"));
        f->Campo[3]->setText(S("7"));
        f->Campo[4]->setText(S("CINCO A SIETE"));
        f->LPBoton(2);
        QTRY_VERIFY(!f);
        // Farm 05 goes from 6 to 7 months and gets the new description. Farm 07 has the same code
        // and keeps "SIETE", which shows that the update is limited by farm as well as by code.
        QCOMPARE(fGrupos(), (QVector<QStringList>{{"05", "02", "5", "7", "CINCO A SIETE", "C"},
                                                  {"07", "02", "5", "7", "SIETE", "S"}}));
        g->close();
    }

    void listados_data() {
        QTest::addColumn<long>("comando");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("grupos") << 1207L << S("LISTADO DE GRUPOS DE PRIMAS POR SACRIFICIO");
        QTest::newRow("retención") << 1131L << S("LISTADO DE GRUPOS POR PERIODO DE RETENCION");
    }
    void listados() {
        QFETCH(long, comando);
        QFETCH(QString, titulo);
        // Both tables get a row in both cases, so a listing that read the other table would print
        // the wrong description and fail.
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoPrimaSacri (Empresa, Codigo, MesDesde, MesHasta, Descripcion, "
                                        "Abreviatura) VALUES ('05', '03', 8, 999, 'OCHO O MAS', 'OCHO')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO GrupoRetencion (Codigo, MesDesde, MesHasta, Retencion, Descripcion) "
                                        "VALUES ('04', 3, 999, 2, 'TRES O MAS')")));
        clsMensajesGuion guion;
        // Every question the listing asks is answered with No, so no box waits for a user.
        guion.pRespondeSiempre(Boton::No);
        QPointer<frmGenerico> g = fAbreGenerico(m_anfitrion, comando);
        QTemporaryDir dir;
        // The path is given without an extension: the export adds ".pdf", as the name read back
        // below shows. The folder disappears with dir at the end of the test.
        g->mRutaExporta = dir.filePath(S("listado"));
        g->pAccion(4);
        const QString texto = clsFicherosInforme::fTextoPdf(g->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(titulo), qPrintable(texto));
        QVERIFY(texto.contains(comando == 1207 ? S("OCHO O MAS") : S("TRES O MAS")));
        QVERIFY(texto.contains(S("999")));
        g->close();
    }
};

// Widgets need the application object first, so it is created before the class is run on the
// back-ends.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_gruposprimas>(argc, argv);
}

#include "tst_gruposprimas.moc"
