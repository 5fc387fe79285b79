// The workbooks of the program's workbook folder on both back-ends: the viewer (command 1193)
// lists them and hands the one chosen to the desktop (seen by a URL handler of the test); the
// mail window (command 1206) sends a message with the workbooks chosen to the test's mail server
// on 127.0.0.1 (tests/support/servidor_smtp.py): the account set in its dialog, the password
// asked once a session and found in no message or file, the refusals before anything is sent,
// a server that is gone reported with the window kept as it was.

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

#include "LibrosPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsGranjaCertificacion.h"
#include "clsServidorSmtpPrueba.h"
#include "common/AjustesInstalacion.h"
#include "common/Globales.h"
#include "exchange/CarpetaLibros.h"
#include "exchange/CorreoLibros.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "exchange/ui/frmMail.h"
#include "exchange/ui/frmOpenExcel.h"
#include "platform/TextoFuente.h"

namespace {

const QString kUsuario = QStringLiteral("granja");
const QString kClave = QStringLiteral("Secreto-Clave-9731");

QByteArray fBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `responde` on the first visible top-level widget of type T (named `nombre` when given)
// as soon as it shows; the number of times it was found goes to *vistos.
template <class T>
void pRespondeA(const QString& nombre, std::function<void(T*)> responde, int* vistos) {
    auto* t = new QTimer;
    auto intentos = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [=] {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(v); d && d->isVisible() && (nombre.isEmpty() || d->objectName() == nombre)) {
                t->stop();
                t->deleteLater();
                ++*vistos;
                responde(d);
                return;
            }
        if (++*intentos > 150) {
            t->stop();
            t->deleteLater();
        }
    });
    t->start(20);
}

}  // namespace

// The desktop's handler of file URLs, for the test.
class clsAbridor : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abiertas;
public slots:
    void abre(const QUrl& url) { abiertas << url; }
};

class tst_correolibros : public QObject {
    Q_OBJECT
public:
    explicit tst_correolibros(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    clsEntornoCerti m_e;
    QTemporaryDir m_programa;
    clsAbridor m_abridor;
    clsServidorSmtpPrueba m_smtp;
    int m_pedidas = 0;  // the password prompts answered

    QString fCarpeta() { return fCarpetaLibros(false); }
    void pLibros(const QStringList& nombres) {
        QDir(fCarpeta()).removeRecursively();
        QDir().mkpath(fCarpeta());
        for (const QString& n : nombres) QVERIFY(fCreaLibroPrueba(QDir(fCarpeta()).filePath(n), S("HOJA 1"), 3));
    }
    frmOpenExcel* fAbreVisor() { return fAbreComando<frmOpenExcel>(m_e.anfitrion, 1193); }
    frmMail* fAbreCorreo() { return fAbreComando<frmMail>(m_e.anfitrion, 1206); }
    static QStringList fNodos(frmOpenExcel* w) {
        QStringList r;
        for (QTreeWidgetItemIterator it(w->Lista); *it; ++it)
            r << (*it)->data(0, Qt::UserRole).toString() + S("=") + (*it)->text(0);
        return r;
    }
    static void pElige(QTreeWidget* l, QTreeWidgetItem* n, bool doble = false) {
        const QPoint p = l->visualItemRect(n).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        if (doble) QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
    }
    static void pEscribe(QWidget* w, const QString& texto) {
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        // letters outside ASCII typed with their text, as a keyboard layout gives them
        for (const QChar c : texto)
            if (c == QLatin1Char('\n')) QTest::keyClick(w, Qt::Key_Return);
            else if (c.unicode() < 0x80) QTest::keyClick(w, char(c.unicode()));
            else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The account set through "Cuenta de correo" as a user types it.
    void pCuenta(frmMail* w, const QString& servidor) {
        int vistos = 0;
        pRespondeA<frmCuentaCorreo>(QString(), [servidor](frmCuentaCorreo* d) {
            pEscribe(d->Campo[frmCuentaCorreo::kServidor], servidor);
            pEscribe(d->Campo[frmCuentaCorreo::kRemitente], S("granja@pradomar.test"));
            pEscribe(d->Campo[frmCuentaCorreo::kUsuario], kUsuario);
            QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        }, &vistos);
        QTest::mouseClick(w->cmdCuenta, Qt::LeftButton);
        QCOMPARE(vistos, 1);
    }
    // Fills the message and sends it; the password prompt answered when it shows; the dialogs.
    QStringList fEnvia(frmMail* w, const QString& destino, const QString& asunto, const QString& mensaje,
                       const QList<int>& elegidos, int respuestas = 1) {
        m_e.guion->pLimpia();
        m_e.guion->pEncolaVarias(respuestas, Boton::Aceptar);
        if (!destino.isNull()) pEscribe(w->txtDestino, destino);
        if (!asunto.isNull()) pEscribe(w->txtAsunto, asunto);
        if (!mensaje.isNull()) pEscribe(w->txtMensaje, mensaje);
        for (int i : elegidos) {
            QListWidgetItem* it = w->Lista->item(i);
            QTest::mouseClick(w->Lista->viewport(), Qt::LeftButton, {}, w->Lista->visualItemRect(it).center());
        }
        pRespondeA<QInputDialog>(S("dlgClaveCorreo"), [](QInputDialog* d) {
            auto* e = d->findChild<QLineEdit*>();
            QTest::keyClicks(e, kClave);
            QTest::keyClick(e, Qt::Key_Return);
        }, &m_pedidas);
        QTest::mouseClick(w->cmbBoton[1], Qt::LeftButton);
        return m_e.guion->textos();
    }
    static bool fAbierta(QWidget* w) { return w && w->isVisible(); }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        QStandardPaths::setTestModeEnabled(true);
        qputenv("PRADOMAR_HOME", QFile::encodeName(m_programa.path()));
        const QString error = m_e.fInicia(m_motor);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        pRegistraVentanasIntercambio();
        QDesktopServices::setUrlHandler(S("file"), &m_abridor, "abre");
        QVERIFY2(m_smtp.fArranca(kUsuario, kClave), qPrintable(m_smtp.fError()));
        // a new session for this back-end's run: no password kept from the other one
        pOlvidaClavesCorreo();
    }
    void init() {
        QVERIFY(m_e.fPrepara());
        m_abridor.abiertas.clear();
    }
    void cleanup() { QCOMPARE(m_e.fCierraVentanas(), 0); }
    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(S("file"));
        m_e.pTermina();
    }

    // Two workbooks (".xlsx" and ".XLS") and a note: the root with two children; the root opens
    // nothing, a child (button or double click) its file; a file gone since: nothing.
    void visor() {
        pLibros({S("Modelo A.xlsx"), S("VIEJO.XLS")});
        QVERIFY(fBytes(QDir(fCarpeta()).filePath(S("nota.txt"))).isEmpty());
        { QFile f(QDir(fCarpeta()).filePath(S("nota.txt"))); QVERIFY(f.open(QIODevice::WriteOnly)); }
        frmOpenExcel* w = fAbreVisor();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Apertura de Ficheros Excel"));
        QCOMPARE(fNodos(w), (QStringList{S("ri=Modelos de Certificación"), S("PModelo A.xlsx=Modelo A.xlsx"),
                                         S("PVIEJO.XLS=VIEJO.XLS")}));
        QTreeWidgetItem* raiz = w->Lista->topLevelItem(0);
        QVERIFY(raiz->isExpanded());
        pElige(w->Lista, raiz);
        QTest::mouseClick(w->cmbBoton[1], Qt::LeftButton);
        QVERIFY(m_abridor.abiertas.isEmpty());
        pElige(w->Lista, raiz->child(0));
        QTest::mouseClick(w->cmbBoton[1], Qt::LeftButton);
        QCOMPARE(m_abridor.abiertas, QList<QUrl>{QUrl::fromLocalFile(QDir(fCarpeta()).filePath(S("Modelo A.xlsx")))});
        pElige(w->Lista, raiz->child(1), true);
        QCOMPARE(m_abridor.abiertas.size(), 2);
        QCOMPARE(m_abridor.abiertas.last(), QUrl::fromLocalFile(QDir(fCarpeta()).filePath(S("VIEJO.XLS"))));
        QVERIFY(QFile::remove(QDir(fCarpeta()).filePath(S("VIEJO.XLS"))));
        pElige(w->Lista, raiz->child(1));
        QTest::mouseClick(w->cmbBoton[1], Qt::LeftButton);
        QCOMPARE(m_abridor.abiertas.size(), 2);
        QTest::mouseClick(w->cmbBoton[0], Qt::LeftButton);
        QVERIFY(!fAbierta(w->fMarco()));
    }

    // An empty folder, and no folder at all: the one node that says so, opening nothing.
    void visorSinLibros() {
        for (bool carpeta : {true, false}) {
            pLibros({});
            if (!carpeta) QVERIFY(QDir(fCarpeta()).removeRecursively());
            frmOpenExcel* w = fAbreVisor();
            QVERIFY(w);
            QCOMPARE(fNodos(w), QStringList{S("ri=No Existen Modelos de Certificación")});
            pElige(w->Lista, w->Lista->topLevelItem(0), true);
            QTest::mouseClick(w->cmbBoton[1], Qt::LeftButton);
            QVERIFY(m_abridor.abiertas.isEmpty());
            pCierraVentanas<frmOpenExcel>(m_e.anfitrion);
        }
    }

    // The message with two workbooks: one message to the recipient, its subject, body and both
    // attachments byte for byte; the password asked once, then not at the second send (no
    // attachment chosen: none goes); the password in no message, file or dialog.
    void envia() {
        pLibros({S("registro.xlsx"), S("Altas 2010.xlsx"), S("otro.xlsx")});
        const int antes = int(m_smtp.fRecibidos().size());
        m_pedidas = 0;
        frmMail* w = fAbreCorreo();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), S("Envio E-mail."));
        QCOMPARE(w->Lista->count(), 3);
        QCOMPARE(w->Lista->item(0)->text(), QDir(fCarpeta()).filePath(S("Altas 2010.xlsx")));
        pCuenta(w, m_smtp.fServidor());
        QCOMPARE(fEnvia(w, S("oficina@certificadora.test"), S("Comunicación de altas ñ"), S("Adjunto los libros.\nUn saludo"),
                        {0, 1}),
                 QStringList{S("Proceso Finalizado")});
        QCOMPARE(m_pedidas, 1);
        QVERIFY(!fAbierta(w->fMarco()));
        QVector<tCorreoRecibido> r = m_smtp.fRecibidos();
        QCOMPARE(int(r.size()), antes + 1);
        const tCorreoRecibido& c = r.last();
        QCOMPARE(c.sobre, (QStringList{S("granja@pradomar.test"), S("oficina@certificadora.test")}));
        QCOMPARE(c.asunto, S("Comunicación de altas ñ"));
        QCOMPARE(c.cuerpo.trimmed(), S("Adjunto los libros.\nUn saludo"));
        QCOMPARE(c.adjuntos.keys(), (QStringList{S("Altas 2010.xlsx"), S("otro.xlsx")}));
        QCOMPARE(c.adjuntos.value(S("Altas 2010.xlsx")), fBytes(QDir(fCarpeta()).filePath(S("Altas 2010.xlsx"))));
        QCOMPARE(c.adjuntos.value(S("otro.xlsx")), fBytes(QDir(fCarpeta()).filePath(S("otro.xlsx"))));

        // a second send this session: no prompt; nothing chosen, nothing attached; blanks are a subject
        w = fAbreCorreo();
        QVERIFY(w);
        QCOMPARE(fEnvia(w, S("a@b.test; c@d.test"), S("   "), S("sin adjuntos"), {}), QStringList{S("Proceso Finalizado")});
        QCOMPARE(m_pedidas, 1);
        r = m_smtp.fRecibidos();
        QCOMPARE(int(r.size()), antes + 2);
        QCOMPARE(r.last().sobre, (QStringList{S("granja@pradomar.test"), S("a@b.test"), S("c@d.test")}));
        QVERIFY(r.last().adjuntos.isEmpty());

        // the password nowhere: not in the messages, the settings, any file of the program folder
        const QByteArray clave = kClave.toUtf8();
        for (const tCorreoRecibido& m : r) QVERIFY(!m.crudo.contains(clave) && !m.crudo.contains(clave.toBase64()));
        QVERIFY(fBytes(fRutaAjustesInstalacion()).contains("granja@pradomar.test"));
        for (QDirIterator it(m_programa.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            QVERIFY2(!fBytes(it.next()).contains(clave), qPrintable(it.filePath()));
        for (const clsDialogo& d : m_e.guion->dialogos()) QVERIFY(!d.mensaje.contains(kClave) && !d.texto.contains(kClave));
    }

    // A workbook kept outside the folder, added with "+" through the file dialog: it comes
    // unchosen, and once clicked it goes attached, byte for byte, with the one of the list clicked.
    void adjuntoAnadido() {
        pLibros({S("registro.xlsx")});
        QTemporaryDir fuera;
        const QString otro = QDir(fuera.path()).filePath(S("Bajas 2026.xlsx"));
        {
            QFile f(otro);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("PK\x03\x04 libro de bajas", 24));
        }
        const int antes = int(m_smtp.fRecibidos().size());
        frmMail* w = fAbreCorreo();
        QVERIFY(w);
        pCuenta(w, m_smtp.fServidor());
        bool vista = false;
        {
            // the file dialog answered whenever it shows, however long it takes
            const auto responde = fRespondeModal<QFileDialog>(
                [otro](QFileDialog* d) {
                    d->selectFile(otro);
                    QMetaObject::invokeMethod(d, "accept");
                },
                &vista);
            QTest::mouseClick(w->ssAdd, Qt::LeftButton);
        }
        QVERIFY(vista);
        QCOMPARE(w->Lista->count(), 2);
        QVERIFY(!w->Lista->item(1)->isSelected());
        QCOMPARE(fEnvia(w, S("oficina@certificadora.test"), S("Bajas"), S("Adjunto"), {0, 1}), QStringList{S("Proceso Finalizado")});
        const QVector<tCorreoRecibido> r = m_smtp.fRecibidos();
        QCOMPARE(int(r.size()), antes + 1);
        QCOMPARE(r.last().adjuntos.keys(), (QStringList{S("Bajas 2026.xlsx"), S("registro.xlsx")}));
        QCOMPARE(r.last().adjuntos.value(S("Bajas 2026.xlsx")), fBytes(otro));
    }

    // Refused before anything goes, the window kept with what was typed: no recipient, no
    // subject, a recipient that would reach the protocol's commands, an attachment gone.
    void rechazos() {
        pLibros({S("uno.xlsx"), S("dos.xlsx")});
        frmMail* w = fAbreCorreo();
        QVERIFY(w);
        pCuenta(w, m_smtp.fServidor());
        const int antes = int(m_smtp.fRecibidos().size());
        QCOMPARE(fEnvia(w, S(""), S("asunto"), S("x"), {}), QStringList{S("Debe definir el destinatario")});
        QCOMPARE(fEnvia(w, S("a@b.test"), S(""), S("x"), {}), QStringList{S("Debe definir el asunto")});
        QCOMPARE(fEnvia(w, S("a@b.test RCPT TO:c@d"), S("asunto"), S("x"), {}),
                 QStringList{S("Dirección de correo incorrecta")});
        // pasted with its line end, as a user may paste it
        QApplication::clipboard()->setText(S("a@b\r\nRCPT TO:c@d"));
        pEscribe(w->txtDestino, S(""));
        QTest::keyClick(w->txtDestino, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fEnvia(w, QString(), S("asunto"), S("x"), {}), QStringList{S("Dirección de correo incorrecta")});
        pEscribe(w->txtDestino, S("a@b.test"));
        QVERIFY(QFile::remove(QDir(fCarpeta()).filePath(S("uno.xlsx"))));
        QCOMPARE(fEnvia(w, QString(), QString(), QString(), {0, 1}),
                 QStringList{S("Error : No se puede leer el fichero ") + QDir(fCarpeta()).filePath(S("uno.xlsx"))});
        QVERIFY(fAbierta(w->fMarco()));
        QCOMPARE(int(m_smtp.fRecibidos().size()), antes);
        QCOMPARE(w->txtAsunto->text(), S("asunto"));
        QCOMPARE(w->Lista->selectedItems().size(), 2);
        // the same checks below the window: a line end in a recipient or a subject
        QVERIFY(!clsCorreoSmtp::fDestinatarios(S("a@b\r\nRCPT TO:c@d"), nullptr));
        QVERIFY(!clsCorreoSmtp::fAsuntoValido(S("hola\r\nBcc: x@y")));
        QVERIFY(clsCorreoSmtp::fDestinatarios(S(" a@b.test ;c@d.test; "), nullptr));
    }

    // No account yet: the send asks for it (cancelled: nothing goes, the window stays; given:
    // kept in the settings without any password, and the message goes).
    void sinCuenta() {
        {
            QSettings ajustes(fRutaAjustesInstalacion(), QSettings::IniFormat);
            ajustes.remove(S("Correo"));
        }
        pLibros({});
        frmMail* w = fAbreCorreo();
        QVERIFY(w);
        const int antes = int(m_smtp.fRecibidos().size());
        int vistos = 0;
        pRespondeA<frmCuentaCorreo>(QString(), [](frmCuentaCorreo* d) { QTest::mouseClick(d->cmdCancelar, Qt::LeftButton); },
                                    &vistos);
        QCOMPARE(fEnvia(w, S("a@b.test"), S("asunto"), S("x"), {}, 0), QStringList{});
        QCOMPARE(vistos, 1);
        QVERIFY(fAbierta(w->fMarco()));
        const QString servidor = m_smtp.fServidor();
        pRespondeA<frmCuentaCorreo>(QString(), [servidor](frmCuentaCorreo* d) {
            pEscribe(d->Campo[frmCuentaCorreo::kServidor], servidor);
            pEscribe(d->Campo[frmCuentaCorreo::kRemitente], S("granja@pradomar.test"));
            pEscribe(d->Campo[frmCuentaCorreo::kUsuario], kUsuario);
            QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        }, &vistos);
        QCOMPARE(fEnvia(w, QString(), QString(), QString(), {}), QStringList{S("Proceso Finalizado")});
        QCOMPARE(vistos, 2);
        QCOMPARE(int(m_smtp.fRecibidos().size()), antes + 1);
        QSettings ajustes(fRutaAjustesInstalacion(), QSettings::IniFormat);
        QCOMPARE(ajustes.value(S("Correo/Servidor")).toString(), servidor);
        QCOMPARE(ajustes.allKeys().filter(S("Correo/")).size(), 3);
    }

    // The server gone: "Error : " and its description, the window with its fields and choice.
    void servidorCaido() {
        pLibros({S("uno.xlsx")});
        frmMail* w = fAbreCorreo();
        QVERIFY(w);
        clsServidorSmtpPrueba otro;
        QVERIFY2(otro.fArranca(kUsuario, kClave), qPrintable(otro.fError()));
        pCuenta(w, otro.fServidor());
        otro.pPara();
        const QStringList t = fEnvia(w, S("a@b.test"), S("asunto"), S("cuerpo"), {0});
        QCOMPARE(t.size(), 1);
        QVERIFY2(t.first().startsWith(S("Error : ")) && t.first().size() > 8, qPrintable(t.first()));
        QCOMPARE(m_e.guion->dialogos().first().titulo, S("ERROR"));
        QVERIFY(fAbierta(w->fMarco()));
        QCOMPARE(w->txtDestino->text(), S("a@b.test"));
        QCOMPARE(w->txtMensaje->toPlainText(), S("cuerpo"));
        QCOMPARE(w->Lista->selectedItems().size(), 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_correolibros>(argc, argv);
}

#include "tst_correolibros.moc"
