// The record windows of the cost structure opened from the generic master-table window of their
// commands, on both back-ends: groups and subgroups (free codes and orders per farm, upper-cased
// codes, the duplicate key refused at the save, the subgroup in one group only, an order that does
// not fit), the five concept tables (codes per table, the subgroup check on load, the columns the
// window does not show kept, the amount), and a save that fails or is killed leaves the old row.
//
// The program re-invokes itself as a writer process: tst_estructuragastos --escritor <folder>.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include "ImportesPrueba.h"
#include "ProcesoHijo.h"
#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "economics/ui/FichasGastos.h"
#include "economics/ui/VentanasEconomia.h"
#include "masters/Fichas.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "platform/UnidadTrabajo.h"
#include "platform/TextoFuente.h"

namespace {

const char* const kTablas[] = {"GrupoGastos", "SubGrupoGastos", "GastoComun", "GastoVariable", "GastoExtraordinario",
                               "IngresoConstante", "IngresosFecha"};

bool fEjecuta(const char* sql) {
    if (gConFiches().fEjecuta(S(sql))) return true;
    qWarning() << sql << gConFiches().fUltimaDescripcion();
    return false;
}

// The child process: a per-day cost's save held open before its commit.
int fEscritor(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    UnidadTrabajo unidad(gConFiches());
    if (!unidad.fValida()) return 4;
    int error = 0;
    QString descripcion;
    if (!fGuardaFichaExplotacion(gConFiches(), S("GastoVariable"), S(" Where Codigo = '0001' And IdExp = '01'"), S("01"),
                                 {S("Codigo"), S("Nombre"), S("Importe")}, {S("0001"), S("CAMBIADO"), 9.0}, error,
                                 descripcion))
        return 5;
    return fRetieneHijo();
}
}  // namespace

class tst_estructuragastos : public QObject {
    Q_OBJECT
public:
    explicit tst_estructuragastos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> g;
    clsAnfitrionPrueba m_anfitrion;

    frmGenerico* fGenerico(long comando) {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(comando);
        return qobject_cast<frmGenerico*>(m_anfitrion.ventanas.value(0).data());
    }
    // The record window the generic window opens on a new row (fila -1) or on a row of its grid.
    template <class T>
    T* fFicha(long comando, int fila = -1) {
        frmGenerico* gen = fGenerico(comando);
        if (!gen) return nullptr;
        if (fila >= 0) {
            gen->elGrid->setCurrentCell(fila, 0);
            gen->pAccion(2);
        } else {
            gen->pAccion(1);
        }
        T* f = fVentanaAbierta<T>();
        if (f) {
            f->activateWindow();
            if (!QTest::qWaitForWindowActive(f)) qWarning("record window not active");
        }
        return f;
    }
    QVector<QStringList> fFilas(const char* sql) { return fFilasTexto(gConFiches(), S(sql)); }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor())
            QSKIP("PRADOMAR_TEST_PG is not set: the server back-end run is skipped");
        g = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(g->fValida(), qPrintable(g->fError()));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasMaestros();
        pRegistraVentanasEconomia();
        gEnganches().fPideClaveAcceso = [] { return true; };
    }
    void init() {
        for (const char* t : kTablas) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<clsVentanaDatos*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        cleanup();
        g.reset();
        pCierraSesionPrueba();
    }

    // A new group: the first free code and order of the farm (another farm's rows do not count),
    // a typed code upper-cased, the kind from the options; the window stays open for the next.
    void grupoNuevo() {
        QVERIFY(fEjecuta("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) "
                         "VALUES ('0001', 'OTRA', '07', '02', 'G')"));
        clsMensajesGuion guion;
        QPointer<frmGrupoGasto> f = fFicha<frmGrupoGasto>(1257);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Grupos de Gastos"));
        QVERIFY(!f->rdoTipo[0]->isChecked() && !f->rdoTipo[1]->isChecked());
        f->Campo[0]->setFocus();
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("0001"));
        usuario::pTeclea(S("Alimentacion"));
        usuario::pClic(f->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), QString());
        QCOMPARE(fFilas("SELECT Codigo, Descripcion, Orden, GastoIngreso FROM GrupoGastos WHERE IdExp = '01'"),
                 (QVector<QStringList>{{"0001", S("Alimentacion"), "01", ""}}));
        // the next one: a typed code, the kind chosen, the order after the farm's highest
        QVERIFY(f->Campo[0]->hasFocus());
        usuario::pTeclea(S("ab"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->Campo[0]->text(), S("AB"));
        usuario::pTeclea(S("Ventas"));
        usuario::pClic(f->rdoTipo[1]);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(fFilas("SELECT Codigo, Orden, GastoIngreso FROM GrupoGastos WHERE IdExp = '01' AND Codigo = 'AB'"),
                 (QVector<QStringList>{{"AB", "02", "I"}}));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // A code in use saved at once is refused by the key and nothing is stored; left, the field
    // says so; an order past "99" does not fit and is rolled back.
    void grupoRefusals() {
        QVERIFY(fEjecuta("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) "
                         "VALUES ('0001', 'PIENSOS', '99', '01', 'G')"));
        clsMensajesGuion guion;
        QPointer<frmGrupoGasto> f = fFicha<frmGrupoGasto>(1257);
        QVERIFY(f);
        f->Campo[0]->setText(S("0001"));
        f->Campo[1]->setText(S("OTRO"));
        f->Campo[2]->setText(S("3"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Clave ya existe")});
        QCOMPARE(fFilas("SELECT Descripcion, Orden FROM GrupoGastos"), (QVector<QStringList>{{"PIENSOS", "99"}}));
        QCOMPARE(f->Campo[1]->text(), S("OTRO"));  // the typed data kept
        guion.pLimpia();
        f->Campo[0]->setFocus();
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QTRY_COMPARE(guion.textos(), QStringList{S("Este código ya existe")});
        // the order proposed after "99"
        guion.pLimpia();
        f->Campo[0]->setText(S("0002"));
        f->Campo[2]->clear();
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(f->Campo[2]->text(), S("100"));
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fFilas("SELECT Codigo FROM GrupoGastos"), (QVector<QStringList>{{"0001"}}));
        // a number other than a whole one, and no number
        guion.pLimpia();
        f->Campo[2]->setText(S("x1"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Este dato debe ser nuemérico")});
        // "Borrar" answered No keeps the group window open
        guion.pLimpia();
        guion.pEncola(Boton::No);
        f->LPBoton(3);
        QVERIFY(f && f->isVisible());
    }

    void subgrupo() {
        QVERIFY(fEjecuta("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) VALUES "
                         "('0001', 'Piensos', '01', '01', 'G'), ('0002', 'Sanidad', '02', '01', 'G')"));
        QVERIFY(fEjecuta("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) VALUES "
                         "('0001', '0003', 'ARRANQUE', '04', '01', 'X'), ('0001', '0001', 'CEBO', '01', '02', 'N')"));
        clsMensajesGuion guion;
        QPointer<frmSubGrupoGasto> f = fFicha<frmSubGrupoGasto>(1258);
        QVERIFY(f);
        QVERIFY(f->rdoObtiene[0]->isChecked());
        f->Campo[0]->setFocus();
        usuario::pTeclea(S("0002"));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(f->lblGrupo->text(), S("SANIDAD"));
        usuario::pTeclea(S("0003"));
        guion.pEncola(Boton::Aceptar);
        usuario::pTecla(Qt::Key_Tab);
        QTRY_COMPARE(guion.textos(), QStringList{S("Este Subgrupo debe estar contenido en un único grupo")});
        // an empty code is the farm's first free one, whatever the group; the order the highest + 1
        guion.pLimpia();
        f->Campo[1]->clear();
        f->Campo[2]->setText(S("Vacunas"));
        usuario::pClic(f->rdoObtiene[3]);
        f->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        QCOMPARE(fFilas("SELECT Codigo, SubCodigo, Descripcion, Orden, SeObtiene FROM SubGrupoGastos WHERE IdExp = '01' "
                        "AND Codigo = '0002'"),
                 (QVector<QStringList>{{"0002", "0001", "Vacunas", "05", "P"}}));
        // a group that does not exist
        f->Campo[0]->setText(S("0009"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Grupo de Gasto no existe")});
        f->close();
        // a stored letter of none of the six shows no option and is saved as "N"
        guion.pLimpia();
        QPointer<frmSubGrupoGasto> e = fFicha<frmSubGrupoGasto>(1258, 0);
        QVERIFY(e);
        QCOMPARE(e->Campo[1]->text(), S("0003"));
        QVERIFY(!e->Campo[0]->isEnabled() && !e->Campo[1]->isEnabled());
        for (QRadioButton* r : e->rdoObtiene) QVERIFY(!r->isChecked());
        e->LPBoton(2);
        QTRY_VERIFY(!e);
        QCOMPARE(fFilas("SELECT SeObtiene FROM SubGrupoGastos WHERE SubCodigo = '0003'"), (QVector<QStringList>{{"N"}}));
        QVERIFY(guion.dialogos().isEmpty());
    }

    // Each concept table numbers its own codes, per farm; the name is upper-cased; the marks of a
    // new row; an empty amount is 0.
    void conceptoNuevo_data() {
        QTest::addColumn<int>("comando");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("marcas");  // the flag columns stored
        QTest::newRow("entry") << 1169 << "GastoComun" << S("Gastos de Entrada") << "TipoGasto=V Liquidacion=S";
        QTest::newRow("per day") << 1170 << "GastoVariable" << S("Gastos Constantes Animal/Día")
                                 << "Importe=0 TipoGasto=V Liquidacion=S Excluye=N";
        QTest::newRow("by date") << 1171 << "GastoExtraordinario" << S("Gastos por Fecha")
                                 << "TipoGasto=V Temporal=N Liquidacion=S";
        QTest::newRow("income by date") << 1259 << "IngresosFecha" << S("Ingresos por Fecha") << "Temporal=N Liquidacion=S";
        QTest::newRow("income per day") << 1280 << "IngresoConstante" << S("Ingresos Constantes Animal/Día")
                                        << "Importe=0 Liquidacion=S Excluye=N";
    }
    void conceptoNuevo() {
        QFETCH(int, comando);
        QFETCH(QString, tabla);
        QFETCH(QString, caption);
        QFETCH(QString, marcas);
        // the other tables and the other farm hold codes of their own
        for (const char* t : {"GastoComun", "GastoVariable", "GastoExtraordinario", "IngresoConstante", "IngresosFecha"})
            if (tabla != QLatin1String(t))
                QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ") + S(t) + S(" (Codigo, Nombre, IdExp) VALUES ('0001', 'X', '01')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ") + tabla + S(" (Codigo, Nombre, IdExp) VALUES ('0001', 'Y', '02')")));
        clsMensajesGuion guion;
        QPointer<clsFichaConcepto> f = fFicha<clsFichaConcepto>(comando);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), caption);
        f->Campo[0]->setFocus();
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("pienso"));
        usuario::pClic(f->Boton[2]);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        QStringList columnas;
        for (const QString& m : marcas.split(QLatin1Char(' '))) columnas << m.section(QLatin1Char('='), 0, 0);
        const QVector<QStringList> filas =
            fFilasTexto(gConFiches(), S("SELECT Codigo, Nombre, Grupo, ") + columnas.join(S(", ")) + S(" FROM ") + tabla +
                                          S(" WHERE IdExp = '01'"));
        QCOMPARE(filas.size(), 1);
        QStringList esperada{S("0001"), S("PIENSO"), QString()};
        for (const QString& m : marcas.split(QLatin1Char(' '))) esperada << m.section(QLatin1Char('='), 1);
        QCOMPARE(filas.first(), esperada);
        QVERIFY(f && f->isVisible());  // ready for the next
        QCOMPARE(f->Campo[1]->text(), QString());
    }

    // F5 in a new concept's "Grupo Gasto": the subgroup window for a new row; the subgroup typed
    // and saved there closes it and its code lands in the concept's field, saved with the concept.
    void subgrupoDesdeConcepto_data() {
        QTest::addColumn<int>("comando");
        QTest::newRow("by date") << 1171;
        QTest::newRow("entry") << 1169;
    }
    void subgrupoDesdeConcepto() {
        QFETCH(int, comando);
        QVERIFY(fEjecuta("INSERT INTO GrupoGastos (Codigo, Descripcion, Orden, IdExp, GastoIngreso) "
                         "VALUES ('0001', 'ALIMENTACION', '01', '01', 'G')"));
        clsMensajesGuion guion;
        usuario::clsTeclaFinal f4;
        QPointer<clsFichaConcepto> f = fFicha<clsFichaConcepto>(comando);
        QVERIFY(f);
        f->Campo[0]->setFocus();
        usuario::pTecla(Qt::Key_Tab);
        usuario::pTeclea(S("pienso"));
        QLineEdit* grupo = f->Campo.last();
        usuario::pClic(grupo);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(grupo));
        usuario::pTecla(Qt::Key_F5);
        QPointer<frmSubGrupoGasto> s = fVentanaAbierta<frmSubGrupoGasto>();
        QVERIFY(s);
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(s->Campo[0]));
        usuario::pTecleaCampos({S("0001"), S("0007")});
        usuario::pTeclea(S("PIENSO DE ARRANQUE"));
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_F4);
        QTRY_VERIFY2(!s || !s->isVisible(), qPrintable(guion.textos().join(S(" / "))));
        QCOMPARE(fFilas("SELECT Codigo, SubCodigo, Descripcion FROM SubGrupoGastos WHERE IdExp = '01'"),
                 (QVector<QStringList>{{S("0001"), S("0007"), S("PIENSO DE ARRANQUE")}}));
        QTRY_COMPARE(grupo->text(), S("0007"));
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(grupo));
        // Tab past it: the concept saved with it
        guion.pEncola(Boton::Si);
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(guion.textos(), (QStringList{S("¿Conforme con los datos (S/N)?"), S("¿Conforme con los datos (S/N)?")}));
        QCOMPARE(fFilas(comando == 1171 ? "SELECT Nombre, Grupo FROM GastoExtraordinario WHERE IdExp = '01'"
                                        : "SELECT Nombre, Grupo FROM GastoComun WHERE IdExp = '01'"),
                 (QVector<QStringList>{{S("PIENSO"), S("0007")}}));
    }

    // A stored concept whose subgroup is gone says so on load and cannot be saved until fixed;
    // the columns the window does not show survive its save; an amount that is no number.
    void conceptoExistente_data() {
        QTest::addColumn<int>("comando");
        QTest::addColumn<QString>("tabla");
        QTest::newRow("per day") << 1170 << "GastoVariable";
        QTest::newRow("by date") << 1171 << "GastoExtraordinario";
        QTest::newRow("income by date") << 1259 << "IngresosFecha";
        QTest::newRow("entry") << 1169 << "GastoComun";
    }
    void conceptoExistente() {
        QFETCH(int, comando);
        QFETCH(QString, tabla);
        QVERIFY(fEjecuta("INSERT INTO SubGrupoGastos (Codigo, SubCodigo, Descripcion, Orden, IdExp, SeObtiene) VALUES "
                         "('0001', '0002', 'CEBO', '01', '01', 'N')"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ") + tabla +
                                      S(" (Codigo, Nombre, IdExp, Grupo, Observaciones) VALUES ('0004', 'VIEJO', '01', "
                                        "'0009', 'nota guardada')")));
        clsMensajesGuion guion;
        guion.pEncola(Boton::Aceptar);
        QPointer<clsFichaConcepto> f = fFicha<clsFichaConcepto>(comando, 0);
        QVERIFY(f);
        QCOMPARE(guion.textos(), QStringList{S("Subgrupo de gastos no existe")});
        QVERIFY(!f->Campo[0]->isEnabled());
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{S("Subgrupo de gastos no existe")});
        guion.pLimpia();
        if (f->fCampoImporte() >= 0) {
            f->Campo[f->fCampoImporte()]->setText(S("1,2,3"));
            f->Campo[f->fCampoGrupo()]->setText(S("0002"));
            guion.pEncola(Boton::Aceptar);
            f->LPBoton(2);
            QCOMPARE(guion.textos(), QStringList{S("Este dato debe ser nuemérico")});
            guion.pLimpia();
            f->Campo[f->fCampoImporte()]->setText(S("1,25"));
        }
        f->Campo[f->fCampoGrupo()]->setText(S("0002"));
        f->Campo[1]->setText(S("nuevo"));
        f->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        QTRY_VERIFY(!f);  // an edited row closes its window
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Nombre, Grupo, Observaciones FROM ") + tabla),
                 (QVector<QStringList>{{"NUEVO", "0002", "nota guardada"}}));
        if (tabla == QLatin1String("GastoVariable"))
            QCOMPARE(g->fSuma(S("SELECT Importe FROM GastoVariable")), 1.25);
        // "Borrar" answered No closes the concept window and deletes nothing
        QPointer<clsFichaConcepto> b = fFicha<clsFichaConcepto>(comando, 0);
        QVERIFY(b);
        guion.pEncola(Boton::No);
        b->LPBoton(3);
        QTRY_VERIFY(!b || !b->isVisible());
        QCOMPARE(g->fCuenta(S("SELECT COUNT(*) FROM ") + tabla), 1);
    }

    // A daily rate typed into the per-day concept goes to the file as typed and comes back in the
    // quantity format of a start with two quantity decimals.
    void importeTecleado_data() { importes::pTablaImportes(2); }
    void importeTecleado() {
        const QString formato = gSesion().formatoCantidad;
        gSesion().formatoCantidad = S("###,##0.00");
        const auto restaura = qScopeGuard([formato] { gSesion().formatoCantidad = formato; });
        clsMensajesGuion guion;
        QPointer<clsFichaConcepto> f;
        importes::tVueltaImporte vuelta;
        vuelta.pAbre = [&] {
            f = fFicha<clsFichaConcepto>(1170);
            QVERIFY(f);
            f->Campo[0]->setFocus();
            usuario::pTecla(Qt::Key_Tab);
            usuario::pTeclea(S("pienso"));
            f->Campo[f->fCampoImporte()]->setFocus();
        };
        vuelta.pGuarda = [&] {
            usuario::pClic(f->Boton[2]);
            QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        };
        vuelta.fGuardado = [] {
            return importes::fNumeroGuardado(gConFiches(), S("SELECT Importe FROM GastoVariable WHERE IdExp = '01'"));
        };
        vuelta.fMostrado = [&] {
            cleanup();
            QPointer<clsFichaConcepto> otra = fFicha<clsFichaConcepto>(1170, 0);
            return otra ? otra->Campo[otra->fCampoImporte()]->text() : S("<no window>");
        };
        importes::pCompruebaVuelta(vuelta);
    }

    // The entry cost's note takes several lines: Enter and the arrows stay in it, Tab leaves it;
    // the lines are stored and shown again.
    void notaEntrada() {
        QPointer<clsFichaConcepto> f = fFicha<clsFichaConcepto>(1169);
        QVERIFY(f);
        auto* nota = f->findChild<QPlainTextEdit*>(S("txtNota2"));
        QVERIFY(nota && nota->isVisible() && !f->Campo[2]->isVisible());
        f->Campo[1]->setFocus();
        usuario::pTeclea(S("pienso"));
        usuario::pTecla(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(nota));
        usuario::pTeclea(S("uno"));
        usuario::pTecla(Qt::Key_Return);
        usuario::pTeclea(S("dos"));
        usuario::pTecla(Qt::Key_Up);
        usuario::pTecla(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(nota));
        QCOMPARE(nota->toPlainText(), S("uno\ndos"));
        usuario::pTecla(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Campo[3]));
        clsMensajesGuion guion;
        f->LPBoton(2);
        QVERIFY2(guion.dialogos().isEmpty(), qPrintable(guion.textos().join(S(" / "))));
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Codigo, Nombre, Observaciones FROM GastoComun")),
                 (QVector<QStringList>{{"0001", "PIENSO", "uno\ndos"}}));
        QVERIFY(f);  // a new-row window stays open, its note emptied
        QCOMPARE(nota->toPlainText(), QString());
        f->fMarco()->close();
        QTRY_VERIFY(!f);
        QPointer<clsFichaConcepto> e = fFicha<clsFichaConcepto>(1169, 0);
        QVERIFY(e);
        QCOMPARE(e->findChild<QPlainTextEdit*>(S("txtNota2"))->toPlainText(), S("uno\ndos"));
        e->fMarco()->close();
    }

    // A save whose insert is refused, and a save killed before its commit, leave the old row.
    void todoONada() {
        QVERIFY(fEjecuta("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp, Observaciones) VALUES "
                         "('0001', 'VIEJO', 2.5, '01', 'n')"));
        const auto antes = fFilas("SELECT Codigo, Nombre, Importe, Observaciones FROM GastoVariable");
        QVERIFY(g->fDisparadorFallo(S("1 = 1"), S("GastoVariable")));
        clsMensajesGuion guion;
        QPointer<clsFichaConcepto> f = fFicha<clsFichaConcepto>(1170, 0);
        QVERIFY(f);
        f->Campo[1]->setText(S("CAMBIADO"));
        guion.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(guion.dialogos().size(), 1);
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Campo[1]->text(), S("CAMBIADO"));
        QVERIFY(g->fQuitaDisparador(S("GastoVariable")));
        QCOMPARE(fFilas("SELECT Codigo, Nombre, Importe, Observaciones FROM GastoVariable"), antes);
        f->close();
        QVERIFY(fMataEscritorRetenido(g->fDatos().fCarpeta()));
        QCOMPARE(fFilas("SELECT Codigo, Nombre, Importe, Observaciones FROM GastoVariable"), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--escritor")) return fEscritor(args);
    return fEjecutaEnMotores<tst_estructuragastos>(argc, argv);
}

#include "tst_estructuragastos.moc"
