// The reader-file picker and the entry-grid check driven offscreen on both back-ends: the
// pen transfer's file chosen and incorporated (reads matched by their right-hand characters,
// the ear-tag picker for a read that ends several tags, the file filed into FicLotes), the
// treatment tree, the failures told; and the grid check's marks and missing lines.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "clsAnfitrionPrueba.h"
#include "clsEscriturasPrueba.h"
#include "UsuarioPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "exchange/FicherosLector.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "exchange/SelectorLector.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "exchange/ui/frmCompM90.h"
#include "exchange/ui/frmDatTerminal.h"
#include "herd/ui/VentanasConsultas.h"
#include "herd/ui/frmEleccCrotal.h"
#include "movements/traslados/ui/ATrasLot.h"
#include "movements/traslados/ui/VentanasGuias.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "platform/TextoFuente.h"

namespace {

// Drives two modal windows with simulated clicks and keys, then checks what they show, what they
// return and where the reader files end up. The test methods usually write reader files into
// m_carpeta, insert history rows through gConFiches, and queue a callback with pAlAbrirModal
// before the call that opens the window, because that call does not return until the window
// closes. The callback works on the window and copies what it sees into local variables, which are
// compared afterwards. The database session and the folder are shared by the whole run, so init
// empties the animal tables and the folders before each test.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy")); }

// A reader file of these codes (18-byte records).
bool fFichero(const QString& ruta, const QStringList& codigos) {
    // Truncate makes a second call with the same path replace the file instead of adding to it. An
    // empty code list still creates the file, with zero bytes, which ficheroVacio relies on.
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Each code is cut or padded with blanks to exactly 16 bytes, then CR LF is added. "0002"
    // becomes four digits, twelve blanks and the line end, 18 bytes in total.
    for (const QString& c : codigos) f.write(c.toLatin1().leftJustified(16, ' ', true) + "\r\n");
    return true;
}

// An entry line of the history of a farm.
bool fHistorico(const QString& codigo, const QString& idExp = S("99")) {
    // The counter is static, so line numbers keep rising from one test to the next although init
    // empties HistGana. Two rows inserted in the same process therefore do not share a NumRegis on
    // sheet 1.
    static int n = 0;
    return gConFiches().fEjecuta(S("INSERT INTO HistGana (NumHoja, NumRegis, Codigo, IdExp, Alta_Baja, FechaAlta) "
                                   "VALUES (1, ?, ?, ?, 'A', ?)"),
                                 {++n, codigo, idExp, D("01/03/2024")});
}

// A census animal in a pen with its open period and its entry line.
bool fAnimal(const QString& codigo, const QString& lote) {
    // The three inserts are chained with &&, so the first one that fails stops the rest and the
    // caller gets false. NumAbre takes the last four characters of the code: "ES0000001234" gives
    // "1234". A tag added with fHistorico alone is in the history but has no census or pen row, a
    // difference variosTerminan depends on.
    clsConexionBD& f = gConFiches();
    return f.fEjecuta(S("INSERT INTO Ganado (Codigo, NumAbre, IdExp, Macho, Raza, FechaNac, FechaAlt, GuiaAlta, NumLote, "
                        "FechaLote, Provisional) VALUES (?, ?, '99', 'M', '01', ?, ?, 'G2', ?, ?, 'A')"),
                      {codigo, codigo.right(4), D("01/01/2022"), D("01/03/2024"), lote, D("01/03/2024")}) &&
           f.fEjecuta(S("INSERT INTO Corrales (Lote, Codigo, FecAlta, FecBaja, IdExp) VALUES (?, ?, ?, NULL, '99')"),
                      {lote, codigo, D("01/03/2024")}) &&
           fHistorico(codigo);
}

// Runs `accion` on the modal window once it shows.
void pAlAbrirModal(std::function<void(QWidget*)> accion) {
    // A zero timer does not run here but in the next event loop, which is the one the modal window
    // starts. That is why this must be called before the blocking call: queued after it, the
    // callback would only run once the window had closed.
    QTimer::singleShot(0, [accion] {
        // Retries for a few seconds until a modal window is active. If none appears, the macro
        // records the failure and leaves the lambda, so `accion` is not run on a null window.
        QTRY_VERIFY(QApplication::activeModalWidget());
        accion(QApplication::activeModalWidget());
    });
}

// Looks through the whole tree, children included, for the key kept in column 0 under UserRole.
// The key can differ from the text shown: the list row " 1 L0001.M90" is found by "L0001.M90".
// Gives null when no item has the key.
QTreeWidgetItem* fElemento(QTreeWidget* l, const QString& clave) {
    for (QTreeWidgetItemIterator it(l); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == clave) return *it;
    return nullptr;
}

// A click on the row of that key, as the user does.
void pPulsa(QTreeWidget* l, const QString& clave) {
    // QVERIFY2 returns from this helper only. With an unknown key the test is marked as failed and
    // nothing is clicked, but the caller goes on with its next line.
    QTreeWidgetItem* it = fElemento(l, clave);
    QVERIFY2(it, qPrintable(clave));
    // Scrolling comes first because visualItemRect gives viewport coordinates, and a row outside
    // the visible area could not be hit. It also opens collapsed parents, without which a file
    // node of the treatment tree would have no rectangle to click.
    l->scrollToItem(it);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(it).center());
}

// In both windows driven here, button 1 does the work (incorporate the file, or run the check) and
// button 0 closes the window without doing it.
void pBoton(xpMenuSupKlimo* barra, int i) { QTest::mouseClick(barra->fBoton(i), Qt::LeftButton); }

// One string per top-level row with its columns joined by a bar, so a whole grid can be compared
// at once: a read and its tag give "0002|ES0000000002". An empty last column leaves a trailing
// bar, as in "COMPROBACIÓN OK!!!|".
QStringList fFilas(QTreeWidget* l) {
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QStringList c;
        for (int k = 0; k < l->columnCount(); ++k) c << l->topLevelItem(i)->text(k);
        r << c.join(S("|"));
    }
    return r;
}

// Flattens the tree in display order, parents before children, with one ">" for each level of
// depth. The root has none, a date has one and a file under it two, as in ">>GTRAT100101.M90".
QStringList fNodos(QTreeWidget* t) {
    QStringList r;
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
        int nivel = 0;
        for (auto* p = (*it)->parent(); p; p = p->parent()) ++nivel;
        r << QString(nivel, QLatin1Char('>')) + (*it)->text(0);
    }
    return r;
}

}  // namespace

class tst_selectorlector : public QObject {
    Q_OBJECT
public:
    explicit tst_selectorlector(MotorBD motor) : m_motor(motor) {}

private:
    // The back-end this instance runs on, used once by initTestCase to open the installation.
    MotorBD m_motor;
    // Owns the test installation for the whole run. It is released last in cleanupTestCase, after
    // the host has been removed and the session closed.
    std::unique_ptr<clsDatosPrueba> m_datos;
    clsAnfitrionPrueba m_anfitrion;
    // Folder of the reader files of farm 99, filled in by initTestCase. Incorporated files move
    // from here into its FicLotes or FicTratam subfolder.
    QString m_carpeta;

    // Path of a file or subfolder inside m_carpeta. An empty name gives the folder itself, which
    // init uses to clean it along with its subfolders.
    QString R(const QString& nombre) const { return QDir(m_carpeta).filePath(nombre); }

    // The picker through its hook; `accion` runs on the window.
    bool fPicker(const QString& tipo, QStringList& crotales, QString& fichero,
                 const std::function<void(frmDatTerminal*)>& accion) {
        // Starts as false, so true can only come from the hook. `crotales` and `fichero` are
        // passed on by reference and keep the caller's values unless the hook changes them.
        bool ok = false;
        pAlAbrirModal([accion](QWidget* m) {
            auto* d = qobject_cast<frmDatTerminal*>(m);
            QVERIFY(d);
            accion(d);
            // Closes the window if `accion` left it open. Without this the hook call below would
            // not return and the test would hang.
            if (d->isVisible()) d->reject();
        });
        // Blocks until the window is closed. The callback queued above runs during this call, so
        // lambdas that capture the caller's locals by reference find them alive.
        gEnganches().frmDatTerminal(crotales, ok, tipo, fichero);
        return ok;
    }

    // The pen transfer (command 1136) with its destination pen typed and left with Tab.
    ATrasLot* fTraslado() {
        ATrasLot* w = fAbreComando<ATrasLot>(m_anfitrion, 1136, false);
        // Null means either that the command opened no window or that its reader button is
        // disabled. Both are ruled out before typing, so callers only need to check the pointer.
        if (!w || !w->btnTerminal->isEnabled()) return nullptr;
        usuario::pClic(w->Campo[0]);
        usuario::pTeclea(S("DEST"));
        usuario::pTecla(Qt::Key_Tab);
        return w;
    }

private slots:
    void initTestCase() {
        QString error;
        m_datos = fInstalacionAbierta(m_motor, error);
        QVERIFY2(m_datos, qPrintable(error));
        // Deleted before being inserted, so both pens have known names whatever the installation
        // already held. init does not empty Lotes, so these two rows serve every test.
        QVERIFY(gConTablas().fEjecuta(S("DELETE FROM Lotes WHERE Codigo IN ('A', 'DEST')")));
        QVERIFY(gConTablas().fEjecuta(S("INSERT INTO Lotes (Codigo, Nombre) VALUES ('A', 'Corral a'), ('DEST', 'Nave')")));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasGuias();
        pRegistraVentanasConsultas();
        pRegistraVentanasIntercambio();
        QString base;
        // The folder belongs to farm 99, the same farm that fAnimal and fHistorico write by
        // default. Reads are matched against that farm's history, so the two must agree.
        m_carpeta = fCreaCarpetasLector(S("99"), base);
        QVERIFY(!m_carpeta.isEmpty());
    }
    void cleanupTestCase() {
        pInstalaAnfitrion(nullptr);
        pCierraSesionPrueba();
        m_datos.reset();
    }
    void init() {
        // The history decides which tag a read matches, so a row left from an earlier test could
        // turn a single match into an ambiguous one.
        for (const char* t : {"Ganado", "HistGana", "Corrales"}) QVERIFY(gConFiches().fEjecuta(S("DELETE FROM ") + S(t)));
        for (const QString& sub : {QString(), S("FicLotes"), S("FicTratam")}) {
            QDir d(R(sub));
            for (const QString& f : d.entryList(QDir::Files)) QVERIFY(d.remove(f));
            // Directories ending in .tmp are what `fallos` creates to block the filing copy.
            // QDir::remove only deletes files, so they are removed recursively; if one stayed, a
            // later filing of that name would be blocked too.
            for (const QString& f : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (f.endsWith(S(".tmp"))) QVERIFY(QDir(d.filePath(f)).removeRecursively());
        }
    }
    void cleanup() {
        // Runs after each test, failed ones included, so a pen transfer window left open by an
        // early return does not reach the next test. Entries whose pointer is null or not a widget
        // are skipped, and the list is then cleared.
        for (auto& v : m_anfitrion.ventanas)
            if (auto* w = qobject_cast<QWidget*>(v.data())) {
                w->close();
                delete w;
            }
        m_anfitrion.ventanas.clear();
    }

    // The pen transfer's reader file: only the files that are not treatments listed; a full
    // tag read twice listed once, a short read matched to the one tag ending with it, the
    // animals into the transfer's grid, the file filed into FicLotes.
    void trasladoIncorpora() {
        QVERIFY(fAnimal(S("ES0000000001"), S("A")));
        QVERIFY(fAnimal(S("ES0000000002"), S("A")));
        // Three records that should give two animals: the full tag is repeated, and "0002" is the
        // ending of ES0000000002 only. The M and G files hold a valid tag as well, so it can only
        // be their names that keep them out of the list.
        QVERIFY(fFichero(R(S("L0001.M90")), {S("ES0000000001"), S("ES0000000001"), S("0002")}));
        QVERIFY(fFichero(R(S("M0001.M90")), {S("ES0000000001")}));
        QVERIFY(fFichero(R(S("G0001.M90")), {S("ES0000000001")}));
        clsMensajesGuion guion;
        QPointer<ATrasLot> w = fTraslado();
        QVERIFY(w);
        QVERIFY(guion.textos().isEmpty());
        QStringList lista, codigos;
        QString total;
        // Starts as true so that the later check fails if the callback never ran, instead of
        // passing by default.
        bool arbolVisible = true;
        pAlAbrirModal([&](QWidget* m) {
            auto* d = qobject_cast<frmDatTerminal*>(m);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), S("Ficheros de lectura del terminal...."));
            arbolVisible = d->TreeV1->isVisible();
            lista = fFilas(d->Lista);
            QCOMPARE(d->TotalFic->text(), S("Total Animales 0"));
            pPulsa(d->Lista, S("L0001.M90"));
            codigos = fFilas(d->lCodigos);
            total = d->TotalFic->text();
            // the file read, its bar shows its end
            QVERIFY(d->Progreso->value() > 0);
            QCOMPARE(d->Progreso->value(), d->Progreso->maximum());
            pBoton(d->xpMenuSupKlimo1, 1);
        });
        // The click opens the picker and returns only after it closes, so the values captured
        // above are ready to compare on the next line.
        QTest::mouseClick(w->btnTerminal, Qt::LeftButton);
        QVERIFY(!arbolVisible);
        QCOMPARE(lista, QStringList{S(" 1 L0001.M90")});
        QCOMPARE(codigos, (QStringList{S("ES0000000001|ES0000000001"), S("0002|ES0000000002")}));
        QCOMPARE(total, S("Total Animales 2"));
        QStringList enRejilla;
        for (int i = 0; i < w->Grid->rowCount(); ++i) enRejilla << w->Grid->item(i, 0)->text();
        // Sorted because the test is about which animals reach the grid, not about their order.
        enRejilla.sort();
        QCOMPARE(enRejilla, (QStringList{S("ES0000000001"), S("ES0000000002")}));
        // Filing moves the file: it must be gone from the reader folder as well as present in
        // FicLotes. The M and G files, which were not listed, stay where they were.
        QVERIFY(!QFile::exists(R(S("L0001.M90"))));
        QVERIFY(QFile::exists(R(S("FicLotes/L0001.M90"))));
        QVERIFY(QFile::exists(R(S("M0001.M90"))) && QFile::exists(R(S("G0001.M90"))));
        QVERIFY(guion.textos().isEmpty());
    }

    // The tags searched by their endings: trimmed, each once whatever its case, compared in
    // capitals (a letter that grows in capitals too), given as stored, in the order of their
    // reversed capitals, at most as many as asked.
    void terminaciones_data() {
        QTest::addColumn<QString>("final");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("uno") << S("123") << 2 << QStringList{S("ES0000000123")};
        // Reversed, the two tags begin 321 and 322, so the one ending in 123 comes before the one
        // ending in 223. The next row asks for one at most and gets the first of that order.
        QTest::newRow("dos, en orden") << S("23") << 2 << QStringList{S("ES0000000123"), S("es0000000223")};
        QTest::newRow("a lo más uno") << S("23") << 1 << QStringList{S("ES0000000123")};
        QTest::newRow("minúsculas") << S(" s0000000223 ") << 2 << QStringList{S("es0000000223")};
        // In capitals "straße9" becomes "STRASSE9", which ends in "SSE9". Comparing lengths or
        // characters of the stored tag would miss it, and the result still has to be the stored
        // spelling.
        QTest::newRow("letra que crece") << S("sse9") << 2 << QStringList{S("straße9")};
        QTest::newRow("eñe") << S("ñu0456") << 2 << QStringList{S("ÑU0456")};
        QTest::newRow("de otra granja no") << S("777") << 2 << QStringList{};
        QTest::newRow("ninguno") << S("999") << 2 << QStringList{};
    }
    void terminaciones() {
        QFETCH(QString, final);
        QFETCH(int, maximo);
        QFETCH(QStringList, tags);
        // Seven lines for farm 99: one tag is repeated and one is only blanks, which leaves the
        // five that fNumero must give. "FR1230" contains 123 but does not end with it, so the row
        // "uno" must not return it.
        for (const char* c : {"ES0000000123", " es0000000223 ", "ES0000000123", "FR1230", "ÑU0456", "straße9", "   "})
            QVERIFY(fHistorico(S(c)));
        // This tag belongs to farm 02 and only farm 99 is loaded, so it does not count among the
        // five and the ending "777" finds nothing.
        QVERIFY(fHistorico(S("ES0000000777"), S("02")));
        clsTerminacionesHistorico h;
        QVERIFY(h.fCarga(gConFiches(), S("99")));
        QCOMPARE(h.fNumero(), 5);
        QCOMPARE(h.fTerminanEn(final, maximo), tags);
    }

    // The matching rule, read by read, through the hook.
    void emparejado_data() {
        QTest::addColumn<QStringList>("historia");  // "code" or "code@farm"
        QTest::addColumn<QStringList>("lecturas");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QStringList>("devueltos");
        QTest::newRow("uno termina") << QStringList{S("ES0000000123"), S("ES0000000456")} << QStringList{S("123")}
                                     << QStringList{S("123|ES0000000123")} << QStringList{S("ES0000000123")};
        // This tag does not end with the whole read: the read 056123456789 has to be converted to
        // BE123456789 before it matches.
        QTest::newRow("conversión exacta")
            << QStringList{S("BE123456789"), S("ES0000000456")} << QStringList{S("056123456789")}
            << QStringList{S("056123456789|BE123456789")} << QStringList{S("BE123456789")};
        // Both reads keep their own line because their texts differ, but they lead to the same
        // animal, so the tag is returned once. The window's lines and the returned tags are
        // therefore not the same count.
        QTest::newRow("dos lecturas cortas de un animal")
            << QStringList{S("ES0000000123")} << QStringList{S("0123"), S("123")}
            << QStringList{S("0123|ES0000000123"), S("123|ES0000000123")} << QStringList{S("ES0000000123")};
        // A read with no match in the working farm is shown as "NO EXISTE" and left out of the
        // returned tags, while the other read of the same file is still returned.
        QTest::newRow("otra granja no") << QStringList{S("ES0000000777@02"), S("ES0000000123")}
                                        << QStringList{S("777"), S("123")}
                                        << QStringList{S("777|NO EXISTE"), S("123|ES0000000123")}
                                        << QStringList{S("ES0000000123")};
        // Even a read that is a full tag needs a history row. Nothing is returned, yet the picker
        // still answers true and the file is filed.
        QTest::newRow("sin historia") << QStringList{} << QStringList{S("ES0000000009")}
                                      << QStringList{S("ES0000000009|NO EXISTE")} << QStringList{};
    }
    void emparejado() {
        QFETCH(QStringList, historia);
        QFETCH(QStringList, lecturas);
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, devueltos);
        for (const QString& h : historia) {
            // "ES0000000777@02" splits into the code and farm 02. Without an "@" there is no
            // second part and the farm defaults to 99.
            const QStringList p = h.split(QLatin1Char('@'));
            QVERIFY(fHistorico(p[0], p.value(1, S("99"))));
        }
        QVERIFY(fFichero(R(S("L0002.M90")), lecturas));
        clsMensajesGuion guion;
        QStringList crotales, vistas;
        QString fichero;
        QVERIFY(fPicker(S("Lotes"), crotales, fichero, [&](frmDatTerminal* d) {
            pPulsa(d->Lista, S("L0002.M90"));
            vistas = fFilas(d->lCodigos);
            pBoton(d->xpMenuSupKlimo1, 1);
        }));
        QCOMPARE(vistas, lineas);
        QCOMPARE(crotales, devueltos);
        QCOMPARE(fichero, S("L0002.M90"));
        QVERIFY(QFile::exists(R(S("FicLotes/L0002.M90"))));
        QVERIFY(guion.textos().isEmpty());
    }

    // A read that ends two tags opens the ear-tag picker with the code as read; closed, the
    // line does not exist and nothing comes back (the file is still filed).
    void variosTerminan() {
        QVERIFY(fAnimal(S("ES0000001234"), S("A")));
        // Only a history row, no census animal. It is enough to make "1234" ambiguous, since the
        // matching goes by the history.
        QVERIFY(fHistorico(S("FR0000001234")));
        QVERIFY(fFichero(R(S("L0003.M90")), {S("1234")}));
        clsMensajesGuion guion;
        QStringList crotales, vistas;
        QString fichero, titulo;
        QVERIFY(fPicker(S("Lotes"), crotales, fichero, [&](frmDatTerminal* d) {
            // Queued while the reader window is already open. The callback waits for the event
            // loop of the ear-tag picker, which the click on the file below opens, so by then the
            // active modal window is the picker. Queued after pPulsa it would come too late.
            pAlAbrirModal([&](QWidget* m) {
                auto* e = qobject_cast<frmEleccCrotal*>(m);
                QVERIFY(e);
                titulo = e->lblTitulo->text();
                QTest::mouseClick(e->Boton0, Qt::LeftButton);
            });
            pPulsa(d->Lista, S("L0003.M90"));
            vistas = fFilas(d->lCodigos);
            pBoton(d->xpMenuSupKlimo1, 1);
        }));
        QCOMPARE(titulo, S("Elección de Crotales (1234)"));
        QCOMPARE(vistas, QStringList{S("1234|NO EXISTE")});
        QVERIFY(crotales.isEmpty());
        QVERIFY(!QFile::exists(R(S("L0003.M90"))));
        // chosen: the tag picked
        QVERIFY(fFichero(R(S("L0004.M90")), {S("1234")}));
        QVERIFY(fPicker(S("Lotes"), crotales, fichero, [&](frmDatTerminal* d) {
            pAlAbrirModal([&](QWidget* m) {
                auto* e = qobject_cast<frmEleccCrotal*>(m);
                QVERIFY(e);
                // Two tags end in 1234 but one row is offered: ES0000001234 is the only one of
                // them with a census row.
                QCOMPARE(e->elGrid->rowCount(), 1);
                QTest::mouseClick(e->elGrid->viewport(), Qt::LeftButton, {},
                                  e->elGrid->visualItemRect(e->elGrid->item(0, 1)).center());
                // Boton2 accepts the row selected by the click above, whereas Boton0 in the first
                // half closed the picker with no choice.
                QTest::mouseClick(e->Boton2, Qt::LeftButton);
            });
            pPulsa(d->Lista, S("L0004.M90"));
            pBoton(d->xpMenuSupKlimo1, 1);
        }));
        QCOMPARE(crotales, QStringList{S("ES0000001234")});
    }

    // An empty file lists nothing and is not incorporated: the window stays, ok false.
    void ficheroVacio() {
        QVERIFY(fFichero(R(S("L0005.M90")), {}));
        clsMensajesGuion guion;
        // Holds a tag beforehand to show that a refused file leaves the caller's list as it was,
        // neither emptied nor added to.
        QStringList crotales{S("ES0000000001")};
        QString fichero, total;
        bool sigue = false;
        QVERIFY(!fPicker(S("Lotes"), crotales, fichero, [&](frmDatTerminal* d) {
            pPulsa(d->Lista, S("L0005.M90"));
            total = d->TotalFic->text();
            pBoton(d->xpMenuSupKlimo1, 1);
            // Read between the two buttons: after trying to incorporate, the window must still be
            // open, and only button 0 closes it.
            sigue = d->isVisible();
            pBoton(d->xpMenuSupKlimo1, 0);
        }));
        QCOMPARE(total, S("Total Animales 0"));
        QVERIFY(sigue);
        QCOMPARE(crotales, QStringList{S("ES0000000001")});
        QVERIFY(QFile::exists(R(S("L0005.M90"))));
        // the same from the pen transfer: nothing comes into its grid
        QPointer<ATrasLot> w = fTraslado();
        QVERIFY(w);
        // Reset because it is still true from the first half, which would hide a window that
        // closed too early here.
        sigue = false;
        pAlAbrirModal([&](QWidget* m) {
            auto* d = qobject_cast<frmDatTerminal*>(m);
            QVERIFY(d);
            pPulsa(d->Lista, S("L0005.M90"));
            pBoton(d->xpMenuSupKlimo1, 1);
            sigue = d->isVisible();
            pBoton(d->xpMenuSupKlimo1, 0);
        });
        QTest::mouseClick(w->btnTerminal, Qt::LeftButton);
        QVERIFY(sigue);
        QCOMPARE(w->Grid->rowCount(), 0);
        QVERIFY(QFile::exists(R(S("L0005.M90"))));
        QVERIFY(guion.textos().isEmpty());
    }

    // No reader file at all; a file that cannot be filed is told, its animals still come back.
    void fallos() {
        clsMensajesGuion guion;
        // The answer is queued beforehand because the message appears inside the hook call. No
        // window callback is set: with an empty folder the hook tells the user and returns without
        // a picker to work on.
        guion.pEncola(Boton::Aceptar);
        QStringList crotales;
        QString fichero;
        // Starts as true so that the check below proves the hook itself sets it to false.
        bool ok = true;
        gEnganches().frmDatTerminal(crotales, ok, S("Lotes"), fichero);
        QVERIFY(!ok);
        QCOMPARE(guion.textos(), QStringList{S("No existen ficheros para incorporar")});
        QCOMPARE(guion.dialogos().first().titulo, S("ATENCIÓN"));

        guion.pLimpia();
        QVERIFY(fHistorico(S("ES0000000001")));
        QVERIFY(fFichero(R(S("L0006.M90")), {S("ES0000000001")}));
        // A directory already holding the name of the temporary copy makes that copy impossible to
        // write. The animals must come back all the same, and the file must remain in the reader
        // folder because it was not filed.
        QVERIFY(QDir().mkpath(R(S("FicLotes/L0006.M90.tmp"))));  // the copy cannot be written
        guion.pEncola(Boton::Aceptar);
        QVERIFY(fPicker(S("Lotes"), crotales, fichero, [&](frmDatTerminal* d) {
            pPulsa(d->Lista, S("L0006.M90"));
            pBoton(d->xpMenuSupKlimo1, 1);
        }));
        QCOMPARE(guion.textos(), QStringList{S("No se ha podido archivar el fichero L0006.M90")});
        QCOMPARE(guion.dialogos().first().titulo, S("ERROR"));
        QCOMPARE(crotales, QStringList{S("ES0000000001")});
        QVERIFY(QFile::exists(R(S("L0006.M90"))));
    }

    // Treatments: the tree by date (an invalid date left out), the file chosen from it, filed
    // into FicTratam, its name returned; the root selected incorporates nothing.
    void tratamientos() {
        QVERIFY(fHistorico(S("ES0000000001")));
        // The six digits after TRAT are year, month and day: 100315 is shown as 15/03/10. "XX0315"
        // gives no date, so that file has no node in the tree but still counts among the three of
        // the list.
        QVERIFY(fFichero(R(S("MTRAT100315.M90")), {S("ES0000000001")}));
        QVERIFY(fFichero(R(S("MTRATXX0315.M90")), {S("ES0000000001")}));
        QVERIFY(fFichero(R(S("GTRAT100101.M90")), {S("ES0000000001")}));
        QVERIFY(fFichero(R(S("L0007.M90")), {S("ES0000000001")}));
        clsMensajesGuion guion;
        QStringList crotales, nodos, lista;
        QString fichero;
        bool sigue = false;
        QVERIFY(fPicker(S("Tratam"), crotales, fichero, [&](frmDatTerminal* d) {
            QVERIFY(d->TreeV1->isVisible());
            nodos = fNodos(d->TreeV1);
            lista = fFilas(d->Lista);
            // "ri" is the key of the root, which stands for no file. The button must then do
            // nothing, and `sigue` records that the window stayed open.
            pPulsa(d->TreeV1, S("ri"));
            pBoton(d->xpMenuSupKlimo1, 1);
            sigue = d->isVisible();
            // File nodes carry the file name with an "F" in front as their key, while the list
            // uses the bare name.
            pPulsa(d->TreeV1, S("FMTRAT100315.M90"));
            QCOMPARE(d->TotalFic->text(), S("Total Animales 1"));
            pBoton(d->xpMenuSupKlimo1, 1);
        }));
        QVERIFY(sigue);
        QCOMPARE(nodos, (QStringList{S("Ficheros de Tratamientos"), S("> Fecha Tratamiento 01/01/10"),
                                     S(">>GTRAT100101.M90"), S("> Fecha Tratamiento 15/03/10"),
                                     S(">>MTRAT100315.M90")}));
        lista.sort();
        QCOMPARE(lista.size(), 3);
        QVERIFY(!lista.join(S(",")).contains(S("L0007")));
        QCOMPARE(fichero, S("MTRAT100315.M90"));
        QCOMPARE(crotales, QStringList{S("ES0000000001")});
        QVERIFY(QFile::exists(R(S("FicTratam/MTRAT100315.M90"))));
        QVERIFY(!QFile::exists(R(S("MTRAT100315.M90"))));
        QVERIFY(guion.textos().isEmpty());
    }

    // The file incorporated is the one whose codes are shown, read from the list or the tree
    // alike: a file chosen in the list after another in the tree is the one filed and named.
    void tratamientoDesdeLista() {
        QVERIFY(fHistorico(S("ES0000000001")));
        QVERIFY(fHistorico(S("ES0000000002")));
        QVERIFY(fFichero(R(S("MTRAT100315.M90")), {S("ES0000000001")}));
        QVERIFY(fFichero(R(S("GTRAT100101.M90")), {S("ES0000000002")}));
        clsMensajesGuion guion;
        QStringList crotales;
        QString fichero;
        QVERIFY(fPicker(S("Tratam"), crotales, fichero, [&](frmDatTerminal* d) {
            // The tree selection is made first and stays behind when the list is clicked. If the
            // window took the name from the tree, it would file MTRAT100315.M90 while showing the
            // codes of the other file.
            pPulsa(d->TreeV1, S("FMTRAT100315.M90"));
            pPulsa(d->Lista, S("GTRAT100101.M90"));
            QCOMPARE(fFilas(d->lCodigos), QStringList{S("ES0000000002|ES0000000002")});
            pBoton(d->xpMenuSupKlimo1, 1);
        }));
        QCOMPARE(fichero, S("GTRAT100101.M90"));
        QCOMPARE(crotales, QStringList{S("ES0000000002")});
        QVERIFY(QFile::exists(R(S("FicTratam/GTRAT100101.M90"))));
        QVERIFY(QFile::exists(R(S("MTRAT100315.M90"))));
        QVERIFY(!QFile::exists(R(S("FicTratam/MTRAT100315.M90"))));
        QVERIFY(guion.textos().isEmpty());
    }

    // The bar's balloon shows a button's text once while the pointer stays on it; leaving the
    // button shows it again at the next entry.
    void globoUnaVez() {
        QVERIFY(fFichero(R(S("L0008.M90")), {S("ES0000000001")}));
        clsMensajesGuion guion;
        QStringList vistos;
        QStringList crotales;
        QString fichero;
        fPicker(S("Lotes"), crotales, fichero, [&](frmDatTerminal* d) {
            QWidget* boton = d->xpMenuSupKlimo1->fBoton(1);
            const QPointF centro(boton->width() / 2.0, boton->height() / 2.0);
            // Sends the enter event straight to the button, so the result does not depend on a
            // real pointer. Each entry adds to `vistos` the text shown, or "-" when there was
            // none.
            auto entra = [&] {
                QEnterEvent e(centro, boton->mapTo(d, centro), boton->mapToGlobal(centro));
                QCoreApplication::sendEvent(boton, &e);
                // gToolTip() is shared by the program, so its text only counts when the control it
                // is attached to is this button.
                const QString t = gToolTip().fControl() == boton ? gToolTip().fTextoMostrado() : QString();
                vistos << (t.isEmpty() ? S("-") : t);
                // The balloon is closed after each entry. Otherwise the text of the first one
                // could still be there at the second, and "-" would not prove that the bar held it
                // back.
                gToolTip().Terminar();
            };
            entra();
            entra();  // still inside: not again
            QEvent sale(QEvent::Leave);
            QCoreApplication::sendEvent(boton, &sale);
            entra();
            // Closes without incorporating, so the answer of fPicker is not checked and the file
            // must still be in the reader folder.
            pBoton(d->xpMenuSupKlimo1, 0);
        });
        QCOMPARE(vistos, (QStringList{S("Incorporar fichero"), S("-"), S("Incorporar fichero")}));
        QVERIFY(QFile::exists(R(S("L0008.M90"))));
    }

    // The tree's pictures come from the program's resources, nothing written to disk.
    void pictures() {
        const QPixmap tira = fExtraeIcono(S("Tolbarr2.bmp"));
        QVERIFY(!tira.isNull());
        const QVector<QIcon> piezas = fCortaTira(tira, 11);
        QCOMPARE(piezas.size(), 11);
        // An icon that reports no sizes falls back to the size of the pixmap it draws, so the
        // check holds in both cases.
        QCOMPARE(piezas[3].availableSizes().value(0, piezas[3].pixmap(16, 16).size()), QSize(16, 16));
        QVERIFY(fExtraeIcono(S("NoEsta.bmp")).isNull());
        QVERIFY(!QFile::exists(QDir(fCarpetaPrograma()).filePath(S("Iconos/Tolbarr2.bmp"))));
    }

    // ---- the entry-grid check ----

    void comprobacion_data() {
        QTest::addColumn<QStringList>("lecturas");
        QTest::addColumn<QStringList>("faltan");
        QTest::newRow("todos") << QStringList{S("ES0000000001"), S("es0000000002"), S("123")} << QStringList{};
        // A line for a tag not read gives the tag and its place in the collection counted from 1:
        // ES0000000002 was added second, hence "|2".
        QTest::newRow("uno falta") << QStringList{S("ES0000000001"), S("123")} << QStringList{S("ES0000000002|2")};
    }
    void comprobacion() {
        QFETCH(QStringList, lecturas);
        QFETCH(QStringList, faltan);
        QVERIFY(fFichero(R(S("A0001.M90")), lecturas));
        // Has the same reads as the A file, so its absence from the list comes from its name
        // alone.
        QVERIFY(fFichero(R(S("M0002.M90")), lecturas));
        clsColeccion<clsM90> c;
        for (const char* t : {"ES0000000001", "ES0000000002", "ES0000000123"}) {
            clsM90 m;
            m.mNumIden = S(t);
            QVERIFY(c.fAnade(m, S(t)));
        }
        clsMensajesGuion guion;
        // Only a check with tags left unread shows a message. With everything read, the test
        // requires that no text was shown at all.
        if (!faltan.isEmpty()) guion.pEncola(Boton::Aceptar);
        QStringList lista, codigos, lineas;
        pAlAbrirModal([&](QWidget* m) {
            auto* d = qobject_cast<frmCompM90*>(m);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), S("Comprobación de M90"));
            lista = fFilas(d->Lista);
            pPulsa(d->Lista, S("A0001.M90"));
            codigos = fFilas(d->lCodigos);
            pBoton(d->xpMenuSupKlimo1, 1);
            lineas = fFilas(d->lComprueba);
            pBoton(d->xpMenuSupKlimo1, 0);
        });
        QString fichero;
        // The collection goes in by reference and its elements come back marked in bExiste;
        // `fichero` receives the name of the file that was checked.
        gEnganches().frmCompM90(c, fichero);
        QCOMPARE(lista, QStringList{S(" 1 A0001.M90")});
        QCOMPARE(codigos.first(), S("ES0000000001|ES0000000001"));
        QCOMPARE(codigos.last(), S("123|ES0000000123"));
        QCOMPARE(fichero, S("A0001.M90"));
        if (faltan.isEmpty()) {
            QCOMPARE(lineas, QStringList{S("COMPROBACIÓN OK!!!|")});
            for (const clsM90& m : c) QVERIFY(m.bExiste);
            QVERIFY(guion.textos().isEmpty());
        } else {
            QCOMPARE(lineas, faltan);
            // The order is that of insertion: the first tag was read in full, the second was not
            // read, and the third was found by its ending "123".
            QVERIFY(c.at(0).bExiste && !c.at(1).bExiste && c.at(2).bExiste);
            QCOMPARE(guion.textos(), QStringList{S("COMPROBACIÓN DE ALTAS CON ERRORES")});
            QCOMPARE(guion.dialogos().first().titulo, S("ATENCION"));
        }
        // the window only marks: the file stays for the opener to file
        QVERIFY(QFile::exists(R(S("A0001.M90"))));
    }

    // A second file's check leaves only its own marks; closed without a check, no file;
    // without reader files, told and no file.
    void comprobacionSegunda() {
        QVERIFY(fFichero(R(S("A0001.M90")), {S("ES0000000001")}));
        QVERIFY(fFichero(R(S("A0002.M90")), {S("ES0000000002")}));
        clsColeccion<clsM90> c;
        for (const char* t : {"ES0000000001", "ES0000000002"}) {
            clsM90 m;
            m.mNumIden = S(t);
            QVERIFY(c.fAnade(m, S(t)));
        }
        clsMensajesGuion guion;
        // Each of the two files lacks one of the two tags, so both checks end in a message and
        // need an answer.
        guion.pEncolaVarias(2, Boton::Aceptar);
        pAlAbrirModal([&](QWidget* m) {
            auto* d = qobject_cast<frmCompM90*>(m);
            QVERIFY(d);
            pPulsa(d->Lista, S("A0001.M90"));
            pBoton(d->xpMenuSupKlimo1, 1);
            pPulsa(d->Lista, S("A0002.M90"));
            pBoton(d->xpMenuSupKlimo1, 1);
            // After the second file, only the first tag is listed as unread. Marks kept from the
            // first check would have made both tags look read and shown the OK line.
            QCOMPARE(fFilas(d->lComprueba), QStringList{S("ES0000000001|1")});
            pBoton(d->xpMenuSupKlimo1, 0);
        });
        QString fichero;
        gEnganches().frmCompM90(c, fichero);
        QCOMPARE(fichero, S("A0002.M90"));
        QVERIFY(!c.at(0).bExiste && c.at(1).bExiste);

        pAlAbrirModal([&](QWidget* m) {
            auto* d = qobject_cast<frmCompM90*>(m);
            QVERIFY(d);
            pPulsa(d->Lista, S("A0001.M90"));
            pBoton(d->xpMenuSupKlimo1, 0);
        });
        // The "x" proves that the hook clears the name. Choosing a file is not enough to return
        // it: only a check does.
        fichero = S("x");
        gEnganches().frmCompM90(c, fichero);
        QVERIFY(fichero.isEmpty());

        // With the folder empty, the last call shows its message and opens no window, so no
        // callback is queued for it.
        QVERIFY(QFile::remove(R(S("A0001.M90"))) && QFile::remove(R(S("A0002.M90"))));
        guion.pLimpia();
        guion.pEncola(Boton::Aceptar);
        fichero = S("x");
        gEnganches().frmCompM90(c, fichero);
        QVERIFY(fichero.isEmpty());
        QCOMPARE(guion.textos(), QStringList{S("No existen ficheros para contrastar")});
    }
};

// The QApplication must exist before any widget is created. fEjecutaEnMotores then runs the class,
// whose constructor takes the back-end to test.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_selectorlector>(argc, argv);
}

#include "tst_selectorlector.moc"
