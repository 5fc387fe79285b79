// The census animal card on both back-ends, driven offscreen as a user would (command 1075 or
// opened on an animal), with scripted messages: the field checks and their messages, the
// figures it computes, the save of a new animal (provisional or passed to the history), exits
// with a document or by death, the delete with the book wound back and rebuilt, and saves and
// deletes that fail half-way leaving every table as it was.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsMensajesGuion.h"
#include "RutasPrueba.h"
#include "UsuarioPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Idioma.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "herd/FichaGanado.h"
#include "book/LineaHistorico.h"
#include "herd/ui/VentanasRebano.h"
#include "herd/ui/fGanado.h"
#include "maintenance/EnganchesMantenimiento.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include <QCheckBox>
#include "shell/Comandos.h"
#include "platform/TextoFuente.h"

namespace {

QVariant fValor(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) {
    QVariant r;
    con.fDameValorV(sql, v, r);
    return r;
}
int fCuenta(clsConexionBD& con, const QString& sql, const QVariantList& v = {}) { return fValor(con, sql, v).toInt(); }

// The rows of the tables a save or a delete touches, as text, for before/after comparisons.
QString fFoto() {
    QString foto;
    auto tabla = [&](clsConexionBD& con, const char* sql) {
        QVector<QVector<QVariant>> m;
        long n = 0;
        con.fDameMatriz(S(sql), m, n);
        foto += S(sql) + QLatin1Char('\n');
        for (const auto& fila : m) {
            QStringList l;
            for (const QVariant& v : fila) l << v.toString();
            foto += l.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    };
    tabla(gConFiches(), "SELECT Codigo, Provisional, NumHojCens, FechaBaj, GuiaBaja FROM Ganado ORDER BY Codigo");
    tabla(gConFiches(), "SELECT Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Machos, Hembras FROM HistGana "
                        "ORDER BY NumRegis, Codigo");
    tabla(gConFiches(), "SELECT NumProvi, Codigo FROM CLineGan ORDER BY NumProvi, Codigo");
    tabla(gConFiches(), "SELECT NumProvi, Situacion FROM CCabeGan ORDER BY NumProvi");
    tabla(gConFiches(), "SELECT Codigo, Lote FROM Corrales ORDER BY Codigo");
    tabla(gConFiches(), "SELECT NumIden, Codigo, Importe FROM ImpGastVari ORDER BY NumIden, Codigo");
    tabla(gConFiches(), "SELECT NumIden, Codigo, Importe FROM ImpIngresoConstante ORDER BY NumIden, Codigo");
    tabla(gConFiches(), "SELECT CodAnimal, Cod, Kilos FROM Pesadas ORDER BY Cod");
    tabla(gConTablas(), "SELECT Explotacion, UltHoja, NumLinea, NumOrden, NumMachos, NumHembras FROM ContadorHojas");
    tabla(gConEmpresas(), "SELECT Id, UltimoNumeroPagina, TotalMachos, TotalHembras FROM Explotaciones ORDER BY Id");
    return foto;
}

}  // namespace

class tst_ganado : public QObject {
    Q_OBJECT
public:
    explicit tst_ganado(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;

    // The card of command 1075, empty for a new animal.
    fGanado* fNueva() {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(1075);
        if (m_anfitrion.ventanas.size() != 1) return nullptr;
        return qobject_cast<fGanado*>(m_anfitrion.ventanas.first().data());
    }
    // The card opened on an animal of the census, as another window opens it.
    fGanado* fSobre(const QString& codigo) {
        clsPeticionVentana p;
        p.ventana = S("fGanado");
        p.ElCodigo = S(" WHERE Codigo = ") + fEntreComillas(codigo) + S(" And IdExp = '99'");
        auto* v = qobject_cast<fGanado*>(clsRegistroVentanas::fCrea(p));
        if (v) v->show();
        return v;
    }
    // A census animal, provisional ('P') or in the history ('A').
    void pAnimal(const QString& codigo, const QString& provisional, const QString& sexo = S("M"),
                 const QString& alta = S("2024-01-10"), double hoja = 0) {
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO Ganado (Codigo, NumAbre, FechaNac, Macho, Raza, FechaAlt, CausaAlt, Procedencia, GuiaAlta, "
              "Provisional, seCertifica, IdExp, NumHojCens, PesoCompra, PrecioCompra, Transporte) VALUES "
              "(?, ?, '2023-06-01', ?, '01', ?, 'C1', 'P1', 'G1', ?, 'N', '99', ?, 0, 0, 0)"),
            {codigo, codigo.right(4), sexo, alta, provisional, hoja}));
    }
    // A register-book line put straight into the book.
    void pLinea(const QString& codigo, const QString& ab, double hoja, double linea, double regis,
                const QString& sexo = S("M"), const QString& fecha = S("2024-01-10")) {
        QVERIFY(gConFiches().fEjecuta(
            S("INSERT INTO HistGana (Codigo, Alta_Baja, NumHoja, NumLinea, NumRegis, Sexo, Fecha, FechaAlta, GuiaAlta, "
              "IdExp, Explotacion, Machos, Hembras) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'G1', '99', '99', 0, 0)"),
            {codigo, ab, hoja, linea, regis, sexo, fecha, fecha}));
    }
    void pContadores(double hoja, double linea, double orden, double ultima) {
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = ?, NumLinea = ?, NumOrden = ? WHERE "
                                        "Explotacion = '99'"),
                                      {hoja, linea, orden}));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET UltimoNumeroPagina = ? WHERE Id = '99'"), {ultima}));
    }
    QVector<double> fContadores() {
        QVector<QVector<QVariant>> m;
        long n = 0;
        gConTablas().fDameMatriz(S("SELECT UltHoja, NumLinea, NumOrden FROM ContadorHojas WHERE Explotacion = '99'"), m,
                                 n);
        const double u = fValor(gConEmpresas(), S("SELECT UltimoNumeroPagina FROM Explotaciones WHERE Id = '99'")).toDouble();
        if (m.isEmpty()) return {};
        return {m[0][0].toDouble(), m[0][1].toDouble(), m[0][2].toDouble(), u};
    }
    // Two animals in the history whose entry lines share sheet 4, the second the book's last line.
    void pDosEnLaHoja4(const QString& primero, const QString& segundo) {
        pAnimal(primero, S("A"), S("M"), S("2024-01-10"), 4);
        pAnimal(segundo, S("A"), S("H"), S("2024-01-11"), 4);
        pLinea(primero, S("A"), 4, 1, 61, S("M"), S("2024-01-10"));
        pLinea(segundo, S("A"), 4, 2, 62, S("H"), S("2024-01-11"));
        pContadores(4, 2, 62, 4);
    }
    // The per-day cost and income items of the farm that an exit freezes into the animal's rows.
    void pPartidasDiarias() {
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO GastoVariable (Codigo, Nombre, Importe, IdExp, Liquidacion) "
                                        "VALUES ('GV1', 'PIENSO', 1.5, '99', 'S'), ('GV2', 'PAJA', 0.25, '99', 'S')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO IngresoConstante (Codigo, Nombre, Importe, IdExp, Liquidacion) "
                                        "VALUES ('IC1', 'ESTIERCOL', 0.1, '99', 'S')")));
    }
    // The rows of a query as "a|b|c" texts (numbers without trailing zeros, dates dd/MM/yyyy).
    QStringList fFilas(const QString& sql, const QVariantList& v = {}) {
        QVector<QVector<QVariant>> m;
        long n = 0;
        gConFiches().fDameMatriz(sql, v, m, n);
        QStringList r;
        for (const auto& fila : m) {
            QStringList l;
            for (const QVariant& x : fila) {
                if (x.typeId() == QMetaType::Double || x.typeId() == QMetaType::Int || x.typeId() == QMetaType::LongLong)
                    l << QString::number(x.toDouble(), 'g', 10);
                else if (x.typeId() == QMetaType::QDateTime || x.typeId() == QMetaType::QDate ||
                         QRegularExpression(S("^\\d{4}-\\d{2}-\\d{2}")).match(x.toString()).hasMatch())
                    l << fFechaDeValor(x).toString(S("dd/MM/yyyy"));
                else
                    l << x.toString().trimmed();
            }
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    // The rows of the weighing grid as "date|kilos|description".
    static QStringList fRejilla(fGanado* f) {
        QStringList r;
        clsModeloReport* m = f->elGrid->fModelo();
        for (int i = 0; i < m->fNumFilas(); ++i)
            r << m->fTexto(i, 2) + QLatin1Char('|') + m->fTexto(i, 3) + QLatin1Char('|') + m->fTexto(i, 4);
        return r;
    }
    // Shown, active and past its first activation, so that focus moves act as a user's.
    static void pActiva(fGanado* f) {
        QVERIFY(f);
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTRY_VERIFY(!f->PrimeraVez);
    }
    // Puts the focus on a field, on its tab.
    static bool fEnfoca(fGanado* f, int campo, int pestana) {
        if (pestana >= 0) f->elTab->setCurrentIndex(pestana);
        f->Campo[campo]->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return f->Campo[campo]->hasFocus();
    }
    // Types an exit into the card: its date, its document, cause M1 and destination P1.
    static void pTecleaSalida(fGanado* f, const QString& fecha, const QString& documento) {
        f->Campo[9]->setText(fecha);
        f->Campo[10]->setText(documento);
        f->Campo[11]->setText(S("M1"));
        f->Campo[12]->setText(S("P1"));
    }
    // Types a new animal into the empty card.
    void pTecleaNuevo(fGanado* f, const QString& codigo) {
        f->Campo[0]->setText(codigo);
        f->Campo[2]->setText(S("01/06/2023"));
        f->Campo[3]->setText(S("01"));
        f->Campo[5]->setText(S("10/01/2024"));
        f->Campo[7]->setText(S("C1"));
        f->Campo[8]->setText(S("P1"));
        f->Campo[6]->setText(S("G7"));
        f->CmbSexo->setEditText(S("MACHO"));
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
        pIdiomaEspanol();
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasRebano();
        pInstalaEnganchesMantenimiento();
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        for (const char* t : {"Ganado", "HistGana", "CLineGan", "CCabeGan", "Corrales", "Pesadas", "LinMadres",
                              "CabMadres", "ImpGastComun", "LineCertiVald", "CabeCertiVald", "GastoVariable",
                              "IngresoConstante", "ImpGastVari", "ImpIngresoConstante"})
            QVERIFY2(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)), t);
        for (const char* t : {"Razas", "Causas", "Procedencias", "TramosAltBaja", "RazaTra"})
            QVERIFY2(gConTablas().fEjecuta(S("DELETE FROM ") + S(t)), t);
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Razas (Codigo, Nombre, GananciaM, PesoSalidaM, GananciaH, "
                                        "PesoSalidaH) VALUES ('01', 'Limusina', 1.2, 540, 1, 480)")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Causas (Codigo, Nombre) VALUES ('C1', 'Compra'), ('M1', 'Muerte')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Procedencias (Codigo, Nombre) VALUES ('P1', 'Feria')")));
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A', Comunidad = '0', "
                                          "UltimoNumeroPagina = 1, TotalMachos = 0, TotalHembras = 0 WHERE Id = '99'")));
        if (!gConTablas().fExiste(S("SELECT Explotacion FROM ContadorHojas WHERE Explotacion = '99'")))
            QVERIFY(gConTablas().fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, UltHoja, NumLinea, NumOrden, "
                                            "NumMachos, NumHembras) VALUES ('99', 1, 0, 0, 0, 0)")));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0, NumMachos = "
                                        "0, NumHembras = 0 WHERE Explotacion = '99'")));
    }
    void cleanup() {
        pQuitaRechazo(gConEmpresas(), S("Explotaciones"));
        pQuitaRechazo(gConFiches(), S("HistGana"));
        pQuitaRechazo(gConFiches(), S("ImpGastVari"));
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    // ---- field checks ----

    void crotal() {
        clsMensajesGuion mensajes;
        mensajes.pRespondeSiempre(Boton::Aceptar);
        QPointer<fGanado> f = fNueva();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), S("Maestro de Control Censo de Ganado."));
        QCOMPARE(f->Campo[18]->text(), S("P"));
        QCOMPARE(f->Campo[41]->text(), S("99"));
        QVERIFY(!f->Boton[3]->isEnabled());
        // a short French tag, refused as the user leaves the field
        f->Campo[0]->setFocus();
        QTRY_VERIFY(f->Campo[0]->hasFocus());
        QTest::keyClicks(f->Campo[0], S("FR123"));
        mensajes.pEncola(Boton::Aceptar);
        QTest::keyClick(f->Campo[0], Qt::Key_Return);
        QCOMPARE(mensajes.textos(), QStringList{S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar")});
        QTRY_VERIFY(f->Campo[0]->hasFocus());
        f->elTab->setFocus();
        QTRY_VERIFY(!f->Campo[0]->hasFocus());
        bool ack = true;
        f->Campo[0]->setText(S("FR1234567890"));
        f->LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(ack);
        // a tag already in the census; the reader's data are not copied
        pAnimal(S("FR2500123456"), S("P"));
        {
            // the breed conversion of foreign readings
            QFile conversiones(QDir(fCarpetaPrograma()).filePath(S("RazaFra.Qen")));
            QVERIFY(conversiones.open(QIODevice::WriteOnly));
            conversiones.write("34 0034\r\n");
        }
        f->Campo[0]->setText(S("250012345610000341503210"));
        f->Campo[2]->clear();
        mensajes.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Este código ya existe"));
        QVERIFY(f->Campo[2]->text().isEmpty());
        // the short number
        f->Campo[0]->setText(S("ES0123458901"));
        f->Campo[1]->clear();
        f->LPVerifCampo(S("LostFocus"), 1, ack);
        QCOMPARE(f->Campo[1]->text(), S("8901"));
        // entry date before the birth date; an empty one takes it
        f->Campo[2]->setText(S("01/02/2024"));
        f->Campo[5]->setText(S("01/01/2024"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 5, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Fecha de alta inferior a fecha de nacimiento"));
        f->Campo[5]->clear();
        f->LPVerifCampo(S("LostFocus"), 5, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[5]->text(), S("01/02/2024"));
        QCOMPARE(mensajes.textos(), (QStringList{S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"),
                                                 S("Este código ya existe"),
                                                 S("Fecha de alta inferior a fecha de nacimiento")}));
    }

    void edades_data() {
        QTest::addColumn<QString>("nacimiento");
        QTest::addColumn<QStringList>("preguntas");
        QTest::newRow("14 meses") << S("01/01/2023")
                                  << QStringList{S("Atención Crotal con edad igual o superior a 12 meses. ¿Desea "
                                                   "Continuar (S/N)?")};
        QTest::newRow("0 meses") << S("01/03/2024")
                                 << QStringList{S("Atención crotral con edad inferior a la establecida para Altas 1 "
                                                  "meses. ¿Desea Continuar (S/N)?")};
    }
    void edades() {
        QFETCH(QString, nacimiento);
        QFETCH(QStringList, preguntas);
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, MesesMinAlta) VALUES "
                                        "('99', '12', '1')")));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fNueva();
        QVERIFY(f);
        f->Campo[2]->setText(nacimiento);
        f->Campo[5]->setText(S("01/03/2024"));
        mensajes.pEncola(Boton::Si);
        bool ack = true;
        f->LPVerifCampo(S("LostFocus"), 5, ack);
        QVERIFY(ack);  // a warning, not a refusal
        QCOMPARE(mensajes.textos(), preguntas);
        QCOMPARE(mensajes.dialogos().first().titulo, S("ERROR"));
    }

    void salida() {
        pAnimal(S("ES0000000001"), S("P"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CCabeGan (NumProvi, Anio, Explotacion, Situacion, IdExp) VALUES "
                                        "('000099', '2024', 'X', 'A', '99')")));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000001"));
        QVERIFY(f);
        QVERIFY(f->Campo[9]->isEnabled());
        QVERIFY(!f->Campo[0]->isEnabled());
        bool ack = true;
        f->Campo[9]->setText(S("01/03/2024"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 10, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Número de Documento Sanitario de Baja debe rellenarse "));
        f->Campo[10]->setText(S("000099"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 10, ack);
        QVERIFY(!ack);
        QCOMPARE(mensajes.textos().last(), S("Numero ya ha sido utilizado anteriormente.\rUtilice Otro....."));
        QVERIFY(f->bSalidaTecleada);
    }

    // A certified animal whose card shows the certification body's number (six figures, wider
    // than the census row's own number) saves, keeping its own number.
    void certificadoGuardado() {
        pAnimal(S("ES0000000002"), S("P"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET NumReg = 'R9' WHERE Codigo = 'ES0000000002'")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CabeCertiVald (NumLote, Fecha, IdExp) VALUES ('L1', '2024-02-03', "
                                        "'99')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO LineCertiVald (NumLote, NumIden, NumTramel, CausaBaja, IdExp) "
                                        "VALUES ('L1', 'ES0000000002', '000123', '', '99')")));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000002"));
        QVERIFY(f);
        QCOMPARE(f->Campo[20]->text(), S("000123"));
        f->Campo[15]->setText(S("VISTO"));
        f->LPBoton(2);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
        QCOMPARE(fFilas(S("SELECT NumReg, Observa FROM Ganado WHERE Codigo = 'ES0000000002'")),
                 QStringList{S("R9|VISTO")});
    }

    void sexo() {
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fNueva();
        QVERIFY(f);
        f->CmbSexo->setEditText(QString());
        QTest::keyClicks(f->CmbSexo, S("Macho"));
        QTest::keyClick(f->CmbSexo, Qt::Key_Return);
        QCOMPARE(f->CmbSexo->currentText(), S("MACHO"));
        QCOMPARE(f->Campo[16]->text(), S("M"));
        QVERIFY(mensajes.dialogos().isEmpty());
        f->CmbSexo->setEditText(QString());
        QTest::keyClicks(f->CmbSexo, S("X"));
        mensajes.pEncola(Boton::Aceptar);
        QTest::keyClick(f->CmbSexo, Qt::Key_Return);
        QCOMPARE(mensajes.textos(), QStringList{S("Solo puede digitar MACHO o HEMBRA")});
        QCOMPARE(f->Campo[16]->text(), S("M"));
        // F4 on the combo is the window's save question, not the combo's list
        mensajes.pEncola(Boton::No);
        QTest::keyClick(f->CmbSexo, Qt::Key_F4);
        QCOMPARE(mensajes.textos().value(1), S("¿Conforme con los datos (S/N)?"));
        QVERIFY(!f->CmbSexo->view()->isVisible());
    }

    void ganancias() {
        pAnimal(S("ES0000000002"), S("P"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                        "VALUES ('99', 'ES0000000002', '2024-01-01', 300, 'Primera Pesada', '0001', 'NO'), "
                                        "('99', 'ES0000000002', '2024-01-31', 360, '', '0002', 'NO')")));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000002"));
        QVERIFY(f);
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 2);
        const QString formato = gSesion().formatoCantidad.isEmpty() ? S("#,##0.00") : gSesion().formatoCantidad;
        QCOMPARE(f->Campo[44]->text(), fFormatoNumero(2, formato));
        f->Campo[32]->setText(fFormatoNumero(1.5, S("0.0")));
        bool ack = true;
        f->LPVerifCampo(S("LostFocus"), 32, ack);
        QCOMPARE(f->Campo[43]->text(), S("+") + fFormatoNumero(0.5, S("0.0")));
        // the estimated exit date: (540 - 300) / 1.2 = 200 days after the entry
        f->Campo[22]->setText(S("300"));
        f->LPVerifCampo(S("Carga"), 22, ack);
        f->Campo[32]->setText(fFormatoNumero(1.2, S("0.0")));
        f->Campo[33]->setText(S("540"));
        f->LPVerifCampo(S("LostFocus"), 33, ack);
        QCOMPARE(f->Campo[34]->text(), QDate(2024, 1, 10).addDays(200).toString(S("dd/MM/yyyy")));
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // An animal bought to the decimal: every page shows the stored values in its formats, and a
    // save from the card writes them as they were stored.
    void compraConDecimales() {
        pAnimal(S("ES0000000005"), S("P"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET PesoCompra = 364.75, PrecioCompra = 1130.725, "
                                        "Transporte = 25.125 WHERE Codigo = 'ES0000000005'")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Piensos (IdExp, Cod, CodAnimal, Fecha, Acumulado, Pienso) "
                                        "VALUES ('99', '0001', 'ES0000000005', '2024-02-01', 12.5, 1250.25)")));
        const QString sql = S("SELECT PesoCompra, PrecioCompra, Transporte FROM Ganado WHERE Codigo = 'ES0000000005'");
        const QStringList antes = fFilas(sql);
        QCOMPARE(antes, QStringList{S("364.75|1130.725|25.125")});
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000005"));
        QVERIFY(f);
        QCOMPARE(f->Campo[22]->text(), S("364,750"));
        QCOMPARE(f->Campo[23]->text(), S("1.130,725"));
        QCOMPARE(f->Campo[25]->text(), S("25,125"));
        QCOMPARE(f->Campo[31]->text(), S("364,75"));
        QCOMPARE(f->Label3->text(), S(" Euros/Kilo..: 3,100"));
        QCOMPARE(f->elGridPiensos->fModelo()->fTexto(0, 4), S("12,5"));
        QCOMPARE(f->elGridPiensos->fModelo()->fTexto(0, 5), S("1250,25"));
        QVERIFY(mensajes.dialogos().isEmpty());
        // the save writes what the card shows: the stored values come back to the decimal
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET PesoCompra = 1, PrecioCompra = 1, Transporte = 1 "
                                        "WHERE Codigo = 'ES0000000005'")));
        usuario::pClic(f->Boton[2]);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fFilas(sql), antes);
    }

    // The task panel: the links of windows not installed are disabled and a click does nothing;
    // the treatments link opens the animal's sheet through its hook with today's date.
    void panel() {
        pAnimal(S("ES0000000030"), S("P"));
        QString codigo, fecha;
        gEnganches().pMuesTratamiento = [&](const QString& c, const QString& f) {
            codigo = c;
            fecha = f;
        };
        gEnganches().frmConsGastExtra = nullptr;
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000030"));
        QVERIFY(f);
        clsTaskPanel* p = f->elPanel;
        QCOMPARE(p->fNumGrupos(), 3);
        QCOMPARE(p->fNumItems(0), 6);
        QCOMPARE(p->fNumItems(1), 10);
        QCOMPARE(p->fTexto(0, 6), S("Consutla Gast. por Fecha"));
        QVERIFY(!p->fEnlaceHabilitado(0, 6));
        QVERIFY(!f->chkPiensos->isEnabled());
        p->pPulsa(0, 6);
        p->pPulsa(0, 1);
        QCOMPARE(codigo, S("ES0000000030"));
        QCOMPARE(fecha, QDate::currentDate().toString(S("dd/MM/yyyy")));
        gEnganches().pMuesTratamiento = nullptr;
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // A window that waits for the card opens it through the registry with itself as the opener:
    // it is disabled while the card is open and enabled again when the card closes. An opener
    // that does not wait is left alone.
    void abiertaPorOtraVentana_data() {
        QTest::addColumn<bool>("espera");
        QTest::newRow("espera a la ficha") << true;
        QTest::newRow("no espera") << false;
    }
    void abiertaPorOtraVentana() {
        QFETCH(bool, espera);
        pAnimal(S("ES0000000040"), S("P"));
        clsMensajesGuion mensajes;
        QWidget llamante;
        llamante.show();
        clsPeticionVentana p;
        p.ventana = S("fGanado");
        p.ElCodigo = S(" WHERE Codigo = ") + fEntreComillas(S("ES0000000040")) + S(" And IdExp = '99'");
        p.leLlaman = espera;
        p.fForm = &llamante;
        QPointer<fGanado> f = qobject_cast<fGanado*>(clsRegistroVentanas::fCrea(p));
        QVERIFY(f);
        // the opener was known when the card loaded the animal
        QCOMPARE(f->Campo[0]->text(), S("ES0000000040"));
        QCOMPARE(f->Tag, 0);
        QCOMPARE(llamante.isEnabled(), !espera);
        f->show();
        f->LPBoton(0);
        QTRY_VERIFY(!f || !f->isVisible());
        QVERIFY(llamante.isEnabled());
        QVERIFY(mensajes.dialogos().isEmpty());
    }

    // Moving through the card with Enter and the Up arrow: the jumps from one tab to the next
    // (fields 15 and 29 stand after and before the tabs), and checks only on moving forward
    // except from fields 9, 32 and 37.
    void saltosDePestana_data() {
        QTest::addColumn<int>("pestana");  // tab of the field left
        QTest::addColumn<int>("desde");
        QTest::addColumn<QString>("texto");  // put into the field first (null: as loaded)
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("pestanaFinal");
        QTest::addColumn<int>("foco");
        QTest::newRow("9 atrás vacío") << 3 << 9 << S("") << int(Qt::Key_Up) << 2 << 32;
        QTest::newRow("9 atrás con fecha") << 3 << 9 << S("05/03/2024") << int(Qt::Key_Up) << 3 << 29;
        QTest::newRow("32 atrás") << 2 << 32 << QString() << int(Qt::Key_Up) << 1 << 37;
        QTest::newRow("37 atrás") << 1 << 37 << QString() << int(Qt::Key_Up) << 0 << 5;
        QTest::newRow("35 adelante vacío") << 2 << 35 << S("") << int(Qt::Key_Return) << 3 << 9;
        QTest::newRow("30 adelante") << 0 << 30 << QString() << int(Qt::Key_Return) << 1 << 37;
        QTest::newRow("14 adelante") << 1 << 14 << S("") << int(Qt::Key_Down) << 2 << 32;
        QTest::newRow("dentro de la pestaña") << 0 << 6 << QString() << int(Qt::Key_Return) << 0 << 7;
    }
    void saltosDePestana() {
        QFETCH(int, pestana);
        QFETCH(int, desde);
        QFETCH(QString, texto);
        QFETCH(int, tecla);
        QFETCH(int, pestanaFinal);
        QFETCH(int, foco);
        pAnimal(S("ES0000000041"), S("P"));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000041"));
        pActiva(f);
        if (QTest::currentTestFailed()) return;
        QVERIFY(fEnfoca(f, desde, pestana));
        if (!texto.isNull()) f->Campo[desde]->setText(texto);
        QTest::keyClick(f->Campo[desde], Qt::Key(tecla));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Campo[foco]));
        QCOMPARE(f->elTab->currentIndex(), pestanaFinal);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
    }

    // A wrong code is checked as the user moves forward out of its field, not backward.
    void compruebaSoloAdelante() {
        pAnimal(S("ES0000000042"), S("P"));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000042"));
        pActiva(f);
        if (QTest::currentTestFailed()) return;
        QVERIFY(fEnfoca(f, 7, 0));
        f->Campo[7]->setText(S("ZZ"));
        QTest::keyClick(f->Campo[7], Qt::Key_Up);
        QTRY_VERIFY(f->Campo[6]->hasFocus());
        QVERIFY(mensajes.dialogos().isEmpty());
        QTest::keyClick(f->Campo[6], Qt::Key_Return);
        QTRY_VERIFY(f->Campo[7]->hasFocus());
        QVERIFY(mensajes.dialogos().isEmpty());
        mensajes.pEncola(Boton::Aceptar);
        QTest::keyClick(f->Campo[7], Qt::Key_Return);
        QCOMPARE(mensajes.textos(), QStringList{S("Código de Causa no Existe")});
        QTRY_VERIFY(f->Campo[7]->hasFocus());
    }

    // ---- saving ----

    // A new animal typed field by field with Tab, the sex chosen in the combo's list by keys or
    // by a click, saved by F4 or by the save button; the card is empty again for the next one.
    void nuevoComoUsuario_data() {
        QTest::addColumn<bool>("teclas");
        QTest::newRow("teclas") << true;
        QTest::newRow("raton") << false;
    }
    void nuevoComoUsuario() {
        QFETCH(bool, teclas);
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fNueva();
        pActiva(f);
        if (QTest::currentTestFailed()) return;
        auto foco = [&](int campo) { return usuario::fFoco() == f->Campo[campo]; };
        QTRY_VERIFY(foco(0));
        auto teclea = [&](int campo, const char* texto) {
            QVERIFY2(foco(campo), qPrintable(QString::number(campo)));
            usuario::pTeclea(S(texto));
            usuario::pTecla(Qt::Key_Tab);
        };
        teclea(0, "ES0000000061");
        teclea(1, "");
        teclea(2, "01/06/2023");
        QCOMPARE(f->Campo[1]->text(), S("0061"));
        QCOMPARE(usuario::fFoco(), f->CmbSexo);
        QVERIFY(teclas ? usuario::fEligeConTeclas(f->CmbSexo, 1) : usuario::fEligeConRaton(f->CmbSexo, 1));
        QCOMPARE(f->Campo[16]->text(), S("H"));
        usuario::pTecla(Qt::Key_Tab);
        for (const auto& [campo, texto] : {std::pair{3, "01"}, {4, ""}, {27, ""}, {28, ""}, {29, ""}, {5, "10/01/2024"},
                                           {6, "G7"}, {7, "C1"}, {8, "P1"}})
            teclea(campo, texto);
        QVERIFY(foco(22));
        QCOMPARE(f->lblRaza->text(), S("LIMUSINA"));
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
        if (teclas) {
            mensajes.pEncolaVarias(2, Boton::Si);  // "¿Conforme ...?", then to the history
            usuario::pTecla(Qt::Key_F4);
        } else {
            mensajes.pEncola(Boton::No);  // provisional
            usuario::pClic(f->Boton[2]);
        }
        QCOMPARE(mensajes.textos().last(),
                 S("Desea pasar esta Guía directamente a las hojas de Censo(HISTORICO) (S/N)"));
        QCOMPARE(fFilas(S("SELECT NumAbre, FechaNac, Macho, Raza, FechaAlt, GuiaAlta, CausaAlt, Procedencia, "
                          "Provisional FROM Ganado WHERE Codigo = 'ES0000000061' AND IdExp = '99'")),
                 QStringList{S("0061|01/06/2023|H|01|10/01/2024|G7|C1|P1|") + (teclas ? S("A") : S("P"))});
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM HistGana WHERE Codigo = 'ES0000000061'")), teclas ? 1 : 0);
        QVERIFY(f);
        QVERIFY(f->Campo[0]->text().isEmpty());
        QTRY_VERIFY(foco(0));
    }

    void nuevoProvisionalOHistorico_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("provisional") << int(Boton::No);
        QTest::newRow("al histórico") << int(Boton::Si);
    }
    void nuevoProvisionalOHistorico() {
        QFETCH(int, respuesta);
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fNueva();
        QVERIFY(f);
        pTecleaNuevo(f, S("ES0000000003"));
        mensajes.pEncola(respuesta);
        f->LPBoton(2);
        QCOMPARE(mensajes.textos(),
                 QStringList{S("Desea pasar esta Guía directamente a las hojas de Censo(HISTORICO) (S/N)")});
        const bool historico = respuesta == Boton::Si;
        QCOMPARE(fValor(gConFiches(), S("SELECT Provisional FROM Ganado WHERE Codigo = 'ES0000000003'")).toString(),
                 historico ? S("A") : S("P"));
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM HistGana WHERE Codigo = 'ES0000000003'")), historico ? 1 : 0);
        QCOMPARE(fValor(gConFiches(), S("SELECT NumHojCens FROM Ganado WHERE Codigo = 'ES0000000003'")).toDouble(),
                 historico ? 1.0 : 0.0);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '99'")).toInt(),
                 historico ? 1 : 0);
        // the card is empty again for the next animal
        QVERIFY(f);
        QVERIFY(f->Campo[0]->text().isEmpty());
        QCOMPARE(f->Campo[18]->text(), S("P"));
    }

    void salidaConDocumento() {
        pAnimal(S("ES0000000004"), S("P"));
        pAnimal(S("ES0000000005"), S("P"), S("H"));
        for (const char* codigo : {"ES0000000004", "ES0000000005"}) {
            clsMensajesGuion mensajes;
            QPointer<fGanado> f = fSobre(S(codigo));
            QVERIFY(f);
            pTecleaSalida(f, S("01/03/2024"), S("000012"));
            f->LPBoton(2);
            QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
            f->close();
        }
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM CCabeGan WHERE NumProvi = '000012' AND Situacion = 'P' "
                                         "AND Anio = '2024'")),
                 1);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM CLineGan WHERE NumProvi = '000012'")), 2);
        QCOMPARE(fValor(gConFiches(), S("SELECT Sexo FROM CLineGan WHERE Codigo = 'ES0000000005'")).toString(), S("H"));
    }

    // The exit document retyped on the card left open after its save (the last digit rubbed out
    // and typed again), with a remark changed: the save goes through, the animal keeps its one
    // line in the document and the census row takes the remark.
    void salidaTecleadaDeNuevo() {
        pAnimal(S("ES0000000004"), S("P"));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000004"));
        QVERIFY(f);
        pTecleaSalida(f, S("01/03/2024"), S("000012"));
        f->LPBoton(2);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE CLineGan SET Peso = 512 WHERE Codigo = 'ES0000000004'")));
        f->Campo[10]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f->Campo[10], Qt::Key_End);
        QTest::keyClick(f->Campo[10], Qt::Key_Backspace);
        QTest::keyClicks(f->Campo[10], S("2"));
        QCOMPARE(f->Campo[10]->text(), S("000012"));
        f->Campo[15]->setText(S("REVISADO"));
        f->LPBoton(2);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
        QCOMPARE(fFilas(S("SELECT NumProvi, Anio, Peso FROM CLineGan WHERE Codigo = 'ES0000000004'")),
                 QStringList{S("000012|2024|512")});
        QCOMPARE(fValor(gConFiches(), S("SELECT Observa FROM Ganado WHERE Codigo = 'ES0000000004'")).toString(),
                 S("REVISADO"));
    }

    // Every column of the lines a card writes, as the stored dump of the same saves: the entry
    // line an edited card rewrites and the exit document's line of an animal that leaves by its
    // card, both carrying the card's codes, weights and remarks. PRADOMAR_ESCRIBE_FILAS=1 writes
    // the dump again.
    void filasDeLaFichaComoLasGuardadas() {
        pAnimal(S("ES0000000031"), S("A"), S("H"), S("2024-01-10"), 3);
        pLinea(S("ES0000000031"), S("A"), 3, 1, 1, S("H"));
        pAnimal(S("ES0000000032"), S("P"));
        QVERIFY(gConFiches().fEjecuta(
            S("UPDATE Ganado SET CodAsoc1 = 'AS1', CodAsoc2 = 'AS2', CodMadre = 'ES0000000090', CodPadre = 'ES0000000091', "
              "NumLidia = 'L7', ExplotaOrigen = 'EO1', ExplotaNacimiento = 'EN1', SerieLote = 'SL1', Observa = 'NOTA', "
              "PesoCompra = 250.5, PrecioCompra = 800, Transporte = 12, Ganancia = 1.25, PesoSalida = 480 "
              "WHERE IdExp = '99'")));
        {
            clsMensajesGuion mensajes;
            QPointer<fGanado> f = fSobre(S("ES0000000031"));
            QVERIFY(f);
            f->Campo[2]->setText(S("02/06/2023"));
            f->LPBoton(2);
            QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
            f->close();
        }
        {
            clsMensajesGuion mensajes;
            QPointer<fGanado> f = fSobre(S("ES0000000032"));
            QVERIFY(f);
            f->Campo[9]->setText(S("01/03/2024"));
            f->Campo[10]->setText(S("000013"));
            f->Campo[11]->setText(S("M1"));
            f->Campo[12]->setText(S("P1"));
            f->LPBoton(2);
            QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
            f->close();
        }
        // each row's columns by name, a NULL told from an empty text
        QStringList filas;
        for (const char* sql : {"SELECT * FROM HistGana WHERE IdExp = '99' ORDER BY Codigo, Alta_Baja",
                                "SELECT * FROM CLineGan ORDER BY Codigo", "SELECT * FROM Ganado ORDER BY Codigo"}) {
            filas << S(sql);
            bool ok = false;
            QSqlQuery q = gConFiches().fConsulta(S(sql), {}, ok);
            QVERIFY(ok);
            while (q.next()) {
                QStringList l;
                for (int i = 0; i < q.record().count(); ++i) {
                    const QVariant x = q.value(i);
                    const QString valor = x.isNull() ? S("NULL")
                                          : x.typeId() == QMetaType::Double || x.typeId() == QMetaType::Int ||
                                                  x.typeId() == QMetaType::LongLong
                                              ? QString::number(x.toDouble(), 'g', 10)
                                          : x.typeId() == QMetaType::QDateTime || x.typeId() == QMetaType::QDate ||
                                                  QRegularExpression(S("^\\d{4}-\\d{2}-\\d{2}")).match(x.toString()).hasMatch()
                                              ? fFechaDeValor(x).toString(S("dd/MM/yyyy"))
                                              : S("'") + x.toString() + S("'");
                    l << q.record().fieldName(i).toLower() + S("=") + valor;
                }
                filas << l.join(S(" "));
            }
        }
        const QString hoy = QDate::currentDate().toString(S("dd/MM/yyyy"));
        const QString texto = filas.join(QLatin1Char('\n')).replace(hoy, S("HOY")) + QLatin1Char('\n');
        const QString diferencia = fDiferenciaFilasGuardadas(
            texto, S("herd/filas-ficha-%1.txt").arg(m_motor == MotorBD::SQLite ? S("sqlite") : S("servidor")));
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    }

    void muerte() {
        pAnimal(S("ES0000000006"), S("A"), S("M"), S("2024-01-10"), 1);
        pLinea(S("ES0000000006"), S("A"), 1, 1, 1);
        pContadores(1, 1, 1, 1);
        pPartidasDiarias();
        // a row of an item the farm no longer has goes; another animal's rows stay
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastVari (NumIden, Codigo, Importe, IdExp) VALUES "
                                        "('ES0000000006', 'GV9', 9, '99'), ('ES0000000099', 'GV1', 7, '99')")));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000006"));
        QVERIFY(f);
        pTecleaSalida(f, S("05/03/2024"), S("=MUERTE"));
        f->LPBoton(2);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000006'")), 0);
        QVariant baja = fValor(gConFiches(), S("SELECT FechaBaja FROM HistGana WHERE Codigo = 'ES0000000006' AND "
                                               "Alta_Baja = 'B'"));
        QCOMPARE(fFechaDeValor(baja), QDate(2024, 3, 5));
        QCOMPARE(fValor(gConFiches(), S("SELECT NumProvi FROM CLineGan WHERE Codigo = 'ES0000000006'")).toString(),
                 S("=MUERTE"));
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalMachos FROM Explotaciones WHERE Id = '99'")).toInt(), 0);
        // the per-day costs and incomes of the stay, imputed before the animal left
        QCOMPARE(fFilas(S("SELECT NumIden, Codigo, Importe FROM ImpGastVari WHERE IdExp = '99' ORDER BY NumIden, "
                          "Codigo")),
                 (QStringList{S("ES0000000006|GV1|1.5"), S("ES0000000006|GV2|0.25"), S("ES0000000099|GV1|7")}));
        QCOMPARE(fFilas(S("SELECT NumIden, Codigo, Importe FROM ImpIngresoConstante WHERE IdExp = '99'")),
                 QStringList{S("ES0000000006|IC1|0.1")});
        // the census row that was deleted is not written back, and the card is left empty
        QVERIFY(f);
        QVERIFY(f->Campo[0]->text().isEmpty());
    }

    // A death whose totals update, per-day imputation or book line is refused leaves every table
    // as it was.
    void muerteQueFalla_data() {
        QTest::addColumn<bool>("enEmpresas");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("ultimo");  // the last message begins so ("" any)
        QTest::newRow("totales") << true << S("Explotaciones") << S("UPDATE") << QString();
        QTest::newRow("gastos por día") << false << S("ImpGastVari") << S("INSERT") << S("Error el Módulo Histor");
        // the book's exit line refused: its refusal told once the unit is undone
        QTest::newRow("linea del libro") << false << S("HistGana") << S("INSERT") << QString();
    }
    void muerteQueFalla() {
        QFETCH(bool, enEmpresas);
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        QFETCH(QString, ultimo);
        pAnimal(S("ES0000000007"), S("A"), S("M"), S("2024-01-10"), 1);
        pLinea(S("ES0000000007"), S("A"), 1, 1, 1);
        pContadores(1, 1, 1, 1);
        pPartidasDiarias();
        const QString antes = fFoto();
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000007"));
        QVERIFY(f);
        pTecleaSalida(f, S("05/03/2024"), S("=MUERTE"));
        clsConexionBD& con = enEmpresas ? gConEmpresas() : gConFiches();
        QVERIFY(fRechazaEscrituras(con, tabla, evento));
        mensajes.pRespondeSiempre(Boton::Aceptar);
        f->LPBoton(2);
        pQuitaRechazo(con, tabla);
        QVERIFY(!mensajes.dialogos().isEmpty());
        QVERIFY2(mensajes.textos().last().startsWith(ultimo), qPrintable(mensajes.textos().join(S(" / "))));
        QCOMPARE(fFoto(), antes);
        // the card still holds the animal, to be saved again
        QVERIFY(f);
        QCOMPARE(f->Campo[0]->text(), S("ES0000000007"));
    }

    // Text typed past a column's width into a free field of the card (the entry document, the
    // lidia number, the sire, the batch series) stops at the width, and the save goes through.
    void camposAlAnchoDeSuColumna_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<int>("ancho");
        QTest::newRow("documento de alta") << 6 << S("GuiaAlta") << 18;
        QTest::newRow("número de lidia") << 27 << S("NumLidia") << 20;
        QTest::newRow("padre") << 26 << S("CodPadre") << 20;
        QTest::newRow("serie") << 42 << S("SerieLote") << 18;
    }
    void camposAlAnchoDeSuColumna() {
        QFETCH(int, campo);
        QFETCH(QString, columna);
        QFETCH(int, ancho);
        pAnimal(S("ES0000000009"), S("P"));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000009"));
        QVERIFY(f);
        const QString tecleado = S("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        f->Campo[campo]->setFocus(Qt::OtherFocusReason);
        f->Campo[campo]->selectAll();
        QTest::keyClicks(f->Campo[campo], tecleado);
        f->LPBoton(2);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
        QCOMPARE(fValor(gConFiches(), S("SELECT %1 FROM Ganado WHERE Codigo = 'ES0000000009'").arg(columna)).toString(),
                 tecleado.left(ancho));
    }

    // An animal back in the census after an earlier stay: the save writes the entry line of the
    // stay the card shows, and the earlier stay's entry line keeps its date and its data.
    void grabaSoloSuEstancia() {
        pAnimal(S("ES0000000009"), S("A"), S("M"), S("2024-01-10"), 2);
        pLinea(S("ES0000000009"), S("A"), 1, 1, 1, S("M"), S("2023-02-01"));
        pLinea(S("ES0000000009"), S("B"), 1, 2, 2, S("M"), S("2023-02-01"));
        pLinea(S("ES0000000009"), S("A"), 2, 1, 3, S("M"), S("2024-01-10"));
        // the entry dates as the program stores them
        QVERIFY(gConFiches().fEjecuta(S("UPDATE Ganado SET FechaAlt = ?"), {QDate(2024, 1, 10)}));
        for (const auto& [regis, dia] : {std::pair{1, QDate(2023, 2, 1)}, {2, QDate(2023, 2, 1)}, {3, QDate(2024, 1, 10)}})
            QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET FechaAlta = ?, Fecha = ? WHERE NumRegis = ?"),
                                          {dia, dia, regis}));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000009"));
        QVERIFY(f);
        f->Campo[27]->setFocus(Qt::OtherFocusReason);
        f->Campo[27]->selectAll();
        QTest::keyClicks(f->Campo[27], S("L7"));
        f->LPBoton(2);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S(" / "))));
        auto valor = [](const char* columna, int regis) {
            return fValor(gConFiches(), S("SELECT %1 FROM HistGana WHERE NumRegis = %2").arg(S(columna)).arg(regis));
        };
        QCOMPARE(fFechaDeValor(valor("FechaAlta", 1)), QDate(2023, 2, 1));
        QVERIFY(valor("NumLidia", 1).toString().trimmed().isEmpty());
        QCOMPARE(valor("NumLidia", 3).toString(), S("L7"));
    }

    // The dam's field takes a reader's whole string, so it has no length: a code typed past the
    // column's width is refused as the user leaves the field, which keeps the focus.
    void madreAlAnchoDeSuColumna_data() {
        QTest::addColumn<int>("largo");
        QTest::newRow("cabe") << 20;
        QTest::newRow("uno de más") << 21;
    }
    void madreAlAnchoDeSuColumna() {
        QFETCH(int, largo);
        pAnimal(S("ES0000000009"), S("P"));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000009"));
        pActiva(f);
        if (QTest::currentTestFailed()) return;
        QVERIFY(fEnfoca(f, 24, 1));
        const bool cabe = largo <= 20;
        if (!cabe) mensajes.pEncola(Boton::Aceptar);
        usuario::pTeclea(S("ABCDEFGHIJKLMNOPQRSTUVWXYZ").left(largo));
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(mensajes.textos(),
                 cabe ? QStringList() : QStringList{S("Este dato no puede tener más de 20 caracteres")});
        QTRY_COMPARE(usuario::fFoco() == f->Campo[24], !cabe);
    }

    void historicoSinLineas() {
        pAnimal(S("ES0000000008"), S("A"));
        const QString antes = fFoto();
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000008"));
        QVERIFY(f);
        f->Campo[15]->setText(S("cambio"));
        mensajes.pEncola(Boton::Aceptar);
        f->LPBoton(2);
        QCOMPARE(mensajes.textos(),
                 QStringList{S("El Crotal que desea modificar, no se encuentra en el fichero de Histórico.")});
        QCOMPARE(fFoto(), antes);
        QVERIFY(fValor(gConFiches(), S("SELECT Observa FROM Ganado WHERE Codigo = 'ES0000000008'")).toString().isEmpty());
    }

    // 412 kg typed on the empty weighing grid, with Enter: the first-weighing question, the line
    // in the grid, the focus back on the weighing date; the save stores no weighing for it.
    void primeraPesadaTecleada() {
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fNueva();
        pActiva(f);
        if (QTest::currentTestFailed()) return;
        pTecleaNuevo(f, S("ES0000000009"));
        QVERIFY(fEnfoca(f, 35, 2));
        QTest::keyClicks(f->Campo[35], S("15/01/2024"));
        QTest::keyClick(f->Campo[35], Qt::Key_Return);
        QTRY_VERIFY(f->Campo[36]->hasFocus());
        QTest::keyClicks(f->Campo[36], S("412"));
        mensajes.pEncola(Boton::Si);
        QTest::keyClick(f->Campo[36], Qt::Key_Return);
        QCOMPARE(mensajes.textos(), QStringList{S("¿Desea Incluir este Peso como ''Primera Pesada''?")});
        QCOMPARE(mensajes.dialogos().first().titulo, S("¿Incluir?"));
        QCOMPARE(fRejilla(f), QStringList{S("15/01/2024|") + fFormatoNumero(412, S("###,###,##0.000")) +
                                          S("|Primera Pesada")});
        QTRY_VERIFY(f->Campo[35]->hasFocus());
        QCOMPARE(f->elTab->currentIndex(), 2);
        QVERIFY(f->Campo[35]->text().isEmpty());
        QVERIFY(f->Campo[36]->text().isEmpty());
        mensajes.pEncola(Boton::No);
        f->LPBoton(2);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000009'")), 1);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Pesadas")), 0);
    }

    // The purchase weight of a new animal, typed and left with Enter, offered as its first
    // weighing: Yes puts it into the grid on the entry date, and the save stores it with the
    // next four-digit weighing code and the pen "1Pes" of an animal without pen; a weight
    // corrected before the save goes into that line without a second question, and is stored.
    void pesoCompraPrimeraPesada_data() {
        QTest::addColumn<QString>("correccion");
        QTest::addColumn<double>("guardado");
        QTest::newRow("tal cual") << QString() << 350.0;
        QTest::newRow("corregido") << S("355") << 355.0;
    }
    void pesoCompraPrimeraPesada() {
        QFETCH(QString, correccion);
        QFETCH(double, guardado);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                        "VALUES ('99', 'ES0000000098', '2023-12-01', 200, 'Primera Pesada', '0041', "
                                        "'1Pes')")));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fNueva();
        pActiva(f);
        if (QTest::currentTestFailed()) return;
        pTecleaNuevo(f, S("ES0000000043"));
        QVERIFY(fEnfoca(f, 22, 0));
        QTest::keyClicks(f->Campo[22], S("350"));
        mensajes.pEncola(Boton::Si);
        QTest::keyClick(f->Campo[22], Qt::Key_Return);
        QCOMPARE(mensajes.textos(), QStringList{S("¿Desea Incluir este Peso como ''Primera Pesada''?")});
        const QString kilos = fFormatoNumero(350, S("###,###,##0.000"));
        QCOMPARE(f->Campo[22]->text(), kilos);
        QCOMPARE(f->Campo[31]->text(), fFormatoNumero(350, S("###,###,##0.00")));
        QCOMPARE(fRejilla(f), QStringList{S("10/01/2024|") + kilos + S("|Primera Pesada")});
        QVERIFY(f->bPrimeraPesada);
        if (!correccion.isEmpty()) {
            QVERIFY(fEnfoca(f, 22, 0));
            f->Campo[22]->selectAll();
            QTest::keyClicks(f->Campo[22], correccion);
            QTest::keyClick(f->Campo[22], Qt::Key_Return);
            QCOMPARE(mensajes.dialogos().size(), 1);
            QCOMPARE(fRejilla(f), QStringList{S("10/01/2024|") + fFormatoNumero(guardado, S("###,###,##0.000")) +
                                              S("|Primera Pesada")});
            QVERIFY(f->bPrimeraPesada);
        }
        mensajes.pEncola(Boton::No);
        f->LPBoton(2);
        QCOMPARE(mensajes.dialogos().size(), 2);
        QCOMPARE(fFilas(S("SELECT IdExp, Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas WHERE CodAnimal = ?"),
                        {S("ES0000000043")}),
                 QStringList{S("99|10/01/2024|%1|Primera Pesada|0042|1Pes").arg(guardado)});
        QCOMPARE(fValor(gConFiches(), S("SELECT PesoCompra FROM Ganado WHERE Codigo = 'ES0000000043'")).toDouble(),
                 guardado);
        // the card is empty for the next animal, its grid too
        QCOMPARE(f->elGrid->fModelo()->fNumFilas(), 0);
        QVERIFY(!f->bPrimeraPesada);
    }

    // The purchase weight of a stored animal against its stored weighings: a described first
    // weighing takes the new weight on saving and nothing is asked; a first weighing without
    // description after the entry date gives way to the purchase weight on Yes (the stored ones
    // follow it), and on No the grid stays empty and nothing is stored.
    void pesoCompraConPesadas_data() {
        QTest::addColumn<QString>("descripcion");  // of the stored weighing of 01/02/2024, 300 kg
        QTest::addColumn<int>("respuesta");        // 0: no question
        QTest::addColumn<QStringList>("rejilla");  // date|kilos|description after leaving the field
        QTest::addColumn<QStringList>("guardadas");  // Fecha|Kilos|Descripcion|Cod|Lote after saving
        const QString k300 = fFormatoNumero(300, S("###,###,##0.000"));
        const QString k350 = fFormatoNumero(350, S("###,###,##0.000"));
        QTest::newRow("primera descrita") << S("Primera Pesada") << 0
                                          << QStringList{S("01/02/2024|") + k300 + S("|Primera Pesada")}
                                          << QStringList{S("01/02/2024|350|Primera Pesada|0007|NO")};
        QTest::newRow("sin descripción, sí")
            << QString() << int(Boton::Si)
            << QStringList{S("10/01/2024|") + k350 + S("|Primera Pesada"), S("01/02/2024|") + k300 + S("|")}
            << QStringList{S("01/02/2024|300||0007|NO"), S("10/01/2024|350|Primera Pesada|0008|1Pes")};
        QTest::newRow("sin descripción, no") << QString() << int(Boton::No) << QStringList{}
                                             << QStringList{S("01/02/2024|300||0007|NO")};
    }
    void pesoCompraConPesadas() {
        QFETCH(QString, descripcion);
        QFETCH(int, respuesta);
        QFETCH(QStringList, rejilla);
        QFETCH(QStringList, guardadas);
        pAnimal(S("ES0000000044"), S("P"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Pesadas (IdExp, CodAnimal, Fecha, Kilos, Descripcion, Cod, Lote) "
                                        "VALUES ('99', 'ES0000000044', '2024-02-01', 300, ?, '0007', 'NO')"),
                                      {descripcion.isNull() ? S("") : descripcion}));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000044"));
        pActiva(f);
        if (QTest::currentTestFailed()) return;
        QVERIFY(fEnfoca(f, 22, 0));
        QTest::keyClicks(f->Campo[22], S("350"));
        if (respuesta) mensajes.pEncola(respuesta);
        QTest::keyClick(f->Campo[22], Qt::Key_Return);
        QCOMPARE(mensajes.dialogos().size(), respuesta ? 1 : 0);
        QCOMPARE(fRejilla(f), rejilla);
        f->LPBoton(2);
        QCOMPARE(mensajes.dialogos().size(), respuesta ? 1 : 0);
        QCOMPARE(fFilas(S("SELECT Fecha, Kilos, Descripcion, Cod, Lote FROM Pesadas WHERE CodAnimal = ? ORDER BY Cod"),
                        {S("ES0000000044")}),
                 guardadas);
    }

    void impresion() {
        pAnimal(S("ES0000000020"), S("P"));
        pAnimal(S("ES0000000021"), S("P"));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000020"));
        QVERIFY(f);
        QTemporaryDir salida;
        f->mRutaExporta = QDir(salida.path()).filePath(S("ficha"));
        f->LPBoton(6);
        QVERIFY2(mensajes.dialogos().isEmpty(), qPrintable(mensajes.textos().join(S("|"))));
        const QString texto = clsFicherosInforme::fTextoPdf(f->mRutaExporta + S(".pdf"));
        QVERIFY2(texto.contains(S("ES0000000020")), qPrintable(texto));
        QVERIFY(!texto.contains(S("ES0000000021")));
        QCOMPARE(clsFicherosInforme::fPaginasPdf(f->mRutaExporta + S(".pdf")), 1);
    }

    // ---- deleting ----

    void borradoPaginaActualizada() {
        pAnimal(S("ES0000000010"), S("A"), S("M"), S("2024-01-10"), 3);
        pLinea(S("ES0000000010"), S("A"), 3, 1, 41);
        pContadores(5, 4, 84, 5);
        const QString antes = fFoto();
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000010"));
        QVERIFY(f);
        mensajes.pEncola(Boton::Si);
        mensajes.pEncola(Boton::Aceptar);
        f->LPBoton(3);
        QCOMPARE(mensajes.textos().last(), S("El registro que quiere borrar, se encuentra en una página ya actualizada.\r"
                                             "Imposible poder realizar algún cambio sobre este registro."));
        QCOMPARE(fFoto(), antes);
        QVERIFY(f);
    }

    void borradoContadores_data() {
        QTest::addColumn<QVector<double>>("antes");    // UltHoja, NumLinea, NumOrden, UltimoNumeroPagina
        QTest::addColumn<double>("hoja");              // sheet of the animal's line
        QTest::addColumn<QVector<double>>("despues");
        QTest::newRow("abre su hoja") << QVector<double>{8, 1, 141, 8} << 8.0 << QVector<double>{7, 20, 140, 7};
        QTest::newRow("en medio de la hoja") << QVector<double>{3, 12, 52, 3} << 3.0 << QVector<double>{3, 11, 51, 3};
        QTest::newRow("única línea") << QVector<double>{1, 1, 1, 1} << 1.0 << QVector<double>{1, 0, 0, 1};
        QTest::newRow("en la primera página abierta") << QVector<double>{5, 4, 84, 5} << 5.0
                                                      << QVector<double>{5, 3, 83, 5};
    }
    void borradoContadores() {
        QFETCH(QVector<double>, antes);
        QFETCH(double, hoja);
        QFETCH(QVector<double>, despues);
        pAnimal(S("ES0000000011"), S("A"), S("M"), S("2024-01-10"), hoja);
        pLinea(S("ES0000000011"), S("A"), hoja, antes[1], antes[2]);
        pContadores(antes[0], antes[1], antes[2], antes[3]);
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000011"));
        QVERIFY(f);
        mensajes.pEncola(Boton::Si);
        mensajes.pRespondeSiempre(Boton::Aceptar);
        f->LPBoton(3);
        QTRY_VERIFY(!f);
        QCOMPARE(fContadores(), despues);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000011'")), 0);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM HistGana WHERE Codigo = 'ES0000000011'")), 0);
    }

    // A provisional animal, and one whose card shows a death typed in the exit document, leave
    // with their exit lines, pen periods, cost imputations and the census row; the book's
    // counters stay where they were (and the death's lines in the book, on a printed sheet).
    void borradoSinRetroceso_data() {
        QTest::addColumn<QString>("provisional");
        QTest::addColumn<QString>("documento");  // typed into the exit document field
        QTest::addColumn<int>("lineas");         // the animal's lines left in the book
        QTest::newRow("provisional") << S("P") << QString() << 0;
        QTest::newRow("muerte tecleada") << S("A") << S("=MUERTE") << 1;
    }
    void borradoSinRetroceso() {
        QFETCH(QString, provisional);
        QFETCH(QString, documento);
        QFETCH(int, lineas);
        pAnimal(S("ES0000000022"), provisional, S("M"), S("2024-01-10"), provisional == QLatin1String("A") ? 3 : 0);
        if (lineas) pLinea(S("ES0000000022"), S("A"), 3, 1, 41);
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp) VALUES ('X', '2024', "
                                        "'ES0000000022', '99')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES "
                                        "('ES0000000022', '1', '2024-01-10', '99')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO ImpGastComun (NumIden, Codigo, Importe, IdExp) VALUES "
                                        "('ES0000000022', 'GC1', 12, '99')")));
        pContadores(5, 4, 84, 5);
        const QVector<double> contadores = fContadores();
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000022"));
        QVERIFY(f);
        if (!documento.isEmpty()) f->Campo[10]->setText(documento);
        mensajes.pEncola(Boton::Si);
        mensajes.pRespondeSiempre(Boton::Aceptar);
        f->LPBoton(3);
        QTRY_VERIFY(!f);
        QCOMPARE(mensajes.textos().first(), S(" ¿Desea Borrar esta Ficha ? "));
        for (const char* t : {"SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000022'",
                              "SELECT COUNT(*) FROM CLineGan WHERE Codigo = 'ES0000000022'",
                              "SELECT COUNT(*) FROM Corrales WHERE Codigo = 'ES0000000022'",
                              "SELECT COUNT(*) FROM ImpGastComun WHERE NumIden = 'ES0000000022'"})
            QVERIFY2(fCuenta(gConFiches(), S(t)) == 0, t);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM HistGana WHERE Codigo = 'ES0000000022'")), lineas);
        QCOMPARE(fContadores(), contadores);
    }

    // The last line of the book opened sheet 8: the counters go back to line 20 of sheet 7 and
    // carry the totals of sheet 7's first line less that line's own movement (a female entry).
    void borradoLlevaTotales() {
        pAnimal(S("ES0000000016"), S("A"), S("H"), S("2024-01-09"), 7);
        pAnimal(S("ES0000000017"), S("A"), S("M"), S("2024-01-10"), 8);
        pLinea(S("ES0000000016"), S("A"), 7, 1, 121, S("H"), S("2024-01-09"));
        pLinea(S("ES0000000017"), S("A"), 8, 1, 141, S("M"), S("2024-01-10"));
        QVERIFY(gConFiches().fEjecuta(S("UPDATE HistGana SET Machos = 30, Hembras = 10 WHERE Codigo = 'ES0000000016'")));
        pContadores(8, 1, 141, 8);
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000017"));
        QVERIFY(f);
        mensajes.pEncola(Boton::Si);
        f->LPBoton(3);
        QTRY_VERIFY(!f);
        QCOMPARE(fContadores(), (QVector<double>{7, 20, 140, 7}));
        QVector<QVector<QVariant>> m;
        long n = 0;
        gConTablas().fDameMatriz(S("SELECT NumMachos, NumHembras FROM ContadorHojas WHERE Explotacion = '99'"), m, n);
        QCOMPARE(m.size(), 1);
        QCOMPARE((QVector<double>{m[0][0].toDouble(), m[0][1].toDouble()}), (QVector<double>{30, 9}));
        QCOMPARE(mensajes.dialogos().size(), 1);
    }

    void borradoOtraLineaEnLaHoja() {
        pDosEnLaHoja4(S("ES0000000012"), S("ES0000000013"));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO CLineGan (NumProvi, Anio, Codigo, IdExp) VALUES ('X', '2024', "
                                        "'ES0000000012', '99')")));
        QVERIFY(gConFiches().fEjecuta(S("INSERT INTO Corrales (Codigo, Lote, FecAlta, IdExp) VALUES "
                                        "('ES0000000012', '1', '2024-01-10', '99')")));
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000012"));
        QVERIFY(f);
        mensajes.pEncola(Boton::Si);
        f->LPBoton(3);
        QVERIFY2(mensajes.dialogos().size() == 1, qPrintable(mensajes.textos().join(S(" / "))));
        QTRY_VERIFY(!f);
        QCOMPARE(fValor(gConFiches(), S("SELECT NumRegis FROM HistGana WHERE Codigo = 'ES0000000013'")).toInt(), 61);
        QCOMPARE(fValor(gConFiches(), S("SELECT NumLinea FROM HistGana WHERE Codigo = 'ES0000000013'")).toInt(), 1);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM CLineGan")), 0);
        QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Corrales")), 0);
        QCOMPARE(fValor(gConEmpresas(), S("SELECT TotalHembras FROM Explotaciones WHERE Id = '99'")).toInt(), 1);
    }

    // The register number of another animal's line left on the sheet cannot be written: the
    // message is shown and the delete goes on, the standard book's rebuild renumbering the
    // lines of the sheet; the regional book, which renumbers its lines in place, cannot either, and then the
    // whole delete is undone.
    void borradoSinNumeroDeRegistro_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("rechaza");
        QTest::addColumn<bool>("borrado");
        QTest::newRow("libro estándar") << S("0") << true << true;
        QTest::newRow("libro regional") << S("2") << true << false;
        QTest::newRow("libro regional sin fallo") << S("2") << false << true;
    }
    void borradoSinNumeroDeRegistro() {
        QFETCH(QString, region);
        QFETCH(bool, rechaza);
        QFETCH(bool, borrado);
        QVERIFY(gConEmpresas().fEjecuta(S("UPDATE Explotaciones SET Comunidad = ? WHERE Id = '99'"), {region}));
        pDosEnLaHoja4(S("ES0000000018"), S("ES0000000019"));
        const QString antes = fFoto();
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000018"));
        QVERIFY(f);
        if (rechaza) QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("UPDATE")));
        mensajes.pEncola(Boton::Si);
        mensajes.pRespondeSiempre(Boton::Aceptar);
        f->LPBoton(3);
        pQuitaRechazo(gConFiches(), S("HistGana"));
        QCOMPARE(mensajes.textos().contains(S("Error 5.- No se ha podido actualizar el nº de registro \rdel histórico.")),
                 rechaza);
        if (!rechaza) QCOMPARE(mensajes.dialogos().size(), 1);
        if (borrado) {
            QTRY_VERIFY(!f);
            QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM Ganado WHERE Codigo = 'ES0000000018'")), 0);
            QCOMPARE(fCuenta(gConFiches(), S("SELECT COUNT(*) FROM HistGana WHERE Codigo = 'ES0000000018'")), 0);
            QCOMPARE(fValor(gConFiches(), S("SELECT NumLinea FROM HistGana WHERE Codigo = 'ES0000000019'")).toInt(), 1);
            QCOMPARE(fContadores(), (QVector<double>{4, 1, 61, 4}));
        } else {
            QCOMPARE(fFoto(), antes);
            QVERIFY(f);
        }
    }

    // A delete whose rebuild cannot write the book back leaves every table as it was.
    void borradoQueFalla() {
        pDosEnLaHoja4(S("ES0000000014"), S("ES0000000015"));
        const QString antes = fFoto();
        clsMensajesGuion mensajes;
        QPointer<fGanado> f = fSobre(S("ES0000000015"));
        QVERIFY(f);
        QVERIFY(fRechazaEscrituras(gConFiches(), S("HistGana"), S("INSERT")));
        mensajes.pEncola(Boton::Si);
        mensajes.pRespondeSiempre(Boton::Aceptar);
        f->LPBoton(3);
        pQuitaRechazo(gConFiches(), S("HistGana"));
        QVERIFY(mensajes.textos().last().startsWith(S("Error al Regenerar el Histórico.")));
        QCOMPARE(fFoto(), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ganado>(argc, argv);
}

#include "tst_ganado.moc"
