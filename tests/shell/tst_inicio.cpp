// Start-up helpers: the layout file, the screen and printer warnings, the caption, the number
// formats, the status-bar texts and the companion program's hand-off file.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "common/Idioma.h"
#include "common/tConfiguracion.h"
#include "shell/Inicio.h"
#include "shell/clsDisenoMenu.h"
#include "common/clsPeriodosConta.h"

namespace {
bool pPonFecha(const QString& ruta, const QDate& fecha) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite)) return false;
    return f.setFileTime(QDateTime(fecha, QTime(12, 0), Qt::UTC), QFileDevice::FileModificationTime);
}
QByteArray fRecurso() {
    QFile f(fRecursoMenu());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray fLee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class tst_Inicio : public QObject {
    Q_OBJECT
    QTemporaryDir m_programa;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("PRADOMAR_HOME", m_programa.path().toUtf8());
        QVERIFY(!fRecurso().isEmpty());
    }

    void ficheroMenu_data() {
        QTest::addColumn<QDate>("fecha");  // invalid: no file
        QTest::addColumn<int>("estado");
        QTest::addColumn<bool>("delRecurso");
        QTest::newRow("missing") << QDate() << int(EstadoFicheroMenu::Escrito) << true;
        QTest::newRow("28/10/2008") << QDate(2008, 10, 28) << int(EstadoFicheroMenu::Reescrito) << true;
        QTest::newRow("29/10/2008") << QDate(2008, 10, 29) << int(EstadoFicheroMenu::Conservado) << false;
        QTest::newRow("2015") << QDate(2015, 3, 1) << int(EstadoFicheroMenu::Conservado) << false;
    }
    void ficheroMenu() {
        QFETCH(QDate, fecha);
        QFETCH(int, estado);
        QFETCH(bool, delRecurso);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.path() + QStringLiteral("/frmMenuPrin.xcb");
        if (fecha.isValid()) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<frmMenuPrin version=\"1\"><menubar/></frmMenuPrin>");
            f.close();
            QVERIFY(pPonFecha(ruta, fecha));
        }
        QCOMPARE(int(fPreparaFicheroMenu(carpeta.path())), estado);
        QCOMPARE(fLee(ruta) == fRecurso(), delRecurso);
        // Written today: the same start does not write it again.
        QCOMPARE(int(fPreparaFicheroMenu(carpeta.path())), int(EstadoFicheroMenu::Conservado));
    }

    void ficheroMenuOtraCaja() {
        // A file named in other capitals is the same file.
        QTemporaryDir carpeta;
        const QString ruta = carpeta.path() + QStringLiteral("/FRMMENUPRIN.XCB");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(pPonFecha(ruta, QDate(2001, 1, 1)));
        QCOMPARE(int(fPreparaFicheroMenu(carpeta.path())), int(EstadoFicheroMenu::Reescrito));
        const QStringList ficheros = QDir(carpeta.path()).entryList(QDir::Files);
        QCOMPARE(ficheros.size(), 1);
        QCOMPARE(fLee(carpeta.path() + QLatin1Char('/') + ficheros[0]), fRecurso());
    }

    void fechaFichero() {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.path() + QStringLiteral("/x");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        f.close();
        QVERIFY(pPonFecha(ruta, QDate(2008, 3, 7)));
        QCOMPARE(fFechaFichero(ruta), QStringLiteral("07/03/2008"));
        QCOMPARE(fFechaFichero(carpeta.path() + QStringLiteral("/none")), QString());
        const clsDatosFichero d = fDatosFichero(ruta);
        QCOMPARE(d.nombre, QStringLiteral("x"));
        QCOMPARE(d.tamano, qint64(3));
        QCOMPARE(fDatosFichero(carpeta.path() + QStringLiteral("/none")).nombre, QStringLiteral("Error"));
    }

    void disenoIdaVuelta() {
        clsDisenoMenu d;
        QString error;
        QVERIFY2(d.fLeeDatos(fRecurso(), &error), qPrintable(error));
        QVERIFY(!d.menus.isEmpty());
        QVERIFY(!d.barras.isEmpty());
        clsDisenoMenu otra;
        QVERIFY(otra.fLeeDatos(d.fDatos()));
        QCOMPARE(otra.fDatos(), d.fDatos());
        QCOMPARE(otra.fComandos(), d.fComandos());
        QCOMPARE(d.fTituloDe(1047), QStringLiteral("Salir"));
        QCOMPARE(d.fMenuDe(1131), QStringLiteral("Fichas > Fichas Auxiliares > Grupos para Primas"));
        QTemporaryDir carpeta;
        QVERIFY(d.fGraba(carpeta.path() + QStringLiteral("/m.xcb")));
        clsDisenoMenu leida;
        QVERIFY(leida.fLee(carpeta.path() + QStringLiteral("/m.xcb")));
        QCOMPARE(leida.fComandos(), d.fComandos());
    }

    void disenoMalo_data() {
        QTest::addColumn<QByteArray>("datos");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other xml") << QByteArray("<otro/>");
        QTest::newRow("bad id") << QByteArray("<frmMenuPrin><menubar><menu caption=\"A\"><command id=\"x\"/></menu></menubar></frmMenuPrin>");
        QTest::newRow("cut") << QByteArray("<frmMenuPrin><menubar><menu caption=\"A\"><command id=\"1047\"/>");
    }
    void disenoMalo() {
        QFETCH(QByteArray, datos);
        clsDisenoMenu d;
        QString error;
        QVERIFY(!d.fLeeDatos(datos, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(d.menus.isEmpty() && d.barras.isEmpty() && d.fComandos().isEmpty());
    }

    void pantalla_data() {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("1024x768") << 1024 << 768 << false;
        QTest::newRow("1023x768") << 1023 << 768 << true;
        QTest::newRow("1024x767") << 1024 << 767 << true;
        QTest::newRow("800x600") << 800 << 600 << true;
        QTest::newRow("1920x1080") << 1920 << 1080 << false;
    }
    void pantalla() {
        QFETCH(int, ancho);
        QFETCH(int, alto);
        QFETCH(bool, aviso);
        clsMensajesGuion mensajes;
        clsAvisos avisos;
        QCOMPARE(fAvisaPantalla(ancho, alto, avisos), aviso);
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(avisos.fAvisos().size(), aviso ? 1 : 0);
        if (aviso) {
            const clsDialogo& d = avisos.fAvisos()[0];
            QCOMPARE(d.mensaje, QStringLiteral("Para un correcto funcionamiento de la aplicación \r"
                                               "Deberá modificar la resolución de la pantalla a 1024X768"));
            QCOMPARE(d.titulo, QStringLiteral("ATENCIÓN"));
            QCOMPARE(d.icono, Icono::Informacion);
            QCOMPARE(d.botones, Boton::Aceptar);
            QCOMPARE(d.texto, QString());
        }
    }

    void impresora() {
        clsMensajesGuion mensajes;
        clsAvisos avisos;
        QVERIFY(!fAvisaSinImpresora(true, avisos));
        QVERIFY(avisos.fVacio());
        QVERIFY(fAvisaSinImpresora(false, avisos));
        QVERIFY(mensajes.dialogos().isEmpty());
        QCOMPARE(fTextosAvisos(avisos), QStringList{QStringLiteral("No tiene ninguna impresora instalada.")});
        QCOMPARE(avisos.fAvisos()[0].titulo, QStringLiteral("ATENCIÓN"));
        QCOMPARE(avisos.fAvisos()[0].icono, Icono::Aviso);
        QCOMPARE(avisos.fAvisos()[0].botones, Boton::Aceptar);
    }

    void titulo() {
        QCOMPARE(fTituloPrincipal(QString(), QStringLiteral("  LA DEHESA   "), QStringLiteral(" ES450190000123 ")),
                 QStringLiteral("Pradomar V.5.0.") + fRevisionPrograma() +
                     QStringLiteral(" Explotación: LA DEHESA\"  ES450190000123"));
        QCOMPARE(fTituloPrincipal(QStringLiteral(" Granja.: Norte "), QStringLiteral("X"), QString()),
                 QStringLiteral("Pradomar V.5.0.") + fRevisionPrograma() +
                     QStringLiteral(" Granja.: Norte  Explotación: X\"  "));
    }

    void formatos_data() {
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("importe");
        QTest::addColumn<QString>("cantidad");
        QTest::newRow("0") << 0 << "##,###,##0" << "###,###,##0" << "###,##0";
        QTest::newRow("2") << 2 << "##,###,##0.00" << "###,###,##0.00" << "###,##0.00";
        QTest::newRow("3") << 3 << "##,###,##0.000" << "###,###,##0.000" << "###,##0.000";
    }
    void formatos() {
        QFETCH(int, decimales);
        const clsFormatosNumero f = fFormatosNumero(decimales, decimales, decimales);
        QTEST(f.precio, "precio");
        QTEST(f.importe, "importe");
        QTEST(f.cantidad, "cantidad");
        // Each decimal count stays with its own format.
        const clsFormatosNumero m = fFormatosNumero(1, 0, 2);
        QCOMPARE(m.precio, QStringLiteral("##,###,##0.0"));
        QCOMPARE(m.importe, QStringLiteral("###,###,##0"));
        QCOMPARE(m.cantidad, QStringLiteral("###,##0.00"));
    }

    void numerosEnEspanol() {
        QCOMPARE(fAplicaFormato(1234567.5, QStringLiteral("###,###,##0.00")), QStringLiteral("1.234.567,50"));
        QCOMPARE(fAplicaFormato(12345, QStringLiteral("###,##0")), QStringLiteral("12.345"));
        QCOMPARE(fAplicaFormato(0.125, QStringLiteral("##,###,##0.000")), QStringLiteral("0,125"));
        QCOMPARE(fAplicaFormato(-1234.5, QStringLiteral("###,##0.00")), QStringLiteral("-1.234,50"));
        QCOMPARE(fAplicaFormato(-0.001, QStringLiteral("###,##0.00")), QStringLiteral("0,00"));
        QCOMPARE(fAplicaFormato(999, QStringLiteral("###,##0")), QStringLiteral("999"));
    }

    void paneles_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("icono");
        QTest::newRow("0") << "0" << "Castilla la Mancha" << 102;
        QTest::newRow("1") << "1" << "Extremadura" << 103;
        QTest::newRow("2") << "2" << "Castilla y León" << 101;
        QTest::newRow("5") << "5" << "" << 0;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void paneles() {
        QFETCH(QString, region);
        int icono = -1;
        QTEST(fTextoComunidad(region, &icono), "texto");
        QTEST(icono, "icono");
        QCOMPARE(fTextoCamino(QStringLiteral("  /home/ana/bdatos  ")),
                 QStringLiteral("Camino...: /home/ana/bdatos"));
    }

    void idioma() {
        pIdiomaEspanol();
        QCOMPARE(QLocale().language(), QLocale::Spanish);
        QCOMPARE(QLocale().territory(), QLocale::Spain);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        // The toolkit's own texts in Spanish.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        QCOMPARE(fCreaIdLocal(fCreaIdIdioma(10, 10), 0), 0x280A);
        QCOMPARE(fCreaIdLocal(fCreaIdIdioma(9, 1), 0), 0x0409);
    }

    void ficheroTurno() {
        const QByteArray b = clsPeriodosConta::fContenidoTurno(
            QStringLiteral("07 "), QStringLiteral("  Cañada  "), QStringLiteral("2024"),
            QStringLiteral(" /datos/BDatos "), QStringLiteral("ana  "), false);
        QCOMPARE(b, QByteArray("\"07\"\r\n\"Ca\xf1" "ada\"\r\n\"2024\"\r\n\"/datos/BDatos\"\r\n"
                               "\"ana\"\r\n\"OleDb\"\r\n"));
        QVERIFY(clsPeriodosConta::fContenidoTurno({}, {}, {}, {}, {}, true).endsWith("\"SqlServer\"\r\n"));
    }

    void companeroAusenteYPresente() {
        clsMensajesGuion mensajes;
        clsPeriodosConta net;
        int ejecuta = 0;
        QString error = QStringLiteral("-");
        QVERIFY(!net.bExisteNet(ejecuta, error));
        QCOMPARE(error, QString());
        QVERIFY(!QFile::exists(m_programa.path() + QStringLiteral("/Net/Turno.Q5")));
        // Present and not to be started: the hand-off file is rewritten, nothing started.
        QVERIFY(QDir().mkpath(m_programa.path() + QStringLiteral("/Net")));
        QFile exe(m_programa.path() + QStringLiteral("/Net/PradomarNet.exe"));
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.close();
        QFile viejo(m_programa.path() + QStringLiteral("/Net/Turno.Q5"));
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("old contents that are longer than the new file will be, to be sure");
        viejo.close();
        gConfiguracion().Explotacion = QStringLiteral("05");
        gConfiguracion().NombreExplotacion = QStringLiteral("EL PRADO   ");
        gConfiguracion().Ejercicio = QStringLiteral("2025");
        gConfiguracion().CaminoDatos = QStringLiteral("/srv/datos");
        gConfiguracion().Usuario = QStringLiteral("JUAN");
        gEsAccess() = true;
        QVERIFY(net.bExisteNet(ejecuta, error));
        QCOMPARE(error, QString());
        QCOMPARE(fLee(m_programa.path() + QStringLiteral("/Net/Turno.Q5")),
                 QByteArray("\"05\"\r\n\"EL PRADO\"\r\n\"2025\"\r\n\"/srv/datos\"\r\n\"JUAN\"\r\n\"OleDb\"\r\n"));
        // a data folder longer than the record's field: the companion gets the whole folder
        const QString largo = QStringLiteral("/srv/explotaciones/cooperativa del valle/datos de la campana");
        QVERIFY(largo.size() > 40);
        pPonCaminoDatos(gConfiguracion(), largo);
        QVERIFY(gConfiguracion().CaminoDatos.trimmed() != largo);
        QVERIFY(net.bExisteNet(ejecuta, error));
        QCOMPARE(fLee(m_programa.path() + QStringLiteral("/Net/Turno.Q5")).split('\n').value(3),
                 QByteArray("\"") + largo.toLatin1() + QByteArray("\"\r"));
        // a hand-off file that cannot be replaced (a folder stands in its place): false, with
        // the message for the caller to show, and nothing shown here
        QVERIFY(QFile::remove(m_programa.path() + QStringLiteral("/Net/Turno.Q5")));
        QVERIFY(QDir().mkpath(m_programa.path() + QStringLiteral("/Net/Turno.Q5/dentro")));
        QVERIFY(!net.bExisteNet(ejecuta, error));
        QCOMPARE(error, QStringLiteral("Se produjo un error en la busqueda del enlace Net"));
        QVERIFY(QDir(m_programa.path() + QStringLiteral("/Net/Turno.Q5")).removeRecursively());
        QVERIFY(mensajes.dialogos().isEmpty());
        QFile::remove(exe.fileName());
    }
};

QTEST_GUILESS_MAIN(tst_Inicio)
#include "tst_inicio.moc"
