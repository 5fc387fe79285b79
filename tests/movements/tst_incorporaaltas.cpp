// The incorporation of provisional entries on both back-ends: the window of command 1078
// driven offscreen with scripted messages (the pending list, the sex check at loading, the
// cancelling of an animal, a guide of three with its listing table, the farm's totals counted
// again), all or nothing when the third history line fails, and a process killed in the middle
// of a 1,000-animal guide.
//
// The program re-invokes itself as the incorporating process:
// tst_incorporaaltas --incorporador <folder> <guide>.

#include <QProgressBar>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFilasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "UsuarioPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "movements/entradas/IncorporaAltas.h"
#include "movements/entradas/ui/AActComp.h"
#include "movements/entradas/ui/VentanasEntradas.h"
#include "platform/UnidadTrabajo.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

// A provisional animal of farm 01 under the guide.
bool fProvisional(const QString& codigo, const QString& guia, const QString& sexo = S("M"),
                  const QString& lote = QString(), const QDate& fechaLote = QDate()) {
    return gConFiches().fEjecuta(
        S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, FechaNac, Raza, NumLote, FechaLote, GuiaAlta, FechaAlt, "
          "CausaAlt, Procedencia, Observa, Provisional, PesoCompra, TotalPeso) "
          "VALUES (?, ?, '01', ?, ?, '01', ?, ?, ?, ?, 'C1', 'P1', 'compra', 'P', 250, 750)"),
        {codigo, codigo.right(4), sexo, QDate(2023, 6, 1), lote, fechaLote.isValid() ? QVariant(fechaLote) : QVariant(),
         guia, QDate(2024, 3, 5)});
}

// What an incorporation writes, in every file, as sorted texts.
QStringList fVolcado() {
    QStringList r;
    auto vuelca = [&](clsConexionBD& con, const char* sql) {
        for (const QStringList& f : fFilasTexto(con, S(sql))) r << f.join(S("|"));
    };
    vuelca(gConFiches(), "SELECT Codigo, Provisional, NumHojCens, NumLote, FechaLote, FechaAlt FROM Ganado ORDER BY Codigo");
    vuelca(gConFiches(), "SELECT COUNT(*) FROM HistGana");
    vuelca(gConFiches(), "SELECT COUNT(*) FROM Corrales");
    vuelca(gConTablas(), "SELECT Explotacion, UltHoja, NumLinea, NumOrden FROM ContadorHojas ORDER BY Explotacion");
    vuelca(gConEmpresas(), "SELECT Id, TotalMachos, TotalHembras FROM Explotaciones ORDER BY Id");
    return r;
}

// Every row of the tables an incorporation writes, each value with its type (the embedded
// back-end gives a value's storage class), sorted, today's date as HOY.
QString fFilasEscritas() {
    QStringList r;
    auto vuelca = [&](clsConexionBD& con, const char* tabla) {
        QSqlQuery q(con.fBaseQt());
        q.exec(con.fCalifica(S("SELECT * FROM ") + S(tabla)));
        QStringList filas;
        while (q.next()) {
            QStringList celdas;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                celdas << (v.isNull() ? S("<null>") : S(v.typeName()) + S(":") + v.toString());
            }
            filas << S(tabla) + S(":") + celdas.join(S("|"));
        }
        filas.sort();
        r << filas;
    };
    for (const char* t : {"Ganado", "HistGana", "Corrales"}) vuelca(gConFiches(), t);
    vuelca(gConTablas(), "ContadorHojas");
    vuelca(gConEmpresas(), "Explotaciones");
    const QString hoy = QDate::currentDate().toString(Qt::ISODate);
    return r.join(QLatin1Char('\n')).replace(hoy, S("HOY")) + QLatin1Char('\n');
}

// The incorporating process: loads the guide and incorporates it, stopping after its 500th
// animal until it is killed.
int fIncorporador(const QStringList& a) {
    clsMensajesSilencio silencio;
    pInstalaMensajes(&silencio);
    if (!fAbreSesionHijo(a.value(2), S("01"))) return 2;
    tGuiaProvisional c;
    QVector<tAnimalProvisional> animales;
    if (!fLeeGuiaProvisional(a.value(3), c, animales)) return 3;
    QTextStream salida(stdout);
    clsAvisos avisos;
    pIncorporaProvisionales(c, animales, avisos, [&](int hechos) {
        if (hechos == 500) {
            salida << "animal 500\n";
            salida.flush();
            QThread::msleep(60000);
        }
    });
    return 4;
}

}  // namespace

class tst_incorporaaltas : public QObject {
    Q_OBJECT
public:
    explicit tst_incorporaaltas(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    std::unique_ptr<clsMensajesGuion> m_guion;
    QPointer<AActComp> w;

    AActComp* fAbre() { return fAbreComando<AActComp>(m_anfitrion, 1078); }
    int fCuenta(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
        QVariant r;
        con.fDameValorV(sql, v, r);
        return r.toInt();
    }
    // Chooses the guide in the pending list and leaves the guide field for the entry date.
    void pCargaGuia(const QString& guia) {
        w->pEligeGuia(guia);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), w->Campo[0]);
        w->Campo[1]->setFocus();
        QApplication::processEvents();
    }
    QStringList fPendientes() const {
        QStringList r;
        for (int i = 0; i < w->Pendientes->count(); ++i) r << w->Pendientes->item(i)->text();
        return r;
    }

private slots:
    void initTestCase() {
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        clsConexionBD& e = gConEmpresas();
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2')"));
        QVERIFY(fAnadeExplotacion(e, 1, S("GRANJA UNO")));
        QVERIFY(fAnadeExplotacion(e, 2, S("GRANJA DOS")));
        clsConexionBD& t = gConTablas();
        t.fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion = '01'"));
        QVERIFY(t.fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, "
                             "NumMachos, NumHembras) VALUES ('01', '2024', 1, 0, 0, 0, 0, 0)")));
        for (const char* sql : {"DELETE FROM Procedencias", "DELETE FROM Causas",
                                "INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'Mercado')",
                                "INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Compra')",
                                "INSERT INTO Causas (Codigo, Nombre) VALUES ('C2', 'Recria')"})
            QVERIFY2(t.fEjecuta(S(sql)), sql);
        gConfiguracion().NombreExplotacion = S("GRANJA UNO");
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasEntradas();
        m_guion = std::make_unique<clsMensajesGuion>();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* v : QApplication::topLevelWidgets()) v->close();
        m_guion.reset();
        pCierraSesionPrueba();
        m_granja.reset();
    }
    void init() {
        QVERIFY(m_granja->fVacia());
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 0, TotalHembras = 0, TipoLibro = ''")));
        m_guion->pLimpia();
    }
    void cleanup() {
        pQuitaRechazo(gConFiches(), S("HistGana"));
        if (w) w->close();
        QTRY_VERIFY(!w);
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v->isVisible()) v->close();
        QCOMPARE(m_guion->pendientes(), 0);
    }

    void sinPendientes() {
        w = fAbre();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Actuliazción de Compras/entradas...."));
        QVERIFY(!w->Pendientes->isEnabled());
        QCOMPARE(w->Pendientes->count(), 0);
        QVERIFY(!w->lblPendientes->isEnabled());
        QVERIFY(w->lblPendientes->styleSheet().contains(S("yellow")));
        // with one, the list is enabled and the label red
        QVERIFY(fProvisional(S("ES0000000001"), S("G1")));
        w->pEligeGuia(QString());
        QVERIFY(w->Pendientes->isEnabled());
        QVERIFY(w->lblPendientes->styleSheet().contains(S("red")));
        QCOMPARE(fPendientes(), QStringList{S("G1")});
    }

    // A female on a farm whose book is for males only: refused at loading, nothing written.
    void sexoRefusado() {
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'M' WHERE Id = '1'")));
        QVERIFY(fProvisional(S("ES0000000002"), S("G2"), S("H")));
        const QStringList antes = fVolcado();
        w = fAbre();
        QVERIFY(w);
        m_guion->pEncola(Boton::Aceptar);
        pCargaGuia(S("G2"));
        QCOMPARE(m_guion->dialogos().size(), 1);
        const QString cr = S("\r");
        QCOMPARE(m_guion->dialogos().at(0).mensaje,
                 S("Esta explotación está diseñada solo para Machos") + cr +
                     S("Cambie el Sexo del Animal o Introduzca otro Crotal.") + cr + S("El Crotal Nº..: ES0000000002") +
                     cr + S("Sexo..........: HEMBRA") + cr + S("No corresponde con el la apertura del libro") + cr +
                     S("Corriga en el Maestro el sexo del animal."));
        QCOMPARE(m_guion->dialogos().at(0).titulo, S("ATENCIÓN"));
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 0);
        QCOMPARE(w->Campo[0]->text(), QString());
        QCOMPARE(w->LabelTotal->text(), S("0"));
        // the guide field waits, disabled, for a guide chosen again from the list, which has the focus
        QVERIFY(!w->Campo[0]->isEnabled());
        QVERIFY(w->Pendientes->isEnabled());
        QCOMPARE(fVolcado(), antes);
    }

    void anulaUnico() {
        QVERIFY(fProvisional(S("ES0000000003"), S("G3")));
        QVERIFY(fProvisional(S("ES0000000004"), S("G4")));
        w = fAbre();
        QVERIFY(w);
        QCOMPARE(fPendientes(), (QStringList{S("G3"), S("G4")}));
        pCargaGuia(S("G3"));
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 1);
        QVERIFY(w->cmdAnula->isEnabled());
        QCOMPARE(w->LabelMachos->text(), S("1"));
        QCOMPARE(w->CampoLabel2->text(), S("COMPRA"));
        // the name has its room in the header
        QVERIFY(w->CampoLabel2->width() >= w->CampoLabel2->fontMetrics().horizontalAdvance(S("COMPRA")));
        m_guion->pEncola(Boton::Si);
        w->cmdAnula->click();
        QCOMPARE(m_guion->dialogos().at(0).mensaje, S("Desea realmente anular codigo ES0000000003"));
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000003'")), 0);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado")), 1);
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 0);
        QVERIFY(!w->cmdAnula->isEnabled());
        QCOMPARE(fPendientes(), QStringList{S("G4")});
    }

    // Three animals (one without a pen, which keeps its pen date); the entry date left empty
    // becomes today; the listing table holds two rows.
    void incorporaTres() {
        QVERIFY(fProvisional(S("ES0000000011"), S("G5"), S("M"), S("L1")));
        QVERIFY(fProvisional(S("ES0000000012"), S("G5"), S("H"), QString(), QDate(2024, 1, 2)));
        QVERIFY(fProvisional(S("ES0000000013"), S("G5"), S("M"), S("L2")));
        w = fAbre();
        QVERIFY(w);
        pCargaGuia(S("G5"));
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 3);
        QCOMPARE(w->Grid->fModelo()->fTexto(1, 2), S("HEMBRA"));
        QCOMPARE(w->LabelTotal->text(), S("3"));
        QVERIFY(!w->Campo[0]->isEnabled());
        w->Campo[1]->clear();
        m_guion->pEncolaVarias(3, Boton::Si);
        m_guion->pEncola(Boton::Aceptar);  // no report viewer in this test program
        w->LPBoton(2);
        QVERIFY(m_guion->dialogos().size() >= 3);
        QCOMPARE(m_guion->dialogos().at(0).mensaje, S("Va a incorporal en el Histórico 3 Animales"));
        QCOMPARE(m_guion->dialogos().at(1).mensaje, S("Está Seguro de la Incorporación"));
        QCOMPARE(m_guion->dialogos().at(2).mensaje, S("¿Desea ver listado de altas?"));
        clsConexionBD& f = gConFiches();
        const QDate hoy = QDate::currentDate();
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE Provisional = 'A' AND FechaAlt = ?"), {hoy}), 3);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM HistGana WHERE Alta_Baja = 'A' AND GuiaAlta = 'G5' AND "
                              "FechaAlta = ? AND TotalPeso = 750"),
                         {hoy}),
                 3);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE NumHojCens = 1")), 3);
        // pens: two periods from the entry date; the animal without a pen keeps its pen date
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Corrales")), 2);
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Corrales WHERE Codigo = 'ES0000000012'")), 0);
        QCOMPARE(fFilasTexto(f, S("SELECT FechaLote FROM Ganado WHERE Codigo = 'ES0000000012'")),
                 QVector<QStringList>{{S("02/01/2024")}});
        QCOMPARE(fCuenta(f, S("SELECT COUNT(*) FROM Ganado WHERE FechaLote = ?"), {hoy}), 2);
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '1'")), 2);
        QCOMPARE(fCuenta(gConEmpresas(), S("SELECT TotalHembras FROM Explotaciones WHERE Id = '1'")), 1);
        // the listing's table: two animals a row, the second row with no second animal
        QCOMPARE(fFilasTexto(gConFiches2(), S("SELECT Codigo1, Sexo1, Codigo2, Sexo2 FROM LinGanTemp1 ORDER BY Codigo1")),
                 (QVector<QStringList>{{S("ES0000000011"), S("M"), S("ES0000000012"), S("H")},
                                       {S("ES0000000013"), S("M"), QString(), QString()}}));
        // the window is empty again and the guide no longer pending
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 0);
        QVERIFY(w->Campo[0]->isEnabled());
        QVERIFY(w->fIncorporado());
        QCOMPARE(fPendientes(), QStringList());
    }

    // Animals that have pen periods in the file already (one closed, one still open, one of
    // another farm of the file) and a new one: the periods end as for one animal at a time.
    void periodosAnteriores() {
        clsConexionBD& f = gConFiches();
        for (const char* c : {"ES0000000021", "ES0000000022", "ES0000000023", "ES0000000024"})
            QVERIFY(fProvisional(S(c), S("G7"), S("M"), S("L1")));
        QVERIFY(f.fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES "
                             "('L9', 'ES0000000021', ?, ?, '01'), ('L8', 'es0000000022', ?, NULL, '01'), "
                             "('L7', 'ES0000000023', ?, NULL, '02')"),
                           {QDate(2023, 1, 1), QDate(2023, 6, 1), QDate(2023, 2, 1), QDate(2023, 3, 1)}));
        tGuiaProvisional c;
        QVector<tAnimalProvisional> animales;
        clsAvisos avisos;
        QVERIFY(fLeeGuiaProvisional(S("G7"), c, animales));
        QCOMPARE(animales.size(), 4);
        QVERIFY(pIncorporaProvisionales(c, animales, avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fFilasTexto(f, S("SELECT Codigo, Lote, FecAlta, FecBaja, IdExp FROM Corrales "
                                  "WHERE UPPER(Codigo) LIKE 'ES000000002%' ORDER BY Codigo, FecAlta")),
                 (QVector<QStringList>{{S("ES0000000021"), S("L9"), S("01/01/2023"), S("01/06/2023"), S("01")},
                                       {S("ES0000000021"), S("L1"), S("05/03/2024"), QString(), S("01")},
                                       {S("es0000000022"), S("L8"), S("01/02/2023"), S("05/03/2024"), S("01")},
                                       {S("ES0000000022"), S("L1"), S("05/03/2024"), QString(), S("01")},
                                       {S("ES0000000023"), S("L7"), S("01/03/2023"), QString(), S("02")},
                                       {S("ES0000000023"), S("L1"), S("05/03/2024"), QString(), S("01")},
                                       {S("ES0000000024"), S("L1"), S("05/03/2024"), QString(), S("01")}}));
    }

    // The farm's totals are its census counted again, not the stored ones moved by the guide:
    // stored totals that no longer match, definitive animals beside the guide, a provisional one
    // of another guide and an animal of another farm in the same file; the other farm's totals
    // stay as they were.
    void totalesRecontados() {
        clsConexionBD& f = gConFiches();
        for (const char* c : {"ES0000000061", "ES0000000062", "ES0000000063"}) QVERIFY(fProvisional(S(c), S("G10")));
        QVERIFY(fProvisional(S("ES0000000064"), S("G10"), S("H")));
        QVERIFY(fProvisional(S("ES0000000071"), S("G11")));
        QVERIFY(fProvisional(S("ES0000000072"), S("G12"), S("H")));
        QVERIFY(fProvisional(S("ES0000000073"), S("G12"), S("H")));
        QVERIFY(fProvisional(S("ES0000000081"), S("G13")));
        QVERIFY(f.fEjecuta(S("UPDATE Ganado SET Provisional = 'A' WHERE GuiaAlta IN ('G12', 'G13')")));
        QVERIFY(f.fEjecuta(S("UPDATE Ganado SET IdExp = '02' WHERE Codigo = 'ES0000000081'")));
        clsConexionBD& e = gConEmpresas();
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 77, TotalHembras = 66 WHERE Id = '1'")));
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET TotalMachos = 5, TotalHembras = 6 WHERE Id = '2'")));
        tGuiaProvisional c;
        QVector<tAnimalProvisional> animales;
        clsAvisos avisos;
        QVERIFY(fLeeGuiaProvisional(S("G10"), c, animales));
        QCOMPARE(animales.size(), 4);
        QVERIFY(pIncorporaProvisionales(c, animales, avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(fFilasTexto(e, S("SELECT Id, TotalMachos, TotalHembras FROM Explotaciones WHERE Id IN ('1', '2') ORDER BY Id")),
                 (QVector<QStringList>{{S("1"), S("3"), S("3")}, {S("2"), S("5"), S("6")}}));
    }

    // A guide of every kind of animal (a new pen, no pen, a pen period already in the file, no
    // birth date, texts beyond plain letters, numbers with decimals, a full sheet on the way)
    // writes the rows it always wrote, to the value and its type.
    void filasEscritas() {
        clsConexionBD& f = gConFiches();
        QVERIFY(f.fEjecuta(S("DELETE FROM Corrales")));  // (the periods of the tests before)
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 3, NumLinea = 18, NumOrden = 57")));
        QVERIFY(fProvisional(S("ES0000000041"), S("G8"), S("M"), S("L1")));
        QVERIFY(fProvisional(S("ES0000000042"), S("G8"), S("H"), QString(), QDate(2024, 1, 2)));
        QVERIFY(fProvisional(S("ES0000000043"), S("G8"), S("M"), S("L2")));
        QVERIFY(fProvisional(S("ES0000000044"), S("G8"), S("H"), S("L1")));
        QVERIFY(fProvisional(S("ES0000000045"), S("G8"), S("M"), S("L3")));
        QVERIFY(f.fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES ('L9', 'ES0000000043', ?, NULL, '01')"),
                           {QDate(2023, 9, 1)}));
        QVERIFY(f.fEjecuta(S("UPDATE Ganado SET ClavControl = 'CÑ7', CodMadre = 'ESMADRÉ01', PesoCompra = 250.5, "
                             "PrecioCompra = 2.35, TotalImpor = 587.18, Observa = 'compra señalada' WHERE Codigo = 'ES0000000041'")));
        QVERIFY(f.fEjecuta(S("UPDATE Ganado SET FechaNac = NULL, ExplotaOrigen = 'ES40001', Transporte = 12.5 "
                             "WHERE Codigo = 'ES0000000044'")));
        tGuiaProvisional c;
        QVector<tAnimalProvisional> animales;
        clsAvisos avisos;
        QVERIFY(fLeeGuiaProvisional(S("G8"), c, animales));
        QCOMPARE(animales.size(), 5);
        c.Observa = S("compra señalada ñ");
        animales[4].Raza = S("02");  // a change made in the grid
        QVERIFY(pIncorporaProvisionales(c, animales, avisos));
        QVERIFY(avisos.fVacio());
        const QString diferencia = fDiferenciaFilasGuardadas(
            fFilasEscritas(),
            S("movements/incorpora/filas-%1.txt").arg(m_motor == MotorBD::SQLite ? S("sqlite") : S("servidor")));
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    }

    // The pending guide chosen by a click, by the arrow keys and Enter, or typed; the header
    // changed by typing and Tab; the incorporation by the button or by the key past the last
    // field.
    void incorporacionComoUsuario_data() {
        QTest::addColumn<QString>("eleccion");
        QTest::newRow("clic") << S("clic");
        QTest::newRow("teclas") << S("teclas");
        QTest::newRow("tecleada") << S("tecleada");
    }
    void incorporacionComoUsuario() {
        QFETCH(QString, eleccion);
        QVERIFY(fProvisional(S("ES0000000041"), S("G8")));
        QVERIFY(fProvisional(S("ES0000000051"), S("G9"), S("M"), S("L1")));
        QVERIFY(fProvisional(S("ES0000000052"), S("G9"), S("H"), S("L1")));
        w = fAbre();
        QVERIFY(w);
        auto foco = [&](int campo) { return usuario::fFoco() == w->Campo[campo]; };
        QTRY_VERIFY(foco(0));
        QCOMPARE(fPendientes(), (QStringList{S("G8"), S("G9")}));
        const bool teclas = eleccion == QLatin1String("teclas");
        if (eleccion == QLatin1String("clic")) {
            QVERIFY(usuario::fClicEn(w->Pendientes, w->Pendientes->model()->index(1, 0)));
        } else if (teclas) {
            // Shift+Tab back to the list
            for (int i = 0; i < 12 && usuario::fFoco() != w->Pendientes; ++i) usuario::pTecla(Qt::Key_Backtab);
            QCOMPARE(usuario::fFoco(), w->Pendientes);
            usuario::pTecla(Qt::Key_Home);
            usuario::pTecla(Qt::Key_Down);
            usuario::pTecla(Qt::Key_Return);
        } else {
            usuario::pTeclea(S("G9"));
        }
        QTRY_VERIFY(foco(0));
        QCOMPARE(w->Campo[0]->text(), S("G9"));
        usuario::pTecla(Qt::Key_Tab);
        QVERIFY(foco(1));
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 2);
        QCOMPARE(w->LabelTotal->text(), S("2"));
        QVERIFY(!w->Campo[0]->isEnabled());
        QVERIFY(m_guion->dialogos().isEmpty());
        for (const char* texto : {"06/03/2024", "C2", ""}) {
            usuario::pTeclea(S(texto));
            usuario::pTecla(Qt::Key_Tab);
        }
        QVERIFY(foco(4));
        QCOMPARE(w->CampoLabel2->text(), S("RECRIA"));
        usuario::pTeclea(S(" revisada"));
        m_guion->pEncolaVarias(teclas ? 3 : 2, Boton::Si);  // with the keys, "¿Conforme ...?" first
        m_guion->pEncola(Boton::No);                        // no listing
        // behind the question of the listing, the bar shows the incorporation's end
        QString barra;
        m_guion->pAlMostrar = [&](const clsDialogo& d) {
            if (d.mensaje == S("¿Desea ver listado de altas?"))
                barra = S("%1 de %2").arg(w->Progreso->value()).arg(w->Progreso->maximum());
        };
        if (teclas) {
            usuario::clsTeclaFinal f4;
            usuario::pTecla(Qt::Key_Tab);
        } else {
            usuario::pClic(w->Boton[2]);
        }
        m_guion->pAlMostrar = nullptr;
        QCOMPARE(barra, S("2 de 2"));
        QVERIFY(w->fIncorporado());
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE GuiaAlta = 'G9' AND Provisional = 'A' AND "
                                         "FechaAlt = ? AND CausaAlt = 'C2' AND Observa = 'compra revisada'"),
                         {QDate(2024, 3, 6)}),
                 2);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM HistGana WHERE GuiaAlta = 'G9' AND CausaAlta = 'C2'")), 2);
        QCOMPARE(fPendientes(), QStringList{S("G8")});
    }

    void causaVacia() {
        QVERIFY(fProvisional(S("ES0000000021"), S("G6")));
        w = fAbre();
        QVERIFY(w);
        pCargaGuia(S("G6"));
        w->Campo[2]->clear();
        m_guion->pEncola(Boton::Aceptar);
        w->LPBoton(2);
        QCOMPARE(m_guion->dialogos().size(), 1);
        QCOMPARE(m_guion->dialogos().at(0).mensaje, S("Este campo no Puede ser vacío"));
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE Provisional = 'P'")), 1);
    }

    // The third history line refused: the three stay provisional, nothing else written.
    void terceraLineaFallida() {
        for (const char* c : {"ES0000000031", "ES0000000032", "ES0000000033"})
            QVERIFY(fProvisional(S(c), S("G7"), S("M"), S("L1")));
        const QStringList antes = fVolcado();
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT"), S("NEW.Codigo = 'ES0000000033'")));
        w = fAbre();
        QVERIFY(w);
        pCargaGuia(S("G7"));
        m_guion->pEncolaVarias(2, Boton::Si);
        m_guion->pRespondeSiempre(Boton::Aceptar);
        w->LPBoton(2);
        pQuitaRechazo(gConFiches(), S("HistGana"));
        QVERIFY(m_guion->dialogos().size() >= 3);  // the writer's message
        QCOMPARE(fVolcado(), antes);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE Provisional = 'P'")), 3);
        // the window keeps the guide for another try
        QCOMPARE(w->Grid->fModelo()->fNumFilas(), 3);
        QVERIFY(!w->fIncorporado());
        m_guion->pLimpia();
        w->close();
    }

    void procesoMuertoNoDejaNada() {
        {
            UnidadTrabajo u(gConFiches());
            for (int i = 0; i < 1000; ++i)
                QVERIFY(fProvisional(S("ESK%1").arg(i, 9, 10, QLatin1Char('0')), S("GK"), i % 3 ? S("M") : S("H"), S("L1")));
            QVERIFY(u.fConfirma());
        }
        const QStringList antes = fVolcado();
        QObject padre;
        auto* p = new QProcess(&padre);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {S("--incorporador"), m_granja->fDatos().fCarpeta(), S("GK")});
        QVERIFY2(fEsperaLinea(p, "animal 500"), "the incorporating process did not reach its 500th animal");
        p->kill();
        p->waitForFinished(10000);
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
        pCierraSesionPrueba();
        QVERIFY(m_granja->fDatos().fAbreSesion(S("01")));
        QCOMPARE(fVolcado(), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--incorporador")) return fIncorporador(a);
    return fEjecutaEnMotores<tst_incorporaaltas>(argc, argv);
}
#include "tst_incorporaaltas.moc"
