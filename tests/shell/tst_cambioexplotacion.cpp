// The change of working farm: the new farm opened completely before anything is replaced; a
// refused change leaves the old farm, its record and its connections working.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include "clsAnfitrionPrueba.h"
#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "clsTablasSistema.h"
#include "shell/CambioExplotacion.h"
#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "framework/ui/Formularios.h"
#include "shell/Login.h"
#include "shell/ui/Aturno.h"
#include "shell/ui/RegistroAcceso.h"
#include "shell/ui/frmEntradaInstalacion.h"
#include "common/ClavesUsuario.h"
#include "UsuarioPrueba.h"

// Exercises the change of working farm both directly through fCambiaExplotacion and through the
// Aturno window. init builds an installation and opens a session on farm 01; the tests then try a
// change and compare the global configuration, the saved record and the farm files with what they
// held before. A note written over the session's connection and looked up over a separate one
// shows which farm file is really in use. Message boxes are answered by clsMensajesGuion, so an
// answer has to be queued before the call that opens the box. Tests that move into a second, local
// installation close the session before that installation is destroyed.
class tst_cambioexplotacion : public QObject {
    Q_OBJECT

    std::unique_ptr<clsDatosPrueba> m_datos;
    // Calls received by the session-changed and structure-update hooks since init: a refused
    // change must leave both at 0, a completed one brings both to 1.
    int m_avisos = 0, m_actualizaciones = 0;

    QString fRutaCab() const { return fRutaConfiguracion(fCarpetaPrograma()); }
    // Looks through a connection of its own, so a hit proves the row reached that database and not
    // just the session's view of it. A database that cannot be opened also gives false, the same
    // as a missing note.
    static bool fTieneNota(const QString& ruta, const QString& nota) {
        clsConexionBD f;
        return f.fAbreBD(ruta) && f.fExiste("SELECT Nota FROM Notas WHERE Nota = ?", {nota});
    }

    // A user in the farms file of an installation.
    static void pAnadeUsuarioEn(const clsDatosPrueba& d, const QString& login, const QString& clave) {
        // A QVERIFY that fails in here leaves this helper, not the test that called it; the test
        // is marked as failed but runs on.
        clsConexionBD e;
        QVERIFY(e.fAbreBD(d.fRuta("Empresas.db")));
        const QString r = fResumenClave(clave);
        // The seal is computed from the same login, password digest and level that go into the
        // row. The level stands twice, as '00' in the SQL and as "00" in the call, so both have to
        // be changed together.
        QVERIFY(e.fEjecuta("INSERT INTO Usuarios (Login, Nombre, Nivel, Reserva2, Reserva, Pais) "
                           "VALUES (?, ?, '00', ?, ?, 'ES')",
                           {login, login, r, fSelloUsuario(login, r, "00")}));
    }
    // The prompt for another installation's user answered as a user types it; `veces` counts it.
    static void pRespondeEntrada(Aturno& w, const QString& login, const QString& clave, int& veces) {
        // The window keeps this function and runs it when it needs the prompt. Login and password
        // are copied into it, but `veces` is held by reference, so the caller's counter must still
        // exist when the prompt comes up.
        w.fMuestraEntrada = [login, clave, &veces](QDialog& dialogo) {
            auto& d = static_cast<frmEntradaInstalacion&>(dialogo);
            // Counted before the dialog is shown, so a prompt that fails to become active still
            // counts as asked. That case returns false, the same answer the tests give for a
            // cancelled prompt.
            ++veces;
            d.show();
            QApplication::setActiveWindow(&d);
            if (!QTest::qWaitForWindowActive(&d)) return false;
            for (const auto& [campo, texto] : {std::pair{d.Campo[frmEntradaInstalacion::kUsuario], login},
                                               std::pair{d.Campo[frmEntradaInstalacion::kClave], clave}}) {
                usuario::pClic(campo);
                campo->selectAll();
                usuario::pTeclea(texto);
            }
            // The button's own check decides the outcome: the result is read back from the dialog,
            // so a refusal by the dialog itself is not reported as accepted.
            usuario::pClic(d.cmdAceptar);
            return d.result() == QDialog::Accepted;
        };
    }

private slots:
    void init() {
        m_datos = std::make_unique<clsDatosPrueba>();
        // Farms prepared and farms listed differ on purpose. 01 and 02 are in both; 3 is listed
        // below but not prepared; 5 is listed and gets an unreadable file; 06 is prepared but not
        // listed. The rows of cambioRechazado depend on these differences.
        QVERIFY(fPreparaInstalacion(*m_datos, {"01", "02", "06"}));
        {
            // The inner block closes this connection before the session opens the same farms file.
            clsConexionBD e;
            QVERIFY(e.fAbreBD(m_datos->fRuta("Empresas.db")));
            QVERIFY(fCreaTablasSistema(e));
            for (int id : {1, 2, 3, 5}) QVERIFY(fAnadeExplotacion(e, id, QString("GRANJA %1").arg(id)));
        }
        // Both farms get a Notas table, so a note can be written after a change as well as after a
        // refusal, and looked for in the farm that should not have it.
        for (const char* f : {"Fiches01.db", "Fiches02.db"}) {
            clsConexionBD c;
            QVERIFY(c.fAbreBD(m_datos->fRuta(f)));
            QVERIFY(c.fEjecuta("CREATE TABLE Notas (Nota VARCHAR(20))"));
            QVERIFY(fCreaTablaGanado(c));
        }
        {
            clsConexionBD c;
            QVERIFY(c.fAbreBD(m_datos->fRuta("Fiches01.db")));
            // Each text packs a three-character code and a final letter: "ES1 M" gives Codigo ES1
            // and Macho M. The result is two M rows and one H row, which ventanaCarga expects to
            // see as 2 and 1.
            for (const char* a : {"ES1 M", "ES2 M", "ES3 H"})
                QVERIFY(c.fEjecuta("INSERT INTO Ganado (Codigo, Macho, IdExp) VALUES (?, ?, '01')",
                                   {QString(a).left(3), QString(a).right(1)}));
        }
        QFile basura(m_datos->fCarpeta() + "/Fiches05.db");
        QVERIFY(basura.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' lack the SQLite header, so the file exists but cannot be read as a
        // database. This separates the "unreadable" refusal from the "missing" one.
        basura.write(QByteArray(4096, 'x'));
        basura.close();
        QVERIFY(m_datos->fAbreSesion("01"));
        gConfiguracion().NombreExplotacion = "GRANJA 1";
        gConfiguracion().DecimalesPrecio = 2;
        gConfiguracion().TextoTurno1 = "TURNO";
        gConfiguracion().BajasSinProvisionales = "S";
        // Saved after the fields are set, so the record on disk and the configuration in memory
        // agree when a test starts. Tests compare either of them with its earlier state.
        QVERIFY(fGrabaConfiguracion(fRutaCab(), gConfiguracion()));
        m_avisos = m_actualizaciones = 0;
        // Installed after the session is open and the counters are zeroed, so opening the session
        // for the test itself is not counted.
        pInstalaSesionCambiada([this] { ++m_avisos; });
        pInstalaActualizaEstructura([this](clsAvisos&) { ++m_actualizaciones; });
    }
    void cleanup() {
        // The tests create their windows with new and mostly leave them, so they are deleted here,
        // also after a failed check. This comes before m_datos goes, while the session and files
        // that the windows work on still exist.
        for (QWidget* w : QApplication::topLevelWidgets()) delete w;
        // The installed functions hold `this` and its counters; empty ones replace them so that
        // nothing is counted between tests.
        pInstalaSesionCambiada({});
        pInstalaActualizaEstructura({});
        m_datos.reset();
    }

    // Each row stops the change for a different reason and expects the exact message. The codes
    // rely on init: 3 has no file, 5 has garbage, 6 is not in the farms list. The last row uses
    // farm 2, which is good in the test folder, so the folder alone causes the refusal.
    void cambioRechazado_data() {
        QTest::addColumn<QString>("carpeta");  // "" the test folder
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("missing farm file") << "" << "3" << "No se encuentran los ficheros de la empresa seleccionada.";
        QTest::newRow("unreadable farm file") << "" << "5" << "No se pudo asignar la empresa seleccionada";
        QTest::newRow("farm not in the farms file") << "" << "6" << "No existe Código de Empresa";
        QTest::newRow("code not a number") << "" << "AB" << "Código de Empresa no valido";
        QTest::newRow("folder that does not exist") << "/nonexistent/pradomar" << "2"
                                                    << "No se encuentran los ficheros de la empresa seleccionada.";
    }
    void cambioRechazado() {
        QFETCH(QString, carpeta);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        const tConfiguracion antes = gConfiguracion();
        const QString rutaFiches = gRutaFiches();
        QFile cab(fRutaCab());
        QVERIFY(cab.open(QIODevice::ReadOnly));
        // Kept as raw bytes, so that even a rewrite of the record that changed one unused byte
        // would be noticed.
        const QByteArray bytesAntes = cab.readAll();
        cab.close();

        clsMensajesGuion guion;
        tConfiguracion nueva = gConfiguracion();
        // Makes the proposed configuration differ from the current one; otherwise a refusal that
        // had already copied it over would still compare equal to `antes`.
        nueva.DecimalesPrecio = 3;
        clsAvisos avisos;
        QVERIFY(!fCambiaExplotacion(carpeta.isEmpty() ? m_datos->fCarpeta() : carpeta, codigo, nueva, "OTRA", avisos));
        // fCambiaExplotacion reports through `avisos` and opens no box of its own; showing the
        // message is left to its caller.
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(avisos.fAvisos().size(), 1);
        QCOMPARE(avisos.fAvisos().first().mensaje, mensaje);

        QVERIFY(gConfiguracion() == antes);
        QCOMPARE(gRutaFiches(), rutaFiches);
        QVERIFY(cab.open(QIODevice::ReadOnly));
        QCOMPARE(cab.readAll(), bytesAntes);
        QCOMPARE(m_avisos, 0);
        QCOMPARE(m_actualizaciones, 0);
        // the old farm goes on working: a row written now lands in its file
        QVERIFY(gConFiches().fEjecuta("INSERT INTO Notas (Nota) VALUES (?)", {"despues"}));
        QVERIFY(fTieneNota(m_datos->fRuta("Fiches01.db"), "despues"));
        // The farms connection is checked as well as the farm's own, since a change replaces both.
        QVERIFY(gConEmpresas().fExiste("SELECT Id FROM Explotaciones WHERE Id = '1'"));
    }

    void cambioCorrecto() {
        clsMensajesGuion guion;
        tConfiguracion nueva = gConfiguracion();
        nueva.DecimalesPrecio = 3;
        nueva.DecimalesImporte = 0;
        nueva.Fuente = "DejaVu Sans";
        clsAvisos avisos;
        // The code is given as "2" and must end up as "02", in the configuration and in the name
        // Fiches02.db.
        QVERIFY(fCambiaExplotacion(m_datos->fCarpeta(), "2", nueva, "GRANJA 2", avisos));
        QVERIFY(avisos.fVacio());
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(gConfiguracion().Explotacion, QString("02"));
        QVERIFY(gRutaFiches().endsWith("Fiches02.db"));
        // The display formats follow the new decimals: 3 for prices gives three zeros after the
        // point, 0 for amounts drops the point altogether.
        QCOMPARE(gSesion().formatoPrecio, QString("##,###,##0.000"));
        QCOMPARE(gSesion().formatoImporte, QString("###,###,##0"));
        QCOMPARE(m_avisos, 1);
        QCOMPARE(m_actualizaciones, 1);
        tConfiguracion leida;
        // Read back into a fresh structure, so these checks see what was saved and not the global
        // configuration.
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(leida.Explotacion, QString("02"));
        QCOMPARE(leida.NombreExplotacion, QString("GRANJA 2"));
        QCOMPARE(leida.Fuente, QString("DejaVu Sans"));
        QCOMPARE(fCaminoDatosCompleto(leida), m_datos->fCarpeta());
        QVERIFY(gConFiches().fEjecuta("INSERT INTO Notas (Nota) VALUES (?)", {"nueva"}));
        QVERIFY(fTieneNota(m_datos->fRuta("Fiches02.db"), "nueva"));
        // The note must be in farm 02 and absent from 01; a session that still wrote to the old
        // file would fail both checks.
        QVERIFY(!fTieneNota(m_datos->fRuta("Fiches01.db"), "nueva"));
    }

    // ---- the window ----
    void ventanaCarga() {
        clsMensajesGuion guion;
        auto* w = new Aturno();
        w->pCarga();
        w->show();
        QCOMPARE(w->Campo[0]->text(), QString("01"));
        QCOMPARE(w->Campo[1]->text(), QString("ES001"));
        QCOMPARE(w->Campo[2]->text(), QString("GRANJA 1"));
        // The folder is shown without a trailing slash, exactly as fCarpeta gives it.
        QCOMPARE(w->Campo[10]->text(), m_datos->fCarpeta());
        QCOMPARE(w->Campo[12]->text(), QString("2"));
        QCOMPARE(w->Campo[13]->text(), QString("1"));
        QCOMPARE(w->Campo[31]->text(), QString("2"));
        QVERIFY(w->chkActuBaja->isChecked());
        // Aplicar starts hidden; the tests that choose or type another folder expect it to appear.
        QVERIFY(w->Aplicar->isHidden());
        QVERIFY(guion.dialogos().isEmpty());
    }

    void ventanaCambio() {
        clsMensajesGuion guion;
        auto* w = new Aturno();
        w->pCarga();
        w->show();
        w->Campo[0]->setText("2");
        bool ok = false;
        // Setting the text from code moves no focus, so the field's check is called by hand. `ok`
        // starts false so that a check which did nothing would fail. It pads "2" to "02" and
        // fetches the farm's name.
        w->VerifCamp(0, ok);
        QVERIFY(ok);
        QCOMPARE(w->Campo[0]->text(), QString("02"));
        QCOMPARE(w->Campo[2]->text(), QString("GRANJA 2"));
        // Button 2 makes the change and then closes the window, unlike pAplicar, which leaves it
        // open.
        w->LPBoton(2);
        // no history restructuring is installed: closing asks nothing about it
        QVERIFY(guion.dialogos().isEmpty());
        QVERIFY(!w->isVisible());
        QCOMPARE(gConfiguracion().Explotacion, QString("02"));
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(leida.Explotacion, QString("02"));
        QCOMPARE(leida.NombreExplotacion, QString("GRANJA 2"));
        // the hidden page goes back unchanged
        QCOMPARE(leida.DecimalesPrecio, qint16(2));
        QCOMPARE(leida.TextoTurno1, QString("TURNO"));
        QCOMPARE(leida.BajasSinProvisionales, QString("S"));
        // Two decimals kept from init, so the price format still ends in ".00".
        QCOMPARE(gSesion().formatoPrecio, QString("##,###,##0.00"));
    }

    // Opened by its command inside the main window's work area at 1024 x 768, as the menu opens
    // it: the frame is as wide as the window needs once its lists are filled, no caption cut and
    // the font list as wide as its longest name (the record may name a font this machine lacks,
    // as long as its 30 characters allow).
    void abiertaEnArea_data() {
        QTest::addColumn<QString>("fuente");
        QTest::newRow("no font") << QString();
        // The name is exactly 30 characters long counting its blanks, the longest the record
        // takes, which makes it the hardest case for the width of the font list.
        QTest::newRow("long font missing here") << QString("Tipografia Ancha Condensada XL");
    }
    void abiertaEnArea() {
        QFETCH(QString, fuente);
        tConfiguracion cfg = gConfiguracion();
        cfg.Fuente = fuente;
        // Saved to the record before the window opens, while gConfiguracion() keeps the old font;
        // the window must therefore show what the record says.
        QVERIFY(fGrabaConfiguracion(fRutaCab(), cfg));
        pRegistraAccesoUsuarios();
        clsMensajesGuion guion;
        clsAnfitrionArea principal;
        principal.area.resize(1024, 664);
        principal.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal.area));
        const long altoAntes = gSesion().altoPrincipal, anchoAntes = gSesion().anchoPrincipal;
        // The main window's size in the session, set to match the work area while the command
        // runs: the height comes to 744 * 15 - 700 = 10460 and the width to 1024 * 15 = 15360.
        gSesion().altoPrincipal = long(664 + 80) * 15 - 700;
        gSesion().anchoPrincipal = 1024L * 15;
        pInstalaAnfitrion(&principal);
        auto* w = fAbreComando<Aturno>(principal, 1074, false);
        // The host and the two sizes are put back before the first check on `w`, because a failed
        // QVERIFY returns at once and would leave the global host pointing at `principal`, a local
        // object.
        pInstalaAnfitrion(nullptr);
        gSesion().altoPrincipal = altoAntes;
        gSesion().anchoPrincipal = anchoAntes;
        QVERIFY(w);
        QPointer<QMdiSubWindow> marco = fMarcoMdi(w);
        QVERIFY(marco);
        QTRY_VERIFY(marco->isVisible());
        // Lets the event loop run a little longer, so that layout work posted when the frame was
        // shown is done before anything is measured.
        QTest::qWait(20);
        QCOMPARE(guion.textos(), QStringList());
        // The frame's geometry is relative to the viewport, hence a rectangle from (0, 0): the
        // whole frame must lie inside the area with no scrolling.
        QVERIFY(QRect(QPoint(0, 0), principal.area.viewport()->size()).contains(marco->geometry()));
        QCOMPARE(w->cmbFuentes->currentText(), fuente);
        QStringList cortados;
        // Walks the visible children and takes the caption of buttons and labels. One narrower
        // than its minimum size hint would be cut; they are collected first so that a failure
        // names all of them at once.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible()) continue;
            QString texto;
            if (auto* b = qobject_cast<QAbstractButton*>(c)) texto = b->text();
            else if (auto* l = qobject_cast<QLabel*>(c)) texto = l->text();
            if (!texto.isEmpty() && c->width() < c->minimumSizeHint().width())
                cortados << QString("\"%1\" %2 of %3 px").arg(texto).arg(c->width()).arg(c->minimumSizeHint().width());
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
        // the longest name fits the list's text area
        QStyleOptionComboBox opcion;
        opcion.initFrom(w->cmbFuentes);
        // Asks the style for the part of the box where text is drawn, which leaves out the arrow
        // and the border. Comparing with the full width of the box would let a name pass that is
        // partly covered.
        const int texto = w->cmbFuentes->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                                 QStyle::SC_ComboBoxEditField, w->cmbFuentes).width();
        int larga = 0;
        for (int i = 0; i < w->cmbFuentes->count(); ++i)
            larga = qMax(larga, w->cmbFuentes->fontMetrics().horizontalAdvance(w->cmbFuentes->itemText(i)));
        QVERIFY2(texto >= larga, qPrintable(QString("%1 of %2 px").arg(texto).arg(larga)));
        // Removes the frame, and with it the window inside, while `principal` is still alive.
        delete marco;
    }

    // a record without a font (the controls' own) keeps none after a change typed and saved
    void ventanaCambioSinFuente() {
        clsMensajesGuion guion;
        QCOMPARE(gConfiguracion().TamanoFuente, qint16(0));
        const QString fuente = gConfiguracion().Fuente;
        auto* w = new Aturno();
        w->pCarga();
        w->show();
        w->activateWindow();
        // Keys go to whatever has the focus, so the test waits until the farm code has it before
        // typing.
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[0]));
        // A size of 0 in the record is shown as an empty text, not as "0", and must come back from
        // the save as 0.
        QCOMPARE(w->cmbTamano->currentText(), QString());
        usuario::pTeclea("02");
        // Leaving the field by Tab takes the place of the direct VerifCamp call in ventanaCambio:
        // by the next check the farm's name must have followed the code.
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[2]->text(), QString("GRANJA 2"));
        usuario::pClic(w->Boton[2]);
        QVERIFY(guion.dialogos().isEmpty());
        QCOMPARE(gConfiguracion().Explotacion, QString("02"));
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(leida.TamanoFuente, qint16(0));
        // Trimmed on both sides, so blanks around the name in the record make no difference.
        QCOMPARE(leida.Fuente.trimmed(), fuente.trimmed());
    }

    // With the restructuring installed, closing asks about it: No goes on, Yes runs it once.
    void ventanaRestructura() {
        int corridas = 0;
        gEnganches().pRestructuraHistoricos = [&] { ++corridas; };
        for (int respuesta : {int(Boton::No), int(Boton::Si)}) {
            clsMensajesGuion guion;
            auto* w = new Aturno();
            w->pCarga();
            w->show();
            // Queued before close, because the question is asked while the window is closing.
            // Button values are used as int so that both answers fit one list.
            guion.pEncola(respuesta);
            QVERIFY(w->close());
            QCOMPARE(guion.textos(), QStringList{QString::fromUtf8("¿Desea restructurar los históricos (S/N)?")});
            delete w;
        }
        // The count runs over both rounds: No adds nothing and Yes adds one.
        QCOMPARE(corridas, 1);
        // The hook holds a reference to the local `corridas`, so it must be gone before this
        // function returns.
        gEnganches().pRestructuraHistoricos = nullptr;
    }

    // The font lists: a record without a font shows none and saves none (the desktop's font
    // stays); a font this machine lacks stays named, and its size and style still apply; a font
    // chosen without a size takes the desktop's size.
    void ventanaFuentes() {
        clsMensajesGuion guion;
        auto* w = new Aturno();
        w->pCarga();
        w->show();
        QCOMPARE(w->cmbFuentes->currentText(), QString());
        QCOMPARE(w->cmbTamano->currentText(), QString());
        w->LPBoton(2);
        QVERIFY(guion.dialogos().isEmpty());
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(leida.TamanoFuente, qint16(0));
        QCOMPARE(leida.Fuente.trimmed(), QString());

        gConfiguracion().Fuente = "Fuente Que No Hay";
        // Size and family are set both in memory and on disk, so the second window and
        // fFuenteConfiguracion start from the same font.
        gConfiguracion().TamanoFuente = 11;
        QVERIFY(fGrabaConfiguracion(fRutaCab(), gConfiguracion()));
        auto* w2 = new Aturno();
        w2->pCarga();
        w2->show();
        QCOMPARE(w2->cmbFuentes->currentText(), QString("Fuente Que No Hay"));
        QCOMPARE(w2->cmbTamano->currentText(), QString("11"));
        // not installed: the desktop's family, with the record's size and style
        gConfiguracion().Negrita = "S";
        gConfiguracion().Cursiva = "S";
        QFont f;
        // A default QFont is the application's font. Its family is noted first because
        // fFuenteConfiguracion changes `f` in place, and a missing font must leave the family
        // while size, bold and italic are applied.
        const QString familia = f.family();
        QVERIFY(fFuenteConfiguracion(f));
        QCOMPARE(f.family(), familia);
        QCOMPARE(f.pointSize(), 11);
        QVERIFY(f.bold());
        QVERIFY(f.italic());
        gConfiguracion().Negrita.clear();
        gConfiguracion().Cursiva.clear();
        w2->close();

        gConfiguracion().Fuente.clear();
        gConfiguracion().TamanoFuente = 0;
        QVERIFY(fGrabaConfiguracion(fRutaCab(), gConfiguracion()));
        auto* w3 = new Aturno();
        w3->pCarga();
        w3->show();
        w3->cmbFuentes->setFocus();
        // A key press moves the list from its empty state to an entry, as a user would, so the
        // window's reaction to a choice runs too.
        QTest::keyClick(w3->cmbFuentes, Qt::Key_Down);
        QVERIFY(!w3->cmbFuentes->currentText().isEmpty());
        // The desktop's size has a floor of 6. A font set in pixels reports a point size of -1,
        // which would give 6 here; a 10-point font gives 10.
        QCOMPARE(w3->cmbTamano->currentText(), QString::number(qMax(6, w3->font().pointSize())));
        w3->LPBoton(2);
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(leida.Fuente.trimmed(), w3->cmbFuentes->currentText());
        QCOMPARE(leida.TamanoFuente, qint16(qMax(6, w3->font().pointSize())));
        QVERIFY(fFuenteConfiguracion(f));
        QCOMPARE(f.family(), leida.Fuente.trimmed());
    }

    void ventanaCambioFallido() {
        clsMensajesGuion guion;
        // Gives empty bytes if the record cannot be opened; the later comparison would then fail
        // against the real contents.
        const QByteArray cab = [this] {
            QFile f(fRutaCab());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        auto* w = new Aturno();
        w->pCarga();
        w->show();
        // Farm 03 is in the farms list but has no file. VerifCamp is not called, so the refusal
        // comes from the change itself after the button.
        w->Campo[0]->setText("03");
        guion.pEncola(Boton::Aceptar);
        w->LPBoton(2);
        QCOMPARE(guion.textos(), QStringList{"No se encuentran los ficheros de la empresa seleccionada."});
        QVERIFY(w->isVisible());  // what the user typed stays
        QCOMPARE(w->Campo[0]->text(), QString("03"));
        QCOMPARE(gConfiguracion().Explotacion, QString("01"));
        QFile f(fRutaCab());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), cab);
        QVERIFY(gConFiches().fEjecuta("INSERT INTO Notas (Nota) VALUES (?)", {"tras ventana"}));
        QVERIFY(fTieneNota(m_datos->fRuta("Fiches01.db"), "tras ventana"));
    }

    // A farm code the farms file does not hold is refused as missing; a farms file that cannot
    // be read refuses the code with the file's error, not as a missing farm.
    void ventanaEmpresaNoExiste_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("legible");
        QTest::newRow("no existe") << "8" << true;
        QTest::newRow("fichero ilegible") << "2" << false;
    }
    void ventanaEmpresaNoExiste() {
        QFETCH(QString, codigo);
        QFETCH(bool, legible);
        clsMensajesGuion guion;
        auto* w = new Aturno();
        w->pCarga();
        w->show();
        w->Campo[0]->setText(codigo);
        // Renaming the table makes the farms query fail on the session's open connection. It is
        // renamed back right after VerifCamp and before the checks, so a failed check does not
        // leave the farms file without its table.
        if (!legible) QVERIFY(gConEmpresas().fEjecuta("ALTER TABLE Explotaciones RENAME TO ExplotacionesFuera"));
        guion.pEncola(Boton::Aceptar);
        // Starts true, so the refusal has to come from VerifCamp setting it to false.
        bool ok = true;
        w->VerifCamp(0, ok);
        if (!legible) QVERIFY(gConEmpresas().fEjecuta("ALTER TABLE ExplotacionesFuera RENAME TO Explotaciones"));
        QVERIFY(!ok);
        QCOMPARE(guion.dialogos().size(), 1);
        if (legible) {
            QCOMPARE(guion.textos(), QStringList{"Esta Empresa no existe"});
        } else {
            QCOMPARE(guion.dialogos().first().titulo, QString("ERROR"));
            QVERIFY(guion.textos().first() != "Esta Empresa no existe");
        }
    }

    void ventanaOtraCarpeta() {
        clsDatosPrueba otra;
        QVERIFY(fPreparaInstalacion(otra, {}));  // a new installation: farm 99
        // Set once the second installation is prepared: the program folder, and so the
        // configuration record, stays that of m_datos while the data folder changes.
        qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
        pAnadeUsuarioEn(otra, "LUIS", "Luis#2");
        clsMensajesGuion guion;
        auto* w = new Aturno();
        int preguntas = 0;
        pRespondeEntrada(*w, "LUIS", "Luis#2", preguntas);
        w->pCarga();
        w->show();
        // The trailing slash is deliberate: the field must show the folder without it. Choosing a
        // folder also puts the farm found there, 99, in place of 01.
        w->pEligeCarpeta(otra.fCarpeta() + "/");
        QCOMPARE(w->Campo[0]->text(), QString("99"));
        QCOMPARE(w->Campo[10]->text(), otra.fCarpeta());
        QVERIFY(!w->Aplicar->isHidden());
        bool ok = false;
        w->VerifCamp(0, ok);  // the farms of the folder chosen
        QVERIFY(ok);
        QCOMPARE(w->Campo[2]->text(), QString("EXPLOTACIÓN 99"));
        QVERIFY(gRutaFiches().endsWith("Fiches01.db"));  // nothing switched yet
        w->pAplicar();
        QVERIFY(guion.dialogos().isEmpty());
        // The user is asked for once, at the moment of applying; neither choosing the folder nor
        // checking the farm code asks.
        QCOMPARE(preguntas, 1);
        QVERIFY(w->isVisible());
        QVERIFY(gRutaFiches().startsWith(otra.fCarpeta()));
        QCOMPARE(gConfiguracion().Explotacion, QString("99"));
        QCOMPARE(gConfiguracion().Usuario, QString("LUIS"));
        // The session now has its connections inside `otra`, which is destroyed on return, before
        // cleanup runs; it must be closed first.
        pCierraSesionPrueba();
    }

    // A data folder or a server location typed in the farm switch keeps its case (capitals are
    // for the farm code and the names): the switch goes to it and the record holds it as typed.
    void ventanaCaminoTecleado_data() {
        QTest::addColumn<bool>("servidor");
        QTest::newRow("folder") << false;
        QTest::newRow("server location") << true;
    }
    void ventanaCaminoTecleado() {
        QFETCH(bool, servidor);
        if (servidor && !clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: no server back-end to test");
        clsDatosPrueba otra(servidor ? MotorBD::PostgreSQL : MotorBD::SQLite);
        qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
        QVERIFY2(otra.fInstala(), qPrintable(otra.fError()));
        // A path without lower-case letters would pass even if the field turned it into capitals,
        // so the test insists on having some.
        QVERIFY(otra.fCarpeta() != otra.fCarpeta().toUpper());
        pAnadeUsuarioEn(otra, "LUIS", "Luis#2");
        clsMensajesGuion guion;
        auto* w = new Aturno();
        int preguntas = 0;
        pRespondeEntrada(*w, "LUIS", "Luis#2", preguntas);
        w->pCarga();
        w->show();
        w->activateWindow();
        QTRY_COMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[0]));
        w->Campo[0]->selectAll();
        usuario::pTeclea("99");
        usuario::pTecla(Qt::Key_Tab);
        usuario::pClic(w->Campo[10]);
        QCOMPARE(usuario::fFoco(), static_cast<QWidget*>(w->Campo[10]));
        w->Campo[10]->selectAll();
        usuario::pTeclea(otra.fCarpeta());
        usuario::pTecla(Qt::Key_Tab);
        QCOMPARE(w->Campo[10]->text(), otra.fCarpeta());
        QVERIFY(!w->Aplicar->isHidden());
        usuario::pClic(w->Boton[2]);
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(preguntas, 1);
        // The full path is compared, case included, so a folder changed to capitals on the way
        // would fail here even where the field showed it correctly.
        QCOMPARE(gRutaFiches(), otra.fRuta("Fiches99.db"));
        QCOMPARE(gConfiguracion().Explotacion, QString("99"));
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaCab(), leida));
        QCOMPARE(fCaminoDatosCompleto(leida), otra.fCarpeta());
        pCierraSesionPrueba();
    }

    // Into another installation only as one of its users: the switch asks for the user and
    // password and checks them in that installation's Usuarios. A user it does not have, a wrong
    // password or a cancelled prompt switch nothing; its own user comes in and the session is his.
    void ventanaOtraInstalacionUsuario() {
        clsDatosPrueba otra;
        QVERIFY(fPreparaInstalacion(otra, {}));
        qputenv("PRADOMAR_HOME", m_datos->fCarpetaPrograma().toUtf8());
        pAnadeUsuarioEn(otra, "LUIS", "Luis#2");
        const QString rutaFiches = gRutaFiches();
        auto* w = new Aturno();
        w->pCarga();
        w->show();
        w->pEligeCarpeta(otra.fCarpeta());
        // The second attempt has the right user and a password that differs in one letter's case,
        // "luis#2" for "Luis#2", so it also proves that passwords are compared with case.
        const QList<QPair<QStringList, QString>> intentos{{{"PRUEBA", "x"}, "No existe Login de usuario"},
                                                          {{"LUIS", "luis#2"}, "Password incorrecto"}};
        for (const auto& [datos, mensaje] : intentos) {
            // A new script for each attempt, so that textos() holds the messages of that attempt
            // alone.
            clsMensajesGuion guion;
            guion.pRespondeSiempre(Boton::Aceptar);
            int preguntas = 0;
            pRespondeEntrada(*w, datos[0], datos[1], preguntas);
            usuario::pClic(w->Boton[2]);
            QCOMPARE(preguntas, 1);
            QCOMPARE(guion.textos(), QStringList{mensaje});
            QVERIFY(w->isVisible());
            QCOMPARE(gRutaFiches(), rutaFiches);
        }
        int vistas = 0;
        // The comma expression counts the prompt and then returns false, which the window takes as
        // cancelled: no message, no change.
        w->fMuestraEntrada = [&vistas](QDialog&) { return ++vistas, false; };  // cancelled
        clsMensajesGuion guion;
        usuario::pClic(w->Boton[2]);
        QCOMPARE(vistas, 1);
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(gRutaFiches(), rutaFiches);
        int preguntas = 0;
        // The same window serves all four attempts; after each refusal it must still hold the
        // chosen folder and be able to finish the change.
        pRespondeEntrada(*w, "LUIS", "Luis#2", preguntas);
        usuario::pClic(w->Boton[2]);
        QCOMPARE(guion.textos(), QStringList());
        QCOMPARE(gRutaFiches(), otra.fRuta("Fiches99.db"));
        QCOMPARE(gConfiguracion().Usuario, QString("LUIS"));
        // "00" is the level pAnadeUsuarioEn stored for this user, so the session's group has come
        // from the other installation.
        QCOMPARE(gGrupoUsuario(), QString("00"));
        pCierraSesionPrueba();
    }

    // The same on the server back-end: a farm without its schema is refused and the old farm
    // keeps working; a farm that is there is switched to.
    void servidor() {
        if (!clsDatosPrueba::fHayServidor()) QSKIP("PRADOMAR_TEST_PG is not set: no server back-end to test");
        // init has opened a session on the file-based installation; it is closed before one is
        // opened on the server.
        pCierraSesionPrueba();
        clsDatosPrueba d(MotorBD::PostgreSQL);
        QVERIFY2(fPreparaInstalacion(d, {"01", "02"}), qPrintable(d.fError()));
        {
            clsConexionBD e;
            QVERIFY(e.fAbreBD(d.fRuta("Empresas.db")));
            // Farm 3 is listed but not prepared, the server counterpart of the farm with a missing
            // file.
            for (int id : {1, 2, 3}) QVERIFY(fAnadeExplotacion(e, id, QString("GRANJA %1").arg(id)));
        }
        for (const char* f : {"Fiches01.db", "Fiches02.db"}) {
            clsConexionBD c;
            QVERIFY(c.fAbreBD(d.fRuta(f)));
            QVERIFY(c.fEjecuta("CREATE TABLE Notas (Nota VARCHAR(20))"));
        }
        QVERIFY(d.fAbreSesion("01"));
        QVERIFY(fGrabaConfiguracion(fRutaCab(), gConfiguracion()));
        const tConfiguracion antes = gConfiguracion();
        clsMensajesGuion guion;
        clsAvisos avisos;
        QVERIFY(!fCambiaExplotacion(d.fCarpeta(), "3", gConfiguracion(), "GRANJA 3", avisos));
        QVERIFY(guion.dialogos().isEmpty());
        // fSuelta hands over the notices and empties the collection, so the same object can show
        // with fVacio that the second change gave none.
        QCOMPARE(avisos.fSuelta().size(), 1);
        QVERIFY(gConfiguracion() == antes);
        QVERIFY(gConFiches().fEjecuta("INSERT INTO Notas (Nota) VALUES (?)", {"servidor"}));
        QVERIFY(fTieneNota(d.fRuta("Fiches01.db"), "servidor"));
        QVERIFY(fCambiaExplotacion(d.fCarpeta(), "2", gConfiguracion(), "GRANJA 2", avisos));
        QVERIFY(avisos.fVacio());
        QCOMPARE(gConfiguracion().Explotacion, QString("02"));
        QVERIFY(gConFiches().fEjecuta("INSERT INTO Notas (Nota) VALUES (?)", {"segunda"}));
        QVERIFY(fTieneNota(d.fRuta("Fiches02.db"), "segunda"));
        QVERIFY(!fTieneNota(d.fRuta("Fiches01.db"), "segunda"));
        pCierraSesionPrueba();
    }
};

QTEST_MAIN(tst_cambioexplotacion)
#include "tst_cambioexplotacion.moc"
