// The hand-held send (command 1212) driven offscreen on both back-ends: every .DAT file written
// into the hand-held folder equal to its committed reference (fields, widths, dates, the
// withdrawal days in thousandths, Windows-1252, CR LF), a dam without calves, calves of a dam gone
// from the census, a farm without its file; with "Enviar vía FTP" every file on the test's server
// (127.0.0.1) as written, a second send replacing all, the password of URLFtp.Cab taken out of
// it and never in a message, standard error or file; "ALGUNAS EXPLOTACIONES" with none ticked
// refused before any write; no FTP address, no INTERFAC.CAB, a hand-held folder not there.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include "UsuarioPrueba.h"
#include "clsAnfitrionPrueba.h"
#include "RutasPrueba.h"
#include "clsEscriturasPrueba.h"
#include "clsGranjaGastos.h"
#include "clsMensajesGuion.h"
#include "BytesPrueba.h"
#include "clsServidorFtpPrueba.h"
#include "common/Globales.h"
#include "exchange/EnvioPDA.h"
#include "exchange/ui/VentanasIntercambio.h"
#include "exchange/ui/frmEnvioDatos.h"
#include "masters/Fichas.h"
#include "platform/modConexionFTP.h"
#include "shell/ui/DialogosAcceso.h"
#include "platform/TextoFuente.h"

using namespace usuario;

namespace {

const QString kUsuario = S("granja");
const QString kClave = S("Pda-Clave,7731");

QByteArray fLee(const QString& ruta) { return fLeeBytes(ruta); }
bool fEscribe(const QString& ruta, const QByteArray& datos) { return fEscribeBytes(ruta, datos); }

// The files the send writes, by name.
const QStringList kFicheros{"CAUSAS.DAT",      "CLAVES.DAT",    "CLIENTES.DAT",   "CMADRES01.DAT",
                            "CMADRES99.DAT",   "EXPLOTA.DAT",   "GANADO01.DAT",   "GANADO99.DAT",
                            "LMADRES01.DAT",   "LMADRES99.DAT", "LOTES.DAT",      "MEDICAMENTOS.DAT",
                            "NATURALEZA.DAT",  "PROCEDENCIAS.DAT", "PROVEEDOR.DAT", "RAZAS.DAT",
                            "TRAMOS.DAT"};

}  // namespace

class tst_enviodatos : public QObject {
    Q_OBJECT
public:
    explicit tst_enviodatos(MotorBD motor) : m_motor(motor) {}

private:
    MotorBD m_motor;
    std::unique_ptr<clsGranjaGastos> m_granja;
    clsAnfitrionPrueba m_anfitrion;
    clsServidorFtpPrueba m_ftp;
    QTemporaryDir m_pda;
    QTemporaryDir m_errores;  // standard error of the run, looked through at the end
    QString m_stderr;
    int m_stderrCopia = -1;
    QStringList m_vistos;  // every dialog of the run

    QString fRutaPda(const QString& n) const { return QDir(m_pda.path()).filePath(n); }
    QString fCarpetaPda() const { return m_pda.path(); }
    void pInterfac(const QString& carpeta) {
        QString error;
        QVERIFY2(fGuardaInterfac(fRutaInterfacDatos(), {S("A:"), carpeta, S(""), S(""), S("")}, error), qPrintable(error));
    }
    void pURLFtp(const QByteArray& texto) {
        const QString ruta = QDir(fCarpetaPrograma()).filePath(S("URLFtp.Cab"));
        if (texto.isNull()) QFile::remove(ruta);
        else QVERIFY(fEscribe(ruta, texto));
    }
    frmEnvioDatos* fAbre() {
        auto* v = fAbreComando<frmEnvioDatos>(m_anfitrion, 1212);
        QTest::qWait(20);  // the activation
        return v;
    }
    // The combo's entry chosen as a user does: the list opened and the item clicked.
    static void pEligeEntrada(QComboBox* c, int indice) {
        QVERIFY(fEligeConRaton(c, indice));
        QCOMPARE(c->currentIndex(), indice);
    }
    // A click on a check box's box.
    static void pClicCasilla(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }
    static void pMarca(QListWidget* l, const QString& texto) {
        const auto it = l->findItems(texto, Qt::MatchStartsWith);
        QVERIFY(!it.isEmpty());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(it.first()).center());
    }
    QStringList fDialogos(clsMensajesGuion& m) {
        QStringList r;
        for (const auto& d : m.dialogos()) r << d.titulo + S("|") + d.mensaje;
        m_vistos << r;
        return r;
    }
    // Every file of the hand-held folder against its reference (written first with
    // PRADOMAR_ESCRIBE_REFERENCIAS).
    void pComparaReferencias() {
        QCOMPARE(QDir(fCarpetaPda()).entryList(QDir::Files, QDir::Name).join(S(" ")), kFicheros.join(S(" ")));
        for (const QString& n : kFicheros) {
            const QString referencia = fRutaPrueba(S("exchange/referencias/pda/") + n);
            if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS") && m_motor == MotorBD::SQLite) {
                QDir().mkpath(QFileInfo(referencia).path());
                QVERIFY(fEscribe(referencia, fLee(fRutaPda(n))));
            }
            QVERIFY2(fLee(fRutaPda(n)) == fLee(referencia), qPrintable(n));
        }
    }
    bool fDato(const QString& sql, const QVariantList& v, clsConexionBD& c) {
        if (c.fEjecuta(sql, v)) return true;
        std::printf("%s\n", qPrintable(c.fUltimaDescripcion()));
        return false;
    }

private slots:
    void initTestCase() {
        if (m_motor == MotorBD::PostgreSQL && !clsDatosPrueba::fHayServidor()) QSKIP("no test server");
        m_stderr = m_errores.filePath(S("stderr.txt"));
        m_stderrCopia = ::dup(2);
        const int f = ::open(QFile::encodeName(m_stderr).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(f >= 0);
        ::dup2(f, 2);
        ::close(f);
        m_granja = std::make_unique<clsGranjaGastos>(m_motor, QStringList{S("01")});
        QVERIFY2(m_granja->fValida(), qPrintable(m_granja->fError()));
        qputenv("PRADOMAR_HOME", QFile::encodeName(m_granja->fDatos().fCarpetaPrograma()));
        qputenv("NETRC", QFile::encodeName(m_pda.filePath(S("sin_netrc"))));
        pInstalaAnfitrion(&m_anfitrion);
        pRegistraVentanasIntercambio();
        pInstalaDialogosAcceso();
        pOlvidaClavesFTP();
        QVERIFY2(m_ftp.fArranca(kUsuario, kClave), qPrintable(m_ftp.fError()));

        clsConexionBD& t = gConTablas();
        clsConexionBD& e = gConEmpresas();
        clsConexionBD& g = gConFiches();
        for (const char* tabla : {"Lotes", "Causas", "Procedencias", "Razas", "Claves", "Medicamentos", "Naturaleza",
                                  "Proveedor", "Clientes", "TramosAltBaja"})
            QVERIFY(t.fEjecuta(S("DELETE FROM ") + S(tabla)));
        const QString largo = S("NOMBRE DE LOTE MUCHO MAS LARGO QUE EL");
        QVERIFY(fDato(S("INSERT INTO Lotes (Codigo, Nombre, Abreviatura) VALUES (?, ?, ?), (?, ?, ?), (?, ?, ?)"),
                      {S("0001"), S("CEBADERO NORTE"), S("CEB-N"), S("0002"), largo, QVariant(), S("0003"),
                       S("Cebadero de añojos"), S("AÑO")},
                      t));
        QVERIFY(fDato(S("INSERT INTO Causas (Codigo, Nombre, Abreviatura) VALUES ('C01', 'COMPRA', 'COM')"), {}, t));
        QVERIFY(fDato(S("INSERT INTO Procedencias (Codigo, Nombre, Abreviatura, seCertifica) VALUES ('P01', 'MERCADO', 'MER', 'S')"), {}, t));
        QVERIFY(fDato(S("INSERT INTO Razas (Codigo, Nombre, Abreviatura) VALUES ('0001', 'ASTURIANA', 'AST')"), {}, t));
        QVERIFY(fDato(S("INSERT INTO Claves (Codigo, Nombre, Abreviatura) VALUES ('K1', 'CLAVE UNO', 'K1')"), {}, t));
        QVERIFY(fDato(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza) "
                        "VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"),
                      {S("M001"), S("ANTIBIOTICO"), 2.5, S("PR01"), S("NA01"), S("M002"), S("VACUNA"), QVariant(),
                       S("PR02"), S("NA02")},
                      t));
        QVERIFY(fDato(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('NA01', 'ANTIBIOTICOS')"), {}, t));
        QVERIFY(fDato(S("INSERT INTO Proveedor (Codigo, Nombre) VALUES ('PR01', 'LABORATORIOS DEL NORTE')"), {}, t));
        QVERIFY(fDato(S("INSERT INTO Clientes (Codigo, Nombre) VALUES ('CL1', 'CARNES DEL SUR')"), {}, t));
        QVERIFY(fDato(S("INSERT INTO TramosAltBaja (Explotacion, ContaAlta, ContaBaja, ContaReten, ContaCerti, "
                        "MesesMinBaja, MesesMinAlta) VALUES ('01', '6', '24', '2', '3', '1', '0')"),
                      {}, t));
        // farm 01 with its file, farm 2 without one
        QString hay;
        if (!e.fDameValor(S("SELECT Id FROM Explotaciones WHERE Id = '1'"), hay))
            QVERIFY(fDato(S("INSERT INTO Explotaciones (Id, Nombre) VALUES ('1', 'x')"), {}, e));
        QVERIFY(fDato(S("UPDATE Explotaciones SET Codigo_oficial = ?, Nombre = ? WHERE Id = '1'"),
                      {S("ES330010000001"), S("GRANJA DE LA PEÑA")}, e));
        QVERIFY(fDato(S("INSERT INTO Explotaciones (Id, Codigo_oficial, Nombre) VALUES ('2', 'ES330020000002', 'SIN FICHERO')"),
                      {}, e));
        QVERIFY(g.fEjecuta(S("DELETE FROM Ganado")) && g.fEjecuta(S("DELETE FROM CabMadres")) &&
                g.fEjecuta(S("DELETE FROM LinMadres")));
        const QString ganado = S("INSERT INTO Ganado (Codigo, IdExp, NumAbre, FechaNac, Macho, Raza, ClavControl, FechaAlt, "
                                 "CausaAlt, Procedencia, NumLote, FechaLote, GuiaAlta, Provisional, CodMadre) "
                                 "VALUES (?, '01', ?, ?, ?, '0001', 'K1', ?, 'C01', 'P01', ?, ?, ?, 'A', ?)");
        QVERIFY(fDato(ganado, {S("ES0123456789"), S("6789"), QDate(2009, 1, 20), S("M"), QDate(2009, 3, 2), S("0007"),
                               QDate(2009, 3, 2), S("GA-2009-0001"), S("ES0000000001")}, g));
        QVERIFY(fDato(ganado, {S("ES0000000001"), S("0001"), QDate(2001, 5, 4), S("H"), QDate(2002, 1, 15), S("0001"),
                               QDate(2002, 1, 15), S("GA-2002-0009"), S("")}, g));
        QVERIFY(fDato(ganado, {S("ES0000000002"), S(""), QVariant(), S("H"), QDate(2003, 6, 30), S(""), QVariant(),
                               S(""), S("")}, g));
        const QString madre = S("INSERT INTO CabMadres (Codigo, IdExp, FechaNac, SaneamientoSN, FecSane, FecUltParto) "
                                "VALUES (?, '01', ?, ?, ?, ?)");
        QVERIFY(fDato(madre, {S("ES0000000001"), QDate(2001, 5, 4), S("S"), QDate(2009, 10, 1), QDate(2009, 1, 20)}, g));
        QVERIFY(fDato(madre, {S("ES0000000002"), QDate(2002, 2, 2), S("N"), QVariant(), QVariant()}, g));
        QVERIFY(fDato(madre, {S("ES0000000009"), QDate(2000, 1, 1), S("S"), QVariant(), QDate(2008, 4, 4)}, g));
        const QString hijo = S("INSERT INTO LinMadres (Codigo, CodHijo, IdExp, FecNac, Sexo, PrimaSN, DSOA, Raza) "
                               "VALUES (?, ?, '01', ?, ?, ?, ?, '0001')");
        QVERIFY(fDato(hijo, {S("ES0000000001"), S("ES0123456789"), QDate(2009, 1, 20), S("M"), S("S"), S("DSOA-1")}, g));
        QVERIFY(fDato(hijo, {S("ES0000000001"), S("ES0123456790"), QDate(2008, 1, 2), S("H"), S("N"), S("")}, g));
        QVERIFY(fDato(hijo, {S("ES0000000009"), S("ES0999999999"), QDate(2008, 4, 4), S("H"), S("N"), S("")}, g));
    }
    void init() {
        QDir(fCarpetaPda()).removeRecursively();
        QDir().mkpath(fCarpetaPda());
        pInterfac(fCarpetaPda());
        pURLFtp("\"" + m_ftp.fServidor().toLatin1() + "\",\"" + kUsuario.toLatin1() + "\"\r\n");
        m_ftp.pVaciaTPV();
    }
    void cleanup() { pCierraVentanas<frmEnvioDatos>(m_anfitrion); }
    void cleanupTestCase() {
        pCierraVentanas<frmEnvioDatos>(m_anfitrion);
        m_ftp.pPara();
        if (m_stderrCopia >= 0) {
            ::fflush(stderr);
            ::dup2(m_stderrCopia, 2);
            ::close(m_stderrCopia);
            QVERIFY(!fLee(m_stderr).contains(kClave.toUtf8()));
        }
        for (const QString& d : std::as_const(m_vistos)) QVERIFY2(!d.contains(kClave), qPrintable(d));
        // nothing of the program's or data folder holds the password
        for (const QString& carpeta : {fCarpetaPrograma(), m_granja ? m_granja->fDatos().fCarpeta() : QString(), fCarpetaPda()}) {
            if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) continue;
            QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString r = it.next();
                QVERIFY2(!fLee(r).contains(kClave.toUtf8()), qPrintable(r));
            }
        }
        pCierraSesionPrueba();
        m_granja.reset();
    }

    // All farms, no FTP: every file as its reference; the fields checked byte by byte; nothing
    // on the server.
    void todas() {
        clsMensajesGuion m;
        frmEnvioDatos* v = fAbre();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), S("ENVIO DE DATOS"));
        QCOMPARE(v->cmbEmpre->itemText(0), S("TODAS LAS EXPLOTACIONES"));
        QCOMPARE(v->cmbEmpre->itemText(1), S("ALGUNAS EXPLOTACIONES"));
        QCOMPARE(v->cmbEmpre->currentText(), S("01 GRANJA DE LA PEÑA"));
        QVERIFY(!v->LisTablas->isEnabled());
        QCOMPARE(v->LisTablas->count(), 3);
        QVERIFY(!v->chkFTP->isChecked());
        pEligeEntrada(v->cmbEmpre, 0);
        // the bar moves as the files are written and stands full at the end
        int avances = 0;
        connect(v->Progreso, &QProgressBar::valueChanged, v, [&avances](int valor) { avances += valor > 0; });
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(fDialogos(m), QStringList());
        QCOMPARE(v->lblProceso->text(), S("Proceso Terminado"));
        QVERIFY(avances > 1);
        QVERIFY(v->Progreso->value() > 0);
        QCOMPARE(v->Progreso->value(), v->Progreso->maximum());
        pComparaReferencias();
        const QByteArray lotes = fLee(fRutaPda(S("LOTES.DAT")));
        QCOMPARE(lotes.size(), 3 * 53);
        QCOMPARE(lotes.left(53), QByteArray("0001CEBADERO NORTE                     CEB-N       \r\n"));
        QCOMPARE(lotes.mid(53 + 4, 35), QByteArray("NOMBRE DE LOTE MUCHO MAS LARGO QUE "));  // cut
        QCOMPARE(lotes.mid(53 + 39, 12), QByteArray(12, ' '));                             // null
        QCOMPARE(lotes.mid(2 * 53 + 4, 18), QByteArray("Cebadero de a\xf1ojos"));          // ñ is F1
        const QByteArray med = fLee(fRutaPda(S("MEDICAMENTOS.DAT")));
        QCOMPARE(med.size(), 2 * 75);
        QCOMPARE(med.mid(54, 11), QByteArray("00000002500"));
        QCOMPARE(med.mid(65, 8), QByteArray("NA01PR01"));  // nature before supplier
        QCOMPARE(med.mid(75 + 54, 11), QByteArray("00000000000"));
        QCOMPARE(fLee(fRutaPda(S("PROCEDENCIAS.DAT"))).size(), 54);
        QCOMPARE(fLee(fRutaPda(S("TRAMOS.DAT"))), QByteArray("016    24   2    3    1    0    \r\n"));
        const QByteArray ganado = fLee(fRutaPda(S("GANADO01.DAT")));
        QCOMPARE(ganado.size(), 3 * 122);
        const QByteArray a = ganado.mid(2 * 122, 122);  // ES0123456789, last in code order
        QCOMPARE(a.left(20), QByteArray("ES0123456789        "));
        QCOMPARE(a.mid(30, 10), QByteArray("20/01/2009"));
        QCOMPARE(a.mid(49, 10), QByteArray("02/03/2009"));
        QCOMPARE(a.mid(67, 4), QByteArray("0007"));
        QCOMPARE(a.mid(71, 10), QByteArray("02/03/2009"));
        QCOMPARE(a.mid(100, 20), QByteArray("ES0000000001        "));
        QCOMPARE(a.right(2), QByteArray("\r\n"));
        QCOMPARE(ganado.mid(122 + 30, 10), QByteArray(10, ' '));  // null date
        // dams in the census only; the one without calves has no LMADRES record; every LMADRES
        // record ends in "N"
        const QByteArray cab = fLee(fRutaPda(S("CMADRES01.DAT")));
        QCOMPARE(cab.size(), 2 * 53);
        QVERIFY(!cab.contains("ES0000000009"));
        const QByteArray lin = fLee(fRutaPda(S("LMADRES01.DAT")));
        QCOMPARE(lin.size(), 2 * 77);
        QVERIFY(!lin.contains("ES0000000002") && !lin.contains("ES0999999999"));
        QCOMPARE(lin.at(74), 'N');
        QCOMPARE(lin.at(77 + 74), 'N');
        // farm 2 without its file: its EXPLOTA.DAT record only
        const QByteArray explota = fLee(fRutaPda(S("EXPLOTA.DAT")));
        QCOMPARE(explota.size(), 3 * 77);
        QCOMPARE(explota.mid(77, 77), QByteArray("2    ES330020000002      SIN FICHERO") + QByteArray(39, ' ') + "\r\n");
        QVERIFY(!QFileInfo::exists(fRutaPda(S("GANADO02.DAT"))));
        QVERIFY(m_ftp.fFicheros().isEmpty());
    }

    // "Enviar vía FTP": a URLFtp.Cab still holding the password is rid of it at the activation
    // (notice), the connection needs no prompt, every file reaches TPV as written; a second
    // send replaces all, here and there.
    void porFTP() {
        pURLFtp("\"" + m_ftp.fServidor().toLatin1() + "\",\"" + kUsuario.toLatin1() + "\",\"" + kClave.toUtf8() + "\"\r\n");
        pOlvidaClavesFTP();
        clsMensajesGuion m;
        m.pEncola(Boton::Aceptar);
        frmEnvioDatos* v = fAbre();
        QVERIFY(v);
        QCOMPARE(fDialogos(m), QStringList{S("ATENCIÓN|La contraseña FTP se ha retirado de URLFtp.Cab; se pedirá al conectar")});
        QCOMPARE(fLee(QDir(fCarpetaPrograma()).filePath(S("URLFtp.Cab"))),
                 "\"" + m_ftp.fServidor().toLatin1() + "\",\"" + kUsuario.toLatin1() + "\"\r\n");
        m.pLimpia();
        pEligeEntrada(v->cmbEmpre, 0);
        pClicCasilla(v->chkFTP);
        QVERIFY(v->chkFTP->isChecked());
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(fDialogos(m), QStringList());
        QCOMPARE(m_ftp.fFicheros(), kFicheros);
        for (const QString& n : kFicheros) QVERIFY2(m_ftp.fLee(S("TPV/") + n) == fLee(fRutaPda(n)), qPrintable(n));
        pComparaReferencias();
        // a second send after a change: every file replaced
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Lotes SET Nombre = 'CEBADERO SUR' WHERE Codigo = '0001'")));
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(fDialogos(m), QStringList());
        QVERIFY(fLee(fRutaPda(S("LOTES.DAT"))).startsWith("0001CEBADERO SUR "));
        QCOMPARE(m_ftp.fLee(S("TPV/LOTES.DAT")), fLee(fRutaPda(S("LOTES.DAT"))));
        QVERIFY(gConTablas().fEjecuta(S("UPDATE Lotes SET Nombre = 'CEBADERO NORTE' WHERE Codigo = '0001'")));
        QCOMPARE(QDir(fCarpetaPda()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kFicheros);
    }

    // No password anywhere: the shell's hidden prompt asks once; a wrong one is refused with
    // libcurl's code and nothing is written; the next send asks again and the right one goes.
    void clavePedida() {
        pOlvidaClavesFTP();
        clsMensajesGuion m;
        frmEnvioDatos* v = fAbre();
        QVERIFY(v);
        pClicCasilla(v->chkFTP);
        const auto responde = [](const QString& clave, int* vistos) {
            auto* t = new QTimer;
            QObject::connect(t, &QTimer::timeout, [t, clave, vistos] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible() && d->objectName() == S("dlgClaveFtp")) {
                        t->stop();
                        t->deleteLater();
                        ++*vistos;
                        QCOMPARE(d->textEchoMode(), QLineEdit::Password);
                        auto* e = d->findChild<QLineEdit*>();
                        QTest::keyClicks(e, clave);
                        QTest::keyClick(e, Qt::Key_Return);
                        return;
                    }
            });
            t->start(20);
        };
        int vistos = 0;
        m.pEncola(Boton::Aceptar);
        responde(S("mala"), &vistos);
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(vistos, 1);
        QCOMPARE(fDialogos(m), QStringList{S("ERROR|Ocurió un error en el intento de conexión con el servidor. Error: 67")});
        QVERIFY(QDir(fCarpetaPda()).entryList(QDir::Files).isEmpty());
        m.pLimpia();
        responde(kClave, &vistos);
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(vistos, 2);
        QCOMPARE(fDialogos(m), QStringList());
        QCOMPARE(m_ftp.fFicheros().size(), 14);  // the working farm's and the masters
        QCOMPARE(m_ftp.fFicheros(), QDir(fCarpetaPda()).entryList(QDir::Files, QDir::Name));
    }

    // "ALGUNAS EXPLOTACIONES": none ticked is refused before anything is written; farm 2
    // ticked: its EXPLOTA.DAT record, no herd file, the master files.
    void algunas() {
        clsMensajesGuion m;
        frmEnvioDatos* v = fAbre();
        QVERIFY(v);
        pEligeEntrada(v->cmbEmpre, 1);
        QVERIFY(v->LisTablas->isEnabled());
        m.pEncola(Boton::Aceptar);
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(fDialogos(m), QStringList{S("ERROR|Debe seleccionar alguna explotación")});
        QVERIFY(QDir(fCarpetaPda()).entryList(QDir::Files).isEmpty());
        m.pLimpia();
        pMarca(v->LisTablas, S("02"));
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(fDialogos(m), QStringList());
        QCOMPARE(fLee(fRutaPda(S("EXPLOTA.DAT"))).size(), 77);
        QVERIFY(fLee(fRutaPda(S("EXPLOTA.DAT"))).startsWith("2    ES330020000002"));
        QVERIFY(!QFileInfo::exists(fRutaPda(S("GANADO01.DAT"))));
        QVERIFY(QFileInfo::exists(fRutaPda(S("LOTES.DAT"))));
        // another entry: the list disabled and its ticks gone
        v->cmbEmpre->setFocus();
        QVERIFY(fEligeConTeclas(v->cmbEmpre, 2));
        QVERIFY(!v->LisTablas->isEnabled());
        QVERIFY(v->LisTablas->selectedItems().isEmpty());
    }

    // The hand-held folder not there: each master file its message, then the farms' one; no
    // herd file written.
    void carpetaAusente() {
        pInterfac(fCarpetaPda() + S("/no_esta"));
        clsMensajesGuion m;
        frmEnvioDatos* v = fAbre();
        QVERIFY(v);
        m.pEncolaVarias(11, Boton::Aceptar);
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        QCOMPARE(fDialogos(m),
                 (QStringList{S("ERROR|Ocurrió un error en Envio de Lotes"), S("ERROR|Ocurrió un error en Envio de Causas"),
                              S("ERROR|Ocurrió un error en Envio de Procedencias"), S("ERROR|Ocurrió un error en Envio de Razas"),
                              S("ERROR|Ocurrió un error en Envio de Claves"), S("ERROR|Ocurrió un error en Envio de Medicamentos"),
                              S("ERROR|Ocurrió un error en Envio de Naturaleza"), S("ERROR|Ocurrió un error en Envio de Proveedores"),
                              S("ERROR|Ocurrió un error en Envio de Clientes"), S("ERROR|Ocurrió un error en Envio de Tramos"),
                              S("ERROR|Ocurrió un error en Envio de Ganado")}));
        QVERIFY(!QFileInfo::exists(fCarpetaPda() + S("/no_esta")));
    }

    // Opened by its command inside the main window's work area (of these sizes, in pixels), as
    // the program shows it: the frame takes the window's 5700 x 4800 twips and is centred in the
    // area (Top = (area - height - 1500) / 2, Left = (area - width - 180) / 2, in twips), not left
    // where the area puts a new frame (its top left corner).
    void centradaEnArea_data() {
        QTest::addColumn<QSize>("area");
        QTest::newRow("1024x768 screen") << QSize(1024, 664);
        QTest::newRow("smaller area") << QSize(700, 460);
    }
    void centradaEnArea() {
        QFETCH(QSize, area);
        clsMensajesGuion m;
        clsAnfitrionArea principal;
        principal.area.resize(area);
        principal.area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal.area));
        QCOMPARE(principal.area.viewport()->size(), area);
        // the main window's working size, as the main window works it out (larger than its area)
        const long altoAntes = gSesion().altoPrincipal, anchoAntes = gSesion().anchoPrincipal;
        gSesion().altoPrincipal = long(area.height() + 80) * 15 - 700;
        gSesion().anchoPrincipal = long(area.width()) * 15;
        pInstalaAnfitrion(&principal);
        auto* v = fAbreComando<frmEnvioDatos>(principal, 1212, false);
        pInstalaAnfitrion(&m_anfitrion);
        gSesion().altoPrincipal = altoAntes;
        gSesion().anchoPrincipal = anchoAntes;
        QVERIFY(v);
        QPointer<QMdiSubWindow> marco = fMarcoMdi(v);
        QVERIFY(marco);
        QCOMPARE(principal.area.subWindowList(), QList<QMdiSubWindow*>{marco.data()});
        QTest::qWait(20);  // the activation
        QVERIFY(marco->isVisible());
        QCOMPARE(fDialogos(m), QStringList());
        const int alto = area.height() * 15, ancho = area.width() * 15;
        QCOMPARE(marco->geometry(), QRect((ancho - 5700 - 180) / 2 / 15, (alto - 4800 - 1500) / 2 / 15, 380, 320));
        QCOMPARE(marco, principal.area.activeSubWindow());
        delete marco;
    }

    // The window's size; the FTP settings read again at each activation: another window
    // activated and this one again, with URLFtp.Cab emptied meanwhile, tells it; a message over
    // the window is no new activation.
    void activaciones() {
        clsMensajesGuion m;
        frmEnvioDatos* v = fAbre();
        QVERIFY(v);
        QCOMPARE(v->fMarco()->size(), QSize(380, 320));
        QCOMPARE(fDialogos(m), QStringList());
        pURLFtp("\"\",\"granja\"\r\n");
        QWidget otra;
        otra.setWindowTitle(S("otra"));
        otra.show();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        QTest::qWait(20);
        QCOMPARE(fDialogos(m), QStringList());
        m.pEncola(Boton::Aceptar);
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTRY_COMPARE(fDialogos(m), QStringList{S("ERROR|Debe Definir la dirección Ftp//")});
        m.pLimpia();
        QTest::qWait(50);
        QCOMPARE(fDialogos(m), QStringList());
        QVERIFY(v->isVisible());
    }

    // The connection lost in the middle of a send: "Error FTP.-" once (a plain box), then each
    // later file cannot be sent; every file is still written.
    void conexionPerdida() {
        pOlvidaClavesFTP();
        pGuardaClaveFTP(m_ftp.fServidor(), kUsuario, kClave);
        clsMensajesGuion m;
        frmEnvioDatos* v = fAbre();
        QVERIFY(v);
        pClicCasilla(v->chkFTP);
        // the server stops once the first file has gone (the send lets timers run between rows)
        auto* t = new QTimer(v);
        connect(t, &QTimer::timeout, this, [this, v, t] {
            if (v->lblProceso->text() == S("LOTES.DAT .... Enviado")) {
                t->stop();
                m_ftp.pPara();
            }
        });
        t->start(1);
        m.pRespondeSiempre(Boton::Aceptar);
        QTest::mouseClick(v->cmbBoton[2], Qt::LeftButton);
        t->stop();
        const QStringList d = fDialogos(m);
        QVERIFY2(d.size() >= 2, qPrintable(d.join(S(" / "))));
        QVERIFY2(d.first().section(QLatin1Char('|'), 1).startsWith(S("Error FTP.-")), qPrintable(d.first()));
        QVERIFY(m.dialogos().first().cajaSimple);
        for (int i = 1; i < d.size(); ++i) QVERIFY2(d[i].startsWith(S("ERROR|Imosible Enviar ")), qPrintable(d[i]));
        QCOMPARE(d.last(), S("ERROR|Imosible Enviar ") + QDir::toNativeSeparators(fRutaPda(S("EXPLOTA.DAT"))));
        QCOMPARE(m_ftp.fFicheros(), QStringList{S("LOTES.DAT")});
        QCOMPARE(QDir(fCarpetaPda()).entryList(QDir::Files).size(), 14);
        QVERIFY2(m_ftp.fArranca(kUsuario, kClave), qPrintable(m_ftp.fError()));
    }

    // No FTP address: told at the activation, the window stays; no INTERFAC.CAB (or no
    // hand-held folder in it): told, and the window closes.
    void ajustes() {
        {
            pURLFtp(QByteArray());
            clsMensajesGuion m;
            m.pEncola(Boton::Aceptar);
            frmEnvioDatos* v = fAbre();
            QVERIFY(v);
            QCOMPARE(fDialogos(m), QStringList{S("ERROR|Debe Definir la dirección Ftp//")});
            QVERIFY(v->isVisible());
            pCierraVentanas<frmEnvioDatos>(m_anfitrion);
        }
        {
            QVERIFY(QFile::remove(fRutaInterfacDatos()));
            clsMensajesGuion m;
            m.pEncola(Boton::Aceptar);
            QPointer<frmEnvioDatos> v = fAbreComando<frmEnvioDatos>(m_anfitrion, 1212, false);
            QVERIFY(v);
            QTRY_VERIFY(!v || !v->isVisible());
            QCOMPARE(fDialogos(m), QStringList{S("ERROR|No existen ficheros de datos para interfaces")});
        }
    }

    // No farm in the companies' file: both load messages, and the window stays open with only
    // the two choices of farms.
    void sinExplotaciones() {
        clsConexionBD& e = gConEmpresas();
        QVERIFY(e.fEjecuta(S("CREATE TABLE ExplotacionesAparte AS SELECT * FROM Explotaciones")));
        QVERIFY(e.fEjecuta(S("DELETE FROM Explotaciones")));
        const QString resto = S("\rEste proceso se cerrará.\rContacte con su Proveedor");
        QStringList vistos;
        bool visible = false;
        int entradas = -1;
        {
            clsMensajesGuion m;
            m.pEncola(Boton::Aceptar);
            m.pEncola(Boton::Aceptar);
            frmEnvioDatos* v = fAbre();
            if (v) {
                visible = v->isVisible();
                entradas = v->cmbEmpre->count();
            }
            vistos = fDialogos(m);
            pCierraVentanas<frmEnvioDatos>(m_anfitrion);
        }
        const bool repuesta = e.fEjecuta(S("INSERT INTO Explotaciones SELECT * FROM ExplotacionesAparte")) &&
                              e.fEjecuta(S("DROP TABLE ExplotacionesAparte"));
        QVERIFY(repuesta);
        QCOMPARE(vistos, (QStringList{S("ERROR|Ha ocurrido un error al cargar las explotaciones") + resto,
                                      S("ERROR|Ha ocurrido un error al cargar las empresas") + resto}));
        QVERIFY(visible);
        QCOMPARE(entradas, 2);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return fEjecutaEnMotores<tst_enviodatos>(argc, argv);
}

#include "tst_enviodatos.moc"
