// The labelling-aid inscriptions on both back-ends, through their windows as a user drives them:
// the applicant (command 1187's record window: the tax number formatted on leaving and on F4,
// the required fields, one applicant per tax number); the generation (command 1188: numbers,
// order across farms, the dates, the sex, a farm without official code, a tag the database
// refuses, a rerun with nothing left); all or nothing when the header is refused or the process
// is killed before its commit, two processes generating at once; the query (command 1189): the
// administration's workbook against its reference, twice, unwritable, the removal of a line, the
// delete, the groups by farm, the print against its reference; the import of another
// installation's inscription (.db and .mdb, the refusals).
//
// The program re-invokes itself: tst_ayudaspliego --genera <folder> <line> (stops at that line
// until killed), --carrera <folder>.
// PRADOMAR_ESCRIBE_REFERENCIAS=1 writes the references from the current output.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QtTest>

#include "GenericoPrueba.h"
#include "LibrosPrueba.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsLibroPrueba.h"
#include "clsOrigenPrueba.h"
#include "common/Globales.h"
#include "masters/ui/VentanasMaestros.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "subsidies/AyudasPliego.h"
#include "subsidies/ui/VentanasPrimas.h"
#include "subsidies/ui/frmConsAyuPAC.h"
#include "subsidies/ui/frmGenAyuPliego.h"
#include "subsidies/ui/frmImporPliegos.h"
#include "subsidies/ui/frmParamPliego.h"
#include "platform/TextoFuente.h"

namespace {

QDate D(int d, int m) { return QDate(2010, m, d); }
const QDateTime kMomento(QDate(2010, 4, 15), QTime(9, 30));

enum { kSalir, kFichero, kBorrar, kQuitar, kImprimir, kImportar };

bool fAplicante() {
    return gConTablas().fEjecuta(S("INSERT INTO ParamPliego (NIF, Denominacion, Fax, Telefono, EMail) VALUES "
                                   "('012345678Z', 'COOPERATIVA DEL VALLE', '987111222', '987333444', NULL)"));
}

// Farms 01 and 02 with their official codes (16 characters: 14 kept) and holders.
bool fGranjas() {
    return gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_Oficial = 'ES010000000001XY', CIF_Titular = "
                                     "'12345678-Z' WHERE Id = '1'")) &&
           gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_Oficial = 'ES020000000002', CIF_Titular = "
                                     "'B-98765432' WHERE Id = '2'"));
}

QStringList fVolcadoAyudas() {
    QStringList r;
    for (const QStringList& f : fFilasTexto(gConTablas(), S("SELECT NumReg, Fecha, Hora, NIF, Denominacion, Fax, "
                                                            "Telefono, EMail, Enviado FROM CabeAyuPAC ORDER BY NumReg")))
        r << S("C|") + f.join(QLatin1Char('|'));
    for (const QStringList& f : fFilasTexto(gConTablas(), S("SELECT NumReg, Orden, Codigo, CodRega, NIF, FechaBaja, "
                                                            "NumCerti FROM LineAyuPAC ORDER BY NumReg, Orden")))
        r << S("L|") + f.join(QLatin1Char('|'));
    return r;
}

// The child: the generation of farm 01's session over March 2010, every farm.
int fGenerador(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    tGeneracionAyudas g;
    g.desde = D(1, 3);
    g.hasta = D(31, 3);
    const auto paso = fPasoHijo(a.value(3, S("-1")).toInt(), "linea");
    g.progreso = [&](int hechas, int, const QString&) { paso(hechas); };
    const ResultadoAyudas r = fGeneraAyudas(g);
    pCierraSesionPrueba();
    if (r == ResultadoAyudas::Generada) return 0;
    return r == ResultadoAyudas::SinDatos ? 1 : 3;
}

}  // namespace

class tst_ayudaspliego : public QObject {
    Q_OBJECT
public:
    explicit tst_ayudaspliego(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;

    clsGranjaCertificacion& g() { return *m_e.granja; }
    QVector<QStringList> fFilas(const QString& sql, const QVariantList& v = {}) {
        return fFilasTexto(gConTablas(), sql, v);
    }
    // A certified exit (its certificate registration's number) of a farm.
    bool fBaja(const QString& codigo, const QDate& baja, const QString& farm = S("01"), const QString& sexo = S("M"),
               const QString& certificado = S("00007")) {
        return g().fSalida(codigo, baja.addMonths(-2), baja, S("GB"), QVariant(), S("P2"), S("V01"), farm, sexo) &&
               g().fGranja(farm).fEjecuta(S("UPDATE HistGana SET NumReg = ? WHERE Codigo = ? AND IdExp = ?"),
                                          {certificado, codigo, farm});
    }
    bool fLinea(const QString& numero, int orden, const QString& codigo, const QString& rega = S("ES010000000001")) {
        return gConTablas().fEjecuta(S("INSERT INTO LineAyuPAC (NumReg, Orden, Codigo, CodRega, NIF, FechaBaja, "
                                       "NumCerti) VALUES (?, ?, ?, ?, '012345678Z', ?, '00007')"),
                                     {numero, orden, codigo, rega, D(5, 3)});
    }
    bool fCabecera(const QString& numero, const QString& enviado = S("N")) {
        return gConTablas().fEjecuta(S("INSERT INTO CabeAyuPAC (NumReg, Fecha, Hora, NIF, Denominacion, Fax, Telefono, "
                                       "EMail, Enviado) VALUES (?, ?, '08:15', '012345678Z', 'COOPERATIVA DEL VALLE', "
                                       "'987111222', '987333444', '', ?)"),
                                     {numero, D(2, 4), enviado});
    }

    // ---- driving the windows ----
    static void pEscribe(QLineEdit* c, const QString& texto) {
        QCoreApplication::processEvents();
        if (!c->window()->isActiveWindow()) {
            c->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(c->window());
        }
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Delete);
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, Qt::Key_Tab);
    }
    frmGenAyuPliego* fAbreGenera() { return fAbreComando<frmGenAyuPliego>(m_e.anfitrion, 1188); }
    frmConsAyuPAC* fAbreConsulta() { return fAbreComando<frmConsAyuPAC>(m_e.anfitrion, 1189); }
    // The dates typed (none when empty) and "Generar" clicked; the dialogs' texts.
    QStringList fGenera(frmGenAyuPliego* w, const QString& desde = S("01/03/2010"),
                        const QString& hasta = S("31/03/2010")) {
        if (!desde.isEmpty()) pEscribe(w->Campo[0], desde);
        if (!hasta.isEmpty()) pEscribe(w->Campo[1], hasta);
        m_e.guion->pLimpia();
        m_e.guion->pRespondeSiempre(Boton::Aceptar);
        QTest::mouseClick(w->Boton[2], Qt::LeftButton);
        return m_e.guion->textos();
    }
    static bool fElige(frmConsAyuPAC* w, const QString& numero) {
        QTreeWidgetItem* n = w->fItem(numero);
        if (!n) return false;
        QTest::mouseClick(w->lLista->viewport(), Qt::LeftButton, {}, w->lLista->visualItemRect(n).center());
        return w->mNumero == numero;
    }
    // A button of the bar pressed with the mouse; the dialogs' texts (the question answered
    // `respuesta`, -1 when none is asked).
    QStringList fPulsa(frmConsAyuPAC* w, int boton, int respuesta = Boton::Si) {
        m_e.guion->pLimpia();
        if (respuesta >= 0) m_e.guion->pEncola(respuesta);
        m_e.guion->pRespondeSiempre(Boton::Aceptar);
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(boton), Qt::LeftButton);
        return m_e.guion->textos();
    }
    // The import dialog driven from the query's bar: the file typed, Tab (its numbers load),
    // then "Importar" (or "Salir" when `importa` is false); the dialogs' texts and the numbers.
    QStringList fImporta(frmConsAyuPAC* w, const QString& ruta, bool importa, QStringList* numeros = nullptr) {
        m_e.guion->pLimpia();
        m_e.guion->pRespondeSiempre(Boton::Aceptar);
        bool visto = false;
        QTimer::singleShot(0, [&] {
            QTest::qWait(30);
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmImporPliegos*>(v); d && d->isVisible()) {
                    visto = true;
                    QCOMPARE(d->mNumInsc, w->mNumero);
                    pEscribe(d->CampoTExto, ruta);
                    if (numeros)
                        for (int i = 0; i < d->cmbNumReg->count(); ++i) *numeros << d->cmbNumReg->itemText(i);
                    QTest::mouseClick(importa ? d->CmdImportar : d->cmdSalir, Qt::LeftButton);
                    if (d->isVisible()) QTest::mouseClick(d->cmdSalir, Qt::LeftButton);
                }
        });
        QTest::mouseClick(w->xpMenuSupKlimo1->fBoton(kImportar), Qt::LeftButton);
        if (!visto) return {S("no dialog")};
        return m_e.guion->textos();
    }
    // Another installation's shared-tables file: `nombre` in a folder of its own, with the
    // source's lines (NumReg, Orden, Codigo) when `conTabla`.
    QString fOrigen(const QString& carpeta, const QString& nombre, bool conTabla,
                    const QVector<QStringList>& lineas = {}) {
        const QString dir = QDir(m_e.salida.path()).filePath(carpeta);
        QDir().mkpath(dir);
        const QString ruta = QDir(dir).filePath(nombre);
        clsConexionBD c;
        if (!c.fCreaBD(ruta)) return QString();
        c.fEjecuta(S(conTabla ? "CREATE TABLE LineAyuPAC (NumReg TEXT, Orden INTEGER, Codigo TEXT, CodRega TEXT, NIF "
                                "TEXT, FechaBaja DATE, NumCerti TEXT)"
                              : "CREATE TABLE Otra (Codigo TEXT)"));
        for (const QStringList& l : lineas)
            c.fEjecuta(S("INSERT INTO LineAyuPAC VALUES (?, ?, ?, 'ES990000000099', 'B99999999', '2010-03-20', "
                         "'00003')"),
                       {l[0], l[1].toInt(), l[2]});
        c.pCierraBD();
        return ruta;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QStandardPaths::setTestModeEnabled(true);
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasMaestros();
        pRegistraVentanasPrimas();
        pFijaRelojAyudas(kMomento);
    }
    void init() {
        QVERIFY(m_e.fPrepara());
        for (const char* t : {"CabeAyuPAC", "LineAyuPAC", "ParamPliego"})
            QVERIFY(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(fGranjas());
        pPonLectorAyudas(nullptr);
        QFile::remove(fRutaFicheroAdministracion());
    }
    void cleanup() { QCOMPARE(m_e.fCierraVentanas(), 0); }
    void cleanupTestCase() {
        pFijaRelojAyudas(QDateTime());
        m_e.pTermina();
    }

    // ---- the applicant ----

    // A new applicant typed field by field: the tax number formatted on leaving it ("B-12.345.678"
    // with a blank in front), on F4 pressed inside it ("12.345.678-Z" with zeros); an empty
    // telephone refused, an empty fax and e-mail accepted.
    void aplicanteNuevo_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("conF4");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("letra, saliendo") << S("B-12.345.678") << false << S(" B12345678");
        QTest::newRow("cifra, saliendo") << S("12.345.678-Z") << false << S("012345678Z");
        QTest::newRow("cifra, F4 en el campo") << S("12.345.678-Z") << true << S("012345678Z");
    }
    void aplicanteNuevo() {
        QFETCH(QString, tecleado);
        QFETCH(bool, conF4);
        QFETCH(QString, guardado);
        QPointer<frmGenerico> gen = fAbreGenerico(m_e.anfitrion, 1187);
        QVERIFY(gen);
        usuario::pClic(gen->mAcciones[1]);
        QPointer<frmParamPliego> f = fVentanaAbierta<frmParamPliego>();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Pliego Etiquetado Facultativo Carne Vacuno"));
        m_e.guion->pRespondeSiempre(Boton::Aceptar);
        // F4 comes later, inside the field, on a number typed again
        pEscribe(f->Campo[0], conF4 ? S("99999999-R") : tecleado);
        QCOMPARE(f->Campo[0]->text(), conF4 ? S("099999999R") : guardado);
        pEscribe(f->Campo[1], S("COOPERATIVA DEL VALLE"));
        pEscribe(f->Campo[2], QString());
        QCOMPARE(m_e.guion->textos(), QStringList());
        pEscribe(f->Campo[3], QString());
        QCOMPARE(m_e.guion->textos(), QStringList{S("Este campo no puede ser vacio")});
        QCOMPARE(usuario::fFoco(), f->Campo[3]);
        pEscribe(f->Campo[3], S("987333444"));
        pEscribe(f->Campo[4], QString());
        QVERIFY(f->Campo[2]->maxLength() == 9 && f->Campo[3]->maxLength() == 9 && f->Campo[4]->maxLength() == 40);
        if (conF4) {
            QTest::mouseClick(f->Campo[0], Qt::LeftButton);
            f->Campo[0]->selectAll();
            QTest::keyClicks(f->Campo[0], tecleado);
            m_e.guion->pEncola(Boton::Si);
            QTest::keyClick(f->Campo[0], Qt::Key_F4);
        } else {
            usuario::pClic(f->Boton[2]);
        }
        QTRY_VERIFY2(!f, qPrintable(m_e.guion->textos().join(S(" / "))));
        QCOMPARE(m_e.guion->textos().first(), S("Este campo no puede ser vacio"));
        QCOMPARE(fFilas(S("SELECT NIF, Denominacion, Fax, Telefono, EMail FROM ParamPliego")),
                 (QVector<QStringList>{{guardado, S("COOPERATIVA DEL VALLE"), QString(), S("987333444"),
                                        QString()}}));
        QCOMPARE(fFilas(S("SELECT COUNT(*) FROM ParamPliego WHERE NIF = ?"), {guardado}),
                 QVector<QStringList>{{S("1")}});
        gen->close();
    }

    // An applicant's tax number typed again on a new row, however written, is refused; opened
    // with "Modificar", its own row passes and is saved again.
    void aplicanteDuplicado() {
        QVERIFY(fAplicante());
        QPointer<frmGenerico> gen = fAbreGenerico(m_e.anfitrion, 1187);
        QVERIFY(gen);
        usuario::pClic(gen->mAcciones[1]);
        QPointer<frmParamPliego> f = fVentanaAbierta<frmParamPliego>();
        QVERIFY(f);
        m_e.guion->pRespondeSiempre(Boton::Aceptar);
        pEscribe(f->Campo[0], S("12345678-z"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("NIF ya codificado en el Pliego")});
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        f->close();
        QTRY_VERIFY(!f);
        m_e.guion->pLimpia();
        QVERIFY(fEligeFilaGenerico(gen, {S("012345678Z")}));
        usuario::pClic(gen->mAcciones[2]);
        f = fVentanaAbierta<frmParamPliego>();
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text().trimmed(), S("012345678Z"));
        pEscribe(f->Campo[0], S("012345678Z"));
        pEscribe(f->Campo[1], S("COOPERATIVA NUEVA"));
        usuario::pClic(f->Boton[2]);
        QTRY_VERIFY(!f);
        QCOMPARE(m_e.guion->textos().join(S(" / ")), QString());
        QCOMPARE(fFilas(S("SELECT NIF, Denominacion FROM ParamPliego")),
                 (QVector<QStringList>{{S("012345678Z"), S("COOPERATIVA NUEVA")}}));
        gen->close();
    }

    // Applicants that cannot be read refuse the tax number with the database's reason; it is not
    // taken as a number no applicant holds.
    void aplicantesQueNoSeLeen() {
        QPointer<frmGenerico> gen = fAbreGenerico(m_e.anfitrion, 1187);
        QVERIFY(gen);
        usuario::pClic(gen->mAcciones[1]);
        QPointer<frmParamPliego> f = fVentanaAbierta<frmParamPliego>();
        QVERIFY(f);
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE ParamPliego RENAME TO ParamPliegoFuera")));
        const auto vuelve = qScopeGuard([] { gConTablas().fEjecuta(S("ALTER TABLE ParamPliegoFuera RENAME TO ParamPliego")); });
        m_e.guion->pRespondeSiempre(Boton::Aceptar);
        pEscribe(f->Campo[0], S("12345678-z"));
        QCOMPARE(m_e.guion->textos().size(), 1);
        QVERIFY(!m_e.guion->textos().first().trimmed().isEmpty());
        QVERIFY(m_e.guion->textos().first() != QLatin1String("NIF ya codificado en el Pliego"));
        QCOMPARE(usuario::fFoco(), f->Campo[0]);
        f->close();
        QTRY_VERIFY(!f);
        gen->close();
    }

    // ---- the generation ----

    // Every farm: "00001", sent 'N', the applicant copied, Orden 1..3 across farms (farm 01
    // first), the holder's tax number formatted, the official code cut to 14; an exit without a
    // certificate registration or outside the dates is never taken. Again: nothing left.
    void genera() {
        QVERIFY(fAplicante());
        QVERIFY(fBaja(S("ES02"), D(6, 3)) && fBaja(S("ES01"), D(5, 3)) && fBaja(S("ES03"), D(7, 3), S("02")));
        QVERIFY(fBaja(S("ES04"), D(8, 3), S("01"), S("M"), QString()));
        QVERIFY(fBaja(S("ES05"), D(1, 4)));
        frmGenAyuPliego* w = fAbreGenera();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Generación Ayudas a la PAC."));
        QVERIFY(w->chkMasiva->isChecked() && w->chkCerti[0]->isChecked());
        QCOMPARE(fGenera(w), QStringList{S("PROCESO FINALIZADO CORRECTAMENTE")});
        QCOMPARE(fFilas(S("SELECT NumReg, Fecha, Hora, NIF, Denominacion, Fax, Telefono, EMail, Enviado FROM "
                          "CabeAyuPAC")),
                 (QVector<QStringList>{{S("00001"), S("15/04/2010"), S("09:30"), S("012345678Z"),
                                        S("COOPERATIVA DEL VALLE"), S("987111222"), S("987333444"), QString(), S("N")}}));
        QCOMPARE(fFilas(S("SELECT NumReg, Orden, Codigo, CodRega, NIF, FechaBaja, NumCerti FROM LineAyuPAC ORDER BY "
                          "Orden")),
                 (QVector<QStringList>{
                     {S("00001"), S("1"), S("ES01"), S("ES010000000001"), S("012345678Z"), S("05/03/2010"), S("00007")},
                     {S("00001"), S("2"), S("ES02"), S("ES010000000001"), S("012345678Z"), S("06/03/2010"), S("00007")},
                     {S("00001"), S("3"), S("ES03"), S("ES020000000002"), S(" B98765432"), S("07/03/2010"),
                      S("00007")}}));
        QCOMPARE(fFilas(S("SELECT LENGTH(CodRega) FROM LineAyuPAC WHERE Codigo = 'ES01'")), QVector<QStringList>{{S("14")}});
        const QStringList antes = fVolcadoAyudas();
        QCOMPARE(fGenera(w), QStringList{S("No existen registros a procesar")});
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fVolcadoAyudas(), antes);
        // the working farm alone: its exits of April, from 1
        QTest::mouseClick(w->chkMasiva, Qt::LeftButton, {}, QPoint(8, w->chkMasiva->height() / 2));
        QVERIFY(!w->chkMasiva->isChecked());
        QVERIFY(fBaja(S("ES06"), D(2, 4), S("02")));
        QCOMPARE(fGenera(w, S("01/04/2010"), S("30/04/2010")), QStringList{S("PROCESO FINALIZADO CORRECTAMENTE")});
        QCOMPARE(fFilas(S("SELECT NumReg, Orden, Codigo FROM LineAyuPAC WHERE NumReg = '00002'")),
                 (QVector<QStringList>{{S("00002"), S("1"), S("ES05")}}));
    }

    // Both dates empty: today's exits; a "to" before the "from" refused; lines of an older run
    // without their header never join the new inscription, which takes a number past them.
    void fechas() {
        QVERIFY(fAplicante());
        const QDate hoy = QDate::currentDate();
        QVERIFY(fBaja(S("ES01"), hoy) && fBaja(S("ES02"), hoy.addDays(-1)));
        QVERIFY(fLinea(S("00004"), 1, S("XX01")));
        frmGenAyuPliego* w = fAbreGenera();
        QVERIFY(w);
        m_e.guion->pRespondeSiempre(Boton::Aceptar);
        pEscribe(w->Campo[0], S("10/03/2010"));
        pEscribe(w->Campo[1], S("09/03/2010"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("Fecha Hasta no puede ser inferior a fecha desde")});
        pEscribe(w->Campo[0], S("1/2/10"));
        QCOMPARE(w->Campo[0]->text(), S("01/02/2010"));
        w->Campo[0]->clear();
        w->Campo[1]->clear();
        QCOMPARE(fGenera(w, QString(), QString()), QStringList{S("PROCESO FINALIZADO CORRECTAMENTE")});
        QCOMPARE(w->Campo[0]->text(), hoy.toString(S("dd/MM/yyyy")));
        QCOMPARE(fFilas(S("SELECT NumReg, Orden, Codigo FROM LineAyuPAC ORDER BY NumReg")),
                 (QVector<QStringList>{{S("00004"), S("1"), S("XX01")}, {S("00005"), S("1"), S("ES01")}}));
    }

    // The sex in mode "A": "X" refused, "H" keeps the females; a breed criterion narrows too.
    void sexoYCriterios() {
        QVERIFY(fAplicante());
        QVERIFY(fBaja(S("ES01"), D(5, 3), S("01"), S("M")) && fBaja(S("ES02"), D(5, 3), S("01"), S("H")) &&
                fBaja(S("ES03"), D(5, 3), S("02"), S("H")));
        frmGenAyuPliego* w = fAbreGenera();
        QVERIFY(w);
        m_e.guion->pRespondeSiempre(Boton::Aceptar);
        QVERIFY(!w->Campo[28]->isEnabled());
        pEscribe(w->Campo[27], S("A"));
        QVERIFY(w->Campo[28]->isEnabled());
        pEscribe(w->Campo[28], S("X"));
        QCOMPARE(m_e.guion->textos(), QStringList{S("Solo puede se M --> Macho o H --> Hembra")});
        pEscribe(w->Campo[28], S("h"));
        QCOMPARE(w->NomGen->text(), S("SEXO : HEMBRA"));
        QCOMPARE(fGenera(w), QStringList{S("PROCESO FINALIZADO CORRECTAMENTE")});
        QCOMPARE(fFilas(S("SELECT Codigo FROM LineAyuPAC ORDER BY Orden")),
                 (QVector<QStringList>{{S("ES02")}, {S("ES03")}}));
        pEscribe(w->Campo[27], S("Q"));
        QCOMPARE(m_e.guion->textos().last(), S("El campo debe ser T = Todos, A = Algunos"));
        // Enter in the last field asks; "No" generates nothing
        pEscribe(w->Campo[27], S("A"));
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::No);
        QTest::mouseClick(w->Campo[28], Qt::LeftButton);
        w->Campo[28]->selectAll();
        QTest::keyClicks(w->Campo[28], S("M"));
        QTest::keyClick(w->Campo[28], Qt::Key_Return);
        QCOMPARE(m_e.guion->textos(), QStringList{S("¿Conforme con los datos (S/N)?")});
        QCOMPARE(fCuentaFilas(gConTablas(), S("CabeAyuPAC")), 1);
    }

    // A stop before anything is written: the second farm without official code, a holder without
    // tax number, no applicant.
    void paradas_data() {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin codigo oficial") << S("UPDATE Explotaciones SET Codigo_Oficial = '' WHERE Id = '2'")
                                            << S("CODIGO DE EXPLOTACIÓN EN BALNCO\nDATO OBLIGATORIO");
        QTest::newRow("sin titular") << S("UPDATE Explotaciones SET CIF_Titular = ' ' WHERE Id = '2'")
                                     << S("CIF DEL TITULAR EN BLANCO\nDATO OBLIGATORIO");
        QTest::newRow("sin aplicante") << QString() << S("Debe codificar los Parámetros del Pliego");
    }
    void paradas() {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        if (!cambio.isEmpty()) {
            QVERIFY(fAplicante());
            QVERIFY(gConEmpresas().fEjecuta(cambio));
        }
        QVERIFY(fBaja(S("ES01"), D(5, 3)) && fBaja(S("ES03"), D(7, 3), S("02")));
        frmGenAyuPliego* w = fAbreGenera();
        QVERIFY(w);
        QCOMPARE(fGenera(w), QStringList{mensaje});
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fCuentaFilas(gConTablas(), S("CabeAyuPAC")) + fCuentaFilas(gConTablas(), S("LineAyuPAC")), 0);
    }

    // A tag of 15 characters the database refuses is skipped; the others are stored and its
    // error is shown after them.
    void crotalLargo() {
        QVERIFY(fAplicante());
        QVERIFY(fBaja(S("ES01"), D(5, 3)) && fBaja(S("ES0123456789012"), D(6, 3)) && fBaja(S("ES03"), D(7, 3)));
        frmGenAyuPliego* w = fAbreGenera();
        QVERIFY(w);
        const QStringList textos = fGenera(w);
        QCOMPARE(textos.size(), 2);
        QVERIFY2(textos.first().startsWith(S("ES0123456789012: ")), qPrintable(textos.first()));
        QCOMPARE(textos.last(), S("PROCESO FINALIZADO CORRECTAMENTE"));
        QCOMPARE(fFilas(S("SELECT Orden, Codigo FROM LineAyuPAC ORDER BY Orden")),
                 (QVector<QStringList>{{S("1"), S("ES01")}, {S("2"), S("ES03")}}));
        QCOMPARE(fCuentaFilas(gConTablas(), S("CabeAyuPAC")), 1);
    }

    // The header refused by the database: nothing of the inscription stays.
    void cabeceraRechazada() {
        QVERIFY(fAplicante());
        QVERIFY(fBaja(S("ES01"), D(5, 3)) && fBaja(S("ES03"), D(7, 3), S("02")));
        QVERIFY(fCabecera(S("00001"), S("S")) && fLinea(S("00001"), 1, S("XX01")));
        const QStringList antes = fVolcadoAyudas();
        QVERIFY(fRechazaEscrituras(gConTablas(), S("CabeAyuPAC"), S("INSERT")));
        frmGenAyuPliego* w = fAbreGenera();
        QVERIFY(w);
        const QStringList textos = fGenera(w);
        pQuitaRechazo(gConTablas(), S("CabeAyuPAC"));
        QCOMPARE(textos.size(), 1);
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QCOMPARE(fVolcadoAyudas(), antes);
    }

    void generacionMuertaNoDejaNada() {
        QVERIFY(fAplicante());
        for (int i = 1; i <= 4; ++i) QVERIFY(fBaja(S("ES0%1").arg(i), D(i, 3)));
        QVERIFY(fCabecera(S("00001")) && fLinea(S("00001"), 1, S("XX01")));
        const QStringList antes = fVolcadoAyudas();
        QObject padre;
        QProcess* p = clsEntornoCerti::fHijo(&padre, {S("--genera"), g().fDatos().fCarpeta(), S("2")});
        QVERIFY2(fEsperaLinea(p, "linea 2"), "the child did not reach the point before its commit");
        p->kill();
        p->waitForFinished(10000);
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        pCierraSesionPrueba();
        QVERIFY(g().fDatos().fAbreSesion(S("01")));
        QCOMPARE(fVolcadoAyudas(), antes);
    }

    // Two processes generating over the same dates: one inscription holds every tag, the other
    // finds nothing left.
    void dosProcesosGenerando() {
        QVERIFY(fAplicante());
        for (int i = 1; i <= 12; ++i)
            QVERIFY(fBaja(S("ES%1").arg(i, 2, 10, QLatin1Char('0')), D(i, 3), i % 2 ? S("01") : S("02")));
        QObject padre;
        QProcess* a = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        QProcess* b = clsEntornoCerti::fHijo(&padre, {S("--carrera"), g().fDatos().fCarpeta()});
        QVERIFY(a->waitForFinished(60000) && b->waitForFinished(60000));
        QCOMPARE(QSet<int>({a->exitCode(), b->exitCode()}), QSet<int>({0, 1}));
        QCOMPARE(fFilas(S("SELECT COUNT(*), COUNT(DISTINCT Codigo), COUNT(DISTINCT NumReg) FROM LineAyuPAC")),
                 (QVector<QStringList>{{S("12"), S("12"), S("1")}}));
        QCOMPARE(fFilas(S("SELECT NumReg FROM CabeAyuPAC")), QVector<QStringList>{{S("00001")}});
    }

    // ---- the query ----

    // Sent and pending inscriptions in the list; the lines of three official codes in three
    // groups named by their farms, a code no farm has under itself; "Total" and the columns.
    void consulta() {
        QVERIFY(fCabecera(S("00001"), S("S")) && fCabecera(S("00002")));
        QVERIFY(fLinea(S("00002"), 1, S("ES01")) && fLinea(S("00002"), 2, S("ES03"), S("ES020000000002")) &&
                fLinea(S("00002"), 3, S("ES09"), S("ES990000000099")) && fLinea(S("00002"), 4, S("ES02")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Codigo_Oficial = 'ES010000000001' WHERE Id = '1'")));
        frmConsAyuPAC* w = fAbreConsulta();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Consultas Ayudas a la PAC"));
        QCOMPARE(w->xpMenuSupKlimo1->fNumBotones(), 6);
        QCOMPARE(w->lLista->topLevelItemCount(), 2);
        const QTreeWidgetItem* enviada = w->fItem(S("00001"));
        QCOMPARE(QStringList({enviada->text(1), enviada->text(2), enviada->text(3), enviada->text(4)}),
                 (QStringList{S("02/04/2010"), S("08:15"), S("012345678Z"), S("COOPERATIVA DEL VALLE")}));
        QCOMPARE(w->fItem(S("00002"))->text(1), QString());
        // no inscription clicked: the import asks for one
        QCOMPARE(fPulsa(w, kImportar, -1), QStringList{S("Debe elegir una inscripcion")});
        QVERIFY(fElige(w, S("00002")));
        QCOMPARE(w->lblTotal->text(), S("Total 4"));
        QVERIFY(w->elGrid->isColumnHidden(0));
        QStringList grupos;
        const QAbstractItemModel* m = w->elGrid->model();
        for (int i = 0; i < m->rowCount(); ++i) grupos << m->index(i, 0).data().toString();
        QCOMPARE(grupos, (QStringList{S("Explotación: DOS"), S("Explotación: ES990000000099"), S("Explotación: UNO")}));
        QCOMPARE(m->rowCount(m->index(0, 0)), 1);
        QCOMPARE(m->rowCount(m->index(2, 0)), 2);
        // lines that cannot be read: the error is told, no empty inscription shown
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE LineAyuPAC RENAME TO LineAyuPACAparte")));
        m_e.guion->pLimpia();
        m_e.guion->pEncola(Boton::Aceptar);
        QVERIFY(fElige(w, S("00001")));
        QVERIFY(gConTablas().fEjecuta(S("ALTER TABLE LineAyuPACAparte RENAME TO LineAyuPAC")));
        QCOMPARE(m_e.guion->dialogos().size(), 1);
        QCOMPARE(m_e.guion->dialogos()[0].titulo, S("ERROR"));
        QCOMPARE(w->lblTotal->text(), QString());
        QCOMPARE(w->elGrid->fModelo()->fNumFilas(), 0);
    }

    // The administration's workbook of "00001" with three lines: its cells against the
    // reference, the inscription sent at the test's moment; a second time refused with that
    // date; an unwritable BDatos: the error with the path, 'N' kept.
    void ficheroAdministracion() {
        QVERIFY(fCabecera(S("00001")) && fCabecera(S("00002")));
        QVERIFY(fLinea(S("00001"), 2, S("ES02")) && fLinea(S("00001"), 1, S("ES01")) &&
                fLinea(S("00001"), 3, S("ES03"), S("ES020000000002")) && fLinea(S("00002"), 1, S("ES09")));
        frmConsAyuPAC* w = fAbreConsulta();
        QVERIFY(w);
        QVERIFY(fElige(w, S("00001")));
        const QString ruta = fRutaFicheroAdministracion();
        QCOMPARE(fPulsa(w, kFichero, Boton::No),
                 QStringList{S("Está seguro de crear el fichero de Administración con la inscripción 00001 (S/N)?")});
        QVERIFY(!QFile::exists(ruta));
        QCOMPARE(fPulsa(w, kFichero),
                 (QStringList{S("Está seguro de crear el fichero de Administración con la inscripción 00001 (S/N)?"),
                              S("PROCESO FINALIZADO CORRECTAMENTE\nEl fichero generado es ") + ruta}));
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        const QStringList volcado = fVolcadoCeldas(ruta);
        QCOMPARE(volcado, fReferenciaPrueba(S("subsidies/referencias/fichero_administracion.txt"),
                                            volcado.join(S("\n")) + S("\n"), m_motor == MotorBD::SQLite)
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        QCOMPARE(fFilas(S("SELECT Fecha, Hora, Enviado FROM CabeAyuPAC WHERE NumReg = '00001'")),
                 (QVector<QStringList>{{S("15/04/2010"), S("09:30"), S("S")}}));
        QCOMPARE(fPulsa(w, kFichero)[1], S("La inscripcion 00001 ya ha sido enviada con fecha 15/04/2010"));
        // BDatos cannot be written (a file stands in its place): the error with the path, the
        // other inscription still pending
        const QString carpeta = QFileInfo(ruta).absolutePath();
        QVERIFY(QDir(carpeta).removeRecursively());
        {
            QFile f(carpeta);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(fElige(w, S("00002")));
        const QStringList textos = fPulsa(w, kFichero);
        QVERIFY(QFile::remove(carpeta));
        QCOMPARE(textos.value(1), S("Ocurrió un error al abrir el Fichero ") + ruta);
        QCOMPARE(m_e.guion->dialogos().value(1).titulo, S("ERROR"));
        QCOMPARE(fFilas(S("SELECT Enviado FROM CabeAyuPAC WHERE NumReg = '00002'")), QVector<QStringList>{{S("N")}});
        QCOMPARE(m_e.presentacion->informes.size(), 1);
    }

    // The print of an inscription against its reference, page by page.
    void imprime() {
        QVERIFY(fCabecera(S("00001")));
        for (int i = 1; i <= 3; ++i) QVERIFY(fLinea(S("00001"), i, S("ES0%1").arg(i)));
        frmConsAyuPAC* w = fAbreConsulta();
        QVERIFY(w);
        QCOMPARE(fPulsa(w, kImprimir, -1), QStringList());
        QCOMPARE(m_e.presentacion->informes.size(), 0);
        QVERIFY(fElige(w, S("00001")));
        QCOMPARE(fPulsa(w, kImprimir, -1), QStringList());
        QCOMPARE(m_e.presentacion->informes.size(), 1);
        int paginas = 0;
        const QString texto = m_e.presentacion->fTexto(0, m_e.salida.path(), &paginas);
        QString error;
        QVERIFY2(fComparaPaginas(fRutaPrueba(S("subsidies/referencias/LPliego.txt")), texto, 1, error),
                 qPrintable(error));
    }

    // Removing Orden 3 of five leaves 1, 2, 4, 5; deleting the inscription takes header and lines.
    void quitaYBorra() {
        QVERIFY(fCabecera(S("00001")) && fCabecera(S("00002")));
        for (int i = 1; i <= 5; ++i) QVERIFY(fLinea(S("00001"), i, S("ES0%1").arg(i)));
        QVERIFY(fLinea(S("00002"), 1, S("ES09")));
        frmConsAyuPAC* w = fAbreConsulta();
        QVERIFY(w);
        QVERIFY(fElige(w, S("00001")));
        int fila = -1;
        for (int i = 0; i < w->mLineas.size(); ++i)
            if (w->mLineas[i].codigo == QLatin1String("ES03")) fila = i;
        w->elGrid->pSeleccionaFila(fila);
        QCOMPARE(fPulsa(w, kQuitar),
                 (QStringList{S("¿Está seguro de quitar el Código ES03"), S("Proceso finalizado correctamente")}));
        QCOMPARE(fFilas(S("SELECT Orden FROM LineAyuPAC WHERE NumReg = '00001' ORDER BY Orden")),
                 (QVector<QStringList>{{S("1")}, {S("2")}, {S("4")}, {S("5")}}));
        QCOMPARE(w->lblTotal->text(), S("Total 4"));
        QCOMPARE(fPulsa(w, kBorrar),
                 (QStringList{S("¿Está seguro en borrar la Inscpción 00001"), S("Proceso finalizado correctamente")}));
        QCOMPARE(fFilas(S("SELECT NumReg FROM CabeAyuPAC")), QVector<QStringList>{{S("00002")}});
        QCOMPARE(fFilas(S("SELECT NumReg FROM LineAyuPAC")), QVector<QStringList>{{S("00002")}});
        QCOMPARE(w->lLista->topLevelItemCount(), 1);
        QVERIFY(w->mNumero.isEmpty());
    }

    // ---- the import ----

    // Three source lines into a target whose highest Orden is 7: 8, 9, 10 in the source's order;
    // a tag the target holds is skipped; the target's header untouched; into an empty target
    // from 1; an older installation's .mdb read through the stand-in reader as the .db.
    void importa() {
        QVERIFY(fCabecera(S("00001")) && fCabecera(S("00003")));
        QVERIFY(fLinea(S("00001"), 5, S("ES05")) && fLinea(S("00001"), 7, S("ES07")));
        const QString db = fOrigen(S("a"), S("Tablas.db"), true,
                                   {{"00004", "3", "EX03"}, {"00004", "1", "EX01"}, {"00009", "1", "ZZ01"},
                                    {"00004", "2", "EX02"}, {"00004", "4", "ES05"}});
        QVERIFY(!db.isEmpty());
        const QStringList cabeceras = fFilas(S("SELECT * FROM CabeAyuPAC ORDER BY NumReg")).value(0);
        frmConsAyuPAC* w = fAbreConsulta();
        QVERIFY(w);
        QVERIFY(fElige(w, S("00001")));
        QStringList numeros;
        QCOMPARE(fImporta(w, db, true, &numeros), QStringList{S("PROCESO FINALIZADO")});
        QCOMPARE(numeros, (QStringList{S("00004"), S("00009")}));
        QCOMPARE(fFilas(S("SELECT Orden, Codigo, CodRega, NIF, FechaBaja, NumCerti FROM LineAyuPAC WHERE NumReg = "
                          "'00001' ORDER BY Orden")),
                 (QVector<QStringList>{{S("5"), S("ES05"), S("ES010000000001"), S("012345678Z"), S("05/03/2010"), S("00007")},
                                       {S("7"), S("ES07"), S("ES010000000001"), S("012345678Z"), S("05/03/2010"), S("00007")},
                                       {S("8"), S("EX01"), S("ES990000000099"), S("B99999999"), S("20/03/2010"), S("00003")},
                                       {S("9"), S("EX02"), S("ES990000000099"), S("B99999999"), S("20/03/2010"), S("00003")},
                                       {S("10"), S("EX03"), S("ES990000000099"), S("B99999999"), S("20/03/2010"), S("00003")}}));
        QCOMPARE(fFilas(S("SELECT * FROM CabeAyuPAC ORDER BY NumReg")).value(0), cabeceras);
        QCOMPARE(w->lblTotal->text(), S("Total 5"));
        // the .mdb of an older installation, through the reader that stands in for the library
        const QString mdb = QDir(QFileInfo(db).absolutePath() + S("/../b")).absolutePath() + S("/TABLAS.MDB");
        QDir().mkpath(QFileInfo(mdb).absolutePath());
        QVERIFY(QFile::copy(db, mdb));
        pPonLectorAyudas([db](const QString& ruta, QString&) -> std::unique_ptr<clsOrigenTablas> {
            if (!ruta.endsWith(S("TABLAS.MDB"))) return nullptr;
            auto o = std::make_unique<clsOrigenPrueba>();
            if (!o->fLeeFichero(db)) return nullptr;
            return o;
        });
        QVERIFY(fElige(w, S("00003")));
        QCOMPARE(fImporta(w, mdb, true), QStringList{S("PROCESO FINALIZADO")});
        QCOMPARE(fFilas(S("SELECT Orden, Codigo FROM LineAyuPAC WHERE NumReg = '00003' ORDER BY Orden")),
                 (QVector<QStringList>{{S("1"), S("EX01")}, {S("2"), S("EX02")}, {S("3"), S("EX03")}, {S("4"), S("ES05")}}));
    }

    // "..." asks for the file and loads its inscription numbers; a cancelled dialog changes
    // nothing.
    void importaEligeFichero() {
        const QString db = fOrigen(S("e"), S("Tablas.db"), true, {{"00006", "1", "EX01"}, {"00002", "1", "EX02"}});
        frmImporPliegos d;
        d.mNumInsc = S("00001");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.CampoTExto->text(), S("Tablas.mdb"));
        const auto responde = [&](bool acepta) {
            QTimer::singleShot(0, [&, acepta] {
                QTest::qWait(30);
                for (QWidget* v : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<QFileDialog*>(v); f && f->isVisible()) {
                        if (!acepta) return f->reject();
                        auto* nombre = f->findChild<QLineEdit*>(S("fileNameEdit"));
                        if (!nombre) return f->reject();
                        nombre->setFocus(Qt::OtherFocusReason);
                        QTest::keyClicks(nombre, db);
                        QTest::keyClick(nombre, Qt::Key_Return);
                    }
            });
        };
        m_e.guion->pLimpia();
        responde(true);
        QTest::mouseClick(d.cmdFichero, Qt::LeftButton);
        QCOMPARE(d.CampoTExto->text(), db);
        QCOMPARE(d.cmbNumReg->count(), 2);
        QCOMPARE(d.cmbNumReg->currentText(), S("00002"));
        QCOMPARE(d.lblCarpeta->text(), QFileInfo(db).absolutePath());
        responde(false);
        QTest::mouseClick(d.cmdFichero, Qt::LeftButton);
        QCOMPARE(d.CampoTExto->text(), db);
        QCOMPARE(d.cmbNumReg->count(), 2);
        QVERIFY(m_e.guion->textos().isEmpty());
        // nothing chosen to import: the import does nothing
        d.cmbNumReg->clear();
        QTest::mouseClick(d.CmdImportar, Qt::LeftButton);
        QVERIFY(d.isVisible());
        QCOMPARE(fCuentaFilas(gConTablas(), S("LineAyuPAC")), 0);
    }

    // A file of another name, a text file named Tablas.mdb, an empty Tablas.db, a Tablas.db
    // without LineAyuPAC: refused, nothing loaded or written; a line whose tag our column cannot
    // hold: the import refused before anything is written.
    void importaRechazos_data() {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("clase");  // 0 another name, 1 text, 2 empty, 3 no table
        QTest::newRow("otro nombre") << S("r0") << S("Otras.db") << 0;
        QTest::newRow("texto") << S("r1") << S("Tablas.mdb") << 1;
        QTest::newRow("vacio") << S("r2") << S("Tablas.db") << 2;
        QTest::newRow("sin tabla") << S("r3") << S("Tablas.db") << 3;
        QTest::newRow("crotal largo") << S("r4") << S("tablas.DB") << 4;
    }
    void importaRechazos() {
        QFETCH(QString, carpeta);
        QFETCH(QString, nombre);
        QFETCH(int, clase);
        QVERIFY(fCabecera(S("00001")));
        QString ruta;
        if (clase == 0 || clase == 3 || clase == 4) {
            ruta = fOrigen(carpeta, nombre, clase != 3, {{"00004", "1", "EX01"}, {"00004", "2", "ES0123456789012"}});
        } else {
            QDir().mkpath(QDir(m_e.salida.path()).filePath(carpeta));
            ruta = QDir(QDir(m_e.salida.path()).filePath(carpeta)).filePath(nombre);
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (clase == 1) f.write("no es una base de datos\n");
        }
        const QStringList antes = fVolcadoAyudas();
        frmConsAyuPAC* w = fAbreConsulta();
        QVERIFY(w);
        QVERIFY(fElige(w, S("00001")));
        QStringList numeros;
        const QStringList textos = fImporta(w, ruta, true, &numeros);
        QCOMPARE(textos.value(0), clase == 0 ? S("DEBE ELEJIR TABLAS.MDB") : S("Ocurrió un error al abrir el Fichero ") + ruta);
        QCOMPARE(numeros, clase == 4 ? QStringList{S("00004")} : QStringList());
        QCOMPARE(fVolcadoAyudas(), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--genera") || a.value(1) == QLatin1String("--carrera")) return fGenerador(a);
    return fEjecutaEnMotores<tst_ayudaspliego>(argc, argv);
}

#include "tst_ayudaspliego.moc"
