// Access keys: the letters captions get (kept, standard, free initial, none left), and windows
// of different kinds (the generic table window's action panel, a table's record window, a data
// window's picture-only bars, the code prompt) where Alt and each standard button's letter
// reaches that button and no other control of the window.

#include <QAbstractButton>
#include <QPointer>
#include <QTableWidget>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEspiaAtajos.h"
#include "clsMaestrosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsVentanaPrueba.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/ui/TeclasAcceso.h"
#include "masters/ui/Frazas.h"
#include "masters/ui/VentanasMaestros.h"
#include "masters/ui/frmGenerico.h"
#include "shell/ui/PassWord.h"

namespace {

// The caption or, for a picture-only button, the name the window gives it.
QString fNombre(QAbstractButton* b) {
    // Dropping the mark and the padding lets "      &Aceptar" compare as "Aceptar", the plain form
    // used in the expected lists and looked up by fTeclaEstandar.
    return fSinTeclaAcceso(b->text().isEmpty() ? b->toolTip() : b->text()).trimmed();
}

// A caption's letter comes from its marked text; a picture-only button has no text, so the key of
// its shortcut is read without the modifiers: Alt+S gives 'S'. A null QChar means the button has
// no key, and callers must test for it.
QChar fLetra(QAbstractButton* b) {
    if (!b->text().isEmpty()) return fTeclaAcceso(b->text());
    const QKeySequence s = b->shortcut();
    return s.isEmpty() ? QChar() : QChar(s[0].key());
}

// Every standard button of the window shown, by the name it shows; each reached by Alt and its
// letter. The letters of the window's keyed buttons do not repeat.
void pCompruebaVentana(QWidget* ventana, const QStringList& esperados) {
    // Qt matches window shortcuts only in the active window, so the Alt keys sent below would
    // reach no button without this wait.
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana));
    QStringList estandar;
    QHash<QChar, QString> letras;
    clsEspiaAtajos espia;
    // This pass takes in disabled buttons too, since two captions with one letter clash whatever
    // their state. The spy is put on the visible buttons before any key is sent, so a key that
    // lands on the wrong button is noticed as well.
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        b->installEventFilter(&espia);
        const QChar c = fLetra(b);
        if (c.isNull()) continue;
        QVERIFY2(!letras.contains(c), qPrintable(QStringLiteral("%1 and %2 share %3").arg(letras.value(c), fNombre(b), c)));
        letras.insert(c, fNombre(b));
    }
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
        // A disabled button does not answer its shortcut, so it is left out here and from the
        // names compared at the end.
        if (!b->isVisible() || fTeclaEstandar(fNombre(b)).isNull() || !b->isEnabled()) continue;
        estandar << fNombre(b);
        const QChar c = fLetra(b);
        QVERIFY2(!c.isNull(), qPrintable(fNombre(b)));
        // The spy serves the whole loop; without this the count of 1 expected below would include
        // the keys of earlier buttons.
        espia.pOlvida();
        // The cast works because Qt::Key values for A to Z are the codes of the capital letters:
        // 'S' is Key_S, while a small 's' would be another key.
        QTest::keyClick(ventana, Qt::Key(c.unicode()), Qt::AltModifier);
        QVERIFY2(espia.destino == b, qPrintable(fNombre(b)));
        QCOMPARE(espia.veces, 1);
        // The first pass compares buttons only. A label or other control holding the same letter
        // shows up here, as Qt then marks the shortcut event as ambiguous.
        QVERIFY(!espia.ambiguo);
    }
    // Both lists are sorted because findChildren follows the object tree and not the order on
    // screen; joined, a failure prints the two sets of names whole.
    estandar.sort();
    QStringList e = esperados;
    e.sort();
    QCOMPARE(estandar.join(QLatin1Char('|')), e.join(QLatin1Char('|')));
}

}  // namespace

class tst_teclasacceso : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void letras_data();
    void letras();
    void ventanas();

private:
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
};

void tst_teclasacceso::initTestCase() {
    QString error;
    m_datos = fCreaDatosMaestros(error);
    QVERIFY2(m_datos, qPrintable(error));
    pInstalaAnfitrion(&m_anfitrion);
    pRegistraVentanasMaestros();
    // Whatever asks for the access password through this hook gets a yes at once, so no prompt
    // waits for a user during the run.
    gEnganches().fPideClaveAcceso = [] { return true; };
    pInstalaTeclasAcceso();
}

void tst_teclasacceso::cleanupTestCase() {
    pInstalaAnfitrion(nullptr);
    // The windows work on the test data's connections, so they are closed before m_datos lets the
    // data go.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    m_datos.reset();
    pCierraSesionPrueba();
}

void tst_teclasacceso::letras_data() {
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("reservadas");
    QTest::addColumn<QStringList>("esperados");
    QTest::newRow("standard letters, whatever the order") << QStringList{"Salir", "Borrar", "Buscar", "Cancelar"}
                                                          << QString() << QStringList{"&Salir", "&Borrar", "B&uscar", "&Cancelar"};
    // Lotes and CLaves both ask for L: the earlier keeps it and CLaves moves to A. Clientes has no
    // mark, finds C held by Causas and L by Lotes, and ends with I.
    QTest::newRow("own keys kept, a repeated one moved")
        << QStringList{"Clientes", "&Razas", "&Lotes", "C&Laves", "&Causas"} << QString()
        << QStringList{"Cl&ientes", "&Razas", "&Lotes", "CL&aves", "&Causas"};
    QTest::newRow("initials of words before inner letters, the earlier caption first")
        << QStringList{"Pesadas y Piensos", "Piensos", "Partos"} << QString()
        << QStringList{"&Pesadas y Piensos", "P&iensos", "P&artos"};
    QTest::newRow("reserved letters left while another is free")
        << QStringList{"Escritorio", "Consultas y Listados", "Certificadora", "Gastos/Beneficios", "Gestión/Primas"}
        << QStringLiteral("ACSINBU")
        << QStringList{"&Escritorio", "Consultas y &Listados", "Ce&rtificadora", "&Gastos/Beneficios", "Gestión/&Primas"};
    QTest::newRow("standard letter first; no accented letter, '&&' and blanks kept")
        << QStringList{"Órdenes", "Altas && Bajas", "      Aceptar"} << QString()
        << QStringList{"Ó&rdenes", "Altas && &Bajas", "      &Aceptar"};
    QTest::newRow("no free letter: left without key") << QStringList{"ab", "ba", "&a"} << QString()
                                                      << QStringList{"ab", "&ba", "&a"};
    QTest::newRow("a first choice given up so that no caption is left without key")
        << QStringList{"Diseño", "Dos", "Od"} << QString() << QStringList{"D&iseño", "&Dos", "&Od"};
}

void tst_teclasacceso::letras() {
    QFETCH(QStringList, textos);
    QFETCH(QString, reservadas);
    QFETCH(QStringList, esperados);
    QSet<QChar> r;
    for (QChar c : reservadas) r.insert(c);
    const QStringList obtenidos = fConTeclasAcceso(textos, r);
    QCOMPARE(obtenidos, esperados);
    // Apart from the mark the caption must come back unchanged, including its leading blanks and a
    // literal "&&".
    for (int i = 0; i < textos.size(); ++i) QCOMPARE(fSinTeclaAcceso(obtenidos[i]), fSinTeclaAcceso(textos[i]));
}

void tst_teclasacceso::ventanas() {
    clsMensajesGuion mensajes;
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("DELETE FROM Razas")));
    QVERIFY(gConTablas().fEjecuta(QStringLiteral("INSERT INTO Razas (Codigo, Nombre, Abreviatura, GananciaM, GananciaH, "
                                                 "PesoSalidaM, PesoSalidaH) VALUES ('01', 'Retinta', 'RET', 1, 1, 500, 450)")));
    // the generic table window: its action panel
    QPointer<frmGenerico> g = fAbreComando<frmGenerico>(m_anfitrion, 1056);
    QVERIFY(g);
    pCompruebaVentana(g, {"Nuevo", "Modificar", "Borrar", "Imprimir", "Salir"});
    // A failed QVERIFY inside pCompruebaVentana returns from that helper only, so the test has to
    // stop itself here.
    if (QTest::currentTestFailed()) return;

    // a record window of a table
    g->elGrid->setCurrentCell(0, 0);
    g->pAccion(2);
    QPointer<Frazas> f = fVentanaAbierta<Frazas>();
    QVERIFY(f);
    // The record window finishes its first showing in the event loop; its buttons are examined
    // once that is over.
    QTRY_VERIFY(!f->PrimeraVez);
    pCompruebaVentana(f, {"Cancelar", "Aceptar", "Borrar"});
    if (QTest::currentTestFailed()) return;
    f->close();
    // The pointer turns null when the window is really deleted, which may need a turn of the event
    // loop; the list is closed only after that.
    QTRY_VERIFY(!f);
    g->close();

    // a data window's bars: picture-only buttons, reached by the letters of their names
    auto* d = new clsVentanaPrueba(QStringLiteral("frmPrueba"), gConTablas(), QStringLiteral("Razas"),
                                   {QStringLiteral("Codigo"), QStringLiteral("Nombre")});
    // The window has no parent and nobody deletes it, so close() has to; by default it would only
    // hide it.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->pCarga();
    d->show();
    // ("Ayuda" is off: no field has help here)
    pCompruebaVentana(d, {"Salir", "Nuevo", "Actualizar", "Borrar", "Imprimir", "Filtro"});
    if (QTest::currentTestFailed()) return;
    // Boton may hold null entries, hence the first test. With no caption to read out, a
    // picture-only button must give assistive tools its name through accessibleName.
    for (QAbstractButton* b : d->Boton)
        if (b && b->isVisible() && b->text().isEmpty()) QCOMPARE(b->accessibleName(), b->toolTip());
    d->close();

    // a prompt of the program's own
    PassWord clave;
    // Shown with show() and not exec(), which would block in its own loop before the keys could be
    // sent.
    clave.show();
    pCompruebaVentana(&clave, {"Aceptar", "Cancelar"});
    QCOMPARE(clave.Boton0->text(), QStringLiteral("&Aceptar"));
    QCOMPARE(clave.Boton1->text(), QStringLiteral("&Cancelar"));
}

QTEST_MAIN(tst_teclasacceso)
#include "tst_teclasacceso.moc"
