// The workbook appender: rows after the last row holding a value of the first sheet (texts
// inline, numbers as numbers) against a committed cell dump, every other part of the package
// unchanged, a sheet emptied under its heading (alone and in the same replacement as the rows),
// the refusals (an .xls, a missing sheet, a workbook that cannot be written) leaving the file as
// it was, and a process killed while it writes leaving the old workbook whole.
//
// The program re-invokes itself: tst_anadelibro --anade <workbook> (stops before the new
// package replaces the workbook, until killed).

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include <xlsxwriter.h>

#include "LibrosPrueba.h"
#include "ProcesoHijo.h"
#include "RutasPrueba.h"
#include "platform/AnadeLibro.h"
#include "platform/TextoFuente.h"

namespace {

QByteArray fHuella(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QVector<QVector<QVariant>> fFilas() {
    return {{S("ES0100"), 1.0, S("ASTURIANA DE LOS VALLES"), S("10/03/2010"), QVariant(), S(" con blancos "),
             S("A&B <c>"), 1250.5},
            {S("ES0101"), 2, S("ÑORA"), QString(), S("x")}};
}

// The reference dump beside the test; written first with PRADOMAR_ESCRIBE_REFERENCIAS set.
QStringList fReferencia(const QString& nombre, const QStringList& actual) {
    const QString ruta = fRutaPrueba(S("platform/referencias/") + nombre + S(".txt"));
    if (qEnvironmentVariableIsSet("PRADOMAR_ESCRIBE_REFERENCIAS")) {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write((actual.join(S("\n")) + S("\n")).toUtf8());
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int fAnadeRetenido(const QStringList& a) {
    QTextStream salida(stdout);
    tOpcionesAnadeLibro o;
    o.antesDeReemplazar = [&] {
        salida << "escrito\n";
        salida.flush();
        QThread::msleep(60000);
    };
    QString error;
    return fAnadeFilasLibro(a.value(2), fFilas(), &error, o) ? 0 : 3;
}
}  // namespace

class tst_anadelibro : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString fRuta(const char* n) const { return QDir(m_dir.path()).filePath(S(n)); }

private slots:
    // Rows after the last one, kinds kept, the dump against the reference; every other part
    // byte for byte; appended again they go after those.
    void anadeFilas() {
        const QString ruta = fRuta("libro.xlsx");
        QVERIFY(fCreaLibroPrueba(ruta));
        const QMap<QString, QByteArray> antes = fPartesPaquete(ruta);
        QString error;
        QVERIFY2(fAnadeFilasLibro(ruta, fFilas(), &error), qPrintable(error));
        const QStringList volcado = fVolcadoCeldas(ruta);
        QCOMPARE(volcado, fReferencia(S("anadelibro"), volcado));
        const QMap<QString, QByteArray> despues = fPartesPaquete(ruta);
        QCOMPARE(despues.keys(), antes.keys());
        for (auto it = antes.begin(); it != antes.end(); ++it)
            if (it.key() != S("xl/worksheets/sheet1.xml")) QVERIFY2(despues.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(despues.value(S("xl/worksheets/sheet1.xml")).contains("<dimension ref=\"A1:N5\"/>"));
        // the heading's bold style is still on it
        QVERIFY(despues.value(S("xl/worksheets/sheet1.xml")).contains("<c r=\"A1\" s=\"1\""));
        QVERIFY(fAnadeFilasLibro(ruta, {{S("ES0102")}}, &error));
        QCOMPARE(fVolcadoCeldas(ruta).filter(S("!A6|")), QStringList{S("HOJA 1!A6|t|ES0102")});
        QVERIFY(!QDir(m_dir.path()).entryList({S(".~*")}, QDir::Files | QDir::Hidden).size());
    }

    // A sheet without data rows takes the rows under its heading; an empty sheet from row 1.
    void hojaSinDatos() {
        const QString ruta = fRuta("vacio.xlsx");
        QVERIFY(fCreaLibroPrueba(ruta, S("Registro"), 0));
        QString error;
        QVERIFY(fAnadeFilasLibro(ruta, {{10.0, 3.0, 2010.0, S("00001")}}, &error));
        QCOMPARE(fVolcadoCeldas(ruta).filter(S("Registro!")).filter(S("2|")),
                 (QStringList{S("Registro!A2|n|10"), S("Registro!B2|n|3"), S("Registro!C2|n|2010"),
                              S("Registro!D2|t|00001")}));
    }

    // "HOJA 1" emptied under its heading, alone or before the rows in one replacement; the other
    // sheet untouched; a missing sheet refused with nothing changed.
    void vaciaHoja() {
        const QString ruta = fRuta("vaciar.xlsx");
        QVERIFY(fCreaLibroPrueba(ruta, S("Hoja 1")));
        QString error;
        QVERIFY2(fVaciaHojaLibro(ruta, S("HOJA 1"), &error), qPrintable(error));
        QCOMPARE(fVolcadoCeldas(ruta).filter(S("!A2")), QStringList());
        QCOMPARE(fVolcadoCeldas(ruta).size(), 15);  // the heading and the other sheet's text
        QVERIFY(fAnadeFilasLibro(ruta, {{S("ES1")}, {S("ES2")}}, &error));
        tOpcionesAnadeLibro o;
        o.vaciaAntes = S("HOJA 1");
        QVERIFY(fAnadeFilasLibro(ruta, {{S("ES3")}}, &error, o));
        const QStringList v = fVolcadoCeldas(ruta);
        QCOMPARE(v.filter(S("Hoja 1!A")), (QStringList{S("Hoja 1!A1|t|CODIGO"), S("Hoja 1!A2|t|ES3")}));
        QVERIFY(v.contains(S("Otra!A1|t|NO TOCAR")));
        const QByteArray h = fHuella(ruta);
        QVERIFY(!fVaciaHojaLibro(ruta, S("NO ESTA"), &error));
        QCOMPARE(error, S("El fichero vaciar.xlsx no tiene la hoja NO ESTA"));
        o.vaciaAntes = S("NO ESTA");
        QVERIFY(!fAnadeFilasLibro(ruta, {{S("ES4")}}, &error, o));
        QCOMPARE(fHuella(ruta), h);
    }

    // The first columns of every row under the heading emptied in place before the rows go:
    // each an empty text keeping its style, the later columns and the heading as they were, the
    // new rows after the emptied ones.
    void blanqueaColumnas() {
        const QString ruta = fRuta("blanquea.xlsx");
        {
            lxw_workbook* libro = workbook_new(QFile::encodeName(ruta).constData());
            lxw_format* negrita = workbook_add_format(libro);
            format_set_bold(negrita);
            lxw_worksheet* hoja = workbook_add_worksheet(libro, "HOJA 1");
            for (int c = 0; c < 4; ++c) worksheet_write_string(hoja, 0, lxw_col_t(c), "CAB", nullptr);
            worksheet_write_string(hoja, 1, 0, "ES01", negrita);
            worksheet_write_number(hoja, 1, 1, 7, nullptr);
            worksheet_write_string(hoja, 1, 3, "QUEDA", nullptr);
            worksheet_write_string(hoja, 2, 2, "SOLO C", nullptr);
            QCOMPARE(workbook_close(libro), LXW_NO_ERROR);
        }
        const QString parte = S("xl/worksheets/sheet1.xml");
        const QRegularExpression estiloA2(S("<c r=\"A2\" s=\"(\\d+)\""));
        const QString estilo = estiloA2.match(QString::fromUtf8(fPartesPaquete(ruta).value(parte))).captured(1);
        QVERIFY(!estilo.isEmpty());
        tOpcionesAnadeLibro o;
        o.blanqueaColumnas = 3;
        QString error;
        QVERIFY2(fAnadeFilasLibro(ruta, {{}, {S("NUEVA")}}, &error, o), qPrintable(error));
        QCOMPARE(fVolcadoCeldas(ruta),
                 (QStringList{S("HOJA 1!A1|t|CAB"), S("HOJA 1!B1|t|CAB"), S("HOJA 1!C1|t|CAB"), S("HOJA 1!D1|t|CAB"),
                              S("HOJA 1!A2|t|"), S("HOJA 1!B2|t|"), S("HOJA 1!C2|t|"), S("HOJA 1!D2|t|QUEDA"),
                              S("HOJA 1!A3|t|"), S("HOJA 1!B3|t|"), S("HOJA 1!C3|t|"), S("HOJA 1!A5|t|NUEVA")}));
        QCOMPARE(estiloA2.match(QString::fromUtf8(fPartesPaquete(ruta).value(parte))).captured(1), estilo);
    }

    // An .xls, a file that is no workbook and a read-only workbook are refused untouched.
    void rechazos() {
        QString error;
        const QString xls = fRuta("viejo.xls");
        {
            QFile f(xls);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
        }
        const QByteArray h = fHuella(xls);
        QVERIFY(!fAnadeFilasLibro(xls, fFilas(), &error));
        QCOMPARE(error, S("El fichero viejo.xls es un libro .xls: guárdelo como .xlsx para poder añadirle filas"));
        QCOMPARE(fHuella(xls), h);
        const QString texto = fRuta("texto.xlsx");
        {
            QFile f(texto);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("hola");
        }
        QVERIFY(!fAnadeFilasLibro(texto, fFilas(), &error));
        QCOMPARE(error, S("El fichero texto.xlsx no es un libro de cálculo"));
        const QString soloLectura = fRuta("lectura.xlsx");
        QVERIFY(fCreaLibroPrueba(soloLectura));
        QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QByteArray h2 = fHuella(soloLectura);
        QVERIFY(!fAnadeFilasLibro(soloLectura, fFilas(), &error));
        QCOMPARE(error, S("No se puede escribir el fichero lectura.xlsx"));
        QCOMPARE(fHuella(soloLectura), h2);
    }

    // Killed once the new package is written, before it replaces the workbook: the old one is
    // whole and reads as before.
    void muertoAlEscribir() {
        const QString ruta = fRuta("muerto.xlsx");
        QVERIFY(fCreaLibroPrueba(ruta));
        const QByteArray h = fHuella(ruta);
        const QStringList antes = fVolcadoCeldas(ruta);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {S("--anade"), ruta});
        QVERIFY(fEsperaLinea(&p, "escrito"));
        p.kill();
        p.waitForFinished(10000);
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(fHuella(ruta), h);
        QCOMPARE(fVolcadoCeldas(ruta), antes);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.value(1) == QLatin1String("--anade")) return fAnadeRetenido(a);
    tst_anadelibro t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_anadelibro.moc"
