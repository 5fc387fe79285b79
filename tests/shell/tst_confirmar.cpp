// The program's own message box: buttons by code, results, the input box.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shell/ui/Confirmar.h"
#include "shell/ui/frmConfirm.h"

// Checks the program's message box by opening it for real and pressing a button from inside.
// Because fConfirma and fPideTexto block until the box closes, pPulsaAlAbrir has to be called
// before them: it leaves a timer that fires in the box's own event loop.
class tst_confirmar : public QObject {
    Q_OBJECT

    static void pPulsaAlAbrir(int boton, const QString& texto = QString(), bool escribe = false) {
        // The timer fires after this function has returned, so its arguments are captured by
        // value. A separate flag says whether to type, which lets a test accept the initial text
        // untouched.
        QTimer::singleShot(0, [=] {
            auto* w = qobject_cast<frmConfirm*>(QApplication::activeModalWidget());
            if (!w) return;
            if (escribe) w->Text1->setText(texto);
            w->Command1[boton]->click();
        });
    }

private slots:
    void botones_data() {
        QTest::addColumn<int>("botones");
        QTest::addColumn<QString>("visibles");
        QTest::addColumn<int>("pulsado");
        QTest::addColumn<int>("resultado");
        QTest::newRow("OK alone") << 0 << "Aceptar" << 0 << 1;
        // The pressed number is a fixed position in Command1, not a place among the visible
        // buttons: Cancel is 3 even with two showing.
        QTest::newRow("OK and Cancel") << 1 << "Aceptar,Cancelar" << 3 << 2;
        QTest::newRow("Yes and No, question icon") << 4 + 32 << "Sí,No" << 2 << 7;
        QTest::newRow("Yes, No and Cancel") << 3 << "Sí,No,Cancelar" << 0 << 6;
        QTest::newRow("four buttons, default part dropped") << 8 + 256 << "Sí,Omitir,No,Cancelar" << 1 << 8;
    }
    void botones() {
        QFETCH(int, botones);
        QFETCH(QString, visibles);
        QFETCH(int, pulsado);
        QFETCH(int, resultado);
        frmConfirm w;
        w.pPreparaConfirmacion("¿Seguro?", botones, "Titulo");
        QStringList v;
        for (QPushButton* b : w.Command1)
            if (!b->isHidden()) v << b->text();
        QCOMPARE(v.join(","), visibles);
        QVERIFY(w.Text1->isHidden());
        QCOMPARE(w.windowTitle(), QString("Titulo"));
        pPulsaAlAbrir(pulsado);
        QCOMPARE(fConfirma("¿Seguro?", botones, "Titulo"), resultado);
    }

    void pideTexto() {
        QString texto = "inicial";
        pPulsaAlAbrir(0);
        QCOMPARE(fPideTexto("Nombre", texto), QString("inicial"));
        pPulsaAlAbrir(0, "otro", true);
        QCOMPARE(fPideTexto("Nombre", texto), QString("otro"));
        QCOMPARE(texto, QString("otro"));
    }
};

QTEST_MAIN(tst_confirmar)
#include "tst_confirmar.moc"
