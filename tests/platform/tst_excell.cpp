// The spreadsheet writer: values read as numbers, dates or texts, "%" texts, colours given as
// colour numbers, alignments by code, heights and widths, the workbook read back through the
// program's own reader, and a workbook that cannot be written or opened.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/Rutinas.h"
#include "platform/LibroCalculo.h"
#include "platform/clsExcell.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
}  // namespace

class tst_excell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    void valores_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("number") << S("1.234,5") << QVariant(1234.5);
        QTest::newRow("negative") << S("-3") << QVariant(-3.0);
        QTest::newRow("date") << S("09/01/2024") << QVariant(QDate(2024, 1, 9));
        QTest::newRow("euros") << S("12,50€") << QVariant(S("12,50€"));
        QTest::newRow("percent") << S("-60,87 %") << QVariant(S("-60.87 %"));
        QTest::newRow("text") << S("Peso UD Sacri") << QVariant(S("Peso UD Sacri"));
        QTest::newRow("not a date") << S("31/02/2024") << QVariant(S("31/02/2024"));
    }
    // What a value becomes, in the writer and read back from the file.
    void valores() {
        QFETCH(QString, texto);
        QFETCH(QVariant, esperado);
        clsExcell x;
        x.fLeeNumero = fNumeroTecleado;
        x.LPNuevoLibro();
        x.LPPonValor(2, 3, texto);
        QCOMPARE(x.fCelda(2, 3)->valor, esperado);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(S("libro.xlsx"));
        QVERIFY2(x.fEscribe(ruta), qPrintable(x.fError()));
        QString error;
        auto libro = clsLibroCalculo::fAbre(ruta, &error);
        QVERIFY2(libro, qPrintable(error));
        QCOMPARE(libro->fHojas(), QStringList{S("Hoja1")});
        QCOMPARE(libro->fCelda(2, 3), esperado);
    }

    // Colours from colour numbers (red lowest), alignments by code, heights and widths.
    void formatos() {
        clsExcell x;
        x.LPNuevoLibro();
        x.LPFormatoCelda(1, 1, S("12632256"));
        x.LPFormatoCelda(1, 2, S("13434828"));
        x.LPFormatoCelda(1, 3, S("-1"));
        x.LPFormatoTexto(1, 1, S("255"), true, -1);
        x.LPFormatoTexto(1, 2, S("-1"), false, 0);
        x.LPFormatoTexto(1, 3, S("-1"), false, 1);
        QCOMPARE(x.fCelda(1, 1)->relleno, S("C0C0C0"));
        QCOMPARE(x.fCelda(1, 2)->relleno, S("CCFFCC"));
        QCOMPARE(x.fCelda(1, 3)->relleno, QString());
        QCOMPARE(x.fCelda(1, 1)->colorTexto, S("FF0000"));
        QCOMPARE(x.fCelda(1, 2)->colorTexto, QString());
        QVERIFY(x.fCelda(1, 1)->negrita);
        QCOMPARE(x.fCelda(1, 1)->alineacion, clsExcell::Alineacion::Centro);
        QCOMPARE(x.fCelda(1, 2)->alineacion, clsExcell::Alineacion::Izquierda);
        QCOMPARE(x.fCelda(1, 3)->alineacion, clsExcell::Alineacion::Derecha);
        x.LPTamanoAltoCelda(4, 4);
        QCOMPARE(x.fAltoFila(4), 40.0);
        // widths: n / 6, halves to even
        const std::pair<int, double> anchos[] = {{201, 34}, {207, 34}, {213, 36}, {81, 14}};
        for (const auto& a : anchos) {
            x.LPTamanoAnchoCelda(2, a.first);
            QCOMPARE(x.fAnchoColumna(2), a.second);
        }
        x.LPTamanoAnchoCeldaPorPalabra(3, 9);
        QCOMPARE(x.fAnchoColumna(3), 18.0);
        QTemporaryDir dir;
        QVERIFY2(x.fEscribe(dir.filePath(S("f.xlsx"))), qPrintable(x.fError()));
    }

    // A file that cannot be written is named in the error and nothing is opened; one that the
    // desktop cannot open stays with its path in the error.
    void fallos() {
        QStringList abiertos;
        clsExcell::pInstalaVisor([&](const QString& r) {
            abiertos << r;
            return false;
        });
        clsExcell x;
        x.LPNuevoLibro();
        x.LPPonValor(1, 1, S("A"));
        QTemporaryDir dir;
        const QString mala = dir.filePath(S("no/existe/libro.xlsx"));
        QVERIFY(!x.fEscribe(mala));
        QVERIFY(x.fError().contains(QDir::toNativeSeparators(mala)));
        QVERIFY(!x.LPMuestraLibro());
        QCOMPARE(abiertos, QStringList{x.fRuta()});
        QVERIFY(x.fError().contains(QDir::toNativeSeparators(x.fRuta())));
        QVERIFY(QFile::exists(x.fRuta()));
        QFile::remove(x.fRuta());
        clsExcell::pInstalaVisor({});
    }
};

QTEST_MAIN(tst_excell)
#include "tst_excell.moc"
