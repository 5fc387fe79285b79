// The program's message dialog, driven offscreen: buttons and their Spanish captions, the default
// button under Enter, Escape and the close box, custom buttons, texts, icon and footer.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/Mensajes.h"
#include "framework/ui/TeclasAcceso.h"
#include "shell/ui/clsMensajesQt.h"

namespace {

// Runs the action on the message box once it is showing modally. The action returns true when it
// has closed the box; otherwise it is run again on the next tick.
void pAlMostrarse(std::function<bool(QMessageBox*)> accion) {
    // fMuestra blocks in the box's own modal event loop, so this must be called before it. The
    // timer keeps firing inside that loop and finds the box there. It has no parent and frees
    // itself once the action returns true, so one call serves one box.
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    // The action is copied into the lambda because this function returns before the first tick.
    // Passing reloj as the context ends the connection together with the timer.
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, accion]() {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // keys reach the box once it is the active window
        if (!caja || !caja->isVisible() || QApplication::activeWindow() != caja) return;
        if (accion(caja)) {
            // Stopping first keeps a further tick from running the action on a later box. The
            // timer is inside its own signal here, so it is released with deleteLater and not
            // deleted directly.
            reloj->stop();
            reloj->deleteLater();
        }
    });
    reloj->start();
}

// Captions are compared without their access-key mark, so callers pass the plain word. The result
// is null when no button has that caption, and callers check it before clicking.
QAbstractButton* fBoton(QMessageBox* caja, const QString& texto) {
    for (QAbstractButton* b : caja->buttons())
        if (fSinTeclaAcceso(b->text()) == texto) return b;
    return nullptr;
}

// Sorted, because the order of buttons in a box depends on the platform's style. Expected lists
// must therefore be written in sorted order too.
QStringList fTextosBotones(QMessageBox* caja) {
    QStringList r;
    for (QAbstractButton* b : caja->buttons()) r << fSinTeclaAcceso(b->text());
    r.sort();
    return r;
}

}  // namespace

class tst_mensajesqt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void respuesta_data();
    void respuesta();
    void textosIconoYPie();
    void pieSinIconoYCajaSimple();
    void atravesDeLasFunciones();
    void tituloEntero();

private:
    // Stands in for the program's home folder; textosIconoYPie puts the footer icon in it and
    // later takes it out.
    QTemporaryDir m_home;
    clsMensajesQt m_mensajes;
};

void tst_mensajesqt::initTestCase() {
    QVERIFY(m_home.isValid());
    // Set once before the first test, so that the dialogs look for the footer icon in the
    // temporary folder and not in a real installation.
    qputenv("PRADOMAR_HOME", m_home.path().toUtf8());
}

void tst_mensajesqt::respuesta_data() {
    // A sum of button values: 1 Aceptar, 2 Sí, 4 No, 8 Cancelar, 16 Reintentar, 32 Cerrar. So 6 is
    // Sí and No, 14 adds Cancelar, and 48 is Reintentar and Cerrar. The expected result is the
    // value of the one button that answered.
    QTest::addColumn<int>("botones");
    QTest::addColumn<bool>("propios");  // the two listing kinds 100 and 101
    // Uses the same values as botones, or the code of a custom button; 0 names no default.
    QTest::addColumn<int>("defecto");
    // "enter", "escape", "cerrar" (close box), "tecla:L" (the letter alone), "alt:L" or a caption
    QTest::addColumn<QStringList>("pasos");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("resultado");
    const QStringList siNo{QStringLiteral("No"), QStringLiteral("Sí")};
    QTest::newRow("si/no, defecto no, enter") << 6 << false << 4 << QStringList{"enter"} << siNo << 4;
    QTest::newRow("si/no, defecto si, enter") << 6 << false << 2 << QStringList{"enter"} << siNo << 2;
    // The default is No, so a result of 2 can only come from the button pressed.
    QTest::newRow("si/no, pulsa si") << 6 << false << 4 << QStringList{"Sí"} << siNo << 2;
    // In the letter rows for Sí and No the default is the opposite button, so an answer given by
    // the default would show up as a wrong result.
    QTest::newRow("si/no, la s es si") << 6 << false << 4 << QStringList{"tecla:s"} << siNo << 2;
    QTest::newRow("si/no, la n es no") << 6 << false << 2 << QStringList{"tecla:n"} << siNo << 4;
    QTest::newRow("si/no, alt+s es si") << 6 << false << 4 << QStringList{"alt:s"} << siNo << 2;
    QTest::newRow("si/no, alt+n es no") << 6 << false << 2 << QStringList{"alt:n"} << siNo << 4;
    QTest::newRow("si/no/cancelar, la c es cancelar")
        << 14 << false << 2 << QStringList{"tecla:c"} << QStringList{"Cancelar", "No", "Sí"} << 8;
    // The x must leave the box open for the Enter that follows, which then gives the default, 2.
    QTest::newRow("si/no, otra letra no responde")
        << 6 << false << 2 << QStringList{"tecla:x", "enter"} << siNo << 2;
    // Without Cancelar, Escape and the close box count as No, even when no default is named.
    QTest::newRow("si/no, escape es no") << 6 << false << 0 << QStringList{"escape"} << siNo << 4;
    QTest::newRow("si/no, caja de cierre es no") << 6 << false << 0 << QStringList{"cerrar"} << siNo << 4;
    // Once Cancelar is present it takes Escape: the result is 8, neither the 4 of No nor the
    // default.
    QTest::newRow("si/no/cancelar, escape es cancelar")
        << 14 << false << 4 << QStringList{"escape"}
        << QStringList{"Cancelar", "No", "Sí"} << 8;
    QTest::newRow("aceptar/cancelar, escape") << 9 << false << 0 << QStringList{"escape"}
                                              << QStringList{"Aceptar", "Cancelar"} << 8;
    // A single button is also the answer to Escape.
    QTest::newRow("aceptar solo, escape") << 1 << false << 0 << QStringList{"escape"}
                                          << QStringList{"Aceptar"} << 1;
    // A sum of 0 with no custom buttons still shows Aceptar, so the box can be answered.
    QTest::newRow("sin botones es aceptar") << 0 << false << 0 << QStringList{"enter"}
                                            << QStringList{"Aceptar"} << 1;
    QTest::newRow("reintentar/cerrar, escape es cerrar")
        << 48 << false << 0 << QStringList{"escape"} << QStringList{"Cerrar", "Reintentar"} << 32;
    QTest::newRow("reintentar/cerrar, pulsa reintentar")
        << 48 << false << 0 << QStringList{"Reintentar"} << QStringList{"Cerrar", "Reintentar"} << 16;
    const QStringList listados{QStringLiteral("Cerrar"), QStringLiteral("Listado Informativo"),
                               QStringLiteral("Listado Original")};
    // Custom buttons are added to the standard ones and answer with their own code. The default is
    // 100, so 101 proves that the click decided.
    QTest::newRow("listados, informativo") << 32 << true << 100 << QStringList{"Listado Informativo"}
                                           << listados << 101;
    QTest::newRow("listados, enter es el original") << 32 << true << 100 << QStringList{"enter"}
                                                    << listados << 100;
    // The letter is read from the button when the step runs, since the row does not fix which one
    // the dialog assigns to it.
    QTest::newRow("listados, la letra de uno") << 32 << true << 100 << QStringList{"letra:Listado Informativo"} << listados << 101;
    QTest::newRow("listados, cerrar") << 32 << true << 100 << QStringList{"Cerrar"} << listados << 32;
    QTest::newRow("listados, escape es cerrar") << 32 << true << 100 << QStringList{"escape"}
                                                << listados << 32;
    // with nothing to cancel, Escape and the close box leave the dialog open
    QTest::newRow("solo listados, escape no cierra")
        << 0 << true << 0 << QStringList{"escape", "cerrar", "Listado Original"}
        << QStringList{"Listado Informativo", "Listado Original"} << 100;
}

void tst_mensajesqt::respuesta() {
    QFETCH(int, botones);
    QFETCH(bool, propios);
    QFETCH(int, defecto);
    QFETCH(QStringList, pasos);
    QFETCH(QStringList, captions);
    QFETCH(int, resultado);

    clsDialogo d;
    d.mensaje = QStringLiteral("¿Desea continuar (S/N)?");
    d.titulo = QStringLiteral("ATENCIÓN");
    d.botones = botones;
    d.botonDefecto = defecto;
    if (propios)
        d.botonesPropios = {{100, QStringLiteral("Listado Original")},
                            {101, QStringLiteral("Listado Informativo")}};

    // Holds the captions seen and also any complaint raised inside the action, so a fault appears
    // as an extra entry in the final comparison.
    QStringList vistos;
    int paso = 0;
    bool seguiaAbierta = true;
    // Runs one step per tick, which lets the box handle a key or click before the next step.
    // Capturing by reference works because fMuestra does not return while the box is open.
    pAlMostrarse([&](QMessageBox* caja) {
        if (paso == 0) {
            vistos = fTextosBotones(caja);
            // every button shows a letter of its own
            QSet<QChar> letras;
            // A button with no letter, or with one already taken, adds its text to vistos and
            // makes the comparison with captions fail.
            for (QAbstractButton* b : caja->buttons()) {
                const QChar c = fTeclaAcceso(b->text());
                if (c.isNull() || letras.contains(c)) vistos << QStringLiteral("sin letra propia: ") + b->text();
                letras.insert(c);
            }
        }
        else seguiaAbierta = seguiaAbierta && caja->isVisible();
        // The count advances before the step is carried out. The action ends when paso reaches
        // pasos.size(), so the index stays within the list.
        const QString p = pasos.at(paso++);
        // The key goes to the box itself and not to a button, so it is the default button that has
        // to answer.
        if (p == QLatin1String("enter")) QTest::keyClick(caja, Qt::Key_Return);
        else if (p == QLatin1String("escape")) QTest::keyClick(caja, Qt::Key_Escape);
        else if (p == QLatin1String("cerrar")) caja->close();
        else if (p.startsWith(QLatin1String("tecla:")) || p.startsWith(QLatin1String("alt:"))) {
            // Qt's key codes for the letters A to Z equal the capital's character code, so
            // "tecla:s" becomes S and then Qt::Key_S.
            const QChar c = p.back().toUpper();
            // The key goes where a real keyboard would send it, or to the box when nothing in it
            // has the focus.
            QWidget* foco = caja->focusWidget() ? caja->focusWidget() : caja;
            QTest::keyClick(foco, Qt::Key(c.unicode()), p.startsWith(QLatin1String("alt:")) ? Qt::AltModifier : Qt::NoModifier);
        }
        else if (p.startsWith(QLatin1String("letra:"))) {
            // the letter the button shows, typed alone
            QAbstractButton* b = fBoton(caja, p.mid(6));
            if (b)
                QTest::keyClick(caja->focusWidget() ? caja->focusWidget() : caja, Qt::Key(fTeclaAcceso(b->text()).unicode()));
            else
                vistos << QStringLiteral("sin botón ") + p;
        }
        else if (QAbstractButton* b = fBoton(caja, p)) b->click();
        return paso == pasos.size();
    });
    QCOMPARE(m_mensajes.fMuestra(d), resultado);
    // Shows that the box did not close early. With the steps escape, cerrar and Listado Original,
    // an Escape that closed it would leave paso at 1 instead of 3.
    QCOMPARE(paso, pasos.size());
    QVERIFY(seguiaAbierta);
    QCOMPARE(vistos, captions);
}

void tst_mensajesqt::textosIconoYPie() {
    // QImage::save does not create missing folders.
    QDir(m_home.path()).mkpath(QStringLiteral("Iconos"));
    QImage imagen(32, 32, QImage::Format_ARGB32);
    imagen.fill(Qt::darkGreen);
    const QString ruta = m_home.filePath(QStringLiteral("Iconos/IconoKlimo32.ico"));
    QVERIFY(imagen.save(ruta, "ICO"));

    // What the box showed is copied out and compared after fMuestra returns, because QCOMPARE
    // leaves with a bare return, which does not fit an action that returns bool.
    struct Visto {
        QString titulo, texto, informativo, pie;
        QMessageBox::Icon icono = QMessageBox::NoIcon;
        bool iconoPie = false;
    };
    const QList<QPair<int, QMessageBox::Icon>> iconos{{Icono::Aviso, QMessageBox::Warning},
                                                      {Icono::Error, QMessageBox::Critical},
                                                      {Icono::Informacion, QMessageBox::Information},
                                                      {0, QMessageBox::NoIcon}};
    for (const auto& [codigo, esperado] : iconos) {
        clsDialogo d;
        d.mensaje = QStringLiteral("Clave ya existe");
        d.titulo = QStringLiteral("ERROR");
        // The row without an icon also leaves the detail empty, so the loop covers a box with
        // neither.
        d.texto = codigo ? QStringLiteral("Texto de detalle") : QString();
        d.icono = codigo;
        d.botones = Boton::Aceptar;
        Visto v;
        pAlMostrarse([&](QMessageBox* caja) {
            v.titulo = caja->windowTitle();
            v.texto = caja->text();
            v.informativo = caja->informativeText();
            v.icono = caja->icon();
            if (auto* pie = caja->findChild<QLabel*>(QLatin1String(clsMensajesQt::sNombrePie)))
                v.pie = pie->text();
            auto* icono = caja->findChild<QLabel*>(QLatin1String(clsMensajesQt::sNombreIconoPie));
            // A label without a picture does not count as a footer icon.
            v.iconoPie = icono && !icono->pixmap().isNull();
            QTest::keyClick(caja, Qt::Key_Return);
            return true;
        });
        QCOMPARE(m_mensajes.fMuestra(d), Boton::Aceptar);
        QCOMPARE(v.titulo, QStringLiteral("ERROR"));
        QCOMPARE(v.texto, QStringLiteral("Clave ya existe"));
        QCOMPARE(v.informativo, d.texto);
        QCOMPARE(v.icono, esperado);
        // d sets no footer, so this is the text a dialog gets by default.
        QCOMPARE(v.pie, QStringLiteral("Estelar Klimo, S.L."));
        QVERIFY(v.iconoPie);
    }
    // Qt Test runs the slots in the order they are declared, and pieSinIconoYCajaSimple comes next
    // and needs the icon gone.
    QVERIFY(QFile::remove(ruta));
}

void tst_mensajesqt::pieSinIconoYCajaSimple() {
    // without the icon file the footer is the text alone; a plain box has no footer
    for (bool simple : {false, true}) {
        clsDialogo d;
        d.mensaje = QStringLiteral("Nif incorrecto");
        d.cajaSimple = simple;
        if (simple) d.pie.clear();
        // hayIcono starts at the value that fails, so the check below cannot pass unless the
        // action has looked at the box.
        bool hayPie = false, hayIcono = true;
        pAlMostrarse([&](QMessageBox* caja) {
            hayPie = caja->findChild<QLabel*>(QLatin1String(clsMensajesQt::sNombrePie)) != nullptr;
            hayIcono = caja->findChild<QLabel*>(QLatin1String(clsMensajesQt::sNombreIconoPie)) != nullptr;
            QTest::keyClick(caja, Qt::Key_Escape);
            return true;
        });
        QCOMPARE(m_mensajes.fMuestra(d), Boton::Aceptar);
        QCOMPARE(hayPie, !simple);
        QVERIFY(!hayIcono);
    }
}

void tst_mensajesqt::atravesDeLasFunciones() {
    // From here the global functions show their dialogs through this object; the matching call
    // with nullptr at the end keeps them from holding a pointer to it after the test.
    pInstalaMensajes(&m_mensajes);
    pAlMostrarse([](QMessageBox* caja) {
        QTest::keyClick(caja, Qt::Key_Return);
        return true;
    });
    // Enter takes the default passed last, No. The same answer must also be left in gBotonDialogo.
    QCOMPARE(fMuestraMensaje(QStringLiteral("¿Borrar el registro (S/N)?"), QStringLiteral("ATENCIÓN"),
                             Icono::Aviso, QString(), QString(), Boton::SiNo, Boton::No),
             Boton::No);
    QCOMPARE(gBotonDialogo, Boton::No);

    pAlMostrarse([](QMessageBox* caja) {
        if (QAbstractButton* b = fBoton(caja, QStringLiteral("Cerrar"))) b->click();
        return true;
    });
    QCOMPARE(fEligeTipoListado(QStringLiteral("Elija tipo de Informa a listar"),
                               QStringLiteral("INFORME A LISTAR"), 0, QString(), Boton::Cerrar),
             Boton::Cerrar);
    QCOMPARE(gBotonDialogo, Boton::Cerrar);
    pInstalaMensajes(nullptr);
}

// A short message under a long title: the box is wide enough for the whole title beside the
// frame's own icon and buttons.
void tst_mensajesqt::tituloEntero() {
    clsDialogo d;
    d.mensaje = QStringLiteral("Hecho");
    d.titulo = QStringLiteral("ATENCIÓN: CONFIRMACIÓN DE LA ACTUALIZACIÓN");
    int ancho = 0;
    pAlMostrarse([&](QMessageBox* caja) {
        // The width is read while the box is on screen; the button returned does not matter here.
        ancho = caja->width();
        QTest::keyClick(caja, Qt::Key_Return);
        return true;
    });
    m_mensajes.fMuestra(d);
    // Measures the title in the font Qt uses for MDI title bars, in bold, which normally needs
    // more room. The 100 pixels are the allowance for the icon and buttons.
    QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    letra.setBold(true);
    QVERIFY2(ancho >= QFontMetrics(letra).horizontalAdvance(d.titulo) + 100, qPrintable(QString::number(ancho)));
}

// Creates a full QApplication, which widgets need.
QTEST_MAIN(tst_mensajesqt)
#include "tst_mensajesqt.moc"
