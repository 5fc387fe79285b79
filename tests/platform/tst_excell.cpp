// The spreadsheet writer: an existing workbook opened by folder, name and sheet (the slash, the
// extension and "Hoja1" completed), its sheet missing or the file missing reported with the path
// (shown titled "ERROR" by the program's notice); values put and the workbook closed in place
// read back with the old values beside the new; a workbook saved over an existing file; an .xls
// opened read-only and refused on closing; the values typed as numbers, dates or texts; the
// process killed while saving leaves the old file.
//
// The program re-invokes itself: tst_excell --graba <file> (stops once the new file is written,
// before it replaces the old, until killed).

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "LibrosPrueba.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "clsMensajesGuion.h"
#include "platform/LibroCalculo.h"
#include "platform/clsExcell.h"
#include "shell/ui/Subsistemas.h"
#include "platform/TextoFuente.h"

namespace {

QByteArray fBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int fGrabador(const QStringList& a) {
    clsExcell x;
    x.LPNuevoLibro();
    x.LPPonValor(1, 1, S("NUEVO"));
    x.antesDeReemplazar = [] {
        QTextStream salida(stdout);
        salida << "escrito\n";
        salida.flush();
        QThread::msleep(60000);
    };
    return x.pGrabaLibro(a.value(2)) ? 0 : 3;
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

class tst_excell : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    clsMensajesGuion* m_guion = nullptr;

    QString fRuta(const char* nombre) const { return QDir(m_dir.path()).filePath(S(nombre)); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_guion = new clsMensajesGuion;
        m_guion->pRespondeSiempre(Boton::Aceptar);
        // the program's notice of the writer's failures
        pInstalaAvisoExcell();
    }
    void init() { m_guion->pLimpia(); m_guion->pRespondeSiempre(Boton::Aceptar); }
    void cleanupTestCase() { delete m_guion; }

    // Folder without its slash, name without extension, no sheet: registro.xlsx, sheet Hoja1.
    void abre() {
        QVERIFY(fCreaLibroPrueba(fRuta("registro.xlsx"), S("Hoja1"), 2));
        clsExcell x;
        QVERIFY(x.LPAbrirLibro(m_dir.path(), S("registro"), S("")));
        QCOMPARE(x.fFichero(), m_dir.path() + S("/registro.xlsx"));
        QCOMPARE(x.fHoja(), S("Hoja1"));
        QCOMPARE(x.fValor(2, 1).toString(), S("ES0001"));
        QVERIFY(m_guion->textos().isEmpty());
    }

    // A missing sheet, a missing file: false, the message naming the path, titled "ERROR".
    void abreFalla_data() {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("hoja");
        QTest::addColumn<QString>("texto");
        QTest::newRow("hoja") << S("hojas.xlsx") << S("Resumen") << S("No existe la hoja Resumen en el fichero ");
        QTest::newRow("fichero") << S("no_esta") << S("") << S("");
    }
    void abreFalla() {
        QFETCH(QString, archivo);
        QFETCH(QString, hoja);
        QFETCH(QString, texto);
        QVERIFY(fCreaLibroPrueba(fRuta("hojas.xlsx"), S("Hoja1"), 1));
        clsExcell x;
        QVERIFY(!x.LPAbrirLibro(m_dir.path() + S("/"), archivo, hoja));
        QVERIFY(!x.fAbierto());
        const QString ruta = m_dir.path() + S("/") + (archivo.endsWith(S(".xlsx")) ? archivo : archivo + S(".xlsx"));
        QVERIFY2(x.fError().contains(ruta), qPrintable(x.fError()));
        QVERIFY(x.fError().startsWith(texto));
        QCOMPARE(m_guion->dialogos().size(), 1);
        QCOMPARE(m_guion->dialogos().first().titulo, S("ERROR"));
        QCOMPARE(m_guion->textos().first(), x.fError());
    }

    // A value put and the workbook closed in place: read back, the old values and the new one,
    // the other sheet kept.
    void cierraEnSuSitio() {
        const QString ruta = fRuta("cierra.xlsx");
        QVERIFY(fCreaLibroPrueba(ruta, S("Hoja1"), 2));
        const QStringList antes = fVolcadoCeldas(ruta);
        clsExcell x;
        QVERIFY(x.LPAbrirLibro(m_dir.path(), S("cierra.xlsx"), S("hoja1")));
        x.LPPonValor(4, 2, S("NUEVO"));
        QVERIFY(x.LPCierraLibro());
        QVERIFY(!x.fAbierto());
        QStringList esperado = antes;
        esperado.insert(esperado.indexOf(S("Otra!A1|t|NO TOCAR")), S("Hoja1!B4|t|NUEVO"));
        QCOMPARE(fVolcadoCeldas(ruta), esperado);
    }

    // Saved over an existing file, asked nothing: the new workbook only.
    void grabaSobreOtro() {
        const QString ruta = fRuta("destino.xlsx");
        QVERIFY(fCreaLibroPrueba(ruta, S("Vieja"), 5));
        clsExcell x;
        QVERIFY(x.LPNuevoLibro());
        x.LPPonValor(1, 1, S("Lote 7"));
        x.LPPonValor(2, 3, S("12"));
        QVERIFY(x.pGrabaLibro(ruta));
        QCOMPARE(fVolcadoCeldas(ruta), (QStringList{S("Hoja1!A1|t|Lote 7"), S("Hoja1!C2|n|12")}));
        QVERIFY(m_guion->textos().isEmpty());
    }

    // An .xls opens read-only: read, and refused on closing with the appender's notice, the
    // file as it was.
    void xlsSoloLectura() {
        const QString ruta = fRuta("viejo.xls");
        QVERIFY(QFile::copy(fRutaPrueba(S("platform/libros/libro.xls")), ruta));
        const QByteArray antes = fBytes(ruta);
        std::unique_ptr<clsLibroCalculo> l = clsLibroCalculo::fAbre(ruta, nullptr);
        QVERIFY(l);
        clsExcell x;
        QVERIFY(x.LPAbrirLibro(m_dir.path(), S("viejo.xls"), l->fHojas().first()));
        QCOMPARE(x.fValor(1, 1), l->fCelda(1, 1));
        x.LPPonValor(1, 1, S("otro"));
        QVERIFY(!x.LPCierraLibro());
        QCOMPARE(x.fError(), S("El fichero viejo.xls es un libro .xls: guárdelo como .xlsx para poder añadirle filas"));
        QCOMPARE(fBytes(ruta), antes);
    }

    // The kinds of the values: a number in the user's locale, a date, a percentage with its
    // comma turned into a point, any other text.
    void valores_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("decimal con coma") << S("12.345,5") << QVariant(12345.5);
        QTest::newRow("decimal corto") << S("0,25") << QVariant(0.25);
        QTest::newRow("entero") << S("12") << QVariant(12.0);
        QTest::newRow("fecha") << S("25/12/2010") << QVariant(QDate(2010, 12, 25));
        QTest::newRow("fecha sin ceros") << S("5/3/2024") << QVariant(QDate(2024, 3, 5));
        QTest::newRow("fecha con guiones") << S("05-03-2024") << QVariant(QDate(2024, 3, 5));
        QTest::newRow("año de dos cifras") << S("5/3/24") << QVariant(QDate(2024, 3, 5));
        QTest::newRow("año de dos cifras del siglo pasado") << S("31/12/99") << QVariant(QDate(1999, 12, 31));
        QTest::newRow("fecha imposible") << S("31/2/2024") << QVariant(S("31/2/2024"));
        QTest::newRow("marcas distintas") << S("5/3-2024") << QVariant(S("5/3-2024"));
        QTest::newRow("porcentaje") << S("12,5%") << QVariant(S("12.5%"));
        QTest::newRow("texto") << S("Lote 1") << QVariant(S("Lote 1"));
    }
    void valores() {
        QFETCH(QString, texto);
        QFETCH(QVariant, valor);
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        clsExcell x;
        x.LPNuevoLibro();
        x.LPPonValor(1, 1, texto);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(x.fValor(1, 1), valor);
    }

    // Sizes and formats as the file carries them: width 100 / 6 → 17, the colour numbers (blue
    // high, red low) as RGB, alignment 1 right, -1 centred, 0 left, the row's height and top.
    void formatos() {
        const QString ruta = fRuta("formatos.xlsx");
        clsExcell x;
        x.LPNuevoLibro();
        x.LPTamanoAnchoCelda(2, 100);
        x.LPTamanoAnchoCeldaPorPalabra(3, 9);
        x.LPTamanoAltoCelda(1, 3);
        x.LPPonValor(1, 1, S("a"));
        x.LPFormatoTexto(1, 1, S("255"), true, 1);
        x.LPFormatoTexto(1, 2, S("-1"), false, -1);
        x.LPFormatoTexto(1, 3, S("-1"), false, 0);
        x.LPFormatoCelda(1, 3, S("16711680"));
        x.LPFormatoCelda(1, 4, S("-1"));
        QVERIFY(x.pGrabaLibro(ruta));
        const QMap<QString, QByteArray> partes = fPartesPaquete(ruta);
        const QByteArray hoja = partes.value(S("xl/worksheets/sheet1.xml"));
        const QByteArray estilos = partes.value(S("xl/styles.xml"));
        QVERIFY2(hoja.contains("<col min=\"2\" max=\"2\" width=\"17.7109375\""), hoja.constData());
        QVERIFY(hoja.contains("<col min=\"3\" max=\"3\" width=\"18.7109375\""));
        QVERIFY(hoja.contains("ht=\"30\""));
        QVERIFY(estilos.contains("<color rgb=\"FFFF0000\"/>"));
        QVERIFY(estilos.contains("<fgColor rgb=\"FF0000FF\"/>"));
        for (const char* a : {"horizontal=\"right\"", "horizontal=\"center\"", "horizontal=\"left\"", "vertical=\"top\"",
                              "wrapText=\"1\""})
            QVERIFY2(estilos.contains(a), a);
        QCOMPARE(estilos.count("<fgColor"), 1);
    }

    // Shown: a copy written whole handed to the desktop, the writer closed.
    void muestra() {
        clsAbridor abridor;
        QDesktopServices::setUrlHandler(S("file"), &abridor, "abre");
        clsExcell x;
        x.LPNuevoLibro();
        x.LPPonValor(2, 2, S("VISTO"));
        QVERIFY(x.LPMuestraLibro());
        QDesktopServices::unsetUrlHandler(S("file"));
        QVERIFY(!x.fAbierto());
        QCOMPARE(abridor.abiertas.size(), 1);
        const QString ruta = abridor.abiertas.first().toLocalFile();
        QVERIFY(ruta.endsWith(S(".xlsx")));
        QCOMPARE(fVolcadoCeldas(ruta), QStringList{S("Hoja1!B2|t|VISTO")});
        QFile::remove(ruta);
    }

    // Named sheets with typed cells (a number, a date, a text of digits kept a text), written
    // whole over an older file; the failure of a caller that tells it itself shows no notice.
    void hojasConNombre() {
        const QString ruta = fRuta("hojas_nombre.xlsx");
        QVERIFY(fCreaLibroPrueba(ruta, S("Vieja"), 1));
        clsExcell x;
        QVERIFY(x.LPNuevoLibro());
        x.LPNombreHoja(S("PLIEGO"));
        x.pPonValorTipado(1, 1, S("NIF"));
        x.pPonValorTipado(2, 1, S("12345678"));
        x.pPonValorTipado(2, 2, QDate(2024, 3, 5));
        x.LPNuevaHoja(S("ANIMALES"));
        x.pPonValorTipado(1, 1, 7);
        x.pPonValorTipado(1, 2, QVariant());
        QVERIFY(x.pGrabaLibro(ruta));
        QCOMPARE(fVolcadoCeldas(ruta), (QStringList{S("PLIEGO!A1|t|NIF"), S("PLIEGO!A2|t|12345678"),
                                                    S("PLIEGO!B2|d|05/03/2024"), S("ANIMALES!A1|n|7")}));
        clsExcell y;
        y.mSinAviso = true;
        QVERIFY(y.LPNuevoLibro());
        QVERIFY(!y.pGrabaLibro(fRuta("no/existe/libro.xlsx")));
        QVERIFY(!y.fError().isEmpty());
        QVERIFY(m_guion->dialogos().isEmpty());
    }

    // A shown workbook that its opener refuses: the error names the file, which stays, and what
    // was shown can still be read.
    void muestraRechazada() {
        clsExcell::pInstalaVisor([](const QString&) { return false; });
        clsExcell x;
        x.LPNuevoLibro();
        x.LPPonValor(1, 1, S("X"));
        x.LPTamanoAltoCelda(1, 4);
        QVERIFY(!x.LPMuestraLibro());
        clsExcell::pInstalaVisor({});
        QVERIFY(x.fError().contains(x.fRuta()));
        QVERIFY(QFile::exists(x.fRuta()));
        QCOMPARE(x.fCeldaMostrada(1, 1)->valor.toString(), S("X"));
        QCOMPARE(x.fAltoFila(1), 40.0);
        QFile::remove(x.fRuta());
    }

    // The process killed once the new file is written, before the replacement: the old file.
    void muerteAlGrabar() {
        const QString ruta = fRuta("muerte.xlsx");
        QVERIFY(fCreaLibroPrueba(ruta, S("Hoja1"), 2));
        const QByteArray antes = fBytes(ruta);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--graba"), ruta});
        QVERIFY2(fEsperaLinea(&p, "escrito"), "the child did not write the workbook");
        p.kill();
        p.waitForFinished(10000);
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(fBytes(ruta), antes);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--graba")) return fGrabador(app.arguments());
    tst_excell t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_excell.moc"
