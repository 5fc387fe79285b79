// The first choice of data folder and farm, and the small password prompt.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "shell/ui/PassWord.h"
#include "shell/ui/frmIniEmpre.h"

class tst_eleccionempresa : public QObject {
    Q_OBJECT

    static void pToca(const QString& ruta) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void eleccionEmpresa() {
        clsDatosPrueba d;
        for (const char* n : {"Fiches07.db", "FICHES03.DB", "Fiches.db", "Fiches0A.db", "Fiches00.db", "otros.txt"})
            pToca(d.fCarpeta() + "/" + n);
        tConfiguracion cfg = fConfiguracionEnBlanco();
        cfg.Usuario = "ANA";
        QVERIFY(fGrabaConfiguracion(fRutaConfiguracion(fCarpetaPrograma()), cfg));
        clsMensajesGuion guion;
        frmIniEmpre w;
        w.txtCamino->setText(d.fCarpeta());
        w.pListaExplotaciones();
        QStringList lista;
        for (int i = 0; i < w.ListViewIcons->count(); ++i) lista << w.ListViewIcons->item(i)->text();
        QCOMPARE(lista, (QStringList{"FICHES03.DB", "Fiches07.db"}));
        guion.pEncola(Boton::Aceptar);
        QVERIFY(!w.fAcepta());  // nothing selected
        QCOMPARE(guion.textos(), QStringList{"Clicke sobre la Empresa a tratar"});
        w.ListViewIcons->setCurrentRow(1);
        QVERIFY(w.fAcepta());
        QCOMPARE(w.mEmpre, QString("07"));
        QCOMPARE(w.mCamino, d.fCarpeta());
        QCOMPARE(w.mLogin, QString("ANA"));
        tConfiguracion leida;
        QVERIFY(fLeeConfiguracion(fRutaConfiguracion(fCarpetaPrograma()), leida));
        QCOMPARE(leida.Explotacion, QString("07"));
        QCOMPARE(leida.Usuario, QString("ANA"));  // no built-in login is written
        QCOMPARE(fCaminoDatosCompleto(leida), d.fCarpeta());
        QCOMPARE(gConfiguracion().Explotacion, QString("07"));
    }

    void eleccionCancelada() {
        clsDatosPrueba d;
        QString camino = "x", empre = "y", login = "z", pas = "p";
        QTimer::singleShot(0, [] {
            if (auto* w = qobject_cast<frmIniEmpre*>(QApplication::activeModalWidget())) w->SSCommand2->click();
        });
        frmIniEmpre::pPrepara(camino, empre, login, pas);
        QVERIFY(camino.isEmpty() && empre.isEmpty() && login.isEmpty());
        QCOMPARE(pas, QString("p"));
    }

    void password_data() {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("distinguir");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<bool>("ack");
        QTest::addColumn<QString>("claveDespues");
        QTest::newRow("capitals ignored") << "ABC" << false << "abc" << true << true << "ABC";
        QTest::newRow("caller's code returned in capitals") << "abc" << false << "ABC" << true << true << "ABC";
        QTest::newRow("capitals matter") << "ABC" << true << "abc" << true << false << "ABC";
        QTest::newRow("cancelled") << "ABC" << false << "ABC" << false << false << "ABC";
    }
    void password() {
        QFETCH(QString, clave);
        QFETCH(bool, distinguir);
        QFETCH(QString, tecleado);
        QFETCH(bool, acepta);
        QFETCH(bool, ack);
        QFETCH(QString, claveDespues);
        clsMensajesGuion guion;
        if (acepta && !ack) guion.pEncola(Boton::Aceptar);
        QTimer::singleShot(0, [tecleado, acepta] {
            auto* w = qobject_cast<PassWord*>(QApplication::activeModalWidget());
            if (!w) return;
            w->Campo->setText(tecleado);
            (acepta ? w->Boton0 : w->Boton1)->click();
        });
        bool resultado = !ack;
        PassWord::Prepara(clave, distinguir, "", resultado, "");
        QCOMPARE(resultado, ack);
        QCOMPARE(clave, claveDespues);
        QCOMPARE(guion.textos(), acepta && !ack ? QStringList{"Clave incorrecta"} : QStringList());
    }

    void passwordMascara() {
        PassWord w;
        w.pPreparaVentana("", "");
        QCOMPARE(w.Campo->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, w.Campo), int('*'));
        QCOMPARE(w.windowTitle(), QString("Introduzca la contraseña"));
        PassWord v;
        v.pPreparaVentana("#x", "Bajas");
        QCOMPARE(v.Campo->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, v.Campo), int('#'));
        QCOMPARE(v.windowTitle(), QString("Introduzca la contraseña (Bajas)"));
    }
};

QTEST_MAIN(tst_eleccionempresa)
#include "tst_eleccionempresa.moc"
