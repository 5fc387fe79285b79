// The transfer and guide-undo windows driven offscreen from their commands: the transfer
// window without documents says so and closes; a transfer made through the keyboard and the
// mouse (the document chosen in its list by a click or by the keys); a document chosen fills its fields, the
// destination field writes two digits, a run moves the animals and prints the exit document;
// the undo window enables the undo of the guide's kind, refuses a guide that does not exist,
// opens the register-book window after an undo, and "Salir" closes it.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "FixtureTraspasos.h"
#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsFicherosInforme.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "UsuarioPrueba.h"
#include "clsTablasSistema.h"
#include "herd/ui/ActCenso.h"
#include "herd/ui/VentanasRebano.h"
#include "movements/traslados/ui/ATrasExp.h"
#include "movements/traslados/ui/VentanasTraslados.h"
#include "movements/traslados/ui/frmBorGuia.h"
#include "shell/Comandos.h"

using namespace traspasos;

// Drives the two windows through the menu commands 1137 and 1200, with a test host that lists each
// window opened and a script object that answers the message boxes. A farm set up once per run
// serves all the tests, while the animal and guide tables of the working farm are emptied before
// each one. A test first enters animals and, for a transfer, makes a document, and only then opens
// the window. Answers are queued before the step that raises the message. Results are read from
// the fields, from the tables and from the printed PDF.
class tst_ventanastraslados : public QObject {
    Q_OBJECT
public:
    // The engine is kept until initTestCase(), which builds the farm on it, so one set of tests
    // can serve different database engines.
    explicit tst_ventanastraslados(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    // Holds the exported documents and is removed with the test object, so no PDF outlives the
    // run.
    QTemporaryDir m_salida;

    // Forgets the windows listed so far, runs the command and returns the window it opened. The
    // result is null when the command opened none or more than one, or when the window is of
    // another type, so callers check it before use. They hold it in a QPointer, which turns null
    // if the window deletes itself.
    template <class T>
    T* fAbre(long comando) {
        m_anfitrion.ventanas.clear();
        pEjecutaOpcion(comando);
        if (m_anfitrion.ventanas.size() != 1) return nullptr;
        return qobject_cast<T*>(m_anfitrion.ventanas.first().data());
    }

private slots:
    void initTestCase() {
        // Fixes the decimal comma, which the expected texts such as "600,50" and "300,25" rely on
        // whatever the machine's own settings are.
        QLocale::setDefault(QLocale(S("es_ES")));
        m_granja = std::make_unique<clsGranjaGastos>(m_motor);
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        clsConexionBD& e = gConEmpresas();
        // Rows left by an earlier run go first, so that the checked inserts below don't meet
        // duplicate codes.
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id IN ('1', '2')"));
        e.fEjecuta(S("DELETE FROM Empresa WHERE Codigo IN ('01', '02')"));
        QVERIFY(fAnadeExplotacion(e, 1, S("UNO")));
        QVERIFY(fAnadeExplotacion(e, 2, S("DOS")));
        // Book type 'A' takes both sexes, so a transfer of a male and a female to farm 2 passes.
        // destinoTraspaso() changes it for farm 2 and puts it back.
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A'")));
        clsConexionBD& t = gConTablas();
        for (const char* tabla : {"Causas", "Procedencias"}) {
            t.fEjecuta(S("DELETE FROM %1 WHERE Codigo IN ('01', '02', '03', '05', '06')").arg(S(tabla)));
            QVERIFY(t.fEjecuta(S("INSERT INTO %1 (Codigo, Nombre) VALUES ('01', 'UNO'), ('02', 'DOS'), ('03', 'TRES'), "
                                 "('05', 'CINCO'), ('06', 'SEIS')")
                                   .arg(S(tabla))));
        }
        t.fEjecuta(S("DELETE FROM Lotes WHERE Codigo = 'L2'"));
        QVERIFY(t.fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('L2', 'CEBO DOS')")));
        QVERIFY(t.fEjecuta(S("DELETE FROM ContadorHojas WHERE Explotacion IN ('01', '02')")));
        // One counter row for each farm, both for 2024. init() sets the sheet, line and order
        // counters back to these values before each test.
        QVERIFY(t.fEjecuta(S("INSERT INTO ContadorHojas (Explotacion, Anio, UltHoja, NumLinea, NumOrden, NumOrdenProvi, "
                             "NumMachos, NumHembras) VALUES ('01', '2024', 1, 0, 0, 0, 0, 0), "
                             "('02', '2024', 1, 0, 0, 0, 0, 0)")));
        QVERIFY(t.fEjecuta(S("DELETE FROM ContadorBaja")));
        QVERIFY(t.fEjecuta(S("INSERT INTO ContadorBaja (Explotacion, Anio, UltGuiaBaj) VALUES ('01', '2024', '0')")));
        // The host goes in before any test runs a command, since fAbre() finds the new window in
        // the host's list.
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasTraslados();
        pRegistraVentanasRebano();
        // The path has no extension: the tests look for the document under this name plus ".pdf".
        // Later runs share the same name.
        ATrasExp::sRutaExporta() = QDir(m_salida.path()).filePath(S("traspaso"));
    }
    void cleanupTestCase() {
        // The host is a member of this object, so it is taken out before the object goes and no
        // pointer to it is left behind. The farm is released last, after the session is closed.
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_granja.reset();
    }
    void init() {
        // Only the working farm's tables are emptied here. Animals already moved to farm 2 stay
        // there, so tests that count them need codes and guides of their own.
        for (const char* t : {"Ganado", "HistGana", "Corrales", "Pesadas", "CCabeGan", "CLineGan", "PesosSalida"})
            QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE ContadorHojas SET UltHoja = 1, NumLinea = 0, NumOrden = 0")));
    }
    void cleanup() {
        // Runs after failed tests too, so a window left open by a failed check doesn't reach the
        // next test. Entries whose window is already gone are null and are skipped by the cast.
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
        // The register-book window is looked for among the top-level widgets, so one left open
        // here would satisfy the check of a later test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ActCenso*>(w)) w->close();
    }

    void sinDocumentos() {
        clsMensajesGuion guion;
        // The message comes while the window is opening, so its answer has to be waiting before
        // the command runs.
        guion.pEncola(Boton::Aceptar);
        QPointer<ATrasExp> f = fAbre<ATrasExp>(1137);
        QVERIFY(f);
        QCOMPARE(guion.textos(), QStringList{S("No existen Documentos de Actualización")});
        QCOMPARE(guion.dialogos().at(0).titulo, S("ERROR"));
        // The close may need a turn of the event loop, hence the retry. Either outcome counts: the
        // window deleted, which makes the pointer null, or just hidden.
        QTRY_VERIFY(!f || !f->isVisible());
    }

    void traspasoDesdeLaVentana() {
        clsMensajesGuion guion;
        // The animals and their document must exist before the window opens, because its list is
        // checked right after opening and must already hold that one document.
        QVERIFY(fEntra({fCodigo(1), fCodigo(2)}, S("GA-1")));
        const QString numero = fProvisional({fCodigo(1), fCodigo(2)});
        QVERIFY(!numero.isEmpty());
        QPointer<ATrasExp> f = fAbre<ATrasExp>(1137);
        QVERIFY(f);
        QCOMPARE(f->CombGuia->count(), 1);
        QCOMPARE(f->Campo[0]->text(), S("01"));
        QVERIFY(!f->Campo[2]->isEnabled());
        // Setting the text of a combo box from code doesn't emit this signal, so the test emits it
        // as a user's choice would.
        emit f->CombGuia->textActivated(numero);
        QVERIFY(f->Campo[2]->isEnabled());
        QCOMPARE(f->Campo[1]->text(), S("01"));
        QCOMPARE(f->Label2[1]->text(), S("UNO"));
        QCOMPARE(f->lblTotNum[0]->text(), S("1"));
        QCOMPARE(f->lblTotNum[1]->text(), S("1"));
        // typing in the list empties and disables the fields again
        f->CombGuia->setEditText(S("X"));
        QVERIFY(!f->Campo[2]->isEnabled());
        QVERIFY(f->Campo[1]->text().isEmpty());
        emit f->CombGuia->textActivated(numero);
        // The position in the list is the field number. The first two are placeholders for fields
        // already filled, and 3 is skipped so that it keeps what the document put there.
        const QStringList valores{QString(), QString(), S("GT-7"), QString(), S("2"), S("02"), S("L2"), S("03"), S(""), S("")};
        for (int i = 2; i < valores.size(); ++i)
            if (i != 3) f->Campo[i]->setText(valores[i]);
        bool ack = true;
        // Checks the field as if the focus had just left it. The last argument comes back false
        // when the value is refused, and the field is rewritten: "2" becomes "02".
        f->LPVerifCampo(S("LostFocus"), 4, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[4]->text(), S("02"));
        QCOMPARE(f->Label2[3]->text(), S("ES002 DOS"));
        f->Campo[8]->setText(S("abc"));
        guion.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 8, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.dialogos().last().mensaje, S("Este debe ser numérico"));
        // With "abc" removed the weight is empty, which the run accepts and shows as "0,00".
        f->Campo[8]->clear();
        f->LPBoton(2);
        QCOMPARE(f->Campo[8]->text(), S("0,00"));
        // Both animals have left the working farm, and the exit header carries the guide typed in
        // field 2.
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("CCabeGan WHERE NumProvi = 'GT-7' AND Situacion = 'A'")), 1);
        QVERIFY(QFile::exists(ATrasExp::sRutaExporta() + S(".pdf")));
        // the same guide again is refused
        guion.pEncola(Boton::Aceptar);
        f->LPVerifCampo(S("LostFocus"), 2, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.dialogos().last().mensaje, S("Guía de Baja ya ha sido utilizado anteriormente."));
        QCOMPARE(guion.dialogos().last().texto, S("Utilice Otro....."));
    }

    // The destination farm against the chosen document (one male and one female line): the code
    // as two digits, the working farm refused, a farm that does not exist, and the book's sex of
    // the destination ('M' males only, 'H' females only, any other value takes both).
    void destinoTraspaso_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("libro");  // TipoLibro of farm 2
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("etiqueta");
        const QString sexo = S("Esta Guía contine Crotales con el Sexo Distinto al del Libro de la Explotación Destino.");
        // A refused code is still padded to two digits: "5" ends as "05", with the farm's label
        // emptied.
        QTest::newRow("5 sin granja") << S("5") << S("A") << S("05") << S("Código de Explotación Incorrecto") << QString();
        QTest::newRow("la propia") << S("1") << S("A") << S("01") << S("Código de Explotación Inicial igual a Final")
                                   << QString();
        // An empty code is refused too, but it stays empty and isn't padded to "00".
        QTest::newRow("vacío") << S("") << S("A") << S("") << S("Código de Explotación Incorrecto") << QString();
        // The farm exists, so its name is shown even though the book refuses the document: the one
        // female line is enough for 'M', and the one male line for 'H'.
        QTest::newRow("libro de machos") << S("2") << S("M") << S("02") << sexo << S("ES002 DOS");
        QTest::newRow("libro de hembras") << S("02") << S("H") << S("02") << sexo << S("ES002 DOS");
        QTest::newRow("libro de ambos") << S("2") << S("A") << S("02") << QString() << S("ES002 DOS");
        QTest::newRow("libro sin sexo") << S("2") << S("X") << S("02") << QString() << S("ES002 DOS");
    }
    void destinoTraspaso() {
        QFETCH(QString, tecleado);
        QFETCH(QString, libro);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(QString, etiqueta);
        clsMensajesGuion guion;
        clsConexionBD& e = gConEmpresas();
        // Makes sure farm 5 is absent, which the first row of the data depends on.
        e.fEjecuta(S("DELETE FROM Explotaciones WHERE Id = '5'"));
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET TipoLibro = ? WHERE Id = '2'"), {libro}));
        QVERIFY(fEntra({fCodigo(1), fCodigo(2)}, S("GA-1")));
        const QString numero = fProvisional({fCodigo(1), fCodigo(2)});
        QVERIFY(!numero.isEmpty());
        QPointer<ATrasExp> f = fAbre<ATrasExp>(1137);
        QVERIFY(f);
        emit f->CombGuia->textActivated(numero);
        QCOMPARE(f->lblTotNum[0]->text(), S("1"));
        QCOMPARE(f->lblTotNum[1]->text(), S("1"));
        // A marker text, so that an empty label afterwards proves the check cleared it and not
        // that it was never filled.
        f->Label2[3]->setText(S("ANTERIOR"));
        f->Campo[4]->setText(tecleado);
        if (!mensaje.isEmpty()) guion.pEncola(Boton::Aceptar);
        bool ack = true;
        f->LPVerifCampo(S("LostFocus"), 4, ack);
        // The book type is restored before the comparisons, since a failed one leaves the function
        // at once and would pass the changed type on to later tests.
        QVERIFY(e.fEjecuta(S("UPDATE Explotaciones SET TipoLibro = 'A'")));
        QCOMPARE(ack, mensaje.isEmpty());
        // The full list of messages is compared, so an accepted farm must raise none and a refused
        // one exactly one.
        QCOMPARE(guion.textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (mensaje == QStringView(u"Esta Guía contine Crotales con el Sexo Distinto al del Libro de la Explotación Destino."))
            QCOMPARE(guion.dialogos().last().texto, S("Compruebe en el maestro el Sexo del mismo y cámbielo o bórrelo."));
        QCOMPARE(f->Campo[4]->text(), codigo);
        QCOMPARE(f->Label2[3]->text(), etiqueta);
    }

    // The transfer as a user makes it: the document chosen in the list, the fields typed one
    // after the other with Tab, the run started with the save button.
    void traspasoConTecladoYRaton_data() {
        QTest::addColumn<bool>("raton");
        QTest::newRow("clic en la lista") << true;
        QTest::newRow("teclas") << false;
    }
    void traspasoConTecladoYRaton() {
        QFETCH(bool, raton);
        clsMensajesGuion guion;
        usuario::clsTeclaFinal teclaFinal;
        // animals of their own: the other farm keeps those of the other runs
        const QStringList codigos{fCodigo(raton ? 21 : 31), fCodigo(raton ? 22 : 32)};
        const QString guia = raton ? S("GT-21") : S("GT-31");
        QVERIFY(fEntra(codigos, S("GA-1")));
        const QString numero = fProvisional(codigos);
        QVERIFY(!numero.isEmpty());
        QPointer<ATrasExp> f = fAbreComando<ATrasExp>(m_anfitrion, 1137);
        QVERIFY(f);
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(f->CombGuia));
        QVERIFY(raton ? usuario::fEligeConRaton(f->CombGuia, 0) : usuario::fEligeConTeclas(f->CombGuia, 0));
        // Choosing the document moves the focus to the guide field, so the typing below starts
        // without a click.
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(f->Campo[2]));
        QCOMPARE(f->Campo[1]->text(), S("01"));
        QCOMPARE(f->lblTotNum[0]->text(), S("1"));
        // guide, destination (as the document has it), farm, entry cause, pen, origin, weight and
        // price with decimals; the tax type left empty
        const QList<QPair<int, QString>> tecleado = {{2, guia}, {3, QString()}, {4, S("2")},     {5, S("02")},
                                                     {6, S("L2")}, {7, S("03")}, {8, S("600,5")}, {9, S("2,125")}};
        // The focus is checked before each field, so the loop also proves that Tab goes from field
        // 2 to 9 in order. Leaving a field triggers its check; the empty text for field 3 is just
        // a Tab that keeps the document's value.
        for (const auto& [campo, texto] : tecleado) {
            QVERIFY2(usuario::fFoco() == f->Campo[campo], qPrintable(QString::number(campo)));
            usuario::pTeclea(texto);
            usuario::pTecla(Qt::Key_Tab);
        }
        QCOMPARE(f->Campo[4]->text(), S("02"));
        QCOMPARE(f->Label2[3]->text(), S("ES002 DOS"));
        // The weight is completed to two decimals, while the price keeps its three.
        QCOMPARE(f->Campo[8]->text(), S("600,50"));
        QCOMPARE(f->Campo[9]->text(), S("2,125"));
        QCOMPARE(guion.dialogos().size(), 0);
        usuario::pClic(f->Boton[2]);
        QCOMPARE(guion.dialogos().size(), 0);
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 0);
        // no tax type, no tax (the amounts in cents); each exit line holds its share of the weight
        // and the price as typed, and the exit document prints them
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT NumProvi, Situacion, TotPeso, TotalBase, TotalIva, TotalFac "
                                             "FROM CCabeGan")),
                 (QVector<QStringList>{{guia, S("A"), S("600.5"), S("1276.06"), S("0"), S("1276.06")}}));
        // The typed weight is shared equally between the two animals: 600.5 / 2 = 300.25 each.
        QCOMPARE(fFilasTexto(gConFiches(), S("SELECT Peso, PtsKilo FROM CLineGan ORDER BY Codigo")),
                 (QVector<QStringList>{{S("300.25"), S("2.125")}, {S("300.25"), S("2.125")}}));
        const QString impreso = clsFicherosInforme::fTextoPdf(ATrasExp::sRutaExporta() + S(".pdf"));
        QVERIFY2(impreso.count(S("300,25")) == 2 && impreso.count(S("2,125")) == 2, qPrintable(impreso));
        // Looks in the destination farm's own data, where the exit guide has become the entry
        // guide. The guide differs between the two runs, so each counts only its own two animals.
        QCOMPARE(m_granja->fCuentaEn(S("02"), S("SELECT COUNT(*) FROM Ganado WHERE GuiaAlta = ? AND NumLote = 'L2'"), {guia}),
                 2);
    }

    void anulacionDesdeLaVentana() {
        clsMensajesGuion guion;
        QVERIFY(fEntra({fCodigo(11), fCodigo(12)}, S("GA-9")));
        QPointer<frmBorGuia> f = fAbre<frmBorGuia>(1200);
        QVERIFY(f);
        // Neither undo can be started until a guide has been found and its kind is known.
        QVERIFY(!f->ssBoton[1]->isEnabled());
        QVERIFY(!f->ssBoton[2]->isEnabled());
        f->Campo[0]->setText(S("NADA"));
        guion.pEncola(Boton::Aceptar);
        bool ack = true;
        f->LPVerifCampo(S("LostFocus"), 0, ack);
        QVERIFY(!ack);
        QCOMPARE(guion.dialogos().last().mensaje, S("Nº de Guia No existe"));
        f->Campo[0]->clear();
        // The other way in: an animal's code, here in lower case, finds the guide it belongs to
        // and fills field 0.
        f->Campo[1]->setText(fCodigo(12).toLower());
        // The flag is still false from the refusal above, so the true expected next has to be set
        // by this call.
        f->LPVerifCampo(S("LostFocus"), 1, ack);
        QVERIFY(ack);
        QCOMPARE(f->Campo[0]->text(), S("GA-9"));
        // GA-9 is an entry guide, so just one of the two undo buttons becomes available.
        QVERIFY(f->ssBoton[1]->isEnabled());
        QVERIFY(!f->ssBoton[2]->isEnabled());
        guion.pEncola(Boton::Aceptar);  // "Proceso finalizado sin errores"
        f->ssBoton[1]->click();
        QCOMPARE(guion.dialogos().last().mensaje, S("Proceso finalizado sin errores"));
        // Two animals came in with the guide and one remains: with an animal's code in field 1,
        // the undo takes out one animal and not the whole guide.
        QCOMPARE(fCuentaFilas(gConFiches(), S("Ganado")), 1);
        QTRY_VERIFY(fVentanaAbierta<ActCenso>());
        f->ssBoton[0]->click();
        QTRY_VERIFY(!f || !f->isVisible());
    }
};

// The application object has to exist before any window is made, so it is created ahead of the
// runs on the engines.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_ventanastraslados>(argc, argv);
}

#include "tst_ventanastraslados.moc"
