// The record binder: a record put in its controls and read back, and what a person typed read
// as the record's texts, dates and numbers (the Spanish marks: "." thousands, "," decimals).

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "framework/ui/clsEnlaceRegistro.h"

namespace {
struct Ficha {
    QString nombre, nota, lista;
    QDate fecha;
    double peso = 0;
    bool baja = false;
    int orden = 0;
    int tipo = 0;
};

// A window with a control for each field of the record, and the binder between them.
struct Ventana {
    QWidget w;
    QLineEdit* nombre = new QLineEdit(&w);
    QLineEdit* nota = new QLineEdit(&w);
    QLineEdit* fecha = new QLineEdit(&w);
    QLineEdit* peso = new QLineEdit(&w);
    QCheckBox* baja = new QCheckBox(&w);
    QComboBox* orden = new QComboBox(&w);
    QComboBox* lista = new QComboBox(&w);
    QVector<QRadioButton*> tipo{new QRadioButton(&w), new QRadioButton(&w), new QRadioButton(&w)};
    clsEnlaceRegistro<Ficha> enlace;

    Ventana() {
        for (QComboBox* c : {orden, lista}) c->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        enlace.texto(&Ficha::nombre, nombre)
            .texto(&Ficha::nota, nota, true)
            .fecha(&Ficha::fecha, fecha)
            .numero(&Ficha::peso, peso, QStringLiteral("#,##0.00"))
            .marca(&Ficha::baja, baja)
            .lista(&Ficha::orden, orden)
            .lista(&Ficha::lista, lista)
            .opcion(&Ficha::tipo, tipo);
    }
};
}  // namespace

class tst_enlaceregistro : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("es_ES"))); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // Every field shown in its control as the window shows it, and read back unchanged.
    void idaYVuelta() {
        Ventana v;
        Ficha f;
        f.nombre = QStringLiteral(" ES0123 ");
        f.nota = QStringLiteral("NOTA");
        f.fecha = QDate(2026, 3, 7);
        f.peso = 1234.5;
        f.baja = true;
        f.orden = 2;
        f.lista = QStringLiteral("B");
        f.tipo = 1;
        v.enlace.pPonEnVentana(f);
        QCOMPARE(v.nombre->text(), QStringLiteral(" ES0123 "));
        QCOMPARE(v.fecha->text(), QStringLiteral("07/03/2026"));
        QCOMPARE(v.peso->text(), QStringLiteral("1.234,50"));
        QVERIFY(v.baja->isChecked());
        QCOMPARE(v.orden->currentIndex(), 2);
        QCOMPARE(v.lista->currentText(), QStringLiteral("B"));
        QVERIFY(v.tipo[1]->isChecked());
        Ficha leida;
        v.enlace.pLeeDeVentana(leida);
        QCOMPARE(leida.nombre, f.nombre);
        QCOMPARE(leida.nota, f.nota);
        QCOMPARE(leida.fecha, f.fecha);
        QCOMPARE(leida.peso, f.peso);
        QCOMPARE(leida.baja, f.baja);
        QCOMPARE(leida.orden, f.orden);
        QCOMPARE(leida.lista, f.lista);
        QCOMPARE(leida.tipo, f.tipo);
    }

    // What a person typed, read as the record's fields.
    void tecleado_data() {
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("notaLeida");
        QTest::addColumn<QDate>("fechaLeida");
        QTest::addColumn<double>("pesoLeido");
        QTest::newRow("miles y decimales") << " a b " << " 01/02/2026 " << "1.234,5" << "a b" << QDate(2026, 2, 1)
                                           << 1234.5;
        QTest::newRow("vacios") << "" << "" << "" << "" << QDate() << 0.0;
        QTest::newRow("sin numero ni fecha") << "x" << "31/02/2026" << "12a" << "x" << QDate() << 0.0;
        QTest::newRow("negativo") << "x" << "29/02/2028" << "-3,25" << "x" << QDate(2028, 2, 29) << -3.25;
    }
    void tecleado() {
        QFETCH(QString, nota);
        QFETCH(QString, fecha);
        QFETCH(QString, peso);
        Ventana v;
        v.nota->setText(nota);
        v.fecha->setText(fecha);
        v.peso->setText(peso);
        Ficha f;
        f.peso = 99;
        v.enlace.pLeeDeVentana(f);
        QTEST(f.nota, "notaLeida");
        QTEST(f.fecha, "fechaLeida");
        QTEST(f.peso, "pesoLeido");
    }

    // A row of options with none chosen reads as its last; an empty date shows an empty field.
    void sinEleccion() {
        Ventana v;
        Ficha f;
        v.enlace.pLeeDeVentana(f);
        QCOMPARE(f.tipo, 2);
        QCOMPARE(f.baja, false);
        v.fecha->setText(QStringLiteral("x"));
        v.enlace.pPonEnVentana(Ficha{});
        QCOMPARE(v.fecha->text(), QString());
        QCOMPARE(v.peso->text(), QStringLiteral("0,00"));
    }
};

QTEST_MAIN(tst_enlaceregistro)
#include "tst_enlaceregistro.moc"
